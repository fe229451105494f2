// The note cut into pages: the rules of full pages, page-end requests and
// headings, fitted blocks kept on their page, and the count of lines a page
// holds on the screen and on the printer.

#include "output/NoteMarkup.h"
#include "output/Pagination.h"
#include "output/QPainterTarget.h"
#include "output/RecordingTarget.h"
#include "output/tests/PageFixture.h"

#include <QPageSize>
#include <QPrinter>

#include <fstream>

namespace {

using namespace zel;

using Pages = std::vector<std::pair<int, int>>;  // first and last line of each page

Pages pagesOf(const PagesNote& table) {
    Pages pages;
    for (int p = 1; p <= table.NombrePages; ++p)
        pages.emplace_back(table.TablePages(1, p), table.TablePages(2, p));
    return pages;
}

// n lines "line 1" .. "line n", with some lines replaced.
std::vector<std::string> note(int n, const std::map<int, std::string>& replaced = {}) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) {
        auto r = replaced.find(i);
        lines.push_back(r != replaced.end() ? r->second : "line " + std::to_string(i));
    }
    return lines;
}

// Whether a line of the notes below draws something: a text once its codes
// are left out.
bool holdsText(const std::string& line) {
    std::string text;
    for (const ElementNote& e : elementsNote(line))
        if (!e.code)
            text += e.texte;
    return text.find_first_not_of(' ') != std::string::npos;
}

// The invariants of every table of one-line note lines: pages follow each
// other from line 1 to the last line; each holds a text, and no more lines
// than a page up to its last text (the lines before its first text take no
// room on a page past the first; those after the note's last are left on its
// last page).
void expectWellFormed(const PagesNote& table, const std::vector<std::string>& lines) {
    ASSERT_GE(table.NombrePages, 1);
    int next = 1;
    for (int p = 1; p <= table.NombrePages; ++p) {
        const int first = table.TablePages(1, p), last = table.TablePages(2, p);
        EXPECT_EQ(first, next) << "page " << p;
        ASSERT_GE(last, first) << "page " << p;
        auto text = [&](int n) { return holdsText(lines[static_cast<size_t>(n - 1)]); };
        int top = first, foot = last;
        while (top < last && !text(top))
            ++top;
        while (foot > top && !text(foot))
            --foot;
        EXPECT_TRUE(text(top) || table.NombrePages == 1) << "page " << p << " holds nothing to read";
        EXPECT_LE(foot - (p > 1 ? top : first) + 1, table.LignesParPage) << "page " << p;
        next = last + 1;
    }
    EXPECT_EQ(next, static_cast<int>(lines.size()) + 1);
}

TEST(CouperEnPages, PageRulesWithTenLinesAPage) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        Pages pages;
    } cases[] = {
        {"exact multiple ends on a full page", note(20), {{1, 10}, {11, 20}}},
        {"one line more opens a last page", note(21), {{1, 10}, {11, 20}, {21, 21}}},
        {"page ends on a \\E line", note(12, {{4, "\\E"}}), {{1, 4}, {5, 12}}},
        {"\\E after blank lines only is ignored", note(12, {{1, ""}, {2, "  "}, {3, "\\E"}}),
         {{1, 10}, {11, 12}}},
        {"\\E opening the page is ignored", note(12, {{1, "\\E"}}), {{1, 10}, {11, 12}}},
        // Neither ends page 2, which holds nothing before them.
        {"\\E on the next page after a full one", note(14, {{11, "\\E"}, {12, "\\E"}}),
         {{1, 10}, {11, 14}}},
        // 10 - 4 = 6 stays, 10 - 3 = 7 opens the next page (the page left
        // holds 6 lines).
        {"heading at lines-per-page - 4 stays", note(12, {{6, "\\GTitle"}}), {{1, 10}, {11, 12}}},
        {"heading at lines-per-page - 3 moves", note(12, {{7, "\\GTitle"}}), {{1, 6}, {7, 12}}},
        {"heading on the filling line moves", note(12, {{10, "x \\G"}}), {{1, 9}, {10, 12}}},
        {"bold off triggers nothing", note(12, {{8, "\\gx"}}), {{1, 10}, {11, 12}}},
        // A heading moved to a page top is not moved again.
        {"moved heading opens its page", note(20, {{8, "\\Ga"}, {9, "\\Gb"}}),
         {{1, 7}, {8, 17}, {18, 20}}},
    };
    for (const Case& c : cases) {
        PagesNote table = couperEnPages(c.lines, 10);
        EXPECT_EQ(pagesOf(table), c.pages) << c.what;
        EXPECT_EQ(table.LignesParPage, 10);
        expectWellFormed(table, c.lines);
    }
}

