// Pages 9 to 11 on the FORM14 preview as the user sees them: real pixels of
// the window after each page button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>

#include "core/files/fixed_record_file.h"
#include "platform/form_window.h"
#include "present/pages/accuracy/eval_plot_pages.h"
#include "present/pages/accuracy/evaluation_scatter_page.h"
#include "present/pages/plot_box.h"
#include "windows/preview/preview_window.h"
#include <cmath>
#include "core/stats/page_stats.h"
#include "support/app_fixture.h"
#include "support/record_writer.h"

namespace {

// Opens the FORM14 preview over a prepared session, clicks its page buttons and reads single
// pixels of the drawn pages. SetUp builds 40 pairs, axis settings and a bootstrap run by hand, and
// the tests derive the expected pixel positions from those same numbers and from plotRect. Opening
// the window resets report options, so a test sets its own options after openPreview and before
// the click that draws. TearDown removes the preview before the base fixture goes down.
class PlotPagesWindow : public korvel::testing::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        open(false);
        s.data.DATA_BASE_PATH = path("DATA_F/SAMPLE1");
        s.data.DATA_NAME = "SAMPLE1";
        // 40 pairs near y = x, pair 40 far off: its relative difference marks it.
        s.data.PAIR_TABLE.assign(1, {0, 0});
        // Entry 0 is a filler, so pair i sits at index i. The y offset cycles through 0, 1 and -1:
        // pair 1 is (12, 12), pair 2 is (14, 15), pair 3 is (16, 15).
        for (int i = 1; i <= 39; ++i) s.data.PAIR_TABLE.push_back({10.0 + 2 * i, 10.0 + 2 * i + (i % 3) - 1});
        // Difference 20 over mean 60 is about 33 %, while the other pairs stay below 7 % (pair 2:
        // 1 over 14.5).
        s.data.PAIR_TABLE.push_back({50, 70});
        s.data.PAIR_COUNT = 40;
        s.stats.LAMBDA_TEXT = "1.00";
        auto& o = s.report;
        o.PRINT_DIFF_X_MIN = "0", o.PRINT_DIFF_X_MAX = "100", o.PRINT_DIFF_X_DIVISIONS = "5";
        // Six steps of 5 give the half range of 30 used below to place the disc of pair 40.
        o.PRINT_DIFF_Y_DIVISIONS = "6", o.PRINT_DIFF_Y_STEP = "5";
        o.PRINT_RESID_X_MIN = "0", o.PRINT_RESID_X_MAX = "100", o.PRINT_RESID_X_DIVISIONS = "5";
        o.PRINT_RESID_Y_DIVISIONS = "4", o.PRINT_RESID_Y_STEP = "2";
        auto& g = s.mainGraph;
        g.SCALE_X = {0, 0, 20, 100};
        g.SCALE_Y = {0, 0, 20, 100};
        g.AXIS_DIVISIONS = 5;
        g.X_MIN_TEXT = "0", g.X_MAX_TEXT = "100", g.Y_MIN_TEXT = "0", g.Y_MAX_TEXT = "100";
        // Inner ticks 20, 40, 60 and 80; the ends 0 and 100 have their own texts.
        for (int k = 1; k <= 4; ++k)
            g.X_TICK_TEXT[std::size_t(k)] = g.Y_TICK_TEXT[std::size_t(k)] = std::to_string(20 * k);
        records::BootResults& boot = korvel::testing::bootRun(s);
        boot.REPLICATIONS = 20;
        boot.BOOT_SLOPES.assign(21, 0);
        boot.BOOT_INTERCEPTS.assign(21, 0);
        // Slopes run from 0.91 to 1.10 around 1, with intercepts of 0. Entry 0 is unused, hence 21
        // elements for 20 replications.
        for (int k = 1; k <= 20; ++k) boot.BOOT_SLOPES[std::size_t(k)] = 0.9 + 0.01 * k;
        // The accuracy switch as the preview reads it at its start.
        ASSERT_TRUE(files::OptionFile::write(path("SYS_F/SEIKA"), "1"));
    }
    void TearDown() override
    {
        if (s.windows.FORM14_OBJECT) {
            s.windows.FORM14_OBJECT->unload();
            delete s.windows.FORM14_OBJECT.data();
        }
        settle();
        AppFixture::TearDown();
    }
    void press(platform::FormWindow& f, const std::string& name)
    {
        // click() does nothing on a disabled button, so the page has to be reachable from the one
        // on show.
        static_cast<QAbstractButton*>(f.control(name).widget())->click();
        settle();
    }
    static void shot(const QImage& img, const char* name)
    {
        const QByteArray dir = qgetenv("KORVEL_SHOTS");
        if (!dir.isEmpty()) img.save(QString::fromUtf8(dir) + "/" + name + ".png");
    }
    // Alpha is masked off so that results compare with plain 0xRRGGBB values.
    static QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
};

}  // namespace

