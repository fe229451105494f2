#include "mechanics/NewProject.h"
#include "mechanics/SelfWeights.h"

#include "core/Flag.h"
#include "core/RuntimeError.h"
#include "core/SteelGradeCatalogue.h"
#include "platform/headless/HeadlessPlatform.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace zel;

namespace {

// One value: integers and flags are compared as the numbers they are.
struct Row {
    template <class Actual, class Expected>
    Row(std::string n, Actual a, Expected e)
        : name(std::move(n)), actual(static_cast<double>(a)), expected(static_cast<double>(e)) {}
    std::string name;
    double actual;
    double expected;
};

struct TextRow {
    std::string name;
    std::string actual;
    std::string expected;
};

void expectRows(const std::vector<Row>& rows) {
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(r.actual, r.expected) << r.name;
}

void expectRows(const std::vector<TextRow>& rows) {
    for (const TextRow& r : rows) EXPECT_EQ(r.actual, r.expected) << r.name;
}

CoefficientsPartiels nationalFactors() {
    CoefficientsPartiels c;
    c.GammaGSup = 1.35;
    c.GammaGInf = 1.0;
    c.GammaQ = 1.5;
    c.GammaM0 = 1.0;
    c.GammaM1 = 1.1;
    c.GammaM2 = 1.25;
    c.GammaC = 1.5;
    c.GammaV1 = 1.25;
    c.GammaV2 = 1.25;
    c.GammaS = 1.15;
    c.GammaAP = 1.0;
    c.GammaMfi = 1.0;
    c.GammaMfis = 1.0;
    c.GammaMfic = 1.0;
    c.GammaMElastique = 1.0;
    return c;
}

Settings settingsFromFile() {
    Settings s;
    s.Societe = "Bureau d'études";
    s.Utilisateur = "A. Martin";
    s.CoefficientsDefaut = nationalFactors();
    s.Eta = 1.0;
    return s;
}

// A project that has been worked on: everything a new project resets holds
// something else, and everything it keeps holds a value of its own.
void workOn(ProjectData& p, RunState& run) {
    run.DonneesEnregistrees = FlagTrue;
    run.ResultatsValides = FlagTrue;
    run.FichierProjet = "/home/a/projets/P1.ZEL";
    run.ModeExpert = FlagTrue;
    run.RepTravail = "/home/a/projets/";
    for (int g = 0; g <= 11; ++g) run.DonneesDefinies[g] = FlagTrue;
    p.NomAffaire = "Old";
    p.TypePoutre = 4;
    p.Portees[0] = 150;
    p.Portees[2] = 120;
    p.Profil.HauteurTe = 7.5;
    p.Profil.LargeurSemelleSuperieure = 11;
    p.Profil.Debord = 3;
    p.Profil.Aire = 45.9;
    p.Renfort.LongueurRenfort = 300;
    p.ArmaturesPoutre.PositionLitIntermediaire = 12;
    p.Connecteur.NomConnecteur = "Stud 19x100";
    p.Connecteur.DiametreConnecteur = 1.9;
    p.BacIntegre.Nom = "Hollow core 20";
    p.Maintiens[1].PositionsMaintiens[3] = 0.5;
    p.Maintiens[1].TypesMaintiens[3] = 1;
    p.Connexions[2].NombreZones = 2;
    p.Connexions[1].NombreZones = 3;
    p.Chargements[2].CasActif = FlagTrue;
    p.Chargements[2].NomCas = "Offices";
    p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
    p.Chargements[3].FConcentrees(2, 4) = 500;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.05;  // a slab weight of the old project
    p.ChargesConcentreesConstruction(1, 3, 2) = 100;
    p.ChargeConstruction = 0.01;
    for (int i = 1; i <= 3; ++i) {
        p.CombinaisonsELU[i].MuCr[i] = 4.2;
        p.CombinaisonsFEU[i].MuCr[i] = 3.1;
        p.CombinaisonsELS[i].MuCr[i] = 2.5;
    }
    p.CombinaisonsConstruction[1].MuCr[1] = 5.5;
    p.CombinaisonsELU[2].Active = FlagTrue;
    p.DonneesFeu.CalculFeu = FlagTrue;
    p.DonneesFeu.MateriauProtection = "Board A";
    p.DonneesFeu.TypeMateriau = 2;
    p.DonneesFeu.NombrePointsCp = 2;
    p.CourbeCp.redim(0, 1, 0, 1);
    p.CourbeCp(1, 1) = 1200;
    p.DonneesHIVOSS.ApplicationHIVOSS = FlagTrue;
    p.DonneesHIVOSS.Utilisation = 7;
}

}  // namespace

