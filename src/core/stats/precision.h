#pragma once
// The precision of duplicate measurements: S = Σ(X − Y)²/2, the error
// variance V = S/N and σ = √V, the standard deviation of one measurement,
// with the verdict that σ lies below the allowable precision.
//
// Each figure is taken from the pairs, never from another figure rounded for
// its text: S of data in thousandths is a few millionths, and S rounded to
// four decimals before V and σ were taken from it would move σ by tens of
// per cents.
#include <cstddef>

#include "core/numeric/written.h"
#include "core/stats/exact_sum.h"

namespace stats {

// S of the pairs as their decimals write them. While every value is a
// decimal of at most four places (as every value the entry, the paste and
// the files accept is), each difference is a whole number of
// ten-thousandths and the sum of their squares a whole number of 10^-8, held
// exactly: 0.002² / 2 is 0.000002, which no sum of decimals of four places
// holds. Otherwise S is the compensated sum of the doubles.
class HalfSquareSum {
public:
    void add(double x, double y)
    {
        const double d = x - y;
        doubles_.add(d * d / 2);
        if (!exact_) return;
        std::int64_t kx = 0, ky = 0;
        if (!ExactSum::bothWholeAtPlaces(x, y, ExactSum::kMostPlaces, kx, ky)) {
            exact_ = false;
            return;
        }
        // Each below 2^53, so the difference fits and its square too.
        const __int128 k = static_cast<__int128>(kx) - ky;
        if (__builtin_add_overflow(squares_, k * k, &squares_)) exact_ = false;
    }
    numeric::Written value() const;

private:
    bool exact_ = true;
    __int128 squares_ = 0;  // Σ (kx − ky)², in units of 10^-8
    ExactSum doubles_;
};

// A figure as shown: its value rounded to `places` decimals.
struct ShownFigure {
    double value = 0;
    int places = 4;
};
// A figure of the precision panel as shown: four decimals, or the fewest more
// at which it shows two significant digits (the rule of S, V and σ below).
ShownFigure shownFigure(double v);

// S, V and σ each rounded (INT(v·10^k + 0.501)/10^k) to four decimals, or to
// the fewest more at which it shows two significant digits: 0.00006 shows
// none at four and is shown 0.000060. σ is the root of V exactly, which
// the verdict judges by.
struct PrecisionFigures {
    ShownFigure s, v, sigma;
    numeric::Written variance;  // V exactly
};
PrecisionFigures precisionFigures(const HalfSquareSum& sum, std::size_t n);

// Whether σ = √V lies below the limit, strictly, decided exactly for a V and
// a limit that are decimals: V / limit below the limit. A limit that is not
// above 0 has no σ below it.
bool precisionBelow(const numeric::Written& variance, double limit);

// σ = √V as shown beside the limit it is judged against. σ's own text
// (precisionFigures) may read the limit's number while σ is not the limit
// (σ = 0.0016317 shown 0.0016 beside a limit of 0.0016, or 0.0015996
// rounded up to it), or stand on the other side of a limit written with more
// decimals (0.0016 beside 0.00163): the verdict beside them could not be
// told from the two texts. σ is then shown with the fewest more decimals at
// which its text stands to the limit as σ itself does (0.00163, 0.0015996,
// 0.001632). σ exactly at the limit is likewise shown with the fewest
// decimals at which its text reads the limit's number: 0.12345 beside
// 0.12345, where its own 0.1235 would lie above it. A limit that is no
// number above 0 (which nothing is judged against) leaves σ's own text.
ShownFigure sigmaBeside(const numeric::Written& variance, double limit);

}  // namespace stats
