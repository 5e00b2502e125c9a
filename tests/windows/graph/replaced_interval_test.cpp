// An interval below one unit of the decimals in use, as typed (half a unit
// among them), is too small in the graph window: whichever way the user
// leaves it, he is told, and the box takes the least interval of those
// decimals whose divisions reach the largest value its plot draws; the
// box, the plot drawn next and the side file hold it. A text
// that is not one number is refused in every scale box of the graph and
// evaluation windows, and in the precision limit. Every act goes in as a
// user's does, from OPEN on.
#include <QApplication>
#include <QComboBox>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "platform/canvas.h"
#include "platform/canvas_stand_in.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/plot/graph_plots.h"
#include "replaced_interval_fixture.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;
using namespace korvel::testing::interval;

namespace {

// A scale box of the graph window with the controls of its plot.
struct GraphBox {
    const char* box;
    const char* list;    // the division list of its axis
    const char* update;  // the update button of its plot
    const char* copy;    // the COPY of its plot
    bool residual;
    files::VscField::Id field;  // where the window stores it
};

using F = files::VscField;
const GraphBox kGraphBoxes[] = {{"EDIT18", "COMBO2", "BUTTON9", "BUTTON46", false, F::GRAPH_DIFF_X_INTERVAL},
                                {"EDIT19", "COMBO3", "BUTTON9", "BUTTON46", false, F::GRAPH_DIFF_Y_INTERVAL},
                                {"EDIT22", "COMBO4", "BUTTON10", "BUTTON47", true, F::GRAPH_RESID_Y_INTERVAL}};

class GraphTooSmall : public ReplacedInterval, public ::testing::WithParamInterface<size_t> {
public:
    GraphForm& again() { return graphWindow(); }
};

// Each way the user leaves a text typed into a box: what he does after
// typing it; the graph window shown after it.
using Leave = std::function<GraphForm&(GraphTooSmall&, GraphForm&, const GraphBox&, const std::string&)>;

const std::vector<std::pair<const char*, Leave>>& graphPaths()
{
    static const std::vector<std::pair<const char*, Leave>> paths{
        {"Enter",
         [](GraphTooSmall& t, GraphForm& g, const GraphBox& b, const std::string& typed) -> GraphForm& {
             QApplication::setActiveWindow(&g);
             t.settle();
             EXPECT_TRUE(t.enterAsUser(g.control(b.box).widget(), typed));
             return g;
         }},
        // A click judges nothing: the text waits as typed for the command
        // after it.
        {"ClickElsewhereThenUpdate",
         [](GraphTooSmall& t, GraphForm& g, const GraphBox& b, const std::string& typed) -> GraphForm& {
             t.typeOver(g, b.box, typed);
             korvel::testing::userClick(g.control("LIST2").widget());
             t.settle();
             EXPECT_EQ(t.texts(), std::vector<std::string>{});
             EXPECT_EQ(g.text(b.box), typed);
             t.press(g, b.update);
             return g;
         }},
        {"ClickAnotherScaleBoxThenUpdate",
         [](GraphTooSmall& t, GraphForm& g, const GraphBox& b, const std::string& typed) -> GraphForm& {
             t.typeOver(g, b.box, typed);
             korvel::testing::userClick(g.control("EDIT20").widget(), QPoint(5, 5));
             t.settle();
             EXPECT_EQ(t.texts(), std::vector<std::string>{});
             EXPECT_EQ(g.text(b.box), typed);
             t.press(g, b.update);
             return g;
         }},
        {"Update",
         [](GraphTooSmall& t, GraphForm& g, const GraphBox& b, const std::string& typed) -> GraphForm& {
             t.typeOver(g, b.box, typed);
             t.press(g, b.update);
             return g;
         }},
        {"Copy",
         [](GraphTooSmall& t, GraphForm& g, const GraphBox& b, const std::string& typed) -> GraphForm& {
             t.typeOver(g, b.box, typed);
             t.press(g, b.copy);
             return g;
         }},
        {"Print",
         [](GraphTooSmall& t, GraphForm& g, const GraphBox& b, const std::string& typed) -> GraphForm& {
             t.typeOver(g, b.box, typed);
             t.press(g, "BUTTON19");
             platform::FormWindow* preview = g.m.s.windows.FORM12_OBJECT.data();
             EXPECT_TRUE(preview);
             if (preview) t.press(*preview, "BUTTON53");  // RETURN
             return g;
         }},
        {"Return",
         [](GraphTooSmall& t, GraphForm& g, const GraphBox& b, const std::string& typed) -> GraphForm& {
             t.typeOver(g, b.box, typed);
             t.press(g, "BUTTON7");
             return t.again();
         }},
        {"DivisionList",
         [](GraphTooSmall& t, GraphForm& g, const GraphBox& b, const std::string& typed) -> GraphForm& {
             // The click that opens the list judges nothing; the pick
             // judges the text left with the divisions it draws with (the
             // most), not those shown before it (the fewest). (Where the
             // fewest no longer reach the pairs, the interval nobody typed
             // is raised and told there: not this case's.)
             auto* list = static_cast<QComboBox*>(g.control(b.list).widget());
             korvel::testing::userPick(list, 0);
             platform::dialogScript().shown.clear();
             t.typeOver(g, b.box, typed);
             korvel::testing::userPick(list, list->count() - 1);
             return g;
         }},
    };
    return paths;
}

}  // namespace

