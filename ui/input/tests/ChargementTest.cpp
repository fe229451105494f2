// The load dialog driven as a user would: pages chosen with the case options
// and the length list, cells edited by a click and the value box (answered by
// the headless platform), pages saved when the user leaves them, and OK.
// Expected values are worked out by hand from the unit factors (1 kN = 100
// daN, 1 m = 100 cm) and the dialog's rules for positions (dmin = max(50 cm,
// L/25)).

#include "ui/input/Frm_Chargement.h"
#include "ui/input/tests/DialogHarness.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/Flag.h"
#include "core/ProjectFile.h"
#include "core/tests/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace zel;
using namespace zel::test;

namespace {

// --- Projects ---------------------------------------------------------------

void unites(DialogHarness& h, int force, int longueur) {
    h.app.settings.Unites.UniteForce = force;
    h.app.settings.Unites.UniteLongueur = longueur;
}

// daN and cm: what is typed is what is stored.
void unitesInternes(DialogHarness& h) { unites(h, 1, 1); }

void portees(DialogHarness& h, double gauche, double travee, double droite) {
    h.app.project.Portees[0] = gauche;
    h.app.project.Portees[1] = travee;
    h.app.project.Portees[2] = droite;
}

// A point-load slot at x on a length, shared by the three cases and the
// construction table as the dialog keeps it.
void emplacement(ProjectData& p, int s, int k, double x) {
    for (int cas = 1; cas <= 3; ++cas)
        p.Chargements[cas].XConcentrees(s, k) = x;
    p.ChargesConcentreesConstruction(s, k, 1) = x;
}

// --- Driving the dialog -----------------------------------------------------

class Dialogue {
public:
    explicit Dialogue(DialogHarness& h) : h_(h), forme_(std::make_unique<Frm_Chargement>(h.app)) {
        forme_->show();
        laisserPasser();
    }

    Frm_Chargement& forme() { return *forme_; }
    template <class T>
    T* controle(const QString& nom) {
        return controleNomme<T>(*forme_, nom);
    }
    QTableWidget* grille(const char* nom) { return controle<QTableWidget>(nom); }
    QRadioButton* option(int i) { return controle<QRadioButton>(nomElement("Opt_CasDeCharges", i)); }
    QComboBox* troncons() { return controle<QComboBox>("Ldr_Travee"); }
    QLineEdit* boite(const char* nom, int i) { return controle<QLineEdit>(nomElement(nom, i)); }

    void choisirCas(int i) { option(i)->click(); }
    void choisirTroncon(int index) { troncons()->setCurrentIndex(index); }

    // A click on the cell; the value box answers `reponse` (nothing: Cancel).
    void cliquer(QTableWidget* g, int ligne, int colonne,
                 std::optional<std::string> reponse = std::nullopt) {
        h_.headless.scriptedInputs.push_back(std::move(reponse));
        const QPoint centre = g->visualItemRect(g->item(ligne, colonne)).center();
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, centre);
    }
    void saisir(const char* grille, int ligne, int colonne, const std::string& texte) {
        cliquer(this->grille(grille), ligne, colonne, texte);
    }
    std::string cellule(const char* nom, int ligne, int colonne) {
        return grille(nom)->item(ligne, colonne)->text().toStdString();
    }
    // True when the click asked the value box (its answer was taken).
    bool boiteDemandee() { return h_.headless.scriptedInputs.empty(); }

    void ok() { QTest::mouseClick(controle<QPushButton>("Cmd_OK"), Qt::LeftButton); }
    void annuler() { QTest::mouseClick(controle<QPushButton>("Cmd_Annuler"), Qt::LeftButton); }

private:
    DialogHarness& h_;
    std::unique_ptr<Frm_Chargement> forme_;
};

// The last message is the key's, whatever its detail.
bool dernierMessage(const DialogHarness& h, const std::string& cle) {
    const std::string t = texteCle(cle);
    return !h.headless.messages.empty() && h.headless.messages.back().text.rfind(t.substr(0, t.find('$')), 0) == 0;
}

// The text of a keyed message with its detail, in the language of the harness.
std::string messageAvec(const std::string& cle, const std::string& detail, const std::string& langue = "F") {
    std::string t = texteCle(cle, langue);
    return t.replace(t.find('$'), 1, detail);
}

bool verrouillee(QTableWidget* g, int ligne, int colonne) {
    return g->item(ligne, colonne)->background().color() ==
           QApplication::palette().color(QPalette::Button);
}

struct Drapeaux {
    int enregistrees, valides, modifiees, definies7;
    bool operator==(const Drapeaux&) const = default;
};
Drapeaux drapeaux(const RunState& r) {
    return {r.DonneesEnregistrees, r.ResultatsValides, r.DonneesModifiees, r.DonneesDefinies[7]};
}

// --- Display ----------------------------------------------------------------

TEST(LoadDialog, ShowsEveryValueInTheDisplayUnits) {
    DialogHarness h;
    unites(h, 2, 2);  // kN and m
    portees(h, 0, 650, 0);
    ProjectData& p = h.app.project;
    p.Chargements[1].ChargesSurfaciques(1, 2) = 0.0075;  // daN/cm2 = 0.75 kN/m2
    p.Chargements[1].QoLineiques(1, 2) = 0.5;            // daN/cm = 0.5 kN/m
    emplacement(p, 1, 1, 250);                          // cm = 2.5 m
    p.Chargements[1].FConcentrees(1, 1) = 250;          // daN = 2.5 kN
    Dialogue d(h);

    EXPECT_EQ(d.forme().casAffiche(), 1);
    EXPECT_EQ(d.forme().tronconAffiche(), 1);
    EXPECT_TRUE(d.controle<QLabel>("Etq_Portee")->text().endsWith("L = 6.5 m"));
    EXPECT_EQ(d.cellule("MSH_GSurfacique", 0, 1), "(kN/m2)");
    EXPECT_EQ(d.cellule("MSH_GSurfacique", 2, 1), "0.75");
    EXPECT_EQ(d.cellule("MSH_GLineique", 0, 2), "qo (kN/m)");
    EXPECT_EQ(d.cellule("MSH_GLineique", 2, 2), "0.5");
    EXPECT_EQ(d.cellule("MSH_GConcentree", 0, 1), "x (m)");
    EXPECT_EQ(d.cellule("MSH_GConcentree", 1, 1), "2.5");
    EXPECT_EQ(d.cellule("MSH_GConcentree", 1, 3), "2.5");
    // The self-weight row: 0 to the span, the steel section's weight.
    EXPECT_EQ(d.cellule("MSH_GLineique", 1, 1), "0");
    EXPECT_EQ(d.cellule("MSH_GLineique", 1, 3), "6.5");
    EXPECT_NE(d.cellule("MSH_GLineique", 1, 2), "0");

    // Read back through a page save and a change elsewhere, OK writes them.
    d.saisir("MSH_GLineique", 3, 2, "1");
    d.ok();
    const CasDeCharges& c = h.app.project.Chargements[1];
    EXPECT_FLOAT_EQ(static_cast<float>(c.ChargesSurfaciques(1, 2)), 0.0075f);
    EXPECT_FLOAT_EQ(static_cast<float>(c.QoLineiques(1, 2)), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(c.XConcentrees(1, 1)), 250.f);
    EXPECT_FLOAT_EQ(static_cast<float>(c.FConcentrees(1, 1)), 250.f);
    EXPECT_FLOAT_EQ(static_cast<float>(c.QoLineiques(1, 3)), 1.f);  // 1 kN/m = 1 daN/cm
}

