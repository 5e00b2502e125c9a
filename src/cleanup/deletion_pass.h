#pragma once
// The deletion pass over the deletion lists. List entries are read as the
// main program writes them (files::storedPathFromBytes); the name is used
// unchanged otherwise (a relative one is relative to the current folder) and
// never goes through a shell. The paths of the list files themselves are
// file-system names.
#include <functional>
#include <string>
#include <vector>

namespace cleanup {

// The existence test of a list file: a regular file (not a folder, not a
// link) found under exactly that name. A name holding "*" or "?" is never
// looked up (files::deletableThroughList).
bool isRegularFile(const std::string& path);

// Only what the main program can have listed is ever deleted: a listed
// file-system name that names a regular file whose name ends in ".VSC" or
// ".HDI", in either letter case, and that is not read-only.
bool isListedSideFile(const std::string& name);

// Processes one list file: reads all its records first, then deletes each
// listed side file that exists, in list order, pausing after every entry, and
// finally deletes the list itself. A list without any record (or one that
// cannot be read) stays. Failures are passed over silently.
void processListFile(const std::string& listPath, const std::function<void()>& pauseAfterEntry);

// The list files in the order they are processed: the current folder's, then
// the two per-user copies of the install folder under `userHome`.
std::vector<std::string> listFiles(const std::string& userHome);

}  // namespace cleanup
