/*
 * Drives the mouse-move and resize handlers with coordinates and inspects the pop-up window they
 * leave in FORM11_OBJECT. Moving onto a mark or button creates the pop-up, moving outside removes
 * it, and while one stands its text is not computed again. Tests therefore move to an empty place
 * between cases. The fixture supplies the main window, whose session record holds both the results
 * that the verdicts are read from and the pointers to the other windows.
 */
#include <QPushButton>

#include <memory>

#include "present/hover.h"
#include "platform/canvas.h"
#include "windows/help/stub_window.h"
#include "support/app_fixture.h"
#include "support/record_writer.h"

using present::HoverPopup;
using korvel::testing::AppFixture;
using korvel::testing::stubWindow;

namespace {

const std::string kBlue = "blue";

}  // namespace

class HoverTest : public AppFixture {
protected:
    // The window gets its corner before it is shown and settled, because the expected pop-up
    // places are computed from the frame the window ends up with.
    windows::main::form::MainForm& openAt(QPoint corner)
    {
        auto& m = open();
        m.move(corner);
        m.show();
        settle();
        return m;
    }
    // A null result means that no pop-up stands: dynamic_cast turns a null pointer into null.
    HoverPopup* popup() { return dynamic_cast<HoverPopup*>(w->s.windows.FORM11_OBJECT.data()); }
    std::string popupText() { return popup() ? popup()->shownText : std::string("<none>"); }
    void move(double x, double y) { present::MAINFORM_MOUSEMOVE(*w, x, y); }
    QPoint corner() { return w->frameGeometry().topLeft(); }
};

