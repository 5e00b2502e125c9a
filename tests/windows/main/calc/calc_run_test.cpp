// The calculation without the window: packing, the figures stored in the
// shared records, the hooks the window draws through, and the automatic
// scales.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "windows/main/calc/calc_run.h"
#include "windows/main/entry/list_row.h"
#include "core/numeric/cp932.h"
#include "support/record_writer.h"

namespace {

using windows::main::calc::CalcEnd;
using windows::main::calc::CalcHooks;
using records::Session;

// Numbers the rows from 1, so pairs[0] becomes row 1. The text comes from DataListRow::make, the
// same composer the expectations use, so a test states pairs and does not depend on the column
// layout of a row.
std::vector<std::string> listOf(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    std::vector<std::string> rows;
    for (size_t i = 0; i < pairs.size(); ++i)
        rows.push_back(
            windows::main::entry::DataListRow::make(static_cast<int>(i + 1), pairs[i].first, pairs[i].second));
    return rows;
}

// Records what the window would be shown.
struct Recorder : CalcHooks {
    std::vector<int> steps;
    std::vector<std::string> rows;
    // A start value that stands for "hook not called": SwitchesAndSidePaths expects to find -99
    // still here after a run that keeps the user's decimals.
    int decimals = -99;
    int repaints = 0;
    int sampleRowCalls = 0;
    int resultCalls = 0;
    present::plot::ResultsText text;
    int cancelAt = -1;  // the poll that answers yes (0 = first)
    int polls = 0;

