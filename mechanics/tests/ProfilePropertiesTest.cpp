// Gross properties of rolled profiles against the published section tables.
#include "mechanics/ProfileProperties.h"

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zel {
namespace {

ProfilAcier profil(double h, double b, double tw, double tf, double r) {
    ProfilAcier p;
    p.Hauteur = h;
    p.Largeur = b;
    p.EpaisseurAme = tw;
    p.EpaisseurSemelle = tf;
    p.RayonRaccord = r;
    return p;
}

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
        ProfilAcier p = profil(t.h, t.b, t.tw, t.tf, t.r);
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

}  // namespace
}  // namespace zel
