#include "windows/main/entry/list_row.h"

#include <charconv>
#include <cstring>

#include "core/numeric/cp932.h"
#include "core/numeric/text.h"

namespace windows::main::entry {
namespace {

// Where the X and Y parts lie in a row: first byte (from 1) and length.
constexpr int X_START = 9, X_BYTES = 12;
constexpr int Y_START = 22, Y_BYTES = 14;
// Where a row of single-byte characters has its bars and values (from 0).
constexpr size_t NUMBER_END = 6, X_BAR = 7, X_VALUE = 9, Y_BAR = 20, Y_VALUE = 22;

// The trimmed value cut or padded to exactly 10 bytes.
void appendColumn(std::string& out, std::string_view t)
{
    int bytes;
    if (cp932::isAscii(t)) {
        const size_t n = t.size() < VALUE_COLUMN_BYTES ? t.size() : VALUE_COLUMN_BYTES;
        out.append(t, 0, n);
        bytes = static_cast<int>(n);
    } else {
        const std::string cut = cp932::leftBytes(t, VALUE_COLUMN_BYTES);
        out += cut;
        bytes = cp932::byteLength(cut);
    }
    out.append(static_cast<size_t>(VALUE_COLUMN_BYTES - bytes), ' ');
}

// The cut of a value (ten bytes at most) is of single-byte characters.
bool singleBytes(std::string_view cut)
{
    unsigned char any = 0;
    for (const char c : cut) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// Bytes start1.. of a row of single-byte characters, without a copy.
std::string_view asciiPart(std::string_view row, int start1, int count)
{
    const size_t from = static_cast<size_t>(start1 - 1);
    if (from >= row.size()) return {};
    return row.substr(from, static_cast<size_t>(count));
}

std::string part(std::string_view row, int start1, int count)
{
    if (cp932::isAscii(row)) return std::string(asciiPart(row, start1, count));
    return cp932::midBytes(row, start1, count);
}

// The trimmed value text of a part; every calculation reads each row this
// way, so a row of single-byte characters is cut and trimmed in place.
std::string valueText(std::string_view row, int start1, int count)
{
    if (cp932::isAscii(row)) return std::string(numeric::trimmed(asciiPart(row, start1, count)));
    return numeric::trim(cp932::midBytes(row, start1, count));
}

}  // namespace

void DataListRow::append(std::string& out, int i, std::string_view x, std::string_view y)
{
    // Every row of a data set passes here: a row of single-byte texts is
    // written in place into 60 blanks, " %5d | " by hand.
    const std::string_view tx = numeric::trimmed(x), ty = numeric::trimmed(y);
    const std::string_view cx = tx.substr(0, VALUE_COLUMN_BYTES), cy = ty.substr(0, VALUE_COLUMN_BYTES);
    if (i >= 1 && i <= 99999 && singleBytes(cx) && singleBytes(cy)) {
        const size_t at = out.size();
        out.resize(at + LIST_ROW_BYTES, ' ');
        char* row = out.data() + at;
        char* digit = row + NUMBER_END;
        for (int v = i; v != 0; v /= 10) *--digit = static_cast<char>('0' + v % 10);
        row[X_BAR] = '|';
        std::memcpy(row + X_VALUE, cx.data(), cx.size());
        row[Y_BAR] = '|';
        std::memcpy(row + Y_VALUE, cy.data(), cy.size());
        return;
    }
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
    const size_t n = static_cast<size_t>(end - digits);
    out += ' ';
    if (n < 5) out.append(5 - n, ' ');
    out.append(digits, n);
    out += " | ";
    appendColumn(out, tx);
    out += " | ";
    appendColumn(out, ty);
    out.append(28, ' ');
}

void DataListRow::assign(std::string& row, int i, std::string_view x, std::string_view y)
{
    row.clear();
    row.reserve(LIST_ROW_BYTES);
    append(row, i, x, y);
}

std::string DataListRow::make(int i, std::string_view x, std::string_view y)
{
    std::string row;
    assign(row, i, x, y);
    return row;
}

std::string DataListRow::xPart(std::string_view row) { return part(row, X_START, X_BYTES); }
std::string DataListRow::yPart(std::string_view row) { return part(row, Y_START, Y_BYTES); }
std::string DataListRow::xText(std::string_view row) { return valueText(row, X_START, X_BYTES); }
std::string DataListRow::yText(std::string_view row) { return valueText(row, Y_START, Y_BYTES); }
std::pair<std::string_view, std::string_view> DataListRow::texts(std::string_view row, std::string& xScratch,
                                                                 std::string& yScratch)
{
    if (cp932::isAscii(row))
        return {numeric::trimmed(asciiPart(row, X_START, X_BYTES)),
                numeric::trimmed(asciiPart(row, Y_START, Y_BYTES))};
    xScratch = xText(row);
    yScratch = yText(row);
    return {xScratch, yScratch};
}
bool DataListRow::xBlank(std::string_view row) { return numeric::isBlank(xPart(row)); }
bool DataListRow::yBlank(std::string_view row) { return numeric::isBlank(yPart(row)); }

}  // namespace windows::main::entry
