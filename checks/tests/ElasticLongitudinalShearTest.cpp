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
// 75 cm, so the flow is taken on b_max = 75 of b_eff = 150.
//
// Strut model (EN 1992-1-1 6.2.4, nu = 0.54, f_yd = 4000): v_Rd = 0.54 x
// 250 sin theta cos theta / 1.5 = 36.406 at 27 degrees, 37.307 at 28,
// 44.017 at 39, 45.000 at 45.
//
// Which part of the flow crosses each surface (EN 1994-1-1 6.6.6.1, Figure
// 6.15), from the flow V S / I of the whole slab: surface a-a, at the edge
// of the steel flange, passes what goes into the outstand beyond it, (b_eff
// - b) / (2 b_eff) = (150 - 15) / 300 = 0.45 of the whole flow for this
// symmetric slab; b-b the flow of one side, one half of it. These are the
// shares psi (b_eff - b) / b_eff and psi of the plastic route with psi =
// 75 / 150. The flow of the wider side is half the whole flow here, so a-a
// takes 0.9 of it and b-b all of it.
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
// I = 26179.93 (the whole width); the whole slab has S = (42 - 6 - 29.49842)
// x 12 x 150 / 15 = 780.1896, the flow over the segment is 1.5 x 780.1896 /
// 26179.93 x 20000 x 50 = 44701.59 daN, 22350.79 daN of it on the wider side
// (the table's V_h,Sd).
// At 27 degrees a-a: v_Ed = 0.45 x 44701.59 / (12 x 50) = 33.5262 (0.92090),
// needs 12 x 33.5262 x tan 27 / 4000 = 0.051247 cm2/cm; b-b: v_Ed = 0.5 x
// 44701.59 / (12 x 50) = 37.2513 (1.02323 > 1), so 28 degrees: a-a 0.89866,
// b-b 0.99852, needing 12 x 33.5262 x tan 28 / 4000 = 0.053479 and 22350.79
// / (50 x 4000) x tan 28 = 0.059421.
//
// Segment 2, 150 to 250 cm, hogging: cracked, the bars at 39 cm: z = (53.812
// x 15 + 18 x 39) / 71.812 = 21.01571, I = 8355.956 + 53.812 x 6.01571^2 +
// 18 x 17.98429^2 = 16125.17; S of all the bars (42 - 3 - 21.01571) x 18 =
// 323.7172, not divided by n; the flow 1.5 x 323.7172 / 16125.17 x 20000 x
// 100 = 60225.82 daN, 30112.91 on the wider side. From 39 degrees: a-a v_Ed
// = 0.45 x 60225.82 / 1200 = 22.5847 (0.51309), needs 12 x 22.5847 x tan 39
// / 4000 = 0.054866; b-b v_Ed = 25.0941 (0.57010), needs 30112.91 / (100 x
// 4000) x tan 39 = 0.060962.
TEST(VerificationElastiqueDalleNEW, SaggingAndHoggingSegmentsOfASolidSlab) {
    Poutre b({100, 150, 250});
    int erreur = 7;
    double taux = 3;
    VerificationElastiqueDalleNEW(b.env, 2, 1, 1, betonsDalle(), erreur, taux);
    EXPECT_EQ(erreur, 0);
    EXPECT_NEAR(taux, 0.99852, 1e-5);

    // The top layer takes the largest need, 0.060962 cm2/cm: 0.060962 x 100
    // / 12 = 0.50802 % of the slab, 6.10 cm2/m.
    EXPECT_NEAR(b.r.TauxArmaturesSup, 0.508020, 1e-5);
    EXPECT_EQ(b.r.TauxArmaturesInf, 0);
    EXPECT_NEAR(b.r.TauxArmaturesSupMax, 0.508020, 1e-5);

    const CisaillementDeterminant& cas = b.r.CasCisaillementDeterminant;
    EXPECT_EQ(cas.Methode, "ELASTIC");
    EXPECT_EQ(cas.NumeroCombinaison, 1);
    EXPECT_EQ(cas.NumeroDisposition, 1);
    EXPECT_EQ(cas.IndiceTroncon, 1);
    EXPECT_EQ(cas.SurfaceCisaillement, "b-b");
    EXPECT_EQ(cas.EffortDeltaF, 0);
    EXPECT_NEAR(cas.ContrainteVEd, 37.2513, 1e-4);
    EXPECT_EQ(cas.AngleBielle, 28);
    EXPECT_NEAR(cas.ResistanceVRd, 37.3067, 1e-4);
    EXPECT_EQ(cas.HauteurSurface, 12);
    EXPECT_EQ(cas.LongueurSegment, 50);
    EXPECT_EQ(cas.AbscisseDebut, 100);  // from the left end of the beam
    EXPECT_EQ(cas.AbscisseFin, 150);
    EXPECT_NEAR(cas.TauxTravailVh, 0.99852, 1e-5);

    // Table: "Taux (%)" is the segment's own need at its last angle,
    // 0.059421 x 100 / 12 = 0.50 % and 0.060962 x 100 / 12 = 0.51 %; V_h,Sd
    // of the wider side; v_Ed and the ratio of b-b.
    const std::vector<std::string> l = lignes(b.note.str());
    const std::vector<std::string> attendu = {
        "\\G\\D10Segment\\t\\D18L (m)\\t\\D26L\\-p\\= (m)\\t\\D34L\\-dalle\\= (m)\\t"
        "\\D42Taux (%)\\t\\D50V\\-h.Sd\\= (kN)\\t\\D58v\\-Ed\\= (N/mm2)\\t"
        "\\D66v\\-Ed\\= / V\\-c,Rd\\=\\t",
        "\\g",
        "",
        "\\D10 1\\t\\D18 0.500\\t\\D26 1.500\\t\\D34 0.750\\t\\D42 0.50\\t\\D50 223.508\\t"
        "\\D58 3.725\\t\\D66 0.999\\t",
        "\\D10 2\\t\\D18 1.000\\t\\D26 1.500\\t\\D34 0.750\\t\\D42 0.51\\t\\D50 301.129\\t"
        "\\D58 2.509\\t\\D66 0.570\\t",
        "",
        "T261 :\\T50A\\-s,top\\=/s\\-f\\= >  6.10 cm\\+2\\=/m",
        "",
        "\\T50A\\-s,bot\\=/s\\-f\\= >  0.00 cm\\+2\\=/m",
        "",
    };
    EXPECT_EQ(l, attendu);
}

