#include "checks/ElasticLongitudinalShear.h"

#include "ElasticFixtures.h"
#include "NoteFixture.h"
#include "analysis/tests/NoteLines.h"
#include "core/ErrorBox.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zel {
namespace {

using essai::betonsDalle;
using essai::lignes;
using essai::noeudsReguliers;
using essai::poutreIPE300;
using essai::remplirCas;
using essai::storeNoeuds;

// The 15 m IPE 300 beam with 1 % of slab bars at 3 cm below the top face
// (A_s = 0.01 x 150 x 12 = 18 cm2 over b_eff), a variable shear of 20000 daN
// all along (1.5 Q1: the permanent cases hold nothing) and a variable
// moment of +1e5 daN.cm up to 160 cm, -1e5 beyond. Each side of the slab is
// 75 cm, so the first moment is taken on b_max = 75 of b_eff = 150.
//
// Strut model (EN 1992-1-1 6.2.4, nu = 0.54, f_yd = 4000): v_Rd = 0.54 x
// 250 sin theta cos theta / 1.5 = 36.406 at 27 degrees, 44.017 at 39.
// Surface a-a carries (150 - 15) / (2 x 150) = 0.45 of dF, b-b 0.5.
struct Poutre {
    ProjectData p = poutreIPE300();
    Results r = storeNoeuds(noeudsReguliers(1500, 50));
    TextesNote textes = textesNumerotes();
    std::ostringstream note;
    EnvironnementConnexion env{p, r, textes, note};

