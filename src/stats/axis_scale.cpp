/*
 * Turns either the largest value to show or a given minimum and step into axis limits and nine
 * tick positions. The ticks come last, because they use the final minimum and step.
 */
#include "stats/axis_scale.h"

#include <cmath>

#include "numeric/rounding.h"

namespace stats {

namespace {

// A zero interval would stack every tick on the minimum.
double nonZeroStep(double step, int d) { return step == 0.0 ? (d == 0 ? 1.0 : static_cast<double>(0.1f)) : step; }

void fillTicks(AxisScale& s) {
    for (int k = 1; k <= 9; ++k) s.ticks[k - 1] = s.min + k * s.step;
}

}  // namespace

AxisScale autoAxisScale(double largest, int d, int divisions) {
    using num::roundR;
    const double n = static_cast<double>(divisions);
    const double m = 0.0;  // the axis always starts at 0
    AxisScale s;
    s.min = roundR(m, d);
    s.max = roundR(largest, d);
    s.step = roundR((s.max - s.min) / n, d);
    // Adding the first step to the range leaves headroom: for largest 100, d 0 and 10 divisions,
    // the step goes from 10 to 11 and the maximum becomes 110.
    s.step = roundR((s.max + s.step - s.min) / n, d);
    if (s.step >= 1.0) s.step = std::floor(s.step);
    s.step = nonZeroStep(s.step, d);
    s.max = roundR(s.step * n + m, d);
    fillTicks(s);
    return s;
}

AxisScale givenAxisScale(double min, double step, int d, int divisions) {
    using num::roundR;
    AxisScale s;
    s.min = roundR(min, d);
    s.step = nonZeroStep(roundR(step, d), d);
    s.max = roundR(s.step * static_cast<double>(divisions) + min, d);
    fillTicks(s);
    return s;
}

}  // namespace stats
