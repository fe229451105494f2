// The load-combination editor: the rows it lays out with and without the
// second variable case, the factors of a new project, the bounds of a factor,
// what counts as a change, the construction and fire tabs by beam, and what
// OK keeps of the rows nobody can reach.

#include "ui/input/Frm_Combinaisons.h"
#include "ui/input/tests/FormeEssai.h"

#include "ui/input/FormHelpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::test;

namespace {

using Combinaisons = FormeEssai<Frm_Combinaisons>;

QString element(const char* nom, int i) { return QStringLiteral("%1(%2)").arg(nom).arg(i); }
QLineEdit* boite(Combinaisons& f, const char* nom, int k) { return f.boite(element(nom, k)); }
QLabel* etiquette(Combinaisons& f, const char* nom, int k) { return f.controle<QLabel>(element(nom, k)); }
QCheckBox* ligne(Combinaisons& f, const char* nom, int k) { return f.controle<QCheckBox>(element(nom, k)); }
QTabWidget* onglets(Combinaisons& f) { return f.controle<QTabWidget>("SST_Combinaisons"); }

void avecQ2(DialogHarness& h) { h.app.project.Chargements[3].CasActif = -1; }

}  // namespace

TEST(Combinaisons, RowsWithTheSecondVariableCaseAtTheirPlaces) {
    DialogHarness h;
    avecQ2(h);
    h.app.project.DonneesFeu.CalculFeu = -1;
    Combinaisons f(h);
    // ULS row 1: box 2160, "G +" 2775, box 3390, "Q1 +" 4005, box 4620, psi 5235, "Q2" 5730.
    const int boitesELU[] = {2160, 3390, 4620}, chargesELU[] = {2775, 4005, 5730};
    const char* textes[] = {"G +", "Q1 +", "Q2"};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(boite(f, "Txt_CombELU", j)->x(), pixels(boitesELU[j - 1])) << j;
        EXPECT_EQ(etiquette(f, "Etq_CombELU", j)->x(), pixels(chargesELU[j - 1])) << j;
        EXPECT_EQ(etiquette(f, "Etq_CombELU", j)->text(), textes[j - 1]);
        EXPECT_FALSE(boite(f, "Txt_CombELU", j)->isHidden());
    }
    EXPECT_EQ(etiquette(f, "Etq_Psi0ELU", 1)->x(), pixels(5235));
    EXPECT_EQ(etiquette(f, "Etq_Psi0ELU", 1)->text(), "ψ0,2");
    EXPECT_EQ(etiquette(f, "Etq_Psi0ELU", 2)->text(), "ψ0,1");
    // psi0 of a variable case of a new project: 0.7 (EN 1990 Table A1.1, category A).
    EXPECT_EQ(etiquette(f, "Etq_Psi0ELU", 1)->toolTip(), " =  0.70");
    EXPECT_EQ(etiquette(f, "Etq_CombELU", 5)->text(), "Q2 +");  // row 2: Q2 leads
    // Fire row 1: box 2160, "G +" 2880, box 3495, psi 4110, "Q1 +" 4605, box 5220, psi 5835, "Q2" 6330.
    const int boitesFeu[] = {2160, 3495, 5220}, chargesFeu[] = {2880, 4605, 6330};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(boite(f, "Txt_CombFEU", j)->x(), pixels(boitesFeu[j - 1])) << j;
        EXPECT_EQ(etiquette(f, "Etq_CombFEU", j)->x(), pixels(chargesFeu[j - 1])) << j;
    }
    EXPECT_EQ(etiquette(f, "Etq_Psi1FEU", 1)->x(), pixels(4110));
    EXPECT_EQ(etiquette(f, "Etq_Psi2FEU", 1)->x(), pixels(5835));
    EXPECT_EQ(etiquette(f, "Etq_Psi1FEU", 2)->text(), "ψ1,2");
    EXPECT_EQ(etiquette(f, "Etq_Psi2FEU", 3)->text(), "ψ2,2");
    EXPECT_EQ(ligne(f, "CCh_CombELU", 4)->text(), "Comb. n°4");
    EXPECT_EQ(f.forme().contexteAide(), 2010);
    EXPECT_TRUE(onglets(f)->isTabEnabled(3));  // a fire design
    for (int i = 0; i < 4; ++i) {
        onglets(f)->setCurrentIndex(i);
        enregistrerImage(f.forme(), "Frm_Combinaisons-" + std::to_string(i));
    }
}

