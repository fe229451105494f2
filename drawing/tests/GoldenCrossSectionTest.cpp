// Cross-sections of whole floors recorded and compared with their files in
// tests/golden/ (Golden.h), and drawn on screen pictures and, through the
// view dispatcher, on framed PDF pages written to drawing-snapshots/ of the
// build folder for people to look at.

#include "drawing/CrossSection.h"
#include "drawing/ViewDispatcher.h"

#include "drawing/tests/CrossSectionFixture.h"
#include "drawing/tests/Golden.h"
#include "output/QPainterTarget.h"
#include "output/tests/PageFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

using namespace zel;
using namespace zel::testing;

// The beams of the elevation's pictures with the widths the section shows:
// 250 cm on the left, 300 on the right, of which 150 may take part.
ProjectData avecLargeurs(ProjectData p) {
    p.LargeursDisponibles[0] = 250;
    p.LargeursDisponibles[1] = 300;
    p.LargeursParticipantes[0] = 150;
    p.LargeursParticipantes[1] = 150;
    p.Profil.Nuance = "S355";
    p.Renfort.NuanceRenfort = "S355";
    p.AbscisseCoupe = p.Portees[0] + p.Portees[1] / 2;
    return p;
}

// A partially encased composite edge beam under a haunched slab, cut near
// its left support.
ProjectData mixteRenformisEnrobee() {
    ProjectData p = avecLargeurs(coupeMixte());
    p.PoutreDeRive = -1;
    p.TypeDalle = 3;
    p.HauteurRenformis = 5;
    p.Profil = heb300();
    p.Profil.Nuance = "S355";
    p.PoutreEnrobee = -1;
    p.ArmaturesPoutre = armaturesHeb300();
    p.AbscisseCoupe = 100;
    return p;
}

struct Coupe {
    const char* name;
    ProjectData (*projet)();
};

const Coupe coupes[] = {
    {"section-steel-no-slab", [] { return avecLargeurs(poutreAcierSansDalle()); }},
    {"section-composite-deck-plate", [] { return avecLargeurs(poutreMixteBacConsoles()); }},
    {"section-composite-haunch-edge-encased", mixteRenformisEnrobee},
    {"section-gwx", [] { return avecLargeurs(coupeIntegree(3)); }},
    {"section-kzt-a", [] { return avecLargeurs(coupeIntegree(4)); }},
    {"section-kzt-b", [] { return avecLargeurs(coupeIntegree(5)); }},
    {"section-ylm", [] { return avecLargeurs(coupeIntegree(6)); }},
};

struct GoldenCrossSection : zel::test::PageFixture {
    GoldenCrossSection() {
        InitialiserUnites(app.settings.Unites);
        app.settings.Unites.UniteLongueur = 0;
    }
    // The section fitted afresh on the target.
    void dessiner(DrawTarget& cible, const ProjectData& p) {
        app.run.EchelleDessin = 0;
        double zoom = 1;
        Dessin(cible, p, app.run, "Arial", app.settings.Unites, {zoom, BandeZoom{}}, p.AbscisseCoupe);
    }
    void TearDown() override { EXPECT_TRUE(platform.messages.empty()); }
};

TEST_F(GoldenCrossSection, EachSectionDrawsWhatItsRecordingHolds) {
    for (const Coupe& coupe : coupes) {
        RecordingTarget cible({.scaleWidth = 18000, .scaleHeight = 9000});
        dessiner(cible, coupe.projet());
        expectGolden(cible, coupe.name);
    }
}

TEST_F(GoldenCrossSection, PicturesOnScreenAndFramedPdfPages) {
    ASSERT_TRUE(QDir().mkpath(ZEL_SNAPSHOT_DIR));
    const QString dossier = ZEL_SNAPSHOT_DIR;
    for (const Coupe& coupe : coupes) {
        // 1200 x 600 pixels at 96 dpi: 18000 x 9000 twips.
        QImage image = pageImage(1200, 600, 96);
        {
            QPainterTarget cible(image, 1920);
            dessiner(cible, coupe.projet());
        }
        const QString png = dossier + coupe.name + ".png";
        EXPECT_TRUE(image.save(png)) << png.toStdString();
        EXPECT_TRUE(hasInk(image)) << png.toStdString();

        const QString pdf = dossier + coupe.name + ".pdf";
        auto imprimante = pdfPrinterA4(pdf);
        imprimante->setPageOrientation(QPageLayout::Landscape);
        {
            QPainterTarget page(*imprimante);
            app.project = coupe.projet();
            BandeZoom bande;
            EnvironnementVues env{app.project, app.run, app.settings, bande, {}, logos};
            double zoom = 1;
            DessinerVue(page, 1, zoom, env);
        }
        EXPECT_GT(QFile(pdf).size(), 1000) << pdf.toStdString();
    }
}

}  // namespace
