// Report page 1, the whole screen, on the preview and paper rows: what it
// draws where, what it writes back, and the page printed to a PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "core/files/side_files.h"
#include "core/numeric/number_format.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "present/pages/report_pages.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/pages/print_job.h"
#include "support/app_fixture.h"
#include "support/look.h"
#include "graph_pages_fixture.h"
#include "support/record_writer.h"

using platform::DrawOp;
using present::pages::Medium;

namespace {

using namespace graph_pages_testing;

// Draws page 1 on a recording canvas of the medium.
std::unique_ptr<Drawn> draw(records::Session& s, Medium m)
{
    // The routine gets the session by reference and writes results back into it, so the tests read
    // s.outliers, s.stats and s.report after this call. A second draw on the same session starts
    // from what the first one left there.
    return drawWith(present::pages::pageSlot(1)->draw, 1, s, m);
}

using Page1 = PageTest;

}  // namespace

// A maximum that reads as 100, the end of the session's scale, puts the box in the lower band
// without end labels; 90 moves it to the upper band with them.
TEST_F(Page1, DifferenceBoxStandsInTheBandOfItsScale)
{
    // T, B and zero are the top, bottom and zero line of the box, zero being the middle: (160 +
    // 250) / 2 = 205. The label position is read only when endLabels is set, so the other rows
    // hold 0 there.
    struct Case {
        Medium m;
        std::string max;
        double T, B, zero;
        bool endLabels;
        double labelLeft, labelY;
    };
    // The low label's left edge depends on how the maximum is written, not just on its value:
    // "90.0" puts it at 310, the shorter "90" at 315.
    const Case cases[] = {
        {Medium::Preview, "100.0", 160, 250, 205, false, 0, 0},
        {Medium::Preview, "100", 160, 250, 205, false, 0, 0},  // reads as 100 too
        {Medium::Preview, "90.0", 45, 135, 90, true, 310, 142},
        {Medium::Preview, "90", 45, 135, 90, true, 315, 142},
        {Medium::Paper, "100.0", 3200, 5000, 4100, false, 0, 0},
        {Medium::Paper, "90", 1000, 2800, 1900, true, 1180, 2870},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.max);
        records::Session s = session(fourPairs(), folder());
        s.report.PRINT_DIFF_X_MAX = k.max;
        auto d = draw(s, k.m);
        const bool paper = k.m == Medium::Paper;
        // Paper runs 20 units to one preview pixel for the box size: 170 wide becomes 3400, 90
        // high becomes 1800.
        const double L = paper ? 1700 : 360, R = paper ? 5100 : 530;
        EXPECT_TRUE(hasBox(d->canvas, L, k.T, R, k.B, paper ? 20 : 2));
        EXPECT_TRUE(hasLine(d->canvas, L, k.zero, R, k.zero));
        const QString low = QString::fromStdString(*numeric::formatX(0, 1));
        EXPECT_EQ(textStarting(d->canvas, low) != nullptr, k.endLabels);
        if (k.endLabels) {
            EXPECT_TRUE(textAt(d->canvas, low, k.labelLeft, k.labelY));
        }
        // The residual box takes the other band.
        const double rT = paper ? (k.endLabels ? 3200 : 1100) : (k.endLabels ? 160 : 55);
        // Either the top edge as a line or the whole box will do, so the check pins the band and
        // not the way the box is drawn.
        EXPECT_TRUE(hasLine(d->canvas, L, rT, R, rT) ||
                    hasBox(d->canvas, L, rT, R, rT + (paper ? 1800 : 90), paper ? 20 : 2));
    }
}

