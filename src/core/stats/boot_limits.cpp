/*
 * Turns bootstrap replicates into a standard error and bias-corrected limits. The inverse normal
 * tail converts the replicates' position around the estimate into a bias z0; the forward tail then
 * converts 2·z0 ∓ 1.96 into two positions in the sorted replicates. The inverse refines its result
 * against the forward tail, so an error there reaches both.
 */
#include "core/stats/boot_limits.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/rounding.h"
#include "core/stats/exact_sum.h"

namespace stats {

namespace {
constexpr double kTailSwitch = numeric::sng(2.2);
constexpr double kInterval95 = numeric::sng(1.96);
constexpr double kStepTolerance = numeric::sng(0.0001);
constexpr int kTerms = 12;
constexpr int kMaxSteps = 10;
}  // namespace

double normalTail(double z)
{
    const double x = std::fabs(z);
    const double s = x * x;
    const double phi = std::exp(-s / 2.0) * 0.3989422804014329;
    double q;
    if (x <= kTailSwitch) {
        // Evaluated from the innermost term outward: minus at even n, plus at odd n, so starting
        // at -1 needs an even kTerms.
        double t = 0.0, sign = -1.0;
        for (int n = kTerms; n >= 1; --n) {
            t = n * s / ((2.0 * n + 1.0) + sign * t);
            sign = -sign;
        }
        q = 0.5 - phi * x / (1.0 - t);
    } else {
        double t = 0.0;
        for (int n = kTerms; n >= 1; --n) t = n / (x + t);
        q = phi / (x + t);
    }
    return z < 0.0 ? 1.0 - q : q;
}

double normalTailInverse(double p, int* steps)
{
    if (steps) *steps = 0;
    if (p == 0.5) return 0.0;
    const double q = p < 0.5 ? p : 1.0 - p;
    const double w = -std::log(4.0 * q * (1.0 - q));
    double u = std::sqrt(w * (2.0611786 - 5.7262204 / (w + 11.640595)));
    for (int step = 1; step <= kMaxSteps; ++step) {
        const double f = std::exp(-u * u / 2.0) * 0.398942280401433;
        const double g = -u * f;
        const double gap = q - normalTail(u);
        const double d = f * f - 2.0 * gap * g;
        // Root of the tail's second-order expansion around u, in the form that never divides by g,
        // which is 0 at u = 0. Without a real root, the step goes to the parabola's turning point,
        // 1/u away.
        const double delta = d > 0.0 ? 2.0 * gap / (-f - std::sqrt(d)) : -f / g;
        u += delta;
        if (steps) *steps = step;
        // Negated so that a NaN step ends the loop too.
        if (!(std::fabs(delta) > kStepTolerance)) break;
    }
    return p > 0.5 ? -u : u;
}

BootLimits bootLimits(std::span<double> a, double estimate)
{
    BootLimits lim;
    const std::size_t count = a.size();
    if (count == 0) return lim;
    const double r = static_cast<double>(count);
    const double mean = meanOf(a);
    ExactSum ss;
    for (double v : a) ss.add((v - mean) * (v - mean));
    lim.se = count > 1 ? std::sqrt(ss.value() / (r - 1.0)) : 0.0;

    std::sort(a.begin(), a.end());
    const auto above = std::upper_bound(a.begin(), a.end(), estimate);
    lim.k = above == a.end() ? 0 : static_cast<int>(above - a.begin()) + 1;

    // No replicate above the estimate means all lie at or below it.
    double p0 = lim.k == 0 ? 1.0 : lim.k / r;
    // A share of 1 would send log(0) into the inverse; 1000 replicates give 0.0005 to 0.9995.
    p0 = std::clamp(p0, 1.0 / (2.0 * r), 1.0 - 1.0 / (2.0 * r));
    lim.z0 = -normalTailInverse(p0);

    const double alpha1 = 1.0 - normalTail(2.0 * lim.z0 - kInterval95);
    const double alpha2 = 1.0 - normalTail(2.0 * lim.z0 + kInterval95);
    // With z0 = 0 and 999 replicates, the positions are about 25 and 975.
    lim.lowerPosition = alpha1 * (r + 1.0);
    lim.upperPosition = alpha2 * (r + 1.0);

    // a[] is 0-based here: the replicate at position j is a[j - 1].
    const auto at = [&](double position) {
        const double j = std::floor(position);
        if (j < 1.0) return a.front();
        if (j >= r) return a.back();
        // Here 1 <= j < R, so a[i] exists.
        const std::size_t i = static_cast<std::size_t>(j);
        return a[i - 1] + (position - j) * (a[i] - a[i - 1]);
    };
    lim.lower = at(lim.lowerPosition);
    lim.upper = at(lim.upperPosition);
    return lim;
}

}  // namespace stats
