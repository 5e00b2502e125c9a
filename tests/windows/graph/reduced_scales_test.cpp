// The scales the graph window chooses for the pairs kept after the outlier
// rejection belong to that view alone: whatever way the user leaves it (its
// RETURN or close request, the evaluation window, an Enter, a refusal, any
// redraw of all pairs), the side file and the views of all pairs after it
// keep the scales of all pairs, and only a value the user typed there and
// the window accepted is stored as his.
#include <QKeyEvent>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "main_path_fixture.h"
#include "support/app_fixture.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;
using F = files::VscField;

namespace {

// Eight pairs on a line; 60,75 (a difference of 15) the one outlier.
constexpr const char* kEight =
    "10,10.2\r\n20,19.9\r\n30,30.3\r\n40,39.8\r\n50,50.1\r\n60,75\r\n70,70.2\r\n80,79.9\r\n";
const std::vector<std::array<double, 2>> kEightPairs{{10, 10.2}, {20, 19.9}, {30, 30.3}, {40, 39.8},
                                                     {50, 50.1}, {60, 75},   {70, 70.2}, {80, 79.9}};

// The graph window's scale fields of the side file, as the program reads them.
constexpr F::Id kScaleFields[] = {F::GRAPH_DIFF_X_MIN, F::GRAPH_DIFF_X_INTERVAL, F::GRAPH_DIFF_Y_INTERVAL,
                                  F::GRAPH_RESID_Y_INTERVAL};
constexpr const char* kScaleBoxes[] = {"EDIT20", "EDIT18", "EDIT19", "EDIT22"};

class ReducedScales : public korvel::testing::MainPathFixture {
public:
    void SetUp() override
    {
        MainPathFixture::SetUp();
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "0"));
        open();
        inFront();
    }

    // A click on a check box.
    void tick(GraphForm& g, const char* box)
    {
        korvel::testing::userClick(g.control(box).widget(), QPoint(8, 8));
        settle();
    }

    // 精密さを評価する ticked, 外れ値の棄却 はい, and はい to saving the pairs kept.
    void reject(GraphForm& g)
    {
        if (!g.control("CHECK1").checked()) tick(g, "CHECK1");
        ASSERT_TRUE(g.control("BUTTON26").enabled());
        harness.restartDialogs();
        platform::dialogScript().files.push_back(path("DATA_F/eight_JK.CSV"));
        press(g, "BUTTON26", {Answer::Yes, Answer::Yes});
        ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    }

    // A value typed over a box's text, then Enter or a click into `next`.
    void typeIntoBox(platform::FormWindow& window, const char* box, const std::string& text, const char* next)
    {
        QWidget* b = window.control(box).widget();
        korvel::testing::userClick(b, QPoint(5, 5));
        ASSERT_TRUE(b->hasFocus());
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QApplication::sendEvent(b, &all);
        ASSERT_TRUE(typeAtFocus(next ? text : text + "\n"));
        if (next) korvel::testing::userClick(window.control(next).widget(), QPoint(5, 5));
        settle();
    }

    static std::vector<std::string> boxes(platform::FormWindow& g, std::initializer_list<const char*> names)
    {
        std::vector<std::string> t;
        for (const char* b : names) t.push_back(numeric::trim(g.control(b).text()));
        return t;
    }
    static std::vector<std::string> boxesOf(GraphForm& g)
    {
        return boxes(g, {kScaleBoxes[0], kScaleBoxes[1], kScaleBoxes[2], kScaleBoxes[3]});
    }
    static std::vector<std::string> beyondOf(GraphForm& g) { return beyond(g, "EDIT19", "COMBO3"); }
    std::vector<std::string> stored() const
    {
        const files::SettingsFields f = files::readSettingsFile(s.vscPath()).fields;
        std::vector<std::string> t;
        for (F::Id id : kScaleFields) t.push_back(numeric::trim(f[id]));
        return t;
    }

    // The pairs whose difference lies beyond ±(interval × divisions) of a
    // window's difference plot, as "x,y" texts.
    static std::vector<std::string> beyond(platform::FormWindow& g, const char* interval, const char* divisions)
    {
        platform::Control& c = g.control(divisions);
        const double limit = std::fabs(numeric::val(numeric::trim(g.control(interval).text()))) *
                             numeric::val(numeric::trim(c.item(c.index())));
        std::vector<std::string> out;
        for (const auto& [x, y] : kEightPairs)
            if (std::fabs(y - x) > limit + 1e-9) {
                std::ostringstream o;
                o << x << "," << y;
                out.push_back(o.str());
            }
        return out;
    }

    std::vector<std::string> shown() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.title + ": " + b.text);
        return t;
    }
};

