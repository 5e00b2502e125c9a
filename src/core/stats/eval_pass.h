#pragma once
// What the accuracy report pages compute from the evaluation pairs beyond the
// shared page statistics: the pairs of the evaluation list's selection and
// the relative-difference screen as flags.
#include <span>
#include <vector>

#include "core/stats/outlier_line.h"
#include "core/stats/page_stats.h"

namespace stats {

// One flag per pair (1 = outlier by its relative difference) and their count.
struct RelDiffScreen {
    std::vector<char> flagged;
    int count = 0;
};
// `line` the pass's (DiffPass::fourMeanRel).
RelDiffScreen relDiffScreen(std::span<const double> rel, const OutlierLine& line);

// The pairs of a 1-based table (element 0 unused) that a page shows: all
// `count` pairs, or with `removed` those not among list1[1..listCount] (the
// count clamped to the list), in pair order.
PageSelection evalSelection(std::span<const PagePair> table1, int count, bool removed, std::span<const int> list1,
                            int listCount);

}  // namespace stats