TEST(Combinaisons, WithoutTheSecondVariableCaseEachRowReadsGAndQ1) {
    DialogHarness h;  // a new project: Q2 not in use
    h.app.project.DonneesFeu.CalculFeu = -1;
    Combinaisons f(h);
    // Rows 1 and 3 shown, numbered 1 and 2; row 2 leaves its place empty.
    EXPECT_FALSE(ligne(f, "CCh_CombELU", 1)->isHidden());
    EXPECT_TRUE(ligne(f, "CCh_CombELU", 2)->isHidden());
    EXPECT_EQ(ligne(f, "CCh_CombELU", 3)->text(), "Comb. n°2");
    EXPECT_GT(ligne(f, "CCh_CombELU", 3)->y(), ligne(f, "CCh_CombELU", 1)->y() + 2 * pixels(495));
    EXPECT_EQ(ligne(f, "CCh_CombFEU", 3)->text(), "Comb. n°2");
    for (const char* s : {"ELU", "ELS"}) {
        const std::string charge = std::string("Etq_Comb") + s;
        EXPECT_EQ(etiquette(f, charge.c_str(), 2)->text(), "Q1");
        EXPECT_TRUE(etiquette(f, charge.c_str(), 3)->isHidden());
        EXPECT_TRUE(boite(f, (std::string("Txt_Comb") + s).c_str(), 9)->isHidden());
    }
    EXPECT_TRUE(etiquette(f, "Etq_Psi0ELU", 1)->isHidden());
    // Fire: F1 G + F2 psi1,1 Q1 and F1 G + F2 psi2,1 Q1.
    EXPECT_EQ(etiquette(f, "Etq_Psi1FEU", 1)->text(), "ψ1,1");
    EXPECT_FALSE(etiquette(f, "Etq_Psi1FEU", 1)->isHidden());
    EXPECT_TRUE(etiquette(f, "Etq_Psi2FEU", 1)->isHidden());
    EXPECT_EQ(etiquette(f, "Etq_Psi1FEU", 3)->text(), "ψ2,1");
    EXPECT_EQ(etiquette(f, "Etq_CombFEU", 8)->text(), "Q1");
}

TEST(Combinaisons, ANewProjectShowsTheFactorsOfItsDefaults) {
    DialogHarness h;
    Combinaisons f(h);
    // EN 1990 Table A1.2(B): gamma G,sup 1.35, gamma G,inf 1.00, gamma Q 1.50.
    EXPECT_EQ(boite(f, "Txt_CombELU", 1)->text(), " 1.35");
    EXPECT_EQ(boite(f, "Txt_CombELU", 2)->text(), " 1.50");
    EXPECT_EQ(boite(f, "Txt_CombELU", 7)->text(), " 1.00");
    EXPECT_EQ(boite(f, "Txt_CombELS", 1)->text(), " 1.00");
    EXPECT_EQ(f.boite("Txt_CombELUCoulage(0)")->text(), " 1.35");
    EXPECT_EQ(f.boite("Txt_CombELUCoulage(1)")->text(), " 1.50");
    // Only ULS and SLS row 1 are active; an inactive row's boxes are disabled.
    EXPECT_TRUE(ligne(f, "CCh_CombELU", 1)->isChecked());
    EXPECT_FALSE(ligne(f, "CCh_CombELU", 3)->isChecked());
    EXPECT_FALSE(boite(f, "Txt_CombELU", 7)->isEnabled());
    EXPECT_TRUE(boite(f, "Txt_CombELU", 1)->isEnabled());
}

