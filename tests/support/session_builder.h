#pragma once
// Sessions ready for a report page, built one way: a builder for the records
// a page reads (pairs and their texts, the data file, the main graph's scale,
// the print options) and named presets for the sessions the page tests draw
// from. A preset is what some window leaves behind before a page is drawn;
// a test changes what it is about on the session it gets back.
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/records/session.h"
#include "support/record_writer.h"

namespace korvel::testing {

using records::CalcResult;
using records::MainGraphSettings;
using records::ReportOptions;
using records::Session;
using records::StatResults;

using Pairs = std::vector<std::array<double, 2>>;

class SessionBuilder {
public:
    // Whether the pair table keeps the unused slot 0 the windows leave, or
    // starts with the first pair (as a few drawing routines accept).
    enum class Slot { Kept, None };
    // The text of a pair's value as its data sheet column shows it.
    using Text = std::function<std::string(double)>;

    SessionBuilder() = default;
    // Goes on from `from` (a preset), which stays as it was.
    explicit SessionBuilder(Session from) : s_(std::move(from)) {}

    // The pairs as the table, and, when `text` is given, their texts.
    SessionBuilder& pairs(const Pairs& p, Slot slot = Slot::Kept, const Text& text = {})
    {
        putPairs(s_, p, slot, text);
        return *this;
    }
    // The pairs into an existing session, as `pairs` does.
    static void putPairs(Session& s, const Pairs& p, Slot slot = Slot::Kept, const Text& text = {})
    {
        if (slot == Slot::Kept) {
            s.data.PAIR_TABLE.assign(1, {0, 0});
            if (text) s.data.X_TEXT.assign(1, ""), s.data.Y_TEXT.assign(1, ""), s.data.PAIR_TEXT.assign(1, {});
        }
        for (const auto& pair : p) {
            s.data.PAIR_TABLE.push_back(pair);
            if (!text) continue;
            s.data.X_TEXT.push_back(text(pair[0])), s.data.Y_TEXT.push_back(text(pair[1]));
            s.data.PAIR_TEXT.push_back({text(pair[0]), text(pair[1])});
        }
        s.data.PAIR_COUNT = int(p.size());
    }
    // The print copies of both accuracy plots on one X range into an existing
    // session: X minimum, maximum and divisions and the Y divisions of both,
    // and each plot's Y step.
    static void putPrintCopies(Session& s, const std::string& xMin, const std::string& xMax,
                               const std::string& xDivisions, const std::string& yDivisions,
                               const std::string& diffStep, const std::string& residStep)
    {
        ReportOptions& o = s.report;
        o.PRINT_DIFF_X_MIN = o.PRINT_RESID_X_MIN = xMin;
        o.PRINT_DIFF_X_MAX = o.PRINT_RESID_X_MAX = xMax;
        o.PRINT_DIFF_X_DIVISIONS = o.PRINT_RESID_X_DIVISIONS = xDivisions;
        o.PRINT_DIFF_Y_DIVISIONS = o.PRINT_RESID_Y_DIVISIONS = yDivisions;
        o.PRINT_DIFF_Y_STEP = diffStep, o.PRINT_RESID_Y_STEP = residStep;
    }
    SessionBuilder& name(const std::string& dataName, int decimals)
    {
        s_.data.DATA_NAME = dataName;
        s_.data.DECIMAL_PLACES = decimals;
        return *this;
    }
    // The data file at `basePath`, named by `dataName`.
    SessionBuilder& dataFile(const std::string& basePath, const std::string& dataName, int decimals)
    {
        s_.data.DATA_BASE_PATH = basePath;
        return name(dataName, decimals);
    }
    SessionBuilder& folder(const std::string& f)
    {
        s_.app.CURRENT_FOLDER = f;
        return *this;
    }
    // Both axes of the main graph on lo..hi in `divisions` steps of `step`.
    SessionBuilder& square(double lo, double step, double hi, int divisions)
    {
        s_.mainGraph.SCALE_X = s_.mainGraph.SCALE_Y = {0, lo, step, hi};
        s_.mainGraph.AXIS_DIVISIONS = divisions;
        return *this;
    }
    // The graph window's scale texts, the same on both axes; ticks 1.. in order.
    SessionBuilder& scaleTexts(const std::string& min, const std::string& max,
                               const std::vector<std::string>& ticks = {})
    {
        MainGraphSettings& g = s_.mainGraph;
        g.X_MIN_TEXT = g.Y_MIN_TEXT = min;
        g.X_MAX_TEXT = g.Y_MAX_TEXT = max;
        for (std::size_t k = 0; k < ticks.size(); ++k) g.X_TICK_TEXT[k + 1] = g.Y_TICK_TEXT[k + 1] = ticks[k];
        return *this;
    }
    SessionBuilder& axisTitles(const std::string& x, const std::string& y)
    {
        s_.mainGraph.X_AXIS_TITLE = x;
        s_.mainGraph.Y_AXIS_TITLE = y;
        return *this;
    }
    // The marks every page option box starts with: the point marker, grid,
    // outliers marked, file name line, and the paper's orientation and scale.
    SessionBuilder& marks(int marker, int grid, int outliers, int fileName, int orientation, int pageScale)
    {
        ReportOptions& o = s_.report;
        o.POINT_MARKER = marker;
        o.PRINT_GRID = grid;
        o.MARK_OUTLIERS = outliers;
        o.PRINT_FILE_NAME = fileName;
        o.ORIENTATION = orientation;
        o.PAGE_SCALE = pageScale;
        return *this;
    }
    // The difference plot's scale texts as the print window holds them.
    SessionBuilder& differenceScale(const std::string& xMin, const std::string& xMax, const std::string& xDivisions,
                                    const std::string& yDivisions, const std::string& yStep)
    {
        ReportOptions& o = s_.report;
        o.PRINT_DIFF_X_MIN = xMin;
        o.PRINT_DIFF_X_MAX = xMax;
        o.PRINT_DIFF_X_DIVISIONS = xDivisions;
        o.PRINT_DIFF_Y_DIVISIONS = yDivisions;
        o.PRINT_DIFF_Y_STEP = yStep;
        return *this;
    }
    SessionBuilder& residualScale(const std::string& yDivisions, const std::string& yStep)
    {
        s_.report.PRINT_RESID_Y_DIVISIONS = yDivisions;
        s_.report.PRINT_RESID_Y_STEP = yStep;
        return *this;
    }
    // Precision mode with its limit text (duplicate measurements).
    SessionBuilder& precision(const std::string& limit)
    {
        s_.graphWindow.PRECISION_MODE = 1;
        s_.report.PRINT_PRECISION_LIMIT = limit;
        return *this;
    }
    // The residual plot's X range the graph window sets.
    SessionBuilder& residualRange(double lo, double hi)
    {
        s_.graphWindow.RESID_X_MIN = lo;
        s_.graphWindow.RESID_X_MAX = hi;
        return *this;
    }
    // Anything else, in place.
    SessionBuilder& with(const std::function<void(Session&)>& f)
    {
        f(s_);
        return *this;
    }

