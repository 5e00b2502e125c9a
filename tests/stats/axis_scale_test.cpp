/*
 * Pins autoAxisScale, which divides an axis from 0 into five steps, to worked values for the step,
 * the axis end and the tick positions.
 */
#include <gtest/gtest.h>

#include "stats/axis_scale.h"

namespace {

using stats::autoAxisScale;

TEST(AxisScale, WorkedTableWithFiveDivisions) {
    struct Case {
        double largest;
        int d;
        double step, max;
    };
    // With 45.6 and d = 1, a fifth is 9.12, rounded to 9.1; (45.6 + 9.1) / 5 = 10.94 rounds to
    // 10.9 and is cut to 10, so the axis ends at 50.
    const Case cases[] = {
        {87, 0, 21, 105},      {87.3, 1, 21, 105},     {45.6, 1, 10, 50},
        {7.9, 1, 1, 5},        {0.87, 2, 0.21, 1.05},  {2, 0, 1, 5},
        {0.01, 2, static_cast<double>(0.1f), 0.5},     {-3, 0, -1, -5},
        {1.0, 1, 0.2, 1.0},    {0.9, 1, 0.2, 1.0},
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

TEST(AxisScale, TicksAreMultiplesOfTheStep) {
    const auto s = autoAxisScale(87.3, 1);
    // Nine ticks are filled although the axis has five steps: tick 9 is 189 while the axis ends at
    // 105.
    for (int k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(s.ticks[k - 1], 21.0 * k);
    const auto neg = autoAxisScale(-3, 0);
    EXPECT_EQ(neg.ticks[0], -1.0);
    EXPECT_EQ(neg.ticks[8], -9.0);
}

TEST(AxisScale, WholeIntervalsAreCutNotRounded) {
    // widened interval 1.0 stays 1, 1.9 becomes 1, 0.9 is left alone
    EXPECT_EQ(autoAxisScale(4.2, 1).step, 1.0);   // 0.8 -> (4.2+0.8)/5 = 1.0
    EXPECT_EQ(autoAxisScale(7.9, 1).step, 1.0);
    EXPECT_DOUBLE_EQ(autoAxisScale(3.8, 1).step, 0.9);  // 0.8 -> (3.8+0.8)/5 = 0.92 -> 0.9
}

}  // namespace