// A factor lies in [0, 2]; that of the permanent loads G is at least 0.5,
// the least gamma G,inf the partial-factors dialog admits: permanent loads
// act in every combination (EN 1990 6.4.3), and a row of zeros would design
// the beam without its loads.
TEST(Combinaisons, FactorsLieBetweenZeroAndTwoAndTheFactorOfGFromHalf) {
    ScopedLocale francais("fr_FR.UTF-8");
    ASSERT_TRUE(francais.active());
    struct Cas {
        int boite;  // 1 G, 2 Q1 of row 1
        const char* texte;
        bool accepte;
        std::string detail;
    };
    const Cas cas[] = {{2, "0", true, ""},          {2, "2", true, ""},
                       {2, "1,2", true, ""},        {2, "2.001", false, "2,00"},
                       {2, "-0,5", false, "-0,50"}, {1, "0,5", true, ""},
                       {1, "0", false, "0,00"},     {1, "0,49", false, "0,49"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        DialogHarness h;
        Combinaisons f(h);
        const std::string nom = "Txt_CombELU(" + std::to_string(c.boite) + ")";
        const double stocke = h.app.project.CombinaisonsELU[1].Facteurs[c.boite];
        onglets(f)->setCurrentIndex(1);
        f.taper(QString::fromStdString(nom), c.texte);
        EXPECT_EQ(f.ok(), c.accepte);
        const double facteur = h.app.project.CombinaisonsELU[1].Facteurs[c.boite];
        if (c.accepte) {
            EXPECT_TRUE(h.messages().empty());
            EXPECT_DOUBLE_EQ(facteur, LireValeur(std::string(c.texte)));
        } else {
            EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("COEFFICIENTINCORRECT", c.detail)});
            EXPECT_EQ(onglets(f)->currentIndex(), 0);
            EXPECT_EQ(f.focus(), nom);
            EXPECT_DOUBLE_EQ(facteur, stocke);
        }
    }
}

// A serviceability row may leave G out (the deflection under the variable
// loads alone, w3 of EN 1990 A1.4.3), but a row of zeros loads nothing: the
// focus goes to its G box.
TEST(Combinaisons, AServiceabilityRowMayLeaveOutGButMustLoadSomething) {
    ScopedLocale francais("fr_FR.UTF-8");
    ASSERT_TRUE(francais.active());
    struct Cas {
        const char* g;
        const char* q1;
        bool accepte;
    };
    const Cas cas[] = {{"0", "1", true}, {"0,3", "0", true}, {"0", "0", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.g) + " G + " + c.q1 + " Q1");
        DialogHarness h;
        h.app.project.Chargements[3].CasActif = 0;
        const Combinaison avant = h.app.project.CombinaisonsELS[1];
        Combinaisons f(h);
        ligne(f, "CCh_CombELS", 1)->setChecked(true);
        f.taper("Txt_CombELS(1)", c.g);
        f.taper("Txt_CombELS(2)", c.q1);
        EXPECT_EQ(f.ok(), c.accepte);
        const Combinaison& apres = h.app.project.CombinaisonsELS[1];
        if (c.accepte) {
            EXPECT_TRUE(h.messages().empty());
            EXPECT_DOUBLE_EQ(apres.Facteurs[1], LireValeur(std::string(c.g)));
            EXPECT_DOUBLE_EQ(apres.Facteurs[2], LireValeur(std::string(c.q1)));
        } else {
            EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("COEFFICIENTINCORRECT", "0,00")});
            EXPECT_EQ(onglets(f)->currentIndex(), 1);
            EXPECT_EQ(f.focus(), "Txt_CombELS(1)");
            EXPECT_DOUBLE_EQ(apres.Facteurs[1], avant.Facteurs[1]);
            EXPECT_DOUBLE_EQ(apres.Facteurs[2], avant.Facteurs[2]);
        }
    }
}

// The construction stage's factors keep the rule of the other rows, and the
// refusal quotes the factor typed, as theirs do.
TEST(Combinaisons, AConstructionFactorOutOfRangeIsQuoted) {
    ScopedLocale francais("fr_FR.UTF-8");
    ASSERT_TRUE(francais.active());
    const struct {
        const char* boite;
        const char* texte;
        const char* detail;
    } cas[] = {{"Txt_CombELUCoulage(0)", "0,4", "0,40"}, {"Txt_CombELUCoulage(1)", "2,5", "2,50"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.boite);
        DialogHarness h;
        h.app.project.TypePoutre = 2;
        h.app.project.Etaiement.TypeEtaiement = 2;
        Combinaisons f(h);
        f.taper(c.boite, c.texte);
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("COEFFICIENTINCORRECT", c.detail)});
        EXPECT_EQ(onglets(f)->currentIndex(), 2);
        EXPECT_EQ(f.focus(), c.boite);
    }
}

