// The Edit menu's catalogue items and the Help item of the main window,
// offscreen: the editor is started through a recording launcher, so each
// test sees the program and its arguments exactly as they would be started.

#include "core/Messages.h"
#include "core/PictureBank.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/main/EditeurCatalogue.h"
#include "ui/main/Frm_ZEL.h"

#include <QAction>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace zel {
namespace {

// Sets or clears an environment variable for the lifetime of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            previous_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

struct Lancement {
    std::string programme;
    std::vector<std::string> arguments;
};

class MenusEditionEtAide : public ::testing::Test {
protected:
    MenusEditionEtAide() {
        std::filesystem::copy_file(std::string(ZEL_TEST_SHARE_DIR) + PictureBankName,
                                   install.file(PictureBankName));
        std::ofstream(install.file("ZEL_UK.MSG"), std::ios::binary)
            << "NONDISPONIBLE : n/a\r\nAUCUNPROGRAMMEPOURFICHIER : no program for $\r\n"
            << "FICHIERNONTROUVE : missing $\r\n";
        app.run.RepInstallation = install.folder();
        InitialiserDonnees(app.project, app.run, app.settings);
        InitialiserUnites(app.settings.Unites);
        app.run.Langue = "UK";
        CommandesFenetre commandes;
        commandes.DessinerVue = [](Frm_ZEL&, int, double&) {};
        fenetre = std::make_unique<Frm_ZEL>(app, std::move(commandes));
        fenetre->lanceur = [this](const std::string& programme, const std::vector<std::string>& arguments) {
            lancements.push_back({programme, arguments});
            return demarre;
        };
        headless.messages.clear();
    }

    QAction* item(const char* nom) { return fenetre->findChild<QAction*>(nom); }

    test::ScratchFolder install;
    ScopedLanguageFiles files{install.folder(), "UK"};
    HeadlessPlatform headless;
    ScopedPlatform scope{headless};
    Application app;
    std::unique_ptr<Frm_ZEL> fenetre;
    std::vector<Lancement> lancements;
    bool demarre = true;
};

TEST_F(MenusEditionEtAide, EachCatalogueReachesTheEditorAsItsOneArgument) {
    ScopedEnvironment editeur("ZEL_EDITOR", "/usr/bin/my editor");
    // A folder with blanks and a ";": a shell would have cut it.
    app.run.RepCatalogues = "/data/Cat alogues;rm -rf x/";
    const char* fichiers[] = {"GOUJON.DB", "BacAcier.DB", "MATERIAUPROTECTION.DB"};
    for (int i = 0; i <= 2; ++i) {
        QAction* action = item(QString("Mnu_sEdition(%1)").arg(i).toUtf8().constData());
        ASSERT_TRUE(action->isEnabled()) << i;
        action->trigger();
    }
    ASSERT_EQ(lancements.size(), 3u);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(lancements[static_cast<size_t>(i)].programme, "/usr/bin/my editor");
        EXPECT_EQ(lancements[static_cast<size_t>(i)].arguments,
                  std::vector<std::string>{app.run.RepCatalogues + fichiers[i]});
    }
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(MenusEditionEtAide, WithoutAnEditorSetTheDesktopOpensTheFile) {
    for (const char* valeur : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnvironment editeur("ZEL_EDITOR", valeur);
        lancements.clear();
        fenetre->Mnu_sEdition_Click(1);
        ASSERT_EQ(lancements.size(), 1u);
        EXPECT_EQ(lancements[0].programme, "xdg-open");
    }
}

TEST_F(MenusEditionEtAide, AnEditorThatDoesNotStartIsReportedWithTheCataloguesPath) {
    ScopedEnvironment editeur("ZEL_EDITOR", "no-such-editor");
    app.run.RepCatalogues = install.folder();
    demarre = false;
    fenetre->Mnu_sEdition_Click(0);
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "no program for " + install.file("GOUJON.DB"));
}

TEST(LancerProgrammeDetache, ArgumentsGoThroughWholeWithoutAShell) {
    test::ScratchFolder dossier;
    const std::string source = dossier.file("a b;touch pwned.DB");
    std::ofstream(source) << "studs";
    const std::string copie = dossier.file("copy.DB");
    ASSERT_TRUE(lancerProgrammeDetache("cp", {source, copie}));
    for (int i = 0; i < 200 && !std::filesystem::exists(copie); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(copie));
    EXPECT_FALSE(lancerProgrammeDetache(dossier.file("no-such-program"), {source}));
}

TEST_F(MenusEditionEtAide, HelpOpensTheIndexOfTheLanguage) {
    ASSERT_TRUE(item("Mnu_sQuid(0)")->isEnabled());
    item("Mnu_sQuid(0)")->trigger();
    EXPECT_EQ(headless.openedDocuments, std::vector<std::string>{install.file("help/UK/index.html")});
}

TEST_F(MenusEditionEtAide, HelpThatNothingOpensSaysSoWithThePagesPath) {
    const std::string index = install.file("help/UK/index.html");
    std::filesystem::create_directories(install.file("help/UK"));
    std::ofstream(index) << "<html></html>";
    headless.documentsOpen = false;
    item("Mnu_sQuid(0)")->trigger();
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "no program for " + index);
    std::filesystem::remove(index);
    headless.messages.clear();
    item("Mnu_sQuid(0)")->trigger();
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "missing " + index);
}

TEST_F(MenusEditionEtAide, CopyAndPrintOfThePictureAreTheWindowsOwn) {
    for (const char* nom : {"Mnu_sEdition(7)", "Mnu_sEdition(8)"}) {
        EXPECT_TRUE(item(nom)->isEnabled()) << nom;
        EXPECT_NE(item(nom)->toolTip(), "n/a") << nom;
    }
}

}  // namespace
}  // namespace zel
