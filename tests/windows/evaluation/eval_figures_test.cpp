#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "windows/evaluation/eval_figures.h"
#include "core/numeric/cp932.h"
#include "core/numeric/rounding.h"
#include "core/stats/structural_fit.h"

using windows::evaluation::DiffScales;
using windows::evaluation::DiffStored;
using windows::evaluation::HeaderTexts;
using windows::evaluation::LimitTexts;
using windows::evaluation::Pair;
using windows::evaluation::ResidualGuides;
using windows::evaluation::ResidualXScale;
using windows::evaluation::Verdict;
using windows::evaluation::bootSeed;
using windows::evaluation::correlationCaution;
using windows::evaluation::diffXMaxGuide;
using windows::evaluation::differenceScales;
using windows::evaluation::fourMeanRow;
using windows::evaluation::headerTexts;
using windows::evaluation::interceptVerdict;
using windows::evaluation::limitTexts;
using windows::evaluation::noOutlierRow;
using windows::evaluation::outlierRow;
using windows::evaluation::replicationsText;
using windows::evaluation::residualGuides;
using windows::evaluation::residualXScale;
using windows::evaluation::slopeVerdict;

namespace {

using namespace windows::evaluation;

std::string blanks(int n) { return std::string(n, ' '); }

TEST(EvalSeed, SecondsFirstInTheFullRunMinutesFirstInTheReduced)
{
    const struct {
        int m, s;
        bool reduced;
        int seed;
    } rows[] = {
        {7, 35, false, 3507}, {0, 5, false, 500}, {59, 59, false, 5959}, {0, 0, false, 0}, {23, 45, true, 2345}};
    for (const auto& r : rows) EXPECT_EQ(bootSeed(r.m, r.s, r.reduced), r.seed);
}

// The three pairs (10,11), (20,19), (30,33) with one decimal, 4 and 4 divisions.
TEST(EvalDifference, WorkedExample)
{
    const std::vector<Pair> pairs = {{10, 11}, {20, 19}, {30, 33}};
    std::vector<double> mean(3), diff(3), rel(3);
    const DiffPass p = differencePass(pairs, mean, diff, rel);
    EXPECT_EQ(mean, (std::vector<double>{10.5, 19.5, 31.5}));
    EXPECT_EQ(diff, (std::vector<double>{1, -1, 3}));  // Y - X on this window
    EXPECT_NEAR(p.meanRel, 1.0 / 12, 1e-15);
    EXPECT_EQ(fourMeanRow(p.fourMeanRel), "差の割合の平均値×４|  0.333" + blanks(50));
    EXPECT_EQ(diffXMaxGuide(p), "31.5");

    const DiffScales s = differenceScales(p, 1, numeric::sng(0.1), 4, 4, {});
    EXPECT_DOUBLE_EQ(s.xMin, 10.5);
    EXPECT_NEAR(s.xStep, 6.6, 1e-12);
    EXPECT_NEAR(s.xMax, 36.9, 1e-12);
    EXPECT_NEAR(s.yStep, 1.2, 1e-12);
    EXPECT_NEAR(s.halfRange, 4.8, 1e-12);
}

// The X axis starts at or below the smallest mean, which the rounding would
// take up past it (-8.25 rounds to -8.2 at one decimal, 8.25 to 8.3).
TEST(EvalDifference, TheXAxisHoldsTheSmallestMean)
{
    const struct {
        std::vector<Pair> pairs;
        double xMin;
        int d = 1;
    } rows[] = {
        {{{-8.1, -8.4}, {-3.2, -3.5}, {-0.2, -0.6}}, -8.3},
        {{{-0.1, 0.0}, {2.0, 2.5}, {4.0, 4.1}}, -0.1},
        {{{-8.0, -8.4}, {-3.2, -3.5}}, -8.2},
        {{{8.1, 8.4}, {13.2, 13.5}}, 8.2},
        {{{8.0, 8.4}, {13.2, 13.5}}, 8.2},
        // Four decimals: the smallest mean 0.78935 has five, and its guide
        // of four (0.7894) lies above it.
        {{{0.8, 0.7787}, {1.3853, 1.3625}, {2.2681, 2.2870}}, 0.7893, 4},
        {{{-0.8, -0.7787}, {1.3853, 1.3625}}, -0.7894, 4},
        {{{0.8, 0.7786}, {1.3853, 1.3625}}, 0.7893, 4},
    };
    for (const auto& r : rows) {
        std::vector<double> m(r.pairs.size()), d(r.pairs.size()), rel(r.pairs.size());
        const DiffPass p = differencePass(r.pairs, m, d, rel);
        const double unit = r.d == 1 ? 0.1 : 0.0001;
        const DiffScales s = differenceScales(p, r.d, numeric::sng(float(unit)), 5, 4, {});
        EXPECT_NEAR(s.xMin, r.xMin, 1e-12) << r.pairs[0][0];
        EXPECT_LE(s.xMin, p.meanMin) << r.pairs[0][0];
        EXPECT_GE(s.xMax, p.meanMax) << r.pairs[0][0];
    }
}

TEST(EvalDifference, StoredScalesOverrideInTheirOrder)
{
    const std::vector<Pair> pairs = {{10, 11}, {20, 19}, {30, 33}};
    std::vector<double> m(3), d(3), r(3);
    const DiffPass p = differencePass(pairs, m, d, r);
    const double u = numeric::sng(0.1);
    DiffStored st;
    st.graphXMin = "5";
    st.graphXStep = "10";
    st.graphYStep = "0";  // the graph window's 0 is ignored
    DiffScales s = differenceScales(p, 1, u, 4, 4, st);
    EXPECT_EQ(s.xMin, 5);
    EXPECT_EQ(s.xStep, 10);
    EXPECT_EQ(s.xMax, 45);
    EXPECT_NEAR(s.yStep, 1.2, 1e-12);
    st.evalXMin = " 8 ";
    st.evalXStep = "0";  // an X interval of 0 counts as not stored
    st.evalYStep = "0";  // the window's own Y interval of 0 is taken
    s = differenceScales(p, 1, u, 4, 4, st);
    EXPECT_EQ(s.xMin, 8);
    EXPECT_EQ(s.xStep, 10);
    EXPECT_EQ(s.yStep, 0);
    EXPECT_EQ(s.halfRange, 0);
}

TEST(EvalDifference, RelativeDifferenceScreenAndRows)
{
    // Seven equal pairs and one 25 % apart: the mean relative difference is
    // 0.25 / 8, and the eighth pair reaches four times it.
    std::vector<Pair> pairs;
    for (int i = 0; i < 7; ++i) pairs.push_back({100.0, 100.0});
    pairs.push_back({4.0, 5.0});
    std::vector<double> m(8), d(8), rel(8);
    const DiffPass p = differencePass(pairs, m, d, rel);
    EXPECT_EQ(fourMeanRow(p.fourMeanRel), "差の割合の平均値×４|  0.125" + blanks(50));
    EXPECT_EQ(relDiffOutliers(rel, p.fourMeanRel), (std::vector<int>{8}));
    EXPECT_EQ(outlierRow(1, 8, rel[7]),
              "外れ値 1" + blanks(11) + " |  sample No. 8 ( 差の割合：0.250 )" + blanks(44));
    EXPECT_EQ(outlierRow(12, 3, -0.5).substr(0, std::string("外れ値 12").size() + 10), "外れ値 12" + blanks(10));
    // The same set below zero lists the same size.
    for (Pair& q : pairs) q = {-q[0], -q[1]};
    const DiffPass below = differencePass(pairs, m, d, rel);
    EXPECT_EQ(fourMeanRow(below.fourMeanRel), "差の割合の平均値×４|  0.125" + blanks(50));
    EXPECT_EQ(relDiffOutliers(rel, below.fourMeanRel), (std::vector<int>{8}));
    EXPECT_EQ(outlierRow(1, 8, rel[7]),
              "外れ値 1" + blanks(11) + " |  sample No. 8 ( 差の割合：0.250 )" + blanks(44));
    EXPECT_EQ(noOutlierRow(), "外れ値はありません" + blanks(58));
    // A line that three decimals print as 0 shows the decimals it is judged at.
    EXPECT_EQ(fourMeanRow(stats::relDiffLine(0.0001)), "差の割合の平均値×４|  0.0004" + blanks(50));
    EXPECT_EQ(fourMeanRow(stats::relDiffLine(0.1 / 19000)), "差の割合の平均値×４|  0.00002" + blanks(50));
    // ... and the pairs it marks list the decimals that show their ratios.
    EXPECT_EQ(outlierRow(1, 20, 0.1 / 1000), "外れ値 1" + blanks(11) + " |  sample No. 20 ( 差の割合：0.0001 )" + blanks(44));
    EXPECT_EQ(outlierRow(2, 7, -0.1 / 8000),
              "外れ値 2" + blanks(11) + " |  sample No. 7 ( 差の割合：-0.00001 )" + blanks(44));
    // Equality is an outlier; 0 never is, nor a pair with X = 0.
    EXPECT_TRUE(isRelDiffOutlier(0.4, stats::relDiffLine(0.1)));
    EXPECT_TRUE(isRelDiffOutlier(-0.4, stats::relDiffLine(0.1)));
    EXPECT_FALSE(isRelDiffOutlier(0.0, stats::relDiffLine(0.0)));
    std::vector<Pair> zero = {{0, 3}, {1, 1}};
    std::vector<double> m2(2), d2(2), r2(2);
    const DiffPass pz = differencePass(zero, m2, d2, r2);
    EXPECT_EQ(r2[0], 0.0);
    EXPECT_EQ(pz.meanRel, 0.0);  // X = 0 still counts in N
    EXPECT_TRUE(relDiffOutliers(r2, pz.fourMeanRel).empty());
}

TEST(EvalResidual, XScaleFromMainScaleAndStoredFields)
{
    const std::vector<std::string> items = {" 4", " 5", " 6", " 7", " 8", " 9", "10"};
    const struct {
        const char* storedMin;
        const char* storedInterval;
        const char* storedIndex;
        double min, max;
        int divisions;
    } rows[] = {
        {"", "", "", 0, 10, 5},       // the main scatter's axis
        {"10", "5", "2", 10, 40, 6},  // stored 10 / 5 / index 2 (" 6")
        {"", "20", "1", 50, 150, 5},  // blank minimum keeps the main one
        {"", "0", "1", 50, 10, 5},    // an interval of 0 is not stored
        {"", "20", "9", 50, 10, 5},   // an index naming no item is not stored
        {"", "20", "-1", 50, 10, 5},  // nor is the -1 of no item chosen
        // What the run cannot use is not stored either.
        {"1D309", "20", "1", 50, 150, 5},      // beyond any number
        {"123456789", "20", "1", 50, 150, 5},  // beyond what the box shows
        {"", "1D309", "1", 50, 10, 5},
        {"", "0.04", "1", 50, 10, 5},  // shown as 0.0
        {"", "20", "-1D309", 50, 10, 5},
    };
    for (const auto& r : rows) {
        const std::string mainMin = r.min == 50 ? "50" : "0";
        const ResidualXScale s =
            residualXScale(mainMin, "10", 5, r.storedMin, r.storedInterval, r.storedIndex, items, 1);
        EXPECT_EQ(s.min, r.min) << r.storedMin << "/" << r.storedInterval << "/" << r.storedIndex;
        EXPECT_EQ(s.max, r.max) << r.storedMin << "/" << r.storedInterval << "/" << r.storedIndex;
        EXPECT_EQ(s.divisions, r.divisions);
    }
}

// The Xi guides are rounded once, to the d + 1 decimals they are written
// with; the largest residual to four decimals and then three.
TEST(EvalResidual, XiGuidesRoundOnceTheLargestResidualTwice)
{
    const std::vector<stats::PairRow> pairs = {{1, 2}, {2, 3}, {3, 5}};
    const auto fit = stats::structuralFit(pairs, 1.0);
    const auto rp = stats::residualPoints(pairs, fit, 1.0);
    const ResidualGuides g = residualGuides(rp.xiMin, rp.xiMax, rp.eExtreme, 0);
    EXPECT_EQ(g.xiMin, "1.1");
    EXPECT_EQ(g.xiMax, "3.1");
    EXPECT_EQ(g.eExtreme, "-1.144");
    EXPECT_EQ(g.rows[2], "残差の最大値        |  -1.144 ( 残差ﾌﾟﾛｯﾄ:Ｙ軸の最大値 )" + blanks(32));
    EXPECT_EQ(g.rows[0].find("残差ﾌﾟﾛｯﾄXiの最小値 |  1.1 ( 残差ﾌﾟﾛｯﾄ:Ｘ軸の最小値 )"), 0u);
    EXPECT_EQ(residualGuides(0, 0, 1.23449, 0).eExtreme, "1.235");
    EXPECT_EQ(residualGuides(0, 123.456, 0, 2).xiMax, "123.456");
    EXPECT_EQ(residualGuides(0, 123.4565, 0, 2).xiMax, "123.457");
    // Thousandths read as themselves, not as a tenth.
    EXPECT_EQ(residualGuides(-0.012, 0.019, 0, 3).xiMin, "-0.0120");
    EXPECT_EQ(residualGuides(-0.148, -0.0105, 0, 3).xiMax, "-0.0105");
    EXPECT_EQ(residualGuides(-0.148, 0.146, 0, 3).xiMin, "-0.1480");
    EXPECT_EQ(residualGuides(-0.148, 0.146, 0, 3).xiMax, "0.1460");
}

TEST(EvalPanel, HeaderTexts)
{
    const std::vector<stats::PairRow> pairs = {{10, 11}, {20, 19}, {30, 33}};
    const auto fit = stats::structuralFit(pairs, 1.0);
    const HeaderTexts h = headerTexts(fit.r, "( p<0.05 )", 3, " 1.00 ", fit.intercept, fit.slope);
    EXPECT_EQ(h.r, "相関係数 ：  0.9878 ( p<0.05 )");
    EXPECT_EQ(h.n, "        N = 3");
    EXPECT_EQ(h.lambda, "直線関係式 ( λ= 1.00 ) ：");
    EXPECT_EQ(h.line, "       y' =      -1.3005      +1.1150 x'");
}

TEST(EvalPanel, LimitTextsAndVerdicts)
{
    EXPECT_EQ(replicationsText(500), "BOOTSTRAP Replications ：   500");
    const LimitTexts t = limitTexts(0.01834, 0.95, 1.02);
    EXPECT_EQ(t.interval, "  95% Confidence interval :  +0.950 ～ +1.020");
    EXPECT_EQ(t.se, "  S.E. ： 0.018");
    EXPECT_EQ(limitTexts(1, -12.3456, 0).interval, "  95% Confidence interval :  -12.346 ～ +0.000");

    const struct {
        double lo, hi;
        bool slopeError, interceptError;
    } rows[] = {
        {0.95, 1.0, false, true}, {0.9, 0.9999996, true, true},  // shown as 1.000, still an error
        {1.0, 1.2, false, true},  {-2.5, -0.1, true, true},     {-0.1, 0.0, true, false}, {-0.5, 1.5, false, false},
    };
    for (const auto& r : rows) {
        const Verdict s = slopeVerdict(r.lo, r.hi), c = interceptVerdict(r.lo, r.hi);
        EXPECT_EQ(s.error, r.slopeError) << r.lo << ".." << r.hi;
        EXPECT_EQ(c.error, r.interceptError) << r.lo << ".." << r.hi;
        EXPECT_EQ(s.text, s.error ? "( 比例系統誤差：誤差あり )" : "( 比例系統誤差：誤差なし )");
        EXPECT_EQ(c.text, c.error ? "( 一定系統誤差：誤差あり )" : "( 一定系統誤差：誤差なし )");
    }
}

TEST(EvalPanel, CautionAtSinglePrecisionPoint975)
{
    EXPECT_TRUE(correlationCaution(true, 0.98));
    EXPECT_FALSE(correlationCaution(true, 0.975));  // below 0.9750000238
    EXPECT_TRUE(correlationCaution(true, numeric::sng(0.975)));
    EXPECT_FALSE(correlationCaution(false, 0.99));
    EXPECT_FALSE(correlationCaution(true, -0.99));
}

}  // namespace