// Every value of the new-project tables, after a project that had others.
TEST(NewProject, SetsEveryDefault) {
    ProjectData p;
    RunState run;
    Settings settings = settingsFromFile();
    workOn(p, run);
    InitialiserDonnees(p, run, settings);

    expectRows(std::vector<TextRow>{
        {"FichierProjet", run.FichierProjet, ""},
        {"SocieteProjet", p.SocieteProjet, "Bureau d'études"},
        {"NomAffaire", p.NomAffaire, ""},
        {"ReferenceAffaire", p.ReferenceAffaire, ""},
        {"ReferenceElement", p.ReferenceElement, ""},
        {"NomCalculateur", p.NomCalculateur, "A. Martin"},
        {"Bac.Nom", p.Bac.Nom, "Plankor_60 0.75 Ostravik"},
        {"Profil.Serie", p.Profil.Serie, "IPE"},
        {"Profil.Nom", p.Profil.Nom, "IPE 270"},
        {"Profil.Nuance", p.Profil.Nuance, "S355"},
        {"Profil.Qualite", p.Profil.Qualite, "JR/J0/J2/K2"},
        {"Profil.Courbe.Nom", p.Profil.Courbe.Nom, "EN 10025-2"},
        {"Profil.Norme", p.Profil.Norme, "EN 10025-2"},
        {"Renfort.NuanceRenfort", p.Renfort.NuanceRenfort, "S355"},
        {"BetonDalle", p.BetonDalle, "C25/30"},
        {"BetonEnrobage", p.BetonEnrobage, "C25/30"},
        {"ClasseCiment", p.ClasseCiment, "N"},
        {"DonneesFeu.DureeExigee", p.DonneesFeu.DureeExigee, "R15"},
    });

    expectRows(std::vector<Row>{
        {"DonneesEnregistrees", run.DonneesEnregistrees, FlagFalse},
        {"ResultatsValides", run.ResultatsValides, FlagFalse},
        {"NombreTravees", p.NombreTravees, 1},
        {"Portees(0)", p.Portees[0], 0},
        {"Portees(1)", p.Portees[1], 600},
        {"Portees(2)", p.Portees[2], 0},
        {"TypePoutre", p.TypePoutre, 2},
        {"PoutreEnrobee", p.PoutreEnrobee, FlagFalse},
        {"PoutreDeRive", p.PoutreDeRive, FlagFalse},
        {"AbscisseCoupe", p.AbscisseCoupe, 300},  // 600 / 2 + 0
        {"LargeursDisponibles(0)", p.LargeursDisponibles[0], 200},
        {"LargeursDisponibles(1)", p.LargeursDisponibles[1], 200},
        {"LargeursParticipantes(0)", p.LargeursParticipantes[0], 100},
        {"LargeursParticipantes(1)", p.LargeursParticipantes[1], 100},
        {"DallePresente", p.DallePresente, FlagTrue},
        // Slab of beam type 2.
        {"EpaisseurDalle", p.EpaisseurDalle, 16},
        {"TypeDalle", p.TypeDalle, 2},
        {"EpaisseurPredalle", p.EpaisseurPredalle, 0},
        {"OrientationBac", p.OrientationBac, 1},
        {"PourcentageArmatures", p.PourcentageArmatures, 0.4},
        {"PositionArmatures", p.PositionArmatures, 4},
        {"HauteurRenformis", p.HauteurRenformis, 0},
        {"BacInterrompu", p.BacInterrompu, FlagFalse},
        {"Bac.LargeurB1", p.Bac.LargeurB1, 6.2},
        {"Bac.LargeurB2", p.Bac.LargeurB2, 10.1},
        {"Bac.Entraxe", p.Bac.Entraxe, 20.7},
        {"Bac.Hauteur", p.Bac.Hauteur, 5.8},
        {"Bac.HauteurHpg", p.Bac.HauteurHpg, 0},
        {"Bac.Epaisseur", p.Bac.Epaisseur, 0.075},
        {"Bac.Masse", p.Bac.Masse, 8.53},
        {"Bac.LimiteElastique", p.Bac.LimiteElastique, 3500},
        {"Bac.PrePerce", p.Bac.PrePerce, FlagFalse},
        // Section of beam type 2.
        {"Profil.Hauteur", p.Profil.Hauteur, 27},
        {"Profil.Largeur", p.Profil.Largeur, 13.5},
        {"Profil.EpaisseurSemelle", p.Profil.EpaisseurSemelle, 1.02},
        {"Profil.EpaisseurAme", p.Profil.EpaisseurAme, 0.66},
        {"Profil.RayonRaccord", p.Profil.RayonRaccord, 1.5},
        {"Profil.HauteurTe", p.Profil.HauteurTe, 13.5},
        {"Renfort.RenfortPresent", p.Renfort.RenfortPresent, FlagFalse},
        {"Renfort.LargeurRenfort", p.Renfort.LargeurRenfort, 16},
        {"Renfort.EpaisseurRenfort", p.Renfort.EpaisseurRenfort, 1.2},
        // Grade.
        {"Courbe.CodeDisponibilite", p.Profil.Courbe.CodeDisponibilite, 1},
        {"Courbe.NombrePaliers", p.Profil.Courbe.NombrePaliers, 6},
        {"Courbe.EpaisseurMax", p.Profil.Courbe.EpaisseurMax, 15},
        {"Courbe.IndiceNorme", p.Profil.Courbe.IndiceNorme, 1},
        {"Paliers lower bound", p.Profil.Courbe.Paliers.lower(), 1},
        {"Paliers upper bound", p.Profil.Courbe.Paliers.upper(), 6},
        {"ValeursImposees", p.Profil.ValeursImposees, FlagFalse},
        {"fyImpose", p.Profil.fyImpose, 3550},
        {"fuImpose", p.Profil.fuImpose, 5100},
        {"PoutreIntegree.LargeurAppui", p.PoutreIntegree.LargeurAppui, 7},
        // Encasement reinforcement.
        {"DiametreCadres", p.ArmaturesPoutre.DiametreCadres, 0.6},
        {"EnrobageParement", p.ArmaturesPoutre.EnrobageParement, 2},
        {"EnrobageSemelles", p.ArmaturesPoutre.EnrobageSemelles, 2},
        // Materials.
        {"DensiteBeton", p.DensiteBeton, 25},
        {"RetraitBeton", p.RetraitBeton, 300},
        {"FyArmatures", p.FyArmatures, 5000},
        {"HumiditeRelative", p.HumiditeRelative, 80},
        {"MaintienContinu", p.MaintienContinu, FlagFalse},
        // Connection of the main span: Int(600 / 20.7 - 0.51) + 1 = Int(28.48) + 1 = 29.
        {"Connexions(1).NombreZones", p.Connexions[1].NombreZones, 1},
        {"Connexions(1).LongueursZones(1)", p.Connexions[1].LongueursZones[1], 600},
        {"Connexions(1).LongueursZones(2)", p.Connexions[1].LongueursZones[2], 0},
        {"Connexions(1).LongueursZones(3)", p.Connexions[1].LongueursZones[3], 0},
        {"Connexions(1).NombresConnecteurs(1)", p.Connexions[1].NombresConnecteurs[1], 29},
        {"Connexions(1).NombresConnecteurs(2)", p.Connexions[1].NombresConnecteurs[2], 0},
        {"Connexions(1).NombresConnecteurs(3)", p.Connexions[1].NombresConnecteurs[3], 0},
        // Propping.
        {"TypeEtaiement", p.Etaiement.TypeEtaiement, 2},
        {"NombreEtais(1)", p.Etaiement.NombreEtais[1], 1},
        {"ConsoleGaucheEtayee", p.Etaiement.ConsoleGaucheEtayee, FlagTrue},
        {"ConsoleDroiteEtayee", p.Etaiement.ConsoleDroiteEtayee, FlagTrue},
        // Loads.
        {"Chargements(1).CasActif", p.Chargements[1].CasActif, FlagTrue},
        {"Chargements(2).CasActif", p.Chargements[2].CasActif, FlagFalse},
        {"Chargements(3).CasActif", p.Chargements[3].CasActif, FlagFalse},
        {"Chargements(1).Psi0", p.Chargements[1].Psi0, 1},
        {"Chargements(1).Psi1", p.Chargements[1].Psi1, 1},
        {"Chargements(1).Psi2", p.Chargements[1].Psi2, 1},
        {"Chargements(2).Psi0", p.Chargements[2].Psi0, 0.7},
        {"Chargements(2).Psi1", p.Chargements[2].Psi1, 0.6},
        {"Chargements(2).Psi2", p.Chargements[2].Psi2, 0.5},
        {"Chargements(3).Psi0", p.Chargements[3].Psi0, 0.7},
        {"Chargements(3).Psi1", p.Chargements[3].Psi1, 0.6},
        {"Chargements(3).Psi2", p.Chargements[3].Psi2, 0.5},
        {"ChargeConstruction", p.ChargeConstruction, 0.0075},  // 0.75 kN/m2
        // Fire.
        {"CalculFeu", p.DonneesFeu.CalculFeu, FlagFalse},
        {"EpaisseurProtection", p.DonneesFeu.EpaisseurProtection, 0},
        {"ChoixMethode", p.DonneesFeu.ChoixMethode, 1},
        {"ConfigProtection", p.DonneesFeu.ConfigProtection, 0},
        {"CoefficientConvection", p.DonneesFeu.CoefficientConvection, 25},
        // Floor vibrations.
        {"ApplicationHIVOSS", p.DonneesHIVOSS.ApplicationHIVOSS, FlagFalse},
        {"IndiceCombinaison", p.DonneesHIVOSS.IndiceCombinaison, 2},
        {"CasQ", p.DonneesHIVOSS.CasQ, 0},
        {"Utilisation", p.DonneesHIVOSS.Utilisation, 4},
        {"AmortissementD1", p.DonneesHIVOSS.AmortissementD1, 1},
        {"IndiceMobilier", p.DonneesHIVOSS.IndiceMobilier, 0},
        {"AmortissementD2", p.DonneesHIVOSS.AmortissementD2, 2},
        {"AmortissementD3", p.DonneesHIVOSS.AmortissementD3, 0},
        {"FauxPlafond", p.DonneesHIVOSS.FauxPlafond, FlagFalse},
        {"ChapeFlottante", p.DonneesHIVOSS.ChapeFlottante, FlagFalse},
        {"Eta", settings.Eta, 1.2},
    });

    // Thickness steps of S355 (cm, N/mm2), EN 10025-2 Table 7: fu = 470 from
    // 3 to 100 mm (510 only below 3 mm, thinner than any rolled section).
    const PalierEpaisseur steps[6] = {{0.3, 355, 470}, {1.6, 345, 470}, {4.0, 335, 470},
                                      {6.3, 325, 470}, {8.0, 315, 470}, {10.0, 295, 450}};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.Profil.Courbe.Paliers[i], steps[i - 1]) << i;

    // Encasement bars by position 0 exterior, 1 interior, 2 central.
    const double top[3] = {1.0, 0, 0}, bottom[3] = {1.6, 0, 0};
    for (int i = 0; i <= 2; ++i) {
        const ArmaturesEnrobage& a = p.ArmaturesPoutre;
        EXPECT_EQ(a.DiametresLitSuperieur[i], top[i]) << i;
        EXPECT_EQ(a.DiametresLitIntermediaire[i], 0.0) << i;
        EXPECT_EQ(a.DiametresLitInferieur[i], bottom[i]) << i;
        EXPECT_EQ(a.NombresLitSuperieur[i], 1) << i;
        EXPECT_EQ(a.NombresLitIntermediaire[i], 1) << i;
        EXPECT_EQ(a.NombresLitInferieur[i], 1) << i;
    }

    for (int i = 0; i <= 2; ++i) {
        const MaintiensTravee& m = p.Maintiens[i];
        EXPECT_EQ(m.NombreMaintiens, 2) << i;
        EXPECT_EQ(m.PositionsMaintiens[1], 0.0) << i;
        EXPECT_EQ(m.TypesMaintiens[1], 2) << i;
        EXPECT_EQ(m.PositionsMaintiens[2], 1.0) << i;
        EXPECT_EQ(m.TypesMaintiens[2], 2) << i;
    }
    for (int z = 1; z <= 3; ++z) {
        EXPECT_DOUBLE_EQ(p.Connexions[1].EspacementsZones[z], 20.7) << z;
        EXPECT_EQ(p.Connexions[1].NombresRangees[z], 1) << z;
        EXPECT_EQ(p.Connexions[1].OrientationsHILTI[z], 0) << z;
    }

    EXPECT_EQ(p.Coefficients, nationalFactors());

    // No load left but the default permanent loads of case 1.
    for (int cas = 1; cas <= 3; ++cas) {
        const CasDeCharges& c = p.Chargements[cas];
        EXPECT_TRUE(c.NomCas.empty()) << cas;
        const int first = cas == 1 ? 2 : 1;  // the slab weight and self-weight entries
        for (int part = 0; part <= 2; ++part) {
            for (int k = first; k <= 2; ++k) EXPECT_EQ(c.ChargesSurfaciques(part, k), 0.0);
            for (int k = first; k <= 3; ++k) {
                EXPECT_EQ(c.XoLineiques(part, k), 0.0);
                EXPECT_EQ(c.QoLineiques(part, k), 0.0);
                EXPECT_EQ(c.XeLineiques(part, k), 0.0);
                EXPECT_EQ(c.QeLineiques(part, k), 0.0);
            }
            for (int k = 1; k <= 10; ++k) {
                EXPECT_EQ(c.XConcentrees(part, k), 0.0);
                EXPECT_EQ(c.FConcentrees(part, k), 0.0);
                for (int j = 1; j <= 3; ++j)
                    EXPECT_EQ(p.ChargesConcentreesConstruction(part, k, j), 0.0);
            }
        }
    }
    // The old slab weight was zeroed first, so case 1 carries the computed one:
    // 319.53 daN/m2 for the default deck slab (see the self-weight tests).
    EXPECT_NEAR(p.Chargements[1].ChargesSurfaciques(1, 1), 0.031953, 1e-12);

    struct CombinationRow {
        std::string name;
        const Combinaison& c;
        int active;
        double f1, f2, f3;
    };
    // GammaGSup 1.35, GammaGInf 1.0, GammaQ 1.5 from the settings.
    const std::vector<CombinationRow> combinations = {
        {"Construction(1)", p.CombinaisonsConstruction[1], FlagTrue, 1.35, 1.5, 0},
        {"ELU(1)", p.CombinaisonsELU[1], FlagTrue, 1.35, 1.5, 1.5},
        {"ELU(2)", p.CombinaisonsELU[2], FlagFalse, 1.35, 1.5, 1.5},
        {"ELU(3)", p.CombinaisonsELU[3], FlagFalse, 1.0, 1.5, 1.5},
        {"ELU(4)", p.CombinaisonsELU[4], FlagFalse, 1.0, 1.5, 1.5},
        {"FEU(1)", p.CombinaisonsFEU[1], FlagTrue, 1, 1, 1},
        {"FEU(2)", p.CombinaisonsFEU[2], FlagFalse, 1, 1, 1},
        {"FEU(3)", p.CombinaisonsFEU[3], FlagTrue, 1, 1, 1},
        {"ELS(1)", p.CombinaisonsELS[1], FlagTrue, 1, 1, 0},
        {"ELS(2)", p.CombinaisonsELS[2], FlagFalse, 1, 0, 1},
        {"ELS(3)", p.CombinaisonsELS[3], FlagFalse, 1, 1, 1},
        {"ELS(4)", p.CombinaisonsELS[4], FlagFalse, 1, 1, 1},
    };
    for (const CombinationRow& r : combinations) {
        EXPECT_EQ(r.c.Active, r.active) << r.name;
        EXPECT_DOUBLE_EQ(r.c.Facteurs[1], r.f1) << r.name;
        EXPECT_DOUBLE_EQ(r.c.Facteurs[2], r.f2) << r.name;
        EXPECT_DOUBLE_EQ(r.c.Facteurs[3], r.f3) << r.name;
        if (r.name != "Construction(1)") {
            for (int j = 1; j <= 3; ++j) EXPECT_EQ(r.c.MuCr[j], 0.0) << r.name;
        }
    }

    for (int g = 0; g <= 11; ++g) EXPECT_EQ(run.DonneesDefinies[g], FlagFalse) << g;
}

