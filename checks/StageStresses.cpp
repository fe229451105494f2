#include "checks/StageStresses.h"

#include "checks/SectionFibres.h"
#include "core/Helpers.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <cmath>

namespace zel {

void CumulerContraintes(const ProjectData& projet, int mixte, const PlatRenfort& renfort,
                        double indicateur, double M, double nEnrobage, double nDalle, double I,
                        double z, double facteur, BoundedArray<double>& contraintes) {
    const ProfilAcier& profil = projet.Profil;
    const double h = profil.Hauteur, tf = profil.EpaisseurSemelle;
    const double tp = renfort.EpaisseurRenfort;
    const double hc = projet.EpaisseurDalle;
    const bool composite = mixte == -1;
    const bool enrobee = projet.PoutreEnrobee != 0;

    auto ajouter = [&](int fibre, double terme) {
        contraintes[fibre] = toSingle(contraintes[fibre] + toSingle(terme));
    };
    auto ajouterFibre = [&](int fibre, double y, double n) {
        ajouter(fibre, checkedDivide(checkedDivide(facteur * M * (y - z), I), n));
    };

    if (indicateur <= 0) {
        if (composite)
            ajouterFibre(2, h + tp + hc - projet.PositionArmatures, 1);
        if (enrobee) {
            ajouterFibre(4, h + tp - tf, nEnrobage);
            ajouterFibre(6, tf + tp, nEnrobage);
        }
    } else {
        if (composite)
            ajouterFibre(1, h + tp + hc, nDalle);
        if (enrobee) {
            ajouterFibre(4, h + tp - tf, nEnrobage);
            ajouterFibre(5, HauteurLitInferieur(projet.ArmaturesPoutre, tf, tp), 1);
        }
    }
    ajouterFibre(3, h + tp, 1);
    ajouterFibre(7, tp, 1);
    ajouter(8, renfort.RenfortPresent != 0 ? facteur * checkedDivide(-z * M, I) : 0);
}

void TauxContraintes(const ProjectData& projet, double fy, double fyRenfort, double fckEnrobage,
                     double fckDalle, const BoundedArray<double>& contraintes, double& taux) {
    const CoefficientsPartiels& g = projet.Coefficients;
    const double fcd = checkedDivide(fckDalle, g.GammaC);
    const double fsd = checkedDivide(projet.FyArmatures, g.GammaS);
    const double fyd = checkedDivide(fy, g.GammaM0);
    const BoundedArray<double>& s = contraintes;

    taux = 0;
    taux = ValeurMax(taux, checkedDivide(s[1], fcd));
    taux = ValeurMax(taux, checkedDivide(std::fabs(s[2]), fsd));
    taux = ValeurMax(taux, checkedDivide(std::fabs(s[3]), fyd));
    if (projet.PoutreEnrobee != 0) {
        const double fcdEnrobage = checkedDivide(fckEnrobage, g.GammaC);
        taux = ValeurMax(taux, checkedDivide(s[4], fcdEnrobage));
        taux = ValeurMax(taux, checkedDivide(std::fabs(s[5]), fsd));
        taux = ValeurMax(taux, checkedDivide(s[6], fcdEnrobage));
    }
    taux = ValeurMax(taux, checkedDivide(std::fabs(s[7]), fyd));
    if (fyRenfort > 0)
        taux = ValeurMax(taux, checkedDivide(std::fabs(s[8]), checkedDivide(fyRenfort, g.GammaM0)));
}

}  // namespace zel
