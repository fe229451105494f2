// Pictures of the bank given to images and labels.

#include "core/Files.h"
#include "core/Messages.h"
#include "core/PictureBank.h"
#include "core/tests/TestSupport.h"
#include "output/LireBMP.h"
#include "platform/headless/HeadlessPlatform.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace zel {
namespace {

std::vector<uint8_t> bitmap(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

class LireBMPTest : public ::testing::Test {
protected:
    LireBMPTest() {
        writeAllBytes(install.file(PictureBankName),
                      buildPictureBank({{"ZEL", bitmap(4, 3, Qt::red)},
                                        {"GARBAGE", {'B', 'M', 1, 2, 3}}}));
        before.fill(Qt::green);
    }

    test::ScratchFolder install;
    ScopedLanguageFiles files{install.folder(), "UK"};
    HeadlessPlatform headless;
    ScopedPlatform scope{headless};
    QImage before{2, 2, QImage::Format_RGB32};
};

TEST_F(LireBMPTest, APictureOfTheBankReplacesTheImage) {
    QImage picture = before;
    LireBMP(picture, "ZEL");
    EXPECT_EQ(picture.size(), QSize(4, 3));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(LireBMPTest, ANameNotInTheBankLeavesThePictureSilently) {
    QImage picture = before;
    LireBMP(picture, "zel");
    EXPECT_EQ(picture, before);
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(LireBMPTest, BytesThatAreNoPictureOrNoBankAtAllShowTheBoxWithoutABeep) {
    QImage picture = before;
    LireBMP(picture, "GARBAGE");
    EXPECT_EQ(picture, before);
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "[LireBMP]:Invalid picture");

    SupprimerFichier(install.file(PictureBankName));
    LireBMP(picture, "ZEL");
    EXPECT_EQ(picture, before);
    ASSERT_EQ(headless.messages.size(), 2u);
    EXPECT_EQ(headless.messages[1].text, "[LireBMP]:File not found");
    EXPECT_EQ(headless.beeps, 0);
}

TEST_F(LireBMPTest, ALabelShowsThePictureOrKeepsItsOwn) {
    QLabel label;
    LireBMP(&label, "ZEL");
    EXPECT_EQ(label.pixmap().size(), QSize(4, 3));
    LireBMP(&label, "NONE");
    EXPECT_EQ(label.pixmap().size(), QSize(4, 3));
}

}  // namespace
}  // namespace zel