namespace {

// The evaluation window's automatic difference scales hold every pair, for
// data in thousandths, in tens of thousands, below zero and across zero.
TEST(EvalDifference, TheAutomaticScalesHoldEveryPair)
{
    struct Family {
        int d;
        double from, to, by;
    };
    const Family families[] = {
        {3, -0.150, 0.150, 0.007}, {1, -15.0, 15.0, 0.7}, {0, -60000, 60000, 3100}, {2, -3.0, 3.0, 0.13}};
    for (const Family& f : families) {
        const double unit = std::pow(10.0, -f.d);
        for (double x = f.from; x <= f.to; x += f.by)
            for (double dy = -0.012; dy <= 0.012; dy += 0.003) {
                // Two pairs: one at x with a difference of about dy (in units of
                // the data's size), one at the other end.
                const double size = std::max(std::fabs(f.from), std::fabs(f.to));
                const double y = numeric::roundR((x + dy * size) / unit, 0) * unit;
                const std::vector<Pair> pairs = {{numeric::roundR(x / unit, 0) * unit, y}, {f.to, f.to}};
                std::vector<double> m(2), dd(2), rel(2);
                const DiffPass p = differencePass(pairs, m, dd, rel);
                for (int xDivs : {4, 5, 10})
                    for (int yDivs : {4, 6, 10}) {
                        const DiffScales s =
                            differenceScales(p, f.d, numeric::sng(float(unit)), xDivs, yDivs, {});
                        const std::string at = std::to_string(x) + " " + std::to_string(y) + " d=" +
                                               std::to_string(f.d) + " " + std::to_string(xDivs) + "/" +
                                               std::to_string(yDivs);
                        // A rounding error of the pair means counts as inside.
                        const double tol = 1e-9 * size;
                        ASSERT_LE(s.xMin, p.meanMin + tol) << at;
                        ASSERT_GE(s.xMax, p.meanMax - tol) << at;
                        ASSERT_GE(s.halfRange, std::max(std::fabs(p.diffMin), std::fabs(p.diffMax)) - tol) << at;
                    }
            }
    }
}

}  // namespace