    Session build() const { return s_; }
    operator Session() const { return s_; }

private:
    Session s_;
};

namespace presets {

// Ten base-excess pairs (mmol/L) from -12 to +8: an everyday set across zero
// whose two lines are not y = x.
inline const Pairs& baseExcessPairs()
{
    static const Pairs pairs = {{-12.0, -11.2}, {-9.5, -8.6}, {-7.0, -7.4}, {-4.2, -3.5}, {-2.0, -1.1},
                                {0.5, 1.2},     {2.4, 2.6},   {4.8, 5.9},   {6.1, 6.5},   {8.0, 8.9}};
    return pairs;
}

// The bias at decision level x0 of the line a + b x, worked out apart from
// the program: the size of Y0 - X0 against the size of X0, in percent, with
// two decimals.
inline std::string biasBySize(double a, double b, double x0)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::fabs(a + b * x0 - x0) / std::fabs(x0) * 100);
    return text;
}

inline std::string integerText(double v) { return std::to_string(int(v)); }
inline std::string decimalText(double v) { return std::to_string(v); }

// As the graph window's print button leaves it: pairs with their integer
// texts on 0..100 (no slot 0), precision mode, every option of pages 1 and 6
// on, and the figures of both lines.
inline Session graphWindowPrint(const Pairs& pairs, const std::string& folder)
{
    return SessionBuilder()
        .folder(folder)
        .pairs(pairs, SessionBuilder::Slot::None, integerText)
        .name("SAMPLE1", 1)
        .square(0, 25, 100, 4)
        .scaleTexts("0.0", "100.0", {"25.0", "50.0", "75.0", "100.0"})
        .with([](Session& s) {
            s.mainGraph.Y_TICK_TEXT = {"", "     25.0", "     50.0", "     75.0", "    100.0"};
            s.report.PRINT_EQUATION = s.report.PRINT_ELLIPSE = s.report.PRINT_ELLIPSE_LEGEND = 1;
            s.report.PRINT_LINE_LEGEND = 1;
            CalcResult& calc = calcRun(s);
            StatResults& r = s.stats;
            calc.PEARSON_R = 0.9;
            calc.SPEARMAN_RS = 0.85;
            calc.spearmanCalculated = true;
            calc.PEARSON_SIGNIF_SHORT = "(p<0.05)";
            calc.LS_INTERCEPT = 0, calc.LS_SLOPE = 1, calc.LS_SYX = 2;
            calc.DEMING_INTERCEPT = -1, calc.DEMING_SLOPE = 1.02, calc.DEMING_SYX = 2.5;
            r.LAMBDA_TEXT = "1.5";
        })
        .axisTitles("METHOD X", "METHOD Y")
        .marks(1, 1, 1, 1, 1, 1)
        .differenceScale("0.0", "100.0", "4", "4", "5")
        .residualScale("4", "0.5")
        .precision("0.05")
        .residualRange(0, 100);
}

