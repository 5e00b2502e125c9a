#pragma once
// Descriptive statistics, Pearson's r, Spearman's rs and the t test of a
// correlation coefficient with its verdict.
#include <cstddef>
#include <optional>
#include <span>

#include "core/stats/cancel.h"

namespace stats {

// Count, extremes, mean and sample standard deviation (divisor n - 1) of one
// column, mean first and squared deviations in a second pass. An empty column
// gives n 0, max -1E10, min 1E10, mean 0 and sd 0; one value gives sd 0.
struct Descriptive {
    std::size_t n = 0;
    double max = -1e10;
    double min = 1e10;
    double mean = 0.0;
    double sd = 0.0;
    double ss = 0.0;  // the sum of the squared deviations the sd is taken from
};
Descriptive describe(std::span<const double> values);

// Means and the sums of squares and products about them (no divisor).
struct Moments {
    std::size_t n = 0;
    double meanX = 0.0, meanY = 0.0;
    double sxx = 0.0, syy = 0.0, sxy = 0.0;
};
Moments moments(std::span<const double> x, std::span<const double> y);
// The same about the means a pass over the columns gave already (meanOf
// each, as describe's): the columns are not summed again.
Moments moments(std::span<const double> x, std::span<const double> y, double meanX, double meanY);
// The same for two columns of one length that describe() gave `dx` and
// `dy`: its sums of squares are theirs (the same terms in the same order),
// and only the sum of products is taken.
Moments moments(std::span<const double> x, std::span<const double> y, const Descriptive& dx, const Descriptive& dy);

// r = Sxy / sqrt(Sxx * Syy) (the root of the product).
double pearsonR(const Moments& m);

// True when Sxy is 0 or no more than the rounding residue of its sums (the
// decimals typed are not binary fractions): pairs whose products cancel
// exactly in their decimals have no covariance, and a structural line
// through that residue would be a number of rounding alone.
bool covarianceVanishes(const Moments& m);

// Verdict of the t test of a coefficient, strongest level first.
enum class Verdict { NotTested, P001, P01, P05, NotSignificant };

struct Significance {
    Verdict verdict = Verdict::NotTested;
    double t = 0.0;   // |c * sqrt((N - 2) / (1 - c^2))|
    double df = 0.0;  // N - 2
};

// Tests coefficient c of n pairs: no test for n < 3, for c = +-1 and for any
// c whose 1 - c^2 is not positive; otherwise the first level whose critical
// t the statistic strictly exceeds, or not significant.
Significance testCoefficient(double c, std::size_t n);

// Spearman's rs = 1 - 6 D / (N^3 - N) from the mid-ranks of X and of Y, with
// D the sum of squared rank differences; no tie correction beyond the
// mid-ranks. Empty when the poll, asked before the ranking and after it,
// asked to stop.
struct Spearman {
    double d = 0.0;
    double rs = 0.0;
};
std::optional<Spearman> spearman(std::span<const double> x, std::span<const double> y,
                                 const CancelPoll& cancelled = {});

}  // namespace stats
