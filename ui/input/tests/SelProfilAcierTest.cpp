// The profile and grade chooser, opened as the section dialog opens it: the
// record handed in through ProfilEchange, the Tag and the record read back.
// On the shipped catalogues and on small catalogues written for each case.

#include "ui/input/Frm_SelProfilAcier.h"
#include "ui/input/tests/DialogHarness.h"

#include "core/Files.h"
#include "core/PhysicalRanges.h"
#include "core/ProjectFile.h"
#include "core/ProfileCatalogue.h"
#include "core/SteelGradeCatalogue.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace zel;
using namespace zel::test;

namespace {

// --- Small catalogues -------------------------------------------------------

ProfileRecord profil(const std::string& nom, float tf, std::vector<int16_t> normes,
                     std::vector<int16_t> livraison = {0, 0, 0}, int16_t offert = 1) {
    ProfileRecord p;
    p.nom = nom;
    p.h = 400;
    p.b = 300;
    p.tf = tf;
    p.tw = tf / 2;
    p.r = 27;
    p.livraison = std::move(livraison);
    p.normes = std::move(normes);
    p.applications = {offert};
    return p;
}

ProfileCatalogueContents profilsEssai(std::vector<ProfileSeriesContents> series) {
    ProfileCatalogueContents c;
    c.version = "T-1";
    c.columnCodes = {"C0", "C1", "C2"};
    c.conditions = {{"a0", "a1", "a2"}, {"b0", "b1", "b2"}, {"c0", "c1", ""}};
    c.standards = {{1, "EN A"}, {2, "EN B"}};
    c.applications = {"Beams"};
    c.series = std::move(series);
    return c;
}

SteelCurveRecord courbe(const std::string& nuance, const std::string& qualite,
                        const std::string& norme, int16_t code, float maxMm,
                        int16_t disponible = 1) {
    SteelCurveRecord c;
    c.nuance = nuance;
    c.qualite = qualite;
    c.norme = norme;
    c.indiceNorme = code;
    c.disponibilite = disponible;
    c.epaisseurMaxMm = maxMm;
    // The strengths of the grade's name, as the catalogue reader admits them.
    const float fy = static_cast<float>(FyNominalNuance(nuance).value_or(355));
    c.steps = {{3, fy, 470}, {16, fy - 10, 470}};
    return c;
}

SteelGradeCatalogueContents aciersEssai(std::vector<SteelCurveRecord> courbes) {
    SteelGradeCatalogueContents c;
    c.version = "A-1";
    c.standards = {{1, "EN A"}, {2, "EN B"}};
    c.curves = std::move(courbes);
    return c;
}

// A catalogue folder of its own, which the harness's project reads.
struct Catalogues {
    ScratchFolder dossier;

    void ecrire(const ProfileCatalogueContents& profils, const SteelGradeCatalogueContents& aciers) {
        const auto octets = [](const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); };
        writeAllBytes(dossier.file(NomCatalogueProfils), octets(writeProfileCatalogue(profils)));
        writeAllBytes(dossier.file(NomCatalogueAciers), octets(writeSteelGradeCatalogue(aciers)));
    }
};

// --- Driving the chooser ----------------------------------------------------

class Chooser {
public:
    explicit Chooser(DialogHarness& h) : forme_(std::make_unique<Frm_SelProfilAcier>(h.app)) {
        forme_->show();
        laisserPasser();
    }

    Frm_SelProfilAcier& forme() { return *forme_; }
    template <class T>
    T* controle(const char* nom) {
        return controleNomme<T>(*forme_, nom);
    }
    QListWidget* series() { return controle<QListWidget>("Lst_Series"); }
    QListWidget* profils() { return controle<QListWidget>("Lst_Profiles"); }
    QTableWidget* aciers() { return controle<QTableWidget>("MSH_Aciers"); }
    QTableWidget* proprietes() { return controle<QTableWidget>("Grd_Proprietes"); }
    QTableWidget* livraison() { return controle<QTableWidget>("Grd_ConditionsLivraison"); }
    QPushButton* ok() { return controle<QPushButton>("Cmd_OK"); }

    std::string serie() { return courant(series()); }
    std::string profilChoisi() { return courant(profils()); }

    void choisirSerie(const std::string& nom) { choisir(series(), nom); }
    void choisirProfil(const std::string& nom) { choisir(profils(), nom); }

    // The rows of the grade grid as "grade|quality|standard".
    std::vector<std::string> lignes() {
        std::vector<std::string> r;
        for (int n = 0; n < aciers()->rowCount(); ++n)
            r.push_back(ligne(n));
        return r;
    }
    std::string ligne(int n) {
        return cellule(aciers(), n, 1) + "|" + cellule(aciers(), n, 2) + "|" + cellule(aciers(), n, 3);
    }
    std::string ligneChoisie() {
        const int n = forme_->ligneAcier();
        return n < 0 ? "none" : ligne(n);
    }

    // A click of the mouse on row n of the grade grid as it is shown.
    void cliquerAcier(int n) {
        QTableWidget* g = aciers();
        const int y = g->rowViewportPosition(n) + g->rowHeight(n) / 2;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(g->columnWidth(0) + 5, y));
    }
    void cliquerAcier(const std::string& rangee) {
        for (int n = 0; n < aciers()->rowCount(); ++n)
            if (ligne(n) == rangee)
                return cliquerAcier(n);
        throw std::runtime_error("no grade row " + rangee);
    }

    void cliquerOK() { QTest::mouseClick(ok(), Qt::LeftButton); }
    // A click on the box of the check box "Imposed fy".
    void cliquerImpose() {
        auto* cch = controle<QCheckBox>("CCh_fyImpose");
        QTest::mouseClick(cch, Qt::LeftButton, {}, QPoint(8, cch->height() / 2));
    }

    static std::string cellule(QTableWidget* g, int ligne, int colonne) {
        const QTableWidgetItem* c = g->item(ligne, colonne);
        return c ? c->text().toStdString() : std::string();
    }

