// The fire dialog: its arrangement by beam type, the fields it loads, the
// product lists from fixture catalogues, and what OK writes or refuses.

#include "core/Files.h"
#include "core/ProtectionCatalogue.h"
#include "core/ProtectionMaterials.h"
#include "ui/input/Frm_Feu.h"
#include "ui/input/tests/FormeEssai.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace zel;
using namespace zel::test;

namespace {

using Feu = FormeEssai<Frm_Feu>;

QRadioButton* option(Feu& f, const char* nom, int i) {
    return f.controle<QRadioButton>(QStringLiteral("%1(%2)").arg(nom).arg(i));
}
QCheckBox* caseNommee(Feu& f, const char* nom) { return f.controle<QCheckBox>(nom); }
bool visible(Feu& f, const char* nom) { return f.controle<QWidget>(nom)->isVisibleTo(&f.forme()); }
bool actif(Feu& f, const char* nom) { return f.controle<QWidget>(nom)->isEnabled(); }

void acier(ProjectData& p, bool dalle) {
    p.TypePoutre = 1;
    p.PoutreEnrobee = 0;
    p.DallePresente = dalle ? -1 : 0;
    p.TypeDalle = 0;
}

void mixte(ProjectData& p, int typeDalle, int orientation) {
    p.TypePoutre = 2;
    p.PoutreEnrobee = 0;
    p.DallePresente = -1;
    p.TypeDalle = typeDalle;
    p.OrientationBac = orientation;
}

void protege(ProjectData& p, int type, double epaisseur, const std::string& materiau, int faces = 0) {
    ParametresFeu& f = p.DonneesFeu;
    f.CalculFeu = -1;
    f.ChoixMethode = 1;
    f.EpaisseurProtection = epaisseur;
    f.TypeMateriau = type;
    f.OrigineMateriau = 0;
    f.MateriauProtection = materiau;
    f.ConfigProtection = faces;
}

// A KZT type A beam under fire, lengths in mm: plate 50 cm, web 1 cm, T 30 cm
// high, flange 2 cm; saved and calculated.
ProjectData& kztAAuFeu(DialogHarness& h) {
    h.app.settings.Unites.UniteLongueur = 0;  // mm
    ProjectData& p = h.app.project;
    p.TypePoutre = 4;
    p.Renfort.LargeurRenfort = 50;
    p.Profil.EpaisseurAme = 1;
    p.Profil.HauteurTe = 30;
    p.Profil.EpaisseurSemelle = 2;
    p.DonneesFeu.CalculFeu = -1;
    enregistre(h);
    return p;
}

const char* const Perlite = "Perlite projetée";
const char* const Platre = "Plaques de plâtre";

std::vector<std::string> elements(QComboBox* liste) {
    std::vector<std::string> v;
    for (int i = 0; i < liste->count(); ++i)
        v.push_back(liste->itemText(i).toStdString());
    return v;
}

// An installation folder of its own with fixture catalogues.
struct Catalogues {
    ScratchFolder dossier;

    explicit Catalogues(DialogHarness& h) {
        h.app.run.RepInstallation = dossier.folder();
        h.app.run.RepCatalogues = dossier.folder();
        writeTextLines(dossier.file(NomCatalogueMateriauxProtection),
                       {"header", "#Spray G", "FLOCAGE", "0 1 1 1 20 1000 20 0.1 20 300", "#Board G",
                        "CAISSON", "0 1 1 1 20 1000 20 0.2 20 800", "#Broken G", "FLOCAGE", "0 4 4 0"});
        const auto produit = [](int16_t type, const std::string& nom, int duree, const std::string& fabricant,
                                const std::string& adresse, bool troisFaces = false) {
            ProtectionRecordContents r;
            r.type = type;
            r.textes = textesProduit(duree, nom, fabricant, adresse, troisFaces);
            r.temperatures = {500};
            r.massivetes = {100};
            r.epaisseurs = {type == ProduitPeinture ? 800.0 : 20.0};
            return r;
        };
        const std::vector<uint8_t> bytes = writeProtectionCatalogue(
            {std::string(4, '\0'),
             {produit(ProduitFlocage, "Spray A", 60, "Maker A", "https://a.example"),
              produit(ProduitFlocage, "Spray A", 90, "Maker A", "https://a.example"),
              produit(ProduitFlocage, "Spray B", 30, "Maker B", "ftp://b.example"),
              produit(ProduitPeinture, "Coat C", 60, "Maker C", "", true)},
             {}});
        writeAllBytes(dossier.file(NomCatalogueProtection), std::string(bytes.begin(), bytes.end()));
    }
};

}  // namespace

