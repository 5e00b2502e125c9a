// The graph window's outlier rejection: the command, the redraw on the kept
// pairs, the way back to all pairs.
#include "graph_fixture.h"

#include <QImage>

#include <algorithm>

#include "windows/graph/graph_redraw.h"
#include "windows/graph/graph_render.h"
#include "platform/canvas.h"
#include "support/recorded_canvas.h"
#include "present/plot/bevel.h"
#include "support/look.h"

using windows::graph::EmptiedEntries;
using windows::graph::GraphForm;
using korvel::testing::GraphFixture;
using Kind = platform::DrawOp::Kind;
using F = files::VscField;
using E = files::VscEntry;

namespace {

class GraphRejectTest : public GraphFixture {
protected:
    // The five pairs in precision mode, the window drawn, boxes untouched.
    GraphForm& ready(const std::vector<std::pair<std::string, std::string>>& pairs)
    {
        EXPECT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
        calculate(pairs);
        GraphForm& g = openGraph();
        harness.restartDialogs();
        s.app.CHANGE_COUNT = 0;
        return g;
    }
    GraphForm& ready() { return ready(kOutlierPairs); }

    std::vector<std::string> listRows(GraphForm& g)
    {
        std::vector<std::string> rows;
        platform::Control& list = g.control("LIST2");
        for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i));
        return rows;
    }

    void reject(GraphForm& g, std::initializer_list<platform::Answer> answers)
    {
        platform::dialogScript().answers.assign(answers.begin(), answers.end());
        g.fire("BUTTON26_ON");
        settle();
    }

    // The kept pairs' pass on a recording canvas, without the save.
    platform::RecordingCanvas& recordReduced(GraphForm& g)
    {
        rec_ = std::make_unique<platform::RecordingCanvas>();
        EXPECT_TRUE(windows::graph::renderGraphWindow(g, s, windows::graph::RedrawMode::Reduced, *rec_, {}));
        return *rec_;
    }

    std::unique_ptr<platform::RecordingCanvas> rec_;
};

}  // namespace

