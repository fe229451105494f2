// Properties of the steel section for the global analysis and the
// critical-moment model, against hand calculations.
#include "mechanics/AnalysisSection.h"

#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "mechanics/tests/SectionFixtures.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

ProjectData projet() {
    ProjectData p;
    p.Profil = ipe300();
    p.BetonEnrobage = "C25/30";
    p.HumiditeRelative = 50;
    return p;
}

ProprietesSectionAcier section(const ProjectData& projet, int phase, double bp, double tp,
                               double& n, const ArmaturesEnrobage& arm = {}) {
    ProprietesSectionAcier s;
    CaracteristiquesSectionAcier(projet, phase, projet.Profil, bp, tp, arm, n, s);
    return s;
}

TEST(CaracteristiquesSectionAcier, RolledProfileWithAndWithoutPlate) {
    // IPE 300 (the section tables: A 53.81, Iy 8356, Iz 603.8, It 20.12,
    // Iw 125.9e3; Iy here lacks the fillets' own 0.0301804 r^4 = 0.153).
    double n = -1;
    ProprietesSectionAcier s = section(projet(), 0, 0, 0, n);
    EXPECT_NEAR(s.Aire, 53.812, 1e-3);
    EXPECT_NEAR(s.InertieY, 8355.956, 1e-3);
    EXPECT_NEAR(s.InertieZ, 603.778, 1e-3);
    EXPECT_NEAR(s.InertieTorsion, 20.118, 1e-3);
    EXPECT_NEAR(s.InertieGauchissement, 125934.05, 1e-1);  // 1.07 x 15^3 x 28.93^2 / 24
    EXPECT_EQ(s.BetaZ, 0);

    // Plate 16 x 1.2: A 73.012; zG = (53.812 x 16.2 + 19.2 x 0.6) / 73.012 = 12.09766;
    // Iy = 2.304 + 8355.956 + 53.812 x 4.10234^2 + 19.2 x 11.49766^2 = 11802.04;
    // Iz = 603.778 + 16^3 x 1.2 / 12 = 1013.38; It unchanged; Iw = 184574 (as the
    // gross properties).
    ProprietesSectionAcier plat = section(projet(), 0, 16, 1.2, n);
    EXPECT_NEAR(plat.Aire, 73.012, 1e-3);
    EXPECT_NEAR(plat.InertieY, 11802.040, 1e-2);
    EXPECT_NEAR(plat.InertieZ, 1013.378, 1e-3);
    EXPECT_NEAR(plat.InertieTorsion, 20.118, 1e-3);
    EXPECT_NEAR(plat.InertieGauchissement, 184574.03, 1e-1);
    EXPECT_EQ(n, -1);
}

TEST(CaracteristiquesSectionAcier, NotEncasedReadsNoReinforcement) {
    ArmaturesEnrobage vide;
    vide.DiametresLitSuperieur.redim(0, -1);  // any read would be out of range
    vide.NombresLitInferieur.redim(0, -1);
    double n = -1;
    EXPECT_NO_THROW(section(projet(), 1, 0, 0, n, vide));
}

TEST(CaracteristiquesSectionAcier, EncasedStrongAxis) {
    // Encased IPE 300 without bars, n = 15, in sagging: the concrete 14.29 / 15
    // wide works from the underside of the top flange (z 28.93) down to the axis:
    // 53.812 (15 - z) + 0.952667 (28.93 - z)^2 / 2 = 0 gives z = 16.39160,
    // x = 12.53840; A = 53.812 + 0.952667 x 12.5384 = 65.757;
    // Iy = 8355.956 + 53.812 x 1.39160^2 + 0.952667 x 12.5384^3 / 3 = 9086.13.
    double n = 15;
    ProprietesSectionAcier s = section(projet(), 0, 0, 0, n);
    EXPECT_NEAR(s.Aire, 65.756928, 1e-5);
    EXPECT_NEAR(s.InertieY, 9086.125, 1e-2);
}

