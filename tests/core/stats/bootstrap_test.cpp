#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "core/numeric/rounding.h"
#include "platform/random.h"
#include "core/stats/boot_limits.h"
#include "core/stats/bootstrap.h"
#include "core/stats/structural_fit.h"

namespace {

using namespace stats;

// ---- normal tail and its inverse ------------------------------------------

TEST(NormalTail, ReferenceValues)
{
    const struct {
        double z, q, tol;
    } rows[] = {
        {0.0, 0.5, 0.0},
        {numeric::sng(1.96), 0.0249978930, 1e-10},
        {-numeric::sng(1.96), 0.9750021070, 1e-10},
        {1.0, 0.1586553, 1e-7},
        {3.0, 0.001349898, 1e-9},
    };
    for (const auto& r : rows) EXPECT_NEAR(normalTail(r.z), r.q, r.tol) << r.z;
}

TEST(NormalTail, WithinTenMillionthOfTheExactTailOverPlusMinusEight)
{
    for (double z = -8.0; z <= 8.0; z += 0.01) {
        const double exact = 0.5 * std::erfc(z / std::sqrt(2.0));
        ASSERT_LT(std::fabs(normalTail(z) - exact), 1e-7) << z;
    }
    // Both sides of the switch point, which is 2.2 in single precision.
    EXPECT_LT(std::fabs(normalTail(2.2) - 0.5 * std::erfc(2.2 / std::sqrt(2.0))), 1e-7);
}

TEST(NormalTailInverse, ReferenceValuesAndStepCounts)
{
    const struct {
        double p, z;
        int steps;  // -1: not checked
    } rows[] = {
        {0.025, 1.959963986, 2}, {0.975, -1.959963986, 2}, {0.3, 0.5244005, -1}, {0.7, -0.5244005, -1}, {0.5, 0.0, 0},
    };
    for (const auto& r : rows) {
        int steps = -1;
        EXPECT_NEAR(normalTailInverse(r.p, &steps), r.z, 1e-7) << r.p;
        if (r.steps >= 0) {
            EXPECT_EQ(steps, r.steps) << r.p;
        }
    }
    // Inverse of the tail over the shares a run can give.
    for (int k = 1; k < 3000; k += 37) {
        const double p = k / 3000.0;
        EXPECT_NEAR(normalTail(normalTailInverse(p)), p, 1e-9) << p;
    }
}

// ---- bias-corrected limits ---------------------------------------------------

// Replicates 1, 2, ..., R (shuffled): the interpolated limit then equals its
// position, and the estimate j - 0.5 puts the count at k = j.
std::vector<double> shuffledRanks(int r)
{
    std::vector<double> a(static_cast<std::size_t>(r));
    std::iota(a.begin(), a.end(), 1.0);
    std::mt19937 g(7);
    std::shuffle(a.begin(), a.end(), g);
    return a;
}

TEST(BootLimits, PositionsAndBiasCorrectionAtFiveHundred)
{
    const struct {
        int k;
        double z0, lower, upper, tol;
    } rows[] = {
        {250, 0.0, 12.523944, 488.476056, 1e-6},
        // More than half at or below the estimate: z0 > 0 moves both limits up.
        {301, 0.258527, 37.3335, 497.6816, 1e-4},
        {201, -0.248174, 3.5160, 465.1061, 1e-4},
    };
    for (const auto& r : rows) {
        auto a = shuffledRanks(500);
        const BootLimits lim = bootLimits(a, r.k - 0.5);
        EXPECT_EQ(lim.k, r.k);
        EXPECT_NEAR(lim.z0, r.z0, 1e-6) << r.k;
        EXPECT_NEAR(lim.lowerPosition, r.lower, r.tol) << r.k;
        EXPECT_NEAR(lim.upperPosition, r.upper, r.tol) << r.k;
        EXPECT_NEAR(lim.lower, r.lower, r.tol) << r.k;
        EXPECT_NEAR(lim.upper, r.upper, r.tol) << r.k;
        EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));
    }
}

TEST(BootLimits, PositionsOutsideTheReplicatesTakeTheEndValues)
{
    // R = 20 puts both unbiased positions (0.525, 20.475) outside 1..R.
    const struct {
        double estimate;
        int k;
        double lower, upper;
    } rows[] = {
        {9.5, 10, 1.0, 20.0},
        {20.0, 0, 20.0, 20.0},  // none above: p0 taken as 1, then kept finite
        {25.0, 0, 20.0, 20.0},
        {0.5, 1, 1.0, -1.0},  // upper not checked
    };
    for (const auto& r : rows) {
        auto a = shuffledRanks(20);
        const BootLimits lim = bootLimits(a, r.estimate);
        EXPECT_EQ(lim.k, r.k) << r.estimate;
        EXPECT_TRUE(std::isfinite(lim.z0));
        EXPECT_DOUBLE_EQ(lim.lower, r.lower) << r.estimate;
        if (r.upper > 0) {
            EXPECT_DOUBLE_EQ(lim.upper, r.upper) << r.estimate;
        }
        EXPECT_LE(lim.lower, lim.upper);
    }
}

