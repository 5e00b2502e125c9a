/*
 * Places a scatter plot and draws it in two passes. build() combines the input's data with the
 * rules of a PlotRow into a Model whose lines, ellipse and points are already in canvas
 * coordinates; draw() then carries out the model's steps in their order. The row functions supply
 * the box, the styles and the placing rules that make one plot differ from another. Draw width and
 * clip are canvas state that carries over from step to step, so the order of the steps is part of
 * the result.
 */
#include "present/plot/scatter_plot.h"

#include <algorithm>
#include <cmath>

#include "present/plot/line_clip.h"
#include "present/plot/palette.h"

namespace present::plot::scatter {

namespace {

// What a stored variable of the number model keeps of v (beyond the single
// range: +-infinity).

bool flaggedAt(std::span<const char> flags, std::size_t i) { return i < flags.size() && flags[i] != 0; }

// Both ends of y = a + b x at the scale's ends by floored offsets, brought
// near the clip when too far out; nothing when an end cannot be placed or
// the line misses the clip.
std::optional<std::pair<QPointF, QPointF>> scaleEnds(const PlotLine &l, const ScatterScale &sc, const PlotBox &b)
{
    const double w = b.right - b.left, h = b.bottom - b.top;
    auto xa = flooredOffset(sc.xMax, sc.xMin, sc.xMax, w);
    // The product is taken in long double, so the line's value is not rounded to double before it
    // is floored.
    auto ya = flooredOffset(static_cast<long double>(l.slope) * sc.xMax + l.intercept, sc.yMin, sc.yMax, h);
    auto xb = flooredOffset(sc.xMin, sc.xMin, sc.xMax, w);
    auto yb = flooredOffset(static_cast<long double>(l.slope) * sc.xMin + l.intercept, sc.yMin, sc.yMax, h);
    // A steep line can run so far beyond the plot at a scale's end that no
    // canvas holds the point, and still cross the plot: that end goes back
    // along the line to the edge it runs beyond.
    const auto toEdge = [&](double x, std::optional<double>& ox, std::optional<double>& oy) {
        // Example: y = 1e7 x on scales 0..1 with a 400-unit box gives an offset of 4e9 at x = 1,
        // beyond kMaxOffset. The end moves to the edge y = 1, where x = 1e-7, and lands at offsets
        // 0 and 400.
        const long double y = static_cast<long double>(l.slope) * x + l.intercept;
        // An end already placed stays where it is. A level line has no crossing to go back to, and
        // the division by the slope below needs it to be nonzero.
        if (oy || l.slope == 0 || !std::isfinite(double(y))) return;
        const double edge = y > sc.yMax ? sc.yMax : sc.yMin;
        ox = flooredOffset((edge - l.intercept) / l.slope, sc.xMin, sc.xMax, w);
        oy = flooredOffset(edge, sc.yMin, sc.yMax, h);
    };
    toEdge(sc.xMax, xa, ya);
    toEdge(sc.xMin, xb, yb);
    if (!xa || !ya || !xb || !yb) return std::nullopt;
    double x1 = b.left + *xb, y1 = b.bottom - *yb, x2 = b.left + *xa, y2 = b.bottom - *ya;
    const Rect clip = b.inside();
    // Two units larger than the clip, so that an end cut here still lies outside the visible part.
    const Rect near{clip.x1 - 2, clip.y1 - 2, clip.x2 + 2, clip.y2 + 2};
    if (!tameLineEnds(x1, y1, x2, y2, near)) return std::nullopt;
    return std::pair{QPointF(x1, y1), QPointF(x2, y2)};
}

// The crossings placed by floored offsets; the first two that land apart.
std::optional<std::pair<QPointF, QPointF>> placedCrossings(const PlotLine &l, const ScatterScale &sc,
                                                           const PlotBox &b)
{
    const double w = b.right - b.left, h = b.bottom - b.top;
    std::vector<QPointF> ends;
    for (const QPointF &p : lineCandidates(l.intercept, l.slope, sc)) {
        const auto ox = flooredOffset(p.x(), sc.xMin, sc.xMax, w);
        const auto oy = flooredOffset(p.y(), sc.yMin, sc.yMax, h);
        if (!ox || !oy) continue;
        const QPointF at(b.left + *ox, b.bottom - *oy);
        // Candidates are compared after flooring: two crossings that fall on the same position, as
        // near a corner, count as one, and the search goes on for an end that gives the line a
        // length.
        if (ends.empty() || at != ends.front()) ends.push_back(at);
        if (ends.size() == 2) return std::pair{ends[0], ends[1]};
    }
    return std::nullopt;
}

// Gives nothing for a line without a value or one its rule cannot place. The rule belongs to the
// row, so all lines of a plot are placed alike; the style adds only colour and pen style here,
// while the width travels separately in the Model.
std::optional<Segment> placeLine(const PlotLine &l, const LineStyle &style, const PlotRow &row,
                                 const ScatterScale &sc)
{
    if (!l.available) return std::nullopt;
    const PlotLine v = l;
    std::optional<std::pair<QPointF, QPointF>> ends;
    switch (row.lineRule) {
    case LineRule::ScaleEnds: ends = scaleEnds(v, sc, row.box); break;
    case LineRule::Crossings: ends = clippedLine(v.intercept, v.slope, sc, row.box); break;
    case LineRule::EdgeMoved:
        ends = fittedLineSegment(v.intercept, v.slope, sc, row.box, row.lineInclusive, row.linePrecision);
        break;
    case LineRule::PlacedCrossings: ends = placedCrossings(v, sc, row.box); break;
    }
    if (!ends) return std::nullopt;
    return Segment{ends->first, ends->second, style.colour, style.style};
}

void placePoints(Model &m, const Input &in, const PlotRow &row)
{
    const PlotBox &b = row.box;
    const ScatterScale &sc = in.scale;
    const double w = b.right - b.left, h = b.bottom - b.top;
    const std::size_t n = in.pairs.size();
    m.points.reserve(n);
    const bool styled = !row.oneMarker;
    if (styled) m.styleOf.reserve(n);
    const Rect box{b.left, b.top, b.right, b.bottom};
    const Rect inside = b.inside();
    // The first marker's size decides for flagged points too; the extra unit keeps markers that
    // just reach the clip.
    const double reach = in.markers[0].size + 1;
    // Points and styles are appended together, so styleOf[j] belongs to points[j] even after pairs
    // have been skipped. The flag is looked up by the pair's index i, not by the position in
    // m.points.
    auto keep = [&](std::size_t i, QPointF at) {
        m.points.push_back(at);
        if (styled) m.styleOf.push_back(flaggedAt(in.flagged, i) ? 1 : 0);
    };
    // This rule drops no pair, not even one outside the box. With the box 590..990 by 70..470 and
    // scales 0..1, the pair (0.5, 0.5) lands at 590 + 200 + 1 = 791 and 470 - 201 = 269.
    if (row.pointRule == PointRule::OffsetPlusOne) {
        for (std::size_t i = 0; i < n; ++i)
            keep(i, {b.left + scaleOffset(in.pairs[i][0], sc.xMin, sc.xMax, w) + 1,
                     b.bottom - (scaleOffset(in.pairs[i][1], sc.yMin, sc.yMax, h) + 1)});
        return;
    }
    const FlooredScale xs(sc.xMin, sc.xMax, w, row.pointPrecision), ys(sc.yMin, sc.yMax, h, row.pointPrecision);
    for (std::size_t i = 0; i < n; ++i) {
        double ox = 0, oy = 0;
        // A pair is dropped as soon as one coordinate has no offset; an unusable range on either
        // axis therefore leaves no points at all.
        if (!xs.place(in.pairs[i][0], ox) || !ys.place(in.pairs[i][1], oy)) continue;
        const double x = b.left + ox, y = b.bottom - oy;
        // FlooredInBox asks for the centre in the box, edges included. Otherwise a marker whose
        // centre lies outside is kept while it can still reach the clip, which then cuts it.
        const bool shown = row.pointRule == PointRule::FlooredInBox
                               ? !(x < box.x1 || x > box.x2 || y < box.y1 || y > box.y2)
                               : markerTouches(x, y, reach, inside);
        if (shown) keep(i, {x, y});
    }
}

// Without a width the canvas keeps the one set by an earlier step.
void setWidth(platform::Canvas &c, const std::optional<double> &w)
{
    if (w) c.setDrawWidth(*w);
}

// The vertical line starts one unit above the box. Doubling adds a second line one unit to the
// left and one unit below, outside the box, so the plot area stays the same.
void drawAxisLines(platform::Canvas &c, const Model &m, double width)
{
    const PlotBox &b = m.box;
    const platform::Colour black = present::plot::palette::black();
    c.setDrawWidth(width);
    c.line(b.left, b.top - 1, b.left, b.bottom, black);
    if (m.doubledAxisLines) c.line(b.left - 1, b.top - 1, b.left - 1, b.bottom, black);
    c.line(b.left, b.bottom, b.right, b.bottom, black);
    if (m.doubledAxisLines) c.line(b.left, b.bottom + 1, b.right, b.bottom + 1, black);
}

// The width is set even when the segment could not be placed, so later steps that set none still
// find it.
void drawSegment(platform::Canvas &c, const std::optional<Segment> &s, const std::optional<double> &width)
{
    setWidth(c, width);
    if (s) c.line(s->from.x(), s->from.y(), s->to.x(), s->to.y(), s->colour, s->style);
}

}  // namespace

// Replaces any ellipse already in the model, so it can be called again with another path. Unlike
// the points, the curve is not floored: with a box 400 wide and a scale 0..10, kx is 40 and x =
// 2.5 lands exactly 100 units from the left edge.
void placeEllipse(Model &m, const PlotBox &b, std::span<const DataPair> path, double xMin, double xMax, double yMin,
                  double yMax, const EllipseStyle &style)
{
    m.ellipseStart.reset();
    m.ellipse.clear();
    if (path.empty()) return;
    const double kx = (b.right - b.left) / (xMax - xMin);
    const double ky = (b.bottom - b.top) / (yMax - yMin);
    // An empty range makes the factor infinite or not a number; the ellipse is then left out.
    if (!std::isfinite(kx) || !std::isfinite(ky)) return;
    // Uncut curves (paper) keep their ends; cut ones are brought near the
    // clip when far out.
    const Rect near = style.outside ? Rect{-kMaxOffset, -kMaxOffset, kMaxOffset, kMaxOffset} : b.inside();
    auto colourAt = [&](double x, double y) {
        const bool in = x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
        // A curve without an outside colour has the inside colour everywhere.
        return in || !style.outside ? style.inside : *style.outside;
    };
    m.ellipse.reserve(path.size());
    double px = 0, py = 0;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const double x = b.left + (path[k][0] - xMin) * kx;
        const double y = b.bottom - (path[k][1] - yMin) * ky;
        if (k == 0) {
            m.ellipseStart = Segment{QPointF(x, y), QPointF(x, y), colourAt(x, y)};
        } else {
            // Works on copies because tameLineEnds() rewrites the ends. The next segment must
            // start at the uncut point, and the colour is likewise chosen by the uncut end (x, y).
            double x1 = px, y1 = py, x2 = x, y2 = y;
            const Rect far{near.x1 - 2, near.y1 - 2, near.x2 + 2, near.y2 + 2};
            if (tameLineEnds(x1, y1, x2, y2, far))
                m.ellipse.push_back({QPointF(x1, y1), QPointF(x2, y2), colourAt(x, y)});
        }
        px = x;
        py = y;
    }
}

