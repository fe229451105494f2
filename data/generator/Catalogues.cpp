#include "data/generator/Catalogues.h"

#include "core/Files.h"

namespace zel::catalogues {

namespace {

int16_t integerField(const SourceTable& table, const SourceLine& line, const std::string& text) {
    const double value = table.number(line, text);
    if (value != static_cast<int16_t>(value))
        table.fail(line, "\"" + text + "\" is not a whole number");
    return static_cast<int16_t>(value);
}

// "from:fy/fu" steps, in increasing thickness, each below the maximum.
std::vector<SteelCurveRecord::Step> steps(const SourceTable& table, const SourceLine& line,
                                          const std::string& text, float maximum) {
    std::vector<SteelCurveRecord::Step> found;
    for (const std::string& step : splitTrimmed(text, ' ')) {
        if (step.empty())
            continue;
        const size_t colon = step.find(':');
        const size_t slash = step.find('/');
        if (colon == std::string::npos || slash == std::string::npos || slash < colon)
            table.fail(line, "a step is written from:fy/fu, not \"" + step + "\"");
        SteelCurveRecord::Step s;
        s.fromMm = static_cast<float>(table.number(line, step.substr(0, colon)));
        s.fy = static_cast<float>(table.number(line, step.substr(colon + 1, slash - colon - 1)));
        s.fu = static_cast<float>(table.number(line, step.substr(slash + 1)));
        if (!found.empty() && s.fromMm <= found.back().fromMm)
            table.fail(line, "steps go by increasing thickness");
        if (s.fromMm >= maximum || s.fy <= 0 || s.fu < s.fy)
            table.fail(line, "step \"" + step + "\" out of range");
        found.push_back(s);
    }
    if (found.empty())
        table.fail(line, "a curve has at least one step");
    return found;
}

// A rolled I or H section: its web fits between the flanges with the root
// fillets, its flanges outside the web with them.
void checkShape(const SourceTable& table, const SourceLine& line, const ProfileRow& p) {
    for (double v : {p.h, p.b, p.tw, p.tf, p.r, p.aire, p.inertieY})
        if (v <= 0)
            table.fail(line, "every value is above 0");
    if (p.h <= 2 * (p.tf + p.r) || p.b <= p.tw + 2 * p.r)
        table.fail(line, "the dimensions do not make an I or H section");
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    writeAllBytes(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace

SteelGradeCatalogueContents steelGrades(const SourceTable& table) {
    SteelGradeCatalogueContents contents;
    contents.version = table.single("version");
    for (const SourceLine& line : table.lines()) {
        if (line.key == "standard") {
            const auto& f = table.fields(line, 2);
            contents.standards.emplace_back(integerField(table, line, f[0]), f[1]);
        } else if (line.key.empty()) {
            const auto& f = table.fields(line, 6);
            SteelCurveRecord c;
            c.nuance = f[0];
            c.qualite = f[1];
            c.norme = f[2];
            c.indiceNorme = integerField(table, line, f[3]);
            c.epaisseurMaxMm = static_cast<float>(table.number(line, f[4]));
            c.steps = steps(table, line, f[5], c.epaisseurMaxMm);
            contents.curves.push_back(std::move(c));
        }
    }
    return contents;
}

std::vector<ProfileRow> profileRows(const SourceTable& table) {
    std::vector<ProfileRow> rows;
    std::string serie;
    for (const SourceLine& line : table.lines()) {
        if (line.key == "series") {
            serie = line.value;
        } else if (line.key.empty()) {
            const auto& f = table.fields(line, 8);
            if (serie.empty())
                table.fail(line, "a profile comes after a \"series:\" line");
            ProfileRow p;
            p.serie = serie;
            p.nom = f[0];
            p.h = table.number(line, f[1]);
            p.b = table.number(line, f[2]);
            p.tw = table.number(line, f[3]);
            p.tf = table.number(line, f[4]);
            p.r = table.number(line, f[5]);
            p.aire = table.number(line, f[6]);
            p.inertieY = table.number(line, f[7]);
            checkShape(table, line, p);
            for (const ProfileRow& other : rows)
                if (other.nom == p.nom)
                    table.fail(line, "\"" + p.nom + "\" given twice");
            rows.push_back(p);
        }
    }
    return rows;
}

ProfileCatalogueContents profiles(const SourceTable& table) {
    ProfileCatalogueContents c;
    c.version = table.single("version");
    c.seriesWidth = 16;
    c.profileWidth = 20;
    c.applicationWidth = 20;
    // One delivery condition; column 0 is never shown, a profile's value 1
    // shows column 1.
    c.columnCodes = {"C0", "C1"};
    c.conditions = {{"", table.single("delivery")}};
    c.applications = {table.single("application")};
    for (const SourceLine& line : table.lines())
        if (line.key == "standard") {
            const auto& f = table.fields(line, 2);
            c.standards.emplace_back(integerField(table, line, f[0]), f[1]);
        }
    for (const ProfileRow& row : profileRows(table)) {
        if (c.series.empty() || c.series.back().nom != row.serie)
            c.series.push_back({row.serie, {}});
        ProfileRecord p;
        p.nom = row.nom;
        p.h = static_cast<float>(row.h);
        p.b = static_cast<float>(row.b);
        p.tf = static_cast<float>(row.tf);
        p.tw = static_cast<float>(row.tw);
        p.r = static_cast<float>(row.r);
        p.livraison = {1};
        p.normes.assign(c.standards.size(), 1);
        p.applications = {1};
        c.series.back().profils.push_back(p);
    }
    return c;
}

void generate(const std::string& sourceFolder, const std::string& outputFolder) {
    writeFile(
        outputFolder + NomCatalogueAciers,
        writeSteelGradeCatalogue(steelGrades(SourceTable::read(sourceFolder + SourceAciers))));
    writeFile(outputFolder + NomCatalogueProfils,
              writeProfileCatalogue(profiles(SourceTable::read(sourceFolder + SourceProfils))));
}

}  // namespace zel::catalogues
