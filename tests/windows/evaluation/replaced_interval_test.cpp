// An interval below one unit of the decimals in use, as typed (half a unit
// among them), typed into a box of the evaluation window, is too small
// whichever way the user leaves it: he is told once, and the box takes the
// least interval of those decimals whose divisions reach the largest value
// its plot draws (from the X minimum in force, from 0 on a symmetric Y
// axis); the box, the plot drawn next and the side file hold it. An interval
// of one unit or more is the user's zoom and stays. Every act goes in as a
// user's does, from OPEN on.
#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "support/user_input.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "windows/graph/graph_window.h"
#include "recorded_eval_fixture.h"

using platform::Answer;
using windows::graph::GraphForm;
using namespace korvel::testing::interval;

namespace {

// An interval box of the evaluation window with the controls of its plot.
struct IntervalBox {
    const char* box;
    const char* minimum;  // the minimum its X axis is drawn from; none on a symmetric Y axis
    const char* list;     // the division list of its axis
    const char* update;   // the update button of its plot
    bool residual;
    files::VscField::Id field;  // where RETURN stores it
};

using F = files::VscField;
const IntervalBox kIntervalBoxes[] = {{"EDIT29", "EDIT28", "COMBO5", "BUTTON23", false, F::EVAL_DIFF_X_INTERVAL},
                                      {"EDIT30", nullptr, "COMBO6", "BUTTON23", false, F::EVAL_DIFF_Y_INTERVAL},
                                      {"EDIT32", "EDIT31", "COMBO7", "BUTTON24", true, F::EVAL_RESID_X_INTERVAL},
                                      {"EDIT33", nullptr, "COMBO8", "BUTTON24", true, F::EVAL_RESID_Y_INTERVAL}};

class EvalTooSmall : public RecordedEvaluation, public ::testing::WithParamInterface<size_t> {
public:
    // The evaluation window opened again over the graph window it was
    // opened over.
    platform::FormWindow& again()
    {
        GraphForm* g = windows::graph::graphForm(*w);
        if (!g) throw std::runtime_error("no graph window");
        return evaluation(*g);
    }