    // The comparison uses the count before the increment, so cancelAt = 0 says yes to the first
    // poll, and the default -1 matches no poll. The yes is given once: a run that polled again
    // after it would hear no and carry on, so a run has to stop at the first yes.
    bool cancelled() override { return polls++ == cancelAt; }
    void progress(int n) override { steps.push_back(n); }
    // Turns the packed pairs into row texts at once, so a test can hold the row count against
    // PAIR_COUNT after the run.
    void listRebuilt(const stats::PackedPairs& kept) override { rows = windows::main::calc::listRowsOf(kept); }
    void decimalsFound(int d) override { decimals = d; }
    void repaint() override { ++repaints; }
    void sampleRows(const stats::Descriptive&, const stats::Descriptive&) override { ++sampleRowCalls; }
    void resultsText(const present::plot::ResultsText& t) override
    {
        ++resultCalls;
        text = t;
    }
};

// Six rows go in and four stay: row 2 has no Y and the short row has no texts. The pair
// 1234567890/7 moves from row 3 to row 2, and -0/7 from 4 to 3.
TEST(PackDataList, RenumbersTheKeptPairs)
{
    Session s;
    // Starts above 0 so that the check for 0 below proves packing resets the count.
    s.data.KEYED_ENTRY_COUNT = 4;
    // The texts are counted from 1 and entry 0 stays unused. The old letters must be overwritten
    // by the kept pairs.
    s.data.X_TEXT = {"", "a", "b", "c", "d"};
    auto rows = listOf({{"1.5", "2"}, {"3", ""}, {"1234567890", "7"}, {"-0", "7"}, {"0", "0.0"}});
    rows.push_back(" short");  // a row cut short reads as empty texts
    const auto rebuilt = windows::main::calc::listRowsOf(windows::main::calc::packDataList(s, rows));
    ASSERT_EQ(rebuilt.size(), 4u);
    EXPECT_EQ(rebuilt[1], windows::main::entry::DataListRow::make(2, "1234567890", "7"));
    EXPECT_EQ(rebuilt[2], windows::main::entry::DataListRow::make(3, "-0", "7"));  // a zero however written
    EXPECT_EQ(s.data.PAIR_COUNT, 4);
    EXPECT_EQ(s.data.KEYED_ENTRY_COUNT, 0);
    EXPECT_EQ(s.data.X_TEXT[2], "1234567890");
    EXPECT_EQ(s.data.X_TEXT[3], "-0");
    EXPECT_EQ(s.data.X_TEXT[4], "0");
    EXPECT_EQ(s.data.Y_TEXT[4], "0.0");
    EXPECT_EQ(s.data.X_TEXT[5], "");  // kept rows end at 4, the rest emptied
    // One entry for each of the six rows given plus the unused entry 0: 6 + 1 = 7, although the
    // array started with five.
    EXPECT_EQ(s.data.X_TEXT.size(), 7u);
    // packing a packed list changes nothing
    EXPECT_EQ(windows::main::calc::listRowsOf(windows::main::calc::packDataList(s, rebuilt)), rebuilt);
}

// A long list packs in parts: the pairs, their order, their rows and the
// decimals are those of the rows packed one by one, with rows left out at
// the start, the end and the joins of the parts, and decimals in one part.
TEST(PackListRows, ALongListAsRowByRow)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // X has no decimals here and Y has one, so the list as generated would need one decimal. The
    // values repeat, so a pair in the wrong place is told apart mainly by its row number.
    for (int i = 0; i < 40000; ++i) pairs.push_back({std::to_string(i % 977), std::to_string(i % 13) + ".5"});
    // "n.d." is not a number, so these six pairs fall out, which gives the 40000 - 6 below. The
    // neighbours 4999 to 5001 leave a gap of three rows together.
    for (const int i : {0, 4999, 5000, 5001, 20000, 39999}) pairs[size_t(i)].second = "n.d.";
    // The one text with three decimals. If the decimals of one part got lost when the parts are
    // put together, the result would be 1 instead of 3.
    pairs[33333].first = "12.345";
    const std::vector<std::string> rows = listOf(pairs);
    const stats::PackedPairs packed = windows::main::calc::packListRows(rows);
    stats::PackedPairs one;
    // Work strings shared by the loop's calls. packPair takes x and y before the next call to
    // texts uses the two strings again.
    std::string xs, ys;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto [x, y] = windows::main::entry::DataListRow::texts(rows[i], xs, ys);
        // The index handed over is the position in the full list, also after rows have been left
        // out, so one.rows can be compared directly with packed.rows.
        stats::packPair(i, x, y, one);
    }
    ASSERT_EQ(packed.size(), 40000u - 6u);
    EXPECT_EQ(packed.rows, one.rows);
    EXPECT_EQ(packed.xText, one.xText);
    EXPECT_EQ(packed.yText, one.yText);
    EXPECT_EQ(packed.x, one.x);
    EXPECT_EQ(packed.y, one.y);
    EXPECT_EQ(packed.decimals, 3);
    EXPECT_EQ(one.decimals, 3);
}

