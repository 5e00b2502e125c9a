// Sigma as shown beside the allowable limit it is judged against: its text
// stands to the limit's as sigma itself does, with no more decimals than that
// takes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/numeric/written.h"
#include "core/stats/precision.h"

namespace {

// V of pairs whose differences are k thousandths: sum k^2 / (2N) 10^-6.
numeric::Written varianceOf(const std::vector<int>& k)
{
    stats::HalfSquareSum sum;
    for (const int d : k) sum.add(7 + d / 1000.0, 7);
    return stats::precisionFigures(sum, k.size()).variance;
}

// V of a sigma written with at most seven decimals: its square, exactly.
numeric::Written varianceOfSigma(long long tenMillionths)
{
    return numeric::Written::quotient(static_cast<__int128>(tenMillionths) * tenMillionths, __int128(100000000000000));
}

TEST(SigmaBesideItsLimit, TellsApartTextsThatWouldReadAlike)
{
    std::vector<int> forty(40, 0);  // sum k^2 = 213: sigma 0.0016317
    for (int i = 0; i < 27; ++i) forty[size_t(i)] = i < 5 ? 5 : 2;
    const std::vector<int> ten{2, 2, 2, 2, 2, 2, 2, 1, 1, 1};  // 31: sigma 0.0012450
    const std::vector<int> atTwo{4, 4, 2, 2, 0};               // 40: sigma 0.002
    const std::vector<int> eight{9, 0, 0, 0, 0, 0, 0, 0};      // 81: sigma 0.00225
    struct Case {
        const char* what;
        numeric::Written variance;
        double limit;
        double value;
        int places;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"just above, four decimals read the limit", varianceOf(forty), 0.0016, 0.00163, 5},
        {"ten pairs just above", varianceOf(ten), 0.0012, 0.00124, 5},
        {"a limit of five decimals the text would cross", varianceOf(forty), 0.00163, 0.001632, 6},
        {"rounded up to the limit, and at five and six decimals too", varianceOfSigma(15996), 0.0016, 0.0015996, 7},
        {"above one", numeric::Written::quotient(10000800016, 10000000000), 1, 1.00004, 5},
        {"shown with more decimals already", varianceOfSigma(601), 0.00006, 0.0000601, 7},
        // Exactly at a limit of more decimals, the text reads the limit:
        {"four decimals would round up above it", varianceOfSigma(1234500), 0.12345, 0.12345, 5},
        {"in thousandths, rounded up above it", varianceOf(eight), 0.00225, 0.00225, 5},
        {"rounded down below it, and above it at six", varianceOfSigma(12449), 0.0012449, 0.0012449, 7},
        // Nothing changes:
        {"exactly at the limit", varianceOf(atTwo), 0.002, 0.002, 4},
        {"exactly at a limit shown with more decimals", varianceOfSigma(600), 0.00006, 0.00006, 6},
        {"below, and its text below too", varianceOf(ten), 0.00125, 0.0012, 4},
        {"well apart", varianceOf(forty), 0.005, 0.0016, 4},
        {"no limit", varianceOf(forty), 0, 0.0016, 4},
        {"a negative limit", varianceOf(forty), -0.0016, 0.0016, 4},
        {"an endless limit", varianceOf(forty), inf, 0.0016, 4},
        {"no number", varianceOf(forty), nan, 0.0016, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const stats::ShownFigure f = stats::sigmaBeside(c.variance, c.limit);
        EXPECT_DOUBLE_EQ(f.value, c.value);
        EXPECT_EQ(f.places, c.places);
        // The verdict is sigma's own, whatever its text.
        if (c.limit > 0 && std::isfinite(c.limit) && f.value != c.limit) {
            EXPECT_EQ(stats::precisionBelow(c.variance, c.limit), f.value < c.limit);
        }
    }
}

}  // namespace