// Slab on planks, deck or haunch 4 cm deep under 8 cm of concrete: the
// concrete at 38 cm, A_c = 150 x 8 / 15 = 80, z = (807.18 + 80 x 38) /
// 133.812 = 28.75063, I = 25801.46; the whole slab has S = (42 - 4 -
// 28.75063) x 8 x 150 / 15 = 739.9496 and the flow 1.5 x 739.9496 / 25801.46
// x 20000 x 50 = 43017.89 daN; a-a only: v_Ed = 0.45 x 43017.89 / (8 x 50) =
// 48.3951, above v_Rd at every angle (45 at most), so the search ends at 45
// degrees with 1.07545; the need there, 8 x 48.3951 x tan 45 / 4000 =
// 0.096790 cm2/cm, is the largest, in the one layer: 0.096790 x 100 / 8 =
// 1.20988 %.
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
        EXPECT_NEAR(taux, 1.07545, 1e-5) << type;
        const CisaillementDeterminant& cas = b.r.CasCisaillementDeterminant;
        EXPECT_EQ(cas.SurfaceCisaillement, "a-a") << type;
        EXPECT_EQ(cas.HauteurSurface, 8) << type;
        EXPECT_EQ(cas.AngleBielle, 45) << type;
        EXPECT_NEAR(cas.ContrainteVEd, 48.3951, 1e-4) << type;
        EXPECT_NEAR(b.r.TauxArmaturesInf, 1.20988, 1e-5) << type;
        EXPECT_EQ(b.r.TauxArmaturesSup, 0) << type;
        const std::vector<std::string> attendu = {"T261 :\\T50A\\-s\\=/s\\-f\\= >  9.68 cm\\+2\\=/m",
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
