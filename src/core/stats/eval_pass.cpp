/*
 * Selects the pairs a report page shows and flags outlying relative differences, turning 1-based
 * tables into the plain spans pageSelection() takes.
 */
#include "core/stats/eval_pass.h"

#include <algorithm>

#include "core/stats/correlation.h"
#include "core/stats/relative_difference.h"
#include "core/stats/regression.h"

namespace stats {

PageSelection evalSelection(std::span<const PagePair> table1, int count, bool removed, std::span<const int> list1,
                            int listCount)
{
    // Element 0 holds no pair, so a table of 10 elements has at most 9: a count of 12 becomes 9,
    // and -1 becomes 0.
    const int n = std::clamp(count, 0, std::max(0, int(table1.size()) - 1));
    const int listed = std::clamp(listCount, 0, std::max(0, int(list1.size()) - 1));
    // An empty table has no element 1 to start a subspan from.
    const std::span<const PagePair> pairs = table1.empty() ? table1 : table1.subspan(1, std::size_t(n));
    const std::span<const int> entries = list1.empty() ? list1 : list1.subspan(1, std::size_t(listed));
    return pageSelection(pairs, removed, entries);
}

RelDiffScreen relDiffScreen(std::span<const double> rel, const OutlierLine& line)
{
    RelDiffScreen s;
    s.flagged.resize(rel.size(), 0);
    for (std::size_t i = 0; i < rel.size(); ++i)
        if (isRelDiffOutlier(rel[i], line)) {
            s.flagged[i] = 1;
            ++s.count;
        }
    return s;
}

}  // namespace stats
