// The cross-section dialog on the headless platform, driven as the user
// drives it: boxes typed and left, check boxes and lists clicked, OK.
// Lengths are shown in mm (the settings' default display unit).

#include "ui/input/Frm_Section.h"
#include "ui/input/tests/DialogHarness.h"

#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/tests/TestSupport.h"
#include "mechanics/NewProject.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace zel;
using namespace zel::test;

namespace {

// The project of a new beam of the given type, as the general-parameters
// dialog leaves it.
void typePoutre(Application& app, int type, int enrobee = 0) {
    ProjectData& p = app.project;
    p.TypePoutre = type;
    p.PoutreEnrobee = enrobee;
    InitialiserDalle(p, type);
    InitialiserProfil(p, type);
}

class Dialogue {
public:
    explicit Dialogue(DialogHarness& h, std::optional<bool> geometrie = std::nullopt) {
        Frm_Section::VerificationGeometrie verifier;
        if (geometrie)
            verifier = [v = *geometrie](int, const ProfilAcier&, double, const PlatRenfort&,
                                        const ArmaturesEnrobage&, double) { return v; };
        forme_ = std::make_unique<Frm_Section>(h.app, nullptr, verifier);
        forme_->show();
        forme_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(forme_.get()));
        laisserPasser();
    }

    Frm_Section& forme() { return *forme_; }
    template <class T>
    T* controle(const QString& nom) {
        return controleNomme<T>(*forme_, nom);
    }
    QLineEdit* boite(const QString& nom) { return controle<QLineEdit>(nom); }
    QComboBox* liste(const QString& nom) { return controle<QComboBox>(nom); }
    QCheckBox* renfort() { return controle<QCheckBox>("CCh_Renfort"); }

    // Types a text into the box and leaves it.
    void saisir(const QString& nom, const QString& texte) {
        QLineEdit* b = boite(nom);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, texte);
        emit b->editingFinished();
    }
    void choisir(const QString& nom, const QString& item) {
        QComboBox* l = liste(nom);
        const int i = l->findText(item);
        if (i < 0)
            throw std::runtime_error("no item " + item.toStdString());
        l->setCurrentIndex(i);
    }
    void ok() { QTest::mouseClick(controle<QPushButton>("Cmd_OK"), Qt::LeftButton); }
    bool ouvert() { return forme_->isVisible(); }
    QWidget* focus() { return QApplication::focusWidget(); }

private:
    std::unique_ptr<Frm_Section> forme_;
};

struct Drapeaux {
    int enregistrees, valides, modifiees, definie3;
    bool operator==(const Drapeaux&) const = default;
};

Drapeaux drapeaux(const RunState& run) {
    return {run.DonneesEnregistrees, run.ResultatsValides, run.DonneesModifiees,
            run.DonneesDefinies[3]};
}

void projetEnregistre(Application& app) {
    app.run.DonneesEnregistrees = -1;
    app.run.ResultatsValides = -1;
    app.run.DonneesModifiees = 0;
    app.run.DonneesDefinies[3] = 0;
}

// The keyed text with its insert, as Message shows it.
std::string message(const std::string& cle, const std::string& insert = "") {
    std::string t = texteCle(cle);
    const size_t dollar = t.find('$');
    if (dollar != std::string::npos && !insert.empty())
        t.replace(dollar, 1, insert);
    return t;
}

}  // namespace

TEST(SectionDialog, CompositeBeamWithoutEncasementHidesTheBarColumn) {
    DialogHarness h;
    typePoutre(h.app, 2);
    Dialogue vrai(h);
    Frm_Section& f = vrai.forme();
    EXPECT_EQ(f.windowTitle().toStdString(), "Section de la poutre");
    for (const char* cadre : {"Cdr_Cadres", "Cdr_LitSup", "Cdr_LitInt", "Cdr_LitInf"})
        EXPECT_FALSE(vrai.controle<QGroupBox>(cadre)->isVisible()) << cadre;
    EXPECT_FALSE(vrai.controle<QCheckBox>("CCh_OptionsAffichage(0)")->isVisible());
    EXPECT_TRUE(vrai.controle<QCheckBox>("CCh_OptionsAffichage(1)")->isChecked());
    EXPECT_TRUE(vrai.controle<QGroupBox>("Cdr_Renfort")->isVisible());
    EXPECT_FALSE(vrai.controle<QGroupBox>("Cdr_PoutreIntegree")->isVisible());
    // The slim-floor geometry check passes every section of types 1 and 2
    // without encasement: the label never shows.
    EXPECT_FALSE(vrai.controle<QLabel>("Etq_Validite")->isVisible());
    EXPECT_EQ(vrai.controle<QLabel>("Etq_Renfort(0)")->text().toStdString(), "Longueur Lr (mm) =");
    EXPECT_EQ(vrai.controle<QLabel>("Etq_NomSection")->text().toStdString(), "IPE 270");
    // Narrowed by the bar column.
    h.app.project.PoutreEnrobee = -1;
    Dialogue large(h);
    EXPECT_GT(large.forme().width(), f.width());
    EXPECT_TRUE(large.controle<QGroupBox>("Cdr_LitInf")->isVisible());
    EXPECT_EQ(large.controle<QLabel>("Etq_Enrobage")->text().toStdString(),
              "Enrobage latéral c (mm) =");
    EXPECT_EQ(f.contexteAide(), 2005);
}

