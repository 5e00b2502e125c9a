#include "stats/axis_scale.h"

#include <cmath>

#include "numeric/rounding.h"

namespace stats {

AxisScale autoAxisScale(double largest, int d, int divisions) {
    using num::roundR;
    const double n = static_cast<double>(divisions);
    const double m = 0.0;  // the axis always starts at 0
    AxisScale s;
    s.min = roundR(m, d);
    s.max = roundR(largest, d);
    s.step = roundR((s.max - s.min) / n, d);
    s.step = roundR((s.max + s.step - s.min) / n, d);
    if (s.step >= 1.0) s.step = std::floor(s.step);
    if (s.step == 0.0) s.step = d == 0 ? 1.0 : static_cast<double>(0.1f);
    s.max = roundR(s.step * n + m, d);
    for (int k = 1; k <= 9; ++k) s.ticks[k - 1] = s.min + k * s.step;
    return s;
}

}  // namespace stats
