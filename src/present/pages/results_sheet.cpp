/*
 * Draws the printed results sheet by placing figures already stored in the session at fixed
 * positions on a canvas. drawResultsSheet walks the page plan from listingPages: the results page
 * goes through drawResultsPage, which adds the diagram, the texts and the first listing, and each
 * other entry becomes a listing page after a call of next(). The diagram's plot and its labels
 * share one scale and one label step, so that ticks and texts belong to the same divisions. Font,
 * colour and pen are canvas state that carries over between calls, so the diagram and the texts
 * each set their own first.
 */
#include "present/pages/results_sheet.h"

#include <cmath>
#include <span>
#include <vector>

#include "present/session_results.h"
#include "core/numeric/cp932.h"
#include "core/numeric/text.h"
#include "present/plot/axes.h"
#include "present/plot/calc_text.h"
#include "present/plot/line_clip.h"
#include "present/plot/markers.h"
#include "present/plot/monitor_plot.h"
#include "present/plot/placement.h"
#include "present/plot/scatter_plot.h"
#include "present/plot/palette.h"

namespace present::pages {

namespace {

using platform::Colour;
using platform::PenStyle;

// More divisions than the frame has units cannot be told apart.
constexpr int kMostGridDivisions = 1100;

using present::plot::q;

present::plot::ScatterScale sheetScale(const records::MainGraphSettings& g)
{
    // Elements 1 and 3 of a scale are its minimum and maximum; element 2, the tick step, is passed
    // over because AXIS_DIVISIONS divides the frame instead.
    return {g.SCALE_X[1], g.SCALE_X[3], g.SCALE_Y[1], g.SCALE_Y[3], g.AXIS_DIVISIONS};
}

// The frame as an axes row: divisions placed by their floored offsets.
present::plot::AxesStyle sheetAxes(const present::plot::ScatterScale& sc)
{
    present::plot::AxesStyle a;
    a.left = kSheetLeft;
    a.top = kSheetTop;
    a.right = kSheetRight;
    a.bottom = kSheetBottom;
    a.placement = present::plot::Placement::FlooredScale;
    a.xMin = sc.xMin;
    a.xMax = sc.xMax;
    a.yMin = sc.yMin;
    a.yMax = sc.yMax;
    a.xDivisions = a.yDivisions = sc.divisions;
    a.drawFrame = false;
    return a;
}

// The sheet's scatter: the ruled dotted grid where the divisions can be
// told apart, ticks at the labelled divisions, both lines, the frame in its
// heavy pen and the pairs whose centre lies in the frame.
present::plot::scatter::PlotRow sheetRow(const present::plot::ScatterScale& sc, int step)
{
    using Step = present::plot::scatter::Step;
    present::plot::scatter::PlotRow r;
    r.box = {kSheetLeft, kSheetTop, kSheetRight, kSheetBottom};
    // Below 2 divisions there is no line inside the frame to rule. The upper limit matches the
    // frame's 1100 units: at 1101 divisions the lines would stand less than one unit apart, so the
    // grid is left out.
    if (sc.divisions >= 2 && sc.divisions <= kMostGridDivisions) r.steps.push_back(Step::Grid);
    if (step > 0) r.steps.push_back(Step::Ticks);
    // The order is the layering: lines over the grid, the frame over the line ends, and the points
    // last so that nothing hides them.
    r.steps.insert(r.steps.end(), {Step::LeastSquares, Step::Structural, Step::Frame, Step::Points});
    r.axes = sheetAxes(sc);
    r.axes.grid = present::plot::GridKind::Line;
    r.axes.gridColour = present::plot::rgb::gray();
    r.axes.gridStyle = PenStyle::Dotted;
    r.axes.gridWidth = 0;
    r.axes.ticks = true;
    r.axes.tickColour = present::plot::rgb::black();
    r.axes.tickFrom = 0;
    r.axes.tickTo = 20;
    r.axes.tickEveryX = r.axes.tickEveryY = std::max(1, step);
    r.axes.tickAtLast = true;
    r.axes.tickWidth = 2;
    r.frameWidth = 4;
    r.frameColour = present::plot::rgb::black();
    r.lineRule = present::plot::scatter::LineRule::PlacedCrossings;
    r.leastSquares = {present::plot::rgb::black(), PenStyle::Solid, 2};
    r.structural = {present::plot::rgb::green(), PenStyle::Dotted, 2};
    r.pointRule = present::plot::scatter::PointRule::FlooredInBox;
    r.pointWidth = 1;
    r.oneMarker = true;
    return r;
}

// Tick label texts by division from the minimum: the X texts trimmed and
// right-aligned in 20 columns, the Y texts as stored.
std::vector<QString> labelTexts(const std::string& min, const std::array<std::string, 10>& ticks,
                                const std::string& max, int n, bool padded)
{
    // With n = 5 the texts are min, ticks[1] to ticks[4], max. Index 9 is the array's last, so
    // more than 10 divisions repeat ticks[9] instead of reading past the end. With n = 0 only the
    // minimum is returned.
    std::vector<QString> texts;
    for (int k = 0; k <= n; ++k) {
        std::string t = k == 0 ? min : (k == n ? max : ticks[size_t(std::min(k, 9))]);
        if (padded) {
            t = numeric::trim(t);
            // Width is counted in CP932 bytes, where a full-width character counts as two; "1.50"
            // gets 16 spaces in front, and a text of 20 bytes or more stays whole.
            const int len = cp932::byteLength(t);
            if (len < 20) t = std::string(size_t(20 - len), ' ') + t;
        }
        texts.push_back(q(t));
    }
    return texts;
}

void drawSheetLabels(platform::Canvas& c, const records::MainGraphSettings& g, const present::plot::ScatterScale& sc,
                     int step)
{
    if (step <= 0) return;
    const int n = sc.divisions;
    present::plot::AxesStyle a = sheetAxes(sc);
    // Labels stand at the exact fraction of the frame, not at the floored
    // divisions the marks take.
    a.placement = present::plot::Placement::Fractional;

    present::plot::TickLabelStyle x;
    x.face = present::plot::gothic();
    x.size = 12;
    x.colour = present::plot::rgb::black();
    x.every = step;
    x.turned = true;
    x.dx = -19;
    // Offsets are written as the wanted sheet position minus the frame edge: 2803 - 2350 starts
    // the turned labels 453 below the frame.
    x.dy = 2803 - kSheetBottom;
    present::plot::drawTickLabels(c, a, present::plot::Axis::X, x,
                                  labelTexts(g.X_MIN_TEXT, g.X_TICK_TEXT, g.X_MAX_TEXT, n, true));

    present::plot::TickLabelStyle y = x;
    y.turned = false;
    y.dx = 555 - kSheetLeft;
    y.dy = -20;
    // The end labels get their own heights: -24 for the minimum and -15 for the maximum, against
    // -20 for those between.
    y.firstOffset = QPointF(y.dx, 2326 - kSheetBottom);  // the minimum
    y.lastOffset = QPointF(y.dx, 1235 - kSheetTop);      // the maximum
    present::plot::drawTickLabels(c, a, present::plot::Axis::Y, y,
                                  labelTexts(g.Y_MIN_TEXT, g.Y_TICK_TEXT, g.Y_MAX_TEXT, n, false));
}

stats::Descriptive summary(double n, double max, double min, double mean, double sd)
{
    stats::Descriptive d;
    // The count is stored as a double. Converting NaN, an infinity or a negative value to size_t
    // is undefined, so these become 0, as does anything below 1; 12.0 gives 12.
    d.n = std::isfinite(n) && n >= 1 ? size_t(n) : 0;
    d.max = max;
    d.min = min;
    d.mean = mean;
    d.sd = sd;
    return d;
}

}  // namespace

void drawSheetDiagram(platform::Canvas& c, const records::Session& s, const PrintTexts& t)
{
    const records::MainGraphSettings& g = s.mainGraph;
    const present::plot::ScatterScale sc = sheetScale(g);
    const int step = present::plot::monitorLabelStep(sc.divisions);

    c.setFont(present::plot::mincho(), 14);
    c.setTextColour(present::plot::rgb::black());
    c.setDrawStyle(PenStyle::Solid);
    c.setDrawWidth(4);
    c.box(kSheetLeft, kSheetTop, kSheetRight, kSheetBottom, present::plot::rgb::black());
    c.text(985, 1050, QStringLiteral("******   Scatter Diagram   ******"));

    c.setFontSize(10);
    c.setDrawWidth(2);
    // The key ties its samples to the plot by colour, black for least squares and green for the
    // structural line; both samples are solid, although sheetRow dots the structural line.
    c.line(1000, 1165, 1200, 1165, present::plot::rgb::black(), PenStyle::Solid);
    c.text(1200, 1145, QStringLiteral(" 直線回帰式"));
    c.line(1500, 1165, 1700, 1165, present::plot::rgb::green(), PenStyle::Solid);
    c.text(1700, 1145, QStringLiteral(" 直線関係式"));

    const records::StatResults& r = s.stats;
    // Pairs start at element 1, so the table's size less one is the most that can be shown: a
    // table of 501 elements cuts a PAIR_COUNT of 600 to 500, and a negative count becomes 0.
    const int n = std::clamp(s.data.PAIR_COUNT, 0, int(s.data.PAIR_TABLE.size()) - 1);
    present::plot::scatter::Input in;
    in.scale = sc;
    in.leastSquares = {r.LS_LINE_INTERCEPT, r.LS_LINE_SLOPE, true};
    in.structural = {r.DEMING_LINE_INTERCEPT, r.DEMING_LINE_SLOPE, !r.DEMING_LINE_UNAVAILABLE};
    // Every pair, screened outliers too.
    if (n > 0) in.pairs = std::span<const present::plot::DataPair>(s.data.PAIR_TABLE).subspan(1, size_t(n));
    in.markers = {present::plot::sheetMarker(s.graphWindow.PLOT_COLOR),
                  present::plot::sheetMarker(s.graphWindow.PLOT_COLOR)};
    present::plot::scatter::draw(c, present::plot::scatter::build(in, sheetRow(sc, step)));

    c.setFont(present::plot::gothic(), 12);
    c.setTextColour(present::plot::rgb::black());
    c.turnedText(1954, 2349, q(present::plot::monitorTitle("X : ", t.xTitle)), present::plot::rgb::black());
    c.text(851, 1201, q(present::plot::monitorTitle("Y : ", t.yTitle)));
    drawSheetLabels(c, g, sc, step);
}

void drawSheetTexts(platform::Canvas& c, const records::Session& s, const PrintTexts& t)
{
    c.setFont(present::plot::gothic(), 16);
    c.setTextColour(present::plot::rgb::black());
    c.text(50, 50, q(correlationTitleLine(t)));

    const records::CalcResult& r = s.calc;
    c.setFontSize(12);
    c.text(580, 165, QStringLiteral("* 各標本の統計値："));
    c.setFontSize(11);
    // Heading and rows keep their columns by spaces alone, so they must share one font and size;
    // changing either for one of them would shift its columns against the box's other lines.
    c.text(630, 250, QStringLiteral("ITEM          N       MAX         MIN         MEAN        S  D  "));
    c.text(580, 330,
           q(present::plot::sampleRowText(
               "  X-axis   ",
               summary(r.SUMMARY_N_X, r.SUMMARY_MAX_X, r.SUMMARY_MIN_X, r.SUMMARY_MEAN_X, r.SUMMARY_SD_X), "")));
    c.text(580, 410,
           q(present::plot::sampleRowText(
               "  Y-axis   ",
               summary(r.SUMMARY_N_Y, r.SUMMARY_MAX_Y, r.SUMMARY_MIN_Y, r.SUMMARY_MEAN_Y, r.SUMMARY_SD_Y), "")));
    c.setDrawWidth(2);
    c.setDrawStyle(PenStyle::Solid);
    c.box(575, 230, 1940, 470, present::plot::rgb::black());
    c.line(575, 315, 1939, 315, present::plot::rgb::black());

    present::plot::ResultsText results = present::sessionResultsText(s);
    // Syx' follows its own flag, with or without the relationship's line.
    results.showStructuralSyx = !s.stats.DEMING_SYX_UNAVAILABLE;
    for (const present::plot::ResultsLine& line :
         present::plot::composeResults(results, present::plot::sheetResultsRows())) {
        c.setFontSize(line.size);
        c.text(present::plot::kSheetResultsX, line.y, q(line.text));
    }
}

void drawResultsPage(platform::Canvas& c, const records::Session& s, const PrintTexts& t)
{
    drawSheetDiagram(c, s, t);
    drawSheetTexts(c, s, t);
    drawFirstListing(c, s.data, t);
}

void drawResultsSheet(platform::Canvas& c, const records::Session& s, const PrintTexts& t, bool allPairs,
                      const NextPage& next)
{
    const ListingVariant& v = listingVariant(ListingKind::ResultsSheet);
    for (const ListingPage& p : listingPages(s.data.PAIR_COUNT, ListingKind::ResultsSheet, allPairs)) {
        // The first page is already begun on the canvas, so this branch must not call next(),
        // which would leave it empty. A listing page calls it just before drawing, so no blank
        // page follows the last one.
        if (p.resultsPage) {
            drawResultsPage(c, s, t);
            continue;
        }
        next();
        drawListingPage(c, v, p, s.data, t);
    }
}

}  // namespace present::pages
