/*
 * Checks the correlation coefficients, the least-squares line and the structural line for known
 * data, hand-made small sets and sets that must be refused. Most cases go through calculate, which
 * returns one Calculation holding the outcome, the moments, r, rs, both lines and the test
 * verdicts. The cases on the lines alone call moments first, since leastSquares and
 * structuralRelation work from its sums. Results carry flags beside their values, and the
 * expectations cover both, because a value that was not computed reads 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numeric/lambda_text.h"
#include "core/stats/calculation.h"
#include "core/stats/packing.h"
#include "core/stats/regression.h"

namespace {

using namespace stats;

// Clinical-looking comparison data. The reference values come from a
// separate computation in exact rational arithmetic (sums) and 60-digit
// decimals (roots) on the decimal texts themselves.
struct DataSetRef {
    // The pairs and lambda are kept as texts, so the reference cases also run the conversion
    // through packPairs and checkLambdaText and not just the arithmetic after it.
    const char* name;
    const char* lambda;
    std::vector<std::string> x, y;
    double r, a, b, syx, aPrime, bPrime, syxPrime;
    // d is the sum of squared rank differences, ties sharing their mean rank, and rs = 1 - 6d /
    // (n(n² - 1)). In the hba1c set six pairs differ by half a rank, so d = 6 × 0.25 = 1.5 and rs
    // = 1 - 9/1716 = 0.994755. sdX divides by n - 1.
    double rs, d, sdX;
};

const DataSetRef kSets[] = {
    {"glucose",
     "1.00",
     {"225", "137", "262", "393", "84", "97",  "334", "108", "247", "358", "89",  "319", "169",
      "79",  "104", "282", "274", "95", "183", "106", "342", "277", "90",  "349", "123"},
     {"237", "136", "266", "401", "82", "96",  "343", "116", "256", "371", "82",  "324", "163",
      "76",  "111", "293", "281", "98", "184", "99",  "345", "278", "80",  "355", "111"},
     9.98842166304450663e-01,
     -6.37288578648258763e+00,
     1.04239604850996193e+00,
     5.46654986142739752e+00,
     -6.63122012032509378e+00,
     1.04365597015375089e+00,
     3.78319014087588945e+00,
     9.93461538461538507e-01,
     17,
     1.06591697612900418e+02},
    {"creatinine",
     "1.5",
     {"3.15", "2.29", "1.77", "6.33", "1.02", "2.68", "4.16", "3.01", "3.81", "5.03",
      "0.96", "4.29", "1.65", "3.00", "7.49", "3.60", "7.71", "0.99", "4.64", "6.40",
      "6.62", "2.98", "3.06", "4.17", "6.46", "0.92", "1.11", "2.45", "5.70", "0.89"},
     {"3.14", "2.26", "1.70", "6.08", "0.98", "2.53", "4.13", "3.03", "3.70", "5.00",
      "0.95", "4.14", "1.59", "2.97", "7.38", "3.54", "7.45", "1.09", "4.50", "6.30",
      "6.54", "2.93", "3.06", "4.00", "6.36", "0.88", "0.90", "2.39", "5.51", "0.92"},
     9.99435891785777075e-01,
     9.39070169554576616e-04,
     9.77679784889360914e-01,
     6.99944852006054163e-02,
     -6.13069764103572998e-04,
     9.78109581806563710e-01,
     4.48587598998934703e-02,
     9.93770856507230294e-01,
     28,
     2.09347217491096282e+00},
    {"alt",
     "0.25",
     {"49.6",  "199.3", "8.6",   "250.2", "58.8",  "88.2",  "48.0",  "162.7", "184.9", "99.0",
      "42.0",  "258.5", "285.3", "198.2", "223.2", "139.7", "261.9", "285.8", "205.8", "170.0",
      "122.4", "121.3", "147.0", "123.1", "61.2",  "295.5", "135.0", "37.4",  "182.2", "35.2",
      "172.2", "163.3", "284.9", "186.1", "25.7",  "66.3",  "116.0", "192.2", "286.9", "182.7"},
     {"53.6",  "213.8", "6.9",   "258.5", "62.7",  "89.7",  "50.3",  "181.1", "206.9", "105.6",
      "37.5",  "279.2", "305.2", "218.4", "254.4", "145.7", "290.9", "318.6", "219.1", "181.9",
      "138.5", "138.6", "163.9", "121.6", "63.1",  "319.9", "148.3", "32.4",  "195.9", "31.2",
      "181.2", "178.6", "302.2", "203.0", "28.8",  "62.6",  "129.9", "210.2", "318.1", "196.2"},
     9.98231578110532203e-01,
     -3.80182106428961974e+00,
     1.10395413520646901e+00,
     5.60606017857847405e+00,
     -4.30204166154535805e+00,
     1.10720427309614777e+00,
     4.91063039790884570e+00,
     9.96998123827392169e-01,
     32,
     8.41747187440565483e+01},
    {"hba1c",
     "4",
     {"10.4", "8.0", "6.0", "9.0", "7.1", "10.6", "9.9", "7.1", "11.8", "5.1", "5.3", "8.0"},
     {"9.4", "7.6", "6.0", "8.8", "6.8", "10.4", "9.4", "6.7", "11.3", "5.0", "5.1", "7.5"},
     9.94637787642865701e-01,
     2.17331066588283883e-01,
     9.29725607334085380e-01,
     2.21392630342313573e-01,
     2.02676505340982083e-01,
     9.31514566998049021e-01,
     1.04722770768415879e-01,
     9.94755244755244794e-01,
     1.5,
     2.18359933609764134e+00},
};

void expectRel(double actual, double expected, const char* what, const char* set)
{
    // The tolerance follows the size of the reference: about 1e-7 for an sd of 106.6, about 1e-12
    // for an intercept of 0.00094. fabs keeps it positive for negative intercepts. A reference of
    // 0 would leave no tolerance, so zeros are checked elsewhere with their own bounds.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-9) << what << " of " << set;
}

TEST(Lines, AgreeWithIndependentComputation)
{
    for (const DataSetRef& s : kSets) {
        const PackedPairs p = packPairs(s.x, s.y);
        // A pair lost in packing would make every reference below belong to different data, so the
        // case stops here.
        ASSERT_EQ(p.size(), s.x.size());
        const std::string lambda = numeric::checkLambdaText(s.lambda);
        const Calculation c = calculate(p.x, p.y, lambda, false);
        ASSERT_EQ(c.outcome, CalcOutcome::Completed);
        expectRel(c.r, s.r, "r", s.name);
        expectRel(c.leastSquares.intercept, s.a, "a", s.name);
        expectRel(c.leastSquares.slope, s.b, "b", s.name);
        expectRel(c.leastSquares.syx, s.syx, "Syx", s.name);
        ASSERT_TRUE(c.structural.lineAvailable);
        ASSERT_TRUE(c.structural.syxAvailable);
        expectRel(c.structural.intercept, s.aPrime, "a'", s.name);
        expectRel(c.structural.slope, s.bPrime, "b'", s.name);
        expectRel(c.structural.syx, s.syxPrime, "Syx'", s.name);
        ASSERT_TRUE(c.spearmanComputed);
        expectRel(c.rs, s.rs, "rs", s.name);
        expectRel(c.x.sd, s.sdX, "sd X", s.name);
        EXPECT_EQ(c.pearson.verdict, Verdict::P001) << s.name;
    }
}

TEST(Lines, TwoPairsShareTheSlopeAndHaveNoResidualSd)
{
    // Both points lie on the line: slope (8 - 2) / (3 - 1) = 3, intercept 2 - 3 × 1 = -1. With no
    // scatter to share between the methods, lambda cannot move the structural line. The residual
    // sd would divide by n - 2 = 0, hence the cleared flags and the plain 0 in both syx.
    const std::vector<double> x{1, 3}, y{2, 8};
    for (double lambda : {0.25, 1.0, 7.0}) {
        const Moments m = moments(x, y);
        const LeastSquares ls = leastSquares(x, y, m);
        const StructuralRelation sr = structuralRelation(m, lambda);
        EXPECT_DOUBLE_EQ(ls.slope, 3.0);
        EXPECT_DOUBLE_EQ(sr.slope, 3.0);
        EXPECT_DOUBLE_EQ(ls.intercept, -1.0);
        EXPECT_DOUBLE_EQ(sr.intercept, -1.0);
        EXPECT_FALSE(ls.syxAvailable);
        EXPECT_FALSE(sr.syxAvailable);
        EXPECT_EQ(ls.syx, 0.0);
        EXPECT_EQ(sr.syx, 0.0);
    }
}

TEST(Lines, LambdaWeighsTheSlope)
{
    // a larger lambda trusts X less and moves b' from the Y-on-X slope
    // towards the inverse of the X-on-Y slope
    const std::vector<double> x{1, 2, 3, 4, 5, 6}, y{1.2, 1.9, 3.3, 3.8, 5.4, 5.9};
    const Moments m = moments(x, y);
    // The two limits of b'. Here Sxx = 17.5, Syy = 17.3083 and Sxy = 17.25, so Y on X gives 0.9857
    // and the inverse of X on Y gives 1.0034. The gap is far wider than the 1e-5 allowed, so the
    // expectations tell the limits apart: lambda near 0 gives Syy/Sxy, a very large lambda gives
    // Sxy/Sxx.
    const double bYonX = m.sxy / m.sxx, bXonYInv = m.syy / m.sxy;
    const double small = structuralRelation(m, 1e-6).slope;
    const double large = structuralRelation(m, 1e6).slope;
    EXPECT_NEAR(small, bXonYInv, 1e-5);
    EXPECT_NEAR(large, bYonX, 1e-5);
}

TEST(Lines, NoCovarianceLeavesTheStructuralLineOut)
{
    // The X deviations are -1, 0, 1 and the outer Y values are equal, so the products cancel
    // exactly and Sxy is 0. Least squares still has a line, a flat one, with its Syx.
    const std::vector<double> x{1, 2, 3}, y{1, 3, 1};
    const Calculation c = calculate(x, y, "1.00", false);
    ASSERT_EQ(c.outcome, CalcOutcome::Completed);
    EXPECT_EQ(c.moments.sxy, 0.0);
    EXPECT_EQ(c.r, 0.0);
    EXPECT_EQ(c.pearson.verdict, Verdict::NotSignificant);
    EXPECT_FALSE(c.structural.lineAvailable);
    EXPECT_FALSE(c.structural.syxAvailable);
    // Even without a line the slope field must hold a finite number, not the result of a division
    // by Sxy = 0.
    EXPECT_TRUE(std::isfinite(c.structural.slope));
    EXPECT_TRUE(c.leastSquares.syxAvailable);
}

// Products that cancel in the decimals typed leave only the rounding
// residue of their binary sums: no covariance, no structural line (not a
// line of 1E22 - 1E21 x); a small covariance of its own keeps its line.
TEST(Lines, ACovarianceOfRoundingAloneLeavesTheStructuralLineOut)
{
    struct Row {
        const char* what;
        std::vector<double> x, y;
        bool line;
    };
    // In the first row the X deviations are -1.1, 0, 1.1 and the outer Y values match, so Sxy is 0
    // in decimals. The last row raises one outer Y by 0.001, giving Sxy = 1.1 × 0.001 = 0.0011,
    // tiny beside Syy of about 6.6e11 yet real. Any threshold for rounding residue has to fall
    // between these cases.
    const Row rows[] = {
        {"cancelling in decimals", {11.1, 12.2, 13.3}, {0, 996237, 0}, false},
        {"cancelling in thousandths", {-0.011, -0.012, -0.013}, {0.1, 0.35, 0.1}, false},
        {"a small covariance", {11.1, 12.2, 13.3}, {0, 996237, 0.001}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Calculation c = calculate(r.x, r.y, "1.00", false);
        ASSERT_EQ(c.outcome, CalcOutcome::Completed);
        EXPECT_EQ(c.structural.lineAvailable, r.line) << c.structural.slope;
    }
}

// One pair far from the others along X: Sxx dwarfs Syy and Sxy, and the
// root of the slope's equation must not cancel to a few digits. The values
// are those of a 50-digit computation of the same formula.
TEST(Lines, APairFarAlongXKeepsTheStructuralSlopeToItsLastDigits)
{
    // Sxx is about 4.14e9, Sxy about 814 and Syy about 0.00064. Adding the root to Syy - Sxx
    // directly leaves about 0.00032 from two numbers near 4e9, where doubles lie about 5e-7 apart:
    // some three digits survive. The bound of 1e-18 on the slope asks for about eleven.
    const std::vector<double> x{-0.101, -0.006, -78780.047}, y{-0.042, -0.073, -0.073};
    const Calculation c = calculate(x, y, "1.00", false);
    ASSERT_EQ(c.outcome, CalcOutcome::Completed);
    ASSERT_TRUE(c.structural.lineAvailable);
    EXPECT_NEAR(c.structural.slope, 1.9675010461944596e-07, 1e-18);
    EXPECT_NEAR(c.structural.intercept, -0.0574999988195213, 1e-12);
}

TEST(Lines, PointsOnALine)
{
    const std::vector<double> x{1, 2, 3, 4, 5}, y{2, 4, 6, 8, 10};
    const Calculation c = calculate(x, y, "1.00", true);
    // r is 20 / sqrt(10 × 40) = 1 exactly, so 1 - r² is 0 and the t value has no finite result;
    // hence NotTested and not a significance level.
    EXPECT_EQ(c.r, 1.0);
    EXPECT_EQ(c.pearson.verdict, Verdict::NotTested);
    // no test of r: the ranks are computed whatever the switch says
    EXPECT_TRUE(c.spearmanComputed);
    EXPECT_EQ(c.rs, 1.0);
    EXPECT_EQ(c.spearman.verdict, Verdict::NotTested);
    EXPECT_TRUE(c.leastSquares.syxAvailable);
    EXPECT_NEAR(c.leastSquares.syx, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(c.structural.slope, 2.0);
    // Sxx 10, Syy 40, Sxy 20 give b' = 2 and T = 0 exactly: Syx' is there, and 0.
    EXPECT_TRUE(c.structural.syxAvailable);
    EXPECT_EQ(c.structural.syx, 0.0);
}

TEST(Calculation, Refusals)
{
    // 7.5 and its sums are exact in binary, so the sd of the flat column can be compared with 0
    // exactly.
    const std::vector<double> none, one{1}, two{1, 2}, flat{7.5, 7.5, 7.5, 7.5, 7.5};
    EXPECT_EQ(calculate(none, none, "1.00", false).outcome, CalcOutcome::TooFewPairs);
    EXPECT_EQ(calculate(one, one, "1.00", false).outcome, CalcOutcome::TooFewPairs);
    const std::vector<double> y5{1, 2, 3, 4, 5};
    const Calculation flatX = calculate(flat, y5, "1.00", false);
    EXPECT_EQ(flatX.outcome, CalcOutcome::NoSpread);
    // The column figures are filled in even when the calculation is refused for lack of spread.
    EXPECT_EQ(flatX.x.sd, 0.0);
    EXPECT_EQ(calculate(y5, flat, "1.00", false).outcome, CalcOutcome::NoSpread);
    EXPECT_EQ(calculate(two, two, "1.00", false).outcome, CalcOutcome::Completed);
}

TEST(Calculation, TwoPairsAndTheSkipSwitch)
{
    // The skip switch is on, yet rs is computed, because two pairs give r no test. Y falls as X
    // rises, so rs is -1.
    const std::vector<double> x{1, 3}, y{8, 2};
    const Calculation two = calculate(x, y, "1.00", true);
    EXPECT_EQ(two.pearson.verdict, Verdict::NotTested);
    EXPECT_TRUE(two.spearmanComputed);
    EXPECT_EQ(two.rs, -1.0);
    EXPECT_EQ(two.spearman.verdict, Verdict::NotTested);
    EXPECT_EQ(two.moments.n, 2u);
    EXPECT_FALSE(two.leastSquares.syxAvailable);
    EXPECT_FALSE(two.structural.syxAvailable);
    EXPECT_TRUE(two.structural.lineAvailable);

    const std::vector<double> x5{1, 2, 3, 4, 5}, y5{2, 1, 4, 3, 5};
    const Calculation skipped = calculate(x5, y5, "1.00", true);
    EXPECT_FALSE(skipped.spearmanComputed);
    // This 0 means not computed, not an absence of correlation; spearmanComputed tells the two
    // apart.
    EXPECT_EQ(skipped.rs, 0.0);
    EXPECT_EQ(skipped.spearman.verdict, Verdict::NotTested);
    const Calculation ranked = calculate(x5, y5, "1.00", false);
    EXPECT_TRUE(ranked.spearmanComputed);
    // Four ranks differ by 1, so rs = 1 - 6 × 4 / (5 × 24) = 0.8 and t = 0.8 × sqrt(3 / 0.36) =
    // 2.3094, below the two-sided 5% limit of 3.182 for 3 degrees of freedom. The values are their
    // own ranks, so r is 0.8 too.
    EXPECT_DOUBLE_EQ(ranked.rs, 0.8);
    EXPECT_EQ(ranked.spearman.verdict, Verdict::NotSignificant);
    EXPECT_NEAR(ranked.spearman.t, 2.3094, 0.00005);
    EXPECT_DOUBLE_EQ(ranked.r, 0.8);
    EXPECT_EQ(ranked.pearson.verdict, Verdict::NotSignificant);
    EXPECT_TRUE(ranked.leastSquares.syxAvailable);
    EXPECT_TRUE(ranked.structural.syxAvailable);
}

TEST(Calculation, CancelAtTheRanking)
{
    const std::vector<double> x{1, 2, 3, 4, 5}, y{2, 1, 4, 3, 5};
    int polls = 0;
    // The callback answers false twice and true from the third poll on. The outcome therefore
    // depends on calculate polling at least three times for five pairs; with fewer polls it would
    // run to completion.
    const Calculation c = calculate(x, y, "1.00", false, [&] { return ++polls > 2; });
    EXPECT_EQ(c.outcome, CalcOutcome::Cancelled);
}

}  // namespace