TEST_F(HoverTest, MarkBoundsAreExclusive)
{
    openAt({40, 30});
    struct Case {
        double x, y;
        bool inside;
    };
    // Both marks and both buttons use strict comparisons: 973 to 991 is inside the Pearson mark
    // while 972 and 992 are outside, so the bounds are 972 < X < 992 and 295 < Y < 315.
    const Case cases[] = {
        // A table laid out by hand.
        // clang-format off
        {982, 305, true},  {973, 296, true},  {991, 314, true},
        {972, 305, false}, {992, 305, false}, {982, 295, false}, {982, 315, false},
        // clang-format on
        // the Spearman mark and its bounds
        {982, 335, true},
        {972, 335, false},
        {982, 345, false},
        // BUTTON16 grown by 5: 859 < X < 901, 3 < Y < 40
        {860, 4, true},
        {859, 20, false},
        {901, 20, false},
        {880, 3, false},
        {880, 40, false},
        // BUTTON45, fixed: 739 < X < 789, 691 < Y < 735
        {740, 692, true},
        {739, 700, false},
        {789, 700, false},
        {760, 735, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        move(c.x, c.y);
        EXPECT_EQ(bool(w->s.windows.FORM11_OBJECT), c.inside);
        move(500, 500);  // outside everything: removed again
        EXPECT_FALSE(w->s.windows.FORM11_OBJECT);
    }
}

TEST_F(HoverTest, ButtonPopupsNameTheTopicWithTheirSizeAndPlace)
{
    auto& m = openAt({40, 30});
    const QPoint b16 = m.control("BUTTON16").widget()->pos();
    const QPoint b45 = m.control("BUTTON45").widget()->pos();
    struct Case {
        double x, y;
        std::string text;
        int width;
        QPoint at;  // from the main window's outer corner
    };
    // Pop-ups of the marks end at the centre column of the mark, 752 + 230 = 982. Pearson's starts
    // 10 pixels above its centre row (305 to 295), Spearman's 36 below (335 to 371).
    const Case cases[] = {
        {870, 10, "説明：「 The KORVEL ANALYSIS 」の使い方", 280, b16 + QPoint(-280, 30)},
        {760, 700, "説明：２変量間の相関分析について", 204, b45},
        {982, 305, "Pearson：未計算です。", 230, {752, 295}},
        {982, 335, "Spearman：未計算です。", 230, {752, 371}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        move(c.x, c.y);
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popup()->shownText, c.text);
        EXPECT_EQ(popup()->frameGeometry(), QRect(corner() + c.at, QSize(c.width, 22)));
        EXPECT_TRUE(popup()->isVisible());
        EXPECT_TRUE(popup()->windowFlags() & Qt::WindowStaysOnTopHint);
        move(10, 10);
    }
}

TEST_F(HoverTest, VerdictsFollowTheLabelAndTheCoefficient)
{
    struct Case {
        double r;
        std::string label;
        std::string verdict;  // empty: the pop-up shows no line
    };
    // With an empty label the coefficient decides: 0 reads as not computed, 1 and -1 as
    // correlated, other values give no verdict. With a label its text decides, so 0 with "( N.S.
    // )" has a verdict too.
    const Case cases[] = {
        {0, "", "：未計算です。"},
        {0.3, "( N.S. )", "：相関があるとはいえません。"},
        {0.8, "( p<0.05 )", "：相関があります。"},
        {0.9, "( p<0.01 )", "：相関があります。"},
        {0.95, "( p<0.001 )", "：相関があります。"},
        {-0.7, "( p<0.05 )", "：相関があります。"},
        {1, "", "：相関があります。"},
        {-1, "", "：相関があります。"},  // a perfect negative correlation is one too
        {0.5, "", ""},                   // fewer than 3 pairs: no label, no verdict
        {0, "( N.S. )", "：相関があるとはいえません。"},
        {0.3, "( n.s. )", "：相関があります。"},  // the search is case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + " " + std::to_string(c.r));
        for (const std::string who : {"Pearson", "Spearman"}) {
            auto v = present::markVerdict(who, c.r, c.label);
            if (c.verdict.empty()) EXPECT_FALSE(v.has_value());
            else EXPECT_EQ(v.value_or("<none>"), who + c.verdict);
        }
    }
}

TEST_F(HoverTest, MarksShowTheVerdictOfTheResultsPearsonInBlue)
{
    auto& m = openAt({0, 0});
    korvel::testing::calcRun(m.s).PEARSON_R = 0.12;
    korvel::testing::calcRun(m.s).PEARSON_SIGNIF = "( N.S. )";
    korvel::testing::calcRun(m.s).SPEARMAN_RS = 0.93;
    korvel::testing::calcRun(m.s).SPEARMAN_SIGNIF = "( p<0.05 )";
    move(982, 305);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popupText(), "Pearson：相関があるとはいえません。");
    EXPECT_TRUE(popup()->blue);
    // A picture of the pop-up is saved for a look when the variable names a folder; the checks do
    // not depend on it.
    const QString dir = qEnvironmentVariable("KORVEL_SHOT_DIR");
    if (!dir.isEmpty()) popup()->grab().toImage().save(dir + QStringLiteral("/FORM11.png"));
    move(0, 0);
    move(982, 335);
    EXPECT_EQ(popupText(), "Spearman：相関があります。");
    EXPECT_FALSE(popup()->blue);

    // An empty verdict leaves the pop-up with its background only.
    move(0, 0);
    korvel::testing::calcRun(m.s).PEARSON_R = 0.4;
    korvel::testing::calcRun(m.s).PEARSON_SIGNIF = "";
    move(982, 305);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popupText(), "");

    platform::RecordingCanvas rec({230, 22});
    present::drawHoverPopup(rec, 230, "Pearson：未計算です。", true);
    auto texts = rec.of(platform::DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].op.p1, QPointF(present::kHoverPopupFrame + 4, present::kHoverPopupFrame + 3));
    EXPECT_EQ(texts[0].op.outlineRgb, qRgb(0, 0, 255));
    EXPECT_EQ(texts[0].op.font.size, 12);
    EXPECT_EQ(texts[0].op.font.face, QStringLiteral("ＭＳ 明朝"));
}

