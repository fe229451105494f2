// The model reader on a file in the writers' layout (fixed-width fields, lists
// wrapping four or six a line, "20." numbers) and on every kind of damage.

#include "libs/efth/ThermalModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel::efth {
namespace {

// A domain of concrete 0.2 x 0.1 m with a steel plate under its middle and a
// void at its lower left; one x and one y grid line; two groups.
const std::vector<std::string> Model = {
    " F    2.000000E-01    1.000000E-01    2.000000E-01    1.000000E-01           3",  // 1
    "           1           1           0",                                             // 2
    " F    5.000000E-02    0.000000E+00    1.500000E-01    2.000000E-02",              // 3
    " T    0.000000E+00    0.000000E+00    5.000000E-02    2.000000E-02",              // 4
    "    1.000000E-01",                                                                 // 5
    "    5.000000E-02",                                                                 // 6
    "CONCRETE_N",                                                                       // 7
    "T,  5, 05,,,",                                                                     // 8
    "       20, 1.60000,   100, 1.50000,   200, 1.40000,   400, 1.20000,",              // 9
    "     1200, 0.60000",                                                               // 10
    "       20,0.,   100,60000.5,   200,70000,   400,150000,",                          // 11
    "     1200,600000",                                                                 // 12
    "STEEL_BPT",                                                                        // 13
    "T,  2, 02,,,",                                                                     // 14
    "       20, 53.33400,  1200, 27.30000",                                             // 15
    "       20,0,  1200,2000000",                                                       // 16
    "           2",                                                                     // 17
    "           1           7    7.000000E-01    25.000000    1.000000",               // 18
    "           2           3           4           7           8          12",        // 19
    "          13",                                                                     // 20
    "           2           3    7.000000E-01    04.000000    1.000000",               // 21
    "          16          17          18",                                             // 22
    "           2",                                                                     // 23
    "    T           1",                                                                // 24
    "    F           2",                                                                // 25
    "",                                                                                 // 26
};

ModelReading read(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return parseThermalModel(text);
}

TEST(ThermalModelReader, ReadsTheWritersLayout) {
    const ModelReading r = read(Model);
    ASSERT_EQ(r.status, ModelReadStatus::Ok) << r.ligne << ": " << r.raison;
    const ThermalModel& m = r.model;
    EXPECT_DOUBLE_EQ(m.W, 0.2);
    EXPECT_DOUBLE_EQ(m.H, 0.1);
    ASSERT_EQ(m.regions.size(), 2u);
    EXPECT_FALSE(m.regions[0].vide);
    EXPECT_EQ(m.regions[0].materiau, 1);
    EXPECT_TRUE(m.regions[1].vide);
    EXPECT_DOUBLE_EQ(m.regions[0].x2, 0.15);
    EXPECT_EQ(m.lignesX, std::vector<double>{0.1});
    EXPECT_EQ(m.lignesY, std::vector<double>{0.05});
    ASSERT_EQ(m.materiaux.size(), 2u);
    EXPECT_EQ(m.materiaux[0].nom, "CONCRETE_N");
    EXPECT_EQ(m.materiaux[0].descripteur, "T");
    ASSERT_EQ(m.materiaux[0].conductivite.size(), 5u);
    EXPECT_DOUBLE_EQ(m.materiaux[0].conductivite[4].temperature, 1200);
    EXPECT_DOUBLE_EQ(m.materiaux[0].conductivite[4].valeur, 0.6);
    EXPECT_DOUBLE_EQ(m.materiaux[0].chaleur[1].valeur, 60000.5);
    EXPECT_EQ(m.materiaux[1].nom, "STEEL_BPT");
    EXPECT_DOUBLE_EQ(m.materiaux[1].conductivite[0].valeur, 53.334);
    ASSERT_EQ(m.groupes.size(), 2u);
    EXPECT_EQ(m.groupes[0].noeuds, (std::vector<int>{2, 3, 4, 7, 8, 12, 13}));
    EXPECT_DOUBLE_EQ(m.groupes[0].emissivite, 0.7);
    EXPECT_DOUBLE_EQ(m.groupes[0].convection, 25);
    EXPECT_TRUE(m.groupes[0].expose);
    EXPECT_DOUBLE_EQ(m.groupes[1].convection, 4);
    EXPECT_FALSE(m.groupes[1].expose);
}

TEST(ThermalModelReader, FreeFormatItemsAndLineEnds) {
    std::vector<std::string> free = Model;
    free[1] = "1 1 0.";                                    // "0." for 0
    free[4] = "0.1";                                       // no exponent
    free[8] = "20,1.6, 100,1.5,200,1.4,";                  // pairs wrapped anywhere
    free[9] = "400,1.2,1200,.6";
    free[25] = "   ";                                      // a blank last line
    std::string lf;
    for (const std::string& l : free) lf += l + "\n";      // LF line ends
    const ModelReading r = parseThermalModel(lf);
    ASSERT_EQ(r.status, ModelReadStatus::Ok) << r.ligne << ": " << r.raison;
    EXPECT_DOUBLE_EQ(r.model.materiaux[0].conductivite[4].valeur, 0.6);
    EXPECT_DOUBLE_EQ(r.model.lignesX[0], 0.1);
}

TEST(ThermalModelReader, EveryDeviationIsAStatusWithItsLine) {
    struct Case {
        const char* what;
        size_t line;            // the line replaced (from 1); 0 to cut the file after `keep` lines
        std::string text;
        ModelReadStatus status;
        int faultLine;
    };
    const Case cases[] = {
        {"domain letter", 1, " G 0.2 0.1 0.2 0.1 3", ModelReadStatus::Unreadable, 1},
        {"width repeated differently", 1, " F 0.2 0.1 0.3 0.1 3", ModelReadStatus::Unreadable, 1},
        {"region count missing", 1, " F 0.2 0.1 0.2 0.1", ModelReadStatus::Unreadable, 1},
        {"empty domain", 1, " F 0 0.1 0 0.1 3", ModelReadStatus::Unreadable, 1},
        {"region count not whole", 1, " F 0.2 0.1 0.2 0.1 2.5", ModelReadStatus::Unreadable, 1},
        {"third grid count", 2, " 1 1 1", ModelReadStatus::Unreadable, 2},
        {"region letter", 3, " X 0 0 0.1 0.02", ModelReadStatus::Unreadable, 3},
        {"coordinate not a number", 4, " T 0 0 5.0E-02x 0.02", ModelReadStatus::Unreadable, 4},
        {"grid line too many", 5, "    1.0E-01    1.5E-01", ModelReadStatus::Unreadable, 5},
        {"grid line not a number", 6, "    abc", ModelReadStatus::Unreadable, 6},
        {"no material name", 7, "   ", ModelReadStatus::Unreadable, 7},
        {"descriptor without its empty fields", 8, "T,  5, 05", ModelReadStatus::Unreadable, 8},
        {"pair count not a number", 8, "T,  x, 05,,,", ModelReadStatus::Unreadable, 8},
        {"table item not a number", 10, "     1200, 0.6O000", ModelReadStatus::Unreadable, 10},
        {"an empty table item", 9, "       20,, 1.60000,   100, 1.50000,   200, 1.40000,   400,", ModelReadStatus::Unreadable, 9},
        {"a table line beginning with a comma", 10, "   ,  1200, 0.60000", ModelReadStatus::Unreadable, 10},
        {"table longer than its count", 10, "     1200, 0.60000, 1300, 0.5", ModelReadStatus::Unreadable, 10},
        {"negative conductivity", 10, "     1200, -0.60000", ModelReadStatus::BadTable, 9},
        {"falling temperatures", 12, "     300,600000", ModelReadStatus::BadTable, 11},
        {"negative heat", 16, "       20,0,  1200,-2", ModelReadStatus::BadTable, 16},
        {"one point", 14, "T,  1, 02,,,", ModelReadStatus::Unreadable, 15},
        {"group line short", 18, "           1           7    7.000000E-01    25.000000", ModelReadStatus::Unreadable, 18},
        {"group misnumbered", 21, "           3           3    0.7    4    1", ModelReadStatus::Unreadable, 21},
        {"emissivity above 1", 21, "           2           3    1.5    4    1", ModelReadStatus::Unreadable, 21},
        {"negative convection", 21, "           2           3    0.7    -4    1", ModelReadStatus::Unreadable, 21},
        {"node 0", 22, "           0          17          18", ModelReadStatus::Unreadable, 22},
        {"second group count", 23, "           3", ModelReadStatus::Unreadable, 23},
        {"exposure letter", 24, "    X           1", ModelReadStatus::Unreadable, 24},
        {"exposure of no group", 25, "    F           5", ModelReadStatus::Unreadable, 25},
        {"a group exposed twice", 25, "    F           1", ModelReadStatus::Unreadable, 25},
        {"text after the end", 26, "more", ModelReadStatus::Unreadable, 26},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = Model;
        lines[c.line - 1] = c.text;
        const ModelReading r = read(lines);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.raison;
        EXPECT_EQ(r.ligne, c.faultLine) << c.what << ": " << r.raison;
        EXPECT_FALSE(r.raison.empty()) << c.what;
        EXPECT_TRUE(r.model.materiaux.empty()) << c.what;
    }
}

TEST(ThermalModelReader, ATableOfOnePointOrNoneIsABadTable) {
    std::vector<std::string> one = Model;
    one[13] = "T,  1, 02,,,";
    one[14] = "       20, 53.33400";
    ModelReading r = read(one);
    EXPECT_EQ(r.status, ModelReadStatus::BadTable);
    EXPECT_EQ(r.ligne, 15);
    std::vector<std::string> none = Model;
    none[13] = "T,  0, 02,,,";
    none[14] = "    ";  // an empty table is a line of four blanks
    r = read(none);
    EXPECT_EQ(r.status, ModelReadStatus::BadTable);
    EXPECT_NE(r.raison.find("under two points"), std::string::npos) << r.raison;
}

TEST(ThermalModelReader, AFileCutAnywhereIsAStatusAtItsEnd) {
    for (size_t keep = 0; keep < 25; ++keep) {
        const std::vector<std::string> cut(Model.begin(), Model.begin() + static_cast<long>(keep));
        const ModelReading r = read(cut);
        EXPECT_EQ(r.status, ModelReadStatus::Unreadable) << keep;
        EXPECT_EQ(r.ligne, static_cast<int>(keep) + 1) << keep << ": " << r.raison;
    }
    EXPECT_EQ(readThermalModel("/nonexistent/efth.dat").status, ModelReadStatus::Unreadable);
}

}  // namespace
}  // namespace zel::efth