// X is 1 to 5 and Y is 2, 1, 4, 3, 5. Both means are 3, both sums of squares about the mean are 10
// and the sum of products is 2 + 2 + 0 + 0 + 4 = 8. The figures below follow from these.
TEST(RunCalculation, FiguresOfACompleteRun)
{
    Session s;
    s.stats.LAMBDA_TEXT = "1.00";
    // With 1 the decimals found in the data are stored and reported through decimalsFound; the
    // next test uses 2, where the stored setting stays.
    s.mainGraph.GRAPH_UPDATE_COUNT = 1;
    // Filled beforehand so that an entry past the last pair can be seen to keep its old value.
    s.data.PAIR_TABLE.assign(10, {9.0, 9.0});
    Recorder h;
    const auto run = windows::main::calc::runCalculation(
        s, listOf({{"1", "2"}, {"2", "1"}, {"3", "4.0"}, {"4", "3"}, {"5", "5"}, {"6", ""}}), h);
    ASSERT_EQ(run.end, CalcEnd::Completed);
    // The order counts as well as the numbers. Step 11 is missing from the two-pair run in the
    // next test, which has no significance test.
    EXPECT_EQ(h.steps, (std::vector<int>{3, 4, 6, 8, 9, 10, 11, 14, 15}));
    EXPECT_EQ(h.rows.size(), 5u);
    // The text "4.0" is the one with a decimal place, so it alone raises the decimals from 0 to 1.
    EXPECT_EQ(h.decimals, 1);
    EXPECT_EQ(s.data.DECIMAL_PLACES_SETTING, 1);
    EXPECT_EQ(h.repaints, 1);
    EXPECT_EQ(h.sampleRowCalls, 1);
    EXPECT_EQ(h.resultCalls, 1);

    const auto& r = s.stats;
    const auto& calc = s.calc;
    EXPECT_EQ(s.data.PAIR_COUNT, 5);
    // Entry 3 is the third pair, (3, 4.0): the table is counted from 1 like the texts.
    EXPECT_EQ(s.data.PAIR_TABLE[3], (std::array<double, 2>{3, 4}));
    EXPECT_EQ(s.data.PAIR_TABLE[6], (std::array<double, 2>{9, 9}));  // beyond N: untouched
    EXPECT_EQ(s.mainGraph.STEP_CHECK_X_MAX, 5);
    EXPECT_EQ(calc.SUMMARY_N_X, 5);
    EXPECT_EQ(calc.SUMMARY_N_Y, 5);
    EXPECT_EQ(calc.SUMMARY_MIN_Y, 1);
    // The sum of squares 10 over n - 1 = 4 gives a variance of 2.5.
    EXPECT_DOUBLE_EQ(calc.SUMMARY_SD_X, std::sqrt(2.5));
    EXPECT_DOUBLE_EQ(calc.SD_Y, std::sqrt(2.5));
    EXPECT_DOUBLE_EQ(calc.MEAN_X, 3);
    EXPECT_DOUBLE_EQ(calc.MEAN_Y, 3);
    // 8 / sqrt(10 * 10) = 0.8. The values are their own ranks here, so Spearman gives the same
    // figure.
    EXPECT_DOUBLE_EQ(calc.PEARSON_R, 0.8);
    EXPECT_DOUBLE_EQ(calc.SPEARMAN_RS, 0.8);
    // t = 0.8 * sqrt(3) / sqrt(1 - 0.64) = 2.309, below the two-sided 5% point of 3.182 for 3
    // degrees of freedom, hence not significant. The long form has blanks inside the brackets, the
    // short form none.
    EXPECT_EQ(calc.PEARSON_SIGNIF, "( N.S. )");
    EXPECT_EQ(calc.PEARSON_SIGNIF_SHORT, "(N.S.)");
    EXPECT_EQ(calc.SPEARMAN_SIGNIF, "( N.S. )");
    EXPECT_EQ(calc.SPEARMAN_SIGNIF_SHORT, "(N.S.)");
    // Slope 8 / 10 = 0.8, and intercept 3 - 0.8 * 3 = 0.6.
    EXPECT_DOUBLE_EQ(calc.LS_SLOPE, 0.8);
    EXPECT_DOUBLE_EQ(calc.LS_INTERCEPT, 0.6);
    // The residual sum of squares is 10 - 0.8 * 8 = 3.6, and 3.6 over n - 2 = 3 gives 1.2.
    EXPECT_NEAR(calc.LS_SYX, std::sqrt(1.2), 1e-12);
    EXPECT_DOUBLE_EQ(r.RESIDUAL_SD, calc.LS_SYX);
    // With lambda 1 and equal spread in X and Y the line is y = x. The differences y - x are 1,
    // -1, 1, -1, 0 with squares summing to 4; 4 / (1 + 1) / 3 = 2/3 is the squared residual
    // deviation.
    EXPECT_DOUBLE_EQ(calc.DEMING_SLOPE, 1.0);
    EXPECT_NEAR(calc.DEMING_INTERCEPT, 0.0, 1e-12);
    EXPECT_NEAR(calc.DEMING_SYX, std::sqrt(2.0 / 3.0), 1e-12);
    EXPECT_FALSE(r.LS_SYX_UNAVAILABLE);
    EXPECT_FALSE(r.DEMING_SYX_UNAVAILABLE);
    EXPECT_FALSE(r.DEMING_LINE_UNAVAILABLE);
    // The lines are stored in both records, and the two copies must agree after a run.
    EXPECT_EQ(r.LS_LINE_SLOPE, calc.LS_SLOPE);
    EXPECT_EQ(r.DEMING_LINE_INTERCEPT, calc.DEMING_INTERCEPT);
    EXPECT_EQ(h.text.n, 5u);
    EXPECT_EQ(h.text.pearsonLabel, "(N.S.:t=2.309)");
    EXPECT_EQ(h.text.lambdaText, "1.00");
}

