#include "fire/EncasedSteelFireResistance.h"

#include "core/RuntimeError.h"
#include "fire/EncasedTables.h"
#include "fire/FireState.h"
#include "fire/tests/FireBeamFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zel {
namespace {

// A partially encased steel beam (no slab acting) by EN 1994-1-2 Annex F,
// worked by hand with rectangular and, for the lower web, linearly graded
// stress blocks: fy 355, f_c 25 (C25/30), f_s 500 N/mm2, every gamma_M,fi 1.
// The reduction amounts (b_fi, h_l, k_a, k_r, h_c,fi, b_c,fi) come from the
// Annex F tables, tested on their own; they enter here as inputs. Heights in
// mm above the underside of the steel (of the lower flange in hogging).

const ProfilAcier he300a = profilLamine(29, 30, 0.85, 1.4, 2.7);

// Bars of 20 mm at the bottom exterior and the top exterior position on each
// side of the web; `intermediaire` adds one at the intermediate exterior
// position, 12 cm above the lower flange.
ProjectData poutre(const ProfilAcier& profil, const std::string& classe, bool superieure = true,
                   bool intermediaire = false) {
    ProjectData p = poutreMixteFeu(0);
    p.TypePoutre = 1;
    p.Profil = profil;
    p.PoutreEnrobee = -1;
    p.BetonEnrobage = "C25/30";
    p.DonneesFeu.DureeExigee = classe;
    ArmaturesEnrobage& a = p.ArmaturesPoutre;
    armaturesEnrobageEssai(a);
    if (superieure) {
        a.DiametresLitSuperieur[0] = 2;
        a.NombresLitSuperieur[0] = 1;
    }
    if (intermediaire) {
        a.DiametresLitIntermediaire[0] = 2;
        a.NombresLitIntermediaire[0] = 1;
    }
    return p;
}

// The reduced section's parts at full length, and its bars (both sides).
struct Section {
    double h, b, tw, tf, hw, hl, hh, ka, bprime, r;
    double A1, A2, A3, A4;
    std::vector<Force> barres;  // at tp + tf + u1
};

Section section(const ProjectData& p, double tp = 0) {
    const ProfilAcier& s = p.Profil;
    const double t = DureeRequiseFeu(p.DonneesFeu);
    Section q;
    q.h = 10 * s.Hauteur, q.b = 10 * s.Largeur, q.tw = 10 * s.EpaisseurAme, q.tf = 10 * s.EpaisseurSemelle;
    q.r = 10 * s.RayonRaccord;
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
    for (int k = 1; k <= 7; ++k)
        if (table(k, 1) != 0)
            q.barres.push_back({2 * table(k, 4) * FacteurReductionArmatureEnrobage(s, t, table(k, 2), table(k, 3)) * 500,
                                tp + q.tf + table(k, 2)});
    return q;
}

ResistanceEnrobeeFeu resistance(const ProjectData& p, double MEd) {
    return ResistancePoutreEnrobeeFeu(p, p.Coefficients, 355, 355, 500, MEd);
}

// Sagging, the axis at depth y below the top of the upper flange (y < t_f)
// or of the web (y < h_h): the zone's equilibrium in closed form, every bar
// on its own side of the axis, and the moment of the same forces about it.
TEST(EncasedSteelFireResistance, SaggingWithTheAxisInTheUpperFlangeOrTheUpperWeb) {
    struct Cas {
        const char* classe;
        bool axeDansSemelle;
    } cas[] = {{"R30", false}, {"R60", false}, {"R90", false}, {"R120", true}, {"R180", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.classe);
        const ProjectData p = poutre(he300a, c.classe);
        const Section q = section(p);
        ASSERT_EQ(q.barres.size(), 2u);
        std::vector<Force> f = {{q.A3, q.tf + q.hl * (q.ka + 2) / (3 * (q.ka + 1))}, {q.A4, q.tf / 2}};
        double z0;
        if (c.axeDansSemelle) {
            // b' y fy = b' (t_f - y) fy + A2 + A3 + A4 + R1 + R6: both bars in tension.
            const double y = (q.A1 + q.A2 + q.A3 + q.A4 + q.barres[0].F + q.barres[1].F) / (2 * q.bprime * 355);
            ASSERT_LT(y, q.tf);
            z0 = q.h - y;
            f.push_back({q.bprime * y * 355, q.h - y / 2});
            f.push_back({q.bprime * (q.tf - y) * 355, q.h - y - (q.tf - y) / 2});
            f.push_back({q.A2, q.tf + q.hl + q.hh / 2});
            f.insert(f.end(), q.barres.begin(), q.barres.end());
        } else {
            // The top bar (row 6) is compressed when the axis falls below it
            // (R30): it counts once, on that side, in the balance and the moment.
            double Rdessus = 0, Rdessous = q.barres[0].F + q.barres[1].F;
            double y = (q.A2 + q.A3 + q.A4 + Rdessous - q.A1) / (2 * q.tw * 355);
            if (q.tf + q.hw - y < q.barres[1].z) {
                Rdessus = q.barres[1].F;
                Rdessous = q.barres[0].F;
                y = (q.A2 + q.A3 + q.A4 + Rdessous - q.A1 - Rdessus) / (2 * q.tw * 355);
                ASSERT_LT(q.tf + q.hw - y, q.barres[1].z);
            }
            ASSERT_GT(y, 0);
            ASSERT_LT(y, q.hh);
            z0 = q.tf + q.hw - y;
            f.push_back({q.A1, q.h - q.tf / 2});
            f.push_back({q.tw * y * 355, z0 + y / 2});
            f.push_back({q.tw * (q.hh - y) * 355, q.tf + q.hl + (q.hh - y) / 2});
            f.insert(f.end(), q.barres.begin(), q.barres.end());
        }
        const ResistanceEnrobeeFeu r = resistance(p, 1);
        EXPECT_FALSE(r.refus);
        EXPECT_NEAR(r.axe, z0, 1e-6);
        EXPECT_NEAR(r.MfiRd, momentAutour(f, z0) / 1000, 1e-3);
    }
}

// A plate 250 x 18 mm at k_a under the lower flange at R30, no bottom bar,
// brings the axis into the graded lower web: with d its depth below the top
// of h_l, the compressed piece carries t_w fy (d - d^2 (1 - k_a) / (2 h_l)),
// so 2 t_w fy (d - k d^2) = A3 + A4 + A5 - A1 - A2 - R6, k = (1 - k_a)/(2 h_l).
TEST(EncasedSteelFireResistance, SaggingWithTheAxisInTheGradedLowerWebAboveAPlate) {
    ProjectData p = poutre(he300a, "R30");
    p.ArmaturesPoutre.DiametresLitInferieur[0] = 0;
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LargeurRenfort = 25;
    p.Renfort.EpaisseurRenfort = 1.8;
    p.Renfort.LongueurRenfort = 800;
    p.Renfort.NuanceRenfort = "S355";
    const double tp = 18;
    const Section q = section(p, tp);
    ASSERT_EQ(q.barres.size(), 1u);
    const double A5 = 250 * tp * q.ka * 355;
    const double D = q.A3 + q.A4 + A5 - q.A1 - q.A2 - q.barres[0].F;
    const double k = (1 - q.ka) / (2 * q.hl);
    const double d = (1 - std::sqrt(1 - 4 * k * D / (2 * q.tw * 355))) / (2 * k);
    ASSERT_GT(d, 0);
    ASSERT_LT(d, q.hl);
    const double z0 = tp + q.tf + q.hl - d;
    const double sd = 1 - d * (1 - q.ka) / q.hl;  // strength ratio at the axis
    // Trapezoids: centroid at L (q_bas + 2 q_haut) / (3 (q_bas + q_haut)) above the bottom.
    const double Fc = q.tw * 355 * d * (1 + sd) / 2, zc = z0 + d * (sd + 2) / (3 * (sd + 1));
    const double L = q.hl - d;
    const double Ft = q.tw * 355 * L * (q.ka + sd) / 2, zt = tp + q.tf + L * (q.ka + 2 * sd) / (3 * (q.ka + sd));
    EXPECT_NEAR(Fc + Ft, q.A3, 1e-6 * q.A3);
    const std::vector<Force> f = {{q.A1, tp + q.h - q.tf / 2}, {q.A2, tp + q.tf + q.hl + q.hh / 2},
                                  {Fc, zc}, {Ft, zt}, {q.A4, tp + q.tf / 2}, {A5, tp / 2}, q.barres[0]};
    const ResistanceEnrobeeFeu r = resistance(p, 1);
    EXPECT_NEAR(r.axe, z0, 1e-6);
    EXPECT_NEAR(r.MfiRd, momentAutour(f, z0) / 1000, 1e-3);
    // Away from the plate the section is the bare encased beam, its axis higher.
    const ResistanceEnrobeeFeu sansPlat = ResistancePoutreEnrobeeFeu(p, p.Coefficients, 355, 355, 50, 1);
    EXPECT_GT(sansPlat.axe, r.axe + tp);
}

// With the top bars the hogging axis of the same beam at R60 falls on them:
// concrete from t_f + h_c,fi up to the bars and the bottom bars balance less
// than the flange and the top bars, more than the flange alone. The bars sit
// at zero lever arm; the moment is that of the other forces.
TEST(EncasedSteelFireResistance, HoggingAxisOnTheTopBars) {
    const ProjectData p = poutre(he300a, "R60");
    const Section q = section(p);
    const double hfi = HauteurBetonNegligee(p.Profil, 60), bc = LargeurBetonNegligee(p.Profil, 60);
    const double largeur = (q.b - q.tw - 2 * bc) * 25;
    const double z0 = q.barres[1].z;
    const double C = largeur * (z0 - q.tf - hfi);
    ASSERT_LT(C + q.barres[0].F, q.A1 + q.barres[1].F);
    ASSERT_GT(C + q.barres[0].F + q.barres[1].F, q.A1);
    const std::vector<Force> f = {{q.A1, q.h - q.tf / 2}, {C, q.tf + hfi + (z0 - q.tf - hfi) / 2}, q.barres[0]};
    const ResistanceEnrobeeFeu r = resistance(p, -1);
    EXPECT_NEAR(r.axe, z0, 1e-6);
    EXPECT_NEAR(r.MfiRd, -momentAutour(f, z0) / 1000, 1e-3);
}

// Hogging at R60 (h_c,fi = 37.27, b_c,fi = 30 mm for this HE 300 A): the
// narrowed upper flange in tension balanced by the encasement concrete of
// width b - t_w - 2 b_c,fi at f_c from the axis down to t_f + h_c,fi and the
// bars below the axis in compression; a bar above the axis is in tension.
TEST(EncasedSteelFireResistance, HoggingByTheConcreteBlockEveryBarOnItsSide) {
    for (const bool intermediaire : {false, true}) {
        SCOPED_TRACE(intermediaire);
        const ProjectData p = poutre(he300a, "R60", false, intermediaire);
        const Section q = section(p);
        const double hfi = HauteurBetonNegligee(p.Profil, 60), bc = LargeurBetonNegligee(p.Profil, 60);
        const double largeur = (q.b - q.tw - 2 * bc) * 25;
        // Bars: row 1 (bottom, z 62) compressed; row 4 (intermediate, z 134) too.
        double Rc = 0;
        for (const Force& b : q.barres)
            Rc += b.F;
        const double c = (q.A1 - Rc) / largeur;  // concrete height in compression
        const double z0 = q.tf + hfi + c;
        for (const Force& b : q.barres)
            ASSERT_LT(b.z, z0);
        const double x = q.tf + q.hw - z0;  // concrete not needed
        ASSERT_GT(x, 0);
        ASSERT_LT(x, q.h / 2);
        std::vector<Force> f = {{q.A1, q.h - q.tf / 2}, {largeur * c, q.tf + hfi + c / 2}};
        f.insert(f.end(), q.barres.begin(), q.barres.end());
        for (const double MEd : {-1.0, 0.0}) {  // 0 takes the hogging branch
            const ResistanceEnrobeeFeu r = resistance(p, MEd);
            EXPECT_FALSE(r.refus);
            EXPECT_NEAR(r.axe, z0, 1e-6);
            EXPECT_NEAR(r.MfiRd, -momentAutour(f, z0) / 1000, 1e-3);
        }
    }
}

// A thin upper flange (400 x 300 x 8 mm) needs little concrete: the height not
// needed, x = h_w - h_c,fi - c = 384 - 34.33 - 133.5 = 216 mm, is more than
// h / 2 = 200 mm: no resistance.
TEST(EncasedSteelFireResistance, HoggingRefusedWhenMoreThanHalfTheHeightOfConcreteIsNotNeeded) {
    ProjectData p = poutre(profilLamine(40, 30, 0.85, 0.8, 2.7), "R60", false);
    p.ArmaturesPoutre.DiametresLitInferieur[0] = 0;
    const ResistanceEnrobeeFeu r = resistance(p, -1);
    EXPECT_TRUE(r.refus);
    EXPECT_EQ(r.MfiRd, 0);
    EXPECT_EQ(r.VfiRd, resistance(p, 1).VfiRd);  // the web's, whatever the bending
    // Sagging is not concerned.
    EXPECT_FALSE(resistance(p, 1).refus);
}

// V_fi,Rd = fy (A_h + (1 + k_a)/2 A_l) / (sqrt(3) gamma_M,fi), A_h and A_l the
// web's parts above and below with half of ((4 - pi) r^2 + (2 r + t_w) t_f)
// each: HE 300 A, r 27 mm: (0.8584 x 729 + 62.5 x 14) / 2 = 750.39 mm2.
TEST(EncasedSteelFireResistance, ShearOfTheWebWithItsLowerPartWeakened) {
    struct Cas {
        const char* classe;
        double hl, ka;  // F.3 and F.1 for this HE 300 A
    } cas[] = {{"R30", 20, 0.8}, {"R60", 33.62069, 0.1557578}, {"R180", 155.74713, 0.0374453}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.classe);
        ProjectData p = poutre(he300a, c.classe);
        p.Coefficients.GammaMfi = 1.1;
        const double raccords = (0.8584074 * 27 * 27 + (2 * 27 + 8.5) * 14) / 2;
        const double Ah = raccords + 8.5 * (262 - c.hl), Al = raccords + 8.5 * c.hl;
        const double V = 355 * (Ah + (1 + c.ka) / 2 * Al) / (std::sqrt(3.0) * 1.1);
        EXPECT_NEAR(resistance(p, 1).VfiRd, V, 1e-4 * V);
        EXPECT_NEAR(resistance(p, -1).VfiRd, V, 1e-4 * V);
    }
}

TEST(EncasedSteelFireResistance, ClassesWithoutAnnexFRowsAndNoConcreteWidthRaise) {
    ProjectData p = poutre(he300a, "R240");
    EXPECT_THROW(resistance(p, 1), RuntimeError);
    // A web as wide as the flange leaves no encasement concrete.
    p = poutre(profilLamine(29, 30, 30, 1.4, 0), "R60");
    EXPECT_THROW(resistance(p, -1), RuntimeError);
}

}  // namespace
}  // namespace zel
