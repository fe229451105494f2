#include "fire/CompositeFireResistance.h"

#include "fire/FireConnection.h"
#include "fire/PlasticStressBlocks.h"
#include "fire/tests/FireBeamFixture.h"
#include "mechanics/EffectiveWidth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zel {
namespace {

// Expected values are rectangular stress blocks worked by hand (EN 1994-1-2
// 4.3.4.2, Annex E) with k_y,theta of EN 1993-1-2 Table 3.1, k_c,theta of
// EN 1994-1-2 Table 3.3, k_s,theta of EN 1992-1-2 Table 3.2a, gamma_M,fi = 1.
// IPE 300: h 300, b 150, tw 7.1, tf 10.7 mm, h_w = 278.6 mm.
constexpr double h = 300, b = 150, tw = 7.1, tf = 10.7, hw = 278.6;

// One thickness step of the grade: fy for every flange.
void nuance(ProfilAcier& s, double fy) {
    s.Courbe.NombrePaliers = 1;
    s.Courbe.Paliers.redim(1, 1);
    s.Courbe.Paliers[1].Epaisseur = 0;
    s.Courbe.Paliers[1].fy = fy;
    s.Courbe.EpaisseurMax = 10;
}

// The fire tests' composite IPE 300 (fire/tests/FireBeamFixture.h) of grade fy.
ProjectData poutre(double fy, double espacement = 0) {
    ProjectData p = poutreMixteFeu(espacement);
    nuance(p.Profil, fy);
    p.Profil.AireCisaillement = 25.68;
    return p;
}

TemperaturesParties uniforme(double t) { return {t, t, t, 20}; }

TEST(CompositeFireResistance, StressBlocksBalanceAndTakeTheirMomentAboutTheAxis) {
    // Two flanges of 100 x 10 and a web of 10 x 100, 100 N/mm2 in sagging:
    // axis at 60 (10 000 + 4 000 above = 10 000 + 6 000 - 2 000... by hand:
    // above 10 000 + 10 (110 - z0) 100 = below 10 000 + 10 (z0 - 10) 100 -> z0 = 60).
    const std::vector<BlocPlastique> blocs = {Bande(0, 10, 10000), Bande(10, 110, 1000), Bande(110, 120, 10000)};
    const AxePlastique axe = AxeNeutrePlastique(blocs, Flexion::Positive);
    EXPECT_NEAR(axe.z, 60, 1e-9);
    EXPECT_NEAR(axe.compression, axe.traction, 1e-6);
    // 2 x (100 000 x 55 + 50 000 x 25) N.mm.
    EXPECT_NEAR(axe.moment, 2 * (100000.0 * 55 + 50000.0 * 25), 1e-3);
    // A web graded from 0 at its bottom to 1000 N/mm at its top: resultant at 2/3.
    const Resultante r = ResultanteEntre(BlocPlastique{0, 90, 0, 1000}, 0, 90);
    EXPECT_NEAR(r.force, 45000, 1e-9);
    EXPECT_NEAR(r.z, 60, 1e-9);
    // A bar on which the axis falls sits at zero lever arm.
    BlocPlastique barre = Ponctuel(200, 1e9);
    barre.compression = false;
    const AxePlastique pendu = AxeNeutrePlastique({Bande(0, 10, 10000), barre}, Flexion::Negative);
    EXPECT_NEAR(pendu.z, 200, 1e-6);
    EXPECT_NEAR(pendu.moment, 100000.0 * 195, 1);
}

TEST(CompositeFireResistance, FullConnectionAt20DegreesWithTheAxisInTheSlab) {
    const ProjectData p = poutre(355, 5);
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    // T = (2 x 150 x 10.7 + 278.6 x 7.1) 355 = 1 841 761.3 N; h_u = T / (2000 x 25)
    // = 36.8 mm, in the cool 65 mm above the R60 heated zone (55 mm);
    // M = T (120 + 300 - h_u / 2 - 150) (Annex E, f_c without 0.85).
    const double T = (2 * b * tf + hw * tw) * 355, hu = T / (2000 * 25);
    const ResistanceFeu r = MomentResistantPositifFeu(c, {200, 120, 250}, uniforme(20), 500, 0);
    EXPECT_FALSE(r.connexionPartielle);
    EXPECT_NEAR(r.MfiRd, T * (270 - hu / 2) / 1000, 1e-3);
    EXPECT_NEAR(r.fy, 355, 1e-9);
    EXPECT_EQ(r.k1, 1);
    EXPECT_NEAR(r.axe, 420 - hu, 1e-6);

    // A uniform 500 degC scales the steel by k_y = 0.78.
    const double T5 = 0.78 * T, hu5 = T5 / (2000 * 25);
    const ResistanceFeu r5 = MomentResistantPositifFeu(c, {200, 120, 250}, uniforme(500), 500, 0);
    EXPECT_NEAR(r5.MfiRd, T5 * (270 - hu5 / 2) / 1000, 1e-3);
    EXPECT_NEAR(r5.k2, 0.78, 1e-12);

    // Hot bottom flange 700 (0.23), warm web 500 (0.78), cool top flange 300 (1.0):
    // T and its centroid y_T from the three parts.
    const double F1 = b * tf * 355 * 0.23, F2 = hw * tw * 355 * 0.78, F3 = b * tf * 355;
    const double Tg = F1 + F2 + F3, yT = (F1 * tf / 2 + F2 * h / 2 + F3 * (h - tf / 2)) / Tg;
    const double hug = Tg / (2000 * 25);
    const ResistanceFeu rg = MomentResistantPositifFeu(c, {200, 120, 250}, {700, 500, 300, 20}, 500, 0);
    EXPECT_NEAR(rg.MfiRd, Tg * (420 - hug / 2 - yT) / 1000, 1e-3);
    EXPECT_NEAR(rg.k1, 0.23, 1e-12);
    EXPECT_NEAR(rg.k3, 1.0, 1e-12);
}

TEST(CompositeFireResistance, ANarrowSlabPutsTheAxisInTheTopFlange) {
    // No fire class: the slab is not heated. b_eff 40 cm: the slab carries
    // C = 400 x 120 x 25 = 1 200 000 N < T; the top flange balances the rest:
    // x = (T - C) / (2 b fy) = 6.026 mm below the top of the steel.
    ProjectData p = poutre(355, 5);
    p.DonneesFeu.DureeExigee.clear();
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    const double T = (2 * b * tf + hw * tw) * 355, C = 400 * 120 * 25.0;
    const double x = (T - C) / (2 * b * 355), z0 = h - x;
    const double M = momentAutour({{C, 360}, {b * x * 355, h - x / 2}, {b * (tf - x) * 355, h - x - (tf - x) / 2},
                                   {hw * tw * 355, h / 2}, {b * tf * 355, tf / 2}},
                                  z0);
    const ResistanceFeu r = MomentResistantPositifFeu(c, {40, 120, 250}, uniforme(20), 500, 0);
    EXPECT_FALSE(r.connexionPartielle);
    EXPECT_NEAR(r.axe, z0, 1e-6);
    EXPECT_NEAR(r.MfiRd, M / 1000, 1e-3);
}

TEST(CompositeFireResistance, IPE400UnderAThinSlabThatCannotBalanceTheSteel) {
    // IPE 400 in S460 (h 400, b 180, tw 8.6, tf 13.5), a 100 mm slab of
    // C25/30 over 1.2 m at 20 degC: C = 1200 x 100 x 25 = 3 000 000 N is less
    // than T = (2 x 180 x 13.5 + 373 x 8.6) 460 = 3 711 188 N: the axis is in
    // the upper flange at x = (T - C) / (2 x 180 x 460) = 4.295 mm and
    // M_fi,Rd is about 889 kN.m.
    ProjectData p = poutre(460, 5);
    p.DonneesFeu.DureeExigee.clear();
    p.EpaisseurDalle = 10;
    p.Profil = profilLamine(40, 18, 0.86, 1.35, 2.1);
    nuance(p.Profil, 460);
    p.Profil.AireCisaillement = 42.69;
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    const double B = 180, Tf = 13.5, Tw = 8.6, Hw = 373, H = 400;
    const double T = (2 * B * Tf + Hw * Tw) * 460, C = 3e6;
    const double x = (T - C) / (2 * B * 460), z0 = H - x;
    const double M = momentAutour({{C, 450}, {B * x * 460, H - x / 2}, {B * (Tf - x) * 460, H - x - (Tf - x) / 2},
                                   {Hw * Tw * 460, H / 2}, {B * Tf * 460, Tf / 2}},
                                  z0);
    const ResistanceFeu r = MomentResistantPositifFeu(c, {120, 100, 250}, uniforme(20), 500, 0);
    EXPECT_NEAR(r.axe, z0, 1e-6);
    EXPECT_NEAR(r.MfiRd, M / 1000, 1e-3);
    EXPECT_NEAR(r.MfiRd / 1e3, 889, 3);
    // With a slab of 2 m the slab balances the steel: the block of h_u = T /
    // (2000 x 25) = 74.2 mm, M = T (100 + 400 - h_u / 2 - 200), unchanged.
    const double hu = T / (2000 * 25);
    EXPECT_NEAR(MomentResistantPositifFeu(c, {200, 100, 250}, uniforme(20), 500, 0).MfiRd,
                T * (300 - hu / 2) / 1000, 1e-3);
}

// The protected IPE 400 in S460 (h 400, b 180, tw 8.6, tf 13.5 mm) under a
// 100 mm slab 1.2 m wide, at the class `duree`: bottom flange and web at 450
// degC (k_y 0.89), top flange at 400 (1.0). `forces` holds the forces of the
// wholly compressed slab; the axis lies in the upper flange at x = (T - C) /
// (2 b fy), and the moment is the stress blocks about it.
void verifierDalleEntierementComprimee(const char* duree, std::vector<Force> forces) {
    ProjectData p = poutre(460, 5);
    p.DonneesFeu.DureeExigee = duree;
    p.EpaisseurDalle = 10;
    p.Profil = profilLamine(40, 18, 0.86, 1.35, 2.1);
    nuance(p.Profil, 460);
    p.Profil.AireCisaillement = 42.69;
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    const double B = 180, Tf = 13.5, Tw = 8.6, Hw = 373, H = 400;
    double C = 0;
    for (const Force& f : forces)
        C += f.F;
    const double Fbf = B * Tf * 460 * 0.89, Fw = Hw * Tw * 460 * 0.89, Ftf = B * Tf * 460;
    const double T = Fbf + Fw + Ftf, x = (T - C) / (2 * B * 460), z0 = H - x;
    ASSERT_GT(x, 0);
    ASSERT_LT(x, Tf);
    forces.push_back({B * x * 460, H - x / 2});
    forces.push_back({B * (Tf - x) * 460, H - x - (Tf - x) / 2});
    forces.push_back({Fw, H / 2});
    forces.push_back({Fbf, Tf / 2});
    const ResistanceFeu r = MomentResistantPositifFeu(c, {120, 100, 250}, {450, 450, 400, 20}, 500, 0);
    EXPECT_NEAR(r.axe, z0, 1e-6);
    EXPECT_NEAR(r.MfiRd, momentAutour(forces, z0) / 1000, 1e-3);
}

constexpr double qDalleIpe400 = 1200 * 25.0;  // N per mm of slab depth at k_c 1
constexpr double dessusDalleIpe400 = 500;     // mm, the slab's top above the steel's underside

TEST(CompositeFireResistance, IPE400AtAProtectedR60WithTheWholeHeatedSlabCompressed) {
    // The same beam at R60, protected: bottom flange and web at 450 degC
    // (k_y 0.89), top flange at 400 (1.0). The 100 mm slab keeps 45 mm cool
    // and five 10 mm slices at 289, 374, 469, 581 and 705 degC (k_c 0.861,
    // 0.776, 0.6465, 0.4785, 0.2925), the last 5 mm, nearest the fire, at the
    // hottest slice's 705. Its whole capacity, 1200 x 25 x 77.0 mm = 2.31 MN,
    // is less than T = 3.43 MN: the slab is wholly compressed and the axis
    // lies in the upper flange, x = (T - C) / (2 b fy).
    const double q = qDalleIpe400, top = dessusDalleIpe400;
    std::vector<Force> forces = {{q * 45, top - 22.5}};
    const double kc[] = {0.861, 0.776, 0.6465, 0.4785, 0.2925};
    for (int i = 0; i < 5; ++i)
        forces.push_back({q * 10 * kc[i], top - 45 - 10 * i - 5});
    forces.push_back({q * 5 * 0.2925, top - 97.5});
    verifierDalleEntierementComprimee("R60", forces);
}

TEST(CompositeFireResistance, IPE400AtAProtectedR90TheUntabulatedFaceCarriesNothing) {
    // The same beam at R90: 20 mm cool, seven 10 mm slices at 232, 258, 294,
    // 387, 473, 571 and 681 degC (Table D.5 at 75 to 15 mm; k_c 0.918, 0.892,
    // 0.856, 0.763, 0.6405, 0.4935, 0.3285), and the last 10 mm, where Table
    // D.5 gives no temperature (hotter than 738 degC at 10 mm), carry nothing,
    // as the untabulated slices of the longer classes: C = 1200 x 25 x 68.9 mm
    // = 2.07 MN < T = 3.43 MN, the whole slab compressed, the axis in the
    // upper flange at x = (T - C) / (2 b fy). (At the hottest slice's 681
    // degC the last 10 mm would add 1200 x 25 x 10 x 0.3285 = 98.6 kN.)
    const double q = qDalleIpe400, top = dessusDalleIpe400;
    std::vector<Force> forces = {{q * 20, top - 10}};
    const double kc[] = {0.918, 0.892, 0.856, 0.763, 0.6405, 0.4935, 0.3285};
    for (int i = 0; i < 7; ++i)
        forces.push_back({q * 10 * kc[i], top - 20 - 10 * i - 5});
    verifierDalleEntierementComprimee("R90", forces);
}

TEST(CompositeFireResistance, CompressionZoneEnteringTheHeatedSlices) {
    const double T = (2 * b * tf + hw * tw) * 355;
    // k_c,theta of EN 1994-1-2 Table 3.3, linear between 100 degC steps.
    auto kc = [](double t) {
        return t <= 100   ? 1.0
               : t <= 200 ? 1 - 0.05 * (t - 100) / 100
               : t <= 400 ? 0.95 - 0.1 * (t - 200) / 100
                          : 0.75 - 0.15 * (t - 400) / 100;
    };
    struct Cas {
        const char* classe;
        double beff;                // mm
        double froide;              // full-strength depth, mm
        std::vector<double> theta;  // the slices' temperatures (Table D.5 rows of the class)
    };
    // R60: 120 - 55 = 65 mm cool, slices at 289, 374, 469 degC; R90: 40 mm,
    // slices at 232, 258, 294 degC. The block's resultant at its own centroid.
    for (const Cas& k : {Cas{"R60", 900, 65, {289, 374, 469}}, Cas{"R90", 1200, 40, {232, 258, 294}}}) {
        SCOPED_TRACE(k.classe);
        ProjectData p = poutre(355, 5);
        p.DonneesFeu.DureeExigee = k.classe;
        const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
        std::vector<Force> blocs = {{k.beff * k.froide * 25, k.froide / 2}};
        double reste = T - blocs[0].F, profondeur = k.froide;
        for (double theta : k.theta) {
            const double plein = k.beff * 10 * 25 * kc(theta);
            const double d = std::min(10.0, reste / (k.beff * 25 * kc(theta)));
            blocs.push_back({std::min(plein, reste), profondeur + d / 2});
            reste -= blocs.back().F;
            profondeur += d;
            if (reste <= 0)
                break;
        }
        ASSERT_NEAR(reste, 0, 1e-6);
        double F = 0, Fz = 0;
        for (const Force& f : blocs) {
            F += f.F;
            Fz += f.F * f.z;
        }
        const ResistanceFeu r = MomentResistantPositifFeu(c, {k.beff / 10, 120, 250}, uniforme(20), 500, 0);
        EXPECT_NEAR(r.axe, 420 - profondeur, 1e-6);
        EXPECT_NEAR(r.MfiRd, T * (420 - Fz / F - 150) / 1000, 1e-3);
    }
}

// P_fi,Rd of one stud at a cool top flange: the concrete governs,
// 0.29 d^2 sqrt(fck Ecm) (EN 1994-1-1 (6.19)) with Ecm = 22 (3.3)^0.3 GPa, N.
const double Pgoujon = 10 * 0.29 * 1.9 * 1.9 * std::sqrt(250 * 22000 * std::pow(3.3, 0.3) * 10);

TEST(CompositeFireResistance, PartialConnectionAxisInTheTopFlangeAndTheWeb) {
    const double Ftf = b * tf * 355, Fw = hw * tw * 355;
    // Studs at 50 cm: 10 either side of midspan, C = 10 P = 928.6 kN > F_w,
    // the axis in the top flange; at 100 cm, C = 5 P < F_w: in the web.
    for (double espacement : {50.0, 100.0}) {
        SCOPED_TRACE(espacement);
        ProjectData p = poutre(355, espacement);
        const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
        const double C = 500 / espacement * Pgoujon;
        ASSERT_NEAR(10 * EffortConnexionFeu(p, 500, 20), C, 1e-6);
        const double zC = 420 - C / (2000 * 25) / 2;
        std::vector<Force> forces = {{C, zC}, {Ftf, tf / 2}};
        double z0;
        if (C > Fw) {
            // Compression C + b x fy = tension (tf - x) b fy + F_w + F_bf.
            const double x2 = (Ftf + Fw + Ftf - C) / (2 * b * 355);
            z0 = h - x2;
            forces.push_back({b * x2 * 355, h - x2 / 2});
            forces.push_back({b * (tf - x2) * 355, h - x2 - (tf - x2) / 2});
            forces.push_back({Fw, h / 2});
        } else {
            // C + F_tf + tw y fy = tw (hw - y) fy + F_bf, y below the top of the web.
            const double y = (Fw - C) / (2 * tw * 355);
            z0 = h - tf - y;
            forces.push_back({Ftf, h - tf / 2});
            forces.push_back({tw * y * 355, h - tf - y / 2});
            forces.push_back({tw * (hw - y) * 355, tf + (hw - y) / 2});
        }
        const ResistanceFeu r = MomentResistantPositifFeu(c, {200, 120, 250}, uniforme(20), 500, 0);
        EXPECT_TRUE(r.connexionPartielle);
        EXPECT_NEAR(r.axe, z0, 1e-6);
        EXPECT_NEAR(r.MfiRd, momentAutour(forces, z0) / 1000, 1e-3);
    }
}

TEST(CompositeFireResistance, PartialConnectionBesideACantilever) {
    // A 2 m left cantilever: the slab bars (1 %, 500 N/mm2 at k_s(120 degC)
    // = 1) take part. The width that would balance the steel, A = T / (120 x
    // 500) = 30.7 mm, is less than the widest effective width at a support
    // (in mm): w = 31, F_s = 120 x 0.01 x 31 x 500 = 18 600 N. Studs at 25 cm:
    // N (the connection routine's, which deducts the bars at the support)
    // < T: partial; the slab force N sits at the centroid of the block of
    // N - F_s, the axis in the top flange.
    ProjectData p = poutre(355, 25);
    p.Portees[0] = 200;
    p.PourcentageArmatures = 1;
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    const double T = (2 * b * tf + hw * tw) * 355, A = T / (120 * 500);
    ASSERT_LT(A, 10 * std::max(LargeurParticipante(p, 200), LargeurParticipante(p, 1200)));
    const double Fs = 120 * 0.01 * 31 * 500;
    const double N = 10 * EffortConnexionFeu(p, 700, 20);
    ASSERT_GT(N, Fs);
    ASSERT_LT(N - Fs, T);
    // Compression N + b x fy = tension (tf - x) b fy + F_w + F_bf.
    const double Ff = b * tf * 355, x = (2 * Ff + hw * tw * 355 - N) / (2 * b * 355), z0 = h - x;
    ASSERT_GT(x, 0);
    ASSERT_LT(x, tf);
    const std::vector<Force> forces = {{N, 420 - (N - Fs) / (2000 * 25) / 2}, {b * x * 355, h - x / 2},
                                       {b * (tf - x) * 355, h - x - (tf - x) / 2}, {hw * tw * 355, h / 2},
                                       {Ff, tf / 2}};
    const ResistanceFeu r = MomentResistantPositifFeu(c, {200, 120, 250}, uniforme(20), 700, 0);
    EXPECT_TRUE(r.connexionPartielle);
    EXPECT_NEAR(r.axe, z0, 1e-6);
    EXPECT_NEAR(r.MfiRd, momentAutour(forces, z0) / 1000, 1e-3);
}

TEST(CompositeFireResistance, NoConnectionAxisInTheBottomFlangeAndInThePlate) {
    // No connectors: the slab force is 0 and the steel works alone about its
    // plastic axis. Top flange and web at 700 degC (0.23), bottom flange at 20:
    // half of the steel, 0.23 (F_tf + F_w) + x b fy = F_bf - x b fy.
    ProjectData p = poutre(355);
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    const double Ftf = b * tf * 355 * 0.23, Fw = hw * tw * 355 * 0.23, Fbf = b * tf * 355;
    const double x = (Fbf - Ftf - Fw) / (2 * b * 355), z0 = tf - x;
    const double M = momentAutour({{Ftf, h - tf / 2}, {Fw, h / 2}, {b * x * 355, tf - x / 2},
                                   {b * (tf - x) * 355, (tf - x) / 2}},
                                  z0);
    const ResistanceFeu r = MomentResistantPositifFeu(c, {200, 120, 250}, {20, 700, 700, 20}, 500, 0);
    EXPECT_TRUE(r.connexionPartielle);
    EXPECT_NEAR(r.axe, z0, 1e-6);
    EXPECT_NEAR(r.MfiRd, M / 1000, 1e-3);

    // A plate 200 mm wide of S355 (600 cm long, at midspan) at its yield
    // strength for its thickness, EN 10025-2 Table 7 (345 N/mm2 over 16 mm,
    // 335 over 40 mm; the nominal 355 would overstate it): the bottom flange
    // takes the plate's factor (1.0 at 20 degC), the axis falls in the plate
    // at y below its top: F_tf + F_w + F_bf + 200 y fyp = 200 (tp - y) fyp.
    struct Plat {
        double tp, fyp;  // mm, N/mm2
    };
    for (const Plat& k : {Plat{20, 345}, Plat{45, 335}}) {
        SCOPED_TRACE(k.tp);
        p.Renfort = platRenfort(20, k.tp / 10);
        p.Renfort.LongueurRenfort = 600;
        p.Renfort.NuanceRenfort = "S355";
        const double tp = k.tp, Fp = 200 * tp * k.fyp;
        const double y = (Fp - Ftf - Fw - Fbf) / (2 * 200 * k.fyp), zp = tp - y;
        const double Mp = momentAutour({{Ftf, tp + h - tf / 2}, {Fw, tp + h / 2}, {Fbf, tp + tf / 2},
                                        {200 * y * k.fyp, tp - y / 2}, {200 * (tp - y) * k.fyp, (tp - y) / 2}},
                                       zp);
        const ResistanceFeu rp = MomentResistantPositifFeu(c, {200, 120, 250}, {700, 700, 700, 20}, 500, 0);
        EXPECT_NEAR(rp.axe, zp, 1e-6);
        EXPECT_NEAR(rp.MfiRd, Mp / 1000, 1e-3);
        EXPECT_EQ(rp.k4, 1);
        EXPECT_EQ(rp.k1, 1);
    }
    // Outside the plate's length it does not act, and k4 stays 1.
    const ResistanceFeu dehors = MomentResistantPositifFeu(c, {200, 120, 250}, {700, 700, 700, 900}, 150, 0);
    EXPECT_EQ(dehors.k4, 1);
    EXPECT_NEAR(dehors.k1, 0.23, 1e-12);
}

TEST(CompositeFireResistance, ShearResistanceAndTheWebReducedByShear) {
    // V_fi,Rd = k_y,web A_v fy / (sqrt(3) gamma_M,fi): 0.78 x 2568 x 355 / sqrt(3),
    // gamma_M,fi 1.0 even where the ambient gamma_M0 is 1.1.
    ProjectData p = poutre(355);
    p.Coefficients.GammaM0 = 1.1;
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    const double V = 0.78 * 2568 * 355 / std::sqrt(3.0);
    EXPECT_NEAR(MomentResistantPositifFeu(c, {200, 120, 250}, uniforme(500), 500, 0).VfiRd, V, 1e-6);
    EXPECT_NEAR(MomentResistantNegatifFeu(c, {200, 120, 250}, uniforme(500), 500, -1e6, 0).VfiRd, V, 1e-6);

    // The steel alone (no connectors), symmetric: M = F_f (h - tf) + F_w' hw / 4
    // with the web at (1 - rho), rho = (2 V_Ed / V - 1)^2: none at 0.5 V,
    // 0.25 at 0.75 V, and 0.001 of the web at V.
    const double Ff = b * tf * 355 * 0.78, Fw = hw * tw * 355 * 0.78;
    struct Cas {
        double part, facteur;
    };
    for (const Cas& k : {Cas{0.5, 1.0}, Cas{0.75, 0.75}, Cas{1.0, 0.001}}) {
        SCOPED_TRACE(k.part);
        const ResistanceFeu r = MomentResistantPositifFeu(c, {200, 120, 250}, uniforme(500), 500, k.part * V / 10);
        EXPECT_NEAR(r.MfiRd, (Ff * (h - tf) + k.facteur * Fw * hw / 4) / 1000, 1e-3);
    }
}

// ---- Hogging (EN 1994-1-2 Annex E): S235, the bars at 90 mm from the
// exposed face of the R60 slab are at 120 degC, k_s = 1; f_s = 500 N/mm2.

TEST(CompositeFireResistance, HoggingBarsBalancingTheWholeProfile) {
    ProjectData p = poutre(235);
    p.PourcentageArmatures = 2;
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    // F_s = 120 x 0.02 x 2000 x 500 = 2 400 000 N > T = 1 219 194 N: the
    // whole profile in compression, M = -T (z_s - h / 2), z_s = 300 + 90.
    const double T = (2 * b * tf + hw * tw) * 235;
    const ResistanceFeu r = MomentResistantNegatifFeu(c, {200, 120, 250}, uniforme(20), 500, -1e6, 0);
    EXPECT_NEAR(r.MfiRd, -T * (390 - 150) / 1000, 1e-3);
    EXPECT_LT(r.MfiRd, 0);
}

TEST(CompositeFireResistance, HoggingAxisInEachPartOfTheSteel) {
    const double Ftf = b * tf * 235, Fw = hw * tw * 235, Fbf = Ftf;
    struct Cas {
        const char* partie;
        double rho, beff;    // %, cm
        double tHaut;        // top flange and web temperature
        double tBas;         // bottom flange
        double plat;         // plate thickness, mm (0 none)
    };
    for (const Cas& k : {Cas{"top flange", 1, 100, 20, 20, 0}, Cas{"web", 0.5, 100, 20, 20, 0},
                         Cas{"bottom flange, rho = 0", 0, 100, 700, 20, 0},
                         Cas{"plate", 0, 100, 700, 700, 20}}) {
        SCOPED_TRACE(k.partie);
        ProjectData p = poutre(235);
        p.PourcentageArmatures = k.rho;
        const double tp = k.plat;
        if (tp > 0) {
            p.Renfort = platRenfort(20, tp / 10);
            p.Renfort.LongueurRenfort = 600;
            p.Renfort.NuanceRenfort = "S235";
        }
        const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
        const double kH = k.tHaut == 700 ? 0.23 : 1, kB = k.tBas == 700 ? 0.23 : 1;
        // Parts from the top: force, bottom and top heights.
        struct Partie {
            double F, zb, zh;
        };
        std::vector<Partie> parties = {{Ftf * kH, tp + h - tf, tp + h}, {Fw * kH, tp + tf, tp + h - tf},
                                       {Fbf * kB, tp, tp + tf}};
        if (tp > 0)  // S235 over 16 mm: 225 N/mm2 (EN 10025-2 Table 7)
            parties.push_back({200 * tp * 225, 0, tp});
        const double Fs = 120 * k.rho / 100 * 10 * k.beff * 500;
        double total = 0;
        for (const Partie& q : parties)
            total += q.F;
        // Tension above the axis: F_s + X = total - X.
        double X = (total - Fs) / 2, z0 = 0;
        std::vector<Force> forces = {{Fs, tp + 390}};
        for (const Partie& q : parties) {
            if (X >= q.F) {
                forces.push_back({q.F, (q.zb + q.zh) / 2});
                X -= q.F;
            } else if (X > 0) {
                const double d = X / q.F * (q.zh - q.zb);
                z0 = q.zh - d;
                forces.push_back({X, q.zh - d / 2});
                forces.push_back({q.F - X, (q.zb + z0) / 2});
                X = 0;
            } else {
                forces.push_back({q.F, (q.zb + q.zh) / 2});
            }
        }
        const ResistanceFeu r = MomentResistantNegatifFeu(c, {k.beff, 120, 250}, {k.tBas, k.tHaut, k.tHaut, 20}, 500, -1e6, 0);
        EXPECT_NEAR(r.axe, z0, 1e-6);
        EXPECT_NEAR(r.MfiRd, -momentAutour(forces, z0) / 1000, 1e-3);
    }
}

TEST(CompositeFireResistance, HoggingClass4WebCarriesNothing) {
    // A welded IPE-like section with a 3 mm web in S460: c / t = (278.6 - 30)
    // / 3 = 82.9 > 62 eps (1 - psi) sqrt(-psi) = 75.3 (eps = 0.85 sqrt(235 /
    // 460), psi = -1): class 4 in fire. Without bars the two flanges alone:
    // M = -F_f (h - tf); the shear resistance still counts the web.
    ProjectData p = poutre(460);
    p.Profil.EpaisseurAme = 0.3;
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    const ResistanceFeu r = MomentResistantNegatifFeu(c, {200, 120, 250}, uniforme(20), 500, -1e6, 0);
    EXPECT_NEAR(r.MfiRd, -b * tf * 460 * (h - tf) / 1000, 1e-3);
    EXPECT_NEAR(r.VfiRd, 2568 * 460 / std::sqrt(3.0), 1e-6);
}

TEST(CompositeFireResistance, HoggingAtAPartAt1200DegreesKeepsATraceOfStrength) {
    ProjectData p = poutre(235);
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    const ResistanceFeu r = MomentResistantNegatifFeu(c, {200, 120, 250}, uniforme(1200), 500, -1e6, 0);
    EXPECT_EQ(r.k1, 0.0001);
    EXPECT_EQ(r.k2, 0.0001);
    EXPECT_LT(r.MfiRd, 0);
    EXPECT_TRUE(std::isfinite(r.MfiRd));
}

TEST(CompositeFireResistance, DispatcherChoosesByTheSignOfTheMoment) {
    ProjectData p = poutre(355, 5);
    p.LargeursParticipantes[0] = p.LargeursParticipantes[1] = 100;
    const ContexteResistanceFeu c{p, p.Coefficients, 1.0, 0};
    const double beff = LargeurParticipante(p, 500);
    const ResistanceFeu positif = ResistanceSectionFeu(c, 0, 0, uniforme(20), 500, 0, 0);
    EXPECT_NEAR(positif.MfiRd, MomentResistantPositifFeu(c, {beff, 120, 250}, uniforme(20), 500, 0).MfiRd, 1e-9);
    EXPECT_GT(positif.MfiRd, 0);
    EXPECT_NEAR(positif.fy, 355, 1e-9);  // the grade's, whatever the caller held
    const ResistanceFeu negatif = ResistanceSectionFeu(c, 0, 0, uniforme(20), 500, -5, 0);
    EXPECT_LT(negatif.MfiRd, 0);
}

}  // namespace
}  // namespace zel
