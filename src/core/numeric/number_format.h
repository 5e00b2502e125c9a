#pragma once
// Turning numbers into text: number pictures, the scale masks and the plain
// number form. Every window formats through here.
//
// Pictures. "#" is a digit position and "." the decimal point; a "+" directly
// before the first "#" is a sign position that always shows the sign; any
// other character before or after the digit field (the blanks of the 13-char
// masks) is copied as it stands. formatPicture():
//   - rounds the magnitude to the picture's decimals half away from zero on the
//     value as the plain number form shows it (15 significant digits), so a
//     tie on screen is a tie here: 0.125 -> 0.13, 0.15 -> 0.2 and
//     2.675 -> 2.68, though the doubles of the last two lie just below the half;
//   - right-aligns sign and integer digits in the positions before the point,
//     blanks to the left; a magnitude below 1 gets "0" before the point;
//   - writes exactly the picture's decimals, trailing zeros included, and no
//     point when the picture has none;
//   - a negative value gets "-" directly before its first digit, taking one of
//     the positions; it keeps the "-" when it rounds to zero (-0.4 -> "-0");
//     zero, negative zero included, has no sign; "+" pictures write "+" for
//     zero and positive values;
//   - when sign and rounded integer digits need more positions than there are,
//     the field becomes "%" followed by the plain number form of the unrounded
//     value (see str(); "+" pictures show "+" in place of its blank), with the
//     picture's other characters still around it: "########" with 123456789
//     gives "% 123456789".
//
// Masks. The scale texts use 13-character masks chosen by the decimal places
// d = 0..4: X masks with the padding blanks after the field
// ("########     " ... "########.####"), Y masks with them in front
// ("     ########" ... "########.####"), plain masks without padding
// ("########" ... "########.####"), guide masks with d + 1 decimals
// ("########.#" ... "########.#####"). A d outside 0..4 has no mask: the
// functions return nullopt and the caller leaves its texts as they were.
//
// Plain number form (str): a blank before zero or a positive value, "-" before
// a negative one; at most 15 significant digits, rounded half away from zero,
// trailing zeros dropped; no "0" before the point (" .5", "-.25"); whole numbers
// have no point. A value whose integer part needs more than 15 digits, or which
// below 1 needs more than 15 digits after the point, is written as its digits
// with a point after the first, "D", the exponent's sign and three digits
// (10^15 -> " 1D+015"). numberText() is that form without its blanks.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace numeric {

std::string formatPicture(double v, std::string_view picture);

// Pictures that never write a figure that is not zero as zero. Where the
// picture's decimals would write 0 (or -0) for a v that is not zero,
// formatShowing gives the field as many more decimals as v needs to read
// non-zero; formatApart writes two ends that differ in the fewest decimals
// (the picture's at least) at which they read apart and neither non-zero end
// reads 0. A figure that reads non-zero in the picture's own decimals, and
// ends that read apart in them, come out as formatPicture writes them:
// formatShowing(0.0000136, "######.###") is "     0.00001", and
// formatApart(0.0012, 0.0014, "+######.###") gives "+0.0012" and "+0.0014"
// behind their blanks.
std::string formatShowing(double v, std::string_view picture);
std::array<std::string, 2> formatApart(double lower, double upper, std::string_view picture);
// formatPicture through the picture with its decimals widened to `places`
// where it has fewer: a figure already rounded to `places` decimals written
// with every one of them ("########.#####" at 6 writes 0.000004 as 0.000004).
std::string formatPlaces(double v, std::string_view picture, int places);

std::optional<std::string_view> xMask(int d);
std::optional<std::string_view> yMask(int d);
std::optional<std::string_view> plainMask(int d);
std::optional<std::string_view> guideMask(int d);

// formatPicture through a mask of d; nullopt when d has no mask.
std::optional<std::string> formatX(double v, int d);
std::optional<std::string> formatY(double v, int d);
std::optional<std::string> formatPlain(double v, int d);

// Plain number form ("Str$"): " 17", "-3", " .5", " 1D+015".
std::string str(double v);
std::string str(long long v);
inline std::string str(int v) { return str(static_cast<long long>(v)); }
inline std::string str(short v) { return str(static_cast<long long>(v)); }

// str() with its blanks removed: "17", "-3", ".5".
std::string numberText(double v);
// numberText() of a figure rounded to `places` decimals, with all of them
// written: 0.00006 at six decimals is ".000060", its two significant digits,
// where numberText() writes ".00006". A text in the exponent form is left as
// it is.
std::string numberText(double v, int places);

}  // namespace numeric
