#include "ui/input/ControlesCharges.h"

#include "core/InputRules.h"
#include "core/PhysicalRanges.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

// message keys: VALEURHORSLIMITES POSITIONCHARGEINCORRECTE

namespace zel {

namespace {

constexpr const char* ValeurIncorrecte = "VALEURHORSLIMITES";
constexpr const char* PositionIncorrecte = "POSITIONCHARGEINCORRECTE";

// v >= borne, for a value v worked out from typed values of magnitude
// `grandeur`: a typed value reaches the checks as a Single converted from the
// display units (1.2 m comes out 120.0000076 cm), and one within that
// rounding of its bound was typed on the bound.
bool auMoins(double v, double borne, double grandeur) { return v >= borne - ArrondiSingle(grandeur); }

// A typed value against a bound.
double plusGrand(double a, double b) { return std::max(std::abs(a), std::abs(b)); }
bool auMoins(float v, double borne) { return auMoins(v, borne, plusGrand(v, borne)); }

// The distance between two typed positions, at least `borne`.
bool ecartAuMoins(float a, float b, double borne) {
    const double ecart = std::abs(static_cast<double>(a) - static_cast<double>(b));
    return auMoins(ecart, borne, plusGrand(a, b));
}

constexpr double SansBorne = std::numeric_limits<double>::infinity();

// A cell refused for lying outside [min, max], or for holding no number.
Refus horsPlage(int ligne, int colonne, double min, double max = SansBorne) {
    return Refus{ligne, colonne, ValeurIncorrecte, Regle::Plage, min, max};
}

// A load's intensity is downward (the rule the data check holds a project
// to), and no more than a project file may hold, so that a project saved
// with it opens again. Every refusal names both
// bounds: a cell of letters, or of a number too large to be typed (1E+38),
// is not admitted by a range without an upper bound.
std::optional<Refus> intensiteRefusee(const CelluleLue& cellule, int ligne, int colonne) {
    if (!cellule.numerique || !auMoins(cellule.valeur, ChargeMin))
        return horsPlage(ligne, colonne, ChargeMin, Plages::Charge.max);
    // The project reader takes the stored value against its bound exactly: no
    // rounding is allowed beyond it (the bound a refusal names, typed in any
    // display unit, comes back on it or just under it).
    if (!Plages::Charge.admet(cellule.valeur))
        return horsPlage(ligne, colonne, ChargeMin, Plages::Charge.max);
    return std::nullopt;
}

// A position within 0.01 cm of 0 carries no load.
bool sansPosition(float x) { return std::abs(x) <= 0.01f; }

// The positions a point load may take, 0 (no load) aside.
Refus positionRefusee(int ligne, double portee, double dmin, bool traveePrincipale) {
    return traveePrincipale ? horsPlage(ligne, 1, dmin, portee - dmin) : horsPlage(ligne, 1, 0, portee);
}

// The position of row i is too close to a load of a row above in its grid,
// or to a load of another case in another slot. A position equal to a stored
// one within 0.01 cm is that same shared position.
bool tropProche(const GrilleLue& g, int i, double dmin,
                const std::vector<BoundedArray<double>>& autresCas) {
    const float x = g(i, 1).valeur;
    if (sansPosition(x))
        return false;
    for (int r = 1; r < i; ++r) {
        const float x2 = g(r, 1).valeur;
        if (std::abs(x2) > 0 && !ecartAuMoins(x, x2, dmin))
            return true;
    }
    for (const BoundedArray<double>& positions : autresCas)
        for (int r = 1; r <= 10; ++r) {
            if (r == i)
                continue;
            const float x2 = static_cast<float>(positions[r]);
            if (std::abs(x2) > 0 && std::abs(x - x2) > 0.01f && !ecartAuMoins(x, x2, dmin))
                return true;
        }
    return false;
}

}  // namespace

std::optional<Refus> verifierSurfaciques(const GrilleLue& g) {
    assert(g.upper1() == 2 && g.upper2() == 1);
    for (int i = 1; i <= 2; ++i)
        if (auto refus = intensiteRefusee(g(i, 1), i, 1))
            return refus;
    return std::nullopt;
}

std::optional<Refus> verifierLineiques(const GrilleLue& g, double L) {
    assert(g.upper1() == 3 && g.upper2() == 4);
    enum { Xo = 1, Qo, Xe, Qe };
    // Abscissae lie on the length, intensities within what a file holds.
    const auto admise = [L](int colonne) { return colonne == Xo || colonne == Xe ? L : Plages::Charge.max; };
    for (int i = 1; i <= 3; ++i) {
        for (int c = Xo; c <= Qe; ++c)
            if (!g(i, c).numerique)
                return horsPlage(i, c, 0, admise(c));
        const float xo = g(i, Xo).valeur, xe = g(i, Xe).valeur;
        if (!AbscisseLineiqueAdmise(xo, L))
            return horsPlage(i, Xo, 0, L);
        if (auto refus = intensiteRefusee(g(i, Qo), i, Qo))
            return refus;
        if (auto refus = intensiteRefusee(g(i, Qe), i, Qe))
            return refus;
        if (!AbscisseLineiqueAdmise(xe, L))
            return horsPlage(i, Xe, 0, L);
        // A load spread over less than a tenth of the length is a point load.
        if (!auMoins(static_cast<double>(xe) - xo, L / 10, plusGrand(xe, xo)))
            return Refus{i, Xe, ValeurIncorrecte, Regle::LongueurChargee, L / 10};
    }
    return std::nullopt;
}

std::optional<Refus> verifierConcentrees(const GrilleLue& g, double L, bool traveePrincipale,
                                         const std::vector<BoundedArray<double>>& autresCas) {
    assert(g.upper1() == 10 && g.upper2() >= 2);
    const double dmin = DistanceMinimaleCharges(L);
    for (int i = 1; i <= 10; ++i) {
        if (!g(i, 1).numerique || !PositionConcentreeAdmise(g(i, 1).valeur, L, traveePrincipale))
            return positionRefusee(i, L, dmin, traveePrincipale);
        if (tropProche(g, i, dmin, autresCas))
            return Refus{i, 1, PositionIncorrecte, Regle::Espacement, dmin};
        for (int c = 2; c <= g.upper2(); ++c)
            if (auto refus = intensiteRefusee(g(i, c), i, c))
                return refus;
    }
    return std::nullopt;
}

}  // namespace zel
