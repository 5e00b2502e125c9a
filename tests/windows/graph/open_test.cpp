// GRAPH on the main window: what it refuses, what it stores and how the
// two windows take turns.
#include "graph_fixture.h"

#include "present/file_texts.h"
#include "windows/main/entry/list_row.h"

using windows::graph::graphForm;

using korvel::testing::GraphFixture;
using F = files::VscField;

namespace {

// Adds nothing to the shared fixture, and exists so that these tests run under their own suite
// name.
class GraphOpenTest : public GraphFixture {};

}  // namespace

TEST_F(GraphOpenTest, ABlankDataNameAsksForASaveAndOpensNothing)
{
    // Three spaces instead of an empty string, so a name made only of blanks has to be refused as
    // well.
    s.data.DATA_BASE_PATH = "   ";
    windows::graph::BUTTON4_ON(*w);
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->title, "PLEASE SAVE FILE !");
    EXPECT_EQ(lastMessage()->text,
              "データを新規に入力した場合は、「ＳＡＶＥ」ボタンによって         \r\n一度ファイルに保存して下さい。");
    // A null pointer and a count of 0 show that the refusal comes before a window is created or an
    // update is counted.
    EXPECT_FALSE(w->s.windows.FORM2_OBJECT);
    EXPECT_EQ(s.mainGraph.GRAPH_UPDATE_COUNT, 0);
}

TEST_F(GraphOpenTest, ALambdaTypedSinceTheCalculationCautionsAndDisablesGraph)
{
    s.stats.LAMBDA_TEXT = "1.00";
    // BUTTON4 is enabled by hand on the next line so that its disabled state at the end can only
    // come from the handler.
    w->setText("EDIT34", " 1 ");  // the same value, another text
    w->control("BUTTON4").setEnabled(true);
    windows::graph::BUTTON4_ON(*w);
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->title, "CAUTION");
    EXPECT_EQ(lastMessage()->text,
              "誤差分散比(λ)が変更されています。    \r\n\r\n再度計算ボタンをどうぞ。    \r\n\r\n"
              "(または、再度λを入力後ｴﾝﾀｰ・keyをどうぞ)      \r\n");
    EXPECT_EQ(s.stats.LAMBDA_TEXT, "1.00");
    EXPECT_FALSE(w->control("BUTTON4").enabled());
    EXPECT_FALSE(vscExists());
    EXPECT_FALSE(w->s.windows.FORM2_OBJECT);
}

TEST_F(GraphOpenTest, OpeningStoresTheMainSettingsAndHandsOverToTheGraphWindow)
{
    // One decimal place turns "3" into "3.0" and "2" into "2.0" in the side file, while 0.04 keeps
    // both of its digits. The separate setting of 2 is stored padded to two characters, as " 2".
    s.data.DECIMAL_PLACES = 1;
    s.data.DECIMAL_PLACES_SETTING = 2;
    s.stats.LAMBDA_TEXT = "2.50";
    // Must equal LAMBDA_TEXT character for character, otherwise the caution would end the handler
    // before anything is stored.
    w->setText("EDIT34", "2.50");
    s.graphWindow.PRECISION_LIMIT = "0.7";
    w->setText("EDIT6", "  Method A ");
    w->setText("EDIT8", "3");
    w->setText("EDIT7", "0.04");  // more decimals than in use: kept as the number it is
    w->setText("EDIT12", "2");
    w->control("COMBO1").setIndex(2);
    windows::graph::GraphForm& g = openGraph();

    const auto f = vsc();
    EXPECT_EQ(f[F::AXIS_X_TITLE], "Method A");
    EXPECT_EQ(f[F::MAIN_X_MIN], "3.0");
    EXPECT_EQ(f[F::MAIN_X_INTERVAL], "0.04");
    EXPECT_EQ(f[F::MAIN_Y_INTERVAL], "2.0");
    EXPECT_EQ(f[F::MAIN_DIVISIONS], "2");
    EXPECT_EQ(f[F::DECIMAL_PLACES_SETTING], " 2");
    EXPECT_EQ(f[F::LAMBDA_TEXT], "2.50");
    EXPECT_EQ(f[F::PRECISION_LIMIT], "0.7");
    // The session state keeps the title with its blanks as typed; only the copy in the side file
    // is trimmed.
    EXPECT_EQ(s.mainGraph.X_AXIS_TITLE, "  Method A ");
    EXPECT_EQ(s.mainGraph.GRAPH_UPDATE_COUNT, 1);

    EXPECT_TRUE(g.isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->windowEnabled());
}

TEST_F(GraphOpenTest, AHiddenWindowComesBackUnchangedUnlessSomethingChanged)
{
    w->control("LIST1").setItems(
        {windows::main::entry::DataListRow::make(1, "1", "2"), windows::main::entry::DataListRow::make(2, "3", "4")});
    s.data.DATA_FILE_PATH = path("DATA_F/abc.CSV");
    windows::graph::GraphForm* first = &openGraph();
    // A marker text: if the window ran its start again, the box could be refilled even though the
    // pointer stayed the same.
    first->setText("EDIT17", "kept");
    windows::graph::BUTTON7_ON(*first);
    ASSERT_EQ(graphForm(*w), first);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowEnabled());

    // No change since: the same window, without its start.
    EXPECT_EQ(&openGraph(), first);
    EXPECT_EQ(first->text("EDIT17"), "kept");

    // One change: a new window.
    windows::graph::BUTTON7_ON(*first);
    s.app.CHANGE_COUNT = 1;
    windows::graph::GraphForm* second = &openGraph();
    EXPECT_NE(second, first);

    // A save discards the hidden window although it leaves the count at 0.
    windows::graph::BUTTON7_ON(*second);
    // The count is back at 0 after the save, so a check of the count alone would bring the old
    // window back. The cleared FORM2_OBJECT is what forces a new one.
    windows::main::filecmd::KIOKU(*w);
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_FALSE(w->s.windows.FORM2_OBJECT);
    EXPECT_NE(&openGraph(), second);
}

TEST_F(GraphOpenTest, AnUnwritableSideFileEndsGraphWithTheMainWindowStaying)
{
    // The folder does not exist, so the side file cannot be created. The exception leaves the
    // handler, and the main window must still be usable with no graph window registered.
    s.data.DATA_BASE_PATH = path("no_such_folder/abc");
    EXPECT_THROW(windows::graph::BUTTON4_ON(*w), std::runtime_error);
    EXPECT_FALSE(w->s.windows.FORM2_OBJECT);
    EXPECT_TRUE(w->windowEnabled());
}