TEST(CouperEnPages, FittedBlocksStayOnTheirPage) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        Pages pages;
    } cases[] = {
        // \J on line 3, block lines 4 to 6 (\j on 6): 3 + 3 <= 10, stays.
        {"block that fits", note(14, {{3, "\\J"}, {6, "end \\j"}}), {{1, 10}, {11, 14}}},
        // \J on line 8 with lines 9 to 11: 8 + 3 > 10, the whole block moves.
        {"block that does not fit moves with its line", note(14, {{8, "\\J"}, {11, "\\j"}}),
         {{1, 7}, {8, 14}}},
        // Ends exactly on the last line of the page.
        {"block filling the page", note(14, {{7, "\\J"}, {10, "\\j"}}), {{1, 10}, {11, 14}}},
        // Codes inside a block are plain text: \G and \E in it change nothing.
        {"codes inside a block", note(14, {{2, "\\J"}, {3, "\\E"}, {9, "\\G"}, {10, "\\j"}}),
         {{1, 10}, {11, 14}}},
        // Line 2 opens a block of lines 3 to 27: 26 lines, longer than a
        // page: page-long pieces, the last piece followed by the rest.
        {"block longer than a page", note(28, {{2, "\\J"}, {27, "\\j"}}),
         {{1, 1}, {2, 11}, {12, 21}, {22, 28}}},
        // \E on the \J line ends the page after the block.
        {"page end asked on the block's line", note(14, {{1, "a"}, {2, "\\E\\J"}, {4, "\\j"}}),
         {{1, 4}, {5, 14}}},
        // Two blocks on one line follow each other: lines 9-10 and 11-12.
        {"two blocks of one line", note(12, {{8, "\\J\\J"}, {10, "\\j"}, {12, "\\j"}}),
         {{1, 7}, {8, 12}}},
    };
    for (const Case& c : cases) {
        PagesNote table = couperEnPages(c.lines, 10);
        EXPECT_EQ(pagesOf(table), c.pages) << c.what;
        expectWellFormed(table, c.lines);
    }
}