// What a new project leaves as it was.
// The grade of a new project is the shipped catalogue's curve, step for step:
// the chooser opened on a new project finds its own curve unchanged.
TEST(NewProject, DefaultGradeIsTheCatalogueCurve) {
    ProjectData p;
    RunState run;
    Settings settings;
    InitialiserDonnees(p, run, settings);
    HeadlessPlatform ecran;
    ScopedPlatform installee(ecran);
    BaseAciers base;
    InitialiseBaseAciers(ZEL_TEST_SHARE_DIR, base);
    ASSERT_TRUE(ecran.messages.empty());
    const CourbeReduction* c =
        chercherCourbe(base, p.Profil.Nuance, p.Profil.Qualite, p.Profil.Courbe.Nom);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->NombrePaliers, p.Profil.Courbe.NombrePaliers);
    EXPECT_FLOAT_EQ(static_cast<float>(c->EpaisseurMax), static_cast<float>(p.Profil.Courbe.EpaisseurMax));
    EXPECT_EQ(c->IndiceNorme, p.Profil.Courbe.IndiceNorme);
    for (int i = 1; i <= c->NombrePaliers && i <= p.Profil.Courbe.NombrePaliers; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(static_cast<float>(c->Paliers[i].Epaisseur),
                        static_cast<float>(p.Profil.Courbe.Paliers[i].Epaisseur));
        EXPECT_FLOAT_EQ(static_cast<float>(c->Paliers[i].fy),
                        static_cast<float>(p.Profil.Courbe.Paliers[i].fy));
        EXPECT_FLOAT_EQ(static_cast<float>(c->Paliers[i].fu),
                        static_cast<float>(p.Profil.Courbe.Paliers[i].fu));
    }
}

