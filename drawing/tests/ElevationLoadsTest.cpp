// The loads on the elevation, on a recording screen of 12000 x 6000 twips
// with the mapping X = 1000 + 10 x, Y = 3000 + 10 z at k = 1. Hand values:
// the largest arrow H = 6000 x sqrt(1) / 10 = 600 twips, heads H / 8 = 75
// high and wide, arrows about 75 apart; the scale s is lowered to H / |v| by
// each larger value, and an arrow of value v reaches y0 - v s, y0 = 3000.
// Labels are at 9 points: 90 twips a character, 180 a line.

#include "drawing/ElevationLoads.h"

#include "core/RuntimeError.h"
#include "drawing/tests/Beams.h"
#include "drawing/tests/Primitives.h"
#include "output/RecordingTarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace zel;
using namespace zel::testing;
using Kind = RecordedOperation::Kind;

double X(double x) { return 1000 + 10 * x; }
constexpr double y0 = 3000;

const QColor Cas1(0, 0, 64), Cas2(0, 128, 0), Cas3(192, 0, 0), Construction(0, 0, 255);

struct Charges : ::testing::Test {
    RecordingTarget cible{{.scaleWidth = 12000, .scaleHeight = 6000}};
    ProjectData p = poutreAcierSansDalle();
    OptionsDessin options;

    void dessiner() {
        cible.forget();
        DessinerChargesElevation(cible, p, {1000, 3000, 10, 1}, options);
    }
    std::vector<RecordedOperation> lignes(QColor couleur) const {
        std::vector<RecordedOperation> ops;
        for (const RecordedOperation& op : cible.operationsOf(Kind::Line))
            if (op.color == couleur)
                ops.push_back(op);
        return ops;
    }
    std::vector<std::string> textes() const {
        std::vector<std::string> t;
        for (const RecordedOperation& op : cible.operationsOf(Kind::Text))
            t.push_back(op.text);
        return t;
    }
    // The tops of the shafts (the lines standing on y0 straight up or down).
    std::vector<double> sommets(QColor couleur) const {
        std::vector<double> y;
        for (const RecordedOperation& op : lignes(couleur))
            if (op.x1 == op.x2 && op.y1 == y0)
                y.push_back(op.y2);
        return y;
    }
    CasDeCharges& cas(int c) { return p.Chargements[c]; }
    void lineique(int c, int j, double Xo, double Qo, double Xe, double Qe) {
        cas(c).XoLineiques(1, j) = Xo;
        cas(c).QoLineiques(1, j) = Qo;
        cas(c).XeLineiques(1, j) = Xe;
        cas(c).QeLineiques(1, j) = Qe;
    }
};

TEST_F(Charges, OneScaleLoweredKindByKind) {
    // Surface 0.02: s = 600 / 0.02 = 30000, top 2400. A line load of 0.006
    // leaves it (0.006 x 30000 = 180 < 600): top 2820. A point load of 0.015
    // leaves it too (450): its shaft reaches 2550.
    cas(2).ChargesSurfaciques(1, 2) = 0.02;
    lineique(2, 2, 100, 0.006, 300, 0.006);
    cas(2).XConcentrees(1, 1) = 300;
    cas(2).FConcentrees(1, 1) = 0.015;
    dessiner();
    const auto y = sommets(Cas2);
    // 81 surface arrows over 6000 twips, 27 line arrows over 2000 twips.
    ASSERT_EQ(y.size(), 81u + 27u);
    for (size_t i = 0; i < 81; ++i)
        EXPECT_DOUBLE_EQ(y[i], 2400) << i;
    for (size_t i = 81; i < y.size(); ++i)
        EXPECT_DOUBLE_EQ(y[i], 3000 - 180) << i;
    EXPECT_DOUBLE_EQ(cible.textOperation(" 0.00 kN").y1, 2550 - 180);

    // Larger line and point loads each reach H: 5 daN/cm lowers s to 120,
    // 1500 daN to 0.4; the surface arrows keep theirs.
    lineique(2, 2, 100, 5, 300, 5);
    cas(2).FConcentrees(1, 1) = 1500;
    dessiner();
    for (double top : sommets(Cas2))
        EXPECT_DOUBLE_EQ(top, 2400);
    EXPECT_DOUBLE_EQ(cible.textOperation(" 15.00 kN").y1, 2400 - 180);
}

