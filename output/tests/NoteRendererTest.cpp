// Note pages drawn on recording surfaces. The boxes are upright pages
// W = 10800, H = 14400 on a screen wider than 800 pixels, so the frame sets
// MargeX = W/40 = 270 and the base size 9, and leaves the pen on
// y = m + H/10 + 180 = 1890. Note lines start at x = 2 MargeX = 540; at 9
// points a character is 90 twips wide and a line 180 twips high.

#include "output/NoteRenderer.h"
#include "output/QPainterTarget.h"
#include "output/RecordingTarget.h"
#include "output/tests/PageFixture.h"

#include <QImage>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace zel;
using Kind = RecordedOperation::Kind;

struct Drawn {
    std::string text;
    double x, y;
    bool lineEnd;
    double stretch = 1;  // of the letters: below 1 condensed
};

void expectTexts(const std::vector<RecordedOperation>& actual, const std::vector<Drawn>& expected,
                 const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].text, expected[i].text) << what << " #" << i;
        EXPECT_NEAR(actual[i].x1, expected[i].x, 1e-9) << what << " #" << i;
        EXPECT_DOUBLE_EQ(actual[i].y1, expected[i].y) << what << " #" << i;
        EXPECT_EQ(actual[i].lineEnd, expected[i].lineEnd) << what << " #" << i;
        EXPECT_NEAR(actual[i].font.stretch, expected[i].stretch, 1e-9) << what << " #" << i;
    }
}

// A note line alone on its page and the texts it draws.
struct LineCase {
    std::string line;
    std::vector<Drawn> drawn;
};

class NoteRenderer : public test::PageFixture {
protected:
    NoteRenderer() {
        std::filesystem::create_directories(install.file("zel"));
        app.run.RepInstallation = install.file("zel/");
        surfaces.imprimante = &printer;
        surfaces.Img_Note[0] = &box0;
        surfaces.Img_Note[1] = &box1;
    }

    void writeNote(const std::vector<std::string>& lines) {
        std::ofstream file(notePath, std::ios::binary);
        file << "header\r\n#DEBUTRESULTATS\r\n";
        for (const std::string& line : lines)
            file << line << "\r\n";
        noteLines = lines;
    }

    // Writes the note as one page and draws it into the first box.
    void drawOnePage(const std::vector<std::string>& lines) {
        writeNote(lines);
        onePage(static_cast<int>(lines.size()));
        box0.forget();
        AfficherPage(0, 1, surfaces, pages, notePath, env());
    }

    // Each line drawn alone on a page of the first box, with its texts.
    template <size_t N>
    void expectLinesDrawn(const LineCase (&cases)[N]) {
        for (const LineCase& c : cases) {
            drawOnePage({c.line});
            expectTexts(noteTexts(box0), c.drawn, c.line);
        }
    }

    // Writes the note with each line on a page of its own.
    void linePerPage(const std::vector<std::string>& lines) {
        writeNote(lines);
        const int count = static_cast<int>(lines.size());
        pages.NombrePages = count;
        pages.TablePages.redim(1, 2, 1, count);
        for (int p = 1; p <= count; ++p)
            pages.TablePages(1, p) = pages.TablePages(2, p) = p;
    }

    void onePage(int lastLine) {
        pages.NombrePages = 1;
        pages.TablePages.redim(1, 2, 1, 1);
        pages.TablePages(1, 1) = 1;
        pages.TablePages(2, 1) = lastLine;
    }

    // The operations after the frame: those after the project path, the
    // frame's last text.
    std::vector<RecordedOperation> noteOps(const RecordingTarget& target) const {
        const auto& ops = target.operations();
        size_t start = 0;
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == Kind::Text && ops[i].text == app.run.FichierProjet)
                start = i + 1;
        return {ops.begin() + static_cast<long>(start), ops.end()};
    }

    std::vector<RecordedOperation> noteTexts(const RecordingTarget& target) const {
        std::vector<RecordedOperation> texts;
        for (const RecordedOperation& op : noteOps(target))
            if (op.kind == Kind::Text)
                texts.push_back(op);
        return texts;
    }

    void writePicture(const std::string& path, int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    }

    RecordingTarget printer{{10800, 14400, 11900, true, 0}};
    RecordingTarget box0{{10800, 14400, 0, false, 1024}};
    RecordingTarget box1{{10800, 14400, 0, false, 1024}};
    SurfacesNote surfaces;
    PagesNote pages;
    std::string notePath = install.file("RESULTAT.TMP");
    std::vector<std::string> noteLines;
};