TEST(BootLimits, ValuesEqualToTheEstimateDoNotExceedIt)
{
    std::vector<double> a;
    for (int i = 1; i <= 20; ++i) a.push_back(i >= 7 && i <= 9 ? 7.0 : i);
    std::reverse(a.begin(), a.end());
    EXPECT_EQ(bootLimits(a, 7.0).k, 10);
}

TEST(BootLimits, StandardErrorIgnoresTheOrderAndUsesRMinusOne)
{
    std::vector<double> a = {0.98, 1.01, 1.03, 0.97, 1.00, 1.02, 0.99, 1.04, 0.96, 1.00};
    double mean = std::accumulate(a.begin(), a.end(), 0.0) / a.size();
    double ss = 0;
    for (double v : a) ss += (v - mean) * (v - mean);
    auto b = a;
    std::reverse(b.begin(), b.end());
    const double se = bootLimits(a, 1.0).se;
    EXPECT_NEAR(se, std::sqrt(ss / 9.0), 1e-15);
    EXPECT_NEAR(bootLimits(b, 1.0).se, se, 1e-15);
}

TEST(BootLimits, AgreeWithSciPyOnFixedReplicates)
{
    // Replicates off + ((i * mul) mod m) / scale, i = 1..R; the expected values
    // come from SciPy 1.10 (scipy.stats.norm.ppf/cdf, numpy.std with ddof=1,
    // sorting and interpolating as the routine describes) on the same vectors.
    const struct {
        int r, mul, mod;
        double scale, off, estimate;
        int k;
        double z0, se, lower, upper;
    } rows[] = {
        {20, 7919, 1009, 5000.0, 0.9, 0.99, 10, 0, 0.0598863274089029, 0.9058, 1.0952},
        {57, 7919, 1009, 5000.0, 0.9, 0.95, 14, -0.688356880905, 0.0575729738531521, 0.905, 1.04621494609119},
        {500, 7919, 1009, 5000.0, 0.9, 0.98, 200, -0.253347103136, 0.0581928296390784, 0.901083197385444,
         1.08707844317355},
        {500, 7919, 1009, 5000.0, 0.9, 1.03, 324, 0.379926467041, 0.0581928296390784, 0.922981356819811,
         1.10107279214653},
        {3000, 104729, 10007, 20000.0, -1.5, -1.26, 1447, -0.0442982499222, 0.14442892726364, -1.49006136870081,
         -1.01569821989295},
        {3000, 104729, 10007, 20000.0, -1.5, -1.5, 1, -3.40293283539, 0.14442892726364, -1.49995, -1.49995},
    };
    for (const auto& c : rows) {
        std::vector<double> a;
        for (long long i = 1; i <= c.r; ++i) a.push_back(c.off + static_cast<double>((i * c.mul) % c.mod) / c.scale);
        const BootLimits lim = bootLimits(a, c.estimate);
        SCOPED_TRACE(testing::Message() << "R = " << c.r << ", estimate " << c.estimate);
        EXPECT_EQ(lim.k, c.k);
        // The tail and its inverse are continued fractions good to 1e-7.
        EXPECT_NEAR(lim.z0, c.z0, 1e-6);
        EXPECT_NEAR(lim.se, c.se, 1e-14 * c.se);
        EXPECT_NEAR(lim.lower, c.lower, 1e-6);
        EXPECT_NEAR(lim.upper, c.upper, 1e-6);
    }
}

// ---- structural fit and residuals ---------------------------------------------

std::vector<PairRow> rows(std::initializer_list<PairRow> r) { return r; }

