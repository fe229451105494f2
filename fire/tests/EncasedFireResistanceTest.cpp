#include "fire/EncasedFireResistance.h"

#include "fire/EncasedTables.h"
#include "fire/FireConnection.h"
#include "fire/FireState.h"
#include "fire/tests/FireBeamFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zel {
namespace {

// Partially encased sections at R60 by EN 1994-1-2 Annex F, worked by hand
// with rectangular (and, for the lower web, linearly graded) stress blocks:
// fy 355, f_c 25, f_s 500 N/mm2, every gamma_M,fi 1. The reduction amounts
// (b_fi, h_c,fi, h_l, k_a, k_r) are those of the Annex F tables, tested on
// their own; they enter here as inputs.

// A 12 cm C25/30 slab, studs of 19 x 100 mm every 5 cm (full connection)
// or none, bars of the encasement: one of 20 mm at the bottom exterior and
// one at the top exterior position on each side of the web.
ProjectData poutre(const ProfilAcier& profil, double espacement) {
    ProjectData p = poutreMixteFeu(espacement);
    p.Profil = profil;
    p.PoutreEnrobee = -1;
    ArmaturesEnrobage& a = p.ArmaturesPoutre;
    armaturesEnrobageEssai(a);
    a.DiametresLitSuperieur[0] = 2;
    a.NombresLitSuperieur[0] = 1;
    return p;
}

const ProfilAcier he300a = profilLamine(29, 30, 0.85, 1.4, 2.7);

// The reduced section's parts, mm and N, heights above the underside of the
// lower flange (no plate).
struct Section {
    double h, b, tw, tf, hw, hl, hh, ka, bprime;
    double A1, A2, A3, A4;
    std::vector<Force> barres;  // in tension below the axis
    double T;
};

Section section(const ProjectData& p) {
    const ProfilAcier& s = p.Profil;
    const double t = DureeRequiseFeu(p.DonneesFeu);
    Section q;
    q.h = 10 * s.Hauteur, q.b = 10 * s.Largeur, q.tw = 10 * s.EpaisseurAme, q.tf = 10 * s.EpaisseurSemelle;
    q.hw = q.h - 2 * q.tf;
    q.hl = HauteurAmeInferieure(s, t);
    q.hh = q.hw - q.hl;
    q.ka = FacteurReductionSemelleInferieure(s, t);
    q.bprime = q.b - 2 * ReductionLargeurSemelleSuperieure(s, t);
    q.A1 = q.bprime * q.tf * 355;
    q.A2 = q.hh * q.tw * 355;
    q.A3 = q.hl * q.tw * (1 + q.ka) / 2 * 355;
    q.A4 = q.b * q.tf * q.ka * 355;
    TableArmaturesEnrobageFeu table;
    PositionsArmaturesEnrobageFeu(p.ArmaturesPoutre, s, table);
    q.T = q.A1 + q.A2 + q.A3 + q.A4;
    for (int r = 1; r <= 7; ++r)
        if (table(r, 1) != 0) {
            const double F = 2 * table(r, 4) * FacteurReductionArmatureEnrobage(s, t, table(r, 2), table(r, 3)) * 500;
            q.barres.push_back({F, q.tf + table(r, 2)});
            q.T += F;
        }
    return q;
}

// Every steel part whole, in tension.
std::vector<Force> acierEntier(const Section& q) {
    std::vector<Force> f = {{q.A1, q.h - q.tf / 2}, {q.A2, q.tf + q.hl + q.hh / 2},
                            {q.A3, q.tf + q.hl * (q.ka + 2) / (3 * (q.ka + 1))}, {q.A4, q.tf / 2}};
    f.insert(f.end(), q.barres.begin(), q.barres.end());
    return f;
}

double resistance(const ProjectData& p, double beff) {
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    const double hl = HauteurAmeInferieure(p.Profil, DureeRequiseFeu(p.DonneesFeu));
    return MomentResistantPositifEnrobeFeu(c, 355, 0, hl, {beff, 0, 250}, 500);
}

TEST(EncasedFireResistance, FullConnectionAxisInTheSlabTheStripAndTheUpperFlange) {
    const ProjectData p = poutre(he300a, 5);
    const Section q = section(p);
    ASSERT_EQ(q.barres.size(), 2u);
    // R60: h_c,fi = 20 mm lost, t_u = 100 mm; the top of the slab at 290 + 120.
    const double zTop = 410, tu = 100, w = 20;
    const double S2 = q.b * w * 25;

    // Slab: b_e 200 cm, x1 = T / (2000 x 25), M = sum F (z_top - x1 / 2 - z).
    const double x1 = q.T / (2000 * 25);
    ASSERT_LT(x1, tu);
    EXPECT_NEAR(resistance(p, 200), momentAutour(acierEntier(q), zTop - x1 / 2) / 1000, 1e-3);

    // Strip: b_e such that S1 = T - S2 / 2: the block fills t_u and half the strip.
    const double be = (q.T - S2 / 2) / (10 * tu * 25);
    std::vector<Force> strip = acierEntier(q);
    strip.push_back({q.T - S2 / 2, zTop - tu / 2});
    strip.push_back({S2 / 2, zTop - tu - w / 4});
    EXPECT_NEAR(resistance(p, be), momentAutour(strip, zTop - tu - w / 2) / 1000, 1e-3);

    // Upper flange: b_e 60 cm, C = S1 + S2 < T; y = (T - C) / (2 b' fy) below
    // the top of the steel, both bars below the axis in tension.
    const double C = 600 * tu * 25 + S2, y = (q.T - C) / (2 * q.bprime * 355);
    ASSERT_GT(y, 0);
    ASSERT_LT(y, q.tf);
    std::vector<Force> bride = {{600 * tu * 25, zTop - tu / 2}, {S2, zTop - tu - w / 2},
                                {q.bprime * y * 355, q.h - y / 2},
                                {q.bprime * (q.tf - y) * 355, q.h - q.tf + (q.tf - y) / 2},
                                {q.A2, q.tf + q.hl + q.hh / 2},
                                {q.A3, q.tf + q.hl * (q.ka + 2) / (3 * (q.ka + 1))}, {q.A4, q.tf / 2}};
    bride.insert(bride.end(), q.barres.begin(), q.barres.end());
    EXPECT_NEAR(resistance(p, 60), momentAutour(bride, q.h - y) / 1000, 1e-3);
}

TEST(EncasedFireResistance, PlanksAndAParallelDeckAreLostWhole) {
    // Planks of 5 cm, or a trapezoidal deck 5.8 cm high parallel to the beam
    // (ribs 15 and 10 cm, b2 <= b1), under the 12 cm slab: w = max(20, 50 or
    // 58) mm, t_u = 120 - w. The usable slab over b_e carries b_e t_u f_c and
    // the strip over the beam (300 mm wide) the rest, to d below t_u.
    struct Cas {
        int type;
        double w, be;  // mm, cm
    };
    for (const Cas& k : {Cas{1, 50, 150}, Cas{2, 58, 170}}) {
        SCOPED_TRACE(k.type);
        ProjectData p = poutre(he300a, 5);
        p.TypeDalle = k.type;
        p.EpaisseurPredalle = 5;
        p.OrientationBac = 0;
        p.Bac.Hauteur = 5.8;
        p.Bac.LargeurB1 = 15;
        p.Bac.LargeurB2 = 10;
        p.Bac.Epaisseur = 0.075;
        const Section q = section(p);
        const double tu = 120 - k.w, S1 = 10 * k.be * tu * 25, d = (q.T - S1) / (300 * 25);
        ASSERT_GT(d, 0);
        ASSERT_LT(d, k.w);
        std::vector<Force> forces = acierEntier(q);
        forces.push_back({S1, 410 - tu / 2});
        forces.push_back({q.T - S1, 410 - tu - d / 2});
        EXPECT_NEAR(resistance(p, k.be), momentAutour(forces, 410 - tu - d) / 1000, 1e-3);
    }
}

TEST(EncasedFireResistance, NoConnectionAxisInTheUpperWebWithEveryBarOnItsSide) {
    // IPE 400 encased, no studs: the slab carries nothing and the reduced
    // steel balances alone. The bottom bar lies below the axis (tension), the
    // top one (u1 = 400 - 27 - 48 = 325 mm) above it (compression): A1 + tw
    // y fy + R_top = tw (h_h - y) fy + A3 + A4 + R_bottom. Each bar counts
    // once, on its own side, in the balance and in the moment.
    const ProjectData p = poutre(profilLamine(40, 18, 0.86, 1.35, 2.1), 0);
    const Section q = section(p);
    ASSERT_EQ(q.barres.size(), 2u);
    const Force bas = q.barres[0], haut = q.barres[1];
    const double y = (q.A2 + q.A3 + q.A4 + bas.F - haut.F - q.A1) / (2 * q.tw * 355);
    ASSERT_GT(y, 0);
    ASSERT_LT(y, q.hh);
    const double z0 = q.h - q.tf - y;
    ASSERT_LT(bas.z, z0);
    ASSERT_GT(haut.z, z0);
    const std::vector<Force> forces = {{q.A1, q.h - q.tf / 2}, {q.tw * y * 355, q.h - q.tf - y / 2},
                                       {q.tw * (q.hh - y) * 355, q.tf + q.hl + (q.hh - y) / 2},
                                       {q.A3, q.tf + q.hl * (q.ka + 2) / (3 * (q.ka + 1))}, {q.A4, q.tf / 2},
                                       bas, haut};
    EXPECT_NEAR(resistance(p, 100), momentAutour(forces, z0) / 1000, 1e-3);
}

TEST(EncasedFireResistance, NoConnectionAxisInTheGradedLowerWeb) {
    // At R120 (h_l = 140.9 mm) heavy bottom bars (three of 28 mm at each
    // bottom position) pull the axis into the lower web, whose strength
    // falls linearly from fy at its top to k_a fy at its bottom. At d below the top of the lower part the
    // compressed piece carries tw fy (d - (1 - k_a) d^2 / (2 h_l)) = K, half
    // of what the tension side has beyond the upper parts.
    ProjectData p = poutre(profilLamine(40, 18, 0.86, 1.35, 2.1), 0);
    p.DonneesFeu.DureeExigee = "R120";
    for (int k = 0; k <= 2; ++k) {
        p.ArmaturesPoutre.DiametresLitInferieur[k] = 2.8;
        p.ArmaturesPoutre.NombresLitInferieur[k] = 3;
    }
    const Section q = section(p);
    // The bottom bars pull below the axis, the top bar pushes above it.
    double Rbas = 0, Rhaut = 0;
    for (const Force& f : q.barres)
        (f.z < q.tf + q.hl ? Rbas : Rhaut) += f.F;
    const double K = (q.A3 + q.A4 + Rbas - q.A1 - q.A2 - Rhaut) / 2;

    ASSERT_GT(K, 0);
    ASSERT_LT(K, q.A3);
    const double a = (1 - q.ka) / (2 * q.hl), twfy = q.tw * 355;
    const double d = (1 - std::sqrt(1 - 4 * a * K / twfy)) / (2 * a);
    const double s = 1 - d * (1 - q.ka) / q.hl;  // strength factor at the axis
    const double z0 = q.tf + q.hl - d;
    for (const Force& f : q.barres)
        ASSERT_TRUE(f.z < q.tf + q.hl ? f.z < z0 : f.z > z0);
    // Trapezoid centroids: from the wider side, l (a + 2 b) / (3 (a + b)).
    const double zc = z0 + d - d * (1 + 2 * s) / (3 * (1 + s));
    const double l = q.hl - d, zt = q.tf + l * (q.ka + 2 * s) / (3 * (q.ka + s));
    std::vector<Force> forces = {{q.A1, q.h - q.tf / 2}, {q.A2, q.tf + q.hl + q.hh / 2},
                                 {K, zc}, {q.A3 - K, zt}, {q.A4, q.tf / 2}};
    forces.insert(forces.end(), q.barres.begin(), q.barres.end());
    EXPECT_NEAR(resistance(p, 100), momentAutour(forces, z0) / 1000, 1e-3);
}

TEST(EncasedFireResistance, PartialConnectionTakesTheConcreteFactor) {
    // HE 300 A, studs at 100 cm: F_cf = 5 P_fi,Rd < min(C_slab, T). The slab
    // block of F_cf at f_c / gamma_c (gamma_c 1.5 here): depth x_c = F_cf
    // gamma_c / (10 b_e f_c), resultant at z_top - x_c / 2; the axis in the
    // upper flange with both bars in tension.
    ProjectData p = poutre(he300a, 100);
    p.Coefficients.GammaMfic = 1.5;
    const Section q = section(p);
    const double F = 10 * EffortConnexionFeu(p, 500, TemperatureSemelleEnrobee(he300a, 60));
    ASSERT_GT(F, 0);
    const double xc = F * 1.5 / (2000 * 25), y = (q.T - F) / (2 * q.bprime * 355);
    ASSERT_GT(y, 0);
    ASSERT_LT(y, q.tf);
    std::vector<Force> forces = {{F, 410 - xc / 2}, {q.bprime * y * 355, q.h - y / 2},
                                 {q.bprime * (q.tf - y) * 355, q.h - q.tf + (q.tf - y) / 2},
                                 {q.A2, q.tf + q.hl + q.hh / 2},
                                 {q.A3, q.tf + q.hl * (q.ka + 2) / (3 * (q.ka + 1))}, {q.A4, q.tf / 2}};
    forces.insert(forces.end(), q.barres.begin(), q.barres.end());
    EXPECT_NEAR(resistance(p, 200), momentAutour(forces, q.h - y) / 1000, 1e-3);
}

TEST(EncasedFireResistance, PartialConnectionBesideACantilever) {
    // A 2 m left cantilever and studs at 25 cm: F_cf (the connection routine's)
    // less the slab bars over three flange widths, F_sr = 0.01 k_s(90 mm) x
    // 120 x 900 x 500, stays below C_slab: partial, the slab carrying F_cf.
    ProjectData p = poutre(he300a, 25);
    p.Portees[0] = 200;
    p.PourcentageArmatures = 1;
    const Section q = section(p);
    const double F = 10 * EffortConnexionFeu(p, 700, TemperatureSemelleEnrobee(he300a, 60));
    const double Fsr = 0.01 * FacteurReductionArmaturesDalle(60, 90) * 120 * 900 * 500;
    const double Cdalle = 2000 * 100 * 25.0 + 300 * 20 * 25.0;
    ASSERT_GT(F, 0);
    ASSERT_LT(F - Fsr, Cdalle);
    const double y = (q.T - F) / (2 * q.bprime * 355);
    ASSERT_GT(y, 0);
    ASSERT_LT(y, q.tf);
    std::vector<Force> forces = {{F, 410 - F / (2000 * 25) / 2}, {q.bprime * y * 355, q.h - y / 2},
                                 {q.bprime * (q.tf - y) * 355, q.h - q.tf + (q.tf - y) / 2},
                                 {q.A2, q.tf + q.hl + q.hh / 2},
                                 {q.A3, q.tf + q.hl * (q.ka + 2) / (3 * (q.ka + 1))}, {q.A4, q.tf / 2}};
    forces.insert(forces.end(), q.barres.begin(), q.barres.end());
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    EXPECT_NEAR(MomentResistantPositifEnrobeFeu(c, 355, 0, q.hl, {200, 0, 250}, 700), momentAutour(forces, q.h - y) / 1000, 1e-3);
}

TEST(EncasedFireResistance, ShearOfTheEncasedWeb) {
    // V = [((k_a + 1) h_l / 2 + (h_w - h_l)) / h_w] A_v fy / (sqrt(3) gamma_M,fi),
    // HE 300 A: A_v 37.28 cm2, h_w 262 mm.
    ProjectData p = poutre(he300a, 5);
    p.Profil.AireCisaillement = 37.28;
    const double hl = HauteurAmeInferieure(he300a, 60), ka = FacteurReductionSemelleInferieure(he300a, 60);
    const double V = ((ka + 1) * hl / 2 + (262 - hl)) / 262 * 3728 * 355 / std::sqrt(3.0);
    EXPECT_NEAR(ResistanceCisaillementEnrobeFeu(p, p.Coefficients, 355), V, 1e-6);
    // The dispatcher gives it with either sign of the moment, fy as passed.
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    for (double M : {1.0, -1.0}) {
        const ResistanceFeu r = ResistanceSectionFeu(c, 355, 0, {20, 20, 20, 20}, 500, M, 0);
        EXPECT_NEAR(r.VfiRd, V, 1e-6);
        EXPECT_EQ(r.fy, 355);
        EXPECT_EQ(r.k1, 1);
    }
}

TEST(EncasedFireResistance, HoggingOfTheEncasedSection) {
    // HE 300 A, bars 2 % of the slab over three flange widths: F0 = 0.02 k_s
    // x 120 x 900 x 500 at 380 mm (k_s at 90 mm from the exposed face). In
    // tension F0 and the narrowed upper flange above the axis; in compression
    // the encasement concrete less h_c and b_c, both encasement bars and the
    // rest of the flange: the axis falls in the upper flange, at d below its
    // top: F0 + b' d fy = C_c + R + b' (tf - d) fy.
    ProjectData p = poutre(he300a, 5);
    p.PourcentageArmatures = 2;
    const Section q = section(p);
    const double F0 = 0.02 * FacteurReductionArmaturesDalle(60, 90) * 120 * 900 * 500;
    const double hc = HauteurBetonNegligee(he300a, 60), bc = LargeurBetonNegligee(he300a, 60);
    const double Cc = (q.b - q.tw - 2 * bc) * (q.hw - hc) * 25;
    double R = 0;
    for (const Force& f : q.barres)
        R += f.F;
    const double d = (Cc + R + q.A1 - F0) / (2 * q.bprime * 355);
    ASSERT_GT(d, 0);
    ASSERT_LT(d, q.tf);
    std::vector<Force> forces = {{F0, 380}, {q.bprime * d * 355, q.h - d / 2},
                                 {q.bprime * (q.tf - d) * 355, q.h - q.tf + (q.tf - d) / 2},
                                 {Cc, q.tf + hc + (q.hw - hc) / 2}};
    forces.insert(forces.end(), q.barres.begin(), q.barres.end());
    EXPECT_NEAR(MomentResistantNegatifEnrobeFeu(p, p.Coefficients, 355, 250), -momentAutour(forces, q.h - d) / 1000, 1e-3);
}

}  // namespace
}  // namespace zel
