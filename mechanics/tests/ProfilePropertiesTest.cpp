// Gross properties of rolled profiles against the published section tables.
#include "mechanics/ProfileProperties.h"

#include "core/RuntimeError.h"
#include "mechanics/tests/SectionFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zel {
namespace {

// Published values of EN 10365 rolled sections (section tables give four
// significant figures). The fillet terms of the routine are the exact ones
// ((4 - pi) r^2, its centroid, its own second moment), so the only gap is the
// rounding of the tables: every value agrees within 0.1 %.
struct ProfilPublie {
    const char* nom;
    double h, b, tw, tf, r;  // cm
    double A, Iy, Iz, It, Iw, Wel, Wply, Wplz, Av;
};

const ProfilPublie profilsPublies[] = {
    // name      h   b   tw    tf    r    A      Iy     Iz     It     Iw(cm6)  Wel    Wply   Wplz   Av
    {"IPE 300", 30, 15, 0.71, 1.07, 1.5, 53.81, 8356, 603.8, 20.12, 125.9e3, 557.1, 628.4, 125.2, 25.68},
    {"HE 200 A", 19, 20, 0.65, 1.0, 1.8, 53.83, 3692, 1336, 20.98, 108.0e3, 388.6, 429.5, 203.8, 18.08},
    {"HE 300 B", 30, 30, 1.1, 1.9, 2.7, 149.1, 25170, 8563, 185.0, 1688e3, 1678, 1869, 870.1, 47.43},
    {"IPE 500", 50, 20, 1.02, 1.6, 2.1, 115.5, 48200, 2142, 89.29, 1249e3, 1928, 2194, 335.9, 59.87},
};

void attendu(double calcule, double publie, const char* quoi, const char* nom) {
    EXPECT_NEAR(calcule, publie, 1e-3 * std::fabs(publie)) << quoi << " of " << nom;
}

TEST(CaracteristiquesProfil, RolledProfilesMatchThePublishedTables) {
    for (const auto& t : profilsPublies) {
        ProfilAcier p = profilLamine(t.h, t.b, t.tw, t.tf, t.r);
        CaracteristiquesProfil(p, 0, 0, 1.2);
        attendu(p.Aire, t.A, "A", t.nom);
        attendu(p.InertieY, t.Iy, "Iy", t.nom);
        attendu(p.InertieZ, t.Iz, "Iz", t.nom);
        attendu(p.InertieTorsion, t.It, "It", t.nom);
        attendu(p.InertieGauchissement, t.Iw, "Iw", t.nom);
        attendu(p.ModuleElastiqueSup, t.Wel, "Wel top", t.nom);
        attendu(p.ModuleElastiqueInf, t.Wel, "Wel bottom", t.nom);
        attendu(p.ModulePlastiqueY, t.Wply, "Wpl,y", t.nom);
        attendu(p.ModulePlastiqueZ, t.Wplz, "Wpl,z", t.nom);
        attendu(p.AireCisaillement, t.Av, "Av", t.nom);
        // Doubly symmetric: the centroid at mid-height.
        EXPECT_NEAR(p.CentreGravite, t.h / 2, 1e-9) << t.nom;
    }
}

TEST(CaracteristiquesProfil, PlateUnderTheBottomFlange) {
    // IPE 300 with a plate 16 x 1.2 (19.2 cm2 at 0.6):
    //   A = 53.812 + 19.2 = 73.012; zG = (53.812 x 16.2 + 19.2 x 0.6) / 73.012 = 12.09766
    //   Iy = 8356.109 + 53.812 x 4.10234^2 + 16 x 1.2^3 / 12 + 19.2 x 11.49766^2 = 11802.19
    //   Wel = 11802.19 / (31.2 - 12.09766) = 617.84 at the top, 11802.19 / 12.09766 = 975.58
    //   at the bottom; Iz = 603.778 + 16^3 x 1.2 / 12 = 1013.38;
    //   Iw: I1 = 15^3 x 1.07 / 12 = 300.94, I2 = 300.94 + 409.6 = 710.54,
    //   zb = (15 x 1.07^2 - 16 x 1.2^2) / 2 / 35.25 = -0.083213,
    //   Iw = 300.94 x 710.54 / 1011.48 x (30 - 0.535 + 0.083213)^2 = 184574;
    //   Av = 73.012 - 32.1 + 3.71 x 1.07 = 44.882 (the plate enters through A).
    // It, Wpl,y and Wpl,z ignore the plate.
    ProfilAcier p = ipe300();
    CaracteristiquesProfil(p, 16, 1.2, 1.2);
    EXPECT_NEAR(p.Aire, 73.012017, 1e-5);
    EXPECT_NEAR(p.CentreGravite, 12.097662, 1e-5);
    EXPECT_NEAR(p.InertieY, 11802.193, 1e-2);
    EXPECT_NEAR(p.ModuleElastiqueSup, 617.840, 1e-3);
    EXPECT_NEAR(p.ModuleElastiqueInf, 975.576, 1e-3);
    EXPECT_NEAR(p.InertieZ, 1013.378, 1e-3);
    EXPECT_NEAR(p.InertieGauchissement, 184574.03, 1e-1);
    EXPECT_NEAR(p.AireCisaillement, 44.881717, 1e-5);
    EXPECT_NEAR(p.InertieTorsion, 20.118, 1e-3);
    EXPECT_NEAR(p.ModulePlastiqueY, 628.356, 1e-3);
    EXPECT_NEAR(p.ModulePlastiqueZ, 125.219, 1e-3);
}

TEST(CaracteristiquesProfil, ShearAreaAtLeastEtaTimesTheWeb) {
    // h 100, b 30, tw 1, tf 2, r 0: A - 2 b tf + (tw + 2 r) tf = 98 < 1.2 x 96 x 1 = 115.2.
    ProfilAcier p = profilLamine(100, 30, 1, 2, 0);
    CaracteristiquesProfil(p, 0, 0, 1.2);
    EXPECT_NEAR(p.AireCisaillement, 115.2, 1e-9);
    // With eta 1.0 the web gives 96 < 98: the rolled formula holds. Only the
    // shear area moves with eta.
    ProfilAcier q = profilLamine(100, 30, 1, 2, 0);
    CaracteristiquesProfil(q, 0, 0, 1.0);
    EXPECT_NEAR(q.AireCisaillement, 98, 1e-9);
    q.AireCisaillement = p.AireCisaillement;
    EXPECT_EQ(q, p);
}

TEST(CaracteristiquesProfil, ZeroDimensionsRaiseAndKeepTheOldValues) {
    ProfilAcier p = ipe300();
    CaracteristiquesProfil(p, 0, 0, 1.2);
    const ProfilAcier avant = p;
    p.Hauteur = p.Largeur = p.EpaisseurAme = p.EpaisseurSemelle = p.RayonRaccord = 0;
    EXPECT_THROW(CaracteristiquesProfil(p, 0, 0, 1.2), RuntimeError);
    EXPECT_EQ(p.Aire, avant.Aire);
    EXPECT_EQ(p.InertieY, avant.InertieY);
    EXPECT_EQ(p.InertieGauchissement, avant.InertieGauchissement);
}

}  // namespace
}  // namespace zel