TEST_F(Charges, AnActiveCaseNotShownStillLimitsTheScale) {
    cas(2).ChargesSurfaciques(1, 1) = 0.02;
    cas(3).ChargesSurfaciques(1, 1) = 0.04;
    options.CCh_CasDeCharges[2] = 0;
    dessiner();
    // s = 600 / 0.04 = 15000: case 2 reaches 3000 - 300.
    EXPECT_DOUBLE_EQ(sommets(Cas2).front(), 2700);
    EXPECT_TRUE(lignes(Cas3).empty());
    // An inactive case does not count: 600 / 0.02, top 2400.
    cas(3).CasActif = 0;
    dessiner();
    EXPECT_DOUBLE_EQ(sommets(Cas2).front(), 2400);
}

TEST_F(Charges, SelfWeightsAreNeverDrawnInTheFinalPhase) {
    cas(1).ChargesSurfaciques(1, 1) = 0.04;  // slab weight
    lineique(1, 1, 0, 3, 600, 3);            // steel weight
    dessiner();
    EXPECT_TRUE(cible.operations().empty());

    // On a composite beam not propped the concrete weight still sets the
    // surface scale: 600 / 0.04 = 15000, so 0.02 reaches 2700.
    p.TypePoutre = 2;
    cas(2).ChargesSurfaciques(1, 1) = 0.02;
    dessiner();
    EXPECT_TRUE(lignes(Cas1).empty());
    EXPECT_DOUBLE_EQ(sommets(Cas2).front(), 2700);
}

TEST_F(Charges, ConstructionPhaseOfACompositeBeamNotFullyPropped) {
    p.TypePoutre = 2;
    p.Portees[0] = 150;
    options.Opt_DessinPhase = 0;
    cas(1).ChargesSurfaciques(1, 1) = 0.025;  // the concrete weight of the main span
    p.ChargeConstruction = 0.0075;
    p.ChargesConcentreesConstruction(1, 1, 1) = 200;
    p.ChargesConcentreesConstruction(1, 1, 2) = 300;  // G
    p.ChargesConcentreesConstruction(1, 1, 3) = 150;  // Qc
    // Final-phase loads stay off the construction view.
    cas(2).ChargesSurfaciques(1, 2) = 0.01;
    lineique(2, 2, 100, 5, 300, 5);
    cas(2).XConcentrees(1, 2) = 100;
    cas(2).FConcentrees(1, 2) = 1000;
    dessiner();
    // The concrete weight on both lengths, then the construction load.
    EXPECT_EQ(textes(), (std::vector<std::string>{" 2.50 kN/m2", " 2.50 kN/m2", " 0.75 kN/m2",
                                                  " 0.75 kN/m2", " 3.00 kN", " 1.50 kN"}));
    EXPECT_EQ(cible.textOperation(" 3.00 kN").color, Cas1);
    EXPECT_EQ(cible.textOperation(" 1.50 kN").color, Construction);
    EXPECT_DOUBLE_EQ(cible.textOperation(" 3.00 kN").x1, X(150 + 200) - 4 * 90);
    EXPECT_TRUE(lignes(Cas2).empty());

    // Each construction box alone.
    options.CCh_CasConstruction[0] = 0;
    dessiner();
    EXPECT_EQ(textes(), (std::vector<std::string>{" 0.75 kN/m2", " 0.75 kN/m2", " 1.50 kN"}));
    options.CCh_CasConstruction[0] = 1;
    options.CCh_CasConstruction[1] = 0;
    dessiner();
    EXPECT_EQ(textes(), (std::vector<std::string>{" 2.50 kN/m2", " 2.50 kN/m2", " 3.00 kN"}));

    // Fully propped, or a steel beam: no construction loads at all.
    p.Etaiement.TypeEtaiement = 1;
    dessiner();
    EXPECT_TRUE(cible.operations().empty());
    p.Etaiement.TypeEtaiement = 0;
    p.TypePoutre = 1;
    dessiner();
    EXPECT_TRUE(cible.operations().empty());
}

