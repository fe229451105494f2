// The note-only road ("/EDIT") of the window program, in this process with
// the program's own routes and a recording platform, on a shipped example
// before and after its calculation.

#include "core/Application.h"
#include "core/StartUp.h"
#include "core/tests/TestSupport.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/main/ProgramRoutes.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel {
namespace {

struct Edition {
    int statut = -1;
    int visionneuses = 0;
    std::vector<RecordedMessage> messages;
};

// "/EDIT" on the project, the note viewer standing in as a counter.
Edition editer(const fs::path& projet) {
    Edition e;
    Application app;
    HeadlessPlatform ui;
    ScopedPlatform portee(ui);
    RoutesDemarrage routes = routesDuProgramme();
    routes.AfficherEdition = [&e](Application&) {
        ++e.visionneuses;
        return StatutSortie::Succes;
    };
    e.statut = Main({"/EDIT", projet.string()}, app, routes);
    e.messages = ui.messages;
    return e;
}

// The shipped example was never calculated: its file holds no note. The
// note-only road says so, naming the project, and opens no viewer (which
// showed an error box of its pagination, then one naming its own temporary
// file, then an empty page). Once calculated, the same project opens the
// viewer without a word.
TEST(ModeEdition, AProjectNeverCalculatedIsSaidToHoldNoNote) {
    test::DossierProgramme d;
    const fs::path projet = d.home / "work" / "Steel_LTB_supports.ZEL";
    fs::copy_file(d.installation / "examples" / "Steel_LTB_supports.ZEL", projet);
    test::ScopedEnvironment home("HOME", d.home.string());
    test::ScopedEnvironment donnees("XDG_DATA_HOME", (d.home / "data").string());
    test::ScopedEnvironment installation("ZEL_INSTALL_DIR", d.installation.string() + "/");

    const Edition avant = editer(projet);
    EXPECT_EQ(avant.statut, StatutSortie::Echec);
    EXPECT_EQ(avant.visionneuses, 0);
    ASSERT_EQ(avant.messages.size(), 1u);
    EXPECT_EQ(avant.messages[0].text, "The project " + projet.string() +
                                          " holds no calculation note yet: open it in the "
                                          "program and run the calculation.");

    ASSERT_EQ(d.zel({"/AUTO:" + projet.string()}), 0) << testing::PrintToString(d.erreurs());
    const Edition apres = editer(projet);
    EXPECT_EQ(apres.statut, StatutSortie::Succes);
    EXPECT_EQ(apres.visionneuses, 1);
    EXPECT_TRUE(apres.messages.empty());
}

}  // namespace
}  // namespace zel
