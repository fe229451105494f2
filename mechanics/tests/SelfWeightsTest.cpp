#include "mechanics/NewProject.h"
#include "mechanics/SelfWeights.h"

#include "core/Flag.h"
#include "core/RuntimeError.h"

#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zel;
using zel::test::errorNumberOf;

namespace {

ProjectData newProject() {
    ProjectData p;
    RunState run;
    Settings settings;
    InitialiserDonnees(p, run, settings);
    return p;
}

// Slab weight of the default deck slab: a = (16 - 5.8) + (6.2 + 10.1)(5.8 - 0.075) / (2 x 20.7)
// = 10.2 + 2.2540459 = 12.4540459 cm; 25 x a = 311.35 -> 311 daN/m2; + 8.53 deck = 319.53 daN/m2.
constexpr double DefaultSlabWeight = 0.031953;
// IPE 270: A = (27 - 2 x 1.02) x 0.66 + 2 x 13.5 x 1.02 + 0.8584074 x 1.5^2 = 45.9450 cm2;
// 45.9450 x 0.785 x 0.981 = 35.3816 daN/m -> 35.4 daN/m.
constexpr double Ipe270Weight = 0.354;

}  // namespace

TEST(SelfWeights, SlabWeightBySlabType) {
    struct Case {
        std::string name;
        std::function<void(ProjectData&)> set;
        double expected;  // daN/cm2
    };
    const std::vector<Case> cases = {
        // 25 x 16 = 400 daN/m2.
        {"solid 16 cm", [](ProjectData& p) { p.TypeDalle = 0; }, 0.04},
        // 24.9 x 16 = 398.4 -> 398 daN/m2.
        {"solid, density 24.9", [](ProjectData& p) { p.TypeDalle = 0; p.DensiteBeton = 24.9; }, 0.0398},
        // 25 x 16.5 = 412.5 -> 413 daN/m2: half rounds up.
        {"solid 16.5 cm", [](ProjectData& p) { p.TypeDalle = 0; p.EpaisseurDalle = 16.5; }, 0.0413},
        // Haunch deducted: 25 x (20 - 4) = 400 daN/m2.
        {"haunch", [](ProjectData& p) { p.TypeDalle = 3; p.EpaisseurDalle = 20; p.HauteurRenformis = 4; }, 0.04},
        // Planks: the whole thickness; neither the plank nor a haunch is deducted.
        {"planks", [](ProjectData& p) { p.TypeDalle = 1; p.EpaisseurPredalle = 5; p.HauteurRenformis = 4; }, 0.04},
        {"default deck", [](ProjectData&) {}, DefaultSlabWeight},
        // Deck height 0: the whole 16 cm, 400 daN/m2, plus the deck mass 8.53.
        {"deck of height 0", [](ProjectData& p) { p.Bac.Hauteur = 0; }, 0.040853},
        {"deck of pitch 0", [](ProjectData& p) { p.Bac.Entraxe = 0; }, 0.040853},
        // (24 - 20) + 0.03 / (25 / 1e4) = 4 + 12 = 16 cm -> 400 daN/m2.
        {"precast units",
         [](ProjectData& p) {
             p.TypeDalle = 4;
             p.EpaisseurDalle = 24;
             p.BacIntegre.Epaisseur = 20;
             p.BacIntegre.Poids = 0.03;
         },
         0.04},
        {"slab type outside 0 to 4", [](ProjectData& p) { p.TypeDalle = 5; }, 0.0},
        {"no slab", [](ProjectData& p) { p.DallePresente = FlagFalse; }, 0.0},
    };
    for (const Case& c : cases) {
        ProjectData p = newProject();
        c.set(p);
        EXPECT_NEAR(PoidsPropreDalle(p), c.expected, 1e-12) << c.name;
    }
}

TEST(SelfWeights, PrecastUnitsWithoutConcreteDensityRaiseDivisionByZero) {
    ProjectData p = newProject();
    p.TypeDalle = 4;
    p.BacIntegre.Poids = 0.03;
    p.DensiteBeton = 0;
    EXPECT_EQ(errorNumberOf([&] { PoidsPropreDalle(p); }), ErrorNumber::DivisionByZero);
}

