#include "slimfloor/SlabLineLoads.h"

#include <gtest/gtest.h>

using namespace zel;

namespace {

// Left cantilever 100 cm, span 600 cm; slab widths 300 cm left, 200 right.
// Permanent case: surface loads 0.05 (the slab weight) and 0.01 daN/cm2 on
// the span, surface load 2 of 0.04 on the cantilever, whose own slot of the
// slab weight holds a stale 0.03 (the analysis puts the span's slab weight
// on every length), the steel's own weight as line load 1 (never a slab load)
// and a trapezoidal line load 10 to 30 daN/cm from 100 to 300 cm along the
// span (x = 200 to 400). Variable case 1: 0.03 daN/cm2, psi 0.7 / 0.5 / 0.3;
// variable case 2: 0.02 daN/cm2, psi 0.5 / 0.6 / 0.3. Every row's factors
// 1.35, 1.5, 1.5 (ULS) or 1, 1, 1 (SLS, fire).
ProjectData projet() {
    ProjectData p;
    p.Portees[0] = 100;
    p.Portees[1] = 600;
    p.Portees[2] = 0;
    p.LargeursDisponibles[0] = 300;
    p.LargeursDisponibles[1] = 200;
    CasDeCharges& g = p.Chargements[1];
    g.CasActif = -1;
    g.ChargesSurfaciques(1, 1) = 0.05;
    g.ChargesSurfaciques(1, 2) = 0.01;
    g.ChargesSurfaciques(0, 1) = 0.03;
    g.ChargesSurfaciques(0, 2) = 0.04;
    g.XoLineiques(1, 1) = 0, g.XeLineiques(1, 1) = 600, g.QoLineiques(1, 1) = 5, g.QeLineiques(1, 1) = 5;
    g.XoLineiques(1, 2) = 100, g.XeLineiques(1, 2) = 300, g.QoLineiques(1, 2) = 10, g.QeLineiques(1, 2) = 30;
    CasDeCharges& q1 = p.Chargements[2];
    q1.CasActif = -1, q1.Psi0 = 0.7, q1.Psi1 = 0.5, q1.Psi2 = 0.3;
    q1.ChargesSurfaciques(1, 1) = 0.03;
    CasDeCharges& q2 = p.Chargements[3];
    q2.CasActif = -1, q2.Psi0 = 0.5, q2.Psi1 = 0.6, q2.Psi2 = 0.3;
    q2.ChargesSurfaciques(1, 1) = 0.02;
    for (int i = 1; i <= 4; ++i) {
        p.CombinaisonsELU[i].Facteurs[1] = 1.35;
        p.CombinaisonsELU[i].Facteurs[2] = 1.5;
        p.CombinaisonsELU[i].Facteurs[3] = 1.5;
        for (int k = 1; k <= 3; ++k)
            p.CombinaisonsELS[i].Facteurs[k] = 1;
    }
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 3; ++k)
            p.CombinaisonsFEU[i].Facteurs[k] = 1;
    return p;
}

}  // namespace

TEST(ChargesLineiquesAbscisse, EachRowWithItsLeadingCaseAndPsi) {
    const ProjectData p = projet();
    // x = 300 cm, 200 cm into the span: the trapezoid gives 10 + 20 x 100 / 200 = 20 daN/cm,
    // shared 300 : 200 between the sides.
    struct Cas {
        const char* genre;
        int rangee;
        double qL, qR;
    } cas[] = {
        // G 1.35: 10.125 + 2.025 + 16.2; Q1 leading 1.5: 6.75; Q2 1.5 x 0.5: 2.25.
        {"ELU", 1, 37.35, 24.9},
        // Q2 leading 1.5: 4.5; Q1 1.5 x 0.7: 4.725.
        {"ELU", 2, 37.575, 25.05},
        // SLS: 7.5 + 1.5 + 12 + 4.5 + 0.5 x 3 = 27.0.
        {"ELS", 1, 27.0, 18.0},
        // Fire row 1: Q1 x psi1 0.5 = 2.25, Q2 x psi2 0.3 = 0.9.
        {"FEU", 1, 24.15, 16.1},
        // Fire row 2: Q1 x psi2 1.35, Q2 x psi1 1.8.
        {"FEU", 2, 24.15, 16.1},
        // Fire row 3: both psi2: 1.35 + 0.9.
        {"FEU", 3, 23.25, 15.5},
    };
    for (const Cas& k : cas) {
        const ChargesCotes c = ChargesLineiquesAbscisse(p, k.genre, 300, k.rangee, 1);
        EXPECT_NEAR(c.qL, k.qL, 1e-4) << k.genre << k.rangee;
        EXPECT_NEAR(c.qR, k.qR, 1e-4) << k.genre << k.rangee;
    }
}

