/*
 * Runs the correlation and regression of two columns as one staged computation. The columns are
 * cut to their common length, described and screened, then taken through the moments, the test of
 * r, the rank correlation and the two lines, each stage reading what earlier ones left in the same
 * Calculation. `reached` advances only once a stage is done, so after a cancel it tells which
 * results count. The outcome comes from the screening and is replaced only by a cancel or by the
 * closing check of the figures.
 */
#include "core/stats/calculation.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/numeric/lambda_text.h"
#include "core/stats/at_once.h"

namespace stats {

namespace {

// Every figure the results show is a number: values beyond the range the
// entry checks allow can overflow the sums of squares into infinities.
bool finiteResults(const Calculation& c)
{
    const double figures[] = {c.x.mean,
                              c.x.sd,
                              c.y.mean,
                              c.y.sd,
                              c.moments.sxx,
                              c.moments.syy,
                              c.moments.sxy,
                              c.r,
                              c.rs,
                              c.leastSquares.intercept,
                              c.leastSquares.slope,
                              c.leastSquares.syx,
                              c.structural.intercept,
                              c.structural.slope,
                              c.structural.syx};
    // isfinite() is false for NaN as well, so the quotient of two infinities is caught too.
    return std::all_of(std::begin(figures), std::end(figures), [](double v) { return std::isfinite(v); });
}

}  // namespace

CalcOutcome screenPairs(std::size_t n, const Descriptive& x, const Descriptive& y)
{
    // The count is tested first because an empty column has max -1e10 and min 1e10: they differ,
    // so the spread test alone would let it pass.
    if (n <= 1) return CalcOutcome::TooFewPairs;
    if (x.max == x.min || y.max == y.min) return CalcOutcome::NoSpread;
    return CalcOutcome::Completed;
}

std::pair<Descriptive, Descriptive> describeBoth(std::span<const double> x, std::span<const double> y)
{
    std::pair<Descriptive, Descriptive> d;
    if (!worthSplitting(std::max(x.size(), y.size()))) return {describe(x), describe(y)};
    // Index 0 writes only d.first and index 1 only d.second, so the two calls need no lock.
    atOnce(2, [&](std::size_t k) { (k == 0 ? d.first : d.second) = describe(k == 0 ? x : y); });
    return d;
}

Calculation calculate(std::span<const double> x, std::span<const double> y, std::string_view lambdaText,
                      bool skipSpearman, const CancelPoll& cancelled)
{
    const std::size_t n = std::min(x.size(), y.size());
    // Both columns are cut before they are described: with 5 x values and 4 y values, the fifth x
    // must not enter the mean or the sum of squares of the 4 pairs.
    const auto [dx, dy] = describeBoth(x.first(n), y.first(n));
    return calculate(x, y, dx, dy, lambdaText, skipSpearman, cancelled);
}

Calculation calculate(std::span<const double> x, std::span<const double> y, const Descriptive& dx,
                      const Descriptive& dy, std::string_view lambdaText, bool skipSpearman,
                      const CancelPoll& cancelled)
{
    Calculation c;
    // dx and dy must describe these same first n values, since moments() takes its means and sums
    // of squares from them.
    const std::size_t n = std::min(x.size(), y.size());
    x = x.first(n);
    y = y.first(n);
    c.x = dx;
    c.y = dy;
    c.outcome = screenPairs(n, c.x, c.y);
    if (c.outcome != CalcOutcome::Completed) return c;
    if (cancelRequested(cancelled)) {
        c.outcome = CalcOutcome::Cancelled;
        return c;
    }

    c.moments = moments(x, y, c.x, c.y);
    c.r = pearsonR(c.moments);
    c.pearson = testCoefficient(c.r, n);
    c.reached = CalcPhase::Pearson;

    if (c.pearson.verdict == Verdict::NotTested || !skipSpearman) {
        const auto s = spearman(x, y, cancelled);
        // An empty result means the poll stopped the ranking; `reached` then stays at Pearson, so
        // the test of r still counts.
        if (!s) {
            c.outcome = CalcOutcome::Cancelled;
            return c;
        }
        c.spearmanComputed = true;
        c.rs = s->rs;
        c.spearman = testCoefficient(c.rs, n);
    }
    c.reached = CalcPhase::Spearman;

    c.leastSquares = leastSquares(x, y, c.moments);
    c.lambda = numeric::lambdaValue(lambdaText);
    c.structural = structuralRelation(c.moments, c.lambda);
    // The poll of the passes over the pairs for the two lines: a cancel here
    // comes before the structural line's flag is settled.
    if (cancelRequested(cancelled)) {
        c.outcome = CalcOutcome::Cancelled;
        return c;
    }
    c.reached = CalcPhase::Lines;
    // The check comes last because it reads figures of every stage. A skipped rs is 0 and passes
    // it.
    if (!finiteResults(c)) c.outcome = CalcOutcome::NotFinite;
    return c;
}

}  // namespace stats
