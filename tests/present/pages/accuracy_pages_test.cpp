// The accuracy report pages (the structural relationship and the regression
// line): what they compute, where they draw it on a preview and on paper,
// what a preview leaves in the session, and the printed sheet.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/files/side_files.h"
#include "windows/help/stub_window.h"
#include "core/numeric/number_format.h"
#include "core/numeric/text.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "present/pages/accuracy/accuracy_page.h"
#include "present/pages/print_params.h"
#include "present/pages/page_device.h"
#include "windows/preview/page_dispatch.h"
#include "present/pages/page_slots.h"
#include "core/records/session.h"
#include "core/stats/correlation.h"
#include "core/stats/line_fits.h"
#include "present/plot/calc_text.h"
#include "support/app_environment.h"
#include "support/app_fixture.h"
#include "support/recorded_canvas.h"
#include "support/look.h"
#include "support/session_builder.h"
#include "support/tie_sets.h"
#include "support/record_writer.h"

using present::pages::accuracy::AccuracyPanel;

using platform::DrawOp;
using present::pages::accuracy::AccuracyLine;
using present::pages::Medium;

namespace {

using namespace korvel::testing;

const QRgb RED_RGB = qRgb(255, 0, 0);

// A session with pairs, scales, print copies and report options, and a title
// side file in a folder of its own.
struct PageSession {
    // The folder must be declared before the session: members are initialised in declaration
    // order, and the session's file path is built from it in the constructor.
    QTemporaryDir dir;
    records::Session s;
    // The array counts from 0 while the file's fields count from 1. Elements 33 to 35 are the
    // decision levels of page 8, 36 to 38 those of page 7, and 39 is the criterion shared by both.
    files::TitleFields title{};

    explicit PageSession(const std::vector<std::array<double, 2>>& pairs)
        : s(presets::accuracyPages(pairs, dir.filePath("SAMPLE").toStdString()))
    {
        scales(0, 200, 4, 5);
    }
    // Both X copies and SCALE_X on lo..hi, Y the same.
    void scales(double lo, double hi, int yDivisions, double step)
    {
        // The copies are written as whole numbers: a fraction in lo or hi is cut off, while
        // SCALE_X below keeps it. Tests that call scales use whole limits so that both agree; a
        // difference between them raises a plot box.
        const auto text = [](double v) { return std::to_string(int(v)); };
        records::ReportOptions& o = s.report;
        o.PRINT_DIFF_X_MIN = o.PRINT_RESID_X_MIN = text(lo);
        o.PRINT_DIFF_X_MAX = o.PRINT_RESID_X_MAX = text(hi);
        o.PRINT_DIFF_X_DIVISIONS = o.PRINT_RESID_X_DIVISIONS = "5";
        o.PRINT_DIFF_Y_DIVISIONS = o.PRINT_RESID_Y_DIVISIONS = std::to_string(yDivisions);
        o.PRINT_DIFF_Y_STEP = o.PRINT_RESID_Y_STEP = std::to_string(step);
        // Slot 0 is filler; slots 1 to 3 hold the minimum, the step and the maximum. The default 0
        // to 200 gives {0, 0, 50, 200}, and -15 to 10 gives {0, -15, 6.25, 10}. The divisor 4 has
        // to match AXIS_DIVISIONS set below.
        s.mainGraph.SCALE_X = {0, lo, (hi - lo) / 4, hi};
        s.mainGraph.SCALE_Y = s.mainGraph.SCALE_X;
        s.mainGraph.AXIS_DIVISIONS = 4;
        s.mainGraph.X_MAX_TEXT = text(hi);
    }
    // Values put into title reach the page through this file alone, because the page input is
    // built from the session. Call it after the last change to title and before drawing.
    void writeTitle() { ASSERT_TRUE(files::writeTitleFile(s.hdiPath(), title).ok); }

    // Computes the page without drawing it, so positions and figures can be compared as numbers.
    // The structural line belongs to page 7 and the regression line to page 8.
    present::pages::accuracy::AccuracyPageModel model(AccuracyLine line, Medium m) const
    {
        const present::pages::PageDevice row =
            present::pages::pageDevice(line == AccuracyLine::Structural ? 7 : 8, m, 2, 1);
        return present::pages::accuracy::accuracyPageModel(present::pages::accuracy::accuracyInput(s, line), row);
    }
    platform::RecordingCanvas& record(AccuracyLine line, Medium m)
    {
        const present::pages::PageDevice row =
            present::pages::pageDevice(line == AccuracyLine::Structural ? 7 : 8, m, 2, 1);
        // Paper is laid out in hundredths of an inch and the preview in pixels. The new canvas
        // replaces the one before it, so a reference returned by an earlier call to record is dead
        // from here on; finish with one drawing before recording the next.
        canvas = std::make_unique<platform::RecordingCanvas>(
            QSizeF(1100, 800), m == Medium::Paper ? platform::Unit::HundredthInch : platform::Unit::Pixel);
        present::pages::accuracy::drawAccuracyPage(
            *canvas, row,
            present::pages::accuracy::accuracyPageModel(present::pages::accuracy::accuracyInput(s, line), row));
        return *canvas;
    }
    std::unique_ptr<platform::RecordingCanvas> canvas;
};

// The fixture of the structural page's panel: four pairs, the bootstrap's
// limits, levels 100, blank and 3 against the 2.0 % criterion.
PageSession fixtureF()
{
    // These pairs give means 2.50 and 2.55 and standard deviations 1.2910 and 1.2234. The
    // structural line is y = 0.1820 + 0.9472 x, the source of the predictions expected in the
    // panel.
    PageSession f({{1, 1.2}, {2, 1.9}, {3, 3.2}, {4, 3.9}});
    f.s.data.DECIMAL_PLACES = 1;
    korvel::testing::calcRun(f.s).PEARSON_R = 0.9919498;
    records::BootResults& boot = korvel::testing::bootRun(f.s);
    boot.SLOPE_LOWER = 0.95, boot.SLOPE_UPPER = 1.0;
    boot.INTERCEPT_LOWER = 0.1, boot.INTERCEPT_UPPER = 0.3;
    boot.SLOPE_SE = 0.0123, boot.INTERCEPT_SE = 0.0456;
    // Level 2 is left blank between two filled levels, so the panel has to keep its rows free
    // instead of moving level 3 up.
    f.title[36] = "100", f.title[37] = "", f.title[38] = "3", f.title[39] = "2.0";
    return f;
}

bool drewText(const platform::RecordingCanvas& c, double x, double y, const QString& t)
{
    // Several texts may start at one point, so all of them are searched. The position and the text
    // must both match exactly, leading blanks included.
    for (const QString& s : textsAt(c, x, y))
        if (s == t) return true;
    return false;
}

// NaN and infinity come from divisions by a zero spread or a zero scale width. They would not
// throw, so the coordinates, radii and widths are inspected one by one, as are the centres of
// grouped markers.
bool allFinite(const platform::RecordingCanvas& c)
{
    for (const auto& e : c.entries()) {
        for (double v : {e.op.p1.x(), e.op.p1.y(), e.op.p2.x(), e.op.p2.y(), e.op.radius, e.op.width})
            if (!std::isfinite(v)) return false;
        for (const QPointF& p : e.op.centres)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
    }
    return true;
}

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string num_trim(const std::string& s) { return numeric::trim(s); }
// Figures are printed right-aligned in fields of fixed width, so the expected texts need their
// exact number of leading blanks.
std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

}  // namespace

// --------------------------------------------------------------- panel ----

TEST(AccuracyPanel, StructuralFiguresTestsAndLevelsOnBothRows)
{
    PageSession f = fixtureF();
    f.writeTitle();
    struct Row {
        Medium m;
        double top, pitch, xColumn, values, interval, x0, left;
        QPointF note;
        double bottom;
    };
    for (const Row& r : {Row{Medium::Preview, 105, 14, 616, 705, 575, 700, 480, {690, 502}, 499},
                         Row{Medium::Paper, 106, 18, 736, 845, 663, 838, 570, {840, 615}, 610}}) {
        SCOPED_TRACE(r.m == Medium::Preview ? "preview" : "paper");
        const auto& c = f.record(AccuracyLine::Structural, r.m);
        // Rows count from 1 here and the first text sits 3 units below the panel's top: row 2 is
        // 105 + 3 + 14 = 122 on the preview and 106 + 3 + 18 = 127 on paper. Other tests in this
        // file count from 0.
        const auto y = [&](int row) { return r.top + 3 + r.pitch * (row - 1); };
        struct Cell {
            int row;
            double x;
            std::string text;
        };
        // The slope limits 0.950 to 1.000 include 1, with the upper limit exactly on it, so no
        // proportional error is reported. The intercept limits 0.100 to 0.300 leave out 0, so a
        // constant error is. At level 100 the line predicts 94.9035, a bias of 5.10 % against 2.0
        // %; at level 3 it predicts 3.0236, a bias of 0.79 %.
        const std::vector<Cell> cells = {
            {2, r.xColumn, "          2.50"},
            {2, r.values, "          2.55"},
            {3, r.xColumn, "        1.2910"},
            {3, r.values, "        1.2234"},
            {4, r.values, blanks(13) + "4"},
            {5, r.values, "        0.9919"},
            {6, r.values, "        1.0000"},
            {8, r.values, "        0.9472"},
            {9, r.values, "        0.0123"},
            {10, r.interval, blanks(24) + "+0.950 ～ +1.000"},
            {11, r.left + 71, "比例系統誤差は認められない"},
            {12, r.values, "        0.1820"},
            {14, r.interval, blanks(24) + "+0.100 ～ +0.300"},
            {15, r.left + 71, "一定系統誤差が認められる"},
            {17, r.x0, blanks(12) + "100"},
            {18, r.values, "       94.9035"},
            {19, r.values, "          5.10"},
            {20, r.left + 3, "正確ではない"},
            {21, r.x0, blanks(15)},
            {25, r.x0, blanks(14) + "3"},
            {26, r.values, "        3.0236"},
            {27, r.values, "          0.79"},
            {28, r.left + 3, "正確である"},
        };
        for (const Cell& cell : cells)
            EXPECT_TRUE(drewText(c, cell.x, y(cell.row), q(cell.text))) << cell.row << " '" << cell.text << "'";
        EXPECT_TRUE(drewText(c, r.note.x(), r.note.y(), QStringLiteral("( 基準値：2.0% )")));
        // Level 2 is blank: nothing but its X0 cell.
        EXPECT_TRUE(textsAt(c, r.values, y(22)).empty());
        EXPECT_TRUE(textsAt(c, r.left + 3, y(24)).empty());
        // The panel box reaches the level-3 bottom.
        bool box = false;
        // The box is recognised by its top-left corner, its bottom edge and a pen width of 2, as a
        // page draws other boxes too.
        for (const auto& e : c.of(DrawOp::Kind::Box))
            box |= e.op.p1 == QPointF(r.left, r.top) && e.op.p2.y() == r.bottom && e.state.drawWidth == 2;
        EXPECT_TRUE(box);
    }
}

