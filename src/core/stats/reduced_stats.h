#pragma once
// The statistics of the pairs kept once the screened outliers are left out:
// the calculation of the whole data set run on the kept columns, with the
// three shared fields the window is allowed to set from it.
#include <span>
#include <string_view>

#include "core/stats/calculation.h"

namespace stats {

struct ReducedStatistics {
    Calculation calc;
    // A kept set the correlation cannot be computed from: fewer than two
    // pairs, no spread in X or in Y, or figures that overflowed.
    bool refused() const { return calc.outcome != CalcOutcome::Completed; }
    bool lsSyxUnavailable = true;      // fewer than 3 pairs
    bool demingSyxUnavailable = true;  // fewer than 3 pairs, a negative variance term or no line
    double syx = 0;                    // Syx of the least-squares line, 0 when unavailable
};

ReducedStatistics reducedStatistics(std::span<const double> x, std::span<const double> y, std::string_view lambdaText,
                                    bool skipSpearman);

}  // namespace stats