private:
    static std::string courant(QListWidget* l) {
        return l->currentItem() ? l->currentItem()->text().toStdString() : std::string();
    }
    static void choisir(QListWidget* l, const std::string& nom) {
        const auto trouves = l->findItems(QString::fromStdString(nom), Qt::MatchExactly);
        if (trouves.isEmpty())
            throw std::runtime_error("no item " + nom);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(trouves.front()).center());
    }

    std::unique_ptr<Frm_SelProfilAcier> forme_;
};

void remettre(ProfilAcier& p, const std::string& serie, const std::string& nom,
              const std::string& nuance, const std::string& qualite, const std::string& norme) {
    p.Serie = serie;
    p.Nom = nom;
    p.Nuance = nuance;
    p.Qualite = qualite;
    p.Norme = norme;
    p.Courbe.Nom = norme;
}

// The project's section handed to the chooser as the section dialog hands it.
void donnerIPE300(DialogHarness& h) {
    remettre(h.app.project.ProfilEchange, "IPE", "IPE 300", "S355", "JR/J0/J2/K2", "EN 10025-2");
}

// A record as the chooser hands it back for IPE 300 in S355: opened, OK.
ProfilAcier choisiUneFois(DialogHarness& h) {
    donnerIPE300(h);
    Chooser c(h);
    c.cliquerOK();
    EXPECT_EQ(c.forme().Tag(), "MODIF");
    return h.app.project.ProfilEchange;
}

}  // namespace

// --- Loading ----------------------------------------------------------------

TEST(SelProfilAcier, OpensOnTheProfileAndTheGradeHandedIn) {
    DialogHarness h;
    donnerIPE300(h);
    const ProjectData avant = h.app.project;
    Chooser c(h);
    EXPECT_EQ(c.serie(), "IPE");
    EXPECT_EQ(c.profilChoisi(), "IPE 300");
    EXPECT_EQ(c.ligneChoisie(), "S355|JR/J0/J2/K2|EN 10025-2");
    EXPECT_TRUE(c.ok()->isEnabled());
    EXPECT_TRUE(h.headless.messages.empty());
    EXPECT_EQ(c.controle<QLabel>("Etq_VersionBD")->text(), "v. 1.00   ");
    EXPECT_EQ(c.controle<QLabel>("Etq_VersionBDAciers")->text(), "v. 1.00   ");
    // The working record has the catalogue's dimensions and curve.
    const ProfilAcier& p = c.forme().CopieProfil();
    EXPECT_NEAR(p.Hauteur, 30, 1e-6);
    EXPECT_NEAR(p.EpaisseurSemelle, 1.07, 1e-6);
    EXPECT_EQ(p.Courbe.NombrePaliers, 6);
    EXPECT_NEAR(p.Courbe.EpaisseurMax, 15, 1e-6);
    EXPECT_EQ(p.VersionCatalogue, "1.00   ");
    // Normal mode: no imposed strengths offered.
    EXPECT_FALSE(c.controle<QCheckBox>("CCh_fyImpose")->isVisible());
    EXPECT_FALSE(c.controle<QGroupBox>("Cdr_fyImpose")->isVisible());
    // Nothing is handed back while the chooser is open.
    EXPECT_TRUE(h.app.project == avant);
    enregistrerImage(c.forme(), "Frm_SelProfilAcier");
}

// The section of a saved project, chosen earlier in the chooser, is found again.
TEST(SelProfilAcier, OpensOnTheSectionOfAProjectFile) {
    ScratchFolder dossier;
    const std::string chemin = dossier.file("poutre.ZEL");
    {
        DialogHarness h;
        remettre(h.app.project.ProfilEchange, "HE", "HE 200 A", "S275", "N/NL", "EN 10025-3");
        Chooser c(h);
        c.cliquerOK();
        ASSERT_EQ(c.forme().Tag(), "MODIF");
        h.app.project.Profil = h.app.project.ProfilEchange;
        ASSERT_TRUE(EcrireZEL(chemin, h.app.project, h.app.settings, h.app.run));
    }
    DialogHarness h;
    ASSERT_TRUE(h.lireProjet(chemin));
    h.app.project.ProfilEchange = h.app.project.Profil;
    Chooser c(h);
    EXPECT_EQ(c.profilChoisi(), "HE 200 A");
    EXPECT_EQ(c.ligneChoisie(), "S275|N/NL|EN 10025-3");
    EXPECT_TRUE(h.headless.messages.empty());
}

TEST(SelProfilAcier, CaptionsComeFromTheLanguageSection) {
    DialogHarness h("UK");
    donnerIPE300(h);
    Chooser c(h);
    EXPECT_EQ(c.forme().windowTitle(), "Choice of the rolled profile and its steel");
    EXPECT_EQ(c.controle<QPushButton>("Cmd_Annuler")->text(), "Cancel");
    EXPECT_EQ(c.controle<QGroupBox>("Cdr_Aciers")->title(), "Steels");
    EXPECT_EQ(c.controle<QLabel>("Etq_ColAcier(3)")->text(), "Standard");
    EXPECT_EQ(Chooser::cellule(c.proprietes(), 0, 0), "Profile");
    EXPECT_EQ(Chooser::cellule(c.proprietes(), 4, 0), ">   Dimensions");
    EXPECT_EQ(Chooser::cellule(c.proprietes(), 10, 0), ">   Section properties");
}

