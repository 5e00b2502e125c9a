// The graph window's list rows, box texts and tick texts, and its statistics
// panel, as strings.
#include <gtest/gtest.h>

#include "windows/graph/graph_texts.h"
#include "core/numeric/cp932.h"
#include "present/plot/calc_text.h"
#include "present/plot/graph_plots.h"
#include "support/app_fixture.h"

using windows::graph::ListTails;
using windows::graph::guideRows;
using windows::graph::guideText;
using windows::graph::kPlainTails;
using windows::graph::kRecomputeTails;
using windows::graph::largestResidualText;
using windows::graph::noOutlierRow;
using windows::graph::outlierRow;
using windows::graph::scaleBoxText;

namespace {

using namespace windows::graph;

// The count is cast to size_t, so n must not be negative: a negative one would turn into a huge
// length and the string constructor would throw.
std::string blanks(int n) { return std::string(size_t(n), ' '); }

TEST(GraphTexts, GuideRowsWithBothTailSets)
{
    // The differences are 0.2, -0.4 and 0.5, and the means 10.1, 12.7 and 14.85. The fourth row
    // takes the mean of the absolute differences, 4 × 1.1 / 3 = 1.4667, printed 1.47; the signed
    // mean would give 0.40.
    const std::vector<stats::Pair> pairs{{10.2, 10.0}, {12.5, 12.9}, {15.1, 14.6}};
    // Both vectors get one element per pair before pairPass is handed them.
    std::vector<double> mean(3), diff(3);
    const auto g = stats::diffGuides(stats::pairPass(pairs, mean, diff), 1);

    // With d = 1 the row values carry two decimals, d + 1. The third argument picks the caption:
    // false names Ｘ and Ｙ, true names Ｘ1 and Ｘ2.
    auto rows = guideRows(g, 1, false, kPlainTails);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "ＸとＹの最小平均値    |  10.10 (差のﾌﾟﾛｯﾄ:Ｘ軸の最小値)" + blanks(31));
    EXPECT_EQ(rows[1], "ＸとＹの最大平均値    |  14.85 (差のﾌﾟﾛｯﾄ:Ｘ軸の最大値)" + blanks(31));
    EXPECT_EQ(rows[2], "差の絶対値の最大値    |  0.50 (差のﾌﾟﾛｯﾄ:Ｙ軸の最大値)" + blanks(28));
    EXPECT_EQ(rows[3], "差の平均値×４        |  1.47" + blanks(49));
    // The captions differ in length, yet the bar must stand in one column. A full-width character
    // is two bytes in cp932, so nine of them and four blanks make 22 bytes, the bar is byte 23 and
    // two blanks end at 25. The offset from find counts bytes of the row's own encoding, so it
    // suits the cut row as well.
    for (const auto &r : rows) EXPECT_EQ(cp932::leftBytes(r, 25).substr(r.find('|') - 2), "  |  ") << r;

    // The recompute tails are five blanks longer than the plain ones on these rows: 36 for 31, 33
    // for 28, 54 for 49.
    rows = guideRows(g, 1, true, kRecomputeTails);
    EXPECT_EQ(rows[0], "Ｘ1とＸ2の最小平均値  |  10.10 (差のﾌﾟﾛｯﾄ:Ｘ軸の最小値)" + blanks(36));
    EXPECT_EQ(rows[1].substr(0, rows[1].find('|')), "Ｘ1とＸ2の最大平均値  ");
    EXPECT_TRUE(rows[2].ends_with(")" + blanks(33)));
    EXPECT_EQ(rows[3], "差の平均値×４        |  1.47" + blanks(54));

    // The guide texts the checks read stay untrimmed: 11 characters at d 1.
    EXPECT_EQ(guideText(g.meanMax, 1), blanks(6) + "14.85");
    EXPECT_EQ(guideText(g.absDiffMax, 1), blanks(7) + "0.50");
    // A half goes up: 3.25 is exact in binary and reads 3.3, where rounding half to even would
    // give 3.2.
    EXPECT_EQ(guideText(3.25, 0), blanks(7) + "3.3");
    // Five decimals have no text here, and guideRows then gives no rows at all instead of a
    // partial list.
    EXPECT_FALSE(guideText(1, 5).has_value());
    EXPECT_TRUE(guideRows(g, 5, false, kPlainTails).empty());
}

