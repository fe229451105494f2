// The program run as a process, on the roads that open no window.

#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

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
              "Orvelle: The file " + (home / "x.ZEL").string() + " cannot be found.");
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

// The unattended modes start without the window toolkit: the command links no
// Qt library at all, and the window program beside it does.
TEST(ZelCommand, LinksNoWindowLibrary) {
    const auto bibliotheques = [](const std::string& programme) {
        std::string sortie;
        if (std::FILE* ldd = ::popen(("ldd '" + programme + "' 2>&1").c_str(), "r")) {
            char tampon[4096];
            for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, ldd)) > 0;)
                sortie.append(tampon, n);
            EXPECT_EQ(::pclose(ldd), 0) << sortie;
        }
        return sortie;
    };
    const std::string commande = bibliotheques(ZEL_PROGRAM);
    EXPECT_NE(commande.find("libvrillo"), std::string::npos) << commande;  // ldd listed them
    for (const char* qt : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libQt6Core"})
        EXPECT_EQ(commande.find(qt), std::string::npos) << qt << " in\n" << commande;
    EXPECT_NE(bibliotheques(ZEL_GUI_PROGRAM).find("libQt6Widgets"), std::string::npos);
}

// A window road of a command whose window program is not beside it says so
// and fails; the unattended modes work without it.
TEST_F(ZelProgram, AWindowRoadWithoutTheWindowProgramSaysSoAndFails) {
    fs::create_directories(home / "bin");
    const fs::path seul = home / "bin" / "zel";
    fs::copy_file(ZEL_PROGRAM, seul);
    EXPECT_EQ(zel::test::lancerZel(home, ZEL_TEST_SHARE_DIR, {"/EDIT", "x.ZEL"}, seul.string()), 1);
    EXPECT_EQ(zel::readTextLines((home / "stderr.txt").string()).at(0),
              "Orvelle: the window program " + (home / "bin" / "zel-gui").string() +
                  " could not be started (No such file or directory).");
    EXPECT_EQ(zel::test::lancerZel(home, ZEL_TEST_SHARE_DIR,
                                   {"\\TABLE", (home / "TABLESWQT.INI").string()}, seul.string()),
              1);
    EXPECT_TRUE(zel::readTextLines((home / "stderr.txt").string())
                    .at(0)
                    .starts_with("Orvelle: [TraitementTables]:"));
}
