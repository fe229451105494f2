#include "core/PhysicalRanges.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"

namespace zel {

std::string PlagePhysique::attendu() const {
    std::string s = std::string(quoi) + " from " + plainText(min) + " to " + plainText(max);
    if (*unite)
        s += std::string(" ") + unite;
    return s;
}

void exigerPlage(const PlagePhysique& plage, double v, const std::string& where) {
    if (!plage.admet(v))
        raiseError(ErrorNumber::InvalidCall, (where.empty() ? "" : where + ": ") + plage.attendu() +
                                                 " was expected, not " + plainText(v));
}

}  // namespace zel
