// The pure rules of data entry: the value check of every caller, the data-list
// row and the cutting of pasted text.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "windows/main/entry/list_row.h"
#include "windows/main/entry/paste_scan.h"
#include "windows/main/entry/value_check.h"
#include "core/numeric/number_read.h"
#include "core/numeric/cp932.h"

using windows::main::entry::DataListRow;
using windows::main::entry::PairCheck;
using windows::main::entry::PasteEnd;
using windows::main::entry::PasteKind;
using windows::main::entry::PasteScan;
using windows::main::entry::ValueCaller;
using windows::main::entry::ValueCheck;
using windows::main::entry::ValueFault;
using windows::main::entry::checkOpenedPair;
using windows::main::entry::checkValue;
using windows::main::entry::columnNote;
using windows::main::entry::firstLineSeparators;
using windows::main::entry::pasteText;
using windows::main::entry::scanPaste;
using windows::main::entry::shapeAccepted;
using windows::main::entry::valueMessage;

using namespace windows::main::entry;

namespace {

struct Case {
    const char* text;
    ValueCaller caller;
    ValueFault fault;
    int decimals;
};

}  // namespace

TEST(ValueCheck, LimitsOfEveryCaller)
{
    using C = ValueCaller;
    using F = ValueFault;
    const Case cases[] = {
        // Typed values (already trimmed by the entry box).
        {"12.5", C::Keyboard, F::None, 1},
        {"999999", C::Keyboard, F::None, 0},
        {"1000000", C::Keyboard, F::Range, 0},
        {"1000000", C::KeyboardCorrection, F::Range, 0},
        {"-999999", C::Keyboard, F::None, 0},
        {"-99999999", C::Keyboard, F::Range, 0},
        {"-99999999", C::KeyboardCorrection, F::Range, 0},
        {"-1D308", C::Keyboard, F::Range, 0},  // would overflow the calculation's squares
        {"-1D308", C::KeyboardCorrection, F::Range, 0},
        {"12345678901", C::Keyboard, F::Length, 0},
        {"0.00001", C::Keyboard, F::Decimals, 5},
        // A typed value is a number to its end.
        {"1.2.3456", C::Keyboard, F::NotNumber, 4},
        {"0.O5", C::Keyboard, F::NotNumber, 2},
        {"5 mg", C::KeyboardCorrection, F::NotNumber, 0},
        {"1e", C::KeyboardCorrection, F::NotNumber, 0},
        {"&H1F", C::Keyboard, F::None, 0},
        {"1.5E3", C::KeyboardCorrection, F::None, 3},
        {"1E-5", C::Keyboard, F::None, 0},
        {"5.", C::Keyboard, F::None, 0},
        {"1,5", C::Keyboard, F::Characters, 0},
        {"1\"5", C::KeyboardCorrection, F::Characters, 0},
        {"1E999", C::Keyboard, F::Range, 0},
        {"1E999", C::KeyboardCorrection, F::Range, 0},
        // Full-width digits begin no number, however long.
        {"１２", C::Keyboard, F::NotNumber, 0},
        {"１２３４５６", C::KeyboardCorrection, F::NotNumber, 0},
        {"n.d.", C::Keyboard, F::NotNumber, 0},
        {"&H", C::KeyboardCorrection, F::NotNumber, 0},
        {"0", C::Keyboard, F::None, 0},
        // One-column paste: range before length, length as cut, decimals trimmed.
        {"999999", C::PasteOneColumn, F::None, 0},
        {"999999.5", C::PasteOneColumn, F::Range, 1},
        {"1000000", C::PasteOneColumn, F::Range, 0},
        {"-1234567", C::PasteOneColumn, F::Range, 0},
        {"-1D308", C::PasteTwoColumns, F::Range, 0},
        {"12345.6789", C::PasteOneColumn, F::None, 4},
        {"123456.7890", C::PasteOneColumn, F::Length, 4},
        {" 12345.6789", C::PasteOneColumn, F::Length, 4},
        {"1.23456", C::PasteOneColumn, F::Decimals, 5},
        {"1234567.12345", C::PasteOneColumn, F::Range, 5},
        {"abc", C::PasteOneColumn, F::None, 0},
        {"", C::PasteOneColumn, F::None, 0},
        {"1\t2", C::PasteOneColumn, F::Characters, 0},
        {"12345.67890", C::PasteTwoColumns, F::Length, 5},
        {"999999.1", C::PasteTwoColumns, F::Range, 1},
        // File open: length before range.
        {"12345678901", C::FileOpen, F::Length, 0},
        {"1000000", C::FileOpen, F::Range, 0},
        {"-1000000", C::FileOpen, F::Range, 0},
        {"-999999", C::FileOpen, F::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ValueCheck r = checkValue(c.text, c.caller);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.decimals, c.decimals);
    }
}

