#include "core/stats/ranks.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/numeric/written.h"

namespace stats {
namespace {

// Sixteen bytes, not 24 with the value beside them: every pass of the sort
// moves each of them, and the value is the key's to give back.
struct Ranked {
    std::uint64_t key;  // orders like the value
    std::uint32_t position;
};

// An unsigned key that orders like the double (-0 taken as +0, which it
// equals).
std::uint64_t orderKey(double v)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v + 0.0);
    constexpr std::uint64_t sign = std::uint64_t{1} << 63;
    return (bits & sign) ? ~bits : bits | sign;
}

// The value orderKey() was taken of (+0 for -0, which it equals).
double valueOfKey(std::uint64_t key)
{
    constexpr std::uint64_t sign = std::uint64_t{1} << 63;
    return std::bit_cast<double>((key & sign) ? key & ~sign : ~key);
}

// The values with their positions, by value and, among equal values, by
// position. A stable radix sort on the keys: positions go in ascending, and
// a stable sort keeps them so among equal keys. Digits that all values share
// (the exponent bits of data of one magnitude) cost no pass.
std::vector<Ranked> sortedByValue(std::span<const double> values)
{
    const std::size_t n = values.size();
    std::vector<Ranked> a(n), b(n);
    for (std::size_t i = 0; i < n; ++i) a[i] = {orderKey(values[i]), static_cast<std::uint32_t>(i)};
    if (n < 64) {
        std::sort(a.begin(), a.end(), [](const Ranked& l, const Ranked& r) {
            return l.key < r.key || (l.key == r.key && l.position < r.position);
        });
        return a;
    }
    constexpr int kBits = 11;
    constexpr int kPasses = (64 + kBits - 1) / kBits;
    constexpr std::size_t kBuckets = std::size_t{1} << kBits;
    std::vector<std::uint32_t> counts(kPasses * kBuckets, 0);
    for (const Ranked& r : a)
        for (int p = 0; p < kPasses; ++p) ++counts[p * kBuckets + ((r.key >> (p * kBits)) & (kBuckets - 1))];
    for (int p = 0; p < kPasses; ++p) {
        std::uint32_t* c = counts.data() + p * kBuckets;
        const std::size_t first = (a[0].key >> (p * kBits)) & (kBuckets - 1);
        if (c[first] == n) continue;  // one digit for all: the order stands
        std::uint32_t sum = 0;
        for (std::size_t d = 0; d < kBuckets; ++d) {
            const std::uint32_t k = c[d];
            c[d] = sum;
            sum += k;
        }
        for (const Ranked& r : a) b[c[(r.key >> (p * kBits)) & (kBuckets - 1)]++] = r;
        a.swap(b);
    }
    return a;
}

// Only a distance within binary residue of the tolerance needs the written
// values' exact difference; every other one is decided by its double, which
// keeps the sort's pass over 40,000 values as cheap as the sort.
bool tiedWith(double v, double anchor)
{
    const double d = std::fabs(v - anchor);
    const double slack = 1e-9 * std::max({std::fabs(v), std::fabs(anchor), kTieTolerance});
    if (d < kTieTolerance - slack) return true;
    if (d > kTieTolerance + slack) return false;
    return numeric::below(numeric::Written::difference(v, anchor).magnitude(), kTieTolerance);
}

}  // namespace

bool tieRanks(std::span<const double> values, std::span<double> ranks, const CancelPoll& cancelled)
{
    assert(ranks.size() >= values.size());
    const std::size_t n = values.size();
    if (cancelRequested(cancelled)) return false;

    // One sort replaces the repeated search for the smallest value left:
    // ordering by value and then by position takes the values in exactly the
    // order that search would (lowest position first among equal values).
    const std::vector<Ranked> order = sortedByValue(values);
    if (cancelRequested(cancelled)) return false;

    // Groups are runs of the sorted order; the distance is always measured to
    // the run's first value.
    auto closeGroup = [&](std::size_t first, std::size_t end) {
        const double j = static_cast<double>(first + 1);
        const double m = static_cast<double>(end - first);
        const double rank = (2.0 * j + m - 1.0) / 2.0;
        for (std::size_t k = first; k < end; ++k) ranks[order[k].position] = rank;
    };
    double anchor = 1e10;
    std::size_t groupStart = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (cancelRequested(cancelled)) return false;
        // A value equal to the one before it falls where that one fell: the
        // run's first value, or tied with it.
        if (k > 0 && order[k].key == order[k - 1].key) continue;
        const double v = valueOfKey(order[k].key);
        if (tiedWith(v, anchor)) continue;
        if (k > groupStart) closeGroup(groupStart, k);
        groupStart = k;
        anchor = v;
    }
    if (n > groupStart) closeGroup(groupStart, n);
    return true;
}

std::vector<double> tieRanks(std::span<const double> values)
{
    std::vector<double> ranks(values.size());
    tieRanks(values, ranks);
    return ranks;
}

}  // namespace stats
