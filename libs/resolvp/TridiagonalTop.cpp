#include "libs/resolvp/TridiagonalTop.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace zel::resolvp {

namespace {

// The pivots d of lambda I - T = L D L^T, and the first two derivatives of
// the logarithm of its determinant (the sum of log d_i) while every pivot is
// positive, which holds exactly when lambda lies above every eigenvalue:
// G = p'/p = sum 1/(lambda - lambda_i), H = sum 1/(lambda - lambda_i)^2.
struct Pivots {
  bool positive = true;
  double G = 0.0, H = 0.0;
};

Pivots pivots(int32_t k, const double* alpha, const double* beta, double lambda, double* d) {
  Pivots p;
  double previous = 1.0, d1 = 0.0, d2 = 0.0;  // d_{i-1} and its two derivatives
  for (int32_t i = 0; i < k; ++i) {
    double di = lambda - alpha[i], di1 = 1.0, di2 = 0.0;
    if (i > 0) {
      const double b2 = beta[i - 1] * beta[i - 1];
      const double r = d1 / previous;
      di -= b2 / previous;
      di1 += b2 * r / previous;
      di2 = b2 * (d2 / previous - 2.0 * r * r) / previous;
    }
    if (!(di > 0.0)) {
      p.positive = false;
      return p;
    }
    d[i] = di;
    const double u = di1 / di;
    p.G += u;
    p.H += u * u - di2 / di;
    previous = di, d1 = di1, d2 = di2;
  }
  return p;
}

// x := (lambda I - T)^-1 x by the factor of pivots d (all positive, x
// positive): with the off-diagonal -beta every term of both sweeps adds,
// so nothing cancels.
void solve(int32_t k, const double* beta, const double* d, double* x) {
  for (int32_t i = 1; i < k; ++i) x[i] += beta[i - 1] / d[i - 1] * x[i - 1];
  x[k - 1] /= d[k - 1];
  for (int32_t i = k - 2; i >= 0; --i) x[i] = x[i] / d[i] + beta[i] / d[i] * x[i + 1];
}

// False where the length is not a finite positive number.
bool normalise(int32_t k, double* x) {
  double sum = 0.0;
  for (int32_t i = 0; i < k; ++i) sum += x[i] * x[i];
  if (!(sum > 0.0 && std::isfinite(sum))) return false;
  const double inverse = 1.0 / std::sqrt(sum);
  for (int32_t i = 0; i < k; ++i) x[i] *= inverse;
  return true;
}

}  // namespace

// The value by Laguerre's iteration on the characteristic polynomial, from
// above the Gershgorin bound: for a polynomial with real roots only it
// decreases monotonically to the largest root, cubically near it (a handful
// of steps where bisection to full precision takes fifty). It has settled
// when a step no longer lowers lambda, or lands on the root within rounding
// (some pivot no longer positive; a quadratic is solved in one step). A tight
// cluster at the top slows it to linear: not settled in the steps allowed,
// it is left to the caller rather than taken from the residual check alone.
//
// The matrix is first scaled by a power of two (exact) to entries below 1:
// the derivative sums grow as the inverse square of the pivots, and squared
// off-diagonals of a matrix of order 1e-200 would vanish, of 1e+200 overflow.
//
// The vector by two steps of inverse iteration just above the value, from
// the vector of ones: the top eigenvector of a tridiagonal matrix with
// positive off-diagonal has all its components positive, so the start holds
// at least 1/sqrt(k) of it. The residual |T s - theta s| then checks both.
bool LargestTridiagonalPair(int32_t k, const double* alpha, const double* beta, double& theta,
                            double* s) {
  if (k < 1) return false;
  if (k == 1) {
    if (!std::isfinite(alpha[0])) return false;
    theta = alpha[0];
    s[0] = 1.0;
    return true;
  }
  double largest = 0.0;
  for (int32_t i = 0; i < k; ++i) {
    if (!std::isfinite(alpha[i])) return false;
    if (i < k - 1 && !(beta[i] > 0.0 && std::isfinite(beta[i]))) return false;
    largest = std::max({largest, std::abs(alpha[i]), i < k - 1 ? beta[i] : 0.0});
  }
  int exponent = 0;
  std::frexp(largest, &exponent);
  std::vector<double> scaledAlpha(static_cast<std::size_t>(k)), scaledBeta(static_cast<std::size_t>(k - 1));
  for (int32_t i = 0; i < k; ++i) scaledAlpha[static_cast<std::size_t>(i)] = std::ldexp(alpha[i], -exponent);
  for (int32_t i = 0; i < k - 1; ++i) {
    scaledBeta[static_cast<std::size_t>(i)] = std::ldexp(beta[i], -exponent);
    if (!(scaledBeta[static_cast<std::size_t>(i)] > 0.0)) return false;  // below the range once scaled
  }
  alpha = scaledAlpha.data();
  beta = scaledBeta.data();

  double upper = -HUGE_VAL, lower = HUGE_VAL;
  for (int32_t i = 0; i < k; ++i) {
    const double radius = (i > 0 ? beta[i - 1] : 0.0) + (i < k - 1 ? beta[i] : 0.0);
    upper = std::max(upper, alpha[i] + radius);
    lower = std::min(lower, alpha[i] - radius);
  }
  const double scale = std::max(std::abs(upper), std::abs(lower));
  std::vector<double> pivotsOf(static_cast<std::size_t>(k));
  double* d = pivotsOf.data();
  double lambda = upper + 1e-3 * (upper - lower) + 8.0 * std::numeric_limits<double>::epsilon() * scale;
  Pivots p = pivots(k, alpha, beta, lambda, d);
  if (!p.positive) return false;
  const double n = k;
  bool settled = false;
  for (int step = 0; step < 100 && !settled; ++step) {
    const double root = std::sqrt(std::max(0.0, (n - 1.0) * (n * p.H - p.G * p.G)));
    const double next = lambda - n / (p.G + root);
    if (!(next < lambda)) {
      settled = true;
      break;
    }
    lambda = next;
    p = pivots(k, alpha, beta, lambda, d);
    settled = !p.positive;
  }
  if (!settled) return false;

  // A shift above the value by a few units of rounding, raised until every
  // pivot is positive.
  double shift = 16.0 * std::numeric_limits<double>::epsilon() * scale;
  bool factored = false;
  for (int attempt = 0; attempt < 8 && !factored; ++attempt, shift *= 16.0)
    factored = pivots(k, alpha, beta, lambda + shift, d).positive;
  if (!factored) return false;
  std::fill(s, s + k, 1.0);
  for (int step = 0; step < 2; ++step) {
    solve(k, beta, d, s);
    if (!normalise(k, s)) return false;
  }
  for (int32_t i = 0; i < k; ++i) {
    double r = (alpha[i] - lambda) * s[i];
    if (i > 0) r += beta[i - 1] * s[i - 1];
    if (i < k - 1) r += beta[i] * s[i + 1];
    if (!(std::abs(r) <= 1e-12 * scale)) return false;  // NaN fails too
  }
  theta = std::ldexp(lambda, exponent);
  return true;
}

}  // namespace zel::resolvp
