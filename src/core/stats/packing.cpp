#include "core/stats/packing.h"

#include <algorithm>
#include <optional>

#include "core/numeric/cp932.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"

namespace stats {

bool isZeroText(std::string_view text)
{
    const numeric::TextReading r = numeric::readText(text);
    return r.wholeNumber && r.value && *r.value == 0.0;
}

std::optional<double> packValue(std::string_view text)
{
    return numeric::readValueInRange(text);  // a number beyond any range is no usable value
}

void packPair(std::size_t row, std::string_view x, std::string_view y, PackedPairs& out)
{
    if (x.empty() || y.empty()) return;
    const numeric::ValueReading xr = numeric::readValueText(x);
    if (!xr.number.value) return;
    packReadPair(row, x, y, xr, numeric::readValueText(y), out);
}

void packReadPair(std::size_t row, std::string_view x, std::string_view y, const numeric::ValueReading& xRead,
                  const numeric::ValueReading& yRead, PackedPairs& out)
{
    const numeric::TextReading& xr = xRead.number;
    const numeric::TextReading& yr = yRead.number;
    if (x.empty() || y.empty() || !xr.value || !yr.value) return;
    // A missing value ("n.d.", "<0.5") reads as 0 like any text without a
    // number; beside a zero written as one it would make a pair of (0, 0).
    if (!xr.startsNumber || !yr.startsNumber) return;
    // A value of 0 is a measured 0 however it is spelled ("-0.0" is what an
    // instrument writes for a value rounded to zero from below); only a text
    // that merely begins with a 0 ("0.O5") is no measurement (isZeroText).
    if ((*xr.value == 0.0 && !xr.wholeNumber) || (*yr.value == 0.0 && !yr.wholeNumber)) return;
    out.rows.push_back(row);
    out.xText.emplace_back(x);
    out.yText.emplace_back(y);
    out.x.push_back(*xr.value);
    out.y.push_back(*yr.value);
    out.decimals = std::max({out.decimals, xRead.decimals, yRead.decimals});
}

void reservePacked(PackedPairs& p, std::size_t n)
{
    p.rows.reserve(n);
    p.xText.reserve(n);
    p.yText.reserve(n);
    p.x.reserve(n);
    p.y.reserve(n);
}

PackedPairs packPairs(std::span<const std::string> xTexts, std::span<const std::string> yTexts)
{
    PackedPairs out;
    const std::size_t n = std::min(xTexts.size(), yTexts.size());
    reservePacked(out, n);
    for (std::size_t i = 0; i < n; ++i) packPair(i, numeric::trimmed(xTexts[i]), numeric::trimmed(yTexts[i]), out);
    return out;
}

int decimalPlacesOf(std::string_view t) { return numeric::decimalCount(t); }

int dataDecimalPlaces(std::span<const std::string> xTexts, std::span<const std::string> yTexts)
{
    int d = -1;
    for (const std::string& t : xTexts) d = std::max(d, decimalPlacesOf(t));
    for (const std::string& t : yTexts) d = std::max(d, decimalPlacesOf(t));
    return d;
}

}  // namespace stats
