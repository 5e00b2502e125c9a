#pragma once
// Saving the pairs kept after the outliers are left out: a data file of
// "X,Y" lines named with a mark ("_JK" from the graph window, "_JB" from the
// evaluation window) and its settings side file. The data set stays bound to
// its own file.
#include <string>

namespace platform {
class FormWindow;
}

namespace records {
struct Session;
}  // namespace records

namespace windows::main::filecmd {

using records::Session;

// Asks first, over `owner`; then the save dialog until a name passes or the
// user cancels (which zeroes SAVE_PROMPT_FLAG). Writes N - outlierCount rows
// of OutlierSet.REDUCED_TEXT, never more than REDUCED_COUNT. True when both
// files were written; a failed write is told and ends the command.
bool SAVE_REDUCED_DATA(Session& s, platform::FormWindow& owner, const std::string& mark, int outlierCount);

// The name the dialog proposes for the data set's stem: the file name
// without its extension, the mark put before a remaining extension unless
// the name holds it, then ".CSV".
std::string reducedFileProposal(const std::string& stem, const std::string& mark);

// The name the files get for a chosen path: ".csv"/".CSV" kept, otherwise
// mark + ".CSV" appended; the mark put before the extension when the file
// name lacks it.
std::string reducedFileName(const std::string& chosen, const std::string& mark);

}  // namespace windows::main::filecmd
