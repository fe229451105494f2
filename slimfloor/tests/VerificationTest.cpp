#include "slimfloor/Verification.h"

#include "checks/tests/NoteFixture.h"
#include "core/Units.h"
#include "mechanics/tests/KeyedMessageRecorder.h"
#include "slimfloor/PlasticResistance.h"
#include "slimfloor/SectionProperties.h"
#include "slimfloor/tests/SlimFloorSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace zel;

namespace {

// A GWX beam, HE 240 B in S355 (EN 10365: A 106.0 cm2, Iy 11260, Iz 3923)
// on a plate 44 x 1.5 in S235, bearing width 10 cm, simple span of 6 m
// between slabs 3 m wide each side, slab load 0.05 daN/cm2 (5 kN/m2) as the
// permanent case: the beam carries 2 x 300 x 0.05 / 2 = 15 daN/cm, V = 4500
// daN at the supports, M = 15 x 600^2 / 8 = 675 000 daN.cm at mid-span. ULS
// row 1 (1.35 G) and SLS row 1 (G) only; gamma_M0 = gamma_M1 = 1.
struct Poutre {
    ProjectData p;
    Settings reglages;
    RunState etat;
    Results r;
    TextesNote textes = textesNumerotes();
    std::ostringstream note;

    Poutre() {
        p.TypePoutre = 3;
        p.NombreTravees = 1;
        p.Profil = essai::profil(24, 24, 1.0, 1.7, 2.1);
        p.Profil.Aire = 106.0, p.Profil.InertieY = 11260, p.Profil.InertieZ = 3923;
        // fy and fu of S355 up to 40 mm (EN 10025-2), given as imposed values.
        p.Profil.ValeursImposees = -1, p.Profil.fyImpose = 3550, p.Profil.fuImpose = 4700;
        etat.ModeExpert = -1;
        p.Renfort = essai::plat(44, 1.5);
        p.PoutreIntegree.LargeurAppui = 10;
        p.Portees[0] = 0, p.Portees[1] = 600, p.Portees[2] = 0;
        p.LargeursDisponibles[0] = 300, p.LargeursDisponibles[1] = 300;
        p.Coefficients.GammaM0 = 1, p.Coefficients.GammaM1 = 1, p.Coefficients.GammaM2 = 1.25;
        p.Coefficients.GammaMElastique = 1;
        p.Chargements[1].CasActif = -1;
        p.Chargements[1].ChargesSurfaciques(1, 1) = 0.05;
        p.CombinaisonsELU[1].Active = -1;
        p.CombinaisonsELU[1].Facteurs[1] = 1.35;
        p.CombinaisonsELS[1].Active = -1;
        p.CombinaisonsELS[1].Facteurs[1] = 1;
        etat.ModeTables = -1;
        // Two elements: points 1 (x 0), 2 and 3 (x 300), 4 (x 600).
        r.NombrePoints = 4;
        r.AbscissesPoints.redim(1, 4);
        const double x[] = {0, 300, 300, 600}, V[] = {4500, 0, 0, -4500}, M[] = {0, 675000, 675000, 0};
        r.EffortsTranchantsCas.redim(0, 3, 1, 3, 1, 4);
        r.MomentsCas.redim(0, 3, 1, 3, 1, 4);
        r.ReactionsCas.redim(0, 3, 1, 3, 1, 3);
        for (int k = 1; k <= 4; ++k) {
            r.AbscissesPoints[k] = x[k - 1];
            r.EffortsTranchantsCas(1, 1, k) = V[k - 1];
            r.MomentsCas(1, 1, k) = M[k - 1];
        }
        r.ReactionsCas(1, 1, 1) = 4500;
        r.ReactionsCas(1, 1, 3) = 4500;
        r.ReactionsCombinaison.redim(1, 3);
    }

