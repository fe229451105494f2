// The tables mode on project files written by the program: the loads it
// finds against hand values, its failures, and what it leaves behind.

#include "core/Numbers.h"
#include "core/ProjectFile.h"
#include "core/StartUp.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "driver/TablesFiles.h"
#include "driver/TablesMode.h"
#include "driver/tests/RunFixtures.h"
#include "mechanics/NewProject.h"
#include "mechanics/SelfWeights.h"
#include "mechanics/ShearConnectors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace zel {
namespace {

using essai::DossierEssai;

// The steel beam of essai::poutreAcier() without any load of its own: IPE 270
// in S355 over L = 600 cm, its compression flange held all along, ULS
// combination 1.35 G + 1.5 Q. By hand (EN 10365, EN 10025-2):
//   A = 45.945 cm2: g = A x 0.981 x 7850 / 1e6 = 0.35382 daN/cm;
//   W_pl = 483.997 cm3, fy = 3550 daN/cm2, gamma_M0 = 1.0:
//   q_M = 8 W_pl fy / (gamma_M0 L^2) = 38.1820 daN/cm (EN 1993-1-1 6.2.5);
//   V_Ed at q_M, 11455 daN, is below V_pl,Rd / 2 = 22687 daN: no
//   interaction, bending governs.
//   I = 5790 cm4: the load of deflection L / n under q / F, from
//   5 (q / F) L^4 / (384 E I) = L / n: q = F (L / n) 384 E I / (5 L^4)
//   = 7.20531 F (L / n) daN/cm.
Application poutreAcier() {
    Application app = essai::poutreAcier();
    essai::sansCharges(app.project);
    return app;
}
constexpr double qFlexionAcier = 38.1820;
double qFleche(double L, int n, double F) { return F * (L / n) * 384 * 2.1e6 * 5790 / (5 * std::pow(L, 4)); }

// The composite beam of a new project, not propped, with a slab weighing
// 0.15 daN/cm2 (37.5 cm of concrete) over the mean available width of
// 200 cm: at casting the steel beam alone carries
//   q_Ed = 1.35 (30 + 0.354) + 1.5 x 0.0075 x 200 = 43.228 daN/cm,
//   M_Ed = q L^2 / 8 = 1945260 daN.cm > M_pl,Rd = 1718189 daN.cm:
// the construction phase fails in bending whatever the imposed load.
Application mixteLourdNonEtaye() {
    Application app = essai::projetMixte();
    ProjectData& p = app.project;
    p.MaintienContinu = -1;
    p.Etaiement.TypeEtaiement = 0;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.15;
    return app;
}

// The composite beam of a new project over L = 900 cm, not propped, a solid
// slab of 16 cm in C25/30 weighing 6 daN/cm (0.03 daN/cm2 over 200 cm),
// studs of 19 mm every 10 cm (full connection), its flange held. By hand:
//   beff = 2 min(Le / 8, 100) = 200 cm (EN 1994-1-1 5.4.1.2);
//   N_pl,a = A fy / gamma_M0 = 45.945 x 3550 = 163105 daN, below the slab's
//   0.85 fck / gamma_C beff hc = 453333 daN: x = 163105 / (141.667 x 200)
//   = 5.7567 cm, M_pl,Rd = N_pl,a (h / 2 + hc - x / 2) = 4342130 daN.cm
//   (EN 1994-1-1 6.2.1.2): q_M = 8 M_pl,Rd / L^2 = 42.885 daN/cm;
//   V_Ed = q_M L / 2 = 19298 daN < V_pl,Rd / 2: bending governs.
Application mixte9m() {
    Application app = essai::projetMixte();
    ProjectData& p = app.project;
    p.MaintienContinu = -1;
    p.Etaiement.TypeEtaiement = 0;
    p.TypeDalle = 0;
    p.Portees[1] = 900;
    essai::sansCharges(p);
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.03;
    InitialiserChargesPermanentes(p);
    InitialiserConnexionTravee(p, 1);
    p.Connexions[1].EspacementsZones[1] = 10;
    NombreConnecteursZones(p.Connexions[1]);
    return app;
}
constexpr double qFlexionMixte = 42.885;

class TablesMode : public ::testing::Test {
protected:
    TablesMode() {
        services.CaracteristiquesPoutreIntegree = [this](const ProjectData&, SectionIntegree&) { ++essais; };
    }