TEST_F(NoteRenderer, BlankLinesAndLinesEndingWithACode) {
    drawOnePage({"", "   ", "\\E", "abc\\G", "abc\\", "x"});
    auto texts = noteTexts(box0);
    expectTexts(texts,
                {{"", 540, 1890, true},       // empty line: one line down
                 {"", 540, 2070, true},       // blanks only
                 {" ", 540, 2250, true},      // a code alone: a blank ends the line
                 {"abc", 540, 2430, false},
                 {" ", 540 + 270, 2430, true},
                 {"abc", 540, 2610, false},   // a backslash alone at the end ...
                 {" ", 810, 2610, true},      // ... ends the line too
                 {"x", 540, 2790, true}},
                "lines");
    EXPECT_TRUE(texts[4].font.bold);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(NoteRenderer, TabsAndAlignedRuns) {
    // The whole width of a box is its scale width, 10800.
    const LineCase cases[] = {
        // 35 % of 10800 = 3780.
        {"\\T35word", {{"word", 3780, 1890, true}}},
        // "8x" reads 8: 864; both characters are consumed.
        {"\\T8xword", {{"word", 864, 1890, true}}},
        // W = width of "12.5" = 360: ends at 60 % = 6480, starts at 6120.
        {"\\D6012.5\\t kN", {{"12.5", 6120, 1890, false}, {" kN", 6480, 1890, true}}},
        // Centred: 6480 - 360 / 2 = 6300.
        {"\\C6012.5\\t kN", {{"12.5", 6300, 1890, false}, {" kN", 6660, 1890, true}}},
        // No \t: measured 0 wide, the text starts at the position.
        {"\\D6012.5 kN", {{"12.5 kN", 6480, 1890, true}}},
        {"\\C6012.5 kN", {{"12.5 kN", 6480, 1890, true}}},
    };
    expectLinesDrawn(cases);
}

// The texts of a line keep to its positions: a text whose ink would run
// into the next text, less a blank (90), or past the frame's inner side less
// a blank, is condensed so that it ends there, down to 0.8 of its width. The
// frame's right line (2 pixels of 15 twips) is centred on 10800 - 270 =
// 10530: its inner side is at 10515, a line's ink ends by 10425. A text at a
// tab stop is narrowed towards its start, a right-aligned one towards its
// end, a centred one towards its middle. Blanks draw nothing: those before a
// text or after the text before it take no room.
TEST_F(NoteRenderer, TextsAreCondensedToKeepToTheirPositions) {
    const LineCase cases[] = {
        // "abc" ends at 540 + 270 = 810, a blank before 10 % = 1080.
        {"abc\\T10xyz", {{"abc", 540, 1890, false}, {"xyz", 1080, 1890, true}}},
        // "abcde", 450 wide, has 1080 - 90 - 540 = 450: as it stands.
        {"abcde\\T10xyz", {{"abcde", 540, 1890, false}, {"xyz", 1080, 1890, true}}},
        // The ink of "abcdefg   " ends at 540 + 630 = 1170, a blank before
        // 12 % = 1296, though its blanks reach 1440.
        {"abcdefg   \\T12xyz", {{"abcdefg   ", 540, 1890, false}, {"xyz", 1296, 1890, true}}},
        // The ink of "   xyz" at 10 % starts at 1080 + 270 = 1350: "abcdefgh"
        // (to 1260) fits; "abcdefghij" (900) gets 1260 - 540 = 720: 0.8.
        {"abcdefgh\\T10   xyz", {{"abcdefgh", 540, 1890, false}, {"   xyz", 1080, 1890, true}}},
        {"abcdefghij\\T10   xyz", {{"abcdefghij", 540, 1890, false, 0.8}, {"   xyz", 1080, 1890, true}}},
        // Condensed in its turn before "q" at 18 % = 1944, "   xyzxyz" keeps
        // its ink's start at 1350, where the text before it was fitted to
        // end: its 540 of ink get 1944 - 90 - 1350 = 504, 0.93. Its blanks
        // 0.93 x 270 = 252 from 1098.
        {"abcdefghij\\T10   xyzxyz\\T18q",
         {{"abcdefghij", 540, 1890, false, 0.8},
          {"   xyzxyz", 1350 - 252, 1890, false, 504.0 / 540},
          {"q", 1944, 1890, true}}},
        // Right-aligned " 12.5" (450 wide) at 20 % = 2160 starts at 1710, its
        // ink at 1800: "abcdefghijklmn" (1260) gets 1710 - 540 = 1170.
        {"abcdefghijklmn\\D20 12.5\\t",
         {{"abcdefghijklmn", 540, 1890, false, 1170.0 / 1260},
          {" 12.5", 1710, 1890, false},
          {" ", 2160, 1890, true}}},
        // A label with a subscript (7 points, 70 a character): "abcd" 360
        // and "12" 140 get 450: both condensed by 450 / 500.
        {"abcd\\-12\\=\\T10x",
         {{"abcd", 540, 1890, false, 0.9}, {"12", 540 + 360 * 0.9, 1950, false, 0.9}, {"x", 1080, 1890, true}}},
        // A figure padded to 8 characters after a label and its blank:
        // "   0.642" (720) at 16 % = 1728 starts at 1008, its ink at 1278, a
        // blank after the ink of "Gamma =" (540 + 630 = 1170).
        {"Gamma = \\D16   0.642\\t",
         {{"Gamma = ", 540, 1890, false}, {"   0.642", 1008, 1890, false}, {" ", 1728, 1890, true}}},
        // After a right-aligned text, whose end cannot move, the right-aligned
        // "Displacement" (1080) at 20 % = 2160 would start at 1080, on the
        // end of "Node": narrowed to 2160 - 1080 - 90 = 990 from its end.
        {"\\D10Node\\t\\D20Displacement\\t",
         {{"Node", 720, 1890, false}, {"Displacement", 1170, 1890, false, 990.0 / 1080}, {" ", 2160, 1890, true}}},
        // Centred on 15 % = 1620, "xyzxyzxyzxyz" (1080) would start at 1080:
        // narrowed around its middle to 2 x (1620 - 1170) = 900.
        {"\\D10abcd\\t\\C15xyzxyzxyzxyz\\t",
         {{"abcd", 720, 1890, false}, {"xyzxyzxyzxyz", 1170, 1890, false, 900.0 / 1080}, {" ", 2070, 1890, true}}},
        // From 80 % = 8640 the frame leaves 10425 - 8640 = 1785 for 22
        // characters (1980).
        {"\\T80alpha beta gamma delta", {{"alpha beta gamma delta", 8640, 1890, true, 1785.0 / 1980}}},
        // In italics the last letter leans 18 past the advance: 1998 of ink.
        {"\\T80\\Ialpha beta gamma delta", {{"alpha beta gamma delta", 8640, 1890, true, 1785.0 / 1998}}},
        // A centred run never starts left of the line's start.
        {std::string("\\C05") + std::string(20, 'x') + "\\t",
         {{std::string(20, 'x'), 540, 1890, false}, {" ", 2340, 1890, true}}},
    };
    expectLinesDrawn(cases);
}

// Where even 0.8 of its width does not make room, a text keeps its width. A
// text at a tab stop that has no room before the next text starts at the
// nearest stop of the 5 % grid to its left where it fits, when the line is
// free there. Otherwise the text whose ink would be drawn over the ink before
// it goes on on the next line (180 lower) at its position, and a text that
// would pass the frame goes on at its column, cut at a blank.
TEST_F(NoteRenderer, TextsMoveOnWhereCondensingCannotMakeRoom) {
    const LineCase cases[] = {
        // "abcdefghij" (900) would need 450 / 900: xyz on the next line.
        {"abcdefghij\\T10xyz", {{"abcdefghij", 540, 1890, false}, {"xyz", 1080, 2070, true}}},
        // 20 letters (1800) at 40 % = 4320 have 5616 - 90 - 4320 = 1206
        // before 52 %: 0.67. From 35 % = 3780, 1746 of 1800.
        {"\\T40abcdefghijklmnopqrst\\T52x",
         {{"abcdefghijklmnopqrst", 3780, 1890, false, 1746.0 / 1800}, {"x", 5616, 1890, true}}},
        // 26 letters: 35 % gives 1746 / 2340 = 0.75, 30 % = 3240 gives 2286.
        {"\\T40abcdefghijklmnopqrstuvwxyz\\T52x",
         {{"abcdefghijklmnopqrstuvwxyz", 3240, 1890, false, 2286.0 / 2340}, {"x", 5616, 1890, true}}},
        // "ab" ends at 3888 + 180 = 4068: 35 % is not free. The label keeps
        // its stop and width; "x" goes on.
        {"\\T36ab\\T40abcdefghijklmnopqrst\\T52x",
         {{"ab", 3888, 1890, false}, {"abcdefghijklmnopqrst", 4320, 1890, false}, {"x", 5616, 2070, true}}},
        // "   xyzxyz" at 10 % would need 180 / 540 before "q": the stop at
        // 5 % holds "abcdefghij"; "q" goes on.
        {"abcdefghij\\T10   xyzxyz\\T15q",
         {{"abcdefghij", 540, 1890, false, 0.8}, {"   xyzxyz", 1080, 1890, false}, {"q", 1620, 2070, true}}},
        // A subscript counts: "abcdefg" and "12" (770) for 450.
        {"abcdefg\\-12\\=\\T10x",
         {{"abcdefg", 540, 1890, false}, {"12", 1170, 1950, false}, {"x", 1080, 2070, true}}},
        // The right-aligned "Displacement of Y" (1530) would start at 630,
        // over "Node" (to 1080): even at 0.8 it would start at 936: it goes
        // on at its position.
        {"\\D10Node\\t\\D20Displacement of Y\\t",
         {{"Node", 720, 1890, false}, {"Displacement of Y", 630, 2070, false}, {" ", 2160, 2070, true}}},
        // The line's last text, 28 characters for 1785: cut at a blank.
        {"\\T80alpha beta gamma delta epsilon",
         {{"alpha beta gamma", 8640, 1890, false}, {"delta epsilon", 8640, 2070, true}}},
        // 26 letters (2340) for 450: xyz on the next line, at its stop.
        {"abcdefghijklmnopqrstuvwxyz\\T10xyz",
         {{"abcdefghijklmnopqrstuvwxyz", 540, 1890, false}, {"xyz", 1080, 2070, true}}},
        // "abcdefghij" right-aligned at 33 % = 3564 would start at 2664, far
        // left of the ink before it (to 3240): at 0.4 it would still start at
        // 3204; it goes on on the next line.
        {"\\D30Node of the beam\\t\\D33abcdefghij\\t",
         {{"Node of the beam", 1800, 1890, false}, {"abcdefghij", 2664, 2070, false}, {" ", 3564, 2070, true}}},
        // 56 characters from 80 %: cut at its last blank that fits, going on
        // at its column.
        {"\\T80alpha beta gamma delta epsilon zeta eta theta iota kappa",
         {{"alpha beta gamma", 8640, 1890, false},
          {"delta epsilon zeta", 8640, 2070, false},
          {"eta theta iota", 8640, 2250, false},
          {"kappa", 8640, 2430, true}}},
        // A word longer than the room from its column, on a line that holds
        // nothing yet, starts at the line's start.
        {"\\T90abcdefghijklmnopqrstuvwxyz", {{"abcdefghijklmnopqrstuvwxyz", 540, 1890, true}}},
        // A run after another that would pass the frame: the next line.
        {"\\T90ab\\Icdefghijklmnopqrstuvwxyz",
         {{"ab", 9720, 1890, false}, {"cdefghijklmnopqrstuvwxyz", 540, 2070, true}}},
    };
    expectLinesDrawn(cases);
}

// A text that even at 0.8 of its width would end less than a blank before
// the next text is laid out as one that does not fit: "abcdefghijklmnopqrstuv"
// (1980) at 10 % has 2700 - 90 - 1080 = 1530 before 25 %, at 0.8 it would
// end 36 before "x". From 5 % it fits as it stands. At the line's start it
// keeps its width and "x" goes on; so does "q" after "   xyzxyz", which
// would end 54 before it at 0.8.
TEST_F(NoteRenderer, ACondensedTextKeepsABlankBeforeTheNextText) {
    const LineCase cases[] = {
        {"\\T10abcdefghijklmnopqrstuv\\T25x", {{"abcdefghijklmnopqrstuv", 540, 1890, false}, {"x", 2700, 1890, true}}},
        {"abcdefghijklmnopqrstuv\\T20x", {{"abcdefghijklmnopqrstuv", 540, 1890, false}, {"x", 2160, 2070, true}}},
        {"abcdefghij\\T10   xyzxyz\\T17q",
         {{"abcdefghij", 540, 1890, false, 0.8}, {"   xyzxyz", 1080, 1890, false}, {"q", 1836, 2070, true}}},
    };
    expectLinesDrawn(cases);
}

TEST_F(NoteRenderer, LinesTakenByEachNoteLineAreCountedWithoutDrawing) {
    const std::vector<std::string> lines = {"abc\\T10xyz", "abcdefghijklmnopqrstuvwxyz\\T10xyz", "",
                                            "\\T80alpha beta gamma delta epsilon zeta eta theta iota kappa",
                                            "abcdefghij\\T10xyz", "\\T80alpha beta gamma delta \\T90x \\D95 1\\t"};
    const FontAttributes font = box0.font();
    box0.setCurrentX(12);
    box0.setCurrentY(34);
    // The last line: "alpha beta gamma delta" (1980) would need 990 / 1980
    // before 90 % = 9720; from 70 % = 7560 it fits. "x " ends at 9810, a
    // blank before " 1" right-aligned at 95 % = 10260 from 10080: one line.
    EXPECT_EQ(lignesDessinees(lines, box0, app.settings, app.run.RepInstallation),
              (std::vector<int>{1, 2, 1, 4, 2, 1}));
    EXPECT_TRUE(box0.operations().empty());
    EXPECT_EQ(box0.font(), font);
    EXPECT_DOUBLE_EQ(box0.currentX(), 12);
    EXPECT_DOUBLE_EQ(box0.currentY(), 34);
}

TEST_F(NoteRenderer, SymbolLetterWithItsOverlineThenBackToTheNoteFont) {
    drawOnePage({"\\P\\Ul\\u\\p"});
    auto texts = noteTexts(box0);
    expectTexts(texts, {{"l", 540, 1890, false}, {" ", 630, 1890, true}}, "symbol");
    EXPECT_EQ(texts[0].font.name, "Symbol");
    EXPECT_EQ(texts[1].font, (FontAttributes{"Arial", 9, false, false, false}));
    // The rule over the run, along its top edge, 1 pixel as the frame left it.
    auto lines = noteOps(box0);
    auto rule = std::find_if(lines.begin(), lines.end(),
                             [](const RecordedOperation& op) { return op.kind == Kind::Line; });
    ASSERT_NE(rule, lines.end());
    EXPECT_EQ(rule->x1, 540);
    EXPECT_EQ(rule->x2, 630);
    EXPECT_EQ(rule->y1, 1890);
    EXPECT_EQ(rule->y2, 1890);
    EXPECT_EQ(rule->width, 1);
}

TEST_F(NoteRenderer, SuperscriptsSubscriptsAndResets) {
    // A shift is a third of the height of "X" at 9 points, 180 / 3 = 60;
    // the shifted text is 2 points smaller (7 points: 70 twips a character).
    // Alone on its page, with no ink above or below it, a text takes its
    // whole shift (other lines: EachShiftedTextKeepsClearOfTheInkAroundIt).
    struct Case {
        std::string line;
        std::vector<Drawn> drawn;
        std::vector<double> sizes;
    } cases[] = {
        {"a\\+2\\=b", {{"a", 540, 1890, false}, {"2", 630, 1830, false}, {"b", 700, 1890, true}},
         {9, 7, 9}},
        {"a\\-2\\=b", {{"a", 540, 1890, false}, {"2", 630, 1950, false}, {"b", 700, 1890, true}},
         {9, 7, 9}},
        // A descender of one index holds back neither it nor the other.
        {"a\\-y\\=b\\-2\\=c",
         {{"a", 540, 1890, false}, {"y", 630, 1950, false}, {"b", 700, 1890, false}, {"2", 790, 1950, false},
          {"c", 860, 1890, true}},
         {9, 7, 9, 7, 9}},
        // \= without a shift changes nothing.
        {"a\\=b", {{"a", 540, 1890, false}, {"b", 630, 1890, true}}, {9, 9}},
        // \N ends a subscript as \= would, and leaves the underline on.
        {"\\L\\-x\\Ny", {{"x", 540, 1950, false}, {"y", 610, 1890, true}}, {7, 9}},
    };
    for (const Case& c : cases) {
        box0.setFontUnderline(false);
        drawOnePage({c.line});
        auto texts = noteTexts(box0);
        expectTexts(texts, c.drawn, c.line);
        for (size_t i = 0; i < c.sizes.size() && i < texts.size(); ++i)
            EXPECT_EQ(texts[i].font.size, c.sizes[i]) << c.line << " #" << i;
    }
    EXPECT_TRUE(noteTexts(box0).back().font.underline);
}

// Each raised or lowered text moves its whole shift, 60, unless the ink of
// another line where it shares its width would then be nearer than the
// clearance; it then moves as far as keeps it. On this screen, whose pixel
// rows are 15 twips high, the clearance is a blank of 180 / 20 = 9 rounded
// up to a whole row: 15. Lines start at 1890, 2070 and 2250. The recording
// surface's ink: at 7 points from 35 below the text's top to 105 (140 with
// a descender), at 9 points from 45 to 135 (180); an accented capital from
// the top.
TEST_F(NoteRenderer, EachShiftedTextKeepsClearOfTheInkAroundIt) {
    struct Shifted {
        std::string text;
        double y;
    };
    struct Case {
        std::vector<std::string> lines;
        std::vector<Shifted> shifted;
    } cases[] = {
        // "É" at 648 to 738 stands under "y" (630 to 700), not under "2" (790
        // to 860): "y" drops 2070 - 15 - (1890 + 140) = 25, "2" its whole 60.
        {{"a\\-y\\=b\\-2\\=c", "\\T06\xc3\x89"}, {{"y", 1915}, {"2", 1950}}},
        // An "E" without accent leaves room: its ink begins at 2115.
        {{"a\\-y\\=b\\-2\\=c", "\\T06E"}, {{"y", 1950}, {"2", 1950}}},
        // A blank line between: nothing under it.
        {{"a\\-y\\=", "", "\\T06\xc3\x89"}, {{"y", 1950}}},
        // A rule over the text below is ink too: 1 pixel (15 twips) at 2070,
        // from 2062.5: "y" drops 2062.5 - 15 - 2030 = 17.5.
        {{"a\\-y\\=", "\\T06\\UE\\u"}, {{"y", 1907.5}}},
        // Raised under descenders ("gy" to 2070): its ink from 2070 + 35
        // rises 2105 - 15 - 2070 = 20.
        {{"gy", "a\\+2\\=b"}, {{"2", 2050}}},
        // An index over the index of the next line, which drops its 60 (ink
        // from 2070 + 60 + 35): room for the whole drop.
        {{"a\\-y\\=", "a\\-y\\="}, {{"y", 1950}, {"y", 2130}}},
        // An index over an exponent: the index keeps the clearance above the
        // exponent at its whole rise (2105 - 60 = 2045), dropping 2045 - 15 -
        // 2030 = 0; the exponent then has room to rise all of its 60.
        {{"a\\-y\\=", "a\\+2\\=b"}, {{"y", 1890}, {"2", 2010}}},
    };
    for (const Case& c : cases) {
        drawOnePage(c.lines);
        const std::vector<RecordedOperation> texts = noteTexts(box0);
        auto next = texts.begin();
        for (const Shifted& expected : c.shifted) {
            next = std::find_if(next, texts.end(),
                                [&](const RecordedOperation& op) { return op.text == expected.text; });
            ASSERT_NE(next, texts.end()) << c.lines[0] << ": " << expected.text;
            EXPECT_DOUBLE_EQ(next->y1, expected.y) << c.lines[0] << " / " << c.lines[1] << ": " << expected.text;
            ++next;
        }
    }
}

// A surface of real letters that keeps where the ink of each text lies.
class InkRecorder : public QPainterTarget {
public:
    using QPainterTarget::QPainterTarget;

    struct Ink {
        std::string text;
        double x0, x1, y, top, foot;  // twips: the text's box left, right and top; its ink
        double stretch;
    };
    const Ink& of(const std::string& text) const {
        for (const Ink& ink : inks)
            if (ink.text == text)
                return ink;
        throw std::runtime_error("not drawn: " + text);
    }
    std::vector<Ink> inks;

protected:
    void drawText(double x, double y, std::string_view text, bool lineEnd) override {
        const Encre e = encre(text);
        if (e.bas > e.haut)
            inks.push_back({std::string(text), x, x + textWidth(text), y, y + e.haut, y + e.bas, font().stretch});
        QPainterTarget::drawText(x, y, text, lineEnd);
    }
};

// The unit lines of a results table's header and of the materials, and
// indices over capitals with accents, in Arial on a 1024 screen, on A4 and
// on A5: a raised text's ink is clear of the ink of the line above it, a
// lowered one's of the line below, and each still stands above or below
// its line's letters.
TEST_F(NoteRenderer, RaisedAndLoweredTextsKeepClearOfTheLinesAround) {
    writeNote({"\\T10Rotation Z\\T40N/mm\\+2\\=", "\\T10(10\\+-3\\= rad)\\T40kg/m\\+3\\=",
               "\\T10f\\-y,pl\\=\\T40M\\-Ed\\=", "\\T10\xc3\x89" "paisseur\\T40\xc3\x9c" "bersicht"});
    onePage(4);
    auto check = [](const InkRecorder& s, const std::string& surface) {
        const std::pair<const char*, const char*> overUnder[] = {
            {"Rotation Z", "-3"}, {"N/mm", "3"}, {"y,pl", "\xc3\x89" "paisseur"}, {"Ed", "\xc3\x9c" "bersicht"}};
        for (const auto& [over, under] : overUnder)
            EXPECT_LT(s.of(over).foot, s.of(under).top) << surface << ": \"" << over << "\" over \"" << under << "\"";
        // Still a superscript and a subscript: written above and below
        // their line.
        EXPECT_LT(s.of("3").y, s.of("kg/m").y) << surface;
        EXPECT_GT(s.of("Ed").y, s.of("M").y) << surface;
    };
    QImage image = pageImage(888, 1256, 96);
    InkRecorder screen(image, 1024);
    surfaces.Img_Note[0] = &screen;
    AfficherPage(0, 1, surfaces, pages, notePath, env());
    screen.end();
    check(screen, "screen");
    for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::A5}) {
        auto pdf = pdfPrinterA4(QString::fromStdString(install.file("note.pdf")));
        pdf->setPageSize(QPageSize(paper));
        InkRecorder page(*pdf);
        surfaces.imprimante = &page;
        AfficherPage(1, 1, surfaces, pages, notePath, env());
        page.end();
        check(page, QPageSize::name(paper).toStdString());
    }
    EXPECT_TRUE(platform.messages.empty()) << testing::PrintToString(platform.messages);
}

