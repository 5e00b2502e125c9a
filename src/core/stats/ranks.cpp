#include "core/stats/ranks.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/numeric/written.h"
#include "core/stats/double_order.h"
#include "core/stats/exact_sum.h"

namespace stats {
namespace {

// The values a loop passes between two polls: a few tens of microseconds of
// work, so a stop is seen at once, while the poll costs nothing beside it.
constexpr std::size_t kPollStride = 4096;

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
    switch (doubleOrder(std::fabs(v - anchor), kTieTolerance, std::max(std::fabs(v), std::fabs(anchor)))) {
    case DoubleOrder::Below: return true;
    case DoubleOrder::Above: return false;
    case DoubleOrder::Undecided: break;
    }
    return numeric::below(numeric::Written::difference(v, anchor).magnitude(), kTieTolerance);
}

// The values as whole numbers of their last place, less the smallest, when
// every one is the double nearest a decimal of at most four places and they
// span fewer than 2^32 units; nothing otherwise. Two such values that differ
// at all differ by 0.0001 at least, ten times the tolerance, so only equal
// values tie, and their whole numbers order them as the values.
struct DecimalKeys {
    std::vector<std::int64_t> whole;  // per value, its units
    std::int64_t smallest = 0;
    std::uint64_t span = 0;  // the largest less the smallest
    std::uint32_t offset(std::size_t i) const { return static_cast<std::uint32_t>(whole[i] - smallest); }
};
std::optional<DecimalKeys> decimalKeys(std::span<const double> values)
{
    const std::size_t n = values.size();
    if (n >= (std::size_t{1} << 32)) return std::nullopt;
    DecimalKeys keys;
    std::vector<std::int64_t>& whole = keys.whole;
    whole.resize(n);
    int places = 0;
    // The units of value i at the places in use, raising them as it needs.
    const auto take = [&](std::size_t i) {
        std::int64_t k = 0;
        while (!ExactSum::wholeAtPlaces(values[i], places, k)) {
            if (places == ExactSum::kMostPlaces) return false;
            // The values before this one are the doubles nearest their
            // decimals at the new places as well: only their units change,
            // and past 2^53 units they are no longer counted exactly.
            constexpr std::int64_t kMostUnits = (std::int64_t{1} << 53) / 10;
            for (std::size_t j = 0; j < i; ++j) {
                if (whole[j] <= -kMostUnits || whole[j] >= kMostUnits) return false;
                whole[j] *= 10;
            }
            ++places;
        }
        whole[i] = k;
        return true;
    };
    // Two at a time, one division for both, while the places hold.
    for (std::size_t i = 0; i < n;) {
        if (i + 1 < n && ExactSum::bothWholeAtPlaces(values[i], values[i + 1], places, whole[i], whole[i + 1])) {
            i += 2;
        } else {
            if (!take(i)) return std::nullopt;
            ++i;
        }
    }
    if (n == 0) return keys;
    const auto [lo, hi] = std::minmax_element(whole.begin(), whole.end());
    keys.smallest = *lo;
    keys.span = static_cast<std::uint64_t>(*hi - *lo);
    if (keys.span >= (std::uint64_t{1} << 32)) return std::nullopt;
    return keys;
}

// The mid-rank of a group of m equal values whose first position (0-based)
// is `first`.
double midRank(std::size_t first, std::size_t m)
{
    const double j = static_cast<double>(first + 1);
    return (2.0 * j + static_cast<double>(m) - 1.0) / 2.0;
}

// tieRanks() of values that only tie where equal, by their decimal keys.
// A narrow span (the common case: a few thousand units for data of a few
// hundred at one or two places) counts each offset; its group starts where
// the counts of the smaller offsets end, so no order of the values is
// needed. A wide span sorts offset and position packed in one word.
bool rankByKeys(const DecimalKeys& keys, std::span<double> ranks, const CancelPoll& cancelled)
{
    const std::size_t n = keys.whole.size();
    if (keys.span < std::max<std::uint64_t>(8 * n, 1 << 16)) {
        std::vector<std::uint32_t> start(keys.span + 2, 0);
        for (std::size_t i = 0; i < n; ++i) ++start[keys.offset(i) + 1];
        for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
        if (cancelRequested(cancelled)) return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (i % kPollStride == 0 && cancelRequested(cancelled)) return false;
            const std::uint32_t k = keys.offset(i);
            ranks[i] = midRank(start[k], start[k + 1] - start[k]);
        }
        return true;
    }
    // Offset above, position below: a stable sort on the offset's digits
    // alone leaves equal offsets in their positions' order.
    std::vector<std::uint64_t> a(n), b(n);
    for (std::size_t i = 0; i < n; ++i) a[i] = std::uint64_t{keys.offset(i)} << 32 | i;
    // Digits of at most 12 bits (counts that stay in the first cache), as
    // few passes as the span needs and the digits as even as they go.
    constexpr int kMostBits = 12;
    const int bits = std::bit_width(keys.span);
    const int passes = (bits + kMostBits - 1) / kMostBits;
    const int width = (bits + passes - 1) / passes;
    const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
    std::vector<std::uint32_t> counts(std::size_t{1} << width);
    for (int p = 0; p < passes; ++p) {
        const int shift = 32 + p * width;
        std::fill(counts.begin(), counts.end(), 0);
        for (const std::uint64_t e : a) ++counts[(e >> shift) & mask];
        std::uint32_t sum = 0;
        for (std::uint32_t& c : counts) sum += std::exchange(c, sum);
        for (const std::uint64_t e : a) b[counts[(e >> shift) & mask]++] = e;
        a.swap(b);
    }
    if (cancelRequested(cancelled)) return false;
    std::size_t first = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (k % kPollStride == 0 && cancelRequested(cancelled)) return false;
        if (k + 1 < n && (a[k + 1] >> 32) == (a[k] >> 32)) continue;
        const double rank = midRank(first, k + 1 - first);
        for (std::size_t g = first; g <= k; ++g) ranks[a[g] & 0xFFFFFFFFu] = rank;
        first = k + 1;
    }
    return true;
}

}  // namespace

bool tieRanks(std::span<const double> values, std::span<double> ranks, const CancelPoll& cancelled)
{
    assert(ranks.size() >= values.size());
    const std::size_t n = values.size();
    if (cancelRequested(cancelled)) return false;
    if (const std::optional<DecimalKeys> keys = decimalKeys(values)) return rankByKeys(*keys, ranks, cancelled);

    // One sort replaces the repeated search for the smallest value left:
    // ordering by value and then by position takes the values in exactly the
    // order that search would (lowest position first among equal values).
    const std::vector<Ranked> order = sortedByValue(values);
    if (cancelRequested(cancelled)) return false;

    // Groups are runs of the sorted order; the distance is always measured to
    // the run's first value.
    auto closeGroup = [&](std::size_t first, std::size_t end) {
        const double rank = midRank(first, end - first);
        for (std::size_t k = first; k < end; ++k) ranks[order[k].position] = rank;
    };
    double anchor = 1e10;
    std::size_t groupStart = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (k % kPollStride == 0 && cancelRequested(cancelled)) return false;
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
