// The internal GWX example with its fire resistance asked, calculated by the
// built program in its automatic mode: on a floor for which no thermal model
// exists (a slab with a haunch) the run ends with its note, whose fire part
// says, in the user's words, why the fire design could not be made; under a
// solid slab the fire part of the note is written whole. The model's private
// folder is gone at the end. (The examples on precast floor units run in fire
// in ExampleRunsTest.)

#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"
#include "examples/tests/ExampleVariant.h"
#include "examples/tests/NoteFigures.h"
#include "mechanics/SelfWeights.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

class SlimFloorFireRun : public ::testing::Test {
protected:
    // The example with the fire check asked at R30, changed by `changer`,
    // written as a project of the test's work folder.
    fs::path projet(const std::function<void(ProjectData&)>& changer,
                    const char* exemple = "SlimFloor_GWX_internal.ZEL") {
        HeadlessPlatform plateforme;
        ScopedPlatform portee{plateforme};
        const auto copie =
            varianteExemple(dossier, exemple, "Fire.ZEL", [&](ProjectData& p) {
                p.DonneesFeu.CalculFeu = -1;
                p.DonneesFeu.DureeExigee = "R30";
                changer(p);
            });
        EXPECT_TRUE(copie);
        return copie.value_or(dossier.home / "work" / "Fire.ZEL");
    }
    std::string texte(const fs::path& fichier) {
        const std::vector<uint8_t> octets = readAllBytes(fichier.string());
        return std::string(octets.begin(), octets.end());
    }
    std::string erreurs() {
        std::string tout;
        for (const std::string& ligne : dossier.erreurs())
            tout += ligne + "\n";
        return tout;
    }
    // Nothing of the run (its note, its diagrams, the model's private
    // folder) is left in the per-user folder.
    void rienNeReste() {
        EXPECT_EQ(test::fichiersDeRuns(dossier.parUtilisateur), std::vector<std::string>{});
    }
    fs::path sousDalleMassive() {
        return projet([](ProjectData& p) {
            p.TypeDalle = 0;
            p.EpaisseurDalle = 26;
        });
    }

    test::DossierProgramme dossier{{}};
};

TEST_F(SlimFloorFireRun, WithoutAThermalModelTheNoteSaysWhyTheFireDesignCouldNotBeMade) {
    const fs::path copie = projet([](ProjectData& p) {
        p.TypeDalle = 3;
        p.HauteurRenformis = 6;
    });
    ASSERT_EQ(dossier.zel({"/AUTO:" + copie.string()}), 0) << erreurs();
    const std::string e = erreurs(), n = texte(copie);
    // The message and the note name the floor the user chose.
    const std::string raison = "No thermal model exists for a slim-floor beam on this floor (Slab with haunch)";
    EXPECT_NE(e.find(raison), std::string::npos) << e;
    // The note holds the results at normal temperature, then the fire part
    // with the reason and the statement that the fire design could not be made.
    const size_t moment = n.find("M\\-Ed,max");
    const size_t feu = n.find(raison);
    const size_t echec = n.find("The fire design of the slim-floor beam could not be made");
    EXPECT_NE(moment, std::string::npos);
    EXPECT_LT(moment, feu);
    EXPECT_LT(feu, echec);
    EXPECT_NE(echec, std::string::npos);
    rienNeReste();
}

TEST_F(SlimFloorFireRun, UnderASolidSlabTheFireBlockIsWritten) {
    const fs::path copie = sousDalleMassive();
    ASSERT_EQ(dossier.zel({"/AUTO:" + copie.string()}), 0) << erreurs();
    const std::string n = texte(copie);
    const size_t feu = n.find("FIRE RESISTANCE AT THE REQUIRED DURATION");
    ASSERT_NE(feu, std::string::npos);
    // The block's lines in their order: steel temperatures, resistances, verdict.
    const size_t temperatures = n.find("Steel temperatures", feu);
    const size_t moment = n.find("M\\-fi,Rd,max\\=(+) =", feu);
    const size_t verdict = n.find("The fire resistance is", feu);
    EXPECT_LT(feu, temperatures);
    EXPECT_LT(temperatures, moment);
    EXPECT_LT(moment, verdict);
    EXPECT_NE(verdict, std::string::npos);
    rienNeReste();
}

