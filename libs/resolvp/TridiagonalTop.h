#pragma once
// The largest eigenvalue of a small symmetric tridiagonal matrix and its unit
// eigenvector: the Ritz pair a Lanczos iteration takes at every step.

#include <cstdint>

namespace zel::resolvp {

// alpha: the k diagonal terms; beta: the k - 1 off-diagonal terms, each
// above 0 (an unreduced Lanczos matrix). On success theta is the largest
// eigenvalue and s (k values) its eigenvector of unit length, every
// component positive. False (theta and s unspecified) when the matrix is not
// of that form or the iteration does not settle: the caller then takes a
// general routine.
bool LargestTridiagonalPair(int32_t k, const double* alpha, const double* beta, double& theta,
                            double* s);

}  // namespace zel::resolvp
