#include "windows/main/entry/value_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/numeric/cp932.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"

namespace windows::main::entry {
namespace {

using T = ValueTest;

// A forbidden character is refused before anything else: the value could not
// be saved as it stands. A typed text that is not a number to its end would
// be stored as typed and computed as the number it begins with, or as 0: a
// measured value no one measured.
constexpr std::array KEYBOARD{T::Characters, T::Number, T::Length, T::Range, T::Decimals};
// A correction is held to the same range as a new value: a value far beyond
// it (below about -1.3e154) overflows the sums of squares of the calculation.
constexpr std::array CORRECTION{T::Characters, T::Number, T::Length, T::Range, T::Decimals};
// Pastes keep their order (range, length, decimals); the character test
// comes last so that every other refusal reads as it always has.
constexpr std::array PASTE{T::Range, T::Length, T::Decimals, T::Characters};
constexpr std::array OPEN{T::Length, T::Range, T::Decimals};

ValueFault faultOf(ValueTest t)
{
    switch (t) {
    case T::Characters: return ValueFault::Characters;
    case T::Number: return ValueFault::NotNumber;
    case T::Length: return ValueFault::Length;
    case T::Range: return ValueFault::Range;
    case T::Decimals: return ValueFault::Decimals;
    }
    return ValueFault::None;
}

constexpr std::string_view KEYBOARD_RANGE = "本プログラムで扱えるデータの範囲を超えています。         ";
constexpr std::string_view KEYBOARD_DECIMALS = "入力できるデータは、小数点以下４桁までです。       ";
constexpr std::string_view KEYBOARD_NOT_NUMBER = "入力されたデータは数値ではありません。       ";
constexpr std::string_view PASTE_RANGE =
    "本ﾌﾟﾛｸﾞﾗﾑで扱える範囲を越えたデ－タが存在しています。もう一度デ－タを確認して下さい！    ";
constexpr std::string_view PASTE_DECIMALS =
    "少数点以下４桁以上のデータが存在しています。もう一度デ－タを確認して下さい！    ";
constexpr std::string_view OPEN_LENGTH = "本プログラムで扱える範囲を超えたデータがあります。(L)         ";
constexpr std::string_view OPEN_RANGE = "本プログラムで扱える範囲を超えたデータがあります。(N)         ";
constexpr std::string_view OPEN_DECIMALS = "小数点以下４桁以上のデータがあります。   　    ";

}  // namespace

std::span<const ValueTest> valueTests(ValueCaller caller)
{
    switch (caller) {
    case ValueCaller::Keyboard: return KEYBOARD;
    case ValueCaller::KeyboardCorrection: return CORRECTION;
    case ValueCaller::PasteOneColumn:
    case ValueCaller::PasteTwoColumns: return PASTE;
    case ValueCaller::FileOpen: return OPEN;
    }
    return {};
}

bool holdsForbiddenCharacter(std::string_view text)
{
    return text.find_first_of(",\"\t\r\n") != std::string_view::npos;
}

namespace {

// The value of a text within the limits; nothing beyond them.
std::optional<double> withinLimit(std::optional<double> v)
{
    if (v && std::fabs(*v) > VALUE_MAX) return std::nullopt;
    return v;
}
std::optional<double> valueWithinLimit(std::string_view text) { return withinLimit(numeric::readValueInRange(text)); }

}  // namespace

bool aboveValueLimit(std::string_view text) { return !valueWithinLimit(text); }

bool failsTest(std::string_view text, ValueTest test)
{
    switch (test) {
    case T::Characters: return holdsForbiddenCharacter(text);
    case T::Number: return !numeric::isWholeNumber(text);
    case T::Length: return cp932::byteLength(text) > VALUE_MAX_BYTES;
    case T::Range: return aboveValueLimit(text);
    case T::Decimals: return numeric::decimalCount(text) > VALUE_MAX_DECIMALS;
    }
    return false;
}

void writeZeroAsZero(std::string& text)
{
    // Only a number is a zero: a typing mistake ("n.d.", "0.O5") reads as 0
    // too, and stays what it is.
    if (numeric::isWholeNumber(text) && numeric::readValue(text, numeric::Overflow::SignedInfinity) == 0)
        text.assign(1, '0');
}

ValueCheck checkValue(std::string_view text, ValueCaller caller)
{
    ValueCheck r;
    r.decimals = numeric::decimalCount(text);
    for (ValueTest t : valueTests(caller)) {
        if (failsTest(text, t)) {
            r.fault = faultOf(t);
            break;
        }
    }
    return r;
}

PairCheck checkOpenedPair(std::string_view x, std::string_view y)
{
    return checkOpenedPair(numeric::readValueText(x), numeric::readValueText(y));
}

namespace {

// A test of an opened file's text on what the reader read it as.
bool failsOpened(const numeric::ValueReading& v, ValueTest test)
{
    switch (test) {
    case T::Length: return v.bytes > VALUE_MAX_BYTES;
    case T::Range: return !withinLimit(v.number.value);
    case T::Decimals: return v.decimals > VALUE_MAX_DECIMALS;
    case T::Characters:
    case T::Number: break;  // no test of an opened file
    }
    return false;
}

}  // namespace

PairCheck checkOpenedPair(const numeric::ValueReading& x, const numeric::ValueReading& y)
{
    PairCheck r;
    r.xDecimals = x.decimals;
    r.yDecimals = y.decimals;
    // A line whose X is not one number (a comment, a date, a specimen number
    // with words after it, "n.d.", a name) holds no value to keep within the
    // limits, however long it is and whatever its Y: it gives no pair, and
    // the open leaves it out and tells it, as it does a line missing a
    // value. Only a pair the data set takes all the same, its X read by the
    // number it begins with, is held to them. Otherwise a text that starts
    // no number is no value, and one that starts a number is held to them,
    // whatever stands beside it.
    const bool datum = numeric::isMeasurement(x.number) && numeric::isMeasurement(y.number);
    if (!x.number.wholeNumber && !datum) return r;
    for (ValueTest t : OPEN) {
        for (bool onY : {false, true}) {
            const numeric::ValueReading& v = onY ? y : x;
            if (v.number.startsNumber && failsOpened(v, t)) {
                r.fault = faultOf(t);
                r.onY = onY;
                return r;
            }
        }
    }
    // Every test passed, the range test too: both values are within it.
    r.xValue = *x.number.value;
    r.yValue = *y.number.value;
    return r;
}

ValueMessage valueMessage(ValueCaller caller, ValueFault fault)
{
    if (fault == ValueFault::None) return {};
    switch (caller) {
    case ValueCaller::Keyboard:
    case ValueCaller::KeyboardCorrection: {
        // A comma or a tab typed into a value makes it no number, whatever
        // its range.
        std::string_view text = KEYBOARD_RANGE;
        if (fault == ValueFault::Decimals) text = KEYBOARD_DECIMALS;
        else if (fault == ValueFault::NotNumber || fault == ValueFault::Characters) text = KEYBOARD_NOT_NUMBER;
        return {text, "bad data"};
    }
    case ValueCaller::PasteOneColumn:
    case ValueCaller::PasteTwoColumns:
        return {fault == ValueFault::Decimals ? PASTE_DECIMALS : PASTE_RANGE, "BAD DATA"};
    case ValueCaller::FileOpen:
        return {fault == ValueFault::Decimals ? OPEN_DECIMALS
                : fault == ValueFault::Range  ? OPEN_RANGE
                                              : OPEN_LENGTH,
                "bad data"};
    }
    return {};
}

}  // namespace windows::main::entry
