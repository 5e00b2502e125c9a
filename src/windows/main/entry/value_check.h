#pragma once
// The limits every value of a data set is held to, wherever it comes from:
// at most 10 bytes (code page 932), within ±999,999, at most four decimals,
// and none of the characters that would break the saved data file. One check
// runs the tests in the order of its caller and says why it refused; the
// callers show the message of their own table. No window, no record.
#include <span>
#include <string>
#include <string_view>

#include "core/numeric/number_read.h"

namespace windows::main::entry {

inline constexpr int VALUE_MAX_BYTES = 10;
inline constexpr double VALUE_MAX = 999999;
inline constexpr int VALUE_MAX_DECIMALS = 4;

enum class ValueTest {
    Characters,  // comma, double quote, tab, CR or LF inside the value
    Number,      // the text is not one number to its end (blanks around it aside)
    Length,      // more than 10 bytes, as given (blanks included)
    Range,       // the number the text begins with is beyond ±999,999
    Decimals,    // more than 4 bytes after the last "." of the trimmed text
};

// Why a value was refused; None when it passed.
enum class ValueFault { None, Characters, NotNumber, Length, Range, Decimals };

// The members of the family, each with its order of tests and its messages.
enum class ValueCaller {
    Keyboard,            // a new value typed into an entry box
    KeyboardCorrection,  // a typed correction
    PasteOneColumn,
    PasteTwoColumns,
    FileOpen,  // a pair read from a data file (see checkOpenedPair)
};

struct ValueCheck {
    ValueFault fault = ValueFault::None;
    int decimals = 0;  // decimals of the value
    bool ok() const { return fault == ValueFault::None; }
};

// The tests of a caller, in its order.
std::span<const ValueTest> valueTests(ValueCaller caller);

// Runs the caller's tests on the text as the caller holds it; the first
// failing test gives the fault.
ValueCheck checkValue(std::string_view text, ValueCaller caller);

// A single test, for callers that interleave two values.
bool failsTest(std::string_view text, ValueTest test);

// A zero however written (-0, 00, 0., +0, .0, 0.00) is a measured zero and
// becomes "0", typed or pasted alike; the calculation keeps a pair only
// beside a zero written as one. Any other text stays as it is.
void writeZeroAsZero(std::string& text);

// The text the caller shows for a fault, and its title.
struct ValueMessage {
    std::string_view text;
    std::string_view title;
};
ValueMessage valueMessage(ValueCaller caller, ValueFault fault);

// File open tests a pair: X length, Y length, X range, Y range, X decimals,
// Y decimals; the first failing one gives the fault and its side. A pair
// whose X is not one number is tested only when both its texts read as
// measurements (numeric::isMeasurement); otherwise it is no pair and not
// tested. Of a pair tested, a text that starts no number is no value and is
// not tested.
struct PairCheck {
    ValueFault fault = ValueFault::None;
    bool onY = false;  // the refused text is the Y text
    int xDecimals = 0;
    int yDecimals = 0;
    // The values of an accepted pair, as its range test took them.
    double xValue = 0;
    double yValue = 0;
    bool ok() const { return fault == ValueFault::None; }
};
PairCheck checkOpenedPair(std::string_view x, std::string_view y);
// The same on the texts as read already (numeric::readValueText): the file
// reader reads each value once, and the check takes it from there.
PairCheck checkOpenedPair(const numeric::ValueReading& x, const numeric::ValueReading& y);

// True when the text holds a comma, a double quote, a tab, CR or LF.
bool holdsForbiddenCharacter(std::string_view text);

// The number the text begins with is beyond ±999,999 (a number too large for
// a double counts as beyond).
bool aboveValueLimit(std::string_view text);

}  // namespace windows::main::entry
