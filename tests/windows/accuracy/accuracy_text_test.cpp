/*
 * Checks, without opening a window, how the accuracy panel words its figures and how its lines are
 * fitted from a session. The text tests feed known lines to the bias, criterion and prediction
 * functions and compare whole strings, so decimals, blanks and the arrow count too. The last test
 * builds a session by hand and follows FIT_LINES through the outlier list, the reduced table and
 * lambda; its steps share that session, so their order matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "windows/accuracy/fit_lines.h"
#include "present/plot/accuracy_text.h"
#include "core/records/session.h"
#include "core/stats/line_fits.h"

namespace {

using present::plot::biasResultText;
using present::plot::predictionText;

// Least squares through these gives a = 0.48 and b = 0.9977: at level 10 the line reads 10.457, a
// bias of 4.57%.
const std::vector<double> kSixX{10, 20, 30, 40, 50, 60};
const std::vector<double> kSixY{10.5, 20.1, 31.2, 39.5, 50.9, 60.2};

// An empty bias, as at level 0 where there is nothing to divide by, becomes "(none)" so that it
// can stand in the table.
std::string biasText(double a, double b, double level, const char* criterion)
{
    const auto bias = stats::biasPercent(a, b, level);
    return bias ? biasResultText(*bias, criterion) : "(none)";
}

TEST(AccuracyText, BiasAtALevelMarkedAgainstTheCriterion)
{
    const stats::LineFit six = stats::fitLines(kSixX, kSixY, 1.0);
    const double a = six.LS_INTERCEPT, b = six.LS_SLOPE;
    const double ap = six.DEMING_INTERCEPT, bp = six.DEMING_SLOPE;
    struct Case {
        const char* name;
        double a, b, level;
        const char* under5;
        const char* under2;
    };
    // The bias is |a + b × level - level| / |level| in percent, marked only when above the
    // criterion. With a 2 and b 1, level 40 reads 42: 5.00, unmarked under 5.0 and marked under
    // 2.0. With b 0.95, level -50 reads -45.5: 4.5 / 50 is 9.00.
    const Case cases[] = {
        {"least squares 100", a, b, 100, "0.25", "0.25"},
        {"least squares 10", a, b, 10, "4.57", "4.57 ↑"},
        {"least squares 3", a, b, 3, "15.77 ↑", "15.77 ↑"},
        {"structural 100", ap, bp, 100, "0.29", "0.29"},
        {"structural 10", ap, bp, 10, "4.44", "4.44 ↑"},
        {"structural 3", ap, bp, 3, "15.21 ↑", "15.21 ↑"},
        {"equal to the criterion is not above it", 2, 1, 100, "2.00", "2.00"},
        {"exactly 5", 2, 1, 40, "5.00", "5.00 ↑"},
        {"2.1 at 100", 2.1, 1, 100, "2.10", "2.10 ↑"},
        {"a 2, b 0.95", 2, 0.95, 100, "3.00", "3.00 ↑"},
        {"a level below zero is judged by its size", 2, 0.95, -50, "9.00 ↑", "9.00 ↑"},
        {"below zero, under both criteria", 0.05, 1, -2.5, "2.00", "2.00"},
        {"below zero, between the criteria", 0.1, 1, -3, "3.33", "3.33 ↑"},
        {"overflow is marked by its number", 2, 1, 0.0001, "% 2000000 ↑", "% 2000000 ↑"},
        {"level 0", 2, 1, 0, "(none)", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(biasText(c.a, c.b, c.level, "5.0"), c.under5);
        EXPECT_EQ(biasText(c.a, c.b, c.level, "2.0"), c.under2);
    }
    // The shown two decimals decide, not the unrounded bias.
    EXPECT_EQ(biasResultText(5.004, "5.0"), "5.00");
    EXPECT_EQ(biasResultText(5.01, "5.0"), "5.01 ↑");
}

// The criterion a stored field names, as the panel shows it and the title
// file keeps it: the texts the bias marks are compared with above.
TEST(AccuracyText, CriterionTexts)
{
    // These are C strings, so EXPECT_STREQ compares their characters where EXPECT_EQ would compare
    // addresses.
    EXPECT_STREQ(present::plot::biasCriterionText(stats::BiasCriterion::TwoPercent), "2.0");
    EXPECT_STREQ(present::plot::biasCriterionText(stats::BiasCriterion::FivePercent), "5.0");
    // The stored text is read as a number, blank and extra decimal aside; an empty field falls
    // back to 5.0.
    EXPECT_STREQ(present::plot::biasCriterionText(stats::biasCriterionOf(" 2.00")), "2.0");
    EXPECT_STREQ(present::plot::biasCriterionText(stats::biasCriterionOf("")), "5.0");
}

TEST(AccuracyText, PredictedValues)
{
    // The first set gives slope 1.5 and intercept 1/3, so 10 predicts 15.3333. The second gives
    // exactly y = x by least squares, but a structural slope of about 1.443.
    const stats::LineFit three = stats::fitLines(std::vector<double>{1, 2, 3}, std::vector<double>{2, 3, 5}, 1.0);
    const stats::LineFit yx = stats::fitLines(std::vector<double>{1, 2, 3}, std::vector<double>{1.5, 1, 3.5}, 1.0);
    struct Case {
        const char* name;
        double v, slope, intercept;
        const char* typed;
        const char* shown;
    };
    // Eight decimals are shown while the predicted value's size is below 99.9, four from there on.
    // The intercept 1e-300 is too small to change the sum, yet it keeps the line from being
    // exactly y = x, which would return the typed text, trimmed, instead of a formatted number.
    const Case cases[] = {
        {"least squares 10", 10, three.LS_SLOPE, three.LS_INTERCEPT, "10", "15.33333333"},
        {"least squares 100: four decimals", 100, three.LS_SLOPE, three.LS_INTERCEPT, "100", "150.3333"},
        {"structural 10", 10, three.DEMING_SLOPE, three.DEMING_INTERCEPT, "10", "15.64342916"},
        {"99.9 itself", 99.9, 1, 1e-300, "", "99.9000"},
        {"-99.9 itself", -99.9, 1, 1e-300, "", "-99.9000"},
        {"just inside", 99.89, 1, 1e-300, "", "99.89000000"},
        {"y = x repeats the typed text", 12.5, 1, 0, " 12.5 ", "12.5"},
        {"least squares exactly y = x", 10, yx.LS_SLOPE, yx.LS_INTERCEPT, "10", "10"},
        {"its structural line is not", 10, yx.DEMING_SLOPE, yx.DEMING_INTERCEPT, "10", "13.54400375"},
    };
    for (const Case& c : cases) EXPECT_EQ(predictionText(c.v, c.slope, c.intercept, c.typed), c.shown) << c.name;
}

TEST(AccuracyFit, KeptPairsRebuildTheReducedTable)
{
    records::Session s;
    s.data.PAIR_COUNT = 6;
    // Pushing from pair 1 relies on a new session's table already having its row 0. Y is 2i, plus
    // 1 for odd i: pair 3 is (3, 7).
    for (int i = 1; i <= 6; ++i) s.data.PAIR_TABLE.push_back({double(i), 2.0 * i + (i % 2)});
    // Entry 0 is a filler that the count leaves out; pairs 5 and 2 stand out of order on purpose
    // of the check that order does not matter.
    s.outliers.EVAL_OUTLIER_LIST = {0, 5, 2};
    s.outliers.EVAL_OUTLIER_COUNT = 2;

    const stats::LineFit kept = windows::accuracy::FIT_LINES(s, windows::accuracy::FitSource::KeptPairs);
    EXPECT_EQ(kept.COUNT, 4);
    EXPECT_EQ(s.outliers.REDUCED_COUNT, 4);
    // Row 0 and six pair rows: the table keeps its full length, with pairs 1, 3, 4 and 6 moved up
    // and the two rows left over set to zero. The assertion guards the indexing below.
    ASSERT_EQ(s.outliers.REDUCED_PAIR_TABLE.size(), 7u);
    const double rows[7][2] = {{0, 0}, {1, 3}, {3, 7}, {4, 8}, {6, 12}, {0, 0}, {0, 0}};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(s.outliers.REDUCED_PAIR_TABLE[i][0], rows[i][0]) << i;
        EXPECT_EQ(s.outliers.REDUCED_PAIR_TABLE[i][1], rows[i][1]) << i;
    }

    // An empty list keeps every pair: the same fit as all pairs.
    s.outliers.EVAL_OUTLIER_COUNT = 0;
    // The list still names pairs 5 and 2; a count of 0 alone puts them back.
    const stats::LineFit all = windows::accuracy::FIT_LINES(s, windows::accuracy::FitSource::AllPairs);
    const stats::LineFit none = windows::accuracy::FIT_LINES(s, windows::accuracy::FitSource::KeptPairs);
    EXPECT_EQ(none.COUNT, 6);
    EXPECT_EQ(none.LS_SLOPE, all.LS_SLOPE);
    EXPECT_EQ(none.DEMING_INTERCEPT, all.DEMING_INTERCEPT);

    // Lambda is read afresh; rows the table does not hold count as (0, 0).
    s.stats.LAMBDA_TEXT = "4.00";
    EXPECT_EQ(windows::accuracy::FIT_LINES(s, windows::accuracy::FitSource::AllPairs).LAMBDA, 4.0);
    s.data.PAIR_COUNT = 8;
    const stats::LineFit longer = windows::accuracy::FIT_LINES(s, windows::accuracy::FitSource::AllPairs);
    EXPECT_EQ(longer.COUNT, 8);
    // The six X values add up to 21 and the two absent rows add nothing but still count: 21 / 8 =
    // 2.625, which a double holds exactly.
    EXPECT_EQ(longer.MEAN_X, 21.0 / 8);
}

}  // namespace
