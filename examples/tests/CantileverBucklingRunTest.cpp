// The buckling check of a cantilever whose own slot of the slab weight was
// left behind, calculated by the built program in its automatic mode.

#include "examples/tests/ExampleVariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zel::exemples {
namespace {

// The M_cr figures of a note, in order ("\T08M\-cr\= =  <kN.m> kN.m").
std::vector<std::string> momentsCritiques(const std::string& note) {
    const std::string marque = "\\T08M\\-cr\\= = ";
    std::vector<std::string> m;
    for (size_t i = note.find(marque); i != std::string::npos; i = note.find(marque, i + 1)) {
        const size_t debut = note.find_first_not_of(' ', i + marque.size());
        m.push_back(note.substr(debut, note.find(" kN.m", debut) - debut));
    }
    return m;
}

// The M_cr figures of the project with the right cantilever's slot of the
// slab weight (surface load 1 of the permanent case, daN/cm2) set to `slot`,
// the detailed checks in the note.
std::vector<std::string> momentsAvecSlot(double slot) {
    return momentsCritiques(noteDonneesEssai(
        "Composite_cantilever_stale_slab_slot.ZEL",
        [slot](ProjectData& p) { p.Chargements[1].ChargesSurfaciques(2, 1) = slot; },
        {"OPTIONSRESULTATS=111"}));
}

// IPE 360 under a deck slab of 3.70 kN/m2 (0.036953 daN/cm2, the main span's
// slot), 7.5 m span and a 2.0 m right cantilever whose own slot kept the new
// project's 3.20 kN/m2. The analysis puts 3.70 kN/m2 on the cantilever; its
// buckling model took 3.20, and the cantilever's M_cr came out 161.42 kN.m
// where the project with the slot made 3.70 gives 159.57 (+1.2 %, unsafe);
// with the slot at 0 a figure of 397.14 was reported for 357.45 (+11 %). The
// reference is the project with its slots equal, whose buckling model and
// analysis agree: whatever the slot holds, the figures are its (148.37,
// 149.77, 146.99, 159.57, 159.57, 155.23 kN.m in the note's order).
TEST(CantileverBucklingRun, TheCantileverTakesTheSlabWeightTheAnalysisApplies) {
    const std::vector<std::string> sain = momentsAvecSlot(0.036953);
    EXPECT_NE(std::find(sain.begin(), sain.end(), "159.57"), sain.end())
        << testing::PrintToString(sain);
    for (double slot : {0.031953, 0.0}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(momentsAvecSlot(slot), sain);
    }
}

}  // namespace
}  // namespace zel::exemples
