#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/numeric/cp932.h"
#include "core/numeric/number_read.h"
#include "core/numeric/text.h"
#include "core/numeric/rounding.h"

namespace {

TEST(Val, ReadsTheLeadingNumber)
{
    const std::pair<const char*, double> cases[] = {
        {"12 5", 12},    {"1,000", 1},
        {"3.5kg", 3.5},  {".5", 0.5},
        {"-.5", -0.5},   {"+7", 7},
        {"  42", 42},    {"  -42  ", -42},
        {"1E3", 1000},   {"1e+3", 1000},
        {"2D-2", 0.02},  {"2.5d1", 25},
        {"1E", 1},       {"1.5E+", 1.5},
        {"1.e2", 100},   {"5.", 5},
        {"1.2.3", 1.2},  {"0012", 12},
        {"12.50", 12.5}, {"&H1F", 31},
        {"&hff", 255},   {"&O17", 15},
        {"&o7", 7},      {"12\r\n", 12},
        {"0.15", 0.15},  {"123456.7891", 123456.7891},
    };
    for (auto [t, v] : cases) {
        EXPECT_EQ(numeric::val(t), v) << '"' << t << '"';
        EXPECT_TRUE(numeric::startsNumber(t)) << '"' << t << '"';
    }
    for (const char* zero : {"0", "-0", "00", ".0", "0.", "0.0000"}) EXPECT_TRUE(numeric::startsNumber(zero)) << zero;
}

// A text is a whole number when nothing but blanks follows the number it
// starts; a number too large for any precision still is one.
TEST(Val, WholeNumbers)
{
    for (const char* t : {"0", "0.00", "-0", "00", "+0", ".0", "0.", " 5 ", "&H1F", "&o17", "1.5E3", "1D5", ".5",
                          "+3", "-999999", "1E999", "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
                          "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
                          "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"})
        EXPECT_TRUE(numeric::isWholeNumber(t)) << '"' << t << '"';
    for (const char* t : {"0.O5", "0..5", "0 5", "0x10", "1O.5", "12.3.4", "5 mg", "1e", "1.5E+", "12,5", "5\t",
                          "\t5", "&H1G", "&H", "", "   ", "n.d.", "-", ".", "5\r\n",
                          "\xEF\xBC\x91\xEF\xBC\x92",  // full-width "12"
                          "5\xE3\x80\x80"})                 // a full-width blank after it
        EXPECT_FALSE(numeric::isWholeNumber(t)) << '"' << t << '"';
}

// What a number box holds: a sign, digits and at most one point, blanks of
// both widths around it trimmed, and nothing else, whatever the readers
// above make of it. Its text is the number without those blanks.
TEST(OneNumber, ASignDigitsAndOnePoint)
{
    const std::string fw = "\xE3\x80\x80";  // a full-width blank
    const std::pair<std::string, std::string> ones[] = {
        {"7", "7"},     {" 7 ", "7"},   {"7.", "7."},   {".5", ".5"},           {"+8", "+8"},
        {"-0", "-0"},   {"00", "00"},   {"-2.50", "-2.50"}, {fw + "6.5", "6.5"}, {" 8.0" + fw + " ", "8.0"},
        {std::string(40, '9'), std::string(40, '9')},
    };
    for (const auto& [t, text] : ones) {
        EXPECT_TRUE(numeric::isOneNumber(t)) << '"' << t << '"';
        EXPECT_FALSE(numeric::notOneNumber(t)) << '"' << t << '"';
        ASSERT_TRUE(numeric::oneNumber(t)) << '"' << t << '"';
        EXPECT_EQ(numeric::oneNumber(t)->text, text);
    }
    EXPECT_EQ(numeric::oneNumber(fw + "6.5")->value, 6.5);
    EXPECT_EQ(numeric::oneNumber("1" + std::string(400, '0'))->value, HUGE_VAL);
    for (const char* t : {"1e2", "1E2", "1d2", "1.5E1", "&H10", "&O17", "&h1f", "6,5", "1,000", "600x", "600 7",
                          "0.O5", "12.3.4", "+", "-", ".", "+.", "- 5", "5-", "++5", "\t5", "5\r\n", "１２",
                          "1e400", "inf", "nan", "0x10"}) {
        EXPECT_FALSE(numeric::isOneNumber(t)) << '"' << t << '"';
        EXPECT_TRUE(numeric::notOneNumber(t)) << '"' << t << '"';
        EXPECT_FALSE(numeric::oneNumber(t)) << '"' << t << '"';
    }
    // A blank text is no number, and no text a box refuses either.
    for (const std::string& t : {std::string(), std::string("   "), fw}) {
        EXPECT_FALSE(numeric::isOneNumber(t));
        EXPECT_FALSE(numeric::notOneNumber(t));
    }
}

TEST(Val, TextsWithoutALeadingNumberReadZero)
{
    for (const char* t : {"", "   ", "abc", "x12", "%123", "- 5", "+ 5", "-", ".", ".e5", "-.x", "\t5",
                          "\xE3\x80\x80"
                          "5",                         // full-width blank
                          "\xEF\xBC\x91\xEF\xBC\x92",  // full-width "12"
                          "&", "&X12", "E5", "&H", "&o", " &h", "&HG1", "&O8"}) {
        EXPECT_EQ(numeric::val(t), 0) << '"' << t << '"';
        EXPECT_EQ(numeric::valTyped(t), 0) << '"' << t << '"';
        EXPECT_EQ(numeric::readNumber(t).used, 0u) << '"' << t << '"';
        EXPECT_FALSE(numeric::startsNumber(t)) << '"' << t << '"';
    }
    EXPECT_FALSE(std::signbit(numeric::val("-0")));
    EXPECT_FALSE(std::signbit(numeric::valTyped("-0.0")));
}

TEST(Val, OverflowAndUnderflow)
{
    EXPECT_THROW(numeric::val("1D309"), numeric::OverflowError);
    EXPECT_THROW(numeric::val("-1E400"), numeric::OverflowError);
    EXPECT_EQ(numeric::val("1E39"), 1e39);
    EXPECT_EQ(numeric::val("1E-400"), 0);
    EXPECT_THROW(numeric::valTyped("1E39"), numeric::OverflowError);
    EXPECT_THROW(numeric::valTyped("1D309"), numeric::OverflowError);
    EXPECT_EQ(numeric::valTyped("1D39"), 1e39);
    EXPECT_EQ(numeric::valTyped("1E-50"), 0);
    // Hexadecimal and octal digits enough to pass beyond a double (found by fuzzing).
    EXPECT_THROW(numeric::val("&H" + std::string(300, 'F')), numeric::OverflowError);
    EXPECT_THROW(numeric::valTyped("&O" + std::string(400, '7')), numeric::OverflowError);
    EXPECT_DOUBLE_EQ(numeric::val("&H" + std::string(200, 'F')), std::ldexp(1.0, 800));
    // Only a number can be too large: each of them starts one.
    const std::vector<std::string> tooLarge = {"1E39", "1D309", "-1E400", "&H" + std::string(300, 'F'),
                                               "&O" + std::string(400, '7')};
    for (const std::string& t : tooLarge) EXPECT_TRUE(numeric::startsNumber(t)) << '"' << t << '"';
}

// One reading of a text gives what each reader gives it alone: the packing
// asks all three of every value and reads it once.
TEST(Val, OneReadingGivesWhatEachReaderGives)
{
    const std::vector<std::string> texts = {
        "12 5", "1,000", "3.5kg", "-.5", "  -42  ", "1E3", "2D-2", "1E", "1.5E+", "1.2.3", "&H1F", "&o7", "&H",
        "&HG1", "0", "-0", "-0.00", "00", ".0", "0.", "0.O5", "0 5", "0e0", "5 mg", "", "   ", "n.d.", "<0.5", "-",
        ".", "\t5", "5\t", "1E39", "1D309", "-1E400", "1E-400", "&H" + std::string(300, 'F'), "123456.7891",
        "\xEF\xBC\x91\xEF\xBC\x92",
        // Decimals and lengths beyond single bytes and around blanks: a
        // full-width digit after the point counts its two bytes, a
        // half-width kana one, a full-width blank around the text none.
        "12.5 ", "+.5", "+", "1..2", "5.", "-12.", "1.5-", "1.5.", "1.\xEF\xBC\x95", "\xEF\xBD\xB1.5", "\xE3\x80\x80" "1.25\xE3\x80\x80", "1.25\xE3\x80\x80 ",
        // Plain decimals of at most 15 digits are read by a shortcut; at 16 and
        // beyond, with leading zeros that make them long, or where the
        // quotient would need rounding twice, the general reader takes them.
        "999999999999999", "9999999999999999", "12345678.9012345", "-1234567.89012345", "0.000000000000001",
        "0.0000000000000001", "000000000000000.5", "0000000000000000.5", "1.000000000000000", "-0.30000000000001",
        "64.8826", "-111.6366", "+0.5", "17976931348623.1", "0.1", "2.675", "1.005", "8.000000000000001"};
    for (const std::string& t : texts) {
        const numeric::TextReading r = numeric::readText(t);
        EXPECT_EQ(r.startsNumber, numeric::startsNumber(t)) << '"' << t << '"';
        EXPECT_EQ(r.wholeNumber, numeric::isWholeNumber(t)) << '"' << t << '"';
        EXPECT_EQ(r.value, numeric::readValueInRange(t)) << '"' << t << '"';
        // A zero read is +0: no "-0" reaches a sum.
        if (r.value && *r.value == 0) {
            EXPECT_FALSE(std::signbit(*r.value)) << '"' << t << '"';
        }
        // A data set's value read once carries its decimals and its length too.
        const numeric::ValueReading v = numeric::readValueText(t);
        EXPECT_EQ(v.number.startsNumber, r.startsNumber) << '"' << t << '"';
        EXPECT_EQ(v.number.wholeNumber, r.wholeNumber) << '"' << t << '"';
        EXPECT_EQ(v.number.value, r.value) << '"' << t << '"';
        EXPECT_EQ(v.decimals, numeric::decimalCount(t)) << '"' << t << '"';
        EXPECT_EQ(v.bytes, cp932::byteLength(t)) << '"' << t << '"';
        EXPECT_EQ(v.ascii, cp932::isAscii(t)) << '"' << t << '"';
    }
}

TEST(Val, TypedReadingFollowsThePrecisionOfTheText)
{
    struct Case {
        const char* text;
        double value;
        numeric::Precision precision;
    };
    using P = numeric::Precision;
    const Case cases[] = {
        {"0.15", 0.1500000059604644775390625, P::Single},
        {"0.3", 0.300000011920928955078125, P::Single},
        {"2.499", static_cast<double>(2.499f), P::Single},
        {"2.4990000", 2.499, P::Double},
        {"1.0", 1, P::Single},
        {"12345.6789", 12345.6789, P::Double},
        {"123456.7", static_cast<double>(123456.7f), P::Single},
        {"0.0001234567", static_cast<double>(0.0001234567f), P::Single},
        {"0.00012345678", 0.00012345678, P::Double},
        {"12345678", 12345678, P::Whole},
        {"-2147483648", -2147483648.0, P::Whole},
        {"2147483648", 2147483648.0, P::Double},
        {"3000000000", 3e9, P::Double},
        {"1.5E0", 1.5, P::Single},
        {"0.1E0", numeric::sng(0.1), P::Single},
        {"0.1D0", 0.1, P::Double},
        {"&H10", 16, P::Whole},
        {"7 8", 7, P::Whole},
    };
    for (const auto& c : cases) {
        const numeric::NumberReading r = numeric::readNumber(c.text);
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.precision, c.precision) << c.text;
        EXPECT_EQ(numeric::valTyped(c.text), c.value) << c.text;
    }
    EXPECT_EQ(numeric::readNumber("  -1.5e3x").used, 8u);
}

