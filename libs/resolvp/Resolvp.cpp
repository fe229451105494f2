#include "libs/resolvp/Resolvp.h"
#include "libs/resolvp/TridiagonalTop.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <vector>

// Fortran LAPACK and BLAS, with gfortran's hidden lengths of character arguments.
extern "C" {
void dsygvx_(const int32_t* itype, const char* jobz, const char* range, const char* uplo,
             const int32_t* n, double* a, const int32_t* lda, double* b, const int32_t* ldb,
             const double* vl, const double* vu, const int32_t* il, const int32_t* iu,
             const double* abstol, int32_t* m, double* w, double* z, const int32_t* ldz,
             double* work, const int32_t* lwork, int32_t* iwork, int32_t* ifail, int32_t* info,
             std::size_t, std::size_t, std::size_t);
void dstevx_(const char* jobz, const char* range, const int32_t* n, double* d, double* e,
             const double* vl, const double* vu, const int32_t* il, const int32_t* iu,
             const double* abstol, int32_t* m, double* w, double* z, const int32_t* ldz,
             double* work, int32_t* iwork, int32_t* ifail, int32_t* info, std::size_t,
             std::size_t);
void dgemv_(const char* trans, const int32_t* m, const int32_t* n, const double* alpha,
            const double* a, const int32_t* lda, const double* x, const int32_t* incx,
            const double* beta, double* y, const int32_t* incy, std::size_t);
double dnrm2_(const int32_t* n, const double* x, const int32_t* incx);
}

namespace zel::resolvp {

namespace {

const int32_t kOne = 1;

void report(const ProgressReport& progress, int32_t percent) {
  if (progress) progress(percent);
}

// The checks DSYGVX makes on the arguments it shares with both routines;
// kd, when given, follows n. A failure is minus the argument's place in the
// routine's own list.
int32_t checkArguments(int32_t vectors, int32_t range, int32_t n, const int32_t* kd, int32_t il,
                       int32_t iu) {
  if (vectors != 0 && vectors != 1) return -1;
  if (range != 0 && range != 1) return -2;
  if (n < 0) return -3;
  if (kd != nullptr && *kd < 0) return -4;
  const int32_t ilPlace = kd != nullptr ? 9 : 8;
  if (range == 1) {
    if (il < 1 || il > std::max(1, n)) return -ilPlace;
    if (iu < std::min(n, il) || iu > n) return -(ilPlace + 1);
  }
  return 0;
}

// Triangular solves, the factorisation and the product of band matrices,
// written for the band at hand instead of called through BLAS and LAPACK:
// the beam models have a fixed half band of 7, for which the loops are
// compiled with their bounds known. The factorisation and the product do
// their operations in the order of the reference routines they stand for,
// so their results are the same to the last bit. The solves do theirs in
// the order of dtbsv but multiply by the reciprocal of each pivot, taken
// once per factor, where dtbsv divides by it: a division is the slowest
// link of their chain of dependent operations. Each result differs from
// dtbsv's by rounding alone.
template <int FixedHalfBand>
struct BandKernels {
  static int32_t halfBand(int32_t kd) { return FixedHalfBand > 0 ? FixedHalfBand : kd; }
  static const double* column(const double* ab, int32_t kd, int32_t j) {
    return ab + static_cast<std::size_t>(j) * static_cast<std::size_t>(kd + 1);
  }

  // Rows whose band lies whole inside the matrix take a loop of the fixed
  // length, which the compiler unrolls; the last kd rows the general one.
  static int32_t interiorEnd(int32_t n, int32_t kd) {
    return FixedHalfBand > 0 ? std::max(0, n - kd) : 0;
  }