    IssuePoutreIntegree verifier() {
        CaracteristiquesPoutreIntegree(3, p.Profil, p.Renfort, 0, p.PoutreIntegree);
        EnvironnementPoutreIntegree env{p, reglages, etat, r, textes, note, 3550, 2350, -1};
        return VerificationPoutreIntegree(env);
    }
};

}  // namespace

TEST(VerificationPoutreIntegree, GwxSimpleSpanRatiosByHand) {
    Poutre b;
    const IssuePoutreIntegree issue = b.verifier();
    EXPECT_FALSE(issue.arret);
    EXPECT_TRUE(issue.ultime);
    EXPECT_TRUE(issue.service);
    const BoundedArray2<double>& taux = b.r.TauxTravail;

    // V_pl,Rd = 3550 x 33.24 / sqrt(3) = 68 128.4 daN with the rolled shear
    // area 106 - 2 x 24 x 1.7 + (1 + 4.2) x 1.7 = 33.24; V_Ed = 1.35 x 4500.
    EXPECT_NE(b.note.str().find("\\T08T170\\T40V\\-pl.Rd\\= = \\D55 681.28\\t kN"), std::string::npos) << b.note.str().substr(0, 200);
    EXPECT_NEAR(taux(1, 2), 6075 / 68128.4, 1e-5);

    // Local bending, q = 1.35 x 300 x 0.05 / 2 = 10.125 daN/cm each side.
    // Plate: c = (32 - 24)/2 = 4, m = 40.5, tv = q sqrt(3) / 2350 = 0.0074625,
    // m_Rd = (2.25 - tv^2) 2350 / 4 = 1321.84: 0.030639. Flange under the
    // weld force (equal loads: 10.125) at c = (24 - 4.2 - 1)/2 = 9.4: m = 95.175,
    // tv = 0.0049400, m_Rd = (2.89 - tv^2) 3550 / 4 = 2564.85: 0.037108.
    EXPECT_NEAR(taux(1, 3), 0.037108, 1e-5);

    // Bending at mid-span, 1.35 x 675 000 = 911 250 daN.cm, against the
    // plastic moment of the section less its bands for the slab loads: a
    // little under its moment without loads (profile 3550, plate 2350).
    const double Mpl = MomentPlastiquePoutreIntegree(3, b.p.Profil, b.p.Renfort, 0, 32, 24, 0, 0, 1, 0,
                                                     3550, 2350).Mpl;
    EXPECT_GT(taux(1, 1), 911250 / Mpl);
    EXPECT_LT(taux(1, 1), 1.01 * 911250 / Mpl);

    // Weld at the support (a = (sqrt(17) - 0.5)/10 = 0.36231 cm, enough):
    // tau_par = V Sp / (2 I a), Sp = 44 x 1.5 (0.75 - zG); F1 = -q, F2 = q,
    // sigma_perp = tau_perp = -q / (sqrt(2) a); fu 3600 and beta_w 0.8 of S235.
    const double zG = b.p.PoutreIntegree.CentreGravite, I = b.p.PoutreIntegree.InertieY;
    const double a = (std::sqrt(17.0) - 0.5) / 10;
    EXPECT_NEAR(b.r.GorgeSoudure, a, 1e-6);
    const double tauPar = 6075 * 66 * (0.75 - zG) / (2 * I * a), sp = -10.125 / (std::sqrt(2.0) * a);
    const double soudure = std::max(std::sqrt(sp * sp + 3 * (sp * sp + tauPar * tauPar)) / (3600 / (0.8 * 1.25)),
                                    std::abs(sp) / (0.9 * 3600 / 1.25));
    EXPECT_LT(soudure, 1);
    // The tables read the weld at the thickest throat the design can lay,
    // from 0.36231 cm by 0.01 cm up to the 1.5 cm plate: 1.49231 cm. A GWX's
    // weld stresses all go as 1 / a (its weld lines are d = w apart).
    EXPECT_NEAR(taux(1, 4), soudure * a / (a + 113 * 0.01), 1e-5);

    // Deflection of the bearing edge: a = (44 - 24)/2 = 10, e = 6, tp 1.5,
    // q = 7.5 daN/cm: 4 x 7.5 x (4 / 1.5)^3 / 2.1e6 = 2.7090e-4 cm, over 0.15 cm.
    EXPECT_NEAR(taux(1, 6), 4 * 7.5 * std::pow(4 / 1.5, 3) / 2.1e6 / 0.15, 1e-9);
    // SLS stresses at mid-span: the fibres M (z - zG)/I against fy and fyp,
    // the plate's von Mises with its transverse bending.
    const double M = 675000, s1 = M * (25.5 - zG) / I, s3 = M * (1.5 - zG) / I, s4 = -M * zG / I;
    const double sl = 6 * (-7.5 * 4) / 2.25, tl = 1.5 * 7.5 / 1.5;
    const auto vm = [](double s, double l, double t) { return std::sqrt(s * s + l * l - s * l + 3 * t * t); };
    const double attendu = std::max({std::abs(s1) / 3550, std::abs(s3) / 3550, std::abs(s4) / 2350,
                                     vm(s3, sl, tl) / 2350, vm(s4, -sl, tl) / 2350});
    EXPECT_GE(taux(1, 5), attendu - 1e-9);
    EXPECT_LT(taux(1, 5), attendu + 0.05);
}

