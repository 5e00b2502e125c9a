/*
 * Checks the least-squares and Deming lines fitted to paired values, and the decisions drawn from
 * them, against fixed figures. Data goes through fitLines into a LineFit, whose availability flags
 * say which of its figures were computed; lineTests takes that same LineFit and derives its t
 * values from it. The other checks call free functions directly, for the correlation warning, the
 * bias at a level, the choice of criterion, the limits and the pairs left after removal. The
 * shared data sets are constants, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/stats/kept_pairs.h"
#include "core/stats/line_fits.h"

namespace {

using namespace stats;

// Values at the same index form one pair, so x and y need equal lengths.
struct Pairs {
    std::vector<double> x, y;
};

// Lambda moves only the Deming line: the first two cases below share r, b, a and Syx under lambda
// 1 and 4.
LineFit fit(const Pairs& p, double lambda = 1.0) { return fitLines(p.x, p.y, lambda); }

const Pairs kThree{{1, 2, 3}, {2, 3, 5}};
const Pairs kSix{{10, 20, 30, 40, 50, 60}, {10.5, 20.1, 31.2, 39.5, 50.9, 60.2}};
const Pairs kFive{{1, 2, 3, 4, 5}, {2, 4, 6.1, 7.9, 10.2}};

TEST(LineFits, BothLinesAndTheirResidualDeviations)
{
    struct Case {
        const char* name;
        Pairs p;
        double lambda;
        // The names ending in p belong to the Deming line. Squared residuals are divided by n - 2:
        // for the three pairs 0.166667 over 1 gives the root 0.408248.
        double r, b, a, syx, bp, ap, syxp;
    };
    // The three pairs have Sxx 2, Sxy 3 and Syy 4.666667, so b' is (2.666667 + sqrt(2.666667^2 + 4
    // * 9)) / 6 = 1.538762. Lambda multiplies Sxx and the 4 * 9, which at 4 gives 1.520171, nearer
    // to b = 1.5.
    const Case cases[] = {
        {"three pairs", kThree, 1, 0.981981, 1.5, 0.333333, 0.408248, 1.538762, 0.255809, 0.224457},
        {"lambda 4 moves b' toward b", kThree, 4, 0.981981, 1.5, 0.333333, 0.408248, 1.520171, 0.292991, 0.127866},
        {"equal variances", {{1, 2, 3, 4}, {2, 3, 5, 4}}, 1, 0.8, 0.8, 1.5, 0.948683, 1, 1, 0.707107},
        // A table laid out by hand.
        // clang-format off
        {"least squares exactly y = x", {{1, 2, 3}, {1.5, 1, 3.5}}, 1, 0.755929, 1, 0, 1.224745, 1.443000, -0.886001,
         // clang-format on
         0.783581},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineFit f = fit(c.p, c.lambda);
        EXPECT_TRUE(f.LS_LINE_AVAILABLE);
        EXPECT_TRUE(f.DEMING_LINE_AVAILABLE);
        EXPECT_TRUE(f.LS_SYX_AVAILABLE);
        EXPECT_TRUE(f.DEMING_SYX_AVAILABLE);
        EXPECT_NEAR(f.PEARSON_R, c.r, 1e-6);
        EXPECT_NEAR(f.LS_SLOPE, c.b, 1e-6);
        EXPECT_NEAR(f.LS_INTERCEPT, c.a, 1e-6);
        EXPECT_NEAR(f.LS_SYX, c.syx, 1e-6);
        EXPECT_NEAR(f.DEMING_SLOPE, c.bp, 1e-6);
        EXPECT_NEAR(f.DEMING_INTERCEPT, c.ap, 1e-6);
        EXPECT_NEAR(f.DEMING_SYX, c.syxp, 1e-6);
    }
    const LineFit three = fit(kThree);
    EXPECT_EQ(three.COUNT, 3);
    EXPECT_DOUBLE_EQ(three.SUM_X2, 14);
    EXPECT_NEAR(three.SXX, 2, 1e-12);
    EXPECT_NEAR(three.SXY, 3, 1e-12);
    // The variance divides by n - 1, here 2.
    EXPECT_NEAR(three.VAR_Y, 4.666667 / 2, 1e-6);
    EXPECT_EQ(three.LAMBDA, 1.0);
}

TEST(LineFits, ExactLinesAndShortOrFlatData)
{
    // On the line y = x: exact slopes, and Syx' 0 still counts as computed.
    const LineFit exact = fit({{10, 20, 30}, {10, 20, 30}});
    // Compared without a tolerance: a change in the arithmetic that leaves even a last-bit error
    // here fails.
    EXPECT_EQ(exact.LS_SLOPE, 1.0);
    EXPECT_EQ(exact.LS_INTERCEPT, 0.0);
    EXPECT_EQ(exact.DEMING_SLOPE, 1.0);
    EXPECT_EQ(exact.DEMING_SYX, 0.0);
    EXPECT_TRUE(exact.DEMING_SYX_AVAILABLE);

    // Two pairs: both lines, no residual deviation.
    const LineFit two = fit({{1, 2}, {3, 5}});
    EXPECT_TRUE(two.LS_LINE_AVAILABLE);
    EXPECT_TRUE(two.DEMING_LINE_AVAILABLE);
    EXPECT_FALSE(two.LS_SYX_AVAILABLE);
    EXPECT_FALSE(two.DEMING_SYX_AVAILABLE);
    // A deviation that was not computed reads 0, just as a perfect fit does, so only the flag
    // tells the two apart.
    EXPECT_EQ(two.LS_SYX, 0.0);
    EXPECT_EQ(two.DEMING_SYX, 0.0);

    struct Flat {
        const char* name;
        Pairs p;
        // Least squares needs spread in x; the Deming line also needs spread in y and a covariance
        // other than 0.
        bool ls, deming;
    };
    const Flat flats[] = {
        {"X all 7.5", {{7.5, 7.5, 7.5}, {1, 2, 3}}, false, false},
        {"Y all equal", {{1, 2, 3}, {4, 4, 4}}, true, false},
        {"no covariance", {{1, 2, 3, 4}, {1, 2, 2, 1}}, true, false},
        {"one pair", {{1}, {2}}, false, false},
        {"no pairs", {{}, {}}, false, false},
    };
    for (const Flat& c : flats) {
        SCOPED_TRACE(c.name);
        const LineFit f = fit(c.p);
        EXPECT_EQ(f.LS_LINE_AVAILABLE, c.ls);
        EXPECT_EQ(f.DEMING_LINE_AVAILABLE, c.deming);
        // Without spread the divisors of r or of a slope become 0, yet the fields must hold finite
        // numbers even where the flags are false.
        EXPECT_TRUE(std::isfinite(f.PEARSON_R));
        EXPECT_TRUE(std::isfinite(f.LS_SLOPE) && std::isfinite(f.DEMING_SLOPE));
    }
}

TEST(LineFits, SlopeAndInterceptTests)
{
    const LineTests six = lineTests(fit(kSix));
    ASSERT_TRUE(six.available);
    EXPECT_NEAR(six.tb, 0.1413, 5e-5);
    EXPECT_NEAR(six.ta, 0.7621, 5e-5);
    EXPECT_NEAR(six.t, 2.7708, 5e-5);
    EXPECT_TRUE(six.slopeNoError);
    EXPECT_TRUE(six.interceptNoError);

    // The slope is tested against 1 and the intercept against 0. Slope 2.03 has the standard error
    // 0.1197 / sqrt(10) = 0.03786, so t is 1.03 / 0.03786 = 27.2, beyond 3.16. Intercept -0.05
    // with error 0.1256 gives 0.398, well within it.
    const LineTests five = lineTests(fit(kFive));
    ASSERT_TRUE(five.available);
    EXPECT_NEAR(five.tb, 27.2059, 5e-5);
    EXPECT_NEAR(five.t, 3.1609, 5e-5);
    EXPECT_FALSE(five.slopeNoError);
    EXPECT_NEAR(five.ta, 0.3982, 5e-5);
    EXPECT_TRUE(five.interceptNoError);

    // The critical value by degrees of freedom (pairs on a noisy line).
    const struct {
        int n;
        double t;
    } crit[] = {{3, 9.7214}, {5, 3.1609}, {6, 2.7708}, {10, 2.3065}, {12, 2.2288}, {22, 2.0867}, {32, 2.0430}};
    for (const auto& c : crit) {
        Pairs p;
        for (int i = 1; i <= c.n; ++i) {
            p.x.push_back(i);
            // The alternating 0.1 keeps the residuals from being 0, since points exactly on a line
            // are not tested at all. Freedom is n - 2, from 1 for 3 pairs to 30 for 32.
            p.y.push_back(i + (i % 2 ? 0.1 : -0.1));
        }
        EXPECT_NEAR(lineTests(fit(p)).t, c.t, 5e-5) << c.n << " pairs";
    }

    // Nothing is tested where a test would divide by zero or have no freedom.
    EXPECT_FALSE(lineTests(fit({{1, 2}, {3, 5}})).available);
    EXPECT_FALSE(lineTests(fit({{10, 20, 30}, {10, 20, 30}})).available);
    EXPECT_FALSE(lineTests(fit({{7.5, 7.5, 7.5}, {1, 2, 3}})).available);
}

TEST(LineFits, WarningBiasCriterionAndLimits)
{
    EXPECT_TRUE(correlationWarning(0.97499999));
    // The bound itself still warns.
    EXPECT_TRUE(correlationWarning(0.975));
    EXPECT_FALSE(correlationWarning(0.97501));

    // The arguments are intercept, slope and level: at 100 the line gives 2 + 1 * 100 = 102, a
    // bias of 2 %, and at 40 the same distance of 2 is 5 %.
    EXPECT_DOUBLE_EQ(*biasPercent(2, 1, 100), 2.0);
    EXPECT_DOUBLE_EQ(*biasPercent(2, 1, 40), 5.0);
    // A level below zero gives the size of its bias, as its mirror above zero
    // does: Y0 = -45.5 lies 4.5 from -50, 9 % of the level's size.
    EXPECT_NEAR(*biasPercent(2, 0.95, -50), 9.0, 1e-12);
    EXPECT_NEAR(*biasPercent(-2, 0.95, 50), 9.0, 1e-12);
    EXPECT_NEAR(*biasPercent(0.5, 1, -0.25), 200.0, 1e-12);
    // No percentage can be taken of a level of 0 or an endless one, so the result is empty.
    EXPECT_FALSE(biasPercent(2, 1, 0).has_value());
    EXPECT_FALSE(biasPercent(2, 1, std::numeric_limits<double>::infinity()).has_value());

    // The number at the start decides, and blanks before it or letters after it do not matter.
    for (const char* two : {"2", "2.0", "2.00", " 2abc"})
        EXPECT_EQ(biasCriterionOf(two), BiasCriterion::TwoPercent) << two;
    for (const char* five : {"", "3.0", "abc", "5", "1E999"})
        EXPECT_EQ(biasCriterionOf(five), BiasCriterion::FivePercent) << five;

    EXPECT_TRUE(limitsInclude(0.95, 1.0, 1));
    // A limit equal to the value counts as including it.
    EXPECT_TRUE(limitsInclude(1.0, 1.05, 1));
    EXPECT_FALSE(limitsInclude(1.001, 1.05, 1));
    EXPECT_FALSE(limitsInclude(-0.5, -0.001, 0));

    // Both bounds are themselves in range, and they are not symmetric about 0.
    EXPECT_TRUE(predictionInRange(9999999998.0));
    EXPECT_TRUE(predictionInRange(-999999998.0));
    EXPECT_FALSE(predictionInRange(9999999998.5));
    EXPECT_FALSE(predictionInRange(-999999999.0));
}

TEST(KeptPairs, PairsNotListedInPairOrder)
{
    EXPECT_EQ(keptPairNumbers(6, std::vector<int>{2, 5}), (std::vector<int>{1, 3, 4, 6}));
    EXPECT_EQ(keptPairNumbers(4, std::vector<int>{}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(keptPairNumbers(10, std::vector<int>{3, 7}), (std::vector<int>{1, 2, 4, 5, 6, 8, 9, 10}));
    // Unordered, repeated and stray entries leave the order and the rest alone.
    EXPECT_EQ(keptPairNumbers(5, std::vector<int>{5, 0, 2, 2, 9, -1}), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(keptPairNumbers(0, std::vector<int>{1}).empty());
}

}  // namespace

// Small sets: the means, r and the structural line, and none without
// spread in Y.
TEST(FitLines, SmallSetsGiveTheirFigures)
{
    struct Case {
        std::vector<double> x, y;
        // Slope and intercept are those of the Deming line; where line is false, both are expected
        // to read 0.
        double meanX, meanY, r, slope, intercept;
        bool line;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5}, {3, 5, 7, 9, 11}, 3, 7, 1, 2, 1, true},
        {{1, 2, 3, 4}, {1.2, 1.9, 3.2, 3.9}, 2.5, 2.55, 0.9919498, 0.9472154, 0.1819615, true},
        {{1, 2, 3}, {4, 4, 4}, 2, 4, 0, 0, 0, false},
    };
    for (const Case& k : cases) {
        const LineFit fit = fitLines(k.x, k.y, 1.0);
        EXPECT_NEAR(fit.MEAN_X, k.meanX, 1e-7);
        EXPECT_NEAR(fit.MEAN_Y, k.meanY, 1e-7);
        EXPECT_NEAR(fit.PEARSON_R, k.r, 1e-7);
        EXPECT_EQ(fit.DEMING_LINE_AVAILABLE, k.line);
        EXPECT_NEAR(fit.DEMING_SLOPE, k.slope, 1e-7);
        EXPECT_NEAR(fit.DEMING_INTERCEPT, k.intercept, 1e-7);
    }
    EXPECT_EQ(fitLines(std::vector<double>{}, std::vector<double>{}, 1.0).COUNT, 0);
}