TEST(AccuracyPanel, LevelsAndCriterionEdges)
{
    struct Case {
        std::string level, criterion;
        std::string y0, bias, verdict;
    };
    // The line y = x + 5 from pairs on it.
    const std::vector<Case> cases = {
        {"100", "5.0", "      105.0000", "          5.00", "正確である"},
        {"100", "2", "      105.0000", "          5.00", "正確ではない"},
        {"-50", "5.0", "      -45.0000", "         10.00", "正確ではない"},
        {"-500", "2", "     -495.0000", "          1.00", "正確である"},
        {"0", "5.0", "        5.0000", "", ""},
        // A stored level no level box would take is no level: nothing is
        // printed for it, not even a prediction at 0.
        {"abc", "5.0", "", "", ""},
        {"1,5", "5.0", "", "", ""},
        {"1E400", "5.0", "", "", ""},
        {"&H10", "5.0", "", "", ""},
        {"3.14159265358979", "5.0", "", "", ""},
        // Behind a full-width blank, the number it is.
        {"\xE3\x80\x80" "100", "5.0", "      105.0000", "          5.00", "正確である"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level + " / " + k.criterion);
        // The three pairs lie exactly on y = x + 5, so the fitted line has slope 1 and intercept 5
        // without any scatter.
        PageSession f({{10, 15}, {20, 25}, {30, 35}});
        f.s.data.DECIMAL_PLACES = 1;
        f.title[36] = k.level, f.title[39] = k.criterion;
        f.writeTitle();
        for (Medium m : {Medium::Preview, Medium::Paper}) {
            const auto& c = f.record(AccuracyLine::Structural, m);
            const double top = m == Medium::Preview ? 105 : 106, pitch = m == Medium::Preview ? 14 : 18;
            const double values = m == Medium::Preview ? 705 : 845, left = m == Medium::Preview ? 480 : 570;
            const auto at = [&](double x, int row) {
                const auto t = textsAt(c, x, top + 3 + pitch * (row - 1));
                // A cell that was not drawn and a cell drawn with an empty text both come back as
                // an empty string; the cases above do not tell them apart.
                return t.empty() ? std::string() : t.front().toStdString();
            };
            EXPECT_EQ(at(values, 18), k.y0);
            EXPECT_EQ(at(values, 19), k.bias);
            EXPECT_EQ(at(left + 3, 20), k.verdict);
            EXPECT_TRUE(allFinite(c));
        }
    }
}

// A base-excess comparison across zero: the bias at each decision level is
// the size of Y0 - X0 against the size of X0, below zero as above it, and is
// judged by it on both pages and both media, with all pairs and after the
// evaluation window's rejection.
TEST(AccuracyPanel, BiasAtLevelsEitherSideOfZeroIsItsSize)
{
    const auto& pairs = presets::baseExcessPairs();
    struct Case {
        const char* name;
        std::array<const char*, 3> levels;
        const char* criterion;
        std::vector<int> rejected;  // pair numbers the evaluation window took off
    };
    const Case cases[] = {
        {"below zero, above, 2 %", {"-6.0", "-2.0", "3.0"}, "2.0", {}},
        {"near zero and at zero, 5 %", {"-0.5", "0", "-8.0"}, "5.0", {}},
        {"far below and above, 5 %", {"-80", "40", "-11.5"}, "5.0", {}},
        {"after rejection", {"-8.0", "-2.0", "3.0"}, "2.0", {3, 7}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PageSession f(pairs);
        f.s.data.DECIMAL_PLACES = 1;
        f.scales(-15, 10, 5, 5);
        if (!k.rejected.empty()) {
            f.s.outliers.EVAL_OUTLIERS_REMOVED = true;
            // The list counts from 1: slot 0 is filler and the pair numbers follow. The count is
            // stored separately and has to match the number of entries after the filler.
            f.s.outliers.EVAL_OUTLIER_LIST = {0};
            for (int n : k.rejected) f.s.outliers.EVAL_OUTLIER_LIST.push_back(n);
            f.s.outliers.EVAL_OUTLIER_COUNT = int(k.rejected.size());
        }
        std::vector<double> x, y;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            // The expected line is fitted on the kept pairs alone. Pair numbers start at 1, hence
            // the comparison with i + 1; rejecting 3 and 7 drops indices 2 and 6.
            if (std::find(k.rejected.begin(), k.rejected.end(), int(i) + 1) != k.rejected.end()) continue;
            x.push_back(pairs[i][0]), y.push_back(pairs[i][1]);
        }
        const stats::LineFit fit = stats::fitLines(x, y, 1.0);
        // The same three levels go to both pages: elements 33 to 35 serve page 8 and 36 to 38 page
        // 7.
        for (int j = 0; j < 3; ++j) f.title[33 + j] = f.title[36 + j] = k.levels[std::size_t(j)];
        f.title[39] = k.criterion;
        f.writeTitle();
        const double criterion = std::stod(k.criterion);
        for (AccuracyLine line : {AccuracyLine::Structural, AccuracyLine::Regression}) {
            const bool relation = line == AccuracyLine::Structural;
            const double a = relation ? fit.DEMING_INTERCEPT : fit.LS_INTERCEPT;
            const double b = relation ? fit.DEMING_SLOPE : fit.LS_SLOPE;
            for (Medium m : {Medium::Preview, Medium::Paper}) {
                SCOPED_TRACE(std::string(relation ? "page 7 " : "page 8 ") +
                             (m == Medium::Preview ? "preview" : "paper"));
                const auto& c = f.record(line, m);
                const double top = m == Medium::Preview ? 105 : 106, pitch = m == Medium::Preview ? 14 : 18;
                const double values = m == Medium::Preview ? 705 : 845, left = m == Medium::Preview ? 480 : 570;
                const auto at = [&](double px, int row) {
                    // Rows count from 0 in this test, so there is no row - 1 as in the tests
                    // above.
                    const auto t = textsAt(c, px, top + 3 + pitch * row);
                    return t.empty() ? std::string() : num_trim(t.front().toStdString());
                };
                for (int j = 0; j < 3; ++j) {
                    SCOPED_TRACE(k.levels[std::size_t(j)]);
                    // Each level takes four rows: the level, its prediction, the bias and the
                    // verdict. Page 7 starts its levels at rows 16, 20 and 24, and page 8 one row
                    // earlier.
                    const int row = (relation ? 16 : 15) + 4 * j;
                    const double x0 = std::stod(k.levels[std::size_t(j)]);
                    // A level of 0 has no relative bias, so its bias and verdict cells must be
                    // empty, and the division below is skipped.
                    if (x0 == 0) {
                        EXPECT_EQ(at(values, row + 2), "");
                        EXPECT_EQ(at(left + 3, row + 3), "");
                        continue;
                    }
                    // The page judges the bias as computed, not its two decimals.
                    const double bias = std::fabs(a + b * x0 - x0) / std::fabs(x0) * 100;
                    EXPECT_EQ(at(values, row + 2), presets::biasBySize(a, b, x0));
                    EXPECT_EQ(at(left + 3, row + 3), bias > criterion ? "正確ではない" : "正確である");
                }
            }
        }
    }
}

TEST(AccuracyPanel, RegressionTestsAndLevels)
{
    // Six pairs: t 2.7708, b 0.9657, tb 2.0580, a 3.2000, ta 4.9321.
    PageSession f({{10, 13}, {20, 22}, {30, 33}, {40, 41}, {50, 52}, {60, 61}});
    // The means print with one decimal more than the data: 0 decimals give 35.0 and 37.0 here,
    // while the structural fixture with 1 decimal gives 2.50.
    f.s.data.DECIMAL_PLACES = 0;
    // The coefficient on the page comes from the calculation's results in the session, so it has
    // to be set here; 0.99939 prints as 0.9994.
    korvel::testing::calcRun(f.s).PEARSON_R = 0.99939;
    f.title[33] = "100", f.title[34] = "20", f.title[35] = "";
    f.writeTitle();
    for (Medium m : {Medium::Preview, Medium::Paper}) {
        SCOPED_TRACE(m == Medium::Preview ? "preview" : "paper");
        const bool preview = m == Medium::Preview;
        const auto& c = f.record(AccuracyLine::Regression, m);
        const double top = preview ? 105 : 106, pitch = preview ? 14 : 18, left = preview ? 480 : 570;
        const double values = preview ? 705 : 845, xColumn = preview ? 616 : 736, x0 = preview ? 700 : 838;
        const auto y = [&](int k) { return top + 3 + pitch * k; };
        EXPECT_TRUE(drewText(c, xColumn, y(1), QStringLiteral("          35.0")));
        EXPECT_TRUE(drewText(c, values, y(1), QStringLiteral("          37.0")));
        EXPECT_TRUE(drewText(c, values, y(4), QStringLiteral("        0.9994")));
        EXPECT_TRUE(drewText(c, values, y(6), QStringLiteral("        0.9657")));
        EXPECT_TRUE(drewText(c, values, y(7), QStringLiteral("        2.7708")));
        EXPECT_TRUE(drewText(c, values, y(8), QStringLiteral("        2.0580")));
        // Both tests compare with t = 2.7708. For the slope 2.0580 is below it, so no proportional
        // error is found; for the intercept 4.9321 is above it, so a constant error is.
        EXPECT_TRUE(drewText(c, left + 61, y(9), QStringLiteral("比例系統誤差は認められない")));
        EXPECT_TRUE(drewText(c, values, y(10), QStringLiteral("        3.2000")));
        EXPECT_TRUE(drewText(c, values, y(12), QStringLiteral("        4.9321")));
        EXPECT_TRUE(drewText(c, left + 61, y(13), QStringLiteral("一定系統誤差が認められる")));
        EXPECT_TRUE(drewText(c, x0, y(15), q(blanks(12) + "100")));
        // At level 100 the line gives 3.2 + 96.5714 = 99.7714, a bias of 0.23 %. At level 20 it
        // gives 22.5143, a bias of 12.57 %, which is over the criterion of 5.0 %.
        EXPECT_TRUE(drewText(c, values, y(16), QStringLiteral("       99.7714")));
        EXPECT_TRUE(drewText(c, values, y(17), QStringLiteral("          0.23")));
        EXPECT_TRUE(drewText(c, left + 3, y(18), QStringLiteral("正確である")));
        EXPECT_TRUE(drewText(c, values, y(20), QStringLiteral("       22.5143")));
        EXPECT_TRUE(drewText(c, values, y(21), QStringLiteral("         12.57")));
        EXPECT_TRUE(drewText(c, left + 3, y(22), QStringLiteral("正確ではない")));
        // No criterion was written to the title file in this test, and the note still reads 5.0 %,
        // the value that applies without one.
        const double bottom = preview ? 428 : 520;
        EXPECT_TRUE(drewText(c, preview ? 690 : 840, bottom + (preview ? 3 : 5), QStringLiteral("( 基準値：5.0% )")));
        EXPECT_TRUE(
            drewText(c, left + (preview ? 5 : 7), y(7),
                     preview ? QStringLiteral("            t0.05(n-2) ") : QStringLiteral("          t0.05(n-2) ")));
    }
}

