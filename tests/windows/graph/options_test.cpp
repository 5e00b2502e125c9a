// The option buttons and check boxes of the graph window and the precision legend.
#include "graph_fixture.h"

#include "platform/canvas.h"
#include "present/plot/graph_frame.h"

using platform::Kind;

using korvel::testing::GraphFixture;

namespace {

// Adds two helpers to the fixture: one plays a user's click on an option, the other reads a drawn
// pixel back for the legend checks.
class GraphOptionsTest : public GraphFixture {
protected:
    // Puts the control into its new state before firing the handler, because the handler expects
    // to find the state the click has produced. It then lets pending work settle so that the
    // checks see the result.
    void clickOption(windows::graph::GraphForm& g, const std::string& name)
    {
        // A radio button ends up checked even if it was checked before, while a check box flips.
        // For a ticked box the expression is false || false, so it is cleared; for a checked radio
        // button it is false || true, so it stays on.
        g.control(name).setChecked(!g.control(name).checked() || g.control(name).kind() == platform::Kind::Radio);
        g.fire(name + "_ON");
        settle();
    }
    // The mask drops the alpha byte, so 0xFFECE9D8 compares equal to 0xECE9D8.
    QRgb pixel(windows::graph::GraphForm& g, int x, int y) { return g.surface().pixel(x, y) & 0xFFFFFFu; }
};

}  // namespace

TEST_F(GraphOptionsTest, AColourChoiceIsKeptInItsOptionFileWithoutCountingAsAChange)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    EXPECT_TRUE(g.control("RADIO6").checked());  // no option file: the first choice
    clickOption(g, "RADIO7");
    const std::string bytes = readBytes(s.sysFile("G_COL"));
    // The option file is one fixed record: a 20-character field padded with blanks, then 236 zero
    // bytes, 256 in all.
    ASSERT_EQ(bytes.size(), 256u);
    EXPECT_EQ(bytes.substr(0, 20), "2" + std::string(19, ' '));
    EXPECT_EQ(bytes.substr(20), std::string(236, '\0'));
    EXPECT_EQ(s.graphWindow.BACKGROUND_CHOICE, 2);
    EXPECT_TRUE(g.control("RADIO7").checked());
    EXPECT_FALSE(g.control("RADIO6").checked());
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);

    clickOption(g, "RADIO11");
    EXPECT_EQ(files::OptionFile::read(s.sysFile("P_COL"), "1"), "3");
    EXPECT_EQ(s.graphWindow.PLOT_COLOR, 3);
    EXPECT_TRUE(g.control("RADIO7").checked());  // the other group keeps its choice
}

TEST_F(GraphOptionsTest, ARefusedChoiceLeavesTheFileAndSelectsTheStoredButtonAgain)
{
    EXPECT_TRUE(files::OptionFile::write(s.sysFile("G_COL"), "1"));
    windows::graph::GraphForm& g = graphWith(10, 10);
    // The entry left in EDIT20 is what gets the following choice refused.
    leaveAsUser(g, "EDIT20", "50");
    clickOption(g, "RADIO8");
    EXPECT_EQ(messages(), 1);
    EXPECT_EQ(files::OptionFile::read(s.sysFile("G_COL"), ""), "1");
    EXPECT_TRUE(g.control("RADIO6").checked());
    EXPECT_FALSE(g.control("RADIO8").checked());
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
}

