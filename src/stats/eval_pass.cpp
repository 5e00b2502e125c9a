/*
 * Selects the pairs that stay after outlier removal, flags outliers by relative difference, and
 * computes the correlation, structural line and scatter about it for a page. The double-precision
 * summaries go through the shared moments routines, while the templated one forms its own running
 * sums so that every stored value can be held in the page's precision. Results start out as
 * unavailable or zero, and each early return leaves the figures not yet reached in that state.
 */
#include "stats/eval_pass.h"

#include <algorithm>

#include "stats/correlation.h"
#include "stats/kept_pairs.h"
#include "stats/relative_difference.h"
#include "stats/regression.h"

namespace stats {

std::vector<EvalPair> keptEvalPairs(std::span<const EvalPair> table1, int count, bool removed,
                                    std::span<const int> list1, int listCount)
{
    // Element 0 is unused, so a table of size 4 holds at most 3 pairs and a count of 5 becomes 3;
    // an empty or negative request gives 0.
    const int n = std::clamp(count, 0, std::max(0, int(table1.size()) - 1));
    std::vector<EvalPair> out;
    if (!removed) {
        out.assign(table1.begin() + 1, table1.begin() + 1 + n);
        return out;
    }
    const int listed = std::clamp(listCount, 0, std::max(0, int(list1.size()) - 1));
    // Skipping the unused first element of an empty list would start the subspan past its end,
    // hence offset 0 there. The numbers returned index table1 directly, without a shift.
    const std::vector<int> kept = keptPairNumbers(n, list1.subspan(list1.empty() ? 0 : 1, std::size_t(listed)));
    out.reserve(kept.size());
    for (int k : kept) out.push_back(table1[std::size_t(k)]);
    return out;
}

// The flags are 0-based and run parallel to rel, unlike the 1-based pair table.
RelDiffScreen relDiffScreen(std::span<const double> rel, double meanRel)
{
    RelDiffScreen s;
    s.flagged.resize(rel.size(), 0);
    for (std::size_t i = 0; i < rel.size(); ++i)
        if (isRelDiffOutlier(rel[i], meanRel)) {
            s.flagged[i] = 1;
            ++s.count;
        }
    return s;
}

namespace {

Moments momentsOf(std::span<const EvalPair> pairs)
{
    std::vector<double> x(pairs.size()), y(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        x[i] = pairs[i][0];
        y[i] = pairs[i][1];
    }
    return moments(x, y);
}

}  // namespace

SyxFlags syxFlags(std::span<const EvalPair> pairs, double lambda)
{
    SyxFlags f;
    if (pairs.size() < 3) return f;
    const Moments m = momentsOf(pairs);
    // Written as negations so that a NaN sum also leaves both figures unavailable.
    if (!(m.sxx > 0) || !(m.syy > 0)) return f;
    f.lsUnavailable = false;
    f.demingUnavailable = !structuralRelation(m, lambda).syxAvailable;
    return f;
}

ScatterSummary scatterSummary(std::span<const EvalPair> pairs, double lambda)
{
    ScatterSummary out;
    out.n = pairs.size();
    const Moments m = momentsOf(pairs);
    const bool spread = pairs.size() >= 2 && m.sxx > 0 && m.syy > 0;
    if (spread) {
        const double r = pearsonR(m);
        if (std::isfinite(r)) out.r = r;
    }
    // Without spread r is still 0 here, and the label is formed from that value. It is set before
    // the lambda check, so an unusable lambda costs the line but not r and its label.
    out.label = compactLabel(testCoefficient(out.r, out.n));
    if (!spread || !std::isfinite(lambda)) return out;
    const StructuralRelation rel = structuralRelation(m, lambda);
    if (rel.lineAvailable && std::isfinite(rel.slope) && std::isfinite(rel.intercept)) {
        out.lineAvailable = true;
        out.intercept = rel.intercept;
        out.slope = rel.slope;
        out.syxAvailable = rel.syxAvailable;
        out.syx = rel.syx;
    }
    return out;
}

template <class Real, class Eval>
ScatterSummary structuralSummary(std::span<const EvalPair> pairs, double lambda)
{
    // Each formula is evaluated in Eval and rounded once on storing, so moving or merging st calls
    // changes the last digits of a float page.
    auto st = [](Eval v) { return storeAs<Real>(v); };
    ScatterSummary out;
    out.n = pairs.size();
    const Real n = Real(pairs.size());
    Real sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const EvalPair& p : pairs) {
        const Real x = static_cast<Real>(p[0]), y = static_cast<Real>(p[1]);
        sx = st(Eval(sx) + Eval(x));
        sy = st(Eval(sy) + Eval(y));
        sxx = st(Eval(sxx) + Eval(x) * Eval(x));
        syy = st(Eval(syy) + Eval(y) * Eval(y));
        sxy = st(Eval(sxy) + Eval(x) * Eval(y));
    }
    // Leaves before n - 1 can become a zero divisor; only n is set by then.
    if (pairs.size() < 2) return out;
    const Real n1 = st(Eval(n) - 1);
    const Real mx = st(Eval(sx) / Eval(n)), my = st(Eval(sy) / Eval(n));
    // Sums about the means, from the raw sums.
    const Real qxx = st(Eval(sxx) - Eval(sx) * Eval(sx) / Eval(n));
    const Real qyy = st(Eval(syy) - Eval(sy) * Eval(sy) / Eval(n));
    const Real qxy = st(Eval(sxy) - Eval(sx) * Eval(sy) / Eval(n));
    const Real vx = st(Eval(qxx) / Eval(n1)), vy = st(Eval(qyy) / Eval(n1)), cxy = st(Eval(qxy) / Eval(n1));