TEST(LoadDialog, ListsTheLengthsThatExistWithTheMainSpanSelected) {
    struct Cas {
        double gauche, droite;
        std::vector<std::string> entrees;
        int choisie;
    } cas[] = {
        {0, 0, {"Travée principale"}, 0},
        {0, 150, {"Travée principale", "Console droite"}, 0},
        {150, 0, {"Console gauche", "Travée principale"}, 1},
        {150, 200, {"Console gauche", "Travée principale", "Console droite"}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entrees.size());
        DialogHarness h;
        portees(h, c.gauche, 600, c.droite);
        Dialogue d(h);
        std::vector<std::string> entrees;
        for (int i = 0; i < d.troncons()->count(); ++i)
            entrees.push_back(d.troncons()->itemText(i).toStdString());
        EXPECT_EQ(entrees, c.entrees);
        EXPECT_EQ(d.troncons()->currentIndex(), c.choisie);
        EXPECT_EQ(d.forme().tronconAffiche(), 1);
    }
}

// Each length's page shows its own loads and span; the last entry is the
// right cantilever when it exists.
TEST(LoadDialog, ChoosingALengthShowsItsLoads) {
    DialogHarness h;
    unitesInternes(h);
    portees(h, 0, 600, 150);
    h.app.project.Chargements[1].ChargesSurfaciques(2, 2) = 0.02;
    Dialogue d(h);
    d.choisirTroncon(1);
    EXPECT_EQ(d.forme().tronconAffiche(), 2);
    EXPECT_TRUE(d.controle<QLabel>("Etq_Portee")->text().endsWith("L = 150. cm"));
    EXPECT_EQ(d.cellule("MSH_GSurfacique", 2, 1), "0.02");
    EXPECT_EQ(d.cellule("MSH_GLineique", 1, 3), "150.");
}

// --- Language section -------------------------------------------------------

// A language file whose line n of the load dialog's section reads "T<n>", or
// without that section.
void ecrireLangue(const ScratchFolder& dossier, bool avecSection) {
    std::string texte = "#AUTRE\r\nX\r\n";
    if (avecSection) {
        texte += "#CHARGEMENT\r\n";
        for (int n = 1; n <= Frm_Chargement::LignesTextes; ++n)
            texte += "T" + std::to_string(n) + "\r\n";
    }
    writeAllBytes(dossier.file("ZEL_F.MSG"), texte);
}

// The value box as it is asked: its label and its comment.
class BoiteEspion : public HeadlessPlatform {
public:
    std::optional<std::string> inputValue(const std::string& caption, const std::string& label,
                                          const std::string& comment, const std::string& initial,
                                          int maxLength) override {
        demandes.push_back(label + "|" + comment);
        EXPECT_EQ(caption, ProductTitle);
        EXPECT_EQ(maxLength, 50);
        return initial;
    }
    std::vector<std::string> demandes;
};

TEST(LoadDialog, TakesItsTextsFromItsLanguageSectionInOrder) {
    DialogHarness h;
    unites(h, 2, 2);  // kN and m
    portees(h, 150, 650, 200);
    ScratchFolder dossier;
    ecrireLangue(dossier, true);
    ScopedLanguageFiles langue(dossier.folder(), "F");
    Dialogue d(h);
    const auto texteDe = [&](const QString& nom) {
        if (auto* l = d.forme().findChild<QLabel*>(nom))
            return l->text().toStdString();
        if (auto* b = d.forme().findChild<QAbstractButton*>(nom))
            return b->text().toStdString();
        return d.controle<QGroupBox>(nom)->title().toStdString();
    };
    EXPECT_EQ(d.forme().windowTitle(), "T1");
    EXPECT_EQ(texteDe("Cmd_OK"), "T2");
    EXPECT_EQ(texteDe("Cmd_Annuler"), "T3");
    EXPECT_EQ(texteDe("Cdr_CasDeCharges"), "T4");
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(texteDe(nomElement("Opt_CasDeCharges", i)), "T" + std::to_string(5 + i));
    EXPECT_EQ(texteDe("Etq_ChargesSurfaciques"), "T9");
    EXPECT_EQ(texteDe("Etq_ChargesLineiques"), "T10");
    EXPECT_EQ(texteDe("Etq_ChargesConcentrees"), "T11");
    EXPECT_EQ(texteDe("Etq_ConventionSigne(0)"), "T12");
    EXPECT_EQ(texteDe("Etq_ConventionSigne(1)"), "T12");
    EXPECT_EQ(texteDe("Etq_ChargesRepartiesConstruction"), "T13 :");
    EXPECT_EQ(texteDe(QString::fromUtf8("Etq_ChargesConcentréesConstruction")), "T14 :");
    EXPECT_EQ(texteDe("Etq_Construction(0)"), "T15 (kN/m) =");
    EXPECT_EQ(texteDe("Etq_Construction(1)"), "T16 (kN/m) =");
    EXPECT_EQ(texteDe("Etq_Construction(2)"), "T17 (kN/m2) =");
    EXPECT_EQ(texteDe("Etq_Construction(3)"), "T18 (Qc - kN/m2) =");
    EXPECT_EQ(texteDe("Etq_PhaseConstruction"), "T19");
    EXPECT_EQ(texteDe("Etq_InfoChargespermanentes"), "1) T20\n2) T21");
    EXPECT_EQ(d.troncons()->itemText(0), "T23");
    EXPECT_EQ(d.troncons()->itemText(1), "T24");
    EXPECT_EQ(d.troncons()->itemText(2), "T25");
    EXPECT_EQ(d.cellule("MSH_GSurfacique", 1, 0), "1 - T26");
    EXPECT_EQ(d.cellule("MSH_GLineique", 1, 0), "1 - T27");
    EXPECT_EQ(texteDe("Etq_Portee"), "T28 L = 6.5 m");
    EXPECT_EQ(texteDe("Cdr_Travee"), "T38");
    // The psi labels keep their own captions: psi(a),(b) of variable case b.
    EXPECT_EQ(texteDe("Etq_Psi1(2)"), "ψ1,1 =");
    EXPECT_EQ(texteDe("Etq_Psi2(3)"), "ψ2,2 =");

    // The value box of each column: its label and its comment line.
    BoiteEspion espion;
    ScopedPlatform installee(espion);
    d.cliquer(d.grille("MSH_GSurfacique"), 2, 1);
    for (int c = 1; c <= 4; ++c)
        d.cliquer(d.grille("MSH_GLineique"), 2, c);
    d.cliquer(d.grille("MSH_GConcentree"), 1, 1);
    d.cliquer(d.grille("MSH_GConcentree"), 1, 3);
    d.choisirCas(2);
    d.cliquer(d.grille("MSH_QConcentree"), 1, 2);
    d.choisirCas(0);
    d.cliquer(d.grille("MSH_ChConcentreeConstruction"), 1, 2);
    d.cliquer(d.grille("MSH_ChConcentreeConstruction"), 1, 3);
    const std::vector<std::string> attendues = {
        "q (kN/m2) =|T37", "xo (m) =|T33",     "qo (kN/m) =|T34", "xe (m) =|T35",
        "qe (kN/m) =|T36", "x (m) =|T29",      "F (kN) =|T30",    "F (kN) =|T30",
        "G : F (kN) =|T31", "Qc : F (kN) =|T32",
    };
    EXPECT_EQ(espion.demandes, attendues);
}

TEST(LoadDialog, WithoutItsLanguageSectionKeepsItsDesignCaptions) {
    DialogHarness h;
    ScratchFolder dossier;
    ecrireLangue(dossier, false);
    ScopedLanguageFiles langue(dossier.folder(), "F");
    Dialogue d(h);
    EXPECT_EQ(d.forme().windowTitle(), "Charges");
    EXPECT_EQ(d.option(1)->text(), "Charges permanentes");
    EXPECT_EQ(d.troncons()->count(), 1);
    EXPECT_EQ(d.troncons()->itemText(0), "");
    EXPECT_EQ(d.forme().casAffiche(), 1);
    EXPECT_TRUE(h.headless.messages.empty());
}

// A display unit outside the tables fails the opening: its error is shown
// and OK can write nothing.
TEST(LoadDialog, AnOpeningCutShortByAnErrorCannotWriteTheProject) {
    DialogHarness h;
    h.app.settings.Unites.UniteForce = 3;
    const ProjectData avant = h.app.project;
    Dialogue d(h);
    EXPECT_TRUE(h.aMontre("[Form_Load]:"));
    EXPECT_FALSE(d.controle<QPushButton>("Cmd_OK")->isEnabled());
    d.ok();
    EXPECT_TRUE(h.app.project == avant);
}

