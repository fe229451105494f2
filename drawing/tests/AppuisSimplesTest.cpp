// The part shown in the lateral-restraint dialog: its dimension line, the
// supports under its ends and the edges of the parts beside it.

#include "drawing/AppuisSimples.h"

#include "core/ProjectData.h"
#include "output/RecordingTarget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace zel;
using Kind = RecordedOperation::Kind;

// The dialog's design: beam (360, 240) 11655 x 1095, web band from 360,
// 855 high, dimension line from (360, 2280) to (12000, 2280). s = H / 4 = 273.75.
const GeometrieAppuis G{360, 240, 11655, 1095, 360, 855, 360, 2280, 12000, 2280};
constexpr double S = 1095.0 / 4;
constexpr double Yb = 240 + 1095;

// A support apex (x, Yb): a line from it to (x + s/2, Yb + s).
bool appui(const std::vector<RecordedOperation>& lignes, double x) {
    return std::any_of(lignes.begin(), lignes.end(), [x](const RecordedOperation& l) {
        return l.x1 == x && l.y1 == Yb && l.x2 == x + S / 2 && l.y2 == Yb + S;
    });
}

// The lines of a neighbour's edges running to the picture's border or from x = 0.
int voisins(const std::vector<RecordedOperation>& lignes, double x1, double x2) {
    return int(std::count_if(lignes.begin(), lignes.end(), [&](const RecordedOperation& l) {
        return l.x1 == x1 && l.x2 == x2 && l.y1 == l.y2;
    }));
}

}  // namespace

TEST(DessinAppuisSimples, SupportsAndNeighboursOfEachPart) {
    struct Cas {
        const char* nom;
        AppuisTroncon a;
        bool gauche, droite;  // supports
        int voisinGauche, voisinDroit;  // edge lines
    };
    const double droiteBord = 10800;  // the recording's scale width
    const Cas cas[] = {
        {"span alone", {1, false, false, false, false}, true, true, 0, 0},
        {"span between cantilevers", {1, true, true, false, false}, true, true, 4, 4},
        {"left cantilever", {0, true, false, false, false}, false, true, 0, 4},
        {"left cantilever propped", {0, true, false, true, false}, true, true, 0, 4},
        {"right cantilever", {2, false, true, false, false}, true, false, 4, 0},
        {"right cantilever propped", {2, false, true, false, true}, true, true, 4, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        RecordingTarget cible;
        DessinAppuisSimples(cible, G, c.a);
        ASSERT_EQ(cible.operations().front().kind, Kind::Clear);
        const auto lignes = cible.operationsOf(Kind::Line);
        EXPECT_EQ(appui(lignes, G.xB), c.gauche);
        EXPECT_EQ(appui(lignes, G.xB + G.W), c.droite);
        EXPECT_EQ(voisins(lignes, 0, G.xB), c.voisinGauche);
        EXPECT_EQ(voisins(lignes, G.xB + G.W, droiteBord), c.voisinDroit);
        // Dimension line, two ticks, four arrow barbs; three lines a support.
        EXPECT_EQ(lignes.size(), 7u + 3 * (c.gauche + c.droite) + c.voisinGauche + c.voisinDroit);
    }
}

TEST(DessinAppuisSimples, DimensionLineWithTicksAndArrowHeads) {
    RecordingTarget cible;
    DessinAppuisSimples(cible, G, {1, false, false, false, false});
    const auto l = cible.operationsOf(Kind::Line);
    ASSERT_GE(l.size(), 7u);
    EXPECT_EQ(l[0].x1, 360);
    EXPECT_EQ(l[0].x2, 12000);
    EXPECT_EQ(l[1].y1, 2280 - S / 2);  // tick at X1
    EXPECT_EQ(l[1].y2, 2280 + S / 2);
    EXPECT_EQ(l[3].x2, 360 + S);       // barb of the left head
    EXPECT_EQ(l[3].y2, 2280 + S / 2);
    EXPECT_EQ(l[6].x2, 12000 - S);     // barb of the right head
    EXPECT_EQ(l[6].y2, 2280 - S / 2);
}

TEST(AppuisDuTroncon, OnlyACompositeBeamWithPropsHasProppedTips) {
    ProjectData p;
    p.Portees[0] = 100;
    p.TypePoutre = 2;
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.ConsoleGaucheEtayee = -1;
    EXPECT_TRUE(appuisDuTroncon(p, 0).pointeGaucheEtayee);
    EXPECT_TRUE(appuisDuTroncon(p, 0).consoleGauche);
    EXPECT_FALSE(appuisDuTroncon(p, 0).consoleDroite);
    EXPECT_FALSE(appuisDuTroncon(p, 0).pointeDroiteEtayee);
    p.Etaiement.TypeEtaiement = 1;
    EXPECT_FALSE(appuisDuTroncon(p, 0).pointeGaucheEtayee);
    p.Etaiement.TypeEtaiement = 2;
    p.TypePoutre = 1;
    EXPECT_FALSE(appuisDuTroncon(p, 0).pointeGaucheEtayee);
}
