// What every report page keeps, whatever page it is: run over all eleven
// slots, on degenerate and ordinary data, on every row. A slot without its
// routine fails.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <functional>

#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/pages/print_params.h"
#include "core/records/session.h"
#include "support/app_fixture.h"
#include "support/session_builder.h"

namespace {

struct Fixture {
    const char* name;
    std::vector<std::array<double, 2>> pairs;
};

// Each set removes something a page may divide by or scale to: no pairs, a single one, no spread
// in x or y, no residuals (the five lie on y = 2x + 1), and last an ordinary set.
std::vector<Fixture> fixtures()
{
    std::vector<std::array<double, 2>> forty;
    // The points follow y = 1.1x, and every seventh is lifted by 25: x = 7 gives 7.7 + 25 = 32.7.
    // That makes five outliers, at 7, 14, 21, 28 and 35.
    for (int i = 1; i <= 40; ++i) forty.push_back({double(i), i * 1.1 + (i % 7 == 0 ? 25 : 0)});
    return {
        {"no pairs", {}},
        {"one pair", {{3, 4}}},
        {"three equal pairs", {{2, 2}, {2, 2}, {2, 2}}},
        {"five on a line", {{1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 11}}},
        {"forty with outliers", forty},
    };
}

records::Session session(const Fixture& f, const QTemporaryDir& dir)
{
    return korvel::testing::presets::everyPage(f.pairs, dir.filePath("CONTRACT").toStdString());
}

// Covers sizes as well as places: a radius, line width or font size computed from a zero range can
// be infinite while the points look right.
bool finite(const platform::RecordingCanvas& c)
{
    for (const auto& e : c.entries()) {
        for (double v :
             {e.op.p1.x(), e.op.p1.y(), e.op.p2.x(), e.op.p2.y(), e.op.radius, e.op.width, e.state.font.size})
            if (!std::isfinite(v)) return false;
        // A drawing with several centres holds them in a list apart from its two points, so they
        // need a loop of their own.
        for (const QPointF& p : e.op.centres)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
    }
    return true;
}

// Sessions no window would leave behind: nothing at all, one pair with every
// option on and empty copies, and one with overflowing texts.
std::vector<std::function<void(records::Session&)>> oddSessions()
{
    return {
        [](records::Session&) {},
        [](records::Session& s) {
            s.data.PAIR_COUNT = 1;
            s.data.PAIR_TABLE.push_back({1, 1});
            s.data.X_TEXT.push_back("1");
            s.data.Y_TEXT.push_back("1");
            s.report.POINT_MARKER = 4;
            s.report.PRINT_GRID = s.report.MARK_OUTLIERS = s.report.PRINT_EQUATION = 1;
            s.report.PRINT_ELLIPSE = s.report.PRINT_ELLIPSE_LEGEND = s.report.PRINT_LINE_LEGEND = 1;
            s.graphWindow.PRECISION_MODE = 1;
            s.mainGraph.AXIS_DIVISIONS = 4;
        },
        [](records::Session& s) {
            s.data.PAIR_COUNT = 3;
            for (int i = 1; i <= 3; ++i) {
                s.data.PAIR_TABLE.push_back({double(i), double(i * i)});
                s.data.X_TEXT.push_back(std::to_string(i));
                s.data.Y_TEXT.push_back(std::to_string(i * i));
            }
            // 9E999 is beyond the largest double, about 1.8E308, so reading it cannot give an
            // ordinary finite number. The -1E300 below still fits, but its square does not.
            s.report.PRINT_DIFF_X_MAX = s.report.PRINT_DIFF_Y_STEP = "9E999";
            s.report.PRINT_DIFF_Y_DIVISIONS = s.report.PRINT_RESID_Y_DIVISIONS = "10";
            s.report.PRINT_RESID_Y_STEP = "-1E300";
            s.mainGraph.X_MAX_TEXT = "1E999";
            // Only four scale values, two of them equal pairs, are given against ten divisions, so
            // a page that trusted the division count would read past them or divide by a zero
            // step.
            s.mainGraph.SCALE_X = {0, 0, 1, 1};
            s.mainGraph.SCALE_Y = {0, 0, 1, 1};
            s.mainGraph.AXIS_DIVISIONS = 10;
            s.data.DECIMAL_PLACES = 9;
            s.outliers.GRAPH_OUTLIERS_REMOVED = true;
            // The list holds a repeated pair, a number far beyond the three pairs and a negative
            // one, and the count of 9 exceeds its five entries. A page must check both the count
            // and each entry before using it as an index.
            s.outliers.GRAPH_OUTLIER_LIST = {0, 2, 2, 99, -1};
            s.outliers.GRAPH_OUTLIER_COUNT = 9;
        },
    };
}

}  // namespace

