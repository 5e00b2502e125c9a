#include "present/plot/monitor_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/numeric/cp932.h"
#include "core/numeric/text.h"
#include "present/plot/axes.h"
#include "present/plot/bevel.h"
#include "present/plot/markers.h"
#include "present/plot/palette.h"
#include "present/plot/placement.h"

namespace present::plot {

using platform::Colour;
namespace pal = platform::pal;
namespace mon = monitor;

namespace {

AxesStyle frameStyle(int divisions, int labelStep, double tickInset)
{
    AxesStyle s;
    s.left = mon::Left;
    s.top = mon::Top;
    s.right = mon::Right;
    s.bottom = mon::Bottom;
    s.xDivisions = s.yDivisions = std::max(0, divisions);
    s.frameColour = present::plot::palette::black();
    s.grid = divisions >= 2 ? GridKind::Dots : GridKind::None;
    s.gridColour = present::plot::palette::gray();
    s.dotStep = 3;
    s.ticks = labelStep > 0 && divisions >= 2;
    s.tickColour = present::plot::palette::black();
    s.tickFrom = tickInset;
    s.tickTo = 3;
    s.tickEveryX = s.tickEveryY = std::max(1, labelStep);
    return s;
}

// Two silver rings, their right and bottom edges white: a sunken border.
void monitorBorder(platform::Canvas &c)
{
    bevelRings(c, mon::Left, mon::Top, mon::Right, mon::Bottom, 2, present::plot::palette::silver(),
               present::plot::palette::white());
}

// The axis titles: X turned beside the box, Y above it.
void drawTitles(platform::Canvas &c, const QString &x, const QString &y)
{
    const Colour black = palette::black();
    c.setFont(gothic(), 10);
    c.setTextColour(black);
    c.turnedText(974, 649, x, black, 1);
    c.text(821, 486, y);
}

// Where the titles lie, inside the area a redraw clears: above the box, and
// right of it, where a turned glyph may reach into the border.
constexpr Rect kTitlePlaces[] = {{818, 482, 1004, 497}, {972, 482, 1004, 652}};

// A line y = a + b*x across the whole X range, its ends brought near the
// clip. Empty when an end cannot be placed (`skipped` then counts it) or the
// line is not shown or misses the box.
std::optional<std::pair<QPointF, QPointF>> placeLine(const MonitorInput &in, const MonitorLine &l, int &skipped)
{
    if (!l.available) return std::nullopt;  // nothing to draw, and nothing skipped
    const auto xa = monitorPixelX(in.xMin, in.xMin, in.xMax);
    const auto xb = monitorPixelX(in.xMax, in.xMin, in.xMax);
    const auto ya = monitorPixelY(l.intercept + l.slope * in.xMin, in.yMin, in.yMax);
    const auto yb = monitorPixelY(l.intercept + l.slope * in.xMax, in.yMin, in.yMax);
    if (!xa || !xb || !ya || !yb) {
        ++skipped;
        return std::nullopt;
    }
    double x1 = *xa, y1 = *ya, x2 = *xb, y2 = *yb;
    const Rect near{mon::ClipLeft - 2, mon::ClipTop - 2, mon::ClipRight + 2, mon::ClipBottom + 2};
    if (!tameLineEnds(x1, y1, x2, y2, near)) return std::nullopt;  // wholly outside: nothing to see
    return std::pair{QPointF(x1, y1), QPointF(x2, y2)};
}

std::vector<QString> labelTexts(const std::array<std::string, 10> &ticks, const std::string &maxText, int n)
{
    std::vector<QString> t(size_t(n) + 1);
    for (int k = 0; k <= n; ++k) {
        const std::string &s = k == n ? maxText : (k <= 9 ? ticks[size_t(k)] : std::string());
        t[size_t(k)] = QString::fromStdString(s);
    }
    return t;
}

}  // namespace

int monitorLabelStep(int divisions)
{
    switch (divisions) {
    case 4:
    case 5:
    case 6:
    case 7: return 1;
    case 8:
    case 10: return 2;
    case 9: return 3;
    default: return 0;
    }
}

std::optional<double> monitorPixelX(double v, double min, double max)
{
    const auto p = FlooredScale(min, max, mon::Size)(v);
    if (!p) return std::nullopt;
    return mon::Left + *p;
}

std::optional<double> monitorPixelY(double w, double min, double max)
{
    const auto p = FlooredScale(min, max, mon::Size)(w);
    if (!p) return std::nullopt;
    return mon::Bottom - *p;
}

std::string monitorTitle(const std::string &prefix, const std::string &title) { return axisTitle(prefix, title, 26); }

void drawMonitorFrame(platform::Canvas &c, int divisions, int labelStep, double tickInset)
{
    monitorBorder(c);
    drawAxes(c, frameStyle(divisions, labelStep, tickInset));
}

MonitorModel buildMonitor(const MonitorInput &in)
{
    MonitorModel m;
    m.clearArea = in.clearArea;
    m.divisions = std::max(0, in.divisions);
    m.labelStep = monitorLabelStep(m.divisions);
    const bool scaled = in.xMax != in.xMin && in.yMax != in.yMin && std::isfinite(in.xMax - in.xMin) &&
                        std::isfinite(in.yMax - in.yMin);
    if (scaled) {
        m.leastSquares = placeLine(in, in.leastSquares, m.result.skipped);
        m.structural = placeLine(in, in.structural, m.result.skipped);
        m.marker = windowMarker(in.plotColour);
        const double reach = m.marker.size + 1;
        const Rect clip{mon::ClipLeft, mon::ClipTop, mon::ClipRight, mon::ClipBottom};
        // Every pair placed in one pass on the two scales (monitorPixelX/Y
        // of each), from the last to the first: a disc drawn later over one
        // at the same pixel covers it wholly (one marker, opaque), so only the
        // last disc of each pixel is kept, as drawMarkers would keep it.
        const FlooredScale xs(in.xMin, in.xMax, mon::Size), ys(in.yMin, in.yMax, mon::Size);
        // The pixels a kept disc can stand on: the clip and its reach around.
        const int r = int(std::ceil(reach));
        const int left = int(mon::ClipLeft) - r, top = int(mon::ClipTop) - r;
        const int columns = int(mon::ClipRight) + r - left + 1, rows = int(mon::ClipBottom) + r - top + 1;
        std::vector<std::uint8_t> taken(size_t(columns) * size_t(rows), 0);
        // Every disc is written at the end and counted only when its pixel
        // is new (no branch on that, which random data would mispredict):
        // one place to spare for the last written.
        std::vector<QPointF> &kept = m.points;
        kept.resize(std::min(in.pairs.size(), taken.size()) + 1);
        size_t n = 0;
        for (size_t i = in.pairs.size(); i-- > 0;) {
            double ox = 0, oy = 0;
            const bool placed = (int(xs.place(in.pairs[i][0], ox)) & int(ys.place(in.pairs[i][1], oy))) != 0;
            if (!placed) {
                ++m.result.skipped;
                continue;
            }
            const double x = mon::Left + ox, y = mon::Bottom - oy;
            // A disc wholly outside the clip leaves no trace.
            if (!markerTouches(x, y, reach, clip)) continue;
            // Offsets are whole, so x and y are pixels of the box.
            std::uint8_t &t = taken[size_t(int(y) - top) * size_t(columns) + size_t(int(x) - left)];
            kept[n] = QPointF(x, y);
            n += size_t(1 - t);
            t = 1;
        }
        kept.resize(n);
        std::reverse(m.points.begin(), m.points.end());
    }
    m.xTitle = q(monitorTitle("X : ", in.xTitle));
    m.yTitle = q(monitorTitle("Y : ", in.yTitle));
    if (m.labelStep > 0) {
        m.xLabels = labelTexts(in.xTicks, in.xMaxText, m.divisions);
        m.yLabels = labelTexts(in.yTicks, in.yMaxText, m.divisions);
    }
    return m;
}

void drawMonitor(platform::Canvas &c, const MonitorModel &m, const std::function<void(MonitorStage)> &progress)
{
    auto stage = [&](MonitorStage s) {
        if (progress) progress(s);
    };
    const int n = m.divisions;
    const int step = m.labelStep;

    stage(MonitorStage::Begin);
    if (m.clearArea) {
        const Rect &r = *m.clearArea;
        c.setForeColour(windowColour());
        c.setFillColour(windowColour());
        c.fillBox(r.x1, r.y1, r.x2, r.y2, windowColour(), windowColour());
    }
    stage(MonitorStage::Cleared);

    // Border and box, then the grid rows, then columns and tick marks: the
    // same drawing as the frame alone, in the order the progress follows.
    monitorBorder(c);
    AxesStyle s = frameStyle(n, step, 0);
    {
        AxesStyle box = s;
        box.grid = GridKind::None;
        box.ticks = false;
        drawAxes(c, box);
    }
    stage(MonitorStage::Framed);
    {
        AxesStyle rows = s;
        rows.drawFrame = false;
        rows.ticks = false;
        rows.xDivisions = 0;  // no columns yet
        drawAxes(c, rows);
    }
    stage(MonitorStage::GridRows);
    {
        AxesStyle cols = s;
        cols.drawFrame = false;
        if (cols.grid != GridKind::None) {
            // Columns only: draw the grid of the X divisions, then all ticks.
            AxesStyle g = cols;
            g.ticks = false;
            g.yDivisions = 0;
            drawAxes(c, g);
        }
        cols.grid = GridKind::None;
        drawAxes(c, cols);
    }
    stage(MonitorStage::Ticks);

    // Lines and markers, cut at the inside of the frame.
    c.clipTo(mon::ClipLeft, mon::ClipTop, mon::ClipRight, mon::ClipBottom);
    stage(MonitorStage::Clipped);
    if (m.leastSquares)
        c.line(m.leastSquares->first.x(), m.leastSquares->first.y(), m.leastSquares->second.x(),
               m.leastSquares->second.y(), palette::gray(), platform::PenStyle::Solid);
    if (m.structural)
        c.line(m.structural->first.x(), m.structural->first.y(), m.structural->second.x(), m.structural->second.y(),
               palette::green(), platform::PenStyle::Dotted);
    // The canvas is handed the markers in one batch.
    drawMarkers(c, m.points, m.marker);
    c.fullView();
    stage(MonitorStage::FullView);

    const Colour black = palette::black();
    drawTitles(c, m.xTitle, m.yTitle);
    stage(MonitorStage::Titles);

    if (step > 0) {
        const int printed = n / step + 1;
        TickLabelStyle x;
        x.face = gothic();
        x.size = 12;
        x.colour = black;
        x.every = step;
        x.dx = -44;
        x.dy = 3;
        x.rowOffsets = printed <= 5 ? std::vector<double>{0, 10} : std::vector<double>{0, 10, 21};
        drawTickLabels(c, s, Axis::X, x, m.xLabels);
        stage(MonitorStage::XLabels);

        TickLabelStyle y = x;
        y.dx = -80;
        y.dy = -5;
        y.rowOffsets = {0};
        y.firstOffset = QPointF(-80, -9);  // the minimum sits 9 above the bottom edge
        y.lastOffset = QPointF(-80, 0);    // the maximum level with the top edge
        drawTickLabels(c, s, Axis::Y, y, m.yLabels);
    } else {
        c.setFont(gothic(), 12);
        stage(MonitorStage::XLabels);
    }
    stage(MonitorStage::YLabels);
}

MonitorResult drawMonitorPlot(platform::Canvas &c, const MonitorInput &in)
{
    const MonitorModel m = buildMonitor(in);
    drawMonitor(c, m, in.progress);
    return m.result;
}

void drawMonitorTitlesAgain(platform::Canvas &c, const std::string &xTitle, const std::string &yTitle)
{
    const platform::DrawState before = c.state();
    const Colour bg = windowColour();
    for (const Rect &r : kTitlePlaces) c.fillBox(r.x1, r.y1, r.x2, r.y2, bg, bg);
    monitorBorder(c);
    drawTitles(c, q(monitorTitle("X : ", xTitle)), q(monitorTitle("Y : ", yTitle)));
    c.restoreState(before);
}

void drawEmptyMonitor(platform::Canvas &c)
{
    const Colour bg = windowColour();
    c.fillBox(818, 498, 972, 652, bg, bg);
    drawMonitorFrame(c, 6, 1, 1);
    c.setFont(present::plot::mincho(), 32, true, true);
    c.setTextColour(present::plot::palette::white());
    c.text(834, 556, QStringLiteral("MONITOR"));
    c.setTextColour(present::plot::palette::silver());
    c.text(833, 555, QStringLiteral("MONITOR"));
}

}  // namespace present::plot