  // x := L^-1 x, L lower band (dtbsv "L", "N", "N"), r the reciprocals of
  // its pivots. Returns q^T x, the sum taken in the order of the rows as
  // each x[j] is final (ddot's order), when q is given; 0 otherwise.
  static double solveLower(int32_t n, int32_t kdGiven, const double* lb, const double* r,
                           double* x, const double* q) {
    const int32_t kd = halfBand(kdGiven);
    const int32_t interior = interiorEnd(n, kd);
    double sum = 0.0;
    int32_t j = 0;
    for (; j < interior; ++j) {
      if (x[j] != 0.0) {
        const double* c = column(lb, kd, j);
        x[j] = x[j] * r[j];
        const double t = x[j];
        for (int32_t i = 1; i <= FixedHalfBand; ++i) x[j + i] = x[j + i] - t * c[i];
      }
      if (q != nullptr) sum = sum + q[j] * x[j];
    }
    for (; j < n; ++j) {
      if (x[j] != 0.0) {
        const double* c = column(lb, kd, j);
        x[j] = x[j] * r[j];
        const double t = x[j];
        const int32_t last = std::min(n - 1, j + kd);
        for (int32_t i = j + 1; i <= last; ++i) x[i] = x[i] - t * c[i - j];
      }
      if (q != nullptr) sum = sum + q[j] * x[j];
    }
    return sum;
  }

  // x := L^-T x (dtbsv "L", "T", "N"), r the reciprocals of its pivots.
  static void solveLowerTransposed(int32_t n, int32_t kdGiven, const double* lb, const double* r,
                                   double* x) {
    const int32_t kd = halfBand(kdGiven);
    const int32_t interior = interiorEnd(n, kd);
    int32_t j = n - 1;
    for (; j >= interior; --j) {
      const double* c = column(lb, kd, j);
      double t = x[j];
      for (int32_t i = std::min(n - 1, j + kd); i >= j + 1; --i) t = t - c[i - j] * x[i];
      x[j] = t * r[j];
    }
    for (; j >= 0; --j) {
      const double* c = column(lb, kd, j);
      double t = x[j];
      for (int32_t i = FixedHalfBand; i >= 1; --i) t = t - c[i] * x[j + i];
      x[j] = t * r[j];
    }
  }

  // A := L with L L^T = A, A symmetric positive definite lower band (dpbtf2
  // "L", which dpbtrf runs for a half band this narrow: the scaling of the
  // column, then the rank-one update of the band after it as dsyr does it).
  // 0, or the order of the first leading minor not positive definite.
  static int32_t factorise(int32_t n, int32_t kdGiven, double* ab) {
    const int32_t kd = halfBand(kdGiven);
    const int32_t interior = interiorEnd(n, kd);
    const auto stride = static_cast<std::size_t>(kd + 1);
    for (int32_t j = 0; j < n; ++j) {
      double* c = ab + static_cast<std::size_t>(j) * stride;
      double ajj = c[0];
      if (ajj <= 0.0) return j + 1;
      ajj = std::sqrt(ajj);
      c[0] = ajj;
      if (j < interior)
        updateColumns<FixedHalfBand>(FixedHalfBand, stride, ajj, c);
      else
        updateColumns<0>(std::min(kd, n - 1 - j), stride, ajj, c);
    }
    return 0;
  }

  // The column below the pivot ajj divided by it, then the kn columns after
  // it less its outer product.
  template <int FixedCount>
  static void updateColumns(int32_t knGiven, std::size_t stride, double ajj, double* c) {
    const int32_t kn = FixedCount > 0 ? FixedCount : knGiven;
    if (kn == 0) return;
    const double reciprocal = 1.0 / ajj;
    for (int32_t i = 1; i <= kn; ++i) c[i] = reciprocal * c[i];
    for (int32_t q = 0; q < kn; ++q) {
      if (c[1 + q] == 0.0) continue;
      const double temp = -1.0 * c[1 + q];
      double* next = c + static_cast<std::size_t>(1 + q) * stride;  // its diagonal first
      for (int32_t i = q; i < kn; ++i) next[i - q] = next[i - q] + c[1 + i] * temp;
    }
  }

