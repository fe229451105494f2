#include "core/Files.h"
#include "core/Flag.h"
#include "core/Folders.h"
#include "core/Messages.h"
#include "core/SettingsFile.h"
#include "core/StartUp.h"
#include "core/RuntimeError.h"
#include "core/TextFile.h"
#include "core/Settings.h"
#include "core/tests/TestSupport.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace zel;
namespace fs = std::filesystem;

namespace {

// A home of its own for each test: the per-user folder, the documents folder
// and the settings file all live under a temporary folder.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(home / "Documents");
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::setenv("ZEL_INSTALL_DIR", ZEL_TEST_SHARE_DIR, 1);
        // A new settings file takes the language of the locale.
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", "fr_FR.UTF-8", 1);
        routes.InitialiserDonnees = [this](Application&) { ++newProjects; };
        routes.AfficherFenetrePrincipale = [this](Application&) {
            ++mainWindows;
            return 0;
        };
        routes.signalerIndisponible = [this](const std::string& what) { missing.push_back(what); };
    }
    fs::path perUser() const { return home / "data" / "Ostravik WQT"; }
    fs::path settingsFile() const { return perUser() / "WQT365.INI"; }
    void writeSettings(const std::vector<std::string>& lines) {
        fs::create_directories(perUser());
        writeTextLines(settingsFile().string(), lines);
    }
    int run(std::vector<std::string> arguments) { return Main(arguments, app, routes); }

    test::ScratchFolder scratch;
    fs::path home = scratch.folder();
    HeadlessPlatform ui;
    ScopedPlatform scope{ui};
    Application app;
    RoutesDemarrage routes;
    int newProjects = 0;
    int mainWindows = 0;
    std::vector<std::string> missing;
};

const std::vector<std::string> ValidSettings = {"Orvelle - v3.65", "RepTravail=/w/", "Langue=UK"};

}  // namespace

TEST(CommandLine, SwitchesAreWholeCaseSensitiveArguments) {
    struct Case {
        std::vector<std::string> args;
        bool dev, automatic, edit, tables;
        std::string autoPath, rest;
    } cases[] = {
        {{}, false, false, false, false, "", ""},
        {{"/DEV", "/p/x.ZEL"}, true, false, false, false, "", "/p/x.ZEL"},
        {{"/home/user/DEVIS/x.ZEL"}, false, false, false, false, "", "/home/user/DEVIS/x.ZEL"},
        {{"/mnt/AUTOS/x.ZEL"}, false, false, false, false, "", "/mnt/AUTOS/x.ZEL"},
        {{"/dev", "x.ZEL"}, false, false, false, false, "", "/dev x.ZEL"},
        {{"/AUTO"}, false, true, false, false, "", ""},
        {{"/AUTO:/p/a b.ZEL"}, false, true, false, false, "/p/a b.ZEL", "/p/a b.ZEL"},
        {{"/AUTO:", "/p/x.ZEL"}, false, true, false, false, "/p/x.ZEL", ""},
        {{"/AUTO:\"/p/a b.ZEL\""}, false, true, false, false, "/p/a b.ZEL", ""},
        {{"/AUTO:", " \"/p/x.ZEL\" "}, false, true, false, false, "/p/x.ZEL", ""},
        {{"/EDIT", "/p/x.ZEL"}, false, false, true, false, "", "/p/x.ZEL"},
        {{"before", "\\TABLE", " /c/t.INI "}, false, false, false, true, "", "/c/t.INI"},
    };
    for (const auto& c : cases) {
        LigneDeCommande l = analyserLigneDeCommande(c.args);
        SCOPED_TRACE(c.rest);
        EXPECT_EQ(l.developpement, c.dev);
        EXPECT_EQ(l.automatique, c.automatic);
        EXPECT_EQ(l.edition, c.edit);
        EXPECT_EQ(l.tables, c.tables);
        EXPECT_EQ(l.cheminAutomatique, c.autoPath);
        if (!c.automatic || c.autoPath.empty()) {
            EXPECT_EQ(l.reste, c.rest);
        }
    }
}