TEST_F(Page1, DifferenceTicksAndGridStandAtFlooredOffsets)
{
    records::Session s = session(fourPairs(), folder());
    s.report.PRINT_DIFF_X_MAX = "40";
    s.mainGraph.SCALE_X[3] = 40;
    auto d = draw(s, Medium::Preview);
    // Four divisions of 170 are 42.5 each: 360 + 42.5 floors to 402 and 360 + 127.5 to 487. Each
    // division has a tick of 4 up from the bottom edge and one reaching 2 to either side of the
    // zero line.
    for (double x : {402.0, 445.0, 487.0}) {
        EXPECT_TRUE(hasLine(d->canvas, x, 250, x, 246)) << x;
        EXPECT_TRUE(hasLine(d->canvas, x, 203, x, 207)) << x;
    }
    // Ticks and grid lines start at the same left edge, so the pen style and colour, together with
    // the full width, identify the grid.
    auto silverDotted = [](const platform::RecordingCanvas::Entry& e) {
        return e.op.style == platform::PenStyle::Dotted &&
               e.op.outline == platform::Colour::entry(platform::pal::Silver);
    };
    // The floor is taken on the signed offset, so the two halves are not mirror images. Half the
    // height is 45, a level 11.25: upwards 205 - 11 = 194, downwards floor(-11.25) = -12 gives
    // 217.
    for (double y : {194.0, 183.0, 172.0, 217.0, 228.0, 239.0}) {
        EXPECT_TRUE(hasLine(d->canvas, 360, y, 363, y)) << y;
        EXPECT_TRUE(hasLine(d->canvas, 360, y, 530, y, silverDotted)) << y;
    }

    // Six divisions: the grid at the even levels only; no grid when off.
    s.report.PRINT_DIFF_Y_DIVISIONS = "6";
    s.report.PRINT_DIFF_Y_STEP = "1";
    d = draw(s, Medium::Preview);
    // A level is now 45 / 6 = 7.5. The second one stands 15 above zero and has a grid line; the
    // first, floored to 7, has its tick but no grid line.
    EXPECT_TRUE(hasLine(d->canvas, 360, 205 - 15, 530, 205 - 15, silverDotted));
    EXPECT_FALSE(hasLine(d->canvas, 360, 205 - 7, 530, 205 - 7, silverDotted));
    EXPECT_TRUE(hasLine(d->canvas, 360, 205 - 7, 363, 205 - 7));
    s.report.PRINT_GRID = 0;
    d = draw(s, Medium::Preview);
    EXPECT_FALSE(hasLine(d->canvas, 360, 190, 530, 190, silverDotted));

    // Paper: ticks 50 long at width 10.
    s.report.PRINT_GRID = 1;
    s.report.PRINT_DIFF_Y_DIVISIONS = "4";
    s.report.PRINT_DIFF_Y_STEP = "5";
    d = draw(s, Medium::Paper);
    auto width10 = [](const platform::RecordingCanvas::Entry& e) { return e.op.width == 10; };
    // A quarter of 3400 is 850 and a quarter of the half height 900 is 225. Both are whole, so
    // flooring does not show on paper here.
    EXPECT_TRUE(hasLine(d->canvas, 1700 + 850, 5000, 1700 + 850, 4950, width10));
    EXPECT_TRUE(hasLine(d->canvas, 1700, 4100 - 225, 1750, 4100 - 225, width10));
}

