#include "present/pages/difference_panel.h"

#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "present/plot/axes.h"
#include "present/plot/markers.h"
#include "present/pages/page_labels.h"
#include "present/pages/page_numbers.h"
#include "present/plot/palette.h"

namespace report {

namespace {

using plat::Colour;
namespace pal = plat::pal;

bool isPaper(const PageDevice& d) { return d.medium == Medium::Paper; }

plot::SymmetricRow plotRow(const PageDevice& dev, const DiffPanelRow& row, int yDivisions, const korvel::Session& s)
{
    plot::SymmetricRow r;
    r.box = row.box;
    r.bottomTick = 4;
    r.crossTick = 2;
    r.leftTick = row.yTickLength;
    r.precision = plot::Precision::Double;
    r.zeroLimitOnLine = true;
    r.grid = s.report.PRINT_GRID > 0;
    r.gridStyle = plat::PenStyle::Dotted;
    r.gridWidth = 0;
    r.tickWidth = isPaper(dev) ? 1 : 0;
    r.skipOddYTicks = row.thinYTicks && (yDivisions == 10 || dev.scale == 2) && yDivisions != 4;
    r.skipOutsideBox = isPaper(dev);
    r.labels.face = plot::gothic();
    r.labels.size = row.yLabelSize;
    r.labels.yDx = row.yLabelDx;
    r.labels.yDy = row.yLabelDy;
    return r;
}

}  // namespace

void drawSymmetricPanel(plat::Canvas& c, const PageDevice& dev, const korvel::Session& s, const DiffPanelRow& row,
                        const PanelData& d)
{
    const plot::SymmetricRow r = plotRow(dev, row, d.yDivisions, s);
    auto zero = [&] {
        c.setDrawWidth(isPaper(dev) ? 1 : 0);
        plot::drawZeroLine(c, r);
    };
    auto outline = [&] {
        c.setDrawWidth(2);
        plot::drawFrameLine(c, r.box);
    };
    if (row.outlineFirst) {
        outline();
        zero();
    } else {
        zero();
        outline();
    }

    // No usable X range draws no X tick and no point.
    const bool xUsable = d.xDivisions >= 1 && d.xMax != d.xMin && std::isfinite(d.xMax - d.xMin);
    if (xUsable) plot::drawSymmetricXTicks(c, r, d.xMin, d.xMax, d.xDivisions);
    plot::drawSymmetricYGrid(c, r, d.step, d.limit, d.yDivisions);
    c.setDrawWidth(2);
    plot::drawFrameLine(c, r.box);
    c.setDrawWidth(0);

    const plot::MarkerStyle marker = plot::reportMarker(s.report.POINT_MARKER, dev.marker);
    if (xUsable && marker.kind != plot::MarkerKind::None) {
        if (!isPaper(dev)) plot::clipInside(c, r.box);
        plot::SymmetricPoints pts;
        pts.x = d.x;
        pts.y = d.y;
        pts.xMin = d.xMin;
        pts.xMax = d.xMax;
        pts.limit = d.limit;
        pts.flagged = d.flagged;
        pts.markers = std::array<plot::MarkerStyle, 2>{marker, plot::asOutlier(marker)};
        plot::drawSymmetricPoints(c, r, pts);
        c.fullView();
    }
}

void drawPanelXLabels(plat::Canvas& c, const DiffPanelRow& row, const std::vector<QString>& texts, int divisions)
{
    const int every = xLabelEvery(divisions, row.xLabelScale);
    if (every == 0 || texts.size() < std::size_t(divisions + 1)) return;
    drawXLabelRow(c, row.box, divisions, every, texts, {row.xLabelSize, row.xShiftPoint, row.xShiftPlain, row.xLabelDy});
}

int drawPanelYLabels(plat::Canvas& c, const DiffPanelRow& row, double step, int divisions, int decimals)
{
    if (divisions != 4 && divisions != 6 && divisions != 8 && divisions != 10) return 0;
    plot::SymmetricRow r;
    r.box = row.box;
    r.labels.size = row.yLabelSize;
    r.labels.yDx = row.yLabelDx;
    r.labels.yDy = row.yLabelDy;
    const std::vector<QString> texts = plot::symmetricYTexts(step, divisions, decimals);
    plot::drawSymmetricYLabels(c, r, divisions, texts, row.yLabelEvery);
    if (row.kept == KeptLabel::None || texts.empty()) return 0;
    const QString& t = row.kept == KeptLabel::Top ? texts.back() : texts.front();
    return cp932::byteLength(num::trim(t.toStdString()));
}

DiffPanelResult drawDifferencePanel(plat::Canvas& c, const PageDevice& dev, const korvel::Session& s,
                                    const DiffPanelRow& row, const PairFigures& pairs, PageWriteBack& writes)
{
    const korvel::ReportOptions& o = s.report;
    const int d = s.data.DECIMAL_PLACES;
    const std::size_t n = pairs.diff.size();
    PanelData data;
    data.x = pairs.mean;
    data.y = pairs.diff;
    data.xMin = num::roundR(num::readValue(o.PRINT_DIFF_X_MIN, num::Overflow::Zero), d);
    data.xMax = num::roundR(num::readValue(o.PRINT_DIFF_X_MAX, num::Overflow::Zero), d);
    data.xDivisions = divisionCount(o.PRINT_DIFF_X_DIVISIONS);
    data.yDivisions = divisionCount(o.PRINT_DIFF_Y_DIVISIONS);
    data.step = num::readValue(o.PRINT_DIFF_Y_STEP, num::Overflow::Zero);
    data.limit = data.step * num::readValue(o.PRINT_DIFF_Y_DIVISIONS, num::Overflow::Zero);

    // Every outlier is counted whether drawn or not.
    DiffPanelResult out;
    out.screen = stats::outlierScreen(data.y, pairs.pass.meanAbsDiff);
    std::vector<char> flags;
    if (marksOutliers(s)) {
        flags.assign(n, 0);
        for (const int i : out.screen.pairs) flags[std::size_t(i - 1)] = 1;
    }
    data.flagged = flags;
    drawSymmetricPanel(c, dev, s, row, data);
    writes.outliersFound = int(out.screen.pairs.size());

    // X labels from the printed scale ends, Y labels of the step.
    const double xDivText = num::readValue(o.PRINT_DIFF_X_DIVISIONS, num::Overflow::Zero);
    if (xDivText == std::floor(xDivText) && xDivText >= 4 && xDivText <= 10)
        drawPanelXLabels(c, row, diffXLabelTexts(o.PRINT_DIFF_X_MIN, o.PRINT_DIFF_X_MAX, data.xDivisions, d),
                         data.xDivisions);
    out.keptLabelBytes = drawPanelYLabels(c, row, data.step, data.yDivisions, d);
    c.setTextColour(plot::palette::black());
    return out;
}

TitleBlockRow fullPageTitleRow(const PageDevice& dev, const plot::PlotBox& box, bool landscape, bool half)
{
    if (dev.medium == Medium::Preview)
        return {TitleBlockRow::Anchor::Centre, dev.sheet.center().x(), box.bottom + 60, {8, 7, 6}, {17, 15, 13}};
    const double x = 435 + (landscape ? (half ? 180 : 170) : 0);
    return {TitleBlockRow::Anchor::Centre, x, box.bottom + 80, {12, 11, 10}, {22, 20, 20}};
}

bool marksOutliers(const korvel::Session& s)
{
    return s.graphWindow.PRECISION_MODE != 0 && !s.outliers.GRAPH_OUTLIERS_REMOVED && s.report.MARK_OUTLIERS > 0;
}

}  // namespace report
