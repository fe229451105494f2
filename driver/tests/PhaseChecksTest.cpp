// The parts of the section checks of both phases that can be worked by hand
// on their own.

#include "driver/PhaseChecks.h"
#include "driver/tests/DriverFixtures.h"
#include "mechanics/ShearConnectors.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// A 6 m simply supported IPE 270 in S355 (A = 45.945 cm2, gamma_M0 = 1:
// N_pl,a = 45.945 x 3550 = 163104.75 daN) under a 16 cm solid slab of C25/30
// taken 150 cm wide (gamma_C = 1.5: 0.85 f_cd b_eff = 0.85 x 250 / 1.5 x 150
// = 21250 daN/cm, N_c,slab = 21250 x 16 = 340000 daN). One zone of 19 mm
// studs in one row; P_Rd = 0.29 x 1.9^2 x sqrt(25 x 31476) / 1.25 = 7429.6
// daN (EN 1994-1-1 (6.19), alpha = 1 for h / d = 10 / 1.9 > 4).
ProjectData poutre(double espacement) {
    Application app = essai::projetMixte();
    ProjectData p = app.project;
    p.Portees[0] = p.Portees[2] = 0;
    p.Portees[1] = 600;
    p.TypeDalle = 0;
    p.EpaisseurDalle = 16;
    p.Profil.Aire = 45.945;
    p.Coefficients.GammaM0 = 1.0;
    p.Coefficients.GammaC = 1.5;
    p.Coefficients.GammaS = 1.15;
    p.FyArmatures = 5000;
    p.Renfort.RenfortPresent = 0;
    ConnexionTravee& c = p.Connexions[1];
    c.NombreZones = 1;
    c.LongueursZones[1] = 600;
    c.EspacementsZones[1] = espacement;
    c.NombresRangees[1] = 1;
    NombreConnecteursZones(c);
    return p;
}

TEST(HauteurNonConnectee, OnlyTheConcreteTheConnectorsCanLoadCounts) {
    // At mid-span the connectors of one half count, Int(300 / s + 0.5).
    // Partial connection (EN 1994-1-1 6.2.1.3): the concrete in compression
    // is N_c / (0.85 f_cd b_eff) deep from the top of the slab; what lies
    // under it, 16 - N_c / 21250, is left out.
    // Bottom bars of the encasement, 16 mm at the outer position of each
    // chamber: N_s = 2 x pi x 1.6^2 / 4 x 5000 / 1.15 = 17483.6 daN; their
    // tension adds to the steel's, so the slab must carry N_pl,a + N_s =
    // 180588.4 daN for full connection.
    struct Cas {
        const char* nom;
        double espacement;
        bool enrobee;
        double attendu;
    } cas[] = {
        // 30 studs: 222888 daN, more than the steel and its bars pull.
        {"full, bare steel", 10, false, 0},
        {"full, encased", 10, true, 0},
        // 23 studs: 170880.8 daN, more than N_pl,a alone but less than
        // N_pl,a + N_s: the encased section is partially connected.
        {"above N_pl,a, bare steel", 13, false, 0},
        {"between N_pl,a and N_pl,a + N_s, encased", 13, true, 16 - 170880.8 / 21250.0},
        // 15 studs: 111444 daN.
        {"partial, bare steel", 20, false, 16 - 111444.0 / 21250.0},
    };
    for (const Cas& c : cas) {
        ProjectData p = poutre(c.espacement);
        p.PoutreEnrobee = c.enrobee ? -1 : 0;
        ArmaturesEnrobage& a = p.ArmaturesPoutre;
        for (int k = 0; k <= 2; ++k)
            a.DiametresLitInferieur[k] = a.DiametresLitIntermediaire[k] = 0;
        a.DiametresLitInferieur[0] = 1.6;
        Results r;
        r.ResistancesConnecteurs.redim(0, 2, 1, 3);
        r.ResistancesConnecteurs(1, 1) = 7429.6;
        EXPECT_NEAR(HauteurNonConnectee(p, r, 300, 150, 0, 3550, 0, 250), c.attendu, 1e-4)
            << c.nom;
    }
}

}  // namespace
}  // namespace zel
