// Accuracy report pages 9 (difference plot), 10 (standardized residuals) and
// 11 (scatter): what they draw on both device rows, what a preview leaves
// behind, and the print modules end to end.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

#include <QRegularExpression>

#include "core/files/side_files.h"
#include "present/pages/page_slots.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "core/numeric/number_format.h"
#include "core/numeric/text.h"
#include "core/stats/axis_scale.h"
#include "present/pages/accuracy/plot_page_entries.h"
#include "present/pages/page_device.h"
#include "present/pages/print_params.h"
#include "core/records/session.h"
#include "support/app_environment.h"
#include "support/app_fixture.h"
#include "support/recorded_canvas.h"
#include "support/look.h"
#include "support/session_builder.h"
#include "support/record_writer.h"
#include "windows/main/calc/calc_run.h"
#include "windows/main/entry/list_row.h"

using platform::DrawOp;
using platform::RecordingCanvas;
using present::pages::Medium;

namespace {

using namespace korvel::testing;

// Pairs are numbered from 1 in the session: the per-pair vectors the pages fill keep position 0
// unused, so the first pair given here is read back at index 1.
void setPairs(records::Session& s, const std::vector<std::array<double, 2>>& pairs)
{
    SessionBuilder::putPairs(s, pairs);
}

// A session with the options a preview sets and the scale texts of the
// evaluation window's print button.
records::Session session() { return presets::evaluationPrint(); }

// Drops the canvas state recorded with each entry and keeps the operations in the order they were
// drawn, so tests can index them.
std::vector<DrawOp> ops(const RecordingCanvas& c, DrawOp::Kind k)
{
    std::vector<DrawOp> out;
    for (const auto& e : c.of(k)) out.push_back(e.op);
    return out;
}

// Left ends of the texts drawn at height y, in drawing order. Axis labels are fields padded to 20
// characters, so the length test keeps other texts on the same line out of the result.
std::vector<double> xsOfTexts(const RecordingCanvas& c, double y)
{
    std::vector<double> xs;
    for (const auto& e : c.of(DrawOp::Kind::Text))
        if (std::abs(e.op.p1.y() - y) < 0.01 && e.op.text.size() == 20) xs.push_back(e.op.p1.x());
    return xs;
}

// A wrong count leaves this helper at once, before an index could run past the shorter vector. The
// calling test carries on, since a fatal gtest check returns from its own function alone.
void expectNear(const std::vector<double>& got, const std::vector<double>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.01) << i;
}

// The row is worked out from the report options as they stand at the call, so a test has to change
// those options first.
present::pages::PageDevice previewRow(int page, const records::Session& s)
{
    return present::pages::pageDevice(page, Medium::Preview, s.report);
}
present::pages::PageDevice paperRow(int page, const records::Session& s)
{
    return present::pages::pageDevice(page, Medium::Paper, s.report);
}

// Rejects NaN and infinity in both points of every recorded entry, whatever its kind, so an
// operation that needs one point must still leave a finite second one.
bool allFinite(const RecordingCanvas& c)
{
    for (const auto& e : c.entries())
        if (!std::isfinite(e.op.p1.x()) || !std::isfinite(e.op.p1.y()) || !std::isfinite(e.op.p2.x()) ||
            !std::isfinite(e.op.p2.y()))
            return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- page 9

TEST(DifferencePage, PreviewTicksGridLabelsAndBox)
{
    records::Session s = session();
    s.report.PRINT_DIFF_Y_DIVISIONS = "6";
    setPairs(s, {{40, 41}, {50, 52}, {60, 59}});
    RecordingCanvas c;
    present::pages::pageSlot(9)->draw(c, previewRow(9, s), s);

    // Box (400,195)-(690,355): zero line at 275, frame, X ticks at 72.5-pixel steps floored.
    EXPECT_TRUE(hasLine(c, 400, 275, 690, 275, 0));
    const auto boxes = ops(c, DrawOp::Kind::Box);
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const DrawOp& b) { return b.p1 == QPointF(400, 195) && b.p2 == QPointF(690, 355); }));
    // 290 / 4 = 72.5, so the first division is at 472.5, floored to 472. The tick rises 4 from the
    // bottom edge; the one checked next crosses the zero line by 2 on either side.
    EXPECT_TRUE(hasLine(c, 472, 355, 472, 351));
    EXPECT_TRUE(hasLine(c, 545, 273, 545, 277));
    // D 6, step 1: grid lines at the even multiples only, dotted silver.
    int grid = 0;
    for (const auto& e : c.of(DrawOp::Kind::Line))
        if (e.op.style == platform::PenStyle::Dotted) {
            ++grid;
            EXPECT_EQ(e.op.outline, platform::Colour::entry(platform::pal::Silver));
        }
    // With six divisions on each side of zero, the lines are at -4, -2, 2 and 4. Zero has its own
    // solid line and 6 falls on the frame.
    EXPECT_EQ(grid, 4);
    // X labels of D 4 at d 0 stand 115 left of the division, 9 below the box.
    expectNear(xsOfTexts(c, 364), {285, 357.5, 430, 502.5, 575});
    // Y labels of D 6: every second, 26.67 apart from 190; the turned title
    // beside the top label.
    std::vector<double> ys;
    for (const auto& e : c.of(DrawOp::Kind::Text))
        if (std::abs(e.op.p1.x() - 318) < 0.01) ys.push_back(e.op.p1.y());
    std::vector<double> want;
    // From -6 to 6 in steps of 2 there are seven labels over the 160 pixels of the box. They are
    // drawn from the bottom up, each 5 above its division: 355 - 5 = 350 for the lowest, 195 - 5 =
    // 190 for the top one.
    for (int k = 0; k <= 6; ++k) want.push_back(350 - k * 160.0 / 6);
    expectNear(ys, want);
    // Checked as fatal because the next line calls front(), which is undefined on an empty vector.
    ASSERT_EQ(c.of(DrawOp::Kind::TurnedText).size(), 1u);
    EXPECT_EQ(c.of(DrawOp::Kind::TurnedText).front().op.text, QStringLiteral("差(Ｙ-Ｘ)"));
    // The page must leave the pen width at 0, or whatever is drawn next on this canvas would
    // inherit its last width.
    EXPECT_EQ(c.state().drawWidth, 0);
}

