// The relative-difference pass adds every term whatever the size of the
// terms before it: its sums are the one sum of the program,
// compensated where the terms are no decimals, so a pair far from the
// others leaves the small terms of the rest in them.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/stats/relative_difference.h"

namespace {

// One pair far from a thousand others. Term by term in doubles, each small
// term is below half a unit of the last place of the large one and is lost;
// the pass keeps them all.
TEST(DifferencePass, EveryTermCountsWhateverTheSizeOfTheTermsBeforeIt)
{
    // Half the squared differences: 5E13 for a difference of 1E7, then a
    // thousand of 0.00005 for differences of 0.01 (a unit of 0.0078 there).
    std::vector<std::array<double, 2>> pairs{{1, 10000001}};
    for (int i = 0; i < 1000; ++i) pairs.push_back({2, 2.01});
    std::vector<double> m(pairs.size()), d(pairs.size()), rel(pairs.size());
    const stats::DiffPass p = stats::differencePass(pairs, m, d, rel);
    EXPECT_NEAR(p.halfSquares.value().value(), 5e13 + 1000 * (0.01 * 0.01 / 2), 0.01);

    // Relative differences: 1E16 for 0.0001 against 1E12, then a thousand
    // of 0.005 (a unit of 2 there).
    std::vector<std::array<double, 2>> ratios{{0.0001, 1e12}};
    for (int i = 0; i < 1000; ++i) ratios.push_back({2, 2.01});
    std::vector<double> m2(ratios.size()), d2(ratios.size()), rel2(ratios.size());
    const stats::DiffPass r = stats::differencePass(ratios, m2, d2, rel2);
    EXPECT_NEAR(r.relSum, 1e16 + 1000 * 0.005, 2.5);
    EXPECT_NEAR(r.meanRel * double(ratios.size()), r.relSum, 4);
}

}  // namespace