TEST(SelfWeights, ProfileWeightByBeamType) {
    struct Case {
        std::string name;
        int typePoutre;
        std::function<void(ProjectData&)> set;
        double expected;  // daN/cm
    };
    const std::vector<Case> cases = {
        // A = (22 - 2) x 1 + 2 x 40 x 1 = 100 cm2: 78.5 kg/m x 0.981 = 77.0085 -> 77.0 daN/m.
        {"100 cm2 rolled profile", 1,
         [](ProjectData& p) {
             p.Profil.Hauteur = 22;
             p.Profil.Largeur = 40;
             p.Profil.EpaisseurSemelle = 1;
             p.Profil.EpaisseurAme = 1;
             p.Profil.RayonRaccord = 0;
         },
         0.77},
        {"IPE 270", 2, [](ProjectData&) {}, Ipe270Weight},
        // The plate of types 1 and 2 is weighed apart.
        {"IPE 270 with its plate", 1, [](ProjectData& p) { p.Renfort.RenfortPresent = FlagTrue; },
         Ipe270Weight},
        // HE 200 B on a 42 x 2 plate: 17 x 0.9 + 2 x 20 x 1.5 + 0.8584074 x 1.8^2 + 84
        // = 162.0812 cm2; x 0.785 x 0.981 = 124.816 -> 124.8 daN/m.
        {"GWX", 3, [](ProjectData&) {}, 1.248},
        // T of HE 400 B on a 50 x 2 plate: 1.35 x (20 - 2.4) + 30 x 2.4 + 0.4292037 x 2.7^2 + 100
        // = 198.8889 cm2; x 0.785 x 0.981 = 153.161 -> 153.2 daN/m.
        {"KZT type A", 4, [](ProjectData&) {}, 1.532},
        // T of HE 300 A with a 10 x 3 plate: 0.85 x (14.5 - 1.4) + 30 x 1.4 + 0.4292037 x 2.7^2 + 30
        // = 86.2639 cm2; x 0.785 x 0.981 = 66.431 -> 66.4 daN/m.
        {"KZT type B", 5, [](ProjectData&) {}, 0.664},
        // HE 200 B, top flange 12: 17 x 0.9 + 1.5 x (20 + 12) + 0.8584074 x 1.8^2 = 66.0812 cm2;
        // x 0.785 x 0.981 = 50.888 -> 50.9 daN/m; the plate left in the record does not count.
        {"YLM", 6, [](ProjectData& p) { p.Renfort.LargeurRenfort = 42; p.Renfort.EpaisseurRenfort = 2; },
         0.509},
    };
    for (const Case& c : cases) {
        ProjectData p = newProject();
        p.TypePoutre = c.typePoutre;
        InitialiserProfil(p, c.typePoutre);
        c.set(p);
        EXPECT_NEAR(PoidsPropreProfil(p), c.expected, 1e-12) << c.name;
    }
}

TEST(SelfWeights, PlateAndEncasementWeights) {
    ProjectData p = newProject();
    // 16 x 1.2 = 19.2 cm2: x 0.785 x 0.981 = 14.7856 -> 14.8 daN/m, whether or not present.
    EXPECT_EQ(p.Renfort.RenfortPresent, FlagFalse);
    EXPECT_NEAR(PoidsPropreTole(p), 0.148, 1e-12);

    EXPECT_EQ(PoidsPropreEnrobage(p), 0.0);
    p.PoutreEnrobee = FlagTrue;
    // (27 - 2 x 1.02)(13.5 - 0.66) x 25 / 1e4 = 24.96 x 12.84 x 0.0025 = 0.801216 -> 0.801.
    EXPECT_NEAR(PoidsPropreEnrobage(p), 0.801, 1e-12);
}

// Case 1 of a new project: slab weight as surface load 1 and the steel weight
// as line load 1 over the whole length, on every length.
TEST(SelfWeights, DefaultPermanentLoadsOfANewProject) {
    const ProjectData p = newProject();
    const CasDeCharges& c = p.Chargements[1];
    EXPECT_EQ(c.CasActif, FlagTrue);
    const double lengths[3] = {0, 600, 0};
    for (int part = 0; part <= 2; ++part) {
        EXPECT_NEAR(c.ChargesSurfaciques(part, 1), DefaultSlabWeight, 1e-12) << part;
        EXPECT_EQ(c.ChargesSurfaciques(part, 2), 0.0) << part;
        EXPECT_EQ(c.XoLineiques(part, 1), 0.0) << part;
        EXPECT_NEAR(c.QoLineiques(part, 1), Ipe270Weight, 1e-12) << part;
        EXPECT_EQ(c.XeLineiques(part, 1), lengths[part]) << part;
        EXPECT_NEAR(c.QeLineiques(part, 1), Ipe270Weight, 1e-12) << part;
    }
}

TEST(SelfWeights, DefaultPermanentLoadsWithBothCantilevers) {
    ProjectData p = newProject();
    p.Portees[0] = 150;
    p.Portees[2] = 120;
    p.PoutreEnrobee = FlagTrue;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0;  // recomputed from the slab
    InitialiserChargesPermanentes(p);
    // g = 0.354 (IPE 270) + 0.801 (encasement) = 1.155 daN/cm.
    const double g = 1.155;
    const double lengths[3] = {150, 600, 120};
    const CasDeCharges& c = p.Chargements[1];
    for (int part = 0; part <= 2; ++part) {
        EXPECT_NEAR(c.ChargesSurfaciques(part, 1), DefaultSlabWeight, 1e-12) << part;
        EXPECT_NEAR(c.QoLineiques(part, 1), g, 1e-12) << part;
        EXPECT_NEAR(c.QeLineiques(part, 1), g, 1e-12) << part;
        EXPECT_EQ(c.XeLineiques(part, 1), lengths[part]) << part;
    }

    // A slab weight the user gave on the main span stays, on every length.
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.05;
    p.Chargements[1].CasActif = FlagFalse;
    InitialiserChargesPermanentes(p);
    for (int part = 0; part <= 2; ++part)
        EXPECT_EQ(p.Chargements[1].ChargesSurfaciques(part, 1), 0.05) << part;
    EXPECT_EQ(p.Chargements[1].CasActif, FlagTrue);
}

