#pragma once
// What the accuracy report pages compute from the evaluation pairs beyond the
// shared page statistics: the pairs of the evaluation list's selection, the
// relative-difference screen as flags, and the scatter statistics held in
// single precision.
//
// The printed pages keep their numbers in single precision: the routines are
// templates over the storage type (double on the windows and previews, float
// on paper) and the type each formula is evaluated in.
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

#include "core/numeric/rounding.h"
#include "core/stats/page_stats.h"

namespace stats {

// Stores v in the storage type. A float store beyond the single range keeps
// +-infinity rather than failing: a page goes on with what it can place.
template <class Real, class Eval>
Real storeAs(Eval v)
{
    if constexpr (std::is_same_v<Real, float>) {
        // Halfway between the largest float and the next power of two: what
        // lies beyond rounds to infinity.
        const long double limit =
            static_cast<long double>(std::numeric_limits<float>::max()) * (1.0L + std::ldexp(1.0L, -25));
        const long double lv = static_cast<long double>(v);
        if (lv >= limit) return std::numeric_limits<float>::infinity();
        if (lv <= -limit) return -std::numeric_limits<float>::infinity();
        return numeric::keepSingle(v);
    } else {
        return static_cast<Real>(v);
    }
}

// One flag per pair (1 = outlier by its relative difference) and their count.
struct RelDiffScreen {
    std::vector<char> flagged;
    int count = 0;
};
RelDiffScreen relDiffScreen(std::span<const double> rel, double meanRel);

// The pairs of a 1-based table (element 0 unused) that a page shows: all
// `count` pairs, or with `removed` those not among list1[1..listCount] (the
// count clamped to the list), in pair order.
PageSelection evalSelection(std::span<const PagePair> table1, int count, bool removed, std::span<const int> list1,
                            int listCount);

// The scatter page's statistics in single precision (the printed page):
// n, r with its verdict, the structural line and Syx' with their availability
// and the Syx flags, as scatterStats() gives them in double.
// In the storage type Real, each formula evaluated in Eval, in this order:
// running sums in pair order; Vx, Vy, Cxy with divisor n - 1; r; b' from
// the moments, a' = mean Y - b' mean X; Q from the sums and b'; Syx' = sqrt Q.
// No line without covariance, with fewer than 2 pairs, without spread or
// with anything not finite; no Syx' below 3 pairs, for Q < 0 or without a
// line; no verdict when 1 - r^2 <= 0.
template <class Real, class Eval>
ScatterStats structuralSummary(std::span<const PagePair> pairs, double lambda);
extern template ScatterStats structuralSummary<double, double>(std::span<const PagePair>, double);
extern template ScatterStats structuralSummary<float, double>(std::span<const PagePair>, double);

}  // namespace stats
