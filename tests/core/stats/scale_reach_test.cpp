// Every automatic scale of the plots reaches the values it plots, for data
// in thousandths, in tens of thousands, below zero and across zero: a step
// rounded to the decimals in use must never end the axis short of a pair.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numeric/rounding.h"
#include "core/stats/axis_scale.h"
#include "core/stats/graph_figures.h"

namespace {

// A range of data and the decimals they are shown with.
struct Range {
    double lo, hi;
    int d;
};

std::string named(const Range& r)
{
    return "[" + std::to_string(r.lo) + ", " + std::to_string(r.hi) + "] d=" + std::to_string(r.d);
}

// The ranges swept: each family at its own decimals, the ends stepped in
// units of those decimals so that every rounding of the step is met.
std::vector<Range> sweep()
{
    std::vector<Range> out;
    const auto family = [&out](int d, double from, double to, double by) {
        const double unit = std::pow(10.0, -d);
        for (double a = from; a <= to + 1e-12; a += by)
            for (double b = from; b <= to + 1e-12; b += by)
                if (a <= b) out.push_back({numeric::roundR(a / unit, 0) * unit, numeric::roundR(b / unit, 0) * unit, d});
    };
    family(3, -0.150, 0.150, 0.003);  // thousandths: ΔpH
    family(1, -15.0, 15.0, 0.3);      // base excess
    family(0, -60000, 60000, 1700);   // tens of thousands
    family(2, -3.0, 3.0, 0.07);
    family(0, -30, 30, 1);
    return out;
}

TEST(ScaleReach, TheMonitorAxisHoldsItsSmallestAndLargestValue)
{
    for (const Range& r : sweep())
        for (int n : {4, 5, 7, 10}) {
            const stats::AxisScale s = stats::autoAxisScale({r.lo, r.hi}, r.d, n);
            ASSERT_LE(s.min, r.lo) << named(r) << " N=" << n;
            ASSERT_GE(s.max, r.hi) << named(r) << " N=" << n;
            ASSERT_GT(s.step, 0) << named(r) << " N=" << n;
        }
}

TEST(ScaleReach, TheDifferencePlotsYAxisHoldsTheLargestDifference)
{
    for (const Range& r : sweep())
        for (int n : {4, 6, 8, 10}) {
            const stats::SymmetricScale s = stats::autoDiffYScale(r.hi, r.lo, r.d, stats::decimalUnit(r.d), n);
            const double largest = std::max(std::fabs(r.lo), std::fabs(r.hi));
            ASSERT_GE(s.limit, largest) << named(r) << " D=" << n << " interval " << s.interval;
        }
}

// The small-unit row: 40 pairs whose differences reach -0.012 at three
// decimals were drawn on +/-0.010.
TEST(ScaleReach, DifferencesInThousandthsBelowZero)
{
    const stats::SymmetricScale s = stats::autoDiffYScale(-0.001, -0.012, 3, stats::decimalUnit(3), 10);
    EXPECT_GE(s.limit, 0.012);
    EXPECT_NEAR(s.interval, 0.002, 1e-12);
    // Whole-number steps are taken upward too: 12 at no decimals.
    EXPECT_GE(stats::autoDiffYScale(-1, -12, 0, 1, 10).limit, 12);
}

TEST(ScaleReach, TheResidualPlotsYAxisHoldsTheLargestResidual)
{
    // Standardized residuals lie within a few units, whatever the data.
    for (int d = 0; d <= 4; ++d)
        for (double lo = -7; lo <= 0; lo += 0.13)
            for (double hi = 0; hi <= 7; hi += 0.11)
                for (int n : {4, 6, 8, 10}) {
                    const stats::ResidualInterval i = stats::autoResidualInterval(hi, lo, stats::decimalUnit(d), d);
                    const stats::SymmetricScale s = stats::plainResidualScale(i.interval, std::nullopt, d, n);
                    ASSERT_GE(s.limit, std::max(-lo, hi)) << lo << " " << hi << " d=" << d << " D=" << n;
                }
}

}  // namespace
