#include "analysis/Skyline.h"

#include "analysis/ElementStiffness.h"
#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zel {
namespace {

BoundedArray<double> vecteur(std::initializer_list<double> valeurs) {
    BoundedArray<double> v(0, static_cast<int>(valeurs.size()));
    int i = 1;
    for (double x : valeurs)
        v[i++] = x;
    return v;
}

BoundedArray<int> adresses(std::initializer_list<int> valeurs) {
    BoundedArray<int> m(0, static_cast<int>(valeurs.size()));
    int i = 1;
    for (int x : valeurs)
        m[i++] = x;
    return m;
}

TEST(Skyline, IntegerHelpersRoundHalfToEven) {
    EXPECT_EQ(MaxEntier(2.5, 1), 2);
    EXPECT_EQ(MaxEntier(3.5, 1), 4);
    EXPECT_EQ(MaxEntier(3.6, 2.0), 4);
    EXPECT_EQ(MinEntier(5, 5), 5);
    EXPECT_EQ(MinEntier(-2.5, 7), -2);
    EXPECT_THROW(MaxEntier(40000, 1), RuntimeError);
}

TEST(Skyline, ChainProfileHasFifteenTermsPerNode) {
    const int noeuds = 5;
    BoundedArray2<int> connexions(0, 2, 0, noeuds - 1);
    for (int e = 1; e < noeuds; ++e) {
        connexions(1, e) = e;
        connexions(2, e) = e + 1;
    }
    BoundedArray<int> hauteurs, m;
    const int termes = ProfilSkyline(noeuds, noeuds - 1, connexions, hauteurs, m);
    EXPECT_EQ(termes, 6 + 15 * (noeuds - 1));
    EXPECT_EQ(hauteurs[1], 1);
    EXPECT_EQ(hauteurs[noeuds], 2);
    // Node 1: columns of height 1, 2, 3; later nodes: 4, 5, 6.
    EXPECT_EQ(m[2] - m[1], 1);
    EXPECT_EQ(m[4] - m[3], 3);
    EXPECT_EQ(m[5] - m[4], 4);
    EXPECT_EQ(m[7] - m[6], 6);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            EXPECT_EQ(AdresseSkyline(m, i, j), AdresseSkyline(m, j, i));
}

TEST(Skyline, SolvesAndReportsTheDeterminant) {
    // K = [[4 2 0] [2 5 1] [0 1 3]]: det = 4 (15 - 1) - 2 (6 - 0) = 44;
    // K (1, 1, 1) = (6, 8, 4).
    auto m = adresses({1, 2, 4, 6});
    auto k = vecteur({4, 5, 2, 3, 1});
    auto v = vecteur({6, 8, 4});
    double mantisse = 0;
    int puissance = 0;
    ResoudreSkyline(k, v, m, 3, 1, mantisse, puissance);
    EXPECT_NEAR(mantisse, 0.44, 1e-12);
    EXPECT_EQ(puissance, 2);
    ResoudreSkyline(k, v, m, 3, 2, mantisse, puissance);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(v[i], 1.0, 1e-12);
}

TEST(Skyline, SingleEquation) {
    auto m = adresses({1, 2});
    auto k = vecteur({4});
    auto v = vecteur({8});
    double mantisse = 0;
    int puissance = 0;
    ResoudreSkyline(k, v, m, 1, 1, mantisse, puissance);
    ResoudreSkyline(k, v, m, 1, 2, mantisse, puissance);
    EXPECT_DOUBLE_EQ(v[1], 2.0);  // 8 / 4
    EXPECT_NEAR(mantisse, 0.4, 1e-12);
    EXPECT_EQ(puissance, 1);
}

TEST(Skyline, DeterminantBeyondTheFloatingRange) {
    // Forty pivots of 2e20: det = 2^40 x 1e800 = 1.0995e812.
    const int n = 40;
    BoundedArray<int> m(0, n + 1);
    BoundedArray<double> k(0, n);
    for (int i = 1; i <= n + 1; ++i)
        m[i] = i;
    for (int i = 1; i <= n; ++i)
        k[i] = 2e20;
    double mantisse = 0;
    int puissance = 0;
    BoundedArray<double> v(0, n);
    ResoudreSkyline(k, v, m, n, 1, mantisse, puissance);
    EXPECT_NEAR(mantisse, 0.10995116, 1e-6);
    EXPECT_EQ(puissance, 813);
}

TEST(Skyline, PivotThatIsNotFiniteRaises) {
    // An infinite pivot would keep the mantissa loop dividing infinity by 10
    // for ever; like a NaN it means a stiffness that is not a number.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> diagonales[] = {{inf}, {nan}, {-inf}, {4, inf}, {4, nan}};
    for (const auto& d : diagonales) {
        const int n = static_cast<int>(d.size());
        BoundedArray<int> m(0, n + 1);
        BoundedArray<double> k(0, n), v(0, n);
        for (int i = 1; i <= n + 1; ++i)
            m[i] = i;
        for (int i = 1; i <= n; ++i)
            k[i] = d[static_cast<size_t>(i - 1)];
        double mantisse = 0;
        int puissance = 0;
        try {
            ResoudreSkyline(k, v, m, n, 1, mantisse, puissance);
            ADD_FAILURE() << "no error for " << d.back();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Overflow);
        }
    }
}

TEST(Skyline, SingularModelStopsAtTheZeroPivot) {
    // A free beam element (no support) is a mechanism. Pivots: EA/L, 12EI/L^3,
    // 4EI/L - 3EI/L = EI/L, then for the horizontal movement of node 2
    // EA/L - (EA/L)^2 / (EA/L) = 0 (EA/L = 2.1e6 x 10 / 50 = 420000 exactly).
    BoundedArray2<int> connexions(0, 2, 0, 1);
    connexions(1, 1) = 1;
    connexions(2, 1) = 2;
    BoundedArray<int> hauteurs, m;
    const int termes = ProfilSkyline(2, 1, connexions, hauteurs, m);
    BoundedArray<double> k(1, termes), local(0, 10), global(0, 10);
    RigiditeElement(2.1e6, 10, 100, 50, local);
    RotationRigiditeElement(1, 0, local, global);
    AssemblerElement(1, 2, m, global, k);
    BoundedArray<double> reference = k;
    double mantisse = 0;
    int puissance = 7;
    BoundedArray<double> v(0, 6);
    ResoudreSkyline(k, v, m, 6, 1, mantisse, puissance);
    EXPECT_EQ(mantisse, -1);
    EXPECT_EQ(puissance, 0);
    // Column 4 stops the factorisation: columns 5 and 6 keep their assembled terms.
    EXPECT_EQ(k[m[4]], 0.0);
    for (int p = m[5]; p < m[7]; ++p)
        EXPECT_EQ(k[p], reference[p]);
}

}  // namespace
}  // namespace zel