// The fourth row prints the outlier line with the decimals the screen judges
// at: d + 1, or more where those would read 0.
TEST(GraphTexts, TheFourTimesRowPrintsTheLineTheScreenJudgesAt)
{
    // Whole numbers: a hundred pairs, one a unit apart (4M = 0.04).
    std::vector<stats::Pair> hundred(99, stats::Pair{3, 3});
    hundred.push_back({1, 2});
    // Only the first pair differs, by 0.0008. Over four pairs the mean is 0.0002, and four times
    // that is 0.0008 again: five decimals at d = 4 show 0.00080, three at d = 2 show 0.001. A line
    // that is truly zero keeps d + 1 decimals, as the 0.00000 case expects.
    const std::vector<stats::Pair> four{{0.1190, 0.1198}, {0.1, 0.1}, {0.2, 0.2}, {0.3, 0.3}};
    const struct {
        std::vector<stats::Pair> pairs;
        int d;
        const char *line;
    } cases[] = {
        {four, 4, "0.00080"},
        // Rounded to the decimals in use and one more, as the screen takes it.
        {four, 2, "0.001"},
        {{{0.1, 0.1}, {0.2, 0.2}}, 4, "0.00000"},
        {hundred, 0, "0.04"},
    };
    for (const auto &c : cases) {
        std::vector<double> mean(c.pairs.size()), diff(c.pairs.size());
        const auto rows = guideRows(stats::diffGuides(stats::pairPass(c.pairs, mean, diff), c.d), c.d, true, kPlainTails);
        ASSERT_EQ(rows.size(), 4u);
        // The tail is a fixed number of blanks, not padding to a full width: 49 follow 0.04 and
        // 0.00080 alike, so the row's length changes with its value.
        EXPECT_EQ(rows[3], "差の平均値×４        |  " + std::string(c.line) + blanks(49));
    }
}

TEST(GraphTexts, OutlierRows)
{
    struct Case {
        // A two-digit k takes one blank from the gap after it, 10 instead of 11, which keeps the
        // bar in its column.
        int k, pair;
        // Differences such as 1.4 - 1.1 are left as computed, slightly off 0.3, and must still
        // read 0.30. The negative half -2.345 is expected as -2.34, toward zero.
        double diff;
        int d;
        const ListTails *tails;
        std::string expected;
    };
    const Case cases[] = {
        {1, 4, 4, 1, &kPlainTails, "外れ値 1" + blanks(11) + "   |  sample No. 4 ( 差：4.00 )" + blanks(46)},
        {1, 17, -2.345, 1, &kRecomputeTails,
         "外れ値 1" + blanks(11) + "   |  sample No. 17 ( 差：-2.34 )" + blanks(45)},
        {12, 3, 1.4 - 1.1, 1, &kPlainTails,
         "外れ値 12" + blanks(10) + "   |  sample No. 3 ( 差：0.30 )" + blanks(46)},
        {2, 5, 1.1 - 1.4, 1, &kPlainTails, "外れ値 2" + blanks(11) + "   |  sample No. 5 ( 差：-0.30 )" + blanks(46)},
        {3, 9, 3, 0, &kPlainTails, "外れ値 3" + blanks(11) + "   |  sample No. 9 ( 差：3.0 )" + blanks(46)},
        // A difference that reads 0 at d + 1 decimals takes the fewest more.
        {1, 20, 0.1190 - 0.1194, 2, &kPlainTails,
         "外れ値 1" + blanks(11) + "   |  sample No. 20 ( 差：-0.0004 )" + blanks(46)},
        {1, 20, 0.1190 - 0.1198, 4, &kPlainTails,
         "外れ値 1" + blanks(11) + "   |  sample No. 20 ( 差：-0.00080 )" + blanks(46)},
    };
    for (const Case &c : cases) EXPECT_EQ(outlierRow(c.k, c.pair, c.diff, c.d, *c.tails), c.expected);
    // Each kind of row has its own tail length. Here the recompute tail is the shorter, 64 against
    // 71, the reverse of the guide rows, so one set cannot be derived from the other by a
    // constant.
    EXPECT_EQ(noOutlierRow(kPlainTails), "外れ値はありません" + blanks(71));
    EXPECT_EQ(noOutlierRow(kRecomputeTails), "外れ値はありません" + blanks(64));
}

