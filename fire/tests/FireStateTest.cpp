#include "fire/FireState.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Blanks and tabs around the class are no part of it; inside, they are.
TEST(DureeRequiseFeu, TheSevenClassesAsWrittenElseZero) {
    const struct {
        const char* classe;
        double minutes;
    } cases[] = {{"R15", 15},   {"R30", 30},   {"R60", 60},  {"R90", 90},    {"R120", 120},
                 {"R180", 180}, {"R240", 240}, {"r60", 0},   {" R60", 60},   {"R60 ", 60},
                 {"R60\t", 60}, {"R 60", 0},   {"R45", 0},   {"", 0}};
    for (const auto& c : cases) {
        ParametresFeu feu;
        feu.DureeExigee = c.classe;
        EXPECT_EQ(DureeRequiseFeu(feu), c.minutes) << '"' << c.classe << '"';
    }
}

}  // namespace
}  // namespace zel
