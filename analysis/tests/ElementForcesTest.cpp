#include "analysis/ElementForces.h"

#include "analysis/ElementStiffness.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// One element of 300 cm between two nodes that do not move: the element end
// forces are those of a beam fixed at both ends.
ModeleAnalyse elementEncastre(double q0, double q1) {
    ModeleAnalyse m;
    m.NombreNoeuds = 2;
    m.NombreElements = 1;
    DimensionnerTableaux(m, 2, 1);
    m.NoeudsElements(1, 1) = 1;
    m.NoeudsElements(2, 1) = 2;
    m.LongueursElements[1] = 300;
    m.CosinusElements[1] = 1;
    m.NombreChargesElements[1] = 1;
    m.ChargesTransversalesElements(1, 0) = q0;
    m.ChargesTransversalesElements(1, 1) = q1;
    BoundedArray<double> k(0, 10);
    RigiditeElement(2.1e6, 50, 8000, 300, k);
    for (int t = 1; t <= 10; ++t)
        m.RigiditesElements(t, 1) = k[t];
    return m;
}

struct Encastrement {
    const char* nom;
    double q0, q1;  // daN/cm, negative downward
    double tranchantDebut, tranchantFin, momentDebut, momentFin;
};

// w = 2 daN/cm, L = 300 cm. Fixed-fixed beam:
// uniform: end moments -wL^2/12 = -15000, end forces wL/2 = 300;
// triangular 0 to w: end moments -wL^2/30 = -6000 and -wL^2/20 = -9000,
// end forces 3wL/20 = 90 and 7wL/20 = 210.
const Encastrement Encastrements[] = {
    {"uniform", -2, -2, -300, 300, -15000, -15000},
    {"triangular", 0, -2, -90, 210, -6000, -9000},
};

TEST(ElementForces, FixedEndForcesOfALoadedElement) {
    for (const auto& c : Encastrements) {
        SCOPED_TRACE(c.nom);
        ModeleAnalyse m = elementEncastre(c.q0, c.q1);
        ForcesEncastrement(m);
        EffortsElements(m);
        EXPECT_NEAR(m.TranchantsElements(1, 1), c.tranchantDebut, 1e-9);
        EXPECT_NEAR(m.TranchantsElements(2, 1), c.tranchantFin, 1e-9);
        EXPECT_NEAR(m.MomentsElements(1, 1), c.momentDebut, 1e-6);
        EXPECT_NEAR(m.MomentsElements(2, 1), c.momentFin, 1e-6);
        // The equivalent nodal loads carry the whole load L (q0 + q1) / 2.
        EXPECT_NEAR(m.ForcesNodales[2] + m.ForcesNodales[5], 300 * (c.q0 + c.q1) / 2, 1e-9);
    }
}

TEST(ElementForces, ReactionsComeFromTheSprings) {
    ModeleAnalyse m = elementEncastre(0, 0);
    m.RessortsNoeuds(2, 1) = 1e20;
    m.Deplacements[2] = -1e-17;
    m.Deplacements[5] = -0.3;  // free node
    CalculerReactions(m);
    EXPECT_NEAR(m.ReactionsNodales[2], 1000, 1e-9);  // 1e20 x 1e-17
    EXPECT_EQ(m.ReactionsNodales[5], 0);
    EXPECT_EQ(m.ReactionsNodales[3], 0);
}

}  // namespace
}  // namespace zel
