// The resistance of a GWX section as the program builds it: the model written
// by the bare solid-slab writer, run through the thermal solver up to minute
// 0 (20 degC everywhere), then asked for its resistances. (This test alone
// reaches up to the writers, as the solver's benchmark does.)

#include "libs/rth/Crmst.h"

#include "core/tests/TestSupport.h"
#include "thermal/GwxModels.h"
#include "thermal/tests/ModelFixture.h"

#include <gtest/gtest.h>

namespace zel::rth {
namespace {

efth::ThermalRun gwxAtMinuteZero(const test::ScratchFolder& folder) {
    thermal::ResultatsModele model;
    const thermal::StatutModele written =
        thermal::EcrireFichierEFTpGWXt1conf1(thermal::fixture::gwx(), 0, thermal::fixture::Base, folder.folder(), model);
    EXPECT_TRUE(written.ok) << written.erreur;
    efth::ThermalRunRequest rq;
    rq.modelPath = folder.file(thermal::NomFichierModele);
    rq.endTimeHours = 0;
    rq.NombreRangeesNoeuds = model.NombreRangeesNoeuds;
    rq.NoeudsParRangee = model.NoeudsParRangee;
    efth::ThermalRun run;
    EXPECT_EQ(efth::EFTHERMIQUE(rq, run), efth::ThermalStatus::Ok) << run.message;
    EXPECT_EQ(run.steps, 1);
    return run;
}

struct Blocks {
    const char* what;
    double fy, fck;  // MPa, plate and profile alike
    double saggingAxis, sagging, hoggingAxis, hogging;  // m, MN m
};

// GWX bp 42 x tp 2 under an HE 200 B (h 20, b 20, tw 0.9, tf 1.5, no root
// radius), slab 24 cm above the plate, model 0.84 m wide (cm in the writer,
// m here). Steel: plate 0.42 x 0.02 (y 0 to 0.02), bottom flange 0.20 x 0.015
// (to 0.035), web 0.009 x 0.17 (to 0.205), top flange 0.20 x 0.015 (to 0.22);
// concrete over the model's width from 0.02 to 0.26 less the steel and the
// two weld squares 0.0075 at the flange tips (which carry nothing); air beside
// the plate. Rectangle stress blocks by hand, steel at fy both ways, concrete
// at fck in compression only:
// - fy 355, fck 30 (axis in the web): the compression 0.84 x 0.04 x 30 +
//   1.065 + 0.64 x 0.015 x 30 + (0.831 x 30 + 0.009 x 355) d, d = 0.205 - a,
//   equals the tension 2.982 + 1.065 + 3.195 (0.17 - d): d = 2.22915 / 31.32,
//   a = 0.133826; M = 0.782795 about it;
// - fy 355, fck 90 puts the axis in the top flange, a = 0.206818;
// - fy 235, fck 120 (beyond the classes, to put the axis above the
//   profile): 0.84 (0.26 - a) 120 = 3.743595 gives a = 0.222862 in the slab;
// - hogging, the plate's 0.42 x 355 a = the rest of the steel in tension:
//   a = 5.65515 / (2 x 149.1) = 0.018964 (no concrete below the plate's top).
TEST(GwxSection, AtMinuteZeroTheResistancesAreThoseOfRectangleStressBlocks) {
    const test::ScratchFolder folder;
    const efth::ThermalRun run = gwxAtMinuteZero(folder);
    const Blocks cases[] = {
        {"axis in the slab", 235, 120, 0.222862, 0.671722, 0.018964, 0.196589},
        {"axis in the top flange", 355, 90, 0.206818, 0.936673, 0.018964, 0.296975},
        {"axis in the web", 355, 30, 0.133826, 0.782795, 0.018964, 0.296975},
    };
    for (const Blocks& c : cases) {
        SCOPED_TRACE(c.what);
        ResistanceInput in;
        in.CodeModeleThermique = 10, in.fyPlaque = c.fy, in.fyProfil = c.fy, in.fck = c.fck;
        Resistances m, v, w;
        ASSERT_EQ(CRMST(run, 1, in, Request::Bending, 1.0, m), ResistanceStatus::Ok);
        ASSERT_EQ(CRMST(run, 1, in, Request::Shear, 1.0, v), ResistanceStatus::Ok);
        ASSERT_EQ(CRMST(run, 1, in, Request::Weld, 1.0, w), ResistanceStatus::Ok);
        EXPECT_NEAR(m.saggingAxis, c.saggingAxis, 1e-5);
        EXPECT_NEAR(m.sagging, c.sagging, 1e-3 * c.sagging);
        EXPECT_NEAR(m.hoggingAxis, c.hoggingAxis, 1e-5);
        EXPECT_NEAR(m.hogging, c.hogging, 1e-3 * c.hogging);
        // A_w fy = 0.009 x 0.17 fy; b_p t_p fy = 0.42 x 0.02 fy.
        EXPECT_NEAR(v.force, 0.009 * 0.17 * c.fy, 1e-3 * v.force);
        EXPECT_NEAR(w.force, 0.42 * 0.02 * c.fy, 1e-3 * w.force);
    }
}

}  // namespace
}  // namespace zel::rth