TEST(CommandLine, VersionRunsMinorAndRevisionTogether) {
    EXPECT_EQ(versionProgramme(3, 6, 5), "3.65");
}

TEST_F(StartUpTest, TablesRoadTouchesNoFolderNorSettings) {
    std::string control;
    int mode = -1;
    routes.TraitementTables = [&](Application&, const std::string& path, int m) {
        control = path;
        mode = m;
        return StatutSortie::Echec;
    };
    // The mode's status is the program's.
    EXPECT_EQ(run({"ignored", "\\TABLE", "/c/TABLESWQT.INI"}), StatutSortie::Echec);
    EXPECT_EQ(control, "/c/TABLESWQT.INI");
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(newProjects, 1);
    EXPECT_FALSE(fs::exists(home / "data"));
    EXPECT_EQ(mainWindows, 0);
}

TEST_F(StartUpTest, RoadOfAMissingSubsystemSaysSoAndFails) {
    EXPECT_EQ(run({"\\TABLE", "/c/t.INI"}), StatutSortie::Indisponible);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], "tables mode");
    EXPECT_FALSE(fs::exists(home / "data"));

    missing.clear();
    routes.AfficherFenetrePrincipale = nullptr;
    writeSettings(ValidSettings);
    EXPECT_EQ(run({}), StatutSortie::Indisponible);
    EXPECT_EQ(missing, std::vector<std::string>{"main window"});
}

TEST_F(StartUpTest, FirstStartCreatesPerUserFolderAndDefaultSettings) {
    // The two proposed folders under Documents are missing: both creations are confirmed.
    ui.scriptedAnswers = {Answer::Ok, Answer::Ok};
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(ui.termsOfUseShown, 1);
    EXPECT_EQ(ui.firstRunFoldersShown, 1);
    EXPECT_EQ(mainWindows, 1);
    EXPECT_TRUE(fs::is_directory(home / "Documents" / "Ostravik WQT" / "Databases"));
    EXPECT_EQ(app.run.RepApplicationData, (perUser() / "").string());
    EXPECT_EQ(app.run.RepTravail, (home / "Documents" / "Ostravik WQT" / "").string());

    std::vector<std::string> lines = readTextLines(settingsFile().string());
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "Orvelle - v3.65");
    EXPECT_EQ(lines[4], "Langue=F");
    EXPECT_EQ(lines[5], "Societe=...");
    EXPECT_EQ(lines[7], "UniteForce=kN");
    EXPECT_EQ(lines[8], "UniteLongueur=mm");
    EXPECT_EQ(lines[10], "GammaGSup = 1.350");
    EXPECT_EQ(lines[21], "GammaMfic = 1.000");
    EXPECT_EQ(app.project.Coefficients.GammaM2, 1.25);
    EXPECT_EQ(app.settings.Eta, 1.2);
}

TEST_F(StartUpTest, ForeignOlderOrEmptySettingsAreReplacedThroughFirstRun) {
    fs::create_directories(home / "Documents" / "Ostravik WQT" / "Databases");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool kept;
        const char* langue;  // a replaced file keeps its language, a file without one takes the locale's
    } cases[] = {
        {"same version", {"Orvelle - v3.65", "Langue=UK"}, true, "UK"},
        {"newer version", {"Orvelle - v3.70", "Langue=UK"}, true, "UK"},
        {"older version", {"Orvelle - v3.6", "Langue=UK"}, false, "UK"},
        {"no version", {"Orvelle", "Langue=UK"}, false, "UK"},
        {"foreign", {"Other program - v3.65", "Langue=UK"}, false, "UK"},
        {"empty", {}, false, "F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlatform local;
        ScopedPlatform s(local);
        writeSettings(c.lines);
        if (c.lines.empty())
            writeAllBytes(settingsFile().string(), std::string());
        app = Application{};
        EXPECT_EQ(run({"/EDIT"}), StatutSortie::Echec);  // no project: ends after the settings
        EXPECT_EQ(local.firstRunFoldersShown, c.kept ? 0 : 1);
        EXPECT_EQ(local.termsOfUseShown, 0);  // a switch suppresses the notice
        EXPECT_EQ(app.run.Langue, c.langue);
        std::vector<std::string> lines = readTextLines(settingsFile().string());
        EXPECT_EQ(lines.size(), c.kept ? c.lines.size() : 22u);
        if (!c.kept) {
            EXPECT_EQ(lines.at(0), "Orvelle - v3.65");
            EXPECT_EQ(lines.at(4), std::string("Langue=") + c.langue);
        }
    }
}