TEST(RunCalculation, SwitchesAndSidePaths)
{
    // A changed graph keeps the user's decimals; Spearman switched off.
    Session s;
    s.stats.LAMBDA_TEXT = "1.00";
    s.mainGraph.GRAPH_UPDATE_COUNT = 2;
    // The data would call for two decimals because of "1.25"; a 3 that survives proves that the
    // setting was not replaced.
    s.data.DECIMAL_PLACES_SETTING = 3;
    s.app.SKIP_SPEARMAN = 1;
    // An old label is planted so that the empty text below proves the skipped ranking clears it.
    korvel::testing::calcRun(s).SPEARMAN_SIGNIF_SHORT = "(p<0.05)";
    Recorder h;
    auto run = windows::main::calc::runCalculation(s, listOf({{"1.25", "2"}, {"2", "1"}, {"3", "4"}, {"4", "3"}}), h);
    ASSERT_EQ(run.end, CalcEnd::Completed);
    EXPECT_EQ(h.decimals, -99);
    EXPECT_EQ(s.data.DECIMAL_PLACES_SETTING, 3);
    EXPECT_EQ(s.calc.SPEARMAN_RS, 0);
    EXPECT_EQ(s.calc.SPEARMAN_SIGNIF_SHORT, "");
    EXPECT_FALSE(h.text.showRs);

    // A switch below 0 ranks, yet the rs line shows its caption alone.
    Session neg;
    neg.stats.LAMBDA_TEXT = "1.00";
    neg.app.SKIP_SPEARMAN = -1;
    Recorder hn;
    run = windows::main::calc::runCalculation(
        neg, listOf({{"1", "2"}, {"2", "1"}, {"3", "4"}, {"4", "3"}, {"5", "5"}}), hn);
    ASSERT_EQ(run.end, CalcEnd::Completed);
    EXPECT_DOUBLE_EQ(neg.calc.SPEARMAN_RS, 0.8);
    EXPECT_FALSE(hn.text.showRs);

    // No covariance: the structural relationship is not available.
    Session z;
    z.stats.LAMBDA_TEXT = "1.00";
    Recorder hz;
    // The Y values 1, 2, 1 rise and fall evenly around X = 2, so the products cancel: (-1)(-1/3) +
    // 0 + (1)(-1/3) = 0.
    run = windows::main::calc::runCalculation(z, listOf({{"1", "1"}, {"2", "2"}, {"3", "1"}}), hz);
    ASSERT_EQ(run.end, CalcEnd::Completed);
    EXPECT_TRUE(z.stats.DEMING_LINE_UNAVAILABLE);
    EXPECT_TRUE(z.stats.DEMING_SYX_UNAVAILABLE);
    EXPECT_FALSE(hz.text.showStructuralLine);
    EXPECT_FALSE(hz.text.showStructuralSyx);
    // Although the line is flagged as unavailable, the stored slope must still be a finite number.
    EXPECT_TRUE(std::isfinite(z.calc.DEMING_SLOPE));

    // Two pairs: no test, no Syx; rank correlation computed whatever the switch.
    Session two;
    two.stats.LAMBDA_TEXT = "1.00";
    two.app.SKIP_SPEARMAN = 1;
    Recorder h2;
    // Y falls as X rises, so the ranks run opposite and rs is -1. With n - 2 = 0 degrees of
    // freedom nothing is left for a t test or a residual deviation.
    run = windows::main::calc::runCalculation(two, listOf({{"1", "3"}, {"2", "1"}}), h2);
    ASSERT_EQ(run.end, CalcEnd::Completed);
    EXPECT_EQ(h2.steps, (std::vector<int>{3, 4, 6, 8, 9, 10, 14, 15}));
    EXPECT_EQ(two.calc.SPEARMAN_RS, -1);
    EXPECT_EQ(two.calc.PEARSON_SIGNIF_SHORT, "");
    EXPECT_TRUE(two.stats.LS_SYX_UNAVAILABLE);
    EXPECT_EQ(two.stats.RESIDUAL_SD, 0);
}

