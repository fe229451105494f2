#include "analysis/GlobalAnalysis.h"

#include "AnalysisFixture.h"
#include "analysis/MechanicsServices.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using essai::Calcul;
using essai::poutre;

constexpr double EI = 2.1e6 * essai::InertieAcier;  // daN.cm2

// Variable load case 1 as a surface load on the given lengths: 0.03 daN/cm2
// over the tributary width of 100 cm gives q = 3 daN/cm.
constexpr double Q = 3.0;
void chargeVariable(ProjectData& p, std::initializer_list<int> longueurs) {
    for (int l : longueurs)
        p.Chargements[2].ChargesSurfaciques(l, 1) = 0.03;
}

TEST(GlobalAnalysis, SimplySupportedSpanUnderUniformLoad) {
    ProjectData p = poutre();
    chargeVariable(p, {1});
    Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    const auto& r = c.resultats;
    ASSERT_EQ(c.modele.NombreNoeuds, 61);
    const int milieu = 31;
    // R = qL/2 = 3 x 600 / 2 = 900 daN at each support, nothing elsewhere.
    EXPECT_NEAR(r.ReactionsCas(2, 1, 1), 900, 1e-6);
    EXPECT_NEAR(r.ReactionsCas(2, 1, 61), 900, 1e-6);
    EXPECT_NEAR(r.ReactionsCas(2, 1, milieu), 0, 1e-9);
    // M = qL^2/8 = 3 x 600^2 / 8 = 135000 daN.cm at mid-span, 0 at the ends.
    EXPECT_NEAR(r.MomentsCas(2, 1, Calcul::pointAvant(milieu)), 135000, 1e-3);
    EXPECT_NEAR(r.MomentsCas(2, 1, Calcul::pointApres(milieu)), 135000, 1e-3);
    EXPECT_NEAR(r.MomentsCas(2, 1, 1), 0, 1e-3);
    EXPECT_NEAR(r.MomentsCas(2, 1, 120), 0, 1e-3);
    // M(x) = q x (L - x) / 2 at x = 150: 3 x 150 x 450 / 2 = 101250.
    EXPECT_NEAR(r.MomentsCas(2, 1, Calcul::pointApres(16)), 101250, 1e-3);
    // Shear, the negative slope of M: -qL/2 at the left support, +qL/2 at the right.
    EXPECT_NEAR(r.EffortsTranchantsCas(2, 1, 1), -900, 1e-6);
    EXPECT_NEAR(r.EffortsTranchantsCas(2, 1, 120), 900, 1e-6);
    // 5 q L^4 / (384 EI) = 5 x 3 x 600^4 / (384 x 2.1e10) = 0.241071 cm, downward.
    EXPECT_NEAR(r.FlechesCas(2, 1, milieu), -5 * Q * std::pow(600.0, 4) / (384 * EI), 1e-9);
    EXPECT_NEAR(r.FlechesCas(2, 1, milieu), -0.241071, 1e-6);
    EXPECT_NEAR(r.FlechesCas(2, 1, 1), 0, 1e-12);
    // Points 2e and 2e + 1 share an abscissa.
    EXPECT_EQ(r.NombrePoints, 120);
    EXPECT_DOUBLE_EQ(r.AbscissesPoints[60], r.AbscissesPoints[61]);
    EXPECT_NEAR(r.AbscissesPoints[120], 600, 1e-9);
}

