// The segment clipped to the target, the dimension line and the zoom band.

#include "drawing/LinePrimitives.h"
#include "drawing/ViewFrame.h"

#include "core/RuntimeError.h"
#include "output/RecordingTarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using namespace zel;
using Kind = RecordedOperation::Kind;

struct Segment {
    double x1, y1, x2, y2;
};

// The line drawn on a 200 x 100 target, if any.
std::optional<Segment> clipped(Segment s) {
    RecordingTarget cible({.scaleWidth = 200, .scaleHeight = 100});
    TracerSegment(cible, s.x1, s.y1, s.x2, s.y2);
    const auto lines = cible.operationsOf(Kind::Line);
    EXPECT_LE(lines.size(), 1u);
    if (lines.empty())
        return std::nullopt;
    return Segment{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2};
}

TEST(TracerSegment, NothingIsDrawnOfASegmentWhollyBeyondOneEdge) {
    const Segment cases[] = {
        {-50, 10, -10, 90},    // both left
        {-50, 10, 0, 90},      // left, ending on the edge x = 0
        {-1, 10, -1, 90},      // vertical at x = -1
        {210, 10, 250, 50},    // both right
        {250, 10, 200, 90},    // right, ending on the edge x = W
        {10, -5, 150, -1},     // both above
        {10, -5, 150, 0},      // above, ending on the edge y = 0
        {10, 105, 150, 100},   // below, ending on the edge y = H
        {10, 130, 150, 190},   // both below
    };
    for (const Segment& s : cases)
        EXPECT_FALSE(clipped(s)) << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
}

TEST(TracerSegment, EndsAreMovedAlongTheSegmentOntoTheEdges) {
    struct Case {
        Segment given, drawn;
    } cases[] = {
        // Inside, and lying on the edges x = 0 and y = H: drawn as given.
        {{20, 30, 180, 70}, {20, 30, 180, 70}},
        {{0, 10, 0, 90}, {0, 10, 0, 90}},
        {{10, 100, 190, 100}, {10, 100, 190, 100}},
        // Across the picture at y = 50: cut at x = 0 only (100 is inside).
        {{-100, 50, 100, 50}, {0, 50, 100, 50}},
        // Second end beyond x = W: y2 = 20 + (200 - 100)(60 - 20)/(300 - 100) = 40.
        {{100, 20, 300, 60}, {100, 20, 200, 40}},
        // First end above: x1 = 50 + (0 - -20)(150 - 50)/(80 - -20) = 70.
        {{50, -20, 150, 80}, {70, 0, 150, 80}},
        // Line y = x - 10 from (-20, -30) to (120, 110), crossing the top-left
        // corner region: cut at x = 0 (y = -10), then at y = 0 (x = 10) and
        // at y = 100 (x = 110).
        {{-20, -30, 120, 110}, {10, 0, 110, 100}},
        // Line y = x - 90 into the bottom-right corner region: cut at x = 200
        // (y = 110), then at y = 100 (x = 190).
        {{150, 60, 250, 160}, {150, 60, 190, 100}},
        // Line y = 95 - x/2 from (-50, 120) to (250, -30): x = 0 gives y = 95,
        // x = 200 gives y = -5, then y = 0 gives x = 190.
        {{-50, 120, 250, -30}, {0, 95, 190, 0}},
    };
    for (const Case& c : cases) {
        const auto drawn = clipped(c.given);
        ASSERT_TRUE(drawn) << c.given.x1 << "," << c.given.y1;
        EXPECT_NEAR(drawn->x1, c.drawn.x1, 1e-9) << c.given.x1 << "," << c.given.y1;
        EXPECT_NEAR(drawn->y1, c.drawn.y1, 1e-9) << c.given.x1 << "," << c.given.y1;
        EXPECT_NEAR(drawn->x2, c.drawn.x2, 1e-9) << c.given.x1 << "," << c.given.y1;
        EXPECT_NEAR(drawn->y2, c.drawn.y2, 1e-9) << c.given.x1 << "," << c.given.y1;
    }
}

TEST(TracerSegment, ASegmentPassingOutsideACornerDrawsNothing) {
    // x + y = -10 from (-30, 20) to (20, -30): at x = 0 it is at y = -10.
    EXPECT_FALSE(clipped({-30, 20, 20, -30}));
    // y = 310 - x from (180, 130) to (230, 80): at x = 200 it is at y = 110.
    EXPECT_FALSE(clipped({180, 130, 230, 80}));
}

TEST(TracerSegment, ACoordinateThatIsNotANumberRaisesBeforeAnythingIsDrawn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Segment cases[] = {{nan, 50, 100, 50}, {10, 50, 100, nan}, {-inf, 50, 100, 50},
                             {10, 50, 10, inf}};
    for (const Segment& s : cases) {
        RecordingTarget cible({.scaleWidth = 200, .scaleHeight = 100});
        try {
            TracerSegment(cible, s.x1, s.y1, s.x2, s.y2);
            ADD_FAILURE() << "no error for " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Overflow);
        }
        EXPECT_TRUE(cible.operations().empty());
    }
}

