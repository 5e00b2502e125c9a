// A page drawn in the reduced view leaves nothing the next drawing of all
// pairs reads: after the precision page of the pairs kept, the graph
// window opened again draws every pair's residual from the line of all
// pairs, over their own Syx, however the main window went on before GRAPH.
#include <QApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "core/numeric/numeric.h"
#include "main_path_fixture.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "support/user_input.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;

namespace {

// Eight pairs close to y = 1.0043x but the last, (4000.0, 4122.8), the one
// outlier of the difference plot.
constexpr const char* kEight =
    "1000.0,1004.3\r\n2000.0,2008.6\r\n3000.0,3012.9\r\n4000.0,4017.2\r\n"
    "1000.0,1004.3\r\n2000.0,2008.8\r\n3000.0,3013.2\r\n4000.0,4122.8\r\n";
constexpr std::array<double, 8> kX{1000, 2000, 3000, 4000, 1000, 2000, 3000, 4000};

// The standardized residuals of all eight from their own line
// (y = -26.35 + 1.020145x, Syx 34.721988), worked out apart from the program.
constexpr std::array<double, 8> kResiduals{0.302546, -0.153793, -0.610132, -1.066471,
                                           0.302546, -0.148033, -0.601492, 1.974829};

// The residual plot's box on the graph window; its zero line halfway down.
constexpr double kLeft = 100, kTop = 490, kRight = 420, kBottom = 630, kZero = 560;

class PageThenAllPairs : public korvel::testing::MainPathFixture {
public:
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

class ResidualsAfterAKeptPage : public PageThenAllPairs, public ::testing::WithParamInterface<MainAct> {};

// OPEN, GRAPH, 精密さを評価する, 外れ値の棄却 はい (いいえ to saving), 印刷, the
// precision page printed, the preview's RETURN, the graph window's RETURN,
// the main window's act, GRAPH: 残差の最大値 is that of all eight, and the
// residual plot draws each pair at its residual, the outlier inside and red.
TEST_P(ResidualsAfterAKeptPage, AreThoseOfAllPairsFromTheirOwnLine)
{
    openFile("eight.CSV", kEight);
    GraphForm& g = graphWindow();
    tick(g, "CHECK1");  // 精密さを評価する
    ASSERT_TRUE(g.control("BUTTON26").enabled());
    press(g, "BUTTON26", {Answer::Yes, Answer::No});  // 外れ値の棄却
    ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    ASSERT_EQ(s.outliers.REDUCED_COUNT, 7);

    press(g, "BUTTON19");  // 印 刷
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(preview && preview->isVisible());
    QApplication::setActiveWindow(preview);
    settle();
    press(*preview, "BUTTON59");  // 精密さの評価
    harness.printToPdf(path("precision.pdf"));
    press(*preview, "BUTTON54");  // 印 刷
    harness.printToPdf({});
    press(*preview, "BUTTON53");  // RETURN
    ASSERT_TRUE(g.isVisible());
    QApplication::setActiveWindow(&g);
    settle();
    press(g, "BUTTON7");  // RETURN
    ASSERT_TRUE(w->isVisible());

    harness.restartDialogs();
    GetParam().act(*this);
    int refused = 0;
    for (const platform::ShownBox& b : platform::dialogScript().shown) refused += b.title == "BAD DATA";
    ASSERT_EQ(refused, GetParam().refusals);
    harness.restartDialogs();
    GraphForm& again = graphWindow();
    ASSERT_FALSE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    EXPECT_EQ(numeric::trim(again.text("EDIT21")), "1.975");

    // The residual plot as the window draws it.
    platform::RecordingCanvas drawn;
    ASSERT_TRUE(windows::graph::renderGraphWindow(again, s, windows::graph::RedrawMode::Plain, drawn, {}));
    const double interval = numeric::readValue(again.text("EDIT22"), numeric::Overflow::Zero);
    const double divisions = numeric::readValue(again.control("COMBO4").text(), numeric::Overflow::Zero);
    const double limit = interval * divisions;
    ASSERT_GT(limit, kResiduals[7]);
    const double xMin = s.mainGraph.SCALE_X[1], xMax = s.mainGraph.SCALE_X[3];
    // Below the difference plot, between the residual plot's sides (pairs
    // drawn on one pixel are one marker).
    std::vector<platform::RecordingCanvas::Entry> markers;
    for (const auto& e : drawn.of(platform::DrawOp::Kind::FillCircle))
        if (e.op.p1.x() >= kLeft && e.op.p1.x() <= kRight && e.op.p1.y() > 300) markers.push_back(e);
    for (size_t i = 0; i < kX.size(); ++i) {
        const double x = kLeft + (kX[i] - xMin) / (xMax - xMin) * (kRight - kLeft);
        const double y = kZero - kResiduals[i] / limit * (kBottom - kTop) / 2;
        const bool red = i == 7;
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
}

INSTANTIATE_TEST_SUITE_P(EachWayBack, ResidualsAfterAKeptPage, ::testing::ValuesIn(kMainActs),
                         [](const ::testing::TestParamInfo<MainAct>& i) { return std::string(i.param.name); });

}  // namespace