TEST(DifferencePage, PreviewLeavesFiguresGuidesAndCount)
{
    records::Session s = session();
    // The differences Y - X are 0, 0, 0, 4 and 1. Three pairs fall on one place and the fourth is
    // the outlier.
    setPairs(s, {{10, 10}, {10, 10}, {10, 10}, {10, 14}, {20, 21}});
    s.stats.PAIR_DIFF.assign(9, 7.0);  // longer than the pairs: rows above n keep their values
    RecordingCanvas c;
    present::pages::pageSlot(9)->draw(c, previewRow(9, s), s);
    EXPECT_EQ(s.stats.PAIR_DIFF, (std::vector<double>{7, 0, 0, 0, 4, 1, 7, 7, 7}));
    // The relative difference is taken over X: 4 / 10 = 0.4. Over the pair's mean of 12 it would
    // be 0.333.
    EXPECT_DOUBLE_EQ(s.outliers.REL_DIFF[4], 0.4);
    EXPECT_DOUBLE_EQ(s.stats.PAIR_MEAN[5], 20.5);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 1);
    // The guides hold the largest values found: the mean 20.5 of the last pair and the difference
    // 4 of the fourth.
    EXPECT_DOUBLE_EQ(s.graphWindow.DIFF_X_MAX_GUIDE, 20.5);
    EXPECT_DOUBLE_EQ(s.graphWindow.DIFF_Y_MAX_GUIDE, 4);
    // The preview also leaves the edges of its sheet in the report options; here they are those of
    // the portrait sheet, 270 at the left and 600 at the bottom.
    EXPECT_EQ(s.report.PAGE_FRAME_LEFT, 270);
    EXPECT_EQ(s.report.PAGE_FRAME_BOTTOM, 600);
    // The outlier is drawn red while marking is on; of the three pairs on
    // one place only the last disc is in sight.
    const auto discs = c.of(DrawOp::Kind::FillCircle);
    // The three discs stand for the shared place, the outlier and the last pair, in pair order,
    // which is why index 1 is the red one.
    ASSERT_EQ(discs.size(), 3u);
    EXPECT_EQ(discs[1].op.fill, platform::Colour::entry(platform::pal::Red));
    EXPECT_EQ(discs[0].op.fill, platform::Colour::entry(platform::pal::Black));
}

TEST(DifferencePage, ReducedSetRewritesTheFlagsTitleOnlyKeepsTheFigures)
{
    records::Session s = session();
    setPairs(s, {{10, 11}, {20, 19}, {30, 33}, {40, 40}});
    s.outliers.EVAL_OUTLIERS_REMOVED = true;
    // The list is numbered from 1 like the pairs: position 0 is unused and pairs 2 and 3 are the
    // removed ones.
    s.outliers.EVAL_OUTLIER_LIST = {0, 2, 3};
    s.outliers.EVAL_OUTLIER_COUNT = 2;
    s.report.TITLE_ONLY = 1;
    // A mark that four pairs could not produce, so any rewrite of the count would show.
    s.outliers.GRAPH_OUTLIERS_FOUND = 9;
    RecordingCanvas c;
    present::pages::pageSlot(9)->draw(c, previewRow(9, s), s);
    // Pairs 1 and 4 remain. A standard error about a fitted line divides by n - 2, which is 0
    // here, so both are flagged as unavailable, even though the page draws its title alone.
    EXPECT_TRUE(s.stats.LS_SYX_UNAVAILABLE);
    EXPECT_TRUE(s.stats.DEMING_SYX_UNAVAILABLE);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 9);
    // Nothing but the unused position 0 is there: title-only did not work out the differences.
    EXPECT_EQ(s.stats.PAIR_DIFF.size(), 1u);
    // Title-only: the sheet, the file-name line, no plot.
    EXPECT_TRUE(ops(c, DrawOp::Kind::TurnedText).empty());
    EXPECT_TRUE(textAt(c, QStringLiteral("FILE NAME ： SAMPLE1.CSV")));

    s.report.TITLE_ONLY = 0;
    // A second canvas, so the entries of the title-only drawing do not mix with those of the full
    // page. The session is the same one, with just TITLE_ONLY changed.
    RecordingCanvas c2;
    present::pages::pageSlot(9)->draw(c2, previewRow(9, s), s);
    // The kept pairs move up to indices 1 and 2: 11 - 10 = 1 and 40 - 40 = 0. An index into these
    // vectors is therefore not the original pair number once outliers are removed.
    EXPECT_EQ(s.stats.PAIR_DIFF, (std::vector<double>{0, 1, 0}));  // pairs 1 and 4, packed
}