TEST(VerificationPoutreIntegree, ClassFourStopsTheCheck) {
    KeyedMessageRecorder messages({"POUTREINTEGREECLASSE4"});
    Poutre b;
    // A top flange 60 cm wide: c/t = (60 - 5.2)/2 / 1.7 = 16.1 > 14 eps = 11.4.
    b.p.Profil.Largeur = 60;
    b.p.Profil.LargeurSemelleSuperieure = 60;
    b.p.Renfort = essai::plat(80, 1.5);
    const IssuePoutreIntegree issue = b.verifier();
    EXPECT_TRUE(issue.arret);
    EXPECT_EQ(messages.vus(), std::vector<std::string>{"POUTREINTEGREECLASSE4|$"});
}

// Without an SLS row in use nothing is examined in service: the part says
// why, with no ratio, no deflection and no verdict, and the tables mode
// reads no SLS ratio.
TEST(VerificationPoutreIntegree, NoActiveServiceRowIsNotChecked) {
    KeyedMessageRecorder messages({"AUCUNECOMBINAISONELS"});
    Poutre b;  // in the tables mode
    b.r.TauxTravail(1, 5) = 0.7;
    b.r.TauxTravail(1, 6) = 0.4;
    b.p.CombinaisonsELU[1].Active = 0;
    b.p.CombinaisonsELS[1].Active = 0;
    const IssuePoutreIntegree issue = b.verifier();
    EXPECT_TRUE(issue.ultime);
    const std::string n = b.note.str();
    EXPECT_NE(n.find("\\T08T187 : \\T50\\PG\\p\\-M\\= = \\D65 0.000\\t\\T70OK"), std::string::npos);
    EXPECT_NE(n.find("\\G\\C50T227\\t\\g\r\n\r\n\\T08\\IAUCUNECOMBINAISONELS|\\i\r\n\r\n"), std::string::npos) << n;
    for (const char* absent : {"T197 :", "T198 :", "f,SLS"})
        EXPECT_EQ(n.find(absent), std::string::npos) << absent;
    EXPECT_EQ(b.r.TauxTravail(1, 5), 0);
    EXPECT_EQ(b.r.TauxTravail(1, 6), 0);
}