    platform::FormWindow* preview() { return s.windows.FORM14_OBJECT.data(); }
    // What the side file keeps in `field`.
    std::string stored(files::VscField::Id field) const
    {
        return numeric::trim(files::readSettingsFile(s.vscPath()).fields[field]);
    }
};

// A way the user leaves `typed` in a box: what he does after typing it; the
// evaluation window after it (none once it has closed).
using Leave = std::function<platform::FormWindow*(EvalTooSmall&, platform::FormWindow&, const IntervalBox&,
                                                  const std::string&)>;

struct WayOut {
    const char* name;
    Leave leave;
    bool zoom = false;  // an interval of five units typed, not 0.001
};

// Typed over the box, then a click on `control` (on the window itself when
// null), which judges nothing: the text waits as typed for the next
// command, the plot's update.
Leave clickOn(const char* control, QPoint at = {5, 5})
{
    return [control, at](EvalTooSmall& t, platform::FormWindow& e, const IntervalBox& b,
                         const std::string& typed) -> platform::FormWindow* {
        t.typeOver(e, b.box, typed);
        korvel::testing::userClick(control ? e.control(control).widget() : e.clientWidget(), at);
        t.settle();
        EXPECT_EQ(t.texts(), std::vector<std::string>{}) << "at the click";
        EXPECT_EQ(numeric::trim(e.control(b.box).text()), typed);
        t.press(e, b.update);
        return &e;
    };
}

// Typed over the box, then a press of `button`.
Leave pressing(const char* button)
{
    return [button](EvalTooSmall& t, platform::FormWindow& e, const IntervalBox& b,
                    const std::string& typed) -> platform::FormWindow* {
        t.typeOver(e, b.box, typed);
        t.press(e, button);
        return &e;
    };
}

Leave enter()
{
    return [](EvalTooSmall& t, platform::FormWindow& e, const IntervalBox& b,
              const std::string& typed) -> platform::FormWindow* {
        QApplication::setActiveWindow(&e);
        t.settle();
        EXPECT_TRUE(t.enterAsUser(e.control(b.box).widget(), typed));
        return &e;
    };
}

const std::vector<WayOut>& waysOut()
{
    static const std::vector<WayOut> ways{
        {"Enter", enter()},
        {"ClickAnotherScaleBoxThenUpdate", clickOn("EDIT31")},
        {"ClickTheReplicationsBoxThenUpdate", clickOn("EDIT35")},
        {"ClickTheGuideListThenUpdate", clickOn("LIST3")},
        {"ClickEmptySpaceThenUpdate", clickOn(nullptr, QPoint(1000, 740))},
        {"UpdateDifference", pressing("BUTTON23")},
        {"UpdateResidual", pressing("BUTTON24")},
        {"CopyDifference", pressing("BUTTON49")},
        {"CopyResidual", pressing("BUTTON50")},
        {"CopyScatter", pressing("BUTTON51")},
        {"Print",
         [](EvalTooSmall& t, platform::FormWindow& e, const IntervalBox& b,
            const std::string& typed) -> platform::FormWindow* {
             t.typeOver(e, b.box, typed);
             t.press(e, "BUTTON22");
             platform::FormWindow* preview = t.preview();
             EXPECT_TRUE(preview);
             if (preview) t.press(*preview, "BUTTON63");  // RETURN
             QApplication::setActiveWindow(&e);
             return &e;
         }},
        {"Recalculate",
         [](EvalTooSmall& t, platform::FormWindow& e, const IntervalBox& b,
            const std::string& typed) -> platform::FormWindow* {
             t.typeOver(e, b.box, typed);
             t.answerByTitle({{"再計算", Answer::Yes}});
             t.press(e, "BUTTON25");
             platform::dialogScript().whileShown = nullptr;
             return &e;
         }},
        {"Return",
         [](EvalTooSmall& t, platform::FormWindow& e, const IntervalBox& b,
            const std::string& typed) -> platform::FormWindow* {
             t.typeOver(e, b.box, typed);
             t.press(e, "BUTTON21");
             return nullptr;
         }},
        {"DivisionList",
         [](EvalTooSmall& t, platform::FormWindow& e, const IntervalBox& b,
            const std::string& typed) -> platform::FormWindow* {
             // The list first shows the fewest divisions; the pick of the
             // most judges the box and draws. (Where the fewest no longer
             // reach the pairs, the interval nobody typed is raised and told
             // there: not this case's.)
             auto* list = static_cast<QComboBox*>(e.control(b.list).widget());
             korvel::testing::userPick(list, 0);
             platform::dialogScript().shown.clear();
             t.typeOver(e, b.box, typed);
             korvel::testing::userPick(list, list->count() - 1);
             return &e;
         }},
        {"ZoomByEnter", enter(), true},
    };
    return ways;
}

}  // namespace

