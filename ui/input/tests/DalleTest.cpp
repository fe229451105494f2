// The slab dialog and its deck panel on projects of each beam type: the slab
// types offered, the ranges OK checks, the slab weight it writes, the deck
// catalogue and the deck's change tests, and what Cancel and an unchanged OK
// leave.

#include "ui/input/Frm_Dalle.h"
#include "ui/input/tests/FormeEssai.h"

#include "core/DeckCatalogue.h"
#include "core/Files.h"
#include "mechanics/NewProject.h"
#include "mechanics/SelfWeights.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::test;

namespace {

using Dalle = FormeEssai<Frm_Dalle>;

QString element(const char* nom, int i) { return nomElement(nom, i); }

QRadioButton* option(Dalle& f, int i) { return f.controle<QRadioButton>(element("Opt_TypeDalle", i)); }

// A composite beam (the new project's) with a solid slab of e cm.
void dallePleine(DialogHarness& h, double e) {
    ProjectData& p = h.app.project;
    p.TypeDalle = 0;
    p.EpaisseurDalle = e;
    InitialiserChargesPermanentes(p);
}

double poidsDalle(const DialogHarness& h, int longueur) {
    return h.app.project.Chargements[1].ChargesSurfaciques(longueur, 1);
}

}  // namespace

TEST(Dalle, SlabTypesOfferedAndShownByBeamType) {
    struct Cas {
        int typePoutre, typeDalle, optionMontree;
        bool option3, option4;
    };
    const Cas cas[] = {
        {1, 1, 1, true, false}, {2, 3, 3, true, false}, {2, 4, 0, true, false},
        {3, 3, 4, false, true}, {4, 4, 4, false, true}, {6, 2, 2, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.typePoutre) + "/" + std::to_string(c.typeDalle));
        DialogHarness h;
        h.app.project.TypePoutre = c.typePoutre;
        h.app.project.TypeDalle = c.typeDalle;
        Dalle f(h);
        EXPECT_TRUE(option(f, c.optionMontree)->isChecked());
        EXPECT_EQ(option(f, 3)->isVisible(), c.option3);
        EXPECT_EQ(option(f, 4)->isVisible(), c.option4);
    }
}

TEST(Dalle, OnlyASteelBeamMayLoseItsSlab) {
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        DialogHarness h;
        h.app.project.TypePoutre = type;
        Dalle f(h);
        auto* cch = f.controle<QCheckBox>("CCh_Dalle");
        cch->setChecked(false);
        EXPECT_EQ(cch->isChecked(), type != 1);
        if (type == 1) {
            EXPECT_EQ(f.forme().imageDalle(), "DALSANS");
            EXPECT_FALSE(option(f, 2)->isChecked());
            EXPECT_FALSE(f.controle<QGroupBox>("Cdr_Bac")->isVisible());
            // Checked again: the stored slab type comes back.
            cch->setChecked(true);
            EXPECT_TRUE(option(f, 2)->isChecked());
        }
    }
}

TEST(Dalle, TheReinforcementFrameFollowsTheCantilevers) {
    struct Cas {
        int type;
        double gauche, droite;
        bool actif;
    };
    for (const Cas& c : {Cas{2, 0, 0, false}, Cas{2, 0, 150, true}, Cas{2, 150, 0, true},
                         Cas{1, 150, 150, false}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.gauche) + " " + std::to_string(c.droite));
        DialogHarness h;
        ProjectData& p = h.app.project;
        p.TypePoutre = c.type;
        p.Portees[0] = c.gauche;
        p.Portees[2] = c.droite;
        p.PourcentageArmatures = 0.4;
        Dalle f(h);
        EXPECT_EQ(f.controle<QGroupBox>("Cdr_Armatures")->isEnabled(), c.actif);
        EXPECT_EQ(f.boite(element("Txt_Armatures", 0))->text(), c.actif ? "0.40" : "");
        // Disabled, OK keeps the stored values.
        f.taper(element("Txt_Armatures", 0), "3");
        ASSERT_TRUE(f.ok());
        EXPECT_DOUBLE_EQ(p.PourcentageArmatures, c.actif ? 3 : 0.4);
    }
}

