#include "checks/CompositeHogging.h"

#include "core/RuntimeError.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/EffectiveWidth.h"
#include "mechanics/Materials.h"
#include "mechanics/PlasticMoment.h"
#include "mechanics/SlabStiffness.h"

namespace zel {

void CoefficientBeta(const ProjectData& projet, const PlatRenfort& renfort, double fy,
                     double zpl, double& beta, double& MplRd) {
    beta = 1;
    if (fy <= 4000)
        return;
    const double H = projet.Profil.Hauteur + renfort.EpaisseurRenfort + projet.EpaisseurDalle;
    // x_pl / h of EN 1994-1-1 6.2.1.2(2), as a single-precision value.
    const float r = static_cast<float>(checkedDivide(H - zpl, H));
    if (r > 0.40001f) {
        beta = -1;
    } else if (r > 0.15f) {
        beta = static_cast<float>(1.09 - 0.6 * r);
        MplRd *= beta;
    }
}

namespace {

// The slab at x as the hogging section sees it: its effective width, the
// depth of its lower layer and the area of its longitudinal bars.
struct DalleNegative {
    double beff = 0, hl = 0, As = 0;
};

// Elastic resistance of the cracked section (EN 1994-1-1 6.2.1.5): the
// smallest moment that brings a fibre to its design strength, starting from
// the bottom of the steel; a limit of zero or less (a fibre on the other side
// of the axis) is ignored.
double resistanceElastiqueNegative(const ProjectData& projet, const CoefficientsPartiels& gammas,
                                   const DalleNegative& dalle, double fy, double fckDalle,
                                   double ecmDalle, double fckEnrobage, double ecmEnrobage) {
    const ProfilAcier& profil = projet.Profil;
    const bool enrobee = projet.PoutreEnrobee != 0;
    const double nEnrobage = enrobee ? CoefficientEquivalence(projet, "ENROBAGE", 1, "G",
                                                              fckEnrobage, ecmEnrobage, 25)
                                     : -1;
    const double nDalle = CoefficientEquivalence(projet, "DALLE", 1, "G", fckDalle, ecmDalle,
                                                 projet.DensiteBeton);
    const DalleSection section{dalle.beff, projet.EpaisseurDalle, dalle.hl, dalle.As,
                               projet.PositionArmatures, nDalle};
    double z = 0, I = 0;
    InertieMixte(profil, PlatRenfort{}, section, projet.ArmaturesPoutre, nEnrobage, -1, z, I);

    const double fyd = checkedDivide(fy, gammas.GammaM0);
    double MRd = checkedDivide(I, z) * fyd;
    auto retenir = [&](double limite) {
        if (limite > 0 && limite < MRd)
            MRd = limite;
    };
    retenir(checkedDivide(I, profil.Hauteur - z) * fyd);
    if (enrobee) {
        // The concrete over the bottom flange is compressed; its stress is the
        // steel-unit stress divided by the modular ratio.
        retenir(checkedDivide(I, z - profil.EpaisseurSemelle) * nEnrobage *
                checkedDivide(fckEnrobage, gammas.GammaC));
    }
    const double hauteurBarres = profil.Hauteur + projet.EpaisseurDalle - projet.PositionArmatures;
    retenir(checkedDivide(I, hauteurBarres - z) *
            checkedDivide(projet.FyArmatures, gammas.GammaS));
    return MRd;
}

}  // namespace

void MomentResistantNegatifMixte(const ProjectData& projet,
                                 const CoefficientsPartiels& coefficients, double x,
                                 int plastiqueAutorise, int classe, double fy, double fckDalle,
                                 double ecmDalle, double fckEnrobage, double ecmEnrobage,
                                 double& MRd) {
    const double fckEnc = projet.PoutreEnrobee != 0 ? fckEnrobage : 0;
    DalleNegative dalle;
    dalle.hl = EpaisseurCoucheInferieure(projet);
    dalle.beff = LargeurParticipante(projet, x);
    // The bar area itself: the project's design force over the design
    // strength it was worked with. The factors given then set the strength
    // the bars count at (f_sk in the characteristic resistance of the
    // buckling check, f_sd in the design one).
    dalle.As = checkedDivide(EffortArmaturesDalle(projet, dalle.beff),
                             checkedDivide(projet.FyArmatures, projet.Coefficients.GammaS));

    if (plastiqueAutorise != 0 && classe <= 2) {
        double zpl = 0, mpl = 0;
        MomentPlastiqueNegatif(projet.Profil, fy, fy, PlatRenfort{}, fy, coefficients.GammaM0,
                               dalle.beff, projet.EpaisseurDalle, dalle.hl, fckDalle, fckEnc,
                               coefficients.GammaC, dalle.As, projet.PositionArmatures,
                               projet.FyArmatures, coefficients.GammaS, zpl, mpl);
        // Bars stronger than the whole steel section leave no plastic
        // equilibrium (zpl < 0): the elastic resistance applies, as it does
        // where beta refuses the plastic one.
        if (zpl >= 0) {
            double beta = 0;
            CoefficientBeta(projet, PlatRenfort{}, fy, zpl, beta, mpl);
            if (beta >= 0) {
                MRd = mpl;
                return;
            }
        }
    }
    MRd = resistanceElastiqueNegative(projet, coefficients, dalle, fy, fckDalle, ecmDalle, fckEnc,
                                      ecmEnrobage);
}

}  // namespace zel
