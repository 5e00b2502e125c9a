#include "core/stats/structural_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/stats/correlation.h"
#include "core/stats/regression.h"

namespace stats {

StructuralFit structuralFit(std::span<const PairRow> pairs, double lambda)
{
    StructuralFit f;
    f.n = pairs.size();
    if (f.n < 2) {
        f.tooFewPairs = true;
        f.allXEqual = f.allYEqual = f.noCovariance = f.xErrorVarUnusable = true;
        return f;
    }
    std::vector<double> x(f.n), y(f.n);
    bool xDiffer = false, yDiffer = false;
    for (std::size_t i = 0; i < f.n; ++i) {
        x[i] = pairs[i][0];
        y[i] = pairs[i][1];
        xDiffer |= x[i] != x[0];
        yDiffer |= y[i] != y[0];
    }
    f.allXEqual = !xDiffer;
    f.allYEqual = !yDiffer;

    const Moments m = moments(x, y);
    const double df = static_cast<double>(f.n) - 1.0;
    f.meanX = m.meanX;
    f.meanY = m.meanY;
    f.varX = m.sxx / df;
    f.varY = m.syy / df;
    f.covXY = m.sxy / df;
    f.r = f.covXY / std::sqrt(f.varX * f.varY);
    f.noCovariance = f.covXY == 0.0 || covarianceVanishes(m);
    if (f.noCovariance) {
        f.xErrorVarUnusable = true;
        return f;
    }
    const StructuralRelation sr = structuralRelation(m, lambda);
    f.slope = sr.slope;
    f.intercept = sr.intercept;
    // varX - covXY / b' is the difference of two nearly equal figures where
    // one pair lies far from the others along X: it kept no digit of an X
    // error variance some 1e-14 of varX. Its other form,
    // 2 (Sxx Syy - Sxy^2) / (Syy + lambda Sxx + root) / (n - 1), takes the
    // determinant as Sxx times the least-squares residual sum of squares,
    // a sum of squares summed from the residuals themselves.
    const double ls = m.sxy / m.sxx;
    double residualSs = 0.0, largestX = 0.0, largestY = 0.0;
    for (std::size_t i = 0; i < f.n; ++i) {
        const double e = (y[i] - m.meanY) - ls * (x[i] - m.meanX);
        residualSs += e * e;
        largestX = std::max(largestX, std::fabs(x[i]));
        largestY = std::max(largestY, std::fabs(y[i]));
    }
    const double d = m.syy - lambda * m.sxx;
    const double root = std::sqrt(d * d + 4.0 * lambda * m.sxy * m.sxy);
    f.xErrorVar = 2.0 * (m.sxx * residualSs) / (m.syy + lambda * m.sxx + root) / df;
    // Pairs on a line leave residuals of the size of the values' own
    // rounding, a few units of the last binary place of the largest terms.
    const double unit = 4.0 * std::numeric_limits<double>::epsilon() *
                        (largestY + std::fabs(m.meanY) + std::fabs(ls) * (largestX + std::fabs(m.meanX)));
    f.xErrorVarUnusable = !(residualSs > static_cast<double>(f.n) * unit * unit);
    return f;
}

ResidualPoints residualPoints(std::span<const PairRow> pairs, const StructuralFit& fit, double lambda)
{
    ResidualPoints rp;
    const double b = fit.slope, a = fit.intercept;
    const double denom = lambda + b * b;
    const double rootDenom = std::sqrt(denom);
    const double rootVx = std::sqrt(fit.xErrorVar);
    rp.xi.resize(pairs.size());
    rp.e.resize(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const double x = pairs[i][0], y = pairs[i][1];
        const double xi = attributedX(pairs[i], a, b, lambda);
        const double e = ((y - a) - b * x) / rootDenom / rootVx;
        rp.xi[i] = xi;
        rp.e[i] = e;
        if (xi > rp.xiMax) rp.xiMax = xi;
        if (xi < rp.xiMin) rp.xiMin = xi;
        if (e > rp.eMax) rp.eMax = e;
        if (e < rp.eMin) rp.eMin = e;
    }
    rp.eExtreme = std::fabs(rp.eMin) < std::fabs(rp.eMax) ? rp.eMax : rp.eMin;
    return rp;
}

}  // namespace stats
