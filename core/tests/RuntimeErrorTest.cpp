#include "core/BoundedArray.h"
#include "core/ErrorBox.h"
#include "core/RuntimeError.h"
#include "core/tests/TestSupport.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zel;
using zel::test::errorNumberOf;

TEST(RuntimeError, CheckedOperationsRaiseTheOldPlatformErrors) {
    EXPECT_EQ(errorNumberOf([] { checkedDivide(1, 0); }), ErrorNumber::DivisionByZero);
    EXPECT_EQ(errorNumberOf([] { checkedDivide(0, 0); }), ErrorNumber::DivisionByZero);
    EXPECT_EQ(errorNumberOf([] { checkedSqrt(-1e-12); }), ErrorNumber::InvalidCall);
    EXPECT_EQ(errorNumberOf([] { toInteger(32767.6); }), ErrorNumber::Overflow);
    EXPECT_EQ(errorNumberOf([] { toInteger(std::nan("")); }), ErrorNumber::Overflow);
    EXPECT_EQ(errorNumberOf([] { checkedFinite(INFINITY); }), ErrorNumber::Overflow);
    EXPECT_EQ(errorNumberOf([] { checkedPow(-8, 1.0 / 3.0); }), ErrorNumber::InvalidCall);
    EXPECT_DOUBLE_EQ(checkedDivide(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(checkedSqrt(0), 0.0);
}

TEST(RuntimeError, NarrowingRoundsHalfToEven) {
    // The old platform's CInt: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2.
    struct Case { double x; int expected; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.6, 3}, {-32768.4, -32768}, {32767.4, 32767}};
    for (const auto& c : cases)
        EXPECT_EQ(toInteger(c.x), c.expected) << c.x;
    EXPECT_EQ(toLong(2147483647.0), 2147483647);
}

TEST(BoundedArray, KeepsDeclaredBoundsAndRefusesOthers) {
    BoundedArray<double> a(0, 2);
    a[2] = 5;
    EXPECT_EQ(a.lower(), 0);
    EXPECT_EQ(a.upper(), 2);
    EXPECT_THROW(a[3], RuntimeError);
    EXPECT_THROW(a[-1], RuntimeError);
    a.redimPreserve(4);
    EXPECT_EQ(a[2], 5);
    EXPECT_EQ(a.upper(), 4);

    BoundedArray<int> one(1, 3);
    EXPECT_THROW(one[0], RuntimeError);
    one.redim(1, 0);
    EXPECT_TRUE(one.empty());

    BoundedArray2<int> m(1, 2, 0, 3);
    m(2, 3) = 7;
    EXPECT_EQ(m(2, 3), 7);
    EXPECT_THROW(m(0, 0), RuntimeError);
    EXPECT_THROW(m(1, 4), RuntimeError);
}

TEST(ErrorBox, GuardedShowsTaggedBoxAndReturnsNeutral) {
    HeadlessPlatform p;
    ScopedPlatform scope(p);
    double r = guarded("LireZEL", -1.0, [] { return checkedDivide(1, 0); });
    EXPECT_EQ(r, -1.0);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text, "[LireZEL]:Division by zero");
    EXPECT_EQ(p.messages[0].title, "Orvelle");
    EXPECT_EQ(p.beeps, 1);
}