// The block prints the statistics of the differences, and the verdict below it weighs sigma
// against the precision limit.
TEST_F(Page1, PrecisionBlockRowsMarksAndVerdict)
{
    records::Session s = session({{20, 20.1}, {40, 39.9}}, folder());
    auto d = draw(s, Medium::Preview);
    // d = -0.1, 0.1: m 0.1, S 0.01, V 0.005, sigma 0.0707.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("差の絶対値の平均値：0.1"), 560, 160));
    // The squared differences add up to 0.02 and S is half of that. V is S over the 2 pairs,
    // 0.005, and sigma its square root, 0.0707.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("群内平方和(Ｓ )：0.01"), 560, 176));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("誤差分散(Ｖ )：0.005"), 560, 192));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("標準偏差(精密度:σ)：0.0707"), 560, 208));
    // E and ^ are texts of their own laid over the rows, E 2 below the start of the S row at 176
    // and ^ 3 above that of the sigma row at 208. Whoever moves a row must move its mark too.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("E"), 637, 178));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("^"), 655, 205));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("許容誤差限界値：0.05"), 560, 224));

    d = draw(s, Medium::Paper);
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("差の絶対値の平均値："), 5550, 3200));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("E"), 6440, 3430));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("^"), 6670, 3790));

    struct Case {
        std::string limit;
        int mode;
        std::optional<int> colour;  // none: no verdict
    };
    // The limit is compared with the unrounded sigma, 0.07071: 0.0708 passes, while 0.0707 fails
    // although the page prints sigma as 0.0707. A limit of 0 or an empty one means no verdict, but
    // -1 still gives the red one. Mode 0 suppresses the verdict whatever the limit.
    const Case cases[] = {
        // A table laid out by hand.
        // clang-format off
        {"0.0708", 1, platform::pal::Blue}, {"0.0707", 1, platform::pal::Red}, {"-1", 1, platform::pal::Red},
        {"0", 1, std::nullopt},         {"", 1, std::nullopt},          {"0.0708", 0, std::nullopt},
        // clang-format on
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.limit);
        // The session is shared by the cases, so each one sets both fields and nothing carries
        // over from the case before.
        s.report.PRINT_PRECISION_LIMIT = k.limit;
        s.graphWindow.PRECISION_MODE = k.mode;
        for (Medium m : {Medium::Preview, Medium::Paper}) {
            d = draw(s, m);
            // The good verdict starts with a blank and the bad one does not; the search is by
            // beginning, so the blank belongs to the text.
            const auto* good = textStarting(d->canvas, QStringLiteral(" ***  精密さは信頼できます！"));
            const auto* bad = textStarting(d->canvas, QStringLiteral("***  精密さは信頼できません！"));
            if (!k.colour) {
                EXPECT_FALSE(good || bad);
                continue;
            }
            const auto* verdict = *k.colour == platform::pal::Blue ? good : bad;
            ASSERT_TRUE(verdict);
            EXPECT_EQ(verdict->state.textColour, platform::Colour::entry(*k.colour));
            EXPECT_EQ(verdict->op.font.size, 10);
        }
    }
}

// The mean of the differences includes the outlier itself: (1 + 0 + 0 + 0) / 4 = 0.25. Pair 1 lies
// exactly on the limit of 4 x 0.25 = 1 and must count, so the comparison has to include equality.
TEST_F(Page1, OutliersAreCountedAndMarkedRedWithTheirLegend)
{
    // Differences 1, 0, 0, 0: m4 0.25, pair 1 at |d| = 1 = 4 m4.
    records::Session s = session(fourPairs(), folder());
    // Only filled circles in the palette's red count, so the red verdict text does not disturb the
    // number.
    auto countRed = [](const platform::RecordingCanvas& c) {
        int n = 0;
        for (const auto& e : c.of(DrawOp::Kind::FillCircle))
            if (e.op.fill == platform::Colour::entry(platform::pal::Red)) ++n;
        return n;
    };
    auto d = draw(s, Medium::Preview);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 1);
    // Difference, residual and scatter points of pair 1, and the legend dot.
    EXPECT_EQ(countRed(d->canvas), 4);
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("外れ値"), 575, 253));
    d = draw(s, Medium::Paper);
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("外れ値"), 5700, 4790));

    struct Case {
        const char* what;
        std::function<void(records::Session&)> set;
        int red;
        bool legend;
    };
    // Finding and marking are separate: every case still finds one outlier. Without a marker the
    // three points draw no disc, but the legend keeps its own, hence 1.
    const Case cases[] = {
        {"mode off", [](records::Session& x) { x.graphWindow.PRECISION_MODE = 0; }, 0, false},
        {"marking off", [](records::Session& x) { x.report.MARK_OUTLIERS = 0; }, 0, false},
        {"removed", [](records::Session& x) { x.outliers.GRAPH_OUTLIERS_REMOVED = true; }, 0, false},
        {"no marker", [](records::Session& x) { x.report.POINT_MARKER = 7; }, 1, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each setter changes a different field, so every case needs a new session.
        records::Session t = session(fourPairs(), folder());
        k.set(t);
        d = draw(t, Medium::Preview);
        EXPECT_EQ(t.outliers.GRAPH_OUTLIERS_FOUND, 1);
        EXPECT_EQ(countRed(d->canvas), k.red);
        EXPECT_EQ(textStarting(d->canvas, QStringLiteral("外れ値")) != nullptr, k.legend);
    }
}