// The same print on 200 duplicate measurements on 0..100 with one outlier
// (pair 50) and their decimal texts.
inline Session twoHundredDuplicates(const std::string& folder)
{
    Pairs pairs;
    for (int i = 1; i <= 200; ++i) {
        const double x = 10 + 0.4 * i;
        pairs.push_back({x, i == 50 ? x + 8 : x + 0.3 * std::sin(i)});
    }
    return SessionBuilder()
        .folder(folder)
        .name("SAMPLE1", 1)
        .pairs(pairs, SessionBuilder::Slot::None, decimalText)
        .square(0, 25, 100, 4)
        .scaleTexts("0.0", "100.0", {"25.0", "50.0", "75.0", "100.0"})
        .axisTitles("METHOD X", "METHOD Y")
        .marks(1, 1, 1, 1, 1, 1)
        .with([](Session& s) {
            s.report.PRINT_EQUATION = s.report.PRINT_ELLIPSE = s.report.PRINT_ELLIPSE_LEGEND = 1;
            s.report.PRINT_LINE_LEGEND = 1;
            CalcResult& calc = calcRun(s);
            StatResults& r = s.stats;
            calc.MEAN_X = calc.MEAN_Y = 50;
            calc.PEARSON_R = 0.99;
            calc.LS_SLOPE = calc.DEMING_SLOPE = 1;
            calc.LS_SYX = calc.DEMING_SYX = 0.6;
            r.LAMBDA_TEXT = "1.00";
        })
        .differenceScale("0.0", "100.0", "4", "4", "2.5")
        .residualScale("4", "1")
        .precision("9.9")
        .residualRange(0, 100);
}

// 30 duplicate measurements with an outlier (pair 12, its text the value
// before it was moved), marker 4 and grid on, for the difference pages.
inline Session precisionDuplicates()
{
    Pairs pairs;
    for (int i = 0; i < 30; ++i) {
        const double x = 20 + 2.5 * i;
        pairs.push_back({x, x + (i % 3 - 1) * 0.4});
    }
    return SessionBuilder()
        .name("SAMPLE1", 1)
        .pairs(pairs, SessionBuilder::Slot::Kept, decimalText)
        .with([](Session& s) { s.data.PAIR_TABLE[13][1] = s.data.PAIR_TABLE[13][0] + 6; })
        .marks(4, 1, 1, 1, 1, 1)
        .differenceScale(" 0.0", " 100.0", "5", "4", "2.0")
        .precision("9.9");
}

// Those pairs made a comparison of two methods on 0..100 with one pair far
// off the line, the figures of both lines, ellipse and legends on.
inline Session methodComparison()
{
    return SessionBuilder(precisionDuplicates())
        .with([](Session& s) {
            for (int i = 1; i <= 30; ++i)
                s.data.PAIR_TABLE[std::size_t(i)][1] =
                    3 + 0.95 * s.data.PAIR_TABLE[std::size_t(i)][0] + (i % 4 - 1.5);
            s.data.PAIR_TABLE[20][1] = 20;
            CalcResult& calc = calcRun(s);
            StatResults& r = s.stats;
            calc.PEARSON_R = 0.998;
            calc.PEARSON_SIGNIF_SHORT = "(p<0.001)";
            calc.LS_INTERCEPT = 3, calc.LS_SLOPE = 0.95, calc.LS_SYX = 1.2;
            calc.DEMING_INTERCEPT = 2.5, calc.DEMING_SLOPE = 0.96, calc.DEMING_SYX = 1.1;
            r.LS_LINE_INTERCEPT = 3, r.LS_LINE_SLOPE = 0.95, r.RESIDUAL_SD = 1.2;
            ReportOptions& o = s.report;
            o.PRINT_ELLIPSE = o.PRINT_ELLIPSE_LEGEND = o.PRINT_LINE_LEGEND = 1;
            o.SCATTER_LINES_OPTION = 3;
            o.STATS_POSITION = 1;
        })
        .square(0, 20, 100, 5)
        .scaleTexts("0.0", "100.0", {"20.0", "40.0", "60.0", "80.0"})
        .axisTitles("REFERENCE", "NEW METHOD")
        .residualRange(0, 100)
        .residualScale("4", "1.0");
}

