#include "mechanics/AnalysisSection.h"

#include "core/RuntimeError.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/Materials.h"
#include "mechanics/ProfileProperties.h"
#include "mechanics/SectionConstants.h"

#include <cmath>
#include <vector>

namespace zel {

namespace {

double carre(double x) { return x * x; }

// The concrete between the flanges on the compressed side of the web, when
// the section bends about the web axis with the axis at y.
struct BlocBeton {
    double largeur;
    double centre;  // distance of its centroid from the web axis
};

BlocBeton blocComprime(double y, double b, double tw) {
    if (y <= tw / 2)
        return {b / 2 - tw / 2, (tw / 2 + b / 2) / 2};
    return {b / 2 - y, (y + b / 2) / 2};
}

// Weak-axis second moment added by the encasement: a cracked section in
// bending about the web axis, the concrete compressed on one side, the bars
// of the other side in tension.
double inertieZEnrobage(const ProfilAcier& p, const ArmaturesEnrobage& arm, double aire,
                        double airePlat, double n) {
    const double b = p.Largeur, tw = p.EpaisseurAme, hw = p.Hauteur - 2 * p.EpaisseurSemelle;
    const double cw = arm.EnrobageParement, ds = arm.DiametreCadres;

    struct Barre {
        double aire;
        double a;  // distance from the flange tip
    };
    auto aireBarres = [](double d, int m) { return m * PiSection * d * d / 4; };
    const double dSup = arm.DiametresLitSuperieur[0];
    const double dInt = arm.DiametresLitIntermediaire[0];
    const double dInf = arm.DiametresLitInferieur[0];
    const int mInf = arm.NombresLitInferieur[0];
    const std::vector<Barre> barres = {
        {aireBarres(dSup, arm.NombresLitSuperieur[0]), cw + ds + dSup},
        {aireBarres(dInt, arm.NombresLitIntermediaire[0]), cw + ds + dInt},
        {aireBarres(dInf, mInf), cw + ds + (mInf < 2 ? dInf / 2 : dInf)},
        {aireBarres(arm.DiametresLitInferieur[2], arm.NombresLitInferieur[2]),
         cw + ds + (b - tw - 2 * cw - 4 * ds) / 4},
    };
    double aireAcier = aire;
    double momentBarres = 0;
    for (const auto& barre : barres) {
        aireAcier += barre.aire;
        momentBarres += barre.aire * (b / 2 - barre.a);
    }

    // Axis by relaxed iteration, to 0.05 cm. The iteration count is bounded
    // so that a section for which it does not settle cannot hang the run.
    double y = 0;
    double suivant = b / 4;
    for (int essai = 0; std::fabs(suivant - y) > 0.05 && essai < 10000; ++essai) {
        const BlocBeton bloc = blocComprime(y, b, tw);
        const double aireBeton = bloc.largeur * hw / n;
        suivant = checkedDivide(aireBeton * bloc.centre - momentBarres, aireAcier + aireBeton);
        if (suivant < 0) {
            y = suivant;
            break;
        }
        y = (y + suivant) / 2;
    }

    const BlocBeton bloc = blocComprime(y, b, tw);
    double inertie = (aire + airePlat) * y * y;
    for (const auto& barre : barres)
        inertie += barre.aire * carre(y + b / 2 - barre.a);
    inertie += bloc.largeur * bloc.largeur * bloc.largeur * hw / (12 * n) +
               bloc.largeur * hw / n * carre(bloc.centre - y);
    return inertie;
}

}  // namespace

void CaracteristiquesSectionAcier(const ProjectData& projet, int phase, const ProfilAcier& profil,
                                  double bp, double tp, const ArmaturesEnrobage& armatures,
                                  double& n, ProprietesSectionAcier& resultat) {
    const double h = profil.Hauteur, b = profil.Largeur, tw = profil.EpaisseurAme;
    const double tf = profil.EpaisseurSemelle, r = profil.RayonRaccord;
    const double hw = h - 2 * tf;
    const bool enrobee = n > 0;

    const double aire = AireProfilLamine(profil);
    const double ia = InertieProfilLamine(profil);
    const double ap = bp * tp;
    const double ip = bp * tp * tp * tp / 12;

    // Strong axis.
    double aireTotale = 0;
    double iy = 0;
    if (!enrobee) {
        aireTotale = aire + ap;
        iy = ia;
        if (ap > 0) {
            const double zg = checkedDivide((h / 2 + tp) * aire + tp * ap / 2, aire + ap);
            iy = ip + ia + aire * carre(h / 2 + tp - zg) + ap * carre(tp / 2 - zg);
        }
    } else {
        // In sagging: the bars count in full, the encasement concrete only
        // between the top flange and the axis, with the ratio n.
        const std::vector<BarreEnrobage> barres = BarresEnrobage(profil, armatures);
        double aireBarres = 0;
        double momentBarres = 0;
        for (const auto& barre : barres) {
            aireBarres += barre.aire;
            momentBarres += barre.aire * (barre.profondeur - tf);
        }
        // First moments about the underside of the top flange, of the flange
        // above it and of all that lies below: the profile less its top flange
        // (Aa (h/2 - tf) for the whole profile, plus the b tf^2 / 2 the flange
        // takes off it on the other side), the plate and the bars.
        const double dessus = b * tf * tf / 2;
        const double dessous = aire * (h / 2 - tf) + dessus + ap * (h - tf + tp / 2) + momentBarres;
        const double aireAcier = aire + ap + aireBarres;
        double zn;
        double x = 0;
        const bool betonComprime = dessus < dessous;
        if (!betonComprime) {
            zn = h + tp - tf + checkedDivide(dessus - dessous, aireAcier);
            aireTotale = aireAcier;
        } else {
            const double a = (b - tw) / (2 * n);
            x = checkedDivide(
                checkedSqrt(aireAcier * aireAcier - 4 * a * (dessus - dessous)) - aireAcier, 2 * a);
            if (x <= 0 || x > hw)
                MessagePositionANE();
            zn = h + tp - tf - x;
            aireTotale = aireAcier + (b - tw) * x / n;
        }
        iy = ip + ia + aire * carre(zn - h / 2 - tp) + ap * carre(zn - tp / 2);
        for (const auto& barre : barres)
            iy += barre.aire * carre(zn - (h + tp - barre.profondeur));
        if (betonComprime)
            iy += (b - tw) * x * x * x / (12 * n) + (b - tw) * x / n * carre(zn - (h + tp - tf - x / 2));
    }

    // Weak axis.
    double iz = (bp * bp * bp * tp + 2 * b * b * b * tf + tw * tw * tw * hw) / 12 +
                AireCongesR2 * r * r * carre(tw / 2 + CentreConge * r) + 0.03018 * r * r * r * r;
    if (enrobee && n < 10)
        iz += inertieZEnrobage(profil, armatures, aire, ap, n);

    // Torsion: the profile, plus the two chambers of concrete as one rectangle.
    double it = InertieTorsionLaminee(h, b, tw, tf, r);
    if (enrobee) {
        const double cote1 = b - tw;
        const double t = std::fmin(cote1, hw);
        const double w = std::fmax(cote1, hw);
        const double itc = t * t * t * w * (1 - 0.63 * checkedDivide(t, w)) / 3;
        if (phase == 0) {
            it += itc * (ModuleAcier / n / 2.4) / ModuleCisaillementAcier;
        } else {
            const double fck = ResistanceBetonClasse(projet.BetonEnrobage);
            const double ecm = ModuleBeton(fck, 25);
            n = CoefficientEquivalence(projet, "ENROBAGE", 1, "G", fck, ecm, 25);
            // One tenth of Gc Itc with Gc = 0.3 Ea / n.
            it += itc * 0.1 * checkedDivide(0.3 * ModuleAcier, n) / ModuleCisaillementAcier;
        }
    }

    const double iw = InertieGauchissementPlat(h, b, tf, bp, tp);

    resultat.Aire = aireTotale;
    resultat.InertieY = iy;
    resultat.InertieZ = iz;
    resultat.InertieTorsion = it;
    resultat.InertieGauchissement = iw;
    resultat.BetaZ = 0;
}

}  // namespace zel