TEST_F(Charges, PermanentPointLoadAtCastingStaysInTheFinalPhase) {
    p.ChargesConcentreesConstruction(1, 1, 1) = 200;
    p.ChargesConcentreesConstruction(1, 1, 2) = 300;
    p.ChargesConcentreesConstruction(1, 1, 3) = 150;
    dessiner();
    EXPECT_EQ(textes(), (std::vector<std::string>{" 3.00 kN"}));
    EXPECT_EQ(cible.textOperation(" 3.00 kN").color, Cas1);
    // Qc (150) still limits the scale, G sets it: 600 / 300 = 2, top 2400.
    EXPECT_DOUBLE_EQ(cible.textOperation(" 3.00 kN").y1, 2400 - 180);
}

TEST_F(Charges, LineLoadLabels) {
    // From 100 to 300 cm (X 2000 to 4000). Nearly uniform: one label, centred
    // over the block and halfway up: s = 600 / 5.005.
    lineique(2, 2, 100, 5, 300, 5.005);
    dessiner();
    EXPECT_EQ(textes(), (std::vector<std::string>{" 5.00 kN/m"}));
    const double haut = y0 - 5 * 600 / 5.005;
    const RecordedOperation& un = cible.textOperation(" 5.00 kN/m");
    EXPECT_DOUBLE_EQ(un.x1, (2000 + 4000 - 900) / 2.0);
    EXPECT_NEAR(un.y1, (y0 + haut - 180) / 2, 1e-9);

    // Varying: one label over each end, s = 600 / 7.
    lineique(2, 2, 100, 5, 300, 7);
    dessiner();
    EXPECT_EQ(textes(), (std::vector<std::string>{" 5.00 kN/m", " 7.00 kN/m"}));
    EXPECT_DOUBLE_EQ(cible.textOperation(" 5.00 kN/m").x1, 2000 - 450);
    EXPECT_NEAR(cible.textOperation(" 5.00 kN/m").y1, y0 - 5 * 600 / 7.0 - 180, 1e-9);
    EXPECT_DOUBLE_EQ(cible.textOperation(" 7.00 kN/m").x1, 4000 - 450);
    EXPECT_NEAR(cible.textOperation(" 7.00 kN/m").y1, 2400 - 180, 1e-9);

    // Never in the construction phase.
    options.Opt_DessinPhase = 0;
    p.TypePoutre = 2;
    dessiner();
    EXPECT_TRUE(cible.operations().empty());
}

TEST_F(Charges, SurfaceAndPointLabelsInFixedUnits) {
    cas(2).ChargesSurfaciques(1, 1) = 0.02;
    cas(3).XConcentrees(1, 1) = 300;
    cas(3).FConcentrees(1, 1) = 1500;
    dessiner();
    EXPECT_EQ(textes(), (std::vector<std::string>{" 2.00 kN/m2", " 15.00 kN"}));
    // Over 1000 to 7000, halfway up the 600 twip arrows.
    const RecordedOperation& surface = cible.textOperation(" 2.00 kN/m2");
    EXPECT_DOUBLE_EQ(surface.x1, (1000 + 7000 - 11 * 90) / 2.0);
    EXPECT_DOUBLE_EQ(surface.y1, (3000 + 2400 - 180) / 2.0);
    EXPECT_EQ(surface.color, Cas2);
    EXPECT_FALSE(surface.transparent);
    // The point load at X(300) = 4000 with s = 0.4: shaft to 2400, head 75
    // high and wide, label centred over the shaft.
    expectPrimitives(lignes(Cas3), {line(4000, 2925, 4000, 2400), line(3962.5, 2925, 4037.5, 2925),
                                    line(4000, 3000, 3962.5, 2925), line(4000, 3000, 4037.5, 2925)});
    const RecordedOperation& point = cible.textOperation(" 15.00 kN");
    EXPECT_DOUBLE_EQ(point.x1, 4000 - 9 * 90 / 2.0);
    EXPECT_DOUBLE_EQ(point.y1, 2400 - 180);
}

TEST_F(Charges, ThresholdsAtTheirExactValues) {
    cas(2).ChargesSurfaciques(1, 1) = 0.000005;
    lineique(2, 2, 100, 0.01, 300, 0);  // |Qo| + |Qe| = 0.01
    cas(2).XConcentrees(1, 1) = 300;
    cas(2).FConcentrees(1, 1) = 0.01;
    dessiner();
    EXPECT_TRUE(cible.operations().empty());
}