TEST(SelProfilAcier, WithoutItsSectionTheFormKeepsItsOwnCaptionsSilently) {
    DialogHarness h;
    ScratchFolder langue;
    writeAllBytes(langue.file("ZEL_F.MSG"), "Textes\r\n#PAGENOTE\r\nDate\r\n");
    ScopedLanguageFiles ailleurs(langue.folder(), "F");
    donnerIPE300(h);
    Chooser c(h);
    EXPECT_EQ(c.controle<QPushButton>("Cmd_Annuler")->text(), "Annuler");
    EXPECT_EQ(c.controle<QLabel>("Etq_ColAcier(1)")->text(), "Nuance");
    EXPECT_TRUE(h.headless.messages.empty());
    EXPECT_EQ(c.ligneChoisie(), "S355|JR/J0/J2/K2|EN 10025-2");
}

// Section properties of two rolled profiles against the EN 10365 tables
// (four significant figures), as the grid shows them.
TEST(SelProfilAcier, PropertiesOfTheProfileAgainstThePublishedTables) {
    struct Publie {
        const char *serie, *nom, *ht;
        double A, masse, Iy, Iz, Wely, Wply, Welz, It, Iw;
    } publies[] = {
        {"IPE", "IPE 300", " 300.0", 53.81, 42.2, 8356, 603.8, 557.1, 628.4, 80.50, 20.12, 125.9e3},
        {"HE", "HE 200 A", " 190.0", 53.83, 42.3, 3692, 1336, 388.6, 429.5, 133.6, 20.98, 108.0e3},
    };
    for (const Publie& p : publies) {
        SCOPED_TRACE(p.nom);
        DialogHarness h;
        remettre(h.app.project.ProfilEchange, p.serie, p.nom, "S355", "JR/J0/J2/K2", "EN 10025-2");
        Chooser c(h);
        const auto valeur = [&](int ligne) { return std::stod(Chooser::cellule(c.proprietes(), ligne, 1)); };
        const auto proche = [](double calcule, double publie, double tolerance) {
            EXPECT_NEAR(calcule, publie, tolerance * publie);
        };
        EXPECT_EQ(Chooser::cellule(c.proprietes(), 0, 1), p.nom);
        EXPECT_EQ(Chooser::cellule(c.proprietes(), 1, 1), "S355");
        EXPECT_EQ(Chooser::cellule(c.proprietes(), 11, 0), "A (cm2)");
        proche(valeur(11), p.A, 1e-3);
        // The published mass is rounded to 0.1 kg/m.
        proche(valeur(12), p.masse, 2e-3);
        proche(valeur(14), p.Iy, 1e-3);
        proche(valeur(15), p.Iz, 1e-3);
        proche(valeur(16), p.Wely, 1e-3);
        proche(valeur(17), p.Wply, 1e-3);
        proche(valeur(18), p.Welz, 1e-3);
        proche(valeur(20), p.It, 1e-3);
        proche(valeur(21), p.Iw, 1e-3);
        // Lengths in mm whatever the display units.
        EXPECT_EQ(Chooser::cellule(c.proprietes(), 5, 1), p.ht);
    }
}

TEST(SelProfilAcier, AProfileNotInTheCatalogueIsReportedAndNothingIsChosen) {
    DialogHarness h;
    remettre(h.app.project.ProfilEchange, "IPE", "IPE 999", "S355", "JR/J0/J2/K2", "EN 10025-2");
    Chooser c(h);
    EXPECT_EQ(h.messages(),
              std::vector<std::string>{"IPE 999 : profilé non trouvé dans la base de données"});
    EXPECT_EQ(c.serie(), "IPE");
    EXPECT_EQ(c.profilChoisi(), "");
    EXPECT_EQ(c.ligneChoisie(), "none");
    EXPECT_FALSE(c.ok()->isEnabled());
    // The user picks another profile: the grade handed in is found for it.
    c.choisirProfil("IPE 270");
    EXPECT_EQ(c.ligneChoisie(), "S355|JR/J0/J2/K2|EN 10025-2");
    EXPECT_TRUE(c.ok()->isEnabled());
}

TEST(SelProfilAcier, AProfileNotInTheCatalogueIsReportedInTheProgramsLanguage) {
    DialogHarness h("UK");
    remettre(h.app.project.ProfilEchange, "IPE", "IPE 999", "S355", "JR/J0/J2/K2", "EN 10025-2");
    Chooser c(h);
    EXPECT_EQ(h.messages(), std::vector<std::string>{"IPE 999: profile not found in the section catalogue."});
}

