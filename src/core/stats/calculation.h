#pragma once
// The statistics of one calculation run over the packed pairs, in the order
// the run computes them.
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "core/stats/cancel.h"
#include "core/stats/correlation.h"
#include "core/stats/regression.h"

namespace stats {

enum class [[nodiscard]] CalcOutcome{
    Completed,
    TooFewPairs,  // N <= 1
    NoSpread,     // all X equal or all Y equal
    NotFinite,    // a figure overflowed (values too large for their squares)
    Cancelled,
};

// How far the statistics got: a cancelled run keeps what it wrote up to
// there, so the caller stores the verdicts and flags of the phases passed.
enum class CalcPhase {
    None,
    Pearson,   // r, the least-squares sums and the test of r
    Spearman,  // the rank correlation, or its skip
    Lines,     // both lines with their residual standard deviations
};

struct Calculation {
    CalcOutcome outcome = CalcOutcome::Completed;
    CalcPhase reached = CalcPhase::None;
    Descriptive x, y;  // always filled, also on a refusal
    Moments moments;
    double r = 0.0;
    Significance pearson;
    bool spearmanComputed = false;  // false when skipped; rs then 0
    double rs = 0.0;
    Significance spearman;
    LeastSquares leastSquares;
    double lambda = 0.0;
    StructuralRelation structural;
};

// The refusal of pairs that no calculation can use (too few, or all X or
// all Y equal), judged from their count and their descriptive figures;
// Completed for pairs that can be calculated.
CalcOutcome screenPairs(std::size_t n, const Descriptive& x, const Descriptive& y);

// Runs the statistics on the packed pairs. `lambdaText` is the already
// checked lambda text. Spearman is skipped on request, but always computed
// when r received no t test (N = 2, or a perfect r): the rank correlation is
// then the only correlation worth showing.
Calculation calculate(std::span<const double> x, std::span<const double> y, std::string_view lambdaText,
                      bool skipSpearman, const CancelPoll& cancelled = {});
// The same for pairs whose columns describe() gave `dx` and `dy` already:
// they are not described again.
Calculation calculate(std::span<const double> x, std::span<const double> y, const Descriptive& dx,
                      const Descriptive& dy, std::string_view lambdaText, bool skipSpearman,
                      const CancelPoll& cancelled = {});

// describe() of both columns, side by side where they are long.
std::pair<Descriptive, Descriptive> describeBoth(std::span<const double> x, std::span<const double> y);

}  // namespace stats