// --- Locked cells -----------------------------------------------------------

TEST(LoadDialog, LocksTheCellsEnteredElsewhereByBeamTypeAndPropping) {
    struct Cas {
        const char* quoi;
        int typePoutre, etaiement;
        bool constructionVisible, constructionActive, phase;
    } cas[] = {
        {"steel beam", 1, 2, false, false, false},
        {"slim-floor beam", 3, 2, false, false, false},
        {"composite, fully propped", 2, 1, true, false, false},
        {"composite, not propped", 2, 0, true, true, true},
        {"composite, props in the span", 2, 2, true, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DialogHarness h;
        h.app.project.TypePoutre = c.typePoutre;
        h.app.project.Etaiement.TypeEtaiement = c.etaiement;
        Dialogue d(h);
        EXPECT_EQ(d.option(0)->isVisibleTo(&d.forme()), c.constructionVisible);
        EXPECT_EQ(d.option(0)->isEnabled(), c.constructionActive);

        // The slab weight, and column "F 1)" (the permanent point load at
        // casting), on the permanent page.
        const struct {
            const char* grille;
            int colonne;
            const char* cle;
        } cellules[] = {{"MSH_GSurfacique", 1, "VALEURNONMODIFIABLE"},
                        {"MSH_GConcentree", 2, "CHARGECONCENTREEPOIDSPROPRE"}};
        for (const auto& cellule : cellules) {
            QTableWidget* g = d.grille(cellule.grille);
            EXPECT_EQ(verrouillee(g, 1, cellule.colonne), c.phase);
            h.headless.messages.clear();
            d.cliquer(g, 1, cellule.colonne, "0.5");
            EXPECT_EQ(d.boiteDemandee(), !c.phase);
            EXPECT_EQ(dernierMessage(h, cellule.cle), c.phase);
            h.headless.scriptedInputs.clear();
        }
    }
}

TEST(LoadDialog, TheSelfWeightRowIsLockedOnThePermanentPageOnly) {
    DialogHarness h;
    Dialogue d(h);
    QTableWidget* lignes = d.grille("MSH_GLineique");
    for (int col = 1; col <= 4; ++col)
        EXPECT_TRUE(verrouillee(lignes, 1, col));
    d.cliquer(lignes, 1, 2, "9");
    EXPECT_FALSE(d.boiteDemandee());
    EXPECT_TRUE(dernierMessage(h, "VALEURNONMODIFIABLE"));
    h.headless.scriptedInputs.clear();

    d.choisirCas(2);
    EXPECT_FALSE(verrouillee(lignes, 1, 2));
    d.cliquer(lignes, 1, 2, "9");
    EXPECT_TRUE(d.boiteDemandee());
    EXPECT_EQ(d.cellule("MSH_GLineique", 1, 2), "9");
}

TEST(LoadDialog, ACellEditKeepsTheTextAsTypedCancelKeepsItAndEmptyGivesZero) {
    DialogHarness h;
    Dialogue d(h);
    d.choisirCas(2);
    QTableWidget* g = d.grille("MSH_GLineique");
    d.cliquer(g, 2, 2, "abc");
    EXPECT_EQ(d.cellule("MSH_GLineique", 2, 2), "abc");
    d.cliquer(g, 2, 2, std::nullopt);
    EXPECT_EQ(d.cellule("MSH_GLineique", 2, 2), "abc");
    d.cliquer(g, 2, 2, "");
    EXPECT_EQ(d.cellule("MSH_GLineique", 2, 2), "0");
    // A header cell asks nothing.
    d.cliquer(g, 0, 2, "5");
    EXPECT_FALSE(d.boiteDemandee());
}

// From the keyboard: Tab goes from grid to grid and on to the buttons, the
// arrows move between the data cells only, typing or F2 edits a cell in place
// (Return ends the edit without pressing OK, Escape leaves the cell as it was,
// an emptied cell shows "0"), and a locked cell refuses the edit with the
// message of a click.
TEST(LoadDialog, TheKeyboardReachesEveryGridAndEditsItsCells) {
    DialogHarness h;
    unitesInternes(h);
    h.app.project.TypePoutre = 2;
    h.app.project.Etaiement.TypeEtaiement = 0;  // the slab weight is typed on the construction page
    Dialogue d(h);
    d.forme().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.forme()));
    const auto nomFocus = [] {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string();
    };
    // Tab once round the dialog, from the length list.
    d.troncons()->setFocus();
    std::vector<std::string> tour;
    for (int i = 0; i < 30 && (tour.empty() || nomFocus() != "Ldr_Travee"); ++i) {
        tour.push_back(nomFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char* nom : {"MSH_GSurfacique", "MSH_GLineique", "MSH_GConcentree", "Cmd_OK", "Cmd_Annuler"})
        EXPECT_NE(std::find(tour.begin(), tour.end(), nom), tour.end()) << nom << " " << testing::PrintToString(tour);

    QTableWidget* g = d.grille("MSH_GSurfacique");
    g->setFocus();
    // Each key to the control that has the focus: the grid, then its editor.
    const auto taper = [](const char* texte) {
        for (const char* c = texte; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
    };
    // The first data cell, whose slab weight is locked here.
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), 1);
    QTest::keyClick(g, Qt::Key_Up);
    QTest::keyClick(g, Qt::Key_Left);
    EXPECT_EQ(g->currentRow(), 1);  // the header cells are passed over
    EXPECT_EQ(g->currentColumn(), 1);
    const std::string poids = d.cellule("MSH_GSurfacique", 1, 1);
    QTest::keyClick(g, Qt::Key_3);
    EXPECT_EQ(h.messages(), std::vector<std::string>{texteCle("VALEURNONMODIFIABLE")});
    EXPECT_EQ(d.cellule("MSH_GSurfacique", 1, 1), poids);

    // Typed, then confirmed by Return: the dialog stays.
    QTest::keyClick(g, Qt::Key_Down);
    taper("1.5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    laisserPasser();
    EXPECT_EQ(d.cellule("MSH_GSurfacique", 2, 1), "1.5");
    EXPECT_TRUE(d.forme().isVisible());
    EXPECT_EQ(nomFocus(), "MSH_GSurfacique");
    // F2 edits the text there; Escape gives it back.
    QTest::keyClick(g, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    taper("7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    laisserPasser();
    EXPECT_EQ(d.cellule("MSH_GSurfacique", 2, 1), "1.5");
    EXPECT_TRUE(d.forme().isVisible());
    // Emptied, it shows 0; then 2.
    QTest::keyClick(g, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    laisserPasser();
    EXPECT_EQ(d.cellule("MSH_GSurfacique", 2, 1), "0");
    taper("2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    laisserPasser();

    // A point load on the next grids, typed the same way: x 300 cm, F 2) 40 daN.
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(nomFocus(), "MSH_GLineique");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(nomFocus(), "MSH_GConcentree");
    QTableWidget* ponctuelles = d.grille("MSH_GConcentree");
    taper("300");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    laisserPasser();
    QTest::keyClick(ponctuelles, Qt::Key_Right);
    QTest::keyClick(ponctuelles, Qt::Key_Right);
    taper("40");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    laisserPasser();

    // OK by the keyboard: Tab to it, then Space.
    for (int i = 0; i < 5 && nomFocus() != "Cmd_OK"; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(nomFocus(), "Cmd_OK");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    laisserPasser();
    EXPECT_FALSE(d.forme().isVisible()) << testing::PrintToString(h.messages());
    const CasDeCharges& permanentes = h.app.project.Chargements[1];
    EXPECT_EQ(permanentes.ChargesSurfaciques(1, 2), 2);  // daN/cm2, typed in the internal units
    EXPECT_EQ(permanentes.XConcentrees(1, 1), 300);
    EXPECT_EQ(permanentes.FConcentrees(1, 1), 40);
    EXPECT_EQ(h.app.run.DonneesDefinies[7], -1);
}

// --- Page checks ------------------------------------------------------------

struct Saisie {
    const char* grille;
    int ligne, colonne;
    const char* texte;
};

struct CasControle {
    const char* quoi;
    double gauche, travee;
    int troncon;  // index in the length list
    int cas;      // the page typed on
    std::vector<Saisie> saisies;
    const char* cle;  // "" accepted
    int ligne = 0, colonne = 0;  // the failing cell
    bool enMetres = false;       // typed in kN and m, else in daN and cm
};

// Types on one page, then leaves it for another case: the page is kept or
// refused as the case says.
void verifierPage(const CasControle& c) {
    SCOPED_TRACE(c.quoi);
    DialogHarness h;
    if (c.enMetres)
        unites(h, 2, 2);
    else
        unitesInternes(h);
    portees(h, c.gauche, c.travee, 0);
    Dialogue d(h);
    d.choisirTroncon(c.troncon);
    d.choisirCas(c.cas);
    ASSERT_EQ(d.forme().casAffiche(), c.cas);
    QTableWidget* derniere = nullptr;
    for (const Saisie& s : c.saisies) {
        if (std::string(s.grille).rfind("Txt_", 0) == 0) {
            d.boite(s.grille, s.ligne)->setText(s.texte);
            continue;
        }
        derniere = d.grille(s.grille);
        d.saisir(s.grille, s.ligne, s.colonne, s.texte);
    }
    h.headless.messages.clear();
    const int autre = c.cas == 3 ? 2 : 3;
    d.choisirCas(autre);
    const std::string cle = c.cle;
    if (cle.empty()) {
        EXPECT_EQ(d.forme().casAffiche(), autre);
        EXPECT_TRUE(h.headless.messages.empty());
        return;
    }
    // Refused: the page and its option stay, with what was typed.
    EXPECT_EQ(d.forme().casAffiche(), c.cas);
    EXPECT_TRUE(d.option(c.cas)->isChecked());
    EXPECT_TRUE(dernierMessage(h, cle));
    // The failing cell is in the grid typed in last.
    if (c.ligne > 0) {
        ASSERT_TRUE(derniere);
        QTableWidget* g = derniere;
        EXPECT_EQ(g->currentRow(), c.ligne);
        EXPECT_EQ(g->currentColumn(), c.colonne);
        EXPECT_FALSE(g->item(c.ligne, c.colonne)->font().bold());  // unmarked after the message
    }
}

TEST(LoadDialog, PageChecksOfPsiSurfaceAndLineLoads) {
    const CasControle cas[] = {
        {"psi 0", 0, 600, 0, 2, {{"Txt_Psi0", 2, 0, "0"}}, ""},
        {"psi 1", 0, 600, 0, 3, {{"Txt_Psi2", 3, 0, "1"}}, ""},
        {"psi -0.01", 0, 600, 0, 2, {{"Txt_Psi1", 2, 0, "-0.01"}}, "VALEURHORSLIMITES"},
        {"psi 1.01", 0, 600, 0, 3, {{"Txt_Psi0", 3, 0, "1.01"}}, "VALEURHORSLIMITES"},
        {"psi empty", 0, 600, 0, 2, {{"Txt_Psi2", 2, 0, ""}}, "VALEURHORSLIMITES"},
        {"negative surface load", 0, 600, 0, 2, {{"MSH_GSurfacique", 2, 1, "-0.001"}},
         "VALEURHORSLIMITES", 2, 1},
        {"surface load not a number", 0, 600, 0, 1, {{"MSH_GSurfacique", 2, 1, "x"}},
         "VALEURHORSLIMITES", 2, 1},
        {"negative line load", 0, 600, 0, 2, {{"MSH_GLineique", 2, 4, "-1"}}, "VALEURHORSLIMITES", 2, 4},
        {"loaded length L/10", 0, 600, 0, 2,
         {{"MSH_GLineique", 2, 1, "100"}, {"MSH_GLineique", 2, 3, "160"}}, ""},
        {"loaded length under L/10", 0, 600, 0, 2,
         {{"MSH_GLineique", 2, 1, "100"}, {"MSH_GLineique", 2, 3, "159.9"}},
         "VALEURHORSLIMITES", 2, 3},
        {"xe below xo", 0, 600, 0, 2,
         {{"MSH_GLineique", 2, 1, "400"}, {"MSH_GLineique", 2, 3, "300"}}, "VALEURHORSLIMITES", 2, 3},
        {"xo -0.001, xe 1.001 L", 0, 600, 0, 3,
         {{"MSH_GLineique", 3, 1, "-0.001"}, {"MSH_GLineique", 3, 3, "600.6"}}, ""},
        {"xo below -0.001", 0, 600, 0, 3, {{"MSH_GLineique", 3, 1, "-0.01"}}, "VALEURHORSLIMITES", 3, 1},
        {"xe beyond 1.001 L", 0, 600, 0, 3, {{"MSH_GLineique", 3, 3, "601"}}, "VALEURHORSLIMITES", 3, 3},
    };
    for (const CasControle& c : cas)
        verifierPage(c);
}

TEST(LoadDialog, PageChecksOfPointLoads) {
    const char* Q = "MSH_QConcentree";
    const char* G = "MSH_GConcentree";
    const CasControle cas[] = {
        // L = 600 cm: dmin = 50 cm from each support.
        {"30 cm on 600", 0, 600, 0, 2, {{Q, 1, 1, "30"}}, "VALEURHORSLIMITES", 1, 1},
        {"560 cm on 600", 0, 600, 0, 2, {{Q, 1, 1, "560"}}, "VALEURHORSLIMITES", 1, 1},
        {"50 cm on 600", 0, 600, 0, 2, {{Q, 1, 1, "50"}, {Q, 1, 2, "3"}}, ""},
        {"550 cm on 600", 0, 600, 0, 1, {{G, 1, 1, "550"}, {G, 1, 3, "3"}}, ""},
        {"0 is no load", 0, 600, 0, 2, {{Q, 1, 1, "0"}, {Q, 1, 2, "3"}}, ""},
        // L = 2000 cm: dmin = L/25 = 80 cm.
        {"79 cm on 2000", 0, 2000, 0, 2, {{Q, 1, 1, "79"}}, "VALEURHORSLIMITES", 1, 1},
        {"80 cm on 2000", 0, 2000, 0, 2, {{Q, 1, 1, "80"}}, ""},
        // A cantilever of 150 cm takes its whole length, within 0.01 cm.
        {"0 on a cantilever", 150, 600, 0, 2, {{Q, 1, 1, "0"}, {Q, 1, 2, "1"}}, ""},
        {"150.01 on a cantilever", 150, 600, 0, 2, {{Q, 1, 1, "150.01"}}, ""},
        {"150.02 on a cantilever", 150, 600, 0, 2, {{Q, 1, 1, "150.02"}}, "VALEURHORSLIMITES", 1, 1},
        {"-0.02 on a cantilever", 150, 600, 0, 2, {{Q, 1, 1, "-0.02"}}, "VALEURHORSLIMITES", 1, 1},
        // Spacing of two loads of one grid.
        {"40 cm apart", 0, 600, 0, 2, {{Q, 1, 1, "200"}, {Q, 2, 1, "240"}},
         "POSITIONCHARGEINCORRECTE", 2, 1},
        {"50 cm apart", 0, 600, 0, 2, {{Q, 1, 1, "200"}, {Q, 2, 1, "250"}}, ""},
        {"same position", 0, 600, 0, 1, {{G, 3, 1, "300"}, {G, 5, 1, "300"}},
         "POSITIONCHARGEINCORRECTE", 5, 1},
        {"negative force", 0, 600, 0, 2, {{Q, 4, 1, "300"}, {Q, 4, 2, "-1"}}, "VALEURHORSLIMITES", 4, 2},
        {"force not a number", 0, 600, 0, 1, {{G, 4, 3, "1,2,3"}}, "VALEURHORSLIMITES", 4, 3},
        {"construction page", 0, 600, 0, 0, {{"MSH_ChConcentreeConstruction", 2, 1, "20"}},
         "VALEURHORSLIMITES", 2, 1},
        {"negative construction load", 0, 600, 0, 0, {{"Txt_Construction", 3, 0, "-0.1"}},
         "VALEURHORSLIMITES"},
        {"slab weight not a number", 0, 600, 0, 0, {{"Txt_Construction", 2, 0, "a"}}, "VALEURHORSLIMITES"},
    };
    for (const CasControle& c : cas)
        verifierPage(c);
}

// A refusal names the box, by its column and row or by its label, and what
// it admits in the unit the box shows, and leaves the focus there. Hand
// values in kN and m on a main span L = 6 m: dmin = max(50 cm, 600/25 cm) =
// 0.5 m, so a point load lies from 0.5 m to 6 - 0.5 = 5.5 m; a line load
// spreads over at least L/10 = 0.6 m; on a 1.5 m cantilever a point load lies
// from 0 to 1.5 m.
TEST(LoadDialog, ARefusalNamesTheBoxAndWhatItAdmitsInItsUnit) {
    const char* Q = "MSH_QConcentree";
    const char* G = "MSH_GConcentree";
    const char* Li = "MSH_GLineique";
    const char* Hors = "VALEURHORSLIMITES";
    struct Cas {
        const char* quoi;
        double gauche;  // cm; the page is on the cantilever when there is one
        int cas;
        std::vector<Saisie> saisies;
        const char* cle;
        const char* detail;
        const char* focus;
        int ligne = 0, colonne = 0;  // the refused cell of a grid
    } cas[] = {
        {"surface load below 0", 0, 2, {{"MSH_GSurfacique", 2, 1, "-1"}}, Hors,
         "q (kN/m2), row 2 (0 kN/m2 - 1.E+09 kN/m2)", "MSH_GSurfacique", 2, 1},
        {"xo beyond the span", 0, 2, {{Li, 2, 1, "7"}}, Hors, "xo (m), row 2 (0 m - 6 m)", Li, 2, 1},
        {"qe as letters", 0, 3, {{Li, 3, 4, "abc"}}, Hors, "qe (kN/m), row 3 (0 kN/m - 1.E+07 kN/m)", Li, 3, 4},
        {"loaded length under L/10", 0, 2, {{Li, 2, 1, "1"}, {Li, 2, 3, "1.5"}}, Hors,
         "xe (m), row 2 (xe - xo >= 0.6 m)", Li, 2, 3},
        {"point load near a support", 0, 2, {{Q, 1, 1, "0.3"}}, Hors, "x (m), row 1 (0.5 m - 5.5 m)", Q, 1, 1},
        {"point load beyond the cantilever", 150, 2, {{Q, 1, 1, "1.6"}}, Hors, "x (m), row 1 (0 m - 1.5 m)",
         Q, 1, 1},
        {"point loads too close", 0, 2, {{Q, 1, 1, "2"}, {Q, 2, 1, "2.4"}}, "POSITIONCHARGEINCORRECTE",
         "x (m), row 2 (dmin = 0.5 m)", Q, 2, 1},
        {"permanent point load below 0", 0, 1, {{G, 3, 3, "-2"}}, Hors, "F 2) (kN), row 3 (0 kN - 100000 kN)", G, 3, 3},
        // A project file holds loads up to 1E+07 daN = 100000 kN, or daN/cm = 1E+07 kN/m: a load
        // beyond would be saved and then refused on opening.
        {"point load beyond what a project holds", 0, 1, {{G, 3, 3, "200000"}}, Hors,
         "F 2) (kN), row 3 (0 kN - 100000 kN)", G, 3, 3},
        {"line load beyond what a project holds", 0, 2, {{Li, 1, 1, "0"}, {Li, 1, 2, "2E7"}}, Hors,
         "qo (kN/m), row 1 (0 kN/m - 1.E+07 kN/m)", Li, 1, 2},
        // 100000.04 kN comes out 10000004 daN as a Single: 4 daN beyond what a file holds.
        {"point load a Single beyond what a project holds", 0, 1, {{G, 3, 3, "100000.04"}}, Hors,
         "F 2) (kN), row 3 (0 kN - 100000 kN)", G, 3, 3},
        // The construction page's uniform loads are read back against the same bound:
        // 1E+07 daN/cm2 = 1E+09 kN/m2 (1 daN/cm2 = 10 N / 1E-04 m2 = 100 kN/m2).
        {"slab weight beyond what a project holds", 0, 0, {{"Txt_Construction", 2, 0, "2E9"}}, Hors,
         "Weight of the slab (0 kN/m2 - 1.E+09 kN/m2)", "Txt_Construction(2)"},
        {"construction load beyond what a project holds", 0, 0, {{"Txt_Construction", 3, 0, "2E9"}},
         Hors, "Construction load (0 kN/m2 - 1.E+09 kN/m2)", "Txt_Construction(3)"},
        {"psi above 1", 0, 3, {{"Txt_Psi1", 3, 0, "1.2"}}, Hors, "ψ1,2 (0 - 1)", "Txt_Psi1(3)"},
        // Letters, or a number too large to be typed, name the same range as a
        // number beyond it: "(>= 0 kN/m2)" said 1E+38 was admitted.
        {"slab weight as letters", 0, 0, {{"Txt_Construction", 2, 0, "a"}}, Hors,
         "Weight of the slab (0 kN/m2 - 1.E+09 kN/m2)", "Txt_Construction(2)"},
        {"slab weight of 1E+38", 0, 0, {{"Txt_Construction", 2, 0, "1E+38"}}, Hors,
         "Weight of the slab (0 kN/m2 - 1.E+09 kN/m2)", "Txt_Construction(2)"},
        {"surface load of 1E+38", 0, 2, {{"MSH_GSurfacique", 2, 1, "1E+38"}}, Hors,
         "q (kN/m2), row 2 (0 kN/m2 - 1.E+09 kN/m2)", "MSH_GSurfacique", 2, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DialogHarness h("UK");
        unites(h, 2, 2);  // kN and m
        portees(h, c.gauche, 600, 0);
        h.app.project.TypePoutre = 2;
        h.app.project.Etaiement.TypeEtaiement = 0;  // not propped: a construction page
        Dialogue d(h);
        d.choisirTroncon(0);
        d.choisirCas(c.cas);
        for (const Saisie& s : c.saisies) {
            if (std::string(s.grille).rfind("Txt_", 0) == 0)
                d.boite(s.grille, s.ligne)->setText(s.texte);
            else
                d.saisir(s.grille, s.ligne, s.colonne, s.texte);
        }
        h.headless.messages.clear();
        d.ok();
        EXPECT_TRUE(d.forme().isVisible());
        EXPECT_EQ(h.messages(), std::vector<std::string>{messageAvec(c.cle, c.detail, "UK")});
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus ? focus->objectName().toStdString() : "", c.focus);
        if (c.ligne > 0) {
            EXPECT_EQ(d.grille(c.focus)->currentRow(), c.ligne);
            EXPECT_EQ(d.grille(c.focus)->currentColumn(), c.colonne);
        }
    }
}

// Loads typed on the largest a project file holds, in kN and m, are kept and
// read back from the saved file. Hand values: 1E+07 daN = 100000 kN (1 daN =
// 0.01 kN), 1E+07 daN/cm = 1E+07 kN/m (1 daN/cm = 10 N / 0.01 m = 1 kN/m),
// 1E+07 daN/cm2 = 1E+09 kN/m2 (1 daN/cm2 = 10 N / 1E-04 m2 = 100 kN/m2).
TEST(LoadDialog, LoadsOnTheLargestAProjectFileHoldsOpenAgain) {
    DialogHarness h;
    unites(h, 2, 2);
    portees(h, 0, 600, 0);
    ProjectData& p = h.app.project;
    p.TypePoutre = 2;
    p.Etaiement.TypeEtaiement = 0;  // not propped: a construction page
    Dialogue d(h);
    d.choisirCas(0);
    d.boite("Txt_Construction", 2)->setText("1E9");
    d.boite("Txt_Construction", 3)->setText("1E9");
    d.choisirCas(2);
    d.saisir("MSH_GSurfacique", 2, 1, "1E9");
    d.saisir("MSH_GLineique", 1, 2, "1E7");
    d.saisir("MSH_QConcentree", 1, 1, "3");
    d.saisir("MSH_QConcentree", 1, 2, "100000");
    d.ok();
    ASSERT_EQ(d.forme().result(), QDialog::Accepted);
    ScratchFolder dossier;
    const std::string chemin = dossier.file("bornes.ZEL");
    ASSERT_TRUE(EcrireZEL(chemin, p, h.app.settings, h.app.run));
    p = ProjectData{};
    ASSERT_TRUE(h.lireProjet(chemin));
    EXPECT_EQ(p.Chargements[1].ChargesSurfaciques(1, 1), 1e7);  // the slab weight
    EXPECT_EQ(p.ChargeConstruction, 1e7);
    EXPECT_EQ(p.Chargements[2].ChargesSurfaciques(1, 2), 1e7);
    EXPECT_EQ(p.Chargements[2].QoLineiques(1, 1), 1e7);
    EXPECT_EQ(p.Chargements[2].FConcentrees(1, 1), 1e7);
}

// Typed in metres, a value passes through the Single conversion of the
// display units (1 m = 100 cm, factor 0.01 held as a Single) and comes out a
// few units of the seventh digit off; a value typed on its bound is still on
// it. Hand values: on L = 600 cm, L/10 = 60 cm = 0.6 m and dmin = max(50,
// 600/25) = 50 cm = 0.5 m; on L = 2000 cm, dmin = 2000/25 = 80 cm and the last
// position L - dmin = 1920 cm = 19.2 m.
TEST(LoadDialog, ValuesTypedInMetresOnTheirBoundsAreAccepted) {
    const char* Q = "MSH_QConcentree";
    const char* Li = "MSH_GLineique";
    const CasControle cas[] = {
        {"line load 1.2 to 1.8 m on 6 m", 0, 600, 0, 2, {{Li, 2, 1, "1.2"}, {Li, 2, 3, "1.8"}}, "",
         0, 0, true},
        {"line load 5.3 to 5.9 m on 6 m", 0, 600, 0, 2, {{Li, 2, 1, "5.3"}, {Li, 2, 3, "5.9"}}, "",
         0, 0, true},
        {"line load 1.2 to 1.799 m on 6 m", 0, 600, 0, 2, {{Li, 2, 1, "1.2"}, {Li, 2, 3, "1.799"}},
         "VALEURHORSLIMITES", 2, 3, true},
        {"point loads 1.1 and 1.6 m", 0, 600, 0, 2, {{Q, 1, 1, "1.1"}, {Q, 2, 1, "1.6"}}, "", 0, 0,
         true},
        {"point loads 2.2 and 2.7 m", 0, 600, 0, 2, {{Q, 1, 1, "2.2"}, {Q, 2, 1, "2.7"}}, "", 0, 0,
         true},
        {"point loads 1.1 and 1.599 m", 0, 600, 0, 2, {{Q, 1, 1, "1.1"}, {Q, 2, 1, "1.599"}},
         "POSITIONCHARGEINCORRECTE", 2, 1, true},
        {"point load at 19.2 m on 20 m", 0, 2000, 0, 2, {{Q, 1, 1, "19.2"}}, "", 0, 0, true},
        {"point load at 19.201 m on 20 m", 0, 2000, 0, 2, {{Q, 1, 1, "19.201"}}, "VALEURHORSLIMITES",
         1, 1, true},
    };
    for (const CasControle& c : cas)
        verifierPage(c);
}

// Loads of the other cases are judged by their shared slots: a load moved in
// one case is compared with the others, not with its own old position.
TEST(LoadDialog, PointLoadsAreCheckedAgainstTheOtherCasesButNotTheirOwnSlot) {
    struct Cas {
        const char* quoi;
        double x;
        bool admis;
    } cas[] = {
        {"own slot moved by 20 cm", 220, true},
        {"40 cm from another slot", 360, false},
        {"on another slot's position", 400, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DialogHarness h;
        unitesInternes(h);
        emplacement(h.app.project, 1, 1, 200);
        emplacement(h.app.project, 1, 2, 400);
        h.app.project.Chargements[3].FConcentrees(1, 2) = 10;
        Dialogue d(h);
        d.choisirCas(2);
        d.saisir("MSH_QConcentree", 1, 1, std::to_string(c.x));
        d.saisir("MSH_QConcentree", 2, 1, "0");  // this case's slot 2 emptied on the page
        d.choisirCas(3);
        EXPECT_EQ(d.forme().casAffiche(), c.admis ? 3 : 2);
        if (!c.admis) {
            EXPECT_TRUE(dernierMessage(h, "POSITIONCHARGEINCORRECTE"));
        }
    }
}

// The refused cell is marked while its message is shown.
class Espion : public HeadlessPlatform {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override {
        if (pendant)
            pendant();
        return HeadlessPlatform::messageBox(text, style, title);
    }
    std::function<void()> pendant;
};

TEST(LoadDialog, ARefusedCellIsMarkedDuringItsMessageAndTheLengthStays) {
    DialogHarness h;
    unitesInternes(h);
    portees(h, 0, 600, 150);
    Dialogue d(h);
    d.choisirCas(2);
    d.saisir("MSH_QConcentree", 3, 1, "10");
    QTableWidget* g = d.grille("MSH_QConcentree");
    Espion espion;
    bool marquee = false;
    espion.pendant = [&] {
        const QTableWidgetItem* c = g->item(3, 1);
        marquee = c->font().bold() && c->background().color() == QColor(255, 255, 0);
    };
    {
        ScopedPlatform installee(espion);
        d.choisirTroncon(1);
    }
    EXPECT_TRUE(marquee);
    EXPECT_EQ(espion.messages.size(), 1u);
    EXPECT_EQ(d.forme().tronconAffiche(), 1);
    EXPECT_EQ(d.troncons()->currentIndex(), 0);
    EXPECT_EQ(d.cellule("MSH_QConcentree", 3, 1), "10");
    EXPECT_FALSE(g->item(3, 1)->font().bold());
}

// --- Shared values between pages -------------------------------------------

TEST(LoadDialog, APositionSavedOnOnePageMovesTheSlotEverywhere) {
    DialogHarness h;
    unitesInternes(h);
    Dialogue d(h);
    d.choisirCas(2);
    d.saisir("MSH_QConcentree", 3, 1, "300");
    d.saisir("MSH_QConcentree", 3, 2, "7");
    d.choisirCas(3);
    EXPECT_EQ(d.cellule("MSH_QConcentree", 3, 1), "300.");
    EXPECT_EQ(d.cellule("MSH_QConcentree", 3, 2), "0");
    d.choisirCas(1);
    EXPECT_EQ(d.cellule("MSH_GConcentree", 3, 1), "300.");
    d.choisirCas(0);
    EXPECT_EQ(d.cellule("MSH_ChConcentreeConstruction", 3, 1), "300.");
}

TEST(LoadDialog, TheSlabWeightIsOneValueForTheWholeBeam) {
    // Typed on the construction page of a composite beam with a construction stage.
    {
        DialogHarness h;
        unitesInternes(h);
        portees(h, 150, 600, 200);
        Dialogue d(h);
        d.choisirCas(0);
        d.boite("Txt_Construction", 2)->setText("0.035");
        d.choisirCas(1);
        for (int index = 0; index <= 2; ++index) {
            d.choisirTroncon(index);
            EXPECT_EQ(d.cellule("MSH_GSurfacique", 1, 1), "0.035");
        }
        d.ok();
        for (int s = 0; s <= 2; ++s)
            EXPECT_FLOAT_EQ(static_cast<float>(h.app.project.Chargements[1].ChargesSurfaciques(s, 1)),
                            0.035f);
    }
    // Typed on the permanent page of a steel beam, where it can be edited.
    {
        DialogHarness h;
        unitesInternes(h);
        h.app.project.TypePoutre = 1;
        portees(h, 0, 600, 200);
        Dialogue d(h);
        d.saisir("MSH_GSurfacique", 1, 1, "0.04");
        d.choisirTroncon(1);
        EXPECT_EQ(d.cellule("MSH_GSurfacique", 1, 1), "0.04");
        d.choisirCas(0);  // hidden for a steel beam: nothing happens
        EXPECT_EQ(d.forme().casAffiche(), 1);
    }
}

// --- OK ---------------------------------------------------------------------

TEST(LoadDialog, OkWithinTheTolerancesWritesNothing) {
    const std::vector<Saisie> cas[] = {
        {},
        {{"MSH_QConcentree", 1, 1, "100.05"}},  // a point load moved by 0.05 cm
        {{"Txt_Psi0", 2, 0, "0.7005"}},         // a psi changed by 0.0005
    };
    for (const auto& saisies : cas) {
        SCOPED_TRACE(saisies.size() ? saisies[0].texte : "no edit");
        DialogHarness h;
        unitesInternes(h);
        emplacement(h.app.project, 1, 1, 100);
        h.app.run.DonneesEnregistrees = FlagTrue;
        h.app.run.ResultatsValides = FlagTrue;
        const ProjectData avant = h.app.project;
        const Drapeaux drapeauxAvant = drapeaux(h.app.run);
        Dialogue d(h);
        d.choisirCas(2);
        for (const Saisie& s : saisies) {
            if (std::string(s.grille) == "Txt_Psi0")
                d.boite(s.grille, s.ligne)->setText(s.texte);
            else
                d.saisir(s.grille, s.ligne, s.colonne, s.texte);
        }
        d.ok();
        EXPECT_EQ(d.forme().result(), QDialog::Accepted);
        EXPECT_TRUE(h.app.project == avant);
        EXPECT_EQ(drapeaux(h.app.run), drapeauxAvant);
    }
}

TEST(LoadDialog, OkWithAChangeWritesTheLoadsAndRaisesTheFlags) {
    DialogHarness h;
    unitesInternes(h);
    h.app.run.DonneesEnregistrees = FlagTrue;
    h.app.run.ResultatsValides = FlagTrue;
    Dialogue d(h);
    d.choisirCas(2);
    d.saisir("MSH_GSurfacique", 1, 1, "0.025");
    d.ok();
    EXPECT_EQ(drapeaux(h.app.run), (Drapeaux{0, 0, -1, -1}));
    // Held as the project file holds it: 0.025, not the Single 0.025000000373.
    EXPECT_EQ(h.app.project.Chargements[2].ChargesSurfaciques(1, 1), 0.025);
    EXPECT_EQ(h.app.project.Chargements[2].CasActif, FlagTrue);
}

TEST(LoadDialog, ARefusedPageKeepsTheDialogOpenAndWritesNothing) {
    DialogHarness h;
    unitesInternes(h);
    const ProjectData avant = h.app.project;
    Dialogue d(h);
    d.choisirCas(2);
    d.saisir("MSH_GSurfacique", 1, 1, "-1");
    d.ok();
    EXPECT_TRUE(d.forme().isVisible());
    EXPECT_TRUE(h.app.project == avant);
}

// 1E+37 kN is 1E+39 daN, beyond a Single: refused as letters are, with the
// cell marked and the dialog open, no conversion box and nothing stored.
TEST(LoadDialog, APointLoadTooLargeToConvertIsRefusedLikeLetters) {
    DialogHarness h;
    unites(h, 2, 2);  // kN and m
    const ProjectData avant = h.app.project;
    Dialogue d(h);
    d.choisirCas(2);
    d.saisir("MSH_QConcentree", 1, 1, "3");
    d.saisir("MSH_QConcentree", 1, 2, "1e37");
    d.ok();
    EXPECT_TRUE(d.forme().isVisible());
    EXPECT_EQ(h.messages(), std::vector<std::string>{messageAvec("VALEURHORSLIMITES", "F (kN), ligne 1 (0 kN - 100000 kN)")});
    EXPECT_EQ(d.grille("MSH_QConcentree")->currentRow(), 1);
    EXPECT_EQ(d.grille("MSH_QConcentree")->currentColumn(), 2);
    EXPECT_TRUE(h.app.project == avant);
}

// The Active flags of combination rows 1 to 4.
std::vector<int> lignes(const BoundedArray<Combinaison>& t) {
    std::vector<int> a;
    for (int i = 1; i <= 4; ++i)
        a.push_back(t[i].Active);
    return a;
}

// The activity of the variable cases and the default combination rows.
TEST(LoadDialog, OkSetsTheActiveCasesAndTheDefaultCombinationRows) {
    const std::vector<int> toutes{-1, -1, -1, -1};

    DialogHarness h;
    unitesInternes(h);
    {
        Dialogue d(h);
        d.choisirCas(2);
        d.saisir("MSH_GSurfacique", 1, 1, "0.025");
        d.choisirCas(3);
        d.saisir("MSH_GSurfacique", 2, 1, "0.01");
        d.ok();
    }
    EXPECT_EQ(h.app.project.Chargements[2].CasActif, FlagTrue);
    EXPECT_EQ(h.app.project.Chargements[3].CasActif, FlagTrue);
    EXPECT_EQ(lignes(h.app.project.CombinaisonsELU), toutes);
    EXPECT_EQ(lignes(h.app.project.CombinaisonsELS), toutes);

    // Case n°2 emptied: its rows 2 go, rows 3 and 4 stay as they were.
    {
        Dialogue d(h);
        d.choisirCas(3);
        d.saisir("MSH_GSurfacique", 2, 1, "0");
        d.ok();
    }
    EXPECT_EQ(h.app.project.Chargements[3].CasActif, FlagFalse);
    EXPECT_EQ(lignes(h.app.project.CombinaisonsELU), (std::vector<int>{-1, 0, -1, -1}));
    EXPECT_EQ(lignes(h.app.project.CombinaisonsELS), (std::vector<int>{-1, 0, -1, -1}));

    // Combinations edited by the user keep the rows he chose (row 3 off);
    // case n°2 switched on gets the rows in which it leads, 2 and 4 beside
    // case n°1.
    h.app.run.DonneesDefinies[8] = FlagTrue;
    h.app.project.CombinaisonsELU[3].Active = FlagFalse;
    {
        Dialogue d(h);
        d.choisirCas(3);
        d.saisir("MSH_GSurfacique", 2, 1, "0.01");
        d.ok();
    }
    EXPECT_EQ(h.app.project.Chargements[3].CasActif, FlagTrue);
    EXPECT_EQ(lignes(h.app.project.CombinaisonsELU), (std::vector<int>{-1, -1, 0, -1}));
}

std::string exemple(const char* nom) {
    return std::string(ZEL_SOURCE_DIR) + "/examples/projects/" + nom;
}

// A project opened from its file: its combination rows are the user's. The
// example's imposed load (case n°1) is active, and so is a load of case n°2;
// the user kept rows 3 and 4 (permanent load favourable) off, the beam having
// no cantilever. A new value of the imposed load leaves them off.
TEST(LoadDialog, AProjectReadFromItsFileKeepsTheCombinationRowsItsUserChose) {
    ScratchFolder dossier;
    const std::string chemin = dossier.file("choisies.ZEL");
    {
        DialogHarness h;
        ASSERT_TRUE(h.lireProjet(exemple("Steel_LTB_supports.ZEL")));
        ProjectData& p = h.app.project;
        ASSERT_EQ(p.Chargements[2].CasActif, FlagTrue);
        CasDeCharges& q2 = p.Chargements[3];
        q2.CasActif = FlagTrue;
        q2.XoLineiques(1, 1) = 0;
        q2.QoLineiques(1, 1) = 2;
        q2.XeLineiques(1, 1) = p.Portees[1];
        q2.QeLineiques(1, 1) = 2;
        for (BoundedArray<Combinaison>* t : {&p.CombinaisonsELU, &p.CombinaisonsELS})
            for (int r = 1; r <= 4; ++r)
                (*t)[r].Active = r <= 2 ? FlagTrue : FlagFalse;
        ASSERT_TRUE(EcrireZEL(chemin, p, h.app.settings, h.app.run));
    }
    DialogHarness h;
    ASSERT_TRUE(h.lireProjet(chemin));
    unitesInternes(h);
    {
        Dialogue d(h);
        d.choisirCas(2);
        d.saisir("MSH_GLineique", 1, 2, "13");  // daN/cm, 12 in the file
        d.ok();
        ASSERT_FALSE(d.forme().isVisible());
    }
    EXPECT_EQ(h.app.project.Chargements[2].QoLineiques(1, 1), 13);
    EXPECT_EQ(lignes(h.app.project.CombinaisonsELU), (std::vector<int>{-1, -1, 0, 0}));
    EXPECT_EQ(lignes(h.app.project.CombinaisonsELS), (std::vector<int>{-1, -1, 0, 0}));
}

// A case switched on is never left out of the rows where it leads, on a
// project opened from its file as on one saved: case n°2 gets row 2, and
// row 4 where case n°1 is active too (EN 1990 6.4.3.2, expression 6.10:
// each variable action leads in turn). The other rows stay as they were.
TEST(LoadDialog, ACaseSwitchedOnLeadsItsRowsOnAnOpenedOrSavedProject) {
    struct Cas {
        const char* quoi;
        std::function<void(DialogHarness&)> projet;
        std::vector<int> attendues;
    } cas[] = {
        {"opened, case n°1 active",
         [](DialogHarness& h) { ASSERT_TRUE(h.lireProjet(exemple("Steel_LTB_supports.ZEL"))); },
         {-1, -1, 0, -1}},
        {"new project saved, no variable case",
         [](DialogHarness& h) {
             ScratchFolder dossier;
             ASSERT_TRUE(EcrireZEL(dossier.file("p.ZEL"), h.app.project, h.app.settings, h.app.run));
         },
         {-1, -1, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DialogHarness h;
        c.projet(h);
        unitesInternes(h);
        ASSERT_EQ(h.app.project.Chargements[3].CasActif, FlagFalse);
        ASSERT_EQ(lignes(h.app.project.CombinaisonsELU), (std::vector<int>{-1, 0, 0, 0}));
        {
            Dialogue d(h);
            d.choisirCas(3);
            d.saisir("MSH_GLineique", 1, 2, "2");
            d.ok();
            ASSERT_FALSE(d.forme().isVisible());
        }
        EXPECT_EQ(h.app.project.Chargements[3].CasActif, FlagTrue);
        EXPECT_EQ(lignes(h.app.project.CombinaisonsELU), c.attendues);
        EXPECT_EQ(lignes(h.app.project.CombinaisonsELS), c.attendues);
    }
}

// A load on a length that does not exist leaves its case inactive.
TEST(LoadDialog, ALoadOnAMissingLengthDoesNotMakeACaseActive) {
    DialogHarness h;
    unitesInternes(h);
    ProjectData& p = h.app.project;
    p.Chargements[2].CasActif = FlagTrue;
    p.Chargements[2].ChargesSurfaciques(0, 1) = 0.05;  // on the left cantilever, which is 0
    Dialogue d(h);
    d.choisirCas(3);
    d.saisir("MSH_GSurfacique", 2, 1, "0.01");
    d.ok();
    EXPECT_EQ(p.Chargements[2].CasActif, FlagFalse);
    EXPECT_EQ(p.Chargements[3].CasActif, FlagTrue);
}

// --- Files, Cancel and the locale --------------------------------------------

// A project whose line loads end at 0, as files of the old program hold them.
std::string fichierFinsNulles(DialogHarness& h, ScratchFolder& dossier) {
    for (int cas = 2; cas <= 3; ++cas)
        for (int s = 0; s <= 2; ++s)
            for (int k = 1; k <= 3; ++k)
                h.app.project.Chargements[cas].XeLineiques(s, k) = 0;
    h.app.project.Chargements[2].QoLineiques(1, 2) = 0.3;
    const std::string chemin = dossier.file("fins.ZEL");
    EXPECT_TRUE(EcrireZEL(chemin, h.app.project, h.app.settings, h.app.run));
    EXPECT_TRUE(h.lireProjet(chemin));
    EXPECT_EQ(h.app.project.Chargements[2].XeLineiques(1, 2), 0);
    return chemin;
}

TEST(LoadDialog, LineLoadsEndingAtZeroEndAtTheSpanWithoutChangingTheProject) {
    DialogHarness h;
    unitesInternes(h);
    ScratchFolder dossier;
    fichierFinsNulles(h, dossier);
    h.app.run.DonneesEnregistrees = FlagTrue;
    const ProjectData avant = h.app.project;
    const Drapeaux drapeauxAvant = drapeaux(h.app.run);
    Dialogue d(h);
    d.choisirCas(2);
    EXPECT_EQ(d.cellule("MSH_GLineique", 2, 3), "600.");
    EXPECT_EQ(d.cellule("MSH_GLineique", 3, 1), "0");
    EXPECT_EQ(d.cellule("MSH_GLineique", 3, 3), "600.");
    // The page passes its checks as shown, and OK finds nothing changed.
    d.ok();
    EXPECT_EQ(d.forme().result(), QDialog::Accepted);
    EXPECT_TRUE(h.app.project == avant);
    EXPECT_EQ(drapeaux(h.app.run), drapeauxAvant);
}

TEST(LoadDialog, CancelAfterEditsOnSeveralPagesLeavesTheFileAndFlagsAsTheyWere) {
    ScopedLocale francais("fr_FR.UTF-8");
    DialogHarness h;
    unitesInternes(h);
    portees(h, 150, 600, 0);
    ScratchFolder dossier;
    const std::string avant = fichierFinsNulles(h, dossier);
    h.app.run.DonneesEnregistrees = FlagTrue;
    const Drapeaux drapeauxAvant = drapeaux(h.app.run);
    Dialogue d(h);
    d.choisirCas(2);
    d.saisir("MSH_QConcentree", 1, 2, "2,5");  // the user's decimal mark
    d.choisirCas(3);
    ASSERT_EQ(d.forme().casAffiche(), 3);  // "2,5" was accepted
    d.saisir("MSH_GLineique", 1, 2, "1,5");
    d.choisirTroncon(0);
    d.saisir("MSH_GSurfacique", 2, 1, "0,01");
    d.choisirCas(0);
    d.boite("Txt_Construction", 3)->setText("0,02");
    d.choisirCas(1);
    ASSERT_EQ(d.forme().casAffiche(), 1);
    d.annuler();
    EXPECT_EQ(d.forme().result(), QDialog::Rejected);
    const std::string apres = dossier.file("apres.ZEL");
    ASSERT_TRUE(EcrireZEL(apres, h.app.project, h.app.settings, h.app.run));
    EXPECT_EQ(readAllBytes(apres), readAllBytes(avant));
    EXPECT_EQ(drapeaux(h.app.run), drapeauxAvant);
}

TEST(LoadDialog, PagesAreSavedAsPictures) {
    DialogHarness h;
    unites(h, 2, 2);
    portees(h, 0, 650, 150);
    emplacement(h.app.project, 1, 1, 200);
    h.app.project.Chargements[1].FConcentrees(1, 1) = 1200;
    Dialogue d(h);
    EXPECT_FALSE(enregistrerImage(d.forme(), "Frm_Chargement_permanentes").empty());
    d.choisirCas(2);
    EXPECT_FALSE(enregistrerImage(d.forme(), "Frm_Chargement_variables").empty());
    d.choisirCas(0);
    EXPECT_FALSE(enregistrerImage(d.forme(), "Frm_Chargement_construction").empty());
}

}  // namespace
