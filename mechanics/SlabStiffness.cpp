#include "mechanics/SlabStiffness.h"

#include "core/RuntimeError.h"
#include "mechanics/Materials.h"
#include "mechanics/SectionConstants.h"

namespace zel {

double EpaisseurCoucheInferieure(const ProjectData& projet) {
    switch (projet.TypeDalle) {
    case 1: return projet.EpaisseurPredalle;
    case 2: return projet.Bac.Hauteur;
    case 3: return projet.HauteurRenformis;
    default: return 0;
    }
}

double EffortArmaturesDalle(const ProjectData& projet, double largeur) {
    const double hc = projet.EpaisseurDalle - EpaisseurCoucheInferieure(projet);
    return checkedDivide(projet.PourcentageArmatures / 100 * largeur * hc * projet.FyArmatures,
                         projet.Coefficients.GammaS);
}

double InertieBandeFissuree(double hc, double n) {
    // Bars As = 0.002 hc per cm at 2.5 cm below the top face, in tension; the
    // concrete of depth x above the bottom face in compression. The first
    // moments about the axis balance: x^2 / (2 n) = As (hc - x - 2.5).
    const double as = 0.002 * hc;
    const double bras = hc - 2.5;
    const double x = n * (checkedSqrt(as * as + 2 * as * checkedDivide(bras, n)) - as);
    const double y = hc - x;  // depth of the axis below the top face
    return x * x * x / (3 * n) + as * (y - 2.5) * (y - 2.5);
}

double RaideurRotationnelle(ProjectData& projet) {
    projet.FckDalle = ResistanceBetonClasse(projet.BetonDalle);
    projet.EcmDalle = ModuleBeton(projet.FckDalle, projet.DensiteBeton);
    const double n = CoefficientEquivalence(projet, "DALLE", 0, "G", projet.FckDalle,
                                            projet.EcmDalle, projet.DensiteBeton);

    // Slab: k1 = alpha Ea I2 / a, alpha 2 at an edge beam, 3 at an inner one.
    const double hc = projet.EpaisseurDalle - EpaisseurCoucheInferieure(projet);
    const double i2 = InertieBandeFissuree(hc, n);
    double alpha = 3;
    double a = (projet.LargeursDisponibles[0] + projet.LargeursDisponibles[1]) / 2;
    if (projet.PoutreDeRive != 0) {
        alpha = 2;
        a = projet.LargeursDisponibles[1];
    }
    const double k1 = checkedDivide(alpha * ModuleAcier * i2, a);

    // Web: k2 of EN 1994-1-1 (6.9), or (6.10) for a partially encased profile.
    const ProfilAcier& p = projet.Profil;
    const double hs = p.Hauteur - p.EpaisseurSemelle;
    const double tw = p.EpaisseurAme;
    const double b = p.Largeur;
    double k2;
    if (projet.PoutreEnrobee != 0) {
        const double fcke = ResistanceBetonClasse(projet.BetonEnrobage);
        const double ecme = ModuleBeton(fcke, projet.DensiteBeton);
        const double ne =
            CoefficientEquivalence(projet, "ENROBAGE", 1, "G", fcke, ecme, projet.DensiteBeton);
        k2 = checkedDivide(ModuleAcier * tw * b * b, 16 * hs * (1 + 4 * ne * checkedDivide(tw, b)));
    } else {
        k2 = checkedDivide(ModuleAcier * tw * tw * tw, 4 * (1 - 0.3 * 0.3) * hs);
    }
    return checkedDivide(k1 * k2, k1 + k2);
}

}  // namespace zel