TEST(PageContract, EveryPageDrawsAnyDataWithoutThrowingOrTouchingOptions)
{
    // Pages measure text with real fonts, which in Qt needs a running application object.
    korvel::testing::app();
    QTemporaryDir dir;
    struct Row {
        present::pages::Medium medium;
        int orientation, scale;
    };
    const std::vector<Row> rows = {{present::pages::Medium::Preview, 1, 1},
                                   {present::pages::Medium::Preview, 2, 1},
                                   {present::pages::Medium::Preview, 1, 2},
                                   {present::pages::Medium::Preview, 2, 2},
                                   {present::pages::Medium::Paper, 2, 1}};
    // Pins the table's length, since the loop would pass just as well over a shorter table.
    ASSERT_EQ(present::pages::pageSlots().size(), 11u);
    for (const present::pages::PageSpec& slot : present::pages::pageSlots()) {
        ASSERT_TRUE(slot.draw) << "page " << slot.page;
        for (const Fixture& f : fixtures())
            for (const Row& r : rows) {
                SCOPED_TRACE(std::string(slot.previewName) + " / " + f.name + " / " +
                             (r.medium == present::pages::Medium::Preview ? "preview " : "paper ") +
                             std::to_string(r.orientation) + "x" + std::to_string(r.scale));
                // Each combination gets a new session, so nothing one page writes can hide or
                // cause a failure in the next.
                records::Session s = session(f, dir);
                s.report.PAGE_NO = slot.page;
                s.report.ORIENTATION = r.orientation;
                s.report.PAGE_SCALE = r.scale;
                // The copy is taken after the page number, orientation and scale are set; taken
                // earlier, it would report the test's own changes as the page's.
                const records::ReportOptions before = s.report;
                const present::pages::PageDevice row = present::pages::pageDevice(slot.page, r.medium, s.report);
                platform::RecordingCanvas c(QSizeF(1100, 800), r.medium == present::pages::Medium::Preview
                                                                   ? platform::Unit::Pixel
                                                                   : row.unit);
                ASSERT_NO_THROW(slot.draw(c, row, s));
                EXPECT_TRUE(finite(c));
                records::ReportOptions after = s.report;
                // A preview stores its page frame in the options, so those four fields are put
                // back before comparing. Paper gets no such allowance and must leave the frame
                // alone as well.
                if (r.medium == present::pages::Medium::Preview) {
                    after.PAGE_FRAME_LEFT = before.PAGE_FRAME_LEFT, after.PAGE_FRAME_RIGHT = before.PAGE_FRAME_RIGHT;
                    after.PAGE_FRAME_TOP = before.PAGE_FRAME_TOP, after.PAGE_FRAME_BOTTOM = before.PAGE_FRAME_BOTTOM;
                }
                EXPECT_EQ(after, before);
            }
    }
}

// Starts from a bare session and not from the complete preset, so option texts, scales and copies
// may be missing altogether, not merely extreme.
TEST(PageContract, EveryMainReportPageDrawsOddOptionTextsOnBothRows)
{
    korvel::testing::app();
    QTemporaryDir dir;
    // The pages of the main report (1-6); the accuracy pages read their own
    // option texts.
    for (const present::pages::PageSpec& slot : present::pages::pageSlots()) {
        if (slot.page > 6) continue;
        ASSERT_TRUE(slot.draw) << "page " << slot.page;
        for (const auto& set : oddSessions()) {
            for (present::pages::Medium m : {present::pages::Medium::Preview, present::pages::Medium::Paper}) {
                SCOPED_TRACE(testing::Message() << "page " << slot.page << " medium " << int(m));
                records::Session s;
                // The current folder is the empty temporary directory, which keeps the pages away
                // from real data files.
                s.app.CURRENT_FOLDER = dir.path().toStdString();
                set(s);
                s.report.PAGE_NO = slot.page;
                const records::ReportOptions before = s.report;
                const present::pages::PageDevice row = present::pages::pageDevice(slot.page, m, s.report);
                // 8267 by 11692 is A4 in thousandths of an inch; the same figures are used for
                // rows that count in hundredths.
                platform::RecordingCanvas c(
                    m == present::pages::Medium::Preview ? QSizeF(1018, 740) : QSizeF(8267, 11692), row.unit);
                ASSERT_NO_THROW(slot.draw(c, row, s));
                records::ReportOptions after = s.report;
                after.PAGE_FRAME_LEFT = before.PAGE_FRAME_LEFT;
                after.PAGE_FRAME_RIGHT = before.PAGE_FRAME_RIGHT;
                after.PAGE_FRAME_TOP = before.PAGE_FRAME_TOP;
                after.PAGE_FRAME_BOTTOM = before.PAGE_FRAME_BOTTOM;
                EXPECT_EQ(after, before);
                // The frame fields were levelled above for both media, so that comparison cannot
                // see a paper draw changing them. The right edge is therefore checked on the
                // session itself.
                if (m == present::pages::Medium::Paper) {
                    EXPECT_EQ(s.report.PAGE_FRAME_RIGHT, before.PAGE_FRAME_RIGHT);
                }
                for (const auto& e : c.entries()) {
                    ASSERT_TRUE(std::isfinite(e.op.p1.x()) && std::isfinite(e.op.p1.y()));
                    ASSERT_TRUE(std::isfinite(e.op.p2.x()) && std::isfinite(e.op.p2.y()));
                }
            }
        }
    }
}