// Note lines laid out on several lines of the page count for all of them.
TEST(CouperEnPages, LinesTakingSeveralLinesOfThePage) {
    struct Case {
        const char* what;
        std::vector<int> heights;
        Pages pages;
    } cases[] = {
        {"one line each, as without heights", std::vector<int>(12, 1), {{1, 10}, {11, 12}}},
        // 1 + 2 + 2 + 2 + 2 = 9; line 6 takes 2 more: 11 > 10, it opens page 2.
        {"a line that would pass the page's end opens the next",
         {1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}, {{1, 5}, {6, 12}}},
        // 1 + 2 + 2 + 2 + 2 + 1 = 10: the page is full after line 6.
        {"a page filled by taller lines ends", {1, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1}, {{1, 6}, {7, 12}}},
        // A line taller than a page stands alone on its page.
        {"a line taller than a page", {1, 12, 1}, {{1, 1}, {2, 2}, {3, 3}}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = note(static_cast<int>(c.heights.size()));
        PagesNote table = couperEnPages(lines, 10, c.heights);
        EXPECT_EQ(pagesOf(table), c.pages) << c.what;
    }
    // A heading counted with its height: after lines 1 to 5, line 6 (\G),
    // two lines high, ends on line 7 >= 10 - 3 of the page: it opens the
    // next page (one line high, it would stay).
    const std::vector<std::string> withHeading = note(8, {{6, "\\GTitle"}});
    EXPECT_EQ(pagesOf(couperEnPages(withHeading, 10, {1, 1, 1, 1, 1, 2, 1, 1})), (Pages{{1, 5}, {6, 8}}));
}

// A table's header never ends a page: it keeps its first two rows (or its
// only row) on its page, its headings with it; a row's bold number makes no
// heading. The lines are the ones the note's writers print: the results
// table's title, its two caption lines in bold and the line ending the bold;
// one-line headers; rows numbered in bold.
TEST(CouperEnPages, TableHeadersKeepTheirFirstRows) {
    const std::string title = "\\G\\D72Analysis results\\t", captions = "\\D11Node\\t\\D24Displacement\\t",
                      units = "\\D24Y (mm)\\t\\D34Z (10\\+-3\\= rad)\\t", boldOff = "\\g",
                      header = "\\G\\D10s\\t\\D15x (m)\\t\\D30M\\-Ed\\= (kN.m)\\t\\g",
                      row = "\\D10\\G1\\g\\t\\D15 0.00\\t\\D30 12.5\\t",
                      unitLine = "\\D15(m)\\t\\D30(kN.m)\\t", loadCase = "\\G\\LLoad case : Permanent loads\\l\\g",
                      total = "\\G\\T10\\PS\\p R\\-Y\\= = 15.936 kN\\g",
                      temperatures = "\\D30\\GSection factor\\t\\D45Temperature\\t\\D60Reduction factor\\g";
    auto lines = [](int first, int last, const std::string& text) {
        std::map<int, std::string> r;
        for (int n = first; n <= last; ++n)
            r[n] = text;
        return r;
    };
    auto rows = [&](int first, int last) { return lines(first, last, row); };
    auto with = [](std::map<int, std::string> a, const std::map<int, std::string>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        Pages pages;
    } cases[] = {
        // Title on 6, captions on 8 and 9, bold off on 10, rows from 11: the
        // full page would end after 10. Lines 6 to 12 go to page 2.
        {"a title and its header go with two rows",
         note(16, with({{5, ""}, {6, title}, {7, ""}, {8, captions}, {9, units}, {10, boldOff}}, rows(11, 16))),
         {{1, 5}, {6, 15}, {16, 16}}},
        // Header on 9, rows from 10: the rows do not both fit under it.
        {"a header with room for one row moves", note(14, with({{9, header}}, rows(10, 14))), {{1, 8}, {9, 14}}},
        {"a header with blank lines before its rows moves",
         note(14, with({{8, header}, {9, ""}}, rows(10, 14))), {{1, 7}, {8, 14}}},
        // Rows on 7 and later are no headings: the page is filled.
        {"rows numbered in bold fill the page", note(14, with({{5, header}}, rows(6, 14))), {{1, 10}, {11, 14}}},
        {"a table of one row keeps it", note(14, {{9, header}, {10, row}}), {{1, 10}, {11, 14}}},
        // The load case heading, the model's counts and its header, lines 4
        // to 9, go with rows 11 and 12 to the next page.
        {"the headings above a header go with it",
         note(14, with({{2, ""}, {3, ""}, {4, loadCase}, {5, ""}, {6, ""}, {7, "\\G61 nodes - 60 elements\\g"},
                        {8, ""}, {9, header}, {10, ""}},
                       rows(11, 14))),
         {{1, 3}, {4, 13}, {14, 14}}},
        // The reactions' total on 6 ends the table above it (one blank line
        // over it, two under it): it stays; the load case on 9 heads the
        // header on 11 and goes with it and rows 13 and 14.
        {"a table's total stays under its rows",
         note(18, with(with({{1, header}, {5, ""}, {6, total}, {7, ""}, {8, ""}, {9, loadCase}, {10, ""},
                             {11, header}, {12, ""}},
                            rows(2, 4)),
                       rows(13, 18))),
         {{1, 8}, {9, 18}}},
        // Units under the header's columns (not bold) belong to it: header
        // 8, units 9 and rows 10 and 11 do not fit under 7 lines.
        {"a caption under the header goes with it", note(14, with({{8, header}, {9, unitLine}}, rows(10, 14))),
         {{1, 7}, {8, 14}}},
        // Rows naming themselves left of the header's first column are no
        // captions: the header on 4 keeps rows 5 and 6, not the whole table
        // (4 to 12).
        {"rows named left of the header's columns are rows",
         note(14, with({{4, temperatures}}, lines(5, 12, "\\T08Web\\t\\D30 282\\t\\D45 679\\t\\D60 0.279\\t"))),
         {{1, 10}, {11, 14}}},
        // A heading above a text line stays where it is: it is no header.
        {"a heading over text keeps the old rule", note(12, {{6, "\\GTitle\\g"}, {7, "\\T10a\\T40b"}}),
         {{1, 10}, {11, 12}}},
        // Header on 2, nine blank lines, rows on 12 and 13: eleven lines
        // would not fit on a page of their own; the header stays.
        {"a header too far from its rows for any page stays",
         note(16, with(with({{2, header}}, lines(3, 11, "")), lines(12, 16, row))),
         {{1, 10}, {11, 16}}},
        // Lines of a fitted block are drawn as they stand: no table.
        {"a header in a fitted block is no header",
         note(14, {{7, "\\J"}, {8, header}, {9, row}, {10, "\\j"}}), {{1, 10}, {11, 14}}},
    };
    for (const Case& c : cases) {
        PagesNote table = couperEnPages(c.lines, 10);
        EXPECT_EQ(pagesOf(table), c.pages) << c.what;
        expectWellFormed(table, c.lines);
    }
    // Counted with their heights: the header on 7 and its rows on 8 and 9
    // fit by lines, not when row 8 takes three lines of the page.
    const std::vector<std::string> tall = note(12, with({{7, header}}, rows(8, 12)));
    EXPECT_EQ(pagesOf(couperEnPages(tall, 10)), (Pages{{1, 10}, {11, 12}}));
    EXPECT_EQ(pagesOf(couperEnPages(tall, 10, {1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1})), (Pages{{1, 6}, {7, 12}}));
}

// A bold line in a page's last lines opens no page when it heads nothing
// there: the page ends after it anyway (a page end asked on it or on the
// blank lines under it, the note's end). The lines are the note's: a summary
// line (bold label, ratio in a column), a conclusion, the codes-only line
// that ends the bold.
TEST(CouperEnPages, ABoldLineThatHeadsNothingStaysOnItsPage) {
    const std::string summary = "\\GLateral-torsional buckling\\T55\\PG\\p\\-LT.max\\= = \\D70 0.638\\t\\g",
                      conclusion = "\\GServiceability checks satisfied.";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        Pages pages;
    } cases[] = {
        // Line 8 (10 - 2) would open a page holding it alone.
        {"before a page end asked under it", note(14, {{8, summary}, {9, ""}, {10, "\\E"}}), {{1, 10}, {11, 14}}},
        {"before the note's end", note(8, {{8, conclusion}}), {{1, 8}}},
        {"before blank and codes-only lines that end the note", note(9, {{7, conclusion}, {8, ""}, {9, "\\g"}}),
         {{1, 9}}},
        // The page is full on line 10; the next starts with the blank line
        // and the page end, which a page of blank lines ignores.
        {"before blank lines that fill the page", note(14, {{9, summary}, {10, ""}, {11, ""}, {12, "\\E"}}),
         {{1, 10}, {11, 14}}},
        // Its own page end ends the page after it.
        {"asking the page end itself", note(12, {{8, "\\GEnd of the stage\\E"}}), {{1, 8}, {9, 12}}},
        // Text under it before the page end: it heads that text and moves.
        {"heading text before the page end", note(14, {{8, summary}, {9, "a"}, {10, "\\E"}}),
         {{1, 7}, {8, 10}, {11, 14}}},
    };
    for (const Case& c : cases) {
        PagesNote table = couperEnPages(c.lines, 10);
        EXPECT_EQ(pagesOf(table), c.pages) << c.what;
        expectWellFormed(table, c.lines);
    }
}