TEST(NewProject, KeepsWhatItDoesNotReset) {
    ProjectData p;
    RunState run;
    Settings settings = settingsFromFile();
    workOn(p, run);
    const ProjectData before = p;
    const RunState runBefore = run;
    InitialiserDonnees(p, run, settings);

    EXPECT_EQ(run.ModeExpert, FlagTrue);
    EXPECT_EQ(run.RepTravail, runBefore.RepTravail);
    EXPECT_EQ(p.Connecteur, before.Connecteur);
    EXPECT_EQ(p.BacIntegre, before.BacIntegre);
    EXPECT_EQ(p.Renfort.LongueurRenfort, 300.0);
    EXPECT_EQ(p.ArmaturesPoutre.PositionLitIntermediaire, 12.0);
    EXPECT_EQ(p.Profil.Aire, 45.9);  // computed fields
    EXPECT_EQ(p.Profil.Debord, 3.0);
    EXPECT_EQ(p.Profil.LargeurSemelleSuperieure, 11.0);
    EXPECT_EQ(p.Maintiens[1].PositionsMaintiens[3], 0.5);
    EXPECT_EQ(p.Maintiens[1].TypesMaintiens[3], 1);
    // Lengths of 0 keep their connection layouts.
    EXPECT_EQ(p.Connexions[0], before.Connexions[0]);
    EXPECT_EQ(p.Connexions[2], before.Connexions[2]);
    EXPECT_EQ(p.CombinaisonsConstruction[1].MuCr[1], 5.5);
    // The previous project's protection does not carry over: a new project
    // has none (spray, the first kind, no material, no curve points).
    EXPECT_EQ(p.DonneesFeu.MateriauProtection, "");
    EXPECT_EQ(p.DonneesFeu.TypeMateriau, 0);
    EXPECT_EQ(p.DonneesFeu.NombrePointsCp, 0);
    EXPECT_EQ(p.CourbeCp, before.CourbeCp);
}

