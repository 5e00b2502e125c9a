// The graph window's COPY buttons: the check in its standard form, the
// question, the stored title and the picture on the clipboard.
#include <QImage>

#include "graph_fixture.h"

#include "present/copy/copy_picture.h"
#include "platform/system.h"
#include "support/copy_check.h"
#include "support/look.h"

using platform::clipboardImage;

using korvel::testing::GraphFixture;
using platform::Answer;
using E = files::VscEntry;

namespace {

class GraphCopy : public GraphFixture {
protected:
    void press(windows::graph::GraphForm& g, const char* button)
    {
        g.fire(std::string(button) + "_ON");
        settle();
    }
    static QImage clipboardImage() { return platform::clipboardImage(); }
};

}  // namespace

TEST_F(GraphCopy, ARefusedBoxEndsTheCommandBeforeTheQuestion)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    platform::setClipboardText("kept");
    leaveAsUser(g, "EDIT19", "50");
    EXPECT_EQ(messages(), 0);
    press(g, "BUTTON46");
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->title, "BAD DATA");
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
    EXPECT_EQ(platform::clipboardText(), "kept");
    EXPECT_EQ(s.app.COPY_SOURCE, 0);
}

TEST_F(GraphCopy, NoLeavesClipboardAndSourceButTheCheckHasDoneItsPart)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    platform::setClipboardText("kept");
    for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_DIFF_Y_DIVISIONS)) s.settings.SETTINGS[e] = "x";
    g.setText("EDIT17", "Chart");
    platform::dialogScript().answers = {Answer::No};
    press(g, "BUTTON47");
    ASSERT_EQ(messages(), 1);
    const auto* box = lastMessage();
    EXPECT_EQ(box->title, "COPY");
    EXPECT_EQ(box->text, "残差プロットのグラフをクリップ・ボードにコピーします。      \r\nよろしいですか？");
    EXPECT_EQ(box->buttons, platform::Buttons::YesNo);
    EXPECT_EQ(box->icon, platform::Icon::Question);
    EXPECT_EQ(platform::clipboardText(), "kept");
    EXPECT_EQ(s.app.COPY_SOURCE, 0);
    EXPECT_EQ(s.graphWindow.GRAPH_TITLE_TEXT, "");
    EXPECT_EQ(g.text("EDIT18"), "1.00");  // reformatted by the passing check
    for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_DIFF_Y_DIVISIONS)) EXPECT_EQ(s.settings.SETTINGS[e], "") << e;
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
}

