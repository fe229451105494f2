// The example projects calculated by the built program in its automatic mode,
// each once, on a copy in a home folder of the test's own with a copy of the
// installation folder; the key figures of each note against the values worked
// by hand in examples/README.md (the numbers of the README's paragraphs are
// given beside them).

#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"
#include "examples/tests/ExampleVariant.h"
#include "examples/tests/NoteFigures.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

// Within 0.5 % of the hand value, the README's tolerance unless it gives a
// reason for another.
constexpr double Tolerance = 0.005;
// A deflection is printed to 0.1 mm: within 0.5 % plus half the last digit.
constexpr double DemiDixieme = 0.05;

// The note's text of a deflection under a load case or a combination.
std::string fleche(const std::string& cas) { return "'" + cas + "'\\g\\T35\\T52v\\-max\\= ="; }

class ExampleRun : public ::testing::Test {
protected:
    // Calculates a copy of the installed example and returns its note; the
    // detailed checks of the note (third note option) print M_cr.
    std::string note(const std::string& exemple) {
        const fs::path copie = dossier.home / "work" / exemple;
        fs::copy_file(dossier.installation / "examples" / exemple, copie);
        return noteDe(copie);
    }

    // Calculates the project file and returns its note.
    std::string noteDe(const fs::path& copie) {
        const std::string exemple = copie.filename().string();
        EXPECT_EQ(dossier.zel({"/AUTO:" + copie.string()}), 0)
            << testing::PrintToString(dossier.erreurs());
        const std::string texte = noteDuProjet(copie);
        EXPECT_FALSE(texte.empty()) << "no note in " << exemple;
        return texte;
    }

    test::DossierProgramme dossier{{"OptionsResultats=001"}};
};

// Example 1: IPE 360 in S355 over 6.0 m, forks at the supports only.
TEST_F(ExampleRun, SteelBeamRestrainedAtItsSupportsOnly) {
    verifier(note("Steel_LTB_supports.ZEL"),
             {
                 // 1.2: q_Ed = 1.35 (0.560 + 6.0) + 1.5 x 12.0 = 26.856 kN/m.
                 {"M\\-Ed,max\\=(+) =", 120.85, Tolerance},  // q L^2 / 8
                 {"V\\-Ed,max\\= =", 80.57, Tolerance},      // q L / 2
                 {"M\\-c,Rd\\= =", 361.75, Tolerance},       // 1.3: W_pl fy / gamma_M0
                 {"V\\-pl.Rd\\= =", 720.2, Tolerance},       // 1.4: A_v fy / sqrt(3)
                 // 1.5: the C1, C2 expression, load on the top flange.
                 {"M\\-cr\\= =", 145.37, 0.02},
                 // 1.6: chi_LT of EN 1993-1-1 6.3.2.3, curve c.
                 {"l\\u\\p\\-LT\\= =", 1.577, 0.01},
                 {"M\\-b.Rd\\= =", 130.6, 0.01},
                 {"\\T60\\PG\\p\\-LT\\= =", 0.925, 0.01},
                 // 1.7: 5 q L^4 / (384 E I).
                 {fleche("Self weight"), 0.28, Tolerance, DemiDixieme},
                 {fleche("Other permanent loads"), 2.96, Tolerance, DemiDixieme},
                 {fleche("Q\\-1\\="), 5.93, Tolerance, DemiDixieme},
                 {fleche(" G +  Q\\-1\\="), 9.17, Tolerance, DemiDixieme},
             });
}

// Example 2: IPE 400 in S355 over 9.0 m, held at its third points.
TEST_F(ExampleRun, SteelBeamWithRestraintsAtItsThirdPoints) {
    const std::string n = note("Steel_third_point_restraints.ZEL");
    verifier(n, {
                    // 2.2: two point loads at the third points and the self weight.
                    {"M\\-Ed,max\\=(+) =", 242.89, Tolerance},
                    {"V\\-Ed,max\\= =", 81.95, Tolerance},
                    {"M\\-c,Rd\\= =", 463.99, Tolerance},
                    {"V\\-pl.Rd\\= =", 875.0, Tolerance},
                    // 2.3: the restrained-segment estimate, within 5 %.
                    {"M\\-cr\\= =", 955.0, 0.05},
                    // 2.4: chi_LT, curve c, 2 % from the estimate of M_cr.
                    {"M\\-b.Rd\\= =", 383.97, 0.02},
                    {"\\T60\\PG\\p\\-LT\\= =", 0.633, 0.02},
                    // 2.5: 23 P L^3 / (648 E I) and 5 g L^4 / (384 E I).
                    {fleche("Self weight"), 1.14, Tolerance, DemiDixieme},
                    {fleche("Other permanent loads"), 15.98, Tolerance, DemiDixieme},
                    {fleche("Q\\-1\\="), 13.32, Tolerance, DemiDixieme},
                    {fleche(" G +  Q\\-1\\="), 30.44, Tolerance, DemiDixieme},
                });
    // Never below the middle segment alone between forks.
    EXPECT_GT(chiffreApres(n, "M\\-cr\\= ="), 683.9);
}