TEST(GlobalAnalysis, SimplySupportedSpanUnderPointLoad) {
    // P = 1000 daN at a = 200 cm, b = 400 cm of a 600 cm span.
    ProjectData p = poutre();
    p.Chargements[2].XConcentrees(1, 1) = 200;
    p.Chargements[2].FConcentrees(1, 1) = 1000;
    Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    const auto& r = c.resultats;
    const int sous = c.noeudA(200);
    ASSERT_EQ(sous, 21);
    // R1 = P b / L = 666.667, R2 = P a / L = 333.333.
    EXPECT_NEAR(r.ReactionsCas(2, 1, 1), 2000.0 / 3, 1e-6);
    EXPECT_NEAR(r.ReactionsCas(2, 1, 61), 1000.0 / 3, 1e-6);
    // M = P a b / L = 1000 x 200 x 400 / 600 = 133333.3 daN.cm.
    EXPECT_NEAR(r.MomentsCas(2, 1, Calcul::pointAvant(sous)), 400000.0 / 3, 1e-3);
    // The shear jumps by P under the load: -R1 on its left, +R2 on its right.
    EXPECT_NEAR(r.EffortsTranchantsCas(2, 1, Calcul::pointAvant(sous)), -2000.0 / 3, 1e-6);
    EXPECT_NEAR(r.EffortsTranchantsCas(2, 1, Calcul::pointApres(sous)), 1000.0 / 3, 1e-6);
    // Deflection under the load P a^2 b^2 / (3 EI L)
    // = 1000 x 200^2 x 400^2 / (3 x 2.1e10 x 600) = 0.169312 cm.
    EXPECT_NEAR(r.FlechesCas(2, 1, sous), -0.169312, 1e-6);
}

struct CasConsoles {
    const char* nom;
    double gauche, droite;  // cantilever lengths a and b, cm
    int disposition;
    double reactionGauche, reactionDroite;  // daN
    double momentGauche, momentDroite;      // at the cantilever roots, daN.cm
};

// q = 3 daN/cm, L = 600 cm.
const CasConsoles ConsolesSousDispositions[] = {
    // All loaded: R_A = q (L + a)^2 / 2L = 3 x 750^2 / 1200 = 1406.25;
    // R_B = q (L^2 - a^2) / 2L = 3 x (360000 - 22500) / 1200 = 843.75;
    // root moment -q a^2 / 2 = -3 x 150^2 / 2 = -33750.
    {"left, all loaded", 150, 0, 1, 1406.25, 843.75, -33750, 0},
    // Main span only: qL/2 = 900 each, no moment at the root.
    {"left, span only", 150, 0, 2, 900, 900, 0, 0},
    // Cantilever only: R_A = q a (2L + a) / 2L = 3 x 150 x 1350 / 1200 = 506.25;
    // R_B = -q a^2 / 2L = -56.25 (uplift).
    {"left, cantilever only", 150, 0, 3, 506.25, -56.25, -33750, 0},
    // Both cantilevers (a = 150, b = 100), all loaded:
    // R_B = q ((L + b)^2 - a^2) / 2L = 3 x (490000 - 22500) / 1200 = 1168.75;
    // R_A = q (a + L + b) - R_B = 2550 - 1168.75 = 1381.25;
    // roots -q a^2 / 2 = -33750 and -q b^2 / 2 = -15000.
    {"both, all loaded", 150, 100, 1, 1381.25, 1168.75, -33750, -15000},
    {"both, span only", 150, 100, 2, 900, 900, 0, 0},
    // Cantilevers only: R_B = (q b (L + b/2) - q a^2 / 2) / L
    // = (3 x 100 x 650 - 33750) / 600 = 268.75; R_A = q (a + b) - R_B = 481.25.
    {"both, cantilevers only", 150, 100, 3, 481.25, 268.75, -33750, -15000},
};

