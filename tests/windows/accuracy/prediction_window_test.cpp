/*
 * Drives the predicted-values window from the main window's BUTTON31: whether it opens, what it
 * draws, how its two input boxes answer and how it gives control back. EDIT39 predicts into EDIT41
 * on the regression line, EDIT40 into EDIT42 on the Deming line, and Enter moves the focus between
 * the two inputs. The pairs and the significance text go straight into the session's records and
 * must be there before the button is clicked. Messages are read back from the dialog script, whose
 * list a test clears before checking a new case.
 */
#include <gtest/gtest.h>

#include "windows/accuracy/fit_lines.h"
#include "accuracy_fixture.h"
#include "windows/main/form/main_form.h"
#include "present/plot/accuracy_text.h"
#include "support/record_writer.h"

using korvel::testing::AccuracyFixture;

namespace {

class PredictionWindowTest : public AccuracyFixture {
protected:
    // Does not check that the window came up; a refusal leaves form6() null. The main form is
    // returned so that a test can follow its enabled state.
    windows::main::form::MainForm& openPrediction()
    {
        auto& m = open();
        putPairs({{1, 2}, {2, 3}, {3, 5}});
        korvel::testing::calcRun(s).PEARSON_SIGNIF = "( N.S. )";
        click("BUTTON31");
        return m;
    }
};

TEST_F(PredictionWindowTest, RefusesDataWithoutBothLines)
{
    auto& m = open();
    click("BUTTON31");
    ASSERT_EQ(shownTitles(), (std::vector<std::string>{"NOT CALCULATE"}));
    EXPECT_EQ(lastBox().text, "相関分析・未計算！！　" + std::string(11, ' ') + "\r\n\r\n" +
                                  "( 必要なデータがありません )" + std::string(16, ' ') + "\r\n\r\n");

    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> pairs;
        const char* text;
    };
    // Each set fails a different need of the fit. With X all 7.5 the spread of X is 0, so a slope
    // would divide by it. In the last set the products about the means 2.5 and 1.5 are 0.75,
    // -0.25, 0.25 and -0.75, which sum to 0.
    const Case cases[] = {
        {"one pair", {{1, 2}}, "データ数が不足のため、相関分析を実施できません。"},
        {"X all 7.5", {{7.5, 1}, {7.5, 2}, {7.5, 3}}, "これらの標本では相関分析を実施できません。"},
        {"no covariance", {{1, 1}, {2, 2}, {3, 2}, {4, 1}}, "これらの標本では相関分析を実施できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::dialogScript().shown.clear();
        putPairs(c.pairs);
        click("BUTTON31");
        ASSERT_EQ(shownTitles(), (std::vector<std::string>{"BAD DATA"}));
        EXPECT_EQ(lastBox().text, c.text + std::string(13, ' '));
        EXPECT_EQ(form6(), nullptr);
        EXPECT_TRUE(m.windowEnabled());
    }
}

TEST_F(PredictionWindowTest, ShowsRAndBothLinesOverADisabledMainWindow)
{
    auto& m = openPrediction();
    ASSERT_NE(form6(), nullptr);
    EXPECT_TRUE(form6()->isVisible());
    EXPECT_FALSE(m.windowEnabled());
    EXPECT_EQ(form6()->pos(), QPoint(352, 253));
    EXPECT_FALSE(form6()->closeBoxEnabled());
    EXPECT_TRUE(focusedOn(*form6(), "EDIT39"));

    // The means are 2 and 10/3, the sums of squares 2 and 4.6667 and the sum of products 3, so r
    // is 3 / sqrt(9.3333) = 0.9820 and the slope of y is 3 / 2 = 1.5.
    EXPECT_EQ(textAtStr(20, 62), "* 相関係数 r  ：       0.9820  ( N.S. )");
    EXPECT_EQ(colourAt(20, 62), kBlue);
    EXPECT_EQ(textAtStr(20, 126), "     y  =       0.3333      +1.5000 x ");
    EXPECT_EQ(textAtStr(20, 238), "     y' =       0.2558      +1.5388 x' ");
    EXPECT_EQ(textAtStr(50, 10), "予測値の計算");
    EXPECT_EQ(textAtStr(51, 11), "予測値の計算");  // its white shadow
    EXPECT_EQ(textAtStr(20, 158), "      X ? :         　　 　 　  ⇒   予測値 ：");
}

TEST_F(PredictionWindowTest, EnterPredictsAndMovesToTheOtherBox)
{
    openPrediction();
    auto& f = *form6();
    type(f, "EDIT39", "10\n");
    EXPECT_EQ(text(f, "EDIT39"), "10");
    EXPECT_EQ(text(f, "EDIT41"), "15.33333333");
    EXPECT_TRUE(focusedOn(f, "EDIT40"));

    type(f, "EDIT40", "10\n");
    // The prediction uses the unrounded coefficients: the drawn 0.2558 and 1.5388 would give
    // 15.6438.
    EXPECT_EQ(text(f, "EDIT42"), "15.64342916");
    EXPECT_TRUE(focusedOn(f, "EDIT39"));

    // Typing without Enter empties the output and predicts nothing.
    type(f, "EDIT39", "5");
    EXPECT_EQ(text(f, "EDIT41"), "");

    // A line break pasted is no Enter: the text waits, predicting nothing.
    f.control("EDIT40").setText("");
    pasteInto(f, "EDIT40", "12\r\n5");
    EXPECT_EQ(text(f, "EDIT40"), "12\n5");
    EXPECT_EQ(text(f, "EDIT42"), "");
    // An Enter typed in the middle commits the joined text.
    f.control("EDIT40").setText("");
    type(f, "EDIT40", "125");
    // Puts the caret between 2 and 5, so an Enter that inserted a break would leave two lines.
    korvel::testing::userKey(f.control("EDIT40").widget(), Qt::Key_Left);
    type(f, "EDIT40", "\n");
    EXPECT_EQ(text(f, "EDIT40"), "125");
    const auto fit = windows::accuracy::FIT_LINES(s, windows::accuracy::FitSource::AllPairs);
    EXPECT_EQ(text(f, "EDIT42"), present::plot::predictionText(125, fit.DEMING_SLOPE, fit.DEMING_INTERCEPT, ""));
    EXPECT_EQ(beeps(), 0);
}

TEST_F(PredictionWindowTest, RefusalsEmptyBothBoxes)
{
    openPrediction();
    auto& f = *form6();
    struct Case {
        const char* typed;
        int beeps;
        bool message;
    };
    // Zero is judged by its spelling: "0.0" and "00" beep, while a plain "0" is accepted below.
    // The last two lie just past the bounds 9999999998 and -999999998, and get a message instead
    // of a beep.
    const Case cases[] = {
        {"0.0\n", 1, false},          {"00\n", 1, false},         {"\n", 1, false},
        {"9999999998.5\n", 0, true}, {"-999999999\n", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.control("EDIT39").setText("");
        // Set after the input is emptied and before the keys. The bare Enter types no character
        // that would clear the output, so there the refusal itself has to remove this text.
        f.control("EDIT41").setText("old");
        platform::dialogScript().shown.clear();
        // The beep count runs on through the cases, so each one compares the difference.
        const int before = beeps();
        type(f, "EDIT39", c.typed);
        EXPECT_EQ(text(f, "EDIT39"), "");
        EXPECT_EQ(text(f, "EDIT41"), "");
        EXPECT_EQ(beeps() - before, c.beeps);
        EXPECT_TRUE(focusedOn(f, "EDIT39"));
        if (c.message) {
            ASSERT_EQ(shownTitles(), (std::vector<std::string>{"BAD DATA"}));
            EXPECT_EQ(lastBox().text, "入力値が計算可能範囲を超えています。" + std::string(8, ' '));
        } else {
            EXPECT_TRUE(shownTitles().empty());
        }
    }
    // "0" itself, blanks around it, predicts the intercept; the bounds are in.
    for (const char* ok : {" 0 \n", "9999999998\n", "-999999998\n"}) {
        f.control("EDIT39").setText("");
        type(f, "EDIT39", ok);
        EXPECT_NE(text(f, "EDIT41"), "") << ok;
    }
}

TEST_F(PredictionWindowTest, ReturnGivesTheMainWindowBackAndCloseIsRefused)
{
    auto& m = openPrediction();
    form6()->close();
    // Lets queued events run first, so that a close carried out late would be noticed too.
    settle();
    ASSERT_NE(form6(), nullptr);
    EXPECT_TRUE(form6()->isVisible());

    form6()->control("EDIT39").selectAll();
    // A mouse press on the form itself drops the selection in the input box.
    form6()->fire("FORM6_MOUSEDOWN");
    settle();
    EXPECT_EQ(form6()->control("EDIT39").selectedText(), "");

    press(*form6(), "BUTTON32");
    settle();
    EXPECT_EQ(form6(), nullptr);
    EXPECT_TRUE(m.windowEnabled());
    EXPECT_TRUE(bool(m.windowFlags() & Qt::WindowStaysOnTopHint));
}

}  // namespace
