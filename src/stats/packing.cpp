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

// The window of a row from 1-based byte position `start`, `count` bytes long.
// Rows are single-byte text almost always; only a row holding double-byte
// characters needs the byte-exact cut.
std::string rowWindow(std::string_view row, int start, int count) {
    const std::size_t end = std::min(row.size(), static_cast<std::size_t>(start - 1 + count));
    bool ascii = true;
    for (std::size_t i = 0; i < end; ++i) {
        if (static_cast<unsigned char>(row[i]) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii) return num::trim(cp932::midBytes(row, start, count));
    if (row.size() < static_cast<std::size_t>(start)) return {};
    return num::trim(row.substr(start - 1, end - (start - 1)));
}

// Applies the keep rule to one pair of trimmed texts.
void packOne(std::size_t row, std::string x, std::string y, PackedPairs& out) {
    if (x.empty() || y.empty()) return;
    double xv = 0.0, yv = 0.0;
    try {
        xv = num::val(x);
        yv = num::val(y);
    } catch (const num::OverflowError&) {
        return;  // a number beyond any range is no usable value: the row goes
    }
    if (!isZeroText(x) && !isZeroText(y) && (xv == 0.0 || yv == 0.0)) return;
    out.rows.push_back(row);
    out.xText.push_back(std::move(x));
    out.yText.push_back(std::move(y));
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

std::string listRowXText(std::string_view row) { return rowWindow(row, 9, 12); }

std::string listRowYText(std::string_view row) { return rowWindow(row, 22, 14); }

PackedPairs packPairs(std::span<const std::string> xTexts, std::span<const std::string> yTexts) {
    PackedPairs out;
    const std::size_t n = std::min(xTexts.size(), yTexts.size());
    reserve(out, n);
    for (std::size_t i = 0; i < n; ++i)
        packOne(i, num::trim(xTexts[i]), num::trim(yTexts[i]), out);
    return out;
}

PackedPairs packListRows(std::span<const std::string> rows) {
    PackedPairs out;
    reserve(out, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        packOne(i, listRowXText(rows[i]), listRowYText(rows[i]), out);
    return out;
}

int decimalPlacesOf(std::string_view t) { return num::decimalCount(t); }

int dataDecimalPlaces(std::span<const std::string> xTexts, std::span<const std::string> yTexts) {
    int d = -1;
    for (const std::string& t : xTexts) d = std::max(d, decimalPlacesOf(t));
    for (const std::string& t : yTexts) d = std::max(d, decimalPlacesOf(t));
    return d;
}

}  // namespace stats
