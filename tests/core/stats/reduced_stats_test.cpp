// The statistics of the pairs kept without their outliers.
#include <gtest/gtest.h>

#include <vector>

#include "core/stats/reduced_stats.h"

namespace {

using stats::CalcOutcome;
using stats::reducedStatistics;
using stats::Verdict;

TEST(ReducedStatistics, FourKeptPairsGiveThePanelValues)
{
    const std::vector<double> x{10.0, 12.0, 9.5, 11.0}, y{10.2, 11.9, 9.5, 11.3};
    const auto r = reducedStatistics(x, y, "1.00", false);
    ASSERT_FALSE(r.refused());
    const stats::Calculation& c = r.calc;
    EXPECT_EQ(c.moments.n, 4u);
    EXPECT_NEAR(c.moments.meanX, 10.625, 1e-12);
    EXPECT_NEAR(c.moments.meanY, 10.725, 1e-12);
    EXPECT_NEAR(c.r, 0.9864, 0.00005);
    EXPECT_EQ(c.pearson.verdict, Verdict::P05);
    EXPECT_EQ(c.rs, 1.0);
    EXPECT_EQ(c.spearman.verdict, Verdict::NotTested);  // a perfect rs gets no test
    EXPECT_NEAR(c.leastSquares.intercept, 0.5322, 0.00005);
    EXPECT_NEAR(c.leastSquares.slope, 0.9593, 0.00005);
    EXPECT_NEAR(r.syx, 0.21668, 0.000005);
    EXPECT_NEAR(c.structural.intercept, 0.3961, 0.00005);
    EXPECT_NEAR(c.structural.slope, 0.9721, 0.00005);
    EXPECT_NEAR(c.structural.syx, 0.1559, 0.00005);
    EXPECT_FALSE(r.lsSyxUnavailable);
    EXPECT_FALSE(r.demingSyxUnavailable);
}

TEST(ReducedStatistics, SwitchesAndEdges)
{
    struct Case {
        const char* name;
        std::vector<double> x, y;
        bool skipSpearman;
        bool lsSyxOff, demingSyxOff, line;
        double syx;
        Verdict pearson;
        double rs;
    };
    const Case cases[] = {
        // Two pairs: no tests, no Syx of either line, rs still computed.
        {"two pairs", {1, 2}, {3, 5}, false, true, true, true, 0, Verdict::NotTested, 1},
        // Points on the line y = x: the variance term is exactly 0.
        {"V exactly 0", {0, 1, 2}, {0, 1, 2}, false, false, false, true, 0, Verdict::NotTested, 1},
        // Skipped rs reads 0 while r has its test.
        // A table laid out by hand.
        // clang-format off
        {"skipped rs", {1, 2, 3, 4, 5}, {2, 1, 4, 3, 6}, true, false, false, true, 1.2649111, Verdict::NotSignificant, 0},
        // clang-format on
        // Sxy = 0: no structural line and no Syx'.
        {"no covariance", {1, 2, 3}, {1, 3, 1}, false, false, true, false, 1.6329932, Verdict::NotSignificant, 0.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = reducedStatistics(c.x, c.y, "1.00", c.skipSpearman);
        ASSERT_FALSE(r.refused());
        EXPECT_EQ(r.lsSyxUnavailable, c.lsSyxOff);
        EXPECT_EQ(r.demingSyxUnavailable, c.demingSyxOff);
        EXPECT_EQ(r.calc.structural.lineAvailable, c.line);
        EXPECT_NEAR(r.syx, c.syx, 1e-6);
        EXPECT_EQ(r.calc.pearson.verdict, c.pearson);
        EXPECT_EQ(r.calc.rs, c.rs);
        if (c.demingSyxOff) {
            EXPECT_EQ(r.calc.structural.syx, 0.0);
        }
    }
}

TEST(ReducedStatistics, SetsWithoutACorrelationAreRefused)
{
    const std::vector<double> one{1}, same{4, 4, 4}, spread{1, 2, 3};
    EXPECT_EQ(reducedStatistics(one, one, "1.00", false).calc.outcome, CalcOutcome::TooFewPairs);
    EXPECT_EQ(reducedStatistics(same, spread, "1.00", false).calc.outcome, CalcOutcome::NoSpread);
    EXPECT_EQ(reducedStatistics(spread, same, "1.00", false).calc.outcome, CalcOutcome::NoSpread);
    EXPECT_TRUE(reducedStatistics(same, spread, "1.00", false).refused());
}

}  // namespace
