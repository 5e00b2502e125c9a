#include "stats/ranks.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>

namespace stats {

bool tieRanks(std::span<const double> values, std::span<double> ranks,
              const CancelPoll& cancelled) {
    assert(ranks.size() >= values.size());
    const std::size_t n = values.size();
    if (cancelRequested(cancelled)) return false;

    // One sort replaces the repeated search for the smallest value left:
    // ordering by value and then by position takes the values in exactly the
    // order that search would (lowest position first among equal values).
    std::vector<std::pair<double, std::uint32_t>> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = {values[i], static_cast<std::uint32_t>(i)};
    std::sort(order.begin(), order.end());
    if (cancelRequested(cancelled)) return false;

    // Groups are runs of the sorted order; the distance is always measured to
    // the run's first value.
    auto closeGroup = [&](std::size_t first, std::size_t end) {
        const double j = static_cast<double>(first + 1);
        const double m = static_cast<double>(end - first);
        const double rank = (2.0 * j + m - 1.0) / 2.0;
        for (std::size_t k = first; k < end; ++k) ranks[order[k].second] = rank;
    };
    double anchor = 1e10;
    std::size_t groupStart = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (cancelRequested(cancelled)) return false;
        const double v = order[k].first;
        if (std::fabs(v - anchor) < kTieTolerance) continue;
        if (k > groupStart) closeGroup(groupStart, k);
        groupStart = k;
        anchor = v;
    }
    if (n > groupStart) closeGroup(groupStart, n);
    return true;
}

std::vector<double> tieRanks(std::span<const double> values) {
    std::vector<double> ranks(values.size());
    tieRanks(values, ranks);
    return ranks;
}

}  // namespace stats
