#include "ltbsolver/ElementMatrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace zel::vrillo {
namespace {

double get(const ElementMatrix& K, int i, int j) {
  return K[static_cast<std::size_t>(i >= j ? PackedIndex(i, j) : PackedIndex(j, i))];
}

ElementSprings rigidSprings() {
  ElementSprings springs;
  springs.fill(1e30);
  springs[0] = 0.0;
  return springs;
}

// Schur complement of K on the kept local degrees of freedom after the
// others (free, unloaded) are condensed out: the stiffness seen at the kept ones.
std::vector<double> stiffnessOn(const ElementMatrix& K, const std::vector<int>& kept,
                                const std::vector<int>& free) {
  const std::size_t nk = kept.size(), nf = free.size();
  std::vector<double> S(nk * nk);
  // Gauss elimination of the free ones on a small dense copy.
  std::vector<int> all(kept);
  all.insert(all.end(), free.begin(), free.end());
  const std::size_t n = all.size();
  std::vector<double> A(n * n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) A[i * n + j] = get(K, all[i], all[j]);
  for (std::size_t p = n; p-- > nk;) {
    for (std::size_t i = 0; i < p; ++i) {
      const double factor = A[i * n + p] / A[p * n + p];
      for (std::size_t j = 0; j < p; ++j) A[i * n + j] -= factor * A[p * n + j];
    }
  }
  (void)nf;
  for (std::size_t i = 0; i < nk; ++i)
    for (std::size_t j = 0; j < nk; ++j) S[i * nk + j] = A[i * n + j];
  return S;
}

TEST(PackedStorage, IndexOfTheLowerTriangleByRows) {
  EXPECT_EQ(PackedIndex(1, 1), 1);
  EXPECT_EQ(PackedIndex(2, 1), 2);
  EXPECT_EQ(PackedIndex(2, 2), 3);
  EXPECT_EQ(PackedIndex(8, 1), 29);
  EXPECT_EQ(PackedIndex(8, 8), 36);
  // NB = 20: 84 degrees of freedom, 84 x 85 / 2 = 3570 terms.
  EXPECT_EQ(PackedIndex(84, 84), 3570);
}

TEST(ElasticStiffness, RigidlyConnectedElementGivesTheBeamFlexibilities) {
  // E = 2.1e6, Iz = 603.8, It = 20.12, Iw = 0, L = 30: a = E Iz = 1.26798e9.
  const float E = 2.1e6f, G = 2.1e6f / 2.6f, L = 30.0f, Iz = 603.8f, It = 20.12f;
  ElementMatrix K{};
  ASSERT_EQ(ElementStiffnessMatrix(E, G, L, Iz, It, 0.0f, rigidSprings(), K), 0);
  const double a = static_cast<double>(E) * Iz, t = static_cast<double>(G) * It;
  // Cantilever clamped at node 1: tip stiffness from the flexibility L^3/(3a)
  // against rotation: inverse of [[12a/L^3, -6a/L^2], [-6a/L^2, 4a/L]].
  const auto tip = stiffnessOn(K, {5, 7}, {});
  const double det = tip[0] * tip[3] - tip[1] * tip[2];
  EXPECT_NEAR(tip[3] / det, 30.0 * 30.0 * 30.0 / (3.0 * a), 1e-6 * 27000.0 / (3.0 * a));
  // Uniform torsion with free warping and Iw = 0: the end twists by T L / (G It).
  const auto twist = stiffnessOn(K, {6}, {4, 8});
  EXPECT_NEAR(twist[0], t / 30.0, 1e-6 * t / 30.0);
  // Lateral bending and torsion are not coupled.
  for (int i : {1, 3, 5, 7})
    for (int j : {2, 4, 6, 8}) EXPECT_EQ(get(K, i, j), 0.0);
}

TEST(ElasticStiffness, SpringsActInSeriesWithTheElement) {
  // A rotational spring kv at the start in lateral bending: the cantilever
  // tip flexibility becomes L^3 / (3a) + L^2 / kv (the spring turns the
  // whole element rigidly).
  const float E = 2.1e6f, L = 30.0f, Iz = 603.8f;
  const double a = static_cast<double>(E) * Iz, kv = 5e8;
  ElementSprings springs = rigidSprings();
  springs[3] = kv;
  ElementMatrix K{};
  ASSERT_EQ(ElementStiffnessMatrix(E, E / 2.6f, L, Iz, 20.12f, 125900.0f, springs, K), 0);
  const auto tip = stiffnessOn(K, {5, 7}, {});
  const double det = tip[0] * tip[3] - tip[1] * tip[2];
  const double expected = 27000.0 / (3.0 * a) + 900.0 / kv;
  EXPECT_NEAR(tip[3] / det, expected, 1e-6 * expected);

  // A twist spring 0 at the start: the element passes nothing on theta1, and
  // with the twist free at its start it turns rigidly at no cost, so theta2
  // alone meets no stiffness either; warping still does.
  springs = rigidSprings();
  springs[2] = 0.0;
  ASSERT_EQ(ElementStiffnessMatrix(E, E / 2.6f, L, Iz, 20.12f, 125900.0f, springs, K), 0);
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(get(K, 2, j), 0.0) << j;
  EXPECT_EQ(get(K, 6, 6), 0.0);
  EXPECT_GT(get(K, 8, 8), 0.0);
}

TEST(ElasticStiffness, RigidSpringsKeepTheTermsAndCutTheSmallOnes) {
  const float E = 2.1e6f, G = E / 2.6f, L = 30.0f;
  ElementMatrix K{};
  ASSERT_EQ(ElementStiffnessMatrix(E, G, L, 603.8f, 20.12f, 125900.0f, rigidSprings(), K), 0);
  // 12 E Iz / L^3 = 12 x 2.1e6 x 603.8 / 27 000 = 563 546.7 daN/cm.
  EXPECT_NEAR(get(K, 1, 1), 563546.67, 0.05);
  // 4 E Iw / L + 2 G It L / 15 = 4 x 2.1e6 x 125 900 / 30 + 2 x 807 692.3 x 20.12 x 30 / 15
  //                           = 3.5252e10 + 6.5007e7 = 3.53170e10 daN.cm3.
  EXPECT_NEAR(get(K, 4, 4), 3.53170e10, 1e-4 * 3.53170e10);
  // A tiny section: 12 E Iz / L^3 with Iz = 0.0001 and L = 300 is 9.3e-5,
  // below the cut of 0.001, so it is set to 0.
  ASSERT_EQ(ElementStiffnessMatrix(E, G, 300.0f, 0.0001f, 1.0f, 0.0f, rigidSprings(), K), 0);
  EXPECT_EQ(get(K, 1, 1), 0.0);
}

TEST(Cholesky, FactorsAndReportsPivots) {
  // [[4, 2], [2, 5]] = C C^T with C = [[2, 0], [1, 2]].
  double A[4] = {0, 4, 2, 5};
  EXPECT_EQ(CholeskyPacked(A, 2, 1e-5), 0);
  EXPECT_EQ(A[1], 2.0);
  EXPECT_EQ(A[2], 1.0);
  EXPECT_EQ(A[3], 2.0);

  double unchanged[2] = {0, 7};
  EXPECT_EQ(CholeskyPacked(unchanged, 0, 1e-5), -1);
  EXPECT_EQ(unchanged[1], 7.0);

  double negative[4] = {0, 1, 2, 1};  // pivot 2: 1 - 4 < 0
  EXPECT_EQ(CholeskyPacked(negative, 2, 1e-5), -1);
  double zero[4] = {0, 0, 0, 1};
  EXPECT_EQ(CholeskyPacked(zero, 2, 1e-5), -1);

  // Pivot 2 falls to 1e-7 of its diagonal: factorised, code 2 - 1 = 1; the
  // third pivot loses significance too, but only the first loss is kept.
  double weak[7] = {0, 1, 1, 1 + 1e-7, 0, 0, 1e-9};
  weak[6] = 1.0;
  EXPECT_EQ(CholeskyPacked(weak, 3, 1e-5), 1);
  EXPECT_NEAR(weak[3], std::sqrt(1e-7), 1e-9);
}

TEST(Cholesky, CondensationStopsAndKeepsTheMatrixOnALostPivot) {
  ElementMatrix K{};
  for (int i = 1; i <= 8; ++i) K[static_cast<std::size_t>(PackedIndex(i, i))] = 1.0;
  K[static_cast<std::size_t>(PackedIndex(2, 1))] = 1.0 - 1e-8;  // nearly singular pair
  const ElementMatrix before = K;
  ElementSprings released{};
  EXPECT_EQ(CondenseConnectionSprings(released, K), 1);
  EXPECT_EQ(K, before);
}

TEST(Assembly, NeighbouringElementsShareTheirNode) {
  ElementMatrix ones;
  ones.fill(1.0);
  SymmetricBand global(12);
  AssembleElement(1, ones, global);
  AssembleElement(2, ones, global);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(global.get(i, i), 1.0);
  for (int i = 5; i <= 8; ++i)
    for (int j = 5; j <= 8; ++j) EXPECT_EQ(global.get(i, j), 2.0);
  EXPECT_EQ(global.get(9, 1), 0.0);  // nodes 1 and 3 do not meet
  EXPECT_EQ(global.get(12, 5), 1.0);
  EXPECT_EQ(global.get(5, 12), 1.0);
}

// Gauss-Legendre integration of f over [x1, x2], 8 points: exact for
// polynomials up to degree 15.
double integrate(const std::function<double(double)>& f, double x1, double x2) {
  static const double nodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                  0.9602898564975363};
  static const double weights[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                    0.1012285362903763};
  const double half = (x2 - x1) / 2, mid = (x1 + x2) / 2;
  double sum = 0.0;
  for (int k = 0; k < 4; ++k)
    sum += weights[k] * (f(mid - half * nodes[k]) + f(mid + half * nodes[k]));
  return sum * half;
}

