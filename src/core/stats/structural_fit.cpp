#include "core/stats/structural_fit.h"

#include <cmath>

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
    f.xErrorVar = f.varX - f.covXY / f.slope;
    // Pairs on a line leave a rounding residue of either sign here.
    f.xErrorVarUnusable = !(f.xErrorVar > 1e-12 * f.varX);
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
