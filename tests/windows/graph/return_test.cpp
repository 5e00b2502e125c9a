// RETURN, the update buttons, the outlier-free redraw's back button, help
// and the print copies of the graph window.
#include "graph_fixture.h"

#include "core/records/print_copies.h"

using windows::graph::graphForm;

using korvel::testing::GraphFixture;
using F = files::VscField;
using E = files::VscEntry;

namespace {

class GraphReturnTest : public GraphFixture {};

}  // namespace

TEST_F(GraphReturnTest, ARefusalKeepsTheWindowAndWritesNothing)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    const std::string before = readBytes(s.vscPath());
    leaveAsUser(g, "EDIT18", "50");
    // Leaving the box raises no message by itself. The 50 is judged when BUTTON7 is pressed, and
    // that press is refused.
    EXPECT_EQ(messages(), 0);
    pressAsUser(g, "BUTTON7");
    EXPECT_EQ(messages(), 1);
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
    // The whole file is compared byte for byte, so a write before the refusal that changed any
    // field would show here.
    EXPECT_EQ(readBytes(s.vscPath()), before);
    EXPECT_TRUE(g.isVisible());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(GraphReturnTest, APassStoresTheWindowAndBringsTheMainWindowBack)
{
    // The option is written before the calculation and before the window opens, so both run with
    // it in place.
    EXPECT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
    // Pairs with an outlier, so that the redraw the replacement below makes
    // finds it as the window's first pass did.
    calculate(kTenGuidePairs, 2);
    windows::graph::GraphForm& g = graphWith(10, 10);
    g.control("COMBO2").setIndex(3);
    leaveAsUser(g, "EDIT20", " -3 ");
    // Too small at two decimals: told, and stored as the least interval whose
    // seven divisions (COMBO2) reach the largest mean 10 from -3.
    leaveAsUser(g, "EDIT18", "0.003");
    leaveAsUser(g, "EDIT19", "2");
    leaveAsUser(g, "EDIT22", "1.5");
    leaveAsUser(g, "EDIT17", "My title");
    EXPECT_EQ(messages(), 0);
    // Fills the evaluation window's entries with a marker, so that the fields RETURN empties can
    // be told from those it leaves alone.
    for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_RESID_Y_DIVISIONS)) s.settings.SETTINGS[e] = "x";
    leaveAsUser(g, "EDIT56", "0.5");
    g.control("COMBO3").setIndex(1);
    g.control("COMBO4").setIndex(2);
    // This line and the next two put the button, the outlier flag and the decimal-places flag into
    // states that RETURN has to act on. Without them the checks on BUTTON26 and
    // DECIMAL_PLACES_CHANGED could pass although nothing was done.
    g.control("BUTTON26").setEnabled(false);
    s.outliers.GRAPH_OUTLIERS_FOUND = true;
    s.mainGraph.DECIMAL_PLACES_CHANGED = 1;
    pressAsUser(g, "BUTTON7");
    // An assertion that ends the test, because the next line dereferences the last message.
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->text, "設定した値が小さすぎます。     ");

    const auto f = vsc();
    EXPECT_EQ(f[F::GRAPH_DIFF_X_MIN], "-3.00");
    // The span from -3 to 10 is 13, and 13 / 7 = 1.857, which is rounded up. Seven steps of 1.86
    // end at 10.02, while 1.85 would end at 9.95, short of the largest mean.
    EXPECT_EQ(f[F::GRAPH_DIFF_X_INTERVAL], "1.86");
    EXPECT_EQ(g.text("EDIT18"), "1.86");
    // The file holds the index of the combo box, 3, and not the seven divisions which that index
    // selects. The two Y division fields below likewise hold the indexes 1 and 2.
    EXPECT_EQ(f[F::GRAPH_DIFF_X_DIVISIONS], "3");
    EXPECT_EQ(f[F::GRAPH_DIFF_Y_INTERVAL], "2.00");
    EXPECT_EQ(f[F::GRAPH_DIFF_Y_DIVISIONS], "1");
    EXPECT_EQ(f[F::GRAPH_RESID_Y_INTERVAL], "1.50");
    EXPECT_EQ(f[F::GRAPH_RESID_Y_DIVISIONS], "2");
    EXPECT_EQ(f[F::GRAPH_TITLE], "My title");
    // RETURN empties the difference plot's evaluation fields, but the residual plot's keep their
    // marker, as the next check shows.
    for (F::Id k : F::range(F::EVAL_DIFF_X_MIN, F::EVAL_DIFF_Y_DIVISIONS)) EXPECT_EQ(f[k], "") << F::number(k);
    EXPECT_EQ(f[F::EVAL_RESID_X_MIN], "x");
    EXPECT_EQ(f[F::PRECISION_LIMIT], "0.5");
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "0.5");
    EXPECT_TRUE(g.control("BUTTON26").enabled());
    EXPECT_EQ(s.mainGraph.DECIMAL_PLACES_CHANGED, 0);
    EXPECT_EQ(s.app.CHANGE_COUNT, 4);  // each key of the limit, and the texts RETURN's gate took

    // The same object is still registered after RETURN: the window is hidden, not destroyed,
    // unlike the case with removed outliers in the next test.
    EXPECT_EQ(graphForm(*w), &g);
    EXPECT_FALSE(g.isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowEnabled());
}

