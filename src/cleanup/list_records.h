#pragma once
// Reading the deletion list. All texts here are code page 932 bytes, as the
// list file holds them.
#include <string>
#include <string_view>
#include <vector>

namespace cleanup {

// Removes half-width blanks and full-width blanks (0x81 0x40) at both ends.
// Double-byte characters are walked whole, so a trail byte is never taken
// for the start of a blank.
std::string trimBlanks(std::string_view text);

// True when the trimmed text begins with `token`, byte for byte, letter case
// counting; what follows the token is not looked at.
bool beginsWithToken(std::string_view text, std::string_view token);

// Splits a list file into its records. A record ends at CR (an LF right after
// it belongs to the same record end); a lone LF stays inside the record. The
// end of the file ends the last record, and a 0x1A as the file's very last
// byte is the end-of-file mark, not a record.
std::vector<std::string> splitRecords(std::string_view file);

// The record's first item, trimmed. A quoted item runs to the next quote and
// may be followed only by a comma or a colon (anything else yields an empty
// item, which deletes nothing); an unquoted item stops at the first comma or
// colon, so an unquoted drive path gives the drive letter alone.
std::string recordItem(std::string_view record);

}  // namespace cleanup
