// The floor-vibration dialog: what it shows of the record, the furniture,
// percentage, finish and total rules, what OK stores and which flags it
// raises, what Cancel leaves, and its captions from the language file.

#include "ui/input/DonneesVibrations.h"
#include "ui/input/Frm_HIVOSS.h"
#include "ui/input/tests/FormeEssai.h"

#include "core/tests/TestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <fstream>

using namespace zel;
using namespace zel::test;

namespace {

using Hivoss = FormeEssai<Frm_HIVOSS>;

QCheckBox* boite(Hivoss& f, const char* nom) { return f.controle<QCheckBox>(nom); }
std::string texteDe(Hivoss& f, const char* nom) { return f.boite(nom)->text().toStdString(); }

ParametresHIVOSS avecEvaluation(int mobilier, int d2) {
    return {-1, 2, 0, 4, 0, 0, 1, mobilier, d2, 0};
}

// The project as the file writes it and the three flags, for "nothing changed".
struct Etat {
    ParametresHIVOSS h;
    int modifiees, enregistrees, valides;
    bool operator==(const Etat&) const = default;
};
Etat etat(const DialogHarness& h) {
    return {h.app.project.DonneesHIVOSS, h.app.run.DonneesModifiees, h.app.run.DonneesEnregistrees,
            h.app.run.ResultatsValides};
}

void drapeauxInitiaux(DialogHarness& h) {
    h.app.run.DonneesModifiees = 0;
    h.app.run.DonneesEnregistrees = -1;
    h.app.run.ResultatsValides = -1;
}

}  // namespace

