#include "checks/CompositeHogging.h"

#include "checks/tests/CompositeFixture.h"
#include "mechanics/Materials.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zel;

namespace {

// A composite beam with a 5 m left cantilever and a 10 m span, IPE 300 under
// a solid slab e thick, bars at 3 cm below its top face, 50 cm of slab
// available each side. At the cantilever support x = 500 the effective width
// is beta b_e each side (EN 1994-1-1 5.4.1.2(5)-(6)): Le = 2 x 500 = 1000,
// b_e = min(Le / 8, 50) = 50, beta = 0.55 + 0.025 x 1000 / 50 = 1.05, taken
// as 1: b_eff = 100 cm.
ProjectData projetMixte(double epaisseur, double pourcentage, double position) {
    return poutreMixteIpe300(500, 0, {50, epaisseur, pourcentage, position});
}

double resistanceNegative(const ProjectData& p, int plastique, int classe, double fy) {
    const double ecm = ModuleBeton(250, 25);
    double MRd = 0;
    MomentResistantNegatifMixte(p, p.Coefficients, 500, plastique, classe, fy, 250, ecm, 0, 0,
                                MRd);
    return MRd;
}

}  // namespace

TEST(CoefficientBeta, DepthOfThePlasticAxisInHighStrengthSteel) {
    // Overall depth H = 30 + 20 = 50 cm; r = (H - z_pl) / H is x_pl / h of
    // EN 1994-1-1 6.2.1.2(2): beta = 1.09 - 0.6 r between 0.15 and 0.4.
    ProjectData p = projetMixte(20, 1, 3);
    struct Case {
        double fy, zpl, beta, facteur;
    } cases[] = {
        {4600, 42.5, 1, 1},       // r = 0.15
        {4600, 37.5, 0.94, 0.94},  // r = 0.25: 6 % off
        {4600, 30, 0.85, 0.85},   // r = 0.40
        {4600, 29.5, -1, 1},      // r = 0.41: plastic resistance refused, M unchanged
        {3550, 29.5, 1, 1},       // S355: no reduction at any depth
        {4000, 20, 1, 1},         // up to 4000 daN/cm2 included
    };
    for (const Case& c : cases) {
        double beta = 0, M = 1e6;
        CoefficientBeta(p, PlatRenfort{}, c.fy, c.zpl, beta, M);
        EXPECT_NEAR(beta, c.beta, 1e-6) << c.fy << " " << c.zpl;
        EXPECT_NEAR(M, c.facteur * 1e6, 1) << c.fy << " " << c.zpl;
    }
    // A plate adds its thickness to the depth: H = 51.5, r = 15 / 51.5 = 0.2913,
    // beta = 1.09 - 0.6 x 0.2913 = 0.91524.
    double beta = 0, M = 1e6;
    CoefficientBeta(p, platRenfort(20, 1.5), 4600, 36.5, beta, M);
    EXPECT_NEAR(beta, 0.915243, 1e-5);
}

TEST(MomentResistantNegatifMixte, PlasticWithBarsInTension) {
    // Slab 12 cm, 1 % of bars: As = 0.01 x 100 x 12 = 12 cm2 at 30 + 12 - 3 =
    // 39 cm, Fs = 12 x 5000 / 1.15 = 52 174 daN. S355, A = 53.812 cm2: the
    // compression below the axis is half of A fy + Fs, which puts the axis in
    // the straight web at z = 25.3499 cm; sum of |F| |d| about it:
    // Mpl,Rd = 3 212 840 daN.cm (EN 1994-1-1 6.2.1.2). beta = 1 for S355.
    const ProjectData p = projetMixte(12, 1, 3);
    EXPECT_NEAR(resistanceNegative(p, -1, 1, 3550), 3212839.6, 400);
}

TEST(MomentResistantNegatifMixte, CharacteristicFactorsTakeTheBarsAtTheirStrength) {
    // The record of M_Rk in the buckling check (every factor 1): the same
    // 12 cm2 of bars at f_sk, Fs = 12 x 5000 = 60 000 daN. The axis moves
    // Fs / (2 tw fy) = 11.90 cm from mid-depth, still in the straight web
    // (12.43 cm), so M = M_pl,a + Fs (15 + 9) - Fs^2 / (4 tw fy) with M_pl,a =
    // 2 230 663 daN.cm of the same section: 3 313 591 daN.cm.
    const ProjectData p = projetMixte(12, 1, 3);
    CoefficientsPartiels caracteristiques;
    caracteristiques.GammaM0 = 1;
    caracteristiques.GammaC = 1;
    caracteristiques.GammaS = 1;
    double MRk = 0;
    MomentResistantNegatifMixte(p, caracteristiques, 500, -1, 1, 3550, 250, ModuleBeton(250, 25), 0,
                                0, MRk);
    EXPECT_NEAR(MRk, 3313591.4, 400);
}

