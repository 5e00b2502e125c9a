#pragma once
// Placing values on a plot: whole-pixel offsets that skip what cannot be
// placed, the cut of far-out line ends, marker culling and the title cut.
// Shared by every plot so that a window and its printed pages place a value
// alike.
#include <optional>
#include <string>

namespace plot {

struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // corners, both included
};

// Offsets beyond this cannot be positions on any canvas: the item is skipped.
inline constexpr double kMaxOffset = 2.0e9;

// floor((v - min) / (max - min) * span), every intermediate result in
// extended precision, so an offset that is whole in exact arithmetic stays
// whole (0..13.2 in 4 parts of 400 gives 100, 200, 300, not 299). Empty when
// the range is 0 or not finite, or the offset is not a usable number.
// The printed pages take the same floors in double precision, where a
// division such as 0.1 * 4 of a 160-pixel half range falls one unit short.
enum class Precision { Extended, Double };
std::optional<double> flooredOffset(long double v, long double min, long double max, double span,
                                    Precision precision = Precision::Extended);

// The offset of division k of n on the scale min..max:
// floor(((min + (max - min) / n * k) - min) / (max - min) * span), in that
// order and in extended precision. Empty for n = 0 or an unusable range.
std::optional<double> divisionOffset(double min, double max, int n, int k, double span,
                                     Precision precision = Precision::Extended);

// The part of the segment inside r (Liang-Barsky); false when none is.
bool clipSegment(double &x1, double &y1, double &x2, double &y2, const Rect &r);

// Brings line ends farther out than a canvas can take to `near` (a rectangle
// a little larger than the clip). False when the line misses it wholly.
bool tameLineEnds(double &x1, double &y1, double &x2, double &y2, const Rect &near);

// True when a marker reaching `reach` units from (x, y) touches the clip.
bool markerTouches(double x, double y, double reach, const Rect &clip);

// An axis title as printed: the prefix, then the title with its blanks
// (half and full width) trimmed and cut to `bytes` bytes of code page 932,
// a double-byte character the cut would split left out.
std::string axisTitle(const std::string &prefix, const std::string &title, int bytes);

}  // namespace plot