TEST_P(EvalTooSmall, EveryWayOutToldAndHoldingEveryPair)
{
    const DataSet& data = dataSets()[GetParam()];
    openFile("PCT.CSV", fileBytes(data));
    const double unit = std::pow(10.0, -data.decimals);
    const std::string zoom = data.decimals ? "0.05" : "5";
    // Half a unit rounds up to one unit: too small all the same.
    const std::vector<std::string> tooSmall{
        "0.001", data.decimals ? "0.0" + std::string(size_t(data.decimals - 1), '0') + "5" : "0.5"};
    platform::FormWindow* e = &evaluation(graphWindow());
    for (const IntervalBox& b : kIntervalBoxes)
        for (const WayOut& way : waysOut())
            for (const std::string& typed : way.zoom ? std::vector<std::string>{zoom} : tooSmall) {
                SCOPED_TRACE(std::string(b.box) + " " + way.name + " " + typed);
                const std::string before = numeric::trim(e->control(b.box).text());
                // The X minimum in force, or 0 for a symmetric Y axis.
                const double from = b.minimum ? valueOf(e->control(b.minimum).text()) : 0;
                int divisions = int(valueOf(e->control(b.list).text()));
                harness.restartDialogs();
                platform::FormWindow* after = way.leave(*this, *e, b, typed);
                const std::vector<std::string> told = texts();
                EXPECT_EQ(std::count(told.begin(), told.end(), kTooSmall), way.zoom ? 0 : 1);
                EXPECT_EQ(std::count(told.begin(), told.end(), kOutOfRange), 0);
                // The interval the box took: as it shows it, or as RETURN stored
                // it (the next opening starts the difference plot from the
                // graph window's scales).
                const std::string taken = after ? numeric::trim(after->control(b.box).text()) : stored(b.field);
                if (after) divisions = int(valueOf(after->control(b.list).text()));
                const double interval = valueOf(taken);
                ASSERT_GT(interval, 0) << taken;
                // What the axis of the box reaches.
                const records::PlotScale& resid = s.evalWindow.scales.shown.residual;
                double largest = 0;
                if (b.residual) largest = b.minimum ? resid.xHigh : std::fabs(resid.yLargest);
                else largest = b.minimum ? largestMean(data.pairs) : largestDifference(data.pairs);
                if (way.zoom) {
                    EXPECT_DOUBLE_EQ(interval, valueOf(zoom));
                } else {
                    EXPECT_GE(from + interval * divisions, largest - 1e-9) << taken;
                    if (std::string(way.name) != "DivisionList") {  // the least for the divisions shown
                        EXPECT_LT(from + (interval - unit) * divisions, largest) << taken;
                    }
                }
                // The box, the plot as last drawn and the side file hold the
                // same interval, whatever came after the replacement.
                if (after) {
                    EXPECT_EQ(stored(b.field), taken);
                    ASSERT_FALSE(runStarts.empty());
                    const DrawnAxes last =
                        drawnAxes(run, b.residual ? kResidualBox : kDifferenceBox, runStarts.back());
                    EXPECT_NEAR(b.minimum ? last.xHigh - last.xLow : last.yHigh, interval * divisions, 1e-9) << taken;
                }
                e = after ? after : &again();

                // The plot drawn next: on the interval the box shows, holding
                // every pair (a zoom shows some of them).
                const std::string shown = numeric::trim(e->control(b.box).text());
                divisions = int(valueOf(e->control(b.list).text()));
                harness.restartDialogs();
                const size_t drawnFrom = run.entries().size();
                press(*e, b.update);
                EXPECT_EQ(texts(), std::vector<std::string>{});
                EXPECT_EQ(numeric::trim(e->control(b.box).text()), shown);
                const DrawnAxes axes = drawnAxes(run, b.residual ? kResidualBox : kDifferenceBox, drawnFrom);
                if (b.minimum) {
                    EXPECT_NEAR(axes.xLow, from, 1e-9);
                    EXPECT_NEAR(axes.xHigh - axes.xLow, valueOf(shown) * divisions, 1e-9);
                } else {
                    EXPECT_NEAR(axes.yHigh, valueOf(shown) * divisions, 1e-9);
                }
                if (!way.zoom && b.residual) {
                    EXPECT_LE(axes.xLow, resid.xLow);
                    EXPECT_GE(axes.xHigh, resid.xHigh);
                    EXPECT_GE(axes.yHigh, std::fabs(resid.yLargest));
                } else if (!way.zoom) {
                    for (const auto& [x, y] : data.pairs) {
                        EXPECT_GE((x + y) / 2, axes.xLow) << x << "," << y;
                        EXPECT_LE((x + y) / 2, axes.xHigh) << x << "," << y;
                        EXPECT_LE(std::fabs(x - y), axes.yHigh) << x << "," << y;
                    }
                }
                // A zoom undone; back to the graph window and the evaluation
                // window again for the next way.
                if (way.zoom) {
                    QApplication::setActiveWindow(e);
                    settle();
                    EXPECT_TRUE(enterAsUser(e->control(b.box).widget(), before));
                }
                press(*e, "BUTTON21");
                e = &again();
            }
}

INSTANTIATE_TEST_SUITE_P(Data, EvalTooSmall, ::testing::Range(size_t(0), dataSets().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return std::string(dataSets()[i.param].name);
                         });
