#pragma once
// Reading a number from a text, the way the program reads every box, field and
// record ("the value of a text").
//
// - Leading half-width blanks are skipped (only those: a text starting with a
//   tab, a full-width blank or a full-width digit reads as 0).
// - A number starts with a digit, with "+" or "-" directly followed by a digit
//   or a point, with a point followed by a digit, or with "&H" / "&O" (either
//   case) followed by at least one hexadecimal / octal digit: a number needs
//   a digit, and "&H" alone is none.
// - It may hold one decimal point and an exponent "E" or "D" (either case) with
//   an optional sign and at least one digit.
// - Reading stops at the first character that cannot continue the number, a
//   blank included: "12 5" -> 12, "1,000" -> 1, "3.5kg" -> 3.5, "1E" -> 1.
// - A text that does not start a number (the empty text included) reads as 0.
//
// val() gives the nearest double to the digits. valTyped() gives the value in
// the precision the text implies, as the windows that say so need it:
//   - an exponent with E: single precision; with D: double precision;
//   - no exponent and no point, within the 32-bit range: exact;
//   - otherwise at most 7 significant digits (from the first nonzero digit,
//     trailing zeros included): single precision; 8 or more: double.
//   So "0.15" -> 0.1500000059604644775390625 and "2.4990000" -> 2.499.
// Single-precision results are widened to double.
//
// A number too large for its precision (1E39 typed, 1D309) throws
// OverflowError; a nonzero number too small for it reads as 0.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace numeric {

enum class Precision { Whole, Single, Double };

struct NumberReading {
    double value = 0;  // in the precision of `precision`, widened
    Precision precision = Precision::Whole;
    std::size_t used = 0;  // bytes of the text taken, leading blanks included; 0: no number
};

// The typed reading; throws OverflowError.
NumberReading readNumber(std::string_view text);

// Value of a text as the nearest double; throws OverflowError beyond double.
double val(std::string_view text);

// Value of a text in the precision it implies; throws OverflowError.
double valTyped(std::string_view text);

// ---- the reader with its overflow policy ----
// Every reader of a box, field or record names what a number too large for
// its precision gives it; the rest of the reading is val()'s (or valTyped()'s).

// What a number too large gives.
enum class Overflow {
    Throw,           // OverflowError: the command ends on the program's overflow
    SignedInfinity,  // +/- infinity by the sign the text starts with: the
                     // scale checks refuse it on that side
    Zero,            // 0: pages and copies never stop on what a field holds
};

// Which value the digits give.
enum class Digits {
    Nearest,  // the nearest double, as val()
    Implied,  // the precision the text implies, as valTyped()
};

// The value of a text under the given policy.
double readValue(std::string_view text, Overflow overflow, Digits digits = Digits::Nearest);

// Whether a text starts a number as the rules above read one ("-0", ".5",
// "3.5kg", "&H1F" do; "n.d.", "<0.5", "NA", "-", "&H" and the empty text do not): a text
// that reads as 0 only because it holds no number is no value at all.
bool startsNumber(std::string_view text);

// Whether the whole text is one number as the rules above read one, half-width
// blanks before and after it aside: " 5 ", "&H1F", "1.5E3" and ".0" are;
// "0.O5", "12.3.4", "0 5", "0x10", "5 mg", "1E" and "12,5" are not, though
// each starts a number. A value typed by hand is a number to its end.
bool isWholeNumber(std::string_view text);

// ---- one number: what a number box holds ----
// The one rule of every number box (the scale boxes, lambda, the decision
// levels, the values to predict, the precision limit, the replications) and
// of a stored text read back into one: a sign, digits and at most one decimal
// point, blanks of both widths around it trimmed, and nothing else. "7",
// " 7 ", "7.", ".5", "+8", "-0" and "　6.5" (a full-width blank, as an input
// method types it) are one number; "1e2", "1d2", "&H10", "&O17", "6,5",
// "600x", "600 7", "+", "." and a blank text are not. The readers above take
// more than this (an exponent, a based number, the number a text starts
// with); a box takes only a text that every reader, page and file reads as
// the same number.
bool isOneNumber(std::string_view text);
// A text that is neither blank nor one number: what a number box refuses
// whatever number it starts with. A blank box is each box's own case.
bool notOneNumber(std::string_view text);
// The most characters of one number whose every digit a double gives back
// as written: a box that evaluates and prints its text whole takes none
// longer.
inline constexpr std::size_t kWholeDigits = 15;
// One number as a box takes it: its text without the blanks around it, and
// its value (the nearest double; infinite beyond a double's range).
struct OneNumber {
    std::string text;
    double value = 0;
};
// The one number a text holds; nothing for any other text.
std::optional<OneNumber> oneNumber(std::string_view text);

// The value of a text, or nothing for a number too large: for a reader that
// treats such a text as no value at all (or as a choice of its own).
std::optional<double> readValueInRange(std::string_view text, Digits digits = Digits::Nearest);

// What the readers above give a text, from one reading of it: whether it
// starts a number (startsNumber), its value or nothing for a number too
// large (readValueInRange, nearest double), and whether it is one number to
// its end (isWholeNumber). For a reader that asks all three of every value
// of a data set.
struct TextReading {
    std::optional<double> value;
    // After the value: a data set holds two readings a pair, kept small.
    bool startsNumber = false;
    bool wholeNumber = false;
};
TextReading readText(std::string_view text);
// A text read as a measurement: it starts a number within a double's range,
// and a value of 0 is written as a zero ("0", "-0.0"; not "0.O5"). A missing
// value ("n.d.", "<0.5", a name) reads as 0 like any text without a number
// and is none. A pair is a datum of the data set when both its texts are.
bool isMeasurement(const TextReading& r);

// A value of a data set read once, beside its text: what readText gives it,
// the decimals written in it (decimalCount), its length in code page 932
// bytes (cp932::byteLength) and whether it is all single-byte characters
// (cp932::isAscii). The checks, the packing and the decimals of a data set
// take it from here instead of reading the text again.
struct ValueReading {
    TextReading number;
    int decimals = 0;
    int bytes = 0;
    bool ascii = true;
};
ValueReading readValueText(std::string_view text);
// The same for a text that is one plain decimal from its first byte to its
// last (a sign, at most 15 digits, at most one point, nothing else, no
// blank), as good as every value of a data file, read in one pass: its value
// is the one quotient of its digits by a power of ten, its decimals the
// digits after the point. False for any other text, with `reading` as it was.
bool readPlainDecimal(std::string_view text, ValueReading& reading);
// The plain decimal a text starts with, read as readPlainDecimal reads a
// whole text, for a reader that cuts the values out of a line as it reads
// them: the bytes it takes when the byte after them can continue no
// number's digits, sign or point ("12.5 ,", "7\r\n"), else 0 ("1.2.3",
// "1-2", a 16th digit, no digit) with `reading` as it was.
std::size_t readPlainDecimalStart(std::string_view text, ValueReading& reading);

// The 16-bit whole number a text reads as (halves to even), or nothing when
// its number does not fit one: a stored choice, list index or size that
// cannot be one is taken as none.
std::optional<short> readInt16(std::string_view text);

}  // namespace numeric