// ---------------------------------------------------------- the plots ----

TEST(AccuracyPlots, DifferencePlotOnBothRows)
{
    // The pairs have means 100 and 50 and differences 10 and -5. On the preview X 0 to 200 spans
    // 290 to 450, so they stand at 370 and 330. Half the height is 35 pixels for four divisions of
    // 5, or 8.75 a division: 10 lies 17.5 above the middle at 222 and is drawn at 205.
    PageSession f({{95, 105}, {52.5, 47.5}});
    f.s.report.PRINT_GRID = 1;
    struct Row {
        Medium m;
        double top, bottom, right;
        std::vector<QPointF> points;
        std::vector<double> marks;  // upper grid/ticks then lower
        double labelX;
        std::vector<double> labelY;
        QPointF title;
        double tickWidth;
    };
    const std::vector<Row> rows = {
        {Medium::Preview,
         187,
         257,
         450,
         {{370, 205}, {330, 231}},
         {214, 205, 196, 231, 240, 249},
         208,
         {182, 199.5, 217, 234.5, 252},
         {250, 217},
         0},
        {Medium::Paper,
         222,
         322,
         530,
         {{410, 247}, {350, 285}},
         {260, 247, 235, 285, 297, 310},
         195,
         {216, 241, 266, 291, 316},
         {220, 266},
         1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.m == Medium::Preview ? "preview" : "paper");
        const present::pages::accuracy::AccuracyPageModel m = f.model(AccuracyLine::Structural, r.m);
        const present::pages::accuracy::SymmetricPlot& p = m.difference;
        EXPECT_FALSE(p.raised);
        EXPECT_EQ(QRectF(QPointF(p.left, p.top), QPointF(p.right, p.bottom)),
                  QRectF(QPointF(290, r.top), QPointF(r.right, r.bottom)));
        EXPECT_EQ(p.plot.points, r.points);
        std::vector<double> ticks, grid;
        for (const auto& run : p.plot.yMarks)
            for (const auto& mark : run.lines) (mark.to.x() == p.right ? grid : ticks).push_back(mark.from.y());
        EXPECT_EQ(ticks, r.marks);
        EXPECT_EQ(grid, r.marks);  // D 4: a grid line at every level
        // Labels stand at every second level, 20, 10, 0, -10 and -20, which is why five labels go
        // with eight divisions.
        ASSERT_EQ(p.yLabels.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_DOUBLE_EQ(p.yLabels[k].x, r.labelX);
            EXPECT_DOUBLE_EQ(p.yLabels[k].y, r.labelY[k]);
        }
        EXPECT_EQ(p.yLabels.front().text, blanks(11) + "20");
        EXPECT_EQ(p.yLabels.back().text, blanks(10) + "-20");
        ASSERT_EQ(p.title.size(), 1u);
        EXPECT_EQ(QPointF(p.title[0].x, p.title[0].y), r.title);

        // On the canvas: the zero line at the row's width, the Y ticks too.
        const auto& c = f.record(AccuracyLine::Structural, r.m);
        // The zero line lies halfway between top and bottom: 222 on the preview and 272 on paper.
        // It is checked on the canvas because its pen width, 0 or 1, belongs to the drawing state.
        const double mid = (r.top + r.bottom) / 2;
        bool zero = false;
        for (const auto& e : c.of(DrawOp::Kind::Line))
            zero |=
                e.op.p1 == QPointF(290, mid) && e.op.p2 == QPointF(r.right, mid) && e.state.drawWidth == r.tickWidth;
        EXPECT_TRUE(zero);
    }
}

TEST(AccuracyPlots, LevelLabelsAndTheTitleGap)
{
    struct Case {
        AccuracyLine line;
        Medium m;
        std::string step;
        int d, divisions;
        double titleX;
        std::string bottomLabel;  // the lowest label printed; "" for none
    };
    const auto S = AccuracyLine::Structural, R = AccuracyLine::Regression;
    // The title moves left by 10 units for each character of the lowest label, from 280 on the
    // preview and 250 on paper. "-10.0" has five characters, so the title starts at 280 - 50 =
    // 230; "-20.00" on paper gives 250 - 60 = 190. A number too wide for its field gets a leading
    // "%", and that counts too: "%-12000000" gives 280 - 100 = 180.
    const std::vector<Case> cases = {
        {R, Medium::Preview, "2.5", 1, 4, 230, "        -10.0"},
        {R, Medium::Preview, "25", 0, 4, 240, "         -100"},
        {R, Medium::Preview, "5", 0, 4, 250, "          -20"},
        {R, Medium::Paper, "5", 0, 4, 220, "          -20"},
        {S, Medium::Paper, "5", 2, 4, 190, "       -20.00"},
        {S, Medium::Paper, "5", 2, 5, 250, ""},
        {R, Medium::Preview, "1500000", 0, 8, 180, "     %-12000000"},
        {S, Medium::Preview, "0", 1, 4, 250, "          0.0"},
        {S, Medium::Preview, "1", 5, 4, 280, ""},
        {S, Medium::Paper, "1", 5, 4, 250, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step + " d" + std::to_string(k.d) + " D" + std::to_string(k.divisions));
        PageSession f({{1, 2}});
        f.s.data.DECIMAL_PLACES = k.d;
        f.s.report.PRINT_DIFF_Y_STEP = k.step;
        f.s.report.PRINT_DIFF_Y_DIVISIONS = std::to_string(k.divisions);
        const auto md = f.model(k.line, k.m);
        ASSERT_EQ(md.difference.title.size(), 1u);
        EXPECT_DOUBLE_EQ(md.difference.title[0].x, k.titleX);
        // The residual title keeps the same column as the difference title, although just the
        // difference plot's step and divisions were changed here.
        EXPECT_DOUBLE_EQ(md.residual.title[0].x, k.titleX);
        // Five divisions, or five decimals, leave the level labels empty. The title then takes its
        // starting column without a shift.
        if (k.bottomLabel.empty() && (k.divisions == 5 || k.d == 5)) {
            for (const auto& t : md.difference.yLabels) EXPECT_EQ(num_trim(t.text), "");
        } else {
            ASSERT_FALSE(md.difference.yLabels.empty());
            EXPECT_EQ(md.difference.yLabels.back().text, k.bottomLabel);
        }
    }
}

TEST(AccuracyPlots, RaisedBoxesAndEndLabels)
{
    PageSession f({{10, 12}});
    // The print copies say 0 to 150 while the session's scale now runs from 0.5 to 200. A copy
    // that disagrees with the scale raises the box and puts labels at both ends of the X axis.
    f.s.mainGraph.SCALE_X[1] = 0.5;  // the copies say 0
    f.s.report.PRINT_DIFF_X_MAX = "150.0";
    f.s.report.PRINT_RESID_X_MAX = "150";
    for (Medium m : {Medium::Preview, Medium::Paper}) {
        SCOPED_TRACE(m == Medium::Preview ? "preview" : "paper");
        const bool preview = m == Medium::Preview;
        const present::pages::accuracy::AccuracyPageModel md = f.model(AccuracyLine::Structural, m);
        EXPECT_TRUE(md.difference.raised);
        EXPECT_TRUE(md.residual.raised);
        // Raising moves the difference box up by 8 pixels on the preview, from 187 to 179, and by
        // 10 units on paper, from 222 to 212.
        EXPECT_EQ(md.difference.top, preview ? 179 : 212);
        EXPECT_EQ(md.residual.top, preview ? 88 : 91);
        ASSERT_EQ(md.difference.endLabels.size(), 2u);
        // "." in the maximum copy shifts both labels the further way.
        EXPECT_EQ(QPointF(md.difference.endLabels[0].x, md.difference.endLabels[0].y),
                  preview ? QPointF(240, 254) : QPointF(232, 318));
        EXPECT_EQ(QPointF(md.difference.endLabels[1].x, md.difference.endLabels[1].y),
                  preview ? QPointF(400, 254) : QPointF(472, 318));
        // The residual copy reads "150" without a point, so its right label is shifted less: 405
        // against 400 on the preview and 478 against 472 on paper.
        EXPECT_EQ(QPointF(md.residual.endLabels[1].x, md.residual.endLabels[1].y),
                  preview ? QPointF(405, 163) : QPointF(478, 196));
    }
    // The residual box rises on its own copies too.
    PageSession g({{10, 12}});
    // A single copy differs here, so the two boxes are shown to be judged separately: the
    // difference plot stays where it was.
    g.s.report.PRINT_RESID_X_MIN = "1";
    const auto md = g.model(AccuracyLine::Regression, Medium::Preview);
    EXPECT_FALSE(md.difference.raised);
    EXPECT_TRUE(md.residual.raised);
}

TEST(AccuracyPlots, StructuralResidualsOnBothRows)
{
    // These pairs have the line y = x, so the residuals are 0, 1, -1 and 0. Pairs 2 and 3 both
    // average 2.5 and stand in the same column, 371 on the preview, although their X values are 2
    // and 3.
    PageSession f({{1, 1}, {2, 3}, {3, 2}, {4, 4}});
    f.scales(0, 5, 2, 1);
    const std::vector<QPointF> preview = {{323, 140}, {371, 119}, {371, 162}, {419, 140}};
    const std::vector<QPointF> paper = {{339, 156}, {411, 126}, {411, 187}, {483, 156}};
    EXPECT_EQ(f.model(AccuracyLine::Structural, Medium::Preview).residual.plot.points, preview);
    EXPECT_EQ(f.model(AccuracyLine::Structural, Medium::Paper).residual.plot.points, paper);
    // Title characters one above the other.
    std::vector<double> ys;
    for (const auto& t : f.model(AccuracyLine::Structural, Medium::Paper).residual.title) ys.push_back(t.y);
    // The title is stacked downwards, one character per entry, 14 units apart on paper.
    EXPECT_EQ(ys, (std::vector<double>{122, 136, 150, 164, 178}));
}

