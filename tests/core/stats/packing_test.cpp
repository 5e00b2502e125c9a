#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numeric/text.h"
#include "core/stats/packing.h"

namespace {

using namespace stats;

TEST(Packing, EveryNumberIsKeptAndOnlyANumber)
{
    struct Case {
        const char* x;
        const char* y;
        bool kept;
    };
    const Case cases[] = {
        {"0", "7", true},        {"0.0000", "7", true},  {"7", "0.0", true},    {"1.5", "2.25", true},
        {"-1.5", "-2", true},    {" 12.5 ", " 3 ", true},
        // Zero however it is written is the measurement 0, on either side.
        {"-0", "7", true},       {"00", "0.5", true},    {"-0", "0", true},     {".0", "3", true},
        {"0.", "3", true},       {"3", "0.00000", true}, {"-0.0", "0.3", true}, {"0.2", "-0.0", true},
        {"-0.00", "-0.1", true}, {"+0", "5", true},      {"0e0", "5", true},    {"5", "-0E+3", true},
        {"-.0", "-0.", true},    {"0", "1e-400", true},  {"&H0", "2", true},
        // A text that only begins with a 0 is no measured 0.
        {"0.O5", "5", false},    {"5", "0kg", false},    {"0 5", "5", false},
        {"abc", "7", false},     {"", "7", false},       {"7", "", false},      {"  ", "7", false},
        {"1e999", "7", false},   {"7", "-1e999", false},
        // A value not measured (not done, below a limit, a dash) is no zero:
        // beside a zero written as one it makes no pair.
        {"0", "n.d.", false},    {"0.0", "<0.5", false}, {"NA", "0", false},    {"0", "-", false},
        {"-0.0", "n.d.", false}, {"0", "", false},
        // A prefix with no digit after it begins no number.
        {"0", "&H", false},      {"&o", "0.0", false},   {"0", "&H1F", true},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> xs{c.x}, ys{c.y};
        const PackedPairs all = packPairs(xs, ys);
        EXPECT_EQ(all.size(), c.kept ? 1u : 0u) << c.x << " , " << c.y;
        // One pair at a time, and with its values read beforehand, alike.
        const std::string_view x = numeric::trimmed(c.x), y = numeric::trimmed(c.y);
        PackedPairs one, read;
        packPair(0, x, y, one);
        packReadPair(0, x, y, numeric::readValueText(x), numeric::readValueText(y), read);
        EXPECT_EQ(one.size(), c.kept ? 1u : 0u) << c.x << " , " << c.y;
        EXPECT_EQ(read.size(), c.kept ? 1u : 0u) << c.x << " , " << c.y;
        // The decimals counted as the pairs are packed are those of the texts kept.
        for (const PackedPairs* p : {&all, static_cast<const PackedPairs*>(&one), static_cast<const PackedPairs*>(&read)})
            EXPECT_EQ(p->decimals, dataDecimalPlaces(p->xText, p->yText)) << c.x << " , " << c.y;
        // A zero kept is +0: no "-0" reaches a sum, a sign or a rank.
        for (const PackedPairs* p : {&all, static_cast<const PackedPairs*>(&one), static_cast<const PackedPairs*>(&read)})
            for (std::size_t i = 0; i < p->size(); ++i) {
                EXPECT_FALSE(p->x[i] == 0 && std::signbit(p->x[i])) << c.x;
                EXPECT_FALSE(p->y[i] == 0 && std::signbit(p->y[i])) << c.y;
            }
    }
}

TEST(Packing, KeepsOrderTextsAndValues)
{
    const std::vector<std::string> xs{"1.5", "2", "abc", " 3", "4"};
    const std::vector<std::string> ys{"2.25", "", "7", "4.125 ", "0"};
    const PackedPairs p = packPairs(xs, ys);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p.rows, (std::vector<std::size_t>{0, 3, 4}));
    EXPECT_EQ(p.xText, (std::vector<std::string>{"1.5", "3", "4"}));
    EXPECT_EQ(p.yText, (std::vector<std::string>{"2.25", "4.125", "0"}));
    EXPECT_EQ(p.x, (std::vector<double>{1.5, 3, 4}));
    EXPECT_EQ(p.y, (std::vector<double>{2.25, 4.125, 0}));
}

TEST(DecimalPlaces, OfTextsAndData)
{
    EXPECT_EQ(decimalPlacesOf("12.50"), 2);
    EXPECT_EQ(decimalPlacesOf("3"), 0);
    EXPECT_EQ(decimalPlacesOf("100."), 0);
    EXPECT_EQ(decimalPlacesOf("-0.125"), 3);
    EXPECT_EQ(decimalPlacesOf("1.2.345"), 3);  // after the last point
    const std::vector<std::string> xs{"1", "2.5", "3.1"}, ys{"1.125", "2", "3"};
    EXPECT_EQ(dataDecimalPlaces(xs, ys), 3);
    EXPECT_EQ(dataDecimalPlaces(ys, xs), 3);
    const std::vector<std::string> none;
    EXPECT_EQ(dataDecimalPlaces(none, none), -1);
    // The packing counts the decimals of the pairs it keeps, and only theirs.
    const std::vector<std::string> withDropped{"1.12345", "2.5", "3.1"}, beside{"n.d.", "2", "3"};
    EXPECT_EQ(packPairs(xs, ys).decimals, 3);
    EXPECT_EQ(packPairs(withDropped, beside).decimals, 1);
    EXPECT_EQ(packPairs(none, none).decimals, -1);
}

}  // namespace

namespace {

// The values of the texts are read by the program-wide number rules: a text
// too large for any number is no usable value and its row goes.
TEST(Packing, ValuesReadByTheNumberRules)
{
    const std::vector<std::string> xs{"1E400", "1.5e1", "&H10", "3.5kg", "7"};
    const std::vector<std::string> ys{"5", "2", "3", "4", "1D2"};
    const PackedPairs p = packPairs(xs, ys);
    EXPECT_EQ(p.rows, (std::vector<std::size_t>{1, 2, 3, 4}));
    EXPECT_EQ(p.x, (std::vector<double>{15, 16, 3.5, 7}));
    EXPECT_EQ(p.y, (std::vector<double>{2, 3, 4, 100}));
}

}  // namespace