TEST(CaracteristiquesSectionAcier, EncasementOfNegligibleStiffnessLeavesTheBareProfile) {
    // As the concrete's ratio grows, the section tends to the bare profile:
    // axis at mid-height and Iy = Ia. (The first moment of the profile below
    // the top flange is Aa (h/2 - tf) + b tf^2 / 2; taking (Aa - b tf)(h/2 - tf)
    // would put this axis 4.3 cm too high.)
    double n = 1e9;
    ProprietesSectionAcier s = section(projet(), 0, 0, 0, n);
    EXPECT_NEAR(s.Aire, 53.812, 1e-3);
    EXPECT_NEAR(s.InertieY, 8355.956, 1e-2);
}

TEST(CaracteristiquesSectionAcier, EncasedWeakAxisOnlyBelowTen) {
    // n = 8, no bars: the concrete of one chamber beyond the axis y balances the
    // profile: 53.812 y = 27.86 (7.5 - y)^2 / 16 gives y = 1.25996 (> tw/2);
    // Iz = 603.778 + 53.812 y^2 + 6.24004^3 x 27.86 / 96 + 21.7305 x 3.12002^2 = 971.26.
    // The iteration stops within 0.05 cm of y, where Iz moves by less than 0.2.
    double n = 8;
    EXPECT_NEAR(section(projet(), 0, 0, 0, n).InertieZ, 971.259, 0.2);
    // n >= 10: no concrete in Iz, but still in Iy and It.
    n = 12;
    ProprietesSectionAcier s = section(projet(), 0, 0, 0, n);
    EXPECT_NEAR(s.InertieZ, 603.778, 1e-3);
    EXPECT_GT(s.InertieY, 8356);
    EXPECT_GT(s.InertieTorsion, 21);
}

TEST(CaracteristiquesSectionAcier, EncasedTorsionByPhase) {
    // Chambers as one rectangle 14.29 x 27.86: Itc = 14.29^3 x 27.86 x
    // (1 - 0.63 x 14.29 / 27.86) / 3 = 18342.35.
    // Phase 0, n = 15: It = 20.118 + 18342.35 x (2.1e6 / 15 / 2.4) / (2.1e6 / 2.6)
    //   = 20.118 + 18342.35 x 0.0722222 = 1344.84; n is left as it was.
    double n = 15;
    EXPECT_NEAR(section(projet(), 0, 0, 0, n).InertieTorsion, 1344.843, 1e-2);
    EXPECT_EQ(n, 15);
    // Other phases: the long-term ratio of the encasement (C25/30, 25 kN/m3,
    // RH 50 %, h0 = 14.29 cm, unpropped t0 = 28 d): phi = 1.956370 x 2.924505
    // x 0.488450 x 0.981601 = 2.743203, n = 6.671789 x (1 + 1.1 x 2.743203) = 26.80408,
    // written back; It = 20.118 + 18342.35 x 0.1 x (630000 / 26.80408) / 807692.3 = 73.494.
    n = 15;
    EXPECT_NEAR(section(projet(), 1, 0, 0, n).InertieTorsion, 73.494, 1e-2);
    EXPECT_NEAR(n, 26.80408, 1e-4);
}

TEST(CaracteristiquesSectionAcier, AxisOutOfRangeWarnsAndGoesOn) {
    // A plate 100 x 5 under an encased profile pulls the axis far below the
    // top flange: x leaves (0, h - 2 tf], the box is shown and values come back.
    HeadlessPlatform ecran;
    ScopedPlatform installe(ecran);
    ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "UK");
    double n = 15;
    ProprietesSectionAcier s = section(projet(), 0, 100, 5, n);
    ASSERT_EQ(ecran.messages.size(), 1u);
    EXPECT_EQ(ecran.messages[0].text, PositionANEIncorrecte);
    EXPECT_GT(s.Aire, 553.8);
}

TEST(CaracteristiquesSectionAcier, ZeroSectionRaisesAndKeepsTheResults) {
    ProjectData p = projet();
    p.Profil = ProfilAcier{};
    ProprietesSectionAcier s;
    s.Aire = 7;
    double n = -1;
    EXPECT_THROW(CaracteristiquesSectionAcier(p, 0, p.Profil, 0, 0, {}, n, s), RuntimeError);
    EXPECT_EQ(s.Aire, 7);
}

}  // namespace
}  // namespace zel