// Example 3: IPE 330 under a slab on a deck, 9.0 m, not propped, one stud
// per rib.
TEST_F(ExampleRun, CompositeBeamOnADeckUnproppedWithPartialConnection) {
    const std::string n = note("Composite_deck_unpropped.ZEL");
    verifier(partie(n, "CONSTRUCTION STAGE", "FINAL STAGE"),
             {
                 // 3.2: the steel beam alone under the casting.
                 {"M\\-Rd\\= =", 285.53, Tolerance},
                 {"M\\-Ed,max\\=(+) =", 141.18, Tolerance},
                 {"\\PG\\p\\-M\\= =", 0.494, Tolerance},
                 {"'Self weight'\\g\\T35Span\\T52v\\-max\\= =", 27.06, Tolerance, DemiDixieme},
                 {"'Construction loads' (Q\\-c\\=)\\g\\T35Span\\T52v\\-max\\= =", 7.78, Tolerance,
                  DemiDixieme},
             });
    verifier(partie(n, "FINAL STAGE"),
             {
                 {"L / 4 (=  2.250 m)", 2.250, Tolerance},  // 3.4
                 {"Long term", 35807, Tolerance},           // 3.9
                 {"Short term", 46209, Tolerance},
                 {"P\\-Rd\\= =", 52.92, Tolerance},        // 3.5
                 {"Minimum degree of shear connection =", 0.520, Tolerance},  // 3.6
                 {"F\\-pl,a\\= \\T40=", 2222.7, Tolerance},
                 {"F\\-c,f\\= \\T40=", 2295.0, Tolerance},
                 {"Degree of shear connection =", 0.524, Tolerance},
                 {"V\\-pl.Rd\\= =", 631.5, Tolerance},     // 3.8
                 {"M\\-Ed,max\\=(+) =", 284.70, Tolerance},  // 3.3
                 {"V\\-Ed,max\\= =", 126.53, Tolerance},
                 {"M\\-pl.Rd\\= =", 491.9, Tolerance},      // 3.7, at mid-span
                 {"\\PG\\p\\-M.max\\= =", 0.590, Tolerance},  // 3.7, at 3.6 m
                 {fleche("Other permanent loads"), 3.41, Tolerance, DemiDixieme},  // 3.10
                 {fleche("Q\\-1\\="), 7.92, Tolerance, DemiDixieme},
             });
}

// Example 4: IPE 300 under a solid slab, 7.2 m, propped all along, two
// studs every 250 mm.
TEST_F(ExampleRun, CompositeBeamOnASolidSlabFullyPropped) {
    const std::string n = note("Composite_solid_slab_propped.ZEL");
    EXPECT_EQ(n.find("CONSTRUCTION STAGE"), std::string::npos);
    verifier(n, {
                    {"L / 4 (=  1.800 m)", 1.80, Tolerance},  // 4.2
                    {"Long term", 24681, Tolerance},          // 4.7
                    {"Short term", 32533, Tolerance},
                    {"P\\-Rd\\= =", 81.66, Tolerance},       // 4.3
                    {"F\\-pl,a\\= \\T40=", 1910.3, Tolerance},  // 4.4
                    {"F\\-c,f\\= \\T40=", 3672.0, Tolerance},
                    {"Degree of shear connection =", 1.197, Tolerance},
                    {"V\\-pl.Rd\\= =", 526.3, Tolerance},    // 4.6
                    {"M\\-Ed,max\\=(+) =", 214.74, Tolerance},  // 4.1
                    {"V\\-Ed,max\\= =", 119.30, Tolerance},
                    {"M\\-pl.Rd\\= =", 456.1, Tolerance},     // 4.5
                    {fleche("Self weight"), 5.14, Tolerance, DemiDixieme},  // 4.8
                    {fleche("Other permanent loads"), 2.43, Tolerance, DemiDixieme},
                    {fleche("Q\\-1\\="), 6.15, Tolerance, DemiDixieme},
                });
}

// Example 3 with two imposed point loads either side of mid-span, 10 kN at
// 4.37 m and 11 kN at 4.63 m, each 2 cm from a node of the model (every
// 15 cm) and so shared between two nodes. With q_Ed = 28.118 kN/m (3.3), R1
// = 28.118 x 4.5 + 1.5 (10 x 4.63 + 11 x 4.37) / 9.0 = 126.53 + 15.72 =
// 142.25 kN, and between the loads T = R1 - 15 - 28.118 x = 0 at x = 4.526 m
// (+4.38 kN at 4.37 m, -2.93 kN at 4.63 m): the moment peaks there. The
// studs (3.6) stand at 0.1035 + 0.207 k m from the left support and, counted
// from the right, 0.1035 + 0.207 j m from it: 22 reach the peak from either
// side (the 22nd at 4.4505 m from the left and 4.5495 m from the right), 21
// the sections of the loads. eta = 22 x 52.92 / 2222.7 = 0.524 >= 0.520:
// the plastic route, where counting up to the loads gave 21 x 52.92 /
// 2222.7 = 0.500 and the elastic route.
TEST_F(ExampleRun, CompositeBeamWithTwoPointLoadsCountsTheStudsUpToThePeak) {
    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
    const auto copie = varianteExemple(
        dossier, "Composite_deck_unpropped.ZEL", "Two_point_loads.ZEL", [](ProjectData& projet) {
            CasDeCharges& q = projet.Chargements[2];
            q.XConcentrees(1, 1) = 437;
            q.FConcentrees(1, 1) = 1000;
            q.XConcentrees(1, 2) = 463;
            q.FConcentrees(1, 2) = 1100;
        });
    ASSERT_TRUE(copie);
    ASSERT_TRUE(plateforme.messages.empty());
    const std::string n = noteDe(*copie);
    verifier(partie(n, "FINAL STAGE"),
             {
                 {"Minimum degree of shear connection =", 0.520, Tolerance},
                 {"Degree of shear connection =", 0.524, 0.001},
             });
    EXPECT_EQ(n.find("Plastic resistance not admitted"), std::string::npos);
}