TEST(GlobalAnalysis, SpanWithCantileversUnderEachPattern) {
    for (const auto& cas : ConsolesSousDispositions) {
        SCOPED_TRACE(cas.nom);
        ProjectData p = poutre(1, cas.gauche, 600, cas.droite);
        chargeVariable(p, {0, 1, 2});
        Calcul c(p);
        ASSERT_EQ(c.analyser(1), 0);
        const auto& r = c.resultats;
        const int a = c.noeudA(cas.gauche), b = c.noeudA(cas.gauche + 600);
        ASSERT_GT(a, 1);
        ASSERT_GT(b, a);
        EXPECT_NEAR(r.ReactionsCas(2, cas.disposition, a), cas.reactionGauche, 1e-5);
        EXPECT_NEAR(r.ReactionsCas(2, cas.disposition, b), cas.reactionDroite, 1e-5);
        EXPECT_NEAR(r.MomentsCas(2, cas.disposition, Calcul::pointAvant(a)), cas.momentGauche,
                    1e-3);
        EXPECT_NEAR(r.MomentsCas(2, cas.disposition, Calcul::pointApres(a)), cas.momentGauche,
                    1e-3);
        EXPECT_NEAR(r.MomentsCas(2, cas.disposition, Calcul::pointAvant(b)), cas.momentDroite,
                    1e-3);
        // The free tips carry no moment and no reaction.
        EXPECT_NEAR(r.MomentsCas(2, cas.disposition, 1), 0, 1e-3);
        EXPECT_NEAR(r.ReactionsCas(2, cas.disposition, 1), 0, 1e-9);
    }
}

TEST(GlobalAnalysis, LineLoadEndingInsideAShortCantileverKeepsItsLength) {
    // A 50 cm left cantilever of a 40 m span (span elements 4000 / 60 = 66.7
    // cm, the cantilever's 12.5 cm), q = 3 daN/cm from its tip to 44 cm: the
    // end at 44 cm lies 6 cm from the support node, within a fifth of a span
    // element but not of a cantilever element, and keeps its own node.
    // Statics: W = 3 x 44 = 132 daN at 50 - 22 = 28 cm from the left support;
    // R_B = -W x 28 / 4000 = -0.924 daN (uplift), R_A = 132 + 0.924 =
    // 132.924 daN; root moment -W x 28 = -3696 daN.cm. (The load carried on to
    // the support node would give 150 daN, R_A 150.9375 and -3750.)
    ProjectData p = poutre(1, 50, 4000);
    auto& v = p.Chargements[2];
    v.XoLineiques(0, 1) = 0;
    v.XeLineiques(0, 1) = 44;
    v.QoLineiques(0, 1) = 3;
    v.QeLineiques(0, 1) = 3;
    Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    const auto& r = c.resultats;
    const int a = c.noeudA(50), b = c.noeudA(4050);
    ASSERT_GT(a, 1);
    ASSERT_GT(c.noeudA(44), 0);
    EXPECT_NEAR(r.ReactionsCas(2, 1, a), 132.924, 1e-6);
    EXPECT_NEAR(r.ReactionsCas(2, 1, b), -0.924, 1e-6);
    EXPECT_NEAR(r.MomentsCas(2, 1, Calcul::pointAvant(a)), -3696, 1e-3);
}

// A point load on a cantilever a few cm from its support, in the element
// that ends at the support node: shared between that node and the next by
// the lever rule, its part on the support went straight into the reaction
// and the cantilever's root shear lost it. Span 600 cm (elements of 10 cm),
// left cantilever 150 cm (elements 150 / 16 = 9.375 cm), right 200 cm
// (200 / 21 = 9.524 cm); P = 1000 daN at d from the support. Statics of the
// cantilever: root shear |V| = P, root moment -P d; at the far support the
// uplift P d / 600. (At d = 1 cm the old mesh gave |V| = 1000 x 1 / 9.375 =
// 107 daN on the left, at d = 9 cm on the right 1000 x 9 / 9.524 = 945.)
TEST(GlobalAnalysis, APointLoadNearASupportPassesThroughTheCantileverShear) {
    const struct {
        int longueur;  // 0 left cantilever, 2 right
        double d;      // cm from the support
    } cas[] = {{0, 1}, {0, 8.5}, {0, 0.5}, {2, 1}, {2, 9}, {2, 0.3}};
    constexpr double P = 1000;
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.longueur) + " at " + std::to_string(c.d) + " cm");
        ProjectData p = poutre(1, 150, 600, 200);
        p.Chargements[2].XConcentrees(c.longueur, 1) = c.longueur == 0 ? 150 - c.d : c.d;
        p.Chargements[2].FConcentrees(c.longueur, 1) = P;
        Calcul calcul(p);
        ASSERT_EQ(calcul.analyser(1), 0);
        const auto& r = calcul.resultats;
        const int a = calcul.noeudA(150), b = calcul.noeudA(750);
        ASSERT_GT(a, 1);
        ASSERT_GT(b, a);
        const int appui = c.longueur == 0 ? a : b;
        const int racine = c.longueur == 0 ? Calcul::pointAvant(a) : Calcul::pointApres(b);
        EXPECT_NEAR(std::abs(r.EffortsTranchantsCas(2, 1, racine)), P, 1e-6);
        EXPECT_NEAR(r.MomentsCas(2, 1, racine), -P * c.d, 1e-3);
        EXPECT_NEAR(r.ReactionsCas(2, 1, appui), P * (600 + c.d) / 600, 1e-6);
        EXPECT_NEAR(r.ReactionsCas(2, 1, appui == a ? b : a), -P * c.d / 600, 1e-6);
    }
}