TEST_F(GraphReturnTest, AWindowWithoutItsOutliersIsDiscarded)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    s.outliers.GRAPH_OUTLIERS_REMOVED = true;
    // After this call FORM2_OBJECT is empty, so g must not be used again. The remaining checks go
    // through the main window and the session.
    windows::graph::BUTTON7_ON(g);
    EXPECT_FALSE(w->s.windows.FORM2_OBJECT);
    EXPECT_FALSE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(GraphReturnTest, TheUserCanAlwaysLeave)
{
    // Every pair mean at or below 0: the X boxes are bounded by the size of the guide.
    windows::graph::GraphForm& g = graphWith(-3, 10);
    leaveAsUser(g, "EDIT20", "-2");
    pressAsUser(g, "BUTTON7");
    EXPECT_EQ(messages(), 0);
    EXPECT_TRUE(w->isVisible());

    // The data folder vanished: the failure is told and the main window is back.
    s.app.CHANGE_COUNT = 1;
    windows::graph::GraphForm& again = graphWith(0, 10);
    // The path is changed after the window has opened, so the missing folder affects RETURN's
    // write and not the opening.
    s.data.DATA_BASE_PATH = path("gone/abc");
    pressAsUser(again, "BUTTON7");
    EXPECT_EQ(messages(), 1);
    // A failed write does not hold the user back as a refused value does: one message is shown and
    // the window is still left.
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowEnabled());
}

TEST_F(GraphReturnTest, UpdateButtonsStoreRecomputeAndCount)
{
    struct Case {
        const char* button;
        F::Id firstEmptied, lastEmptied;  // the plot's five fields of the evaluation window
        F::Id firstKept;                  // the other plot's first
    };
    for (const Case& c : {Case{"BUTTON9", F::EVAL_DIFF_X_MIN, F::EVAL_DIFF_Y_DIVISIONS, F::EVAL_RESID_X_MIN},
                          Case{"BUTTON10", F::EVAL_RESID_X_MIN, F::EVAL_RESID_Y_DIVISIONS, F::EVAL_DIFF_X_MIN}}) {
        SCOPED_TRACE(c.button);
        windows::graph::GraphForm& g = graphWith(10, 10);
        for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_RESID_Y_DIVISIONS)) s.settings.SETTINGS[e] = "x";
        // Read first because the session lives on through both passes of the loop, so the check
        // below tests an increase of one and not a fixed total.
        const int updates = s.mainGraph.GRAPH_UPDATE_COUNT;
        leaveAsUser(g, "EDIT20", "4.5");
        // The markers are set again after the box is left, so a field found empty below was
        // emptied by the button and not by leaving the box.
        for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_RESID_Y_DIVISIONS)) s.settings.SETTINGS[e] = "x";
        pressAsUser(g, c.button);
        const auto f = vsc();
        for (F::Id k : F::range(c.firstEmptied, c.lastEmptied)) EXPECT_EQ(f[k], "") << F::number(k);
        EXPECT_EQ(f[c.firstKept], "x");
        EXPECT_EQ(f[F::GRAPH_DIFF_X_MIN], "4.50");
        EXPECT_EQ(s.mainGraph.GRAPH_UPDATE_COUNT, updates + 1);
        EXPECT_EQ(s.app.CHANGE_COUNT, 2);  // the text the gate took, and the update
        EXPECT_EQ(g.cursor().shape(), Qt::ArrowCursor);
        windows::graph::BUTTON7_ON(g);
        // CHANGE_COUNT is checked against the fixed value 2 in both passes, so it has to be put
        // back before the second button is tried.
        s.app.CHANGE_COUNT = 1;
    }
}

