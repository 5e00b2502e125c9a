/*
 * Works out the numbers behind the difference plot, the residual plot, the outlier screen and the
 * ellipse from pairs of measurements. The extremes and the mean absolute difference that pairPass
 * gathers are the inputs diffGuides, autoDiffYScale and outlierScreen are built to take;
 * residualExtremes stands in the same way before autoResidualInterval and plainResidualScale.
 * Scale functions settle the step first and derive the limit from it, with a stored step going
 * before a computed one. No state is kept between calls, so each result depends on its arguments
 * alone.
 */
#include "core/stats/graph_figures.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/rounding.h"
#include "core/stats/axis_scale.h"
#include "core/stats/correlation.h"
#include "core/stats/double_order.h"
#include "core/stats/exact_sum.h"
#include "core/stats/regression.h"

namespace stats {

using numeric::roundR;
using numeric::sng;

namespace {

// The interval a box gives when it reads as 0: one unit, or a tenth with
// decimals.
double fallbackInterval(int decimals) { return decimals == 0 ? 1.0 : sng(0.1); }

// An interval of 1 or more is made whole; none at all becomes the fallback.
double tidyInterval(double i, int decimals)
{
    // The order matters: a step such as 1.4 becomes 1 and can't then be 0, while 0.4 passes both
    // tests unchanged.
    if (i >= 1) i = roundR(i, 0);
    if (i == 0) i = fallbackInterval(decimals);
    return i;
}

// An absent value and a stored 0 are treated alike, so either one leaves the caller's own step in
// force.
bool isSet(const std::optional<double> &stored) { return stored && *stored != 0; }

}  // namespace

PairPass pairPass(std::span<const Pair> pairs, std::span<double> mean, std::span<double> diff)
{
    PairPass p;
    // Both sums in the one pass: their chains of additions overlap.
    ExactSum sumAbs;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const double x = pairs[i][0], y = pairs[i][1];
        const double m = (x + y) / 2;
        const double d = x - y;
        mean[i] = m;
        diff[i] = d;
        // Maximum and minimum are tested separately, not with an else, because the first pair has
        // to replace both start values. With no pairs the start values stay, and each maximum is
        // then below its minimum.
        if (m > p.meanMax) p.meanMax = m;
        if (m < p.meanMin) p.meanMin = m;
        // This sum is given x and y themselves, not d, which has already been rounded to a double.
        sumAbs.addAbsDifference(x, y);
        p.halfSquares.add(x, y);
        if (d > p.diffMax) p.diffMax = d;
        if (d < p.diffMin) p.diffMin = d;
    }
    p.meanAbsDiff = sumAbs.mean(pairs.size());
    return p;
}

double decimalUnit(int decimalSetting)
{
    switch (decimalSetting) {
    case 0: return 1;
    case 1: return sng(0.1);
    case 2: return sng(0.01);
    case 3: return sng(0.001);
    case 4: return sng(0.0001);
    // A unit of 0 adds nothing where the scales add it to a maximum.
    default: return 0;
    }
}

DiffGuides diffGuides(const PairPass &p, int decimals)
{
    const int g = decimals + 1;
    DiffGuides out;
    out.meanMin = roundR(p.meanMin, g);
    out.meanMax = roundR(p.meanMax, g);
    const double hi = std::abs(p.diffMax), lo = std::abs(p.diffMin);
    out.absDiffMax = roundR(hi > lo ? hi : lo, g);
    // The mean goes in unrounded, since outlierLine chooses its own number of decimals.
    out.fourMeanAbsDiff = outlierLine(p.meanAbsDiff, decimals);
    return out;
}

bool SymmetricScale::usable() const
{
    // NaN and infinity both pass the test against 0, so the finite tests are needed as well.
    return divisions > 0 && limit != 0 && std::isfinite(limit) && std::isfinite(interval);
}

