// The terms-of-use notice and the first-run folders dialog, shown by the
// settings reader of a real start, driven as a user would; keyed messages
// are answered by the headless platform.

#include "core/Files.h"
#include "core/Messages.h"
#include "core/StartUp.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "ui/main/Frm_DroitsUsage.h"
#include "ui/main/Frm_Parametres.h"
#include "ui/tests/FormDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using namespace zel;
using namespace zel::test;
namespace fs = std::filesystem;

namespace {

const char* const Catalogues[] = {"QJ_HRPROFILES.BDB", "QJ_HRSTEELS.BDB", "BacAcier.DB",
                                  "GOUJON.DB", "MATERIAUPROTECTION.DB"};

// A home and an installation folder of the test's own: the language files of
// the build and five small catalogues whose bytes name them.
class FirstRun : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(home / "Documents");
        fs::create_directories(installation);
        for (const char* code : {"F", "UK", "D", "E"}) {
            const std::string name = std::string("ZEL_") + code + ".MSG";
            fs::copy_file(std::string(ZEL_TEST_SHARE_DIR) + name, installation / name);
        }
        for (const char* name : Catalogues)
            writeAllBytes((installation / name).string(), std::string("catalogue ") + name);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::setenv("ZEL_INSTALL_DIR", (installation / "").c_str(), 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", "en_GB.UTF-8", 1);
        routes.InitialiserDonnees = [](Application&) {};
        routes.AfficherFenetrePrincipale = [this](Application&) {
            ++mainWindows;
            return 0;
        };
        routes.TraitementAutomatique = [](Application&, const std::string&) { return 0; };
    }

    fs::path settingsFile() const { return home / "data" / "Ostravik WQT" / "WQT365.INI"; }
    fs::path documents() const { return home / "Documents" / "Ostravik WQT"; }
    void writeValidSettings() {
        fs::create_directories(settingsFile().parent_path());
        writeTextLines(settingsFile().string(), {"Orvelle - v3.65", "Langue=UK"});
    }
    int run(const std::vector<std::string>& arguments) { return Main(arguments, app, routes); }

    // Messages whose text holds the words.
    int messagesWith(const std::string& words) const {
        int n = 0;
        for (const RecordedMessage& m : ui.messages)
            n += m.text.find(words) != std::string::npos;
        return n;
    }

    ScratchFolder scratch;
    fs::path home = fs::path(scratch.folder()) / "home";
    fs::path installation = fs::path(scratch.folder()) / "install";
    FormsOnHeadless ui;
    ScopedPlatform scope{ui};
    ScopedLanguageFiles language{"", "F"};
    Application app;
    RoutesDemarrage routes;
    int mainWindows = 0;
};

void accepter(Frm_DroitsUsage& notice) { controle<QPushButton>(notice, "Cmd_Accepte")->click(); }

void ok(Frm_Parametres& dialog) { controle<QPushButton>(dialog, "Cmd_OK")->click(); }

void saisir(Frm_Parametres& dialog, const char* box, const std::string& text) {
    controle<QLineEdit>(dialog, box)->setText(QString::fromStdString(text));
}

std::string texteDe(Frm_Parametres& dialog, const char* box) {
    return controle<QLineEdit>(dialog, box)->text().toStdString();
}

}  // namespace

TEST_F(FirstRun, NoticeComesOnceAndOnlyWithoutSwitches) {
    struct Case {
        std::vector<std::string> arguments;
        int notices;
    } cases[] = {{{}, 1}, {{"/DEV"}, 0}, {{"/EDIT"}, 0}, {{"/AUTO"}, 0}};
    writeValidSettings();
    // The development mode keeps its settings apart.
    fs::create_directories(home / "data" / "Ostravik WQT" / "DEV");
    writeTextLines((home / "data" / "Ostravik WQT" / "DEV" / "WQT365.INI").string(),
                   {"Orvelle - v3.65", "Langue=UK"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "no switch" : c.arguments[0]);
        Robot local;
        local.sur<Frm_DroitsUsage>(accepter);
        app = Application{};
        run(c.arguments);
        EXPECT_EQ(local.vus("Frm_DroitsUsage"), c.notices);
    }
}

