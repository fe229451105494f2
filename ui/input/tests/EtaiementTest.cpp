// The propping dialog: what each option shows, the defaults it proposes
// when props are chosen, what OK stores and which flags it raises, and what
// Cancel leaves.

#include "ui/input/Frm_Etaiement.h"
#include "ui/input/tests/FormeEssai.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::test;

namespace {

using Etaiement = FormeEssai<Frm_Etaiement>;

QRadioButton* option(Etaiement& f, int i) {
    return f.controle<QRadioButton>(QStringLiteral("Opt_Etaiement(%1)").arg(i));
}
QCheckBox* pointe(Etaiement& f, int i) {
    return f.controle<QCheckBox>(QStringLiteral("CCh_ConsoleEtayee(%1)").arg(i));
}

void avecConsoles(ProjectData& p, double gauche, double droite) {
    p.Portees[0] = gauche;
    p.Portees[2] = droite;
}

}  // namespace

TEST(Etaiement, OpensOnTheStoredPropping) {
    DialogHarness h;
    ProjectData& p = h.app.project;
    avecConsoles(p, 150, 0);
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 3;
    p.Etaiement.ConsoleDroiteEtayee = 0;
    Etaiement f(h);
    EXPECT_TRUE(option(f, 2)->isChecked());
    EXPECT_EQ(f.liste("Ldr_NombreEtais")->count(), 4);
    EXPECT_EQ(f.liste("Ldr_NombreEtais")->itemText(3), "3");
    EXPECT_EQ(f.liste("Ldr_NombreEtais")->currentIndex(), 3);  // the stored values, not one prop
    EXPECT_TRUE(pointe(f, 0)->isEnabled());
    EXPECT_EQ(pointe(f, 0)->checkState(), Qt::Checked);
    EXPECT_FALSE(pointe(f, 1)->isEnabled());  // no right cantilever
    EXPECT_EQ(f.forme().contexteAide(), 2008);
    EXPECT_EQ(f.forme().windowTitle(), "Etaiement");
    EXPECT_EQ(f.controle<QLabel>("Etq_NombreEtais")->text(), "Nombre d'étais répartis en travée :");
    enregistrerImage(f.forme(), "Frm_Etaiement");
}

TEST(Etaiement, NoPropsOrFullPropsGreyTheDetails) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        DialogHarness h;
        avecConsoles(h.app.project, 150, 150);
        h.app.project.Etaiement.TypeEtaiement = type;
        Etaiement f(h);
        EXPECT_TRUE(option(f, type)->isChecked());
        EXPECT_FALSE(f.liste("Ldr_NombreEtais")->isEnabled());
        EXPECT_EQ(f.liste("Ldr_NombreEtais")->currentIndex(), -1);
        for (int i : {0, 1}) {
            EXPECT_FALSE(pointe(f, i)->isEnabled());
            EXPECT_EQ(pointe(f, i)->checkState(), Qt::PartiallyChecked);
        }
    }
}

TEST(Etaiement, ChoosingPropsProposesOnePropAndTicksTheExistingTips) {
    DialogHarness h;
    avecConsoles(h.app.project, 150, 0);
    h.app.project.Etaiement.TypeEtaiement = 0;
    Etaiement f(h);
    option(f, 2)->click();
    EXPECT_TRUE(f.liste("Ldr_NombreEtais")->isEnabled());
    EXPECT_EQ(f.liste("Ldr_NombreEtais")->currentIndex(), 1);
    EXPECT_EQ(pointe(f, 0)->checkState(), Qt::Checked);
    EXPECT_TRUE(pointe(f, 0)->isEnabled());
    // The absent right cantilever's box stays as it was.
    EXPECT_FALSE(pointe(f, 1)->isEnabled());
    EXPECT_EQ(pointe(f, 1)->checkState(), Qt::PartiallyChecked);
    // A click on a tip box ticks and unticks it, never to the grey state.
    pointe(f, 0)->click();
    EXPECT_EQ(pointe(f, 0)->checkState(), Qt::Unchecked);
    pointe(f, 0)->click();
    EXPECT_EQ(pointe(f, 0)->checkState(), Qt::Checked);
    enregistre(h);
    ASSERT_TRUE(f.ok());
    const EtaiementConstruction& e = h.app.project.Etaiement;
    EXPECT_EQ(e.TypeEtaiement, 2);
    EXPECT_EQ(e.NombreEtais[1], 1);
    EXPECT_EQ(e.ConsoleGaucheEtayee, -1);
    EXPECT_EQ(h.app.run.DonneesDefinies[6], -1);
    EXPECT_EQ(h.app.run.DonneesModifiees, -1);
}