// Built on the first call and shared afterwards. The axes come before Clip so that they are not
// cut at the box; the curve, lines and points lie between Clip and FullView.
const PlotRow &graphWindowRow()
{
    static const PlotRow row = [] {
        PlotRow r;
        r.box = {590, 70, 990, 470};
        r.steps = {Step::Background,   Step::Axes,       Step::Clip,   Step::Ellipse,
                   Step::LeastSquares, Step::Structural, Step::Points, Step::FullView};
        r.axes.placement = Placement::FlooredScale;
        r.axes.drawFrame = false;
        r.axes.grid = GridKind::Dots;
        r.axes.ticks = true;
        r.axes.tickTo = 4;
        return r;
    }();
    return row;
}

// Returned by value, so each caller has a row of its own to adjust. Lines and points are both
// placed in double precision, which keeps them consistent with each other; a point whose centre is
// outside the box is dropped.
PlotRow axisLinesRow(const PlotBox &box, bool grid, double tickLength, double tickPen, bool yTickAtOrigin)
{
    PlotRow r;
    r.box = box;
    AxesStyle &a = r.axes;
    a.placement = Placement::FlooredScale;
    a.drawFrame = false;
    a.grid = grid ? GridKind::Line : GridKind::None;
    a.gridStyle = platform::PenStyle::Dotted;
    a.gridWidth = 0;
    a.ticks = true;
    a.tickTo = tickLength;
    a.tickWidth = tickPen;
    a.tickAtLast = true;
    a.yTickAtOrigin = yTickAtOrigin;
    r.lineRule = LineRule::EdgeMoved;
    r.linePrecision = Precision::Double;
    r.pointRule = PointRule::FlooredInBox;
    r.pointPrecision = Precision::Double;
    r.pointWidth = 0;
    return r;
}