TEST(StructuralFit, ReferenceLines)
{
    const struct {
        std::vector<PairRow> pairs;
        double lambda, r, slope, intercept, xErr;
    } cases[] = {
        {rows({{1, 2}, {2, 3}, {3, 5}}), 1.0, 0.981981, 1.538762, 0.255809, 0.025190},
        {rows({{1, 2}, {2, 3}, {3, 5}}), 4.0, 0.981981, 1.520171, 0.292991, -1},
        {rows({{1, 1.5}, {2, 1}, {3, 3.5}}), 1.0, -1, 1.443000, -0.886001, -1},
    };
    for (const auto& c : cases) {
        const StructuralFit f = structuralFit(c.pairs, c.lambda);
        EXPECT_TRUE(f.usable());
        if (c.r > -1) {
            EXPECT_NEAR(f.r, c.r, 1e-6);
        }
        EXPECT_NEAR(f.slope, c.slope, 1e-6);
        EXPECT_NEAR(f.intercept, c.intercept, 1e-6);
        if (c.xErr > -1) {
            EXPECT_NEAR(f.xErrorVar, c.xErr, 1e-6);
        }
    }
}

TEST(StructuralFit, FlagsEachDegenerateSet)
{
    const struct {
        const char* name;
        std::vector<PairRow> pairs;
        bool few, allX, allY, noCov, xErr;
    } cases[] = {
        {"one pair", rows({{1, 2}}), true, true, true, true, true},
        {"all X equal", rows({{1, 1}, {1, 2}, {1, 3}}), false, true, false, true, true},
        {"all Y equal", rows({{1, 4}, {2, 4}, {3, 4}}), false, false, true, true, true},
        {"no covariance", rows({{1, 1}, {2, 2}, {3, 1}}), false, false, false, true, true},
        // On a line: the X error variance is 0 up to rounding.
        {"on a line", rows({{0.1, 0.3}, {0.2, 0.6}, {0.7, 2.1}, {1.3, 3.9}}), false, false, false, false, true},
        {"r = -1", rows({{1, 3}, {2, 2}, {3, 1}}), false, false, false, false, true},
    };
    for (const auto& c : cases) {
        const StructuralFit f = structuralFit(c.pairs, 1.0);
        EXPECT_EQ(f.tooFewPairs, c.few) << c.name;
        EXPECT_EQ(f.allXEqual, c.allX) << c.name;
        EXPECT_EQ(f.allYEqual, c.allY) << c.name;
        EXPECT_EQ(f.noCovariance, c.noCov) << c.name;
        EXPECT_EQ(f.xErrorVarUnusable, c.xErr) << c.name;
        EXPECT_FALSE(f.usable()) << c.name;
    }
}

TEST(ResidualPoints, StandardizedResidualsAndTheirExtremes)
{
    const auto pairs = rows({{1, 2}, {2, 3}, {3, 5}, {4, 5.5}, {5, 8}});
    for (double lambda : {0.25, 1.0, 4.0}) {
        const StructuralFit f = structuralFit(pairs, lambda);
        const ResidualPoints rp = residualPoints(pairs, f, lambda);
        double sum = 0;
        for (double e : rp.e) sum += e * e;
        EXPECT_NEAR(sum, pairs.size() - 1.0, 1e-9) << lambda;
        // Each Xi lies on the line, at the foot of the pair's error ellipse.
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const double xi = rp.xi[i];
            const double eta = f.intercept + f.slope * xi;
            // (X - Xi) lambda + (Y - eta) b = 0 at the attributed point.
            EXPECT_NEAR(lambda * (pairs[i][0] - xi) + f.slope * (pairs[i][1] - eta), 0.0, 1e-12);
        }
        EXPECT_EQ(rp.xiMin, *std::min_element(rp.xi.begin(), rp.xi.end()));
        EXPECT_EQ(rp.xiMax, *std::max_element(rp.xi.begin(), rp.xi.end()));
        const double ext = std::fabs(rp.eMin) < std::fabs(rp.eMax) ? rp.eMax : rp.eMin;
        EXPECT_EQ(rp.eExtreme, ext);
    }
    // Equal magnitudes take the smallest residual.
    const auto sym = rows({{1, 1}, {2, 3}, {3, 2}, {4, 4}});
    const StructuralFit f = structuralFit(sym, 1.0);
    const ResidualPoints rp = residualPoints(sym, f, 1.0);
    ASSERT_NEAR(std::fabs(rp.eMin), std::fabs(rp.eMax), 1e-12);
    if (std::fabs(rp.eMin) == std::fabs(rp.eMax)) {
        EXPECT_EQ(rp.eExtreme, rp.eMin);
    }
}

// ---- the resampling engine -----------------------------------------------------

// A fixed-state uniform generator with the program generator's interface.
struct Fixed {
    explicit Fixed(std::uint32_t s = 0x2545F491u) : state(s) {}
    std::uint32_t state;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        std::uint32_t x = state;
        x ^= x >> 16;
        x *= 0x85EBCA6Bu;
        x ^= x >> 13;
        return x / 4294967296.0;
    }
};