TEST(AccuracyPlots, RegressionResidualsAndLine)
{
    // The six pairs on scales 0..100.
    PageSession f({{10, 13}, {20, 22}, {30, 33}, {40, 41}, {50, 52}, {60, 61}});
    f.scales(0, 100, 4, 1);
    f.s.report.PRINT_DIFF_X_DIVISIONS = f.s.report.PRINT_RESID_X_DIVISIONS = "5";
    f.s.mainGraph.AXIS_DIVISIONS = 5;
    // With five divisions on 0 to 100 the step slot is 20; scales had filled it for four
    // divisions, so the scale and AXIS_DIVISIONS are set again together.
    f.s.mainGraph.SCALE_X = {0, 0, 20, 100};
    f.s.mainGraph.SCALE_Y = f.s.mainGraph.SCALE_X;
    // The line in the scatter plot is checked against the coefficients in the session's results,
    // so they are set to the values these pairs give: 3.2 and 0.965714.
    korvel::testing::calcRun(f.s).LS_INTERCEPT = 3.2, korvel::testing::calcRun(f.s).LS_SLOPE = 0.96571428571;
    const auto preview = f.model(AccuracyLine::Regression, Medium::Preview);
    const auto paper = f.model(AccuracyLine::Regression, Medium::Paper);
    // The first pair (10, 13) has mean 11.5 and difference 3. On the preview that is 290 + 160 *
    // 0.115 = 308 across and 222 - 3 * 8.75 = 195.75, drawn at 196.
    EXPECT_EQ(preview.difference.plot.points,
              (std::vector<QPointF>{{308, 196}, {323, 205}, {340, 196}, {354, 214}, {371, 205}, {386, 214}}));
    EXPECT_EQ(paper.difference.plot.points,
              (std::vector<QPointF>{{317, 235}, {340, 247}, {365, 235}, {387, 260}, {412, 247}, {435, 260}}));
    // Here X itself sets the column, not the mean of the pair: X = 10 stands at 290 + 16 = 306.
    // Its residual is 13 - 12.857 = 0.143, just above the zero line.
    EXPECT_EQ(preview.residual.plot.points,
              (std::vector<QPointF>{{306, 139}, {322, 147}, {338, 130}, {354, 151}, {370, 134}, {386, 142}}));
    EXPECT_EQ(paper.residual.plot.points,
              (std::vector<QPointF>{{314, 154}, {338, 166}, {362, 142}, {386, 171}, {410, 147}, {434, 159}}));
    // The member called structural carries whichever line the page is about, so on page 8 it is
    // the regression line. It runs the full width of the frame, from 3.2 at X = 0 to 99.77 at X =
    // 100.
    const auto& previewLine = preview.scatter.plot.structural;
    const auto& paperLine = paper.scatter.plot.structural;
    ASSERT_TRUE(previewLine && paperLine);
    EXPECT_EQ(previewLine->from, QPointF(290, 416));
    EXPECT_EQ(previewLine->to, QPointF(450, 271));
    EXPECT_EQ(paperLine->from, QPointF(290, 573));
    EXPECT_EQ(paperLine->to, QPointF(530, 341));
    ASSERT_FALSE(preview.scatter.plot.points.empty() || paper.scatter.plot.points.empty());
    EXPECT_EQ(preview.scatter.plot.points.front(), QPointF(306, 401));
    EXPECT_EQ(paper.scatter.plot.points.back(), QPointF(434, 434));
}

TEST(AccuracyPlots, ScatterGridLabelsTitlesAndLegends)
{
    PageSession f({{50, 50}});
    f.scales(0, 100, 4, 5);
    f.s.report.PRINT_GRID = 1;
    f.s.report.PRINT_LINE_LEGEND = 1;
    f.s.report.BOOT_LEGEND = 1;
    f.s.report.BOOT_LINES_OPTION = 2;
    f.s.mainGraph.X_MAX_TEXT = "100";
    struct Row {
        Medium m;
        QPointF point;
        std::size_t dots;
        QPointF xTitle;
        std::array<double, 4> lineSample, bootSample;
        std::vector<double> yTitle;
    };
    // One pair in the middle of both scales must fall on the middle of the frame, (370, 345) on
    // the preview. Four divisions leave three inner grid lines each way, drawn as dots: three of
    // 53 and three of 50 on the preview, six of 80 on paper.
    for (const Row& r : {Row{Medium::Preview,
                             {370, 345},
                             3 * 53 + 3 * 50,
                             {345, 455},
                             {310, 475, 350, 475},
                             {310, 485, 350, 485},
                             {328, 340, 352}},
                         Row{Medium::Paper,
                             {410, 460},
                             3 * 80 + 3 * 80,
                             {375, 622.5},
                             {300, 649.5, 340, 649.5},
                             {300, 664.5, 340, 664.5},
                             {436, 454, 472}}}) {
        SCOPED_TRACE(r.m == Medium::Preview ? "preview" : "paper");
        const auto md = f.model(AccuracyLine::Structural, r.m);
        EXPECT_EQ(md.scatter.plot.points, std::vector<QPointF>{r.point});
        // The scatter plot is drawn alone on a fresh canvas, because points from the other two
        // plots of the page would spoil the count of grid dots.
        platform::RecordingCanvas drawn;
        present::plot::scatter::draw(drawn, md.scatter.plot);
        EXPECT_EQ(drawn.of(platform::DrawOp::Kind::Point).size(), r.dots);
        // Both samples are optional and are dereferenced next, so a missing legend has to stop the
        // test here.
        ASSERT_TRUE(md.lineSample && md.bootSample);
        EXPECT_EQ(*md.lineSample, r.lineSample);
        EXPECT_EQ(*md.bootSample, r.bootSample);
        std::vector<double> ys;
        for (const auto& t : md.axisTitles) {
            // The X title is one text and is recognised by its wording; all other axis titles are
            // the single characters of the Y title, compared by height alone.
            if (t.text == "比較対照法") EXPECT_EQ(QPointF(t.x, t.y), r.xTitle);
            else ys.push_back(t.y);
        }
        EXPECT_EQ(ys, r.yTitle);
    }
    // Without the bootstrap legend the line legend takes the short offset.
    f.s.report.BOOT_LEGEND = 0;
    // The line sample moves 50 pixels to the right, from 310 to 360, when it no longer shares the
    // place with the bootstrap legend.
    EXPECT_EQ(*f.model(AccuracyLine::Structural, Medium::Preview).lineSample,
              (std::array<double, 4>{360, 475, 400, 475}));
    EXPECT_FALSE(f.model(AccuracyLine::Structural, Medium::Preview).bootSample);
}

TEST(AccuracyPlots, ScatterLabelsBySelection)
{
    PageSession f({{50, 50}});
    f.s.data.DECIMAL_PLACES = 1;
    f.s.mainGraph.SCALE_X = {0, 10, 20, 110};
    f.s.mainGraph.SCALE_Y = f.s.mainGraph.SCALE_X;
    struct Case {
        int d;
        std::vector<double> paperX;
    };
    // The selection is not simply the number of intervals: over a width of 240 units, 5 gives
    // labels 48 apart, 8 gives four intervals of 60 and 9 gives three of 80. The values 3 and 11
    // give no labels.
    for (const Case& k : {Case{5, {283, 331, 379, 427, 475, 523}}, Case{8, {283, 343, 403, 463, 523}},
                          Case{9, {283, 363, 443, 523}}, Case{3, {}}, Case{11, {}}}) {
        SCOPED_TRACE(k.d);
        f.s.mainGraph.AXIS_DIVISIONS = k.d;
        const auto md = f.model(AccuracyLine::Regression, Medium::Paper);
        std::vector<double> xs;
        for (const auto& t : md.scatter.xLabels) {
            xs.push_back(t.x);
            EXPECT_EQ(t.y, 725);
            EXPECT_EQ(t.text.size(), 20u);  // right-aligned in a field of 20
        }
        // Asserted because the texts of the first and last labels are read below for selection 5.
        ASSERT_EQ(xs, k.paperX);
        if (k.d == 5) {
            ASSERT_FALSE(md.scatter.yLabels.empty());
            EXPECT_EQ(md.scatter.xLabels.back().text, blanks(15) + "110.0");
            EXPECT_EQ(md.scatter.yLabels.front().text, "        110.0");
            // Y labels run from the top down, so the first is the maximum, 110.0, and the last
            // lies 240 units lower at 574.
            EXPECT_EQ(md.scatter.yLabels.front().y, 334);
            EXPECT_EQ(md.scatter.yLabels.back().y, 574);
        }
    }
}

TEST(AccuracyPlots, TitleLinesFollowTheXMaximumLabel)
{
    PageSession f({{1, 1}, {2, 2}});
    f.s.mainGraph.X_MAX_TEXT = "100";
    f.s.mainGraph.SCALE_X = {0, 0, 25, 100};
    // Elements 18 and 19 are the two title lines of page 7 and 20 is the font size, as text.
    f.title[18] = "ABCDEFGHIJ", f.title[19] = "あいう", f.title[20] = "18";
    f.writeTitle();
    const auto& pv = f.record(AccuracyLine::Structural, Medium::Preview);
    EXPECT_TRUE(drewText(pv, 470, 519, QStringLiteral("ABCDEFGHIJ")));
    EXPECT_TRUE(drewText(pv, 470, 536, QStringLiteral("あいう")));
    // This recording replaces the preview's canvas, so pv must not be used after it.
    const auto& pp = f.record(AccuracyLine::Structural, Medium::Paper);
    EXPECT_TRUE(drewText(pp, 515, 679, QStringLiteral("ABCDEFGHIJ")));
    EXPECT_TRUE(drewText(pp, 515, 701, QStringLiteral("あいう")));
    // Title only: the paper's label depth is 0; nothing of the plots is drawn.
    f.s.report.TITLE_ONLY = 1;
    const auto& t = f.record(AccuracyLine::Structural, Medium::Paper);
    EXPECT_TRUE(drewText(t, 515, 670, QStringLiteral("ABCDEFGHIJ")));
    EXPECT_TRUE(drewText(t, 10, 5, QStringLiteral("FILE NAME ： SAMPLE.CSV")));
    // The three texts are the two title lines and the file name, so the axes, panel and legends
    // are shown to be left out.
    EXPECT_EQ(t.texts().size(), 3u);
    EXPECT_TRUE(t.of(DrawOp::Kind::Box).empty());
}

// ------------------------------------------------------- outlier marks ----

