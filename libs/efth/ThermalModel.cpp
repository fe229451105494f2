#include "libs/efth/ThermalModel.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace zel::efth {

namespace {

// Above any count a model of 90 x 90 mesh lines can hold: a damaged count
// is refused before it drives a loop.
constexpr double MaxCount = 100000;

struct ParseFault {
    ModelReadStatus status;
    int ligne;
    std::string raison;
};

bool isSeparator(char c, bool commas) { return c == ' ' || c == '\t' || (commas && c == ','); }

std::vector<std::string> tokens(std::string_view line, bool commas) {
    std::vector<std::string> t;
    size_t p = 0;
    while (p < line.size()) {
        while (p < line.size() && isSeparator(line[p], commas)) ++p;
        const size_t start = p;
        while (p < line.size() && !isSeparator(line[p], commas)) ++p;
        if (p > start) t.emplace_back(line.substr(start, p - start));
    }
    return t;
}

// Two commas with only blanks between them, or a comma before the line's
// first item: an item left out, which reading on would fill with the next
// one. A comma ending a line only goes on to the next.
bool hasEmptyItem(std::string_view line) {
    bool afterComma = true;  // the line's start counts as one
    for (char c : line) {
        if (c == ',') {
            if (afterComma) return true;
            afterComma = true;
        } else if (!isSeparator(c, false)) {
            afterComma = false;
        }
    }
    return false;
}

std::optional<double> number(const std::string& item) {
    try {
        const NumberReading r = readLeadingNumber(item);
        if (!r.whole || !std::isfinite(r.value)) return std::nullopt;
        return r.value;
    } catch (const RuntimeError&) {
        return std::nullopt;  // beyond a Double
    }
}

class Parser {
public:
    explicit Parser(const TextLines& lines) : lines_(lines) {}

    ThermalModel parse() {
        ThermalModel m;
        const int regions = domainLine(m);
        const auto [nx, ny] = gridCounts();
        int materialRegions = 0;
        for (int k = 1; k < regions; ++k) {
            m.regions.push_back(regionLine());
            if (!m.regions.back().vide) m.regions.back().materiau = ++materialRegions;
        }
        m.lignesX = numbers(nx, "x grid line");
        m.lignesY = numbers(ny, "y grid line");
        for (int k = 0; k <= materialRegions; ++k) m.materiaux.push_back(material());
        groups(m);
        while (next_ < lines_.size()) {
            if (!Trim(lines_[next_]).empty()) fail(line(), "text after the exposure lines");
            ++next_;
        }
        return m;
    }

private:
    [[noreturn]] void fail(int ligne, const std::string& raison,
                           ModelReadStatus s = ModelReadStatus::Unreadable) const {
        throw ParseFault{s, ligne, raison};
    }
    int line() const { return static_cast<int>(next_) + 1; }

    std::string_view take(const char* what) {
        if (next_ >= lines_.size()) fail(line(), std::string("the file ends before the ") + what);
        return lines_[next_++];
    }

    double value(const std::string& item, const char* what) {
        const std::optional<double> v = number(item);
        if (!v) fail(line() - 1, std::string("the ") + what + " \"" + item + "\" is not a number");
        return *v;
    }

    int count(const std::string& item, const char* what, double least) {
        const double v = value(item, what);
        if (v != std::floor(v) || v < least || v > MaxCount)
            fail(line() - 1, std::string("the ") + what + " \"" + item + "\" is not a whole number from " +
                                 std::to_string(static_cast<int>(least)));
        return static_cast<int>(v);
    }

    // A line of exactly `n` items.
    std::vector<std::string> items(size_t n, const char* what) {
        std::vector<std::string> t = tokens(take(what), false);
        if (t.size() != n)
            fail(line() - 1, std::string("the ") + what + " holds " + std::to_string(t.size()) + " items, not " +
                                 std::to_string(n));
        return t;
    }

    int domainLine(ThermalModel& m) {
        const std::vector<std::string> t = items(6, "domain line");
        if (t[0] != "F") fail(line() - 1, "the domain line does not begin with \"F\"");
        m.W = value(t[1], "domain width");
        m.H = value(t[2], "domain height");
        if (value(t[3], "domain width") != m.W || value(t[4], "domain height") != m.H)
            fail(line() - 1, "the domain line repeats a different width or height");
        if (!(m.W > 0) || !(m.H > 0)) fail(line() - 1, "the domain is empty");
        return count(t[5], "region count", 1);
    }

    std::pair<int, int> gridCounts() {
        const std::vector<std::string> t = items(3, "grid-count line");
        const int nx = count(t[0], "x grid-line count", 0), ny = count(t[1], "y grid-line count", 0);
        if (value(t[2], "third grid count") != 0) fail(line() - 1, "the third grid count is not 0");
        return {nx, ny};
    }

    ModelRegion regionLine() {
        const std::vector<std::string> t = items(5, "region line");
        ModelRegion r;
        r.ligne = line() - 1;
        if (t[0] != "F" && t[0] != "T") fail(r.ligne, "a region line begins with neither \"F\" nor \"T\"");
        r.vide = t[0] == "T";
        r.x1 = value(t[1], "corner coordinate");
        r.y1 = value(t[2], "corner coordinate");
        r.x2 = value(t[3], "corner coordinate");
        r.y2 = value(t[4], "corner coordinate");
        return r;
    }

    // `n` items over as many lines as they take; the last line holds no more.
    std::vector<std::string> list(int n, const char* what, bool commas) {
        std::vector<std::string> r;
        while (static_cast<int>(r.size()) < n) {
            const std::string_view text = take(what);
            if (commas && hasEmptyItem(text)) fail(line() - 1, std::string("a list of ") + what + "s holds an empty item");
            for (std::string& s : tokens(text, commas)) r.push_back(std::move(s));
            if (static_cast<int>(r.size()) > n)
                fail(line() - 1, std::string("a list of ") + what + "s holds more items than its count");
        }
        return r;
    }

