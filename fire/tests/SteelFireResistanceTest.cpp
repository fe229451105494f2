// The steel section in fire against EN 1993-1-2 4.2.3 worked by hand: kappa1,
// M_fi,Rd of class 1 to 4 sections, bending with shear, and
// lateral-torsional buckling in fire with the fire curve for every class.

#include "fire/SteelFireResistance.h"

#include "SteelBeamFixture.h"
#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zel;

namespace {

// IPE 300: W_pl,y 628.4 cm3, A_v 25.68 cm2 (EN 10365 tables).
constexpr double WplIPE300 = 628.4;
constexpr double AvIPE300 = 25.68;

TEST(CoefficientAdaptationFeu, ThreeFacesBareOrProtectedFourFaces) {
    // EN 1993-1-2 4.2.3.3(7).
    EXPECT_DOUBLE_EQ(CoefficientAdaptationFeu(0, 0), 0.7);
    EXPECT_DOUBLE_EQ(CoefficientAdaptationFeu(0, 12.5), 0.85);
    EXPECT_DOUBLE_EQ(CoefficientAdaptationFeu(1, 0), 1.0);
    EXPECT_DOUBLE_EQ(CoefficientAdaptationFeu(1, 20), 1.0);
    // No factor for another exposure, nor for a thickness that was not found.
    EXPECT_THROW(CoefficientAdaptationFeu(2, 0), RuntimeError);
    EXPECT_THROW(CoefficientAdaptationFeu(0, -2), RuntimeError);
}

TEST(ResistanceAcierFeu, TheProfileRecordIsTheTablesIPE300) {
    const ProjectData p = poutreAcierFeu();
    EXPECT_NEAR(p.Profil.ModulePlastiqueY, WplIPE300, 0.5);
    EXPECT_NEAR(p.Profil.AireCisaillement, AvIPE300, 0.05);
}

// M_fi,Rd = min(k / kappa, 1) M_Rk / gamma_M,fi, N.m, W_pl of the record.
double mfiIPE300(const ProjectData& p, double k, double kappa) {
    return std::min(k / kappa, 1.0) * p.Profil.ModulePlastiqueY * 2350 * 0.1;
}

TEST(ResistanceAcierFeu, IPE300AdaptationFactorsAndTheCapAtAmbient) {
    ProjectData p = poutreAcierFeu();
    struct Cas {
        int config;
        double epaisseur, theta, k, kappa;
    };
    // k_y,theta of Table 3.1: 0.47 at 600, 0.78 at 500 degC; kappa1 of 4.2.3.3.
    const Cas cas[] = {{0, 0, 600, 0.47, 0.7},   {0, 1, 600, 0.47, 0.85}, {1, 0, 600, 0.47, 1.0},
                       {0, 0, 500, 0.78, 0.7},   {0, 0, 20, 1.0, 0.7},    {0, 0, 550, 0.625, 0.7}};
    for (const Cas& c : cas) {
        p.DonneesFeu.ConfigProtection = c.config;
        const ResistanceAcier r = ResistanceAcierFeu(contexteFeu(p), c.epaisseur, 2350, PlatRenfort{},
                                                     0, 300, c.theta, 1e5, 0);
        EXPECT_EQ(r.classe, 1);
        EXPECT_NEAR(r.k, c.k, 1e-9);
        // 600 degC bare: 0.47 / 0.7 x 147.674 = 99.153 kN.m; 500 degC bare:
        // 0.78 / 0.7 > 1, so M_Rk itself and never more (147.674 kN.m).
        EXPECT_NEAR(r.MfiRd, mfiIPE300(p, c.k, c.kappa), 1e-6) << c.theta << " " << c.kappa;
        EXPECT_NEAR(r.MVfiRd, r.MfiRd, 1e-9);
    }
    // The cap keeps the resistance falling with the temperature: 590 degC
    // (k 0.501) stays below 500 degC.
    p.DonneesFeu.ConfigProtection = 0;
    const double a590 =
        ResistanceAcierFeu(contexteFeu(p), 0, 2350, PlatRenfort{}, 0, 300, 590, 1e5, 0).MfiRd;
    EXPECT_LT(a590, mfiIPE300(p, 0.78, 0.7));
    EXPECT_NEAR(mfiIPE300(p, 0.47, 0.7), 99153, 150);  // 0.47 / 0.7 x 628.4 x 235
}

// A welded I-section without root radii, cm.
ProfilAcier soudee(double h, double b, double tw, double tf) {
    ProfilAcier s = profilLamine(h, b, tw, tf, 0);
    nuanceUnique(s, "S355", 355, 470);
    return s;
}

TEST(ResistanceAcierFeu, MomentOfClassOneToFourSections) {
    // At 500 degC, four faces (kappa1 = 1), S355 for the welded sections;
    // classes in fire with epsilon' = 0.85 sqrt(235 / 355) = 0.692
    // (EN 1993-1-2 4.2.2): outstand limits 9, 10, 14 eps' = 6.23, 6.92, 9.68.
    struct Cas {
        ProfilAcier profil;
        double fy;
        int classe;
        double k;
        double MRk;  // daN.cm, by hand
    };
    const Cas cas[] = {
        // IPE 300 S235: c/t = 56.45 / 10.7 = 5.3; W_pl fy.
        {ipe300(), 2350, 1, 0.78, WplIPE300 * 2350},
        // c/t = 6.5: class 2, W_pl = b tf (h - tf) + tw (h - 2 tf)^2 / 4 = 546 + 361 = 907 cm3.
        {soudee(40, 14, 1, 1), 3550, 2, 0.78, 907 * 3550},
        // c/t = 9.5: class 3, W_el = I / 20 with I = (20 x 40^3 - 19 x 38^3) / 12 = 19786 cm4.
        {soudee(40, 20, 1, 1), 3550, 3, 0.78, 19786.0 / 20 * 3550},
        // c/t = 14.5: class 4, k_p0.2 = 0.53 (Table E.1). Effective outstand
        // (EN 1993-1-5 4.4, psi 1, k_sigma 0.43, eps 0.8136): lambda_p = 14.5 /
        // (28.4 x 0.8136 x 0.6557) = 0.9570, rho = 0.8397, top flange 25.35 cm
        // wide; web fully effective (psi -1, lambda_p 0.336). Centroid 19.029
        // cm, I_eff 25536 cm4, W_eff,top = I / 20.971 = 1217.7 cm3.
        {soudee(40, 30, 1, 1), 3550, 4, 0.53, 1217.7 * 3550},
    };
    for (const Cas& c : cas) {
        ProjectData p = poutreAcierFeu(600, c.profil);
        p.DonneesFeu.ConfigProtection = 1;
        const ResistanceAcier r =
            ResistanceAcierFeu(contexteFeu(p), 0, c.fy, PlatRenfort{}, 0, 300, 500, 1e5, 0);
        EXPECT_EQ(r.classe, c.classe);
        EXPECT_NEAR(r.k, c.k, 1e-9);
        const double attendu = c.k * c.MRk * 0.1;  // N.m
        const double tolerance = c.classe == 1 ? 0.002 : 0.0005;
        EXPECT_NEAR(r.MfiRd, attendu, tolerance * attendu) << "class " << c.classe;
    }
}

TEST(ResistanceAcierFeu, BendingWithShearAtHalfThreeQuartersAndAllOfVfiRd) {
    ProjectData p = poutreAcierFeu();
    p.DonneesFeu.ConfigProtection = 1;
    const double Wpl = p.Profil.ModulePlastiqueY, Av = p.Profil.AireCisaillement;
    // V_fi,Rd = k_y V_pl,Rd gamma_M0 / gamma_M,fi = 0.78 x 2350 x 25.68 / sqrt(3)
    // daN = 271.77 kN at 500 degC.
    const double VfiRd = 0.78 * 2350 * Av / std::sqrt(3) * 10;
    EXPECT_NEAR(VfiRd, 271767, 600);
    // EN 1993-1-1 6.2.8(5): (W_pl - rho A_v^2 / (4 tw)) fy k_y, rho = (2 V / V_fi,Rd - 1)^2;
    // A_v^2 / (4 tw) = 25.68^2 / 2.84 = 232.2 cm3.
    struct Cas {
        double part, rho;
        bool excessif;
    };
    const double VfiRdCode =
        ResistanceAcierFeu(contexteFeu(p), 0, 2350, PlatRenfort{}, 0, 300, 500, 1e5, 0).VfiRd;
    for (const Cas& c : {Cas{0.5, 0, false}, Cas{0.75, 0.25, false}, Cas{1.0, 1.0, true}}) {
        const double VEd = c.part * VfiRdCode / 10;  // daN
        const ResistanceAcier r =
            ResistanceAcierFeu(contexteFeu(p), 0, 2350, PlatRenfort{}, 0, 300, 500, 1e5, VEd);
        EXPECT_NEAR(r.VfiRd, VfiRd, 1e-6 * VfiRd);
        const double attendu = 0.78 * (Wpl - c.rho * Av * Av / (4 * 0.71)) * 2350 * 0.1;
        EXPECT_NEAR(r.MVfiRd, attendu, 1e-6) << c.part;
        EXPECT_EQ(r.cisaillementExcessif, c.excessif);
    }
    // 0.75: 0.78 x (628.4 - 58.05) x 235 = 104.5 kN.m; 1.0: 72.6 kN.m.
    const ResistanceAcier plein =
        ResistanceAcierFeu(contexteFeu(p), 0, 2350, PlatRenfort{}, 0, 300, 500, 1e5, VfiRdCode / 10);
    EXPECT_NEAR(plein.MVfiRd, 72623, 300);
}

TEST(ResistanceAcierFeu, NoResistanceLeftAt1200) {
    // Table 3.1 ends at k_y = 0 at 1200 degC: class 1 keeps 0.0001, a class 3
    // section has nothing, and its ratio fails without a division by zero.
    ProjectData p = poutreAcierFeu();
    p.DonneesFeu.ConfigProtection = 1;
    const ResistanceAcier un =
        ResistanceAcierFeu(contexteFeu(p), 0, 2350, PlatRenfort{}, 0, 300, 1200, 1e5, 10);
    EXPECT_DOUBLE_EQ(un.k, 0.0001);
    EXPECT_GT(un.MfiRd, 0);
    ProjectData s = poutreAcierFeu(600, soudee(40, 20, 1, 1));
    s.DonneesFeu.ConfigProtection = 1;
    const ResistanceAcier trois =
        ResistanceAcierFeu(contexteFeu(s), 0, 3550, PlatRenfort{}, 0, 300, 1200, 1e5, 10);
    EXPECT_EQ(trois.classe, 3);
    EXPECT_EQ(trois.MfiRd, 0);
    EXPECT_EQ(RatioFeu(1e4, trois.MfiRd), RatioResistanceNulle);
    EXPECT_GT(RatioFeu(0, trois.VfiRd), 1);
}

TEST(ChiDeversementFeu, TheFireCurveForEveryClass) {
    // EN 1993-1-2 (4.13)-(4.14): alpha = 0.65 sqrt(235 / fy), phi = 0.5 (1 +
    // alpha lambda + lambda^2), chi = 1 / (phi + sqrt(phi^2 - lambda^2)).
    struct Cas {
        double lambda, fy, chi, ambiante;  // ambiante: the curve a (0.21, plateau 0.2) refused
    };
    const Cas cas[] = {
        {0.6, 2350, 0.6614, 0.8900}, {1.0, 2350, 0.4557, 0.6656}, {1.4, 2350, 0.3057, 0.4179},
        {0.6, 3550, 0.7019, 0.8900}, {1.0, 3550, 0.4906, 0.6656}, {1.4, 3550, 0.3268, 0.4179},
    };
    for (const Cas& c : cas) {
        const double chi = ChiDeversementFeu(c.lambda, c.fy);
        EXPECT_NEAR(chi, c.chi, 5e-5) << c.lambda << " " << c.fy;
        EXPECT_GT(std::fabs(chi - c.ambiante), 0.05);
    }
    EXPECT_DOUBLE_EQ(ChiDeversementFeu(0, 2350), 1.0);
}

// One fire combination of permanent loads giving M_max (daN.cm) at mid-span.
Results chargePour(const ProjectData& p, double Mmax) {
    return chargeUniformeFeu(p, chargePourMoment(p, Mmax));
}

TEST(DeversementFeu, IPE300WithAGivenCriticalFactor) {
    ProjectData p = poutreAcierFeu();
    p.MaintienContinu = 0;
    p.CombinaisonsFEU[1].MuCr[1] = 3;
    const Results r = chargePour(p, 5e5);  // 50 kN.m
    const DeversementAcierFeu d = DeversementFeu(contexteFeu(p), r, 1, 1, {2350, 0}, 500);
    // M_Rk = 147.67 kN.m, M_cr = 3 x 50 = 150 kN.m: lambda_LT = 0.9922;
    // lambda_LT,theta = 0.9922 sqrt(0.78 / 0.60) = 1.1313 (k_E,500 = 0.6);
    // alpha = 0.65, phi = 1.5076, chi = 0.3993; M_b,fi,Rd = chi k_y M_Rk =
    // 46.00 kN.m; ratio 50 / 46.00 = 1.087.
    const double echelle = p.Profil.ModulePlastiqueY / WplIPE300;
    EXPECT_TRUE(d.verifie);
    EXPECT_NEAR(d.MEd, 5e5, 1e-6);
    EXPECT_NEAR(d.lambdaTheta, 1.1313 * std::sqrt(echelle), 2e-4);
    EXPECT_NEAR(d.chi, 0.3993, 1e-3);
    EXPECT_NEAR(d.MbfiRd, 46000, 100);
    EXPECT_NEAR(d.ratio, 50000 / d.MbfiRd, 1e-9);
    EXPECT_EQ(d.defaut, DefautFeu::Aucun);
}

TEST(DeversementFeu, AClassFourSectionTakesTheFireCurveWithKp02) {
    // The class-4 section above (M_eff,Rk = 1217.7 x 3550 daN.cm) at 500 degC:
    // lambda_LT,theta = lambda_LT sqrt(k_p0.2 / k_E) = lambda_LT sqrt(0.53 /
    // 0.6) (Table E.1, Table 3.1). MuCr chosen for lambda_LT,theta = 1.0:
    // M_cr = M_Rk 0.53 / 0.6.
    ProjectData p = poutreAcierFeu(600, soudee(40, 30, 1, 1));
    p.MaintienContinu = 0;
    const double MRk = 1217.7 * 3550, MEd = 5e5;
    p.CombinaisonsFEU[1].MuCr[1] = MRk * (0.53 / 0.6) / MEd;
    const Results r = chargePour(p, MEd);
    const DeversementAcierFeu d = DeversementFeu(contexteFeu(p), r, 1, 1, {3550, 0}, 500);
    EXPECT_NEAR(d.lambdaTheta, 1.0, 5e-4);
    // chi_LT,fi = 0.4906 (S355, alpha 0.53), not 0.666 or 0.597 of the ambient curves.
    EXPECT_NEAR(d.chi, 0.4906, 5e-4);
    EXPECT_NEAR(d.MbfiRd, 0.4906 * 0.53 * MRk * 0.1, 0.001 * 0.4906 * 0.53 * MRk * 0.1);
}

TEST(DeversementFeu, NoCriticalFactorOrNoStiffnessFailsTheCheck) {
    ProjectData p = poutreAcierFeu();
    p.MaintienContinu = 0;
    const Results r = chargePour(p, 5e5);
    p.CombinaisonsFEU[1].MuCr[1] = 0;
    const DeversementAcierFeu sansMu = DeversementFeu(contexteFeu(p), r, 1, 1, {2350, 0}, 500);
    EXPECT_EQ(sansMu.defaut, DefautFeu::MuCrNul);
    EXPECT_GT(sansMu.ratio, 1);
    p.CombinaisonsFEU[1].MuCr[1] = 3;
    const DeversementAcierFeu a1200 = DeversementFeu(contexteFeu(p), r, 1, 1, {2350, 0}, 1200);
    EXPECT_EQ(a1200.defaut, DefautFeu::ResistanceNulle);
    EXPECT_GT(a1200.ratio, 1);
    // No moment: nothing to check.
    const Results vide = chargePour(p, 0);
    EXPECT_FALSE(DeversementFeu(contexteFeu(p), vide, 1, 1, {2350, 0}, 500).verifie);
}

}  // namespace

