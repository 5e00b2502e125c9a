/*
 * Turns the two columns of value texts into the parallel arrays the calculation reads, and finds
 * how many decimals were written in them. packPairs walks both lists by index and passes each
 * trimmed pair to packOne, which appends to all five vectors or to none, so one index always
 * addresses the same pair.
 */
#include "stats/packing.h"

#include <algorithm>

#include "numeric/cp932.h"
#include "numeric/number_read.h"
#include "numeric/rounding.h"
#include "numeric/text.h"

namespace stats {

bool isZeroText(std::string_view text) {
    return text == "0" || text == "0.0" || text == "0.00" || text == "0.000" || text == "0.0000";
}

namespace {

// Applies the keep rule to one pair of trimmed texts.
void packOne(std::size_t row, std::string_view x, std::string_view y, PackedPairs& out) {
    if (x.empty() || y.empty()) return;
    double xv = 0.0, yv = 0.0;
    try {
        xv = num::val(x);
        yv = num::val(y);
    } catch (const num::OverflowError&) {
        return;  // a number beyond any range is no usable value: the row goes
    }
    // A zero text on either side ends the value test: "0" with "5" is kept, while "-0" with "5"
    // reads as 0 and goes.
    if (!isZeroText(x) && !isZeroText(y) && (xv == 0.0 || yv == 0.0)) return;
    out.rows.push_back(row);
    out.xText.emplace_back(x);
    out.yText.emplace_back(y);
    out.x.push_back(xv);
    out.y.push_back(yv);
}

void reserve(PackedPairs& p, std::size_t n) {
    p.rows.reserve(n);
    p.xText.reserve(n);
    p.yText.reserve(n);
    p.x.reserve(n);
    p.y.reserve(n);
}

}  // namespace

PackedPairs packPairs(std::span<const std::string> xTexts, std::span<const std::string> yTexts) {
    PackedPairs out;
    // Entries of the longer list without a partner are ignored.
    const std::size_t n = std::min(xTexts.size(), yTexts.size());
    reserve(out, n);
    for (std::size_t i = 0; i < n; ++i)
        packOne(i, num::trimmed(xTexts[i]), num::trimmed(yTexts[i]), out);
    return out;
}

int decimalPlacesOf(std::string_view t) { return num::decimalCount(t); }

int dataDecimalPlaces(std::span<const std::string> xTexts, std::span<const std::string> yTexts) {
    // Starts below any real count: "12" and "3.45" give 2, "12" alone gives 0.
    int d = -1;
    for (const std::string& t : xTexts) d = std::max(d, decimalPlacesOf(t));
    for (const std::string& t : yTexts) d = std::max(d, decimalPlacesOf(t));
    return d;
}

}  // namespace stats
