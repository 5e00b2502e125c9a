#include "report/page_prologue.h"

#include <algorithm>
#include <span>

#include "numeric/number_format.h"
#include "params/scale_check.h"

namespace report {

stats::PageStatistics pageStatistics(const korvel::Session& s)
{
    const korvel::DataSet& d = s.data;
    const korvel::StatResults& r = s.stats;
    const int n = std::clamp(d.PAIR_COUNT, 0, int(d.PAIR_TABLE.size()) - 1);
    const std::span<const stats::Pair> pairs = std::span<const stats::Pair>(d.PAIR_TABLE).subspan(1, std::size_t(n));

    const korvel::OutlierSet& o = s.outliers;
    const std::size_t listed =
        std::size_t(std::clamp(o.GRAPH_OUTLIER_COUNT, 0, std::max(0, int(o.GRAPH_OUTLIER_LIST.size()) - 1)));
    const std::span<const int> list =
        listed > 0 ? std::span<const int>(o.GRAPH_OUTLIER_LIST).subspan(1, listed) : std::span<const int>();

    stats::StoredResults stored;
    stored.r = r.PEARSON_R;
    stored.rs = r.SPEARMAN_RS;
    stored.rLabel = r.PEARSON_SIGNIF_SHORT;
    stored.rsLabel = r.SPEARMAN_SIGNIF_SHORT;
    stored.lsIntercept = r.LS_INTERCEPT;
    stored.lsSlope = r.LS_SLOPE;
    stored.syx = r.LS_SYX;
    stored.syxAvailable = !r.LS_SYX_UNAVAILABLE;
    stored.structuralAvailable = !r.DEMING_LINE_UNAVAILABLE;
    stored.structuralIntercept = r.DEMING_INTERCEPT;
    stored.structuralSlope = r.DEMING_SLOPE;
    stored.structuralSyx = r.DEMING_SYX;
    stored.structuralSyxAvailable = !r.DEMING_SYX_UNAVAILABLE;
    return stats::pageStatistics(pairs, o.GRAPH_OUTLIERS_REMOVED, list, r.LAMBDA_TEXT, stored);
}

void writePageStatistics(korvel::Session& s, const stats::PageStatistics& p, PrologueWrites w)
{
    korvel::StatResults& r = s.stats;
    if (w.lines) {
        if (p.lsAvailable) {
            r.LS_LINE_INTERCEPT = p.lsIntercept;
            r.LS_LINE_SLOPE = p.lsSlope;
        }
        if (p.structuralAvailable) {
            r.DEMING_LINE_INTERCEPT = p.structuralIntercept;
            r.DEMING_LINE_SLOPE = p.structuralSlope;
        }
    }
    if (w.residualSd)
        r.RESIDUAL_SD = p.reduced ? p.syx : r.LS_SYX;
    if (p.reduced) {
        r.LS_SYX_UNAVAILABLE = !p.syxAvailable;
        r.DEMING_SYX_UNAVAILABLE = !p.structuralSyxAvailable;
    }
}

DifferenceWork differencePass(korvel::Session& s, const std::vector<stats::Pair>& pairs)
{
    DifferenceWork w;
    korvel::OutlierSet& o = s.outliers;
    o.GRAPH_OUTLIERS_FOUND = 0;
    const std::size_t n = pairs.size();
    if (n == 0)
        return w;
    korvel::StatResults& r = s.stats;
    if (r.PAIR_MEAN.size() < n + 1)
        r.PAIR_MEAN.resize(n + 1);
    if (r.PAIR_DIFF.size() < n + 1)
        r.PAIR_DIFF.resize(n + 1);
    const std::span<double> mean = std::span<double>(r.PAIR_MEAN).subspan(1, n);
    const std::span<double> diff = std::span<double>(r.PAIR_DIFF).subspan(1, n);
    w.pass = stats::pairPass(pairs, mean, diff);

    // The guides keep the value their guide text shows, as the graph window
    // stores them.
    const int d = s.data.DECIMAL_PLACES;
    const stats::DiffGuides g = stats::diffGuides(w.pass, d);
    korvel::GraphWindowSettings& gw = s.graphWindow;
    if (const auto mask = num::guideMask(d)) {
        gw.DIFF_X_MAX_GUIDE = korvel::scale::valueOf(num::formatPicture(g.meanMax, *mask));
        gw.DIFF_Y_MAX_GUIDE = korvel::scale::valueOf(num::formatPicture(g.absDiffMax, *mask));
    }

    const stats::OutlierScreen screen = stats::outlierScreen(diff, w.pass.meanAbsDiff);
    w.meanAbsDiff = screen.meanAbsDiff;
    w.threshold = screen.threshold;
    w.outlier.assign(n, 0);
    for (const int i : screen.pairs)
        w.outlier[std::size_t(i - 1)] = 1;
    w.outlierCount = int(screen.pairs.size());
    o.GRAPH_OUTLIERS_FOUND = w.outlierCount;
    w.figures = stats::precisionFigures(w.pass.halfSqDiffSum, n);
    return w;
}

bool diffScaleIsMain(const korvel::Session& s)
{
    return korvel::scale::valueOf(s.report.PRINT_DIFF_X_MAX) == s.mainGraph.SCALE_X[3] &&
           korvel::scale::valueOf(s.report.PRINT_DIFF_X_MIN) == s.mainGraph.SCALE_X[1];
}

}  // namespace report