TEST(ValueCheck, OpenedPairsAreTestedSideBySide)
{
    // Lengths of both sides come before the ranges of both sides.
    PairCheck r = checkOpenedPair("1000000", "12345678901");
    EXPECT_EQ(r.fault, ValueFault::Length);
    EXPECT_TRUE(r.onY);
    r = checkOpenedPair("1.23456", "1000000");
    EXPECT_EQ(r.fault, ValueFault::Range);
    EXPECT_TRUE(r.onY);
    r = checkOpenedPair("1.5", "2.25");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.xDecimals, 1);
    EXPECT_EQ(r.yDecimals, 2);
    // An accepted pair carries the values its range test read.
    EXPECT_EQ(r.xValue, 1.5);
    EXPECT_EQ(r.yValue, 2.25);
    r = checkOpenedPair("-999999", "2e1x");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.xValue, -999999);
    EXPECT_EQ(r.yValue, numeric::val("2e1x"));
    r = checkOpenedPair("1.23456", "2.123456");  // X decimals before Y decimals
    EXPECT_EQ(r.fault, ValueFault::Decimals);
    EXPECT_FALSE(r.onY);
    EXPECT_EQ(r.xDecimals, 5);
    // A line whose X is not one number is no pair and is held to no limit,
    // whatever its Y; one the data set takes all the same, by the number its
    // X begins with, is. Beside an X of one number, a text that starts no
    // number is no value and is not held to the limits, however long; a
    // text that starts one is, whatever follows it.
    const struct {
        const char* x;
        const char* y;
        ValueFault fault;
        bool onY;
    } texts[] = {
        {"# specimen 1006 repeated", "see log", ValueFault::None, false},
        {"# repeated", "see lab.comments", ValueFault::None, false},
        {"2.5", "hemolysed - repeated next day", ValueFault::None, false},
        {"12345678901", "hemolysed - repeated next day", ValueFault::Length, false},
        {"Creatinine (Jaffe)", "1000000", ValueFault::None, false},
        {"1006 repeated", "see log", ValueFault::None, false},
        {"2026-12-31 rerun of specimen 1006", "see log", ValueFault::None, false},
        {"# rerun", "12345678901", ValueFault::None, false},
        {"1.23456 repeated", "see log", ValueFault::None, false},
        {"1006 repeated", "2.5", ValueFault::Length, false},
        {"2.5", "12345678901 mg", ValueFault::Length, true},
        {"1E999", "see log", ValueFault::Range, false},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(std::string(t.x) + " , " + t.y);
        const PairCheck c = checkOpenedPair(t.x, t.y);
        EXPECT_EQ(c.fault, t.fault);
        if (!c.ok()) {
            EXPECT_EQ(c.onY, t.onY);
        }
    }
}

TEST(ValueCheck, DoubleByteCharacters)
{
    EXPECT_FALSE(cp932::holdsDoubleByte("12.5"));
    EXPECT_FALSE(cp932::holdsDoubleByte("ｱｲｳ"));  // half-width kana take one byte
    EXPECT_TRUE(cp932::holdsDoubleByte("１２"));
    EXPECT_TRUE(cp932::holdsDoubleByte("1あ"));
}

TEST(ValueCheck, MessagesOfEachCaller)
{
    EXPECT_EQ(valueMessage(ValueCaller::Keyboard, ValueFault::Range).text,
              "本プログラムで扱えるデータの範囲を超えています。         ");
    EXPECT_EQ(valueMessage(ValueCaller::Keyboard, ValueFault::Decimals).title, "bad data");
    // A comma or a tab typed into a value makes it no number, whatever its range.
    for (ValueCaller c : {ValueCaller::Keyboard, ValueCaller::KeyboardCorrection})
        EXPECT_EQ(valueMessage(c, ValueFault::Characters).text, valueMessage(c, ValueFault::NotNumber).text);
    EXPECT_EQ(valueMessage(ValueCaller::PasteOneColumn, ValueFault::Characters).text,
              valueMessage(ValueCaller::PasteOneColumn, ValueFault::Range).text);
    EXPECT_EQ(valueMessage(ValueCaller::PasteTwoColumns, ValueFault::Length).title, "BAD DATA");
    EXPECT_EQ(valueMessage(ValueCaller::PasteOneColumn, ValueFault::Decimals).text,
              "少数点以下４桁以上のデータが存在しています。もう一度デ－タを確認して下さい！    ");
    EXPECT_EQ(valueMessage(ValueCaller::FileOpen, ValueFault::Range).text,
              "本プログラムで扱える範囲を超えたデータがあります。(N)         ");
    EXPECT_EQ(valueMessage(ValueCaller::FileOpen, ValueFault::Length).text,
              "本プログラムで扱える範囲を超えたデータがあります。(L)         ");
}