  // y := A x, A symmetric lower band (dsbmv "L", alpha 1, beta 0).
  static void multiply(int32_t n, int32_t kdGiven, const double* ab, const double* x, double* y) {
    const int32_t kd = halfBand(kdGiven);
    const int32_t interior = interiorEnd(n, kd);
    std::fill(y, y + n, 0.0);
    int32_t j = 0;
    for (; j < interior; ++j) {
      const double* c = column(ab, kd, j);
      const double t1 = x[j];
      double t2 = 0.0;
      y[j] = y[j] + t1 * c[0];
      for (int32_t i = 1; i <= FixedHalfBand; ++i) {
        y[j + i] = y[j + i] + t1 * c[i];
        t2 = t2 + c[i] * x[j + i];
      }
      y[j] = y[j] + t2;
    }
    for (; j < n; ++j) {
      const double* c = column(ab, kd, j);
      const double t1 = x[j];
      double t2 = 0.0;
      y[j] = y[j] + t1 * c[0];
      const int32_t last = std::min(n - 1, j + kd);
      for (int32_t i = j + 1; i <= last; ++i) {
        y[i] = y[i] + t1 * c[i - j];
        t2 = t2 + c[i - j] * x[i];
      }
      y[j] = y[j] + t2;
    }
  }
};

// The half band of the beam models, and any other.
constexpr int32_t kBeamHalfBand = 7;

double solveLower(int32_t n, int32_t kd, const double* lb, const double* r, double* x,
                  const double* q = nullptr) {
  if (kd == kBeamHalfBand) return BandKernels<kBeamHalfBand>::solveLower(n, kd, lb, r, x, q);
  return BandKernels<0>::solveLower(n, kd, lb, r, x, q);
}

void solveLowerTransposed(int32_t n, int32_t kd, const double* lb, const double* r, double* x) {
  if (kd == kBeamHalfBand)
    BandKernels<kBeamHalfBand>::solveLowerTransposed(n, kd, lb, r, x);
  else
    BandKernels<0>::solveLowerTransposed(n, kd, lb, r, x);
}

// The reciprocals of the pivots of a band factor.
std::vector<double> pivotReciprocals(int32_t n, int32_t kd, const double* lb) {
  std::vector<double> r(static_cast<std::size_t>(n));
  for (int32_t j = 0; j < n; ++j)
    r[static_cast<std::size_t>(j)] =
        1.0 / lb[static_cast<std::size_t>(j) * static_cast<std::size_t>(kd + 1)];
  return r;
}

void multiplyBand(int32_t n, int32_t kd, const double* ab, const double* x, double* y) {
  if (kd == kBeamHalfBand)
    BandKernels<kBeamHalfBand>::multiply(n, kd, ab, x, y);
  else
    BandKernels<0>::multiply(n, kd, ab, x, y);
}

// The band Cholesky factor in place, with dpbtrf's info.
int32_t factoriseBand(int32_t n, int32_t kd, double* ab) {
  if (kd == kBeamHalfBand) return BandKernels<kBeamHalfBand>::factorise(n, kd, ab);
  return BandKernels<0>::factorise(n, kd, ab);
}

// The dense products and the norm of the Lanczos basis, in the order of the
// reference BLAS routines each stands for, so the results are their bits.
// Each column's sum runs in the order of its rows; columns taken four at a
// time give the processor four independent sums instead of one chain.

// h := Q^T w, Q n x columns (dgemv "T", alpha 1, beta 0).
void multiplyTransposed(int32_t n, int32_t columns, const double* q, const double* w, double* h) {
  const auto un = static_cast<std::size_t>(n);
  int32_t c = 0;
  for (; c + 4 <= columns; c += 4) {
    const double* q0 = q + static_cast<std::size_t>(c) * un;
    const double* q1 = q0 + un;
    const double* q2 = q1 + un;
    const double* q3 = q2 + un;
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    for (std::size_t i = 0; i < un; ++i) {
      s0 = s0 + q0[i] * w[i];
      s1 = s1 + q1[i] * w[i];
      s2 = s2 + q2[i] * w[i];
      s3 = s3 + q3[i] * w[i];
    }
    h[c] = 0.0 + s0;
    h[c + 1] = 0.0 + s1;
    h[c + 2] = 0.0 + s2;
    h[c + 3] = 0.0 + s3;
  }
  for (; c < columns; ++c) {
    const double* qc = q + static_cast<std::size_t>(c) * un;
    double s0 = 0.0;
    for (std::size_t i = 0; i < un; ++i) s0 = s0 + qc[i] * w[i];
    h[c] = 0.0 + s0;
  }
}

// ||x|| as dnrm2 gives it, summed as the values come: of values in the range
// where their squares neither overflow nor underflow, the root of their sum
// of squares in order, as the routine computes it there; any other vector
// goes to the routine.
class SquareSum {
 public:
  void add(double value) {
    const double a = std::abs(value);
    middle_ = middle_ && (a == 0.0 || (a >= kSmall && a <= kBig));
    sum_ = sum_ + a * a;
  }
  double norm(int32_t n, const double* x) const {
    if (!middle_ || !std::isfinite(sum_)) return dnrm2_(&n, x, &kOne);
    return std::sqrt(sum_);
  }