TEST(SectionDialog, CheckingThePlateFillsItsDefaults) {
    // Span 600 cm: Lr = 10 x Int(600/30) = 200 cm; b 13.5: br = Int(13.5) - 2
    // = 11 cm; tr by the flange: 1.0 under 1.2, 1.6 from 1.6, 2.0 from 2.0 cm.
    struct Cas {
        double tf, tr;
    };
    for (const Cas c : {Cas{1.02, 1.0}, Cas{1.2, 1.2}, Cas{1.6, 1.6}, Cas{2.5, 2.0}}) {
        DialogHarness h;
        typePoutre(h.app, 2);
        h.app.project.Profil.EpaisseurSemelle = c.tf;
        Dialogue d(h);
        ASSERT_FALSE(d.renfort()->isChecked());
        EXPECT_FALSE(d.boite("Txt_Renfort(0)")->isEnabled());
        d.renfort()->setChecked(true);
        const PlatRenfort& r = d.forme().RenfortTravail();
        EXPECT_EQ(r.RenfortPresent, -1);
        EXPECT_DOUBLE_EQ(r.LongueurRenfort, 200);
        EXPECT_DOUBLE_EQ(r.LargeurRenfort, 11);
        // Read back from its box as a Single.
        EXPECT_NEAR(r.EpaisseurRenfort, c.tr, 1e-6) << c.tf;
        // Shown in mm.
        EXPECT_EQ(LireValeur(d.boite("Txt_Renfort(0)")), 2000);
        EXPECT_EQ(LireValeur(d.boite("Txt_Renfort(1)")), 110);
        EXPECT_NEAR(LireValeur(d.boite("Txt_Renfort(2)")), 10 * c.tr, 1e-9);
    }
    // Unchecking empties the boxes; checking again gives the defaults, not the
    // values typed before.
    DialogHarness h;
    typePoutre(h.app, 2);
    Dialogue d(h);
    d.renfort()->setChecked(true);
    d.saisir("Txt_Renfort(1)", "95");
    EXPECT_DOUBLE_EQ(d.forme().RenfortTravail().LargeurRenfort, 9.5);
    d.renfort()->setChecked(false);
    EXPECT_TRUE(d.boite("Txt_Renfort(1)")->text().isEmpty());
    EXPECT_FALSE(d.boite("Txt_Renfort(1)")->isEnabled());
    EXPECT_EQ(d.forme().RenfortTravail().LargeurRenfort, 0);
    d.renfort()->setChecked(true);
    EXPECT_EQ(LireValeur(d.boite("Txt_Renfort(1)")), 110);
}

namespace {

void semelle(ProfilAcier& p, double b, double tf) {
    p.Largeur = b;
    p.EpaisseurSemelle = tf;
}

// Ticks the plate, types its length, width and thickness, and presses OK.
void poserRenfort(Dialogue& d, const char* lr, const char* br, const char* tr) {
    d.renfort()->setChecked(true);
    d.saisir("Txt_Renfort(0)", lr);
    d.saisir("Txt_Renfort(1)", br);
    d.saisir("Txt_Renfort(2)", tr);
    d.ok();
}

}  // namespace

TEST(SectionDialog, PlateBoundsOnBothSidesWithTheirInserts) {
    // b 15, tf 1.5, span 600 cm, in mm: Lr from 600 to 6000, br from 75 to
    // 350 (b/2, b + 20), tr from 6 to 40, tr x br up to 4 b tf = 90 cm2.
    struct Cas {
        const char *lr, *br, *tr;
        const char* cle;  // nullptr: accepted
        std::string insert;
    };
    const std::vector<Cas> cas = {
        {"600", "200", "10", nullptr, ""},
        {"6000", "200", "10", nullptr, ""},
        {"590", "200", "10", "LONGUEURRENFORTINCORRECTE", "(600 mm - 6000 mm)"},
        {"6010", "200", "10", "LONGUEURRENFORTINCORRECTE", "(600 mm - 6000 mm)"},
        {"2000", "75", "10", nullptr, ""},
        {"2000", "350", "6", nullptr, ""},
        {"2000", "74", "10", "LARGEURRENFORTINCORRECTE", "(75 mm - 350 mm)"},
        {"2000", "351", "6", "LARGEURRENFORTINCORRECTE", "(75 mm - 350 mm)"},
        {"2000", "200", "6", nullptr, ""},
        {"2000", "75", "40", nullptr, ""},
        {"2000", "200", "5", "EPAISSEURRENFORTINCORRECTE", "(6 mm - 40 mm)"},
        {"2000", "75", "41", "EPAISSEURRENFORTINCORRECTE", "(6 mm - 40 mm)"},
        // tr x br = 3 x 30 = 90 = 4 x 15 x 1.5: accepted; 3.1 x 30 = 93 is not.
        {"2000", "300", "30", nullptr, ""},
        {"2000", "300", "31", "SECTIONRENFORTINCORRECTE", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.lr) + " " + c.br + " " + c.tr);
        DialogHarness h;
        typePoutre(h.app, 2);
        semelle(h.app.project.Profil, 15, 1.5);
        Dialogue d(h);
        poserRenfort(d, c.lr, c.br, c.tr);
        if (!c.cle) {
            EXPECT_FALSE(d.ouvert());
            EXPECT_TRUE(h.messages().empty());
            EXPECT_EQ(h.app.project.Renfort.RenfortPresent, -1);
            continue;
        }
        EXPECT_TRUE(d.ouvert());
        ASSERT_EQ(h.messages().size(), 1u);
        EXPECT_EQ(h.messages()[0], message(c.cle, c.insert));
        const std::string cle = c.cle;
        const char* boite = cle == "LONGUEURRENFORTINCORRECTE" ? "Txt_Renfort(0)"
                            : cle == "LARGEURRENFORTINCORRECTE" ? "Txt_Renfort(1)"
                                                                : "Txt_Renfort(2)";
        EXPECT_EQ(d.focus(), d.boite(boite));
        EXPECT_EQ(h.app.project.Renfort.RenfortPresent, 0);  // nothing written
    }
}

