#pragma once
// The figures a calculation prints on the main window: the per-sample table
// (count, extremes, mean and standard deviation of X and of Y) and the nine
// lines of the results text. Composition and drawing are apart, so the texts
// can be checked without a window.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "present/plot/results_text.h"
#include "core/stats/correlation.h"
#include "core/stats/page_stats.h"

namespace present::plot {

// One row of the per-sample table: the 11-character label, n in "#######",
// then largest, smallest, mean and standard deviation in "#######.####",
// `separator` (three blanks on the windows) before each of them. A column
// without values shows its label alone.
std::string sampleRowText(std::string_view label, const stats::Descriptive& d, std::string_view separator = "   ");

// Heading and column header of the per-sample table (the static layout and
// the calculation's repaint).
void drawSampleHeading(platform::Canvas& c);
// The caption of the lambda box, "誤差分散比 λ：" in black "ＭＳ 明朝" 16 at
// (765,172), painted again by every command that repaints the layout under it.
void drawLambdaCaption(platform::Canvas& c);
// The X and Y rows of the table.
void drawSampleRows(platform::Canvas& c, const stats::Descriptive& x, const stats::Descriptive& y);

// One printed line of the results text.
struct ResultsLine {
    int y = 0;          // top of the line; every line starts at the layout's x
    std::string text;   // caption and value part
    bool blue = false;  // the r line
    double size = 0;    // font size of the line (the layout's size where it has one)
};

// What a results row prints after its caption.
enum class ResultsValue {
    None,   // the caption alone (headings)
    Count,  // n, "#######"
    MeanX,
    MeanY,  // "#######.####"
    R,
    Rs,        // the coefficient and its test label
    Equation,  // least squares: intercept, signed slope, " x "
    Syx,
    StructuralEquation,  // intercept, signed slope, " x'"
    StructuralSyx,       // Syx' with the lambda remark
};
// A row whose value is not available is left out, or printed as its caption.
enum class WhenUnavailable { Omit, CaptionAlone };

// One row of a set of results rows: its caption, value, top and size.
struct ResultsRow {
    std::string caption;
    ResultsValue value = ResultsValue::None;
    int y = 0;
    double size = 12;
    WhenUnavailable unavailable = WhenUnavailable::Omit;
    bool blue = false;
};

// The printed lines of a row set, in its order; every row keeps its y.
std::vector<ResultsLine> composeResults(const ResultsText& t, std::span<const ResultsRow> rows);

// The correlation and regression block of the printed results sheet: a
// heading and eight rows at x 580, 50 apart from y 540 (the rows of the two
// residual deviations are left out whole when they have no value).
std::span<const ResultsRow> sheetResultsRows();
inline constexpr int kSheetResultsX = 580;

// Where and how a window prints the nine lines: their captions (each up to
// its value; the equation captions end in " y  = " / " y' = "), the first
// line's position, the line step and the font. The main window's layout
// draws its captions itself and leaves out a line without a value; a panel
// prints the caption of such a line alone.
struct ResultsLayout {
    std::array<std::string, 9> captions;
    int x = 0, y = 0, step = 0;
    double fontSize = 12;
    bool captionWithoutValue = false;  // rs always prints its caption alone
    // Outer edge of the sunken panel the lines stand in; none when empty.
    std::array<double, 4> panel{};
};
// The main window's results (x 330, from y 210, 30 apart, size 14).
const ResultsLayout& mainResultsLayout();
// The graph window's statistics panel (x 530, from y 540, 14 apart, size 12).
const ResultsLayout& graphPanelLayout();

// The lines printed, in order. A line whose value is not available (Syx of
// two pairs, the structural relationship without covariance, ...) is left
// out, or printed as its caption alone where the layout says so; the rs
// caption is printed without its value while Spearman is switched off.
std::vector<ResultsLine> resultsLines(const ResultsText& t, const ResultsLayout& layout = mainResultsLayout());

void drawResultsText(platform::Canvas& c, const ResultsText& t, const ResultsLayout& layout = mainResultsLayout());

// A results panel: the layout's sunken face-coloured frame (two gray rings
// with white right and bottom edges), then the lines in "ＭＳ 明朝"; the face
// "ＭＳ ゴシック" is left set.
void drawResultsPanel(platform::Canvas& c, const ResultsText& t, const ResultsLayout& layout);

// The statistics block of the scatter page: four rows by the lines option
// (1 least squares with Syx, 2 structural with Syx', anything else both
// equations). Row texts with their row number 0..3; a figure that does not
// exist leaves its caption alone. `rLabel` is r's short label, as stored or
// from the verdict of the page's own figures.
struct StatsRow {
    int row = 0;
    std::string text;
};
std::vector<StatsRow> scatterStatsRows(const stats::ScatterStats& st, std::string_view rLabel, int linesOption);

// The statistics text of a report page: n, r and rs with their short labels,
// the least-squares line with Syx and, with the equation on, the structural
// line with Syx' and lambda. Numbers are formatted, then trimmed: n in
// "########", r and rs in "######.####", a, a', Syx, Syx' in
// "#######.####", b and b' in "+######.####". A structural line that does
// not exist leaves its two lines as captions alone, as does an rs that was
// not calculated; the Syx values print 0 when not available.
struct ReportStatistics {
    std::size_t n = 0;
    double r = 0, rs = 0;
    bool rsCalculated = true;  // else the rs line is its caption alone
    std::string rLabel, rsLabel;
    bool lsLine = true;
    double lsIntercept = 0, lsSlope = 0, syx = 0;
    bool equation = false;
    bool structuralLine = false;
    double structuralIntercept = 0, structuralSlope = 0, structuralSyx = 0;
    std::string lambdaText;
};
// `syx2Caption` is the caption of the Syx' line (it differs by device).
std::vector<std::string> reportStatisticsLines(const ReportStatistics& t, std::string_view syx2Caption);

}  // namespace present::plot
