// The tables dialog offscreen: its controls, the control file it finds, what
// a run changes and what it leaves alone, and its ways out.

#include "core/Files.h"
#include "core/Messages.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/main/Frm_Tables.h"
#include "ui/tests/FormDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace zel;
using namespace zel::test;

namespace {

namespace fs = std::filesystem;

// The documents folder of the test, holding "TablesWQT/TableTEMP/TABLESWQT.INI".
class DocumentsEssai {
public:
    DocumentsEssai() {
        const char* ancien = std::getenv("XDG_DOCUMENTS_DIR");
        if (ancien)
            ancien_ = ancien;
        aEuUnAncien_ = ancien != nullptr;
        ::setenv("XDG_DOCUMENTS_DIR", documents.folder().c_str(), 1);
    }
    ~DocumentsEssai() {
        if (aEuUnAncien_)
            ::setenv("XDG_DOCUMENTS_DIR", ancien_.c_str(), 1);
        else
            ::unsetenv("XDG_DOCUMENTS_DIR");
    }
    DocumentsEssai(const DocumentsEssai&) = delete;
    DocumentsEssai& operator=(const DocumentsEssai&) = delete;

    // The folder of the tables with its control file, lines given.
    std::string tables(const std::string& nom, const std::vector<std::string>& controle) {
        const fs::path dossier = fs::path(documents.folder()) / nom;
        fs::create_directories(dossier / "TableTEMP");
        writeTextLines((dossier / "TableTEMP" / "TABLESWQT.INI").string(), controle);
        return dossier.string();
    }

    ScratchFolder documents;

private:
    std::string ancien_;
    bool aEuUnAncien_ = false;
};

class TablesDialog : public ::testing::Test {
protected:
    TablesDialog() {
        session.run.FichierProjet = "/home/u/Session.ZEL";
        session.run.DonneesEnregistrees = -1;
        session.project.Portees[1] = 750;
    }

    // A stand-in for the mode that records what it saw.
    Frm_Tables::LanceurTables enregistreur() {
        return [this](Application& tables, const std::string& fichier,
                      const std::function<void(int)>& barre) {
            fichiers.push_back(fichier);
            modeTablesPendant = tables.run.ModeTables;
            barre(40);
            auto* bar = controle<QProgressBar>(*dialogue, "PRG_InProgress");
            barreVisible = bar->isVisible();
            valeurBarre = bar->value();
            return 0;
        };
    }

    void ouvrir() {
        dialogue = std::make_unique<Frm_Tables>(session, enregistreur(), [this] { ++quitte; });
        dialogue->show();
    }
    void cliquer(const char* bouton) {
        QTest::mouseClick(controle<QPushButton>(*dialogue, bouton), Qt::LeftButton);
    }
    void dossier(const std::string& texte) {
        controle<QLineEdit>(*dialogue, "Txt_FileName")->setText(QString::fromStdString(texte));
    }

