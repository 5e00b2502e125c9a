// Every decision where a figure made from the data meets a line (a
// threshold, or another such figure) is made on the values as the data write
// them: for each line, two values written alike that binary arithmetic puts
// on both sides of it get one verdict, through the routine that decides it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/numeric/numeric.h"
#include "core/records/session.h"
#include "core/stats/correlation.h"
#include "core/stats/critical_t.h"
#include "core/stats/graph_figures.h"
#include "core/stats/line_fits.h"
#include "core/stats/ranks.h"
#include "core/stats/relative_difference.h"
#include "present/plot/accuracy_text.h"
#include "present/scale_rules.h"
#include "windows/evaluation/eval_figures.h"
#include "windows/graph/graph_steps.h"

namespace {

using stats::Pair;

// The eight pairs of a troponin week in thousandths: the first two differ by
// 0.010 as written (0.00999999999999998 and 0.01000000000000001 in doubles),
// the mean |d| is 0.0025, so 4M is 0.0100.
const std::vector<Pair> kTroponin{{0.142, 0.132}, {0.133, 0.123}, {0.050, 0.050}, {0.060, 0.060},
                                  {0.070, 0.070}, {0.080, 0.080}, {0.090, 0.090}, {0.100, 0.100}};

// Ten pairs whose first two have a relative difference of 0.1 as written
// (0.011 / 0.1 and 0.033 / 0.3: 0.09999999999999995 and 0.10000000000000009
// from the doubles), the others 0.01 or 0, so 4 x the mean is 0.1.
const std::vector<Pair> kRatios{{0.10, 0.11}, {0.30, 0.33}, {1.00, 1.01}, {2.00, 2.02}, {3.00, 3.03},
                                {4.00, 4.04}, {5.00, 5.05}, {6.00, 6.00}, {7.00, 7.00}, {8.00, 8.00}};

std::vector<double> relativeDifferences(const std::vector<Pair>& pairs, double& meanRel)
{
    std::vector<double> mean(pairs.size()), diff(pairs.size()), rel(pairs.size());
    meanRel = stats::differencePass(pairs, mean, diff, rel).meanRel;
    return rel;
}

// The graph window's verdict on the precision of `pairs`, their figures
// left as its redraw leaves them.
bool graphWindowReliable(const std::vector<Pair>& pairs, const std::string& limit)
{
    std::vector<double> mean(pairs.size()), diff(pairs.size());
    const stats::PrecisionFigures f =
        stats::precisionFigures(stats::pairPass(pairs, mean, diff).halfSquares, pairs.size());
    records::Session s;
    s.graphWindow.PRECISION_MODE = 1;
    s.stats.PRECISION_SD = f.sigma.value;
    s.stats.PRECISION_VARIANCE = f.variance;
    return windows::graph::precisionReliable(s, limit);
}

// Whether two values get the ranks 1 and 2, untied.
bool rankedApart(double a, double b)
{
    const std::vector<double> r = stats::tieRanks(std::vector<double>{a, b});
    return r[0] == 1 && r[1] == 2;
}

// The upper 0.025 point of t with 3 degrees of freedom (3.1608572492153431).
double criticalT3() { return stats::criticalT<double>(numeric::sng(0.025), 3); }

// The tests of a least-squares line of five pairs with Syx = Sxx = 1 and a
// sum of squared X of 5, so that tb = |b - 1| and ta = |a|.
stats::LineTests lineTestsOf(double slope, double intercept)
{
    stats::LineFit f;
    f.COUNT = 5;
    f.LS_LINE_AVAILABLE = true;
    f.LS_SYX = f.SXX = 1;
    f.SUM_X2 = 5;
    f.LS_SLOPE = slope;
    f.LS_INTERCEPT = intercept;
    return stats::lineTests(f);
}

struct Line {
    const char* name;
    // The verdicts on the two values.
    std::function<bool(int which)> verdict;
    bool expected;
};

void PrintTo(const Line& l, std::ostream* os) { *os << l.name; }

std::vector<Line> lines()
{
    return {
        // The graph window's list, its rejection, the printed lists and every
        // plot's marks: 4M as the list prints it.
        {"FourTimesTheMeanAsTheListPrintsIt",
         [](int i) { return stats::isOutlier(kTroponin[std::size_t(i)], stats::outlierLine(0.0025, 3).threshold); },
         true},
        {"FourTimesTheMeanAsTheScreenFindsIt",
         [](int i) {
             std::vector<double> mean(kTroponin.size()), diff(kTroponin.size());
             const stats::OutlierScreen o =
                 stats::outlierScreen(kTroponin, stats::pairPass(kTroponin, mean, diff).meanAbsDiff, 3);
             return stats::outlierFlags(o, kTroponin.size())[std::size_t(i)] != 0;
         },
         true},
        // Values of six digits before the point: the double 123456.789 -
        // 123456.779 misses 0.010 by five billionths of it.
        {"FourTimesTheMeanAmongLargeValues",
         [](int i) {
             const Pair p = i == 0 ? Pair{123456.789, 123456.779} : Pair{0.142, 0.132};
             return stats::isOutlier(p, stats::outlierLine(0.0025, 3).threshold);
         },
         true},
        // The evaluation window's own rejection and the accuracy pages.
        {"FourTimesTheMeanRelativeDifference",
         [](int i) {
             double meanRel = 0;
             const std::vector<double> rel = relativeDifferences(kRatios, meanRel);
             return stats::isRelDiffOutlier(rel[std::size_t(i)], meanRel);
         },
         true},
        {"RelativeDifferencesEqualAsWrittenAreOneNumber",
         [](int) {
             double meanRel = 0;
             const std::vector<double> rel = relativeDifferences(kRatios, meanRel);
             return rel[0] == rel[1] && rel[0] == 0.1;
         },
         true},
        // The precision limit: pairs differing by 0.0074 and 0 as written have
        // sigma = sqrt(0.0074^2 / 2 / 2) = 0.0037 exactly, not below a limit
        // of 0.0037; the root of the double of V = 0.00001369 is
        // 0.0036999999999999997.
        {"PrecisionLimit",
         [](int i) {
             return graphWindowReliable(i == 0 ? std::vector<Pair>{{0.0174, 0.0100}, {0.5, 0.5}}
                                               : std::vector<Pair>{{0.1074, 0.1000}, {0.25, 0.25}},
                                        "0.0037");
         },
         false},
        // The scale boxes' "too far": 1.5 typed against 5 x a pair mean of 0.3
        // (0.5 and 0.1 give 0.3, 0.4 and 0.2 give 0.30000000000000004).
        {"TooFarFromTheGuide",
         [](int i) {
             const double guide = i == 0 ? (0.5 + 0.1) / 2 : (0.4 + 0.2) / 2;
             return present::scale::rangeRefused("1.5", present::scale::referenceOf(guide),
                                                 present::scale::Side::Both);
         },
         true},
        {"TooFarBelowTheGuide",
         [](int i) {
             const double guide = i == 0 ? (0.5 + 0.1) / 2 : (0.4 + 0.2) / 2;
             return present::scale::rangeRefused("-1.5", present::scale::referenceOf(guide),
                                                 present::scale::Side::Lower);
         },
         true},
        // The correlation caution at the single-precision 0.975: the same
        // coefficient an ulp apart, as two orders of summing give it.
        {"CorrelationCaution",
         [](int i) {
             const double r = numeric::sng(0.975);
             return windows::evaluation::correlationCaution(true, i == 0 ? r : std::nextafter(r, 0.0));
         },
         true},
        {"CorrelationWarning",
         [](int i) {
             const double r = numeric::sng(0.975);
             return stats::correlationWarning(i == 0 ? r : std::nextafter(r, 0.0));
         },
         false},
        // An exact 0.975 stays below the single-precision line, as it always did.
        {"CorrelationOfExactly0975",
         [](int i) { return stats::correlationWarning(i == 0 ? 0.975 : std::nextafter(0.975, 1.0)); }, true},
        // The bias at its criterion: 30.6 against the level 30 is 2 % as
        // written, 2.0000000000000047 from the doubles; 102 against 100 is 2.
        {"BiasAtItsCriterion",
         [](int i) {
             const std::optional<double> b = i == 0 ? stats::biasPercent(0.6, 1, 30) : stats::biasPercent(2, 1, 100);
             return b && present::plot::biasAboveCriterion(*b, "2.0");
         },
         false},
        {"BiasTextAtItsCriterion",
         [](int i) {
             const std::optional<double> b = i == 0 ? stats::biasPercent(0.6, 1, 30) : stats::biasPercent(2, 1, 100);
             return b && present::plot::biasResultText(*b, "2.0").find("↑") != std::string::npos;
         },
         false},
        // The bootstrap limits of the slope against 1: a lower limit of 1, and
        // of 1 as 3 x 0.1 / 0.3 gives it (1.0000000000000002), holds 1 either way.
        {"SlopeLimitsAroundOne",
         [](int i) { return !windows::evaluation::slopeVerdict(i == 0 ? 1.0 : 3 * 0.1 / 0.3, 1.2).error; }, true},
        // Ties of the ranks: values written alike tie, values a ten-thousandth
        // apart at the largest the data hold do not.
        {"RanksTie",
         [](int i) {
             const std::vector<double> v = i == 0 ? std::vector<double>{0.3, numeric::val("0.30"), 1}
                                                  : std::vector<double>{999999.0001, 999999.0001, 999999.0002};
             const std::vector<double> r = stats::tieRanks(v);
             return r[0] == 1.5 && r[1] == 1.5 && r[2] == 3;
         },
         true},
        // Values of five places take the tie test itself: 999999.00002 and
        // 999999.00003 are 0.00001 apart as written, not below the tolerance
        // of 0.00001f; their doubles are 9.99996e-6 apart, below it.
        {"RanksApartAtTheTieTolerance",
         [](int i) { return rankedApart(i == 0 ? 999999.00002 : 0.00002, i == 0 ? 999999.00003 : 0.00003); }, true},
        {"RanksApart",
         [](int i) { return rankedApart(i == 0 ? 999999.0001 : 0.0001, i == 0 ? 999999.0002 : 0.0002); }, true},
        // The correlation's t at the critical t of p = 0.05 with 3 degrees of
        // freedom (3.1608572492153431): the t of r = 0.87696706037317884 lies
        // on it but for binary residue (3.1608572492153448), that of the next
        // r below just under it. Neither exceeds it.
        {"CorrelationAtTheCriticalT",
         [](int i) {
             const double r = i == 0 ? 0.87696706037317884 : std::nextafter(0.87696706037317884, 0.0);
             return stats::testCoefficient(r, 5).verdict == stats::Verdict::NotSignificant;
         },
         true},
        // The line's tests at the critical t of p = 0.025 with 3 degrees of
        // freedom: a slope of 1 + t, whose tb is t but for binary residue
        // (3.1608572492153435), and the next slope below, whose tb lies just
        // under t; an intercept of t as 1 + t - 1 gives it, and of t itself.
        {"SlopeTestAtTheCriticalT",
         [](int i) {
             const double slope = 1 + criticalT3();  // 4.1608572492153435
             return lineTestsOf(i == 0 ? slope : std::nextafter(slope, 0.0), 0).slopeNoError;
         },
         true},
        {"InterceptTestAtTheCriticalT",
         [](int i) { return lineTestsOf(1, i == 0 ? 1 + criticalT3() - 1 : criticalT3()).interceptNoError; }, true},
        // The halves of INT(v·10^d + 0.501): 0.0125 written, and the same as
        // 1.0125 - 1 (0.012499999999999956), both round up at d = 3.
        {"RoundingAtAHalf", [](int i) { return numeric::roundR(i == 0 ? 0.0125 : 1.0125 - 1, 3) == 0.013; }, true},
        {"RoundingBelowAHalf", [](int i) { return numeric::roundR(i == 0 ? 0.0124 : 1.0124 - 1, 3) == 0.012; }, true},
    };
}

class WrittenDecisions : public ::testing::TestWithParam<Line> {};

}  // namespace

TEST_P(WrittenDecisions, ValuesWrittenAlikeGetOneVerdict)
{
    const Line& l = GetParam();
    EXPECT_EQ(l.verdict(0), l.expected) << "first value";
    EXPECT_EQ(l.verdict(1), l.expected) << "second value";
}

INSTANTIATE_TEST_SUITE_P(EveryLine, WrittenDecisions, ::testing::ValuesIn(lines()),
                         [](const ::testing::TestParamInfo<Line>& i) { return std::string(i.param.name); });
