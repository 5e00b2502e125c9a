#pragma once
// The figures of the graph window's three plots, apart from any drawing: the
// per-pair means and differences, the guide values of the difference plot,
// its scales, the outlier screen, the precision figures of duplicate
// measurements, the standardized residuals with their scale, the recomputed
// lines and the confidence ellipse.
//
// Every rounding is numeric::roundR (0.501 in single precision) and every decimal
// constant the program holds in single precision goes through numeric::sng, so the
// figures agree with the program's own to the last digit.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/numeric/written.h"
#include "core/stats/precision.h"

namespace stats {

using Pair = std::array<double, 2>;  // {X, Y}

// One pass over the pairs: mean (X + Y) / 2 and difference X - Y of every
// pair, written to `mean` and `diff` (as long as `pairs`), with the extremes
// (start values +-1E10, strict comparisons), the mean absolute difference,
// unrounded, and the half sum of the squared differences.
struct PairPass {
    double meanMin = 1e10, meanMax = -1e10;
    double diffMin = 1e10, diffMax = -1e10;
    double meanAbsDiff = 0;       // sum |d| / N
    HalfSquareSum halfSquares;  // sum d^2 / 2
};
PairPass pairPass(std::span<const Pair> pairs, std::span<double> mean, std::span<double> diff);

// One unit of the chosen decimals: 1, 0.1, 0.01, 0.001, 0.0001 (single
// precision) for settings 0..4, otherwise 0.
double decimalUnit(int decimalSetting);

// The line of the outlier screen of duplicate measurements: four times the
// mean absolute difference M as the difference list prints it, rounded to
// d + 1 decimals, or to the fewest more at which it reads non-zero (4M of
// differences in ten-thousandths can be a few millionths). The screen judges
// against that printed figure exactly, so that the pairs marked are those
// the list's line names.
struct OutlierLine {
    double value = 0;            // 4M as printed
    int places = 1;              // the decimals it is printed with
    numeric::Written threshold;  // `value`, exactly as written
};
OutlierLine outlierLine(double meanAbsDiff, int decimals);

// The four guide values of the difference plot: smallest and largest pair
// mean and the larger absolute difference, each rounded to d + 1 decimals,
// and the outlier line.
struct DiffGuides {
    double meanMin = 0, meanMax = 0, absDiffMax = 0;
    OutlierLine fourMeanAbsDiff;
};
DiffGuides diffGuides(const PairPass &p, int decimals);

// A symmetric Y axis: `divisions` intervals on each side of zero; the limit is
// the value at the top edge (minus it at the bottom).
struct SymmetricScale {
    double interval = 0;
    int divisions = 0;
    double limit = 0;
    bool usable() const;  // divisions > 0 and a finite limit other than 0
};

// The automatic Y interval of the difference plot from its extreme
// differences: lo = R(min), hi = R(max + unit), A the larger magnitude;
// s = R(A / D), then R((A + 2|s|) / D); s >= 1 is made whole, 0 becomes 1
// (d = 0) or 0.1. A stored interval replaces it; a stored interval that reads
// as 0 counts as not set.
SymmetricScale autoDiffYScale(double diffMax, double diffMin, int decimals, double unit, int divisions,
                              std::optional<double> stored = {});

// The user's interval: the box value, 1 or 0.1 in place of 0; a stored
// interval other than 0 replaces it.
SymmetricScale givenSymmetricScale(double boxInterval, std::optional<double> stored, int decimals, int divisions);

// The difference plot's X scale from its boxes and the stored fields:
// min = R(box) or the stored minimum unrounded; interval = box (1 or 0.1 in
// place of 0) or the stored one when it is not 0; max = R(min + interval * N).
struct LinearScale {
    double min = 0, interval = 0, max = 0;
    int divisions = 0;
};
LinearScale givenDiffXScale(double boxMin, double boxInterval, std::optional<double> storedMin,
                            std::optional<double> storedInterval, int decimals, int divisions);

// The outlier screen of duplicate measurements: pair i (1-based) is an
// outlier when |d_i| reaches the outlier line and the line is not 0. The
// differences are those of the pairs as written, so that two pairs whose
// values differ by 0.010 are judged alike, and a difference equal to the line
// is an outlier. M is shown as the precision figures are (four decimals, more
// where they show too few of its digits); it decides nothing itself.
struct OutlierScreen {
    ShownFigure meanAbsDiff;  // M
    OutlierLine line;         // 4M
    std::vector<int> pairs;   // pair numbers, ascending
};
bool isOutlier(const Pair &pair, const numeric::Written &threshold);
// `meanAbsDiff` unrounded, `decimals` the decimals in use.
OutlierScreen outlierScreen(std::span<const Pair> pairs, double meanAbsDiff, int decimals);
// One flag per pair of the `n` screened: 1 for an outlier.
std::vector<char> outlierFlags(const OutlierScreen &screen, std::size_t n);

// Standardized residual ((Y - a) - bX) / s; 0 when s is 0.
double standardizedResidual(const Pair &p, double a, double b, double s);

// Extremes of the standardized residuals and the largest one (larger
// magnitude, a tie gives the negative one), rounded to 3 decimals.
struct ResidualExtremes {
    double max = -1e10, min = 1e10;
    double largest = 0;
};
ResidualExtremes residualExtremes(std::span<const Pair> pairs, double a, double b, double s);

// The automatic residual interval: A = R5(min), B = R5(max + unit), R the
// larger magnitude, I1 = R_d(R / 4), I = R_d((R + |I1| + |I1| / 2) / 4),
// made whole from 1 up, 1 or 0.1 in place of 0.
struct ResidualInterval {
    double first = 0;     // I1
    double interval = 0;  // I
};
ResidualInterval autoResidualInterval(double residMax, double residMin, double unit, int decimals);

// The residual plot's Y axis of the plain redraw: the automatic interval or a
// stored one (0 counts as not set); the limit from the unrounded interval,
// then the interval rounded to d.
SymmetricScale plainResidualScale(double autoInterval, std::optional<double> stored, int decimals, int divisions);

// The lines of all pairs as the recomputing redraw fits them.
struct GraphLines {
    double lsIntercept = 0, lsSlope = 0;
    bool structuralAvailable = false;  // false when Sxy is 0
    double structuralIntercept = 0, structuralSlope = 0;
    bool residualSdAvailable = false;  // false for fewer than 3 pairs
    double residualSd = 0;
};
GraphLines graphLines(std::span<const Pair> pairs, double lambda);

// The Mahalanobis 95 % ellipse as 129 points t = k * 0.05 (k = 0..128) in
// data units; empty when an SD is 0 or r is exactly +-1.
// Printed pages trace it finer: `count` points t = k * step (step in single
// precision). Empty also where 1 - r^2 is not positive.
std::vector<Pair> ellipsePath(double meanX, double meanY, double sdX, double sdY, double r, int count = 129,
                              double step = 0.05);

}  // namespace stats