// A missing or damaged catalogue: the dialog opens with what could be read.
TEST(SelProfilAcier, ACatalogueThatCannotBeReadLeavesTheDialogUsable) {
    const auto lire = [](const char* nom) {
        const std::vector<uint8_t> b = readAllBytes(std::string(ZEL_TEST_SHARE_DIR) + nom);
        return std::string(b.begin(), b.end());
    };
    const std::string profils = lire(NomCatalogueProfils);
    const std::string aciers = lire(NomCatalogueAciers);
    struct Cas {
        const char* quoi;
        std::string profils, aciers;  // empty: no file
    } cas[] = {
        {"no catalogues", "", ""},
        {"profiles cut short", profils.substr(0, 300), aciers},
        {"grades cut short", profils, aciers.substr(0, 200)},
        {"garbage", std::string(500, '\xff'), std::string(500, '\x7f')},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        DialogHarness h;
        ScratchFolder dossier;
        if (!k.profils.empty())
            writeAllBytes(dossier.file(NomCatalogueProfils), k.profils);
        if (!k.aciers.empty())
            writeAllBytes(dossier.file(NomCatalogueAciers), k.aciers);
        h.app.run.RepCatalogues = dossier.folder();
        donnerIPE300(h);
        const ProjectData avant = h.app.project;
        Chooser c(h);
        EXPECT_TRUE(h.aMontre("[InitialiseNewCatalogue]:") || h.aMontre("[InitialiseBaseAciers]:"));
        // A box names the catalogue it could not read.
        const std::string nomme = k.profils != profils ? NomCatalogueProfils : NomCatalogueAciers;
        const std::vector<std::string> boites = h.messages();
        EXPECT_TRUE(std::any_of(boites.begin(), boites.end(), [&](const std::string& m) {
            return m.find(" (" + dossier.file(nomme) + ")") != std::string::npos;
        })) << testing::PrintToString(boites);
        // Whatever was listed, OK waits for a profile and a grade row.
        EXPECT_EQ(c.ok()->isEnabled(), c.profilChoisi() != "" && c.ligneChoisie() != "none");
        c.forme().reject();
        EXPECT_TRUE(h.app.project == avant);
    }
}

// --- Filtering the grades by the profile -------------------------------------

// Curves of EN A stop at 40 mm; HX 40 is delivered under EN A, HX 39 under no
// standard, HX 41 under EN A but thicker than its curves.
class Filtre : public ::testing::Test {
protected:
    void SetUp() override {
        cat.ecrire(profilsEssai({{"HX",
                                  {profil("HX 39", 39, {0, 0}), profil("HX 40", 40, {1, 0}, {2, 0, 1}),
                                   profil("HX 41", 41, {1, 0}), profil("HX 99", 99, {0, 0})}},
                                 {"HV", {profil("HV 1", 20, {1, 1}, {0, 0, 0}, 0)}}}),
                   aciersEssai({courbe("S355", "J2", "EN A", 1, 40), courbe("S355", "J2", "EN B", 2, 80),
                                courbe("S460", "M", "EN B", 2, 80),
                                courbe("S235", "JR", "EN B", 2, 80, 0)}));
        h.app.run.RepCatalogues = cat.dossier.folder();
        remettre(h.app.project.ProfilEchange, "HX", "HX 40", "S355", "J2", "EN A");
    }
    Catalogues cat;
    DialogHarness h;
};

TEST_F(Filtre, AThicknessEqualToTheMaximumIsListedAndAccepted) {
    Chooser c(h);
    EXPECT_EQ(c.lignes(), std::vector<std::string>{"S355|J2|EN A"});
    EXPECT_EQ(c.ligneChoisie(), "S355|J2|EN A");
    c.cliquerOK();
    EXPECT_FALSE(c.forme().isVisible());
    EXPECT_EQ(c.forme().Tag(), "MODIF");
    EXPECT_EQ(h.app.project.ProfilEchange.Nom, "HX 40");
    EXPECT_NEAR(h.app.project.ProfilEchange.Courbe.EpaisseurMax, 4, 1e-6);
    EXPECT_TRUE(h.headless.messages.empty());
}

// HX 41 is delivered under EN A only, whose curve stops at 40 mm: no row.
TEST_F(Filtre, AThickerProfileListsNoCurveAndCannotBeAccepted) {
    Chooser c(h);
    c.choisirProfil("HX 41");
    EXPECT_TRUE(c.lignes().empty());
    EXPECT_EQ(c.ligneChoisie(), "none");
    EXPECT_FALSE(c.ok()->isEnabled());
    auto* note = c.controle<QLabel>("Etq_AucunAcier");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text().toStdString(), texteCle("AUCUNACIERPROFIL"));
    EXPECT_EQ(Chooser::cellule(c.proprietes(), 0, 1), "HX 41");
    EXPECT_EQ(Chooser::cellule(c.proprietes(), 1, 1), "");
    enregistrerImage(c.forme(), "Frm_SelProfilAcier-no-grade");
    // Back to a profile with grades: the note goes, OK comes back.
    c.choisirProfil("HX 40");
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(c.ok()->isEnabled());
}

TEST_F(Filtre, AProfileUnderNoStandardListsEveryAvailableCurveThatCoversIt) {
    Chooser c(h);
    c.choisirProfil("HX 39");
    // S235 is not available (code 0); every other curve covers 39 mm.
    EXPECT_EQ(c.lignes(), (std::vector<std::string>{"S355|J2|EN A", "S355|J2|EN B", "S460|M|EN B"}));
    c.cliquerAcier("S460|M|EN B");
    EXPECT_EQ(c.ligneChoisie(), "S460|M|EN B");
    // A click below the last row chooses nothing.
    QTableWidget* g = c.aciers();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(20, 4 * g->rowHeight(0)));
    EXPECT_EQ(c.ligneChoisie(), "S460|M|EN B");
    c.choisirProfil("HX 99");
    EXPECT_TRUE(c.lignes().empty());
    EXPECT_FALSE(c.ok()->isEnabled());
}