    // The instance the mode runs on, as the command line leaves it.
    Application instance() {
        Application app = essai::projetMixte();
        app.run.VersionProgramme = "3.65";
        app.run.ModeTables = -1;
        return app;
    }

    void projet(const std::string& nom, Application app) {
        app.run.VersionProgramme = "3.65";
        if (app.run.RepApplicationData.empty())
            app.run.RepApplicationData = projets.dossier();
        ASSERT_TRUE(EcrireZEL(projets.fichier(nom), app.project, app.settings, app.run));
    }

    // The control file listing the names, in the folder of the projects; the
    // folder line written without its final "/" when asked.
    std::string controle(int n, double F, const std::vector<std::string>& noms, bool barreFinale = true) {
        std::string dossier = projets.dossier();
        if (!barreFinale)
            dossier.pop_back();
        std::vector<std::string> lignes{"RepInstallation=" + langue.dossier(), "RepTables =" + dossier,
                                        "LimiteFleche= " + std::to_string(n),
                                        "FacteurCharge =" + plainText(F),
                                        "NombreFichiers=" + std::to_string(noms.size())};
        lignes.insert(lignes.end(), noms.begin(), noms.end());
        writeTextLines(projets.fichier(NomFichierControleTables), lignes);
        return projets.fichier(NomFichierControleTables);
    }

    int lancer(const std::string& fichierControle) {
        Application app = instance();
        return TraitementTables(app, fichierControle, 0, services);
    }

    std::vector<std::string> resultat(const std::string& nomZLR) const {
        return readTextLines(projets.fichier(nomZLR));
    }
    double q(const std::string& nomZLR) const { return Val(ValeurLigneControle(resultat(nomZLR).at(0))); }
    int code(const std::string& nomZLR) const {
        return static_cast<int>(Val(ValeurLigneControle(resultat(nomZLR).at(1))));
    }

