#include <gtest/gtest.h>

#include "core/stats/axis_scale.h"

#include <cmath>

namespace {

using stats::autoAxisScale;

TEST(AxisScale, WorkedTableWithFiveDivisions)
{
    struct Case {
        double largest;
        int d;
        double step, max;
    };
    const Case cases[] = {
        // A table laid out by hand.
        // clang-format off
        {87, 0, 21, 105},      {87.3, 1, 21, 105},     {45.6, 1, 10, 50},
        {0.87, 2, 0.21, 1.05},  {2, 0, 1, 5},
        {0.01, 2, static_cast<double>(0.1f), 0.5},     {-3, 0, -1, -5},
        {1.0, 1, 0.2, 1.0},    {0.9, 1, 0.2, 1.0},
        // clang-format on
        // d = -1 rounds to tens
        {87, -1, 20, 100},
    };
    for (const Case& c : cases) {
        const auto s = autoAxisScale(c.largest, c.d);
        EXPECT_EQ(s.min, 0.0) << c.largest;
        EXPECT_DOUBLE_EQ(s.step, c.step) << c.largest << " d" << c.d;
        EXPECT_DOUBLE_EQ(s.max, c.max) << c.largest << " d" << c.d;
    }
}

TEST(AxisScale, TicksAreMultiplesOfTheStep)
{
    const auto s = autoAxisScale(87.3, 1);
    for (int k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(s.ticks[k - 1], 21.0 * k);
    const auto neg = autoAxisScale(-3, 0);
    EXPECT_EQ(neg.ticks[0], -1.0);
    EXPECT_EQ(neg.ticks[8], -9.0);
}

TEST(AxisScale, WholeIntervalsAreCutNotRounded)
{
    // widened interval 1.0 stays 1, 1.9 becomes 1, 0.9 is left alone
    EXPECT_EQ(autoAxisScale(4.2, 1).step, 1.0);         // 0.8 -> (4.2+0.8)/5 = 1.0
    EXPECT_EQ(autoAxisScale(4.9, 1).step, 1.0);         // 1.0 -> (4.9+1.0)/5 = 1.18 -> 1.2 -> 1
    EXPECT_DOUBLE_EQ(autoAxisScale(3.8, 1).step, 0.9);  // 0.8 -> (3.8+0.8)/5 = 0.92 -> 0.9
}

// Where the cut (or the rounding) ends the axis below the largest value, the
// interval goes up by one whole number (below 1, by one unit of d decimals).
TEST(AxisScale, TheAxisReachesTheLargestValue)
{
    struct Case {
        double largest;
        int d;
        double step, max;
    };
    const Case cases[] = {
        {12.0, 1, 3, 15},      // 2.88 -> 2.9, cut to 2: 0-10 would leave 12 off the axis
        {7.9, 1, 2, 10},       // 1.9 cut to 1: 0-5
        {6, 0, 2, 10},         // 1.4 -> 1: 0-5
        {14, 0, 3, 15},        // 3.4 -> 3: 0-15 holds 14, the rule stands
        {0.6, 1, 0.2, 1.0},    // 0.14 -> 0.1: 0-0.5
        {5.04, 1, 2, 10},      // a value with more decimals than shown stays on the axis
        {0.06, 2, 0.02, 0.1},  // 0.014 -> 0.01: 0-0.05
        {104, -1, 30, 150},    // tens: 20 would end at 100
    };
    for (const Case& c : cases) {
        const auto s = autoAxisScale(c.largest, c.d);
        EXPECT_DOUBLE_EQ(s.step, c.step) << c.largest << " d" << c.d;
        EXPECT_DOUBLE_EQ(s.max, c.max) << c.largest << " d" << c.d;
        EXPECT_DOUBLE_EQ(s.ticks[4], c.max) << c.largest << " d" << c.d;
    }
    // Over a sweep of values at every number of decimals and divisions.
    for (int d = 0; d <= 4; ++d) {
        const double unit = std::pow(10.0, -d);
        for (int n = 4; n <= 10; ++n) {
            for (int k = 1; k <= 3000; ++k) {
                const double largest = k * unit * (k % 7 + 1);
                const auto s = autoAxisScale(largest, d, n);
                ASSERT_GE(s.max, largest) << largest << " d" << d << " n" << n;
            }
        }
    }
}

}  // namespace