TEST_F(Filtre, DeliveryConditionsShowTheColumnOfEachValue) {
    Chooser c(h);
    // Values (2, 0, 1): column 2 of condition 0 and column 1 of condition 2.
    ASSERT_EQ(c.livraison()->rowCount(), 2);
    EXPECT_EQ(Chooser::cellule(c.livraison(), 0, 0), "a2");
    EXPECT_EQ(Chooser::cellule(c.livraison(), 1, 0), "c1");
    EXPECT_EQ(c.livraison()->rowHeight(1), c.livraison()->rowHeight(0));
    EXPECT_TRUE(c.livraison()->isVisible());
    // All values 0: the grid and its title are hidden.
    c.choisirProfil("HX 39");
    EXPECT_FALSE(c.livraison()->isVisible());
    EXPECT_FALSE(c.controle<QLabel>("Etq_ConditionsLivraison")->isVisible());
}

TEST_F(Filtre, ASeriesWithoutOfferedProfilesDisablesTheChoice) {
    Chooser c(h);
    c.choisirSerie("HV");
    EXPECT_EQ(c.profils()->count(), 0);
    EXPECT_FALSE(c.profils()->isEnabled());
    EXPECT_FALSE(c.ok()->isEnabled());
    EXPECT_FALSE(c.aciers()->isVisible());
    EXPECT_FALSE(c.proprietes()->isVisible());
    ASSERT_EQ(c.livraison()->rowCount(), 1);
    EXPECT_TRUE(c.livraison()->isVisible());
    EXPECT_EQ(Chooser::cellule(c.livraison(), 0, 0), "Cette série ne propose aucun profilé.");
    // Back to a series with profiles: its first one is chosen.
    c.choisirSerie("HX");
    EXPECT_EQ(c.profilChoisi(), "HX 39");
    EXPECT_TRUE(c.profils()->isEnabled());
    EXPECT_TRUE(c.ok()->isEnabled());
}

// A profile thicker than its curve by less than the listing's margin is
// listed, and refused by OK, which leaves the dialog open.
TEST(SelProfilAcier, OkRefusesAProfileThickerThanTheCurve) {
    Catalogues cat;
    cat.ecrire(profilsEssai({{"HX", {profil("HX 40+", 40.0002f, {1, 0})}}}),
               aciersEssai({courbe("S355", "J2", "EN A", 1, 40)}));
    DialogHarness h;
    h.app.run.RepCatalogues = cat.dossier.folder();
    remettre(h.app.project.ProfilEchange, "HX", "HX 40+", "S355", "J2", "EN A");
    const ProjectData avant = h.app.project;
    Chooser c(h);
    ASSERT_EQ(c.ligneChoisie(), "S355|J2|EN A");
    c.cliquerOK();
    EXPECT_EQ(h.messages(), std::vector<std::string>{texteCle("EPAISSEURSUPAEPAISSEURMAX")});
    EXPECT_TRUE(c.forme().isVisible());
    EXPECT_EQ(c.forme().Tag(), "");
    EXPECT_TRUE(h.app.project == avant);
}

// --- Keeping the grade when the profile changes ------------------------------

// Profiles under no standard list every curve that covers them: P30 all six,
// P50 those of 80 mm and more, P90 those of 100 mm.
TEST(SelProfilAcier, AnotherProfileKeepsTheGradeByTheFallbacks) {
    Catalogues cat;
    cat.ecrire(profilsEssai({{"P", {profil("P30", 30, {0, 0}), profil("P50", 50, {0, 0}),
                                     profil("P90", 90, {0, 0})}}}),
               aciersEssai({courbe("S355", "J2", "EN A", 1, 40), courbe("S355", "J2", "EN B", 2, 80),
                            courbe("S355", "K2", "EN B", 2, 100), courbe("S460", "M", "EN B", 2, 100),
                            courbe("S235", "JR", "EN A", 1, 100), courbe("S420", "N", "EN A", 1, 40)}));
    struct Cas {
        const char* choisi;  // on P30
        const char* profil;  // then clicked
        const char* garde;
    } cas[] = {
        {"S355|J2|EN B", "P50", "S355|J2|EN B"},  // same grade, quality and curve
        {"S355|J2|EN A", "P50", "S355|J2|EN B"},  // same grade and quality
        {"S355|J2|EN B", "P90", "S355|K2|EN B"},  // same grade
        {"S235|JR|EN A", "P90", "S235|JR|EN A"},
        {"S420|N|EN A", "P50", "S355|J2|EN B"},   // none: the first row
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.choisi) + " then " + k.profil);
        DialogHarness h;
        h.app.run.RepCatalogues = cat.dossier.folder();
        remettre(h.app.project.ProfilEchange, "P", "P30", "S355", "J2", "EN A");
        Chooser c(h);
        c.cliquerAcier(k.choisi);
        ASSERT_EQ(c.ligneChoisie(), k.choisi);
        c.choisirProfil(k.profil);
        EXPECT_EQ(c.ligneChoisie(), k.garde);
        EXPECT_EQ(c.forme().CopieProfil().Nuance + "|" + c.forme().CopieProfil().Qualite + "|" +
                      c.forme().CopieProfil().Norme,
                  k.garde);
    }
}

