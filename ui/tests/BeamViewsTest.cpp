// The beam views in the main window offscreen: the command of the program
// draws the cross-section and the elevation on the drawing area, fitted
// whole or zoomed onto a band, and a picture is written for people to look at.

#include "core/Messages.h"
#include "core/PictureBank.h"
#include "core/tests/TestSupport.h"
#include "core/Units.h"
#include "output/RecordingTarget.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/main/Frm_ZEL.h"
#include "ui/main/VuesPoutre.h"
#include "ui/main/ZoneDessin.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace zel {
namespace {

// Each test starts with a scratch install holding the picture bank and a UK message file, a
// single-span composite beam in the project, and the main window shown at 1000 by 700.
class VuesDeLaPoutre : public ::testing::Test {
protected:
    VuesDeLaPoutre() {
        std::filesystem::copy_file(std::string(ZEL_TEST_SHARE_DIR) + PictureBankName,
                                   install.file(PictureBankName));
        // Binary mode keeps the CRLF endings as written; the tests later expect the ninth line
        // after #PAGENOTE ("Prop") as TexteRepere and the thirteenth ("Title") in the printed
        // frame.
        std::ofstream msg(install.file("ZEL_UK.MSG"), std::ios::binary);
        msg << "NONDISPONIBLE : n/a\r\n#PAGENOTE\r\n";
        for (const char* ligne : {"Date", "Page", "-", "Job", "Job ref", "Member", "Designer", "-",
                                  "Prop", "-", "-", "-", "Title"})
            msg << ligne << "\r\n";
        msg.close();
        // Langue "UK" must match the ZEL_UK.MSG name written above, and RepInstallation points the
        // run at the scratch folder holding both files.
        app.run.Langue = "UK";
        app.run.RepInstallation = install.folder();
        InitialiserUnites(app.settings.Unites);
        app.settings.PoliceNormale = "Arial";
        // A composite beam of 600 cm, IPE 300 (EN 10365) under a 16 cm slab,
        // 250 cm to each neighbour, cut at mid-span.
        ProjectData& p = app.project;
        p.TypePoutre = 2;
        p.NombreTravees = 1;
        p.Portees[1] = 600;
        p.DallePresente = -1;
        p.EpaisseurDalle = 16;
        p.Profil.Nom = "IPE 300";
        p.Profil.Nuance = "S355";
        p.Profil.Hauteur = 30;
        p.Profil.Largeur = p.Profil.LargeurSemelleSuperieure = 15;
        p.Profil.EpaisseurAme = 0.71;
        p.Profil.EpaisseurSemelle = 1.07;
        p.Profil.RayonRaccord = 1.5;
        p.LargeursDisponibles[0] = p.LargeursDisponibles[1] = 250;
        // Each participating width is half of the 250 cm available on its side, 250 / 2 = 125.
        p.LargeursParticipantes[0] = p.LargeursParticipantes[1] = 125;
        p.AbscisseCoupe = 300;
        CommandesFenetre commandes;
        // The window's draw command forwards to DessinerVueFenetre with the fixture's app; zoom is
        // passed by reference so the drawing can change the window's factor.
        commandes.DessinerVue = [this](Frm_ZEL& f, int vue, double& zoom) {
            DessinerVueFenetre(app, f, vue, zoom);
        };
        fenetre = std::make_unique<Frm_ZEL>(app, commandes);
        fenetre->show();
        fenetre->resize(1000, 700);
        // Processing events lets the resize reach the drawing area before the tests read its
        // interior size or image.
        QApplication::processEvents();
    }

    ZoneDessin& zone() { return *fenetre->zoneDessin(); }
    // Pixels darker than the area's grey: what the views drew in black or blue.
    int pixelsEncres() {
        const QImage& image = zone().image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    ++n;
        return n;
    }

