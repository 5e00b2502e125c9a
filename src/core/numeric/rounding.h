#pragma once
// Rounding and number-type rules shared by every window.
//
// The program keeps its decimal constants (0.501, 0.1, 0.003, the statistics'
// constants ...) in single precision and widens them to double where they meet
// double arithmetic; sng() gives exactly that value, so a constant written as
// sng(0.501) behaves like the program's own.
//
// roundR(v, d) is the program's decimal rounding INT(v·10^d + 0.501)/10^d:
// INT is the floor, 0.501 is the single-precision 0.50099998712539673, and the
// sum is formed in extended precision. Examples at d = 0: 2.5 -> 3, -0.5 -> 0,
// -0.8 -> -1, -2.5 -> -2, 2.499 -> 2. A d outside 0..4 is allowed (d = -1
// rounds to tens); the caller decides what to show for it.
//
// Where a value becomes a whole number for a list index, a colour or option
// choice or a 16/32-bit field, it is rounded half to even (2.5 -> 2, 3.5 -> 4).
// toInt16/toInt32 add the range check of such fields and throw OverflowError
// (the program's run-time error 6) when the value does not fit; int16Of is
// the same check for a reader that takes such a value as none.
#include <cmath>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace numeric {

// v rounded to the nearest single (ties to even), in a float the optimiser
// has to keep. A narrowing written as a plain cast can be lost: GCC 12 at -O2
// and above vectorizes two neighbouring double -> float -> double round trips
// into one vector narrowing and widening, and a later pass then folds that
// pair away as if it changed nothing, so both values come back unrounded.
// Every narrowing to single precision goes through here.
template <class T>
inline float keepSingle(T v)
{
    volatile float kept = static_cast<float>(v);
    return kept;
}

// Run-time error 6 ("overflow"): a number too large for where it goes.
struct OverflowError : std::overflow_error {
    OverflowError() : std::overflow_error("overflow") {}
};

// The single-precision value of x, widened back to double.
constexpr double sng(double x)
{
    if (std::is_constant_evaluated()) return static_cast<double>(static_cast<float>(x));
    return keepSingle(x);
}

// Storing a double into a single-precision variable: nearest single (ties to
// even), widened back; throws OverflowError beyond the single range.
double toSingle(double v);

// The addend of roundR: 0.501 as single precision (0.500999987125396728515625).
inline constexpr double kRoundAddend = sng(0.501);

// INT(v·10^d + 0.501f) / 10^d.
double roundR(double v, int d);

// The decimals a figure is rounded to so that one that is not zero shows at
// least `digits` significant digits: d, or where roundR(v, d) shows fewer
// for a v that is not zero, the fewest more (at most 15 more) at which it
// shows them. 0.0000136 at 4 gives 5 for one digit and 6 for two (0.000014);
// 0.0011 at 4 shows two as it stands; 0.0001 needs a fifth (0.00010).
int decimalsShowing(double v, int d, int digits = 1);

// Nearest whole number, exact halves to the even neighbour. Values beyond the
// range of long long give its nearest end, no number gives its minimum.
long long roundHalfEven(double v);

// The whole number nearest t, halves to even as the default rounding takes
// them (std::rint's result), for the sums and decisions that meet every
// value: by a sum and a difference, which every processor does at once for
// several values in its vector unit. Below 2^51 in size, t + 1.5 * 2^52 lies
// where the doubles are the whole numbers one apart, so the sum rounds t and
// the difference is exact; 0 comes back as +0.
inline constexpr double kQuickWholeBelow = 2251799813685248.0;  // 2^51
inline constexpr double kQuickRounder = 6755399441055744.0;     // 1.5 * 2^52
inline double quickNearestWhole(double t) { return (t + kQuickRounder) - kQuickRounder; }
// The same for any t.
inline double nearestWhole(double t) { return std::fabs(t) < kQuickWholeBelow ? quickNearestWhole(t) : std::rint(t); }

// roundHalfEven with the range of a 16-bit / 32-bit signed integer field;
// throws OverflowError outside it (and for NaN).
short toInt16(double v);
int toInt32(double v);
// roundHalfEven with the range of a 16-bit signed integer field; nothing
// outside it (and for NaN).
std::optional<short> int16Of(double v);

}  // namespace numeric
