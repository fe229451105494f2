// The shipped thermal material database read back by the models' reader and
// checked against the Eurocode formulas at every row: the summed heat from
// 20 degC against the integral of rho c (here a fine numerical quadrature of
// the clauses' c(theta) and rho(theta), independent of how the table was
// made), the conductivity against the clause's formula.

#include "core/ThermalMaterialDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace zel::thermal;

namespace {

const std::string Base = std::string(ZEL_TEST_SHARE_DIR) + NomBaseMateriauxThermiques;

// EN 1993-1-2 3.4.1.2, J/kg K.
double chaleurAcier(double t) {
    if (t < 600) return 425 + 7.73e-1 * t - 1.69e-3 * t * t + 2.22e-6 * t * t * t;
    if (t < 735) return 666 + 13002 / (738 - t);
    if (t < 900) return 545 + 17820 / (t - 731);
    return 650;
}
// EN 1993-1-2 3.4.1.3, W/m K.
double conductiviteAcier(double t) { return t < 800 ? 54 - 3.33e-2 * t : 27.3; }

// EN 1992-1-2 3.3.2, moisture 1.5 % (Note to (2)), J/kg K, and (3), kg/m3.
double chaleurBeton(double t) {
    if (t <= 100) return 900;
    if (t <= 115) return 1470;
    if (t <= 200) return 1470 - 470 * (t - 115) / 85;
    if (t <= 400) return 1000 + (t - 200) / 2;
    return 1100;
}
double masseBeton(double t) {
    if (t <= 115) return 2300;
    if (t <= 200) return 2300 * (1 - 0.02 * (t - 115) / 85);
    if (t <= 400) return 2300 * (0.98 - 0.03 * (t - 200) / 200);
    return 2300 * (0.95 - 0.07 * (t - 400) / 800);
}
// EN 1992-1-2 3.3.3 (2), upper limit, W/m K.
double conductiviteBeton(double t) { return 2 - 0.2451 * (t / 100) + 0.0107 * (t / 100) * (t / 100); }

// Heat per m3 from a to b (Wh/m3), midpoint rule at 0.01 degC steps.
double chaleurEntre(const std::function<double(double)>& rhoC, double a, double b) {
    const int n = static_cast<int>(std::lround((b - a) / 0.01));
    double somme = 0;
    for (int i = 0; i < n; ++i) somme += rhoC(a + (i + 0.5) * 0.01) * 0.01;
    return somme / 3600;
}

void verifier(const char* nom, const std::function<double(double)>& rhoC,
              const std::function<double(double)>& conductivite) {
    const LectureMateriau lu = LireMateriau(Base, nom);
    ASSERT_EQ(lu.statut, StatutMateriau::Lu) << nom;
    const MateriauThermique& m = lu.materiau;
    EXPECT_EQ(m.LigneDescripteur, "T");
    ASSERT_EQ(m.TableChaleur.size(), m.TableConductivite.size());
    ASSERT_LE(m.TableChaleur.size(), 99u);
    EXPECT_EQ(m.TableChaleur.front().temperature, 20);
    EXPECT_EQ(m.TableChaleur.back().temperature, 1200);
    double cumul = 0, reference = 0;
    for (size_t i = 0; i < m.TableChaleur.size(); ++i) {
        const double t = m.TableChaleur[i].temperature;
        cumul += m.TableChaleur[i].valeur;
        if (i > 0) {
            reference += chaleurEntre(rhoC, m.TableChaleur[i - 1].temperature, t);
            EXPECT_NEAR(cumul, reference, 1e-3 * reference) << nom << " at " << t;
        }
        EXPECT_NEAR(m.TableConductivite[i].valeur, conductivite(t), 1e-6) << nom << " at " << t;
    }
}

}  // namespace

TEST(ThermalMaterialsShipped, SteelPartsFollowEn1993_1_2PeakIncluded) {
    for (const char* nom : {"STEEL_BPT", "STEEL_WEB", "STEEL_BFL", "STEEL_TFL", "WELD", "STEEL_REF"})
        verifier(nom, [](double t) { return 7850 * chaleurAcier(t); }, conductiviteAcier);
    // The peak of 5000 J/kg K at 735 degC is a row.
    const LectureMateriau lu = LireMateriau(Base, "STEEL_WEB");
    bool pic = false;
    for (const PointTable& p : lu.materiau.TableChaleur) pic = pic || p.temperature == 735;
    EXPECT_TRUE(pic);
}

TEST(ThermalMaterialsShipped, ConcretesFollowEn1992_1_2) {
    for (const char* nom : {"CONCRETE_N", "CONCRETE_L"})
        verifier(nom, [](double t) { return masseBeton(t) * chaleurBeton(t); }, conductiviteBeton);
}

// The compressed fibre boards of mineral or rock wool of the ECCS Model Code
// on Fire Engineering (2001): 0.20 W/m K and 1200 J/kg K, constant, at the
// low end of the stone-wool boards' densities, 40 kg/m3.
TEST(ThermalMaterialsShipped, RockWoolFollowsTheEccsTableOfInsulationMaterials) {
    verifier("LAINEROCHE", [](double) { return 40.0 * 1200; }, [](double) { return 0.20; });
}

TEST(ThermalMaterialsShipped, NoMaterialWithoutACitedSource) {
    for (const char* nom : {"FICTIF", "PROTECTION"})
        EXPECT_EQ(LireMateriau(Base, nom).statut, StatutMateriau::MateriauAbsent) << nom;
}
