#include "core/SettingsUpdates.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/RunState.h"
#include "core/SettingsFile.h"
#include "core/SettingsRewriter.h"
#include "core/Units.h"

#include <vector>

namespace zel {

namespace {

std::string fichierINI(const RunState& run) { return run.RepINI + NomFichierINI; }

// The language and units lines: the whole file comes back trimmed, and a
// missing file is no error (the choice holds until the program ends).
void modifierLignesDialogue(const RunState& run, const std::vector<ParametreINI>& parametres) {
    const std::string path = fichierINI(run);
    if (!FichierExiste(path))
        return;
    guarded("ModifierINI", false, [&] {
        reecrireFichierINI(path, {ReglesReecriture::PremiereLigne::Examinee, true, false},
                           parametres);
        return true;
    });
}

// The national factors: the key each row is read under and the line
// appended for it when the file has none.
struct LigneCoefficient {
    std::vector<std::string> cles;
    const char* ajoutee;
};
const std::array<LigneCoefficient, 14>& lignesCoefficients() {
    static const std::array<LigneCoefficient, 14> lignes = {{
        {{"GAMMAGMAX"}, "GammaGMax ="}, {{"GAMMAGMIN"}, "GammaGMin ="},
        {{"GAMMAQ"}, "GammaQ ="},       {{"GAMMAM0"}, "GammaM0="},
        {{"GAMMAM1"}, "GammaM1="},      {{"GAMMAMW", "GAMMAM2"}, "GammaM2="},
        {{"GAMMAC"}, "GammaC ="},       {{"GAMMAV1"}, "Gammav1 ="},
        {{"GAMMAV2"}, "Gammav2 ="},     {{"GAMMAS"}, "GammaS ="},
        {{"GAMMAAP"}, "Gammaap ="},     {{"GAMMAMFI"}, "GammaMfi ="},
        {{"GAMMAMFIS"}, "GammaMfis ="}, {{"GAMMAMFIC"}, "GammaMfic ="},
    }};
    return lignes;
}

}  // namespace

void ModifierINILangue(const RunState& run, const std::string& langue) {
    modifierLignesDialogue(run, {{{"LANGUE"}, "Langue=", langue}});
}

void ModifierINIUnites(const RunState& run, const DisplayUnits& unites) {
    modifierLignesDialogue(
        run, {{{"UNITEFORCE"}, "UniteForce=", unites.NomsUnitesForce[unites.UniteForce]},
              {{"UNITELONGUEUR"}, "UniteLongueur=", unites.NomsUnitesLongueur[unites.UniteLongueur]}});
}

void EcrireNouveauxCoefficients(const RunState& run, const CoefficientsPartiels& defaut) {
    std::vector<ParametreINI> parametres;
    for (size_t i = 0; i < ChampsCoefficients.size(); ++i) {
        const LigneCoefficient& ligne = lignesCoefficients()[i];
        parametres.push_back(
            {ligne.cles, ligne.ajoutee, FormaterValeur(defaut.*ChampsCoefficients[i], "0.000")});
    }
    guarded("EcrireNouveauxCoefficients", false, [&] {
        reecrireFichierINI(fichierINI(run), {ReglesReecriture::PremiereLigne::Gardee, false, true},
                           parametres);
        return true;
    });
}

std::string valeurOptionsResultats(const BoundedArray<int>& options) {
    std::string v;
    for (int i = 0; i <= 2; ++i)
        v += options[i] == -1 ? "1" : "0";
    return v;
}

void DefinirParDefaut(const RunState& run, const BoundedArray<int>& options) {
    guarded("DefinirParDefaut", false, [&] {
        reecrireFichierINI(fichierINI(run),
                           {ReglesReecriture::PremiereLigne::GardeeSiTitre, false, true},
                           {{{"OPTIONSRESULTATS"}, "OPTIONSRESULTATS=", valeurOptionsResultats(options)}});
        return true;
    });
}

}  // namespace zel
