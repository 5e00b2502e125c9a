/*
 * Fills the session with six pairs, a bootstrap result and stored levels, then opens the
 * predicted-values, regression and structural relationship windows in turn, checks their computed
 * texts and grabs an image of each. The figures follow from the pairs, so changing a pair or a
 * level changes the expected texts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "accuracy_fixture.h"
#include "windows/main/form/main_form.h"
#include "support/look.h"
#include "support/record_writer.h"

using korvel::testing::AccuracyFixture;

namespace {

// Renders the three windows to PNG files for a person to look at (when
// KORVEL_LOOK_DIR asks for them); what is asserted are the boxes' texts.
class AccuracyRenderTest : public AccuracyFixture {
protected:
    void SetUp() override
    {
        AccuracyFixture::SetUp();
        harness.drawOn(platform::CanvasStandIn::AccuracyWindows, nullptr);  // paint on the windows themselves
    }
    void save(QWidget* w, const char* name)
    {
        // Pending events are handled before the grab, so the image shows the window's current
        // state.
        settle();
        korvel::testing::keepForLooking(w->grab(), QStringLiteral("accuracy_%1.png").arg(QLatin1String(name)));
    }
};

TEST_F(AccuracyRenderTest, SixPairsLevelsAndTheTwoPercentCriterion)
{
    auto& m = openWithEvaluation();
    putPairs({{10, 10.5}, {20, 20.1}, {30, 31.2}, {40, 39.5}, {50, 50.9}, {60, 60.2}});
    korvel::testing::calcRun(s).PEARSON_SIGNIF = "( p<0.001 )";
    // Agrees with the pairs: 1746 / sqrt(1750 * 1743.84) = 0.9995.
    korvel::testing::calcRun(s).PEARSON_R = 0.9995;
    records::BootResults& boot = korvel::testing::bootRun(s);
    boot.REPLICATIONS = 500;
    boot.SLOPE_LOWER = 0.975;
    boot.SLOPE_UPPER = 1.021;
    boot.SLOPE_SE = 0.012;
    boot.INTERCEPT_LOWER = -0.62;
    boot.INTERCEPT_UPPER = 1.35;
    boot.INTERCEPT_SE = 0.48;
    boot.SLOPE_VERDICT_COPY = "比例系統誤差なし";
    boot.INTERCEPT_VERDICT_COPY = "一定系統誤差なし";
    // 34 to 36 are the regression window's levels, 37 to 39 the relationship window's, and 40 the
    // criterion in percent.
    storeTitles({{34, "100"}, {35, "10"}, {36, "3"}, {37, "100"}, {38, "10"}, {39, "3"}, {40, "2.0"}});

    click("BUTTON31");
    ASSERT_NE(form6(), nullptr);
    type(*form6(), "EDIT39", "100\n");
    type(*form6(), "EDIT40", "100\n");
    EXPECT_EQ(text(*form6(), "EDIT41"), "100.2514");
    save(form6(), "FORM6");
    press(*form6(), "BUTTON32");
    ASSERT_TRUE(m.windowEnabled());

    // The answer has to be queued before the press, which asks a question on the way to the
    // window.
    platform::dialogScript().answers = {platform::Answer::Yes};
    press(*form3, "BUTTON72");
    ASSERT_NE(form7(), nullptr);
    // The line is 0.48 + 0.997714 x. At 100 it gives 100.2514, a bias of 0.25%; at 10 it gives
    // 10.4571, or 4.57%, which is above 2.0 and so carries the arrow.
    EXPECT_EQ(text(*form7(), "EDIT44"), "0.25");
    EXPECT_EQ(text(*form7(), "EDIT47"), "4.57 ↑");
    EXPECT_EQ(text(*form7(), "EDIT49"), "15.77 ↑");
    save(form7(), "FORM7");
    press(*form7(), "BUTTON34");

    press(*form3, "BUTTON36");
    ASSERT_NE(form8(), nullptr);
    EXPECT_EQ(text(*form8(), "EDIT53"), "0.29");
    EXPECT_EQ(text(*form8(), "EDIT54"), "4.44 ↑");
    EXPECT_EQ(text(*form8(), "EDIT55"), "15.21 ↑");
    save(form8(), "FORM8");
}

}  // namespace