// A generator that replays given numbers, cycling.
struct Scripted {
    std::vector<double> u;
    std::size_t at = 0;
    double next() { return u[at++ % u.size()]; }
};

const auto kNever = [] { return false; };
const auto kIgnore = [](int, double, double) {};

TEST(Bootstrap, DrawsTheRowOfTheFloorOfUTimesNWithTheLastRowGuard)
{
    const auto pairs = rows({{1, 2}, {2, 3.5}, {3, 3}, {4, 6}});
    // u = 1 would name row N + 1; it takes row N. Rows 1, 1, 4, 4 then 2, 3, 4, 1.
    Scripted g{{0.0, 0.2499, 1.0, 0.75, 0.25, 0.5, 0.99, 0.1}};
    const auto out = bootstrapStructural(pairs, 1.0, 2, g, kNever, kIgnore);
    ASSERT_EQ(out.end, BootEnd::Completed);
    ASSERT_EQ(out.slopes.size(), 2u);
    const StructuralFit first = structuralFit(rows({{1, 2}, {1, 2}, {4, 6}, {4, 6}}), 1.0);
    const StructuralFit second = structuralFit(rows({{2, 3.5}, {3, 3}, {4, 6}, {1, 2}}), 1.0);
    EXPECT_NEAR(out.slopes[0], first.slope, 1e-12);
    EXPECT_NEAR(out.intercepts[0], first.intercept, 1e-12);
    EXPECT_NEAR(out.slopes[1], second.slope, 1e-12);
    EXPECT_NEAR(out.intercepts[1], second.intercept, 1e-12);
}

TEST(Bootstrap, AnIdentityDrawReproducesTheFit)
{
    std::vector<PairRow> pairs;
    std::mt19937 g(3);
    std::normal_distribution<double> noise(0, 2);
    for (int i = 0; i < 101; ++i) pairs.push_back({i + noise(g), 5 + 0.9 * i + noise(g)});
    Scripted identity;
    for (std::size_t i = 0; i < pairs.size(); ++i) identity.u.push_back((i + 0.5) / pairs.size());
    const StructuralFit fit = structuralFit(pairs, 2.0);
    const auto out = bootstrapStructural(pairs, 2.0, 3, identity, kNever, kIgnore);
    for (int n = 0; n < 3; ++n) {
        EXPECT_NEAR(out.slopes[n], fit.slope, 1e-12);
        EXPECT_NEAR(out.intercepts[n], fit.intercept, 1e-12);
    }
}

TEST(Bootstrap, TwoPairsDiscardTheResamplesOfOnePair)
{
    const auto pairs = rows({{1.0, 2.0}, {3.0, 3.5}});
    const StructuralFit fit = structuralFit(pairs, 1.0);
    Fixed g(12345u);
    std::vector<int> seen;
    const auto out =
        bootstrapStructural(pairs, 1.0, 400, g, kNever, [&](int n, double, double) { seen.push_back(n); });
    ASSERT_EQ(out.end, BootEnd::Completed);
    ASSERT_EQ(out.slopes.size(), 400u);
    for (std::size_t n = 0; n < out.slopes.size(); ++n) {
        ASSERT_NEAR(out.slopes[n], fit.slope, 1e-12);
        ASSERT_NEAR(out.intercepts[n], fit.intercept, 1e-12);
        ASSERT_EQ(seen[n], static_cast<int>(n) + 1);
    }
    // Half the passes draw one pair twice: about 800 passes in all.
    EXPECT_GT(out.passes, 700);
    EXPECT_LT(out.passes, 900);
}

TEST(Bootstrap, ResamplesWithoutASlopeEndTheRunAfterAThousandInARow)
{
    // Every row alike: no resample ever has a spread.
    const auto same = rows({{2, 3}, {2, 3}, {2, 3}});
    Fixed g;
    int polls = 0;
    const auto out = bootstrapStructural(
        same, 1.0, 20, g, [&] { return ++polls, false; }, kIgnore);
    EXPECT_EQ(out.end, BootEnd::NoUsableResample);
    EXPECT_EQ(out.passes, kMaxDiscardsInARow);
    EXPECT_EQ(polls, kMaxDiscardsInARow);
    EXPECT_TRUE(out.slopes.empty());
    // All Y equal but X spread: the rounded residue must not pass as a slope.
    const auto flat = rows({{0.1, 0.7}, {0.2, 0.7}, {0.3, 0.7}});
    const auto out2 = bootstrapStructural(flat, 1.0, 20, g, kNever, kIgnore);
    EXPECT_EQ(out2.end, BootEnd::NoUsableResample);
}

