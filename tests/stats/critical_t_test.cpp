/*
 * Compares criticalT and normalUpperPoint with reference values, then checks sign, order and
 * single against double precision. The significance levels come from kSignificanceLevels, so the
 * tests use exactly the values that it holds.
 */
#include <gtest/gtest.h>

#include "stats/critical_t.h"

namespace {

using stats::criticalT;
using stats::kSignificanceLevels;
using stats::normalUpperPoint;

// One row of references, its columns in the order of kSignificanceLevels. The expansion is far
// from the exact t at few degrees of freedom: at df = 1 it gives 9.7214, where the exact point is
// 12.706.
struct TRow {
    int df;
    double t0005, t005, t025;
};

// Reference points of the expansion, to four decimals.
const TRow kTable[] = {
    {1, 92.0958, 28.4440, 9.7214},  {2, 21.2932, 8.7548, 4.1743},  {3, 11.3888, 5.6431, 3.1609},
    {5, 6.6995, 4.0081, 2.5690},    {8, 5.0145, 3.3511, 2.3065},   {10, 4.5744, 3.1670, 2.2288},
    {28, 3.6717, 2.7626, 2.0491},   {30, 3.6438, 2.7493, 2.0430},  {100, 3.3888, 2.6253, 1.9846},
    {1000, 3.2987, 2.5802, 1.9630},
};

TEST(CriticalT, TableAtTheThreeLevels) {
    for (const TRow& row : kTable) {
        const double expected[3] = {row.t0005, row.t005, row.t025};
        for (int k = 0; k < 3; ++k) {
            // The tolerance is half a unit in the fourth decimal, the precision of the table.
            EXPECT_NEAR(criticalT<double>(kSignificanceLevels[k], row.df), expected[k], 0.00005)
                << "df " << row.df << " level " << k;
        }
    }
}

TEST(CriticalT, NormalPointsAndSignRule) {
    EXPECT_NEAR(normalUpperPoint<double>(kSignificanceLevels[0]), 3.28897, 0.000005);
    EXPECT_NEAR(normalUpperPoint<double>(kSignificanceLevels[1]), 2.57527, 0.000005);
    EXPECT_NEAR(normalUpperPoint<double>(kSignificanceLevels[2]), 1.96059, 0.000005);
    EXPECT_EQ(normalUpperPoint<double>(0.5), 0.0);
    EXPECT_EQ(criticalT<double>(0.5, 7), 0.0);
    EXPECT_NEAR(criticalT<double>(0.975, 10), -2.2288, 0.00005);
    EXPECT_NEAR(criticalT<double>(0.975, 10), -criticalT<double>(0.025, 10), 1e-3);
    EXPECT_GT(normalUpperPoint<double>(0.3), 0.0);
    EXPECT_LT(normalUpperPoint<double>(0.7), 0.0);
}

TEST(CriticalT, LevelsAreSinglePrecisionDecimals) {
    // A double 0.0005 differs from the widened single-precision value and would fail this exact
    // comparison.
    EXPECT_EQ(kSignificanceLevels[0], 0.0005000000237487257);
    EXPECT_EQ(kSignificanceLevels[1], 0.004999999888241291);
    EXPECT_EQ(kSignificanceLevels[2], 0.02500000037252903);
}

// Over the whole range of degrees of freedom the expansion falls towards the
// normal point, and the single-precision form agrees with the double one.
TEST(CriticalT, DecreasingInDfAndFloatAgrees) {
    for (int k = 0; k < 3; ++k) {
        const double p = kSignificanceLevels[k];
        const double u = normalUpperPoint<double>(p);
        // Seeded with df = 1, so that the strict decrease is tested from df = 2 onward.
        double previous = criticalT<double>(p, 1);
        for (int df = 2; df <= 1000; ++df) {
            const double t = criticalT<double>(p, df);
            ASSERT_LT(t, previous) << df;
            ASSERT_GT(t, u) << df;
            const float tf = criticalT<float>(static_cast<float>(p), static_cast<float>(df));
            // The tolerance is relative, about 17 single-precision epsilons.
            ASSERT_NEAR(tf, t, t * 2e-6) << df;
            previous = t;
        }
    }
}

}  // namespace
