// The restraint arithmetic of one part: bounds, even spread, the bounds of a
// spacing and its sharing, the kinds of two markers, and where the markers
// stand. Expected values worked by hand from the formulas beside each case.

#include "ui/input/MaintiensTroncon.h"

#include <gtest/gtest.h>

using namespace zel;

TEST(MaintiensTroncon, BoundsOfASpacing) {
    // dmin = 1 / (n - 1) / 10, dmax = 1 - (n - 2) dmin.
    const struct {
        int n;
        double dmin, dmax;
    } cas[] = {{2, 0.1, 1}, {4, 1.0 / 30, 28.0 / 30}, {12, 1.0 / 110, 1 - 10.0 / 110}};
    for (const auto& c : cas) {
        EXPECT_DOUBLE_EQ(bornesEspacement(c.n).dmin, c.dmin) << c.n;
        EXPECT_DOUBLE_EQ(bornesEspacement(c.n).dmax, c.dmax) << c.n;
    }
}

TEST(MaintiensTroncon, SharingASpacing) {
    const std::vector<double> tiers = {1.0 / 3, 1.0 / 3, 1.0 / 3};
    using R = RefusEspacement;
    const struct {
        const char* nom;
        std::vector<bool> fixes;
        int i;
        double v;
        R refus;
        double libre;
    } cas[] = {
        {"half, two free share the rest", {false, false, false}, 1, 0.5, R::Aucun, 0.25},
        {"one fixed third, one free", {true, false, false}, 3, 0.5, R::Aucun, 1 - 0.5 - 1.0 / 3},
        {"below dmin", {false, false, false}, 1, 0.03, R::SousMinimum, 0},
        {"above dmax", {false, false, false}, 1, 0.94, R::SurMaximum, 0},
        // 1 - 1/3 - 0.65 = 0.0167 left for the free one, below dmin = 1/30.
        {"free one below dmin", {true, false, false}, 2, 0.65, R::SousMinimum, 0},
        {"none free", {true, true, false}, 3, 0.2, R::AucunLibre, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Repartition r = repartirEspacement(tiers, c.fixes, c.i, c.v);
        EXPECT_EQ(r.refus, c.refus);
        EXPECT_NEAR(r.libre, c.libre, 1e-12);
    }
}

TEST(MaintiensTroncon, KindsAndMarkersAgree) {
    for (int type : {2, 1, -1, 0})
        EXPECT_EQ(typeDesMarqueurs(marqueursDuType(type)), type);
    EXPECT_TRUE(marqueursDuType(-1).inferieure);
    EXPECT_FALSE(marqueursDuType(-1).superieure);
}

TEST(MaintiensTroncon, MarkersStandByRankWithTheEndsOverTheirSupports) {
    MaintiensTravee m = maintiensParDefaut();
    ASSERT_TRUE(ajouterOuSupprimer(m, 1, 1));
    ASSERT_TRUE(ajouterOuSupprimer(m, 1, 1));
    m.PositionsMaintiens[2] = 0.1;  // inner restraints by rank, not by position
    // xB 24, W 777, w 9: step (777 - 9) / 3 = 256.
    const std::vector<double> travee = abscissesMarqueurs(m, 1, 24, 777, 9);
    EXPECT_DOUBLE_EQ(travee[0], 24 - 0.45 * 9);
    EXPECT_DOUBLE_EQ(travee[1], 24 + 256);
    EXPECT_DOUBLE_EQ(travee[2], 24 + 512);
    EXPECT_DOUBLE_EQ(travee[3], 24 + 777 - 4.5);
    EXPECT_DOUBLE_EQ(abscissesMarqueurs(m, 0, 24, 777, 9)[0], 24);  // free tip, inside
    EXPECT_DOUBLE_EQ(abscissesMarqueurs(m, 2, 24, 777, 9)[3], 24 + 777 - 4.5 - 0.55 * 9);
}

TEST(MaintiensTroncon, PositionsFromTheSpacings) {
    MaintiensTravee m = maintiensParDefaut();
    ajouterOuSupprimer(m, 1, 1);
    ajouterOuSupprimer(m, 1, 1);
    positionsDesEspacements(m, {300, 150, 150}, 600);
    EXPECT_DOUBLE_EQ(m.PositionsMaintiens[2], 0.5);
    EXPECT_DOUBLE_EQ(m.PositionsMaintiens[3], 0.75);
    EXPECT_DOUBLE_EQ(m.PositionsMaintiens[4], 1);
}

// A position is held as the project file holds it, to 8 decimals: a restraint
// at a third of 700 cm (233.333... cm) is 0.33333333, and the project saved and
// opened again is the project designed.
TEST(MaintiensTroncon, PositionsAreHeldAsTheFileHoldsThem) {
    MaintiensTravee m = maintiensParDefaut();
    ajouterOuSupprimer(m, 1, 1);
    ajouterOuSupprimer(m, 1, 1);
    positionsDesEspacements(m, {700.0 / 3, 700.0 / 3, 700.0 / 3}, 700);
    EXPECT_EQ(m.PositionsMaintiens[2], 0.33333333);
    EXPECT_EQ(m.PositionsMaintiens[3], 0.66666667);
    EXPECT_EQ(m.PositionsMaintiens[4], 1);
}