// A KZT type A edge beam: the T of an HE 400 B (h 40, b 30, tw 1.35, tf 2.4,
// r 2.7; T 20 cm high) on a bottom plate 500 x 20 mm in S355, a solid slab
// 26 cm deep cast with it, span 6.0 m, the floor on one side only, spanning
// 3.0 m; R120, bare steel. The edge beam has no floor on its free side and
// its plate is flush with the free tip of the T's flange, so the fire
// bending resistance counts the concrete only from that tip, 50 - 30 / 2 =
// 35 cm in the 100 cm model (which centres the plate), to the model's end
// on the slab side: 65 cm. By an independent fibre integration over the
// program's own temperature field at 120 minutes (EN 1993-1-2 Table 3.1, EN
// 1994-1-2 Table 3.3), worked outside the program, M_fi,Rd = 138.66 kN.m
// from the plate's free end (75 cm) and 153.39 over the whole model: 14.73
// over those 25 cm, 0.589 a cm of the cool slab top. The 10 cm less of the
// same slab top give about 138.66 - 5.89 = 132.77, the figure held to 0.5
// (an estimate, linear in the width, until a fibre integration over 65 cm
// is worked).
// The loads (kN/m): the slab, 25 x 0.26 = 6.5 kN/m2, from the mid-span of
// the floor to the ends of the bearings, 1.50 - 0.25 + 0.07 = 1.32 m: 8.580;
// the infill over w0 = 0.50 - 0.07 = 0.43 m less the T's 98.889 cm2 in it,
// 25 (0.26 x 0.43 - 0.0098889) = 2.548; the steel, T and plate 198.889 cm2 x
// 7850 x 9.81: 1.532; finishes 1.0 kN/m2 over the surface loads' width of an
// edge slim-floor beam, half the floor and half the profile's flange, 1.50 +
// 0.15 = 1.65 m: 1.650; G = 14.309 kN/m, and 54 kN at mid-span, no variable
// load. Fire (G): M_fi,d = 14.309 x 6.0^2 / 8 + 54 x 6.0 / 4 = 64.39 + 81.00
// = 145.39 kN.m, V_fi,d = 14.309 x 3.0 + 27 = 69.93 kN; 145.39 / 138.66 =
// 1.049: the beam does not reach R120 and the duration search says how long
// it holds.
TEST_F(SlimFloorFireRun, AKztEdgeBeamCountsTheSlabOnItsFloorSideOnly) {
    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
    const auto copie = varianteExemple(dossier, "SlimFloor_YLM_edge_fire.ZEL", "KZT_edge.ZEL", [](ProjectData& p) {
        p.TypePoutre = 4;
        ProfilAcier& s = p.Profil;
        s.Serie = "HE", s.Nom = "HE 400 B";
        s.Hauteur = 40, s.Largeur = 30, s.LargeurSemelleSuperieure = 30, s.Debord = 0;
        s.EpaisseurAme = 1.35, s.EpaisseurSemelle = 2.4, s.RayonRaccord = 2.7, s.HauteurTe = 20;
        p.Renfort.RenfortPresent = -1;
        p.Renfort.LargeurRenfort = 50, p.Renfort.EpaisseurRenfort = 2, p.Renfort.NuanceRenfort = "S355";
        p.TypeDalle = 0, p.EpaisseurDalle = 26;
        p.LargeursDisponibles[0] = 0, p.LargeursDisponibles[1] = 300;
        p.LargeursParticipantes[0] = 0, p.LargeursParticipantes[1] = 150;
        for (int l = 0; l <= 2; ++l) {
            p.Chargements[1].ChargesSurfaciques(l, 1) = 0;
            p.Chargements[2].ChargesSurfaciques(l, 1) = 0;
        }
        InitialiserChargesPermanentes(p);  // the solid slab's 6.5 kN/m2 and the steel
        p.Chargements[2].CasActif = 0;
        p.Chargements[1].XConcentrees(1, 1) = 300, p.Chargements[1].FConcentrees(1, 1) = 5400;
        p.DonneesFeu.DureeExigee = "R120";
        p.DonneesFeu.NombreArmaturesFeu = 0, p.DonneesFeu.DiametreArmaturesFeu = 0;
    });
    ASSERT_TRUE(copie);
    ASSERT_EQ(dossier.zel({"/AUTO:" + copie->string()}), 0) << erreurs();
    const std::string n = phrasesJointes(texte(*copie));
    verifier(partie(n, "FIRE RESISTANCE\\l"), {
                                                  {"M\\-fi,d,max\\=(+) =", 145.39, 0.005},
                                                  {"V\\-fi,d,max\\= =", 69.93, 0.005},
                                              });
    const std::string bloc =
        partie(n, "FIRE RESISTANCE AT THE REQUIRED DURATION", "\\T08\\GThe fire resistance");
    const double MRd = chiffreApres(bloc, "M\\-fi,Rd,max\\=(+) =");
    // Below the 75 cm figure; a band one centimetre off moves it by about 0.6.
    EXPECT_LT(MRd, 138.66 - 0.05);
    EXPECT_NEAR(MRd, 138.66 - 10 * 14.73 / 25, 0.5);
    EXPECT_NEAR(chiffreApres(bloc, "\\PG\\p\\-M,fi\\= ="), 145.39 / MRd, 0.001);
    // The note names the width counted, and the beam fails at R120; the
    // search of the duration follows.
    EXPECT_NE(n.find("(65.0\u00a0cm of the thermal model;"), std::string::npos) << n;
    EXPECT_EQ(n.find("over the width of the thermal model"), std::string::npos);
    EXPECT_NE(n.find("The fire resistance is NOT satisfied"), std::string::npos);
    EXPECT_NE(n.find("Fire resistance: CHECK NOT SATISFIED."), std::string::npos);
    EXPECT_LT(chiffreApres(partie(n, "FIRE RESISTANCE DURATION FOUND"), "Fire resistance duration reached :"), 120);
    rienNeReste();
}

