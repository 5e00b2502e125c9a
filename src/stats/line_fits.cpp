/*
 * Fits the least-squares and the structural line to paired values in one pass of sums, then judges
 * the fit: tests of slope and intercept, a correlation check and the bias at a chosen level. The
 * fit comes first, since the tests read its sums, slope, intercept and residual deviation.
 * Availability flags tell a figure that could not be formed from one that is truly zero.
 */
#include "stats/line_fits.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// Every named value, running sums included, is held in `Real` as soon as it
// is formed: the printed pages keep the single precision of their printer
// module, the windows and previews double. Each step is evaluated in double
// before it is held.
template <class Real>
LineFit fitLines(std::span<const double> xs, std::span<const double> ys, double lambda)
{
    // The value passes through Real and back, so the fields stay double but carry only Real's
    // precision.
    const auto hold = [](double v) { return static_cast<double>(static_cast<Real>(v)); };
    LineFit f;
    f.LAMBDA = hold(lambda);
    // If the columns differ in length, the surplus values of the longer one are ignored.
    const std::size_t n = std::min(xs.size(), ys.size());
    f.COUNT = static_cast<int>(n);
    if (n == 0) return f;
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = hold(xs[i]), y[i] = hold(ys[i]);
    const double dn = static_cast<double>(n);
    double sx = 0.0, sy = 0.0;
    for (std::size_t i = 0; i < n; ++i) sx = hold(sx + x[i]);
    for (std::size_t i = 0; i < n; ++i) sy = hold(sy + y[i]);
    // This sum is about zero, not about the mean; the intercept test needs it beside SXX.
    for (std::size_t i = 0; i < n; ++i) f.SUM_X2 = hold(f.SUM_X2 + x[i] * x[i]);
    f.MEAN_X = hold(sx / dn);
    f.MEAN_Y = hold(sy / dn);
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = hold(x[i] - f.MEAN_X);
        const double dy = hold(y[i] - f.MEAN_Y);
        f.SXY = hold(f.SXY + dx * dy);
        f.SXX = hold(f.SXX + dx * dx);
        f.SYY = hold(f.SYY + dy * dy);
    }
    if (n < 2) return f;
    const double n1 = dn - 1.0;
    f.VAR_X = hold(f.SXX / n1);
    f.VAR_Y = hold(f.SYY / n1);
    f.COV_XY = hold(f.SXY / n1);

    // Spread is judged on the held values themselves, because a rounded mean can leave a tiny
    // nonzero SXX for equal values. Values that differ only beyond float precision count as equal
    // in the float fit.
    const bool xSpread = !allEqual(x);
    const bool ySpread = !allEqual(y);
    if (xSpread && ySpread) f.PEARSON_R = hold(f.SXY / std::sqrt(f.SXX * f.SYY));
    if (xSpread) {
        f.LS_LINE_AVAILABLE = true;
        f.LS_SLOPE = hold(f.SXY / f.SXX);
        f.LS_INTERCEPT = hold(f.MEAN_Y - f.LS_SLOPE * f.MEAN_X);
        // The residual deviation divides by n - 2, so two pairs give a line but no Syx.
        if (n >= 3) {
            double sum = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                const double e = hold(y[i] - (f.LS_INTERCEPT + f.LS_SLOPE * x[i]));
                sum = hold(sum + e * e);
            }
            f.LS_SYX = hold(std::sqrt(sum / (dn - 2.0)));
            f.LS_SYX_AVAILABLE = true;
        }
    }
    if (xSpread && ySpread && f.SXY != 0.0) {
        const double b = hold(demingSlope(f.SXX, f.SYY, f.SXY, f.LAMBDA));
        f.DEMING_LINE_AVAILABLE = true;
        f.DEMING_SLOPE = b;
        f.DEMING_INTERCEPT = hold(f.MEAN_Y - b * f.MEAN_X);
        if (n >= 3) {
            const double t = (1.0 / (1.0 + f.LAMBDA * b * b)) *
                             ((f.SYY - 2.0 * b * f.SXY + b * b * f.SXX) / (dn - 2.0));
            // Rounding can make t slightly negative for a near-perfect fit; the check keeps it
            // from the square root and leaves Syx unavailable.
            if (t >= 0.0) {
                f.DEMING_SYX = hold(std::sqrt(t));
                f.DEMING_SYX_AVAILABLE = true;
            }
        }
    }
    return f;
}

template LineFit fitLines<double>(std::span<const double>, std::span<const double>, double);
template LineFit fitLines<float>(std::span<const double>, std::span<const double>, double);

LineFit fitLines(std::span<const double> x, std::span<const double> y, double lambda)
{
    return fitLines<double>(x, y, lambda);
}

LineTests lineTests(const LineFit& fit)
{
    LineTests t;
    // LS_SYX and SUM_X2 are divisors below, so a perfect fit with zero residual deviation gets no
    // tests.
    if (fit.COUNT < 3 || !fit.LS_LINE_AVAILABLE || !(fit.LS_SYX > 0.0) || !(fit.SUM_X2 > 0.0)) return t;
    t.available = true;
    t.df = static_cast<double>(fit.COUNT) - 2.0;
    t.t = criticalT<double>(num::sng(0.025), t.df);
    // Measures how far the slope is from 1 in units of its standard error: slope 1.1, SXX 100 and
    // Syx 2 give 0.1 * 10 / 2 = 0.5.
    t.tb = std::fabs(fit.LS_SLOPE - 1.0) * std::sqrt(fit.SXX) / fit.LS_SYX;
    // The same for the distance of the intercept from 0: intercept 1, Syx 2, COUNT 4, SXX 100 and
    // SUM_X2 400 give 0.5 * 1 = 0.5.
    t.ta = (std::fabs(fit.LS_INTERCEPT) / fit.LS_SYX) *
           std::sqrt(static_cast<double>(fit.COUNT) * fit.SXX / fit.SUM_X2);
    t.slopeNoError = t.tb <= t.t;
    t.interceptNoError = t.ta <= t.t;
    return t;
}

// Negative correlations warn too, since r is compared with its sign; a NaN does not.
bool correlationWarning(double r) { return r < num::sng(0.975); }

std::optional<double> biasPercent(double intercept, double slope, double level)
{
    if (level == 0.0 || !std::isfinite(level)) return std::nullopt;
    // With intercept 2, slope 1.05 and level 100 the line predicts 107, a bias of 7 percent.
    const double b = std::fabs(intercept + slope * level - level) / level * 100.0;
    if (!std::isfinite(b)) return std::nullopt;
    return b;
}

BiasCriterion biasCriterionOf(std::string_view field)
{
    double v = 0.0;
    try {
        v = num::val(field);
    } catch (const num::OverflowError&) {
        // A number too large to read counts as 0 and so selects the five percent criterion, like
        // any value other than exactly 2.
        v = 0.0;
    }
    return v == 2.0 ? BiasCriterion::TwoPercent : BiasCriterion::FivePercent;
}

bool limitsInclude(double lo, double hi, double v) { return lo <= v && v <= hi; }

bool predictionInRange(double v) { return v >= -999999998.0 && v <= 9999999998.0; }

}  // namespace stats
