// The weld throat in fire against hand calculation: the throat a carries
// f_vw,d a k_w,theta gamma_M2 / gamma_M,fi per unit length, f_vw,d = fu /
// (sqrt(3) beta_w gamma_M2) (EN 1993-1-8 4.5.3.3), k_w,theta of EN 1993-1-2
// Table D.1 (1 up to 300 degC, 0.876 at 400, 0.130 at 700).

#include "fire/FireWeld.h"

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zel;

namespace {

// A GWX section: an S355 profile (fu 470 N/mm2, EN 10025-2 for 3 < t <= 100 mm)
// on a plate of the grade and thickness given.
struct Essai {
    ProfilAcier profil;
    PlatRenfort plat;
    CoefficientsPartiels c;

    Essai(const std::string& nuancePlat, double tp, double tf = 1.5) {
        profil.Nuance = "S355";
        profil.EpaisseurSemelle = tf;
        profil.EpaisseurAme = 1;
        profil.Courbe.NombrePaliers = 1;
        profil.Courbe.Paliers.redim(1, 1);
        profil.Courbe.Paliers[1] = {0.3, 355, 470};
        profil.Courbe.EpaisseurMax = 10;
        plat.NuanceRenfort = nuancePlat;
        plat.EpaisseurRenfort = tp;
        c.GammaM2 = 1.25;
        c.GammaMfi = 1.0;
    }
    SoudureFeu gorge(double demande, double temperature) const {
        return EpaisseurSoudureFeu(demande, 0.3, temperature, {3, profil, plat, c, 0});
    }
};

}  // namespace

TEST(EpaisseurSoudureFeu, TheSmallestStepCoveringTheDemand) {
    // S355 on S355, beta_w 0.9: a >= V sqrt(3) 0.9 / (4700 daN/cm2 x 1000 k)
    // = 0.331669 cm / k for V = 1E6 N/m.
    struct Cas {
        double temperature, attendue;
    } cas[] = {{20, 0.34}, {300, 0.34}, {400, 0.38} /* 0.3786 */, {700, 2.56} /* 2.5513 */};
    const Essai e("S355", 3, 3);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.temperature);
        const SoudureFeu s = e.gorge(1e6, c.temperature);
        EXPECT_TRUE(s.Suffit);
        EXPECT_NEAR(s.Gorge, c.attendue, 1e-4);
    }
    // No demand keeps the start value.
    EXPECT_NEAR(e.gorge(0, 20).Gorge, 0.3, 1e-7);
}

TEST(EpaisseurSoudureFeu, TheWeakerPartGivesFuAndBetaW) {
    // S355 profile on an S275 plate (fu 410 N/mm2 for 3 < t <= 100 mm):
    // beta_w 0.85, a >= 1E6 sqrt(3) 0.85 / 4.1E6 = 0.359084 cm.
    const Essai e("S275", 2);
    EXPECT_NEAR(e.gorge(1e6, 20).Gorge, 0.36, 1e-4);
}

TEST(EpaisseurSoudureFeu, AGradeOutsideTheCorrelationTableCountsWithOne) {
    // A profile grade "Fe 510" (fu 470 from its own record) on an S460
    // plate: beta_w min(1.0, 1.0) = 1.0, fu min(470, 540) = 470 N/mm2;
    // a >= 1E6 sqrt(3) / 4.7E6 = 0.368514 cm.
    Essai e("S460", 2);
    e.profil.Nuance = "Fe 510";
    EXPECT_NEAR(e.gorge(1e6, 20).Gorge, 0.37, 1e-4);
}

TEST(EpaisseurSoudureFeu, EqualityStopsTheSearch) {
    const Essai e("S355", 1.5);
    const double fvw = 4700 / std::sqrt(3.0) / (1.25 * 0.9);
    const double resistance = fvw * static_cast<double>(0.3f) * 1000 * 1 * (1.25 / 1.0);
    EXPECT_NEAR(e.gorge(resistance, 20).Gorge, 0.3, 1e-7);
    EXPECT_NEAR(e.gorge(resistance * 1.000001, 20).Gorge, 0.31, 1e-4);
}