 private:
  // The routine's bounds of that range for doubles: 2^-511 and 2^486.
  static constexpr double kSmall = 0x1p-511, kBig = 0x1p486;
  double sum_ = 0.0;
  bool middle_ = true;
};

double norm(int32_t n, const double* x) {
  SquareSum squares;
  for (int32_t i = 0; i < n; ++i) squares.add(x[i]);
  return squares.norm(n, x);
}

// The last K columns of w := w - Q h, each w[i] then final and summed into
// its norm.
template <int K>
double subtractLastColumns(std::size_t n, const double* const* qs, const double* t, double* w) {
  SquareSum squares;
  for (std::size_t i = 0; i < n; ++i) {
    double v = w[i];
    for (int m = 0; m < K; ++m) v = v + t[m] * qs[m][i];
    w[i] = v;
    squares.add(v);
  }
  return squares.norm(static_cast<int32_t>(n), w);
}

// w := w - Q h (dgemv "N", alpha -1, beta 1): each w[i] takes the columns
// in their order. Returns ||w|| (dnrm2) of the result.
double subtractProduct(int32_t n, int32_t columns, const double* q, const double* h, double* w) {
  const auto un = static_cast<std::size_t>(n);
  // The columns in blocks of four, the last block of one to four.
  const int32_t last = columns - ((columns - 1) % 4 + 1);
  for (int32_t c = 0; c < last; c += 4) {
    const double* q0 = q + static_cast<std::size_t>(c) * un;
    const double* q1 = q0 + un;
    const double* q2 = q1 + un;
    const double* q3 = q2 + un;
    const double t0 = -1.0 * h[c], t1 = -1.0 * h[c + 1], t2 = -1.0 * h[c + 2],
                 t3 = -1.0 * h[c + 3];
    for (std::size_t i = 0; i < un; ++i)
      w[i] = (((w[i] + t0 * q0[i]) + t1 * q1[i]) + t2 * q2[i]) + t3 * q3[i];
  }
  const double* qs[4] = {};
  double t[4] = {};
  for (int32_t m = 0; last + m < columns; ++m) {
    qs[m] = q + static_cast<std::size_t>(last + m) * un;
    t[m] = -1.0 * h[last + m];
  }
  switch (columns - last) {
    case 1: return subtractLastColumns<1>(un, qs, t, w);
    case 2: return subtractLastColumns<2>(un, qs, t, w);
    case 3: return subtractLastColumns<3>(un, qs, t, w);
    default: return subtractLastColumns<4>(un, qs, t, w);
  }
}

// The fixed random start of order n: the same values at every call, drawn
// once per order and process (a few microseconds a call otherwise).
void fixedStart(int32_t n, std::vector<double>& w) {
  static std::mutex guard;
  static std::map<int32_t, std::vector<double>> drawn;
  const std::lock_guard<std::mutex> lock(guard);
  std::vector<double>& start = drawn[n];
  if (start.empty()) {
    start.resize(static_cast<std::size_t>(n));
    std::mt19937 generator(20061);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    for (auto& value : start) value = uniform(generator);
  }
  w.assign(start.begin(), start.end());
}

// Where a Lanczos run got to: its largest Ritz value, the residual norm that
// bounds its distance to an eigenvalue, and a bound of the spectral radius.
struct RitzEstimate {
  bool converged = false;
  double theta = 0.0, residual = 0.0, scale = 0.0;
};

// Lanczos iteration with full reorthogonalisation on C = L^-1 A L^-T, where
// B = L L^T, for the largest eigenvalue of C, which is that of the pencil.
// A buckling pencil has its wanted eigenvalue at the top of a spectrum that
// crowds towards 0, so a few tens of steps give it to full accuracy.
class BandLanczos {
 public:
  BandLanczos(int32_t n, int32_t kd, const double* ab, const double* lb)
      : n_(n), kd_(kd), ab_(ab), lb_(lb), reciprocals_(pivotReciprocals(n, kd, lb)),
        tmp_(static_cast<std::size_t>(n)) {}

