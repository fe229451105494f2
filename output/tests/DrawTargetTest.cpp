// The drawing surfaces: twips on real devices, pens, fonts, the symbol
// letters, pictures and the text position.

#include "output/QPainterTarget.h"
#include "output/RecordingTarget.h"
#include "output/SymbolFont.h"

#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

using namespace zel;

// Columns and rows holding a pixel darker than mid-grey.
struct InkExtent {
    int left = -1, right = -1, top = -1, bottom = -1;
};

InkExtent inkOf(const QImage& image) {
    InkExtent e;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 128)
                continue;
            if (e.left < 0 || x < e.left) e.left = x;
            if (x > e.right) e.right = x;
            if (e.top < 0) e.top = y;
            e.bottom = y;
        }
    return e;
}

TEST(QPainterTarget, OneInchOfTwipsIsTheImageDotsPerInch) {
    // 1440 twips = 1 inch = 96 pixels at 96 dpi: columns 0 to 95.
    QImage image = pageImage(200, 100, 96);
    {
        QPainterTarget target(image, 1024);
        EXPECT_DOUBLE_EQ(target.scaleWidth(), 200 * 15.0);   // 15 twips a pixel
        EXPECT_DOUBLE_EQ(target.scaleHeight(), 100 * 15.0);
        EXPECT_FALSE(target.isPrinter());
        EXPECT_EQ(target.screenWidthPixels(), 1024);
        target.line(0, 720, 1440, 720);
    }
    InkExtent ink = inkOf(image);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.right, 95);
    EXPECT_EQ(ink.bottom - ink.top, 0);  // one pixel wide
}

TEST(QPainterTarget, PenWidthIsPixelsOnScreenAndSixHundredthsOfAnInchOnPaper) {
    QImage image = pageImage(10, 10, 96);
    QPainterTarget screen(image, 800);
    screen.setDrawWidth(5);
    EXPECT_DOUBLE_EQ(screen.penWidthPixels(), 5);

    auto printer = pdfPrinterA4();
    QPainterTarget paper(*printer);
    paper.setDrawWidth(5);
    // 5/600 inch at the printer's resolution (1200 dpi: 10 dots).
    EXPECT_DOUBLE_EQ(paper.penWidthPixels(), 5.0 * printer->resolution() / 600);
    EXPECT_TRUE(paper.isPrinter());
    EXPECT_EQ(paper.screenWidthPixels(), 0);
}

// The frame's border pen of 2 pixels on a 96-dpi screen is 30 twips wide; of
// 16/600 inch on paper 16 x 1440 / 600 = 38.4 twips.
TEST(QPainterTarget, PenWidthInTwips) {
    QImage image = pageImage(10, 10, 96);
    QPainterTarget screen(image, 800);
    EXPECT_DOUBLE_EQ(screen.penWidthTwips(2), 30);
    auto printer = pdfPrinterA4();
    QPainterTarget paper(*printer);
    EXPECT_DOUBLE_EQ(paper.penWidthTwips(16), 38.4);
}

// An italic "f" leans past its advance: its ink is measured to where the
// pixels end, a regular "n" ends within its advance.
TEST(QPainterTarget, InkOfAnItalicTextReachesPastItsAdvance) {
    auto drawn = [](bool italic, const char* text, double& advance, double& ink) {
        QImage image = pageImage(400, 100, 96);
        QPainterTarget target(image, 1024);
        target.setFont({"Arial", 48, false, italic, false});
        advance = target.textWidth(text) / 15;  // pixels
        ink = target.inkWidth(text) / 15;
        target.setCurrentX(150);  // 10 pixels
        target.print(text, false);
        target.end();
        return inkOf(image).right - 10;
    };
    double advance = 0, ink = 0;
    const int italic = drawn(true, "f", advance, ink);
    EXPECT_GT(italic, advance + 1);
    EXPECT_LE(italic, ink + 1);
    const int upright = drawn(false, "n", advance, ink);
    EXPECT_LE(upright, advance);
    EXPECT_NEAR(ink, advance, 1e-9);
}

TEST(QPainterTarget, PrinterPageIsTheA4PaperAndItsPrintableArea) {
    // A4 is 210 mm by 297 mm: 210 / 25.4 * 1440 = 11905.5 twips wide; a PDF
    // page is sized in whole points, 595 pt = 11900 twips.
    auto printer = pdfPrinterA4();
    QPainterTarget paper(*printer);
    EXPECT_NEAR(paper.totalWidth(), 11900, 6);
    EXPECT_LE(paper.scaleWidth(), paper.totalWidth());
    EXPECT_GT(paper.scaleHeight(), paper.scaleWidth());
    EXPECT_GT(paper.scaleWidth(), 0.8 * 11905.5);
}

