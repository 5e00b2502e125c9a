/*
 * Fills the figures of a report page by one of two routes. The shown pairs are moved in first,
 * because both routes read them from the result. A reduced selection is calculated anew and
 * returns at once, so the stored figures reach only a page with every pair shown. There just the
 * means and SDs are computed, and the verdicts stay NotTested.
 */
#include "core/stats/page_statistics.h"

#include "core/stats/calculation.h"

namespace stats {

namespace {

void describePairs(PageStatistics& p)
{
    std::vector<double> x(p.pairs.size()), y(p.pairs.size());
    for (std::size_t i = 0; i < p.pairs.size(); ++i) {
        x[i] = p.pairs[i][0];
        y[i] = p.pairs[i][1];
    }
    p.x = describe(x);
    p.y = describe(y);
}

// Expects p.pairs to be filled and the residual SD and structural fields still at their defaults,
// since the refused branch does not reset them.
void fitKept(PageStatistics& p, std::string_view lambdaText, bool rsCalculated)
{
    std::vector<double> x(p.pairs.size()), y(p.pairs.size());
    for (std::size_t i = 0; i < p.pairs.size(); ++i) {
        x[i] = p.pairs[i][0];
        y[i] = p.pairs[i][1];
    }
    // The last argument asks to skip rs, hence the negation.
    const Calculation c = calculate(x, y, lambdaText, !rsCalculated);
    p.x = c.x;
    p.y = c.y;
    if (c.outcome != CalcOutcome::Completed) {
        // Nothing to fit: no coefficient, no line, nothing divided.
        p.r = p.rs = 0;
        // Three pairs sharing one X are refused and read not significant, while a single pair
        // reads not tested.
        p.rVerdict = p.rsVerdict = p.n() >= 3 ? Verdict::NotSignificant : Verdict::NotTested;
        p.lsAvailable = false;
        p.lsIntercept = p.lsSlope = 0;
        return;
    }
    p.r = c.r;
    p.rVerdict = c.pearson.verdict;
    p.rs = c.rs;
    p.rsVerdict = c.spearman.verdict;
    p.lsAvailable = true;
    p.lsIntercept = c.leastSquares.intercept;
    p.lsSlope = c.leastSquares.slope;
    p.syxAvailable = c.leastSquares.syxAvailable;
    // A residual SD that is not available becomes 0, whatever the calculation left in it.
    p.syx = p.syxAvailable ? c.leastSquares.syx : 0;
    p.structuralAvailable = c.structural.lineAvailable;
    if (p.structuralAvailable) {
        p.structuralIntercept = c.structural.intercept;
        p.structuralSlope = c.structural.slope;
    }
    p.structuralSyxAvailable = c.structural.syxAvailable;
    p.structuralSyx = p.structuralSyxAvailable ? c.structural.syx : 0;
}

}  // namespace

PageStatistics pageStatistics(PageSelection shown, std::string_view lambdaText, const StoredResults& stored)
{
    PageStatistics p;
    p.reduced = shown.reduced;
    p.rows = std::move(shown.numbers);
    p.pairs = std::move(shown.pairs);
    // The kept pairs are fitted as the calculation was: an rs it left out is
    // no figure of theirs either.
    p.rsCalculated = stored.rsCalculated;
    if (p.reduced) {
        fitKept(p, lambdaText, p.rsCalculated);
        return p;
    }
    describePairs(p);
    p.r = stored.r;
    p.rs = stored.rs;
    p.lsIntercept = stored.lsIntercept;
    p.lsSlope = stored.lsSlope;
    p.syxAvailable = stored.syxAvailable;
    p.syx = stored.syx;
    p.structuralAvailable = stored.structuralAvailable;
    p.structuralIntercept = stored.structuralIntercept;
    p.structuralSlope = stored.structuralSlope;
    p.structuralSyxAvailable = stored.structuralSyxAvailable;
    p.structuralSyx = stored.structuralSyx;
    return p;
}

}  // namespace stats