TEST(AccuracyPlots, RelativeDifferenceOutliersAreRedOnlyWhenMarked)
{
    // m = 0.25: pair 4 reaches exactly 4m.
    PageSession f({{10, 10}, {20, 20}, {30, 30}, {10, 20}});
    f.scales(0, 40, 4, 5);
    f.s.report.POINT_MARKER = 4;
    struct Case {
        const char* what;
        std::function<void(records::Session&)> set;
        bool red;
    };
    const std::vector<Case> cases = {
        {"marked", [](records::Session&) {}, true},
        {"switch off", [](records::Session& s) { s.evalWindow.ACCURACY_SWITCH = false; }, false},
        {"marks off", [](records::Session& s) { s.report.MARK_OUTLIERS = 0; }, false},
        {"removed", [](records::Session& s) { s.outliers.EVAL_OUTLIERS_REMOVED = true; }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PageSession g({{10, 10}, {20, 20}, {30, 30}, {10, 20}});
        g.scales(0, 40, 4, 5);
        g.s.report.POINT_MARKER = 4;
        k.set(g.s);
        for (Medium m : {Medium::Preview, Medium::Paper}) {
            const auto md = g.model(AccuracyLine::Structural, m);
            // The outlier is counted in all four cases; the switches change its colour and nothing
            // in the figures. Relative to X, pair 4 differs by 10 / 10 = 1 and the others by 0, so
            // the mean is 0.25 and four times that is exactly 1: reaching the limit is enough.
            EXPECT_EQ(md.figures.outliersFound, 1);
            EXPECT_DOUBLE_EQ(md.figures.meanRel, 0.25);
            // The style flag is 1 for red. The bool of the case converts to it, so a case without
            // marks expects four zeros.
            EXPECT_EQ(md.difference.plot.styleOf, (std::vector<std::uint8_t>{0, 0, 0, k.red}));
            const auto& c = g.record(AccuracyLine::Structural, m);
            int redDiscs = 0;
            for (const auto& e : c.of(DrawOp::Kind::FillCircle))
                if (e.op.fillRgb == RED_RGB && e.op.radius == 3) ++redDiscs;
            EXPECT_EQ(redDiscs, k.red ? 3 : 0);  // one per graph
        }
    }
}

TEST(AccuracyPlots, PairsOnOnePlaceLeaveEveryMarkerInSight)
{
    // Repeated pairs fall on one place in every graph; the outlier (10, 20)
    // lies between repeats of itself and under no other pair.
    PageSession f({{10, 10}, {10, 20}, {10, 10}, {20, 20}, {10, 20}, {10, 10}, {30, 30}, {20, 20}});
    f.scales(0, 40, 4, 5);
    for (const int marker : {1, 2}) {
        f.s.report.POINT_MARKER = marker;
        for (Medium m : {Medium::Preview, Medium::Paper}) {
            SCOPED_TRACE(std::string(m == Medium::Preview ? "preview" : "paper") + ", marker " +
                         std::to_string(marker));
            const auto md = f.model(AccuracyLine::Structural, m);
            // In sight: the last marker on each place of each graph, in its colour.
            std::vector<std::pair<QPointF, bool>> want;
            // The order difference, residual, scatter is the order in which the page draws. It
            // matters because the two lists are compared element by element.
            for (const auto& [at, red] : {std::pair{&md.difference.plot.points, &md.difference.plot.styleOf},
                                          std::pair{&md.residual.plot.points, &md.residual.plot.styleOf},
                                          std::pair{&md.scatter.plot.points, &md.scatter.plot.styleOf}})
                for (std::size_t i = 0; i < at->size(); ++i)
                    if (std::find(at->begin() + std::ptrdiff_t(i) + 1, at->end(), (*at)[i]) == at->end())
                        want.push_back({(*at)[i], (*red)[i] != 0});
            ASSERT_EQ(want.size(), 12u);  // four places in each of three graphs
            EXPECT_EQ(std::count_if(want.begin(), want.end(), [](const auto& w) { return w.second; }), 3);

            const auto& c = f.record(AccuracyLine::Structural, m);
            std::vector<std::pair<QPointF, bool>> drawn;
            // Marker 1 is recorded as a filled circle with its centre in p1, marker 2 as a filled
            // box by two corners, whose middle is the centre.
            for (const auto& e : c.of(marker == 1 ? DrawOp::Kind::FillCircle : DrawOp::Kind::FillBox))
                drawn.push_back({marker == 1 ? e.op.p1 : (e.op.p1 + e.op.p2) / 2, e.op.fillRgb == RED_RGB});
            // Equality also shows that the covered markers are not drawn at all: eight pairs give
            // four markers in a graph.
            EXPECT_EQ(drawn, want);
        }
    }
}

// ------------------------------------------------------ preview writes ----

TEST(AccuracyPreview, LeavesThePageFiguresInTheSession)
{
    PageSession f({{95, 105}, {52.5, 47.5}, {10, 11}});
    f.s.data.DECIMAL_PLACES = 2;
    // Ten slots of 7 show exactly what the page writes. Slots count from 1, so three pairs change
    // slots 1 to 3, and slot 0 and slots 4 to 9 keep their 7.
    f.s.stats.PAIR_MEAN.assign(10, 7.0);  // rows above the page's stay
    platform::RecordingCanvas c;
    const present::pages::PageDevice row = present::pages::pageDevice(7, Medium::Preview, f.s.report);
    present::pages::pageSlot(7)->draw(c, row, f.s);
    EXPECT_EQ(f.s.stats.PAIR_MEAN, (std::vector<double>{7, 100, 50, 10.5, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(f.s.stats.PAIR_DIFF, (std::vector<double>{0, 10, -5, 1}));
    // The relative difference is kept by size: -5 / 52.5 is stored as +0.0952.
    EXPECT_DOUBLE_EQ(f.s.outliers.REL_DIFF[2], -5 / 52.5 * -1);
    // The guides take the largest mean, 100, and the largest difference, 10, both from the first
    // pair.
    EXPECT_DOUBLE_EQ(f.s.graphWindow.DIFF_X_MAX_GUIDE, 100);
    EXPECT_DOUBLE_EQ(f.s.graphWindow.DIFF_Y_MAX_GUIDE, 10);
    EXPECT_NE(f.s.stats.DEMING_LINE_SLOPE, 0);
    EXPECT_EQ(f.s.report.PAGE_FRAME_LEFT, 90);
    EXPECT_EQ(f.s.report.PAGE_FRAME_RIGHT, 905);
    EXPECT_EQ(f.s.report.PAGE_FRAME_BOTTOM, 580);
    EXPECT_FALSE(f.s.stats.DEMING_SYX_UNAVAILABLE);  // all pairs: the flags are the engine's

    // Kept pairs write the two flags; title-only leaves the arrays.
    PageSession k({{1, 2}, {2, 4}, {3, 7}, {9, 1}});
    k.s.outliers.EVAL_OUTLIERS_REMOVED = true;
    k.s.outliers.EVAL_OUTLIER_LIST = {0, 4};
    k.s.outliers.EVAL_OUTLIER_COUNT = 1;
    // Both flags start as true so that the false found afterwards must have been written by the
    // page. Three kept pairs leave n - 2 = 1, enough for a residual standard deviation.
    k.s.stats.LS_SYX_UNAVAILABLE = k.s.stats.DEMING_SYX_UNAVAILABLE = true;
    k.s.report.TITLE_ONLY = 1;
    present::pages::pageSlot(8)->draw(c, present::pages::pageDevice(8, Medium::Preview, k.s.report), k.s);
    EXPECT_FALSE(k.s.stats.LS_SYX_UNAVAILABLE);
    EXPECT_FALSE(k.s.stats.DEMING_SYX_UNAVAILABLE);
    EXPECT_EQ(k.s.stats.PAIR_MEAN.size(), 1u);
    // The line is fitted without the rejected pair 4: (1, 2), (2, 4) and (3, 7) give 5 / 2 = 2.5.
    EXPECT_NEAR(k.s.stats.LS_LINE_SLOPE, 2.5, 1e-12);  // the page's own line on kept pairs

    // A second rejection leaves two pairs, so n - 2 = 0 and both flags have to turn true.
    k.s.outliers.EVAL_OUTLIER_LIST = {0, 4, 3};
    k.s.outliers.EVAL_OUTLIER_COUNT = 2;
    present::pages::pageSlot(8)->draw(c, present::pages::pageDevice(8, Medium::Preview, k.s.report), k.s);
    EXPECT_TRUE(k.s.stats.LS_SYX_UNAVAILABLE);
    EXPECT_TRUE(k.s.stats.DEMING_SYX_UNAVAILABLE);
}

TEST(AccuracyPreview, SlotsSevenAndEightDrawThePages)
{
    for (int page : {7, 8}) {
        SCOPED_TRACE(page);
        const present::pages::PageSpec* slot = present::pages::pageSlot(page);
        ASSERT_TRUE(slot && slot->draw);
        PageSession f({{1, 1.2}, {2, 1.9}, {3, 3.2}, {4, 3.9}});
        platform::RecordingCanvas c;
        slot->draw(c, present::pages::pageDevice(page, Medium::Preview, f.s.report), f.s);
        const auto texts = c.texts();
        const QString line = page == 7 ? QStringLiteral("系統誤差の検定 　直線関係式 y = a' + b'x")
                                       : QStringLiteral("系統誤差の検定 　直線回帰式 y = a + b x");
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end());
        // The page has to hand the canvas back with pen width 0, since the panel box had set it to
        // 2.
        EXPECT_EQ(c.state().drawWidth, 0);
    }
}

// ------------------------------------------------------- degenerate data ----

TEST(AccuracyPages, DegenerateDataDrawWhatTheyCan)
{
    struct Case {
        const char* what;
        std::vector<std::array<double, 2>> pairs;
        std::function<void(PageSession&)> set;
    };
    // Most cases need no change beyond their pairs, and this empty function spares the loop a null
    // check before calling set.
    const auto none = [](PageSession&) {};
    const std::vector<Case> cases = {
        {"no pairs", {}, none},
        {"one pair", {{1, 2}}, none},
        {"X all equal", {{3, 1}, {3, 2}, {3, 5}}, none},
        {"Y equal X", {{1, 1}, {2, 2}, {3, 3}}, none},
        {"no covariance", {{1, 1}, {2, 3}, {3, 1}}, none},
        {"all listed",
         {{1, 1}, {2, 2}},
         [](PageSession& f) {
             f.s.outliers.EVAL_OUTLIERS_REMOVED = true;
             f.s.outliers.EVAL_OUTLIER_LIST = {0, 1, 2};
             // The count says 5 while the list names two pairs, so a loop that trusts the count
             // would read past the list.
             f.s.outliers.EVAL_OUTLIER_COUNT = 5;
         }},
        {"copies round together",
         {{1, 2}, {2, 3}},
         [](PageSession& f) { f.s.report.PRINT_DIFF_X_MIN = "1.2", f.s.report.PRINT_DIFF_X_MAX = "1.4"; }},
        {"odd steps",
         {{1, 2}, {2, 3}},
         [](PageSession& f) {
             f.s.report.PRINT_DIFF_Y_STEP = "";
             f.s.report.PRINT_RESID_Y_STEP = "%12";
             f.s.report.PRINT_DIFF_X_DIVISIONS = "0";
             f.s.report.PRINT_RESID_Y_DIVISIONS = "1E300";
         }},
        {"flat scatter scale",
         {{1, 2}, {2, 3}},
         [](PageSession& f) {
             // Minimum and maximum are both 5 and the step is 0, so the scatter axis has no width
             // to divide by.
             f.s.mainGraph.SCALE_X = {0, 5, 0, 5};
         }},
        {"five decimals", {{1, 2}, {2, 3}}, [](PageSession& f) { f.s.data.DECIMAL_PLACES = 5; }},
        {"marker 7", {{1, 2}, {2, 3}}, [](PageSession& f) { f.s.report.POINT_MARKER = 7; }},
        {"replicates beyond the arrays",
         {{1, 2}, {2, 3}, {3, 3}},
         [](PageSession& f) {
             f.s.report.BOOT_LINES_OPTION = 2;
             records::BootResults& boot = korvel::testing::bootRun(f.s);
             // The results claim 3000 replicate lines, but the slopes hold two after the filler
             // and the intercepts one. Drawing has to stop at the shorter array.
             boot.REPLICATIONS = 3000;
             boot.BOOT_SLOPES = {0, 1, 2};
             boot.BOOT_INTERCEPTS = {0, 0};
         }},
        {"short title record",
         {{1, 2}, {2, 3}},
         [](PageSession& f) {
             QFile h(QString::fromStdString(f.s.hdiPath()));
             ASSERT_TRUE(h.open(QIODevice::WriteOnly));
             // The record ends after 20 fields, before the decision levels and the criterion, so
             // these have to be taken as absent.
             h.write(
                 "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",\"k\",\"l\",\"m\",\"n\",\"o\",\"p\","
                 "\"q\",\"r\",\"s\",\"t\"\r\n");
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PageSession f(k.pairs);
        k.set(f);
        for (AccuracyLine line : {AccuracyLine::Structural, AccuracyLine::Regression})
            for (Medium m : {Medium::Preview, Medium::Paper}) {
                ASSERT_NO_THROW(f.record(line, m));
                EXPECT_TRUE(allFinite(*f.canvas));
            }
        // The preview version comes last because it writes to the session; the four recordings
        // before it work on the session as the case set it up.
        platform::RecordingCanvas c;
        EXPECT_NO_THROW(present::pages::accuracy::drawAccuracyPreview(
            c, present::pages::pageDevice(7, Medium::Preview, f.s.report), f.s, AccuracyLine::Structural));
    }
}

// ------------------------------------------------- paper and screen ----

namespace {

// What single precision would have printed of a': the pairs, the running
// sums and every named value rounded to single the moment it is formed.
// Only to show that the set below tells the two apart.
float singleIntercept(const std::vector<std::array<double, 2>>& pairs, double lambda)
{
    // Storing through a volatile float forces the rounding to single precision, even where a
    // compiler would keep the value in a wider register.
    const auto stored = [](double v) {
        volatile float kept = float(v);
        return float(kept);
    };
    const std::size_t n = pairs.size();
    std::vector<float> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = stored(pairs[i][0]), y[i] = stored(pairs[i][1]);
    float sx = 0, sy = 0;
    // The addition itself is done in double and the sum is rounded after each term, so the error
    // builds up with the number of pairs.
    for (std::size_t i = 0; i < n; ++i) sx = stored(double(sx) + x[i]), sy = stored(double(sy) + y[i]);
    const float meanX = stored(double(sx) / double(n)), meanY = stored(double(sy) / double(n));
    float sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = double(x[i]) - meanX, dy = double(y[i]) - meanY;
        sxx = stored(sxx + dx * dx), syy = stored(syy + dy * dy), sxy = stored(sxy + dx * dy);
    }
    const double n1 = double(n) - 1;
    const float vx = stored(sxx / n1), vy = stored(syy / n1), cov = stored(sxy / n1);
    const float c = stored(lambda * vx - vy), e = stored(-lambda * cov);
    // The slope is a root of cov * b^2 + c * b + e = 0, taken with the plus sign so that it has
    // the sign of the covariance. With lambda 1, equal variances and cov = 4/3, c is 0 and e is
    // -4/3, and the slope is (8/3) / 2 / (4/3) = 1.
    const float slope = stored(((-double(c) + std::sqrt(double(c) * c - 4.0 * cov * e)) / 2) / cov);
    return stored(meanY - double(slope) * meanX);
}

std::string figure(double v) { return numeric::formatPicture(v, " ########.####"); }

// The value texts of row i of a printed page's panel, left to right.
std::vector<std::string> panelValues(const present::pages::accuracy::AccuracyPageModel& md, int i)
{
    const double pitch = md.medium == Medium::Paper ? 18 : 14;
    std::vector<std::pair<double, std::string>> at;
    // Rows count from 0. The tolerance absorbs rounding in the heights, and the limit of 80 units
    // from the panel's left edge drops captions and verdicts, which start at most 71 units in;
    // values start 93 or more.
    for (const present::pages::accuracy::PlacedText& t : md.panel.rows)
        if (std::fabs(t.y - (md.panel.top + 3 + pitch * i)) < 0.01 && t.x > md.panel.left + 80)
            at.emplace_back(t.x, t.text);
    // Sorting by X puts the mean of X before the mean of Y, whatever order the page placed them
    // in.
    std::sort(at.begin(), at.end());
    std::vector<std::string> out;
    for (const auto& [x, t] : at) out.push_back(t);
    return out;
}

// Fifty pairs near 5,000 with a structural line far from the origin.
std::vector<std::array<double, 2>> fiftyNearFiveThousand()
{
    std::vector<std::array<double, 2>> p;
    for (int i = 1; i <= 50; ++i) {
        // The remainders give a scatter that is fixed and repeats on each run. For i = 1, x is
        // 4800 + 8.3 + 4 * 0.7 = 4811.1 and y is 6976.095 - 2245 - 9.5, rounded to 4721.6. Values
        // far from the origin make the intercept sensitive to small errors in the slope.
        const double x = std::round((4800 + 8.3 * i + ((i * 37) % 11) * 0.7) * 10) / 10;
        p.push_back({x, std::round((1.45 * x - 2245 + ((i * 53) % 13 - 6) * 1.9) * 10) / 10});
    }
    return p;
}

}  // namespace

// Paper prints the figures of the preview and the windows: the same double
// figures through the same pictures, on a set where single precision would
// move a' in its third decimal.
TEST(AccuracyPrecision, PrintedPagesShowThePreviewsFigures)
{
    korvel::testing::PlatformHarness harness;
    const auto pairs = fiftyNearFiveThousand();
    PageSession f(pairs);
    f.s.data.DECIMAL_PLACES = 1;
    f.scales(4500, 5500, 4, 20);
    std::vector<double> x, y;
    for (const auto& p : pairs) x.push_back(p[0]), y.push_back(p[1]);
    // The expected figures are fitted here from the pairs, apart from the page, and compared below
    // as doubles without tolerance.
    const stats::LineFit want = stats::fitLines(x, y, 1.0);
    korvel::testing::calcRun(f.s).PEARSON_R = want.PEARSON_R;

    for (AccuracyLine line : {AccuracyLine::Structural, AccuracyLine::Regression}) {
        const bool relation = line == AccuracyLine::Structural;
        SCOPED_TRACE(relation ? "page 7" : "page 8");
        const auto paper = f.model(line, Medium::Paper), preview = f.model(line, Medium::Preview);
        // Page 7 has one row more than page 8, since its levels start one row lower. The caption
        // and verdict columns are not part of this comparison.
        for (int row = 1; row <= (relation ? 27 : 26); ++row)
            EXPECT_EQ(panelValues(paper, row), panelValues(preview, row)) << "row " << row;
        EXPECT_EQ(paper.figures.slope, relation ? want.DEMING_SLOPE : want.LS_SLOPE);
        EXPECT_EQ(paper.figures.intercept, relation ? want.DEMING_INTERCEPT : want.LS_INTERCEPT);
        EXPECT_EQ(panelValues(paper, 4), std::vector<std::string>{figure(want.PEARSON_R)});
    }
    const auto page7 = f.model(AccuracyLine::Structural, Medium::Paper);
    EXPECT_EQ(panelValues(page7, 11), std::vector<std::string>{figure(want.DEMING_INTERCEPT)});
    // The set tells single from double: a' in single differs in its decimals.
    EXPECT_NE(std::lround(double(singleIntercept(pairs, 1.0)) * 1e4), std::lround(want.DEMING_INTERCEPT * 1e4));

    // The print modules print the same figures.
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("page.pdf").toStdString();
    harness.printToPdf(pdf);
    const present::pages::AccuracyPageParams record =
        present::pages::takeRecord<present::pages::AccuracyPageParams>(f.s);
    present::pages::printModules().SEIKAKU_KANKEI(record, nullptr);
    // Both modules print to the same file, so the text is read after the first call and before the
    // second one writes to it.
    EXPECT_TRUE(korvel::testing::pdfText(pdf).contains(q(numeric::trim(figure(want.DEMING_INTERCEPT)))));
    present::pages::printModules().SEIKAKU_KAIKI(record, nullptr);
    EXPECT_TRUE(korvel::testing::pdfText(pdf).contains(q(numeric::trim(figure(want.LS_INTERCEPT)))));
    EXPECT_TRUE(platform::dialogScript().shown.empty());
}

namespace {

// Pages 7 and 8, preview and paper (the page models and the PDF text of both
// print modules), print the means of `pairs` as `x` and `y`, never as the
// figures rounded the other way.
void expectPrintedMeans(const std::vector<std::array<double, 2>>& pairs, int decimals, const std::string& x,
                        const std::string& y, const std::string& xBelow, const std::string& yBelow)
{
    korvel::testing::PlatformHarness harness;
    PageSession f(pairs);
    f.s.data.DECIMAL_PLACES = decimals;
    for (AccuracyLine line : {AccuracyLine::Structural, AccuracyLine::Regression})
        for (Medium m : {Medium::Preview, Medium::Paper}) {
            SCOPED_TRACE(std::string(line == AccuracyLine::Structural ? "page 7" : "page 8") +
                         (m == Medium::Preview ? ", preview" : ", paper"));
            // Row 1 of the panel holds the two means. They are trimmed, since the width of the
            // field is not the point here.
            std::vector<std::string> means;
            for (const std::string& t : panelValues(f.model(line, m), 1)) means.push_back(num_trim(t));
            EXPECT_EQ(means, (std::vector<std::string>{x, y}));
        }
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("page.pdf").toStdString();
    harness.printToPdf(pdf);
    const auto record = present::pages::takeRecord<present::pages::AccuracyPageParams>(f.s);
    for (int page : {7, 8}) {
        SCOPED_TRACE(page);
        if (page == 7) present::pages::printModules().SEIKAKU_KANKEI(record, nullptr);
        else present::pages::printModules().SEIKAKU_KAIKI(record, nullptr);
        const QString text = korvel::testing::pdfText(pdf);
        EXPECT_TRUE(text.contains(q(x)) && text.contains(q(y))) << text.toStdString();
        // The wrongly rounded figures must be missing from the whole text of the page, not just
        // from the row of means.
        EXPECT_FALSE(text.contains(q(xBelow)) || text.contains(q(yBelow)));
    }
}

}  // namespace

// Means that are exact ties as the windows show them (140.3500, 140.8500:
// doubles just below the half) print rounded away from zero on both pages,
// preview and paper alike.
TEST(AccuracyPrecision, ATieInTheMeansRoundsAwayFromZeroOnEveryMedium)
{
    std::vector<std::array<double, 2>> pairs;
    // 52 values of 140 and 28 of 141 add up to 11228, a mean of 140.35; 12 and 68 give 140.85.
    // With 0 decimals the page shows one, so both means have to be rounded at a 5.
    for (int i = 0; i < 80; ++i) pairs.push_back({i < 52 ? 140.0 : 141.0, i < 12 ? 140.0 : 141.0});
    ASSERT_EQ(numeric::trim(*numeric::formatPlain(11228.0 / 80, 4)), "140.3500");
    expectPrintedMeans(pairs, 0, "140.4", "140.9", "140.3", "140.8");
}

// A tie is a tie at any number of pairs: one-decimal sets of 2,000 to 40,000
// pairs whose means are exactly 140.145 and 141.355, sets whose X a sum
// taken term by term in doubles brings to 140.14499999999..., print 140.15
// and 141.36 on both pages, preview and paper, as the main window shows
// them as 140.1450 and 141.3550.
TEST(AccuracyPrecision, ATieInTheMeansOfManyPairsRoundsAwayFromZeroOnEveryMedium)
{
    for (const korvel::testing::TieSet& set : korvel::testing::kTieSets) {
        SCOPED_TRACE(std::to_string(set.pairs) + " pairs");
        const std::vector<double> x = korvel::testing::tieColumn(set.pairs, 140.145, set.xSeed);
        const std::vector<double> y = korvel::testing::tieColumn(set.pairs, 141.355, set.ySeed);
        // The set is of use only if a plain running sum falls below the tie; otherwise a page that
        // sums term by term would pass as well.
        ASSERT_LT(korvel::testing::termByTermMean(x), 140.145);
        std::vector<std::array<double, 2>> pairs;
        for (std::size_t i = 0; i < x.size(); ++i) pairs.push_back({x[i], y[i]});
        EXPECT_NE(present::plot::sampleRowText("  X-axis   ", stats::describe(x)).find("140.1450"), std::string::npos);
        EXPECT_NE(present::plot::sampleRowText("  Y-axis   ", stats::describe(y)).find("141.3550"), std::string::npos);
        // One decimal in the data means two on the page, so 140.145 must print as 140.15 and not
        // as 140.14.
        expectPrintedMeans(pairs, 1, "140.15", "141.36", "140.14", "141.35");
    }
}

// Pairs without covariance have no structural line: the printed page
// leaves b' and a' empty and judges as its preview does.
TEST(AccuracyPrecision, NoCovarianceGivesNoStructuralLineOnPaper)
{
    // The deviations of X are -1, 0 and 1 and the outer Y values are equal, so the products cancel
    // to exactly 0. The structural slope divides by the covariance and has no value here.
    PageSession f({{1, 1}, {2, 3}, {3, 1}});
    f.s.data.DECIMAL_PLACES = 1;
    for (AccuracyLine line : {AccuracyLine::Structural, AccuracyLine::Regression}) {
        SCOPED_TRACE(line == AccuracyLine::Structural ? "page 7" : "page 8");
        const present::pages::accuracy::AccuracyPageModel paper = f.model(line, Medium::Paper);
        const present::pages::accuracy::AccuracyPageModel preview = f.model(line, Medium::Preview);
        if (line == AccuracyLine::Structural) {
            EXPECT_FALSE(paper.figures.lineAvailable);
            EXPECT_FALSE(paper.scatter.plot.structural.has_value());
            // Rows 7 and 11 are the slope and the intercept on page 7; on page 8 they are rows 6
            // and 10, where least squares still has an answer: slope 0 and 5 / 3.
            EXPECT_TRUE(panelValues(paper, 7).empty());
            EXPECT_TRUE(panelValues(paper, 11).empty());
        } else {
            // Least squares: slope 0, the intercept the mean of Y.
            EXPECT_EQ(panelValues(paper, 6), std::vector<std::string>{figure(0)});
            EXPECT_EQ(panelValues(paper, 10), std::vector<std::string>{figure(5.0 / 3)});
        }
        // The verdict rows read as on the preview.
        std::vector<std::string> paperVerdicts, previewVerdicts;
        // The rows are found by their wording, because panelValues drops the verdicts along with
        // the captions.
        for (const auto& t : paper.panel.rows)
            if (t.text.find("系統誤差") != std::string::npos) paperVerdicts.push_back(t.text);
        for (const auto& t : preview.panel.rows)
            if (t.text.find("系統誤差") != std::string::npos) previewVerdicts.push_back(t.text);
        EXPECT_EQ(paperVerdicts, previewVerdicts);
    }
}

// --------------------------------------------------- printing and a look ----

namespace {

// The structural page as a user sees it: outliers marked, replicate lines,
// three levels and a title.
PageSession lookFixture()
{
    std::vector<std::array<double, 2>> pairs;
    // X runs from 3 to 90 in steps of 3. Y follows 1.02 x with an offset of 0, 1 or -1 in turn, so
    // the pair (45, 70) added below is the one outlier.
    for (int i = 1; i <= 30; ++i) pairs.push_back({double(3 * i), 3 * i * 1.02 + (i % 3) - 1});
    pairs.push_back({45, 70});  // far from the others
    PageSession f(pairs);
    f.s.data.DECIMAL_PLACES = 1;
    korvel::testing::calcRun(f.s).PEARSON_R = 0.97;
    korvel::testing::calcRun(f.s).LS_INTERCEPT = 0.9266,
    korvel::testing::calcRun(f.s).LS_SLOPE = 1.0168;  // the engine's line
    f.s.report.PRINT_GRID = 1;
    f.s.report.PRINT_LINE_LEGEND = 1;
    f.s.report.BOOT_LEGEND = 1;
    f.s.report.BOOT_LINES_OPTION = 2;
    f.scales(0, 100, 4, 5);
    f.s.report.PRINT_DIFF_Y_STEP = "10.0";
    f.s.mainGraph.X_MIN_TEXT = "0.0", f.s.mainGraph.X_MAX_TEXT = "100.0";
    f.s.mainGraph.Y_MIN_TEXT = "          0.0", f.s.mainGraph.Y_MAX_TEXT = "        100.0";
    for (int j = 1; j <= 4; ++j) {
        f.s.mainGraph.X_TICK_TEXT[std::size_t(j)] = std::to_string(25 * j) + ".0";
        f.s.mainGraph.Y_TICK_TEXT[std::size_t(j)] = "         " + std::to_string(25 * j) + ".0";
    }
    records::BootResults& boot = korvel::testing::bootRun(f.s);
    boot.REPLICATIONS = 20;
    // Replicates count from 1, so 20 of them need 21 slots. Slopes run from 0.955 to 1.05 and
    // intercepts from 1.8 down to -2.
    boot.BOOT_SLOPES.assign(21, 0), boot.BOOT_INTERCEPTS.assign(21, 0);
    for (int k = 1; k <= 20; ++k)
        boot.BOOT_SLOPES[std::size_t(k)] = 0.95 + k * 0.005, boot.BOOT_INTERCEPTS[std::size_t(k)] = 2 - 0.2 * k;
    boot.SLOPE_LOWER = 0.96, boot.SLOPE_UPPER = 1.05, boot.SLOPE_SE = 0.02;
    boot.INTERCEPT_LOWER = -1.5, boot.INTERCEPT_UPPER = 1.2, boot.INTERCEPT_SE = 0.6;
    for (int page : {7, 8}) {
        const files::TitleTripleFields t = files::titleTripleFields(page);
        // titleTripleFields returns field numbers that count from 1, hence the - 1 for the array.
        f.title[std::size_t(t.LINE1 - 1)] = "正確さの評価";
        f.title[std::size_t(t.LINE2 - 1)] = "KORVEL TEST";
        f.title[std::size_t(t.FONT_SIZE - 1)] = "16";
    }
    f.title[33] = "20", f.title[34] = "50", f.title[35] = "80";
    f.title[36] = "20", f.title[37] = "50", f.title[38] = "80", f.title[39] = "2.0";
    f.writeTitle();
    return f;
}

}  // namespace

TEST(AccuracyPages, PreviewAsAUserSeesIt)
{
    PageSession f = lookFixture();
    QImage surface(1018, 740, QImage::Format_RGB32);
    surface.fill(Qt::lightGray);
    {
        // The canvas lives in its own block so that it is finished with the image before the
        // pixels are read below.
        platform::SurfaceCanvas c(surface);
        platform::SurfaceCanvas::Hold hold(c);
        present::pages::pageSlot(7)->draw(c, present::pages::pageDevice(7, Medium::Preview, f.s.report), f.s);
    }
    const QString out = QString::fromLocal8Bit(qgetenv("KORVEL_LOOK_DIR"));
    if (!out.isEmpty()) {
        surface.save(out + QStringLiteral("/page7_preview.png"));
        QImage regression(1018, 740, QImage::Format_RGB32);
        regression.fill(Qt::lightGray);
        // Drawing a preview writes to the session, so page 8 is drawn from a copy and the checks
        // on page 7 below see the session as page 7 left it.
        records::Session s = f.s;
        {
            platform::SurfaceCanvas c(regression);
            platform::SurfaceCanvas::Hold hold(c);
            present::pages::pageSlot(8)->draw(c, present::pages::pageDevice(8, Medium::Preview, s.report), s);
        }
        regression.save(out + QStringLiteral("/page8_preview.png"));
    }
    EXPECT_EQ(surface.pixel(90, 45), qRgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(290, 220), qRgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(480, 300), qRgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(850, 300), qRgb(255, 255, 255));
    const auto md = f.model(AccuracyLine::Structural, Medium::Preview);
    ASSERT_EQ(md.figures.outliersFound, 1);
    const auto red = std::find(md.difference.plot.styleOf.begin(), md.difference.plot.styleOf.end(), 1);
    ASSERT_NE(red, md.difference.plot.styleOf.end());
    // The position of the red style gives the index of its point. The ASSERT before it guards
    // this, since the end iterator would index past the points.
    const QPointF at = md.difference.plot.points[std::size_t(red - md.difference.plot.styleOf.begin())];
    EXPECT_EQ(surface.pixel(at.toPoint()), RED_RGB);
}

TEST(AccuracyPages, PrintedSheetHoldsThePage)
{
    korvel::testing::PlatformHarness harness;
    PageSession f = lookFixture();
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("page7.pdf").toStdString();
    harness.printToPdf(pdf);
    // Just the groups of the session that a preview writes to are copied, as these are what
    // printing could change.
    const records::Session before = [&] {
        records::Session copy;
        copy.stats = f.s.stats, copy.report = f.s.report, copy.outliers = f.s.outliers,
        copy.graphWindow = f.s.graphWindow;
        return copy;
    }();
    for (AccuracyLine line : {AccuracyLine::Structural, AccuracyLine::Regression}) {
        // The old file is removed first, so that finding it afterwards proves this module wrote
        // it.
        QFile::remove(QString::fromStdString(pdf));
        const present::pages::AccuracyPageParams record =
            present::pages::takeRecord<present::pages::AccuracyPageParams>(f.s);
        const auto& module = line == AccuracyLine::Structural ? present::pages::printModules().SEIKAKU_KANKEI
                                                              : present::pages::printModules().SEIKAKU_KAIKI;
        ASSERT_TRUE(module);
        module(record, nullptr);
        ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
        korvel::testing::keepFileForLooking(QString::fromStdString(pdf), line == AccuracyLine::Structural
                                                                             ? QStringLiteral("page7.pdf")
                                                                             : QStringLiteral("page8.pdf"));
        const QString text = korvel::testing::pdfText(pdf, {QStringLiteral("-layout")});
        for (const char* word : {"FILE NAME ： SAMPLE.CSV", "比較対照法", "医学的意思決定濃度による評価",
                                 "基準値：2.0%", "正確さの評価"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
        EXPECT_TRUE(text.contains(line == AccuracyLine::Structural ? QStringLiteral("直線関係式")
                                                                   : QStringLiteral("直線回帰式")));
    }
    EXPECT_TRUE(platform::dialogScript().shown.empty());
    // Printing leaves the session as it was.
    EXPECT_EQ(f.s.report, before.report);
    EXPECT_EQ(f.s.stats.PAIR_MEAN, before.stats.PAIR_MEAN);
    // Printing finds the outlier on paper as well but must not store the count, which is the
    // difference from drawing a preview.
    EXPECT_EQ(f.s.outliers.GRAPH_OUTLIERS_FOUND, before.outliers.GRAPH_OUTLIERS_FOUND);
}

// ------------------------------------------- through the preview window ----

TEST(AccuracyWindow, PreviewAndPrintThroughTheDispatch)
{
    korvel::testing::PlatformHarness harness;
    PageSession f = lookFixture();
    auto window = korvel::testing::stubWindow("FORM14", "BUTTON54", QRect(10, 10, 20, 20));
    window->setClientSize(QSize(1018, 740));
    window->show();
    window->setTopMost(true);
    f.s.windows.FORM14_OBJECT = window.get();
    QTemporaryDir out;
    const QString pdf = out.filePath("page.pdf");
    harness.printToPdf(pdf.toStdString());

    for (int page : {7, 8}) {
        SCOPED_TRACE(page);
        f.s.report.PAGE_NO = page;
        // The means are cut back to one slot, so their size afterwards shows that previewPage
        // filled them again for this page.
        f.s.stats.PAIR_MEAN.assign(1, 0);
        windows::preview::previewPage(f.s, page);
        const QImage& img = window->surface();
        EXPECT_EQ(img.pixel(90, 45), qRgb(0, 0, 0));    // the sheet
        EXPECT_EQ(img.pixel(480, 300), qRgb(0, 0, 0));  // the panel's left rule
        EXPECT_EQ(img.pixel(850, 300), qRgb(255, 255, 255));
        EXPECT_EQ(f.s.stats.PAIR_MEAN.size(), f.s.data.PAIR_TABLE.size());

        // Printing: the module prints from its record; the Session is not touched.
        const records::ReportOptions report = f.s.report;
        const std::vector<double> means = f.s.stats.PAIR_MEAN;
        QFile::remove(pdf);
        // printPage is compared with copies taken after the preview, since the preview is allowed
        // to write to the session and printing is not.
        windows::preview::printPage(f.s, page);
        EXPECT_TRUE(QFile::exists(pdf));
        EXPECT_TRUE(platform::dialogScript().shown.empty());
        EXPECT_EQ(f.s.report, report);
        EXPECT_EQ(f.s.stats.PAIR_MEAN, means);
        EXPECT_TRUE(window->windowEnabled());

        // A cancelled printer dialog prints nothing and says nothing more.
        QFile::remove(pdf);
        // An empty path turns printing to a file off, so the printer dialog is asked and takes the
        // Cancel queued below. The path is set again right after the call, for the check and for
        // the next page.
        harness.printToPdf({});
        platform::dialogScript().answers.push_back(platform::Answer::Cancel);
        windows::preview::printPage(f.s, page);
        harness.printToPdf(pdf.toStdString());
        EXPECT_FALSE(QFile::exists(pdf));
        ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
        EXPECT_EQ(platform::dialogScript().shown[0].kind, "printer");
        // The record of dialogs is emptied, because the next pass expects none to be shown before
        // its own cancelled one.
        platform::dialogScript().shown.clear();
        EXPECT_TRUE(window->windowEnabled());
    }
}

// ------------------------------------------------- lines at the frame ----

// A fitted line that enters or leaves the scatter frame within one plot unit
// of a corner is drawn on paper as on the preview, and both its ends lie on
// the frame; a line that passes outside a corner draws nothing. The scale
// runs 0..110, so one paper unit is 0.46 and one preview unit 0.69-0.73.
TEST(AccuracyPlots, AFittedLineNearTheFrameEndsOnIt)
{
    struct Case {
        const char* what;
        double a, b;
        bool drawn;
    };
    // The first line meets the left edge 0.057 above the corner, about 0.12 of a paper unit, and
    // reaches 110.04 at X = 110, so it leaves through the top. The last one is still at 110.2 at X
    // = 110 and misses the frame by 0.2.
    const Case cases[] = {
        {"rising, starting just above the bottom-left corner", 0.057, 0.99987, true},
        {"rising, shallow, just above the bottom-left corner", 0.2, 0.5, true},
        {"rising, starting just right of the bottom-left corner", -0.2, 1.01, true},
        {"rising, leaving just below the top-right corner", -0.3, 1.0, true},
        {"rising, leaving just left of the top-right corner", 0.3, 1.0, true},
        {"falling, ending just above the bottom-right corner", 27.65, -0.25, true},
        {"falling, steep, ending just above the bottom-right corner", 110.1, -1.0, true},
        {"falling, starting just below the top-left corner", 109.8, -0.5, true},
        {"falling, starting just right of the top-left corner", 110.2, -1.0, true},
        {"rising, above the top-left corner", 110.2, 0.5, false},
        {"rising, below the bottom-right corner", -55.2, 0.5, false},
        {"falling, below the bottom-left corner", -0.2, -0.5, false},
        {"falling, above the top-right corner", 165.2, -0.5, false},
    };
    for (const Case& k : cases) {
        // Pairs on the line, so that both pages fit it.
        std::vector<std::array<double, 2>> pairs;
        // Pairs exactly on the line give both kinds of fit the same slope and intercept, so one
        // expectation serves both pages.
        for (double x : {20.0, 45.0, 70.0, 95.0}) pairs.push_back({x, k.a + k.b * x});
        PageSession f(pairs);
        f.scales(0, 110, 4, 1);
        auto& r = korvel::testing::calcRun(f.s);
        r.LS_INTERCEPT = k.a, r.LS_SLOPE = k.b;
        for (AccuracyLine line : {AccuracyLine::Structural, AccuracyLine::Regression})
            for (Medium m : {Medium::Preview, Medium::Paper}) {
                SCOPED_TRACE(std::string(k.what) + (line == AccuracyLine::Structural ? ", page 7" : ", page 8") +
                             (m == Medium::Preview ? ", preview" : ", paper"));
                const auto md = f.model(line, m);
                const auto& seg = md.scatter.plot.structural;
                // Asserted because seg is dereferenced below whenever the case expects a line.
                ASSERT_EQ(seg.has_value(), k.drawn);
                const auto& c = f.record(line, m);
                const auto& box = md.scatter.plot.box;
                if (!k.drawn) {
                    // Ticks, grid and frame run level or upright, so a line that changes in both
                    // directions and starts within the frame's height could be nothing but the
                    // fitted one.
                    for (const auto& e : c.of(DrawOp::Kind::Line))
                        EXPECT_FALSE(e.op.p1.x() != e.op.p2.x() && e.op.p1.y() != e.op.p2.y() &&
                                     e.op.p1.y() >= box.top && e.op.p1.y() <= box.bottom)
                            << "a slanted line " << e.op.p1.x() << "," << e.op.p1.y();
                    continue;
                }
                bool recorded = false;
                for (const auto& e : c.of(DrawOp::Kind::Line))
                    recorded = recorded || (e.op.p1 == seg->from && e.op.p2 == seg->to);
                EXPECT_TRUE(recorded) << "the line is not on the page";
                for (const QPointF& p : {seg->from, seg->to}) {
                    // Both conditions are needed: a point on the extension of an edge would
                    // satisfy onEdge but lie outside the frame.
                    const bool inside =
                        p.x() >= box.left && p.x() <= box.right && p.y() >= box.top && p.y() <= box.bottom;
                    const bool onEdge = std::fabs(p.x() - box.left) < 1e-9 || std::fabs(p.x() - box.right) < 1e-9 ||
                                        std::fabs(p.y() - box.top) < 1e-9 || std::fabs(p.y() - box.bottom) < 1e-9;
                    EXPECT_TRUE(inside && onEdge) << p.x() << "," << p.y();
                }
            }
    }
}
