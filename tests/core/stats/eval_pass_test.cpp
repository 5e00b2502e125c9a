// The evaluation pairs as the accuracy report pages take them: the kept set,
// the relative-difference screen, the Syx flags of a reduced set and the
// scatter statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/numeric/written.h"
#include "core/stats/correlation.h"
#include "core/stats/eval_pass.h"
#include "core/stats/regression.h"
#include "core/stats/relative_difference.h"

using EvalPair = stats::PagePair;

namespace {

// Pairs 1..n with X = i, Y = 2i, as a 1-based table.
std::vector<EvalPair> table(int n)
{
    std::vector<EvalPair> t(1);
    for (int i = 1; i <= n; ++i) t.push_back({double(i), 2.0 * i});
    return t;
}

std::vector<int> xsOf(const std::vector<EvalPair>& pairs)
{
    std::vector<int> out;
    for (const auto& p : pairs) out.push_back(int(p[0]));
    return out;
}

const std::vector<EvalPair> FIVE{{1, 1.1}, {2, 1.9}, {3, 3.2}, {4, 3.9}, {5, 5.1}};

}  // namespace

TEST(KeptEvalPairs, LeavesOutListedPairsUpToTheCount)
{
    struct Case {
        int n;
        std::vector<int> list1;  // element 0 unused
        int count;
        bool removed;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {10, {0, 3, 7}, 2, true, {1, 2, 4, 5, 6, 8, 9, 10}},
        {10, {0, 3, 7}, 1, true, {1, 2, 4, 5, 6, 7, 8, 9, 10}},  // entries past the count ignored
        {6, {0, 5, 2}, 2, true, {1, 3, 4, 6}},                   // any order
        {6, {0, 0, 7, 2, 2}, 4, true, {1, 3, 4, 5, 6}},          // 0, N + 1 and repeats drop nothing more
        {6, {0, 2}, 0, true, {1, 2, 3, 4, 5, 6}},
        {6, {0, 2}, 9, true, {1, 3, 4, 5, 6}},         // count clamped to the list
        {6, {0, 2, 3}, 2, false, {1, 2, 3, 4, 5, 6}},  // not removed: all pairs
        {0, {0, 1}, 1, true, {}},
    };
    for (const Case& c : cases) {
        const auto t = table(c.n);
        EXPECT_EQ(xsOf(stats::evalSelection(t, c.n, c.removed, c.list1, c.count).pairs), c.kept)
            << c.n << " " << c.count;
    }
}

TEST(KeptEvalPairs, ManyListedPairsLeaveTheRest)
{
    const auto t = table(8000);
    std::vector<int> list{0};
    for (int k = 1; k <= 6000; ++k) list.push_back(k);
    EXPECT_EQ(stats::evalSelection(t, 8000, true, list, 6000).pairs.size(), 2000u);
}

// A pair below zero has the relative difference of its mirror above zero.
TEST(RelativeDifference, IsASizeWhateverXsSignAndCountsZeroX)
{
    struct Case {
        std::vector<EvalPair> pairs;
        std::vector<double> rel;
        double meanRel;
    };
    const Case cases[] = {
        {{{2, 3}}, {0.5}, 0.5},   {{{-2, -3}}, {0.5}, 0.5},
        {{{4, 3}}, {0.25}, 0.25}, {{{0, 5}, {2, 3}}, {0, 0.5}, 0.25},
        {{{-2, 1}}, {1.5}, 1.5},  {{}, {}, 0},
    };
    for (const Case& c : cases) {
        std::vector<double> m(c.pairs.size()), d(c.pairs.size()), r(c.pairs.size());
        const stats::DiffPass p = stats::differencePass(c.pairs, m, d, r);
        EXPECT_EQ(r, c.rel);
        EXPECT_DOUBLE_EQ(p.meanRel, c.meanRel);
    }
}

TEST(RelativeDifference, ScreenMarksAtExactlyFourTimesTheMean)
{
    const std::vector<EvalPair> pairs{{10, 10}, {10, 10}, {10, 10}, {10, 14}};
    std::vector<double> m(4), d(4), r(4);
    const stats::DiffPass p = stats::differencePass(pairs, m, d, r);
    EXPECT_DOUBLE_EQ(p.meanRel, 0.1);
    const stats::RelDiffScreen s = stats::relDiffScreen(r, p.fourMeanRel);
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(s.flagged, (std::vector<char>{0, 0, 0, 1}));
    // A mean of 0 marks nothing.
    EXPECT_EQ(stats::relDiffScreen(std::vector<double>{0, 0}, stats::relDiffLine(0)).count, 0);
}

