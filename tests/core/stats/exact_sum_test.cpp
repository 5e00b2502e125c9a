// The sums behind the printed figures: a mean that is an exact tie comes out
// as the tie, so that its picture rounds it away from zero.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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

// Whether a value is a decimal at some places, and its whole number there:
// halves go to the even whole number (and so are no whole number at all),
// either sign alike, and values of every size up to 2^53 units, those too
// large for the quick rounding of two at once included. Two at once give
// what each alone gives.
TEST(ExactSum, AValueAtPlacesIsItsWholeNumberAtEverySizeAndSign)
{
    constexpr double k51 = 2251799813685248.0, k52 = 4503599627370496.0, k53 = 9007199254740992.0;
    struct Row {
        double v;
        int places;
        bool at;
        std::int64_t k;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {0.5, 0, false, 0},
        {1.5, 0, false, 0},
        {2.5, 1, true, 25},
        {-2.5, 0, false, 0},
        {-2.5, 1, true, -25},
        {-0.0, 0, true, 0},
        {0.0001, 4, true, 1},
        {-999999.9999, 4, true, -9999999999},
        {0.00005, 4, false, 0},
        {k51 - 1, 0, true, 2251799813685247},
        {k51 + 0.5, 0, false, 0},
        {k51 + 1, 0, true, 2251799813685249},
        {-(k51 + 1), 0, true, -2251799813685249},
        {k52 + 1, 0, true, 4503599627370497},
        {k53 - 1, 0, true, 9007199254740991},
        {-(k53 - 1), 0, true, -9007199254740991},
        {k53, 0, false, 0},
        {(k51 + 1) / 10, 1, true, 2251799813685249},
        {-(k51 + 3) / 10000, 4, true, -2251799813685251},
        {nan, 0, false, 0},
        {-inf, 2, false, 0},
    };
    for (const Row& r : rows) {
        std::int64_t k = 0;
        const bool at = stats::ExactSum::wholeAtPlaces(r.v, r.places, k);
        EXPECT_EQ(at, r.at) << r.v << " at " << r.places;
        if (r.at) {
            EXPECT_EQ(k, r.k) << r.v << " at " << r.places;
        }
    }
    for (const Row& a : rows)
        for (const Row& b : rows) {
            if (a.places != b.places) continue;
            std::int64_t ka = -7, kb = -7;
            const bool both = stats::ExactSum::bothWholeAtPlaces(a.v, b.v, a.places, ka, kb);
            ASSERT_EQ(both, a.at && b.at) << a.v << " and " << b.v << " at " << a.places;
            if (both) {
                EXPECT_EQ(ka, a.k) << a.v << " and " << b.v;
                EXPECT_EQ(kb, b.k) << a.v << " and " << b.v;
            }
        }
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
