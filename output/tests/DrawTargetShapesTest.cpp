// The shapes the beam views draw besides lines: filled boxes, circles and
// text on an opaque ground; and the pen width on a PDF page.

#include "output/QPainterTarget.h"
#include "output/RecordingTarget.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace zel;

// Columns and rows of the pixels of one colour.
struct Extent {
    int left = -1, right = -1, top = -1, bottom = -1;
    int count = 0;
};

template <class Match>
Extent extentOf(const QImage& image, Match match) {
    Extent e;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!match(image.pixel(x, y)))
                continue;
            if (e.left < 0 || x < e.left) e.left = x;
            if (x > e.right) e.right = x;
            if (e.top < 0) e.top = y;
            e.bottom = y;
            ++e.count;
        }
    return e;
}

bool dark(QRgb p) { return qGray(p) < 128; }

TEST(QPainterTarget, FilledBoxCoversBothCornersInItsOwnColour) {
    // (1440, 1440) to (2880, 2160) twips at 15 twips a pixel: pixels 96 to
    // 192 across and 96 to 144 down, both corners included; the pen is red.
    QImage image = pageImage(300, 200, 96);
    {
        QPainterTarget target(image, 1024);
        target.setColor(Qt::red);
        target.filledBox(2880, 2160, 1440, 1440, QColor(0, 0, 255));
    }
    const Extent blue = extentOf(image, [](QRgb p) { return p == qRgb(0, 0, 255); });
    EXPECT_EQ(blue.left, 96);
    EXPECT_EQ(blue.right, 192);
    EXPECT_EQ(blue.top, 96);
    EXPECT_EQ(blue.bottom, 144);
    EXPECT_EQ(blue.count, 97 * 49);
    EXPECT_EQ(extentOf(image, [](QRgb p) { return p == qRgb(255, 0, 0); }).count, 0);
}

TEST(QPainterTarget, CircleIsAnOutlineAboutItsCentre) {
    // Centre (1440, 1440), radius 720 twips: pixel 96, radius 48.
    QImage image = pageImage(200, 200, 96);
    {
        QPainterTarget target(image, 1024);
        target.circle(1440, 1440, 720);
    }
    const Extent ink = extentOf(image, dark);
    EXPECT_NEAR(ink.left, 48, 1);
    EXPECT_NEAR(ink.right, 144, 1);
    EXPECT_NEAR(ink.top, 48, 1);
    EXPECT_NEAR(ink.bottom, 144, 1);
    EXPECT_FALSE(dark(image.pixel(96, 96)));  // not filled
}

// White pixels inside the box of a text printed over a black ground.
int whiteUnderText(bool transparent) {
    QImage image = pageImage(300, 100, 96);
    QPainterTarget target(image, 1024);
    target.filledBox(0, 0, 4485, 1485, Qt::black);
    target.setFont({"Arial", 12, false, false, false});
    target.setFontTransparent(transparent);
    target.setCurrentX(150);
    target.setCurrentY(150);
    target.print("Hx", false);
    target.end();
    return extentOf(image, [](QRgb p) { return p == qRgb(255, 255, 255); }).count;
}

TEST(QPainterTarget, OpaqueTextPaintsItsBoxWhiteFirst) {
    EXPECT_EQ(whiteUnderText(true), 0);
    EXPECT_GT(whiteUnderText(false), 0);
}

// The decompressed content streams of a PDF file written by Qt.
QByteArray pdfContent(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QByteArray content;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end")
            continue;
        const qsizetype start = at + 7;
        const QByteArray data = pdf.mid(start, pdf.indexOf("endstream", start) - start);
        // qUncompress wants the zlib data behind a 4-byte size hint.
        content += qUncompress(QByteArray("\x00\x10\x00\x00", 4) + data);
    }
    return content;
}

TEST(QPainterTarget, DrawWidthFiveOnAPdfPageIsFiveSixHundredthsOfAnInch) {
    QTemporaryDir dir;
    const QString path = dir.filePath("width.pdf");
    {
        auto printer = pdfPrinterA4(path);
        QPainterTarget paper(*printer);
        paper.setDrawWidth(5);
        paper.line(1440, 1440, 2880, 1440);
        paper.end();
    }
    // The page maps device units to points with "a 0 0 -a e f cm" and the
    // pen is "w wide" in device units: a w points, 72 to the inch.
    const QString content = QString::fromLatin1(pdfContent(path));
    const auto cm = QRegularExpression(R"(([\d.]+) 0 0 -[\d.]+ [\d.]+ [\d.]+ cm)").match(content);
    const auto w = QRegularExpression(R"(([\d.]+) w\b)").match(content);
    ASSERT_TRUE(cm.hasMatch()) << content.toStdString();
    ASSERT_TRUE(w.hasMatch()) << content.toStdString();
    EXPECT_NEAR(cm.captured(1).toDouble() * w.captured(1).toDouble() / 72, 5.0 / 600, 1e-6);
}

TEST(RecordingTarget, RecordsCirclesFilledBoxesAndTheGroundOfTexts) {
    RecordingTarget target;
    target.setColor(Qt::red);
    target.circle(100, 200, 30);
    target.filledBox(1, 2, 3, 4, QColor(0, 0, 255));
    target.setFontTransparent(false);
    target.print("a", false);
    const auto& ops = target.operations();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, RecordedOperation::Kind::Circle);
    EXPECT_EQ(ops[0].x1, 100);
    EXPECT_EQ(ops[0].y1, 200);
    EXPECT_EQ(ops[0].radius, 30);
    EXPECT_EQ(ops[0].color, QColor(Qt::red));
    EXPECT_EQ(ops[1].kind, RecordedOperation::Kind::FilledBox);
    EXPECT_EQ(ops[1].color, QColor(0, 0, 255));
    EXPECT_EQ(ops[1].x2, 3);
    EXPECT_FALSE(ops[2].transparent);
}

}  // namespace