// The runs of rows of a page picture from `top` down to `foot` (pixels) that
// hold ink, of any shade, in the columns x0 to x1.
std::vector<std::pair<int, int>> inkedRuns(const QImage& image, int x0, int x1, int top, int foot) {
    std::vector<std::pair<int, int>> runs;
    for (int row = top; row <= foot; ++row) {
        bool inked = false;
        for (int x = x0; x <= x1 && !inked; ++x)
            inked = image.pixel(x, row) != qRgb(255, 255, 255);
        if (!inked)
            continue;
        if (!runs.empty() && runs.back().second == row - 1)
            runs.back().second = row;
        else
            runs.push_back({row, row});
    }
    return runs;
}

// Exponents under the feet of the letters of the line above, on the page box
// of the 1366 screen beside a 14-pixel scroll bar (1229 - 16 - 14 = 1199 by
// 1199 x 842 / 595 = 1697 pixels at 96 dpi): a 9-point line is 13.4 pixels
// high, a twentieth of it 0.67 pixel, 15 twips a pixel. Sixteen pairs of
// lines stand the exponent (after a letter, or opening its line) at as many
// fractions of a pixel, which the screen rounds to a whole row: in the
// exponent's columns, the feet of "mmmm" and the exponent are two runs of
// ink rows, at least one clear row between them. On paper the clearance
// stays a twentieth of a line of the 9-point font, to the twip's millionth.
TEST_F(NoteRenderer, AnExponentKeepsAClearPixelRowUnderTheLineAboveOnTheScreen) {
    std::vector<std::string> lines;
    for (int pair = 0; pair < 16; ++pair) {
        lines.push_back("\\T10mmmm");
        lines.push_back(pair % 2 ? "\\T10\\+4444\\=c" : "\\T10c\\+4444\\=");
    }
    writeNote(lines);
    onePage(static_cast<int>(lines.size()));
    auto pairs = [](const InkRecorder& s) {
        std::vector<std::pair<InkRecorder::Ink, InkRecorder::Ink>> found;
        for (const InkRecorder::Ink& ink : s.inks) {
            if (ink.text == "mmmm")
                found.push_back({ink, {}});
            else if (ink.text == "4444" && !found.empty())
                found.back().second = ink;
        }
        return found;
    };
    QImage image = pageImage(1199, 1697, 96);
    InkRecorder screen(image, 1366);
    surfaces.Img_Note[0] = &screen;
    AfficherPage(0, 1, surfaces, pages, notePath, env());
    screen.end();
    constexpr double Pixel = 15;  // twips at 96 dpi
    screen.setFont({"Arial", 9, false, false, false});
    const double line = screen.textHeight("X");
    for (const auto& [above, exponent] : pairs(screen)) {
        ASSERT_EQ(exponent.text, "4444");
        const int x0 = static_cast<int>(std::ceil(exponent.x0 / Pixel));
        const int x1 = static_cast<int>(std::floor(exponent.x1 / Pixel)) - 1;
        const int top = static_cast<int>(std::floor(above.y / Pixel));
        const int foot = static_cast<int>(std::ceil(exponent.foot / Pixel));
        const auto runs = inkedRuns(image, x0, x1, top, foot);
        ASSERT_EQ(runs.size(), 2u) << "exponent drawn at " << exponent.y / Pixel << " px: "
                                   << testing::PrintToString(runs);
        EXPECT_LT(exponent.y, above.y + line) << "written above its line's top";
    }
    EXPECT_EQ(pairs(screen).size(), 16u);

    auto pdf = pdfPrinterA4(QString::fromStdString(install.file("note.pdf")));
    InkRecorder page(*pdf);
    surfaces.imprimante = &page;
    AfficherPage(1, 1, surfaces, pages, notePath, env());
    page.end();
    page.setFont({"Arial", 9, false, false, false});
    const double twentieth = page.textHeight("X") / 20;
    for (const auto& [above, exponent] : pairs(page))
        EXPECT_NEAR(exponent.top - above.foot, twentieth, 1e-6) << "on paper, exponent at " << exponent.y;
    EXPECT_TRUE(platform.messages.empty()) << testing::PrintToString(platform.messages);
}