    essai::LangueEssai langue;
    // The program's own installation: the test texts "KEY|detail".
    test::ScopedEnvironment installation{"ZEL_INSTALL_DIR", langue.dossier()};
    DossierEssai projets{"_projets"};
    ServicesCalcul services;
    int essais = 0;
};

TEST_F(TablesMode, SteelBeamAgainstItsBendingAndDeflectionLoads) {
    const double L = 600;
    struct Cas {
        int n;
        double F;
        double q;
        int code;
    } cas[] = {
        // L / 100 at q / 1.4 is reached at 84.1 daN/cm: bending governs.
        {100, 1.4, qFlexionAcier, CodeCritere::Flexion},
        // L / 500 at q: 8.6464 daN/cm, where the bending ratio is 0.23.
        {500, 1.0, qFleche(L, 500, 1.0), CodeCritere::Fleche},
        {400, 1.5, qFleche(L, 400, 1.5), CodeCritere::Fleche},
    };
    projet("beam.ZEL", poutreAcier());
    for (const Cas& c : cas) {
        essais = 0;
        EXPECT_EQ(lancer(controle(c.n, c.F, {"beam.ZEL"})), StatutSortie::Succes)
            << testing::PrintToString(langue.messages());
        // The governing ratio ends within 1 +/- 0.005; g of the analysis
        // (0.354) and of the area (0.35382) differ by 0.05 %.
        EXPECT_NEAR(q("beam.ZLR"), c.q, 0.0056 * c.q) << c.n;
        EXPECT_EQ(code("beam.ZLR"), c.code) << c.n;
        EXPECT_EQ(resultat("beam.ZLR").at(2), "OK");
        EXPECT_GT(essais, 1);
        EXPECT_LT(essais, 20);
    }
    EXPECT_TRUE(langue.messages().empty());
}

// Tabs around "=" and at the ends of the lines are blanks, in the folders
// and the project names as in the numbers: a control file written with them
// gives the load of the one written with blanks. Once the tab stayed in the
// folder ("no file can be made in its folder <TAB>...") or in the project
// name ("Problem encountered in reading 'beam.ZEL<TAB>'").
TEST_F(TablesMode, TabsAroundTheValuesAndNamesAreBlanks) {
    projet("beam.ZEL", poutreAcier());
    const std::string installation = langue.dossier(), dossier = projets.dossier();
    const std::vector<std::string> cas[] = {
        {"RepInstallation\t=\t" + installation, "Rep\t=\t" + dossier, "n\t=\t100", "F\t=\t1.4",
         "N\t=\t1", "beam.ZEL"},
        {"RepInstallation=" + installation + "\t", "Rep=" + dossier + "\t", "n=100\t", "F=1.4\t",
         "N=1\t", "beam.ZEL\t"},
        {"RepInstallation =\t " + installation + " \t", "Rep= \t" + dossier, "n=100", "F=1.4", "N=1",
         "\t beam.ZEL"},
    };
    for (const std::vector<std::string>& lignes : cas) {
        SCOPED_TRACE(testing::PrintToString(lignes));
        std::filesystem::remove(projets.fichier("beam.ZLR"));
        writeTextLines(projets.fichier(NomFichierControleTables), lignes);
        EXPECT_EQ(lancer(projets.fichier(NomFichierControleTables)), StatutSortie::Succes)
            << testing::PrintToString(langue.messages());
        EXPECT_NEAR(q("beam.ZLR"), qFlexionAcier, 0.0056 * qFlexionAcier);
        EXPECT_EQ(code("beam.ZLR"), CodeCritere::Flexion);
        EXPECT_EQ(resultat("beam.ZLR").at(2), "OK");
    }
    EXPECT_TRUE(langue.messages().empty());
}

// Line 1 names the installation that wrote the control file; the run reads
// the program's own. A control file written by another installation (last
// year's beside an upgrade) once had the run take that one's language texts,
// catalogues and databases: the refusal of the slab concrete came out in the
// installed English words instead of the test texts of the program's folder.
// A folder that is gone is no error either.
TEST_F(TablesMode, TheRunReadsItsOwnInstallationWhateverLine1Names) {
    Application beton = mixte9m();
    beton.project.BetonDalle = "C16/20";
    projet("concrete.ZEL", beton);
    const std::string fichier = controle(100, 1.4, {"concrete.ZEL"});
    std::vector<std::string> lignes = readTextLines(fichier);
    for (const std::string& autre : {std::string(ZEL_TEST_SHARE_DIR), projets.dossier() + "gone/"}) {
        SCOPED_TRACE(autre);
        lignes[0] = "RepInstallation=" + autre;
        writeTextLines(fichier, lignes);
        EXPECT_EQ(lancer(fichier), StatutSortie::Echec);
        EXPECT_EQ(resultat("concrete.ZLR").at(2),
                  "Invalid data - BETONDALLEINCORRECT|'C16/20' (C20/25 - C60/75)");
    }
}

TEST_F(TablesMode, CompositeBeamAgainstItsBendingLoad) {
    projet("composite.ZEL", mixte9m());
    EXPECT_EQ(lancer(controle(50, 1.5, {"composite.ZEL"})), StatutSortie::Succes)
        << testing::PrintToString(langue.messages());
    EXPECT_NEAR(q("composite.ZLR"), qFlexionMixte, 0.0051 * qFlexionMixte);
    EXPECT_EQ(code("composite.ZLR"), CodeCritere::Flexion);
}

TEST_F(TablesMode, PermanentLoadsAloneFailingGiveNoLoadWithoutATrial) {
    // L / 20000 = 0.03 cm: q_f = 7.20531 x 0.03 = 0.216 daN/cm < g = 0.354.
    projet("beam.ZEL", poutreAcier());
    EXPECT_EQ(lancer(controle(20000, 1.0, {"beam.ZEL"})), StatutSortie::Succes);
    EXPECT_EQ(q("beam.ZLR"), 0);
    EXPECT_EQ(code("beam.ZLR"), CodeCritere::AucuneCharge);
    EXPECT_EQ(essais, 0);
    // Unattended, the progress goes to the platform and is hidden at the end.
    EXPECT_EQ(langue.plateforme.captions, std::vector<std::string>{LegendeTables});
    EXPECT_EQ(langue.plateforme.progress, (std::vector<int>{0, 100, -1}));
}

TEST_F(TablesMode, FailingConstructionPhaseGivesItsCode) {
    projet("composite.ZEL", mixteLourdNonEtaye());
    EXPECT_EQ(lancer(controle(250, 1.0, {"composite.ZEL"})), StatutSortie::Succes)
        << testing::PrintToString(langue.messages());
    EXPECT_EQ(q("composite.ZLR"), 0);
    EXPECT_EQ(code("composite.ZLR"), CodeCritere::ConstructionFlexion);
    EXPECT_EQ(essais, 1);
}

TEST_F(TablesMode, FailedProjectsGetTheirResultFileAndTheNextOnesFollow) {
    writeTextLines(projets.fichier("garbage.ZEL"), {"not a project"});
    Application refuse = poutreAcier();
    for (int i = 1; i <= 4; ++i)
        refuse.project.CombinaisonsELU[i].Active = 0;
    projet("refused.ZEL", refuse);
    // A refusal without words of its own: the box's text follows.
    Application beton = mixte9m();
    beton.project.BetonDalle = "C16/20";
    projet("concrete.ZEL", beton);
    projet("beam.zel", poutreAcier());
    const std::string fichier = controle(
        100, 1.4,
        {"garbage.ZEL", "  refused.ZEL  ", "concrete.ZEL", "notes.txt", "../beam.ZEL", "beam.zel"},
        false);
    EXPECT_EQ(lancer(fichier), StatutSortie::Echec);

    const std::string erreur = " qELU =        0.000";
    EXPECT_EQ(resultat("garbage.ZLR"), (std::vector<std::string>{erreur, " Crit =      100",
                                                                  "Problem encountered in reading 'garbage.ZEL'"}));
    // The data check's complaint.
    EXPECT_EQ(resultat("refused.ZLR"),
              (std::vector<std::string>{erreur, " Crit =      100",
                                        "Invalid data - No ULS combination"}));
    const std::vector<std::string> sansBeton = resultat("concrete.ZLR");
    ASSERT_EQ(sansBeton.size(), 3u);
    EXPECT_EQ(sansBeton[2], "Invalid data - BETONDALLEINCORRECT|'C16/20' (C20/25 - C60/75)");
    // A name that is no project file has no result file: its name would be
    // made from the project's ".ZEL".
    EXPECT_FALSE(std::filesystem::exists(projets.fichier("notes.txt.ZLR")));
    // A name outside the folder is refused: nothing is written beside it.
    EXPECT_FALSE(std::filesystem::exists(projets.dossier() + "../beam.ZLR"));
    // The last project is computed as if alone.
    EXPECT_NEAR(q("beam.ZLR"), qFlexionAcier, 0.0056 * qFlexionAcier);

    // Unattended: one message per failed project, with the reader's own first.
    const std::vector<std::string> messages = langue.messages();
    const auto dit = [&](const std::string& texte) {
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& m) { return m.find(texte) != std::string::npos; });
    };
    EXPECT_TRUE(dit("Problem encountered in reading 'garbage.ZEL'"));
    EXPECT_TRUE(dit("Calculation NOT done for 'refused.ZEL'"));
    EXPECT_TRUE(dit("'notes.txt'"));
    EXPECT_TRUE(dit("'../beam.ZEL'"));
}

