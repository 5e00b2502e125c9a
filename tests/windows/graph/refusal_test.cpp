// A value the graph window refuses puts its scale boxes back to the texts it
// last accepted, whatever the main window's axes are, and the window is drawn
// afresh on them: the plots and their tick labels as the accepted value left
// them, no label drawn over another. Every act goes in as a user's does.
#include <QImage>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "main_path_fixture.h"
#include "support/app_fixture.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

using platform::Answer;

namespace {

class GraphRefusal : public korvel::testing::MainPathFixture {
protected:
    void SetUp() override
    {
        MainPathFixture::SetUp();
        open();
        inFront();
    }

    std::vector<std::string> boxes(windows::graph::GraphForm& g)
    {
        std::vector<std::string> t;
        for (const char* b : {"EDIT20", "EDIT18", "EDIT19", "EDIT22"}) t.push_back(g.text(b));
        return t;
    }

    std::vector<std::string> titles() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.text);
        return t;
    }
};

// Base excess from about -12 to +8, one decimal.
constexpr const char* kBaseExcess =
    "-12.1,-11.8\r\n-9.4,-9.9\r\n-6.2,-6.0\r\n-3.3,-3.6\r\n-0.5,-0.2\r\n2.1,2.4\r\n4.8,4.5\r\n7.6,7.9\r\n";

// A value typed and left is the user's pending edit: the click into another
// box judges nothing, the next command accepts it, and a refusal after that
// puts back that value, not the one before it.
TEST_F(GraphRefusal, AValueLeftAndTakenByTheNextCommandIsWhatARefusalPutsBack)
{
    openFile("BE.CSV", kBaseExcess);
    windows::graph::GraphForm& g = graphWindow();
    harness.restartDialogs();
    const std::string residual = g.text("EDIT22");
    const std::string doubled = residual == "0.4" ? "0.8" : "0.4";
    ASSERT_NE(residual, doubled);
    const auto leaveDoubled = [&] {
        korvel::testing::userClick(g.control("EDIT22").widget(), QPoint(5, 5));
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QApplication::sendEvent(g.control("EDIT22").widget(), &all);
        ASSERT_TRUE(typeAtFocus(doubled));
        korvel::testing::userClick(g.control("EDIT18").widget(), QPoint(5, 5));
        ASSERT_TRUE(platform::dialogScript().shown.empty()) << ::testing::PrintToString(titles());
        ASSERT_TRUE(s.graphWindow.scales.shown.residual[records::ScaleBox::YInterval].pending);
        EXPECT_EQ(s.graphWindow.scales.shown.residual[records::ScaleBox::YInterval].text, residual);
    };
    leaveDoubled();
    press(g, "BUTTON9");  // 更新
    ASSERT_TRUE(platform::dialogScript().shown.empty()) << ::testing::PrintToString(titles());
    EXPECT_EQ(s.graphWindow.scales.shown.residual[records::ScaleBox::YInterval].text, doubled);
    std::vector<std::string> accepted = boxes(g);
    ASSERT_EQ(accepted[3], doubled);

    ASSERT_TRUE(enterAsUser(g.control("EDIT18").widget(), "99999999"));
    ASSERT_EQ(titles(), std::vector<std::string>{"値が許される範囲を超えています。   "});
    EXPECT_EQ(boxes(g), accepted);

    // So also once the side file stores a residual interval of its own (an
    // Enter stored it) and the command that takes the value left draws
    // nothing (COPY, answered No): the value taken is stored at once, over
    // the one stored before it, and the window is drawn afresh on it.
    ASSERT_TRUE(enterAsUser(g.control("EDIT22").widget(), residual));
    // The Enter brings no box more than the refusal before it.
    ASSERT_EQ(titles(), std::vector<std::string>{"値が許される範囲を超えています。   "});
    harness.restartDialogs();
    leaveDoubled();
    press(g, "BUTTON46", {platform::Answer::No});
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);  // the question only
    EXPECT_EQ(platform::dialogScript().shown[0].title, "COPY");
    harness.restartDialogs();
    EXPECT_EQ(files::readSettingsFile(s.vscPath()).fields[files::VscField::GRAPH_RESID_Y_INTERVAL], doubled);
    accepted = boxes(g);
    EXPECT_EQ(s.graphWindow.scales.shown.residual[records::ScaleBox::YInterval].text, doubled);
    ASSERT_EQ(accepted[3], doubled);
    ASSERT_TRUE(enterAsUser(g.control("EDIT18").widget(), "99999999"));
    ASSERT_EQ(titles(), std::vector<std::string>{"値が許される範囲を超えています。   "});
    EXPECT_EQ(boxes(g), accepted);
}