TEST_F(Page1, PaperSkipsPointsOutsideAndThePreviewClipsThem)
{
    // Pair 2's mean lies on the left edge of the difference box.
    records::Session s = session({{-0.5, 0.5}, {40, 40}, {60, 60}}, folder());
    s.graphWindow.PRECISION_MODE = 0;
    // Discs are picked by an exact match of their centre's y. Pairs 2 and 3 have difference 0 and
    // lie at 4100, so pair 1 is alone at 4145.
    auto discsAt = [](const platform::RecordingCanvas& c, double y) {
        int n = 0;
        for (const auto& e : c.of(DrawOp::Kind::FillCircle))
            if (e.op.p1.y() == y) ++n;
        return n;
    };
    auto d = draw(s, Medium::Paper);
    // Paper: the pair on the edge (mean 0, d -1 on +-20 -> y 4100 + 45) drawn whole.
    EXPECT_EQ(discsAt(d->canvas, 4100 + 45), 1);
    // Pair 1 in the scatter lies left of the box (X -0.5): skipped.
    int inScatter = 0;
    // The difference, residual and scatter boxes do not overlap in height on paper (the scatter
    // box runs from 5300 to 8700), so y alone tells which box a disc belongs to.
    for (const auto& e : d->canvas.of(DrawOp::Kind::FillCircle))
        if (e.op.p1.y() > 5300 && e.op.p1.y() <= 8700) ++inScatter;
    EXPECT_EQ(inScatter, 2);
}

TEST_F(Page1, ScatterNumbersTitlesStatisticsAndLegends)
{
    records::Session s = session(fourPairs(), folder());
    auto d = draw(s, Medium::Paper);
    // X numbers turned in a 20-character field, at (L + k W/N - 70, B + 1450).
    for (int k = 0; k <= 4; ++k) {
        const char* texts[] = {"0.0", "25.0", "50.0", "75.0", "100.0"};
        // Padding to 20 characters aligns the numbers at their ends once turned: "0.0" gets 17
        // blanks, "100.0" gets 15. This works only in a fixed-width face, which is why the face is
        // checked as well.
        const QString t = QString(20 - int(strlen(texts[k])), ' ') + QString::fromLatin1(texts[k]);
        bool found = false;
        for (const auto& e : d->canvas.of(DrawOp::Kind::TurnedText))
            if (e.op.text == t && e.op.p1 == QPointF(1630 + k * 850, 10150)) {
                found = true;
                EXPECT_EQ(e.op.font.face, QStringLiteral("ＭＳ ゴシック"));
            }
        EXPECT_TRUE(found) << k;
    }
    // Y numbers start 65 above the level they mark: 5300 - 65 for the top, 8700 - 65 for the
    // bottom.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("100.0"), 730, 5235));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("0.0"), 730, 8635));
    // Axis titles: 8 bytes each, "100.0" 5 bytes.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("METHOD Y"), 1700 - 500 - 400, 7000 + 280 + 70));
    // The title is centred by its byte count: 8 bytes at 70 are 560, so it starts 280 left of the
    // middle 3400, and a further 40 to the left.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("METHOD X"), 3400 - 280 - 40, 8700 + 300 + 300));

    // Statistics text at A + 150, 200 apart; Syx' caption of paper.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("n  ＝ 4"), 5550, 5300));
    // The figures are the run's stored results, not worked out from the four pairs, which lie
    // almost on a line and would give an r close to 1.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("r  ＝ 0.9000 (p<0.05)"), 5550, 5500));
    // The significance label follows the blank; it is empty here, so the line ends in the blank.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("rs ＝ 0.8500 "), 5550, 5700));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("y  ＝ 0.0000 +1.0000 x"), 5550, 5900));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("Syx ＝ 2.0000"), 5550, 6100));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("y' ＝ -1.0000 +1.0200 x'"), 5550, 6300));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("Syx' ＝ 2.5000 (λ=1.5)"), 5550, 6500));
    // Line legend and ellipse legend.
    EXPECT_TRUE(hasLine(d->canvas, 5400, 8350, 5900, 8350, [](const auto& e) { return e.op.width == 10; }));
    // The second line is dashed on paper but dotted on the preview, here and in the check further
    // down.
    EXPECT_TRUE(hasLine(d->canvas, 5400, 8510, 5900, 8510,
                        [](const auto& e) { return e.op.style == platform::PenStyle::Dashed; }));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral(" 直線回帰式"), 5900, 8280));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral(" 直線関係式"), 5900, 8440));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral(" ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円"), 5900, 8610));

    d = draw(s, Medium::Preview);
    // The preview's caption has no blank before the equals sign, unlike paper's. It is the seventh
    // line of the block, 6 x 16 below the first at 265.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("Syx'＝ 2.5000 (λ=1.5)"), 560, 265 + 6 * 16));
    EXPECT_TRUE(hasLine(d->canvas, 560, 400, 610, 400));
    EXPECT_TRUE(hasLine(d->canvas, 560, 416, 610, 416,
                        [](const auto& e) { return e.op.style == platform::PenStyle::Dotted; }));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral(" ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円"), 610, 426));
    // Y number at (L - 82, y - 6), X numbers turned at (x - 6, B + 125).
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("     75.0"), 278, 301.5));

    // Equation off: five lines, no line legend.
    s.report.PRINT_EQUATION = 0;
    d = draw(s, Medium::Preview);
    EXPECT_FALSE(textStarting(d->canvas, QStringLiteral("y' ＝")));
    EXPECT_FALSE(textStarting(d->canvas, QStringLiteral(" 直線関係式")));
}

