// A redraw leaves a window as a fresh drawing of the same state: the graph
// window after its rejection and 棄却前, the evaluation window after its
// rejection and 再計算, each held pixel for pixel to the window opened anew
// on the same data and settings. Every act goes in as a user's does.
#include <QApplication>
#include <QImage>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/fixed_record_file.h"
#include "main_path_fixture.h"
#include "support/look.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;

namespace {

// Eight pairs on a line; 60,75 the one pair both screens flag.
constexpr const char* kEight =
    "10,10.2\r\n20,19.9\r\n30,30.3\r\n40,39.8\r\n50,50.1\r\n60,75\r\n70,70.2\r\n80,79.9\r\n";

class RedrawSurface : public korvel::testing::MainPathFixture {
public:
    using MainPathFixture::enterAsUser;
    using MainPathFixture::s;
    using MainPathFixture::tick;
    void SetUp() override
    {
        MainPathFixture::SetUp();
        openWithEvaluationsOff();
    }

    // The pixels where two surfaces differ.
    static int differing(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) return a.width() * a.height();
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) | 0xFF000000u) != (b.pixel(x, y) | 0xFF000000u);
        return n;
    }

    // The two surfaces side by side for a look, the differing pixels in red
    // on the first.
    static void keepForLooking(const QImage& redrawn, const QImage& fresh, const QString& name)
    {
        QImage marked = redrawn.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < marked.height() && y < fresh.height(); ++y)
            for (int x = 0; x < marked.width() && x < fresh.width(); ++x)
                if ((redrawn.pixel(x, y) | 0xFF000000u) != (fresh.pixel(x, y) | 0xFF000000u))
                    marked.setPixel(x, y, qRgb(255, 0, 0));
        korvel::testing::keepForLooking(marked, name + QStringLiteral("_differing.png"));
        korvel::testing::keepForLooking(fresh, name + QStringLiteral("_fresh.png"));
    }
};

// What the user does on the graph window before RETURN.
struct GraphAct {
    const char* name;
    std::function<void(RedrawSurface&, GraphForm&)> act;
};
void PrintTo(const GraphAct& a, std::ostream* os) { *os << a.name; }

class GraphRedraw : public RedrawSurface, public ::testing::WithParamInterface<GraphAct> {};

const GraphAct kGraphActs[] = {
    // 精密さを評価する, 外れ値の棄却 はい (no save), 棄却前.
    {"RejectionAndBack",
     [](RedrawSurface& t, GraphForm& g) {
         RedrawSurface::tick(g, "CHECK1");
         ASSERT_TRUE(g.control("BUTTON26").enabled());
         t.press(g, "BUTTON26", {Answer::Yes, Answer::No});
         ASSERT_TRUE(t.s.outliers.GRAPH_OUTLIERS_REMOVED);
         t.press(g, "BUTTON43");
         ASSERT_FALSE(t.s.outliers.GRAPH_OUTLIERS_REMOVED);
     }},
    {"UpdateTwice",
     [](RedrawSurface& t, GraphForm& g) {
         t.press(g, "BUTTON9");
         t.press(g, "BUTTON10");
     }},
    {"EllipseThenUpdate",
     [](RedrawSurface& t, GraphForm& g) {
         RedrawSurface::tick(g, "CHECK18");
         t.press(g, "BUTTON9");
     }},
    // sigma = 3.7519994 (sum of squares 225.24 over 16): shown 3.751999
    // beside the limit 3.752, 3.752 again beside 4.
    {"LimitEnteredBesideSigma",
     [](RedrawSurface&, GraphForm& g) {
         RedrawSurface::tick(g, "CHECK1");
         ASSERT_TRUE(RedrawSurface::enterAsUser(g.control("EDIT56").widget(), "3.752"));
         RedrawSurface::settle();
     }},
    {"LimitEnteredTwiceBesideSigma",
     [](RedrawSurface&, GraphForm& g) {
         RedrawSurface::tick(g, "CHECK1");
         ASSERT_TRUE(RedrawSurface::enterAsUser(g.control("EDIT56").widget(), "3.752"));
         ASSERT_TRUE(RedrawSurface::enterAsUser(g.control("EDIT56").widget(), "4"));
         RedrawSurface::settle();
     }},
    // The evaluation window's rejection leaves its own difference plot
    // without 60,75 (sigma 0.13); back on the graph window the limit is
    // judged, and sigma shown, for the pairs the graph window draws.
    {"LimitEnteredAfterTheEvaluationsRejection",
     [](RedrawSurface& t, GraphForm& g) {
         RedrawSurface::tick(g, "CHECK1");
         RedrawSurface::answerByTitle({{"外れ値棄却", Answer::Yes},
                                       {"caution !", Answer::OK},
                                       {"外れ値棄却データファイルの保存", Answer::No}});
         platform::FormWindow& e = t.evaluation(g);
         RedrawSurface::tick(e, "CHECK3");
         ASSERT_TRUE(e.control("BUTTON27").enabled());
         korvel::testing::userClick(e.control("BUTTON27").widget());
         RedrawSurface::settle();
         ASSERT_TRUE(t.s.outliers.EVAL_OUTLIERS_REMOVED);
         t.press(e, "BUTTON21");
         platform::dialogScript().whileShown = nullptr;
         ASSERT_TRUE(RedrawSurface::enterAsUser(g.control("EDIT56").widget(), "3.752"));
         RedrawSurface::settle();
     }},
    {"DifferenceIntervalEntered",
     [](RedrawSurface&, GraphForm& g) {
         ASSERT_TRUE(RedrawSurface::enterAsUser(g.control("EDIT19").widget(), "5"));
         RedrawSurface::settle();
     }},
};

