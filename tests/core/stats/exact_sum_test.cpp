// The sums behind the printed figures: a mean that is an exact tie comes out
// as the tie, so that its picture rounds it away from zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/numeric/number_format.h"
#include "core/numeric/text.h"
#include "core/stats/correlation.h"
#include "core/stats/exact_sum.h"
#include "core/stats/graph_figures.h"
#include "core/stats/line_fits.h"
#include "core/stats/page_stats.h"
#include "core/stats/relative_difference.h"
#include "support/tie_sets.h"

namespace {

using korvel::testing::kTieSets;
using korvel::testing::tieColumn;

std::string twoDecimals(double v) { return numeric::trim(numeric::formatPicture(v, "#####.##")); }

// Every mean the figures are printed from, on sets of 2,000 to 40,000 pairs
// whose means are the ties 140.145 and 141.355: each prints 140.15 and 141.36.
TEST(ExactSum, ATieIsATieAtEveryNumberOfPairs)
{
    for (const auto& set : kTieSets) {
        SCOPED_TRACE(std::to_string(set.pairs) + " pairs");
        const std::vector<double> x = tieColumn(set.pairs, 140.145, set.xSeed);
        const std::vector<double> y = tieColumn(set.pairs, 141.355, set.ySeed);
        // The set is one that a sum term by term prints wrong.
        ASSERT_EQ(twoDecimals(korvel::testing::termByTermMean(x)), "140.14");

        EXPECT_EQ(stats::meanOf(x), 140.145);
        EXPECT_EQ(stats::sumOf(x), 140.145 * set.pairs);
        EXPECT_EQ(twoDecimals(stats::describe(x).mean), "140.15");
        EXPECT_EQ(twoDecimals(stats::describe(y).mean), "141.36");
        const stats::Moments m = stats::moments(x, y);
        EXPECT_EQ(twoDecimals(m.meanX), "140.15");
        EXPECT_EQ(twoDecimals(m.meanY), "141.36");
        // The columns described already give the very same moments.
        const stats::Moments described = stats::moments(x, y, stats::describe(x), stats::describe(y));
        EXPECT_EQ(described.meanX, m.meanX);
        EXPECT_EQ(described.sxx, m.sxx);
        EXPECT_EQ(described.syy, m.syy);
        EXPECT_EQ(described.sxy, m.sxy);
        const stats::LineFit f = stats::fitLines(x, y, 1.0);
        EXPECT_EQ(twoDecimals(f.MEAN_X), "140.15");
        EXPECT_EQ(twoDecimals(f.MEAN_Y), "141.36");
        std::vector<stats::PagePair> pairs;
        for (std::size_t i = 0; i < x.size(); ++i) pairs.push_back({x[i], y[i]});
        const stats::DuplicateSummary d = stats::duplicateSummary(pairs);
        EXPECT_EQ(twoDecimals(d.meanX1), "140.15");
        EXPECT_EQ(twoDecimals(d.meanX2), "141.36");
    }
}

// The mean |X - Y| of decimals is the mean of the decimal differences, not
// of their rounded doubles (140.1 - 139.9 is 0.19999999999999574).
TEST(ExactSum, DifferencesOfDecimalsSumAsDecimals)
{
    std::vector<stats::Pair> pairs;
    // |d| of 0.2 and 0.1 alternately, 2,000 pairs: the mean 0.15 is a tie.
    for (int i = 0; i < 2000; ++i) {
        const double x = 140.1 + (i % 7) * 10.3;
        pairs.push_back({x, i % 2 ? std::round((x - 0.2) * 10) / 10 : std::round((x + 0.1) * 10) / 10});
    }
    std::vector<double> mean(pairs.size()), diff(pairs.size());
    const stats::PairPass p = stats::pairPass(pairs, mean, diff);
    EXPECT_EQ(p.meanAbsDiff, 0.15);
    EXPECT_EQ(numeric::trim(numeric::formatPicture(p.meanAbsDiff, "##.#")), "0.2");
    double termByTerm = 0;
    for (const auto& q : pairs) termByTerm += std::fabs(q[0] - q[1]);
    EXPECT_NE(termByTerm / 2000, 0.15);
}

// Values that are no decimals of four places (a third, a squared
// deviation) are summed compensated: the sum of the doubles, not of their
// roundings one by one.
TEST(ExactSum, OtherValuesAreSummedCompensated)
{
    stats::ExactSum s;
    s.add(1e16);
    for (int i = 0; i < 1000; ++i) s.add(1.0 / 3);
    s.add(-1e16);
    EXPECT_NEAR(s.value(), 1000.0 / 3, 1e-9);

    stats::ExactSum mixed;
    for (const double v : {0.1, 0.25, 1.0 / 3, 0.0001}) mixed.add(v);
    EXPECT_DOUBLE_EQ(mixed.value(), 0.1 + 0.25 + 1.0 / 3 + 0.0001);

    // Zero however it came: no sum or mean of zeros is -0.
    stats::ExactSum zeros;
    zeros.add(-0.0);
    zeros.add(-0.0);
    EXPECT_FALSE(std::signbit(zeros.value()));
    EXPECT_FALSE(std::signbit(zeros.mean(2)));
    EXPECT_EQ(stats::ExactSum{}.mean(0), 0.0);

    // An overflowing sum stays infinite, as a sum term by term would.
    stats::ExactSum big;
    big.add(std::numeric_limits<double>::max());
    big.add(std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isinf(big.value()));
}

}  // namespace
