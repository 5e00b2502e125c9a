// The scatter page: the pairs on the main graph's scales with the fitted
// lines, the Mahalanobis 95 % ellipse, the statistics block, the axis titles
// and the legend, by orientation and scale; or the title lines alone.
#include <QPointF>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/numeric/cp932.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "present/plot/axes.h"
#include "present/plot/calc_text.h"
#include "present/plot/line_clip.h"
#include "present/plot/markers.h"
#include "present/plot/monitor_plot.h"
#include "present/plot/placement.h"
#include "present/plot/significance_text.h"
#include "present/pages/difference_panel.h"
#include "present/pages/page_frame.h"
#include "present/pages/page_labels.h"
#include "present/pages/page_numbers.h"
#include "present/pages/page_prologue.h"
#include "present/pages/page_slots.h"
#include "present/pages/plot_box.h"
#include "present/pages/report_pages.h"
#include "present/pages/title_block.h"
#include "core/stats/graph_figures.h"
#include "core/stats/page_stats.h"
#include "present/plot/palette.h"
#include "present/plot/scatter_plot.h"

namespace present::pages {

namespace {

using platform::Colour;
namespace pal = platform::pal;

// The sizes that differ between the preview and the paper row of the page.
struct Page5Sizes {
    // Ellipse: points, step, clipped (preview) or coloured by end (paper).
    int ellipseCount;
    // Count and step belong together: 128 steps of 0.05 on a preview and 1280 steps of 0.005 on
    // paper both span 6.4, slightly more than 2π. Change one and the other has to follow to keep
    // that span.
    double ellipseStep;
    // Axes: preview four 1-unit lines, paper two wide ones.
    double axisWidth, tickWidth, tickLength;
    bool yTickAtZero;
    // structuralWidth holds while the structural line may share the plot with the least-squares
    // line; structuralSolidWidth replaces it when SCATTER_LINES_OPTION is 2 and the line is drawn
    // solid. On paper that is 2 against 10.
    double lsWidth, structuralWidth, structuralSolidWidth;
    platform::PenStyle structuralStyle;
    double xLabelSize, xShiftPoint, xShiftPlain, xLabelDy;
    double yLabelSize, yLabelDx, yLabelDy;
    double axisTitleSize;
};

// The page's row per medium: its sizes, and the numbers the positions are
// taken from. Pairs of values are {full size, half size}.
struct Page5Row : Page5Sizes {
    // Index 0 is taken when PAGE_SCALE is 1 and index 1 for any other value.
    double statsSize[2], statsPitch[2], statsDx;
    double stats1Dx[2], stats1Dy[2];  // from the box's bottom centre
    double stats2Dx, stats2Dy;        // from its top-left corner
    // Title lines: a preview centres them on its sheet 60 below the box; the
    // paper by orientation and scale, below the X labels' longest text.
    double titleX, titleXLandscape[2], titleDy, titleDyPerByte;
    std::array<double, 3> titlePerByte, titleGap;
};

// Values are matched to members by position: the first inner brace fills the Page5Sizes base, the
// rest the members of Page5Row. Reordering or inserting a member shifts the values after it, often
// without a compile error, since nearly all are plain numbers. Both rows must be changed together.
constexpr Page5Row kPreviewRow{
    {129, 0.05, 1, 2, 4, false, 1, 1, 1, platform::PenStyle::Dotted, 14, 128, 134, 6, 14, -95, -7, 14},
    // A table laid out by hand.
    // clang-format off
    {12, 10}, {13, 11}, 15, {0, 0}, {-60, -60}, 5, 5,
    0, {0, 0}, 60, 0, {8, 7, 6}, {17, 15, 13}};
// clang-format on
constexpr Page5Row kPaperRow{
    {1281, 0.005, 20, 10, 60, true, 10, 2, 10, platform::PenStyle::Dashed, 10, 1280, 1360, 80, 10, -950, -60, 12},
    // A table laid out by hand.
    // clang-format off
    {12, 10}, {160, 140}, 150, {0, -10}, {-850, -700}, 50, 5,
    4350, {1300, 1400}, 900, 30, {100, 90, 80}, {220, 200, 200}};
// clang-format on

// The page's layout on one device: its row's sizes with the box and the
// positions taken from it.
struct Page5Layout : Page5Sizes {
    present::plot::PlotBox box;
    bool full = true;  // PAGE_SCALE 1
    double statsSize, statsPitch, statsDx;
    QPointF statsPos1, statsPos2;
    TitleBlockRow titles;
};

// Chooses the medium's row, asks plotBox for the frame, then turns the row's offsets into
// positions on that frame. The frame must come first, as the statistics and title positions are
// measured from its edges.
Page5Layout layoutFor(const PageDevice& dev, const records::Session& s)
{
    const records::ReportOptions& o = s.report;
    const bool known = (o.ORIENTATION == 1 || o.ORIENTATION == 2) && (o.PAGE_SCALE == 1 || o.PAGE_SCALE == 2);
    // Both options must be known for either flag to hold: orientation 2 with scale 3 counts as
    // neither landscape nor half. l.full looks at the scale alone, so orientation 3 with scale 2
    // still takes the half-size statistics while its titles keep the portrait position.
    const bool landscape = known && o.ORIENTATION == 2, half = known && o.PAGE_SCALE == 2;
    const bool preview = dev.medium == Medium::Preview;
    const Page5Row& r = preview ? kPreviewRow : kPaperRow;
    Page5Layout l;
    l.full = o.PAGE_SCALE == 1;
    l.box = plotBox({PlotShape::Square, dev.medium, o.ORIENTATION, o.PAGE_SCALE, OddOptions::FromSheet, dev.sheet});
    const present::plot::PlotBox& b = l.box;
    const double w = b.right - b.left;
    const std::size_t size = l.full ? 0 : 1;
    // Assigns only the Page5Sizes part of the row, leaving the box and the full flag set above as
    // they are. The cast has to be to a reference; a cast to the plain type would fill a temporary
    // and lose the sizes.
    static_cast<Page5Sizes&>(l) = r;
    l.statsSize = r.statsSize[size], l.statsPitch = r.statsPitch[size], l.statsDx = r.statsDx;
    // A negative offset lifts the block into the box: on full-size paper, -850 with a bottom edge
    // at 5000 puts its base at 4150.
    l.statsPos1 = {b.left + w / 2 + r.stats1Dx[size], b.bottom + r.stats1Dy[size]};
    l.statsPos2 = {b.left + r.stats2Dx, b.top + r.stats2Dy};
    // On paper the landscape shift is added to 4350, giving 5650 at full size and 5750 at half
    // size.
    const double titleX =
        preview ? dev.sheet.center().x() : r.titleX + (landscape ? r.titleXLandscape[half ? 1 : 0] : 0);
    // The title lines move down with the length of the X maximum: on paper "100.0" has 5 bytes, so
    // they start 30 * 5 + 900 = 1050 below the box. A preview has no such allowance and takes its
    // fixed 60.
    const int nx = preview ? 0 : cp932::byteLength(numeric::trim(s.mainGraph.X_MAX_TEXT));
    l.titles = {TitleBlockRow::Anchor::Centre, titleX, b.bottom + r.titleDyPerByte * nx + r.titleDy, r.titlePerByte,
                r.titleGap};
    return l;
}

// The page's statistics: recomputed for the kept pairs, or the calculation's
// own figures when every pair is shown.
stats::ScatterStats pageStats(const records::Session& s, const stats::PageSelection& sel)
{
    // A reduced selection has no stored figures, so everything is computed from the kept pairs,
    // including the flags and the verdict on r. The path below leaves those two unset; the callers
    // read them only when sel.reduced holds.
    if (sel.reduced) return stats::scatterStats(sel.pairs, s.stats.LAMBDA_TEXT);
    stats::ScatterStats st;
    std::vector<double> x, y;
    for (const auto& p : sel.pairs) {
        x.push_back(p[0]);
        y.push_back(p[1]);
    }
    // Means and deviations are taken from the pairs even when nothing was left out; the ellipse
    // needs them. The correlation and the lines come from the stored calculation, so the page
    // shows the same values as that calculation.
    const stats::Descriptive dx = stats::describe(x), dy = stats::describe(y);
    const records::StatResults& r = s.stats;
    const records::CalcResult& calc = s.calc;
    st.n = sel.pairs.size();
    st.meanX = dx.mean, st.meanY = dy.mean, st.sdX = dx.sd, st.sdY = dy.sd;
    st.r = calc.PEARSON_R;
    st.lsLine = true;
    st.a = calc.LS_INTERCEPT, st.b = calc.LS_SLOPE;
    // Availability comes from the flags in s.stats while the value comes from s.calc; the two must
    // describe the same calculation.
    st.syxAvailable = !r.LS_SYX_UNAVAILABLE, st.syx = calc.LS_SYX;
    st.structuralLine = !r.DEMING_LINE_UNAVAILABLE;
    st.a2 = calc.DEMING_INTERCEPT, st.b2 = calc.DEMING_SLOPE;
    st.syx2Available = !r.DEMING_SYX_UNAVAILABLE, st.syx2 = calc.DEMING_SYX;
    return st;
}

struct Frame {
    // Refers to the layout's box without copying it, so a Frame must not outlive the Page5Layout
    // it was made from.
    const present::plot::PlotBox& b;
    double w, h;
    present::plot::ScatterScale sc;
};

// The page's scatter row: the ellipse (preview: teal, cut at the frame;
// paper: black inside the box and white outside), the left and bottom axis
// lines, grid and ticks in double, the lines, the points whose centre lies
// in the box.
present::plot::scatter::PlotRow scatterRow(const PageDevice& dev, const Page5Layout& l,
                                           const records::ReportOptions& o,
                                           std::vector<present::plot::scatter::StepAt> steps)
{
    const bool preview = dev.medium == Medium::Preview;
    // axisLinesRow supplies the starting row and the lines below replace parts of it.
    // drawScatterPage calls this once for the ellipse and once for the rest, with different steps,
    // so both passes share one geometry.
    present::plot::scatter::PlotRow row =
        present::plot::scatter::axisLinesRow(l.box, o.PRINT_GRID > 0, l.tickLength, l.tickWidth, l.yTickAtZero);
    row.steps = std::move(steps);
    row.axisLineWidth = l.axisWidth;
    row.doubledAxisLines = preview;
    row.axes.precision = present::plot::Precision::Double;
    row.leastSquares = {present::plot::palette::black(), platform::PenStyle::Solid, l.lsWidth};
    // Alone on the plot, the structural line needs no pattern to tell it from the least-squares
    // line, so option 2 makes it solid. drawLegend draws its sample solid in the same case.
    const bool structuralOnly = o.SCATTER_LINES_OPTION == 2;
    row.structural = {present::plot::palette::black(), structuralOnly ? platform::PenStyle::Solid : l.structuralStyle,
                      structuralOnly ? l.structuralSolidWidth : l.structuralWidth};
    // The paper's steps have no clipping, so the part of the ellipse beyond the box is drawn in
    // white to vanish on the sheet. White also covers what lies beneath, which is why the ellipse
    // has to be drawn before the labels and titles around the box.
    if (!preview) {
        row.ellipse.inside = present::plot::palette::black();
        row.ellipse.outside = present::plot::palette::white();
    }
    row.ellipseWidth = 0;
    return row;
}

void drawLegend(platform::Canvas& c, const PageDevice& dev, const present::plot::PlotBox& b,
                const records::ReportOptions& o)
{
    const int option = o.SCATTER_LINES_OPTION;
    // PRINT_LINE_LEGEND 0 allows the ellipse row alone, 1 adds the line samples, and any other
    // value draws nothing. With 1 and a line option outside 1 to 3 the ellipse row is dropped too.
    if (o.PRINT_LINE_LEGEND != 0 && o.PRINT_LINE_LEGEND != 1) return;
    if (o.PRINT_LINE_LEGEND == 1 && (option < 1 || option > 3)) return;
    const bool preview = dev.medium == Medium::Preview;
    const bool full = o.PAGE_SCALE == 1;
    const double L = b.left, T = b.top, W = b.right - b.left, C = L + W / 2;
    // Shifts for the smaller box: d lowers the whole legend on a half-size preview, e moves the
    // structural sample sideways, and f moves the least-squares sample to the left on half-size
    // paper.
    const double d = preview && !full ? 10 : 0;
    const double e = preview ? (full ? 0 : -30) : (full ? 200 : -300);
    const double f = preview ? 0 : (full ? 0 : -200);
    const Colour black = present::plot::palette::black();
    c.setFont(present::plot::mincho(), preview ? (full ? 12 : 10) : 10);
    c.setTextColour(black);
    const bool ellipse = o.PRINT_ELLIPSE_LEGEND > 0 && o.PRINT_ELLIPSE > 0;
    // An unfilled flat ellipse left of its text.
    auto ellipseRow = [&](double textX, double textY, double centreX, double centreY, double r) {
        if (!ellipse) return;
        c.setDrawWidth(0);
        c.setFillStyle(platform::FillStyle::Transparent);
        c.circle(centreX, centreY, r, Colour::entry(preview ? pal::Teal : pal::Black), 0.20588231);
        c.text(textX, textY, QStringLiteral(" ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円"));
    };
    auto sample = [&](double x1, double x2, double y, double width, platform::PenStyle style, double textY,
                      const QString& t) {
        // The text starts where the sample ends, so x2 sets both; the leading space in each text
        // makes the gap.
        c.setDrawWidth(width);
        c.line(x1, y, x2, y, black, style);
        c.text(x2, textY, t);
    };
    const QString lsText = QStringLiteral(" 直線回帰式"), structuralText = QStringLiteral(" 直線関係式");
    const double sampleWidth = preview ? 0 : 10;
    const double lineY = preview ? T - 20 + d : T - 200, textY = preview ? T - 26 + d : T - 270;
    if (o.PRINT_LINE_LEGEND == 0) {
        const double r = preview ? (full ? 23 : 15) : (full ? 340 : 200);
        const double tx = C + W / 4.5;
        // The centre lies one radius left of the text, so the ellipse's right end meets the text's
        // start; a preview moves it one unit further right.
        ellipseRow(tx, textY, preview ? tx - r + 1 : tx - r, preview ? T - 21 + d : T - 200, r);
    } else if (option == 1 || option == 2) {
        // One line on the plot, one sample, solid in either case because the structural line is
        // solid when it stands alone. With W = 900 it runs 200 units to the right from the middle
        // of the box.
        sample(C, C + W / 4.5, lineY, sampleWidth, platform::PenStyle::Solid, textY,
               option == 1 ? lsText : structuralText);
        const double r = preview ? (full ? 29 : 18) : (full ? 440 : 260);
        const double tx = C + W / 4.5;
        ellipseRow(tx, preview ? T - 40 + d : T - 470, tx - r, preview ? T - 34 + d : T - 400, r);
    } else {
        // Both samples share one row, so the second must start after the first one's text. On
        // full-size paper with W = 6500 the first runs from 1000 to about 2083 past the left edge
        // and the second starts at about 2733, leaving some 650 for the text.
        const double lsFrom = preview ? L + W / numeric::sng(6.3) : L + W / 6.5 + f;
        sample(lsFrom, lsFrom + W / 6, lineY, sampleWidth, platform::PenStyle::Solid, textY, lsText);
        const double sFrom = preview ? L + W / 6 + 120 + e : L + W / 6 + 1450 + e;
        const double sTo = preview ? L + 2 * W / 6 + 120 + e : sFrom + W / 6.5;
        // Width and style repeat those the structural line has on the plot when both lines are
        // shown; a change in the page rows has to be made here as well.
        sample(sFrom, sTo, lineY, preview ? 0 : 2, preview ? platform::PenStyle::Dotted : platform::PenStyle::Dashed,
               textY, structuralText);
        const double r = preview ? (full ? 23 : 15) : (full ? 330 : 200);
        // This is the end of the least-squares sample, so the ellipse's text lines up above that
        // line's text.
        const double tx = preview ? L + W / 6.3 + W / 6 : L + W / 6.5 + W / 6 + f;
        ellipseRow(tx, preview ? T - 41 + d : T - 475, preview ? tx - r + 1 : tx - r, preview ? T - 36 + d : T - 400,
                   r);
    }
    c.setDrawWidth(0);
}

// The reduced pairs' Syx flags, and the lines a preview leaves for the
// printed page; paper reads the main window's divisions again.
void keepPageLines(PageWriteBack& out, const stats::ScatterStats& st, bool reduced, bool preview)
{
    // With every pair shown the flags are left alone, since pageStats has taken them from the
    // session and computed none.
    if (reduced) keepSyxFlags(out, st.flags);
    // The preview leaves the lines it draws for the printed page.
    if (preview) {
        out.lsLine = LinePair{st.a, st.b};
        // The coefficients are handed on only when the line exists, but the flag is set either
        // way. Without that, paper could take an older line left in the records for the current
        // one.
        if (st.structuralLine) out.demingLine = LinePair{st.a2, st.b2};
        out.demingLineUnavailable = !st.structuralLine;
    }
}

// Labels: the main graph's texts.
void drawScaleLabels(platform::Canvas& c, const Frame& f, const Page5Layout& l, const records::MainGraphSettings& g,
                     int divisions, int pageScale)
{
    const present::plot::PlotBox& b = f.b;
    present::plot::AxesStyle a;
    a.left = b.left, a.top = b.top, a.right = b.right, a.bottom = b.bottom;
    a.xDivisions = a.yDivisions = divisions;
    std::vector<QString> xs(std::size_t(divisions + 1)), ys(std::size_t(divisions + 1));
    for (int k = 0; k <= divisions; ++k) {
        // With 5 divisions the texts are the minimum, ticks 1 to 4 and the maximum. The caller
        // admits 4 to 10 divisions, so the tick index stays between 1 and 9.
        const std::string& xt = k == 0 ? g.X_MIN_TEXT : k == divisions ? g.X_MAX_TEXT : g.X_TICK_TEXT[std::size_t(k)];
        const std::string& yt = k == 0 ? g.Y_MIN_TEXT : k == divisions ? g.Y_MAX_TEXT : g.Y_TICK_TEXT[std::size_t(k)];
        xs[std::size_t(k)] = labelField(xt);
        ys[std::size_t(k)] = QString::fromStdString(yt);
    }
    drawXLabelRow(c, b, divisions, xLabelEvery(divisions, pageScale), xs,
                  {l.xLabelSize, l.xShiftPoint, l.xShiftPlain, l.xLabelDy});
    present::plot::TickLabelStyle ly;
    ly.size = l.yLabelSize;
    // The Y labels are thinned by the number of divisions alone, while the X labels above also
    // depend on the page scale, as they compete for width.
    ly.every = present::plot::monitorLabelStep(divisions);
    ly.dx = l.yLabelDx;
    ly.dy = l.yLabelDy;
    present::plot::drawTickLabels(c, a, present::plot::Axis::Y, ly, ys);
}

// Axis titles, placed by the lengths of the titles and of the maxima.
void drawAxisTitles(platform::Canvas& c, const Frame& f, const Page5Layout& l, const records::MainGraphSettings& g,
                    bool preview)
{
    const present::plot::PlotBox& b = f.b;
    // Lengths are CP932 bytes of the trimmed texts, so a full-width character counts twice, in
    // line with its width. They stand in for a measured text width when the titles are centred
    // below.
    const int t = cp932::byteLength(numeric::trim(g.X_AXIS_TITLE)),
              m = cp932::byteLength(numeric::trim(g.Y_AXIS_TITLE));
    const int ny = cp932::byteLength(numeric::trim(g.Y_MAX_TEXT)),
              nx = cp932::byteLength(numeric::trim(g.X_MAX_TEXT));
    const double w = f.w, h = b.bottom - b.top;
    const Colour black = present::plot::palette::black();
    c.setFont(present::plot::mincho(), l.axisTitleSize);
    c.setTextColour(black);
    const QString xTitle = QString::fromStdString(numeric::trim(g.X_AXIS_TITLE));
    const QString yTitle = QString::fromStdString(numeric::trim(g.Y_AXIS_TITLE));
    if (preview) {
        c.text(b.left + w / 2 - 3.5 * t, b.bottom + 30, xTitle);
        c.turnedText(b.left - (14.0 * ny + 14) - 5, b.top + h / 2 + 3.5 * m, yTitle, black);
    } else {
        // Half the title's length is taken as 40 per byte, so a title of 10 bytes starts 400 left
        // of the middle. Longer maxima push the titles outwards: 5 bytes give 475 below the box
        // for X and 900 to its left for Y.
        c.text(b.left + w / 2 - 40.0 * t, b.bottom + 25.0 * nx + 350, xTitle);
        c.turnedText(b.left - 100.0 * ny - 400, b.top + h / 2 + 40.0 * m, yTitle, black);
    }
}

}  // namespace

// Collects what the page leaves in the records first, then draws from the back forwards: ellipse,
// axes and lines, points, labels, statistics, titles and legend. The session is read-only here, so
// a preview's lines reach the paper page only after the returned record has been written back.
PageWriteBack drawScatterPage(platform::Canvas& c, const PageDevice& dev, const records::Session& s)
{
    const records::ReportOptions& o = s.report;
    const bool preview = dev.medium == Medium::Preview;
    const Page5Layout l = layoutFor(dev, s);

    const PrologueRow& prologue = pageSlot(5)->prologue;
    PageWriteBack out;
    const PageStart start = startPage(c, dev, s, prologue, out);
    const stats::PageSelection& sel = start.sel;
    const stats::ScatterStats st = pageStats(s, sel);
    // r's label as the calculation stored it, or from the kept pairs' test.
    const std::string rLabel = sel.reduced ? present::plot::compactLabel(st.rVerdict) : s.calc.PEARSON_SIGNIF_SHORT;
    keepPageLines(out, st, sel.reduced, preview);
    const std::size_t n = sel.pairs.size();
    const PairFigures pairs = pairFigures(sel.pairs);
    const stats::PairPass& pass = pairs.pass;
    keepPairFigures(out, pairs);
    // The guides are kept from paper alone, whereas the pair figures just above are kept from both
    // media.
    if (!preview) keepDiffGuides(out, s.data.DECIMAL_PLACES, pass, n);

    // This follows the keeping of the figures, so a page of title lines alone still returns the
    // statistics of its pairs.
    if (endsWithTitles(c, dev, s, prologue, start, l.titles)) return out;

    const records::MainGraphSettings& g = s.mainGraph;
    const present::plot::PlotBox& b = l.box;
    const Frame f{b,
                  b.right - b.left,
                  b.right - b.left,
                  {g.SCALE_X[1], g.SCALE_X[3], g.SCALE_Y[1], g.SCALE_Y[3], g.AXIS_DIVISIONS}};
    const int divisions = std::max(0, g.AXIS_DIVISIONS);

    // The lines: the page's own on a preview, those the preview left on paper.
    const int option = o.SCATTER_LINES_OPTION;
    present::plot::scatter::Input in;
    in.scale = f.sc;
    // The ellipse's limits are read from the label texts, not from SCALE_X and SCALE_Y. Where both
    // ends of an axis read the same, there is no span to place the ellipse in and it is left out.
    const double x0 = numeric::readValue(g.X_MIN_TEXT, numeric::Overflow::Zero),
                 x1 = numeric::readValue(g.X_MAX_TEXT, numeric::Overflow::Zero);
    const double y0 = numeric::readValue(g.Y_MIN_TEXT, numeric::Overflow::Zero),
                 y1 = numeric::readValue(g.Y_MAX_TEXT, numeric::Overflow::Zero);
    if (o.PRINT_ELLIPSE > 0 && x1 != x0 && y1 != y0) {
        in.ellipse = stats::ellipsePath(st.meanX, st.meanY, st.sdX, st.sdY, st.r, l.ellipseCount, l.ellipseStep);
        in.ellipseXMin = x0, in.ellipseXMax = x1, in.ellipseYMin = y0, in.ellipseYMax = y1;
    }
    using Step = present::plot::scatter::Step;
    using StepAt = present::plot::scatter::StepAt;
    // The ellipse has a pass of its own so that a preview can clip it alone: FullView must follow
    // it, or the labels and titles outside the box would be cut as well.
    present::plot::scatter::draw(
        c, present::plot::scatter::build(
               in, scatterRow(dev, l, o,
                              preview ? std::vector<StepAt>{Step::Clip, Step::Ellipse, Step::FullView}
                                      : std::vector<StepAt>{Step::Ellipse})));
    if (!preview) drawFileNameLine(c, dev, o.PRINT_FILE_NAME, s.data.DATA_NAME);

    // The same input serves the second pass, and the ellipse must not go with it.
    in.ellipse.clear();
    // Option 1 hides the structural line, 2 hides the least-squares line, and other values allow
    // both. Paper takes its coefficients from the records, but this page's own statistics still
    // decide whether a line may appear.
    in.leastSquares = {preview ? st.a : s.stats.LS_LINE_INTERCEPT, preview ? st.b : s.stats.LS_LINE_SLOPE,
                       option != 2 && st.lsLine};
    in.structural = {preview ? st.a2 : s.stats.DEMING_LINE_INTERCEPT, preview ? st.b2 : s.stats.DEMING_LINE_SLOPE,
                     option != 1 && st.structuralLine && (preview || !s.stats.DEMING_LINE_UNAVAILABLE)};
    // The pairs; a centre outside the box is left out, red or not.
    const present::plot::MarkerStyle marker = present::plot::reportMarker(o.POINT_MARKER, dev.marker);
    std::vector<char> flags;
    // Without a marker there are no points to draw, so the pairs stay empty and the outlier test
    // is skipped. Otherwise there is one flag per pair in the same order, all zero when outliers
    // are not marked.
    if (marker.kind != present::plot::MarkerKind::None) {
        flags = marksOutliers(s)
                    ? stats::outlierFlags(stats::outlierScreen(sel.pairs, pass.meanAbsDiff, s.data.DECIMAL_PLACES), n)
                    : std::vector<char>(n, 0);
        in.pairs = sel.pairs;
        in.flagged = flags;
    }
    in.markers = {marker, present::plot::asOutlier(marker)};
    // The axis lines are drawn a second time to restore them where a fitted line has crossed them:
    // after both lines on a preview, but before the structural line on paper. The points come last
    // so that no line covers them.
    const std::vector<StepAt> steps =
        preview ? std::vector<StepAt>{Step::AxisLines,  Step::Axes,           Step::LeastSquares,
                                      Step::Structural, {Step::AxisLines, 0}, Step::Points}
                : std::vector<StepAt>{Step::AxisLines, Step::Axes,       Step::LeastSquares,
                                      Step::AxisLines, Step::Structural, Step::Points};
    present::plot::scatter::draw(c, present::plot::scatter::build(in, scatterRow(dev, l, o, steps)));

    // Outside 4 to 10 divisions the scale goes unlabelled; the upper limit also keeps the tick
    // texts within their array.
    if (divisions >= 4 && divisions <= 10) drawScaleLabels(c, f, l, g, divisions, o.PAGE_SCALE);

    // The statistics block.
    if (o.STATS_POSITION != 3) {
        // Position 2 is the box's top left corner, 3 means no block, and any other value falls
        // back to the bottom centre.
        const QPointF base = o.STATS_POSITION == 2 ? l.statsPos2 : l.statsPos1;
        c.setFont(present::plot::mincho(), l.statsSize);
        c.setTextColour(present::plot::palette::black());
        // Each text carries its own row number, so its height does not depend on how many texts
        // come before it: on full-size paper row 2 lies 320 below the base.
        for (const present::plot::StatsRow& r : present::plot::scatterStatsRows(st, rLabel, option))
            c.text(base.x() + l.statsDx, base.y() + r.row * l.statsPitch, QString::fromStdString(r.text));
    }

    drawAxisTitles(c, f, l, g, preview);
    drawLegend(c, dev, b, o);
    drawTitleBlock(c, start.titles, l.titles);
    return out;
}

}  // namespace present::pages