// OPEN, GRAPH, the act: the window reads as the one RETURN and GRAPH open
// anew on the same state.
TEST_P(GraphRedraw, LeavesTheWindowAsAFreshOneDrawsIt)
{
    openFile("eight.CSV", kEight);
    GraphForm& g = graphWindow();
    GetParam().act(*this, g);
    const QImage redrawn = g.surface().copy();

    press(g, "BUTTON7");
    GraphForm& fresh = graphWindow();
    ASSERT_NE(&fresh, &g);
    keepForLooking(redrawn, fresh.surface(), QStringLiteral("graph_") + QString::fromUtf8(GetParam().name));
    EXPECT_EQ(differing(redrawn, fresh.surface()), 0);
}

INSTANTIATE_TEST_SUITE_P(EachRedraw, GraphRedraw, ::testing::ValuesIn(kGraphActs),
                         [](const ::testing::TestParamInfo<GraphAct>& i) { return std::string(i.param.name); });

// OPEN, GRAPH, 測定法の比較実験評価, 正確さを評価する, 外れ値の棄却 はい (no
// save), 再計算 はい: the window reads as the one its RETURN and 測定法の比較実験評価
// open anew on the same state, the note of the pairs kept gone whole.
TEST_F(RedrawSurface, TheEvaluationWindowAfterItsRejectionAndARecalculationIsDrawnAsAFreshOne)
{
    openFile("eight.CSV", kEight);
    GraphForm& g = graphWindow();
    answerByTitle({{"外れ値棄却", Answer::Yes}, {"caution !", Answer::OK}, {"外れ値棄却データファイルの保存", Answer::No},
                   {"再計算", Answer::Yes}});
    platform::FormWindow& e = evaluation(g);
    tick(e, "CHECK3");
    ASSERT_TRUE(e.control("BUTTON27").enabled());
    korvel::testing::userClick(e.control("BUTTON27").widget());
    settle();
    ASSERT_TRUE(s.outliers.EVAL_OUTLIERS_REMOVED);
    // Both runs on new samples draw them from the generator as a fresh run finds it.
    harness.freshRandom();
    korvel::testing::userClick(e.control("BUTTON25").widget());
    settle();
    ASSERT_FALSE(s.outliers.EVAL_OUTLIERS_REMOVED);
    const QImage redrawn = e.surface().copy();

    press(e, "BUTTON21");
    harness.freshRandom();
    platform::FormWindow& fresh = evaluation(g);
    platform::dialogScript().whileShown = nullptr;
    keepForLooking(redrawn, fresh.surface(), QStringLiteral("evaluation_after_rejection"));
    EXPECT_EQ(differing(redrawn, fresh.surface()), 0);
    // The band under the plots where the note of the pairs kept stood.
    int ink = 0;
    for (int y = 689; y <= 705; ++y)
        for (int x = 0; x < 400; ++x) ink += redrawn.pixel(x, y) != redrawn.pixel(0, 689);
    EXPECT_EQ(ink, 0);
}

// What the user does on the evaluation window before its RETURN: each
// redraws the plots on the samples drawn, which a fresh window drawn from
// the generator in the same state draws alike.
struct EvalAct {
    const char* name;
    std::function<void(RedrawSurface&, platform::FormWindow&)> act;
};
void PrintTo(const EvalAct& a, std::ostream* os) { *os << a.name; }

class EvalRedraw : public RedrawSurface, public ::testing::WithParamInterface<EvalAct> {};

const EvalAct kEvalActs[] = {
    {"UpdateTwice",
     [](RedrawSurface& t, platform::FormWindow& e) {
         t.press(e, "BUTTON23");
         t.press(e, "BUTTON24");
     }},
    {"Accuracy", [](RedrawSurface&, platform::FormWindow& e) { RedrawSurface::tick(e, "CHECK3"); }},
};

TEST_P(EvalRedraw, LeavesTheWindowAsAFreshOneDrawsIt)
{
    openFile("eight.CSV", kEight);
    GraphForm& g = graphWindow();
    answerByTitle({{"caution !", Answer::OK}});
    harness.freshRandom();
    platform::FormWindow& e = evaluation(g);
    GetParam().act(*this, e);
    const QImage redrawn = e.surface().copy();

    press(e, "BUTTON21");
    harness.freshRandom();
    platform::FormWindow& fresh = evaluation(g);
    platform::dialogScript().whileShown = nullptr;
    keepForLooking(redrawn, fresh.surface(), QStringLiteral("evaluation_") + QString::fromUtf8(GetParam().name));
    EXPECT_EQ(differing(redrawn, fresh.surface()), 0);
}

INSTANTIATE_TEST_SUITE_P(EachRedraw, EvalRedraw, ::testing::ValuesIn(kEvalActs),
                         [](const ::testing::TestParamInfo<EvalAct>& i) { return std::string(i.param.name); });

}  // namespace