TEST(Dalle, RangesOfTheSlabValues) {
    // Lengths typed in mm, the program's default unit.
    struct Cas {
        const char* nom;
        std::function<void(ProjectData&, RunState&)> projet;
        std::vector<std::pair<QString, QString>> saisie;
        const char* cle;  // nullptr: accepted
        std::string detail;
        QString focus;
    };
    const auto typeDalle = [](int type, double e, int typePoutre = 2) {
        return [=](ProjectData& p, RunState&) {
            p.TypePoutre = typePoutre;
            p.TypeDalle = type;
            p.EpaisseurDalle = e;
            p.Portees[2] = 200;  // a cantilever: the reinforcement is asked for
        };
    };
    const auto expert = [](auto base) {
        return [base](ProjectData& p, RunState& run) {
            base(p, run);
            run.ModeExpert = -1;
        };
    };
    const auto produit = [](int k) {
        return std::pair{QStringLiteral("produit"), QString::number(k)};
    };
    const std::vector<Cas> cas = {
        {"8 cm", typeDalle(0, 16), {{"Txt_EpaisseurDalle", "80"}}, nullptr, "", ""},
        {"80 cm", typeDalle(0, 16), {{"Txt_EpaisseurDalle", "800"}}, nullptr, "", ""},
        {"7.9 cm", typeDalle(0, 16), {{"Txt_EpaisseurDalle", "79"}}, "EPAISSEURDALLEINCORRECTE", "(80 mm - 800 mm)", "Txt_EpaisseurDalle"},
        {"80.1 cm", typeDalle(0, 16), {{"Txt_EpaisseurDalle", "801"}}, "EPAISSEURDALLEINCORRECTE", "(80 mm - 800 mm)", "Txt_EpaisseurDalle"},
        {"0.2 %", typeDalle(0, 16), {{"Txt_Armatures(0)", "0.2"}}, nullptr, "", ""},
        {"5 %", typeDalle(0, 16), {{"Txt_Armatures(0)", "5"}}, nullptr, "", ""},
        {"0.19 %", typeDalle(0, 16), {{"Txt_Armatures(0)", "0.19"}}, "POURCENTAGEARMATURESINCORRECT", "(0.2 % - 5 %)", "Txt_Armatures(0)"},
        {"1 cm deep", typeDalle(0, 16), {{"Txt_Armatures(1)", "10"}}, nullptr, "", ""},
        {"20 cm deep", typeDalle(0, 16), {{"Txt_Armatures(1)", "200"}}, nullptr, "", ""},
        {"20.5 cm deep", typeDalle(0, 16), {{"Txt_Armatures(1)", "205"}}, "POSITIONARMATURESINCORRECTE", "(10 mm - 200 mm)", "Txt_Armatures(1)"},
        // Haunch: the smaller of e - 4 and 0.75 e, at most 5 cm outside expert mode.
        {"haunch 5 cm of 16", typeDalle(3, 16), {{"Txt_Renformis", "50"}}, nullptr, "", ""},
        {"haunch 5.1 cm of 16", typeDalle(3, 16), {{"Txt_Renformis", "51"}}, "HAUTEURRENFORMISINCORRECTE", "(0 mm - 50 mm)", "Txt_Renformis"},
        {"expert haunch 12 cm of 16", expert(typeDalle(3, 16)), {{"Txt_Renformis", "120"}}, nullptr, "", ""},
        {"expert haunch 12.1 cm of 16", expert(typeDalle(3, 16)), {{"Txt_Renformis", "121"}}, "HAUTEURRENFORMISINCORRECTE", "(0 mm - 120 mm)", "Txt_Renformis"},
        {"expert haunch 15.1 cm of 20", expert(typeDalle(3, 20)), {{"Txt_Renformis", "151"}}, "HAUTEURRENFORMISINCORRECTE", "(0 mm - 150 mm)", "Txt_Renformis"},
        {"haunch 5.1 cm of 20", typeDalle(3, 20), {{"Txt_Renformis", "51"}}, "HAUTEURRENFORMISINCORRECTE", "(0 mm - 50 mm)", "Txt_Renformis"},
        // Planks: 3 cm to e - 4.
        {"planks 3 cm", typeDalle(1, 16), {{"Txt_EpaisseurPredalle", "30"}}, nullptr, "", ""},
        {"planks 12 cm", typeDalle(1, 16), {{"Txt_EpaisseurPredalle", "120"}}, nullptr, "", ""},
        {"planks 12.1 cm", typeDalle(1, 16), {{"Txt_EpaisseurPredalle", "121"}}, "EPAISSEURPREDALLEINCORRECTE", "(e : 30 mm - 120 mm)", "Txt_EpaisseurPredalle"},
        {"planks 2.9 cm", typeDalle(1, 16), {{"Txt_EpaisseurPredalle", "29"}}, "EPAISSEURPREDALLEINCORRECTE", "(e : 30 mm - 120 mm)", "Txt_EpaisseurPredalle"},
        // Precast products on a slim-floor beam.
        {"Nivomat 230 Prefab in 22 cm", typeDalle(4, 22, 3), {produit(5)}, "EPAISSEURDALLEINCORRECTE", "(emin = 230 mm)", "Txt_EpaisseurDalle"},
        {"Nivomat 230 Prefab in 23 cm", typeDalle(4, 23, 3), {produit(5)}, nullptr, "", ""},
        {"free product of 12.5 cm in 10 cm", typeDalle(4, 10, 3), {produit(0), {"Txt_EpaisseurBacIntegre", "125"}, {"Txt_PoidsBacIntegre", "0.000001"}}, "EPAISSEURPLANCHERINCORRECTE", "(e : 50 mm - 100 mm)", "Txt_EpaisseurBacIntegre"},
        {"free product of 70 cm in 80 cm", typeDalle(4, 80, 3), {produit(0), {"Txt_EpaisseurBacIntegre", "700"}, {"Txt_PoidsBacIntegre", "0.000001"}}, nullptr, "", ""},
        {"free product of 70.1 cm in 80 cm", typeDalle(4, 80, 3), {produit(0), {"Txt_EpaisseurBacIntegre", "701"}, {"Txt_PoidsBacIntegre", "0.000001"}}, "EPAISSEURPLANCHERINCORRECTE", "(e : 50 mm - 700 mm)", "Txt_EpaisseurBacIntegre"},
        {"free product weighing 0", typeDalle(4, 30, 3), {produit(0), {"Txt_EpaisseurBacIntegre", "200"}, {"Txt_PoidsBacIntegre", "0"}}, nullptr, "", ""},
        // 0.1 daN/cm2 is 0.00001 kN/mm2.
        {"free product weighing 0.1 daN/cm2", typeDalle(4, 30, 3), {produit(0), {"Txt_EpaisseurBacIntegre", "200"}, {"Txt_PoidsBacIntegre", "0.0000101"}}, "POIDSPLANCHERINCORRECT", "(0 kN/mm2 - 1.E-05 kN/mm2)", "Txt_PoidsBacIntegre"},
        // The bound the refusal names, typed as it shows it, is admitted
        // (it came back 0.100000001 daN/cm2 and was refused).
        {"free product weighing 1.E-05 kN/mm2", typeDalle(4, 30, 3), {produit(0), {"Txt_EpaisseurBacIntegre", "200"}, {"Txt_PoidsBacIntegre", "1.E-05"}}, nullptr, "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DialogHarness h;
        c.projet(h.app.project, h.app.run);
        const ProjectData avant = h.app.project;
        Dalle f(h);
        for (const auto& [boite, texte] : c.saisie) {
            if (boite == "produit")
                f.liste("Ldr_BacsIntegres")->setCurrentIndex(texte.toInt());
            else
                f.taper(boite, texte);
        }
        EXPECT_EQ(f.ok(), c.cle == nullptr);
        if (c.cle) {
            EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu(c.cle, c.detail)});
            EXPECT_EQ(f.focus(), c.focus.toStdString());
            EXPECT_TRUE(h.app.project == avant);
        } else {
            EXPECT_EQ(h.messages(), std::vector<std::string>{});
        }
    }
}

// A box of the slab that holds no number, or one too large to convert, is
// refused by its range like a number out of it; a precast floor needs its
// product chosen. Nothing is stored.
TEST(Dalle, ATextThatIsNoNumberIsRefusedWithItsRange) {
    struct Cas {
        const char* boite;
        const char* texte;
        const char* cle;
        std::string detail;
        const char* focus;
    } cas[] = {
        {"Txt_EpaisseurDalle", "abc", "EPAISSEURDALLEINCORRECTE", "(80 mm - 800 mm)", "Txt_EpaisseurDalle"},
        {"Txt_EpaisseurDalle", "1e40", "EPAISSEURDALLEINCORRECTE", "(80 mm - 800 mm)", "Txt_EpaisseurDalle"},
        {"Txt_EpaisseurBacIntegre", "", "EPAISSEURPLANCHERINCORRECTE", "(e : 50 mm - 300 mm)",
         "Txt_EpaisseurBacIntegre"},
        {"Txt_PoidsBacIntegre", "abc", "POIDSPLANCHERINCORRECT", "(0 kN/mm2 - 1.E-05 kN/mm2)", "Txt_PoidsBacIntegre"},
        {"Txt_PoidsBacIntegre", "1e37", "POIDSPLANCHERINCORRECT", "(0 kN/mm2 - 1.E-05 kN/mm2)", "Txt_PoidsBacIntegre"},
        {nullptr, "", "PRODUITNONCHOISI", "", "Ldr_BacsIntegres"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.boite ? c.boite : "no product") + " = " + c.texte);
        DialogHarness h;
        h.app.project.TypePoutre = 3;
        h.app.project.TypeDalle = 4;
        h.app.project.EpaisseurDalle = 30;
        const ProjectData avant = h.app.project;
        Dalle f(h);
        f.liste("Ldr_BacsIntegres")->setCurrentIndex(c.boite ? 0 : -1);
        if (c.boite) {
            f.taper("Txt_EpaisseurBacIntegre", "200");
            f.taper("Txt_PoidsBacIntegre", "0");
            f.taper(c.boite, c.texte);
        }
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu(c.cle, c.detail)});
        EXPECT_EQ(h.headless.beeps, 0);
        EXPECT_EQ(f.focus(), c.focus);
        EXPECT_TRUE(h.app.project == avant);
    }
}

