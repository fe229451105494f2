// The program run as a process, on the roads that open no window.

#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class ZelProgram : public ::testing::Test {
protected:
    fs::path perUser() const { return home / "data" / "Ostravik WQT"; }

    // Runs zel with the given arguments and returns its exit status.
    int zel(const std::vector<std::string>& arguments) {
        return zel::test::lancerZel(home, ZEL_TEST_SHARE_DIR, arguments);
    }

    zel::test::ScratchFolder scratch;
    fs::path home = scratch.folder();
};

}  // namespace

TEST_F(ZelProgram, TablesModeTouchesNoFolderAndSaysItsControlFileIsMissing) {
    EXPECT_EQ(zel({"\\TABLE", (home / "TABLESWQT.INI").string()}), 1);
    EXPECT_FALSE(fs::exists(home / "data"));
    EXPECT_TRUE(zel::readTextLines((home / "stderr.txt").string())
                    .at(0)
                    .starts_with("Orvelle: [TraitementTables]:"));
}

TEST_F(ZelProgram, EditOfAMissingProjectEndsAtOnce) {
    fs::create_directories(perUser());
    zel::writeTextLines((perUser() / "WQT365.INI").string(), {"Orvelle - v3.65", "Langue=UK"});
    EXPECT_EQ(zel({"/EDIT", (home / "missing.ZEL").string()}), 1);
    EXPECT_TRUE(fs::exists(perUser() / "WQT365.INI"));
}

// A fresh account without a documents folder: nobody is there to confirm the
// proposed folders, so the automatic mode creates them itself, writes the
// default settings and goes on to the mode (here a project that is missing).
TEST_F(ZelProgram, AutomaticModeOnAFreshAccountWritesTheDefaultSettings) {
    EXPECT_EQ(zel({"/AUTO:" + (home / "x.ZEL").string()}), 1);
    EXPECT_TRUE(fs::is_directory(home / "Ostravik WQT" / "Databases"));
    auto lines = zel::readTextLines((perUser() / "WQT365.INI").string());
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "Orvelle - v3.65");
    EXPECT_EQ(zel::readTextLines((home / "stderr.txt").string()).at(0),
              "Orvelle: Fichier introuvable '" + (home / "x.ZEL").string() + "' !!!");
}

// A fresh account without a documents folder designs a project in the
// automatic mode: the proposed folders and the default settings are set up
// without a question, and the project is written back with its note.
TEST_F(ZelProgram, AutomaticModeOnAFreshAccountDesignsTheProject) {
    const fs::path project = home / "beam.ZEL";
    fs::copy_file(std::string(ZEL_TEST_SHARE_DIR) + "examples/Steel_LTB_supports.ZEL", project);
    EXPECT_EQ(zel({"/AUTO:" + project.string()}), 0);
    EXPECT_TRUE(fs::is_directory(home / "Ostravik WQT" / "Databases"));
    EXPECT_EQ(zel::readTextLines((perUser() / "WQT365.INI").string()).size(), 22u);
    const std::vector<std::string> lines = zel::readTextLines(project.string());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "RESULTATS"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "#DEBUTRESULTATS"), lines.end());
}
