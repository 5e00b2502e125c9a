#pragma once
// Columns of one-decimal values whose mean is an exact tie at two decimals,
// the sets a term-by-term sum in doubles gets wrong from a few thousand
// values on.
#include <cstdint>
#include <vector>

namespace korvel::testing {

// n values of one decimal between lo/10 and hi/10 (given in tenths), drawn
// from `seed`, then moved so that they add up to exactly mean × n: with a
// mean of three decimals, 140.145 say, the mean is that tie exactly (n a
// multiple of 20).
inline std::vector<double> tieColumn(int n, double mean, std::uint32_t seed, long lo = 500, long hi = 2300)
{
    std::uint32_t state = seed;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::vector<long long> tenths(static_cast<std::size_t>(n));
    long long sum = 0;
    for (long long& t : tenths) {
        t = lo + static_cast<long long>(next() % static_cast<std::uint32_t>(hi - lo + 1));
        sum += t;
    }
    // mean × n in tenths, exactly: the mean has three decimals.
    const long long target = (static_cast<long long>(mean * 1000 + (mean < 0 ? -0.5 : 0.5)) * n) / 100;
    long long diff = target - sum;
    for (std::size_t i = 0; i < tenths.size() && diff != 0; ++i) {
        long long d = diff;
        if (d > hi - tenths[i]) d = hi - tenths[i];
        if (d < lo - tenths[i]) d = lo - tenths[i];
        tenths[i] += d;
        diff -= d;
    }
    std::vector<double> v;
    v.reserve(tenths.size());
    for (const long long t : tenths) v.push_back(static_cast<double>(t) / 10.0);
    return v;
}

// The mean a sum taken term by term in doubles gives: the figure that
// printed 140.14 for 140.145.
inline double termByTermMean(const std::vector<double>& v)
{
    double s = 0;
    for (const double x : v) s += x;
    return s / static_cast<double>(v.size());
}

// The tie sets held: {pairs, seed of X, seed of Y}, each X column one that
// the term-by-term sum prints below the tie.
struct TieSet {
    int pairs;
    std::uint32_t xSeed, ySeed;
};
inline constexpr TieSet kTieSets[] = {{2000, 304, 7}, {5000, 12, 7}, {40000, 1, 7}};

}  // namespace korvel::testing