TEST_F(Charges, ArrowsOfABlock) {
    // A negative surface load hangs below the slab top, its heads still on it:
    // s = 600 / 0.02, shafts to 3600; the first arrow at X(0) = 1000.
    cas(2).ChargesSurfaciques(1, 1) = -0.02;
    dessiner();
    const auto l = lignes(Cas2);
    ASSERT_EQ(l.size(), 81u * 3);
    expectPrimitives({l[0], l[1], l[2]},
                     {line(1000, 3000, 1000, 3600), line(1000, 3000, 1037.5, 2925),
                      line(1000, 3000, 962.5, 2925)});

    // A block shorter than H / 8 (5 cm: 50 twips) gets an arrow at each end.
    cas(2).ChargesSurfaciques(1, 1) = 0;
    lineique(2, 2, 100, 2, 105, 4);
    dessiner();
    const auto court = sommets(Cas2);
    ASSERT_EQ(court.size(), 2u);
    EXPECT_DOUBLE_EQ(court[0], 3000 - 300);
    EXPECT_DOUBLE_EQ(court[1], 2400);
}

TEST_F(Charges, ABlockReachingFarBeyondThePictureDrawsTheArrowsOnIt) {
    // A surface load on a 3000 cm span drawn from X(0) = -10000 to X(3000) =
    // 20000: n = Int(30000 / 75) = 400 arrows 75 apart at X = -10000 + 75 a.
    // The shafts on the picture (0 <= X <= 12000) are a = 134 (X = 50) to
    // a = 293 (X = 11975), 160 of them with their two barbs; of a = 133
    // (X = -25) only the barb leaning right, to X = 12.5, reaches it.
    p.Portees[1] = 3000;
    cas(2).ChargesSurfaciques(1, 1) = 0.02;
    DessinerChargesElevation(cible, p, {-10000, 3000, 10, 1}, options);
    std::vector<double> tiges;
    for (const RecordedOperation& op : lignes(Cas2))
        if (op.x1 == op.x2 && op.y1 == y0)
            tiges.push_back(op.x1);
    ASSERT_EQ(tiges.size(), 160u);
    EXPECT_DOUBLE_EQ(tiges.front(), 50);
    EXPECT_DOUBLE_EQ(tiges.back(), 11975);
    EXPECT_EQ(lignes(Cas2).size(), 160u * 3 + 1);
}

TEST_F(Charges, ALineLoadEndingFarOutStopsTheDrawingWithAnError) {
    // An end abscissa of 1e300 cm read from a damaged file: the block would
    // hold some 1e299 arrows, a count no whole number of the program holds.
    lineique(2, 2, 100, 2, 1e300, 2);
    EXPECT_THROW(DessinerChargesElevation(cible, p, {1000, 3000, 10, 1}, options), RuntimeError);
}

TEST_F(Charges, LineLoadWithoutLengthIsOneArrow) {
    // Start and end at 200 cm: one arrow at X(200) = 3000 to the start value.
    lineique(2, 2, 200, 4, 200, 6);
    dessiner();
    const auto l = lignes(Cas2);
    expectPrimitives(l, {line(3000, 3000, 3000, 3000 - 400), line(3000, 3000, 3037.5, 2925),
                         line(3000, 3000, 2962.5, 2925)});
    for (const RecordedOperation& op : cible.operations())
        for (double v : {op.x1, op.y1, op.x2, op.y2})
            EXPECT_TRUE(std::isfinite(v));
}

TEST_F(Charges, KindsAndCasesFollowTheirBoxes) {
    for (int c = 1; c <= 3; ++c) {
        cas(c).XConcentrees(1, 1) = 100 * c;
        cas(c).FConcentrees(1, 1) = 1000 * c;
    }
    cas(2).ChargesSurfaciques(1, 2) = 0.01;
    dessiner();
    EXPECT_EQ(textes(), (std::vector<std::string>{" 1.00 kN/m2", " 10.00 kN", " 20.00 kN", " 30.00 kN"}));
    EXPECT_EQ(cible.textOperation(" 10.00 kN").color, Cas1);
    EXPECT_EQ(cible.textOperation(" 20.00 kN").color, Cas2);
    EXPECT_EQ(cible.textOperation(" 30.00 kN").color, Cas3);

    options.CCh_TypeCharges[2] = 0;
    options.CCh_CasDeCharges[1] = 0;
    dessiner();
    EXPECT_TRUE(cible.operations().empty());
}

}  // namespace
