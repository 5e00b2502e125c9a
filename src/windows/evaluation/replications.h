#pragma once
// The replication count of the bootstrap as the window's box holds it.
#include <optional>
#include <string>
#include <string_view>

namespace windows::evaluation {

inline constexpr const char* kReplicationDefault = "500";
inline constexpr int kReplicationMin = 20;
inline constexpr int kReplicationMax = 3000;
inline constexpr int kReplicationMaxBytes = 9;  // code page 932 bytes

// The replications a count text asks for: one number (numeric::isOneNumber)
// that is a whole count, written without a point, of at most 9 bytes, from
// 20 to 3000. Nothing for any other text ("600x", "600 7", "6e2", "250.0",
// "1,000", "19"), which the count's Enter and 再計算 refuse: no count is
// taken at the number a text starts with.
std::optional<int> replicationCount(std::string_view text);

}  // namespace windows::evaluation
