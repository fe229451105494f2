// The page frame on the recording surface. Expected coordinates are worked by
// hand from the frame's fractions of the page, with the recording's metrics:
// a character is 10 twips wide per point, a line 20 twips high per point.
//
// Upright page W = 10800, H = 14400: m = W/40 = 270; W/3 = 3600, W/5 = 2160,
// W/6 = 1800, W/10 = 1080, W/50 = 216, W/4 = 2700, W/8 = 1350; H/10 = 1440,
// H/20 = 720, H/30 = 480, H/45 = 320, H/60 = 240, H/40 = 360, H/80 = 180,
// H/90 = 160, 0.085 H = 1224, H/15 = 960.
// Header line y = m + H/10 = 1710; footer line y = H - m - H/20 = 13410.

#include "output/RecordingTarget.h"
#include "output/tests/PageFixture.h"

#include <QLocale>

#include <algorithm>

namespace {

using namespace zel;
using Kind = RecordedOperation::Kind;

struct Segment {
    double x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

std::vector<Segment> linesOf(const RecordingTarget& target) {
    std::vector<Segment> lines;
    for (const RecordedOperation& op : target.operationsOf(Kind::Line))
        lines.push_back({op.x1, op.y1, op.x2, op.y2});
    return lines;
}

void expectSameLines(std::vector<Segment> actual, std::vector<Segment> expected) {
    auto order = [](const Segment& a, const Segment& b) {
        return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
    };
    std::sort(actual.begin(), actual.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "line " << i << ": (" << actual[i].x1 << ", "
                                          << actual[i].y1 << ") - (" << actual[i].x2 << ", "
                                          << actual[i].y2 << ")";
}

void expectTextAt(const RecordingTarget& target, const std::string& text, double x, double y) {
    const RecordedOperation& op = target.textOperation(text);
    EXPECT_DOUBLE_EQ(op.x1, x) << text;
    EXPECT_DOUBLE_EQ(op.y1, y) << text;
}

void expectPicture(const RecordedOperation& op, double x1, double y1, double x2, double y2) {
    EXPECT_DOUBLE_EQ(op.x1, x1);
    EXPECT_DOUBLE_EQ(op.y1, y1);
    EXPECT_DOUBLE_EQ(op.x2, x2);
    EXPECT_DOUBLE_EQ(op.y2, y2);
}

// Sets the default locale for the lifetime of the object.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

class PageFrame : public test::PageFixture {
protected:
    ScopedDefaultLocale cLocale{QLocale::c()};
};

TEST_F(PageFrame, UprightScreenPageWithBothLogos) {
    logos.logoSociete = solid(200, 100);  // width to height 2
    logos.cheminLogoSociete = "/cat/CompanyLogo.BMP";
    RecordingTarget target({10800, 14400, 0, false, 1024});
    DessinerCadre(target, 3, 12, env());

    // Base size 9 on a screen wider than 800 pixels; margins W/40.
    EXPECT_EQ(app.run.TaillesPolice[1], 6);
    EXPECT_EQ(app.run.TaillesPolice[2], 9);
    EXPECT_EQ(app.run.TaillesPolice[3], 12);
    EXPECT_EQ(app.run.TaillesPolice[4], 24);
    EXPECT_EQ(app.run.MargeX, 270);
    EXPECT_EQ(app.run.MargeY, 270);

    // Border from (m, m) to (W - m, H - m), 2 pixels wide.
    auto rectangles = target.operationsOf(Kind::Rectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    expectPicture(rectangles[0], 270, 270, 10530, 14130);
    EXPECT_EQ(rectangles[0].width, 2);

    expectSameLines(linesOf(target), {
        {270, 1710, 10530, 1710},    // header band line
        {270, 13410, 10530, 13410},  // footer band line
        {3870, 270, 3870, 1710},     // header divider at m + W/3
        {2430, 13410, 2430, 14130},  // footer dividers at m + W/5 ...
        {8370, 13410, 8370, 14130},  // ... and W - m - W/5
        {3870, 750, 10530, 750},     // top strip at m + H/30
        {7830, 750, 7830, 1710},     // company logo cell at W - m - W/4
        {3870, 1070, 7830, 1070},    // rows at m + H/30 + H/45 ...
        {3870, 1390, 7830, 1390},    // ... and + 2 H/45, ending at the logo cell
        {2430, 13770, 8370, 13770},  // footer middle cell split at H - m - H/40
    });
    for (const RecordedOperation& line : target.operationsOf(Kind::Line))
        EXPECT_EQ(line.width, 1);

    // Title, 5 characters at 9 points (450 x 180) in italics: centred on
    // W/2 = 5400, sitting on the footer line: (5175, 13410 - 180).
    expectTextAt(target, "Title", 5175, 13230);
    EXPECT_TRUE(target.textOperation("Title").font.italic);
    // Page number, 11 characters bold at 9 points (990 x 180), centred on
    // W - m - W/10 = 9450 and on H - m - H/40 = 13770.
    expectTextAt(target, "Page 3 / 12", 9450 - 495, 13770 - 90);
    EXPECT_TRUE(target.textOperation("Page 3 / 12").font.bold);
    // Date, 17 characters (1530), centred on m + W/10 = 1350, same line.
    expectTextAt(target, "Date : 05/03/2024", 1350 - 765, 13680);

    // Maker's logo, r = 3: inset p = W/50 = 216, usable height
    // 0.085 H - 2p = 792, r h = 2376 <= W/3 - 2p = 3168: the box fills the
    // height from m + p = 486 to 1278, 2376 wide centred on m + W/6 = 2070.
    // Company logo, r2 = 2: p2 = 72, h2 = H/15 - 2 p2 = 816, r2 h2 = 1632 <=
    // W/4 - 2 p2 = 2556: from m + H/30 + p2 = 822 to m + H/10 - p2 = 1638,
    // 1632 wide centred on W - m - W/8 = 9180.
    auto pictures = target.operationsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    expectPicture(pictures[0], 882, 486, 3258, 1278);
    EXPECT_EQ(pictures[0].pictureWidth, 300);
    expectPicture(pictures[1], 8364, 822, 9996, 1638);

    // Version line, 14 characters bold italic (1260), centred on 2070, top
    // at (b + m + H/10 - 180) / 2 = (1278 + 1710 - 180) / 2.
    expectTextAt(target, "Orvelle  v3.65", 2070 - 630, 1404);
    const FontAttributes& version = target.textOperation("Orvelle  v3.65").font;
    EXPECT_TRUE(version.bold && version.italic);
    // Company, 4 characters bold at 12 points (480 x 240), centred on
    // 2W/3 = 7200 and on m + H/60 = 510.
    expectTextAt(target, "ACME", 6960, 390);
    EXPECT_EQ(target.textOperation("ACME").font.size, 12);
    // Rows from m + W/3 + m/2 = 4005, centred on m + 4H/90 = 910,
    // m + 6H/90 = 1230 and m + 8H/90 = 1550.
    expectTextAt(target, "Job : Bridge", 4005, 820);
    expectTextAt(target, "Job ref : R-12", 4005, 1140);
    expectTextAt(target, "Member : B1", 4005, 1460);
    EXPECT_FALSE(target.textOperation("Job : Bridge").font.bold);
    // Footer middle cell from m + W/5 + m/2 = 2565: designer centred on
    // H - m - 3H/80 = 13590; the path (23 characters, 2070 <= 0.6 W - 4m =
    // 5400, not shortened) at 8 points centred on H - m - H/80 = 13950.
    expectTextAt(target, "Designer : Anne", 2565, 13500);
    expectTextAt(target, "/home/anne/beams/b1.ZEL", 2565, 13950 - 80);
    EXPECT_EQ(target.textOperation("/home/anne/beams/b1.ZEL").font.size, 8);

    // Left on the first line under the header band, in the note font.
    EXPECT_EQ(target.currentY(), 1710 + 180);
    EXPECT_EQ(target.font(), (FontAttributes{"Arial", 9, false, false, false}));
    EXPECT_EQ(target.drawWidth(), 1);
    EXPECT_EQ(target.drawStyle(), DrawStyle::Solid);
}

// Sideways printer page W = 14400, H = 10800: m = W/40 = 360 both ways;
// H/10 = 1080, H/20 = 540, H/30 = 360, H/45 = 240, H/40 = 270, H/200 = 54.
TEST_F(PageFrame, SidewaysPrinterPageWithoutCompanyLogoOrPageNumber) {
    logos.logoSociete = solid(200, 100);
    logos.cheminLogoSociete = "   ";  // blank: no company logo
    RecordingTarget target({14400, 10800, 0, true, 0});
    DessinerCadre(target, 0, 0, env());

    EXPECT_EQ(app.run.MargeX, 360);
    EXPECT_EQ(app.run.MargeY, 360);  // from the width, not H/40 = 270
    EXPECT_EQ(app.run.TaillesPolice[2], 9);
    auto rectangles = target.operationsOf(Kind::Rectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0].width, 16);  // 16/600 inch on paper
    expectSameLines(linesOf(target), {
        {360, 1440, 14040, 1440},    // header at m + H/10
        {360, 9900, 14040, 9900},    // footer at H - m - H/20
        {5160, 360, 5160, 1440},     // m + W/3
        {3240, 9900, 3240, 10440},   // m + W/5
        {11160, 9900, 11160, 10440}, // W - m - W/5
        {5160, 720, 14040, 720},     // top strip at m + H/30
        {5160, 960, 14040, 960},     // rows run to W - m
        {5160, 1200, 14040, 1200},
        {3240, 10170, 11160, 10170}, // H - m - H/40
    });
    for (const RecordedOperation& line : target.operationsOf(Kind::Line))
        EXPECT_EQ(line.width, 8);

    // Maker's logo r = 3 with the sideways inset p = H/200 = 54: usable
    // height 0.085 H - 2p = 810, r h = 2430 <= W/3 - 2p = 4692: from
    // m + p = 414 to 1224, centred on m + W/6 = 2760. No company logo.
    auto pictures = target.operationsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    expectPicture(pictures[0], 1545, 414, 3975, 1224);

    // No page number; the date centred on m + W/10 = 1800 and on
    // H - m - H/40 = 10170.
    for (const RecordedOperation& text : target.operationsOf(Kind::Text))
        EXPECT_NE(text.text.rfind("Page", 0), 0u) << text.text;
    expectTextAt(target, "Date : 05/03/2024", 1800 - 765, 10170 - 90);
}

TEST_F(PageFrame, WideAndTallLogosFillTheirCell) {
    struct Case {
        QImage maker, company;
        double makerBox[4], companyBox[4];
        double versionTop;
    } cases[] = {
        // Maker r = 10: r h = 7920 > 3168, the cell's width from m + p = 486
        // to m + W/3 - p = 3654, (W/3 - 2p)/r = 316.8 high. Company r2 = 10:
        // 8160 > 2556, from W - m - W/4 + p2 = 7902 to W - m - p2 = 10458,
        // 255.6 high from 822. Version top (802.8 + 1710 - 180) / 2.
        {solid(1000, 100), solid(1000, 100), {486, 486, 3654, 802.8},
         {7902, 822, 10458, 1077.6}, 1166.4},
        // Maker r = 1/3: r h = 264, centred on 2070, the full usable height.
        // Company r2 = 1/2: 408 wide centred on 9180.
        {solid(100, 300), solid(100, 200), {1938, 486, 2202, 1278},
         {8976, 822, 9384, 1638}, 1404},
    };
    for (Case& c : cases) {
        logos.logoFabricant = c.maker;
        logos.logoSociete = c.company;
        logos.cheminLogoSociete = "/cat/CompanyLogo.BMP";
        RecordingTarget target({10800, 14400, 0, false, 1024});
        DessinerCadre(target, 1, 0, env());
        auto pictures = target.operationsOf(Kind::Picture);
        ASSERT_EQ(pictures.size(), 2u);
        expectPicture(pictures[0], c.makerBox[0], c.makerBox[1], c.makerBox[2], c.makerBox[3]);
        expectPicture(pictures[1], c.companyBox[0], c.companyBox[1], c.companyBox[2],
                      c.companyBox[3]);
        EXPECT_DOUBLE_EQ(target.textOperation("Orvelle  v3.65").y1, c.versionTop);
    }
}

TEST_F(PageFrame, LogoWithoutPixelsIsNotPainted) {
    logos.logoFabricant = QImage();
    logos.logoSociete = QImage();
    logos.cheminLogoSociete = "/cat/CompanyLogo.BMP";
    RecordingTarget target({10800, 14400, 0, false, 1024});
    DessinerCadre(target, 1, 0, env());
    EXPECT_TRUE(target.operationsOf(Kind::Picture).empty());
    // The version line sits as under a logo of the full usable height.
    EXPECT_DOUBLE_EQ(target.textOperation("Orvelle  v3.65").y1, 1404);
}

TEST_F(PageFrame, FontSizesFollowTheScreenWidthOrThePrinter) {
    struct Case {
        bool printer;
        int pixels;
        int sizes[4];
    } cases[] = {
        {false, 640, {4, 7, 10, 22}},
        {false, 800, {5, 8, 11, 23}},
        {false, 801, {6, 9, 12, 24}},
        {true, 0, {6, 9, 12, 24}},
    };
    for (const Case& c : cases) {
        RecordingTarget target({10800, 14400, 0, c.printer, c.pixels});
        DessinerCadre(target, 1, 0, env());
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(app.run.TaillesPolice[i], c.sizes[i - 1]) << c.pixels << " index " << i;
        EXPECT_EQ(target.font().size, c.sizes[1]);
        // The path line is one point smaller than the base size.
        EXPECT_EQ(target.textOperation("/home/anne/beams/b1.ZEL").font.size, c.sizes[1] - 1);
    }
}

TEST_F(PageFrame, PageNumberWithAndWithoutItsTotal) {
    struct Case {
        int16_t page, count;
        const char* shown;  // "" when no page number is printed
    } cases[] = {{3, 12, "Page 3 / 12"}, {3, 0, "Page 3"}, {3, -1, "Page 3"},
                 {0, 12, ""}, {-2, 12, ""}};
    for (const Case& c : cases) {
        RecordingTarget target;
        DessinerCadre(target, c.page, c.count, env());
        std::vector<std::string> numbers;
        for (const RecordedOperation& op : target.operationsOf(Kind::Text))
            if (op.text.rfind("Page", 0) == 0)
                numbers.push_back(op.text);
        if (*c.shown)
            EXPECT_EQ(numbers, std::vector<std::string>{c.shown});
        else
            EXPECT_TRUE(numbers.empty()) << numbers.front();
    }
}

TEST_F(PageFrame, LanguageChangeBetweenPagesReadsTheNewTexts) {
    test::writePageTexts(install.folder(), "F",
                         {"Le", "Page", "-", "Affaire", "Ref", "Element", "Calculateur", "-",
                          "Repere", "-", "-", "-", "Titre"});
    RecordingTarget first;
    DessinerCadre(first, 1, 2, env());
    EXPECT_NO_THROW(first.textOperation("Title"));
    EXPECT_EQ(app.run.LanguePageNote, "UK");

    app.run.Langue = "F";
    ScopedLanguageFiles french(install.folder(), "F");
    RecordingTarget second;
    DessinerCadre(second, 2, 2, env());
    EXPECT_EQ(app.run.LanguePageNote, "F");
    EXPECT_NO_THROW(second.textOperation("Titre"));
    EXPECT_NO_THROW(second.textOperation("Affaire : Bridge"));
    EXPECT_NO_THROW(second.textOperation("Le : 05/03/2024"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(PageFrame, DateTakesTheSeparatorOfTheLocale) {
    ScopedDefaultLocale german{QLocale(QLocale::German, QLocale::Germany)};
    RecordingTarget target;
    DessinerCadre(target, 1, 0, env());
    EXPECT_NO_THROW(target.textOperation("Date : 05.03.2024"));
}

TEST_F(PageFrame, NewProjectLeavesThePathRowEmptyAndLongPathsAreShortened) {
    app.run.FichierProjet = "";
    RecordingTarget blank;
    DessinerCadre(blank, 1, 0, env());
    expectTextAt(blank, "", 2565, 13870);

    // 0.6 W - 4m = 5400 twips is 60 characters at 9 points; the path has 61
    // and six pieces, so the first folder after "projects" goes (47 left).
    app.run.FichierProjet = "/projects/structural-office/floor-beams/level-03/west/B12.ZEL";
    RecordingTarget shortened;
    DessinerCadre(shortened, 1, 0, env());
    expectTextAt(shortened, "/projects/.../floor-beams/level-03/west/B12.ZEL", 2565, 13870);
}

// Names as long as a project file admits, without a blank, and a file name of
// 200 characters: each text is cut to its cell, half a margin clear of its
// sides, and the project keeps the whole text. On the upright screen page
// (m = 270, a character 90 twips at 9 points, 120 bold at 12):
// - company: the top strip from m + W/3 = 3870 to W - m = 10530 less m/2 on
//   each side, 6390 twips: 53 characters at 12 points, 50 and "...";
// - reference rows: from 4005 to the company logo cell at 7830 less 135,
//   3690 twips: 41 characters, "Job : " (6), 32 and "...";
// - designer: from m + W/5 + m/2 = 2565 to W - m - W/5 - m/2 = 8235, 5670
//   twips: 63 characters, "Designer : " (11), 49 and "...";
// - path: 0.6 W - 4m = 5400 twips measured at 9 points, 60 characters; the
//   folders dropped ("/home/.../beams/" and the name), then the middle: 29
//   characters, "..." and the last 28.
TEST_F(PageFrame, LongProjectTextsAreCutToTheirCells) {
    const std::string x200(200, 'X');
    app.project.SocieteProjet = app.project.NomAffaire = app.project.ReferenceAffaire =
        app.project.ReferenceElement = app.project.NomCalculateur = x200;
    app.run.FichierProjet = "/home/anne/beams/" + x200 + ".ZEL";
    logos.logoSociete = solid(200, 100);
    logos.cheminLogoSociete = "/cat/CompanyLogo.BMP";
    RecordingTarget target({10800, 14400, 0, false, 1024});
    DessinerCadre(target, 3, 12, env());

    expectTextAt(target, std::string(50, 'X') + "...", 7200 - 53 * 60, 390);
    for (const char* label : {"Job : ", "Job ref : ", "Member : "}) {
        const std::string row = label + std::string(41 - 3 - std::string(label).size(), 'X') + "...";
        EXPECT_LE(target.textOperation(row).x2, 7830 - 135) << row;
    }
    expectTextAt(target, "Designer : " + std::string(49, 'X') + "...", 2565, 13500);
    const std::string chemin = "/home/.../beams/" + std::string(13, 'X') + "..." + std::string(24, 'X') + ".ZEL";
    expectTextAt(target, chemin, 2565, 13950 - 80);
    EXPECT_EQ(app.project.NomCalculateur, x200);

    // On a sideways printer page without company logo, every text of a cell
    // ends inside it: W = 14400, m = 360, the rows and company to W - m - m/2
    // = 13860 (a row 8520 twips wide, 94 characters), the designer and path
    // to W - m - W/5 - m/2 = 10980.
    logos.cheminLogoSociete = "";
    RecordingTarget sideways({14400, 10800, 0, true, 0});
    DessinerCadre(sideways, 3, 12, env());
    for (const RecordedOperation& op : sideways.operationsOf(Kind::Text)) {
        const bool footer = op.y1 > 9900;
        if (footer ? op.x1 >= 3240 && op.x1 < 11160 : op.x1 >= 5160) {
            EXPECT_LE(op.x2, footer ? 10980 : 13860) << op.text;
        }
    }
    EXPECT_LE(sideways.textOperation("Job : " + std::string(85, 'X') + "...").x2, 13860);
}

// Texts of the frame that must keep every character are condensed, centred
// as before, when they are wider than their cell less half a margin on each
// side (m = 270, a character 90 twips at 9 points): the date and the page
// number in a fifth of the width, 2160 - 270 = 1890; the version line in the
// maker's cell, 3600 - 270 = 3330; the title in the page, 10800 - 810 = 9990.
TEST_F(PageFrame, DateNumberVersionAndTitleTooWideAreCondensedIntoTheirCells) {
    app.run.LanguePageNote = app.run.Langue;  // the page texts below stay
    app.run.EtiquetteDate = "Date of the calculation";
    app.run.EtiquettePage = "Sheet of the note";
    app.run.EtiquetteNomAffaire = "Job";
    app.run.VersionProgramme = std::string(30, '9');
    app.run.TitreCadre = std::string(120, 'T');
    RecordingTarget target({10800, 14400, 0, false, 1024});
    DessinerCadre(target, 188, 190, env());
    struct Case {
        std::string text;
        double characters, middle, room;
    } cases[] = {
        {"Date of the calculation : 05/03/2024", 36, 1350, 1890},  // centred on m + W/10
        {"Sheet of the note 188 / 190", 27, 9450, 1890},           // on W - m - W/10
        {"Orvelle  v" + std::string(30, '9'), 40, 2070, 3330},     // on m + W/6
        {std::string(120, 'T'), 120, 5400, 9990},                  // on W/2
    };
    for (const Case& c : cases) {
        const RecordedOperation& op = target.textOperation(c.text);
        EXPECT_DOUBLE_EQ(op.font.stretch, c.room / (90 * c.characters)) << c.text;
        EXPECT_DOUBLE_EQ(op.x1, c.middle - c.room / 2) << c.text;
        EXPECT_DOUBLE_EQ(op.x2, c.middle + c.room / 2) << c.text;
    }
    // What follows is drawn at the letters' own width.
    EXPECT_EQ(target.textOperation("Job : Bridge").font.stretch, 1);
    EXPECT_EQ(target.font().stretch, 1);
}

TEST_F(PageFrame, PathsAreShortenedOneFolderAtATime) {
    // At 9 points a character is 90 twips wide.
    const std::string six = "/disk/alpha/beta/gamma/delta/beam.ZEL";  // 37 characters
    struct Case {
        std::string path;
        double width;
        std::string shortened;
    } cases[] = {
        {six, 37 * 90, six},                                     // fits as it is
        {six, 35 * 90, "/disk/.../beta/gamma/delta/beam.ZEL"},   // one pass
        {six, 30 * 90, "/disk/.../gamma/delta/beam.ZEL"},        // two passes
        // Three passes drop alpha, beta, gamma; still too wide, returned.
        {six, 90, "/disk/.../delta/beam.ZEL"},
        {"disk/alpha/beta/gamma/beam.ZEL", 90, "disk/.../gamma/beam.ZEL"},
        {"/disk/beta/beam.ZEL", 90, "/disk/beta/beam.ZEL"},      // three pieces
        {"//disk//alpha/beta/beam.ZEL", 90, "/disk/.../beta/beam.ZEL"},
        {"", 0, ""},
        // The tokenizer's comment and rest marks: whole, never cut wrongly.
        {"/disk/alpha/beta #2/gamma/beam.ZEL", 90, "/disk/alpha/beta #2/gamma/beam.ZEL"},
        {"/disk/alpha!/beta/gamma/beam.ZEL", 90, "/disk/alpha!/beta/gamma/beam.ZEL"},
    };
    RecordingTarget target;
    target.setFontSize(9);
    for (const Case& c : cases)
        EXPECT_EQ(RaccourcirChemin(target, c.path, c.width), c.shortened) << c.path;
}

}  // namespace
