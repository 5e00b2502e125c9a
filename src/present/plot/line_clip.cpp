#include "present/plot/line_clip.h"

#include <algorithm>
#include <array>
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

namespace {

// The part of the segment p..q inside [0, w] x [0, h] (edges included),
// parameter by parameter; a segment inside is kept as it is. Nothing when
// the segment misses the box or only touches it at one point.
std::optional<std::pair<QPointF, QPointF>> clippedToBox(QPointF p, QPointF q, double w, double h)
{
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    double t0 = 0, t1 = 1;
    // Each edge as the distance d of p inside it and the rate r it shrinks by.
    const std::array<std::pair<double, double>, 4> edges = {
        std::pair{p.x(), -dx}, {w - p.x(), dx}, {p.y(), -dy}, {h - p.y(), dy}};
    for (const auto &[d, r] : edges) {
        if (r == 0) {
            if (d < 0) return std::nullopt;
            continue;
        }
        const double t = d / r;
        if (r < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    if (t0 == 0 && t1 == 1) {
        if (p == q) return std::nullopt;
        return std::make_pair(p, q);
    }
    const QPointF a(p.x() + t0 * dx, p.y() + t0 * dy), b(p.x() + t1 * dx, p.y() + t1 * dy);
    if (a == b) return std::nullopt;
    return std::make_pair(a, b);
}

}  // namespace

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
    // A moved end can land beyond a side: the floors put an end that lies
    // less than one unit inside on the edge, so its crossing is outside. The
    // line is then cut at that side rather than dropped.
    const auto cut = clippedToBox(QPointF(*px0, *py0), QPointF(*px1, *py1), w, h);
    if (!cut) return std::nullopt;
    return std::make_pair(QPointF(box.left + cut->first.x(), box.bottom - cut->first.y()),
                          QPointF(box.left + cut->second.x(), box.bottom - cut->second.y()));
}

}  // namespace present::plot
