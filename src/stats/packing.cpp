#include "stats/packing.h"

#include <algorithm>

#include "numeric/cp932.h"
#include "stats/number_text.h"

namespace stats {

bool isZeroText(std::string_view text) {
    return text == "0" || text == "0.0" || text == "0.00" || text == "0.000" || text == "0.0000";
}

std::string listRowXText(std::string_view row) {
    return text::trimBlanks(cp932::midBytes(row, 9, 12));
}

std::string listRowYText(std::string_view row) {
    return text::trimBlanks(cp932::midBytes(row, 22, 14));
}

PackedPairs packPairs(std::span<const std::string> xTexts, std::span<const std::string> yTexts) {
    PackedPairs out;
    const std::size_t n = std::min(xTexts.size(), yTexts.size());
    for (std::size_t i = 0; i < n; ++i) {
        std::string x = text::trimBlanks(xTexts[i]);
        std::string y = text::trimBlanks(yTexts[i]);
        if (x.empty() || y.empty()) continue;
        const double xv = text::leadingNumber(x);
        const double yv = text::leadingNumber(y);
        if (!isZeroText(x) && !isZeroText(y) && (xv == 0.0 || yv == 0.0)) continue;
        out.rows.push_back(i);
        out.xText.push_back(std::move(x));
        out.yText.push_back(std::move(y));
        out.x.push_back(xv);
        out.y.push_back(yv);
    }
    return out;
}

PackedPairs packListRows(std::span<const std::string> rows) {
    std::vector<std::string> xs, ys;
    xs.reserve(rows.size());
    ys.reserve(rows.size());
    for (const std::string& row : rows) {
        xs.push_back(listRowXText(row));
        ys.push_back(listRowYText(row));
    }
    return packPairs(xs, ys);
}

int decimalPlacesOf(std::string_view t) {
    const std::string trimmed = text::trimBlanks(t);
    const std::size_t dot = trimmed.rfind('.');
    if (dot == std::string::npos) return 0;
    return cp932::byteLength(std::string_view(trimmed).substr(dot + 1));
}

int dataDecimalPlaces(std::span<const std::string> xTexts, std::span<const std::string> yTexts) {
    int d = -1;
    for (const std::string& t : xTexts) d = std::max(d, decimalPlacesOf(t));
    for (const std::string& t : yTexts) d = std::max(d, decimalPlacesOf(t));
    return d;
}

}  // namespace stats
