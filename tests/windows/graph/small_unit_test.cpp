// Data in thousandths (pH differences) in the graph window: the automatic
// difference scale holds every pair, and the intervals the data need are
// kept by Enter and by every command after it.
#include "graph_fixture.h"

#include <QApplication>

#include <cmath>
#include <cstdio>

#include "core/numeric/numeric.h"

using korvel::testing::GraphFixture;
using F = files::VscField;

namespace {

class GraphSmallUnit : public GraphFixture {
protected:
    windows::graph::GraphForm& shown(windows::graph::GraphForm& g)
    {
        g.show();
        QApplication::setActiveWindow(&g);
        settle();
        harness.restartDialogs();
        return g;
    }
};

// Twelve ΔpH pairs, three decimals; the largest |X - Y| is 0.006.
const std::vector<std::pair<std::string, std::string>> kDeltaPh{
    {"-0.150", "-0.146"}, {"-0.120", "-0.118"}, {"-0.100", "-0.094"}, {"-0.090", "-0.091"},
    {"-0.080", "-0.077"}, {"-0.060", "-0.061"}, {"-0.050", "-0.046"}, {"-0.040", "-0.041"},
    {"-0.030", "-0.027"}, {"-0.020", "-0.021"}, {"-0.015", "-0.012"}, {"-0.010", "-0.011"}};

TEST_F(GraphSmallUnit, IntervalsInThousandthsAreKeptByEnterAndByTheCommandsAfterIt)
{
    calculate(kDeltaPh, 3);
    windows::graph::GraphForm& g = shown(openGraph());
    ASSERT_EQ(g.text("EDIT19"), "0.001");
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"EDIT19", "0.002", "0.002"}, {"EDIT19", "0.003", "0.003"}, {"EDIT19", "0.001", "0.001"},
                          {"EDIT18", "0.004", "0.004"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        QApplication::setActiveWindow(&g);
        settle();
        ASSERT_TRUE(enterAsUser(g.control(c.box).widget(), c.typed));
        EXPECT_EQ(messages(), 0) << lastMessage()->text;
        EXPECT_EQ(g.text(c.box), c.shown);
        EXPECT_EQ(vsc()[c.box == std::string("EDIT19") ? F::GRAPH_DIFF_Y_INTERVAL : F::GRAPH_DIFF_X_INTERVAL],
                  c.shown);
        // A second command after the first: the update of the difference
        // plot, then a click into the list, judge the same boxes again.
        QApplication::setActiveWindow(&g);
        settle();
        korvel::testing::userClick(g.control("BUTTON9").widget());
        korvel::testing::userClick(g.control("LIST2").widget());
        EXPECT_EQ(messages(), 0) << lastMessage()->text;
        EXPECT_EQ(g.text(c.box), c.shown);
    }
    // An interval that shows as 0 is too small: the smallest the axis takes.
    QApplication::setActiveWindow(&g);
    settle();
    ASSERT_TRUE(enterAsUser(g.control("EDIT19").widget(), "0.0004"));
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->text, "設定した値が小さすぎます。     ");
    EXPECT_EQ(g.text("EDIT19"), "0.001");
    korvel::testing::userClick(g.control("BUTTON9").widget());
    EXPECT_EQ(messages(), 1) << lastMessage()->text;
}

// Forty pairs whose differences reach -0.012 (X below Y): ten divisions of
// the step rounded to the nearest unit (0.0014 is 0.001) end at 0.010, and
// four pairs would be left out. The step is rounded up.
TEST_F(GraphSmallUnit, TheAutomaticDifferenceScaleHoldsTheLargestDifference)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < 40; ++i) {
        const double x = 7.300 + 0.005 * i;
        const double diff = i % 10 == 9 ? -0.012 : -0.001 * (i % 7);
        char a[32], b[32];
        std::snprintf(a, sizeof a, "%.3f", x);
        std::snprintf(b, sizeof b, "%.3f", x - diff);
        pairs.push_back({a, b});
    }
    calculate(pairs, 3);
    windows::graph::GraphForm& g = shown(openGraph());
    const double interval = numeric::readValue(g.text("EDIT19"), numeric::Overflow::Zero);
    const int divisions = int(numeric::readValue(g.control("COMBO3").text(), numeric::Overflow::Zero));
    ASSERT_EQ(divisions, 10);
    EXPECT_GE(interval * divisions, 0.012 - 1e-9) << g.text("EDIT19");
    EXPECT_EQ(g.text("EDIT19"), "0.002");
    EXPECT_EQ(messages(), 0);
}

// The difference plot draws the pair means on the X axis: X runs 0 to 20
// while the means reach 23.6, and the automatic scale reaches them too.
TEST_F(GraphSmallUnit, TheAutomaticDifferenceXScaleHoldsEveryPairMean)
{
    const std::vector<std::pair<std::string, std::string>> pairs{
        {"2.0", "3.1"}, {"6.5", "8.0"}, {"11.0", "14.2"}, {"15.5", "20.3"}, {"20.0", "27.2"}};
    calculate(pairs, 1);
    windows::graph::GraphForm& g = shown(openGraph());
    const double min = numeric::readValue(g.text("EDIT20"), numeric::Overflow::Zero);
    const double interval = numeric::readValue(g.text("EDIT18"), numeric::Overflow::Zero);
    const int divisions = s.graphWindow.DIFF_X_DIVISIONS;
    ASSERT_GT(divisions, 0);
    for (const auto& [x, y] : pairs) {
        const double mean = (std::stod(x) + std::stod(y)) / 2;
        EXPECT_LE(min, mean) << x << "," << y;
        EXPECT_GE(min + interval * divisions, mean - 1e-9) << x << "," << y << " " << g.text("EDIT18");
    }
    EXPECT_EQ(messages(), 0);
}

}  // namespace
