#include <gtest/gtest.h>

#include "core/stats/axis_scale.h"

#include "core/stats/calculation.h"

#include <array>
#include <cmath>
#include <vector>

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
        {0.01, 2, static_cast<double>(0.1f), 0.5},
        {1.0, 1, 0.2, 1.0},    {0.9, 1, 0.2, 1.0},
        // clang-format on
        // d = -1 rounds to tens
        {87, -1, 20, 100},
    };
    for (const Case& c : cases) {
        const auto s = autoAxisScale({0, c.largest}, c.d);
        EXPECT_EQ(s.min, 0.0) << c.largest;
        EXPECT_DOUBLE_EQ(s.step, c.step) << c.largest << " d" << c.d;
        EXPECT_DOUBLE_EQ(s.max, c.max) << c.largest << " d" << c.d;
    }
}

TEST(AxisScale, TicksAreMultiplesOfTheStep)
{
    const auto s = autoAxisScale({0, 87.3}, 1);
    for (int k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(s.ticks[k - 1], 21.0 * k);
    const auto neg = autoAxisScale({-8.1, -0.2}, 1);
    for (int k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(neg.ticks[k - 1], -10.0 + 2.0 * k);
}

TEST(AxisScale, WholeIntervalsAreCutNotRounded)
{
    // widened interval 1.0 stays 1, 1.9 becomes 1, 0.9 is left alone
    EXPECT_EQ(autoAxisScale({0, 4.2}, 1).step, 1.0);         // 0.8 -> (4.2+0.8)/5 = 1.0
    EXPECT_EQ(autoAxisScale({0, 4.9}, 1).step, 1.0);         // 1.0 -> (4.9+1.0)/5 = 1.18 -> 1.2 -> 1
    EXPECT_DOUBLE_EQ(autoAxisScale({0, 3.8}, 1).step, 0.9);  // 0.8 -> (3.8+0.8)/5 = 0.92 -> 0.9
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
        const auto s = autoAxisScale({0, c.largest}, c.d);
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
                const auto s = autoAxisScale({0, largest}, d, n);
                ASSERT_GE(s.max, largest) << largest << " d" << d << " n" << n;
            }
        }
    }
}

// Data at zero and above: the smallest value changes nothing.
TEST(AxisScale, TheSmallestValueAtZeroOrAboveIsNotUsed)
{
    for (const double smallest : {0.0, 0.5, 40.0, 87.0}) {
        const auto s = autoAxisScale({smallest, 87.3}, 1);
        EXPECT_EQ(s.min, 0.0) << smallest;
        EXPECT_EQ(s.step, 21.0) << smallest;
        EXPECT_EQ(s.max, 105.0) << smallest;
    }
}

// Data below zero: the axis starts a whole number of intervals below the
// smallest value and reaches the larger of the largest value and 0.
TEST(AxisScale, DataBelowZeroAreHeld)
{
    struct Case {
        double smallest, largest;
        int d, n;
        double min, step, max;
    };
    const Case cases[] = {
        // A table laid out by hand.
        // clang-format off
        {-8.1, -0.2, 1, 5, -10, 2, 0},      // base excess, X: 8.1 -> 1.6 -> 1.9 cut to 1 would end at -4
        {-8.4, -0.6, 1, 5, -10, 2, 0},      // base excess, Y
        {-9.5, 8.7, 1, 5, -10, 5, 15},      // across zero
        {-3, -3, 0, 5, -3, 1, 2},           // one value
        {-0.04, 0.02, 2, 5, -0.04, 0.02, 0.06},
        {-120, 880, 0, 5, -240, 240, 960},  // mostly above zero
        {-0.3, 0, 1, 5, -0.3, 0.1, 0.2},
        // clang-format on
    };
    for (const Case& c : cases) {
        const auto s = autoAxisScale({c.smallest, c.largest}, c.d, c.n);
        EXPECT_DOUBLE_EQ(s.min, c.min) << c.smallest << " " << c.largest;
        EXPECT_DOUBLE_EQ(s.step, c.step) << c.smallest << " " << c.largest;
        EXPECT_DOUBLE_EQ(s.max, c.max) << c.smallest << " " << c.largest;
    }
    // Over a sweep of spans at every number of decimals and divisions: both
    // ends held, zero on a tick, the interval whole from 1 up.
    for (int d = 0; d <= 4; ++d) {
        const double unit = std::pow(10.0, -d);
        for (int n = 4; n <= 10; ++n) {
            for (int k = 1; k <= 1500; ++k) {
                const double smallest = -k * unit * (k % 5 + 1);
                const double largest = smallest + k * unit * (k % 11);
                const auto s = autoAxisScale({smallest, largest}, d, n);
                const std::string at = std::to_string(smallest) + ".." + std::to_string(largest) + " d" +
                                       std::to_string(d) + " n" + std::to_string(n);
                ASSERT_LE(s.min, smallest) << at;
                ASSERT_GE(s.max, std::max(largest, 0.0)) << at;
                ASSERT_GT(s.step, 0.0) << at;
                ASSERT_NEAR(s.max, s.min + n * s.step, unit / 2) << at;
                const double multiples = -s.min / s.step;
                ASSERT_NEAR(multiples, std::round(multiples), 1e-6) << at;
                if (s.step >= 1) {
                    ASSERT_EQ(s.step, std::floor(s.step)) << at;
                }
            }
        }
    }
}