// Two bold captions of a table right-aligned a tenth of an A4 page apart,
// the longer (Liberation Sans Bold, 9 points: 56 points) 4 points after the
// other: two thirds of an em (6 points, 120 twips; on A5 the letters and the
// gap in proportion) between them, the second narrowed from its end; on
// screen as wide as that page the gap is kept as it stands. The same words
// in the regular face keep the blank they already have.
TEST_F(NoteRenderer, HeadingsSideBySideKeepTwoThirdsOfAnEmBetweenThem) {
    writeNote({"\\G\\D34Verdrehung\\t\\D44Auflagerkraft\\t\\g", "\\D34Verdrehung\\t\\D44Auflagerkraft\\t"});
    onePage(2);
    auto check = [](const InkRecorder& s, double em, const std::string& surface) {
        std::vector<InkRecorder::Ink> words;
        for (const InkRecorder::Ink& ink : s.inks)
            if (ink.text == "Verdrehung" || ink.text == "Auflagerkraft")
                words.push_back(ink);
        ASSERT_EQ(words.size(), 4u) << surface;
        EXPECT_GE(words[1].x0 - words[0].x1, em * 2 / 3 - 1) << surface << ": between the headings";
        EXPECT_GE(words[1].stretch, 0.8) << surface;
        EXPECT_NEAR(words[1].x1, words[3].x1, 1) << surface << ": narrowed from its end";
        EXPECT_DOUBLE_EQ(words[3].stretch, 1) << surface << ": the regular face keeps its blank";
    };
    QImage image = pageImage(888, 1256, 96);
    InkRecorder screen(image, 1024);
    surfaces.Img_Note[0] = &screen;
    AfficherPage(0, 1, surfaces, pages, notePath, env());
    screen.end();
    check(screen, 180, "screen");
    for (const auto& [paper, em] : {std::pair{QPageSize::A4, 180.0}, std::pair{QPageSize::A5, 180.0 * 148 / 210}}) {
        auto pdf = pdfPrinterA4(QString::fromStdString(install.file("note.pdf")));
        pdf->setPageSize(QPageSize(paper));
        InkRecorder page(*pdf);
        surfaces.imprimante = &page;
        AfficherPage(1, 1, surfaces, pages, notePath, env());
        page.end();
        check(page, em, QPageSize::name(paper).toStdString());
    }
    EXPECT_TRUE(platform.messages.empty()) << testing::PrintToString(platform.messages);
}

