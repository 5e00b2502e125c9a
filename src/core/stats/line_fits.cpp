/*
 * Fits a least-squares and a Deming line to two columns and judges the results. fitLines fills its
 * result in stages, from sums through variances to each line and its scatter, and stops or skips
 * where the data can't support the next stage, leaving defaults and a false flag. lineTests works
 * on a finished fit, so fitLines has to run first; the remaining functions are independent checks
 * on single values.
 */
#include "core/stats/line_fits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/written.h"
#include "core/stats/correlation.h"
#include "core/stats/critical_t.h"
#include "core/stats/exact_sum.h"
#include "core/stats/regression.h"

namespace stats {

LineFit fitLines(std::span<const double> xs, std::span<const double> ys, double lambda)
{
    LineFit f;
    f.LAMBDA = lambda;
    // Surplus values in the longer column are ignored.
    const std::size_t n = std::min(xs.size(), ys.size());
    f.COUNT = static_cast<int>(n);
    // Returns before x[0] is read and before anything is divided by n.
    if (n == 0) return f;
    const std::span<const double> x = xs.first(n), y = ys.first(n);
    const double dn = static_cast<double>(n);
    // One pass for the three sums (each sees its values in the same order)
    // and whether either column has a spread.
    ExactSum x2, sx, sy;
    bool xSpread = false, ySpread = false;
    for (std::size_t i = 0; i < n; ++i) {
        x2.add(x[i] * x[i]);
        sx.add(x[i]);
        sy.add(y[i]);
        // Spread is judged on the values themselves, so rounding in a computed SXX can't make a
        // column of equal values look spread.
        xSpread |= x[i] != x[0];
        ySpread |= y[i] != y[0];
    }
    f.SUM_X2 = x2.value();
    const Moments m = moments(x, y, sx.mean(n), sy.mean(n));
    f.MEAN_X = m.meanX;
    f.MEAN_Y = m.meanY;
    f.SXY = m.sxy;
    f.SXX = m.sxx;
    f.SYY = m.syy;
    // A single pair keeps its means, but n - 1 would be 0 as a divisor.
    if (n < 2) return f;
    const double n1 = dn - 1.0;
    f.VAR_X = f.SXX / n1;
    f.VAR_Y = f.SYY / n1;
    f.COV_XY = f.SXY / n1;

    if (xSpread && ySpread) f.PEARSON_R = f.SXY / std::sqrt(f.SXX * f.SYY);
    // A line whose coefficients overflow is no line.
    const auto finite = [](double a, double b) { return std::isfinite(a) && std::isfinite(b); };
    if (xSpread) {
        const double b = f.SXY / f.SXX;
        const double a = f.MEAN_Y - b * f.MEAN_X;
        f.LS_LINE_AVAILABLE = finite(a, b);
        if (f.LS_LINE_AVAILABLE) f.LS_SLOPE = b, f.LS_INTERCEPT = a;
    }
    // Three pairs are the fewest that keep the divisor n - 2 above 0.
    if (f.LS_LINE_AVAILABLE && n >= 3) {
        ExactSum sum;
        for (std::size_t i = 0; i < n; ++i) {
            const double e = y[i] - (f.LS_INTERCEPT + f.LS_SLOPE * x[i]);
            sum.add(e * e);
        }
        f.LS_SYX = std::sqrt(sum.value() / (dn - 2.0));
        f.LS_SYX_AVAILABLE = true;
    }
    if (xSpread && ySpread && f.SXY != 0.0) {
        const double b = demingSlope(f.SXX, f.SYY, f.SXY, f.LAMBDA);
        const double a = f.MEAN_Y - b * f.MEAN_X;
        // Leaves the structural fields at 0, while the least-squares results already stored stay
        // valid.
        if (!finite(a, b)) return f;
        f.DEMING_LINE_AVAILABLE = true;
        f.DEMING_SLOPE = b;
        f.DEMING_INTERCEPT = a;
        if (n >= 3) {
            // The bracket is the sum of squared vertical distances from the line, expanded from
            // the moments so that no second pass over the pairs is needed.
            const double t =
                (1.0 / (1.0 + f.LAMBDA * b * b)) * ((f.SYY - 2.0 * b * f.SXY + b * b * f.SXX) / (dn - 2.0));
            // For points almost on the line, rounding can push the bracket slightly below 0; the
            // test keeps that, and NaN, out of the square root.
            if (t >= 0.0) {
                f.DEMING_SYX = std::sqrt(t);
                f.DEMING_SYX_AVAILABLE = true;
            }
        }
    }
    return f;
}

LineTests lineTests(const LineFit& fit)
{
    LineTests t;
    // Syx and the sum of squares are divisors below. The negated comparisons reject NaN as well as
    // 0.
    if (fit.COUNT < 3 || !fit.LS_LINE_AVAILABLE || !(fit.LS_SYX > 0.0) || !(fit.SUM_X2 > 0.0)) return t;
    t.available = true;
    t.df = static_cast<double>(fit.COUNT) - 2.0;
    t.t = criticalT<double>(numeric::sng(0.025), t.df);
    // The slope's distance from 1 in standard errors: slope 1.1, SXX 100 and Syx 0.5 give 0.1 * 10
    // / 0.5 = 2.
    t.tb = std::fabs(fit.LS_SLOPE - 1.0) * std::sqrt(fit.SXX) / fit.LS_SYX;
    t.ta =
        (std::fabs(fit.LS_INTERCEPT) / fit.LS_SYX) * std::sqrt(static_cast<double>(fit.COUNT) * fit.SXX / fit.SUM_X2);
    // The critical value comes first, so a statistic equal to it still counts as no error.
    t.slopeNoError = numeric::atLeast(t.t, t.tb);
    t.interceptNoError = numeric::atLeast(t.t, t.ta);
    return t;
}

bool correlationWarning(double r) { return numeric::below(r, numeric::sng(0.975)); }

std::optional<double> biasPercent(double intercept, double slope, double level)
{
    if (level == 0.0 || !std::isfinite(level)) return std::nullopt;
    // Intercept 1, slope 1.02 and level 50 give |1 + 51 - 50| / 50 * 100 = 4.
    const double b = std::fabs(intercept + slope * level - level) / std::fabs(level) * 100.0;
    // A level very close to 0 can overflow the quotient even when all inputs are finite.
    if (!std::isfinite(b)) return std::nullopt;
    return b;
}

BiasCriterion biasCriterionOf(std::string_view field)
{
    const double v = numeric::readValue(field, numeric::Overflow::Zero);
    return v == 2.0 ? BiasCriterion::TwoPercent : BiasCriterion::FivePercent;
}

// False when an argument is NaN or when lo is above hi.
bool limitsInclude(double lo, double hi, double v) { return lo <= v && v <= hi; }

bool predictionInRange(double v) { return v >= -999999998.0 && v <= 9999999998.0; }

}  // namespace stats
