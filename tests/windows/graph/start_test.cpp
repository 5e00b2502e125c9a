// The graph window as its start leaves it: title, lists, options, fixed
// drawings and the state of its controls.
#include "graph_fixture.h"

#include <QDir>
#include <QImage>

#include "present/file_texts.h"
#include "core/files/fixed_record_file.h"
#include "platform/canvas.h"
#include "present/plot/graph_frame.h"
#include "support/look.h"

using platform::Kind;

using windows::graph::graphForm;

using korvel::testing::GraphFixture;
using F = files::VscField;
using E = files::VscEntry;

namespace {

// The window tests here open through openGraph() and look at it from outside, by control texts,
// states, style sheets and pixels. One test skips the window and inspects recorded drawing
// operations instead.
class GraphStartTest : public GraphFixture {
protected:
    void storeSettings(F::Id field, const std::string& value)
    {
        files::SettingsFields f{};
        f[field] = value;
        EXPECT_TRUE(files::writeSettingsFile(s.vscPath(), f));
    }
    QString styleOf(windows::graph::GraphForm& g, const char* name) { return g.control(name).widget()->styleSheet(); }
    // The mask drops the alpha byte, so an opaque pixel 0xFF808080 compares equal to a plain
    // 0x808080.
    QRgb pixel(windows::graph::GraphForm& g, int x, int y) { return g.surface().pixel(x, y) & 0xFFFFFFu; }
};

}  // namespace

TEST_F(GraphStartTest, TheChartTitleIsStoredOrBuiltFromTheAxisTitles)
{
    struct Case {
        std::string x, y, stored, title;
        const char* face;
    };
    // A built title keeps the blanks of the axis titles: " Y-axis" after "vs " leaves two spaces
    // in a row. A stored title is trimmed, so "  My chart " shows as "My chart", and it is
    // expected in a different face from the built ones.
    const Case cases[] = {
        {"X-axis", "Y-axis", "", "相関性：X-axis vs Y-axis", "ＭＳ ゴシック"},
        {" Glucose ", " Y-axis", "", "相関性： Glucose (X) vs  Y-axis", "ＭＳ ゴシック"},
        {"A", "B", "  My chart ", "My chart", "ＭＳ 明朝"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Opening stores entry 15 as the side file's chart title.
        s.settings.SETTINGS[files::VscEntry::GRAPH_TITLE] = c.stored;
        w->setText("EDIT6", c.x);
        w->setText("EDIT11", c.y);
        s.app.CHANGE_COUNT = 1;
        windows::graph::GraphForm& g = openGraph();
        EXPECT_EQ(g.text("EDIT17"), c.title);
        // The sheet is searched for the face name, so other style properties in it do not matter.
        EXPECT_TRUE(styleOf(g, "EDIT17").contains(QString::fromUtf8(c.face)));
        windows::graph::BUTTON7_ON(g);
    }
}

TEST_F(GraphStartTest, TheDivisionListsFollowTheStoredChoices)
{
    struct Case {
        int mainIndex;           // COMBO1 of the main window: stored as field 7
        std::string yDivisions;  // entry 12
        const char *x, *y;
    };
    // The item texts are two characters wide, so a one-digit count carries a leading blank. Index
    // 2 in COMBO1 gives " 6" and index 6 gives "10"; index -1 leaves the default " 4". For Y,
    // stored "1" gives " 6", while a blank or "9" gives the default "10".
    const Case cases[] = {
        {-1, "", " 4", "10"},
        {6, "1", "10", " 6"},
        {2, "9", " 6", "10"},  // an index naming no item keeps the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        w->control("COMBO1").setIndex(c.mainIndex);
        // No graph scale stored yet: the window is drawn from the results.
        for (E::Id e : E::range(E::GRAPH_DIFF_X_MIN, E::GRAPH_TITLE)) s.settings.SETTINGS[e].clear();
        // This has to follow the clearing loop, whose range includes this entry; the other way
        // round, each case would run with a blank choice.
        s.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_Y_DIVISIONS] = c.yDivisions;
        s.app.CHANGE_COUNT = 1;
        windows::graph::GraphForm& g = openGraph();
        EXPECT_EQ(g.control("COMBO2").text(), c.x);
        EXPECT_EQ(g.control("COMBO3").text(), c.y);
        // The expected text is the same in each case: the X and Y choices must not leak into this
        // third list.
        EXPECT_EQ(g.control("COMBO4").text(), " 4");
        windows::graph::BUTTON7_ON(g);
    }
}

