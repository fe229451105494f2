// The lateral-restraint dialog: the parts it lists, adding and removing
// restraints, the markers of each kind and their clicks, the spacings typed
// and shared, what OK writes and what Cancel leaves. The restraint and
// spacing arithmetic itself is tested in MaintiensTronconTest.cpp.

#include "ui/input/Frm_Maintiens.h"
#include "ui/input/BoiteImage.h"
#include "ui/input/MaintiensTroncon.h"
#include "ui/input/tests/FormeEssai.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::test;

namespace {

using Maintiens = FormeEssai<Frm_Maintiens>;

const QColor Rouge(255, 0, 0), Vert(0, 255, 0), Gris(192, 192, 192), Jaune(255, 255, 0);

PastilleMaintien* marqueur(Maintiens& f, int i) {
    return f.controle<PastilleMaintien>(QStringLiteral("Shp_Maintien(%1)").arg(i));
}
EtiquetteEspacement* espacement(Maintiens& f, int i) {
    return f.controle<EtiquetteEspacement>(QStringLiteral("Etq_Distance(%1)").arg(i));
}
QRadioButton* option(Maintiens& f, int i) {
    return f.controle<QRadioButton>(QStringLiteral("Opt_Maintien(%1)").arg(i));
}
void cliquer(Maintiens& f, const char* bouton) {
    QTest::mouseClick(f.controle<QPushButton>(bouton), Qt::LeftButton);
}
// A click on the picture at the centre of marker i.
void cliquerMarqueur(Maintiens& f, int i) {
    QWidget* m = marqueur(f, i);
    QTest::mouseClick(f.controle<BoiteImage>("Img_Profil"), Qt::LeftButton, {},
                      m->geometry().center());
}
// A left click on spacing label i, the value box answering `saisi`.
void editer(DialogHarness& h, Maintiens& f, int i, std::optional<std::string> saisi) {
    h.headless.scriptedInputs.push_back(std::move(saisi));
    QTest::mouseClick(espacement(f, i), Qt::LeftButton);
}

// A 600 cm span shown in cm with its four restraints evenly spread.
void quatreMaintiens(DialogHarness& h) {
    h.app.settings.Unites.UniteLongueur = 1;
    MaintiensTravee& m = h.app.project.Maintiens[1];
    m.NombreMaintiens = 4;
    for (int j = 1; j <= 4; ++j) {
        m.PositionsMaintiens[j] = (j - 1) / 3.0;
        m.TypesMaintiens[j] = 2;
    }
}

}  // namespace

TEST(Maintiens, ListsThePartsThatExistAndOpensOnTheMainSpan) {
    DialogHarness h;
    {
        Maintiens f(h);
        EXPECT_EQ(f.liste("Ldr_Travees")->count(), 1);
        EXPECT_EQ(f.forme().tronconAffiche(), 1);
        EXPECT_EQ(f.forme().contexteAide(), 2015);
        EXPECT_EQ(f.controle<QLabel>("Etq_LongueurBarre")->text(), "6000. mm");
        enregistrerImage(f.forme(), "Frm_Maintiens");
    }
    h.app.project.Portees[0] = 150;
    h.app.project.Portees[2] = 200;
    Maintiens f(h);
    ASSERT_EQ(f.liste("Ldr_Travees")->count(), 3);
    EXPECT_EQ(f.liste("Ldr_Travees")->currentIndex(), 1);
    EXPECT_EQ(f.liste("Ldr_Travees")->itemText(0), "Console gauche");
    EXPECT_EQ(f.forme().tronconAffiche(), 1);
    f.liste("Ldr_Travees")->setCurrentIndex(0);
    EXPECT_EQ(f.forme().tronconAffiche(), 0);
    EXPECT_EQ(f.controle<QLabel>("Etq_LongueurBarre")->text(), "1500. mm");
    enregistrerImage(f.forme(), "Frm_Maintiens-console");
}