TEST_P(GraphTooSmall, EveryWayOutToldAndHoldingEveryPair)
{
    const DataSet& data = dataSets()[GetParam()];
    openFile("PCT.CSV", fileBytes(data));
    const double unit = std::pow(10.0, -data.decimals);
    // Half a unit rounds up to one unit: too small all the same.
    const std::string halfUnit = data.decimals ? "0.0" + std::string(size_t(data.decimals - 1), '0') + "5" : "0.5";
    for (const GraphBox& b : kGraphBoxes)
        for (const auto& [name, leave] : graphPaths())
            for (const std::string& typed : {std::string("0.001"), halfUnit}) {
                SCOPED_TRACE(std::string(b.box) + " " + name + " " + typed);
                GraphForm* g = &graphWindow();
                harness.restartDialogs();
                g = &leave(*this, *g, b, typed);
                const std::vector<std::string> told = texts();
                EXPECT_EQ(std::count(told.begin(), told.end(), kTooSmall), 1);
                EXPECT_EQ(std::count(told.begin(), told.end(), kOutOfRange), 0);
                const double interval = valueOf(g->text(b.box));
                const int divisions = int(valueOf(g->control(b.list).text()));
                ASSERT_GT(interval, 0) << g->text(b.box);
                // What the axis of the box reaches, and from where.
                double largest = 0, from = 0;
                if (b.residual) largest = std::fabs(valueOf(g->text("EDIT21")));
                else if (b.box == std::string("EDIT18")) largest = largestMean(data.pairs), from = valueOf(g->text("EDIT20"));
                else largest = largestDifference(data.pairs);
                EXPECT_GE(from + interval * divisions, largest - 1e-9) << g->text(b.box);
                if (std::string(name) != "DivisionList") {  // the least for the divisions shown
                    EXPECT_LT(from + (interval - unit) * divisions, largest) << g->text(b.box);
                }

                // The box, the plot as last drawn and the side file hold the
                // same interval, whatever came after the replacement.
                const auto& plot = b.residual ? present::plot::kGraphResidual : present::plot::kGraphDifference;
                const auto expectDrawnWithTheBox = [&](const char* when) {
                    SCOPED_TRACE(when);
                    const DrawnAxes axes = drawnAxes(drawn, plot.box, korvel::testing::lastWindowClear(drawn));
                    const double span = b.box == std::string("EDIT18") ? axes.xHigh - axes.xLow : axes.yHigh;
                    EXPECT_NEAR(span, valueOf(g->text(b.box)) * divisions, 1e-9) << g->text(b.box);
                    EXPECT_EQ(numeric::trim(files::readSettingsFile(s.vscPath()).fields[b.field]),
                              numeric::trim(g->text(b.box)));
                };
                expectDrawnWithTheBox("left");

                // The plot drawn next holds every pair.
                harness.restartDialogs();
                press(*g, b.update);
                EXPECT_EQ(texts(), std::vector<std::string>{});
                expectDrawnWithTheBox("updated");
                const DrawnAxes axes = drawnAxes(drawn, plot.box, korvel::testing::lastWindowClear(drawn));
                if (b.residual) {
                    EXPECT_GE(axes.yHigh, std::fabs(valueOf(g->text("EDIT21"))));
                } else {
                    for (const auto& [x, y] : data.pairs) {
                        EXPECT_GE((x + y) / 2, axes.xLow) << x << "," << y;
                        EXPECT_LE((x + y) / 2, axes.xHigh) << x << "," << y;
                        EXPECT_LE(std::fabs(x - y), axes.yHigh) << x << "," << y;
                    }
                }
                // Back to the start for the next path: the main window again.
                press(*g, "BUTTON7");
            }
}