// A point load between a support and the next node of the mesh reached the
// support without passing through the beam: 1000 kN 1 cm from the support
// gave a load found on its bending alone. The data check refuses it, naming
// the load, and no load is searched.
TEST_F(TablesMode, APointLoadAtASupportIsRefusedNamingIt) {
    Application app = poutreAcier();
    app.project.Chargements[1].XConcentrees(1, 1) = 1;
    app.project.Chargements[1].FConcentrees(1, 1) = 100000;
    projet("support.ZEL", app);
    EXPECT_EQ(lancer(controle(100, 1.0, {"support.ZEL"})), StatutSortie::Echec);
    const std::vector<std::string> r = resultat("support.ZLR");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], " qELU =        0.000");
    EXPECT_EQ(r[1], " Crit =      100");
    EXPECT_TRUE(r[2].starts_with("Invalid data - VALEURHORSLIMITES|")) << r[2];
    EXPECT_NE(r[2].find("Point loads 1: x"), std::string::npos) << r[2];
}

TEST_F(TablesMode, ControlFileThatCannotBeReadEndsTheModeWithAFailure) {
    EXPECT_EQ(lancer(projets.fichier("missing.INI")), StatutSortie::Echec);
    std::vector<std::string> messages = langue.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("[TraitementTables]:")) << messages[0];

    // Three names announced, one given: the first is computed, then the end
    // of the file stops the mode.
    projet("beam.ZEL", poutreAcier());
    std::string fichier = controle(100, 1.4, {"beam.ZEL"});
    std::vector<std::string> lignes = readTextLines(fichier);
    lignes[4] = "N=3";
    writeTextLines(fichier, lignes);
    EXPECT_EQ(lancer(fichier), StatutSortie::Echec);
    EXPECT_EQ(code("beam.ZLR"), CodeCritere::Flexion);
    messages = langue.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "[TraitementTables]:Input past end of file: " + fichier +
                                   ", line 7: the name of project 2 of the 3 announced on line 5 "
                                   "was expected after the last line");
    // An empty control file names its first line.
    const std::string vide = projets.fichier("empty.INI");
    writeTextLines(vide, std::vector<std::string>{});
    EXPECT_EQ(lancer(vide), StatutSortie::Echec);
    EXPECT_EQ(langue.messages().back(), "[TraitementTables]:Input past end of file: " + vide +
                                            ", line 1: the installation folder was expected "
                                            "after the last line");

    // A negative count once ended well, having done nothing: it is refused
    // with the control file and its line.
    lignes[4] = "NombreFichiers = -1";
    writeTextLines(fichier, lignes);
    EXPECT_EQ(lancer(fichier), StatutSortie::Echec);
    messages = langue.messages();
    EXPECT_NE(messages.back().find(fichier + ", line 5: a project count"), std::string::npos)
        << messages.back();

    // Without ModeTables nothing runs.
    Application app = instance();
    app.run.ModeTables = 0;
    std::filesystem::remove(projets.fichier("beam.ZLR"));
    EXPECT_EQ(TraitementTables(app, controle(100, 1.4, {"beam.ZEL"}), 0, services), StatutSortie::Echec);
    EXPECT_FALSE(std::filesystem::exists(projets.fichier("beam.ZLR")));
}