TEST_F(FirstRun, NoticeComesBeforeTheFoldersDialogAtAFirstStart) {
    Robot robot;
    std::vector<std::string> order;
    robot.sur<Frm_DroitsUsage>([&](Frm_DroitsUsage& notice) {
        order.push_back("notice");
        accepter(notice);
    });
    robot.sur<Frm_Parametres>([&](Frm_Parametres& dialog) {
        order.push_back("folders");
        ok(dialog);
    });
    ui.scriptedAnswers = {Answer::Ok, Answer::Ok};
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"notice", "folders"}));
    EXPECT_EQ(mainWindows, 1);
}

TEST_F(FirstRun, NoticeOpensOnTheTabOfTheLanguage) {
    struct Case {
        std::string langue;
        int tab;
    } cases[] = {{"D", 0}, {"UK", 1}, {"F", 2}, {"E", 3}, {"XX", 1}};
    languageFiles().RepInstallation = (installation / "").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        std::string langue = c.langue;
        Frm_DroitsUsage notice(langue);
        EXPECT_EQ(controle<QTabWidget>(notice, "SST_Clause")->currentIndex(), c.tab);
        EXPECT_EQ(langue, c.langue);  // showing a tab chooses nothing
    }
}

TEST_F(FirstRun, GermanTabThenAcceptMakesTheRestOfTheRunGerman) {
    Robot robot;
    std::string accepte, titreDossiers;
    robot.sur<Frm_DroitsUsage>([&](Frm_DroitsUsage& notice) {
        controle<QTabWidget>(notice, "SST_Clause")->setCurrentIndex(0);
        accepte = controle<QPushButton>(notice, "Cmd_Accepte")->text().toStdString();
        photographier(notice, "Frm_DroitsUsage");
        accepter(notice);
    });
    robot.sur<Frm_Parametres>([&](Frm_Parametres& dialog) {
        titreDossiers = dialog.windowTitle().toStdString();
        photographier(dialog, "Frm_Parametres");
        ok(dialog);
    });
    ui.scriptedAnswers = {Answer::Ok, Answer::Ok};
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(accepte, "Akzeptieren");
    EXPECT_EQ(titreDossiers, "Orvelle-Einstellungen");
    EXPECT_EQ(app.run.Langue, "D");
    EXPECT_EQ(languageFiles().Langue, "D");
    EXPECT_EQ(readTextLines(settingsFile().string()).at(4), "Langue=D");
}

TEST_F(FirstRun, EscapeQuitsTheNoticeAndEnterAcceptsIt) {
    writeValidSettings();
    for (auto [key, windows] : {std::pair{Qt::Key_Escape, 0}, std::pair{Qt::Key_Return, 1}}) {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Enter");
        Robot local;
        local.sur<Frm_DroitsUsage>([key = key](Frm_DroitsUsage& notice) {
            QTest::keyClick(controle<QPushButton>(notice, "Cmd_Accepte"), key);
        });
        mainWindows = 0;
        app = Application{};
        EXPECT_EQ(run({}), 0);
        EXPECT_EQ(mainWindows, windows);
    }
}

