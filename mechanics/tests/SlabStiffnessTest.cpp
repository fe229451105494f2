// The slab seen from the beam: lower layer, reinforcement force, U-frame
// stiffness (EN 1994-1-1 6.4.2(6)) and the shrinkage moment, worked by hand.
#include "mechanics/SlabStiffness.h"

#include "core/RuntimeError.h"
#include "mechanics/Materials.h"
#include "mechanics/tests/SectionFixtures.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// IPE 300 under a 12 cm solid slab of C25/30 at 25 kN/m3, RH 50 %,
// inner beam with 300 cm available on each side, span 600 cm.
ProjectData projet() {
    ProjectData p;
    p.TypePoutre = 2;
    p.Portees[1] = 600;
    p.LargeursDisponibles[0] = 300;
    p.LargeursDisponibles[1] = 300;
    p.LargeursParticipantes[0] = 200;
    p.LargeursParticipantes[1] = 200;
    p.TypeDalle = 0;
    p.EpaisseurDalle = 12;
    p.BetonDalle = "C25/30";
    p.BetonEnrobage = "C25/30";
    p.DensiteBeton = 25;
    p.HumiditeRelative = 50;
    p.Profil = ipe300();
    p.Coefficients.GammaS = 1.15;
    return p;
}

TEST(EpaisseurCoucheInferieure, BySlabType) {
    ProjectData p = projet();
    p.EpaisseurPredalle = 5;
    p.Bac.Hauteur = 5.8;
    p.Bac.HauteurHpg = 1;
    p.OrientationBac = 1;
    p.HauteurRenformis = 4;
    const double attendu[] = {0, 5, 5.8 /* hpg not counted */, 4, 0};
    for (int type = 0; type <= 4; ++type) {
        p.TypeDalle = type;
        EXPECT_DOUBLE_EQ(EpaisseurCoucheInferieure(p), attendu[type]) << type;
    }
}

TEST(EffortArmaturesDalle, ReinforcementOfTheConcreteAboveTheLowerLayer) {
    ProjectData p = projet();
    p.EpaisseurDalle = 16;
    p.PourcentageArmatures = 0.4;
    p.FyArmatures = 5000;
    // 16 cm on a 5.8 cm deck: 0.004 x 100 x 10.2 x 5000 / 1.15 = 17739.13 daN,
    // with or without an extra height hpg.
    p.TypeDalle = 2;
    p.Bac.Hauteur = 5.8;
    EXPECT_NEAR(EffortArmaturesDalle(p, 100), 17739.130, 1e-3);
    p.Bac.HauteurHpg = 1;
    p.OrientationBac = 1;
    EXPECT_NEAR(EffortArmaturesDalle(p, 100), 17739.130, 1e-3);
    // A 4 cm haunch leaves 12 cm: 0.004 x 100 x 12 x 5000 / 1.15 = 20869.57.
    p.TypeDalle = 3;
    p.HauteurRenformis = 4;
    EXPECT_NEAR(EffortArmaturesDalle(p, 100), 20869.565, 1e-3);
    p.Coefficients.GammaS = 0;
    EXPECT_THROW(EffortArmaturesDalle(p, 100), RuntimeError);
}

TEST(InertieBandeFissuree, CrackedStripBalancesItsFirstMoments) {
    // hc 12, n = 2.1e6 / 314758.06 = 6.671791, As = 0.024 cm2/cm at 2.5 cm:
    // x^2 / (2 n) = 0.024 (9.5 - x) gives x = 1.591441 (both sides 0.189805);
    // I2 = 1.591441^3 / (3 x 6.671791) + 0.024 x 7.908559^2 = 1.702463 cm4/cm.
    EXPECT_NEAR(InertieBandeFissuree(12, 6.671791), 1.702463, 1e-6);
    // No depth, no stiffness; a strip thinner than the cover of its bars
    // leaves the domain of the formula and raises.
    EXPECT_DOUBLE_EQ(InertieBandeFissuree(0, 6.67), 0);
    EXPECT_THROW(InertieBandeFissuree(2, 6.67), RuntimeError);
}

