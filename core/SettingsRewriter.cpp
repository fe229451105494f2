#include "core/SettingsRewriter.h"

#include "core/ErrorBox.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <algorithm>
#include <cassert>

namespace zel {

namespace {

bool premiereLigneGardee(const std::string& line, ReglesReecriture::PremiereLigne regle) {
    switch (regle) {
    case ReglesReecriture::PremiereLigne::Examinee: return false;
    case ReglesReecriture::PremiereLigne::Gardee: return true;
    case ReglesReecriture::PremiereLigne::GardeeSiTitre:
        return line.find(ProductTitle) != std::string::npos;
    }
    return true;
}

// The setting a key names, or nullptr.
const ParametreINI* parametreDeCle(const std::string& key,
                                   const std::vector<ParametreINI>& parametres) {
    for (const ParametreINI& p : parametres)
        if (std::find(p.cles.begin(), p.cles.end(), key) != p.cles.end())
            return &p;
    return nullptr;
}

}  // namespace

std::optional<std::string> cleLigneINI(std::string_view line) {
    const std::string text = Trim(line);
    const size_t egal = text.find('=');
    if (text.empty() || text[0] == ':' || egal == std::string::npos)
        return std::nullopt;
    return UCase(Trim(text.substr(0, egal)));
}

std::vector<std::string> reecrireLignesINI(std::vector<std::string> lines,
                                           const ReglesReecriture& regles,
                                           const std::vector<ParametreINI>& parametres) {
    std::vector<bool> trouves(parametres.size(), false);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string& line = lines[i];
        if (regles.lignesRognees)
            line = Trim(line);
        if (i == 0 && premiereLigneGardee(line, regles.premiereLigne))
            continue;
        const std::optional<std::string> key = cleLigneINI(line);
        const ParametreINI* p = key ? parametreDeCle(*key, parametres) : nullptr;
        if (!p)
            continue;
        trouves[static_cast<size_t>(p - parametres.data())] = true;
        const size_t egal = line.find('=');
        assert(egal != std::string::npos);  // a line with a key holds "="
        line = (regles.cleConservee ? line.substr(0, egal + 1) : p->debut) + p->valeur;
    }
    for (size_t k = 0; k < parametres.size(); ++k)
        if (!trouves[k])
            lines.push_back(parametres[k].debut + parametres[k].valeur);
    return lines;
}

void reecrireFichierINI(const std::string& path, const ReglesReecriture& regles,
                        const std::vector<ParametreINI>& parametres) {
    writeTextLines(path, reecrireLignesINI(readTextLines(path), regles, parametres));
}

}  // namespace zel