// The pairs hold a screened outlier, found in precision mode.
TEST_F(GraphReturnTest, BackToAllPairsEnablesTheOutlierButtonFirstAndEndsDisabled)
{
    EXPECT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
    calculate(kTenGuidePairs);
    windows::graph::GraphForm& g = graphWith(10, 10);
    // Outliers found in precision mode: the refusal's redraw leaves the button.
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 1);
    EXPECT_EQ(s.graphWindow.PRECISION_MODE, 1);
    // Both buttons start in the state opposite to the one BUTTON43 must leave them in: BUTTON26
    // off, BUTTON43 on.
    g.control("BUTTON26").setEnabled(false);
    g.control("BUTTON43").setEnabled(true);
    leaveAsUser(g, "EDIT20", "50");
    pressAsUser(g, "BUTTON43");
    EXPECT_EQ(messages(), 1);
    // The press was refused, yet BUTTON26 is enabled, so the enabling has to come before the check
    // of the boxes. Moving it after the check would fail here.
    EXPECT_TRUE(g.control("BUTTON26").enabled());

    leaveAsUser(g, "EDIT20", "1");
    // Enabled once more so that the disabled state checked below is the result of this accepted
    // press.
    g.control("BUTTON43").setEnabled(true);
    pressAsUser(g, "BUTTON43");
    // The total is still 1, so the second press added no message.
    EXPECT_EQ(messages(), 1);
    EXPECT_FALSE(g.control("BUTTON43").enabled());
    EXPECT_EQ(s.app.CHANGE_COUNT, 3);
}

TEST_F(GraphReturnTest, HelpOpensOnlyAfterTheCheckAndGivesTheWindowBack)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    leaveAsUser(g, "EDIT20", "50");
    pressAsUser(g, "BUTTON39");
    EXPECT_EQ(messages(), 1);
    EXPECT_FALSE(w->s.windows.FORM9_OBJECT);

    leaveAsUser(g, "EDIT20", "1");
    pressAsUser(g, "BUTTON39");
    // Must hold before going on, because the help window is dereferenced below to fire its return
    // event.
    ASSERT_TRUE(w->s.windows.FORM9_OBJECT);
    EXPECT_EQ(s.app.HELP_TOPIC, 3);
    // The graph window is disabled while help is open, and the help window's MODORU_ON is what
    // enables it again.
    EXPECT_FALSE(g.windowEnabled());
    w->s.windows.FORM9_OBJECT->fire("MODORU_ON");
    settle();
    EXPECT_TRUE(g.windowEnabled());
}