// A page takes over what the codes of the note's lines before it leave in
// effect, whatever the surface drew before: each box and the printer draw
// the same texts in the same fonts, in any order of the pages.
TEST_F(NoteRenderer, APageTakesOverTheCodesOfTheLinesBeforeItOnEverySurface) {
    linePerPage({"\\L\\Gone", "two\\l", "three\\g", "four"});
    AfficherPage(0, 3, surfaces, pages, notePath, env());
    AfficherPage(0, 4, surfaces, pages, notePath, env());
    for (int p = 1; p <= 4; ++p) {
        printer.forget();
        AfficherPage(1, p, surfaces, pages, notePath, env());
        const std::vector<RecordedOperation> printed = noteTexts(printer);
        RecordingTarget& box = p % 2 ? box0 : box1;
        AfficherPage(0, p, surfaces, pages, notePath, env());
        const std::vector<RecordedOperation> shown = noteTexts(box);
        ASSERT_FALSE(printed.empty());
        ASSERT_FALSE(shown.empty());
        // "one" and "two" underlined by \L (ended after "two"), "one" to
        // "three" bold (ended after "three").
        for (const auto& [where, first] : {std::pair{"printed", printed[0]}, std::pair{"shown", shown[0]}}) {
            EXPECT_EQ(first.font.bold, p <= 3) << where << " page " << p;
            EXPECT_EQ(first.font.underline, p <= 2) << where << " page " << p;
            EXPECT_FALSE(first.font.italic) << where << " page " << p;
        }
    }
}

// The page's codes end with it: the frame of the next page drawn on the same
// surface is drawn in the frame's own font, whatever the page before left
// on, and that page's text still takes the codes over. The title of the
// frame stands in italics of the note font at the base size, 9 points,
// neither bold nor underlined; no text of the frame is underlined.
TEST_F(NoteRenderer, AFrameIsDrawnInItsOwnFontAfterAPageLeavingCodesOn) {
    linePerPage({"\\G\\L\\P\\+one", "two", "three"});
    for (const auto& [destination, page, surface] : {std::tuple{1, 2, &printer}, std::tuple{0, 3, &box0}}) {
        const std::string where = destination == 1 ? "printed" : "shown";
        AfficherPage(destination, 1, surfaces, pages, notePath, env());
        surface->forget();
        AfficherPage(destination, page, surfaces, pages, notePath, env());
        const std::vector<RecordedOperation>& ops = surface->operations();
        const std::vector<RecordedOperation> note = noteOps(*surface);
        const auto frameEnd = ops.end() - static_cast<long>(note.size());
        const auto title = std::find_if(ops.begin(), frameEnd, [](const RecordedOperation& op) {
            return op.kind == Kind::Text && op.font.italic;
        });
        ASSERT_NE(title, frameEnd) << where;
        EXPECT_EQ(title->font.name, "Arial") << where;
        EXPECT_EQ(title->font.size, 9) << where;
        EXPECT_FALSE(title->font.bold) << where;
        for (auto op = ops.begin(); op != frameEnd; ++op)
            EXPECT_FALSE(op->kind == Kind::Text && op->font.underline) << where << ": " << op->text;
        const std::vector<RecordedOperation> texts = noteTexts(*surface);
        ASSERT_FALSE(texts.empty()) << where;
        EXPECT_TRUE(texts[0].font.bold && texts[0].font.underline) << where;
        EXPECT_EQ(texts[0].font.name, "Symbol") << where;
        EXPECT_EQ(texts[0].font.size, 7) << where;  // raised: 9 - 2
    }
    EXPECT_TRUE(platform.messages.empty()) << testing::PrintToString(platform.messages);
}

