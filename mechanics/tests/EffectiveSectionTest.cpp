#include "mechanics/EffectiveSection.h"

#include "core/RuntimeError.h"

#include "mechanics/tests/SectionFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zel;

// Hand calculations follow EN 1993-1-5 4.4: lambda = (c/t) / (28.4 e sqrt(k)),
// k from Table 4.1, rho from 4.4(2), effective widths from Table 4.1 / 4.2.
// The section keeps a pair of root fillets (4 - pi) r^2 / 2 at 0.22337 r from
// each flange face, and each web part runs on for r beyond its effective width
// to its flange.

namespace {

struct Resultat {
    double zel = 0, I = 0;
};

Resultat efficace(const ProfilAcier& p, double fy, const PlatRenfort& plat, double fyPlat,
                  double M) {
    Resultat r;
    SectionEfficaceClasse4(p, fy, plat, fyPlat, 0, 0, 0, M, r.zel, r.I);
    return r;
}

}  // namespace

TEST(EffectiveSectionTest, HandWorkedSections) {
    struct Cas {
        std::string nom;
        ProfilAcier profil;
        double fy;
        PlatRenfort plat;
        double fyPlat, M, zel, I;
    };
    const std::vector<Cas> cas = {
        // h 60, b 20, tw 0.5, tf 1, r 1, S355 (e 0.81362), plate 16 x 1 in tension.
        // Flange c/t = 17.5 / 2 = 8.75 <= 14e = 11.39: whole.
        // Whole web: A0 = 40 + 0.85841 + 29 + 16 = 85.858, z0 = 24.31622.
        // Web ends at 2 and 58: psi = -(24.31622 - 2) / (58 - 24.31622) = -0.66252;
        // k = 7.81 + 6.29 x 0.66252 + 9.78 x 0.66252^2 = 16.2700;
        // lambda = 112 / (28.4 x 0.81362 x sqrt(16.27)) = 1.20167 > 0.5 + sqrt(0.085 + 0.0364) = 0.84848;
        // rho = (1.20167 - 0.055 x 2.33748) / 1.20167^2 = 0.74314;
        // beff = 0.74314 x 56 / 1.66252 = 25.0319, be1 = 10.0128,
        // be2 = 0.6 x 25.0319 + 56 (1 - 1 / 1.66252) = 37.3354;
        // web parts 11.0128 under the top flange, 38.3354 over the bottom one;
        // A = 81.5325, zel = 23.28981, I = 54 033.71.
        {"slender web in sagging, plate in tension", profilLamine(60, 20, 0.5, 1, 1), 3550, platRenfort(16, 1),
         3550, 1e6, 23.28981, 54033.71},
        // h 60, b 36, tw 0.5, tf 1, r 1, S355; plate 44 x 0.5 compressed.
        // Flange c/t = 33.5 / 2 = 16.75 > 11.39: lambda = 16.75 / (28.4 x 0.81362
        // x sqrt(0.43)) = 1.10546, rho = (1.10546 - 0.188) / 1.10546^2 = 0.75076,
        // bc = 0.5 + 0.75076 x 33.5 + 2 = 27.6505.
        // Plate under the flange: c/t = 36 / 0.5 = 72 > 42e = 34.17, lambda = 72 /
        // (28.4 x 0.81362 x 2) = 1.55799, rho = (1.55799 - 0.22) / 1.55799^2 = 0.55122;
        // outstands (44 - 36) / 2 / 0.5 = 8 <= 11.39 whole: bp = 36 x 0.55122 + 8 = 27.8439.
        // Whole web: A0 = 107.431, z0 = 28.37265; psi = -(58 - 28.37265) / (28.37265 - 2)
        // = -1.12341 < -1: k = 5.98 x 2.12341^2 = 26.9631, lambda = 0.93346 >
        // 0.5 + sqrt(0.085 + 0.06179) = 0.88313, rho = (0.93346 - 0.055 x 1.87659) /
        // 0.93346^2 = 0.95283; beff = 25.1287, be1 = 10.0515 (next to the bottom
        // flange), be2 = 44.7046; A = 106.8089, zel = 28.46407, I = 76 538.60.
        {"slender flange, web and plate in hogging", profilLamine(60, 36, 0.5, 1, 1), 3550, platRenfort(44, 0.5),
         3550, -1e6, 28.46407, 76538.60},
        // IPE 300 in S235: flange c/t 5.28 and web lambda 0.252 (psi -1): both
        // whole, so the gross section less the fillets' own inertia:
        // 2 x 15 x 1.07^3 / 12 + 0.71 x 27.86^3 / 12 + 2 x 16.05 x 14.465^2
        // + 2 x 0.96571 x 13.59495^2 = 3.06 + 1279.47 + 6716.46 + 356.97 = 8355.96.
        {"stocky rolled profile stays whole", profilLamine(30, 15, 0.71, 1.07, 1.5), 2350, PlatRenfort{}, 0,
         1e6, 15, 8355.96},
        // h 20, b 40, tw 2, tf 1, r 0, S235. Flange c/t = 38 / 2 = 19 > 14:
        // lambda = 19 / (28.4 x sqrt(0.43)) = 1.02024, rho = 0.79955, bc = 32.3828.
        // Web c/t = 9 with psi = -0.86188 (k 20.496): lambda = 0.0700, well under
        // 0.5 + sqrt(0.085 + 0.0474) = 0.8639, so rho = 1 and the web stays
        // whole (the formula alone would give (0.07 - 0.1176) / 0.0049 < 0).
        // A = 32.3828 + 40 + 36 = 108.3828, zel = (631.465 + 20 + 360) / 108.3828 = 9.33234;
        // I = 72.3828 / 12 + 2 x 18^3 / 12 + 32.3828 x 10.16766^2 + 40 x 8.83234^2
        //   + 36 x 0.66766^2 = 7462.27.
        {"stocky web under a slender flange", profilLamine(20, 40, 2, 1, 0), 2350, PlatRenfort{}, 0, 1e6,
         9.33234, 7462.27},
        // IPE 300, S235, with a plate 40 x 5 compressed in hogging (internal
        // c/t 15 / 5 = 3, outstands 2.5: whole). A0 = 253.812, z0 = (53.812 x 15
        // - 200 x 2.5) / 253.812 = 1.21027, below the straight web (from 2.57):
        // the web lies wholly in tension and stays whole; I = 21 758.56.
        {"web in tension above a heavy compressed plate", profilLamine(30, 15, 0.71, 1.07, 1.5), 2350,
         platRenfort(40, 5), 2350, -1e6, 1.21027, 21758.56},
    };
    for (const Cas& c : cas) {
        const Resultat r = efficace(c.profil, c.fy, c.plat, c.fyPlat, c.M);
        EXPECT_NEAR(r.zel, c.zel, 1e-4) << c.nom;
        EXPECT_NEAR(r.I, c.I, 0.01) << c.nom;
    }
}