TEST_F(PlotPagesWindow, PagesNineToElevenShowTheirPlots)
{
    windows::preview::PreviewForm& w = windows::preview::openPreview(s, present::pages::PreviewWindow::Form14);
    s.report.POINT_MARKER = 4;
    s.report.PRINT_GRID = 1;
    s.report.MARK_OUTLIERS = 1;
    s.report.BOOT_LINES_OPTION = 2;
    s.report.STATS_POSITION = 2;
    s.report.ORIENTATION = 1;
    s.report.PAGE_SCALE = 1;

    press(w, "BUTTON65");
    // Held as a QImage value, so the picture stays that of page 9 when the next button redraws the
    // window.
    const QImage p9 = w.surface();
    shot(p9, "page9");
    EXPECT_EQ(s.report.PAGE_NO, 9);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 1);
    EXPECT_EQ(at(p9, 300, 100), 0xFFFFFFu);  // white inside the sheet away from the drawing
    // The box of the orientation and scale the preview shows.
    const QRectF b9 = present::pages::plotRect({present::pages::PlotShape::Symmetric, present::pages::Medium::Preview,
                                                s.report.ORIENTATION, s.report.PAGE_SCALE});
    // The axis runs equally far up and down, so zero lies at half the height. Pair 40 is then at
    // 60/100 of the width and 20/30 of the half height above this line.
    const double mid = b9.top() + b9.height() / 2;
    EXPECT_EQ(at(p9, int(b9.left()) + 100, int(mid)), 0x000000u);  // the zero line
    // Pair 40: mean 60, difference 20 of a half range of 30: a red disc.
    EXPECT_EQ(
        at(p9, int(b9.left() + std::floor(0.6 * b9.width())), int(mid - std::floor(20.0 / 30 * b9.height() / 2))),
        0xFF0000u);

    press(w, "BUTTON67");
    const QImage p11 = w.surface();
    shot(p11, "page11");
    EXPECT_EQ(s.report.PAGE_NO, 11);
    const QRectF b11 = present::pages::plotRect({present::pages::PlotShape::Square, present::pages::Medium::Preview,
                                                 s.report.ORIENTATION, s.report.PAGE_SCALE});
    // Half height is the value 50, between the ticks at 40 and 60, so the probe meets the bare
    // axis.
    const int yMid = int(b11.top() + b11.height() / 2) + 3;
    EXPECT_EQ(at(p11, int(b11.left()) - 1, yMid), 0x000000u);  // both columns of the Y axis
    EXPECT_EQ(at(p11, int(b11.left()), yMid), 0x000000u);
    // Pair 40 at (50, 70): red.
    EXPECT_EQ(
        at(p11, int(b11.left() + std::floor(0.5 * b11.width())), int(b11.bottom() - std::floor(0.7 * b11.height()))),
        0xFF0000u);

    press(w, "BUTTON66");
    shot(w.surface(), "page10");
    EXPECT_EQ(s.report.PAGE_NO, 10);
    EXPECT_FALSE(s.stats.DEMING_LINE_UNAVAILABLE);
}