// The shared X data of two pairs with the structural line the calculation
// fits to them (λ 1): two pairs lie on it, so each is attributed a written X.
stats::AxisData onTheirLine(const std::array<double, 2>& first, const std::array<double, 2>& second)
{
    const std::vector<double> x = {first[0], second[0]}, y = {first[1], second[1]};
    const stats::Calculation c = stats::calculate(x, y, "1.00", false);
    const std::array<std::array<double, 2>, 2> pairs = {first, second};
    return stats::sharedXData(pairs, std::array{c.structural.intercept, c.structural.slope}, 1.0);
}

// Two pairs lie on their structural line, as the calculation fits it: each
// is attributed its own X, at every number of decimals, and the line's
// rounding residue neither takes the shared X axis below 0 (a pair at X = 0)
// nor an interval beyond the largest X. The pair means stay at 0 and above.
TEST(AxisScale, APairOnTheStructuralLineIsAttributedItsWrittenX)
{
    struct Row {
        int d;
        std::array<double, 2> far, near;
    };
    const Row rows[] = {
        // clang-format off
        {0, {34884, -1320}, {0, 0}},
        {0, {36811, -32546}, {0, 0}},
        {1, {359, -270.2}, {0, 0}},
        {1, {4904.3, -806.7}, {0, 0}},
        {1, {10.0, -6.7}, {0, 0}},           // the line's X of the far pair a residue beyond 10
        {2, {391.17, -271.4}, {0, 61}},
        {2, {208.13, -88.42}, {0, 0}},
        {2, {20.00, -17.42}, {0, 0}},
        {3, {33.948, -4.406}, {0, 0}},
        {3, {15.000, -0.716}, {0, 0}},
        {4, {1.4479, -1.3756}, {0, 0}},
        {4, {5.0000, -4.9837}, {0, 0}},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.far[0]) + "," + std::to_string(r.far[1]) + " d" + std::to_string(r.d));
        const stats::AxisData data = onTheirLine(r.far, r.near);
        EXPECT_EQ(data.smallest, 0.0);
        EXPECT_FALSE(std::signbit(data.smallest));
        EXPECT_EQ(data.largest, r.far[0]);
        const stats::AxisScale shared = autoAxisScale(data, r.d), own = autoAxisScale({0, r.far[0]}, r.d);
        EXPECT_EQ(shared.min, 0.0);
        EXPECT_EQ(shared.step, own.step);
        EXPECT_EQ(shared.max, own.max);
    }
}

