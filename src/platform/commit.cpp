#include "platform/commit.h"

#include "numeric/text.h"

namespace korvel {

std::optional<std::string> splitCommit(std::string_view text)
{
    const auto at = text.find("\r\n");
    if (at == std::string_view::npos) return std::nullopt;
    std::string joined(text.substr(0, at));
    joined.append(text.substr(at + 2));
    return num::trim(joined);
}

}  // namespace korvel
