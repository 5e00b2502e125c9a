#pragma once
// What every report page computes before it draws: the statistics of the
// pairs it shows (all pairs, or those left without the graph window's
// screened outliers), and the pass over those pairs that the difference
// plot and the outlier marks share. Records go in and out here; the
// arithmetic is stats/'s.
#include <vector>

#include "state/session.h"
#include "stats/graph_figures.h"
#include "stats/page_statistics.h"

namespace report {

// The page's statistics from the records (nothing is written).
stats::PageStatistics pageStatistics(const korvel::Session& s);

// Which shared fields a page writes from its statistics.
struct PrologueWrites {
    bool lines = true;        // LS_LINE_*, DEMING_LINE_* (when there is a line)
    bool residualSd = true;   // RESIDUAL_SD: Syx, 0 when not available
};
// On the kept pairs the two Syx flags are written as well.
void writePageStatistics(korvel::Session& s, const stats::PageStatistics& p, PrologueWrites w);

// The pass over the page's pairs: means and differences (written to
// PAIR_MEAN/PAIR_DIFF rows 1..n, the arrays grown, never shrunk), the
// guides of the difference plot, and the outlier screen on the rounded
// mean absolute difference, whose count goes to GRAPH_OUTLIERS_FOUND.
// Without pairs nothing is written but the count 0.
struct DifferenceWork {
    stats::PairPass pass;
    double meanAbsDiff = 0;  // rounded to 4 decimals (m4)
    double threshold = 0;    // 4 m4
    std::vector<char> outlier;  // per kept pair
    int outlierCount = 0;
    stats::PrecisionFigures figures;
};
DifferenceWork differencePass(korvel::Session& s, const std::vector<stats::Pair>& pairs);

// Whether the difference plot's X scale copies are the main graph's X
// scale (compared exactly, as numbers read from the copies).
bool diffScaleIsMain(const korvel::Session& s);

}  // namespace report
