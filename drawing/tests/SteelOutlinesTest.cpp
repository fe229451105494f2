// Outlines of the rolled I-section and of the slim-floor steel, worked by
// hand from the section's dimensions.

#include "drawing/SteelOutlines.h"

#include "drawing/tests/Primitives.h"
#include "drawing/tests/Sections.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zel;
using namespace zel::testing;

constexpr double PiSur2 = 1.5707963, Pi = 3.1415926, TroisPiSur2 = 4.7123889, DeuxPi = 6.2831852;

TEST(DessinerProfil, AnIpe300AtItsCentreAndScale) {
    // Centre (3000, 4000), 100 units a cm: top-left corner x0 = 3000 - 750 =
    // 2250, y0 = 4000 - 1500 = 2500; fillet centres c = 100 (0.355 + 1.5) =
    // 185.5 from the web axis, at y0 + 100 (1.07 + 1.5) = 2757 and
    // y0 + 100 (30 - 1.07 - 1.5) = 5243; flange inner faces at y0 + 107 =
    // 2607 and y0 + 2893 = 5393; web faces at 3000 -+ 35.5.
    RecordingTarget cible;
    DessinerProfil(cible, 3000, 4000, 100, ipe300());
    expectPrimitives(cible, {
        line(2250, 2500, 3750, 2500),
        line(3750, 2500, 3750, 2607),
        line(3750, 2607, 3185.5, 2607),
        arc(3185.5, 2757, 150, PiSur2, Pi),
        line(3035.5, 2757, 3035.5, 5243),
        arc(3185.5, 5243, 150, Pi, TroisPiSur2),
        line(3185.5, 5393, 3750, 5393),
        line(3750, 5393, 3750, 5500),
        line(3750, 5500, 2250, 5500),
        line(2250, 5500, 2250, 5393),
        line(2250, 5393, 2814.5, 5393),
        arc(2814.5, 5243, 150, TroisPiSur2, DeuxPi),
        line(2964.5, 5243, 2964.5, 2757),
        arc(2814.5, 2757, 150, DeuxPi, PiSur2),
        line(2814.5, 2607, 2250, 2607),
        line(2250, 2607, 2250, 2500),
    });
}

TEST(DessinerProfil, EdgesAreClippedToTheTargetAndFilletsAreNot) {
    // Centred on x = 0: the left half lies beyond the edge x = 0. The flange
    // faces 1 and 9 are cut at x = 0, the left edges 10, 11, 13, 15 and 16
    // are left out, the left fillets are drawn all the same.
    RecordingTarget cible;
    DessinerProfil(cible, 0, 4000, 100, ipe300());
    expectPrimitives(cible, {
        line(0, 2500, 750, 2500),
        line(750, 2500, 750, 2607),
        line(750, 2607, 185.5, 2607),
        arc(185.5, 2757, 150, PiSur2, Pi),
        line(35.5, 2757, 35.5, 5243),
        arc(185.5, 5243, 150, Pi, TroisPiSur2),
        line(185.5, 5393, 750, 5393),
        line(750, 5393, 750, 5500),
        line(750, 5500, 0, 5500),
        arc(-185.5, 5243, 150, TroisPiSur2, DeuxPi),
        arc(-185.5, 2757, 150, DeuxPi, PiSur2),
    });
}

TEST(DessinerProfil, WithoutFilletsTheWebMeetsTheFlangesAtTheFilletCentres) {
    // r = 0: c = 35.5, the fillets are arcs of radius 0 at the corners of web
    // and flanges, (3035.5, 2607) at the top right.
    ProfilAcier p = ipe300();
    p.RayonRaccord = 0;
    RecordingTarget cible;
    DessinerProfil(cible, 3000, 4000, 100, p);
    const auto& ops = cible.operations();
    ASSERT_EQ(ops.size(), 16u);
    EXPECT_NEAR(ops[2].x2, 3035.5, 1e-9);
    EXPECT_NEAR(ops[3].x1, 3035.5, 1e-9);
    EXPECT_NEAR(ops[3].y1, 2607, 1e-9);
    EXPECT_EQ(ops[3].radius, 0);
    EXPECT_NEAR(ops[4].x1, 3035.5, 1e-9);
    EXPECT_NEAR(ops[4].y1, 2607, 1e-9);
    EXPECT_NEAR(ops[4].y2, 5393, 1e-9);
}