TEST(GlobalAnalysis, CantileverTipDeflection) {
    // Cantilever only loaded (pattern 3), a = 150, L = 600: the tip moves down
    // by q a^4 / 8EI + theta a, the root rotating by the root moment
    // M = q a^2 / 2 acting on the span, theta = M L / 3EI:
    // 3 x 150^4 / (8 x 2.1e10) + (33750 x 600 / (3 x 2.1e10)) x 150
    // = 0.0090402 + 0.0482143 = 0.0572545 cm.
    ProjectData p = poutre(1, 150);
    chargeVariable(p, {0, 1});
    Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    EXPECT_NEAR(c.resultats.FlechesCas(2, 3, 1), -0.0572545, 1e-6);
    // Span only (pattern 2): the tip lifts by the end rotation of the span
    // q L^3 / 24EI x a = 3 x 600^3 / (24 x 2.1e10) x 150 = 0.192857 cm.
    EXPECT_NEAR(c.resultats.FlechesCas(2, 2, 1), 0.192857, 1e-6);
}

TEST(GlobalAnalysis, SimplySupportedSpanUnderTriangularLoad) {
    // Line load rising from 0 to q = 3 daN/cm over the 600 cm span:
    // R1 = qL/6 = 300, R2 = qL/3 = 600; M(L/2) = qL^2/12 - qL^2/48 = qL^2/16
    // = 67500 daN.cm; deflection at mid-span 5 q L^4 / (768 EI) = 0.120536 cm.
    ProjectData p = poutre();
    auto& v = p.Chargements[2];
    v.XoLineiques(1, 1) = 0;
    v.XeLineiques(1, 1) = 600;
    v.QeLineiques(1, 1) = 3;
    Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    const auto& r = c.resultats;
    EXPECT_NEAR(r.ReactionsCas(2, 1, 1), 300, 1e-6);
    EXPECT_NEAR(r.ReactionsCas(2, 1, 61), 600, 1e-6);
    EXPECT_NEAR(r.MomentsCas(2, 1, Calcul::pointAvant(31)), 67500, 1e-3);
    EXPECT_NEAR(r.FlechesCas(2, 1, 31), -0.120536, 1e-6);
}

// IPE 300: h 30, b 15, tw 0.71, tf 1.07, r 1.5 cm; I_y = 8356 cm4 and
// A = 53.81 cm2 (EN 10365).
void profilIpe300(ProfilAcier& s) {
    s.Hauteur = 30;
    s.Largeur = 15;
    s.LargeurSemelleSuperieure = 15;
    s.EpaisseurAme = 0.71;
    s.EpaisseurSemelle = 1.07;
    s.RayonRaccord = 1.5;
}

