#include "plot/line_clip.h"

#include <cmath>
#include <vector>

namespace plot {

double scaleOffset(double v, double lo, double hi, double span)
{
    if (hi == lo) return 0;
    return std::floor((v - lo) / (hi - lo) * span);
}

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

std::optional<std::pair<QPointF, QPointF>> clippedLine(double a, double b, const ScatterScale &s,
                                                       const PlotBox &box)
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

}  // namespace plot