INSTANTIATE_TEST_SUITE_P(Data, GraphTooSmall, ::testing::Range(size_t(0), dataSets().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(dataSets()[i.param].name); });

// A text that is not one number to its end, in each scale box of the graph
// and evaluation windows, entered, or left for a click elsewhere (which
// judges nothing) and an update: refused as a value out of range, and the
// box shows its last accepted value again.
TEST_F(ReplacedInterval, ATextThatIsNotOneNumberIsRefusedInEveryScaleBox)
{
    openFile("PCT.CSV", fileBytes(dataSets()[0]));
    GraphForm& g = graphWindow();
    platform::FormWindow& e = evaluation(g);
    struct Window {
        platform::FormWindow* f;
        std::vector<const char*> boxes;
        const char* elsewhere;
        const char* update;
    };
    const Window windows[] = {{&g, {"EDIT20", "EDIT18", "EDIT19", "EDIT22"}, "LIST2", "BUTTON9"},
                              {&e, {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"}, "LIST3", "BUTTON23"}};
    // The evaluation window first: RETURN there brings the graph window back.
    for (const Window* win : {&windows[1], &windows[0]})
        for (const char* box : win->boxes)
            for (const char* typed : {"2z", "2,5", "1z"})
                for (const bool byEnter : {true, false}) {
                    SCOPED_TRACE(std::string(box) + " " + typed + (byEnter ? " Enter" : " left"));
                    platform::FormWindow& f = *win->f;
                    const std::string before = f.control(box).text();
                    harness.restartDialogs();
                    if (byEnter) {
                        QApplication::setActiveWindow(&f);
                        settle();
                        ASSERT_TRUE(enterAsUser(f.control(box).widget(), typed));
                    } else {
                        typeOver(f, box, typed);
                        korvel::testing::userClick(f.control(win->elsewhere).widget());
                        settle();
                        EXPECT_EQ(texts(), std::vector<std::string>{});
                        EXPECT_EQ(f.control(box).text(), typed);
                        press(f, win->update);
                    }
                    EXPECT_EQ(texts(), std::vector<std::string>{kOutOfRange});
                    EXPECT_EQ(f.control(box).text(), before);
                }
    press(e, "BUTTON21");  // RETURN
}

// The precision limit takes one number: "2z" or "0,2" is refused by Enter,
// and left in the box for 印刷 or RETURN, the limit in force stays; the
// page printed shows it beside sigma and judges by it.
TEST_F(ReplacedInterval, ThePrecisionLimitIsOneNumber)
{
    ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
    openFile("PCT.CSV", fileBytes(dataSets()[0]));
    GraphForm* g = &graphWindow();
    QApplication::setActiveWindow(g);
    settle();
    ASSERT_TRUE(enterAsUser(g->control("EDIT56").widget(), "5"));
    ASSERT_EQ(s.graphWindow.PRECISION_LIMIT, "5");
    for (const char* typed : {"2z", "0,2"}) {
        SCOPED_TRACE(typed);
        harness.restartDialogs();
        QApplication::setActiveWindow(g);
        settle();
        ASSERT_TRUE(enterAsUser(g->control("EDIT56").widget(), typed));
        EXPECT_EQ(texts(), std::vector<std::string>{kOutOfRange});
        EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "5");
        EXPECT_EQ(g->text("EDIT56"), "5");

        // Left in the box, then 印刷: page 2 prints the limit in force.
        harness.restartDialogs();
        typeOver(*g, "EDIT56", typed);
        press(*g, "BUTTON19");
        EXPECT_EQ(texts(), std::vector<std::string>{kOutOfRange});
        EXPECT_EQ(g->text("EDIT56"), "5");
        EXPECT_EQ(s.report.PRINT_PRECISION_LIMIT, "5");
        platform::RecordingCanvas page = korvel::testing::pageRecorder(present::pages::Medium::Preview);
        present::pages::pageSlot(2)->draw(page,
                                          present::pages::pageDevice(2, present::pages::Medium::Preview, s.report), s);
        EXPECT_TRUE(korvel::testing::textAt(page, QString(2, ' ') + "許容誤差限界値(SDw／2) ： 5"));
        EXPECT_FALSE(korvel::testing::hasTextContaining(page, QString::fromUtf8(typed)));
        if (platform::FormWindow* preview = s.windows.FORM12_OBJECT.data()) press(*preview, "BUTTON53");

        // Left in the box, then RETURN: the limit in force is stored.
        harness.restartDialogs();
        typeOver(*g, "EDIT56", typed);
        press(*g, "BUTTON7");
        EXPECT_EQ(texts(), std::vector<std::string>{kOutOfRange});
        EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "5");
        g = &graphWindow();
    }
}

// 印刷 with a text left in a scale box that its check refuses: the refusal
// is told, the box shows its last accepted value again, and the preview
// comes with the scales in force, the copies the pages print from the same
// as a 印刷 with nothing typed would take.
TEST_F(ReplacedInterval, PrintAfterARefusedTextGoesOnWithTheScalesInForce)
{
    openFile("PCT.CSV", fileBytes(dataSets()[1]));
    GraphForm& g = graphWindow();
    platform::FormWindow& e = evaluation(g);
    struct Window {
        platform::FormWindow* f;
        std::vector<const char*> boxes;
        const char* print;
        QPointer<platform::FormWindow>* preview;
        const char* back;  // the preview's RETURN
    };
    const Window windows[] = {
        {&e, {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"}, "BUTTON22", &s.windows.FORM14_OBJECT,
         "BUTTON63"},
        {&g, {"EDIT20", "EDIT18", "EDIT19", "EDIT22"}, "BUTTON19", &s.windows.FORM12_OBJECT, "BUTTON53"}};
    const auto copies = [this] {
        const records::ReportOptions& r = s.report;
        return std::vector<std::string>{r.PRINT_DIFF_X_MIN,       r.PRINT_DIFF_X_MAX,       r.PRINT_DIFF_X_DIVISIONS,
                                        r.PRINT_DIFF_Y_DIVISIONS, r.PRINT_DIFF_Y_STEP,      r.PRINT_RESID_X_MIN,
                                        r.PRINT_RESID_X_MAX,      r.PRINT_RESID_X_DIVISIONS, r.PRINT_RESID_Y_DIVISIONS,
                                        r.PRINT_RESID_Y_STEP};
    };
    // The evaluation window first: RETURN there brings the graph window back.
    for (const Window& win : windows) {
        platform::FormWindow& f = *win.f;
        const auto printed = [&] {
            platform::FormWindow* preview = win.preview->data();
            EXPECT_TRUE(preview && preview->isVisible());
            if (preview) press(*preview, win.back);
            QApplication::setActiveWindow(&f);
            settle();
        };
        harness.restartDialogs();
        press(f, win.print);
        EXPECT_EQ(texts(), std::vector<std::string>{});
        const std::vector<std::string> inForce = copies();
        printed();
        for (const char* box : win.boxes) {
            SCOPED_TRACE(box);
            const std::string before = f.control(box).text();
            harness.restartDialogs();
            typeOver(f, box, "2z");
            press(f, win.print);
            EXPECT_EQ(texts(), std::vector<std::string>{kOutOfRange});
            EXPECT_EQ(f.control(box).text(), before);
            EXPECT_EQ(copies(), inForce);
            printed();
        }
    }
    press(e, "BUTTON21");  // RETURN
}