TEST_F(GraphStartTest, ThePrecisionOptionDrivesItsBoxAndLabel)
{
    struct Case {
        const char* seimi;  // nullptr: no option file
        bool on;
    };
    const Case cases[] = {{"1", true}, {"0", false}, {nullptr, false}};
    // Set once before the loop, because the limit has to survive each opening: the box must hold
    // "0.5" even in the cases where it is hidden.
    s.graphWindow.PRECISION_LIMIT = "0.5";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seimi ? c.seimi : "none");
        // The file from the previous case would otherwise still be there, and the nullptr case
        // would read its "0" instead of meeting an absent file. Removing a file that does not
        // exist is no error.
        std::filesystem::remove(s.sysFile("SEIMI"));
        if (c.seimi) {
            EXPECT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), c.seimi));
        }
        s.app.CHANGE_COUNT = 1;
        windows::graph::GraphForm& g = openGraph();
        EXPECT_EQ(g.control("CHECK1").checked(), c.on);
        EXPECT_EQ(g.control("EDIT56").visible(), c.on);
        EXPECT_EQ(g.text("EDIT56"), "0.5");
        EXPECT_EQ(s.graphWindow.PRECISION_MODE, c.on ? 1 : 0);
        // The label box's gray edge, or the window colour when off.
        EXPECT_EQ(pixel(g, 353, 80), c.on ? 0x808080u : 0xECE9D8u);
        windows::graph::BUTTON7_ON(g);
    }
}

TEST_F(GraphStartTest, ControlsAndTheCloseBoxAfterTheStart)
{
    EXPECT_TRUE(files::OptionFile::write(s.sysFile("MAHA"), "2"));
    windows::graph::GraphForm& g = openGraph();
    EXPECT_EQ(g.text("EDIT23"), path("DATA_F/abc") + ".CSV");
    EXPECT_EQ(g.control("LIST2").widget()->size(), QSize(480, 86));
    EXPECT_FALSE(g.control("BUTTON43").enabled());
    EXPECT_TRUE(g.control("CHECK18").checked());
    EXPECT_EQ(g.control("BUTTON39").text(), "？");
    EXPECT_EQ(g.control("BUTTON9").text(), "更 新");
    EXPECT_FALSE(g.closeBoxEnabled());

    // A close request still asks; No keeps the window.
    platform::dialogScript().answers.push_back(platform::Answer::No);
    // The answer must be queued before this call, since the question comes up inside close().
    // False means the request was refused.
    EXPECT_FALSE(g.close());
    // Fatal on failure, because the next line dereferences the last message.
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->title, present::filetext::CAN_NOT_END);
    // Comparing addresses shows that the same window object is still registered, not a new one
    // opened in its place.
    EXPECT_EQ(graphForm(*w), &g);
}

