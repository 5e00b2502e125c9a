/*
 * Turns values into whole-unit offsets along a plot axis and cuts lines to a rectangle.
 * flooredOffset() and FlooredScale check the range first and end in the same floor, so what cannot
 * be placed comes back empty; divisionOffset() computes a division's value and hands it to
 * flooredOffset(). scaleOffset() is the plain double variant without that check.
 */
#include "present/plot/placement.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/text.h"

namespace present::plot {

namespace {

// Line ends farther out than this are brought near the clip first, so the
// drawing layer only ever sees moderate coordinates.
constexpr double kSafeCoordinate = 30000;

}  // namespace

std::optional<double> flooredOffset(long double v, long double min, long double max, double span, Precision precision)
{
    if (precision == Precision::Double) {
        const double lo = double(min), range = double(max) - lo;
        if (!(range != 0) || !std::isfinite(range)) return std::nullopt;
        return detail::usableFloor((double(v) - lo) / range * span);
    }
    const long double range = max - min;
    if (!(range != 0) || !std::isfinite(range)) return std::nullopt;
    return detail::usableFloor((v - min) / range * span);
}

FlooredScale::FlooredScale(double min, double max, double span, Precision precision)
    : precision_(precision), span_(span)
{
    if (precision == Precision::Double) {
        lo_ = min;
        range_ = max - min;
        places_ = range_ != 0 && std::isfinite(range_);
        return;
    }
    loX_ = min;
    rangeX_ = static_cast<long double>(max) - min;
    places_ = rangeX_ != 0 && std::isfinite(rangeX_);
    // The double copies serve quickFloor(). A range such as -1e308..1e308 overflows in double yet
    // can be finite in a wider long double; quick_ then stays false and the values are placed by
    // extended().
    lo_ = min;
    range_ = max - min;
    quick_ = places_ && std::isfinite(range_);
}

std::optional<double> FlooredScale::extended(double v) const
{
    return detail::usableFloor((static_cast<long double>(v) - loX_) / rangeX_ * span_);
}

std::optional<double> divisionOffset(double min, double max, int n, int k, double span, Precision precision)
{
    if (n == 0) return std::nullopt;
    if (precision == Precision::Double) {
        const double at = min + (max - min) / n * k;
        return flooredOffset(at, min, max, span, precision);
    }
    // Widened before the subtraction: a division value rounded to double on the way could floor
    // one unit short.
    const long double lo = min, hi = max;
    const long double at = lo + (hi - lo) / n * k;
    return flooredOffset(at, lo, hi, span);
}

// The ends are rewritten only on success. For (0,5)-(20,5) and a rectangle 5..15 by 0..10, t0
// becomes 0.25 and t1 0.75, which leaves x 5..15.
bool clipSegment(double &x1, double &y1, double &x2, double &y2, const Rect &r)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.x1, r.x2 - x1, y1 - r.y1, r.y2 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

bool tameLineEnds(double &x1, double &y1, double &x2, double &y2, const Rect &near)
{
    // Moderate ends pass unchanged and untested, so true does not mean that the line meets `near`.
    if (std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2)}) <= kSafeCoordinate) return true;
    return clipSegment(x1, y1, x2, y2, near);
}

std::string axisTitle(const std::string &prefix, const std::string &title, int bytes)
{
    // Trimming comes first so that leading blanks use up none of the bytes; the prefix is not
    // counted.
    return prefix + cp932::leftBytes(numeric::trim(title), bytes);
}

double scaleOffset(double v, double lo, double hi, double span)
{
    if (hi == lo) return 0;
    return std::floor((v - lo) / (hi - lo) * span);
}

}  // namespace present::plot