// The summary of the ultimate check and the serviceability part, line by
// line against the "T<n>" texts, with the hand values of the simple span
// above: shear 6075 / 68128.4 = 0.089, local 0.037, bearing edge
// 2.709e-4 cm = 0.00 mm and its ratio 0.002; the throat 0.36231 cm, 3.6 mm.
TEST(VerificationPoutreIntegree, SummaryLinesAgainstTheTexts) {
    Poutre b;
    b.verifier();
    const std::string n = b.note.str();
    const std::vector<std::string> lignes = {
        "\\T08\\GT183\\g\r\n\r\n",
        "\\T08T184 : \\T50\\PG\\p\\-MV,Loc\\= = \\D65 0.037\\t\\T70OK\r\n\r\n",
        "\\T08T185 : \\T50\\PG\\p\\-V\\= = \\D65 0.089\\t\\T70OK\r\n\r\n",
        "\\T08T187 : \\T50\\PG\\p\\-M\\= = \\D65",
        "\\T08T188\r\n\r\n",
        "\\T08T259 : \\T50a = \\D60 3.6 mm\\t\r\n\r\n",
        "\\T08T196 : \\T50\\PG\\p\\-S\\= = \\D65",
        "\\G\\L\\C50",
        "\\G\\C50T227\\t\\g\r\n\r\n",
        "\\T08T197 : \\T60\\PG\\-s\\p\\=\\-,SLS\\= = \\D70",
        "\\T08T198 : f\\-max\\= = 0.00 mm   <  1.5 mm\r\n\r\n",
        "\\T60\\PG\\p\\-f,SLS\\= = \\D70 0.002\\t\\T75OK\r\n\r\n",
    };
    size_t depuis = 0;
    for (const std::string& l : lignes) {
        const size_t at = n.find(l, depuis);
        ASSERT_NE(at, std::string::npos) << l << "\nafter:\n" << n.substr(depuis, 600);
        depuis = at + l.size();
    }
    // No shear-buckling line (hw / tw = 20.6 / 1.0 below 72 eps) and no web
    // root line (an internal beam).
    EXPECT_EQ(n.find("T186 :"), std::string::npos);
    EXPECT_EQ(n.find("T195 :"), std::string::npos);
}

// The bearing edge deflects exactly its limit of 1.5 mm: accepted. A plate
// 42 wide under the HE 240 B: its outstand a = (42 - 24)/2 = 9, the load at
// e = (10 - 1) 2/3 = 6 from its edge, t = 1.5: 4 q (3 / 1.5)^3 / E = 32 q /
// 2.1e6 = 0.15 cm for q = 9843.75 daN/cm, the SLS load of a slab 300 cm
// wide under 65.625 daN/cm2 (q = 300 x 65.625 / 2). Only the SLS row is
// active: the plate could not carry that at the ULS.
TEST(VerificationPoutreIntegree, BearingEdgeDeflectionAtItsLimitIsAccepted) {
    Poutre b;
    b.p.Renfort = essai::plat(42, 1.5);
    b.p.Chargements[1].ChargesSurfaciques(1, 1) = 65.625;
    b.p.CombinaisonsELU[1].Active = 0;
    const IssuePoutreIntegree issue = b.verifier();
    EXPECT_DOUBLE_EQ(b.r.TauxTravail(1, 6), 1.0);
    const std::string n = b.note.str();
    EXPECT_NE(n.find("f\\-max\\= = 1.50 mm   <  1.5 mm"), std::string::npos) << n;
    EXPECT_NE(n.find("\\T60\\PG\\p\\-f,SLS\\= = \\D70 1.000\\t\\T75OK"), std::string::npos);
    (void)issue;
}

