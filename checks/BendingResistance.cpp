#include "checks/BendingResistance.h"

#include "checks/NoteLine.h"
#include "checks/SectionFibres.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "mechanics/Classification.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/EffectiveSection.h"
#include "mechanics/Materials.h"
#include "mechanics/PlasticMoment.h"

#include <algorithm>
#include <cmath>

namespace zel {

PlatRenfort RenfortAbscisse(const ProjectData& projet, const PlatRenfort& renfort, double x) {
    if (renfort.RenfortPresent == 0)
        return PlatRenfort{};
    const double milieu = projet.Portees[0] + projet.Portees[1] / 2;
    // Lengths compare as single-precision values, so that a point given to
    // the centimetre falls on the same side as in the stored data.
    const float distance = static_cast<float>(std::fabs(x - milieu));
    const float demiLongueur = static_cast<float>(0.999 * renfort.LongueurRenfort / 2);
    return distance < demiLongueur ? renfort : PlatRenfort{};
}

namespace {

// The smaller of the current limit and a candidate; a candidate of zero or
// less (a fibre on the side of the axis it does not govern) is ignored.
void retenirLimite(double candidat, double& limite) {
    if (candidat > 0 && (limite <= 0 || candidat < limite))
        limite = candidat;
}

struct SectionElastique {
    double zel = 0;      // height of the elastic neutral axis
    double inertie = 0;  // second moment, steel units
    double nEnrobage = -1;
};

// Elastic resistance (EN 1993-1-1 6.2.5(2), EN 1994-1-1 6.2.1.5): the
// moment that first brings a fibre to its design strength.
double resistanceElastique(const ProjectData& projet, const CoefficientsPartiels& gammas,
                           double fy, const PlatRenfort& renfort, double fyRenfort,
                           double fckEnrobage, double MEd, const SectionElastique& s) {
    const ProfilAcier& profil = projet.Profil;
    const double h = profil.Hauteur, tf = profil.EpaisseurSemelle;
    const double tp = renfort.EpaisseurRenfort;
    const double I = s.inertie, z = s.zel;
    const bool plat = renfort.RenfortPresent != 0;
    const bool enrobee = projet.PoutreEnrobee != 0;
    const double fyd = checkedDivide(fy, gammas.GammaM0);

    if (!plat && !enrobee)
        return checkedDivide(I, h - z) * fyd;

    const double haut = checkedDivide(I, h + tp - z) * fyd;
    double limite = 0;
    retenirLimite(haut, limite);
    retenirLimite(checkedDivide(I, z - tp) * fyd, limite);
    if (plat)
        retenirLimite(checkedDivide(I, z) * checkedDivide(fyRenfort, gammas.GammaM0), limite);
    if (enrobee) {
        // The bottom bars, when there are any, are in tension under a sagging
        // moment, below the axis; the encasement concrete is compressed under the top flange in
        // sagging and over the bottom flange in hogging. Its stress is the
        // steel-unit stress divided by the modular ratio.
        if (MEd > 0 && DiametreLitInferieur(projet.ArmaturesPoutre) != 0) {
            const double ys = HauteurLitInferieur(projet.ArmaturesPoutre, tf, tp);
            retenirLimite(checkedDivide(I, z - ys) *
                              checkedDivide(projet.FyArmatures, gammas.GammaS),
                          limite);
        }
        const double yc = MEd > 0 ? h + tp - tf : tf + tp;
        const double distance = MEd > 0 ? yc - z : z - yc;
        retenirLimite(checkedDivide(I, distance) * s.nEnrobage *
                          checkedDivide(0.85 * fckEnrobage, gammas.GammaC),
                      limite);
    }
    return limite;
}

// Resistance of the effective class-4 section (EN 1993-1-5 4.3): the first
// fibre at its yield strength; z_eff is measured from the bottom of the
// profile, the plate lying under it.
double resistanceEfficace(const ProjectData& projet, const CoefficientsPartiels& gammas,
                          double fy, const PlatRenfort& renfort, double fyRenfort, double MEd) {
    const ProfilAcier& profil = projet.Profil;
    double zeff = 0, ieff = 0;
    SectionEfficaceClasse4(profil, fy, renfort, fyRenfort, 0, 0, 0, MEd, zeff, ieff);
    const double fyd = checkedDivide(fy, gammas.GammaM0);
    double limite = checkedDivide(ieff, profil.Hauteur - zeff) * fyd;
    limite = std::min(limite, checkedDivide(ieff, zeff) * fyd);
    if (renfort.RenfortPresent != 0)
        limite = std::min(limite, checkedDivide(ieff, zeff + renfort.EpaisseurRenfort) *
                                      checkedDivide(fyRenfort, gammas.GammaM0));
    return limite;
}

}  // namespace

void MomentResistantAcier(const ProjectData& projet, const CoefficientsPartiels& coefficients,
                          double fy, const PlatRenfort& renfort, double fyRenfort,
                          double fckEnrobage, double ecmEnrobage, double MEd, int& classe,
                          double& MRd) {
    const ProfilAcier& profil = projet.Profil;
    const bool enrobee = projet.PoutreEnrobee != 0;
    const double fckEnc = enrobee ? fckEnrobage : 0;

    // A moment within Wpl fy / 100000 of zero counts as sagging.
    const bool negatif = MEd <= -profil.ModulePlastiqueY * fy / 100000;
    double zpl = 0, mpl = 0;
    if (negatif)
        MomentPlastiqueNegatif(profil, fy, fy, renfort, fyRenfort, coefficients.GammaM0, 0, 0, 0,
                               0, fckEnc, coefficients.GammaC, 0, 0, 0, coefficients.GammaS, zpl,
                               mpl);
    else
        MomentPlastiquePositif(profil, fy, fy, renfort, fyRenfort, coefficients.GammaM0, 0, 0, 0,
                               0, fckEnc, coefficients.GammaC, projet.ArmaturesPoutre,
                               projet.PoutreEnrobee, projet.FyArmatures, coefficients.GammaS, zpl,
                               mpl);

    SectionElastique s;
    if (enrobee)
        s.nEnrobage = CoefficientEquivalence(projet, "ENROBAGE", 0, "", fckEnrobage, ecmEnrobage,
                                             25.0);
    InertieMixte(profil, renfort, DalleSection{}, projet.ArmaturesPoutre, s.nEnrobage, MEd, s.zel,
                 s.inertie);

    if (classe == 0) {
        const double tp = renfort.EpaisseurRenfort;
        const double sigmaSup = checkedDivide((profil.Hauteur + tp - s.zel) * MEd, s.inertie);
        const double sigmaInf = checkedDivide(-s.zel * MEd, s.inertie);
        int semelle = 0, ame = 0, plat = 0;
        ClasserSection(projet, 0, 0, profil, fy, renfort, fyRenfort, MEd, zpl, sigmaSup, sigmaInf,
                       semelle, ame, plat, classe);
    }

    if (classe <= 2 || (classe == 3 && enrobee))
        MRd = mpl;
    else if (classe == 3 || enrobee)
        MRd = resistanceElastique(projet, coefficients, fy, renfort, fyRenfort, fckEnc, MEd, s);
    else
        MRd = resistanceEfficace(projet, coefficients, fy, renfort, fyRenfort, MEd);
}

void NoteResistanceAcier(std::ostream& note, const ProjectData& projet, const TextesNote& textes,
                         const CoefficientsPartiels& coefficients, double fy,
                         const PlatRenfort& renfort) {
    if (projet.TypePoutre != 1 || projet.PoutreEnrobee != 0 || renfort.RenfortPresent != 0)
        return;
    int classe = 0;
    double MRd = 0;
    MomentResistantAcier(projet, coefficients, fy, renfort, 0, 0, 0, 1000, classe, MRd);
    note << textes[165] << "\\T40M\\-c,Rd\\= = \\D55" << FormaterValeur(MRd / 10000, "0.00")
         << "\\t kN.m" << "\\T60(" << textes.TexteClasse() << FormaterValeur(classe, "#0") << ")"
;
    finLigne(note);
    finLigne(note);
}

}  // namespace zel