    // Members are built in this order: ScopedLanguageFiles needs install's folder and scope needs
    // headless, and the window is destroyed first, before app and the platform scope.
    test::ScratchFolder install;
    ScopedLanguageFiles files{install.folder(), "UK"};
    HeadlessPlatform headless;
    ScopedPlatform scope{headless};
    Application app;
    std::unique_ptr<Frm_ZEL> fenetre;
};

TEST_F(VuesDeLaPoutre, EachViewIsFittedWholeOnTheDrawingArea) {
    for (int item : {4, 5}) {  // cross-section, elevation
        SCOPED_TRACE(item);
        fenetre->Mnu_sEdition_Click(item);
        EXPECT_GT(app.run.EchelleDessin, 0);
        EXPECT_DOUBLE_EQ(fenetre->FacteurZoom, 1);
        // A whole fitted view has factor 1, its origin equal to the whole-view origin, DFH hidden
        // and a zoom band covering the full interior.
        EXPECT_DOUBLE_EQ(app.run.OrigineXVueEntiere, app.run.OrigineX);
        EXPECT_GT(pixelsEncres(), 500);
        EXPECT_TRUE(fenetre->DFH()->isHidden());
        const BandeZoom& bande = fenetre->Shp_Zoom();
        EXPECT_DOUBLE_EQ(bande.Width, zone().largeurInterieure());
        EXPECT_DOUBLE_EQ(bande.Height, zone().hauteurInterieure());
    }
    EXPECT_EQ(app.run.TexteRepere, "Prop");
    fenetre->Mnu_sEdition_Click(4);
    EXPECT_TRUE(zone().image().save(QString(ZEL_TEST_OUTPUT_DIR) + "main-window-cross-section.png"));
    // No message reached the headless platform during any of the draws.
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(VuesDeLaPoutre, ABandZoomsTheCrossSectionAndARedrawKeepsIt) {
    fenetre->Mnu_sEdition_Click(4);
    const double echelle = app.run.EchelleDessin;
    QAction* zoom = fenetre->findChild<QAction*>("zoom");
    ASSERT_TRUE(zoom);
    zoom->trigger();
    // The band spans a quarter of the interior width (from x 1500 to 1500 + width / 4), so the
    // test expects a zoom factor of 4 while EchelleDessin keeps the fitted scale.
    const double largeur = zone().largeurInterieure() / 4;
    fenetre->Img_Dessin_MouseDown(1500, 300, Qt::LeftButton);
    fenetre->Img_Dessin_MouseMove(1500 + largeur, 0);
    fenetre->Img_Dessin_MouseUp(Qt::LeftButton);
    EXPECT_NEAR(fenetre->FacteurZoom, 4, 1e-9);
    EXPECT_DOUBLE_EQ(app.run.EchelleDessin, echelle);
    EXPECT_FALSE(fenetre->DFH()->isHidden());
    const double origine = app.run.OrigineX;
    // Redrawing must reuse the zoomed origin and factor rather than refitting the view whole.
    fenetre->RedessinerVue();
    EXPECT_DOUBLE_EQ(app.run.OrigineX, origine);
    EXPECT_NEAR(fenetre->FacteurZoom, 4, 1e-9);
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(VuesDeLaPoutre, APrintedViewIsFramedAndFittedAndLeavesTheScreenViewAsItWas) {
    fenetre->Mnu_sEdition_Click(5);
    // A copy of the run state, taken before printing, to prove that printing does not change the
    // screen view.
    const RunState avant = app.run;
    double zoom = fenetre->FacteurZoom;
    RecordingTarget page({15000, 10000, 16838, true, 0});
    ImprimerVueFenetre(app, *fenetre, page, 2, zoom);
    // The frame's title and the elevation's lines, drawn at 5/600 inch.
    EXPECT_NO_THROW(page.textOperation("Title"));
    const auto lignes = page.operationsOf(RecordedOperation::Kind::Line);
    // At least one recorded line must have width 5.
    EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(),
                            [](const RecordedOperation& l) { return l.width == 5; }));
    EXPECT_DOUBLE_EQ(app.run.EchelleDessin, avant.EchelleDessin);
    EXPECT_DOUBLE_EQ(app.run.OrigineX, avant.OrigineX);
    // The printed view is fitted whole, so the zoom passed by reference comes back as 1.
    EXPECT_DOUBLE_EQ(zoom, 1);
    EXPECT_TRUE(headless.messages.empty());
}

}  // namespace
}  // namespace zel