TEST(EffectiveSectionTest, SignOfTheMomentChoosesTheCompressedSide) {
    // A symmetric section with slender flanges and web, no plate: hogging is
    // sagging mirrored about mid-height, and M = 0 counts as hogging.
    const ProfilAcier p = profilLamine(60, 36, 0.5, 1, 1);
    const Resultat sag = efficace(p, 3550, PlatRenfort{}, 0, 1e6);
    const Resultat hog = efficace(p, 3550, PlatRenfort{}, 0, -1e6);
    const Resultat zero = efficace(p, 3550, PlatRenfort{}, 0, 0);
    EXPECT_NEAR(hog.zel, 60 - sag.zel, 1e-9);
    EXPECT_NEAR(hog.I, sag.I, 1e-6);
    EXPECT_EQ(zero.zel, hog.zel);
    EXPECT_EQ(zero.I, hog.I);
    EXPECT_LT(sag.zel, 30);  // the reduced top flange lowers the centroid

    // In sagging the plate is in tension: its grade and slenderness do not
    // matter, it counts whole.
    const Resultat a = efficace(p, 3550, platRenfort(60, 0.3), 2350, 1e6);
    const Resultat b = efficace(p, 3550, platRenfort(60, 0.3), 4600, 1e6);
    EXPECT_EQ(a.zel, b.zel);
    EXPECT_EQ(a.I, b.I);
}

