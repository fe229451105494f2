#include "core/PhysicalRanges.h"

#include "core/Numbers.h"

namespace zel {

std::string PlagePhysique::attendu() const {
    std::string s = std::string(quoi) + " from " + plainText(min) + " to " + plainText(max);
    if (*unite)
        s += std::string(" ") + unite;
    return s;
}

}  // namespace zel