// The sizes that bound the scale boxes: a size whatever its sign, the pair
// means joining X only once a value lies below zero.
TEST(AxisScale, PairAxisSizesAreSizesWhateverTheSign)
{
    struct Row {
        const char* what;
        std::vector<double> x, y;
        double xSize, ySize;
    };
    const Row rows[] = {
        {"no pairs", {}, {}, 0, 0},
        {"above zero: means never exceed a value", {10, 20}, {30, 5}, 20, 30},
        {"below zero", {-3.2, -0.2}, {-3.5, -0.6}, 3.35, 3.5},
        {"a Y far below lifts the X by the mean", {160, 74}, {-264127, 99}, 131983.5, 264127},
        {"at zero", {0, 0}, {0, 0}, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::array<double, 2> s = stats::pairAxisSizes(r.x, r.y);
        EXPECT_DOUBLE_EQ(s[0], r.xSize);
        EXPECT_DOUBLE_EQ(s[1], r.ySize);
    }
    EXPECT_DOUBLE_EQ(stats::sizeOf({-12.5, 8}), 12.5);
}

// Two pairs across zero lie on their structural line, as the calculation
// fits it: each is attributed the X it is written at, so the shared X axis
// is that of the written values; the line's residue a hair below -0.026
// took the first case to -0.028 in intervals of 0.014.
TEST(AxisScale, APairOnTheLineAcrossZeroIsAttributedItsWrittenX)
{
    struct Row {
        int d;
        std::array<double, 2> first, second;
        double min, step, max;
    };
    const Row rows[] = {
        // clang-format off
        {3, {0.026, -0.010}, {-0.026, 0.022}, -0.026, 0.013, 0.039},
        {1, {-8.1, 2.3}, {4.4, -1.9}, -9, 3, 6},
        {0, {-120, 45}, {880, -30}, -240, 240, 960},
        {2, {-3.75, 1.20}, {2.50, -0.85}, -4, 2, 6},
        {4, {-0.0261, 0.0105}, {0.0137, -0.0042}, -0.0288, 0.0096, 0.0192},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.first[0]) + "," + std::to_string(r.second[0]) + " d" + std::to_string(r.d));
        const stats::AxisData data = onTheirLine(r.first, r.second);
        const std::array<std::array<double, 2>, 2> pairs = {r.first, r.second};
        const stats::AxisData written = stats::sharedXData(pairs, std::nullopt, 1.0);
        EXPECT_EQ(data.smallest, written.smallest);
        EXPECT_EQ(data.largest, written.largest);
        const stats::AxisScale s = autoAxisScale(data, r.d);
        EXPECT_DOUBLE_EQ(s.min, r.min);
        EXPECT_DOUBLE_EQ(s.step, r.step);
        EXPECT_DOUBLE_EQ(s.max, r.max);
    }
}

