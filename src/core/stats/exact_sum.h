#pragma once
// The one sum behind every figure the program prints: means, sums of squares
// and products, residuals, differences.
//
// A figure is printed as its exact value rounded half away from zero, so a
// mean that is an exact tie (5,000 values adding up to 700,725.0, mean
// 140.145) must come out as the double nearest the tie, not 140.14499999...
// as a sum taken term by term in doubles gives from 2,000 pairs or so on.
//
// While every value added is the double nearest a decimal of at most four
// places (as every value the entry, the paste and the files accept is), the
// values are summed as whole numbers of that last place, exactly; the sum is
// then the double nearest the exact decimal sum and a mean the double nearest
// the exact mean (one rounding). Once a value is no such decimal (a squared
// deviation, a ratio), the sum goes on compensated (Neumaier), whose result
// is the sum of the doubles added, to within a rounding or two of it.
#include <cstddef>
#include <cstdint>
#include <span>

namespace stats {

class ExactSum {
public:
    void add(double v);
    // a - b, exactly when both are decimals: a difference of two values
    // measured to 0.1 sums as tenths, not as its rounded double.
    void addDifference(double a, double b);
    // |a - b| the same way.
    void addAbsDifference(double a, double b);

    double value() const;
    // value() / n with one rounding while the sum is exact; 0 for n = 0.
    double mean(std::size_t n) const;

private:
    bool scaled(double v, std::int64_t& k);
    void addScaled(std::int64_t k);
    void addCompensated(double v);

    // The exact part: the sum in units of 10^-places_.
    bool exact_ = true;
    int places_ = 0;
    std::int64_t units_ = 0;
    // The compensated part, kept all along so that the sum can leave the
    // exact part at any value.
    double sum_ = 0.0;
    double carry_ = 0.0;
};

// The sum and the mean of a column through ExactSum.
double sumOf(std::span<const double> values);
double meanOf(std::span<const double> values);

}  // namespace stats