    std::vector<double> numbers(int n, const char* what) {
        std::vector<double> v;
        const std::vector<std::string> t = list(n, what, false);
        for (const std::string& s : t) v.push_back(value(s, what));
        return v;
    }

    ModelMaterial material() {
        ModelMaterial mat;
        mat.ligne = line();
        mat.nom = Trim(take("material name"));
        if (mat.nom.empty()) fail(mat.ligne, "a material block has no name");
        // The descriptor, the two pair counts, then three empty fields.
        const std::string d(take("descriptor line"));
        std::vector<std::string> f;
        for (size_t p = 0;;) {
            const size_t comma = d.find(',', p);
            f.push_back(Trim(d.substr(p, comma == std::string::npos ? std::string::npos : comma - p)));
            if (comma == std::string::npos) break;
            p = comma + 1;
        }
        if (f.size() < 6 || !f[f.size() - 1].empty() || !f[f.size() - 2].empty() || !f[f.size() - 3].empty())
            fail(line() - 1, "the descriptor line of " + mat.nom + " does not end with its two counts and \",,,\"");
        for (size_t i = 0; i + 5 < f.size(); ++i) mat.descripteur += (i ? "," : "") + f[i];
        const int n = count(f[f.size() - 5], "conductivity pair count", 0);
        const int m = count(f[f.size() - 4], "heat pair count", 0);
        const int conductivityLine = line();
        mat.conductivite = pairs(n);
        const int heatLine = line();
        mat.chaleur = pairs(m);
        if (std::string e = tableFault(mat.conductivite, false); !e.empty())
            fail(conductivityLine, "the conductivity table of " + mat.nom + " " + e, ModelReadStatus::BadTable);
        if (std::string e = tableFault(mat.chaleur, true); !e.empty())
            fail(heatLine, "the heat table of " + mat.nom + " " + e, ModelReadStatus::BadTable);
        return mat;
    }

    thermal::TableMateriau pairs(int n) {
        thermal::TableMateriau table;
        if (n == 0) {  // an empty table is a blank line
            if (!Trim(take("empty table")).empty()) fail(line() - 1, "an empty table's line is not blank");
            return table;
        }
        const std::vector<std::string> t = list(2 * n, "table item", true);
        for (size_t i = 0; i < t.size(); i += 2)
            table.push_back({value(t[i], "table temperature"), value(t[i + 1], "table value")});
        return table;
    }

    void groups(ThermalModel& m) {
        const int g = count(items(1, "group-count line")[0], "group count", 1);
        for (int k = 1; k <= g; ++k) {
            const std::vector<std::string> t = items(5, "group line");
            BoundaryGroup b;
            b.ligne = line() - 1;
            b.numero = count(t[0], "group number", 1);
            if (b.numero != k) fail(b.ligne, "group " + std::to_string(k) + " is numbered " + t[0]);
            const int n = count(t[1], "node count", 0);
            b.emissivite = value(t[2], "emissivity");
            b.convection = value(t[3], "convection coefficient");
            b.facteurVue = value(t[4], "configuration factor");
            if (b.emissivite < 0 || b.emissivite > 1 || b.convection < 0 || b.facteurVue < 0 || b.facteurVue > 1)
                fail(b.ligne, "an emissivity or configuration factor outside 0 to 1, or a negative convection");
            for (const std::string& s : list(n, "group node", false)) b.noeuds.push_back(count(s, "node number", 1));
            m.groupes.push_back(std::move(b));
        }
        if (count(items(1, "second group-count line")[0], "group count", 1) != g)
            fail(line() - 1, "the second group count differs from the first");
        std::vector<bool> seen(static_cast<size_t>(g) + 1, false);
        for (int k = 1; k <= g; ++k) {
            const std::vector<std::string> t = items(2, "exposure line");
            if (t[0] != "T" && t[0] != "F") fail(line() - 1, "an exposure line begins with neither \"T\" nor \"F\"");
            const int n = count(t[1], "exposed group", 1);
            if (n > g || seen[static_cast<size_t>(n)]) fail(line() - 1, "an exposure line names no group or one already named");
            seen[static_cast<size_t>(n)] = true;
            m.groupes[static_cast<size_t>(n) - 1].expose = t[0] == "T";
        }
    }

    const TextLines& lines_;
    size_t next_ = 0;
};

}  // namespace

std::string tableFault(const thermal::TableMateriau& table, bool heat) {
    if (table.size() < 2) return "holds under two points";
    double total = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].valeur < 0) return "holds a negative value";
        if (i > 0 && table[i].temperature < table[i - 1].temperature) return "has falling temperatures";
        if (i > 0) total += table[i].valeur;
    }
    if (table.back().temperature == table.front().temperature) return "has all its points at one temperature";
    if (heat && !(total > 0)) return "takes up no heat";
    return "";
}

ModelReading parseThermalModel(const TextLines& lines) {
    ModelReading r;
    try {
        r.model = Parser(lines).parse();
        r.status = ModelReadStatus::Ok;
    } catch (const ParseFault& f) {
        r.status = f.status;
        r.ligne = f.ligne;
        r.raison = f.raison;
    }
    return r;
}

ModelReading parseThermalModel(std::string_view bytes) { return parseThermalModel(TextLines::fromBytes(bytes)); }

ModelReading readThermalModel(const std::string& path) {
    TextLines lines;
    try {
        lines = readTextFile(path);
    } catch (const std::exception& e) {
        ModelReading r;
        r.raison = e.what();
        return r;
    }
    return parseThermalModel(lines);
}

}  // namespace zel::efth
