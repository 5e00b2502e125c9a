#include "core/stats/exact_sum.h"

#include <cmath>

namespace stats {

namespace {

constexpr int kMostPlaces = 4;
constexpr double kPowers[kMostPlaces + 1] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
constexpr std::int64_t kWholePowers[kMostPlaces + 1] = {1, 10, 100, 1000, 10000};
// Beyond this a product v·10^d is no longer a whole number held exactly.
constexpr double kExactWhole = 9007199254740992.0;  // 2^53

}  // namespace

// Whether v is the double nearest k·10^-d for some d of at most four places
// (the fewest from the places already in use on); k in units of the places
// in use afterwards.
bool ExactSum::scaled(double v, std::int64_t& k)
{
    for (int d = places_; d <= kMostPlaces; ++d) {
        const double t = v * kPowers[d];
        if (!(std::fabs(t) < kExactWhole)) return false;
        const double whole = std::nearbyint(t);
        // The division rounds once, so this is the double nearest whole·10^-d.
        if (whole / kPowers[d] != v) continue;
        if (d > places_) {
            if (__builtin_mul_overflow(units_, kWholePowers[d] / kWholePowers[places_], &units_)) return false;
            places_ = d;
        }
        k = static_cast<std::int64_t>(whole);
        return true;
    }
    return false;
}

void ExactSum::addScaled(std::int64_t k)
{
    if (__builtin_add_overflow(units_, k, &units_)) exact_ = false;
}

void ExactSum::addCompensated(double v)
{
    const double t = sum_ + v;
    if (std::fabs(sum_) >= std::fabs(v))
        carry_ += (sum_ - t) + v;
    else
        carry_ += (v - t) + sum_;
    sum_ = t;
}

void ExactSum::add(double v)
{
    addCompensated(v);
    if (!exact_) return;
    std::int64_t k = 0;
    if (scaled(v, k))
        addScaled(k);
    else
        exact_ = false;
}

void ExactSum::addDifference(double a, double b)
{
    addCompensated(a);
    addCompensated(-b);
    if (!exact_) return;
    std::int64_t ka = 0, kb = 0;
    // b is scaled at the places a may have raised, then a again at b's.
    if (!scaled(a, ka) || !scaled(b, kb) || !scaled(a, ka)) {
        exact_ = false;
        return;
    }
    addScaled(ka);
    if (exact_ && __builtin_sub_overflow(units_, kb, &units_)) exact_ = false;
}

void ExactSum::addAbsDifference(double a, double b)
{
    // Rounding to the nearest double keeps the order of two decimals, so the
    // doubles' order is the decimals' order.
    if (a >= b)
        addDifference(a, b);
    else
        addDifference(b, a);
}

double ExactSum::value() const
{
    if (exact_) return static_cast<double>(units_) / kPowers[places_];
    if (!std::isfinite(sum_)) return sum_;
    return sum_ + carry_;
}

double ExactSum::mean(std::size_t n) const
{
    if (n == 0) return 0.0;
    const double count = static_cast<double>(n);
    if (exact_) return static_cast<double>(units_) / (count * kPowers[places_]);
    return value() / count;
}

double sumOf(std::span<const double> values)
{
    ExactSum s;
    for (const double v : values) s.add(v);
    return s.value();
}

double meanOf(std::span<const double> values)
{
    ExactSum s;
    for (const double v : values) s.add(v);
    return s.mean(values.size());
}

}  // namespace stats
