#include "data/generator/Catalogues.h"

#include "core/BinaryFile.h"
#include "core/Files.h"
#include "core/Numbers.h"
#include "core/ProtectionMaterials.h"
#include "core/ThermalMaterialDatabase.h"
#include "core/TextFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel::catalogues {

namespace {

int16_t integerField(const SourceTable& table, const SourceLine& line, const std::string& text) {
    const double value = table.number(line, text);
    // Range first: casting a double outside int16_t is undefined behaviour.
    const bool fits = value >= std::numeric_limits<int16_t>::min() &&
                      value <= std::numeric_limits<int16_t>::max();
    if (!fits || value != std::trunc(value))
        table.fail(line, "\"" + text + "\" is not a whole number from -32768 to 32767");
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

std::string headerLine(const SourceTable& table) {
    std::string line = table.single("columns") + " - ";
    const std::vector<std::string> sources = table.sources();
    for (size_t i = 0; i < sources.size(); ++i)
        line += (i ? "; " : "") + sources[i];
    return line;
}

namespace {

// A name of a text catalogue: no comma, which separates the fields.
void checkName(const SourceTable& table, const SourceLine& line, const std::string& nom) {
    if (nom.size() < 2 || nom.find(',') != std::string::npos)
        table.fail(line, "a name has two characters or more and no comma");
}

std::string joined(const std::string& nom, std::initializer_list<double> values) {
    std::string line = nom;
    for (double v : values)
        line += "," + plainText(v);
    return line;
}

// Kilograms to daN, as the self-weights of the program count them.
constexpr double KilogramWeight = 0.981;
constexpr double SteelDensity = 7850.0;  // kg/m3

}  // namespace

namespace {

void checkDeck(const SourceTable& table, const SourceLine& line, const DeckRow& d) {
    // EN 1994-1-1 6.6.4.1(1): hp <= 85 mm and b0 >= hp, b0 the mean rib width
    // of a trapezoidal deck, the least of a re-entrant one.
    const double b0 = d.b1 > d.b2 ? d.b2 : (d.b1 + d.b2) / 2;
    if (d.h > 85 || b0 < d.h)
        table.fail(line, "outside EN 1994-1-1 6.6.4.1(1)");
    if (d.b1 < 50 || d.b2 < 50 || d.e < std::max(d.b1, d.b2) || d.e > 1000 ||
        d.h + d.hpg < 20 || d.t <= 0 || d.hpg < 0)
        table.fail(line, "outside the deck check of a composite beam");
    if (d.fy < 280 || d.fy > 350)
        table.fail(line, "fy is that of a grade S280GD to S350GD");
}

// Weight of the sheet per m2 of deck (daN/m2, to 0.01): its developed width
// over one rib pitch, times its thickness and density, over the pitch.
double deckMass(const DeckRow& d) {
    const double developpee = d.b1 + (d.e - d.b2) + 2 * std::hypot(d.h, (d.b2 - d.b1) / 2);
    const double kgParM2 = SteelDensity * d.t / 1000 * developpee / d.e;
    return std::round(100 * kgParM2 * KilogramWeight) / 100;
}

}  // namespace

std::vector<DeckRow> deckRows(const SourceTable& table) {
    std::vector<DeckRow> rows;
    for (const SourceLine& line : table.lines()) {
        if (!line.key.empty())
            continue;
        const auto& f = table.fields(line, 8);
        DeckRow d;
        d.nom = f[0];
        checkName(table, line, d.nom);
        double* values[] = {&d.b1, &d.b2, &d.e, &d.h, &d.hpg, &d.t, &d.fy};
        for (size_t i = 0; i < 7; ++i)
            *values[i] = table.number(line, f[i + 1]);
        checkDeck(table, line, d);
        d.masse = deckMass(d);
        rows.push_back(d);
    }
    return rows;
}

std::vector<std::string> deckCatalogue(const SourceTable& table) {
    std::vector<std::string> lines = {headerLine(table)};
    for (const DeckRow& d : deckRows(table))
        lines.push_back(joined(d.nom, {d.b1, d.b2, d.e, d.h, d.hpg, d.t, d.masse, d.fy}));
    return lines;
}

std::vector<StudRow> studRows(const SourceTable& table) {
    const std::vector<std::string> material = splitTrimmed(table.single("material"), '|');
    std::vector<StudRow> rows;
    for (const SourceLine& line : table.lines()) {
        if (!line.key.empty())
            continue;
        if (material.size() != 3)
            table.fail(line, "\"material:\" gives name | fy | fu");
        const auto& f = table.fields(line, 4);
        StudRow s;
        s.diametre = table.number(line, f[0]);
        s.diametreTete = table.number(line, f[1]);
        s.hauteurTete = table.number(line, f[2]);
        s.fy = table.number(line, material[1]);
        s.fu = table.number(line, material[2]);
        for (const std::string& longueur : splitTrimmed(f[3], ' ')) {
            if (longueur.empty())
                continue;
            StudRow stud = s;
            stud.hauteur = table.number(line, longueur);
            if (stud.hauteur <= stud.hauteurTete || stud.diametreTete <= stud.diametre)
                table.fail(line, "a stud's head is wider than its shank and shorter than the stud");
            stud.nom = "SD " + plainText(stud.diametre) + "x" + plainText(stud.hauteur);
            rows.push_back(stud);
        }
    }
    return rows;
}

std::vector<std::string> studCatalogue(const SourceTable& table) {
    std::vector<std::string> lines = {headerLine(table)};
    for (const StudRow& s : studRows(table))
        lines.push_back(joined(s.nom, {s.hauteur, s.diametre, s.diametreTete, s.hauteurTete, s.fy,
                                       s.fu}));
    return lines;
}

std::vector<std::string> nailedConnectorCatalogue(const SourceTable& table) {
    for (const SourceLine& line : table.lines())
        if (line.key.empty())
            table.fail(line, "no public standard gives a nailed connector's resistances");
    return {headerLine(table)};
}

std::vector<uint8_t> sectionCatalogue(const std::vector<ProfileRow>& rows) {
    BinaryWriter out;
    for (size_t i = 0; i < rows.size();) {
        size_t end = i;
        while (end < rows.size() && rows[end].serie == rows[i].serie)
            ++end;
        out.writeString(rows[i].serie, 16);
        out.writeLong(static_cast<int32_t>(end - i));
        for (; i < end; ++i) {
            if (rows[i].nom.size() > 20 || rows[i].serie.size() > 16)
                throw SourceError("\"" + rows[i].nom + "\" is too long for the section catalogue");
            out.writeString(rows[i].nom, 20);
            for (double v : {rows[i].h, rows[i].b, rows[i].tw, rows[i].tf, rows[i].r})
                out.writeSingle(static_cast<float>(v));
        }
    }
    out.writeString("", 16);
    out.writeLong(0);
    return out.bytes();
}

namespace {

int16_t protectionKind(const SourceTable& table, const SourceLine& line, const std::string& word) {
    if (word == "paint")
        return ProduitPeinture;
    if (word == "spray")
        return ProduitFlocage;
    if (word == "board")
        return ProduitCaisson;
    table.fail(line, "a kind is paint, spray or board, not \"" + word + "\"");
}

// A record's "product:" line: kind | name | maker | web address | duration | exposure.
ProtectionRecordContents productRecord(const SourceTable& table, const SourceLine& line) {
    const auto& f = table.fields(line, 6);
    if (f[5] != "any" && f[5] != "3 faces only")
        table.fail(line, "the exposure is \"any\" or \"3 faces only\"");
    const int16_t duree = integerField(table, line, f[4]);
    if (duree < 1 || f[1].empty())
        table.fail(line, "a product has a name and a duration of 1 min or more");
    ProtectionRecordContents r;
    r.type = protectionKind(table, line, f[0]);
    r.textes = textesProduit(duree, f[1], f[2], f[3], f[5] == "3 faces only");
    return r;
}

// Fails unless each value is above the one before it.
template <class T>
void requireAscending(const SourceTable& table, const SourceLine& line, const std::vector<T>& v) {
    for (size_t k = 1; k < v.size(); ++k)
        if (v[k] <= v[k - 1])
            table.fail(line, "values go by increasing order");
}

// One row of the table: the section factor, then a cell per temperature.
void addTableRow(const SourceTable& table, const SourceLine& line, ProtectionRecordContents& r) {
    if (r.temperatures.empty())
        table.fail(line, "a table row comes after its product's \"temperatures:\" line");
    const auto& f = table.fields(line, 1 + r.temperatures.size());
    r.massivetes.push_back(table.number(line, f[0]));
    requireAscending(table, line, r.massivetes);
    for (size_t k = 1; k < f.size(); ++k) {
        const double cell = f[k] == "-" ? -1 : table.number(line, f[k]);
        if (f[k] != "-" && cell < 0)
            table.fail(line, "a thickness is 0 or more, \"-\" where there is none");
        r.epaisseurs.push_back(cell);
    }
}

}  // namespace

ProtectionCatalogueContents protectionProducts(const SourceTable& table) {
    ProtectionCatalogueContents contents;
    const SourceLine* head = nullptr;
    auto close = [&] {
        if (head && contents.records.back().massivetes.empty())
            table.fail(*head, "a product without table rows");
    };
    for (const SourceLine& line : table.lines()) {
        if (line.key == "product") {
            close();
            head = &line;
            contents.records.push_back(productRecord(table, line));
        } else if (line.key == "temperatures" || line.key.empty()) {
            if (!head)
                table.fail(line, "a table comes after its \"product:\" line");
            ProtectionRecordContents& r = contents.records.back();
            if (line.key.empty()) {
                addTableRow(table, line, r);
                continue;
            }
            if (!r.temperatures.empty())
                table.fail(line, "one \"temperatures:\" line per product");
            for (const std::string& t : line.fields)
                r.temperatures.push_back(integerField(table, line, t));
            requireAscending(table, line, r.temperatures);
        }
    }
    close();
    return contents;
}

std::vector<GenericMaterialRow> genericMaterialRows(const SourceTable& table) {
    std::vector<GenericMaterialRow> rows;
    for (const SourceLine& line : table.lines()) {
        if (!line.key.empty())
            continue;
        const auto& f = table.fields(line, 5);
        GenericMaterialRow m{f[0], f[1], table.number(line, f[2]), table.number(line, f[3]),
                             table.number(line, f[4])};
        if (m.kind != "FLOCAGE" && m.kind != "CAISSON")
            table.fail(line, "a generic material is a spray (FLOCAGE) or a board (CAISSON)");
        if (m.nom.empty() || m.densite <= 0 || m.conductivite <= 0 || m.chaleurSpecifique <= 0)
            table.fail(line, "a material has a name and values above 0");
        rows.push_back(m);
    }
    return rows;
}

std::vector<std::string> genericMaterialCatalogue(const SourceTable& table) {
    std::vector<std::string> lines = {headerLine(table)};
    // The parameter P has no definition that a source gives: 0.
    for (const GenericMaterialRow& m : genericMaterialRows(table)) {
        lines.push_back("#" + m.nom);
        lines.push_back(m.kind);
        lines.push_back("0, 2, 2, 2");
        for (double v : {m.chaleurSpecifique, m.conductivite, m.densite})
            lines.push_back("20, " + plainText(v) + ", 1200, " + plainText(v));
    }
    return lines;
}

void generate(const std::string& sourceFolder, const std::string& outputFolder) {
    writeFile(
        outputFolder + NomCatalogueAciers,
        writeSteelGradeCatalogue(steelGrades(SourceTable::read(sourceFolder + SourceAciers))));
    const SourceTable profils = SourceTable::read(sourceFolder + SourceProfils);
    writeFile(outputFolder + NomCatalogueProfils, writeProfileCatalogue(profiles(profils)));
    writeFile(outputFolder + NomCatalogueSections, sectionCatalogue(profileRows(profils)));
    writeTextLines(outputFolder + NomCatalogueBacs,
                   deckCatalogue(SourceTable::read(sourceFolder + SourceBacs)));
    writeTextLines(outputFolder + NomCatalogueGoujons,
                   studCatalogue(SourceTable::read(sourceFolder + SourceGoujons)));
    writeTextLines(
        outputFolder + NomCatalogueHILTI,
        nailedConnectorCatalogue(SourceTable::read(sourceFolder + SourceConnecteursHILTI)));
    writeAllBytes(outputFolder + thermal::NomBaseMateriauxThermiques,
                  thermalMaterialDatabase(SourceTable::read(sourceFolder + SourceMateriauxThermiques)));
    writeFile(outputFolder + NomCatalogueProtection,
              writeProtectionCatalogue(
                  protectionProducts(SourceTable::read(sourceFolder + SourceProtections))));
    writeTextLines(outputFolder + NomCatalogueMateriauxProtection,
                   genericMaterialCatalogue(SourceTable::read(sourceFolder + SourceMateriauxProtection)));
}

}  // namespace zel::catalogues