SymmetricScale autoDiffYScale(double diffMax, double diffMin, int decimals, double unit, int divisions,
                              std::optional<double> stored)
{
    SymmetricScale s;
    s.divisions = divisions;
    // For differences from -7 to 12 with no decimals, a unit of 1 and 5 divisions, lo is -7, hi is
    // 13 and a is 13. The first step is 13 / 5, rounded to 3, the second (13 + 6) / 5, rounded to
    // 4, and the limit is 20.
    const double lo = roundR(diffMin, decimals);
    const double hi = roundR(diffMax + unit, decimals);
    const double a = std::abs(hi) > std::abs(lo) ? std::abs(hi) : std::abs(lo);
    double i = 0;
    // With no divisions the step stays 0 here and goes to the fallback below; the limit is then 0
    // and usable() says no.
    if (divisions != 0) {
        i = roundR(a / divisions, decimals);
        i = roundR((a + std::abs(i) + std::abs(i)) / divisions, decimals);
    }
    // Taken from the unrounded differences, because these are what the axis has to reach.
    const double largest = std::max(std::abs(diffMax), std::abs(diffMin));
    // A step that rounds to nothing takes the fallback, unless differences in
    // thousandths are too small for it.
    if (i == 0) i = zeroStepFallback(a, largest, decimals, divisions);
    // This can lower the step, so the check that the axis reaches the largest difference has to
    // follow it.
    i = tidyInterval(i, decimals);
    // Rounded to the nearest unit, the step can leave the largest difference
    // beyond the axis (0.0014 at three decimals is 0.001, ten of them end
    // at 0.010 below a difference of 0.012): it is then rounded up.
    if (divisions > 0 && std::isfinite(largest) && !reaches(i, divisions, largest))
        i = intervalAtLeast(largest / divisions, decimals);
    // A stored step is taken as it stands, after the reach check and without rounding.
    if (isSet(stored)) i = *stored;
    s.interval = i;
    s.limit = i * divisions;
    return s;
}

SymmetricScale givenSymmetricScale(double boxInterval, std::optional<double> stored, int decimals, int divisions)
{
    SymmetricScale s;
    s.divisions = divisions;
    s.interval = boxInterval == 0 ? fallbackInterval(decimals) : boxInterval;
    if (isSet(stored)) s.interval = *stored;
    s.limit = s.interval * divisions;
    return s;
}

LinearScale givenDiffXScale(double boxMin, double boxInterval, std::optional<double> storedMin,
                            std::optional<double> storedInterval, int decimals, int divisions)
{
    LinearScale s;
    s.divisions = divisions;
    // Only presence is tested here, unlike the interval below: 0 is a valid start for an axis.
    s.min = storedMin ? *storedMin : roundR(boxMin, decimals);
    s.interval = boxInterval == 0 ? fallbackInterval(decimals) : boxInterval;
    // A stored interval of 0 would give an empty range: it counts as not set.
    if (isSet(storedInterval)) s.interval = *storedInterval;
    s.max = roundR(s.min + s.interval * divisions, decimals);
    return s;
}

OutlierLine outlierLine(double meanAbsDiff, int decimals)
{
    OutlierLine line;
    const double four = 4 * meanAbsDiff;
    // Places, value and threshold are built in this order, each from the one before. With M =
    // 0.0123 and two decimals, 4M is 0.0492, shown with three places as 0.049, and 0.049 is what
    // pairs are judged against.
    line.places = numeric::decimalsShowing(four, decimals + 1);
    line.value = roundR(four, line.places);
    line.threshold = numeric::Written(line.value);
    return line;
}

bool isOutlier(const Pair &pair, const numeric::Written &threshold)
{
    // Without this, a line of 0 would be reached by every pair, even one with two equal values.
    if (threshold.isZero()) return false;
    // The quick comparison in doubles settles the clear cases; a difference too close to the line
    // to call goes on to the decimal comparison below.
    switch (doubleOrder(std::fabs(pair[0] - pair[1]), threshold.value(),
                        std::max(std::fabs(pair[0]), std::fabs(pair[1])))) {
    case DoubleOrder::Below: return false;
    case DoubleOrder::Above: return true;
    case DoubleOrder::Undecided: break;
    }
    // In doubles 0.3 - 0.2 falls just short of 0.1; taken as written it is 0.1 and reaches a line
    // of 0.1.
    return numeric::atLeast(numeric::Written::difference(pair[0], pair[1]).magnitude(), threshold);
}

OutlierScreen outlierScreen(std::span<const Pair> pairs, double meanAbsDiff, int decimals)
{
    OutlierScreen o;
    o.meanAbsDiff = shownFigure(meanAbsDiff);
    o.line = outlierLine(meanAbsDiff, decimals);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (isOutlier(pairs[i], o.line.threshold)) o.pairs.push_back(int(i) + 1);
    return o;
}

std::vector<char> outlierFlags(const OutlierScreen &screen, std::size_t n)
{
    std::vector<char> flags(n, 0);
    // Pair numbers start at 1 and flags at 0. Numbers outside 1..n are skipped, so a screen of
    // more pairs can't write past the end.
    for (const int i : screen.pairs)
        if (i >= 1 && std::size_t(i) <= n) flags[std::size_t(i - 1)] = 1;
    return flags;
}

