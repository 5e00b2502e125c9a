#include "present/session_results.h"

#include <algorithm>

#include "numeric/text.h"

namespace korvel {

plot::ResultsText sessionResultsText(const Session& s)
{
    const StatResults& r = s.stats;
    plot::ResultsText t;
    t.n = size_t(std::max(0, s.data.PAIR_COUNT));
    t.meanX = r.MEAN_X;
    t.meanY = r.MEAN_Y;
    t.r = r.PEARSON_R;
    t.pearsonLabel = r.PEARSON_SIGNIF;
    t.showRs = rsValueShown(s);
    t.rs = r.SPEARMAN_RS;
    t.spearmanLabel = r.SPEARMAN_SIGNIF;
    t.lsIntercept = r.LS_INTERCEPT;
    t.lsSlope = r.LS_SLOPE;
    t.showSyx = !r.LS_SYX_UNAVAILABLE;
    t.syx = r.LS_SYX;
    t.showStructuralLine = !r.DEMING_LINE_UNAVAILABLE;
    t.structuralIntercept = r.DEMING_INTERCEPT;
    t.structuralSlope = r.DEMING_SLOPE;
    t.showStructuralSyx = !r.DEMING_SYX_UNAVAILABLE && !r.DEMING_LINE_UNAVAILABLE;
    t.structuralSyx = r.DEMING_SYX;
    t.lambdaText = num::trim(r.LAMBDA_TEXT);
    return t;
}

}  // namespace korvel
