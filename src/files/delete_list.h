#pragma once
// The deletion list DELETE_1 that the main program hands to the clean-up
// program at exit: one record per file to delete, the full path between
// double quotes, CR LF.
#include "files/file_io.h"

#include <cstddef>
#include <functional>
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

namespace files {

// Limits of the deletion list: settings side files are listed while it holds
// fewer than 999 entries, title side files while it holds fewer than 1,009.
inline constexpr std::size_t DELETE_LIST_SETTINGS_LIMIT = 999;
inline constexpr std::size_t DELETE_LIST_LIMIT = 1009;

// One pass of the data-folder tidying at exit: appends to `list` every
// settings side file of `folder` that has no data file of the same base name
// (names compared without regard to case; hidden files, whose names begin
// with a dot, are never listed, though a hidden data file still counts), then
// the title side file of each one taken, in the same order. An empty folder
// means the current folder, and its entries are then bare file names.
void appendOrphanSideFiles(const fs::path& folder, std::vector<std::string>& list);

// The clean-up program's work on one list file: reads all its entries, then
// deletes every entry that names an existing file (not a folder, and never a
// name holding '*' or '?'), calling `afterEntry` after each entry; finally
// deletes the list file itself. A list file without records stays. Returns the
// number of files deleted.
int processDeleteList(const fs::path& listFile, const std::function<void()>& afterEntry = {});

}  // namespace files
