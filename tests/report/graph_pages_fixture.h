#pragma once
// Shared by the tests of the graph pages (1 and 6): a session as the graph
// window leaves it and a recording canvas of either medium.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "report/page_device.h"
#include "report/page_slots.h"
#include "state/session.h"
#include "support/app_environment.h"
#include "support/app_fixture.h"
#include "support/recorded_canvas.h"

namespace graph_pages_testing {

using namespace korvel::testing;

using plat::DrawOp;
using report::Medium;

// A session as the graph window leaves it: pairs on 0..100, the scale copies
// of its print button, precision mode, every option of the page on.
inline korvel::Session session(const std::vector<std::array<double, 2>>& pairs, const std::string& folder)
{
    korvel::Session s;
    s.app.CURRENT_FOLDER = folder;
    s.data.PAIR_COUNT = int(pairs.size());
    for (const auto& p : pairs) {
        s.data.PAIR_TABLE.push_back(p);
        s.data.X_TEXT.push_back(std::to_string(int(p[0])));
        s.data.Y_TEXT.push_back(std::to_string(int(p[1])));
    }
    s.data.DECIMAL_PLACES = 1;
    s.data.DATA_NAME = "SAMPLE1";
    korvel::MainGraphSettings& g = s.mainGraph;
    g.SCALE_X = {0, 0, 25, 100};
    g.SCALE_Y = {0, 0, 25, 100};
    g.AXIS_DIVISIONS = 4;
    g.X_MIN_TEXT = g.Y_MIN_TEXT = "0.0";
    g.X_MAX_TEXT = g.Y_MAX_TEXT = "100.0";
    g.X_TICK_TEXT = {"", "25.0", "50.0", "75.0", "100.0"};
    g.Y_TICK_TEXT = {"", "     25.0", "     50.0", "     75.0", "    100.0"};
    g.X_AXIS_TITLE = "METHOD X";
    g.Y_AXIS_TITLE = "METHOD Y";
    korvel::ReportOptions& o = s.report;
    o.POINT_MARKER = 1;
    o.PRINT_GRID = 1;
    o.MARK_OUTLIERS = 1;
    o.PRINT_FILE_NAME = 1;
    o.PRINT_EQUATION = 1;
    o.PRINT_ELLIPSE = 1;
    o.PRINT_ELLIPSE_LEGEND = 1;
    o.PRINT_LINE_LEGEND = 1;
    o.ORIENTATION = 1;
    o.PAGE_SCALE = 1;
    o.PRINT_DIFF_X_MIN = "0.0";
    o.PRINT_DIFF_X_MAX = "100.0";
    o.PRINT_DIFF_X_DIVISIONS = "4";
    o.PRINT_DIFF_Y_DIVISIONS = "4";
    o.PRINT_DIFF_Y_STEP = "5";
    o.PRINT_RESID_Y_DIVISIONS = "4";
    o.PRINT_RESID_Y_STEP = "0.5";
    o.PRINT_PRECISION_LIMIT = "0.05";
    s.graphWindow.PRECISION_MODE = 1;
    s.graphWindow.RESID_X_MIN = 0;
    s.graphWindow.RESID_X_MAX = 100;
    korvel::StatResults& r = s.stats;
    r.PEARSON_R = 0.9;
    r.SPEARMAN_RS = 0.85;
    r.PEARSON_SIGNIF_SHORT = "(p<0.05)";
    r.LS_INTERCEPT = 0;
    r.LS_SLOPE = 1;
    r.LS_SYX = 2;
    r.DEMING_INTERCEPT = -1;
    r.DEMING_SLOPE = 1.02;
    r.DEMING_SYX = 2.5;
    r.LAMBDA_TEXT = "1.5";
    return s;
}

inline std::vector<std::array<double, 2>> fourPairs() { return {{20, 19}, {40, 40}, {60, 60}, {80, 80}}; }

struct Drawn {
    plat::RecordingCanvas canvas;
    explicit Drawn(Medium m) : canvas(korvel::testing::pageRecorder(m, plat::Unit::ThousandthInch))
    {
        canvas.keepFaceForTurnedText(true);
    }
};

// Draws one page routine through the page's row of the medium.
inline std::unique_ptr<Drawn> drawWith(const report::PageRoutine& routine, int page, korvel::Session& s, Medium m)
{
    auto d = std::make_unique<Drawn>(m);
    routine(d->canvas, report::pageDevice(page, m, s.report), s);
    return d;
}

// A fixture with a folder of its own for the side files a test writes.
class PageTest : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    QTemporaryDir dir;
    std::string folder() const { return dir.path().toStdString(); }
};

}  // namespace graph_pages_testing
