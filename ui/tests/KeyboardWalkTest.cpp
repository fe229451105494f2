// The main window driven by the keyboard alone, as a user without a mouse
// drives it: a new project by its standard key, every design-data dialog
// through the Data menu and the letter of its item (a stud chosen in the
// connector dialog, which a new beam lacks), the calculation from the
// same menu, the note paged with its paging keys, and the project saved by
// its standard key; then a whole design typed into the dialogs from the
// keyboard alone, saved, the program left and the project opened again.
// Offscreen, on the test build's installation folder.

#include "core/Flag.h"
#include "core/tests/TestSupport.h"
#include "output/Frm_Edition.h"
#include "ui/input/tests/DialogHarness.h"
#include "ui/main/CommandesProgramme.h"
#include "ui/main/Frm_ZEL.h"
#include "ui/tests/FormDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace zel {
namespace {

// The letter the item's caption marks with "&".
QChar lettreDe(const QAction* action) {
    const QString t = action->text();
    const int et = t.indexOf('&');
    return et >= 0 && et + 1 < t.size() ? t[et + 1] : QChar();
}

class MarcheAuClavier : public ::testing::Test {
protected:
    MarcheAuClavier() : fenetre(h.app, commandesDeLaFenetre(h.app)) {
        // The calculation's note and diagrams in the test's own folder.
        h.app.run.RepApplicationData = dossier.folder();
        fenetre.choixFichier = [this](QWidget*, const DemandeFichier&) {
            return std::optional<std::string>(chemin);
        };
        fenetre.show();
        activer();
    }

    void activer() {
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }

    // Alt and the menu's letter, then the item's letter.
    void parLeMenu(QMenu* menu, const QAction* item) {
        activer();
        QTest::keyClick(&fenetre, lettreDe(menu->menuAction()).toLatin1(), Qt::AltModifier);
        QWidget* ouvert = QApplication::activePopupWidget();
        ASSERT_EQ(ouvert, menu) << item->objectName().toStdString();
        QTest::keyClick(ouvert, lettreDe(item).toLower().toLatin1());
        test::laisserPasser();
    }

    // A dialog the program opened, brought in front as the window system does
    // for a user, so that the keys below go to the control with the focus.
    static void auPremierPlan(QWidget& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; }))
            << d.objectName().toStdString();
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    static std::string nomFocus() { return focus() ? focus()->objectName().toStdString() : std::string(); }
    // A key where the window system sends it: the control with the focus,
    // or the active window when none has it.
    static void touche(int cle, Qt::KeyboardModifiers m = {}) {
        QWidget* cible = focus() ? focus() : QApplication::activeWindow();
        ASSERT_TRUE(cible);
        QTest::keyClick(cible, static_cast<Qt::Key>(cle), m);
    }
    // A dialog the keys should have closed is closed, so that the test fails
    // instead of waiting on it.
    static void fermee(QDialog& d) {
        if (d.isVisible()) {
            ADD_FAILURE() << d.objectName().toStdString() << " still open";
            d.reject();
        }
    }
    // Each character to the control that has the focus then: a grid's first
    // key opens its cell editor, which takes the rest.
    static void taper(const char* texte) {
        for (const char* c = texte; *c; ++c)
            QTest::keyClick(focus(), *c);
    }
    // Tab until the control of that name has the focus, within a round of the dialog.
    static void tabJusqua(const std::string& nom) {
        for (int i = 0; i < 40 && nomFocus() != nom; ++i)
            touche(Qt::Key_Tab);
        ASSERT_EQ(nomFocus(), nom);
    }
    // OK reached by Tab and pressed by Space: the dialog must close.
    static void valider(QDialog& d) {
        tabJusqua("Cmd_OK");
        touche(Qt::Key_Space);
        EXPECT_FALSE(d.isVisible()) << d.objectName().toStdString();
    }

    test::DialogHarness h{"UK"};
    test::ScratchFolder dossier;
    std::string chemin = dossier.file("WALK.ZEL");
    Frm_ZEL fenetre;
};

