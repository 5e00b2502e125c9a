#include "core/stats/kept_pairs.h"

namespace stats {

std::vector<int> keptPairNumbers(int pairCount, std::span<const int> listed)
{
    if (pairCount <= 0) return {};
    // A mark per pair instead of a search of the list for every pair: 40,000
    // pairs against 5,000 listed stays one pass over each.
    std::vector<char> out(static_cast<std::size_t>(pairCount) + 1, 0);
    for (int k : listed)
        if (k >= 1 && k <= pairCount) out[static_cast<std::size_t>(k)] = 1;
    std::vector<int> kept;
    kept.reserve(static_cast<std::size_t>(pairCount));
    for (int i = 1; i <= pairCount; ++i)
        if (!out[static_cast<std::size_t>(i)]) kept.push_back(i);
    return kept;
}

}  // namespace stats