TEST(Feu, ArrangementOfSteelAndCompositeBeams) {
    struct Cas {
        const char* nom;
        std::function<void(ProjectData&)> projet;
        bool quatreFacesActif;
        int faces;  // option selected, -1 none
        bool auto_, pourcent85;
        std::string image;
    } cas[] = {
        {"steel without slab, spray", [](ProjectData& p) { acier(p, false); protege(p, 0, 25, Perlite, 1); },
         true, 1, false, false, "PROT4F"},
        {"steel under a solid slab", [](ProjectData& p) { acier(p, true); protege(p, 0, 25, Perlite, 1); },
         false, 0, false, false, "PROT3F"},
        {"steel without slab, board", [](ProjectData& p) { acier(p, false); protege(p, 2, 15, Platre, 1); },
         true, 1, false, false, "PROT4FB"},
        {"composite, perpendicular deck, no protection",
         [](ProjectData& p) { mixte(p, 2, 1); protege(p, 0, 0, ""); }, false, -1, true, false, ""},
        {"composite, perpendicular deck, spray",
         [](ProjectData& p) { mixte(p, 2, 1); protege(p, 0, 25, Perlite); }, false, 0, false, false, "PROT3F"},
        {"composite, parallel deck, 3 faces", [](ProjectData& p) { mixte(p, 2, 0); protege(p, 2, 15, Platre); },
         true, 0, false, true, "PROT3FB"},
        {"composite, parallel deck, 4 faces",
         [](ProjectData& p) { mixte(p, 2, 0); protege(p, 0, 25, Perlite, 1); }, true, 1, false, false, "PROT4F"},
        {"composite, solid slab", [](ProjectData& p) { mixte(p, 0, 0); protege(p, 0, 25, Perlite, 1); },
         false, 0, false, false, "PROT3F"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DialogHarness h;
        c.projet(h.app.project);
        Feu f(h);
        EXPECT_TRUE(visible(f, "Cdr_ChoixMethode"));
        EXPECT_FALSE(visible(f, "Cdr_DonneesKZT"));
        EXPECT_FALSE(visible(f, "Cdr_ArmaturesFeu"));
        EXPECT_TRUE(visible(f, "Cdr_Exposition"));
        EXPECT_EQ(actif(f, "Opt_ConfigProtection(1)"), c.quatreFacesActif);
        for (int i : {0, 1})
            EXPECT_EQ(option(f, "Opt_ConfigProtection", i)->isChecked(), c.faces == i);
        EXPECT_EQ(visible(f, "Etq_ExpositionAuto"), c.auto_);
        EXPECT_EQ(visible(f, "Etq_85PourcentContact"), c.pourcent85);
        EXPECT_EQ(f.forme().imageProtection(), c.image);
        EXPECT_EQ(f.liste("Ldr_Duree")->itemText(0), "R15");
        EXPECT_EQ(f.forme().contexteAide(), 2016);
        enregistrerImage(f.forme(), std::string("Frm_Feu ") + c.nom);
    }
}

TEST(Feu, APartiallyEncasedBeamShowsTheClassOnly) {
    DialogHarness h;
    mixte(h.app.project, 0, 0);
    h.app.project.PoutreEnrobee = -1;
    h.app.project.DonneesFeu.CalculFeu = -1;
    h.app.project.DonneesFeu.DureeExigee = "R90";
    Feu f(h);
    EXPECT_EQ(elements(f.liste("Ldr_Duree")),
              (std::vector<std::string>{"R30", "R60", "R90", "R120", "R180", "R240"}));
    EXPECT_EQ(f.liste("Ldr_Duree")->currentText(), "R90");
    for (const char* cache : {"Cdr_Protection", "Cdr_Exposition", "Opt_ChoixMethode(0)", "Ldr_Materiau",
                              "Img_ConfigProtection", "Cdr_SollicitationThermique"})
        EXPECT_FALSE(visible(f, cache)) << cache;
    EXPECT_TRUE(visible(f, "Etq_DureeResistanceFeu"));
    EXPECT_EQ(f.controle<QGroupBox>("Cdr_Protection")->title(), "");
    enregistrerImage(f.forme(), "Frm_Feu encased");
    f.liste("Ldr_Duree")->setCurrentIndex(0);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(h.app.project.DonneesFeu.DureeExigee, "R30");
    EXPECT_EQ(h.app.project.DonneesFeu.ChoixMethode, 0);
}

TEST(Feu, SlimFloorBeamsShowTheirDataAndBars) {
    const char* images[] = {"GWXARM2", "KZTAARM2", "KZTBARM2", ""};
    for (int type = 3; type <= 6; ++type) {
        SCOPED_TRACE(type);
        DialogHarness h;
        h.app.settings.Unites.UniteLongueur = 1;  // cm
        ProjectData& p = h.app.project;
        p.TypePoutre = type;
        protege(p, 0, 25, Perlite);
        p.DonneesFeu.DureeExigee = "R60";
        p.DonneesFeu.NombreArmaturesFeu = 2;
        p.DonneesFeu.DiametreArmaturesFeu = 2;
        p.DonneesFeu.XArmaturesFeu = 5;
        p.DonneesFeu.YArmaturesFeu = 4;
        Feu f(h);
        EXPECT_FALSE(visible(f, "Cdr_ChoixMethode"));
        EXPECT_TRUE(visible(f, "Cdr_DonneesKZT"));
        EXPECT_TRUE(visible(f, "Cdr_ArmaturesFeu"));
        // The imposed thickness and its generic material are shown and kept.
        EXPECT_TRUE(visible(f, "CCh_ProtectionKZT"));
        EXPECT_TRUE(caseNommee(f, "CCh_ProtectionKZT")->isChecked());
        EXPECT_TRUE(visible(f, "Ldr_EpaisseurKZT"));
        EXPECT_EQ(f.liste("Ldr_EpaisseurKZT")->currentText(), "25");
        EXPECT_TRUE(visible(f, "Ldr_Materiau"));
        EXPECT_EQ(f.liste("Ldr_Materiau")->currentText().toStdString(), Perlite);
        EXPECT_FALSE(actif(f, "Opt_OrigineMateriau(1)"));
        EXPECT_EQ(f.liste("Ldr_DureeKZT")->currentText(), "R60");
        EXPECT_EQ(f.liste("Ldr_NArmatures")->currentText(), "2");
        EXPECT_DOUBLE_EQ(LireValeur(f.boite("Txt_ArmaturesFeu(1)")), 5);  // cm
        EXPECT_EQ(f.forme().imageProtection(), images[type - 3]);
        enregistrerImage(f.forme(), "Frm_Feu type " + std::to_string(type));
        EXPECT_TRUE(f.ok());
        EXPECT_EQ(h.app.run.DonneesDefinies[11], 0);  // nothing changed
    }
}

TEST(Feu, TickingTheBarsProposesTheirDefaultsInTheDisplayUnit) {
    DialogHarness h;
    h.app.settings.Unites.UniteLongueur = 0;  // mm
    h.app.project.TypePoutre = 4;
    h.app.project.DonneesFeu.CalculFeu = -1;
    Feu f(h);
    EXPECT_FALSE(caseNommee(f, "CCh_ArmaturesFeu")->isChecked());
    EXPECT_EQ(f.boite("Txt_ArmaturesFeu(0)")->text(), "");
    EXPECT_EQ(f.forme().imageProtection(), "");
    caseNommee(f, "CCh_ArmaturesFeu")->click();
    EXPECT_EQ(LireValeur(f.boite("Txt_ArmaturesFeu(0)")), 16);
    EXPECT_EQ(LireValeur(f.boite("Txt_ArmaturesFeu(1)")), 40);
    EXPECT_EQ(LireValeur(f.boite("Txt_ArmaturesFeu(2)")), 30);
    EXPECT_EQ(f.controle<QLabel>("Etq_ArmaturesFeu(1)")->text(), "X (mm) =");
    EXPECT_EQ(f.forme().imageProtection(), "KZTAARM1");
    f.liste("Ldr_NArmatures")->setCurrentIndex(1);
    EXPECT_EQ(f.forme().imageProtection(), "KZTAARM2");
}

TEST(Feu, ABarOutsideItsRangeIsRefusedWithItsBounds) {
    DialogHarness h;
    ProjectData& p = kztAAuFeu(h);
    const Empreinte avant = empreinte(h);
    Feu f(h);
    caseNommee(f, "CCh_ArmaturesFeu")->click();
    f.taper("Txt_ArmaturesFeu(0)", "20");
    f.taper("Txt_ArmaturesFeu(1)", "236");
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(h.messages().back(), messageAttendu("POSITIONXARMATURESFEUINCORRECTE", "(30 mm - 235 mm)"));
    EXPECT_EQ(f.focus(), "Txt_ArmaturesFeu(1)");
    EXPECT_EQ(empreinte(h), avant);
    f.taper("Txt_ArmaturesFeu(1)", "235");
    ASSERT_TRUE(f.ok());
    EXPECT_NEAR(p.DonneesFeu.XArmaturesFeu, 23.5, 1e-6);
    EXPECT_NEAR(p.DonneesFeu.DiametreArmaturesFeu, 2, 1e-6);
    EXPECT_EQ(p.DonneesFeu.NombreArmaturesFeu, 1);
    EXPECT_EQ(h.app.run.DonneesDefinies[11], -1);
    EXPECT_EQ(h.app.run.DonneesEnregistrees, 0);
}

// The long estimate is announced once, when OK turns it on, and only after
// the input passed its checks: a bad bar is told first and alone.
TEST(Feu, TheEstimateIsAnnouncedOnceWhenTurnedOnAfterTheChecks) {
    DialogHarness h;
    ProjectData& p = kztAAuFeu(h);
    const Empreinte avant = empreinte(h);
    Feu f(h);
    caseNommee(f, "CCh_Optimisation")->click();
    caseNommee(f, "CCh_ArmaturesFeu")->click();
    f.taper("Txt_ArmaturesFeu(0)", "1e40");
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("DIAMETREARMATURESINCORRECT",
                                                                    "(6 mm - 40 mm)")});
    EXPECT_EQ(f.focus(), "Txt_ArmaturesFeu(0)");
    EXPECT_EQ(empreinte(h), avant);

    f.taper("Txt_ArmaturesFeu(0)", "20");
    h.headless.messages.clear();
    h.headless.scriptedAnswers = {Answer::Cancel};
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(h.messages(), std::vector<std::string>{texteCle("AVERTISSEMENTDUREERESISTANCEFEU")});
    EXPECT_EQ(empreinte(h), avant);
    h.headless.scriptedAnswers = {Answer::Ok};
    EXPECT_TRUE(f.ok());
    EXPECT_EQ(p.DonneesFeu.EstimationDuree, -1);

    // Stored, it was announced: the next OK asks nothing.
    h.headless.messages.clear();
    Feu encore(h);
    EXPECT_TRUE(encore.ok());
    EXPECT_TRUE(h.messages().empty()) << testing::PrintToString(h.messages());
}

