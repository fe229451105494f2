#include "libs/resolvp/TridiagonalTop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

extern "C" void dstevx_(const char* jobz, const char* range, const int32_t* n, double* d,
                        double* e, const double* vl, const double* vu, const int32_t* il,
                        const int32_t* iu, const double* abstol, int32_t* m, double* w, double* z,
                        const int32_t* ldz, double* work, int32_t* iwork, int32_t* ifail,
                        int32_t* info, std::size_t, std::size_t);

namespace zel::resolvp {
namespace {

struct Pair {
  bool found = false;
  double theta = 0.0;
  std::vector<double> s;
};

Pair largest(const std::vector<double>& alpha, const std::vector<double>& beta) {
  Pair p;
  p.s.assign(alpha.size(), 0.0);
  p.found = LargestTridiagonalPair(static_cast<int32_t>(alpha.size()), alpha.data(), beta.data(),
                                   p.theta, p.s.data());
  return p;
}

// LAPACK's bisection and inverse iteration, the reference.
Pair lapack(const std::vector<double>& alpha, const std::vector<double>& beta) {
  const auto k = static_cast<int32_t>(alpha.size());
  std::vector<double> d(alpha), e(beta), work(5 * alpha.size());
  e.push_back(0.0);
  std::vector<int32_t> iwork(5 * alpha.size()), ifail(alpha.size());
  const double unused = 0.0, abstol = 2.0 * std::numeric_limits<double>::min();
  int32_t m = 0, info = 0;
  Pair p;
  p.s.assign(alpha.size(), 0.0);
  std::vector<double> values(alpha.size());  // all k: bisection fills more where values cluster
  dstevx_("V", "I", &k, d.data(), e.data(), &unused, &unused, &k, &k, &abstol, &m, values.data(),
          p.s.data(), &k, work.data(), iwork.data(), ifail.data(), &info, 1, 1);
  p.found = info == 0 && m == 1;
  p.theta = values[0];
  if (p.s[0] < 0)
    for (double& v : p.s) v = -v;
  return p;
}

// tridiag(1, 2, 1) of order k: eigenvalues 2 + 2 cos(j pi / (k + 1)), the
// largest with the eigenvector sin(i pi / (k + 1)), i = 1..k (closed form).
TEST(LargestTridiagonalPair, OnesAndTwosMatchTheClosedForm) {
  for (int k : {1, 2, 5, 30, 300}) {
    const std::vector<double> alpha(static_cast<std::size_t>(k), 2.0);
    const std::vector<double> beta(static_cast<std::size_t>(k - 1), 1.0);
    const Pair p = largest(alpha, beta);
    ASSERT_TRUE(p.found) << k;
    const double angle = std::numbers::pi / (k + 1);
    EXPECT_NEAR(p.theta, 2.0 + 2.0 * std::cos(angle), 1e-14) << k;
    double norm2 = 0.0;
    for (int i = 1; i <= k; ++i) norm2 += std::pow(std::sin(i * angle), 2);
    for (int i = 1; i <= k; ++i)
      EXPECT_NEAR(p.s[static_cast<std::size_t>(i - 1)], std::sin(i * angle) / std::sqrt(norm2),
                  1e-12)
          << k << " " << i;
  }
}

// [[a, b], [b, c]]: (a + c)/2 + sqrt(((a - c)/2)^2 + b^2), a tiny coupling
// included (the top eigenvector nearly e_1: its second component b / gap).
TEST(LargestTridiagonalPair, TwoByTwoInClosedForm) {
  struct Case {
    double a, b, c;
  } cases[] = {{1.0, 1.0, 1.0}, {3.0, 0.5, -2.0}, {-2.0, 0.5, 3.0}, {1.0, 1e-9, 0.0}, {1e-8, 3.0, 1e-8}};
  for (const Case& c : cases) {
    const Pair p = largest({c.a, c.c}, {c.b});
    ASSERT_TRUE(p.found);
    const double lambda = (c.a + c.c) / 2 + std::hypot((c.a - c.c) / 2, c.b);
    EXPECT_NEAR(p.theta, lambda, 1e-15 * std::max(1.0, std::abs(lambda))) << c.a << " " << c.b;
    // From the second row, b s1 + (c - lambda) s2 = 0 (lambda - c is never
    // small here, where lambda - a can vanish), |s| = 1, s > 0.
    const double s1 = (lambda - c.c) / std::hypot(c.b, lambda - c.c), s2 = c.b / std::hypot(c.b, lambda - c.c);
    EXPECT_NEAR(p.s[0], s1, 1e-12) << c.a << " " << c.b;
    EXPECT_NEAR(p.s[1], s2, 1e-12) << c.a << " " << c.b;
  }
}

// Lanczos-like matrices against LAPACK: random ones, and a buckling-like one
// (one value on top, a crowd near 0, a large value of the other sign, and
// off-diagonals that fall to 1e-9 as the iteration converges).
TEST(LargestTridiagonalPair, AgreesWithLapackOnLanczosLikeMatrices) {
  std::mt19937 generator(4711);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<std::pair<std::vector<double>, std::vector<double>>> matrices;
  for (int k : {3, 11, 30, 120}) {
    std::vector<double> alpha(static_cast<std::size_t>(k)), beta(static_cast<std::size_t>(k - 1));
    for (double& a : alpha) a = uniform(generator);
    for (double& b : beta) b = 0.5 * (1.0 + uniform(generator)) + 1e-3;
    matrices.emplace_back(alpha, beta);
  }
  for (int k : {8, 20}) {
    std::vector<double> alpha(static_cast<std::size_t>(k)), beta(static_cast<std::size_t>(k - 1));
    for (int i = 0; i < k; ++i) alpha[static_cast<std::size_t>(i)] = i == 0 ? 0.057 : 1e-4 * uniform(generator);
    alpha[2] = -40.0;
    for (int i = 0; i < k - 1; ++i) beta[static_cast<std::size_t>(i)] = 0.02 * std::pow(10.0, -8.0 * i / (k - 2));
    matrices.emplace_back(alpha, beta);
  }
  for (const auto& [alpha, beta] : matrices) {
    const Pair p = largest(alpha, beta), r = lapack(alpha, beta);
    ASSERT_TRUE(p.found) << alpha.size();
    ASSERT_TRUE(r.found);
    double scale = 0.0;
    for (double a : alpha) scale = std::max(scale, std::abs(a) + 2.0);
    EXPECT_NEAR(p.theta, r.theta, 4 * std::numeric_limits<double>::epsilon() * scale) << alpha.size();
    for (std::size_t i = 0; i < alpha.size(); ++i) {
      EXPECT_GT(p.s[i], 0.0) << alpha.size() << " " << i;
      EXPECT_NEAR(p.s[i], r.s[i], 1e-10) << alpha.size() << " " << i;
    }
  }
}

// tridiag(1, 2, 1) times a factor far from 1: the same closed form scaled.
// Unscaled, the squared off-diagonals underflow at 1e-200 (the matrix then
// looks diagonal and a wrong value passed) and the sums overflow at 1e+200.
TEST(LargestTridiagonalPair, ScaledMatricesMatchTheScaledClosedForm) {
  const int k = 30;
  const double angle = std::numbers::pi / (k + 1);
  for (double factor : {1e-300, 1e-200, 1e-150, 1e150, 1e200, 1e300}) {
    const std::vector<double> alpha(static_cast<std::size_t>(k), 2.0 * factor);
    const std::vector<double> beta(static_cast<std::size_t>(k - 1), factor);
    const Pair p = largest(alpha, beta);
    ASSERT_TRUE(p.found) << factor;
    EXPECT_NEAR(p.theta / factor, 2.0 + 2.0 * std::cos(angle), 1e-14) << factor;
    double norm2 = 0.0;
    for (int i = 1; i <= k; ++i) norm2 += std::pow(std::sin(i * angle), 2);
    for (int i = 1; i <= k; ++i)
      EXPECT_NEAR(p.s[static_cast<std::size_t>(i - 1)], std::sin(i * angle) / std::sqrt(norm2),
                  1e-12)
          << factor << " " << i;
  }
}

// Order 1: the value is the one term, exactly (0 included, a subnormal one).
TEST(LargestTridiagonalPair, OrderOneIsItsTerm) {
  for (double a : {0.0, -3.0, 1e-310, 5e300}) {
    const Pair p = largest({a}, {});
    ASSERT_TRUE(p.found) << a;
    EXPECT_EQ(p.theta, a);
    EXPECT_EQ(p.s[0], 1.0);
  }
}

// Copies of Wilkinson's W21+ (diagonal |i|, i = -10..10, off-diagonal 1)
// glued by a small coupling: its top two values agree to about 1e-14, so the
// top of c copies is a cluster of 2c values, where Laguerre's iteration
// slows to linear. A value given must still match LAPACK's to rounding;
// one not settled is left to LAPACK (it passed at 1e-12 before).
TEST(LargestTridiagonalPair, ClusteredTopValuesMatchLapackOrAreLeftToIt) {
  for (int copies : {1, 2, 5, 10, 20}) {
    for (double glue : {1e-14, 1e-10, 1e-5}) {
      std::vector<double> alpha, beta;
      for (int c = 0; c < copies; ++c) {
        for (int i = -10; i <= 10; ++i) {
          alpha.push_back(std::abs(i));
          if (i < 10) beta.push_back(1.0);
        }
        if (c + 1 < copies) beta.push_back(glue);
      }
      const Pair p = largest(alpha, beta), r = lapack(alpha, beta);
      ASSERT_TRUE(r.found);
      if (!p.found) continue;
      EXPECT_NEAR(p.theta, r.theta, 4 * std::numeric_limits<double>::epsilon() * 12.0)
          << copies << " " << glue;
      for (double v : p.s) EXPECT_GT(v, 0.0) << copies << " " << glue;
    }
  }
}

// Not an unreduced tridiagonal: the caller's general routine takes over.
TEST(LargestTridiagonalPair, ReducedOrEmptyMatricesAreLeftToTheGeneralRoutine) {
  EXPECT_FALSE(largest({1.0, 2.0, 3.0}, {1.0, 0.0}).found);
  EXPECT_FALSE(largest({1.0, 2.0}, {-1.0}).found);
  EXPECT_FALSE(largest({1.0, 2.0}, {std::nan("")}).found);
  double theta = 0.0, s = 0.0;
  EXPECT_FALSE(LargestTridiagonalPair(0, nullptr, nullptr, theta, &s));
}

}  // namespace
}  // namespace zel::resolvp
