/*
 * Selects the pairs a page shows and stores their means, differences and plot guides in the
 * session. The selection from preparePage supplies the pairs for storePairPass, and the result of
 * that pass is what storeDiffGuides rounds. The session's tables count from 1, while the spans
 * handed to the statistics code begin at their first real entry.
 */
#include "report/page_prologue.h"

#include <algorithm>

#include "numeric/number_format.h"
#include "numeric/number_read.h"
#include "stats/regression.h"

namespace report {

stats::PageSelection preparePage(korvel::Session& s)
{
    // Element 0 holds no pair, so a table of 101 elements limits the count to 100.
    const int n = std::clamp(s.data.PAIR_COUNT, 0, int(s.data.PAIR_TABLE.size()) - 1);
    const std::span<const stats::PagePair> all(s.data.PAIR_TABLE.data() + 1, std::size_t(n));
    const korvel::OutlierSet& o = s.outliers;
    const int listed = std::clamp(o.GRAPH_OUTLIER_COUNT, 0, std::max(0, int(o.GRAPH_OUTLIER_LIST.size()) - 1));
    const std::span<const int> list = listed > 0 ? std::span<const int>(o.GRAPH_OUTLIER_LIST.data() + 1, std::size_t(listed))
                                                 : std::span<const int>();
    stats::PageSelection sel = stats::pageSelection(all, o.GRAPH_OUTLIERS_REMOVED, list);
    if (sel.reduced) {
        const stats::SyxFlags f = stats::keptPairFlags(sel.pairs, stats::lambdaValue(s.stats.LAMBDA_TEXT));
        s.stats.LS_SYX_UNAVAILABLE = f.lsUnavailable;
        s.stats.DEMING_SYX_UNAVAILABLE = f.demingUnavailable;
    }
    return sel;
}

stats::PairPass storePairPass(korvel::Session& s, std::span<const stats::PagePair> pairs, bool storeMeans)
{
    std::vector<double> scratch;
    std::vector<double>& mean = storeMeans ? s.stats.PAIR_MEAN : scratch;
    std::vector<double>& diff = s.stats.PAIR_DIFF;
    // One element more than there are pairs: 5 pairs need 6, because the pass writes from element
    // 1 on.
    const std::size_t want = pairs.size() + 1;
    if (mean.size() < want) mean.resize(want);
    if (diff.size() < want) diff.resize(want);
    return stats::pairPass(pairs, std::span<double>(mean.data() + 1, pairs.size()),
                                           std::span<double>(diff.data() + 1, pairs.size()));
}

void storeDiffGuides(korvel::Session& s, const stats::PairPass& pass, std::size_t n)
{
    const int d = s.data.DECIMAL_PLACES;
    const auto mask = num::guideMask(d);
    if (!mask || n == 0) return;
    // The mask check comes first because the pictures below dereference it.
    const stats::DiffGuides g = stats::diffGuides(pass, d);
    s.graphWindow.DIFF_X_MAX_GUIDE = num::val(num::formatPicture(g.meanMax, *mask));
    s.graphWindow.DIFF_Y_MAX_GUIDE = num::val(num::formatPicture(g.absDiffMax, *mask));
}

}  // namespace report
