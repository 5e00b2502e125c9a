#pragma once
// The structural (Deming) fit of the evaluation window on rows {X, Y}: the
// full-sample line that the bootstrap judges, the quantities its plots need,
// and the standardized residuals of the residual plot.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace stats {

using PairRow = std::array<double, 2>;  // {X, Y}

struct StructuralFit {
    std::size_t n = 0;
    double meanX = 0.0, meanY = 0.0;
    double varX = 0.0, varY = 0.0, covXY = 0.0;  // divisor n - 1
    double r = 0.0;                              // covXY / sqrt(varX varY)
    double slope = 0.0;                          // b'
    double intercept = 0.0;                      // a' = meanY - b' meanX
    double xErrorVar = 0.0;                      // varX - covXY / b', without its cancellation
    // Reasons why the line cannot be evaluated. Spreads are judged by the
    // values themselves: rounded means leave a residue that hides a zero.
    bool tooFewPairs = false;  // n < 2
    bool allXEqual = false;
    bool allYEqual = false;
    bool noCovariance = false;       // covXY exactly 0: no slope
    bool xErrorVarUnusable = false;  // the pairs lie on a line up to rounding

    // The line exists and its residuals can be standardized.
    bool usable() const { return !tooFewPairs && !allXEqual && !allYEqual && !noCovariance && !xErrorVarUnusable; }
};

StructuralFit structuralFit(std::span<const PairRow> pairs, double lambda);

// Xi = (b' Y + lambda X - b' a') / (lambda + b'^2): the X of the point of
// the line a' + b' x that the pair is attributed to.
inline double attributedX(const PairRow& p, double intercept, double slope, double lambda)
{
    return (slope * p[1] + lambda * p[0] - slope * intercept) / (lambda + slope * slope);
}

// Xi (attributedX) of every pair, and e = ((Y - a') - b' X) / sqrt(lambda + b'^2) /
// sqrt(X error variance), with their extremes (starting at -+1E10, taken only
// when strictly beyond). Needs a usable fit.
struct ResidualPoints {
    std::vector<double> xi, e;  // 0-based, in pair order
    double xiMin = 1e10, xiMax = -1e10;
    double eMin = 1e10, eMax = -1e10;
    // The largest e when |smallest| < |largest|, otherwise the smallest.
    double eExtreme = 0.0;
};

ResidualPoints residualPoints(std::span<const PairRow> pairs, const StructuralFit& fit, double lambda);

}  // namespace stats
