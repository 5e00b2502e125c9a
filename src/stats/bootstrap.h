#pragma once
// The bootstrap of the structural relationship: R resamples of the N pairs,
// drawn with replacement, each fitted by the Deming line of the full sample.
//
// The generator is a template parameter (anything with `double next()` on
// [0, 1)), so the run passes the program's generator and tests a fixed or
// scripted one; the sequence must stay the program generator's, hence no
// threads. The loop allocates nothing: its two work arrays are made once.
#include <cstddef>
#include <span>
#include <vector>

#include "stats/regression.h"
#include "stats/structural_fit.h"

namespace stats {

enum class BootEnd {
    Completed,           // R replicates accepted
    Cancelled,           // the poll asked to stop
    NoUsableResample,    // kMaxDiscardsInARow resamples in a row had no slope
};

// A resample without a slope (no covariance, or all X or all Y equal) is
// drawn again; this many in a row end the run instead of spinning.
inline constexpr long kMaxDiscardsInARow = 1000;

struct BootstrapOutcome {
    std::vector<double> slopes, intercepts;  // 0-based, in acceptance order
    long passes = 0;                         // resamples drawn, discards included
    BootEnd end = BootEnd::Completed;
};

// `cancelled()` is asked once per pass, after the draws and before the fit,
// whether the pass is then kept or not. `accepted(n, slope, intercept)` is
// told of every replicate as soon as it is kept (n counts from 1).
template <class Uniform, class Cancelled, class Accepted>
BootstrapOutcome bootstrapStructural(std::span<const PairRow> pairs, double lambda,
                                     int replications, Uniform& uniform,
                                     Cancelled&& cancelled, Accepted&& accepted) {
    BootstrapOutcome out;
    const std::size_t n = pairs.size();
    if (replications <= 0) return out;
    if (n < 2) {
        out.end = BootEnd::NoUsableResample;
        return out;
    }
    out.slopes.reserve(static_cast<std::size_t>(replications));
    out.intercepts.reserve(static_cast<std::size_t>(replications));
    std::vector<double> xs(n), ys(n);
    const double nd = static_cast<double>(n);
    long discardsInARow = 0;

    while (out.slopes.size() < static_cast<std::size_t>(replications)) {
        ++out.passes;
        // Draw and gather, summing for the means on the way; two partial
        // sums per column shorten the dependency chains.
        double sx0 = 0.0, sx1 = 0.0, sy0 = 0.0, sy1 = 0.0;
        bool xDiffer = false, yDiffer = false;
        std::size_t first = static_cast<std::size_t>(uniform.next() * nd);
        if (first >= n) first = n - 1;
        const double x0 = pairs[first][0], y0 = pairs[first][1];
        xs[0] = x0;
        ys[0] = y0;
        sx0 = x0;
        sy0 = y0;
        std::size_t i = 1;
        for (; i + 1 < n; i += 2) {
            std::size_t k1 = static_cast<std::size_t>(uniform.next() * nd);
            if (k1 >= n) k1 = n - 1;
            std::size_t k2 = static_cast<std::size_t>(uniform.next() * nd);
            if (k2 >= n) k2 = n - 1;
            const double xa = pairs[k1][0], ya = pairs[k1][1];
            const double xb = pairs[k2][0], yb = pairs[k2][1];
            xs[i] = xa;
            ys[i] = ya;
            xs[i + 1] = xb;
            ys[i + 1] = yb;
            sx1 += xa;
            sy1 += ya;
            sx0 += xb;
            sy0 += yb;
            xDiffer |= (xa != x0) | (xb != x0);
            yDiffer |= (ya != y0) | (yb != y0);
        }
        if (i < n) {
            std::size_t k = static_cast<std::size_t>(uniform.next() * nd);
            if (k >= n) k = n - 1;
            xs[i] = pairs[k][0];
            ys[i] = pairs[k][1];
            sx1 += xs[i];
            sy1 += ys[i];
            xDiffer |= xs[i] != x0;
            yDiffer |= ys[i] != y0;
        }

        if (cancelled()) {
            out.end = BootEnd::Cancelled;
            return out;
        }

        const double meanX = (sx0 + sx1) / nd;
        const double meanY = (sy0 + sy1) / nd;
        double sxx[2] = {0.0, 0.0}, syy[2] = {0.0, 0.0}, sxy[2] = {0.0, 0.0};
        std::size_t j = 0;
        for (; j + 1 < n; j += 2) {
            const double dxa = xs[j] - meanX, dya = ys[j] - meanY;
            const double dxb = xs[j + 1] - meanX, dyb = ys[j + 1] - meanY;
            sxx[0] += dxa * dxa;
            syy[0] += dya * dya;
            sxy[0] += dxa * dya;
            sxx[1] += dxb * dxb;
            syy[1] += dyb * dyb;
            sxy[1] += dxb * dyb;
        }
        if (j < n) {
            const double dx = xs[j] - meanX, dy = ys[j] - meanY;
            sxx[0] += dx * dx;
            syy[0] += dy * dy;
            sxy[0] += dx * dy;
        }
        const double cov = sxy[0] + sxy[1];
        // All X or all Y equal has no covariance in exact arithmetic, but the
        // rounded mean leaves a residue and a slope near 1e33.
        if (cov == 0.0 || !xDiffer || !yDiffer) {
            if (++discardsInARow >= kMaxDiscardsInARow) {
                out.end = BootEnd::NoUsableResample;
                return out;
            }
            continue;
        }
        discardsInARow = 0;
        const double slope = demingSlope(sxx[0] + sxx[1], syy[0] + syy[1], cov, lambda);
        const double intercept = meanY - slope * meanX;
        out.slopes.push_back(slope);
        out.intercepts.push_back(intercept);
        accepted(static_cast<int>(out.slopes.size()), slope, intercept);
    }
    return out;
}

}  // namespace stats