TEST(Maintiens, AddAndRemoveWithinTheBoundsOfEachPart) {
    struct Cas {
        int troncon, ajouts, nombre;
    };
    // Starting from 2: a cantilever takes up to 4, the span up to 12; removal stops at 2.
    const Cas cas[] = {{1, 15, 12}, {0, 5, 4}, {2, 5, 4}, {1, -3, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.troncon);
        DialogHarness h;
        h.app.project.Portees[0] = 150;
        h.app.project.Portees[2] = 150;
        Maintiens f(h);
        f.liste("Ldr_Travees")->setCurrentIndex(c.troncon);
        for (int i = 0; i < std::abs(c.ajouts); ++i)
            cliquer(f, c.ajouts > 0 ? "Cmd_Ajouter" : "Cmd_Supprimer");
        const MaintiensTravee& m = f.forme().copieTroncon(c.troncon);
        EXPECT_EQ(m.NombreMaintiens, c.nombre);
        EXPECT_EQ(m.PositionsMaintiens[c.nombre], 1);
        EXPECT_TRUE(marqueur(f, 2 * c.nombre)->isVisible());
        EXPECT_TRUE(espacement(f, c.nombre - 1)->isVisible());
        if (c.nombre < 12) {
            EXPECT_FALSE(marqueur(f, 2 * c.nombre + 1)->isVisible());
        }
    }
}

TEST(Maintiens, MarkerColoursFollowTheKinds) {
    DialogHarness h;
    quatreMaintiens(h);
    MaintiensTravee& m = h.app.project.Maintiens[1];
    m.TypesMaintiens[2] = 1;   // top flange
    m.TypesMaintiens[3] = -1;  // bottom flange
    Maintiens f(h);
    // Markers 2j - 1 bottom, 2j top.
    const QColor attendu[] = {Rouge, Rouge, Vert, Rouge, Rouge, Vert, Rouge, Rouge};
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(marqueur(f, i)->couleur(), attendu[i - 1]) << i;
    EXPECT_LT(marqueur(f, 2)->y(), marqueur(f, 1)->y());
    // Adding a restraint spreads them again and resets every kind.
    cliquer(f, "Cmd_Ajouter");
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(f.forme().copieTroncon(1).TypesMaintiens[j], 2);
    EXPECT_DOUBLE_EQ(f.forme().copieTroncon(1).PositionsMaintiens[2], 0.25);
}

TEST(Maintiens, ClicksTurnTheMarkersOverExceptOverASupport) {
    DialogHarness h;
    h.app.project.Portees[0] = 150;
    quatreMaintiens(h);
    Maintiens f(h);
    // Main span: its ends stand on supports.
    cliquerMarqueur(f, 1);
    cliquerMarqueur(f, 8);
    EXPECT_EQ(marqueur(f, 1)->couleur(), Rouge);
    EXPECT_EQ(f.forme().copieTroncon(1).TypesMaintiens[4], 2);
    cliquerMarqueur(f, 4);  // top of restraint 2
    EXPECT_EQ(marqueur(f, 4)->couleur(), Vert);
    EXPECT_EQ(f.forme().copieTroncon(1).TypesMaintiens[2], -1);
    cliquerMarqueur(f, 3);  // its bottom too: none
    EXPECT_EQ(f.forme().copieTroncon(1).TypesMaintiens[2], 0);
    cliquerMarqueur(f, 4);
    EXPECT_EQ(f.forme().copieTroncon(1).TypesMaintiens[2], 1);
    // Left cantilever: its free tip reacts, its end over the support does not.
    f.liste("Ldr_Travees")->setCurrentIndex(0);
    cliquerMarqueur(f, 2);
    EXPECT_EQ(f.forme().copieTroncon(0).TypesMaintiens[1], -1);
    cliquerMarqueur(f, 3);
    EXPECT_EQ(f.forme().copieTroncon(0).TypesMaintiens[2], 2);
}

