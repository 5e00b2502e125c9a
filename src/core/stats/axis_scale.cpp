#include "core/stats/axis_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/numeric/rounding.h"
#include "core/numeric/written.h"
#include "core/stats/structural_fit.h"

namespace stats {

namespace {

// A zero interval would stack every tick on the minimum.
double nonZeroStep(double step, int d) { return step == 0.0 ? (d == 0 ? 1.0 : static_cast<double>(0.1f)) : step; }

void fillTicks(AxisScale& s)
{
    for (int k = 1; k <= 9; ++k) s.ticks[k - 1] = s.min + k * s.step;
}

// Intervals of 1 or more are whole numbers.
double wholeFromOne(double step) { return step >= 1.0 ? std::floor(step) : step; }

// The interval of a span: R(R(span) / N), then widened by itself, whole
// from 1 up, never 0.
double firstInterval(double span, int d, double n)
{
    using numeric::roundR;
    const double top = roundR(span, d);
    const double first = roundR(top / n, d);
    return nonZeroStep(wholeFromOne(roundR((top + first) / n, d)), d);
}

// An axis from below zero: its minimum a whole number of intervals at or
// below the smallest value, its maximum at or above the largest value and 0.
AxisScale belowZeroScale(AxisData data, int d, int divisions)
{
    using numeric::roundR;
    const double n = static_cast<double>(divisions);
    const double top = std::max(data.largest, 0.0);
    AxisScale s;
    s.step = firstInterval(top - data.smallest, d, n);
    // Each pass takes the interval that reaches the top from this minimum;
    // the next minimum is at most one interval lower, so a few passes settle.
    const double unit = std::pow(10.0, -d);
    const auto holds = [&] { return s.max >= top && s.min <= data.smallest; };
    for (int pass = 0; pass < 64; ++pass) {
        s.min = roundR(-std::ceil(-data.smallest / s.step - 1e-9) * s.step, d);
        s.max = roundR(s.min + s.step * n, d);
        if (holds()) break;
        s.step = std::max(intervalAtLeast((top - s.min) / n, d), intervalAtLeast(s.step + unit, d));
    }
    // Should the passes not settle, the axis starts a unit below the data.
    if (!holds()) return leastAxisScale(data, d, divisions);
    fillTicks(s);
    return s;
}

}  // namespace

AxisScale leastAxisScale(AxisData data, int d, int divisions)
{
    using numeric::roundR;
    const double unit = std::pow(10.0, -d);
    const double top = std::max(data.largest, 0.0);
    AxisScale s;
    if (data.smallest < 0.0) {
        s.min = roundR(std::floor(data.smallest / unit) * unit, d);
        if (s.min > data.smallest) s.min = roundR(s.min - unit, d);
    }
    s.step = divisions > 0 ? intervalAtLeast((top - s.min) / divisions, d) : 0.0;
    if (!(s.step > 0.0)) s.step = numeric::roundR(unit, d);
    s.max = roundR(s.min + s.step * divisions, d);
    fillTicks(s);
    return s;
}

AxisScale takenAxisScale(AxisData data, int d, int divisions, const std::function<bool(const AxisScale&)>& takes)
{
    const AxisScale a = autoAxisScale(data, d, divisions);
    return takes(a) ? a : leastAxisScale(data, d, divisions);
}

double intervalAtLeast(double needed, int d)
{
    const double unit = std::pow(10.0, -d);
    const double grain = needed >= 1.0 ? std::max(1.0, unit) : unit;
    // A quotient a rounding error above a whole number does not take the next one.
    return numeric::roundR(std::ceil(needed / grain - 1e-9) * grain, d);
}

double zeroStepFallback(double extent, double largest, int d, int divisions)
{
    const double fallback = d == 0 ? 1.0 : numeric::sng(0.1);
    if (divisions > 0 && std::isfinite(extent) && largest > 0 && fallback >= 5 * largest)
        if (const double least = intervalAtLeast(extent / divisions, d); least > 0) return least;
    return fallback;
}

bool reaches(double step, int divisions, double largest)
{
    return step * divisions >= largest - 1e-9 * std::max(1.0, std::fabs(largest));
}

AxisData sharedXData(std::span<const std::array<double, 2>> pairs, std::optional<std::array<double, 2>> structural,
                     double lambda)
{
    if (pairs.empty()) return {};
    AxisData out{pairs[0][0], pairs[0][0]};
    const auto take = [&out](double v) {
        if (!std::isfinite(v)) return;
        out.smallest = std::min(out.smallest, v);
        out.largest = std::max(out.largest, v);
    };
    // The size of the terms the line's intercept was made of: the means of
    // the pairs, at most their largest values.
    double largestX = 0.0, largestY = 0.0;
    if (structural)
        for (const auto& p : pairs) {
            largestX = std::max(largestX, std::fabs(p[0]));
            largestY = std::max(largestY, std::fabs(p[1]));
        }
    for (const auto& p : pairs) {
        take(p[0]);
        take((p[0] + p[1]) / 2);
        if (structural) {
            const double a = (*structural)[0], b = (*structural)[1];
            // A pair on the line at a written X (two pairs: every pair is on
            // it) is attributed that X; the rounding residue of the line,
            // as large as the terms it cancels, would take an axis meant to
            // start at 0 down to a unit below it, or one ending at the
            // largest X an interval beyond. The pair's own terms and those
            // of the intercept (a' = mean Y - b' mean X) bound it.
            const double terms =
                (std::fabs(b) * (std::fabs(p[1]) + std::fabs(a) + largestY + std::fabs(b) * largestX) +
                 std::fabs(lambda * p[0])) /
                (lambda + b * b);
            take(numeric::asWritten(attributedX(p, a, b, lambda), terms));
        }
    }
    return out;
}

double sizeOf(AxisData data) { return std::max(std::fabs(data.smallest), std::fabs(data.largest)); }

std::array<AxisData, 2> pairAxisData(std::span<const double> x, std::span<const double> y)
{
    const size_t n = std::min(x.size(), y.size());
    if (n == 0) return {};
    AxisData ax{x[0], x[0]}, ay{y[0], y[0]}, mean{(x[0] + y[0]) / 2, (x[0] + y[0]) / 2};
    const auto take = [](AxisData& a, double v) {
        a.smallest = std::min(a.smallest, v);
        a.largest = std::max(a.largest, v);
    };
    bool belowZero = false;
    for (size_t i = 0; i < n; ++i) {
        take(ax, x[i]);
        take(ay, y[i]);
        take(mean, (x[i] + y[i]) / 2);
        belowZero = belowZero || x[i] < 0 || y[i] < 0;
    }
    if (belowZero) {
        take(ax, mean.smallest);
        take(ax, mean.largest);
    }
    return {ax, ay};
}

std::array<double, 2> pairAxisSizes(std::span<const double> x, std::span<const double> y)
{
    const std::array<AxisData, 2> a = pairAxisData(x, y);
    return {sizeOf(a[0]), sizeOf(a[1])};
}

double heldExtent(AxisData data, int d, int divisions)
{
    const double size = sizeOf(data);
    if (!std::isfinite(size) || divisions <= 0 || size > 1e15) return size;
    const AxisScale s = autoAxisScale(data, d, divisions);
    return std::max({size, std::fabs(s.min), std::fabs(s.max)});
}

AxisScale autoAxisScale(AxisData data, int d, int divisions)
{
    if (data.smallest < 0.0 && divisions > 0) return belowZeroScale(data, d, divisions);
    const double largest = data.largest;
    using numeric::roundR;
    const double n = static_cast<double>(divisions);
    const double m = 0.0;  // data at zero and above: the axis starts at 0
    AxisScale s;
    s.min = roundR(m, d);
    s.max = roundR(largest, d);
    s.step = roundR((s.max - s.min) / n, d);
    s.step = wholeFromOne(roundR((s.max + s.step - s.min) / n, d));
    s.step = nonZeroStep(s.step, d);
    s.max = roundR(s.step * n + m, d);
    // Cutting the interval down can leave the largest pair beyond the axis
    // (12 at one decimal: 2.88 cut to 2 ends the axis at 10): the interval
    // then goes up by one step of its own kind until the axis holds it.
    const double unit = std::pow(10.0, -d);
    for (int k = 0; k < 4 && largest > 0 && s.max < largest; ++k) {
        s.step = wholeFromOne(roundR(s.step + (s.step >= 1.0 ? std::max(1.0, unit) : unit), d));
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

AxisScale scaleInDecimals(double min, double step, int d, int divisions)
{
    using numeric::roundR;
    AxisScale s = givenAxisScale(min, step, d, divisions);
    if (divisions <= 0 || !(step > 0) || !std::isfinite(min) || !std::isfinite(step)) return s;
    const double n = static_cast<double>(divisions);
    const double top = min + step * n;
    // A rounding error off a unit counts as on it.
    const double slack = 1e-9 * std::max(1.0, std::max(std::fabs(min), std::fabs(top)));
    if (s.min > min + slack) s.min = roundR(s.min - std::pow(10.0, -d), d);
    if (s.min + s.step * n < top - slack) s.step = std::max(s.step, intervalAtLeast((top - s.min) / n, d));
    s.max = roundR(s.step * n + s.min, d);
    fillTicks(s);
    return s;
}

namespace {

// Whether n divisions of `interval` span a fifteenth of `largest`.
bool spansFifteenth(double interval, int n, double largest)
{
    return !numeric::below(numeric::Written(interval).times(n), numeric::Written(largest).over(15));
}

// The least whole number k >= `least` for which `holds(k)`, which holds
// from some k on, found from `guess`: the binary quotient it was made
// from may miss a whole number by its residue either way.
template <class Holds>
std::int64_t leastHolding(double guess, std::int64_t least, Holds holds)
{
    constexpr double kFar = 1e15;  // beyond any interval a box can show
    std::int64_t k =
        guess > static_cast<double>(least) && guess < kFar ? static_cast<std::int64_t>(std::ceil(guess)) : least;
    while (k > least && holds(k - 1)) --k;
    for (int step = 0; step < 4 && !holds(k); ++step) ++k;
    return k;
}

}  // namespace

bool axisReaches(double minimum, double step, int d, int divisions, double largest)
{
    const double end = givenAxisScale(minimum, step, d, divisions).max;
    return numeric::atLeast(numeric::Written(end), numeric::Written(largest));
}

IntervalLimit limitInterval(double value, int d, int divisions, double largest, double minimum, LowerLimit lower,
                            Reach reach)
{
    IntervalLimit r{std::fabs(numeric::roundR(value, d)), false};
    // Whole units of the decimals: k units are the interval k / perUnit.
    const double perUnit = std::pow(10.0, d);
    const double n = divisions;
    const auto interval = [perUnit](std::int64_t k) { return static_cast<double>(k) / perUnit; };
    // Whether the axis, as the plot draws it from this minimum, ends at or
    // beyond the largest value.
    const bool drawnFrom = divisions > 0 && std::isfinite(minimum);
    const auto reachesEnd = [&](double step) { return axisReaches(minimum, step, d, divisions, largest); };
    const bool heldShort = reach == Reach::Largest && drawnFrom && !reachesEnd(r.interval);
    std::int64_t passing = 1;
    if (lower == LowerLimit::Unit) {
        // The value as given, not as the decimals round it: half a unit
        // rounds up to one and would pass as a zoom the axis cannot show.
        // A rounding error below one unit still counts as the unit.
        if (!(std::fabs(value) < interval(1) * (1 - 1e-6)) && !heldShort) return r;
    } else {
        const bool spans = divisions <= 0 || spansFifteenth(r.interval, divisions, largest);
        if (spans && !heldShort) return r;
        if (!spans)
            passing = leastHolding(largest / 15 / n * perUnit, 1,
                                   [&](std::int64_t k) { return spansFifteenth(interval(k), divisions, largest); });
    }
    r.tooSmall = true;
    std::int64_t reaching = 1;
    if (drawnFrom)
        reaching = leastHolding((largest - numeric::roundR(minimum, d)) / n * perUnit, 1,
                                [&](std::int64_t k) { return reachesEnd(interval(k)); });
    r.interval = interval(std::max(passing, reaching));
    return r;
}

}  // namespace stats