// Hermite shapes of the local degrees of freedom on xi = x / L, and d/dx.
double shape(int dof, double xi, double L) {
  switch ((dof - 1) / 2) {
    case 0: return (1 - xi) * (1 - xi) * (1 + 2 * xi);
    case 1: return L * xi * (1 - xi) * (1 - xi);
    case 2: return xi * xi * (3 - 2 * xi);
    default: return -L * xi * xi * (1 - xi);
  }
}
double slope(int dof, double xi, double L) {
  switch ((dof - 1) / 2) {
    case 0: return (-6 * xi + 6 * xi * xi) / L;
    case 1: return 1 - 4 * xi + 3 * xi * xi;
    case 2: return (6 * xi - 6 * xi * xi) / L;
    default: return -2 * xi + 3 * xi * xi;
  }
}
bool lateral(int dof) { return dof % 2 == 1; }

TEST(GeometricStiffness, MomentAndWagnerTermsAreTheEnergyIntegrals) {
  // Every term against the integrals it stands for, by quadrature:
  // lateral i, torsion j: int (M Ni' Nj' + M' Ni' Nj) dx; torsion pairs:
  // -2 betaZ int M Ni' Nj' dx; lateral pairs: 0.
  const float L = 30.0f, betaZ = 12.5f, m1 = -4.0e5f, m2 = 1.5e5f;
  ElementMatrix Kg{};
  const std::vector<float> none{0};
  ElementGeometricMatrix(L, betaZ, m1, m2, 0, 0, none, none, none, none, none, none, none, none,
                         Kg);
  const double dM = (static_cast<double>(m2) - m1) / L;
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= i; ++j) {
      double expected = 0.0;
      if (lateral(i) != lateral(j)) {
        const int l = lateral(i) ? i : j, t = lateral(i) ? j : i;
        expected = L * integrate([&](double xi) {
                     const double M = m1 + (static_cast<double>(m2) - m1) * xi;
                     return M * slope(l, xi, L) * slope(t, xi, L) +
                            dM * slope(l, xi, L) * shape(t, xi, L);
                   }, 0.0, 1.0);
      } else if (!lateral(i)) {
        expected = -2.0 * betaZ * L * integrate([&](double xi) {
                     return (m1 + (static_cast<double>(m2) - m1) * xi) * slope(i, xi, L) * slope(j, xi, L);
                   }, 0.0, 1.0);
      }
      EXPECT_NEAR(get(Kg, i, j), expected, 1e-9 * (std::abs(expected) + 1e3)) << i << "," << j;
    }
  }
}