TEST(Bootstrap, PollsOncePerPassAndStopsWhenAsked)
{
    const auto pairs = rows({{1.0, 2.0}, {3.0, 3.5}});
    Fixed g(99u);
    int polls = 0, accepted = 0;
    const auto full = bootstrapStructural(
        pairs, 1.0, 50, g, [&] { return ++polls, false; }, [&](int, double, double) { ++accepted; });
    EXPECT_EQ(polls, full.passes);
    EXPECT_GT(full.passes, 50);  // discarded passes are polled too

    polls = 0;
    accepted = 0;
    const auto stopped = bootstrapStructural(
        pairs, 1.0, 50, g, [&] { return ++polls == 30; }, [&](int, double, double) { ++accepted; });
    EXPECT_EQ(stopped.end, BootEnd::Cancelled);
    EXPECT_EQ(stopped.passes, 30);
    EXPECT_EQ(static_cast<int>(stopped.slopes.size()), accepted);
    EXPECT_LT(accepted, 30);
}

TEST(Bootstrap, TheSameGeneratorStateGivesTheSameReplicates)
{
    std::vector<PairRow> pairs;
    for (int i = 0; i < 40; ++i) pairs.push_back({double(i), i * 1.1 + (i % 7) * 0.3});
    Fixed a(777u), b(777u), c(778u);
    const auto ra = bootstrapStructural(pairs, 1.0, 30, a, kNever, kIgnore);
    const auto rb = bootstrapStructural(pairs, 1.0, 30, b, kNever, kIgnore);
    const auto rc = bootstrapStructural(pairs, 1.0, 30, c, kNever, kIgnore);
    EXPECT_EQ(ra.slopes, rb.slopes);
    EXPECT_EQ(ra.intercepts, rb.intercepts);
    EXPECT_NE(ra.slopes, rc.slopes);
}

// ---- one pass per resample, the same sequence on every core -------------------

// The replicates as they were made before the sums were taken while drawing:
// the drawn pairs gathered, their means, then the sums of squared deviations
// in a second pass.
BootstrapOutcome gatheredTwoPass(std::span<const PairRow> pairs, double lambda, int replications, platform::Random& g)
{
    BootstrapOutcome out;
    const std::size_t n = pairs.size();
    const double nd = static_cast<double>(n);
    std::vector<double> xs(n), ys(n);
    long inARow = 0;
    while (out.slopes.size() < static_cast<std::size_t>(replications)) {
        ++out.passes;
        double sx = 0, sy = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = std::min(static_cast<std::size_t>(g.next() * nd), n - 1);
            xs[i] = pairs[k][0];
            ys[i] = pairs[k][1];
            sx += xs[i];
            sy += ys[i];
        }
        const double mx = sx / nd, my = sy / nd;
        double sxx = 0, syy = 0, sxy = 0;
        bool xDiffer = false, yDiffer = false;
        for (std::size_t i = 0; i < n; ++i) {
            sxx += (xs[i] - mx) * (xs[i] - mx);
            syy += (ys[i] - my) * (ys[i] - my);
            sxy += (xs[i] - mx) * (ys[i] - my);
            xDiffer |= xs[i] != xs[0];
            yDiffer |= ys[i] != ys[0];
        }
        if (sxy == 0.0 || !xDiffer || !yDiffer) {
            if (++inARow >= kMaxDiscardsInARow) {
                out.end = BootEnd::NoUsableResample;
                return out;
            }
            continue;
        }
        inARow = 0;
        const double slope = demingSlope(sxx, syy, sxy, lambda);
        out.slopes.push_back(slope);
        out.intercepts.push_back(my - slope * mx);
    }
    return out;
}

