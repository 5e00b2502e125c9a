// The residual page on a recording canvas through both device rows.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>
#include <vector>

#include "core/files/side_files.h"
#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/pages/report_pages.h"
#include "core/records/session.h"
#include "support/app_environment.h"
#include "support/app_fixture.h"
#include "support/recorded_canvas.h"
#include "support/session_builder.h"

using platform::DrawOp;
using present::pages::Medium;

namespace {

using namespace korvel::testing;

// Pairs on the line y = x with residuals e = Y - X (RESIDUAL_SD 1), X on 0..100.
struct Fixture : PresetSession {
    // The preset supplies the session's settings, so a test passes just its pairs and then
    // overrides single fields of f.s before it draws.
    explicit Fixture(const Pairs& pairs) : PresetSession(presets::residualPage, pairs) {}
};

// Gives the centres of the filled circles in recording order, so comparing the whole vector also
// checks the drawing order and that no further disc exists. With a fill, just the discs of that
// palette index count.
std::vector<QPointF> discs(const platform::RecordingCanvas& c, std::optional<int> fill = {})
{
    std::vector<QPointF> at;
    for (const auto& e : c.of(DrawOp::Kind::FillCircle))
        if (!fill || e.op.fill.index() == *fill) at.push_back(e.op.p1);
    return at;
}

// The device is built from the report as it stands at the call, so fields such as ORIENTATION and
// PAGE_SCALE must be set before this runs.
present::pages::PageDevice row(Medium m, const records::Session& s)
{
    return present::pages::pageDevice(4, m, s.report);
}

}  // namespace

