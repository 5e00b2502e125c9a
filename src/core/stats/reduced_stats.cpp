/*
 * Runs the whole-set calculation on the kept pairs and copies out the least-squares Syx with two
 * flags; a refused calculation returns early, with both flags still true and syx 0.
 */
#include "core/stats/reduced_stats.h"

namespace stats {

ReducedStatistics reducedStatistics(std::span<const double> x, std::span<const double> y, std::string_view lambdaText,
                                    bool skipSpearman)
{
    ReducedStatistics r;
    r.calc = calculate(x, y, lambdaText, skipSpearman);
    if (r.refused()) return r;
    r.lsSyxUnavailable = !r.calc.leastSquares.syxAvailable;
    r.demingSyxUnavailable = !r.calc.structural.syxAvailable || !r.calc.structural.lineAvailable;
    r.syx = r.calc.leastSquares.syxAvailable ? r.calc.leastSquares.syx : 0.0;
    return r;
}

}  // namespace stats
