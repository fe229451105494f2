#pragma once
// The loaded element integrated strip by strip, for the tests: each band cut
// into Int(n x height / t) strips of equal height (at least one in a band of
// some height, at least 5 in the upper core), the stress sign changed from
// the first strip whose middle is at or below the cut to the end of the
// half, widths taken at the strip boundaries with the stress of the strip
// above, each strip's force by the trapezoid. With n strips per thickness it
// approaches the exact integral as n grows: the reference the closed form of
// the program is checked against.

#include "slimfloor/LoadedElement.h"

#include <algorithm>
#include <cmath>

namespace zel::essai {

class DemiEnBandes {
public:
    DemiEnBandes(const ElementCharge& e, double W, double P, double h, double M)
        : e_(e), W_(W), P_(std::abs(P)), h_(h), signe_(M > 0 ? 1.0 : -1.0),
          sensCharge_(P >= 0 ? 1.0 : -1.0) {}

    enum Regle { Pleine, FlexionHaut, Cisaillement, FlexionBas };

    void bande(double de, double a, int n, Regle regle, EffortsElement& s, double& Mpos,
               double& Mneg) {
        if (!(a > de))
            return;
        n = std::max(n, 1);
        const double dy = (a - de) / n;
        double largeurHaut = largeur(de, regle, contrainte(de + dy / 2));
        for (int i = 0; i < n; ++i) {
            const double y = de + i * dy;
            const double sigma = contrainte(y + dy / 2);
            const double largeurBas = largeur(y + dy, regle, sigma);
            const double F = sigma * (largeurHaut + largeurBas) / 2 * dy;
            const double z = e_.t - (y + dy / 2);
            if (F > 0) {
                s.Fpos += F;
                Mpos += F * z;
            } else {
                s.Fneg += F;
                Mneg += F * z;
            }
            largeurHaut = largeurBas;
        }
    }

private:
    double contrainte(double milieu) {
        if (!passe_ && milieu >= h_)
            passe_ = true;
        return (passe_ ? -signe_ : signe_) * e_.f;
    }
    double largeur(double y, Regle regle, double sigma) const {
        const double reduite = P_ > 0 ? W_ - e_.m / 2 + y * (e_.t - y) * e_.f / P_ : W_;
        switch (regle) {
        case Pleine: return W_;
        case Cisaillement: return W_ - (e_.m - e_.w) / 2;
        case FlexionHaut: return sensCharge_ * sigma >= 0 ? reduite : W_;
        case FlexionBas: return sensCharge_ * sigma <= 0 ? reduite : W_;
        }
        return W_;
    }

    const ElementCharge& e_;
    double W_, P_, h_, signe_, sensCharge_;
    bool passe_ = false;
};

// The element cut at depth h with n strips per thickness (1000: the density
// the band rules were written for).
inline EffortsElement effortsEnBandes(double h, const ElementCharge& e, double M, int n) {
    EffortsElement r;
    double Mpos = 0, Mneg = 0;
    const double t = e.t;
    for (int cote = 1; cote <= 2; ++cote) {
        const double W = cote == 1 ? e.W1 : e.W2, P = cote == 1 ? e.P1 : e.P2;
        double z = P == 0 ? 0
                          : t / 2 * (1 - std::sqrt(1 - 2 * (e.m - e.w) * std::abs(P) / (t * t * e.f)));
        double sc = std::abs(P) * std::sqrt(3.0) / e.f;
        if (!(z > t / 10000))
            z = 0;
        if (!(sc > t / 10000))
            sc = 0;
        const double coeur = std::max(0.0, (t - sc) / 2 - z);
        const auto strips = [&](double hauteur) { return static_cast<int>(std::floor(n * hauteur / t)); };
        DemiEnBandes d(e, W, P, h, M);
        d.bande(0, z, strips(z), DemiEnBandes::FlexionHaut, r, Mpos, Mneg);
        d.bande(z, z + coeur, std::max(5, strips(coeur)), DemiEnBandes::Pleine, r, Mpos, Mneg);
        d.bande((t - sc) / 2, (t + sc) / 2, strips(sc), DemiEnBandes::Cisaillement, r, Mpos, Mneg);
        d.bande(t - z - coeur, t - z, strips(coeur), DemiEnBandes::Pleine, r, Mpos, Mneg);
        d.bande(t - z, t, strips(z), DemiEnBandes::FlexionBas, r, Mpos, Mneg);
    }
    r.zpos = r.Fpos != 0 ? Mpos / r.Fpos : (M >= 0 ? t : 0);
    r.zneg = r.Fneg != 0 ? Mneg / r.Fneg : (M >= 0 ? 0 : t);
    return r;
}

}  // namespace zel::essai
