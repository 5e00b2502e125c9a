// Report page 6, all graphs, on the preview and paper rows: its boxes by
// orientation and scale, labels, titles, writes, and the page in a PDF.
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

using platform::DrawOp;
using present::pages::Medium;

namespace {

using namespace graph_pages_testing;

// Draws page 6 on a recording canvas of the medium.
std::unique_ptr<Drawn> draw(records::Session& s, Medium m)
{
    // The routine is taken from the slot table, so these tests run the one that the rest of the
    // program gets for slot 6.
    return drawWith(present::pages::pageSlot(6)->draw, 6, s, m);
}

using Page6 = PageTest;

}  // namespace

// The two upper panels trade places according to the difference range. While it stays as the
// fixture sets it, the residual panel is on top and the difference panel in the middle; with
// "99.99" the order is reversed. The scatter stays lowest in either case. In paper portrait at
// full size the top box starts at 2000 for residuals but at 1900 for differences, so the swap is
// not a plain exchange of two rectangles.
TEST_F(Page6, BoxesFollowOrientationScaleAndTheRangeTest)
{
    struct Case {
        Medium m;
        int orientation, scale;
        bool same;
        // Each box is left, top, right, bottom in the units of its medium: pixels on the preview,
        // thousandths of an inch on page 6's paper row.
        double diff[4], resid[4], scatter[4];
    };
    // The last row asks for scale 3 and expects the boxes of scale 1, so an unlisted scale must
    // fall back to full size and not to the half-size layout of 2.
    const Case cases[] = {
        {Medium::Preview, 1, 1, true, {460, 185, 620, 255}, {460, 105, 620, 175}, {460, 270, 620, 420}},
        {Medium::Preview, 2, 1, false, {460, 95, 620, 165}, {460, 185, 620, 255}, {460, 270, 620, 420}},
        {Medium::Preview, 2, 2, true, {470, 205, 610, 255}, {470, 145, 610, 195}, {470, 265, 610, 395}},
        {Medium::Preview, 1, 2, false, {480, 135, 620, 185}, {480, 205, 620, 255}, {480, 265, 620, 395}},
        {Medium::Paper, 1, 1, true, {3100, 3600, 6300, 5000}, {3100, 2000, 6300, 3400}, {3100, 5200, 6300, 8400}},
        {Medium::Paper, 1, 1, false, {3100, 1900, 6300, 3300}, {3100, 3600, 6300, 5000}, {3100, 5200, 6300, 8400}},
        {Medium::Paper, 2, 1, true, {4600, 2420, 7000, 3420}, {4600, 1260, 7000, 2260}, {4600, 3600, 7000, 6000}},
        {Medium::Paper, 2, 2, false, {4900, 1630, 6900, 2430}, {4900, 2700, 6900, 3500}, {4900, 3700, 6900, 5700}},
        {Medium::Paper, 1, 2, false, {3200, 2540, 5600, 3540}, {3200, 3820, 5600, 4820}, {3200, 5000, 5600, 7400}},
        {Medium::Paper, 1, 3, true, {3100, 3600, 6300, 5000}, {3100, 2000, 6300, 3400}, {3100, 5200, 6300, 8400}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.m) << " " << k.orientation << " " << k.scale << " " << k.same);
        records::Session s = session(fourPairs(), folder());
        s.report.ORIENTATION = k.orientation;
        s.report.PAGE_SCALE = k.scale;
        // The fixture's own text counts as the matching range; the false rows change nothing but
        // this one field.
        if (!k.same) s.report.PRINT_DIFF_X_MAX = "99.99";
        auto d = draw(s, k.m);
        const double w = k.m == Medium::Paper ? 20 : 2;
        EXPECT_TRUE(hasBox(d->canvas, k.diff[0], k.diff[1], k.diff[2], k.diff[3], w));
        EXPECT_TRUE(hasBox(d->canvas, k.resid[0], k.resid[1], k.resid[2], k.resid[3], w));
        EXPECT_TRUE(hasBox(d->canvas, k.scatter[0], k.scatter[1], k.scatter[2], k.scatter[3], w));
    }
}

