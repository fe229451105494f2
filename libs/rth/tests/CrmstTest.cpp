#include "libs/rth/Crmst.h"

#include "libs/rth/tests/SectionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace zel::rth {
namespace {

using test::Block;
using test::Section;

enum { Plate, Web, Flange, Concrete };

// A slim-floor section small enough to work by hand (m): a plate 0.40 x 0.02
// under a web 0.02 x 0.14 and a flange 0.20 x 0.02, in a slab 1.0 m wide
// reaching 0.30 m, concrete beside the web and the flange and above; voids
// beside the plate. Cells of 1 cm or 2 cm up the height, so that every axis
// cuts a cell, and skins of 1 micrometre in the concrete along the steel.
Section slimFloor() {
    constexpr double e = 1e-6;
    Section s;
    s.materials = {"STEEL_BPT", "STEEL_WEB", "STEEL_TFL", "CONCRETE_N"};
    s.x = {0, 0.3, 0.4 - e, 0.4, 0.49 - e, 0.49, 0.51, 0.51 + e, 0.6, 0.6 + e, 0.7, 1.0};
    test::cutInto(s.y, 0, 0.02, 2);
    test::cutInto(s.y, 0.02, 0.16, 7);
    test::cutInto(s.y, 0.16, 0.18, 2);
    test::cutInto(s.y, 0.18, 0.30, 6);
    for (double skin : {0.02 + e, 0.16 - e, 0.18 + e, 0.30}) s.y.push_back(skin);
    std::sort(s.y.begin(), s.y.end());
    s.blocks = {{0, 0.02, 1.0, 0.30, Concrete}, {0.3, 0, 0.7, 0.02, Plate}, {0.49, 0.02, 0.51, 0.16, Web},
                {0.4, 0.16, 0.6, 0.18, Flange}};
    return s;
}

ResistanceInput strengths(double fck = 40) {
    ResistanceInput in;
    in.CodeModeleThermique = 10, in.fyPlaque = 460, in.fyProfil = 355, in.fck = fck;
    return in;
}

Resistances ask(const efth::ThermalRun& run, const ResistanceInput& in, Request rq, double factor = 1.0) {
    Resistances r;
    EXPECT_EQ(CRMST(run, 1, in, rq, factor, r), ResistanceStatus::Ok);
    return r;
}

// Web force A_w fy = 0.02 x 0.14 x 355 = 0.994 MN; plate b t fy =
// 0.40 x 0.02 x 460 = 3.68 MN (hand).
constexpr double WebForce = 0.994, PlateForce = 3.68;

struct Blocks {
    const char* what;
    double fck;
    double saggingAxis, sagging, hoggingAxis, hogging;  // m, MN m
};

// At 20 degC: moments of rectangle stress blocks, worked by hand (steel at fy
// both ways, concrete at fck above the axis in sagging, below it in hogging).
// fck 60: 1.0 x (0.30 - a) x 60 = 3.68 + 0.994 + 1.42 gives a = 0.198433 in
// the slab, M = 60 x 0.101567^2 / 2 + 3.68 x (a - 0.01) + 0.994 x (a - 0.09)
// + 1.42 x (a - 0.17) = 1.151066. Hogging: the plate's 184 a = 6.094 - 184 a,
// a = 0.016560, M = 184 (a^2 + (0.02 - a)^2) / 2 + 0.994 x 0.07344 +
// 1.42 x 0.15344 = 0.317202, the concrete above the axis in tension.
TEST(Crmst, AtTwentyDegreesTheResistancesAreThoseOfRectangleStressBlocks) {
    const Blocks cases[] = {
        {"axis in the slab", 60, 0.198433, 1.151066, 0.016560, 0.317202},
        {"axis in the top flange", 40, 0.172563, 1.012448, 0.016560, 0.317202},
        {"axis in the web", 20, 0.144201, 0.826762, 0.016560, 0.317202},
    };
    const efth::ThermalRun run = slimFloor().uniform(20);
    for (const Blocks& c : cases) {
        SCOPED_TRACE(c.what);
        const Resistances m = ask(run, strengths(c.fck), Request::Bending);
        EXPECT_NEAR(m.saggingAxis, c.saggingAxis, 1e-6);
        EXPECT_NEAR(m.sagging, c.sagging, 1e-6);
        EXPECT_NEAR(m.hoggingAxis, c.hoggingAxis, 1e-6);
        EXPECT_NEAR(m.hogging, c.hogging, 1e-6);
        EXPECT_EQ(m.force, 0);
    }
    const Resistances v = ask(run, strengths(), Request::Shear), w = ask(run, strengths(), Request::Weld);
    EXPECT_NEAR(v.force, WebForce, 1e-9);
    EXPECT_NEAR(w.force, PlateForce, 1e-9);
    EXPECT_EQ(v.sagging + v.hogging + w.sagging + w.hogging, 0);
}

struct Heating {
    const char* what;
    double steel, concrete;  // uniform temperatures (degC)
    double ky;               // EN 1993-1-2 Table 3.1
    double saggingAxis, sagging, hogging;
};

// Uniform heating: the forces take k_y,theta of EN 1993-1-2 Table 3.1, the
// moments the same rectangle blocks by hand with k_y fy and k_c fck
// (EN 1992-1-2 Table 3.1 siliceous, 0.60 at 500 degC), fck 40; the hogging
// axis stays in the plate (0.016560) while the steel is uniform.
TEST(Crmst, UniformHeatingTakesTheReductionFactorsOfTheTables) {
    const Heating cases[] = {
        {"steel 400", 400, 20, 1.00, 0.172563, 1.012448, 0.317202},
        {"steel 550", 550, 20, 0.625, 0.204781, 0.731505, 0.198251},
        {"steel 700", 700, 20, 0.23, 0.264960, 0.311367, 0.072957},
        {"concrete 500", 20, 500, 1.00, 0.160062, 0.870020, 0.317202},
    };
    for (const Heating& c : cases) {
        SCOPED_TRACE(c.what);
        const efth::ThermalRun run = slimFloor().heated({Plate, Web, Flange}, c.steel, c.concrete);
        const Resistances m = ask(run, strengths(), Request::Bending);
        EXPECT_NEAR(m.saggingAxis, c.saggingAxis, 1e-5);
        EXPECT_NEAR(m.sagging, c.sagging, 1e-5);
        EXPECT_NEAR(m.hoggingAxis, 0.016560, 1e-5);
        EXPECT_NEAR(m.hogging, c.hogging, 1e-5);
        EXPECT_NEAR(ask(run, strengths(), Request::Shear).force, c.ky * WebForce, 1e-9);
        EXPECT_NEAR(ask(run, strengths(), Request::Weld).force, c.ky * PlateForce, 1e-9);
    }
}

}  // namespace
}  // namespace zel::rth
