// Data in thousandths (pH differences) in the evaluation window: its
// intervals are kept by every command, and the count typed into the
// replications box is the count the run makes.
#include "eval_fixture.h"

#include "support/user_input.h"

using korvel::testing::EvalFixture;

namespace korvel {
namespace {

using F = files::VscField;
using windows::evaluation::EvalForm;

class EvalSmallUnit : public EvalFixture {
protected:
    // At `decimals` 1 the side file holds the least scales one decimal shows.
    EvalForm& start(int decimals = 3)
    {
        s.data.DECIMAL_PLACES = decimals;
        // The guides the graph window and the run leave for twelve ΔpH pairs.
        diffScale().xHigh = -0.0105;
        diffScale().xLow = -0.148;
        diffScale().yLargest = 0.006;
        residScale().xHigh = -0.0105;
        residScale().xLow = -0.148;
        residScale().yLargest = 1.9;
        if (decimals == 1)
            writeSide({{F::GRAPH_DIFF_X_MIN, "-0.2"},
                       {F::GRAPH_DIFF_X_INTERVAL, "0.1"},
                       {F::GRAPH_DIFF_Y_INTERVAL, "0.1"},
                       {F::MAIN_X_MIN, "-0.2"},
                       {F::MAIN_X_INTERVAL, "0.1"},
                       {F::GRAPH_RESID_Y_INTERVAL, "0.5"}});
        else
            writeSide({{F::GRAPH_DIFF_X_MIN, "-0.150"},
                       {F::GRAPH_DIFF_X_INTERVAL, "0.030"},
                       {F::GRAPH_DIFF_Y_INTERVAL, "0.001"},
                       {F::MAIN_X_INTERVAL, "0.030"},
                       {F::GRAPH_RESID_Y_INTERVAL, "0.500"}});
        EvalForm& f = openEval();
        f.show();
        QApplication::setActiveWindow(&f);
        settle();
        platform::dialogScript().shown.clear();
        runs.clear();
        return f;
    }
};

TEST_F(EvalSmallUnit, AThousandReplicationsRunAndTheIntervalsStay)
{
    EvalForm& f = start();
    ASSERT_EQ(f.text("EDIT30"), "0.001");

    // A click into the count, the keys of 1000, Enter and yes.
    korvel::testing::userClick(f.control("EDIT35").widget(), QPoint(5, 5));
    ASSERT_TRUE(f.control("EDIT35").widget()->hasFocus());
    EXPECT_TRUE(messageTitles().empty()) << platform::dialogScript().shown.front().text;
    EXPECT_EQ(f.text("EDIT30"), "0.001");
    QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(f.control("EDIT35").widget(), &all);
    ASSERT_TRUE(typeAtFocus("1000"));
    EXPECT_TRUE(messageTitles().empty()) << platform::dialogScript().shown.front().text;
    EXPECT_EQ(f.text("EDIT35"), "1000");
    platform::dialogScript().answers = {platform::Answer::Yes};
    ASSERT_TRUE(typeAtFocus("\n"));
    EXPECT_EQ(messageTitles(), std::vector<std::string>{"再計算"});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].mode, 0);
    EXPECT_EQ(runs[0].edit35, "1000");

    // The commands after it judge the same boxes and refuse none of them.
    platform::dialogScript().shown.clear();
    QApplication::setActiveWindow(&f);
    settle();
    korvel::testing::userClick(f.control("BUTTON23").widget());
    korvel::testing::userClick(f.control("LIST3").widget());
    EXPECT_TRUE(messageTitles().empty()) << platform::dialogScript().shown.front().text;
    EXPECT_EQ(f.text("EDIT30"), "0.001");
    EXPECT_EQ(side()[F::EVAL_DIFF_Y_INTERVAL], "0.001");
}

// Shown at one decimal, the least interval the boxes show (0.1, beyond
// 5 x the largest difference 0.006) is the window's own: a click into each
// box refuses nothing.
TEST_F(EvalSmallUnit, TheLeastIntervalOfTheDecimalsInUseIsNotRefused)
{
    EvalForm& f = start(1);
    ASSERT_EQ(f.text("EDIT30"), "0.1");
    for (const windows::evaluation::EvalBox& b : windows::evaluation::kEvalBoxes) {
        SCOPED_TRACE(b.name);
        korvel::testing::userClick(f.control(b.name).widget(), QPoint(5, 5));
        settle();
        EXPECT_TRUE(messageTitles().empty()) << platform::dialogScript().shown.front().text;
        platform::dialogScript().shown.clear();
    }
    EXPECT_EQ(f.text("EDIT30"), "0.1");
}

