#include "plot/line_clip.h"

#include <algorithm>
#include <cmath>

#include "plot/placement.h"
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

std::optional<std::pair<QPointF, QPointF>> movedEndLine(double a, double b, const ScatterScale &s,
                                                        const PlotBox &box)
{
    const double w = box.right - box.left, h = box.bottom - box.top;
    const long double yL = static_cast<long double>(b) * s.xMin + a;
    const long double yR = static_cast<long double>(b) * s.xMax + a;
    if (!std::isfinite(static_cast<double>(yL)) || !std::isfinite(static_cast<double>(yR)))
        return std::nullopt;
    if (std::max(yL, yR) < s.yMin || std::min(yL, yR) > s.yMax)
        return std::nullopt;
    auto dxOf = [&](long double x) { return flooredOffset(x, s.xMin, s.xMax, w); };
    auto dyOf = [&](long double y) { return flooredOffset(y, s.yMin, s.yMax, h); };
    auto left = std::make_pair(dxOf(s.xMin), dyOf(yL));
    auto right = std::make_pair(dxOf(s.xMax), dyOf(yR));
    if (!left.first || !left.second || !right.first || !right.second)
        return std::nullopt;
    // Moves an end to where the line meets the level `edge`.
    auto moveTo = [&](std::pair<std::optional<double>, std::optional<double>> &end, double edge, double dy) {
        if (b == 0)
            return false;
        end.first = dxOf((static_cast<long double>(edge) - a) / b);
        end.second = dy;
        return bool(end.first);
    };
    auto &upper = b >= 0 ? right : left;  // the end tested against the top
    auto &lower = b >= 0 ? left : right;  // the end tested against the bottom
    if (*upper.second > h && !moveTo(upper, s.yMax, h))
        return std::nullopt;
    if (*lower.second < 0 && !moveTo(lower, s.yMin, 0))
        return std::nullopt;
    return std::make_pair(QPointF(box.left + *left.first, box.bottom - *left.second),
                          QPointF(box.left + *right.first, box.bottom - *right.second));
}

}  // namespace plot
