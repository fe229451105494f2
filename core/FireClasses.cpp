#include "core/FireClasses.h"
#include "core/Text.h"

#include <iterator>

namespace zel {

namespace {

constexpr struct {
    std::string_view classe;
    int minutes;
} Classes[] = {{"R15", 15},   {"R30", 30},   {"R60", 60},  {"R90", 90},
               {"R120", 120}, {"R180", 180}, {"R240", 240}};

}  // namespace

int MinutesClasseFeu(std::string_view texte) {
    const std::string classe = TrimField(texte);
    for (const auto& c : Classes)
        if (classe == c.classe)
            return c.minutes;
    return 0;
}

std::string ListeClassesFeu() {
    std::string liste;
    const size_t n = std::size(Classes);
    for (size_t i = 0; i < n; ++i)
        liste += std::string(i == 0 ? "" : i + 1 == n ? " or " : ", ") + std::string(Classes[i].classe);
    return liste;
}

}  // namespace zel