TEST(QPainterTarget, ArialIsDrawnWithLiberationSansAtArialWidths) {
    QImage image = pageImage(10, 10, 96);
    QPainterTarget target(image, 1024);
    target.setFont({"Arial", 9, false, false, false});
    QFont font(target.familyOf("Arial"));
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    // Arial's "X" advances 1366/2048 em; 9 points at 96 dpi is an em of
    // 12 pixels, so ten of them are 80.0 pixels = 1200 twips.
    EXPECT_NEAR(target.textWidth("XXXXXXXXXX"), 1200, 20);
}

// A condensed font narrows the measure and the drawn letters alike, from
// the text's start; the height stays.
TEST(QPainterTarget, CondensedTextIsMeasuredAndDrawnNarrower) {
    auto inkWidth = [](double stretch, double& measured, double& height) {
        QImage image = pageImage(400, 60, 96);
        QPainterTarget target(image, 1024);
        target.setFont({"Arial", 12, false, false, false});
        target.setFontStretch(stretch);
        measured = target.textWidth("XXXXXXXXXX");
        height = target.textHeight("X");
        target.setCurrentX(150);  // 10 pixels
        target.print("XXXXXXXXXX", false);
        target.end();
        const InkExtent ink = inkOf(image);
        EXPECT_GE(ink.left, 10);
        EXPECT_LE(ink.left, 12);
        return ink.right - ink.left;
    };
    double whole = 0, condensed = 0, heightWhole = 0, heightCondensed = 0;
    const int inkWhole = inkWidth(1, whole, heightWhole);
    const int inkCondensed = inkWidth(0.5, condensed, heightCondensed);
    EXPECT_DOUBLE_EQ(condensed, whole / 2);
    EXPECT_DOUBLE_EQ(heightCondensed, heightWhole);
    EXPECT_NEAR(inkCondensed, inkWhole / 2.0, 2);
}

// On paper narrower than A4 every text is smaller by the paper's width over
// A4's, upright or sideways: A5 is 148 mm wide, 148 / 210 = 0.7048. Ten "X"
// of Arial at 9 points are 10 x 1366/2048 x 180 = 1200.6 twips: 846.1 on A5.
// Letter (215.9 mm) and A3 are at least as wide as A4: no change.
TEST(QPainterTarget, TextOnPaperNarrowerThanA4IsScaledToThePaper) {
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        double width;
    } cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, 1200.6},
        {QPageSize::Letter, QPageLayout::Portrait, 1200.6},
        {QPageSize::A3, QPageLayout::Landscape, 1200.6},
        {QPageSize::A5, QPageLayout::Portrait, 846.1},
        {QPageSize::A5, QPageLayout::Landscape, 846.1},
    };
    for (const Case& c : cases) {
        auto printer = pdfPrinterA4();
        printer->setPageSize(QPageSize(c.paper));
        printer->setPageOrientation(c.orientation);
        QPainterTarget paper(*printer);
        paper.setFont({"Arial", 9, false, false, false});
        EXPECT_NEAR(paper.textWidth("XXXXXXXXXX"), c.width, 10) << QPageSize::name(c.paper).toStdString();
        EXPECT_NEAR(paper.textHeight("X") / paper.textWidth("XXXXXXXXXX"), 0.172, 0.01);
        EXPECT_EQ(paper.font().size, 9);  // the size asked for is kept
    }
    // The paper changed on a surface that has measured already (a page
    // set-up before printing) is measured at its own scale from then on.
    auto printer = pdfPrinterA4();
    QPainterTarget paper(*printer);
    paper.setFont({"Arial", 9, false, false, false});
    EXPECT_NEAR(paper.textWidth("XXXXXXXXXX"), 1200.6, 10);
    printer->setPageSize(QPageSize(QPageSize::A5));
    EXPECT_NEAR(paper.textWidth("XXXXXXXXXX"), 846.1, 10);
}

