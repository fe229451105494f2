// Stirrups and bars of a partially encased HE 300 B, worked by hand in the
// section's axes (u right, v up from the profile centre) and drawn at
// (5000 + 100 u, 5000 - 100 v).

#include "drawing/Reinforcement.h"

#include "drawing/tests/Primitives.h"
#include "drawing/tests/Sections.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zel;
using namespace zel::testing;
using Kind = RecordedOperation::Kind;

constexpr double PiSur2 = 1.5707963, Pi = 3.1415926, TroisPiSur2 = 4.7123889;

RecordingTarget drawn(const ProfilAcier& p, const ArmaturesEnrobage& ar) {
    RecordingTarget cible;
    DessinerArmatures(cible, p, ar, 5000, 5000, 100);
    return cible;
}

TEST(DessinerArmatures, StirrupsAndBarsOfAnEncasedHeb300) {
    // Bend centres: outer u = -+(11 - 0.8 - 1.6) = -+8.6 (x 4140, 5860),
    // web side u = -+(0.55 + 0.8 + 1.6) = -+2.95 (x 4705, 5295), v = -+8.6
    // (y 5860, 4140). Legs: u = -+11, -+10.2, -+1.35; v = -+11, -+10.2.
    // Bends: radii 100 (1.6 + 0.8) = 240 and 160.
    // Corner bars of 1.2 (d/2 < R): 0.7071 (1.6 - 0.6) = 0.7071 towards the
    // corner, 70.71 on the target; a bar of 0 sits 0.7071 x 1.6 = 1.13136
    // from the centre. Further bottom bars d = 1.2 (120) towards the middle,
    // the third raised by 1.2 cos 30 = 1.03923 (103.923).
    // Central bar: u = -+((30 - 1.1)/4 + 0.55 - 2) = -+5.775 on
    // v = -(11 - 0.8 - 0.8) = -9.4. Intermediate bars: v = -(15 - 1.9) + 10 =
    // -3.1, u = -+(11 - 0.8 - 0.5) = -+9.7.
    expectPrimitives(drawn(heb300(), armaturesHeb300()), {
        // Vertical legs, v from -8.6 to 8.6: left chamber then right.
        line(3900, 5860, 3900, 4140), line(3980, 5860, 3980, 4140), line(4865, 5860, 4865, 4140),
        line(6100, 5860, 6100, 4140), line(6020, 5860, 6020, 4140), line(5135, 5860, 5135, 4140),
        // Top legs, outer then inner face, left then right; then the bottom legs.
        line(4140, 3900, 4705, 3900), line(4140, 3980, 4705, 3980),
        line(5860, 3900, 5295, 3900), line(5860, 3980, 5295, 3980),
        line(4140, 6100, 4705, 6100), line(4140, 6020, 4705, 6020),
        line(5860, 6100, 5295, 6100), line(5860, 6020, 5295, 6020),
        // Right chamber, top outer corner.
        arc(5860, 4140, 240, 0, PiSur2), arc(5860, 4140, 160, 0, PiSur2),
        circle(5930.71, 4069.29, 60),
        // Right chamber, top web-side corner: a bar of 0.
        arc(5295, 4140, 240, PiSur2, Pi), arc(5295, 4140, 160, PiSur2, Pi),
        circle(5181.864, 4026.864, 0),
        // Left chamber, top corners.
        arc(4140, 4140, 240, PiSur2, Pi), arc(4140, 4140, 160, PiSur2, Pi),
        circle(4069.29, 4069.29, 60),
        arc(4705, 4140, 240, 0, PiSur2), arc(4705, 4140, 160, 0, PiSur2),
        circle(4818.136, 4026.864, 0),
        // Left chamber, bottom outer corner: three bars.
        arc(4140, 5860, 240, Pi, TroisPiSur2), arc(4140, 5860, 160, Pi, TroisPiSur2),
        circle(4069.29, 5930.71, 60), circle(4189.29, 5930.71, 60), circle(4129.29, 5826.787, 60),
        // Left chamber, bottom web-side corner: two bars.
        arc(4705, 5860, 240, TroisPiSur2, 0), arc(4705, 5860, 160, TroisPiSur2, 0),
        circle(4775.71, 5930.71, 60), circle(4655.71, 5930.71, 60),
        // Right chamber, bottom corners.
        arc(5860, 5860, 240, TroisPiSur2, 0), arc(5860, 5860, 160, TroisPiSur2, 0),
        circle(5930.71, 5930.71, 60), circle(5810.71, 5930.71, 60), circle(5870.71, 5826.787, 60),
        arc(5295, 5860, 240, Pi, TroisPiSur2), arc(5295, 5860, 160, Pi, TroisPiSur2),
        circle(5224.29, 5930.71, 60), circle(5344.29, 5930.71, 60),
        // Central bottom bars, then the intermediate outer bars.
        circle(4422.5, 5940, 80), circle(5577.5, 5940, 80),
        circle(4030, 5310, 50), circle(5970, 5310, 50),
    }, 1e-3);
}

