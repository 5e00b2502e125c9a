/*
 * Computes the description of a column, the sums of products about the means, the Pearson and
 * Spearman coefficients and their significance. Means and sums of squares flow into a Moments,
 * which pearsonR() and covarianceVanishes() read; either coefficient can then go to
 * testCoefficient(). The sums are taken through ExactSum, and columns of unequal length are paired
 * over their common leading part. No state is kept between calls.
 */
#include "core/stats/correlation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/numeric/written.h"
#include "core/stats/at_once.h"
#include "core/stats/critical_t.h"
#include "core/stats/exact_sum.h"
#include "core/stats/ranks.h"

namespace stats {

Descriptive describe(std::span<const double> values)
{
    Descriptive d;
    for (double v : values) {
        ++d.n;
        if (v > d.max) d.max = v;
        if (v < d.min) d.min = v;
    }
    if (d.n == 0) return d;
    d.mean = ExactSum::ofValues(values).mean;
    ExactSum squares;
    for (double v : values) squares.add((v - d.mean) * (v - d.mean));
    const double ss = squares.value();
    d.ss = ss;
    // A single value would make the divisor 0, so its sd is taken from ss directly. For 2, 4, 6
    // the mean is 4, ss is 8 and sd is sqrt(8 / 2) = 2.
    d.sd = d.n > 1 ? std::sqrt(ss / static_cast<double>(d.n - 1)) : ss;
    return d;
}

Moments moments(std::span<const double> x, std::span<const double> y)
{
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) return {};
    // The means cover only the first n values, the same ones the sums below run over.
    return moments(x, y, meanOf(x.first(n)), meanOf(y.first(n)));
}

Moments moments(std::span<const double> x, std::span<const double> y, double meanX, double meanY)
{
    Moments m;
    m.n = std::min(x.size(), y.size());
    if (m.n == 0) return m;
    m.meanX = meanX;
    m.meanY = meanY;
    ExactSum sxy, sxx, syy;
    for (std::size_t i = 0; i < m.n; ++i) {
        const double dx = x[i] - m.meanX;
        const double dy = y[i] - m.meanY;
        sxy.add(dx * dy);
        sxx.add(dx * dx);
        syy.add(dy * dy);
    }
    m.sxy = sxy.value();
    m.sxx = sxx.value();
    m.syy = syy.value();
    return m;
}

// If sxx or syy is 0 this is 0 / 0 and gives NaN; calculate() turns away columns without spread
// before it gets here.
double pearsonR(const Moments& m) { return m.sxy / std::sqrt(m.sxx * m.syy); }

Moments moments(std::span<const double> x, std::span<const double> y, const Descriptive& dx, const Descriptive& dy)
{
    Moments m;
    m.n = std::min(x.size(), y.size());
    if (m.n == 0) return m;
    m.meanX = dx.mean;
    m.meanY = dy.mean;
    ExactSum sxy;
    for (std::size_t i = 0; i < m.n; ++i) sxy.add((x[i] - m.meanX) * (y[i] - m.meanY));
    m.sxy = sxy.value();
    m.sxx = dx.ss;
    m.syy = dy.ss;
    return m;
}

bool covarianceVanishes(const Moments& m)
{
    // The limit grows with n and with the size of the data: for 100 pairs it is about 1.8e-13 of
    // this scale, so an r smaller than that counts as no covariance.
    const double scale = std::sqrt(m.sxx * m.syy);
    return m.sxy == 0.0 ||
           std::fabs(m.sxy) <= 8.0 * static_cast<double>(m.n) * std::numeric_limits<double>::epsilon() * scale;
}

Significance testCoefficient(double c, std::size_t n)
{
    Significance s;
    if (n < 3 || c == 1.0 || c == -1.0) return s;
    const double oneMinus = 1.0 - c * c;
    // A coefficient that rounding pushed to or past +-1 is a perfect one.
    if (!(oneMinus > 0.0)) return s;
    s.df = static_cast<double>(n) - 2.0;
    // For c = 0.5 and n = 27, df is 25 and t = 0.5 * sqrt(25 / 0.75), about 2.89. That misses the
    // 0.001 level (about 3.73) but passes the 0.01 level (about 2.79), giving P01.
    s.t = std::fabs(c * std::sqrt(s.df / oneMinus));
    s.verdict = Verdict::NotSignificant;
    constexpr Verdict kByLevel[3] = {Verdict::P001, Verdict::P01, Verdict::P05};
    // kByLevel must keep the order of kSignificanceLevels, strictest first: the critical t falls
    // from level to level, so the first one passed is the strongest.
    for (int k = 0; k < 3; ++k) {
        if (numeric::above(s.t, criticalT<double>(kSignificanceLevels[k], s.df))) {
            s.verdict = kByLevel[k];
            break;
        }
    }
    return s;
}

std::optional<Spearman> spearman(std::span<const double> x, std::span<const double> y, const CancelPoll& cancelled)
{
    const std::size_t n = std::min(x.size(), y.size());
    Spearman s;
    // This also keeps n = 0 and n = 1 from the division below, where N^3 - N would be 0.
    if (n < 2) return s;  // no ranking order to compare
    if (cancelRequested(cancelled)) return std::nullopt;
    // Every rank is written: no need to clear them first.
    const std::unique_ptr<double[]> rx(new double[n]), ry(new double[n]);
    // The two rankings share nothing: side by side, each as it would be
    // alone. The poll is the caller's thread's: it is asked around them.
    const auto rank = [&](std::size_t k) {
        if (k == 0) tieRanks(x.first(n), std::span(rx.get(), n));
        else tieRanks(y.first(n), std::span(ry.get(), n));
    };
    if (worthSplitting(n)) {
        atOnce(2, rank);
    } else {
        rank(0);
        rank(1);
    }
    if (cancelRequested(cancelled)) return std::nullopt;
    // Mid-ranks are whole or half numbers, so the squared differences are multiples of 0.25 and
    // can be summed as exact decimals. The term depends on i alone, as ofTerms() may take it
    // twice.
    s.d = ExactSum::ofTerms(n, [&](ExactSum& d, std::size_t i) { d.add((rx[i] - ry[i]) * (rx[i] - ry[i])); }).value;
    const double nn = static_cast<double>(n);
    // n is cubed as a double, clear of integer overflow. For n = 5 and D = 4, rs = 1 - 24 / 120 =
    // 0.8.
    s.rs = 1.0 - 6.0 * s.d / (nn * nn * nn - nn);
    return s;
}

}  // namespace stats