// The Deming line of the drawn rows in long double, two passes; none when
// all X or all Y are alike or there is no covariance.
struct ExactLine {
    long double slope, intercept;
};
std::optional<ExactLine> exactLine(std::span<const PairRow> pairs, std::span<const std::size_t> drawn, double lambda)
{
    const std::size_t n = drawn.size();
    long double mx = 0, my = 0;
    bool xDiffer = false, yDiffer = false;
    for (std::size_t k : drawn) {
        mx += pairs[k][0];
        my += pairs[k][1];
        xDiffer |= pairs[k][0] != pairs[drawn[0]][0];
        yDiffer |= pairs[k][1] != pairs[drawn[0]][1];
    }
    mx /= n;
    my /= n;
    long double sxx = 0, syy = 0, sxy = 0;
    for (std::size_t k : drawn) {
        const long double dx = pairs[k][0] - mx, dy = pairs[k][1] - my;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    if (!xDiffer || !yDiffer || sxy == 0) return std::nullopt;
    const long double d = syy - lambda * sxx;
    const long double b = (d + std::sqrt(d * d + 4 * lambda * sxy * sxy)) / (2 * sxy);
    return ExactLine{b, my - b * mx};
}

// The slopes of the resamples the generator draws, in long double.
std::vector<long double> exactSlopes(std::span<const PairRow> pairs, double lambda, int replications,
                                     platform::Random& g)
{
    std::vector<long double> out;
    const std::size_t n = pairs.size();
    std::vector<std::size_t> drawn(n);
    while (out.size() < static_cast<std::size_t>(replications)) {
        for (std::size_t& k : drawn) k = std::min(static_cast<std::size_t>(g.next() * static_cast<double>(n)), n - 1);
        if (const auto line = exactLine(pairs, drawn, lambda)) out.push_back(line->slope);
    }
    return out;
}

double ulpsApart(double a, double b)
{
    const double ulp = std::nextafter(std::fabs(a), INFINITY) - std::fabs(a);
    return std::fabs(a - b) / ulp;
}

std::vector<PairRow> norris()
{
    std::vector<PairRow> pairs;
    std::ifstream in(KORVEL_TEST_DATA "/NORRIS.CSV");
    double x, y;
    char comma;
    while (in >> x >> comma >> y) pairs.push_back({x, y});
    return pairs;
}

// Method-comparison pairs: true values gamma(4, 25) + `level`, 3 % + 0.5
// noise on each method, `decimals` places.
std::vector<PairRow> comparison(int n, double level, int decimals, unsigned seed = 5)
{
    std::mt19937_64 gen(seed);
    std::gamma_distribution<double> truth(4.0, 25.0);
    std::normal_distribution<double> unit(0.0, 1.0);
    const double scale = std::pow(10.0, decimals);
    const auto round = [&](double v) { return std::round(v * scale) / scale; };
    std::vector<PairRow> pairs;
    for (int i = 0; i < n; ++i) {
        const double t = truth(gen) + level;
        const double sd = 0.03 * (t - level) + 0.5;
        pairs.push_back({round(t + sd * unit(gen)), round(1.5 + 0.97 * t + sd * unit(gen))});
    }
    return pairs;
}

// All but `other` pairs share one X: resamples with every X alike come up now and then.
std::vector<PairRow> mostlyOneX(int n, int other)
{
    std::vector<PairRow> pairs;
    for (int i = 0; i < n; ++i) pairs.push_back({i < other ? 10.0 + i : 5.0, 3.0 + 0.37 * i});
    return pairs;
}

struct Set {
    const char* name;
    std::vector<PairRow> pairs;
    int replications;
    bool discards;  // whether some resamples have no slope
    // How far the one-pass slopes may lie from the two-pass ones: the two
    // passes sum n rounded terms and are off by up to about sqrt(n) ulps
    // themselves.
    double ulps;
};

std::vector<Set> referenceSets()
{
    return {
        {"Norris", norris(), 300, false, 4},
        {"near 999,999, one decimal", comparison(80, 999800.0, 1), 300, false, 16},
        {"40,000 pairs, four decimals", comparison(40000, 5.0, 4), 12, false, 128},
        {"500 pairs, two decimals", comparison(500, 50.0, 2), 200, false, 24},
        {"two pairs", rows({{1.0, 2.0}, {3.0, 3.5}}), 300, true, 0},
        {"three rows alike", rows({{2, 3}, {2, 3}, {2, 3}, {5, 4.5}}), 300, true, 0},
        {"mostly one X", mostlyOneX(300, 3), 400, true, 32},
    };
}

TEST(Bootstrap, OnePassSlopesAreTheTwoPassSlopesWithinAFewUlps)
{
    for (const Set& set : referenceSets()) {
        for (const double lambda : {1.0, 2.5}) {
            platform::Random a(20261216u), b(20261216u);
            const auto before = gatheredTwoPass(set.pairs, lambda, set.replications, a);
            const auto now = bootstrapStructural(set.pairs, lambda, set.replications, b, kNever, kIgnore);
            SCOPED_TRACE(testing::Message() << set.name << ", lambda " << lambda);
            // The same resamples kept and left out, in the same order.
            ASSERT_EQ(now.end, before.end);
            ASSERT_EQ(now.passes, before.passes);
            EXPECT_EQ(now.passes > set.replications, set.discards);
            ASSERT_EQ(now.slopes.size(), before.slopes.size());
            EXPECT_EQ(a.state(), b.state());
            double worst = 0, worstIntercept = 0, meanY = 0;
            for (const PairRow& p : set.pairs) meanY += p[1] / set.pairs.size();
            for (std::size_t i = 0; i < now.slopes.size(); ++i) {
                worst = std::max(worst, ulpsApart(before.slopes[i], now.slopes[i]));
                // An intercept is a difference of values near the means: its
                // ulps are those of the means.
                const double scale = std::fabs(meanY) + std::fabs(before.intercepts[i]);
                worstIntercept =
                    std::max(worstIntercept, std::fabs(before.intercepts[i] - now.intercepts[i]) / scale);
            }
            EXPECT_LE(worst, set.ulps);
            EXPECT_LE(worstIntercept, 1e-13);
            // Where they part, the one pass is the nearer to the slopes of
            // the same resamples in long double.
            platform::Random c(20261216u);
            const auto exact = exactSlopes(set.pairs, lambda, set.replications, c);
            double offNow = 0, offBefore = 0;
            for (std::size_t i = 0; i < now.slopes.size(); ++i) {
                offNow = std::max(offNow, ulpsApart(static_cast<double>(exact[i]), now.slopes[i]));
                offBefore = std::max(offBefore, ulpsApart(static_cast<double>(exact[i]), before.slopes[i]));
            }
            EXPECT_LE(offNow, std::max(offBefore, 4.0));
        }
    }
}

// next() one draw after the other: a generator the engine cannot jump.
struct OneByOne {
    platform::Random r;
    double next() { return r.next(); }
};
static_assert(JumpableUniform<platform::Random>);
static_assert(!JumpableUniform<OneByOne>);

bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](double u, double v) {
               return std::bit_cast<std::uint64_t>(u) == std::bit_cast<std::uint64_t>(v);
           });
}

