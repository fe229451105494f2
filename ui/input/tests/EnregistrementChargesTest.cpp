// What OK of the load dialog counts as a change: each compared value just
// within and just beyond its tolerance, and the lengths that do not exist.

#include "ui/input/EnregistrementCharges.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace zel;

namespace {

BoundedArray<double> portees(double gauche, double travee, double droite) {
    BoundedArray<double> p(0, 2);
    p[0] = gauche;
    p[1] = travee;
    p[2] = droite;
    return p;
}

TEST(LoadCommit, ChangesCountOnlyBeyondTheirTolerances) {
    struct Cas {
        const char* quoi;
        std::function<void(DonneesCharges&)> changer;
        bool modifie;
    } cas[] = {
        {"construction load 0.0001 daN/cm2", [](DonneesCharges& d) { d.ChargeConstruction += 0.0001; }, false},
        {"construction load 0.0002 daN/cm2", [](DonneesCharges& d) { d.ChargeConstruction += 0.0002; }, true},
        {"construction G 0.1 daN", [](DonneesCharges& d) { d.ChargesConcentreesConstruction(1, 4, 2) += 0.1; }, false},
        {"construction Qc 0.11 daN", [](DonneesCharges& d) { d.ChargesConcentreesConstruction(1, 4, 3) += 0.11; }, true},
        {"case name", [](DonneesCharges& d) { d.Chargements[3].NomCas = "Neige"; }, true},
        {"psi 0.0009", [](DonneesCharges& d) { d.Chargements[2].Psi1 += 0.0009; }, false},
        {"psi 0.0011", [](DonneesCharges& d) { d.Chargements[2].Psi2 += 0.0011; }, true},
        {"surface load 0.0001 daN/cm2", [](DonneesCharges& d) { d.Chargements[2].ChargesSurfaciques(1, 2) += 0.0001; }, false},
        {"surface load 0.0002 daN/cm2", [](DonneesCharges& d) { d.Chargements[3].ChargesSurfaciques(2, 1) += 0.0002; }, true},
        {"line load end 0.001 cm", [](DonneesCharges& d) { d.Chargements[1].XeLineiques(1, 3) += 0.001; }, false},
        {"line load intensity 0.002 daN/cm", [](DonneesCharges& d) { d.Chargements[1].QeLineiques(1, 3) += 0.002; }, true},
        {"line load start 0.002 cm", [](DonneesCharges& d) { d.Chargements[2].XoLineiques(2, 1) += 0.002; }, true},
        {"point load moved 0.05 cm", [](DonneesCharges& d) { d.Chargements[3].XConcentrees(1, 10) += 0.05; }, false},
        {"point load 0.2 daN", [](DonneesCharges& d) { d.Chargements[3].FConcentrees(1, 10) += 0.2; }, true},
        // The left cantilever does not exist: its loads are not compared.
        {"load on a missing length", [](DonneesCharges& d) { d.Chargements[2].FConcentrees(0, 1) = 500; }, false},
        {"construction load on a missing length", [](DonneesCharges& d) { d.ChargesConcentreesConstruction(0, 1, 3) = 500; }, false},
    };
    const BoundedArray<double> longueurs = portees(0, 600, 150);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const DonneesCharges stockees;
        DonneesCharges saisies;
        c.changer(saisies);
        EXPECT_EQ(ChargesModifiees(saisies, stockees, longueurs), c.modifie);
    }
}

TEST(LoadCommit, LineLoadsEndingAtZeroOrBelowEndAtTheirLength) {
    ProjectData p;
    p.Portees = portees(150, 600, 0);
    p.Chargements[2].XeLineiques(0, 1) = 0;
    p.Chargements[2].XeLineiques(1, 2) = -5;
    p.Chargements[3].XeLineiques(1, 3) = 250;
    const DonneesCharges lues = chargesLues(p);
    EXPECT_EQ(lues.Chargements[2].XeLineiques(0, 1), 150);
    EXPECT_EQ(lues.Chargements[2].XeLineiques(1, 2), 600);
    EXPECT_EQ(lues.Chargements[3].XeLineiques(1, 3), 250);
    EXPECT_EQ(p.Chargements[2].XeLineiques(0, 1), 0);  // the project itself is untouched
}

// Combinations the user set: a variable case switched on gets the rows in
// which it leads (EN 1990 6.4.3.2, expression 6.10, each variable action in
// turn leading): Q1 rows 1 and 3, Q2 rows 2 and 4, as far as the default rows
// would have them; no row is switched off and a case already active changes
// nothing.
TEST(LoadCommit, ACaseSwitchedOnGetsTheRowsItLeads) {
    using Lignes = std::array<int, 4>;
    struct Cas {
        const char* quoi;
        CasVariables avant, apres;
        Lignes lignes, attendues;
    } cas[] = {
        {"Q2 on beside Q1", {true, false}, {true, true}, {-1, 0, 0, 0}, {-1, -1, 0, -1}},
        {"Q2 on alone", {false, false}, {false, true}, {-1, 0, 0, 0}, {-1, -1, 0, 0}},
        {"Q1 on beside Q2", {false, true}, {true, true}, {0, -1, 0, -1}, {-1, -1, -1, -1}},
        {"Q1 on alone", {false, false}, {true, false}, {0, 0, 0, 0}, {-1, 0, 0, 0}},
        {"both on", {false, false}, {true, true}, {0, 0, 0, 0}, {-1, -1, -1, -1}},
        {"both already on: the user's rows", {true, true}, {true, true}, {-1, -1, 0, 0}, {-1, -1, 0, 0}},
        {"Q2 off: nothing switched off", {true, true}, {true, false}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ProjectData p;
        p.Chargements[2].CasActif = c.apres.q1 ? -1 : 0;
        p.Chargements[3].CasActif = c.apres.q2 ? -1 : 0;
        for (int r = 1; r <= 4; ++r) {
            p.CombinaisonsELU[r].Active = c.lignes[r - 1];
            p.CombinaisonsELS[r].Active = c.lignes[r - 1];
        }
        CompleterCombinaisons(p, c.avant);
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(p.CombinaisonsELU[r].Active, c.attendues[r - 1]) << "ULS " << r;
            EXPECT_EQ(p.CombinaisonsELS[r].Active, c.attendues[r - 1]) << "SLS " << r;
        }
    }
}

}  // namespace