// A heading goes to the next page with the first lines it heads: when they
// move (a bold line out of the last lines, a fitted block, a line several
// lines high), or when a full page would end under it. The headings above
// it that belong to it go too; one that closes the text before it (more
// blank lines under it than above it) stays.
TEST(CouperEnPages, AHeadingGoesWithTheLinesItHeads) {
    const std::string combination = "\\GCombination : 1.35 G + 1.50 Q1\\g",
                      reactions = "Load arrangement 1 \\T30\\GSupport reactions\\g\\T55R\\-V1\\= = \\D66 98.26\\t kN",
                      chapter = "\\G\\LULTIMATE LIMIT STATES\\l\\g", closing = "\\GConstruction stage: all checks satisfied.";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<int> heights;
        Pages pages;
    } cases[] = {
        // The reactions on 7 (10 - 3) move; the combination on 6 heads them.
        {"a combination over the bold line that moves", note(14, {{5, ""}, {6, combination}, {7, reactions}}), {},
         {{1, 5}, {6, 14}}},
        {"a combination whose bold ends on the line under it",
         note(14, {{4, ""}, {5, combination.substr(0, combination.size() - 2)}, {6, "\\g"}, {7, reactions}}), {},
         {{1, 4}, {5, 14}}},
        {"a chapter title over it", note(14, {{3, ""}, {4, chapter}, {5, ""}, {6, combination}, {7, reactions}}), {},
         {{1, 3}, {4, 13}, {14, 14}}},
        // Lines 7 to 11 are a fitted block: 7 + 4 > 10.
        {"a heading over a fitted block that moves", note(14, {{6, "\\GSection\\g"}, {7, "\\J"}, {11, "\\j"}}),
         {}, {{1, 5}, {6, 14}}},
        // Line 6 takes six lines of the page: 5 + 6 > 10 under the heading.
        {"a heading over a line too high for the page", note(12, {{5, "\\GSection\\g"}}),
         {1, 1, 1, 1, 1, 6, 1, 1, 1, 1, 1, 1}, {{1, 4}, {5, 9}, {10, 12}}},
        // Four blank lines above and under the heading on 6: the page,
        // full on 10, would end under it.
        {"a heading at the foot of a full page",
         note(14, {{2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, chapter}, {7, ""}, {8, ""}, {9, ""}, {10, ""}}), {},
         {{1, 5}, {6, 14}}},
        // One blank line above the line on 5, two under it: it closes the
        // stage and stays.
        {"a line closing the text before stays",
         note(14, {{4, ""}, {5, closing}, {6, ""}, {7, ""}, {8, combination}, {9, reactions}}), {},
         {{1, 7}, {8, 14}}},
    };
    for (const Case& c : cases) {
        PagesNote table = couperEnPages(c.lines, 10, c.heights);
        EXPECT_EQ(pagesOf(table), c.pages) << c.what;
        expectWellFormed(table, c.lines);
    }
}