TEST(DessinerArmatures, BendRadiusIsHalfTheMandrelOfTable8_1N) {
    // EN 1992-1-1 Table 8.1N: mandrel 4 phi up to 16 mm, 7 phi above.
    const struct {
        double phi, R;
    } cases[] = {{0.6, 1.2}, {1.0, 2.0}, {1.6, 3.2}, {1.61, 5.635}, {2.0, 7.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(RayonCintrage(c.phi), c.R, 1e-12) << c.phi;

    // Drawn: with phi = 1.61 the inner bends have radius 100 x 5.635.
    ArmaturesEnrobage ar = armaturesHeb300();
    ar.DiametreCadres = 1.61;
    const auto arcs = drawn(heb300(), ar).operationsOf(Kind::Arc);
    ASSERT_EQ(arcs.size(), 16u);
    EXPECT_NEAR(arcs[1].radius, 563.5, 1e-9);
    EXPECT_NEAR(arcs[0].radius, 100 * (5.635 + 1.61), 1e-9);
}

TEST(DessinerArmatures, ACornerBarLargerThanTheBendRestsOnBothLegs) {
    // A bar of 4 cm with R = 1.6: moved by (1.6 - 2) along both axes from the
    // bend centre (-8.6, -8.6), to (-8.2, -8.2), so that its edge -8.2 - 2 =
    // -10.2 touches the inner faces of the outer and bottom legs.
    ArmaturesEnrobage ar = armaturesHeb300();
    ar.DiametresLitInferieur[0] = 4;
    ar.NombresLitInferieur[0] = 1;
    const auto circles = drawn(heb300(), ar).operationsOf(Kind::Circle);
    ASSERT_EQ(circles.size(), 14u);  // 4 top, 1 + 2 + 1 + 2 bottom, 2 central, 2 intermediate
    EXPECT_NEAR(circles[4].x1, 4180, 1e-9);
    EXPECT_NEAR(circles[4].y1, 5820, 1e-9);
    EXPECT_NEAR(circles[4].radius, 200, 1e-9);
}

TEST(DessinerArmatures, CentralAndIntermediateBarsByCountAndDiameter) {
    // Circles after the 14 corner bars of the fixture.
    struct Case {
        const char* what;
        int centralCount;
        double d0, d1;
        std::vector<Primitive> bars;
    } cases[] = {
        {"no central bar with a count of 0, no intermediate bar with diameters 0", 0, 0, 0, {}},
        // Two central bars side by side at -+5.775 -+ 0.8, a third raised by
        // 1.6 cos 30 = 1.38564 to v = -8.01436.
        {"three central bars", 3, 0, 0,
         {circle(4342.5, 5940, 80), circle(4502.5, 5940, 80), circle(4422.5, 5801.436, 80),
          circle(5497.5, 5940, 80), circle(5657.5, 5940, 80), circle(5577.5, 5801.436, 80)}},
        // Interior bars of 1 cm against the web-side legs: u = -+(0.55 + 0.8 +
        // 0.5) = -+1.85.
        {"interior intermediate bars only", 0, 0, 1.0,
         {circle(4815, 5310, 50), circle(5185, 5310, 50)}},
        {"exterior then interior intermediate bars", 0, 1.0, 1.0,
         {circle(4030, 5310, 50), circle(5970, 5310, 50), circle(4815, 5310, 50),
          circle(5185, 5310, 50)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArmaturesEnrobage ar = armaturesHeb300();
        ar.NombresLitInferieur[2] = c.centralCount;
        ar.DiametresLitIntermediaire[0] = c.d0;
        ar.DiametresLitIntermediaire[1] = c.d1;
        ar.NombresLitIntermediaire[0] = ar.NombresLitIntermediaire[1] = 2;  // never drawn
        const auto circles = drawn(heb300(), ar).operationsOf(Kind::Circle);
        ASSERT_GE(circles.size(), 14u);
        expectPrimitives(std::vector<RecordedOperation>(circles.begin() + 14, circles.end()), c.bars,
                         1e-3);
    }
}

}  // namespace
