#pragma once
// The sign of bending whose class and resistance a point of a slim-floor beam
// takes: that of its moment, sagging where no moment acts (M = 0, at a simple
// support). The ultimate table and the fire check take the resistance and
// print it under the same sign by this one rule.

#include <cmath>

namespace zel {

inline bool FlexionPositive(double M) { return M >= 0; }

// The moment a point is checked for: the analysis leaves a round-off of
// either sign where no moment acts (1e-9 daN.cm at a pinned support), so a
// moment below a hundred-thousandth of the largest sagging moment Mmax of
// its load pattern counts as 0.
inline double MomentRetenu(double M, double Mmax) { return Mmax / 100000 > std::abs(M) ? 0 : M; }

}  // namespace zel