TEST(GraphTexts, ScaleBoxTexts)
{
    // A scale box shows exactly d decimals, one fewer than the guide rows show at the same d.
    EXPECT_EQ(scaleBoxText(12.5, 1), "12.5");
    EXPECT_EQ(scaleBoxText(50, 1), "50.0");
    EXPECT_EQ(scaleBoxText(100.0 / 7, 1), "14.3");
    EXPECT_EQ(scaleBoxText(2.5, 3), "2.500");
    EXPECT_FALSE(scaleBoxText(2.5, 5).has_value());
    // The residual text takes no d: it has three decimals whatever the data use, and -2.3455
    // becomes -2.345, not -2.346.
    EXPECT_EQ(largestResidualText(2.1), "2.100");
    EXPECT_EQ(largestResidualText(-2.3455), "-2.345");
    EXPECT_EQ(largestResidualText(0), "0.000");
}

TEST(GraphTexts, TickTexts)
{
    auto qs = [](const std::string &s) { return QString::fromStdString(s); };
    // X texts of the difference plot: unrounded multiples in the X mask.
    auto x = present::plot::linearXTexts(0, 25, 4, 0);
    // Four divisions have five ticks, both ends included. Each X text checked here is 13
    // characters wide with its units digit at the eighth, so blanks after the number shrink as
    // decimals are added: five at d = 0, three at d = 1.
    ASSERT_EQ(x.size(), 5u);
    EXPECT_EQ(x[0], qs(blanks(7) + "0" + blanks(5)));
    EXPECT_EQ(x[4], qs(blanks(5) + "100" + blanks(5)));
    EXPECT_EQ(present::plot::linearXTexts(0, 0.1, 4, 1)[3], qs(blanks(7) + "0.3" + blanks(3)));
    EXPECT_EQ(present::plot::linearXTexts(-50, 25, 4, 0)[0], qs(blanks(5) + "-50" + blanks(5)));
    EXPECT_EQ(present::plot::linearXTexts(50, 12.5, 4, 1)[4], qs(blanks(5) + "100.0" + blanks(3)));

    // Y texts: index D is zero, D + k is +k steps.
    auto y = present::plot::symmetricYTexts(5, 4, 0);
    // Y texts are right-aligned in 13 characters, unlike the X texts, which line up on the units
    // digit.
    EXPECT_EQ(y[8], qs(blanks(11) + "20"));
    EXPECT_EQ(y[4], qs(blanks(12) + "0"));
    EXPECT_EQ(y[0], qs(blanks(10) + "-20"));
    y = present::plot::symmetricYTexts(0.25, 4, 2);
    EXPECT_EQ(y[5], qs(blanks(9) + "0.25"));
    EXPECT_EQ(y[3], qs(blanks(8) + "-0.25"));
    EXPECT_EQ(y[4], qs(blanks(9) + "0.00"));
    // A step of zero is accepted, and the zero tick still carries all d decimals.
    EXPECT_EQ(present::plot::symmetricYTexts(0, 4, 4)[4], qs(blanks(7) + "0.0000"));
    // Each multiple is taken from the unrounded step and rounded last: 2 × 0.126 = 0.252 reads
    // 0.25 and 3 × 0.126 = 0.378 reads 0.38. Multiples of the rounded 0.13 would read 0.26 and
    // 0.39.
    y = present::plot::symmetricYTexts(0.126, 4, 2);
    EXPECT_EQ(y[5].trimmed(), "0.13");
    EXPECT_EQ(y[6].trimmed(), "0.25");
    EXPECT_EQ(y[7].trimmed(), "0.38");
    y = present::plot::symmetricYTexts(1.24, 4, 1);
    EXPECT_EQ(y[7].trimmed(), "3.7");
    EXPECT_EQ(present::plot::symmetricYTexts(1.5, 10, 2)[20], qs(blanks(8) + "15.00"));
    // A negative step is not made positive.
    EXPECT_EQ(present::plot::symmetricYTexts(-1, 4, 0)[5].trimmed(), "-1");
}

