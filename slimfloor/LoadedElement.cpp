#include "slimfloor/LoadedElement.h"

#include "core/RuntimeError.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zel {

namespace {

enum class Regle { Pleine, FlexionHaut, Cisaillement, FlexionBas };

struct Sommes {
    double Fpos = 0, Mpos = 0, Fneg = 0, Mneg = 0;
};

// Width carrying longitudinal stress at depth y: c0 + c1 y + c2 y^2.
struct Largeur {
    double c0 = 0, c1 = 0, c2 = 0;
    double operator()(double y) const { return c0 + y * (c1 + y * c2); }
};

// One half of the element, its bands integrated exactly from the top down.
// Within a band the stress is constant on each side of the cut and the width
// at most quadratic in the depth, so force and moment are integrals of
// polynomials of degree 2 and 3: Simpson's rule gives them exactly. This is
// the limit of the strip sums as the strips get thin.
class Demi {
public:
    Demi(const ElementCharge& e, double W, double P, double h, double M)
        : e_(e), W_(W), P_(std::abs(P)), h_(h), signe_(M > 0 ? 1.0 : -1.0),
          // A downward load reduces the top band under compression (its
          // transverse tension opposes it) and the bottom band under tension;
          // an upward load the other way round.
          sensCharge_(P >= 0 ? 1.0 : -1.0) {}

    // The band from depth de to a. The stress changes sign at the cut and
    // stays changed to the end of the half, also over a later band that
    // starts higher (bands that overlap when they leave no core).
    void bande(double de, double a, Regle regle, Sommes& s) {
        if (!(a > de))
            return;
        if (passe_ || h_ <= de) {
            passe_ = true;
            tranche(de, a, -signe_, regle, s);
        } else if (h_ >= a) {
            tranche(de, a, signe_, regle, s);
        } else {
            tranche(de, h_, signe_, regle, s);
            passe_ = true;
            tranche(h_, a, -signe_, regle, s);
        }
    }

private:
    // Part of a band under one stress, split where its width changes sign so
    // that each piece's force goes whole to the positive or negative sum.
    void tranche(double de, double a, double signe, Regle regle, Sommes& s) const {
        const Largeur L = largeur(regle, signe * e_.f);
        double bords[4] = {de, 0, 0, a};
        int n = 1;
        if (L.c2 != 0 && L.c0 < 0) {
            // Roots of W - m/2 + f y (t - y) / P inside the band.
            const double disc = e_.t * e_.t + 4 * L.c0 / L.c1 * e_.t;
            if (disc > 0)
                for (double y : {(e_.t - std::sqrt(disc)) / 2, (e_.t + std::sqrt(disc)) / 2})
                    if (y > de && y < a)
                        bords[n++] = y;
        }
        bords[n] = a;
        for (int i = 0; i < n; ++i)
            morceau(bords[i], bords[i + 1], signe * e_.f, L, s);
    }

    // Simpson's rule, exact for the width (degree 2) times the lever t - y.
    void morceau(double de, double a, double sigma, const Largeur& L, Sommes& s) const {
        const double t = e_.t, mi = (de + a) / 2, k = sigma * (a - de) / 6;
        const double F = k * (L(de) + 4 * L(mi) + L(a));
        const double Mz = k * (L(de) * (t - de) + 4 * L(mi) * (t - mi) + L(a) * (t - a));
        if (F > 0) {
            s.Fpos += F;
            s.Mpos += Mz;
        } else {
            s.Fneg += F;
            s.Mneg += Mz;
        }
    }

    // In a bending band, the strip at depth y is free where the transverse
    // moment P x (x from the load point towards the root) is within
    // f y (t - y), and over the width beyond the load point, which the load
    // does not bend: W - m/2 + f y (t - y) / P.
    Largeur largeur(Regle regle, double sigma) const {
        switch (regle) {
        case Regle::Pleine: return {W_};
        case Regle::Cisaillement: return {W_ - (e_.m - e_.w) / 2};
        case Regle::FlexionHaut: return sensCharge_ * sigma >= 0 ? reduite() : Largeur{W_};
        case Regle::FlexionBas: return sensCharge_ * sigma <= 0 ? reduite() : Largeur{W_};
        }
        return {W_};
    }
    // Bending bands exist only under a load (P > 0).
    Largeur reduite() const {
        const double k = e_.f / P_;
        return {W_ - e_.m / 2, k * e_.t, -k};
    }

    const ElementCharge& e_;
    double W_, P_, h_, signe_, sensCharge_;
    bool passe_ = false;
};

// Depth of the transverse bending band of a half: f z (t - z) = P (m - w)/2.
double profondeurFlexion(const ElementCharge& e, double P, int cote) {
    if (P == 0)
        return 0;
    const double radicande = 1 - 2 * (e.m - e.w) * std::abs(P) / (e.t * e.t * e.f);
    if (radicande < 0)
        throw RuntimeError(ErrorNumber::InvalidCall,
                           errorText(ErrorNumber::InvalidCall) + ": " + e.nom + ", side " +
                               std::to_string(cote) +
                               ": the slab line load exceeds the transverse bending "
                               "resistance of the outstand");
    return e.t / 2 * (1 - std::sqrt(radicande));
}

void integrerDemi(const ElementCharge& e, double W, double P, int cote, double h, double M,
                  Sommes& s) {
    const double t = e.t;
    const double seuil = t / 10000;
    double z = profondeurFlexion(e, P, cote);
    double sc = P != 0 ? std::abs(P) * std::sqrt(3.0) / e.f : 0;
    if (!(z > seuil))
        z = 0;
    if (!(sc > seuil))
        sc = 0;
    // Bands that leave no core (the limit of the transverse capacity) give
    // cores of zero height.
    const double coeur = std::max(0.0, (t - sc) / 2 - z);

    Demi d(e, W, P, h, M);
    d.bande(0, z, Regle::FlexionHaut, s);
    d.bande(z, z + coeur, Regle::Pleine, s);
    d.bande((t - sc) / 2, (t + sc) / 2, Regle::Cisaillement, s);
    d.bande(t - z - coeur, t - z, Regle::Pleine, s);
    d.bande(t - z, t, Regle::FlexionBas, s);
}

}  // namespace

EffortsElement EffortsPlatSousCharge(double h, const ElementCharge& e, double M) {
    assert(e.t > 0 && e.f >= 0);
    Sommes s;
    integrerDemi(e, e.W1, e.P1, 1, h, M, s);
    integrerDemi(e, e.W2, e.P2, 2, h, M, s);
    EffortsElement r;
    r.Fpos = s.Fpos;
    r.Fneg = s.Fneg;
    r.zpos = s.Fpos != 0 ? s.Mpos / s.Fpos : (M >= 0 ? e.t : 0);
    r.zneg = s.Fneg != 0 ? s.Mneg / s.Fneg : (M >= 0 ? 0 : e.t);
    return r;
}

}  // namespace zel

namespace zel {

ForcesSoudures ReactionsSoudures(double q, double d, double P1, double P2) {
    if (P1 == 0 && P2 == 0)
        return {};
    // Moments about each weld line.
    const double R1 = checkedDivide(P1 * (q + d) - P2 * (q - d), 2 * d);
    const double R2 = checkedDivide(P2 * (q + d) - P1 * (q - d), 2 * d);
    return {R1, R2};
}

}  // namespace zel
