#pragma once
// The statistics a report page prints, from all pairs or from the pairs left
// when the graph window's screened outliers are taken out. On all pairs the
// page shows what the calculation found; on the kept pairs everything is
// fitted again, as the graph window's reduced view does, rs only where the
// calculation computed it.
#include <span>
#include <string_view>
#include <vector>

#include "core/stats/correlation.h"
#include "core/stats/graph_figures.h"
#include "core/stats/page_stats.h"

namespace stats {

// What the calculation found on all pairs, handed through unchanged (its
// labels stay with the records: the page prints them as stored).
struct StoredResults {
    double r = 0, rs = 0;
    bool rsCalculated = false;  // false when the calculation skipped rs
    double lsIntercept = 0, lsSlope = 0, syx = 0;
    bool syxAvailable = true;
    bool structuralAvailable = true;
    double structuralIntercept = 0, structuralSlope = 0, structuralSyx = 0;
    bool structuralSyxAvailable = true;
};

struct PageStatistics {
    bool reduced = false;
    std::vector<int> rows;        // pair number of each shown pair, ascending
    std::vector<PagePair> pairs;  // the shown pairs in data order
    Descriptive x, y;             // means and SDs (divisor n - 1; 0 below 2 pairs)
    double r = 0, rs = 0;
    // rs is a figure computed for these pairs: as the calculation says, on
    // all pairs and on the kept ones alike.
    bool rsCalculated = false;
    // The verdicts of r and rs on the kept pairs; NotTested with all pairs.
    Verdict rVerdict = Verdict::NotTested, rsVerdict = Verdict::NotTested;
    double lsIntercept = 0, lsSlope = 0;
    bool lsAvailable = true;  // a least-squares line to draw
    double syx = 0;           // 0 when not available
    bool syxAvailable = false;
    bool structuralAvailable = false;
    double structuralIntercept = 0, structuralSlope = 0;
    double structuralSyx = 0;  // 0 when not available
    bool structuralSyxAvailable = false;
    std::size_t n() const { return pairs.size(); }
};

// With every pair shown, `stored` is taken as it is. Kept pairs are fitted
// again; a kept set the calculation refuses (fewer than 2 pairs, or no
// spread) gets r = rs = 0, not significant from 3 pairs on, and no lines.
PageStatistics pageStatistics(PageSelection shown, std::string_view lambdaText, const StoredResults& stored);

}  // namespace stats