// Calculation code reads only the project it is given: two projects live side
// by side and a change of one leaves the other as a new project.
TEST(NewProject, TwoProjectsSideBySide) {
    Settings settings = settingsFromFile();
    RunState run;
    ProjectData a, b;
    InitialiserDonnees(a, run, settings);
    InitialiserDonnees(b, run, settings);
    const ProjectData fresh = a;

    b.TypePoutre = 3;
    InitialiserProfil(b, 3);
    InitialiserDalle(b, 3);
    b.Portees[2] = 120;
    b.Chargements[1].ChargesSurfaciques(1, 1) = 0;
    InitialiserChargesPermanentes(b);
    b.Chargements[2].FConcentrees(1, 1) = 1000;

    EXPECT_EQ(a, fresh);
    EXPECT_NEAR(PoidsPropreProfil(a), 0.354, 1e-12);  // IPE 270
    EXPECT_NEAR(PoidsPropreProfil(b), 1.248, 1e-12);  // HE 200 B on a 42 x 2 plate
    EXPECT_EQ(DispositionActive(a, 2), FlagFalse);
    EXPECT_EQ(DispositionActive(b, 2), FlagTrue);
    EXPECT_EQ(TraveeChargee(a, 1, 2), FlagFalse);
    EXPECT_EQ(TraveeChargee(b, 1, 2), FlagTrue);
    // 24 cm deck slab: (24 - 5.8) + 2.2540459 = 20.4540459 cm; 25 x a = 511.35 -> 511;
    // + 8.53 = 519.53 daN/m2.
    EXPECT_NEAR(b.Chargements[1].ChargesSurfaciques(2, 1), 0.051953, 1e-12);
    EXPECT_NEAR(a.Chargements[1].ChargesSurfaciques(1, 1), 0.031953, 1e-12);
}