TEST(BootstrapThreads, EveryThreadCountMakesTheRunOfOneDrawAfterTheOther)
{
    std::vector<std::uint32_t> seeds = {0u, 1u, 0x80000000u, 0xFFFFFFFFu};
    std::mt19937 pick(38);
    for (int i = 0; i < 4; ++i) seeds.push_back(static_cast<std::uint32_t>(pick()));
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    for (const Set& set : referenceSets()) {
        if (set.pairs.size() > 1000) continue;
        for (const std::uint32_t seed : seeds) {
            OneByOne plain{platform::Random(seed)};
            const auto one = bootstrapStructural(set.pairs, 1.0, set.replications, plain, kNever, kIgnore);
            ASSERT_EQ(one.end, BootEnd::Completed);
            for (const unsigned threads : {1u, 2u, 3u, 8u, cores}) {
                SCOPED_TRACE(testing::Message() << set.name << ", seed " << seed << ", " << threads << " threads");
                platform::Random g(seed);
                std::vector<int> told;
                const std::thread::id caller = std::this_thread::get_id();
                bool elsewhere = false;
                const auto out = bootstrapStructural(
                    set.pairs, 1.0, set.replications, g, kNever,
                    [&](int n, double, double) {
                        told.push_back(n);
                        elsewhere |= std::this_thread::get_id() != caller;
                    },
                    BootThreads{threads});
                EXPECT_EQ(out.end, BootEnd::Completed);
                EXPECT_TRUE(sameBits(out.slopes, one.slopes));
                EXPECT_TRUE(sameBits(out.intercepts, one.intercepts));
                EXPECT_EQ(out.passes, one.passes);
                EXPECT_EQ(g.state(), plain.r.state());
                // Every replicate told once, in order, on the calling thread.
                ASSERT_EQ(told.size(), static_cast<std::size_t>(set.replications));
                for (std::size_t n = 0; n < told.size(); ++n) ASSERT_EQ(told[n], static_cast<int>(n) + 1);
                EXPECT_FALSE(elsewhere);
            }
        }
    }
}

TEST(BootstrapThreads, TheGeneratorEndsWhereTheDrawsOfEveryPassLeaveIt)
{
    const auto pairs = mostlyOneX(300, 3);
    platform::Random g(99u);
    const auto out = bootstrapStructural(pairs, 1.0, 500, g, kNever, kIgnore, BootThreads{4});
    ASSERT_GT(out.passes, 500);
    EXPECT_EQ(g.state(), platform::Random::jumpOf(static_cast<std::uint64_t>(out.passes) * pairs.size())(99u));
    platform::Random stepped(99u);
    for (long i = 0; i < out.passes * 300; ++i) stepped.next();
    EXPECT_EQ(g.state(), stepped.state());
}