TEST(DifferencePage, PaperTicksSkipAndFloors)
{
    records::Session s = session();
    // The last two means test the right edge. Over an axis of 0 to 100, 230 + 460 * 1.001 = 690.46
    // floors to 690, on the edge, while 100.3 gives 691 and is beyond it.
    setPairs(s, {{50, 50}, {100.1, 100.1}, {100.3, 100.3}});
    // 827 by 1169 hundredths of an inch is an A4 sheet. The scatter tests use the same sheet in
    // thousandths, so their coordinates are ten times finer.
    RecordingCanvas c(QSizeF(827, 1169), platform::Unit::HundredthInch);
    const present::pages::accuracy::EvalPageInput in = present::pages::accuracy::diffPageInput(s);
    present::pages::accuracy::drawEvalDifferencePage(c, paperRow(9, s), in);
    // Box (230,360)-(690,660): zero line width 1 at 510; X ticks at 345, 460, 575.
    EXPECT_TRUE(hasLine(c, 230, 510, 690, 510, 1));
    for (double x : {345, 460, 575}) EXPECT_TRUE(hasLine(c, x, 660, x, 656, 1)) << x;
    // D 4, step 1: ticks at 473, 435, 398 above, 548, 585, 623 below (floored outward).
    for (double y : {473, 435, 398, 548, 585, 623}) EXPECT_TRUE(hasLine(c, 230, y, 233, y, 1)) << y;
    // Means on the right edge are drawn, beyond it skipped.
    const auto discs = c.of(DrawOp::Kind::FillCircle);
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[1].op.p1, QPointF(690, 510));
    // The paper title of the axis, its reference the bottom label.
    EXPECT_EQ(c.of(DrawOp::Kind::TurnedText).front().op.text, QStringLiteral("差(Ｙ－Ｘ)"));
    // X labels 127 left of the division at d 0 on paper.
    expectNear(xsOfTexts(c, 669), {93, 208, 323, 438, 553});
}

TEST(DifferencePage, PaperLeavesOddTicksOutAtTenDivisions)
{
    records::Session s = session();
    s.report.PRINT_DIFF_Y_DIVISIONS = "10";
    setPairs(s, {{50, 50}});
    RecordingCanvas c(QSizeF(827, 1169), platform::Unit::HundredthInch);
    present::pages::accuracy::drawEvalDifferencePage(c, paperRow(9, s), present::pages::accuracy::diffPageInput(s));
    int ticks = 0;
    // Picks the ticks by their ends: they start on the left edge at 230 and are 3 long, which
    // separates them from the zero line that runs on to 690.
    for (const auto& e : c.of(DrawOp::Kind::Line))
        if (e.op.p1.x() == 230 && e.op.p2.x() == 233) ++ticks;
    // Compare the four-division page, where the odd multiples 1 and 3 do get ticks.
    EXPECT_EQ(ticks, 8);  // +-2, 4, 6, 8
}

// ---------------------------------------------------------------- page 10

TEST(ResidualPage, PreviewPointsAtFittedXPlusOneAndTheLineLeftBehind)
{
    records::Session s = session();
    setPairs(s, {{10, 11}, {20, 19}, {30, 32}, {40, 41}, {15, 14}});
    RecordingCanvas c;
    present::pages::pageSlot(10)->draw(c, previewRow(10, s), s);
    // The preview stores the line it fitted in the session, which is where these two checks read
    // it from.
    EXPECT_FALSE(s.stats.DEMING_LINE_UNAVAILABLE);
    EXPECT_NEAR(s.stats.DEMING_LINE_SLOPE, 1.0, 0.1);
    // The frame comes before the zero line on the preview.
    const auto boxes = ops(c, DrawOp::Kind::Box);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(c.of(DrawOp::Kind::TurnedText).front().op.text, QStringLiteral("残差(標準化残差)"));
    const auto discs = c.of(DrawOp::Kind::FillCircle);
    ASSERT_EQ(discs.size(), 5u);
    for (const auto& d : discs) {
        EXPECT_GE(d.op.p1.x(), 401);  // +1 past the left edge at the least
        // Points are placed on whole pixels: the x equals its own floor.
        EXPECT_EQ(d.op.p1.x(), std::floor(d.op.p1.x()));
    }
    // Clipped inside the frame while the points are drawn.
    EXPECT_TRUE(discs.front().state.viewport.has_value());
}

TEST(ResidualPage, NoLineWithoutCovarianceLeavesTheOldLine)
{
    records::Session s = session();
    // The means are 2 and 4/3, so the products of the deviations are 1/3, 0 and -1/3. They add up
    // to 0, and without covariance no line can be fitted.
    setPairs(s, {{1, 1}, {2, 2}, {3, 1}});
    // A mark to recognise: the page raises the flag but must not touch the slope. Code that reads
    // the slope therefore has to look at the flag first.
    s.stats.DEMING_LINE_SLOPE = 3;
    RecordingCanvas c;
    present::pages::pageSlot(10)->draw(c, previewRow(10, s), s);
    EXPECT_TRUE(s.stats.DEMING_LINE_UNAVAILABLE);
    EXPECT_EQ(s.stats.DEMING_LINE_SLOPE, 3);
    // Residuals are measured from the fitted line, so without one there are no points to draw.
    EXPECT_TRUE(c.of(DrawOp::Kind::FillCircle).empty());
}

// ---------------------------------------------------------------- page 11