// Every show flag is on, and the slopes are one negative and one zero, so the sign printed before
// x is tested for both.
present::plot::ResultsText panelResults()
{
    present::plot::ResultsText t;
    t.n = 12;
    t.meanX = 10.5;
    t.meanY = 11.25;
    t.r = 0.98765;
    t.pearsonLabel = "( p<0.001 )";
    t.showRs = true;
    t.rs = 0.9;
    t.spearmanLabel = "( p<0.01 )";
    t.lsIntercept = 0.5;
    t.lsSlope = -1.25;
    t.showSyx = true;
    t.syx = 0.1234;
    t.showStructuralLine = true;
    t.structuralIntercept = 0.25;
    t.structuralSlope = 0;
    t.showStructuralSyx = true;
    t.structuralSyx = 0.2;
    t.lambdaText = "1.00";
    return t;
}

TEST(GraphTexts, StatisticsPanelLines)
{
    const auto &layout = present::plot::graphPanelLayout();
    auto t = panelResults();
    auto lines = present::plot::resultsLines(t, layout);
    ASSERT_EQ(lines.size(), 9u);
    // The nine lines start at y = 540 and stand 14 apart, so the last is at 652.
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(lines[k].y, 540 + 14 * int(k));
    EXPECT_EQ(lines[0].text, "標本数                N  =      12");
    EXPECT_TRUE(lines[3].blue);
    EXPECT_EQ(lines[3].text, "相関係数(pearson)     r  =       0.9877 ( p<0.001 )");
    EXPECT_EQ(lines[5].text, "直線回帰式   　       y  =       0.5000      -1.2500 x ");
    // A slope of zero gets a plus sign.
    EXPECT_EQ(lines[7].text, "直線関係式            y' =       0.2500      +0.0000 x'");
    EXPECT_EQ(lines[8].text, "残渣標準偏差        Syx' =       0.2000 (λ= 1.00 )");

    // Lines without a value keep their captions alone.
    t.showRs = false;
    // The numbers stay set in t, so it is the flags that hide them. The nine lines keep their
    // places, and the p label and the λ text vanish along with their values.
    t.showSyx = false;
    t.showStructuralLine = false;
    t.showStructuralSyx = false;
    lines = present::plot::resultsLines(t, layout);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[4].text, "Spearman順位相関係数 rs  = ");
    EXPECT_EQ(lines[6].text, "残渣標準偏差        Syx  = ");
    EXPECT_EQ(lines[7].text, "直線関係式            y' = ");
    EXPECT_EQ(lines[8].text, "残渣標準偏差        Syx' = ");
}

TEST(GraphTexts, StatisticsPanelDrawing)
{
    korvel::testing::app();
    platform::RecordingCanvas c;
    present::plot::drawResultsPanel(c, panelResults(), present::plot::graphPanelLayout());
    const auto fills = c.of(platform::DrawOp::Kind::FillBox);
    ASSERT_EQ(fills.size(), 1u);
    // The background starts 6 to the left of and above the first text, which is at (530, 540).
    EXPECT_EQ(fills[0].op.p1, QPointF(524, 534));
    EXPECT_EQ(fills[0].op.fillRgb, 0xFFECE9D8u);
    const auto texts = c.of(platform::DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0].op.p1, QPointF(530, 540));
    EXPECT_EQ(texts[0].op.font.face, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(texts[0].op.font.size, 12);
    EXPECT_EQ(texts[3].op.outlineRgb, 0xFF0000FFu);
    // The line after the blue one is black again, so the colour must be set back between them.
    EXPECT_EQ(texts[4].op.outlineRgb, 0xFF000000u);
    // After the panel is drawn the canvas holds a different face from the one its texts used, so
    // later drawing does not inherit the panel's font.
    EXPECT_EQ(c.state().font.face, QStringLiteral("ＭＳ ゴシック"));
}

}  // namespace