TEST(EpaisseurSoudureFeu, TheSearchEndsAtTheThinnerPart) {
    const Essai e("S355", 1.2, 1.5);
    for (double demande : {1e9, std::nan(""), std::numeric_limits<double>::infinity()}) {
        const SoudureFeu s = e.gorge(demande, 20);
        EXPECT_FALSE(s.Suffit);
        EXPECT_DOUBLE_EQ(s.Gorge, 1.2);  // the plate, thinner than the flange
    }
    // A demand that 1.20 cm just misses: 1.21 cm is more than the 1.2 cm
    // plate, though the Single steps reach 1.2 from below (1.1999992). By
    // hand R = 4700 x 1000 / (sqrt(3) 0.9) = 3.0151E6 N/m per cm of throat.
    const SoudureFeu juste = e.gorge(1.205 * 4700 * 1000 / (std::sqrt(3.0) * 0.9), 20);
    EXPECT_FALSE(juste.Suffit);
    EXPECT_DOUBLE_EQ(juste.Gorge, 1.2);
    // KZT types weld the plate on the web (1 cm here).
    const Essai k("S355", 2, 1.5);
    EXPECT_DOUBLE_EQ(EpaisseurSoudureFeu(1e9, 0.3, 20, {4, k.profil, k.plat, k.c, 0}).Gorge, 1.0);
}

TEST(ResistanceSoudureFeu, PerMetreOfOneWeldAtItsTemperature) {
    // S355 on S355, beta_w 0.9, fu 4700 daN/cm2, gamma_M,fi 1.0:
    // R = fu a 1000 k_w,theta / (sqrt(3) beta_w gamma_M,fi) N/m.
    struct Cas {
        double gorge, temperature, attendue;
    } cas[] = {
        // k 1: 4700 x 0.5 x 1000 / 1.558846 = 1 507 556 N/m.
        {0.5, 20, 1507556},
        // Between EN 1993-1-2 Table D.1's 0.018 at 900 degC and its 0 at
        // 1000 degC: k = 0.018 x 16 / 100 = 0.00288 at 984 degC;
        // 4700 x 1.5 x 1000 x 0.00288 / 1.558846 = 13 025 N/m.
        {1.5, 984, 13025},
        // Table D.1's 0 from 1000 degC: no strength left.
        {1.5, 1000, 0},
        {1.5, 1100, 0},
    };
    const Essai e("S355", 1.5);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.temperature);
        EXPECT_NEAR(ResistanceSoudureFeu(c.gorge, c.temperature, {3, e.profil, e.plat, e.c, 0}), c.attendue,
                    1e-4 * c.attendue);
    }
}

// A weld with no strength left (k_w,theta 0 from 1000 degC, Table D.1)
// carries no force whatever its throat: the search fails at the thinner
// part joined rather than dividing by the weld's strength, and no demand
// at all needs no throat beyond the start value.
TEST(EpaisseurSoudureFeu, AWeldWithoutStrengthFails) {
    const Essai e("S355", 1.2, 1.5);
    for (double temperature : {1000.0, 1150.0}) {
        SCOPED_TRACE(temperature);
        const SoudureFeu s = e.gorge(1, temperature);
        EXPECT_FALSE(s.Suffit);
        EXPECT_DOUBLE_EQ(s.Gorge, 1.2);
    }
    EXPECT_TRUE(e.gorge(0, 1000).Suffit);
}

TEST(EpaisseurSoudureFeu, AGradeWithoutTensileStrengthIsAnError) {
    const Essai e("S999", 1.5);
    try {
        e.gorge(1e5, 20);
        ADD_FAILURE() << "accepted";
    } catch (const RuntimeError& error) {
        EXPECT_NE(std::string(error.what()).find("S999"), std::string::npos) << error.what();
    }
}
