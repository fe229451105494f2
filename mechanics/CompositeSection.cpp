/*
 * Computes the elastic properties of a rolled I-profile, alone or composite with a plate under its
 * bottom flange, a partial encasement and a slab, with heights zel measured up from the underside
 * of the plate. AireProfilLamine and InertieProfilLamine give the bare-profile terms reused in
 * each case. BarresEnrobage turns the encasement reinforcement into areas at depths below the top
 * of the profile. InertieMixte places the axis by comparing first moments about a reference face,
 * then sums parallel-axis terms. InertieMixteClasse4 first narrows the compressed flange to an
 * effective width. An axis outside its assumed zone only raises MessagePositionANE.
 */
#include "mechanics/CompositeSection.h"

#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "mechanics/SectionConstants.h"
#include "platform/Platform.h"

#include <cmath>

namespace zel {

namespace {

double carre(double x) { return x * x; }

// Positive root of a x^2 + B x + C = 0, or -C / B when a is 0; computed in
// double precision.
double racineEquilibre(double a, double b, double c) {
    // With a = 0 (no encasement in InertieMixte) the equation is linear. Example: a = 1, b = 2, c
    // = -8 gives (sqrt(36) - 2) / 2 = 2, and 4 + 4 - 8 = 0.
    if (a > 0)
        return (checkedSqrt(b * b - 4 * a * c) - b) / (2 * a);
    return checkedDivide(-c, b);
}

}  // namespace

// The fillets as AireCongesR2 r^2, the web over the depth between the flanges, and the two flanges
// in full.
double AireProfilLamine(const ProfilAcier& p) {
    double r = p.RayonRaccord;
    return AireCongesR2 * r * r + (p.Hauteur - 2 * p.EpaisseurSemelle) * p.EpaisseurAme +
           2 * p.Largeur * p.EpaisseurSemelle;
}

double InertieProfilLamine(const ProfilAcier& p) {
    double h = p.Hauteur, b = p.Largeur, tw = p.EpaisseurAme, tf = p.EpaisseurSemelle;
    double r = p.RayonRaccord;
    double hw = h - 2 * tf;
    // Flanges and web about their own centroids, the flanges moved by h/2 - tf/2, and the fillet
    // area moved from mid-height by h/2 - tf - CentreConge r.
    return (2 * b * tf * tf * tf + tw * hw * hw * hw) / 12 + 2 * b * tf * carre(h / 2 - tf / 2) +
           AireCongesR2 * r * r * carre(h / 2 - tf - CentreConge * r);
}

std::vector<BarreEnrobage> BarresEnrobage(const ProfilAcier& profil,
                                          const ArmaturesEnrobage& arm) {
    const double h = profil.Hauteur;
    const double tf = profil.EpaisseurSemelle;
    const double cs = arm.EnrobageSemelles;
    const double phi = arm.DiametreCadres;
    std::vector<BarreEnrobage> barres;
    // The factor 2 counts the bars on both sides of the web. A zero diameter or count gives zero
    // area and adds no entry, so callers loop over real bars only.
    auto ajouter = [&](double d, int m, double profondeur) {
        double aire = 2 * m * PiSection * d * d / 4;
        if (aire != 0)
            barres.push_back({aire, profondeur});
    };
    for (int i = 0; i <= 1; ++i) {
        double d = arm.DiametresLitSuperieur[i];
        // Depth of the bar centre below the top of the profile: flange, cover, stirrup, half a
        // bar.
        ajouter(d, arm.NombresLitSuperieur[i], tf + cs + phi + d / 2);
    }
    for (int i = 0; i <= 1; ++i)
        ajouter(arm.DiametresLitIntermediaire[i], arm.NombresLitIntermediaire[i],
                h - tf - arm.PositionLitIntermediaire);
    for (int i = 0; i <= 2; ++i) {
        double d = arm.DiametresLitInferieur[i];
        int m = arm.NombresLitInferieur[i];
        // With more than two bars in a group, the centre is raised by 0.289 d.
        ajouter(d, m, h - tf - cs - phi - d / 2 - (m > 2 ? 0.289 * d : 0));
    }
    return barres;
}

// Only beeps and shows the message. The caller keeps the computed axis.
void MessagePositionANE() {
    platform().beep();
    Message("", 0, "POSITIONANEINCORRECTE");
}

void InertieMixte(const ProfilAcier& profil, const PlatRenfort& renfort, const DalleSection& dalle,
                  const ArmaturesEnrobage& armatures, double nenc, double etat, double& zelSortie,
                  double& inertieSortie) {
    const double h = profil.Hauteur, b = profil.Largeur, tw = profil.EpaisseurAme;
    const double tf = profil.EpaisseurSemelle;
    const double br = renfort.LargeurRenfort, tr = renfort.EpaisseurRenfort;
    const double ht = tr + h;
    const double beff = dalle.beff, e = dalle.e, hl = dalle.hl, n = dalle.n;
    const double hc = e - hl;
    const bool avecDalle = n > 0;
    const bool enrobee = nenc > 0;

    const double aa = AireProfilLamine(profil);
    const double ap = br * tr;
    // Steel terms common to every case: the profile and the plate about their
    // own centroids, then moved to the axis.
    auto inertieAcier = [&](double zel) {
        return br * tr * tr * tr / 12 + InertieProfilLamine(profil) + aa * carre(tr + h / 2 - zel) +
               ap * carre(tr / 2 - zel);
    };

    double zel = 0;
    double inertie = 0;
    // etat >= 0 is uncracked; a negative etat takes the cracked branch.
    if (etat >= 0) {
        // Uncracked: the bars of the encasement count in full wherever the axis lies.
        std::vector<BarreEnrobage> barres;
        if (enrobee)
            barres = BarresEnrobage(profil, armatures);
        double aireBarres = 0;
        for (const auto& barre : barres)
            aireBarres += barre.aire;
        auto momentBarres = [&](double decalage) {
            double m = 0;
            for (const auto& barre : barres)
                m += barre.aire * (decalage + barre.profondeur);
            return m;
        };
        auto inertieBarres = [&](double zel) {
            double i = 0;
            for (const auto& barre : barres)
                i += barre.aire * carre(ht - barre.profondeur - zel);
            return i;
        };

        // First moments about the underside of the slab concrete.
        const double mc = avecDalle ? beff * hc * hc / (2 * n) : 0;
        // The slab concrete spans heights ht + hl to ht + e, so the steel lies hl plus its depth
        // below the reference. When the concrete moment wins, the axis lies in the concrete.
        const double ms = aa * (hl + h / 2) + ap * (hl + h + tr / 2) + momentBarres(hl);
        if (mc > ms) {
            // Axis in the slab concrete, at the depth x below its top.
            const double a = beff / (2 * n);
            const double bq = aa + ap + aireBarres;
            const double cq = -(aa * (e + h / 2) + ap * (e + h + tr / 2) + momentBarres(e));
            // Solves beff x^2 / (2n) + (steel area) x - (steel moment about the slab top) = 0 for
            // the compressed depth x.
            const double x = racineEquilibre(a, bq, cq);
            if (x <= 0 || x > hc)
                MessagePositionANE();
            zel = ht + e - x;
            inertie = inertieAcier(zel) + beff * x * x * x / (12 * n) +
                      beff * x / n * carre(ht + e - x / 2 - zel) + inertieBarres(zel);
        } else {
            // First moments about the underside of the top flange.
            const double aireBeton = avecDalle ? beff * hc / n : 0;
            // Above the flange underside: the top flange and the whole slab concrete. Below it:
            // the profile less that flange, the plate and the bars.
            const double mc2 = b * tf * tf / 2 + aireBeton * (tf + hl + hc / 2);
            const double ms2 =
                aa * (h / 2 - tf) + b * tf * tf / 2 + ap * (h - tf + tr / 2) + momentBarres(-tf);
            const double aire = aa + ap + aireBeton + aireBarres;
            const bool sousSemelle = mc2 < ms2;
            double x = 0;
            if (!sousSemelle) {
                // Between the top flange and the slab concrete.
                zel = ht - tf + checkedDivide(mc2 - ms2, aire);
            } else {
                // Below the top flange; the encasement concrete above the axis works.
                const double a = enrobee ? (b - tw) / (2 * nenc) : 0;
                // With encasement, (b - tw) x^2 / (2 nenc) is the concrete compressed between the
                // axis and the flange.
                x = racineEquilibre(a, aire, mc2 - ms2);
                if (x <= 0 || x > h - tf)
                    MessagePositionANE();
                zel = ht - tf - x;
            }
            inertie = inertieAcier(zel) + inertieBarres(zel);
            if (avecDalle)
                inertie += beff * hc * hc * hc / (12 * n) + aireBeton * carre(ht + hl + hc / 2 - zel);
            if (sousSemelle && enrobee)
                inertie += (b - tw) * x * x * x / (12 * nenc) +
                           (b - tw) * x / nenc * carre(ht - tf - x / 2 - zel);
        }
    } else {
        // Cracked: the slab concrete is ignored, its reinforcement works.
        const double as = avecDalle ? dalle.As : 0;
        // Height of the slab reinforcement above the steel bottom, dalle.pos being measured down
        // from the slab top.
        const double zas = ht + e - dalle.pos;
        // The whole encasement between the flanges, transformed by nenc.
        const double aenc = enrobee ? (h - 2 * tf) * (b - tw) / nenc : 0;
        const double mr = as * (tf + e - dalle.pos);
        const double ms = aa * (h / 2 - tf) + ap * (h - tf + tr / 2) + aenc * (h / 2 - tf);
        // Moments about the underside of the top flange: the reinforcement above against the
        // profile, the plate and the encasement below.
        if (mr > ms) {
            // Axis above the bottom face of the top flange: the whole encasement is compressed.
            const double aire = aa + ap + as + aenc;
            zel = checkedDivide(aa * (tr + h / 2) + ap * tr / 2 + as * zas + aenc * (tr + h / 2), aire);
            inertie = inertieAcier(zel) + as * carre(zas - zel) + aenc * carre(tr + h / 2 - zel);
            // Own second moment of the encasement block, whose centroid term was added above.
            if (enrobee)
                inertie += (b - tw) * carre(h - 2 * tf) * (h - 2 * tf) / (12 * nenc);
        } else {
            // Axis at x above the top face of the bottom flange; the encasement below it works.
            const double a = enrobee ? (b - tw) / (2 * nenc) : 0;
            const double bq = aa + ap + as;
            // Moments about the top face of the bottom flange at tr + tf. Parts above it enter
            // negative, so x balances them against the plate and the compressed encasement below.
            const double cq = aa * (tf - h / 2) + ap * (tf + tr / 2) + as * (tf - h - e + dalle.pos);
            const double x = racineEquilibre(a, bq, cq);
            // Unlike the other root, x is not checked against the web depth here.
            zel = tr + tf + x;
            inertie = inertieAcier(zel) + as * carre(zas - zel);
            if (enrobee)
                inertie += (b - tw) * x * x * x / (12 * nenc) +
                           (b - tw) * x / nenc * carre(tr + tf + x / 2 - zel);
        }
    }
    zelSortie = zel;
    inertieSortie = inertie;
}

void InertieMixteClasse4(const ProfilAcier& profil, const PlatRenfort& renfort, double fy,
                         const DalleSection& dalle, double etat, double& zelSortie,
                         double& inertieSortie) {
    const double h = profil.Hauteur, b = profil.Largeur, tw = profil.EpaisseurAme;
    const double tf = profil.EpaisseurSemelle, r = profil.RayonRaccord;
    const bool plat = renfort.RenfortPresent != 0;
    // Without RenfortPresent the plate has zero size, so the ap and plate terms vanish.
    const double br = plat ? renfort.LargeurRenfort : 0;
    const double tr = plat ? renfort.EpaisseurRenfort : 0;
    const double ht = tr + h;
    const double hw = h - 2 * tf;
    const double e = dalle.e, hc = dalle.e - dalle.hl;

    // Effective width of the compression flange, an outstand (EN 1993-1-5 4.4).
    const double epsilon = checkedSqrt(checkedDivide(2350, fy));
    const double saillie = b - tw - 2 * r;
    const double elancement = checkedDivide(saillie, 2 * tf);
    double bc = b;
    // Reduced only beyond the class-3 limit of 14 epsilon, with k = 0.43. Example: c/t = 20 and
    // epsilon = 1 give lambda = 20 / 18.62 = 1.074 and rho = 0.886 / 1.154 = 0.768.
    if (elancement > 14 * epsilon) {
        const double lambda = elancement / (28.4 * epsilon * std::sqrt(0.43));
        double rho = (lambda - 0.188) / (lambda * lambda);
        if (rho > 1)
            rho = 1;
        bc = rho * saillie + tw + 2 * r;
    }

    // The fillets are lumped at mid-height of the profile, as in momentAmeEtPlat.
    const double aireConges = AireCongesR2 * r * r;  // placed at mid-height
    // One flange in full, the other reduced to bc. The branches below choose which flange is at
    // the top.
    const double aeff = b * tf + bc * tf + tw * hw + aireConges;
    const double ap = br * tr;
    // The flange of width bf centred at z, its own second moment included.
    auto semelle = [&](double bf, double z, double zel) {
        return bf * tf * tf * tf / 12 + bf * tf * carre(z - zel);
    };
    auto ameEtPlat = [&](double zel) {
        return tw * hw * hw * hw / 12 + tw * hw * carre(tr + h / 2 - zel) +
               aireConges * carre(tr + h / 2 - zel) + br * tr * tr * tr / 12 +
               ap * carre(tr / 2 - zel);
    };
    const double momentAmeEtPlat = (tw * hw + aireConges) * (tr + h / 2) + ap * tr / 2;

    double zel = 0;
    double inertie = 0;
    // etat == 0 goes to the bottom-flange branch, while InertieMixte treats it as uncracked.
    if (etat > 0) {
        // Top flange compressed; the whole concrete depth hc counts.
        const double zc = ht + (e + dalle.hl) / 2;
        const double ac = checkedDivide(dalle.beff * hc, dalle.n);
        zel = checkedDivide(ac * zc + bc * tf * (ht - tf / 2) + b * tf * (tr + tf / 2) + momentAmeEtPlat,
                            aeff + ap + ac);
        inertie = checkedDivide(dalle.beff * hc * hc * hc / 12 + dalle.beff * hc * carre(zc - zel),
                                dalle.n) +
                  semelle(bc, ht - tf / 2, zel) + semelle(b, tr + tf / 2, zel) + ameEtPlat(zel);
    } else {
        // Bottom flange compressed; slab concrete ignored, reinforcement counted.
        const double zas = ht + e - dalle.pos;
        // The reduced width bc now sits on the bottom flange at tr + tf/2.
        zel = checkedDivide(dalle.As * zas + b * tf * (ht - tf / 2) + bc * tf * (tr + tf / 2) +
                                momentAmeEtPlat,
                            aeff + ap + dalle.As);
        inertie = dalle.As * carre(zas - zel) + semelle(b, ht - tf / 2, zel) +
                  semelle(bc, tr + tf / 2, zel) + ameEtPlat(zel);
    }
    zelSortie = zel;
    inertieSortie = inertie;
}

}  // namespace zel