// The plate's bounds in the unit its boxes show, with their decimals: the
// least thickness 0.6 cm reads "0.6 cm", not "1 cm", and 0.006 m, not "0 m".
TEST(SectionDialog, PlateBoundsKeepTheirDecimalsInEveryUnit) {
    const struct {
        int unite;
        const char* tr;
        const char* insert;
    } cas[] = {{1, "0.5", "(0.6 cm - 4 cm)"}, {2, "0.005", "(0.006 m - 0.04 m)"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.insert);
        DialogHarness h;
        h.app.settings.Unites.UniteLongueur = c.unite;
        typePoutre(h.app, 2);
        Dialogue d(h);
        d.renfort()->setChecked(true);
        d.saisir("Txt_Renfort(2)", c.tr);
        d.ok();
        EXPECT_EQ(h.messages(), std::vector<std::string>{message("EPAISSEURRENFORTINCORRECTE", c.insert)});
        EXPECT_EQ(d.focus(), d.boite("Txt_Renfort(2)"));
    }
}

// A plate bound typed as the insert shows it is admitted: 0.1 L of a span of
// 876 cm is 87.6 cm, which the box reads as the Single 87.5999985, below the
// double 87.6000000000001; 8.76 m reads 876.00006 cm; b + 20 = 36 cm (b = 16)
// typed 0.36 m reads 36.000004 cm, and 28.2 cm (b = 8.2) 28.2000008 cm.
TEST(SectionDialog, APlateBoundTypedAsTheInsertShowsItIsAdmitted) {
    const struct {
        int unite;
        double b;  // cm
        const char *lr, *br, *tr;
    } cas[] = {
        {1, 16, "87.6", "20", "1"},  {0, 16, "876", "200", "10"},  {2, 16, "0.876", "0.2", "0.01"},
        {2, 16, "8.76", "0.36", "0.006"}, {1, 8.2, "400", "28.2", "0.6"}, {2, 8.2, "4", "0.282", "0.006"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.lr) + " " + c.br + " " + c.tr + " in unit " + std::to_string(c.unite));
        DialogHarness h;
        h.app.settings.Unites.UniteLongueur = c.unite;
        typePoutre(h.app, 2);
        h.app.project.Portees[1] = 876;
        semelle(h.app.project.Profil, c.b, 1.5);
        Dialogue d(h);
        poserRenfort(d, c.lr, c.br, c.tr);
        EXPECT_TRUE(h.messages().empty());
        EXPECT_FALSE(d.ouvert());
    }
}

TEST(SectionDialog, OkRefusesANonNumberANonPositiveDimensionAndAFalseGeometry) {
    {
        // A box of an encased beam that is not a number: a beep and the focus.
        DialogHarness h;
        typePoutre(h.app, 2, -1);
        Dialogue d(h);
        d.saisir("Txt_EnrobageSemelles", "2,5x");
        d.ok();
        EXPECT_TRUE(d.ouvert());
        EXPECT_EQ(h.headless.beeps, 1);
        EXPECT_TRUE(h.messages().empty());
        EXPECT_EQ(d.focus(), d.boite("Txt_EnrobageSemelles"));
    }
    {
        // A profile without a root radius: the section is not defined, and
        // the profile button, which mends it, gets the focus.
        DialogHarness h;
        typePoutre(h.app, 1);
        h.app.project.Profil.RayonRaccord = 0;
        Dialogue d(h);
        d.ok();
        EXPECT_TRUE(d.ouvert());
        EXPECT_EQ(h.messages(), std::vector<std::string>{message("SECTIONNONDEFINIE")});
        EXPECT_EQ(d.focus()->objectName(), "Cmd_SelProfilAcier");
    }
    {
        // A profile read from a damaged file, a web 120 mm thick in a flange
        // 100 mm wide: the red label, and OK names both with the profile
        // button in focus.
        DialogHarness h;
        typePoutre(h.app, 1);
        h.app.project.Profil.Largeur = 10;
        h.app.project.Profil.EpaisseurAme = 12;
        Dialogue d(h);
        EXPECT_TRUE(d.controle<QLabel>("Etq_Validite")->isVisible());
        d.ok();
        EXPECT_TRUE(d.ouvert());
        EXPECT_EQ(h.messages(), std::vector<std::string>{message("AMENONPLUSETROITEQUESEMELLE",
                                                                 "tw = 120 mm, b = 100 mm")});
        EXPECT_EQ(d.focus()->objectName(), "Cmd_SelProfilAcier");
    }
    {
        // A YLM beam without overhang: the overhang's range, from above 0 to
        // what leaves a top flange of tw + 2 r.
        DialogHarness h;
        typePoutre(h.app, 6);
        Dialogue d(h, true);
        d.saisir("Txt_Plat(0)", "0");
        d.ok();
        EXPECT_TRUE(d.ouvert());
        ASSERT_EQ(h.messages().size(), 1u);
        EXPECT_EQ(h.messages()[0].rfind(message("COTEHORSLIMITES", "bd (> 0 mm - "), 0), 0u)
            << h.messages()[0];
        EXPECT_EQ(d.focus(), d.boite("Txt_Plat(0)"));
    }
    {
        // A geometry the check refuses that no box explains: the red label,
        // and OK says the section is not defined.
        DialogHarness h;
        typePoutre(h.app, 4);
        Dialogue d(h, false);
        EXPECT_TRUE(d.controle<QLabel>("Etq_Validite")->isVisible());
        d.ok();
        EXPECT_TRUE(d.ouvert());
        EXPECT_EQ(h.messages(), std::vector<std::string>{message("SECTIONNONDEFINIE")});
    }
}

