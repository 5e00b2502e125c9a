// The statistics a report page prints: all pairs as the calculation left
// them, or the pairs kept without the screened outliers, fitted again.
#include <gtest/gtest.h>

#include <vector>

#include "core/stats/page_statistics.h"
#include "core/stats/page_stats.h"

namespace {

std::vector<stats::Pair> line(std::vector<double> x, std::vector<double> y)
{
    std::vector<stats::Pair> p;
    for (std::size_t i = 0; i < x.size(); ++i) p.push_back({x[i], y[i]});
    return p;
}

std::vector<stats::Pair> tenPairs()
{
    std::vector<stats::Pair> p;
    const double y[] = {1.2, 1.9, 3.4, 3.8, 5.1, 6.3, 6.8, 8.2, 9.1, 9.7};
    for (int i = 0; i < 10; ++i) p.push_back({double(i + 1), y[i]});
    return p;
}

}  // namespace

TEST(PageStatistics, AllPairsTakeTheCalculationsFiguresUnchanged)
{
    stats::StoredResults stored;
    stored.r = 0.123456789;
    stored.rs = 0.5;
    stored.lsIntercept = 1.5;
    stored.lsSlope = 0.25;
    stored.syx = 0.75;
    stored.structuralAvailable = false;
    const std::vector<int> listed{2, 3};
    const auto pairs = tenPairs();
    const stats::PageStatistics p = stats::pageStatistics(stats::pageSelection(pairs, false, listed), "1.00", stored);
    EXPECT_EQ(p.n(), 10u);
    ASSERT_FALSE(p.rows.empty());
    EXPECT_EQ(p.rows.front(), 1);
    EXPECT_EQ(p.rows.back(), 10);
    EXPECT_EQ(p.r, stored.r);
    // The labels stay the stored ones: the page prints them from the records.
    EXPECT_EQ(p.rVerdict, stats::Verdict::NotTested);
    EXPECT_EQ(p.lsSlope, 0.25);
    EXPECT_EQ(p.syx, 0.75);
    EXPECT_FALSE(p.structuralAvailable);
    EXPECT_DOUBLE_EQ(p.x.mean, 5.5);
}

TEST(PageStatistics, KeptPairsAreFittedAgain)
{
    stats::StoredResults withRs;
    withRs.rsCalculated = true;
    // Ranks with a swap in each half: rs 0.8, not significant at n = 5.
    {
        const auto pairs = line({1, 2, 3, 4, 5, 99}, {2, 1, 4, 3, 5, 0});
        const std::vector<int> listed{6};
        const auto p = stats::pageStatistics(stats::pageSelection(pairs, true, listed), "1.00", withRs);
        EXPECT_TRUE(p.rsCalculated);
        EXPECT_NEAR(p.rs, 0.8, 1e-12);
        EXPECT_EQ(p.rsVerdict, stats::Verdict::NotSignificant);
        EXPECT_TRUE(p.syxAvailable);
        EXPECT_TRUE(p.structuralAvailable);
    }
    // Points on y = 3 + 2x: both slopes 2, Syx 0.
    {
        const auto pairs = line({1, 2, 3, 4, 50}, {5, 7, 9, 11, 0});
        const std::vector<int> listed{5};
        const auto p = stats::pageStatistics(stats::pageSelection(pairs, true, listed), "1.00", {});
        EXPECT_NEAR(p.lsSlope, 2, 1e-12);
        EXPECT_NEAR(p.lsIntercept, 3, 1e-12);
        EXPECT_NEAR(p.structuralSlope, 2, 1e-12);
        EXPECT_NEAR(p.syx, 0, 1e-9);
    }
    // Two kept pairs: no tests, no Syx of either line.
    {
        const auto pairs = line({1, 2, 3}, {1, 3, 2});
        const std::vector<int> listed{3};
        const auto p = stats::pageStatistics(stats::pageSelection(pairs, true, listed), "1.00", {});
        EXPECT_EQ(p.rVerdict, stats::Verdict::NotTested);
        EXPECT_EQ(p.rsVerdict, stats::Verdict::NotTested);
        EXPECT_FALSE(p.syxAvailable);
        EXPECT_FALSE(p.structuralSyxAvailable);
        EXPECT_EQ(p.syx, 0);
        EXPECT_EQ(p.structuralSyx, 0);
        EXPECT_TRUE(p.lsAvailable);
    }
    // No covariance: no structural line.
    {
        const auto pairs = line({1, 2, 3, 9}, {1, 3, 1, 9});
        const std::vector<int> listed{4};
        const auto p = stats::pageStatistics(stats::pageSelection(pairs, true, listed), "1.00", {});
        EXPECT_FALSE(p.structuralAvailable);
        EXPECT_TRUE(p.lsAvailable);
    }
}