  // Largest eigenvalue to the tolerance in at most maxSteps steps; on
  // convergence its B-normalised vector goes into x when x is given, and its
  // unit vector of C into carried when that is given. A carried vector of
  // the right size on entry is the start, with a little of the fixed random
  // start mixed in so that no eigenvector is missing from it.
  RitzEstimate solve(int32_t maxSteps, double abstol, double* x, const ProgressReport& progress,
                     std::vector<double>* carried = nullptr) {
    maxSteps = std::min(n_, maxSteps);
    RitzEstimate estimate;
    const auto un = static_cast<std::size_t>(n_);
    // The basis grows a column a step: only the pages used are touched.
    std::vector<double> q(un);
    q.reserve(un * static_cast<std::size_t>(maxSteps + 1));
    std::vector<double> alpha, beta, h(static_cast<std::size_t>(maxSteps + 1)), w(un);
    std::vector<double> s(static_cast<std::size_t>(maxSteps));

    // A fixed start makes every run of one model give the same digits.
    fixedStart(n_, w);
    double wNorm = norm(n_, w.data());
    if (carried != nullptr && carried->size() == un) {
      for (std::size_t i = 0; i < un; ++i) w[i] = (*carried)[i] + 1e-3 * w[i] / wNorm;
      wNorm = norm(n_, w.data());
    }
    for (std::size_t i = 0; i < un; ++i) q[i] = w[i] / wNorm;
    if (carried != nullptr) carried->clear();

    double scale = 0.0;
    double firstResidual = -1.0;
    int32_t lastPercent = 0;
    report(progress, 0);
    for (int32_t j = 0; j < maxSteps; ++j) {
      double* qj = &q[static_cast<std::size_t>(j) * un];
      double a = applyOperator(qj, w.data());
      // w - a q_j - beta q_j-1, and its norm, in one pass.
      SquareSum squares;
      const double* previous = j > 0 ? qj - un : nullptr;
      const double lastBeta = j > 0 ? beta.back() : 0.0;
      for (std::size_t i = 0; i < un; ++i) {
        w[i] -= a * qj[i];
        if (previous != nullptr) w[i] -= lastBeta * previous[i];
        squares.add(w[i]);
      }
      // Full reorthogonalisation against the basis; a second pass only when
      // the first cancelled much of the vector (Daniel-Gragg-Kaufman-Stewart).
      const int32_t columns = j + 1;
      double b = squares.norm(n_, w.data());
      for (int pass = 0; pass < 2; ++pass) {
        multiplyTransposed(n_, columns, q.data(), w.data(), h.data());
        a += h[static_cast<std::size_t>(j)];
        const double before = b;
        b = subtractProduct(n_, columns, q.data(), h.data(), w.data());
        if (b > std::sqrt(0.5) * before) break;
      }
      alpha.push_back(a);

      double bound = std::abs(a) + b + (j > 0 ? beta.back() : 0.0);
      scale = std::max(scale, bound);
      double theta = 0.0;
      if (!topRitzPair(alpha, beta, theta, s)) return estimate;
      const double residual = b * std::abs(s[static_cast<std::size_t>(j)]);
      estimate.theta = theta;
      estimate.residual = residual;
      estimate.scale = scale;
      // The residual bounds the error of the Ritz value; relative to the
      // value itself, so that a large eigenvalue of the other sign does not
      // loosen it.
      double target = 1e-9 * std::abs(theta);
      if (abstol > 0.0) target = std::min(target, abstol);
      const double tolerance = std::max(target, 100.0 * std::numeric_limits<double>::epsilon() * scale);

      if (residual <= tolerance) {
        ritzVector(q, columns, s, x, carried);
        estimate.converged = true;
        return estimate;
      }
      if (firstResidual < 0.0) firstResidual = residual;
      if (firstResidual > tolerance && residual < firstResidual) {
        const double done = std::log(firstResidual / residual) / std::log(firstResidual / tolerance);
        const auto percent = static_cast<int32_t>(std::clamp(done, 0.0, 0.99) * 100.0);
        if (percent > lastPercent) {
          lastPercent = percent;
          report(progress, percent);
        }
      }
      beta.push_back(b);
      q.resize(q.size() + un);
      double* next = &q[static_cast<std::size_t>(j + 1) * un];
      for (std::size_t i = 0; i < un; ++i) next[i] = w[i] / b;
    }
    return estimate;
  }