// The natural frequencies of example 3's beam under G + k Q / 10, worked by
// hand in 6.2 (the batch record holds the same beam and loads):
// 5.744 sqrt(10.828 / (10.828 + 0.9 k)) Hz.
double frequenceExemple3(int k) { return 5.744 * std::sqrt(10.828 / (10.828 + 0.9 * k)); }

// Example 3 with the floor-vibration assessment asked for: office use, mass
// G + 0.2 Q, damping 1 % (structure) + 2 % (traditional office furniture) +
// 1 % (a false ceiling).
TEST_F(ExampleRun, FloorVibrationAssessmentOfTheCompositeBeam) {
    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
    const auto copie = varianteExemple(
        dossier, "Composite_deck_unpropped.ZEL", "Vibrations.ZEL", [](ProjectData& projet) {
            projet.DonneesHIVOSS = {.ApplicationHIVOSS = -1,
                                    .IndiceCombinaison = 2,
                                    .CasQ = 0,
                                    .Utilisation = 4,
                                    .FauxPlafond = -1,
                                    .ChapeFlottante = 0,
                                    .AmortissementD1 = 1,
                                    .IndiceMobilier = 0,
                                    .AmortissementD2 = 2,
                                    .AmortissementD3 = 1};
        });
    ASSERT_TRUE(copie);
    ASSERT_TRUE(plateforme.messages.empty());

    const std::string n = noteDe(*copie);
    // Every run prints the frequency table (two decimals): a row "G", then
    // rows "G + psi Q1".
    size_t depuis = 0;
    for (int k = 0; k <= 10; ++k) {
        const std::string psi = k == 10 ? "1.00" : "0." + std::to_string(k) + "0";
        const std::string etiquette = k == 0 ? "\\T35G :" : psi + " Q\\-1\\= :";
        EXPECT_NEAR(chiffreApres(n, etiquette, depuis), frequenceExemple3(k),
                    frequenceExemple3(k) * Tolerance + 0.005)
            << "k = " << k;
    }
    const std::string bloc = partie(n, "Floor vibration assessment");
    verifier(bloc, {
                       {"Natural frequency : f =", frequenceExemple3(2), Tolerance, 0.005},
                       // 0.5 (10.828 + 0.2 x 9.0) kN/m x 9.0 m / 9.81 m/s2
                       {"Modal mass : M =", 5792.7, Tolerance, 0.5},
                       {"Damping of the structure :", 1, 0},
                       {"Total damping : D =", 4.00, 0, 0.005},
                   });
    EXPECT_NE(bloc.find("Floor use : Office"), std::string::npos);
    EXPECT_NE(bloc.find("Class of the floor : "), std::string::npos);
    EXPECT_NE(bloc.find("One-step RMS velocity : "), std::string::npos);
    EXPECT_NE(bloc.find(" mm/s"), std::string::npos);
    // The source of the figures, cut into two lines that fit the page.
    EXPECT_NE(bloc.find("22 published rows as printed,\r\n\\T10every other row computed from the "
                        "walking model"),
              std::string::npos);
}

// Example 5: IPE 360 over 7.5 m with a 2.0 m cantilever, not propped.
TEST_F(ExampleRun, CompositeBeamWithACantilever) {
    const std::string n = note("Composite_cantilever.ZEL");
    // 5.2: the cantilever of the steel beam under the casting.
    verifier(partie(n, "CONSTRUCTION STAGE", "FINAL STAGE"),
             {{"M\\-Ed,max\\=(-) =", -28.10, Tolerance}});
    const std::string final = partie(n, "FINAL STAGE");
    verifier(final, {
                        {"L / 4 (=  1.875 m)\\D70", 1.742, Tolerance},  // 5.3
                        {"Right support\\D70", 1.000, Tolerance},
                        {"Right support...", 187.83, Tolerance},  // 5.4
                        {"P\\-Rd\\= =", 52.92, Tolerance},         // 5.6
                        {"F\\-c,f\\= \\T40=", 1776.5, Tolerance},
                        {"Degree of shear connection =", 0.460, Tolerance},
                    });
    // 5.7: the check of the cantilever, whole beam loaded (arrangement 1).
    verifier(partie(final, "Right cantilever\r\n"),
             {
                 {"l\\u\\p\\-LT\\= =", 1.079, Tolerance},
                 {"M\\-b.Rd\\= =", 242.44, Tolerance},
                 {"\\T60\\PG\\p\\-LT\\= =", 0.233, Tolerance, 0.0005},  // 3 decimals printed
             });
    // 5.2 and 5.5: the support section of arrangement 1, M_Ed, V_Ed and
    // the hogging resistance with the slab bars.
    const std::vector<double> appui = ligneSection(final, "7.50");
    ASSERT_EQ(appui.size(), 9u);
    EXPECT_NEAR(appui[3], -56.45, 56.45 * Tolerance);
    EXPECT_NEAR(appui[4], 113.37, 113.37 * Tolerance);
    EXPECT_NEAR(appui[5], 409.35, 409.35 * Tolerance);
    // 5.2: the largest sagging moment, span loaded (arrangement 2).
    verifier(partie(final, "Load arrangement  2"), {{"M\\-Ed,max\\=(+) =", 184.0, Tolerance}});
}

