// The texts of the statistics: the significance labels of a verdict and the
// results text built from a calculation or from the kept pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "present/plot/calc_text.h"
#include "present/plot/results_text.h"
#include "present/plot/significance_text.h"
#include "core/stats/correlation.h"
#include "core/stats/reduced_stats.h"

namespace {

using stats::Significance;
using stats::Verdict;

TEST(SignificanceText, EveryVerdictInItsThreeForms)
{
    struct Case {
        Verdict verdict;
        double t;
        const char* tLabel;
        const char* spaced;
        const char* compact;
    };
    const Case cases[] = {
        {Verdict::P001, 29.77453, "(p<0.001:t=29.775)", "( p<0.001 )", "(p<0.001)"},
        {Verdict::P01, 3.77124, "(p<0.01:t=3.771)", "( p<0.01 )", "(p<0.01)"},
        {Verdict::P05, 10.0, "(p<0.05:t=10.000)", "( p<0.05 )", "(p<0.05)"},
        {Verdict::NotSignificant, 0.42640, "(N.S.:t=0.426)", "( N.S. )", "(N.S.)"},
        {Verdict::NotSignificant, 0.0, "(N.S.:t=0.000)", "( N.S. )", "(N.S.)"},
        // No test: every form empty, whatever t holds.
        {Verdict::NotTested, 5.0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tLabel);
        Significance s;
        s.verdict = c.verdict;
        s.t = c.t;
        EXPECT_EQ(present::plot::tTestLabel(s), c.tLabel);
        EXPECT_EQ(present::plot::spacedLabel(c.verdict), c.spaced);
        EXPECT_EQ(present::plot::compactLabel(c.verdict), c.compact);
    }
}

TEST(SignificanceText, FromTheTestOfACoefficient)
{
    EXPECT_EQ(present::plot::tTestLabel(stats::testCoefficient(0.8, 10)), "(p<0.01:t=3.771)");
    EXPECT_EQ(present::plot::tTestLabel(stats::testCoefficient(-0.99, 20)), "(p<0.001:t=29.775)");
    // A t too wide for its picture goes behind "%".
    const Significance wide = stats::testCoefficient(1.0 - 1e-14, 40000);
    const std::string t = present::plot::tStatisticText(wide.t);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), '%');
    EXPECT_EQ(present::plot::tTestLabel(wide), "(p<0.001:t=" + t + ")");
}

TEST(ResultsText, FromACalculation)
{
    const std::vector<double> x5{1, 2, 3, 4, 5}, y5{2, 1, 4, 3, 5};
    const present::plot::ResultsText ranked =
        present::plot::resultsText(stats::calculate(x5, y5, "1.00", false), "1.00", false);
    EXPECT_TRUE(ranked.showRs);
    EXPECT_DOUBLE_EQ(ranked.r, 0.8);
    EXPECT_EQ(ranked.pearsonLabel, "(N.S.:t=2.309)");
    EXPECT_DOUBLE_EQ(ranked.rs, 0.8);
    EXPECT_EQ(ranked.spearmanLabel, "(N.S.:t=2.309)");
    EXPECT_TRUE(ranked.showSyx);
    EXPECT_TRUE(ranked.showStructuralSyx);
    // An rs the calculation skipped is no figure, whoever asks for it.
    EXPECT_FALSE(present::plot::resultsText(stats::calculate(x5, y5, "1.00", true), "1.00", false).showRs);

    // Two pairs: no test, no Syx of either line; the lambda text trimmed.
    const std::vector<double> x{1, 3}, y{8, 2};
    const present::plot::ResultsText two =
        present::plot::resultsText(stats::calculate(x, y, "1.00", true), " 1.00 ", true);
    EXPECT_EQ(two.n, 2u);
    EXPECT_FALSE(two.showRs);
    EXPECT_FALSE(two.showSyx);
    EXPECT_FALSE(two.showStructuralSyx);
    EXPECT_TRUE(two.showStructuralLine);
    EXPECT_EQ(two.pearsonLabel, "");
    EXPECT_EQ(two.spearmanLabel, "");
    EXPECT_EQ(two.lambdaText, "1.00");

    // No covariance: no structural line to show.
    const std::vector<double> x3{1, 2, 3}, y3{1, 3, 1};
    const present::plot::ResultsText flat =
        present::plot::resultsText(stats::calculate(x3, y3, "1.00", false), "1.00", false);
    EXPECT_EQ(flat.pearsonLabel, "(N.S.:t=0.000)");
    EXPECT_FALSE(flat.showStructuralLine);
    EXPECT_FALSE(flat.showStructuralSyx);
}