// A page's first text is drawn in the state the note's codes give it when
// the note is read from its first line, whichever way the page before ended:
// a table's header kept with its rows or a heading kept with what it heads
// moves them to the next page from the heading's text, the code line that
// opens their font staying behind; a full page ends after a line of codes
// alone. On the screen box and on paper alike. The pen stands on the page's
// first line, y = 1890; a raised or lowered text a third of the height of
// "X" at 9 points, 180 / 3 = 60, away from it, at 9 - 2 = 7 points.
TEST_F(NoteRenderer, APagesFirstTextKeepsTheStateOfTheCodesBeforeIt) {
    const std::string header = "\\D10Element\\t\\D20q\\-o\\= (kN/m)\\t\\D30q\\-e\\= (kN/m)\\t";
    auto rows = [](std::vector<std::string> lines) {
        for (int r = 1; r <= 8; ++r)
            lines.push_back("\\D10\\G    " + std::to_string(r) + "\\g\\t\\D20    -3.0000\\t\\D30    -3.0000\\t");
        return lines;
    };
    auto texts = [](int from, int to) {
        std::vector<std::string> lines;
        for (int n = from; n <= to; ++n)
            lines.push_back("Text " + std::to_string(n));
        return lines;
    };
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::string loads = "Distributed loads on the elements";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int perPage, page;
        std::string text;  // the page's first text
        bool bold = false, italic = false, underline = false;
        const char* font = "Arial";
        double size = 9, y = 1890;
        bool overline = false;
    };
    const Case cases[] = {
        {"header's keep, \\G line above the heading",
         rows(join(texts(1, 6), {"", "\\G", loads, "", header, "\\g"})), 12, 2, loads, true},
        {"the same after a page opening with blank lines",
         rows(join({"Intro", "\\E", "", ""}, join(texts(1, 6), {"", "\\G", loads, "", header, "\\g"}))), 12, 3,
         loads, true},
        {"the same, 13 lines a page",
         rows(join({"Intro", "\\E", "", ""}, join(texts(1, 6), {"", "\\G", loads, "", header, "\\g"}))), 13, 3,
         loads, true},
        {"header's keep, a blank line between \\G and the heading",
         rows(join(texts(1, 5), {"", "\\G", "", loads, "", header, "\\g"})), 11, 2, loads, true},
        {"header's keep, bold and underline", rows(join(texts(1, 6), {"", "\\G\\L", loads + "\\l", "", header, "\\g"})),
         12, 2, loads, true, false, true},
        {"header's keep, italic above a bold heading",
         rows(join(texts(1, 6), {"", "\\I", "\\G" + loads, "", header, "\\g\\i"})), 12, 2, loads, true, true},
        {"heading's keep, italic",
         join(texts(1, 7), {"", "\\I", "\\GSupport conditions\\g", "Fixed at the left end", "Free at the right end\\i",
                            "After 1", "After 2", "After 3"}),
         10, 2, "Support conditions", true, true},
        {"heading's keep moving its \\G line",
         join({"Intro", "\\E"}, join(texts(1, 8), {"", "\\G", "Load case 2", "\\g", "text of the case", "After 1",
                                                   "After 2", "After 3", "After 4"})),
         12, 3, "Load case 2", true},
        {"full page, lowered", join(texts(1, 9), {"\\-", "index text", "\\=", "After 1", "After 2"}), 10, 2,
         "index text", false, false, false, "Arial", 7, 1890 + 60},
        {"full page, raised", join(texts(1, 9), {"\\+", "exponent", "\\=", "After 1", "After 2"}), 10, 2, "exponent",
         false, false, false, "Arial", 7, 1890 - 60},
        {"full page, underline", join(texts(1, 9), {"\\L", "Underlined heading\\l", "", "body", "After 1"}), 10, 2,
         "Underlined heading", false, false, true},
        {"full page, symbol font", join(texts(1, 9), {"\\P", "a\\p", "After 1", "After 2"}), 10, 2, "a", false, false,
         false, "Symbol"},
        {"full page, overline", join(texts(1, 9), {"\\U", "over\\u", "After 1", "After 2"}), 10, 2, "over", false,
         false, false, "Arial", 9, 1890, true},
        {"full page, a bold paragraph going on",
         join({"\\GLine 1"}, join(texts(2, 10), {"Line 11\\g", "After 1", "After 2"})), 10, 2, "Line 11", true},
        {"\\N ends all but the underline", join(texts(1, 7), {"\\I\\L\\-\\P", "low", "\\N", "reset", "After 1"}), 10, 2,
         "reset", false, false, true},
        {"codes of a fitted block are its text",
         join(texts(1, 7), {"\\J", "\\G\\I\\L in the block", "\\j", "after", "After 1", "After 2"}), 10, 2, "after"},
    };
    for (const Case& c : cases) {
        writeNote(c.lines);
        pages = couperEnPages(c.lines, c.perPage);
        ASSERT_GE(pages.NombrePages, c.page) << c.what;
        for (const int destination : {0, 1}) {
            const std::string where = std::string(c.what) + (destination == 1 ? ", printed" : ", shown");
            RecordingTarget& surface = destination == 1 ? printer : c.page % 2 ? box0 : box1;
            surface.forget();
            AfficherPage(destination, c.page, surfaces, pages, notePath, env());
            const std::vector<RecordedOperation> ops = noteOps(surface);
            const auto first = std::find_if(ops.begin(), ops.end(), [](const RecordedOperation& op) {
                return op.kind == Kind::Text && op.text.find_first_not_of(' ') != std::string::npos;
            });
            ASSERT_NE(first, ops.end()) << where;
            EXPECT_EQ(first->text, c.text) << where;
            EXPECT_EQ(first->font.bold, c.bold) << where;
            EXPECT_EQ(first->font.italic, c.italic) << where;
            EXPECT_EQ(first->font.underline, c.underline) << where;
            EXPECT_EQ(first->font.name, c.font) << where;
            EXPECT_EQ(first->font.size, c.size) << where;
            EXPECT_EQ(first->y1, c.y) << where;
            const bool ruled = std::any_of(first, ops.end(), [&](const RecordedOperation& op) {
                return op.kind == Kind::Line && op.x1 == first->x1 && op.x2 == first->x2 && op.y1 == first->y1;
            });
            EXPECT_EQ(ruled, c.overline) << where;
        }
    }
    EXPECT_TRUE(platform.messages.empty()) << testing::PrintToString(platform.messages);
}

TEST_F(NoteRenderer, PicturesOfTheInstallationFolder) {
    writePicture(app.run.RepInstallation + "PIC.BMP", 200, 100);
    writePicture(install.file("secret.BMP"), 200, 100);  // outside the installation folder
    const std::string missing = app.run.RepInstallation;
    // S = the shorter side, 10800. 035: x0 = S (1 - 0.35) / 2 = 3510,
    // x1 = S (1 + 0.35) / 2 = 7290; y1 = 1890 + 3780 x 100 / 200 = 3780.
    drawOnePage({"\\B035:PIC", "after"});
    auto pictures = box0.operationsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);  // the maker's logo, then the note's
    EXPECT_DOUBLE_EQ(pictures[1].x1, 3510);
    EXPECT_DOUBLE_EQ(pictures[1].x2, 7290);
    EXPECT_DOUBLE_EQ(pictures[1].y1, 1890);
    EXPECT_DOUBLE_EQ(pictures[1].y2, 3780);
    EXPECT_EQ(pictures[1].pictureWidth, 200);
    expectTexts(noteTexts(box0), {{"after", 540, 3780, true}}, "next line below the picture");

    // 100: the whole side, x from 0 to 10800, 5400 high.
    drawOnePage({"\\B100:  PIC  "});
    pictures = box0.operationsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_DOUBLE_EQ(pictures[1].x1, 0);
    EXPECT_DOUBLE_EQ(pictures[1].x2, 10800);
    EXPECT_DOUBLE_EQ(pictures[1].y2, 1890 + 5400);

    // Two digits before the colon: nothing, and the line is not ended.
    drawOnePage({"\\B35:PIC", "after"});
    EXPECT_EQ(box0.operationsOf(Kind::Picture).size(), 1u);
    expectTexts(noteTexts(box0), {{"after", 540, 1890, true}}, "two digits");

    // A bitmap that declares no width takes no room and is no failure.
    {
        std::ofstream empty(app.run.RepInstallation + "EMPTY.BMP", std::ios::binary);
        const unsigned char header[54] = {'B', 'M', 54, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
                                          40, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 1, 0, 24};
        empty.write(reinterpret_cast<const char*>(header), sizeof header);
    }
    drawOnePage({"\\B050:EMPTY", "after"});
    EXPECT_EQ(box0.operationsOf(Kind::Picture).size(), 1u);
    expectTexts(noteTexts(box0), {{"after", 540, 1890, true}}, "empty bitmap");

    // Missing files and names that are not bare file names: the error line.
    for (std::string name : {"NONE", "../secret", "sub/PIC", "..\\secret", ""}) {
        drawOnePage({"\\B035:" + name, "after"});
        EXPECT_EQ(box0.operationsOf(Kind::Picture).size(), 1u) << name;
        expectTexts(noteTexts(box0),
                    {{"<Error: image " + missing + name + ".BMP not found.>", 540, 1890, true},
                     {"after", 540, 2070, true}},
                    name);
    }
    EXPECT_TRUE(platform.messages.empty());
}

