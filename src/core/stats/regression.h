#pragma once
// The two lines that compare the method under test (Y) with the comparative
// method (X): least squares of Y on X, and the linear structural relationship
// (Deming) with the error-variance ratio lambda.
#include <cmath>
#include <span>

#include "core/stats/correlation.h"

namespace stats {

struct LeastSquares {
    double intercept = 0.0;     // a = mean Y - b mean X
    double slope = 0.0;         // b = Sxy / Sxx
    double syx = 0.0;           // sqrt(sum of squared residuals / (N - 2))
    bool syxAvailable = false;  // false for N < 3, syx then 0
};

// Needs Sxx > 0 (data with no X spread are refused before).
LeastSquares leastSquares(std::span<const double> x, std::span<const double> y, const Moments& m);

// The structural slope from the sums of squares and products about the means
// (or the same sums divided by one common divisor): the root taken with the
// plus sign of Sxy b^2 + (lambda Sxx - Syy) b - lambda Sxy = 0. Needs Sxy != 0;
// the slope then has the sign of Sxy. Every Deming line of the program goes
// through here.
// Where D < 0 and |D| dwarfs Sxy (one pair far from the others along X),
// D + root cancels to a few digits (the slope came out wrong in its third
// digit): the root is then taken in its other form, 2 lambda Sxy / (root - D).
inline double demingSlope(double sxx, double syy, double sxy, double lambda)
{
    const double d = syy - lambda * sxx, q = 4.0 * lambda * sxy * sxy;
    const double root = std::sqrt(d * d + q);
    return d < 0.0 && d * d > 16.0 * q ? 2.0 * lambda * sxy / (root - d) : (d + root) / (2.0 * sxy);
}

struct StructuralRelation {
    bool lineAvailable = false;  // false when Sxy = 0: the slope has no value
    double intercept = 0.0;      // a' = mean Y - b' mean X
    double slope = 0.0;          // b' = (D + sqrt(D^2 + 4 lambda Sxy^2)) / (2 Sxy), D = Syy - lambda Sxx
    double syx = 0.0;            // sqrt(T)
    bool syxAvailable = false;   // false for N < 3, for T < 0 and without a line
};

// T = (1 / (1 + lambda b'^2)) * ((Syy - 2 b' Sxy + b'^2 Sxx) / (N - 2)); a T
// that rounding made negative (points on one line) leaves Syx' unavailable.
StructuralRelation structuralRelation(const Moments& m, double lambda);

}  // namespace stats
