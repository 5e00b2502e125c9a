#pragma once
// Automatic scale of a monitor-plot axis: from 0 to a little beyond the
// largest value, in `divisions` equal intervals; data below zero take the
// axis down to a whole number of intervals below their smallest value.
#include <array>
#include <functional>
#include <optional>
#include <span>

namespace stats {

struct AxisScale {
    double min = 0.0;
    double step = 0.0;
    double max = 0.0;
    std::array<double, 9> ticks{};  // min + k * step for k = 1..9, not rounded
};

// The data an axis has to hold.
struct AxisData {
    double smallest = 0.0;
    double largest = 0.0;
};

// What the other plots draw on the scatter diagram's X axis when they share
// it: the X values, the pair means (the difference plot) and, where the
// structural line a' + b' x exists, the X of the points of the line the
// pairs are attributed to (the residual plot of the structural line).
AxisData sharedXData(std::span<const std::array<double, 2>> pairs, std::optional<std::array<double, 2>> structural,
                     double lambda);

// The size of the data an axis holds: the larger of |smallest| and |largest|.
double sizeOf(AxisData data);

// The sizes of the values each monitor-plot axis holds for pairs (x[i], y[i])
// before any calculation scales them: for Y its values; for X its values and,
// once a value of either lies below zero, the pair means the shared X axis
// then holds too. {X size, Y size}.
std::array<double, 2> pairAxisSizes(std::span<const double> x, std::span<const double> y);
// The same values as ranges, {X, Y}; both {0, 0} without pairs.
std::array<AxisData, 2> pairAxisData(std::span<const double> x, std::span<const double> y);

// What an axis holding `data` spans from 0 either way: the larger size of its
// data and of the ends of the automatic scale the program chooses for them
// (at d decimals in `divisions` intervals), which may reach well beyond data
// that round to 0. The scale boxes of the axis are bounded by 5 times it.
double heldExtent(AxisData data, int decimals, int divisions);

// Data at zero and above, with R the rounding to d decimals: first interval R(R(largest) / N), then
// R((R(largest) + first) / N) cut to a whole number once it reaches 1; a zero
// interval becomes 1 (d = 0) or the single-precision 0.1; max = R(step * N).
// Where that max stays below a positive largest value, the interval is taken
// upward (the next whole number, below 1 the next unit of d decimals) so the
// axis holds every value up to the largest. No "nice" interval is sought.
// d outside 0..4 still scales (d = -1 rounds to tens); only the texts have no
// picture for it.
// Data with a value below zero: the same first and widened intervals from
// the span between the smallest value and the larger of the largest and 0;
// the minimum is the first multiple of the interval at or below the smallest
// value and max = R(min + step * N); where that max stays below the largest
// value (or 0), the interval grows as above until the axis holds both ends.
AxisScale autoAxisScale(AxisData data, int decimals, int divisions = 5);

// The least axis of d decimals that holds the data: its minimum the unit at
// or below the smallest value (0 for data at zero and above), its interval
// the least of the decimals whose divisions reach the largest value and 0.
// For values the tenth that stands for a step rounding to nothing would
// dwarf, so that boxes bounded by them take the scale.
AxisScale leastAxisScale(AxisData data, int decimals, int divisions);
// The automatic scale of the data where `takes` (a window's check of the
// boxes that are to show it) takes it, else their least scale.
AxisScale takenAxisScale(AxisData data, int decimals, int divisions,
                         const std::function<bool(const AxisScale&)>& takes);

// The smallest interval of an automatic scale's own kind (whole numbers from
// 1 up, else units of d decimals) that is at least `needed`: a step rounded
// up, so that the divisions of an axis reach the value they must hold.
double intervalAtLeast(double needed, int decimals);

// The step of an automatic scale whose nearest unit rounds to nothing: one
// unit, or a tenth with decimals, unless values that small would see their
// boxes refuse it (an interval of five times their largest size or more):
// they then take the least step of their decimals whose `divisions` reach
// `extent`, so that the program never writes an interval it refuses.
double zeroStepFallback(double extent, double largest, int decimals, int divisions);

// True when `divisions` intervals of `step` reach `largest` (a rounding
// error short counts as reaching).
bool reaches(double step, int divisions, double largest);

// The scale the user gave: R(min) and R(step), a zero interval replaced as
// above, and max = R(step * N + min) from the unrounded minimum.
AxisScale givenAxisScale(double min, double step, int decimals, int divisions);

// A scale shown anew in other decimals: the given scale, except that it
// still spans what it spanned (from `min` to min + step * N). A minimum the
// decimals cannot show goes down to the unit below it, and the interval up
// to the least of an automatic scale's kind that reaches the old end.
AxisScale scaleInDecimals(double min, double step, int decimals, int divisions);

// The interval a tick-interval box keeps: |round_d(value)|. Below the
// window's lower limit it is too small and is raised to the smallest interval
// of d decimals that passes that limit and whose divisions from `minimum`
// (the minimum the axis is drawn from with it) reach the largest value, so
// that every pair lies on the axis it gives. Both are judged on the values
// as written. The limits:
// - Fifteenth (the main window): all n divisions together span at least a
//   fifteenth of the axis's largest data value; n <= 0 means no divisions
//   chosen: no lower limit.
// - Unit (the graph and evaluation windows): one unit of d, the least the box
//   shows, judged on |value| before it is rounded (half a unit is below it);
//   an interval of one unit or more is the user's zoom, whatever it leaves
//   off the plot. With n <= 0 (no divisions) the replacement is that unit.
// A symmetric axis (a difference or residual plot's Y) reaches its largest
// size from 0: `minimum` 0.
// An interval nobody typed that a division count or a minimum chosen since
// leaves standing (`Reach::Largest`) is held to the data besides: where its
// divisions from `minimum` no longer reach the largest value it is too small
// as well, and gives way to the same least interval that does. One the user
// typed is his zoom (`Reach::Zoom`): the lower limit alone judges it.
enum class LowerLimit { Fifteenth, Unit };
enum class Reach { Zoom, Largest };
// Whether `divisions` intervals of `step` from `minimum`, the axis as the
// plot draws it in d decimals, end at or beyond `largest` as written.
bool axisReaches(double minimum, double step, int decimals, int divisions, double largest);
struct IntervalLimit {
    double interval = 0;
    bool tooSmall = false;
};
IntervalLimit limitInterval(double value, int decimals, int divisions, double largest, double minimum,
                            LowerLimit lower = LowerLimit::Fifteenth, Reach reach = Reach::Zoom);

}  // namespace stats
