#include "present/pages/accuracy/evaluation_scatter_page.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/number_format.h"
#include "core/numeric/text.h"
#include "present/plot/axes.h"
#include "present/plot/calc_text.h"
#include "present/plot/significance_text.h"
#include "present/plot/graph_plots.h"
#include "present/plot/line_clip.h"
#include "present/plot/monitor_plot.h"
#include "present/plot/placement.h"
#include "present/pages/accuracy/page_numbers.h"
#include "present/pages/page_labels.h"
#include "present/pages/page_frame.h"
#include "present/pages/plot_box.h"
#include "present/pages/title_block.h"
#include "core/stats/relative_difference.h"
#include "present/plot/palette.h"
#include "present/plot/scatter_plot.h"

namespace present::pages::accuracy {

namespace {

using platform::Colour;
namespace pal = platform::pal;

// What the preview and the printed page do differently.
struct ScatterLayout {
    bool axesTwice;   // axes before the grid and again after the line (preview)
    bool doubleAxes;  // two-unit axes of one-unit lines (preview)
    bool yTickAtOrigin;
    platform::Colour bootColour;
    platform::PenStyle bootStyle;
    double lineWidth;  // structural line and legend line sample
    double xShiftDot, xShiftPlain, xDrop;
    double yDx, yDy;
    double statsDx;       // rows start right of the anchor
    double intervalDrop;  // extra drop of the interval rows
    bool syxOnFourthRow;  // Syx' at anchor + 3S whatever the shift
    double statsSize, statsStep, smallSize, smallStep, intervalSize, smallIntervalSize;
    // Axis titles: X at mid - xPerByte t, B + xDrop + xPerLabelByte nx;
    // Y turned at L - yPerLabelByte ny - yGap, mid + yPerByte m.
    double xTitlePerByte, xTitleDrop, xTitlePerLabelByte;
    double yTitlePerLabelByte, yTitleGap, yTitlePerByte;
    bool lengthsFromLabels;  // layout lengths from the built labels (paper)
    // Legend.
    double insetLarge, insetSmall, legendDrop, sampleLength, sampleY, textRise;
    platform::Colour bootSampleColour;
    platform::PenStyle bootSampleStyle;
    // Title block.
    double titleY, titlePerLabelByte;
    std::array<double, 3> perByte, gap;
};

const ScatterLayout& layoutOf(Medium m)
{
    // A table laid out by hand.
    // clang-format off
    static const ScatterLayout preview{
        true, true, true, present::plot::palette::silver(), platform::PenStyle::Dotted, 1,
        128, 134, 6, -95, -7, 15, 0, false, 12, 13, 10, 11, 10, 8,
        3.5, 30, 0, 14, 19, 3.5, false,
        140, 90, 12, 40, 55, 5, present::plot::palette::gray(), platform::PenStyle::Dotted,
        85, 0, {8, 7, 6}, {17, 15, 13}};
    static const ScatterLayout paper{
        false, false, false, present::plot::palette::gray(), platform::PenStyle::Dashed, 10,
        1280, 1360, 80, -950, -60, 150, 30, true, 12, 160, 10, 140, 10, 8,
        40, 250, 25, 100, 400, 40, true,
        2200, 1000, 150, 600, 650, 60, present::plot::palette::black(), platform::PenStyle::Dashed,
        900, 30, {100, 90, 80}, {220, 200, 200}};
    // clang-format on
    return m == Medium::Preview ? preview : paper;
}

using present::plot::q;

int trimmedBytes(const std::string& s) { return cp932::byteLength(numeric::trim(s)); }

// The page's parts, drawn on one canvas with one layout and one box.
struct ScatterFrame {
    platform::Canvas& c;
    const PageDevice& row;
    const ScatterLayout& l;
    const ScatterPageInput& in;
    bool preview;
    double L, T, R, B;

