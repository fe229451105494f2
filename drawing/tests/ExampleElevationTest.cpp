// The shipped example projects, read from their files, draw their whole
// elevation with the loads of both phases without an error box; pictures of
// them are written to drawing-snapshots/ of the build folder to look at.

#include "drawing/Elevation.h"

#include "core/ProjectFile.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"
#include "drawing/tests/Golden.h"
#include "output/QPainterTarget.h"
#include "output/RecordingTarget.h"
#include "platform/headless/HeadlessPlatform.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace zel;
using namespace zel::testing;

TEST(ExampleElevation, EachExampleProjectDrawsWithItsLoads) {
    HeadlessPlatform headless;
    ScopedPlatform installe(headless);
    test::ScratchFolder scratch;
    ASSERT_TRUE(QDir().mkpath(ZEL_SNAPSHOT_DIR));
    int exemples = 0;
    for (const fs::directory_entry& e :
         fs::directory_iterator(fs::path(ZEL_SOURCE_DIR) / "examples" / "projects")) {
        if (e.path().extension() != ".ZEL")
            continue;
        const std::string nom = e.path().stem().string();
        SCOPED_TRACE(nom);
        ++exemples;
        Settings reglages;
        RunState etat;
        InitialiserUnites(reglages.Unites);
        etat.VersionProgramme = "3.65";
        etat.RepApplicationData = scratch.folder();
        etat.TexteRepere = "Prop";
        ProjectData projet;
        ASSERT_TRUE(LireZEL(e.path().string(), projet, reglages, etat, ProjectData{}));

        for (int phase : {0, 1}) {
            OptionsDessin options;
            options.Opt_DessinPhase = phase;
            RecordingTarget cible({.scaleWidth = 18000, .scaleHeight = 9000});
            etat.EchelleDessin = 0;
            double zoom = 1;
            EXPECT_TRUE(DessinLongitudinal(cible, projet, etat, "Arial", {zoom, BandeZoom{}}, -1,
                                           options));
            EXPECT_FALSE(cible.operationsOf(RecordedOperation::Kind::Line).empty());

            QImage image = pageImage(1200, 600, 96);
            {
                QPainterTarget ecran(image, 1920);
                etat.EchelleDessin = 0;
                DessinLongitudinal(ecran, projet, etat, "Arial", {zoom, BandeZoom{}}, -1, options);
            }
            const QString file = QString(ZEL_SNAPSHOT_DIR) + "example-" + QString::fromStdString(nom) +
                                 (phase == 0 ? "-construction" : "") + ".png";
            EXPECT_TRUE(image.save(file)) << file.toStdString();
            EXPECT_TRUE(hasInk(image));
        }
        EXPECT_TRUE(headless.messages.empty());
    }
    EXPECT_GE(exemples, 5);
}

}  // namespace