// Differences in thousandths across zero (the largest 0.004): the automatic
// difference interval is one the window's own check takes, so GRAPH and its
// RETURN refuse nothing nobody typed.
TEST_F(GraphRefusal, ThousandthsAcrossZeroGetAnIntervalTheWindowTakes)
{
    openFile("MILLI.CSV", "-0.012,-0.009\r\n-0.004,-0.006\r\n0.003,0.005\r\n0.008,0.007\r\n0.015,0.019\r\n");
    windows::graph::GraphForm& g = graphWindow();
    EXPECT_EQ(g.text("EDIT19"), "0.001");
    harness.restartDialogs();
    press(g, "BUTTON7");
    EXPECT_TRUE(platform::dialogScript().shown.empty()) << ::testing::PrintToString(titles());
    EXPECT_FALSE(g.isVisible());
}

// A scale the user typed into the main window that leaves the pairs' means
// out (-72 by 5 for data from -9.5 to 12.4): the graph window's difference
// plot takes a scale its own boxes accept, so a click into a box refuses
// nothing nobody typed, and every mean is drawn.
TEST_F(GraphRefusal, TheMainWindowsTypedScaleGivesADifferenceScaleTheWindowTakes)
{
    openFile("SIX.CSV", "-9.5,-8.7\r\n-4.2,-3.9\r\n0,0.4\r\n3.3,2.8\r\n7.9,8.6\r\n12.4,11.7\r\n");
    harness.restartDialogs();
    // The automatic interval no longer reaches the pairs from -72: it is
    // told and raised.
    ASSERT_TRUE(enterAsUser(widget("EDIT8"), "-72.0"));
    ASSERT_EQ(titles(), std::vector<std::string>{"設定した値が小さすぎます。     "});
    windows::graph::GraphForm& g = graphWindow();
    harness.restartDialogs();
    korvel::testing::userClick(g.control("EDIT22").widget(), QPoint(5, 5));
    EXPECT_TRUE(platform::dialogScript().shown.empty()) << ::testing::PrintToString(titles());
    const double min = std::stod(g.text("EDIT20")), step = std::stod(g.text("EDIT18"));
    EXPECT_LE(min, -9.1);
    EXPECT_GE(min + 5 * step, 12.05);
}

struct MainScales {
    const char* name;
    bool chooseDecimals;  // 1 decimal chosen, the main window's scales -16 / 5 typed, 更新
};

void PrintTo(const MainScales& c, std::ostream* os) { *os << c.name; }

class AfterTheMainWindowsScales : public GraphRefusal, public ::testing::WithParamInterface<MainScales> {};

TEST_P(AfterTheMainWindowsScales, ARefusedValuePutsBackTheLastAcceptedTextsAndDrawsThemAfresh)
{
    openFile("BE.CSV", kBaseExcess);
    press(*w, "BUTTON1", {Answer::Yes});
    if (GetParam().chooseDecimals) {
        press(*w, "RADIO2");
        for (const auto& [box, value] :
             {std::pair{"EDIT8", "-16"}, {"EDIT7", "5"}, {"EDIT13", "-16"}, {"EDIT12", "5"}})
            ASSERT_TRUE(enterAsUser(widget(box), value)) << box;
        press(*w, "BUTTON6");
        ASSERT_EQ(w->text("EDIT8"), "-16.0");
        ASSERT_EQ(w->text("EDIT7"), "5.0");
    }
    windows::graph::GraphForm& g = graphWindow();
    harness.restartDialogs();

    for (const auto& [box, value] : {std::pair{"EDIT20", "-10"}, {"EDIT18", "2"}, {"EDIT20", "-8"}})
        ASSERT_TRUE(enterAsUser(g.control(box).widget(), value)) << box;
    ASSERT_TRUE(platform::dialogScript().shown.empty()) << ::testing::PrintToString(titles());
    ASSERT_EQ(g.text("EDIT20"), "-8.0");
    ASSERT_EQ(g.text("EDIT18"), "2.0");
    const std::vector<std::string> accepted = boxes(g);
    // The plots and their labels, left of the boxes' captions (which every
    // pass prints again over themselves).
    const QRect plots(0, 0, 430, 745);
    const QImage drawn = g.surface().copy(plots);

    ASSERT_TRUE(enterAsUser(g.control("EDIT20").widget(), "100"));
    ASSERT_EQ(titles(), std::vector<std::string>{"値が許される範囲を超えています。   "});
    EXPECT_EQ(boxes(g), accepted);
    // The window as the accepted value left it: the labels of -8.0 by 2.0
    // alone, drawn on a clean plot.
    EXPECT_TRUE(g.surface().copy(plots) == drawn);

    // Nothing refused is left behind: the next act passes.
    harness.restartDialogs();
    korvel::testing::userClick(g.control("EDIT19").widget(), QPoint(5, 5));
    EXPECT_TRUE(platform::dialogScript().shown.empty()) << ::testing::PrintToString(titles());
    EXPECT_EQ(boxes(g), accepted);
}

