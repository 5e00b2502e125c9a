// The comparison of figures as their decimals write them.
#include "core/numeric/written.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <compare>
#include <limits>

namespace {

using numeric::Written;

TEST(Written, DecimalsOfUpToSixPlacesAreExact)
{
    for (const double v : {0.0, 0.1, -0.0125, 999999.9999, 0.123456, 1e10}) EXPECT_TRUE(Written(v).exact()) << v;
    // Either sign, and millionths beyond 2^51 (4000000000.5 is 4.0000000005e15 of them).
    for (const double v : {-1234.5, -0.000001, 4000000000.5, -4000000000.5, -9e9}) EXPECT_TRUE(Written(v).exact()) << v;
    EXPECT_EQ(Written::difference(4000000000.5, 4000000000.0).value(), 0.5);
    // Half a millionth goes to the even neighbour, 0 or 2e-6: neither is it.
    for (const double v : {0.0000005, -0.0000005, 0.0000015}) EXPECT_FALSE(Written(v).exact()) << v;
    // A seventh place, a ratio or a number beyond the whole numbers a double
    // holds are figures of their own.
    for (const double v : {0.1234567, 1.0 / 3, 1e17, std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(Written(v).exact()) << v;
}

TEST(Written, DifferencesSumsAndPartsStayExact)
{
    // 999999.0001 - 999999 is 0.00010000000474974513 in doubles.
    const Written d = Written::difference(999999.0001, 999999);
    EXPECT_TRUE(d.exact());
    EXPECT_EQ(d.value(), 0.0001);
    EXPECT_TRUE(numeric::alike(d, 0.0001));
    // 0.1 + 0.2 as written is 0.3; a third of 0.3 is 0.1; 4 x (0.01 / 8) is 0.005.
    EXPECT_TRUE(numeric::alike(Written(0.1) + Written(0.2), 0.3));
    EXPECT_TRUE(numeric::alike(Written(0.3).over(3), 0.1));
    EXPECT_TRUE(numeric::alike(Written(0.01).over(8).times(4), 0.005));
    // A ratio of written values is that rational: 0.011 / 0.1 and 0.033 / 0.3.
    EXPECT_TRUE(numeric::alike(Written::difference(0.11, 0.1).over(Written(0.1)),
                               Written::difference(0.33, 0.3).over(Written(0.3))));
    // Exact figures that differ, however little, are ordered.
    EXPECT_TRUE(numeric::below(Written(1).over(3), Written(0.333334)));
    EXPECT_TRUE(numeric::above(Written(1).over(3), Written(0.333333)));
    EXPECT_EQ(Written::difference(0.142, 0.132).magnitude().value(), 0.01);
    EXPECT_TRUE(Written::difference(0.132, 0.142).magnitude().exact());
}

// The ratio taken in one division where the terms allow it is bit for bit
// the double of the reduced fraction, of either sign, exact or not, and
// where the terms are too large for one division.
TEST(Written, RatioIsTheDoubleOfTheQuotient)
{
    const std::pair<double, double> cases[] = {
        {0.011, 0.1},      {0.033, 0.3},     {-0.5, 0.25},  {0.7, -0.3},      {0.0, -2.5},       {123.4567, 0.001},
        {8999.0, 0.0001}, {9100.0, 0.0001}, {1e9, 7.0},     {3.0, 9100.0001}, {1.0 / 3, 0.1},    {0.2, 1.0 / 7},
        {1e17, 3.0},      {5.0, 1e17},       {999999.9999, 9007.199254}, {0.000001, 9007.199255},
    };
    for (const auto& [a, b] : cases) {
        const Written n(a), d(b);
        const double expected = n.over(d).value();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(n.ratio(d)), std::bit_cast<std::uint64_t>(expected)) << a << " / " << b;
        if (b == 0.0) continue;
        const double relative = Written::difference(a, b).magnitude().over(Written(b).magnitude()).value();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Written::relativeDifference(a, b)), std::bit_cast<std::uint64_t>(relative))
            << a << " against " << b;
    }
    // Across many pairs of data of four places and their differences.
    for (int i = 1; i < 3000; ++i) {
        const double x = (i * 7919 % 200000) / 10000.0 + 0.0001, y = (i * 104729 % 300000) / 1000.0;
        const Written d = Written::difference(Written(y), Written(x)).magnitude();
        ASSERT_EQ(d.ratio(Written(x)), d.over(Written(x)).value()) << x << " " << y;
        ASSERT_EQ(Written::relativeDifference(y, x), d.over(Written(x)).value()) << x << " " << y;
    }
}

TEST(Written, FiguresThatAreNoDecimalsMeetWithinTheResidue)
{
    const double third = 1.0 / 3;
    EXPECT_TRUE(numeric::alike(third, std::nextafter(third, 1.0)));
    EXPECT_TRUE(numeric::atLeast(third, std::nextafter(third, 1.0)));
    EXPECT_TRUE(numeric::below(third, third * (1 + 1e-10)));
    EXPECT_TRUE(numeric::above(third * (1 + 1e-10), third));
    // The residue is a part of the larger size, not an amount.
    EXPECT_TRUE(numeric::below(1e-20 / 3, 2e-20 / 3));
    // Nothing meets what is not a number; infinities are ordered.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(numeric::atLeast(nan, 0.0));
    EXPECT_FALSE(numeric::below(nan, 0.0));
    EXPECT_TRUE(numeric::atLeast(inf, 1e300));
    EXPECT_TRUE(numeric::below(-inf, -1e300));
    EXPECT_FALSE(numeric::below(inf, inf));
}

// A figure computed from terms of some size, within their binary residue of
// a decimal of at most six places, is that decimal; anything farther, or
// beyond the millionths a double holds, is itself.
TEST(Written, AFigureWithinTheResidueOfItsTermsIsTheWrittenValue)
{
    struct Row {
        double v, size, as;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        {-1.3e-14, 260, 0.0},  // a cancellation to 0 leaves the terms' residue
        {1.3e-14, 260, 0.0},
        {-1.3e-14, 0, -1.3e-14},           // no terms: the figure is its own size
        {-1e-9, 260, -1e-9},               // beyond the residue
        {359.00000000000006, 260, 359.0},  // at any number of places
        {10.000000000000002, 0, 10.0},
        {0.12340000000000001, 1, 0.1234},
        {-0.0123450000000001, 1, -0.012345},
        {0.1234567, 1, 0.1234567},     // a seventh place is no written value
        {1e17 + 16, 1e17, 1e17 + 16},  // no millionths held exactly
    };
    for (const Row& r : rows) {
        const double w = numeric::asWritten(r.v, r.size);
        EXPECT_EQ(w, r.as) << r.v << " of " << r.size;
        EXPECT_EQ(std::signbit(w), std::signbit(r.as)) << r.v << " of " << r.size;
    }
    EXPECT_TRUE(std::isnan(numeric::asWritten(nan, 1)));
}

TEST(Written, ProductsBeyondTheExactRangeFallBackToTheDoubles)
{
    const Written big = Written(9e9).times(1000000000000).times(1000000000000).times(1000000000000);
    EXPECT_FALSE(big.exact());
    EXPECT_EQ(big.value(), 9e45);
    EXPECT_TRUE(numeric::alike(big, 9e45));
}

}  // namespace