TEST(ScatterPage, PreviewPanelLinesPointsAndLabels)
{
    records::Session s = session();
    // The first three pairs are inside or on the corners of a 0 to 100 box; the last two miss it
    // by 0.1 at the left and 0.5 at the top.
    setPairs(s, {{50, 50}, {0, 0}, {100, 100}, {-0.1, 50}, {50, 100.5}});
    korvel::testing::calcRun(s).DEMING_INTERCEPT = 10, korvel::testing::calcRun(s).DEMING_SLOPE = 2;
    // Deliberately not the correlation of these pairs, which is about 0.784. The text checked at
    // the end shows that the page prints the stored value.
    korvel::testing::calcRun(s).PEARSON_R = 0.75, korvel::testing::calcRun(s).PEARSON_SIGNIF_SHORT = "(p<0.05)";
    RecordingCanvas c;
    present::pages::accuracy::ScatterPageInput in = present::pages::accuracy::scatterPageInput(s);
    in.printed->a2 = 10, in.printed->b2 = 2;
    const present::pages::PageDevice row = previewRow(11, s);
    present::pages::accuracy::drawEvaluationScatterPage(c, row, in);

    // Each axis is two lines side by side, at x 400 and 399 and at y 415 and 416, giving a
    // thickness of two pixels. The Y axis begins at 154, one above the top of the box.
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{400, 154, 400, 415},
                                  {399, 154, 399, 415},
                                  {400, 415, 660, 415},
                                  {400, 416, 660, 416}})
        EXPECT_TRUE(hasLine(c, x1, y1, x2, y2, 0));
    // 260 / 5 = 52 pixels to a division. Grid lines are expected at the four inner divisions,
    // ticks at the far end as well, and on Y also at the origin.
    for (double x : {452, 504, 556, 608}) EXPECT_TRUE(hasLine(c, x, 155, x, 415, 0)) << x;
    for (double y : {363, 311, 259, 207}) EXPECT_TRUE(hasLine(c, 400, y, 660, y, 0)) << y;
    for (double x : {452, 504, 556, 608, 660}) EXPECT_TRUE(hasLine(c, x, 415, x, 411, 2)) << x;
    for (double y : {415, 363, 311, 259, 207, 155}) EXPECT_TRUE(hasLine(c, 400, y, 404, y, 2)) << y;

    // Points: inside and on the edges drawn, a centre outside skipped.
    std::vector<QPointF> at;
    for (const auto& e : c.of(DrawOp::Kind::FillCircle)) at.push_back(e.op.p1);
    // The values 50, 0 and 100 give 400 + 130 = 530 and 415 - 130 = 285, then the two opposite
    // corners. The comparison also fixes the order, which is that of the pairs.
    EXPECT_EQ(at, (std::vector<QPointF>{{530, 285}, {400, 415}, {660, 155}}));

    // X labels: fields of 20 ending 134 left of the division, 6 below.
    expectNear(xsOfTexts(c, 421), {266, 318, 370, 422, 474, 526});
    // Y labels at L - 95, 7 above their division.
    std::vector<double> ys;
    for (const auto& e : c.of(DrawOp::Kind::Text))
        if (std::abs(e.op.p1.x() - 305) < 0.01) ys.push_back(e.op.p1.y());
    expectNear(ys, {408, 356, 304, 252, 200, 148});
    // Axis titles.
    EXPECT_EQ(textAt(c, QStringLiteral("X-axis")), QPointF(509, 445));
    EXPECT_EQ(textAt(c, QStringLiteral("Y-axis")), QPointF(339, 306));
    // Statistics rows from x 545, 13 apart from the anchor's y 355.
    EXPECT_EQ(textAt(c, QStringLiteral("n ＝ 5")), QPointF(545, 355));
    // All pairs: r as the calculation stored it, with its stored label.
    EXPECT_EQ(textAt(c, QStringLiteral("r ＝ 0.7500 (p<0.05)")), QPointF(545, 368));
}

TEST(ScatterPage, StructuralAndBootstrapLinesEndOnTheBox)
{
    struct Case {
        double a, b;
        bool drawn;
        QPointF p1, p2;
    };
    const Case cases[] = {
        {10, 2, true, {400, 389}, {517, 155}},
        {120, -1, true, {452, 155}, {660, 363}},
        {150, 1, false, {}, {}},
    };
    for (const Case& k : cases) {
        records::Session s = session();
        // Two pairs on the line give the page exactly that line of its own.
        setPairs(s, {{0, k.a}, {100, k.a + 100 * k.b}});
        present::pages::accuracy::ScatterPageInput in = present::pages::accuracy::scatterPageInput(s);
        in.pointMarker = 0;
        RecordingCanvas c;
        present::pages::accuracy::drawEvaluationScatterPage(c, previewRow(11, s), in);
        bool found = false;
        for (const auto& e : c.of(DrawOp::Kind::Line))
            if (e.op.width == 1 && e.op.style == platform::PenStyle::Solid) {
                found = true;
                EXPECT_NEAR(e.op.p1.x(), k.p1.x(), 0.01) << k.a;
                EXPECT_NEAR(e.op.p1.y(), k.p1.y(), 0.01) << k.a;
                EXPECT_NEAR(e.op.p2.x(), k.p2.x(), 0.01) << k.a;
                EXPECT_NEAR(e.op.p2.y(), k.p2.y(), 0.01) << k.a;
            }
        // Needed beside the checks in the loop, which do not run at all when no such line was
        // recorded.
        EXPECT_EQ(found, k.drawn) << k.a << " " << k.b;
    }

    records::Session s = session();
    setPairs(s, {{10, 11}, {20, 19}, {30, 32}});
    s.report.BOOT_LINES_OPTION = 2;
    records::BootResults& boot = korvel::testing::bootRun(s);
    boot.REPLICATIONS = 5;  // more than the stored slopes: only those drawn
    // Position 0 is unused, so one bootstrap line is stored, y = 0.5x. It reaches 50 at x = 100,
    // which gives the end point (660, 285).
    boot.BOOT_SLOPES = {0, 0.5};
    boot.BOOT_INTERCEPTS = {0, 0};
    RecordingCanvas c;
    present::pages::accuracy::drawEvaluationScatterPage(c, previewRow(11, s),
                                                        present::pages::accuracy::scatterPageInput(s));
    int samples = 0;
    for (const auto& e : c.of(DrawOp::Kind::Line))
        if (e.op.outline == platform::Colour::entry(platform::pal::Silver)) {
            ++samples;
            EXPECT_TRUE(e.op.p1 == QPointF(400, 415) && e.op.p2 == QPointF(660, 285));
        }
    EXPECT_EQ(samples, 1);
}