// The ellipse is the sheet's first drawing, 1,281 points, in the printer's
// initial pen: width 0, the thinnest line (page 1 draws its own at width 1).
TEST_F(Page6, PaperEllipseIsDrawnWithTheThinnestPen)
{
    records::Session s = session(fourPairs(), folder());
    auto d = draw(s, Medium::Paper);
    const auto& entries = d->canvas.entries();
    // The loop below indexes the first 1,281 entries directly, so a shorter recording has to end
    // the test here.
    ASSERT_GE(entries.size(), 1281u);
    EXPECT_EQ(entries.front().op.kind, DrawOp::Kind::Point);
    for (std::size_t i = 0; i < 1281; ++i) {
        const auto& e = entries[i];
        // The curve opens with a point that sets the pen down, and 1,280 lines continue from it.
        ASSERT_TRUE(e.op.kind == (i == 0 ? DrawOp::Kind::Point : DrawOp::Kind::Line)) << i;
        EXPECT_EQ(e.op.width, 0) << i;
        EXPECT_TRUE(e.op.outline == platform::Colour::entry(platform::pal::Black) ||
                    e.op.outline == platform::Colour::entry(platform::pal::White))
            << i;
    }
    // Page 1 is drawn from the same session through the same helper, which shows that the width 0
    // above belongs to page 6 and is not what the recorder reports for every page.
    const auto page1 = drawWith(present::pages::pageSlot(1)->draw, 1, s, Medium::Paper);
    EXPECT_EQ(page1->canvas.entries().front().op.width, 1);
}

// Tick heights are whole pixels while labels keep their fractions. Four levels share half of the
// 70-pixel box, 8.75 each, about the middle line at 220. The upper ticks would fall on 211.25,
// 202.5 and 193.75 and are expected at 212, 203 and 194; the lower ones would fall on 228.75,
// 237.5 and 246.25 and are expected at 229, 238 and 247. Both sides thus go to the next larger y,
// which is why the offsets are 8 above and 9 below.
TEST_F(Page6, DifferencePanelMarksLabelsAndTitles)
{
    records::Session s = session(fourPairs(), folder());
    auto d = draw(s, Medium::Preview);
    // 0..100 in 4 divisions on 460..620 x 185..255.
    for (double x : {500.0, 540.0, 580.0}) {
        // Four divisions of a 160-wide box are 40 apart, so the inner ticks stand at 500, 540 and
        // 580 and rise 4 pixels from the bottom edge.
        EXPECT_TRUE(hasLine(d->canvas, x, 255, x, 251)) << x;
        // The same divisions are marked on the zero line, halfway between 185 and 255, reaching 2
        // pixels to either side of 220.
        EXPECT_TRUE(hasLine(d->canvas, x, 218, x, 222)) << x;
    }
    // D 4, step 5 in a 70-high box: 8, 17, 26 above and 9, 18, 27 below.
    for (double y : {220.0 - 8, 220.0 - 17, 220.0 - 26, 220.0 + 9, 220.0 + 18, 220.0 + 27})
        EXPECT_TRUE(hasLine(d->canvas, 460, y, 463, y)) << y;
    // Labels at full size for D 4: +4, +2, 0, -2, -4 only.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("         20.0"), 378, 180));
    // Level 2 of step 5 lies at 220 - 17.5 = 202.5 and its label 5 higher, at 197.5. The tick of
    // that level is at 203, so the label must not be derived from the rounded tick.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("         10.0"), 378, 197.5));
    // 5.0 would be the label of level 1; odd levels have a tick but no text.
    EXPECT_FALSE(textStarting(d->canvas, QStringLiteral("          5.0")));
    // Turned title of duplicate measurements with its ASCII hyphen.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("差(Ｘ1-Ｘ2)"), 390, 247));
    // Titles start below the middle of their panel: 152.5 is 12.5 under the residual middle of
    // 140, as 247 is 27 under the difference middle of 220.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("残 差"), 390, 152.5));
    EXPECT_FALSE(textStarting(d->canvas, QStringLiteral("差の絶対値")));
    EXPECT_FALSE(textStarting(d->canvas, QStringLiteral("n  ＝")));

    // Paper: the title beside the room of the level -D label (" -20.0": 5 bytes).
    d = draw(s, Medium::Paper);
    // Paper spells this title with the full-width minus, the preview with the ASCII hyphen. The
    // two look alike, so take care when copying one expectation to the other.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("差(Ｘ1－Ｘ2)"), 3100 - 500 - 400, 4300 + 420));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("残 差"), 3100 - 500 - 400, 2700 + 175));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("        -20.0"), 3100 - 950, 5000 - 65));
    // Half size: +-4 and 0 only, odd ticks thinned.
    s.report.PAGE_SCALE = 2;
    // With six levels of step 5 the end level is 30.0. At half size its label stays while the 20.0
    // of level 4 is dropped.
    s.report.PRINT_DIFF_Y_DIVISIONS = "6";
    d = draw(s, Medium::Paper);
    EXPECT_FALSE(textStarting(d->canvas, QStringLiteral("         20.0")));
    EXPECT_TRUE(textStarting(d->canvas, QStringLiteral("         30.0")));
}