TEST(QPainterTarget, SymbolFontDrawsGreekLettersInTheNoteFont) {
    QImage image = pageImage(10, 10, 96);
    QPainterTarget target(image, 1024);
    target.setNoteFonts({"Arial", "Symbol"});
    EXPECT_EQ(target.familyOf("Symbol"), "Liberation Sans");
    target.setFont({"Arial", 12, false, false, false});
    const double alpha = target.textWidth("\u03B1");
    const double a = target.textWidth("a");
    target.setFontName("Symbol");
    EXPECT_DOUBLE_EQ(target.textWidth("a"), alpha);
    EXPECT_NE(alpha, a);
}

TEST(SymbolFont, LatinLettersAndSignsBecomeWhatTheEncodingDraws) {
    struct Case {
        const char* written;
        const char* shown;
    } cases[] = {
        {"a", "\u03B1"}, {"b", "\u03B2"}, {"g", "\u03B3"}, {"G", "\u0393"}, {"D", "\u0394"},
        {"e", "\u03B5"}, {"f", "\u03C6"}, {"l", "\u03BB"}, {"m", "\u03BC"}, {"p", "\u03C0"},
        {"q", "\u03B8"}, {"r", "\u03C1"}, {"s", "\u03C3"}, {"t", "\u03C4"}, {"W", "\u03A9"},
        {"c", "\u03C7"}, {"h", "\u03B7"}, {"y", "\u03C8"}, {"z", "\u03B6"}, {"S", "\u03A3"},
        // Digits, blanks and brackets are themselves; "-" is the minus sign.
        {"3 (x)", "3 (\u03BE)"}, {"-", "\u2212"},
        // Upper half of the code page: less or equal, plus-minus, degree, square root.
        {"\u00A3", "\u2264"}, {"\u00B1", "\u00B1"}, {"\u00B0", "\u00B0"}, {"\u00D6", "\u221A"},
        // Beyond the 256 positions nothing changes.
        {"\u03B1\u20AC", "\u03B1\u20AC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texteSymbole(QString::fromUtf8(c.written)), QString::fromUtf8(c.shown))
            << c.written;
}

TEST(QPainterTarget, PictureIsStretchedIntoItsBox) {
    // Box from (1440, 1440) twips, 1440 by 720: pixels 96 to 191 by 96 to 143.
    QImage image = pageImage(300, 200, 96);
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainterTarget target(image, 1024);
        target.paintPicture(picture, 1440, 1440, 1440, 720);
        target.paintPicture(QImage(), 0, 0, 1440, 1440);   // empty: nothing
        target.paintPicture(picture, 0, 0, 0, 1440);       // no width: nothing
    }
    InkExtent ink = inkOf(image);
    EXPECT_EQ(ink.left, 96);
    EXPECT_EQ(ink.right, 191);
    EXPECT_EQ(ink.top, 96);
    EXPECT_EQ(ink.bottom, 143);
}

TEST(QPainterTarget, TextHangsBelowThePositionAndClearWhitensThePicture) {
    QImage image = pageImage(400, 200, 96);
    QPainterTarget target(image, 1024);
    target.setFont({"Arial", 12, false, false, false});
    target.setCurrentX(1500);  // 100 pixels
    target.setCurrentY(750);   // 50 pixels
    target.print("Hx", true);
    target.end();
    InkExtent ink = inkOf(image);
    EXPECT_GE(ink.left, 100);
    EXPECT_LE(ink.left, 102);
    EXPECT_GE(ink.top, 50);
    EXPECT_LE(ink.bottom, 50 + target.textHeight("X") / 15);
    target.clear();
    target.end();
    EXPECT_EQ(inkOf(image).left, -1);
    EXPECT_EQ(target.currentX(), 0);
    EXPECT_EQ(target.currentY(), 0);
}

TEST(RecordingTarget, PrintMovesAlongTheLineOrToTheNextLine) {
    RecordingTarget target;
    target.setFontSize(9);  // 90 twips a character, 180 a line
    target.setCurrentX(100);
    target.setCurrentY(200);
    target.print("abc", false);
    EXPECT_EQ(target.currentX(), 100 + 270);
    EXPECT_EQ(target.currentY(), 200);
    target.print("\u00B0C", true);  // two characters, not three bytes
    EXPECT_EQ(target.currentX(), 0);
    EXPECT_EQ(target.currentY(), 200 + 180);
    const RecordedOperation& run = target.textOperation("\u00B0C");
    EXPECT_EQ(run.x1, 370);
    EXPECT_EQ(run.x2, 370 + 180);
    EXPECT_TRUE(run.lineEnd);
}

}  // namespace
