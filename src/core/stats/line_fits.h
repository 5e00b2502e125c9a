#pragma once
// The lines of the accuracy windows and pages, refitted from the pairs each
// time they are shown or used: least squares with Syx, the structural
// relationship with lambda and Syx', the t-tests of slope 1 and intercept 0,
// and the bias of a line at a medical decision level.
#include <optional>
#include <span>
#include <string_view>

namespace stats {

struct LineFit {
    int COUNT = 0;
    double MEAN_X = 0, MEAN_Y = 0;
    double SUM_X2 = 0;                        // raw sum of squares of X
    double SXX = 0, SYY = 0, SXY = 0;         // about the means
    double VAR_X = 0, VAR_Y = 0, COV_XY = 0;  // divisor n - 1
    double PEARSON_R = 0;                     // 0 while either column has no spread
    // n >= 2, X not all equal and finite coefficients; without it the
    // least-squares fields are 0.
    bool LS_LINE_AVAILABLE = false;
    double LS_SLOPE = 0, LS_INTERCEPT = 0;
    double LS_SYX = 0;
    bool LS_SYX_AVAILABLE = false;  // n >= 3 and a line
    double LAMBDA = 0;
    // n >= 2, neither column all equal, SXY != 0 and finite coefficients;
    // without it the structural fields are 0.
    bool DEMING_LINE_AVAILABLE = false;
    double DEMING_SLOPE = 0, DEMING_INTERCEPT = 0;
    double DEMING_SYX = 0;
    bool DEMING_SYX_AVAILABLE = false;  // n >= 3, a line and a square root that is not negative
};

// Fits both lines to the pairs (x[i], y[i]), in the given order: the
// accuracy windows, the previews and the printed pages alike.
LineFit fitLines(std::span<const double> x, std::span<const double> y, double lambda);

// The t-tests of the least-squares line: slope against 1, intercept against 0,
// each against the upper 0.025 point of t with n - 2 degrees of freedom.
struct LineTests {
    bool available = false;  // n >= 3, X spread and Syx > 0; otherwise nothing is tested
    double df = 0;
    double t = 0;  // the critical value
    double tb = 0, ta = 0;
    bool slopeNoError = false;      // tb <= t
    bool interceptNoError = false;  // ta <= t
};
LineTests lineTests(const LineFit& fit);

// r below the single-precision 0.975 under which the tests are not advised.
bool correlationWarning(double r);

// |a + b x0 - x0| / |x0| * 100: the size of the bias relative to the size of
// the level, so a level below zero is judged like one above it. None for a
// level of 0 or a value that is not finite.
std::optional<double> biasPercent(double intercept, double slope, double level);

// The bias criterion a stored field names: 2 % when it reads as exactly 2,
// else 5 %.
enum class BiasCriterion { TwoPercent, FivePercent };
BiasCriterion biasCriterionOf(std::string_view field);

// lo <= v <= hi.
bool limitsInclude(double lo, double hi, double v);

// The values a prediction accepts: -999,999,998 to 9,999,999,998, both in.
bool predictionInRange(double v);

}  // namespace stats