// Analyses the phase on the cross-section mechanics of the program rather
// than on the fixture's given sections, with the French texts.
int analyserSurLaMecanique(Calcul& c, int phase) {
    SectionsMecanique sections;
    ScopedPlatform installee(c.plateforme);
    ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "F");
    DefinirCasACalculer(c.projet, c.resultats, phase);
    EnvironnementAnalyse env{c.projet, c.reglages, c.etat, c.resultats, sections, c.modele,
                             c.textes, nullptr, {}, {}};
    return AnalyseGlobale(env, phase, 0);
}

TEST(GlobalAnalysis, SteelBeamOnTheProgramSections) {
    // Weight of the IPE 300: 53.81 x 7850 / 10000 x 0.981 = 41.4 daN/m, so
    // R = 0.414 x 600 / 2 = 124.2 daN under the self weight.
    // Under q = 3 daN/cm: 5 q L^4 / (384 E I) = 1.944e12 / (384 x 2.1e6 x 8356)
    // = 0.28851 cm.
    ProjectData p = poutre();
    profilIpe300(p.Profil);
    chargeVariable(p, {1});
    Calcul c(p);
    ASSERT_EQ(analyserSurLaMecanique(c, 1), 0);
    EXPECT_NEAR(c.resultats.FlechesCas(2, 1, 31), -0.28851, 0.28851 * 0.002);
    EXPECT_NEAR(c.modele.InertiesElements[1], 8356, 8356 * 0.002);
    EXPECT_NEAR(c.resultats.ReactionsCas(0, 1, 1), 124.2, 1e-6);
    EXPECT_EQ(c.resultats.NomsCas[0], "Poids propre");
    EXPECT_EQ(c.resultats.NomsCas[2], "Charges variables n°1");
    EXPECT_TRUE(c.plateforme.messages.empty());
}

// Composite IPE 300 under a solid slab 12 cm C25/30, span 600 cm, final phase.
//
// Modular ratios (E_a = 210000 MPa):
//   E_cm = 22000 (f_cm / 10)^0.3 = 22000 x 3.3^0.3 = 31475.8 MPa (EN 1992-1-1
//   Table 3.1, f_cm = 25 + 8 = 33), n0 = 210000 / 31475.8 = 6.6718
//   (EN 1994-1-1 5.4.2.2).
//   Creep (EN 1992-1-1 Annex B; RH 80, h0 = 120 mm, t0 = 28 d, t = 7300 d):
//   phi_RH = 1 + 0.2 / (0.1 x 120^(1/3)) = 1.40548, beta(f_cm) = 16.8 / sqrt(33)
//   = 2.92450, beta(t0) = 1 / (0.1 + 28^0.2) = 0.48845, phi0 = 2.00769;
//   beta_H = 1.5 (1 + 0.96^18) 120 + 250 = 516.33, beta_c = (7272 / 7788.33)^0.3
//   = 0.97963; phi = 1.96680. n_L = n0 (1 + 1.1 phi) = 21.1061 (psi_L 1.1).
// Effective width (EN 1994-1-1 5.4.1.2), b_i = 100 cm a side (half the 200 cm
// available, the project default): b_e = min(L_e / 8, b_i) = 75, so 150 cm over
// the middle half; at the supports beta = 0.55 + 0.025 x 600 / 75 = 0.75,
// 112.5 cm, rising linearly to 150 at L / 4.
// Transformed section at mid-span, slab top at 0, steel centroid at 27 cm:
//   short term, b/n0 = 22.483: the axis in the slab at x with
//   22.483 x^2 / 2 = 53.81 (27 - x), x = 9.2243 cm;
//   I = 8356 + 53.81 x 17.7757^2 + 22.483 x 9.2243^3 / 3 = 31240.68 cm4.
//   long term, b/n_L = 7.1069: A_c = 85.283, A = 139.09 cm2; axis at
//   (85.283 x 6 + 53.81 x 27) / 139.09 = 14.124 cm, in the web;
//   I = 8356 + 53.81 x 12.876^2 + 7.1069 x 12^3 / 12 + 85.283 x 8.124^2
//   = 23929.30 cm4.
// (I = 31241.27 and 23929.59 with the profile's A = 53.812 and I_y = 8355.96
// from its dimensions and root fillets, which the mechanics take: 0.002 % apart.)
//
// The analysis gives each 10 cm element the width at its middle, so the
// narrower end quarters make the beam a little softer than a uniform one:
// virtual work, the sum over the 60 elements of the integral of M m / (E I_e),
// puts the mid-span deflection 0.219 % (short term) and 0.324 % (long term)
// above 5 q L^4 / (384 E I).
struct CasMixte {
    const char* nom;
    int cas;
    double q;               // uniform load, daN/cm
    double inertie;         // transformed I at mid-span, cm4
    double flecheUniforme;  // 5 q L^4 / (384 E I), cm
    double fleche;          // with the end widths, cm
};

