// The graph window's one scale check, as the handlers run it.
#include "graph_fixture.h"

#include <optional>

#include "windows/main/params/scale_check.h"

using windows::graph::graphForm;

using windows::graph::EmptiedEntries;
using korvel::testing::GraphFixture;
using E = files::VscEntry;

namespace {

class GraphCheckTest : public GraphFixture {
protected:
    windows::graph::GraphForm& ready(double gx, double gy, const std::string& residual = "1.000")
    {
        windows::graph::GraphForm& g = graphWith(gx, gy, residual);
        for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_RESID_Y_DIVISIONS)) s.settings.SETTINGS[e] = "x";
        return g;
    }
    // The entries a pass of the check empties, set again: the click into a
    // box, whose closing steps empty them, has been and gone.
    void markEntries()
    {
        for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_RESID_Y_DIVISIONS)) s.settings.SETTINGS[e] = "x";
    }
    bool check(windows::graph::GraphForm& g)
    {
        if (!windows::graph::takeTextsLeft(g)) return false;
        windows::graph::FORM2_SCALE_CHECK(g, {false, true, EmptiedEntries::Difference});
        return true;
    }
};

}  // namespace

TEST_F(GraphCheckTest, BoxValuesAgainstTheirGuides)
{
    struct Case {
        double gx, gy;
        const char* residual;  // EDIT21
        const char* box;
        const char* text;
        bool passes;
        const char* after;  // the box after a pass
    };
    const Case cases[] = {
        {10, 10, "1", "EDIT18", "50", false, nullptr},
        {10, 10, "1", "EDIT18", "49.99", true, "49.99"},
        {10, 10, "1", "EDIT20", "-50", false, nullptr},
        {10, 10, "1", "EDIT20", "-49.99", true, "-49.99"},
        {10, 10, "1", "EDIT20", "0", true, "0.00"},
        {10, 10, "1", "EDIT20", "", true, "0.00"},
        {10, 10, "1", "EDIT19", "-2", true, "2.00"},
        {10, 10, "1", "EDIT19", "", false, nullptr},
        // A Y or residual guide of 0 (X = Y in every pair, a largest residual
        // of 0) leaves its box untested: only the sign step runs.
        {10, 0, "1", "EDIT19", "0", true, "0.00"},
        {10, 10, "", "EDIT22", "0", true, "0.00"},
        {10, 10, "0", "EDIT22", "", true, "0.00"},
        {10, 10, "", "EDIT22", "-7", true, "7.00"},
        {10, 10, "-2.000", "EDIT22", "10", false, nullptr},
        // A negative X guide bounds by its size.
        {-20, 10, "1", "EDIT20", "100", false, nullptr},
        {-20, 10, "1", "EDIT20", "99.99", true, "99.99"},
        // An X guide of 0 bounds nothing, but an interval of 0 stays refused.
        {0, 10, "1", "EDIT20", "123456", true, "123456.00"},
        {0, 10, "1", "EDIT18", "0", false, nullptr},
        {0, 10, "1", "EDIT20", "1e400", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.text + "' gx " + std::to_string(c.gx));
        windows::graph::GraphForm& g = ready(c.gx, c.gy, c.residual);
        leaveAsUser(g, c.box, c.text);
        EXPECT_EQ(messages(), 0);  // the click judged nothing
        markEntries();
        EXPECT_EQ(check(g), c.passes);
        EXPECT_EQ(messages(), c.passes ? 0 : 1);
        // What passes is taken as its Enter would take it, a change to save
        // as a refusal's redraw is.
        EXPECT_EQ(s.app.CHANGE_COUNT, 1);
        EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::EVAL_DIFF_X_MIN].empty(), c.passes);
        EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::EVAL_RESID_X_MIN], "x");
        if (c.passes) {
            EXPECT_EQ(g.text(c.box), c.after);
            EXPECT_EQ(s.graphWindow.scales.shown.box(c.box)->text, c.after);
        } else {
            EXPECT_EQ(g.text(c.box), "1.00");  // the value in force put back
            EXPECT_EQ(lastMessage()->title, "BAD DATA");
            EXPECT_EQ(lastMessage()->text, "値が許される範囲を超えています。   ");
        }
        windows::graph::BUTTON7_ON(g);
        s.app.CHANGE_COUNT = 1;  // the next opening builds a fresh window
    }
}