    const Eval vv = Eval(vx) * Eval(vy);
    // Two positive variances can still multiply to zero or infinity, so the product is checked as
    // well before its root divides the covariance.
    if (vx > 0 && vy > 0 && std::isfinite(vv) && vv > 0) {
        const Real r = st(Eval(cxy) / std::sqrt(vv));
        if (std::isfinite(double(r))) out.r = r;
    }
    const Significance sig = testCoefficient(out.r, out.n);
    out.label = compactLabel(sig);

    const Eval lam = lambda;
    if (cxy == 0 || !(vx > 0) || !(vy > 0) || !std::isfinite(lam)) return out;
    const Eval d = Eval(vy) - lam * Eval(vx);
    // The covariance is nonzero here, so the division is defined. With vx 1, vy 4, cxy 2 and
    // lambda 1, d is 3, the root is 5 and b = 8 / 4 = 2.
    const Real b = st((d + std::sqrt(d * d + 4 * lam * Eval(cxy) * Eval(cxy))) / (2 * Eval(cxy)));
    const Real a = st(Eval(my) - Eval(b) * Eval(mx));
    if (!std::isfinite(double(a)) || !std::isfinite(double(b))) return out;
    out.lineAvailable = true;
    out.slope = b;
    out.intercept = a;
    if (pairs.size() < 3) return out;
    const Eval q = (1 / (1 + lam * Eval(b) * Eval(b))) *
                   ((Eval(qyy) - 2 * Eval(b) * Eval(qxy) + Eval(b) * Eval(b) * Eval(qxx)) / (Eval(n) - 2));
    // For points almost exactly on the line, rounding can push q slightly below 0; the line is
    // then kept and only Syx is withheld.
    if (!(q >= 0) || !std::isfinite(q)) return out;
    out.syxAvailable = true;
    out.syx = st(std::sqrt(q));
    return out;
}

// The template body is in this file only, so another pair of types needs its own instantiation
// here.
template ScatterSummary structuralSummary<double, double>(std::span<const EvalPair>, double);
template ScatterSummary structuralSummary<float, double>(std::span<const EvalPair>, double);

}  // namespace stats