TEST_F(GraphRejectTest, RejectionRedrawsTheWindowOnTheKeptPairs)
{
    GraphForm& g = ready();
    ASSERT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 1);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIER_LIST, (std::vector<int>{0, 3}));
    ASSERT_EQ(listRows(g).size(), 5u);  // four guides, then pair 3
    EXPECT_TRUE(g.control("BUTTON26").enabled());
    const records::StatResults before = s.stats;
    const records::CalcResult calcBefore = s.calc;

    g.setText("EDIT22", "0.5");
    g.control("COMBO4").setIndex(0);
    reject(g, {platform::Answer::Yes, platform::Answer::No});

    const auto& shown = platform::dialogScript().shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "外れ値棄却");
    EXPECT_EQ(shown[0].text, "  外れ値を棄却して、再計算、再描画します。    \r\n\r\n  よろしいですか？     ");
    EXPECT_EQ(shown[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(shown[0].icon, platform::Icon::Question);
    EXPECT_EQ(shown[1].title, "外れ値棄却データファイルの保存");

    const records::OutlierSet& o = s.outliers;
    ASSERT_EQ(o.REDUCED_COUNT, 4);
    EXPECT_EQ(std::vector<std::string>(o.REDUCED_TEXT.begin() + 1, o.REDUCED_TEXT.begin() + 5),
              (std::vector<std::string>{"10.0,10.2", "12.0,11.9", "9.5,9.5", "11.0,11.3"}));
    EXPECT_EQ(o.GRAPH_OUTLIER_LIST, (std::vector<int>{0, 3}));  // the pairs taken out stay listed

    const auto rows = listRows(g);
    ASSERT_EQ(rows.size(), 4u);
    const char* guides[] = {"9.50", "11.95", "0.30", "0.60"};
    for (size_t i = 0; i < 4; ++i) EXPECT_NE(rows[i].find(guides[i]), std::string::npos) << rows[i];

    EXPECT_EQ(g.text("EDIT21"), "0.993");
    EXPECT_NEAR(s.stats.PRECISION_SD, 0.1323, 1e-12);
    // The all-pairs results stay; only the divisor and the two switches follow the kept pairs.
    EXPECT_EQ(s.calc.MEAN_X, calcBefore.MEAN_X);
    EXPECT_EQ(s.calc.PEARSON_R, calcBefore.PEARSON_R);
    EXPECT_EQ(s.calc.LS_SLOPE, calcBefore.LS_SLOPE);
    EXPECT_EQ(s.stats.LS_LINE_SLOPE, before.LS_LINE_SLOPE);
    EXPECT_EQ(s.stats.DEMING_LINE_INTERCEPT, before.DEMING_LINE_INTERCEPT);
    EXPECT_NEAR(s.stats.RESIDUAL_SD, 0.21668, 0.000005);
    EXPECT_EQ(s.outliers.REDUCED_LS_SYX, s.stats.RESIDUAL_SD);

    EXPECT_FALSE(g.control("BUTTON26").enabled());
    EXPECT_TRUE(g.control("BUTTON43").enabled());
    EXPECT_TRUE(o.GRAPH_OUTLIERS_REMOVED);
    EXPECT_EQ(o.GRAPH_OUTLIERS_FOUND, 0);
    EXPECT_EQ(g.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_EQ(s.data.DATA_NAME, "");  // the data set keeps its names

    // A look at the window for a person; the asserts stay on values.
    korvel::testing::keepForLooking(g.surface(), QStringLiteral("graph_rejected.png"));
}

TEST_F(GraphRejectTest, TheKeptPairsPassAsRecorded)
{
    GraphForm& g = ready();
    g.setText("EDIT22", "0.5");
    g.control("COMBO4").setIndex(0);
    s.mainGraph.SCALE_X = {0, 8, 1, 13};  // every kept X inside the residual plot
    const auto& c = recordReduced(g);
    std::vector<platform::DrawOp> ops;
    for (const auto& e : c.entries()) ops.push_back(e.op);

    // The panel with the kept pairs' values, before the scatter's frame and
    // the clear that opens the difference plot.
    size_t panel = ops.size(), opening = ops.size();
    for (size_t i = 0; i < ops.size(); ++i) {
        const auto& op = ops[i];
        if (op.kind == Kind::FillBox && op.p1 == QPointF(524, 534) && op.p2 == QPointF(881, 668))
            panel = std::min(panel, i);
        if (op.kind == Kind::ClearArea && op.p1 == QPointF(0, 0) && op.p2 == QPointF(430, 745))
            opening = std::min(opening, i);
        if (op.kind == Kind::FillBox && op.p1 == QPointF(0, 0) && op.p2 == QPointF(430, 745))
            opening = std::min(opening, i);
    }
    ASSERT_LT(panel, ops.size());
    ASSERT_LT(opening, ops.size());
    EXPECT_LT(panel, opening);
    for (const char* t : {"4", "10.6250", "10.7250", "0.9864", "( p<0.05 )", "1.0000", "0.2167", "0.1559"})
        EXPECT_TRUE(korvel::testing::hasTextContaining(c, t)) << t;

    for (size_t i = 0; i < ops.size(); ++i) {
        const auto& op = ops[i];
        // Nothing in the ellipse legend's place, no strip, no red.
        const QRectF legend(QPointF(525, 672), QPointF(713, 688));
        EXPECT_FALSE(legend.contains(op.p1) && op.kind != Kind::Line) << i;
        EXPECT_FALSE(op.p1 == QPointF(220, 689) && op.p2 == QPointF(770, 705)) << i;
        if (op.kind != Kind::Text && op.kind != Kind::ClearArea) {
            EXPECT_NE(op.outlineRgb & 0xFFFFFFu, 0xFF0000u) << i;
        }
        if (op.kind == Kind::FillCircle || op.kind == Kind::FillBox) {
            EXPECT_NE(op.fillRgb & 0xFFFFFFu, 0xFF0000u) << i;
        }
    }
    // The note, its light copy first.
    const auto texts = c.of(Kind::Text);
    const auto note = std::find_if(texts.begin(), texts.end(), [](const auto& t) {
        return t.op.text.startsWith(QString::fromUtf8("* 棄却前ボタン"));
    });
    ASSERT_NE(note, texts.end());
    EXPECT_EQ(note->op.p1, QPointF(9, 692));
    EXPECT_EQ(std::next(note)->op.p1, QPointF(8, 691));
    // Precision figures of the four pairs: the rows and their marks.
    for (const char* t : {"0.15", "0.07", "0.0175", "0.1323"})
        EXPECT_TRUE(korvel::testing::hasTextContaining(c, t)) << t;
    for (double y : {70, 87, 104, 121}) EXPECT_TRUE(korvel::testing::lastTextAt(c, 44, y)) << y;
    EXPECT_TRUE(korvel::testing::lastTextAt(c, 134, 90));
    EXPECT_TRUE(korvel::testing::lastTextAt(c, 120, 107));
    EXPECT_TRUE(korvel::testing::lastTextAt(c, 156, 118));

    // Residual points of the kept pairs: the line of the four over their Syx.
    std::vector<double> ys;
    for (const auto& op : ops) {
        if (op.kind != Kind::FillCircle) continue;
        std::vector<QPointF> centres = op.centres;
        if (centres.empty()) centres.push_back(op.p1);
        for (const QPointF& p : centres)
            if (p.y() > 470 && p.x() < 430) ys.push_back(p.y());
    }
    EXPECT_EQ(ys, (std::vector<double>{548, 584, 584, 526}));
}

TEST_F(GraphRejectTest, PerfectKeptPairsAreNotStoppedByTheEndCheck)
{
    GraphForm& g = ready({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"10", "20"}});
    ASSERT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 1);
    recordReduced(g);
    EXPECT_TRUE(platform::dialogScript().shown.empty());  // no "CAN'T CALCULATE"
    EXPECT_TRUE(s.stats.LS_SYX_UNAVAILABLE == false);
    EXPECT_EQ(s.stats.RESIDUAL_SD, 0.0);
}

