// Figures of the graph window's plots: difference scales, outliers, precision,
// residual scale, recomputed lines and the ellipse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/numeric/rounding.h"
#include "core/stats/graph_figures.h"

namespace {

using stats::Pair;

TEST(GraphFigures, PairPassFillsArraysAndExtremes)
{
    const std::vector<Pair> pairs{{10.2, 10.0}, {12.5, 12.9}, {15.1, 14.6}};
    std::vector<double> mean(3), diff(3);
    const stats::PairPass p = stats::pairPass(pairs, mean, diff);
    EXPECT_DOUBLE_EQ(mean[2], 14.85);
    EXPECT_DOUBLE_EQ(diff[1], 12.5 - 12.9);  // X - Y, not Y - X
    EXPECT_DOUBLE_EQ(p.meanMin, 10.1);
    EXPECT_DOUBLE_EQ(p.meanMax, 14.85);
    EXPECT_DOUBLE_EQ(p.diffMin, 12.5 - 12.9);
    EXPECT_DOUBLE_EQ(p.diffMax, 15.1 - 14.6);
    EXPECT_NEAR(p.meanAbsDiff, 1.1 / 3, 1e-12);

    // The guide values of the difference plot's list at one decimal in use.
    const stats::DiffGuides g = stats::diffGuides(p, 1);
    EXPECT_DOUBLE_EQ(g.meanMin, 10.1);
    EXPECT_DOUBLE_EQ(g.meanMax, 14.85);
    EXPECT_DOUBLE_EQ(g.absDiffMax, 0.5);
    EXPECT_DOUBLE_EQ(g.fourMeanAbsDiff.value, 1.47);
    EXPECT_EQ(g.fourMeanAbsDiff.places, 2);
}

TEST(GraphFigures, DecimalUnitIsSinglePrecision)
{
    EXPECT_EQ(stats::decimalUnit(0), 1.0);
    EXPECT_EQ(stats::decimalUnit(1), 0.10000000149011612);
    EXPECT_EQ(stats::decimalUnit(4), 9.999999747378752e-05);
    EXPECT_EQ(stats::decimalUnit(5), 0.0);
    EXPECT_EQ(stats::decimalUnit(-1), 0.0);
}

TEST(GraphFigures, AutomaticDifferenceYScale)
{
    struct Case {
        double max, min;
        int d, divisions;
        double interval, limit;
    };
    const Case cases[] = {
        {0.5, -0.4, 1, 10, 0.1, 1.0}, {0.5, -0.4, 1, 4, 0.3, 1.2},
        {23, -31, 0, 10, 4, 40},      {23, -31, 0, 4, 12, 48},
        {6.2, -3.0, 1, 4, 2, 8},      {0, 0, 0, 10, 1, 10},
        {12, -7, 0, 10, 2, 20},       {12, -7, 0, 4, 5, 20},
        {1.5, -3.2, 1, 6, 0.7, 4.2},  {0.052, -0.034, 2, 10, 0.01, 0.1},
        // A step that rounds to nothing: the fallback where the window takes
        // it (in single precision), the least step of the decimals where it is five times the
        // largest difference or more.
        {0.03, -0.01, 2, 10, double(0.1f), 10 * double(0.1f)}, {0.002, -0.004, 3, 10, 0.001, 0.01},
        {0.01, -0.005, 2, 10, 0.01, 0.1},
    };
    for (const Case &c : cases) {
        const stats::SymmetricScale s =
            stats::autoDiffYScale(c.max, c.min, c.d, stats::decimalUnit(c.d), c.divisions);
        EXPECT_NEAR(s.interval, c.interval, 1e-9) << c.max << " " << c.min << " D" << c.divisions;
        EXPECT_NEAR(s.limit, c.limit, 1e-9) << c.max << " " << c.min << " D" << c.divisions;
        EXPECT_TRUE(s.usable());
    }
}

TEST(GraphFigures, StoredDifferenceIntervalOverridesUnlessZero)
{
    // A stored interval replaces the automatic one even when that is larger.
    auto s = stats::autoDiffYScale(23, -31, 0, 1, 10, 2.0);
    EXPECT_EQ(s.interval, 2);
    EXPECT_EQ(s.limit, 20);
    // A stored 0 counts as not set rather than closing the window.
    s = stats::autoDiffYScale(23, -31, 0, 1, 10, 0.0);
    EXPECT_EQ(s.interval, 4);
    // An interval whose limit overflows is unusable; so are no divisions.
    EXPECT_FALSE(stats::autoDiffYScale(1, 0, 0, 1, 10, 1e308).usable());
    EXPECT_FALSE(stats::autoDiffYScale(1, 0, 0, 1, 0).usable());

    // The given scale: box value, fallback for 0, stored value other than 0.
    EXPECT_EQ(stats::givenSymmetricScale(0, {}, 0, 4).interval, 1);
    EXPECT_EQ(stats::givenSymmetricScale(0, {}, 2, 4).interval, numeric::sng(0.1));
    EXPECT_EQ(stats::givenSymmetricScale(0.5, 0.0, 2, 4).interval, 0.5);
    EXPECT_EQ(stats::givenSymmetricScale(0.5, 0.25, 2, 8).limit, 2);
}

TEST(GraphFigures, GivenDifferenceXScale)
{
    // Box minimum rounded, interval 2.5, 8 divisions.
    auto s = stats::givenDiffXScale(0.04, 2.5, {}, {}, 1, 8);
    EXPECT_EQ(s.min, 0.0);
    EXPECT_EQ(s.max, 20);
    // A stored minimum is taken unrounded; a stored interval of 0 is not set.
    s = stats::givenDiffXScale(3, 0, 1.234, 0.0, 1, 4);
    EXPECT_EQ(s.min, 1.234);
    EXPECT_EQ(s.interval, numeric::sng(0.1));
    EXPECT_NEAR(s.max, 1.6, 1e-12);
    s = stats::givenDiffXScale(3, 7, {}, 5.0, 0, 4);
    EXPECT_EQ(s.interval, 5);
    EXPECT_EQ(s.max, 23);
}

// Pairs whose differences are the given values: {d, 0}; then `last`.
std::vector<Pair> differing(const std::vector<double> &d, std::optional<Pair> last = {})
{
    std::vector<Pair> p;
    for (const double v : d) p.push_back({v, 0.0});
    if (last) p.push_back(*last);
    return p;
}

// Pairs {X, Y} of k ten-thousandths apart for each k: X = 1 + i / 100, Y = X + k
// by turns above and below.
std::vector<Pair> tenThousandthsApart(const std::vector<int> &k)
{
    std::vector<Pair> p;
    for (std::size_t i = 0; i < k.size(); ++i) {
        const int x = 10000 + 100 * int(i), y = x + (i % 2 ? -k[i] : k[i]);
        p.push_back({x / 1e4, y / 1e4});
    }
    return p;
}
// `n` copies of k followed by the rest.
std::vector<int> times(std::size_t n, int k, std::vector<int> rest = {})
{
    std::vector<int> out(n, k);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// One line: the 4M the list prints, in the decimals it prints it with, and
// the pairs that reach it as written; M shown as the precision figures are.
TEST(GraphFigures, TheOutlierScreenJudgesAtTheFourTimesMeanTheListPrints)
{
    struct Case {
        const char *name;
        std::vector<Pair> pairs;
        int decimals;
        stats::ShownFigure m;
        double line;
        int places;
        std::vector<int> outliers;
    };
    // Nineteen pairs alike and the twentieth 0.0008 apart (M = 0.00004).
    std::vector<Pair> twenty;
    for (int i = 0; i < 19; ++i) twenty.push_back({(1000 + 10 * i) / 1e4, (1000 + 10 * i) / 1e4});
    twenty.push_back({0.1190, 0.1198});
    const Case cases[] = {
        // A difference equal to 4M is an outlier.
        {"equal", differing({0, 0, 0, 4}), 0, {1, 4}, 4, 1, {4}},
        // No differences: a line of 0, no outliers.
        {"none", differing({0, 0, 0}), 2, {0, 4}, 0, 3, {}},
        // 4M of 0.00016, printed with its five decimals, beside an M that
        // shows two digits.
        {"twenty", twenty, 4, {0.00004, 6}, 0.00016, 5, {20}},
        // At two decimals in use the line would read 0.000: it takes a fourth.
        {"twenty_at_two", twenty, 2, {0.00004, 6}, 0.0002, 4, {20}},
        // Whole numbers, one pair of a hundred a unit apart: 0.04, not 0.0.
        {"whole", differing(std::vector<double>(99, 0.0), Pair{7, 8}), 0, {0.01, 4}, 0.04, 2, {100}},
        // M = 0.01234: the line is 0.04936, not 4 x 0.0123 = 0.0492, so
        // 0.0493 is below it and 0.0494 above.
        {"edge", tenThousandthsApart(times(1, 493, times(1, 494, times(47, 108, {107})))), 4, {0.0123, 4}, 0.04936,
         5, {2}},
        // M = 0.01235: the line is 0.04940, not 4 x 0.0124 = 0.0496, and a
        // pair at 0.0494 reaches it.
        {"at_the_line", tenThousandthsApart(times(1, 494, times(48, 116, {113}))), 4, {0.0124, 4}, 0.0494, 5, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Pair> &pairs = c.pairs;
        std::vector<double> mean(pairs.size()), diff(pairs.size());
        const stats::PairPass pass = stats::pairPass(pairs, mean, diff);
        const stats::OutlierScreen o = stats::outlierScreen(pairs, pass.meanAbsDiff, c.decimals);
        EXPECT_DOUBLE_EQ(o.meanAbsDiff.value, c.m.value);
        EXPECT_EQ(o.meanAbsDiff.places, c.m.places);
        EXPECT_DOUBLE_EQ(o.line.value, c.line);
        EXPECT_EQ(o.line.places, c.places);
        EXPECT_TRUE(numeric::alike(o.line.threshold, numeric::Written(c.line)));
        EXPECT_EQ(o.pairs, c.outliers);
        // The list's guide row and the screen hold one line.
        const stats::DiffGuides g = stats::diffGuides(pass, c.decimals);
        EXPECT_EQ(g.fourMeanAbsDiff.value, o.line.value);
        EXPECT_EQ(g.fourMeanAbsDiff.places, o.line.places);
        // The flags name the same pairs.
        const std::vector<char> flags = stats::outlierFlags(o, pairs.size());
        std::vector<int> flagged;
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (flags[i]) flagged.push_back(int(i) + 1);
        EXPECT_EQ(flagged, c.outliers);
    }
}

TEST(GraphFigures, TheOutlierListHasNoCap)
{
    // No cap on the list: 6,000 pairs with d = 1 among 34,000 with d = 0
    // (M = 0.15, threshold 0.6) are all listed, in pair order, each once.
    std::vector<double> d(40000, 0.0);
    for (int i = 0; i < 6000; ++i) d[size_t(i * 6 + 5)] = (i % 2) ? 1.0 : -1.0;
    double sum = 0;
    for (double v : d) sum += std::fabs(v);
    const stats::OutlierScreen o = stats::outlierScreen(differing(d), sum / double(d.size()), 0);
    ASSERT_EQ(o.pairs.size(), 6000u);
    EXPECT_EQ(o.pairs.front(), 6);
    EXPECT_EQ(o.pairs.back(), 36000);
    EXPECT_TRUE(std::is_sorted(o.pairs.begin(), o.pairs.end()));
    EXPECT_EQ(std::adjacent_find(o.pairs.begin(), o.pairs.end()), o.pairs.end());
}

// The half sum of squares of one pair whose difference is sqrt(2s): no
// decimal, so the sum is taken in doubles.
stats::HalfSquareSum halfSquareOf(double s)
{
    stats::HalfSquareSum sum;
    sum.add(std::sqrt(2 * s), 0);
    return sum;
}

TEST(GraphFigures, PrecisionFigures)
{
    struct Shown {
        double value;
        int places;
    };
    struct Case {
        const char *what;
        std::vector<Pair> pairs;
        Shown s, v, sigma;
    };
    // Data in thousandths: 50 pairs, the first 30 differing by 0.002.
    std::vector<Pair> thousandths;
    for (int i = 0; i < 50; ++i) {
        const double x = (10 + 2 * i) / 1000.0;
        thousandths.push_back({x, i >= 30 ? x : (12 + 2 * i + (i % 2 ? -4 : 0)) / 1000.0});
    }
    const Case cases[] = {
        {"four decimals", {{1, 0}, {0, 1}, {0, 0}}, {1, 4}, {0.3333, 4}, {0.5774, 4}},
        {"trailing zeros dropped", {{0.1, 0}, {0.2, 0}}, {0.025, 4}, {0.0125, 4}, {0.1118, 4}},
        {"whole", {{10, 12}, {20, 19}}, {2.5, 4}, {1.25, 4}, {1.118, 4}},
        // S = 0.00006 exactly, not 0.0001: V = 0.0000012 and sigma = 0.0010954.
        {"thousandths", thousandths, {0.00006, 6}, {0.0000012, 7}, {0.0011, 4}},
        // 0.0001 shows one digit at four decimals, 0.00010 two.
        {"one digit at four", {{0.0141, 0}}, {0.0001, 5}, {0.0001, 5}, {0.01, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> mean(c.pairs.size()), diff(c.pairs.size());
        const auto p = stats::pairPass(c.pairs, mean, diff);
        const auto f = stats::precisionFigures(p.halfSquares, c.pairs.size());
        for (const auto &[got, want] : {std::pair{f.s, c.s}, std::pair{f.v, c.v}, std::pair{f.sigma, c.sigma}}) {
            EXPECT_DOUBLE_EQ(got.value, want.value);
            EXPECT_EQ(got.places, want.places);
        }
    }
    // S rounds with the single-precision 0.501.
    EXPECT_DOUBLE_EQ(stats::precisionFigures(halfSquareOf(2.4999499), 1).s.value, 2.4999);
    EXPECT_DOUBLE_EQ(stats::precisionFigures(halfSquareOf(2.49994991), 1).s.value, 2.5);
    EXPECT_DOUBLE_EQ(stats::precisionFigures(stats::HalfSquareSum{}, 10).v.value, 0);
}

TEST(GraphFigures, ResidualExtremesAndLargest)
{
    // Residuals of y = x with s = 1: 2.3455, -1 -> largest 2.346.
    std::vector<Pair> pairs{{1, 3.3455}, {2, 1}};
    EXPECT_DOUBLE_EQ(stats::residualExtremes(pairs, 0, 1, 1).largest, 2.346);
    pairs = {{1, -1.3455}, {2, 3}};
    EXPECT_DOUBLE_EQ(stats::residualExtremes(pairs, 0, 1, 1).largest, -2.345);
    pairs = {{1, 0.9996}, {2, 2}};
    EXPECT_EQ(stats::residualExtremes(pairs, 0, 1, 1).largest, 0.0);
    // A tie gives the negative residual.
    pairs = {{1, 2}, {2, 1}};
    EXPECT_EQ(stats::residualExtremes(pairs, 0, 1, 1).largest, -1);
    // s = 0: every residual is 0.
    const auto e = stats::residualExtremes(pairs, 0, 1, 0);
    EXPECT_EQ(e.max, 0);
    EXPECT_EQ(e.min, 0);
}

TEST(GraphFigures, AutomaticResidualInterval)
{
    auto r = stats::autoResidualInterval(2.1, -1.7, stats::decimalUnit(2), 2);
    EXPECT_DOUBLE_EQ(r.first, 0.53);
    EXPECT_DOUBLE_EQ(r.interval, 0.73);
    auto s = stats::plainResidualScale(r.interval, {}, 2, 4);
    EXPECT_DOUBLE_EQ(s.limit, 2.92);

    r = stats::autoResidualInterval(5.95, -3.2, stats::decimalUnit(1), 1);
    EXPECT_DOUBLE_EQ(r.first, 1.5);
    EXPECT_EQ(r.interval, 2);
    EXPECT_EQ(stats::plainResidualScale(r.interval, {}, 1, 4).limit, 8);

    // The unit goes onto the maximum only: R = 1.01, I1 = R(0.2525) = 0.25.
    r = stats::autoResidualInterval(1.0, -1.0, stats::decimalUnit(2), 2);
    EXPECT_DOUBLE_EQ(r.first, 0.25);

    // The limit takes the unrounded stored interval, the interval is rounded
    // afterwards; a stored 0 is not set.
    s = stats::plainResidualScale(0.73, 0.125, 2, 4);
    EXPECT_EQ(s.limit, 0.5);
    EXPECT_DOUBLE_EQ(s.interval, 0.13);
    EXPECT_DOUBLE_EQ(stats::plainResidualScale(0.73, 0.0, 2, 4).limit, 2.92);
}

TEST(GraphFigures, RecomputedLines)
{
    // Points on y = 3 + 2x: both lines are that line whatever lambda is.
    std::vector<Pair> pairs{{1, 5}, {2, 7}, {4, 11}, {7, 17}};
    for (double lambda : {0.01, 1.0, 1000.0}) {
        const auto g = stats::graphLines(pairs, lambda);
        EXPECT_NEAR(g.lsSlope, 2, 1e-12);
        EXPECT_NEAR(g.lsIntercept, 3, 1e-12);
        ASSERT_TRUE(g.structuralAvailable);
        EXPECT_NEAR(g.structuralSlope, 2, 1e-12);
        EXPECT_NEAR(g.structuralIntercept, 3, 1e-12);
    }
    // Equal spreads with lambda 1: slope +-1 by the sign of the correlation.
    pairs = {{1, 2}, {2, 1}, {3, 4}, {4, 3}};
    EXPECT_NEAR(stats::graphLines(pairs, 1).structuralSlope, 1, 1e-12);
    pairs = {{1, 3}, {2, 4}, {3, 1}, {4, 2}};
    EXPECT_NEAR(stats::graphLines(pairs, 1).structuralSlope, -1, 1e-12);
    // No covariance: no structural line, least squares flat.
    pairs = {{1, 1}, {2, 3}, {3, 1}};
    const auto g = stats::graphLines(pairs, 1);
    EXPECT_FALSE(g.structuralAvailable);
    EXPECT_EQ(g.lsSlope, 0);
    EXPECT_NEAR(g.lsIntercept, 5.0 / 3, 1e-12);
    EXPECT_TRUE(g.residualSdAvailable);
    // Two pairs: no residual standard deviation.
    EXPECT_FALSE(stats::graphLines(std::vector<Pair>{{1, 1}, {2, 3}}, 1).residualSdAvailable);
}

TEST(GraphFigures, EllipsePath)
{
    const auto path = stats::ellipsePath(10, 20, 2, 3, 0);
    ASSERT_EQ(path.size(), 129u);
    const double c = std::sqrt(numeric::sng(5.991));
    // r = 0: axis-parallel, starting on the X semi-axis.
    EXPECT_NEAR(path[0][0], 10 + c * 2, 1e-12);
    EXPECT_NEAR(path[0][1], 20, 1e-12);
    for (const Pair &p : path) {
        const double u = (p[0] - 10) / (c * 2), v = (p[1] - 20) / (c * 3);
        EXPECT_NEAR(u * u + v * v, 1, 1e-9);
    }
    // The last point is t = 128 * 0.05 (single), past a full turn.
    EXPECT_NEAR(path[128][0], 10 + c * 2 * std::cos(128 * numeric::sng(0.05)), 1e-12);
    EXPECT_TRUE(stats::ellipsePath(10, 20, 2, 3, 1).empty());
    EXPECT_TRUE(stats::ellipsePath(10, 20, 2, 3, -1).empty());
    EXPECT_TRUE(stats::ellipsePath(10, 20, 0, 3, 0.5).empty());
    EXPECT_TRUE(stats::ellipsePath(10, 20, 2, 0, 0.5).empty());
}

}  // namespace
