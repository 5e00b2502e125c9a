#pragma once
// The replication count of the bootstrap as the window's box holds it.
#include <string>
#include <string_view>

namespace windows::evaluation {

inline constexpr const char* kReplicationDefault = "500";
inline constexpr int kReplicationMin = 20;
inline constexpr int kReplicationMax = 3000;
inline constexpr int kReplicationMaxBytes = 9;  // code page 932 bytes

struct Replications {
    std::string text;      // what the box is to show, trimmed
    int count = 0;         // the replications that text asks for
    bool refused = false;  // out of range or too long: the user is told
};

// `countText` is the count as typed (trimmed by the caller), `valueText` the
// text whose value counts (the untrimmed box for the button). A value outside
// 20..3000 or a text longer than 9 bytes is refused and becomes "500"; a "."
// anywhere gives "500" silently; anything after the number ("250abc") stays.
Replications checkReplications(std::string_view countText, std::string_view valueText);

}  // namespace windows::evaluation
