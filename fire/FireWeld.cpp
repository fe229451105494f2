#include "fire/FireWeld.h"

#include "checks/PlateWeld.h"
#include "core/RuntimeError.h"
#include "fire/ReductionFactors.h"
#include "mechanics/Materials.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// fu (daN/cm2) of a part, never 0: a grade the tables do not give stops here.
double fuOf(double fu, const std::string& nuance) {
    if (!(fu > 0))
        raiseError(ErrorNumber::InvalidCall, "no tensile strength for the grade \"" + nuance + "\"");
    return fu;
}

// beta_w of EN 1993-1-8 Table 4.1 by the grade's family; a grade outside the
// table counts with 1.0, the value of the highest grades.
double correlation(const std::string& nuance) {
    try {
        return CorrelationSoudure(nuance);
    } catch (const RuntimeError&) {
        return 1.0;
    }
}

// The weld's strength at its temperature: f_vw,d = fu / (sqrt(3) beta_w
// gamma_M2), k_w,theta, and gamma_M2 / gamma_M,fi in place of 1 / gamma_M2.
struct ResistanceChaude {
    double fvw = 0, k = 0, facteur = 0;

    // Per metre of one weld of throat `gorge` (cm), N/m: 1 daN/cm = 1000 N/m.
    double parMetre(double gorge) const { return fvw * gorge * 1000 * k * facteur; }
};

ResistanceChaude resistanceChaude(double temperatureSoudure, const AssemblageSoudeFeu& a) {
    const ProfilAcier& profil = a.profil;
    const PlatRenfort& plat = a.plat;
    const double fu =
        std::min(fuOf(ResistanceUltimeNuance(profil, profil.EpaisseurSemelle, a.modeExpert), profil.Nuance),
                 fuOf(ResistanceUltimeNorme(plat.NuanceRenfort, plat.EpaisseurRenfort), plat.NuanceRenfort));
    const double betaW = std::min(correlation(profil.Nuance), correlation(plat.NuanceRenfort));
    const double gammaM2 = a.coefficients.GammaM2;
    return {checkedDivide(fu / std::sqrt(3.0), gammaM2 * betaW),
            FacteurReductionFeu(Reduction::Soudures, temperatureSoudure),
            checkedDivide(gammaM2, a.coefficients.GammaMfi)};
}

}  // namespace

double ResistanceSoudureFeu(double gorge, double temperatureSoudure, const AssemblageSoudeFeu& assemblage) {
    return resistanceChaude(temperatureSoudure, assemblage).parMetre(gorge);
}

SoudureFeu EpaisseurSoudureFeu(double demande, double gorgeDepart, double temperatureSoudure,
                               const AssemblageSoudeFeu& a) {
    const ResistanceChaude r = resistanceChaude(temperatureSoudure, a);
    // A throat thicker than the thinner part joined is no weld.
    const double borne = std::min(a.plat.EpaisseurRenfort,
                                  a.TypePoutre == 3 ? a.profil.EpaisseurSemelle : a.profil.EpaisseurAme);
    // A weld with no strength left carries no force, whatever its throat.
    if (!std::isfinite(demande) || (!(r.k > 0) && demande > 0))
        return {borne, false};
    // The throat grows as a Single by 0.01 cm steps.
    // The Single steps reach a round throat from below (1.2 as 1.1999992),
    // so a step counts as past the bound only half a step beyond it.
    float gorge = static_cast<float>(gorgeDepart);
    while (demande > r.parMetre(gorge)) {
        gorge += 0.01f;
        if (gorge > borne + 0.005)
            return {borne, false};
    }
    return {gorge, true};
}

}  // namespace zel