// An even point shares its abscissa with the next one; the SLS check looks
// at it only where the shear jumps there (a point load): points 1, 2 and 3
// (x = 2 m, V 30 then 10 kN), 5 and 6; point 4 (x = 4 m, V -10 kN on both
// sides) is passed over.
TEST(VerificationPoutreIntegree, EvenPointsAreCheckedWhereTheShearJumps) {
    Poutre b;
    b.reglages.OptionsResultats[2] = 1;
    Results& r = b.r;
    r.NombrePoints = 6;
    r.AbscissesPoints.redim(1, 6);
    r.EffortsTranchantsCas.redim(0, 3, 1, 3, 1, 6);
    r.MomentsCas.redim(0, 3, 1, 3, 1, 6);
    r.ReactionsCas.redim(0, 3, 1, 3, 1, 4);
    r.ReactionsCas(1, 1, 1) = 3000;
    r.ReactionsCas(1, 1, 4) = 3000;
    r.ReactionsCombinaison.redim(1, 4);
    const double x[] = {0, 200, 200, 400, 400, 600}, V[] = {3000, 3000, 1000, -1000, -1000, -3000},
                 M[] = {0, 600000, 600000, 400000, 400000, 0};
    for (int k = 1; k <= 6; ++k) {
        r.AbscissesPoints[k] = x[k - 1];
        r.EffortsTranchantsCas(1, 1, k) = V[k - 1];
        r.MomentsCas(1, 1, k) = M[k - 1];
    }
    b.verifier();
    const std::string n = b.note.str();
    const std::string sls = n.substr(n.find("T227"));
    const auto lignes = [&](const std::string& abscisse) {
        int compte = 0;
        for (size_t at = sls.find("\\D10" + abscisse + "\\t"); at != std::string::npos;
             at = sls.find("\\D10" + abscisse + "\\t", at + 1))
            ++compte;
        return compte;
    };
    EXPECT_EQ(lignes(" 0.00"), 1);
    EXPECT_EQ(lignes(" 2.00"), 2);
    EXPECT_EQ(lignes(" 4.00"), 1);
    EXPECT_EQ(lignes(" 6.00"), 1);
}

// Where no moment acts (the supports of the simple span) the table prints the
// resistance of the sagging sign, as the class column does: with the same
// slab loads and no shear reduction (V_Ed / V_pl,Rd = 0.089) it is the
// mid-span value. By stress blocks without the bands of the slab loads the
// plastic moment is 448.78 kN.m (axis 2.798 cm above the underside, plate at
// 23.5 kN/cm2, profile at 35.5) and 450.50 kN.m with a plate 80 x 10 mm
// (axis at 2.105 cm); the bands take a little off. The thin wide plate
// makes the hogging section class 4 ((80 - 24) / 2 / 1.0 = 28 > 14 eps,
// EN 1993-1-1 Table 5.2), which the check admits nowhere: no hogging
// plastic resistance may appear.
TEST(VerificationPoutreIntegree, NoMomentTakesTheSaggingResistance) {
    struct Cas {
        const char* nom;
        double br, tp, MplMain;  // cm, cm, kN.m by hand
    } cas[] = {{"plate 440 x 15", 44, 1.5, 448.78}, {"plate 800 x 10, hogging class 4", 80, 1.0, 450.50}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Poutre b;
        b.p.Renfort = essai::plat(c.br, c.tp);
        b.reglages.OptionsResultats[2] = 1;
        ASSERT_FALSE(b.verifier().arret);
        const std::string n = b.note.str();
        // M_Rd of a row of the table, kN.m.
        const auto MRd = [&n](int point) {
            const size_t ligne = n.find("\\D08\\G " + std::to_string(point) + "\\g\\t");
            EXPECT_NE(ligne, std::string::npos);
            const size_t colonne = n.find("\\D47", ligne) + 4;
            return std::stod(n.substr(colonne, n.find("\\t", colonne) - colonne));
        };
        EXPECT_EQ(MRd(1), MRd(2));
        EXPECT_EQ(MRd(4), MRd(2));
        EXPECT_LE(MRd(1), c.MplMain + 0.005);
        EXPECT_GT(MRd(1), 0.98 * c.MplMain);
    }
}

