// The main window driven offscreen: its texts, its toolbar state, every
// command with its redraw, the calculation under the lock. The commands are
// recording fakes; messages go to the headless platform.

#include "core/Files.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/PictureBank.h"
#include "core/tests/TestSupport.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/main/Frm_ZEL.h"
#include "ui/main/ZoneDessin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace zel {
namespace {

// The command buttons by key, with the line of "#ZEL" that holds their tooltip.
const std::pair<const char*, int> Bulles[] = {
    {"references", 30}, {"parametres", 31}, {"dalle", 32},        {"section", 33},
    {"materiaux", 34},  {"connexion", 35},  {"maintiens", 36},    {"etaiement", 37},
    {"charges", 38},    {"feu", 39},        {"gamma", 40},        {"combinaisons", 41},
    {"vibrations", 42}, {"edition", 43},    {"diagrammes", 44},   {"zoom", 45},
};

// A language file whose line n of "#ZEL" reads prefix + n, after the marker
// line given, with `count` lines.
void writeLanguage(const std::string& path, const std::string& prefix,
                   const std::string& marker = "#ZEL", int count = 47) {
    std::ofstream file(path, std::ios::binary);
    file << "Test texts\r\n"
         << "NONDISPONIBLE : " << prefix << "-na\r\n"
         << "BACNONDEFINIPOURCONNEXION : " << prefix << "-deck\r\n"
         << marker << "\r\n";
    for (int n = 1; n <= count; ++n)
        file << prefix << n << "\r\n";
}

class FenetrePrincipale : public ::testing::Test {
protected:
    FenetrePrincipale() {
        std::filesystem::copy_file(std::string(ZEL_TEST_SHARE_DIR) + PictureBankName,
                                   install.file(PictureBankName));
        writeLanguage(install.file("ZEL_UK.MSG"), "T");
        InitialiserUnites(app.settings.Unites);
        app.run.Langue = "UK";
        app.run.RepInstallation = install.folder();
        app.run.RepCatalogues = catalogues.folder();
        app.run.FichierProjet = "/home/anne/b1.ZEL";
        app.project.TypePoutre = 2;
        app.project.TypeDalle = 2;
        app.project.Bac.LargeurB1 = 6;
        app.project.Bac.LargeurB2 = 11;
        app.project.Bac.Entraxe = 15;
        app.project.Bac.Hauteur = 5.8;
    }

    // Every command a recorder; each dialog may set DonneesModifiees.
    CommandesFenetre toutes() {
        CommandesFenetre c;
        const auto dialogue = [this](const std::string& nom) {
            return [this, nom](Frm_ZEL&) {
                journal.push_back(nom + (app.run.DonneesModifiees ? " modifiees" : ""));
                if (dialogueModifie)
                    app.run.DonneesModifiees = FlagTrue;
            };
        };
        c.References = dialogue("References");
        c.ParametresGeneraux = dialogue("ParametresGeneraux");
        c.Dalle = dialogue("Dalle");
        c.Section = dialogue("Section");
        c.Materiaux = dialogue("Materiaux");
        c.Connecteur = dialogue("Connecteur");
        c.Connexion = dialogue("Connexion");
        c.Etaiement = dialogue("Etaiement");
        c.Maintiens = dialogue("Maintiens");
        c.Chargement = dialogue("Chargement");
        c.Feu = dialogue("Feu");
        c.Coefficients = [this](Frm_ZEL&) {
            journal.push_back("Coefficients " + std::to_string(app.run.EditionCoefficientsDefaut));
        };
        c.Combinaisons = dialogue("Combinaisons");
        c.HIVOSS = dialogue("HIVOSS");
        c.Edition = [this](Frm_ZEL&) {
            journal.push_back(std::string("Edition") + (fenetre->interfaceBloquee() ? " locked" : ""));
        };
        c.Diagrammes = dialogue("Diagrammes");
        c.ExecuterCalculs = [this] { journal.push_back("ExecuterCalculs"); };
        c.DessinerVue = [this](Frm_ZEL&, int vue, double&) {
            journal.push_back("DessinerVue " + std::to_string(vue) + " echelle " +
                              std::to_string(static_cast<int>(app.run.EchelleDessin)));
        };
        return c;
    }

    void ouvrir(CommandesFenetre commandes) {
        fenetre = std::make_unique<Frm_ZEL>(app, std::move(commandes));
        journal.clear();
    }
    void ouvrir() { ouvrir(toutes()); }

