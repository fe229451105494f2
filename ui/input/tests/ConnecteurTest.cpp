// The connector dialog on catalogues written for the tests: how the stored
// connector is shown (catalogue stud, free stud, nailed connector in and out
// of expert mode, the default nailed connector by slab thickness), what OK
// refuses, warns of and stores, and what Cancel and an unchanged OK leave.

#include "ui/input/ChoixConnecteur.h"
#include "ui/input/Frm_Connecteur.h"
#include "ui/input/tests/FormeEssai.h"

#include "core/ConnectorCatalogues.h"
#include "core/Files.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::test;

namespace {

using Connecteur = FormeEssai<Frm_Connecteur>;

// Two studs of EN ISO 13918 (type SD, material SD1: fy 350, fu 450 N/mm2),
// and five nailed connectors with made-up heights and resistances (kN).
const char* const Goujons =
    "Name,h (mm),d (mm),d2 (mm),k (mm),fy (N/mm2),fu (N/mm2)\r\n"
    "SD 19x100,100,19,32,10,350,450\r\n"
    "SD 22x125,125,22,35,10,350,450\r\n";
const char* const CinqHILTI =
    "Name,h (mm),P1,P2,P3,P4\r\n"
    "HILTI A 80,80,20,19,18,17\r\n"
    "HILTI B 90,90,21,20,19,18\r\n"
    "HILTI C 95,95,22,21,20,19\r\n"
    "HILTI D 110,110,23.5,22,21.25,20\r\n"
    "HILTI E 125,125,25,24,23,22\r\n";
const char* const TroisHILTI =
    "Name,h (mm),P1,P2,P3,P4\r\n"
    "HILTI A 80,80,20,19,18,17\r\n"
    "HILTI B 90,90,21,20,19,18\r\n"
    "HILTI C 95,95,22,21,20,19\r\n";

// The catalogues of a test, in a folder of their own that serves as the
// catalogue folder and, for "HILTI.DB", the installation folder.
struct Catalogues {
    ScratchFolder dossier;
    Catalogues(DialogHarness& h, const char* hilti = CinqHILTI, const char* goujons = Goujons) {
        if (goujons)
            writeAllBytes(dossier.file(NomCatalogueGoujons), goujons);
        if (hilti)
            writeAllBytes(dossier.file(NomCatalogueHILTI), hilti);
        h.app.run.RepCatalogues = dossier.folder();
        h.app.run.RepInstallation = dossier.folder();
    }
};

ConnecteurCisaillement goujon(const char* nom, double d, double h, double fy, double fu) {
    ConnecteurCisaillement c;
    c.NomConnecteur = nom;
    c.DiametreConnecteur = d;
    c.HauteurConnecteur = h;
    c.FyConnecteur = fy;
    c.FuConnecteur = fu;
    return c;
}

// The stored "SD 19x100": d 1.9 cm, h 10 cm, fy 3500 and fu 4500 daN/cm2.
ConnecteurCisaillement sd19x100() { return goujon("SD 19x100", 1.9, 10, 3500, 4500); }

ConnecteurCisaillement hiltiD() {
    ConnecteurCisaillement c;
    c.NomConnecteur = "HILTI D 110";
    c.HauteurConnecteur = 11;
    const double r[] = {2350, 2200, 2125, 2000};
    for (int k = 1; k <= 4; ++k)
        c.ResistancesHILTI[k] = r[k - 1];
    return c;
}

void expert(DialogHarness& h) { h.app.run.ModeExpert = -1; }

std::vector<QString> textesGoujon(Connecteur& f) {
    std::vector<QString> t;
    for (int i = 0; i < 4; ++i)
        t.push_back(f.boite(nomElement("Txt_Goujon", i))->text());
    return t;
}

bool verrouillee(Connecteur& f) { return f.boite("Txt_Goujon(0)")->isReadOnly(); }

QString cellule(Connecteur& f, int ligne, int colonne) {
    const QTableWidgetItem* c = f.controle<QTableWidget>("Grd_Hilti")->item(ligne, colonne);
    return c ? c->text() : QString();
}

QRadioButton* option(Connecteur& f, int i) { return f.controle<QRadioButton>(nomElement("Opt_Connecteurs", i)); }

}  // namespace

