#include "present/pages/report_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/numeric/cp932.h"
#include "core/numeric/number_format.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "core/numeric/written.h"
#include "present/plot/axes.h"
#include "present/plot/calc_text.h"
#include "present/plot/significance_text.h"
#include "present/plot/graph_plots.h"
#include "present/plot/scatter_plot.h"
#include "present/plot/symmetric_plot.h"
#include "present/plot/line_clip.h"
#include "present/plot/markers.h"
#include "present/pages/page_frame.h"
#include "present/pages/page_labels.h"
#include "present/pages/page_numbers.h"
#include "present/pages/page_prologue.h"
#include "present/pages/page_slots.h"
#include "present/pages/title_block.h"
#include "core/stats/graph_figures.h"
#include "present/plot/palette.h"

namespace present::pages {

namespace {

using platform::Colour;
namespace pal = platform::pal;

using present::plot::palette::black;
using present::plot::q;

// Everything of a graph page (1, the whole screen; 6, all graphs) that
// differs between the pages and between the preview and paper: places, sizes
// and pens. A preview measures in window pixels with fonts by pixel height;
// paper in 1/1000 inch with fonts in points.
struct Rect4 {
    double left = 0, top = 0, right = 0, bottom = 0;
    present::plot::PlotBox box() const { return {left, top, right, bottom}; }
};

struct GraphPageLayout {
    // The boxes: difference and residual by whether the difference plot's X
    // scale is the main graph's (`Same`) or not, and the scatter.
    Rect4 diffSame, diffOther, residSame, residOther, scatter;
    double titleReferenceBottom = 0;  // title lines hang from it (0: the scatter's bottom)
    // X end labels of the difference plot (its own scale only).
    double endSize = 12, endShiftPoint = 50, endShiftPlain = 45, endDy = 7;
    double zeroWidth = 0, frameWidth = 2;
    double tickWidth = 0, xTickLength = 4, crossTick = 2, yTickLength = 3;
    double labelSize = 12, labelDx = -82, labelDy = -5;  // level labels
    bool page6Labels = false;                            // page 6's label sets and tick thinning by scale
    // Turned titles of the small plots: x = L - titleDx (- the label room on
    // paper), y from the box top or its middle.
    double plotTitleSize = 12, titleDx = 70;
    bool titleFromMiddle = false, titleAfterLabels = false, titleRoom = false;
    // Paper's label room: the lowest printed label (page 1) or the level -D
    // label printed or not (page 6).
    bool roomFromBottomLevel = false;
    QString diffTitleDuplicates = QStringLiteral("差(Ｘ1－Ｘ2)"), diffTitlePlain = QStringLiteral("差(Ｘ－Ｙ)");
    double diffTitleDyDuplicates = 80, diffTitleDyPlain = 75;
    QString residTitle = QStringLiteral("残差(標準化残差)");
    double residTitleDy = 91;
    // Text blocks of page 1: anchor A = R + (R - L) / 2 - anchorBack, lines
    // at A + lineIndent, `pitch` apart.
    bool textBlocks = true;
    double anchorBack = 70, lineIndent = 15, pitch = 16, blockSize = 12, verdictSize = 10;
    double markSize = 10, hatSize = 24;
    QPointF sMark{77, 18}, vMark{64, 34}, hat{95, 45};  // from (x0, box top)
    // Outlier legend: dot and text from (A, box top) or (A, box bottom).
    double legendRadius = 2;
    bool legendFromBottom = false;
    QPointF legendDot{20, 98}, legendText{30, 93};
    bool clip = true;  // preview: plots clipped; paper: points outside skipped
    // Ellipse: preview inside the scatter step, paper first on the sheet.
    bool ellipseFirst = false;
    double ellipseWidth = 0, ellipseStep = 0.05;
    int ellipsePoints = 129;
    // Scatter grid and ticks.
    present::plot::GridKind scatterGrid = present::plot::GridKind::Dots;
    present::plot::Placement scatterPlacement = present::plot::Placement::Fractional;
    bool gridColumnsFirst = false, ticksToFarCorner = true;
    double scatterTickWidth = 2, scatterTickLength = 3;
    double lsWidth = 1, structuralWidth = 1;
    platform::PenStyle structuralStyle = platform::PenStyle::Dotted;
    // Scatter numbers: X turned at (x_k + xNumberDx, B + xNumberDy), Y at
    // (L + yNumberDx, y_k + yNumberDy), the top one at + topNumberDy.
    double numberSize = 12, xNumberDx = -6, xNumberDy = 125, yNumberDx = -82, yNumberDy = -6, topNumberDy = -6;
    // Axis titles; len the bytes of the title, m of X_MAX_TEXT (mY of
    // Y_MAX_TEXT): Y turned at (L - yTitleDx - yTitleMaxBytes mY [- room],
    // Cy + perByte len / 2 + yTitleDy); X at (Cx - perByte len / 2 - xTitleDx,
    // B + xTitleMaxBytes m + xTitleDy).
    double scatterTitleSize = 14, titlePerByte = 7;
    double yTitleDx = 70, yTitleMaxBytes = 0, yTitleDy = 0;
    bool yTitleAfterRoom = false;
    double xTitleDx = 0, xTitleMaxBytes = 3.5, xTitleDy = 30;
    std::string syx2Caption = "Syx'＝ ";
    // Line legend: samples from (R + from, base + dy) to (R + to, ...) with
    // base = B + legendMaxBytes m; texts at (R + textDx, base + textDy).
    struct Sample {
        bool structural;
        double from, to, dy, width, textDx, textDy;
    };
    std::vector<Sample> samples{{false, 30, 80, -35, 0, 80, -41}, {true, 30, 80, -19, 0, 80, -25}};
    double legendMaxBytes = 0, legendSize = 12;
    bool legendNeedsOption = false;  // page 6: only with PRINT_LINE_LEGEND
    // Ellipse legend from R and B.
    QPointF ellipseLegendCentre{55, -4}, ellipseLegendText{80, -9};
    double ellipseLegendRadius = 25;
    Colour ellipseColour = present::plot::palette::teal();
    // Title lines: at (titleX, bottom + titleMaxBytes m + titleDy).
    TitleBlockRow title{TitleBlockRow::Anchor::Left, 300, 0, {}, {17, 15, 13}};
    double titleDy = 92, titleMaxBytes = 0;
    int page = 1;  // its row of the page table (prologue, title triple)
    // The shared fields the page's statistics go to.
    PrologueWrites writes{true, true};
};

GraphPageLayout page1Preview()
{
    GraphPageLayout l;
    l.diffSame = {360, 160, 530, 250};
    l.diffOther = {360, 45, 530, 135};
    l.residSame = {360, 55, 530, 145};
    l.residOther = {360, 160, 530, 250};
    l.scatter = {360, 265, 530, 435};
    return l;
}

GraphPageLayout page1Paper()
{
    GraphPageLayout l;
    l.diffSame = {1700, 3200, 5100, 5000};
    l.diffOther = {1700, 1000, 5100, 2800};
    l.residSame = {1700, 1100, 5100, 2900};
    l.residOther = {1700, 3200, 5100, 5000};
    l.scatter = {1700, 5300, 5100, 8700};
    l.endSize = 10;
    l.endShiftPoint = 580;
    l.endShiftPlain = 520;
    l.endDy = 70;
    l.zeroWidth = 10;
    l.frameWidth = 20;
    l.tickWidth = 10;
    l.xTickLength = 50;
    l.crossTick = 25;
    l.yTickLength = 50;
    l.labelSize = 10;
    l.labelDx = -970;
    l.labelDy = -65;
    l.plotTitleSize = 10;
    l.titleDx = 400;
    l.titleFromMiddle = l.titleAfterLabels = l.titleRoom = true;
    l.diffTitleDyDuplicates = 420;
    l.diffTitleDyPlain = 350;
    l.residTitleDy = 550;
    l.anchorBack = 1400;
    l.lineIndent = 150;
    l.pitch = 200;
    l.blockSize = 10;
    l.markSize = 8;
    l.hatSize = 20;
    l.sMark = {890, 230};
    l.vMark = {750, 430};
    l.hat = {1120, 590};
    l.legendRadius = 20;
    l.legendFromBottom = true;
    l.legendDot = {200, -150};
    l.legendText = {300, -210};
    l.clip = false;
    l.ellipseFirst = true;
    l.ellipseWidth = 1;
    l.ellipseStep = 0.005;
    l.ellipsePoints = 1281;
    l.scatterGrid = present::plot::GridKind::Line;
    l.scatterPlacement = present::plot::Placement::FlooredScale;
    l.gridColumnsFirst = true;
    l.ticksToFarCorner = false;
    l.scatterTickWidth = 10;
    l.scatterTickLength = 50;
    l.lsWidth = 10;
    l.structuralWidth = 0;
    l.structuralStyle = platform::PenStyle::Dashed;
    l.numberSize = 10;
    l.xNumberDx = -70;
    l.xNumberDy = 1450;
    l.yNumberDx = -970;
    l.yNumberDy = l.topNumberDy = -65;
    l.scatterTitleSize = 12;
    l.titlePerByte = 70;
    l.yTitleDx = 400;
    l.yTitleMaxBytes = 100;
    l.yTitleDy = 70;
    l.xTitleDx = 40;
    l.xTitleMaxBytes = 60;
    l.xTitleDy = 300;
    l.syx2Caption = "Syx' ＝ ";
    l.samples = {{false, 300, 800, -350, 10, 800, -420}, {true, 300, 800, -190, 0, 800, -260}};
    l.legendSize = 10;
    l.ellipseLegendCentre = {550, -30};
    l.ellipseLegendText = {800, -90};
    l.ellipseLegendRadius = 250;
    l.ellipseColour = present::plot::palette::black();
    l.title = {TitleBlockRow::Anchor::Left, 400, 0, {}, {200, 200, 200}};
    l.titleDy = 800;
    l.titleMaxBytes = 60;
    return l;
}

// Page 6's boxes by orientation and scale: difference (same / other scale),
// residual (same / other), scatter. Anything not listed takes the first row.
struct Page6Boxes {
    Rect4 diffSame, diffOther, residSame, residOther, scatter;
};

Page6Boxes page6Boxes(Medium m, int orientation, int scale)
{
    const bool landscape = orientation == 2, half = scale == 2;
    if (m == Medium::Preview) {
        if (half && landscape)
            return {{470, 205, 610, 255},
                    {470, 135, 610, 185},
                    {470, 145, 610, 195},
                    {470, 205, 610, 255},
                    {470, 265, 610, 395}};
        if (half)
            return {{480, 205, 620, 255},
                    {480, 135, 620, 185},
                    {480, 145, 620, 195},
                    {480, 205, 620, 255},
                    {480, 265, 620, 395}};
        return {{460, 185, 620, 255},
                {460, 95, 620, 165},
                {460, 105, 620, 175},
                {460, 185, 620, 255},
                {460, 270, 620, 420}};
    }
    if (landscape && !half)
        return {{4600, 2420, 7000, 3420},
                {4600, 1180, 7000, 2180},
                {4600, 1260, 7000, 2260},
                {4600, 2440, 7000, 3440},
                {4600, 3600, 7000, 6000}};
    if (landscape)
        return {{4900, 2700, 6900, 3500},
                {4900, 1630, 6900, 2430},
                {4900, 1700, 6900, 2500},
                {4900, 2700, 6900, 3500},
                {4900, 3700, 6900, 5700}};
    if (half)
        return {{3200, 3840, 5600, 4840},
                {3200, 2540, 5600, 3540},
                {3200, 2660, 5600, 3660},
                {3200, 3820, 5600, 4820},
                {3200, 5000, 5600, 7400}};
    return {{3100, 3600, 6300, 5000},
            {3100, 1900, 6300, 3300},
            {3100, 2000, 6300, 3400},
            {3100, 3600, 6300, 5000},
            {3100, 5200, 6300, 8400}};
}

GraphPageLayout page6(const PageDevice& dev)
{
    const bool preview = dev.medium == Medium::Preview;
    GraphPageLayout l = preview ? page1Preview() : page1Paper();
    const Page6Boxes b = page6Boxes(dev.medium, dev.orientation, dev.scale);
    l.diffSame = b.diffSame;
    l.diffOther = b.diffOther;
    l.residSame = b.residSame;
    l.residOther = b.residOther;
    l.scatter = b.scatter;
    l.textBlocks = false;
    l.page6Labels = true;
    l.roomFromBottomLevel = true;
    l.plotTitleSize = 10;
    l.ticksToFarCorner = false;
    l.scatterTitleSize = 12;
    l.legendNeedsOption = true;
    l.legendSize = 10;
    l.page = 6;
    l.titleAfterLabels = true;
    // The preview leaves the lines it drew; paper draws what is there.
    l.writes = {preview, false};
    if (preview) {
        l.endDy = 5;
        l.titleFromMiddle = true;
        l.diffTitleDuplicates = QStringLiteral("差(Ｘ1-Ｘ2)");
        l.diffTitlePlain = QStringLiteral("差(Ｘ-Ｙ)");
        l.diffTitleDyDuplicates = 27;
        l.diffTitleDyPlain = 22;
        l.residTitle = QStringLiteral("残 差");
        l.residTitleDy = 12.5;
        l.topNumberDy = -5;
        l.titlePerByte = 6;
        l.xTitleMaxBytes = 3;
        l.samples = {{true, -90, -50, 52, 0, -40, 46}};
        l.legendMaxBytes = 3;
        l.title = {TitleBlockRow::Anchor::Centre, 510, 0, {8, 7, 6}, {17, 15, 13}};
        l.titleDy = 70;
        l.titleMaxBytes = 3;
    } else {
        l.endDy = 60;
        l.crossTick = 30;
        l.labelDx = -950;
        l.yNumberDx = -950;
        l.residTitle = QStringLiteral("残 差");
        l.residTitleDy = 175;
        // The ellipse is the sheet's first drawing: the printer's initial
        // pen, the thinnest line, where page 1 sets a width of its own.
        l.ellipseWidth = 0;
        l.titlePerByte = 80;
        l.yTitleMaxBytes = 0;
        l.yTitleDy = 0;
        l.yTitleAfterRoom = true;
        l.xTitleDx = 0;
        l.xTitleMaxBytes = 25;
        l.xTitleDy = 350;
        l.samples = {{true, -880, -390, 630, 0, -400, 560}};
        l.legendMaxBytes = 25;
        const double shift = dev.orientation == 2 ? (dev.scale == 2 ? 1400 : 1300) : 0;
        l.title = {TitleBlockRow::Anchor::Centre, 4350 + shift, 0, {100, 90, 80}, {220, 200, 200}};
        l.titleDy = 900;
        l.titleMaxBytes = 3;
        if (dev.orientation != 2 && dev.scale == 2) l.titleReferenceBottom = 7600;
    }
    return l;
}

int bytes(const std::string& s) { return cp932::byteLength(numeric::trim(s)); }

// Everything the drawing steps share.
struct GraphPage {
    GraphPage(platform::Canvas& canvas, const PageDevice& device, const records::Session& session,
              GraphPageLayout layout)
        : c(canvas), dev(device), s(session), L(std::move(layout))
    {
    }
    platform::Canvas& c;
    const PageDevice& dev;
    const records::Session& s;
    const GraphPageLayout L;
    PageWriteBack out;  // what the page leaves in the records
    stats::PageStatistics st;
    DifferenceWork dw;
    int d = 0;
    bool sameX = false;
    bool duplicates = false;
    bool markRed = false;  // outliers shown in red
    present::plot::MarkerStyle marker;
    double anchor = 0;  // A
    int indent = 0;     // paper: room of the lowest difference label