TEST(Maintiens, ATypedSpacingIsFixedAndTheFreeOnesShareTheRest) {
    DialogHarness h;
    quatreMaintiens(h);
    Maintiens f(h);
    EXPECT_EQ(espacement(f, 1)->text(), "200.");
    editer(h, f, 1, "300");
    // 600 cm: 300 fixed, the two free spacings (600 - 300) / 2 = 150 each.
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(espacement(f, 1)->text(), "300.");
    EXPECT_EQ(espacement(f, 1)->fond(), Jaune);
    EXPECT_EQ(espacement(f, 2)->text(), "150.");
    EXPECT_EQ(espacement(f, 3)->text(), "150.");
    EXPECT_EQ(espacement(f, 2)->fond(), Gris);
    const MaintiensTravee& m = f.forme().copieTroncon(1);
    EXPECT_DOUBLE_EQ(m.PositionsMaintiens[1], 0);
    EXPECT_DOUBLE_EQ(m.PositionsMaintiens[2], 0.5);
    EXPECT_DOUBLE_EQ(m.PositionsMaintiens[3], 0.75);
    EXPECT_DOUBLE_EQ(m.PositionsMaintiens[4], 1);
    // 290 more would leave 600 - 300 - 290 = 10 cm to the free one, below
    // dmin = 20 cm: refused, nothing moves.
    editer(h, f, 2, "290");
    EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("INCSPACING", "d < 20.")});
    EXPECT_EQ(espacement(f, 2)->text(), "150.");
    EXPECT_DOUBLE_EQ(m.PositionsMaintiens[3], 0.75);
    // A right click frees the spacing again without moving anything.
    QTest::mouseClick(espacement(f, 1), Qt::RightButton);
    EXPECT_EQ(espacement(f, 1)->fond(), Gris);
    EXPECT_DOUBLE_EQ(m.PositionsMaintiens[2], 0.5);
    ASSERT_TRUE(f.ok());
    EXPECT_DOUBLE_EQ(h.app.project.Maintiens[1].PositionsMaintiens[3], 0.75);
    EXPECT_EQ(h.app.run.DonneesModifiees, -1);
}

TEST(Maintiens, RefusedSpacingsChangeNothing) {
    // 600 cm, 4 restraints: dmin = 1 / 3 / 10 of 600 = 20 cm, dmax = 600 - 2 x 20 = 560 cm.
    struct Cas {
        const char* nom;
        std::optional<std::string> saisi;
        std::string message;  // "" none
        int bips;
    };
    const Cas cas[] = {
        {"below dmin", "19.9", messageAttendu("INCSPACING", "d < 20."), 0},
        {"above dmax", "560.1", messageAttendu("INCSPACING", "d > 560."), 0},
        {"not a number", "3OO", "", 1},
        {"value box cancelled", std::nullopt, "", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DialogHarness h;
        quatreMaintiens(h);
        Maintiens f(h);
        editer(h, f, 2, c.saisi);
        EXPECT_EQ(h.messages(), c.message.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.message});
        EXPECT_EQ(h.headless.beeps, c.bips);
        EXPECT_EQ(espacement(f, 2)->fond(), Gris);
        EXPECT_EQ(espacement(f, 2)->text(), "200.");
        EXPECT_DOUBLE_EQ(f.forme().copieTroncon(1).PositionsMaintiens[3], 2.0 / 3);
    }
}

TEST(Maintiens, TheOnlyFreeSpacingCannotBeEdited) {
    DialogHarness h;
    {
        Maintiens f(h);  // two restraints: one spacing
        editer(h, f, 1, "100");
        EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("ESPACENONMODIFIABLE")});
        EXPECT_EQ(h.headless.scriptedInputs.size(), 1u);  // no value box shown
    }
    // With every other spacing fixed, a typed one would have nothing to share with.
    DialogHarness h2;
    quatreMaintiens(h2);
    Maintiens f(h2);
    f.forme().RepartitionMaintiens(1, "300");
    f.forme().RepartitionMaintiens(2, "100");
    f.forme().RepartitionMaintiens(3, "200");
    EXPECT_EQ(h2.messages(), std::vector<std::string>{messageAttendu("INCSPACING", "(!)")});
}

