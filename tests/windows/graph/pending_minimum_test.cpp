// An interval too small entered while the X minimum holds a text the user
// left there without Enter: the Enter takes the minimum first, so the
// interval put in place reaches every pair from the minimum it took.
#include <QApplication>

#include <string>
#include <vector>

#include "present/plot/graph_plots.h"
#include "replaced_interval_fixture.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

using windows::graph::GraphForm;
using namespace korvel::testing::interval;

TEST_F(ReplacedInterval, AnEnteredIntervalTooSmallReachesEveryPairFromTheMinimumItsGateTook)
{
    const DataSet& data = dataSets()[1];  // whole numbers
    openFile("PCT.CSV", fileBytes(data));
    GraphForm& g = graphWindow();
    const double largest = largestMean(data.pairs);
    // A minimum the check passes, well inside the axis, left there.
    const std::string left = std::to_string(int(largest * 0.7));
    typeOver(g, "EDIT20", left);
    harness.restartDialogs();
    ASSERT_TRUE(enterAsUser(g.control("EDIT18").widget(), "0.5"));
    EXPECT_EQ(texts(), std::vector<std::string>{kTooSmall});
    EXPECT_EQ(g.text("EDIT20"), left);
    const double interval = valueOf(g.text("EDIT18"));
    const int divisions = int(valueOf(g.control("COMBO2").text()));
    const DrawnAxes axes = drawnAxes(drawn, present::plot::kGraphDifference.box, korvel::testing::lastWindowClear(drawn));
    EXPECT_NEAR(axes.xLow, valueOf(left), 1e-9);
    EXPECT_NEAR(axes.xHigh - axes.xLow, interval * divisions, 1e-9);
    EXPECT_GE(axes.xHigh, largest) << "interval " << interval << " from " << axes.xLow;
}

// Left with the interval and both taken by 更新, the minimum typed is in
// force: the interval put in place reaches every pair from it.
TEST_F(ReplacedInterval, AnIntervalTooSmallLeftWithAMinimumReachesEveryPairFromThatMinimum)
{
    const DataSet& data = dataSets()[1];
    openFile("PCT.CSV", fileBytes(data));
    GraphForm& g = graphWindow();
    const double largest = largestMean(data.pairs);
    const std::string left = std::to_string(int(largest * 0.7));
    typeOver(g, "EDIT20", left);
    typeOver(g, "EDIT18", "0.5");
    harness.restartDialogs();
    press(g, "BUTTON9");
    EXPECT_EQ(texts(), std::vector<std::string>{kTooSmall});
    const double interval = valueOf(g.text("EDIT18"));
    const int divisions = int(valueOf(g.control("COMBO2").text()));
    const DrawnAxes axes = drawnAxes(drawn, present::plot::kGraphDifference.box, korvel::testing::lastWindowClear(drawn));
    EXPECT_NEAR(axes.xLow, valueOf(left), 1e-9);
    EXPECT_NEAR(axes.xHigh - axes.xLow, interval * divisions, 1e-9);
    EXPECT_GE(axes.xHigh, largest) << "interval " << interval << " from " << axes.xLow;
}