TEST(ScatterPage, PaperLabelsRowsTitlesAndLegend)
{
    records::Session s = session();
    setPairs(s, {{1, 1.1}, {2, 1.9}, {3, 3.2}, {4, 3.9}, {5, 5.1}});
    // Position 0 is unused; then come the lower end, the step and the upper end: 0.1 + 4 * 0.225 =
    // 1.0 for the four divisions set below.
    s.mainGraph.SCALE_X = {0, 0.1, 0.225, 1.0};
    s.mainGraph.SCALE_Y = {0, 0, 25, 100};
    s.mainGraph.AXIS_DIVISIONS = 4;
    s.data.DECIMAL_PLACES = 2;
    s.report.PRINT_LINE_LEGEND = 1;
    s.report.BOOT_LEGEND = 1;
    // The way to paper: the values are first taken from the session into a record, and the page
    // input is made from that record. The options above must be set before this line.
    const present::pages::ScatterPageParams p = present::pages::takeRecord<present::pages::ScatterPageParams>(s);
    const present::pages::accuracy::ScatterPageInput in = present::pages::accuracy::inputFrom(p);
    RecordingCanvas c(QSizeF(8270, 11690), platform::Unit::ThousandthInch);
    present::pages::accuracy::drawEvaluationScatterPage(c, paperRow(11, s), in);

    // Inner X labels as the main window makes its tick texts: 0.1 + 0.225 k
    // in double is just above 0.325 and 0.775, so 0.33 and 0.78.
    std::vector<QString> xs;
    // Labels are 80 below the bottom of the box at 7500. Trimming removes the padding, so the
    // figures alone are compared.
    for (const auto& e : c.of(DrawOp::Kind::Text))
        if (std::abs(e.op.p1.y() - 7580) < 0.01) xs.push_back(e.op.text.trimmed());
    EXPECT_EQ(xs, (std::vector<QString>{"0.10", "0.33", "0.55", "0.78", "1.00"}));
    expectNear(xsOfTexts(c, 7580), {1020, 2020, 3020, 4020, 5020});
    // The statistics of the five pairs, as the calculation gives them.
    EXPECT_EQ(textAt(c, QStringLiteral("n ＝ 5")), QPointF(4450, 6650));
    EXPECT_EQ(textAt(c, QStringLiteral("r ＝ 0.9964 (p<0.001)")), QPointF(4450, 6810));
    EXPECT_EQ(textAt(c, QStringLiteral("y'＝ 0.0292 +1.0036 x'")), QPointF(4450, 6970));
    EXPECT_EQ(textAt(c, QStringLiteral("Syx'＝ 0.1094")), QPointF(4450, 7130));
    // Line legend alone (option 1) at the small inset.
    EXPECT_TRUE(hasLine(c, 5300, 8150, 5900, 8150, 10));
    EXPECT_EQ(textAt(c, QStringLiteral(" 直線関係式")), QPointF(5900, 8090));
    EXPECT_EQ(textAt(c, QStringLiteral("FILE NAME ： SAMPLE1.CSV")), QPointF(10, 5));
}

TEST(ScatterPage, PaperLinesAxesAndTitlePositions)
{
    records::Session s = session();
    setPairs(s, {{16, 0}, {32, 32}, {48, 64}});  // y = -32 + 2x
    // An axis of 64 over 4000 units gives 62.5 units to 1, so the expected positions come out
    // whole and can be compared exactly.
    s.mainGraph.SCALE_X = {0, 0, 8, 64};
    s.mainGraph.SCALE_Y = {0, 0, 8, 64};
    s.mainGraph.AXIS_DIVISIONS = 8;
    s.report.BOOT_LINES_OPTION = 2;
    records::BootResults& boot = korvel::testing::bootRun(s);
    boot.REPLICATIONS = 1;
    boot.BOOT_SLOPES = {0, 0.5};
    boot.BOOT_INTERCEPTS = {0, 0};
    RecordingCanvas c(QSizeF(8270, 11690), platform::Unit::ThousandthInch);
    // The drawing function hands its findings back as a result; the session is not passed to it.
    const present::pages::accuracy::ScatterPageResult r = present::pages::accuracy::drawEvaluationScatterPage(
        c, paperRow(11, s),
        present::pages::accuracy::inputFrom(present::pages::takeRecord<present::pages::ScatterPageParams>(s)));
    ASSERT_TRUE(r.own.structuralLine);
    // The line enters at x = 16, y = 0, which is 2300 + 1000 = 3300 at the bottom, and leaves at x
    // = 48, y = 64, which is 5300 at the top.
    EXPECT_TRUE(hasLine(c, 3300, 7500, 5300, 3500, 10));
    // The bootstrap line y = 0.5x ends at y = 32 on the right edge: 7500 - 2000 = 5500.
    EXPECT_TRUE(hasLine(c, 2300, 7500, 6300, 5500, 0));
    EXPECT_TRUE(hasLine(c, 2300, 3499, 2300, 7500, 20));
    EXPECT_TRUE(hasLine(c, 2300, 7500, 6300, 7500, 20));
    // The bootstrap line comes first, dashed gray.
    const auto lines = c.of(DrawOp::Kind::Line);
    ASSERT_FALSE(lines.empty());
    // Being drawn first, the bootstrap lines lie beneath the axes and the fitted line.
    EXPECT_EQ(lines.front().op.style, platform::PenStyle::Dashed);
    // No Y tick at the origin on paper; eight each.
    int yTicks = 0;
    for (const auto& e : lines)
        if (e.op.p1.x() == 2300 && e.op.p2.x() == 2360) ++yTicks;
    // The preview does draw a tick at its origin, so the two media differ here.
    EXPECT_EQ(yTicks, 8);
}