// Has the same box as graphWindowRow(), but axes and points both use the offset-plus-one rule. The
// two must change together, or the points would sit one unit off the grid.
const PlotRow &evaluationWindowRow()
{
    static const PlotRow row = [] {
        PlotRow r;
        r.box = {590, 70, 990, 470};
        r.axes.placement = Placement::OffsetPlusOne;
        r.axes.drawFrame = false;
        r.axes.grid = GridKind::Dots;
        r.axes.ticks = true;
        r.axes.ticksWithGrid = true;
        r.axes.tickTo = 4;
        r.lineRule = LineRule::Crossings;
        r.structural = {platform::Colour::entry(platform::pal::Green), platform::PenStyle::Solid, std::nullopt};
        r.pointRule = PointRule::OffsetPlusOne;
        return r;
    }();
    return row;
}

Model build(const Input &in, const PlotRow &row)
{
    Model m;
    m.box = row.box;
    m.rings = row.rings;
    m.background = in.background;
    m.steps = row.steps;
    m.frameWidth = row.frameWidth;
    m.frameColour = row.frameColour;
    m.axisLineWidth = row.axisLineWidth;
    m.doubledAxisLines = row.doubledAxisLines;
    // These widths stay empty for absent parts, which makes setWidth() do nothing for them in
    // draw().
    m.pointWidth = row.pointWidth;
    // A part left out sets no pen either.
    if (!in.ellipse.empty()) m.ellipseWidth = row.ellipseWidth;
    if (in.leastSquares.available) m.leastSquaresWidth = row.leastSquares.width;
    if (in.structural.available) m.structuralWidth = row.structural.width;
    if (in.replicate.available) m.replicateWidth = row.replicate.width;
    const ScatterScale &sc = in.scale;
    AxesStyle &a = m.axes;
    // The row's style is copied whole first; the box and the scale are written over it afterwards
    // and would be lost in the other order.
    a = row.axes;
    a.left = row.box.left;
    a.top = row.box.top;
    a.right = row.box.right;
    a.bottom = row.box.bottom;
    a.xMin = sc.xMin;
    a.xMax = sc.xMax;
    a.yMin = sc.yMin;
    a.yMax = sc.yMax;
    // A negative number of divisions counts as none.
    a.xDivisions = a.yDivisions = std::max(0, sc.divisions);
    if (!in.ellipse.empty())
        placeEllipse(m, row.box, in.ellipse, in.ellipseXMin, in.ellipseXMax, in.ellipseYMin, in.ellipseYMax,
                     row.ellipse);
    m.leastSquares = placeLine(in.leastSquares, row.leastSquares, row, sc);
    m.structural = placeLine(in.structural, row.structural, row, sc);
    m.replicate = placeLine(in.replicate, row.replicate, row, sc);
    for (const PlotLine &l : in.replicates)
        if (const auto seg = placeLine(l, row.replicate, row, sc)) m.replicates.push_back(*seg);
    // The single replicate line and the list share one width, so a list alone is enough to set it.
    if (!in.replicates.empty()) m.replicateWidth = row.replicate.width;
    // With one marker styleOf stays empty; with two it holds 0 for a plain and 1 for a flagged
    // point.
    if (row.oneMarker) m.markers = {in.markers[0]};
    else m.markers = {in.markers[0], in.markers[1]};
    placePoints(m, in, row);
    return m;
}