TEST(NewProject, SlabThicknessByBeamType) {
    const double expected[8] = {99, 16, 16, 24, 24, 20, 28, 99};  // types 0 and 7 leave 99
    for (int type = 0; type <= 7; ++type) {
        ProjectData p;
        p.EpaisseurDalle = 99;
        p.DallePresente = FlagFalse;
        InitialiserDalle(p, type);
        EXPECT_EQ(p.EpaisseurDalle, expected[type]) << type;
        EXPECT_EQ(p.TypeDalle, 2) << type;
        EXPECT_EQ(p.DallePresente, FlagFalse) << type;  // not touched
    }
}

TEST(NewProject, SectionByBeamType) {
    struct Expected {
        const char* nom;
        double h, b, b2, tf, tw, r, hT, debord;
        int present;
        double bp, tp;
    };
    // Starting values: b2 11, hT 7.5, Debord 3, plate 99 x 9; kept where the table says unchanged.
    const Expected table[6] = {
        {"IPE 270", 27, 13.5, 11, 1.02, 0.66, 1.5, 7.5, 3, FlagFalse, 16, 1.2},
        {"IPE 270", 27, 13.5, 11, 1.02, 0.66, 1.5, 13.5, 3, FlagFalse, 16, 1.2},
        {"HE 200 B", 20, 20, 20, 1.5, 0.9, 1.8, 10, 3, FlagTrue, 42, 2},
        {"HE 400 B", 40, 30, 30, 2.4, 1.35, 2.7, 20, 3, FlagTrue, 50, 2},
        {"HE 300 A", 29, 30, 30, 1.4, 0.85, 2.7, 14.5, 3, FlagTrue, 10, 3},
        {"HE 200 B", 20, 20, 12, 1.5, 0.9, 1.8, 10, 4, FlagFalse, 99, 9},
    };
    for (int type = 1; type <= 6; ++type) {
        const Expected& e = table[type - 1];
        ProjectData p;
        p.Profil.LargeurSemelleSuperieure = 11;
        p.Profil.HauteurTe = 7.5;
        p.Profil.Debord = 3;
        p.Profil.Nuance = "S275";
        p.Renfort.LargeurRenfort = 99;
        p.Renfort.EpaisseurRenfort = 9;
        p.Renfort.RenfortPresent = FlagTrue;
        p.Renfort.LongueurRenfort = 250;
        InitialiserProfil(p, type);
        EXPECT_EQ(p.Profil.Nom, e.nom) << type;
        EXPECT_EQ(p.Profil.Serie, type <= 2 ? "IPE" : "HE") << type;
        EXPECT_EQ(p.Profil.Hauteur, e.h) << type;
        EXPECT_EQ(p.Profil.Largeur, e.b) << type;
        EXPECT_EQ(p.Profil.LargeurSemelleSuperieure, e.b2) << type;
        EXPECT_EQ(p.Profil.EpaisseurSemelle, e.tf) << type;
        EXPECT_EQ(p.Profil.EpaisseurAme, e.tw) << type;
        EXPECT_EQ(p.Profil.RayonRaccord, e.r) << type;
        EXPECT_EQ(p.Profil.HauteurTe, e.hT) << type;
        EXPECT_EQ(p.Profil.Debord, e.debord) << type;
        EXPECT_EQ(p.Renfort.RenfortPresent, e.present) << type;
        EXPECT_EQ(p.Renfort.LargeurRenfort, e.bp) << type;
        EXPECT_EQ(p.Renfort.EpaisseurRenfort, e.tp) << type;
        EXPECT_EQ(p.Renfort.LongueurRenfort, 250.0) << type;
        EXPECT_EQ(p.Profil.Nuance, "S275") << type;
    }
    for (int type : {0, 7}) {
        ProjectData p;
        p.Profil.Nom = "kept";
        InitialiserProfil(p, type);
        EXPECT_EQ(p.Profil.Nom, "kept") << type;
    }
}

