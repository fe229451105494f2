// The elevation's extent, fit and zoom, and its support and prop symbols.
// Expected values are worked by hand from the fit: scale (W - 2m) / L or
// (H - 2m) / Hd, origin (m, (H - scale Hd) / 2), m = W / 20 on the screen and
// W / 18 on paper; the zoom band's corner moves to the picture's corner.

#include "drawing/ElevationFrame.h"

#include "drawing/tests/Beams.h"
#include "drawing/tests/Primitives.h"
#include "output/RecordingTarget.h"

#include <gtest/gtest.h>

namespace {

using namespace zel;
using namespace zel::testing;
using Kind = RecordedOperation::Kind;

// The state a framing reads and writes.
struct Cadre {
    double L = 0, Hd = 0, origineX = 0, origineY = 0, zoom = 1, echelle = 0;

    void cadrer(DrawTarget& cible, const ProjectData& p, const BandeZoom& bande = {}) {
        CadrerDessinLongitudinal(cible, bande, p, L, Hd, origineX, origineY, zoom, echelle);
    }
};

TEST(HauteurDessinee, FollowsTheBeamType) {
    // e 16, h 30, tr 1.2 (types 1, 2: tr counts without a plate); slim-floor
    // e 32, tr 1.5, HE 300 B tf 1.9.
    ProjectData mixte = poutreMixte();
    EXPECT_NEAR(HauteurDessinee(mixte, 0), 1.2 + 30 + 16, 1e-12);  // 47.2
    mixte.TypePoutre = 1;
    EXPECT_NEAR(HauteurDessinee(mixte, 0), 47.2, 1e-12);
    const struct {
        int type;
        double Hd;
    } integrees[] = {{3, 32 + 1.5}, {4, 32 + 1.5}, {5, 32 + 1.9}, {6, 32 + 1.9}};
    for (const auto& c : integrees)
        EXPECT_NEAR(HauteurDessinee(poutreIntegree(c.type), 0), c.Hd, 1e-12) << c.type;
    ProjectData autre = poutreMixte();
    autre.TypePoutre = 7;
    EXPECT_EQ(HauteurDessinee(autre, 12.5), 12.5);  // the caller's value stays
}

TEST(CadrerDessinLongitudinal, FitsTheBeamToTheScreenOrThePage) {
    const struct {
        const char* cas;
        RecordedSurface surface;
        double portee;
        double echelle, origineX, origineY;
    } cas[] = {
        // 12000 x 6000 screen, L 600, Hd 47.2: 6000/47.2 > 12000/600, the
        // length governs: (12000 - 2 x 600) / 600 = 18, Y0 = (6000 - 18 x 47.2) / 2.
        {"length governs", {.scaleWidth = 12000, .scaleHeight = 6000}, 600, 18, 600, 2575.2},
        // L 50: 6000/47.2 = 127.1 < 12000/50 = 240, the depth governs with
        // the margin of the width: (6000 - 1200) / 47.2; Y0 = (6000 - 4800) / 2.
        {"depth governs", {.scaleWidth = 12000, .scaleHeight = 6000}, 50, 4800 / 47.2, 600, 600},
        // Landscape page 16200 x 11000, m = 16200 / 18 = 900: (16200 - 1800) / 600 = 24,
        // Y0 = (11000 - 24 x 47.2) / 2.
        {"printer", {.scaleWidth = 16200, .scaleHeight = 11000, .printer = true}, 600, 24, 900,
         (11000 - 24 * 47.2) / 2},
        // L 50 on the page: 11000/47.2 = 233 < 16200/50 = 324, the depth governs:
        // (11000 - 1800) / 47.2, Y0 = (11000 - 9200) / 2.
        {"printer, depth governs", {.scaleWidth = 16200, .scaleHeight = 11000, .printer = true}, 50,
         9200 / 47.2, 900, 900},
    };
    for (const auto& c : cas) {
        ProjectData p = poutreMixte();
        p.Portees[1] = c.portee;
        RecordingTarget cible(c.surface);
        Cadre cadre;
        cadre.zoom = 7;
        // The printer always fits, whatever scale the screen left.
        cadre.echelle = c.surface.printer ? 55 : 0;
        cadre.cadrer(cible, p);
        EXPECT_NEAR(cadre.echelle, c.echelle, 1e-9) << c.cas;
        EXPECT_NEAR(cadre.origineX, c.origineX, 1e-9) << c.cas;
        EXPECT_NEAR(cadre.origineY, c.origineY, 1e-9) << c.cas;
        EXPECT_EQ(cadre.zoom, 1) << c.cas;
        EXPECT_EQ(cadre.L, c.portee) << c.cas;
        EXPECT_NEAR(cadre.Hd, 47.2, 1e-12) << c.cas;
        EXPECT_TRUE(cible.operations().empty()) << c.cas;
    }
}

TEST(CadrerDessinLongitudinal, AddsTheThreeLengths) {
    ProjectData p = poutreMixteBacConsoles();
    RecordingTarget cible({.scaleWidth = 12000, .scaleHeight = 6000});
    Cadre cadre;
    cadre.cadrer(cible, p);
    EXPECT_EQ(cadre.L, 150 + 600 + 120);
}

TEST(CadrerDessinLongitudinal, ZoomsOntoTheBandOrKeepsTheView) {
    RecordingTarget cible({.scaleWidth = 12000, .scaleHeight = 6000});
    const ProjectData p = poutreMixte();
    const struct {
        const char* cas;
        double zoom;
        BandeZoom bande;
        double zoomAttendu, origineX, origineY;
    } cas[] = {
        // A quarter of the width at zoom 1: zoom 4; (600 - 3000) x 4, (2500 - 2000) x 4.
        {"quarter band", 1, {3000, 2000, 3000, 1000, true}, 4, -9600, 2000},
        // 1/200 of the width: 200 capped at 100; the origin moves by 100 / 1.
        {"thin band", 1, {0, 0, 60, 30, true}, 100, 60000, 250000},
        // Zoom 50 and a quarter band: 200 capped at 100, the origin doubled.
        {"zoomed band", 50, {0, 0, 3000, 1000, true}, 100, 1200, 5000},
        // The band invisible over the whole picture: nothing moves.
        {"no band", 3, {0, 0, 12000, 6000, false}, 3, 600, 2500},
    };
    for (const auto& c : cas) {
        Cadre cadre;
        cadre.echelle = 18;
        cadre.origineX = 600;
        cadre.origineY = 2500;
        cadre.zoom = c.zoom;
        cadre.cadrer(cible, p, c.bande);
        EXPECT_DOUBLE_EQ(cadre.zoom, c.zoomAttendu) << c.cas;
        EXPECT_DOUBLE_EQ(cadre.origineX, c.origineX) << c.cas;
        EXPECT_DOUBLE_EQ(cadre.origineY, c.origineY) << c.cas;
        EXPECT_EQ(cadre.echelle, 18) << c.cas;
    }
}

TEST(CadrerDessinLongitudinal, ABeamOfNoLengthRaisesDivisionByZero) {
    ProjectData p = poutreMixte();
    p.Portees[1] = 0;
    RecordingTarget cible({.scaleWidth = 12000, .scaleHeight = 6000});
    Cadre cadre;
    try {
        cadre.cadrer(cible, p);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
    }
}

TEST(DessinerAppui, TriangleOnABaseTwiceItsWidth) {
    // h = 6000 x 1 / 40 = 150.
    RecordingTarget cible({.scaleWidth = 12000, .scaleHeight = 6000});
    DessinerAppui(cible, 1000, 500, 1);
    expectPrimitives(cible, {line(1000, 500, 925, 650), line(1000, 500, 1075, 650),
                             line(850, 650, 1150, 650)});
    // Left of the picture only the visible part of the base remains.
    cible.forget();
    DessinerAppui(cible, -100, 500, 1);
    expectPrimitives(cible, {line(0, 650, 50, 650)});
    // Size 2 doubles it.
    cible.forget();
    DessinerAppui(cible, 1000, 500, 2);
    expectPrimitives(cible, {line(1000, 500, 850, 800), line(1000, 500, 1150, 800),
                             line(700, 800, 1300, 800)});
}

TEST(DessinerAppui, PrintsWithWidthTenAndRestoresTheWidth) {
    RecordingTarget papier({.scaleWidth = 16200, .scaleHeight = 11000, .printer = true});
    papier.setDrawWidth(5);
    DessinerAppui(papier, 1000, 500, 1);
    for (const RecordedOperation& op : papier.operations())
        EXPECT_EQ(op.width, 10);
    EXPECT_EQ(papier.drawWidth(), 5);
    RecordingTarget ecran({.scaleWidth = 12000, .scaleHeight = 6000});
    DessinerAppui(ecran, 1000, 500, 1);
    EXPECT_EQ(ecran.operations().front().width, 1);
}

TEST(DessinerEtai, TriangleStemAndCentredLabel) {
    // h = 6000 / 60 = 100; the label "Prop" is 4 x 90 twips wide at 9 points.
    RecordingTarget cible({.scaleWidth = 12000, .scaleHeight = 6000});
    DessinerEtai(cible, 1000, 500, 1, "Prop");
    const auto lignes = cible.operationsOf(Kind::Line);
    expectPrimitives(lignes, {line(1000, 500, 950, 600), line(1000, 500, 1050, 600),
                              line(950, 600, 1050, 600), line(1000, 600, 1000, 700)});
    const RecordedOperation& texte = cible.textOperation("Prop");
    EXPECT_EQ(texte.x1, 1000 - 180);
    EXPECT_EQ(texte.y1, 700);
}

TEST(DessinerEtai, NothingWhenMoreThanItsSizeOffThePicture) {
    RecordingTarget cible({.scaleWidth = 12000, .scaleHeight = 6000});
    const struct {
        double x, y;
        bool dessine;
    } cas[] = {{-101, 500, false}, {-99, 500, true},  {12101, 500, false},
               {1000, -101, false}, {1000, 6101, false}, {1000, 6099, true}};
    for (const auto& c : cas) {
        cible.forget();
        DessinerEtai(cible, c.x, c.y, 1, "P");
        EXPECT_EQ(cible.operationsOf(Kind::Text).size(), c.dessine ? 1u : 0u) << c.x << ' ' << c.y;
    }
}

}  // namespace
