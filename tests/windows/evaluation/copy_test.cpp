// The evaluation window's COPY buttons: the judgement of the texts left in
// the scale boxes never stops them, the title is the one stored at the
// window's opening.
#include <QImage>

#include "eval_fixture.h"

#include "present/copy/copy_picture.h"
#include "platform/system.h"
#include "support/copy_check.h"

using platform::clipboardImage;

using korvel::testing::EvalFixture;
using platform::Answer;
using F = files::VscField;

namespace {

class EvalCopy : public EvalFixture {
protected:
    static QImage clipboardImage() { return platform::clipboardImage(); }
};

}  // namespace

TEST_F(EvalCopy, BadBoxesAreToldThenTheQuestionIsAsked)
{
    // Start texts the check can put back.
    writeSide({{F::MAIN_X_INTERVAL, "1.5"},
               {F::MAIN_DIVISIONS, "2"},
               {F::GRAPH_DIFF_X_MIN, "10"},
               {F::GRAPH_DIFF_X_INTERVAL, "5"},
               {F::GRAPH_DIFF_X_DIVISIONS, "3"},
               {F::GRAPH_DIFF_Y_INTERVAL, "2.5"},
               {F::GRAPH_DIFF_Y_DIVISIONS, "1"},
               {F::GRAPH_RESID_Y_INTERVAL, "1"},
               {F::GRAPH_RESID_Y_DIVISIONS, "2"}});
    windows::evaluation::EvalForm& f = openEval();
    harness.restartDialogs();
    platform::setClipboardText("kept");
    leaveTyped(f, "EDIT28", "500");
    leaveTyped(f, "EDIT32", "-600");
    ASSERT_TRUE(messageTitles().empty());
    platform::dialogScript().answers = {Answer::OK, Answer::OK, Answer::No};
    click(f, "BUTTON49");
    ASSERT_EQ(messageTitles(), (std::vector<std::string>{"BAD DATA", "BAD DATA", "COPY"}));
    EXPECT_EQ(platform::dialogScript().shown.back().text,
              "差のプロットのグラフをクリップ・ボードにコピーします。      \r\nよろしいですか？");
    EXPECT_EQ(platform::clipboardText(), "kept");
    EXPECT_EQ(s.app.COPY_SOURCE, 0);
}

TEST_F(EvalCopy, YesCopiesTheScatterWithTheTitleOfTheOpening)
{
    s.graphWindow.GRAPH_TITLE_TEXT = "Opening title";
    windows::evaluation::EvalForm& f = openEval();
    harness.restartDialogs();
    f.surface().setPixel(514, 54, qRgb(4, 5, 6));
    platform::dialogScript().answers = {Answer::Yes};
    raise(f, "BUTTON51_ON");
    EXPECT_EQ(s.app.COPY_SOURCE, 6);
    EXPECT_EQ(s.graphWindow.GRAPH_TITLE_TEXT, "Opening title");
    const QImage bmp = clipboardImage();
    // The panel to (508, 675) and the title's line under it.
    ASSERT_EQ(bmp.size(), QSize(508, 713));
    EXPECT_EQ(bmp.pixel(0, 20) | 0xFF000000u, qRgb(4, 5, 6));
    // Navy ink in the title band under the panel.
    bool navy = false;
    for (int y = 695; y < bmp.height() && !navy; ++y)
        for (int x = 0; x < 508 && !navy; ++x) navy = (bmp.pixel(x, y) | 0xFF000000u) == present::copy::kTitleColour;
    EXPECT_TRUE(navy);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
}

// Each COPY of the evaluation window holds its graph and nothing of the
// window around it: the heading over the scatter diagram is in no copy.
TEST_F(EvalCopy, EachCopyHoldsNothingOfTheWindowOutsideItsGraph)
{
    s.data.PAIR_COUNT = 5;
    s.data.PAIR_TABLE = {{0, 0}, {10, 12}, {20, 19}, {30, 33}, {40, 41}, {50, 52}};
    windows::evaluation::EvalForm& f = openEval();
    harness.restartDialogs();
    korvel::testing::expectEachCopyHoldsOnlyItsGraph(f, {{"BUTTON49", 4}, {"BUTTON50", 5}, {"BUTTON51", 6}},
                                                     [&](const char* button) { click(f, button); });
    EXPECT_EQ(s.app.COPY_SOURCE, 6);
}