TEST(Etaiement, FullPropsStoreNoPropsAndNoTips) {
    DialogHarness h;  // a new project: props defined, one prop, both tips propped
    enregistre(h);
    Etaiement f(h);
    option(f, 1)->click();
    ASSERT_TRUE(f.ok());
    const EtaiementConstruction& e = h.app.project.Etaiement;
    EXPECT_EQ(e.TypeEtaiement, 1);
    EXPECT_EQ(e.NombreEtais[1], 0);
    EXPECT_EQ(e.ConsoleGaucheEtayee, 0);
    EXPECT_EQ(e.ConsoleDroiteEtayee, 0);
    EXPECT_EQ(h.app.run.DonneesEnregistrees, 0);
    EXPECT_EQ(h.app.run.ResultatsValides, 0);
    EXPECT_EQ(h.app.run.DonneesModifiees, -1);
    EXPECT_EQ(h.app.run.DonneesDefinies[6], -1);
}

TEST(Etaiement, AbsentCantileversKeepTheirTipFields) {
    DialogHarness h;  // no cantilever; the new project's tips are propped
    h.app.project.Etaiement.ConsoleDroiteEtayee = 0;
    Etaiement f(h);
    EXPECT_FALSE(pointe(f, 0)->isEnabled());
    EXPECT_FALSE(pointe(f, 1)->isEnabled());
    f.liste("Ldr_NombreEtais")->setCurrentIndex(2);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(h.app.project.Etaiement.NombreEtais[1], 2);
    EXPECT_EQ(h.app.project.Etaiement.ConsoleGaucheEtayee, -1);
    EXPECT_EQ(h.app.project.Etaiement.ConsoleDroiteEtayee, 0);
}

TEST(Etaiement, WhatCountsAsAChange) {
    struct Cas {
        const char* nom;
        std::function<void(Etaiement&)> edition;
        bool change;
    };
    const Cas cas[] = {
        {"nothing touched", [](Etaiement&) {}, false},
        {"the prop count alone", [](Etaiement& f) { f.liste("Ldr_NombreEtais")->setCurrentIndex(0); }, true},
        {"a tip unticked", [](Etaiement& f) { pointe(f, 1)->click(); }, true},
        {"another option and back", [](Etaiement& f) {
             option(f, 0)->click();
             option(f, 2)->click();  // proposes one prop and both tips: the stored values
         }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DialogHarness h;
        avecConsoles(h.app.project, 100, 100);
        enregistre(h);
        const Empreinte avant = empreinte(h);
        Etaiement f(h);
        c.edition(f);
        ASSERT_TRUE(f.ok());
        EXPECT_EQ(empreinte(h) == avant, !c.change);
        EXPECT_EQ(h.app.run.DonneesDefinies[6], c.change ? -1 : 0);
    }
}

TEST(Etaiement, AStoredCountTheListDoesNotHoldMustBeChosen) {
    DialogHarness h;
    h.app.project.Etaiement.NombreEtais[1] = 7;
    const Empreinte avant = empreinte(h);
    Etaiement f(h);
    EXPECT_EQ(f.liste("Ldr_NombreEtais")->currentIndex(), -1);
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(h.headless.beeps, 1);
    EXPECT_EQ(f.focus(), "Ldr_NombreEtais");
    EXPECT_EQ(empreinte(h), avant);
    f.liste("Ldr_NombreEtais")->setCurrentIndex(3);
    EXPECT_TRUE(f.ok());
    EXPECT_EQ(h.app.project.Etaiement.NombreEtais[1], 3);
}

TEST(Etaiement, CancelLeavesTheProjectAsItWas) {
    DialogHarness h;
    avecConsoles(h.app.project, 100, 100);
    enregistre(h);
    const Empreinte avant = empreinte(h);
    Etaiement f(h);
    option(f, 1)->click();
    f.annuler();
    EXPECT_EQ(empreinte(h), avant);
}

TEST(Etaiement, ReadsItsTextsInOrder) {
    DialogHarness h("UK");
    Etaiement f(h);
    EXPECT_EQ(f.forme().windowTitle(), "Propping");
    EXPECT_EQ(f.controle<QPushButton>("Cmd_Annuler")->text(), "Cancel");
    EXPECT_EQ(option(f, 2)->text(), "Propping during construction to be defined...");
    EXPECT_EQ(f.controle<QLabel>("Etq_NombreEtais")->text(), "Number of props spread over the span :");
    EXPECT_EQ(pointe(f, 1)->text(), "Right cantilever propped at its tip");
}
