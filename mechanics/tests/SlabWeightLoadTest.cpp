#include "mechanics/NewProject.h"
#include "mechanics/SlabWeightLoad.h"

#include <gtest/gtest.h>

using namespace zel;

namespace {

// A solid slab of 12 cm at 25 kN/m3 (normal-weight concrete, EN 1991-1-1
// Table A.1): 25 x 0.12 = 3 kN/m2 = 300 daN/m2 = 0.03 daN/cm2.
ProjectData dalleDe12() {
    ProjectData p;
    RunState run;
    Settings settings;
    InitialiserDonnees(p, run, settings);
    p.DallePresente = -1;
    p.TypeDalle = 0;
    p.EpaisseurDalle = 12;
    p.HauteurRenformis = 0;
    p.DensiteBeton = 25;
    p.Portees[0] = 150;
    p.Portees[1] = 600;
    p.Portees[2] = 0;
    return p;
}

}  // namespace

TEST(SlabWeightLoad, WritesTheSlabWeightOnEveryExistingLengthOnly) {
    ProjectData p = dalleDe12();
    for (int i = 0; i <= 2; ++i)
        p.Chargements[1].ChargesSurfaciques(i, 1) = 0.5;
    p.Chargements[1].ChargesSurfaciques(1, 2) = 0.7;
    EcrirePoidsDalle(p);
    EXPECT_DOUBLE_EQ(p.Chargements[1].ChargesSurfaciques(0, 1), 0.03);
    EXPECT_DOUBLE_EQ(p.Chargements[1].ChargesSurfaciques(1, 1), 0.03);
    // No right cantilever: its entry and the other loads stay.
    EXPECT_DOUBLE_EQ(p.Chargements[1].ChargesSurfaciques(2, 1), 0.5);
    EXPECT_DOUBLE_EQ(p.Chargements[1].ChargesSurfaciques(1, 2), 0.7);
}

TEST(SlabWeightLoad, TellsALoadTheUserChangedFromTheComputedWeight) {
    ProjectData p = dalleDe12();
    const struct {
        double charge;
        bool different;
    } cas[] = {{0.03, false}, {0.030009, false}, {0.030011, true}, {0.035, true}, {0, true}};
    for (const auto& c : cas) {
        p.Chargements[1].ChargesSurfaciques(1, 1) = c.charge;
        EXPECT_EQ(PoidsDalleDifferentDeCharge(p), c.different) << c.charge;
    }
}
