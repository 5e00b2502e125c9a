#pragma once
// The main window's scale check: the minimum and tick-interval boxes of both
// axes judged against five times their axis maximum, the refusal that puts the
// last accepted scale back, and the rewrite of the four typed boxes in the
// mask of the decimals in use.
//
// The per-box rules are pure functions of the box texts so that every handler
// that judges a committed text (the minimum and interval boxes) uses the same
// rules as the whole check.
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

class MainForm;

inline constexpr const char* kBadDataTitle = "BAD DATA";
inline constexpr const char* kOutOfRangeText = "値が許される範囲を超えています。   ";

namespace scale {

// The value of a text as the program reads it; a number beyond the range of a
// double gives +/- infinity (by its sign) instead of failing.
double valueOf(std::string_view text);

// The evaluation window's accuracy option (held as a text) is on when the
// text reads above 0; the window and the accuracy pages ask alike.
bool accuracyOn(std::string_view switchText);

// An axis maximum as the reference of the range tests. The bounds are
// +/- 5·|maximum|; a blank maximum box or a maximum of 0 sets no bounds.
struct Reference {
    bool bounded = false;
    double bound = 0;  // 5·|maximum|
};
Reference referenceOf(std::string_view maxText);
// The same for a guide held as a number: 0 sets no bounds.
Reference referenceOf(double maxValue);

enum class Side { Upper, Lower, Both };
// True when the text's value lies on or beyond the bound of that side. A
// number beyond the range of a double is refused on its side whether or not
// the axis is bounded.
bool rangeRefused(std::string_view text, const Reference& ref, Side side);
// The zero test of an interval box: refused when the box is not blank and its
// value is 0.
bool zeroRefused(std::string_view boxText);
// Sign step of an interval: the number text of the absolute value when the
// (trimmed) text reads below 0, else nothing.
std::optional<std::string> absoluteText(std::string_view text);
// An interval that the program's rounding to d decimals brings below the
// smallest drawable interval (0.003 in single precision, so 0.003 itself is
// too small).
bool intervalTooSmall(double value, int d);
// What the rewrite does with an interval the mask would show as 0 (0.004995
// at d = 2): keep it (the main and graph windows, which read a stored 0 as not
// set), or show its rounded value instead, or 0.5 when that is too small.
enum class ZeroInterval { Kept, Avoided };
// The rewrite of a typed box: its value (an interval of 0 shown as 0.5) in the
// mask of d decimals, trimmed. Nothing when d has no mask or the value is not
// finite: the box is then left as it is.
std::optional<std::string> reformatted(std::string_view boxText, int d, bool interval,
                                       ZeroInterval zero = ZeroInterval::Kept);
// One unit of d decimals (1, 0.1, ... 0.0001); 1 for a d without a mask.
double unitOf(int d);

}  // namespace scale

// When a blank combo choice (no divisions selected) changes the run.
enum class ComboGuard {
    None,          // the check runs whatever COMBO1 shows
    SkipAll,       // tests and rewrite skipped while COMBO1 is blank
    SkipReformat,  // tests run; the rewrite is skipped while COMBO1 is blank
};

struct CheckOptions {
    ComboGuard guard = ComboGuard::None;
    bool tests = true;     // the eight tests
    bool reformat = true;  // the rewrite of EDIT7, EDIT8, EDIT13, EDIT12
};

// The whole check as the callers need it. Never ends its caller; a refusal
// is reported, the scale restored and the check goes on.
void mainScaleCheck(MainForm& m, const CheckOptions& options = {});

// The refusal: message, COMBO1 and the six scale boxes back from their restore
// copies, the focus into `box`.
void refuse(MainForm& m, const std::string& box);

// True while COMBO1 has no selected item or a blank one.
bool divisionsBlank(MainForm& m);

// The focus moves that a refusal makes (and the closing focus move of a run
// that refused) would run that box's own focus check again; those checks are
// consumed here so one user action gives one round of messages.
// Moves the focus; when `quiet`, the box's focus handler skips its check.
void moveFocus(MainForm& m, const std::string& box, bool quiet);
// True while the box is the focus control of a window that is not active yet
// (the focus reaches it when the window comes back to the front).
bool focusPending(MainForm& m, const std::string& box);
// True (once) when the focus just arrived through a quiet move.
bool takeQuietFocus(MainForm& m, const std::string& box);
// A "BAD DATA" message of the parameter area (OK button, information icon,
// owned by the main window); counted for the guard.
void showBadData(MainForm& m, const std::string& text);
// Messages shown on this window so far; a handler compares before and after.
int refusalCount(MainForm& m);
// Forget the guard state of a window (a new window at the same address).
void resetCheckGuard(MainForm& m);

// The ways in to the whole check, by caller.
enum class ScaleCheck {
    Always,                  // COMBO1_SETFOCUS: tests, then always rewrite the boxes
    SkipRewriteIfNoDivision, // rewrite skipped when COMBO1 has no selected entry
    SkipIfNoDivision,        // whole check skipped when COMBO1 has no selected entry
    SkipRewriteIfNoDivisionFocusMain,  // as SkipRewriteIfNoDivision, then the focus to the main window
};
void MAIN_SCALE_CHECK(MainForm&, ScaleCheck mode = ScaleCheck::Always);

}  // namespace korvel