TEST_F(GraphRejectTest, RefusalsAndNoEndTheCommand)
{
    // A refused check: its own path, no question.
    GraphForm& g = ready();
    leaveAsUser(g, "EDIT20", "1000");
    reject(g, {});
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->title, "BAD DATA");
    EXPECT_EQ(lastMessage()->text, "値が許される範囲を超えています。   ");
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
    EXPECT_FALSE(s.outliers.GRAPH_OUTLIERS_REMOVED);

    // No: the boxes are rewritten and the entries emptied, nothing else.
    harness.restartDialogs();
    s.app.CHANGE_COUNT = 0;
    leaveAsUser(g, "EDIT20", "10");
    leaveAsUser(g, "EDIT18", "-2.5");
    for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_DIFF_Y_DIVISIONS)) s.settings.SETTINGS[e] = "x";
    const auto rowsBefore = listRows(g);
    reject(g, {platform::Answer::No});
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->title, "外れ値棄却");
    EXPECT_EQ(g.text("EDIT18"), "2.5");
    for (E::Id e : E::range(E::EVAL_DIFF_X_MIN, E::EVAL_DIFF_Y_DIVISIONS)) EXPECT_EQ(s.settings.SETTINGS[e], "") << e;
    EXPECT_EQ(listRows(g), rowsBefore);
    EXPECT_FALSE(g.control("BUTTON43").enabled());
    EXPECT_FALSE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);  // the texts its gate took

    // The residual box is bounded by five times the largest residual.
    for (const auto& [step, passes] : {std::pair{"12.5", false}, std::pair{"12.4", true}}) {
        SCOPED_TRACE(step);
        harness.restartDialogs();
        largestResidual(g, "-2.500");
        leaveAsUser(g, "EDIT22", step);
        reject(g, {platform::Answer::No});
        ASSERT_EQ(messages(), 1);
        EXPECT_EQ(lastMessage()->title, passes ? "外れ値棄却" : "BAD DATA");
    }
}