TEST_F(Page6, ScatterLabelsClosingBlockAndTitleLines)
{
    records::Session s = session(fourPairs(), folder());
    s.mainGraph.X_MAX_TEXT = "100";
    s.mainGraph.Y_AXIS_TITLE = "YTITLE";
    s.mainGraph.X_AXIS_TITLE = "XTITLE";
    // The first three fields of the title file are page 6's own triple: first line, second line
    // and size text. The remaining fields stay empty.
    files::TitleFields t{};
    t[0] = "ABCDEFGH";
    t[1] = "SECOND";
    t[2] = "18";
    // The titles reach the page through this file alone, since the session is not given them. It
    // must be written before the draw; the rewrite further down shows that the next draw reads it
    // again.
    ASSERT_TRUE(files::writeTitleFile(s.hdiPath(), t).ok);
    auto d = draw(s, Medium::Preview);
    // The five turned labels of the x axis are looked up by position: divisions of 40 from the
    // left edge 460, each label starting 6 pixels left of its division, so 454, 494 and on to 614.
    for (int k = 0; k <= 4; ++k) {
        bool found = false;
        for (const auto& e : d->canvas.of(DrawOp::Kind::TurnedText))
            found = found || e.op.p1 == QPointF(454 + 40 * k, 545);
        EXPECT_TRUE(found) << k;
    }
    // The top label has no leading blanks and sits 5 above the box top of 270. The next one is
    // padded and sits 6 above its level: 270 + 150 / 4 = 307.5, giving 301.5.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("100.0"), 378, 265));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("     75.0"), 378, 301.5));
    // Both six-letter axis titles start 18 pixels before the middle of their side: 345 + 18 = 363
    // going up, 540 - 18 = 522 going right.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("YTITLE"), 390, 363));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("XTITLE"), 522, 459));
    // The legend's sample line is dotted on the preview and dashed on paper, so the style is
    // checked along with the position.
    EXPECT_TRUE(hasLine(d->canvas, 530, 481, 570, 481,
                        [](const auto& e) { return e.op.style == platform::PenStyle::Dotted; }));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral(" 直線関係式"), 580, 475));
    EXPECT_FALSE(textStarting(d->canvas, QStringLiteral(" 直線回帰式")));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("ABCDEFGH"), 478, 499));
    // At size 18 the second title line is 17 pixels below the first.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("SECOND"), 478, 516));

    // Paper, portrait full size: the closing block under the scatter.
    s.mainGraph.X_MAX_TEXT = "100.0";
    t[0] = "ABCDEFGHIJKLMNOPQR";
    ASSERT_TRUE(files::writeTitleFile(s.hdiPath(), t).ok);
    d = draw(s, Medium::Paper);
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("XTITLE"), 4460, 8875));
    EXPECT_TRUE(hasLine(d->canvas, 5420, 9155, 5910, 9155,
                        [](const auto& e) { return e.op.style == platform::PenStyle::Dashed; }));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral(" 直線関係式"), 5900, 9085));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("ABCDEFGHIJKLMNOPQR"), 3450, 9315));
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("SECOND"), 3450, 9315 + 220));  // size 18: 220 below
    // Landscape moves the title lines right.
    s.report.ORIENTATION = 2;
    d = draw(s, Medium::Paper);
    // The title lines hang from the bottom of the scatter box, 15 + 900 below it. In portrait that
    // is 8400 + 915 = 9315; in landscape the box ends at 6000, and the lines also shift 1300 to
    // the right.
    EXPECT_TRUE(textAt(d->canvas, QStringLiteral("SECOND"), 3450 + 1300, 6000 + 15 + 900 + 220));

    // Without the legend option, or without a structural line, no legend.
    s.report.PRINT_LINE_LEGEND = 0;
    d = draw(s, Medium::Preview);
    EXPECT_FALSE(textStarting(d->canvas, QStringLiteral(" 直線関係式")));
}