TEST(ScatterPage, TitleOnlyOnPaperAndPreviewWrites)
{
    QTemporaryDir dir;
    records::Session s = session();
    s.data.DATA_BASE_PATH = dir.filePath("D").toStdString();
    files::TitleFields f{};
    const files::TitleTripleFields t = files::titleTripleFields(11);
    // The field positions are numbered from 1, the array from 0, hence the subtraction here and on
    // the next line.
    f[std::size_t(t.LINE1 - 1)] = "abc";
    f[std::size_t(t.FONT_SIZE - 1)] = "18";
    // Fatal, because the title texts expected below come from this file.
    ASSERT_TRUE(files::writeTitleFile(s.hdiPath(), f).ok);
    s.report.TITLE_ONLY = 1;
    setPairs(s, {{10, 12}, {20, 19}});
    RecordingCanvas paper(QSizeF(8270, 11690), platform::Unit::ThousandthInch);
    present::pages::accuracy::drawEvaluationScatterPage(
        paper, paperRow(11, s),
        present::pages::accuracy::inputFrom(present::pages::takeRecord<present::pages::ScatterPageParams>(s)));
    EXPECT_EQ(textAt(paper, QStringLiteral("abc")), QPointF(4200, 8400));
    // Axes, grid, ticks and fitted line are all lines, so a count of zero shows that the whole
    // plot was left out.
    EXPECT_EQ(paper.of(DrawOp::Kind::Line).size(), 0u);

    // The preview writes its figures even in title-only.
    RecordingCanvas c;
    present::pages::pageSlot(11)->draw(c, previewRow(11, s), s);
    // 12 - 10 = 2 and 19 - 20 = -1, after the unused position 0. Page 9 behaves otherwise: its
    // title-only preview leaves the differences alone.
    EXPECT_EQ(s.stats.PAIR_DIFF, (std::vector<double>{0, 2, -1}));
    EXPECT_FALSE(s.stats.DEMING_LINE_UNAVAILABLE);
    EXPECT_EQ(textAt(c, QStringLiteral("abc")), QPointF(510 - 12, 500));
}

// ---------------------------------------------------------------- guards

TEST(PlotPages, DegenerateDataDrawOnEveryRowWithoutThrowing)
{
    // The axis options are texts, as the report options hold them. The last field sets the number
    // of divisions of the scatter axes apart from xDiv, which serves pages 9 and 10.
    struct Case {
        const char* what;
        std::vector<std::array<double, 2>> pairs;
        std::string xMin, xMax, xDiv, yStep;
        int decimals;
        int scaleDivisions;
    };
    const Case cases[] = {
        {"no pairs", {}, "0", "100", "4", "1", 0, 5},
        {"one pair", {{5, 5}}, "0", "100", "4", "1", 0, 5},
        {"equal ends", {{5, 5}, {6, 7}, {7, 7}}, "5", "5", "4", "1", 0, 5},
        {"zero step", {{5, 5}, {6, 7}, {7, 7}}, "0", "10", "4", "0", 0, 5},
        {"no divisions", {{5, 5}, {6, 7}, {7, 7}}, "0", "10", "0", "1", 0, 0},
        {"eleven divisions", {{5, 5}, {6, 7}, {7, 7}}, "0", "10", "11", "1", 0, 11},
        {"no covariance", {{1, 1}, {2, 2}, {3, 1}}, "0", "10", "4", "1", 0, 5},
        {"five decimals", {{5, 5}, {6, 7}, {7, 7}}, "0", "10", "4", "1", 5, 5},
        {"huge values", {{1e300, -1e300}, {1e-300, 1e300}, {3, 4}}, "0", "1E300", "4", "1E300", 2, 5},
    };
    for (const Case& k : cases) {
        records::Session s = session();
        setPairs(s, k.pairs);
        auto& o = s.report;
        // Pages 9 and 10 read separate options; the chained assignments give both the same axis.
        o.PRINT_DIFF_X_MIN = o.PRINT_RESID_X_MIN = k.xMin;
        o.PRINT_DIFF_X_MAX = o.PRINT_RESID_X_MAX = k.xMax;
        o.PRINT_DIFF_X_DIVISIONS = o.PRINT_RESID_X_DIVISIONS = k.xDiv;
        o.PRINT_DIFF_Y_STEP = o.PRINT_RESID_Y_STEP = k.yStep;
        s.data.DECIMAL_PLACES = k.decimals;
        s.mainGraph.AXIS_DIVISIONS = k.scaleDivisions;
        // Makes the scatter's X axis empty too, from 0 to 0. The name is turned into a std::string
        // because comparing two char pointers would compare addresses.
        s.mainGraph.SCALE_X = {0, 0, 1, k.what == std::string("equal ends") ? 0.0 : 100.0};
        s.report.BOOT_LINES_OPTION = 2;
        // Asks for three bootstrap lines without storing slopes for them here, so the page must
        // not rely on the count alone.
        korvel::testing::bootRun(s).REPLICATIONS = 3;
        for (const Medium m : {Medium::Preview, Medium::Paper}) {
            for (int page : {9, 10, 11}) {
                RecordingCanvas c(QSizeF(10000, 10000),
                                  m == Medium::Paper ? platform::Unit::HundredthInch : platform::Unit::Pixel);
                const present::pages::PageDevice row = present::pages::pageDevice(page, m, s.report);
                EXPECT_NO_THROW({
                    if (m == Medium::Preview) {
                        // A preview writes to its session. The copy keeps those writes away from
                        // the pages and the paper drawings that follow in the same case.
                        records::Session copy = s;
                        present::pages::pageSlot(page)->draw(c, row, copy);
                    } else if (page == 9) {
                        present::pages::accuracy::drawEvalDifferencePage(
                            c, row,
                            present::pages::accuracy::inputFrom(
                                present::pages::takeRecord<present::pages::DiffPageParams>(s)));
                    } else if (page == 10) {
                        present::pages::accuracy::drawEvalResidualPage(
                            c, row,
                            present::pages::accuracy::inputFrom(
                                present::pages::takeRecord<present::pages::ResidPageParams>(s)));
                    } else {
                        present::pages::accuracy::drawEvaluationScatterPage(
                            c, row,
                            present::pages::accuracy::inputFrom(
                                present::pages::takeRecord<present::pages::ScatterPageParams>(s)));
                    }
                }) << k.what
                   << " page " << page;
                // Needed besides the throw check: a floating-point division by zero raises no
                // exception but gives infinity or NaN, which would show up here as a coordinate.
                EXPECT_TRUE(allFinite(c)) << k.what << " page " << page;
            }
        }
    }
}