// A picture takes the lines of the page its height covers, on each surface.
TEST_F(NoteRenderer, PicturesCountTheLinesTheyCover) {
    writePicture(app.run.RepInstallation + "PIC.BMP", 200, 100);
    // On the box, S = 10800. 035: 3780 wide, 1890 high = 10.5 lines of 180:
    // 11. 100: 5400 high = 30 lines exactly. Two digits: nothing, 1 line; a
    // missing file: its error line, 1.
    const std::vector<std::string> lines = {"\\B035:PIC", "\\B100:PIC", "\\B35:PIC", "\\B050:NONE"};
    EXPECT_EQ(lignesDessinees(lines, box0, app.settings, app.run.RepInstallation),
              (std::vector<int>{11, 30, 1, 1}));
    EXPECT_TRUE(box0.operations().empty());
    // On a printer 11520 wide, 035: 4032 wide, 2016 high = 11.2 lines: 12.
    RecordingTarget letter({11520, 15120, 12240, true, 0});
    EXPECT_EQ(lignesDessinees({"\\B035:PIC"}, letter, app.settings, app.run.RepInstallation),
              std::vector<int>{12});
}

// Cut for Letter paper and printed on it, a page holding a picture a couple
// of dozen lines high holds the fewer lines: no text or picture reaches the
// title over the footer.
TEST_F(NoteRenderer, APicturesPageHoldsItsTextAreaOnLetterPaper) {
    writePicture(app.run.RepInstallation + "PIC.BMP", 400, 300);
    std::vector<std::string> lines;
    for (int n = 1; n <= 50; ++n)
        lines.push_back("line " + std::to_string(n));
    lines.push_back("\\B050:PIC");
    for (int n = 1; n <= 20; ++n)
        lines.push_back("after " + std::to_string(n));
    writeNote(lines);
    // Letter, 8.5 by 11 inches less a quarter inch all round: 11520 by 15120
    // twips printable. The box is framed first: MargeY = 10800 / 40 = 270.
    RecordingTarget letter({11520, 15120, 12240, true, 0});
    surfaces.imprimante = &letter;
    DessinerCadre(box0, 1, 0, env());
    ASSERT_TRUE(CalculLignesParPage(notePath, box0, letter, app.run, app.settings, pages));
    // Lines a page: printer Int((0.85 x 15120 - 1080) / 180) = 65, box
    // Int((0.85 x 14400 - 1080) / 180) = 62. The picture: 0.5 x 11520 =
    // 5760 wide, 4320 high on paper (24 lines), 4050 on the box (22.5, 23):
    // 50 + 24 > 62, it opens page 2, which holds 24 + 20 lines.
    EXPECT_EQ(pages.LignesParPage, 62);
    ASSERT_EQ(pages.NombrePages, 2);
    EXPECT_EQ(pages.TablePages(2, 1), 50);
    EXPECT_EQ(pages.TablePages(1, 2), 51);
    // On paper, m = 11520 / 40 = 288: the title stands on the footer line
    // 15120 - 288 - 15120 / 20 = 14076, from 14076 - 180 = 13896 down.
    constexpr double TextAreaEnd = 13896;
    for (int p = 1; p <= pages.NombrePages; ++p) {
        letter.forget();
        AfficherPage(1, p, surfaces, pages, notePath, env());
        for (const RecordedOperation& op : noteOps(letter)) {
            if (op.kind == Kind::Text) {
                EXPECT_LE(op.y1 + 180, TextAreaEnd) << "page " << p << ": " << op.text;
            } else if (op.kind == Kind::Picture) {
                EXPECT_LE(op.y2, TextAreaEnd) << "page " << p;
            }
        }
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(NoteRenderer, FittedBlocksTakeTheLargestSizeThatFits) {
    // Room: inner width less 4 MargeX = 10800 - 1080 = 9720; a character is
    // 10 twips per point.
    struct Case {
        std::string widest;  // the block's line
        std::string close;   // the line holding \j
        double size;
    } cases[] = {
        {std::string(40, 'a'), "\\j", 20},          // 40 x 200 = 8000 fits at 20
        {std::string(54, 'a'), "\\j", 18},          // 54 x 190 = 10260 > 9720; 54 x 180 fits
        {std::string(300, 'a'), "\\j", 4},          // 300 x 50 = 15000 > 9720 at 5: 4
        {"short", "\\j" + std::string(106, 'b'), 9},  // the \j line is measured: 108 x 90 fits
    };
    for (const Case& c : cases) {
        drawOnePage({"\\J", c.widest, c.close, "after"});
        const double line = 20 * c.size;
        expectTexts(noteTexts(box0),
                    {{c.widest, 540, 1890, true},
                     // \J ended its line: a blank where the block's last line
                     // end left the pen, so a blank line follows.
                     {" ", 0, 1890 + line, true},
                     {"after", 540, 1890 + line + 180, true}},
                    c.widest.substr(0, 5));
        auto texts = noteTexts(box0);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].font.size, c.size);
        EXPECT_EQ(texts[1].font.size, 9);  // size back after the block
    }
}

// A block opened after a text condensed to keep inside the frame ("alpha
// beta gamma delta", 1980 from 80 % = 8640, gets 1785) is fitted and drawn
// at the letters' own width: 40 x 200 = 8000 fits at 20 points.
TEST_F(NoteRenderer, FittedBlocksAreNotCondensedByTheTextBeforeThem) {
    drawOnePage({"\\T80alpha beta gamma delta\\J", std::string(40, 'a'), "\\j"});
    const auto texts = noteTexts(box0);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_DOUBLE_EQ(texts[0].font.stretch, 1785.0 / 1980);
    EXPECT_EQ(texts[1].text, std::string(40, 'a'));
    EXPECT_EQ(texts[1].font.size, 20);
    EXPECT_EQ(texts[1].font.stretch, 1);
}

TEST_F(NoteRenderer, BlockLinesAreDrawnAsTheyStandUpToTheEndOfTheNote) {
    // No \j: the block takes the rest of the note; codes in it are text.
    drawOnePage({"\\J", "  \\Gone", "two\\T30", "three"});
    auto texts = noteTexts(box0);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "  \\Gone");
    EXPECT_EQ(texts[1].text, "two\\T30");
    EXPECT_EQ(texts[2].text, "three");
    EXPECT_FALSE(texts[0].font.bold);
    EXPECT_EQ(texts[3].text, " ");
}