    HeadlessPlatform ui;
    ScopedPlatform portee{ui};
    DocumentsEssai documents;
    Application session;
    std::unique_ptr<Frm_Tables> dialogue;
    std::vector<std::string> fichiers;
    int modeTablesPendant = 0;
    bool barreVisible = false;
    int valeurBarre = -1;
    int quitte = 0;
};

TEST_F(TablesDialog, ControlsAndFixedTexts) {
    ouvrir();
    Frm_Tables& d = *dialogue;
    EXPECT_EQ(d.windowTitle(), "Tables");
    EXPECT_EQ(controle<QLabel>(d, "Etq_Information")->text(),
              QString::fromUtf8("Répertoire d'installation du fichier Excel des tables WQT :"));
    EXPECT_EQ(controle<QLineEdit>(d, "Txt_FileName")->text().toStdString(),
              documents.documents.folder() + "TablesWQT/");
    EXPECT_FALSE(controle<QProgressBar>(d, "PRG_InProgress")->isVisible());
    EXPECT_EQ(controle<QPushButton>(d, "Cmd_Run")->text(), "Run the calculations for predesign tables");
    EXPECT_EQ(controle<QPushButton>(d, "Cmd_QuitWQT")->text(), "Quit WQT");
    EXPECT_EQ(controle<QPushButton>(d, "Cmd_Annuler")->text(), "Cancel");
    controle<QFrame>(d, "Line1");
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    photographier(d, "Frm_Tables");
}

TEST_F(TablesDialog, FolderWithOrWithoutItsSlashGivesTheSameControlFileInItsOwnCase) {
    const std::string tables = documents.tables("Tables WQT", {"unused"});
    ouvrir();
    for (const std::string& texte : {tables, tables + "/", "  " + tables + "/  "}) {
        dossier(texte);
        cliquer("Cmd_Run");
    }
    const std::string attendu = tables + "/TableTEMP/TABLESWQT.INI";
    EXPECT_EQ(fichiers, (std::vector<std::string>{attendu, attendu, attendu}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TablesDialog, RunSetsModeTablesOnItsOwnInstanceAndShowsTheBarMeanwhile) {
    documents.tables("TablesWQT", {"unused"});
    ouvrir();
    cliquer("Cmd_Run");
    ASSERT_EQ(fichiers.size(), 1u);
    EXPECT_EQ(modeTablesPendant, -1);
    EXPECT_TRUE(barreVisible);
    EXPECT_EQ(valeurBarre, 40);
    EXPECT_FALSE(controle<QProgressBar>(*dialogue, "PRG_InProgress")->isVisible());
    EXPECT_EQ(dialogue->instanceTables().run.ModeTables, 0);
    EXPECT_EQ(session.run.ModeTables, 0);
    EXPECT_TRUE(dialogue->isVisible()) << "the dialog stays open after a run";
    for (const char* bouton : {"Cmd_Run", "Cmd_QuitWQT", "Cmd_Annuler"})
        EXPECT_TRUE(controle<QPushButton>(*dialogue, bouton)->isEnabled()) << bouton;
}

TEST_F(TablesDialog, MissingControlFileIsSaidAndNothingRuns) {
    ouvrir();
    dossier(documents.documents.folder() + "Nowhere");
    cliquer("Cmd_Run");
    EXPECT_TRUE(fichiers.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "File TablesWQT.INI not found. Please check the path.");
    EXPECT_EQ(ui.messages[0].style, MessageStyle::Ok);
    // The folder in upper case is another folder here.
    const std::string tables = documents.tables("TablesWQT", {"unused"});
    dossier(documents.documents.folder() + "TABLESWQT");
    cliquer("Cmd_Run");
    EXPECT_TRUE(fichiers.empty());
}

TEST_F(TablesDialog, EscapeAndCancelCloseTheDialog) {
    ouvrir();
    QTest::keyClick(dialogue.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialogue->isVisible());
    EXPECT_EQ(dialogue->result(), QDialog::Rejected);
    ouvrir();
    cliquer("Cmd_Annuler");
    EXPECT_FALSE(dialogue->isVisible());
}

TEST_F(TablesDialog, QuitAsksFirstThenGoesThroughTheProgramsQuit) {
    ouvrir();
    ui.scriptedAnswers = {Answer::No};
    cliquer("Cmd_QuitWQT");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Please confirm to quit WQT...");
    EXPECT_EQ(ui.messages[0].style, MessageStyle::YesNo);
    EXPECT_EQ(ui.messages[0].title, "WQT");
    EXPECT_EQ(quitte, 0);
    EXPECT_TRUE(dialogue->isVisible());

    ui.scriptedAnswers = {Answer::Yes};
    cliquer("Cmd_QuitWQT");
    EXPECT_EQ(quitte, 1);
}

TEST_F(TablesDialog, TheProgramsModeWritesTheResultAndSaysWhatFailed) {
    // A listed project that cannot be read: its result file, then the one
    // closing message of the dialog's run.
    const std::string tables = documents.tables("TablesWQT", {});
    writeTextLines(tables + "/TableTEMP/TABLESWQT.INI",
                   {"RepInstallation=" + std::string(ZEL_TEST_SHARE_DIR), "Rep=" + tables, "n=250",
                    "F=1", "N=1", "broken.ZEL"});
    writeTextLines(tables + "/broken.ZEL", {"not a project"});
    ScopedEnvironment installation("ZEL_INSTALL_DIR", ZEL_TEST_SHARE_DIR);
    ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "F");
    Frm_Tables d(session, Frm_Tables::lanceurProgramme(ServicesCalcul{}), {});
    d.show();
    QTest::mouseClick(controle<QPushButton>(d, "Cmd_Run"), Qt::LeftButton);
    EXPECT_EQ(readTextLines(tables + "/broken.ZLR").at(1), " Crit =      100");
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find("'broken.ZEL'"), std::string::npos) << ui.messages.back().text;
    EXPECT_EQ(session.run.FichierProjet, "/home/u/Session.ZEL");
    EXPECT_EQ(languageFiles().Langue, "F");
}

}  // namespace
