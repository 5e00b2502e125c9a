#pragma once
// Bias-corrected percentile limits of bootstrap replicates, with the normal
// upper tail and its inverse that they rest on. These are the refined forms
// of the bootstrap; the t tests keep their own closed form (critical_t.h).
#include <span>

namespace stats {

// Q(z) = P(Z > z) for a standard normal Z, by twelve-term continued
// fractions (the central area up to |z| = 2.2 in single precision, the tail
// above). Within 1e-7 of the exact tail over -8..8.
double normalTail(double z);

// The z with Q(z) = p, 0 < p < 1: a rational start value refined by at most
// ten second-order steps; p = 0.5 gives 0 without a step. `steps`, when
// given, receives the number of refinement steps made.
double normalTailInverse(double p, int* steps = nullptr);

struct BootLimits {
    double se = 0.0;     // standard deviation of the replicates, divisor R - 1
    double lower = 0.0;  // 95 % limits; lower <= upper
    double upper = 0.0;
    // How the limits were found: the count k (1-based position of the first
    // replicate above the estimate, 0 for none), the bias correction z0 and
    // the two positions in the sorted replicates.
    int k = 0;
    double z0 = 0.0;
    double lowerPosition = 0.0, upperPosition = 0.0;
};

// Standard error and bias-corrected 95 % limits of the replicates around the
// full-sample estimate. Sorts `replicates` ascending in place. z0 is the
// normal quantile of the share p0 of replicates at or below the estimate,
// with p0 kept within [1/(2R), 1 - 1/(2R)] so that it stays finite; a
// position below the first replicate gives the first, one at or past the
// last gives the last.
BootLimits bootLimits(std::span<double> replicates, double estimate);

}  // namespace stats