TEST_F(NoteRenderer, BlockLongerThanAPageIsDrawnOncePieceByPiece) {
    std::vector<std::string> lines = {"a", "\\J"};
    for (int n = 3; n <= 26; ++n)
        lines.push_back("b" + std::to_string(n));
    lines.push_back("\\j");
    lines.push_back("c");
    writeNote(lines);
    // Ten lines a page: (1, 1), (2, 11), (12, 21), (22, 28).
    pages = couperEnPages(lines, 10);
    ASSERT_EQ(pages.NombrePages, 4);
    std::map<std::string, int> drawn;
    for (int p = 1; p <= 4; ++p) {
        RecordingTarget& box = p % 2 ? box0 : box1;
        box.forget();
        AfficherPage(0, p, surfaces, pages, notePath, env());
        auto texts = noteTexts(box);
        for (const RecordedOperation& op : texts)
            ++drawn[op.text];
        if (p == 3) {
            // The page opens inside the block: its piece, fitted on its own
            // (3 characters at 20 points), from the top of the text area.
            ASSERT_EQ(texts.size(), 10u);
            expectTexts({texts[0]}, {{"b12", 540, 1890, true}}, "piece");
            EXPECT_EQ(texts[0].font.size, 20);
        }
    }
    for (int n = 3; n <= 26; ++n)
        EXPECT_EQ(drawn["b" + std::to_string(n)], 1) << n;
    EXPECT_EQ(drawn["a"], 1);
    EXPECT_EQ(drawn["c"], 1);
    EXPECT_EQ(drawn.count("\\j"), 0u);
    EXPECT_TRUE(platform.messages.empty());
}

// On a page past the first, the lines before its first line that draws
// (blank, codes alone, the blank lines a fitted block opens with) take no
// room, as the page cut counts them: its first text stands on the text
// area's first line, y = 1890, their codes in effect. The note's first page
// keeps its blank lines. Ten lines a page.
TEST_F(NoteRenderer, LinesThatDrawNothingTakeNoRoomAtAPagesTop) {
    std::vector<std::string> lines = {"", "one", "\\E",                                    // page 1
                                      "", "\\G", "\\E", "", "Heading", "\\g", "two", "\\E",  // page 2
                                      "", "\\J", "", "block", "\\j", "three",                // page 3
                                      "\\E", "\\J"};                                         // page 4
    for (int n = 20; n <= 28; ++n)
        lines.push_back("b" + std::to_string(n));
    lines.insert(lines.end(), {"", "b30", "\\j"});  // page 5 opens on line 29, "", inside the block
    writeNote(lines);
    pages = couperEnPages(lines, 10);
    ASSERT_EQ(pages.NombrePages, 5);
    EXPECT_EQ(pages.TablePages(1, 2), 4);
    EXPECT_EQ(pages.TablePages(1, 3), 12);
    EXPECT_EQ(pages.TablePages(1, 5), 29);
    auto inked = [&](const RecordingTarget& target) {
        std::vector<RecordedOperation> texts;
        for (const RecordedOperation& op : noteTexts(target))
            if (op.text.find_first_not_of(' ') != std::string::npos)
                texts.push_back(op);
        return texts;
    };
    AfficherPage(0, 1, surfaces, pages, notePath, env());
    expectTexts(inked(box0), {{"one", 540, 2070, true}}, "page 1");
    AfficherPage(0, 2, surfaces, pages, notePath, env());
    const auto page2 = inked(box1);
    expectTexts(page2, {{"Heading", 540, 1890, true}, {"two", 540, 2250, true}}, "page 2");
    ASSERT_EQ(page2.size(), 2u);
    EXPECT_TRUE(page2[0].font.bold);
    EXPECT_FALSE(page2[1].font.bold);
    AfficherPage(1, 2, surfaces, pages, notePath, env());
    expectTexts(inked(printer), {{"Heading", 540, 1890, true}, {"two", 540, 2250, true}}, "printed page 2");
    // The block at 20 points: "block", the blank ending its \J line, "three".
    AfficherPage(0, 3, surfaces, pages, notePath, env());
    expectTexts(inked(box0), {{"block", 540, 1890, true}, {"three", 540, 1890 + 400 + 180, true}}, "page 3");
    AfficherPage(0, 5, surfaces, pages, notePath, env());
    expectTexts(inked(box0), {{"b30", 540, 1890, true}}, "page 5");
    EXPECT_TRUE(platform.messages.empty()) << testing::PrintToString(platform.messages);
}

TEST_F(NoteRenderer, OddPagesInTheFirstBoxEvenInTheSecondPrinterOnItsPage) {
    linePerPage({"one", "two", "three"});

    AfficherPage(0, 3, surfaces, pages, notePath, env());
    AfficherPage(0, 2, surfaces, pages, notePath, env());
    EXPECT_EQ(surfaces.tagsNote[0], "3");
    EXPECT_EQ(surfaces.tagsNote[1], "2");
    EXPECT_EQ(box0.operations().front().kind, Kind::Clear);
    EXPECT_EQ(noteTexts(box0)[0].text, "three");
    EXPECT_EQ(noteTexts(box1)[0].text, "two");
    // The count shows the two drawing pages after the note: 3 + 2.
    EXPECT_NO_THROW(box0.textOperation("Page 3 / 5"));

    AfficherPage(1, 1, surfaces, pages, notePath, env());
    EXPECT_TRUE(printer.operationsOf(Kind::Clear).empty());
    EXPECT_NO_THROW(printer.textOperation("Page 1 / 5"));
    expectTexts(noteTexts(printer), {{"one", 540, 1890, true}}, "printer");
    EXPECT_EQ(surfaces.tagsNote[0], "3");
}

TEST_F(NoteRenderer, FailuresEndThePageWithTheirBox) {
    writePicture(app.run.RepInstallation + "PIC.BMP", 2, 1);
    std::ofstream(app.run.RepInstallation + "BAD.BMP", std::ios::binary) << "not a picture";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int page;
        std::string path;
        std::vector<std::string> drawnBefore;
    } cases[] = {
        {"page outside the table", {"one"}, 9, notePath, {}},
        {"no note file", {"one"}, 1, install.file("missing.TMP"), {}},
        {"picture that cannot be read", {"before", "\\B050:BAD", "after"}, 1, notePath, {"before"}},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        platform.busyPointer = true;
        writeNote(c.lines);
        onePage(static_cast<int>(c.lines.size()));
        box0.forget();
        AfficherPage(0, c.page, surfaces, pages, c.path, env());
        ASSERT_EQ(platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(platform.messages[0].text.rfind("[AfficherPage]:", 0), 0u)
            << platform.messages[0].text;
        EXPECT_FALSE(platform.busyPointer);
        std::vector<std::string> drawn;
        for (const RecordedOperation& op : noteTexts(box0))
            drawn.push_back(op.text);
        EXPECT_EQ(drawn, c.drawnBefore) << c.what;
        EXPECT_NO_THROW(box0.textOperation("Title")) << c.what;  // the frame stays
    }
}

TEST(LongChaine, MeasuresUpToTheTabCodeAndRestoresTheFont) {
    struct Case {
        std::string text;
        double width;  // 90 twips a character at 9 points
    } cases[] = {
        {"ab\\tcd", 180},
        {"ab", 0},                 // no \t
        {"a\\", 0},
        {"\\Nab\\t", 180},
        {"\\T35ab\\t", 450},       // an unknown code is measured as text: "T35ab"
        {"\\P\\+x\\=\\L\\U\\t", 90},  // symbol font, shifts and lines do not count
        {"\\G\\Ix\\i\\gy\\t", 180},
        {"\u00B0C\\t", 180},       // characters, not bytes
    };
    RecordingTarget target;
    target.setFont({"Symbol", 9, true, true, false});
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(LongChaine(c.text, target, "Arial"), c.width) << c.text;
        EXPECT_EQ(target.font(), (FontAttributes{"Symbol", 9, true, true, false})) << c.text;
    }
}

}  // namespace
