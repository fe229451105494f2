// Each outline recorded and compared with its file in tests/golden/
// (Golden.h), and drawn on an image at two scales, written to
// drawing-snapshots/ of the build folder to look at.

#include "drawing/Reinforcement.h"
#include "drawing/SteelOutlines.h"

#include "drawing/tests/Golden.h"
#include "drawing/tests/Sections.h"
#include "output/QPainterTarget.h"
#include "output/RecordingTarget.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace zel;
using namespace zel::testing;
using Kind = RecordedOperation::Kind;

// An outline drawn with its reference point at (x, y) and s target units a cm.
struct Outline {
    const char* name;
    std::function<void(DrawTarget&, double x, double y, double s)> draw;
};

const Outline outlines[] = {
    {"profil-ipe300", [](DrawTarget& t, double x, double y, double s) {
         DessinerProfil(t, x, y, s, ipe300());
     }},
    {"ylm-heb300", [](DrawTarget& t, double x, double y, double s) {
         DessinerSectionIntegree(t, x, y - s * 15, s, 6, ylmHeb300(), PlatRenfort{}, 0, 0);
     }},
    {"kzt-a", [](DrawTarget& t, double x, double y, double s) {
         DessinerSectionIntegree(t, x, y - s * 8.25, s, 4, teIpe300(), plat250x15(), 0, 0);
     }},
    {"kzt-a-edge-beam", [](DrawTarget& t, double x, double y, double s) {
         DessinerSectionIntegree(t, x, y - s * 8.25, s, 4, teIpe300(), plat250x15(), -1, 0);
     }},
    {"kzt-a-edge-beam-neighbour", [](DrawTarget& t, double x, double y, double s) {
         DessinerSectionIntegree(t, x, y - s * 8.25, s, 4, teIpe300(), plat250x15(), -1, 1);
     }},
    {"kzt-b", [](DrawTarget& t, double x, double y, double s) {
         DessinerSectionIntegree(t, x, y - s * 8.25, s, 5, teIpe300(), plat250x15(), 0, 0);
     }},
    {"encased-heb300", [](DrawTarget& t, double x, double y, double s) {
         DessinerProfil(t, x, y, s, heb300());
         DessinerArmatures(t, heb300(), armaturesHeb300(), x, y, s);
     }},
};

TEST(GoldenOutlines, EachOutlineDrawsWhatItsRecordingHolds) {
    for (const Outline& outline : outlines) {
        // 100 twips a cm about (6000, 6000) on a 12000 x 12000 target: nothing clipped.
        RecordingTarget cible({.scaleWidth = 12000, .scaleHeight = 12000});
        outline.draw(cible, 6000, 6000, 100);
        expectGolden(cible, outline.name);
    }
}

TEST(GoldenOutlines, PicturesOfEachOutlineAtTwoScales) {
    // 600 x 600 pixels at 96 dpi: 9000 twips square; 250 and 80 twips a cm
    // (a 30 cm section 7500 and 2400 twips high).
    ASSERT_TRUE(QDir().mkpath(ZEL_SNAPSHOT_DIR));
    for (const Outline& outline : outlines)
        for (double s : {250.0, 80.0}) {
            QImage image = pageImage(600, 600, 96);
            {
                QPainterTarget cible(image, 1024);
                cible.setColor(QColor(0, 0, 255));
                outline.draw(cible, 4500, 4500, s);
            }
            const QString file = QString(ZEL_SNAPSHOT_DIR) + outline.name + "-" +
                                 QString::number(static_cast<int>(s)) + ".png";
            EXPECT_TRUE(image.save(file)) << file.toStdString();
            EXPECT_TRUE(hasInk(image)) << file.toStdString();
        }
}

}  // namespace