    double x0() const { return anchor + L.lineIndent; }

    // The plot itself: the page's pens, the dotted grid when printed, the
    // points cut at the frame or, where the page does not cut, those whose
    // centre lies in the box.
    present::plot::symmetric::PlotRow plotRow(const Rect4& box, int divisions,
                                              std::vector<present::plot::symmetric::StepAt> steps) const
    {
        present::plot::symmetric::PlotRow r;
        r.box = box.box();
        r.steps = std::move(steps);
        r.bottomTick = L.xTickLength;
        r.crossTick = L.crossTick;
        r.leftTick = L.yTickLength;
        r.tickPen = L.tickWidth;
        r.gridPen = 0;
        r.grid = s.report.PRINT_GRID > 0;
        r.gridStyle = platform::PenStyle::Dotted;
        // Page 6 thins its Y ticks to the even levels at 10 divisions and at
        // half size (4 divisions keep every tick).
        r.skipOddYTicks = L.page6Labels && (divisions == 10 || dev.scale == 2) && divisions != 4;
        r.zeroLimitOnLine = true;
        r.pointRule =
            L.clip ? present::plot::symmetric::PointRule::Touching : present::plot::symmetric::PointRule::CentreInBox;
        return r;
    }

    present::plot::SymmetricRow symmetricRow(const Rect4& box) const
    {
        const double top = box.top, bottom = box.bottom;
        present::plot::SymmetricRow r;
        r.box = box.box();
        r.labels.face = present::plot::gothic();
        r.labels.size = L.labelSize;
        r.labels.yDx = L.labelDx;
        r.labels.yDy = L.labelDy;
        r.labelSet = labelSet();
        present::plot::SymmetricTexts& t = r.texts;
        t.face = present::plot::mincho();
        t.textSize = L.blockSize;
        t.figuresAt = {x0(), top};
        t.figureStep = L.pitch;
        t.sMarkAt = QPointF(x0(), top) + L.sMark;
        t.vMarkAt = QPointF(x0(), top) + L.vMark;
        t.hatAt = QPointF(x0(), top) + L.hat;
        t.markSize = L.markSize;
        t.hatSize = L.hatSize;
        t.figureCaptions = {QStringLiteral("差の絶対値の平均値："), QStringLiteral("群内平方和(Ｓ )："),
                            QStringLiteral("誤差分散(Ｖ )："), QStringLiteral("標準偏差(精密度:σ)：")};
        t.sigmaColour = black();
        const double from = L.legendFromBottom ? bottom : top;
        t.legendMarkerAt = QPointF(anchor, from) + L.legendDot;
        t.legendTextAt = QPointF(anchor, from) + L.legendText;
        t.legendRadius = L.legendRadius;
        t.legendSize = 10;
        t.legendOutline = present::plot::palette::red();
        return r;
    }

