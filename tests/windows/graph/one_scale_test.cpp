// Each plot of the graph and evaluation windows has one scale: what the
// window draws, its boxes show, its check bounds, a refusal puts back and
// the side file stores. After a rejection in either window, and for a pair
// far from the others, no act of the user refuses a value nobody typed.
// Every act goes in as a user's does: OPEN, GRAPH, the mouse and the keys.
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "main_path_fixture.h"
#include "support/app_fixture.h"
#include "support/user_input.h"
#include "windows/evaluation/eval_form.h"
#include "windows/main/form/decimals_buttons.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;

namespace {

// Eight pairs on a line; 60,75 (a difference of 15) the one outlier.
constexpr const char* kEight =
    "10,10.2\r\n20,19.9\r\n30,30.3\r\n40,39.8\r\n50,50.1\r\n60,75\r\n70,70.2\r\n80,79.9\r\n";

// The twelve ΔpH pairs (three decimals, all below zero).
constexpr const char* kDeltaPh = "-0.150,-0.146\r\n-0.120,-0.118\r\n-0.100,-0.094\r\n-0.090,-0.091\r\n"
                                 "-0.080,-0.077\r\n-0.060,-0.061\r\n-0.050,-0.046\r\n-0.040,-0.041\r\n"
                                 "-0.030,-0.027\r\n-0.020,-0.021\r\n-0.015,-0.012\r\n-0.010,-0.011\r\n";

constexpr const char* kEvalBoxes[] = {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"};
constexpr const char* kEvalLists[] = {"COMBO5", "COMBO6", "COMBO7", "COMBO8"};

class OneScale : public korvel::testing::MainPathFixture {
public:
    void SetUp() override
    {
        MainPathFixture::SetUp();
        openWithEvaluationsOff();
    }

    static std::vector<std::string> shown()
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.title + ": " + b.text);
        return t;
    }
    static std::vector<std::string> boxes(platform::FormWindow& f, std::initializer_list<const char*> names)
    {
        std::vector<std::string> t;
        for (const char* b : names) t.push_back(numeric::trim(f.control(b).text()));
        return t;
    }
    static std::vector<std::string> evalBoxes(platform::FormWindow& e)
    {
        return boxes(e, {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"});
    }
    static std::vector<std::string> graphBoxes(GraphForm& g) { return boxes(g, {"EDIT20", "EDIT18", "EDIT19", "EDIT22"}); }

    // A value typed over a box's text and Enter.
    void enterInto(platform::FormWindow& f, const char* box, const std::string& text)
    {
        QApplication::setActiveWindow(&f);
        settle();
        ASSERT_TRUE(enterAsUser(f.control(box).widget(), text)) << box;
        settle();
    }

    // The item after the one shown picked in a division list, as the user
    // picks it.
    static void pickNext(platform::FormWindow& f, const char* list)
    {
        korvel::testing::userPickNext(static_cast<QComboBox*>(f.control(list).widget()));
        settle();
    }

    // 精密さを評価する ticked, 外れ値の棄却 はい, the offer to save answered.
    void rejectInGraph(GraphForm& g, Answer save)
    {
        if (!g.control("CHECK1").checked()) tick(g, "CHECK1");
        ASSERT_TRUE(g.control("BUTTON26").enabled());
        harness.restartDialogs();
        if (save == Answer::Yes) platform::dialogScript().files.push_back(path("DATA_F/kept_JK.CSV"));
        press(g, "BUTTON26", {Answer::Yes, save});
        ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    }

    // The twelve ΔpH pairs opened, then keys into the main window.
    void openDeltaPh() { openFile("DPH.CSV", kDeltaPh); }
    // 計算 with the mouse, はい to its question.
    void calculate() { press(*w, "BUTTON1", {Answer::Yes}); }
};

// ---- the evaluation window opened from the graph window's reduced view ----

struct EvalAct {
    const char* name;
    std::function<void(OneScale&, platform::FormWindow&)> act;
};
void PrintTo(const EvalAct& a, std::ostream* os) { *os << a.name; }

class FromTheReducedView : public OneScale, public ::testing::WithParamInterface<EvalAct> {
public:
    static void click(platform::FormWindow& e, const char* control)
    {
        korvel::testing::userClick(e.control(control).widget(), QPoint(5, 5));
        settle();
    }
};

std::vector<EvalAct> evalActs()
{
    std::vector<EvalAct> acts = {
        {"Return", [](OneScale& t, platform::FormWindow& e) { t.press(e, "BUTTON21"); }},
        {"Accuracy", [](OneScale&, platform::FormWindow& e) { OneScale::tick(e, "CHECK3"); }},
        {"Recalculate", [](OneScale& t, platform::FormWindow& e) { t.press(e, "BUTTON25", {Answer::Yes}); }},
    };
    for (const char* b : kEvalBoxes)
        acts.push_back({b, [b](OneScale&, platform::FormWindow& e) { FromTheReducedView::click(e, b); }});
    for (const char* l : kEvalLists)
        acts.push_back({l, [l](OneScale&, platform::FormWindow& e) { OneScale::pickNext(e, l); }});
    return acts;
}

// OPEN eight pairs, GRAPH, the rejection (no save), the evaluation window:
// it evaluates all pairs, on the scales of all pairs, and its check bounds
// them by those pairs; whatever the user does first refuses nothing.
TEST_P(FromTheReducedView, NothingNobodyTypedIsRefused)
{
    openFile("eight.CSV", kEight);
    GraphForm& g = graphWindow();
    rejectInGraph(g, Answer::No);
    platform::FormWindow& e = evaluation(g);
    harness.restartDialogs();
    const std::vector<std::string> before = evalBoxes(e);
    ASSERT_EQ(before, (std::vector<std::string>{"0.0", "19.0", "2.0", "0.0", "19.0", "0.8"}));
    GetParam().act(*this, e);
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
    if (s.windows.FORM3_OBJECT) {
        EXPECT_EQ(evalBoxes(e), before);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFirstAct, FromTheReducedView, ::testing::ValuesIn(evalActs()),
                         [](const ::testing::TestParamInfo<EvalAct>& i) { return std::string(i.param.name); });


// Four pairs and a pair far from them typed and calculated: the rejection
// keeps the four (largest difference 4.31), the evaluation window draws all
// five on a difference interval of 46.0000; its RETURN and a click into each
// box refuse nothing.
class AFarPairRejected : public OneScale, public ::testing::WithParamInterface<const char*> {};

TEST_P(AFarPairRejected, LeavesTheEvaluationWindowTheBoundsOfThePairsItDraws)
{
    openFile("FOUR.CSV", "0.12,1.5\r\n0.25,2.5\r\n0.31,3.25\r\n0.44,4.75\r\n");
    ASSERT_TRUE(enterAsUser(widget("EDIT1"), "-184.75"));
    ASSERT_TRUE(enterAsUser(widget("EDIT2"), "198.4119"));
    calculate();
    GraphForm& g = graphWindow();
    rejectInGraph(g, Answer::No);
    platform::FormWindow& e = evaluation(g);
    harness.restartDialogs();
    EXPECT_EQ(numeric::trim(e.control("EDIT30").text()), "46.0000");
    if (GetParam() == std::string("BUTTON21")) press(e, GetParam());
    else FromTheReducedView::click(e, GetParam());
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
}

INSTANTIATE_TEST_SUITE_P(ReturnAndEveryBox, AFarPairRejected,
                         ::testing::Values("BUTTON21", "EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// Thousandths shown at two decimals, a pair deleted and the four left
// calculated again there (λ 2): the main window's automatic scale takes a
// tenth for the interval that rounds to nothing (-0.10 / 0.10 / 0.40), five
// times and more the pairs. The
// graph window's difference plot and the evaluation window's residual plot,
// which take their X axis from it, draw on the least scale of two decimals
// that holds their points, which their boxes take: a click into any box of
// either window refuses nothing, and the points lie inside.
class ThousandthsAtTwoDecimals : public OneScale, public ::testing::WithParamInterface<const char*> {
protected:
    GraphForm& openedAtTwo()
    {
        openFile("MILLI.CSV", "-0.012,-0.009\r\n-0.004,-0.006\r\n0.003,0.005\r\n0.008,0.007\r\n0.015,0.019\r\n");
        tick(*w, windows::main::form::decimalsButton(2).c_str());
        // The fifth pair deleted (a double click, はい), then λ's Enter
        // calculates the four at two decimals.
        platform::dialogScript().answers = {Answer::Yes};
        clickRow(4, true);
        settle();
        EXPECT_EQ(w->control("LIST1").count(), 4);
        EXPECT_TRUE(enterAsUser(widget("EDIT34"), "2"));
        settle();
        EXPECT_EQ(numeric::trim(w->text("EDIT8")) + " " + numeric::trim(w->text("EDIT7")), "-0.10 0.10");
        harness.restartDialogs();
        return graphWindow();
    }
    static double value(platform::FormWindow& f, const char* box) { return numeric::val(numeric::trim(f.control(box).text())); }
    static int divisions(platform::FormWindow& f, const char* list)
    {
        return int(numeric::val(numeric::trim(f.control(list).text())));
    }
};

TEST_P(ThousandthsAtTwoDecimals, TheWindowsDrawOnScalesTheirBoxesTake)
{
    GraphForm& g = openedAtTwo();
    // The pair means run from -0.0105 to 0.0075.
    EXPECT_EQ(graphBoxes(g)[0], "-0.02");
    EXPECT_EQ(graphBoxes(g)[1], "0.01");
    EXPECT_GE(value(g, "EDIT20") + value(g, "EDIT18") * divisions(g, "COMBO2"), 0.0075);
    const std::vector<std::string> inGraph = {"EDIT20", "EDIT18", "EDIT19", "EDIT22"};
    if (std::find(inGraph.begin(), inGraph.end(), GetParam()) != inGraph.end()) {
        FromTheReducedView::click(g, GetParam());
        EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
        return;
    }
    platform::FormWindow& e = evaluation(g);
    harness.restartDialogs();
    // Xi from about -0.011 to 0.008.
    EXPECT_LE(value(e, "EDIT31"), -0.011);
    EXPECT_GE(value(e, "EDIT31") + value(e, "EDIT32") * divisions(e, "COMBO7"), 0.008);
    EXPECT_LE(std::fabs(value(e, "EDIT31")), 0.05) << "within five times the largest Xi";
    FromTheReducedView::click(e, GetParam());
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
}

INSTANTIATE_TEST_SUITE_P(EveryBox, ThousandthsAtTwoDecimals,
                         ::testing::Values("EDIT20", "EDIT18", "EDIT19", "EDIT22", "EDIT28", "EDIT29", "EDIT30",
                                           "EDIT31", "EDIT32", "EDIT33"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// ---- the evaluation window's own rejection ----

// ΔpH with a far pair typed and calculated: the evaluation window rejects it
// and draws the pairs kept; its RETURN, a pick in its division lists and the
// graph window's RETURN after it refuse nothing nobody typed, and the graph
// window's RETURN goes back at once.
class AfterTheEvaluationsRejection : public OneScale {
protected:
    // The evaluation window, `first` done in it, then 正確さを評価する and its
    // 外れ値の棄却 はい, いいえ to saving.
    platform::FormWindow& rejectInEvaluation(GraphForm& g,
                                             const std::function<void(platform::FormWindow&)>& first = {})
    {
        platform::FormWindow& e = evaluation(g);
        harness.restartDialogs();
        if (first) first(e);
        tick(e, "CHECK3");
        EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
        EXPECT_TRUE(e.control("BUTTON27").enabled());
        shownBeforeRejection = evalBoxes(e);
        harness.restartDialogs();
        answerByTitle({{"外れ値棄却", Answer::Yes}, {"caution !", Answer::OK}, {"外れ値棄却データファイルの保存", Answer::No}});
        korvel::testing::userClick(e.control("BUTTON27").widget());
        settle();
        platform::dialogScript().whileShown = nullptr;
        EXPECT_TRUE(s.outliers.EVAL_OUTLIERS_REMOVED);
        EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
        harness.restartDialogs();
        return e;
    }

    std::vector<std::string> shownBeforeRejection;

    GraphForm& farPairGraph()
    {
        openDeltaPh();
        EXPECT_TRUE(enterAsUser(widget("EDIT1"), "-310.36"));
        EXPECT_TRUE(enterAsUser(widget("EDIT2"), "303.887"));
        calculate();
        return graphWindow();
    }
};

TEST_F(AfterTheEvaluationsRejection, ItsReturnAndTheGraphWindowsReturnRefuseNothing)
{
    GraphForm& g = farPairGraph();
    const std::vector<std::string> graphShown = graphBoxes(g);
    platform::FormWindow& e = rejectInEvaluation(g);
    // The pairs kept are drawn on scales of their own; the side file keeps
    // the scales of all pairs, the data set's.
    const std::vector<std::string> allPairs = shownBeforeRejection;
    EXPECT_NE(evalBoxes(e), allPairs);
    press(e, "BUTTON21");
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
    {
        using F = files::VscField;
        const files::SettingsFields f = files::readSettingsFile(s.vscPath()).fields;
        EXPECT_EQ((std::vector<std::string>{numeric::trim(f[F::EVAL_DIFF_X_MIN]), numeric::trim(f[F::EVAL_DIFF_X_INTERVAL]),
                                            numeric::trim(f[F::EVAL_DIFF_Y_INTERVAL]), numeric::trim(f[F::EVAL_RESID_X_MIN]),
                                            numeric::trim(f[F::EVAL_RESID_X_INTERVAL]),
                                            numeric::trim(f[F::EVAL_RESID_Y_INTERVAL])}),
                  allPairs);
    }
    ASSERT_FALSE(s.windows.FORM3_OBJECT);
    ASSERT_TRUE(g.isVisible());
    EXPECT_EQ(graphBoxes(g), graphShown);
    QApplication::setActiveWindow(&g);
    settle();
    harness.restartDialogs();
    press(g, "BUTTON7");
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
    EXPECT_FALSE(windows::graph::graphForm(*w) && windows::graph::graphForm(*w)->isVisible())
        << "one RETURN goes back";
}

class AfterTheEvaluationsRejectionAPick : public AfterTheEvaluationsRejection,
                                          public ::testing::WithParamInterface<const char*> {};

TEST_P(AfterTheEvaluationsRejectionAPick, InADivisionListRefusesNothing)
{
    GraphForm& g = farPairGraph();
    platform::FormWindow& e = rejectInEvaluation(g);
    auto* combo = static_cast<QComboBox*>(e.control(GetParam()).widget());
    const int before = combo->currentIndex();
    pickNext(e, GetParam());
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
    ASSERT_TRUE(s.windows.FORM3_OBJECT);
    EXPECT_NE(combo->currentIndex(), before) << "the item picked";
}

INSTANTIATE_TEST_SUITE_P(EveryList, AfterTheEvaluationsRejectionAPick, ::testing::ValuesIn(kEvalLists),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// The evaluation window's fields in the side file, in the order of its boxes.
std::vector<std::string> storedEvalScales(const std::string& side)
{
    using F = files::VscField;
    const files::SettingsFields f = files::readSettingsFile(side).fields;
    std::vector<std::string> t;
    for (F::Id k : {F::EVAL_DIFF_X_MIN, F::EVAL_DIFF_X_INTERVAL, F::EVAL_DIFF_Y_INTERVAL, F::EVAL_RESID_X_MIN,
                    F::EVAL_RESID_X_INTERVAL, F::EVAL_RESID_Y_INTERVAL})
        t.push_back(numeric::trim(f[k]));
    return t;
}

// The twelve ΔpH pairs and a thirteenth far from them, shown at two
// decimals; in the evaluation window an X interval typed for all thirteen,
// then its own rejection of the far pair. The twelve are drawn on a scale of
// their own in two decimals, which their bounds take (a largest difference
// of 0.006: a Y interval of 0.01, not the 0.10 beyond five times it). The
// first act after it refuses nothing: a click into a box or a pick in a
// division list, 正確さを評価する, 再計算, RETURN. Each that draws again draws
// all thirteen on their scale, the typed interval in it; RETURN leaves that
// scale in the side file.
class KeptPairsAtTwoDecimals : public AfterTheEvaluationsRejection {
protected:
    const std::vector<std::string> allPairs = {"-37501.00", "112586.19", "17986.00", "-37501.00", "37501.00", "0.66"};
    const std::vector<std::string> kept = {"-0.15", "0.04", "0.01", "-0.16", "0.04", "0.66"};

    platform::FormWindow& keptPairsWindow()
    {
        openDeltaPh();
        EXPECT_TRUE(enterAsUser(widget("EDIT1"), "150000.223"));
        EXPECT_TRUE(enterAsUser(widget("EDIT2"), "114.7"));
        calculate();
        korvel::testing::userClick(widget("RADIO3"));
        settle();
        GraphForm& g = graphWindow();
        platform::FormWindow& e = rejectInEvaluation(g, [this](platform::FormWindow& e) {
            enterInto(e, "EDIT29", "112586.193");
            EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
        });
        EXPECT_EQ(shownBeforeRejection, allPairs);
        EXPECT_EQ(evalBoxes(e), kept);
        return e;
    }
};

class AfterTheEvaluationsRejectionAtTwoDecimals : public KeptPairsAtTwoDecimals,
                                                  public ::testing::WithParamInterface<EvalAct> {};

TEST_P(AfterTheEvaluationsRejectionAtTwoDecimals, TheKeptPairsScaleIsOneTheirBoundsTakeAndNothingIsRefused)
{
    platform::FormWindow& e = keptPairsWindow();
    if (HasFailure()) return;

    const std::string act = GetParam().name;
    GetParam().act(*this, e);
    EXPECT_EQ(refusals(), 0) << act << ": " << ::testing::PrintToString(shown());
    if (act == "Return") {
        EXPECT_FALSE(s.windows.FORM3_OBJECT);
        EXPECT_EQ(storedEvalScales(s.vscPath()), allPairs);
        return;
    }
    ASSERT_TRUE(s.windows.FORM3_OBJECT);
    const bool drawsAgain = act.rfind("EDIT", 0) != 0;
    EXPECT_EQ(s.outliers.EVAL_OUTLIERS_REMOVED, !drawsAgain);
    EXPECT_EQ(evalBoxes(e), drawsAgain ? allPairs : kept);
}

INSTANTIATE_TEST_SUITE_P(EveryFirstAct, AfterTheEvaluationsRejectionAtTwoDecimals, ::testing::ValuesIn(evalActs()),
                         [](const ::testing::TestParamInfo<EvalAct>& i) { return std::string(i.param.name); });

// A value far beyond every bound typed into the difference X interval of
// the kept pairs' view is refused once. With Enter the refusal still draws
// all pairs again, and every box shows the scale they are drawn with. Left
// there, it waits through a click into another box, which judges nothing;
// 印刷 refuses it and draws nothing in the window, and the boxes keep the
// kept pairs' scale. Either way the box keeps its last accepted value and
// RETURN after it refuses nothing and leaves all pairs' scale in the side
// file.
class AfterTheEvaluationsRejectionARefusal : public KeptPairsAtTwoDecimals,
                                             public ::testing::WithParamInterface<bool> {};

TEST_P(AfterTheEvaluationsRejectionARefusal, ShowsTheScaleThePlotsAreDrawnWith)
{
    const bool enter = GetParam();
    platform::FormWindow& e = keptPairsWindow();
    if (HasFailure()) return;
    QWidget* box = e.control("EDIT29").widget();
    korvel::testing::userClick(box, QPoint(5, 5));
    ASSERT_TRUE(box->hasFocus());
    korvel::testing::userKey(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    ASSERT_TRUE(typeAtFocus(enter ? "99999999\n" : "99999999"));
    if (!enter) {
        korvel::testing::userClick(e.control("EDIT30").widget(), QPoint(5, 5));
        settle();
        EXPECT_EQ(refusals(), 0) << "at the click: " << ::testing::PrintToString(shown());
        EXPECT_EQ(numeric::trim(e.control("EDIT29").text()), "99999999");
        // 印 刷, and the preview's RETURN back to the window.
        press(e, "BUTTON22");
        ASSERT_TRUE(s.windows.FORM14_OBJECT);
        press(*s.windows.FORM14_OBJECT, "BUTTON63");
        QApplication::setActiveWindow(&e);
    }
    settle();
    EXPECT_EQ(refusals(), 1) << ::testing::PrintToString(shown());
    ASSERT_TRUE(s.windows.FORM3_OBJECT);
    EXPECT_EQ(s.outliers.EVAL_OUTLIERS_REMOVED, !enter) << "all pairs drawn again with Enter only";
    EXPECT_EQ(evalBoxes(e), enter ? allPairs : kept);
    harness.restartDialogs();
    press(e, "BUTTON21");
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
    ASSERT_FALSE(s.windows.FORM3_OBJECT);
    EXPECT_EQ(storedEvalScales(s.vscPath()), allPairs);
}

INSTANTIATE_TEST_SUITE_P(EnterOrLeft, AfterTheEvaluationsRejectionARefusal, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Enter" : "LeftThenPrint"; });

// Eleven pairs around zero; in the evaluation window a residual Y interval
// typed for all of them, then its own rejection. A value typed with Enter
// there is drawn with all pairs again, so it is judged for them: one their
// bounds refuse (12.1735, within the kept pairs' bound of 12.55, beyond all
// pairs' of 11.52) is refused and the box keeps the interval last accepted,
// which all pairs are drawn with; one they take is drawn and shown as typed.
// A refusal draws all pairs too: every box then shows their scales, those
// of before the rejection, not the kept pairs' (a difference X interval far
// beyond every bound, say).
TEST_F(AfterTheEvaluationsRejection, AValueEnteredIsJudgedForThePairsItIsDrawnWith)
{
    struct Case {
        const char* box;
        const char* typed;
        int refused;
        const char* shown;  // in EDIT33
    };
    const Case cases[] = {
        {"EDIT33", "12.1735", 1, "2.304"}, {"EDIT33", "11", 0, "11.000"}, {"EDIT29", "99999999", 1, "2.304"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        openFile("AROUND" + std::to_string(n++) + ".CSV",
                 "-0.0,0.3\r\n0.2,-0.0\r\n-0.00,-0.1\r\n+0,0.5\r\n1.5,0.000\r\n-2.1,-1.8\r\n3.4,3.9\r\n-4.2,-4.6\r\n"
                 "5.0,5.3\r\n0.,.0\r\n-0,2.2\r\n");
        // The accuracy switch off again, as the first window found it.
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIKA"), "0"));
        GraphForm& g = graphWindow();
        platform::FormWindow& e = rejectInEvaluation(g, [this](platform::FormWindow& e) {
            enterInto(e, "EDIT33", "-2.304");
            EXPECT_EQ(numeric::trim(e.control("EDIT33").text()), "2.304");
        });
        const std::vector<std::string> boxesKept = evalBoxes(e);
        ASSERT_EQ(boxesKept, (std::vector<std::string>{"-6.000", "3.000", "0.264", "-6.000", "3.000", "2.304"}));
        enterInto(e, c.box, c.typed);
        EXPECT_EQ(refusals(), c.refused) << ::testing::PrintToString(shown());
        EXPECT_FALSE(s.outliers.EVAL_OUTLIERS_REMOVED) << "all pairs drawn again";
        EXPECT_EQ(numeric::trim(e.control("EDIT33").text()), c.shown);
        if (c.refused) {
            EXPECT_EQ(evalBoxes(e), shownBeforeRejection);
        }
        harness.restartDialogs();
        press(e, "BUTTON21");
        EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
        ASSERT_FALSE(s.windows.FORM3_OBJECT);
        EXPECT_EQ(storedEvalScales(s.vscPath()).back(), c.shown);
        QApplication::setActiveWindow(&g);
        settle();
        press(g, "BUTTON7");
        harness.restartDialogs();
    }
}

// Ten pairs on a line and an eleventh the rejection takes out: all pairs'
// largest standardized residual is 2.631, the kept pairs' 1.485. A residual
// Y interval typed for all pairs (10, within 5 × 2.631) is beyond the kept
// pairs' bound: their view gives it way to their own automatic interval, so
// nothing the window shows there is refused, and all pairs keep the value
// typed for them, in the side file too.
class AfterTheEvaluationsRejectionAnIntervalOfAllPairs : public AfterTheEvaluationsRejection,
                                                         public ::testing::WithParamInterface<EvalAct> {};

TEST_P(AfterTheEvaluationsRejectionAnIntervalOfAllPairs, GivesWayToTheKeptPairsOwn)
{
    openFile("TEN.CSV", "10,10.2\r\n20,19.9\r\n30,30.3\r\n40,39.8\r\n50,50.1\r\n60,60.3\r\n70,70.2\r\n80,79.9\r\n"
                        "90,90.4\r\n100,99.7\r\n5,9\r\n");
    GraphForm& g = graphWindow();
    platform::FormWindow& e = rejectInEvaluation(g, [this](platform::FormWindow& e) {
        enterInto(e, "EDIT33", "10");
        EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
    });
    ASSERT_EQ(shownBeforeRejection.back(), "10.0");
    EXPECT_NE(numeric::trim(e.control("EDIT33").text()), "10.0");
    const std::string act = GetParam().name;
    GetParam().act(*this, e);
    EXPECT_EQ(refusals(), 0) << act << ": " << ::testing::PrintToString(shown());
    if (s.windows.FORM3_OBJECT) {
        if (!s.outliers.EVAL_OUTLIERS_REMOVED) {
            EXPECT_EQ(numeric::trim(e.control("EDIT33").text()), "10.0");
        }
    } else {
        EXPECT_EQ(storedEvalScales(s.vscPath()).back(), "10.0");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFirstAct, AfterTheEvaluationsRejectionAnIntervalOfAllPairs,
                         ::testing::ValuesIn(evalActs()),
                         [](const ::testing::TestParamInfo<EvalAct>& i) { return std::string(i.param.name); });

// ---- the side file's scales met by the pairs of its data file ----

// ΔpH with a thirteenth pair far from them typed and calculated, GRAPH and
// its RETURN: the side file now holds the scales of the thirteen pairs,
// while the data file still holds the twelve. The data file opened again
// with that side file, the twelve are drawn and shown on their own
// automatic scale, as when the side file held none; each main box takes its
// own text again with Enter, and GRAPH refuses nothing.
TEST_F(OneScale, StoredScalesTheOpenedPairsRefuseReadAsNotStored)
{
    constexpr const char* kMainBoxes[] = {"EDIT8", "EDIT7", "EDIT13", "EDIT12"};
    const auto mainBoxes = [this] { return boxes(*w, {"EDIT8", "EDIT7", "EDIT10", "EDIT13", "EDIT12", "EDIT15"}); };
    openDeltaPh();
    const std::vector<std::string> automatic = mainBoxes();
    ASSERT_TRUE(enterAsUser(widget("EDIT1"), "-310.36"));
    ASSERT_TRUE(enterAsUser(widget("EDIT2"), "303.887"));
    calculate();
    const std::vector<std::string> thirteen = mainBoxes();
    ASSERT_NE(thirteen, automatic);
    press(graphWindow(), "BUTTON7");
    ASSERT_TRUE(w->isVisible());
    const std::string side = s.vscPath();
    EXPECT_EQ(numeric::trim(files::readSettingsFile(side).fields[files::VscField::MAIN_X_MIN]), thirteen[0]);
    std::string stored;
    {
        std::ifstream in(side, std::ios::binary);
        stored.assign(std::istreambuf_iterator<char>(in), {});
    }

    // A declined save gives the side file back as it was opened; one the
    // session could not give back (it ended without its exit path) still
    // holds the thirteen pairs' scales when the file is opened next.
    platform::dialogScript().files = {path("DATA_F/DPH.CSV")};
    press(*w, "BUTTON2", {Answer::No});
    std::ofstream(side, std::ios::binary) << stored;
    harness.restartDialogs();
    platform::dialogScript().files = {path("DATA_F/DPH.CSV")};
    press(*w, "BUTTON2");
    ASSERT_EQ(s.data.PAIR_COUNT, 12);
    if (GraphForm* g = windows::graph::graphForm(*w); g && g->isVisible()) {
        QApplication::setActiveWindow(g);
        settle();
        press(*g, "BUTTON7");
    }
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(mainBoxes(), automatic);
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
    for (const char* box : kMainBoxes) {
        const std::string text = numeric::trim(w->control(box).text());
        enterInto(*w, box, text);
        EXPECT_EQ(refusals(), 0) << box << " " << text << ": " << ::testing::PrintToString(shown());
    }
    // The graph window draws the twelve on their scale too: GRAPH and its
    // RETURN refuse nothing.
    press(graphWindow(), "BUTTON7");
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
    EXPECT_EQ(mainBoxes(), automatic);
}

// A calculation since the graph window stored four divisions (λ's, with a
// pair corrected) puts the main window's back to five, which the window then
// opens on: a tick of an option or a refusal draws it again on the divisions
// it shows, not the four stored before, and every pair mean stays inside the
// difference plot.
TEST_F(OneScale, ARefusalDrawsTheDivisionsTheWindowShowsNotOlderStoredOnes)
{
    openFile("PLAIN.CSV", "11.1,14.3\r\n12.2,16.6\r\n13.3,18.9\r\n14.4,20.2\r\n15.5,22.5\r\n16.6,24.8\r\n"
                          "17.7,26.1\r\n18.8,28.4\r\n");
    korvel::testing::userPick(static_cast<QComboBox*>(w->control("COMBO1").widget()), 0);  // " 4"
    settle();
    ASSERT_EQ(s.mainGraph.AXIS_DIVISIONS, 4);
    press(graphWindow(), "BUTTON7");  // RETURN stores the window's settings
    ASSERT_EQ(numeric::trim(files::readSettingsFile(s.vscPath()).fields[files::VscField::GRAPH_DIFF_X_DIVISIONS]), "0");
    // The second pair's Y corrected to 382.406, then λ's Enter refused: its
    // recalculation takes the pair and puts the divisions back to five.
    clickRow(1);
    ASSERT_TRUE(enterAsUser(widget("EDIT2"), "382.406"));
    settle();
    harness.restartDialogs();
    platform::dialogScript().answers = {Answer::OK};
    ASSERT_TRUE(enterAsUser(widget("EDIT34"), "abc"));
    settle();
    platform::dialogScript().answers.clear();
    ASSERT_EQ(s.mainGraph.AXIS_DIVISIONS, 5) << "the recalculation's divisions";

    GraphForm& g = graphWindow();
    EXPECT_EQ(numeric::trim(g.control("COMBO2").text()), "5");
    const auto holdsMeans = [&](const char* when) {
        const double xMin = numeric::val(numeric::trim(g.text("EDIT20")));
        const double xMax = xMin + numeric::val(numeric::trim(g.text("EDIT18"))) *
                                       numeric::val(numeric::trim(g.control("COMBO2").text()));
        EXPECT_LE(xMin, (11.1 + 14.3) / 2) << when;
        EXPECT_GE(xMax, (12.2 + 382.406) / 2) << when;
    };
    holdsMeans("opened");
    // Nor does a tick, which draws the window again from its boxes.
    for (const char* option : {"CHECK1", "CHECK18"}) {
        SCOPED_TRACE(option);
        tick(g, option);
        EXPECT_EQ(numeric::trim(g.control("COMBO2").text()), "5");
        holdsMeans("after the tick");
    }
    harness.restartDialogs();
    enterInto(g, "EDIT22", "99999999");
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(numeric::trim(g.control("COMBO2").text()), "5");
    holdsMeans("after the refusal");
}

// The graph window's scales stored with a main scale made for other pairs
// (a pair typed, the window used, the pairs saved under another name) were
// made for those pairs too: once OPEN refuses the main scale, the graph
// window draws the pairs the file gives on their own scales, every residual
// inside its plot.
TEST_F(OneScale, TheWindowsScalesStoredForOtherPairsGiveWayWithTheMainScale)
{
    const char* const kEdgeFile =
        "0.8000,0.7787\r\n0.8768,0.8966\r\n0.9536,0.9305\r\n1.0207,1.0414\r\n1.0975,1.0789\r\n"
        "1.1743,1.1985\r\n1.2414,1.2195\r\n1.3182,1.3387\r\n1.3853,1.3625\r\n1.4621,1.4812\r\n"
        "1.5389,1.5149\r\n1.6060,1.6274\r\n1.6828,1.6629\r\n1.7596,1.6593\r\n1.8267,1.8493\r\n"
        "1.9035,1.8827\r\n1.9706,1.9939\r\n2.0474,2.0257\r\n2.1242,2.1430\r\n2.1913,2.1684\r\n"
        "2.2681,2.2870\r\n";
    openFile("EDGE.CSV", kEdgeFile);
    const std::string edge = s.data.DATA_FILE_PATH;
    ASSERT_TRUE(enterAsUser(widget("EDIT1"), "399791.91"));
    ASSERT_TRUE(typeAtFocus("1.5149\n"));
    calculate();
    ASSERT_EQ(s.data.PAIR_COUNT, 22);
    press(graphWindow(), "BUTTON7");  // RETURN stores the window's scales of the 22
    const std::string edgeSide = s.vscPath();
    const std::string stored =
        numeric::trim(files::readSettingsFile(edgeSide).fields[files::VscField::GRAPH_RESID_Y_INTERVAL]);
    ASSERT_FALSE(stored.empty());
    // The 22 saved under another name: EDGE's side file keeps what the
    // session stored in it while EDGE was open.
    platform::dialogScript().files = {path("DATA_F/A.CSV")};
    press(*w, "BUTTON3");
    ASSERT_EQ(numeric::trim(files::readSettingsFile(edgeSide).fields[files::VscField::GRAPH_RESID_Y_INTERVAL]), stored);

    harness.restartDialogs();
    platform::dialogScript().files = {edge};
    press(*w, "BUTTON2", {Answer::No});  // OPEN of EDGE.CSV, which never held the pair typed
    ASSERT_EQ(s.data.PAIR_COUNT, 21);
    GraphForm& g = graphWindow();
    const double reach = numeric::val(numeric::trim(g.text("EDIT22"))) *
                         numeric::val(numeric::trim(g.control("COMBO4").text()));
    EXPECT_GE(reach, 3.0256) << "1.7596 | 1.6593 lies 3.026 below the line of the 21; stored " << stored;
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
}

// A scale the program made at no decimals stays those pairs' at three, and
// the window takes an interval by the bounds it gives: SAVE stores it, and
// OPEN gives it back with its decimals and its titles. A side file whose
// scale no scale of the opened pairs would let the window take still gives
// way to their automatic scale, with its titles.
TEST_F(OneScale, AScaleTakenInMoreDecimalsComesBackAtOpenWithItsTitles)
{
    using windows::main::form::decimalsButton;
    openFile("EDGE.CSV", "0.8000,0.7787\r\n1.3853,1.3625\r\n2.2681,2.2870\r\n");
    tick(*w, decimalsButton(0).c_str());
    tick(*w, decimalsButton(3).c_str());
    ASSERT_EQ(numeric::trim(w->control("EDIT10").text()), "5.000");
    enterInto(*w, "EDIT7", "24.000");
    enterInto(*w, "EDIT6", "Method B");
    ASSERT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
    const std::string saved = path("DATA_F/END.CSV");
    platform::dialogScript().files = {saved};
    press(*w, "BUTTON3");
    ASSERT_EQ(s.data.DATA_FILE_PATH, saved);

    const auto reopen = [&] {
        harness.restartDialogs();
        platform::dialogScript().files = {saved};
        press(*w, "BUTTON2", {Answer::No});
        ASSERT_EQ(s.data.PAIR_COUNT, 3);
    };
    reopen();
    EXPECT_TRUE(w->control(decimalsButton(3)).checked());
    EXPECT_EQ(boxes(*w, {"EDIT8", "EDIT7", "EDIT10"}), (std::vector<std::string>{"0.000", "24.000", "120.000"}));
    EXPECT_EQ(boxes(*w, {"EDIT6", "EDIT9", "EDIT11", "EDIT14"}),
              (std::vector<std::string>{"Method B", "Method B", "Y-axis", "Y-axis"}));

    // The same side file with an interval no scale of these pairs has.
    files::SettingsFields f = files::readSettingsFile(s.vscPath()).fields;
    f[files::VscField::MAIN_X_INTERVAL] = "99999.000";
    ASSERT_TRUE(files::writeSettingsFile(s.vscPath(), f).ok);
    reopen();
    EXPECT_EQ(boxes(*w, {"EDIT8", "EDIT7", "EDIT10"}), (std::vector<std::string>{"0.0000", "0.5443", "2.7215"}));
    EXPECT_EQ(boxes(*w, {"EDIT6", "EDIT11"}), (std::vector<std::string>{"Method B", "Y-axis"}));
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
}

// A scale the user typed for the pairs, inside the bounds the check gives
// them on the program's own scale, is his: saved and opened again, it is
// drawn and shown as typed, and refused no more than when it was typed.
TEST_F(OneScale, AStoredScaleTheCheckTookForThePairsIsDrawnAgain)
{
    const auto mainBoxes = [this] { return boxes(*w, {"EDIT8", "EDIT7", "EDIT10", "EDIT13", "EDIT12", "EDIT15"}); };
    openFile("TWO.CSV", "182,123.5\r\n0,78.211\r\n");
    enterInto(*w, "EDIT13", "-696.0");
    const std::vector<std::string> typed = mainBoxes();
    ASSERT_EQ(typed[3], "-696.000");
    harness.restartDialogs();
    platform::dialogScript().files = {path("DATA_F/TWO.CSV")};
    answerByTitle({{"保存", Answer::Yes}});
    press(*w, "BUTTON2");
    platform::dialogScript().whileShown = nullptr;
    ASSERT_EQ(s.data.PAIR_COUNT, 2);
    EXPECT_EQ(mainBoxes(), typed);
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
}

// ---- a pair far from the others ----

// ΔpH with a thirteenth pair far from the others along X, λ 2: the X error
// variance is some 1e-14 of varX there, yet the pairs are no line, so the
// evaluation window opens, and its residual plot gets a Y interval its own
// check takes, so its RETURN refuses nothing.
class AFarPair : public OneScale, public ::testing::WithParamInterface<const char*> {};

TEST_P(AFarPair, LeavesTheResidualIntervalOneTheEvaluationWindowTakes)
{
    openDeltaPh();
    type("EDIT2", "400.1");
    ASSERT_TRUE(enterAsUser(widget("EDIT1"), GetParam()));
    ASSERT_TRUE(enterAsUser(widget("EDIT34"), "2"));
    harness.restartDialogs();
    GraphForm& g = graphWindow();
    platform::FormWindow& e = evaluation(g);
    EXPECT_EQ(refusals(), 0) << ::testing::PrintToString(shown());
    harness.restartDialogs();
    const std::string residual = numeric::trim(e.control("EDIT33").text());
    press(e, "BUTTON21");
    EXPECT_EQ(refusals(), 0) << "residual Y interval " << residual << " " << ::testing::PrintToString(shown());
    EXPECT_FALSE(s.windows.FORM3_OBJECT);
}

INSTANTIATE_TEST_SUITE_P(AlongX, AFarPair, ::testing::Values("19826.524", "991326.223"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return i.index == 0 ? std::string("TwentyThousand") : std::string("NearAMillion");
                         });

}  // namespace
