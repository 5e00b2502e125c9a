/*
 * Gathers the figures of a session's last calculation into one struct for printing: the numbers
 * come from the calculation record, the availability flags and the λ text from the statistics
 * record. Nothing is recalculated and the session stays unchanged.
 */
#include "present/session_results.h"

#include <algorithm>

#include "core/numeric/text.h"

namespace present {

using records::CalcResult;
using records::Session;
using records::StatResults;
using records::rsValueShown;

present::plot::ResultsText sessionResultsText(const Session& s)
{
    const StatResults& r = s.stats;
    const CalcResult& calc = s.calc;
    present::plot::ResultsText t;
    // A negative count is raised to 0 before the cast; -1 as a size_t would become a huge number.
    t.n = size_t(std::max(0, s.data.PAIR_COUNT));
    t.meanX = calc.MEAN_X;
    t.meanY = calc.MEAN_Y;
    t.r = calc.PEARSON_R;
    t.pearsonLabel = calc.PEARSON_SIGNIF;
    t.showRs = rsValueShown(s) && calc.spearmanCalculated;
    t.rs = calc.SPEARMAN_RS;
    t.spearmanLabel = calc.SPEARMAN_SIGNIF;
    t.lsIntercept = calc.LS_INTERCEPT;
    t.lsSlope = calc.LS_SLOPE;
    t.showSyx = !r.LS_SYX_UNAVAILABLE;
    t.syx = calc.LS_SYX;
    t.showStructuralLine = !r.DEMING_LINE_UNAVAILABLE;
    t.structuralIntercept = calc.DEMING_INTERCEPT;
    t.structuralSlope = calc.DEMING_SLOPE;
    // Hidden with its line too, even when its own flag is clear.
    t.showStructuralSyx = !r.DEMING_SYX_UNAVAILABLE && !r.DEMING_LINE_UNAVAILABLE;
    t.structuralSyx = calc.DEMING_SYX;
    t.lambdaText = numeric::trim(r.LAMBDA_TEXT);
    return t;
}

}  // namespace present