// One line for the list, the marks and the rejection: four times the mean
// relative difference as the list prints it (three decimals, more where they
// read 0), and a pair is an outlier when it reaches that printed figure.
TEST(RelativeDifference, TheScreenJudgesAtTheLineTheListPrints)
{
    struct Case {
        const char* name;
        double meanRel;
        double line;  // as printed
        int places;
        double rel;
        bool outlier;
    };
    const double tenth = numeric::Written::relativeDifference(0.11, 0.10);  // 0.1 as written
    const Case cases[] = {
        // 4 x the mean = 0.10024 prints 0.100: 0.1002 reaches it, 0.0999 not.
        {"rounded_down_reached", 0.02506, 0.1, 3, 0.1002, true},
        {"rounded_down_just_below", 0.02506, 0.1, 3, 0.0999, false},
        // 4 x the mean = 0.0996 prints 0.100: 0.0998 lies below the printed
        // line, and a ratio equal to it as written is an outlier.
        {"rounded_up_below", 0.0249, 0.1, 3, 0.0998, false},
        {"rounded_up_equal", 0.0249, 0.1, 3, tenth, true},
        {"rounded_up_equal_below_zero", 0.0249, 0.1, 3, -tenth, true},
        // Lines that read 0 at three decimals.
        {"a_ten_thousandth", 0.0001, 0.0004, 4, 0.002, true},
        {"a_ten_thousandth_equal", 0.0001, 0.0004, 4, 0.0004, true},
        {"a_ten_thousandth_below", 0.0001, 0.0004, 4, 0.00039, false},
        // Values near 1900 that differ by 0.1, one pair in ten.
        {"near_1900", 0.1 / 1900 / 10, 0.00002, 5, 0.1 / 1900, true},
        // No relative difference: nothing is an outlier.
        {"none", 0, 0, 3, 0.5, false},
        {"zero_ratio", 0.0001, 0.0004, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const stats::OutlierLine line = stats::relDiffLine(c.meanRel);
        EXPECT_EQ(line.value, c.line);
        EXPECT_EQ(line.places, c.places);
        EXPECT_EQ(stats::isRelDiffOutlier(c.rel, line), c.outlier);
        EXPECT_EQ(stats::relDiffScreen(std::vector<double>{0, c.rel}, line).flagged,
                  (std::vector<char>{0, char(c.outlier)}));
    }
}

TEST(ScatterSummary, FivePairs)
{
    struct Case {
        const char* lambda;
        double slope, intercept, syx;
    };
    for (const Case& c : {Case{"1.00", 1.00361, 0.02918, 0.10945}, Case{"2.00", 1.00240, 0.03279, 0.08934}}) {
        const stats::ScatterStats f = stats::scatterStats(FIVE, c.lambda);
        EXPECT_EQ(f.n, 5u);
        EXPECT_NEAR(f.r, 0.99642, 5e-6);
        EXPECT_EQ(f.rVerdict, stats::Verdict::P001);
        ASSERT_TRUE(f.structuralLine && f.syx2Available);
        EXPECT_NEAR(f.b2, c.slope, 5e-6);
        EXPECT_NEAR(f.a2, c.intercept, 5e-6);
        EXPECT_NEAR(f.syx2, c.syx, 5e-6);
        EXPECT_FALSE(f.flags.lsUnavailable || f.flags.demingUnavailable);
    }
}

TEST(ScatterSummary, DoubleFormsAgreeWithTheCalculation)
{
    const std::vector<double> x{1, 2, 3, 4, 5}, y{1.1, 1.9, 3.2, 3.9, 5.1};
    const stats::Moments mo = stats::moments(x, y);
    const stats::StructuralRelation rel = stats::structuralRelation(mo, 1.7);
    const stats::ScatterStats f = stats::scatterStats(FIVE, "1.7");
    EXPECT_NEAR(f.r, stats::pearsonR(mo), 1e-12);
    EXPECT_NEAR(f.b2, rel.slope, 1e-12);
    EXPECT_NEAR(f.a2, rel.intercept, 1e-12);
    EXPECT_NEAR(f.syx2, rel.syx, 1e-12);
}

TEST(ScatterSummary, DegenerateSetsGiveNoLineOrNoTest)
{
    using V = stats::Verdict;
    struct Case {
        std::vector<EvalPair> pairs;
        double r;
        stats::Verdict verdict;
        bool line, syx;
    };
    const Case cases[] = {
        {{{1, 1}}, 0, V::NotTested, false, false},
        {{{1, 1}, {2, 3}}, 1, V::NotTested, true, false},                // two pairs: r, no test, no Syx'
        {{{1, 1}, {2, 2}, {3, 3}}, 1, V::NotTested, true, true},         // r exactly 1: no test
        {{{1, 5}, {2, 5}, {3, 5}}, 0, V::NotSignificant, false, false},  // all Y equal
        {{{1, 1}, {2, 2}, {3, 1}}, 0, V::NotSignificant, false, false},  // Sxy = 0
    };
    for (const Case& c : cases) {
        const stats::ScatterStats f = stats::scatterStats(c.pairs, "1.00");
        EXPECT_NEAR(f.r, c.r, 1e-6) << c.pairs.size();
        EXPECT_EQ(f.rVerdict, c.verdict) << c.pairs.size();
        EXPECT_EQ(f.structuralLine, c.line) << c.pairs.size();
        EXPECT_EQ(f.syx2Available, c.syx) << c.pairs.size();
    }
}
