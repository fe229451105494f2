// What OK of the load dialog counts as a change: each compared value just
// within and just beyond its tolerance, and the lengths that do not exist.

#include "ui/input/EnregistrementCharges.h"

#include <gtest/gtest.h>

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

}  // namespace