TEST(RaideurRotationnelle, InnerEdgeAndEncasedBeams) {
    // k2 = Ea tw^3 / (4 (1 - 0.3^2) hs) = 2.1e6 x 0.357911 / (4 x 0.91 x 28.93) = 7137.474.
    // Inner beam: k1 = 3 x 2.1e6 x 1.702463 / 300 = 35751.73;
    //   ks = 35751.73 x 7137.474 / 42889.21 = 5949.68.
    ProjectData p = projet();
    EXPECT_NEAR(RaideurRotationnelle(p), 5949.680, 1e-2);
    EXPECT_NEAR(p.FckDalle, 250, 1e-12);
    EXPECT_NEAR(p.EcmDalle, 314758.06, 1e-2);

    // Edge beam: only the right-hand width, alpha 2: k1 = 2 x 2.1e6 x 1.702463 / 150
    //   = 47668.98; ks = 6207.96.
    ProjectData rive = projet();
    rive.PoutreDeRive = -1;
    rive.LargeursDisponibles[1] = 150;
    EXPECT_NEAR(RaideurRotationnelle(rive), 6207.957, 1e-2);

    // Partially encased: k2 = Ea tw b^2 / (16 hs (1 + 4 ne tw / b)), ne the
    // long-term ratio of the encasement (C25/30 at the project's 25 kN/m3,
    // h0 = 14.29, t0 = 28 d: ne = 26.80408) = 2.1e6 x 0.71 x 225
    //   / (16 x 28.93 x (1 + 4 x 26.80408 x 0.71 / 15)) = 119303.2; ks = 27508.29.
    ProjectData enrobee = projet();
    enrobee.PoutreEnrobee = -1;
    EXPECT_NEAR(RaideurRotationnelle(enrobee), 27508.29, 1e-1);
}

TEST(RaideurRotationnelle, ZeroWidthRaisesAfterStoringTheConcrete) {
    ProjectData p = projet();
    p.BetonDalle = "C30/37";
    p.LargeursDisponibles[0] = 0;
    p.LargeursDisponibles[1] = 0;
    EXPECT_THROW(RaideurRotationnelle(p), RuntimeError);
    EXPECT_DOUBLE_EQ(p.FckDalle, 300);
    EXPECT_NEAR(p.EcmDalle, 328365.68, 1e-2);
    // A zero web height too.
    ProjectData q = projet();
    q.Profil.Hauteur = q.Profil.EpaisseurSemelle;
    EXPECT_THROW(RaideurRotationnelle(q), RuntimeError);
}

TEST(EffetRetrait, ShrinkageMomentOnTheCompositeSection) {
    // beff at mid-span = 2 x 600 / 8 = 150. Shrinkage ratio: h0 120 mm, t0 1 d,
    // phi = 2.013700 x 2.924505 x 0.909091 x 0.982973 = 5.262549,
    // nR = 6.671791 x (1 + 0.55 x 5.262549) = 25.98264.
    // Axis below the slab: zel = (53.812 x 15 + 1800 / 25.98264 x 36) / (53.812 + 69.2771)
    //   = 26.81923; S = 1800 x (36 - 26.81923) = 16525.39;
    // M = 300e-6 x 16525.39 x 2.1e6 / 25.98264 = 400690 daN.cm.
    ProjectData p = projet();
    p.RetraitBeton = 300;
    EXPECT_NEAR(EffetRetrait(p, {}), 400690.4, 1);
    // A wider slab (span 2400: beff 600) puts the axis in the slab, where only
    // the concrete above it shrinks against the steel: 600 x^2 / (2 x 25.98264)
    // = 53.812 (27 - x) gives x = 9.126854, S = 600 x^2 / 2 = 24989.84,
    // M = 300e-6 x 24989.84 x 2.1e6 / 25.98264 = 605927.7.
    ProjectData large = p;
    large.Portees[1] = 2400;
    large.LargeursParticipantes[0] = large.LargeursParticipantes[1] = 300;
    EXPECT_NEAR(EffetRetrait(large, {}), 605927.7, 1);
    // No free shrinkage, no moment.
    p.RetraitBeton = 0;
    EXPECT_DOUBLE_EQ(EffetRetrait(p, {}), 0);
}

TEST(EffetRetrait, DeckAcrossTheBeamDeductsItsExtraHeight) {
    // Across the beam the lower layer is h + hpg: a 5.8 + 1 deck acts as a
    // 6.8 cm deck laid along the beam.
    ProjectData travers = projet();
    travers.RetraitBeton = 300;
    travers.TypeDalle = 2;
    travers.EpaisseurDalle = 14;
    travers.Bac.Hauteur = 5.8;
    travers.Bac.HauteurHpg = 1;
    travers.OrientationBac = 1;
    ProjectData long_ = travers;
    long_.OrientationBac = 0;
    long_.Bac.Hauteur = 6.8;
    EXPECT_NEAR(EffetRetrait(travers, {}), EffetRetrait(long_, {}), 1e-6);
    long_.Bac.Hauteur = 5.8;
    EXPECT_GT(EffetRetrait(long_, {}), EffetRetrait(travers, {}) + 1000);
}

}  // namespace
}  // namespace zel
