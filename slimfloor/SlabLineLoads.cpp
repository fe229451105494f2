#include "slimfloor/SlabLineLoads.h"

#include "analysis/Combinations.h"
#include "core/InputRules.h"
#include "core/RuntimeError.h"
#include "mechanics/SelfWeights.h"

#include <cmath>

namespace zel {

namespace {

int typeCombinaison(const std::string& genre) {
    if (genre == "ELU")
        return TypeCombinaison::ELU;
    if (genre == "ELS")
        return TypeCombinaison::ELS;
    if (genre == "FEU")
        return TypeCombinaison::Feu;
    raiseError(ErrorNumber::InvalidCall, "combination kind \"" + genre + "\"");
}

// Sums in double precision, each result kept as the Single it is stored in.
void ajouter(double& q, double terme) { q = static_cast<float>(q + terme); }

}  // namespace

ChargesCotes ChargesLineiquesAbscisse(const ProjectData& p, const std::string& genre, double x,
                                      int rangee, int /*disposition*/) {
    const int type = typeCombinaison(genre);
    ChargesCotes c;
    // The length of the point: the first one (left cantilever, span, right
    // cantilever) whose end is at or beyond x. The mesh sums its element
    // lengths, so the end of a length may come out a rounding error beyond it.
    constexpr double arrondi = 0.001;  // cm
    int longueur = -1;
    double debut = 0, fin = 0;
    for (int i = 0; i <= 2; ++i) {
        if (!(p.Portees[i] > 0))
            continue;
        fin += p.Portees[i];
        if (x <= fin + arrondi) {
            longueur = i;
            debut = fin - p.Portees[i];
            break;
        }
    }
    if (longueur < 0)
        return c;

    const bool rive = p.PoutreDeRive != 0;
    const double L1 = p.LargeursDisponibles[0], L2 = p.LargeursDisponibles[1];
    for (int b = 1; b <= 3; ++b) {
        const CasDeCharges& cas = p.Chargements[b];
        if (!CasDeChargesUtilise(p, b))
            continue;
        const double f = FacteurChargement(p, type, rangee, b);
        for (int k = 1; k <= 2; ++k) {
            // Surface load 1 of the permanent case, the slab weight, is one
            // value for the whole beam, as the analysis applies it.
            const double s =
                b == 1 && k == 1 ? PoidsDalleSurfacique(p) : cas.ChargesSurfaciques(longueur, k);
            if (!(std::abs(s) > 0))
                continue;
            if (!rive)
                ajouter(c.qL, L1 * f * s / 2);
            ajouter(c.qR, L2 * f * s / 2);
        }
        // Line load 1 of the permanent case is the steel's own weight.
        for (int k = b == 1 ? 2 : 1; k <= 3; ++k) {
            const double xo = cas.XoLineiques(longueur, k), xe = cas.XeLineiques(longueur, k);
            const double qo = cas.QoLineiques(longueur, k), qe = cas.QeLineiques(longueur, k);
            if (!(std::abs(qo) + std::abs(qe) > 0) || !(xe > xo))
                continue;
            if (!(debut + xo < x && x < debut + xe))
                continue;
            const double Q = qo + (qe - qo) * (x - debut - xo) / (xe - xo);
            // An edge beam has no left side: the whole line load, which its
            // analysis puts on the beam, bears on the right whatever L1 holds.
            if (rive) {
                ajouter(c.qR, f * Q);
                continue;
            }
            ajouter(c.qL, checkedDivide(f * Q * L1, L1 + L2));
            ajouter(c.qR, checkedDivide(f * Q * L2, L1 + L2));
        }
    }
    return c;
}

}  // namespace zel