// A free deck value that holds no number, is empty or lies outside its
// range is refused naming its box and range, in the unit the box shows (the
// sheet thickness in mm, fy in N/mm2, the others in the display unit, here
// cm; M in daN/m2), with the focus on the box. The ranges are the physical
// ranges of a deck (0 to 0.5 cm thick, lengths to 100 cm, fy to 20000
// daN/cm2 = 2000 N/mm2, M to 500 daN/m2); b1, b2, e, h and t above 0, which
// the geometry check otherwise refuses as "not fully defined". Nothing is
// stored.
TEST(DalleBac, AFreeDeckValueOutOfItsRangeIsRefusedNamingItsBox) {
    struct Cas {
        const char* boite;
        const char* texte;
        const char* detail;
    } cas[] = {
        {"Txt_Bac(4)", "abc", "t (> 0 mm - 5 mm)"},
        {"Txt_Bac(4)", "1E+38", "t (> 0 mm - 5 mm)"},
        {"Txt_Bac(4)", "", "t (> 0 mm - 5 mm)"},
        {"Txt_Bac(4)", "-1", "t (> 0 mm - 5 mm)"},
        {"Txt_Bac(4)", "0", "t (> 0 mm - 5 mm)"},
        {"Txt_Bac(4)", "5.1", "t (> 0 mm - 5 mm)"},
        {"Txt_Bac(0)", "0", "b1 (> 0 cm - 100 cm)"},
        {"Txt_Bac(3)", "100.5", "h (> 0 cm - 100 cm)"},
        {"Txt_Bac(5)", "x", "fy (0 N/mm2 - 2000 N/mm2)"},
        {"Txt_Bac(6)", "-0.1", "M (0 daN/m2 - 500 daN/m2)"},
        {"Txt_Bac(7)", "-1", "hpg (0 cm - 100 cm)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.boite) + " = " + c.texte);
        DialogHarness h;
        h.app.settings.Unites.UniteLongueur = 1;  // cm
        const ProjectData avant = h.app.project;  // a new project: on a deck
        Dalle f(h);
        ASSERT_EQ(f.liste("Ldr_Bacs")->currentIndex(), 0);
        f.taper(c.boite, c.texte);
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("VALEURBACINCORRECTE", c.detail)});
        EXPECT_EQ(h.headless.beeps, 0);
        EXPECT_EQ(f.focus(), c.boite);
        EXPECT_TRUE(h.app.project == avant);
    }
}

// A free deck the dialog admits is one the project file reads back: each
// value at the top of its range (t 5 mm, M 500 daN/m2, fy 2000 N/mm2, lengths
// 100 cm) on a steel beam, whose deck need only fit in the 80 cm slab (h +
// hpg = 40 + 40 cm). A rib pitch narrower than the ribs (12 cm between ribs
// 15 cm wide), which the reader refuses as no deck, is refused naming e with
// its range, from the wider rib to 100 cm.
TEST(DalleBac, AnAdmittedFreeDeckIsReadBackFromItsFile) {
    struct Cas {
        const char* nom;
        std::vector<QString> boites;  // b1 b2 e h t fy M hpg
        const char* refus;
    } cas[] = {
        {"upper bounds", {"100", "100", "100", "40", "5", "2000", "500", "40"}, nullptr},
        {"thin and light", {"0.1", "0.1", "0.1", "0.1", "0.01", "0", "0", "0"}, nullptr},
        {"pitch on the wider rib", {"15", "10", "15", "6", "1", "350", "10", "0"}, nullptr},
        {"pitch narrower than the ribs", {"15", "10", "12", "6", "1", "350", "10", "0"},
         "e (15 cm - 100 cm)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DialogHarness h;
        h.app.settings.Unites.UniteLongueur = 1;  // cm
        h.app.project.TypePoutre = 1;
        Dalle f(h);
        f.taper("Txt_EpaisseurDalle", "80");
        for (int k = 0; k < 8; ++k)
            f.taper(element("Txt_Bac", k), c.boites[static_cast<size_t>(k)]);
        if (c.refus) {
            EXPECT_FALSE(f.ok());
            EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("VALEURBACINCORRECTE", c.refus)});
            EXPECT_EQ(f.focus(), "Txt_Bac(2)");
            continue;
        }
        ASSERT_TRUE(f.ok()) << testing::PrintToString(h.messages());
        const BacAcier stocke = h.app.project.Bac;
        ScratchFolder dossier;
        const std::string chemin = dossier.file("bac.ZEL");
        ASSERT_TRUE(EcrireZEL(chemin, h.app.project, h.app.settings, h.app.run));
        ASSERT_TRUE(h.lireProjet(chemin)) << testing::PrintToString(h.messages());
        EXPECT_FLOAT_EQ(h.app.project.Bac.Epaisseur, stocke.Epaisseur);
        EXPECT_FLOAT_EQ(h.app.project.Bac.Entraxe, stocke.Entraxe);
    }
}

// A value typed within 0.01 cm of the stored one keeps the stored one. A rib
// kept at its stored 15.02 cm with a pitch typed down to 15.002 cm (checked
// as typed against the rib of 15.011 cm: 15.002 >= 15.011 - 0.01) would be
// a pitch narrower than its rib, which the project reader refuses: the deck
// is then stored as typed.
TEST(DalleBac, ValuesKeptWithinTheirToleranceStillMakeADeckTheFileHolds) {
    DialogHarness h;
    h.app.settings.Unites.UniteLongueur = 1;  // cm
    ProjectData& p = h.app.project;
    p.TypePoutre = 1;
    p.TypeDalle = 2;
    p.Bac.Nom.clear();
    p.Bac.LargeurB1 = 6;
    p.Bac.LargeurB2 = p.Bac.Entraxe = 15.02;
    Dalle f(h);
    f.taper("Txt_EpaisseurDalle", "16");
    const std::vector<QString> tapees = {"6", "15.011", "15.002", "6", "1", "350", "10", "0"};
    for (int k = 0; k < 8; ++k)
        f.taper(element("Txt_Bac", k), tapees[static_cast<size_t>(k)]);
    ASSERT_TRUE(f.ok()) << testing::PrintToString(h.messages());
    EXPECT_NEAR(h.app.project.Bac.LargeurB2, 15.011, 1e-5);  // as typed, a Single
    EXPECT_NEAR(h.app.project.Bac.Entraxe, 15.002, 1e-5);
    ScratchFolder dossier;
    const std::string chemin = dossier.file("bac.ZEL");
    ASSERT_TRUE(EcrireZEL(chemin, h.app.project, h.app.settings, h.app.run));
    EXPECT_TRUE(h.lireProjet(chemin)) << testing::PrintToString(h.messages());
}

