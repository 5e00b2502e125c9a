// The lambda rule: the text the lambda box keeps and the value the formulas use.
#include <gtest/gtest.h>

#include <utility>

#include "core/numeric/lambda_text.h"

namespace {

using numeric::checkLambdaText;
using numeric::lambdaValue;

TEST(LambdaText, Checks)
{
    const std::pair<const char*, const char*> cases[] = {
        // A table laid out by hand.
        // clang-format off
        {"abc", "1.00"},     {"0", "1.00"},          {"-1", "1.00"},     {"1000.5", "1.00"},
        {"1000", "1000.00"}, {"0.001", "0.001"},     {"12.5000000", "1.00"}, {"2", "2.00"},
        {"0.5", "0.5"},      {"  2.5  ", "2.5"},     {"", "1.00"},       {"999999999", "1.00"},
        {"123456789", "1.00"}, {"12.345678", "12.345678"}, {"\xE3\x80\x80" "3" "\xE3\x80\x80", "3.00"},
        // clang-format on
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(checkLambdaText(in), out) << in;
    EXPECT_EQ(lambdaValue("1.00"), 1.0);
    EXPECT_EQ(lambdaValue("2.5"), 2.5);
}

}  // namespace
