/*
 * Draws the results sheet: a scatter diagram in a fixed frame, the statistics above and beside it,
 * and the listing of the pairs, which may run on to further pages. Everything in the diagram
 * shares one scale built from the main graph's settings, so grid, ticks, fitted lines and markers
 * agree on where a value lies. The session is only read. The drawing order matters, since later
 * strokes cover earlier ones and the canvas keeps its font, colour and pen width from one step to
 * the next.
 */
#include "report/results_sheet.h"

#include <cmath>
#include <span>
#include <vector>

#include "present/session_results.h"
#include "numeric/cp932.h"
#include "numeric/text.h"
#include "plot/axes.h"
#include "plot/calc_text.h"
#include "plot/line_clip.h"
#include "plot/markers.h"
#include "plot/monitor_plot.h"
#include "plot/placement.h"

namespace report {

namespace {

using plat::Colour;
using plat::PenStyle;

const Colour kBlack = Colour::rgb(0, 0, 0);
const Colour kGray = Colour::rgb(128, 128, 128);
const Colour kGreen = Colour::rgb(0, 128, 0);
const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kGothic = QStringLiteral("ＭＳ ゴシック");
constexpr double kSide = kSheetRight - kSheetLeft;
// More divisions than the frame has units cannot be told apart.
constexpr int kMostGridDivisions = 1100;

QString q(const std::string& str) { return QString::fromStdString(str); }

plot::ScatterScale sheetScale(const korvel::MainGraphSettings& g)
{
    // Elements 1 and 3 of each scale are its minimum and maximum. Both axes share one division
    // count.
    return {g.SCALE_X[1], g.SCALE_X[3], g.SCALE_Y[1], g.SCALE_Y[3], g.AXIS_DIVISIONS};
}

// The frame as an axes row: divisions placed by their floored offsets.
plot::AxesStyle sheetAxes(const plot::ScatterScale& sc)
{
    plot::AxesStyle a;
    a.left = kSheetLeft;
    a.top = kSheetTop;
    a.right = kSheetRight;
    a.bottom = kSheetBottom;
    a.placement = plot::Placement::FlooredScale;
    a.xMin = sc.xMin;
    a.xMax = sc.xMax;
    a.yMin = sc.yMin;
    a.yMax = sc.yMax;
    a.xDivisions = a.yDivisions = sc.divisions;
    // The frame is left out here because drawSheetDiagram strokes it itself, with a wider pen than
    // the grid and ticks use.
    a.drawFrame = false;
    return a;
}

// Page position of a value pair; empty where an axis cannot place it.
std::optional<QPointF> placed(double x, double y, const plot::ScatterScale& sc)
{
    // Both axes are given the frame's width as their length, so Y values fit the frame only while
    // it is as high as it is wide. Page Y grows downwards, hence the Y offset is taken off the
    // bottom edge.
    const auto ox = plot::flooredOffset(x, sc.xMin, sc.xMax, kSide);
    const auto oy = plot::flooredOffset(y, sc.yMin, sc.yMax, kSide);
    if (!ox || !oy) return std::nullopt;
    return QPointF(kSheetLeft + *ox, kSheetBottom - *oy);
}

// A line joins the first two candidates that land on different points.
void sheetLine(plat::Canvas& c, double a, double b, const plot::ScatterScale& sc, Colour colour, PenStyle style)
{
    std::vector<QPointF> ends;
    for (const QPointF& p : plot::lineCandidates(a, b, sc)) {
        const auto at = placed(p.x(), p.y(), sc);
        if (!at) continue;
        // The comparison is made on page positions, after flooring: two candidates with different
        // values can land on the same point and would give a line without length. If no second
        // distinct point turns up, nothing is drawn.
        if (ends.empty() || *at != ends.front()) ends.push_back(*at);
        if (ends.size() == 2) break;
    }
    if (ends.size() == 2) c.line(ends[0].x(), ends[0].y(), ends[1].x(), ends[1].y(), colour, style);
}

// Tick label texts by division from the minimum: the X texts trimmed and
// right-aligned in 20 columns, the Y texts as stored.
std::vector<QString> labelTexts(const std::string& min, const std::array<std::string, 10>& ticks,
                                const std::string& max, int n, bool padded)
{
    std::vector<QString> texts;
    for (int k = 0; k <= n; ++k) {
        // With n = 5 the texts are the minimum, ticks 1 to 4 and the maximum. The index is held at
        // 9 because the tick array has ten elements while n may be larger.
        std::string t = k == 0 ? min : (k == n ? max : ticks[size_t(std::min(k, 9))]);
        if (padded) {
            t = num::trim(t);
            // The length is counted in CP932 bytes, so a full-width character takes two columns.
            // "12.5" gets 16 blanks in front; a text of 20 bytes or more stays as it is.
            const int len = cp932::byteLength(t);
            if (len < 20) t = std::string(size_t(20 - len), ' ') + t;
        }
        texts.push_back(q(t));
    }
    return texts;
}

void drawSheetLabels(plat::Canvas& c, const korvel::MainGraphSettings& g, const plot::ScatterScale& sc, int step)
{
    // A step of zero or less means that no division is labelled, just as drawSheetDiagram then
    // draws no ticks.
    if (step <= 0) return;
    const int n = sc.divisions;
    plot::AxesStyle a = sheetAxes(sc);
    // Labels stand at the exact fraction of the frame, not at the floored
    // divisions the marks take.
    a.placement = plot::Placement::Fractional;

    plot::TickLabelStyle x;
    x.face = kGothic;
    x.size = 12;
    x.colour = kBlack;
    x.every = step;
    x.turned = true;
    x.dx = -19;
    // The offsets mixing a number with a frame edge are page coordinates less that edge, so moving
    // the frame means checking them again.
    x.dy = 2803 - kSheetBottom;
    plot::drawTickLabels(c, a, plot::Axis::X, x, labelTexts(g.X_MIN_TEXT, g.X_TICK_TEXT, g.X_MAX_TEXT, n, true));

    // The Y style starts as a copy, so face, size, colour and label step stay the same as on the X
    // axis.
    plot::TickLabelStyle y = x;
    y.turned = false;
    y.dx = 555 - kSheetLeft;
    y.dy = -20;
    // The two end labels have vertical offsets of their own instead of the -20 used between them.
    y.firstOffset = QPointF(y.dx, 2326 - kSheetBottom);  // the minimum
    y.lastOffset = QPointF(y.dx, 1235 - kSheetTop);      // the maximum
    plot::drawTickLabels(c, a, plot::Axis::Y, y, labelTexts(g.Y_MIN_TEXT, g.Y_TICK_TEXT, g.Y_MAX_TEXT, n, false));
}

stats::Descriptive summary(double n, double max, double min, double mean, double sd)
{
    stats::Descriptive d;
    // The count arrives as a double. NaN, infinity or anything below 1 becomes 0, because
    // converting such a value to size_t could be undefined; 12.0 becomes 12.
    d.n = std::isfinite(n) && n >= 1 ? size_t(n) : 0;
    d.max = max;
    d.min = min;
    d.mean = mean;
    d.sd = sd;
    return d;
}

}  // namespace

void drawSheetDiagram(plat::Canvas& c, const korvel::Session& s, const PrintTexts& t)
{
    const korvel::MainGraphSettings& g = s.mainGraph;
    const plot::ScatterScale sc = sheetScale(g);
    // One step serves both the tick marks and the labels, so the two follow the same divisions.
    const int step = plot::monitorLabelStep(sc.divisions);

    c.setFont(kMincho, 14);
    c.setTextColour(kBlack);
    c.setDrawStyle(PenStyle::Solid);
    c.setDrawWidth(4);
    c.box(kSheetLeft, kSheetTop, kSheetRight, kSheetBottom, kBlack);
    c.text(985, 1050, QStringLiteral("******   Scatter Diagram   ******"));

    c.setFontSize(10);
    c.setDrawWidth(2);
    c.line(1000, 1165, 1200, 1165, kBlack, PenStyle::Solid);
    c.text(1200, 1145, QStringLiteral(" 直線回帰式"));
    c.line(1500, 1165, 1700, 1165, kGreen, PenStyle::Solid);
    c.text(1700, 1145, QStringLiteral(" 直線関係式"));

    // With fewer than two divisions there is no line inside the frame to draw.
    if (sc.divisions >= 2 && sc.divisions <= kMostGridDivisions) {
        plot::AxesStyle grid = sheetAxes(sc);
        grid.grid = plot::GridKind::Line;
        grid.gridColour = kGray;
        grid.gridStyle = PenStyle::Dotted;
        c.setDrawWidth(0);
        plot::drawAxes(c, grid);
    }
    if (step > 0) {
        plot::AxesStyle ticks = sheetAxes(sc);
        ticks.ticks = true;
        ticks.tickColour = kBlack;
        ticks.tickFrom = 0;
        ticks.tickTo = 20;
        ticks.tickEveryX = ticks.tickEveryY = step;
        ticks.tickAtLast = true;
        c.setDrawWidth(2);
        plot::drawAxes(c, ticks);
    }

    c.setDrawWidth(2);
    const korvel::StatResults& r = s.stats;
    sheetLine(c, r.LS_LINE_INTERCEPT, r.LS_LINE_SLOPE, sc, kBlack, PenStyle::Solid);
    if (!r.DEMING_LINE_UNAVAILABLE)
        sheetLine(c, r.DEMING_LINE_INTERCEPT, r.DEMING_LINE_SLOPE, sc, kGreen, PenStyle::Dotted);

    c.setDrawWidth(4);
    // The frame is stroked again so that it lies over the grid, ticks and fitted lines that reach
    // its edge.
    c.box(kSheetLeft, kSheetTop, kSheetRight, kSheetBottom, kBlack);

    // Every pair, screened outliers too; a centre outside the frame is left
    // out, one on its edge drawn.
    c.setDrawWidth(1);
    // Pairs are numbered from 1, so the highest usable number is the table's size less one: a
    // count of 50 with a table of 41 rows draws 40 pairs.
    const int n = std::clamp(s.data.PAIR_COUNT, 0, int(s.data.PAIR_TABLE.size()) - 1);
    std::vector<QPointF> at;
    at.reserve(size_t(n));
    for (int i = 1; i <= n; ++i) {
        const auto p = placed(s.data.PAIR_TABLE[size_t(i)][0], s.data.PAIR_TABLE[size_t(i)][1], sc);
        if (!p || p->x() < kSheetLeft || p->x() > kSheetRight || p->y() < kSheetTop || p->y() > kSheetBottom)
            continue;
        at.push_back(*p);
    }
    // The markers come after the lines and the second frame, so they stay on top where they
    // overlap.
    plot::drawMarkers(c, at, plot::sheetMarker(s.graphWindow.PLOT_COLOR));

    c.setFont(kGothic, 12);
    c.setTextColour(kBlack);
    c.turnedText(1954, 2349, q(plot::monitorTitle("X : ", t.xTitle)), kBlack);
    c.text(851, 1201, q(plot::monitorTitle("Y : ", t.yTitle)));
    drawSheetLabels(c, g, sc, step);
}

void drawSheetTexts(plat::Canvas& c, const korvel::Session& s, const PrintTexts& t)
{
    c.setFont(kGothic, 16);
    c.setTextColour(kBlack);
    c.text(50, 50, q(correlationTitleLine(t)));

    const korvel::StatResults& r = s.stats;
    c.setFontSize(12);
    c.text(580, 165, QStringLiteral("* 各標本の統計値："));
    c.setFontSize(11);
    c.text(630, 250, QStringLiteral("ITEM          N       MAX         MIN         MEAN        S  D  "));
    c.text(580, 330,
           q(plot::sampleRowText("  X-axis   ",
                                 summary(r.SUMMARY_N_X, r.SUMMARY_MAX_X, r.SUMMARY_MIN_X, r.SUMMARY_MEAN_X, r.SUMMARY_SD_X),
                                 "")));
    c.text(580, 410,
           q(plot::sampleRowText("  Y-axis   ",
                                 summary(r.SUMMARY_N_Y, r.SUMMARY_MAX_Y, r.SUMMARY_MIN_Y, r.SUMMARY_MEAN_Y, r.SUMMARY_SD_Y),
                                 "")));
    c.setDrawWidth(2);
    c.setDrawStyle(PenStyle::Solid);
    c.box(575, 230, 1940, 470, kBlack);
    c.line(575, 315, 1939, 315, kBlack);

    plot::ResultsText results = korvel::sessionResultsText(s);
    // Syx' follows its own flag, with or without the relationship's line.
    results.showStructuralSyx = !s.stats.DEMING_SYX_UNAVAILABLE;
    for (const plot::ResultsLine& line : plot::composeResults(results, plot::sheetResultsRows())) {
        c.setFontSize(line.size);
        c.text(plot::kSheetResultsX, line.y, q(line.text));
    }
}

void drawResultsPage(plat::Canvas& c, const korvel::Session& s, const PrintTexts& t)
{
    // All three parts go on the same page; drawFirstListing adds the beginning of the pair listing
    // below or beside the results without a page change.
    drawSheetDiagram(c, s, t);
    drawSheetTexts(c, s, t);
    drawFirstListing(c, s.data, t);
}

void drawResultsSheet(plat::Canvas& c, const korvel::Session& s, const PrintTexts& t, bool allPairs,
                      const NextPage& next)
{
    const ListingVariant& v = listingVariant(ListingKind::ResultsSheet);
    for (const ListingPage& p : listingPages(s.data.PAIR_COUNT, ListingKind::ResultsSheet, allPairs)) {
        if (p.resultsPage) {
            drawResultsPage(c, s, t);
            continue;
        }
        // A new page is requested before each listing page but not before the results page, which
        // uses the page the caller already has open. One results page followed by two listing
        // pages therefore calls next twice.
        next();
        drawListingPage(c, v, p, s.data, t);
    }
}

}  // namespace report
