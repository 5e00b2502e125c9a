/*
 * Checks the chain that leads from data pairs to bootstrap confidence limits: the normal tail and
 * its inverse, the limits read from sorted replicates, the structural line fit with its residuals,
 * and the resampling loop that fits drawn rows again and again. Fixed values are compared with
 * worked references, and the rest is checked by properties such as symmetry or a known sum. The
 * resampling tests pass in their own random source, a poll that can stop the run and a callback
 * for accepted replicates, which makes each pass observable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "numeric/rounding.h"
#include "platform/system.h"
#include "stats/boot_limits.h"
#include "stats/bootstrap.h"
#include "stats/structural_fit.h"

namespace {

using namespace stats;

// ---- normal tail and its inverse ------------------------------------------

TEST(NormalTail, ReferenceValues) {
    // The function gives the share above z, so a negative z gives more than half. The 1.96 is
    // taken in single precision, slightly above the decimal value, which lowers the tail by about
    // 2e-9. At a tolerance of 1e-10 a double 1.96 would miss these references.
    const struct {
        double z, q, tol;
    } rows[] = {
        {0.0, 0.5, 0.0},
        {num::sng(1.96), 0.0249978930, 1e-10},
        {-num::sng(1.96), 0.9750021070, 1e-10},
        {1.0, 0.1586553, 1e-7},
        {3.0, 0.001349898, 1e-9},
    };
    for (const auto& r : rows) EXPECT_NEAR(normalTail(r.z), r.q, r.tol) << r.z;
}

TEST(NormalTail, WithinTenMillionthOfTheExactTailOverPlusMinusEight) {
    for (double z = -8.0; z <= 8.0; z += 0.01) {
        // The share of the normal distribution above z is half of erfc(z / sqrt(2)), which serves
        // as the independent reference.
        const double exact = 0.5 * std::erfc(z / std::sqrt(2.0));
        ASSERT_LT(std::fabs(normalTail(z) - exact), 1e-7) << z;
    }
    // Both sides of the switch point, which is 2.2 in single precision.
    EXPECT_LT(std::fabs(normalTail(2.2) - 0.5 * std::erfc(2.2 / std::sqrt(2.0))), 1e-7);
}

TEST(NormalTailInverse, ReferenceValuesAndStepCounts) {
    // Here p is an upper tail share, so 0.025 belongs to a positive z and 0.975 to its negative.
    // At 0.5 the answer is 0 without a single step.
    const struct {
        double p, z;
        int steps;  // -1: not checked
    } rows[] = {
        {0.025, 1.959963986, 2},
        {0.975, -1.959963986, 2},
        {0.3, 0.5244005, -1},
        {0.7, -0.5244005, -1},
        {0.5, 0.0, 0},
    };
    for (const auto& r : rows) {
        // Starts at a value that no checked row expects, so a count that was never written is
        // noticed.
        int steps = -1;
        EXPECT_NEAR(normalTailInverse(r.p, &steps), r.z, 1e-7) << r.p;
        if (r.steps >= 0) {
            EXPECT_EQ(steps, r.steps) << r.p;
        }
    }
    // Inverse of the tail over the shares a run can give.
    for (int k = 1; k < 3000; k += 37) {
        // Shares run from 1/3000 to 2998/3000. The ends 0 and 1 are left out because their normal
        // points are infinite.
        const double p = k / 3000.0;
        EXPECT_NEAR(normalTail(normalTailInverse(p)), p, 1e-9) << p;
    }
}

// ---- bias-corrected limits ---------------------------------------------------

// Replicates 1, 2, ..., R (shuffled): the interpolated limit then equals its
// position, and the estimate j - 0.5 puts the count at k = j.
std::vector<double> shuffledRanks(int r) {
    std::vector<double> a(static_cast<std::size_t>(r));
    std::iota(a.begin(), a.end(), 1.0);
    // A fixed seed keeps the run repeatable; the expected limits do not depend on the order it
    // produces.
    std::mt19937 g(7);
    std::shuffle(a.begin(), a.end(), g);
    return a;
}

TEST(BootLimits, PositionsAndBiasCorrectionAtFiveHundred) {
    // At k = 250 the share is 0.5 and z0 is 0, so the lower position is 501 * 0.0249978930 =
    // 12.523944 and the upper one is 501 less that. At k = 301 the share is 0.602 and z0 =
    // 0.258527; the lower position is 501 times the normal share below 2 * 0.258527 - 1.96 =
    // -1.442946, about 37.33.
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
        // Built anew for each row because bootLimits sorts the vector it is given; a shared one
        // would reach the later rows already sorted.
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

TEST(BootLimits, PositionsOutsideTheReplicatesTakeTheEndValues) {
    // R = 20 puts both unbiased positions (0.525, 20.475) outside 1..R.
    const struct {
        double estimate;
        // The place, counted from 1 in ascending order, of the first replicate above the estimate,
        // or 0 when none is above. An estimate of 9.5 gives 10, while 20.0 and 25.0 give 0.
        int k;
        double lower, upper;
    } rows[] = {
        {9.5, 10, 1.0, 20.0},
        {20.0, 0, 20.0, 20.0},  // none above: p0 taken as 1, then kept finite
        {25.0, 0, 20.0, 20.0},
        {0.5, 1, 1.0, -1.0},    // upper not checked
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
        // This also covers the last row, whose upper limit is not compared with a value.
        EXPECT_LE(lim.lower, lim.upper);
    }
}

TEST(BootLimits, ValuesEqualToTheEstimateDoNotExceedIt) {
    std::vector<double> a;
    // Gives 1 to 6, then 7 three times, then 10 to 20. The first value above 7 is the tenth, so k
    // is 10; counting ties as above would give 7.
    for (int i = 1; i <= 20; ++i) a.push_back(i >= 7 && i <= 9 ? 7.0 : i);
    std::reverse(a.begin(), a.end());
    EXPECT_EQ(bootLimits(a, 7.0).k, 10);
}

TEST(BootLimits, StandardErrorIgnoresTheOrderAndUsesRMinusOne) {
    std::vector<double> a = {0.98, 1.01, 1.03, 0.97, 1.00, 1.02, 0.99, 1.04, 0.96, 1.00};
    double mean = std::accumulate(a.begin(), a.end(), 0.0) / a.size();
    double ss = 0;
    for (double v : a) ss += (v - mean) * (v - mean);
    // Copied before the first call, since bootLimits reorders its argument.
    auto b = a;
    std::reverse(b.begin(), b.end());
    const double se = bootLimits(a, 1.0).se;
    // The mean is 1 and the squares sum to 0.006, so dividing by 9 gives about 0.0258; dividing by
    // 10 would give about 0.0245 and fail.
    EXPECT_NEAR(se, std::sqrt(ss / 9.0), 1e-15);
    EXPECT_NEAR(bootLimits(b, 1.0).se, se, 1e-15);
}

// ---- structural fit and residuals ---------------------------------------------

std::vector<PairRow> rows(std::initializer_list<PairRow> r) { return r; }

TEST(StructuralFit, ReferenceLines) {
    // In the first row Sxx = 2, Syy = 14/3 and Sxy = 3. The slope is (Syy - lambda Sxx + sqrt((Syy
    // - lambda Sxx)^2 + 4 lambda Sxy^2)) / (2 Sxy) = 1.538762. The line passes through the means,
    // so the intercept is 10/3 - 2 * 1.538762 = 0.255809, and the X error variance is (Sxx - Sxy /
    // slope) / 2 = 0.025190.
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
        // A reference of -1 marks a value that is not compared, here and for xErr below.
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

TEST(StructuralFit, FlagsEachDegenerateSet) {
    // Several flags can be set at once: a single pair has no spread in X or Y and no covariance,
    // so it raises all five. A perfect falling line raises only the last one, because its
    // covariance is sound but no X error is left.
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
        {"on a line", rows({{0.1, 0.3}, {0.2, 0.6}, {0.7, 2.1}, {1.3, 3.9}}), false, false, false,
         false, true},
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

TEST(ResidualPoints, StandardizedResidualsAndTheirExtremes) {
    const auto pairs = rows({{1, 2}, {2, 3}, {3, 5}, {4, 5.5}, {5, 8}});
    for (double lambda : {0.25, 1.0, 4.0}) {
        const StructuralFit f = structuralFit(pairs, lambda);
        const ResidualPoints rp = residualPoints(pairs, f, lambda);
        double sum = 0;
        for (double e : rp.e) sum += e * e;
        // The residuals are scaled to variance 1 with N - 1 as the divisor, so five pairs give a
        // sum of squares of 4 whatever lambda is.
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
        // The comparison is strict, so a tie in magnitude selects eMin.
        const double ext = std::fabs(rp.eMin) < std::fabs(rp.eMax) ? rp.eMax : rp.eMin;
        EXPECT_EQ(rp.eExtreme, ext);
    }
    // Equal magnitudes take the smallest residual.
    const auto sym = rows({{1, 1}, {2, 3}, {3, 2}, {4, 4}});
    // These points mirror each other about Y = X, which is the fitted line, so the residuals of
    // (2, 3) and (3, 2) differ only in sign.
    const StructuralFit f = structuralFit(sym, 1.0);
    const ResidualPoints rp = residualPoints(sym, f, 1.0);
    ASSERT_NEAR(std::fabs(rp.eMin), std::fabs(rp.eMax), 1e-12);
    // Rounding may leave the magnitudes apart in the last bits, so the tie rule applies only when
    // they are exactly equal.
    if (std::fabs(rp.eMin) == std::fabs(rp.eMax)) {
        EXPECT_EQ(rp.eExtreme, rp.eMin);
    }
}

// ---- the resampling engine -----------------------------------------------------

// A generator that replays given numbers, cycling.
struct Scripted {
    std::vector<double> u;
    std::size_t at = 0;
    // The position carries on from one resample to the next and wraps at the end. The list must
    // not be empty, as the remainder would then divide by zero.
    double next() { return u[at++ % u.size()]; }
};

const auto kNever = [] { return false; };
const auto kIgnore = [](int, double, double) {};

TEST(Bootstrap, DrawsTheRowOfTheFloorOfUTimesNWithTheLastRowGuard) {
    const auto pairs = rows({{1, 2}, {2, 3.5}, {3, 3}, {4, 6}});
    // u = 1 would name row N + 1; it takes row N. Rows 1, 1, 4, 4 then 2, 3, 4, 1.
    Scripted g{{0.0, 0.2499, 1.0, 0.75, 0.25, 0.5, 0.99, 0.1}};
    // The script holds exactly two resamples of four draws. 0.2499 * 4 = 0.9996 still names row 1
    // while 0.25 * 4 = 1 names row 2, which shows that the product is cut and not rounded.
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

TEST(Bootstrap, AnIdentityDrawReproducesTheFit) {
    std::vector<PairRow> pairs;
    std::mt19937 g(3);
    std::normal_distribution<double> noise(0, 2);
    for (int i = 0; i < 101; ++i) pairs.push_back({i + noise(g), 5 + 0.9 * i + noise(g)});
    Scripted identity;
    // u * N comes to i + 0.5, whose floor is i. The half keeps the product clear of a whole
    // number, where rounding could slip to the row before.
    for (std::size_t i = 0; i < pairs.size(); ++i) identity.u.push_back((i + 0.5) / pairs.size());
    const StructuralFit fit = structuralFit(pairs, 2.0);
    const auto out = bootstrapStructural(pairs, 2.0, 3, identity, kNever, kIgnore);
    for (int n = 0; n < 3; ++n) {
        EXPECT_NEAR(out.slopes[n], fit.slope, 1e-12);
        EXPECT_NEAR(out.intercepts[n], fit.intercept, 1e-12);
    }
}

TEST(Bootstrap, TwoPairsDiscardTheResamplesOfOnePair) {
    const auto pairs = rows({{1.0, 2.0}, {3.0, 3.5}});
    const StructuralFit fit = structuralFit(pairs, 1.0);
    // The fixed seed makes the pass count repeatable. With 400 replicates kept at a chance of one
    // half, the expected count is 800 with a deviation of about 28, so the bounds below leave more
    // than three deviations on either side.
    plat::Random g(12345u);
    std::vector<int> seen;
    const auto out = bootstrapStructural(pairs, 1.0, 400, g, kNever,
                                         [&](int n, double, double) { seen.push_back(n); });
    ASSERT_EQ(out.end, BootEnd::Completed);
    ASSERT_EQ(out.slopes.size(), 400u);
    for (std::size_t n = 0; n < out.slopes.size(); ++n) {
        // A kept resample holds each of the two pairs once, so its line has to be the line of the
        // original fit.
        ASSERT_NEAR(out.slopes[n], fit.slope, 1e-12);
        ASSERT_NEAR(out.intercepts[n], fit.intercept, 1e-12);
        // The callback numbers accepted replicates from 1 without gaps; discarded passes do not
        // use up a number.
        ASSERT_EQ(seen[n], static_cast<int>(n) + 1);
    }
    // Half the passes draw one pair twice: about 800 passes in all.
    EXPECT_GT(out.passes, 700);
    EXPECT_LT(out.passes, 900);
}

TEST(Bootstrap, ResamplesWithoutASlopeEndTheRunAfterAThousandInARow) {
    // Every row alike: no resample ever has a spread.
    const auto same = rows({{2, 3}, {2, 3}, {2, 3}});
    plat::Random g;
    int polls = 0;
    // The comma expression counts the poll and then returns false, so the run is never cancelled
    // from here.
    const auto out = bootstrapStructural(same, 1.0, 20, g, [&] { return ++polls, false; }, kIgnore);
    EXPECT_EQ(out.end, BootEnd::NoUsableResample);
    // The run stops on the discard that reaches the limit, without starting a further pass or
    // poll.
    EXPECT_EQ(out.passes, kMaxDiscardsInARow);
    EXPECT_EQ(polls, kMaxDiscardsInARow);
    EXPECT_TRUE(out.slopes.empty());
    // All Y equal but X spread: the rounded residue must not pass as a slope.
    const auto flat = rows({{0.1, 0.7}, {0.2, 0.7}, {0.3, 0.7}});
    const auto out2 = bootstrapStructural(flat, 1.0, 20, g, kNever, kIgnore);
    EXPECT_EQ(out2.end, BootEnd::NoUsableResample);
}

TEST(Bootstrap, PollsOncePerPassAndStopsWhenAsked) {
    const auto pairs = rows({{1.0, 2.0}, {3.0, 3.5}});
    plat::Random g(99u);
    int polls = 0, accepted = 0;
    const auto full = bootstrapStructural(pairs, 1.0, 50, g, [&] { return ++polls, false; },
                                          [&](int, double, double) { ++accepted; });
    EXPECT_EQ(polls, full.passes);
    EXPECT_GT(full.passes, 50);  // discarded passes are polled too

    // Both lambdas capture the counters by reference, so they have to start again from zero for
    // the second run.
    polls = 0;
    accepted = 0;
    const auto stopped = bootstrapStructural(pairs, 1.0, 50, g, [&] { return ++polls == 30; },
                                             [&](int, double, double) { ++accepted; });
    EXPECT_EQ(stopped.end, BootEnd::Cancelled);
    EXPECT_EQ(stopped.passes, 30);
    // A cancelled run keeps what it had accepted so far, one slope for each callback.
    EXPECT_EQ(static_cast<int>(stopped.slopes.size()), accepted);
    EXPECT_LT(accepted, 30);
}

TEST(Bootstrap, TheSameGeneratorStateGivesTheSameReplicates) {
    std::vector<PairRow> pairs;
    for (int i = 0; i < 40; ++i) pairs.push_back({double(i), i * 1.1 + (i % 7) * 0.3});
    // Two generators share a seed and the third differs by one. Equality is checked bit for bit,
    // so a change in the order or number of draws between like runs would show.
    plat::Random a(777u), b(777u), c(778u);
    const auto ra = bootstrapStructural(pairs, 1.0, 30, a, kNever, kIgnore);
    const auto rb = bootstrapStructural(pairs, 1.0, 30, b, kNever, kIgnore);
    const auto rc = bootstrapStructural(pairs, 1.0, 30, c, kNever, kIgnore);
    EXPECT_EQ(ra.slopes, rb.slopes);
    EXPECT_EQ(ra.intercepts, rb.intercepts);
    EXPECT_NE(ra.slopes, rc.slopes);
}

}  // namespace
