#pragma once
// The sign of bending whose class and resistance a point of a slim-floor beam
// takes: that of its moment, sagging where no moment acts (M = 0, at a simple
// support). The ultimate table and the fire check take the resistance and
// print it under the same sign by this one rule.

namespace zel {

inline bool FlexionPositive(double M) { return M >= 0; }

}  // namespace zel