TEST(PlotPages, RecordsGiveThePreviewsInputButForTheNumbers)
{
    records::Session s = session();
    setPairs(s, {{10, 11}, {20, 19}, {30, 32}});
    s.outliers.EVAL_OUTLIERS_REMOVED = true;
    s.outliers.EVAL_OUTLIER_LIST = {0, 2};
    s.outliers.EVAL_OUTLIER_COUNT = 1;
    for (int page : {9, 10}) {
        // Compares two routes to the same input: straight from the session, as a preview takes it,
        // and through the record made for printing. An option added to one route has to be added
        // to the other.
        const present::pages::accuracy::EvalPageInput a =
            page == 9 ? present::pages::accuracy::diffPageInput(s) : present::pages::accuracy::residPageInput(s);
        const present::pages::accuracy::EvalPageInput b =
            page == 9
                ? present::pages::accuracy::inputFrom(present::pages::takeRecord<present::pages::DiffPageParams>(s))
                : present::pages::accuracy::inputFrom(present::pages::takeRecord<present::pages::ResidPageParams>(s));
        EXPECT_EQ(a.pairCount, b.pairCount);
        EXPECT_EQ(a.outlierCount, b.outlierCount);
        EXPECT_EQ(a.outliersRemoved, b.outliersRemoved);
        // The five scale values are compared as one sum, so a failure shows the totals and not
        // which value differs.
        EXPECT_EQ(a.xMin + a.xMax + a.xDivisions + a.yDivisions + a.yStep,
                  b.xMin + b.xMax + b.xDivisions + b.yDivisions + b.yStep);
        EXPECT_EQ(a.titleFile, b.titleFile);
        EXPECT_EQ(a.switchOn, b.switchOn);
    }
}

// ---------------------------------------------------------------- print

class PlotPagePrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        harness.printToPdf(pdf());
    }
    std::string pdf() const { return dir.filePath("page.pdf").toStdString(); }
    // The namespace is written out because inside the class the plain name would find this member,
    // which takes no argument.
    QString pdfText() const { return korvel::testing::pdfText(pdf()); }
    korvel::testing::PlatformHarness harness;
    QTemporaryDir dir;
};

TEST_F(PlotPagePrint, ModulesPrintTheirPagesAndLeaveTheSessionAlone)
{
    records::Session s = session();
    setPairs(s, {{1, 1.1}, {2, 1.9}, {3, 3.2}, {4, 3.9}, {5, 5.1}});
    s.mainGraph.SCALE_X = {0, 0, 1, 5};
    s.mainGraph.SCALE_Y = {0, 0, 1, 5};
    // Taken after the pairs and scales are set, so any later difference comes from the printing.
    const records::Session before = s;
    struct Case {
        const char* what;
        // The lambdas hold the session by reference and take their record when they are called,
        // not when the table is built.
        std::function<void()> print;
        QString expect;
    };
    const Case cases[] = {
        {"9",
         [&] {
             present::pages::accuracy::SANO_PLOT(present::pages::takeRecord<present::pages::DiffPageParams>(s),
                                                 nullptr);
         },
         QStringLiteral("FILE NAME ： SAMPLE1.CSV")},
        {"10",
         [&] {
             present::pages::accuracy::ZANSA_PLOT(present::pages::takeRecord<present::pages::ResidPageParams>(s),
                                                  nullptr);
         },
         QStringLiteral("FILE NAME ： SAMPLE1.CSV")},
        {"11",
         [&] {
             present::pages::accuracy::SANPUZU(present::pages::takeRecord<present::pages::ScatterPageParams>(s),
                                               nullptr);
         },
         QStringLiteral("r ＝ 0.9964 (p<0.001)")},
    };
    for (const Case& k : cases) {
        // All three modules print to the same path. Without this, the file of the module before
        // could satisfy the check that follows.
        QFile::remove(QString::fromStdString(pdf()));
        k.print();
        ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf()))) << k.what;
        const QString text = pdfText();
        // When no text could be read from the PDF, the check of the contents is passed over and
        // the existing file is all that is shown.
        if (!text.isEmpty()) {
            EXPECT_TRUE(text.contains(k.expect)) << k.what << text.toStdString();
        }
    }
    // A preview of page 9 or 11 would have filled these vectors; a print works on the record and
    // must leave them as they were.
    EXPECT_EQ(s.stats.PAIR_DIFF, before.stats.PAIR_DIFF);
    EXPECT_EQ(s.outliers.REL_DIFF, before.outliers.REL_DIFF);
    EXPECT_EQ(s.report, before.report);
}

