#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

struct PicCase {
    double v;
    const char* picture;
    std::string expected;
};

TEST(Picture, ResultsTextAndPerSampleTable)
{
    const PicCase cases[] = {
        // Per-sample table: n in "#######", figures in "#######.####".
        {4, "#######", blanks(6) + "4"},
        {25, "#######", blanks(5) + "25"},
        {4, "#######.####", blanks(6) + "4.0000"},
        {2.5, "#######.####", blanks(6) + "2.5000"},
        {1.2909944487358056, "#######.####", blanks(6) + "1.2910"},
        {0, "#######.####", blanks(6) + "0.0000"},
        // Regression line: intercept, then the always-signed slope.
        {1.2345, "#######.####", blanks(6) + "1.2345"},
        {0.9876, "+#######.####", blanks(6) + "+0.9876"},
        {-12.5, "#######.####", blanks(4) + "-12.5000"},
        {-0.75, "+#######.####", blanks(6) + "-0.7500"},
        {0, "+#######.####", blanks(6) + "+0.0000"},
        {-0.0, "+#######.####", blanks(6) + "+0.0000"},
        {-1e-9, "+#######.####", blanks(6) + "-0.0000"},
        {-1e-9, "#######.####", blanks(5) + "-0.0000"},
        {-0.0, "#######.####", blanks(6) + "0.0000"},
        {1234567.25, "#######.####", "1234567.2500"},
        {1234567, "+#######.####", "+1234567.0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeric::formatPicture(c.v, c.picture), c.expected) << c.v << " in \"" << c.picture << '"';
}

TEST(Picture, ScaleMasks)
{
    EXPECT_EQ(*numeric::xMask(0), "########     ");
    EXPECT_EQ(*numeric::xMask(3), "########.### ");
    EXPECT_EQ(*numeric::yMask(0), "     ########");
    EXPECT_EQ(*numeric::yMask(2), "  ########.##");
    EXPECT_EQ(*numeric::xMask(4), *numeric::yMask(4));
    EXPECT_EQ(*numeric::plainMask(0), "########");
    EXPECT_EQ(*numeric::plainMask(4), "########.####");
    EXPECT_EQ(*numeric::guideMask(0), "########.#");
    EXPECT_EQ(*numeric::guideMask(4), "########.#####");
    for (int d = 0; d <= 4; ++d) {
        EXPECT_EQ(numeric::xMask(d)->size(), 13u);
        EXPECT_EQ(numeric::yMask(d)->size(), 13u);
        EXPECT_EQ(numeric::formatX(-123.4567, d)->size(), 13u);
        EXPECT_EQ(numeric::formatY(-123.4567, d)->size(), 13u);
    }
    // No mask outside 0..4: callers keep the texts they have.
    for (int d : {-1, 5, 99}) {
        EXPECT_FALSE(numeric::xMask(d));
        EXPECT_FALSE(numeric::yMask(d));
        EXPECT_FALSE(numeric::plainMask(d));
        EXPECT_FALSE(numeric::guideMask(d));
        EXPECT_FALSE(numeric::formatX(1.5, d));
        EXPECT_FALSE(numeric::formatY(1.5, d));
        EXPECT_FALSE(numeric::formatPlain(1.5, d));
    }
}

TEST(Picture, MonitorScaleAndTickTexts)
{
    // Minimum 10, step 2.5, 4 divisions, one decimal: the maximum 20.
    EXPECT_EQ(*numeric::formatX(20, 1), blanks(6) + "20.0" + blanks(3));
    EXPECT_EQ(numeric::trim(*numeric::formatX(20, 1)), "20.0");
    // Minimum 0, step 25, no decimals: ticks 1 and 9.
    EXPECT_EQ(*numeric::formatX(25, 0), blanks(6) + "25" + blanks(5));
    EXPECT_EQ(*numeric::formatX(225, 0), blanks(5) + "225" + blanks(5));
    EXPECT_EQ(*numeric::formatY(25, 0), blanks(11) + "25");
    // Largest X 87.3 with one decimal: step 21, ticks 21.0 .. 189.0.
    EXPECT_EQ(*numeric::formatX(21, 1), blanks(6) + "21.0" + blanks(3));
    EXPECT_EQ(*numeric::formatY(21, 1), blanks(9) + "21.0");
    const char* ticks[] = {"21.0", "42.0", "63.0", "84.0", "105.0", "126.0", "147.0", "168.0", "189.0"};
    for (int k = 1; k <= 9; ++k) {
        const std::string t = *numeric::formatX(0 + k * 21.0, 1);
        EXPECT_EQ(t.size(), 13u);
        EXPECT_EQ(numeric::trim(t), ticks[k - 1]);
    }
    // Negative axis: boxes show 0, -1 and -5.
    EXPECT_EQ(numeric::trim(*numeric::formatX(-5, 0)), "-5");
    EXPECT_EQ(*numeric::formatX(-12.3, 1), blanks(5) + "-12.3" + blanks(3));
    EXPECT_EQ(*numeric::formatY(0.5, 4), blanks(7) + "0.5000");
}

TEST(Picture, RoundsHalfAwayOnTheValueShownInFull)
{
    const PicCase cases[] = {
        {0.5, "########", blanks(7) + "1"},
        {2.5, "########", blanks(7) + "3"},
        {-2.5, "########", blanks(6) + "-3"},
        {0.125, "########.##", blanks(7) + "0.13"},
        // Stored just below the tie, shown as the tie: rounded away from zero.
        {0.15, "########.#", blanks(7) + "0.2"},
        {2.675, "########.##", blanks(7) + "2.68"},
        {140.35, "########.#", blanks(5) + "140.4"},
        {140.85, "########.#", blanks(5) + "140.9"},
        {-140.35, "########.#", blanks(4) + "-140.4"},
        {190.975, "########.##", blanks(5) + "190.98"},
        {11228.0 / 80, "########.#", blanks(5) + "140.4"},  // a mean of 80 integers
        // Below the tie within the 15 digits shown: down.
        {140.34999999999, "########.#", blanks(5) + "140.3"},
        {0.0499999999999999, "########.#", blanks(7) + "0.0"},
        {12.345, "########.##", blanks(6) + "12.35"},  // stored just above
        {1.25, "########.#", blanks(7) + "1.3"},
        {2.25, "########.#", blanks(7) + "2.3"},
        {0.96, "########.#", blanks(7) + "1.0"},
        {9.96, "########.#", blanks(6) + "10.0"},
        {-0.4, "########", blanks(6) + "-0"},
        {-0.04, "########.#", blanks(6) + "-0.0"},
        {0.4, "########", blanks(7) + "0"},
        {0.5, "########.##", blanks(7) + "0.50"},
        {-0.25, "########.##", blanks(6) + "-0.25"},
        {5, "########.##", blanks(7) + "5.00"},
        {99999999.4, "########", "99999999"},
        {-9999999.4, "########", "-9999999"},
        {1e-300, "########.####", blanks(7) + "0.0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeric::formatPicture(c.v, c.picture), c.expected) << c.v << " in \"" << c.picture << '"';
}

TEST(Picture, ATypedSingleFormatsFromItsOwnValue)
{
    // The single nearest 0.15 lies above it.
    EXPECT_EQ(numeric::formatPicture(numeric::valTyped("0.15"), "########.#"), blanks(7) + "0.2");
}

TEST(Picture, OverflowComesOutWholeBehindPercent)
{
    const PicCase cases[] = {
        {123456789, "########", "% 123456789"},
        {1e8, "########     ", "% 100000000     "},
        {1e8, "     ########", "     % 100000000"},
        {-1e7, "########", "%-10000000"},
        {-12345678.9, "########.#   ", "%-12345678.9   "},
        {99999999.6, "########", "% 99999999.6"},  // rounding adds a digit: unrounded text
        {123456789.123456, "########.####", "% 123456789.123456"},
        {12345678, "+#######.####", "%+12345678"},
        {-12345678, "+#######.####", "%-12345678"},
        {12345678, "#######.####", "% 12345678"},
        {-1234567, "#######.####", "%-1234567"},
        {1e15, "########", "% 1D+015"},
        {123456, "#####", "% 123456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeric::formatPicture(c.v, c.picture), c.expected) << c.v << " in \"" << c.picture << '"';
    // The trimmed text of an overflow reads back as 0.
    EXPECT_EQ(numeric::val(numeric::trim(numeric::formatPicture(1e9, "########"))), 0);
}

TEST(Picture, OtherPicturesOfThePages)
{
    const PicCase cases[] = {
        {12, "#####", "   12"},
        {6.1, "######.#", blanks(5) + "6.1"},
        {1.5, "######.###", blanks(5) + "1.500"},
        {-0.0005, "+######.###", blanks(5) + "-0.001"},
        {0.0123, "+######.###", blanks(5) + "+0.012"},
        {25, "##############", blanks(12) + "25"},
        {3.14159, " ########.####", blanks(8) + "3.1416"},
        {2.5, "########.### ", blanks(7) + "2.500 "},
        {12.345678, "###.########", " 12.34567800"},
        {7, "abc", "abc"},  // no digit field: the picture as it stands
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeric::formatPicture(c.v, c.picture), c.expected) << c.v << " in \"" << c.picture << '"';
}

// A figure that is not zero never reads 0, and ends that differ never read
// alike: where the picture's decimals would lose them they take as many more
// as they need; figures that read in the picture's own decimals keep them.
TEST(Picture, AFigureThatIsNotZeroNeverReadsZero)
{
    // clang-format off
    const PicCase shown[] = {
        {0.0000136, "######.###", blanks(5) + "0.00001"},  // a variance of thousandths
        {0.00049, "######.###", blanks(5) + "0.0005"},
        {0.0005, "######.###", blanks(5) + "0.001"},    // rounds up to a figure in the picture
        {-0.0002, "+######.###", blanks(5) + "-0.0002"},  // not "-0.000"
        {0.0000136, "S.E. ： ######.###", "S.E. ： " + blanks(5) + "0.00001"},
        {0.00004, "######", "     0.00004"},           // no point in the picture
        {0.018, "######.###", blanks(5) + "0.018"},      // as before
        {0, "######.###", blanks(5) + "0.000"},          // zero is zero
        {-0.0, "+######.###", blanks(5) + "+0.000"},
        {1e9, "######.###", "% 1000000000"},
        {1e-300, "######.###", blanks(5) + "0." + std::string(18, '0')},  // no figure of measured values
    };
    // clang-format on
    for (const auto& c : shown)
        EXPECT_EQ(numeric::formatShowing(c.v, c.picture), c.expected) << c.v << " in \"" << c.picture << '"';

    struct ApartCase {
        double lower, upper;
        const char* lowerText;
        const char* upperText;
    };
    // clang-format off
    const ApartCase apart[] = {
        {0.00092, 0.00138, "+0.0009", "+0.0014"},    // "+0.001 ～ +0.001" before
        {0.0012, 0.0014, "+0.0012", "+0.0014"},
        {-0.00004, 0.00004, "-0.00004", "+0.00004"},
        {0.0009, 0.0011, "+0.0009", "+0.0011"},
        {0.95, 1.05, "+0.950", "+1.050"},            // as before
        {0.1234, 0.1236, "+0.123", "+0.124"},        // apart as they are
        {0.1231, 0.1234, "+0.1231", "+0.1234"},
        {0.5, 0.5, "+0.500", "+0.500"},              // equal ends read alike
        {0, 0.0000004, "+0.0000000", "+0.0000004"},  // zero reads 0, the other end not
    };
    // clang-format on
    for (const auto& c : apart) {
        const auto t = numeric::formatApart(c.lower, c.upper, "+######.###");
        EXPECT_EQ(numeric::trim(t[0]), c.lowerText) << c.lower << " ～ " << c.upper;
        EXPECT_EQ(numeric::trim(t[1]), c.upperText) << c.lower << " ～ " << c.upper;
    }
}

// A figure rounded to more decimals than the picture's is written with all
// of them; a picture with as many or more is used as it stands.
TEST(Picture, WidenedToTheDecimalsOfTheFigure)
{
    const struct {
        double v;
        const char* picture;
        int places;
        std::string expected;
    } cases[] = {
        {0.000004, "########.#####", 6, blanks(7) + "0.000004"},
        {0.0002, "########.###", 4, blanks(7) + "0.0002"},
        {0.04, "########.#", 2, blanks(7) + "0.04"},
        {0.04, "########", 2, blanks(7) + "0.04"},       // a point where the picture has none
        {0.00016, "########.#####", 5, blanks(7) + "0.00016"},
        {0.00016, "########.#####", 3, blanks(7) + "0.00016"},  // never fewer
        {-0.0004, "########.###", 4, blanks(6) + "-0.0004"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeric::formatPlaces(c.v, c.picture, c.places), c.expected) << c.v << " at " << c.places;
}

TEST(NumberText, PlainForm)
{
    const std::pair<double, const char*> cases[] = {
        {0.5, " .5"},
        {-0.25, "-.25"},
        {0, " 0"},
        {-0.0, " 0"},
        {17, " 17"},
        {-3, "-3"},
        {123.456, " 123.456"},
        {-1234567.5, "-1234567.5"},
        {123456789, " 123456789"},
        {999999999999999, " 999999999999999"},
        {1e15, " 1D+015"},
        {1e21, " 1D+021"},
        {123456789012345678.0, " 1.23456789012346D+017"},
        {numeric::sng(0.1), " .100000001490116"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {0.1, " .1"},
        {0.001, " .001"},
        {1e-15, " .000000000000001"},
        {1.5e-15, " 1.5D-015"},
        {1e-16, " 1D-016"},
        {-2.5e-20, "-2.5D-020"},
        {0.15, " .15"},
        {99999999.6, " 99999999.6"},
        {std::nextafter(10.0, 0.0), " 10"},
    };
    for (auto [v, e] : cases) EXPECT_EQ(numeric::str(v), e) << v;

    EXPECT_EQ(numeric::str(17LL), " 17");
    EXPECT_EQ(numeric::str(0), " 0");
    EXPECT_EQ(numeric::str(-1), "-1");
    EXPECT_EQ(numeric::str(static_cast<short>(-32768)), "-32768");
    EXPECT_EQ(numeric::numberText(17), "17");
    EXPECT_EQ(numeric::numberText(0.5), ".5");
    EXPECT_EQ(numeric::numberText(-0.5), "-.5");
}

TEST(NumberText, PlainFormReadsBack)
{
    for (double v : {0.1, 1.0 / 7, -123.456, 98765.4321, 3e-7, 5e20, -7.25e-12}) {
        const double back = numeric::val(numeric::str(v));
        EXPECT_NEAR(back, v, std::abs(v) * 1e-14) << v;
    }
}

}  // namespace
