#include "core/numeric/rounding.h"

#include <cmath>
#include <limits>

namespace numeric {

double roundR(double v, int d)
{
    // 10^d in double; the product and the sum in long double (the 80-bit x87
    // format here), so that v·10^d does not lose the bit that decides the floor.
    const double scale = std::pow(10.0, d);
    const long double t = std::floor(static_cast<long double>(v) * scale + kRoundAddend);
    return static_cast<double>(t / scale);
}

int decimalsShowing(double v, int d, int digits)
{
    if (!std::isfinite(v) || v == 0) return d;
    // At e decimals the rounded figure shows the digits of the whole number
    // |R(v, e)|·10^e: `digits` of them once it reaches 10^(digits - 1).
    const double least = std::pow(10.0, digits - 1);
    for (int e = d; e <= d + 15; ++e)
        if (std::round(std::fabs(roundR(v, e)) * std::pow(10.0, e)) >= least) return e;
    return d + 15;
}

double toSingle(double v)
{
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        // Values that round down to the largest single still fit.
        const float f = static_cast<float>(v);
        if (std::isinf(f)) throw OverflowError();
    }
    return keepSingle(v);
}

long long roundHalfEven(double v)
{
    // Beyond the range of the result (or no number at all) the conversion
    // would be undefined: the nearest end stands in, which every caller's own
    // range check then refuses.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (std::isnan(v)) return std::numeric_limits<long long>::min();
    if (v >= kLimit) return std::numeric_limits<long long>::max();
    if (v < -kLimit) return std::numeric_limits<long long>::min();
    // Spelled out rather than std::nearbyint, which would follow whatever
    // rounding mode the floating-point environment happens to be in.
    const double f = std::floor(v);
    const double diff = v - f;
    double r;
    if (diff > 0.5) r = f + 1.0;
    else if (diff < 0.5) r = f;
    else r = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
    return static_cast<long long>(r);
}

namespace {

template <typename T, long long Lo, long long Hi>
std::optional<T> roundedWithin(double v)
{
    if (!(v > static_cast<double>(Lo) - 1.0 && v < static_cast<double>(Hi) + 1.0)) return std::nullopt;
    const long long r = roundHalfEven(v);
    if (r < Lo || r > Hi) return std::nullopt;
    return static_cast<T>(r);
}

template <typename T, long long Lo, long long Hi>
T checkedRound(double v)
{
    if (const std::optional<T> r = roundedWithin<T, Lo, Hi>(v)) return *r;
    throw OverflowError();
}

}  // namespace

std::optional<short> int16Of(double v) { return roundedWithin<short, -32768, 32767>(v); }
short toInt16(double v) { return checkedRound<short, -32768, 32767>(v); }
int toInt32(double v) { return checkedRound<int, -2147483648LL, 2147483647LL>(v); }

}  // namespace numeric