// ------------------------------------------------------ paper and screen

namespace {

// Every text of a drawing that holds a figure, trimmed.
std::set<QString> figureTexts(const RecordingCanvas& c)
{
    std::set<QString> out;
    for (const auto& e : c.of(DrawOp::Kind::Text)) {
        const QString t = e.op.text.trimmed();
        if (t.contains(QRegularExpression(QStringLiteral("[0-9]"))) && !t.startsWith(QStringLiteral("FILE NAME")))
            out.insert(t);
    }
    return out;
}

}  // namespace

// The printed pages 9 to 11 show the figures of their previews: on values
// of four decimals between 10,000 and 60,000, which single precision does
// not hold, every tick label, the statistics and the line on paper are
// texts the preview shows too.
TEST(PlotPages, PaperShowsThePreviewsFigures)
{
    records::Session s = session();
    std::vector<std::string> rows;
    for (int i = 1; i <= 30; ++i) {
        // The X values run from about 11,666.79 to 60,000.12. Single precision has steps of about
        // 0.001 to 0.004 there, so a value passed through a float would show a changed fourth
        // decimal.
        const double x = 10000.1234 + 1666.6667 * i + (i * 7 % 5) * 0.0011;
        // A straight line with a scatter of up to 4 * 37.0009 to either side, worked out from i,
        // so each run gets the same data.
        const double y = 1.0123 * x - 150.4321 + ((i * 11) % 9 - 4) * 37.0009;
        // The values go in as text with at most four decimals, the form a list row takes, and the
        // calculation reads them from there.
        rows.push_back(
            windows::main::entry::DataListRow::make(i, numeric::trim(numeric::formatPicture(x, "#####.####")),
                                                    numeric::trim(numeric::formatPicture(y, "#####.####"))));
    }
    s.data.DECIMAL_PLACES = s.data.DECIMAL_PLACES_SETTING = 4;
    windows::main::calc::CalcHooks hooks;
    // Fatal, since the statistics compared below come from this calculation.
    ASSERT_EQ(windows::main::calc::runCalculation(s, rows, hooks).end, windows::main::calc::CalcEnd::Completed);
    records::MainGraphSettings& g = s.mainGraph;
    g.AXIS_DIVISIONS = 5;
    // Starts at 10000.1234 with steps of 10000, so five divisions end at 60000.1234. The texts
    // given to putPrintCopies below name the same two ends and must be changed together with it.
    windows::main::calc::storeAxisScale(stats::givenAxisScale(10000.1234, 10000, 4, 5), 4, numeric::formatX,
                                        g.SCALE_X, windows::main::calc::xAxisTexts(g));
    windows::main::calc::storeAxisScale(stats::givenAxisScale(10000.1234, 10000, 4, 5), 4, numeric::formatY,
                                        g.SCALE_Y, windows::main::calc::yAxisTexts(g));
    SessionBuilder::putPrintCopies(s, "10000.1234", "60000.1234", "5", "4", "1234.5678", "1.2345");

    const auto draw = [&](int page, Medium m) {
        RecordingCanvas c(QSizeF(8270, 11690),
                          m == Medium::Paper ? platform::Unit::ThousandthInch : platform::Unit::Pixel);
        // The preview works on the session itself and writes to it, while the paper branches read
        // a record taken from it.
        if (m == Medium::Preview) present::pages::pageSlot(page)->draw(c, previewRow(page, s), s);
        else if (page == 9)
            present::pages::accuracy::drawEvalDifferencePage(
                c, paperRow(9, s),
                present::pages::accuracy::inputFrom(present::pages::takeRecord<present::pages::DiffPageParams>(s)));
        else if (page == 10)
            present::pages::accuracy::drawEvalResidualPage(
                c, paperRow(10, s),
                present::pages::accuracy::inputFrom(present::pages::takeRecord<present::pages::ResidPageParams>(s)));
        else
            present::pages::accuracy::drawEvaluationScatterPage(
                c, paperRow(11, s),
                present::pages::accuracy::inputFrom(
                    present::pages::takeRecord<present::pages::ScatterPageParams>(s)));
        return figureTexts(c);
    };
    for (int page : {9, 10, 11}) {
        SCOPED_TRACE(page);
        // Paper comes first in the declaration and so is drawn first: it cannot owe its figures to
        // what this page's own preview stores.
        const std::set<QString> paper = draw(page, Medium::Paper), preview = draw(page, Medium::Preview);
        // Without a lower limit, a page that drew no figures would pass, because the loop below
        // would have nothing to check.
        EXPECT_GE(paper.size(), 4u);
        // Tested in one direction: the preview may show figures that the paper does not.
        for (const QString& t : paper) EXPECT_TRUE(preview.contains(t)) << t.toStdString();
    }
}