// The model is only read, so it can be drawn more than once. A step missing from the list is not
// drawn, even if its part was placed.
void draw(platform::Canvas &c, const Model &m)
{
    for (const StepAt &at : m.steps) {
        switch (at.step) {
        case Step::Background: drawPlotFrame(c, m.box, m.background, m.rings); break;
        case Step::Frame:
            // A pen given with the step goes before the model's width; with neither, the current
            // width stays.
            setWidth(c, at.pen ? at.pen : m.frameWidth);
            c.box(m.box.left, m.box.top, m.box.right, m.box.bottom, m.frameColour);
            break;
        case Step::AxisLines: drawAxisLines(c, m, at.pen.value_or(m.axisLineWidth)); break;
        case Step::Axes: drawAxes(c, m.axes); break;
        case Step::Grid: {
            // Grid and Ticks each switch the other part off in a copy, so that a row can put other
            // steps between them.
            AxesStyle a = m.axes;
            a.ticks = false;
            drawAxes(c, a);
            break;
        }
        case Step::Ticks: {
            AxesStyle a = m.axes;
            a.grid = GridKind::None;
            drawAxes(c, a);
            break;
        }
        case Step::Clip: clipInside(c, m.box); break;
        case Step::Ellipse:
            setWidth(c, m.ellipseWidth);
            // The starting dot comes after the width is set, and it is all that shows of a path
            // with a single point.
            if (m.ellipseStart) c.pset(m.ellipseStart->from.x(), m.ellipseStart->from.y(), m.ellipseStart->colour);
            for (const Segment &e : m.ellipse)
                c.line(e.from.x(), e.from.y(), e.to.x(), e.to.y(), e.colour, platform::PenStyle::Solid);
            break;
        case Step::LeastSquares: drawSegment(c, m.leastSquares, m.leastSquaresWidth); break;
        case Step::Structural: drawSegment(c, m.structural, m.structuralWidth); break;
        case Step::Replicate:
            drawSegment(c, m.replicate, m.replicateWidth);
            for (const Segment &r : m.replicates)
                c.line(r.from.x(), r.from.y(), r.to.x(), r.to.y(), r.colour, r.style);
            break;
        case Step::Points:
            setWidth(c, m.pointWidth);
            drawMarkers(c, m.points, m.markers, m.styleOf);
            break;
        // Takes the clip off again; steps placed after this one can draw outside the box.
        case Step::FullView: c.fullView(); break;
        }
    }
}

}  // namespace present::plot::scatter
