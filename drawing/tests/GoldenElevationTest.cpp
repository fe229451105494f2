// Elevations of whole beams recorded and compared with their files in
// tests/golden/ (Golden.h), and drawn on screen pictures and on PDF pages
// written to drawing-snapshots/ of the build folder for people to look at.

#include "drawing/Elevation.h"

#include "drawing/tests/Beams.h"
#include "drawing/tests/Golden.h"
#include "output/QPainterTarget.h"
#include "output/RecordingTarget.h"
#include "platform/headless/HeadlessPlatform.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zel;
using namespace zel::testing;

// Final-phase loads of each kind in the three cases: a finish on the span
// (case 1), a trapezoidal line load and a uniform one (case 2), point loads
// on the span and the right cantilever (case 3); the self-weights, which are
// never drawn in the final phase, and the construction loads.
void chargerPoutre(ProjectData& p) {
    CasDeCharges& g = p.Chargements[1];
    g.ChargesSurfaciques(1, 1) = 0.03;   // slab weight
    g.ChargesSurfaciques(1, 2) = 0.015;  // finishes
    g.QoLineiques(1, 1) = g.QeLineiques(1, 1) = 0.42;  // steel weight
    g.XeLineiques(1, 1) = p.Portees[1];
    CasDeCharges& q1 = p.Chargements[2];
    q1.ChargesSurfaciques(1, 1) = 0.025;
    q1.XoLineiques(1, 1) = 100, q1.QoLineiques(1, 1) = 5;
    q1.XeLineiques(1, 1) = 350, q1.QeLineiques(1, 1) = 12;
    q1.XoLineiques(1, 2) = 400, q1.QoLineiques(1, 2) = 3;
    q1.XeLineiques(1, 2) = 550, q1.QeLineiques(1, 2) = 3;
    CasDeCharges& q2 = p.Chargements[3];
    q2.XConcentrees(1, 1) = 300, q2.FConcentrees(1, 1) = 2500;
    if (p.Portees[2] > 0)
        q2.XConcentrees(2, 1) = p.Portees[2], q2.FConcentrees(2, 1) = 800;
    p.ChargeConstruction = 0.0075;
    p.ChargesConcentreesConstruction(1, 1, 1) = 200;
    p.ChargesConcentreesConstruction(1, 1, 2) = 600;
    p.ChargesConcentreesConstruction(1, 1, 3) = 300;
}

ProjectData acierSansDalle() {
    ProjectData p = poutreAcierSansDalle();
    chargerPoutre(p);
    return p;
}

ProjectData mixteBacConsoles() {
    ProjectData p = poutreMixteBacConsoles();
    p.MaintienContinu = 0;
    for (int i = 0; i <= 2; ++i) {
        p.Maintiens[i].NombreMaintiens = 1;
        p.Maintiens[i].PositionsMaintiens[1] = i == 1 ? 0.5 : 1;
        p.Maintiens[i].TypesMaintiens[1] = i == 1 ? 1 : 2;
    }
    p.Maintiens[0].PositionsMaintiens[1] = 0;
    chargerPoutre(p);
    return p;
}

ProjectData integree(int type) {
    ProjectData p = poutreIntegree(type);
    chargerPoutre(p);
    return p;
}

struct Vue {
    const char* name;
    ProjectData (*projet)();
    int phase = 1;  // Opt_DessinPhase
};

const Vue vues[] = {
    {"elevation-steel-no-slab", acierSansDalle},
    {"elevation-composite-deck-props", mixteBacConsoles},
    {"elevation-composite-construction", mixteBacConsoles, 0},
    {"elevation-gwx", [] { return integree(3); }},
    {"elevation-kzt-a", [] { return integree(4); }},
    {"elevation-kzt-b", [] { return integree(5); }},
    {"elevation-ylm", [] { return integree(6); }},
};

// The view drawn with its loads, fitted afresh.
void dessinerVue(DrawTarget& cible, const Vue& vue, double& zoom, const BandeZoom& bande,
                 RunState& etat) {
    OptionsDessin options;
    options.Opt_DessinPhase = vue.phase;
    etat.TexteRepere = "Prop";
    DessinLongitudinal(cible, vue.projet(), etat, "Arial", {zoom, bande}, -1, options);
}

struct GoldenElevation : ::testing::Test {
    HeadlessPlatform headless;
    ScopedPlatform installe{headless};
    void TearDown() override { EXPECT_TRUE(headless.messages.empty()); }
};

TEST_F(GoldenElevation, EachViewDrawsWhatItsRecordingHolds) {
    for (const Vue& vue : vues) {
        RecordingTarget cible({.scaleWidth = 18000, .scaleHeight = 9000});
        RunState etat;
        double zoom = 1;
        dessinerVue(cible, vue, zoom, {}, etat);
        expectGolden(cible, vue.name);
    }
    // The note's printed page: no loads, fitted to the page.
    RecordingTarget papier({.scaleWidth = 16200, .scaleHeight = 11000, .printer = true});
    papier.setDrawWidth(5);
    RunState etat;
    etat.TexteRepere = "Prop";
    double un = 1;
    DessinLongitudinal(papier, mixteBacConsoles(), etat, "Arial", {un, BandeZoom{}}, 0);
    expectGolden(papier, "elevation-composite-printed");
}

TEST_F(GoldenElevation, PicturesOnScreenZoomedAndOnPaper) {
    ASSERT_TRUE(QDir().mkpath(ZEL_SNAPSHOT_DIR));
    const QString dossier = ZEL_SNAPSHOT_DIR;
    for (const Vue& vue : vues) {
        // 1200 x 600 pixels at 96 dpi: 18000 x 9000 twips.
        QImage image = pageImage(1200, 600, 96);
        RunState etat;
        double zoom = 1;
        {
            QPainterTarget cible(image, 1920);
            dessinerVue(cible, vue, zoom, {}, etat);
        }
        const QString file = dossier + vue.name + ".png";
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        EXPECT_TRUE(hasInk(image)) << file.toStdString();
    }
    // The left support of the composite beam, zoomed by a band a sixth of
    // the picture wide over it.
    {
        QImage image = pageImage(1200, 600, 96);
        RunState etat;
        double zoom = 1;
        {
            QPainterTarget cible(image, 1920);
            dessinerVue(cible, vues[1], zoom, {}, etat);
            image.fill(Qt::white);
            const BandeZoom bande{etat.OrigineX, etat.OrigineY - 1000, 3000, 1500, true};
            dessinerVue(cible, vues[1], zoom, bande, etat);
        }
        EXPECT_EQ(zoom, 6);
        EXPECT_TRUE(image.save(dossier + "elevation-composite-deck-props-zoom6.png"));
    }
    // A landscape PDF page of each beam type, as the note prints it.
    for (const Vue& vue : {vues[0], vues[1], vues[3]}) {
        const QString file = dossier + vue.name + ".pdf";
        auto printer = pdfPrinterA4(file);
        printer->setPageOrientation(QPageLayout::Landscape);
        {
            QPainterTarget papier(*printer);
            papier.setDrawWidth(5);
            RunState etat;
            etat.TexteRepere = "Prop";
            double un = 1;
            DessinLongitudinal(papier, vue.projet(), etat, "Arial", {un, BandeZoom{}}, 0);
        }
        EXPECT_GT(QFile(file).size(), 1000) << file.toStdString();
    }
}

}  // namespace
