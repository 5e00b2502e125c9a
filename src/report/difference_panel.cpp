/*
 * Draws the difference plot of a report page from a page row. The texts of the report options
 * become scale ends, step and division counts, plotRow turns row and medium into the plot's style,
 * and the panel then draws lines, points and labels in that order. The outliers are screened on
 * the way: the screen goes back to the caller and its count into the session.
 */
#include "report/difference_panel.h"

#include <cmath>

#include "numeric/cp932.h"
#include "numeric/number_read.h"
#include "numeric/rounding.h"
#include "numeric/text.h"
#include "plot/axes.h"
#include "plot/markers.h"
#include "report/page_labels.h"

namespace report {

namespace {

using plat::Colour;
namespace pal = plat::pal;

bool isPaper(const PageDevice& d) { return d.medium == Medium::Paper; }

// A whole count of divisions, or 0 for a text that reads as none.
int wholeDivisions(const std::string& text)
{
    const double v = num::val(text);
    // A text of 10 gives 10; 2.5, 0 and 1001 give 0, which the panel takes as no usable count.
    return v >= 1 && v <= 1000 && v == std::floor(v) ? int(v) : 0;
}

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
    // Where the row asks for it, odd Y ticks go at 10 divisions, and at other counts when the page
    // scale is 2; 4 divisions keep theirs at either scale.
    r.skipOddYTicks = row.thinYTicks && (yDivisions == 10 || dev.scale == 2) && yDivisions != 4;
    r.skipOutsideBox = isPaper(dev);
    r.labels.face = QStringLiteral("ＭＳ ゴシック");
    r.labels.size = row.yLabelSize;
    r.labels.yDx = row.yLabelDx;
    r.labels.yDy = row.yLabelDy;
    return r;
}

void drawXLabels(plat::Canvas& c, const DiffPanelRow& row, const std::vector<QString>& texts, int divisions)
{
    const int every = xLabelEvery(divisions, row.xLabelScale);
    if (every == 0) return;
    plot::AxesStyle a;
    a.left = row.box.left;
    a.top = row.box.top;
    a.right = row.box.right;
    a.bottom = row.box.bottom;
    a.xDivisions = divisions;
    plot::TickLabelStyle l;
    l.size = row.xLabelSize;
    l.every = every;
    // The first text decides the shift for the whole row of labels, so texts must hold at least
    // one entry.
    l.dx = -(hasPoint(texts[0].trimmed()) ? row.xShiftPoint : row.xShiftPlain);
    l.dy = row.xLabelDy;
    plot::drawTickLabels(c, a, plot::Axis::X, l, texts);
}

}  // namespace

DiffPanelResult drawDifferencePanel(plat::Canvas& c, const PageDevice& dev, korvel::Session& s,
                                    const DiffPanelRow& row, std::size_t n, double meanAbsDiff)
{
    const korvel::ReportOptions& o = s.report;
    const int d = s.data.DECIMAL_PLACES;
    const double xMin = num::roundR(num::val(o.PRINT_DIFF_X_MIN), d);
    const double xMax = num::roundR(num::val(o.PRINT_DIFF_X_MAX), d);
    const int xDivisions = wholeDivisions(o.PRINT_DIFF_X_DIVISIONS);
    const int yDivisions = wholeDivisions(o.PRINT_DIFF_Y_DIVISIONS);
    const double step = num::val(o.PRINT_DIFF_Y_STEP);
    const double limit = step * num::val(o.PRINT_DIFF_Y_DIVISIONS);
    const plot::SymmetricRow r = plotRow(dev, row, yDivisions, s);
    const Colour black = Colour::entry(pal::Black);

    c.setDrawWidth(isPaper(dev) ? 1 : 0);
    plot::drawZeroLine(c, r);
    c.setDrawWidth(2);
    plot::drawFrameLine(c, r.box);

    // No usable X range draws no X tick and no point.
    const bool xUsable = xDivisions >= 1 && xMax != xMin && std::isfinite(xMax - xMin);
    if (xUsable) plot::drawSymmetricXTicks(c, r, xMin, xMax, xDivisions);
    plot::drawSymmetricYGrid(c, r, step, limit, yDivisions);
    // The grid and ticks have run over the frame, so it is drawn again.
    c.setDrawWidth(2);
    plot::drawFrameLine(c, r.box);
    c.setDrawWidth(0);

    // Points; every outlier is counted whether drawn or not.
    DiffPanelResult out;
    // The pairs start at entry 1 of the session's arrays, so the view skips entry 0 and covers n
    // values.
    const std::span<const double> diff(s.stats.PAIR_DIFF.data() + 1, n);
    out.screen = stats::outlierScreen(diff, meanAbsDiff);
    const plot::MarkerStyle marker = plot::reportMarker(o.POINT_MARKER, dev.marker);
    const bool mark = s.graphWindow.PRECISION_MODE != 0 && !s.outliers.GRAPH_OUTLIERS_REMOVED && o.MARK_OUTLIERS > 0;
    std::vector<char> flags;
    if (mark) {
        flags.assign(n, 0);
        // The screen counts pairs from 1 and flags counts from 0: pair 3 sets flags[2]. When
        // nothing is to be marked, flags stays empty.
        for (const int i : out.screen.pairs) flags[std::size_t(i - 1)] = 1;
    }
    if (xUsable && marker.kind != plot::MarkerKind::None) {
        // The preview cuts points at the box; on paper r.skipOutsideBox does that work. fullView
        // lifts the clip again before the labels, which stand outside the box.
        if (!isPaper(dev)) plot::clipInside(c, r.box);
        plot::SymmetricPoints pts;
        pts.x = std::span<const double>(s.stats.PAIR_MEAN.data() + 1, n);
        pts.y = diff;
        pts.xMin = xMin;
        pts.xMax = xMax;
        pts.limit = limit;
        pts.flagged = flags;
        pts.markers = std::array<plot::MarkerStyle, 2>{marker, plot::asOutlier(marker)};
        plot::drawSymmetricPoints(c, r, pts);
        c.fullView();
    }
    s.outliers.GRAPH_OUTLIERS_FOUND = int(out.screen.pairs.size());

    // X labels from the printed scale ends, Y labels of the step.
    const double xDivText = num::val(o.PRINT_DIFF_X_DIVISIONS);
    // The test is on the text's own value, so labels come with whole counts from 4 to 10, and
    // there xDivisions is the same number.
    if (xDivText == std::floor(xDivText) && xDivText >= 4 && xDivText <= 10)
        drawXLabels(c, row, diffXLabelTexts(o.PRINT_DIFF_X_MIN, o.PRINT_DIFF_X_MAX, xDivisions, d), xDivisions);
    if (yDivisions == 4 || yDivisions == 6 || yDivisions == 8 || yDivisions == 10) {
        const std::vector<QString> texts = plot::symmetricYTexts(step, yDivisions, d);
        plot::drawSymmetricYLabels(c, r, yDivisions, texts, row.yLabelEvery);
        if (row.kept != KeptLabel::None && !texts.empty()) {
            // The texts run from the lowest level to the highest, so the last one is the top
            // label. Its CP932 length counts a full-width character as 2.
            const QString& t = row.kept == KeptLabel::Top ? texts.back() : texts.front();
            out.keptLabelBytes = cp932::byteLength(num::trim(t.toStdString()));
        }
    }
    c.setTextColour(black);
    return out;
}

}  // namespace report