TEST(EffectiveSectionTest, SlabBarsCountInHogging) {
    // IPE 300 in S235 stays whole; 10 cm2 of bars at 30 + 12 - 4 = 38:
    // A = 63.812, zel = (53.812 x 15 + 380) / 63.812 = 18.60434;
    // I = 8355.96 + 53.812 x 3.60434^2 + 10 x 19.39566^2 = 12 816.96.
    const ProfilAcier p = profilLamine(30, 15, 0.71, 1.07, 1.5);
    double zel = 0, I = 0;
    SectionEfficaceClasse4(p, 2350, PlatRenfort{}, 0, 12, 10, 4, -1e6, zel, I);
    EXPECT_NEAR(zel, 18.60434, 1e-4);
    EXPECT_NEAR(I, 12816.96, 0.01);
    // In sagging the bars are ignored.
    SectionEfficaceClasse4(p, 2350, PlatRenfort{}, 0, 12, 10, 4, 1e6, zel, I);
    EXPECT_NEAR(zel, 15, 1e-9);
}

TEST(EffectiveSectionTest, WebWhollyInCompression) {
    // h 60, b 20, tw 0.5, tf 1, r 1, S355, hogging with 250 cm2 of bars at
    // 60 + 12 - 4 = 68: A0 = 319.858, z0 = 59.70064, above the straight web
    // (2 to 58), so the whole web is compressed: psi = (58 - 59.70064) /
    // (59.70064 - 2) = 0.029474; k = 8.2 / 1.079474 = 7.59630;
    // lambda = 112 / (28.4 x 0.81362 x sqrt(7.5963)) = 1.75865;
    // rho = (1.75865 - 0.055 x 3.029474) / 1.75865^2 = 0.51475;
    // beff = 0.51475 x 56 = 28.8257, be1 = 2 x 28.8257 / 4.970526 = 11.5987 beside
    // the bottom flange, be2 = 17.2271; A = 306.271, zel = 61.14310, I = 106 659.87.
    double zel = 0, I = 0;
    SectionEfficaceClasse4(profilLamine(60, 20, 0.5, 1, 1), 3550, PlatRenfort{}, 0, 12, 250, 4, -1e6,
                           zel, I);
    EXPECT_NEAR(zel, 61.14310, 1e-4);
    EXPECT_NEAR(I, 106659.87, 0.01);
}

// EN 1993-1-5 4.4(2): rho = 1 up to the plateau, then the formula, never above 1.
TEST(EffectiveSectionTest, ReductionFactors) {
    struct Cas {
        double lambda, psi, rho;
    };
    const std::vector<Cas> internes = {
        {0.673, 1, 1.0},       // plateau 0.5 + sqrt(0.03) = 0.67321
        {0.8, 1, 0.90625},     // (0.8 - 0.22) / 0.64
        {0.05, -1, 1.0},       // the formula would give (0.05 - 0.11) / 0.0025 = -24
        {0.874, -1, 1.0},      // plateau 0.5 + sqrt(0.14) = 0.87417
        {1.0, -1, 0.89},       // 1 - 0.11
        {0.9, -3, 1.0},        // plateau 0.5 + sqrt(0.25) = 1
        {2.0, 0, 0.45875},     // (2 - 0.165) / 4
    };
    for (const Cas& c : internes)
        EXPECT_NEAR(ReductionParoiInterne(c.lambda, c.psi), c.rho, 1e-12)
            << "lambda " << c.lambda << " psi " << c.psi;

    const std::vector<Cas> consoles = {
        {0.3, 0, 1.0},      // the formula would give (0.3 - 0.188) / 0.09 = 1.24
        {0.748, 0, 1.0},    // plateau
        {1.0, 0, 0.812},    // 1 - 0.188
        {2.0, 0, 0.453},    // (2 - 0.188) / 4
    };
    for (const Cas& c : consoles)
        EXPECT_NEAR(ReductionParoiConsole(c.lambda), c.rho, 1e-12) << "lambda " << c.lambda;
}

TEST(EffectiveSectionTest, ZeroFlangeThicknessRaises) {
    double zel = -7, I = -7;
    EXPECT_THROW(SectionEfficaceClasse4(profilLamine(30, 15, 0.71, 0, 1.5), 2350, PlatRenfort{}, 0, 0, 0,
                                        0, 1e6, zel, I),
                 RuntimeError);
}