TEST(RunCalculation, RefusalsAndCancel)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> pairs;
        int cancelAt;
        CalcEnd end;
        int sampleRows;
    };
    // The refusals expect one call of sampleRows, as the per-sample figures are reported before
    // the data is turned down. The first two cancels come before that call, the third after it.
    const Case cases[] = {
        {{{"1", ""}, {"2", ""}}, -1, CalcEnd::TooFewPairs, 1},
        {{{"1", "2"}}, -1, CalcEnd::TooFewPairs, 1},
        {{{"7.5", "1"}, {"7.5", "2"}, {"7.5", "3"}}, -1, CalcEnd::NoSpread, 1},
        {{{"1", "2"}, {"2", "3"}, {"3", "5"}}, 0, CalcEnd::Cancelled, 0},  // right after the rebuild
        {{{"1", "2"}, {"2", "3"}, {"3", "5"}}, 1, CalcEnd::Cancelled, 0},  // after the repaint
        {{{"1", "2"}, {"2", "3"}, {"3", "5"}}, 2, CalcEnd::Cancelled, 1},  // inside the statistics
    };
    for (const Case& c : cases) {
        Session s;
        s.stats.LAMBDA_TEXT = "1.00";
        // A figure planted as the result of an earlier run.
        korvel::testing::calcRun(s).PEARSON_R = 0.5;
        Recorder h;
        h.cancelAt = c.cancelAt;
        const auto run = windows::main::calc::runCalculation(s, listOf(c.pairs), h);
        EXPECT_EQ(run.end, c.end) << c.cancelAt;
        EXPECT_EQ(h.sampleRowCalls, c.sampleRows) << c.cancelAt;
        EXPECT_EQ(h.resultCalls, 0);
        EXPECT_EQ(s.calc.PEARSON_R, 0.5);  // results of the last run stay
        // List and record stay in step when a run stops early: the pair count stored must match
        // the rows last shown, also when no pair was kept.
        EXPECT_EQ(static_cast<size_t>(s.data.PAIR_COUNT), h.rows.size());
    }
}

// A cancel keeps what the phases before it stored: the compact label of r
// once r is tested, that of rs and the least-squares flag once the ranking is
// through, the structural flag only after the passes for the lines.
TEST(RunCalculation, CancelKeepsTheLabelsOfThePhasesPassed)
{
    struct Case {
        int cancelAt;  // polls: 0 rebuild, 1 repaint, 2 before the sums, 3-4 around the ranking, 5 lines, 6 after step 14
        const char* pearson;
        const char* spearman;
        bool lsFlag, demingFlag;
    };
    // The pairs rank 1, 2, 3 on both sides, so rs is 1 and its t would divide by sqrt(1 - 1) = 0;
    // the label of a finished ranking is therefore empty rather than "(N.S.)". For r, t is about
    // 5.2 with 1 degree of freedom, which is not significant.
    const Case cases[] = {
        {2, "old", "old", true, true},  {3, "(N.S.)", "old", true, true}, {4, "(N.S.)", "old", true, true},
        {5, "(N.S.)", "", false, true}, {6, "(N.S.)", "", false, false}, {-1, "(N.S.)", "", false, false},
    };
    for (const Case& k : cases) {
        Session s;
        s.stats.LAMBDA_TEXT = "1.00";
        korvel::testing::calcRun(s).PEARSON_SIGNIF_SHORT = "old";
        korvel::testing::calcRun(s).SPEARMAN_SIGNIF_SHORT = "old";
        // Both flags start as true, the opposite of what three usable pairs give, so false shows
        // that the phase storing the flag was reached.
        s.stats.LS_SYX_UNAVAILABLE = true;
        s.stats.DEMING_SYX_UNAVAILABLE = true;
        Recorder h;
        h.cancelAt = k.cancelAt;
        const auto run = windows::main::calc::runCalculation(s, listOf({{"1", "2"}, {"2", "3"}, {"3", "5"}}), h);
        EXPECT_EQ(run.end, k.cancelAt < 0 ? CalcEnd::Completed : CalcEnd::Cancelled) << k.cancelAt;
        EXPECT_EQ(s.calc.PEARSON_SIGNIF_SHORT, k.pearson) << k.cancelAt;
        EXPECT_EQ(s.calc.SPEARMAN_SIGNIF_SHORT, k.spearman) << k.cancelAt;
        EXPECT_EQ(s.stats.LS_SYX_UNAVAILABLE, k.lsFlag) << k.cancelAt;
        EXPECT_EQ(s.stats.DEMING_SYX_UNAVAILABLE, k.demingFlag) << k.cancelAt;
    }
}

