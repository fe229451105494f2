#include "checks/LongitudinalShear.h"

#include "ConnectionFixtures.h"
#include "NoteFixture.h"
#include "analysis/tests/NoteLines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zel {
namespace {

using essai::lignes;
using essai::poutreMixte;

// C25/30, gamma_C 1.5: nu = 0.6 (1 - 25 / 250) = 0.54 (EN 1992-1-1 6.2.2(6)),
// v_Rd = 0.54 x 250 sin theta cos theta / 1.5 = 45 sin 2 theta daN/cm2
// (EN 1992-1-1 (6.22)): 36.406 at 27 degrees, 38.971 at 30, 41.723 at 34,
// 44.017 at 39, 45 at 45. Transverse bars f_yd = 5000 / 1.25 = 4000.
DalleCisaillement dalle(bool pleine, double hc, double pd = 0) {
    DalleCisaillement d;
    d.pleine = pleine;
    d.hc = hc;
    d.epaisseur = 12;
    d.nu = 0.54;
    d.fck = 250;
    d.gammaC = 1.5;
    d.fyd = 4000;
    d.pd = pd;
    return d;
}

// A main-span segment: shares 0.5 x (200 - 15) / 200 = 0.4625 on a-a and 0.5 on b-b.
SegmentDalle segment(double dF, double dx, int angle = 27, double partAA = 0.4625,
                     double partBB = 0.5) {
    SegmentDalle s;
    s.troncon = 1;
    s.debut = 100;
    s.fin = 100 + dx;
    s.longueur = dx;
    s.effort = s.effortRetenu = dF;
    s.partAA = partAA;
    s.partBB = partBB;
    s.angleDepart = angle;
    return s;
}

// Each case worked with v_Ed = share dF / (h_f dx), A_sf / s_f = v_Ed h_f /
// (f_yd cot theta) less the deck on a-a (EN 1992-1-1 (6.21), EN 1994-1-1
// 6.6.6.4(4)), theta raised one degree at a time.
TEST(VerifierSegmentDalle, StrutAngleSearchRequirementAndRecordedSurface) {
    struct Case {
        const char* quoi;
        DalleCisaillement d;
        SegmentDalle s;
        int angle;
        const char* surface;
        double vEd, taux, ab, at;
    } cases[] = {
        // a-a: 0.4625 x 200000 / 3600 = 25.694, / 36.406 = 0.706; b-b:
        // 100000 / 3600 = 27.778, 0.763, needs 0.5 x 200000 / (300 x 4000) x
        // tan 27 = 0.042460 (a-a 12 x 25.694 x tan 27 / 4000 = 0.039276).
        {"holds at 27 degrees, b-b governs", dalle(true, 12), segment(200000, 300), 27, "b-b",
         27.778, 0.76300, 0, 0.042460},
        // a-a 38.542 fails at 27 (1.059), 28 (1.033), 29 (1.010), holds at 30
        // (0.989); b-b 41.667 fails up to 33 (1.014) and holds at 34 (0.999):
        // 0.125 x tan 34 = 0.084314.
        {"raised from 27 until both struts hold", dalle(true, 12), segment(300000, 300), 34,
         "b-b", 41.667, 0.99864, 0, 0.084314},
        // a-a 0.4924 x 284400 / 3600 = 38.900 holds at 30 (/ 38.971 = 0.998);
        // b-b 39.5 fails there (1.014) and holds at 31 (/ 39.733 = 0.99414),
        // where a-a is 0.979: the case is b-b at 31, not a-a's 0.998 at the
        // angle left. 0.5 x 284400 / 1.2e6 x tan 31 = 0.071202.
        {"b-b moves the strut past a-a's angle", dalle(true, 12), segment(284400, 300, 27, 0.4924),
         31, "b-b", 39.5, 0.99414, 0, 0.071202},
        // b-b 55.556 / 45 = 1.235 at the last angle; 0.5 x 400000 / 1.2e6 = 0.16667.
        {"b-b above 1 at 45 degrees", dalle(true, 12), segment(400000, 300), 45, "b-b", 55.556,
         1.23457, 0, 0.166667},
        // Equal stresses on a-a and b-b: 0.5 x 100000 / 1800 = 27.778, / 44.017
        // = 0.631; the first surface keeps the case. 12 x 27.778 x tan 39 / 4000.
        {"cantilever from 39 degrees, a tie keeps a-a", dalle(true, 12),
         segment(100000, 150, 39, 0.5, 0.5), 39, "a-a", 27.778, 0.63107, 0, 0.067482},
        // Deck slab, hc = 8: a-a only, 38.542 holds at 30; 8 x 38.542 x tan 30 / 4000.
        {"slab on a deck: a-a only, bottom layer", dalle(false, 8), segment(200000, 300), 30,
         "a-a", 38.542, 0.98898, 0.044504, 0},
        // The deck takes 10 daN/cm: (178.017 - 10) / 4000.
        {"continuous deck lowers a-a", dalle(false, 8, 10), segment(200000, 300), 30, "a-a",
         38.542, 0.98898, 0.042004, 0},
        {"deck above the need: nothing, not below 0", dalle(false, 8, 200), segment(200000, 300),
         30, "a-a", 38.542, 0.98898, 0, 0},
        // The deck lowers a-a (157.10 - 100 < 0.042460 x 4000) but b-b keeps its need.
        {"b-b takes no deck contribution", dalle(true, 12, 100), segment(200000, 300), 27, "b-b",
         27.778, 0.76300, 0, 0.042460},
    };
    for (const Case& c : cases) {
        ArmaturesTransversales exigence;
        CisaillementDeterminant travail;
        double tauxMax = 0;
        const ResultatSegment r = VerifierSegmentDalle(c.d, c.s, exigence, travail, tauxMax);
        EXPECT_EQ(r.angle, c.angle) << c.quoi;
        EXPECT_EQ(travail.AngleBielle, c.angle) << c.quoi;
        EXPECT_EQ(travail.SurfaceCisaillement, c.surface) << c.quoi;
        EXPECT_NEAR(travail.ContrainteVEd, c.vEd, 0.001) << c.quoi;
        EXPECT_NEAR(travail.TauxTravailVh, c.taux, 1e-5) << c.quoi;
        EXPECT_DOUBLE_EQ(tauxMax, travail.TauxTravailVh) << c.quoi;
        EXPECT_NEAR(exigence.Ab, c.ab, 1e-6) << c.quoi;
        EXPECT_NEAR(exigence.At, c.at, 1e-6) << c.quoi;
        EXPECT_EQ(travail.HauteurSurface, c.surface[0] == 'a' ? c.d.hc : 12) << c.quoi;
        EXPECT_EQ(travail.IndiceTroncon, 1);
        EXPECT_EQ(travail.LongueurSegment, c.s.longueur);
        EXPECT_EQ(travail.AbscisseDebut, 100);
        EXPECT_EQ(travail.AbscisseFin, 100 + c.s.longueur);
        EXPECT_EQ(travail.EffortDeltaF, c.s.effort);
    }
}

TEST(VerifierSegmentDalle, RequirementOnlyGrowsAndALowerRatioKeepsTheCase) {
    // A bottom layer already holding 0.03 cm2/cm: b-b needs 0.042460 in all,
    // the top layer takes 0.012460.
    ArmaturesTransversales exigence{0.03, 0};
    CisaillementDeterminant travail;
    travail.SurfaceCisaillement = "earlier";
    double tauxMax = 0.9;
    VerifierSegmentDalle(dalle(true, 12), segment(200000, 300), exigence, travail, tauxMax);
    EXPECT_NEAR(exigence.At, 0.012460, 1e-6);
    EXPECT_EQ(exigence.Ab, 0.03);
    EXPECT_EQ(travail.SurfaceCisaillement, "earlier");  // 0.763 does not beat 0.9
    EXPECT_EQ(tauxMax, 0.9);

    // Both layers above the need: nothing changes.
    ArmaturesTransversales large{0.03, 0.02};
    VerifierSegmentDalle(dalle(true, 12), segment(200000, 300), large, travail, tauxMax);
    EXPECT_EQ(large.At, 0.02);
    // One layer: the larger need only.
    ArmaturesTransversales couche{0.05, 0};
    VerifierSegmentDalle(dalle(false, 8), segment(200000, 300), couche, travail, tauxMax);
    EXPECT_EQ(couche.Ab, 0.05);
}

TEST(ContributionBac, ContinuousDeckAcrossTheBeamOnly) {
    // Deck b1 6.2, b2 10.1, hp 5.8, pitch 20.7, t 0.075 cm, fyp 3500, gamma_AP
    // 1.1: webs 2 sqrt(5.8^2 + 1.95^2) = 12.2381, developed 12.2381 + 6.2 +
    // 10.6 = 29.0381 cm per pitch, A_pe = 0.075 x 29.0381 / 20.7 = 0.105210
    // cm2/cm, A_pe f_yp,d = 0.105210 x 3181.82 = 334.760 daN/cm.
    struct Case {
        int type, orientation, interrompu;
        double pd;
    } cases[] = {{2, 1, 0, 334.760}, {2, 0, 0, 0}, {2, 1, FlagTrue, 0}, {0, 1, 0, 0}};
    for (const Case& c : cases) {
        ProjectData p = poutreMixte();
        p.TypeDalle = c.type;
        p.OrientationBac = c.orientation;
        p.BacInterrompu = c.interrompu;
        p.Bac.LargeurB1 = 6.2;
        p.Bac.LargeurB2 = 10.1;
        p.Bac.Hauteur = 5.8;
        p.Bac.Entraxe = 20.7;
        p.Bac.Epaisseur = 0.075;
        p.Bac.LimiteElastique = 3500;
        p.Coefficients.GammaAP = 1.1;
        CisaillementDeterminant cas;
        cas.AirePlaqueBac = cas.ResistanceBac = cas.EffortResistantBac = 9;
        EXPECT_NEAR(ContributionBac(p, cas), c.pd, 0.001) << c.type << c.orientation;
        EXPECT_NEAR(cas.EffortResistantBac, c.pd, 0.001);
        EXPECT_NEAR(cas.AirePlaqueBac, c.pd > 0 ? 0.105210 : 0, 1e-6);
        EXPECT_NEAR(cas.ResistanceBac, c.pd > 0 ? 3500 / 1.1 : 0, 1e-9);
    }
}

TEST(PositionsChargesConcentrees, DistinctPositionsInsideTheLengthInTheOrderFound) {
    ProjectData p = poutreMixte(600);
    auto& construction = p.ChargesConcentreesConstruction;
    construction(1, 1, 1) = 450;  // with a permanent value: first
    construction(1, 1, 2) = 100;
    construction(1, 2, 1) = 150;  // construction load only: not read
    construction(1, 2, 3) = 100;
    auto charge = [&](int cas, int k, double x, double f) {
        p.Chargements[cas].CasActif = -1;  // a case holding loads is in use
        p.Chargements[cas].XConcentrees(1, k) = x;
        p.Chargements[cas].FConcentrees(1, k) = f;
    };
    charge(1, 1, 200, 50);
    charge(2, 1, 200.05, 50);  // 0.5 mm from 200, within L / 1000 = 6 mm
    charge(2, 2, 3, 50);       // 0.5 % of the span
    charge(2, 3, 6, 50);       // 0.01 L: outside
    charge(2, 4, 594, 50);     // 0.99 L: outside
    charge(3, 1, 300, 0);      // no force
    charge(3, 2, 200.61, 50);  // 6.1 mm from 200
    charge(3, 3, 450.6, 50);   // 6 mm from 450: the same position
    p.Chargements[2].FConcentrees(0, 1) = 50;  // another length
    p.Chargements[2].XConcentrees(0, 1) = 100;
    int nombre = -1;
    BoundedArray<double> positions;
    PositionsChargesConcentrees(p, 1, nombre, positions);
    ASSERT_EQ(nombre, 3);
    EXPECT_EQ(positions.upper(), 15);
    EXPECT_EQ(positions[1], 450);
    EXPECT_EQ(positions[2], 200);
    EXPECT_DOUBLE_EQ(positions[3], 200.61);
}

// The fixture beam of 12 m without cantilever, b_eff 200 cm and psi 0.5 at
// L/4, L/2 and 3L/4, connectors of P_Rd every 20 cm, N_pl,a = 60 x 3550 =
// 213000 daN, N_c,slab = 0.85 x 250 x 12 x 200 / 1.5 = 340000 daN. The
// requirement starts from rho_w,min / 2 = 0.04 % per layer (EN 1992-1-1
// 9.2.2(5): 0.08 sqrt(25) / 500), 0.0048 cm2/cm over 12 cm.
// A left cantilever lg cm long holds the same connectors, and the slab the
// given percentage of longitudinal bars.
struct RoutePlastique {
    ProjectData p;
    Results r;
    TextesNote t = textesNumerotes();
    std::ostringstream note;

