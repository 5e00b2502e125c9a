/*
 * Copies the figures of a calculation into the values of the results text and decides which of
 * them are shown. keptResultsText() starts from resultsText() and then replaces the labels and the
 * two Syx flags.
 */
#include "present/plot/results_text.h"

#include "core/numeric/text.h"
#include "present/plot/significance_text.h"

namespace present::plot {

ResultsText resultsText(const stats::Calculation& c, std::string_view lambdaText, bool skipSpearman)
{
    ResultsText t;
    t.n = c.moments.n;
    t.meanX = c.moments.meanX;
    t.meanY = c.moments.meanY;
    t.r = c.r;
    t.pearsonLabel = tTestLabel(c.pearson);
    // A skipped rs is no figure: its 0 is never printed.
    t.showRs = !skipSpearman && c.spearmanComputed;
    t.rs = c.rs;
    t.spearmanLabel = tTestLabel(c.spearman);
    t.lsIntercept = c.leastSquares.intercept;
    t.lsSlope = c.leastSquares.slope;
    t.showSyx = c.leastSquares.syxAvailable;
    t.syx = c.leastSquares.syx;
    t.showStructuralLine = c.structural.lineAvailable;
    t.structuralIntercept = c.structural.intercept;
    t.structuralSlope = c.structural.slope;
    t.showStructuralSyx = c.structural.syxAvailable;
    t.structuralSyx = c.structural.syx;
    t.lambdaText = numeric::trim(lambdaText);
    return t;
}

ResultsText keptResultsText(const stats::ReducedStatistics& r, std::string_view lambdaText, bool skipSpearman)
{
    // The default value has n = 0, empty labels and every show flag false.
    if (r.refused()) return {};
    ResultsText t = resultsText(r.calc, lambdaText, skipSpearman);
    t.pearsonLabel = spacedLabel(r.calc.pearson.verdict);
    t.spearmanLabel = spacedLabel(r.calc.spearman.verdict);
    // These flags come from the reduced statistics, not from the calculation inside them, so they
    // must be set after resultsText() has filled in its own.
    t.showSyx = !r.lsSyxUnavailable;
    t.showStructuralSyx = !r.demingSyxUnavailable;
    return t;
}

}  // namespace present::plot
