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

}  // namespace plot