INSTANTIATE_TEST_SUITE_P(Scales, AfterTheMainWindowsScales,
                         ::testing::Values(MainScales{"Automatic", false}, MainScales{"TypedAtOneDecimal", true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace

// Thousandths shown at one decimal: the window's scales are the least its
// boxes can show (0.1, beyond 5 x the largest difference 0.006), and neither
// a tick of 精密さを評価する nor a click into a box refuses them.
TEST_F(GraphRefusal, TheLeastScalesOfTheDecimalsInUseAreNotRefused)
{
    openFile("DPH.CSV", "-0.150,-0.146\r\n-0.120,-0.118\r\n-0.100,-0.094\r\n-0.090,-0.091\r\n-0.080,-0.077\r\n"
                        "-0.060,-0.061\r\n-0.050,-0.046\r\n-0.040,-0.041\r\n-0.030,-0.027\r\n-0.020,-0.021\r\n"
                        "-0.015,-0.012\r\n-0.010,-0.011\r\n");
    press(*w, "RADIO2");
    windows::graph::GraphForm& g = graphWindow();
    harness.restartDialogs();
    ASSERT_EQ(boxes(g), (std::vector<std::string>{"-0.2", "0.1", "0.1", "0.5"}));
    for (const char* control : {"CHECK1", "EDIT19", "EDIT18", "EDIT20", "EDIT22"}) {
        SCOPED_TRACE(control);
        korvel::testing::userClick(g.control(control).widget(), QPoint(5, 5));
        settle();
        EXPECT_TRUE(platform::dialogScript().shown.empty()) << ::testing::PrintToString(titles());
    }
    EXPECT_EQ(boxes(g), (std::vector<std::string>{"-0.2", "0.1", "0.1", "0.5"}));
}

// Millesimal differences shown at one decimal: the guides read 0.00 in the
// list, yet the boxes keep bounds (the data's own, at least one unit of the
// decimals in use); a value far beyond is refused and the box put back.
TEST_F(GraphRefusal, DataFinerThanTheGuidesShowStillBoundTheirBoxes)
{
    openFile("MILLI.CSV", "-0.012,-0.009\r\n-0.004,-0.006\r\n0.003,0.005\r\n0.008,0.007\r\n0.015,0.019\r\n");
    press(*w, "RADIO2");
    windows::graph::GraphForm& g = graphWindow();
    const std::vector<std::string> shown = boxes(g);
    for (const auto& [box, typed] : {std::pair{"EDIT19", "99999999"}, {"EDIT18", "99999999"}, {"EDIT20", "-99999999"}}) {
        SCOPED_TRACE(box);
        QApplication::setActiveWindow(&g);
        settle();
        harness.restartDialogs();
        ASSERT_TRUE(enterAsUser(g.control(box).widget(), typed));
        EXPECT_EQ(titles(), std::vector<std::string>{"値が許される範囲を超えています。   "});
        EXPECT_EQ(boxes(g), shown);
    }
}

// A pair typed after the calculation widens the main window's bounds, and a
// far X minimum typed there is accepted; the evaluation window evaluates the
// pairs calculated, whose residual X scale cannot reach it. It draws its
// residual plot on the scale of its own points and shows it: a click into
// its boxes refuses nothing nobody typed.
TEST_F(GraphRefusal, TheEvaluationWindowTakesItsOwnResidualScaleWhereTheMainWindowsWouldBeRefused)
{
    openFile("MILLI.CSV", "-0.012,-0.009\r\n-0.004,-0.006\r\n0.003,0.005\r\n0.008,0.007\r\n0.015,0.019\r\n");
    harness.restartDialogs();
    ASSERT_TRUE(enterAsUser(widget("EDIT2"), ".5"));
    ASSERT_TRUE(enterAsUser(widget("EDIT1"), "-145.5"));
    // The automatic interval no longer reaches the pairs from -11.441: it is
    // told and raised.
    ASSERT_TRUE(enterAsUser(widget("EDIT8"), "-11.441"));
    ASSERT_EQ(titles(), std::vector<std::string>{"設定した値が小さすぎます。     "});
    windows::graph::GraphForm& g = graphWindow();
    platform::dialogScript().answers = {platform::Answer::Yes};
    press(g, "BUTTON20");
    platform::FormWindow* e = s.windows.FORM3_OBJECT.data();
    ASSERT_TRUE(e && e->isVisible());
    QApplication::setActiveWindow(e);
    settle();
    harness.restartDialogs();
    const double min = std::stod(e->control("EDIT31").text()), step = std::stod(e->control("EDIT32").text());
    EXPECT_LE(min, s.evalWindow.RESID_X_MIN_GUIDE);
    EXPECT_GE(min + s.mainGraph.AXIS_DIVISIONS * step, s.evalWindow.RESID_X_MAX_GUIDE);
    for (const char* box : {"EDIT28", "EDIT31", "EDIT32", "EDIT33"}) {
        SCOPED_TRACE(box);
        korvel::testing::userClick(e->control(box).widget(), QPoint(5, 5));
        settle();
        EXPECT_TRUE(platform::dialogScript().shown.empty()) << ::testing::PrintToString(titles());
    }
}
