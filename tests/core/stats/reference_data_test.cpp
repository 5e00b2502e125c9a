// The regressions against outside references rather than the code's own
// output: a certified least-squares data set, and the symmetry of the
// structural relationship under exchange of the two methods.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/stats/correlation.h"
#include "core/stats/regression.h"

namespace {

struct Columns {
    std::vector<double> x, y;
};

// NORRIS.CSV: X,Y per line, the program's data-file form.
Columns readNorris()
{
    Columns c;
    std::ifstream in(KORVEL_TEST_DATA "/NORRIS.CSV");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line == "\r") continue;
        std::istringstream row(line);
        double x = 0, y = 0;
        char comma = 0;
        row >> x >> comma >> y;
        c.x.push_back(x);
        c.y.push_back(y);
    }
    return c;
}

void expectRelative(double actual, double certified, const char* what)
{
    EXPECT_LE(std::fabs(actual - certified), 1e-9 * std::fabs(certified))
        << what << ": " << actual << " against " << certified;
}

// The certified values of the reference data set (15 significant digits).
TEST(ReferenceData, LeastSquaresMatchesTheCertifiedValues)
{
    const Columns c = readNorris();
    ASSERT_EQ(c.x.size(), 36u);
    const stats::Moments m = stats::moments(c.x, c.y);
    const stats::LeastSquares ls = stats::leastSquares(c.x, c.y, m);
    expectRelative(ls.intercept, -0.262323073774029, "intercept");
    expectRelative(ls.slope, 1.00211681802045, "slope");
    ASSERT_TRUE(ls.syxAvailable);
    expectRelative(ls.syx, 0.884796396144373, "residual standard deviation");
    const double r = stats::pearsonR(m);
    expectRelative(r * r, 0.999993745883712, "R-squared");
}

// Exchanging the methods and taking 1/lambda for lambda describes the same
// line seen from the other axis: the slope becomes its reciprocal and the
// line still passes through the means.
TEST(ReferenceData, StructuralRelationIsSymmetricUnderExchange)
{
    std::mt19937 gen(20261216);
    std::normal_distribution<double> truth(100, 40), noise(0, 3);
    for (double lambda : {0.04, 0.5, 1.0, 2.0, 25.0, 1000.0}) {
        for (int trial = 0; trial < 5; ++trial) {
            std::vector<double> x, y;
            const double slope = 0.6 + 0.2 * trial;
            for (int i = 0; i < 40; ++i) {
                const double t = truth(gen);
                x.push_back(t + noise(gen));
                y.push_back(5 + slope * t + noise(gen));
            }
            const stats::StructuralRelation xy = stats::structuralRelation(stats::moments(x, y), lambda);
            const stats::StructuralRelation yx = stats::structuralRelation(stats::moments(y, x), 1.0 / lambda);
            ASSERT_TRUE(xy.lineAvailable && yx.lineAvailable);
            EXPECT_NEAR(xy.slope * yx.slope, 1.0, 1e-12) << "lambda " << lambda << " trial " << trial;
            // Y = a + bX read the other way: X = -a/b + Y/b.
            EXPECT_NEAR(yx.intercept, -xy.intercept / xy.slope, 1e-9 * (1 + std::fabs(yx.intercept)))
                << "lambda " << lambda << " trial " << trial;
        }
    }
}

// The Norris data are a method comparison: with lambda 1 and the methods
// exchanged the same reciprocity holds on the certified data.
TEST(ReferenceData, NorrisStructuralRelationReciprocal)
{
    const Columns c = readNorris();
    const stats::StructuralRelation xy = stats::structuralRelation(stats::moments(c.x, c.y), 1.0);
    const stats::StructuralRelation yx = stats::structuralRelation(stats::moments(c.y, c.x), 1.0);
    EXPECT_NEAR(xy.slope * yx.slope, 1.0, 1e-12);
}

}  // namespace