TEST(ChargesLineiquesAbscisse, LengthsEndsAndSides) {
    ProjectData p = projet();
    // The end of the left cantilever belongs to it: 300 x 1.35 x (0.05 +
    // 0.04) / 2, the span's slab weight and the cantilever's surface load 2.
    EXPECT_NEAR(ChargesLineiquesAbscisse(p, "ELU", 100, 1, 1).qL, 18.225, 1e-5);
    // The start of the trapezoid (x = 200) takes none of it.
    EXPECT_NEAR(ChargesLineiquesAbscisse(p, "ELU", 200, 1, 1).qL, 21.15, 1e-5);
    // The last point of the beam as the mesh places it, 24 steps of 650/24 after
    // the cantilever: 750 + 1.1e-13 cm. It lies on the span and takes its
    // surface loads, 300 (1.35 x 0.06 + 1.5 x 0.03 + 0.75 x 0.02) / 2 = 21.15.
    {
        ProjectData q = projet();
        q.Portees[1] = 650;
        double fin = 100;
        for (int i = 0; i < 24; ++i)
            fin += 650.0 / 24;
        ASSERT_GT(fin, 750.0);
        EXPECT_NEAR(ChargesLineiquesAbscisse(q, "ELU", fin, 1, 1).qL, 21.15, 1e-5);
    }
    // Beyond the last length: nothing.
    const ChargesCotes loin = ChargesLineiquesAbscisse(p, "ELU", 800, 1, 1);
    EXPECT_EQ(loin.qL, 0);
    EXPECT_EQ(loin.qR, 0);
    // Variable cases not in use: the permanent loads alone.
    p.Chargements[2].CasActif = 0;
    p.Chargements[3].CasActif = 0;
    EXPECT_NEAR(ChargesLineiquesAbscisse(p, "ELU", 300, 1, 1).qL, 28.35, 1e-5);
    // Edge beam: no left side, whatever L1 the project still holds. The
    // surface loads bear on half of L2: 200 (1.35 x 0.06 + 1.5 x 0.03 + 0.75 x
    // 0.02) / 2 = 14.1; the line load, which the beam carries whole in its
    // analysis, bears wholly on the right: 1.35 x 20 = 27 (not its 200/500
    // share, 10.8, which would leave 16.2 daN/cm out of the local checks).
    p = projet();
    p.PoutreDeRive = -1;
    const ChargesCotes rive = ChargesLineiquesAbscisse(p, "ELU", 300, 1, 1);
    EXPECT_EQ(rive.qL, 0);
    EXPECT_NEAR(rive.qR, 41.1, 1e-4);
    // No slab on the left: the line load wholly to the right,
    // 6.75 + 1.35 + 1.35 x 20 + 4.5 + 1.5.
    p = projet();
    p.LargeursDisponibles[0] = 0;
    const ChargesCotes droite = ChargesLineiquesAbscisse(p, "ELU", 300, 1, 1);
    EXPECT_EQ(droite.qL, 0);
    EXPECT_NEAR(droite.qR, 41.1, 1e-4);
    // A partial load with Xe <= Xo is left out, a uniform one counts its Qo.
    p = projet();
    p.Chargements[1].XeLineiques(1, 2) = 100;
    EXPECT_NEAR(ChargesLineiquesAbscisse(p, "ELU", 300, 1, 1).qL, 21.15, 1e-5);
    p.Chargements[1].XeLineiques(1, 2) = 300;
    p.Chargements[1].QeLineiques(1, 2) = 10;
    EXPECT_NEAR(ChargesLineiquesAbscisse(p, "ELU", 300, 1, 1).qL, 21.15 + 1.35 * 10 * 0.6, 1e-5);
}
