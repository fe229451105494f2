// The resistances of sections as the program builds them: the models written
// by the bare solid-slab writers, run through the thermal solver up to minute
// 0 (20 degC everywhere), then asked for their resistances. (These tests alone
// reach up to the writers, as the solver's benchmark does.)

#include "libs/rth/Crmst.h"

#include "core/tests/TestSupport.h"
#include "thermal/GwxModels.h"
#include "thermal/KztYlmModels.h"
#include "thermal/ModelDispatch.h"
#include "thermal/tests/FireProjectFixture.h"
#include "thermal/tests/ModelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zel::rth {
namespace {

efth::ThermalRun runOf(const test::ScratchFolder& folder, const thermal::StatutModele& written,
                       const thermal::ResultatsModele& model, double hours = 0, double coarser = 1) {
    EXPECT_TRUE(written.ok) << written.erreur;
    efth::ThermalRunRequest rq;
    rq.modelPath = folder.file(thermal::NomFichierModele);
    rq.endTimeHours = hours;
    efth::Subdivision& cells = rq.options.cells;
    cells.steelCell *= coarser, cells.exposedCell *= coarser, cells.otherCell *= coarser;
    rq.NombreRangeesNoeuds = model.NombreRangeesNoeuds;
    rq.NoeudsParRangee = model.NoeudsParRangee;
    efth::ThermalRun run;
    EXPECT_EQ(efth::EFTHERMIQUE(rq, run), efth::ThermalStatus::Ok) << run.message;
    return run;
}

efth::ThermalRun gwx(const test::ScratchFolder& folder, double hours = 0, double coarser = 1) {
    thermal::ResultatsModele model;
    const thermal::StatutModele written =
        thermal::EcrireFichierEFTpGWXt1conf1(thermal::fixture::gwx(), 0, thermal::fixture::Base, folder.folder(), model);
    return runOf(folder, written, model, hours, coarser);
}

struct Blocks {
    const char* what;
    double fy, fck;  // MPa, plate and profile alike
    double saggingAxis, sagging, hoggingAxis, hogging;  // m, MN m
};

// The bending resistances of the run at minute 0, the concrete counted over
// the band only, against the hand figures (plate and profile at the same fy).
void bendingOfBand(const efth::ThermalRun& run, int code, Bande band, const Blocks& hand) {
    ResistanceInput in;
    in.CodeModeleThermique = code, in.fyPlaque = hand.fy, in.fyProfil = hand.fy, in.fck = hand.fck;
    in.betonCompte = band;
    Resistances m;
    ASSERT_EQ(CRMST(run, 1, in, Request::Bending, 1.0, m), ResistanceStatus::Ok);
    EXPECT_NEAR(m.saggingAxis, hand.saggingAxis, 1e-5);
    EXPECT_NEAR(m.sagging, hand.sagging, 1e-3 * hand.sagging);
    EXPECT_NEAR(m.hoggingAxis, hand.hoggingAxis, 1e-5);
    EXPECT_NEAR(m.hogging, hand.hogging, 1e-3 * hand.hogging);
}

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
TEST(WrittenModels, TheGwxSectionAtMinuteZeroHasTheResistancesOfRectangleStressBlocks) {
    const test::ScratchFolder folder;
    const efth::ThermalRun run = gwx(folder);
    ASSERT_EQ(run.steps, 1);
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

// The plate of each family by its model code, at 20 degC (the sections of
// the writers' tests, cm): type 4 (code 20) its bottom plate "STEEL_BFL"
// 40 x 2 under a web 0.75 from 2 to 13.25; type 5 (code 30) the plate
// "STEEL_TFL" 20 x 1.5 on a web 0.75 from 1.25 to 12.5; type 6 (code 30, no
// plate: its top flange 18 x 1.5 at the profile's fy) on a web 1 from 1.5 to
// 18.5. Forces b t fy and A_w fy by hand, fy 460 for a plate, 355 otherwise.
TEST(WrittenModels, EachFamilyWeldsItsOwnPlate) {
    struct Case {
        int type, code;
        double fyPlate, plate, web;  // MPa, MN, MN
    } cases[] = {
        {4, 20, 460, 0.40 * 0.02 * 460, 0.0075 * 0.1125 * 355},
        {5, 30, 460, 0.20 * 0.015 * 460, 0.0075 * 0.1125 * 355},
        {6, 30, 355, 0.18 * 0.015 * 355, 0.01 * 0.17 * 355},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const test::ScratchFolder folder;
        thermal::ResultatsModele model;
        const efth::ThermalRun run = runOf(
            folder,
            thermal::EcrireFichierEFTpKZTABt1conf1(thermal::fixture::kzt(c.type), thermal::fixture::Base, folder.folder(),
                                                  model),
            model);
        ResistanceInput in;
        in.CodeModeleThermique = c.code, in.fyPlaque = c.fyPlate, in.fyProfil = 355, in.fck = 30;
        Resistances v, w, m;
        ASSERT_EQ(CRMST(run, 1, in, Request::Shear, 1.0, v), ResistanceStatus::Ok);
        ASSERT_EQ(CRMST(run, 1, in, Request::Weld, 1.0, w), ResistanceStatus::Ok);
        EXPECT_NEAR(v.force, c.web, 1e-3 * c.web);
        EXPECT_NEAR(w.force, c.plate, 1e-3 * c.plate);
        EXPECT_EQ(CRMST(run, 1, in, Request::Bending, 1.0, m), ResistanceStatus::Ok);
        EXPECT_GT(m.sagging, m.hogging);  // the slab compressed against the steel alone
    }
}

// The four models of a floor of precast units at minute 0, the concrete
// counted only over the infill between the ends of the units' bearings, Ls
// from each end of the plate: w0 = bp - 2 Ls about the beam's axis, which
// lies at bp in the model (2 bp wide). Rectangle stress blocks by hand, fy
// 355, fck 30, the protected twins alike with every level raised by the
// layer (which carries nothing):
// - GWX (bp 42, Ls 7): w0 = 0.28 from x 0.28 to 0.56, the concrete above
//   the plate less the steel and the weld squares 0.0075 at the bottom
//   flange's tips. The axis in the bottom flange: 30 (0.28 x 0.04 + 0.08 x
//   0.015 + 0.271 x 0.17) + 1.065 + 0.54315 + (0.08 x 30 + 71)(0.035 - a) =
//   2.982 + 71 (a - 0.02), a = 4.36925 / 144.4 = 0.030258, M = 0.508868
//   (the whole model's 0.84 m of concrete gave 0.782795 on a solid slab);
// - KZT type A (plate 40 x 2, Ls 8): w0 = 0.24 from x 0.28 to 0.52, the
//   top flange (0.26) wider than the infill. The axis in the web: 30 x
//   0.24 x 0.115 + 1.15375 + (30 x 0.2325 + 2.6625)(0.1325 - a) = 2.84 +
//   2.6625 (a - 0.02), a = 0.471969 / 12.3 = 0.038371 (above the weld
//   squares, 0.01 up), M = 0.375429.
// Hogging: no concrete below the plate's top, the steel alone: GWX a =
// 0.018964, M = 0.296975; KZT a = 0.015117, M = 0.178871.
TEST(WrittenModels, OnPrecastUnitsOnlyTheInfillCounts) {
    struct Case {
        const char* what;
        bool gwx, protegee;
        double from, to;  // m
        double saggingAxis, sagging, hoggingAxis, hogging;
    } cases[] = {
        {"GWX bare", true, false, 0.28, 0.56, 0.030258, 0.508868, 0.018964, 0.296975},
        {"GWX protected", true, true, 0.28, 0.56, 0.030258, 0.508868, 0.018964, 0.296975},
        {"KZT type A bare", false, false, 0.28, 0.52, 0.038371, 0.375429, 0.015117, 0.178871},
        {"KZT type A protected", false, true, 0.28, 0.52, 0.038371, 0.375429, 0.015117, 0.178871},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::ScratchFolder folder;
        thermal::ResultatsModele model;
        const thermal::EntreeProtection p = thermal::fixture::spray(20);
        const std::string& base = thermal::fixture::Base;
        const thermal::StatutModele written =
            c.gwx ? (c.protegee ? thermal::EcrireFichierEFTpGWXt4conf2(thermal::fixture::gwx(), 0, p, base,
                                                                      folder.folder(), model)
                                : thermal::EcrireFichierEFTpGWXt4conf1(thermal::fixture::gwx(), 0, base,
                                                                      folder.folder(), model))
                  : (c.protegee ? thermal::EcrireFichierEFTpKZTABt4conf2(thermal::fixture::kzt(4), p, base,
                                                                        folder.folder(), model)
                                : thermal::EcrireFichierEFTpKZTABt4conf1(thermal::fixture::kzt(4), base,
                                                                        folder.folder(), model));
        const efth::ThermalRun run = runOf(folder, written, model);
        ASSERT_EQ(run.steps, 1);
        // The layer under the plate, as modelled (m).
        const double layer = c.protegee ? thermal::epaisseurModelee(p) : 0;
        bendingOfBand(run, c.gwx ? 10 : 20, Bande{c.from, c.to},
                      {c.what, 355, 30, c.saggingAxis + layer, c.sagging, c.hoggingAxis + layer, c.hogging});
    }
}

// Edge beams under a solid slab at minute 0: the floor lies on one side, so
// the concrete counts from the free tip of the flange b, in the model (whose
// beam axis lies at the width of the plate or flange the slab bears on) at
// the axis less b / 2, to the model's end on the slab side; the band as the
// fire calculation takes it from the project. A GWX or KZT type A plate is
// flush with the tip of the flange above it and reaches towards the slab
// only (the model centres it, so from the free end of the plate the band
// would count (bp - b) / 2 of concrete that is not there). Rectangle stress
// blocks by hand, fy 355, fck 30 (MN, m):
// - GWX (bp 42, b 20): 0.42 - 0.10 = 0.32 to 0.84, 0.52 wide. The axis in
//   the web, d = 0.205 - a: 30 (0.52 x 0.04 + 0.32 x 0.015) + 1.065 + (0.511
//   x 30 + 3.195) d = 2.982 + 1.065 + 3.195 (0.17 - d), 1.833 + 18.525 d =
//   4.59015 - 3.195 d, d = 2.75715 / 21.72, a = 0.078059; M = 0.672606
//   (from the plate's free end, 0.21, 0.720021; the whole model's 0.84 m
//   gave 0.782795);
// - KZT type A (plate 40, T flange 26): 0.40 - 0.13 = 0.27 to 0.80, 0.53
//   wide. The concrete above the T, 0.53 x 0.115 x 30 = 1.8285, beside its
//   flange 0.27 x 0.0125 x 30 = 0.10125 and the flange 1.15375 make 3.0835,
//   short of the plate and web's 2.84 + 0.299531: the axis in the web, d =
//   0.1325 - a: 3.0835 + (0.5225 x 30 + 2.6625) d = 2.84 + 2.6625 (0.1125 -
//   d), d = 0.056031 / 21, a = 0.129832; M = 0.500513 (from the plate's free
//   end, 0.20, 0.517541; the whole model 0.564050);
// - YLM (bottom flange 30): 0.15 to 0.60, 0.45 wide. The axis in the web,
//   d = 0.185 - a: 30 (0.45 x 0.055 + 0.27 x 0.015) + 0.9585 + (0.44 x 30 +
//   3.55) d = 1.5975 + 3.55 (0.17 - d), d = 0.3785 / 20.3, a = 0.166355;
//   M = 0.370981.
// Hogging: the axis below the top of the plate or flange, the steel alone,
// as over precast units; the YLM's 106.5 a = 106.5 (0.015 - a) + 0.6035 +
// 0.9585, a = 0.014833, M = 0.233410.
TEST(WrittenModels, AnEdgeBeamCountsTheSlabOnItsFloorSideOnly) {
    const struct {
        int type, code;
        double plate, flange;  // cm, the section of the writer's fixture
        Bande band;
        Blocks hand;
    } cases[] = {
        {3, 10, 42, 20, {0.32, 0.84}, {"GWX", 355, 30, 0.078059, 0.672606, 0.018964, 0.296975}},
        {4, 20, 40, 26, {0.27, 0.80}, {"KZT type A", 355, 30, 0.129832, 0.500513, 0.015117, 0.178871}},
        {6, 30, 0, 30, {0.15, 0.60}, {"YLM", 355, 30, 0.166355, 0.370981, 0.014833, 0.233410}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand.what);
        ProjectData p = essai::projetGWX();
        p.TypePoutre = c.type, p.TypeDalle = 0, p.PoutreDeRive = -1;
        p.Renfort.LargeurRenfort = c.plate, p.Profil.Largeur = c.flange;
        const auto band = thermal::BetonCompteModele(p);
        ASSERT_TRUE(band.has_value());
        EXPECT_NEAR(band->first, c.band.debut, 1e-12);
        EXPECT_NEAR(band->second, c.band.fin, 1e-12);
        const test::ScratchFolder folder;
        thermal::ResultatsModele model;
        const efth::ThermalRun run =
            c.type == 3 ? gwx(folder)
                        : runOf(folder,
                                thermal::EcrireFichierEFTpKZTABt1conf1(thermal::fixture::kzt(c.type),
                                                                      thermal::fixture::Base, folder.folder(), model),
                                model);
        ASSERT_EQ(run.steps, 1);
        bendingOfBand(run, c.code, Bande{band->first, band->second}, c.hand);
    }
}

// The section heats all through a standard fire, so every resistance falls
// from one 3-minute step to the next (a coarser grid keeps the run short).
TEST(WrittenModels, TheGwxResistancesFallAsTheFireGoesOn) {
    const test::ScratchFolder folder;
    const efth::ThermalRun run = gwx(folder, 33.0 / 60, 2);
    ASSERT_EQ(run.steps, 12);
    ResistanceInput in;
    in.CodeModeleThermique = 10, in.fyPlaque = 355, in.fyProfil = 355, in.fck = 30;
    // Sagging, hogging, web and plate at the step before.
    double last[4] = {0, 0, 0, 0};
    for (int step = 1; step <= run.steps; ++step) {
        SCOPED_TRACE(step);
        Resistances m, v, w;
        ASSERT_EQ(CRMST(run, step, in, Request::Bending, 1.0, m), ResistanceStatus::Ok);
        ASSERT_EQ(CRMST(run, step, in, Request::Shear, 1.0, v), ResistanceStatus::Ok);
        ASSERT_EQ(CRMST(run, step, in, Request::Weld, 1.0, w), ResistanceStatus::Ok);
        const double now[4] = {m.sagging, m.hogging, v.force, w.force};
        for (int k = 0; k < 4 && step > 1; ++k) EXPECT_LE(now[k], last[k] * (1 + 1e-9)) << k;
        std::copy(now, now + 4, last);
    }
    // At 33 minutes the bare plate is well above 400 degC (EN 1993-1-2
    // Table 3.1: k_y < 1): its force is below b_p t_p fy = 2.982 MN.
    EXPECT_LT(last[3], 0.9 * 0.42 * 0.02 * 355);
}

}  // namespace
}  // namespace zel::rth