    QAction* bouton(const char* cle) {
        QAction* action = fenetre->findChild<QAction*>(cle);
        EXPECT_TRUE(action) << cle;
        return action;
    }
    template <class T = QWidget>
    T* controle(const char* nom) {
        T* found = fenetre->findChild<T*>(nom);
        EXPECT_TRUE(found) << nom;
        return found;
    }
    QString titre(const char* item) { return controle<QAction>(item)->text(); }
    QToolBar* toolbar() { return controle<QToolBar>("Toolbar"); }

    test::ScratchFolder install;
    test::ScratchFolder catalogues;
    ScopedLanguageFiles files{install.folder(), "UK"};
    HeadlessPlatform headless;
    ScopedPlatform scope{headless};
    Application app;
    bool dialogueModifie = false;
    std::vector<std::string> journal;
    std::unique_ptr<Frm_ZEL> fenetre;
};

TEST_F(FenetrePrincipale, TakesEveryTextOfItsSectionInItsPlace) {
    ouvrir();
    EXPECT_EQ(fenetre->windowTitle(), "T1");
    EXPECT_EQ(controle<QMenu>("Mnu_Fichier")->title(), "T2");
    EXPECT_EQ(controle<QMenu>("Mnu_Edition")->title(), "T8");
    EXPECT_EQ(controle<QMenu>("Mnu_Options")->title(), "T16");
    EXPECT_EQ(controle<QMenu>("Mnu_Quid")->title(), "&?");
    const std::pair<const char*, const char*> items[] = {
        {"Mnu_sFichier(0)", "T3"},  {"Mnu_sFichier(3)", "T6"},  {"Mnu_sFichier(5)", "Quitter"},
        {"Mnu_sEdition(0)", "T9"},  {"Mnu_sEdition(2)", "T11"}, {"Mnu_sEdition(4)", "T12"},
        {"Mnu_sEdition(5)", "T13"}, {"Mnu_sEdition(7)", "T14"}, {"Mnu_sEdition(8)", "T15"},
        {"Mnu_sOption(0)", "T17"},  {"Mnu_sOption(3)", "T20"},  {"Mnu_sQuid(0)", "T21"},
        {"Mnu_sQuid(1)", "T22"},
    };
    for (const auto& [item, text] : items)
        EXPECT_EQ(titre(item), text == std::string("Quitter") ? "T7" : text) << item;
    const std::pair<const char*, const char*> boxes[] = {
        {"CCh_CasDeCharges(0)", "T23 (G)"},  {"CCh_CasDeCharges(1)", "T23 (Q1)"},
        {"CCh_CasDeCharges(2)", "T23 (Q2)"}, {"CCh_CasConstruction(0)", "T23 (g)"},
        {"CCh_CasConstruction(1)", "T23 (Qc)"}, {"CCh_TypeCharges(0)", "T24"},
        {"CCh_TypeCharges(2)", "T26"},       {"Opt_DessinPhase(0)", "T27"},
        {"Opt_DessinPhase(1)", "T28"},
    };
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(controle<QAbstractButton>(box)->text(), text) << box;
    EXPECT_EQ(controle<QLabel>("Etq_CalculEnCours")->text(), "T29");
    EXPECT_EQ(controle<QLabel>("Panels(3)")->text(), "T46 : kN - mm");
    EXPECT_EQ(controle<QLabel>("Panels(4)")->text(), "T47 : /home/anne/b1.ZEL");
    app.run.FichierProjet = "";
    fenetre->BarredEtat();
    EXPECT_EQ(controle<QLabel>("Panels(4)")->text(), "T47 : ");
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(FenetrePrincipale, AMarkerLineWithAnythingAfterItKeepsTheBuiltInTexts) {
    for (const char* marker : {"#ZEL ", "#ZEL comment", "#ZELX", " #ZEL"}) {
        writeLanguage(install.file("ZEL_UK.MSG"), "T", marker);
        ouvrir();
        EXPECT_EQ(fenetre->windowTitle(), "Calcul de poutre mixte") << marker;
        EXPECT_EQ(titre("Mnu_sEdition(1)"), "Editer le catalogue BACS") << marker;
        EXPECT_EQ(controle<QAbstractButton>("CCh_CasConstruction(1)")->text(), "Cas n°1") << marker;
        EXPECT_EQ(controle<QLabel>("Etq_CalculEnCours")->text(), "Calcul en cours") << marker;
        for (const auto& [cle, ligne] : Bulles)
            if (std::string(cle) != "zoom") {
                EXPECT_EQ(bouton(cle)->toolTip(), "") << marker << " " << cle;
            }
    }
    EXPECT_TRUE(headless.messages.empty());
    EXPECT_EQ(headless.beeps, 0);
}

TEST_F(FenetrePrincipale, ASectionCutShortKeepsTheLinesReadAndSaysSo) {
    writeLanguage(install.file("ZEL_UK.MSG"), "T", "#ZEL", 10);
    ouvrir();
    EXPECT_EQ(titre("Mnu_sEdition(1)"), "T10");
    EXPECT_EQ(titre("Mnu_sEdition(2)"), "Editer le catalogue MATERIAUX DE PROTECTION");
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "[LireMSG]:Input past end of file");
    EXPECT_EQ(headless.beeps, 1);
}

TEST_F(FenetrePrincipale, TooltipsFollowAChangeOfLanguagePairedByKey) {
    ouvrir();
    writeLanguage(install.file("ZEL_F.MSG"), "F");
    ScopedLanguageFiles french(install.folder(), "F");
    fenetre->LireMSG();
    fenetre->InitialiserBulles();
    for (const auto& [cle, ligne] : Bulles)
        EXPECT_EQ(bouton(cle)->toolTip().toStdString(), "F" + std::to_string(ligne)) << cle;
    int separators = 0;
    for (QAction* action : toolbar()->actions())
        if (action->isSeparator()) {
            ++separators;
            EXPECT_EQ(action->toolTip(), "");
        }
    EXPECT_EQ(separators, 10);
    EXPECT_EQ(toolbar()->actions().size(), 26);
    EXPECT_TRUE(bouton("zoom")->isCheckable());
}

TEST_F(FenetrePrincipale, ToolbarStateFollowsTheProjectAndTheCommandsThatExist) {
    struct Cas {
        const char* what;
        int type, etaiement, expert;
        double gauche, droite;
        int resultats;
        bool sansConnexion;  // the connection dialogs not built
        // expected: enabled state of diagrammes, connexion, etaiement, maintiens, vibrations,
        // and whether vibrations is visible
        bool eDiagrammes, eConnexion, eEtaiement, eMaintiens, eVibrations, vibrationsVisible;
    };
    const Cas cases[] = {
        {"composite, unpropped", 2, 0, 0, 0, 0, 0, false, false, true, true, true, true, false},
        {"composite fully propped", 2, 1, 0, 0, 0, 0, false, false, true, true, false, true, false},
        {"steel beam", 1, 1, 0, 0, 0, 0, false, false, false, false, true, true, false},
        {"slim floor", 4, 0, 0, 0, 0, 0, false, false, false, false, false, true, false},
        {"type 6", 6, 0, 0, 0, 0, 0, false, false, false, false, false, true, false},
        {"results valid", 2, 0, 0, 0, 0, FlagTrue, false, true, true, true, true, true, false},
        {"expert, no cantilever", 2, 0, FlagTrue, 0, 0, 0, false, false, true, true, true, true, true},
        {"expert, left cantilever", 2, 0, FlagTrue, 80, 0, 0, false, false, true, true, true, false, true},
        {"expert, right cantilever", 1, 0, FlagTrue, 0, 90, 0, false, false, false, false, true, false,
         true},
        {"connection not built", 2, 0, 0, 0, 0, 0, true, false, false, true, true, true, false},
    };
    for (const Cas& c : cases) {
        app.project.TypePoutre = c.type;
        app.project.Etaiement.TypeEtaiement = c.etaiement;
        app.run.ModeExpert = c.expert;
        app.project.Portees[0] = c.gauche;
        app.project.Portees[2] = c.droite;
        app.run.ResultatsValides = c.resultats;
        CommandesFenetre commandes = toutes();
        if (c.sansConnexion)
            commandes.Connexion = nullptr;
        ouvrir(commandes);
        EXPECT_EQ(bouton("diagrammes")->isEnabled(), c.eDiagrammes) << c.what;
        EXPECT_EQ(bouton("connexion")->isEnabled(), c.eConnexion) << c.what;
        EXPECT_EQ(bouton("etaiement")->isEnabled(), c.eEtaiement) << c.what;
        EXPECT_EQ(bouton("maintiens")->isEnabled(), c.eMaintiens) << c.what;
        EXPECT_EQ(bouton("vibrations")->isVisible(), c.vibrationsVisible) << c.what;
        if (c.vibrationsVisible) {
            EXPECT_EQ(bouton("vibrations")->isEnabled(), c.eVibrations) << c.what;
        }
        EXPECT_TRUE(bouton("references")->isEnabled()) << c.what;
        EXPECT_EQ(controle<QLabel>("Etq_ModeExpert")->isVisibleTo(fenetre.get()), c.expert != 0)
            << c.what;
        if (c.sansConnexion) {
            EXPECT_EQ(bouton("connexion")->toolTip(), "T-na");
        }
    }
}

TEST_F(FenetrePrincipale, CommandsNotBuiltStayInPlaceDisabledAndSayWhy) {
    CommandesFenetre rien;
    rien.DessinerVue = toutes().DessinerVue;
    ouvrir(rien);
    for (const auto& [cle, ligne] : Bulles) {
        const bool zoom = std::string(cle) == "zoom";
        EXPECT_EQ(bouton(cle)->isEnabled(), zoom) << cle;
        EXPECT_EQ(bouton(cle)->toolTip(), zoom ? "T45" : "T-na") << cle;
    }
    // The menu items of commands outside the window too; the project file
    // commands, quitting and the two views are the window's own.
    EXPECT_FALSE(controle<QAction>("Mnu_sOption(2)")->isEnabled());
    EXPECT_EQ(controle<QAction>("Mnu_sOption(2)")->toolTip(), "T-na");
    for (const char* own : {"Mnu_sFichier(0)", "Mnu_sFichier(1)", "Mnu_sFichier(2)",
                            "Mnu_sFichier(3)", "Mnu_sFichier(5)",
                            "Mnu_sEdition(4)", "Mnu_sEdition(5)"})
        EXPECT_TRUE(controle<QAction>(own)->isEnabled()) << own;
}

TEST_F(FenetrePrincipale, EachCommandRedrawsAsItsRuleSays) {
    struct Cas {
        const char* cle;
        int vue;        // 1 cross-section, 2 elevation
        bool modifie;   // the dialog reports a change of drawn data
        std::vector<std::string> attendu;
    };
    const std::string entiere = "DessinerVue 2 echelle 0", entiereSection = "DessinerVue 1 echelle 0";
    const std::string zoomGarde = "DessinerVue 2 echelle 7";
    const Cas cases[] = {
        {"references", 2, true, {"References"}},
        {"parametres", 2, true, {"ParametresGeneraux", entiere}},
        {"parametres", 2, false, {"ParametresGeneraux"}},
        {"dalle", 1, true, {"Dalle", entiereSection}},
        {"section", 2, true, {"Section", entiere}},
        {"section", 2, false, {"Section"}},
        {"materiaux", 2, false, {"Materiaux", zoomGarde}},
        {"etaiement", 2, true, {"Etaiement", entiere}},
        {"etaiement", 1, true, {"Etaiement"}},
        {"maintiens", 1, true, {"Maintiens", entiereSection}},
        {"maintiens", 2, false, {"Maintiens"}},
        {"charges", 2, true, {"Chargement", entiere}},
        {"charges", 1, true, {"Chargement"}},
        {"feu", 2, true, {"Feu"}},
        {"combinaisons", 2, true, {"Combinaisons"}},
        {"diagrammes", 2, true, {"Diagrammes"}},
        {"connexion", 2, true, {"Connecteur", "Connexion modifiees"}},
    };
    app.run.ResultatsValides = FlagTrue;
    app.run.ModeExpert = FlagTrue;
    for (const Cas& c : cases) {
        ouvrir();
        fenetre->Mnu_sEdition_Click(c.vue == 1 ? 4 : 5);
        journal.clear();
        dialogueModifie = c.modifie;
        app.run.DonneesModifiees = FlagTrue;  // cleared before the dialog
        app.run.EchelleDessin = 7;
        bouton(c.cle)->trigger();
        EXPECT_EQ(journal, c.attendu) << c.cle << " view " << c.vue;
    }
}

TEST_F(FenetrePrincipale, AModifiedDialogReleasesTheZoomButton) {
    ouvrir();
    bouton("zoom")->trigger();
    EXPECT_TRUE(bouton("zoom")->isChecked());
    EXPECT_EQ(fenetre->zoneDessin()->cursor().shape(), Qt::CrossCursor);
    dialogueModifie = true;
    bouton("parametres")->trigger();
    EXPECT_FALSE(bouton("zoom")->isChecked());
    EXPECT_EQ(fenetre->zoneDessin()->cursor().shape(), Qt::ArrowCursor);
    // Releasing the button by hand shows the whole view again.
    bouton("zoom")->trigger();
    journal.clear();
    bouton("zoom")->trigger();
    EXPECT_EQ(journal, std::vector<std::string>{"DessinerVue 1 echelle 0"});
}

TEST_F(FenetrePrincipale, FactorsOfTheProjectAreTheOnesTheToolbarEdits) {
    ouvrir();
    app.run.EditionCoefficientsDefaut = FlagTrue;
    bouton("gamma")->trigger();
    EXPECT_EQ(journal, std::vector<std::string>{"Coefficients 0"});
}

TEST_F(FenetrePrincipale, AnUndefinedDeckRefusesTheConnectionButASolidSlabIsNotExamined) {
    app.project.Bac.Hauteur = 0;
    ouvrir();
    bouton("connexion")->trigger();
    EXPECT_TRUE(journal.empty());
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "T-deck");
    EXPECT_EQ(headless.messages[0].style, MessageStyle::Exclamation | MessageStyle::Ok);