TEST(MomentResistantNegatifMixte, ElasticRouteTakesTheSmallestPositiveLimit) {
    // Cracked section (EN 1994-1-1 6.2.1.5): steel and the 12 cm2 of bars at
    // 39 cm: z = 19.3761 cm, I = 8356.11 + 53.812 (15 - z)^2 + 12 (39 - z)^2
    // = 14007.79 cm4. Limits: bottom I / z 3550 = 2 566 443, top
    // I / (30 - z) 3550 = 4 680 735, bars I / (39 - z) 5000 / 1.15 =
    // 3 103 534 daN.cm.
    const ProjectData p = projetMixte(12, 1, 3);
    struct Case {
        const char* nom;
        int plastique, classe;
    } cases[] = {{"class 3", -1, 3}, {"class 4", -1, 4}, {"plastic not allowed", 0, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(resistanceNegative(p, c.plastique, c.classe, 3550), 2566443.3, 400) << c.nom;

    // Over 4000 daN/cm2 a plastic axis deeper than 0.4 H sends the section to
    // the elastic route too. fy = 4600, slab 12 cm, bars 0.2 %: As = 2.4 cm2,
    // plastic axis at z = 16.60 cm, x_pl / h = (42 - 16.60) / 42 = 0.60.
    // Elastic: z = 16.0247 cm, I = 9679.49 cm4; bottom I / z 4600 = 2 778 564,
    // top I / (30 - z) 4600 = 3 186 022, bars I / (39 - z) 5000 / 1.15 =
    // 1 831 737 daN.cm: the bars govern.
    const ProjectData q = projetMixte(12, 0.2, 3);
    EXPECT_NEAR(resistanceNegative(q, -1, 1, 4600), 1831737.2, 300);
}

TEST(MomentResistantNegatifMixte, LimitOfZeroOrLessIgnored) {
    // Slab 25 cm with 5 % of bars 5 cm below its top: As = 0.05 x 100 x 25 =
    // 125 cm2 at 50 cm. The cracked axis z = 39.4670 cm lies above the steel,
    // so the top-of-steel limit I / (30 - z) is negative and is ignored.
    // I = 54437.83 cm4; bottom I / z 3550 = 4 896 600, bars I / (50 - z)
    // 5000 / 1.15 = 22 470 997 daN.cm. The bars (543 478 daN) also pull more
    // than the whole steel section (191 033 daN): no plastic equilibrium, so a
    // class 1 section takes the elastic resistance as well.
    const ProjectData p = projetMixte(25, 5, 5);
    EXPECT_NEAR(resistanceNegative(p, -1, 3, 3550), 4896600, 800);
    EXPECT_NEAR(resistanceNegative(p, -1, 1, 3550), 4896600, 800);
}

TEST(MomentResistantNegatifMixte, EncasedElasticRouteScalesTheConcreteByItsModularRatio) {
    // Encased in C25/30 (Ecm 300 000), long-term ratio n of the encasement
    // with creep; the cracked section takes the steel, the 12 cm2 of bars at
    // 39 cm and the concrete between the flanges below the axis, width
    // (15 - 0.71) / n. With x = z - tf: w x^2 / 2 + (A + As) x + A (tf - 15) +
    // As (tf - 39) = 0; I = 8356.11 + A (15 - z)^2 + As (39 - z)^2 + w x^3 / 3.
    // The concrete stress is the steel-unit stress over n, so its limit is
    // I / (z - tf) x n x fck / gammaC; here the bottom of the steel governs.
    ProjectData p = projetMixte(12, 1, 3);
    p.PoutreEnrobee = -1;
    const double n = CoefficientEquivalence(p, "ENROBAGE", 1, "G", 250, 300000, 25);
    const double A = 53.812, As = 12, tf = 1.07, w = 14.29 / n;
    const double b = A + As, c = A * (tf - 15) + As * (tf - 39);
    const double x = (-b + std::sqrt(b * b - 2 * w * c)) / w;
    const double z = tf + x;
    const double I =
        8356.11 + A * (15 - z) * (15 - z) + As * (39 - z) * (39 - z) + w * x * x * x / 3;
    const double bas = I / z * 3550;
    const double beton = I / (z - tf) * n * 250 / 1.5;
    ASSERT_LT(bas, beton);
    ASSERT_LT(bas, I / (30 - z) * 3550);
    ASSERT_LT(bas, I / (39 - z) * 5000 / 1.15);

    double MRd = 0;
    MomentResistantNegatifMixte(p, p.Coefficients, 500, -1, 3, 3550, 250, ModuleBeton(250, 25), 250,
                                300000, MRd);
    EXPECT_NEAR(MRd, bas, 2e-4 * bas);
}

TEST(MomentResistantNegatifMixte, CharacteristicRecordKeepsTheBarAreaOnTheElasticRoute) {
    // Class 3 with every factor 1 while the project keeps gammaS 1.15: the
    // cracked section holds the same 12 cm2 of bars (0.01 x 100 x 12), z =
    // 19.3761 cm, I = 14 007.79 cm4 (EN 1994-1-1 6.2.1.5); the bottom of the
    // steel governs, I / z x 3550 = 2 566 443 daN.cm, against the bars'
    // I / (39 - z) x 5000 = 3 569 064.
    const ProjectData p = projetMixte(12, 1, 3);
    CoefficientsPartiels caracteristique;
    caracteristique.GammaM0 = 1;
    caracteristique.GammaC = 1;
    caracteristique.GammaS = 1;
    double MRk = 0;
    MomentResistantNegatifMixte(p, caracteristique, 500, -1, 3, 3550, 250, ModuleBeton(250, 25), 0,
                                0, MRk);
    EXPECT_NEAR(MRk, 2566443.3, 400);
}
