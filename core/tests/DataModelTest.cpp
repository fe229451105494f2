#include "core/ProjectData.h"
#include "core/Results.h"
#include "core/RunState.h"
#include "core/RuntimeError.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zel;

namespace {

struct Bounds {
    std::string name;
    int lower, upper;
    int actualLower, actualUpper;
};

template <class A>
Bounds boundsOf(const std::string& name, const A& a, int lower, int upper) {
    return {name, lower, upper, a.lower(), a.upper()};
}

bool raisesSubscriptError(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number() == ErrorNumber::SubscriptOutOfRange;
    }
    return false;
}

}  // namespace

// Each array keeps the bounds it is declared with, one-based where the data are.
TEST(DataModel, ArraysHaveTheirDeclaredBounds) {
    ProjectData p;
    Settings s;
    RunState r;
    Results res;
    const std::vector<Bounds> table = {
        boundsOf("Portees", p.Portees, 0, 2),
        boundsOf("LargeursDisponibles", p.LargeursDisponibles, 0, 1),
        boundsOf("LargeursParticipantes", p.LargeursParticipantes, 0, 1),
        boundsOf("Connexions", p.Connexions, 0, 2),
        boundsOf("Maintiens", p.Maintiens, 0, 2),
        boundsOf("PositionsMaintiens", p.Maintiens[2].PositionsMaintiens, 1, 12),
        boundsOf("TypesMaintiens", p.Maintiens[0].TypesMaintiens, 1, 12),
        boundsOf("LongueursZones", p.Connexions[1].LongueursZones, 1, 3),
        boundsOf("OrientationsHILTI", p.Connexions[1].OrientationsHILTI, 1, 3),
        boundsOf("Chargements", p.Chargements, 1, 3),
        boundsOf("CombinaisonsELU", p.CombinaisonsELU, 1, 4),
        boundsOf("CombinaisonsELS", p.CombinaisonsELS, 1, 4),
        boundsOf("CombinaisonsFEU", p.CombinaisonsFEU, 1, 3),
        boundsOf("CombinaisonsConstruction", p.CombinaisonsConstruction, 1, 1),
        boundsOf("Facteurs", p.CombinaisonsELU[4].Facteurs, 1, 3),
        boundsOf("MuCr", p.CombinaisonsFEU[3].MuCr, 1, 3),
        boundsOf("ResistancesHILTI", p.Connecteur.ResistancesHILTI, 1, 4),
        boundsOf("NombreEtais", p.Etaiement.NombreEtais, 1, 1),
        boundsOf("DiametresLitInferieur", p.ArmaturesPoutre.DiametresLitInferieur, 0, 2),
        boundsOf("NombresLitSuperieur", p.ArmaturesPoutre.NombresLitSuperieur, 0, 2),
        boundsOf("OptionsResultats", s.OptionsResultats, 0, 2),
        boundsOf("DonneesDefinies", r.DonneesDefinies, 0, 11),
        boundsOf("TaillesPolice", r.TaillesPolice, 1, 4),
    };
    for (const Bounds& b : table) {
        EXPECT_EQ(b.actualLower, b.lower) << b.name;
        EXPECT_EQ(b.actualUpper, b.upper) << b.name;
    }

    const CasDeCharges& c = p.Chargements[3];
    EXPECT_EQ(c.ChargesSurfaciques.lower1(), 0);
    EXPECT_EQ(c.ChargesSurfaciques.upper1(), 2);
    EXPECT_EQ(c.ChargesSurfaciques.upper2(), 2);
    EXPECT_EQ(c.QeLineiques.lower2(), 1);
    EXPECT_EQ(c.QeLineiques.upper2(), 3);
    EXPECT_EQ(c.FConcentrees.upper2(), 10);
    EXPECT_EQ(res.TauxTravail.lower2(), 1);
    EXPECT_EQ(res.TauxTravail.upper2(), 12);
    EXPECT_EQ(res.FlechesResultats.upper2(), 3);
    EXPECT_EQ(res.FrequencesPropres.upper2(), 10);

    const auto& g = p.ChargesConcentreesConstruction;
    EXPECT_EQ(g.lower(1), 0);
    EXPECT_EQ(g.upper(1), 2);
    EXPECT_EQ(g.lower(2), 1);
    EXPECT_EQ(g.upper(2), 10);
    EXPECT_EQ(g.lower(3), 1);
    EXPECT_EQ(g.upper(3), 3);
}

// An index one past either end is the old "Subscript out of range", never a
// shifted element.
TEST(DataModel, IndexOutsideTheBoundsRaises) {
    ProjectData p;
    EXPECT_TRUE(raisesSubscriptError([&] { p.Portees[3] = 1; }));
    EXPECT_TRUE(raisesSubscriptError([&] { p.Chargements[0].CasActif = 1; }));
    EXPECT_TRUE(raisesSubscriptError([&] { p.CombinaisonsELU[1].Facteurs[0] = 1; }));
    EXPECT_TRUE(raisesSubscriptError([&] { p.Chargements[1].XConcentrees(1, 11) = 1; }));
    EXPECT_TRUE(raisesSubscriptError([&] { p.ChargesConcentreesConstruction(0, 0, 1) = 1; }));
    EXPECT_TRUE(raisesSubscriptError([&] { p.ChargesConcentreesConstruction(0, 1, 4) = 1; }));
    EXPECT_TRUE(raisesSubscriptError([&] { p.ChargesConcentreesConstruction(3, 1, 1) = 1; }));
}

// A three-index array stores each element in a place of its own.
TEST(DataModel, ThreeIndexArrayKeepsEveryElementApart) {
    BoundedArray3<int> a(-1, 1, 1, 2, 0, 2);
    int n = 0;
    for (int i = -1; i <= 1; ++i)
        for (int j = 1; j <= 2; ++j)
            for (int k = 0; k <= 2; ++k) a(i, j, k) = ++n;
    n = 0;
    for (int i = -1; i <= 1; ++i)
        for (int j = 1; j <= 2; ++j)
            for (int k = 0; k <= 2; ++k) EXPECT_EQ(a(i, j, k), ++n);
}

// Before any new project everything is zero or empty; a copy is a project of
// its own.
TEST(DataModel, RecordsStartEmptyAndCopyWhole) {
    ProjectData a;
    EXPECT_EQ(a.TypePoutre, 0);
    EXPECT_EQ(a.Portees[1], 0.0);
    EXPECT_TRUE(a.Profil.Courbe.Paliers.empty());
    EXPECT_TRUE(a.Chargements[1].NomCas.empty());

    a.Portees[1] = 600;
    a.Chargements[2].FConcentrees(1, 4) = 150;
    ProjectData b = a;
    EXPECT_EQ(a, b);
    b.Chargements[2].FConcentrees(1, 4) = 0;
    b.Connexions[1].NombresConnecteurs[1] = 12;
    EXPECT_EQ(a.Chargements[2].FConcentrees(1, 4), 150.0);
    EXPECT_EQ(a.Connexions[1].NombresConnecteurs[1], 0);
    EXPECT_NE(a, b);
}
