// The kit every input dialog shares, on a small form of its own: the working
// copy written back only by OK, the flags it raises, and the common behaviour
// of boxes and grids.

#include "ui/input/FormulaireSaisie.h"
#include "ui/input/tests/DialogHarness.h"

#include "core/tests/TestSupport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::test;

namespace {

// A form that edits the slab thickness: OK writes it back when it changed.
class FormeEssai : public FormulaireSaisie {
public:
    explicit FormeEssai(Application& app) : FormulaireSaisie(app) {
        setObjectName("Frm_Essai");
        definirContexteAide(2004);
        etiquette = creer<QLabel>(this, "Etq_Epaisseur", 150, 150, 900, 300);
        etiquette->setText("e =");
        boite = creerElement<QLineEdit>(this, "Txt_Epaisseur", 1, 1200, 150, 1500, 300);
        boite->setText(qtexte(FormaterNombre(copie().EpaisseurDalle)));
        donnerFocusAuClic(etiquette, boite);
        selectionnerAuFocus(boite);
        auto* ok = creer<QPushButton>(this, "Cmd_OK", 150, 600, 900, 360);
        ok->setText("OK");
        connect(ok, &QPushButton::clicked, this, [this] {
            const double e = LireValeur(boite);
            if (e != copie().EpaisseurDalle) {
                copie().EpaisseurDalle = e;
                enregistrer({true, 2});
            }
            accept();
        });
        fixerTaille(this, 3000, 1200);
    }
    QLabel* etiquette;
    QLineEdit* boite;
};

struct Drapeaux {
    int enregistrees, valides, modifiees, definie2;
    bool operator==(const Drapeaux&) const = default;
};

Drapeaux drapeaux(const RunState& run) {
    return {run.DonneesEnregistrees, run.ResultatsValides, run.DonneesModifiees,
            run.DonneesDefinies[2]};
}

void montrer(QWidget& forme) {
    forme.show();
    forme.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forme));
}

}  // namespace

TEST(InputDialogKit, ControlsAreFoundByTheirNamesAndArrayElementsByTheirIndex) {
    DialogHarness h;
    FormeEssai forme(h.app);
    EXPECT_EQ(nomElement("Txt_Bac", 3), "Txt_Bac(3)");
    EXPECT_EQ(forme.findChild<QLineEdit*>("Txt_Epaisseur(1)"), forme.boite);
    EXPECT_EQ(forme.findChild<QLabel*>("Etq_Epaisseur"), forme.etiquette);
    EXPECT_EQ(forme.contexteAide(), 2004);
    EXPECT_EQ(forme.property(ProprieteContexteAide).toInt(), 2004);
}

TEST(InputDialogKit, OkPutsTheCopyBackAndRaisesTheFlagsOfTheChange) {
    DialogHarness h;
    h.app.project.EpaisseurDalle = 12;
    h.app.run.DonneesEnregistrees = -1;
    h.app.run.ResultatsValides = -1;
    FormeEssai forme(h.app);
    montrer(forme);
    forme.boite->setText("14.5");
    // Nothing is written while the form is open.
    EXPECT_EQ(h.app.project.EpaisseurDalle, 12);
    QTest::mouseClick(forme.findChild<QPushButton*>("Cmd_OK"), Qt::LeftButton);
    EXPECT_EQ(forme.result(), QDialog::Accepted);
    EXPECT_EQ(h.app.project.EpaisseurDalle, 14.5);
    EXPECT_EQ(drapeaux(h.app.run), (Drapeaux{0, 0, -1, -1}));
}

TEST(InputDialogKit, OkWithoutAChangeLeavesTheFlags) {
    DialogHarness h;
    h.app.project.EpaisseurDalle = 12;
    h.app.run.DonneesEnregistrees = -1;
    h.app.run.ResultatsValides = -1;
    const Drapeaux avant = drapeaux(h.app.run);
    FormeEssai forme(h.app);
    montrer(forme);
    QTest::mouseClick(forme.findChild<QPushButton*>("Cmd_OK"), Qt::LeftButton);
    EXPECT_EQ(forme.result(), QDialog::Accepted);
    EXPECT_EQ(drapeaux(h.app.run), avant);
}

