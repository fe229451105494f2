// The critical load factors of a phase through the beam analysis and the
// solver: closed forms, the rows and patterns computed, progress, failures
// and the model file.

#include "analysis/CriticalMoment.h"

#include "CriticalMomentFixture.h"
#include "analysis/CriticalMomentFile.h"
#include "core/ErrorBox.h"
#include "core/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace zel {
namespace {

using essai::CalculDeversement;
using essai::poutreIPE;

// Variable record 1 as a surface load on the main span: 0.03 daN/cm2 over the
// tributary width of 100 cm, q = 3 daN/cm; 4.5 daN/cm with the factor 1.5.
void chargeVariable(ProjectData& p, double q = 0.03) {
    p.Chargements[2].ChargesSurfaciques(1, 1) = q;
}

// A folder of its own under the system's temporary folder, removed after.
struct DossierTemporaire {
    DossierTemporaire() {
        chemin = std::filesystem::temp_directory_path() /
                 ("zel-ltb-" + std::to_string(::getpid()) + "-" +
                  std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::remove_all(chemin);
        std::filesystem::create_directories(chemin);
    }
    ~DossierTemporaire() { std::filesystem::remove_all(chemin); }
    std::string dossier() const { return chemin.string() + "/"; }
    std::filesystem::path chemin;
};

TEST(MomentCritique, UniformTopFlangeLoadOnForkSupportsMatchesTheClosedForm) {
    // L = 600 cm: pi^2 E Iz / L^2 = 9.8696 x 2.1e6 x 603.8 / 360000 = 34 762 daN;
    // Iw / Iz = 208.51, L^2 G It / (pi^2 E Iz) = 467.48 cm2; zg = h/2 = 15 cm,
    // C2 zg = 6.81 cm: Mcr = 1.127 x 34 762 x (sqrt(675.99 + 46.38) - 6.81)
    // = 786 200 daN.cm.
    EXPECT_NEAR(essai::mcrChargeUniforme(600, 15), 7.862e5, 0.001 * 7.862e5);
    ProjectData p = poutreIPE();
    chargeVariable(p);
    CalculDeversement c(p);
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    // M_max = 1.5 x 3 x 600^2 / 8 = 202 500 daN.cm at mid-span.
    const double mcr = c.MuCrELU(1) * 202500;
    EXPECT_NEAR(mcr, essai::mcrChargeUniforme(600, 15), 0.02 * essai::mcrChargeUniforme(600, 15));
    // No cantilever: patterns 2 and 3 are not computed; inactive rows neither.
    EXPECT_EQ(c.MuCrELU(1, 2), 0);
    EXPECT_EQ(c.MuCrELU(2), 0);
    EXPECT_TRUE(c.plateforme.messages.empty());
}

TEST(MomentCritique, ShortLineLoadDoesNotStopTheSolver) {
    // A 4 cm line load (less than L / 100 = 6 cm) of 50 daN/cm at mid-span:
    // 200 daN, entered as a point load; the solver computes the row instead
    // of refusing the load's start.
    ProjectData p = poutreIPE();
    chargeVariable(p);
    auto& v = p.Chargements[2];
    v.XoLineiques(1, 1) = 298;
    v.XeLineiques(1, 1) = 302;
    v.QoLineiques(1, 1) = 50;
    v.QeLineiques(1, 1) = 50;
    CalculDeversement c(p);
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    EXPECT_GT(c.MuCrELU(1), 0);
    EXPECT_TRUE(c.plateforme.messages.empty());
}

TEST(MomentCritique, RowsPatternsAndProgress) {
    // Rows 1 and 3 active, no cantilever: pattern 1 of each is computed; the
    // bar shows the row number x 25 before each of the three patterns.
    ProjectData p = poutreIPE();
    chargeVariable(p);
    p.CombinaisonsELU[3].Active = -1;
    p.CombinaisonsELU[3].Facteurs[1] = 1.0;
    p.CombinaisonsELU[3].Facteurs[2] = 0.75;  // half the load of row 1
    CalculDeversement c(p);
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    c.etat.ModeAutomatique = 0;
    c.plateforme.progress.clear();
    ASSERT_EQ(c.momentCritique(1), ResultatMomentCritique::Succes);
    EXPECT_EQ(c.plateforme.progress, (std::vector<int>{25, 25, 25, 75, 75, 75}));
    // The window's events are processed after each progress step and, during
    // each solution, whenever the solver reports.
    EXPECT_GT(c.plateforme.eventPumps, 6);
    // The same load shape at half the moment: twice the factor.
    ASSERT_GT(c.MuCrELU(1), 0);
    EXPECT_NEAR(c.MuCrELU(3), 2 * c.MuCrELU(1), 1e-4 * c.MuCrELU(3));
    for (int g : {2, 4})
        EXPECT_EQ(c.MuCrELU(g), 0) << g;

    // Unattended: the bar is never touched.
    c.etat.ModeTables = -1;
    c.plateforme.progress.clear();
    c.plateforme.eventPumps = 0;
    ASSERT_EQ(c.momentCritique(1), ResultatMomentCritique::Succes);
    EXPECT_TRUE(c.plateforme.progress.empty());
    EXPECT_EQ(c.plateforme.eventPumps, 0);
}

TEST(MomentCritique, ConstructionPhaseComputesTheAnalysedPatterns) {
    // A composite beam without cantilever nor props: only pattern 1 of the
    // construction loads is analysed, yet the bar passes 33, 67 and 100.
    ProjectData p = poutreIPE(2);
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.025;  // slab, 2.5 daN/cm
    p.ChargeConstruction = 0.0075;                      // 0.75 daN/cm
    CalculDeversement c(p);
    c.etat.ModeAutomatique = 0;
    ASSERT_EQ(c.analyserPhase(0), ResultatAnalyse::Succes);
    const std::vector<int> fin(c.plateforme.progress.end() - 3, c.plateforme.progress.end());
    EXPECT_EQ(fin, (std::vector<int>{33, 67, 100}));
    // 1.35 x 2.5 + 1.5 x 0.75 = 4.5 daN/cm at the top flange, as the ULS load
    // of the first test: the same closed form.
    const double mcr = c.projet.CombinaisonsConstruction[1].MuCr[1] * 202500;
    EXPECT_NEAR(mcr, essai::mcrChargeUniforme(600, 15), 0.02 * essai::mcrChargeUniforme(600, 15));
    EXPECT_EQ(c.projet.CombinaisonsConstruction[1].MuCr[2], 0);
    EXPECT_EQ(c.projet.CombinaisonsConstruction[1].MuCr[3], 0);
}

TEST(MomentCritique, FireRowsFollowTheFinalPhase) {
    // Fire row 1: 1.0 G + psi1 Q (psi1 = 0.5): 0.5 x 3 = 1.5 daN/cm, a third of
    // the ULS load of the same shape: three times the factor.
    ProjectData p = poutreIPE();
    chargeVariable(p);
    p.DonneesFeu.CalculFeu = -1;
    p.CombinaisonsFEU[1].Active = -1;
    p.CombinaisonsFEU[1].Facteurs[1] = 1.0;
    p.CombinaisonsFEU[1].Facteurs[2] = 1.0;
    p.Chargements[2].Psi1 = 0.5;
    CalculDeversement c(p);
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    ASSERT_GT(c.MuCrELU(1), 0);
    EXPECT_NEAR(c.projet.CombinaisonsFEU[1].MuCr[1], 3 * c.MuCrELU(1), 1e-4 * c.MuCrELU(1) * 3);
    EXPECT_EQ(c.projet.CombinaisonsFEU[2].MuCr[1], 0);
}

TEST(MomentCritique, RefusedModelFailsTheAnalysisWithTheFactorsAtZero) {
    // An unloaded beam has no moment: the solver refuses the model (code 112).
    ProjectData p = poutreIPE();
    p.CombinaisonsELU[1].MuCr[1] = 7;  // left by an earlier run
    p.CombinaisonsELU[2].MuCr[1] = 8;
    CalculDeversement c(p);
    EXPECT_EQ(c.analyserPhase(1), ResultatAnalyse::EchecMomentCritique);
    EXPECT_EQ(c.MuCrELU(1), 0);
    EXPECT_EQ(c.MuCrELU(2), 0);
    ASSERT_EQ(c.plateforme.messages.size(), 1u);
    EXPECT_EQ(c.plateforme.messages[0].text, "LTBSolver - Problem in reading data [Code= 112]");
    EXPECT_EQ(c.plateforme.messages[0].style, MessageStyle::Ok);
    EXPECT_EQ(c.plateforme.messages[0].title, ProductTitle);
}

TEST(MomentCritique, AFactorIsThisRunsOrZero) {
    // A second project in the same data: a row that was active in the first
    // and is not now reads 0, not the first project's factor.
    ProjectData p = poutreIPE();
    chargeVariable(p);
    p.Chargements[3].CasActif = -1;  // row 2 is led by variable case n°2
    p.CombinaisonsELU[2].Active = -1;
    CalculDeversement c(p);
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    ASSERT_GT(c.MuCrELU(2), 0);
    c.projet.CombinaisonsELU[2].Active = 0;
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    EXPECT_GT(c.MuCrELU(1), 0);
    EXPECT_EQ(c.MuCrELU(2), 0);
    // Fire rows are left to the fire phase's own step.
    c.projet.CombinaisonsFEU[1].MuCr[1] = 5;
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    EXPECT_EQ(c.projet.CombinaisonsFEU[1].MuCr[1], 5);
}

TEST(MomentCritique, RunTimeErrorIsReportedAndFailsThePhase) {
    // A run-time error of the step itself (here a restraint count beyond the
    // table of 12) beeps, shows the step's box and fails the phase.
    ProjectData p = poutreIPE();
    chargeVariable(p);
    p.Maintiens[1].NombreMaintiens = 13;
    CalculDeversement c(p);
    EXPECT_EQ(c.analyserPhase(1), ResultatAnalyse::EchecMomentCritique);
    ASSERT_EQ(c.plateforme.messages.size(), 1u);
    EXPECT_EQ(c.plateforme.messages[0].text.rfind("[MomentCritique]:", 0), 0u);
    EXPECT_EQ(c.plateforme.beeps, 1);
    EXPECT_EQ(c.MuCrELU(1), 0);
}

TEST(MomentCritique, ModelFileOnlyAtADebugLevel) {
    ProjectData p = poutreIPE();
    chargeVariable(p);
    DossierTemporaire dossier;
    CalculDeversement c(p);
    c.etat.RepApplicationData = dossier.dossier();
    const std::string fichier = dossier.dossier() + NomFichierDeversement;

    // Level 0: no file, and the level is never changed.
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin));
    EXPECT_EQ(c.reglages.Dump, 0);