    void title(int nx) const;
    present::plot::scatter::PlotRow scatterRow(bool bootLines) const;
    void tickLabels(int D) const;
    void statsBlock(const stats::ScatterStats& printed, const stats::ScatterStats& own, std::size_t n,
                    bool bootLines) const;
    void axisTitles(const std::string& yMaxLabel, int nx) const;
    void legend(bool bootLines) const;
};

void ScatterFrame::title(int nx) const
{
    TitleBlockRow t;
    t.anchor = TitleBlockRow::Anchor::Centre;
    if (preview) {
        t.x = row.sheet.center().x();
    } else {
        t.x = 4350;
        if (in.orientation == 2) t.x += in.pageScale == 1 ? 1300 : in.pageScale == 2 ? 1400 : 0;
    }
    t.y = B + l.titleY + l.titlePerLabelByte * nx;
    t.perByte = l.perByte;
    t.gap = l.gap;
    drawTitleBlock(c, readTitleTriple(in.titleStore, in.titleFile, 11), t);
    c.setDrawWidth(0);
}

// The panel: the left and bottom axis lines, the dotted grid and the scale
// marks, the bootstrap lines, the structural line and the points whose
// centre lies in the box, in the page's numbers.
present::plot::scatter::PlotRow ScatterFrame::scatterRow(bool bootLines) const
{
    using Step = present::plot::scatter::Step;
    present::plot::scatter::PlotRow r = present::plot::scatter::axisLinesRow(
        {L, T, R, B}, in.printGrid > 0, row.tickLength, row.tickPen, l.yTickAtOrigin);
    if (l.axesTwice) {
        r.steps = {Step::AxisLines, Step::Grid, Step::Ticks};
        if (bootLines) r.steps.insert(r.steps.end(), {Step::Replicate, Step::Ticks});
    } else {
        if (bootLines) r.steps.push_back(Step::Replicate);
        r.steps.insert(r.steps.end(), {Step::Grid, Step::Ticks});
    }
    r.steps.insert(r.steps.end(), {Step::Structural, Step::AxisLines, Step::Points});
    r.axisLineWidth = row.framePen;
    r.doubledAxisLines = l.doubleAxes;
    r.axes.gridColumnsFirst = true;
    r.structural = {present::plot::palette::black(), platform::PenStyle::Solid, l.lineWidth};
    r.replicate = {l.bootColour, l.bootStyle, 0};
    return r;
}

// The labels of the scale marks.
void ScatterFrame::tickLabels(int D) const
{
    present::plot::AxesStyle s;
    s.left = L, s.top = T, s.right = R, s.bottom = B;
    s.xDivisions = s.yDivisions = D;
    std::vector<QString> xt = in.xTexts;
    xt.resize(std::size_t(D) + 1);
    for (QString& t : xt) t = labelField(t.toStdString());
    const double size = row.fontOf(TextRole::TickLabel);
    drawXLabelRow(c, present::plot::PlotBox{L, T, R, B}, D, xLabelEvery(D, in.pageScale), xt,
                  {size, l.xShiftDot, l.xShiftPlain, l.xDrop});
    std::vector<QString> yt = in.yTexts;
    yt.resize(std::size_t(D) + 1);
    present::plot::TickLabelStyle ys;
    ys.size = size;
    ys.every = present::plot::monitorLabelStep(D);
    ys.dx = l.yDx;
    ys.dy = l.yDy;
    if (ys.every > 0) present::plot::drawTickLabels(c, s, present::plot::Axis::Y, ys, yt);
}

// The statistics rows at the chosen corner; the bootstrap option puts the
// two intervals in place of Syx' or leaves it out.
void ScatterFrame::statsBlock(const stats::ScatterStats& printed, const stats::ScatterStats& own, std::size_t n,
                              bool bootLines) const
{
    const Colour black = present::plot::palette::black();
    const double W = R - L;
    QPointF anchor;
    if (in.statsPosition == 1) {
        anchor = QPointF(L + W / 2, B - 60);
        if (!preview) anchor = in.pageScale == 1 ? QPointF(L + W / 2, B - 850) : QPointF(L + W / 2 - 100, B - 700);
    } else {
        anchor = preview ? QPointF(L + 5, T + 5) : QPointF(L + 50, T + 90);
    }
    const bool full = in.pageScale == 1;
    const double size = full ? l.statsSize : l.smallSize, S = full ? l.statsStep : l.smallStep;
    const double intervalSize = full ? l.intervalSize : l.smallIntervalSize;
    const double shift = bootLines ? S : 0;
    // The rows of the structural form of the scatter pages; the bootstrap
    // option puts the two intervals in place of Syx' or leaves it out.
    stats::ScatterStats shown = printed;
    shown.n = n;
    shown.structuralLine = own.structuralLine && printed.structuralLine;
    shown.syx2Available = own.syx2Available && printed.syx2Available;
    std::vector<std::string> rows;
    const std::string rLabel = in.printed ? in.printedRLabel : present::plot::compactLabel(own.rVerdict);
    for (const present::plot::StatsRow& r : present::plot::scatterStatsRows(shown, rLabel, 2)) rows.push_back(r.text);
    if (in.bootLinesOption != 1) rows.resize(3);
    if (bootLines) {
        const auto& t = in.limitTexts;
        rows.push_back("傾き(b')の信頼区間＝ " + t[0] + "～" + t[1]);
        rows.push_back("切片(a')の信頼区間＝ " + t[2] + "～" + t[3]);
    }
    c.setFont(present::plot::mincho(), size);
    c.setTextColour(black);
    const double x = anchor.x() + l.statsDx;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        double y = anchor.y() + double(k) * S - shift;
        if (k >= 3 && bootLines) {
            c.setFontSize(intervalSize);
            y += l.intervalDrop;
        } else if (k == 3 && l.syxOnFourthRow) {
            y = anchor.y() + 3 * S;
        }
        c.text(x, y, q(rows[k]));
    }
}

void ScatterFrame::axisTitles(const std::string& yMaxLabel, int nx) const
{
    const Colour black = present::plot::palette::black();
    const double W = R - L, H = B - T;
    const std::string xTitle = numeric::trim(in.xTitle), yTitle = numeric::trim(in.yTitle);
    const int t = cp932::byteLength(xTitle), mb = cp932::byteLength(yTitle);
    const int ny = trimmedBytes(l.lengthsFromLabels ? yMaxLabel : in.yMaxText);
    c.setFont(present::plot::mincho(), row.fontOf(TextRole::AxisTitle));
    c.setTextColour(black);
    c.text(L + W / 2 - l.xTitlePerByte * t, B + l.xTitleDrop + l.xTitlePerLabelByte * nx, q(xTitle));
    const double yPerLabel = preview ? row.fontOf(TextRole::AxisTitle) : l.yTitlePerLabelByte;
    const double yGap = preview ? row.fontOf(TextRole::AxisTitle) + 5 : l.yTitleGap;
    c.turnedText(L - yPerLabel * ny - yGap, T + H / 2 + l.yTitlePerByte * mb, q(yTitle), black);
}

// The line samples under the plot.
void ScatterFrame::legend(bool bootLines) const
{
    const Colour black = present::plot::palette::black();
    c.setFont(present::plot::mincho(), row.fontOf(TextRole::Legend));
    c.setTextColour(black);
    double inset = l.insetLarge, drop = 0;
    if (in.printLineLegend == 1) {
        if (in.bootLegend == 0 || in.bootLinesOption == 1) inset = l.insetSmall;
        c.setDrawWidth(l.lineWidth);
        c.line(R - inset, B + l.sampleY, R - inset + l.sampleLength, B + l.sampleY, black, platform::PenStyle::Solid);
        c.text(R - inset + l.sampleLength, B + l.sampleY - l.textRise, QStringLiteral(" 直線関係式"));
        drop = l.legendDrop;
    }
    if (in.bootLegend > 0 && bootLines) {
        c.setDrawWidth(0);
        const double y = B + l.sampleY + drop;
        c.line(R - l.insetLarge, y, R - l.insetLarge + l.sampleLength, y, l.bootSampleColour, l.bootSampleStyle);
        c.text(R - l.insetLarge + l.sampleLength, y - l.textRise, QStringLiteral(" ブートストラップ・サンプル"));
    }
    c.setDrawWidth(0);
}

}  // namespace