// Many grades: a click picks the row under the pointer counted from the first
// row shown; a grade handed in below row 100 is scrolled to its ten.
TEST(SelProfilAcier, ARowIsPickedWhereItIsShown) {
    Catalogues cat;
    std::vector<SteelCurveRecord> courbes;
    for (int k = 0; k < 120; ++k)
        courbes.push_back(courbe("S355", "Q" + std::to_string(k), "EN A", 1, 80));
    cat.ecrire(profilsEssai({{"P", {profil("P30", 30, {1, 0})}}}), aciersEssai(courbes));
    struct Cas {
        int donne;
        int haut;  // first row shown after loading
    } cas[] = {{0, 0}, {57, 50}, {99, 90}, {105, 0}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.donne);
        DialogHarness h;
        h.app.run.RepCatalogues = cat.dossier.folder();
        remettre(h.app.project.ProfilEchange, "P", "P30", "S355", "Q" + std::to_string(k.donne), "EN A");
        Chooser c(h);
        EXPECT_EQ(c.forme().ligneAcier(), k.donne);
        EXPECT_EQ(c.aciers()->verticalScrollBar()->value(), k.haut);
        EXPECT_EQ(c.aciers()->rowAt(1), k.haut);
    }
    DialogHarness h;
    h.app.run.RepCatalogues = cat.dossier.folder();
    remettre(h.app.project.ProfilEchange, "P", "P30", "S355", "Q0", "EN A");
    Chooser c(h);
    c.aciers()->verticalScrollBar()->setValue(4);
    laisserPasser();
    QTableWidget* g = c.aciers();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(20, g->rowHeight(4) / 2));
    EXPECT_EQ(c.ligneChoisie(), "S355|Q4|EN A");
    EXPECT_EQ(c.forme().CopieProfil().Qualite, "Q4");
    EXPECT_EQ(Chooser::cellule(c.proprietes(), 2, 1), "Q4");
    // A row chosen by the program outside the grid changes nothing.
    c.forme().SelectionnerAcier(-1);
    c.forme().SelectionnerAcier(120);
    EXPECT_EQ(c.ligneChoisie(), "S355|Q4|EN A");
}

// --- OK, Cancel and what is handed back ---------------------------------------

TEST(SelProfilAcier, OkWithoutAChangeHandsNothingBack) {
    DialogHarness h;
    ProfilAcier choisi = choisiUneFois(h);
    // Imposed strengths outside expert mode stay as they were handed in.
    choisi.ValeursImposees = -1;
    choisi.fyImpose = 2750;
    choisi.fuImpose = 4300;
    h.app.project.ProfilEchange = choisi;
    const ProjectData avant = h.app.project;
    const RunState etat = h.app.run;
    Chooser c(h);
    c.cliquerOK();
    EXPECT_FALSE(c.forme().isVisible());
    EXPECT_EQ(c.forme().Tag(), "");
    EXPECT_TRUE(h.app.project == avant);
    EXPECT_EQ(h.app.run.DonneesEnregistrees, etat.DonneesEnregistrees);
    EXPECT_EQ(h.app.run.ResultatsValides, etat.ResultatsValides);
    EXPECT_EQ(h.app.run.DonneesModifiees, etat.DonneesModifiees);
}

TEST(SelProfilAcier, CancelEscAndTheCloseBoxHandNothingBack) {
    const std::pair<const char*, std::function<void(Chooser&)>> sorties[] = {
        {"Cancel", [](Chooser& c) { QTest::mouseClick(c.controle<QPushButton>("Cmd_Annuler"), Qt::LeftButton); }},
        {"Esc", [](Chooser& c) { QTest::keyClick(&c.forme(), Qt::Key_Escape); }},
        {"close box", [](Chooser& c) { c.forme().close(); }},
    };
    for (const auto& [quoi, sortir] : sorties) {
        SCOPED_TRACE(quoi);
        DialogHarness h;
        donnerIPE300(h);
        const ProjectData avant = h.app.project;
        Chooser c(h);
        c.choisirSerie("HE");
        c.choisirProfil("HE 200 A");
        sortir(c);
        EXPECT_FALSE(c.forme().isVisible());
        EXPECT_EQ(c.forme().Tag(), "");
        EXPECT_TRUE(h.app.project == avant);
    }
}

TEST(SelProfilAcier, AChangeHandsBackTheWholeRecordWithTheFieldsItDoesNotEdit) {
    DialogHarness h;
    donnerIPE300(h);
    ProfilAcier& echange = h.app.project.ProfilEchange;
    echange.Debord = 1.5;
    echange.LargeurSemelleSuperieure = 7;
    echange.HauteurTe = 12;
    echange.ValeursImposees = -1;
    echange.fyImpose = 2750;
    ProjectData attendu = h.app.project;
    const RunState etat = h.app.run;
    Chooser c(h);
    c.choisirSerie("HE");
    c.choisirProfil("HE 200 A");
    c.cliquerOK();
    EXPECT_EQ(c.forme().Tag(), "MODIF");
    const ProfilAcier& rendu = h.app.project.ProfilEchange;
    EXPECT_EQ(rendu.Serie, "HE");
    EXPECT_EQ(rendu.Nom, "HE 200 A");
    EXPECT_NEAR(rendu.Hauteur, 19, 1e-6);
    EXPECT_EQ(rendu.Debord, 1.5);
    EXPECT_EQ(rendu.LargeurSemelleSuperieure, 7);
    EXPECT_EQ(rendu.HauteurTe, 12);
    // Outside expert mode a change drops the imposed strengths, not their values.
    EXPECT_EQ(rendu.ValeursImposees, 0);
    EXPECT_EQ(rendu.fyImpose, 2750);
    // Only ProfilEchange changed; the chooser raises no flag.
    attendu.ProfilEchange = rendu;
    EXPECT_TRUE(h.app.project == attendu);
    EXPECT_EQ(h.app.run.DonneesEnregistrees, etat.DonneesEnregistrees);
    EXPECT_EQ(h.app.run.ResultatsValides, etat.ResultatsValides);
    EXPECT_EQ(h.app.run.DonneesModifiees, etat.DonneesModifiees);
}

