// The Options menu of the main window offscreen: the language adopted with
// its texts and help, the units in the status bar, the national factors and
// the note options with expert mode. The dialogs are answered by a robot.

#include "core/ExpertCode.h"
#include "core/Flag.h"
#include "ui/main/Frm_Coefficients.h"
#include "ui/main/Frm_Langue.h"
#include "ui/main/Frm_OptionsResultats.h"
#include "ui/main/Frm_Unites.h"
#include "ui/main/Frm_ZEL.h"
#include "ui/tests/FormDriver.h"
#include "ui/tests/OptionsFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace zel {
namespace {

using namespace zel::test;
using Lines = std::vector<std::string>;

class MenuOptions : public OptionsFixture {
protected:
    MenuOptions() {
        ecrireLangue(install.file("ZEL_D.MSG"), "G");
        ecrireLangue(install.file("ZEL_E.MSG"), "S");
        std::filesystem::create_directories(install.file("help/E"));
        writeTextLines(install.file("help/E/index.html"), {"<html></html>"});
        ecrireINI({"Orvelle - v3.65", "Langue=UK", "UniteForce=kN", "UniteLongueur=mm"});
    }
    void ouvrir(bool avecCoefficients = true) {
        CommandesFenetre c;
        c.DessinerVue = [this](Frm_ZEL&, int, double&) { journal.push_back("DessinerVue"); };
        if (avecCoefficients)
            c.Coefficients = [this](Frm_ZEL& f) { Frm_Coefficients::afficher(app, &f); };
        c.Tables = [this](Frm_ZEL&) { journal.push_back("Tables"); };
        fenetre = std::make_unique<Frm_ZEL>(app, std::move(c));
        journal.clear();
        headless.messages.clear();
    }
    QAction* item(int i) { return fenetre->findChild<QAction*>(QString("Mnu_sOption(%1)").arg(i)); }
    void choisirLangue(const QString& nom) {
        Robot robot;
        robot.sur<Frm_Langue>([nom](Frm_Langue& d) {
            auto* liste = controle<QListWidget>(d, "Lst_Langue");
            liste->setCurrentItem(liste->findItems(nom, Qt::MatchExactly).value(0));
            controle<QPushButton>(d, "Cmd_OK")->click();
        });
        item(0)->trigger();
        EXPECT_EQ(robot.vus("Frm_Langue"), 1);
    }

