#include "stats/line_fits.h"

#include <algorithm>
#include <cmath>

#include "numeric/number_read.h"
#include "numeric/rounding.h"
#include "stats/correlation.h"
#include "stats/critical_t.h"
#include "stats/regression.h"

namespace stats {

namespace {

bool allEqual(std::span<const double> v)
{
    if (v.empty()) return true;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return *lo == *hi;
}

}  // namespace

LineFit fitLines(std::span<const double> x, std::span<const double> y, double lambda)
{
    LineFit f;
    f.LAMBDA = lambda;
    const Moments m = moments(x, y);
    f.COUNT = static_cast<int>(m.n);
    if (m.n == 0) return f;
    for (std::size_t i = 0; i < m.n; ++i) f.SUM_X2 += x[i] * x[i];
    f.MEAN_X = m.meanX;
    f.MEAN_Y = m.meanY;
    f.SXX = m.sxx;
    f.SYY = m.syy;
    f.SXY = m.sxy;
    if (m.n < 2) return f;
    const double n1 = static_cast<double>(m.n) - 1.0;
    f.VAR_X = m.sxx / n1;
    f.VAR_Y = m.syy / n1;
    f.COV_XY = m.sxy / n1;

    const bool xSpread = !allEqual(x.first(m.n));
    const bool ySpread = !allEqual(y.first(m.n));
    if (xSpread && ySpread) f.PEARSON_R = pearsonR(m);
    if (xSpread) {
        const LeastSquares ls = leastSquares(x, y, m);
        f.LS_LINE_AVAILABLE = true;
        f.LS_SLOPE = ls.slope;
        f.LS_INTERCEPT = ls.intercept;
        f.LS_SYX = ls.syx;
        f.LS_SYX_AVAILABLE = ls.syxAvailable;
    }
    if (xSpread && ySpread && m.sxy != 0.0) {
        const StructuralRelation sr = structuralRelation(m, lambda);
        f.DEMING_LINE_AVAILABLE = sr.lineAvailable;
        f.DEMING_SLOPE = sr.slope;
        f.DEMING_INTERCEPT = sr.intercept;
        f.DEMING_SYX = sr.syx;
        f.DEMING_SYX_AVAILABLE = sr.syxAvailable;
    }
    return f;
}

LineTests lineTests(const LineFit& fit)
{
    LineTests t;
    if (fit.COUNT < 3 || !fit.LS_LINE_AVAILABLE || !(fit.LS_SYX > 0.0) || !(fit.SUM_X2 > 0.0)) return t;
    t.available = true;
    t.df = static_cast<double>(fit.COUNT) - 2.0;
    t.t = criticalT<double>(num::sng(0.025), t.df);
    t.tb = std::fabs(fit.LS_SLOPE - 1.0) * std::sqrt(fit.SXX) / fit.LS_SYX;
    t.ta = (std::fabs(fit.LS_INTERCEPT) / fit.LS_SYX) *
           std::sqrt(static_cast<double>(fit.COUNT) * fit.SXX / fit.SUM_X2);
    t.slopeNoError = t.tb <= t.t;
    t.interceptNoError = t.ta <= t.t;
    return t;
}

bool correlationWarning(double r) { return r < num::sng(0.975); }

std::optional<double> biasPercent(double intercept, double slope, double level)
{
    if (level == 0.0 || !std::isfinite(level)) return std::nullopt;
    const double b = std::fabs(intercept + slope * level - level) / level * 100.0;
    if (!std::isfinite(b)) return std::nullopt;
    return b;
}

const char* biasCriterionOf(std::string_view field)
{
    double v = 0.0;
    try {
        v = num::val(field);
    } catch (const num::OverflowError&) {
        v = 0.0;
    }
    return v == 2.0 ? "2.0" : "5.0";
}

bool limitsInclude(double lo, double hi, double v) { return lo <= v && v <= hi; }

bool predictionInRange(double v) { return v >= -999999998.0 && v <= 9999999998.0; }

}  // namespace stats
