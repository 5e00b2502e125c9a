#include "plot/line_clip.h"

#include <cmath>
#include <vector>

namespace plot {

double scaleOffset(double v, double lo, double hi, double span)
{
    if (hi == lo) return 0;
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
        pts.emplace_back(box.left + scaleOffset(x, s.xMin, s.xMax, box.right - box.left),
                         box.bottom - scaleOffset(y, s.yMin, s.yMax, box.bottom - box.top));
    };
    if (s.yMin <= yL && yL <= s.yMax) add(s.xMin, yL);
    if (s.yMin <= yR && yR <= s.yMax) add(s.xMax, yR);
    if (s.xMin <= xB && xB <= s.xMax) add(xB, s.yMin);
    if (s.xMin <= xT && xT <= s.xMax) add(xT, s.yMax);
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (pts[i] != pts[0]) return std::make_pair(pts[0], pts[i]);
    return std::nullopt;
}

std::optional<std::pair<QPointF, QPointF>> fittedLineSegment(double a, double b, const ScatterScale &sc, double width,
                                                             double height)
{
    const auto p = [&](double x) { return flooredOffset(x, sc.xMin, sc.xMax, width, Precision::Double); };
    const auto q = [&](double y) { return flooredOffset(y, sc.yMin, sc.yMax, height, Precision::Double); };
    const double left = b * sc.xMin + a, right = b * sc.xMax + a;
    const bool rising = b >= 0;
    if (rising ? (left > sc.yMax || right < sc.yMin) : (left < sc.yMin || right > sc.yMax))
        return std::nullopt;
    auto px1 = p(sc.xMin), px2 = p(sc.xMax);
    auto qy1 = q(left), qy2 = q(right);
    if (!px1 || !px2 || !qy1 || !qy2)
        return std::nullopt;
    // An end moved to an edge along the line; a level line never moves.
    auto moveTo = [&](std::optional<double> &px, std::optional<double> &qy, double edgeValue, double edgeOffset) {
        if (b == 0)
            return;
        px = p((edgeValue - a) / b);
        qy = edgeOffset;
    };
    if (rising) {
        if (*qy2 > height) moveTo(px2, qy2, sc.yMax, height);
        if (*qy1 < 0) moveTo(px1, qy1, sc.yMin, 0);
    } else {
        if (*qy1 > height) moveTo(px1, qy1, sc.yMax, height);
        if (*qy2 < 0) moveTo(px2, qy2, sc.yMin, 0);
    }
    if (!px1 || !px2)
        return std::nullopt;
    return std::pair{QPointF(*px1, *qy1), QPointF(*px2, *qy2)};
}

}  // namespace plot
