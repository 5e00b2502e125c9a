#pragma once
// Small number-and-text rules the statistics need for their inputs and for
// the t text of the significance labels. They follow the program-wide
// rules (leading number of a text, blank trimming, R(v,d) rounding, number
// pictures) and are kept local to stats/ so that the statistics build on
// their own; the shared number module supersedes them where both exist.
#include <string>
#include <string_view>

namespace stats::text {

// Removes half-width and full-width (U+3000) blanks at both ends.
std::string trimBlanks(std::string_view s);

// The number at the start of the text after any leading blanks; 0 when the
// text does not begin with one (sign, digits, decimal point, exponent).
double leadingNumber(std::string_view s);

// R(v,d) = INT(v*10^d + 0.501)/10^d with INT towards minus infinity and the
// 0.501 held in single precision.
double roundR(double v, int d);

// A value in a number picture of `intPlaces` places before the point and
// `decimals` after it: rounded, right-aligned, "-" before the first digit,
// "%" followed by the whole number when it does not fit.
std::string picture(double v, int intPlaces, int decimals);

}  // namespace stats::text
