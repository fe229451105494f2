// The slab of the cross-section view: top line, free edge, planks, deck,
// haunches, underside and the floor layer of slim-floor beams. Positions
// worked by hand from (X0 + s u, Y0 + s d), s = 20 (CrossSectionFixture.h).

#include "drawing/tests/CrossSectionFixture.h"
#include "drawing/tests/Primitives.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zel;
using namespace zel::testing;

const QColor BleuFonce(0, 0, 64);

using DalleCoupe = VueCoupe;

// The composite beam on a deck of height hd: rib tops at depth 15 - hd.
ProjectData coupeSurBac(int OrientationBac, double hd = 5) {
    ProjectData p = coupeMixte();
    p.TypeDalle = 2;
    p.Bac = bac58();
    p.Bac.Hauteur = hd;
    p.OrientationBac = OrientationBac;
    return p;
}

TEST_F(DalleCoupe, SolidSlabTopAndUndersideAcrossTheBand) {
    dessiner(coupeMixte());
    EXPECT_TRUE(trace(0, 4050, 12900, 4050));
    const RecordedOperation* dessous = ligne(0, 4350, 12900, 4350);
    ASSERT_NE(dessous, nullptr);
    EXPECT_EQ(dessous->style, DrawStyle::Solid);
    EXPECT_TRUE(tiretees().empty());
    EXPECT_TRUE(lignesEn(BleuFonce).empty());
}

TEST_F(DalleCoupe, PlanksAreOneDashedLineAtTheirTop) {
    ProjectData p = coupeMixte();
    p.TypeDalle = 1;
    p.EpaisseurPredalle = 5;  // depth 15 - 5: 4050 + 200
    dessiner(p);
    expectPrimitives(tiretees(), {line(0, 4250, 12900, 4250)});
    EXPECT_TRUE(trace(0, 4350, 12900, 4350));
}

TEST_F(DalleCoupe, DeckParallelToTheBeam) {
    // Rib tops at depth 15 - 5, then the deck's sheet at the slab underside,
    // both dark blue; the slab underside follows in black.
    dessiner(coupeSurBac(0));
    const std::vector<RecordedOperation> bac = lignesEn(BleuFonce);
    expectPrimitives(bac, {line(0, 4250, 12900, 4250), line(0, 4350, 12900, 4350)});
    EXPECT_EQ(bac[0].style, DrawStyle::Dash);
    EXPECT_EQ(bac[1].style, DrawStyle::Solid);
    const std::vector<RecordedOperation> ops = lignes();
    ASSERT_GE(ops.size(), 4u);
    EXPECT_EQ(ops[3].color, QColor(0, 0, 0));
    EXPECT_EQ(ops[3].style, DrawStyle::Solid);
}

TEST_F(DalleCoupe, DeckAcrossTheBeamWithItsStiffenerLine) {
    // Stiffener 1.2 cm above the rib tops: 4250 - 24.
    dessiner(coupeSurBac(1));
    expectPrimitives(lignesEn(BleuFonce), {line(0, 4250, 12900, 4250), line(0, 4226, 12900, 4226)});
    for (const RecordedOperation& op : lignesEn(BleuFonce))
        EXPECT_EQ(op.style, DrawStyle::Dash);
}

TEST_F(DalleCoupe, DeckInterruptedOverTheBeams) {
    // A gap of b / 2 = 7.5 cm (150) on each axis 450, 6450, 12450, its edges
    // dashed from the rib tops (4250) down to the slab underside (4350).
    ProjectData p = coupeSurBac(1);
    p.Bac.HauteurHpg = 0;
    p.BacInterrompu = -1;
    dessiner(p);
    expectPrimitives(lignesEn(BleuFonce), {
        line(0, 4250, 375, 4250),
        line(375, 4250, 375, 4350),
        line(525, 4250, 525, 4350),
        line(525, 4250, 6375, 4250),
        line(6375, 4250, 6375, 4350),
        line(6525, 4250, 6525, 4350),
        line(6525, 4250, 12375, 4250),
        line(12375, 4250, 12375, 4350),
        line(12525, 4250, 12525, 4350),
        line(12525, 4250, 12900, 4250),
    });
}

