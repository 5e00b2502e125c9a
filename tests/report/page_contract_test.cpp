// What every page with a routine promises, whatever the data: it draws on
// both rows without throwing, leaves PAGE_NO and the options alone (a preview
// sets only the sheet of PAGE_FRAME_*), and places nothing at a coordinate
// that is not a number.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <functional>

#include "platform/canvas.h"
#include "report/page_device.h"
#include "report/page_slots.h"
#include "support/app_fixture.h"

namespace {

// The QApplication is made in SetUp, which googletest runs once before the first test and after
// static initialisation.
struct AppEnv : ::testing::Environment {
    void SetUp() override { korvel::testing::app(); }
};
// The variable exists only so that the registration runs during static initialisation, before
// main. googletest takes ownership of the environment, so nothing here may delete it.
const auto* const appEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnv);

// Sessions no window would leave behind: nothing at all, one pair with every
// option on and empty copies, and one with overflowing texts.
std::vector<std::function<void(korvel::Session&)>> oddSessions()
{
    // Each function changes a fresh session in place, so the loop below can apply it anew for
    // every page and medium.
    return {
        [](korvel::Session&) {},
        [](korvel::Session& s) {
            s.data.PAIR_COUNT = 1;
            // The only pair has X equal to Y, so its difference and every spread are zero.
            // Divisions by a spread or by n - 1 meet their worst case here.
            s.data.PAIR_TABLE.push_back({1, 1});
            s.data.X_TEXT.push_back("1");
            s.data.Y_TEXT.push_back("1");
            s.report.POINT_MARKER = 4;
            s.report.PRINT_GRID = s.report.MARK_OUTLIERS = s.report.PRINT_EQUATION = 1;
            s.report.PRINT_ELLIPSE = s.report.PRINT_ELLIPSE_LEGEND = s.report.PRINT_LINE_LEGEND = 1;
            s.graphWindow.PRECISION_MODE = 1;
            s.mainGraph.AXIS_DIVISIONS = 4;
        },
        [](korvel::Session& s) {
            s.data.PAIR_COUNT = 3;
            for (int i = 1; i <= 3; ++i) {
                s.data.PAIR_TABLE.push_back({double(i), double(i * i)});
                s.data.X_TEXT.push_back(std::to_string(i));
                s.data.Y_TEXT.push_back(std::to_string(i * i));
            }
            // 9E999 lies beyond the range of a double, whose largest value is about 1.8E308.
            s.report.PRINT_DIFF_X_MAX = s.report.PRINT_DIFF_Y_STEP = "9E999";
            s.report.PRINT_DIFF_Y_DIVISIONS = s.report.PRINT_RESID_Y_DIVISIONS = "10";
            // This one still fits in a double, but its square does not, so the overflow comes
            // later, in the arithmetic.
            s.report.PRINT_RESID_Y_STEP = "-1E300";
            s.mainGraph.X_MAX_TEXT = "1E999";
            s.mainGraph.SCALE_X = {0, 0, 1, 1};
            s.mainGraph.SCALE_Y = {0, 0, 1, 1};
            s.mainGraph.AXIS_DIVISIONS = 10;
            s.data.DECIMAL_PLACES = 9;
            s.outliers.GRAPH_OUTLIERS_REMOVED = true;
            // With three pairs the list holds a zero, a duplicate, an index past the end and a
            // negative one. The count of 9 is also larger than the five entries, so it cannot
            // serve as the bound for reading them.
            s.outliers.GRAPH_OUTLIER_LIST = {0, 2, 2, 99, -1};
            s.outliers.GRAPH_OUTLIER_COUNT = 9;
        },
    };
}

}  // namespace

TEST(PageContract, EveryPageDrawsAnyDataOnBothRows)
{
    QTemporaryDir dir;
    for (const report::PageSlot& slot : report::pageSlots()) {
        // A slot may have no routine; such a page promises nothing and is passed over.
        if (!slot.draw)
            continue;
        for (const auto& set : oddSessions()) {
            for (report::Medium m : {report::Medium::Preview, report::Medium::Paper}) {
                SCOPED_TRACE(testing::Message() << "page " << slot.page << " medium " << int(m));
                korvel::Session s;
                s.app.CURRENT_FOLDER = dir.path().toStdString();
                set(s);
                s.report.PAGE_NO = slot.page;
                // Taken after PAGE_NO is set and before the row is made, so a change made by
                // either the row lookup or the routine shows up.
                const korvel::ReportOptions before = s.report;
                const report::PageDevice row = report::pageDevice(slot.page, m, s.report);
                // The paper size is A4 in thousandths of an inch: 8.267 by 11.692 inches.
                plat::RecordingCanvas c(m == report::Medium::Preview ? QSizeF(1018, 740) : QSizeF(8267, 11692),
                                        row.unit);
                ASSERT_NO_THROW(slot.draw(c, row, s));
                // The frame edges are copied back from the earlier state in this copy only. The
                // comparison then covers every other option, while s.report keeps what the routine
                // really left.
                korvel::ReportOptions after = s.report;
                after.PAGE_FRAME_LEFT = before.PAGE_FRAME_LEFT;
                after.PAGE_FRAME_RIGHT = before.PAGE_FRAME_RIGHT;
                after.PAGE_FRAME_TOP = before.PAGE_FRAME_TOP;
                after.PAGE_FRAME_BOTTOM = before.PAGE_FRAME_BOTTOM;
                EXPECT_EQ(after, before);
                // Reads s.report and not the patched copy, in which this check would pass whatever
                // the routine did.
                if (m == report::Medium::Paper)
                    EXPECT_EQ(s.report.PAGE_FRAME_RIGHT, before.PAGE_FRAME_RIGHT);
                for (const auto& e : c.entries()) {
                    // isfinite rejects infinities as well as NaN. The fatal form ends the test at
                    // the first bad entry, so one broken page does not flood the log.
                    ASSERT_TRUE(std::isfinite(e.op.p1.x()) && std::isfinite(e.op.p1.y()));
                    ASSERT_TRUE(std::isfinite(e.op.p2.x()) && std::isfinite(e.op.p2.y()));
                }
            }
        }
    }
}
