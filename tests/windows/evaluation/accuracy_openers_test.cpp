/*
 * Presses the evaluation window's two opener buttons and checks the window each one opens, the
 * state of the scale boxes and the disabling of the evaluation window. Pairs and results are put
 * straight into the shared state, which must happen before openEval. Each opened window is closed
 * by its own button, which enables the evaluation window for the next press.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "windows/accuracy/accuracy_windows.h"
#include "eval_fixture.h"
#include "support/record_writer.h"

using korvel::testing::EvalFixture;

namespace {

class AccuracyOpeners : public EvalFixture {
protected:
    void press(platform::FormWindow& win, const char* button)
    {
        // click() does nothing on a disabled button, so the opener must be enabled first.
        static_cast<QAbstractButton*>(win.control(button).widget())->click();
        settle();
    }
};

TEST_F(AccuracyOpeners, BothButtonsOpenTheirWindowOverTheEvaluationWindow)
{
    s.data.PAIR_COUNT = 6;
    // The first element spells out std::pair so that the list's type can be deduced.
    for (auto [x, y] : {std::pair{10.0, 10.5}, {20.0, 20.1}, {30.0, 31.2}, {40.0, 39.5}, {50.0, 50.9}, {60.0, 60.2}})
        s.data.PAIR_TABLE.push_back({x, y});
    korvel::testing::calcRun(s).PEARSON_SIGNIF = "( p<0.001 )";
    korvel::testing::calcRun(s).PEARSON_R = 0.9995;
    windows::evaluation::EvalForm& f = openEval();
    readyTheOpeners(f);

    // No: nothing opens and the boxes keep their selection.
    f.control("EDIT28").selectAll();
    // Cleared so that messageTitles reports this press alone.
    platform::dialogScript().shown.clear();
    platform::dialogScript().answers = {platform::Answer::No};
    press(f, "BUTTON72");
    EXPECT_EQ(messageTitles(), (std::vector<std::string>{"直線回帰式による正確さの評価"}));
    EXPECT_EQ(s.windows.FORM7_OBJECT, nullptr);
    EXPECT_TRUE(f.windowEnabled());
    EXPECT_FALSE(f.control("EDIT28").selectedText().empty());

    // The structural window: the scale check re-shows only the intervals,
    // the tidy-up clears the selections, the window covers FORM3.
    showInForce(f, "EDIT29", "5");
    f.control("EDIT28").selectAll();
    press(f, "BUTTON36");
    // Stops the test here on null, as the pointer is dereferenced below.
    ASSERT_NE(s.windows.FORM8_OBJECT, nullptr);
    EXPECT_EQ(f.text("EDIT29"), "5.00");
    EXPECT_EQ(f.text("EDIT28"), "10");
    EXPECT_TRUE(f.control("EDIT28").selectedText().empty());
    EXPECT_FALSE(f.windowEnabled());
    EXPECT_TRUE(s.windows.FORM8_OBJECT->isVisible());
    press(*s.windows.FORM8_OBJECT, "BUTTON37");
    EXPECT_EQ(s.windows.FORM8_OBJECT, nullptr);
    EXPECT_TRUE(f.windowEnabled());

    // Same button as in the refused case: only the answer differs.
    platform::dialogScript().answers = {platform::Answer::Yes};
    press(f, "BUTTON72");
    ASSERT_NE(s.windows.FORM7_OBJECT, nullptr);
    EXPECT_FALSE(f.windowEnabled());
    press(*s.windows.FORM7_OBJECT, "BUTTON34");
    EXPECT_TRUE(f.windowEnabled());
}

}  // namespace