// The first-run dialog of a start without switches, recording what it was
// proposed and answering as told.
struct FirstRunPlatform : HeadlessPlatform {
    std::vector<FirstRunFolders> proposed;
    bool askFirstRunFolders(FirstRunFolders& folders,
                            const std::function<bool(FirstRunFolders&)>& check) override {
        proposed.push_back(folders);
        return HeadlessPlatform::askFirstRunFolders(folders, check);
    }
};

// A settings file of an older version is never deleted: the first-run dialog
// proposes its folders, company and user; Quit or Cancel leave it byte for
// byte; OK replaces it by the new file, which keeps its language and factors.
TEST_F(StartUpTest, OlderSettingsSurviveQuitAndCancelAndGiveTheirValuesToTheDialog) {
    const std::string work = (home / "Projets" / "").string();
    const std::string catalogues = (home / "Catalogues" / "").string();
    fs::create_directories(work);
    fs::create_directories(catalogues);
    writeSettings({"Orvelle - v3.6", "RepTravail=" + work, "RepCatalogues=" + catalogues,
                   "Langue=D", "Societe=Acier SA", "Utilisateur=J. Dupont", "GammaQ = 1.600",
                   "UniteForce=daN"});
    const std::vector<uint8_t> old = readAllBytes(settingsFile().string());

    for (bool notice : {true, false}) {
        SCOPED_TRACE(notice ? "notice quit" : "dialog cancelled");
        FirstRunPlatform quitting;
        ScopedPlatform s(quitting);
        quitting.acceptTermsOfUse = !notice;
        quitting.acceptFirstRunFolders = false;
        app = Application{};
        EXPECT_EQ(run({}), StatutSortie::Succes);
        EXPECT_EQ(mainWindows, 0);
        EXPECT_EQ(readAllBytes(settingsFile().string()), old);
        ASSERT_EQ(quitting.proposed.size(), notice ? 0u : 1u);
        if (!notice) {
            EXPECT_EQ(quitting.proposed[0].RepTravail, work);
            EXPECT_EQ(quitting.proposed[0].RepCatalogues, catalogues);
            EXPECT_EQ(quitting.proposed[0].Societe, "Acier SA");
            EXPECT_EQ(quitting.proposed[0].Utilisateur, "J. Dupont");
        }
    }

    app = Application{};
    EXPECT_EQ(run({}), StatutSortie::Succes);
    EXPECT_EQ(mainWindows, 1);
    std::vector<std::string> lines = readTextLines(settingsFile().string());
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "Orvelle - v3.65");
    EXPECT_EQ(lines[2], "RepTravail=" + work);
    EXPECT_EQ(lines[3], "RepCatalogues=" + catalogues);
    EXPECT_EQ(lines[4], "Langue=D");
    EXPECT_EQ(lines[5], "Societe=Acier SA");
    EXPECT_EQ(lines[6], "Utilisateur=J. Dupont");
    EXPECT_EQ(lines[7], "UniteForce=daN");
    EXPECT_EQ(lines[12], "GammaQ    = 1.600");
    EXPECT_EQ(app.settings.CoefficientsDefaut.GammaQ, 1.6);
    EXPECT_EQ(app.run.Langue, "D");
}