// Each text refused is told once and only its own box comes back; the
// texts beside it that pass are in force. The pairs give the guides the
// check runs against, so the refusal's redraw keeps them.
TEST_F(GraphCheckTest, EachRefusalPutsBackItsOwnBoxAndWhatPassesIsInForce)
{
    calculate(kTenGuidePairs);
    windows::graph::GraphForm& g = ready(10, 10);
    const records::WindowScales& shown = s.graphWindow.scales.shown;
    const std::string xInterval = shown.box("EDIT18")->text;
    const auto valueOf = [](const std::string& t) { return numeric::readValue(t, numeric::Overflow::Zero); };
    const std::string residual = shown.box("EDIT22")->text;
    leaveAsUser(g, "EDIT19", "-2");
    leaveAsUser(g, "EDIT22", "99");  // refused after EDIT19's sign step
    leaveAsUser(g, "EDIT20", "3.14159");
    EXPECT_EQ(messages(), 0);
    EXPECT_FALSE(check(g));
    EXPECT_EQ(messages(), 1);
    EXPECT_EQ(valueOf(g.text("EDIT22")), valueOf(residual));  // its value in force back
    EXPECT_EQ(shown.box("EDIT19")->text, "2.0");
    EXPECT_EQ(shown.box("EDIT20")->text, "3.1");
    EXPECT_TRUE(shown.box("EDIT20")->typed);
    EXPECT_EQ(g.text("EDIT20"), "3.1");

    leaveAsUser(g, "EDIT20", "50");
    leaveAsUser(g, "EDIT18", "0");
    EXPECT_FALSE(check(g));
    EXPECT_EQ(messages(), 3);  // one message for each bad box
    EXPECT_EQ(g.text("EDIT20"), "3.1");
    EXPECT_EQ(valueOf(g.text("EDIT18")), valueOf(xInterval));
    for (const char* box : {"EDIT18", "EDIT19", "EDIT20", "EDIT22"}) EXPECT_FALSE(shown.box(box)->pending) << box;
}

// An interval the decimals show as 0 is taken as Enter takes it: too small,
// it becomes the least interval whose four divisions reach the largest mean
// (10) from the minimum (1), which the next check takes too (a check never
// writes a value it then refuses).
TEST_F(GraphCheckTest, AnIntervalRoundedToZeroIsTooSmallAndTheNextCheckTakesIt)
{
    windows::graph::GraphForm& g = ready(10, 10);
    leaveAsUser(g, "EDIT18", "0.004");
    EXPECT_TRUE(check(g));
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->text, "設定した値が小さすぎます。     ");
    EXPECT_EQ(g.text("EDIT18"), "2.25");
    EXPECT_TRUE(check(g));
    EXPECT_EQ(messages(), 1);
    EXPECT_EQ(g.text("EDIT18"), "2.25");
}

