#pragma once
// The first steps of every page that shows the pairs: which pairs are shown,
// the availability flags rewritten for them, and the per-pair means and
// differences with their guides.
#include <span>
#include <vector>

#include "state/session.h"
#include "stats/graph_figures.h"
#include "stats/page_stats.h"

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

}  // namespace report