// The edge GWX example on a 34 cm solid slab with a 540 x 15 plate, R120:
// bending and shear hold at 120 minutes, the plate welds do not. Both parts
// S355: fu 470 N/mm2 (EN 10025-2, 3 to 100 mm), beta_w 0.9; the throat is at
// most the 15 mm plate. Per metre of one weld (EN 1993-1-8 4.5.3.3, EN
// 1993-1-2 Annex D): R = fu a k_w,theta / (sqrt(3) beta_w gamma_M,fi), with
// k_w,theta at the weld temperature the note prints, linear between Table
// D.1's 0.018 at 900 degC and its 0 at 1000 degC (0.00288 at 984 degC, R =
// 13.03 kN/m). The note prints the rounded temperature: half a degree moves
// k by 3 %.
TEST_F(SlimFloorFireRun, AWeldThatFailsInFireIsPrintedAndNamed) {
    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
    double gammaMfi = 0;
    const auto copie = varianteProjet(
        dossier, fs::path(ZEL_SOURCE_DIR) / "examples" / "tests" / "data" / "SlimFloor_GWX_edge_weld_R120.ZEL",
        "Edge_R120.ZEL", [&gammaMfi](ProjectData& p) { gammaMfi = p.Coefficients.GammaMfi; });
    ASSERT_TRUE(copie);
    ASSERT_EQ(dossier.zel({"/AUTO:" + copie->string()}), 0) << erreurs();
    const std::string n = phrasesJointes(texte(*copie));
    const std::string bloc = partie(n, "FIRE RESISTANCE AT THE REQUIRED DURATION", "FIRE RESISTANCE DURATION FOUND");
    // R = 470 a k_w,theta / (sqrt(3) 0.9 gamma_M,fi), N/mm x mm = kN/m.
    const auto resistance = [gammaMfi](const std::string& b, double gorge) {
        const double theta = chiffreApres(b, "Temperature of the weld:");
        return 470 * gorge * 0.018 * (1000 - theta) / 100 / (std::sqrt(3.0) * 0.9 * gammaMfi);
    };
    const double R = resistance(bloc, 15);
    EXPECT_NE(bloc.find("\\T08Welds of the plate (a = 15.0 mm)"), std::string::npos) << bloc;
    EXPECT_NEAR(chiffreApres(bloc, "F\\-w,fi,Rd\\= ="), R, 0.035 * R);
    const double demande = chiffreApres(bloc, "F\\-w,fi,Ed\\= =");
    const double ratio = chiffreApres(bloc, "\\PG\\p\\-S,fi\\= =");
    EXPECT_NEAR(ratio, demande / chiffreApres(bloc, "F\\-w,fi,Rd\\= ="), 0.001);
    EXPECT_GT(ratio, 1);
    // Every ratio of check C at most 1, the verdict, then the weld named.
    EXPECT_LE(chiffreApres(bloc, "\\PG\\p\\-MV,fi\\= ="), 1);
    const size_t verdict = bloc.find("The fire resistance is NOT satisfied\\g (R120)");
    const size_t echec = bloc.find("\\T08Check that fails: Welds of the plate, \\PG\\p\\-S,fi\\= =" +
                                   FormaterValeur(ratio, "0.000") + " at 120 minutes");
    ASSERT_NE(verdict, std::string::npos) << bloc;
    EXPECT_NE(echec, std::string::npos) << bloc;
    EXPECT_LT(verdict, echec);
    // The duration found holds its weld at the strength of Table D.1 (114
    // minutes, 972 degC, a = 13.9 mm: 470 x 13.9 x 0.00504 / 1.5588 = 21.1
    // kN/m); the 0.001 kept from 1000 degC read it 14 % stronger.
    const std::string duree = partie(n, "FIRE RESISTANCE DURATION FOUND");
    const double a = chiffreApres(duree, "Welds of the plate (a =");
    const double Rduree = resistance(duree, a);
    EXPECT_NEAR(chiffreApres(duree, "F\\-w,fi,Rd\\= ="), Rduree, 0.035 * Rduree);
    EXPECT_LE(chiffreApres(duree, "\\PG\\p\\-S,fi\\= ="), 1);
    // It names the check that ends it, at the next step.
    const double trouvee = chiffreApres(duree, "Fire resistance duration reached :");
    size_t depuis = duree.find("\\T08Check that fails: ");
    ASSERT_NE(depuis, std::string::npos) << duree;
    EXPECT_NEAR(chiffreApres(duree, " at ", depuis), trouvee + 3, 0.5);
    rienNeReste();
}

// A run ended by a signal in the middle of its thermal calculation removes
// its note, its diagrams and the model's folder, and is still seen ended by
// that signal.
TEST_F(SlimFloorFireRun, ARunEndedByASignalLeavesNothingBehind) {
    const fs::path copie = sousDalleMassive();
    const pid_t pid = dossier.demarrer({"/AUTO:" + copie.string()});
    ASSERT_GT(pid, 0);
    const bool calcul =
        test::attendreFichier(pid, dossier.parUtilisateur, "efth-" + std::to_string(pid) + "-");
    EXPECT_EQ(test::tuer(pid, SIGTERM), SIGTERM) << erreurs();
    ASSERT_TRUE(calcul) << "the run ended before its thermal calculation: " << erreurs();
    rienNeReste();
}

}  // namespace
}  // namespace zel::exemples
