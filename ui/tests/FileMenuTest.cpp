// The File menu of the main window and its closing, driven offscreen: the
// questions are answered from the headless platform's script, the file
// dialogs by a chooser that hands back scripted paths and records each call.

#include "core/Files.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/PictureBank.h"
#include "core/ProjectFile.h"
#include "core/Units.h"
#include "core/RecentFiles.h"
#include "core/SettingsFile.h"
#include "core/tests/TestSupport.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/main/FileDialogs.h"
#include "ui/main/Frm_ZEL.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace zel {
namespace {

const char* const Cles[] = {"CONFIRMERNOUVEAU", "CONFIRMEROUVRIR", "CONFIRMERQUITTER",
                            "EXTINVAL", "NONDISPONIBLE"};
const char* const ClesAvecInsert[] = {"CONFIRMERENREGISTRER", "FICHIERNONTROUVE",
                                      "FICHIERNONCONFORME"};

// Each key's text is the key (and its insert), so that a box names its key.
void writeLanguage(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << "Test texts\r\n";
    for (const char* cle : Cles)
        file << cle << " : " << cle << "\r\n";
    for (const char* cle : ClesAvecInsert)
        file << cle << " : " << cle << " $\r\n";
    file << "#ZEL\r\n";
    for (int n = 1; n <= 47; ++n)
        file << "T" << n << "\r\n";
}

std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MenuFichier : public ::testing::Test {
protected:
    MenuFichier() {
        std::filesystem::copy_file(std::string(ZEL_TEST_SHARE_DIR) + PictureBankName,
                                   install.file(PictureBankName));
        writeLanguage(install.file("ZEL_UK.MSG"));
        app.run.RepInstallation = install.folder();
        app.run.RepApplicationData = donnees.folder();
        // The program's settings always carry the built-in factors; a project
        // written with factors of 0 would be refused when opened again.
        app.settings.CoefficientsDefaut = CoefficientsPartielsIntegres();
        InitialiserDonnees(app.project, app.run, app.settings);
        InitialiserUnites(app.settings.Unites);
        app.run.Langue = "UK";
        app.run.RepTravail = travail.folder();
        app.run.VersionProgramme = "3.65";
        app.run.DonneesEnregistrees = FlagTrue;
    }

    void ouvrir() {
        CommandesFenetre commandes;
        commandes.DessinerVue = [](Frm_ZEL&, int, double&) {};
        fenetre = std::make_unique<Frm_ZEL>(app, std::move(commandes));
        fenetre->choixFichier = [this](QWidget*, const DemandeFichier& demande) {
            demandes.push_back(demande);
            if (reponses.empty())
                return std::optional<std::string>();
            std::optional<std::string> r = reponses.front();
            reponses.pop_front();
            return r;
        };
        headless.messages.clear();
    }

    // The keys of the boxes shown, in order, with their insert.
    std::vector<std::string> boites() const {
        std::vector<std::string> out;
        for (const RecordedMessage& m : headless.messages)
            out.push_back(m.text);
        return out;
    }
    void repondre(std::initializer_list<int> answers) {
        headless.scriptedAnswers.assign(answers.begin(), answers.end());
    }
    // A project file written as the program writes it, with a marker value.
    std::string projetSur(const std::string& nom, const std::string& portee) {
        Application autre = app;
        autre.project.NomAffaire = portee;
        const std::string chemin = travail.file(nom);
        EXPECT_TRUE(EcrireZEL(chemin, autre.project, autre.settings, autre.run));
        return chemin;
    }
    QAction* item(int i) {
        return fenetre->findChild<QAction*>(QString("Mnu_sFichier(%1)").arg(i));
    }
    QString cheminAffiche() {
        return fenetre->findChild<QLabel*>("Panels(4)")->text();
    }
    std::string liste() const { return donnees.file(NomFichierDerniersFichiers); }

    test::ScratchFolder install;
    test::ScratchFolder donnees;
    test::ScratchFolder travail;
    ScopedLanguageFiles files{install.folder(), "UK"};
    HeadlessPlatform headless;
    ScopedPlatform scope{headless};
    Application app;
    std::unique_ptr<Frm_ZEL> fenetre;
    std::deque<std::optional<std::string>> reponses;
    std::vector<DemandeFichier> demandes;
};

TEST_F(MenuFichier, DialogsCheckTheExtensionWithoutChangingThePath) {
    struct Cas {
        bool enregistrer;
        std::optional<std::string> choisi;
        std::string rendu;
        bool extinval;
    } cas[] = {
        {true, "/w/Poutre 1", "/w/Poutre 1.ZEL", false},
        {true, "/w/p.zel", "/w/p.zel", false},
        {true, " /w/p.ZEL ", "/w/p.ZEL", false},
        {true, "/w/p.txt", "", true},
        {true, std::nullopt, "", false},
        {true, "  ", "", false},
        {false, "/w/p.zel", "/w/p.zel", false},
        {false, "/w/Copie.ZEL.bak", "/w/Copie.ZEL.bak", false},
        {false, "/w/p.txt", "", true},
        {false, std::nullopt, "", false},
    };
    ouvrir();
    for (const Cas& c : cas) {
        headless.messages.clear();
        demandes.clear();
        reponses = {c.choisi};
        const std::string rendu =
            c.enregistrer ? EnregistrerSous(fenetre.get(), "zel", "/travail/", fenetre->choixFichier)
                          : OpenFile(fenetre.get(), "ZEL", "/travail/", fenetre->choixFichier);
        const std::string nom = c.choisi.value_or("(cancel)");
        EXPECT_EQ(rendu, c.rendu) << nom;
        EXPECT_EQ(boites(), c.extinval ? std::vector<std::string>{"EXTINVAL"}
                                       : std::vector<std::string>{})
            << nom;
        ASSERT_EQ(demandes.size(), 1u) << nom;
        EXPECT_EQ(demandes[0].dossier, "/travail") << nom;
        EXPECT_EQ(demandes[0].extension, "ZEL") << nom;
        EXPECT_EQ(demandes[0].enregistrer, c.enregistrer) << nom;
    }
}

TEST_F(MenuFichier, SaveAsAsksBeforeReplacingAFile) {
    ouvrir();
    const std::string existant = projetSur("a.ZEL", "P5000");
    const std::string autre = travail.file("b.ZEL");
    const std::string question = "CONFIRMERENREGISTRER " + existant;
    struct Cas {
        const char* nom;
        std::vector<int> answers;
        std::string rendu;
        size_t dialogues;
    } cas[] = {
        {"yes", {Answer::Yes}, existant, 1},
        {"no shows the dialog again", {Answer::No}, autre, 2},
        {"cancel", {Answer::Cancel}, "", 1},
        {"closed box", {Answer::None}, "", 1},
    };
    for (const Cas& c : cas) {
        headless.messages.clear();
        demandes.clear();
        headless.scriptedAnswers.assign(c.answers.begin(), c.answers.end());
        reponses = {existant, autre};
        EXPECT_EQ(EnregistrerSous(fenetre.get(), "ZEL", app.run.RepTravail, fenetre->choixFichier),
                  c.rendu)
            << c.nom;
        EXPECT_EQ(boites(), std::vector<std::string>{question}) << c.nom;
        EXPECT_EQ(demandes.size(), c.dialogues) << c.nom;
    }
}

TEST_F(MenuFichier, SaveOpenAndTheRecentList) {
    app.project.NomAffaire = "P7200";
    app.run.DonneesEnregistrees = FlagFalse;
    ouvrir();
    EXPECT_FALSE(item(6)->isVisible());
    EXPECT_FALSE(std::filesystem::exists(liste()));

    // A new project has no path: Save asks for a name.
    reponses = {travail.file("b1")};
    fenetre->Mnu_sFichier_Click(2);
    const std::string b1 = travail.file("b1.ZEL");
    EXPECT_TRUE(boites().empty());
    EXPECT_EQ(app.run.FichierProjet, b1);
    EXPECT_TRUE(FichierExiste(b1));
    EXPECT_NE(app.run.DonneesEnregistrees, FlagFalse);
    EXPECT_EQ(cheminAffiche(), QString::fromStdString("T47 : " + b1));
    EXPECT_EQ(LireDernierFichier(liste(), 1), b1);
    EXPECT_TRUE(item(6)->isVisible());
    EXPECT_EQ(item(7)->text(), "1 - b1.ZEL");
    for (int i : {8, 9, 10})
        EXPECT_FALSE(item(i)->isVisible()) << i;

    // Open on a saved project asks nothing before the dialog.
    const std::string b2 = projetSur("b2.zel", "P3000");
    reponses = {b2};
    demandes.clear();
    fenetre->Mnu_sFichier_Click(1);
    EXPECT_EQ(boites(), std::vector<std::string>{});
    EXPECT_EQ(demandes.size(), 1u);
    EXPECT_EQ(app.project.NomAffaire, "P3000");
    EXPECT_EQ(app.run.FichierProjet, b2);
    EXPECT_EQ(item(7)->text(), "1 - b2.zel");
    EXPECT_EQ(item(8)->text(), "2 - b1.ZEL");
    EXPECT_TRUE(item(8)->isVisible());
    EXPECT_FALSE(item(9)->isVisible());

    // The second recent file, on an unsaved project: OK to the question.
    app.run.DonneesEnregistrees = FlagFalse;
    repondre({Answer::Ok});
    fenetre->Mnu_sFichier_Click(8);
    EXPECT_EQ(boites(), std::vector<std::string>{"CONFIRMEROUVRIR"});
    EXPECT_EQ(app.project.NomAffaire, "P7200");
    EXPECT_EQ(app.run.FichierProjet, b1);
    EXPECT_EQ(item(7)->text(), "1 - b1.ZEL");

    // Open on an unsaved project: Cancel opens no dialog.
    app.run.DonneesEnregistrees = FlagFalse;
    headless.messages.clear();
    demandes.clear();
    repondre({Answer::Cancel});
    fenetre->Mnu_sFichier_Click(1);
    EXPECT_EQ(boites(), std::vector<std::string>{"CONFIRMEROUVRIR"});
    EXPECT_TRUE(demandes.empty());
}

TEST_F(MenuFichier, AFailedOpenKeepsTheProjectAndItsPath) {
    app.project.NomAffaire = "P7200";
    app.run.FichierProjet = travail.file("current.ZEL");
    ouvrir();
    const std::string abime = travail.file("bad.ZEL");
    std::ofstream(abime) << "not a project\r\n";
    reponses = {abime};
    fenetre->Mnu_sFichier_Click(1);
    EXPECT_EQ(boites().size(), 1u);  // the reader's own report
    EXPECT_EQ(app.project.NomAffaire, "P7200");
    EXPECT_EQ(app.run.FichierProjet, travail.file("current.ZEL"));
    EXPECT_FALSE(std::filesystem::exists(liste()));
}

// Save writes the project's own file: it asks nothing, whether the file is
// there or was deleted meanwhile, and leaves the work folder alone.
TEST_F(MenuFichier, SaveWritesTheProjectsOwnFileWithoutAQuestion) {
    const std::string b1 = projetSur("b1.ZEL", "P1000");
    app.run.FichierProjet = b1;
    app.run.RepTravail = "/elsewhere/";
    ouvrir();
    for (const char* cas : {"existing", "deleted"}) {
        SCOPED_TRACE(cas);
        if (std::string(cas) == "deleted")
            std::filesystem::remove(b1);
        app.project.NomAffaire = std::string("P2000 ") + cas;
        headless.messages.clear();
        fenetre->Mnu_sFichier_Click(2);
        EXPECT_TRUE(boites().empty());
        EXPECT_TRUE(demandes.empty());
        EXPECT_NE(readRaw(b1).find("P2000 " + std::string(cas)), std::string::npos);
        EXPECT_EQ(app.run.FichierProjet, b1);
        EXPECT_EQ(app.run.RepTravail, "/elsewhere/");
        EXPECT_EQ(LireDernierFichier(liste(), 1), b1);
    }
}

// The project takes a path only once a write went through: a cancelled
// choice of name or a write that failed leaves it the file it was (or none).
TEST_F(MenuFichier, TheProjectTakesAPathOnlyOnceItIsWritten) {
    const std::string ancien = projetSur("earlier.ZEL", "P600");
    const std::string impossible = travail.file("no/such/folder/p.ZEL");
    struct Cas {
        const char* nom;
        std::string chemin;  // the project's path before
        int item;            // 2 Save, 3 Save as, -1 closing the window
        std::optional<std::string> dialogue;
        size_t boites;
    } cas[] = {
        {"save as, cancelled", ancien, 3, std::nullopt, 0},
        {"save as, write failed", ancien, 3, impossible, 1},
        {"save of a new project, cancelled", "", 2, std::nullopt, 0},
        {"save of a new project, write failed", "", 2, impossible, 1},
        {"saved on closing, cancelled", "", -1, std::nullopt, 1},
        {"saved on closing, write failed", "", -1, impossible, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        app.run.FichierProjet = c.chemin;
        app.run.DonneesEnregistrees = FlagFalse;
        app.project.NomAffaire = "P4321";  // changed: an untouched new project asks nothing
        ouvrir();
        reponses = {c.dialogue};
        if (c.item < 0) {
            repondre({Answer::Yes});
            EXPECT_FALSE(fenetre->close());
        } else {
            fenetre->Mnu_sFichier_Click(c.item);
        }
        EXPECT_EQ(boites().size(), c.boites);
        EXPECT_EQ(app.run.FichierProjet, c.chemin);
        EXPECT_EQ(cheminAffiche(), QString::fromStdString("T47 : " + c.chemin));
        EXPECT_FALSE(std::filesystem::exists(liste()));
        fenetre.reset();
    }
}

TEST_F(MenuFichier, AFailedSaveUpdatesNeitherTheListNorTheWorkFolder) {
    const std::string lectureSeule = projetSur("ro.ZEL", "P1000");
    std::filesystem::permissions(lectureSeule, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    app.run.RepTravail = "/elsewhere/";
    const std::string ancien = projetSur("earlier.ZEL", "P600");
    app.run.FichierProjet = ancien;
    ouvrir();
    reponses = {lectureSeule};
    repondre({Answer::Yes});
    fenetre->Mnu_sFichier_Click(3);
    ASSERT_EQ(boites().size(), 2u);
    EXPECT_EQ(boites()[1].rfind("[EcrireZEL]:", 0), 0u) << boites()[1];
    EXPECT_EQ(app.run.DonneesEnregistrees, FlagFalse);
    EXPECT_EQ(app.run.RepTravail, "/elsewhere/");
    EXPECT_FALSE(std::filesystem::exists(liste()));
    // Nothing was written under the new name: the project keeps its path.
    EXPECT_EQ(app.run.FichierProjet, ancien);
}

TEST_F(MenuFichier, NewAsksEveryTime) {
    app.project.NomAffaire = "P7200";
    app.run.FichierProjet = travail.file("b1.ZEL");
    ouvrir();
    repondre({Answer::Cancel});
    fenetre->Mnu_sFichier_Click(0);
    EXPECT_EQ(boites(), std::vector<std::string>{"CONFIRMERNOUVEAU"});
    EXPECT_EQ(app.project.NomAffaire, "P7200");
    repondre({Answer::Ok});
    fenetre->Mnu_sFichier_Click(0);
    EXPECT_NE(app.project.NomAffaire, "P7200");
    EXPECT_EQ(app.run.FichierProjet, "");
    EXPECT_EQ(cheminAffiche(), "T47 : ");
}

// After OK to "open another project anyway?", a recent file gone or
// damaged: the reader's report (or "not found"), the unsaved project and its
// path stay, and the dead entry leaves the list, the others moving up.
TEST_F(MenuFichier, ARecentFileThatCannotBeReadKeepsTheProjectAndLeavesTheList) {
    for (bool parti : {true, false}) {
        SCOPED_TRACE(parti ? "moved away" : "damaged");
        std::filesystem::remove(liste());
        const std::string garde = projetSur("kept.ZEL", "P1000");
        const std::string mort = projetSur("dead.ZEL", "P2000");
        AjouterDernierFichier(liste(), garde);
        AjouterDernierFichier(liste(), mort);
        if (parti)
            std::filesystem::remove(mort);
        else
            std::ofstream(mort, std::ios::trunc) << "not a project\r\n";
        app.project.NomAffaire = "P7200";
        app.run.FichierProjet = travail.file("current.ZEL");
        app.run.DonneesEnregistrees = FlagFalse;
        const ProjectData avant = app.project;
        ouvrir();
        EXPECT_EQ(item(7)->text(), "1 - dead.ZEL");
        repondre({Answer::Ok});
        fenetre->Mnu_sFichier_Click(7);
        ASSERT_EQ(boites().size(), 2u);
        EXPECT_EQ(boites()[0], "CONFIRMEROUVRIR");
        if (parti) {
            EXPECT_EQ(boites()[1], "FICHIERNONTROUVE " + mort);
        }
        EXPECT_TRUE(app.project == avant);
        EXPECT_EQ(app.run.FichierProjet, travail.file("current.ZEL"));
        EXPECT_EQ(app.run.DonneesEnregistrees, FlagFalse);
        EXPECT_EQ(LireDerniersFichiers(liste()).nombre(), 1);
        EXPECT_EQ(LireDernierFichier(liste(), 1), garde);
        EXPECT_EQ(item(7)->text(), "1 - kept.ZEL");
        EXPECT_FALSE(item(8)->isVisible());
    }
}

// A new project nobody changed has nothing to lose: Open and quitting ask
// nothing; once changed, they ask.
TEST_F(MenuFichier, AnUntouchedNewProjectAsksNothingBeforeOpenOrQuit) {
    app.run.DonneesEnregistrees = FlagFalse;
    app.run.FichierProjet.clear();
    ouvrir();
    fenetre->Mnu_sFichier_Click(1);  // the chooser is cancelled
    EXPECT_EQ(boites(), std::vector<std::string>{});
    EXPECT_EQ(demandes.size(), 1u);
    // New, then the same: still nothing to lose.
    repondre({Answer::Ok});
    fenetre->Mnu_sFichier_Click(0);
    headless.messages.clear();
    EXPECT_TRUE(fenetre->Form_Unload());
    EXPECT_EQ(boites(), std::vector<std::string>{});

    app.project.NomAffaire = "P5000";
    repondre({Answer::Cancel});
    fenetre->Mnu_sFichier_Click(1);
    EXPECT_EQ(boites(), std::vector<std::string>{"CONFIRMEROUVRIR"});
    headless.messages.clear();
    repondre({Answer::Cancel});
    EXPECT_FALSE(fenetre->Form_Unload());
    EXPECT_EQ(boites(), std::vector<std::string>{"CONFIRMERQUITTER"});
}

TEST_F(MenuFichier, QuittingAsksForAnUnsavedProject) {
    const std::string b1 = projetSur("b1.ZEL", "P1000");
    struct Cas {
        const char* nom;
        bool enregistre;
        std::vector<int> answers;
        std::optional<std::string> dialogue;
        bool ferme;
        bool ecrit;
    } cas[] = {
        {"saved", true, {}, std::nullopt, true, false},
        {"unsaved, no", false, {Answer::No}, std::nullopt, true, false},
        {"unsaved, cancel", false, {Answer::Cancel}, std::nullopt, false, false},
        // Its own file is written without a second question.
        {"yes", false, {Answer::Yes}, std::nullopt, true, true},
        // A project without a path asks for a name.
        {"no path, yes, cancelled dialog", false, {Answer::Yes}, std::nullopt, false, false},
        {"no path, yes, new name", false, {Answer::Yes}, travail.file("b2"), true, false},
    };
    for (const Cas& c : cas) {
        const std::string avant = readRaw(b1);
        app.run.FichierProjet = std::string(c.nom).starts_with("no path") ? "" : b1;
        app.run.DonneesEnregistrees = toFlag(c.enregistre);
        app.project.NomAffaire = "P4321";
        const std::string fichiers[] = {CheminNote(app.run), CheminDiagrammes(app.run),
                                        donnees.file("ZEL.DMP")};
        for (const std::string& fichier : fichiers)
            std::ofstream(fichier) << "run";
        ouvrir();
        headless.scriptedAnswers.assign(c.answers.begin(), c.answers.end());
        reponses = {c.dialogue};
        EXPECT_EQ(fenetre->close(), c.ferme) << c.nom;
        EXPECT_EQ(readRaw(b1) != avant, c.ecrit) << c.nom;
        for (const std::string& fichier : fichiers)
            EXPECT_EQ(std::filesystem::exists(fichier), !c.ferme) << c.nom << " " << fichier;
        EXPECT_EQ(FichierExiste(travail.file("b2.ZEL")), c.dialogue.has_value()) << c.nom;
        // The project in memory is never touched by the question.
        EXPECT_EQ(app.project.NomAffaire, "P4321") << c.nom;
        fenetre.reset();
        std::filesystem::remove(travail.file("b2.ZEL"));
    }
}

TEST_F(MenuFichier, AFailedSaveOnQuittingKeepsTheWindowOpen) {
    const std::string lectureSeule = projetSur("ro.ZEL", "P1000");
    std::filesystem::permissions(lectureSeule, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    app.run.FichierProjet = lectureSeule;
    app.run.DonneesEnregistrees = FlagFalse;
    std::ofstream(CheminNote(app.run)) << "note";
    ouvrir();
    repondre({Answer::Yes});
    EXPECT_FALSE(fenetre->close());
    EXPECT_EQ(boites().size(), 2u);  // the question and the writer's report
    EXPECT_TRUE(std::filesystem::exists(CheminNote(app.run)));
}

}  // namespace
}  // namespace zel