TEST_F(TablesMode, ARefusedDeflectionLimitOrLoadFactorWritesNothing) {
    projet("beam.ZEL", poutreAcier());
    for (const auto& [n, F] : {std::pair{-250, 1.4}, {0, 1.4}, {250, -1.0}}) {
        EXPECT_EQ(lancer(controle(n, F, {"beam.ZEL"})), StatutSortie::Echec) << n << " " << F;
        EXPECT_FALSE(std::filesystem::exists(projets.fichier("beam.ZLR"))) << n << " " << F;
        const std::vector<std::string> messages = langue.messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().find(n < 1 ? "line 3" : "line 4"), std::string::npos)
            << messages.back();
    }
    EXPECT_EQ(essais, 0);
}

TEST_F(TablesMode, SlimFloorBeamIsSearched) {
    Application integree = essai::projetMixte();
    integree.project.TypePoutre = 3;
    InitialiserProfil(integree.project, 3);
    InitialiserDalle(integree.project, 3);
    projet("gwx.ZEL", integree);
    Application app = instance();
    EXPECT_NE(TraitementTables(app, controle(250, 1.0, {"gwx.ZEL"}), 0, ServicesCalcul{}),
              StatutSortie::Indisponible);
    EXPECT_NE(code("gwx.ZLR"), CodeCritere::ErreurExecution);
}

