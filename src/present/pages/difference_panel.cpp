/*
 * Draws a plot that is symmetric about a zero line for a report page, then its axis labels.
 * drawDifferencePanel turns the session's print settings and the pair figures into PanelData,
 * screens the outliers and hands the data to drawSymmetricPanel, where plotRow chooses pens,
 * clipping and step order for the medium. PanelData only borrows its arrays, so they must outlive
 * the drawing call. The outlier count leaves through PageWriteBack, the screen and the label
 * length through DiffPanelResult.
 */
#include "present/pages/difference_panel.h"

#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "present/plot/axes.h"
#include "present/plot/markers.h"
#include "present/plot/symmetric_plot.h"
#include "present/pages/page_labels.h"
#include "present/pages/page_numbers.h"
#include "present/plot/palette.h"

namespace present::pages {

namespace {

using platform::Colour;
namespace pal = platform::pal;

bool isPaper(const PageDevice& d) { return d.medium == Medium::Paper; }

// Zero line and outline in the page's order, the X ticks (a usable X range
// only), grid and Y ticks, the outline again; then the points, cut at the
// frame on a preview.
present::plot::symmetric::PlotRow plotRow(const PageDevice& dev, const DiffPanelRow& row, int yDivisions,
                                          const records::Session& s, bool xUsable, bool points)
{
    using present::plot::symmetric::Step;
    const double thin = isPaper(dev) ? 1 : 0;
    present::plot::symmetric::PlotRow r;
    r.box = row.box;
    r.bottomTick = 4;
    r.crossTick = 2;
    r.leftTick = row.yTickLength;
    r.precision = present::plot::Precision::Double;
    r.zeroLimitOnLine = true;
    r.grid = s.report.PRINT_GRID > 0;
    r.gridStyle = platform::PenStyle::Dotted;
    r.gridPen = 0;
    r.tickPen = thin;
    // With thinYTicks set, full size thins the ticks at 10 divisions only, while half size thins
    // them at every count but 4.
    r.skipOddYTicks = row.thinYTicks && (yDivisions == 10 || dev.scale == 2) && yDivisions != 4;
    // Paper gets no clip step, so a point is taken or dropped by its centre; a preview accepts
    // touching points and lets the clip cut them at the frame.
    r.pointRule = isPaper(dev) ? present::plot::symmetric::PointRule::CentreInBox
                               : present::plot::symmetric::PointRule::Touching;
    if (row.outlineFirst) r.steps = {{Step::Frame, 2}, {Step::Zero, thin}};
    else r.steps = {{Step::Zero, thin}, {Step::Frame, 2}};
    if (xUsable) r.steps.push_back(Step::XTicks);
    // The second frame pass covers the grid and tick ends that ran into the first one, and the pen
    // goes back to 0 before the points.
    r.steps.insert(r.steps.end(), {Step::YMarks, {Step::Frame, 2}, {Step::Pen, 0}});
    if (points) {
        if (!isPaper(dev)) r.steps.push_back(Step::Clip);
        r.steps.insert(r.steps.end(), {Step::Points, Step::FullView});
    }
    return r;
}

}  // namespace

// The X range is usable with at least one division and two different ends a finite distance apart.
// The zero line, frame and Y marks are drawn regardless.
void drawSymmetricPanel(platform::Canvas& c, const PageDevice& dev, const records::Session& s,
                        const DiffPanelRow& row, const PanelData& d)
{
    // No usable X range draws no X tick and no point.
    const bool xUsable = d.xDivisions >= 1 && d.xMax != d.xMin && std::isfinite(d.xMax - d.xMin);
    const present::plot::MarkerStyle marker = present::plot::reportMarker(s.report.POINT_MARKER, dev.marker);
    present::plot::symmetric::Input in;
    in.x = d.x;
    in.y = d.y;
    in.scale = {d.xMin, d.xMax, d.xDivisions, d.step, d.limit, d.yDivisions};
    in.flagged = d.flagged;
    in.markers = {marker, present::plot::asOutlier(marker)};
    present::plot::symmetric::draw(
        c, present::plot::symmetric::build(in, plotRow(dev, row, d.yDivisions, s, xUsable,
                                                       xUsable && marker.kind != present::plot::MarkerKind::None)));
}

void drawPanelXLabels(platform::Canvas& c, const DiffPanelRow& row, const std::vector<QString>& texts, int divisions)
{
    const int every = xLabelEvery(divisions, row.xLabelScale);
    // Labels stand at k = 0..N, so 5 divisions need 6 texts; a shorter list draws nothing rather
    // than being read past its end.
    if (every == 0 || texts.size() < std::size_t(divisions + 1)) return;
    drawXLabelRow(c, row.box, divisions, every, texts,
                  {row.xLabelSize, row.xShiftPoint, row.xShiftPlain, row.xLabelDy});
}

int drawPanelYLabels(platform::Canvas& c, const DiffPanelRow& row, double step, int divisions, int decimals)
{
    // yLabelEvery has slots for just these four counts. Any other returns 0, and the caller's axis
    // title then gets no extra room.
    if (divisions != 4 && divisions != 6 && divisions != 8 && divisions != 10) return 0;
    present::plot::SymmetricRow r;
    r.box = row.box;
    r.labels.size = row.yLabelSize;
    r.labels.yDx = row.yLabelDx;
    r.labels.yDy = row.yLabelDy;
    const std::vector<QString> texts = present::plot::symmetricYTexts(step, divisions, decimals);
    present::plot::drawSymmetricYLabels(c, r, divisions, texts, row.yLabelEvery);
    if (row.kept == KeptLabel::None || texts.empty()) return 0;
    const QString& t = row.kept == KeptLabel::Top ? texts.back() : texts.front();
    return cp932::byteLength(numeric::trim(t.toStdString()));
}

DiffPanelResult drawDifferencePanel(platform::Canvas& c, const PageDevice& dev, const records::Session& s,
                                    const DiffPanelRow& row, const PairFigures& pairs, PageWriteBack& writes)
{
    const records::ReportOptions& o = s.report;
    const int d = s.data.DECIMAL_PLACES;
    const std::size_t n = pairs.diff.size();
    PanelData data;
    data.x = pairs.mean;
    data.y = pairs.diff;
    // Rounding to the data's decimals can make the two ends meet: 1.21 and 1.24 both become 1.2 at
    // d = 1, and then no X tick or point is drawn.
    data.xMin = numeric::roundR(numeric::readValue(o.PRINT_DIFF_X_MIN, numeric::Overflow::Zero), d);
    data.xMax = numeric::roundR(numeric::readValue(o.PRINT_DIFF_X_MAX, numeric::Overflow::Zero), d);
    data.xDivisions = divisionCount(o.PRINT_DIFF_X_DIVISIONS);
    data.yDivisions = divisionCount(o.PRINT_DIFF_Y_DIVISIONS);
    data.step = numeric::readValue(o.PRINT_DIFF_Y_STEP, numeric::Overflow::Zero);
    data.limit = data.step * numeric::readValue(o.PRINT_DIFF_Y_DIVISIONS, numeric::Overflow::Zero);

    // Every outlier is counted whether drawn or not.
    DiffPanelResult out;
    out.screen = stats::outlierScreen(pairs.pairs, pairs.pass.meanAbsDiff, d);
    std::vector<char> flags;
    if (marksOutliers(s)) flags = stats::outlierFlags(out.screen, n);
    // flagged is a view of flags, so flags has to be filled first and stay alive until the panel
    // is drawn. Left empty, it marks no point.
    data.flagged = flags;
    drawSymmetricPanel(c, dev, s, row, data);
    writes.outliersFound = int(out.screen.pairs.size());

    // X labels from the printed scale ends, Y labels of the step.
    const double xDivText = numeric::readValue(o.PRINT_DIFF_X_DIVISIONS, numeric::Overflow::Zero);
    // A text such as 4.5 or 12 leaves the X labels out, while the Y labels below are still drawn.
    if (xDivText == std::floor(xDivText) && xDivText >= 4 && xDivText <= 10)
        drawPanelXLabels(c, row, diffXLabelTexts(o.PRINT_DIFF_X_MIN, o.PRINT_DIFF_X_MAX, data.xDivisions, d),
                         data.xDivisions);
    out.keptLabelBytes = drawPanelYLabels(c, row, data.step, data.yDivisions, d);
    c.setTextColour(present::plot::palette::black());
    return out;
}

TitleBlockRow fullPageTitleRow(const PageDevice& dev, const present::plot::PlotBox& box, bool landscape, bool half)
{
    if (dev.medium == Medium::Preview)
        return {TitleBlockRow::Anchor::Centre, dev.sheet.center().x(), box.bottom + 60, {8, 7, 6}, {17, 15, 13}};
    // The centre is 435 in portrait, 605 in full-size landscape and 615 in half-size landscape;
    // half size in portrait moves nothing.
    const double x = 435 + (landscape ? (half ? 180 : 170) : 0);
    return {TitleBlockRow::Anchor::Centre, x, box.bottom + 80, {12, 11, 10}, {22, 20, 20}};
}

bool marksOutliers(const records::Session& s)
{
    // The answer affects only the red marking; drawDifferencePanel screens and counts the outliers
    // either way.
    return s.graphWindow.PRECISION_MODE != 0 && !s.outliers.GRAPH_OUTLIERS_REMOVED && s.report.MARK_OUTLIERS > 0;
}

}  // namespace present::pages
