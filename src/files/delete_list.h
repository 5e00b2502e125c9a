#pragma once
// The deletion list DELETE_1 that the main program hands to the clean-up
// program at exit: one record per file to delete, the full path between
// double quotes, CR LF.
#include "files/file_io.h"

#include <optional>
#include <string>
#include <vector>

namespace files {

inline constexpr const char* DELETE_LIST_NAME = "DELETE_1";
// The clean-up program keeps at most this many entries of one list.
inline constexpr int DELETE_LIST_CAPACITY = 5000;

// Replaces the list file with one quoted record per path, in order.
WriteResult writeDeleteList(const fs::path& listFile, const std::vector<std::string>& paths);

// The item of one record as the clean-up program reads it (UTF-8 in and out):
// a quoted item is the text up to the next quote, which may be followed only
// by a comma, a colon or the record end (anything else gives ""); an unquoted
// item runs to the first comma or colon. Leading half-width blanks are
// skipped; the item is trimmed.
std::string deleteListItem(std::string_view record);

// The entries of a list file: one per record (a record ends at CR; an LF right
// after it belongs to it), at most DELETE_LIST_CAPACITY. Nothing when the file
// is missing or cannot be read.
std::optional<std::vector<std::string>> readDeleteList(const fs::path& listFile);

}  // namespace files