// A settings file that is there but cannot be read is reported by name and
// reason; the program ends without a dialog and without touching it.
TEST_F(StartUpTest, UnreadableSettingsAreReportedAndLeftAlone) {
    fs::create_directories(perUser());
    writeAllBytes(settingsFile().string(), std::string());
    fs::resize_file(settingsFile(), MaxTextFileBytes + 1);
    EXPECT_EQ(run({}), StatutSortie::Echec);
    EXPECT_EQ(fs::file_size(settingsFile()), MaxTextFileBytes + 1);
    EXPECT_EQ(ui.firstRunFoldersShown, 0);
    EXPECT_EQ(ui.termsOfUseShown, 0);
    EXPECT_EQ(mainWindows, 0);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "[LireINI]:Path/File access error: " + settingsFile().string() +
                                       ": the file is too large (16777217 bytes; at most 16777216)");
    EXPECT_EQ(ui.messages[1].text,
              "Les paramètres du programme n'ont pas pu être lus. Le programme va s'arrêter.");
}

TEST_F(StartUpTest, QuittingTheNoticeOrCancellingTheFoldersEndsWithoutSettings) {
    ui.acceptTermsOfUse = false;
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(ui.firstRunFoldersShown, 0);
    EXPECT_EQ(mainWindows, 0);

    ui.acceptTermsOfUse = true;
    ui.acceptFirstRunFolders = false;
    EXPECT_EQ(run({}), 0);
    EXPECT_FALSE(fs::exists(settingsFile()));
    EXPECT_EQ(mainWindows, 0);
}

// Nobody answers a question in the automatic mode: on a fresh account with
// no documents folder the proposed folders are created without one, and the
// default settings written.
TEST_F(StartUpTest, UnattendedFirstStartCreatesTheProposedFolders) {
    fs::remove_all(home / "Documents");
    routes.TraitementAutomatique = [](Application&, const std::string&) { return 0; };
    EXPECT_EQ(run({"/AUTO:/p/x.ZEL"}), StatutSortie::Succes);
    EXPECT_EQ(ui.firstRunFoldersShown, 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(fs::is_directory(home / "Ostravik WQT" / "Databases"));
    std::vector<std::string> lines = readTextLines(settingsFile().string());
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[2], "RepTravail=" + (home / "Ostravik WQT" / "").string());
}

TEST_F(StartUpTest, UnattendedStartThatCannotCreateItsFoldersFails) {
    // The documents folder named by the environment lies under a file.
    writeTextLines((home / "a-file").string(), {"x"});
    ::setenv("XDG_DOCUMENTS_DIR", (home / "a-file" / "Documents").c_str(), 1);
    routes.TraitementAutomatique = [](Application&, const std::string&) { return 0; };
    EXPECT_EQ(run({"/AUTO:/p/x.ZEL"}), StatutSortie::Echec);
    EXPECT_FALSE(fs::exists(settingsFile()));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages[0].text.rfind("[CreerRepertoire]:", 0), 0u);
}

// The settings file keeps the installation folder of the program that wrote
// it. Once the program has moved, its own folder is used and the line
// rewritten.
TEST_F(StartUpTest, StaleInstallationFolderIsReplacedByTheProgramsOwn) {
    writeSettings({"Orvelle - v3.65", "RepInstallation=/opt/old-zel/", "Langue=UK",
                   "Societe=Acier SA"});
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(app.run.RepInstallation, ZEL_TEST_SHARE_DIR);
    EXPECT_EQ(readTextLines(settingsFile().string()),
              (std::vector<std::string>{"Orvelle - v3.65",
                                        std::string("RepInstallation=") + ZEL_TEST_SHARE_DIR,
                                        "Langue=UK", "Societe=Acier SA"}));
    EXPECT_TRUE(ui.messages.empty());
}

// Two installations share one per-user folder: each holds the English
// language file and a stud catalogue telling which one a copy came from.
class TwoInstallations : public StartUpTest {
protected:
    fs::path installation(const std::string& name) {
        const fs::path folder = home / name;
        fs::create_directories(folder);
        fs::copy_file(std::string(ZEL_TEST_SHARE_DIR) + "ZEL_UK.MSG", folder / "ZEL_UK.MSG");
        writeTextLines((folder / "GOUJON.DB").string(), {name});
        return folder;
    }
    // The settings lines with every installation line naming `folder`.
    std::vector<std::string> naming(const std::string& folder) const {
        std::vector<std::string> lines = settings;
        for (size_t i : {2u, 5u})
            lines[i] = "RepInstallation=" + folder;
        return lines;
    }