// A way out of the reduced view, and the value the user typed there that
// the side file keeps as his (none: every box as all pairs had it).
struct Way {
    const char* name;
    std::function<void(ReducedScales&, GraphForm&)> act;
    int typedBox = -1;  // index into kScaleBoxes
    const char* typed = "";
    int refusals = 0;  // of the value the act typed beyond its bounds; none of a value nobody typed
};

void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

class ReducedScalesWays : public ReducedScales, public ::testing::WithParamInterface<Way> {};

// The graph window as all pairs are drawn again: every difference inside its plot.
void holdsAllPairs(GraphForm& g)
{
    ASSERT_FALSE(g.m.s.outliers.GRAPH_OUTLIERS_REMOVED);
    EXPECT_EQ(ReducedScales::beyondOf(g), std::vector<std::string>{})
        << "boxes " << ::testing::PrintToString(ReducedScales::boxesOf(g));
}

std::vector<Way> ways()
{
    return {
        {"Return", [](ReducedScales&, GraphForm&) {}},
        {"ResidualIntervalTypedAndLeft",
         [](ReducedScales& t, GraphForm& g) { t.typeIntoBox(g, "EDIT22", "1.6", "EDIT18"); }, 3, "1.6"},
        // The difference plot's interval is the user's now, whatever it holds.
        {"DifferenceIntervalTypedAndLeft",
         [](ReducedScales& t, GraphForm& g) { t.typeIntoBox(g, "EDIT19", "0.2", "EDIT22"); }, 2, "0.2"},
        // An Enter stores the boxes and draws all pairs again.
        {"ResidualIntervalEntered",
         [](ReducedScales& t, GraphForm& g) {
             t.typeIntoBox(g, "EDIT22", "1.6", nullptr);
             holdsAllPairs(g);
             EXPECT_EQ(numeric::trim(g.text("EDIT22")), "1.6");
         },
         3, "1.6"},
        // A refusal puts back what was accepted and draws all pairs again.
        {"Refused",
         [](ReducedScales& t, GraphForm& g) {
             t.typeIntoBox(g, "EDIT18", "99999999", nullptr);
             EXPECT_EQ(t.refusals(), 1);
             holdsAllPairs(g);
         },
         -1, "", 1},
        {"EllipseTicked",
         [](ReducedScales& t, GraphForm& g) {
             t.tick(g, "CHECK18");
             holdsAllPairs(g);
         }},
        {"BackToAllPairs",
         [](ReducedScales& t, GraphForm& g) {
             t.press(g, "BUTTON43");
             holdsAllPairs(g);
         }},
        // The window's close request, はい: the boxes are stored as at RETURN.
        {"Closed",
         [](ReducedScales&, GraphForm& g) {
             platform::dialogScript().answers = {Answer::Yes};
             EXPECT_FALSE(g.close());
             ReducedScales::settle();
             platform::dialogScript().answers.clear();
         }},
        // The evaluation window evaluates all pairs, on the graph window's
        // scales as stored; its RETURN brings back the reduced view.
        {"Evaluation",
         [](ReducedScales& t, GraphForm& g) {
             const std::vector<std::string> reduced = ReducedScales::boxesOf(g);
             t.press(g, "BUTTON20", {Answer::Yes});
             platform::FormWindow* e = g.m.s.windows.FORM3_OBJECT.data();
             ASSERT_TRUE(e && e->isVisible());
             EXPECT_EQ(ReducedScales::beyond(*e, "EDIT30", "COMBO6"), std::vector<std::string>{})
                 << "boxes " << ::testing::PrintToString(ReducedScales::boxes(*e, {"EDIT28", "EDIT29", "EDIT30"}));
             t.press(*e, "BUTTON21");
             ASSERT_TRUE(g.isVisible());
             EXPECT_EQ(ReducedScales::boxesOf(g), reduced);
         }},
    };
}

}  // namespace

