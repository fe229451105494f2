// The generic protection catalogue: the names listed by kind and the reading
// of one material's parameter and curves, all together or not at all.

#include "core/Files.h"
#include "core/ProtectionMaterials.h"
#include "core/TextFile.h"
#include "platform/headless/HeadlessPlatform.h"

#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

using namespace zel;

namespace {

struct Catalogue {
    test::ScratchFolder folder;
    HeadlessPlatform headless;
    ScopedPlatform installed{headless};

    explicit Catalogue(const std::vector<std::string>& lines) {
        writeTextLines(folder.file(NomCatalogueMateriauxProtection), lines);
    }
    std::string rep() const { return folder.folder(); }
};

const std::vector<std::string> Records = {
    "header, ignored",
    "#Spray A",
    "flocage",
    "0.5, 3, 5, 2",
    "20 1000  200, 1100",
    "400,1200",
    "20,0.1, 100,0.12, 200,0.14, 300,0.16, 400,0.2",
    "20 300 1200 300",
    "",
    "#Paint B ",
    " INTUMESCENTE ",
    "1, 1, 1, 1, 20, 1, 20, 1, 20, 1",
    " #Not a head",
    "CAISSON",
    "#Board C",
    "Caisson",
    "0 4 4 0",
    "#Odd D",
    "MOUSSE",
    "1 1 1 1 20 1000 20 1 20 300",
    "#Spray E",
    "FLOCAGE",
    "1 1 1 1 20 1000 20 1 20 300",
};

}  // namespace

TEST(ProtectionMaterials, NamesOfAKindInFileOrder) {
    Catalogue c(Records);
    EXPECT_EQ(NomsMateriauxProtection(c.rep(), 0), (std::vector<std::string>{"Spray A", "Spray E"}));
    EXPECT_EQ(NomsMateriauxProtection(c.rep(), 1), (std::vector<std::string>{"Paint B "}));
    EXPECT_EQ(NomsMateriauxProtection(c.rep(), 2), (std::vector<std::string>{"Board C"}));
    test::ScratchFolder none;
    EXPECT_TRUE(NomsMateriauxProtection(none.folder(), 0).empty());
}

// A mineral wool (30 to 200 kg/m3, 0.03 to 0.5 W/mK, to 1200 degC) lies
// inside every range.
TEST(ProtectionMaterials, AMineralWoolIsAdmitted) {
    Catalogue c({"h", "#Wool", "CAISSON", "0 2 2 2", "20 840 1200 1200", "20 0.03 1200 0.5",
                 "20 30 1200 200"});
    EXPECT_EQ(NomsMateriauxProtection(c.rep(), 2), (std::vector<std::string>{"Wool"}));
    ProjectData p;
    EXPECT_TRUE(LireMateriau(c.rep(), "Wool", p));
}

TEST(ProtectionMaterials, ReadsTheParameterCountsAndCurves) {
    Catalogue c(Records);
    ProjectData p;
    ASSERT_TRUE(LireMateriau(c.rep(), "  SPRAY a ", p));
    EXPECT_EQ(p.DonneesFeu.ParametreMateriau, 0.5);
    EXPECT_EQ(p.DonneesFeu.NombrePointsCp, 3);
    EXPECT_EQ(p.DonneesFeu.NombrePointsLambda, 5);
    EXPECT_EQ(p.DonneesFeu.NombrePointsRho, 2);
    EXPECT_EQ(p.CourbeCp.upper2(), 2);
    EXPECT_EQ(p.CourbeLambda.upper2(), 4);
    EXPECT_EQ(p.CourbeRho.upper2(), 1);
    EXPECT_EQ(p.CourbeCp(0, 2), 400);
    EXPECT_EQ(p.CourbeCp(1, 2), 1200);
    EXPECT_EQ(p.CourbeLambda(1, 4), 0.2);
    EXPECT_EQ(p.CourbeRho(0, 1), 1200);
    EXPECT_TRUE(c.headless.messages.empty());
}