double standardizedResidual(const Pair &p, double a, double b, double s)
{
    return s == 0 ? 0 : ((p[1] - a) - b * p[0]) / s;
}

ResidualExtremes residualExtremes(std::span<const Pair> pairs, double a, double b, double s)
{
    ResidualExtremes e;
    for (const Pair &p : pairs) {
        const double r = standardizedResidual(p, a, b, s);
        if (r > e.max) e.max = r;
        if (r < e.min) e.min = r;
    }
    // With no pairs the start values tie in magnitude and the result is min's 1e10.
    e.largest = roundR(std::abs(e.min) < std::abs(e.max) ? e.max : e.min, 3);
    return e;
}

ResidualInterval autoResidualInterval(double residMax, double residMin, double unit, int decimals)
{
    // For residuals from -1.8 to 2.3, a unit of 0.1 and one decimal, r is 2.4, the first step 0.6
    // and the second (2.4 + 0.6 + 0.3) / 4 = 0.825, rounded to 0.8.
    const double a = roundR(residMin, 5);
    const double b = roundR(residMax + unit, 5);
    const double r = std::abs(a) < std::abs(b) ? std::abs(b) : std::abs(a);
    ResidualInterval out;
    out.first = roundR(r / 4, decimals);
    const double i = roundR((r + std::abs(out.first) + std::abs(out.first) / 2) / 4, decimals);
    out.interval = tidyInterval(i, decimals);
    // Its four divisions reach the residual farthest from 0, the step
    // rounded up where the nearest unit falls short.
    const double largest = std::max(std::abs(residMax), std::abs(residMin));
    // The bound of 1e9 also keeps out the 1e10 start values that residualExtremes leaves when
    // there are no pairs.
    if (std::isfinite(largest) && largest < 1e9 && !reaches(out.interval, 4, largest))
        out.interval = intervalAtLeast(largest / 4, decimals);
    return out;
}

SymmetricScale plainResidualScale(double autoInterval, std::optional<double> stored, int decimals, int divisions)
{
    SymmetricScale s;
    s.divisions = divisions;
    // A stored 0 would leave no height to place anything at: not set.
    const double i = isSet(stored) ? *stored : autoInterval;
    // Must come before the rounding: a step of 0.26 with 4 divisions and one decimal gives a limit
    // of 1.04 and a shown interval of 0.3.
    s.limit = i * divisions;
    s.interval = roundR(i, decimals);
    return s;
}

GraphLines graphLines(std::span<const Pair> pairs, double lambda)
{
    std::vector<double> x(pairs.size()), y(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        x[i] = pairs[i][0];
        y[i] = pairs[i][1];
    }
    // Both fits share these moments; lambda affects only the structural line.
    const Moments m = moments(x, y);
    GraphLines g;
    const LeastSquares ls = leastSquares(x, y, m);
    g.lsSlope = ls.slope;
    g.lsIntercept = ls.intercept;
    g.residualSdAvailable = ls.syxAvailable;
    g.residualSd = ls.syx;
    const StructuralRelation sr = structuralRelation(m, lambda);
    g.structuralAvailable = sr.lineAvailable;
    g.structuralSlope = sr.slope;
    g.structuralIntercept = sr.intercept;
    return g;
}

std::vector<Pair> ellipsePath(double meanX, double meanY, double sdX, double sdY, double r, int count,
                              double stepValue)
{
    std::vector<Pair> path;
    // The negated comparison also catches NaN and an r beyond 1 in size, which would break the
    // square root below.
    if (sdX == 0 || sdY == 0 || r == 1 || r == -1 || !(1 - r * r > 0) || count <= 0) return path;
    const double c = std::sqrt(sng(5.991));
    // This is the arcsine of r: for r = 0.6 the quotient is 0.75 and the sine of theta is 0.6.
    // Shifting Y by it tilts the ellipse to match the correlation.
    const double theta = std::atan(r / std::sqrt(1 - r * r));
    const double step = sng(stepValue);
    path.reserve(std::size_t(count));
    for (int k = 0; k < count; ++k) {
        // Multiplying avoids the error a running sum would gather. The default 129 points end at t
        // = 6.4, just past a full turn of about 6.283, so the curve closes.
        const double t = k * step;
        path.push_back({meanX + c * sdX * std::cos(t), meanY + c * sdY * std::sin(t + theta)});
    }
    return path;
}

}  // namespace stats
