#include "core/numeric/written.h"

#include <cmath>

#include "core/numeric/rounding.h"

namespace numeric {

namespace {

constexpr int kMostPlaces = 6;
constexpr double kPowers[kMostPlaces + 1] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};
constexpr std::int64_t kWholePowers[kMostPlaces + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr double kMillion = 1000000.0;
constexpr double kEpsilon = 2.220446049250313e-16;  // 2^-52
// Beyond this a product v·10^d is no longer a whole number held exactly.
constexpr double kExactWhole = 9007199254740992.0;  // 2^53
// Two figures of which one is no decimal are equal within this part of the
// larger: far above the residue of the few roundings that made them, far
// below the least step between two values of ten significant digits.
constexpr double kResidue = 1e-12;

// A double a few units of its last place from q is q: a rounding done in two
// steps (a long double and then a double) may leave the nearest double by one.
bool nearlyAt(double v, double q) { return std::fabs(v - q) <= 4 * kEpsilon * std::fabs(q); }

// v in millionths when it is a decimal of at most six places. A decimal of
// fewer places is one of six as well, so one product decides, but where
// millionths would no longer be whole numbers held exactly.
bool millionthsOf(double v, __int128& units)
{
    if (!std::isfinite(v)) return false;
    const double t = v * kMillion;
    if (std::fabs(t) < kExactWhole) {
        const double whole = nearestWhole(t);
        if (!nearlyAt(v, whole / kMillion)) return false;
        units = static_cast<__int128>(static_cast<std::int64_t>(whole));
        return true;
    }
    for (int d = 0; d < kMostPlaces; ++d) {
        const double p = v * kPowers[d];
        if (!(std::fabs(p) < kExactWhole)) return false;
        const double whole = nearestWhole(p);
        if (!nearlyAt(v, whole / kPowers[d])) continue;
        units = static_cast<__int128>(static_cast<std::int64_t>(whole)) * kWholePowers[kMostPlaces - d];
        return true;
    }
    return false;
}

__int128 absOf(__int128 v) { return v < 0 ? -v : v; }

__int128 gcdOf(__int128 a, __int128 b)
{
    a = absOf(a);
    b = absOf(b);
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Whether num and den in millionths are both held exactly as doubles, so
// that one division gives the double nearest their quotient.
bool oneDivision(__int128 num, __int128 den)
{
    return absOf(num) < static_cast<__int128>(kExactWhole) && absOf(den) < static_cast<__int128>(kExactWhole / kMillion);
}

// num / den as the nearest double (one rounding while both are held exactly).
double valueOf(__int128 num, __int128 den)
{
    if (oneDivision(num, den)) return static_cast<double>(num) / (static_cast<double>(den) * kMillion);
    const long double n = static_cast<long double>(num), m = static_cast<long double>(den) * kMillion;
    return static_cast<double>(n / m);
}

std::partial_ordering residueOrder(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return std::partial_ordering::unordered;
    if (std::isinf(a) || std::isinf(b)) return a <=> b;
    const double scale = std::fmax(std::fabs(a), std::fabs(b));
    if (std::fabs(a - b) <= kResidue * scale) return std::partial_ordering::equivalent;
    return a <=> b;
}

// a / b of two whole numbers of millionths, when one division takes it as
// over() takes the fraction: reducing the terms would leave them held exactly
// and their quotient the same, so the division gives the same double.
bool quotientInOneDivision(__int128 a, __int128 b, double& q)
{
    __int128 num = 0;
    if (b == 0 || __builtin_mul_overflow(a, static_cast<__int128>(1000000), &num)) return false;
    __int128 den = b;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (!oneDivision(num, den)) return false;
    q = valueOf(num, den);
    return true;
}

}  // namespace

Written::Written(double v) : value_(v)
{
    __int128 units = 0;
    if (millionthsOf(v, units)) {
        exact_ = true;
        num_ = units;
        den_ = 1;
    }
}

Written Written::fraction(__int128 num, __int128 den)
{
    Written w;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (den != 1) {
        const __int128 g = gcdOf(num, den);
        if (g > 1) {
            num /= g;
            den /= g;
        }
    }
    w.exact_ = true;
    w.num_ = num;
    w.den_ = den;
    w.value_ = valueOf(num, den);
    return w;
}

Written Written::difference(double a, double b) { return difference(Written(a), Written(b)); }

Written Written::difference(const Written& a, const Written& b)
{
    if (a.exact_ && b.exact_) return fraction(a.num_ - b.num_, 1);
    return Written::inexact(a.value_ - b.value_);
}

Written Written::quotient(__int128 num, __int128 den)
{
    __int128 millionths = 0;
    if (den != 0 && !__builtin_mul_overflow(num, static_cast<__int128>(1000000), &millionths))
        return fraction(millionths, den);
    return inexact(static_cast<double>(static_cast<long double>(num) / static_cast<long double>(den)));
}

Written Written::inexact(double v)
{
    Written w;
    w.value_ = v;
    w.exact_ = false;
    w.num_ = 0;
    w.den_ = 1;
    return w;
}

Written Written::magnitude() const
{
    Written w = *this;
    w.value_ = std::fabs(value_);
    w.num_ = absOf(num_);
    return w;
}

Written Written::times(std::int64_t k) const
{
    __int128 num = 0;
    if (exact_ && !__builtin_mul_overflow(num_, static_cast<__int128>(k), &num)) return fraction(num, den_);
    return inexact(value_ * static_cast<double>(k));
}

Written Written::over(std::int64_t k) const
{
    __int128 den = 0;
    if (exact_ && k != 0 && !__builtin_mul_overflow(den_, static_cast<__int128>(k), &den)) return fraction(num_, den);
    return inexact(value_ / static_cast<double>(k));
}

Written Written::over(const Written& divisor) const
{
    __int128 num = 0, den = 0;
    if (exact_ && divisor.exact_ && divisor.num_ != 0 && !__builtin_mul_overflow(num_, divisor.den_, &num) &&
        !__builtin_mul_overflow(num, static_cast<__int128>(1000000), &num) &&
        !__builtin_mul_overflow(den_, divisor.num_, &den))
        return fraction(num, den);
    return inexact(value_ / divisor.value_);
}

double Written::ratio(const Written& divisor) const
{
    double q = 0.0;
    if (exact_ && divisor.exact_ && den_ == 1 && divisor.den_ == 1 && quotientInOneDivision(num_, divisor.num_, q))
        return q;
    return over(divisor).value();
}

double Written::relativeDifference(double a, double b)
{
    const Written wa(a), wb(b);
    double q = 0.0;
    if (wa.exact_ && wb.exact_ && quotientInOneDivision(absOf(wa.num_ - wb.num_), absOf(wb.num_), q)) return q;
    return difference(wa, wb).magnitude().ratio(wb.magnitude());
}

double asWritten(double v, double size)
{
    const double t = v * kMillion;
    if (!(std::fabs(t) < kExactWhole)) return v;
    const double whole = nearestWhole(t) / kMillion + 0.0;
    return std::fabs(v - whole) <= kResidue * std::fmax(std::fabs(size), std::fabs(v)) ? whole : v;
}

Written operator+(const Written& a, const Written& b)
{
    if (a.exact_ && b.exact_) {
        __int128 num = 0, den = 0, l = 0, r = 0;
        if (a.den_ == b.den_) {
            if (!__builtin_add_overflow(a.num_, b.num_, &num)) return Written::fraction(num, a.den_);
        } else if (!__builtin_mul_overflow(a.num_, b.den_, &l) && !__builtin_mul_overflow(b.num_, a.den_, &r) &&
                   !__builtin_add_overflow(l, r, &num) && !__builtin_mul_overflow(a.den_, b.den_, &den)) {
            return Written::fraction(num, den);
        }
    }
    return Written::inexact(a.value_ + b.value_);
}

bool Written::isZero() const { return exact_ ? num_ == 0 : value_ == 0; }

std::partial_ordering compareWritten(const Written& a, const Written& b)
{
    if (a.exact_ && b.exact_) {
        __int128 l = 0, r = 0;
        if (!__builtin_mul_overflow(a.num_, b.den_, &l) && !__builtin_mul_overflow(b.num_, a.den_, &r))
            return l <=> r;
    }
    return residueOrder(a.value_, b.value_);
}

}  // namespace numeric