// The side file after the reduced view holds what a RETURN just before the
// rejection would have stored, but for the value the user typed there; the
// next opening on all pairs shows it and draws every pair inside its axes.
TEST_P(ReducedScalesWays, TheSideFileKeepsTheScalesOfAllPairs)
{
    const Way& way = GetParam();
    openFile("eight.CSV", kEight);
    GraphForm& g = graphWindow();
    if (!g.control("CHECK1").checked()) tick(g, "CHECK1");
    ASSERT_EQ(beyondOf(g), std::vector<std::string>{});
    std::vector<std::string> expected = boxesOf(g);
    reject(g);
    // The pairs kept get scales of their own: the difference plot's is narrower.
    ASSERT_NE(boxesOf(g), expected);
    harness.restartDialogs();
    way.act(*this, g);
    if (HasFatalFailure()) return;
    // The way out refuses nothing nobody typed, in either window.
    EXPECT_EQ(refusals(), way.refusals) << ::testing::PrintToString(shown());
    if (way.typedBox >= 0) expected[size_t(way.typedBox)] = way.typed;
    harness.restartDialogs();
    if (windows::graph::graphForm(*w) == &g) press(g, "BUTTON7");
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(!windows::graph::graphForm(*w) || !windows::graph::graphForm(*w)->isVisible());
    EXPECT_EQ(shown(), std::vector<std::string>{});
    EXPECT_EQ(stored(), expected);

    GraphForm& again = graphWindow();
    EXPECT_EQ(boxesOf(again), expected);
    if (way.typedBox != 2) {
        EXPECT_EQ(beyondOf(again), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, ReducedScalesWays, ::testing::ValuesIn(ways()),
                         [](const ::testing::TestParamInfo<Way>& i) { return std::string(i.param.name); });

// An interval too small in the reduced view, left there and taken by 棄却前
// or entered, gives way to one that holds the pairs drawn next, all of them:
// told once, nothing refused, every difference inside the plot, and the side
// file stores what the box shows.
class TooSmallInTheReducedView : public ReducedScales, public ::testing::WithParamInterface<bool> {};

TEST_P(TooSmallInTheReducedView, HoldsAllPairsBack)
{
    const bool entered = GetParam();
    openFile("eight.CSV", kEight);
    GraphForm& g = graphWindow();
    reject(g);
    harness.restartDialogs();
    typeIntoBox(g, "EDIT19", "0.01", entered ? nullptr : "EDIT22");
    if (!entered) press(g, "BUTTON43");
    EXPECT_EQ(shown(), std::vector<std::string>{"BAD DATA: 設定した値が小さすぎます。     "});
    holdsAllPairs(g);
    EXPECT_EQ(stored()[2], boxesOf(g)[2]);
}

INSTANTIATE_TEST_SUITE_P(Ways, TooSmallInTheReducedView, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Entered" : "LeftThenAllPairs");
                         });

// The close request after the evaluation window opened from the reduced
// view ends that view as RETURN does: a file opened after it is drawn as if
// opened first, every box what its own pairs give, none a scale set aside
// for the pairs the rejection kept.
TEST_F(ReducedScales, AnotherFileAfterTheCloseBoxIsDrawnAsItsOwn)
{
    constexpr const char* kEnzyme = "35,36\r\n48,47\r\n62,63\r\n77,76\r\n90,92\r\n104,103\r\n118,120\r\n"
                                    "131,129\r\n146,190\r\n160,161\r\n";
    openFile("own.CSV", kEight);
    GraphForm& first = graphWindow();
    const std::vector<std::string> own = boxesOf(first);
    press(first, "BUTTON7");
    int n = 0;
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "RETURN");
        openFile("enzyme" + std::to_string(n) + ".CSV", kEnzyme);
        GraphForm& g = graphWindow();
        reject(g);
        press(g, "BUTTON20", {Answer::Yes});
        platform::FormWindow* e = s.windows.FORM3_OBJECT.data();
        ASSERT_TRUE(e && e->isVisible());
        press(*e, "BUTTON21");
        ASSERT_TRUE(g.isVisible());
        if (closed) {
            platform::dialogScript().answers = {Answer::Yes};
            EXPECT_FALSE(g.close());
            settle();
            platform::dialogScript().answers.clear();
        } else {
            press(g, "BUTTON7");
        }
        ASSERT_TRUE(w->isVisible());
        openFile("eight" + std::to_string(n++) + ".CSV", kEight);
        GraphForm& again = graphWindow();
        EXPECT_EQ(boxesOf(again), own);
        EXPECT_EQ(beyondOf(again), std::vector<std::string>{});
        press(again, "BUTTON7");
    }
}