TEST(Combinaisons, LettersStayAsTypedAndOkRefusesThemWithABeep) {
    DialogHarness h;
    Combinaisons f(h);
    QLineEdit* b = boite(f, "Txt_CombELS", 1);
    onglets(f)->setCurrentIndex(1);
    b->setFocus();
    b->setText("abc");
    boite(f, "Txt_CombELS", 2)->setFocus();  // leaving the box
    laisserPasser();
    EXPECT_EQ(b->text(), "abc");
    boite(f, "Txt_CombELS", 2)->setText("1.2");
    b->setFocus();
    laisserPasser();
    EXPECT_EQ(boite(f, "Txt_CombELS", 2)->text(), " 1.20");  // a number is written with two decimals
    onglets(f)->setCurrentIndex(0);
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(h.headless.beeps, 1);
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(onglets(f)->currentIndex(), 1);
    EXPECT_EQ(f.focus(), "Txt_CombELS(1)");
}

TEST(Combinaisons, WhatCountsAsAChange) {
    struct Cas {
        const char* nom;
        std::function<void(Combinaisons&)> edition;
        bool change;
    };
    const Cas cas[] = {
        {"nothing", [](Combinaisons&) {}, false},
        {"less than 0.001", [](Combinaisons& f) { f.taper("Txt_CombELU(1)", "1.3509"); }, false},
        {"0.001 on a ULS factor", [](Combinaisons& f) { f.taper("Txt_CombELU(1)", "1.351"); }, true},
        {"an SLS factor", [](Combinaisons& f) { f.taper("Txt_CombELS(2)", "0.9"); }, true},
        {"a row ticked", [](Combinaisons& f) { ligne(f, "CCh_CombELU", 3)->setChecked(true); }, true},
        {"a row unticked", [](Combinaisons& f) { ligne(f, "CCh_CombELS", 1)->setChecked(false); }, true},
        {"an inactive row's factors", [](Combinaisons& f) { f.taper("Txt_CombELU(7)", "0.8"); }, false},
        {"a construction factor", [](Combinaisons& f) { f.taper("Txt_CombELUCoulage(1)", "1.2"); }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DialogHarness h;
        enregistre(h);
        const Empreinte avant = empreinte(h);
        Combinaisons f(h);
        c.edition(f);
        ASSERT_TRUE(f.ok());
        EXPECT_EQ(h.app.run.DonneesDefinies[8], c.change ? -1 : 0);
        EXPECT_EQ(h.app.run.DonneesEnregistrees, c.change ? 0 : -1);
        EXPECT_EQ(h.app.run.ResultatsValides, c.change ? 0 : -1);
        EXPECT_EQ(h.app.run.DonneesModifiees, 0);  // nothing to redraw
        // Untouched, OK writes back exactly what was stored.
        if (std::string(c.nom) == "nothing") {
            EXPECT_EQ(empreinte(h), avant);
        }
    }
}

TEST(Combinaisons, AnUntickedRowKeepsItsFactors) {
    DialogHarness h;
    h.app.project.DonneesFeu.CalculFeu = -1;
    Combinaisons f(h);
    f.taper("Txt_CombFEU(1)", "0.5");
    ligne(f, "CCh_CombFEU", 1)->setChecked(false);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(h.app.project.CombinaisonsFEU[1].Active, 0);
    EXPECT_EQ(h.app.project.CombinaisonsFEU[1].Facteurs[1], 1);
}

TEST(Combinaisons, RowsNobodyCanReachKeepWhatIsStored) {
    DialogHarness h;  // Q2 not in use, no fire design
    ProjectData& p = h.app.project;
    p.CombinaisonsELU[2].Active = -1;
    p.CombinaisonsELU[1].Facteurs[3] = 1.2;
    const ProjectData avant = p;
    Combinaisons f(h);
    EXPECT_FALSE(onglets(f)->isTabEnabled(3));
    f.taper("Txt_CombELU(4)", "abc");         // row 2, hidden without Q2
    f.taper("Txt_CombELU(3)", "9");           // third factor of row 1, hidden
    f.taper("Txt_CombFEU(1)", "5");           // fire tab that cannot be chosen
    ligne(f, "CCh_CombFEU", 3)->setChecked(false);
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(p.CombinaisonsELU, avant.CombinaisonsELU);
    EXPECT_EQ(p.CombinaisonsFEU, avant.CombinaisonsFEU);
}

TEST(Combinaisons, ConstructionTabByBeamTypeAndPropping) {
    struct Cas {
        const char* nom;
        int type, etaiement;
        bool ongletActif, cadre;
        std::string texte;  // of Etq_PoutreEtayee when shown
    };
    const Cas cas[] = {
        {"composite, props", 2, 2, true, true, ""},
        {"composite, fully propped", 2, 1, true, false, texteLigne("#COMBINAISON", 12)},
        {"steel beam", 1, 2, false, false, "Poutre étayée en phase de construction"},
        {"GWX", 3, 2, true, false, texteLigne("#COMBINAISON", 13)},
        {"YLM not fully propped", 6, 0, true, true, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DialogHarness h;
        h.app.project.TypePoutre = c.type;
        h.app.project.Etaiement.TypeEtaiement = c.etaiement;
        Combinaisons f(h);
        EXPECT_EQ(onglets(f)->isTabEnabled(2), c.ongletActif);
        EXPECT_EQ(f.controle<QFrame>("Cdr_PhaseConstruction")->isHidden(), !c.cadre);
        QLabel* etayee = f.controle<QLabel>("Etq_PoutreEtayee");
        EXPECT_EQ(etayee->isHidden(), c.cadre);
        if (!c.cadre) {
            EXPECT_EQ(etayee->text().toStdString(), c.texte);
        }
    }
}

TEST(Combinaisons, ConstructionLoadInTheDisplayUnits) {
    DialogHarness h;
    h.app.settings.Unites.UniteForce = 1;
    h.app.settings.Unites.UniteLongueur = 2;
    Combinaisons f(h);
    // 0.0075 daN/cm2 x 1 / 0.01^2 = 75 daN/m2.
    EXPECT_EQ(f.controle<QLabel>("Etq_ChConstruction(1)")->text().toStdString(),
              "Qc : " + texteLigne("#COMBINAISON", 10) + " (Qc = 75. daN/m2)");
}

TEST(Combinaisons, TheSpanPatternNoteOnlyWithACantilever) {
    for (double console : {0.0, 120.0}) {
        DialogHarness h;
        h.app.project.Portees[2] = console;
        Combinaisons f(h);
        EXPECT_EQ(f.controle<QLabel>("Etq_InfoDispositions")->isHidden(), console == 0);
    }
}

TEST(Combinaisons, CancelLeavesTheProjectAsItWas) {
    DialogHarness h;
    enregistre(h);
    const Empreinte avant = empreinte(h);
    Combinaisons f(h);
    f.taper("Txt_CombELU(1)", "1.1");
    ligne(f, "CCh_CombELS", 1)->setChecked(false);
    f.annuler();
    EXPECT_EQ(empreinte(h), avant);
}

TEST(Combinaisons, ReadsItsTextsInOrder) {
    DialogHarness h("UK");
    h.app.project.Portees[0] = 100;
    Combinaisons f(h);
    EXPECT_EQ(f.forme().windowTitle(), "Combinations");
    EXPECT_EQ(onglets(f)->tabText(1), "Serviceability Limit States");
    EXPECT_EQ(onglets(f)->tabText(3), "Fire");
    EXPECT_EQ(ligne(f, "CCh_CombELS", 1)->text(), "Comb. no.1");
    EXPECT_EQ(ligne(f, "CCh_CombFEU", 1)->text(), "Comb. n°1");  // in every language
    EXPECT_EQ(f.controle<QLabel>("Etq_ChConstruction(0)")->text(),
              "g : permanent loads of the construction stage");
    EXPECT_EQ(f.controle<QLabel>("Etq_CmbPhaseConstruction")->text(),
              "Combination of the construction stage (Ultimate Limit State)");
    EXPECT_EQ(f.controle<QLabel>("Etq_InfoDispositions")->text().left(16), "The combinations");
}
