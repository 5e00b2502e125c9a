#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/stats/ranks.h"

namespace {

using stats::tieRanks;

// The ranking as first defined: N selection rounds that each scan all values
// for the smallest one not yet taken, provisional ranks, a count per
// position, then the averaging. Quadratic, kept here to check the fast form.
std::vector<double> quadraticTieRanks(const std::vector<double>& v)
{
    const int n = static_cast<int>(v.size());
    std::vector<double> taken(n + 1, 0.0), size(n + 1, 0.0), rank(n + 1, 0.0);
    const double tol = static_cast<double>(0.00001f);
    double anchorValue = 1e10;
    int anchor = 0;
    for (int j = 1; j <= n; ++j) {
        double minimum = 1e10;
        int chosen = 0;
        for (int i = 1; i <= n; ++i) {
            if (taken[i] != 0.0) continue;
            if (v[i - 1] < minimum) {
                minimum = v[i - 1];
                chosen = i;
            }
        }
        if (std::fabs(minimum - anchorValue) < tol) {
            rank[chosen] = rank[anchor];
        } else {
            rank[chosen] = j;
            anchor = chosen;
            anchorValue = minimum;
        }
        taken[chosen] = 1.0;
    }
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
            if (rank[i] == j) size[j] += 1.0;
    for (int j = 1; j <= n; ++j) {
        if (size[j] <= 1.0) continue;
        const double m = size[j];
        for (int i = 1; i <= n; ++i)
            if (rank[i] == j) rank[i] = (2.0 * j + m - 1.0) / 2.0;
    }
    return {rank.begin() + 1, rank.end()};
}

struct RankCase {
    std::vector<double> values;
    std::vector<double> ranks;
};

TEST(TieRanks, Examples)
{
    const RankCase cases[] = {
        {{3, 1, 2, 1}, {4, 1.5, 3, 1.5}},
        {{1, 2, 2, 3, 3, 3, 4}, {1, 2.5, 2.5, 5, 5, 5, 7}},
        // ties are measured to the group's first value, not to the previous member
        {{1.0, 1.000006, 1.000012, 0.5}, {2.5, 2.5, 4, 1}},
        {{1.000016, 1.000000, 1.000008}, {3, 1.5, 1.5}},
        {{0, 0.000006, 0.000012}, {1.5, 1.5, 3}},
        {{5.0, 5.000008, 5.000012}, {1.5, 1.5, 3}},
        {{-1.5, 0, -1.5, 10}, {1.5, 3, 1.5, 4}},
        {{10, 20, 20, 30}, {1, 2.5, 2.5, 4}},
        {{5, 5, 5, 9}, {2, 2, 2, 4}},
        {{7, 7, 7, 7, 7}, {3, 3, 3, 3, 3}},
        {{42}, {1}},
        {{}, {}},
        // data of four decimals: only equal values tie
        {{0.0001, 0.0002, 0.0001}, {1.5, 3, 1.5}},
    };
    for (const RankCase& c : cases) {
        EXPECT_EQ(tieRanks(c.values), c.ranks);
        EXPECT_EQ(quadraticTieRanks(c.values), c.ranks);
    }
}

TEST(TieRanks, FastEqualsQuadraticOnRandomDataWithTies)
{
    std::mt19937 gen(20261216);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(gen() % 250);
        const int spread = 1 + static_cast<int>(gen() % 30);
        std::vector<double> v(n);
        for (double& x : v) {
            // whole numbers collide often; the small steps build chains of
            // near-ties longer than the tolerance
            x = static_cast<int>(gen() % (2 * spread)) - spread;
            switch (gen() % 4) {
            case 0: x += 0.000004 * (gen() % 6); break;
            case 1: x += 0.0001 * (gen() % 3); break;
            case 2: x = x * 0.5; break;
            default: break;
            }
            if (x == 0.0 && gen() % 2) x = -0.0;
        }
        const std::vector<double> copy = v;
        const std::vector<double> fast = tieRanks(v);
        ASSERT_EQ(fast, quadraticTieRanks(v)) << "round " << round;
        ASSERT_EQ(v, copy);
        double sum = 0.0;
        for (double r : fast) sum += r;
        ASSERT_EQ(sum, n * (n + 1) / 2.0);
    }
}