// The new project's deck is not in the catalogue with its values: free input
// shows it with the name it is stored with, the one the note prints, while
// the boxes hold its values. A value typed over makes it a deck of the
// user's, which OK stores without a name.
TEST(DalleBac, AFreeDeckShowsTheNameItIsStoredWith) {
    DialogHarness h;
    enregistre(h);
    const std::string nom = h.app.project.Bac.Nom;
    ASSERT_EQ(nom, "Plankor_60 0.75 Ostravik");
    {
        Dalle f(h);
        EXPECT_EQ(f.liste("Ldr_Bacs")->currentIndex(), 0);
        EXPECT_EQ(f.liste("Ldr_Bacs")->currentText().toStdString(), "Saisie libre - " + nom);
        EXPECT_TRUE(f.ok());
        EXPECT_EQ(h.app.project.Bac.Nom, nom);  // an unchanged deck keeps its name
    }
    Dalle f(h);
    f.boite("Txt_Bac(2)")->selectAll();
    QTest::keyClicks(f.boite("Txt_Bac(2)"), "210");  // the pitch typed over: 210 mm
    EXPECT_EQ(f.liste("Ldr_Bacs")->currentText(), "Saisie libre");
    EXPECT_TRUE(f.ok()) << testing::PrintToString(h.messages());
    EXPECT_EQ(h.app.project.Bac.Nom, "");
    Dalle rouvert(h);
    EXPECT_EQ(rouvert.liste("Ldr_Bacs")->currentText(), "Saisie libre");
}

// Every slim-floor example names its precast unit ("Hollow-core unit 200"),
// which the product list does not hold. Free input shows it with that name,
// as the deck list does, and an unchanged OK keeps it: it was erased, and the
// note then printed "Precast floor product" with no name. A thickness typed
// over makes it a product of the user's, stored without a name.
TEST(Dalle, APrecastProductTheListDoesNotHoldKeepsItsName) {
    DialogHarness h;
    ASSERT_TRUE(h.lireProjet(std::string(ZEL_SOURCE_DIR) + "/examples/projects/SlimFloor_GWX_fire.ZEL"))
        << testing::PrintToString(h.messages());
    ASSERT_EQ(h.app.project.BacIntegre.Nom, "Hollow-core unit 200");
    const Empreinte avant = empreinte(h);
    {
        Dalle f(h);
        EXPECT_EQ(f.liste("Ldr_BacsIntegres")->currentIndex(), 0);
        EXPECT_EQ(f.liste("Ldr_BacsIntegres")->currentText().toStdString(),
                  "Saisie libre - Hollow-core unit 200");
        EXPECT_FALSE(f.boite("Txt_EpaisseurBacIntegre")->isReadOnly());
        EXPECT_TRUE(f.ok());
        EXPECT_EQ(h.messages(), std::vector<std::string>{});
        EXPECT_EQ(h.app.project.BacIntegre.Nom, "Hollow-core unit 200");
        EXPECT_EQ(empreinte(h), avant);
    }
    {
        // In an English run the entry reads as the deck list's "Free input - <name>".
        ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
        Dalle f(h);
        EXPECT_EQ(f.liste("Ldr_BacsIntegres")->currentText().toStdString(),
                  "Free input - Hollow-core unit 200");
    }
    Dalle f(h);
    f.boite("Txt_EpaisseurBacIntegre")->selectAll();
    QTest::keyClicks(f.boite("Txt_EpaisseurBacIntegre"), "210");  // mm
    EXPECT_EQ(f.liste("Ldr_BacsIntegres")->currentText(), "Saisie libre");
    EXPECT_TRUE(f.ok()) << testing::PrintToString(h.messages());
    EXPECT_EQ(h.app.project.BacIntegre.Nom, "");
    EXPECT_FLOAT_EQ(h.app.project.BacIntegre.Epaisseur, 21);
    Dalle rouvert(h);
    EXPECT_EQ(rouvert.liste("Ldr_BacsIntegres")->currentText(), "Saisie libre");
}

// The sheet thickness and the yield strength of a deck as makers give them,
// whatever the display units: mm and N/mm2.
TEST(DalleBac, SheetThicknessInMmAndYieldStrengthInNPerMm2) {
    DialogHarness h;
    h.app.settings.Unites.UniteLongueur = 2;  // m
    h.app.settings.Unites.UniteForce = 2;     // kN
    h.app.project.TypeDalle = 2;
    h.app.project.Bac.Epaisseur = 0.075;         // cm
    h.app.project.Bac.LimiteElastique = 3500;    // daN/cm2
    Dalle f(h);
    EXPECT_EQ(f.controle<QLabel>("Etq_Bac(4)")->text(), "t (mm) =");
    EXPECT_EQ(f.controle<QLabel>("Etq_Bac(5)")->text(), "fy (N/mm2) =");
    EXPECT_DOUBLE_EQ(LireValeur(f.boite("Txt_Bac(4)")), 0.75);
    EXPECT_DOUBLE_EQ(LireValeur(f.boite("Txt_Bac(5)")), 350);
    f.liste("Ldr_Bacs")->setCurrentIndex(0);
    f.taper("Txt_Bac(4)", "1");
    f.taper("Txt_Bac(5)", "320");
    ASSERT_TRUE(f.ok()) << testing::PrintToString(h.messages());
    EXPECT_NEAR(h.app.project.Bac.Epaisseur, 0.1, 1e-7);
    EXPECT_NEAR(h.app.project.Bac.LimiteElastique, 3200, 1e-3);
}

TEST(Dalle, WritesTheSlabWeightOnEveryExistingLength) {
    // Weight = density x equivalent concrete depth, rounded to a whole daN/m2,
    // normal-weight concrete at 25 kN/m3 (EN 1991-1-1 Table A.1).
    struct Cas {
        const char* nom;
        std::function<void(Dalle&)> saisie;
        int typePoutre;
        double attendu;  // daN/cm2
    };
    const Cas cas[] = {
        // Solid 12 cm: 25 x 12 = 300 daN/m2.
        {"solid", [](Dalle& f) { option(f, 0)->setChecked(true); f.taper("Txt_EpaisseurDalle", "120"); }, 2, 0.03},
        // Haunch of 4 cm in 16 cm: the depth counted is 16 - 4 = 12 cm.
        {"haunch", [](Dalle& f) { option(f, 3)->setChecked(true); f.taper("Txt_Renformis", "40"); }, 2, 0.03},
        // Deck 60/200 of 0.75 mm in 12 cm: 12 - 6 + (6 + 10)(6 - 0.075) / (2 x 20)
        // = 8.37 cm; 25 x 8.37 = 209.25 -> 209 daN/m2, + 8.27 daN/m2 of sheet.
        {"deck",
         [](Dalle& f) {
             option(f, 2)->setChecked(true);
             f.taper("Txt_EpaisseurDalle", "120");
             f.liste("Ldr_Bacs")->setCurrentText("Trapezoidal 60/200 t0.75");
         },
         2, 0.021727},
        // Nivomat 200 Prefab (20 cm, 2.4 kN/m2) in 24 cm on a GWX beam: 24 - 20
        // + 0.024 / 0.0025 = 13.6 cm; 25 x 13.6 = 340 daN/m2.
        {"precast",
         [](Dalle& f) {
             option(f, 4)->setChecked(true);
             f.taper("Txt_EpaisseurDalle", "240");
             f.liste("Ldr_BacsIntegres")->setCurrentIndex(4);
         },
         3, 0.034},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DialogHarness h;
        ProjectData& p = h.app.project;
        p.TypePoutre = c.typePoutre;
        p.EpaisseurDalle = 16;
        p.Portees[0] = 150;
        p.Chargements[1].ChargesSurfaciques(2, 1) = 0.5;
        enregistre(h);
        Dalle f(h);
        c.saisie(f);
        ASSERT_TRUE(f.ok()) << (h.messages().empty() ? "" : h.messages()[0]);
        EXPECT_NEAR(poidsDalle(h, 0), c.attendu, 1e-9);
        EXPECT_NEAR(poidsDalle(h, 1), c.attendu, 1e-9);
        EXPECT_EQ(poidsDalle(h, 2), 0.5);  // no right cantilever
        EXPECT_EQ(h.app.run.DonneesModifiees, -1);
        EXPECT_EQ(h.app.run.DonneesEnregistrees, 0);
        EXPECT_EQ(h.app.run.ResultatsValides, 0);
        EXPECT_EQ(h.app.run.DonneesDefinies[2], -1);
    }
}

