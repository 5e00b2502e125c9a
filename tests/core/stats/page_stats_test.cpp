// The pairs a report page shows, the availability flags for them and the
// summaries of duplicate measurements.
#include <gtest/gtest.h>

#include <vector>

#include "core/stats/graph_figures.h"
#include "core/stats/page_stats.h"

using stats::PagePair;

namespace {

// Pair i holds i and 10 * i, so its first value is its own number and tells which pairs were kept.
std::vector<PagePair> numbered(int n)
{
    std::vector<PagePair> p;
    for (int i = 1; i <= n; ++i) p.push_back({double(i), double(10 * i)});
    return p;
}

}  // namespace

TEST(PageSelection, KeepsUnlistedPairsInDataOrder)
{
    struct Case {
        int pairs;
        bool removed;
        // Pair numbers count from 1, unlike the rows in the duplicate summaries below, which count
        // from 0.
        std::vector<int> listed;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {10, true, {3, 7}, {1, 2, 4, 5, 6, 8, 9, 10}},
        {10, true, {7, 3}, {1, 2, 4, 5, 6, 8, 9, 10}},  // any order
        {10, true, {5, 5}, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {4, true, {0, -3, 11}, {1, 2, 3, 4}},  // entries outside 1..N drop nothing
        {6, true, {5, 2}, {1, 3, 4, 6}},
        {4, false, {1, 2}, {1, 2, 3, 4}},  // not removed: every pair
        {3, true, {1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        const auto all = numbered(c.pairs);
        const stats::PageSelection s = stats::pageSelection(all, c.removed, c.listed);
        EXPECT_EQ(s.numbers, c.kept) << c.pairs << " pairs, " << c.listed.size() << " listed";
        // Ends the test before the loop could index past a list that came out too short.
        ASSERT_EQ(s.pairs.size(), c.kept.size());
        for (std::size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(s.pairs[i][0], double(c.kept[i]));
        // The flag repeats the request and not its effect: the list 0, -3, 11 drops nothing from
        // four pairs and still gives true.
        EXPECT_EQ(s.reduced, c.removed);
    }
}

TEST(PageSelection, FlagsFollowTheCalculationsRules)
{
    struct Case {
        const char* what;
        std::vector<PagePair> pairs;
        double lambda;
        // True marks a deviation that cannot be given, first Syx and then Syx' of the structural
        // line. With Sxy 0 only the second is lost, because least squares still fits a level line.
        stats::SyxFlags want;
    };
    // In the first set the residuals from b' = 1 are 0, 1, -1, 0. Their squares sum to 2, over 2
    // degrees of freedom make 1, and divided by 1 + b'^2 give V' 0.5.
    const Case cases[] = {
        {"b' 1, V' 0.5", {{1, 1}, {2, 3}, {3, 2}, {4, 4}}, 1, {false, false}},
        {"V' exactly 0 keeps Syx'", {{1, 2}, {2, 4}, {3, 6}}, 1, {false, false}},
        {"two pairs", {{1, 2}, {2, 3}}, 1, {true, true}},
        {"no X spread", {{1, 2}, {1, 3}, {1, 5}}, 1, {true, true}},
        {"no Y spread", {{1, 2}, {2, 2}, {3, 2}}, 1, {true, true}},
        {"Sxy 0: no structural line", {{1, 5}, {2, 4}, {3, 5}}, 1, {false, true}},
        {"no pairs", {}, 1, {true, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(stats::keptPairFlags(c.pairs, c.lambda), c.want) << c.what;
}

TEST(PageSelection, DuplicateSummariesAndPrecisionFigures)
{
    {
        const std::vector<PagePair> p{{10, 12}, {20, 19}, {30, 30}};
        const stats::DuplicateSummary s = stats::duplicateSummary(p);
        EXPECT_DOUBLE_EQ(s.meanX1, 20);
        EXPECT_DOUBLE_EQ(s.sdX1, 10);
        // Deviations divide by n - 1: the squares 164.667 over 2 have the root 9.07377.
        EXPECT_NEAR(s.sdX2, 9.0737717, 1e-7);
        EXPECT_EQ(s.minRowX1, 0);
        EXPECT_EQ(s.maxRowX1, 2);
        EXPECT_EQ(s.minRowX2, 0);
        EXPECT_EQ(s.maxRowX2, 2);
    }
    {
        // The first of equal values wins.
        const std::vector<PagePair> p{{5, 1}, {7, 1}, {7, 1}, {3, 1}};
        const stats::DuplicateSummary s = stats::duplicateSummary(p);
        EXPECT_EQ(s.maxRowX1, 1);
        EXPECT_EQ(s.minRowX1, 3);
        EXPECT_EQ(s.minRowX2, 0);
        EXPECT_EQ(s.maxRowX2, 0);
    }
    {
        const std::vector<PagePair> one{{4, 5}};
        const stats::DuplicateSummary s = stats::duplicateSummary(one);
        // A single pair would make n - 1 zero, so its deviation is given as 0.
        EXPECT_EQ(s.sdX1, 0);
        EXPECT_EQ(s.meanX2, 5);
        // Without pairs the row is -1, which must be checked for before it is used as an index.
        EXPECT_EQ(stats::duplicateSummary({}).minRowX1, -1);
    }
    struct Fig {
        std::vector<PagePair> p;
        // For the first set the differences 0.2 and 0.3 average to m4 = 0.25; s is half their
        // squares, 0.13 / 2 = 0.065; v is s over the 2 pairs, 0.0325, and sigma its root, 0.1803.
        double m4, s, v, sigma, mean1, mean2, sd1, sd2;
    };
    const Fig figs[] = {
        {{{10.0, 10.2}, {20.0, 19.7}}, 0.25, 0.065, 0.0325, 0.1803, 15.0, 14.95, 7.0711, 6.7175},
        {{{10.0, 10.2}, {20.0, 19.8}, {15.0, 15.1}}, 0.1667, 0.045, 0.015, 0.1225, 15.0, 15.0333, 5.0, 4.8003},
        // Figures below the fourth decimal take as many more as show two
        // digits; sigma is the root of V of the pairs, not of a rounded S.
        {{{1.005, 1.0}, {2.0, 1.995}}, 0.005, 0.000025, 0.000013, 0.0035, 1.5025, 1.4975, 0.7036, 0.7036},
    };
    for (const Fig& f : figs) {
        std::vector<double> mean(f.p.size()), diff(f.p.size());
        // One pass over the pairs supplies both later steps: the half squares go to the precision
        // figures and the mean absolute difference to the outlier screen. Both buffers are sized
        // beforehand to one element per pair.
        const stats::PairPass pass = stats::pairPass(f.p, mean, diff);
        const stats::PrecisionFigures pf = stats::precisionFigures(pass.halfSquares, f.p.size());
        const stats::OutlierScreen o = stats::outlierScreen(f.p, pass.meanAbsDiff, 3);
        EXPECT_NEAR(o.meanAbsDiff.value, f.m4, 1e-9);
        EXPECT_NEAR(pf.s.value, f.s, 1e-12);
        EXPECT_NEAR(pf.v.value, f.v, 1e-12);
        // In the last set V is 0.0000125, shown as 0.000013. Its root rounds to 0.0035, while the
        // root of the shown figure would round to 0.0036.
        EXPECT_NEAR(pf.sigma.value, f.sigma, 1e-12);
        const stats::DuplicateSummary s = stats::duplicateSummary(f.p);
        // The summary returns unrounded values and the table holds four decimals, hence a
        // tolerance of half a unit of the last one.
        EXPECT_NEAR(s.meanX1, f.mean1, 5e-5);
        EXPECT_NEAR(s.meanX2, f.mean2, 5e-5);
        EXPECT_NEAR(s.sdX1, f.sd1, 5e-5);
        EXPECT_NEAR(s.sdX2, f.sd2, 5e-5);
    }
}