TEST(Connecteur, AFirstOpeningShowsTheFreeStudWithEmptyBoxes) {
    DialogHarness h;
    Catalogues c(h);
    Connecteur f(h);
    EXPECT_TRUE(option(f, 0)->isChecked());
    EXPECT_TRUE(option(f, 1)->isHidden());  // nailed connectors: expert mode only
    QComboBox* liste = f.liste("Ldr_Goujons");
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->currentIndex(), 0);
    EXPECT_EQ(liste->itemText(0), "Saisie libre");
    EXPECT_EQ(liste->itemText(2), "SD 22x125");
    EXPECT_EQ(textesGoujon(f), std::vector<QString>(4));
    EXPECT_FALSE(verrouillee(f));
    // Display units kN and mm; the new project's slab is 16 cm thick.
    EXPECT_EQ(f.controle<QLabel>("Etq_Goujon(0)")->text(), "Diamètre (mm) =");
    EXPECT_EQ(f.controle<QLabel>("Etq_Goujon(3)")->text(), "Résistance ultime en traction fu (kN/mm2) =");
    EXPECT_EQ(f.controle<QLabel>("Etq_EpaisseurDalle")->text(), "Epaisseur de la dalle =  160.00 mm");
    EXPECT_EQ(f.forme().contexteAide(), 2007);
    enregistrerImage(f.forme(), "Frm_Connecteur");
}

TEST(Connecteur, ACatalogueStudFillsAndLocksTheBoxes) {
    DialogHarness h;
    Catalogues c(h);
    Connecteur f(h);
    f.liste("Ldr_Goujons")->setCurrentIndex(1);
    // 1.9 cm = 19 mm, 10 cm = 100 mm; 3500 daN/cm2 x 0.01 kN/daN / 100 mm2/cm2 = 0.35 kN/mm2.
    EXPECT_EQ(textesGoujon(f), (std::vector<QString>{"19.", "100.", "0.35", "0.45"}));
    EXPECT_TRUE(verrouillee(f));
    f.liste("Ldr_Goujons")->setCurrentIndex(0);
    EXPECT_FALSE(verrouillee(f));
}

