// The first natural frequency of the beam model against single masses on a
// massless beam, whose frequency is that of one spring, sqrt(k / M) / (2 pi),
// k the beam's stiffness under a point load where the mass stands.

#include "analysis/FreeVibration.h"

#include "AnalysisFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace zel {
namespace {

using essai::Calcul;
using essai::poutre;

constexpr double EI = 2.1e6 * essai::InertieAcier;  // daN.cm2

double hertz(double raideur, double masse) {
    return std::sqrt(raideur / masse) / (2 * std::numbers::pi);
}

TEST(FirstNaturalFrequency, SingleMassOnAMasslessBeam) {
    const double M = 1000 / 981.0;  // 1000 daN, daN.s2/cm
    struct Cas {
        const char* quoi;
        double gauche, portee, droite, x;
        double raideur;  // daN/cm
    } cas[] = {
        // 48 E I / L^3 at mid-span.
        {"mid-span", 0, 600, 0, 300, 48 * EI / std::pow(600.0, 3)},
        // 3 E I L / (a^2 b^2) at a = 200, b = 400.
        {"a third of the span", 0, 600, 0, 200, 3 * EI * 600 / (200.0 * 200 * 400 * 400)},
        // Tip of a 180 cm overhang of a 600 cm span: 3 E I / (a^2 (L + a)).
        {"cantilever tip", 0, 600, 180, 780, 3 * EI / (180.0 * 180 * 780)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        Calcul c(poutre(1, k.gauche, k.portee, k.droite));
        ASSERT_EQ(c.analyser(1), 0);
        const BandMatrix rigidite = AssembleBandStiffness(c.modele);
        EXPECT_EQ(rigidite.order, 3 * c.modele.NombreNoeuds);
        EXPECT_EQ(rigidite.halfBand, 5);  // two nodes of three freedoms each
        std::vector<double> masses(static_cast<size_t>(c.modele.NombreNoeuds), 0.0);
        const int noeud = c.noeudA(k.x);
        ASSERT_GT(noeud, 0);
        masses[static_cast<size_t>(noeud - 1)] = M;
        const std::optional<double> f = FirstNaturalFrequency(rigidite, masses);
        ASSERT_TRUE(f);
        EXPECT_NEAR(*f / hertz(k.raideur, M), 1, 1e-9);
    }
}

TEST(FirstNaturalFrequency, NoMassNoFrequency) {
    Calcul c(poutre());
    ASSERT_EQ(c.analyser(1), 0);
    const BandMatrix rigidite = AssembleBandStiffness(c.modele);
    EXPECT_FALSE(FirstNaturalFrequency(
        rigidite, std::vector<double>(static_cast<size_t>(c.modele.NombreNoeuds), 0.0)));
}

}  // namespace
}  // namespace zel
