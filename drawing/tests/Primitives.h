#pragma once
// Expected primitives of a recorded outline, compared one by one.

#include "output/RecordingTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel::testing {

struct Primitive {
    RecordedOperation::Kind kind;
    // Line: its ends. Arc: centre (x1, y1), radius, start and end angles.
    // Circle: centre (x1, y1) and radius.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0, start = 0, end = 0;
};

inline Primitive line(double x1, double y1, double x2, double y2) {
    return {RecordedOperation::Kind::Line, x1, y1, x2, y2};
}
inline Primitive arc(double x, double y, double radius, double start, double end) {
    return {RecordedOperation::Kind::Arc, x, y, 0, 0, radius, start, end};
}
inline Primitive circle(double x, double y, double radius) {
    return {RecordedOperation::Kind::Circle, x, y, 0, 0, radius};
}

// Recorded operations, in order, against the expected ones, to within
// `tolerance` target units (angles to 1e-9).
inline void expectPrimitives(const std::vector<RecordedOperation>& ops,
                             const std::vector<Primitive>& expected, double tolerance = 1e-6) {
    ASSERT_EQ(ops.size(), expected.size());
    for (size_t i = 0; i < ops.size(); ++i) {
        const RecordedOperation& op = ops[i];
        const Primitive& e = expected[i];
        const std::string at = "primitive " + std::to_string(i + 1);
        ASSERT_EQ(op.kind, e.kind) << at;
        EXPECT_NEAR(op.x1, e.x1, tolerance) << at;
        EXPECT_NEAR(op.y1, e.y1, tolerance) << at;
        if (e.kind == RecordedOperation::Kind::Line) {
            EXPECT_NEAR(op.x2, e.x2, tolerance) << at;
            EXPECT_NEAR(op.y2, e.y2, tolerance) << at;
        } else {
            EXPECT_NEAR(op.radius, e.radius, tolerance) << at;
        }
        if (e.kind == RecordedOperation::Kind::Arc) {
            EXPECT_NEAR(op.start, e.start, 1e-9) << at;
            EXPECT_NEAR(op.end, e.end, 1e-9) << at;
        }
    }
}

// Every operation the target recorded.
inline void expectPrimitives(const RecordingTarget& cible, const std::vector<Primitive>& expected,
                             double tolerance = 1e-6) {
    expectPrimitives(cible.operations(), expected, tolerance);
}

}  // namespace zel::testing