// The ratios of the summary of a slim-floor check, in the order it prints
// them.
const std::string TauxLocal = "\\PG\\p\\-MV,Loc\\= =";
const std::string TauxV = "\\PG\\p\\-V\\= =";
const std::string TauxM = "\\PG\\p\\-M\\= =";
const std::string TauxRive = "\\PG\\p\\-W\\= =";
const std::string TauxSoudure = "\\PG\\p\\-S\\= =";
const std::string TauxContraintes = "\\PG\\-s\\p\\=\\-,SLS\\= =";
const std::string TauxFleche = "\\PG\\p\\-f,SLS\\= =";

// Example 7: an internal GWX, HE 240 B on a plate 440 x 15, over 6.0 m.
TEST_F(ExampleRun, SlimFloorGwxInternalBeam) {
    const std::string n = note("SlimFloor_GWX_internal.ZEL");
    verifier(n, {
                    // 7.1: the self-weight case as the analysis applies it
                    {"Self weight of the steel section", 1.324, 0, 0.006},
                    {"Concrete infill less the steel", 1.685, 0, 0.006},
                    {"Self weight of the slab ( 4.40 kN/m\\+2\\=)", 25.08, 0, 0.006},
                    {"V\\-pl.Rd\\= =", 661.8, Tolerance},      // 7.3: A_v fy / sqrt(3)
                    {"M\\-pl.Rd\\= =", 451.14, Tolerance},     // 7.5: stress blocks
                    {"M\\-Ed,max\\=(+) =", 328.59, Tolerance},  // 7.2: q L^2 / 8
                    {"V\\-Ed,max\\= =", 219.06, Tolerance},     // q L / 2
                    {TauxLocal, 0.1334, Tolerance},              // 7.6: the flange
                    {TauxV, 0.331, Tolerance},
                    {"a = ", 3.6, 0, 0.05},                       // 7.7: sqrt(17) - 0.5 mm
                    {TauxSoudure, 0.365, Tolerance},
                    {TauxContraintes, 0.642, Tolerance},          // 7.8: top fibre
                    {"f\\-max\\= =", 0.03, 0, 0.005},
                });
    // 7.5: the bands of the slab loads take a little from the plate and the
    // flange: M_Ed / M_pl,Rd without them, 0.728, is a lower bound.
    const double gammaM = chiffreApres(n, TauxM);
    EXPECT_GE(gammaM, 0.728 - 0.0005);
    EXPECT_LE(gammaM, 0.745);
}

// Example 7's beam on the edge of the floor, the units on its right only: the
// echo of the self-weight case adds up to the load the analysis applies.
// By hand (7.1 with the edge): the infill over w0 = 440 - 70 = 370 mm, 25 x
// (0.26 x 0.37 - 0.010599) = 2.140 kN/m; the units from the inner mid-span
// to their bearing edge, 4.40 x (3.0 - 0.22 + 0.07) = 12.54 kN/m; the steel
// 1.324 kN/m: 16.004 kN/m in all. Under it alone 5 q L^4 / (384 E I) with
// I = 17 883 cm4 (7.7) is 7.19 mm. The surface loads over 3.0 + 0.24 / 2 =
// 3.12 m: finishes 3.12 kN/m, G = 19.124 kN/m, offices Q = 9.36 kN/m, and
// the support reaction of 1.35 G + 1.5 Q is 119.57 kN.
TEST_F(ExampleRun, SlimFloorGwxEdgeBeamEchoesTheSelfWeightItApplies) {
    const auto copie = varianteExemple(dossier, "SlimFloor_GWX_internal.ZEL", "Gwx_edge.ZEL",
                                       [](ProjectData& p) {
                                           p.PoutreDeRive = -1;
                                           p.LargeursDisponibles[0] = 0;
                                           p.LargeursParticipantes[0] = 0;
                                       });
    ASSERT_TRUE(copie);
    verifier(noteDe(*copie), {
                                 {"Self weight of the steel section", 1.324, 0, 0.006},
                                 {"Concrete infill less the steel", 2.140, 0, 0.006},
                                 {"Self weight of the slab ( 4.40 kN/m\\+2\\=)", 12.54, 0, 0.006},
                                 {"R\\-V 1\\= =", 119.57, 0, 0.006},
                                 {fleche("Self weight"), 7.19, 0, DemiDixieme},
                             });
}