TEST(Maintiens, TheContinuousOptionHidesTheRestraintsWithoutResettingThem) {
    DialogHarness h;
    quatreMaintiens(h);
    h.app.project.MaintienContinu = -1;
    h.app.run.DonneesEnregistrees = -1;
    const Empreinte avant = empreinte(h);
    Maintiens f(h);
    EXPECT_TRUE(option(f, 0)->isChecked());
    EXPECT_FALSE(f.liste("Ldr_Travees")->isEnabled());
    EXPECT_EQ(f.liste("Ldr_Travees")->currentIndex(), -1);
    EXPECT_FALSE(marqueur(f, 1)->isVisible());
    EXPECT_FALSE(f.controle<QLabel>("Etq_Legende(0)")->isVisible());
    EXPECT_EQ(f.forme().copieTroncon(1).NombreMaintiens, 4);
    option(f, 1)->click();
    EXPECT_TRUE(marqueur(f, 8)->isVisible());
    EXPECT_TRUE(f.controle<QLabel>("Etq_Legende(0)")->isVisible());
    option(f, 0)->click();
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(empreinte(h), avant);  // the stored restraints stay
}

TEST(Maintiens, OkWritesWhatChangedAndDefaultsForAbsentCantilevers) {
    DialogHarness h;
    h.app.run.DonneesEnregistrees = -1;
    MaintiensTravee& absente = h.app.project.Maintiens[0];  // no left cantilever
    absente.NombreMaintiens = 3;
    absente.PositionsMaintiens[2] = 0.4;
    absente.PositionsMaintiens[3] = 1;
    {
        Maintiens f(h);
        ASSERT_TRUE(f.ok());  // nothing changed: nothing written
        EXPECT_EQ(h.app.project.Maintiens[0].NombreMaintiens, 3);
        EXPECT_EQ(h.app.run.DonneesEnregistrees, -1);
    }
    Maintiens f(h);
    option(f, 0)->click();
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(h.app.project.MaintienContinu, -1);
    EXPECT_EQ(h.app.project.Maintiens[0], maintiensParDefaut());
    EXPECT_EQ(h.app.run.DonneesEnregistrees, 0);
    EXPECT_EQ(h.app.run.ResultatsValides, 0);
    EXPECT_EQ(h.app.run.DonneesModifiees, -1);
}

TEST(Maintiens, APartStoredWithFewerThanTwoRestraintsOpensWithTheDefaults) {
    for (int n : {0, 1}) {
        DialogHarness h;
        h.app.project.Maintiens[1].NombreMaintiens = n;
        Maintiens f(h);
        EXPECT_EQ(f.forme().copieTroncon(1), maintiensParDefaut());
        EXPECT_TRUE(espacement(f, 1)->isVisible());
        EXPECT_EQ(h.messages(), std::vector<std::string>{});
    }
}

TEST(Maintiens, CancelLeavesTheProjectAsItWas) {
    DialogHarness h;
    quatreMaintiens(h);
    const Empreinte avant = empreinte(h);
    Maintiens f(h);
    editer(h, f, 1, "300");
    cliquerMarqueur(f, 4);
    option(f, 0)->click();
    f.annuler();
    EXPECT_EQ(empreinte(h), avant);
}

TEST(Maintiens, ReadsItsTextsInOrder) {
    DialogHarness h("UK");
    h.app.project.Portees[0] = 100;
    Maintiens f(h);
    EXPECT_EQ(f.forme().windowTitle(), "Lateral restraints");
    EXPECT_EQ(f.controle<QPushButton>("Cmd_Supprimer")->text(), "Remove");
    EXPECT_EQ(option(f, 0)->text(), "Continuous lateral restraint");
    EXPECT_EQ(f.controle<QLabel>("Etq_Travees")->text(), "Select the span : ");
    EXPECT_EQ(f.controle<QLabel>("Etq_Legende(1)")->text(), "Not restrained");
    EXPECT_EQ(f.controle<QLabel>("Etq_PhaseConstruction")->text(), "Lateral restraints during construction");
    EXPECT_EQ(f.liste("Ldr_Travees")->itemText(0), "Left cantilever");
    EXPECT_EQ(f.liste("Ldr_Travees")->itemText(1), "Main span");
}