TEST_F(EvalSmallUnit, IntervalsTheDataNeedAreKeptByEnter)
{
    EvalForm& f = start();
    for (const auto& [typed, shown] : {std::pair{"0.002", "0.002"}, {"0.003", "0.003"}, {"0.001", "0.001"}}) {
        SCOPED_TRACE(typed);
        QApplication::setActiveWindow(&f);
        settle();
        ASSERT_TRUE(enterAsUser(f.control("EDIT30").widget(), typed));
        EXPECT_TRUE(messageTitles().empty()) << platform::dialogScript().shown.front().text;
        EXPECT_EQ(f.text("EDIT30"), shown);
        EXPECT_EQ(runs.back().storedFields[F::EVAL_DIFF_Y_INTERVAL], shown);
    }
}

// A value left in a box is judged as the box will show it: 5.8152 against
// a largest residual of 1.199 (bound 5.995) shows as 6 at no decimals, and
// the next command refuses it once; the click after typing it judges
// nothing, and nothing after refuses the text put back.
TEST_F(EvalSmallUnit, AValueIsJudgedAsItWillBeShown)
{
    // Four pairs 301,412 / 305,433 / 302,409 / 310,455 at no decimals.
    s.data.DECIMAL_PLACES = 0;
    diffScale().xHigh = 382.5;
    diffScale().xLow = 355.5;
    diffScale().yLargest = 145;
    residScale().xHigh = 382.5;
    residScale().xLow = 355.5;
    residScale().yLargest = 1.199;
    writeSide({{F::GRAPH_DIFF_X_MIN, "350"},
               {F::GRAPH_DIFF_X_INTERVAL, "10"},
               {F::GRAPH_DIFF_Y_INTERVAL, "20"},
               {F::MAIN_X_INTERVAL, "10"},
               {F::GRAPH_RESID_Y_INTERVAL, "1"}});
    EvalForm& f = openEval();
    f.show();
    QApplication::setActiveWindow(&f);
    settle();
    ASSERT_EQ(f.text("EDIT33"), "1");
    korvel::testing::userClick(f.control("EDIT33").widget(), QPoint(5, 5));
    // The click refuses nothing nobody typed.
    EXPECT_TRUE(messageTitles().empty());
    platform::dialogScript().shown.clear();
    QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(f.control("EDIT33").widget(), &all);
    ASSERT_TRUE(typeAtFocus("5.8152"));
    korvel::testing::userClick(f.control("EDIT32").widget(), QPoint(5, 5));
    EXPECT_TRUE(messageTitles().empty());
    EXPECT_EQ(f.text("EDIT33"), "5.8152");
    click(f, "BUTTON24");
    EXPECT_EQ(messageTitles(), std::vector<std::string>{"BAD DATA"});
    EXPECT_EQ(f.text("EDIT33"), "1");
    korvel::testing::userClick(f.control("EDIT31").widget(), QPoint(5, 5));
    click(f, "BUTTON24");
    EXPECT_EQ(messageTitles(), std::vector<std::string>{"BAD DATA"}) << "what stays is never refused after";
    EXPECT_EQ(f.text("EDIT33"), "1");
}

// A value typed and left for another box waits, judged by nothing until
// the next command, which accepts it: a value refused in that box later puts
// it back, not the one the window opened with.
TEST_F(EvalSmallUnit, AValueLeftAndAcceptedByTheNextCommandIsWhatARefusalPutsBack)
{
    EvalForm& f = start();
    ASSERT_EQ(f.text("EDIT30"), "0.001");
    QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    const auto typeAndLeave = [&](const char* text) {
        korvel::testing::userClick(f.control("EDIT30").widget(), QPoint(5, 5));
        QApplication::sendEvent(f.control("EDIT30").widget(), &all);
        ASSERT_TRUE(typeAtFocus(text));
        korvel::testing::userClick(f.control("EDIT31").widget(), QPoint(5, 5));
    };
    typeAndLeave("0.002");
    EXPECT_TRUE(messageTitles().empty()) << platform::dialogScript().shown.front().text;
    EXPECT_EQ(f.text("EDIT30"), "0.002");
    EXPECT_EQ(side()[F::EVAL_DIFF_Y_INTERVAL], "") << "nothing stores a text no command has judged";
    click(f, "BUTTON23");
    EXPECT_TRUE(messageTitles().empty()) << platform::dialogScript().shown.front().text;
    EXPECT_EQ(side()[F::EVAL_DIFF_Y_INTERVAL], "0.002");
    typeAndLeave("9");
    EXPECT_TRUE(messageTitles().empty()) << platform::dialogScript().shown.front().text;
    EXPECT_EQ(f.text("EDIT30"), "9");
    click(f, "BUTTON23");
    EXPECT_EQ(messageTitles(), std::vector<std::string>{"BAD DATA"});
    EXPECT_EQ(f.text("EDIT30"), "0.002");
    EXPECT_EQ(side()[F::EVAL_DIFF_Y_INTERVAL], "0.002");
}

}  // namespace
}  // namespace korvel
