#pragma once
// The relative-difference pass of the accuracy plots (the evaluation window's
// difference plot and the accuracy report pages): per pair the mean, the
// difference Y - X and the relative difference, with the screen that flags a
// pair whose relative difference reaches four times the mean one as the
// list prints it.
#include <array>
#include <span>
#include <vector>

#include "core/stats/outlier_line.h"
#include "core/stats/precision.h"

namespace stats {

// Per pair: mean (X + Y) / 2, difference Y - X and relative difference
// |Y - X| / |X| (0 for X = 0), written to the three spans (as
// long as `pairs`); extremes start at -+1E10 and move on strict comparisons.
struct DiffPass {
    double meanMin = 1e10, meanMax = -1e10;
    double diffMin = 1e10, diffMax = -1e10;
    double relSum = 0;     // A: sum of |relative difference|
    HalfSquareSum halfSquares;  // S: sum (Y - X)^2 / 2
    double meanRel = 0;    // A / N; pairs with X = 0 count in N; 0 for no pairs
    OutlierLine fourMeanRel;  // relDiffLine(meanRel): the screen's line
};
DiffPass differencePass(std::span<const std::array<double, 2>> pairs, std::span<double> mean, std::span<double> diff,
                        std::span<double> rel);

// The line of the screen: four times the mean relative difference as the
// list prints it, at three decimals or the fewest more that show it (values
// near 1000 that differ by 0.1 put it at a few hundred-thousandths).
OutlierLine relDiffLine(double meanRel);

// A pair is an outlier when its relative difference is not 0 and its
// magnitude reaches the line, and the line is not 0: the list, the red
// marks, the rejection and the report pages judge alike at the figure the
// list prints.
bool isRelDiffOutlier(double rel, const OutlierLine& line);
// Pair numbers (1-based) of the outliers, in pair order.
std::vector<int> relDiffOutliers(std::span<const double> rel, const OutlierLine& line);

}  // namespace stats