TEST(DataListRow, LayoutAndParts)
{
    const std::string row = DataListRow::make(1, " 1.5 ", "2.25");
    EXPECT_EQ(row, "     1 | 1.5        | 2.25      " + std::string(28, ' '));
    EXPECT_EQ(row.size(), 60u);
    EXPECT_EQ(DataListRow::xPart(row), " 1.5        ");
    EXPECT_EQ(DataListRow::yPart(row), " 2.25         ");
    EXPECT_EQ(DataListRow::xText(row), "1.5");
    EXPECT_EQ(DataListRow::yText(row), "2.25");
    EXPECT_FALSE(DataListRow::xBlank(row));

    const std::string blankY = DataListRow::make(40000, "abc", "");
    EXPECT_EQ(blankY.substr(0, 9), " 40000 | ");
    EXPECT_TRUE(DataListRow::yBlank(blankY));
    EXPECT_TRUE(DataListRow::xBlank(""));  // a row past the end reads empty

    // Longer texts are cut to 10 bytes; a double-byte character that would
    // straddle the cut is left out and the column padded.
    const std::string cut = DataListRow::make(2, "12345678901", "ああああああ");
    EXPECT_EQ(DataListRow::xText(cut), "1234567890");
    EXPECT_EQ(DataListRow::yText(cut), "あああああ");
    const std::string odd = DataListRow::make(3, "1あああああ", "y");
    EXPECT_EQ(DataListRow::xPart(odd), " 1ああああ  ");
    EXPECT_EQ(DataListRow::yText(odd), "y");
    // Half-width kana are one byte each in the row.
    const std::string kana = DataListRow::make(4, "1", "ｱｲｳ");
    EXPECT_EQ(cp932::byteLength(kana), 60);
    EXPECT_EQ(DataListRow::yText(kana), "ｱｲｳ");
    EXPECT_EQ(cp932::byteLength(cut), 60);
    EXPECT_EQ(cp932::byteLength(odd), 60);

    // Rows of every width of pair number, and values trimmed of either blank
    // before they are cut: a cut that ends before a double-byte character
    // keeps the ten single-byte ones ahead of it.
    const std::string tail(28, ' ');
    for (const auto& [i, x, y, shown] : std::vector<std::tuple<int, std::string, std::string, std::string>>{
             {7, "-0", "1e-3", "     7 | -0         | 1e-3      "},
             {12345, "1234567890あ", "\u3000" "1.5 ", " 12345 | 1234567890 | 1.5       "},
             {99999, "12345678901", "", " 99999 | 1234567890 |           "},
             {10, "ｱ", "あ1", "    10 | ｱ          | あ1       "},
         }) {
        EXPECT_EQ(DataListRow::make(i, x, y), shown + tail) << i;
        std::string reused = DataListRow::make(1, "a much longer text", "and another one");
        DataListRow::assign(reused, i, x, y);
        EXPECT_EQ(reused, shown + tail) << i;
    }

    // Both texts at once give what xText and yText give, whatever the row.
    std::string xs, ys;
    for (const std::string& r : {row, blankY, cut, odd, kana, std::string(), std::string("     5 | 1")}) {
        const auto [x, y] = DataListRow::texts(r, xs, ys);
        EXPECT_EQ(x, DataListRow::xText(r)) << r;
        EXPECT_EQ(y, DataListRow::yText(r)) << r;
    }
}

TEST(PasteScan, FirstLineShapes)
{
    struct Shape {
        const char* text;
        int separators;
        bool two;
        bool one;
        const char* note;
    } shapes[] = {
        {"1.5,2.3\r\n", 1, true, false, "（2元配列です） "},
        {"1.5, 2.3\r\n", 2, false, false, "（3元配列です） "},
        {"1.5  2.3\r\n", 2, false, false, "（3元配列です） "},
        {"1.5\r\n", 0, false, true, "（1元配列です） "},
        {"1.5\t2\r\n3 4 5", 1, true, false, "（2元配列です） "},
        {"12\r\n1,2,3\r\n", 0, false, true, "（1元配列です） "},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(firstLineSeparators(s.text), s.separators);
        EXPECT_EQ(shapeAccepted(PasteKind::TwoColumns, s.separators), s.two);
        EXPECT_EQ(shapeAccepted(PasteKind::OneColumn, s.separators), s.one);
        EXPECT_EQ(columnNote(s.separators), s.note);
    }
    EXPECT_TRUE(pasteText(" 　 ").blank);
    EXPECT_EQ(pasteText(" 　1\r\n").text, "1\r\n");
}