TEST(ResidualPage, PreviewPanelLabelsAndTitle)
{
    // e = +1.5 -> 1 above; -1.5 -> 2 below; X 10.9 -> offset 31 (floor of 31.6)
    Fixture f({{50, 51.5}, {50, 48.5}, {10.9, 10.9}, {0, 0}});
    auto c = pageRecorder(Medium::Preview);
    present::pages::pageSlot(4)->draw(c, row(Medium::Preview, f.s), f.s);
    EXPECT_EQ(f.s.report.PAGE_FRAME_RIGHT, 750);
    EXPECT_TRUE(hasExactLine(c, 400, 275, 690, 275));
    // Ticks stand at the quarters of the 290 wide box with the fraction dropped: 400 + 72.5 gives
    // 472, 400 + 217.5 gives 617. They rise 4 from the bottom edge at 355.
    for (const double x : {472, 545, 617}) EXPECT_TRUE(hasExactLine(c, x, 355, x, 351)) << x;
    // h = 0.5 * 4 = 2: levels of 4 divisions 20 apart.
    EXPECT_EQ(yOfLinesFrom(c, 400, 690, platform::pal::Silver), (std::vector<double>{255, 235, 215, 295, 315, 335}));
    const double h = 2;
    // The offset is floored and then taken from the middle line at 275: a residual of 1.5 gives 60
    // and y 215, one of -1.5 gives -60 and y 335.
    EXPECT_EQ(discs(c), (std::vector<QPointF>{{545, 275 - std::floor(1.5 / h * 80)},
                                              {545, 275 - std::floor(-1.5 / h * 80)},
                                              {400 + std::floor(10.9 / 100 * 290), 275},
                                              {400, 275}}));
    // X labels of the main graph at 285, 357.5, ... y 364; Y labels x 318.
    const double xs[] = {285, 357.5, 430, 502.5, 575};
    const char* texts[] = {"0", "25", "50", "75", "100"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(textsTrimmed(c, texts[k]).front(), QPointF(xs[k], 364)) << texts[k];
    const char* ys[] = {"2.0", "1.5", "1.0", "0.5", "0.0", "-0.5", "-1.0", "-1.5", "-2.0"};
    // Nine labels stand 20 apart, the 160 high box cut into 8, each 5 above its level: 190 for the
    // top edge at 195.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(textsTrimmed(c, ys[i]).back(), QPointF(318, 190 + 20 * i)) << ys[i];
    // Title: the bottom label "-2.0" is 4 bytes: 400 - 48 - 20, mid + 48.
    EXPECT_EQ(textAt(c, "残差(標準化残差)"), QPointF(332, 323));
    EXPECT_EQ(f.s.stats.PAIR_MEAN.size(), 1u);  // the preview writes differences only
    // Slot 1 belongs to the first pair, so the stored difference is X - Y = 50 - 51.5, the
    // opposite sign of the residual that is plotted.
    EXPECT_DOUBLE_EQ(f.s.stats.PAIR_DIFF[1], -1.5);
}

TEST(ResidualPage, OutliersAreRedByTheUnroundedMean)
{
    // The differences are 0, 0, 0 and 1, so the limit 4m is exactly 1 and equality counts as an
    // outlier. A mean rounded up to 0.3 would move the limit to 1.2 and leave no red disc.
    Fixture f({{10, 10}, {20, 20}, {30, 30}, {40, 39}});
    auto c = pageRecorder(Medium::Preview);
    present::pages::pageSlot(4)->draw(c, row(Medium::Preview, f.s), f.s);
    // m = 0.25: the fourth pair's |d| = 1 reaches 4m.
    EXPECT_EQ(discs(c, platform::pal::Red).size(), 1u);
    f.s.report.MARK_OUTLIERS = 0;
    // A second recorder is needed because the first one still holds the red disc of the earlier
    // draw.
    auto c2 = pageRecorder(Medium::Preview);
    present::pages::pageSlot(4)->draw(c2, row(Medium::Preview, f.s), f.s);
    EXPECT_TRUE(discs(c2, platform::pal::Red).empty());
}

TEST(ResidualPage, PaperRowPositions)
{
    // X 0..8 on a 460 box: ticks at +115, +230, +345; residuals +-2.005
    // at h = 2: the top edge is drawn, the bottom one below it skipped.
    Fixture f({{4, 5}, {0, -2}, {4, 6.005}, {4, 1.995}, {-0.1, -0.1}, {8, 8}});
    // One X unit is now 460 / 8 = 57.5 wide, so X = 4 falls on the centre, 460.
    f.s.graphWindow.RESID_X_MAX = 8;
    f.s.report.PRINT_FILE_NAME = 1;
    auto c = pageRecorder(Medium::Paper);
    present::pages::pageSlot(4)->draw(c, row(Medium::Paper, f.s), f.s);
    EXPECT_TRUE(hasExactLine(c, 230, 510, 690, 510));
    for (const double x : {345, 460, 575}) EXPECT_TRUE(hasExactLine(c, x, 660, x, 656)) << x;
    EXPECT_EQ(textAt(c, "FILE NAME ： SAMPLE1.CSV"), QPointF(10, 5));
    // Half the box is 150 for h = 2. Residual 2.005 gives floor(150.375) = 150 and y 360, on the
    // edge; -2.005 gives floor(-150.375) = -151 and y 661, outside. X = -0.1 lands left of 230 and
    // is skipped, while X = 8 on the right edge is kept.
    EXPECT_EQ(discs(c), (std::vector<QPointF>{{460, 435}, {230, 660}, {460, 360}, {690, 510}}));
    // Y labels every second of 4: x 135 at 354, 429 ... 654.
    EXPECT_EQ(textsTrimmed(c, "2.0").back(), QPointF(135, 354));
    EXPECT_EQ(textsTrimmed(c, "0.0").back(), QPointF(135, 504));
    EXPECT_EQ(textsTrimmed(c, "-2.0").back(), QPointF(135, 654));
    EXPECT_TRUE(textsTrimmed(c, "1.5").empty());
    // X labels at B + 8, shift 136 without a point.
    EXPECT_EQ(textsTrimmed(c, "0").front(), QPointF(94, 668));
    // Title placed by the main graph's Y maximum "200.0": 230 - 50 - 40.
    EXPECT_EQ(textAt(c, "残差(標準化残差)"), QPointF(140, 566));
    // Unlike the preview, paper also stores the means; slot 1 is the first pair, (4 + 5) / 2.
    EXPECT_DOUBLE_EQ(f.s.stats.PAIR_MEAN[1], 4.5);
}

TEST(ResidualPage, BoxesTitlesAndTitleOnly)
{
    // l, t, r and b are the corners the frame must have for that medium, orientation and scale.
    struct Case {
        Medium m;
        int orientation, scale;
        double l, t, r, b;
    };
    const Case cases[] = {
        {Medium::Preview, 1, 1, 400, 195, 690, 355}, {Medium::Preview, 2, 2, 410, 215, 600, 325},
        {Medium::Preview, 3, 1, 220, 215, 510, 375},  // another pair: hung from the landscape sheet
        {Medium::Paper, 2, 1, 380, 230, 840, 530},   {Medium::Paper, 3, 0, 230, 360, 690, 660},
    };
    for (const Case& k : cases) {
        Fixture f({{1, 1}, {2, 2}});
        f.s.report.ORIENTATION = k.orientation;
        f.s.report.PAGE_SCALE = k.scale;
        f.s.report.TITLE_ONLY = 1;
        ASSERT_TRUE(files::updateTitleFields(f.s.hdiPath(), {{7, "ABCDEFGHIJ"}, {8, "xy"}, {9, "18"}}).write.ok);
        auto c = pageRecorder(k.m);
        present::pages::pageSlot(4)->draw(c, row(k.m, f.s), f.s);
        // With TITLE_ONLY set the two pairs are not stored, so the array keeps its single initial
        // slot.
        EXPECT_EQ(f.s.stats.PAIR_DIFF.size(), 1u);
        const auto at = textAt(c, "ABCDEFGHIJ");
        ASSERT_TRUE(at);
        // The title hangs from the bottom edge of the box even when only the title is asked for:
        // 355 + 60 = 415 in the first case.
        EXPECT_EQ(at->y(), k.b + (k.m == Medium::Preview ? 60 : 80)) << k.orientation << "/" << k.scale;
        f.s.report.TITLE_ONLY = 0;
        auto c2 = pageRecorder(k.m);
        present::pages::pageSlot(4)->draw(c2, row(k.m, f.s), f.s);
        bool frame = false;
        for (const auto& e : c2.of(DrawOp::Kind::Box))
            frame = frame || (e.op.p1 == QPointF(k.l, k.t) && e.op.p2 == QPointF(k.r, k.b));
        EXPECT_TRUE(frame) << k.orientation << "/" << k.scale;
    }
}

TEST(ResidualPage, DegenerateDataDrawWithoutThrowing)
{
    // Each row upsets one part of the input: no pairs, a zero width X range, a zero SD as divisor,
    // a half range of 0 * 4, blank texts with no divisions, or ten times the usual divisions.
    struct Case {
        const char* what;
        std::vector<std::array<double, 2>> pairs;
        double xMin, xMax, sd;
        const char *yDiv, *step;
        int divisions;
    };
    const Case cases[] = {
        {"no pairs", {}, 0, 10, 1, "4", "1", 4},
        {"empty X range", {{1, 2}}, 5, 5, 1, "4", "1", 4},
        {"no residual SD", {{1, 2}, {3, 5}}, 0, 10, 0, "4", "1", 4},
        {"zero half range", {{1, 2}, {3, 5}}, 0, 10, 1, "4", "0", 4},
        {"empty copies", {{1, 2}}, 0, 10, 1, "", "", 0},
        {"many divisions", {{1, 2}}, 0, 10, 1, "4", "1", 40},
    };
    for (const Case& k : cases) {
        for (const Medium m : {Medium::Preview, Medium::Paper}) {
            // A draw writes into the session's stats, so each medium starts from a new one.
            Fixture f(k.pairs);
            f.s.graphWindow.RESID_X_MIN = k.xMin;
            f.s.graphWindow.RESID_X_MAX = k.xMax;
            f.s.stats.RESIDUAL_SD = k.sd;
            f.s.report.PRINT_RESID_Y_DIVISIONS = k.yDiv;
            f.s.report.PRINT_RESID_Y_STEP = k.step;
            f.s.mainGraph.AXIS_DIVISIONS = k.divisions;
            auto c = pageRecorder(m);
            EXPECT_NO_THROW(present::pages::pageSlot(4)->draw(c, row(m, f.s), f.s)) << k.what;
        }
    }
}