namespace {

// The weld ratio of the simple span at a throat of 1 cm for the design shear
// V (daN): tau_par = V Sp / (2 I), sigma_perp = tau_perp = -q / sqrt(2) with
// q = 10.125 daN/cm of slab each side; fu 3600, beta_w 0.8, gamma_M2 1.25
// (EN 1993-1-8 (4.1)). At a throat a the ratio is this over a.
double soudureParCm(const ProjectData& p, double V) {
    const double zG = p.PoutreIntegree.CentreGravite, I = p.PoutreIntegree.InertieY;
    const double tauPar = V * 66 * (0.75 - zG) / (2 * I), sp = -10.125 / std::sqrt(2.0);
    return std::max(std::sqrt(sp * sp + 3 * (sp * sp + tauPar * tauPar)) / (3600 / (0.8 * 1.25)),
                    std::abs(sp) / (0.9 * 3600 / 1.25));
}

// The shear at the left support that the starting throat a0 carries with
// the ratio r, by inverting soudureParCm.
double effortSoudure(const ProjectData& p, double r, double a0) {
    const double zG = p.PoutreIntegree.CentreGravite, I = p.PoutreIntegree.InertieY;
    const double sp = 10.125 / std::sqrt(2.0), f = r * a0 * 3600;
    return std::sqrt((f * f - 4 * sp * sp) / 3) * 2 * I / (66 * std::abs(0.75 - zG));
}

}  // namespace

// The left support is checked first, at the starting throat, with a ratio
// of 0.999; the right support carries 1.3 times its shear and thickens the
// weld. The note's weld ratio is that of both supports at the final throat,
// not the left one's at the thinner throat it no longer has; the tables
// read it at the thickest throat, 1.49231 cm, where the weld is far from
// its limit.
TEST(VerificationPoutreIntegree, TheWeldRatioIsThatOfTheFinalThroat) {
    Poutre b;
    CaracteristiquesPoutreIntegree(3, b.p.Profil, b.p.Renfort, 0, b.p.PoutreIntegree);
    const double a0 = (std::sqrt(17.0) - 0.5) / 10;
    const double V1 = effortSoudure(b.p, 0.999, a0), V4 = 1.3 * V1;
    // Case values: the ULS row takes 1.35 of them.
    b.r.EffortsTranchantsCas(1, 1, 1) = V1 / 1.35;
    b.r.EffortsTranchantsCas(1, 1, 4) = -V4 / 1.35;
    b.verifier();
    const double C1 = soudureParCm(b.p, V1), C4 = soudureParCm(b.p, V4);
    ASSERT_NEAR(C1 / a0, 0.999, 1e-9);
    // The first 0.01 cm step from a0 at which the right support holds.
    const double aFinal = a0 + std::ceil((C4 - a0) / 0.01) * 0.01;
    EXPECT_NEAR(b.r.GorgeSoudure, aFinal, 1e-5);
    const double attendu = std::max(C1, C4) / aFinal;
    ASSERT_LT(attendu, 0.9985);  // printed below the left support's 0.999 at a0
    const std::string n = b.note.str();
    const std::string ligne = "\\T08T196 : \\T50\\PG\\p\\-S\\= = \\D65" + FormaterValeur(attendu, "0.000");
    EXPECT_NE(n.find(ligne), std::string::npos) << n.substr(n.find("T196"), 80);
    EXPECT_NEAR(b.r.TauxTravail(1, 4), C4 / (a0 + 113 * 0.01), 1e-5);
}

// An edge beam's line says what its ratio checks, where: a GWX's web root
// lies at tp + tf + r = 1.5 + 1.7 + 2.1 = 5.3 cm above the underside, and
// the bending stress there peaks at mid-span.
TEST(VerificationPoutreIntegree, TheEdgeBeamLineSaysWhereItChecks) {
    Poutre b;
    b.p.PoutreDeRive = -1;
    ASSERT_FALSE(b.verifier().arret);
    const std::string n = b.note.str();
    const size_t rive = n.find("\\T08T195 : \\T50\\PG\\p\\-W\\= = ");
    ASSERT_NE(rive, std::string::npos) << n;
    const size_t suite = n.find("\r\n", rive) + 2;
    EXPECT_EQ(n.substr(suite, n.find("\r\n", suite) - suite), "\\T08\\IRIVERACINEAME : z = 53.0 mm, x = 3.000 m\\i");
}

