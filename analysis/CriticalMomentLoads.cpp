#include "analysis/CriticalMomentLoads.h"

#include "analysis/Combinations.h"
#include "analysis/LoadCases.h"
#include "analysis/SlabWeight.h"
#include "core/InputRules.h"
#include "mechanics/SelfWeights.h"

#include <cmath>

namespace zel {

namespace {

void redimensionner(std::vector<float>& tableau, int compte) {
    if (static_cast<int>(tableau.size()) < compte + 1)
        tableau.resize(static_cast<size_t>(compte) + 1, 0.0f);
}

size_t indice(int i) { return static_cast<size_t>(i); }

// What every load of one computation shares.
struct Cadre {
    double longueur = 0;  // Ltot
    double hauteur = 0;   // h of the profile
    double debut[3] = {0, 0, 0};  // start of each length from the left end
    double largeur = 0;   // tributary width of the surface loads
};

Cadre cadre(const ProjectData& p) {
    Cadre c;
    c.longueur = p.Portees[0] + p.Portees[1] + p.Portees[2];
    c.hauteur = p.Profil.Hauteur;
    c.debut[1] = p.Portees[0];
    c.debut[2] = p.Portees[0] + p.Portees[1];
    c.largeur = LargeurDalleReprise(p);
    return c;
}

// Final and fire phases: every load of the three records on every length.
void chargesFinales(const ProjectData& p, int type, int rangee, const Cadre& k,
                    ChargesMembrure& ch) {
    const double z = k.hauteur / 2;
    auto force = [&](double v, double x) { ch.ajouterForce(static_cast<float>(v), x, z, k.longueur, k.hauteur); };
    auto repartie = [&](double qs, double qe, double a, double b) {
        ch.ajouterRepartie(static_cast<float>(qs), static_cast<float>(qe), a, b, z, k.longueur,
                           k.hauteur);
    };
    const auto& cc = p.ChargesConcentreesConstruction;
    for (int j = 0; j <= 2; ++j) {
        if (p.Portees[j] <= 0)
            continue;
        const double x0 = k.debut[j];
        for (int c = 1; c <= 3; ++c) {
            const double f = FacteurChargement(p, type, rangee, c);
            const CasDeCharges& cas = p.Chargements[c];
            if (c == 1)
                for (int i = 1; i <= 10; ++i)
                    if (cc(j, i, 2) != 0)
                        force(-cc(j, i, 2) * f, x0 + cc(j, i, 1));
            if (!CasDeChargesUtilise(p, c))
                continue;
            for (int i = 1; i <= 10; ++i)
                if (cas.FConcentrees(j, i) != 0)
                    force(-cas.FConcentrees(j, i) * f, x0 + cas.XConcentrees(j, i));
            for (int i = 1; i <= 2; ++i) {
                // The slab weight is the one the analysis applies on every
                // length, not the length's own slot, which may be stale.
                const double q =
                    c == 1 && i == 1 ? PoidsDalleSurfacique(p) : cas.ChargesSurfaciques(j, i);
                if (q != 0)
                    repartie(-q * f * k.largeur, -q * f * k.largeur, x0, x0 + p.Portees[j]);
            }
            for (int i = 1; i <= 3; ++i) {
                // The self weight the new-project defaults enter as line load 1
                // of the permanent record is not a load at the top flange.
                if (c == 1 && i == 1)
                    continue;
                if (std::fabs(cas.QoLineiques(j, i)) + std::fabs(cas.QeLineiques(j, i)) > 0)
                    repartie(-cas.QoLineiques(j, i) * f, -cas.QeLineiques(j, i) * f,
                             x0 + cas.XoLineiques(j, i), x0 + cas.XeLineiques(j, i));
            }
        }
    }
}

// Construction phase: the slab weight everywhere, the construction load on
// the pattern's stretch, the point loads, the prop reactions at the bottom.
void chargesConstruction(const ProjectData& p, Results& r, int disposition, const Cadre& k,
                         ChargesMembrure& ch) {
    const Combinaison& combinaison = p.CombinaisonsConstruction[1];
    const double f1 = combinaison.Facteurs[1], f2 = combinaison.Facteurs[2];
    const double z = k.hauteur / 2;
    auto force = [&](double v, double x) { ch.ajouterForce(static_cast<float>(v), x, z, k.longueur, k.hauteur); };
    auto repartie = [&](double q, double a, double b) {
        ch.ajouterRepartie(static_cast<float>(q), static_cast<float>(q), a, b, z, k.longueur,
                           k.hauteur);
    };

    // Distributed load 1: the slab weight with the construction load over the
    // loaded stretch, then the slab weight alone over the rest of the beam.
    const double wb = PoidsDalleSurfacique(p) * k.largeur;
    const double qc = p.ChargeConstruction * k.largeur;
    double debut = 0, fin = k.longueur;
    TronconCharge(p, disposition, debut, fin);
    const double a = static_cast<float>(debut), b = static_cast<float>(fin);
    repartie(-f1 * wb - f2 * qc, a, b);
    if (std::fabs(a) >= 0.01)
        repartie(-f1 * wb, 0, a);
    if (std::fabs(b - k.longueur) >= 0.01)
        repartie(-f1 * wb, b, k.longueur);

    const auto& cc = p.ChargesConcentreesConstruction;
    for (int j = 0; j <= 2; ++j) {
        if (p.Portees[j] <= 0)
            continue;
        for (int i = 1; i <= 10; ++i)
            if (std::fabs(cc(j, i, 2)) > 0.1)
                force(-f1 * cc(j, i, 2), k.debut[j] + cc(j, i, 1));
    }

    for (int j = 0; j <= 2; ++j) {
        if (p.Portees[j] <= 0)
            continue;
        for (int i = 1; i <= 10; ++i) {
            const double x = k.debut[j] + cc(j, i, 1);
            if (std::fabs(cc(j, i, 3)) > 0.1 && x >= a - 0.01 && x <= b + 0.01)
                force(-f2 * cc(j, i, 3), x);
        }
    }

    const auto& e = p.Etaiement;
    if (e.TypeEtaiement != 2)
        return;
    auto etai = [&](double x) {
        ch.empilerForce(
            static_cast<float>(ReactionAbscisse(p, r, TypeCombinaison::Construction, 1, disposition, x)),
            x, -z);
    };
    if (p.Portees[0] > 0 && e.ConsoleGaucheEtayee != 0)
        etai(0);
    const int n = e.NombreEtais[1];
    for (int i = 1; i <= n; ++i)
        etai(p.Portees[0] + i * p.Portees[1] / (n + 1));
    if (p.Portees[2] > 0 && e.ConsoleDroiteEtayee != 0)
        etai(k.longueur);
}

}  // namespace

void ChargesMembrure::ajouterForce(float v, double x, double z, double longueur, double hauteur) {
    bool ajoutee = false;
    for (int i = 1; i <= NF; ++i) {
        if (std::fabs(XLF[indice(i)] - x) < longueur / 1000 &&
            std::fabs(ZFF[indice(i)] - z) < hauteur / 1000) {
            FF[indice(i)] += v;
            ajoutee = true;
        }
    }
    if (!ajoutee)
        empilerForce(v, x, z);
}

void ChargesMembrure::empilerForce(float v, double x, double z) {
    ++NF;
    for (auto* t : {&FF, &XLF, &ZFF})
        redimensionner(*t, NF);
    FF[indice(NF)] = v;
    XLF[indice(NF)] = static_cast<float>(x);
    ZFF[indice(NF)] = static_cast<float>(z);
}

void ChargesMembrure::ajouterRepartie(float qs, float qe, double a, double b, double z,
                                      double longueur, double hauteur) {
    // The solver takes a distributed load only over more than a hundredth of
    // the beam and refuses a shorter one (its code 116): that one enters as
    // its resultant at its centre, a point load at the same height.
    if (b >= a && !(static_cast<float>(a) < static_cast<float>(b) - longueur / 100.0)) {
        const double resultante = (static_cast<double>(qs) + qe) / 2 * (b - a);
        if (resultante != 0)
            ajouterForce(static_cast<float>(resultante), (a + b) / 2, z, longueur, hauteur);
        return;
    }
    bool ajoutee = false;
    for (int i = 1; i <= NQ; ++i) {
        if (std::fabs(ZQQ[indice(i)] - z) < hauteur / 1000 &&
            std::fabs(XLq1[indice(i)] - a) < longueur / 1000 &&
            std::fabs(XLq2[indice(i)] - b) < longueur / 1000) {
            QQ1[indice(i)] += qs;
            QQ2[indice(i)] += qe;
            ajoutee = true;
        }
    }
    if (ajoutee)
        return;
    ++NQ;
    for (auto* t : {&QQ1, &XLq1, &QQ2, &XLq2, &ZQQ})
        redimensionner(*t, NQ);
    QQ1[indice(NQ)] = qs;
    XLq1[indice(NQ)] = static_cast<float>(a);
    QQ2[indice(NQ)] = qe;
    XLq2[indice(NQ)] = static_cast<float>(b);
    ZQQ[indice(NQ)] = static_cast<float>(z);
}

void ChargesMembrure::retirerRepartie(int k) {
    for (auto* t : {&QQ1, &XLq1, &QQ2, &XLq2, &ZQQ}) {
        for (int i = k; i < NQ; ++i)
            (*t)[indice(i)] = (*t)[indice(i + 1)];
        (*t)[indice(NQ)] = 0;
    }
    --NQ;
}

void ChargesDeversement(const ProjectData& p, Results& r, int phase, int rangee, int disposition,
                        ChargesMembrure& charges) {
    charges.NF = 0;
    charges.NQ = 0;
    const Cadre k = cadre(p);
    if (phase == 0)
        chargesConstruction(p, r, disposition, k, charges);
    else
        chargesFinales(p, phase == 3 ? TypeCombinaison::Feu : TypeCombinaison::ELU, rangee, k,
                       charges);
}

}  // namespace zel