TEST_F(GraphRejectTest, KeptPairsWithoutSpreadAreRefusedBeforeAnythingChanges)
{
    GraphForm& g = ready({{"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"5", "3"}});
    ASSERT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 1);
    const records::StatResults before = s.stats;
    reject(g, {platform::Answer::Yes});
    ASSERT_EQ(messages(), 2);
    EXPECT_EQ(lastMessage()->title, "BAD DATA");
    EXPECT_EQ(lastMessage()->text, "これらの標本では相関分析を実施できません。" + std::string(13, ' '));
    EXPECT_EQ(lastMessage()->icon, platform::Icon::Information);
    EXPECT_FALSE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    EXPECT_FALSE(g.control("BUTTON43").enabled());
    EXPECT_TRUE(g.control("BUTTON26").enabled());
    EXPECT_EQ(s.stats.RESIDUAL_SD, before.RESIDUAL_SD);
    EXPECT_EQ(s.stats.LS_SYX_UNAVAILABLE, before.LS_SYX_UNAVAILABLE);
    EXPECT_EQ(g.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GraphRejectTest, LeavingTheReducedViewPutsTheAllPairsValuesBack)
{
    // A refused check after the rejection redraws all pairs with their own divisor.
    GraphForm& g = ready();
    const std::string residualBefore = g.text("EDIT21");
    const double sdBefore = s.stats.RESIDUAL_SD;
    reject(g, {platform::Answer::Yes, platform::Answer::No});
    ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    EXPECT_NE(g.text("EDIT21"), residualBefore);
    harness.restartDialogs();
    leaveAsUser(g, "EDIT18", "");
    g.fire("FORM2_CLICK");  // a click on the window judges nothing
    settle();
    EXPECT_EQ(messages(), 0);
    EXPECT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    pressAsUser(g, "BUTTON9");
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(lastMessage()->text, "値が許される範囲を超えています。   ");
    EXPECT_FALSE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    EXPECT_EQ(s.stats.RESIDUAL_SD, sdBefore);
    EXPECT_EQ(g.text("EDIT21"), residualBefore);
}

TEST_F(GraphRejectTest, BackToAllPairsUndoesTheRejection)
{
    GraphForm& g = ready();
    const QColor face = g.surface().pixelColor(300, 698);
    reject(g, {platform::Answer::Yes, platform::Answer::No});
    ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    g.fire("BUTTON43_ON");
    settle();
    EXPECT_FALSE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    EXPECT_FALSE(g.control("BUTTON43").enabled());
    EXPECT_TRUE(g.control("BUTTON26").enabled());
    EXPECT_EQ(listRows(g).size(), 5u);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 1);
    // The note is gone: its place shows the window colour again.
    int others = 0;
    for (int y = 691; y <= 704; ++y)
        for (int x = 8; x <= 465; ++x)
            if (g.surface().pixelColor(x, y) != face) ++others;
    EXPECT_EQ(others, 0);
}

// The guides of the kept pairs can be far below those of all pairs: the
// rejection's redraw gives every box its guide refuses the automatic scale,
// so the next command is not refused without the user typing anything.
TEST_F(GraphRejectTest, TheKeptPairsRedrawLeavesBoxesTheirGuidesAccept)
{
    std::vector<std::pair<std::string, std::string>> many;
    for (int i = 0; i < 3000; ++i) {
        const int x = 10 + i % 990;
        many.push_back({std::to_string(x) + ".0", std::to_string(x) + "." + std::to_string(i % 3)});
    }
    many.push_back({"12.0", "400.0"});
    const std::vector<std::pair<std::string, std::string>> farPair{
        {"10.1", "10.2"}, {"12.0", "11.9"}, {"9.5", "9.6"},      {"11.0", "11.3"},
        {"10.4", "10.3"}, {"8.8", "8.7"},   {"999999", "999990"}};
    struct Case {
        const char* name;
        const std::vector<std::pair<std::string, std::string>>& pairs;
        const char* command;
    };
    const Case cases[] = {{"many pairs, one far", many, "BUTTON19_ON"}, {"a far pair", farPair, "BUTTON9_ON"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphForm& g = ready(c.pairs);
        ASSERT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 1);
        const std::string allPairs[] = {g.text("EDIT20"), g.text("EDIT18"), g.text("EDIT19"), g.text("EDIT22")};
        reject(g, {platform::Answer::Yes, platform::Answer::No});
        ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
        // A box the kept pairs' guides refuse was changed; one they accept kept.
        const std::string kept[] = {g.text("EDIT20"), g.text("EDIT18"), g.text("EDIT19"), g.text("EDIT22")};
        EXPECT_NE(std::vector(std::begin(kept), std::end(kept)),
                  std::vector(std::begin(allPairs), std::end(allPairs)));
        harness.restartDialogs();
        windows::graph::FORM2_SCALE_CHECK(g, {false, false, EmptiedEntries::None});
        EXPECT_EQ(messages(), 0);
        g.fire(c.command);
        settle();
        for (const auto& b : platform::dialogScript().shown) EXPECT_NE(b.title, "BAD DATA") << b.text;
        if (w->s.windows.FORM12_OBJECT) w->s.windows.FORM12_OBJECT->close();
        settle();
        if (windows::graph::graphForm(*w)) windows::graph::BUTTON7_ON(*windows::graph::graphForm(*w));
        s.app.CHANGE_COUNT = 1;  // the next opening builds a fresh window
    }
}

TEST_F(GraphRejectTest, AStoredResidualDivisionThatNamesNoItemSelectsTheDefault)
{
    GraphForm& g = ready();
    files::SettingsFields f = vsc();
    f[F::GRAPH_RESID_Y_DIVISIONS] = "-1";
    EXPECT_TRUE(files::writeSettingsFile(s.vscPath(), f));
    g.control("COMBO4").setIndex(2);
    reject(g, {platform::Answer::Yes, platform::Answer::No});
    ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    EXPECT_EQ(g.control("COMBO4").text(), " 4");
    EXPECT_EQ(g.text("EDIT21"), "0.993");
}