 private:
  // y = L^-1 A L^-T x; returns x^T y (ddot).
  double applyOperator(const double* x, double* y) {
    std::copy(x, x + n_, tmp_.begin());
    solveLowerTransposed(n_, kd_, lb_, reciprocals_.data(), tmp_.data());
    multiplyBand(n_, kd_, ab_, tmp_.data(), y);
    return solveLower(n_, kd_, lb_, reciprocals_.data(), y, x);
  }

  // The largest eigenvalue of the tridiagonal Lanczos matrix and its vector;
  // the LAPACK routine where the quick iteration does not settle.
  static bool topRitzPair(const std::vector<double>& alpha, const std::vector<double>& beta,
                          double& theta, std::vector<double>& s) {
    const auto k = static_cast<int32_t>(alpha.size());
    if (LargestTridiagonalPair(k, alpha.data(), beta.data(), theta, s.data())) return true;
    std::vector<double> d(alpha), e(beta);
    e.push_back(0.0);
    std::vector<double> work(5 * alpha.size());
    std::vector<int32_t> iwork(5 * alpha.size()), ifail(alpha.size());
    const double unused = 0.0;
    const double abstol = 2.0 * std::numeric_limits<double>::min();
    int32_t found = 0, info = 0;
    // All k values: the bisection stores every value of its last interval
    // there, more than the one asked for when the top values cluster.
    std::vector<double> values(alpha.size());
    dstevx_("V", "I", &k, d.data(), e.data(), &unused, &unused, &k, &k, &abstol, &found,
            values.data(), s.data(), &k, work.data(), iwork.data(), ifail.data(), &info, 1, 1);
    if (info != 0 || found != 1) return false;
    theta = values[0];
    return true;
  }