TEST(TieRanks, ValuesOfEveryMagnitudeAndSign)
{
    // Signs, exponents and mantissas all differ: every digit of the sort
    // takes part.
    std::mt19937 gen(77);
    std::vector<double> v;
    for (int i = 0; i < 400; ++i) {
        const double mantissa = 1.0 + static_cast<double>(gen() % 1000) / 1000.0;
        const int exponent = static_cast<int>(gen() % 18) - 9;
        double x = mantissa * std::pow(10.0, exponent);
        if (gen() % 2) x = -x;
        if (i % 7 == 0 && !v.empty()) x = v[gen() % v.size()];  // exact ties
        if (i % 50 == 0) x = (i % 100 == 0) ? 0.0 : -0.0;
        v.push_back(x);
    }
    EXPECT_EQ(tieRanks(v), quadraticTieRanks(v));
}

// Data written to at most four places rank by their whole numbers of the
// last place: counted where they span few units, sorted where they span
// many, and by the values themselves once one needs more places.
TEST(TieRanks, DecimalDataOfEverySpanAndPlaces)
{
    std::mt19937 gen(92);
    const auto decimals = [&](int n, int places, int units, bool signs) {
        std::vector<double> v(static_cast<std::size_t>(n));
        for (double& x : v) {
            const int k = static_cast<int>(gen() % static_cast<unsigned>(units)) - (signs ? units / 2 : 0);
            x = k / std::pow(10.0, places);
        }
        return v;
    };
    std::vector<std::vector<double>> sets = {
        decimals(3000, 1, 400, false),      // narrow: a few hundred units, many equal
        decimals(3000, 4, 5000000, true),   // wide: millions of units, across zero
        decimals(2000, 2, 2000000000, true),  // wider still than two digits of the sort
    };
    // Whole numbers first, then a value at four places: the units of those
    // before it are taken again.
    std::vector<double> rising = decimals(500, 0, 50, true);
    rising.push_back(3.0001);
    rising.push_back(-0.0);
    rising.push_back(0.0);
    for (const double x : decimals(500, 3, 90000, true)) rising.push_back(x);
    sets.push_back(rising);
    // One value at five places: every distance is measured again.
    std::vector<double> five = decimals(500, 2, 300, false);
    five.push_back(1.000005);
    five.push_back(1.0);
    five.push_back(1.00001);
    sets.push_back(five);
    for (std::size_t k = 0; k < sets.size(); ++k) EXPECT_EQ(tieRanks(sets[k]), quadraticTieRanks(sets[k])) << k;
}

TEST(TieRanks, LargeInputRanksAndSums)
{
    std::mt19937 gen(5);
    std::vector<double> v(40000);
    for (double& x : v) x = (gen() % 5000) / 100.0;
    const std::vector<double> r = tieRanks(v);
    double sum = 0.0;
    for (double x : r) sum += x;
    EXPECT_EQ(sum, 40000.0 * 40001.0 / 2.0);
}

// The poll is asked all through the ranking, every 4096 values at the
// latest, and its first yes ends it: by decimal keys (narrow and wide spans)
// and by the sort of values that are no decimals.
TEST(TieRanks, CancelStopsTheRanking)
{
    std::mt19937 gen(3);
    std::vector<std::vector<double>> sets(3, std::vector<double>(40000));
    for (std::size_t i = 0; i < 40000; ++i) {
        sets[0][i] = static_cast<double>(i % 17);
        sets[1][i] = static_cast<double>(gen() % 100000000) / 10000.0;
        sets[2][i] = static_cast<double>(gen()) / 7.0;
    }
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const std::vector<double>& v = sets[k];
        std::vector<double> r(v.size());
        int polls = 0;
        EXPECT_TRUE(tieRanks(v, r, [&] {
            ++polls;
            return false;
        })) << k;
        EXPECT_GE(polls, static_cast<int>(v.size() / 4096)) << k;
        EXPECT_EQ(r, tieRanks(v)) << k;
        for (const int stopAt : {1, 2, polls}) {
            int asked = 0;
            EXPECT_FALSE(tieRanks(v, r, [&] { return ++asked == stopAt; })) << k << " " << stopAt;
            EXPECT_EQ(asked, stopAt) << k;
        }
    }
}

}  // namespace
