#pragma once
// The first steps of every page that shows the pairs: which pairs are shown,
// the availability flags rewritten for them, and the per-pair means and
// differences with their guides.
#include <span>
#include <vector>

#include "state/session.h"
#include "stats/graph_figures.h"
#include "stats/page_stats.h"
#include "stats/page_statistics.h"

namespace report {

// The shown pairs. When the graph window's outliers are removed, the two
// availability flags are set as the calculation would set them for the
// shown pairs; with every pair shown the flags stay as they are.
stats::PageSelection preparePage(korvel::Session& s);

// Per-pair means and X - Y differences of the shown pairs into PAIR_MEAN and
// PAIR_DIFF 1..n (the vectors grow, never shrink: elements above n keep
// their values), with the extremes and sums. Without `storeMeans`
// PAIR_MEAN is left as it is.
stats::PairPass storePairPass(korvel::Session& s, std::span<const stats::PagePair> pairs, bool storeMeans = true);

// The two guides of the difference plot as the numbers of their texts: the
// largest mean and the larger magnitude of the extreme differences, rounded
// to d + 1 decimals. Left as they are for a d without a picture or without
// pairs.
void storeDiffGuides(korvel::Session& s, const stats::PairPass& pass, std::size_t n);

// The statistics of the shown pairs (preparePage's selection): on all pairs
// as the calculation left them, on the kept pairs fitted again.
stats::PageStatistics pageStatistics(const korvel::Session& s, stats::PageSelection selection);

// Which shared fields a page writes from its statistics.
struct PrologueWrites {
    bool lines = true;       // LS_LINE_*, DEMING_LINE_* (when there is a line)
    bool residualSd = true;  // RESIDUAL_SD: Syx of the shown pairs, 0 when not available
};
void writePageStatistics(korvel::Session& s, const stats::PageStatistics& p, PrologueWrites w);

// The pass over the shown pairs that the difference plot and the outlier
// marks share: means and differences stored (storePairPass), the guides
// (storeDiffGuides), and the outlier screen on the rounded mean absolute
// difference, whose count goes to GRAPH_OUTLIERS_FOUND (0 without pairs).
struct DifferenceWork {
    stats::PairPass pass;
    double meanAbsDiff = 0;     // rounded to 4 decimals (m4)
    std::vector<char> outlier;  // per shown pair
    int outlierCount = 0;
    stats::PrecisionFigures figures;
};
DifferenceWork differencePass(korvel::Session& s, std::span<const stats::PagePair> pairs);

// Whether the difference plot's X scale copies are the main graph's X
// scale (compared exactly, as numbers read from the copies).
bool diffScaleIsMain(const korvel::Session& s);

}  // namespace report