TEST_F(HoverTest, APopupKeepsItsTextUntilRemovedAndResizeRemovesIt)
{
    auto& m = openAt({0, 0});
    move(982, 305);
    move(982, 335);  // straight into the other mark: the first pop-up stays
    EXPECT_EQ(popupText(), "Pearson：未計算です。");

    korvel::testing::calcRun(m.s).PEARSON_R = 1;  // computed once, when the pop-up is made
    move(985, 300);
    EXPECT_EQ(popupText(), "Pearson：未計算です。");

    present::MAINFORM_RESIZE(m);
    EXPECT_FALSE(m.s.windows.FORM11_OBJECT);
    move(985, 300);
    EXPECT_EQ(popupText(), "Pearson：相関があります。");

    // The window's own resize event gets there too.
    m.fire("MAINFORM_RESIZE");
    EXPECT_FALSE(m.s.windows.FORM11_OBJECT);

    // The pointer events of the window reach the handler.
    platform::Event ev;
    ev.name = "MAINFORM_MOUSEMOVE";
    ev.x = 982;
    ev.y = 335;
    m.fire(ev);
    EXPECT_EQ(popupText(), "Spearman：未計算です。");
}

TEST_F(HoverTest, GraphAndEvaluationWindows)
{
    auto& m = openAt({20, 10});
    // Nothing happens while the windows are not open.
    present::FORM2_MOUSEMOVE(m, 650, 710);
    present::FORM3_MOUSEMOVE(m, 750, 710);
    EXPECT_FALSE(m.s.windows.FORM11_OBJECT);

    auto graph = stubWindow("FORM2", "BUTTON39", {640, 704, 32, 26});
    auto eval = stubWindow("FORM3", "BUTTON44", {744, 704, 32, 26});
    graph->move(300, 200);  // away from the main window
    eval->move(120, 90);
    graph->show();
    eval->show();
    m.s.windows.FORM2_OBJECT = graph.get();
    m.s.windows.FORM3_OBJECT = eval.get();

    // The graph window's pop-up is placed from the main window's corner.
    present::FORM2_MOUSEMOVE(m, 636, 700);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popupText(), "説明：測定試料による精密さの評価について(ランダマイス２回測定)");
    EXPECT_EQ(popup()->frameGeometry(), QRect(corner() + QPoint(640 - 180, 704 - 3), QSize(385, 22)));
    present::FORM2_MOUSEMOVE(m, 635, 700);
    EXPECT_FALSE(m.s.windows.FORM11_OBJECT);
    EXPECT_TRUE(graph->windowFlags() & Qt::WindowStaysOnTopHint);

    present::FORM3_MOUSEMOVE(m, 780, 734);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popupText(), "説明：測定試料による正確さの評価について");
    // Unlike the graph window's pop-up, this one is placed from the evaluation window's own
    // corner: 744 - 180 = 564 across and 704 - 3 = 701 down.
    EXPECT_EQ(popup()->frameGeometry(),
              QRect(eval->frameGeometry().topLeft() + QPoint(744 - 180, 704 - 3), QSize(253, 22)));

    // While a bootstrap runs the evaluation window neither removes nor shows.
    auto progress = std::make_unique<platform::FormWindow>();
    m.s.windows.FORM4_OBJECT = progress.get();
    // (10, 10) lies off the button and would remove the pop-up; the window in FORM4_OBJECT holds
    // that back. Clearing the pointer lets the next move remove it.
    present::FORM3_MOUSEMOVE(m, 10, 10);
    EXPECT_TRUE(m.s.windows.FORM11_OBJECT);
    m.s.windows.FORM4_OBJECT = nullptr;
    present::FORM3_MOUSEMOVE(m, 781, 720);
    EXPECT_FALSE(m.s.windows.FORM11_OBJECT);
    m.s.windows.FORM4_OBJECT = progress.get();
    // This point is on the button, so the pointer in FORM4_OBJECT is what keeps the pop-up from
    // appearing.
    present::FORM3_MOUSEMOVE(m, 750, 710);
    EXPECT_FALSE(m.s.windows.FORM11_OBJECT);
}

TEST_F(HoverTest, ACornerOffTheScreenKeepsThePopupAtTheEdge)
{
    auto& m = openAt({0, 0});
    move(870, 10);  // the BUTTON16 pop-up stands 280 pixels left of the button
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->frameGeometry().topLeft(), corner() + QPoint(864 - 280, 38));
    move(0, 0);
    m.move(-700, 0);
    settle();
    move(870, 10);
    ASSERT_NE(popup(), nullptr);
    // From -700 the pop-up would start at about -700 + 584 = -116, so its left edge is held at
    // column 0.
    EXPECT_EQ(popup()->frameGeometry().left(), 0);
}
