#pragma once
// The one rule by which a figure made from the data meets a threshold or
// another such figure: on the values as the data's decimals write them.
//
// Binary arithmetic writes 0.142 - 0.132 as 0.00999999999999998 and
// 0.133 - 0.123 as 0.01000000000000001; a screen that compared those doubles
// with a line at 0.0100 would call one pair an outlier and not the other.
// Here a value that is the double nearest a decimal of at most six places
// (every value the entry, the paste and the files accept, every figure
// rounded to its places, a pair mean) is that decimal, held as a whole number
// of millionths, and figures made from such values by differences, sums,
// whole multiples and quotients stay exact rationals. Two exact figures are
// compared exactly.
//
// A figure that is no such decimal (a ratio of sums, a correlation, a
// bias of a fitted line) is its double; two figures of which either is one
// are equal when they differ by no more than the residue of binary
// arithmetic, a millionth of a millionth of the larger (data of ten
// significant digits differ by a ten-billionth of themselves at least), and
// are otherwise ordered by their doubles.
#include <compare>
#include <cstdint>

namespace numeric {

class Written {
public:
    // The figure as it stands: exact when v is the double nearest (within a
    // few units of its last place) a decimal of at most six places.
    Written(double v = 0.0);

    // a - b of two values, exact when both are decimals: the double a - b may
    // miss the written difference by far more than its last place.
    static Written difference(double a, double b);
    static Written difference(const Written& a, const Written& b);
    // num / den of two whole numbers (den not 0), exact: a figure such as a
    // sum of squared differences, whole in a place of its own, that no
    // decimal of six places holds.
    static Written quotient(__int128 num, __int128 den);

    Written magnitude() const;
    // k times / the k-th part of the figure (k > 0 for the part).
    Written times(std::int64_t k) const;
    Written over(std::int64_t k) const;
    // This figure over another (a ratio of two values); not exact when the
    // divisor is 0.
    Written over(const Written& divisor) const;
    // over(divisor).value(), without reducing the fraction where the
    // quotient can be taken in one division as it stands.
    double ratio(const Written& divisor) const;
    // |a - b| / |b| of the written values, as difference(a, b).magnitude()
    // .ratio(Written(b).magnitude()) gives it.
    static double relativeDifference(double a, double b);
    friend Written operator+(const Written& a, const Written& b);

    // The double nearest the figure.
    double value() const { return value_; }
    bool exact() const { return exact_; }
    bool isZero() const;

    friend std::partial_ordering compareWritten(const Written& a, const Written& b);

private:
    static Written fraction(__int128 num, __int128 den);
    static Written inexact(double v);
    double value_ = 0.0;
    bool exact_ = false;
    // num / den millionths, den > 0.
    __int128 num_ = 0;
    __int128 den_ = 1;
};

// The value written with at most six places that v, computed from terms of
// up to `size` in magnitude, stands for when v lies within the residue of
// binary arithmetic of it (the residue compareWritten allows, taken of the
// terms rather than of v: a figure that cancels to a written 0 leaves a
// residue as large as its terms' own), else v itself. A written 0 is +0.
double asWritten(double v, double size);

// The decisions, by name. A figure that is not a number meets nothing.
inline bool atLeast(const Written& a, const Written& b) { return compareWritten(a, b) >= 0; }
inline bool above(const Written& a, const Written& b) { return compareWritten(a, b) > 0; }
inline bool below(const Written& a, const Written& b) { return compareWritten(a, b) < 0; }
inline bool alike(const Written& a, const Written& b) { return compareWritten(a, b) == 0; }

}  // namespace numeric
