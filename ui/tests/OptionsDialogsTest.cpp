// The options dialogs offscreen, on their own: partial factors, note options
// with the expert code, language and units. Settings files are written by
// the tests and read back through the settings reader.

#include "core/ExpertCode.h"
#include "core/Flag.h"
#include "core/SettingsUpdates.h"
#include "output/RecordingTarget.h"
#include "ui/main/Frm_Coefficients.h"
#include "ui/main/Frm_Langue.h"
#include "ui/main/Frm_OptionsResultats.h"
#include "ui/main/Frm_Unites.h"
#include "ui/tests/FormDriver.h"
#include "ui/tests/OptionsFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zel {
namespace {

using namespace zel::test;
using Lines = std::vector<std::string>;

// ---------------------------------------------------------------- factors

class Coefficients : public OptionsFixture {
protected:
    // The dialog on the project's factors (or the national ones), shown and active.
    std::unique_ptr<Frm_Coefficients> ouvrir(bool defaut = false) {
        app.run.EditionCoefficientsDefaut = toFlag(defaut);
        auto d = std::make_unique<Frm_Coefficients>(app);
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }
    static QLineEdit* boite(QDialog& d, int i) {
        return controle<QLineEdit>(d, "Txt_Coefficients(" + std::to_string(i) + ")");
    }
    static void ok(QDialog& d) { controle<QPushButton>(d, "Cmd_OK")->click(); }
};

TEST_F(Coefficients, EveryRowTakesItsRangeBoundsIncluded) {
    // [1, 2] for every factor, [0.5, 2] for gamma G,inf (row 1).
    struct Cas {
        const char* texte;
        double valeur;
        bool accepte;
        bool accepteGInf;
    } cas[] = {
        {"1.000", 1.0, true, true},    {"2.000", 2.0, true, true},  {"0.999", 0.999, false, true},
        {"2.001", 2.001, false, false}, {"0.500", 0.5, false, true}, {"0.499", 0.499, false, false},
        {"abc", 0, false, false},
        // A seventh decimal: held with the six the project file keeps (by
        // hand); beyond a bound before it is rounded, refused.
        {"1.0500004", 1.05, true, true}, {"1.9999996", 2.0, true, true},
        {"2.0000004", 0, false, false},
    };
    for (int i = 0; i < Frm_Coefficients::NombreLignes; ++i)
        for (const Cas& c : cas) {
            app.project.Coefficients = app.settings.CoefficientsDefaut;
            const int bips = headless.beeps;
            const size_t boitesAvant = headless.messages.size();
            auto d = ouvrir();
            boite(*d, i)->setText(c.texte);
            ok(*d);
            const bool accepte = i == 1 ? c.accepteGInf : c.accepte;
            const std::string cas = "row " + std::to_string(i) + " " + c.texte;
            EXPECT_EQ(d->result() == QDialog::Accepted, accepte) << cas;
            EXPECT_EQ(headless.beeps - bips, accepte ? 0 : 1) << cas;
            EXPECT_EQ(app.project.Coefficients.*ChampsCoefficients[i],
                      accepte ? c.valeur : app.settings.CoefficientsDefaut.*ChampsCoefficients[i])
                << cas;
            if (!accepte) {
                EXPECT_EQ(headless.messages.size(), boitesAvant) << cas;  // no message
                EXPECT_TRUE(d->isVisible()) << cas;
                EXPECT_EQ(QApplication::focusWidget(), boite(*d, i)) << cas;
            }
        }
}

TEST_F(Coefficients, RowsOutOfRangeAreFocusedOneAfterTheOther) {
    auto d = ouvrir();
    boite(*d, 9)->setText("0.9");
    boite(*d, 3)->setText("2.5");
    ok(*d);
    EXPECT_EQ(QApplication::focusWidget(), boite(*d, 3));
    boite(*d, 3)->setText("1.05");
    ok(*d);
    EXPECT_EQ(QApplication::focusWidget(), boite(*d, 9));
    EXPECT_EQ(app.project.Coefficients.GammaM0, 1.0);  // nothing committed yet
    boite(*d, 9)->setText("1.2");
    ok(*d);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(app.project.Coefficients.GammaM0, 1.05);
    EXPECT_EQ(app.project.Coefficients.GammaS, 1.2);
}

TEST_F(Coefficients, ResistanceFactorClearsBothFlagsWithoutAQuestion) {
    app.run.DonneesEnregistrees = app.run.ResultatsValides = FlagTrue;
    const ProjectData avant = app.project;
    auto d = ouvrir();
    boite(*d, 3)->setText("1.1");
    ok(*d);
    EXPECT_EQ(app.run.DonneesEnregistrees, FlagFalse);
    EXPECT_EQ(app.run.ResultatsValides, FlagFalse);
    EXPECT_TRUE(headless.messages.empty());
    EXPECT_EQ(app.project.Coefficients.GammaM0, 1.1);
    EXPECT_EQ(app.project.CombinaisonsELU[1], avant.CombinaisonsELU[1]);
}

TEST_F(Coefficients, ActionFactorAsksWhetherToRecomputeTheCombinations) {
    for (const int reponse : {Answer::No, Answer::Yes}) {
        app.project.Coefficients = app.settings.CoefficientsDefaut;
        InitialiserCombinaisons(app.project);
        headless.messages.clear();
        headless.scriptedAnswers = {reponse};
        auto d = ouvrir();
        boite(*d, 2)->setText(" 1.600 ");
        ok(*d);
        EXPECT_EQ(boites(), Lines{"OKPOURREGENERERCOMBINAISONS"});
        EXPECT_EQ(app.project.Coefficients.GammaQ, 1.6);
        // EN 1990 (6.10): the leading variable action of the ULS combination
        // takes gamma_Q, 1.5 before and 1.6 once recomputed.
        EXPECT_EQ(app.project.CombinaisonsELU[1].Facteurs[2], reponse == Answer::Yes ? 1.6 : 1.5);
        EXPECT_EQ(app.project.CombinaisonsELU[1].Facteurs[1], 1.35);
    }
}

TEST_F(Coefficients, OkWithoutChangeTouchesNothing) {
    // A factor with more digits than the box shows keeps them.
    app.project.Coefficients.GammaC = 1.4567;
    app.run.DonneesEnregistrees = app.run.ResultatsValides = FlagTrue;
    const CoefficientsPartiels avant = app.project.Coefficients;
    auto d = ouvrir();
    EXPECT_EQ(boite(*d, 6)->text(), " 1.457");
    ok(*d);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(app.project.Coefficients, avant);
    EXPECT_EQ(app.run.DonneesEnregistrees, FlagTrue);
    EXPECT_EQ(app.run.ResultatsValides, FlagTrue);
}

TEST_F(Coefficients, DefaultValuesThenCancelChangesNothing) {
    app.project.Coefficients.GammaQ = 1.7;
    const CoefficientsPartiels avant = app.project.Coefficients;
    {
        auto d = ouvrir();
        controle<QPushButton>(*d, "Cmd_ValeursDefaut")->click();
        EXPECT_EQ(boite(*d, 2)->text(), " 1.500");
        controle<QPushButton>(*d, "Cmd_Annuler")->click();
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_EQ(app.project.Coefficients, avant);
    }
    headless.scriptedAnswers = {Answer::No};
    auto d = ouvrir();
    controle<QPushButton>(*d, "Cmd_ValeursDefaut")->click();
    ok(*d);
    EXPECT_EQ(app.project.Coefficients.GammaQ, 1.5);
}

TEST_F(Coefficients, NationalFactorsWrittenOnlyWhenAskedAndReadAtTheNextStart) {
    ecrireINI(zel::lignesINI(app.settings, app.run, app.settings.CoefficientsDefaut));
    const Lines fichier = lignesINI();
    {
        // Without the box: the new default holds for the run alone.
        auto d = ouvrir(true);
        EXPECT_FALSE(controle<QPushButton>(*d, "Cmd_ValeursDefaut")->isVisible());
        EXPECT_EQ(d->windowTitle(), "U1 U2");
        boite(*d, 0)->setText("1.4");
        ok(*d);
        EXPECT_EQ(app.settings.CoefficientsDefaut.GammaGSup, 1.4);
        EXPECT_EQ(app.project.Coefficients.GammaGSup, 1.35);
        EXPECT_EQ(lignesINI(), fichier);
    }
    // With it, also when nothing changed: the file's "GammaGSup =" line is
    // not a key of this rewrite, so "GammaGMax =" is appended and wins.
    auto d = ouvrir(true);
    controle<QCheckBox>(*d, "CCh_ParDefaut")->setChecked(true);
    ok(*d);
    Lines attendu = fichier;
    for (const char* l : {"GammaGMax = 1.400", "GammaGMin = 1.000", "Gammav1 = 1.250", "Gammav2 = 1.250"})
        attendu.push_back(l);
    EXPECT_EQ(lignesINI(), attendu);
    EXPECT_EQ(relireINI().CoefficientsDefaut.GammaGSup, 1.4);
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(Coefficients, MissingSettingsFileIsReportedAndTheFactorsHold) {
    auto d = ouvrir(true);
    controle<QCheckBox>(*d, "CCh_ParDefaut")->setChecked(true);
    boite(*d, 2)->setText("1.6");
    ok(*d);
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text.rfind("[EcrireNouveauxCoefficients]:", 0), 0u);
    EXPECT_EQ(app.settings.CoefficientsDefaut.GammaQ, 1.6);
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(Coefficients, HelpTextFollowsTheFocus) {
    auto d = ouvrir(true);
    auto* aide = controle<QLabel>(*d, "Etq_Aide");
    boite(*d, 2)->setFocus();
    EXPECT_EQ(aide->text(), "U10");  // line 8 + row 2
    controle<QCheckBox>(*d, "CCh_ParDefaut")->setFocus();
    EXPECT_EQ(aide->text(), "U7");
}

TEST_F(Coefficients, PicturesOfBothModes) {
    // With the program's own French texts.
    std::filesystem::copy_file(std::string(ZEL_TEST_SHARE_DIR) + "ZEL_F.MSG", install.file("ZEL_F.MSG"));
    languageFiles().Langue = "F";
    {
        auto d = ouvrir(false);
        photographier(*d, "Frm_Coefficients-projet");
    }
    auto d = ouvrir(true);
    photographier(*d, "Frm_Coefficients-defaut");
    EXPECT_TRUE(headless.messages.empty());
}

TEST(GammaLabel, GammaSubscriptAndEqualSignBesideTheBox) {
    // Recording metrics: 10 twips a character and 20 a line per point; at
    // 8.25 points "X" and the gamma are 82.5 wide, "X" 165 high. Row 0:
    // margin 2655 - 1200 - 975 = 480, box top 240, box left 1200; the " ="
    // stands at 1200 - 3 x 82.5 = 952.5.
    struct Cas {
        const char* indice;
        double gamma;  // where the gamma starts
    } cas[] = {
        {"Q", 480},  // short: the group's margin
        // "G,sup" is 412.5 wide: 480 + 82.5 + 412.5 = 975 would run under
        // the " =" at 952.5; the label starts at 952.5 - 495 = 457.5.
        {"G,sup", 457.5},
    };
    for (const Cas& c : cas) {
        RecordingTarget cible;
        cible.setFont({"Arial", 8.25, true});
        dessinerEtiquetteGamma(cible, 480, 240, 1200, c.indice, "Symbol");
        const auto textes = cible.operationsOf(RecordedOperation::Kind::Text);
        ASSERT_EQ(textes.size(), 3u);
        EXPECT_EQ(textes[0].text, "g");
        EXPECT_EQ(textes[0].font.name, "Symbol");
        EXPECT_EQ(textes[0].x1, c.gamma) << c.indice;
        EXPECT_EQ(textes[0].y1, 240);
        EXPECT_EQ(textes[1].text, c.indice);
        EXPECT_EQ(textes[1].font.name, "Arial");
        EXPECT_EQ(textes[1].x1, c.gamma + 82.5);  // after the gamma
        EXPECT_EQ(textes[1].y1, 240 + 165 / 2.0);  // half an "X" lower
        EXPECT_LE(textes[1].x1 + 82.5 * std::string(c.indice).size(), 952.5) << c.indice;
        EXPECT_EQ(textes[2].text, " =");
        EXPECT_EQ(textes[2].x1, 952.5);
        EXPECT_EQ(textes[2].y1, 240);
        EXPECT_TRUE(textes[2].lineEnd);
    }
}

// ----------------------------------------------------------- note options

class OptionsResultats : public OptionsFixture {
protected:
    OptionsResultats() {
        writeTextLines(install.file(NomFichierConfiguration), {"CodeExpert=SOLVIK=QRT"});
    }
    std::unique_ptr<Frm_OptionsResultats> ouvrir(std::function<void()> tables = {}) {
        auto d = std::make_unique<Frm_OptionsResultats>(app, std::move(tables));
        d->show();
        return d;
    }
    static QCheckBox* option(QDialog& d, int i) {
        return controle<QCheckBox>(d, "CCh_OptionsResultats(" + std::to_string(i) + ")");
    }
    std::vector<int> options() const {
        const auto& o = app.settings.OptionsResultats;
        return {o[0], o[1], o[2]};
    }
    // Expert mode shown by the dialog: the red label and "Tables".
    static bool expertAffiche(QDialog& d) {
        const bool label = controle<QLabel>(d, "Etq_ModeExpert")->isVisible();
        EXPECT_EQ(controle<QPushButton>(d, "Cmd_Tables")->isVisible(), label);
        return label;
    }
};

TEST_F(OptionsResultats, TicksWrittenAsDigitsAppendedThenReplacedInPlace) {
    ecrireINI({"Orvelle - v3.65", ": OPTIONSRESULTATS=000 stays as it is", "Langue=UK"});
    struct Cas {
        bool coches[3];
        const char* ligne;
        std::vector<int> options;
    } cas[] = {{{true, true, true}, "OPTIONSRESULTATS=111", {-1, -1, -1}},
               {{true, false, true}, "OPTIONSRESULTATS=101", {-1, 0, -1}}};
    for (const Cas& c : cas) {
        auto d = ouvrir();
        for (int i = 0; i <= 2; ++i)
            option(*d, i)->setChecked(c.coches[i]);
        controle<QCheckBox>(*d, "CCh_ParDefaut")->setChecked(true);
        controle<QPushButton>(*d, "Cmd_OK")->click();
        EXPECT_EQ(lignesINI(), (Lines{"Orvelle - v3.65", ": OPTIONSRESULTATS=000 stays as it is",
                                      "Langue=UK", c.ligne}));
        EXPECT_EQ(options(), c.options);
        const Settings lu = relireINI();
        EXPECT_EQ((std::vector<int>{lu.OptionsResultats[0], lu.OptionsResultats[1], lu.OptionsResultats[2]}),
                  c.options);
    }
    EXPECT_EQ(app.run.DonneesEnregistrees, FlagFalse);
}

TEST_F(OptionsResultats, OkWithoutChangeKeepsTheFlagsAndStillRewritesWhenTicked) {
    app.settings.OptionsResultats[1] = FlagTrue;
    app.run.DonneesEnregistrees = app.run.ResultatsValides = FlagTrue;
    ecrireINI({"Orvelle - v3.65", "  OptionsResultats = 000"});
    auto d = ouvrir();
    EXPECT_EQ(controle<QLabel>(*d, "Etq_Information")->text(), "U4");
    EXPECT_TRUE(option(*d, 1)->isChecked());
    EXPECT_FALSE(controle<QCheckBox>(*d, "CCh_ParDefaut")->isChecked());
    controle<QCheckBox>(*d, "CCh_ParDefaut")->setChecked(true);
    controle<QPushButton>(*d, "Cmd_OK")->click();
    EXPECT_EQ(app.run.DonneesEnregistrees, FlagTrue);
    EXPECT_EQ(app.run.ResultatsValides, FlagTrue);
    EXPECT_EQ(lignesINI(), (Lines{"Orvelle - v3.65", "  OptionsResultats =010"}));
}

TEST_F(OptionsResultats, CancelChangesNothing) {
    ecrireINI({"Orvelle - v3.65"});
    auto d = ouvrir();
    option(*d, 0)->setChecked(true);
    controle<QCheckBox>(*d, "CCh_ParDefaut")->setChecked(true);
    controle<QPushButton>(*d, "Cmd_Annuler")->click();
    EXPECT_EQ(options(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(lignesINI(), Lines{"Orvelle - v3.65"});
}

TEST_F(OptionsResultats, CtrlAndLeftPressAloneOpenTheCodeDialog) {
    struct Cas {
        Qt::MouseButton bouton;
        Qt::KeyboardModifiers touches;
        bool ouvre;
    } cas[] = {{Qt::LeftButton, Qt::ControlModifier, true},
               {Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, false},
               {Qt::RightButton, Qt::ControlModifier, false},
               {Qt::LeftButton, Qt::NoModifier, false}};
    for (const Cas& c : cas) {
        Robot robot;
        robot.sur<QDialog>([](QDialog& d) { d.reject(); });  // the close box
        auto d = ouvrir();
        auto* ok = controle<QPushButton>(*d, "Cmd_OK");
        QTest::mousePress(ok, c.bouton, c.touches);
        QTest::mouseRelease(ok, c.bouton, c.touches);
        EXPECT_EQ(robot.vus("Frm_ModeExpert"), c.ouvre ? 1 : 0);
        // Only a plain left click is OK's click; Ctrl + Shift is a click too.
        const bool clique = c.bouton == Qt::LeftButton && !c.ouvre;
        EXPECT_EQ(d->result() == QDialog::Accepted, clique);
        EXPECT_EQ(app.run.ModeExpert, 0);  // the close box touched nothing
    }
}

TEST_F(OptionsResultats, TheCodeOpensExpertModeAndAWrongOneClosesItAtOnce) {
    const auto taper = [&](QDialog& d, const char* code) {
        Robot robot;
        robot.sur<QDialog>([code](QDialog& expert) {
            controle<QLineEdit>(expert, "Txt_PW")->setText(code);
            controle<QPushButton>(expert, "Cmd_OK")->click();
        });
        QTest::mousePress(controle<QPushButton>(d, "Cmd_OK"), Qt::LeftButton, Qt::ControlModifier);
    };
    auto d = ouvrir();
    EXPECT_FALSE(expertAffiche(*d));
    taper(*d, "  solvik = qrt ");
    EXPECT_EQ(app.run.ModeExpert, FlagTrue);
    EXPECT_TRUE(expertAffiche(*d));
    EXPECT_TRUE(d->isVisible());  // the options dialog stays
    taper(*d, "SOLVIK=QRX");
    EXPECT_EQ(app.run.ModeExpert, FlagFalse);
    EXPECT_FALSE(expertAffiche(*d));

    // A new opening in expert mode shows them at once.
    app.run.ModeExpert = FlagTrue;
    auto encore = ouvrir();
    EXPECT_TRUE(expertAffiche(*encore));
}

TEST_F(OptionsResultats, WithoutTheInstallationsCodeNothingOpensExpertMode) {
    std::filesystem::remove(install.file(NomFichierConfiguration));
    auto d = ouvrir();
    Robot robot;
    robot.sur<QDialog>([](QDialog& expert) {
        controle<QLineEdit>(expert, "Txt_PW")->setText("SOLVIK=QRT");
        controle<QPushButton>(expert, "Cmd_OK")->click();
    });
    app.run.ModeExpert = FlagTrue;
    QTest::mousePress(controle<QPushButton>(*d, "Cmd_OK"), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(app.run.ModeExpert, FlagFalse);
}

TEST_F(OptionsResultats, TablesOpensTheTablesDialogOrSaysItIsNotAvailable) {
    app.run.ModeExpert = FlagTrue;
    int ouvertures = 0;
    auto d = ouvrir([&] { ++ouvertures; });
    controle<QPushButton>(*d, "Cmd_Tables")->click();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_TRUE(d->isVisible());
    auto sans = ouvrir();
    EXPECT_FALSE(controle<QPushButton>(*sans, "Cmd_Tables")->isEnabled());
    EXPECT_EQ(controle<QPushButton>(*sans, "Cmd_Tables")->toolTip(), "U-na");
}

// ------------------------------------------------------ language and units

class LangueEtUnites : public OptionsFixture {
protected:
    LangueEtUnites() {
        ecrireLangue(install.file("ZEL_D.MSG"), "G");
        ecrireLangue(install.file("ZEL_XX.MSG"), "X");
        writeTextLines(install.file("ZEL_F.TXT"), {"not a language file"});
        writeTextLines(install.file("README"), {"nor this"});
    }
    std::unique_ptr<Frm_Langue> ouvrirLangue() {
        app.run.LangueChoisie = app.run.Langue;
        auto d = std::make_unique<Frm_Langue>(app.run);
        d->show();
        return d;
    }
    static QStringList entrees(Frm_Langue& d) {
        QStringList out;
        auto* liste = controle<QListWidget>(d, "Lst_Langue");
        for (int i = 0; i < liste->count(); ++i)
            out << liste->item(i)->text();
        return out;
    }
    static void choisir(Frm_Langue& d, const QString& entree) {
        auto* liste = controle<QListWidget>(d, "Lst_Langue");
        QListWidgetItem* item = liste->findItems(entree, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(item).center());
    }
};

TEST_F(LangueEtUnites, LanguageFilesListedByNameAndTheCurrentOneSelected) {
    auto d = ouvrirLangue();
    EXPECT_EQ(d->windowTitle(), "U1");
    EXPECT_EQ(entrees(*d), (QStringList{"Deutsch", "English", "ZEL_XX.MSG ?"}));
    EXPECT_EQ(controle<QListWidget>(*d, "Lst_Langue")->currentItem()->text(), "English");

    // The unknown file beeps when clicked and when OK is pressed on it.
    choisir(*d, "ZEL_XX.MSG ?");
    EXPECT_EQ(headless.beeps, 1);
    controle<QPushButton>(*d, "Cmd_OK")->click();
    EXPECT_EQ(headless.beeps, 2);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(app.run.LangueChoisie, "UK");
}

TEST_F(LangueEtUnites, CurrentLanguageWithoutItsFileLeavesNothingSelected) {
    app.run.Langue = "E";
    auto d = ouvrirLangue();
    EXPECT_EQ(controle<QListWidget>(*d, "Lst_Langue")->currentItem(), nullptr);
    controle<QPushButton>(*d, "Cmd_OK")->click();
    EXPECT_EQ(headless.beeps, 1);
    EXPECT_EQ(app.run.LangueChoisie, "E");
}

TEST_F(LangueEtUnites, ChosenLanguageReplacesTheLineWhateverItsSpelling) {
    ecrireINI({"  Orvelle - v3.65", "  langue = d  ", ": Langue=F", "  Societe = A  "});
    auto d = ouvrirLangue();
    choisir(*d, "Deutsch");
    controle<QPushButton>(*d, "Cmd_OK")->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(app.run.LangueChoisie, "D");
    EXPECT_EQ(app.run.Langue, "UK");  // the main window adopts it
    EXPECT_EQ(lignesINI(), (Lines{"Orvelle - v3.65", "Langue=D", ": Langue=F", "Societe = A"}));
}

TEST_F(LangueEtUnites, CancelInEitherDialogChangesNothing) {
    ecrireINI({"Orvelle - v3.65", "Langue=UK", "UniteForce=kN", "UniteLongueur=mm"});
    const Lines fichier = lignesINI();
    {
        auto d = ouvrirLangue();
        choisir(*d, "Deutsch");
        controle<QPushButton>(*d, "Cmd_Annuler")->click();
        EXPECT_EQ(app.run.LangueChoisie, "UK");
    }
    Frm_Unites u(app);
    controle<QRadioButton>(u, "Opt_Force(1)")->setChecked(true);
    controle<QPushButton>(u, "Cmd_Annuler")->click();
    EXPECT_EQ(app.settings.Unites.UniteForce, 2);
    EXPECT_EQ(lignesINI(), fichier);
}

TEST_F(LangueEtUnites, UnitsSetAtOnceAndAMissingLineAppended) {
    app.settings.Unites.UniteForce = 1;
    app.settings.Unites.UniteLongueur = 1;
    app.run.DonneesEnregistrees = FlagTrue;
    ecrireINI({"Orvelle - v3.65", " uniteforce = daN ", "  Langue=UK"});
    Frm_Unites u(app);
    EXPECT_EQ(u.windowTitle(), "U1");
    EXPECT_EQ(controle<QRadioButton>(u, "Opt_Longueur(2)")->text(), "U11");
    EXPECT_TRUE(controle<QRadioButton>(u, "Opt_Force(1)")->isChecked());
    EXPECT_TRUE(controle<QRadioButton>(u, "Opt_Longueur(1)")->isChecked());
    controle<QRadioButton>(u, "Opt_Force(0)")->setChecked(true);
    controle<QRadioButton>(u, "Opt_Longueur(2)")->setChecked(true);
    controle<QPushButton>(u, "Cmd_OK")->click();
    EXPECT_EQ(app.settings.Unites.UniteForce, 0);
    EXPECT_EQ(app.settings.Unites.UniteLongueur, 2);
    EXPECT_EQ(app.run.DonneesEnregistrees, FlagTrue);
    EXPECT_EQ(lignesINI(), (Lines{"Orvelle - v3.65", "UniteForce=N", "Langue=UK", "UniteLongueur=m"}));
    const Settings lu = relireINI();
    EXPECT_EQ(lu.Unites.UniteForce, 0);
    EXPECT_EQ(lu.Unites.UniteLongueur, 2);
}

}  // namespace
}  // namespace zel