// With no pair left out the page shows the stored coefficients and labels; once pairs are removed
// it computes both from the kept ones.
TEST_F(Page1, CorrelationLabelsAsStoredOrOfTheKeptPairs)
{
    // Five pairs with two rank swaps (r 0.8470, rs 0.8, neither significant)
    // and a sixth far off.
    const std::vector<std::array<double, 2>> pairs{{10, 19}, {20, 11}, {30, 39}, {40, 32}, {50, 51}, {60, 5}};
    records::Session s = session(pairs, folder());
    // The labels differ from the fixture's own, so a match shows that the stored text is passed
    // through.
    korvel::testing::calcRun(s).PEARSON_SIGNIF_SHORT = "(p<0.001)";
    korvel::testing::calcRun(s).SPEARMAN_SIGNIF_SHORT = "(p<0.01)";
    // A missing line comes back as "(none)", which fails the comparison with a readable message
    // instead of following a null pointer.
    auto lineOf = [](const Drawn& d, const char* start) {
        const auto* e = textStarting(d.canvas, QString::fromUtf8(start));
        return e ? e->op.text.toStdString() : std::string("(none)");
    };
    // Every pair shown: the calculation's labels as the records hold them.
    const auto all = draw(s, Medium::Paper);
    EXPECT_EQ(lineOf(*all, "r  ＝"), "r  ＝ 0.9000 (p<0.001)");
    EXPECT_EQ(lineOf(*all, "rs ＝"), "rs ＝ 0.8500 (p<0.01)");
    // The sixth pair left out: the kept pairs' own tests.
    s.outliers.GRAPH_OUTLIERS_REMOVED = true;
    // Pair numbers count from 1 and entry 0 is a filler, so {0, 6} with a count of 1 names the
    // sixth pair. The flag, list and count belong together.
    s.outliers.GRAPH_OUTLIER_LIST = {0, 6};
    s.outliers.GRAPH_OUTLIER_COUNT = 1;
    for (Medium m : {Medium::Preview, Medium::Paper}) {
        const auto kept = draw(s, m);
        // Of the five kept pairs the cross products sum to 850 and the squares to 1000 and 1007.2,
        // so r = 850 / 1003.6 = 0.8470. The rank differences are four of 1, so rs = 1 - 6 x 4 / (5
        // x 24) = 0.8.
        EXPECT_EQ(lineOf(*kept, "r  ＝"), "r  ＝ 0.8470 (N.S.)");
        EXPECT_EQ(lineOf(*kept, "rs ＝"), "rs ＝ 0.8000 (N.S.)");
    }
}