// One table for every policy: the policies differ only where the number is
// too large for its precision; everything else reads as val()/valTyped().
TEST(ReadValue, EachPolicyOnOneTable)
{
    using numeric::Digits;
    using numeric::Overflow;
    const double inf = std::numeric_limits<double>::infinity();
    constexpr double kThrows = -12345.678;  // marks "throws OverflowError"
    struct Case {
        const char* text;
        Digits digits;
        double thrown, signedInfinity, zero;  // what Throw, SignedInfinity and Zero give
        std::optional<double> inRange;
    };
    const Case cases[] = {
        {"", Digits::Nearest, 0, 0, 0, 0.0},
        {"   ", Digits::Nearest, 0, 0, 0, 0.0},
        {"  -2.5 kg", Digits::Nearest, -2.5, -2.5, -2.5, -2.5},
        {"+7", Digits::Nearest, 7, 7, 7, 7.0},
        {"1E3", Digits::Nearest, 1000, 1000, 1000, 1000.0},
        {"2D-2", Digits::Nearest, 0.02, 0.02, 0.02, 0.02},
        {"1E-400", Digits::Nearest, 0, 0, 0, 0.0},
        {"abc", Digits::Nearest, 0, 0, 0, 0.0},
        {"\xEF\xBC\x91\xEF\xBC\x92", Digits::Nearest, 0, 0, 0, 0.0},  // full-width "12": no number
        {"- 5", Digits::Nearest, 0, 0, 0, 0.0},
        {"1D309", Digits::Nearest, kThrows, inf, 0, std::nullopt},
        {"  -1E400", Digits::Nearest, kThrows, -inf, 0, std::nullopt},
        {"&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
         "FFFF"
         "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
         "FFFFF"
         "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
         Digits::Nearest, kThrows, inf, 0, std::nullopt},
        // The typed reading: 1E39 is beyond single precision, 0.15 single.
        {"1E39", Digits::Nearest, 1e39, 1e39, 1e39, 1e39},
        {"1E39", Digits::Implied, kThrows, inf, 0, std::nullopt},
        {"-1E39", Digits::Implied, kThrows, -inf, 0, std::nullopt},
        {"0.15", Digits::Implied, numeric::sng(0.15), numeric::sng(0.15), numeric::sng(0.15), numeric::sng(0.15)},
        {"0.15", Digits::Nearest, 0.15, 0.15, 0.15, 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" "
                                        << (c.digits == Digits::Implied ? "implied" : "nearest"));
        if (c.thrown == kThrows)
            EXPECT_THROW(numeric::readValue(c.text, Overflow::Throw, c.digits), numeric::OverflowError);
        else EXPECT_EQ(numeric::readValue(c.text, Overflow::Throw, c.digits), c.thrown);
        EXPECT_EQ(numeric::readValue(c.text, Overflow::SignedInfinity, c.digits), c.signedInfinity);
        EXPECT_EQ(numeric::readValue(c.text, Overflow::Zero, c.digits), c.zero);
        EXPECT_EQ(numeric::readValueInRange(c.text, c.digits), c.inRange);
    }
    EXPECT_FALSE(std::signbit(numeric::readValue("-0.0", Overflow::SignedInfinity)));
}

// A stored choice, index or size: a whole 16-bit number, or none.
TEST(NumberRead, Int16OfAText)
{
    const std::pair<const char*, std::optional<short>> cases[] = {
        {"18", 18},          {" 2.5", 2},           {"3.5abc", 4},         {"-32768", -32768},
        {"32767.4", 32767},  {"32767.5", std::nullopt}, {"-32769", std::nullopt}, {"1D309", std::nullopt},
        {"abc", 0},          {"", 0},
    };
    for (const auto& [text, whole] : cases) EXPECT_EQ(numeric::readInt16(text), whole) << '"' << text << '"';
}

}  // namespace