    app.project.TypeDalle = 0;
    bouton("connexion")->trigger();
    // The connector dialog records only: closing it as Cancel still opens the zones.
    EXPECT_EQ(journal, (std::vector<std::string>{"Connecteur", "Connexion"}));
    EXPECT_EQ(headless.messages.size(), 1u);
}

TEST_F(FenetrePrincipale, LoadsTheLogosTheIconAndTheToolbarPictures) {
    writeAllBytes(catalogues.file("CompanyLogo.BMP"),
                  readBankPicture(install.file(PictureBankName), "TENVARO").value());
    ouvrir();
    EXPECT_FALSE(fenetre->logos().logoFabricant.isNull());
    EXPECT_FALSE(fenetre->logos().logoSociete.isNull());
    EXPECT_EQ(fenetre->logos().cheminLogoSociete, catalogues.file("CompanyLogo.BMP"));
    EXPECT_FALSE(fenetre->windowIcon().isNull());
    for (const auto& [cle, ligne] : Bulles)
        EXPECT_FALSE(bouton(cle)->icon().isNull()) << cle;

    SupprimerFichier(catalogues.file("CompanyLogo.BMP"));
    ouvrir();
    EXPECT_TRUE(fenetre->logos().logoSociete.isNull());
    EXPECT_EQ(fenetre->logos().cheminLogoSociete, "");
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(FenetrePrincipale, OpensOnTheCrossSectionViewDrawnWhole) {
    CommandesFenetre commandes = toutes();
    std::vector<std::string> auChargement;
    commandes.DessinerVue = [&](Frm_ZEL&, int vue, double&) {
        auChargement.push_back(std::to_string(vue) + " " + std::to_string(int(app.run.EchelleDessin)));
    };
    app.run.EchelleDessin = 3;
    ouvrir(commandes);
    EXPECT_EQ(auChargement, std::vector<std::string>{"1 0"});
    EXPECT_EQ(fenetre->vueCourante(), 1);
    EXPECT_TRUE(controle<QAction>("Mnu_sEdition(4)")->isChecked());
    EXPECT_FALSE(controle<QWidget>("Cdr_OptionsDessin")->isVisibleTo(fenetre.get()));
    fenetre->Mnu_sEdition_Click(5);
    EXPECT_TRUE(controle<QWidget>("Cdr_OptionsDessin")->isVisibleTo(fenetre.get()));
    EXPECT_TRUE(controle<QWidget>("Cdr_OptionsDessinConstruction")->isVisibleTo(fenetre.get()));
    app.project.Etaiement.TypeEtaiement = 1;
    controle<QRadioButton>("Opt_DessinPhase(0)")->setChecked(true);
    fenetre->Mnu_sEdition_Click(5);
    EXPECT_FALSE(controle<QWidget>("Cdr_OptionsDessinConstruction")->isVisibleTo(fenetre.get()));
    EXPECT_TRUE(controle<QRadioButton>("Opt_DessinPhase(1)")->isChecked());
}

// The calculation's fake probes the window while it runs.
class Calcul : public FenetrePrincipale {
protected:
    void SetUp() override {
        CommandesFenetre commandes = toutes();
        commandes.ExecuterCalculs = [this] {
            verrouillee = fenetre->interfaceBloquee();
            barreActive = toolbar()->isEnabled();
            menusActifs = controle<QMenu>("Mnu_Options")->menuAction()->isEnabled();
            progression = controle<QWidget>("Img_Progression")->isVisibleTo(fenetre.get());
            fermee = fenetre->close();
            QSignalSpy souris(fenetre->zoneDessin(), &ZoneDessin::sourisEnfoncee);
            QTest::mouseClick(fenetre->zoneDessin(), Qt::LeftButton);
            sourisRecue = souris.count();
            QResizeEvent taille(QSize(700, 500), fenetre->size());
            QApplication::sendEvent(fenetre.get(), &taille);
            dessinsPendant = journal.size();
            journal.push_back("ExecuterCalculs");
            app.run.ResultatsValides = reussi ? FlagTrue : FlagFalse;
        };
        ouvrir(commandes);
        fenetre->show();
        journal.clear();
    }

    bool reussi = false;
    bool verrouillee = false, barreActive = true, menusActifs = true, progression = false;
    bool fermee = true;
    int sourisRecue = -1;
    size_t dessinsPendant = 99;
};

TEST_F(Calcul, AFailedCalculationUnlocksAndOpensNothing) {
    app.run.ResultatsValides = FlagTrue;
    fenetre->EtatBarredOutils();
    bouton("edition")->trigger();
    EXPECT_TRUE(verrouillee);
    EXPECT_FALSE(barreActive);
    EXPECT_FALSE(menusActifs);
    EXPECT_TRUE(progression);
    // The lock's refusals: the close, the mouse, and the redraw of a resize.
    EXPECT_FALSE(fermee);
    EXPECT_EQ(headless.beeps, 1);
    EXPECT_EQ(sourisRecue, 0);
    EXPECT_EQ(dessinsPendant, 0u);
    // After it: unlocked, the resize's redraw done, no viewer, no diagrams.
    EXPECT_EQ(journal, (std::vector<std::string>{"ExecuterCalculs", "DessinerVue 1 echelle 0"}));
    EXPECT_FALSE(fenetre->interfaceBloquee());
    EXPECT_TRUE(toolbar()->isEnabled());
    EXPECT_TRUE(controle<QMenu>("Mnu_Options")->menuAction()->isEnabled());
    EXPECT_FALSE(controle<QWidget>("Img_Progression")->isVisible());
    EXPECT_FALSE(bouton("diagrammes")->isEnabled());
    EXPECT_TRUE(fenetre->isVisible());

    QSignalSpy souris(fenetre->zoneDessin(), &ZoneDessin::sourisEnfoncee);
    QTest::mouseClick(fenetre->zoneDessin(), Qt::LeftButton);
    EXPECT_EQ(souris.count(), 1);
}

TEST_F(Calcul, ASuccessfulCalculationOpensTheNoteAfterTheUnlock) {
    reussi = true;
    bouton("edition")->trigger();
    EXPECT_EQ(journal, (std::vector<std::string>{"ExecuterCalculs", "DessinerVue 1 echelle 0",
                                                 "Edition"}));
    EXPECT_TRUE(bouton("diagrammes")->isEnabled());
    fenetre->grab().save(ZEL_TEST_OUTPUT_DIR "Frm_ZEL-after-calculation.png");
}

TEST_F(FenetrePrincipale, IsRenderedWithTheShippedTexts) {
    ScopedLanguageFiles shipped(ZEL_TEST_SHARE_DIR, "F");
    app.run.ModeExpert = FlagTrue;
    ouvrir();
    fenetre->resize(1000, 640);
    fenetre->Mnu_sEdition_Click(5);
    fenetre->show();
    EXPECT_EQ(fenetre->windowTitle(), "Calcul de poutre mixte");
    EXPECT_TRUE(fenetre->grab().save(ZEL_TEST_OUTPUT_DIR "Frm_ZEL.png"));
    fenetre->BloquerInterface(true);
    controle<QProgressBar>("ProgressBar")->setValue(40);
    EXPECT_TRUE(fenetre->grab().save(ZEL_TEST_OUTPUT_DIR "Frm_ZEL-locked.png"));
    fenetre->BloquerInterface(false);
}

TEST_F(FenetrePrincipale, F1OpensTheMainWindowPageOfTheLanguage) {
    std::filesystem::create_directories(install.file("help/UK"));
    std::ofstream(install.file("help/UK/2001.html")) << "<p></p>";
    ouvrir();
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    QTest::keyClick(fenetre.get(), Qt::Key_F1);
    EXPECT_EQ(headless.openedDocuments, std::vector<std::string>{install.file("help/UK/2001.html")});
}

}  // namespace
}  // namespace zel
