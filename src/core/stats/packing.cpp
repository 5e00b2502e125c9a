#include "core/stats/packing.h"

#include <algorithm>
#include <optional>

#include "core/numeric/cp932.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "core/stats/at_once.h"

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
    // A missing value beside a zero written as one would make a pair of
    // (0, 0); a value of 0 is a measured 0 however it is spelled ("-0.0" is
    // what an instrument writes for a value rounded to zero from below).
    if (x.empty() || y.empty() || !numeric::isMeasurement(xr) || !numeric::isMeasurement(yr)) return;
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

PackedPairs packInParts(std::size_t n, const std::function<void(std::size_t, std::size_t, PackedPairs&)>& packPart)
{
    const std::size_t parts = worthSplitting(n) ? partsFor(n, 4096, 8) : 1;
    std::vector<PackedPairs> packed(parts);
    const auto pack = [&](std::size_t k) {
        const std::size_t from = partStart(n, parts, k), to = partStart(n, parts, k + 1);
        // Packed on the part's own stack, not beside the other parts': the
        // ends of vectors that grow side by side would share cache lines.
        PackedPairs kept;
        // The first part's pairs are the start of the whole: room for all.
        reservePacked(kept, k == 0 ? n : to - from);
        packPart(from, to, kept);
        packed[k] = std::move(kept);
    };
    if (parts == 1) {
        pack(0);
        return std::move(packed[0]);
    }
    atOnce(parts, pack);
    // The first part holds room for all: the others' pairs go after it, each
    // part's into its own stretch, side by side again.
    PackedPairs kept = std::move(packed[0]);
    std::vector<std::size_t> at(parts + 1, kept.size());
    for (std::size_t k = 1; k < parts; ++k) {
        at[k + 1] = at[k] + packed[k].size();
        kept.decimals = std::max(kept.decimals, packed[k].decimals);
    }
    const std::size_t total = at[parts];
    kept.rows.resize(total);
    kept.xText.resize(total);
    kept.yText.resize(total);
    kept.x.resize(total);
    kept.y.resize(total);
    atOnce(parts - 1, [&](std::size_t j) {
        PackedPairs& p = packed[j + 1];
        const auto put = [&](auto& to, auto& from) {
            std::move(from.begin(), from.end(), to.begin() + static_cast<std::ptrdiff_t>(at[j + 1]));
        };
        put(kept.rows, p.rows);
        put(kept.xText, p.xText);
        put(kept.yText, p.yText);
        put(kept.x, p.x);
        put(kept.y, p.y);
    });
    return kept;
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
