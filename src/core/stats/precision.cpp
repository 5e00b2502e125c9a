#include "core/stats/precision.h"

#include <cmath>
#include <compare>

#include "core/numeric/rounding.h"

namespace stats {

namespace {

// The decimals the precision figures are written with where they show enough.
constexpr int kPlaces = 4;
// The significant digits a figure shows at the least.
constexpr int kDigits = 2;

// The most decimals σ is shown with beside its limit: the plain number text
// writes a figure below 1 with at most 15 of them.
constexpr int kMostPlaces = 15;

ShownFigure shown(double v)
{
    ShownFigure f;
    f.places = numeric::decimalsShowing(v, kPlaces, kDigits);
    f.value = numeric::roundR(v, f.places);
    return f;
}

// How σ = √V stands to a limit above 0, exactly for decimals: as V / limit
// stands to the limit.
std::partial_ordering sigmaAgainst(const numeric::Written& variance, const numeric::Written& limit)
{
    return compareWritten(variance.over(limit), limit);
}

}  // namespace

ShownFigure shownFigure(double v) { return shown(v); }

numeric::Written HalfSquareSum::value() const
{
    constexpr __int128 kHalfUnits = 200000000;  // 2·10^8: the half and the place of the squares
    if (exact_) return numeric::Written::quotient(squares_, kHalfUnits);
    return numeric::Written(doubles_.value());
}

PrecisionFigures precisionFigures(const HalfSquareSum& sum, std::size_t n)
{
    PrecisionFigures f;
    const numeric::Written s = sum.value();
    f.s = shown(s.value());
    if (n == 0) return f;
    f.variance = s.over(static_cast<std::int64_t>(n));
    f.v = shown(f.variance.value());
    f.sigma = shown(std::sqrt(f.variance.value()));
    return f;
}

bool precisionBelow(const numeric::Written& variance, double limit)
{
    if (!(limit > 0)) return false;
    if (std::isinf(limit)) return std::isfinite(variance.value());
    return sigmaAgainst(variance, numeric::Written(limit)) < 0;
}

ShownFigure sigmaBeside(const numeric::Written& variance, double limit)
{
    const double sigma = std::sqrt(variance.value());
    ShownFigure f = shown(sigma);
    if (!(limit > 0) || std::isinf(limit)) return f;
    const numeric::Written l(limit);
    const std::partial_ordering exact = sigmaAgainst(variance, l);
    if (exact == std::partial_ordering::unordered) return f;
    // A sigma at the limit too: its own four decimals round 0.12345 up to
    // 0.1235, above the limit it equals.
    while (compareWritten(numeric::Written(f.value), l) != exact && f.places < kMostPlaces) {
        ++f.places;
        f.value = numeric::roundR(sigma, f.places);
    }
    return f;
}

}  // namespace stats