TEST_F(Page6, TitleOnlyDrawsTheFrameNameAndTitleLines)
{
    records::Session s = session(fourPairs(), folder());
    s.report.TITLE_ONLY = 1;
    files::TitleFields t{};
    t[0] = "ONLY";
    t[2] = "16";
    ASSERT_TRUE(files::writeTitleFile(s.hdiPath(), t).ok);
    // A planted figure: a page that counted outliers would write its own result over it, as the
    // preview does in the next test, where 0 is expected.
    s.outliers.GRAPH_OUTLIERS_FOUND = 7;
    auto d = draw(s, Medium::Preview);
    EXPECT_TRUE(textStarting(d->canvas, QStringLiteral("FILE NAME ： SAMPLE1.CSV")));
    EXPECT_TRUE(textStarting(d->canvas, QStringLiteral("ONLY")));
    EXPECT_EQ(d->canvas.of(DrawOp::Kind::FillCircle).size(), 0u);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 7);  // no panels, nothing counted
    // The preview still stores its page frame in the options when only the title is drawn; 600 is
    // the bottom of the portrait sheet.
    EXPECT_EQ(s.report.PAGE_FRAME_BOTTOM, 600);
    d = draw(s, Medium::Paper);
    // With the title alone, paper leaves out the file name that the preview keeps.
    EXPECT_FALSE(textStarting(d->canvas, QStringLiteral("FILE NAME")));
    EXPECT_TRUE(textStarting(d->canvas, QStringLiteral("ONLY")));
}

TEST_F(Page6, WritesOfPreviewAndPaper)
{
    records::Session s = session(fourPairs(), folder());
    s.outliers.GRAPH_OUTLIERS_REMOVED = true;
    // Slot 0 of the list is a placeholder and entries count from 1, so this removes pair 1, and
    // the count of 1 leaves the placeholder out.
    s.outliers.GRAPH_OUTLIER_LIST = {0, 1};
    s.outliers.GRAPH_OUTLIER_COUNT = 1;
    s.stats.RESIDUAL_SD = 1.25;
    // Paper leaves the lines as they are; the preview writes those of the kept pairs.
    draw(s, Medium::Paper);
    EXPECT_EQ(s.stats.LS_LINE_SLOPE, 0);
    EXPECT_EQ(s.stats.RESIDUAL_SD, 1.25);
    draw(s, Medium::Preview);
    EXPECT_DOUBLE_EQ(s.stats.LS_LINE_SLOPE, 1);
    EXPECT_EQ(s.stats.RESIDUAL_SD, 1.25);
    EXPECT_EQ(s.stats.PAIR_DIFF.size(), 4u);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 0);
}

