// A page drawn for the pairs kept leaves nothing the next drawing of all
// pairs reads: after a page of the graph window's reduced view, or of the
// evaluation window's own rejection of outliers, however that view ended
// (RETURN, 再計算, its run refused or cancelled), the graph window opened
// again draws every pair's residual from the line of all pairs, over their
// own Syx, and the structural line of all pairs, however the main window
// went on before GRAPH.
#include <QApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "core/numeric/numeric.h"
#include "main_path_fixture.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;

namespace {

constexpr std::array<double, 8> kX{1000, 2000, 3000, 4000, 1000, 2000, 3000, 4000};

// A data file and what a drawing of all its pairs shows, worked out apart
// from the program.
struct AllPairs {
    std::string bytes;
    // The standardized residuals of every pair from the least-squares line
    // of all of them, over its Syx.
    std::array<double, 8> residuals;
    // The structural line of all pairs (λ 1): intercept, slope.
    std::array<double, 2> structural;
    // The least-squares line of all pairs: intercept, slope.
    std::array<double, 2> leastSquares;
};

// Seven pairs close to y = 1.0043x (y = 0.023 + 1.004321x, Syx 0.134879),
// then an eighth at X 4000.0.
std::string sevenThen(const char* eighth)
{
    return std::string(
               "1000.0,1004.3\r\n2000.0,2008.6\r\n3000.0,3012.9\r\n4000.0,4017.2\r\n"
               "1000.0,1004.3\r\n2000.0,2008.8\r\n3000.0,3013.2\r\n") +
           eighth + "\r\n";
}

// The eighth (4000.0, 4122.8), the one outlier of the difference plot
// (y = -26.35 + 1.020145x, Syx 34.721988).
const AllPairs kEight{sevenThen("4000.0,4122.8"),
                      {0.302546, -0.153793, -0.610132, -1.066471, 0.302546, -0.148033, -0.601492, 1.974829},
                      {-27.254190, 1.020507},
                      {-26.35, 1.020145}};

// The eighth (4000.0, 4300.0): its relative difference 0.075 reaches four
// times the mean, 0.053, so the evaluation window lists it too
// (y = -70.65 + 1.046725x, Syx 93.045511).
const AllPairs kEightFarOut{sevenThen("4000.0,4300.0"),
                            {0.303346, -0.152613, -0.608573, -1.064533, 0.303346, -0.150464, -0.605349, 1.974840},
                            {-77.144007, 1.049323},
                            {-70.65, 1.046725}};

// Seven pairs on y = x, then (4000.0, 4300.0): the evaluation window lists the
// eighth (its relative difference 0.075 reaches four times the mean, 0.038),
// and the seven kept lie on one line, leaving no error to standardize by
// (y = -75 + 1.045x, Syx 98.742088).
const AllPairs kSevenOnALine{"1000.0,1000.0\r\n2000.0,2000.0\r\n3000.0,3000.0\r\n4000.0,4000.0\r\n"
                             "1000.0,1000.0\r\n2000.0,2000.0\r\n3000.0,3000.0\r\n4000.0,4300.0\r\n",
                             {0.303822, -0.151911, -0.607644, -1.063376, 0.303822, -0.151911, -0.607644, 1.974842},
                             {-82.315185, 1.047926},
                             {-75.0, 1.045}};

// The residual plot's box on the graph window; its zero line halfway down.
constexpr double kLeft = 100, kTop = 490, kRight = 420, kBottom = 630, kZero = 560;
// The scatter plot's box.
constexpr double kScatterLeft = 590, kScatterTop = 70, kScatterRight = 990, kScatterBottom = 470;

class PageThenAllPairs : public korvel::testing::MainPathFixture {
public:
    using MainPathFixture::harness;
    using MainPathFixture::path;
    using MainPathFixture::s;
    using MainPathFixture::w;
    void SetUp() override
    {
        MainPathFixture::SetUp();
        openWithEvaluationsOff();
    }