    const std::string a = (installation("zel-a") / "").string();
    const std::string b = (installation("zel-b") / "").string();
    // As installation A wrote them, with a comment, a synonym and a later
    // line of their own that must keep their places.
    const std::vector<std::string> settings = {
        "Orvelle - v3.65", ": written by A", "RepInstallation=" + a, "Langue=UK",
        "RepTravail=/w/",  "REPINS = " + a,  "Societe=Acier SA"};
};

// Whatever folder the settings file names, a run reads the files of its own
// installation, and the file's installation lines come to name it. Once a
// run from B went on with A's language files, catalogues and batch files as
// long as A held the language file.
TEST_F(TwoInstallations, EachRunUsesItsOwnInstallationWhateverTheSettingsName) {
    writeSettings(settings);
    std::string seen;  // the installation of the language files the mode reads
    routes.TraitementAutomatique = [&](Application&, const std::string&) {
        seen = languageFiles().RepInstallation;
        return 0;
    };
    struct Step {
        const char* installation;  // ZEL_INSTALL_DIR, nullptr: unset
        std::vector<std::string> arguments;
    } steps[] = {
        {b.c_str(), {"/AUTO"}}, {a.c_str(), {"/AUTO"}}, {b.c_str(), {}},
        {a.c_str(), {}},        {nullptr, {"/AUTO"}},   {b.c_str(), {"/AUTO:/p/x.ZEL"}},
    };
    for (const Step& step : steps) {
        if (step.installation)
            ::setenv("ZEL_INSTALL_DIR", step.installation, 1);
        else
            ::unsetenv("ZEL_INSTALL_DIR");
        const std::string own = DossierProgramme();
        SCOPED_TRACE(own + (step.arguments.empty() ? "" : " " + step.arguments[0]));
        app = Application{};
        seen.clear();
        EXPECT_EQ(run(step.arguments), 0);
        EXPECT_EQ(app.run.RepInstallation, own);
        EXPECT_EQ(languageFiles().RepInstallation, own);
        if (!step.arguments.empty()) {
            EXPECT_EQ(seen, own);
        }
        EXPECT_EQ(readTextLines(settingsFile().string()), naming(own));
    }
    EXPECT_EQ(ui.firstRunFoldersShown, 0);
}

// A settings file of an older version naming A, replaced by an unattended
// first run of B: the catalogues come from B and the new file names B.
TEST_F(TwoInstallations, FirstRunOfBCopiesBsCataloguesOverAnOldFileNamingA) {
    writeSettings({"Orvelle - v3.6", "RepInstallation=" + a, "Langue=UK"});
    ::setenv("ZEL_INSTALL_DIR", b.c_str(), 1);
    routes.TraitementAutomatique = [](Application&, const std::string&) { return 0; };
    EXPECT_EQ(run({"/AUTO"}), 0);
    EXPECT_EQ(app.run.RepInstallation, b);
    EXPECT_EQ(readTextLines(app.run.RepCatalogues + "GOUJON.DB"),
              std::vector<std::string>{"zel-b"});
    const std::vector<std::string> lines = readTextLines(settingsFile().string());
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[1], "RepInstallation=" + b);
    EXPECT_EQ(lines[4], "Langue=UK");
}

// The development settings file of the per-user folder is shared as well.
TEST_F(TwoInstallations, DevelopmentRunUsesItsOwnInstallationToo) {
    fs::create_directories(perUser() / "DEV");
    writeTextLines((perUser() / "DEV" / "WQT365.INI").string(), settings);
    ::setenv("ZEL_INSTALL_DIR", b.c_str(), 1);
    EXPECT_EQ(run({"/DEV"}), 0);
    EXPECT_EQ(app.run.RepInstallation, b);
    EXPECT_EQ(languageFiles().RepInstallation, b);
    EXPECT_EQ(readTextLines((perUser() / "DEV" / "WQT365.INI").string()), naming(b));
}