    explicit RoutePlastique(double pRd, double lg = 0, double pourcentageBarres = 0)
        : p(poutreMixte(1200, lg)) {
        p.PourcentageArmatures = pourcentageBarres;
        r.ResistancesConnecteurs(0, 1) = pRd;
        r.ResistancesConnecteurs(1, 1) = pRd;
        r.TauxArmaturesSup = r.TauxArmaturesInf = 0.04;
        r.CasCisaillementDeterminant.IndiceTroncon = -1;
        r.CasCisaillementDeterminant.NumeroDisposition = -1;
    }
    double verifier(int combinaison, int disposition = 1) {
        EnvironnementConnexion env{p, r, t, note};
        double taux = -1;
        VerificationPlastiqueDalle(env, combinaison, disposition, 3550, 0, 250, taux);
        return taux;
    }
};

// With P_Rd 10000 daN the slab force is N_c = 15 x 10000 at L/4 and 3L/4 and
// N_pl,a = 213000 at L/2 (30 x 10000 is more). The six segments carry
// 150000 / 300, 150000 / 900, 213000 / 600 twice, 150000 / 900, 150000 / 300:
// the first and last tie, the first keeps the case. b-b: 0.5 x 150000 /
// (12 x 300) = 20.833 daN/cm2, / 36.406 = 0.57225 at 27 degrees; it needs
// 0.0625 x tan 27 = 0.031845 cm2/cm, the top layer 0.031845 - 0.0048.
TEST(VerificationPlastiqueDalle, SolidSlabWithoutPointLoadsAtQuarterPoints) {
    RoutePlastique route(10000);
    const double taux = route.verifier(2, 3);
    const CisaillementDeterminant& cas = route.r.CasCisaillementDeterminant;
    EXPECT_NEAR(taux, 0.57225, 1e-5);
    EXPECT_EQ(cas.NumeroCombinaison, 2);
    EXPECT_EQ(cas.NumeroDisposition, 3);
    EXPECT_EQ(cas.Methode, "PLASTIC");
    EXPECT_EQ(cas.IndiceTroncon, 1);
    EXPECT_EQ(cas.SurfaceCisaillement, "b-b");
    EXPECT_EQ(cas.EffortDeltaF, 150000);
    EXPECT_EQ(cas.AbscisseDebut, 0);
    EXPECT_EQ(cas.AbscisseFin, 300);
    EXPECT_EQ(cas.LongueurSegment, 300);
    EXPECT_EQ(cas.AngleBielle, 27);
    EXPECT_EQ(cas.HauteurSurface, 12);
    EXPECT_NEAR(cas.ContrainteVEd, 20.8333, 1e-4);
    EXPECT_NEAR(cas.ResistanceVRd, 36.4058, 1e-4);
    EXPECT_NEAR(cas.FacteurNu, 0.54, 1e-12);
    EXPECT_EQ(cas.EffortResistantBac, 0);
    // Back to % of the 12 cm slab: 0.027045 x 100 / 12 and 0.04.
    EXPECT_NEAR(route.r.TauxArmaturesSup, 0.225378, 1e-6);
    EXPECT_NEAR(route.r.TauxArmaturesInf, 0.04, 1e-12);
    EXPECT_NEAR(route.r.TauxArmaturesSupMax, 0.225378, 1e-6);
    EXPECT_NEAR(route.r.TauxArmaturesInfMax, 0.04, 1e-12);
    EXPECT_EQ(lignes(route.note.str()), (std::vector<std::string>{
                                      "T261 :\\T50A\\-s,top\\=/s\\-f\\= >  2.70 cm\\+2\\=/m", "",
                                      "\\T50A\\-s,bot\\=/s\\-f\\= >  0.48 cm\\+2\\=/m", ""}));
}

TEST(VerificationPlastiqueDalle, RequirementAndGoverningCaseCarryOverTheCombinations) {
    RoutePlastique route(10000);
    route.verifier(1);
    // Weaker connectors (5000 daN): every ratio halves, the need too; the
    // governing case, the requirement and the maxima stay those of combination 1.
    route.r.ResistancesConnecteurs(1, 1) = 5000;
    EXPECT_NEAR(route.verifier(2), 0.57225, 1e-5);
    EXPECT_EQ(route.r.CasCisaillementDeterminant.NumeroCombinaison, 1);
    EXPECT_NEAR(route.r.TauxArmaturesSup, 0.225378, 1e-6);
    // Stronger ones (20000 daN): N = 213000 at L/4, 0.5 x 213000 / 3600 =
    // 29.583, ratio 0.81260; the top layer needs 213000 / 2.4e6 x tan 27 -
    // 0.0048 = 0.0404204 cm2/cm, 4.04 cm2/m.
    route.r.ResistancesConnecteurs(1, 1) = 20000;
    route.note.str("");
    EXPECT_NEAR(route.verifier(3, 2), 0.81260, 1e-5);
    EXPECT_EQ(route.r.CasCisaillementDeterminant.NumeroCombinaison, 3);
    EXPECT_EQ(route.r.CasCisaillementDeterminant.NumeroDisposition, 2);
    EXPECT_NEAR(route.r.TauxArmaturesSupMax, 0.0404204 * 100 / 12, 1e-6);
    EXPECT_EQ(lignes(route.note.str())[0], "T261 :\\T50A\\-s,top\\=/s\\-f\\= >  4.04 cm\\+2\\=/m");
}

// A point load at 400 cm replaces the quarter points: two segments. N at the
// load: 20 x 10000 (left) < 213000; 0.5 x 200000 / (12 x 400) = 20.833 again.
TEST(VerificationPlastiqueDalle, PointLoadIsTheForceIntroductionPoint) {
    RoutePlastique route(10000);
    route.p.Chargements[2].CasActif = -1;
    route.p.Chargements[2].XConcentrees(1, 1) = 400;
    route.p.Chargements[2].FConcentrees(1, 1) = 1000;
    EXPECT_NEAR(route.verifier(1), 0.57225, 1e-5);
    EXPECT_EQ(route.r.CasCisaillementDeterminant.AbscisseFin, 400);
    EXPECT_EQ(route.r.CasCisaillementDeterminant.EffortDeltaF, 200000);
}

// Slab of 12 cm on a deck 5.8 cm high laid along the beam: hc = 6.2 cm, no
// deck contribution, one layer starting at rho_w,min = 0.08 % (0.00496
// cm2/cm). N at L/4: min(213000, 0.85 x 250 x 6.2 x 200 / 1.5 = 175667,
// 150000). a-a: 0.4625 x 150000 / (6.2 x 300) = 37.298 fails at 27 degrees
// (1.0245) and holds at 28 (37.298 / 37.307 = 0.99978); it needs 6.2 x 37.298
// x tan 28 / 4000 = 0.030739 cm2/cm, 3.07 cm2/m, 0.4958 % of hc.
TEST(VerificationPlastiqueDalle, SlabOnADeckChecksSurfaceAAOnly) {
    RoutePlastique route(10000);
    route.p.TypeDalle = 2;
    route.p.Bac.Hauteur = 5.8;
    route.r.TauxArmaturesSup = 0;
    route.r.TauxArmaturesInf = 0.08;
    EXPECT_NEAR(route.verifier(1), 0.99978, 1e-5);
    const CisaillementDeterminant& cas = route.r.CasCisaillementDeterminant;
    EXPECT_EQ(cas.SurfaceCisaillement, "a-a");
    EXPECT_EQ(cas.AngleBielle, 28);
    EXPECT_NEAR(cas.HauteurSurface, 6.2, 1e-12);
    EXPECT_EQ(route.r.TauxArmaturesSup, 0);
    EXPECT_NEAR(route.r.TauxArmaturesInf, 0.030739 * 100 / 6.2, 1e-5);
    EXPECT_EQ(lignes(route.note.str()), (std::vector<std::string>{
                                      "T261 :\\T50A\\-s\\=/s\\-f\\= >  3.07 cm\\+2\\=/m", ""}));
}

// A 200 cm left cantilever, 2 % of slab bars, available widths 100 cm left and
// 40 cm right. Over the support of a cantilever b_e = min(2 Lg / 8, b_i), no
// end factor (EN 1994-1-1 5.4.1.2): 50 cm and 40 cm, b_eff = 90 cm, psi =
// 50 / 90; F = 0.02 x 90 x 12 x 4000 = 86400 daN. Both surfaces carry psi F =
// 48000 daN over 12 x 200 cm2: 20 daN/cm2, / 44.017 = 0.45437 at 39 degrees;
// they need 12 x 20 x tan 39 / 4000 = 0.048587 cm2/cm. In the span the bar
// force eats the connectors (15 x 1000 < 86400), so N = 0 and the segments
// from the left support carry 86400 daN only.
TEST(VerificationPlastiqueDalle, CantileverAnchorsTheSlabBarsOverItsSupport) {
    RoutePlastique route(1000, 200, 2);
    route.p.LargeursParticipantes[1] = 40;
    EXPECT_NEAR(route.verifier(1), 20 / 44.017, 2e-5);
    const CisaillementDeterminant& cas = route.r.CasCisaillementDeterminant;
    EXPECT_EQ(cas.IndiceTroncon, 0);
    EXPECT_EQ(cas.SurfaceCisaillement, "a-a");
    EXPECT_EQ(cas.AngleBielle, 39);
    EXPECT_NEAR(cas.EffortDeltaF, 86400, 1e-6);
    EXPECT_EQ(cas.AbscisseDebut, 0);
    EXPECT_EQ(cas.AbscisseFin, 200);
    EXPECT_NEAR(cas.ContrainteVEd, 20, 1e-9);
    EXPECT_NEAR(route.r.TauxArmaturesSup, (0.048587 - 0.0048) * 100 / 12, 1e-5);
    EXPECT_EQ(lignes(route.note.str())[0], "T261 :\\T50A\\-s,top\\=/s\\-f\\= >  4.38 cm\\+2\\=/m");
}

// A 200 cm left cantilever with 2 % of bars: F = 0.02 x 100 x 12 x 4000 =
// 96000 daN over the support (b_eff 2 x 50 cm, no end factor over a
// cantilever's support). Connectors of 20000 daN: at L/4 the left side holds
// 15 x 20000 - 96000 = 204000 < N_pl,a, so N = 204000 and the segment from
// the left support carries 204000 + 96000 = 300000 daN from 39 degrees: b-b
// 0.5 x 300000 / 3600 = 41.667 daN/cm2, / 44.017 = 0.94661, holding at once.
// The segment to the right support, from 27 degrees, carries 213000: 0.81260.
TEST(VerificationPlastiqueDalle, SpanSegmentFromACantileverSupportStartsAt39Degrees) {
    RoutePlastique route(20000, 200, 2);
    EXPECT_NEAR(route.verifier(1), 0.5 * 300000 / 3600 / 44.017, 2e-5);
    const CisaillementDeterminant& cas = route.r.CasCisaillementDeterminant;
    EXPECT_EQ(cas.IndiceTroncon, 1);
    EXPECT_EQ(cas.SurfaceCisaillement, "b-b");
    EXPECT_EQ(cas.AngleBielle, 39);
    EXPECT_NEAR(cas.EffortDeltaF, 300000, 1e-6);
    EXPECT_EQ(cas.AbscisseFin, 300);
    // 0.5 x 300000 / (300 x 4000) x tan 39 = 0.101223 cm2/cm in all.
    EXPECT_NEAR(route.r.TauxArmaturesSup, (0.101223 - 0.0048) * 100 / 12, 1e-5);
}

}  // namespace
}  // namespace zel