TEST(Dalle, APlankChangeAloneRewritesNoWeight) {
    DialogHarness h;
    ProjectData& p = h.app.project;
    p.TypeDalle = 1;
    p.EpaisseurPredalle = 5;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.05;  // set by hand
    enregistre(h, true);
    Dalle f(h);
    f.taper("Txt_EpaisseurPredalle", "60");
    ASSERT_TRUE(f.ok());
    EXPECT_DOUBLE_EQ(p.EpaisseurPredalle, 6);
    EXPECT_EQ(poidsDalle(h, 1), 0.05);
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(h.app.run.DonneesEnregistrees, 0);
}

namespace {

std::string exemple(const char* nom) {
    return std::string(ZEL_SOURCE_DIR) + "/examples/projects/" + nom;
}

}  // namespace

// A slab weight set apart from the computed one is replaced only after the
// question, the loads confirmed in their dialog or opened with the project's
// file. The example's 120 mm solid slab, its weight set to 4.0 kN/m2
// (computed 0.12 m x 25 kN/m3 = 3.0), saved and opened again.
TEST(Dalle, ASlabWeightSetByHandIsReplacedOnlyAfterTheQuestion) {
    ScratchFolder dossier;
    const std::string fichier = dossier.file("poids.ZEL");
    {
        DialogHarness h;
        ASSERT_TRUE(h.lireProjet(exemple("Composite_solid_slab_propped.ZEL")));
        ASSERT_NEAR(poidsDalle(h, 1), 0.03, 1e-9);
        h.app.project.Chargements[1].ChargesSurfaciques(1, 1) = 0.04;
        ASSERT_TRUE(EcrireZEL(fichier, h.app.project, h.app.settings, h.app.run));
    }
    struct Cas {
        const char* quoi;
        std::function<void(DialogHarness&)> projet;
        const char* epaisseur;  // mm
        double poids;           // daN/cm2 after OK
    } cas[] = {
        {"loads confirmed",
         [](DialogHarness& h) {
             dallePleine(h, 16);
             h.app.project.Chargements[1].ChargesSurfaciques(1, 1) = 0.05;
             enregistre(h, true);
         },
         "120", 0.03},  // 0.12 m x 25 kN/m3 = 3.0 kN/m2
        {"opened from its file", [&](DialogHarness& h) { ASSERT_TRUE(h.lireProjet(fichier)); },
         "150", 0.0375},  // 0.15 m x 25 kN/m3 = 3.75 kN/m2
    };
    for (const Cas& c : cas) {
        for (int reponse : {2, 1}) {  // Cancel, then OK
            SCOPED_TRACE(std::string(c.quoi) + " " + std::to_string(reponse));
            DialogHarness h;
            c.projet(h);
            const Empreinte avant = empreinte(h);
            h.headless.scriptedAnswers.push_back(reponse);
            Dalle f(h);
            f.taper("Txt_EpaisseurDalle", c.epaisseur);
            EXPECT_EQ(f.ok(), reponse == 1);
            EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("MODIFPOIDSDALLE")});
            if (reponse == 2)
                EXPECT_EQ(empreinte(h), avant);
            else
                EXPECT_NEAR(poidsDalle(h, 1), c.poids, 1e-9);
        }
    }
}

TEST(Dalle, ASteelBeamWithoutSlab) {
    DialogHarness h;
    ProjectData& p = h.app.project;
    p.TypePoutre = 1;
    p.Portees[2] = 200;
    enregistre(h);
    {
        Dalle f(h);
        f.controle<QCheckBox>("CCh_Dalle")->setChecked(false);
        ASSERT_TRUE(f.ok());
    }
    EXPECT_EQ(p.DallePresente, 0);
    EXPECT_EQ(p.TypeDalle, 0);
    EXPECT_EQ(p.EpaisseurDalle, 0);
    EXPECT_EQ(poidsDalle(h, 1), 0);
    EXPECT_EQ(poidsDalle(h, 2), 0);
    EXPECT_EQ(h.app.run.DonneesEnregistrees, 0);
    // Kept without slab: the next OK changes nothing.
    enregistre(h);
    h.app.run.DonneesModifiees = 0;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.01;
    const Empreinte avant = empreinte(h);
    Dalle f(h);
    EXPECT_EQ(f.forme().imageDalle(), "DALSANS");
    enregistrerImage(f.forme(), "Frm_Dalle-steel-beam-without-slab");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(empreinte(h), avant);
}

TEST(Dalle, CancelAndAnUnchangedOkLeaveTheProjectAsItWas) {
    struct Cas {
        const char* nom;
        std::function<void(ProjectData&)> projet;
    };
    const Cas cas[] = {
        // The new project's deck is not in the catalogue: free input.
        {"composite on a free-input deck", [](ProjectData&) {}},
        {"composite on a catalogue deck",
         [](ProjectData& p) {
             p.Bac = *LireBac(std::string(ZEL_TEST_SHARE_DIR) + NomCatalogueBacs, "Re-entrant 51/150 t0.90");
             p.BacInterrompu = -1;
         }},
        {"parallel deck", [](ProjectData& p) { p.OrientationBac = 0; }},
        {"GWX on a free-input product",
         [](ProjectData& p) {
             p.TypePoutre = 3;
             p.TypeDalle = 4;
             p.EpaisseurDalle = 30;
             p.BacIntegre = {"", 15, 0.02};
         }},
        {"GWX on a named product the list does not hold",
         [](ProjectData& p) {
             p.TypePoutre = 3;
             p.TypeDalle = 4;
             p.EpaisseurDalle = 26;
             p.BacIntegre = {"Hollow-core unit 200", 20, 0.029f};
         }},
        {"GWX on a catalogue product",
         [](ProjectData& p) {
             p.TypePoutre = 3;
             p.TypeDalle = 4;
             p.EpaisseurDalle = 30;
             p.BacIntegre = Frm_Dalle::BDNivomat()[6];
         }},
        {"KZT on a deck", [](ProjectData& p) { p.TypePoutre = 4; }},
        {"steel beam on planks with a cantilever",
         [](ProjectData& p) {
             p.TypePoutre = 1;
             p.TypeDalle = 1;
             p.EpaisseurPredalle = 5;
             p.Portees[0] = 120;
         }},
    };
    for (const Cas& c : cas) {
        for (bool ok : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (ok ? " OK" : " Cancel"));
            DialogHarness h;
            c.projet(h.app.project);
            enregistre(h, true);
            h.app.run.DonneesDefinies[5] = -1;
            const Empreinte avant = empreinte(h);
            Dalle f(h);
            if (ok) {
                EXPECT_TRUE(f.ok());
            } else {
                f.taper("Txt_EpaisseurDalle", "300");
                option(f, 0)->setChecked(true);
                f.annuler();
            }
            EXPECT_EQ(h.messages(), std::vector<std::string>{});
            EXPECT_EQ(empreinte(h).projet, avant.projet);
            EXPECT_EQ(empreinte(h), avant);
        }
    }
}

