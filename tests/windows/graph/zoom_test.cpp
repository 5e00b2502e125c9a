// An interval the decimals in use can show is the user's zoom: typed into the
// graph window's difference X interval, or into the evaluation window's
// difference and residual X intervals, it is kept however much of the data
// it leaves off the plot; only an interval below one unit of the decimals is
// too small, and what takes its place holds every pair. Every act goes in as
// a user's does, from OPEN on.
#include <QApplication>
#include <QKeyEvent>

#include <cstdio>
#include <string>
#include <vector>

#include "core/numeric/numeric.h"
#include "main_path_fixture.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"
#include "windows/main/form/decimals_buttons.h"

using platform::Answer;

namespace {

class GraphZoom : public korvel::testing::MainPathFixture {
protected:
    void SetUp() override
    {
        MainPathFixture::SetUp();
        open();
        inFront();
    }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.title + "|" + b.text);
        return t;
    }

    // A value entered into a box of `window`, which is active again first.
    void enter(platform::FormWindow& window, const char* box, const std::string& typed)
    {
        QApplication::setActiveWindow(&window);
        settle();
        ASSERT_TRUE(enterAsUser(window.control(box).widget(), typed)) << box;
        settle();
    }
};

// Fourteen pairs of a wide-range analyte, Y about 1.02 X at one decimal.
std::string wideRange()
{
    std::string t;
    for (double x : {0.5, 1.2, 3.4, 7.8, 15.0, 42.0, 98.0, 250.0, 640.0, 1500.0, 3800.0, 9100.0, 21000.0, 50000.0}) {
        char line[64];
        std::snprintf(line, sizeof line, "%.1f,%.1f\r\n", x, x * 1.02);
        t += line;
    }
    return t;
}

struct Zoom {
    const char* name;
    std::string data;
    const char* minimum;   // typed into the X minimum boxes
    const char* interval;  // typed into the X interval boxes, and kept as shown
    const char* shown;
    const char* belowUnit;  // an interval the decimals show as 0
    // What the box shows for it: the least interval whose five divisions
    // reach the largest mean (the largest Xi on the residual plot) from the
    // minimum; difference plot, residual plot.
    const char* holding;
    const char* residualHolding;
};

const std::vector<Zoom>& zooms()
{
    static const std::vector<Zoom> z{
        {"WideRange", wideRange(), "0", "2", "2.0", "0.04", "10100.0", "10000.0"},
        // Thousandths across three decades, below zero: the pair means span
        // 28, so that an interval of 0.002 is below a ten-thousandth of them.
        {"Thousandths",
         "-28.400,-28.310\r\n-11.750,-11.800\r\n-3.125,-3.140\r\n"
         "-0.150,-0.146\r\n-0.120,-0.118\r\n-0.100,-0.094\r\n-0.090,-0.091\r\n-0.080,-0.077\r\n-0.060,-0.061\r\n"
         "-0.050,-0.046\r\n-0.040,-0.041\r\n-0.030,-0.027\r\n-0.020,-0.021\r\n-0.015,-0.012\r\n-0.010,-0.011\r\n",
         "-0.150", "0.002", "0.002", "0.0004", "0.028", "0.029"},
        {"TensOfThousands",
         "12000,12240\r\n25000,25510\r\n38000,38700\r\n51000,52050\r\n64000,65200\r\n77000,78600\r\n90000,91700\r\n",
         "0", "5", "5", "0.4", "18170", "17995"},
    };
    return z;
}

class GraphZoomTable : public GraphZoom, public ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(GraphZoomTable, AnIntervalTheDecimalsShowIsKept)
{
    const Zoom& z = zooms()[GetParam()];
    openFile("ZOOM.CSV", z.data);
    windows::graph::GraphForm& g = graphWindow();
    harness.restartDialogs();
    const std::string tooSmall = std::string("BAD DATA|") + "設定した値が小さすぎます。     ";

    enter(g, "EDIT20", z.minimum);
    enter(g, "EDIT18", z.interval);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(g.text("EDIT18"), z.shown);
    enter(g, "EDIT18", z.belowUnit);
    EXPECT_EQ(messages(), std::vector<std::string>{tooSmall});
    EXPECT_EQ(g.text("EDIT18"), z.holding);
    enter(g, "EDIT18", z.interval);
    harness.restartDialogs();