TEST(Connecteur, AStoredStudIsShownAsItsCatalogueEntryOnlyWhileItAgrees) {
    struct Cas {
        const char* nom;
        ConnecteurCisaillement stocke;
        int entree;
        std::vector<QString> boites;
    };
    const Cas cas[] = {
        {"the catalogue's values", sd19x100(), 1, {"19.", "100.", "0.35", "0.45"}},
        {"within 0.01 cm and 1 daN/cm2", goujon("SD 19x100", 1.905, 9.995, 3500.9, 4499.1), 1,
         {"19.", "100.", "0.35", "0.45"}},
        {"fy 2 daN/cm2 off", goujon("SD 19x100", 1.9, 10, 3502, 4500), 0,
         {"19.", "100.", "0.3502", "0.45"}},
        {"d 0.02 cm off", goujon("SD 19x100", 1.92, 10, 3500, 4500), 0,
         {"19.2", "100.", "0.35", "0.45"}},
        {"a name the catalogue lacks", goujon("SD 16x100", 1.6, 10, 3500, 4500), 0,
         {"16.", "100.", "0.35", "0.45"}},
        {"a stud typed in freely", goujon("", 2.2, 12.5, 3000, 4000), 0,
         {"22.", "125.", "0.3", "0.4"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        DialogHarness h;
        Catalogues c(h);
        h.app.project.Connecteur = k.stocke;
        Connecteur f(h);
        EXPECT_TRUE(option(f, 0)->isChecked());
        EXPECT_EQ(f.liste("Ldr_Goujons")->currentIndex(), k.entree);
        EXPECT_EQ(textesGoujon(f), k.boites);
        EXPECT_EQ(verrouillee(f), k.entree > 0);
    }
}

TEST(Connecteur, TheDefaultNailedConnectorFollowsTheSlabThickness) {
    // Entry by slab thickness e: below 10 cm none, [10, 11.5) 0, [11.5, 13) 1,
    // [13, 14.5) 2, [14.5, 16) 3, from 16 cm 4; only on a flange thicker than
    // 0.8 cm, in expert mode, and when the list holds the entry.
    struct Cas {
        double e, tf;
        bool expert;
        int entrees, entree;
    };
    const Cas cas[] = {
        {9.99, 1.0, true, 5, -1}, {10, 1.0, true, 5, 0},    {11.49, 1.0, true, 5, 0},
        {11.5, 1.0, true, 5, 1},  {13, 1.0, true, 5, 2},    {14.5, 1.0, true, 5, 3},
        {16, 1.0, true, 5, 4},    {30, 1.0, true, 5, 4},    {16, 1.0, true, 3, -1},
        {13, 1.0, true, 3, 2},    {16, 0.8, true, 5, -1},   {16, 0.81, true, 5, 4},
        {16, 1.0, false, 5, -1},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(EntreeHILTIParDefaut(k.e, k.tf, k.expert, k.entrees), k.entree)
            << k.e << " " << k.tf << " " << k.expert << " " << k.entrees;
}

TEST(Connecteur, AFirstOpeningInExpertModeWaitsWithTheNailedConnectorOfTheSlab) {
    struct Cas {
        double e, tf;
        const char* hilti;
        int entree;
    };
    const Cas cas[] = {{16, 1.0, CinqHILTI, 4}, {9, 1.0, CinqHILTI, -1},
                       {16, 0.8, CinqHILTI, -1}, {16, 1.0, TroisHILTI, -1}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.e);
        DialogHarness h;
        Catalogues c(h, k.hilti);
        expert(h);
        h.app.project.EpaisseurDalle = k.e;
        h.app.project.Profil.EpaisseurSemelle = k.tf;
        Connecteur f(h);
        EXPECT_TRUE(option(f, 0)->isChecked());
        option(f, 1)->setChecked(true);
        EXPECT_TRUE(f.controle<QWidget>("Cdr_ConnecteursHILTI")->isVisible());
        EXPECT_FALSE(f.controle<QWidget>("Cdr_Goujons")->isVisible());
        EXPECT_EQ(f.liste("Ldr_ConnecteursHILTI")->currentIndex(), k.entree);
        if (k.entree == 4) {
            // "HILTI E 125": 125 mm; 25 kN = 2500 daN shown again in kN.
            EXPECT_EQ(f.boite("Txt_HauteurHILTI")->text(), "125.");
            EXPECT_EQ(cellule(f, 1, 1), "25.");
            EXPECT_EQ(cellule(f, 2, 2), "22.");
            enregistrerImage(f.forme(), "Frm_Connecteur-HILTI");
        } else {
            EXPECT_TRUE(f.boite("Txt_HauteurHILTI")->text().isEmpty());
        }
    }
}

TEST(Connecteur, ANailedConnectorShowsItsCatalogueValuesInTheGrid) {
    DialogHarness h;
    Catalogues c(h);
    expert(h);
    h.app.project.Connecteur = hiltiD();
    Connecteur f(h);
    EXPECT_TRUE(option(f, 1)->isChecked());
    EXPECT_EQ(f.liste("Ldr_ConnecteursHILTI")->currentText(), "HILTI D 110");
    EXPECT_EQ(f.boite("Txt_HauteurHILTI")->text(), "110.");
    EXPECT_TRUE(f.boite("Txt_HauteurHILTI")->isReadOnly());
    // Rows: density 24 kN/m3 or more, below 24; columns: longitudinal, transverse.
    EXPECT_EQ(cellule(f, 1, 1), "23.5");
    EXPECT_EQ(cellule(f, 1, 2), "22.");
    EXPECT_EQ(cellule(f, 2, 1), "21.25");
    EXPECT_EQ(cellule(f, 2, 2), "20.");
    EXPECT_EQ(cellule(f, 0, 1), "Longitudinal");
    EXPECT_EQ(cellule(f, 2, 0), "< 24 kN/m3");
}

TEST(Connecteur, TheResistanceGridIsFixed) {
    DialogHarness h;
    Catalogues c(h);
    expert(h);
    Connecteur f(h);
    QTableWidget* g = f.controle<QTableWidget>("Grd_Hilti");
    EXPECT_TRUE(g->horizontalHeader()->isHidden());
    EXPECT_TRUE(g->verticalHeader()->isHidden());
    EXPECT_EQ(g->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Columns 20/40/40 and rows 40/30/30 of the room inside the grid.
    const int largeur = g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2);
    EXPECT_NEAR(g->columnWidth(0), 0.2 * largeur, 1);
    EXPECT_EQ(g->columnWidth(1), g->columnWidth(2));
    EXPECT_LE(largeur, g->viewport()->width());
    EXPECT_EQ(g->rowHeight(1), g->rowHeight(2));
    EXPECT_LE(g->rowHeight(0) + 2 * g->rowHeight(1), g->viewport()->height());
    // Nothing in it is edited: Tab goes on to the next control.
    f.forme().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&f] { return QApplication::activeWindow() == &f.forme(); }));
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), g);
}

