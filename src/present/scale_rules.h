#pragma once
// The scale rules every window and page shares: the value of a box text, the
// range and zero tests of a minimum or interval box against its axis
// maximum, the rewrite of a box in the mask of the decimals in use, and the
// one check of a window's boxes through its own refusal.
//
// The per-box rules are pure functions of the box texts so that every handler
// that judges a committed text (the minimum and interval boxes) uses the same
// rules as the whole check.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class FormWindow;
}

namespace present {

inline constexpr const char* kBadDataTitle = "BAD DATA";
inline constexpr const char* kOutOfRangeText = "値が許される範囲を超えています。   ";
// A number box (λ, a decision level, a value to predict) whose text is not
// one number.
inline constexpr const char* kBadValueText = "指定した値が不適正な値です。      ";

namespace scale {

// The scale boxes read their texts with numeric::Overflow::SignedInfinity: a
// number beyond the range of a double is refused on the side of its sign.

// The evaluation window's accuracy option (held as a text) is on when the
// text reads above 0; the window and the accuracy pages ask alike.
bool accuracyOn(std::string_view switchText);

// An axis maximum as the reference of the range tests. The bounds are
// +/- 5·|maximum|; a blank maximum box or a maximum of 0 sets none of its own.
struct Reference {
    bool bounded = false;
    double bound = 0;  // 5·|maximum|
};
Reference referenceOf(std::string_view maxText);
// The same for a guide held as a number: 0 sets none of its own.
Reference referenceOf(double maxValue);
// The bounds of an axis that holds data: 5 times the larger of its
// maximum's size and `dataSize`, the largest |value| the axis holds, so that
// a scale taking in the data passes whatever their sign, and an axis whose
// maximum is 0 (data below zero end their axis at 0) or blank takes its
// bounds from its data. Only an axis whose maximum and data are all 0 stays
// without: every value would be refused there.
Reference holdingData(Reference ref, double dataSize);

// Bounds that take at least one unit of the decimals in use either way: the
// least value the boxes can show (thousandths at one decimal: 0.1), which
// the program itself writes for such data, is never refused. No bounds stay none.
Reference showable(Reference ref, int d);

// A box text that is no value is one numeric::notOneNumber names: "0.2z",
// "2,5" (a decimal comma), "1e2", "&H10", "abc". Every window refuses such a
// text typed into a scale box as a value out of range, whatever number it
// starts with (CheckWindow::judgesNumber). The value of a box text is read
// with the blanks around it trimmed, full-width ones included.

enum class Side { Upper, Lower, Both };
// True when the text's value lies on or beyond the bound of that side. A
// number beyond the range of a double is refused on its side whether or not
// the axis is bounded.
bool rangeRefused(std::string_view text, const Reference& ref, Side side);
// The zero test of an interval box: refused when its value is 0, an empty
// box included (an emptied interval is no interval, however it is taken).
bool zeroRefused(std::string_view boxText);
// Sign step of an interval: the number text of the absolute value when the
// (trimmed) text reads below 0, else nothing.
std::optional<std::string> absoluteText(std::string_view text);
// What the rewrite does with an interval the mask would show as 0 (0.004995
// at d = 2): keep it (the main and graph windows, which read a stored 0 as not
// set), or show one unit of d instead, the smallest interval it can show.
enum class ZeroInterval { Kept, Avoided };
// What the rewrite does with a number that has more decimals than d: round
// it to d (the graph and evaluation windows), or show it with the decimals it
// needs, so that the rewrite never changes the number a box holds (the main
// window; a number that needs more than four is left as it is).
enum class Digits { Rounded, Kept };
// The rewrite of a typed box: its value (an interval of 0 shown as 0.5) in the
// mask of d decimals, trimmed. Nothing when d has no mask or the value is not
// finite: the box is then left as it is.
std::optional<std::string> reformatted(std::string_view boxText, int d, bool interval,
                                       ZeroInterval zero = ZeroInterval::Kept, Digits digits = Digits::Rounded);
// The text of a box as a window whose rewrite rounds to d decimals shows it:
// its value in the mask of d, trimmed; the text itself when d has no mask,
// the value is not finite or too large for the mask.
std::string shownText(std::string_view boxText, int d);
// The fewest decimals, up to four, that show v exactly; nothing when four do not.
std::optional<int> decimalsNeeded(double v);
// One unit of d decimals (1, 0.1, ... 0.0001); 1 for a d without a mask.
double unitOf(int d);

// ---- the one check of a window's scale boxes ----
// Every window with scale boxes (the main window, the graph window, the
// evaluation window) runs this routine with a row naming its boxes in test
// order; what differs between windows (the guides, what a refusal does, what
// follows an accepted box) is asked of the window through CheckWindow.

enum class BoxKind { Minimum, Interval };

struct BoxRow {
    const char* box;
    BoxKind kind;
    int tag = 0;  // the window's own index for the box (its guide, copy or entry)
    // After a refusal that lets the check go on, the box is judged again as
    // restored; false keeps judging the text as it was read.
    bool judgeRestored = true;
};

enum class MinimumTest {
    Both,            // one test of both sides
    UpperThenLower,  // the upper side, then the lower, each its own refusal
};
struct CheckRow {
    std::span<const BoxRow> boxes;  // in test order
    MinimumTest minimum = MinimumTest::Both;
    // A box refused once is done (its restored text goes to `accepted`);
    // otherwise its remaining tests judge it further.
    bool oneRefusalPerBox = false;
};

enum class AfterRefusal { GoOn, Stop };

class CheckWindow {
public:
    virtual ~CheckWindow() = default;
    // The bounds of the box's value; nothing when the box is exempt from the
    // range and zero tests (its sign step still runs).
    virtual std::optional<Reference> reference(const BoxRow& box) = 0;
    // The refusal of a box: the window's message and restore.
    virtual AfterRefusal refuse(const BoxRow& box) = 0;
    // A box judged to the end, with its text as it now stands.
    virtual void accepted(const BoxRow&, const std::string& /*text*/) {}
    // The text as the window will show it once the check has rewritten it
    // (in the mask of its decimals): the tests judge that, so that a value
    // accepted now is not refused once it is shown. By default the text as
    // it stands.
    virtual std::string shown(const BoxRow&, const std::string& text) { return text; }
    // True when the box's `text` is to be one number (numeric::notOneNumber): a
    // window that judges it refuses any other text as a value out of range.
    // By default none is: the leading number is the value. A window that
    // judges it leaves the text its scale holds as last accepted, the
    // program's own overflow picture "% 12000" of data its mask cannot show
    // included: only what the user put in a box is judged.
    virtual bool judgesNumber(const BoxRow&, const std::string& /*text*/) { return false; }
    // True when the axis drawn with the box's `text` ends where the window
    // can show it whole (its maximum box's picture holds the maximum): a
    // text that cannot be shown so is refused as a value out of range. By
    // default every axis can.
    virtual bool endShown(const BoxRow&, const std::string& /*text*/) { return true; }
    // True when the check leaves the box as it stands: not judged, not
    // signed, not accepted. By default every box of the row is judged.
    virtual bool leaves(const BoxRow&) { return false; }
};

// True when a box showing `text` would pass the range and zero tests of a
// check row against `ref` (nothing: the box is not
// tested); an interval is judged by its size, as the sign step leaves it.
// What a window's own redraw puts into its boxes is held to this, so that no
// command of the window refuses a value the window chose itself.
bool textPasses(std::string_view text, BoxKind kind, const std::optional<Reference>& ref);

// A stored scale value as a window takes it: nothing (not stored) when the
// text is blank, when it is no value its box's Enter would take (not one
// number: a hand-edited "2,5", "2z", "1e2" or "abc"), or when its value is not
// finite or too large for the box's picture of d decimals (it would show "%").
std::optional<double> storedValue(std::string_view text, int d);

// A stored choice of a list (a division list's index, the number of
// decimals) as a choice of the list would be: its whole number, or nothing
// (not stored) when the text is blank, not one number, not a whole number
// or beyond 16 bits. -1, which the writers store where no item is chosen,
// is a whole number: what it means is the reader's.
std::optional<int> storedChoice(std::string_view text);
// The item of a list of `count` items a stored index names, or nothing (not
// stored) when it names none: a text storedChoice refuses, an index the list
// lacks, and -1, which the writers store where no item was chosen.
std::optional<int> storedItem(std::string_view text, std::size_t count);

// Judges one box of the row from `text` (its text, or a text just committed
// to it): the number test where the window judges it (a text that is not
// one number is refused as the range tests refuse, whether or not the box
// is tested against bounds; a box refused by it is judged no further where
// a box is refused once, or where it is not restored), the sign step of an
// interval, the range tests, the zero test of an interval. The text
// judged to the end, or nothing when a refusal ended the check.
std::optional<std::string> judgeBox(platform::FormWindow& w, const CheckRow& row, const BoxRow& box,
                                    CheckWindow& window, std::string text);
// Judges the row's boxes in order from their texts. False when a refusal
// ended the check.
bool checkBoxes(platform::FormWindow& w, const CheckRow& row, CheckWindow& window);

// The closing rewrite: each box in the mask of d decimals; `zeroToHalf` boxes
// read as intervals (a 0 shown as 0.5).
struct RewriteRow {
    const char* box;
    bool zeroToHalf;
};
void rewriteBoxes(platform::FormWindow& w, std::span<const RewriteRow> boxes, int d, ZeroInterval zero,
                  Digits digits = Digits::Rounded);

}  // namespace scale

}  // namespace present