TEST(GeometricStiffness, EqualAndOppositeEndMoments) {
  const float L = 30.0f, m = 2.0e5f;
  const std::vector<float> none{0};
  ElementMatrix Kg{};
  // Equal moments, betaZ 0: v1-theta1 6m/(5L) = 8000, v'1-theta'1 2mL/15 = 8e5.
  ElementGeometricMatrix(L, 0.0f, m, m, 0, 0, none, none, none, none, none, none, none, none, Kg);
  EXPECT_NEAR(get(Kg, 2, 1), 8000.0, 1e-9);
  EXPECT_NEAR(get(Kg, 4, 3), 8.0e5, 1e-6);
  for (int i : {2, 4, 6, 8})
    for (int j : {2, 4, 6, 8}) EXPECT_EQ(get(Kg, i, j), 0.0);
  // Opposite moments: the Wagner terms theta1-theta1 and theta2-theta2 vanish,
  // the shear part dM/dx = -2m/L stays: v1-theta1 = (11m - m)/(10L) = m/L.
  ElementGeometricMatrix(L, 10.0f, m, -m, 0, 0, none, none, none, none, none, none, none, none,
                         Kg);
  EXPECT_EQ(get(Kg, 2, 2), 0.0);
  EXPECT_EQ(get(Kg, 6, 6), 0.0);
  EXPECT_NEAR(get(Kg, 2, 1), static_cast<double>(m) / L, 1e-9);
}

