#include "checks/StageStresses.h"

#include "mechanics/tests/SectionFixtures.h"

#include <gtest/gtest.h>

using namespace zel;

// An encased profile h 30, tf 1 cm with a plate 1.5 cm thick under it and a
// slab 12 cm thick whose bars lie 3 cm below its top. Bottom bars of the
// encasement: flange cover 3, links 0.8, bars 1.2 cm. Fibre heights:
// 1: 30 + 1.5 + 12 = 43.5; 2: 40.5; 3: 31.5; 4: 30.5; 5: 1 + 1.5 + 3 + 0.8 +
// 0.6 = 6.9; 6: 2.5; 7: 1.5; 8: 0.

namespace {

ProjectData projetEnrobe() {
    ProjectData p;
    p.TypePoutre = 2;
    p.PoutreEnrobee = -1;
    p.Profil = profilLamine(30, 20, 0.8, 1, 1.5);
    p.EpaisseurDalle = 12;
    p.PositionArmatures = 3;
    p.FyArmatures = 5000;
    p.ArmaturesPoutre.EnrobageSemelles = 3;
    p.ArmaturesPoutre.DiametreCadres = 0.8;
    p.ArmaturesPoutre.DiametresLitInferieur[0] = 1.6;
    p.ArmaturesPoutre.DiametresLitInferieur[1] = 1.2;
    p.Coefficients.GammaM0 = 1.0;
    p.Coefficients.GammaC = 1.5;
    p.Coefficients.GammaS = 1.15;
    return p;
}

BoundedArray<double> fibres() { return BoundedArray<double>(1, 8); }

}  // namespace

TEST(CumulerContraintes, ThreeStagesSuperposedFibreByFibre) {
    // sigma = factor M (y - z) / I, concrete fibres divided by their n.
    // Steel stage, sagging: M 1e6, I 10000, z 12, factor 1.35, n_enc 20
    // (135 per cm from the axis). Composite, sagging: M 2e6, I 40000, z 30,
    // factor 1.35, n_enc 10, n_slab 15 (67.5 per cm). Composite, hogging:
    // M -5e5, I 20000, z 20, factor 1.5, n_enc 10 (-37.5 per cm).
    const ProjectData p = projetEnrobe();
    const PlatRenfort plat = platRenfort(20, 1.5);
    BoundedArray<double> s = fibres();
    CumulerContraintes(p, 0, plat, 1, 1e6, 20, 15, 10000, 12, 1.35, s);
    CumulerContraintes(p, -1, plat, 1, 2e6, 10, 15, 40000, 30, 1.35, s);
    CumulerContraintes(p, -1, plat, -1, -5e5, 10, 15, 20000, 20, 1.5, s);
    const double attendu[] = {
        67.5 * 13.5 / 15,                              // 1: composite sagging only
        -37.5 * 20.5,                                  // 2: composite hogging only
        135 * 19.5 + 67.5 * 1.5 - 37.5 * 11.5,         // 3
        135 * 18.5 / 20 + 67.5 * 0.5 / 10 - 37.5 * 10.5 / 10,  // 4
        135 * -5.1 + 67.5 * -23.1,                     // 5: sagging stages
        -37.5 * -17.5 / 10,                            // 6: hogging stage
        135 * -10.5 + 67.5 * -28.5 - 37.5 * -18.5,     // 7
        -1.35 * 12e6 / 1e4 - 1.35 * 60e6 / 4e4 + 1.5 * 1e7 / 2e4,  // 8: -z M / I
    };
    for (int f = 1; f <= 8; ++f)
        EXPECT_NEAR(s[f], attendu[f - 1], 1e-3) << "fibre " << f;
}

TEST(CumulerContraintes, SteelStageAndNoPlateLeaveTheirFibres) {
    // A steel stage never loads the slab fibres, whatever its sign; without a
    // plate fibre 8 stays 0; a beam that is not encased leaves 4 to 6.
    ProjectData p = projetEnrobe();
    p.PoutreEnrobee = 0;
    for (const double signe : {1.0, -1.0}) {
        BoundedArray<double> s = fibres();
        CumulerContraintes(p, 0, PlatRenfort{}, signe, signe * 1e6, -1, 15, 10000, 15, 1, s);
        for (const int f : {1, 2, 4, 5, 6, 8})
            EXPECT_EQ(s[f], 0) << "fibre " << f << " sign " << signe;
        // Top of the steel at 30, bottom at 0: +-100 x 15.
        EXPECT_NEAR(s[3], signe * 1500, 1e-9);
        EXPECT_NEAR(s[7], -signe * 1500, 1e-9);
    }
}

TEST(TauxContraintes, EachFibreAgainstItsStrength) {
    // fy 3550 / 1.0, plate 2350 / 1.0, slab fck 300 / 1.5 = 200, encasement
    // fck 250 / 1.5 = 166.67, bars 5000 / 1.15 = 4347.83 daN/cm2.
    struct Case {
        const char* nom;
        int fibre;
        double sigma, fyPlat, taux;
        int enrobee;
    } cases[] = {
        {"slab concrete", 1, 100, 2350, 0.5, -1},
        {"slab concrete in tension", 1, -100, 2350, 0, -1},
        {"slab bars in tension", 2, -2000, 2350, 2000 / 4347.826, -1},
        {"top of the steel", 3, -1775, 2350, 0.5, -1},
        {"encasement under the top flange", 4, 50, 2350, 0.3, -1},
        {"encasement in tension", 4, -50, 2350, 0, -1},
        {"not encased", 4, 1000, 2350, 0, 0},
        {"encasement bars", 5, 2000, 2350, 2000 / 4347.826, -1},
        {"encasement over the bottom flange", 6, 100, 2350, 0.6, -1},
        {"bottom of the profile", 7, -3550, 2350, 1.0, -1},
        {"underside of the plate", 8, -1175, 2350, 0.5, -1},
        {"no plate strength", 8, -1175, 0, 0, -1},
    };
    for (const Case& c : cases) {
        ProjectData p = projetEnrobe();
        p.PoutreEnrobee = c.enrobee;
        BoundedArray<double> s = fibres();
        s[c.fibre] = c.sigma;
        double taux = -1;
        TauxContraintes(p, 3550, c.fyPlat, 250, 300, s, taux);
        EXPECT_NEAR(taux, c.taux, 1e-6) << c.nom;
    }
}

TEST(TauxContraintes, LargestFibreGoverns) {
    // The stresses of the three-stage case: the plate's 2895 / 2350 = 1.2319
    // governs; without a plate strength the bottom of the profile, 2647.5 /
    // 3550 = 0.7458.
    const ProjectData p = projetEnrobe();
    BoundedArray<double> s = fibres();
    const double sigma[] = {60.75, -768.75, 2302.5, 88.875, -2247.75, 65.625, -2647.5, -2895};
    for (int f = 1; f <= 8; ++f)
        s[f] = sigma[f - 1];
    double taux = 0;
    TauxContraintes(p, 3550, 2350, 250, 300, s, taux);
    EXPECT_NEAR(taux, 2895 / 2350.0, 1e-9);
    TauxContraintes(p, 3550, 0, 250, 300, s, taux);
    EXPECT_NEAR(taux, 2647.5 / 3550, 1e-9);
}