const CasMixte CasPoutreMixte[] = {
    // 0.03 daN/cm2 over 200 cm: 5 x 6 x 600^4 / (384 x 2.1e6 x 31240.68) = 0.154332.
    {"variable, short term", 2, 6, 31240.68, 0.154332, 0.154670},
    // 0.01 daN/cm2 over 200 cm: 5 x 2 x 600^4 / (384 x 2.1e6 x 23929.30) = 0.067162.
    {"permanent, long term", 1, 2, 23929.30, 0.067162, 0.067380},
    // Slab 0.03 daN/cm2 over 200 cm plus the profile 0.414 daN/cm:
    // 5 x 6.414 x 600^4 / (384 x 2.1e6 x 23929.30) = 0.215389.
    {"self weight, long term", 0, 6.414, 23929.30, 0.215389, 0.216087},
};

TEST(GlobalAnalysis, CompositeBeamOnTheProgramSections) {
    ProjectData p = poutre(2);
    profilIpe300(p.Profil);
    p.Profil.Aire = 53.81;
    p.LargeursDisponibles[0] = p.LargeursDisponibles[1] = 200;
    p.LargeursParticipantes[0] = p.LargeursParticipantes[1] = 100;
    p.TypeDalle = 0;
    p.EpaisseurDalle = 12;
    p.BetonDalle = "C25/30";
    p.DensiteBeton = 25;
    p.HumiditeRelative = 80;
    // Every load set here: the slab weight 25 kN/m3 x 0.12 m = 0.03 daN/cm2
    // (the analysis adds only the profile's weight to it), finishes 0.01 and
    // the variable load 0.03 daN/cm2, all on the 200 cm tributary width. No
    // shrinkage strain, so case 4 carries nothing.
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.03;
    p.Chargements[1].ChargesSurfaciques(1, 2) = 0.01;
    p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
    p.RetraitBeton = 0;
    Calcul c(p);
    ASSERT_EQ(analyserSurLaMecanique(c, 1), 0);
    const int milieu = c.noeudA(300);
    ASSERT_EQ(milieu, 31);
    for (const auto& cas : CasPoutreMixte) {
        SCOPED_TRACE(cas.nom);
        // The closed form of the row, from its I.
        EXPECT_NEAR(5 * cas.q * std::pow(600.0, 4) / (384 * 2.1e6 * cas.inertie),
                    cas.flecheUniforme, 1e-6);
        EXPECT_NEAR(c.resultats.FlechesCas(cas.cas, 1, milieu), -cas.fleche, cas.fleche * 5e-4);
        // Reactions qL/2.
        EXPECT_NEAR(c.resultats.ReactionsCas(cas.cas, 1, 1), cas.q * 300, 1e-6);
    }
    // The model keeps the sections of the last case, the long-term shrinkage:
    // at mid-span I and A = 53.81 + 150 x 12 / 21.1061 = 139.09 cm2.
    EXPECT_NEAR(c.modele.InertiesElements[30], 23929.30, 23929.30 * 5e-4);
    EXPECT_NEAR(c.modele.AiresElements[30], 139.09, 0.01);
    EXPECT_TRUE(c.plateforme.messages.empty());
}

}  // namespace
}  // namespace zel
