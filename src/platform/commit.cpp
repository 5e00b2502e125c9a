/*
 * Finds the first CR LF in a box's text, cuts it out and trims what is left as the caller asks.
 */
#include "platform/commit.h"

#include "core/numeric/text.h"

namespace platform {

std::optional<std::string> splitCommit(std::string_view text, CommitBlanks blanks)
{
    const auto at = text.find("\r\n");
    if (at == std::string_view::npos) return std::nullopt;
    std::string joined(text.substr(0, at));
    // With Trim, " 12\r\n3 " joins to " 123 " and returns "123".
    joined.append(text.substr(at + 2));
    switch (blanks) {
    case CommitBlanks::Keep: return joined;
    case CommitBlanks::TrimRight: return numeric::trimRight(joined);
    case CommitBlanks::Trim: break;
    }
    return numeric::trim(joined);
}

}  // namespace platform
