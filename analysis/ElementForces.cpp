#include "analysis/ElementForces.h"

namespace zel {

void ForcesEncastrement(ModeleAnalyse& m) {
    for (int e = 1; e <= m.NombreElements; ++e) {
        if (m.NombreChargesElements[e] == 0)
            continue;
        const double l = m.LongueursElements[e];
        const double p0 = m.ChargesAxialesElements(e, 0), p1 = m.ChargesAxialesElements(e, 1);
        const double q0 = m.ChargesTransversalesElements(e, 0);
        const double q1 = m.ChargesTransversalesElements(e, 1);
        // Bar and beam fixed at both ends under a linearly varying load.
        const double na = -l * (2 * p0 + p1) / 6;
        const double nb = -l * (p0 + 2 * p1) / 6;
        const double va = -l * (7 * q0 + 3 * q1) / 20;
        const double vb = -l * (3 * q0 + 7 * q1) / 20;
        const double ma = -l * l * (3 * q0 + 2 * q1) / 60;
        const double mb = l * l * (2 * q0 + 3 * q1) / 60;
        m.ForcesEncastrementElements(1, e) = na;
        m.ForcesEncastrementElements(2, e) = va;
        m.ForcesEncastrementElements(3, e) = ma;
        m.ForcesEncastrementElements(4, e) = nb;
        m.ForcesEncastrementElements(5, e) = vb;
        m.ForcesEncastrementElements(6, e) = mb;

        const double c = m.CosinusElements[e], s = m.SinusElements[e];
        const int a = m.NoeudsElements(1, e), b = m.NoeudsElements(2, e);
        auto& f = m.ForcesNodales;
        f[3 * a - 2] += -c * na + s * va;
        f[3 * a - 1] += -s * na - c * va;
        f[3 * a] += -ma;
        f[3 * b - 2] += -c * nb + s * vb;
        f[3 * b - 1] += -s * nb - c * vb;
        f[3 * b] += -mb;
    }
}

void EffortsElements(ModeleAnalyse& m) {
    const auto& u = m.Deplacements;
    for (int e = 1; e <= m.NombreElements; ++e) {
        const int a = m.NoeudsElements(1, e), b = m.NoeudsElements(2, e);
        const double c = m.CosinusElements[e], s = m.SinusElements[e];
        const double ua = c * u[3 * a - 2] + s * u[3 * a - 1];
        const double va = c * u[3 * a - 1] - s * u[3 * a - 2];
        const double ub = c * u[3 * b - 2] + s * u[3 * b - 1];
        const double vb = c * u[3 * b - 1] - s * u[3 * b - 2];
        const double ta = u[3 * a], tb = u[3 * b];
        const double du = ub - ua, dv = vb - va;
        auto k = [&](int t) { return m.RigiditesElements(t, e); };
        const double v = k(4) * du + k(2) * dv - k(6) * ta - k(8) * tb;
        const double ma = k(5) * du + k(6) * dv - k(3) * ta - k(9) * tb;
        const double mb = -k(7) * du - k(8) * dv + k(9) * ta + k(10) * tb;
        auto f = [&](int t) { return m.ForcesEncastrementElements(t, e); };
        m.TranchantsElements(1, e) = v - f(2);
        m.TranchantsElements(2, e) = v + f(5);
        m.MomentsElements(1, e) = ma - f(3);
        m.MomentsElements(2, e) = mb + f(6);
    }
}

void CalculerReactions(ModeleAnalyse& m) {
    for (int n = 1; n <= m.NombreNoeuds; ++n)
        for (int d = 1; d <= 3; ++d)
            m.ReactionsNodales[3 * (n - 1) + d] =
                -m.RessortsNoeuds(d, n) * m.Deplacements[3 * (n - 1) + d];
}

}  // namespace zel