std::vector<QString> scaleLabelTexts(double min, double step, double max, int divisions, int decimals, bool yAxis)
{
    std::vector<QString> out(std::size_t(std::clamp(divisions, 0, 100)) + 1);
    if (!(yAxis ? numeric::yMask(decimals) : numeric::xMask(decimals))) return out;
    const int n = int(out.size()) - 1;
    out.front() = inMask(min, decimals, yAxis);
    if (n > 0) out.back() = inMask(max, decimals, yAxis);
    // The inner values as the main window forms its tick texts.
    for (int k = 1; k < n; ++k) out[std::size_t(k)] = inMask(min + k * step, decimals, yAxis);
    return out;
}

ScatterPageResult drawEvaluationScatterPage(platform::Canvas& c, const PageDevice& row, const ScatterPageInput& in)
{
    ScatterPageResult res;
    const ScatterLayout& l = layoutOf(row.medium);
    const bool preview = row.medium == Medium::Preview;
    const QRectF box = plotRect({PlotShape::Square, row.medium, in.orientation, in.pageScale});
    const double L = box.left(), T = box.top(), R = box.right(), B = box.bottom();

    // The pairs on the page, their relative differences and statistics: a
    // preview leaves them behind even when it prints the title alone.
    const std::vector<stats::PagePair> pairs =
        stats::evalSelection(in.pairs1, in.pairCount, in.outliersRemoved, in.outlierList1, in.outlierCount).pairs;
    const std::size_t n = pairs.size();
    res.mean.resize(n);
    res.diff.resize(n);
    res.rel.resize(n);
    const stats::DiffPass pass = stats::differencePass(pairs, res.mean, res.diff, res.rel);
    // The figures of the calculation, on paper as on the screen.
    res.own = stats::scatterStats(pairs, in.lambdaText);

    c.setDrawWidth(0);
    drawFileNameLine(c, row, in.printFileName, in.dataName);

    const int D = in.divisions;
    const bool labelled = D >= 4 && D <= 10;
    const std::string xMaxLabel = labelled && !in.xTexts.empty() ? in.xTexts.back().toStdString() : std::string();
    const std::string yMaxLabel = labelled && !in.yTexts.empty() ? in.yTexts.back().toStdString() : std::string();
    const int nx = in.titleOnly != 0 ? 0 : trimmedBytes(xMaxLabel);

    const ScatterFrame f{c, row, l, in, preview, L, T, R, B};
    if (in.titleOnly != 0) {
        f.title(nx);
        return res;
    }

    const bool bootLines = in.bootLinesOption == 2;
    // The line drawn: the page's own on a preview, the printed one on paper.
    const stats::ScatterStats& printed = in.printed ? *in.printed : res.own;
    const stats::ScatterStats& drawn = preview ? res.own : printed;

    // Points, outliers in red.
    stats::RelDiffScreen screen = stats::relDiffScreen(res.rel, pass.fourMeanRel);
    if (!(in.switchOn && !in.outliersRemoved && in.markOutliers > 0)) screen.flagged.assign(n, 0);
    const present::plot::MarkerStyle marker = present::plot::reportMarker(in.pointMarker, row.marker);

    present::plot::scatter::Input scatter;
    scatter.scale = {in.xMin, in.xMax, in.yMin, in.yMax, std::clamp(D, 0, 1000)};
    if (bootLines) {
        const int reps =
            std::min<int>(in.replications, int(std::min(in.bootSlopes1.size(), in.bootIntercepts1.size())) - 1);
        for (int k = 1; k <= reps; ++k)
            scatter.replicates.push_back({in.bootIntercepts1[std::size_t(k)], in.bootSlopes1[std::size_t(k)], true});
    }
    scatter.structural = {drawn.a2, drawn.b2, drawn.structuralLine};
    if (marker.kind != present::plot::MarkerKind::None) {
        scatter.pairs = pairs;
        scatter.flagged = screen.flagged;
    }
    scatter.markers = {marker, present::plot::asOutlier(marker)};
    present::plot::scatter::draw(c, present::plot::scatter::build(scatter, f.scatterRow(bootLines)));

    if (labelled) f.tickLabels(D);
    if (in.statsPosition == 1 || in.statsPosition == 2) f.statsBlock(printed, res.own, n, bootLines);
    f.axisTitles(yMaxLabel, nx);
    f.legend(bootLines);

    f.title(nx);
    return res;
}

}  // namespace present::pages::accuracy