// A deck pitch so fine that the connector count of the span overflows an
// Integer (600 cm / 0.00001 cm), between ribs as fine: OK stops with the
// error, and pressing it again neither closes the dialog nor commits part of
// the slab unflagged.
TEST(Dalle, AnOkStoppedByARunTimeErrorCommitsNothingLater) {
    DialogHarness h;
    // A steel beam's deck is only checked for fitting in the slab: ribs of
    // 0.0001 mm pass it (a slim-floor deck is held to the rib rules too).
    h.app.project.TypePoutre = 1;
    enregistre(h);
    const Empreinte avant = empreinte(h);
    Dalle f(h);
    ASSERT_EQ(f.liste("Ldr_Bacs")->currentIndex(), 0);
    for (const char* boite : {"Txt_Bac(0)", "Txt_Bac(1)", "Txt_Bac(2)"})
        f.taper(boite, "0.0001");  // mm
    for (int essai = 1; essai <= 2; ++essai) {
        SCOPED_TRACE(essai);
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(h.messages().size(), static_cast<size_t>(essai));
        EXPECT_TRUE(h.aMontre("[Cmd_OK_Click]:"));
        EXPECT_EQ(empreinte(h), avant);
    }
}

TEST(Dalle, ReadsTheUsersDecimalMark) {
    ScopedLocale francais("fr_FR.UTF-8");
    ASSERT_TRUE(francais.active());
    DialogHarness h;
    h.app.settings.Unites.UniteLongueur = 1;  // cm
    Dalle f(h);
    f.taper("Txt_EpaisseurDalle", "12,5");
    ASSERT_TRUE(f.ok());
    EXPECT_DOUBLE_EQ(h.app.project.EpaisseurDalle, 12.5);
}

namespace {

// A deck catalogue of its own, which the harness's project reads.
struct CatalogueBacs {
    ScratchFolder dossier;
    explicit CatalogueBacs(DialogHarness& h, const std::string& corps) {
        writeAllBytes(dossier.file(NomCatalogueBacs),
                      "Name,b1,b2,e,h,hpg,t,M,fy\r\n" + corps);
        h.app.run.RepCatalogues = dossier.folder();
    }
};

std::vector<std::string> entrees(QComboBox* liste) {
    std::vector<std::string> t;
    for (int i = 0; i < liste->count(); ++i)
        t.push_back(liste->itemText(i).toStdString());
    return t;
}

bool verrouillee(Dalle& f, int k) { return f.boite(element("Txt_Bac", k))->isReadOnly(); }

// A composite beam on the shipped deck 60/200 of 0.75 mm, continuous and
// perpendicular to the beam, with a left cantilever.
void surBacCatalogue(DialogHarness& h) {
    ProjectData& p = h.app.project;
    p.Bac = *LireBac(std::string(ZEL_TEST_SHARE_DIR) + NomCatalogueBacs, "Trapezoidal 60/200 t0.75");
    p.OrientationBac = 1;
    p.BacInterrompu = 0;
    p.Portees[0] = 150;
    for (int i = 0; i <= 2; ++i)
        if (p.Portees[i] > 0)
            InitialiserConnexionTravee(p, i);
    InitialiserChargesPermanentes(p);
}

}  // namespace

TEST(DalleBac, TheListHoldsTheCatalogueLinesAfterTheFreeInputEntry) {
    struct Cas {
        const char* corps;
        std::vector<std::string> liste;
    };
    const Cas cas[] = {
        {"", {"Saisie libre"}},
        {"\r\n  \r\nno comma\r\nShort,60,100\r\nDeck A,60,100,200,60,0,0.75,8.27,320\r\n",
         {"Saisie libre", "Short", "Deck A"}},
    };
    for (const Cas& c : cas) {
        DialogHarness h;
        h.app.project.TypeDalle = 0;  // no deck of the project's to name
        CatalogueBacs catalogue(h, c.corps);
        Dalle f(h);
        EXPECT_EQ(entrees(f.liste("Ldr_Bacs")), c.liste);
    }
    // No catalogue: the free-input entry alone, the list disabled.
    DialogHarness h;
    ScratchFolder vide;
    h.app.run.RepCatalogues = vide.folder();
    h.app.project.TypeDalle = 0;
    Dalle f(h);
    EXPECT_EQ(entrees(f.liste("Ldr_Bacs")), std::vector<std::string>{"Saisie libre"});
    EXPECT_FALSE(f.liste("Ldr_Bacs")->isEnabled());
}

TEST(DalleBac, ADamagedCatalogueLineFillsNothing) {
    DialogHarness h;
    CatalogueBacs catalogue(h, "Short,60,100\r\n61,101,201,61,0,0.8,9,330,1\r\n");
    Dalle f(h);
    const QString avant = f.boite("Txt_Bac(0)")->text();
    f.liste("Ldr_Bacs")->setCurrentIndex(1);
    EXPECT_EQ(f.boite("Txt_Bac(0)")->text(), avant);
    EXPECT_TRUE(verrouillee(f, 0));
    EXPECT_TRUE(h.messages().empty());
}

// A catalogue deck whose pitch is narrower than its ribs gives no deck, as the
// project reader would refuse it. Chosen after values typed in free input, it
// leaves them in the boxes: OK checks them as typed, and a pitch of 12 cm
// between ribs of 15 cm is refused rather than stored under the entry's name
// in a project that would never open again (a steel beam, whose geometry check
// does not look at the pitch).
TEST(DalleBac, ACatalogueEntryThatGivesNoDeckStoresNoTypedValuesItsFileWouldRefuse) {
    DialogHarness h;
    h.app.settings.Unites.UniteLongueur = 1;  // cm
    h.app.project.TypePoutre = 1;
    CatalogueBacs catalogue(h, "Narrow,150,100,120,60,0,0.75,8.27,320\r\n");
    const ProjectData avant = h.app.project;
    Dalle f(h);
    f.taper("Txt_EpaisseurDalle", "16");
    const std::vector<QString> tapees = {"15", "10", "12", "6", "1", "350", "10", "0"};
    for (int k = 0; k < 8; ++k)
        f.taper(element("Txt_Bac", k), tapees[static_cast<size_t>(k)]);
    f.liste("Ldr_Bacs")->setCurrentText("Narrow");
    ASSERT_EQ(f.liste("Ldr_Bacs")->currentIndex(), 1);
    EXPECT_EQ(f.boite("Txt_Bac(2)")->text(), "12");
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(h.messages(),
              std::vector<std::string>{messageAttendu("VALEURBACINCORRECTE", "e (15 cm - 100 cm)")});
    EXPECT_TRUE(h.app.project == avant);
}

