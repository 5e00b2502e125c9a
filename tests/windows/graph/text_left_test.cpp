// A text left in a scale box of the graph window waits as typed: a click
// into another box brings no message and every key typed at once after it
// reaches the box clicked. Its Enter is a command: it judges the text left,
// once, then commits its own box; the next command finds nothing left.
// Every act goes in as a user's does, from OPEN on.
#include <QApplication>
#include <QKeyEvent>

#include <cmath>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "graph_fixture.h"
#include "present/plot/graph_plots.h"
#include "replaced_interval_fixture.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;
using namespace korvel::testing::interval;
using F = files::VscField;

namespace {

struct ScaleBoxOf {
    const char* box;
    const char* list;    // the division list of its axis
    const char* update;  // the update button of its plot
    bool residual;
    F::Id field;  // where the window stores it
};
const ScaleBoxOf kBoxes[] = {{"EDIT20", "COMBO2", "BUTTON9", false, F::GRAPH_DIFF_X_MIN},
                             {"EDIT18", "COMBO2", "BUTTON9", false, F::GRAPH_DIFF_X_INTERVAL},
                             {"EDIT19", "COMBO3", "BUTTON9", false, F::GRAPH_DIFF_Y_INTERVAL},
                             {"EDIT22", "COMBO4", "BUTTON10", true, F::GRAPH_RESID_Y_INTERVAL}};

bool isMinimum(const ScaleBoxOf& b) { return b.box == std::string("EDIT20"); }

enum class Verdict { Refused, TooSmall, Passes };

class TextLeft : public ReplacedInterval {
public:
    // Sixty whole numbers: half a unit is too small in an interval box.
    GraphForm& opened()
    {
        openFile("WHOLE.CSV", fileBytes(dataSets()[1]));
        return graphWindow();
    }