TEST(TermsOfUse, EachLanguageHasTheHeadingAndFourParagraphsTheLastInCapitals) {
    struct Case {
        const char* langue;
        const char* heading;
    } cases[] = {{"D", "WARNUNG !"}, {"UK", "WARNING !"}, {"F", "AVERTISSEMENT !"},
                 {"E", "\u00A1ATENCIÓN!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        const QStringList lines = QString::fromStdString(texteDroitsUsage(c.langue)).split('\n');
        ASSERT_EQ(lines.size(), 9);
        EXPECT_EQ(lines[0].toStdString(), c.heading);
        for (int blank : {1, 3, 5, 7})
            EXPECT_TRUE(lines[blank].isEmpty());
        for (int paragraph : {2, 4, 6, 8})
            EXPECT_GT(lines[paragraph].size(), 100);
        EXPECT_TRUE(lines[6].contains("Ostravik"));  // the owner, in the rights paragraph
        EXPECT_EQ(lines[8], lines[8].toUpper());
    }
}

TEST_F(FirstRun, FreshHomeProposesDocumentsFoldersCreatesThemAndCopiesTheCatalogues) {
    Robot robot;
    robot.sur<Frm_DroitsUsage>(accepter);
    robot.sur<Frm_Parametres>([&](Frm_Parametres& dialog) {
        EXPECT_EQ(texteDe(dialog, "Txt_RepInstallation"), (installation / "").string());
        EXPECT_TRUE(controle<QLineEdit>(dialog, "Txt_RepInstallation")->isReadOnly());
        EXPECT_EQ(texteDe(dialog, "Txt_RepTravail"), (documents() / "").string());
        EXPECT_EQ(texteDe(dialog, "Txt_RepCatalogues"), (documents() / "Databases" / "").string());
        EXPECT_EQ(texteDe(dialog, "Txt_NomSociete"), "");
        EXPECT_EQ(texteDe(dialog, "Txt_NomUtilisateur"), "");
        // Blanks alone give an empty name; an empty box keeps "...".
        saisir(dialog, "Txt_NomSociete", "   ");
        ok(dialog);
    });
    ui.scriptedAnswers = {Answer::Ok, Answer::Ok};
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(messagesWith("does not exist"), 2);
    EXPECT_EQ(messagesWith("already exists"), 0);
    for (const char* name : Catalogues)
        EXPECT_EQ(readAllBytes((documents() / "Databases" / name).string()),
                  readAllBytes((installation / name).string()));
    const std::vector<std::string> lines = readTextLines(settingsFile().string());
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[2], "RepTravail=" + (documents() / "").string());
    EXPECT_EQ(lines[3], "RepCatalogues=" + (documents() / "Databases" / "").string());
    EXPECT_EQ(lines[5], "Societe=");
    EXPECT_EQ(lines[6], "Utilisateur=...");
}

TEST_F(FirstRun, ReplacementIsAskedOncePerCataloguePresent) {
    Robot robot;
    fs::create_directories(documents() / "Databases");
    for (const char* name : {"QJ_HRSTEELS.BDB", "GOUJON.DB", "MATERIAUPROTECTION.DB"})
        writeAllBytes((documents() / "Databases" / name).string(), std::string("old"));
    robot.sur<Frm_DroitsUsage>(accepter);
    robot.sur<Frm_Parametres>(ok);
    ui.scriptedAnswers = {Answer::Yes, Answer::No, Answer::No};
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(messagesWith("does not exist"), 0);
    EXPECT_EQ(messagesWith("already exists"), 3);
    auto contents = [&](const char* name) {
        const auto bytes = readAllBytes((documents() / "Databases" / name).string());
        return std::string(bytes.begin(), bytes.end());
    };
    EXPECT_EQ(contents("QJ_HRPROFILES.BDB"), "catalogue QJ_HRPROFILES.BDB");
    EXPECT_EQ(contents("QJ_HRSTEELS.BDB"), "catalogue QJ_HRSTEELS.BDB");  // Yes
    EXPECT_EQ(contents("GOUJON.DB"), "old");                              // No
    EXPECT_EQ(contents("MATERIAUPROTECTION.DB"), "old");
}