// As the evaluation window's print button leaves it for pages 9 to 11: the
// accuracy switch on, integer scale texts on 0..100, no pairs yet.
inline Session evaluationPrint()
{
    return SessionBuilder()
        .marks(1, 1, 1, 1, 1, 1)
        .with([](Session& s) {
            ReportOptions& o = s.report;
            o.STATS_POSITION = 1, o.BOOT_LINES_OPTION = 1;
            o.PRINT_RESID_X_MIN = "0", o.PRINT_RESID_X_MAX = "40", o.PRINT_RESID_X_DIVISIONS = "4";
            s.evalWindow.ACCURACY_SWITCH = true;
        })
        .differenceScale("0", "100", "4", "4", "1")
        .residualScale("4", "1")
        .name("SAMPLE1", 0)
        .square(0, 20, 100, 5)
        .with([](Session& s) {
            MainGraphSettings& g = s.mainGraph;
            g.X_MIN_TEXT = "0", g.X_MAX_TEXT = "100", g.Y_MIN_TEXT = "0", g.Y_MAX_TEXT = "          100";
            for (int k = 1; k <= 4; ++k)
                g.X_TICK_TEXT[std::size_t(k)] = g.Y_TICK_TEXT[std::size_t(k)] = std::to_string(20 * k);
        });
}

// The results sheet's scatter diagram on 0..100 both ways in `divisions`
// steps, tick texts that name their place, and no line unless a test sets one.
inline Session resultsSheet(int divisions, const Pairs& pairs)
{
    return SessionBuilder()
        .square(0, 12.5, 100, divisions)
        .with([](Session& s) {
            MainGraphSettings& g = s.mainGraph;
            g.X_MIN_TEXT = "0";
            g.X_MAX_TEXT = "100";
            g.Y_MIN_TEXT = "          0.0";
            g.Y_MAX_TEXT = "        100.0";
            for (int k = 1; k <= 9; ++k) {
                g.X_TICK_TEXT[size_t(k)] = "t" + std::to_string(k);
                g.Y_TICK_TEXT[size_t(k)] = "y" + std::to_string(k);
            }
            s.stats.DEMING_LINE_UNAVAILABLE = true;
            s.stats.LS_LINE_INTERCEPT = 150;  // off the frame
        })
        .pairs(pairs, SessionBuilder::Slot::None);
}

// Every page's options on at once over 0..50 with two bootstrap replicates,
// for checks that must hold on any page.
inline Session everyPage(const Pairs& pairs, const std::string& basePath)
{
    return SessionBuilder()
        .pairs(pairs)
        .dataFile(basePath, "CONTRACT", 1)
        .marks(3, 1, 1, 1, 0, 0)
        .square(0, 10, 50, 5)
        .differenceScale("0.0", "50.0", "5", "4", "5.0")
        .with([](Session& s) {
            s.evalWindow.ACCURACY_SWITCH = true;
            ReportOptions& o = s.report;
            o.PRINT_LINE_LEGEND = 1, o.BOOT_LEGEND = 1, o.BOOT_LINES_OPTION = 2;
            o.PRINT_RESID_X_MIN = "0.0", o.PRINT_RESID_X_MAX = "50.0", o.PRINT_RESID_X_DIVISIONS = "5";
            records::BootResults& boot = korvel::testing::bootRun(s);
            boot.REPLICATIONS = 2;
            boot.BOOT_SLOPES = {0, 1.0, 1.1};
            boot.BOOT_INTERCEPTS = {0, 0.5, -0.5};
        })
        .residualScale("4", "5.0");
}

