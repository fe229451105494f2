// The note-only road ("/EDIT") of the window program, in this process with
// the program's own routes and a recording platform, on a shipped example
// before and after its calculation.

#include "core/Application.h"
#include "core/StartUp.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/main/ProgramRoutes.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel {
namespace {

// Sets an environment variable for the lifetime of the object.
class VariableEnvironnement {
public:
    VariableEnvironnement(const char* nom, const std::string& valeur) : nom_(nom) {
        if (const char* avant = std::getenv(nom))
            avant_ = avant;
        ::setenv(nom, valeur.c_str(), 1);
    }
    ~VariableEnvironnement() {
        if (avant_)
            ::setenv(nom_, avant_->c_str(), 1);
        else
            ::unsetenv(nom_);
    }
    VariableEnvironnement(const VariableEnvironnement&) = delete;
    VariableEnvironnement& operator=(const VariableEnvironnement&) = delete;

private:
    const char* nom_;
    std::optional<std::string> avant_;
};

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
    VariableEnvironnement home("HOME", d.home.string());
    VariableEnvironnement donnees("XDG_DATA_HOME", (d.home / "data").string());
    VariableEnvironnement installation("ZEL_INSTALL_DIR", d.installation.string() + "/");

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