TEST(NewProject, ConnectorCountOfOneLength) {
    struct Case {
        std::string name;
        int typeDalle;
        double entraxe, length;
        double spacing;
        int count;
    };
    const std::vector<Case> cases = {
        // Int(600 / 20.7 - 0.51) + 1 = Int(28.48) + 1 = 29.
        {"deck rib pitch", 2, 20.7, 600, 20.7, 29},
        // Int(600 / 25 - 0.51) + 1 = Int(23.49) + 1 = 24.
        {"no deck", 0, 20.7, 600, 25, 24},
        {"deck of pitch 0", 2, 0, 600, 25, 24},
        // Int(20 / 25 - 0.51) + 1 = Int(0.29) + 1 = 1.
        {"short length", 0, 0, 20, 25, 1},
        // Int(10 / 25 - 0.51) + 1 = Int(-0.11) + 1 = -1 + 1 = 0: Int rounds down.
        {"very short length", 0, 0, 10, 25, 0},
        // Int(-100 / 25 - 0.51) + 1 = -5 + 1 = -4, raised to 0.
        {"negative length", 0, 0, -100, 25, 0},
    };
    for (const Case& c : cases) {
        ProjectData p;
        p.TypeDalle = c.typeDalle;
        p.Bac.Entraxe = c.entraxe;
        p.Portees[2] = c.length;
        p.Connexions[2].NombreZones = 3;
        p.Connexions[2].LongueursZones[2] = 50;
        p.Connexions[2].OrientationsHILTI[1] = 1;
        InitialiserConnexionTravee(p, 2);
        const ConnexionTravee& z = p.Connexions[2];
        EXPECT_EQ(z.NombreZones, 1) << c.name;
        EXPECT_EQ(z.LongueursZones[1], c.length) << c.name;
        EXPECT_EQ(z.LongueursZones[2], 0.0) << c.name;
        EXPECT_EQ(z.NombresConnecteurs[1], c.count) << c.name;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_DOUBLE_EQ(z.EspacementsZones[k], c.spacing) << c.name;
            EXPECT_EQ(z.NombresRangees[k], 1) << c.name;
            EXPECT_EQ(z.OrientationsHILTI[k], 0) << c.name;
        }
        EXPECT_EQ(z.NombresConnecteurs[2] + z.NombresConnecteurs[3], 0) << c.name;
    }
}

