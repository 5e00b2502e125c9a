#pragma once
// The figures and texts of an evaluation run, apart from any window: the
// difference plot's pass, scales and relative-difference screen, the residual
// plot's X scale and guides, the statistics header, the results panel and
// its verdicts, and the generator's seed. The run only draws what these give.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/stats/relative_difference.h"

namespace windows::evaluation {

using Pair = std::array<double, 2>;  // {X, Y}

// ---- seed ----
// Seconds before minutes in the full run (14:07:35 -> 3507), minutes first in
// the reduced one (10:23:45 -> 2345).
int bootSeed(int minute, int second, bool reduced);

// ---- difference plot ----
using stats::DiffPass;
using stats::differencePass;

// Stored scale texts of the settings side file that override the computed
// difference scale (field numbers of the file).
struct DiffStored {
    std::string graphXMin, evalXMin;    // 8, 17
    std::string graphXStep, evalXStep;  // 9, 18
    std::string graphYStep, evalYStep;  // 11, 20
};

struct DiffScales {
    double xMin = 0, xStep = 0, xMax = 0;
    double yStep = 0, halfRange = 0;  // halfRange = yStep * yDivisions, unrounded
};
// The X axis starts at the smallest mean rounded to d decimals, one unit
// lower where that rounding takes a mean below zero up past it.
// `unit` is one unit of the decimals d (decimalUnit). A stored X step that
// reads 0 counts as not stored; the graph window's Y step only when not 0,
// the evaluation window's whenever it is there. A stored value no box of d
// decimals can show, or a step they show as 0, counts as not stored.
DiffScales differenceScales(const DiffPass& p, int d, double unit, int xDivisions, int yDivisions,
                            const DiffStored& stored);

// DIFF_X_MAX_GUIDE: R4 of the largest mean as its number text, "0" before a
// leading ".".
std::string diffXMaxGuide(const DiffPass& p);

using stats::isRelDiffOutlier;
using stats::relDiffOutliers;

// ---- guide list rows ----
// The screen's line (DiffPass::fourMeanRel) with the decimals it judges at.
std::string fourMeanRow(const stats::OutlierLine& line);
std::string outlierRow(int k, int pairNo, double rel);
std::string noOutlierRow();

// ---- residual plot ----
struct ResidualXScale {
    double min = 0, max = 0;
    int divisions = 0;
};
// From the main scatter's X scale texts and divisions; a stored minimum
// (field 22) replaces the minimum, a stored division index (field 24) naming
// one of `divisionItems` replaces the divisions, and with a stored interval
// (field 23) other than 0 as well the maximum becomes min + interval * D.
// A stored value the run cannot use (one no box of d decimals can show, an
// interval they show as 0, an index naming no item) counts as not stored.
ResidualXScale residualXScale(const std::string& mainXMin, const std::string& mainXMax, int mainDivisions,
                              const std::string& storedMin, const std::string& storedInterval,
                              const std::string& storedIndex, std::span<const std::string> divisionItems, int d);

struct ResidualGuides {
    std::string xiMin, xiMax, eExtreme;  // trimmed texts
    std::array<std::string, 3> rows;     // the three LIST3 rows
};
// Xi extremes rounded to 1 decimal, then to d + 1, in the guide picture of d;
// the extreme residual to 4, then 3 decimals, in "########.###".
ResidualGuides residualGuides(double xiMin, double xiMax, double eExtreme, int d);

// ---- statistics header ----
struct HeaderTexts {
    std::string r;       // blue: "相関係数 ：  0.9878 ( p<0.05 )"
    std::string n;       // black on the same line: "        N = 3"
    std::string lambda;  // "直線関係式 ( λ= 1.00 ) ："
    std::string line;    // "       y' =      -1.3005      +1.1150 x'"
};
HeaderTexts headerTexts(double r, const std::string& signif, int n, const std::string& lambdaText, double intercept,
                        double slope);

// ---- results panel ----
struct LimitTexts {
    std::string interval;  // "  95% Confidence interval :  +0.950 ～ +1.020"
    std::string se;        // "  S.E. ： 0.018"
};
std::string replicationsText(int replications);
LimitTexts limitTexts(double se, double lower, double upper);

struct Verdict {
    std::string text;
    bool error = false;  // "誤差あり": drawn in blue, else gray
};
// Proportional error when 1 lies outside [lower, upper]; constant error when
// 0 does. Bounds count as inside; the limits are taken unrounded.
Verdict slopeVerdict(double lower, double upper);
Verdict interceptVerdict(double lower, double upper);

// The caution after a run: the switch on and r at or above 0.975 held in
// single precision.
bool correlationCaution(bool accuracyOn, double r);

}  // namespace windows::evaluation
