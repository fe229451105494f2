// Concrete and steel material values against EN 1992-1-1 (Table 3.1 and
// Annex B, worked by hand), EN 1994-1-1 5.4.2.2 and the EN 10025 grade tables.
#include "mechanics/Materials.h"

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(ResistanceBetonClasse, ReadsTheNumberBeforeTheSlash) {
    struct Cas {
        const char* classe;
        double fck;
    };
    const Cas cas[] = {
        {"C20/25", 200}, {"C30/37", 300}, {"C50/60", 500}, {"C8/10", 80},
        // Three digits: "C200/250" once read fck 20, the two digits after "C".
        {"C90/105", 900}, {"C200/250", 2000}, {"C100/115", 1000},
        {"c30/37", 0},  // lower case: no class
        {"", 0},        {"C", 0}, {"LC25/28", 0},
        {" \tC30/37\t", 300},  // blanks and tabs around the class are no part of it
    };
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(ResistanceBetonClasse(c.classe), c.fck) << c.classe;
}

TEST(ModuleBeton, MatchesTable31OfEn1992) {
    // Ecm = 22 (fcm / 10)^0.3 GPa with fcm = fck + 8; Table 3.1 gives it
    // rounded to the GPa (1 GPa = 10000 daN/cm2).
    struct Cas {
        double fck;
        double ecmTableau;
    };
    const Cas cas[] = {{200, 300000}, {250, 310000}, {300, 330000}, {350, 340000},
                       {400, 350000}, {450, 360000}, {500, 370000}};
    for (const auto& c : cas)
        EXPECT_NEAR(ModuleBeton(c.fck, 25), c.ecmTableau, 5000) << c.fck;
    // C25/30 exactly: 220000 x 3.3^0.3 = 220000 x 1.430718 = 314758 daN/cm2.
    EXPECT_NEAR(ModuleBeton(250, 25), 314758.06, 0.05);
    // Lightweight concrete of 20 kN/m3: times (20 / 22)^2 = 0.826446 -> 260130.6.
    EXPECT_NEAR(ModuleBeton(250, 20), 260130.63, 0.05);
    // 22 kN/m3 and above leave it unchanged.
    EXPECT_DOUBLE_EQ(ModuleBeton(250, 22), ModuleBeton(250, 25));
}

TEST(CoefficientFluage, MatchesAnnexBWorkedByHand) {
    // C25/30 (fcm 33 <= 35), RH 50 %, h0 200 mm, t0 28 d, t 7300 d:
    //   phiRH = 1 + 0.5 / (0.1 x 200^(1/3)) = 1 + 0.5 / 0.584804 = 1.854988
    //   beta(fcm) = 16.8 / sqrt(33) = 2.924505; beta(t0) = 1 / (0.1 + 28^0.2) = 0.488450
    //   betaH = 1.5 (1 + (0.6)^18) 200 + 250 = 550.03; betaC = (7272 / 7822.03)^0.3 = 0.978364
    //   phi = 1.854988 x 2.924505 x 0.488450 x 0.978364 = 2.59247
    EXPECT_NEAR(CoefficientFluage(50, 250, 25, 20, 28, 7300), 2.59247, 1e-5);
    // C30/37 (fcm 38 > 35), RH 80 %, h0 120 mm, t0 28 d: alpha1 = (35/38)^0.7,
    // alpha2 = (35/38)^0.2, alpha3 = (35/38)^0.5 = 0.959705:
    //   phiRH = (1 + 0.2 / (0.1 x 120^(1/3)) x 0.944037) x 0.983689 = 1.360239
    //   beta(fcm) = 16.8 / sqrt(38) = 2.725320; betaH = 1.5 (1 + 0.96^18) 120 + 250 x 0.959705 = 506.26
    //   betaC = (7272 / 7778.26)^0.3 = 0.980012; phi = 1.360239 x 2.725320 x 0.488450 x 0.980012 = 1.77453
    EXPECT_NEAR(CoefficientFluage(80, 300, 25, 12, 28, 7300), 1.77453, 1e-5);
    // Lightweight concrete: 18 kN/m3 gives (18/22)^2 = 0.669421; 2.59247 x 0.669421 = 1.73545.
    EXPECT_NEAR(CoefficientFluage(50, 250, 18, 20, 28, 7300), 1.73545, 1e-5);
    // ... and a class of 16 N/mm2 or less a further 1.3 (EN 1992-1-1 11.3.3):
    // C16, beta(fcm) = 16.8 / sqrt(24) = 3.429286: 1.854988 x 3.429286 x 0.488450 x 0.978364
    // x 0.669421 x 1.3 = 2.64550.
    EXPECT_NEAR(CoefficientFluage(50, 160, 18, 20, 28, 7300), 2.64550, 1e-5);
}

