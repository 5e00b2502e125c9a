#pragma once
// What the evaluation window and the accuracy report pages compute alike from
// the evaluation pairs: the pairs left once the screened outliers are taken
// out, the difference pass (Y - X) with the relative differences and their
// screen, and the scatter statistics of the printed page.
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

// One pass over the pairs: mean (X + Y) / 2, difference Y - X and relative
// difference |Y - X| / X keeping X's sign (0 for X = 0) per pair, written to
// the spans (each as long as `pairs`, or empty to skip); extremes from
// -+1E10 on strict comparisons.
struct DiffPass {
    double meanMin = 1e10, meanMax = -1e10;
    double diffMin = 1e10, diffMax = -1e10;
    double relSum = 0;     // sum of |relative difference|
    double halfSqSum = 0;  // sum (Y - X)^2 / 2
    double meanRel = 0;    // relSum / N, pairs with X = 0 counted; 0 for no pairs
};
template <class Real = double, class Eval = double>
DiffPass differencePass(std::span<const EvalPair> pairs, std::span<double> mean, std::span<double> diff,
                        std::span<double> rel)
{
    DiffPass p;
    Real relSum = 0, halfSq = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Eval x = static_cast<Real>(pairs[i][0]), y = static_cast<Real>(pairs[i][1]);
        const Real m = storeAs<Real>((x + y) / Eval(2));
        const Real d = storeAs<Real>(y - x);
        const Real r = x != 0 ? storeAs<Real>(std::fabs(Eval(d)) / x) : Real(0);
        if (i < mean.size()) mean[i] = m;
        if (i < diff.size()) diff[i] = d;
        if (i < rel.size()) rel[i] = r;
        if (m > p.meanMax) p.meanMax = m;
        if (m < p.meanMin) p.meanMin = m;
        if (d > p.diffMax) p.diffMax = d;
        if (d < p.diffMin) p.diffMin = d;
        relSum = storeAs<Real>(Eval(relSum) + std::fabs(Eval(r)));
        halfSq = storeAs<Real>(Eval(halfSq) + Eval(d) * Eval(d) / Eval(2));
    }
    p.relSum = relSum;
    p.halfSqSum = halfSq;
    if (!pairs.empty()) p.meanRel = storeAs<Real>(Eval(relSum) / Eval(pairs.size()));
    return p;
}

// A pair is an outlier when its relative difference is not 0 and its
// magnitude reaches 4 x the mean relative difference (unrounded): so 4 x mean
// = 0 marks nothing.
bool isRelDiffOutlier(double rel, double meanRel);
// One flag per pair (1 = outlier) and their count.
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
