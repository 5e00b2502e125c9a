#pragma once
// What the accuracy report pages compute from the evaluation pairs: the
// pairs left once the screened outliers are taken out, the relative-difference
// screen as flags, the Syx availability and the scatter statistics.
//
// The printed pages keep their numbers in single precision: the routines are
// templates over the storage type (double on the windows and previews, float
// on paper) and the type each formula is evaluated in.
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace stats {

using EvalPair = std::array<double, 2>;  // {X, Y}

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
    }
    return static_cast<Real>(v);
}

// The pairs of the table (1-based, element 0 unused) that stay on a page:
// all `count` pairs, or with `removed` those whose number is not among
// list[1..listCount] (count clamped to the list), packed in pair order.
std::vector<EvalPair> keptEvalPairs(std::span<const EvalPair> table1, int count, bool removed,
                                    std::span<const int> list1, int listCount);

// One flag per pair (1 = outlier by its relative difference) and their count.
struct RelDiffScreen {
    std::vector<char> flagged;
    int count = 0;
};
RelDiffScreen relDiffScreen(std::span<const double> rel, double meanRel);

// Whether the two Syx figures can be given for these pairs, as the
// calculation would judge them: least squares needs 3 pairs; the structural
// relationship 3 pairs, a line (covariance) and a variance about it not below
// 0. A set without spread gives neither.
struct SyxFlags {
    bool lsUnavailable = true, demingUnavailable = true;
};
SyxFlags syxFlags(std::span<const EvalPair> pairs, double lambda);

// The statistics of a preview, from the calculation's own routines in double.
struct ScatterSummary;
ScatterSummary scatterSummary(std::span<const EvalPair> pairs, double lambda);

// The statistics block of the scatter page: n, r with its verdict label, the
// structural line y' = a' + b'x' and Syx'.
struct ScatterSummary {
    std::size_t n = 0;
    double r = 0;          // 0 when it cannot be formed
    std::string label;     // "(p<0.001)" ... "(N.S.)"; empty without a test
    bool lineAvailable = false;
    double intercept = 0, slope = 0;
    bool syxAvailable = false;
    double syx = 0;
};
// In the storage type Real, each formula evaluated in Eval, in this order:
// running sums in pair order; Vx, Vy, Cxy with divisor n - 1; r; b' from
// the moments, a' = mean Y - b' mean X; Q from the sums and b'; Syx' = sqrt Q.
// No line without covariance, with fewer than 2 pairs, without spread or
// with anything not finite; no Syx' below 3 pairs, for Q < 0 or without a
// line; no verdict when 1 - r^2 <= 0.
template <class Real, class Eval>
ScatterSummary structuralSummary(std::span<const EvalPair> pairs, double lambda);
extern template ScatterSummary structuralSummary<double, double>(std::span<const EvalPair>, double);
extern template ScatterSummary structuralSummary<float, double>(std::span<const EvalPair>, double);

}  // namespace stats
