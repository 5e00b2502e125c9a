#include "present/plot/line_clip.h"

#include <cmath>
#include <vector>

namespace present::plot {

std::vector<QPointF> lineCandidates(double a, double b, const ScatterScale &s)
{
    std::vector<QPointF> pts;
    if (!std::isfinite(a) || !std::isfinite(b)) return pts;
    const double yL = a + b * s.xMin, yR = a + b * s.xMax;
    if (s.yMin <= yL && yL <= s.yMax) pts.emplace_back(s.xMin, yL);
    if (s.yMin <= yR && yR <= s.yMax) pts.emplace_back(s.xMax, yR);
    if (b == 0) return pts;  // parallel to the X bounds: no crossing there
    const double xB = (s.yMin - a) / b, xT = (s.yMax - a) / b;
    if (s.xMin <= xB && xB <= s.xMax) pts.emplace_back(xB, s.yMin);
    if (s.xMin <= xT && xT <= s.xMax) pts.emplace_back(xT, s.yMax);
    return pts;
}

std::optional<std::pair<QPointF, QPointF>> clippedLine(double a, double b, const ScatterScale &s, const PlotBox &box)
{
    if (b == 0) return std::nullopt;
    std::vector<QPointF> pts;
    for (const QPointF &p : lineCandidates(a, b, s))
        pts.emplace_back(box.left + scaleOffset(p.x(), s.xMin, s.xMax, box.right - box.left),
                         box.bottom - scaleOffset(p.y(), s.yMin, s.yMax, box.bottom - box.top));
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (pts[i] != pts[0]) return std::make_pair(pts[0], pts[i]);
    return std::nullopt;
}

std::optional<std::pair<QPointF, QPointF>> fittedLineSegment(double a, double b, const ScatterScale &s,
                                                             const PlotBox &box, bool inclusive, Precision precision)
{
    const double w = box.right - box.left, h = box.bottom - box.top;
    const auto off = [precision](long double v, double lo, double hi, double span) {
        return flooredOffset(v, lo, hi, span, precision);
    };
    const long double la = a, lb = b;
    auto px0 = off(s.xMin, s.xMin, s.xMax, w), px1 = off(s.xMax, s.xMin, s.xMax, w);
    // The line's values in the precision of the floors.
    const auto at = [&](double x) -> long double {
        return precision == Precision::Double ? static_cast<long double>(a + b * x) : la + lb * x;
    };
    const auto xAt = [&](double y) -> long double {
        return precision == Precision::Double ? static_cast<long double>((y - a) / b)
                                              : (static_cast<long double>(y) - la) / lb;
    };
    auto py0 = off(at(s.xMin), s.yMin, s.yMax, h), py1 = off(at(s.xMax), s.yMin, s.yMax, h);
    if (!px0 || !px1 || !py0 || !py1) return std::nullopt;
    const auto above = [&](double py) { return inclusive ? py >= h : py > h; };
    const auto below = [&](double py) { return inclusive ? py <= 0 : py < 0; };
    // Moves one end onto the edge at `edgeY`; a flat line keeps its X where
    // the inclusive rule allows it, else the line cannot be placed.
    const auto move = [&](std::optional<double> &px, std::optional<double> &py, double edgeY, double edgePy) {
        if (b == 0) {
            if (!inclusive) px.reset();
            py = edgePy;
            return;
        }
        px = off(xAt(edgeY), s.xMin, s.xMax, w);
        py = edgePy;
    };
    if (b >= 0) {
        if (above(*py1)) move(px1, py1, s.yMax, h);
        if (px1 && below(*py0)) move(px0, py0, s.yMin, 0);
    } else {
        if (above(*py0)) move(px0, py0, s.yMax, h);
        if (px0 && below(*py1)) move(px1, py1, s.yMin, 0);
    }
    if (!px0 || !px1) return std::nullopt;
    const auto inside = [&](double px, double py) { return px >= 0 && px <= w && py >= 0 && py <= h; };
    if (!inside(*px0, *py0) || !inside(*px1, *py1)) return std::nullopt;
    return std::make_pair(QPointF(box.left + *px0, box.bottom - *py0), QPointF(box.left + *px1, box.bottom - *py1));
}

}  // namespace present::plot
