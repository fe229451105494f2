#pragma once
// Line end of the calculation note: a piece written without it is continued
// by the next piece.

#include <ostream>

namespace zel {

inline void finLigne(std::ostream& note) { note << "\r\n"; }

}  // namespace zel