// Every case changes one fresh session and is drawn on both media. Not throwing is only half the
// test: a division by a zero range would put an infinite or undefined coordinate on the recording
// canvas without any exception, so the end points of each drawing are checked too.
TEST_F(Page6, DegenerateInputsDrawWhatTheyCan)
{
    struct Case {
        const char* what;
        std::function<void(records::Session&)> set;
    };
    const Case cases[] = {
        {"no pairs", [](records::Session& s) { s.data.PAIR_COUNT = 0; }},
        {"one pair", [](records::Session& s) { s.data.PAIR_COUNT = 1; }},
        {"difference range 0", [](records::Session& s) { s.report.PRINT_DIFF_X_MAX = "0.0"; }},
        {"divisions empty",
         [](records::Session& s) {
             s.report.PRINT_DIFF_Y_DIVISIONS = "";
             // The two division texts differ on purpose: one cannot be read as a number, the other
             // reads as zero.
             s.report.PRINT_DIFF_X_DIVISIONS = "0";
         }},
        {"step empty", [](records::Session& s) { s.report.PRINT_DIFF_Y_STEP = ""; }},
        {"residual range 0", [](records::Session& s) { s.graphWindow.RESID_X_MAX = 0; }},
        {"residual sd 0", [](records::Session& s) { s.stats.RESIDUAL_SD = 0; }},
        {"scale empty", [](records::Session& s) { s.mainGraph.SCALE_X = {}; }},
        {"text span 0", [](records::Session& s) { s.mainGraph.X_MAX_TEXT = "0.0"; }},
        {"decimals 5", [](records::Session& s) { s.data.DECIMAL_PLACES = 5; }},
        {"huge step", [](records::Session& s) { s.report.PRINT_DIFF_Y_STEP = "1E300"; }},
        {"marker 7", [](records::Session& s) { s.report.POINT_MARKER = 7; }},
        {"kept Sxy 0",
         [](records::Session& s) {
             // Entry 0 is a placeholder and pair 4, (9, 9), is removed, leaving (1, 1), (2, 3) and
             // (3, 1). Their mean x is 2 and mean y 5/3, so the products sum to 2/3 + 0 - 2/3 = 0
             // and a slope divided by that sum has no value.
             s.data.PAIR_TABLE = {{0, 0}, {1, 1}, {2, 3}, {3, 1}, {9, 9}};
             s.outliers.GRAPH_OUTLIERS_REMOVED = true;
             s.outliers.GRAPH_OUTLIER_LIST = {0, 4};
             s.outliers.GRAPH_OUTLIER_COUNT = 1;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (Medium m : {Medium::Preview, Medium::Paper}) {
            // The session is rebuilt for each medium because a preview draw writes results into
            // it, which the paper draw would otherwise inherit.
            records::Session s = session(fourPairs(), folder());
            k.set(s);
            // Declared outside the macro so that the drawing outlives the statement that checks
            // for exceptions.
            std::unique_ptr<Drawn> d;
            ASSERT_NO_THROW(d = draw(s, m));
            for (const auto& e : d->canvas.entries()) {
                ASSERT_TRUE(std::isfinite(e.op.p1.x()) && std::isfinite(e.op.p1.y()));
                ASSERT_TRUE(std::isfinite(e.op.p2.x()) && std::isfinite(e.op.p2.y()));
            }
        }
    }
}

TEST_F(Page6, SlotSixPrintsThePageToPdf)
{
    const std::string pdf = dir.filePath("page6.pdf").toStdString();
    // The print destination has to be redirected before the job below runs.
    harness.printToPdf(pdf);
    records::Session s = session(fourPairs(), folder());
    files::TitleFields t{};
    t[0] = "PAGESIX";
    t[2] = "14";
    ASSERT_TRUE(files::writeTitleFile(s.hdiPath(), t).ok);
    const present::pages::PageSpec* slot = present::pages::pageSlot(6);
    ASSERT_TRUE(slot && slot->draw);
    // One row supplies both the paper setup and the drawing, so the printer's unit and orientation
    // agree with the coordinates the page uses.
    const present::pages::PageDevice row = present::pages::pageDevice(6, Medium::Paper, s.report);
    EXPECT_TRUE(present::pages::runPrintJob(nullptr, present::pages::paperSetup(row),
                                            [&](platform::Canvas& c) { slot->draw(c, row, s); }));
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    korvel::testing::keepFileForLooking(QString::fromStdString(pdf), QStringLiteral("page6.pdf"));
    const QString text = korvel::testing::pdfText(pdf);
    // The words are looked for in the text read back from the PDF, so a page that printed them as
    // mere shapes would fail.
    for (const char* word : {"FILE NAME ： SAMPLE1.CSV", "PAGESIX", "直線関係式"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
}
