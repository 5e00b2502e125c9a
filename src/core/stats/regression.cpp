/*
 * Fits both lines from the moments of the pairs: the least-squares fit goes back to the values for
 * its residuals, the structural one needs the moments alone. Below three pairs a line is still
 * returned without its scatter, since N - 2 would not be positive.
 */
#include "core/stats/regression.h"

#include <algorithm>
#include <cmath>

#include "core/stats/exact_sum.h"

namespace stats {

LeastSquares leastSquares(std::span<const double> x, std::span<const double> y, const Moments& m)
{
    LeastSquares ls;
    ls.slope = m.sxy / m.sxx;
    ls.intercept = m.meanY - ls.slope * m.meanX;
    if (m.n < 3) return ls;
    ExactSum sum;
    for (std::size_t i = 0; i < m.n; ++i) {
        const double e = y[i] - (ls.intercept + ls.slope * x[i]);
        sum.add(e * e);
    }
    ls.syx = std::sqrt(sum.value() / (static_cast<double>(m.n) - 2.0));
    ls.syxAvailable = true;
    return ls;
}

StructuralRelation structuralRelation(const Moments& m, double lambda)
{
    StructuralRelation sr;
    // Has to come before demingSlope, which in one of its forms divides by 2 Sxy.
    if (covarianceVanishes(m)) return sr;
    const double b = demingSlope(m.sxx, m.syy, m.sxy, lambda);
    sr.lineAvailable = true;
    sr.slope = b;
    sr.intercept = m.meanY - b * m.meanX;
    if (m.n < 3) return sr;
    const double t = (1.0 / (1.0 + lambda * b * b)) *
                     ((m.syy - 2.0 * b * m.sxy + b * b * m.sxx) / (static_cast<double>(m.n) - 2.0));
    if (t < 0.0) return sr;
    sr.syx = std::sqrt(t);
    sr.syxAvailable = true;
    return sr;
}

}  // namespace stats