// 150 cos(pi/10) = 150 x 0.95105652 = 142.658477 and 150 sin(pi/10) =
// 150 x 0.30901699 = 46.352549 (pi taken as 3.1415926 moves them by 1e-6).
constexpr double BarbAlong = 142.658477;
constexpr double BarbAcross = 46.352549;

void expectLine(const RecordedOperation& op, double x1, double y1, double x2, double y2,
                const char* what) {
    EXPECT_NEAR(op.x1, x1, 1e-4) << what;
    EXPECT_NEAR(op.y1, y1, 1e-4) << what;
    EXPECT_NEAR(op.x2, x2, 1e-4) << what;
    EXPECT_NEAR(op.y2, y2, 1e-4) << what;
}

TEST(TracerCote, InwardBarbsOfAnOutwardDimension) {
    // Length 1000 at angle 0 centred on (500, 300), direction -1, size 1:
    // barbs of 150 pointing back into the measured length.
    RecordingTarget cible({.scaleWidth = 200, .scaleHeight = 100});  // not clipped
    TracerCote(cible, 500, 300, 1000, 0, 0, -1, 1);
    const auto lines = cible.operationsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 5u);
    expectLine(lines[0], 0, 300, 1000, 300, "dimension line");
    expectLine(lines[1], 0, 300, BarbAlong, 300 + BarbAcross, "left barb 1");
    expectLine(lines[2], 0, 300, BarbAlong, 300 - BarbAcross, "left barb 2");
    expectLine(lines[3], 1000, 300, 1000 - BarbAlong, 300 + BarbAcross, "right barb 1");
    expectLine(lines[4], 1000, 300, 1000 - BarbAlong, 300 - BarbAcross, "right barb 2");
}

TEST(TracerCote, ExtensionLengthensTheLineAndLeavesTheArrowsAtTheEnds) {
    // Direction +1: the barbs lie outside the measured length, on the
    // extension.
    RecordingTarget cible;
    TracerCote(cible, 500, 300, 1000, 0, 200, 1, 1);
    const auto lines = cible.operationsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 5u);
    expectLine(lines[0], -200, 300, 1200, 300, "dimension line");
    expectLine(lines[1], 0, 300, -BarbAlong, 300 - BarbAcross, "left barb 1");
    expectLine(lines[2], 0, 300, -BarbAlong, 300 + BarbAcross, "left barb 2");
    expectLine(lines[3], 1000, 300, 1000 + BarbAlong, 300 - BarbAcross, "right barb 1");
    expectLine(lines[4], 1000, 300, 1000 + BarbAlong, 300 + BarbAcross, "right barb 2");
}

TEST(TracerCote, AVerticalDimensionRunsUpTheTarget) {
    // Angle pi/2: u = (0, -1), so the measured length 400 runs from y = 500
    // up to y = 100 about (50, 300); size 2 makes barbs of 300, inward
    // (direction -1): from (50, 500) towards smaller y, across by 300 sin(pi/10).
    RecordingTarget cible;
    TracerCote(cible, 50, 300, 400, angles::PiSur2, 0, -1, 2);
    const auto lines = cible.operationsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 5u);
    expectLine(lines[0], 50, 500, 50, 100, "dimension line");
    expectLine(lines[1], 50, 500, 50 + 2 * BarbAcross, 500 - 2 * BarbAlong, "bottom barb 1");
    expectLine(lines[2], 50, 500, 50 - 2 * BarbAcross, 500 - 2 * BarbAlong, "bottom barb 2");
    expectLine(lines[3], 50, 100, 50 + 2 * BarbAcross, 100 + 2 * BarbAlong, "top barb 1");
    expectLine(lines[4], 50, 100, 50 - 2 * BarbAcross, 100 + 2 * BarbAlong, "top barb 2");
}

TEST(TracerCote, ALineThatCannotBeDrawnIsLeftOutAndTheNextOneIsDrawn) {
    // A size that is not a number spoils the four barbs, not the line.
    RecordingTarget cible;
    TracerCote(cible, 500, 300, 1000, 0, 0, -1, std::numeric_limits<double>::quiet_NaN());
    const auto lines = cible.operationsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    expectLine(lines[0], 0, 300, 1000, 300, "dimension line");
}

TEST(InitialiserZoom, TheBandCoversTheWholePictureAndKeepsItsVisibility) {
    RecordingTarget image({.scaleWidth = 9000, .scaleHeight = 4500});
    BandeZoom bande{120, 340, 560, 780, true};
    InitialiserZoom(image, bande);
    EXPECT_EQ(bande.Left, 0);
    EXPECT_EQ(bande.Top, 0);
    EXPECT_EQ(bande.Width, 9000);
    EXPECT_EQ(bande.Height, 4500);
    EXPECT_TRUE(bande.Visible);
}

}  // namespace
