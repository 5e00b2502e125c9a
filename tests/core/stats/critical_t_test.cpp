#include <gtest/gtest.h>

#include <cmath>

#include "core/stats/critical_t.h"

namespace {

using stats::criticalT;
using stats::kSignificanceLevels;
using stats::normalUpperPoint;

struct TRow {
    int df;
    double t0005, t005, t025;
};

// Reference points of the expansion, to four decimals.
const TRow kTable[] = {
    {1, 92.0958, 28.4440, 9.7214},  {2, 21.2932, 8.7548, 4.1743}, {3, 11.3888, 5.6431, 3.1609},
    {5, 6.6995, 4.0081, 2.5690},    {8, 5.0145, 3.3511, 2.3065},  {10, 4.5744, 3.1670, 2.2288},
    {28, 3.6717, 2.7626, 2.0491},   {30, 3.6438, 2.7493, 2.0430}, {100, 3.3888, 2.6253, 1.9846},
    {1000, 3.2987, 2.5802, 1.9630},
};

TEST(CriticalT, TableAtTheThreeLevels)
{
    for (const TRow& row : kTable) {
        const double expected[3] = {row.t0005, row.t005, row.t025};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(criticalT<double>(kSignificanceLevels[k], row.df), expected[k], 0.00005)
                << "df " << row.df << " level " << k;
        }
    }
}

TEST(CriticalT, SixDecimalsAtTheTestLevels)
{
    const TRow rows[] = {
        {1, 92.095823, 28.443965, 9.721404}, {2, 21.293205, 8.754755, 4.174308}, {3, 11.388757, 5.643056, 3.160857},
        {10, 4.574419, 3.167018, 2.228841},  {30, 3.643795, 2.749309, 2.042971}, {100, 3.388795, 2.625296, 1.984622},
    };
    for (const TRow& row : rows) {
        const double expected[3] = {row.t0005, row.t005, row.t025};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(criticalT<double>(kSignificanceLevels[k], row.df), expected[k], 0.0000005)
                << "df " << row.df << " level " << k;
    }
}

TEST(CriticalT, NormalPointsAndSignRule)
{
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

TEST(CriticalT, LevelsAreSinglePrecisionDecimals)
{
    EXPECT_EQ(kSignificanceLevels[0], 0.0005000000237487257);
    EXPECT_EQ(kSignificanceLevels[1], 0.004999999888241291);
    EXPECT_EQ(kSignificanceLevels[2], 0.02500000037252903);
}

// Over the whole range of degrees of freedom the expansion falls towards the
// normal point, and the single-precision form agrees with the double one.
TEST(CriticalT, DecreasingInDfAndFloatAgrees)
{
    for (int k = 0; k < 3; ++k) {
        const double p = kSignificanceLevels[k];
        const double u = normalUpperPoint<double>(p);
        double previous = criticalT<double>(p, 1);
        for (int df = 2; df <= 1000; ++df) {
            const double t = criticalT<double>(p, df);
            ASSERT_LT(t, previous) << df;
            ASSERT_GT(t, u) << df;
            const float tf = criticalT<float>(static_cast<float>(p), static_cast<float>(df));
            ASSERT_NEAR(tf, t, t * 2e-6) << df;
            previous = t;
        }
    }
}

// The approximation against the exact quantiles of Student's t (standard
// tables, four decimals), as a documented error band: the relative error
// approx/exact - 1 at each level must stay inside the band of its row, so a
// change to the approximation shows here even where the table above would
// be updated with it. Small samples fall short of the exact point.
struct ExactRow {
    int df;
    double exact[3];  // t at 0.0005, 0.005, 0.025
    double band[3];   // largest |relative error| allowed
};
const ExactRow kExact[] = {
    {1, {636.6192, 63.6567, 12.7062}, {0.86, 0.56, 0.24}},  {2, {31.5991, 9.9248, 4.3027}, {0.33, 0.12, 0.031}},
    {3, {12.9240, 5.8409, 3.1824}, {0.12, 0.035, 0.007}},   {5, {6.8688, 4.0321, 2.5706}, {0.025, 0.006, 0.001}},
    {8, {5.0413, 3.3554, 2.3060}, {0.006, 0.002, 0.001}},   {10, {4.5869, 3.1693, 2.2281}, {0.003, 0.001, 0.001}},
    {28, {3.6739, 2.7633, 2.0484}, {0.001, 0.001, 0.001}},  {30, {3.6460, 2.7500, 2.0423}, {0.001, 0.001, 0.001}},
    {100, {3.3905, 2.6259, 1.9840}, {0.001, 0.001, 0.001}}, {1000, {3.3003, 2.5808, 1.9623}, {0.001, 0.001, 0.001}},
};

TEST(CriticalT, ErrorAgainstTheExactQuantiles)
{
    for (const ExactRow& row : kExact) {
        for (int k = 0; k < 3; ++k) {
            const double error = criticalT<double>(kSignificanceLevels[k], row.df) / row.exact[k] - 1.0;
            EXPECT_LE(std::fabs(error), row.band[k]) << "df " << row.df << " level " << k;
            if (row.df <= 3) {
                EXPECT_LT(error, 0.0) << "df " << row.df << " level " << k;
            }
        }
    }
    // The worst case the program meets: one degree of freedom at 0.025.
    const double t1 = criticalT<double>(kSignificanceLevels[2], 1);
    EXPECT_NEAR(t1, 9.72, 0.005);
    EXPECT_NEAR(t1 / 12.7062 - 1.0, -0.235, 0.005);
}

TEST(CriticalT, NoPointOutsideTheDomain)
{
    for (double p : {0.0, 1.0, -0.1, 1.5, std::nan("")}) {
        EXPECT_TRUE(std::isnan(normalUpperPoint<double>(p))) << p;
        EXPECT_TRUE(std::isnan(criticalT<double>(p, 10))) << p;
    }
    for (double df : {0.0, 0.5, -3.0, std::nan("")}) EXPECT_TRUE(std::isnan(criticalT<double>(0.025, df))) << df;
    EXPECT_TRUE(std::isnan(criticalT<float>(0.0f, 10.0f)));
    EXPECT_FALSE(std::isnan(criticalT<double>(0.025, 1)));
}

}  // namespace