TEST_F(MarcheAuClavier, NewProjectEveryDialogCalculationNoteAndSave) {
    // New (Ctrl+N) asks first; OK goes on.
    h.headless.scriptedAnswers.push_back(Answer::Ok);
    QTest::keyClick(&fenetre, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(h.aMontre(test::texteCle("CONFIRMERNOUVEAU", "UK")));
    h.headless.messages.clear();

    auto* donnees = fenetre.findChild<QMenu*>("Mnu_Donnees");
    ASSERT_TRUE(donnees);
    // Every item has a letter of its own.
    QString lettres;
    for (const QAction* item : donnees->actions()) {
        if (item->isSeparator())
            continue;
        const QChar l = lettreDe(item).toUpper();
        EXPECT_FALSE(l.isNull()) << item->text().toStdString();
        EXPECT_FALSE(lettres.contains(l)) << item->text().toStdString();
        lettres += l;
    }

    // Each design-data dialog of a new composite beam, opened and closed by Escape.
    const std::map<std::string, std::string> formes = {
        {"references", "Frm_References"},  {"parametres", "Frm_ParametresGeneraux"},
        {"dalle", "Frm_Dalle"},            {"section", "Frm_Section"},
        {"materiaux", "Frm_Materiaux"},    {"connexion", "Frm_Connecteur"},
        {"etaiement", "Frm_Etaiement"},    {"maintiens", "Frm_Maintiens"},
        {"charges", "Frm_Chargement"},     {"feu", "Frm_Feu"},
        {"gamma", "Frm_Coefficients"},     {"combinaisons", "Frm_Combinaisons"},
    };
    for (const auto& [cle, forme] : formes) {
        SCOPED_TRACE(cle);
        const auto* item = fenetre.findChild<QAction*>(QString::fromStdString(cle));
        ASSERT_TRUE(item && item->isEnabled() && item->isVisible());
        test::Robot robot;
        robot.sur<QDialog>([](QDialog& d) {
            // A new beam has no connector: the third stud of the catalogue
            // (16 x 125 mm, tall enough over the new beam's 58 mm deck),
            // chosen by the arrow key, and Enter for OK; every other dialog
            // is left by Escape.
            if (d.objectName() == "Frm_Connecteur") {
                QWidget* goujons = test::controle<QWidget>(d, "Ldr_Goujons");
                goujons->setFocus();
                for (int i = 0; i < 3; ++i)
                    QTest::keyClick(goujons, Qt::Key_Down);
                QTest::keyClick(goujons, Qt::Key_Return);
                if (d.isVisible()) {
                    ADD_FAILURE() << "the connector dialog refused its stud";
                    d.reject();
                }
            } else {
                QTest::keyClick(&d, Qt::Key_Escape);
            }
        });
        parLeMenu(donnees, item);
        EXPECT_EQ(robot.vus(forme), 1) << testing::PrintToString(h.messages());
    }

    // The calculation, then the note: Page Down pages on, End goes to the
    // last page, Home back to the first.
    std::vector<int> positions;
    {
        test::Robot robot;
        robot.sur<QDialog>([&positions](QDialog& d) {
            auto* note = dynamic_cast<Frm_Edition*>(&d);
            if (QScrollBar* barre = note ? note->DFV() : nullptr) {
                positions.push_back(barre->value());
                for (const Qt::Key touche : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home}) {
                    QTest::keyClick(&d, touche);
                    positions.push_back(barre->value());
                }
                positions.push_back(barre->maximum());
            }
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        parLeMenu(donnees, fenetre.findChild<QAction*>("edition"));
        EXPECT_EQ(robot.vus("Frm_Edition"), 1) << testing::PrintToString(h.messages());
    }
    EXPECT_EQ(h.app.run.ResultatsValides, FlagTrue);
    ASSERT_EQ(positions.size(), 5u);
    EXPECT_EQ(positions[0], 0);
    EXPECT_GT(positions[1], 0);  // a screenful on
    // The top of the last page, as the toolbar's last-page button shows it.
    EXPECT_GT(positions[2], positions[1]);
    EXPECT_LE(positions[2], positions[4]);
    EXPECT_EQ(positions[3], 0);  // the first page

    // Save (Ctrl+S): a project without a file asks its name, then is written.
    activer();
    QTest::keyClick(&fenetre, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(std::filesystem::exists(chemin));
    EXPECT_EQ(h.app.run.DonneesEnregistrees, FlagTrue);
    EXPECT_EQ(h.app.run.FichierProjet, chemin);
}

// A composite beam designed from the keyboard alone, as far as a user goes
// with it: the span, the slab, the profile, a surface load typed in the
// grid, a fire protection, the calculation, the note paged, the project
// saved, the program left and the project opened again with what was typed.
// Every key goes to the control that has the focus; each dialog is left by
// Tab to OK and Space.
TEST_F(MarcheAuClavier, AKeyboardOnlyRoadFromNewBeamToReopenedProject) {
    h.headless.scriptedAnswers.push_back(Answer::Ok);
    QTest::keyClick(&fenetre, Qt::Key_N, Qt::ControlModifier);
    h.headless.messages.clear();
    auto* donnees = fenetre.findChild<QMenu*>("Mnu_Donnees");
    ASSERT_TRUE(donnees);
    const auto ouvrir = [&](const char* cle) { parLeMenu(donnees, fenetre.findChild<QAction*>(cle)); };

    {
        test::Robot robot;
        robot.sur<QDialog>([&](QDialog& d) {
            auPremierPlan(d);
            const std::string nom = d.objectName().toStdString();
            if (nom == "Frm_ParametresGeneraux") {
                // A new project is a composite beam; the span becomes 8 m.
                EXPECT_TRUE(test::controle<QAbstractButton>(d, "Opt_TypePoutre(1)")->isChecked());
                tabJusqua("Txt_Portee(1)");
                taper("8000");
                valider(d);
            } else if (nom == "Frm_Dalle") {
                // 150 mm leaves the 125 mm studs chosen below 25 mm of cover.
                tabJusqua("Txt_EpaisseurDalle");
                taper("150");
                valider(d);
            } else if (nom == "Frm_Section") {
                tabJusqua("Cmd_SelProfilAcier");
                touche(Qt::Key_Space);  // the chooser below, then back here
                auPremierPlan(d);
                EXPECT_EQ(test::controle<QWidget>(d, "Cmd_SelProfilAcier"), focus());
                valider(d);
            } else if (nom == "Frm_SelProfilAcier") {
                tabJusqua("Lst_Series");
                taper("IPE");
                tabJusqua("Lst_Profiles");
                taper("IPE 360");
                valider(d);
            } else if (nom == "Frm_Connecteur") {
                // The third stud of the catalogue, 16 x 125 mm.
                tabJusqua("Ldr_Goujons");
                for (int i = 0; i < 3; ++i)
                    touche(Qt::Key_Down);
                valider(d);
            } else if (nom == "Frm_Chargement") {
                // The first variable case: 3.5 kN/m2 on the main span, in the
                // display units kN and mm: 3.5E-06 kN/mm2.
                tabJusqua("Opt_CasDeCharges(0)");
                touche(Qt::Key_Down);
                touche(Qt::Key_Down);
                touche(Qt::Key_Space);
                tabJusqua("MSH_GSurfacique");
                taper("3.5E-06");
                touche(Qt::Key_Return);
                test::laisserPasser();
                valider(d);
            } else if (nom == "Frm_Feu") {
                // A given protection: the list's second thickness, 15 mm, of the
                // first generic spray.
                tabJusqua("CCh_CalculFeu");
                touche(Qt::Key_Space);
                tabJusqua("Opt_ChoixMethode(0)");
                touche(Qt::Key_Down);
                touche(Qt::Key_Space);
                tabJusqua("Ldr_Epaisseur");
                touche(Qt::Key_Down);
                tabJusqua("Ldr_Materiau");
                touche(Qt::Key_Down);
                valider(d);
            } else {
                touche(Qt::Key_Escape);
            }
            fermee(d);
        });
        for (const char* cle : {"parametres", "dalle", "section", "connexion", "charges", "feu"}) {
            SCOPED_TRACE(cle);
            ouvrir(cle);
            EXPECT_EQ(h.messages(), std::vector<std::string>{});
            h.headless.messages.clear();
        }
        for (const char* forme : {"Frm_ParametresGeneraux", "Frm_Dalle", "Frm_Section", "Frm_SelProfilAcier",
                                  "Frm_Connecteur", "Frm_Chargement", "Frm_Feu"})
            EXPECT_EQ(robot.vus(forme), 1) << forme;
    }
    // What was typed, in the project's units (cm, daN).
    const ProjectData tape = h.app.project;
    EXPECT_EQ(tape.TypePoutre, 2);
    EXPECT_EQ(tape.Portees[1], 800);
    EXPECT_EQ(tape.EpaisseurDalle, 15);
    EXPECT_EQ(tape.Profil.Nom, "IPE 360");
    // 3.5 kN/m2 = 350 daN / 10^4 cm2.
    EXPECT_NEAR(tape.Chargements[2].ChargesSurfaciques(1, 1), 0.035, 1e-9);
    EXPECT_EQ(tape.DonneesFeu.CalculFeu, FlagTrue);
    EXPECT_EQ(tape.DonneesFeu.ChoixMethode, 1);
    EXPECT_EQ(tape.DonneesFeu.TypeMateriau, 0);
    EXPECT_EQ(tape.DonneesFeu.EpaisseurProtection, 15);  // the list's second thickness, mm
    EXPECT_FALSE(tape.DonneesFeu.MateriauProtection.empty());

    // The calculation and its note, paged to the end and left by Escape.
    {
        test::Robot note;
        note.sur<QDialog>([](QDialog& d) {
            auPremierPlan(d);
            for (const Qt::Key cle : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home})
                touche(cle);
            touche(Qt::Key_Escape);
            fermee(d);
        });
        ouvrir("edition");
        EXPECT_EQ(note.vus("Frm_Edition"), 1) << testing::PrintToString(h.messages());
    }
    EXPECT_EQ(h.app.run.ResultatsValides, FlagTrue);

    // Saved by its key, under the name the file dialog gives; then the
    // program is left by the File menu's Exit, reached by the arrows (its
    // standard key is missing on some platforms), with nothing asked.
    activer();
    QTest::keyClick(&fenetre, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(std::filesystem::exists(chemin));
    h.headless.messages.clear();
    auto* fichier = fenetre.findChild<QMenu*>("Mnu_Fichier");
    const auto* sortie = fenetre.findChild<QAction*>("Mnu_sFichier(5)");
    activer();
    QTest::keyClick(&fenetre, lettreDe(fichier->menuAction()).toLatin1(), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), fichier);
    for (int i = 0; i < 10 && fichier->activeAction() != sortie; ++i)
        QTest::keyClick(fichier, Qt::Key_Down);
    ASSERT_EQ(fichier->activeAction(), sortie);
    QTest::keyClick(fichier, Qt::Key_Return);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(h.messages(), std::vector<std::string>{});

    // A main window again, on a new project, then the file opened by its key.
    Frm_ZEL rouverte(h.app, commandesDeLaFenetre(h.app));
    rouverte.choixFichier = [this](QWidget*, const DemandeFichier&) {
        return std::optional<std::string>(chemin);
    };
    rouverte.show();
    auPremierPlan(rouverte);
    h.headless.scriptedAnswers.push_back(Answer::Ok);
    QTest::keyClick(&rouverte, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(h.app.project.Portees[1], 600);
    h.headless.scriptedAnswers.push_back(Answer::Ok);
    QTest::keyClick(&rouverte, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(h.app.run.FichierProjet, chemin);
    const ProjectData relu = h.app.project;
    EXPECT_EQ(relu.TypePoutre, 2);
    EXPECT_EQ(relu.Portees[1], tape.Portees[1]);
    EXPECT_EQ(relu.EpaisseurDalle, tape.EpaisseurDalle);
    EXPECT_EQ(relu.Profil.Nom, tape.Profil.Nom);
    EXPECT_EQ(relu.Connecteur.NomConnecteur, tape.Connecteur.NomConnecteur);
    // The stud chosen, 16 x 125 mm: 1.6 x 12.5 cm.
    EXPECT_FLOAT_EQ(relu.Connecteur.DiametreConnecteur, 1.6f);
    EXPECT_FLOAT_EQ(relu.Connecteur.HauteurConnecteur, 12.5f);
    EXPECT_NEAR(relu.Chargements[2].ChargesSurfaciques(1, 1), 0.035, 1e-9);
    EXPECT_EQ(relu.DonneesFeu.CalculFeu, FlagTrue);
    EXPECT_EQ(relu.DonneesFeu.ChoixMethode, 1);
    EXPECT_EQ(relu.DonneesFeu.TypeMateriau, 0);
    EXPECT_EQ(relu.DonneesFeu.EpaisseurProtection, 15);
    EXPECT_EQ(relu.DonneesFeu.MateriauProtection, tape.DonneesFeu.MateriauProtection);
}

// The standard keys of the platform stand beside their File and Edit items.
TEST_F(MarcheAuClavier, FileAndEditItemsCarryTheStandardKeys) {
    const std::pair<const char*, QKeySequence::StandardKey> raccourcis[] = {
        {"Mnu_sFichier(0)", QKeySequence::New},   {"Mnu_sFichier(1)", QKeySequence::Open},
        {"Mnu_sFichier(2)", QKeySequence::Save},  {"Mnu_sFichier(3)", QKeySequence::SaveAs},
        {"Mnu_sFichier(5)", QKeySequence::Quit},  {"Mnu_sEdition(7)", QKeySequence::Copy},
        {"Mnu_sEdition(8)", QKeySequence::Print},
    };
    for (const auto& [nom, touche] : raccourcis) {
        const auto* item = fenetre.findChild<QAction*>(nom);
        ASSERT_TRUE(item) << nom;
        EXPECT_EQ(item->shortcut(), QKeySequence(touche)) << nom;
    }
}

}  // namespace
}  // namespace zel