    c.reglages.Dump = 1;
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    EXPECT_EQ(c.reglages.Dump, 1);
    const std::vector<std::string> lignes = readTextLines(fichier);
    ASSERT_GT(lignes.size(), 4u);
    EXPECT_EQ(lignes[0], "Flexora Version 1.0.4");
    // NB in 7 places, E and G = 2.1e6 / 2.6 = 807 692.3 in 9, each after the
    // formatter's blank.
    EXPECT_EQ(lignes[3], "      60   2100000    807692");
    EXPECT_TRUE(c.plateforme.messages.empty());
}

TEST(MomentCritique, UnwritableFolderWarnsOnceAndComputes) {
    DossierTemporaire dossier;
    const std::string bloque = dossier.dossier() + "fichier";
    std::ofstream(bloque) << "x";
    ProjectData p = poutreIPE();
    chargeVariable(p);
    p.Chargements[3].CasActif = -1;  // row 2 is led by variable case n°2
    p.CombinaisonsELU[2].Active = -1;
    CalculDeversement c(p);
    c.reglages.Dump = -1;
    c.etat.RepApplicationData = bloque + "/";  // a folder inside a file
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    ASSERT_EQ(c.plateforme.messages.size(), 1u);
    EXPECT_EQ(c.plateforme.messages[0].text.rfind("[EcrireFichierDeversement]:", 0), 0u);
    EXPECT_EQ(c.plateforme.messages[0].style, MessageStyle::Exclamation);
    EXPECT_GT(c.MuCrELU(1), 0);
    EXPECT_GT(c.MuCrELU(2), 0);
}

}  // namespace
}  // namespace zel
