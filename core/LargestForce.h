#pragma once
// The largest of one force met along a beam, kept with its sign.

#include <cmath>

namespace zel {

// a beats b, two magnitudes of one force, only by more than a Single's last
// digit (relative 1e-6): the equal end shears of a symmetric beam keep the
// first one's sign whatever rounding the data went through.
inline bool NettementPlusGrand(double a, double b) { return a > b + 1e-6 * std::fabs(b); }

}  // namespace zel