TEST_F(FirstRun, FolderThatCannotBeCreatedKeepsTheDialogOpenWithTheFocusOnItsBox) {
    Robot robot;
    fs::create_directories(documents());
    const std::string deep = (home / "missing" / "Databases" / "").string();
    bool refused = false;
    robot.sur<Frm_DroitsUsage>(accepter);
    robot.sur<Frm_Parametres>([&](Frm_Parametres& dialog) {
        saisir(dialog, "Txt_RepCatalogues", deep);
        ok(dialog);
        refused = dialog.isVisible() &&
                  dialog.focusWidget() == controle<QLineEdit>(dialog, "Txt_RepCatalogues");
        // A work folder whose creation is refused takes the focus the same way.
        saisir(dialog, "Txt_RepTravail", (home / "refused" / "").string());
        ok(dialog);
        EXPECT_EQ(dialog.focusWidget(), controle<QLineEdit>(dialog, "Txt_RepTravail"));
        saisir(dialog, "Txt_RepTravail", (documents() / "").string());
        saisir(dialog, "Txt_RepCatalogues", (documents() / "").string());
        ok(dialog);
    });
    // The question for the deep folder is answered, then its creation fails;
    // the work folder's question is refused.
    ui.scriptedAnswers = {Answer::Ok, Answer::Cancel};
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(refused);
    EXPECT_EQ(messagesWith("[CreerRepertoire]:"), 1);
    EXPECT_FALSE(fs::exists(home / "missing"));
    EXPECT_FALSE(fs::exists(home / "refused"));
    EXPECT_GE(ui.beeps, 2);
    EXPECT_EQ(mainWindows, 1);
    EXPECT_EQ(readTextLines(settingsFile().string()).at(3), "RepCatalogues=" + (documents() / "").string());
}

TEST_F(FirstRun, CancelEndsTheProgramWithoutASettingsFile) {
    Robot robot;
    robot.sur<Frm_DroitsUsage>(accepter);
    robot.sur<Frm_Parametres>([](Frm_Parametres& dialog) {
        controle<QPushButton>(dialog, "Cmd_Annuler")->click();
    });
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(mainWindows, 0);
    EXPECT_FALSE(fs::exists(settingsFile()));
    EXPECT_FALSE(fs::exists(documents()));
}

TEST_F(FirstRun, FailedCatalogueCopyIsReportedAndKeepsTheDialogOpen) {
    Robot robot;
    const fs::path locked = home / "Locked";
    fs::create_directories(locked);
    fs::create_directories(documents() / "Databases");
    writeAllBytes((locked / "GOUJON.DB").string(), std::string("old"));
    fs::permissions(locked / "GOUJON.DB", fs::perms::owner_read | fs::perms::group_read);
    bool keptOpen = false;
    robot.sur<Frm_DroitsUsage>(accepter);
    robot.sur<Frm_Parametres>([&](Frm_Parametres& dialog) {
        saisir(dialog, "Txt_RepCatalogues", (locked / "").string());
        ok(dialog);
        keptOpen = dialog.isVisible() && !fs::exists(settingsFile());
        saisir(dialog, "Txt_RepCatalogues", (documents() / "Databases" / "").string());
        ok(dialog);
    });
    // Replacing the read-only catalogue is confirmed.
    ui.scriptedAnswers = {Answer::Yes};
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(messagesWith("[Frm_Parametres]:"), 1);
    EXPECT_EQ(readTextLines(settingsFile().string()).at(3),
              "RepCatalogues=" + (documents() / "Databases" / "").string());
    fs::permissions(locked / "GOUJON.DB", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(FirstRun, CatalogueFolderThatIsTheInstallationCopiesNothingOntoItself) {
    Robot robot;
    fs::create_directories(documents());
    robot.sur<Frm_DroitsUsage>(accepter);
    robot.sur<Frm_Parametres>([&](Frm_Parametres& dialog) {
        saisir(dialog, "Txt_RepCatalogues", (installation / "").string());
        ok(dialog);
    });
    // A read-only installation would refuse any copy into it.
    fs::permissions(installation / "GOUJON.DB", fs::perms::owner_read);
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(messagesWith("already exists"), 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(readTextLines(settingsFile().string()).at(3),
              "RepCatalogues=" + (installation / "").string());
    for (const char* name : Catalogues) {
        const auto bytes = readAllBytes((installation / name).string());
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("catalogue ") + name);
    }
    fs::permissions(installation / "GOUJON.DB", fs::perms::owner_write, fs::perm_options::add);
}