TEST(CoefficientFluage, OutsideItsDomainRaises) {
    // A notional size of 0 (no creep law) and a time before the loading.
    EXPECT_THROW(CoefficientFluage(50, 250, 25, 0, 28, 7300), RuntimeError);
    EXPECT_THROW(CoefficientFluage(50, 250, 25, 20, 28, 10), RuntimeError);
}

ProjectData projetDalle() {
    ProjectData p;
    p.TypeDalle = 0;
    p.EpaisseurDalle = 12;
    p.HumiditeRelative = 80;
    p.Profil.Largeur = 15;
    p.Profil.EpaisseurAme = 0.71;
    return p;
}

TEST(CoefficientEquivalence, ShortAndLongTermRatios) {
    ProjectData p = projetDalle();
    // Mode 0: 2.1e6 / 300000 = 7, the other arguments unused.
    EXPECT_DOUBLE_EQ(CoefficientEquivalence(p, "DALLE", 0, "G", 300, 300000, 25), 7);
    // Mode 1 with a load kind other than G and R: psiL = 0, the short-term 7.
    EXPECT_DOUBLE_EQ(CoefficientEquivalence(p, "DALLE", 1, "", 300, 300000, 25), 7);
    // Other modes: 0.
    EXPECT_DOUBLE_EQ(CoefficientEquivalence(p, "DALLE", 2, "G", 300, 300000, 25), 0);

    // C30/37, solid slab 12 cm (h0 120 mm), RH 80 %: n0 = 2.1e6 / 328365.68 = 6.395309.
    const double ecm = 328365.68;
    // Unpropped, t0 = 28 d: phi = 1.774533 (above); n = 6.395309 (1 + 1.1 x 1.774533) = 18.8789.
    EXPECT_NEAR(CoefficientEquivalence(p, "DALLE", 1, "G", 300, ecm, 25), 18.8789, 1e-4);
    // Propped, t0 = 7 d: beta(t0) = 1 / (0.1 + 7^0.2) = 0.634609, phi = 2.305659,
    // n = 6.395309 (1 + 1.1 x 2.305659) = 22.6152.
    p.Etaiement.TypeEtaiement = 1;
    EXPECT_NEAR(CoefficientEquivalence(p, "DALLE", 1, "G", 300, ecm, 25), 22.6152, 1e-4);
    // Shrinkage: psiL 0.55, t0 = 1 d, beta(t0) = 1 / 1.1, phi = 3.302958,
    // n = 6.395309 (1 + 0.55 x 3.302958) = 18.0132.
    EXPECT_NEAR(CoefficientEquivalence(p, "DALLE", 1, "R", 300, ecm, 25), 18.0132, 1e-4);
}

