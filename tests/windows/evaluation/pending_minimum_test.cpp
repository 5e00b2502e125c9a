// An interval too small entered in the evaluation window while its X
// minimum holds a text the user left there without Enter: the Enter draws
// from the minimum in force, and the interval put in place reaches every
// pair from it.
#include <QApplication>

#include <string>
#include <vector>

#include "recorded_eval_fixture.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

using namespace korvel::testing::interval;

TEST_F(RecordedEvaluation, AnEnteredIntervalTooSmallReachesEveryPairFromTheMinimumInForce)
{
    const DataSet& data = dataSets()[1];  // whole numbers
    openFile("PCT.CSV", fileBytes(data));
    platform::FormWindow& e = evaluation(graphWindow());
    const double largest = largestMean(data.pairs);
    const std::string left = std::to_string(int(largest * 0.7));
    typeOver(e, "EDIT28", left);
    harness.restartDialogs();
    ASSERT_TRUE(enterAsUser(e.control("EDIT29").widget(), "0.5"));
    EXPECT_EQ(texts(), std::vector<std::string>{kTooSmall});
    EXPECT_EQ(e.control("EDIT28").text(), left);  // still waiting for a taker
    const double interval = valueOf(e.control("EDIT29").text());
    const int divisions = int(valueOf(e.control("COMBO5").text()));
    ASSERT_FALSE(runStarts.empty());
    const DrawnAxes axes = drawnAxes(run, kDifferenceBox, runStarts.back());
    EXPECT_NEAR(axes.xHigh - axes.xLow, interval * divisions, 1e-9);
    EXPECT_GE(axes.xHigh, largest) << "interval " << interval << " from " << axes.xLow;
}