// One load at a time on one part and case: only that pair reads as loaded.
TEST(SelfWeights, TraveeChargeeFindsEachKindOfLoad) {
    struct Case {
        std::string name;
        std::function<void(ProjectData&)> set;
        int part, cas;  // the one loaded pair, or part -1 for none
    };
    const std::vector<Case> cases = {
        {"new project: slab weight and self-weight only", [](ProjectData&) {}, -1, 0},
        {"second surface load of case 1", [](ProjectData& p) { p.Chargements[1].ChargesSurfaciques(1, 2) = 0.01; }, 1, 1},
        {"surface load 1 of a variable case", [](ProjectData& p) { p.Chargements[2].ChargesSurfaciques(2, 1) = 0.02; }, 2, 2},
        {"line load 1 of a variable case, end only", [](ProjectData& p) { p.Chargements[3].QeLineiques(0, 1) = 1; }, 0, 3},
        {"line load 3 of case 1", [](ProjectData& p) { p.Chargements[1].QoLineiques(1, 3) = 1; }, 1, 1},
        {"negative point load", [](ProjectData& p) { p.Chargements[2].FConcentrees(1, 10) = -5; }, 1, 2},
        {"permanent point load at casting", [](ProjectData& p) { p.ChargesConcentreesConstruction(2, 7, 2) = 300; }, 2, 1},
        {"construction point load", [](ProjectData& p) { p.ChargesConcentreesConstruction(1, 1, 3) = 300; }, -1, 0},
        {"positions alone",
         [](ProjectData& p) {
             p.Chargements[2].XConcentrees(1, 1) = 100;
             p.Chargements[3].XoLineiques(1, 2) = 50;
             p.Chargements[3].XeLineiques(1, 2) = 80;
             p.ChargesConcentreesConstruction(1, 1, 1) = 100;
         },
         -1, 0},
        {"case 1 line load 1 changed", [](ProjectData& p) { p.Chargements[1].QoLineiques(1, 1) = 9; }, -1, 0},
    };
    for (const Case& c : cases) {
        ProjectData p = newProject();
        c.set(p);
        for (int part = 0; part <= 2; ++part)
            for (int cas = 1; cas <= 3; ++cas) {
                const int expected = part == c.part && cas == c.cas ? FlagTrue : FlagFalse;
                EXPECT_EQ(TraveeChargee(p, part, cas), expected)
                    << c.name << " part " << part << " case " << cas;
            }
    }
}

TEST(SelfWeights, TraveeChargeeCountsTheSlabEntryOnlyWithoutSlab) {
    ProjectData p = newProject();
    EXPECT_EQ(TraveeChargee(p, 1, 1), FlagFalse);
    p.DallePresente = FlagFalse;
    EXPECT_EQ(TraveeChargee(p, 1, 1), FlagTrue);  // the stored slab weight is now a load
    // One value for the whole beam, the main span's, whatever a cantilever's
    // own slot holds.
    p.Chargements[1].ChargesSurfaciques(0, 1) = 0;
    EXPECT_EQ(TraveeChargee(p, 0, 1), FlagTrue);
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0;
    p.Chargements[1].ChargesSurfaciques(2, 1) = 0.02;
    EXPECT_EQ(TraveeChargee(p, 2, 1), FlagFalse);
    EXPECT_EQ(errorNumberOf([&] { TraveeChargee(p, 3, 1); }), ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { TraveeChargee(p, 1, 0); }), ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { TraveeChargee(p, -1, 2); }), ErrorNumber::SubscriptOutOfRange);
}

TEST(SelfWeights, DispositionActiveOnEveryPattern) {
    struct Case {
        double left, right;
        int pattern1, pattern2, pattern3;
    };
    const std::vector<Case> cases = {
        {0, 0, FlagTrue, FlagFalse, FlagFalse},
        {150, 0, FlagTrue, FlagTrue, FlagTrue},
        {0, 120, FlagTrue, FlagTrue, FlagTrue},
        {150, 120, FlagTrue, FlagTrue, FlagTrue},
    };
    for (const Case& c : cases) {
        ProjectData p = newProject();
        p.Portees[0] = c.left;
        p.Portees[2] = c.right;
        EXPECT_EQ(DispositionActive(p, 1), c.pattern1) << c.left << " " << c.right;
        EXPECT_EQ(DispositionActive(p, 2), c.pattern2) << c.left << " " << c.right;
        EXPECT_EQ(DispositionActive(p, 3), c.pattern3) << c.left << " " << c.right;
    }
}