TEST_F(StartUpTest, NewSettingsTakeTheLanguageOfTheLocale) {
    struct Case {
        const char *all, *messages, *lang, *langue;
    } cases[] = {
        {"", "", "de_DE.UTF-8", "D"},
        {"", "", "es_ES", "E"},
        {"", "", "fr", "F"},
        {"", "", "it_IT.UTF-8", "UK"},
        {"", "", "C.UTF-8", "UK"},
        {"", "", "", "UK"},
        {"", "es_ES.UTF-8", "de_DE.UTF-8", "E"},
        {"fr_CA.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.all) + "|" + c.messages + "|" + c.lang);
        ::setenv("LC_ALL", c.all, 1);
        ::setenv("LC_MESSAGES", c.messages, 1);
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(langueDuSysteme(), c.langue);
    }

    // A first start writes it; an existing file keeps its own.
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "", 1);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    fs::create_directories(home / "Documents" / "Ostravik WQT" / "Databases");
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(readTextLines(settingsFile().string()).at(4), "Langue=D");
    EXPECT_EQ(app.run.Langue, "D");
    writeSettings(ValidSettings);
    app = Application{};
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(app.run.Langue, "UK");
}

TEST_F(StartUpTest, FirstRunNamesAreTrimmedAndABlankOnlyNameIsEmpty) {
    // The folders dialog: a box holding only blanks gives an empty name, an
    // empty box keeps "...", any other text is stored trimmed.
    struct NamingPlatform : HeadlessPlatform {
        std::string societe, utilisateur;
        bool askFirstRunFolders(FirstRunFolders& folders,
                                const std::function<bool(FirstRunFolders&)>& check) override {
            folders.Societe = societe;
            folders.Utilisateur = utilisateur;
            return HeadlessPlatform::askFirstRunFolders(folders, check);
        }
    };
    fs::create_directories(home / "Documents" / "Ostravik WQT" / "Databases");
    struct Case {
        std::string societe, utilisateur, expectedSociete, expectedUtilisateur;
    } cases[] = {
        {"   ", "", "", "..."},
        {"  Acier SA ", " Dupont  ", "Acier SA", "Dupont"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.societe);
        fs::remove(perUser() / "DEV" / "WQT365.INI");  // a first start each time
        NamingPlatform naming;
        naming.societe = c.societe;
        naming.utilisateur = c.utilisateur;
        ScopedPlatform s(naming);
        app = Application{};
        EXPECT_EQ(run({"/DEV"}), 0);
        EXPECT_EQ(app.settings.Societe, c.expectedSociete);
        EXPECT_EQ(app.settings.Utilisateur, c.expectedUtilisateur);
    }
}

TEST_F(StartUpTest, WithoutAPerUserFolderTheSettingsAreNotReadAndNoWindowOpens) {
    // No home at all: the per-user folder cannot be set up, and the settings
    // must not land in whatever folder the program was started from.
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    fs::path started = fs::current_path();
    fs::create_directories(home / "cwd");
    fs::current_path(home / "cwd");
    int status = run({});
    fs::current_path(started);
    EXPECT_EQ(status, StatutSortie::Echec);
    EXPECT_TRUE(fs::is_empty(home / "cwd"));
    EXPECT_EQ(ui.firstRunFoldersShown, 0);
    EXPECT_EQ(mainWindows, 0);
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text.rfind("[CreerApplicationData]:", 0), 0u);
    EXPECT_EQ(ui.messages[1].text.rfind("[LireINI]:", 0), 0u);
}