    void prologue();
    present::plot::scatter::PlotRow scatterRow(std::vector<present::plot::scatter::StepAt> steps) const;
    present::plot::scatter::Input scatterInput() const;
    void ellipse();
    present::plot::SymmetricRow differencePlot();
    void differenceTitle(const present::plot::SymmetricRow& row);
    void precisionBlock(const present::plot::SymmetricRow& row);
    void differencePoints(const present::plot::SymmetricRow& row, const present::plot::symmetric::Model& model);
    void differenceLabels(const present::plot::SymmetricRow& row, double step, int divisions);
    void summary(double top);
    void residualPlot();
    void scatter();
    void scatterTexts();
    void statistics();
    void legends();
    void titleLines(const TitleTriple& titles);

    present::plot::PlotBox scatterBox() const { return L.scatter.box(); }
    present::plot::LevelLabels labelSet() const
    {
        if (!L.page6Labels) return present::plot::LevelLabels::Page1;
        return dev.scale == 1   ? present::plot::LevelLabels::Page6Full
               : dev.scale == 2 ? present::plot::LevelLabels::Page6Half
                                : present::plot::LevelLabels::Page6Other;
    }
    present::plot::ScatterScale scatterScale() const
    {
        const records::MainGraphSettings& g = s.mainGraph;
        return {g.SCALE_X[1], g.SCALE_X[3], g.SCALE_Y[1], g.SCALE_Y[3], g.AXIS_DIVISIONS};
    }
    std::array<present::plot::MarkerStyle, 2> markers() const { return {marker, present::plot::asOutlier(marker)}; }
    // The points in the thinnest pen, cut at the frame where the page cuts
    // (`clip`: the cut starts here).
    std::vector<present::plot::symmetric::StepAt> pointSteps(bool clip) const
    {
        using present::plot::symmetric::Step;
        std::vector<present::plot::symmetric::StepAt> steps;
        if (clip) steps.push_back(Step::Clip);
        steps.push_back({Step::Pen, 0});
        if (marker.kind != present::plot::MarkerKind::None) steps.push_back(Step::Points);
        if (L.clip) steps.push_back(Step::FullView);
        return steps;
    }
    std::span<const char> redFlags() const
    {
        return markRed ? std::span<const char>(dw.outlier) : std::span<const char>();
    }
};

void GraphPage::prologue()
{
    st = pageStatistics(s, preparePage(s, out));
    keepPageStatistics(s, st, L.writes, out);
    d = s.data.DECIMAL_PLACES;
    sameX = diffScaleIsMain(s);
    duplicates = s.graphWindow.PRECISION_MODE > 0;
    markRed = duplicates && !s.outliers.GRAPH_OUTLIERS_REMOVED && s.report.MARK_OUTLIERS > 0;
    marker = present::plot::reportMarker(s.report.POINT_MARKER, dev.marker);
    anchor = L.scatter.right + (L.scatter.right - L.scatter.left) / 2 - L.anchorBack;
}

// The page's scatter row: the frame in the frame pen, grid and ticks, the
// two lines, the frame again and the points whose centre lies in the box.
// Preview: the ellipse in teal, cut at the frame, before all of it; paper:
// black inside the box and white outside, uncut, at the start of the page.
present::plot::scatter::PlotRow GraphPage::scatterRow(std::vector<present::plot::scatter::StepAt> steps) const
{
    const records::ReportOptions& o = s.report;
    present::plot::scatter::PlotRow row;
    row.box = scatterBox();
    row.steps = std::move(steps);
    row.frameWidth = L.frameWidth;
    present::plot::AxesStyle& a = row.axes;
    a.placement = L.scatterPlacement;
    a.drawFrame = false;
    a.grid = o.PRINT_GRID > 0 ? L.scatterGrid : present::plot::GridKind::None;
    a.gridStyle = platform::PenStyle::Dotted;
    a.gridWidth = 0;
    a.gridColumnsFirst = L.gridColumnsFirst;
    a.ticks = true;
    a.tickTo = L.scatterTickLength;
    a.tickWidth = L.scatterTickWidth;
    a.ticksToFarCorner = L.ticksToFarCorner;
    row.lineRule = present::plot::scatter::LineRule::EdgeMoved;
    row.leastSquares = {black(), platform::PenStyle::Solid, L.lsWidth};
    row.structural = {black(), L.structuralStyle, L.structuralWidth};
    row.pointRule = present::plot::scatter::PointRule::FlooredInBox;
    row.pointWidth = 0;
    row.ellipse.inside = L.ellipseFirst ? black() : present::plot::palette::teal();
    if (L.ellipseFirst) row.ellipse.outside = present::plot::palette::white();
    row.ellipseWidth = L.ellipseWidth;
    return row;
}

// The Mahalanobis ellipse of the page's pairs, placed by the main graph's
// scale texts, when the options print it; the lines and points of the pairs.
present::plot::scatter::Input GraphPage::scatterInput() const
{
    const records::ReportOptions& o = s.report;
    const records::MainGraphSettings& g = s.mainGraph;
    present::plot::scatter::Input in;
    in.scale = scatterScale();
    if (o.PRINT_ELLIPSE > 0 && in.scale.xMin != in.scale.xMax && in.scale.yMin != in.scale.yMax) {
        in.ellipse = stats::ellipsePath(st.x.mean, st.y.mean, st.x.sd, st.y.sd, st.r, L.ellipsePoints, L.ellipseStep);
        in.ellipseXMin = numeric::readValue(g.X_MIN_TEXT, numeric::Overflow::Zero);
        in.ellipseXMax = numeric::readValue(g.X_MAX_TEXT, numeric::Overflow::Zero);
        in.ellipseYMin = numeric::readValue(g.Y_MIN_TEXT, numeric::Overflow::Zero);
        in.ellipseYMax = numeric::readValue(g.Y_MAX_TEXT, numeric::Overflow::Zero);
    }
    in.leastSquares = {st.lsIntercept, st.lsSlope, st.lsAvailable};
    in.structural = {st.structuralIntercept, st.structuralSlope, o.PRINT_EQUATION > 0 && st.structuralAvailable};
    if (marker.kind != present::plot::MarkerKind::None) in.pairs = st.pairs;
    in.flagged = redFlags();
    in.markers = markers();
    return in;
}

void GraphPage::ellipse()
{
    present::plot::scatter::draw(
        c, present::plot::scatter::build(scatterInput(), scatterRow({present::plot::scatter::Step::Ellipse})));
}

present::plot::SymmetricRow GraphPage::differencePlot()
{
    const records::ReportOptions& o = s.report;
    const int ny = divisionCount(o.PRINT_DIFF_Y_DIVISIONS);
    using present::plot::symmetric::Step;
    using Steps = std::vector<present::plot::symmetric::StepAt>;
    const Rect4& box = sameX ? L.diffSame : L.diffOther;
    const present::plot::SymmetricRow row = symmetricRow(box);
    const present::plot::PlotBox& b = row.box;
    if (!sameX) {
        // The max text alone decides the shift of both end labels.
        const double shift =
            numeric::trim(o.PRINT_DIFF_X_MAX).find('.') != std::string::npos ? L.endShiftPoint : L.endShiftPlain;
        c.setFont(present::plot::gothic(), L.endSize);
        c.setTextColour(black());
        const auto lo = numeric::formatX(numeric::readValue(o.PRINT_DIFF_X_MIN, numeric::Overflow::Zero), d);
        const auto hi = numeric::formatX(numeric::readValue(o.PRINT_DIFF_X_MAX, numeric::Overflow::Zero), d);
        c.text(b.left - shift, b.bottom + L.endDy, lo ? q(*lo) : QString());
        c.text(b.right - shift, b.bottom + L.endDy, hi ? q(*hi) : QString());
    }
    present::plot::symmetric::draw(
        c, present::plot::symmetric::build(
               {}, plotRow(box, ny, {{Step::Zero, L.zeroWidth}, {Step::Frame, L.frameWidth}})));

    dw = differencePass(s, st.pairs, out);

    const double xlo = numeric::roundR(numeric::readValue(o.PRINT_DIFF_X_MIN, numeric::Overflow::Zero), d);
    const double xhi = numeric::roundR(numeric::readValue(o.PRINT_DIFF_X_MAX, numeric::Overflow::Zero), d);
    const int nx = divisionCount(o.PRINT_DIFF_X_DIVISIONS);
    const double step = numeric::readValue(o.PRINT_DIFF_Y_STEP, numeric::Overflow::Zero);
    present::plot::symmetric::Input in;
    in.x = dw.pairs.mean;
    in.y = dw.pairs.diff;
    in.scale = {xlo, xhi, nx, step, step * ny, ny};
    in.flagged = redFlags();
    in.markers = markers();
    const present::plot::symmetric::Model model = present::plot::symmetric::build(in, plotRow(box, ny, {}));
    present::plot::symmetric::draw(c, model,
                                   Steps{{Step::XTicks, L.tickWidth}, Step::YMarks, {Step::Frame, L.frameWidth}});

    if (!L.titleAfterLabels) differenceTitle(row);
    if (L.textBlocks) precisionBlock(row);
    differencePoints(row, model);
    differenceLabels(row, step, ny);
    if (L.titleAfterLabels) differenceTitle(row);
    return row;
}

void GraphPage::differenceTitle(const present::plot::SymmetricRow& row)
{
    const present::plot::PlotBox& b = row.box;
    const double y =
        (L.titleFromMiddle ? b.zeroY() : b.top) + (duplicates ? L.diffTitleDyDuplicates : L.diffTitleDyPlain);
    c.setFont(present::plot::mincho(), L.plotTitleSize);
    c.turnedText(b.left - L.titleDx - (L.titleRoom ? indent : 0), y,
                 duplicates ? L.diffTitleDuplicates : L.diffTitlePlain, black());
}

void GraphPage::precisionBlock(const present::plot::SymmetricRow& row)
{
    const DifferenceWork& w = dw;
    const records::ReportOptions& o = s.report;
    const double limit = numeric::readValue(o.PRINT_PRECISION_LIMIT, numeric::Overflow::Zero);
    const bool judged = duplicates && limit != 0 && std::isfinite(limit);
    present::plot::drawMeanAbsDiffLine(c, row, w.meanAbsDiff);
    present::plot::drawPrecisionFigures(
        c, row,
        {w.meanAbsDiff, w.figures.s, w.figures.v, stats::sigmaBeside(w.figures.variance, judged ? limit : 0)});
    if (!judged) return;
    const double top = row.box.top;
    c.setFont(present::plot::mincho(), L.blockSize);
    c.setTextColour(black());
    c.text(x0(), top + 4 * L.pitch, QStringLiteral("許容誤差限界値：") + q(o.PRINT_PRECISION_LIMIT));
    // The verdict judges sigma as the pairs give it, not as printed.
    c.setFontSize(L.verdictSize);
    const bool reliable = stats::precisionBelow(w.figures.variance, limit);
    c.setTextColour(Colour::entry(reliable ? pal::Blue : pal::Red));
    c.text(x0(), top + 5 * L.pitch,
           reliable ? QStringLiteral(" ***  精密さは信頼できます！ ***")
                    : QStringLiteral("***  精密さは信頼できません！ ***"));
    c.setTextColour(black());
}

void GraphPage::differencePoints(const present::plot::SymmetricRow& row, const present::plot::symmetric::Model& model)
{
    present::plot::symmetric::draw(c, model, pointSteps(L.clip));
    if (L.textBlocks && markRed && dw.outlierCount > 0) {
        c.setDrawWidth(0);
        present::plot::drawOutlierLegend(c, row);
        c.setFontFace(present::plot::mincho());
    }
}

void GraphPage::differenceLabels(const present::plot::SymmetricRow& row, double step, int divisions)
{
    const std::vector<QString> texts = present::plot::symmetricYTexts(step, divisions, d);
    present::plot::drawSymmetricYLabels(c, row, divisions, texts);
    indent = 0;
    if (L.roomFromBottomLevel) {
        // The level -D label whether printed or not.
        if (present::plot::levelLabelled(present::plot::LevelLabels::ByStep, divisions, 0) && !texts.empty())
            indent = 100 * bytes(texts.front().toStdString());
        return;
    }
    for (int k = -divisions; k <= divisions; ++k) {
        const std::size_t j = std::size_t(k + divisions);
        if (present::plot::levelLabelled(row.labelSet, divisions, k) && j < texts.size() && !texts[j].isEmpty()) {
            indent = 100 * bytes(texts[j].toStdString());
            break;
        }
    }
}

// Means, SDs and ranges of X and Y of the page's pairs; the range texts are
// the evaluated texts of the first smallest and first largest value.
void GraphPage::summary(double top)
{
    c.setFont(present::plot::mincho(), L.blockSize);
    c.setTextColour(black());
    const stats::DuplicateSummary m = stats::duplicateSummary(st.pairs);
    auto value = [](double v) { return numeric::trim(numeric::formatPicture(v, "########.####")); };
    // The evaluated text of a shown pair.
    auto entry = [&](int column, int i) {
        return i >= 0 ? records::pairText(s.data, st.rows[std::size_t(i)], column) : std::string();
    };
    auto range = [&](int column, int lo, int hi) {
        return lo < 0 ? std::string() : entry(column, lo) + " ～ " + entry(column, hi);
    };
    const std::string lines[6] = {
        "平 均 値(Ｘ)：" + value(m.meanX1),
        "平 均 値(Ｙ)：" + value(m.meanX2),
        "標準偏差(Ｘ)：" + value(m.sdX1),
        "標準偏差(Ｙ)：" + value(m.sdX2),
        "範　　囲(Ｘ)：" + range(0, m.minRowX1, m.maxRowX1),
        "範　　囲(Ｙ)：" + range(1, m.minRowX2, m.maxRowX2),
    };
    for (int k = 0; k < 6; ++k) c.text(x0(), top + k * L.pitch, q(lines[k]));
}

void GraphPage::residualPlot()
{
    const records::ReportOptions& o = s.report;
    // The line and Syx the page's own statistics leave, or those it found.
    const records::StatResults& r = s.stats;
    const LinePair line = out.lsLine.value_or(LinePair{r.LS_LINE_INTERCEPT, r.LS_LINE_SLOPE});
    const double residualSd = out.residualSd.value_or(r.RESIDUAL_SD);
    const int ny = divisionCount(o.PRINT_RESID_Y_DIVISIONS);
    using present::plot::symmetric::Step;
    using Steps = std::vector<present::plot::symmetric::StepAt>;
    const Rect4& box = sameX ? L.residSame : L.residOther;
    const present::plot::SymmetricRow row = symmetricRow(box);
    const present::plot::PlotBox& b = row.box;
    if (L.textBlocks) summary(b.top);

    present::plot::symmetric::Input in;
    const present::plot::symmetric::PlotRow plotted = plotRow(box, ny, {});
    present::plot::symmetric::draw(c, present::plot::symmetric::build(in, plotted),
                                   Steps{{Step::Frame, L.frameWidth}, {Step::Zero, L.zeroWidth}});
    c.setFont(present::plot::mincho(), L.plotTitleSize);
    c.turnedText(b.left - L.titleDx - (L.titleRoom ? indent : 0),
                 (L.titleFromMiddle ? b.zeroY() : b.top) + L.residTitleDy, L.residTitle, black());
    const int m =
        s.mainGraph.AXIS_DIVISIONS >= 4 && s.mainGraph.AXIS_DIVISIONS <= 10 ? s.mainGraph.AXIS_DIVISIONS : 0;
    const double s0 = numeric::readValue(o.PRINT_RESID_Y_STEP, numeric::Overflow::Zero);
    const double limit = s0 * ny;
    const double step = numeric::roundR(s0, d);
    std::vector<double> xs(st.pairs.size()), ys(st.pairs.size());
    for (std::size_t i = 0; i < st.pairs.size(); ++i) {
        xs[i] = st.pairs[i][0];
        ys[i] = stats::standardizedResidual(st.pairs[i], line[0], line[1], residualSd);
    }
    in.x = xs;
    in.y = ys;
    in.scale = {s.graphWindow.RESID_X_MIN, s.graphWindow.RESID_X_MAX, m, step, limit, ny};
    in.flagged = redFlags();
    in.markers = markers();
    const present::plot::symmetric::Model model = present::plot::symmetric::build(in, plotted);
    if (L.clip) present::plot::symmetric::draw(c, model, Steps{Step::Clip});
    present::plot::symmetric::draw(c, model, Steps{{Step::XTicks, L.tickWidth}, Step::YMarks});
    present::plot::symmetric::draw(c, model, pointSteps(false));
    present::plot::drawSymmetricYLabels(c, row, ny, present::plot::symmetricYTexts(step, ny, d));
}

void GraphPage::scatter()
{
    using Step = present::plot::scatter::Step;
    std::vector<present::plot::scatter::StepAt> steps;
    if (!L.ellipseFirst) steps = {Step::Clip, Step::Ellipse, Step::FullView};
    steps.push_back(Step::Frame);
    if (scatterScale().divisions >= 1) steps.push_back(Step::Axes);
    for (const Step k : {Step::LeastSquares, Step::Structural, Step::Frame, Step::Points}) steps.push_back(k);
    present::plot::scatter::draw(c, present::plot::scatter::build(scatterInput(), scatterRow(std::move(steps))));
}

void GraphPage::scatterTexts()
{
    const records::MainGraphSettings& g = s.mainGraph;
    const present::plot::PlotBox b = scatterBox();
    const int n = g.AXIS_DIVISIONS;
    c.setDrawWidth(0);
    if (n >= 4 && n <= 10) {
        present::plot::AxesStyle a;
        a.left = b.left;
        a.top = b.top;
        a.right = b.right;
        a.bottom = b.bottom;
        a.xDivisions = a.yDivisions = n;
        std::vector<QString> xs, ys;
        for (int k = 0; k <= n; ++k) {
            const std::string& x = k == 0  ? g.X_MIN_TEXT
                                   : k < n ? g.X_TICK_TEXT[std::size_t(k)]
                                           : (n == 4 ? g.X_TICK_TEXT[4] : g.X_MAX_TEXT);
            const std::string& y = k == 0 ? g.Y_MIN_TEXT : k < n ? g.Y_TICK_TEXT[std::size_t(k)] : g.Y_MAX_TEXT;
            xs.push_back(labelField(x));
            ys.push_back(q(y));
        }
        present::plot::TickLabelStyle l;
        l.face = present::plot::gothic();
        l.size = L.numberSize;
        l.every = n <= 7 ? 1 : n == 9 ? 3 : 2;
        l.turned = true;
        l.dx = L.xNumberDx;
        l.dy = L.xNumberDy;
        present::plot::drawTickLabels(c, a, present::plot::Axis::X, l, xs);
        l.turned = false;
        l.dx = L.yNumberDx;
        l.dy = L.yNumberDy;
        l.lastOffset = QPointF(L.yNumberDx, L.topNumberDy);
        present::plot::drawTickLabels(c, a, present::plot::Axis::Y, l, ys);
    }

    // Axis titles, centred by their byte lengths.
    c.setFont(present::plot::mincho(), L.scatterTitleSize);
    c.setTextColour(black());
    const std::string yTitle = numeric::trim(g.Y_AXIS_TITLE), xTitle = numeric::trim(g.X_AXIS_TITLE);
    const double cx = b.left + (b.right - b.left) / 2, cy = b.top + (b.bottom - b.top) / 2;
    if (!yTitle.empty())
        c.turnedText(b.left - L.yTitleDx - L.yTitleMaxBytes * bytes(g.Y_MAX_TEXT) - (L.yTitleAfterRoom ? indent : 0),
                     cy + L.titlePerByte * bytes(yTitle) / 2 + L.yTitleDy, q(yTitle), black());
    if (!xTitle.empty())
        c.text(cx - L.titlePerByte * bytes(xTitle) / 2 - L.xTitleDx,
               b.bottom + L.xTitleMaxBytes * bytes(g.X_MAX_TEXT) + L.xTitleDy, q(xTitle));
}

void GraphPage::statistics()
{
    const records::ReportOptions& o = s.report;
    const present::plot::PlotBox b = scatterBox();
    present::plot::ReportStatistics t;
    t.n = st.n();
    t.r = st.r;
    t.rs = st.rs;
    t.rsCalculated = st.rsCalculated;
    // The calculation's labels as stored, or from the kept pairs' tests.
    t.rLabel = st.reduced ? present::plot::compactLabel(st.rVerdict) : s.calc.PEARSON_SIGNIF_SHORT;
    t.rsLabel = st.reduced ? present::plot::compactLabel(st.rsVerdict) : s.calc.SPEARMAN_SIGNIF_SHORT;
    t.lsLine = st.lsAvailable;
    t.lsIntercept = st.lsIntercept;
    t.lsSlope = st.lsSlope;
    t.syx = st.syx;
    t.equation = o.PRINT_EQUATION > 0;
    t.structuralLine = st.structuralAvailable;
    t.structuralIntercept = st.structuralIntercept;
    t.structuralSlope = st.structuralSlope;
    t.structuralSyx = st.structuralSyx;
    t.lambdaText = s.stats.LAMBDA_TEXT;
    c.setFont(present::plot::mincho(), L.blockSize);
    c.setTextColour(black());
    const std::vector<std::string> lines = present::plot::reportStatisticsLines(t, L.syx2Caption);
    for (std::size_t k = 0; k < lines.size(); ++k) c.text(x0(), b.top + double(k) * L.pitch, q(lines[k]));
}

// The line legend (page 1 with the equation; page 6 also needs its legend
// option and a structural line) and page 1's ellipse legend.
void GraphPage::legends()
{
    const records::ReportOptions& o = s.report;
    const present::plot::PlotBox b = scatterBox();
    const double R = b.right, B = b.bottom;
    const double base = B + L.legendMaxBytes * bytes(s.mainGraph.X_MAX_TEXT);
    const bool lineLegend =
        o.PRINT_EQUATION > 0 && (!L.legendNeedsOption || (o.PRINT_LINE_LEGEND > 0 && st.structuralAvailable));
    if (lineLegend) {
        c.setFont(present::plot::mincho(), L.legendSize);
        c.setTextColour(black());
        for (const GraphPageLayout::Sample& m : L.samples) {
            c.setDrawWidth(m.width);
            c.line(R + m.from, base + m.dy, R + m.to, base + m.dy, black(),
                   m.structural ? L.structuralStyle : platform::PenStyle::Solid);
        }
        for (const GraphPageLayout::Sample& m : L.samples)
            c.text(R + m.textDx, base + m.textDy,
                   m.structural ? QStringLiteral(" 直線関係式") : QStringLiteral(" 直線回帰式"));
    }
    if (L.textBlocks && o.PRINT_ELLIPSE_LEGEND > 0 && o.PRINT_ELLIPSE > 0) {
        c.setDrawWidth(0);
        c.setFillStyle(platform::FillStyle::Transparent);
        c.circle(R + L.ellipseLegendCentre.x(), B + L.ellipseLegendCentre.y(), L.ellipseLegendRadius, L.ellipseColour,
                 0.2058823);
        c.text(R + L.ellipseLegendText.x(), B + L.ellipseLegendText.y(), QStringLiteral(" ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円"));
    }
}

void GraphPage::titleLines(const TitleTriple& titles)
{
    TitleBlockRow row = L.title;
    const double bottom = L.titleReferenceBottom > 0 ? L.titleReferenceBottom : L.scatter.bottom;
    row.y = bottom + L.titleMaxBytes * bytes(s.mainGraph.X_MAX_TEXT) + L.titleDy;
    drawTitleBlock(c, titles, row);
}

// The one sequence of both graph pages on either device.
PageWriteBack drawGraphPage(GraphPage& p)
{
    platform::Canvas& c = p.c;
    const records::Session& s = p.s;
    const bool preview = p.dev.medium == Medium::Preview;
    c.fullView();
    c.setDrawWidth(0);
    c.setDrawStyle(platform::PenStyle::Solid);
    // The shown pairs come with the page's statistics; on paper the file-name
    // line follows the ellipse, and the title lines end the page.
    p.prologue();
    const PrologueRow& prologue = pageSlot(p.L.page)->prologue;
    const PageStart start = startPage(c, p.dev, s, prologue, p.out);
    if (!preview) c.setFontFace(present::plot::mincho());
    if (!start.titleOnly) {
        if (!preview) {
            p.ellipse();
            drawFileNameLine(c, p.dev, s.report.PRINT_FILE_NAME, s.data.DATA_NAME);
        }
        p.differencePlot();
        p.residualPlot();
        p.scatter();
        p.scatterTexts();
        if (p.L.textBlocks) p.statistics();
        p.legends();
    }
    p.titleLines(start.titles);
    c.fullView();
    return std::move(p.out);
}

}  // namespace

PageWriteBack drawPage1(platform::Canvas& c, const PageDevice& device, const records::Session& s)
{
    GraphPage p(c, device, s, device.medium == Medium::Preview ? page1Preview() : page1Paper());
    return drawGraphPage(p);
}

PageWriteBack drawPage6(platform::Canvas& c, const PageDevice& device, const records::Session& s)
{
    GraphPage p(c, device, s, page6(device));
    return drawGraphPage(p);
}

}  // namespace present::pages