// No page holds nothing to read. A line that draws nothing (blank, codes
// alone) neither lets a page end asked on it end the page nor keeps the page
// a heading leaves; on a page past the first, the lines before its first
// text take no room; those after the note's last text end its last page.
TEST(CouperEnPages, NoPageHoldsOnlyLinesThatDrawNothing) {
    // A note's foot: a conclusion that heads nothing, the blank lines that
    // fill its page, the codes-only line ending the bold, the page end, the
    // warning.
    const std::vector<std::string> conclusion = {
        "Line one",  "Line two", "Line three", "Line four", "Line five", "Line six", "Line seven",
        "\\GFinal stage: all checks satisfied", "", "", "\\g", "\\E", "", "", "WARNING !", "Disclaimer text"};
    // Ten lines, the codes-only line, a heading over a fitted block of six.
    std::vector<std::string> codesLeft = note(10, {});
    for (const char* line : {"\\g", "\\GHeading", "", "\\J", "Block 1", "Block 2", "Block 3", "Block 4",
                             "Block 5", "Block 6", "\\j", "After"})
        codesLeft.push_back(line);
    std::vector<std::string> blankInBlock = note(28, {{2, "\\J"}, {12, ""}, {13, " "}, {27, "\\j"}});
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        Pages pages;
    } cases[] = {
        // Page 2 opens with \g, \E and two blank lines: no room, no page end.
        {"a page end under codes alone", conclusion, {{1, 10}, {11, 16}}},
        // Lines 11 to 13 take two lines, the block 8: the heading and its
        // block fill page 2.
        {"a heading over its block after codes alone", codesLeft, {{1, 10}, {11, 21}, {22, 22}}},
        {"codes alone opening the note", note(12, {{1, "\\G"}, {2, "\\E"}}), {{1, 10}, {11, 12}}},
        {"blank lines at a page's top", note(24, {{11, ""}, {12, "\\N"}}), {{1, 10}, {11, 22}, {23, 24}}},
        // The block's piece on page 3 opens with two blank lines: no room.
        {"blank lines opening a block's piece", blankInBlock, {{1, 1}, {2, 11}, {12, 23}, {24, 28}}},
        // Lines 11 to 14, a block of blank lines, take no room: page 2 holds
        // lines 15 to 24 under them.
        {"a block of blank lines at a page's top", note(25, {{11, "\\J"}, {12, ""}, {13, " "}, {14, "\\j"}}),
         {{1, 10}, {11, 24}, {25, 25}}},
        {"codes alone after a page end end the note", note(12, {{10, "\\E"}, {11, ""}, {12, "\\g"}}), {{1, 12}}},
        {"blank lines after a full page end the note", note(12, {{11, ""}, {12, ""}}), {{1, 12}}},
    };
    for (const Case& c : cases) {
        PagesNote table = couperEnPages(c.lines, 10);
        EXPECT_EQ(pagesOf(table), c.pages) << c.what;
        expectWellFormed(table, c.lines);
    }
}

