#include "core/stats/precision.h"

#include <cmath>

#include "core/numeric/rounding.h"

namespace stats {

namespace {

// The decimals the precision figures are written with where they show enough.
constexpr int kPlaces = 4;
// The significant digits a figure shows at the least.
constexpr int kDigits = 2;

ShownFigure shown(double v)
{
    ShownFigure f;
    f.places = numeric::decimalsShowing(v, kPlaces, kDigits);
    f.value = numeric::roundR(v, f.places);
    return f;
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
    const numeric::Written l(limit);
    return numeric::below(variance.over(l), l);
}

}  // namespace stats