// Example 8: an edge YLM, HE 280 B with its top flange cut to 200 mm, over
// 6.0 m, the floor on one side.
TEST_F(ExampleRun, SlimFloorYlmEdgeBeam) {
    const std::string n = note("SlimFloor_YLM_edge.ZEL");
    verifier(n, {
                    // 8.1: the self-weight case as the analysis applies it
                    {"Self weight of the steel section", 0.901, 0, 0.006},
                    {"Concrete infill less the steel", 1.304, 0, 0.006},
                    {"Self weight of the slab ( 4.90 kN/m\\+2\\=)", 14.357, 0, 0.006},
                    {"V\\-pl.Rd\\= =", 818.5, Tolerance},      // 8.3
                    {"M\\-pl.Rd\\= =", 447.27, Tolerance},     // 8.5: stress blocks
                    {"M\\-Ed,max\\=(+) =", 183.27, Tolerance},  // 8.2
                    {"V\\-Ed,max\\= =", 122.18, Tolerance},
                    {TauxLocal, 0.0947, Tolerance},              // 8.6: the bottom flange
                    {TauxV, 0.1493, Tolerance},
                    {TauxRive, 0.747, Tolerance},                // 8.7: web root, mid-span
                    {TauxContraintes, 0.360, Tolerance},          // 8.8: top fibre
                    {"f\\-max\\= =", 0.07, 0, 0.005},
                });
    // No plate, no weld.
    EXPECT_EQ(n.find(TauxSoudure), std::string::npos);
    const double gammaM = chiffreApres(n, TauxM);
    EXPECT_GE(gammaM, 183.27 / 447.27 - 0.0005);  // 8.5: 0.410 without the bands
    EXPECT_LE(gammaM, 0.42);
}

// Example 9: example 4's beam at R60 under a generic spray, method 0.
TEST_F(ExampleRun, CompositeBeamInFireWithASprayedProtection) {
    const std::string n = partie(note("Composite_fire_spray.ZEL"), "FIRE RESISTANCE\\l");
    verifier(n, {
                    {"M\\-fi,d,max\\=(+) =", 142.65, Tolerance},  // 9.1: G + psi1 Q
                    {"V\\-fi,d,max\\= =", 79.25, Tolerance},
                    {"Protection needed for R60\\g", 10.0, 0},     // 9.3
                    // 9.2: section factors; 9.3: temperatures at 60 min, EN 1993-1-2
                    // (4.27) with c_a(theta) of 3.4.1.2 integrated apart in 5 s steps
                    // (679.7 and 527.5 degC), the web at the lower flange's
                    {"Lower flange\\t", 200, 0, 0.5},
                    {"\\D45", 679.7, 0, 1.5},
                    {"Web\\t", 282, 0, 0.5},
                    {"\\D45", 679.7, 0, 1.5},
                    {"Upper flange\\t", 107, 0, 0.5},
                    {"\\D45", 527.5, 0, 1.5},
                    {"M\\-fi,Rd,max\\=(+) =", 163.9, Tolerance},  // 9.4: stress blocks
                    {"V\\-fi,Rd,max\\= =", 147.6, Tolerance},     // 9.5
                    {"M\\-fi,d,max\\=(+) =", 134.87, Tolerance},  // 9.1: G + psi2 Q
                });
    EXPECT_NE(n.find("Fire resistance: check satisfied."), std::string::npos);
}

// Example 9's beam on the steel deck of example 3 (Plankor_60: h2 = 5.8 cm,
// l1 = 10.1 cm at the top of a rib, l2 = 6.2 cm, pitch 20.7 cm, so
// l3 = 10.6 cm), with the slab's weight taken again from the slab. On a
// 10 cm slab h1 = 4.2 cm, h2 / h1 = 1.38 <= 1.5, and EN 1994-1-2 D.4 gives
// h_eff = h1 + 0.5 h2 (l1 + l2) / (l1 + l3) = 4.2 + 0.5 x 5.8 x 16.3 / 20.7
// = 6.48 cm, below the 8 cm of R60: the fire part warns, and the conclusions
// give that warning beside the fire verdict, in the run's language, the
// verdict itself unchanged. On a 12 cm slab h_eff = 8.48 cm: no warning.
TEST(ExampleRunThinSlab, TheConclusionsGiveTheFirePartsWarningBesideTheFireVerdict) {
    const std::string anglais =
        "The slab is thinner than the minimum effective thickness of the required fire class.";
    const std::string francais =
        "La dalle est plus mince que l'épaisseur efficace minimale de la classe de feu exigée.";
    const struct {
        double epaisseur;
        const char* langue;
        std::string verdict, avertissement;
    } cas[] = {
        {10, "UK", "Fire resistance: check satisfied.", anglais},
        {10, "F", "Résistance au feu : vérification satisfaite.", francais},
        {12, "UK", "Fire resistance: check satisfied.", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.epaisseur) + " cm, " + c.langue);
        test::DossierProgramme dossier{{"OptionsResultats=001"}};
        const fs::path reglages = dossier.parUtilisateur / "WQT365.INI";
        std::vector<std::string> lignes = readTextLines(reglages.string());
        std::replace(lignes.begin(), lignes.end(), std::string("Langue=UK"), "Langue=" + std::string(c.langue));
        writeTextLines(reglages.string(), lignes);
        HeadlessPlatform plateforme;
        ScopedPlatform portee{plateforme};
        const auto copie = varianteFeuSurBac(dossier, c.epaisseur, "Thin_slab.ZEL");
        ASSERT_TRUE(copie);
        ASSERT_TRUE(plateforme.messages.empty());
        EXPECT_EQ(dossier.zel({"/AUTO:" + copie->string()}), 0) << testing::PrintToString(dossier.erreurs());
        const std::string n = noteDuProjet(*copie);
        const std::string conclusions = partie(n, "\\C50----------------------------");
        const std::string feu = n.substr(0, n.size() - conclusions.size());
        if (c.avertissement.empty()) {
            EXPECT_NE(conclusions.find("\\G" + c.verdict + "\r\n\r\n\\g"), std::string::npos) << conclusions;
            EXPECT_EQ(n.find(anglais), std::string::npos);
            continue;
        }
        EXPECT_NE(feu.find("\\T08\\G" + c.avertissement + "\\g"), std::string::npos);
        EXPECT_NE(conclusions.find("\\G" + c.verdict + "\r\n\\G" + c.avertissement + "\r\n"),
                  std::string::npos)
            << conclusions;
    }
}