TEST(CoefficientEquivalence, NotionalSizeBySlabAndEncasement) {
    // The long-term ratio depends on the member only through h0, so a
    // member of the same h0 gives the same ratio: h0 = 2 e on a deck and
    // 2 (e - plank) on planks; b - tw between the flanges.
    const double ecm = 328365.68;
    ProjectData plein = projetDalle();
    plein.EpaisseurDalle = 24;  // solid slab, h0 = 24 cm
    const double n24 = CoefficientEquivalence(plein, "DALLE", 1, "G", 300, ecm, 25);
    // Hand: h0 240 mm, phiRH = 1.282557, betaH = 772.59, betaC = 0.970164,
    // phi = 1.282557 x 2.725320 x 0.488450 x 0.970164 = 1.656376; n = 6.395309 x 2.822013 = 18.0476.
    EXPECT_NEAR(n24, 18.0476, 1e-4);

    ProjectData bac = projetDalle();
    bac.TypeDalle = 2;  // 2 x 12 = 24
    EXPECT_NEAR(CoefficientEquivalence(bac, "DALLE", 1, "G", 300, ecm, 25), n24, 1e-9);
    ProjectData predalle = projetDalle();
    predalle.TypeDalle = 1;
    predalle.EpaisseurDalle = 17;
    predalle.EpaisseurPredalle = 5;  // 2 x (17 - 5) = 24
    EXPECT_NEAR(CoefficientEquivalence(predalle, "DALLE", 1, "G", 300, ecm, 25), n24, 1e-9);
    ProjectData renformis = projetDalle();
    renformis.TypeDalle = 3;
    renformis.EpaisseurDalle = 24;  // e
    EXPECT_NEAR(CoefficientEquivalence(renformis, "DALLE", 1, "G", 300, ecm, 25), n24, 1e-9);
    ProjectData enrobage = projetDalle();
    enrobage.Profil.Largeur = 24.71;  // b - tw = 24
    EXPECT_NEAR(CoefficientEquivalence(enrobage, "ENROBAGE", 1, "G", 300, ecm, 25), n24, 1e-9);
}

TEST(CoefficientEquivalence, PrecastFloorUnitsHaveNoCreepLaw) {
    // Slab type 4 gives h0 = 0, where the creep law is not defined: the
    // request raises for the caller's handler instead of giving a number.
    ProjectData p = projetDalle();
    p.TypeDalle = 4;
    EXPECT_THROW(CoefficientEquivalence(p, "DALLE", 1, "G", 300, 328365.68, 25), RuntimeError);
}

TEST(LimiteElastiqueNorme, NominalAndByThickness) {
    struct Cas {
        const char* nuance;
        int mode;
        double t;
        double fy;
    };
    const Cas cas[] = {
        {"S235", 0, 12, 2350},   {"S275", 0, 0.5, 2750},  {"S355", 0, 20, 3550},
        {"S420", 0, 1, 4200},    {"S460", 0, 6.3, 4600},  {"S460", 0, 8, 4500},
        {"S355", 1, 1.6, 3550},  {"S355", 1, 1.61, 3450}, {"S355", 1, 4, 3450},
        {"S355", 1, 6.3, 3350},  {"S355", 1, 8, 3250},    {"S355", 1, 10, 3150},
        {"S355", 1, 10.1, 2950}, {"S235", 1, 5, 2150},    {"S235", 1, 12, 1950},
        {"S275", 1, 9, 2350},    {"S420", 1, 7, 3800},    {"S460", 1, 3, 4400},
        {"S460", 2, 11, 3850},   {"s355", 1, 1, 0},       {"S690", 0, 1, 0},
        // Blanks and tabs around the grade are no part of it; inside, they are.
        {"S355 ", 1, 1, 3550},   {" \tS355\t", 0, 20, 3550}, {"S 355", 1, 1, 0},
    };
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(LimiteElastiqueNorme(c.nuance, c.mode, c.t), c.fy)
            << c.nuance << " mode " << c.mode << " t " << c.t;
}

TEST(ResistanceUltimeNorme, ByThicknessInMillimetres) {
    struct Cas {
        const char* nuance;
        double t;
        double fu;
    };
    const Cas cas[] = {
        {"S235", 0.2, 3600}, {"S235", 10, 3600}, {"S235", 12, 3500}, {"S235", 16, 3400},
        {"S275", 0.3, 4300}, {"S275", 0.4, 4100}, {"S275", 15, 4000}, {"S275", 15.1, 3800},
        {"S355", 0.3, 5100}, {"S355", 10, 4700}, {"S355", 10.5, 4500},
        {"S420", 4, 5200},   {"S420", 6.3, 5000}, {"S420", 8, 4800},  {"S420", 9, 4700},
        {"S420", 11, 4600},  {"S460", 4.1, 5300}, {"S460", 10, 5000}, {"S460", 12, 4900},
        {"S500", 1, 0},      {"", 1, 0},          {"\tS355 ", 0.3, 5100},
    };
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(ResistanceUltimeNorme(c.nuance, c.t), c.fu) << c.nuance << " t " << c.t;
}

