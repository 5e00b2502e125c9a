#include "core/stats/axis_scale.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/rounding.h"

namespace stats {

namespace {

// A zero interval would stack every tick on the minimum.
double nonZeroStep(double step, int d) { return step == 0.0 ? (d == 0 ? 1.0 : static_cast<double>(0.1f)) : step; }

void fillTicks(AxisScale& s)
{
    for (int k = 1; k <= 9; ++k) s.ticks[k - 1] = s.min + k * s.step;
}

}  // namespace

AxisScale autoAxisScale(double largest, int d, int divisions)
{
    using numeric::roundR;
    const double n = static_cast<double>(divisions);
    const double m = 0.0;  // the axis always starts at 0
    // Intervals of 1 or more are whole numbers.
    const auto tidy = [](double step) { return step >= 1.0 ? std::floor(step) : step; };
    AxisScale s;
    s.min = roundR(m, d);
    s.max = roundR(largest, d);
    s.step = roundR((s.max - s.min) / n, d);
    s.step = tidy(roundR((s.max + s.step - s.min) / n, d));
    s.step = nonZeroStep(s.step, d);
    s.max = roundR(s.step * n + m, d);
    // Cutting the interval down can leave the largest pair beyond the axis
    // (12 at one decimal: 2.88 cut to 2 ends the axis at 10): the interval
    // then goes up by one step of its own kind until the axis holds it.
    const double unit = std::pow(10.0, -d);
    for (int k = 0; k < 4 && largest > 0 && s.max < largest; ++k) {
        s.step = tidy(roundR(s.step + (s.step >= 1.0 ? std::max(1.0, unit) : unit), d));
        s.max = roundR(s.step * n + m, d);
    }
    fillTicks(s);
    return s;
}

AxisScale givenAxisScale(double min, double step, int d, int divisions)
{
    using numeric::roundR;
    AxisScale s;
    s.min = roundR(min, d);
    s.step = nonZeroStep(roundR(step, d), d);
    s.max = roundR(s.step * static_cast<double>(divisions) + min, d);
    fillTicks(s);
    return s;
}

}  // namespace stats
