#include "slimfloor/ElasticCheck.h"

#include "slimfloor/SectionProperties.h"
#include "slimfloor/tests/SlimFloorSections.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zel;
using namespace zel::essai;

namespace {

struct Kzt {
    ProfilAcier profil = essai::profil(30, 30, 1.1, 1.9, 2.7, 20);
    PlatRenfort renfort = essai::plat(50, 1.5);
    SectionIntegree integree;
    int type = 4, rive = 0;
    SectionVerifiee section() {
        CaracteristiquesPoutreIntegree(type, profil, renfort, rive, integree);
        return {type, profil, renfort, integree, rive};
    }
};

double vonMises(double s, double l, double t) { return std::sqrt(s * s + l * l - s * l + 3 * t * t); }

}  // namespace

// KZT type A (T 20 cm from an HE 300 B on a plate 50 x 1.5): sigma = M (z - zG)/I,
// compression positive; the plate outstand of lever c = (wq - wr)/2 bent by
// q: m = -q c, sigma_loc = 6 m / tp^2 at its top face, tau = 1.5 q / tp.
TEST(VerificationElastiquePoutreIntegree, FibreStressesAndThePlateOutstand) {
    Kzt k;
    const SectionVerifiee s = k.section();
    const double zG = k.integree.CentreGravite, I = k.integree.InertieY;
    const double M = 2.0e6, V = 30000, qL = 20, qR = 12, wq = 42, wr = 1.1;
    TableauContraintes t = tableauContraintes();
    double taux = 0;
    VerificationElastiquePoutreIntegree(s, wq, wr, V, M, qL, qR, 3550, 2350, 1.0, t, taux);
    const double s1 = M * (21.5 - zG) / I, s3 = M * (1.5 - zG) / I, s4 = -M * zG / I;
    EXPECT_NEAR(t[3], s1, 1e-6);
    EXPECT_GT(t[3], 0);  // sagging: compression at the top
    EXPECT_NEAR(t[5], s3, 1e-6);
    EXPECT_NEAR(t[6], s4, 1e-6);
    EXPECT_LT(t[6], 0);
    // Web shear at the centroid: S of the T above zG.
    const double r = 2.7, Ac = 0.4292037 * r * r;
    const double S = 30 * 1.9 * (21.5 - 0.95 - zG) + Ac * (21.5 - 1.9 - 0.2233 * r - zG) +
                     1.1 * (21.5 - 1.9 - zG) * (21.5 - 1.9 - zG) / 2;
    EXPECT_NEAR(t[4], V * S / (1.1 * I), 1e-6);
    // The left side (qL > qR) is the one stored: c = (42 - 1.1)/2 = 20.45.
    const double sl = 6 * (-qL * 20.45) / (1.5 * 1.5), tl = 1.5 * qL / 1.5;
    EXPECT_NEAR(t[1], sl, 1e-9);
    EXPECT_NEAR(t[2], tl, 1e-9);
    EXPECT_NEAR(t[7], vonMises(s3, sl, tl), 1e-6);
    EXPECT_NEAR(t[8], vonMises(s4, -sl, tl), 1e-6);
    // The largest ratio: the section ratios against fy, the web shear against
    // fy / sqrt(3), the plate's von Mises against fyp.
    const double attendu = std::max({std::abs(s1) / 3550, std::abs(s3) / 3550,
                                     std::abs(t[4]) / (3550 / std::sqrt(3.0)), t[7] / 2350, t[8] / 2350});
    EXPECT_NEAR(taux, attendu, 1e-9);
    // gamma_M divides every limit.
    double tauxGamma = 0;
    VerificationElastiquePoutreIntegree(s, wq, wr, V, M, qL, qR, 3550, 2350, 1.1, t, tauxGamma);
    EXPECT_NEAR(tauxGamma, 1.1 * attendu, 1e-9);
}