TEST_F(GraphCopy, YesStoresTheTitleAndCopiesTheScatterArea)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    g.setText("EDIT17", "　 Title 　");
    // Something to recognise in the scatter area.
    g.surface().setPixel(520, 54, qRgb(1, 2, 3));
    platform::dialogScript().answers = {Answer::Yes};
    press(g, "BUTTON48");
    EXPECT_EQ(s.graphWindow.GRAPH_TITLE_TEXT, "Title");
    EXPECT_EQ(s.app.COPY_SOURCE, 3);
    const QImage bmp = clipboardImage();
    // The panel to (520, 675) and the title's line under it.
    ASSERT_EQ(bmp.size(), QSize(520, 713));
    EXPECT_EQ(bmp.pixel(0, 20) | 0xFF000000u, qRgb(1, 2, 3));
    EXPECT_EQ(bmp.pixel(495, 100) | 0xFF000000u, present::copy::kPanelColour);
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_TRUE(g.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(GraphCopy, ScatterCopyOfADrawnWindowAsAUserSeesIt)
{
    // Pairs for the plots the opening draws.
    s.data.PAIR_COUNT = 3;
    s.data.PAIR_TABLE = {{0, 0}, {10, 12}, {20, 19}, {30, 33}};
    windows::graph::GraphForm& g = graphWith(10, 10);
    g.setText("EDIT17", "Method comparison");
    platform::dialogScript().answers = {Answer::Yes};
    press(g, "BUTTON48");
    const QImage bmp = clipboardImage();
    ASSERT_FALSE(bmp.isNull());
    korvel::testing::keepForLooking(bmp, QStringLiteral("copy_scatter.png"));
    EXPECT_EQ(bmp.pixel(505, 300) | 0xFF000000u, present::copy::kPanelColour);
    bool navy = false;
    for (int y = 695; y < bmp.height() && !navy; ++y)
        for (int x = 0; x < 520 && !navy; ++x) navy = (bmp.pixel(x, y) | 0xFF000000u) == present::copy::kTitleColour;
    EXPECT_TRUE(navy);
}

TEST_F(GraphCopy, EachButtonCopiesItsOwnArea)
{
    windows::graph::GraphForm& g = graphWith(10, 10);
    const std::pair<const char*, QPoint> rows[] = {
        {"BUTTON46", {0, 150}}, {"BUTTON47", {0, 485}}, {"BUTTON48", {520, 54}}};
    int source = 0;
    for (const auto& [button, corner] : rows) {
        ++source;
        g.surface().setPixel(corner, qRgb(9, source, 9));
        platform::dialogScript().answers = {Answer::Yes};
        press(g, button);
        EXPECT_EQ(s.app.COPY_SOURCE, source);
        EXPECT_EQ(clipboardImage().pixel(0, 20) | 0xFF000000u, qRgb(9, source, 9)) << button;
    }
}

// Each COPY of the graph window holds its graph and nothing of the window
// around it, with a Y title long enough to run under the scatter's heading.
TEST_F(GraphCopy, EachCopyHoldsNothingOfTheWindowOutsideItsGraph)
{
    w->setText("EDIT11", "ALT (U/L), the new analyser against the old");
    calculate(kOutlierPairs);
    windows::graph::GraphForm& g = openGraph();
    harness.restartDialogs();
    korvel::testing::expectEachCopyHoldsOnlyItsGraph(g, {{"BUTTON46", 1}, {"BUTTON47", 2}, {"BUTTON48", 3}},
                                                     [&](const char* button) { click(g, button); });
    EXPECT_EQ(s.app.COPY_SOURCE, 3);
    // The Y title is drawn under the heading's columns, so the copy keeps it there.
    int titleInk = 0;
    for (int y = 58; y <= 66; ++y)
        for (int x = 700; x <= 860; ++x)
            if ((g.surface().pixel(x, y) | 0xFF000000u) != present::copy::kPanelColour) ++titleInk;
    EXPECT_GT(titleInk, 50);
    korvel::testing::keepForLooking(clipboardImage(), QStringLiteral("copy_scatter_title.png"));
}

// Each COPY clicked with the mouse puts its plot on the clipboard at the
// plot's own size: the panel with the chart title under it, the window's
// plot area pixel for pixel at (0, 20), and no white page round it.
TEST_F(GraphCopy, EachCopyIsThePlotWithItsTitleAtItsOwnSize)
{
    calculate(kOutlierPairs);
    windows::graph::GraphForm& g = openGraph();
    g.setText("EDIT17", "Method comparison");
    QApplication::setActiveWindow(&g);
    settle();
    harness.restartDialogs();
    struct Case {
        const char* button;
        QRect area;  // of the window
        QSize size;
    };
    for (const Case& k : {Case{"BUTTON46", {0, 150, 430, 195}, {430, 283}},
                          Case{"BUTTON47", {0, 485, 430, 201}, {430, 289}}}) {
        SCOPED_TRACE(k.button);
        platform::dialogScript().answers = {Answer::Yes};
        korvel::testing::userClick(g.control(k.button).widget());
        settle();
        const QImage bmp = clipboardImage();
        ASSERT_EQ(bmp.size(), k.size);
        EXPECT_EQ(bmp.copy(QRect(QPoint(0, 20), k.area.size())),
                  g.surface().copy(k.area).convertToFormat(bmp.format()));
        // The chart title in navy on the bitmap's last rows.
        int navy = 0, ink = 0;
        for (int y = k.size.height() - 18; y < k.size.height(); ++y)
            for (int x = 0; x < bmp.width(); ++x) {
                navy += (bmp.pixel(x, y) | 0xFF000000u) == present::copy::kTitleColour;
                ink += (bmp.pixel(x, y) | 0xFF000000u) != qRgb(255, 255, 255);
            }
        EXPECT_GT(navy, 0);
        EXPECT_GT(ink, 100);
    }
}