// A GWX intermediate beam under a flange 30 cm wide (tf 2 cm): its plate is
// 10 to 60 cm wider than the flange, 0.6 cm to 3 tf thick, and the slab
// units bear 4 cm to (br - b - 2) / 2. A value out of its range, letters or
// a number too large to convert are each refused naming the box and the
// range in mm, with the focus on it, and nothing is stored. A plate 10 cm
// wider than the flange leaves the units one bearing, (400 - 300 - 20) / 2 =
// 40 mm, named once.
TEST(SectionDialog, ASlimFloorBoxOutOfRangeIsNamedWithItsRange) {
    struct Cas {
        const char* boite;
        const char* texte;
        const char* detail;
        const char* plat = "500";
    } cas[] = {
        {"Txt_Plat(0)", "390", "b (400 mm - 900 mm)"},
        {"Txt_Plat(0)", "abc", "b (400 mm - 900 mm)"},
        {"Txt_Plat(1)", "5", "t (6 mm - 60 mm)"},
        {"Txt_Plat(1)", "1e40", "t (6 mm - 60 mm)"},
        {"Txt_Plat(3)", "95", "Ls (40 mm - 90 mm)"},  // (500 - 300 - 20) / 2
        {"Txt_Plat(3)", "1e40", "Ls (40 mm - 90 mm)"},
        {"Txt_Plat(3)", "45", "Ls (40 mm)", "400"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.boite) + " = " + c.texte);
        DialogHarness h;
        typePoutre(h.app, 3);
        h.app.project.PoutreDeRive = 0;
        h.app.project.Profil.Largeur = 30;
        h.app.project.Profil.EpaisseurSemelle = 2;
        projetEnregistre(h.app);
        const ProjectData avant = h.app.project;
        Dialogue d(h);
        d.saisir("Txt_Plat(0)", c.plat);
        d.saisir("Txt_Plat(1)", "20");
        d.saisir("Txt_Plat(3)", "40");
        d.saisir(c.boite, c.texte);
        d.ok();
        EXPECT_TRUE(d.ouvert());
        EXPECT_EQ(h.messages(), std::vector<std::string>{message("COTEHORSLIMITES", c.detail)});
        EXPECT_EQ(d.focus(), d.boite(c.boite));
        EXPECT_TRUE(h.app.project == avant);
        EXPECT_EQ(drapeaux(h.app.run), (Drapeaux{-1, -1, 0, 0}));
    }
}

// KZT type B carries its plate on top of the T's web, and the plate's
// thickness box says its unit.
TEST(SectionDialog, KztBCallsItsPlateTheTopPlate) {
    DialogHarness h("UK");
    typePoutre(h.app, 5);
    Dialogue d(h, true);
    EXPECT_EQ(d.controle<QGroupBox>("Cdr_PoutreIntegree")->title().toStdString(),
              texteCle("PLATSUPERIEURAPPUI", "UK"));
    EXPECT_EQ(d.controle<QLabel>("Etq_Plat(1)")->text().toStdString(), "t (mm) =");
}