// A slim-floor beam without protection shows no protection kind chosen.
TEST(Feu, ASlimFloorBeamWithoutProtectionShowsNoKind) {
    DialogHarness h;
    h.app.project.TypePoutre = 3;
    h.app.project.DonneesFeu.CalculFeu = -1;
    h.app.project.DonneesFeu.EpaisseurProtection = 0;
    h.app.project.DonneesFeu.TypeMateriau = 0;
    Feu f(h);
    EXPECT_FALSE(caseNommee(f, "CCh_ProtectionKZT")->isChecked());
    for (int i = 0; i <= 2; ++i)
        EXPECT_FALSE(option(f, "Opt_TypeMateriau", i)->isChecked()) << i;
}

// A slim-floor beam takes a protection kind with the imposed thickness only:
// the kinds wait for its box, so that no kind is shown chosen while OK would
// store the bare section. With the box ticked, a kind the catalogue has no
// product of (the shipped generic catalogue has no paint) is refused with its
// reason, never stored as another choice or as no protection. On a new GWX
// beam and on the shipped GWX example, whose fire check is off.
TEST(Feu, ASlimFloorProtectionIsKeptOrRefusedNeverDropped) {
    const std::pair<const char*, std::function<void(DialogHarness&)>> depart[] = {
        {"new GWX beam", [](DialogHarness& h) { h.app.project.TypePoutre = 3; }},
        {"GWX example",
         [](DialogHarness& h) {
             ASSERT_TRUE(h.lireProjet(std::string(ZEL_SOURCE_DIR) + "/examples/projects/SlimFloor_GWX_internal.ZEL"));
             ASSERT_EQ(h.app.project.TypePoutre, 3);
         }},
    };
    for (const auto& [quoi, preparer] : depart) {
        SCOPED_TRACE(quoi);
        DialogHarness h;  // the installation of the build: no generic paint
        preparer(h);
        h.app.project.DonneesFeu.CalculFeu = 0;
        enregistre(h);
        const Empreinte avant = empreinte(h);
        Feu f(h);
        caseNommee(f, "CCh_CalculFeu")->click();
        f.liste("Ldr_DureeKZT")->setCurrentIndex(2);  // R60
        for (int i = 0; i <= 2; ++i)
            EXPECT_FALSE(option(f, "Opt_TypeMateriau", i)->isEnabled()) << i;
        EXPECT_FALSE(actif(f, "Ldr_Materiau"));

        caseNommee(f, "CCh_ProtectionKZT")->click();
        EXPECT_TRUE(option(f, "Opt_TypeMateriau", 1)->isEnabled());
        option(f, "Opt_TypeMateriau", 1)->click();
        EXPECT_EQ(f.liste("Ldr_Materiau")->count(), 0);
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(h.messages(), std::vector<std::string>{texteCle("MATERIAUXGENERIQUESABSENTS")});
        EXPECT_EQ(f.focus(), "Opt_TypeMateriau(1)");
        EXPECT_EQ(empreinte(h), avant);

        // A spray of the catalogue is kept, with its thickness.
        option(f, "Opt_TypeMateriau", 0)->click();
        f.liste("Ldr_Materiau")->setCurrentIndex(f.liste("Ldr_Materiau")->findData(QString::fromUtf8(Perlite)));
        f.liste("Ldr_EpaisseurKZT")->setCurrentIndex(2);  // 20 mm
        ASSERT_TRUE(f.ok());
        const ParametresFeu& feu = h.app.project.DonneesFeu;
        EXPECT_EQ(feu.CalculFeu, -1);
        EXPECT_EQ(feu.DureeExigee, "R60");
        EXPECT_EQ(feu.TypeMateriau, 0);
        EXPECT_EQ(feu.MateriauProtection, Perlite);
        EXPECT_EQ(feu.EpaisseurProtection, 20);
    }
}