TEST(Connecteur, ANailedConnectorOutsideExpertModeIsAFreeStudThatOKRefuses) {
    DialogHarness h;
    Catalogues c(h);
    h.app.project.Connecteur = hiltiD();
    Connecteur f(h);
    EXPECT_TRUE(option(f, 0)->isChecked());
    EXPECT_EQ(f.liste("Ldr_Goujons")->currentIndex(), 0);
    EXPECT_EQ(textesGoujon(f), (std::vector<QString>{"0", "110.", "0", "0"}));
    const Empreinte avant = empreinte(h);
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(h.messages(),
              std::vector<std::string>{messageAttendu("DIAMETREGOUJONINCORRECT", "(15.5 mm - 22.5 mm)")});
    EXPECT_EQ(f.focus(), "Txt_Goujon(0)");
    EXPECT_EQ(empreinte(h), avant);
}

// A free stud's box that holds no number, or a value outside its range, is
// refused naming the box and its range in the unit it shows (mm, kN/mm2
// here), with the focus there: the diameter within the 15.5 to 22.5 mm the
// resistance rules take, the height and strengths above 0 and within a
// stud's physical range (50 cm = 500 mm; 20000 daN/cm2 = 2 kN/mm2).
TEST(Connecteur, AStudValueOutOfItsRangeIsRefusedNamingItsBox) {
    struct Cas {
        std::vector<QString> boites;
        const char* focus;
        std::string message;
    } cas[] = {
        {{"abc", "100", "0.35", "0.45"}, "Txt_Goujon(0)",
         messageAttendu("DIAMETREGOUJONINCORRECT", "(15.5 mm - 22.5 mm)")},
        {{"1E+38", "100", "0.35", "0.45"}, "Txt_Goujon(0)",
         messageAttendu("DIAMETREGOUJONINCORRECT", "(15.5 mm - 22.5 mm)")},
        {{"-3", "100", "0.35", "0.45"}, "Txt_Goujon(0)",
         messageAttendu("DIAMETREGOUJONINCORRECT", "(15.5 mm - 22.5 mm)")},
        {{"19", "0", "0.35", "0.45"}, "Txt_Goujon(1)",
         messageAttendu("VALEURGOUJONINCORRECTE", "Hauteur totale (> 0 mm - 500 mm)")},
        {{"19", "100", "fy", "0.45"}, "Txt_Goujon(2)",
         messageAttendu("VALEURGOUJONINCORRECTE", "Limite d'élasticité fy (> 0 kN/mm2 - 2 kN/mm2)")},
        {{"19", "100", "0.35", "2.1"}, "Txt_Goujon(3)",
         messageAttendu("VALEURGOUJONINCORRECTE",
                        "Résistance ultime en traction fu (0.35 kN/mm2 - 2 kN/mm2)")},
        // fu below fy: no steel, and the data check refuses it.
        {{"19", "100", "0.45", "0.35"}, "Txt_Goujon(3)",
         messageAttendu("VALEURGOUJONINCORRECTE",
                        "Résistance ultime en traction fu (0.45 kN/mm2 - 2 kN/mm2)")},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.focus + (" = " + k.boites[0].toStdString()));
        DialogHarness h;
        Catalogues c(h);
        Connecteur f(h);
        for (size_t i = 0; i < 4; ++i)
            f.taper(nomElement("Txt_Goujon", static_cast<int>(i)), k.boites[i]);
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(h.messages(), std::vector<std::string>{k.message});
        EXPECT_EQ(h.headless.beeps, 0);
        EXPECT_EQ(f.focus(), k.focus);
        EXPECT_TRUE(h.app.project.Connecteur.NomConnecteur.empty());
        EXPECT_EQ(h.app.project.Connecteur.DiametreConnecteur, 0);
    }
}