TEST(DessinerSectionIntegree, AYlmSectionWithEqualFlangesIsTheRolledOutline) {
    ProfilAcier p = ipe300();
    RecordingTarget ylm, profil;
    DessinerSectionIntegree(ylm, 3000, 2500, 100, 6, p, PlatRenfort{}, 0, 0);
    DessinerProfil(profil, 3000, 2500 + 100 * 30 / 2.0, 100, p);
    ASSERT_EQ(ylm.operations().size(), 16u);
    std::vector<Primitive> same;
    for (const RecordedOperation& op : profil.operations())
        same.push_back({op.kind, op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end});
    expectPrimitives(ylm, same, 1e-9);
}

TEST(DessinerSectionIntegree, AYlmTopFlangeIsNarrowerThanItsBottomFlange) {
    // b 30, b2 20, h 30, tw 1.1, tf 1.9, r 2.7, top edge middle (5000, 1000),
    // 100 a cm: top flange tips at 5000 -+ 1000, bottom tips at 5000 -+ 1500;
    // fillet centres at 5000 -+ 100 (0.55 + 2.7) = 5000 -+ 325; the inner
    // face of the bottom flange at 1000 + 100 (30 - 1.9) = 3810.
    const ProfilAcier p = ylmHeb300();
    RecordingTarget cible;
    DessinerSectionIntegree(cible, 5000, 1000, 100, 6, p, PlatRenfort{}, 0, 0);
    const auto& ops = cible.operations();
    ASSERT_EQ(ops.size(), 16u);
    const struct {
        int index;
        double x1, y1, x2, y2;
    } lines[] = {
        {0, 4000, 1000, 6000, 1000},  {2, 6000, 1190, 5325, 1190}, {6, 5325, 3810, 6500, 3810},
        {8, 6500, 4000, 3500, 4000},  {10, 3500, 3810, 4675, 3810}, {14, 4675, 1190, 4000, 1190},
    };
    for (const auto& l : lines) {
        EXPECT_NEAR(ops[l.index].x1, l.x1, 1e-6) << l.index + 1;
        EXPECT_NEAR(ops[l.index].y1, l.y1, 1e-6) << l.index + 1;
        EXPECT_NEAR(ops[l.index].x2, l.x2, 1e-6) << l.index + 1;
        EXPECT_NEAR(ops[l.index].y2, l.y2, 1e-6) << l.index + 1;
    }
}

TEST(DessinerSectionIntegree, KztTypeAIsATStandingOnItsPlate) {
    // Top of the flange at (5000, 1000), 100 a cm: flange tips 5000 -+ 750,
    // inner face of the flange 1107, fillet centres (5000 -+ 185.5, 1257),
    // plate top at 1000 + 1500 = 2500, underside 2650, centred: 5000 -+ 1250.
    RecordingTarget cible;
    DessinerSectionIntegree(cible, 5000, 1000, 100, 4, teIpe300(), plat250x15(), 0, 0);
    expectPrimitives(cible, {
        line(4250, 1000, 5750, 1000),
        line(5750, 1000, 5750, 1107),
        line(5750, 1107, 5185.5, 1107),
        arc(5185.5, 1257, 150, PiSur2, Pi),
        line(5035.5, 1257, 5035.5, 2500),
        line(3750, 2500, 6250, 2500),
        line(6250, 2500, 6250, 2650),
        line(6250, 2650, 3750, 2650),
        line(3750, 2650, 3750, 2500),
        line(4964.5, 2500, 4964.5, 1257),
        arc(4814.5, 1257, 150, DeuxPi, PiSur2),
        line(4814.5, 1107, 4250, 1107),
        line(4250, 1107, 4250, 1000),
    });
}

