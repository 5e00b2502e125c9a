#include "core/stats/eval_pass.h"

#include <algorithm>

#include "core/stats/correlation.h"
#include "core/stats/relative_difference.h"
#include "core/stats/regression.h"

namespace stats {

PageSelection evalSelection(std::span<const PagePair> table1, int count, bool removed, std::span<const int> list1,
                            int listCount)
{
    const int n = std::clamp(count, 0, std::max(0, int(table1.size()) - 1));
    const int listed = std::clamp(listCount, 0, std::max(0, int(list1.size()) - 1));
    const std::span<const PagePair> pairs = table1.empty() ? table1 : table1.subspan(1, std::size_t(n));
    const std::span<const int> entries = list1.empty() ? list1 : list1.subspan(1, std::size_t(listed));
    return pageSelection(pairs, removed, entries);
}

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

template <class Real, class Eval>
ScatterStats structuralSummary(std::span<const PagePair> pairs, double lambda)
{
    auto st = [](Eval v) { return storeAs<Real>(v); };
    ScatterStats out;
    out.n = pairs.size();
    const Real n = Real(pairs.size());
    Real sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const PagePair& p : pairs) {
        const Real x = static_cast<Real>(p[0]), y = static_cast<Real>(p[1]);
        sx = st(Eval(sx) + Eval(x));
        sy = st(Eval(sy) + Eval(y));
        sxx = st(Eval(sxx) + Eval(x) * Eval(x));
        syy = st(Eval(syy) + Eval(y) * Eval(y));
        sxy = st(Eval(sxy) + Eval(x) * Eval(y));
    }
    if (pairs.size() < 2) return out;
    const Real n1 = st(Eval(n) - 1);
    const Real mx = st(Eval(sx) / Eval(n)), my = st(Eval(sy) / Eval(n));
    // Sums about the means, from the raw sums.
    const Real qxx = st(Eval(sxx) - Eval(sx) * Eval(sx) / Eval(n));
    const Real qyy = st(Eval(syy) - Eval(sy) * Eval(sy) / Eval(n));
    const Real qxy = st(Eval(sxy) - Eval(sx) * Eval(sy) / Eval(n));
    const Real vx = st(Eval(qxx) / Eval(n1)), vy = st(Eval(qyy) / Eval(n1)), cxy = st(Eval(qxy) / Eval(n1));

    const Eval vv = Eval(vx) * Eval(vy);
    if (vx > 0 && vy > 0 && std::isfinite(vv) && vv > 0) {
        const Real r = st(Eval(cxy) / std::sqrt(vv));
        if (std::isfinite(double(r))) out.r = r;
    }
    out.rVerdict = testCoefficient(out.r, out.n).verdict;
    const bool spread = vx > 0 && vy > 0;
    out.flags.lsUnavailable = pairs.size() < 3 || !spread;
    out.flags.demingUnavailable = true;

    const Eval lam = lambda;
    if (cxy == 0 || !(vx > 0) || !(vy > 0) || !std::isfinite(lam)) return out;
    const Eval d = Eval(vy) - lam * Eval(vx);
    const Real b = st((d + std::sqrt(d * d + 4 * lam * Eval(cxy) * Eval(cxy))) / (2 * Eval(cxy)));
    const Real a = st(Eval(my) - Eval(b) * Eval(mx));
    if (!std::isfinite(double(a)) || !std::isfinite(double(b))) return out;
    out.structuralLine = true;
    out.b2 = b;
    out.a2 = a;
    if (pairs.size() < 3) return out;
    const Eval q = (1 / (1 + lam * Eval(b) * Eval(b))) *
                   ((Eval(qyy) - 2 * Eval(b) * Eval(qxy) + Eval(b) * Eval(b) * Eval(qxx)) / (Eval(n) - 2));
    if (!(q >= 0) || !std::isfinite(q)) return out;
    out.syx2Available = true;
    out.syx2 = st(std::sqrt(q));
    out.flags.demingUnavailable = false;
    return out;
}

template ScatterStats structuralSummary<double, double>(std::span<const PagePair>, double);
template ScatterStats structuralSummary<float, double>(std::span<const PagePair>, double);

}  // namespace stats
