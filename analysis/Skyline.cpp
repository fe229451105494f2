#include "analysis/Skyline.h"

#include "analysis/ElementStiffness.h"

#include "core/RuntimeError.h"

#include <cmath>

namespace zel {

int16_t MaxEntier(double a, double b) { return toInteger(a > b ? a : b); }

int16_t MinEntier(double a, double b) { return toInteger(a < b ? a : b); }

int ProfilSkyline(int nombreNoeuds, int nombreElements, const BoundedArray2<int>& noeudsElements,
                  BoundedArray<int>& hauteursColonnes, BoundedArray<int>& adressesDiagonale) {
    hauteursColonnes.redim(0, nombreNoeuds);
    for (int n = 1; n <= nombreNoeuds; ++n)
        hauteursColonnes[n] = 1;
    for (int e = 1; e <= nombreElements; ++e) {
        int a = noeudsElements(1, e);
        int b = noeudsElements(2, e);
        int m = MaxEntier(a, b);
        hauteursColonnes[m] = MaxEntier(hauteursColonnes[m], std::abs(a - b) + 1);
    }
    adressesDiagonale.redim(0, 3 * nombreNoeuds + 1);
    adressesDiagonale[1] = 1;
    int k = 1;
    for (int n = 1; n <= nombreNoeuds; ++n) {
        for (int d = 1; d <= 3; ++d) {
            ++k;
            adressesDiagonale[k] = adressesDiagonale[k - 1] + 3 * (hauteursColonnes[n] - 1) + d;
        }
    }
    return adressesDiagonale[3 * nombreNoeuds + 1] - 1;
}

int AdresseSkyline(const BoundedArray<int>& adressesDiagonale, int i, int j) {
    int h = i > j ? i : j;
    int l = i > j ? j : i;
    return adressesDiagonale[h] + h - l;
}

void RessortsAppuis(ModeleAnalyse& modele, int nombreNoeuds) {
    for (int n = 1; n <= nombreNoeuds; ++n)
        for (int d = 1; d <= 3; ++d)
            modele.MatriceRigidite[modele.AdressesDiagonale[3 * (n - 1) + d]] =
                modele.RessortsNoeuds(d, n);
}

void AssemblerElement(int a, int b, const BoundedArray<int>& m, const BoundedArray<double>& g,
                      BoundedArray<double>& k) {
    const int a1 = 3 * a - 2, a2 = 3 * a - 1, a3 = 3 * a;
    const int b1 = 3 * b - 2, b2 = 3 * b - 1, b3 = 3 * b;
    auto add = [&](int i, int j, double value) { k[AdresseSkyline(m, i, j)] += value; };
    // Start-node block, end-node block, then the coupling terms.
    add(a1, a1, g[1]);
    add(a1, a2, g[4]);
    add(a1, a3, g[5]);
    add(a2, a2, g[2]);
    add(a2, a3, g[6]);
    add(a3, a3, g[3]);
    add(b1, b1, g[1]);
    add(b1, b2, g[4]);
    add(b1, b3, -g[7]);
    add(b2, b2, g[2]);
    add(b2, b3, -g[8]);
    add(b3, b3, g[10]);
    add(a1, b1, -g[1]);
    add(a1, b2, -g[4]);
    add(a1, b3, g[7]);
    add(a2, b1, -g[4]);
    add(a2, b2, -g[2]);
    add(a2, b3, g[8]);
    add(a3, b1, -g[5]);
    add(a3, b2, -g[6]);
    add(a3, b3, g[9]);
}

void AssemblerRigidite(ModeleAnalyse& m, int termes) {
    m.MatriceRigidite.redim(1, termes);
    RessortsAppuis(m, m.NombreNoeuds);
    BoundedArray<double> locaux(0, 10), globaux(0, 10);
    for (int e = 1; e <= m.NombreElements; ++e) {
        RigiditeElement(ModuleYoungAnalyse, m.AiresElements[e], m.InertiesElements[e],
                        m.LongueursElements[e], locaux);
        for (int t = 1; t <= 10; ++t)
            m.RigiditesElements(t, e) = locaux[t];
        RotationRigiditeElement(m.CosinusElements[e], m.SinusElements[e], locaux, globaux);
        AssemblerElement(m.NoeudsElements(1, e), m.NoeudsElements(2, e), m.AdressesDiagonale,
                         globaux, m.MatriceRigidite);
    }
}

namespace {

// L D L^T factorisation; false at the first pivot that is not positive.
// A pivot that is not finite raises "Overflow".
bool factoriser(BoundedArray<double>& a, const BoundedArray<int>& m, int n) {
    for (int col = 1; col <= n; ++col) {
        const int kn = m[col], kl = kn + 1, ku = m[col + 1] - 1, kh = ku - kl;
        if (kh > 0) {
            int k = col - kh, klt = ku;
            for (int j = 1; j <= kh; ++j) {
                --klt;
                const int ki = m[k];
                const int nd = m[k + 1] - ki - 1;
                if (nd > 0) {
                    const int kk = MinEntier(j, nd);
                    double c = 0;
                    for (int l = 1; l <= kk; ++l)
                        c += a[ki + l] * a[klt + l];
                    a[klt] -= c;
                }
                ++k;
            }
        }
        if (kh >= 0) {
            int k = col;
            double b = 0;
            for (int p = kl; p <= ku; ++p) {
                --k;
                const double c = a[p] / a[m[k]];
                b += c * a[p];
                a[p] = c;
            }
            a[kn] -= b;
        }
        // A pivot that is not a number or is infinite means the stiffness
        // itself was not finite: an error, not an unstable structure.
        checkedFinite(a[kn]);
        if (!(a[kn] > 0))
            return false;
    }
    return true;
}

void resoudre(const BoundedArray<double>& a, BoundedArray<double>& v, const BoundedArray<int>& m,
              int n) {
    for (int row = 1; row <= n; ++row) {
        const int kl = m[row] + 1, ku = m[row + 1] - 1;
        if (ku >= kl) {
            int k = row;
            double c = 0;
            for (int p = kl; p <= ku; ++p) {
                --k;
                c += a[p] * v[k];
            }
            v[row] -= c;
        }
    }
    for (int row = 1; row <= n; ++row)
        v[row] /= a[m[row]];
    if (n > 1) {
        int row = n;
        for (int repeat = 1; repeat <= n - 1; ++repeat) {
            const int kl = m[row] + 1, ku = m[row + 1] - 1;
            if (ku >= kl) {
                int k = row;
                for (int p = kl; p <= ku; ++p) {
                    --k;
                    v[k] -= a[p] * v[row];
                }
            }
            --row;
        }
    }
}

}  // namespace

void ResoudreSkyline(BoundedArray<double>& matrice, BoundedArray<double>& v,
                     const BoundedArray<int>& adressesDiagonale, int nombreEquations, int mode,
                     double& mantisse, int& puissance) {
    if (mode != 1) {
        resoudre(matrice, v, adressesDiagonale, nombreEquations);
        return;
    }
    if (!factoriser(matrice, adressesDiagonale, nombreEquations)) {
        mantisse = -1;
        puissance = 0;
        return;
    }
    // Normalised as the pivots are multiplied, so that a determinant far
    // beyond the floating-point range is still reported.
    mantisse = 1;
    puissance = 0;
    for (int n = 1; n <= nombreEquations; ++n) {
        mantisse *= matrice[adressesDiagonale[n]];
        while (std::fabs(mantisse) > 1) {
            mantisse /= 10;
            ++puissance;
        }
        while (std::fabs(mantisse) < 0.1) {
            mantisse *= 10;
            --puissance;
        }
    }
}

}  // namespace zel