TEST(ProtectionMaterials, ARefusedMaterialLeavesTheProjectAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* nom;
        const char* box;
    } cases[] = {
        {"a zero count", Records, "Board C", nullptr},
        {"no such material", Records, "Spray Z", nullptr},
        {"counts beyond the numbers of the record", {"h", "#M", "FLOCAGE", "0 2 1 1 20 1", "#N"}, "M", nullptr},
        {"counts beyond the end of the file", {"h", "#M", "FLOCAGE", "0 1 1 2 20 1 20 1 20 1"}, "M", nullptr},
        {"temperatures not ascending", {"h", "#M", "FLOCAGE", "0 2 1 1 200 1000 100 1000 20 1 20 300"}, "M", nullptr},
        {"a word among the numbers", {"h", "#M", "FLOCAGE", "0 1 1 1 20 x 20 1 20 1"}, "M", "[LireMateriau]:Type mismatch"},
        {"a count that is no whole number", {"h", "#M", "FLOCAGE", "0 1.5 1 1 20 1 20 1 20 1"}, "M", "[LireMateriau]:Type mismatch"},
        {"a head at the end of the file", {"h", "#M"}, "M", nullptr},
        // Damaged values are refused with the file and the line: a Single
        // holds at most 3.4E+38, and no material has a specific heat of
        // 1E+30 J/kgK or a conductivity of -1 W/mK.
        {"a value beyond a Single", {"h", "#M", "FLOCAGE", "1e39 1 1 1", "20 1000 20 0.1 20 300"}, "M",
         "[LireMateriau]:Overflow: MATERIAUPROTECTION.DB, line 4: a number from -1E+38 to 1E+38 "
         "was expected, not \"1e39\""},
        {"c_p of 1E+30", {"h", "#M", "FLOCAGE", "0 1 1 1", "20 1e30", "20 0.1 20 300"}, "M",
         "[LireMateriau]:Invalid procedure call or argument: MATERIAUPROTECTION.DB, line 5: a "
         "specific heat from 100 to 50000 J/kgK was expected, not \"1e30\""},
        {"a negative conductivity", {"h", "#M", "FLOCAGE", "0 1 1 1", "20 1000", "20 -1 20 300"}, "M",
         "[LireMateriau]:Invalid procedure call or argument: MATERIAUPROTECTION.DB, line 6: a "
         "thermal conductivity from 0.005 to 500 W/mK was expected, not \"-1\""},
        // The parameter within the range a project file holds it in.
        {"a parameter of -1", {"h", "#M", "FLOCAGE", "-1 1 1 1", "20 1000 20 0.1 20 300"}, "M",
         "[LireMateriau]:Invalid procedure call or argument: MATERIAUPROTECTION.DB, line 4: a "
         "protection material parameter from 0 to 10000 was expected, not \"-1\""},
        {"a temperature of 1E+06", {"h", "#M", "FLOCAGE", "0 1 1 1", "20 1000", "20 0.1 1e6 300"}, "M",
         "[LireMateriau]:Invalid procedure call or argument: MATERIAUPROTECTION.DB, line 6: a "
         "temperature from -50 to 2000 degC was expected, not \"1e6\""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Catalogue c(k.lines);
        ProjectData p;
        p.DonneesFeu.ParametreMateriau = 7;
        p.DonneesFeu.NombrePointsCp = 1;
        p.CourbeCp.redim(0, 1, 0, 0);
        p.CourbeCp(1, 0) = 42;
        const ProjectData before = p;
        EXPECT_FALSE(LireMateriau(c.rep(), k.nom, p));
        EXPECT_TRUE(p == before);
        if (k.box) {
            ASSERT_EQ(c.headless.messages.size(), 1u);
            EXPECT_EQ(c.headless.messages[0].text.rfind(k.box, 0), 0u) << c.headless.messages[0].text;
            // A value out of range is not even listed for the dialog to store:
            // saved, it would keep the project from opening again.
            const bool horsPlage = std::string(k.box).find("Type mismatch") == std::string::npos;
            EXPECT_EQ(NomsMateriauxProtection(c.rep(), 0).empty(), horsPlage);
        } else {
            EXPECT_TRUE(c.headless.messages.empty());
        }
    }
    test::ScratchFolder none;
    ProjectData p;
    EXPECT_FALSE(LireMateriau(none.folder(), "Spray A", p));
}