TEST_F(StartUpTest, EditOfAMissingFileEndsAtOnceWithABeep) {
    writeSettings(ValidSettings);
    EXPECT_EQ(run({"/EDIT", (home / "missing.ZEL").string()}), StatutSortie::Echec);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(mainWindows, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartUpTest, UnreadableProjectOpensANewOneAfterItsMessage) {
    writeSettings(ValidSettings);
    std::string project = (home / "bad.ZEL").string();
    writeTextLines(project, {"garbage"});
    routes.LireZEL = [](Application&, const std::string&) { return false; };
    EXPECT_EQ(run({"/EDIT", "\"" + project + "\""}), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(project), std::string::npos);
    EXPECT_EQ(ui.messages[0].style, MessageStyle::Exclamation);
    EXPECT_EQ(mainWindows, 1);
    EXPECT_EQ(newProjects, 2);  // after the settings, and after the failed reading
}

TEST_F(StartUpTest, ReadableProjectGoesToTheNoteViewerInEditMode) {
    writeSettings(ValidSettings);
    std::string project = (home / "good.ZEL").string();
    writeTextLines(project, {"ok"});
    std::string read;
    int viewers = 0;
    routes.LireZEL = [&](Application& a, const std::string& path) {
        read = path;
        a.run.ResultatsValides = FlagTrue;  // the file holds its note
        return true;
    };
    routes.AfficherEdition = [&](Application&) {
        ++viewers;
        return StatutSortie::Succes;
    };
    EXPECT_EQ(run({"/EDIT", project}), 0);
    EXPECT_EQ(read, project);
    EXPECT_EQ(viewers, 1);
    EXPECT_EQ(mainWindows, 0);
}

// A project never calculated holds no note: the viewer does not open on an
// empty note; the user is told why, naming the project, and the program ends
// with a failure.
TEST_F(StartUpTest, EditOfAProjectWithoutANoteSaysSoAndOpensNothing) {
    writeSettings(ValidSettings);
    std::string project = (home / "new.ZEL").string();
    writeTextLines(project, {"ok"});
    int viewers = 0;
    routes.LireZEL = [](Application& a, const std::string&) {
        a.run.ResultatsValides = FlagFalse;
        return true;
    };
    routes.AfficherEdition = [&](Application&) {
        ++viewers;
        return StatutSortie::Succes;
    };
    EXPECT_EQ(run({"/EDIT", project}), StatutSortie::Echec);
    EXPECT_EQ(viewers, 0);
    EXPECT_EQ(mainWindows, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The project " + project +
                                       " holds no calculation note yet: open it in the program "
                                       "and run the calculation.");
    EXPECT_EQ(ui.messages[0].style, MessageStyle::Exclamation);
}

TEST_F(StartUpTest, LowerCaseSwitchStaysPartOfThePath) {
    writeSettings(ValidSettings);
    EXPECT_EQ(run({"/dev", "x.ZEL"}), 0);
    EXPECT_EQ(app.run.FichierProjet, "/dev x.ZEL");
    EXPECT_EQ(app.run.ModeDeveloppement, 0);
    EXPECT_EQ(ui.termsOfUseShown, 1);
    EXPECT_EQ(mainWindows, 1);
}

TEST_F(StartUpTest, AutomaticRoadGetsItsPathAndNeverOpensTheWindow) {
    writeSettings(ValidSettings);
    std::string path;
    routes.TraitementAutomatique = [&](Application&, const std::string& p) {
        path = p;
        return StatutSortie::Indisponible;
    };
    EXPECT_EQ(run({"/AUTO:/p/x.ZEL"}), StatutSortie::Indisponible);  // the mode's own status
    EXPECT_EQ(path, "/p/x.ZEL");
    EXPECT_EQ(mainWindows, 0);
    EXPECT_EQ(ui.termsOfUseShown, 0);
}

TEST_F(StartUpTest, DevelopmentFoldersLiveUnderThePerUserFolder) {
    fs::create_directories(home / "Documents" / "Ostravik WQT");
    EXPECT_EQ(run({"/DEV"}), 0);
    EXPECT_EQ(app.run.RepINI, (perUser() / "DEV" / "").string());
    EXPECT_TRUE(fs::exists(perUser() / "DEV" / "WQT365.INI"));
    EXPECT_EQ(app.run.RepCatalogues, (perUser() / "DEV" / "Databases" / "").string());
    EXPECT_EQ(ui.termsOfUseShown, 0);
}

TEST_F(StartUpTest, UntrappedErrorEndsTheStartWithItsBox) {
    writeSettings(ValidSettings);
    routes.InitialiserDonnees = [](Application&) { checkedDivide(1, 0); };
    EXPECT_EQ(run({}), StatutSortie::Echec);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "[Main]:Division by zero");
    EXPECT_EQ(mainWindows, 0);
}