// The kept pairs go with or without rs as the calculation of all pairs did,
// their other figures alike either way; on all pairs the flag is handed on.
TEST(PageStatistics, RsIsAFigureOfTheKeptPairsOnlyWhereTheCalculationMadeIt)
{
    const auto pairs = line({1, 2, 3, 4, 5, 99}, {2, 1, 4, 3, 5, 0});
    const std::vector<int> listed{6};
    stats::StoredResults with, without;
    with.rsCalculated = true;
    with.rs = without.rs = 0.25;
    const auto kept = [&](const stats::StoredResults& st) {
        return stats::pageStatistics(stats::pageSelection(pairs, true, listed), "1.00", st);
    };
    const auto all = [&](const stats::StoredResults& st) {
        return stats::pageStatistics(stats::pageSelection(pairs, false, listed), "1.00", st);
    };
    const stats::PageStatistics keptWith = kept(with), keptWithout = kept(without);
    EXPECT_TRUE(keptWith.rsCalculated);
    EXPECT_NEAR(keptWith.rs, 0.8, 1e-12);
    EXPECT_FALSE(keptWithout.rsCalculated);
    EXPECT_EQ(keptWithout.rs, 0);
    EXPECT_EQ(keptWithout.rsVerdict, stats::Verdict::NotTested);
    EXPECT_EQ(keptWithout.r, keptWith.r);
    EXPECT_EQ(keptWithout.rVerdict, keptWith.rVerdict);
    EXPECT_EQ(keptWithout.lsSlope, keptWith.lsSlope);
    EXPECT_EQ(keptWithout.structuralSlope, keptWith.structuralSlope);
    EXPECT_EQ(keptWithout.syx, keptWith.syx);

    EXPECT_TRUE(all(with).rsCalculated);
    EXPECT_FALSE(all(without).rsCalculated);
    EXPECT_EQ(all(without).rs, 0.25);
}

TEST(PageStatistics, KeptSetsWithoutSpreadFitNothing)
{
    struct Case {
        std::vector<double> x, y;
        stats::Verdict verdict;
    };
    const Case cases[] = {
        {{2, 2, 2, 2}, {1, 2, 3, 4}, stats::Verdict::NotSignificant},  // X all equal
        {{1, 2}, {1, 2}, stats::Verdict::NotTested},                   // listed away to one pair
    };
    for (const Case& c : cases) {
        const auto pairs = line(c.x, c.y);
        const std::vector<int> listed{int(c.x.size()) == 2 ? 2 : 0};
        const auto p = stats::pageStatistics(stats::pageSelection(pairs, true, listed), "1.00", {});
        EXPECT_EQ(p.r, 0);
        EXPECT_EQ(p.rs, 0);
        EXPECT_EQ(p.rVerdict, c.verdict);
        EXPECT_EQ(p.rsVerdict, c.verdict);
        EXPECT_FALSE(p.lsAvailable);
        EXPECT_FALSE(p.structuralAvailable);
        EXPECT_FALSE(p.syxAvailable);
        EXPECT_FALSE(p.structuralSyxAvailable);
    }
}