// A KZT type A over L = 800 cm: a T 240 cut from an IPE 600 (b 22, tf 1.9,
// tw 1.2, r 2.4) in S355 (fy 3450 at 19 mm) on a plate 400 x 15 in S235,
// floors 2 m wide each side bearing 7 cm on the plate (their load 4 cm from
// its edges: q = 32, w = tw), no slab weight: the plate carries the trial
// load alone, 1.5 Q / 2 a side. By hand:
//   permanent load of the analysis: the steel (26.52 + 41.8 + 2.4722 + 60)
//   = 130.79 cm2, 1.007 daN/cm, and the infill between the floors 24 cm deep
//   over 40 - 14 = 26 cm less the T, 25 (24 x 26 - 70.79) / 1e4 = 1.383 daN/cm;
//   M_Ed = (1.35 x 2.390 + 1.5 Q) L^2 / 8 meets M_pl,Rd of the section whose
//   plate keeps the bands of P = 0.75 Q each side (each carrying the whole
//   outstand moment P (32 - 1.2) / 2; stress blocks as in the slim-floor
//   KZT A test, axis in the stem) at Q = 30.403 daN/cm: P = 22.802,
//   M_pl,Rd = 3 906 483 daN.cm.
//   The tables write q = 1.5 Q + 1.35 P, P the steel's 1.007 daN/cm and no
//   slab weight (the infill acts besides): 45.6045 + 1.3597 = 46.964 daN/cm,
//   the added load Q = 30.403 daN/cm. At that load shear is 0.28, the
//   plate's local bending 0.27, the SLS stresses 0.80, the bearing edge
//   deflects 4 (Q / 2) (15.4 / 1.5)^3 / E, 0.21 of 1.5 mm, and the beam under
//   q / 1.4 a third of L / 50: bending governs.
TEST_F(TablesMode, SlimFloorLoadWhereBendingGoverns) {
    Application kzt = essai::projetMixte();
    ProjectData& p = kzt.project;
    p.TypePoutre = 4;
    InitialiserProfil(p, 4);
    InitialiserDalle(p, 4);
    p.Portees[1] = 800;
    ProfilAcier& s = p.Profil;
    s.Nom = "IPE 600";
    s.Serie = "IPE";
    s.Hauteur = 60, s.Largeur = 22, s.LargeurSemelleSuperieure = 22, s.Debord = 0;
    s.EpaisseurAme = 1.2, s.EpaisseurSemelle = 1.9, s.RayonRaccord = 2.4, s.HauteurTe = 24;
    p.Renfort.LargeurRenfort = 40;
    p.Renfort.EpaisseurRenfort = 1.5;
    p.Renfort.NuanceRenfort = "S235";
    essai::sansCharges(p);
    projet("kzt.ZEL", kzt);
    Application app = instance();
    EXPECT_EQ(TraitementTables(app, controle(50, 1.4, {"kzt.ZEL"}), 0, ServicesCalcul{}),
              StatutSortie::Succes)
        << testing::PrintToString(langue.messages());
    // At most the hand values, where M_Ed / M_pl,Rd = 1, and within the band
    // of 0.5 % below them.
    EXPECT_LE(q("kzt.ZLR"), 46.964 * 1.0005);
    EXPECT_GE(q("kzt.ZLR"), 46.964 * 0.994);
    // The load added on the span, from the fourth line.
    const std::string ligne = resultat("kzt.ZLR").at(3);
    EXPECT_LE(Val(ValeurLigneControle(ligne)), 30.403 * 1.0005) << ligne;
    EXPECT_GE(Val(ValeurLigneControle(ligne)), 30.403 * 0.993) << ligne;
    EXPECT_EQ(code("kzt.ZLR"), CodeCritere::Flexion);
}