// A free stud the dialog admits is stored and read back from the project
// file: the diameters 15.5 and 22.5 mm that bound the rules (EN 1994-1-1
// 6.6.3.1(1): 16 to 25 mm, here 15.5 to 22.5 mm), typed as decimals that
// are not exact in binary, and a height and strengths at the top of their
// ranges (500 mm, 2 kN/mm2), in a solid slab of 80 cm.
TEST(Connecteur, AnAdmittedStudIsReadBackFromItsFile) {
    for (const char* d : {"15.5", "22.5"}) {
        SCOPED_TRACE(d);
        DialogHarness h;
        Catalogues c(h);
        h.app.project.TypeDalle = 0;
        h.app.project.EpaisseurDalle = 80;
        Connecteur f(h);
        for (int i = 0; i < 4; ++i)
            f.taper(nomElement("Txt_Goujon", i), std::vector<QString>{d, "500", "2", "2"}[static_cast<size_t>(i)]);
        ASSERT_TRUE(f.ok()) << testing::PrintToString(h.messages());
        EXPECT_TRUE(h.messages().empty());
        ScratchFolder dossier;
        const std::string chemin = dossier.file("goujon.ZEL");
        ASSERT_TRUE(EcrireZEL(chemin, h.app.project, h.app.settings, h.app.run));
        ASSERT_TRUE(h.lireProjet(chemin)) << testing::PrintToString(h.messages());
        EXPECT_NEAR(h.app.project.Connecteur.DiametreConnecteur, std::stod(d) / 10, 1e-6);
        EXPECT_FLOAT_EQ(h.app.project.Connecteur.FuConnecteur, 20000.0f);
    }
}

TEST(Connecteur, OKRefusesWhatTheConnectorCheckRefuses) {
    struct Cas {
        const char* nom;
        bool hilti;
        std::vector<QString> boites;
        std::string message;
    };
    const Cas cas[] = {
        // d = 25 mm is outside 15.5 to 22.5 mm (EN 1994-1-1 6.6.3.1(1)).
        {"stud of 25 mm", false, {"25", "125", "0.35", "0.45"},
         messageAttendu("DIAMETREGOUJONINCORRECT", "(15.5 mm - 22.5 mm)")},
        // h = 50 mm < 3 d = 57 mm (EN 1994-1-1 6.6.5.7(1)).
        {"stud too short", false, {"19", "50", "0.35", "0.45"},
         messageAttendu("HAUTEURGOUJONINCORRECTE", "h = 50 mm < 3 d = 57 mm (EN 1994-1-1 6.6.5.7(1))")},
        {"nailed connector not chosen", true, {}, messageAttendu("GOUJONNONDEFINI")},
        // h = 500 mm, the most its box admits, in a slab of 160 mm: the slab
        // is named as the bound, never "> 160 mm" as a height to reach.
        {"stud higher than the slab", false, {"19", "500", "0.35", "0.45"},
         messageAttendu("GOUJONPLUSHAUTQUEDALLE", "160")},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        DialogHarness h;
        Catalogues c(h);
        expert(h);
        h.app.project.TypeDalle = 0;  // a solid slab of 16 cm
        h.app.project.Profil.EpaisseurSemelle = 0.8;  // no default nailed connector
        const Empreinte avant = empreinte(h);
        Connecteur f(h);
        if (k.hilti)
            option(f, 1)->setChecked(true);
        for (size_t i = 0; i < k.boites.size(); ++i)
            f.taper(nomElement("Txt_Goujon", static_cast<int>(i)), k.boites[i]);
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(h.messages(), std::vector<std::string>{k.message});
        EXPECT_EQ(empreinte(h), avant);
    }
}