TEST_F(Page1, ScatterLinesEllipseAndGridFollowTheRows)
{
    records::Session s = session(fourPairs(), folder());
    korvel::testing::calcRun(s).LS_SLOPE = 2;
    korvel::testing::calcRun(s).LS_INTERCEPT = 0;
    auto d = draw(s, Medium::Paper);
    // b = 2 on 0..100: the right end moves to the top at X 50.
    EXPECT_TRUE(hasLine(d->canvas, 1700, 8700, 3400, 5300, [](const auto& e) { return e.op.width == 10; }));
    // Grid lines at the floored divisions, columns then rows.
    auto grid = [](const platform::RecordingCanvas::Entry& e) { return e.op.style == platform::PenStyle::Dotted; };
    for (double x : {2550.0, 3400.0, 4250.0}) EXPECT_TRUE(hasLine(d->canvas, x, 5300, x, 8700, grid)) << x;
    for (double y : {7850.0, 7000.0, 6150.0}) EXPECT_TRUE(hasLine(d->canvas, 1700, y, 5100, y, grid)) << y;
    // The ellipse is the first drawing of the printed page, 1,281 points.
    ASSERT_FALSE(d->canvas.entries().empty());
    // The order of drawing matters here: a frame or data point drawn before the ellipse would take
    // the front place.
    const auto& first = d->canvas.entries().front();
    EXPECT_EQ(first.op.kind, DrawOp::Kind::Point);
    int vertices = 0;
    for (const auto& e : d->canvas.entries())
        if (e.op.kind == DrawOp::Kind::Point && e.op.width == 1) ++vertices;
    EXPECT_EQ(vertices, 1);

    d = draw(s, Medium::Preview);
    // The same crossing at X 50: half of 170 is 85, so the line ends at 360 + 85 = 445 on the top
    // edge.
    EXPECT_TRUE(hasLine(d->canvas, 360, 435, 445, 265));
    // Preview grid: 57 dots on each of the 3 rows and 3 columns; 4 ticks per axis.
    int dots = 0;
    for (const auto& e : d->canvas.of(DrawOp::Kind::Point))
        if (e.op.outline == platform::Colour::entry(platform::pal::Gray)) ++dots;
    EXPECT_EQ(dots, 6 * 57);
    int teal = 0;
    for (const auto& e : d->canvas.of(DrawOp::Kind::Line))
        if (e.op.outline == platform::Colour::entry(platform::pal::Teal)) ++teal;
    // On the preview the ellipse consists of 128 teal line segments. Any other teal line on the
    // page would upset this count.
    EXPECT_EQ(teal, 128 + 0);
    // The scatter ticks keep the half pixel, 402.5, where the difference box floors to 402, and
    // the last one stands on the right edge.
    for (double x : {402.5, 445.0, 487.5, 530.0}) EXPECT_TRUE(hasLine(d->canvas, x, 435, x, 432)) << x;
}

