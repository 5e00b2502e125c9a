/*
 * Checks descriptive statistics, the significance test of a coefficient and Spearman's rank
 * correlation against small hand-worked samples, then against long random columns. The coefficient
 * from spearman is passed on to testCoefficient with the number of pairs, which turns it into a t
 * value, degrees of freedom and a verdict. Exact comparisons are used where the arithmetic must
 * agree to the last bit, tolerances where the expected figure is rounded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "core/stats/calculation.h"
#include "core/stats/correlation.h"
#include "core/stats/ranks.h"

namespace {

using namespace stats;

TEST(Describe, TwoPassSampleStatistics)
{
    const std::vector<double> x{1, 2, 3, 4};
    const Descriptive d = describe(x);
    EXPECT_EQ(d.n, 4u);
    EXPECT_EQ(d.max, 4.0);
    EXPECT_EQ(d.min, 1.0);
    EXPECT_EQ(d.mean, 2.5);
    // Squared deviations 2.25 + 0.25 + 0.25 + 2.25 give 5, divided by n - 1 = 3.
    EXPECT_DOUBLE_EQ(d.sd, std::sqrt(5.0 / 3.0));

    // With one value n - 1 is zero, so the deviation has to come out as 0 and not NaN.
    const Descriptive one = describe(std::vector<double>{-7.25});
    EXPECT_EQ(one.n, 1u);
    EXPECT_EQ(one.max, -7.25);
    EXPECT_EQ(one.min, -7.25);
    EXPECT_EQ(one.sd, 0.0);

    const Descriptive none = describe(std::vector<double>{});
    EXPECT_EQ(none.n, 0u);
    // An empty sample yields these out-of-range bounds with max below min, so callers must look at
    // n first.
    EXPECT_EQ(none.max, -1e10);
    EXPECT_EQ(none.min, 1e10);
    EXPECT_EQ(none.mean, 0.0);
    EXPECT_EQ(none.sd, 0.0);

    // signed extremes
    const Descriptive neg = describe(std::vector<double>{-5, -2});
    // A maximum search started from 0 would wrongly report 0 here.
    EXPECT_EQ(neg.max, -2.0);
}

TEST(Significance, TenPairsWithRPointEight)
{
    // t = 0.8 * sqrt(8 / (1 - 0.64)) = 3.7712, with df = n - 2 = 8.
    const Significance s = testCoefficient(0.8, 10);
    EXPECT_NEAR(s.t, 3.7712, 0.00005);
    EXPECT_EQ(s.df, 8.0);
    EXPECT_EQ(s.verdict, Verdict::P01);
}

TEST(Significance, AllVerdicts)
{
    struct Case {
        double c;
        std::size_t n;
        Verdict verdict;
        double t;  // 0 without a test
    };
    const Case cases[] = {
        // three pairs: df 1, t = 10 lies between 9.7214 and 28.4440
        {std::sqrt(100.0 / 101.0), 3, Verdict::P05, 10.0},
        {0.99, 20, Verdict::P001, 29.7745},
        {-0.99, 20, Verdict::P001, 29.7745},
        {0.1, 20, Verdict::NotSignificant, 0.4264},
        {0.0, 5, Verdict::NotSignificant, 0.0},
        // no test: two pairs, a perfect coefficient, one rounded past 1
        {0.5, 2, Verdict::NotTested, 0.0},
        {1.0, 5, Verdict::NotTested, 0.0},
        {-1.0, 5, Verdict::NotTested, 0.0},
        {1.0000000000000002, 5, Verdict::NotTested, 0.0},
    };
    for (const Case& c : cases) {
        const Significance s = testCoefficient(c.c, c.n);
        EXPECT_EQ(s.verdict, c.verdict) << c.c;
        // t is a magnitude: -0.99 and 0.99 expect the same positive value.
        EXPECT_NEAR(s.t, c.t, 0.00005) << c.c;
    }
}

TEST(Significance, HugeStatisticIsStillAVerdict)
{
    // 1 - c * c is about 2e-14, so t is near 1.4e9, yet c is still below 1 and must be tested.
    const Significance s = testCoefficient(1.0 - 1e-14, 40000);
    EXPECT_GT(s.t, 1e6);
    EXPECT_EQ(s.verdict, Verdict::P001);
}

TEST(Spearman, FivePairsExample)
{
    const std::vector<double> x{1, 2, 3, 4, 5}, y{2, 1, 4, 3, 5};
    const auto s = spearman(x, y);
    ASSERT_TRUE(s);
    // Four rank differences of 1 and one of 0 give D = 4, and rs = 1 - 6 * 4 / (5 * 24) = 0.8.
    EXPECT_EQ(s->d, 4.0);
    EXPECT_DOUBLE_EQ(s->rs, 0.8);
    const Significance t = testCoefficient(s->rs, 5);
    EXPECT_NEAR(t.t, 2.3094, 0.00005);
    EXPECT_EQ(t.verdict, Verdict::NotSignificant);
}

TEST(Spearman, TiesAndCancel)
{
    // ranks X 1,2.5,2.5,4 and Y 2,2,2,4: D = 1 + 0.25 + 0.25 + 0 = 1.5
    const std::vector<double> x{10, 20, 20, 30}, y{5, 5, 5, 9};
    const auto s = spearman(x, y);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->d, 1.5);
    EXPECT_DOUBLE_EQ(s->rs, 1.0 - 9.0 / 60.0);
    // A stop callback that returns true leaves the result empty.
    EXPECT_FALSE(spearman(x, y, [] { return true; }));
}

// Columns long enough to be ranked and described side by side give what
// each column gives alone, bit for bit, and a stop asked for after the
// ranking still stops it.
TEST(Spearman, LongColumnsAsEachAlone)
{
    std::mt19937 gen(9);
    std::vector<double> x(40000), y(40000);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // 40000 draws from 90000 possible values guarantee a repeatable sample with many ties.
        x[i] = static_cast<double>(gen() % 90000) / 100.0;
        y[i] = static_cast<double>(gen() % 9000000) / 10000.0 - 20.0;
    }
    const std::vector<double> rx = tieRanks(x), ry = tieRanks(y);
    double d = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) d += (rx[i] - ry[i]) * (rx[i] - ry[i]);  // quarters: exact
    const auto s = spearman(x, y);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->d, d);

    const auto [dx, dy] = describeBoth(x, y);
    for (const auto& [both, alone] : {std::pair{dx, describe(x)}, std::pair{dy, describe(y)}}) {
        EXPECT_EQ(both.n, alone.n);
        EXPECT_EQ(both.min, alone.min);
        EXPECT_EQ(both.max, alone.max);
        EXPECT_EQ(both.mean, alone.mean);
        EXPECT_EQ(both.ss, alone.ss);
        EXPECT_EQ(both.sd, alone.sd);
    }

    int polls = 0;
    // The second poll asks for the stop; the count below also proves that polling ends there.
    EXPECT_FALSE(spearman(x, y, [&] { return ++polls == 2; }));
    EXPECT_EQ(polls, 2);
}

}  // namespace
