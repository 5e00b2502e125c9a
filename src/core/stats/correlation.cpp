#include "core/stats/correlation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/stats/critical_t.h"
#include "core/stats/ranks.h"

namespace stats {

Descriptive describe(std::span<const double> values)
{
    Descriptive d;
    double sum = 0.0;
    for (double v : values) {
        ++d.n;
        if (v > d.max) d.max = v;
        if (v < d.min) d.min = v;
        sum += v;
    }
    if (d.n == 0) return d;
    d.mean = sum / static_cast<double>(d.n);
    double ss = 0.0;
    for (double v : values) ss += (v - d.mean) * (v - d.mean);
    d.sd = d.n > 1 ? std::sqrt(ss / static_cast<double>(d.n - 1)) : ss;
    return d;
}

Moments moments(std::span<const double> x, std::span<const double> y)
{
    Moments m;
    m.n = std::min(x.size(), y.size());
    if (m.n == 0) return m;
    const double n = static_cast<double>(m.n);
    double sx = 0.0, sy = 0.0;
    for (std::size_t i = 0; i < m.n; ++i) sx += x[i];
    for (std::size_t i = 0; i < m.n; ++i) sy += y[i];
    m.meanX = sx / n;
    m.meanY = sy / n;
    for (std::size_t i = 0; i < m.n; ++i) {
        const double dx = x[i] - m.meanX;
        const double dy = y[i] - m.meanY;
        m.sxy += dx * dy;
        m.sxx += dx * dx;
        m.syy += dy * dy;
    }
    return m;
}

double pearsonR(const Moments& m) { return m.sxy / std::sqrt(m.sxx * m.syy); }

Significance testCoefficient(double c, std::size_t n)
{
    Significance s;
    if (n < 3 || c == 1.0 || c == -1.0) return s;
    const double oneMinus = 1.0 - c * c;
    // A coefficient that rounding pushed to or past +-1 is a perfect one.
    if (!(oneMinus > 0.0)) return s;
    s.df = static_cast<double>(n) - 2.0;
    s.t = std::fabs(c * std::sqrt(s.df / oneMinus));
    s.verdict = Verdict::NotSignificant;
    constexpr Verdict kByLevel[3] = {Verdict::P001, Verdict::P01, Verdict::P05};
    for (int k = 0; k < 3; ++k) {
        if (s.t > criticalT<double>(kSignificanceLevels[k], s.df)) {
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
    if (n < 2) return s;  // no ranking order to compare
    std::vector<double> rx(n), ry(n);
    if (!tieRanks(x.first(n), rx, cancelled)) return std::nullopt;
    if (!tieRanks(y.first(n), ry, cancelled)) return std::nullopt;
    for (std::size_t i = 0; i < n; ++i) s.d += (rx[i] - ry[i]) * (rx[i] - ry[i]);
    const double nn = static_cast<double>(n);
    s.rs = 1.0 - 6.0 * s.d / (nn * nn * nn - nn);
    return s;
}

}  // namespace stats