TEST(SectionDialog, OkWithoutAnEditLeavesEveryFlag) {
    // Each beam type as a new project sets it, and an encased beam with an
    // intermediate layer and a plate: nothing read back from the boxes counts
    // as a change.
    struct Cas {
        int type, enrobee;
        bool plat, intermediaire;
    };
    for (const Cas c : {Cas{1, 0, false, false}, Cas{2, 0, true, false}, Cas{2, -1, true, true},
                        Cas{3, 0, false, false}, Cas{4, 0, false, false}, Cas{5, 0, false, false},
                        Cas{6, 0, false, false}}) {
        SCOPED_TRACE(c.type);
        DialogHarness h;
        typePoutre(h.app, c.type, c.enrobee);
        ProjectData& p = h.app.project;
        if (c.plat) {
            p.Renfort = {-1, 180, 12.5, 1.2, "S275"};
        }
        if (c.intermediaire) {
            p.ArmaturesPoutre.DiametresLitIntermediaire[0] = 1.2;
            p.ArmaturesPoutre.PositionLitIntermediaire = 6.5;
        }
        projetEnregistre(h.app);
        const ProjectData avant = p;
        const Drapeaux drapeauxAvant = drapeaux(h.app.run);
        Dialogue d(h, true);
        if (c.intermediaire) {
            EXPECT_EQ(LireValeur(d.boite("Txt_PosLitInt")), 65);
        }
        d.ok();
        EXPECT_FALSE(d.ouvert());
        EXPECT_EQ(drapeaux(h.app.run), drapeauxAvant);
        EXPECT_TRUE(h.app.project.Profil == avant.Profil);
        EXPECT_TRUE(h.app.project.Renfort == avant.Renfort);
    }
}

TEST(SectionDialog, CommitOfAChange) {
    // A new plate takes the grade of the profile; the flags follow.
    DialogHarness h;
    typePoutre(h.app, 2);
    ProjectData& p = h.app.project;
    p.Renfort.NuanceRenfort = "S235";
    p.PoutreIntegree.LargeurAppui = 9;
    projetEnregistre(h.app);
    const SectionIntegree integree = p.PoutreIntegree;
    {
        Dialogue d(h);
        d.renfort()->setChecked(true);
        d.ok();
        EXPECT_FALSE(d.ouvert());
    }
    EXPECT_EQ(drapeaux(h.app.run), (Drapeaux{0, 0, -1, -1}));
    EXPECT_EQ(p.Renfort.RenfortPresent, -1);
    EXPECT_EQ(p.Renfort.NuanceRenfort, p.Profil.Nuance);
    EXPECT_DOUBLE_EQ(p.Renfort.LargeurRenfort, 11);
    EXPECT_TRUE(p.PoutreIntegree == integree);  // types 1 and 2 leave it

    // A plate already there keeps its own grade through a change.
    p.Renfort.NuanceRenfort = "S460";
    {
        Dialogue d(h);
        d.saisir("Txt_Renfort(1)", "100");
        d.ok();
    }
    EXPECT_DOUBLE_EQ(p.Renfort.LargeurRenfort, 10);
    EXPECT_EQ(p.Renfort.NuanceRenfort, "S460");
}

namespace {

// Every length the dialog reads from a box, in cm, in the order of Cote.
enum Cote { Debord, SemelleSuperieure, HauteurTe, Lr, br, tr, Appui, c, cf, PositionLit };
std::vector<double> cotesSaisies(const ProjectData& p) {
    const PlatRenfort& r = p.Renfort;
    const ArmaturesEnrobage& a = p.ArmaturesPoutre;
    return {p.Profil.Debord,     p.Profil.LargeurSemelleSuperieure, p.Profil.HauteurTe,
            r.LongueurRenfort,   r.LargeurRenfort,                  r.EpaisseurRenfort,
            p.PoutreIntegree.LargeurAppui, a.EnrobageParement,      a.EnrobageSemelles,
            a.PositionLitIntermediaire};
}

}  // namespace