    std::unique_ptr<Frm_ZEL> fenetre;
    std::vector<std::string> journal;
};

TEST_F(MenuOptions, SameLanguageAgainReadsNothing) {
    ouvrir();
    EXPECT_EQ(fenetre->windowTitle(), "U1");
    // Texts changed behind the program's back are not read for the same language.
    ecrireLangue(install.file("ZEL_UK.MSG"), "V");
    choisirLangue("English");
    EXPECT_EQ(fenetre->windowTitle(), "U1");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(headless.messages.empty());
    EXPECT_EQ(app.run.Langue, "UK");
}

TEST_F(MenuOptions, NewLanguageAdoptedEverywhereAndItsMissingHelpReported) {
    ouvrir(false);
    choisirLangue("Deutsch");
    EXPECT_EQ(app.run.Langue, "D");
    EXPECT_EQ(languageFiles().Langue, "D");  // messages read the new file too
    EXPECT_EQ(fenetre->windowTitle(), "G1");
    EXPECT_EQ(item(2)->toolTip(), "G-na");  // tooltips read again
    EXPECT_EQ(fenetre->findChild<QLabel*>("Panels(3)")->text(), "G46 : kN - mm");
    EXPECT_EQ(journal, Lines{"DessinerVue"});
    EXPECT_EQ(lignesINI()[1], "Langue=D");
    EXPECT_EQ(boites(), Lines{"FICHIERNONTROUVE " + install.folder() + "help/D/index.html"});

    // A language with its help folder says nothing.
    headless.messages.clear();
    choisirLangue("Espanol");
    EXPECT_EQ(fenetre->windowTitle(), "S1");
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(MenuOptions, UnitsShownInTheStatusBarAndTheViewRedrawn) {
    ouvrir();
    Robot robot;
    robot.sur<Frm_Unites>([](Frm_Unites& d) {
        controle<QRadioButton>(d, "Opt_Force(1)")->setChecked(true);
        controle<QRadioButton>(d, "Opt_Longueur(2)")->setChecked(true);
        controle<QPushButton>(d, "Cmd_OK")->click();
    });
    item(1)->trigger();
    EXPECT_EQ(fenetre->findChild<QLabel*>("Panels(3)")->text(), "U46 : daN - m");
    EXPECT_EQ(journal, Lines{"DessinerVue"});
    EXPECT_EQ(lignesINI(), (Lines{"Orvelle - v3.65", "Langue=UK", "UniteForce=daN", "UniteLongueur=m"}));
}

TEST_F(MenuOptions, NationalFactorsEditTheDefaultsAndTheFlagGoesBack) {
    ouvrir();
    EXPECT_TRUE(item(2)->isEnabled());
    {
        Robot robot;
        robot.sur<Frm_Coefficients>([this](Frm_Coefficients& d) {
            EXPECT_EQ(app.run.EditionCoefficientsDefaut, FlagTrue);
            EXPECT_TRUE(controle<QCheckBox>(d, "CCh_ParDefaut")->isVisibleTo(&d));
            controle<QLineEdit>(d, "Txt_Coefficients(0)")->setText("1.4");
            controle<QCheckBox>(d, "CCh_ParDefaut")->setChecked(true);
            controle<QPushButton>(d, "Cmd_OK")->click();
        });
        item(2)->trigger();
        EXPECT_EQ(robot.vus("Frm_Coefficients"), 1);
    }
    EXPECT_EQ(app.run.EditionCoefficientsDefaut, FlagFalse);
    EXPECT_EQ(app.settings.CoefficientsDefaut.GammaGSup, 1.4);
    EXPECT_EQ(app.project.Coefficients.GammaGSup, 1.35);
    EXPECT_EQ(relireINI().CoefficientsDefaut.GammaGSup, 1.4);

    // The toolbar's "gamma" opens the same dialog on the project's factors.
    Robot projet;
    projet.sur<Frm_Coefficients>([this](Frm_Coefficients& d) {
        EXPECT_EQ(app.run.EditionCoefficientsDefaut, FlagFalse);
        EXPECT_TRUE(controle<QPushButton>(d, "Cmd_ValeursDefaut")->isVisibleTo(&d));
        d.reject();
    });
    fenetre->findChild<QAction*>("gamma")->trigger();
    EXPECT_EQ(projet.vus("Frm_Coefficients"), 1);
}

TEST_F(MenuOptions, ExpertModeFromTheNoteOptionsShowsTheWindowsLabel) {
    writeTextLines(install.file(NomFichierConfiguration), {"CodeExpert=SOLVIK=QRT"});
    ouvrir();
    auto* etiquette = fenetre->findChild<QLabel*>("Etq_ModeExpert");
    EXPECT_TRUE(etiquette->isHidden());
    Robot robot;
    robot.sur<Frm_OptionsResultats>([](Frm_OptionsResultats& d) {
        QTest::mousePress(controle<QPushButton>(d, "Cmd_OK"), Qt::LeftButton, Qt::ControlModifier);
        controle<QPushButton>(d, "Cmd_Tables")->click();
        controle<QPushButton>(d, "Cmd_OK")->click();
    });
    robot.sur<QDialog>([](QDialog& expert) {
        controle<QLineEdit>(expert, "Txt_PW")->setText("solvik=qrt");
        controle<QPushButton>(expert, "Cmd_OK")->click();
    });
    item(3)->trigger();
    EXPECT_EQ(robot.vus("Frm_ModeExpert"), 1);
    EXPECT_EQ(app.run.ModeExpert, FlagTrue);
    EXPECT_EQ(journal, Lines{"Tables"});
    EXPECT_FALSE(etiquette->isHidden());
    EXPECT_TRUE(fenetre->findChild<QAction*>("vibrations")->isVisible());
}

}  // namespace
}  // namespace zel
