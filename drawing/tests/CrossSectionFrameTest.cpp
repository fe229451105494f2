// Fit and zoom of the cross-section view, and the frame of its drawing:
// scale, origins, caption, font and failures, worked by hand from
// s = EchelleDessin x zoom and the band W (L0 + L1 + 3 b, or + 1.5 b for an
// edge beam) by the view height H = tp + h + e.

#include "drawing/CrossSectionFrame.h"

#include "core/RuntimeError.h"
#include "drawing/tests/CrossSectionFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace zel;
using namespace zel::testing;
using Kind = RecordedOperation::Kind;

struct CasCadrage {
    const char* nom;
    double largeur, hauteur;  // target
    bool imprimante;
    bool rive;
    double L1;                // cm; L0 = 300, b = 15, h = 30, e = 15, tp = 0: H = 45
    double echelle, origineX, origineY, zoom;  // before
    BandeZoom bande;
    double echelleAttendue, origineXAttendue, origineYAttendue, zoomAttendu;
};

const CasCadrage casCadrage[] = {
    // W = 645: SH/H = 200 > SW/W = 20, the width governs: 12900 / 645 = 20;
    // Y0 = (9000 - 20 x 45) / 2.
    {"screen, the width governs", 12900, 9000, false, false, 300, 0, 0, 0, 3, {},
     20, 0, 4050, 1},
    // SH/H = 10 < 20: the height governs, 450 / 45 = 10, Y0 = 0.
    {"screen, the height governs", 12900, 450, false, false, 300, 0, 0, 0, 1, {},
     10, 0, 0, 1},
    // Margin m = 12900 / 40 = 322.5: (12900 - 645) / 645 = 19, X0 = m,
    // Y0 = (9000 - 19 x 45) / 2; the scale, zoom and band of the screen are
    // not looked at.
    {"printer, the width governs", 12900, 9000, true, false, 300, 50, 7, 8, 5,
     {100, 100, 1000, 500, true}, 19, 322.5, 4072.5, 1},
    // Edge beam, W = 300 + 302.5 + 22.5 = 625: m = 320, (12800 - 640) /
    // (625 + 15) = 19, X0 = 320 + 19 x 15 = 605.
    {"printer, edge beam, the width governs", 12800, 9000, true, true, 302.5, 0, 0, 0, 1, {},
     19, 605, 4072.5, 1},
    // SH/H = 10 < SW/W = 20.48: 450 / 45 = 10 without margin in the scale;
    // the origin still takes it, X0 = 320 + 10 x 15 = 470.
    {"printer, edge beam, the height governs", 12800, 450, true, true, 302.5, 0, 0, 0, 1, {},
     10, 470, 0, 1},
    // Scale 20 kept: origin in cm (0, 4050 / 20 = 202.5), band corner
    // (1290 / 20 = 64.5, 900 / 20 = 45); zoom 12900 / 1290 = 10; X0 =
    // (0 - 64.5) x 20 x 10, Y0 = (202.5 - 45) x 200.
    {"screen, zoom onto the band", 12900, 9000, false, false, 300, 20, 0, 4050, 1,
     {1290, 900, 1290, 900, true}, 20, -12900, 31500, 10},
    // 12900 / 100 = 129 is capped at 100: X0 = -64.5 x 2000, Y0 = 157.5 x 2000.
    {"screen, zoom capped at 100", 12900, 9000, false, false, 300, 20, 0, 4050, 1,
     {1290, 900, 100, 50, true}, 20, -129000, 315000, 100},
    // A hidden band at the corner keeps the view as it is.
    {"screen, a hidden band keeps the view", 12900, 9000, false, false, 300, 20, -12900, 31500, 10,
     {0, 0, 12900, 9000, false}, 20, -12900, 31500, 10},
};

TEST(CadrerCoupe, FitAndZoomOnScreenAndPrinter) {
    for (const CasCadrage& c : casCadrage) {
        SCOPED_TRACE(c.nom);
        ProjectData p = coupeMixte();
        p.PoutreDeRive = c.rive ? -1 : 0;
        p.LargeursDisponibles[1] = c.L1;
        RecordingTarget cible({.scaleWidth = c.largeur, .scaleHeight = c.hauteur, .printer = c.imprimante});
        double W = 0, H = 0;
        double echelle = c.echelle, origineX = c.origineX, origineY = c.origineY, zoom = c.zoom;
        CadrerCoupe(cible, c.bande, p, W, H, origineX, origineY, zoom, echelle);
        EXPECT_DOUBLE_EQ(W, c.rive ? 625 : 645);
        EXPECT_DOUBLE_EQ(H, 45);
        EXPECT_NEAR(echelle, c.echelleAttendue, 1e-9);
        EXPECT_NEAR(origineX, c.origineXAttendue, 1e-6);
        EXPECT_NEAR(origineY, c.origineYAttendue, 1e-6);
        EXPECT_NEAR(zoom, c.zoomAttendu, 1e-9);
    }
}