// Cancel, Esc and the close box: the project and the flags stay as they were.
TEST(InputDialogKit, EveryWayOutButOkWritesNothing) {
    const std::pair<const char*, std::function<void(QDialog&)>> sorties[] = {
        {"Esc", [](QDialog& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"close box", [](QDialog& f) { f.close(); }},
        {"reject", [](QDialog& f) { f.reject(); }},
    };
    for (const auto& [quoi, sortir] : sorties) {
        SCOPED_TRACE(quoi);
        DialogHarness h;
        h.app.run.DonneesEnregistrees = -1;
        const ProjectData avant = h.app.project;
        const Drapeaux drapeauxAvant = drapeaux(h.app.run);
        FormeEssai forme(h.app);
        montrer(forme);
        forme.boite->setText("99");
        sortir(forme);
        EXPECT_FALSE(forme.isVisible());
        EXPECT_EQ(forme.result(), QDialog::Rejected);
        EXPECT_TRUE(h.app.project == avant);
        EXPECT_EQ(drapeaux(h.app.run), drapeauxAvant);
    }
}

TEST(InputDialogKit, LockedBoxesAreGreyAndReadOnlyFreeBoxesWhite) {
    QLineEdit boite;
    verrouillerBoite(&boite, true);
    EXPECT_TRUE(boite.isReadOnly());
    EXPECT_EQ(boite.palette().color(QPalette::Base), QColor(192, 192, 192));
    verrouillerBoite(&boite, false);
    EXPECT_FALSE(boite.isReadOnly());
    EXPECT_EQ(boite.palette().color(QPalette::Base), QColor(Qt::white));
}

TEST(InputDialogKit, AMarkedCellIsBoldRedOnYellowUntilUnmarked) {
    QTableWidget grille(3, 3);
    grille.setItem(1, 2, new QTableWidgetItem("7"));
    grille.setCurrentCell(1, 2);
    MarquerCellule(&grille, true);
    const QTableWidgetItem* cellule = grille.item(1, 2);
    EXPECT_TRUE(cellule->font().bold());
    EXPECT_EQ(cellule->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(cellule->foreground().color(), QColor(255, 0, 0));
    MarquerCellule(&grille, false);
    EXPECT_FALSE(cellule->font().bold());
    EXPECT_EQ(cellule->background().style(), Qt::NoBrush);
    EXPECT_EQ(cellule->foreground().style(), Qt::NoBrush);
    // An empty current cell is marked too.
    grille.setCurrentCell(0, 0);
    MarquerCellule(&grille, true);
    ASSERT_NE(grille.item(0, 0), nullptr);
    EXPECT_TRUE(grille.item(0, 0)->font().bold());
}

TEST(InputDialogKit, GridsAreReadAtTheirCurrentCellInTheUsersDecimalMark) {
    ScopedLocale francais("fr_FR.UTF-8");
    ASSERT_TRUE(francais.active());
    QTableWidget grille(2, 2);
    grille.setItem(0, 1, new QTableWidgetItem("2,5"));
    grille.setItem(1, 1, new QTableWidgetItem("3.5"));
    grille.setCurrentCell(0, 1);
    EXPECT_TRUE(EstNumerique(&grille));
    EXPECT_EQ(LireValeur(&grille), 2.5);
    grille.setCurrentCell(1, 1);
    EXPECT_EQ(LireValeur(&grille), 3.5);
    // A cell without an item holds no number.
    grille.setCurrentCell(1, 0);
    EXPECT_FALSE(EstNumerique(&grille));
    EXPECT_EQ(LireValeur(&grille), 0);
}

TEST(InputDialogKit, TextsOfKeysForCaptions) {
    DialogHarness h("UK");
    EXPECT_EQ(texteDeCle("FICHIERNONCONFORME"), texteCle("FICHIERNONCONFORME", "UK"));
    EXPECT_FALSE(texteDeCle("FICHIERNONCONFORME").empty());
    EXPECT_EQ(texteDeCle("NOKEYOFTHATNAME"), "");
    ScopedLanguageFiles nulle("/nonexistent/", "F");
    EXPECT_EQ(texteDeCle("FICHIERNONCONFORME"), "");
    EXPECT_TRUE(h.headless.messages.empty());
}
