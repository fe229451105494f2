// The tables mode run as the program ("\TABLE" and a control file), on the
// installed language files.

#include "core/Numbers.h"
#include "core/ProjectFile.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "driver/TablesFiles.h"
#include "driver/tests/RunFixtures.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace zel {
namespace {

TEST(TablesModeProgram, ComputesTheListedProjectsWithoutTouchingThePerUserFolder) {
    test::ScratchFolder scratch;
    const fs::path home = scratch.folder();
    const fs::path tables = home / "TablesWQT" / "TableTEMP";
    fs::create_directories(tables);

    // The IPE 270 in S355 of 6 m, its flange held: bending governs at
    // q_M = 8 W_pl fy / L^2 = 8 x 483.997 x 3550 / 600^2 = 38.182 daN/cm.
    Application app = essai::poutreAcier();
    essai::sansCharges(app.project);
    app.run.VersionProgramme = "3.65";
    app.run.RepApplicationData = tables.string() + "/";
    ASSERT_TRUE(EcrireZEL((tables / "beam.ZEL").string(), app.project, app.settings, app.run));
    writeTextLines((tables / "TABLESWQT.INI").string(),
                   {"RepInstallation=" + std::string(ZEL_TEST_SHARE_DIR), "Rep=" + tables.string(),
                    "n=100", "F=1.4", "N=2", "beam.ZEL", "missing.ZEL"});

    const int statut = test::lancerZel(home, ZEL_TEST_SHARE_DIR,
                                       {"\\TABLE", (tables / "TABLESWQT.INI").string()});
    EXPECT_EQ(statut, 1) << "the missing project is a failure";
    const std::vector<std::string> resultat = readTextLines((tables / "beam.ZLR").string());
    // Three lines as ever, then what the load counts.
    ASSERT_EQ(resultat.size(), 4u);
    EXPECT_NEAR(Val(ValeurLigneControle(resultat[0])), 38.182, 0.0056 * 38.182);
    EXPECT_EQ(resultat[1], " Crit =        1");
    EXPECT_EQ(resultat[2], "OK");
    EXPECT_EQ(readTextLines((tables / "missing.ZLR").string()).at(2),
              "Problem encountered in reading 'missing.ZEL'");
    EXPECT_EQ(readTextLines((home / "stderr.txt").string()),
              std::vector<std::string>{"Orvelle: Problem encountered in reading 'missing.ZEL'"});
    EXPECT_FALSE(fs::exists(home / "data"));
}

}  // namespace
}  // namespace zel
