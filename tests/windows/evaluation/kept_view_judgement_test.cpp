// After the evaluation window's own rejection a value typed into a box is
// judged once, for the pairs the window draws it with next (all of them: every
// drawing after the rejection draws all pairs, and RETURN leaves the value to
// be drawn with them), by whichever command takes it: Enter, RETURN (also
// after a click into another box, which judges nothing), a pick in a division
// list, 印刷 (whose pages draw
// the kept pairs on the boxes as the user set them), 再計算 (はい draws all
// pairs on new samples, いいえ draws nothing), either 更新, the accuracy
// switch. What one way accepts no later act refuses; what one refuses stays
// refused, and RETURN stores the value last accepted. Every act goes in as a
// user's does: OPEN, GRAPH, the mouse and the keys.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"
#include "windows/graph/main_path_fixture.h"

namespace korvel {
namespace {

using platform::Answer;
using windows::graph::GraphForm;

// Eleven pairs around zero written every way a number can be; the
// evaluation window rejects 0.2,-0.0 and 1.5,0.000 (each a relative
// difference of 1).
constexpr const char* kAroundZero =
    "-0.0,0.3\r\n0.2,-0.0\r\n-0.00,-0.1\r\n+0,0.5\r\n1.5,0.000\r\n-2.1,-1.8\r\n"
    "3.4,3.9\r\n-4.2,-4.6\r\n5.0,5.3\r\n0.,.0\r\n-0,2.2\r\n";

constexpr const char* kBoxes[] = {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"};

enum class Way {
    FocusThenReturn,
    Enter,
    Return,
    Pick,
    Print,
    Recalc,
    RecalcDeclined,
    UpdateDiff,
    UpdateResid,
    Accuracy
};

struct Row {
    const char* name;
    const char* box;
    const char* typed;
    // The value as the box shows it once accepted; null: refused.
    const char* accepted;
};

struct Case {
    Row row;
    Way way;
};

class KeptView : public testing::MainPathFixture {
protected:
    void SetUp() override
    {
        MainPathFixture::SetUp();
        openWithEvaluationsOff();
    }

    static size_t indexOf(const char* box)
    {
        size_t i = 0;
        while (i + 1 < std::size(kBoxes) && std::string(kBoxes[i]) != box) ++i;
        return i;
    }
    static std::vector<std::string> boxes(platform::FormWindow& e)
    {
        std::vector<std::string> t;
        for (const char* b : kBoxes) t.push_back(numeric::trim(e.control(b).text()));
        return t;
    }
    static std::string stored(const std::string& side, const char* box)
    {
        using F = files::VscField;
        const F::Id fields[] = {F::EVAL_DIFF_X_MIN,  F::EVAL_DIFF_X_INTERVAL,  F::EVAL_DIFF_Y_INTERVAL,
                                F::EVAL_RESID_X_MIN, F::EVAL_RESID_X_INTERVAL, F::EVAL_RESID_Y_INTERVAL};
        return numeric::trim(files::readSettingsFile(side).fields[fields[indexOf(box)]]);
    }

    // OPEN, GRAPH, 測定法の比較実験評価 はい; -2.304 Enter into the residual Y
    // interval; 正確さを評価する, 外れ値の棄却 はい, いいえ to saving.
    platform::FormWindow& keptView()
    {
        openFile("AROUND.CSV", kAroundZero);
        GraphForm& g = graphWindow();
        platform::FormWindow& e = evaluation(g);
        harness.restartDialogs();
        EXPECT_TRUE(enterAsUser(e.control("EDIT33").widget(), "-2.304"));
        EXPECT_EQ(numeric::trim(e.control("EDIT33").text()), "2.304");
        tick(e, "CHECK3");
        beforeRejection = boxes(e);
        answerByTitle(
            {{"外れ値棄却", Answer::Yes}, {"caution !", Answer::OK}, {"外れ値棄却データファイルの保存", Answer::No}});
        testing::userClick(e.control("BUTTON27").widget());
        settle();
        platform::dialogScript().whileShown = nullptr;
        EXPECT_TRUE(s.outliers.EVAL_OUTLIERS_REMOVED);
        EXPECT_EQ(refusals(), 0);
        EXPECT_EQ(boxes(e), kept);
        harness.restartDialogs();
        return e;
    }

    std::vector<std::string> beforeRejection;
    const std::vector<std::string> kept = {"-6.000", "3.000", "0.264", "-6.000", "3.000", "2.304"};
};

class KeptViewJudgement : public KeptView, public ::testing::WithParamInterface<Case> {};

TEST_P(KeptViewJudgement, AValueIsJudgedOnceForThePairsItIsDrawnWithNext)
{
    const Row& row = GetParam().row;
    const Way way = GetParam().way;
    platform::FormWindow& e = keptView();
    if (HasFailure()) return;

    // A click into the box, its text selected and the value typed over it.
    QWidget* box = e.control(row.box).widget();
    testing::userClick(box, QPoint(5, 5));
    ASSERT_TRUE(box->hasFocus());
    testing::userKey(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    ASSERT_TRUE(typeAtFocus(row.typed));
    ASSERT_EQ(refusals(), 0);
    switch (way) {
    case Way::FocusThenReturn:
        // The click judges nothing: the value waits as typed for RETURN.
        testing::userClick(e.control("EDIT28").widget(), QPoint(5, 5));
        settle();
        EXPECT_EQ(refusals(), 0) << "at the click";
        EXPECT_EQ(numeric::trim(e.control(row.box).text()), row.typed);
        press(e, "BUTTON21");
        break;
    case Way::Enter: ASSERT_TRUE(typeAtFocus("\n")); break;
    case Way::Return: press(e, "BUTTON21"); break;
    case Way::Pick: testing::userPickNext(static_cast<QComboBox*>(e.control("COMBO5").widget())); break;
    case Way::Print:
        // 印 刷, and the preview's RETURN back to the window.
        press(e, "BUTTON22");
        ASSERT_TRUE(s.windows.FORM14_OBJECT);
        press(*s.windows.FORM14_OBJECT, "BUTTON63");
        ASSERT_FALSE(s.windows.FORM14_OBJECT && s.windows.FORM14_OBJECT->isVisible());
        QApplication::setActiveWindow(&e);
        break;
    case Way::Recalc:
    case Way::RecalcDeclined:
        answerByTitle({{"再計算", way == Way::Recalc ? Answer::Yes : Answer::No}});
        press(e, "BUTTON25");
        platform::dialogScript().whileShown = nullptr;
        break;
    case Way::UpdateDiff: press(e, "BUTTON23"); break;
    case Way::UpdateResid: press(e, "BUTTON24"); break;
    // Off again: it was switched on for the rejection.
    case Way::Accuracy: tick(e, "CHECK3"); break;
    }
    settle();
    EXPECT_EQ(refusals(), row.accepted ? 0 : 1) << "one judgement";
    // A refused value leaves the box its last accepted text: the kept pairs'
    // where the window drew nothing, that of all pairs where it drew them
    // again.
    const bool keptShown = way == Way::Print || way == Way::RecalcDeclined;
    const size_t i = indexOf(row.box);
    const std::string drawnWith = keptShown ? kept[i] : beforeRejection[i];
    const std::string expected = row.accepted ? row.accepted : drawnWith;

    // The acts after it refuse nothing: a click into another box, RETURN.
    if (s.windows.FORM3_OBJECT) {
        EXPECT_EQ(s.outliers.EVAL_OUTLIERS_REMOVED, keptShown) << "the kept pairs' view stands until a drawing";
        EXPECT_EQ(numeric::trim(e.control(row.box).text()), expected);
        harness.restartDialogs();
        testing::userClick(e.control("EDIT31").widget(), QPoint(5, 5));
        settle();
        EXPECT_EQ(numeric::trim(e.control(row.box).text()), expected);
        press(e, "BUTTON21");
        EXPECT_EQ(refusals(), 0);
    }
    ASSERT_FALSE(s.windows.FORM3_OBJECT);
    EXPECT_EQ(stored(s.vscPath(), row.box), row.accepted ? row.accepted : beforeRejection[i]);
}

// The kept pairs bound the residual Y interval at 12.55 (five times their
// largest standardized residual), all pairs at 11.52; the residual X
// interval at 23.626 and 24.29 (five times the largest Xi).
constexpr Row kRows[] = {
    {"BeyondAllPairsWithinTheKept", "EDIT33", "12.1735", nullptr},
    {"WithinBoth", "EDIT33", "11", "11.000"},
    {"BeyondBoth", "EDIT33", "13", nullptr},
    {"WithinAllPairsBeyondTheKept", "EDIT32", "24", "24.000"},
    {"BeyondEveryBound", "EDIT29", "99999999", nullptr},
};

std::vector<Case> cases()
{
    std::vector<Case> c;
    for (const Row& r : kRows)
        for (Way w : {Way::FocusThenReturn, Way::Enter, Way::Return, Way::Pick, Way::Print, Way::Recalc,
                      Way::RecalcDeclined, Way::UpdateDiff, Way::UpdateResid, Way::Accuracy})
            c.push_back({r, w});
    return c;
}

std::string caseName(const ::testing::TestParamInfo<Case>& i)
{
    const char* ways[] = {"FocusThenReturn", "Enter",          "Return",     "Pick",        "Print",
                          "Recalc",          "RecalcDeclined", "UpdateDiff", "UpdateResid", "Accuracy"};
    return std::string(i.param.row.name) + "_" + ways[int(i.param.way)];
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, KeptViewJudgement, ::testing::ValuesIn(cases()), caseName);

// An Enter on the value the view of the pairs kept shows makes it the
// user's, though its number is the one the program made for them: all pairs
// are drawn again, every other box on their own scale, and the difference Y
// interval stays the user's zoom, the pair rejected (60 | 75, 15 apart) off
// the plot; RETURN stores it. Eight pairs whose kept ones lie within 0.3 of
// each other: their difference Y interval is 0.1, that of all pairs 2.0.
TEST_F(KeptView, AnEnterOnTheValueTheViewShowsKeepsItAsTheUsersZoomForAllPairs)
{
    openFile("OUTLIER.CSV", "10,10.2\r\n20,19.9\r\n30,30.3\r\n40,39.8\r\n50,50.1\r\n60,75\r\n70,70.2\r\n80,79.9\r\n");
    GraphForm& g = graphWindow();
    platform::FormWindow& e = evaluation(g);
    harness.restartDialogs();
    tick(e, "CHECK3");
    const std::vector<std::string> allPairs = boxes(e);
    answerByTitle(
        {{"外れ値棄却", Answer::Yes}, {"caution !", Answer::OK}, {"外れ値棄却データファイルの保存", Answer::No}});
    testing::userClick(e.control("BUTTON27").widget());
    settle();
    platform::dialogScript().whileShown = nullptr;
    ASSERT_TRUE(s.outliers.EVAL_OUTLIERS_REMOVED);
    ASSERT_EQ(numeric::trim(e.control("EDIT30").text()), "0.1");
    ASSERT_EQ(allPairs[2], "2.0");
    harness.restartDialogs();

    QWidget* box = e.control("EDIT30").widget();
    testing::userClick(box, QPoint(5, 5));
    ASSERT_TRUE(box->hasFocus());
    ASSERT_TRUE(typeAtFocus("\n"));
    settle();
    EXPECT_EQ(refusals(), 0);
    EXPECT_FALSE(s.outliers.EVAL_OUTLIERS_REMOVED) << "drawn again with all pairs";
    std::vector<std::string> zoomed = allPairs;
    zoomed[2] = "0.1";
    EXPECT_EQ(boxes(e), zoomed);
    const auto* divisions = static_cast<QComboBox*>(e.control("COMBO6").widget());
    const double reach = numeric::val(numeric::trim(e.control("EDIT30").text())) *
                         numeric::val(numeric::trim(divisions->currentText().toStdString()));
    EXPECT_LT(reach, 15) << "the user's zoom leaves the pair rejected, 60 | 75, off the plot";
    press(e, "BUTTON21");
    ASSERT_FALSE(s.windows.FORM3_OBJECT);
    EXPECT_EQ(stored(s.vscPath(), "EDIT30"), "0.1");
}

}  // namespace
}  // namespace korvel