TEST(PasteScan, TwoColumnWorkedExample)
{
    const PasteScan r = scanPaste("1.5\t2.25\r\n3,4.125\r\n\r\nabc 7\r\n", PasteKind::TwoColumns);
    ASSERT_EQ(r.end, PasteEnd::Taken);
    EXPECT_EQ(r.x, (std::vector<std::string>{"1.5", "3", "", "abc"}));
    EXPECT_EQ(r.y, (std::vector<std::string>{"2.25", "4.125", "", "7"}));
    EXPECT_EQ(r.decimals, 0);
}

TEST(PasteScan, LineEndsOfEveryKind)
{
    const std::vector<std::string> want{"12.5", "13.0"};
    for (const char* t : {"12.5\r\n13.0\r\n", "12.5\n13.0\n", "12.5\r\n13.0", "12.5\n13.0"}) {
        SCOPED_TRACE(t);
        const PasteScan r = scanPaste(t, PasteKind::OneColumn);
        ASSERT_EQ(r.end, PasteEnd::Taken);
        EXPECT_EQ(r.x, want);
        EXPECT_EQ(r.decimals, 1);
    }
    const PasteScan pairs = scanPaste("1,2\n3,4", PasteKind::TwoColumns);
    ASSERT_EQ(pairs.end, PasteEnd::Taken);
    EXPECT_EQ(pairs.y, (std::vector<std::string>{"2", "4"}));
    // A single line without line end is one value.
    EXPECT_EQ(scanPaste("12.5", PasteKind::OneColumn).x, std::vector<std::string>{"12.5"});
    // An empty line in a column is an empty value that counts.
    EXPECT_EQ(scanPaste("1\r\n\r\n3\r\n", PasteKind::OneColumn).x, (std::vector<std::string>{"1", "", "3"}));
}

TEST(PasteScan, RefusalsAndTheirOrder)
{
    // Every later line of a two-column text must hold one separator too.
    PasteScan r = scanPaste("1,2\r\n3,4,5\r\n6,7\r\n", PasteKind::TwoColumns);
    EXPECT_EQ(r.end, PasteEnd::Shape);
    EXPECT_EQ(r.separators, 2);
    r = scanPaste("1,2\r\n3\r\n", PasteKind::TwoColumns);
    EXPECT_EQ(r.end, PasteEnd::Shape);
    EXPECT_EQ(r.separators, 0);
    // All X values are tested before any Y value.
    r = scanPaste("1,1.23456\r\n2,3\r\n1000000,4\r\n", PasteKind::TwoColumns);
    EXPECT_EQ(r.end, PasteEnd::Refused);
    EXPECT_EQ(r.fault, ValueFault::Range);
    // A later line of one column holding a comma would break the data file.
    r = scanPaste("1\r\n1,234\r\n", PasteKind::OneColumn);
    EXPECT_EQ(r.end, PasteEnd::Refused);
    EXPECT_EQ(r.fault, ValueFault::Characters);
    r = scanPaste("1\r\n\"2\"\r\n", PasteKind::OneColumn);
    EXPECT_EQ(r.fault, ValueFault::Characters);
    // A cancel asked for by the poll stops the scan.
    r = scanPaste("1\r\n2\r\n", PasteKind::OneColumn, [](int) { return true; });
    EXPECT_EQ(r.end, PasteEnd::Cancelled);
}

TEST(PasteScan, KeepsTheFirst40000AndTestsTheRest)
{
    std::string t;
    for (int i = 1; i <= 40001; ++i) t += std::to_string(i) + "\r\n";
    PasteScan r = scanPaste(t, PasteKind::OneColumn);
    ASSERT_EQ(r.end, PasteEnd::Taken);
    EXPECT_TRUE(r.capped);
    EXPECT_EQ(r.found, 40001);
    ASSERT_EQ(r.x.size(), 40000u);
    EXPECT_EQ(r.x.back(), "40000");

    t += "1.23456\r\n";  // beyond the cap, still refused
    r = scanPaste(t, PasteKind::OneColumn);
    EXPECT_EQ(r.end, PasteEnd::Refused);
    EXPECT_EQ(r.fault, ValueFault::Decimals);
}