    explicit Poutre(const std::vector<double>& sections) {
        p.PourcentageArmatures = 1;
        p.PositionArmatures = 3;
        remplirCas(r, 2, 1, [](double) { return 20000; },
                   [](double x) { return x <= 160 ? 1e5 : -1e5; });
        r.NombreSectionsCritiques = static_cast<int>(sections.size()) - 1;
        r.AbscissesSectionsCritiques.redim(0, r.NombrePoints);
        for (int k = 0; k <= r.NombreSectionsCritiques; ++k)
            r.AbscissesSectionsCritiques[k] = sections[static_cast<size_t>(k)];
    }
};

// Segment 1, 100 to 150 cm, sagging: uncracked n = 15, z = 29.49842,
// I = 26179.93 (the whole width), S = (42 - 6 - 29.49842) x 12 x 75 / 15 =
// 390.0947; Vh,Sd = 1.5 x 390.0947 / 26179.93 x 20000 x 50 = 22350.78 daN.
// At 27 degrees a-a: v_Ed = 0.45 x 22350.78 / (12 x 50) = 16.763 (0.4605),
// needs 12 x 16.763 x tan 27 / 4000 = 0.025624 cm2/cm; b-b: v_Ed = 18.6257
// (0.51161), needs 0.5 x 22350.78 / (50 x 4000) x tan 27 = 0.028471.
//
// Segment 2, 150 to 250 cm, hogging: cracked, the bars at 39 cm: z = (53.812
// x 15 + 18 x 39) / 71.812 = 21.01571, I = 8355.956 + 53.812 x 6.01571^2 +
// 18 x 17.98429^2 = 16125.17; S = (42 - 3 - 21.01571) x 18 x 75 / 150 =
// 161.8586, not divided by n; Vh,Sd = 1.5 x 161.8586 / 16125.17 x 20000 x
// 100 = 30112.92 daN. From 39 degrees: a-a v_Ed = 11.2923 (0.25655), needs
// 12 x 11.2923 x tan 39 / 4000 = 0.027433; b-b v_Ed = 12.5470 (0.28505),
// needs 0.5 x 30112.92 / (100 x 4000) x tan 39 = 0.030481.
TEST(VerificationElastiqueDalleNEW, SaggingAndHoggingSegmentsOfASolidSlab) {
    Poutre b({100, 150, 250});
    int erreur = 7;
    double taux = 3;
    VerificationElastiqueDalleNEW(b.env, 2, 1, 1, betonsDalle(), erreur, taux);
    EXPECT_EQ(erreur, 0);
    EXPECT_NEAR(taux, 0.51161, 1e-5);

    // The top layer takes the largest need, 0.030481 cm2/cm: 0.030481 x 100
    // / 12 = 0.25401 % of the slab, 3.05 cm2/m.
    EXPECT_NEAR(b.r.TauxArmaturesSup, 0.254010, 1e-6);
    EXPECT_EQ(b.r.TauxArmaturesInf, 0);
    EXPECT_NEAR(b.r.TauxArmaturesSupMax, 0.254010, 1e-6);

    const CisaillementDeterminant& cas = b.r.CasCisaillementDeterminant;
    EXPECT_EQ(cas.Methode, "ELASTIC");
    EXPECT_EQ(cas.NumeroCombinaison, 1);
    EXPECT_EQ(cas.NumeroDisposition, 1);
    EXPECT_EQ(cas.IndiceTroncon, 1);
    EXPECT_EQ(cas.SurfaceCisaillement, "b-b");
    EXPECT_EQ(cas.EffortDeltaF, 0);
    EXPECT_NEAR(cas.ContrainteVEd, 18.6257, 1e-4);
    EXPECT_EQ(cas.AngleBielle, 27);
    EXPECT_NEAR(cas.ResistanceVRd, 36.4058, 1e-4);
    EXPECT_EQ(cas.HauteurSurface, 12);
    EXPECT_EQ(cas.LongueurSegment, 50);
    EXPECT_EQ(cas.AbscisseDebut, 100);  // from the left end of the beam
    EXPECT_EQ(cas.AbscisseFin, 150);
    EXPECT_NEAR(cas.TauxTravailVh, 0.51161, 1e-5);

    // Table: "Taux (%)" is the segment's own need, 0.028471 x 100 / 12 =
    // 0.24 % and 0.030481 x 100 / 12 = 0.25 %; v_Ed and the ratio of b-b.
    const std::vector<std::string> l = lignes(b.note.str());
    const std::vector<std::string> attendu = {
        "\\G\\D10Segment\\t\\D18L (m)\\t\\D26L\\-p\\= (m)\\t\\D34L\\-dalle\\= (m)\\t"
        "\\D42Taux (%)\\t\\D50V\\-h.Sd\\= (kN)\\t\\D58v\\-Ed\\= (N/mm2)\\t"
        "\\D66v\\-Ed\\= / V\\-c,Rd\\=\\t",
        "\\g",
        "",
        "\\D10 1\\t\\D18 0.500\\t\\D26 1.500\\t\\D34 0.750\\t\\D42 0.24\\t\\D50 223.508\\t"
        "\\D58 1.863\\t\\D66 0.512\\t",
        "\\D10 2\\t\\D18 1.000\\t\\D26 1.500\\t\\D34 0.750\\t\\D42 0.25\\t\\D50 301.129\\t"
        "\\D58 1.255\\t\\D66 0.285\\t",
        "",
        "T261 :\\T50A\\-s,top\\=/s\\-f\\= >  3.05 cm\\+2\\=/m",
        "",
        "\\T50A\\-s,bot\\=/s\\-f\\= >  0.00 cm\\+2\\=/m",
        "",
    };
    EXPECT_EQ(l, attendu);
}

// Slab on planks, deck or haunch 4 cm deep under 8 cm of concrete: the
// concrete at 38 cm, A_c = 150 x 8 / 15 = 80, z = (807.18 + 80 x 38) /
// 133.812 = 28.75063, I = 25801.46, S = (42 - 4 - 28.75063) x 8 x 75 / 15 =
// 369.9747; Vh,Sd = 1.5 x 369.9747 / 25801.46 x 20000 x 50 = 21508.94 daN;
// a-a only: v_Ed = 0.45 x 21508.94 / (8 x 50) = 24.1976, 0.66466 at 27
// degrees, needs 8 x 24.1976 x tan 27 / 4000 = 0.024659 cm2/cm in the one
// layer, 0.024659 x 100 / 8 = 0.30823 %.
TEST(VerificationElastiqueDalleNEW, SlabOnPlanksDeckOrHaunchChecksOnlyAA) {
    for (int type = 1; type <= 3; ++type) {
        Poutre b({100, 150});
        b.p.TypeDalle = type;
        b.p.EpaisseurPredalle = type == 1 ? 4 : 0;
        b.p.Bac.Hauteur = type == 2 ? 4 : 0;
        b.p.HauteurRenformis = type == 3 ? 4 : 0;
        int erreur = 0;
        double taux = 0;
        VerificationElastiqueDalleNEW(b.env, 0, 1, 1, betonsDalle(), erreur, taux);
        EXPECT_EQ(erreur, 0) << type;
        EXPECT_NEAR(taux, 0.66466, 1e-5) << type;
        const CisaillementDeterminant& cas = b.r.CasCisaillementDeterminant;
        EXPECT_EQ(cas.SurfaceCisaillement, "a-a") << type;
        EXPECT_EQ(cas.HauteurSurface, 8) << type;
        EXPECT_NEAR(cas.ContrainteVEd, 24.1976, 1e-4) << type;
        EXPECT_NEAR(b.r.TauxArmaturesInf, 0.30823, 1e-5) << type;
        EXPECT_EQ(b.r.TauxArmaturesSup, 0) << type;
        const std::vector<std::string> attendu = {"T261 :\\T50A\\-s\\=/s\\-f\\= >  2.47 cm\\+2\\=/m",
                                                  ""};
        EXPECT_EQ(lignes(b.note.str()), attendu) << type;
    }
}

TEST(VerificationElastiqueDalleNEW, MidpointOnNoLengthEndsWithoutNoteLines) {
    Poutre b({1500, 1600});  // beyond the 15 m span
    int erreur = 0;
    double taux = 3;
    VerificationElastiqueDalleNEW(b.env, 2, 1, 1, betonsDalle(), erreur, taux);
    EXPECT_EQ(erreur, -1);
    EXPECT_EQ(taux, 0);
    EXPECT_TRUE(b.note.str().empty());
    EXPECT_EQ(b.r.CasCisaillementDeterminant, CisaillementDeterminant{});
}

TEST(VerificationElastiqueDalleNEW, RunTimeErrorShowsItsBoxAndLeavesOutTheNote) {
    Poutre b({100, 150});
    b.p.Coefficients.GammaS = 0;  // f_yd of the bars cannot be formed
    HeadlessPlatform ecran;
    ScopedPlatform installe(ecran);
    int erreur = 0;
    double taux = 0;
    VerificationElastiqueDalleNEW(b.env, 0, 1, 1, betonsDalle(), erreur, taux);
    EXPECT_EQ(erreur, -1);
    ASSERT_EQ(ecran.messages.size(), 1u);
    EXPECT_EQ(ecran.messages[0].text.rfind("[VerificationElastiqueDalleNEW]:Division by zero", 0),
              0u)
        << ecran.messages[0].text;
    EXPECT_EQ(ecran.beeps, 1);
    EXPECT_TRUE(b.note.str().empty());
}

}  // namespace
}  // namespace zel