    // The main window active, `text` typed over 目盛間隔 (X) without Enter.
    void typeOverXInterval(const std::string& text)
    {
        QApplication::setActiveWindow(w.get());
        settle();
        QWidget* box = w->control("EDIT7").widget();
        korvel::testing::userClick(box, QPoint(5, 5));
        ASSERT_TRUE(box->hasFocus());
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QApplication::sendEvent(box, &all);
        ASSERT_TRUE(typeAtFocus(text));
        settle();
    }
};

// What the user does in the main window between the graph window's RETURN
// and GRAPH.
struct MainAct {
    const char* name;
    std::function<void(PageThenAllPairs&)> act;
    int refusals;  // boxes "BAD DATA" it brings
};
void PrintTo(const MainAct& a, std::ostream* os) { *os << a.name; }

const MainAct kMainActs[] = {
    {"Nothing", [](PageThenAllPairs&) {}, 0},
    // abc Enter in 目盛間隔 (X): refused, OK.
    {"RefusedIntervalEntered",
     [](PageThenAllPairs& t) {
         platform::dialogScript().answers = {Answer::OK};
         t.typeOverXInterval("abc\n");
         platform::dialogScript().answers.clear();
     },
     1},
    // abc left in 目盛間隔 (X), then 更新: refused, OK.
    {"RefusedIntervalUpdated",
     [](PageThenAllPairs& t) {
         t.typeOverXInterval("abc");
         t.press(*t.w, "BUTTON6", {Answer::OK});
     },
     1},
};

// 測定法の比較実験評価 はい, 正確さを評価する: the evaluation window with its
// rejection offered, every box the acts after it bring answered by its title
// (外れ値棄却 はい, いいえ to saving, 再計算 はい, OK to the rest).
platform::FormWindow* evaluationToReject(PageThenAllPairs& t, GraphForm& g)
{
    t.answerByTitle({{"外れ値棄却", Answer::Yes},
                     {"caution !", Answer::OK},
                     {"外れ値棄却データファイルの保存", Answer::No},
                     {"再計算", Answer::Yes},
                     {"BAD DATA", Answer::OK}});
    platform::FormWindow& e = t.evaluation(g);
    PageThenAllPairs::tick(e, "CHECK3");  // 正確さを評価する
    EXPECT_TRUE(e.control("BUTTON27").enabled());
    return e.control("BUTTON27").enabled() ? &e : nullptr;
}

// How the user leaves the evaluation window once its page of the pairs kept
// is drawn.
using Leave = std::function<void(PageThenAllPairs&, platform::FormWindow&)>;
void returnAtOnce(PageThenAllPairs& t, platform::FormWindow& e) { t.press(e, "BUTTON21"); }

// 再計算 (はい) draws all pairs in the window again, and the regression's page
// printed after it is theirs: its line is that of `all`, not the one of the
// pairs kept that the page before it drew. Then the window's RETURN.
void recalculateThenReturn(PageThenAllPairs& t, platform::FormWindow& e, const AllPairs& all)
{
    t.press(e, "BUTTON25");  // 再計算
    ASSERT_TRUE(t.s.windows.FORM3_OBJECT);
    t.press(e, "BUTTON22");  // 印 刷
    platform::FormWindow* preview = t.s.windows.FORM14_OBJECT.data();
    ASSERT_TRUE(preview && preview->isVisible());
    QApplication::setActiveWindow(preview);
    PageThenAllPairs::settle();
    platform::RecordingCanvas drawn = korvel::testing::pageRecorder(present::pages::Medium::Preview);
    {
        const present::pages::PageRoutine own = present::pages::pageSlot(8)->draw;
        present::pages::ScopedPageRoutine onRecorder(
            8, [&drawn, own](platform::Canvas&, const present::pages::PageDevice& row, records::Session& session) {
                own(drawn, row, session);
            });
        t.press(*preview, "BUTTON71");  // 直線回帰式による正確さの評価
    }
    // The page gives a and b to four decimals.
    const auto printed = [&drawn](double v) {
        const auto texts = drawn.of(platform::DrawOp::Kind::Text);
        return std::any_of(texts.begin(), texts.end(), [v](const auto& en) {
            const std::string text = numeric::trim(en.op.text.toStdString());
            return !text.empty() && std::abs(numeric::readValue(text, numeric::Overflow::Zero) - v) <= 5e-5;
        });
    };
    EXPECT_TRUE(printed(all.leastSquares[0])) << "the intercept of all pairs on the page";
    EXPECT_TRUE(printed(all.leastSquares[1])) << "the slope of all pairs on the page";
    t.press(*preview, "BUTTON63");  // RETURN
    QApplication::setActiveWindow(&e);
    PageThenAllPairs::settle();
    t.press(e, "BUTTON21");  // RETURN
}

// The evaluation window's own rejection from the graph window: 外れ値の棄却
// (the boxes as evaluationToReject answers them), 印刷 (the preview opens on
// the accuracy page of the structural relationship), `page` when named, the
// preview's RETURN, then `leave`.
void evaluationKeptPage(PageThenAllPairs& t, GraphForm& g, const char* page, Leave leave = returnAtOnce)
{
    platform::FormWindow* e = evaluationToReject(t, g);
    if (!e) return;
    t.press(*e, "BUTTON27");  // 外れ値の棄却
    ASSERT_TRUE(t.s.outliers.EVAL_OUTLIERS_REMOVED);
    t.press(*e, "BUTTON22");  // 印 刷
    platform::FormWindow* preview = t.s.windows.FORM14_OBJECT.data();
    ASSERT_TRUE(preview && preview->isVisible());
    QApplication::setActiveWindow(preview);
    PageThenAllPairs::settle();
    if (page) t.press(*preview, page);
    t.press(*preview, "BUTTON63");  // RETURN
    QApplication::setActiveWindow(e);
    PageThenAllPairs::settle();
    leave(t, *e);
    platform::dialogScript().whileShown = nullptr;
    ASSERT_FALSE(t.s.windows.FORM3_OBJECT);
}

// A run on the pairs kept that ends the evaluation window before its view is
// done: refused (the pairs kept lie on one line) or cancelled (the Z key,
// at the bootstrap's first look).
void evaluationKeptRunEnds(PageThenAllPairs& t, GraphForm& g, bool cancelled)
{
    platform::FormWindow* e = evaluationToReject(t, g);
    if (!e) return;
    if (cancelled) t.harness.cancelWhen([] { return true; });
    t.press(*e, "BUTTON27");  // 外れ値の棄却
    t.harness.cancelWhen({});
    platform::dialogScript().whileShown = nullptr;
    ASSERT_FALSE(t.s.windows.FORM3_OBJECT);
    ASSERT_FALSE(t.s.windows.FORM4_OBJECT);
    const auto& shown = platform::dialogScript().shown;
    const bool refused = std::any_of(shown.begin(), shown.end(), [](const platform::ShownBox& b) {
        return b.title == "BAD DATA" && b.text == "この標本では外れ値の除外を実施できません。   ";
    });
    ASSERT_EQ(refused, !cancelled);
}

// Where a page of the pairs kept was drawn, from the graph window just
// opened back to it.
struct KeptPage {
    const char* name;
    const AllPairs* data;
    bool precision;  // 精密さを評価する ticked: the outlier red on all pairs
    std::function<void(PageThenAllPairs&, GraphForm&)> draw;
};
void PrintTo(const KeptPage& k, std::ostream* os) { *os << k.name; }

// 精密さを評価する, 外れ値の棄却 はい (いいえ to saving): the graph window's
// reduced view.
void graphKeptView(PageThenAllPairs& t, GraphForm& g)
{
    PageThenAllPairs::tick(g, "CHECK1");  // 精密さを評価する
    ASSERT_TRUE(g.control("BUTTON26").enabled());
    t.press(g, "BUTTON26", {Answer::Yes, Answer::No});  // 外れ値の棄却
    ASSERT_TRUE(t.s.outliers.GRAPH_OUTLIERS_REMOVED);
    ASSERT_EQ(t.s.outliers.REDUCED_COUNT, 7);
}

const KeptPage kKeptPages[] = {
    // The graph window's reduced view, 印刷 (page 1 as the preview opens),
    // the precision page printed, the preview's RETURN.
    {"GraphPrecisionPage", &kEight, true,
     [](PageThenAllPairs& t, GraphForm& g) {
         graphKeptView(t, g);
         if (::testing::Test::HasFatalFailure()) return;
         t.press(g, "BUTTON19");  // 印 刷
         platform::FormWindow* preview = t.s.windows.FORM12_OBJECT.data();
         ASSERT_TRUE(preview && preview->isVisible());
         QApplication::setActiveWindow(preview);
         PageThenAllPairs::settle();
         t.press(*preview, "BUTTON59");  // 精密さの評価
         t.harness.printToPdf(t.path("precision.pdf"));
         t.press(*preview, "BUTTON54");  // 印 刷
         t.harness.printToPdf({});
         t.press(*preview, "BUTTON53");  // RETURN
     }},
    // The structural relationship's accuracy page alone.
    {"EvaluationStructuralPage", &kEightFarOut, false,
     [](PageThenAllPairs& t, GraphForm& g) { evaluationKeptPage(t, g, nullptr); }},
    // Then the regression's (直線回帰式による正確さの評価).
    {"EvaluationRegressionPage", &kEightFarOut, false,
     [](PageThenAllPairs& t, GraphForm& g) { evaluationKeptPage(t, g, "BUTTON71"); }},
    // The evaluation window opened from the graph window's reduced view: its
    // end gives back the graph window's view, whose end gives back all pairs.
    {"EvaluationInTheGraphsReducedView", &kEightFarOut, true,
     [](PageThenAllPairs& t, GraphForm& g) {
         graphKeptView(t, g);
         if (::testing::Test::HasFatalFailure()) return;
         evaluationKeptPage(t, g, "BUTTON71");
         if (::testing::Test::HasFatalFailure()) return;
         ASSERT_TRUE(t.s.outliers.GRAPH_OUTLIERS_REMOVED);
     }},
    // The page, then 再計算 in the window before its RETURN.
    {"EvaluationPageThenRecalculated", &kEightFarOut, false,
     [](PageThenAllPairs& t, GraphForm& g) {
         evaluationKeptPage(t, g, "BUTTON71", [](PageThenAllPairs& t, platform::FormWindow& e) {
             recalculateThenReturn(t, e, kEightFarOut);
         });
     }},
    // The run on the pairs kept refused, or cancelled: the window goes with it.
    {"EvaluationKeptRunRefused", &kSevenOnALine, false,
     [](PageThenAllPairs& t, GraphForm& g) { evaluationKeptRunEnds(t, g, false); }},
    {"EvaluationKeptRunCancelled", &kEightFarOut, false,
     [](PageThenAllPairs& t, GraphForm& g) { evaluationKeptRunEnds(t, g, true); }},
};

class AllPairsAfterAKeptPage : public PageThenAllPairs,
                               public ::testing::WithParamInterface<std::tuple<KeptPage, MainAct>> {};

// OPEN, GRAPH, the pairs kept drawn on a page, the graph window's RETURN,
// the main window's act, GRAPH: 残差の最大値 is that of all eight, the
// residual plot draws each pair at its residual (the outlier red in
// precision mode), and the scatter plot the structural line of all pairs.
TEST_P(AllPairsAfterAKeptPage, AreDrawnAgainstTheirOwnLines)
{
    const auto& [kept, main] = GetParam();
    const AllPairs& all = *kept.data;
    openFile("eight.CSV", all.bytes);
    GraphForm& g = graphWindow();
    kept.draw(*this, g);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(g.isVisible());
    QApplication::setActiveWindow(&g);
    settle();
    press(g, "BUTTON7");  // RETURN
    ASSERT_TRUE(w->isVisible());

    harness.restartDialogs();
    main.act(*this);
    int refused = 0;
    for (const platform::ShownBox& b : platform::dialogScript().shown) refused += b.title == "BAD DATA";
    ASSERT_EQ(refused, main.refusals);
    harness.restartDialogs();
    GraphForm& again = graphWindow();
    ASSERT_FALSE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    ASSERT_FALSE(s.outliers.EVAL_OUTLIERS_REMOVED);
    EXPECT_EQ(numeric::trim(again.text("EDIT21")), "1.975");

    // The plots as the window draws them.
    platform::RecordingCanvas drawn;
    ASSERT_TRUE(windows::graph::renderGraphWindow(again, s, windows::graph::RedrawMode::Plain, drawn, {}));
    const double interval = numeric::readValue(again.text("EDIT22"), numeric::Overflow::Zero);
    const double divisions = numeric::readValue(again.control("COMBO4").text(), numeric::Overflow::Zero);
    const double limit = interval * divisions;
    ASSERT_GT(limit, all.residuals[7]);
    const double xMin = s.mainGraph.SCALE_X[1], xMax = s.mainGraph.SCALE_X[3];
    // Below the difference plot, between the residual plot's sides (pairs
    // drawn on one pixel are one marker).
    std::vector<platform::RecordingCanvas::Entry> markers;
    for (const auto& e : drawn.of(platform::DrawOp::Kind::FillCircle))
        if (e.op.p1.x() >= kLeft && e.op.p1.x() <= kRight && e.op.p1.y() > 300) markers.push_back(e);
    for (size_t i = 0; i < kX.size(); ++i) {
        const double x = kLeft + (kX[i] - xMin) / (xMax - xMin) * (kRight - kLeft);
        const double y = kZero - all.residuals[i] / limit * (kBottom - kTop) / 2;
        const bool red = kept.precision && i == 7;
        const bool found = std::any_of(markers.begin(), markers.end(), [&](const auto& e) {
            return std::abs(e.op.p1.x() - x) <= 2 && std::abs(e.op.p1.y() - y) <= 1.5 &&
                   (e.op.fillRgb == qRgb(255, 0, 0)) == red;
        });
        EXPECT_TRUE(found) << "pair " << i + 1 << " not drawn at " << x << "," << y;
    }
    for (const auto& e : markers) {
        EXPECT_GT(e.op.p1.y(), kTop) << "a pair above the residual plot";
        EXPECT_LT(e.op.p1.y(), kBottom) << "a pair below the residual plot";
    }

    // The structural line (green, dotted) runs where the line of all pairs
    // does, at both its ends.
    const double yMin = s.mainGraph.SCALE_Y[1], yMax = s.mainGraph.SCALE_Y[3];
    const auto yOfLineAt = [&](double px) {
        const double x = xMin + (px - kScatterLeft) / (kScatterRight - kScatterLeft) * (xMax - xMin);
        const double y = all.structural[0] + all.structural[1] * x;
        return kScatterBottom - (y - yMin) / (yMax - yMin) * (kScatterBottom - kScatterTop);
    };
    int structural = 0;
    for (const auto& e : drawn.of(platform::DrawOp::Kind::Line)) {
        if (e.op.outlineRgb != qRgb(0, 128, 0) || e.op.style != platform::PenStyle::Dotted) continue;
        if (e.op.p1.x() < kScatterLeft - 2 || e.op.p2.x() > kScatterRight + 2) continue;
        ++structural;
        for (const QPointF& end : {e.op.p1, e.op.p2})
            EXPECT_NEAR(end.y(), yOfLineAt(end.x()), 2) << "the structural line at x " << end.x();
    }
    EXPECT_EQ(structural, 1);
}

// The residual page of the reduced view, chosen at once: the preview opens
// on page 1, whose statistics of the pairs kept leave their line and Syx
// before any other page can be chosen, so page 4 draws the seven kept pairs
// at their residuals from their own line (y = 0.023 + 1.004321x, Syx
// 0.134879), not from the line of all eight.
TEST_F(PageThenAllPairs, TheResidualPageOfTheReducedViewDrawsTheKeptPairsFromTheirOwnLine)
{
    openFile("eight.CSV", kEight.bytes);
    GraphForm& g = graphWindow();
    graphKeptView(*this, g);
    if (HasFatalFailure()) return;
    press(g, "BUTTON19");  // 印 刷
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(preview && preview->isVisible());
    QApplication::setActiveWindow(preview);
    settle();
    ASSERT_EQ(s.report.ORIENTATION, 1);
    ASSERT_EQ(s.report.PAGE_SCALE, 1);
    // The page the button draws, taken on a recording canvas.
    platform::RecordingCanvas drawn = korvel::testing::pageRecorder(present::pages::Medium::Preview);
    {
        const present::pages::PageRoutine own = present::pages::pageSlot(4)->draw;
        present::pages::ScopedPageRoutine onRecorder(
            4, [&drawn, own](platform::Canvas&, const present::pages::PageDevice& row, records::Session& session) {
                own(drawn, row, session);
            });
        press(*preview, "BUTTON57");  // 残差プロット
    }

    constexpr std::array<double, 7> kKeptResiduals{-0.327930, -0.484765, -0.641601, -0.798437,
                                                   -0.327930, 0.998047,  1.582617};
    // The page's panel at full size, portrait, its zero line halfway down.
    constexpr double left = 400, top = 195, right = 690, bottom = 355, zero = 275;
    const double limit = numeric::readValue(s.report.PRINT_RESID_Y_STEP, numeric::Overflow::Zero) *
                         numeric::readValue(s.report.PRINT_RESID_Y_DIVISIONS, numeric::Overflow::Zero);
    ASSERT_GT(limit, kKeptResiduals[6]);
    const double xMin = s.graphWindow.RESID_X_MIN, xMax = s.graphWindow.RESID_X_MAX;
    std::vector<QPointF> at;
    for (size_t i = 0; i < kKeptResiduals.size(); ++i)
        at.emplace_back(left + (kX[i] - xMin) / (xMax - xMin) * (right - left),
                        zero - kKeptResiduals[i] / limit * (bottom - top) / 2);
    const auto near = [](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) <= 1.5 && std::abs(a.y() - b.y()) <= 1.5;
    };
    const auto markers = drawn.of(platform::DrawOp::Kind::FillCircle);
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_TRUE(std::any_of(markers.begin(), markers.end(), [&](const auto& e) { return near(e.op.p1, at[i]); }))
            << "pair " << i + 1 << " not drawn at " << at[i].x() << "," << at[i].y();
    // Pairs drawn on one pixel are one marker; none is drawn elsewhere.
    for (const auto& e : markers)
        EXPECT_TRUE(std::any_of(at.begin(), at.end(), [&](QPointF p) { return near(e.op.p1, p); }))
            << "a marker at " << e.op.p1.x() << "," << e.op.p1.y();
}

INSTANTIATE_TEST_SUITE_P(EachWayBack, AllPairsAfterAKeptPage,
                         ::testing::Combine(::testing::ValuesIn(kKeptPages), ::testing::ValuesIn(kMainActs)),
                         [](const ::testing::TestParamInfo<std::tuple<KeptPage, MainAct>>& i) {
                             return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
                         });

}  // namespace