TEST(NoteMarkup, BlockEndsAtItsFirstCloseAtAHundredLinesOrAtTheEnd) {
    std::vector<std::string> lines = note(150, {{1, "\\J"}, {30, "x\\jy"}, {40, "\\j"}});
    EXPECT_EQ(finBloc(lines, 1), 30);
    EXPECT_EQ(finBloc(lines, 30), 40);
    EXPECT_EQ(finBloc(lines, 40), 140);  // no \j: 100 lines
    EXPECT_EQ(finBloc(lines, 120), 150);  // the end of the note
    EXPECT_EQ(finBloc(lines, 150), 150);  // nothing follows
    // A \J that is a parameter of \T or part of a picture's name opens nothing;
    // an escaped backslash is a code of its own.
    EXPECT_EQ(nombreBlocs("\\T\\J"), 0);
    EXPECT_EQ(nombreBlocs("\\B050:\\J"), 0);
    EXPECT_EQ(nombreBlocs("\\\\J"), 0);
    EXPECT_EQ(nombreBlocs("  a\\J b \\J  "), 2);
}

TEST(NoteMarkup, LinesAfterTheHeaderMarker) {
    test::ScratchFolder folder;
    std::ofstream(folder.file("a.TMP"), std::ios::binary)
        << "\r\n  #DEBUTRESULTATS  \r\none\r\n#DEBUTRESULTATS\r\n";
    EXPECT_EQ(lireLignesNote(folder.file("a.TMP")),
              (std::vector<std::string>{"one", "#DEBUTRESULTATS"}));
    std::ofstream(folder.file("b.TMP"), std::ios::binary) << "one\r\ntwo\r\n";
    EXPECT_TRUE(lireLignesNote(folder.file("b.TMP")).empty());
}

class Pagination : public test::PageFixture {
protected:
    Pagination() { app.run.MargeY = 270; }

    std::string writeNote(const std::vector<std::string>& lines) {
        std::ofstream file(install.file("RESULTAT.TMP"), std::ios::binary);
        file << "\r\n#DEBUTRESULTATS\r\n";
        for (const std::string& line : lines)
            file << line << "\r\n";
        return install.file("RESULTAT.TMP");
    }

    bool paginate(const std::string& path, DrawTarget& box, DrawTarget& printer) {
        return CalculLignesParPage(path, box, printer, app.run, app.settings, pages);
    }

    PagesNote pages;
};

TEST_F(Pagination, LinesPerPageIsTheSmallerOfPrinterAndScreen) {
    // Printer: Int((0.85 x 15840 - 4 x 270) / 180) = Int(12384 / 180) = 68.
    // Box at 9 points: Int((0.85 x 14400 - 1080) / 180) = Int(62.0) = 62;
    // at 8 points: Int(11160 / 160) = Int(69.75) = 69.
    struct Case {
        double boxSize;
        int expected;
    } cases[] = {{9, 62}, {8, 68}};
    const std::string path = writeNote(note(200));
    for (const Case& c : cases) {
        RecordingTarget printer({11900, 15840, 0, true, 0});
        printer.setFont({"Courier", 12, true, false, false});
        RecordingTarget box({10800, 14400, 0, false, 800});
        box.setFontSize(c.boxSize);
        ASSERT_TRUE(paginate(path, box, printer));
        EXPECT_EQ(pages.LignesParPage, c.expected);
        EXPECT_EQ(printer.font().name, "Arial");
        EXPECT_EQ(printer.font().size, 9);
        expectWellFormed(pages, note(200));
    }
    EXPECT_TRUE(platform.messages.empty());
}