TEST(AutoScales, TextsOfBothAxes)
{
    Session s;
    korvel::testing::calcRun(s).SUMMARY_MAX_X = 87.3;
    korvel::testing::calcRun(s).SUMMARY_MAX_Y = 87.3;
    s.data.DECIMAL_PLACES_SETTING = 1;
    // Five divisions of 21 give 5 * 21 = 105 as the top of the axis, which covers the 87.3.
    // Entries 1, 2 and 3 of SCALE_X are minimum, step and maximum.
    windows::main::calc::applyAutoScales(s);
    const auto& g = s.mainGraph;
    EXPECT_EQ(g.AXIS_DIVISIONS, 5);
    EXPECT_EQ(s.data.DECIMAL_PLACES, 1);
    EXPECT_EQ(g.SCALE_X[1], 0);
    EXPECT_EQ(g.SCALE_X[2], 21);
    EXPECT_EQ(g.SCALE_X[3], 105);
    // X texts are set right in 10 places with three blanks after them; Y texts are set right in 13
    // places. Both are 13 long: 6 + 4 + 3 and 9 + 4.
    EXPECT_EQ(g.X_STEP_TEXT, std::string(6, ' ') + "21.0   ");
    EXPECT_EQ(g.X_MIN_TEXT, std::string(7, ' ') + "0.0   ");
    EXPECT_EQ(g.X_MAX_TEXT, std::string(5, ' ') + "105.0   ");
    EXPECT_EQ(g.Y_STEP_TEXT, std::string(9, ' ') + "21.0");
    const char* ticks[] = {"21.0", "42.0", "63.0", "84.0", "105.0", "126.0", "147.0", "168.0", "189.0"};
    // The tick texts run on to the ninth, past the five divisions in use: 9 * 21 = 189.
    for (int k = 1; k <= 9; ++k) {
        const std::string t = ticks[k - 1];
        EXPECT_EQ(g.X_TICK_TEXT[static_cast<size_t>(k)], std::string(10 - t.size(), ' ') + t + "   ");
        EXPECT_EQ(g.Y_TICK_TEXT[static_cast<size_t>(k)], std::string(13 - t.size(), ' ') + t);
    }

    // Decimals without a picture: scales computed, texts left as they were.
    Session t;
    korvel::testing::calcRun(t).SUMMARY_MAX_X = 87;
    t.data.DECIMAL_PLACES_SETTING = -1;
    t.mainGraph.X_STEP_TEXT = "old";
    windows::main::calc::applyAutoScales(t);
    EXPECT_EQ(t.mainGraph.X_STEP_TEXT, "old");
    EXPECT_EQ(t.mainGraph.SCALE_X[3], 100);
}

}  // namespace
