#pragma once
// Placing values on a plot: whole-pixel offsets that skip what cannot be
// placed, the cut of far-out line ends, marker culling and the title cut.
// Shared by every plot so that a window and its printed pages place a value
// alike.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace present::plot {

struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // corners, both included
};

// Offsets beyond this cannot be positions on any canvas: the item is skipped.
inline constexpr double kMaxOffset = 2.0e9;

// floor((v - min) / (max - min) * span), every intermediate result in
// extended precision, so an offset that is whole in exact arithmetic stays
// whole (0..13.2 in 4 parts of 400 gives 100, 200, 300, not 299). Empty when
// the range is 0 or not finite, or the offset is not a usable number.
// The printed pages take the same floors in double precision, where a
// division such as 0.1 * 4 of a 160-pixel half range falls one unit short.
enum class Precision { Extended, Double };
std::optional<double> flooredOffset(long double v, long double min, long double max, double span,
                                    Precision precision = Precision::Extended);

// Whole-unit offset of v on a scale lo..hi spread over `span` units, in
// double: floor((v - lo) / (hi - lo) * span); 0 when the scale is empty.
double scaleOffset(double v, double lo, double hi, double span);

namespace detail {

// floor(r) as an offset, empty where flooredOffset() finds none (not finite,
// or beyond kMaxOffset); taken by truncation, without a library call.
inline std::optional<double> usableFloor(long double r)
{
    constexpr long double kWhole = 4611686018427387904.0L;  // 2^62: any beyond is unusable
    if (!(std::fabs(r) < kWhole)) return std::nullopt;      // also not a number
    const long long t = static_cast<long long>(r);
    const long double f = static_cast<long double>(t) - (r < static_cast<long double>(t) ? 1 : 0);
    if (std::fabs(f) > kMaxOffset) return std::nullopt;
    // floor keeps the sign of a zero: floor(-0.0) is -0.0.
    return f == 0 ? std::copysign(0.0, static_cast<double>(r)) : static_cast<double>(f);
}

// usableFloor() of a double, into `offset`: false where it gives none. Bit
// for bit the same: a double beyond 2^53 is whole already, and beyond
// kMaxOffset either way.
inline bool usableFloorOfDouble(double r, double &offset)
{
    if (!(std::fabs(r) <= kMaxOffset + 1)) return false;  // also not a number
    const double t = static_cast<double>(static_cast<long long>(r));
    const double f = r < t ? t - 1 : t;
    if (std::fabs(f) > kMaxOffset) return false;
    offset = f == 0 ? std::copysign(0.0, r) : f;
    return true;
}

}  // namespace detail

// flooredOffset() of many values on one scale, the range taken once: the
// same offsets, bit for bit. In extended precision a value is first placed
// in double precision and taken as it is unless it lies so near a whole
// offset that the two precisions could floor it apart; only those are
// placed again in extended precision.
class FlooredScale {
public:
    FlooredScale(double min, double max, double span, Precision precision = Precision::Extended);
    // False when the range is 0 or not finite: no value has an offset.
    bool placesValues() const { return places_; }
    std::optional<double> operator()(double v) const
    {
        if (!places_) return std::nullopt;
        if (precision_ == Precision::Double) return detail::usableFloor((v - lo_) / range_ * span_);
        const double f = quickFloor(v);
        if (f == f) return f;
        return extended(v);
    }
    // The same offset as operator(), into `offset`; false where it gives
    // none. For loops over many values: nothing goes through memory.
    bool place(double v, double &offset) const
    {
        if (precision_ == Precision::Double)
            return places_ && detail::usableFloorOfDouble((v - lo_) / range_ * span_, offset);
        const double f = quickFloor(v);
        if (f == f) {
            offset = f;
            return true;
        }
        const std::optional<double> o = (*this)(v);
        if (o) offset = *o;
        return o.has_value();
    }

private:
    // A first estimate, three roundings of double precision from the exact
    // offset: within 2^-50 |r| of it, as the extended result is. Farther than
    // 2^-45 (|r| + 1) from a whole number both floor alike. Not a number
    // nearer, or farther out than an offset goes (none, or the edge case),
    // or where the range is placed in double precision or not at all.
    double quickFloor(double v) const
    {
        const double r = (v - lo_) / range_ * span_;
        if (quick_ && std::fabs(r) < kMaxOffset) {
            const double t = static_cast<double>(static_cast<long long>(r));
            const double f = r < t ? t - 1 : t;
            const double margin = (std::fabs(r) + 1) * 0x1p-45;
            const double frac = r - f;
            if (frac > margin && frac < 1 - margin) return f;  // never a zero of the wrong sign: r is not zero here
        }
        return std::numeric_limits<double>::quiet_NaN();
    }
    std::optional<double> extended(double v) const;  // the few near a whole offset: out of the loop
    Precision precision_;
    bool places_ = false;
    bool quick_ = false;  // in extended precision, and the double range is finite too
    double lo_ = 0, range_ = 1, span_ = 0;
    long double loX_ = 0, rangeX_ = 1;
};

// The offset of division k of n on the scale min..max:
// floor(((min + (max - min) / n * k) - min) / (max - min) * span), in that
// order and in extended precision. Empty for n = 0 or an unusable range.
std::optional<double> divisionOffset(double min, double max, int n, int k, double span,
                                     Precision precision = Precision::Extended);

// The part of the segment inside r (Liang-Barsky); false when none is.
bool clipSegment(double &x1, double &y1, double &x2, double &y2, const Rect &r);

// Brings line ends farther out than a canvas can take to `near` (a rectangle
// a little larger than the clip). False when the line misses it wholly.
bool tameLineEnds(double &x1, double &y1, double &x2, double &y2, const Rect &near);

// True when a marker reaching `reach` units from (x, y) touches the clip.
inline bool markerTouches(double x, double y, double reach, const Rect &clip)
{
    return !(x < clip.x1 - reach || x > clip.x2 + reach || y < clip.y1 - reach || y > clip.y2 + reach);
}

// An axis title as printed: the prefix, then the title with its blanks
// (half and full width) trimmed and cut to `bytes` bytes of code page 932,
// a double-byte character the cut would split left out.
std::string axisTitle(const std::string &prefix, const std::string &title, int bytes);

}  // namespace present::plot