// The lines of a printed page: Int((0.85 H - 4 MargeY) / line), H the
// printable height of the PDF page (its margins 10 points), the line that of
// Arial at 9 points, (1854 + 434) / 2048 x 9 = 10.055 points = 201.1 twips.
// With the margin of a 1366-pixel screen's box, MargeY = 448.5:
// A4 (297 mm = 841.9 points): Int((0.85 x 16438 - 1794) / 201.1) = Int(60.56);
// Letter (792 points): Int((0.85 x 15440 - 1794) / 201.1) = Int(56.3);
// Legal (1008 points): Int((0.85 x 19760 - 1794) / 201.1) = Int(74.6).
// A5 and A6 draw the A4 page reduced (to 148/210 and 105/210) and hold its
// 60 lines; counted on their own page at their reduced line, A5 would hold
// Int((0.85 x 11506 - 1794) / 141.7) = Int(56.3). So for every margin a
// screen may give.
TEST(LignesSurface, PaperNarrowerThanA4HoldsTheLinesOfTheA4PageItReduces) {
    auto lignes = [](QPageSize::PageSizeId papier, double margeY) {
        auto printer = pdfPrinterA4();
        printer->setPageSize(QPageSize(papier));
        QPainterTarget page(*printer);
        page.setFont({"Arial", 9, false, false, false});
        return lignesSurface(page, margeY);
    };
    EXPECT_EQ(lignes(QPageSize::A4, 448.5), 60);
    EXPECT_EQ(lignes(QPageSize::A5, 448.5), 60);
    EXPECT_EQ(lignes(QPageSize::Letter, 448.5), 56);
    EXPECT_EQ(lignes(QPageSize::Legal, 448.5), 74);
    for (double margeY = 100; margeY <= 800; margeY += 7) {
        const int a4 = lignes(QPageSize::A4, margeY);
        EXPECT_EQ(lignes(QPageSize::A5, margeY), a4) << margeY;
        EXPECT_EQ(lignes(QPageSize::A6, margeY), a4) << margeY;
    }
}

TEST_F(Pagination, FailuresShowTheirBoxAndLeaveThePages) {
    test::ScratchFolder folder;
    std::ofstream(folder.file("empty.TMP"), std::ios::binary) << "\r\n#DEBUTRESULTATS\r\n";
    std::ofstream(folder.file("nomarker.TMP"), std::ios::binary) << "one\r\ntwo\r\n";
    const std::string good = writeNote(note(30));
    struct Case {
        const char* what;
        std::string path;
        double boxHeight;
    } cases[] = {
        {"nothing after the header", folder.file("empty.TMP"), 14400},
        {"no header", folder.file("nomarker.TMP"), 14400},
        {"no file", folder.file("missing.TMP"), 14400},
        // Int((0.85 x 2400 - 1080) / 180) = Int(5.33) = 5 lines is enough;
        // Int((0.85 x 2300 - 1080) / 180) = Int(4.86) = 4 is not.
        {"page too small for the font", good, 2300},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        platform.beeps = 0;
        pages.NombrePages = 7;
        RecordingTarget printer({11900, 15840, 0, true, 0});
        RecordingTarget box({10800, c.boxHeight, 0, false, 1024});
        EXPECT_FALSE(paginate(c.path, box, printer)) << c.what;
        EXPECT_EQ(pages.NombrePages, 7) << c.what;
        ASSERT_EQ(platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(platform.messages[0].text.rfind("[CalculLignesParPage]:", 0), 0u)
            << platform.messages[0].text;
        EXPECT_EQ(platform.beeps, 1);
    }
    RecordingTarget printer({11900, 15840, 0, true, 0});
    RecordingTarget smallest({10800, 2400, 0, false, 1024});
    ASSERT_TRUE(paginate(good, smallest, printer));
    EXPECT_EQ(pages.LignesParPage, 5);
    EXPECT_EQ(pages.NombrePages, 6);
}

}  // namespace
