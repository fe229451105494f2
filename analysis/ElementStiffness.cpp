#include "analysis/ElementStiffness.h"

#include "core/RuntimeError.h"

namespace zel {

void RigiditeElement(double e, double a, double i, double l, BoundedArray<double>& k) {
    if (k.lower() > 1 || k.upper() < 10)
        k.redim(0, 10);
    k[1] = checkedDivide(e * a, l);
    const double ei = checkedDivide(e * i, l);
    const double f = 4 * ei + 2 * ei;
    k[2] = 2 * f / (l * l);  // 12 EI / L^3
    k[3] = 4 * ei;           // 4 EI / L
    k[4] = 0;
    k[5] = 0;
    k[6] = f / l;  // 6 EI / L^2
    // The end-node terms follow from the equilibrium of the element.
    k[7] = -k[5] + k[4] * l;
    k[8] = -k[6] + k[2] * l;
    k[9] = -k[3] + k[6] * l;
    k[10] = k[3] - 2 * l * k[6] + l * l * k[2];
}

void RotationRigiditeElement(double c, double s, const BoundedArray<double>& k,
                             BoundedArray<double>& g) {
    if (g.lower() > 1 || g.upper() < 10)
        g.redim(0, 10);
    const double cc = c * c, ss = s * s, cs = c * s;
    g[1] = cc * k[1] - 2 * cs * k[4] + ss * k[2];
    g[2] = cc * k[2] + 2 * cs * k[4] + ss * k[1];
    g[3] = k[3];
    g[4] = (cc - ss) * k[4] + cs * (k[1] - k[2]);
    g[5] = c * k[5] - s * k[6];
    g[6] = c * k[6] + s * k[5];
    g[7] = c * k[7] - s * k[8];
    g[8] = s * k[7] + c * k[8];
    g[9] = k[9];
    g[10] = k[10];
}

}  // namespace zel
