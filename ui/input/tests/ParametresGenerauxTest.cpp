// The general-parameters dialog, driven as a user drives it: it opens on a
// project, the test types into its boxes and clicks its options, presses OK,
// the headless platform answering the questions, and looks at the project
// and the state flags.

#include "ui/input/Frm_ParametresGeneraux.h"
#include "ui/input/tests/DialogHarness.h"

#include "core/Files.h"
#include "core/Flag.h"
#include "core/ProjectFile.h"
#include "core/Text.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"
#include "mechanics/EffectiveWidth.h"
#include "mechanics/NewProject.h"
#include "mechanics/ShearConnectors.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace zel;
using namespace zel::test;

namespace {

constexpr int Mm = 0, Cm = 1, M = 2;

template <class T>
T* controle(QWidget& forme, const char* nom) {
    return controleNomme<T>(forme, nom);
}

QLineEdit* boite(QWidget& f, const char* nom) { return controle<QLineEdit>(f, nom); }
QCheckBox* caseACocher(QWidget& f, const char* nom) { return controle<QCheckBox>(f, nom); }
QRadioButton* option(QWidget& f, const char* nom) { return controle<QRadioButton>(f, nom); }

// Types the text into the box over its whole text, key by key.
void saisir(QWidget& f, const char* nom, const QString& texte) {
    QLineEdit* b = boite(f, nom);
    b->setFocus();
    b->selectAll();
    if (texte.isEmpty())
        QTest::keyClick(b, Qt::Key_Delete);
    else
        QTest::keyClicks(b, texte);
}

// A click of the button, as the user's (a click on a wide check box's
// empty right part would miss it).
void cliquer(QWidget& f, const char* nom) { controle<QAbstractButton>(f, nom)->click(); }

void ok(QWidget& f) { cliquer(f, "Cmd_OK"); }

bool gris(const QLineEdit* b) { return b->palette().color(QPalette::Base) == QColor(192, 192, 192); }
bool blanc(const QLineEdit* b) { return b->palette().color(QPalette::Base) == QColor(255, 255, 255); }

// The picture of the bank a picture box shows: of the candidates, the one
// nearest to its pixels (the box may show it reduced).
std::string imageDe(QWidget& f, const char* boiteImage, std::vector<std::string> candidats) {
    const QImage montree = controle<QLabel>(f, boiteImage)->pixmap().toImage().convertToFormat(
        QImage::Format_RGB32);
    std::string meilleure;
    double ecartMin = -1;
    for (const std::string& nom : candidats) {
        const QImage image = imageBanque(nom)
                                 .scaled(montree.size(), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        double ecart = 0;
        for (int y = 0; y < montree.height(); ++y)
            for (int x = 0; x < montree.width(); ++x)
                ecart += std::abs(qGray(montree.pixel(x, y)) - qGray(image.pixel(x, y)));
        if (ecartMin < 0 || ecart < ecartMin) {
            ecartMin = ecart;
            meilleure = nom;
        }
    }
    return meilleure;
}

const std::vector<std::string> ImagesConsoles = {"CONSOL00", "CONSOL01", "CONSOL10", "CONSOL11"};
const std::vector<std::string> ImagesLargeurs = {"POUTRIVE", "IBRIVE", "POUTRINT", "IBINTERM"};
const std::vector<std::string> ImagesTypes = {"PACIER", "PMIXTE", "PGWX", "PKZTA", "PKZTB", "PYLM"};

// The text of a keyed message with its insert.
std::string messageAttendu(const std::string& cle, const std::string& insertion = "") {
    return replaceFirst(texteCle(cle), "$", insertion);
}

struct Drapeaux {
    int enregistrees, valides, modifiees, definie1;
    bool operator==(const Drapeaux&) const = default;
};

Drapeaux drapeaux(const RunState& run) {
    return {run.DonneesEnregistrees, run.ResultatsValides, run.DonneesModifiees,
            run.DonneesDefinies[1]};
}

// A project saved and calculated, in the unit of length given, and the dialog
// opened on it, shown and active.
struct Essai {
    explicit Essai(int unite = Cm, const std::function<void(ProjectData&)>& preparer = {}) {
        h.app.settings.Unites.UniteLongueur = unite;
        h.app.run.DonneesEnregistrees = FlagTrue;
        h.app.run.ResultatsValides = FlagTrue;
        if (preparer)
            preparer(h.app.project);
        ouvrir();
    }
    // The project read from its file, as File > Open reads it.
    explicit Essai(const std::string& fichier) {
        if (!h.lireProjet(fichier))
            throw std::runtime_error("not read: " + fichier + " " + testing::PrintToString(h.messages()));
        ouvrir();
    }
    void ouvrir() {
        forme = std::make_unique<Frm_ParametresGeneraux>(h.app);
        forme->show();
        forme->activateWindow();
        if (!QTest::qWaitForWindowActive(forme.get()))
            throw std::runtime_error("the dialog did not become active");
    }
    QWidget& f() { return *forme; }
    bool ouverte() const { return forme->isVisible(); }
    bool focusSur(const char* nom) {
        laisserPasser();
        return QApplication::focusWidget() == boite(*forme, nom);
    }
    ProjectData& p() { return h.app.project; }

    DialogHarness h;
    std::unique_ptr<Frm_ParametresGeneraux> forme;
};

// A load on every kind of entry of length k: a line load, a point load and a
// construction point load, in case 2.
void chargerLongueur(ProjectData& p, int k) {
    CasDeCharges& c = p.Chargements[2];
    c.XoLineiques(k, 2) = 10;
    c.QoLineiques(k, 2) = 3;
    c.XeLineiques(k, 2) = 90;
    c.QeLineiques(k, 2) = 3;
    c.XConcentrees(k, 1) = 50;
    c.FConcentrees(k, 1) = 1000;
    p.ChargesConcentreesConstruction(k, 1, 1) = 40;
    p.ChargesConcentreesConstruction(k, 1, 3) = 500;
}

// Three connector zones on length k.
void troisZones(ProjectData& p, int k) {
    ConnexionTravee& c = p.Connexions[k];
    c.NombreZones = 3;
    const double longueurs[3] = {150, 300, 150}, espacements[3] = {20, 30, 20};
    for (int z = 1; z <= 3; ++z) {
        c.LongueursZones[z] = longueurs[z - 1];
        c.EspacementsZones[z] = espacements[z - 1];
        c.NombresRangees[z] = 2;
    }
}

}  // namespace

// --- Display ---------------------------------------------------------------

TEST(ParametresGeneraux, ANewProjectOpensAsAnIntermediateSymmetricCompositeBeamWithoutOpening) {
    Essai e(Mm);
    QWidget& f = e.f();
    // Captions of the French section; the width labels carry their name and unit.
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Paramètres généraux"));
    EXPECT_EQ(controle<QLabel>(f, "Etq_LargeurDisponible(0)")->text(), "Largeur L1 (mm) =");
    EXPECT_EQ(controle<QLabel>(f, "Etq_LParticipante(1)")->text(), "Distance L'2 (mm) =");
    EXPECT_EQ(controle<QLabel>(f, "Etq_Portee(1)")->text(), "L (mm) =");
    EXPECT_EQ(e.forme->contexteAide(), 2003);

    EXPECT_TRUE(option(f, "Opt_TypePoutre(1)")->isChecked());
    EXPECT_TRUE(option(f, "Opt_PoutreDeRive(1)")->isChecked());
    EXPECT_TRUE(option(f, "Opt_PoutreEnrobee(1)")->isChecked());
    // The span of 600 cm in mm, as the boxes write numbers.
    EXPECT_EQ(boite(f, "Txt_Portee(1)")->text(), "6000.");
    for (const char* console : {"Txt_Portee(0)", "Txt_Portee(2)"}) {
        SCOPED_TRACE(console);
        EXPECT_TRUE(boite(f, console)->text().isEmpty());
        EXPECT_FALSE(boite(f, console)->isEnabled());
        EXPECT_TRUE(gris(boite(f, console)));
    }
    EXPECT_EQ(caseACocher(f, "CCh_Console(0)")->checkState(), Qt::Unchecked);
    EXPECT_EQ(caseACocher(f, "CCh_PoutreSymetrique")->checkState(), Qt::Checked);
    EXPECT_FALSE(boite(f, "Txt_LargeurDisponible(1)")->isEnabled());
    EXPECT_TRUE(gris(boite(f, "Txt_LargeurDisponible(1)")));
    EXPECT_EQ(boite(f, "Txt_LargeurDisponible(1)")->text(), "2000.");
    EXPECT_EQ(caseACocher(f, "CCh_Tremie")->checkState(), Qt::Unchecked);
    for (const char* l : {"Txt_LParticipante(0)", "Txt_LParticipante(1)"}) {
        EXPECT_TRUE(boite(f, l)->text().isEmpty()) << l;
        EXPECT_TRUE(gris(boite(f, l))) << l;
    }
    EXPECT_EQ(imageDe(f, "Img_Section", ImagesTypes), "PMIXTE");
    EXPECT_EQ(imageDe(f, "Img_LargeurDisponible", ImagesLargeurs), "POUTRINT");
    EXPECT_EQ(imageDe(f, "Img_Poutre", ImagesConsoles), "CONSOL00");
    EXPECT_TRUE(e.h.messages().empty());
    enregistrerImage(f, "Frm_ParametresGeneraux");
}

TEST(ParametresGeneraux, TickingACantileverOpensItsBoxWithZeroAndTheFocus) {
    Essai e;
    QWidget& f = e.f();
    cliquer(f, "CCh_Console(1)");
    QLineEdit* a2 = boite(f, "Txt_Portee(2)");
    EXPECT_EQ(imageDe(f, "Img_Poutre", ImagesConsoles), "CONSOL01");
    EXPECT_EQ(a2->text(), "0");
    EXPECT_TRUE(a2->isEnabled());
    EXPECT_TRUE(blanc(a2));
    EXPECT_TRUE(e.focusSur("Txt_Portee(2)"));
    cliquer(f, "CCh_Console(0)");
    EXPECT_EQ(imageDe(f, "Img_Poutre", ImagesConsoles), "CONSOL11");
    cliquer(f, "CCh_Console(1)");
    EXPECT_EQ(imageDe(f, "Img_Poutre", ImagesConsoles), "CONSOL10");
    EXPECT_TRUE(a2->text().isEmpty());
    EXPECT_TRUE(gris(a2));
}

TEST(ParametresGeneraux, AClickOnALabelSelectsTheWholeTextOfItsBox) {
    Essai e;
    QWidget& f = e.f();
    for (const char* etiquette : {"Etq_Portee(1)", "Etq_LargeurDisponible(0)"}) {
        SCOPED_TRACE(etiquette);
        QTest::mouseClick(controle<QLabel>(f, etiquette), Qt::LeftButton);
        const std::string nomBoite = "Txt" + std::string(etiquette).substr(3);
        EXPECT_TRUE(e.focusSur(nomBoite.c_str()));
        QLineEdit* b = boite(f, nomBoite.c_str());
        EXPECT_EQ(b->selectedText(), b->text());
    }
}

TEST(ParametresGeneraux, AProjectWithCantileversShowsThemWithoutMovingTheFocus) {
    Essai e(Cm, [](ProjectData& p) {
        p.Portees[0] = 120;
        p.Portees[2] = 80;
    });
    QWidget& f = e.f();
    EXPECT_EQ(boite(f, "Txt_Portee(0)")->text(), "120.");
    EXPECT_EQ(boite(f, "Txt_Portee(2)")->text(), "80.");
    EXPECT_EQ(imageDe(f, "Img_Poutre", ImagesConsoles), "CONSOL11");
    EXPECT_FALSE(e.focusSur("Txt_Portee(2)"));
}

TEST(ParametresGeneraux, AnEdgeBeamOpensWithTheSymmetryClearedAndDisabled) {
    Essai e(Cm, [](ProjectData& p) { p.PoutreDeRive = FlagTrue; });
    QWidget& f = e.f();
    QCheckBox* symetrique = caseACocher(f, "CCh_PoutreSymetrique");
    EXPECT_EQ(symetrique->checkState(), Qt::Unchecked);
    EXPECT_FALSE(symetrique->isEnabled());
    EXPECT_TRUE(boite(f, "Txt_LargeurDisponible(1)")->isEnabled());
    EXPECT_EQ(imageDe(f, "Img_LargeurDisponible", ImagesLargeurs), "POUTRIVE");
}

TEST(ParametresGeneraux, AnEdgeSlimFloorBeamHasNoL1AndSteelBringsItBack) {
    Essai e;
    QWidget& f = e.f();
    cliquer(f, "Opt_TypePoutre(2)");
    EXPECT_EQ(imageDe(f, "Img_Section", ImagesTypes), "PGWX");
    EXPECT_EQ(imageDe(f, "Img_LargeurDisponible", ImagesLargeurs), "IBINTERM");
    cliquer(f, "Opt_PoutreDeRive(0)");
    QLineEdit* l1 = boite(f, "Txt_LargeurDisponible(0)");
    EXPECT_TRUE(l1->text().isEmpty());
    EXPECT_FALSE(l1->isEnabled());
    EXPECT_FALSE(controle<QLabel>(f, "Etq_LargeurDisponible(0)")->isEnabled());
    EXPECT_EQ(caseACocher(f, "CCh_PoutreSymetrique")->checkState(), Qt::Unchecked);
    EXPECT_FALSE(caseACocher(f, "CCh_PoutreSymetrique")->isEnabled());
    // L2 followed L1 until then: it keeps its value when L1 goes.
    EXPECT_EQ(boite(f, "Txt_LargeurDisponible(1)")->text(), "200.");
    EXPECT_TRUE(boite(f, "Txt_LargeurDisponible(1)")->isEnabled());
    EXPECT_EQ(imageDe(f, "Img_LargeurDisponible", ImagesLargeurs), "IBRIVE");

    cliquer(f, "Opt_TypePoutre(0)");
    EXPECT_TRUE(l1->isEnabled());
    EXPECT_TRUE(l1->text().isEmpty());
    EXPECT_EQ(imageDe(f, "Img_LargeurDisponible", ImagesLargeurs), "POUTRIVE");
}

TEST(ParametresGeneraux, TheSymmetricBeamCopiesEveryKeystrokeOfL1IntoL2) {
    Essai e;
    QWidget& f = e.f();
    QLineEdit* l1 = boite(f, "Txt_LargeurDisponible(0)");
    QLineEdit* l2 = boite(f, "Txt_LargeurDisponible(1)");
    l1->setFocus();
    l1->selectAll();
    for (const char* touche : {"3", "1", "5"}) {
        QTest::keyClicks(l1, touche);
        EXPECT_EQ(l2->text(), l1->text());
    }
    EXPECT_EQ(l2->text(), "315");
    // Cleared, L2 stands on its own again.
    cliquer(f, "CCh_PoutreSymetrique");
    EXPECT_TRUE(l2->isEnabled());
    EXPECT_TRUE(blanc(l2));
    QTest::keyClicks(l1, "0");
    EXPECT_EQ(l2->text(), "315");
}

TEST(ParametresGeneraux, StoredParticipatingWidthsBelowTheGeometricOnesRevealAnOpening) {
    struct Cas {
        const char* quoi;
        double lp1, lp2;
        bool tremie;
    };
    // L1 = L2 = 200 cm on an intermediate beam: 100 cm each side without an opening.
    for (const Cas& c : {Cas{"L'1 0.02 cm short", 99.98, 100, true},
                         Cas{"L'2 at 60 cm", 100, 60, true},
                         Cas{"both at L/2", 100, 100, false}}) {
        SCOPED_TRACE(c.quoi);
        Essai e(Cm, [&](ProjectData& p) {
            p.LargeursParticipantes[0] = c.lp1;
            p.LargeursParticipantes[1] = c.lp2;
        });
        QWidget& f = e.f();
        EXPECT_EQ(caseACocher(f, "CCh_Tremie")->checkState(),
                  c.tremie ? Qt::Checked : Qt::Unchecked);
        if (c.tremie) {
            EXPECT_EQ(boite(f, "Txt_LParticipante(0)")->text(), qtexte(FormaterNombre(c.lp1)));
            EXPECT_EQ(boite(f, "Txt_LParticipante(1)")->text(), qtexte(FormaterNombre(c.lp2)));
        }
    }
}

TEST(ParametresGeneraux, TickingTheOpeningProposesTheWidthsWithoutOpening) {
    // Intermediate beam, L1 = 300 and L2 = 250 cm: half of each.
    Essai e(Cm, [](ProjectData& p) {
        p.LargeursDisponibles[0] = 300;
        p.LargeursDisponibles[1] = 250;
        p.LargeursParticipantes[0] = 150;
        p.LargeursParticipantes[1] = 125;
    });
    QWidget& f = e.f();
    cliquer(f, "CCh_Tremie");
    EXPECT_EQ(boite(f, "Txt_LParticipante(0)")->text(), "150.");
    EXPECT_EQ(boite(f, "Txt_LParticipante(1)")->text(), "125.");
    EXPECT_TRUE(blanc(boite(f, "Txt_LParticipante(0)")));
    // On an edge beam L'1 is the whole distance to the free edge.
    cliquer(f, "CCh_Tremie");
    cliquer(f, "Opt_PoutreDeRive(0)");
    cliquer(f, "CCh_Tremie");
    EXPECT_EQ(boite(f, "Txt_LParticipante(0)")->text(), "300.");
    EXPECT_EQ(boite(f, "Txt_LParticipante(1)")->text(), "125.");
}

TEST(ParametresGeneraux, OnlyARolledProfileIsEncasedAndOnlyACompositeBeamHasAnOpening) {
    Essai e;
    QWidget& f = e.f();
    const char* groupeTremie[] = {"CCh_Tremie", "Etq_Tremie", "Etq_LParticipante(0)",
                                  "Txt_LParticipante(1)", "Etq_AideTremie"};
    for (const char* type : {"Opt_TypePoutre(2)", "Opt_TypePoutre(3)", "Opt_TypePoutre(4)"}) {
        SCOPED_TRACE(type);
        cliquer(f, type);
        EXPECT_FALSE(controle<QGroupBox>(f, "Cdr_PoutreEnrobee")->isEnabled());
        EXPECT_FALSE(option(f, "Opt_PoutreEnrobee(0)")->isEnabled());
        EXPECT_TRUE(option(f, "Opt_PoutreEnrobee(1)")->isChecked());
        for (const char* nom : groupeTremie)
            EXPECT_FALSE(controle<QWidget>(f, nom)->isEnabled()) << nom;
    }
    cliquer(f, "Opt_TypePoutre(1)");
    EXPECT_TRUE(option(f, "Opt_PoutreEnrobee(0)")->isEnabled());
    // The opening box is clear, yet its group is open to the user.
    for (const char* nom : groupeTremie)
        EXPECT_TRUE(controle<QWidget>(f, nom)->isEnabled()) << nom;
}

TEST(ParametresGeneraux, AYlmBeamStaysSelectedWithoutExpertMode) {
    Essai e(Cm, [](ProjectData& p) { p.TypePoutre = 6; });
    QWidget& f = e.f();
    EXPECT_FALSE(option(f, "Opt_TypePoutre(5)")->isVisible());
    EXPECT_TRUE(option(f, "Opt_TypePoutre(5)")->isChecked());
    EXPECT_EQ(imageDe(f, "Img_Section", ImagesTypes), "PYLM");
    const ProjectData avant = e.p();
    ok(f);
    EXPECT_FALSE(e.ouverte());
    EXPECT_EQ(e.p().TypePoutre, 6);
    EXPECT_TRUE(e.p() == avant);
    EXPECT_EQ(drapeaux(e.h.app.run), (Drapeaux{-1, -1, 0, 0}));

    Essai expert(Cm, [](ProjectData& p) { p.TypePoutre = 6; });
    expert.forme.reset();
    expert.h.app.run.ModeExpert = FlagTrue;
    expert.ouvrir();
    EXPECT_TRUE(option(expert.f(), "Opt_TypePoutre(5)")->isVisible());
}

TEST(ParametresGeneraux, ALanguageFileWithoutTheSectionLeavesTheBuiltInCaptionsSilently) {
    ScratchFolder dossier;
    // The installation folder of the language files holds the picture bank too.
    std::filesystem::copy_file(std::string(ZEL_TEST_SHARE_DIR) + "ZEL.BBL", dossier.file("ZEL.BBL"));
    std::ofstream(dossier.file("ZEL_F.MSG"), std::ios::binary)
        << "Orvelle\r\nPORTEEINCORRECTE : hors limites $\r\n";
    // A section cut short: the lines read are set, then the error is shown.
    std::ofstream(dossier.file("ZEL_UK.MSG"), std::ios::binary)
        << "#PARAMETRESGENERAUX\r\nShort caption\r\nOK\r\n";
    {
        Essai e;
        ScopedLanguageFiles langue(dossier.folder(), "F");
        e.forme.reset();
        e.ouvrir();
        EXPECT_EQ(e.f().windowTitle(), QString::fromUtf8("Paramètres généraux"));
        EXPECT_TRUE(e.h.messages().empty());
    }
    {
        Essai e;
        ScopedLanguageFiles langue(dossier.folder(), "UK");
        e.forme.reset();
        e.ouvrir();
        EXPECT_EQ(e.f().windowTitle(), "Short caption");
        ASSERT_EQ(e.h.messages().size(), 1u);
        EXPECT_TRUE(e.h.aMontre("[LireMSG]:"));
        EXPECT_TRUE(e.ouverte());
    }
}

// --- OK: checks ------------------------------------------------------------

namespace {

// A change typed into the dialog, and what OK must make of it: accepted (no
// box), refused with a beep (no key) or with the key's message, the focus on
// the box either way.
struct Borne {
    const char* quoi;
    std::function<void(ProjectData&)> projet;
    std::function<void(QWidget&)> saisie;
    const char* cle;
    const char* boiteRefusee;
};

void verifierBorne(const Borne& b) {
    SCOPED_TRACE(b.quoi);
    Essai e(Cm, b.projet);
    b.saisie(e.f());
    ok(e.f());
    if (!*b.boiteRefusee) {
        EXPECT_FALSE(e.ouverte());
        EXPECT_TRUE(e.h.messages().empty());
        return;
    }
    EXPECT_TRUE(e.ouverte());
    EXPECT_TRUE(e.focusSur(b.boiteRefusee));
    if (!*b.cle) {
        EXPECT_TRUE(e.h.messages().empty());
        EXPECT_EQ(e.h.headless.beeps, 1);
        return;
    }
    ASSERT_EQ(e.h.messages().size(), 1u);
    EXPECT_TRUE(e.h.aMontre(replaceFirst(texteCle(b.cle), "$", "")));
}

std::function<void(QWidget&)> taper(const char* nom, const char* texte) {
    return [=](QWidget& f) { saisir(f, nom, texte); };
}

std::function<void(QWidget&)> console(int indice, const char* texte) {
    return [=](QWidget& f) {
        cliquer(f, indice == 0 ? "CCh_Console(0)" : "CCh_Console(1)");
        saisir(f, indice == 0 ? "Txt_Portee(0)" : "Txt_Portee(2)", texte);
    };
}

std::function<void(QWidget&)> puis(std::function<void(QWidget&)> a, std::function<void(QWidget&)> b) {
    return [=](QWidget& f) {
        a(f);
        b(f);
    };
}

std::function<void(QWidget&)> clic(const char* nom) {
    return [=](QWidget& f) { cliquer(f, nom); };
}

void portee(ProjectData& p, double L) { p.Portees[1] = L; }

}  // namespace

// Bounds of a new project's composite beam: IPE of b = 13.5 cm, so 2b = 27 cm
// and b/2 = 6.75 cm; span 400 to 4000 cm; cantilever 50 cm to min(0.3 L, 300 cm).
TEST(ParametresGeneraux, OkAcceptsEachBoundAndRefusesJustBeyondIt) {
    const auto rien = [](ProjectData&) {};
    const auto travee600 = [](ProjectData& p) { portee(p, 600); };
    const auto travee1200 = [](ProjectData& p) { portee(p, 1200); };
    // An edge beam without opening: L'1 = L1.
    const auto rive = [](ProjectData& p) {
        p.PoutreDeRive = FlagTrue;
        p.LargeursParticipantes[0] = p.LargeursDisponibles[0];
    };
    const auto sansSymetrie = clic("CCh_PoutreSymetrique");
    const Borne bornes[] = {
        {"span 400", rien, taper("Txt_Portee(1)", "400"), "", ""},
        {"span 4000", rien, taper("Txt_Portee(1)", "4000"), "", ""},
        {"span 399.9", rien, taper("Txt_Portee(1)", "399.9"), "PORTEEINCORRECTE", "Txt_Portee(1)"},
        {"span 4000.1", rien, taper("Txt_Portee(1)", "4000.1"), "PORTEEINCORRECTE", "Txt_Portee(1)"},
        {"cantilever 50", travee600, console(0, "50"), "", ""},
        {"cantilever 49.9", travee600, console(0, "49.9"), "LCONSOLEINCORRECTE", "Txt_Portee(0)"},
        {"cantilever 0.3 L = 180", travee600, console(1, "180"), "", ""},
        {"cantilever 180.1", travee600, console(1, "180.1"), "LCONSOLEINCORRECTE", "Txt_Portee(2)"},
        {"cantilever 300 (0.3 L = 360)", travee1200, console(0, "300"), "", ""},
        {"cantilever 300.1", travee1200, console(0, "300.1"), "LCONSOLEINCORRECTE", "Txt_Portee(0)"},
        // A box that holds no number is refused by its range, as the value
        // beyond it is.
        {"cantilever box not a number", travee600, console(0, "x"), "LCONSOLEINCORRECTE", "Txt_Portee(0)"},
        {"span not a number", rien, taper("Txt_Portee(1)", "abc"), "PORTEEINCORRECTE", "Txt_Portee(1)"},
        {"span 1E+38", rien, taper("Txt_Portee(1)", "1E+38"), "PORTEEINCORRECTE", "Txt_Portee(1)"},
        {"span empty", rien, taper("Txt_Portee(1)", ""), "PORTEEINCORRECTE", "Txt_Portee(1)"},
        {"L2 not a number", rien, puis(sansSymetrie, taper("Txt_LargeurDisponible(1)", "abc")),
         "LDISPOINCORRECTE", "Txt_LargeurDisponible(1)"},
        {"L'1 not a number", rien, puis(clic("CCh_Tremie"), taper("Txt_LParticipante(0)", "x")),
         "LPARTICIPANTEINCORRECTE", "Txt_LParticipante(0)"},
        {"L1 = 2b intermediate", rien, puis(sansSymetrie, taper("Txt_LargeurDisponible(0)", "27")), "", ""},
        {"L1 below 2b", rien, puis(sansSymetrie, taper("Txt_LargeurDisponible(0)", "26.9")),
         "LDISPOINCORRECTE", "Txt_LargeurDisponible(0)"},
        {"L1 2000", rien, taper("Txt_LargeurDisponible(0)", "2000"), "", ""},
        {"L1 2000.1", rien, taper("Txt_LargeurDisponible(0)", "2000.1"), "LDISPOINCORRECTE",
         "Txt_LargeurDisponible(0)"},
        {"L1 = b/2 edge", rive, taper("Txt_LargeurDisponible(0)", "6.75"), "", ""},
        {"L1 below b/2 edge", rive, taper("Txt_LargeurDisponible(0)", "6.7"), "LDISPOINCORRECTE",
         "Txt_LargeurDisponible(0)"},
        {"L2 = 2b", rien, puis(sansSymetrie, taper("Txt_LargeurDisponible(1)", "27")), "", ""},
        {"L2 below 2b", rien, puis(sansSymetrie, taper("Txt_LargeurDisponible(1)", "26.9")),
         "LDISPOINCORRECTE", "Txt_LargeurDisponible(1)"},
        {"L2 below 2b edge", rive, taper("Txt_LargeurDisponible(1)", "26.9"), "LDISPOINCORRECTE",
         "Txt_LargeurDisponible(1)"},
        {"L'2 = b/2", rien, puis(clic("CCh_Tremie"), taper("Txt_LParticipante(1)", "6.75")), "", ""},
        {"L'2 below b/2", rien, puis(clic("CCh_Tremie"), taper("Txt_LParticipante(1)", "6.7")),
         "LPARTICIPANTEINCORRECTE", "Txt_LParticipante(1)"},
        {"L'1 = L1 edge", rive, puis(clic("CCh_Tremie"), taper("Txt_LParticipante(0)", "200")), "", ""},
        {"L'1 above L1 edge", rive, puis(clic("CCh_Tremie"), taper("Txt_LParticipante(0)", "200.1")),
         "LPARTICIPANTEINCORRECTE", "Txt_LParticipante(0)"},
        {"L'1 above L1/2", rien, puis(clic("CCh_Tremie"), taper("Txt_LParticipante(0)", "100.1")),
         "LPARTICIPANTEINCORRECTE", "Txt_LParticipante(0)"},
    };
    for (const Borne& b : bornes)
        verifierBorne(b);
}

TEST(ParametresGeneraux, TheInsertGivesTheBoundsInTheDisplayUnit) {
    const std::string gauche = texteLigne("#PARAMETRESGENERAUX", 6);
    const std::string droite = texteLigne("#PARAMETRESGENERAUX", 7);
    struct Cas {
        int unite;
        const char* cle;
        std::string insertion;
        std::function<void(QWidget&)> saisie;
    };
    // FormaterNombre writes 27 as "27." and 2000 as "2000."; the masks "0" and
    // "0.00" write whole numbers and two decimals.
    const Cas cas[] = {
        {Mm, "PORTEEINCORRECTE", "(4000 mm - 40000 mm)", taper("Txt_Portee(1)", "3999")},
        {Cm, "PORTEEINCORRECTE", "(400 cm - 4000 cm)", taper("Txt_Portee(1)", "399.9")},
        {M, "PORTEEINCORRECTE", "(4 m - 40 m)", taper("Txt_Portee(1)", "40.01")},
        {Mm, "PORTEEINCORRECTE", "(4000 mm - 40000 mm)", taper("Txt_Portee(1)", "abc")},
        // A cantilever is named by its tick box's caption, a width by its
        // symbol on the dialog's picture.
        {Cm, "LCONSOLEINCORRECTE", gauche + " (50.00 cm - 180.00 cm)", console(0, "20")},
        {Mm, "LCONSOLEINCORRECTE", droite + " (500.00 mm - 1800.00 mm)", console(1, "2000")},
        {M, "LCONSOLEINCORRECTE", droite + " (0.50 m - 1.80 m)", console(1, "2")},
        {Cm, "LDISPOINCORRECTE", "L1 (27 cm - 2000 cm)", taper("Txt_LargeurDisponible(0)", "20")},
        {Mm, "LDISPOINCORRECTE", "L1 (270 mm - 20000 mm)", taper("Txt_LargeurDisponible(0)", "20")},
        {Cm, "LDISPOINCORRECTE", "L2 (27 cm - 2000 cm)",
         puis(clic("CCh_PoutreSymetrique"), taper("Txt_LargeurDisponible(1)", "20"))},
        {Cm, "LPARTICIPANTEINCORRECTE", "L'2 (6.75 cm - 100 cm)",
         puis(clic("CCh_Tremie"), taper("Txt_LParticipante(1)", "120"))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.insertion);
        Essai e(c.unite);
        c.saisie(e.f());
        ok(e.f());
        ASSERT_EQ(e.h.messages().size(), 1u);
        EXPECT_EQ(e.h.messages()[0], messageAttendu(c.cle, c.insertion));
        EXPECT_EQ(e.h.headless.messages[0].style, 48);  // "!" with an OK button
    }
}

// A bound the insert names is admitted when it is typed back as shown. The
// masks rounded a computed bound to a value the range refuses: 2b = 27 cm
// (b = 13.5 cm) was "0 m" in the mask "0", and 0.3 L = 0.3 x 876 = 262.8 cm
// was "2.63 m" in the mask "0.00"; a bound the mask writes exactly keeps it.
TEST(ParametresGeneraux, ABoundTheInsertNamesIsAdmittedWhenTypedBack) {
    const auto travee876 = [](ProjectData& p) { p.Portees[1] = 876; };
    const std::string gauche = texteLigne("#PARAMETRESGENERAUX", 6);
    const struct {
        int unite;
        std::function<void(ProjectData&)> projet;
        const char* cle;
        const char* boite;
        const char* refusee;    // typed first: refused
        std::string insertion;  // the range the refusal names
        const char* bornes[2];  // typed back: both admitted
    } cas[] = {
        {M, {}, "LDISPOINCORRECTE", "Txt_LargeurDisponible(1)", "0.2", "L2 (0.27 m - 20 m)", {"0.27", "20"}},
        {Mm, {}, "LDISPOINCORRECTE", "Txt_LargeurDisponible(1)", "20", "L2 (270 mm - 20000 mm)", {"270", "20000"}},
        {M, travee876, "LCONSOLEINCORRECTE", "Txt_Portee(0)", "4", gauche + " (0.50 m - 2.628 m)", {"0.5", "2.628"}},
        {Cm, travee876, "LCONSOLEINCORRECTE", "Txt_Portee(0)", "400", gauche + " (50.00 cm - 262.80 cm)", {"50", "262.8"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.insertion);
        for (const char* borne : c.bornes) {
            Essai e(c.unite, c.projet);
            if (std::string(c.boite) == "Txt_Portee(0)")
                cliquer(e.f(), "CCh_Console(0)");
            else
                cliquer(e.f(), "CCh_PoutreSymetrique");
            saisir(e.f(), c.boite, c.refusee);
            ok(e.f());
            ASSERT_EQ(e.h.messages().size(), 1u);
            EXPECT_EQ(e.h.messages()[0], messageAttendu(c.cle, c.insertion));
            e.h.headless.messages.clear();
            saisir(e.f(), c.boite, borne);
            ok(e.f());
            EXPECT_FALSE(e.ouverte()) << borne;
            EXPECT_TRUE(e.h.messages().empty()) << borne;
        }
    }
}

// The masked bounds are written in the user's decimal mark; the boxes, which
// show "." whatever the locale, still read back.
TEST(ParametresGeneraux, TheCantileverBoundsTakeTheUsersDecimalMark) {
    ScopedLocale francais("fr_FR.UTF-8");
    if (!francais.active())
        GTEST_SKIP() << "no French locale";
    Essai e;
    cliquer(e.f(), "CCh_Console(0)");
    saisir(e.f(), "Txt_Portee(0)", "49,5");
    ok(e.f());
    EXPECT_EQ(e.h.messages(),
              std::vector<std::string>{messageAttendu("LCONSOLEINCORRECTE",
                                                      texteLigne("#PARAMETRESGENERAUX", 6) + " (50,00 cm - 180,00 cm)")});
    saisir(e.f(), "Txt_Portee(0)", "50,5");
    ok(e.f());
    EXPECT_FALSE(e.ouverte());
    EXPECT_FLOAT_EQ(e.p().Portees[0], 50.5);
    EXPECT_EQ(e.p().Portees[1], 600);
}

TEST(ParametresGeneraux, AnEdgeSlimFloorBeamWithAnEmptyL1StoresNoL1) {
    Essai e;
    QWidget& f = e.f();
    cliquer(f, "Opt_TypePoutre(3)");
    cliquer(f, "Opt_PoutreDeRive(0)");
    ok(f);
    EXPECT_FALSE(e.ouverte());
    EXPECT_EQ(e.p().LargeursDisponibles[0], 0);
    EXPECT_EQ(e.p().LargeursParticipantes[0], 0);
    EXPECT_EQ(e.p().LargeursParticipantes[1], 100);
    EXPECT_EQ(e.p().PoutreDeRive, FlagTrue);
}

TEST(ParametresGeneraux, ParticipatingBoxesOfAnotherTypeNeedNotHoldNumbers) {
    Essai e;
    QWidget& f = e.f();
    cliquer(f, "CCh_Tremie");
    saisir(f, "Txt_LParticipante(0)", "??");
    cliquer(f, "Opt_TypePoutre(0)");
    ok(f);
    EXPECT_FALSE(e.ouverte());
    EXPECT_EQ(e.p().TypePoutre, 1);
    EXPECT_EQ(e.p().LargeursParticipantes[0], 100);
}

// EN 1994-1-1 5.4.1.2(5): b_i is half the distance to the adjacent web, or the
// distance to a free edge, for connectors on the beam axis (b0 = 0). Without
// an opening OK stores exactly that, and the effective width at mid-span of a
// long span is min(Le/8, b_i) = b_i.
TEST(ParametresGeneraux, WithoutOpeningTheParticipatingWidthsAreTheGeometricWidths) {
    struct Cas {
        bool rive;
        double L1, L2, b1, b2;  // typed, and b_1, b_2 worked by hand
    };
    for (const Cas& c : {Cas{false, 300, 250, 150, 125}, Cas{true, 80, 250, 80, 125}}) {
        SCOPED_TRACE(c.rive ? "edge" : "intermediate");
        Essai e;
        QWidget& f = e.f();
        if (c.rive)
            cliquer(f, "Opt_PoutreDeRive(0)");
        else
            cliquer(f, "CCh_PoutreSymetrique");
        saisir(f, "Txt_Portee(1)", "4000");
        saisir(f, "Txt_LargeurDisponible(0)", QString::number(c.L1));
        saisir(f, "Txt_LargeurDisponible(1)", QString::number(c.L2));
        ok(f);
        ASSERT_FALSE(e.ouverte());
        EXPECT_DOUBLE_EQ(e.p().LargeursParticipantes[0], c.b1);
        EXPECT_DOUBLE_EQ(e.p().LargeursParticipantes[1], c.b2);
        // Le = 4000 cm without cantilevers: Le/8 = 500 cm > b_i.
        EXPECT_NEAR(LargeurParticipanteCote(e.p(), -1, 2000), c.b1, 1e-4);
        EXPECT_NEAR(LargeurParticipanteCote(e.p(), 1, 2000), c.b2, 1e-4);
    }
}

// --- OK: commit --------------------------------------------------------------

TEST(ParametresGeneraux, ChangesWithinTheToleranceWriteNothing) {
    struct Cas {
        const char* portee;
        bool modifie;
        double abscisseCoupe;  // with a left cantilever of 100 cm
    };
    // 600.04 cm is within 0.05 cm; 600.08 moves the span but not the section
    // view (0.1 cm); 650 moves the view to 100 + 650/2.
    for (const Cas& c : {Cas{"600.04", false, 400}, Cas{"600.08", true, 400},
                         Cas{"650", true, 425}}) {
        SCOPED_TRACE(c.portee);
        Essai e(Cm, [](ProjectData& p) {
            p.Portees[0] = 100;
            p.AbscisseCoupe = 400;
            chargerLongueur(p, 1);
        });
        const ProjectData avant = e.p();
        saisir(e.f(), "Txt_Portee(1)", c.portee);
        ok(e.f());
        EXPECT_FALSE(e.ouverte());
        EXPECT_EQ(e.p().AbscisseCoupe, c.abscisseCoupe);
        if (!c.modifie) {
            EXPECT_TRUE(e.p() == avant);
            EXPECT_EQ(drapeaux(e.h.app.run), (Drapeaux{-1, -1, 0, 0}));
            continue;
        }
        EXPECT_EQ(drapeaux(e.h.app.run), (Drapeaux{0, 0, -1, -1}));
        const double L = e.p().Portees[1];
        EXPECT_NEAR(L, std::stod(c.portee), 1e-4);
        // Loads of the span gone, its line loads zero over the new length.
        const CasDeCharges& v = e.p().Chargements[2];
        EXPECT_EQ(v.QoLineiques(1, 2), 0);
        EXPECT_EQ(v.XeLineiques(1, 2), L);
        EXPECT_EQ(v.FConcentrees(1, 1), 0);
        EXPECT_EQ(e.p().ChargesConcentreesConstruction(1, 1, 3), 0);
        EXPECT_EQ(e.p().Connexions[1].LongueursZones[1], L);
        // The cantilever did not change: its data stay.
        EXPECT_TRUE(e.p().Connexions[0] == avant.Connexions[0]);
    }
}

TEST(ParametresGeneraux, ARemovedCantileverKeepsItsLoadsAndConnectors) {
    Essai e(Cm, [](ProjectData& p) {
        p.Portees[0] = 150;
        InitialiserConnexionTravee(p, 0);
        chargerLongueur(p, 0);
    });
    const ProjectData avant = e.p();
    e.h.app.run.DonneesDefinies[7] = FlagTrue;
    cliquer(e.f(), "CCh_Console(0)");
    ok(e.f());
    EXPECT_FALSE(e.ouverte());
    EXPECT_TRUE(e.h.messages().empty());
    EXPECT_EQ(e.p().Portees[0], 0);
    EXPECT_TRUE(e.p().Chargements == avant.Chargements);
    EXPECT_TRUE(e.p().ChargesConcentreesConstruction == avant.ChargesConcentreesConstruction);
    EXPECT_TRUE(e.p().Connexions == avant.Connexions);
    // The section view goes to mid-span of the beam without its cantilever.
    EXPECT_EQ(e.p().AbscisseCoupe, 300);
}

TEST(ParametresGeneraux, SurfaceLoadsAloneAskNothing) {
    Essai e(Cm, [](ProjectData& p) {
        for (int cas = 1; cas <= 3; ++cas) {
            p.Chargements[cas] = CasDeCharges{};
            p.Chargements[cas].ChargesSurfaciques(1, 2) = 0.02;
        }
    });
    e.h.app.run.DonneesDefinies[7] = FlagTrue;
    saisir(e.f(), "Txt_Portee(1)", "700");
    ok(e.f());
    EXPECT_FALSE(e.ouverte());
    EXPECT_TRUE(e.h.messages().empty());
    EXPECT_EQ(e.p().Chargements[3].ChargesSurfaciques(1, 2), 0.02);
    EXPECT_EQ(e.p().Chargements[3].XeLineiques(1, 3), 700);
}

// Line load 1 of the permanent case is the self-weight row the loads dialog
// builds from the section: alone it is no load the question would remove.
TEST(ParametresGeneraux, TheSelfWeightRowAloneAsksNothing) {
    Essai e(Cm, [](ProjectData& p) {
        for (int cas = 2; cas <= 3; ++cas)
            p.Chargements[cas] = CasDeCharges{};
        ASSERT_GT(p.Chargements[1].QoLineiques(1, 1), 0);  // the new project's self-weight
    });
    e.h.app.run.DonneesDefinies[7] = FlagTrue;
    saisir(e.f(), "Txt_Portee(1)", "700");
    ok(e.f());
    EXPECT_FALSE(e.ouverte());
    EXPECT_TRUE(e.h.messages().empty()) << testing::PrintToString(e.h.messages());
    EXPECT_EQ(e.p().Portees[1], 700);
}

TEST(ParametresGeneraux, DefinedLoadsOfAChangingLengthAreRemovedOnlyOnOk) {
    for (int reponse : {2, 1}) {
        SCOPED_TRACE(reponse == 1 ? "OK" : "Cancel");
        Essai e(Cm, [](ProjectData& p) { chargerLongueur(p, 1); });
        e.h.app.run.DonneesDefinies[7] = FlagTrue;
        const ProjectData avant = e.p();
        e.h.headless.scriptedAnswers = {reponse};
        saisir(e.f(), "Txt_Portee(1)", "700");
        ok(e.f());
        ASSERT_EQ(e.h.messages().size(), 1u);
        EXPECT_EQ(e.h.messages()[0], messageAttendu("CHARGESDEFINIES"));
        EXPECT_EQ(e.h.headless.messages[0].style, 48 + 1);
        if (reponse == 2) {
            EXPECT_TRUE(e.ouverte());
            EXPECT_TRUE(e.p() == avant);
            EXPECT_EQ(drapeaux(e.h.app.run), (Drapeaux{-1, -1, 0, 0}));
            EXPECT_EQ(boite(e.f(), "Txt_Portee(1)")->text(), "700");
        } else {
            EXPECT_FALSE(e.ouverte());
            EXPECT_EQ(e.p().Chargements[2].FConcentrees(1, 1), 0);
        }
    }
}

void zoneUnique(const ConnexionTravee& c, double longueur, double espacement, int rangees,
                int connecteurs) {
    EXPECT_EQ(c.NombreZones, 1);
    EXPECT_EQ(c.LongueursZones[1], longueur);
    EXPECT_EQ(c.EspacementsZones[1], espacement);
    EXPECT_EQ(c.NombresRangees[1], rangees);
    EXPECT_EQ(c.NombresConnecteurs[1], connecteurs);
}

// NombresConnecteurs = Int(length / spacing - 0.51) + 1.
TEST(ParametresGeneraux, AChangingLengthGetsOneConnectorZoneOverItsLength) {
    {
        SCOPED_TRACE("one zone without spacing");
        Essai e(Cm, [](ProjectData& p) {
            ConnexionTravee& c = p.Connexions[1];
            c.NombreZones = 1;
            c.EspacementsZones[1] = 0;
            c.NombresRangees[1] = 3;
        });
        saisir(e.f(), "Txt_Portee(1)", "650");
        ok(e.f());
        zoneUnique(e.p().Connexions[1], 650, 25, 1, 26);  // Int(26 - 0.51) + 1
    }
    {
        SCOPED_TRACE("three zones, connection defined, OK");
        Essai e(Cm, [](ProjectData& p) { troisZones(p, 1); });
        e.h.app.run.DonneesDefinies[5] = FlagTrue;
        e.h.headless.scriptedAnswers = {1};
        saisir(e.f(), "Txt_Portee(1)", "700");
        ok(e.f());
        EXPECT_EQ(e.h.messages(), std::vector<std::string>{messageAttendu("REPGOUJONSDEFINIE")});
        zoneUnique(e.p().Connexions[1], 700, 20, 2, 35);  // Int(35 - 0.51) + 1
    }
    {
        SCOPED_TRACE("three zones, the first without spacing");
        Essai e(Cm, [](ProjectData& p) {
            troisZones(p, 1);
            p.Connexions[1].EspacementsZones[1] = 0;
        });
        saisir(e.f(), "Txt_Portee(1)", "650");
        ok(e.f());
        EXPECT_FALSE(e.ouverte());
        EXPECT_TRUE(e.h.messages().empty());
        zoneUnique(e.p().Connexions[1], 650, 25, 1, 26);
    }
}

TEST(ParametresGeneraux, ACancelToTheConnectionQuestionLeavesEverything) {
    // The left cantilever and the span change; the span carries three zones
    // and loads: the loads question is answered OK, the connection one Cancel.
    Essai e(Cm, [](ProjectData& p) {
        p.Portees[0] = 100;
        InitialiserConnexionTravee(p, 0);
        chargerLongueur(p, 0);
        chargerLongueur(p, 1);
        troisZones(p, 1);
    });
    e.h.app.run.DonneesDefinies[5] = FlagTrue;
    e.h.app.run.DonneesDefinies[7] = FlagTrue;
    const ProjectData avant = e.p();
    e.h.headless.scriptedAnswers = {1, 1, 2};
    saisir(e.f(), "Txt_Portee(0)", "120");
    saisir(e.f(), "Txt_Portee(1)", "700");
    ok(e.f());
    EXPECT_EQ(e.h.messages(), (std::vector<std::string>{messageAttendu("CHARGESDEFINIES"),
                                                        messageAttendu("CHARGESDEFINIES"),
                                                        messageAttendu("REPGOUJONSDEFINIE")}));
    EXPECT_TRUE(e.ouverte());
    EXPECT_TRUE(e.p() == avant);
    EXPECT_EQ(drapeaux(e.h.app.run), (Drapeaux{-1, -1, 0, 0}));
    // The dialog still holds the entries; answered OK now, the commit goes through.
    e.h.headless.scriptedAnswers = {1, 1, 1};
    ok(e.f());
    EXPECT_FALSE(e.ouverte());
    EXPECT_EQ(e.p().Portees[0], 120);
    EXPECT_EQ(e.p().Connexions[0].LongueursZones[1], 120);
    EXPECT_EQ(e.p().Connexions[1].NombreZones, 1);
}

// A project opened from its file holds what its user confirmed: a length
// that changes asks before its loads or its connector zones go, as after a
// save. Cancel leaves the project as read, byte for byte once saved; OK goes
// on and resets the span as the question said.
TEST(ParametresGeneraux, AProjectReadFromItsFileAsksBeforeALengthDropsItsData) {
    ScratchFolder dossier;
    const std::string zones = dossier.file("zones.ZEL");
    {
        DialogHarness neuf;
        neuf.app.settings.Unites.UniteLongueur = Mm;
        troisZones(neuf.app.project, 1);
        NombreConnecteursZones(neuf.app.project.Connexions[1]);
        ASSERT_TRUE(EcrireZEL(zones, neuf.app.project, neuf.app.settings, neuf.app.run));
    }
    const std::string exemples = std::string(ZEL_SOURCE_DIR) + "/examples/projects/";
    // Line and point loads of the span besides the self-weight row.
    const auto chargesTravee = [](const ProjectData& p) {
        double somme = 0;
        for (int cas = 1; cas <= 3; ++cas) {
            const CasDeCharges& c = p.Chargements[cas];
            for (int j = cas == 1 ? 2 : 1; j <= 3; ++j)
                somme += std::abs(c.QoLineiques(1, j)) + std::abs(c.QeLineiques(1, j));
            for (int j = 1; j <= 10; ++j)
                somme += std::abs(c.FConcentrees(1, j));
        }
        return somme;
    };
    struct Cas {
        std::string fichier;
        const char* portee;  // mm, the files' unit
        double longueur;     // cm
        const char* cle;
    } cas[] = {
        {exemples + "Steel_LTB_supports.ZEL", "6500", 650, "CHARGESDEFINIES"},
        {exemples + "Steel_third_point_restraints.ZEL", "9500", 950, "CHARGESDEFINIES"},
        {zones, "7000", 700, "REPGOUJONSDEFINIE"},
    };
    for (const Cas& c : cas) {
        for (int reponse : {2, 1}) {
            SCOPED_TRACE(c.fichier + (reponse == 1 ? " OK" : " Cancel"));
            Essai e(c.fichier);
            const std::string avant = e.h.octetsDuProjet();
            const Drapeaux drapeauxAvant = drapeaux(e.h.app.run);
            e.h.headless.scriptedAnswers = {reponse};
            saisir(e.f(), "Txt_Portee(1)", c.portee);
            ok(e.f());
            EXPECT_EQ(e.h.messages(), std::vector<std::string>{messageAttendu(c.cle)});
            if (reponse == 2) {
                EXPECT_TRUE(e.ouverte());
                EXPECT_EQ(e.h.octetsDuProjet(), avant);
                EXPECT_EQ(drapeaux(e.h.app.run), drapeauxAvant);
                continue;
            }
            EXPECT_FALSE(e.ouverte());
            const double L = e.p().Portees[1];
            EXPECT_NEAR(L, c.longueur, 1e-9);
            EXPECT_EQ(chargesTravee(e.p()), 0);
            if (std::string(c.cle) == "REPGOUJONSDEFINIE")
                zoneUnique(e.p().Connexions[1], L, 20, 2, 35);  // Int(700 / 20 - 0.51) + 1
        }
    }
}

// --- OK: beam type ---------------------------------------------------------

TEST(ParametresGeneraux, ASlimFloorTypeAnsweredNoKeepsTheSectionAndHoldsTheFlange) {
    Essai e(Cm, [](ProjectData& p) { p.MaintienContinu = FlagFalse; });
    const ProjectData avant = e.p();
    cliquer(e.f(), "Opt_TypePoutre(2)");
    ok(e.f());
    EXPECT_EQ(e.h.messages(), std::vector<std::string>{messageAttendu("MODIFTYPEPOUTRE")});
    EXPECT_EQ(e.h.headless.messages[0].style, 32 + 4);
    EXPECT_EQ(e.p().TypePoutre, 3);
    EXPECT_TRUE(e.p().Profil == avant.Profil);
    EXPECT_EQ(e.p().EpaisseurDalle, avant.EpaisseurDalle);
    EXPECT_EQ(e.p().MaintienContinu, FlagTrue);
    EXPECT_EQ(e.p().DallePresente, FlagTrue);
    EXPECT_EQ(e.p().PoutreEnrobee, FlagFalse);
    EXPECT_EQ(drapeaux(e.h.app.run), (Drapeaux{0, 0, -1, -1}));
}

TEST(ParametresGeneraux, AnEdgeKztBeamAnsweredYesLosesHalfTheOverhangOfItsPlate) {
    Essai e;
    e.h.headless.scriptedAnswers = {6};
    cliquer(e.f(), "Opt_TypePoutre(3)");
    cliquer(e.f(), "Opt_PoutreDeRive(0)");
    ok(e.f());
    EXPECT_EQ(e.p().TypePoutre, 4);
    // Defaults of type 4: a 30 cm flange on a 50 cm plate; 50 - (50 - 30)/2.
    EXPECT_EQ(e.p().Profil.Largeur, 30);
    EXPECT_EQ(e.p().Renfort.LargeurRenfort, 40);
    EXPECT_EQ(e.p().EpaisseurDalle, 24);
}

TEST(ParametresGeneraux, ACompositeBeamAlwaysGetsASlabOfItsOwn) {
    struct Cas {
        const char* quoi;
        std::function<void(ProjectData&)> projet;
        int question;  // messages expected
    };
    const Cas cas[] = {
        {"steel beam without slab", [](ProjectData& p) {
             p.TypePoutre = 1;
             p.DallePresente = FlagFalse;
             p.EpaisseurDalle = 10;
             p.TypeDalle = 0;
         }, 0},
        {"GWX beam on precast units", [](ProjectData& p) {
             p.TypePoutre = 3;
             InitialiserDalle(p, 3);
             p.TypeDalle = 4;
         }, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Essai e(Cm, c.projet);
        cliquer(e.f(), "Opt_TypePoutre(1)");
        ok(e.f());
        EXPECT_EQ(e.h.messages().size(), static_cast<size_t>(c.question));
        EXPECT_EQ(e.p().TypePoutre, 2);
        EXPECT_EQ(e.p().DallePresente, FlagTrue);
        // The defaults of type 2: a slab 16 cm thick on the default deck.
        EXPECT_EQ(e.p().EpaisseurDalle, 16);
        EXPECT_EQ(e.p().TypeDalle, 2);
    }
}

// The analysis takes the slab weight from surface load 1 of the permanent
// case. A slab that the beam type replaces by the new type's default brings
// its own weight there, unless the user had set another value.
// Default deck slab: h = 5.8, b1 = 6.2, b2 = 10.1, t = 0.075, pitch 20.7 cm,
// M = 8.53 daN/m2; the ribs add (6.2 + 10.1)(5.8 - 0.075) / (2 x 20.7)
// = 2.254 cm of concrete. At 25 kN/m3 (EN 1991-1-1 Table A.1):
// e = 16 cm: (16 - 5.8 + 2.254) x 25 = 311.35 -> 311 + 8.53 = 319.53 daN/m2;
// e = 24 cm: (24 - 5.8 + 2.254) x 25 = 511.35 -> 511 + 8.53 = 519.53 daN/m2.
TEST(ParametresGeneraux, ASlabTheTypeChangeReplacesBringsItsOwnWeight) {
    struct Cas {
        const char* quoi;
        std::function<void(ProjectData&)> projet;
        const char* type;
        int reponse;     // to "MODIFTYPEPOUTRE", 0 when not asked
        double attendu;  // daN/cm2 on the existing lengths
    };
    const auto sansDalle = [](ProjectData& p) {
        p.TypePoutre = 1;
        p.DallePresente = FlagFalse;
        p.TypeDalle = 0;
        p.EpaisseurDalle = 0;
        for (int k = 0; k <= 2; ++k)
            p.Chargements[1].ChargesSurfaciques(k, 1) = 0;  // as the slab dialog leaves it
    };
    const Cas cas[] = {
        {"steel beam without slab to composite", sansDalle, "Opt_TypePoutre(1)", 0, 0.031953},
        {"composite to GWX answered Yes", [](ProjectData&) {}, "Opt_TypePoutre(2)", 6, 0.051953},
        {"composite to GWX answered No", [](ProjectData&) {}, "Opt_TypePoutre(2)", 7, 0.031953},
        {"a slab weight set by hand stays",
         [&](ProjectData& p) {
             sansDalle(p);
             for (int k = 0; k <= 2; ++k)
                 p.Chargements[1].ChargesSurfaciques(k, 1) = 0.004;
         },
         "Opt_TypePoutre(1)", 0, 0.004},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Essai e(Cm, [&](ProjectData& p) {
            c.projet(p);
            p.Portees[0] = 150;
            p.Chargements[1].ChargesSurfaciques(2, 1) = 0.5;  // no right cantilever
        });
        if (c.reponse)
            e.h.headless.scriptedAnswers = {c.reponse};
        cliquer(e.f(), c.type);
        ok(e.f());
        ASSERT_FALSE(e.ouverte());
        for (int k : {0, 1})
            EXPECT_NEAR(e.p().Chargements[1].ChargesSurfaciques(k, 1), c.attendu, 1e-9) << k;
        EXPECT_EQ(e.p().Chargements[1].ChargesSurfaciques(2, 1), 0.5);
    }
}

TEST(ParametresGeneraux, FromAYlmBeamToARolledProfileTheUserChoosesTheSection) {
    for (int reponse : {6, 7}) {
        SCOPED_TRACE(reponse == 6 ? "Yes" : "No");
        Essai e(Cm, [](ProjectData& p) {
            p.TypePoutre = 6;
            InitialiserProfil(p, 6);
        });
        const ProfilAcier ylm = e.p().Profil;
        e.h.headless.scriptedAnswers = {reponse};
        cliquer(e.f(), "Opt_TypePoutre(0)");
        ok(e.f());
        EXPECT_EQ(e.h.messages(), std::vector<std::string>{messageAttendu("MODIFTYPEPOUTRE")});
        EXPECT_EQ(e.p().TypePoutre, 1);
        if (reponse == 6) {
            EXPECT_EQ(e.p().Profil.Largeur, 13.5);  // the rolled profile of type 1
        } else {
            EXPECT_EQ(e.p().Profil.Largeur, ylm.Largeur);
            EXPECT_EQ(e.p().Profil.LargeurSemelleSuperieure, ylm.Largeur);
        }
    }
}

// A YLM has no plate: a GWX (whose plate is always there) made a YLM in
// expert mode loses it, whether the user keeps the section or not, so the
// project file holds the YLM's bearing width where a plate's lines would
// stand. Ls is the user's and stays.
TEST(ParametresGeneraux, AGwxMadeAYlmLosesItsPlate) {
    for (int reponse : {6, 7}) {
        SCOPED_TRACE(reponse == 6 ? "Yes" : "No");
        Essai e(Cm, [](ProjectData& p) {
            p.TypePoutre = 3;
            InitialiserProfil(p, 3);
            InitialiserDalle(p, 3);
            p.Renfort.LongueurRenfort = 500;
            p.PoutreIntegree.LargeurAppui = 9;
        });
        e.forme.reset();
        e.h.app.run.ModeExpert = FlagTrue;
        e.ouvrir();
        ASSERT_EQ(e.p().Renfort.RenfortPresent, FlagTrue);
        e.h.headless.scriptedAnswers = {reponse};
        cliquer(e.f(), "Opt_TypePoutre(5)");
        ok(e.f());
        EXPECT_EQ(e.h.messages(), std::vector<std::string>{messageAttendu("MODIFTYPEPOUTRE")});
        ASSERT_FALSE(e.ouverte());
        EXPECT_EQ(e.p().TypePoutre, 6);
        const PlatRenfort& plat = e.p().Renfort;
        EXPECT_EQ(plat.RenfortPresent, FlagFalse);
        EXPECT_EQ(plat.LongueurRenfort, 0);
        EXPECT_EQ(plat.LargeurRenfort, 0);
        EXPECT_EQ(plat.EpaisseurRenfort, 0);
        EXPECT_EQ(e.p().PoutreIntegree.LargeurAppui, 9);
    }
}

TEST(ParametresGeneraux, EncasingTakesTheSlabConcreteOnceAndKeepsItsDataAfterwards) {
    Essai e(Cm, [](ProjectData& p) {
        p.TypePoutre = 1;
        p.BetonEnrobage = " ";
        p.BetonDalle = "C30/37";
        p.ArmaturesPoutre.DiametreCadres = 1.2;
    });
    cliquer(e.f(), "Opt_PoutreEnrobee(0)");
    ok(e.f());
    EXPECT_EQ(e.p().PoutreEnrobee, FlagTrue);
    EXPECT_EQ(e.p().BetonEnrobage, "C30/37");
    EXPECT_EQ(e.p().ArmaturesPoutre.DiametreCadres, 0.6);  // the default stirrup

    e.p().ArmaturesPoutre.DiametreCadres = 0.8;
    e.h.app.run.DonneesEnregistrees = FlagTrue;
    e.ouvrir();
    EXPECT_TRUE(option(e.f(), "Opt_PoutreEnrobee(0)")->isChecked());
    ok(e.f());
    EXPECT_EQ(e.p().ArmaturesPoutre.DiametreCadres, 0.8);
    EXPECT_EQ(e.h.app.run.DonneesEnregistrees, FlagTrue);
}

TEST(ParametresGeneraux, ATypeNoOptionShowsMustBeChosenBeforeOk) {
    Essai e(Cm, [](ProjectData& p) { p.TypePoutre = 9; });
    const ProjectData avant = e.p();
    ok(e.f());
    EXPECT_TRUE(e.ouverte());
    EXPECT_EQ(e.h.headless.beeps, 1);
    EXPECT_TRUE(e.p() == avant);
    cliquer(e.f(), "Opt_TypePoutre(1)");
    ok(e.f());
    EXPECT_FALSE(e.ouverte());
    EXPECT_EQ(e.p().TypePoutre, 2);
}

TEST(ParametresGeneraux, CancelWritesNothing) {
    Essai e;
    const ProjectData avant = e.p();
    saisir(e.f(), "Txt_Portee(1)", "900");
    cliquer(e.f(), "Opt_TypePoutre(0)");
    cliquer(e.f(), "Cmd_Annuler");
    EXPECT_FALSE(e.ouverte());
    EXPECT_EQ(e.forme->result(), QDialog::Rejected);
    EXPECT_TRUE(e.p() == avant);
    EXPECT_EQ(drapeaux(e.h.app.run), (Drapeaux{-1, -1, 0, 0}));
}
