#include "core/BoundedArray.h"
#include "core/Helpers.h"
#include "core/RuntimeError.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>

using namespace zel;

TEST(Helpers, MinAndMaxKeepTheFirstWhenEqual) {
    EXPECT_EQ(ValeurMin(2, 3), 2);
    EXPECT_EQ(ValeurMin(3, 2), 2);
    EXPECT_EQ(ValeurMax(2, 3), 3);
    EXPECT_EQ(ValeurMax(3, 2), 3);
    // -0 and +0 compare equal: the first argument comes back, sign included.
    EXPECT_TRUE(std::signbit(ValeurMin(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(ValeurMax(-0.0, 0.0)));
}

TEST(Helpers, ShellSortTouchesOnlyOneToN) {
    struct Case {
        int n;
        std::vector<double> before, after;  // elements 0 .. 6, element 0 never touched
    } cases[] = {
        {5, {9, 5, 3, 3, 1, 4, -1}, {9, 1, 3, 3, 4, 5, -1}},
        {1, {9, 5, 3, 3, 1, 4, -1}, {9, 5, 3, 3, 1, 4, -1}},
        {0, {9, 5, 3, 3, 1, 4, -1}, {9, 5, 3, 3, 1, 4, -1}},
        {6, {0, 6, 5, 4, 3, 2, 1}, {0, 1, 2, 3, 4, 5, 6}},
        {6, {0, 2, 2, 2, 2, 2, 2}, {0, 2, 2, 2, 2, 2, 2}},
        {6, {0, 1.5, -3, 1e6, 0, -3, 7}, {0, -3, -3, 0, 1.5, 7, 1e6}},
    };
    for (const auto& c : cases) {
        BoundedArray<double> a(0, 6);
        for (int i = 0; i <= 6; ++i)
            a[i] = c.before[static_cast<size_t>(i)];
        TriShell(c.n, a);
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(a[i], c.after[static_cast<size_t>(i)]) << "n = " << c.n << ", element " << i;
    }
    BoundedArray<double> tooShort(1, 3);
    EXPECT_THROW(TriShell(5, tooShort), RuntimeError);
}

TEST(Helpers, ValueEntryBoxTellsCancelApartFromEveryTypedText) {
    HeadlessPlatform headless;
    ScopedPlatform scoped(headless);
    struct Case { std::optional<std::string> typed; std::optional<std::string> result; } cases[] = {
        {"  12.5 ", "12.5"},
        {"ANNULER", "ANNULER"},  // the word typed and OK: text for the caller to check
        {" ANNULER ", "ANNULER"},
        {"7", "7"},              // the initial text accepted unchanged
        {"", ""},
        {std::nullopt, std::nullopt},  // Cancel
    };
    for (const auto& c : cases) {
        headless.scriptedInputs = {c.typed};
        EXPECT_EQ(SaisirValeur("Charge", "Valeur", "kN/m", "7", 10), c.result);
    }
}

TEST(Helpers, WaitLetsEventsThroughUntilTheSecondsHaveTurned) {
    HeadlessPlatform headless;
    ScopedPlatform scoped(headless);
    Attendre(0);
    EXPECT_EQ(headless.eventPumps, 1);
    Attendre(std::nan(""));  // ends at once instead of never
    EXPECT_EQ(headless.eventPumps, 2);
    auto start = std::chrono::steady_clock::now();
    Attendre(1);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The clock counts whole seconds: from just over 0 to 1 second.
    EXPECT_LE(elapsed, 1.5);
    EXPECT_GT(headless.eventPumps, 3);
}

TEST(Helpers, CellUnderThePointWithStrictBorders) {
    std::vector<GridSpan> columns = {{0, 100}, {100, 50}, {150, 80}};
    std::vector<GridSpan> rows = {{0, 20}, {20, 20}};
    struct Case { double x, y; int column, row; } cases[] = {
        {-5, 10, -1, -1},   // left of the first column
        {50, 10, 0, 0},
        {120, 30, 1, 1},
        {100, 10, -1, -1},  // on a column border
        {120, 20, 1, -1},   // on a row border
        {200, 99, 2, -1},   // below the last row
        {300, 10, -1, -1},
    };
    for (const auto& c : cases) {
        GridCell cell = CelluleSousPointeur(columns, rows, c.x, c.y);
        EXPECT_EQ(cell.column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
    }
}

TEST(Helpers, ZoomScrollBars) {
    EXPECT_FALSE(InitialiserDefilement(0, 0, 1, 0, 0, 100, 100));
    EXPECT_FALSE(InitialiserDefilement(0, 0, 1.00005, 0, 0, 100, 100));

    // Zoom 2: large change 1000 / Int(3) = 333, small 33.
    // Horizontal: origin -50, whole-view origin 0, width 100:
    //   (2 x 0 + 50) x 1000 / 100 / (2 - 1) = 500.
    // Vertical: origin -300 gives 3000, clamped to 1000.
    auto bars = InitialiserDefilement(-50, -300, 2, 0, 0, 100, 100);
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->horizontal.largeChange, 333);
    EXPECT_EQ(bars->horizontal.smallChange, 33);
    EXPECT_EQ(bars->horizontal.value, 500);
    EXPECT_EQ(bars->vertical.value, 1000);
    EXPECT_EQ(bars->vertical.minimum, 0);
    EXPECT_EQ(bars->vertical.maximum, 1000);

    // Zoom 4: 1000 / 5 = 200, small 20. Origin 100 past the whole view: clamped to 0.
    // (4 x 10 - 25) x 1000 / 200 / 3 = 25.
    bars = InitialiserDefilement(100, 25, 4, 10, 10, 100, 200);
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->horizontal.largeChange, 200);
    EXPECT_EQ(bars->horizontal.smallChange, 20);
    EXPECT_EQ(bars->horizontal.value, 0);
    EXPECT_EQ(bars->vertical.value, 25);

    EXPECT_THROW(InitialiserDefilement(0, 0, 2, 0, 0, 0, 100), RuntimeError);
}