TEST_F(GraphStartTest, TheFixedDrawingsStandWhereTheWindowExpectsThem)
{
    // The drawing functions run against a recorder, so positions, colours and fonts can be
    // compared as values without opening a window.
    platform::RecordingCanvas c;
    present::plot::drawGraphFrame(c);
    present::plot::drawScaleHeadings(c);
    using Kind = platform::DrawOp::Kind;

    struct TextAt {
        const char* text;
        double x, y;
        QRgb colour;
    };
    // Each engraved label: its light copy first, one pixel right and below.
    const TextAt texts[] = {
        {"File：", 646, 13, 0xC0C0C0},
        {"File：", 645, 12, 0x808080},
        {"直線回帰式", 791, 676, 0xFFFFFF},
        {"直線回帰式", 790, 675, 0x808080},
        {"*** Scatter Diagram ***", 698, 40, 0x000000},
        {"Graph backcolor", 904, 527, 0xFFFFFF},
        {"Graph backcolor", 903, 526, 0x000000},
        {"Plot color", 903, 601, 0x000000},
        {"最小値(X)：", 430, 82, 0x0000FF},
        {"分割数(Y)：", 430, 274, 0x000000},
    };
    const auto drawn = c.of(Kind::Text);
    for (const TextAt& t : texts) {
        SCOPED_TRACE(t.text);
        // Text and position must both match. By text alone, both "File：" rows would find whichever
        // copy was drawn first, and the colour check would fail for one of them.
        const auto it = std::find_if(drawn.begin(), drawn.end(), [&](const auto& e) {
            return e.op.text == QString::fromUtf8(t.text) && e.op.p1 == QPointF(t.x, t.y);
        });
        ASSERT_NE(it, drawn.end());
        EXPECT_EQ(it->op.outlineRgb & 0xFFFFFFu, t.colour);
    }
    // The result is used without an end check because the loop above has already asserted that
    // such a text was drawn.
    const auto file = std::find_if(drawn.begin(), drawn.end(), [](const auto& e) { return e.op.text == "File："; });
    EXPECT_TRUE(file->op.font.italic && file->op.font.bold);
    EXPECT_EQ(file->op.font.size, 20);
    const auto after =
        std::find_if(drawn.begin(), drawn.end(), [](const auto& e) { return e.op.text == "直線回帰式"; });
    // The bold italic used for "File：" must not carry over to this label.
    EXPECT_FALSE(after->op.font.italic || after->op.font.bold);

    const auto lines = c.of(Kind::Line);
    // The end points are matched in drawing order, so the same line drawn from right to left would
    // not be found.
    const auto green = std::find_if(lines.begin(), lines.end(), [](const auto& e) {
        return e.op.p1 == QPointF(875, 680) && e.op.p2 == QPointF(925, 680);
    });
    ASSERT_NE(green, lines.end());
    EXPECT_EQ(green->op.style, platform::PenStyle::Dotted);
    EXPECT_EQ(green->op.outlineRgb & 0xFFFFFFu, 0x008000u);

    const auto circles = c.of(Kind::FillCircle);
    // Fatal on failure, as the indexes 0 and 2 below need three entries. They follow the order of
    // drawing.
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].op.p1, QPointF(935, 623));
    EXPECT_EQ(circles[2].op.p1, QPointF(935, 654));
    EXPECT_EQ(circles[2].op.radius, 2);
}

TEST_F(GraphStartTest, TheStartedWindowLooksRight)
{
    windows::graph::GraphForm& g = openGraph();
    korvel::testing::keepForLooking(g.grab(), QStringLiteral("graph_window.png"));
    // The points at y 623 and 654 are the centres of the first and last circles pinned in the
    // previous test, now read from the real window surface.
    EXPECT_EQ(pixel(g, 935, 623), 0x808080u);
    EXPECT_EQ(pixel(g, 935, 638), 0xFFFFFFu);
    EXPECT_EQ(pixel(g, 935, 654), 0x000000u);
    EXPECT_EQ(pixel(g, 755, 680), 0x808080u);
    // This is the left end of the dotted line; a point further along could fall into a gap between
    // dots.
    EXPECT_EQ(pixel(g, 875, 680), 0x008000u);
    EXPECT_EQ(pixel(g, 1001, 598), 0xFFFFFFu);
    EXPECT_EQ(pixel(g, 895, 532), 0x808080u);
}