// An option file that cannot be written: the box names it, and the control
// shows again the choice that stays in force.
TEST_F(GraphOptionsTest, AChoiceThatCannotBeStoredPutsTheControlBack)
{
    struct Case {
        const char* control;
        const char* file;
        const char* stored;
        // For a failed write this is the state before the click.
        bool clickedChecked;  // the clicked control afterwards
        // Null for the check boxes, which have no partner button to select again.
        const char* inForce;  // the radio button checked again
    };
    // Each row clicks away from the stored value. CHECK1 starts at "0", so the click ticks it and
    // the failure must clear it; CHECK18 starts at "1", so the click clears it and the failure
    // must tick it again.
    const Case cases[] = {
        {"RADIO8", "G_COL", "1", false, "RADIO6"},
        {"RADIO10", "P_COL", "3", false, "RADIO11"},
        {"CHECK1", "SEIMI", "0", false, nullptr},
        {"CHECK18", "MAHA", "1", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_TRUE(files::OptionFile::write(s.sysFile(c.file), c.stored));
        s.app.CHANGE_COUNT = 1;  // a fresh window reads the options
        windows::graph::GraphForm& g = graphWith(10, 10);
        // All four options are compared, so a failed write for one of them may not alter another
        // either.
        const int before[] = {s.graphWindow.BACKGROUND_CHOICE, s.graphWindow.PLOT_COLOR, s.graphWindow.PRECISION_MODE,
                              s.graphWindow.ELLIPSE_SHOW};
        const std::string bytes = readBytes(s.sysFile(c.file));
        // Armed only after the stored value is written and the window is open, so the first write
        // it meets is the one made by the click.
        harness.failNth(files::fault::Step::Write, 1, c.file);
        clickOption(g, c.control);
        ASSERT_EQ(messages(), 1);
        EXPECT_EQ(lastMessage()->title, "FILE ERROR");
        EXPECT_NE(lastMessage()->text.find(s.sysFile(c.file)), std::string::npos);
        // The old record has to survive byte for byte; a file cut short by the failed write would
        // show here.
        EXPECT_EQ(readBytes(s.sysFile(c.file)), bytes);
        const int after[] = {s.graphWindow.BACKGROUND_CHOICE, s.graphWindow.PLOT_COLOR, s.graphWindow.PRECISION_MODE,
                             s.graphWindow.ELLIPSE_SHOW};
        EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
        EXPECT_EQ(g.control(c.control).checked(), c.clickedChecked);
        if (c.inForce) {
            EXPECT_TRUE(g.control(c.inForce).checked());
        }
        // The next pass writes its own option file first, so the fault must be gone by then.
        // BUTTON7_ON returns to the main window, from which the next graph window is opened.
        harness.clearFaults();
        windows::graph::BUTTON7_ON(g);
    }
}

// The pairs hold a screened outlier, which the redraws count.
TEST_F(GraphOptionsTest, ThePrecisionOptionSwitchesItsBoxButtonAndLegend)
{
    // Written before the window opens, because the options are read at its start; "0" makes the
    // precision box begin hidden.
    EXPECT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "0"));
    calculate(kTenGuidePairs);
    windows::graph::GraphForm& g = graphWith(10, 10);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 1);
    EXPECT_FALSE(g.control("EDIT56").visible());

    clickOption(g, "CHECK1");
    EXPECT_EQ(files::OptionFile::read(s.sysFile("SEIMI"), ""), "1");
    EXPECT_EQ(s.graphWindow.PRECISION_MODE, 1);
    EXPECT_TRUE(g.control("EDIT56").visible());
    EXPECT_TRUE(g.control("BUTTON26").enabled());
    // This point lies in the legend: grey while the legend is drawn, and the background colour
    // 0xECE9D8 once it is switched off.
    EXPECT_EQ(pixel(g, 353, 80), 0x808080u);

    clickOption(g, "CHECK1");
    EXPECT_EQ(files::OptionFile::read(s.sysFile("SEIMI"), ""), "0");
    EXPECT_FALSE(g.control("EDIT56").visible());
    EXPECT_FALSE(g.control("BUTTON26").enabled());
    EXPECT_EQ(pixel(g, 353, 80), 0xECE9D8u);
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);

    clickOption(g, "CHECK18");
    EXPECT_EQ(files::OptionFile::read(s.sysFile("MAHA"), ""), "1");
    EXPECT_EQ(s.graphWindow.ELLIPSE_SHOW, 1);

    // A refused toggle keeps the user's tick and the option.
    leaveAsUser(g, "EDIT18", "0");
    // The box was ticked, so this click clears it and it stays cleared while the file still holds
    // "1". This differs from a refused radio choice and from a failed write, where the control is
    // set back.
    clickOption(g, "CHECK18");
    EXPECT_FALSE(g.control("CHECK18").checked());
    EXPECT_EQ(files::OptionFile::read(s.sysFile("MAHA"), ""), "1");
}

TEST_F(GraphOptionsTest, TheLegendShowsTheVerdictOnlyInPrecisionModeWithALimit)
{
    using Kind = platform::DrawOp::Kind;
    struct Case {
        present::plot::PrecisionLegend legend;
        const char* verdict;  // nullptr: no verdict drawn
        QRgb colour;
    };
    // The first flag is the mode, the second decides whether a verdict appears, and the third
    // picks its wording and colour, blue or red. The texts are compared exactly, including the
    // blank that starts the first one.
    const Case cases[] = {
        {{true, true, true}, " ***  精密さは信頼できます！ ***", 0x0000FF},
        {{true, true, false}, "***  精密さは信頼できません！ ***", 0xFF0000},
        {{true, false, false}, nullptr, 0},
        {{false, false, false}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict ? c.verdict : "none");
        // A fresh canvas for each case, so that the counts of drawing operations start at zero.
        platform::RecordingCanvas canvas;
        present::plot::drawPrecisionLegend(canvas, c.legend);
        const auto texts = canvas.of(Kind::Text);
        if (c.legend.modeOn) {
            // Stops the test before texts[1] is read from a list that is too short.
            ASSERT_GE(texts.size(), 2u);
            EXPECT_EQ(texts[1].op.text, "ＳＤw／２");
            EXPECT_EQ(texts[1].op.p1, QPointF(356, 77));
        } else {
            EXPECT_TRUE(texts.empty());
            // With the mode off, one box filled in the background colour wipes the legend area and
            // no text follows.
            ASSERT_EQ(canvas.of(Kind::FillBox).size(), 1u);
            EXPECT_EQ(canvas.of(Kind::FillBox)[0].op.fillRgb & 0xFFFFFFu, 0xECE9D8u);
        }
        if (c.verdict) {
            ASSERT_EQ(texts.size(), 4u);
            // The verdict is drawn twice: first one pixel to the right and below, at (101, 138),
            // then in its colour at (100, 137). The order matters, since the coloured text must
            // lie on top of its shadow.
            EXPECT_EQ(texts[2].op.p1, QPointF(101, 138));
            EXPECT_EQ(texts[3].op.text, QString::fromUtf8(c.verdict));
            EXPECT_EQ(texts[3].op.p1, QPointF(100, 137));
            EXPECT_EQ(texts[3].op.outlineRgb & 0xFFFFFFu, c.colour);
            EXPECT_EQ(canvas.of(Kind::ClearArea).size(), 1u);
        } else {
            EXPECT_TRUE(canvas.of(Kind::ClearArea).empty());
        }
    }
}
