#include "checks/CriticalSections.h"

#include "ConnectionFixtures.h"
#include "ElasticFixtures.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace zel {
namespace {

using essai::noeudsReguliers;
using essai::poutreMixte;
using essai::remplirCas;
using essai::storeNoeuds;

std::vector<double> sections(const Results& r) {
    std::vector<double> x;
    for (int k = 0; k <= r.NombreSectionsCritiques; ++k)
        x.push_back(r.AbscissesSectionsCritiques[k]);
    return x;
}

void attendre(const std::vector<double>& obtenu, const std::vector<double>& attendu,
              const char* quoi) {
    ASSERT_EQ(obtenu.size(), attendu.size()) << quoi;
    for (size_t k = 0; k < attendu.size(); ++k)
        EXPECT_NEAR(obtenu[k], attendu[k], 1e-4) << quoi << " entry " << k;
}

// A simply supported 6 m span, 24 elements of 25 cm, 10 daN/cm of permanent
// load: V = 10 (300 - x), |Vmax| = 3000 daN, so a node is critical for a
// shear jump above 3000 / 200 = 15 daN. The node at 275 cm carries a jump of
// 12 daN (0.4 %) or 18 daN (0.6 %).
TEST(SectionsCritiques, EndsFiftyCentimetrePiecesAndShearJumps) {
    struct Cas {
        const char* quoi;
        double saut;
        std::vector<double> attendu;
    } cas[] = {
        // Only the two ends: Int(600.1 / 50) = 12 pieces of 50 cm.
        {"no jump", 0, noeudsReguliers(600, 50)},
        {"jump of 0.4 % of Vmax", 12, noeudsReguliers(600, 50)},
        // 0, 275, 600: Int(275.1 / 50) = 5 pieces of 55 cm, Int(325.1 / 50) = 6
        // pieces of 325 / 6 = 54.1667 cm.
        {"jump of 0.6 % of Vmax", 18,
         {0, 55, 110, 165, 220, 275, 329.16667, 383.33333, 437.5, 491.66667, 545.83333, 600}},
    };
    for (const Cas& c : cas) {
        ProjectData p = poutreMixte(600);
        Results r = storeNoeuds(noeudsReguliers(600, 25));
        remplirCas(r, 1, 1, [](double x) { return 10 * (300 - x); },
                   [](double x) { return 5 * x * (600 - x); });
        r.EffortsTranchantsCas(1, 1, 22) += c.saut / 2;  // just left of 275 cm
        r.EffortsTranchantsCas(1, 1, 23) -= c.saut / 2;  // just right
        SectionsCritiques(p, r, 1, 1);
        attendre(sections(r), c.attendu, c.quoi);
    }
}

TEST(SectionsCritiques, SupportsAreCriticalAndShortIntervalsStayWhole) {
    // Cantilever 99.8 cm, span 99.95 cm, cantilever 30 cm, no force at all:
    // both supports are critical; Int(99.9 / 50) = 1 keeps the first interval,
    // Int(100.05 / 50) = 2 cuts the second at 99.8 + 49.975.
    ProjectData p = poutreMixte(99.95, 99.8, 30);
    Results r = storeNoeuds({0, 99.8, 199.75, 229.75});
    SectionsCritiques(p, r, 1, 1);
    attendre(sections(r), {0, 99.8, 149.775, 199.75, 229.75}, "supports");
    EXPECT_EQ(r.AbscissesSectionsCritiques.upper(), r.NombrePoints);
}

TEST(SectionsCritiques, ListLongerThanTheResultPointsRaises) {
    // Two elements of 150 cm: 4 result points hold 5 entries, the span cut in
    // Int(300.1 / 50) = 6 pieces needs 7.
    ProjectData p = poutreMixte(300);
    Results r = storeNoeuds({0, 150, 300});
    EXPECT_EQ(test::errorNumberOf([&] { SectionsCritiques(p, r, 1, 1); }),
              ErrorNumber::SubscriptOutOfRange);
}

// Nodes at 0, 100 and 200 cm. Shear of case 1: 10 and 20 along element 1,
// 30 and 40 along element 2 (a jump of 10 at the node); case 2, pattern 2:
// moments 0, 200 | 200, 0. Combination 1: 1.35 G + 1.5 Q1, the permanent
// moments 0, 1000 | 1200, 0 (a moment jump at the node).
Results storeInterpolation() {
    Results r = storeNoeuds({0, 100, 200});
    const double v[] = {10, 20, 30, 40};
    const double g[] = {0, 1000, 1200, 0};
    const double q[] = {0, 200, 200, 0};
    for (int i = 1; i <= 4; ++i) {
        r.EffortsTranchantsCas(1, 1, i) = v[i - 1];
        r.MomentsCas(1, 1, i) = g[i - 1];
        r.MomentsCas(2, 2, i) = q[i - 1];
    }
    return r;
}

TEST(EffortTranchantCasAbscisse, NodeSidesToleranceAndInterpolation) {
    const Results r = storeInterpolation();
    struct Cas {
        double x;
        const char* cote;
        double v;
    } cas[] = {
        {100, "G", 20},       // just left of the node
        {100, "D", 30},       // just right
        {100.05, "G", 20},    // within 0.1 cm: the node, not interpolated
        {99.95, "D", 30},
        {100.15, "G", 30.015},  // beyond 0.1 cm: 30 + 10 x 0.15 / 100
        {150, "G", 35},       // inside element 2, either side
        {150, "D", 35},
        {25, "D", 12.5},      // 10 + 10 x 25 / 100
        {0, "D", 10},         // the left end is inside element 1
        {200, "G", 40},
        {100, "X", 0},        // any other side at a node
        {150, "X", 35},       // ... but inside an element the side is not read
        {250, "G", 0},        // beyond the right end
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(EffortTranchantCasAbscisse(r, 1, 1, c.x, c.cote), c.v, 1e-9)
            << c.x << " " << c.cote;
    // Nothing lies right of the last node.
    EXPECT_EQ(test::errorNumberOf([&] { EffortTranchantCasAbscisse(r, 1, 1, 200, "D"); }),
              ErrorNumber::SubscriptOutOfRange);
}

TEST(MomentCombineAbscisse, LeftOfANodeOrInterpolatedWithTheFactors) {
    const Results r = storeInterpolation();
    ProjectData p = poutreMixte(200);
    p.CombinaisonsELU[1].Facteurs[1] = 1.35;
    p.CombinaisonsELU[1].Facteurs[2] = 1.5;
    struct Cas {
        double x;
        int disposition;
        double m;
    } cas[] = {
        {100, 2, 1650},     // 1.35 x 1000 + 1.5 x 200, the value left of the node
        {100.05, 2, 1650},
        {50, 2, 825},       // half of the node value
        {150, 2, 960},      // (1.35 x 1200 + 1.5 x 200) / 2 = 1920 / 2
        {100, 1, 1350},     // pattern 1 holds no variable moment
        {200.2, 2, 0},      // beyond the right end
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(MomentCombineAbscisse(p, r, 1, c.disposition, c.x), c.m, 1e-9)
            << c.x << " pattern " << c.disposition;

    Results seul = storeNoeuds({0, 100});
    seul.NombrePoints = 1;  // fewer than two points
    EXPECT_EQ(MomentCombineAbscisse(p, seul, 1, 1, 0), 0);
}

}  // namespace
}  // namespace zel