TEST(DalleBac, ACatalogueDeckReopensSelectedAndLocked) {
    DialogHarness h;
    surBacCatalogue(h);
    {
        Dalle f(h);
        EXPECT_EQ(f.liste("Ldr_Bacs")->currentText(), "Trapezoidal 60/200 t0.75");
        for (int k = 0; k < 8; ++k)
            EXPECT_TRUE(verrouillee(f, k)) << k;
        EXPECT_EQ(f.boite("Txt_Bac(2)")->text(), "200.");  // the pitch in mm
        enregistrerImage(f.forme(), "Frm_Dalle-composite-on-a-deck");
    }
    // Another value: the same name reopens as free input with the project's values.
    h.app.project.Bac.Entraxe = 21;
    Dalle f(h);
    EXPECT_EQ(f.liste("Ldr_Bacs")->currentIndex(), 0);
    EXPECT_FALSE(verrouillee(f, 2));
    EXPECT_EQ(f.boite("Txt_Bac(2)")->text(), "210.");
}

TEST(DalleBac, ADeckWithHpgReopensAsItsCatalogueEntryInEveryLengthUnit) {
    for (int unite : {0, 1, 2}) {
        SCOPED_TRACE(unite);
        DialogHarness h;
        CatalogueBacs catalogue(h, "Deck hpg,60,100,200,60,15,0.75,8.27,320\r\n");
        h.app.settings.Unites.UniteLongueur = unite;
        h.app.project.Bac = *LireBac(h.app.run.RepCatalogues + NomCatalogueBacs, "Deck hpg");
        Dalle f(h);
        EXPECT_EQ(f.liste("Ldr_Bacs")->currentText(), "Deck hpg");
    }
}

TEST(DalleBac, ATooHighCatalogueDeckWarnsUntilAnotherDeckIsChosen) {
    // A composite slab of 10 cm takes a deck of min(10 - 4, 8.5) = 6 cm at most.
    DialogHarness h;
    h.app.project.EpaisseurDalle = 10;
    Dalle f(h);
    auto* warning = f.controle<QLabel>("Etq_Warning");
    EXPECT_FALSE(warning->isVisible());
    f.liste("Ldr_Bacs")->setCurrentText("Trapezoidal 80/300 t1.00");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_TRUE(f.controle<QLabel>("Ima_Warning")->isVisible());
    f.liste("Ldr_Bacs")->setCurrentIndex(0);
    EXPECT_TRUE(warning->isVisible());
    f.liste("Ldr_Bacs")->setCurrentText("Trapezoidal 60/200 t0.75");
    EXPECT_FALSE(warning->isVisible());
    // At OK the check speaks for itself and the focus goes to the list.
    f.liste("Ldr_Bacs")->setCurrentText("Trapezoidal 80/300 t1.00");
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("GEOMETRIEBACINCORRECTE",
                                                                    "(h : 20 mm - 60 mm)")});
    EXPECT_EQ(f.focus(), "Ldr_Bacs");
}

// The deck of a composite beam leaves 4 cm of concrete above its height and
// its hpg (EN 1994-1-1 9.2.1(1)), the rule the data check of a calculation
// holds too: in a 13 cm slab the new project's deck, 5.8 cm high, takes hpg
// up to 13 - 4 - 5.8 = 3.2 cm; 5 cm, which left 2.2 cm, is refused naming
// hpg and its range in mm, with the focus on the deck list.
TEST(DalleBac, ADeckAndItsHpgLeaveFourCentimetresOfConcreteAboveThem) {
    for (const char* hpg : {"3.2", "5"}) {
        SCOPED_TRACE(hpg);
        DialogHarness h;
        h.app.settings.Unites.UniteLongueur = 1;  // cm
        const ProjectData avant = h.app.project;
        Dalle f(h);
        ASSERT_EQ(f.liste("Ldr_Bacs")->currentIndex(), 0);
        f.taper("Txt_EpaisseurDalle", "13");
        f.taper("Txt_Bac(7)", hpg);
        if (std::string(hpg) == "3.2") {
            ASSERT_TRUE(f.ok()) << testing::PrintToString(h.messages());
            EXPECT_NEAR(h.app.project.Bac.HauteurHpg, 3.2, 1e-6);
            continue;
        }
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("GEOMETRIEBACINCORRECTE",
                                                                        "(hpg : 0 mm - 32 mm)")});
        EXPECT_EQ(f.focus(), "Ldr_Bacs");
        EXPECT_TRUE(h.app.project == avant);
    }
}

TEST(DalleBac, AParallelDeck) {
    DialogHarness h;
    surBacCatalogue(h);
    h.app.project.BacInterrompu = 0;
    Dalle f(h);
    auto* interrompu = f.controle<QCheckBox>("CCh_BacInterrompu");
    auto* prePerce = f.controle<QCheckBox>("Cch_BacPrePerce");
    prePerce->setChecked(true);
    f.controle<QRadioButton>("Opt_Orientation(0)")->setChecked(true);
    EXPECT_FALSE(interrompu->isChecked());
    EXPECT_FALSE(interrompu->isEnabled());
    EXPECT_FALSE(prePerce->isChecked());
    EXPECT_FALSE(prePerce->isEnabled());
    EXPECT_EQ(f.forme().imageDalle(), "DALBACPA");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(h.app.project.OrientationBac, 0);
    EXPECT_EQ(h.app.project.BacInterrompu, 0);
    EXPECT_EQ(h.app.project.Bac.PrePerce, 0);
}

// From the keyboard alone: once Tab has passed the slab types, it still
// reaches the deck orientation, whose arrow keys choose the parallel deck.
TEST(DalleBac, TheKeyboardReachesTheDeckOrientationPastTheSlabTypes) {
    DialogHarness h;  // a new composite beam on a perpendicular deck
    ASSERT_EQ(h.app.project.OrientationBac, 1);
    Dalle f(h);
    f.forme().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.forme()));
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    f.controle<QWidget>("CCh_Dalle")->setFocus();
    std::vector<std::string> tour;
    for (int i = 0; i < 40 && (tour.empty() || f.focus() != "CCh_Dalle"); ++i) {
        tour.push_back(f.focus());
        tab();
    }
    ASSERT_NE(std::find(tour.begin(), tour.end(), "Opt_TypeDalle(0)"), tour.end()) << testing::PrintToString(tour);
    // The second round, after the slab types had the focus.
    for (int i = 0; i < 40 && f.focus() != "Opt_Orientation(1)" && f.focus() != "Cmd_OK"; ++i)
        tab();
    ASSERT_EQ(f.focus(), "Opt_Orientation(1)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(f.controle<QRadioButton>("Opt_Orientation(0)")->isChecked());
    EXPECT_TRUE(option(f, 2)->isChecked());  // the deck slab stays chosen
    ASSERT_TRUE(f.ok()) << testing::PrintToString(h.messages());
    EXPECT_EQ(h.app.project.OrientationBac, 0);
    EXPECT_EQ(h.app.project.TypeDalle, 2);
}