TEST_F(TablesMode, DialogRunLeavesTheSessionAsItWas) {
    // The session: its project saved with its note, a diagram file, in French.
    DossierEssai utilisateur("_utilisateur");
    Application session = poutreAcier();
    session.run.VersionProgramme = "3.65";
    session.run.RepApplicationData = utilisateur.dossier();
    session.run.RepInstallation = "/opt/zel/share/";
    session.run.FichierProjet = "/home/u/session.ZEL";
    session.run.ResultatsValides = -1;
    session.run.DonneesEnregistrees = -1;
    session.run.Langue = "F";
    // A listed project saved with a note and diagrams of its own, which
    // reading it restores.
    writeTextLines(CheminNote(session.run), {"", "#DEBUTRESULTATS", "the project's note"});
    writeTextLines(CheminDiagrammes(session.run), {"the project's diagrams"});
    Application avecNote = poutreAcier();
    avecNote.run.RepApplicationData = utilisateur.dossier();
    avecNote.run.ResultatsValides = -1;
    projet("beam.ZEL", avecNote);
    writeTextLines(projets.fichier("garbage.ZEL"), {"not a project"});

    writeTextLines(CheminNote(session.run), {"", "#DEBUTRESULTATS", "the user's note"});
    writeTextLines(CheminDiagrammes(session.run), {"the user's diagrams"});
    ScopedLanguageFiles francais("/opt/zel/share/", "F");

    Application tables = session;
    tables.run.ModeTables = -1;
    std::vector<int> barre;
    EXPECT_EQ(TraitementTables(tables, controle(100, 1.4, {"beam.ZEL", "garbage.ZEL"}), 1, services,
                               [&](int v) { barre.push_back(v); }),
              StatutSortie::Echec);
    EXPECT_NEAR(q("beam.ZLR"), qFlexionAcier, 0.0056 * qFlexionAcier);
    EXPECT_EQ(barre, (std::vector<int>{0, 50, 100}));

    EXPECT_EQ(readTextLines(CheminNote(session.run)),
              (std::vector<std::string>{"", "#DEBUTRESULTATS", "the user's note"}));
    EXPECT_EQ(readTextLines(CheminDiagrammes(session.run)),
              std::vector<std::string>{"the user's diagrams"});
    EXPECT_EQ(languageFiles().Langue, "F");
    EXPECT_EQ(languageFiles().RepInstallation, "/opt/zel/share/");
    EXPECT_EQ(tables.run.Langue, "F");
    EXPECT_EQ(tables.run.RepApplicationData, utilisateur.dossier());
    EXPECT_EQ(tables.run.RepInstallation, "/opt/zel/share/");

    // One closing message names the project that failed.
    std::vector<std::string> messages = langue.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("garbage.ZEL"), std::string::npos) << messages.back();
    EXPECT_EQ(messages.back().find("beam.ZEL"), std::string::npos) << messages.back();
}

}  // namespace
}  // namespace zel
