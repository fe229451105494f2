// The short note of a steel beam of the batch mode against values worked by
// hand for an IPE 300 in S235 over 6 m (EN 10365: A = 53.81 cm2, Iy = 8356
// cm4, Wpl,y = 628.4 cm3, Av,z = 25.68 cm2), gamma_G = 1.35, gamma_Q = 1.5,
// gamma_M0 = 1.0, under G1 = 5, G2 = 3 and Q = 8 daN/cm:
//   g = 53.81 x 0.785 x 0.981 = 41.4 daN/m (rounded to 0.1), 0.414 daN/cm;
//   q_d = 1.35 (0.414 + 5 + 3) + 1.5 x 8 = 23.3589 daN/cm  (EN 1990 6.10);
//   M_Ed = q_d L^2 / 8 = 1051150.5 daN.cm, V_Ed = q_d L / 2 = 7007.67 daN;
//   class 1 (EN 1993-1-1 Table 5.2: c/tf = 5.3, c/tw = 35.0, eps = 1);
//   M_c,Rd = 628.4 x 2350 = 1476740 daN.cm (6.2.5), ratio 0.711805;
//   hw / tw = 39.2 <= 72 eps / 1.2: no shear buckling; V_pl,Rd = 25.68 x 2350
//   / sqrt(3) = 34841.9 daN (6.2.6), ratio 0.201127 < 0.5: no interaction;
//   5 L^4 / (384 E I) = 0.0961670 cm per daN/cm: 0.0398131 cm under g,
//   0.769336 under G1 + G2 and 0.769336 under Q; the first natural frequency
//   of the span with the mass of g + G1 + G2 (+ Q), f = (pi / 2) sqrt(E I /
//   (m L^4)) = (pi / 2) sqrt(5 x 981 cm/s2 / (384 delta)): 6.2411 Hz under G
//   (delta 0.809149 cm), 4.4684 under G + Q (1.578485 cm).

#include "driver/SimplifiedNote.h"

#include "core/Flag.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "driver/tests/DriverFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zel {
namespace {

class SimplifiedNote : public ::testing::Test {
protected:
    void SetUp() override {
        app.run.RepApplicationData = dossier.folder();
        ProjectData& p = app.project;
        p.TypePoutre = 1;
        p.Profil.Nuance = "S235";
        ConvertirNuanceAcier(p.Profil);
        profil(30, 15, 0.71, 1.07, 1.5);
        p.Portees[1] = 600;
        charges(5, 3, 8);
        p.Coefficients.GammaGSup = 1.35;
        p.Coefficients.GammaQ = 1.5;
        p.Coefficients.GammaM0 = 1.0;
        p.Coefficients.GammaM1 = 1.0;
    }

    void profil(double h, double b, double tw, double tf, double r) {
        ProfilAcier& s = app.project.Profil;
        s.Hauteur = h;
        s.Largeur = s.LargeurSemelleSuperieure = b;
        s.EpaisseurAme = tw;
        s.EpaisseurSemelle = tf;
        s.RayonRaccord = r;
    }

    void charges(double G1, double G2, double Q) {
        ProjectData& p = app.project;
        // Line load 1 of the permanent case is the slot of the beam's own
        // weight, which the note takes from the profile: 99 is never read.
        p.Chargements[1].QoLineiques(1, 1) = 99;
        p.Chargements[1].QoLineiques(1, 2) = G1;
        p.Chargements[1].QoLineiques(1, 3) = G2;
        p.Chargements[2].QoLineiques(1, 1) = Q;
    }

    // Runs the note and returns its lines from the one after the page end of the echo.
    std::vector<std::string> noter() {
        app.run.ResultatsValides = FlagFalse;
        NoteSimplifiee(app.project, app.settings, app.run, app.results);
        std::ifstream f(CheminNote(app.run), std::ios::binary);
        std::stringstream contenu;
        contenu << f.rdbuf();
        texte = contenu.str();
        std::vector<std::string> lignes = splitLines(texte);
        auto fin = std::find(lignes.begin(), lignes.end(), "\\E");
        EXPECT_NE(fin, lignes.end());
        return {fin == lignes.end() ? fin : fin + 1, lignes.end()};
    }

    // The number written between a line's prefix and its unit.
    static double valeur(const std::string& ligne, const std::string& prefixe) {
        EXPECT_TRUE(ligne.starts_with(prefixe)) << ligne;
        return std::stod(ligne.substr(prefixe.size()));
    }