// A page's rs line: the figure and its label, or the caption alone for an
// rs not calculated (its 0 is no correlation of the ranks).
TEST(ResultsText, ReportStatisticsPrintNoRsThatWasNotCalculated)
{
    present::plot::ReportStatistics t;
    t.n = 45;
    t.r = 0.9993;
    t.rLabel = "(p<0.001)";
    t.rs = 0.9988;
    t.rsLabel = "(p<0.001)";
    EXPECT_EQ(present::plot::reportStatisticsLines(t, "Syx'＝ ")[2], "rs ＝ 0.9988 (p<0.001)");
    t.rs = 0;
    t.rsLabel.clear();
    t.rsCalculated = false;
    const std::vector<std::string> lines = present::plot::reportStatisticsLines(t, "Syx'＝ ");
    EXPECT_EQ(lines[1], "r  ＝ 0.9993 (p<0.001)");
    EXPECT_EQ(lines[2], "rs ＝ ");
}

TEST(ResultsText, KeptPairsPanel)
{
    // The graph window's panel: the spaced labels, none for a perfect rs.
    const std::vector<double> x{10.0, 12.0, 9.5, 11.0}, y{10.2, 11.9, 9.5, 11.3};
    const present::plot::ResultsText t =
        present::plot::keptResultsText(stats::reducedStatistics(x, y, "1.00", false), "1.00", false);
    EXPECT_EQ(t.n, 4u);
    EXPECT_NEAR(t.meanX, 10.625, 1e-12);
    EXPECT_NEAR(t.r, 0.9864, 0.00005);
    EXPECT_EQ(t.pearsonLabel, "( p<0.05 )");
    EXPECT_EQ(t.rs, 1.0);
    EXPECT_EQ(t.spearmanLabel, "");
    EXPECT_NEAR(t.lsSlope, 0.9593, 0.00005);
    EXPECT_TRUE(t.showSyx);
    EXPECT_NEAR(t.structuralSyx, 0.1559, 0.00005);
    EXPECT_TRUE(t.showStructuralSyx);

    struct Case {
        const char* name;
        std::vector<double> x, y;
        bool skipSpearman;
        bool showSyx, showStructuralSyx, showStructuralLine;
        const char* pearsonLabel;
    };
    const Case cases[] = {
        {"two pairs", {1, 2}, {3, 5}, false, false, false, true, ""},
        {"skipped rs", {1, 2, 3, 4, 5}, {2, 1, 4, 3, 6}, true, true, true, true, "( N.S. )"},
        {"no covariance", {1, 2, 3}, {1, 3, 1}, false, true, false, false, "( N.S. )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const present::plot::ResultsText k = present::plot::keptResultsText(
            stats::reducedStatistics(c.x, c.y, "1.00", c.skipSpearman), "1.00", c.skipSpearman);
        EXPECT_EQ(k.showSyx, c.showSyx);
        EXPECT_EQ(k.showStructuralSyx, c.showStructuralSyx);
        EXPECT_EQ(k.showStructuralLine, c.showStructuralLine);
        EXPECT_EQ(k.pearsonLabel, c.pearsonLabel);
    }

    // A refused set shows nothing.
    const std::vector<double> same{4, 4, 4}, spread{1, 2, 3};
    const present::plot::ResultsText refused =
        present::plot::keptResultsText(stats::reducedStatistics(same, spread, "1.00", false), "1.00", false);
    EXPECT_EQ(refused.n, 0u);
    EXPECT_EQ(refused.pearsonLabel, "");
}

}  // namespace