// The first block of a slim-floor beam's fire part (its first fire
// combination, G + psi1 Q) at the required duration: the section points heat
// from the exposed bottom part up (point 1 the bottom part's outer top face,
// 2 the web's foot, 3 its middle node, 4 its top, 5 and 6 the top part's
// tip), and the bending ratio times the printed resistance gives back the
// design moment worked by hand, within the rounding of the ratio's three
// decimals.
void blocFeuIntegre(const std::string& note, double MfiHand) {
    const std::string bloc = partie(note, "FIRE RESISTANCE AT THE REQUIRED DURATION", "\\T08\\GThe fire resistance");
    size_t depuis = bloc.find("(°C)");  // past the header, which holds a "\\D55" too
    ASSERT_NE(depuis, std::string::npos);
    double points[7] = {};
    for (int i = 6; i >= 1; --i)
        points[i] = chiffreApres(bloc, "\\D55", depuis);
    EXPECT_GT(points[1], points[3]);
    EXPECT_GT(points[2], points[3]);
    EXPECT_GT(points[3], points[4]);
    EXPECT_GT(points[4], points[6]);
    const double MRd = chiffreApres(bloc, "M\\-fi,Rd,max\\=(+) =");
    const double gamma = chiffreApres(bloc, "\\PG\\p\\-M,fi\\= =");
    EXPECT_NEAR(gamma * MRd, MfiHand, MfiHand * Tolerance + 0.0005 * MRd);
}

// Example 11: example 7's GWX beam on its precast units, bare, R60; the
// resistance counts the infill w0 = 440 - 2 x 70 = 300 mm (11.3).
TEST_F(ExampleRun, SlimFloorGwxOnPrecastUnitsInFire) {
    const std::string n = phrasesJointes(partie(note("SlimFloor_GWX_fire.ZEL"), "FIRE RESISTANCE\\l"));
    verifier(n, {
                    {"M\\-fi,d,max\\=(+) =", 193.90, Tolerance},  // 11.1: (34.089 + 0.5 x 18.0) x 6.0^2 / 8
                    {"V\\-fi,d,max\\= =", 129.27, Tolerance},
                });
    blocFeuIntegre(n, 193.90);
    EXPECT_NE(n.find("precast floor units (w0 = 30.0\u00a0cm, over the slab depth)"), std::string::npos);
    EXPECT_NE(n.find("units bearing 7.0\u00a0cm on the bottom plate or flange"), std::string::npos);
    EXPECT_NE(n.find("Temperature of the weld:"), std::string::npos);
    EXPECT_NE(n.find("The fire resistance is satisfied"), std::string::npos);
}

// Example 12: example 8's YLM edge beam on its precast units with two 20 mm
// fire bars each side of the web, 40 mm from it and 50 mm above the bottom
// flange, bare, R60: the bars saved in the project file reach the model;
// the resistance counts the edge beam's infill w0 = 280 - 70 = 210 mm (12.3).
TEST_F(ExampleRun, SlimFloorYlmOnPrecastUnitsWithFireBarsInFire) {
    const std::string n = phrasesJointes(partie(note("SlimFloor_YLM_edge_fire.ZEL"), "FIRE RESISTANCE\\l"));
    verifier(n, {
                    {"M\\-fi,d,max\\=(+) =", 109.85, Tolerance},  // 12.1: (19.702 + 0.5 x 9.42) x 6.0^2 / 8
                    {"V\\-fi,d,max\\= =", 73.24, Tolerance},
                });
    blocFeuIntegre(n, 109.85);
    EXPECT_NE(n.find("precast floor units (w0 = 21.0\u00a0cm, over the slab depth)"), std::string::npos);
    EXPECT_NE(n.find("Temperature of the fire bars:"), std::string::npos);
    EXPECT_EQ(n.find("Temperature of the weld:"), std::string::npos);
    EXPECT_NE(n.find("The fire resistance is satisfied"), std::string::npos);
}

