/*
 * Reads an ExactSum out as a total or a mean, from its whole units while it is exact and from the
 * compensated sum afterwards.
 */
#include "core/stats/exact_sum.h"

#include <cmath>

namespace stats {

double ExactSum::value() const
{
    if (exact_) return static_cast<double>(units_) / kPowers[places_];
    // Once sum_ has overflowed, carry_ can be NaN and would hide the infinity.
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

double sumOf(std::span<const double> values) { return ExactSum::ofValues(values).value; }

double meanOf(std::span<const double> values) { return ExactSum::ofValues(values).mean; }

}  // namespace stats
