#include "slimfloor/ElasticCheck.h"

#include "core/RuntimeError.h"
#include "slimfloor/LoadedElement.h"
#include "slimfloor/SlimFloorConstants.h"

#include <cmath>

namespace zel {

namespace {

struct Fibres {
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0, tau = 0;
};

// The fibre stresses and the web shear, with the section's own ratios.
Fibres fibres(const SectionVerifiee& s, double V, double M, double fa, double fp, double fv,
              double& taux) {
    const ProfilAcier& p = s.profil;
    const double h = p.Hauteur, b = p.Largeur, b2 = p.LargeurSemelleSuperieure,
                 tw = p.EpaisseurAme, tf = p.EpaisseurSemelle, r = p.RayonRaccord, hT = p.HauteurTe;
    const double br = s.renfort.LargeurRenfort, tp = s.renfort.EpaisseurRenfort;
    const SectionIntegree& g = s.integree;
    const double zG = g.CentreGravite, I = g.InertieY, Ac = AireDeuxCongesR2 * r * r;
    const auto contrainte = [&](double z) { return checkedDivide(M * (z - zG), I); };
    const auto relever = [&taux](double sigma, double f) {
        const double t = checkedDivide(std::abs(sigma), f);
        if (t > taux)
            taux = t;
    };
    // First moment about the centroid of what lies above it, for a top
    // flange of width bf whose top is at `haut`: the flange, its two root
    // fillets and the web down to zG, for every type with a rolled top flange.
    const auto premierMoment = [&](double bf, double haut) {
        const double ame = haut - tf - zG;
        return bf * tf * (haut - tf / 2 - zG) + Ac * (ame - CentreDeuxConges * r) + tw * ame * ame / 2;
    };
    Fibres f;
    double S = 0;
    switch (s.type) {
    case 3:
        f.s1 = contrainte(tp + h);
        f.s2 = contrainte(tp + tf);
        f.s3 = contrainte(tp);
        f.s4 = contrainte(0);
        S = premierMoment(b, tp + h);
        break;
    case 4:
        f.s1 = contrainte(tp + hT);
        f.s3 = contrainte(tp);
        f.s4 = contrainte(0);
        S = premierMoment(b, tp + hT);
        break;
    case 5:
        f.s1 = contrainte(tp + hT);
        f.s2 = contrainte(hT);
        f.s3 = contrainte(tf);
        f.s4 = contrainte(0);
        S = br * tp * (hT + tp / 2 - zG) + tw * (hT - zG) * (hT - zG) / 2;
        break;
    default:
        f.s1 = checkedDivide(M, g.ModuleElastiqueSup);
        f.s2 = contrainte(h - tf);
        f.s3 = contrainte(tf);
        f.s4 = -checkedDivide(M, g.ModuleElastiqueInf);
        S = premierMoment(b2, h);
        break;
    }
    f.tau = checkedDivide(V * S, tw * I);
    switch (s.type) {
    case 3: relever(f.s1, fa), relever(f.s3, fa), relever(f.s4, fp); break;
    case 4: relever(f.s1, fa), relever(f.s3, fa), relever(f.tau, fv); break;
    case 5: relever(f.s1, fp), relever(f.s2, fa); break;
    default: relever(f.s1, fa), relever(f.s2, fa); break;
    }
    return f;
}

// An outstand of thickness t and lever c under the line load q (per cm of
// beam): transverse stress at its top face and transverse shear.
struct Locales {
    double sl = 0, tl = 0;
};
Locales locales(double q, double c, double t) {
    const double m = -q * c;
    return {checkedDivide(6 * m, t * t), checkedDivide(1.5 * std::abs(q), t)};
}

double vonMises(double s, double l, double tl) {
    return std::sqrt(s * s + l * l - s * l + 3 * tl * tl);
}

}  // namespace

void VerificationElastiquePoutreIntegree(const SectionVerifiee& s, double wq, double wr, double V,
                                         double M, double qL, double qR, double fy, double fyp,
                                         double gammaM, TableauContraintes& tableau,
                                         double& tauxMax) {
    if (s.type < 3 || s.type > 6)
        return;
    for (int i = 1; i <= 10; ++i)
        tableau[i] = 0;
    const double fa = checkedDivide(fy, gammaM), fp = checkedDivide(fyp, gammaM);
    const double fv = checkedDivide(fy, std::sqrt(3.0) * gammaM);
    const Fibres f = fibres(s, V, M, fa, fp, fv, tauxMax);
    const auto relever = [&tauxMax](double sigma, double limite) {
        const double t = checkedDivide(std::abs(sigma), limite);
        if (t > tauxMax)
            tauxMax = t;
    };

    const ProfilAcier& p = s.profil;
    const double tf = p.EpaisseurSemelle, tp = s.renfort.EpaisseurRenfort;
    const double cOutstand = (wq - wr) / 2;
    // The welds of a GWX plate hand its flange their forces, by the statics
    // of the plate (b apart).
    const ForcesSoudures soudures = s.type == 3 ? ReactionsSoudures(wq, p.Largeur, qL, qR) : ForcesSoudures{};
    const float gauche = static_cast<float>(std::abs(qL)), droite = static_cast<float>(std::abs(qR));

    for (int cote = 0; cote <= 1; ++cote) {
        const bool droit = cote == 1;
        if (s.type == 3 && s.rive() && !droit)
            continue;  // the slab bears on the right of an edge GWX only
        const double q = droit ? qR : qL;
        Locales l;
        double vm3 = 0, vm4 = 0;
        if (s.type == 3) {
            const double cSemelle = (p.Largeur - 2 * p.RayonRaccord - p.EpaisseurAme) / 2;
            const Locales ls = locales(droit ? soudures.R2 : soudures.R1, cSemelle, tf);
            relever(vonMises(f.s2, ls.sl, ls.tl), fa);
            relever(vonMises(f.s3, -ls.sl, ls.tl), fa);
        }
        if (s.type == 3 || s.type == 4) {
            l = locales(q, cOutstand, tp);
            vm3 = vonMises(f.s3, l.sl, l.tl);
            vm4 = vonMises(f.s4, -l.sl, l.tl);
            relever(vm3, fp);
            relever(vm4, fp);
        } else {
            l = locales(q, cOutstand, tf);
            vm3 = vonMises(f.s3, l.sl, l.tl);
            vm4 = vonMises(f.s4, -l.sl, l.tl);
            relever(vm3, fa);
            relever(vm4, fa);
        }
        const bool garder = droit ? (droite > gauche || (s.type == 3 && s.rive()))
                                  : 0.9999f * droite <= gauche;
        if (!garder)
            continue;
        tableau[1] = l.sl;
        tableau[2] = l.tl;
        tableau[3] = f.s1;
        if (s.type == 3 || s.type == 4) {
            tableau[4] = f.tau, tableau[5] = f.s3, tableau[6] = f.s4;
            tableau[7] = vm3, tableau[8] = vm4;
        } else {
            tableau[4] = f.s2, tableau[5] = f.tau, tableau[6] = f.s3;
            tableau[7] = f.s4, tableau[8] = vm3, tableau[9] = vm4;
        }
    }
}

}  // namespace zel