TEST(SelProfilAcier, AnotherGradeIsAChange) {
    DialogHarness h;
    h.app.project.ProfilEchange = choisiUneFois(h);
    Chooser c(h);
    c.cliquerAcier("S275|JR/J0/J2|EN 10025-2");
    EXPECT_EQ(Chooser::cellule(c.proprietes(), 1, 1), "S275");
    c.cliquerOK();
    EXPECT_EQ(c.forme().Tag(), "MODIF");
    EXPECT_EQ(h.app.project.ProfilEchange.Nuance, "S275");
    EXPECT_EQ(h.app.project.ProfilEchange.Courbe.Paliers[1].fy, 275);
}

// From the keyboard alone: Tab goes round the lists and grids to OK and back
// without sticking in a grid; the arrows choose the profile and the grade
// row above or below the chosen one, as a click does, and stop at the ends.
TEST(SelProfilAcier, TheKeyboardChoosesProfileAndGradeAndTabLeavesEveryGrid) {
    DialogHarness h;
    donnerIPE300(h);
    Chooser c(h);
    c.forme().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&c] { return QApplication::activeWindow() == &c.forme(); }));
    const auto focus = [] { return QApplication::focusWidget(); };
    c.series()->setFocus();
    std::vector<std::string> tour;
    do {
        tour.push_back(focus()->objectName().toStdString());
        QTest::keyClick(focus(), Qt::Key_Tab);
    } while (focus() != c.series() && tour.size() < 20);
    EXPECT_EQ(focus(), c.series()) << testing::PrintToString(tour);
    for (const char* nom : {"Lst_Profiles", "MSH_Aciers", "Cmd_OK", "Cmd_Annuler"})
        EXPECT_NE(std::find(tour.begin(), tour.end(), nom), tour.end()) << nom;

    QTest::keyClick(c.profils(), Qt::Key_Down);
    EXPECT_EQ(c.profilChoisi(), "IPE 330");
    const int choisie = c.forme().ligneAcier();
    ASSERT_GE(choisie, 1);  // S355 comes after S235 and S275
    const std::string dessus = c.ligne(choisie - 1);
    QTest::keyClick(c.aciers(), Qt::Key_Up);
    EXPECT_EQ(c.ligneChoisie(), dessus);
    EXPECT_EQ(Chooser::cellule(c.proprietes(), 1, 1) + "|" + Chooser::cellule(c.proprietes(), 2, 1) + "|" +
                  Chooser::cellule(c.proprietes(), 3, 1),
              dessus);
    for (int i = 0; i < choisie + 2; ++i)
        QTest::keyClick(c.aciers(), Qt::Key_Up);
    EXPECT_EQ(c.forme().ligneAcier(), 0);
    const int derniere = c.aciers()->rowCount() - 1;
    for (int i = 0; i < derniere + 2; ++i)
        QTest::keyClick(c.aciers(), Qt::Key_Down);
    EXPECT_EQ(c.forme().ligneAcier(), derniere);
    QTest::keyClick(c.aciers(), Qt::Key_Up);
    const std::string garde = c.ligneChoisie();

    c.ok()->setFocus();
    QTest::keyClick(c.ok(), Qt::Key_Space);
    EXPECT_FALSE(c.forme().isVisible());
    EXPECT_EQ(c.forme().Tag(), "MODIF");
    const ProfilAcier& rendu = h.app.project.ProfilEchange;
    EXPECT_EQ(rendu.Nom, "IPE 330");
    EXPECT_EQ(rendu.Nuance + "|" + rendu.Qualite + "|" + rendu.Norme, garde);
}

// --- Expert mode: imposed strengths ---------------------------------------------

class Expert : public ::testing::Test {
protected:
    void SetUp() override {
        h.app.project.ProfilEchange = choisiUneFois(h);
        ProfilAcier& p = h.app.project.ProfilEchange;
        p.ValeursImposees = -1;
        p.fyImpose = 3550;
        p.fuImpose = 5100;
        h.app.run.ModeExpert = -1;
        h.headless.messages.clear();
    }
    void unites(int force, int longueur) {
        h.app.settings.Unites.UniteForce = force;
        h.app.settings.Unites.UniteLongueur = longueur;
    }
    DialogHarness h;
};

TEST_F(Expert, ImposedStrengthsHandedInAreShownInTheDisplayUnits) {
    unites(2, 0);  // kN and mm
    Chooser c(h);
    EXPECT_TRUE(c.controle<QCheckBox>("CCh_fyImpose")->isVisible());
    EXPECT_TRUE(c.controle<QCheckBox>("CCh_fyImpose")->isChecked());
    EXPECT_TRUE(c.controle<QGroupBox>("Cdr_fyImpose")->isVisible());
    EXPECT_FALSE(c.aciers()->isVisible());
    EXPECT_FALSE(c.controle<QWidget>("Img_Histogrammefy")->isVisible());
    EXPECT_EQ(c.controle<QLabel>("Etq_fy")->text(), "fy (kN/mm2) =");
    EXPECT_EQ(c.controle<QLineEdit>("Txt_fy")->text(), "0.355");
    EXPECT_EQ(c.controle<QLineEdit>("Txt_fu")->text(), "0.51");
    enregistrerImage(c.forme(), "Frm_SelProfilAcier-expert");
    // Choosing a series keeps the grade grid hidden.
    c.choisirSerie("HE");
    EXPECT_FALSE(c.aciers()->isVisible());
    // Cleared, the grid and the chart come back.
    c.cliquerImpose();
    EXPECT_TRUE(c.aciers()->isVisible());
    EXPECT_FALSE(c.controle<QGroupBox>("Cdr_fyImpose")->isVisible());
}