TEST(CadrerCoupe, DegenerateSizesRaiseDivisionByZero) {
    RecordingTarget cible({.scaleWidth = 12900, .scaleHeight = 9000});
    double W = 0, H = 0, ox = 0, oy = 0, zoom = 1, echelle = 0;
    ProjectData p = coupeMixte();
    p.Profil.Hauteur = 0;
    p.EpaisseurDalle = 0;  // H = 0
    EXPECT_THROW(CadrerCoupe(cible, {}, p, W, H, ox, oy, zoom, echelle), RuntimeError);
    // A visible band of no width.
    echelle = 20;
    EXPECT_THROW(CadrerCoupe(cible, {0, 0, 0, 0, true}, coupeMixte(), W, H, ox, oy, zoom, echelle),
                 RuntimeError);
}

using DessinCoupe = VueCoupe;

TEST_F(DessinCoupe, AfterAScaleResetTheScreenIsFittedAndTheWholeViewRecorded) {
    // 14000 x 9000: SH/H = 200 > SW/W = 21.7, scale 14000 / 645, Y0 =
    // (9000 - 45 x 14000 / 645) / 2.
    etat.EchelleDessin = 0;
    zoom = 4;
    EXPECT_TRUE(dessiner(coupeMixte(), 300));
    const double echelle = 14000.0 / 645;
    EXPECT_NEAR(etat.EchelleDessin, echelle, 1e-9);
    EXPECT_DOUBLE_EQ(zoom, 1);
    EXPECT_DOUBLE_EQ(etat.OrigineX, 0);
    EXPECT_NEAR(etat.OrigineY, (9000 - 45 * echelle) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(etat.OrigineXVueEntiere, etat.OrigineX);
    EXPECT_DOUBLE_EQ(etat.OrigineYVueEntiere, etat.OrigineY);
    // The caption half a character from the corner: "x = " and 3.000 in a
    // field of 5 after a blank.
    const RecordedOperation& legende = cible.textOperation("x =  3.000 m");
    EXPECT_DOUBLE_EQ(legende.x1, 40);
    EXPECT_DOUBLE_EQ(legende.y1, 80);
    EXPECT_TRUE(legende.lineEnd);
    EXPECT_EQ(legende.font.name, "Arial");
    EXPECT_DOUBLE_EQ(legende.font.size, 8);
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(DessinCoupe, AZoomedViewKeepsTheWholeViewOriginAndTakesLargerText) {
    etat.OrigineXVueEntiere = 7;
    etat.OrigineYVueEntiere = 8;
    bande = {1400, 900, 1400, 900, true};  // zoom 14000 / 1400 = 10
    EXPECT_FALSE(dessiner(coupeMixte()));
    EXPECT_DOUBLE_EQ(zoom, 10);
    EXPECT_DOUBLE_EQ(etat.OrigineXVueEntiere, 7);
    EXPECT_DOUBLE_EQ(etat.OrigineYVueEntiere, 8);
    // Origin (-70 x 200, (202.5 - 45) x 200); the slab top at depth 0 runs
    // from X0 to X0 + 200 x 645 and is clipped to the picture.
    EXPECT_DOUBLE_EQ(etat.OrigineX, -14000);
    EXPECT_DOUBLE_EQ(etat.OrigineY, 31500);
    EXPECT_DOUBLE_EQ(cible.textOperation("x =  4.000 m").font.size, 20);
}

TEST_F(DessinCoupe, OnThePrinterNoCaptionAndSizesAtZoomOne) {
    RecordingTarget page({.scaleWidth = 12900, .scaleHeight = 9000, .printer = true});
    zoom = 5;
    EXPECT_FALSE(Dessin(page, coupeMixte(), etat, "Arial", unites, {zoom, bande}, 300));
    EXPECT_DOUBLE_EQ(zoom, 1);
    EXPECT_NEAR(etat.EchelleDessin, 19, 1e-9);
    for (const RecordedOperation& op : page.operationsOf(Kind::Text)) {
        EXPECT_EQ(op.text.rfind("x =", 0), std::string::npos) << op.text;
        EXPECT_DOUBLE_EQ(op.font.size, 8);
    }
}

TEST_F(DessinCoupe, AFailureShowsItsBoxKeepsWhatWasDrawnAndLeavesAPlainBlackPen) {
    // No height: CadrerCoupe divides by zero before anything is drawn.
    ProjectData p = coupeMixte();
    p.Profil.Hauteur = 0;
    p.EpaisseurDalle = 0;
    etat.EchelleDessin = 0;
    EXPECT_FALSE(dessiner(p));
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "[Dessin]:Division by zero");
    EXPECT_EQ(headless.beeps, 1);
    EXPECT_TRUE(cible.operations().empty());

    // A stirrup that is not a number fails inside the designed edge beam,
    // drawn blue and bold: the slab (to 20 x 622.5) stays, the pen and font
    // are back to black and plain.
    headless.messages.clear();
    garder(4050);
    p = coupeMixte();
    p.PoutreDeRive = -1;
    p.PoutreEnrobee = -1;
    p.ArmaturesPoutre = armaturesHeb300();
    p.ArmaturesPoutre.DiametreCadres = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(dessiner(p));
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "[Dessin]:Overflow");
    EXPECT_TRUE(trace(0, 4050, 12450, 4050));
    EXPECT_EQ(cible.color(), QColor(0, 0, 0));
    EXPECT_EQ(cible.drawStyle(), DrawStyle::Solid);
    EXPECT_FALSE(cible.font().bold);

    // A unit index out of its table stops the labels of the lengths.
    headless.messages.clear();
    unites.UniteLongueur = 5;
    dessiner(coupeMixte());
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "[Dessin]:Subscript out of range");
}

}  // namespace