// The accuracy pages 7 and 8 on landscape paper before their scales are set.
inline Session accuracyPages(const Pairs& pairs, const std::string& basePath)
{
    return SessionBuilder().pairs(pairs).dataFile(basePath, "SAMPLE", 0).marks(1, 0, 1, 1, 2, 1).with([](Session& s) {
        s.stats.LAMBDA_TEXT = "1.00";
        s.evalWindow.ACCURACY_SWITCH = true;
    });
}

// Page 2 in precision mode with the decimal texts of the pairs, each set
// off by a blank as the data sheet writes them.
inline Session differencePage(const Pairs& pairs, const std::string& basePath)
{
    return SessionBuilder()
        .dataFile(basePath, "SAMPLE1", 0)
        .pairs(pairs, SessionBuilder::Slot::Kept, [](double v) { return " " + std::to_string(v); })
        .marks(1, 1, 1, 0, 1, 1)
        .differenceScale("10", "110", "4", "4", "12.5")
        .precision("0.2");
}

// Page 5 with both lines placed apart, their legend and the statistics.
inline Session scatterPage(const Pairs& pairs, const std::string& basePath)
{
    return SessionBuilder()
        .dataFile(basePath, "SAMPLE1", 0)
        .pairs(pairs)
        .square(0, 25, 100, 4)
        .scaleTexts("0", "100", {"25", "50", "75"})
        .axisTitles("XTITLE", "YTITLE")
        .with([](Session& s) {
            korvel::testing::calcRun(s).LS_INTERCEPT = 12, korvel::testing::calcRun(s).LS_SLOPE = 1.2;
            korvel::testing::calcRun(s).DEMING_INTERCEPT = 93, korvel::testing::calcRun(s).DEMING_SLOPE = -1.5;
            korvel::testing::calcRun(s).PEARSON_R = 0.5;
            s.report.SCATTER_LINES_OPTION = 3;
            s.report.PRINT_LINE_LEGEND = 1;
            s.report.STATS_POSITION = 1;
        })
        .marks(1, 1, 0, 0, 1, 1);
}

// Page 4 in precision mode: residuals about y = x with unit spread.
inline Session residualPage(const Pairs& pairs, const std::string& basePath)
{
    return SessionBuilder()
        .dataFile(basePath, "SAMPLE1", 1)
        .pairs(pairs)
        .with([](Session& s) {
            s.stats.LS_LINE_INTERCEPT = 0;
            s.stats.LS_LINE_SLOPE = 1;
            s.stats.RESIDUAL_SD = 1;
            MainGraphSettings& g = s.mainGraph;
            g.AXIS_DIVISIONS = 4;
            g.X_MIN_TEXT = "0";
            g.X_TICK_TEXT = {"", "25", "50", "75"};
            g.X_MAX_TEXT = "100";
            g.Y_MAX_TEXT = "  200.0";
            s.graphWindow.PRECISION_MODE = 1;
        })
        .residualRange(0, 100)
        .marks(1, 1, 1, 0, 1, 1)
        .residualScale("4", "0.5");
}

// The pages window's session: twelve duplicate measurements on 0..120 with
// an outlier at pair 7, precision mode, grid and outliers marked.
inline Session pagesWindow(const std::string& basePath)
{
    Pairs pairs;
    for (int i = 1; i <= 12; ++i) {
        const double x = 10.0 * i;
        pairs.push_back({x, i == 7 ? x + 9 : x + (i % 2 ? 0.5 : -0.5)});
    }
    return SessionBuilder()
        .dataFile(basePath, "SAMPLE1", 1)
        .pairs(pairs, SessionBuilder::Slot::Kept, decimalText)
        .square(0, 30, 120, 4)
        .scaleTexts("0.0", "120.0")
        .with([](Session& s) {
            s.stats.LS_LINE_SLOPE = 1;
            s.stats.RESIDUAL_SD = 1;
            s.graphWindow.RESID_X_MAX = 120;
        })
        .marks(1, 1, 1, 0, 1, 1)
        .differenceScale("0.0", "120.0", "4", "4", "2.5")
        .residualScale("4", "1.0")
        .precision("1.0");
}

}  // namespace presets

// A preset over `pairs` whose data file (and so its side files) lives in a
// temporary folder of its own, removed with the object.
struct PresetSession {
    using Preset = Session (*)(const Pairs&, const std::string& basePath);

    QTemporaryDir dir;
    Session s;

    PresetSession(Preset preset, const Pairs& pairs) : s(preset(pairs, dir.filePath("D").toStdString())) {}
};

}  // namespace korvel::testing