    // A click into `box` and at once Ctrl+A, `value` and Enter: no box
    // comes between the click and the keys, and a key that showed one would
    // fail the typing (the keys after it would go to that box). What the
    // Enter tells is left to the caller.
    void clickAndEnter(GraphForm& g, const char* box, const std::string& value)
    {
        QWidget* e = g.control(box).widget();
        korvel::testing::userClick(e, QPoint(5, 5));
        EXPECT_EQ(texts(), std::vector<std::string>{}) << "a box came between the click and the keys";
        ASSERT_EQ(QApplication::focusWidget(), e) << box;
        korvel::testing::userKey(e, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        ASSERT_TRUE(typeAtFocus(value + "\n"));
    }

    // A value the box takes by Enter, whatever its neighbours hold.
    static std::string passingValue(const ScaleBoxOf& b)
    {
        const std::string box = b.box;
        return box == "EDIT20" ? "10" : box == "EDIT18" ? "200" : box == "EDIT19" ? "5" : "2";
    }
    // A zoom the check takes, left in the box.
    static std::string zoom(const ScaleBoxOf& b)
    {
        const std::string box = b.box;
        return box == "EDIT20" ? "100" : box == "EDIT18" ? "100" : box == "EDIT19" ? "2" : "3";
    }

    // The drawing of the box's axis holds what the box shows.
    void expectDrawnWith(GraphForm& g, const ScaleBoxOf& b)
    {
        SCOPED_TRACE(std::string("drawn with ") + b.box);
        const auto& plot = b.residual ? present::plot::kGraphResidual : present::plot::kGraphDifference;
        const DrawnAxes axes = drawnAxes(drawn, plot.box, korvel::testing::lastWindowClear(drawn));
        const double value = valueOf(g.text(b.box));
        const int divisions = int(valueOf(g.control(b.list).text()));
        if (isMinimum(b)) {
            EXPECT_NEAR(axes.xLow, value, 1e-9);
        } else if (b.box == std::string("EDIT18")) {
            EXPECT_NEAR(axes.xHigh - axes.xLow, value * divisions, 1e-9);
        } else {
            EXPECT_NEAR(axes.yHigh, value * divisions, 1e-9);
        }
    }
    void expectStored(GraphForm& g, const ScaleBoxOf& b)
    {
        EXPECT_EQ(numeric::trim(files::readSettingsFile(s.vscPath()).fields[b.field]), numeric::trim(g.text(b.box)))
            << b.box;
    }
};

struct Left {
    const char* text;
    Verdict minimum, interval;  // the verdict in EDIT20 and in the interval boxes
};
const Left kLeft[] = {
    {"0", Verdict::Passes, Verdict::Refused},     {"", Verdict::Passes, Verdict::Refused},
    {"0.5", Verdict::Passes, Verdict::TooSmall},  {"2z", Verdict::Refused, Verdict::Refused},
    {"2,5", Verdict::Refused, Verdict::Refused},  {"99999999", Verdict::Refused, Verdict::Refused},
    // An exponent or a based number is no number a box takes, whatever it reads as.
    {"1e1", Verdict::Refused, Verdict::Refused},  {"&H10", Verdict::Refused, Verdict::Refused},
    // A zoom that passes (zoom()).
    {nullptr, Verdict::Passes, Verdict::Passes},
};

}  // namespace

// Each text left in each scale box, then a click into each other scale box
// with a value entered there at once, then the plot's update.
TEST_F(TextLeft, WaitsThroughAClickAndTheEnterElsewhereJudgesItOnce)
{
    for (const ScaleBoxOf& b : kBoxes)
        for (const Left& l : kLeft)
            for (const ScaleBoxOf& other : kBoxes) {
                if (&other == &b) continue;
                GraphForm* g = &opened();
                const std::string text = l.text ? l.text : zoom(b);
                const Verdict verdict = isMinimum(b) ? l.minimum : l.interval;
                SCOPED_TRACE(std::string(b.box) + " '" + text + "' left, " + other.box + " entered");
                const std::string inForce = g->text(b.box);
                harness.restartDialogs();
                leaveAsUser(*g, b.box, text);
                const std::string entered = passingValue(other);
                clickAndEnter(*g, other.box, entered);
                if (HasFatalFailure()) return;
                const std::vector<std::string> told = texts();
                switch (verdict) {
                case Verdict::Refused:
                    EXPECT_EQ(told, std::vector<std::string>{kOutOfRange});
                    EXPECT_EQ(g->text(b.box), inForce);
                    break;
                case Verdict::TooSmall:
                    EXPECT_EQ(told, std::vector<std::string>{kTooSmall});
                    EXPECT_GT(valueOf(g->text(b.box)), 0.5);
                    break;
                case Verdict::Passes:
                    EXPECT_EQ(told, std::vector<std::string>{});
                    // In the mask of the whole numbers in use.
                    EXPECT_EQ(valueOf(g->text(b.box)), std::round(valueOf(text.empty() ? "0" : text)));
                    break;
                }
                EXPECT_EQ(g->text(other.box), entered) << "the value entered is kept";
                expectDrawnWith(*g, b);
                expectDrawnWith(*g, other);
                expectStored(*g, b);
                expectStored(*g, other);

                // The update has nothing left to judge.
                const std::string taken = g->text(b.box);
                harness.restartDialogs();
                press(*g, b.update);
                EXPECT_EQ(texts(), std::vector<std::string>{});
                EXPECT_EQ(g->text(b.box), taken);
                EXPECT_EQ(g->text(other.box), entered);
                press(*g, "BUTTON7");  // back to the main window for the next row
            }
}

// 0.5 left in 目盛間隔 (X) with whole numbers, 20 entered at once in
// 目盛間隔 (Y): the Enter tells the interval too small once; the box, the
// drawing and the side file hold the interval put in its place, and the 20
// stays. The next command (COPY, answered No) asks its question only.
TEST_F(TextLeft, AReplacementByTheEnterAfterAClickIsStoredAndDrawnAtOnce)
{
    GraphForm& g = opened();
    harness.restartDialogs();
    leaveAsUser(g, "EDIT18", "0.5");
    clickAndEnter(g, "EDIT19", "20");
    EXPECT_EQ(texts(), std::vector<std::string>{kTooSmall});
    ASSERT_EQ(g.text("EDIT19"), "20");

    const double interval = valueOf(g.text("EDIT18"));
    const int divisions = int(valueOf(g.control("COMBO2").text()));
    const double from = valueOf(g.text("EDIT20"));
    EXPECT_GE(from + interval * divisions, largestMean(dataSets()[1].pairs));
    EXPECT_LT(from + (interval - 1) * divisions, largestMean(dataSets()[1].pairs));
    expectDrawnWith(g, kBoxes[1]);
    expectDrawnWith(g, kBoxes[2]);
    expectStored(g, kBoxes[1]);
    expectStored(g, kBoxes[2]);

    harness.restartDialogs();
    press(g, "BUTTON46", {Answer::No});
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
    EXPECT_EQ(platform::dialogScript().shown[0].title, "COPY");
    EXPECT_EQ(valueOf(g.text("EDIT18")), interval);
}