    essai::LangueEssai langue;
    test::ScratchFolder dossier;
    Application app = essai::projetMixte();
    std::string texte;
};

TEST_F(SimplifiedNote, ChecksASimplySupportedBeamByTheClosedFormulas) {
    const std::vector<std::string> l = noter();
    ASSERT_EQ(app.run.ResultatsValides, FlagTrue);
    EXPECT_TRUE(langue.messages().empty());
    const Results& r = app.results;
    EXPECT_NEAR(r.TauxTravail(1, 1), 0.711805, 0.711805 * 2e-3);
    EXPECT_NEAR(r.TauxTravail(1, 2), 0.201127, 0.201127 * 2e-3);
    EXPECT_EQ(r.TauxTravail(1, 3), r.TauxTravail(1, 1));
    EXPECT_EQ(r.TauxTravail(1, 6), 0);  // no closed-form buckling check asked
    EXPECT_NEAR(r.FlechesResultats(1, 0), 0.0398131, 0.0398131 * 1e-3);
    EXPECT_NEAR(r.FlechesResultats(1, 1), 0.769336, 0.769336 * 1e-3);
    EXPECT_NEAR(r.FlechesResultats(1, 2), 0.769336, 0.769336 * 1e-3);
    EXPECT_NEAR(r.FrequencesPropres(0, 0), 6.2411, 6.2411 * 1e-3);
    EXPECT_NEAR(r.FrequencesPropres(0, 10), 4.4684, 4.4684 * 1e-3);

    ASSERT_EQ(l.size(), 33u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "\\GNSCLASSESECTION|1\\g");
    EXPECT_EQ(l[3], "NSMOMENTMAX|\\T40M\\-Ed\\= = \\D55 105.12\\t kN.m");
    EXPECT_NEAR(valeur(l[5], "NSRESISTANCEFLEXION|\\T40M\\-c.Rd\\= = \\D55"), 147.67, 0.2);
    EXPECT_EQ(l[7], "NSEFFORTTRANCHANTMAX|\\T40V\\-Ed\\= = \\D55 70.08\\t kN");
    EXPECT_NEAR(valeur(l[9], "T170\\T40V\\-pl.Rd\\= = \\D55"), 348.42, 0.5);
    EXPECT_TRUE(l[9].ends_with("\\t kN\\T60(\\Ph\\p =  1.20)")) << l[9];
    const std::vector<std::string> fleches = {
        "", "", "\\GNSCALCULFLECHES|\\g", "",
        "NSFLECHEPOIDSPROPRE|\\D40 0.4\\t mm", "",
        "NSFLECHEPERMANENTES|\\D40 7.7\\t mm", "",
        "NSFLECHEEXPLOITATION|\\D40 7.7\\t mm", "", "",
        "\\GNSFREQUENCESPROPRES|\\g\\T40G :  6.2 Hz"};
    EXPECT_EQ(std::vector<std::string>(l.begin() + 10, l.begin() + 22), fleches);
    // (pi / 2) sqrt(5 x 9810 / (384 x (0.398 + 7.693 + 3.847 mm))) = 5.138 Hz
    EXPECT_EQ(l[26], "\\T40G +  0.5 Q :  5.1 Hz");
    EXPECT_EQ(l[32], "");
    EXPECT_TRUE(texte.ends_with("\r\n"));
}

// A slender web, hw / tw = (60 - 2 x 1.2) / 0.5 = 115 > 72 eps / eta = 72 /
// 1.2 = 60 (EN 1993-1-5 5.1(2), S235): its shear buckling resistance V_b,Rd
// stands under the shear-buckling label, never the plastic one.
TEST_F(SimplifiedNote, AShearBucklingResistanceHasItsOwnLabel) {
    profil(60, 15, 0.5, 1.2, 1.5);
    const std::vector<std::string> l = noter();
    ASSERT_EQ(app.run.ResultatsValides, FlagTrue);
    ASSERT_GT(l.size(), 9u);
    EXPECT_TRUE(l[9].starts_with("T171\\T40V\\-b.Rd\\= = \\D55")) << l[9];
}

TEST_F(SimplifiedNote, TheClosedFormBucklingCheckAddsItsRatio) {
    // M_b,Rd = 640021 daN.cm for this beam (worked in the buckling check's
    // tests): 1051150.5 / 640021 = 1.64237.
    app.run.CalculDeversementSimplifie = FlagTrue;
    const std::vector<std::string> l = noter();
    EXPECT_NEAR(app.results.TauxTravail(1, 6), 1.64237, 1.64237 * 5e-3);
    EXPECT_TRUE(l[11].starts_with("DSMOMENTCRITIQUE|")) << l[11];
}

// Every sentence of the short note is in the language of the run: a note in
// English, German or Spanish holds none of the French file's texts of the
// note, and the texts of its own file.
TEST_F(SimplifiedNote, EveryTextInTheLanguageOfTheRun) {
    app.run.CalculDeversementSimplifie = FlagTrue;
    const char* const cles[] = {"NSCLASSESECTION",      "NSMOMENTMAX",
                                "NSRESISTANCEFLEXION",  "NSEFFORTTRANCHANTMAX",
                                "NSCALCULFLECHES",      "NSFLECHEPOIDSPROPRE",
                                "NSFLECHEPERMANENTES",  "NSFLECHEEXPLOITATION",
                                "NSFREQUENCESPROPRES",  "DSMOMENTCRITIQUE",
                                "DSRESISTANCEDEVERSEMENT"};
    const std::string dossierTextes = ZEL_TEST_SHARE_DIR;
    auto texteDe = [&](const std::string& langue, const char* cle) {
        std::string t =
            textOfKey(readTextLines(dossierTextes + "ZEL_" + langue + ".MSG"), cle);
        return t.substr(0, t.find('$'));
    };
    for (const char* langue : {"F", "UK", "D", "E"}) {
        SCOPED_TRACE(langue);
        ScopedLanguageFiles textes(dossierTextes, langue);
        noter();
        ASSERT_EQ(app.run.ResultatsValides, FlagTrue);
        for (const char* cle : cles) {
            SCOPED_TRACE(cle);
            const std::string propre = texteDe(langue, cle);
            ASSERT_FALSE(propre.empty());
            EXPECT_NE(texte.find(propre), std::string::npos);
            if (std::string(langue) != "F") {
                EXPECT_EQ(texte.find(texteDe("F", cle)), std::string::npos);
            }
        }
        // Nor any French word the note once wrote outright.
        if (std::string(langue) != "F") {
            for (const char* mot : {"Flèche", "déversement", "Classe", "Moment fléchissant"})
                EXPECT_EQ(texte.find(mot), std::string::npos) << mot;
        }
    }
}

TEST_F(SimplifiedNote, AClassThreeSectionUsesItsElasticModulus) {
    // Flange outstand (24.8 - 0.8) / 2 = 12 tf: class 3; web 28 / 0.8 = 35: class 1.
    // I = (24.8 x 30^3 - 24 x 28^3) / 12 = 11896 cm4, W_el = 793.067 cm3;
    // g = 72 cm2 x 0.785 x 0.981 = 55.4 daN/m; q_d = 1.35 (0.554 + 10) =
    // 14.2479 daN/cm, M_Ed = 641155.5 daN.cm; ratio 641155.5 / (793.067 x 2350) = 0.344022.
    profil(30, 24.8, 0.8, 1.0, 0);
    charges(10, 0, 0);
    const std::vector<std::string> l = noter();
    EXPECT_EQ(l[1], "\\GNSCLASSESECTION|3\\g");
    EXPECT_NEAR(app.results.TauxTravail(1, 1), 0.344022, 1e-5);
}

TEST_F(SimplifiedNote, HighShearNeverBringsTheRatioBelowBending) {
    // L = 4 m and Q = 85 daN/cm: q_d = 1.35 x 8.414 + 127.5 = 138.859, V_Ed =
    // 27771.8 daN = 0.797 V_pl,Rd; M_V,Rd stays above the moments of the
    // high-shear points, so the bending ratio 2.77706 e6 / 1.47674 e6 = 1.8805 governs.
    app.project.Portees[1] = 400;
    charges(5, 3, 85);
    noter();
    const Results& r = app.results;
    EXPECT_NEAR(r.TauxTravail(1, 2), 0.797, 0.797 * 2e-3);
    EXPECT_NEAR(r.TauxTravail(1, 1), 1.8805, 1.8805 * 2e-3);
    EXPECT_EQ(r.TauxTravail(1, 3), r.TauxTravail(1, 1));
}

// Without G1, G2 and Q the beam still carries its own weight: 0.414 daN/cm
// x 0.0961670 = 0.0398131 cm, f = (pi / 2) sqrt(5 x 981 / (384 x 0.0398131))
// = 28.136 Hz.
TEST_F(SimplifiedNote, WithoutLoadsTheBeamVibratesUnderItsOwnWeight) {
    charges(0, 0, 0);
    noter();
    EXPECT_EQ(app.run.ResultatsValides, FlagTrue);
    EXPECT_NEAR(app.results.FlechesResultats(1, 0), 0.0398131, 1e-6);
    EXPECT_NEAR(app.results.FrequencesPropres(0, 0), 28.136, 0.01);
    EXPECT_EQ(app.results.FrequencesPropres(0, 10), app.results.FrequencesPropres(0, 0));
}

// A profile without a web gives no second moment: the deflection divides by
// zero and the note stops, leaving the results invalid.
TEST_F(SimplifiedNote, AProfileWithoutSecondMomentStopsTheNote) {
    profil(0, 0, 0, 0, 0);
    app.run.ResultatsValides = FlagFalse;
    NoteSimplifiee(app.project, app.settings, app.run, app.results);
    EXPECT_EQ(app.run.ResultatsValides, FlagFalse);
    const std::vector<std::string> messages = langue.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages[0].starts_with("[NoteSimplifiee]:")) << messages[0];
}

}  // namespace
}  // namespace zel