// Every handler that runs the check, with its entries and whether it removes
// the precision limit's selection first. A command judges the text the user
// left in a scale box at the window's gate; a focus move or a click judges
// none. With a Y guide of 0 (X = Y in every pair) no command refuses the box
// that guide bounds.
TEST_F(GraphCheckTest, EachHandlerRunsTheCheckAndPassesABoxWithoutGuide)
{
    struct Row {
        const char* event;
        std::optional<bool> deselects;  // seen only where the pass leaves selections alone
        EmptiedEntries emptied;
        int countOnPass;
        bool judges;  // a command: the text left is judged before it runs
    };
    const Row rows[] = {
        {"EDIT20_SETFOCUS", true, EmptiedEntries::Difference, 0, false},
        {"EDIT18_SETFOCUS", true, EmptiedEntries::Difference, 0, false},
        {"EDIT19_SETFOCUS", true, EmptiedEntries::Difference, 0, false},
        {"EDIT22_SETFOCUS", true, EmptiedEntries::Difference, 0, false},
        {"EDIT56_SETFOCUS", {}, EmptiedEntries::Difference, 0, false},
        {"EDIT17_SETFOCUS", false, EmptiedEntries::Difference, 0, false},
        {"FORM2_CLICK", {}, EmptiedEntries::Difference, 0, false},
        {"LIST2_CLICK", false, EmptiedEntries::Difference, 0, false},
        {"COMBO2_SETFOCUS", false, EmptiedEntries::Difference, 0, false},
        {"COMBO4_SETFOCUS", false, EmptiedEntries::Difference, 0, false},
        {"COMBO3_CHANGE", {}, EmptiedEntries::Difference, 1, true},
        {"COMBO4_CHANGE", {}, EmptiedEntries::Residual, 1, true},
        {"BUTTON9_ON", {}, EmptiedEntries::Difference, 1, true},
        {"BUTTON10_ON", {}, EmptiedEntries::Residual, 1, true},
        {"BUTTON7_ON", {}, EmptiedEntries::Difference, 0, true},
        {"BUTTON43_ON", {}, EmptiedEntries::Difference, 1, true},
        {"BUTTON19_ON", {}, EmptiedEntries::Difference, 0, true},
        {"RADIO7_ON", {}, EmptiedEntries::None, 0, true},
        {"CHECK18_ON", {}, EmptiedEntries::None, 0, true},
    };
    // Pairs whose differences round to nothing: the guides are 10 and 0, and
    // stay so through every redraw (r short of 1: no end check's box).
    calculate({{"5", "5.0001"}, {"7", "7"}, {"10", "10.0003"}});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.event);
        windows::graph::GraphForm& g = ready(10, 0);
        leaveAsUser(g, "EDIT19", "0");
        markEntries();
        g.setText("EDIT56", "0.5");
        g.control("EDIT56").selectAll();
        g.fire(r.event);
        settle();
        EXPECT_EQ(messages(), 0);
        // A command's gate counts the text it took as a change to save.
        EXPECT_EQ(s.app.CHANGE_COUNT, r.countOnPass + (r.judges ? 1 : 0));
        EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::EVAL_DIFF_X_MIN].empty(),
                  r.emptied == EmptiedEntries::Difference);
        EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::EVAL_RESID_X_MIN].empty(),
                  r.emptied == EmptiedEntries::Residual);
        if (graphForm(*w) == &g) {
            EXPECT_EQ(s.graphWindow.scales.shown.box("EDIT19")->pending.has_value(), !r.judges);
        }

        // A command refuses an X minimum left on its bound; a focus move
        // leaves it waiting.
        if (graphForm(*w) == &g && g.isVisible()) {
            harness.restartDialogs();
            leaveAsUser(g, "EDIT20", "50");
            g.fire(r.event);
            settle();
            EXPECT_EQ(messages(), r.judges ? 1 : 0);
            EXPECT_EQ(g.text("EDIT20"), r.judges ? s.graphWindow.scales.shown.box("EDIT20")->text : "50");
        }
        if (r.deselects) {
            windows::graph::GraphForm& again = ready(10, 10);
            again.setText("EDIT56", "0.5");
            again.control("EDIT56").selectAll();
            again.fire(r.event);
            settle();
            EXPECT_EQ(again.control("EDIT56").selectedText().empty(), *r.deselects);
        }
        if (w->s.windows.FORM9_OBJECT) w->s.windows.FORM9_OBJECT->close();
        if (graphForm(*w)) windows::graph::BUTTON7_ON(*graphForm(*w));
        s.app.CHANGE_COUNT = 1;
    }
}
