/*
 * Builds the fixed-width rows of the data list and reads the X and Y texts back out of them by
 * byte position. Writer and readers share one layout, counted in CP932 bytes, so a change of a
 * width in append must be matched in xPart and yPart. Pure ASCII text takes a direct path, as its
 * characters are one byte each; other text goes through the cp932 helpers.
 */
#include "entry/list_row.h"

#include <cstdio>

#include "numeric/cp932.h"
#include "numeric/text.h"

namespace korvel::data {
namespace {

bool ascii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The value trimmed, then cut or padded to exactly 10 bytes.
void appendColumn(std::string& out, std::string_view value)
{
    const std::string t = num::trim(value);
    int bytes;
    if (ascii(t)) {
        const size_t n = t.size() < VALUE_COLUMN_BYTES ? t.size() : VALUE_COLUMN_BYTES;
        out.append(t, 0, n);
        bytes = static_cast<int>(n);
    } else {
        // The padding below is counted from the CP932 length of what was kept, not from
        // cut.size().
        const std::string cut = cp932::leftBytes(t, VALUE_COLUMN_BYTES);
        out += cut;
        bytes = cp932::byteLength(cut);
    }
    out.append(static_cast<size_t>(VALUE_COLUMN_BYTES - bytes), ' ');
}

std::string part(std::string_view row, int start1, int count)
{
    if (ascii(row)) {
        const size_t from = static_cast<size_t>(start1 - 1);
        // Past the end substr would throw; a short row gives an empty part instead.
        if (from >= row.size()) return {};
        return std::string(row.substr(from, static_cast<size_t>(count)));
    }
    return cp932::midBytes(row, start1, count);
}

}  // namespace

// Number and bar fill bytes 1-9, X 10-19, the second bar 20-22, Y 23-32 and blanks 33-60. This
// holds for i up to 99999; a sixth digit shifts the columns.
void DataListRow::append(std::string& out, int i, std::string_view x, std::string_view y)
{
    char number[16];
    std::snprintf(number, sizeof number, " %5d | ", i);
    out += number;
    appendColumn(out, x);
    out += " | ";
    appendColumn(out, y);
    out.append(28, ' ');
}

std::string DataListRow::make(int i, std::string_view x, std::string_view y)
{
    std::string row;
    row.reserve(LIST_ROW_BYTES);
    append(row, i, x, y);
    return row;
}

// Bytes 9-20: the X column with the blank on either side, which xText trims off.
std::string DataListRow::xPart(std::string_view row) { return part(row, 9, 12); }
std::string DataListRow::yPart(std::string_view row) { return part(row, 22, 14); }
std::string DataListRow::xText(std::string_view row) { return num::trim(xPart(row)); }
std::string DataListRow::yText(std::string_view row) { return num::trim(yPart(row)); }
bool DataListRow::xBlank(std::string_view row) { return num::isBlank(xPart(row)); }
bool DataListRow::yBlank(std::string_view row) { return num::isBlank(yPart(row)); }

}  // namespace korvel::data