TEST(GeometricStiffness, PointLoadsAtTheirHeight) {
  const float L = 30.0f;
  const std::vector<float> none{0}, F{0, 200.0f}, z{0, 15.0f};
  ElementMatrix base{}, Kg{};
  ElementGeometricMatrix(L, 0.0f, 1e5f, 1e5f, 0, 0, none, none, none, none, none, none, none,
                         none, base);
  struct Case {
    float xi, z;
    int only;  // the one torsion term that gains F z, 0 for none
  };
  for (const Case& c : {Case{0.0f, 15.0f, 2}, Case{1.0f, 15.0f, 6}, Case{0.4f, 0.0f, 0}}) {
    const std::vector<float> xi{0, c.xi}, height{0, c.z};
    ElementGeometricMatrix(L, 0.0f, 1e5f, 1e5f, 1, 0, F, xi, height, none, none, none, none, none,
                           Kg);
    for (int i = 1; i <= 8; ++i)
      for (int j = 1; j <= i; ++j) {
        const double gain = (i == c.only && j == c.only) ? 200.0 * 15.0 : 0.0;
        EXPECT_NEAR(get(Kg, i, j) - get(base, i, j), gain, 1e-9) << c.xi << " " << i << j;
      }
  }
  // Inside the element: theta'1 against theta'1 gains F z L^2 xi^2 (1 - xi)^4
  // = 200 x 15 x 900 x 0.16 x 0.1296 at xi = 0.4: 55 987.2.
  const std::vector<float> xi{0, 0.4f};
  ElementGeometricMatrix(L, 0.0f, 1e5f, 1e5f, 1, 0, F, xi, z, none, none, none, none, none, Kg);
  EXPECT_NEAR(get(Kg, 4, 4) - get(base, 4, 4), 55987.2, 0.05);
}