    // The evaluation window's difference and residual X intervals alike.
    press(g, "BUTTON20", {Answer::Yes});
    platform::FormWindow* e = g.m.s.windows.FORM3_OBJECT.data();
    ASSERT_TRUE(e && e->isVisible());
    harness.restartDialogs();
    for (const auto& [minBox, box] : {std::pair{"EDIT28", "EDIT29"}, std::pair{"EDIT31", "EDIT32"}}) {
        SCOPED_TRACE(box);
        enter(*e, minBox, z.minimum);
        enter(*e, box, z.interval);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_EQ(e->control(box).text(), z.shown);
        enter(*e, box, z.belowUnit);
        EXPECT_EQ(messages(), std::vector<std::string>{tooSmall});
        EXPECT_EQ(e->control(box).text(), box == std::string("EDIT29") ? z.holding : z.residualHolding);
        harness.restartDialogs();
    }
}

INSTANTIATE_TEST_SUITE_P(Data, GraphZoomTable, ::testing::Range(size_t(0), zooms().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(zooms()[i.param].name); });

// A text left in a scale box without Enter, then a pick in a division list:
// the text is judged as Enter judges it before the plot is drawn, an
// interval the decimals cannot show included: the click that gives the list
// the focus judges nothing, the pick judges it, and it gives way to the
// least that reaches the largest mean (50500) in the divisions picked, with
// which the plot is drawn.
TEST_F(GraphZoom, ATextLeftWithoutEnterIsJudgedAsEnterJudgesItBeforeADivisionListDraws)
{
    openFile("ZOOM.CSV", wideRange());
    windows::graph::GraphForm& g = graphWindow();
    harness.restartDialogs();
    korvel::testing::userClick(g.control("EDIT18").widget(), QPoint(5, 5));
    QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(g.control("EDIT18").widget(), &all);
    ASSERT_TRUE(typeAtFocus("0.04"));
    QWidget* list = g.control("COMBO2").widget();
    // The click gives the list the focus and opens it; Escape closes it.
    korvel::testing::userClick(list);
    if (QWidget* popup = QApplication::activePopupWidget()) korvel::testing::userKey(popup, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(g.text("EDIT18"), "0.04");
    const int before = g.control("COMBO2").index();
    korvel::testing::userKey(list, before > 0 ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_NE(g.control("COMBO2").index(), before);
    const std::string tooSmall = std::string("BAD DATA|") + "設定した値が小さすぎます。     ";
    EXPECT_EQ(messages(), std::vector<std::string>{tooSmall});
    ASSERT_EQ(numeric::trim(g.control("COMBO2").text()), "4");
    EXPECT_EQ(g.text("EDIT18"), "12625.0");
}

// Pairs in thousandths shown at no decimals: the residual Xi guides read 0
// in their texts, yet the residual X boxes keep their bounds, and a value
// far beyond them is refused.
TEST_F(GraphZoom, ThousandthsAtNoDecimalsKeepTheResidualXBoxesBounded)
{
    openFile("MILLI.CSV", "-0.012,-0.009\r\n-0.004,-0.006\r\n0.003,0.005\r\n0.008,0.007\r\n0.015,0.019\r\n");
    korvel::testing::userClick(widget(windows::main::form::decimalsButton(0)));
    settle();
    windows::graph::GraphForm& g = graphWindow();
    press(g, "BUTTON20", {Answer::Yes});
    platform::FormWindow* e = g.m.s.windows.FORM3_OBJECT.data();
    ASSERT_TRUE(e && e->isVisible());
    harness.restartDialogs();
    for (const char* box : {"EDIT31", "EDIT32"}) {
        SCOPED_TRACE(box);
        const std::string before = e->control(box).text();
        enter(*e, box, "99999999");
        EXPECT_EQ(messages(), std::vector<std::string>{std::string("BAD DATA|") + "値が許される範囲を超えています。   "});
        EXPECT_EQ(e->control(box).text(), before);
        harness.restartDialogs();
    }
}
