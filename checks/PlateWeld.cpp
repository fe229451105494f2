#include "checks/PlateWeld.h"

#include "checks/NoteLine.h"
#include "core/Helpers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/Materials.h"

#include <cmath>

namespace zel {

double CorrelationSoudure(const std::string& texte) {
    const std::string nuance = TrimField(texte);
    static const struct {
        const char* famille;
        double betaW;
    } table[] = {{"S235", 0.8}, {"S275", 0.85}, {"S355", 0.9}, {"S420", 1.0}, {"S460", 1.0}};
    for (const auto& ligne : table)
        if (nuance.rfind(ligne.famille, 0) == 0)
            return ligne.betaW;
    throw RuntimeError(ErrorNumber::InvalidCall, "Steel grade \"" + nuance +
                                                     "\" has no correlation factor beta_w "
                                                     "(EN 1993-1-8 Table 4.1)");
}

void VerificationSoudureRenfort(std::ostream& note, const ProjectData& projet, int modeExpert,
                                const TextesNote& textes) {
    const PlatRenfort& plat = projet.Renfort;
    if (plat.RenfortPresent == 0)
        return;
    const double tp = plat.EpaisseurRenfort;
    const double tf = projet.Profil.EpaisseurSemelle;
    const CoefficientsPartiels& g = projet.Coefficients;

    // The weaker of the two parts governs; equal strengths take the plate's grade.
    const double fuProfil = ResistanceUltimeNuance(projet.Profil, tf, modeExpert);
    const double fuPlat = ResistanceUltimeNorme(plat.NuanceRenfort, tp);
    const bool plutotPlat = !(fuProfil < fuPlat);
    const double fu = plutotPlat ? fuPlat : fuProfil;
    const std::string& nuance = plutotPlat ? plat.NuanceRenfort : projet.Profil.Nuance;
    if (!(fu > 0))
        throw RuntimeError(ErrorNumber::InvalidCall, "Steel grade \"" + nuance +
                                                         "\" has no ultimate strength fu for "
                                                         "the weld (EN 1993-1-8 4.5.3.3)");
    const double betaW = CorrelationSoudure(nuance);

    // EN 1993-1-8 4.5.3.3(3): f_vw,d = fu / (sqrt(3) beta_w gammaM2).
    const double fvwd = checkedDivide(fu, betaW * std::sqrt(3.0) * g.GammaM2);
    // Plastic force of the plate at the nominal yield strength of its grade,
    // carried by a throat over the plate length.
    const double fyPlat = LimiteElastiqueNorme(plat.NuanceRenfort, 0, tp);
    const double N = checkedDivide(tp * plat.LargeurRenfort * fyPlat, g.GammaM0);
    const double aN = checkedDivide(N, fvwd * plat.LongueurRenfort);
    // sqrt(t) - 0.5 mm with t in mm, at least 3 mm.
    const double aMin = ValeurMax((checkedSqrt(10 * ValeurMax(tp, tf)) - 0.5) / 10, 0.3);
    const double a = ValeurMax(aMin, aN);

    note << "\\G" << textes[258] << "\\g";
    finLigne(note);
    finLigne(note);
    note << "\\T10" << textes.TexteGorgeSoudure() << " = " << FormaterValeur(a * 10, "0.0")
         << " mm";
    finLigne(note);
    finLigne(note);
    finLigne(note);
}

}  // namespace zel