TEST(SectionDialog, TypedLengthsAreCommittedAsTheProjectFileHoldsThem) {
    // A length typed in mm is read as a Single, 12.7 mm as 1.2699999809 cm,
    // and the file keeps six decimals: the commit holds the file's value, so
    // that a save and a reopening change no digit of the note. Expected, by
    // hand: the typed mm as a Single, divided by 10 to a Single, written to
    // six decimals (110.3 mm: 11.030000687 cm, 11.030001; 503.3 mm:
    // 50.329998016, 50.329998; 1999.9 mm: 199.990005493, 199.990005), and
    // bit for bit what the file gives back.
    struct Saisie {
        const char* boite;
        const char* mm;
        Cote cote;
        double cm;
    };
    struct Cas {
        int type, enrobee;
        std::vector<Saisie> saisies;
    };
    const std::vector<Cas> cas = {
        {2, -1, {{"Txt_Renfort(0)", "1999.9", Lr, 199.990005},
                 {"Txt_Renfort(1)", "110.3", br, 11.030001},
                 {"Txt_Renfort(2)", "12.7", tr, 1.27},
                 {"Txt_Enrobage", "30.7", c, 3.07},
                 {"Txt_EnrobageSemelles", "20.3", cf, 2.03},
                 {"Txt_PosLitInt", "70.9", PositionLit, 7.09}}},
        {4, 0, {{"Txt_Plat(0)", "503.3", br, 50.329998},
                {"Txt_Plat(1)", "20.3", tr, 2.03},
                {"Txt_Plat(2)", "200.3", HauteurTe, 20.030001},
                {"Txt_Plat(3)", "70.3", Appui, 7.03}}},
        {6, 0, {{"Txt_Plat(0)", "40.7", Debord, 4.07}, {"Txt_Plat(3)", "70.3", Appui, 7.03}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.type);
        DialogHarness h;
        typePoutre(h.app, k.type, k.enrobee);
        h.app.project.ArmaturesPoutre.DiametresLitIntermediaire[0] = 1.2;
        {
            Dialogue d(h, true);
            if (k.type <= 2)
                d.renfort()->setChecked(true);
            for (const Saisie& s : k.saisies)
                d.saisir(s.boite, s.mm);
            d.ok();
            ASSERT_FALSE(d.ouvert());
        }
        // Saved and opened again: the same lengths, to the last bit.
        ScratchFolder dossier;
        const std::string chemin = dossier.file("p.ZEL");
        ASSERT_TRUE(EcrireZEL(chemin, h.app.project, h.app.settings, h.app.run));
        DialogHarness relu;
        ASSERT_TRUE(relu.lireProjet(chemin));
        const std::vector<double> tenues = cotesSaisies(h.app.project);
        const std::vector<double> relues = cotesSaisies(relu.app.project);
        for (const Saisie& s : k.saisies) {
            EXPECT_DOUBLE_EQ(tenues[s.cote], s.cm) << s.boite;
            EXPECT_EQ(tenues[s.cote], relues[s.cote]) << s.boite;
        }
        // HE 200 B, b 20: the top flange 20 - 2 x 4.07 follows the overhang held.
        if (k.type == 6) {
            EXPECT_DOUBLE_EQ(tenues[SemelleSuperieure], 11.86);
            EXPECT_EQ(tenues[SemelleSuperieure], relues[SemelleSuperieure]);
        }
    }
}

TEST(SectionDialog, PlateAsWideAsTheFlangeIsWarnedAfterTheCommit) {
    DialogHarness h;
    typePoutre(h.app, 2);  // IPE 270, b 13.5
    Dialogue d(h);
    d.renfort()->setChecked(true);
    d.saisir("Txt_Renfort(1)", "130");  // within 1 cm of 135
    d.ok();
    EXPECT_FALSE(d.ouvert());
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(h.messages()[0], message("LARGEURRENFORTLARGEURSEMELLE"));
    EXPECT_DOUBLE_EQ(h.app.project.Renfort.LargeurRenfort, 13);
    EXPECT_EQ(h.app.run.DonneesDefinies[3], -1);
}

TEST(SectionDialog, SlimFloorBeamKeepsWhatItsTypeDoesNotEdit) {
    // GWX: the hT box is hidden and the stored T height stays.
    DialogHarness h;
    typePoutre(h.app, 3);
    h.app.project.Profil.HauteurTe = 12.3;
    projetEnregistre(h.app);
    Dialogue d(h, true);
    EXPECT_FALSE(d.boite("Txt_Plat(2)")->isVisible());
    EXPECT_FALSE(d.controle<QGroupBox>("Cdr_Renfort")->isVisible());
    EXPECT_TRUE(d.controle<QGroupBox>("Cdr_PoutreIntegree")->isVisible());
    d.saisir("Txt_Plat(3)", "80");
    d.ok();
    EXPECT_FALSE(d.ouvert());
    EXPECT_DOUBLE_EQ(h.app.project.PoutreIntegree.LargeurAppui, 8);
    EXPECT_DOUBLE_EQ(h.app.project.Profil.HauteurTe, 12.3);
    EXPECT_EQ(drapeaux(h.app.run), (Drapeaux{0, 0, -1, -1}));
}

TEST(SectionDialog, ValidityLabelFollowsTheGeometryCheck) {
    // GWX on its new-project plate: the slab units bear at least 4 cm.
    DialogHarness h;
    typePoutre(h.app, 3);
    Dialogue d(h);
    QLabel* etiquette = d.controle<QLabel>("Etq_Validite");
    EXPECT_FALSE(etiquette->isVisible());
    d.saisir("Txt_Plat(3)", "30");
    EXPECT_TRUE(etiquette->isVisible());
    d.ok();
    EXPECT_TRUE(d.ouvert());
    d.saisir("Txt_Plat(3)", "70");
    EXPECT_FALSE(etiquette->isVisible());
}

TEST(SectionDialog, YlmOverhangSetsTheTopFlange) {
    // HE 200 B, b 20: an overhang of 30 mm leaves a top flange of 20 - 2 x 3.
    DialogHarness h;
    typePoutre(h.app, 6);
    Dialogue d(h, true);
    EXPECT_EQ(d.controle<QLabel>("Etq_Plat(0)")->text().toStdString(), "bd (mm) =");
    EXPECT_FALSE(d.boite("Txt_Plat(1)")->isVisible());
    d.saisir("Txt_Plat(0)", "30");
    EXPECT_DOUBLE_EQ(d.forme().ProfilTravail().LargeurSemelleSuperieure, 14);
    d.ok();
    EXPECT_DOUBLE_EQ(h.app.project.Profil.Debord, 3);
    EXPECT_DOUBLE_EQ(h.app.project.Profil.LargeurSemelleSuperieure, 14);
}

TEST(SectionDialog, TooLargeAPlateStopsOnlyTheDrawing) {
    // b 13.5: a plate 30 cm wide is wider than 2 b and is not drawn, but the
    // covers typed afterwards are read all the same, and OK commits what the
    // dialog shows (the plate itself is within b + 20).
    DialogHarness h;
    typePoutre(h.app, 2, -1);
    Dialogue d(h, true);
    d.renfort()->setChecked(true);
    d.saisir("Txt_Renfort(1)", "300");
    d.saisir("Txt_Enrobage", "25");
    d.saisir("Txt_EnrobageSemelles", "35");
    EXPECT_DOUBLE_EQ(d.forme().ArmaturesTravail().EnrobageParement, 2.5);
    d.ok();
    EXPECT_FALSE(d.ouvert());
    EXPECT_DOUBLE_EQ(h.app.project.ArmaturesPoutre.EnrobageParement, 2.5);
    EXPECT_DOUBLE_EQ(h.app.project.ArmaturesPoutre.EnrobageSemelles, 3.5);
    EXPECT_DOUBLE_EQ(h.app.project.Renfort.LargeurRenfort, 30);
}

TEST(SectionDialog, ABarCountTheListDoesNotOfferIsKeptByOkWithoutAnEdit) {
    // A project file may hold a bottom-layer count outside the list's 1 to 3
    // bars (0 or 5 with a 16 mm bar): the list shows no count, and OK without
    // an edit must neither count a change nor write 0 bars over it.
    for (const int stored : {0, 5}) {
        DialogHarness h;
        typePoutre(h.app, 2, -1);
        ArmaturesEnrobage& ar = h.app.project.ArmaturesPoutre;
        ar.DiametresLitInferieur[0] = 1.6;
        ar.NombresLitInferieur[0] = stored;
        projetEnregistre(h.app);
        const Drapeaux avant = drapeaux(h.app.run);
        Dialogue d(h, true);
        EXPECT_EQ(d.liste("Cmb_NLitInf(0)")->currentIndex(), -1) << stored;
        EXPECT_EQ(d.forme().ArmaturesTravail().NombresLitInferieur[0], stored);
        d.ok();
        EXPECT_FALSE(d.ouvert());
        EXPECT_EQ(drapeaux(h.app.run), avant) << stored;
        EXPECT_EQ(h.app.project.ArmaturesPoutre.NombresLitInferieur[0], stored);
    }
}

TEST(SectionDialog, BarListsOfAnEncasedBeam) {
    DialogHarness h;
    typePoutre(h.app, 2, -1);
    ArmaturesEnrobage& ar = h.app.project.ArmaturesPoutre;
    ar.DiametreCadres = 0.8;
    ar.NombresLitInferieur[1] = 2;
    Dialogue d(h, true);
    // Stored 8 mm stirrups and 16 mm bottom bars are selected; no bar elsewhere.
    EXPECT_EQ(d.liste("Cmb_DEtrier")->currentText(), "8");
    EXPECT_EQ(d.liste("Cmb_DLitInf(0)")->currentText(), "16");
    EXPECT_EQ(d.liste("Cmb_DLitInf(1)")->currentIndex(), 0);
    EXPECT_EQ(d.liste("Cmb_DLitInf(1)")->currentText(), "Aucune");
    EXPECT_EQ(d.liste("Cmb_NLitInf(1)")->currentText(), "2 barres");
    // No bar at a bottom position: its count is locked and kept.
    EXPECT_FALSE(d.liste("Cmb_NLitInf(1)")->isEnabled());
    EXPECT_EQ(d.forme().ArmaturesTravail().NombresLitInferieur[1], 2);
    d.choisir("Cmb_DLitInf(1)", "12");
    EXPECT_TRUE(d.liste("Cmb_NLitInf(1)")->isEnabled());
    EXPECT_DOUBLE_EQ(d.forme().ArmaturesTravail().DiametresLitInferieur[1], 1.2);

    // An intermediate bar with the position at 0: a quarter of h = 27/4 cm.
    d.boite("Txt_PosLitInt")->setText("0");
    d.choisir("Cmb_DLitInt(1)", "10");
    EXPECT_TRUE(d.boite("Txt_PosLitInt")->isEnabled());
    EXPECT_DOUBLE_EQ(d.forme().ArmaturesTravail().PositionLitIntermediaire, 6.75);
    EXPECT_DOUBLE_EQ(LireValeur(d.boite("Txt_PosLitInt")), 67.5);
    d.ok();
    EXPECT_FALSE(d.ouvert());
    EXPECT_DOUBLE_EQ(h.app.project.ArmaturesPoutre.DiametresLitIntermediaire[1], 1.0);
    EXPECT_DOUBLE_EQ(h.app.project.ArmaturesPoutre.DiametresLitInferieur[1], 1.2);
}

TEST(SectionDialog, PositionOfNoIntermediateLayerIsNotRead) {
    DialogHarness h;
    typePoutre(h.app, 2, -1);
    Dialogue d(h, true);
    EXPECT_FALSE(d.boite("Txt_PosLitInt")->isEnabled());
    d.boite("Txt_PosLitInt")->setText("abc");
    d.ok();
    EXPECT_FALSE(d.ouvert());
    EXPECT_EQ(h.headless.beeps, 0);
}

TEST(SectionDialog, ImposedStrengthsShownInExpertMode) {
    // fy 3550 daN/cm2 in kN/mm2: 3550 x 0.01 / 10^2 = 0.355.
    DialogHarness h;
    typePoutre(h.app, 1);
    h.app.run.ModeExpert = -1;
    h.app.settings.Unites.UniteForce = 2;
    h.app.settings.Unites.UniteLongueur = 0;
    ProfilAcier& p = h.app.project.Profil;
    p.ValeursImposees = -1;
    p.fyImpose = 3550;
    p.fuImpose = 5100;
    Dialogue d(h);
    EXPECT_EQ(d.controle<QLabel>("Etq_Nuance")->text().toStdString(), "fy (kN/mm2) =");
    EXPECT_DOUBLE_EQ(LireValeur(texte(d.controle<QLabel>("Etq_NomNuance")->text())), 0.355);
    EXPECT_EQ(d.controle<QLabel>("Etq_Reduction")->text().toStdString(), "fu (kN/mm2) =");

    // Outside expert mode: the grade and its standard.
    h.app.run.ModeExpert = 0;
    Dialogue normal(h);
    EXPECT_EQ(normal.controle<QLabel>("Etq_Nuance")->text().toStdString(), "Nuance");
    EXPECT_EQ(normal.controle<QLabel>("Etq_NomNuance")->text().toStdString(),
              p.Nuance + " - " + p.Qualite);
}

TEST(SectionDialog, CancelWritesNothing) {
    DialogHarness h;
    typePoutre(h.app, 2, -1);
    projetEnregistre(h.app);
    const ProjectData avant = h.app.project;
    Dialogue d(h);
    d.renfort()->setChecked(true);
    d.saisir("Txt_Enrobage", "40");
    QTest::mouseClick(d.controle<QPushButton>("Cmd_Annuler"), Qt::LeftButton);
    EXPECT_FALSE(d.ouvert());
    EXPECT_TRUE(h.app.project.Renfort == avant.Renfort);
    EXPECT_TRUE(h.app.project.ArmaturesPoutre == avant.ArmaturesPoutre);
    EXPECT_EQ(drapeaux(h.app.run), (Drapeaux{-1, -1, 0, 0}));
}

// Clicks a button of the profile chooser once it is shown, after `avant`.
void repondreAuChoix(const char* bouton, std::function<void(QDialog&)> avant = {}) {
    QTimer::singleShot(0, [bouton, avant] {
        auto* choix = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(choix);
        EXPECT_EQ(choix->objectName(), "Frm_SelProfilAcier");
        if (avant)
            avant(*choix);
        QTest::mouseClick(choix->findChild<QPushButton*>(bouton), Qt::LeftButton);
        // A chooser that did not close would hold the test.
        EXPECT_FALSE(choix->isVisible());
        if (choix->isVisible())
            choix->reject();
    });
}

TEST(SectionDialog, ProfileChooserHandsBackOnlyAChangedProfile) {
    DialogHarness h;
    typePoutre(h.app, 2);
    projetEnregistre(h.app);
    Dialogue d(h);
    // The new project's record holds its own strength steps: the chooser
    // hands back the catalogue's record for the same profile.
    repondreAuChoix("Cmd_OK");
    QTest::mouseClick(d.controle<QPushButton>("Cmd_SelProfilAcier"), Qt::LeftButton);
    const ProfilAcier catalogue = d.forme().ProfilTravail();
    EXPECT_EQ(catalogue.Nom, "IPE 270");

    // Cancel, and OK on the same choice, leave the working section.
    for (const char* bouton : {"Cmd_Annuler", "Cmd_OK"}) {
        repondreAuChoix(bouton);
        QTest::mouseClick(d.controle<QPushButton>("Cmd_SelProfilAcier"), Qt::LeftButton);
        EXPECT_TRUE(d.forme().ProfilTravail() == catalogue) << bouton;
    }

    // Another profile: taken whole, shown, and committed by OK.
    repondreAuChoix("Cmd_OK", [](QDialog& choix) {
        auto* liste = choix.findChild<QListWidget*>("Lst_Profiles");
        const auto items = liste->findItems("IPE 300", Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty());
        liste->setCurrentItem(items.front());
    });
    QTest::mouseClick(d.controle<QPushButton>("Cmd_SelProfilAcier"), Qt::LeftButton);
    EXPECT_EQ(d.forme().ProfilTravail().Nom, "IPE 300");
    EXPECT_DOUBLE_EQ(d.forme().ProfilTravail().Hauteur, 30);
    EXPECT_EQ(d.controle<QLabel>("Etq_NomSection")->text(), "IPE 300");
    d.ok();
    EXPECT_EQ(h.app.project.Profil.Nom, "IPE 300");
    EXPECT_EQ(drapeaux(h.app.run), (Drapeaux{0, 0, -1, -1}));
}

TEST(SectionDialog, PicturesOfTheForm) {
    {
        DialogHarness h;
        typePoutre(h.app, 2, -1);
        ArmaturesEnrobage& ar = h.app.project.ArmaturesPoutre;
        ar.DiametresLitIntermediaire[0] = 1.2;
        ar.PositionLitIntermediaire = 8;
        Dialogue d(h);
        EXPECT_FALSE(enregistrerImage(d.forme(), "Frm_Section_enrobee").empty());
    }
    {
        DialogHarness h;
        typePoutre(h.app, 4);
        Dialogue d(h);
        EXPECT_FALSE(enregistrerImage(d.forme(), "Frm_Section_KZT_A").empty());
    }
}
