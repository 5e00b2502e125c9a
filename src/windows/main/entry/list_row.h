#pragma once
// The row of the data list LIST1: the list carries the pairs between two
// calculations, so every writer builds its rows here and every reader takes
// the X and Y texts back out here. 60 bytes (code page 932):
//   byte 1 blank, 2-6 the pair number right-aligned, 7-9 " | ",
//   10-19 the X text trimmed, cut or padded to 10 bytes, 20-22 " | ",
//   23-32 the Y text likewise, 33-60 blanks.
// The X part is bytes 9-20 and the Y part bytes 22-35.
#include <string>
#include <string_view>
#include <utility>

namespace windows::main::entry {

inline constexpr int LIST_ROW_BYTES = 60;
inline constexpr int VALUE_COLUMN_BYTES = 10;

struct DataListRow {
    // The row of pair i (1..99999).
    static std::string make(int i, std::string_view x, std::string_view y);
    // Appends the row to `out` (no allocation per row when `out` has room).
    static void append(std::string& out, int i, std::string_view x, std::string_view y);
    // Makes `row` the row of pair i, using the room it has.
    static void assign(std::string& row, int i, std::string_view x, std::string_view y);

    // Bytes 9-20 and 22-35 of a row as they stand (12 and 14 bytes for a full
    // row; a short or empty row gives what is there).
    static std::string xPart(std::string_view row);
    static std::string yPart(std::string_view row);
    // The same, trimmed: the value texts as the calculation reads them.
    static std::string xText(std::string_view row);
    static std::string yText(std::string_view row);
    // Both value texts as xText and yText give them, without a copy: views
    // into the row when it is of single-byte characters, else into the
    // scratch strings.
    static std::pair<std::string_view, std::string_view> texts(std::string_view row, std::string& xScratch,
                                                               std::string& yScratch);
    static bool xBlank(std::string_view row);
    static bool yBlank(std::string_view row);
};

}  // namespace windows::main::entry