// The table receives the side with the larger load; on a tie the left one,
// unless the right exceeds it at all (within 0.01 % both are written, the
// right last). It is cleared at each call, so no earlier point survives.
TEST(VerificationElastiquePoutreIntegree, StoreRuleOfTheLoadedSide) {
    Kzt k;
    const SectionVerifiee s = k.section();
    const auto local = [](double q) { return 6 * (-q * 20.45) / (1.5 * 1.5); };
    struct Cas {
        double qL, qR, stocke;
    } cas[] = {{20, 12, 20}, {12, 20, 20}, {15, 15, 15}, {15, 15.001, 15.001}, {0, 0, 0}};
    for (const Cas& c : cas) {
        TableauContraintes t = tableauContraintes();
        t[9] = 123;
        double taux = 0;
        VerificationElastiquePoutreIntegree(s, 42, 1.1, 0, 1e6, c.qL, c.qR, 3550, 2350, 1.0, t, taux);
        EXPECT_NEAR(t[1], local(c.stocke), 1e-9) << c.qL << " " << c.qR;
        EXPECT_EQ(t[9], 0);
    }
    // With no load and no moment only the fibres... all zero; a largest
    // ratio above every ratio comes back unchanged.
    TableauContraintes t = tableauContraintes();
    double haut = 7;
    VerificationElastiquePoutreIntegree(s, 42, 1.1, 100, 1e5, 1, 1, 3550, 2350, 1.0, t, haut);
    EXPECT_EQ(haut, 7);
}

// A GWX edge beam carries its slab on the right: that side is stored even
// when the left load is the larger; the bottom flange is loaded by the
// plate's weld forces (statics of the plate on its welds b apart).
TEST(VerificationElastiquePoutreIntegree, GwxEdgeBeamStoresItsLoadedSide) {
    Kzt k;
    k.type = 3;
    k.rive = -1;
    k.profil = profil(24, 24, 1.0, 1.7, 2.1);
    k.profil.Aire = 106.0, k.profil.InertieY = 11260, k.profil.InertieZ = 3923;
    k.renfort = plat(40, 1.5);
    const SectionVerifiee s = k.section();
    TableauContraintes t = tableauContraintes();
    double taux = 0;
    // wq = 2 x 40 - 24 - 12 = 44, wr = b = 24: plate lever 10.
    VerificationElastiquePoutreIntegree(s, 44, 24, 0, 1e6, 5, 5, 3550, 2350, 1.0, t, taux);
    EXPECT_NEAR(t[1], 6 * (-5 * 10) / (1.5 * 1.5), 1e-9);
    // The flange under the weld force R2 = 5 x 34 / 24 at lever (24 - 4.2 - 1)/2:
    // its von Mises at the top face against fy.
    const double zG = k.integree.CentreGravite, I = k.integree.InertieY;
    const double R2 = 5.0 * (44 + 24) / 48, c = (24 - 4.2 - 1) / 2;
    const double sl = 6 * (-R2 * c) / (1.7 * 1.7), tl = 1.5 * R2 / 1.7;
    const double s2 = 1e6 * (1.5 + 1.7 - zG) / I;
    EXPECT_GE(taux, vonMises(s2, sl, tl) / 3550 - 1e-12);
}

// YLM: HE 300 B (EN 10365: h = b = 300, tw = 11, tf = 19, r = 27 mm; A 149.1 cm2,
// Iy 25 170 cm4) with its top flange cut to b2 = 140 mm. By hand: A = 149.1 -
// 16 x 1.9 = 118.7 cm2, zG = (149.1 x 15 - 30.4 x 29.05) / 118.7 = 11.402 cm,
// I = 25 170 - 118.7 x 3.598^2 - 16 x 1.9^3 / 12 - 30.4 x 14.05^2 = 17 623 cm4.
// First moment above zG with the two upper root fillets (0.4292 r^2 = 3.129 cm2
// at 0.2233 r below the flange), as for the other rolled flanges:
// 14 x 1.9 x 17.648 + 3.129 x 16.095 + 1.1 x 16.698^2 / 2 = 469.44 + 50.36 +
// 153.35 = 673.2 cm3 (622.8 without the fillets). The web shear at the centroid
// is tau = V S / (tw I) (EN 1993-1-1 6.2.6(4)): V = 140.5 kN gives 48.8 N/mm2.
TEST(VerificationElastiquePoutreIntegree, YlmWebShearCountsTheUpperRootFillets) {
    Kzt k;
    k.type = 6;
    k.profil = profil(30, 30, 1.1, 1.9, 2.7, 0, 14);
    k.profil.Aire = 149.1, k.profil.InertieY = 25170;
    const SectionVerifiee s = k.section();
    ASSERT_NEAR(k.integree.CentreGravite, 11.402, 1e-3);
    ASSERT_NEAR(k.integree.InertieY, 17623, 1.0);
    TableauContraintes t = tableauContraintes();
    double taux = 0;
    VerificationElastiquePoutreIntegree(s, 22, 6.5, 14050, 0, 0, 0, 3450, 0, 1.0, t, taux);
    EXPECT_NEAR(t[5], 14050 * 673.2 / (1.1 * 17623), 0.2);  // daN/cm2
    EXPECT_NEAR(t[5] / 10, 48.8, 0.05);                       // N/mm2
}