TEST(BootstrapThreads, ACancelStopsTheWorkersAndKeepsWhatCameBeforeInOrder)
{
    const auto pairs = comparison(2000, 5.0, 3);
    platform::Random whole(7u);
    const auto all = bootstrapStructural(pairs, 1.0, 3000, whole, kNever, kIgnore, BootThreads{1});
    // Z at the first look, and Z once ten replicates are shown (or at the
    // first look after, should the workers be that far already).
    for (const int shownBeforeZ : {0, 10}) {
        platform::Random g(7u);
        int polls = 0, told = 0;
        const auto out = bootstrapStructural(
            pairs, 1.0, 3000, g, [&] { return ++polls, told >= shownBeforeZ; },
            [&](int n, double, double) { told = n; }, BootThreads{4});
        SCOPED_TRACE(shownBeforeZ);
        EXPECT_EQ(out.end, BootEnd::Cancelled);
        EXPECT_GE(told, shownBeforeZ);
        EXPECT_EQ(static_cast<int>(out.slopes.size()), told);
        EXPECT_TRUE(std::equal(out.slopes.begin(), out.slopes.end(), all.slopes.begin()));
        EXPECT_EQ(g.state(), platform::Random::jumpOf(out.slopes.size() * pairs.size())(7u));
        EXPECT_GE(polls, 1);
    }
}

TEST(BootstrapThreads, AThousandResamplesWithoutASlopeEndTheRunOnAnyThreadCount)
{
    const auto same = rows({{2, 3}, {2, 3}, {2, 3}});
    for (const unsigned threads : {1u, 4u}) {
        platform::Random g(5u);
        const auto out = bootstrapStructural(same, 1.0, 20, g, kNever, kIgnore, BootThreads{threads});
        EXPECT_EQ(out.end, BootEnd::NoUsableResample);
        EXPECT_EQ(out.passes, kMaxDiscardsInARow);
        EXPECT_EQ(g.state(), platform::Random::jumpOf(3 * kMaxDiscardsInARow)(5u));
    }
}

// ---- the complete bootstrap distribution of a small set ---------------------------

// Draws that walk through all n^n resamples in order: draw i of resample j
// names row (j / n^i) mod n.
struct EveryResample {
    std::uint64_t n, draw = 0;
    double next()
    {
        const std::uint64_t j = draw / n, i = draw % n;
        ++draw;
        std::uint64_t row = j;
        for (std::uint64_t k = 0; k < i; ++k) row /= n;
        return (static_cast<double>(row % n) + 0.5) / static_cast<double>(n);
    }
};

TEST(Bootstrap, TheEnumeratedResamplesGiveTheExactBootstrapStandardErrors)
{
    const std::vector<PairRow> pairs = {{1.2, 1.0}, {2.5, 2.8}, {2.9, 2.6}, {4.1, 4.5}, {5.6, 5.2}};
    const std::size_t n = pairs.size();
    for (const double lambda : {1.0, 1.7}) {
        // Every resample with its own Deming line in long double; the ones
        // without a slope (all X or all Y alike, no covariance) left out.
        std::vector<long double> slopes, intercepts;
        std::uint64_t all = 1, lastWithSlope = 0;
        for (std::size_t i = 0; i < n; ++i) all *= n;
        for (std::uint64_t j = 0; j < all; ++j) {
            std::vector<std::size_t> drawn;
            for (std::uint64_t rest = j, i = 0; i < n; ++i, rest /= n) drawn.push_back(rest % n);
            const auto line = exactLine(pairs, drawn, lambda);
            if (!line) continue;
            slopes.push_back(line->slope);
            intercepts.push_back(line->intercept);
            lastWithSlope = j;
        }
        const auto se = [](const std::vector<long double>& v) {
            long double mean = 0, ss = 0;
            for (long double x : v) mean += x;
            mean /= v.size();
            for (long double x : v) ss += (x - mean) * (x - mean);
            return static_cast<double>(std::sqrt(ss / (v.size() - 1)));
        };

        EveryResample draws{n};
        const int r = static_cast<int>(slopes.size());
        auto out = bootstrapStructural(pairs, lambda, r, draws, kNever, kIgnore);
        SCOPED_TRACE(lambda);
        ASSERT_EQ(out.end, BootEnd::Completed);
        // The engine went through every resample once (up to the last with a
        // slope) and kept the same ones.
        EXPECT_EQ(static_cast<std::uint64_t>(out.passes), lastWithSlope + 1);
        EXPECT_EQ(all - slopes.size(), n);  // only the resamples of one pair have no slope
        EXPECT_NEAR(bootLimits(out.slopes, 1.0).se, se(slopes), 1e-13);
        EXPECT_NEAR(bootLimits(out.intercepts, 0.0).se, se(intercepts), 1e-13);
    }
}

}  // namespace
