#pragma once
// The one sum behind every figure the program prints: means, sums of squares
// and products, residuals, differences.
//
// A figure is printed as its exact value rounded half away from zero, so a
// mean that is an exact tie (5,000 values adding up to 700,725.0, mean
// 140.145) must come out as the double nearest the tie, not 140.14499999...
// as a sum taken term by term in doubles gives from 2,000 pairs or so on.
//
// While every value added is the double nearest a decimal of at most four
// places (as every value the entry, the paste and the files accept is), the
// values are summed as whole numbers of that last place, exactly; the sum is
// then the double nearest the exact decimal sum and a mean the double nearest
// the exact mean (one rounding). Once a value is no such decimal (a squared
// deviation, a ratio), the sum goes on compensated (Neumaier), whose result
// is the sum of the doubles added, to within a rounding or two of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

namespace stats {

class ExactSum {
public:
    // Every value of a column passes here, so the common case is inline: a
    // value at the places already in use, or a sum no longer exact.
    void add(double v)
    {
        addCompensated(v);
        if (!exact_) return;
        std::int64_t k = 0;
        if (atPlaces(v, k)) addScaled(k);
        else addRescaled(v);
    }
    // a - b, exactly when both are decimals: a difference of two values
    // measured to 0.1 sums as tenths, not as its rounded double.
    void addDifference(double a, double b)
    {
        addCompensated(a);
        addCompensated(-b);
        if (!exact_) return;
        std::int64_t ka = 0, kb = 0;
        if (atPlaces(a, ka) && atPlaces(b, kb)) addScaledDifference(ka, kb);
        else addRescaledDifference(a, b);
    }
    // |a - b| the same way.
    void addAbsDifference(double a, double b)
    {
        // Rounding to the nearest double keeps the order of two decimals, so
        // the doubles' order is the decimals' order.
        if (a >= b) addDifference(a, b);
        else addDifference(b, a);
    }

    double value() const;
    // value() / n with one rounding while the sum is exact; 0 for n = 0.
    double mean(std::size_t n) const;

private:
    static constexpr int kMostPlaces = 4;
    static constexpr double kPowers[kMostPlaces + 1] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    static constexpr std::int64_t kWholePowers[kMostPlaces + 1] = {1, 10, 100, 1000, 10000};
    // Beyond this a product v·10^d is no longer a whole number held exactly.
    static constexpr double kExactWhole = 9007199254740992.0;  // 2^53

    // The whole number nearest t, halves to even (as std::nearbyint in the
    // default rounding), for |t| < 2^53 and without a call into libm.
    static double nearestWhole(double t)
    {
        constexpr double kShift = 4503599627370496.0;  // 2^52: its neighbours are 1 apart
        const double a = std::fabs(t);
        if (!(a < kShift)) return t;  // whole already
        return std::copysign((a + kShift) - kShift, t);
    }
    // Whether v is the double nearest k·10^-places_ for the places in use.
    bool atPlaces(double v, std::int64_t& k) const
    {
        const double p = kPowers[places_];
        const double t = v * p;
        if (!(std::fabs(t) < kExactWhole)) return false;
        const double whole = nearestWhole(t);
        // The division rounds once, so this is the double nearest whole·10^-d.
        if (whole / p != v) return false;
        k = static_cast<std::int64_t>(whole);
        return true;
    }
    bool scaled(double v, std::int64_t& k);
    void addScaled(std::int64_t k)
    {
        if (__builtin_add_overflow(units_, k, &units_)) exact_ = false;
    }
    void addScaledDifference(std::int64_t ka, std::int64_t kb)
    {
        addScaled(ka);
        if (exact_ && __builtin_sub_overflow(units_, kb, &units_)) exact_ = false;
    }
    // A value that needs more places than those in use, or none of at most
    // four. Inline too, so that a sum that is a local of a loop stays in
    // registers: nothing takes its address.
    void addRescaled(double v);
    void addRescaledDifference(double a, double b);
    void addCompensated(double v)
    {
        const double t = sum_ + v;
        carry_ += std::fabs(sum_) >= std::fabs(v) ? (sum_ - t) + v : (v - t) + sum_;
        sum_ = t;
    }

    // The exact part: the sum in units of 10^-places_.
    bool exact_ = true;
    int places_ = 0;
    std::int64_t units_ = 0;
    // The compensated part, kept all along so that the sum can leave the
    // exact part at any value.
    double sum_ = 0.0;
    double carry_ = 0.0;
};

// Whether v is the double nearest k·10^-d for some d of at most four places
// (the fewest from the places already in use on); k in units of the places
// in use afterwards.
inline bool ExactSum::scaled(double v, std::int64_t& k)
{
    for (int d = places_; d <= kMostPlaces; ++d) {
        const double t = v * kPowers[d];
        if (!(std::fabs(t) < kExactWhole)) return false;
        const double whole = nearestWhole(t);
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

inline void ExactSum::addRescaled(double v)
{
    std::int64_t k = 0;
    if (scaled(v, k)) addScaled(k);
    else exact_ = false;
}

inline void ExactSum::addRescaledDifference(double a, double b)
{
    std::int64_t ka = 0, kb = 0;
    // b is scaled at the places a may have raised, then a again at b's.
    if (!scaled(a, ka) || !scaled(b, kb) || !scaled(a, ka)) {
        exact_ = false;
        return;
    }
    addScaledDifference(ka, kb);
}

// The sum and the mean of a column through ExactSum.
double sumOf(std::span<const double> values);
double meanOf(std::span<const double> values);

}  // namespace stats