// The count is an Integer (at most 32767): 600 cm at a pitch of 0.01 cm would
// be 60000 connectors, and at 1e-9 cm 6e11, beyond an int as well.
TEST(NewProject, AConnectorCountBeyondAnIntegerRaisesOverflow) {
    for (double pas : {0.01, 1e-9}) {
        ProjectData p;
        p.TypeDalle = 2;
        p.Bac.Entraxe = pas;
        p.Portees[1] = 600;
        EXPECT_EQ(test::errorNumberOf([&] { InitialiserConnexionTravee(p, 1); }), ErrorNumber::Overflow)
            << pas;
    }
}

// New factors after a change of the load factors; what the user switched on
// or off and the critical factors stay.
TEST(NewProject, RegeneratedCombinationsKeepActiveFlagsAndMuCr) {
    Settings settings = settingsFromFile();
    RunState run;
    ProjectData p;
    InitialiserDonnees(p, run, settings);
    p.CombinaisonsELU[1].Active = FlagFalse;
    p.CombinaisonsELU[3].Active = FlagTrue;
    p.CombinaisonsELU[3].MuCr[2] = 3.7;
    p.CombinaisonsFEU[2].Facteurs[1] = 0.5;
    p.Coefficients.GammaGSup = 1.2;
    p.Coefficients.GammaGInf = 0.9;
    p.Coefficients.GammaQ = 1.4;
    InitialiserCombinaisons(p);

    EXPECT_EQ(p.CombinaisonsELU[1].Active, FlagFalse);
    EXPECT_EQ(p.CombinaisonsELU[3].Active, FlagTrue);
    EXPECT_EQ(p.CombinaisonsELU[3].MuCr[2], 3.7);
    EXPECT_DOUBLE_EQ(p.CombinaisonsELU[1].Facteurs[1], 1.2);
    EXPECT_DOUBLE_EQ(p.CombinaisonsELU[3].Facteurs[1], 0.9);
    EXPECT_DOUBLE_EQ(p.CombinaisonsELU[4].Facteurs[3], 1.4);
    EXPECT_DOUBLE_EQ(p.CombinaisonsConstruction[1].Facteurs[2], 1.4);
    EXPECT_DOUBLE_EQ(p.CombinaisonsConstruction[1].Facteurs[3], 0.0);
    EXPECT_DOUBLE_EQ(p.CombinaisonsFEU[2].Facteurs[1], 1.0);
}
