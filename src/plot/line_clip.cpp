/*
 * Cuts a straight line y = a + b x to the ranges of a scatter scale, in two independent ways.
 * clippedLine gives box positions in whole-unit steps through scaleOffset, while fittedLineSegment
 * stays in data units. They differ on a level line: the first returns nothing, the second may run
 * it from edge to edge.
 */
#include "plot/line_clip.h"

#include <cmath>
#include <vector>

namespace plot {

double scaleOffset(double v, double lo, double hi, double span)
{
    if (hi == lo) return 0;
    // Not clamped: on 0..10 over 300 units, 3.33 gives 99 and -1 gives -30.
    return std::floor((v - lo) / (hi - lo) * span);
}

std::optional<std::pair<QPointF, QPointF>> clippedLine(double a, double b, const ScatterScale &s,
                                                       const PlotBox &box)
{
    if (b == 0 || !std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    const double yL = a + b * s.xMin, yR = a + b * s.xMax;
    const double xB = (s.yMin - a) / b, xT = (s.yMax - a) / b;
    std::vector<QPointF> pts;
    const auto add = [&](double x, double y) {
        // Vertical offsets are taken from the bottom because y grows downwards in the box.
        pts.emplace_back(box.left + scaleOffset(x, s.xMin, s.xMax, box.right - box.left),
                         box.bottom - scaleOffset(y, s.yMin, s.yMax, box.bottom - box.top));
    };
    if (s.yMin <= yL && yL <= s.yMax) add(s.xMin, yL);
    if (s.yMin <= yR && yR <= s.yMax) add(s.xMax, yR);
    if (s.xMin <= xB && xB <= s.xMax) add(xB, s.yMin);
    if (s.xMin <= xT && xT <= s.xMax) add(xT, s.yMax);
    // A line through a corner adds the same pixel twice, hence the search for a different one. The
    // ends need not run left to right: y = x - 5 on 0..10 both ways starts at the right edge.
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (pts[i] != pts[0]) return std::make_pair(pts[0], pts[i]);
    return std::nullopt;
}

std::optional<DataSegment> fittedLineSegment(double a, double b, const ScatterScale &sc)
{
    const double lo = sc.yMin, hi = sc.yMax;
    // Written as negated comparisons so that NaN bounds are refused too.
    if (!std::isfinite(a) || !std::isfinite(b) || !(sc.xMax > sc.xMin) || !(hi > lo))
        return std::nullopt;
    DataSegment s{sc.xMin, a + b * sc.xMin, sc.xMax, a + b * sc.xMax};
    if (!std::isfinite(s.y1) || !std::isfinite(s.y2))
        return std::nullopt;
    // The end that rises past the top and the one that falls past the bottom
    // move along the line to those edges.
    auto toEdge = [&](double &x, double &y, double edge) {
        // Divides by the slope, so it may be called only after the level line has returned.
        x = (edge - a) / b;
        y = edge;
    };
    if (b == 0) {
        if (a < lo || a > hi)
            return std::nullopt;
        return s;
    }
    // A rising line has its lowest point at the left end, so two comparisons detect a miss. For y
    // = 2x on 0..10 both ways, the right end (10, 20) moves to (5, 10).
    if (b > 0) {
        if (s.y2 < lo || s.y1 > hi)
            return std::nullopt;
        if (s.y2 > hi)
            toEdge(s.x2, s.y2, hi);
        if (s.y1 < lo)
            toEdge(s.x1, s.y1, lo);
    } else {
        if (s.y1 < lo || s.y2 > hi)
            return std::nullopt;
        if (s.y1 > hi)
            toEdge(s.x1, s.y1, hi);
        if (s.y2 < lo)
            toEdge(s.x2, s.y2, lo);
    }
    // For finite values near the limits of double, edge - a can still overflow.
    if (!std::isfinite(s.x1) || !std::isfinite(s.x2))
        return std::nullopt;
    return s;
}

}  // namespace plot
