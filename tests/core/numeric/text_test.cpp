/*
 * Checks with tables of texts which characters trimming takes off the ends of a text, and how many
 * decimals a typed number shows.
 */
#include <gtest/gtest.h>

#include "core/numeric/text.h"

namespace {

const std::string kWide = "\xE3\x80\x80";  // U+3000

TEST(Trim, OnlyHalfAndFullWidthBlanks)
{
    // Line ends and tabs stop the trimming: " \r\n " loses its two spaces and keeps "\r\n".
    const std::pair<std::string, std::string> cases[] = {
        {" a b ", "a b"},
        {kWide + "a" + kWide, "a"},
        {" " + kWide + " x " + kWide + kWide, "x"},
        {"\ta\t", "\ta\t"},
        {"a\r\n", "a\r\n"},
        {" \r\n ", "\r\n"},
        {"  " + kWide + " ", ""},
        {"", ""},
        {"計算 " + kWide, "計算"},
        {"a" + kWide + "b", "a" + kWide + "b"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(numeric::trim(in), out) << '"' << in << '"';
    EXPECT_EQ(numeric::trimLeft(" " + kWide + "a "), "a ");
    EXPECT_EQ(numeric::trimRight(" a" + kWide + " "), " a");
    EXPECT_TRUE(numeric::isBlank(kWide + " "));
    EXPECT_TRUE(numeric::isBlank(""));
    EXPECT_FALSE(numeric::isBlank(" \t"));
}

TEST(Trim, DecimalsOfATypedValue)
{
    // Trailing zeros count and blanks do not; "1.2.34" gives 2 for "34", where stopping at the
    // second point would give 1.
    const std::pair<const char*, int> cases[] = {
        {"12.50", 2},  {"3", 0},  {"100.", 0}, {"-0.125", 3}, {" 1.5 ", 1},
        {"1.2.34", 2}, {".5", 1}, {"", 0},     {"0.0000", 4},
    };
    for (auto [t, d] : cases) EXPECT_EQ(numeric::decimalCount(t), d) << '"' << t << '"';
}

}  // namespace
