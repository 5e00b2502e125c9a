/*
 * Selects the pairs to show and computes figures over a set of pairs. The functions share no
 * state. Those that compute start from a default result and return early for sets too small or
 * refused, so the defaults in the header are part of the answer there.
 */
#include "core/stats/page_stats.h"

#include <cmath>

#include "core/stats/calculation.h"
#include "core/stats/exact_sum.h"
#include "core/stats/kept_pairs.h"
#include "core/stats/regression.h"

namespace stats {

PageSelection pageSelection(std::span<const PagePair> pairs, bool removed, std::span<const int> listed)
{
    PageSelection out;
    out.reduced = removed;
    const int n = int(pairs.size());
    if (!removed) {
        out.pairs.assign(pairs.begin(), pairs.end());
        out.numbers.resize(pairs.size());
        for (int i = 0; i < n; ++i) out.numbers[std::size_t(i)] = i + 1;
        return out;
    }
    out.numbers = keptPairNumbers(n, listed);
    out.pairs.reserve(out.numbers.size());
    // Numbers count from 1, so pair 3 is read at index 2.
    for (const int k : out.numbers) out.pairs.push_back(pairs[std::size_t(k - 1)]);
    return out;
}

SyxFlags keptPairFlags(std::span<const PagePair> pairs, double lambda)
{
    SyxFlags f;
    if (pairs.size() < 3) return f;
    bool xSpread = false, ySpread = false;
    for (const PagePair &p : pairs) {
        // Comparing with the first pair is enough: if no value differs from it, all are equal.
        xSpread = xSpread || p[0] != pairs[0][0];
        ySpread = ySpread || p[1] != pairs[0][1];
    }
    if (!xSpread || !ySpread) return f;
    std::vector<double> x, y;
    x.reserve(pairs.size());
    y.reserve(pairs.size());
    for (const PagePair &p : pairs) {
        x.push_back(p[0]);
        y.push_back(p[1]);
    }
    const StructuralRelation rel = structuralRelation(moments(x, y), lambda);
    // Three pairs with spread in both columns suffice for Syx, so only the structural side depends
    // on the relation.
    f.lsUnavailable = false;
    f.demingUnavailable = !rel.syxAvailable;
    return f;
}

DuplicateSummary duplicateSummary(std::span<const PagePair> pairs)
{
    DuplicateSummary s;
    const std::size_t n = pairs.size();
    if (n == 0) return s;
    // The comparisons below use these rows as indexes, so they must start at a real row; -1 would
    // read outside the pairs.
    s.minRowX1 = s.maxRowX1 = s.minRowX2 = s.maxRowX2 = 0;
    ExactSum sum1, sum2;
    for (std::size_t i = 0; i < n; ++i) {
        sum1.add(pairs[i][0]);
        sum2.add(pairs[i][1]);
        // Strict comparisons keep the earliest row among equals: X1 of 5, 3, 3 gives smallest row
        // 1 and largest row 0.
        if (pairs[i][0] < pairs[std::size_t(s.minRowX1)][0]) s.minRowX1 = int(i);
        if (pairs[i][0] > pairs[std::size_t(s.maxRowX1)][0]) s.maxRowX1 = int(i);
        if (pairs[i][1] < pairs[std::size_t(s.minRowX2)][1]) s.minRowX2 = int(i);
        if (pairs[i][1] > pairs[std::size_t(s.maxRowX2)][1]) s.maxRowX2 = int(i);
    }
    s.meanX1 = sum1.mean(n);
    s.meanX2 = sum2.mean(n);
    // A single pair would divide by 0, so its SDs stay 0. For X1 of 1, 2, 3 the mean is 2, the
    // squares sum to 2 and the SD is √(2 / 2) = 1.
    if (n > 1) {
        ExactSum ss1, ss2;
        for (const PagePair &p : pairs) {
            ss1.add((p[0] - s.meanX1) * (p[0] - s.meanX1));
            ss2.add((p[1] - s.meanX2) * (p[1] - s.meanX2));
        }
        s.sdX1 = std::sqrt(ss1.value() / double(n - 1));
        s.sdX2 = std::sqrt(ss2.value() / double(n - 1));
    }
    return s;
}

ScatterStats scatterStats(std::span<const PagePair> pairs, std::string_view lambdaText)
{
    ScatterStats out;
    out.n = pairs.size();
    std::vector<double> x, y;
    x.reserve(pairs.size());
    y.reserve(pairs.size());
    for (const PagePair &p : pairs) {
        x.push_back(p[0]);
        y.push_back(p[1]);
    }
    // Taken before the calculation, so a refused set still has its means and SDs.
    const Descriptive dx = describe(x), dy = describe(y);
    out.meanX = dx.mean;
    out.meanY = dy.mean;
    out.sdX = dx.sd;
    out.sdY = dy.sd;
    const Calculation c = calculate(x, y, lambdaText, true);
    if (c.outcome != CalcOutcome::Completed) {
        // Both flags keep their default of true here.
        if (out.n >= 3) out.rVerdict = Verdict::NotSignificant;
        return out;
    }
    out.r = c.r;
    out.rVerdict = c.pearson.verdict;
    out.lsLine = true;
    out.a = c.leastSquares.intercept;
    out.b = c.leastSquares.slope;
    out.syxAvailable = c.leastSquares.syxAvailable;
    out.syx = c.leastSquares.syx;
    out.structuralLine = c.structural.lineAvailable;
    out.a2 = c.structural.intercept;
    out.b2 = c.structural.slope;
    out.syx2Available = c.structural.syxAvailable;
    out.syx2 = c.structural.syx;
    out.flags.lsUnavailable = !out.syxAvailable;
    out.flags.demingUnavailable = !out.syx2Available;
    return out;
}

}  // namespace stats
