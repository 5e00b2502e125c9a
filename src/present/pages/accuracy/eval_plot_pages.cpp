#include "present/pages/accuracy/eval_plot_pages.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/lambda_text.h"
#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "present/plot/axes.h"
#include "present/plot/graph_plots.h"
#include "present/plot/symmetric_plot.h"
#include "present/pages/accuracy/page_numbers.h"
#include "present/pages/page_labels.h"
#include "present/pages/page_frame.h"
#include "present/pages/plot_box.h"
#include "present/pages/title_block.h"
#include "core/stats/relative_difference.h"
#include "core/stats/structural_fit.h"
#include "present/plot/palette.h"

namespace present::pages::accuracy {

namespace {

using platform::Colour;
namespace pal = platform::pal;

enum class Plot { Difference, Residual };

// What the two pages and their two media do differently.
struct EvalPageLayout {
    QString axisTitle;
    double titleDx;                        // the axis title stands at L - size * bytes - titleDx
    double titleDy;                        // and mid + titleDy
    double xShiftDot, xShiftPlain, xDrop;  // X label row
    bool xLabelsFull;                      // every labelled tick at any page scale
    std::array<int, 4> yEvery;             // Y labels every ... for D = 4, 6, 8, 10
    double yDx, yDy;
    enum class Reference { TopLabel, BottomLabel, YMaxText } reference;
    bool frameFirst;  // the frame before the zero line
    double titleY;    // line 1 of the title block at B + titleY
    std::array<double, 3> perByte, gap;
};

const EvalPageLayout& layoutOf(Plot p, Medium m)
{
    using R = EvalPageLayout::Reference;
    // A table laid out by hand.
    // clang-format off
    static const EvalPageLayout diffPreview{QStringLiteral("差(Ｙ-Ｘ)"), 20, 30, 108, 115, 9, false, {1, 2, 2, 2},
                                            -82, -5, R::TopLabel, false, 60, {8, 7, 6}, {17, 15, 13}};
    static const EvalPageLayout diffPaper{QStringLiteral("差(Ｙ－Ｘ)"), 40, 35, 127, 137, 9, true, {2, 2, 4, 2},
                                          -95, -6, R::BottomLabel, false, 80, {12, 11, 10}, {22, 20, 20}};
    static const EvalPageLayout residPreview{QStringLiteral("残差(標準化残差)"), 20, 48, 108, 115, 9, false,
                                             {1, 2, 2, 2}, -82, -5, R::BottomLabel, true, 60, {8, 7, 6}, {17, 15, 13}};
    static const EvalPageLayout residPaper{QStringLiteral("残差(標準化残差)"), 40, 56, 128, 136, 8, false,
                                           {2, 2, 4, 2}, -95, -6, R::YMaxText, false, 80, {12, 11, 10}, {22, 20, 20}};
    // clang-format on
    if (p == Plot::Difference) return m == Medium::Preview ? diffPreview : diffPaper;
    return m == Medium::Preview ? residPreview : residPaper;
}

int yEveryOf(const EvalPageLayout& l, int d)
{
    switch (d) {
    case 4: return l.yEvery[0];
    case 6: return l.yEvery[1];
    case 8: return l.yEvery[2];
    case 10: return l.yEvery[3];
    default: return 0;
    }
}

// A count read from a text: its value when it is a whole number in range.
int wholeCount(double v, int lo, int hi) { return v == std::floor(v) && v >= lo && v <= hi ? int(v) : 0; }

using present::plot::q;

// The page's title block at its row's place.
void drawTitleLines(platform::Canvas& c, const PageDevice& row, const EvalPageLayout& l, const QRectF& box,
                    const EvalPageInput& in, int page)
{
    TitleBlockRow t;
    t.anchor = TitleBlockRow::Anchor::Centre;
    if (row.medium == Medium::Preview) {
        t.x = row.sheet.center().x();
    } else {
        t.x = 435;
        if (in.orientation == 2) t.x += in.pageScale == 1 ? 170 : in.pageScale == 2 ? 180 : 0;
    }
    t.y = box.bottom() + l.titleY;
    t.perByte = l.perByte;
    t.gap = l.gap;
    drawTitleBlock(c, readTitleTriple(in.titleStore, in.titleFile, page), t);
}

// Where the preview shows the guides: the largest mean and difference in
// the guide picture of d.
void setGuides(EvalPageResult& res, const stats::DiffPass& pass, int d)
{
    if (!numeric::guideMask(d)) return;
    const auto mask = *numeric::guideMask(d);
    const double largest = std::max(std::fabs(pass.diffMax), std::fabs(pass.diffMin));
    res.xGuide = pageValue(numeric::formatPicture(numeric::roundR(pass.meanMax, d + 1), mask));
    res.yGuide = pageValue(numeric::formatPicture(numeric::roundR(largest, d + 1), mask));
    res.guidesSet = true;
}

// The scales as the page reads them from their texts.
struct EvalScales {
    double xMin, xMax, xDiv;
    int yDiv;
    double half, step;
    int xTicks;
};

EvalScales evalScales(const EvalPageInput& in, Plot plot)
{
    const int d = in.decimals;
    const double xMin = roundedTo(pageValue(in.xMin), d), xMax = roundedTo(pageValue(in.xMax), d);
    const double xDiv = pageValue(in.xDivisions);
    const double yDivRead = pageValue(in.yDivisions);
    const double stepRead = pageValue(in.yStep);
    const int yDiv = wholeCount(yDivRead, 1, 100);
    const double half = double((long double)stepRead * yDivRead);
    const double step = plot == Plot::Residual ? roundedTo(stepRead, d) : stepRead;
    int xTicks = wholeCount(xDiv, 1, 1000);
    if (plot == Plot::Residual && (xTicks < 4 || xTicks > 10)) xTicks = 0;
    return {xMin, xMax, xDiv, yDiv, half, step, xTicks};
}

// Zero line and frame in the page's order, the scale marks and the grid
// (the difference plot's frame drawn again), then the points: a preview
// cuts them at the frame (the residual plot from before its marks), paper
// drops those whose centre lies outside the box.
present::plot::symmetric::PlotRow plotRow(const PageDevice& row, const EvalPageLayout& l,
                                          const present::plot::PlotBox& box, int yDiv, int pageScale, bool difference,
                                          bool grid, bool points)
{
    using present::plot::symmetric::Step;
    const bool preview = row.medium == Medium::Preview;
    const bool clipBody = preview && !difference;
    present::plot::symmetric::PlotRow r;
    r.box = box;
    r.bottomTick = 4;
    r.crossTick = 2;
    r.leftTick = row.tickLength;
    r.grid = grid;
    r.gridStyle = platform::PenStyle::Dotted;
    r.gridPen = 0;
    r.tickPen = row.tickPen;
    r.skipOddYTicks = !preview && (yDiv == 10 || pageScale == 2) && yDiv != 4;
    // The printed page places its points in extended precision.
    r.precision = preview ? present::plot::Precision::Double : present::plot::Precision::Extended;
    r.zeroLimitOnLine = true;
    r.pointRule =
        preview ? present::plot::symmetric::PointRule::Touching : present::plot::symmetric::PointRule::CentreInBox;
    if (l.frameFirst) r.steps = {{Step::Frame, row.framePen}, {Step::Zero, row.thinPen}};
    else r.steps = {{Step::Zero, row.thinPen}, {Step::Frame, row.framePen}};
    if (clipBody) r.steps.push_back(Step::Clip);
    r.steps.insert(r.steps.end(), {{Step::XTicks, row.tickPen}, Step::YMarks});
    if (difference) r.steps.push_back({Step::Frame, row.framePen});
    r.steps.push_back({Step::Pen, 0});
    if (preview && !clipBody) r.steps.push_back(Step::Clip);
    if (points) r.steps.push_back(Step::Points);
    r.steps.push_back(Step::FullView);
    return r;
}

// The standardized residuals of the structural line through the pairs; the
// line is left in the result.
void residualPagePoints(const std::vector<stats::PagePair>& pairs, const std::string& lambdaText, EvalPageResult& res,
                        std::vector<double>& px, std::vector<double>& py)
{
    const double lambda = numeric::lambdaValue(lambdaText);
    const stats::StructuralFit fit = stats::structuralFit(pairs, lambda);
    if (fit.usable()) {
        res.lineAvailable = true;
        res.lineIntercept = fit.intercept;
        res.lineSlope = fit.slope;
        const stats::ResidualPoints rp = stats::residualPoints(pairs, fit, lambda);
        px.resize(rp.xi.size());
        py.resize(rp.e.size());
        for (std::size_t i = 0; i < px.size(); ++i) {
            px[i] = double(rp.xi[i]);
            py[i] = double(rp.e[i]);
        }
    }
}

// Y labels and the axis title beside them, placed by the layout's
// reference text.
void drawYLabelsAndTitle(platform::Canvas& c, const PageDevice& row, const EvalPageLayout& l,
                         present::plot::SymmetricRow& sym, double step, int yDiv, int d, const std::string& yMaxText)
{
    const present::plot::PlotBox& b = sym.box;
    const int every = yEveryOf(l, yDiv);
    std::vector<QString> yTexts;
    if (every > 0) {
        yTexts = symmetricLabelTexts(step, yDiv, d);
        sym.labels.size = row.fontOf(TextRole::TickLabel);
        sym.labels.yDx = l.yDx;
        sym.labels.yDy = l.yDy;
        present::plot::drawSymmetricYLabels(c, sym, yDiv, yTexts, l.yEvery);
    }
    std::string reference;
    switch (l.reference) {
    case EvalPageLayout::Reference::TopLabel:
        if (!yTexts.empty()) reference = yTexts.back().toStdString();
        break;
    case EvalPageLayout::Reference::BottomLabel:
        if (!yTexts.empty()) reference = yTexts.front().toStdString();
        break;
    case EvalPageLayout::Reference::YMaxText: reference = yMaxText; break;
    }
    const double size = row.fontOf(TextRole::AxisTitle);
    const int bytes = cp932::byteLength(numeric::trim(reference));
    c.setFont(present::plot::mincho(), size);
    c.setTextColour(present::plot::palette::black());
    c.turnedText(b.left - size * bytes - l.titleDx, b.zeroY() + l.titleDy, l.axisTitle,
                 present::plot::palette::black());
}

EvalPageResult drawEvalPlotPage(platform::Canvas& c, const PageDevice& row, const EvalPageInput& in, Plot plot)
{
    EvalPageResult res;
    const int page = plot == Plot::Difference ? 9 : 10;
    const EvalPageLayout& l = layoutOf(plot, row.medium);
    const bool preview = row.medium == Medium::Preview;
    const QRectF boxRect =
        plotRect({PlotShape::Symmetric, row.medium, in.orientation, in.pageScale, OddOptions::FromSheet, row.sheet});
    present::plot::SymmetricRow sym;
    sym.box = {boxRect.left(), boxRect.top(), boxRect.right(), boxRect.bottom()};
    const present::plot::PlotBox& b = sym.box;

    c.setDrawWidth(row.thinPen);
    drawFileNameLine(c, row, in.printFileName, in.dataName);
    if (in.titleOnly != 0) {
        drawTitleLines(c, row, l, boxRect, in, page);
        c.setDrawWidth(0);
        return res;
    }
    res.plotted = true;

    // The pairs on the page and what each contributes.
    const std::vector<stats::PagePair> pairs =
        stats::evalSelection(in.pairs1, in.pairCount, in.outliersRemoved, in.outlierList1, in.outlierCount).pairs;
    const std::size_t n = pairs.size();
    res.mean.resize(n);
    res.diff.resize(n);
    res.rel.resize(n);
    const stats::DiffPass pass = stats::differencePass(pairs, res.mean, res.diff, res.rel);
    stats::RelDiffScreen screen = stats::relDiffScreen(res.rel, pass.fourMeanRel);
    res.outlierCount = screen.count;
    if (!(in.switchOn && !in.outliersRemoved && in.markOutliers > 0)) screen.flagged.assign(n, 0);

    const int d = in.decimals;
    if (plot == Plot::Difference && preview && n > 0) setGuides(res, pass, d);

    const EvalScales sc = evalScales(in, plot);

    // The plot and its points (the residual plot's at their fitted X + 1).
    std::vector<double> px, py;
    present::plot::symmetric::Input points;
    points.scale = {sc.xMin, sc.xMax, sc.xTicks, sc.step, sc.half, sc.yDiv};
    points.flagged = screen.flagged;
    const present::plot::MarkerStyle marker = present::plot::reportMarker(in.pointMarker, row.marker);
    points.markers = {marker, present::plot::asOutlier(marker)};
    if (plot == Plot::Difference) {
        points.x = res.mean;
        points.y = res.diff;
    } else {
        residualPagePoints(pairs, in.lambdaText, res, px, py);
        points.x = px;
        points.y = py;
        points.xShift = 1;
    }
    present::plot::symmetric::draw(
        c, present::plot::symmetric::build(
               points, plotRow(row, l, b, sc.yDiv, in.pageScale, plot == Plot::Difference, in.printGrid > 0,
                               marker.kind != present::plot::MarkerKind::None)));

    // X labels: a field of 20 characters ending `shift` left of the division.
    const int xLabels = wholeCount(sc.xDiv, 4, 10);
    if (xLabels > 0) {
        std::vector<QString> texts = xLabelTexts(in.xMin, in.xMax, sc.xDiv, d);
        for (QString& t : texts) t = labelField(t.toStdString());
        drawXLabelRow(c, b, xLabels, xLabelEvery(xLabels, l.xLabelsFull ? 1 : in.pageScale), texts,
                      {row.fontOf(TextRole::TickLabel), l.xShiftDot, l.xShiftPlain, l.xDrop});
    }

    drawYLabelsAndTitle(c, row, l, sym, sc.step, sc.yDiv, d, in.yMaxText);

    drawTitleLines(c, row, l, boxRect, in, page);
    c.setDrawWidth(0);
    return res;
}

}  // namespace

EvalPageResult drawEvalDifferencePage(platform::Canvas& c, const PageDevice& row, const EvalPageInput& in)
{
    return drawEvalPlotPage(c, row, in, Plot::Difference);
}

EvalPageResult drawEvalResidualPage(platform::Canvas& c, const PageDevice& row, const EvalPageInput& in)
{
    return drawEvalPlotPage(c, row, in, Plot::Residual);
}

}  // namespace present::pages::accuracy