TEST(DessinerSectionIntegree, KztTypeAPlateOfAnEdgeBeamAndOfItsNeighbours) {
    // b 15, bp 25, 100 a cm, web axis at 5000.
    struct Case {
        int rive, voisine;
        double left, right;
    } cases[] = {
        {0, 0, 3750, 6250},    // centred: 5000 -+ 1250
        {0, 1, 3750, 6250},    // a neighbour of an intermediate beam: the same
        {-1, 0, 4250, 6750},   // edge beam: from the flange tip 5000 - 750, 2500 wide
        {-1, -1, 3250, 6750},  // its neighbours: from 5000 - 100 (25 - 7.5),
        {-1, 1, 3250, 6750},   // 100 (50 - 15) = 3500 wide, centred again
    };
    for (const Case& c : cases) {
        RecordingTarget cible;
        DessinerSectionIntegree(cible, 5000, 1000, 100, 4, teIpe300(), plat250x15(), c.rive, c.voisine);
        const auto& ops = cible.operations();
        ASSERT_EQ(ops.size(), 13u);
        const RecordedOperation& top = ops[5];  // plate top, left to right
        EXPECT_NEAR(top.x1, c.left, 1e-6) << c.rive << " " << c.voisine;
        EXPECT_NEAR(top.x2, c.right, 1e-6) << c.rive << " " << c.voisine;
        EXPECT_NEAR(ops[7].x1, c.right, 1e-6) << c.rive << " " << c.voisine;  // underside
        EXPECT_NEAR(ops[7].x2, c.left, 1e-6) << c.rive << " " << c.voisine;
    }
}

TEST(DessinerSectionIntegree, KztTypeBHangsItsTFromAPlateAlwaysCentred) {
    // Plate top at (5000, 1000): 5000 -+ 1250, underside 1150; top face of the
    // T's flange yf = 1000 + 100 (1.5 + 15 - 1.07) = 2543, its underside 2650;
    // fillet centres (5000 -+ 185.5, 2543 - 150 = 2393).
    const std::vector<Primitive> outline = {
        line(3750, 1000, 6250, 1000),
        line(6250, 1000, 6250, 1150),
        line(6250, 1150, 3750, 1150),
        line(3750, 1150, 3750, 1000),
        line(5035.5, 1150, 5035.5, 2393),
        arc(5185.5, 2393, 150, Pi, TroisPiSur2),
        line(5185.5, 2543, 5750, 2543),
        line(5750, 2543, 5750, 2650),
        line(5750, 2650, 4250, 2650),
        line(4250, 2650, 4250, 2543),
        line(4250, 2543, 4814.5, 2543),
        arc(4814.5, 2393, 150, TroisPiSur2, DeuxPi),
        line(4964.5, 2393, 4964.5, 1150),
    };
    const int flags[][2] = {{0, 0}, {-1, 0}, {-1, -1}, {-1, 1}};
    for (const auto& f : flags) {
        SCOPED_TRACE(::testing::Message() << "edge " << f[0] << " neighbour " << f[1]);
        RecordingTarget cible;
        DessinerSectionIntegree(cible, 5000, 1000, 100, 5, teIpe300(), plat250x15(), f[0], f[1]);
        expectPrimitives(cible, outline);
    }
}

TEST(DessinerSectionIntegree, OtherBeamTypesDrawNothing) {
    for (int type : {0, 1, 2, 3, 7}) {
        RecordingTarget cible;
        DessinerSectionIntegree(cible, 5000, 1000, 100, type, teIpe300(), plat250x15(), 0, 0);
        EXPECT_TRUE(cible.operations().empty()) << type;
    }
}

}  // namespace