// An English dialog lists the generic materials by their English names, as
// the note prints them; the project keeps the catalogue's name, by which the
// material is found again.
TEST(Feu, GenericMaterialsAreListedInTheUsersLanguage) {
    DialogHarness h("UK");
    acier(h.app.project, false);
    protege(h.app.project, 0, 25, Perlite);
    h.app.project.DonneesFeu.CalculFeu = 0;
    enregistre(h);
    {
        Feu f(h);
        caseNommee(f, "CCh_CalculFeu")->click();
        option(f, "Opt_TypeMateriau", 2)->click();
        // The lines of the section #MATERIAUXPROTECTION of ZEL_UK.MSG.
        const std::vector<std::string> planches = elements(f.liste("Ldr_Materiau"));
        EXPECT_NE(std::find(planches.begin(), planches.end(), "Gypsum boards"), planches.end());
        EXPECT_EQ(std::find(planches.begin(), planches.end(), Platre), planches.end());
        f.liste("Ldr_Materiau")->setCurrentIndex(f.liste("Ldr_Materiau")->findText("Gypsum boards"));
        ASSERT_TRUE(f.ok());
    }
    EXPECT_EQ(h.app.project.DonneesFeu.MateriauProtection, Platre);
    EXPECT_EQ(h.app.project.DonneesFeu.TypeMateriau, 2);
    // The board's density curve read from the catalogue: 800 kg/m3 (ECCS table).
    EXPECT_EQ(h.app.project.CourbeRho(1, 0), 800);

    // Opened again: the stored material shows by its English name, and an
    // untouched OK writes nothing.
    enregistre(h);
    const Empreinte avant = empreinte(h);
    Feu f(h);
    EXPECT_EQ(f.liste("Ldr_Materiau")->currentText(), "Gypsum boards");
    EXPECT_TRUE(h.messages().empty()) << testing::PrintToString(h.messages());
    EXPECT_TRUE(f.ok());
    EXPECT_EQ(empreinte(h), avant);
}