TEST(Connecteur, AStudWithLessThanTwoCentimetresOfCoverIsStoredAfterAWarning) {
    // A solid slab of 12 cm: h = 105 mm passes 3 d = 57 mm and e + 1 mm, and
    // lies above e - 2 cm = 100 mm.
    DialogHarness h;
    Catalogues c(h);
    enregistre(h);
    h.app.project.TypeDalle = 0;
    h.app.project.EpaisseurDalle = 12;
    Connecteur f(h);
    f.taper("Txt_Goujon(0)", "19");
    f.taper("Txt_Goujon(1)", "105");
    f.taper("Txt_Goujon(2)", "0.35");
    f.taper("Txt_Goujon(3)", "0.45");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("ENROBAGEGOUJONINSUFFISANT")});
    const ConnecteurCisaillement& s = h.app.project.Connecteur;
    EXPECT_EQ(s.NomConnecteur, "");
    EXPECT_FLOAT_EQ(s.DiametreConnecteur, 1.9f);
    EXPECT_FLOAT_EQ(s.HauteurConnecteur, 10.5f);
    EXPECT_FLOAT_EQ(s.FyConnecteur, 3500.0f);
    EXPECT_FLOAT_EQ(s.FuConnecteur, 4500.0f);
    EXPECT_EQ(h.app.run.DonneesEnregistrees, 0);
    EXPECT_EQ(h.app.run.ResultatsValides, 0);
    EXPECT_EQ(h.app.run.DonneesDefinies[5], -1);
    EXPECT_EQ(h.app.run.DonneesModifiees, 0);
}

TEST(Connecteur, OKStoresACatalogueStudByItsName) {
    // On the new project's deck (h 5.8 cm): h = 10 cm >= 2 d + hp = 9.6 cm
    // (EN 1994-1-1 6.6.5.8(1)) and 16 - 2 = 14 cm leaves cover enough.
    DialogHarness h;
    Catalogues c(h);
    Connecteur f(h);
    f.liste("Ldr_Goujons")->setCurrentIndex(1);
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(h.messages().empty());
    const ConnecteurCisaillement s = h.app.project.Connecteur;
    EXPECT_EQ(s.NomConnecteur, "SD 19x100");
    EXPECT_FALSE(ConnecteurModifie(s, sd19x100(), false));
}

// A stud entry the catalogue gives no stud for fills nothing: OK stores the
// values typed before it without the entry's name. A name holding "HILTI"
// would make the project file read a nailed connector and drop the 19 mm
// shank and the strengths.
TEST(Connecteur, AStudEntryThatGivesNoStudStoresTheTypedValuesWithoutItsName) {
    DialogHarness h;
    Catalogues c(h, CinqHILTI, "Name,h,d,d2,k,fy,fu\r\nHILTI SD 19x100,100,19,32,10,350,450\r\n");
    Connecteur f(h);
    const std::vector<QString> tapees = {"19", "100", "0.35", "0.45"};  // mm, kN/mm2
    for (int i = 0; i < 4; ++i)
        f.taper(nomElement("Txt_Goujon", i), tapees[static_cast<size_t>(i)]);
    f.liste("Ldr_Goujons")->setCurrentIndex(1);
    ASSERT_TRUE(f.ok()) << testing::PrintToString(h.messages());
    EXPECT_EQ(h.app.project.Connecteur.NomConnecteur, "");
    ScratchFolder dossier;
    const std::string chemin = dossier.file("goujon.ZEL");
    ASSERT_TRUE(EcrireZEL(chemin, h.app.project, h.app.settings, h.app.run));
    ASSERT_TRUE(h.lireProjet(chemin)) << testing::PrintToString(h.messages());
    EXPECT_NEAR(h.app.project.Connecteur.DiametreConnecteur, 1.9, 1e-6);
    EXPECT_FLOAT_EQ(h.app.project.Connecteur.FyConnecteur, 3500.0f);
}

