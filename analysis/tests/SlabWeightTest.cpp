// The slab weight of the self-weight case in its parts, worked by hand. HE 220 B
// dimensions (cm: h = b = 22, tw = 0.95, tf = 1.6, r = 1.8), plate 40 x 1.5,
// slab 5 kN/m2 (0.05 daN/cm2), concrete 25 kN/m3: a weight in daN/cm is the
// same number in kN/m, and 25 x A / 10000 is the weight of A cm2 of concrete.
#include "analysis/SlabWeight.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

ProjectData hea220(int type, bool rive) {
    ProjectData p;
    p.TypePoutre = type;
    p.PoutreDeRive = rive ? -1 : 0;
    ProfilAcier& s = p.Profil;
    s.Hauteur = 22;
    s.HauteurTe = 11;
    s.Largeur = 22;
    s.LargeurSemelleSuperieure = 22;
    s.EpaisseurAme = 0.95;
    s.EpaisseurSemelle = 1.6;
    s.RayonRaccord = 1.8;
    s.Aire = 91.04;
    p.Renfort.LargeurRenfort = 40;
    p.Renfort.EpaisseurRenfort = 1.5;
    p.DensiteBeton = 25;
    p.EpaisseurDalle = 26;
    p.PoutreIntegree.LargeurAppui = 7;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.05;
    // An edge strip of 50 cm and an inner span of 6 m; inner beams 50 and 600 too.
    p.LargeursDisponibles[0] = 50;
    p.LargeursDisponibles[1] = 600;
    return p;
}

TEST(PoidsDalleAppliquee, SlabAndInfillOfEachBeamType) {
    struct Cas {
        const char* nom;
        ProjectData p;
        double dalle, remplissage;
    };
    ProjectData gwx = hea220(3, true);
    ProjectData kztA = hea220(4, true);
    ProjectData kztB = hea220(5, false);
    kztB.PoutreIntegree.LargeurAppui = 3;
    kztB.EpaisseurDalle = 20;
    ProjectData ylm = hea220(6, false);
    ylm.Profil.Largeur = 30;
    ylm.Profil.LargeurSemelleSuperieure = 20;
    ylm.Profil.Aire = 116.64124;  // 2 x 30 x 1.6 + 18.8 x 0.95 + 0.8584074 x 1.8^2
    ylm.PoutreIntegree.LargeurAppui = 5;
    ProjectData mixte = hea220(2, true);
    const Cas cas[] = {
        // GWX edge beam: infill w0 = 40 - 7 = 33 over the slab depth less the
        // profile, 25 (26 x 33 - 91.04) / 10000 = 1.9174; the slab from the
        // inner mid-span to the units' bearing edge, (300 - 20 + 7) x 0.05 = 14.35.
        {"GWX edge", gwx, 14.35, 1.9174},
        // KZT type A edge beam: the T above the plate, 0.4292037 x 1.8^2 +
        // 1.6 x 22 + (11 - 1.6) 0.95 = 45.52062 cm2: 25 (858 - 45.52062) / 10000.
        {"KZT A edge", kztA, 14.35, 2.031198},
        // KZT type B inner beam, bearing 3: w0 = 22 - 6 = 16, slab 20, steel
        // 1.39062 + 40 x 1.5 + 8.93 = 70.32062: 25 (320 - 70.32062) / 10000;
        // the slab (25 + 300 - 16) x 0.05 = 15.45.
        {"KZT B inner", kztB, 15.45, 0.624198},
        // YLM inner beam, bottom flange 30, top flange 20, bearing 5: w0 = 20;
        // the steel above the bottom flange 116.64124 - 48 - 16 = 52.64124:
        // 25 (520 - 52.64124) / 10000; the slab (25 + 300 - 20) x 0.05 = 15.25.
        {"YLM inner", ylm, 15.25, 1.168397},
        // A composite edge beam carries the slab over 50 + 600 / 2 = 350.
        {"composite edge", mixte, 17.5, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const PoidsDalleLineique w = PoidsDalleAppliquee(c.p, 1);
        EXPECT_NEAR(w.dalle, c.dalle, 1e-9);
        EXPECT_NEAR(w.remplissage, c.remplissage, 1e-6);
        EXPECT_NEAR(w.total(), c.dalle + c.remplissage, 1e-6);
    }
}

// The wet slab of the construction stage has no infill yet: the slab over
// the width of a composite beam, 0.05 x 350 = 17.5; a slab weight below 0
// is no load.
TEST(PoidsDalleAppliquee, ConstructionStageAndNoSlabWeight) {
    ProjectData p = hea220(3, true);
    const PoidsDalleLineique w = PoidsDalleAppliquee(p, 0);
    EXPECT_NEAR(w.dalle, 17.5, 1e-9);
    EXPECT_EQ(w.remplissage, 0);
    p.Chargements[1].ChargesSurfaciques(1, 1) = -0.01;
    EXPECT_EQ(PoidsDalleAppliquee(p, 1).dalle, 0);
    EXPECT_NEAR(PoidsDalleAppliquee(p, 1).remplissage, 1.9174, 1e-9);
}

}  // namespace
}  // namespace zel