// No product data for the kind and origin chosen: the dialog says so under
// the list and where such data comes from, and OK names it instead of a beep.
TEST(Feu, AKindWithoutProductDataSaysSoWhereTheChoiceIsMade) {
    struct Cas {
        const char* nom;
        int kind, origine;
        const char* cle;
    } cas[] = {{"generic paint", 1, 0, "MATERIAUXGENERIQUESABSENTS"},
               {"commercial spray", 0, 1, "PRODUITSCOMMERCIAUXABSENTS"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DialogHarness h;  // the installation of the build: no paint, no commercial product
        acier(h.app.project, false);
        h.app.project.DonneesFeu.CalculFeu = -1;
        h.app.project.DonneesFeu.ChoixMethode = 0;
        h.app.project.DonneesFeu.DureeExigee = "R30";
        enregistre(h);
        const Empreinte avant = empreinte(h);
        Feu f(h);
        option(f, "Opt_TypeMateriau", c.kind)->click();
        option(f, "Opt_OrigineMateriau", c.origine)->click();
        EXPECT_EQ(f.liste("Ldr_Materiau")->count(), 0);
        auto* absents = f.controle<QLabel>("Etq_ProduitsAbsents");
        EXPECT_TRUE(absents->isVisibleTo(&f.forme()));
        EXPECT_EQ(absents->text().toStdString(), texteCle(c.cle));
        enregistrerImage(f.forme(), std::string("Frm_Feu ") + c.nom + " without data");
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(h.messages(), std::vector<std::string>{texteCle(c.cle)});
        EXPECT_EQ(f.focus(), "Opt_TypeMateriau(" + std::to_string(c.kind) + ")");
        EXPECT_EQ(empreinte(h), avant);
        // A kind with products (generic boards): the text goes, and a
        // product must be chosen.
        option(f, "Opt_OrigineMateriau", 0)->click();
        option(f, "Opt_TypeMateriau", 2)->click();
        EXPECT_FALSE(absents->isVisibleTo(&f.forme()));
        h.headless.messages.clear();
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(h.messages(), std::vector<std::string>{texteCle("MATERIAUNONCHOISI")});
        EXPECT_EQ(f.focus(), "Ldr_Materiau");
    }
}

TEST(Feu, LoadsTheStoredThicknessEvenOffTheList) {
    struct Cas {
        int type;
        double epaisseur;
        std::string materiau, texte;
    } cas[] = {{2, 15, Platre, "15" + localeDecimalMark() + "0"}, {0, 22, Perlite, "22"}, {1, 500, "", "500"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.epaisseur);
        DialogHarness h;
        acier(h.app.project, false);
        protege(h.app.project, c.type, c.epaisseur, c.materiau);
        h.app.project.DonneesFeu.OrigineMateriau = 0;
        enregistre(h);
        const Empreinte avant = empreinte(h);
        Feu f(h);
        EXPECT_TRUE(option(f, "Opt_ChoixMethode", 1)->isChecked());
        EXPECT_EQ(f.liste("Ldr_Epaisseur")->currentText().toStdString(), c.texte);
        EXPECT_EQ(f.controle<QLabel>("Etq_UniteEpaisseur")->text(), c.type == 1 ? "microns" : "mm");
        EXPECT_TRUE(f.ok());
        EXPECT_EQ(empreinte(h), avant);
    }
}

TEST(Feu, OkWritesOnlyAChangeAndCancelNothing) {
    DialogHarness h;
    acier(h.app.project, false);
    protege(h.app.project, 0, 25, Perlite);
    enregistre(h);
    const Empreinte avant = empreinte(h);
    {
        Feu f(h);
        option(f, "Opt_ChoixMethode", 0)->click();
        option(f, "Opt_TypeMateriau", 2)->click();
        f.annuler();
        EXPECT_EQ(empreinte(h), avant);
    }
    {
        Feu f(h);  // method 0, class R120 with the generic board
        option(f, "Opt_ChoixMethode", 0)->click();
        f.liste("Ldr_Duree")->setCurrentIndex(4);
        option(f, "Opt_TypeMateriau", 2)->click();
        f.liste("Ldr_Materiau")->setCurrentIndex(
            f.liste("Ldr_Materiau")->findText(QString::fromUtf8(Platre)));
        ASSERT_TRUE(f.ok());
    }
    const ParametresFeu& feu = h.app.project.DonneesFeu;
    EXPECT_EQ(feu.ChoixMethode, 0);
    EXPECT_EQ(feu.DureeExigee, "R120");
    EXPECT_EQ(feu.TypeMateriau, 2);
    EXPECT_EQ(feu.MateriauProtection, Platre);
    EXPECT_EQ(feu.EpaisseurProtection, 25);  // kept for method 0
    // The board's curves read from the generic catalogue: 800 kg/m3, 0.20 W/(m K), 1700 J/(kg K).
    EXPECT_EQ(feu.NombrePointsRho, 2);
    EXPECT_EQ(h.app.project.CourbeRho(1, 0), 800);
    EXPECT_EQ(h.app.project.CourbeCp(1, 1), 1700);
    EXPECT_EQ(h.app.run.DonneesDefinies[11], -1);
    EXPECT_EQ(h.app.run.ResultatsValides, 0);
    EXPECT_EQ(h.app.run.DonneesModifiees, -1);

    // Unticking the fire box writes CalculFeu alone.
    ProjectData attendu = h.app.project;
    attendu.DonneesFeu.CalculFeu = 0;
    Feu f(h);
    caseNommee(f, "CCh_CalculFeu")->click();
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(h.app.project == attendu);
}

TEST(Feu, AGenericMaterialThatCannotBeReadChangesNothing) {
    DialogHarness h;
    Catalogues catalogues(h);
    acier(h.app.project, false);
    protege(h.app.project, 0, 25, "Spray G");
    h.app.project.DonneesFeu.CalculFeu = 0;
    enregistre(h);
    const Empreinte avant = empreinte(h);
    Feu f(h);
    caseNommee(f, "CCh_CalculFeu")->click();
    EXPECT_EQ(elements(f.liste("Ldr_Materiau")), (std::vector<std::string>{"Spray G", "Broken G"}));
    f.liste("Ldr_Materiau")->setCurrentIndex(1);
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(h.messages().back(), messageAttendu("PBLECTUREMATERIAUPROTECTION", "Broken G"));
    EXPECT_EQ(empreinte(h), avant);
}

TEST(Feu, AStoredMaterialMissingFromTheListIsTold) {
    DialogHarness h;
    Catalogues catalogues(h);
    acier(h.app.project, false);
    protege(h.app.project, 0, 25, "Gone");
    Feu f(h);
    EXPECT_EQ(f.liste("Ldr_Materiau")->currentIndex(), -1);
    EXPECT_EQ(h.messages().back(), messageAttendu("MATERIAUPROTECTIONABSENT", "Gone"));
    // OK asks for a product before anything is written.
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(f.focus(), "Ldr_Materiau");
}

TEST(Feu, ProductListsByKindOriginAndClass) {
    DialogHarness h;
    Catalogues catalogues(h);
    acier(h.app.project, false);
    protege(h.app.project, 0, 25, "Spray G");
    Feu f(h);
    EXPECT_EQ(elements(f.liste("Ldr_Materiau")), (std::vector<std::string>{"Spray G", "Broken G"}));
    option(f, "Opt_TypeMateriau", 2)->click();
    EXPECT_EQ(elements(f.liste("Ldr_Materiau")), (std::vector<std::string>{"Board G"}));
    EXPECT_FALSE(actif(f, "Opt_OrigineMateriau(1)"));
    option(f, "Opt_TypeMateriau", 0)->click();
    EXPECT_TRUE(actif(f, "Opt_OrigineMateriau(1)"));

    // Commercial sprays, by class once method 0 has one.
    option(f, "Opt_OrigineMateriau", 1)->click();
    EXPECT_EQ(elements(f.liste("Ldr_Materiau")), (std::vector<std::string>{"Spray A", "Spray B"}));
    option(f, "Opt_ChoixMethode", 0)->click();
    f.liste("Ldr_Duree")->setCurrentIndex(3);  // R90
    EXPECT_EQ(elements(f.liste("Ldr_Materiau")), (std::vector<std::string>{"Spray A"}));
    f.liste("Ldr_Materiau")->setCurrentIndex(0);
    EXPECT_EQ(f.controle<QLabel>("Etq_NomFabricant")->text(), "Maker A");
    EXPECT_TRUE(visible(f, "Etq_WebSite"));
    QTest::mouseClick(f.controle<QLabel>("Etq_WebSite"), Qt::LeftButton);
    EXPECT_EQ(h.headless.openedDocuments, (std::vector<std::string>{"https://a.example"}));
    f.liste("Ldr_Duree")->setCurrentIndex(2);  // R60: Spray A has it and stays chosen
    EXPECT_EQ(f.liste("Ldr_Materiau")->currentText(), "Spray A");
    f.liste("Ldr_Duree")->setCurrentIndex(1);  // R30: Spray B only
    EXPECT_EQ(elements(f.liste("Ldr_Materiau")), (std::vector<std::string>{"Spray B"}));
    EXPECT_EQ(f.liste("Ldr_Materiau")->currentIndex(), -1);
    f.liste("Ldr_Materiau")->setCurrentIndex(0);
    EXPECT_EQ(f.controle<QLabel>("Etq_NomFabricant")->text(), "Maker B");
    QTest::mouseClick(f.controle<QLabel>("Etq_WebSite"), Qt::LeftButton);
    EXPECT_EQ(h.headless.openedDocuments.size(), 1u);  // not a web address: not opened

    enregistre(h);
    ASSERT_TRUE(f.ok());
    const ParametresFeu& feu = h.app.project.DonneesFeu;
    EXPECT_EQ(feu.OrigineMateriau, 1);
    EXPECT_EQ(feu.MateriauProtection, "Spray B");
    EXPECT_EQ(feu.FabricantProtection, "Maker B");
    EXPECT_EQ(feu.DureeExigee, "R30");
}

TEST(Feu, AProductForThreeFacesOnlyRefusesFourFaces) {
    DialogHarness h;
    Catalogues catalogues(h);
    acier(h.app.project, false);
    protege(h.app.project, 1, 800, "Coat C", 1);
    h.app.project.DonneesFeu.OrigineMateriau = 1;
    Feu f(h);
    // Opened with four faces: the product is refused and cleared.
    EXPECT_TRUE(h.aMontre(texteCle("PRODUITPROTECTIONNONCONFORME")));
    EXPECT_EQ(f.liste("Ldr_Materiau")->currentIndex(), -1);
    option(f, "Opt_ConfigProtection", 0)->click();
    f.liste("Ldr_Materiau")->setCurrentIndex(0);
    EXPECT_EQ(f.liste("Ldr_Materiau")->currentText(), "Coat C");
    const size_t vus = h.messages().size();
    option(f, "Opt_ConfigProtection", 1)->click();
    EXPECT_EQ(h.messages().size(), vus + 1);
    EXPECT_EQ(f.liste("Ldr_Materiau")->currentIndex(), -1);
}

TEST(Feu, ReadsItsTextsInOrder) {
    DialogHarness h("UK");
    acier(h.app.project, false);
    Feu f(h);
    EXPECT_EQ(f.forme().windowTitle(), "Fire resistance");
    EXPECT_EQ(caseNommee(f, "CCh_CalculFeu")->text(), "Fire resistance calculation (ISO-834)");
    EXPECT_EQ(f.controle<QGroupBox>("Cdr_ChoixMethode")->title(), "Method");
    EXPECT_EQ(option(f, "Opt_ChoixMethode", 2)->text(), "Fire resistance duration without protection");
    EXPECT_EQ(option(f, "Opt_TypeMateriau", 2)->text(), "Board");
    EXPECT_EQ(option(f, "Opt_OrigineMateriau", 1)->text(), "Commercial products");
    EXPECT_EQ(f.controle<QLabel>("Etq_ExpositionAuto")->text(),
              "The number of exposed sides will be determined automatically");
}