TEST(Connecteur, OKStoresANailedConnectorInDaN) {
    DialogHarness h;
    Catalogues c(h);
    expert(h);
    h.app.project.TypeDalle = 0;
    h.app.project.Profil.EpaisseurSemelle = 1.0;
    Connecteur f(h);
    option(f, 1)->setChecked(true);
    f.liste("Ldr_ConnecteursHILTI")->setCurrentIndex(3);
    ASSERT_TRUE(f.ok());
    const ConnecteurCisaillement s = h.app.project.Connecteur;
    EXPECT_EQ(s.NomConnecteur, "HILTI D 110");
    EXPECT_FALSE(ConnecteurModifie(s, hiltiD(), true));
    EXPECT_EQ(s.DiametreConnecteur, 0);
    EXPECT_FLOAT_EQ(s.ResistancesHILTI[3], 2125.0f);
}

TEST(Connecteur, TheChangeTestSeesKindNameAndValuesBeyondTheirTolerance) {
    ConnecteurCisaillement petit = sd19x100();
    petit.FuConnecteur += 0.005;
    ConnecteurCisaillement grand = sd19x100();
    grand.HauteurConnecteur += 0.02;
    ConnecteurCisaillement autre = sd19x100();
    autre.NomConnecteur = "SD 19x100 ";
    ConnecteurCisaillement resistance = hiltiD();
    resistance.ResistancesHILTI[4] += 0.02;
    EXPECT_FALSE(ConnecteurModifie(sd19x100(), petit, false));
    EXPECT_TRUE(ConnecteurModifie(sd19x100(), grand, false));
    EXPECT_TRUE(ConnecteurModifie(sd19x100(), autre, false));
    EXPECT_TRUE(ConnecteurModifie(hiltiD(), hiltiD(), false));  // a stud now
    EXPECT_TRUE(ConnecteurModifie(sd19x100(), sd19x100(), true));
    EXPECT_TRUE(ConnecteurModifie(hiltiD(), resistance, true));
}

TEST(Connecteur, AnUnchangedOKAndCancelLeaveTheProjectAsItWas) {
    for (bool annuler : {false, true}) {
        SCOPED_TRACE(annuler ? "Cancel" : "OK");
        DialogHarness h;
        Catalogues c(h);
        enregistre(h);
        h.app.project.Connecteur = sd19x100();
        const Empreinte avant = empreinte(h);
        Connecteur f(h);
        if (annuler) {
            f.liste("Ldr_Goujons")->setCurrentIndex(2);
            f.annuler();
        } else {
            ASSERT_TRUE(f.ok());
        }
        EXPECT_FALSE(f.forme().isVisible());
        EXPECT_EQ(empreinte(h), avant);
    }
}

TEST(Connecteur, MissingCataloguesLeaveTheFreeEntryAndADisabledNailedList) {
    DialogHarness h;
    Catalogues c(h, nullptr, nullptr);
    expert(h);
    Connecteur f(h);
    EXPECT_EQ(f.liste("Ldr_Goujons")->count(), 1);
    EXPECT_EQ(f.liste("Ldr_Goujons")->currentIndex(), -1);
    EXPECT_FALSE(verrouillee(f));
    EXPECT_EQ(f.liste("Ldr_ConnecteursHILTI")->count(), 0);
    EXPECT_FALSE(f.liste("Ldr_ConnecteursHILTI")->isEnabled());
    EXPECT_TRUE(h.messages().empty());
}