namespace {

TEST(DeversementFeu, TheCantileversOfACompositeBeamInHogging) {
    // IPE 300 under a 12 cm slab without bars (the hogging M_Rk is the
    // steel's W_pl fy = 147.67 kN.m, and the critical factor of a cantilever
    // keeps MuCr: mu / (1 + mu F / N) with F = 0), cantilevers of 1.5 and
    // 1.0 m each side of a 6 m span. Over the left support M = -50 kN.m,
    // over the right -30 kN.m: the left one governs, with the numbers of the
    // steel beam above (lambda_LT,theta 1.1313, chi 0.3993, ratio 1.087).
    ProjectData p = poutreAcierFeu();
    p.TypePoutre = 2;
    p.Portees[0] = 150;
    p.Portees[2] = 100;
    p.DallePresente = -1;
    p.EpaisseurDalle = 12;
    p.BetonDalle = "C25/30";
    p.DensiteBeton = 25;
    p.FyArmatures = 5000;
    p.PourcentageArmatures = 0;
    p.LargeursDisponibles[0] = p.LargeursDisponibles[1] = 100;
    p.MaintienContinu = 0;
    p.CombinaisonsFEU[1].MuCr[1] = 3;
    Results r = essai::storeNoeuds(essai::noeudsReguliers(850, 50));
    const auto moment = [](double x) {
        if (x <= 150)
            return -5e5 * (x / 150) * (x / 150);
        if (x >= 750)
            return -3e5 * ((850 - x) / 100) * ((850 - x) / 100);
        return -5e5 + (x - 150) / 600 * 2e5 + 4e5 * (x - 150) * (750 - x) / 90000;
    };
    essai::remplirCas(r, 1, 1, [](double) { return 0.0; }, moment);
    const DeversementAcierFeu d = DeversementFeu(contexteFeu(p), r, 1, 1, {2350, 0, 250, 300000}, 500);
    const double echelle = p.Profil.ModulePlastiqueY / WplIPE300;
    ASSERT_TRUE(d.verifie);
    EXPECT_NEAR(d.MEd, -5e5, 1e-6);
    EXPECT_NEAR(d.lambdaTheta, 1.1313 * std::sqrt(echelle), 2e-4);
    EXPECT_NEAR(d.chi, 0.3993, 1e-3);
    EXPECT_NEAR(d.ratio, 1.087, 3e-3);
    // A cantilever moment below W_pl fy / gamma_M1 / 100 is not checked.
    Results faible = essai::storeNoeuds(essai::noeudsReguliers(850, 50));
    essai::remplirCas(faible, 1, 1, [](double) { return 0.0; },
                      [&](double x) { return moment(x) * 0.002; });
    EXPECT_FALSE(DeversementFeu(contexteFeu(p), faible, 1, 1, {2350, 0, 250, 300000}, 500).verifie);
}

}  // namespace