// daN and cm: the bounds 100 and 10000 daN/cm2 and fu not below fy.
TEST_F(Expert, ImposedStrengthsWithinTheirBoundsAreAcceptedOthersRefused) {
    unites(1, 1);
    struct Cas {
        const char *fy, *fu;
        const char* refuse;  // the box that gets the focus, nullptr when accepted
        const char* tag;
    } cas[] = {
        {"100", "100", nullptr, "MODIF"},  // fu equal to fy
        {"10000", "10000", nullptr, "MODIF"},
        {"3550", "5100", nullptr, ""},     // as handed in
        {"99.99", "5100", "Txt_fy", ""},
        {"10000.01", "10000.01", "Txt_fy", ""},
        {"3550", "3549.99", "Txt_fu", ""},  // 0.01 below fy
        {"3550", "10000.01", "Txt_fu", ""},
        {"abc", "5100", "Txt_fy", ""},
        {"", "5100", "Txt_fy", ""},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.fy) + " / " + k.fu);
        h.headless.messages.clear();
        const ProjectData avant = h.app.project;
        Chooser c(h);
        c.forme().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&c.forme()));
        c.controle<QLineEdit>("Txt_fy")->setText(k.fy);
        c.controle<QLineEdit>("Txt_fu")->setText(k.fu);
        c.cliquerOK();
        laisserPasser();
        EXPECT_EQ(c.forme().Tag(), k.tag);
        if (k.refuse) {
            EXPECT_EQ(h.messages(), std::vector<std::string>{texteCle("VALEURINCORRECTE")});
            EXPECT_TRUE(c.forme().isVisible());
            EXPECT_TRUE(c.controle<QLineEdit>(k.refuse)->hasFocus());
            EXPECT_TRUE(h.app.project == avant);
            continue;
        }
        EXPECT_TRUE(h.messages().empty());
        EXPECT_FALSE(c.forme().isVisible());
        const ProfilAcier& p = h.app.project.ProfilEchange;
        EXPECT_EQ(p.ValeursImposees, -1);
        EXPECT_NEAR(p.fyImpose, std::stod(k.fy), 1e-3);
        EXPECT_NEAR(p.fuImpose, std::stod(k.fu), 1e-3);
        h.app.project = avant;
    }
}

// In kN and mm a stress of 355 N/mm2 is typed 0.355, in the user's decimal
// mark or with ".".
TEST_F(Expert, ImposedStrengthsAreReadInTheDisplayUnitsAndTheUsersDecimalMark) {
    unites(2, 0);
    struct Cas {
        const char* locale;
        const char *fy, *fu;
    } cas[] = {
        {"C", "0.275", "0.43"},
        {"fr_FR.UTF-8", "0,275", "0,43"},
        {"fr_FR.UTF-8", "0.275", "0.43"},
        {"C", "0.01", "0.01"},  // the lower bound, 100 daN/cm2
        {"C", "1", "1"},        // the upper bound, 10000 daN/cm2
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.locale) + " " + k.fy);
        ScopedLocale locale(k.locale);
        ASSERT_TRUE(locale.active());
        const ProjectData avant = h.app.project;
        h.headless.messages.clear();
        Chooser c(h);
        c.controle<QLineEdit>("Txt_fy")->setText(k.fy);
        c.controle<QLineEdit>("Txt_fu")->setText(k.fu);
        c.cliquerOK();
        EXPECT_TRUE(h.messages().empty());
        ASSERT_EQ(c.forme().Tag(), "MODIF");
        const ProfilAcier& p = h.app.project.ProfilEchange;
        EXPECT_NEAR(p.fyImpose, LireValeur(std::string(k.fy)) * 10000, 0.01);
        EXPECT_NEAR(p.fuImpose, LireValeur(std::string(k.fu)) * 10000, 0.01);
        h.app.project = avant;
    }
}

TEST_F(Expert, ClearingImposedStrengthsIsAChange) {
    Chooser c(h);
    c.cliquerImpose();
    c.cliquerOK();
    EXPECT_EQ(c.forme().Tag(), "MODIF");
    EXPECT_EQ(h.app.project.ProfilEchange.ValeursImposees, 0);
    EXPECT_EQ(h.app.project.ProfilEchange.fyImpose, 3550);
}

TEST_F(Expert, TickingImposedStrengthsIsAChange) {
    h.app.project.ProfilEchange.ValeursImposees = 0;
    Chooser c(h);
    EXPECT_FALSE(c.controle<QCheckBox>("CCh_fyImpose")->isChecked());
    c.cliquerImpose();
    c.cliquerOK();
    EXPECT_EQ(c.forme().Tag(), "MODIF");
    EXPECT_EQ(h.app.project.ProfilEchange.ValeursImposees, -1);
}

TEST_F(Expert, ALabelClickGivesTheFocusToItsBox) {
    Chooser c(h);
    c.forme().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c.forme()));
    QTest::mouseClick(c.controle<QLabel>("Etq_fu"), Qt::LeftButton);
    laisserPasser();
    EXPECT_TRUE(c.controle<QLineEdit>("Txt_fu")->hasFocus());
    EXPECT_EQ(c.controle<QLineEdit>("Txt_fu")->selectedText(), c.controle<QLineEdit>("Txt_fu")->text());
}