  // y = Q s, the unit eigenvector of C, into carried; x = L^-T y, the
  // eigenvector of the pencil with x^T B x = 1.
  void ritzVector(const std::vector<double>& q, int32_t columns, const std::vector<double>& s,
                  double* x, std::vector<double>* carried) {
    if (x == nullptr && carried == nullptr) return;
    const double one = 1.0, zero = 0.0;
    std::vector<double> y(static_cast<std::size_t>(n_));
    dgemv_("N", &n_, &columns, &one, q.data(), &n_, s.data(), &kOne, &zero, y.data(), &kOne, 1);
    if (carried != nullptr) *carried = y;
    if (x == nullptr) return;
    std::copy(y.begin(), y.end(), x);
    solveLowerTransposed(n_, kd_, lb_, reciprocals_.data(), x);
  }

  int32_t n_, kd_;
  const double* ab_;
  const double* lb_;
  std::vector<double> reciprocals_, tmp_;
};

// Expands a lower band matrix into a full column-major one.
std::vector<double> expandBand(int32_t n, int32_t kd, const double* ab) {
  const auto un = static_cast<std::size_t>(n);
  std::vector<double> full(un * un, 0.0);
  for (int32_t j = 0; j < n; ++j) {
    for (int32_t i = j; i <= std::min(n - 1, j + kd); ++i) {
      const double value = ab[static_cast<std::size_t>(i - j) +
                              static_cast<std::size_t>(j) * static_cast<std::size_t>(kd + 1)];
      full[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * un] = value;
      full[static_cast<std::size_t>(j) + static_cast<std::size_t>(i) * un] = value;
    }
  }
  return full;
}

}  // namespace

void RESONVP(int32_t& vectors, int32_t& range, int32_t& n, double* a, double* b, double& vl,
             double& vu, int32_t& il, int32_t& iu, double& abstol, int32_t& m, double* w,
             double* z, double* work, int32_t& lwork, int32_t* iwork, int32_t* ifail,
             int32_t& info, const ProgressReport& progress) {
  m = 0;
  info = checkArguments(vectors, range, n, nullptr, il, iu);
  if (info != 0) return;
  report(progress, 0);
  const int32_t itype = 1;
  const int32_t lda = std::max<int32_t>(1, n);
  dsygvx_(&itype, vectors == 1 ? "V" : "N", range == 1 ? "I" : "A", "L", &n, a, &lda, b, &lda,
          &vl, &vu, &il, &iu, &abstol, &m, w, z, &lda, work, &lwork, iwork, ifail, &info, 1, 1,
          1);
  if (info == 0) report(progress, 100);
}

void RESONVPBAND(int32_t& vectors, int32_t& range, int32_t& n, int32_t& kd, const double* ab,
                 const double* bb, double& vl, double& vu, int32_t& il, int32_t& iu, double& abstol,
                 int32_t& m, double* w, double* z, int32_t& info,
                 const ProgressReport& progress, std::vector<double>* carried) {
  m = 0;
  // Only the vector of a plain iteration on this very C is carried on.
  std::vector<double> start;
  if (carried != nullptr) start.swap(*carried);
  info = checkArguments(vectors, range, n, &kd, il, iu);
  if (info != 0) return;
  if (n == 0) return;

  // Percentages go out increasing only, whichever way the result is found.
  int32_t lastPercent = -1;
  const ProgressReport increasing = [&](int32_t percent) {
    if (percent > lastPercent) {
      lastPercent = percent;
      report(progress, percent);
    }
  };
  const auto denseSolve = [&](const double* bandA, const double* bandB) {
    std::vector<double> fullA = expandBand(n, kd, bandA), fullB = expandBand(n, kd, bandB);
    const auto un = static_cast<std::size_t>(n);
    std::vector<double> fullZ(vectors == 1 ? un * un : 1), work(8 * un);
    std::vector<int32_t> iwork(5 * un), ifail(un);
    int32_t lwork = 8 * n;
    RESONVP(vectors, range, n, fullA.data(), fullB.data(), vl, vu, il, iu, abstol, m, w,
            fullZ.data(), work.data(), lwork, iwork.data(), ifail.data(), info, increasing);
    if (vectors == 1 && info == 0)
      std::copy(fullZ.begin(), fullZ.begin() + static_cast<std::ptrdiff_t>(un) * m, z);
  };
  if (range != 1 || il != n || iu != n) {
    denseSolve(ab, bb);
    return;
  }

  const std::size_t bandSize = static_cast<std::size_t>(n) * static_cast<std::size_t>(kd + 1);
  // B = L L^T, the factor made in a copy of B.
  std::vector<double> lb(bb, bb + bandSize);
  const int32_t factorInfo = factoriseBand(n, kd, lb.data());
  if (factorInfo != 0) {
    info = n + factorInfo;
    return;
  }
  // S = sigma B - A is positive definite exactly when sigma lies above the
  // largest eigenvalue, so its band Cholesky factor tells on which side of
  // it a sigma falls.
  std::vector<double> shifted(bandSize);
  const auto factorShifted = [&](double sigma) {
    for (std::size_t i = 0; i < bandSize; ++i) shifted[i] = sigma * bb[i] - ab[i];
    return factoriseBand(n, kd, shifted.data()) == 0;
  };

  double* x = vectors == 1 ? z : nullptr;
  const RitzEstimate first = BandLanczos(n, kd, ab, lb.data())
                                 .solve(30, abstol, x, increasing, carried ? &start : nullptr);
  const double smallest = std::max(1e-12 * first.scale, std::numeric_limits<double>::min());
  // A converged Ritz value is an eigenvalue; it is the largest when nothing
  // lies above it, which one factorisation just above it confirms.
  if (first.converged &&
      factorShifted(first.theta + std::max(1e-6 * std::abs(first.theta), smallest))) {
    w[0] = first.theta;
    m = 1;
    if (carried != nullptr) carried->swap(start);
    increasing(100);
    return;
  }

  // The top of the spectrum is crowded against the spread of the rest (as
  // when the beam hardly buckles at all): shift and invert. The Ritz value
  // lies below the largest eigenvalue; sigma climbs from it until S
  // factorises, and bisection then closes in from both sides. With sigma
  // just above the largest eigenvalue, the pencil (B, S), whose eigenvalues
  // are 1 / (sigma - lambda), has its largest far clear of the others.
  double below = first.theta;
  double step = std::max({first.residual, 1e-3 * std::abs(first.theta), smallest});
  double above = below + step;
  bool bracketed = false;
  for (int attempt = 0; attempt < 200 && !bracketed; ++attempt, step *= 4.0) {
    above = below + step;
    bracketed = factorShifted(above);
  }
  for (int halving = 0; bracketed && halving < 60; ++halving) {
    if (above - below <= std::max(1e-3 * std::abs(above), smallest)) break;
    const double middle = below + (above - below) / 2;
    if (factorShifted(middle)) {
      above = middle;
    } else {
      below = middle;
    }
  }
  if (bracketed && factorShifted(above)) {
    const RitzEstimate inverted =
        BandLanczos(n, kd, bb, shifted.data()).solve(300, 0.0, x, increasing);
    if (inverted.converged && inverted.theta > 0.0) {
      w[0] = above - 1.0 / inverted.theta;
      m = 1;
      if (x != nullptr) {
        // The vector came normalised against S; bring it to x^T B x = 1.
        std::vector<double> bx(static_cast<std::size_t>(n));
        multiplyBand(n, kd, bb, x, bx.data());
        double xBx = 0.0;
        for (int32_t i = 0; i < n; ++i) xBx = xBx + x[i] * bx[static_cast<std::size_t>(i)];
        const double xNorm = std::sqrt(xBx);
        for (int32_t i = 0; i < n; ++i) x[i] /= xNorm;
      }
      increasing(100);
      return;
    }
  }
  // The dense driver is slow on large orders but always gets there.
  denseSolve(ab, bb);
}

}  // namespace zel::resolvp
