#pragma once
// Code page 932 at the edges of the program: texts live in UTF-8 inside,
// and become CP932 bytes only where they meet a file, a byte count or a cut.
#include <optional>
#include <string>
#include <string_view>

namespace cp932 {

// UTF-8 -> CP932 bytes. The micro sign is written as the Greek μ, as a
// Japanese system converts it. Characters CP932 cannot hold become '?': a
// text typed by the user is screened first (firstUnheld), so that no such
// '?' is ever written without a word.
std::string fromUtf8(std::string_view utf8);
// CP932 bytes -> UTF-8. Bytes that do not decode become U+FFFD.
std::string toUtf8(std::string_view bytes);
// Length of a UTF-8 text counted in CP932 bytes (a full-width character is 2).
int byteLength(std::string_view utf8);
// The first n CP932 bytes of a UTF-8 text, never splitting a double-byte
// character (a character that would straddle the cut is left out).
std::string leftBytes(std::string_view utf8, int n);
// Bytes n+1.. (1-based start like MID$), never splitting a character: a
// character that straddles the start is left out.
std::string midBytes(std::string_view utf8, int start1, int count = -1);

// The text as code page 932 holds it: each character that the code page
// holds as another (the micro sign as the Greek μ, the wave dash as the
// full-width tilde) becomes that one; characters it cannot hold stay as they
// are.
std::string heldText(std::string_view utf8);
// The first character of the text that code page 932 cannot hold (its UTF-8
// bytes), or nothing when it holds them all. U+FFFD, which stands for bytes
// read from a file that no character gives, counts as held: the file holds
// those bytes, and the writers keep them.
std::optional<std::string> firstUnheld(std::string_view utf8);

// True when every byte is below 0x80: the text reads the same in UTF-8 and
// code page 932, one byte a character.
bool isAscii(std::string_view text);

// True when the UTF-8 text holds a character that takes two bytes in code
// page 932 (lead byte 0x81-0x9F or 0xE0-0xFC): a value of a data file that is
// no number.
bool holdsDoubleByte(std::string_view utf8);

}  // namespace cp932