namespace {

// Forty pairs whose Y lies 0.012 below X, in thousandths: the step the
// nearest unit gives (0.0014 -> 0.001) ends ten divisions at 0.010, short
// of every difference; the automatic Y scale rounds it up to 0.002, and
// every pair lies inside ±0.020.
TEST(EvalDifference, TheAutomaticYScaleReachesTheLargestDifferenceWhereTheNearestUnitFallsShort)
{
    std::vector<Pair> pairs;
    for (int i = 0; i < 40; ++i) {
        const double x = numeric::roundR(-0.150 + 0.003 * i, 3);
        pairs.push_back({x, numeric::roundR(x - 0.012, 3)});
    }
    std::vector<double> m(pairs.size()), d(pairs.size()), rel(pairs.size());
    const DiffPass p = differencePass(pairs, m, d, rel);
    ASSERT_NEAR(std::max(std::fabs(p.diffMin), std::fabs(p.diffMax)), 0.012, 1e-9);
    const DiffScales s = differenceScales(p, 3, numeric::sng(0.001), 5, 10, {});
    EXPECT_NEAR(s.yStep, 0.002, 1e-12);
    EXPECT_GE(s.halfRange, 0.012);
}

}  // namespace

namespace {

// Differences in thousandths shown at fewer decimals than the data have (the
// twelve ΔpH pairs, largest difference 0.006, at two decimals): the nearest
// unit rounds the Y step to nothing, and the fallback 0.1 lies beyond five
// times the largest difference, where the window refuses it. The step is the
// least of the decimals in use that reaches the differences, which the
// window takes; differences of 0 keep the fallback.
TEST(EvalDifference, AStepThatRoundsToNothingIsOneTheWindowTakes)
{
    const std::vector<Pair> deltaPh = {{-0.150, -0.146}, {-0.120, -0.118}, {-0.100, -0.094}, {-0.090, -0.091},
                                       {-0.080, -0.077}, {-0.060, -0.061}, {-0.050, -0.046}, {-0.040, -0.041},
                                       {-0.030, -0.027}, {-0.020, -0.021}, {-0.015, -0.012}, {-0.010, -0.011}};
    struct Case {
        std::vector<Pair> pairs;
        int d;
        double unit;
        int yDivisions;
        double step;
    };
    const Case cases[] = {
        {deltaPh, 2, 0.001, 4, 0.01},
        {deltaPh, 2, 0.001, 10, 0.01},
        {deltaPh, 1, 0.001, 4, numeric::sng(0.1)},
        {{{-0.150, -0.150}, {-0.010, -0.010}}, 2, 0.001, 4, numeric::sng(0.1)},
    };
    for (const Case& c : cases) {
        std::vector<double> m(c.pairs.size()), dd(c.pairs.size()), rel(c.pairs.size());
        const DiffPass p = differencePass(c.pairs, m, dd, rel);
        const DiffScales s = differenceScales(p, c.d, numeric::sng(float(c.unit)), 4, c.yDivisions, {});
        const double largest = std::max(std::fabs(p.diffMin), std::fabs(p.diffMax));
        SCOPED_TRACE("d=" + std::to_string(c.d) + " divisions " + std::to_string(c.yDivisions));
        EXPECT_NEAR(s.yStep, c.step, 1e-12);
        EXPECT_GE(s.halfRange, largest);
        if (largest > 0 && c.d == 2) {
            EXPECT_LT(s.yStep, 5 * largest);
        }
    }
}

}  // namespace

