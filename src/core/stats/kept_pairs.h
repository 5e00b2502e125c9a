#pragma once
// The pairs that remain when a window leaves its screened outliers out.
#include <cstddef>
#include <span>
#include <vector>

namespace stats {

// Pair numbers 1..pairCount that are not in `listed`, in ascending order, in
// one pass over the pairs: entries outside 1..pairCount and repeated entries
// are harmless.
std::vector<int> keptPairNumbers(int pairCount, std::span<const int> listed);

}  // namespace stats