// A scale shown anew in fewer decimals still spans what it spanned; one the
// decimals can show stays as it is.
TEST(AxisScale, AScaleInOtherDecimalsSpansWhatItSpanned)
{
    struct Row {
        const char* what;
        double min, step;
        int d;
        double wantMin, wantStep, wantMax;
    };
    const Row rows[] = {
        {"thousandths below zero at no decimals", -0.180, 0.036, 0, -1, 1, 4},
        {"thousandths below zero at one decimal", -0.180, 0.036, 1, -0.2, static_cast<double>(0.1f), 0.3},
        {"thousandths above zero at no decimals", 0.012, 0.005, 0, 0, 1, 5},
        {"a minimum rounded up goes a unit down", 2.6, 2.4, 0, 2, 3, 17},
        {"an interval falling short of the old end goes up", -0.5, 2, 0, -1, 3, 14},
        {"shown as it is", -16, 5, 1, -16, 5, 9},
        {"more decimals change nothing", -0.18, 0.036, 4, -0.18, 0.036, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const stats::AxisScale s = stats::scaleInDecimals(r.min, r.step, r.d, 5);
        EXPECT_DOUBLE_EQ(s.min, r.wantMin);
        EXPECT_DOUBLE_EQ(s.step, r.wantStep);
        EXPECT_DOUBLE_EQ(s.max, r.wantMax);
        EXPECT_LE(s.min, r.min + 1e-12);
        EXPECT_GE(s.max, r.min + 5 * r.step - 1e-12);
    }
}

// Data finer than the decimals: the automatic scale takes a tenth for the
// interval that rounds to nothing; the least scale holds them in units.
TEST(AxisScale, TheLeastScaleHoldsDataFinerThanTheDecimalsInUnits)
{
    struct Row {
        const char* what;
        double smallest, largest;
        int d, divisions;
        double wantMin, wantStep, wantMax;
    };
    const Row rows[] = {
        {"means across zero in thousandths at two decimals", -0.0105, 0.0075, 2, 5, -0.02, 0.01, 0.03},
        {"a minimum on a unit stays there", -0.01, 0.0075, 2, 5, -0.01, 0.01, 0.04},
        {"above zero the axis starts at 0", 0.0003, 0.0008, 2, 5, 0, 0.01, 0.05},
        {"all below zero reaches 0", -0.0042, -0.0011, 2, 4, -0.01, 0.01, 0.03},
        {"tenths at no decimals", -0.4, 0.7, 0, 5, -1, 1, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const stats::AxisScale s = stats::leastAxisScale({r.smallest, r.largest}, r.d, r.divisions);
        EXPECT_DOUBLE_EQ(s.min, r.wantMin);
        EXPECT_DOUBLE_EQ(s.step, r.wantStep);
        EXPECT_DOUBLE_EQ(s.max, r.wantMax);
        EXPECT_LE(s.min, r.smallest);
        EXPECT_GE(s.max, r.largest);
    }
    // Where the automatic scale takes the tenth, a check that refuses it
    // gets the least scale; one that takes it keeps it.
    const stats::AxisScale a = autoAxisScale({-0.0105, 0.0075}, 2, 5);
    EXPECT_DOUBLE_EQ(a.step, static_cast<double>(0.1f));
    const auto boundedBy = [](double bound) {
        return [bound](const stats::AxisScale& s) { return std::fabs(s.min) < bound && s.step < bound; };
    };
    EXPECT_DOUBLE_EQ(stats::takenAxisScale({-0.0105, 0.0075}, 2, 5, boundedBy(0.05)).min, -0.02);
    EXPECT_DOUBLE_EQ(stats::takenAxisScale({-0.0105, 0.0075}, 2, 5, boundedBy(1)).step, a.step);
}

TEST(IntervalRule, LowerLimitAndItsReplacement)
{
    struct Case {
        double value;
        int d, n;
        double largest, minimum, interval;
        bool tooSmall;
    };
    const Case cases[] = {
        {0.9, 0, 10, 150, 0, 1, false},  // 1 x 10 is not below 150 / 15
        {0.4, 0, 10, 150, 0, 15, true},  // rounds to 0; 10 x 15 reach 150
        {3.9, 1, 5, 300, 0, 60, true},   // 19.5 below 20
        {4, 1, 5, 300, 0, 4, false},
        {-2.5, 1, 5, 0, 0, 2.5, false},  // made absolute; no data yet: no limit
        {0.3, 0, 5, 0, 0, 0, false},     // no limit before the first calculation
        {0.4, 0, 0, 150, 0, 0, false},   // no divisions chosen: no limit, no division by 0
        {0.3, 1, 6, 27, 0, 0.3, false},  // 0.3 x 6 is 27 / 15 as written: equality passes
        {0.01, 0, 10, 5, 0, 1, true},    // a largest value below the divisions: one unit reaches it
        {0.01, 2, 10, 5, 0, 0.5, true},  // never the interval refused: 10 x 0.50 reach 5
        {2.499, 0, 5, 0, 0, 2, false},
        {2.4991, 0, 5, 0, 0, 3, false},
        // Specific gravity 1.0010 .. 1.0351: from 0 the divisions reach the
        // largest value; from 1.000 they reach it sooner than a fifteenth.
        {0.01, 4, 5, 1.0351, 0, 0.2071, true},
        {0.01, 4, 5, 1.0351, 1.0, 0.0139, true},
        {10, 0, 5, 1037, 0, 208, true},     // 207 x 5 would end the axis at 1035
        {0.1, 0, 5, 12, -18, 6, true},      // base excess -18 .. +12, from -18
        {0.01, 1, 4, 2.2, 1.0, 0.3, true},  // 1.0 + 4 x 0.3 reach 2.2 as written
        // Thousandths below 1, from 0 and from below zero: 0.0004 rounds to 0.
        {0.0004, 3, 5, 0.048, 0, 0.010, true},
        {0.0004, 3, 5, 0.048, -0.05, 0.020, true},
        {0.002, 3, 5, -0.012, -0.05, 0.002, false},  // a largest value below zero sets no limit
    };
    for (const Case& c : cases) {
        const stats::IntervalLimit r = stats::limitInterval(c.value, c.d, c.n, c.largest, c.minimum);
        EXPECT_DOUBLE_EQ(r.interval, c.interval) << c.value << " d=" << c.d << " n=" << c.n << " from " << c.minimum;
        EXPECT_EQ(r.tooSmall, c.tooSmall) << c.value << " d=" << c.d << " n=" << c.n;
    }
}

}  // namespace

// The graph and evaluation windows' limit: one unit of the decimals, judged
// on the value as given; half a unit would round up to the unit and pass.
TEST(IntervalRule, UnitLimitJudgesTheValueBeforeItIsRounded)
{
    struct Case {
        double value;
        int d, n;
        double largest, minimum, interval;
        bool tooSmall;
    };
    const Case cases[] = {
        {0.5, 0, 5, 3018, 0, 604, true},  // urine albumin in whole numbers
        {0.9999, 0, 5, 3018, 0, 604, true},
        {-0.5, 0, 5, 3018, 0, 604, true},
        {1, 0, 5, 3018, 0, 1, false},  // a zoom: the user's
        {1.4, 0, 5, 3018, 0, 1, false},
        {0.005, 2, 4, 40, 1, 9.75, true},
        {0.01, 2, 4, 40, 1, 0.01, false},
        {0.0005, 3, 5, 0.048, 0, 0.010, true},
        {0.1 + 0.2 - 0.3 + 0.001, 3, 5, 0.048, 0, 0.001, false},  // binary residue off one unit
    };
    for (const Case& c : cases) {
        const stats::IntervalLimit r =
            stats::limitInterval(c.value, c.d, c.n, c.largest, c.minimum, stats::LowerLimit::Unit);
        EXPECT_DOUBLE_EQ(r.interval, c.interval) << c.value << " d=" << c.d;
        EXPECT_EQ(r.tooSmall, c.tooSmall) << c.value << " d=" << c.d;
    }
}

// An interval nobody typed, under divisions or a minimum chosen since, holds
// the data: where its divisions from the minimum no longer reach the largest
// value it is too small, and gives way to the least interval that does,
// under either lower limit. One that still reaches stays, and so does any
// interval the user typed (his zoom).
TEST(IntervalRule, AnIntervalNobodyTypedStillReachesTheLargestValue)
{
    using stats::LowerLimit;
    using stats::Reach;
    struct Case {
        double value;
        int d, n;
        double largest, minimum;
        LowerLimit lower;
        Reach reach;
        double interval;
        bool tooSmall;
    };
    const Case cases[] = {
        // CRP 0.3 .. 280.0: 4 x 67.0 end at 268.0; 70.0 reaches 280.0.
        {67, 1, 4, 280, 0, LowerLimit::Fifteenth, Reach::Largest, 70, true},
        {67, 1, 4, 280, 0, LowerLimit::Fifteenth, Reach::Zoom, 67, false},
        {67, 1, 5, 280, 0, LowerLimit::Fifteenth, Reach::Largest, 67, false},
        // Potassium to 6.90 from -5.00: 5 x 2.38 end at 6.90 as written.
        {2, 2, 5, 6.9, -5, LowerLimit::Fifteenth, Reach::Largest, 2.38, true},
        {2, 2, 5, 6.9, -0.5, LowerLimit::Fifteenth, Reach::Largest, 2, false},
        // A minimum above the values reaches them whatever the interval.
        {2, 2, 5, 6.9, 8, LowerLimit::Fifteenth, Reach::Largest, 2, false},
        // The graph window: pair means to 15091.5, 4 x 3600 end at 14400.
        {3600, 0, 4, 15091.5, 0, LowerLimit::Unit, Reach::Largest, 3773, true},
        {3600, 0, 4, 15091.5, 0, LowerLimit::Unit, Reach::Zoom, 3600, false},
        // A symmetric axis from 0: differences to 2331 in 4 divisions.
        {560, 0, 4, 2331, 0, LowerLimit::Unit, Reach::Largest, 583, true},
        // Across zero in hundredths, from -40.00 to 60.25.
        {20, 2, 4, 60.25, -40, LowerLimit::Unit, Reach::Largest, 25.07, true},
        // No divisions: nothing to reach with.
        {20, 2, 0, 60.25, -40, LowerLimit::Unit, Reach::Largest, 20, false},
    };
    for (const Case& c : cases) {
        const stats::IntervalLimit r =
            stats::limitInterval(c.value, c.d, c.n, c.largest, c.minimum, c.lower, c.reach);
        EXPECT_DOUBLE_EQ(r.interval, c.interval) << c.value << " d=" << c.d << " n=" << c.n << " from " << c.minimum;
        EXPECT_EQ(r.tooSmall, c.tooSmall) << c.value << " d=" << c.d << " n=" << c.n << " from " << c.minimum;
    }
}