// Example 10: HE 280 B partially encased, R60 by Annex F.
TEST_F(ExampleRun, PartiallyEncasedSteelBeamInFire) {
    const std::string n = partie(note("Steel_encased_fire.ZEL"), "FIRE RESISTANCE\\l");
    verifier(n, {
                    {"M\\-fi,d,max\\=(+) =", 162.70, Tolerance},  // 10.2
                    {"\\PG\\p\\-M,fi\\= =", 0.804, Tolerance},
                    {"M\\-fi,Rd,max\\=(+) =", 202.30, Tolerance},  // 10.4
                    {"V\\-fi,d,max\\= =", 108.47, Tolerance},
                    {"\\PG\\p\\-V,fi\\= =", 0.150, Tolerance},
                    {"V\\-fi,Rd,max\\= =", 721.96, Tolerance},     // 10.5
                });
    EXPECT_NE(n.find("The fire resistance is satisfied (R60)"), std::string::npos);
    EXPECT_NE(n.find("Fire resistance: check satisfied."), std::string::npos);
}

// The same beam cut down to 140 x 140 mm is below the R60 limits of Annex F:
// the calculation still ends with a valid note that gives the reasons and
// the fire resistance not satisfied.
TEST_F(ExampleRun, EncasedBeamRefusedForItsSizeStillGivesItsNote) {
    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
    const auto copie = varianteExemple(
        dossier, "Steel_encased_fire.ZEL", "Encased_small.ZEL", [](ProjectData& projet) {
            projet.Profil.Hauteur = 14;
            projet.Profil.Largeur = 14;
            projet.Profil.LargeurSemelleSuperieure = 14;
            projet.Profil.EpaisseurAme = 0.7;
            projet.Profil.EpaisseurSemelle = 1.2;
            projet.Profil.RayonRaccord = 1.2;
        });
    ASSERT_TRUE(copie);
    const std::string n = noteDe(*copie);
    EXPECT_NE(n.find(">>> Height of the section too small"), std::string::npos);
    EXPECT_NE(n.find(">>> Width of the section too small"), std::string::npos);
    EXPECT_NE(n.find(">>> Area of the section too small"), std::string::npos);
    EXPECT_NE(n.find("Fire resistance: CHECK NOT SATISFIED."), std::string::npos);
}

// A project the data check refuses, run unattended: the standard error
// stream says which value and why, in the words of the section dialog, before
// the mode's own line; the file is left as it was and the status is 1. A GWX
// under a plate 44 cm wide on a flange of 24 cm leaves the slab units
// (44 - 24 - 2) / 2 = 9 cm of bearing, at least 4; the bars of an encased
// beam keep a cover of at least 1 cm.
TEST_F(ExampleRun, AProjectTheDataCheckRefusesSaysWhyOnTheErrorStream) {
    struct Cas {
        const char* exemple;
        std::function<void(ProjectData&)> changer;
        const char* raison;
    } cas[] = {
        {"SlimFloor_GWX_internal.ZEL", [](ProjectData& p) { p.PoutreIntegree.LargeurAppui = 12; },
         "Orvelle: Dimension out of range: Ls = 120 mm (40 mm - 90 mm)"},
        {"Steel_encased_fire.ZEL", [](ProjectData& p) { p.ArmaturesPoutre.EnrobageParement = 0.5; },
         "Orvelle: Cover of the encasement bars out of range: c = 5 mm (at least 1 cm)."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.exemple);
        const auto copie = varianteExemple(dossier, c.exemple, std::string("refused-") + c.exemple, c.changer);
        ASSERT_TRUE(copie);
        const std::vector<uint8_t> avant = readAllBytes(copie->string());
        EXPECT_EQ(dossier.zel({"/AUTO:" + copie->string()}), 1);
        EXPECT_EQ(dossier.erreurs(),
                  (std::vector<std::string>{c.raison, "Orvelle: ERROR: the calculation is abandoned"}));
        EXPECT_EQ(readAllBytes(copie->string()), avant);
    }
}

// The number in column i (from 0) of a row of the batch output: columns of
// 13 characters, a blank and a number right-aligned in 12 (mask "#######0.000").
double colonne(const std::string& ligne, size_t i) {
    return ligne.size() >= 13 * (i + 1) ? std::stod(ligne.substr(13 * i, 13)) : std::nan("");
}

