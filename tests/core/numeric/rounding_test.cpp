#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"

namespace {

TEST(Rounding, SinglePrecisionConstants)
{
    EXPECT_EQ(numeric::kRoundAddend, 0.500999987125396728515625);
    EXPECT_LT(numeric::kRoundAddend, 0.501);
    EXPECT_EQ(numeric::sng(0.1), 0.100000001490116119384765625);
    EXPECT_EQ(numeric::sng(2.06118), 2.0611801147460938);
}

struct RCase {
    double v;
    int d;
    double expected;
};

TEST(Rounding, RoundRTable)
{
    const RCase cases[] = {
        // A table laid out by hand.
        // clang-format off
        {2.5, 0, 3},      {-0.5, 0, 0},    {-0.8, 0, -1},     {-2.5, 0, -2},
        {2.499, 0, 2},    {2.4991, 0, 3},  {0.0, 0, 0},       {-12.35, 1, -12.3},
        {-12.36, 1, -12.4}, {0.04, 1, 0},  {0.05, 1, 0.1},    {17.46, 1, 17.5},
        {0.174, 2, 0.17}, {0.208, 2, 0.21}, {1.05, 2, 1.05},   {123.45678, 4, 123.4568},
        {123, -1, 120},   {125, -1, 130},  {1e9 + 0.5, 0, 1e9 + 1},
        // clang-format on
        // The addend lies just below the half: a fraction of .499 is enough.
        {2.4999499, 4, 2.4999},
        {2.49994991, 4, 2.5},
        // v·10 + 0.501 lies 6e-11 below 931384: a sum rounded to double would
        // reach it, the extended sum does not.
        {93138.349900001282, 1, 93138.3},
    };
    for (const auto& c : cases) EXPECT_EQ(numeric::roundR(c.v, c.d), c.expected) << c.v << " at d=" << c.d;
}

// The decimals of a figure that is not zero: those asked for, or the fewest
// more at which the rounding does not make it 0.
TEST(Rounding, DecimalsShowingAFigureThatIsNotZero)
{
    struct Case {
        double v;
        int d, decimals;
    };
    // clang-format off
    const Case cases[] = {
        {0.0000136, 4, 5}, {0.0000049, 4, 6}, {0.0000050, 4, 5}, {-0.00003, 4, 5},
        {-0.00006, 4, 4},  // rounds to -0.0001
        {0.00005, 4, 4},   {0.0001, 4, 4},    {1.5, 4, 4},       {0, 4, 4},
        {0.04, 1, 2},      {1e-300, 4, 19},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(numeric::decimalsShowing(c.v, c.d), c.decimals) << c.v << " at d=" << c.d;
        if (c.v != 0 && c.decimals < c.d + 15) {
            EXPECT_NE(numeric::roundR(c.v, c.decimals), 0) << c.v;
        }
    }

    // Two significant digits: the fewest decimals at which the rounded
    // figure shows them, its trailing zero among them.
    // clang-format off
    const Case two[] = {
        {0.00006, 4, 6},    {0.0000012, 4, 7},  {0.0010954, 4, 4}, {0.0001, 4, 5},   // 0.00010
        {0.000099405, 4, 5}, {0.00009949, 4, 5}, {0.00461, 4, 4},  {-0.00003, 4, 6},
        {2.5, 4, 4},        {0, 4, 4},          {0.09, 1, 3},      {0.0000949, 4, 6},  // 0.000095
    };
    // clang-format on
    for (const Case& c : two) EXPECT_EQ(numeric::decimalsShowing(c.v, c.d, 2), c.decimals) << c.v << " at d=" << c.d;
}

TEST(Rounding, RoundRFollowsThePrecisionOfTheTextRead)
{
    // "2.499" reads as a single a little above 2.499, so the addend just tips it.
    EXPECT_EQ(numeric::roundR(numeric::valTyped("2.499"), 0), 3);
    EXPECT_EQ(numeric::roundR(numeric::valTyped("2.4990000"), 0), 2);
    EXPECT_EQ(numeric::roundR(numeric::valTyped("2.498"), 0), 2);
}

// The automatic axis of the monitor plot, as the calculation builds it: a
// worked table that exercises R() through two roundings, a cut and the
// single-precision 0.1 fallback.
struct Axis {
    double first, widened, step, max;
};

Axis autoAxis(double largest, int d, int divisions)
{
    const double m = 0;
    Axis a{};
    const double mn = numeric::roundR(m, d);
    a.max = numeric::roundR(largest, d);
    a.first = numeric::roundR((a.max - mn) / divisions, d);
    a.widened = numeric::roundR((a.max + a.first - mn) / divisions, d);
    a.step = a.widened;
    if (a.step >= 1) a.step = std::floor(a.step);
    if (a.step == 0) a.step = d == 0 ? 1 : numeric::sng(0.1);
    a.max = numeric::roundR(a.step * divisions + m, d);
    return a;
}

TEST(Rounding, AutomaticAxisWorkedTable)
{
    struct Row {
        double largest;
        int d;
        double first, widened, step, max;
        const char *minText, *stepText, *maxText;
    };
    const Row rows[] = {
        {87, 0, 17, 21, 21, 105, "0", "21", "105"},
        {87.3, 1, 17.5, 21.0, 21, 105, "0.0", "21.0", "105.0"},
        {45.6, 1, 9.1, 10.9, 10, 50, "0.0", "10.0", "50.0"},
        {7.9, 1, 1.6, 1.9, 1, 5, "0.0", "1.0", "5.0"},
        {0.87, 2, 0.17, 0.21, 0.21, 1.05, "0.00", "0.21", "1.05"},
        {2, 0, 0, 0, 1, 5, "0", "1", "5"},
        {0.01, 2, 0, 0, numeric::sng(0.1), 0.5, "0.00", "0.10", "0.50"},
        {-3, 0, -1, -1, -1, -5, "0", "-1", "-5"},
    };
    for (const auto& r : rows) {
        const Axis a = autoAxis(r.largest, r.d, 5);
        SCOPED_TRACE(r.largest);
        EXPECT_EQ(a.first, r.first);
        EXPECT_EQ(a.widened, r.widened);
        EXPECT_EQ(a.step, r.step);
        EXPECT_EQ(a.max, r.max);
        EXPECT_EQ(numeric::trim(*numeric::formatX(0, r.d)), r.minText);
        EXPECT_EQ(numeric::trim(*numeric::formatX(a.step, r.d)), r.stepText);
        EXPECT_EQ(numeric::trim(*numeric::formatX(a.max, r.d)), r.maxText);
    }
}

TEST(Rounding, StoringIntoSinglePrecision)
{
    EXPECT_EQ(numeric::toSingle(123456.7891), 123456.7890625);
    EXPECT_EQ(numeric::toSingle(12345.6789), 12345.6787109375);
    EXPECT_EQ(numeric::toSingle(0.1), 0.100000001490116119384765625);
    EXPECT_EQ(numeric::toSingle(3.4028235e38), static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_THROW(numeric::toSingle(1e39), numeric::OverflowError);
    EXPECT_THROW(numeric::toSingle(-1e39), numeric::OverflowError);
    EXPECT_EQ(numeric::toSingle(1e-50), 0);
}

TEST(Rounding, HalvesToEven)
{
    const std::pair<double, long long> cases[] = {
        {2.5, 2},    {3.5, 4},    {0.5, 0},  {1.5, 2}, {-2.5, -2}, {-3.5, -4},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7},   {-1.6, -2},
    };
    for (auto [v, e] : cases) EXPECT_EQ(numeric::roundHalfEven(v), e) << v;
}

TEST(Rounding, IntegerFieldsOverflow)
{
    // The throwing and the non-throwing 16-bit check agree on every value.
    const std::pair<double, std::optional<short>> int16Cases[] = {
        {32767.4, 32767},
        {-32768.5, -32768},  // the even neighbour fits
        {-1, -1},
        {2.5, 2},
        {32767.5, std::nullopt},
        {-32769, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& [v, e] : int16Cases) {
        EXPECT_EQ(numeric::int16Of(v), e) << v;
        if (e) EXPECT_EQ(numeric::toInt16(v), *e) << v;
        else EXPECT_THROW(numeric::toInt16(v), numeric::OverflowError) << v;
    }
    EXPECT_EQ(numeric::toInt32(2147483647.0), 2147483647);
    EXPECT_THROW(numeric::toInt32(2147483648.0), numeric::OverflowError);
    EXPECT_THROW(numeric::toInt32(1e300), numeric::OverflowError);
}

}  // namespace