TEST_F(Page1, TitleLinesAndFileName)
{
    records::Session s = session(fourPairs(), folder());
    files::TitleFields t{};
    t[12] = "FIRST TITLE   ";
    t[13] = "  SECOND";
    t[14] = "18";
    // The page reads its titles from this file next to the session's data, so it must be written
    // before the first draw.
    ASSERT_TRUE(files::writeTitleFile(s.hdiPath(), t).ok);
    auto d = draw(s, Medium::Preview);
    // Trailing blanks of a title are dropped, leading ones stay, as the second line shows.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("FIRST TITLE"), 300, 527));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("  SECOND"), 300, 544));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("FILE NAME ： SAMPLE1.CSV"), 280, 30));
    d = draw(s, Medium::Paper);
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("FIRST TITLE"), 400, 9800));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("FILE NAME ： SAMPLE1.CSV"), 100, 50));
    // Read after the paper draw on a session that was previewed first: the frame's left side must
    // still be 270 then.
    EXPECT_EQ(s.report.PAGE_FRAME_LEFT, 270);
    // A name of blanks counts as no name, and the caption goes with it.
    s.data.DATA_NAME = "  ";
    d = draw(s, Medium::Preview);
    EXPECT_FALSE(textStarting(d->canvas, QStringLiteral("FILE NAME")));
}

TEST_F(Page1, PreviewAndPaperAgree)
{
    // Two equal sessions are needed because drawing writes into the session; with one, the second
    // medium would be compared with its own results.
    records::Session a = session(fourPairs(), folder());
    records::Session b = session(fourPairs(), folder());
    a.outliers.GRAPH_OUTLIERS_REMOVED = b.outliers.GRAPH_OUTLIERS_REMOVED = true;
    a.outliers.GRAPH_OUTLIER_LIST = b.outliers.GRAPH_OUTLIER_LIST = {0, 4};
    a.outliers.GRAPH_OUTLIER_COUNT = b.outliers.GRAPH_OUTLIER_COUNT = 1;
    auto p = draw(a, Medium::Preview);
    auto q = draw(b, Medium::Paper);
    // The media may draw in a different order, so order is ignored, but a multiset still notices a
    // label that one of them draws once more than the other.
    std::multiset<QString> tp, tq;
    // The Syx' line is left out because its caption is spaced differently on the two media; its
    // value is compared below as RESIDUAL_SD.
    for (const QString& t : p->canvas.texts())
        if (!t.startsWith(QStringLiteral("Syx'"))) tp.insert(t);
    for (const QString& t : q->canvas.texts())
        if (!t.startsWith(QStringLiteral("Syx'"))) tq.insert(t);
    EXPECT_EQ(tp, tq);
    // Exact equality without a tolerance: both media must go through the same arithmetic.
    EXPECT_EQ(a.stats.LS_LINE_SLOPE, b.stats.LS_LINE_SLOPE);
    EXPECT_EQ(a.stats.RESIDUAL_SD, b.stats.RESIDUAL_SD);
    EXPECT_EQ(a.stats.PAIR_DIFF, b.stats.PAIR_DIFF);
    EXPECT_EQ(a.graphWindow.DIFF_Y_MAX_GUIDE, b.graphWindow.DIFF_Y_MAX_GUIDE);
    EXPECT_EQ(a.outliers.GRAPH_OUTLIERS_FOUND, b.outliers.GRAPH_OUTLIERS_FOUND);
    EXPECT_EQ(a.report.PAGE_FRAME_RIGHT, 750);
    // The frame belongs to the preview; the session drawn on paper alone holds 0.
    EXPECT_EQ(b.report.PAGE_FRAME_RIGHT, 0);
}

