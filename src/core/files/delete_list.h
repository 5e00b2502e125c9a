#pragma once
// The deletion list DELETE_1 that the main program hands to the clean-up
// program at exit: one record per file to delete, the full path between
// double quotes, CR LF. The clean-up program reads it with its own reader.
// Both programs include this header, so they agree on what a record holds
// and on which names the clean-up program leaves alone.
#include "core/files/file_io.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace files {

inline constexpr const char* DELETE_LIST_NAME = "DELETE_1";
// Replaces the list file with one quoted record per path, in order, each path
// kept as stored_path.h keeps one: code page 932 where that gives the path
// back, the path's own bytes otherwise, so that a folder whose name code page
// 932 cannot hold is listed as itself and not as a look-alike. A record's
// item (trimmed, without its quotes) reads back with storedPathFromBytes, as
// every list written before reads.
WriteResult writeDeleteList(const fs::path& listFile, const std::vector<std::string>& paths);

// Whether the clean-up program acts on a file of that file-system name: it
// never looks up a name holding a wildcard, so such a file is never deleted
// through the list.
bool deletableThroughList(std::string_view fileSystemName);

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

}  // namespace files
