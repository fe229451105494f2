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

void generate(const std::string& sourceFolder, const std::string& outputFolder) {
    writeFile(outputFolder + NomCatalogueAciers,
              writeSteelGradeCatalogue(steelGrades(SourceTable::read(sourceFolder + SourceAciers))));
}

}  // namespace zel::catalogues