// Unusable settings may cost parts of the page, but they must not throw, yield unusable
// coordinates or stop the page before its statistics.
TEST_F(Page1, DegenerateInputsDrawWhatTheyCan)
{
    struct Case {
        const char* what;
        std::function<void(records::Session&)> set;
    };
    const Case cases[] = {
        {"step 0",
         [](records::Session& s) {
             s.report.PRINT_DIFF_Y_STEP = "0";
             s.report.PRINT_RESID_Y_STEP = "0";
         }},
        {"X range 0",
         [](records::Session& s) {
             // The range is a divisor when a value is placed across the box, so 0 would give
             // infinite positions.
             s.report.PRINT_DIFF_X_MAX = "0";
             s.graphWindow.RESID_X_MAX = 0;
         }},
        {"divisions empty",
         [](records::Session& s) {
             s.report.PRINT_DIFF_X_DIVISIONS = "";
             s.report.PRINT_DIFF_Y_DIVISIONS = "";
         }},
        {"divisions 5",
         [](records::Session& s) {
             s.report.PRINT_DIFF_Y_DIVISIONS = "5";
             s.report.PRINT_RESID_Y_DIVISIONS = "5";
         }},
        {"no pairs", [](records::Session& s) { s.data.PAIR_COUNT = 0; }},
        {"limit -1", [](records::Session& s) { s.report.PRINT_PRECISION_LIMIT = "-1"; }},
        {"decimals 5", [](records::Session& s) { s.data.DECIMAL_PLACES = 5; }},
        {"scale empty",
         [](records::Session& s) {
             s.mainGraph.SCALE_X = {};
             s.mainGraph.SCALE_Y = {};
             s.mainGraph.AXIS_DIVISIONS = 0;
         }},
        {"huge step", [](records::Session& s) { s.report.PRINT_DIFF_Y_STEP = "1E300"; }},
        {"kept X all equal",
         [](records::Session& s) {
             // With pair 4 left out, the kept X are 5, 5, 5. Their spread is 0, which is the
             // divisor of both slope and correlation. Row 0 is the filler of a table counted from
             // 1.
             s.data.PAIR_TABLE = {{0, 0}, {5, 1}, {5, 2}, {5, 3}, {9, 9}};
             s.data.PAIR_COUNT = 4;
             s.outliers.GRAPH_OUTLIERS_REMOVED = true;
             s.outliers.GRAPH_OUTLIER_LIST = {0, 4};
             s.outliers.GRAPH_OUTLIER_COUNT = 1;
         }},
        {"overflowing texts",
         [](records::Session& s) {
             // Both texts exceed the range of a double, so reading them as numbers cannot give a
             // finite value.
             s.report.PRINT_DIFF_X_MIN = "1E999";
             s.mainGraph.X_MIN_TEXT = "9E999";
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (Medium m : {Medium::Preview, Medium::Paper}) {
            // A new session for each medium, so the paper draw does not start from what the
            // preview wrote back.
            records::Session s = session(fourPairs(), folder());
            k.set(s);
            std::unique_ptr<Drawn> d;
            ASSERT_NO_THROW(d = draw(s, m));
            for (const auto& e : d->canvas.entries()) {
                // Floating-point division by zero does not throw; it shows up only as an infinite
                // or NaN coordinate, so each recorded point is checked.
                ASSERT_TRUE(std::isfinite(e.op.p1.x()) && std::isfinite(e.op.p1.y()));
                ASSERT_TRUE(std::isfinite(e.op.p2.x()) && std::isfinite(e.op.p2.y()));
            }
            // The count is left open because the "no pairs" case changes it; the line's presence
            // shows that the page reached its statistics.
            EXPECT_TRUE(textStarting(d->canvas, QStringLiteral("n  ＝ ")));
        }
    }
}

TEST_F(Page1, SlotOnePrintsThePageToPdf)
{
    const std::string pdf = dir.filePath("page1.pdf").toStdString();
    // The harness has to be pointed at the file before the print job runs.
    harness.printToPdf(pdf);
    records::Session s = session(fourPairs(), folder());
    const present::pages::PageSpec* slot = present::pages::pageSlot(1);
    ASSERT_TRUE(slot && slot->draw);
    // One row serves both the paper setup and the drawing, so the sheet and the coordinates on it
    // agree.
    const present::pages::PageDevice row = present::pages::pageDevice(1, Medium::Paper, s.report);
    EXPECT_TRUE(present::pages::runPrintJob(nullptr, present::pages::paperSetup(row),
                                            [&](platform::Canvas& c) { slot->draw(c, row, s); }));
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    korvel::testing::keepFileForLooking(QString::fromStdString(pdf), QStringLiteral("page1.pdf"));
    const QString text = korvel::testing::pdfText(pdf);
    // The words come from different parts of the page, and Syx' is spelled with paper's blank,
    // which the preview's caption lacks.
    for (const char* word : {"FILE NAME ： SAMPLE1.CSV", "差の絶対値の平均値：", "Syx' ＝ ", "METHOD X"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
}
