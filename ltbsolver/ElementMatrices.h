#pragma once
// Matrices of one thin-walled beam element with the degrees of freedom
// v1, theta1, v'1, theta'1, v2, theta2, v'2, theta'2 (local 1 to 8), held as
// the packed lower triangle by rows: (i, j), i >= j, at PackedIndex(i, j).

#include "ltbsolver/SymmetricBand.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zel::vrillo {

using ElementMatrix = std::array<double, 37>;   // terms 1..36, 0 unused
using ElementSprings = std::array<double, 9>;   // springs 1..8, 0 unused

constexpr int32_t PackedIndex(int32_t i, int32_t j) { return i * (i - 1) / 2 + j; }

// Elastic stiffness (lateral bending E Iz, warping E Iw, St Venant torsion
// G It) seen from the nodes through the springs. Returns the code of the
// condensation: 0 done, else the matrix is left uncondensed.
int ElementStiffnessMatrix(float E, float G, float L, float Iz, float It, float Iw,
                           const ElementSprings& springs, ElementMatrix& Ke);

// Ke := P (K + P)^-1 K with P the diagonal of the springs (1e30 rigid, 0
// released). Returns the code of CholeskyPacked; Ke is unchanged unless 0.
int CondenseConnectionSprings(const ElementSprings& springs, ElementMatrix& Ke);

// In-place packed Cholesky A = C C^T (A[1..n(n+1)/2]). Returns 0, -1 for
// n < 1 or a pivot not positive, or k - 1 when pivot k >= 2 was the first to
// fall to eps times its diagonal or below.
int CholeskyPacked(double* A, int n, double eps);

// Adds the element matrix of element e into the global matrix.
void AssembleElement(int e, const ElementMatrix& Ke, SymmetricBand& global);

// F(x2) - F(x1), F(x) = x^n (c0 + c1 x + ... + c6 x^6), rounded to single.
float PolynomialIntegral(double x1, double x2, int n, double c0, double c1, double c2, double c3,
                         double c4, double c5, double c6);

// Geometric stiffness of the element under the end moments m1, m2 (linear
// between them), with the monosymmetry coefficient betaZ and the load-height
// terms of the point loads (F, xi, z) and distributed loads (q1 at xi1 to q2
// at xi2, height zq) on it. Lists are read from 1 to NF and 1 to NQ.
void ElementGeometricMatrix(float L, float betaZ, float m1, float m2, int16_t NF, int16_t NQ,
                            const std::vector<float>& F, const std::vector<float>& xi,
                            const std::vector<float>& z, const std::vector<float>& q1,
                            const std::vector<float>& xi1, const std::vector<float>& q2,
                            const std::vector<float>& xi2, const std::vector<float>& zq,
                            ElementMatrix& Kg);

}  // namespace zel::vrillo