ProfilAcier profilS355() {
    ProfilAcier p;
    p.Courbe.NombrePaliers = 3;
    p.Courbe.Paliers.redim(1, 3);
    p.Courbe.Paliers[1] = {0, 355, 470};
    p.Courbe.Paliers[2] = {1.6, 345, 470};
    p.Courbe.Paliers[3] = {4, 335, 470};
    p.Courbe.EpaisseurMax = 6.3;
    p.fyImpose = 3000;
    p.fuImpose = 4000;
    return p;
}

TEST(LimiteElastiqueNuance, StepsOfTheReductionCurve) {
    ProfilAcier p = profilS355();
    struct Cas {
        double t;
        double fy;
    };
    const Cas cas[] = {
        {0, 0},        // at the first step's lower bound: not covered
        {0.5, 3550},   {1.6, 3550},  // a bound belongs to the lower step
        {1.61, 3450},  {4, 3450},    {4.01, 3350}, {6.3, 3350},
        {6.31, 0},     // above EpaisseurMax
    };
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(LimiteElastiqueNuance(p, c.t, 0), c.fy) << c.t;
    EXPECT_DOUBLE_EQ(ResistanceUltimeNuance(p, 2, 0), 4700);
    EXPECT_DOUBLE_EQ(ResistanceUltimeNuance(p, 7, 0), 0);
    // A bound held as a 32-bit catalogue value still takes its own thickness
    // into the lower step.
    p.Courbe.Paliers[2].Epaisseur = static_cast<float>(1.6);
    EXPECT_DOUBLE_EQ(LimiteElastiqueNuance(p, 1.6, 0), 3550);

    ProfilAcier vide;
    EXPECT_DOUBLE_EQ(LimiteElastiqueNuance(vide, 1, 0), 0);
}

TEST(LimiteElastiqueNuance, ImposedValuesOnlyInExpertMode) {
    ProfilAcier p = profilS355();
    p.ValeursImposees = -1;
    EXPECT_DOUBLE_EQ(LimiteElastiqueNuance(p, 1, -1), 3000);
    EXPECT_DOUBLE_EQ(LimiteElastiqueNuance(p, 50, -1), 3000);
    EXPECT_DOUBLE_EQ(ResistanceUltimeNuance(p, 50, -1), 4000);
    EXPECT_DOUBLE_EQ(LimiteElastiqueNuance(p, 1, 0), 3550);
    EXPECT_DOUBLE_EQ(ResistanceUltimeNuance(p, 1, 0), 4700);
    p.ValeursImposees = 0;
    EXPECT_DOUBLE_EQ(LimiteElastiqueNuance(p, 1, -1), 3550);
}

TEST(LimiteElastiqueNuance, CurveShorterThanItsCountRaises) {
    ProfilAcier p = profilS355();
    p.Courbe.NombrePaliers = 4;  // the array holds 3 steps
    EXPECT_THROW(LimiteElastiqueNuance(p, 7, 0), RuntimeError);
}

TEST(ResistanceDalle, ConcreteDepthBySlabType) {
    // 0.85 fck hc b / gammaC with fck 250, b 100, gammaC 1.5: 14166.67 hc.
    ProjectData p;
    p.Coefficients.GammaC = 1.5;
    p.EpaisseurDalle = 12;
    p.EpaisseurPredalle = 5;
    p.HauteurRenformis = 4;
    p.Bac.Hauteur = 5.8;
    p.Bac.HauteurHpg = 1;
    struct Cas {
        int type;
        int orientation;
        double hc;
    };
    const Cas cas[] = {
        {0, 0, 12}, {1, 0, 7}, {2, 0, 6.2},
        {2, 1, 5.2},  // across the beam the deck deducts hpg too
        {3, 0, 8},  {4, 0, 0}, {-1, 0, 0},
    };
    for (const auto& c : cas) {
        p.TypeDalle = c.type;
        p.OrientationBac = c.orientation;
        EXPECT_NEAR(ResistanceDalle(p, 250, 100), 0.85 * 250 * c.hc * 100 / 1.5, 1e-6) << c.type;
    }
    p.TypeDalle = 0;
    p.Coefficients.GammaC = 0;
    EXPECT_THROW(ResistanceDalle(p, 250, 100), RuntimeError);
}

}  // namespace
}  // namespace zel
