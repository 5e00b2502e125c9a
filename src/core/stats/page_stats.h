#pragma once
// What the report pages work from: the pairs they show (all of them, or those
// left when the graph window's outliers are removed), the availability of
// the residual SDs for those pairs, and the summaries of duplicate
// measurements. Pure: the report side maps records in and out.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/stats/correlation.h"

namespace stats {

using PagePair = std::array<double, 2>;  // {X, Y}

// The shown pairs in data order with their original numbers (1-based).
// Without removal every pair is shown; with it, the pairs not listed, a
// repeated entry dropping once and an entry outside 1..N dropping nothing.
struct PageSelection {
    std::vector<PagePair> pairs;
    std::vector<int> numbers;
    bool reduced = false;
};
PageSelection pageSelection(std::span<const PagePair> pairs, bool removed, std::span<const int> listed);

// Availability of Syx and Syx' for a set of pairs, as the calculation decides
// it: fewer than three pairs, or no spread in X or in Y, leaves neither;
// otherwise Syx is there and Syx' is missing when there is no structural line
// (Sxy = 0) or its variance term is negative.
struct SyxFlags {
    bool lsUnavailable = true;
    bool demingUnavailable = true;
    bool operator==(const SyxFlags &) const = default;
};
SyxFlags keptPairFlags(std::span<const PagePair> pairs, double lambda);

// Duplicate measurements X1 (X) and X2 (Y): means, SDs with divisor n - 1 (0
// for a single pair) and the first row (0-based) of the smallest and of the
// largest value of each column; rows are -1 without pairs.
struct DuplicateSummary {
    double meanX1 = 0, meanX2 = 0, sdX1 = 0, sdX2 = 0;
    int minRowX1 = -1, maxRowX1 = -1, minRowX2 = -1, maxRowX2 = -1;
};
DuplicateSummary duplicateSummary(std::span<const PagePair> pairs);

// What the scatter page prints and draws of the shown pairs. Lines and
// residual SDs come with their availability; a figure that does not exist
// is printed as its caption alone.
struct ScatterStats {
    std::size_t n = 0;
    double meanX = 0, meanY = 0, sdX = 0, sdY = 0;
    double r = 0;
    Verdict rVerdict = Verdict::NotTested;  // the t test of r
    bool lsLine = false;
    double a = 0, b = 0;
    bool syxAvailable = false;
    double syx = 0;
    bool structuralLine = false;
    double a2 = 0, b2 = 0;
    bool syx2Available = false;
    double syx2 = 0;
    SyxFlags flags;
};
// Recomputed for the shown pairs: the calculation with lambda from its text
// (rs skipped). A set the calculation refuses (under two pairs, no spread)
// has no lines, r 0 not significant from three pairs up, and both flags.
ScatterStats scatterStats(std::span<const PagePair> pairs, std::string_view lambdaText);

}  // namespace stats
