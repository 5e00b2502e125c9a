#pragma once
// From the value texts of the data list to the pairs the calculation uses.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// The pairs kept from the list, in list order.
struct PackedPairs {
    std::vector<std::size_t> rows;    // 0-based index of each kept row in the input
    std::vector<std::string> xText;   // trimmed texts as kept
    std::vector<std::string> yText;
    std::vector<double> x;            // leading-number values of the texts
    std::vector<double> y;
    std::size_t size() const { return rows.size(); }
};

// "0", "0.0", "0.00", "0.000" and "0.0000": a zero the user meant to enter.
bool isZeroText(std::string_view text);

// Keeps a pair when both texts are non-empty after trimming and either the
// first zero text decides (X, then Y), or neither value is 0. Any other zero
// (-0, 00, .0, "0.") and any text that is not a number drop the row.
PackedPairs packPairs(std::span<const std::string> xTexts, std::span<const std::string> yTexts);

// Decimals written in a text: the characters after its last "." (0 without).
int decimalPlacesOf(std::string_view text);

// The most decimals written in any of the texts; -1 when there are none.
int dataDecimalPlaces(std::span<const std::string> xTexts, std::span<const std::string> yTexts);

}  // namespace stats