TEST(GeometricStiffness, DistributedLoadsAtTheirHeight) {
  const float L = 30.0f;
  const std::vector<float> none{0};
  ElementMatrix base{}, Kg{};
  ElementGeometricMatrix(L, 0.0f, 1e5f, 1e5f, 0, 0, none, none, none, none, none, none, none,
                         none, base);
  const auto gain = [&](float q1, float xi1, float q2, float xi2, float zq) {
    const std::vector<float> Q1{0, q1}, X1{0, xi1}, Q2{0, q2}, X2{0, xi2}, Z{0, zq};
    ElementGeometricMatrix(L, 0.0f, 1e5f, 1e5f, 0, 1, none, none, none, Q1, X1, Q2, X2, Z, Kg);
    ElementMatrix d{};
    for (std::size_t p = 1; p <= 36; ++p) d[p] = Kg[p] - base[p];
    return d;
  };
  // The whole element at q = 2, zq = 15: theta1-theta1 13 q zq L / 35 =
  // 334.2857; theta'1-theta'1 q zq L^3 / 105 = 7714.2857.
  ElementMatrix d = gain(2.0f, 0.0f, 2.0f, 1.0f, 15.0f);
  EXPECT_NEAR(get(d, 2, 2), 13.0 * 2 * 15 * 30 / 35.0, 1e-3);
  EXPECT_NEAR(get(d, 4, 4), 2.0 * 15 * 27000 / 105.0, 1e-2);

  // A partial, linearly varying load against zq L int q Ni Nj dxi by quadrature.
  d = gain(1.0f, 0.2f, 3.0f, 0.7f, -12.0f);
  for (int i : {2, 4, 6, 8})
    for (int j : {2, 4, 6, 8}) {
      if (j > i) continue;
      const double expected = -12.0 * L * integrate([&](double xi) {
                                const double q = 1.0 + 2.0 * (xi - 0.2) / 0.5;
                                return q * shape(i, xi, L) * shape(j, xi, L);
                              }, 0.2, 0.7);
      EXPECT_NEAR(get(d, i, j), expected, 1e-5 * (std::abs(expected) + 1.0)) << i << "," << j;
    }
  for (int i : {1, 3, 5, 7}) EXPECT_EQ(get(d, i, i), 0.0);

  // Nothing from a load at the shear centre, an empty or reversed stretch,
  // or both intensities 0.
  for (const ElementMatrix& none_ :
       {gain(2.0f, 0.0f, 2.0f, 1.0f, 0.0f), gain(2.0f, 0.5f, 2.0f, 0.5f, 15.0f),
        gain(2.0f, 0.7f, 2.0f, 0.3f, 15.0f), gain(0.0f, 0.0f, 0.0f, 1.0f, 15.0f)})
    for (double term : none_) EXPECT_EQ(term, 0.0);
}

TEST(GeometricStiffness, PolynomialIntegral) {
  // x (35 - 70 x^2 + 35 x^3 + 63 x^4 - 70 x^5 + 20 x^6) at 1: 35 - 70 + 35 + 63 - 70 + 20 = 13.
  EXPECT_EQ(PolynomialIntegral(0.0, 1.0, 1, 35, 0, -70, 35, 63, -70, 20), 13.0f);
  EXPECT_EQ(PolynomialIntegral(0.3, 0.3, 1, 35, 0, -70, 35, 63, -70, 20), 0.0f);
  // x^2 (1 + x) from 1 to 2: 12 - 2 = 10.
  EXPECT_EQ(PolynomialIntegral(1.0, 2.0, 2, 1, 1, 0, 0, 0, 0, 0), 10.0f);
}

}  // namespace
}  // namespace zel::vrillo