TEST_F(DalleCoupe, ADeckNotWithinTheSlabIsNotDrawn) {
    for (double hd : {0.0, -1.0, 15.0, 20.0}) {
        SCOPED_TRACE(hd);
        cible.forget();
        dessiner(coupeSurBac(1, hd));
        EXPECT_TRUE(lignesEn(BleuFonce).empty());
        EXPECT_TRUE(trace(0, 4350, 12900, 4350));
    }
}

TEST_F(DalleCoupe, HaunchesAsWideAsTheFlangeUnderEachBeam) {
    // Underside at depth 15 - 5 (4250) between the beams, 15 (4350) under
    // each flange, 20 x 15 = 300 wide on each axis.
    ProjectData p = coupeMixte();
    p.TypeDalle = 3;
    p.HauteurRenformis = 5;
    dessiner(p);
    const std::vector<RecordedOperation> ops = lignes();
    ASSERT_GE(ops.size(), 14u);
    expectPrimitives({ops.begin(), ops.begin() + 14}, {
        line(0, 4050, 12900, 4050),
        line(0, 4250, 300, 4250), line(300, 4250, 300, 4350), line(300, 4350, 600, 4350),
        line(600, 4350, 600, 4250),
        line(600, 4250, 6300, 4250), line(6300, 4250, 6300, 4350), line(6300, 4350, 6600, 4350),
        line(6600, 4350, 6600, 4250),
        line(6600, 4250, 12300, 4250), line(12300, 4250, 12300, 4350), line(12300, 4350, 12600, 4350),
        line(12600, 4350, 12600, 4250),
        line(12600, 4250, 12900, 4250),
    });
}

TEST_F(DalleCoupe, EdgeBeamSlabEndsAtTheOriginWithItsEndLine) {
    // Edge beam: xc = 20 x 300 = 6000, xd = 12000, band end 20 x 622.5 = 12450.
    ProjectData p = coupeMixte();
    p.PoutreDeRive = -1;
    dessiner(p);
    std::vector<RecordedOperation> ops = lignes();
    ASSERT_GE(ops.size(), 3u);
    expectPrimitives({ops.begin(), ops.begin() + 3}, {
        line(0, 4050, 12450, 4050), line(0, 4350, 0, 4050), line(0, 4350, 12450, 4350)});

    // With a haunch the end line rises from the haunch's top, and the
    // underside starts there, as far as the designed beam's flange.
    cible.forget();
    p.TypeDalle = 3;
    p.HauteurRenformis = 5;
    dessiner(p);
    ops = lignes();
    ASSERT_GE(ops.size(), 3u);
    expectPrimitives({ops.begin(), ops.begin() + 3}, {
        line(0, 4050, 12450, 4050), line(0, 4250, 0, 4050), line(0, 4250, 5850, 4250)});
}

TEST_F(DalleCoupe, WithoutASlabOnlyADashedLineUnderTheFlanges) {
    // A steel beam without slab: no top line, the end of the (absent) slab
    // not drawn for an intermediate beam, a dashed line at depth e.
    ProjectData p = coupeMixte();
    p.TypePoutre = 1;
    p.DallePresente = 0;
    dessiner(p);
    EXPECT_FALSE(trace(0, 4050, 12900, 4050));
    expectPrimitives(tiretees(), {line(0, 4350, 12900, 4350)});
}

