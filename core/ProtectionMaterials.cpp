#include "core/ProtectionMaterials.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/PhysicalRanges.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace zel {

namespace {

bool isHead(const std::string& line) { return !line.empty() && line[0] == '#'; }

// The lines of the catalogue, the header included (so that line i is line
// i + 1 of the file); none for a missing file.
std::vector<std::string> catalogueLines(const std::string& repCatalogues) {
    const std::string path = repCatalogues + NomCatalogueMateriauxProtection;
    if (!FichierExiste(path))
        return {};
    return readTextLines(path);
}

// A number of a record with the line of the file it stands on (from 1).
struct NumberAt {
    double value;
    size_t line;
    std::string text;
};

// "MATERIAUPROTECTION.DB, line 12: a specific heat from 100 to 50000 J/kgK
// was expected, not "1e30"".
[[noreturn]] void refuse(int error, const NumberAt& n, const std::string& expected) {
    raiseError(error, std::string(NomCatalogueMateriauxProtection) + ", line " +
                          std::to_string(n.line) + ": " + expected + " was expected, not \"" +
                          n.text + "\"");
}

// The project keeps a material's numbers as Singles: a larger one could be
// stored but never read again. The bound leaves room below 3.4E+38 for the
// rounding of the decimals a saved project writes.
constexpr double PlusGrandNombre = 1e38;

// The numbers of a record: the tokens of its lines up to the next record
// head, each wholly a number within the range of a Single.
std::vector<NumberAt> recordNumbers(const std::vector<std::string>& lines, size_t first) {
    std::vector<NumberAt> numbers;
    for (size_t i = first; i < lines.size() && !isHead(lines[i]); ++i) {
        const std::string& line = lines[i];
        size_t at = 0;
        while (at < line.size()) {
            const size_t start = line.find_first_not_of(" \t,", at);
            if (start == std::string::npos)
                break;
            size_t end = line.find_first_of(" \t,", start);
            if (end == std::string::npos)
                end = line.size();
            NumberAt n{0, i + 1, line.substr(start, end - start)};
            const auto [next, error] = std::from_chars(line.data() + start, line.data() + end, n.value);
            if (error != std::errc() || next != line.data() + end || !std::isfinite(n.value))
                refuse(ErrorNumber::TypeMismatch, n, "a number");
            if (!(std::fabs(n.value) <= PlusGrandNombre))
                refuse(ErrorNumber::Overflow, n, "a number from -1E+38 to 1E+38");
            numbers.push_back(n);
            at = end;
        }
    }
    return numbers;
}

// A point count: a whole number.
int countOf(const NumberAt& n) {
    if (n.value != std::floor(n.value) || std::fabs(n.value) > 32767)
        refuse(ErrorNumber::TypeMismatch, n, "a point count");
    return static_cast<int>(n.value);
}

// The curve of n pairs from numbers[from], each within its range; none when
// the temperatures do not ascend.
std::optional<BoundedArray2<double>> curveOf(const std::vector<NumberAt>& numbers, size_t from, int n,
                                             const PlagePhysique& plage) {
    BoundedArray2<double> curve(0, 1, 0, n - 1);
    for (int i = 0; i < n; ++i) {
        const NumberAt& t = numbers[from + 2 * static_cast<size_t>(i)];
        const NumberAt& v = numbers[from + 2 * static_cast<size_t>(i) + 1];
        if (!Plages::Temperature.admet(t.value))
            refuse(ErrorNumber::InvalidCall, t, Plages::Temperature.attendu());
        if (!plage.admet(v.value))
            refuse(ErrorNumber::InvalidCall, v, plage.attendu());
        curve(0, i) = t.value;
        curve(1, i) = v.value;
    }
    for (int i = 1; i < n; ++i)
        if (curve(0, i) <= curve(0, i - 1))
            return std::nullopt;
    return curve;
}

struct GenericMaterial {
    double parametre = 0;
    int counts[3] = {};
    BoundedArray2<double> cp, lambda, rho;
};

// The record whose head is lines[head]. A damaged one (a number that is none,
// beyond a Single or outside its physical range) raises with its line; one
// the reading cannot use (a count of 0 or less, counts beyond its numbers,
// temperatures not ascending) gives nothing.
std::optional<GenericMaterial> recordAt(const std::vector<std::string>& lines, size_t head) {
    // The kind line is not read here; the numbers follow it.
    const std::vector<NumberAt> numbers = recordNumbers(lines, head + 2);
    if (numbers.size() < 4)
        return std::nullopt;
    GenericMaterial m;
    // Held to the range the project file holds it in: a material chosen here
    // is saved with the project, which must open again.
    if (!Plages::ParametreMateriau.admet(numbers[0].value))
        refuse(ErrorNumber::InvalidCall, numbers[0], Plages::ParametreMateriau.attendu());
    m.parametre = numbers[0].value;
    size_t needed = 4;
    for (int k = 0; k < 3; ++k) {
        m.counts[k] = countOf(numbers[1 + static_cast<size_t>(k)]);
        if (m.counts[k] <= 0)
            return std::nullopt;
        needed += 2 * static_cast<size_t>(m.counts[k]);
    }
    if (numbers.size() < needed)
        return std::nullopt;
    const size_t lambdaFrom = 4 + 2 * static_cast<size_t>(m.counts[0]);
    const size_t rhoFrom = lambdaFrom + 2 * static_cast<size_t>(m.counts[1]);
    auto cp = curveOf(numbers, 4, m.counts[0], Plages::ChaleurSpecifique);
    auto lambda = curveOf(numbers, lambdaFrom, m.counts[1], Plages::Conductivite);
    auto rho = curveOf(numbers, rhoFrom, m.counts[2], Plages::MasseVolumique);
    if (!cp || !lambda || !rho)
        return std::nullopt;
    m.cp = std::move(*cp), m.lambda = std::move(*lambda), m.rho = std::move(*rho);
    return m;
}

// A record whose numbers read but lie beyond a Single or outside their
// physical range: stored, it would not let the project open again. One that
// does not read is listed, and reading it says why.
bool outOfRange(const std::vector<std::string>& lines, size_t head) {
    try {
        (void)recordAt(lines, head);
        return false;
    } catch (const RuntimeError& e) {
        return e.number() != ErrorNumber::TypeMismatch;
    }
}

bool readMaterial(const std::string& repCatalogues, const std::string& nom, ProjectData& projet) {
    const std::vector<std::string> lines = catalogueLines(repCatalogues);
    const std::string wanted = UCase(Trim(nom));
    size_t head = 1;  // the header line is skipped
    while (head < lines.size() && !(isHead(lines[head]) && UCase(Trim(lines[head].substr(1))) == wanted))
        ++head;
    if (head + 1 >= lines.size())
        return false;
    std::optional<GenericMaterial> m = recordAt(lines, head);
    if (!m)
        return false;
    ParametresFeu& f = projet.DonneesFeu;
    f.ParametreMateriau = m->parametre;
    f.NombrePointsCp = m->counts[0], f.NombrePointsLambda = m->counts[1], f.NombrePointsRho = m->counts[2];
    projet.CourbeCp = std::move(m->cp);
    projet.CourbeLambda = std::move(m->lambda);
    projet.CourbeRho = std::move(m->rho);
    return true;
}

}  // namespace

int typeMateriauDuMot(const std::string& mot) {
    const std::string word = UCase(Trim(mot));
    if (word == "FLOCAGE")
        return 0;
    if (word == "INTUMESCENTE")
        return 1;
    if (word == "CAISSON")
        return 2;
    return -1;
}

std::vector<std::string> NomsMateriauxProtection(const std::string& repCatalogues, int typeMateriau) {
    const std::vector<std::string> lines = catalogueLines(repCatalogues);
    std::vector<std::string> names;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        if (!isHead(lines[i]))
            continue;
        // Passed over as a damaged line of the other text catalogues.
        if (typeMateriauDuMot(lines[i + 1]) == typeMateriau && !outOfRange(lines, i))
            names.push_back(lines[i].substr(1));
        ++i;  // the kind line is never a record head
    }
    return names;
}

bool LireMateriau(const std::string& repCatalogues, const std::string& nom, ProjectData& projet) {
    return guarded("LireMateriau", false, [&] { return readMaterial(repCatalogues, nom, projet); });
}

}  // namespace zel