TEST_F(GraphReturnTest, PrintCopiesTakeTheCheckedBoxes)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    leaveAsUser(g, "EDIT20", "10");
    leaveAsUser(g, "EDIT18", "-2.5");
    leaveAsUser(g, "EDIT19", "1");
    leaveAsUser(g, "EDIT22", " 1.5 ");
    // The limit box is made visible first, since this test does not switch precision mode on and a
    // user can type only into a box that is shown.
    g.control("EDIT56").setVisible(true);
    leaveAsUser(g, "EDIT56", " 0.3 ");
    g.control("COMBO2").setIndex(0);
    g.control("COMBO3").setIndex(2);
    g.control("COMBO4").setIndex(3);
    pressAsUser(g, "BUTTON19");
    const records::ReportOptions& r = s.report;
    EXPECT_EQ(r.PRINT_DIFF_X_MIN, "      10.00");
    // The sign of the typed -2.5 is dropped and index 0 of COMBO2 means four divisions, so the
    // maximum is 10 + 2.5 * 4 = 20. With the sign kept it would be 0.
    EXPECT_EQ(r.PRINT_DIFF_X_MAX, "      20.00");
    EXPECT_EQ(r.PRINT_DIFF_X_DIVISIONS, "4");
    EXPECT_EQ(r.PRINT_DIFF_Y_DIVISIONS, "8");
    EXPECT_EQ(r.PRINT_DIFF_Y_STEP, "       1.00");
    EXPECT_EQ(r.PRINT_RESID_Y_DIVISIONS, "10");
    EXPECT_EQ(r.PRINT_RESID_Y_STEP, "       1.50");
    // The limit is trimmed but not brought to two decimals, unlike the steps above.
    EXPECT_EQ(r.PRINT_PRECISION_LIMIT, "0.3");
    EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::GRAPH_RESID_Y_INTERVAL], "1.50");
    // The graph window's print fills no residual X minimum. The evaluation row in the next test
    // does, by setting residX.
    EXPECT_TRUE(r.PRINT_RESID_X_MIN.empty());
    // The preview takes over on page 1; the graph window steps aside.
    ASSERT_TRUE(s.windows.FORM12_OBJECT);
    platform::FormWindow& preview = *s.windows.FORM12_OBJECT;
    EXPECT_EQ(r.PAGE_NO, 1);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_TRUE(preview.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(g.isVisible());
    EXPECT_FALSE(g.windowEnabled());
    // The graph window gives up staying on top while the preview has that flag, so it cannot cover
    // the preview.
    EXPECT_FALSE(g.windowFlags() & Qt::WindowStaysOnTopHint);
    // Closes the preview and empties FORM12_OBJECT, so the reference preview must not be used
    // after this.
    preview.fire("BUTTON53_ON");
    settle();
    EXPECT_FALSE(s.windows.FORM12_OBJECT);
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(g.windowEnabled());
}

TEST(PrintCopies, TheEvaluationRowCopiesBothAxesOfBothPlots)
{
    struct Case {
        int d;
        const char *min, *step, *item;
        const char *minCopy, *maxCopy, *divisions;
    };
    // The maximum is the minimum plus step times divisions: 1.5 + 1.25 * 4 = 6.50 and 10 + 5 * 6 =
    // 40. A step of 0 is accepted and makes both ends equal, 1.24 shown as 1.2. The whole-number
    // part is padded to eight places whatever the decimals, and the leading blank of a division
    // item is dropped.
    const Case cases[] = {
        {2, "1.5", "1.25", " 4", "       1.50", "       6.50", "4"},
        {0, "10", "5", " 6", "      10", "      40", "6"},
        {1, "1.24", "0", "10", "       1.2", "       1.2", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        // A fresh record for each case, so a copy that was not written cannot pass with the value
        // of the case before.
        records::ReportOptions r;
        records::PrintCopyBoxes b;
        b.diffX = {c.min, c.step, c.item};
        b.residX = records::PrintAxisBoxes{c.min, c.step, c.item};
        b.diffYStep = c.step;
        records::takePrintCopies(r, b, c.d);
        EXPECT_EQ(r.PRINT_DIFF_X_MIN, c.minCopy);
        EXPECT_EQ(r.PRINT_DIFF_X_MAX, c.maxCopy);
        EXPECT_EQ(r.PRINT_RESID_X_MIN, c.minCopy);
        EXPECT_EQ(r.PRINT_RESID_X_MAX, c.maxCopy);
        EXPECT_EQ(r.PRINT_RESID_X_DIVISIONS, c.divisions);
    }
}

TEST_F(GraphReturnTest, AClosingRequestWithAVanishedFolderStillGivesTheMainWindowBack)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    s.data.DATA_BASE_PATH = path("gone/abc");
    // The answer is queued before the closing request, because the question is asked while close()
    // runs.
    platform::dialogScript().answers.push_back(platform::Answer::Yes);
    // The request reports false, yet the window is gone once events have settled. From here on g
    // must not be used.
    EXPECT_FALSE(g.close());
    settle();
    ASSERT_EQ(messages(), 2);  // the question, then the failed write
    EXPECT_FALSE(w->s.windows.FORM2_OBJECT);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowEnabled());
}
