#pragma once
// From the value texts of the data list to the pairs the calculation uses.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/numeric/number_read.h"

namespace stats {

// The pairs kept from the list, in list order.
struct PackedPairs {
    std::vector<std::size_t> rows;   // 0-based index of each kept row in the input
    std::vector<std::string> xText;  // trimmed texts as kept
    std::vector<std::string> yText;
    std::vector<double> x;  // leading-number values of the texts
    std::vector<double> y;
    // The most decimals written in xText and yText (dataDecimalPlaces of
    // them, -1 for none), counted as the pairs are packed.
    int decimals = -1;
    std::size_t size() const { return rows.size(); }
};

// A text that is one number to its end and reads as 0: "0", "-0", "+0",
// "0.", ".0", "-0.00", "00", "0e0" alike; not "0.O5" or "0 5".
bool isZeroText(std::string_view text);

// Keeps a pair when both texts start a number and each value of 0 is
// written as a zero text; a text that is not a number ("n.d.", "<0.5",
// "-", blank) or a value beyond any range drops the row, whatever the other
// text holds. The values kept are never -0.
PackedPairs packPairs(std::span<const std::string> xTexts, std::span<const std::string> yTexts);

// The same rule one pair of trimmed texts at a time, for readers that hold
// the texts elsewhere: appends pair `row` to `out` when kept.
void packPair(std::size_t row, std::string_view x, std::string_view y, PackedPairs& out);
// The same for texts read already, `xRead` and `yRead` as
// numeric::readValueText gives them: the texts are not read again.
void packReadPair(std::size_t row, std::string_view x, std::string_view y, const numeric::ValueReading& xRead,
                  const numeric::ValueReading& yRead, PackedPairs& out);
// The value of a trimmed text for packing; nothing for a number beyond any range.
std::optional<double> packValue(std::string_view text);
void reservePacked(PackedPairs& p, std::size_t n);

// Pairs 0..n-1 packed by `packPart(from, to, out)`, which appends the kept
// pairs of from..to-1 to `out` in order: a long run in parts side by side,
// each into its own PackedPairs, joined in order, as the parts packed one
// after the other. packPart must touch nothing that another part writes.
PackedPairs packInParts(std::size_t n, const std::function<void(std::size_t, std::size_t, PackedPairs&)>& packPart);

// Decimals written in a text: the characters after its last "." (0 without).
int decimalPlacesOf(std::string_view text);

// The most decimals written in any of the texts; -1 when there are none.
int dataDecimalPlaces(std::span<const std::string> xTexts, std::span<const std::string> yTexts);

}  // namespace stats