TEST_F(DalleCoupe, SlimFloorUndersideByType) {
    garder(1000);  // underside at 1000 + 20 x 32 = 1640
    // Types 5 and 6 stop r = 2.7 beyond the web faces, 20 (0.55 + 2.7) = 65
    // from each axis 900, 6900, 12900.
    const std::vector<Primitive> surLaSemelle = {
        line(0, 1640, 835, 1640), line(965, 1640, 6835, 1640), line(6965, 1640, 12835, 1640),
        line(12965, 1640, 13800, 1640)};
    for (int type : {3, 4, 5, 6}) {
        SCOPED_TRACE(type);
        cible.forget();
        ProjectData p = coupeIntegree(type);
        p.TypeDalle = 0;  // no floor layer
        dessiner(p);
        EXPECT_TRUE(trace(0, 1000, 13800, 1000));
        if (type <= 4) {
            EXPECT_TRUE(trace(0, 1640, 13800, 1640));
        } else {
            for (const Primitive& morceau : surLaSemelle)
                EXPECT_TRUE(trace(morceau.x1, morceau.y1, morceau.x2, morceau.y2)) << morceau.x1;
        }
        EXPECT_TRUE(tiretees().empty());  // a solid slab has no floor layer
    }
}

TEST_F(DalleCoupe, SlimFloorEdgeBeamSlabStartsAtTheFlangeTip) {
    // xc = 20 x 300 = 6000, xd = 12000, band end 20 x 645 = 12900; the flange
    // tip at 20 (300 - 15) = 5700.
    garder(1000);
    for (int type : {3, 4, 5, 6}) {
        SCOPED_TRACE(type);
        cible.forget();
        ProjectData p = coupeIntegree(type);
        p.PoutreDeRive = -1;
        p.TypeDalle = 0;
        dessiner(p);
        const std::vector<RecordedOperation> ops = lignes();
        ASSERT_GE(ops.size(), 4u);
        expectPrimitives({ops.begin(), ops.begin() + 2},
                         {line(5700, 1000, 12900, 1000), line(5700, 1000, 5700, 1640)});
        if (type <= 4) {
            expectPrimitives({ops.begin() + 2, ops.begin() + 3}, {line(5700, 1640, 12900, 1640)});
        } else {
            // Only the pieces right of the designed beam, 65 off each axis.
            expectPrimitives({ops.begin() + 2, ops.begin() + 4},
                             {line(6065, 1640, 11935, 1640), line(12065, 1640, 12900, 1640)});
        }
    }
}

struct CasCouche {
    int type;
    double g;  // half gap (cm) left at each beam
};

TEST_F(DalleCoupe, FloorLayerBetweenTheBeamsWithTheHalfGapOfEachType) {
    // Floor units 20 cm thick bearing ba = 10: g = max(bp/2 - ba, b/2) =
    // max(10, 15) for types 3 and 4, max(b/2 - ba, bp/2) = max(5, 20) for
    // type 5, max(b/2 - ba, b2/2) = max(5, 10) for type 6. Rectangles from
    // depth 32 - 20 (1240) to 32 (1640), from xa + 20 g to xc - 20 g and from
    // xc + 20 g to xd - 20 g.
    garder(1000);
    for (const CasCouche c : {CasCouche{3, 15}, CasCouche{4, 15}, CasCouche{5, 20}, CasCouche{6, 10}}) {
        SCOPED_TRACE(c.type);
        cible.forget();
        dessiner(coupeIntegree(c.type));
        const double g = 20 * c.g;
        const double x1 = 900 + g, x2 = 6900 - g, x3 = 6900 + g, x4 = 12900 - g;
        expectPrimitives(tiretees(), {
            line(x1, 1240, x2, 1240), line(x1, 1240, x1, 1640), line(x2, 1240, x2, 1640),
            line(x1, 1640, x2, 1640),
            line(x3, 1240, x4, 1240), line(x3, 1240, x3, 1640), line(x4, 1240, x4, 1640),
            line(x3, 1640, x4, 1640),
        });
    }
}

TEST_F(DalleCoupe, FloorLayerOfAHaunchedSlabHasNoHeightAndAnEdgeBeamHasOne) {
    garder(1000);
    ProjectData p = coupeIntegree(3);
    p.TypeDalle = 3;
    p.PoutreDeRive = -1;  // only between xc = 6000 and xd = 12000; g = 15
    dessiner(p);
    expectPrimitives(tiretees(), {
        line(6300, 1640, 11700, 1640), line(6300, 1640, 6300, 1640), line(11700, 1640, 11700, 1640),
        line(6300, 1640, 11700, 1640)});
}

}  // namespace