// 6: the batch file of the examples, one steel record checked by the short
// note and one composite record calculated in full.
TEST_F(ExampleRun, BatchOfASteelAndACompositeRecord) {
    fs::copy_file(dossier.installation / "examples" / "VDX_IN.TXT",
                  dossier.installation / "VDX_IN.TXT");
    EXPECT_EQ(dossier.zel({"/AUTO"}), 0) << testing::PrintToString(dossier.erreurs());
    const std::vector<std::string> s =
        readTextLines((dossier.installation / "VDX_OUT.TXT").string());
    ASSERT_EQ(s.size(), 60u);
    // Each figure within 0.5 % plus half the last digit printed (0.0005).
    auto rangee = [&](size_t ligne, const std::vector<double>& mains) {
        for (size_t i = 0; i < mains.size(); ++i)
            EXPECT_NEAR(colonne(s[ligne], i), mains[i], std::fabs(mains[i]) * Tolerance + 0.0005)
                << "row " << ligne % 30 + 1 << ", column " << i + 1;
    };

    // 6.1, the steel record (example 1's beam).
    EXPECT_EQ(s[1], "        1");  // one check above 1: the closed-form buckling check
    EXPECT_EQ(s[2], "IPE 360");
    rangee(3, {72.73, 16270});   // A, Iy of the section tables
    rangee(8, {0, 0.334});       // M_Ed / M_c,Rd: 120.85 / 361.75
    rangee(9, {0, 0.112});       // V_Ed / V_pl,Rd: 80.57 / 720.2
    rangee(10, {0, 0.334});      // V_Ed below V_pl,Rd / 2: the bending ratio
    rangee(13, {0, 1.065});      // EN 1993-1-1 6.3.2.2, curve b
    // 5 q L^4 / (384 E I) = 0.49390 mm per kN/m (6 m, Iy 16270 cm4, E 210000
    // N/mm2), under the beam's own weight g = 72.73 cm2 x 7850 kg/m3 x 9.81 =
    // 0.560 kN/m: 0.277 mm; under the other permanent loads G1 + G2 = 6.0 kN/m
    // (line loads of a steel beam, as its project's note splits them): 2.963 mm.
    rangee(16, {0.277});
    rangee(17, {2.963});
    rangee(18, {5.927});         // Q = 12.0 kN/m
    // The first natural frequency of the span with the mass of G + k Q / 10,
    // f = (pi / 2) sqrt(E I / (m L^4)) = (pi / 2) sqrt(5 x 9810 / (384 delta
    // mm)) = 17.753 / sqrt(delta mm): 9.862 Hz under G (delta 3.240 mm).
    for (int k = 0; k <= 10; ++k)
        rangee(19 + k, {17.753 / std::sqrt(3.240 + k * 5.927 / 10)});

    // 6.2, the composite record (example 3's beam).
    EXPECT_EQ(s[31], "        1");  // the casting buckles between forks
    EXPECT_EQ(s[32], "IPE 330");
    rangee(33, {62.61, 11770});
    rangee(34, {225.0});         // 3.4: b_eff at mid-span
    EXPECT_EQ(s[35], "       43");  // Int(900 / 20.7 - 0.51) + 1 studs
    EXPECT_EQ(s[36], "      100");  // the tallest 19 mm stud under 130 - 30 mm
    rangee(37, {0.524});         // 3.6: eta
    rangee(38, {0.494, 0.590});  // 3.2 and 3.7: bending
    rangee(39, {0.0994, 0.2004});  // shear: 62.75 / 631.5 and 126.53 / 631.5
    rangee(40, {0.494, 0.590});
    rangee(43, {2.037, 0});      // 6.2: buckling of the bare beam under the casting
    rangee(44, {27.06});         // 3.2: slab and steel on the steel beam
    rangee(45, {7.78});          // construction load
    rangee(46, {27.06});         // the self weights stay on the steel beam
    rangee(47, {3.41});          // 3.10: finishes on I_L
    rangee(48, {7.92});          // offices on I_0
    // The first natural frequency under G + k Q / 10, k = 0 to 10 (6.2).
    for (int k = 0; k <= 10; ++k)
        rangee(49 + static_cast<size_t>(k), {frequenceExemple3(k)});

    // The project saved for each computed record opens again.
    {
        HeadlessPlatform plateforme;
        ScopedPlatform portee{plateforme};
        for (const char* nom : {"VDX_OUT_0001.ZEL", "VDX_OUT_0002.ZEL"}) {
            Settings reglages;
            RunState etat;
            ProjectData projet;
            EXPECT_TRUE(
                lireCommeAuDemarrage(dossier, dossier.installation / nom, projet, reglages, etat))
                << nom;
        }
    }

    // Each record's project, designed again in full, says what the record
    // says: the final-stage deflections (printed to 0.1 mm) and the first
    // natural frequencies (printed to 0.01 Hz) of its note.
    for (size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE(r + 1);
        const fs::path copie = dossier.home / "work" / ("record-" + std::to_string(r + 1) + ".ZEL");
        fs::copy_file(dossier.installation / ("VDX_OUT_000" + std::to_string(r + 1) + ".ZEL"), copie);
        const std::string n = noteDe(copie);
        const size_t debut = 30 * r;
        verifier(n, {{fleche("Self weight"), colonne(s[debut + 16], 0), 0, DemiDixieme + 0.001},
                     {fleche("Other permanent loads"), colonne(s[debut + 17], 0), 0,
                      DemiDixieme + 0.001},
                     {fleche("Q\\-1\\="), colonne(s[debut + 18], 0), 0, DemiDixieme + 0.001}});
        size_t depuis = 0;
        for (size_t k = 0; k <= 10; ++k) {
            const std::string psi = k == 10 ? "1.00" : "0." + std::to_string(k) + "0";
            const std::string etiquette = k == 0 ? "\\T35G :" : psi + " Q\\-1\\= :";
            const double f = colonne(s[debut + 19 + k], 0);
            EXPECT_NEAR(chiffreApres(n, etiquette, depuis), f, f * 0.002 + 0.0051) << "k = " << k;
        }
    }
}

}  // namespace
}  // namespace zel::exemples