TEST(Hivoss, DampingTableOfTheGuide) {
    // HiVoSS damping values: traditional office with partitions 2 %, paperless
    // office 0 %, open-plan office 1 %, library 1 %, houses 1 %, schools 0 %,
    // gymnasiums 0 %; a false ceiling and a floating screed 1 % each; the
    // structure (steel, composite) 1 %, a new project's D1.
    const int attendu[] = {2, 0, 1, 1, 1, 0, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(amortissementMobilier(i), attendu[i]) << i;
    EXPECT_EQ(amortissementMobilier(-1), 0);
    DialogHarness h;
    EXPECT_EQ(h.app.project.DonneesHIVOSS.AmortissementD1, 1);
    h.app.project.DonneesHIVOSS = avecEvaluation(0, 2);
    Hivoss f(h);
    boite(f, "CCh_FauxPlafond")->click();
    EXPECT_EQ(texteDe(f, "Txt_D3"), " 1");
    boite(f, "CCh_Chape")->click();
    EXPECT_EQ(texteDe(f, "Txt_D3"), " 2");
    boite(f, "CCh_FauxPlafond")->click();
    EXPECT_EQ(texteDe(f, "Txt_D3"), " 1");
    EXPECT_EQ(texteDe(f, "Txt_D"), " 4");
}

TEST(Hivoss, FurnitureSevenShowsTheStoredPercentage) {
    DialogHarness h;
    h.app.project.DonneesHIVOSS = avecEvaluation(7, 4);
    Hivoss f(h);
    EXPECT_FALSE(f.boite("Txt_D2")->isVisible());
    QComboBox* pourcent = f.liste("Cmb_PourCentAmortissement");
    EXPECT_TRUE(pourcent->isVisible());
    EXPECT_EQ(pourcent->currentText(), "4 %");
    EXPECT_EQ(pourcent->pos(), f.boite("Txt_D2")->pos());
    EXPECT_EQ(texteDe(f, "Txt_D2"), " 4");
    EXPECT_EQ(texteDe(f, "Txt_D"), " 5");  // 1 + 4 + 0
    enregistrerImage(f.forme(), "Frm_HIVOSS");
}

TEST(Hivoss, PercentageMovedStoresD2WithTheFlags) {
    DialogHarness h;
    h.app.project.DonneesHIVOSS = avecEvaluation(7, 2);
    drapeauxInitiaux(h);
    Hivoss f(h);
    f.liste("Cmb_PourCentAmortissement")->setCurrentIndex(3);
    EXPECT_EQ(texteDe(f, "Txt_D"), " 4");
    ASSERT_TRUE(f.ok());
    ParametresHIVOSS attendu = avecEvaluation(7, 3);
    EXPECT_EQ(h.app.project.DonneesHIVOSS, attendu);
    EXPECT_EQ(h.app.run.DonneesModifiees, -1);
    EXPECT_EQ(h.app.run.DonneesEnregistrees, 0);
    EXPECT_EQ(h.app.run.ResultatsValides, 0);
}

TEST(Hivoss, FurnitureChoicesGiveTheirDamping) {
    DialogHarness h;
    h.app.project.DonneesHIVOSS = avecEvaluation(7, 5);
    Hivoss f(h);
    for (auto [indice, d2] : {std::pair{3, " 1"}, std::pair{0, " 2"}, std::pair{5, " 0"}}) {
        f.liste("Cmb_AmortissementMobilier")->setCurrentIndex(indice);
        EXPECT_EQ(texteDe(f, "Txt_D2"), d2) << indice;
        EXPECT_TRUE(f.boite("Txt_D2")->isVisible());
        EXPECT_FALSE(f.liste("Cmb_PourCentAmortissement")->isVisible());
    }
    // Back to the user's choice: the percentage list starts at 0 %.
    f.liste("Cmb_AmortissementMobilier")->setCurrentIndex(7);
    EXPECT_EQ(f.liste("Cmb_PourCentAmortissement")->currentIndex(), 0);
    EXPECT_EQ(texteDe(f, "Txt_D2"), " 0");
    EXPECT_EQ(texteDe(f, "Txt_D"), " 1");
}

// The list of given dampings carries its own "%": the box's "%" beside it
// would stand over the list's arrow.
TEST(Hivoss, TheGivenDampingListHidesThePercentSignOfTheBox) {
    DialogHarness h;
    h.app.project.DonneesHIVOSS = avecEvaluation(7, 4);
    Hivoss f(h);
    QLabel* pourcent = f.controle<QLabel>("Etq_Pourcent(1)");
    QComboBox* liste = f.liste("Cmb_PourCentAmortissement");
    EXPECT_FALSE(pourcent->isVisible());
    EXPECT_TRUE(liste->geometry().intersects(pourcent->geometry()));  // why it must hide
    f.liste("Cmb_AmortissementMobilier")->setCurrentIndex(2);
    EXPECT_TRUE(pourcent->isVisible());
    EXPECT_FALSE(liste->isVisible());
}

TEST(Hivoss, StructureLabelByBeamType) {
    for (auto [type, ligne] : {std::pair{2, 22}, std::pair{1, 21}}) {
        DialogHarness h("UK");
        h.app.project.TypePoutre = type;
        Hivoss f(h);
        const std::string attendu = type == 2 ? "Composite structure" : "Steel structure";
        EXPECT_EQ(f.controle<QLabel>("Etq_Structure")->text().toStdString(), attendu) << ligne;
    }
}

TEST(Hivoss, OkWithoutAnEditAndCancelChangeNothing) {
    for (bool annuler : {false, true}) {
        DialogHarness h;
        h.app.project.DonneesHIVOSS = avecEvaluation(7, 4);
        drapeauxInitiaux(h);
        const Etat avant = etat(h);
        Hivoss f(h);
        if (annuler) {
            f.liste("Cmb_Utilisation")->setCurrentIndex(1);
            boite(f, "CCh_Chape")->click();
            f.annuler();
        } else {
            ASSERT_TRUE(f.ok());
        }
        EXPECT_EQ(etat(h), avant) << annuler;
    }
}

TEST(Hivoss, UntickingStoresOnlyTheFlag) {
    DialogHarness h;
    h.app.project.DonneesHIVOSS = avecEvaluation(2, 1);
    Hivoss f(h);
    boite(f, "CCh_ApplicationHIVOSS")->click();
    EXPECT_FALSE(f.liste("Cmb_Utilisation")->isEnabled());
    f.liste("Cmb_Utilisation")->setCurrentIndex(8);
    ASSERT_TRUE(f.ok());
    ParametresHIVOSS attendu = avecEvaluation(2, 1);
    attendu.ApplicationHIVOSS = 0;
    EXPECT_EQ(h.app.project.DonneesHIVOSS, attendu);
    EXPECT_EQ(h.app.run.DonneesModifiees, -1);
}

TEST(Hivoss, AssessmentOffShowsTheStoredValues) {
    // A new project: assessment off, G + 0,2 Q, Q1, use 4, D1 1, furniture 0.
    DialogHarness h;
    Hivoss f(h);
    EXPECT_EQ(boite(f, "CCh_ApplicationHIVOSS")->checkState(), Qt::Unchecked);
    EXPECT_FALSE(f.liste("Cmb_Combinaison")->isEnabled());
    EXPECT_EQ(f.liste("Cmb_Combinaison")->currentIndex(), 2);
    EXPECT_EQ(f.liste("Cmb_CasQ")->currentIndex(), 0);
    EXPECT_EQ(f.liste("Cmb_Utilisation")->currentIndex(), 4);
    EXPECT_EQ(f.liste("Cmb_AmortissementMobilier")->currentIndex(), 0);
    EXPECT_EQ(texteDe(f, "Txt_D1"), " 1");
    EXPECT_EQ(texteDe(f, "Txt_D2"), " 2");
    EXPECT_EQ(texteDe(f, "Txt_D"), " 3");
    EXPECT_EQ(boite(f, "CCh_FauxPlafond")->checkState(), Qt::Unchecked);
    EXPECT_FALSE(boite(f, "CCh_FauxPlafond")->isTristate());
    // Ticking it and pressing OK stores the assessment on the shown values.
    boite(f, "CCh_ApplicationHIVOSS")->click();
    EXPECT_TRUE(f.liste("Cmb_Combinaison")->isEnabled());
    ASSERT_TRUE(f.ok());
    const ParametresHIVOSS attendu{-1, 2, 0, 4, 0, 0, 1, 0, 2, 0};
    EXPECT_EQ(h.app.project.DonneesHIVOSS, attendu);
}

TEST(Hivoss, AnIndexOutsideItsListIsChosenBeforeOk) {
    struct Cas {
        const char* liste;
        void (*casser)(ParametresHIVOSS&);
    } cas[] = {
        {"Cmb_Utilisation", [](ParametresHIVOSS& p) { p.Utilisation = 12; }},
        {"Cmb_PourCentAmortissement", [](ParametresHIVOSS& p) { p.AmortissementD2 = 9; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste);
        DialogHarness h;
        h.app.project.DonneesHIVOSS = avecEvaluation(7, 2);
        c.casser(h.app.project.DonneesHIVOSS);
        drapeauxInitiaux(h);
        const Etat avant = etat(h);
        Hivoss f(h);
        EXPECT_EQ(f.liste(c.liste)->currentIndex(), -1);
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(f.focus(), c.liste);
        EXPECT_EQ(etat(h), avant);
        EXPECT_EQ(h.headless.beeps, 1);
    }
}

TEST(Hivoss, CaptionsFromTheLanguageSection) {
    test::ScratchFolder dossier;
    auto ecrire = [&](const std::string& contenu) {
        std::ofstream(dossier.file("ZEL_UK.MSG"), std::ios::binary) << contenu;
    };
    DialogHarness h("UK");
    ScopedLanguageFiles langue(dossier.folder(), "UK");
    std::string section = "#HIVOSS\r\n";
    for (int n = 1; n <= 35; ++n)
        section += "L" + std::to_string(n) + "\r\n";
    ecrire("#AUTRE\r\nx\r\n" + section);
    {
        Hivoss f(h);
        EXPECT_EQ(f.forme().windowTitle(), "L1");
        EXPECT_EQ(f.controle<QGroupBox>("Cdr_Amortissement")->title(), "L19");
        EXPECT_EQ(f.liste("Cmb_Utilisation")->itemText(9), "L18");
        EXPECT_EQ(f.liste("Cmb_AmortissementMobilier")->itemText(0), "L24");
        EXPECT_EQ(f.controle<QLabel>("Etq_Structure")->text(), "L22");  // a new project is composite
        EXPECT_EQ(f.controle<QLabel>("Etq_AmortissementTotal")->text(), "L35");
        EXPECT_EQ(f.controle<QLabel>("Etq_D1")->text(), "D1 =");
    }
    // Without the marker the design captions stay, silently.
    ecrire("#AUTRE\r\nx\r\n");
    {
        Hivoss f(h);
        EXPECT_EQ(f.controle<QLabel>("Etq_Avec")->text(), "avec");
        EXPECT_EQ(f.liste("Cmb_Utilisation")->count(), 0);
        EXPECT_TRUE(h.messages().empty());
    }
    // A file ending inside the section: "[LireMSG]:" and the captions read kept.
    ecrire("#HIVOSS\r\nL1\r\nL2\r\nL3\r\nL4\r\n");
    {
        Hivoss f(h);
        EXPECT_EQ(f.forme().windowTitle(), "L1");
        EXPECT_EQ(f.controle<QGroupBox>("Cdr_Options")->title(), "L4");
        EXPECT_EQ(f.controle<QCheckBox>("CCh_ApplicationHIVOSS")->text().toStdString(),
                  "Application de la méthode HIVOSS");
        EXPECT_TRUE(h.aMontre("[LireMSG]:"));
    }
}
