#pragma once
// Where a figure lies against a line when its double already says so.
//
// A decision on values as written (numeric::Written) costs exact fractions;
// nearly every figure lies far from its line, where the doubles of the same
// values order it alike: a written value is within a few units of the last
// place of its double, and two figures that are no decimals are equal only
// within a millionth of a millionth of the larger. So the doubles decide
// wherever they lie further apart than a thousand times both of those.
#include <algorithm>
#include <cmath>

namespace stats {

enum class DoubleOrder { Below, Above, Undecided };

// d against line, d made from values of at most `scale` in size (the values
// whose difference it is, say).
inline DoubleOrder doubleOrder(double d, double line, double scale)
{
    const double slack = 1e-9 * std::max({std::fabs(scale), std::fabs(line), std::fabs(d)});
    if (d < line - slack) return DoubleOrder::Below;
    if (d > line + slack) return DoubleOrder::Above;
    return DoubleOrder::Undecided;
}

}  // namespace stats
