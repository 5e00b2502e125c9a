#pragma once
// The Enter-commit convention of the program's entry boxes: Enter puts CR LF
// into the box's text, and the change handler commits only when it finds one.
// A line break a paste brought is a lone LF (platform/edit_text.h): it
// commits nothing, and stays in the text the commit judges.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Looks for the first CR immediately followed by LF in the untrimmed text.
// None: nothing to commit (a lone CR or LF does not count). Otherwise that one
// pair is removed, the halves are joined (a later line break stays) and the
// result is trimmed of half-width and full-width blanks, at both ends or at
// the end only, unless the box keeps its blanks as typed.
enum class CommitBlanks { Trim, TrimRight, Keep };
std::optional<std::string> splitCommit(std::string_view text, CommitBlanks blanks = CommitBlanks::Trim);

}  // namespace platform