TEST(DalleBac, ANewPitchOnAContinuousPerpendicularDeckResetsTheConnectorLayout) {
    for (int reponse : {2, 1}) {  // Cancel, then OK
        SCOPED_TRACE(reponse);
        DialogHarness h;
        surBacCatalogue(h);
        ProjectData& p = h.app.project;
        p.Connexions[1].NombreZones = 2;
        h.app.run.DonneesDefinies[5] = -1;
        const ProjectData avant = p;
        h.headless.scriptedAnswers.push_back(reponse);
        Dalle f(h);
        f.liste("Ldr_Bacs")->setCurrentText("Trapezoidal 80/300 t1.00");
        EXPECT_EQ(f.ok(), reponse == 1);
        EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("REPCONNECTEURSDEFINIE")});
        if (reponse == 2) {
            EXPECT_TRUE(p == avant);
            continue;
        }
        // One zone per length spaced at the new pitch of 30 cm: 150 / 30 -> 5
        // connectors on the cantilever, 600 / 30 -> 20 on the span.
        for (int i : {0, 1}) {
            EXPECT_EQ(p.Connexions[i].NombreZones, 1);
            EXPECT_EQ(p.Connexions[i].EspacementsZones[1], 30);
            EXPECT_EQ(p.Connexions[i].LongueursZones[1], p.Portees[i]);
        }
        EXPECT_EQ(p.Connexions[0].NombresConnecteurs[1], 5);
        EXPECT_EQ(p.Connexions[1].NombresConnecteurs[1], 20);
    }
}

// The example's deck runs across the beam and over it: opened from its file,
// a catalogue deck in its place asks before the connector layout is reset.
// Cancel leaves the project as read; OK lays one zone per length at the new
// rib pitch of 200 mm.
TEST(DalleBac, AProjectReadFromItsFileAsksBeforeANewDeckResetsItsConnectors) {
    for (int reponse : {2, 1}) {  // Cancel, then OK
        SCOPED_TRACE(reponse);
        DialogHarness h;
        ASSERT_TRUE(h.lireProjet(exemple("Composite_cantilever.ZEL")));
        ProjectData& p = h.app.project;
        ASSERT_EQ(p.OrientationBac, 1);
        ASSERT_EQ(p.BacInterrompu, 0);
        const Empreinte avant = empreinte(h);
        h.headless.scriptedAnswers.push_back(reponse);
        Dalle f(h);
        f.liste("Ldr_Bacs")->setCurrentText("Trapezoidal 60/200 t0.75");
        EXPECT_EQ(f.ok(), reponse == 1);
        ASSERT_FALSE(h.messages().empty());
        EXPECT_EQ(h.messages()[0], messageAttendu("REPCONNECTEURSDEFINIE"));
        if (reponse == 2) {
            EXPECT_EQ(h.messages().size(), 1u);
            EXPECT_EQ(empreinte(h), avant);
            continue;
        }
        for (int i : {1, 2}) {  // the span and the right cantilever
            EXPECT_EQ(p.Connexions[i].NombreZones, 1);
            EXPECT_EQ(p.Connexions[i].EspacementsZones[1], 20);
            EXPECT_EQ(p.Connexions[i].LongueursZones[1], p.Portees[i]);
        }
    }
}

TEST(DalleBac, AnInterruptedDeckKeepsItsConnectorLayout) {
    DialogHarness h;
    surBacCatalogue(h);
    ProjectData& p = h.app.project;
    p.BacInterrompu = -1;
    p.Connexions[1].NombreZones = 2;
    h.app.run.DonneesDefinies[5] = -1;
    const auto connexions = p.Connexions;
    Dalle f(h);
    EXPECT_EQ(f.forme().imageDalle(), "DALBACPI");
    f.liste("Ldr_Bacs")->setCurrentText("Trapezoidal 80/300 t1.00");
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(p.Connexions == connexions);
    EXPECT_EQ(p.Bac.Nom, "Trapezoidal 80/300 t1.00");
}

TEST(DalleBac, SlimFloorBeamsHaveNoOrientationChoice) {
    DialogHarness h;
    h.app.project.TypePoutre = 3;
    h.app.project.TypeDalle = 4;
    h.app.project.EpaisseurDalle = 24;
    h.app.project.BacIntegre = Frm_Dalle::BDNivomat()[1];
    Dalle f(h);
    EXPECT_EQ(f.liste("Ldr_BacsIntegres")->currentIndex(), 1);
    EXPECT_TRUE(f.boite("Txt_EpaisseurBacIntegre")->isReadOnly());
    EXPECT_EQ(f.forme().imageDalle(), "DALGWX2");
    enregistrerImage(f.forme(), "Frm_Dalle-slim-floor");
    option(f, 2)->setChecked(true);
    // The picture follows the slab: a deep deck, no precast units.
    EXPECT_EQ(f.forme().imageDalle(), "DALGWX3");
    EXPECT_FALSE(f.controle<QRadioButton>("Opt_Orientation(0)")->isVisible());
    EXPECT_FALSE(f.controle<QRadioButton>("Opt_Orientation(1)")->isVisible());
    EXPECT_FALSE(f.controle<QCheckBox>("CCh_BacInterrompu")->isVisible());
    // Stored perpendicular and continuous.
    f.liste("Ldr_Bacs")->setCurrentText("Trapezoidal 60/200 t0.75");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(h.app.project.TypeDalle, 2);
    EXPECT_EQ(h.app.project.OrientationBac, 1);
    EXPECT_EQ(h.app.project.BacInterrompu, 0);
}

TEST(Dalle, WithoutItsLanguageSectionTheDesignCaptionsStay) {
    // The language file of the build with the markers of both dialogs' sections
    // spoiled.
    ScratchFolder dossier;
    const std::string source = std::string(ZEL_TEST_SHARE_DIR) + "ZEL_F.MSG";
    const std::vector<uint8_t> octets = readAllBytes(source);
    std::string texte(octets.begin(), octets.end());
    for (const char* marque : {"#DALLE", "#MATERIAUX"})
        texte.replace(texte.find(std::string("\n") + marque), 2, "\n#X");
    writeAllBytes(dossier.file("ZEL_F.MSG"), texte);
    // The picture bank is read beside the language files.
    writeAllBytes(dossier.file("ZEL.BBL"), readAllBytes(std::string(ZEL_TEST_SHARE_DIR) + "ZEL.BBL"));
    DialogHarness h;
    ScopedLanguageFiles langue(dossier.folder(), "F");
    Dalle f(h);
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_EQ(f.forme().windowTitle(), QString::fromUtf8("Caractéristiques de la dalle"));
    EXPECT_EQ(f.controle<QLabel>("Etq_EpaisseurDalle")->text(), "Epaisseur totale =");
    // The free-input entry has no text of its own: it names the project's deck alone.
    EXPECT_EQ(f.liste("Ldr_Bacs")->itemText(0), "Plankor_60 0.75 Ostravik");
    EXPECT_TRUE(f.ok());
}
