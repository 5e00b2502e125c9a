#pragma once
// Blank handling of the program's texts (UTF-8 inside the program).
//
// A blank is the half-width blank U+0020 or the full-width blank U+3000 (bytes
// 0x81 0x40 in code page 932) and nothing else: tabs, CR and LF are ordinary
// characters and stay. A text is blank when nothing is left after trimming.
#include <string>
#include <string_view>

namespace numeric {

// Removes blanks at both ends / at the start only / at the end only.
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);
// The trimmed part of the text itself, for readers that copy nothing.
std::string_view trimmed(std::string_view text);

// True when the text is empty after trim().
bool isBlank(std::string_view text);

// Decimals written in a typed value: the code page 932 length of what follows
// the last "." of the trimmed text; 0 without a ".". "12.50" -> 2, "3" -> 0,
// "100." -> 0, "-0.125" -> 3.
int decimalCount(std::string_view text);

// `text` without a leading UTF-8 byte-order mark (some editors put one before
// the first line; it is no part of the first value).
std::string_view withoutByteOrderMark(std::string_view text);

// A box's text as shown: an unconfirmed line break (CR, LF) is not part of it.
std::string withoutLineBreaks(std::string_view text);

}  // namespace numeric
