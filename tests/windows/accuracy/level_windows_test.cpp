#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

#include "accuracy_fixture.h"
#include "core/stats/line_fits.h"
#include "present/plot/accuracy_text.h"
#include "support/user_input.h"
#include "windows/accuracy/fit_lines.h"
#include "core/numeric/number_format.h"
#include "core/numeric/text.h"
#include "present/pages/accuracy/accuracy_page.h"
#include "present/pages/page_device.h"
#include "present/pages/print_params.h"
#include "windows/main/form/main_form.h"
#include "present/plot/accuracy_layout.h"
#include "support/look.h"
#include "support/record_writer.h"
#include "support/session_builder.h"

using korvel::testing::AccuracyFixture;
using korvel::testing::LevelWindow;
using platform::Answer;
using present::pages::Medium;
using present::pages::accuracy::AccuracyLine;
using present::plot::AccuracyForm;

namespace {

const std::vector<std::pair<double, double>> kSix{{10, 10.5}, {20, 20.1}, {30, 31.2},
                                                  {40, 39.5}, {50, 50.9}, {60, 60.2}};
const std::vector<std::pair<double, double>> kFive{{1, 2}, {2, 4}, {3, 6.1}, {4, 7.9}, {5, 10.2}};
const std::vector<std::pair<double, double>> kFour{{1, 1.2}, {2, 1.9}, {3, 3.2}, {4, 3.9}};

// The boxes of one window's panel, for tests run over both windows.
struct Panel {
    AccuracyForm form;
    const char* opener;
    const char* level[3];
    const char* result[3];
    int field[3];
    const char* clear;
    const char* ret;
    const char* radio5;
    const char* radio2;
};
const Panel kPanels[] = {
    // A table laid out by hand.
    // clang-format off
    {AccuracyForm::Regression, "BUTTON72", {"EDIT43", "EDIT46", "EDIT48"}, {"EDIT44", "EDIT47", "EDIT49"},
     {34, 35, 36}, "BUTTON40", "BUTTON34", "RADIO44", "RADIO45"},
    {AccuracyForm::Relation, "BUTTON36", {"EDIT50", "EDIT51", "EDIT52"}, {"EDIT53", "EDIT54", "EDIT55"},
     {37, 38, 39}, "BUTTON41", "BUTTON37", "RADIO42", "RADIO43"},
    // clang-format on
};

class LevelWindowsTest : public AccuracyFixture {
protected:
    void SetUp() override
    {
        AccuracyFixture::SetUp();
        korvel::testing::calcRun(s).PEARSON_SIGNIF = "( p<0.001 )";
        korvel::testing::calcRun(s).PEARSON_R = 0.99;
    }
    // Opens the window of the panel (the regression window after Yes).
    windows::accuracy::LevelWindow* openPanel(const Panel& p)
    {
        if (p.form == AccuracyForm::Regression) platform::dialogScript().answers.push_back(Answer::Yes);
        press(*form3, p.opener);
        return p.form == AccuracyForm::Regression ? form7() : form8();
    }
    // The base-excess pairs listed with λ 1.5; their X and Y for an
    // independent computation of the figures.
    std::pair<std::vector<double>, std::vector<double>> putBaseExcess()
    {
        std::vector<std::pair<double, double>> pairs;
        std::vector<double> x, y;
        for (const auto& [px, py] : korvel::testing::presets::baseExcessPairs()) {
            pairs.push_back({px, py});
            x.push_back(px), y.push_back(py);
        }
        putPairs(pairs);
        s.stats.LAMBDA_TEXT = "1.50";
        return {x, y};
    }
};

TEST_F(LevelWindowsTest, RegressionOpenerAsksThenRefusesWhatCannotBeTested)
{
    openWithEvaluation();
    putPairs(kSix);
    struct Case {
        const char* name;
        std::string signif;
        double r;
        Answer answer;
        std::vector<std::string> titles;
        std::string lastText;
    };
    const std::string notSignificant = "この標本は、仮説検定による評価に不適切な標本です。" + std::string(9, ' ') +
                                       "\r\n標本の見直しを行って下さい。" + std::string(8, ' ');
    const std::string noTest = "この標本では、仮説検定による評価は実施できません。" + std::string(9, ' ');
    const Case cases[] = {
        {"No", "( p<0.001 )", 0.99, Answer::No, {"直線回帰式による正確さの評価"}, ""},
        {"not significant",
         " ( N.S. ) ",
         0.5,
         Answer::Yes,
         {"直線回帰式による正確さの評価", "caution"},
         notSignificant},
        {"r = 1", "( p<0.001 )", 1.0, Answer::Yes, {"直線回帰式による正確さの評価", "caution"}, noTest},
        {"both: only the first",
         "( N.S. )",
         1.0,
         Answer::Yes,
         {"直線回帰式による正確さの評価", "caution"},
         notSignificant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::dialogScript().shown.clear();
        platform::dialogScript().answers = {c.answer};
        korvel::testing::calcRun(s).PEARSON_SIGNIF = c.signif;
        korvel::testing::calcRun(s).PEARSON_R = c.r;
        press(*form3, "BUTTON72");
        EXPECT_EQ(shownTitles(), c.titles);
        if (!c.lastText.empty()) {
            EXPECT_EQ(lastBox().text, c.lastText);
        }
        EXPECT_EQ(form7(), nullptr);
        EXPECT_TRUE(form3->windowEnabled());
        EXPECT_EQ(tidyUps, 0);
    }
    const auto& question = korvel::testing::shownBox(0);
    EXPECT_EQ(question.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(question.icon, platform::Icon::Question);
    EXPECT_EQ(scaleChecks, 4);

    // Two kept pairs leave no degrees of freedom: refused like r = 1.
    korvel::testing::calcRun(s).PEARSON_SIGNIF = "( p<0.001 )";
    korvel::testing::calcRun(s).PEARSON_R = 0.99;
    s.outliers.EVAL_OUTLIERS_REMOVED = true;
    s.outliers.EVAL_OUTLIER_LIST = {0, 1, 2, 3, 4};
    s.outliers.EVAL_OUTLIER_COUNT = 4;
    platform::dialogScript().shown.clear();
    platform::dialogScript().answers = {Answer::Yes};
    press(*form3, "BUTTON72");
    ASSERT_EQ(shownTitles().size(), 2u);
    EXPECT_EQ(lastBox().text, noTest);
    EXPECT_EQ(form7(), nullptr);

    s.outliers.EVAL_OUTLIERS_REMOVED = false;
    platform::dialogScript().answers = {Answer::Yes};
    press(*form3, "BUTTON72");
    ASSERT_NE(form7(), nullptr);
    EXPECT_FALSE(form3->windowEnabled());
    EXPECT_TRUE(form7()->isVisible());
    EXPECT_EQ(tidyUps, 1);
}

TEST_F(LevelWindowsTest, RegressionWindowShowsTheLineAndBothTests)
{
    openWithEvaluation();
    putPairs(kSix);
    openPanel(kPanels[0]);
    ASSERT_NE(form7(), nullptr);
    EXPECT_EQ(s.evalWindow.EVAL_REDRAW_ONLY, 0);
    EXPECT_EQ(textAtStr(20, 41), "* 相関係数 r  ：       0.9995  ( p<0.001 )");
    EXPECT_EQ(textAtStr(320, 62), "( N = 6 )");
    EXPECT_EQ(textAtStr(20, 89), "     y  =       0.4800      +0.9977 x ");
    EXPECT_EQ(textAtStr(20, 116), "* 残渣標準偏差 Syx ：      0.6765");
    EXPECT_EQ(textAtStr(30, 185), "     ｔb =   0.1413 ≦ t0.05(n-2) =   2.7708");
    EXPECT_EQ(textAtStr(170, 206), "     ⇒ 有意水準5%で比例系統誤差なし ");
    EXPECT_EQ(colourAt(170, 206), kGray);
    EXPECT_EQ(textAtStr(171, 207), "     ⇒ 有意水準5%で比例系統誤差なし ");  // engraved
    EXPECT_EQ(textAtStr(30, 259), "     ｔa =   0.7621 ≦ t0.05(n-2) =   2.7708");
    EXPECT_EQ(textAtStr(370, 44), "(nothing)");
    EXPECT_TRUE(drewText("* 医学的意思決定濃度における評価 ： "));
    EXPECT_TRUE(drewText("        tbが、自由度(n-2)のt分布(有意水準5%)で比較し、tb≦t0.05(n-2)の場合、"));
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"直線回帰式による正確さの評価"}));  // no warning

    // Five pairs: a proportional error, in blue further left.
    press(*form7(), "BUTTON34");
    drawn.clearRecord();
    putPairs(kFive);
    openPanel(kPanels[0]);
    EXPECT_EQ(textAtStr(30, 185), "     ｔb =  27.2059 ＞ t0.05(n-2) =   3.1609");
    EXPECT_EQ(textAtStr(60, 206), "      ⇒ 比例系統誤差あり( 有意なかたよりがあります )");
    EXPECT_EQ(colourAt(60, 206), kBlue);
    EXPECT_EQ(textAtStr(30, 259), "     ｔa =   0.3982 ≦ t0.05(n-2) =   3.1609");
}

TEST_F(LevelWindowsTest, KeptPairsAndTheLowCorrelationWarning)
{
    openWithEvaluation();
    std::vector<std::pair<double, double>> ten;
    for (int i = 1; i <= 10; ++i) ten.push_back({10.0 * i, 10.0 * i + (i % 3) - 1 + (i == 3 || i == 7 ? 40 : 0)});
    putPairs(ten);
    s.outliers.EVAL_OUTLIERS_REMOVED = true;
    s.outliers.EVAL_OUTLIER_LIST = {0, 3, 7};
    s.outliers.EVAL_OUTLIER_COUNT = 2;
    storeTitles({{34, "100"}});
    openPanel(kPanels[0]);
    ASSERT_NE(form7(), nullptr);
    EXPECT_EQ(textAtStr(320, 62), "( N = 8 )");
    EXPECT_EQ(textAtStr(370, 44), "* 外れ値棄却データ");
    EXPECT_EQ(textAtStr(20, 41).substr(textAtStr(20, 41).size() - 11), "( p<0.001 )");
    ASSERT_EQ(s.outliers.REDUCED_PAIR_TABLE.size(), 11u);
    for (int row : {9, 10}) EXPECT_EQ(s.outliers.REDUCED_PAIR_TABLE[row], (std::array<double, 2>{0, 0}));
    EXPECT_EQ(s.outliers.REDUCED_PAIR_TABLE[3][0], 40.0);
    EXPECT_FALSE(text(*form7(), "EDIT44").empty());
    press(*form7(), "BUTTON34");

    // r below 0.975: the warning comes after the levels are restored.
    s.outliers.EVAL_OUTLIERS_REMOVED = false;
    putPairs({{1, 1}, {2, 3}, {3, 2}, {4, 5}, {5, 4}});
    platform::dialogScript().shown.clear();
    openPanel(kPanels[0]);
    ASSERT_EQ(shownTitles(), (std::vector<std::string>{"直線回帰式による正確さの評価", "caution !"}));
    EXPECT_EQ(lastBox().text,
              " \r\n相関係数が 「 0.975 未満 」 です !               \r\n( 直線回帰式における 傾きｂ=1、"
              "y-切片ａ=0 の仮説検定は、相関係数 r ≧ 0.975 において実施して下さい。)              \r\n　 \r\n"
              "相関係数「 0.975 未満 」では、「 直線関係式 」による正確さの評価を行って下さい !  ");
    EXPECT_FALSE(text(*form7(), "EDIT44").empty());
}

TEST_F(LevelWindowsTest, StartRestoresTheCriterionAndTheStoredLevels)
{
    openWithEvaluation();
    putPairs(kSix);
    storeTitles({{34, " 120 "}, {35, ""}, {36, "abc"}, {40, "2"}});
    openPanel(kPanels[0]);
    auto& f = *form7();
    EXPECT_TRUE(f.control("RADIO45").checked());
    EXPECT_FALSE(f.control("RADIO44").checked());
    EXPECT_EQ(s.decision.BIAS_LIMIT_TEXT, "2.0");
    EXPECT_EQ(text(f, "EDIT43"), "120");
    EXPECT_NE(text(f, "EDIT44"), "");
    EXPECT_EQ(text(f, "EDIT46"), "");
    EXPECT_EQ(text(f, "EDIT47"), "");
    // A stored level that is no number opens as no level, without a word.
    EXPECT_EQ(text(f, "EDIT48"), "");
    EXPECT_EQ(text(f, "EDIT49"), "");
    EXPECT_EQ(shownTitles().size(), 1u);  // only the opener's question
    press(f, "BUTTON34");

    // Anything but 2 is 5.0.
    storeTitles({{40, "3.0"}});
    openPanel(kPanels[1]);
    EXPECT_TRUE(form8()->control("RADIO42").checked());
    EXPECT_EQ(s.decision.BIAS_LIMIT_TEXT, "5.0");
}

TEST_F(LevelWindowsTest, PanelOfBothWindows)
{
    openWithEvaluation();
    putPairs(kSix);
    for (const Panel& p : kPanels) {
        SCOPED_TRACE(p.opener);
        storeTitles({{1, "title"}, {37 - p.field[0] + 34, "other"}, {40, ""}});
        auto* f = openPanel(p);
        ASSERT_NE(f, nullptr);
        const int changes = s.app.CHANGE_COUNT;

        type(*f, p.level[0], "150\n");
        EXPECT_NE(text(*f, p.result[0]), "");
        EXPECT_TRUE(focusedOn(*f, p.level[1]));
        EXPECT_EQ(s.app.CHANGE_COUNT, changes + 1);

        // A keystroke empties the result at once; the next Enter, another
        // level's, takes what it left (0150) and shows its result.
        type(*f, p.level[0], "0");
        EXPECT_EQ(text(*f, p.result[0]), "");

        for (const char* refused : {"0\n", "\n"}) {
            SCOPED_TRACE(refused);
            f->control(p.level[1]).setText("");
            const int before = beeps();
            type(*f, p.level[1], refused);
            EXPECT_EQ(beeps(), before + 1);
            EXPECT_EQ(text(*f, p.level[1]), "");
            EXPECT_EQ(text(*f, p.result[1]), "");
            EXPECT_TRUE(windowHasFocus(*f));
        }
        EXPECT_EQ(text(*f, p.level[0]), "0150");
        EXPECT_NE(text(*f, p.result[0]), "");
        EXPECT_EQ(s.app.CHANGE_COUNT, changes + 2);
        EXPECT_TRUE(shownTitles().empty() || shownTitles().back() != "caution");

        type(*f, p.level[2], "12\n");
        EXPECT_EQ(text(*f, p.level[2]), "12");
        EXPECT_NE(text(*f, p.result[2]), "");
        EXPECT_TRUE(focusedOn(*f, p.level[0]));

        // A result box never keeps the focus.
        f->control(p.result[2]).widget()->setFocus();
        EXPECT_FALSE(focusedOn(*f, p.result[2]));

        // Clear: No keeps everything, Yes empties the six boxes.
        platform::dialogScript().answers = {Answer::No};
        press(*f, p.clear);
        EXPECT_EQ(lastBox().title, "clear");
        EXPECT_EQ(lastBox().text, "入力値を消去します。　よろしいですか？　　　　　");
        EXPECT_EQ(lastBox().buttons, platform::Buttons::YesNo);
        EXPECT_EQ(text(*f, p.level[2]), "12");
        platform::dialogScript().answers = {Answer::Yes};
        press(*f, p.clear);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(text(*f, p.level[k]), "");
            EXPECT_EQ(text(*f, p.result[k]), "");
        }
        EXPECT_TRUE(focusedOn(*f, p.level[0]));

        // A close request is refused.
        f->close();
        settle();
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->closeBoxEnabled());

        // RETURN keeps only its own three levels, blanks before them included.
        type(*f, p.level[0], " 80  \n");
        type(*f, p.level[2], "7");
        const files::TitleFields before = storedTitles();
        press(*f, p.ret);
        files::TitleFields want = before;
        want[p.field[0] - 1] = " 80";
        want[p.field[1] - 1] = "";
        want[p.field[2] - 1] = "7";
        EXPECT_EQ(storedTitles(), want);
        EXPECT_EQ(storedTitles()[0], "title");
        EXPECT_EQ(files::readTitleFile(s.hdiPath()).records, 1);
        EXPECT_TRUE(form3->windowEnabled());
        EXPECT_EQ(form7(), nullptr);
        EXPECT_EQ(form8(), nullptr);
    }
}

// Typed levels below zero, at zero and above on both windows: each result is
// the size of Y0 - X0 against the size of X0, marked by the two decimals it
// shows, under either criterion.
TEST_F(LevelWindowsTest, BiasAtLevelsEitherSideOfZeroIsItsSize)
{
    openWithEvaluation();
    const auto [x, y] = putBaseExcess();
    const stats::LineFit fit = stats::fitLines(x, y, 1.5);
    const std::vector<std::array<const char*, 3>> levelSets = {
        {"-6.0", "-2.0", "3.0"}, {"-0.5", "0", "-8.0"}, {"-80", "40", "-11.5"}};
    for (const Panel& p : kPanels) {
        SCOPED_TRACE(p.opener);
        const bool regression = p.form == AccuracyForm::Regression;
        const double a = regression ? fit.LS_INTERCEPT : fit.DEMING_INTERCEPT;
        const double b = regression ? fit.LS_SLOPE : fit.DEMING_SLOPE;
        auto& f = *openPanel(p);
        for (const auto& [radio, criterion] : {std::pair{p.radio2, 2.0}, std::pair{p.radio5, 5.0}}) {
            press(f, radio);
            for (const auto& levels : levelSets) {
                platform::dialogScript().answers = {Answer::Yes};
                press(f, p.clear);
                for (int k = 0; k < 3; ++k) type(f, p.level[k], std::string(levels[std::size_t(k)]) + "\n");
                for (int k = 0; k < 3; ++k) {
                    const double x0 = std::stod(levels[std::size_t(k)]);
                    SCOPED_TRACE(std::string(levels[std::size_t(k)]) + " against " + std::to_string(criterion));
                    if (x0 == 0) {
                        EXPECT_EQ(text(f, p.result[k]), "");
                        continue;
                    }
                    const std::string bias = korvel::testing::presets::biasBySize(a, b, x0);
                    EXPECT_EQ(text(f, p.result[k]), std::stod(bias) > criterion ? bias + " ↑" : bias);
                }
            }
        }
        press(f, p.ret);
    }
}

TEST_F(LevelWindowsTest, CriterionClickRejudgesStoredAndShownLevels)
{
    openWithEvaluation();
    putPairs(kSix);  // least squares: level 10 gives 4.57
    storeTitles({{34, "10"}, {35, "100"}, {36, ""}});
    openPanel(kPanels[0]);
    auto& f = *form7();
    EXPECT_EQ(text(f, "EDIT44"), "4.57");
    EXPECT_EQ(text(f, "EDIT47"), "0.25");
    // Level 3 entered since opening; level 2 edited without Enter.
    type(f, "EDIT48", "10\n");
    EXPECT_EQ(text(f, "EDIT49"), "4.57");
    const int changes = s.app.CHANGE_COUNT;

    press(f, "RADIO45");
    EXPECT_TRUE(f.control("RADIO45").checked());
    EXPECT_FALSE(f.control("RADIO44").checked());
    EXPECT_EQ(s.decision.BIAS_LIMIT_TEXT, "2.0");
    EXPECT_EQ(storedTitles()[39], "2.0");
    EXPECT_EQ(storedTitles()[33], "10");  // the levels themselves are not stored here
    EXPECT_EQ(text(f, "EDIT44"), "4.57 ↑");
    EXPECT_EQ(text(f, "EDIT47"), "0.25");
    EXPECT_EQ(text(f, "EDIT49"), "4.57 ↑");
    EXPECT_EQ(s.app.CHANGE_COUNT, changes);
    EXPECT_TRUE(shownTitles().size() == 1);  // only the opener's question

    press(f, "BUTTON34");
    openPanel(kPanels[1]);
    EXPECT_TRUE(form8()->control("RADIO43").checked());
    EXPECT_EQ(s.decision.BIAS_LIMIT_TEXT, "2.0");
    press(*form8(), "RADIO42");
    EXPECT_EQ(storedTitles()[39], "5.0");
}

TEST_F(LevelWindowsTest, NoTitleFileCriterionClickCreatesIt)
{
    openWithEvaluation();
    putPairs(kSix);
    QFile::remove(QString::fromStdString(s.hdiPath()));
    openPanel(kPanels[1]);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(s.hdiPath())));  // the start never writes
    press(*form8(), "RADIO43");
    files::TitleFields want{};
    want[39] = "2.0";
    EXPECT_EQ(storedTitles(), want);
}

TEST_F(LevelWindowsTest, AFailedTitleWriteIsReportedAndTheProgramGoesOn)
{
    openWithEvaluation();
    putPairs(kSix);
    // A folder where the side file should be: nothing can replace it.
    s.data.DATA_BASE_PATH = path("BLOCKED");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("BLOCKED.HDI"))));
    openPanel(kPanels[0]);
    press(*form7(), "RADIO45");
    EXPECT_EQ(lastBox().title, "FILE ERROR");
    EXPECT_EQ(s.decision.BIAS_LIMIT_TEXT, "2.0");  // the choice holds for this run
    type(*form7(), "EDIT43", "100\n");
    press(*form7(), "BUTTON34");
    EXPECT_EQ(lastBox().title, "FILE ERROR");
    EXPECT_EQ(form7(), nullptr);
    EXPECT_TRUE(form3->windowEnabled());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(LevelWindowsTest, RelationWindowShowsTheLineAndTheBootstrapLimits)
{
    openWithEvaluation();
    putPairs(kFour);
    s.stats.LAMBDA_TEXT = "1.00";
    records::BootResults& boot = korvel::testing::bootRun(s);
    boot.REPLICATIONS = 500;
    boot.SLOPE_LOWER = 0.95;
    boot.SLOPE_UPPER = 1.0;
    boot.SLOPE_SE = 0.0123;
    boot.INTERCEPT_LOWER = 0.001;
    boot.INTERCEPT_UPPER = 0.5;
    boot.SLOPE_VERDICT_COPY = "  no slope error ";
    boot.INTERCEPT_VERDICT_COPY = " intercept error";
    form3->move(-4, 30);
    storeTitles({{37, "100"}});
    openPanel(kPanels[1]);
    auto& f = *form8();
    EXPECT_EQ(f.pos(), QPoint(0, 30));
    EXPECT_EQ(textAtStr(20, 41), "* 相関係数 r  ：       0.9919  ( p<0.001 )");
    EXPECT_EQ(textAtStr(390, 62), "( N = 4 )");
    EXPECT_EQ(textAtStr(20, 89), "     y'  =       0.1820      +0.9472 x' ");
    EXPECT_EQ(textAtStr(20, 116), "* 残渣標準偏差 Syx' ：      0.1380  ( λ = 1.00 )");
    EXPECT_EQ(textAtStr(10, 5), "       定量検査の正確さ評価( 直線関係式による評価 ) ");
    EXPECT_EQ(textAtStr(11, 6), "     　定量検査の正確さ評価( 直線関係式による評価 ) ");
    EXPECT_EQ(textAtStr(235, 157), "  500");
    EXPECT_EQ(textAtStr(35, 199), "  95% Confidence interval ： +0.950 ～ +1.000");
    EXPECT_EQ(textAtStr(35, 220), "  S.E. ： 0.012");
    EXPECT_EQ(textAtStr(255, 220), "no slope error");
    EXPECT_EQ(colourAt(255, 220), kGray);
    EXPECT_EQ(textAtStr(255, 283), "intercept error");
    EXPECT_EQ(colourAt(255, 283), kBlue);
    EXPECT_EQ(text(f, "EDIT50"), "100");
    EXPECT_EQ(text(f, "EDIT53"), "5.10 ↑");
    EXPECT_FALSE(s.stats.LS_SYX_UNAVAILABLE);
    EXPECT_FALSE(s.stats.DEMING_SYX_UNAVAILABLE);

    // Lambda is read afresh by every level.
    s.stats.LAMBDA_TEXT = "2.00";
    type(f, "EDIT50", "\n");
    EXPECT_EQ(text(f, "EDIT53"), "5.34 ↑");
    press(f, "BUTTON37");

    // Figures below the panel's decimals: an S.E. that is not zero and
    // ends that differ read so.
    boot.INTERCEPT_SE = 0.00012;
    boot.INTERCEPT_LOWER = 0.00073;
    boot.INTERCEPT_UPPER = 0.00122;
    openPanel(kPanels[1]);
    EXPECT_EQ(textAtStr(35, 262), "  95% Confidence interval ： +0.0007 ～ +0.0012");
    EXPECT_EQ(textAtStr(35, 283), "  S.E. ： 0.0001");
    press(*form8(), "BUTTON37");

    // Two pairs: both residual deviations unavailable, Syx' shown as 0.
    drawn.clearRecord();
    putPairs({{1, 2}, {2, 3.5}});
    boot.SLOPE_LOWER = 1.001;
    boot.SLOPE_UPPER = 1.05;
    openPanel(kPanels[1]);
    EXPECT_TRUE(s.stats.LS_SYX_UNAVAILABLE);
    EXPECT_TRUE(s.stats.DEMING_SYX_UNAVAILABLE);
    EXPECT_EQ(textAtStr(20, 116), "* 残渣標準偏差 Syx' ：      0.0000  ( λ = 2.00 )");
    EXPECT_EQ(colourAt(255, 220), kBlue);
    press(*form8(), "BUTTON37");

    // Data without a structural line are refused before the window opens.
    putPairs({{1, 4}, {2, 4}, {3, 4}});
    platform::dialogScript().shown.clear();
    press(*form3, "BUTTON36");
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"BAD DATA"}));
    EXPECT_EQ(form8(), nullptr);
    EXPECT_TRUE(form3->windowEnabled());
}

// ------------------------------------------------- the number boxes ----

// What a text typed into a level box or a box of the predicted-values window
// comes to, by its Enter or by the window's gate taking it.
enum class Outcome {
    Refused,     // no value the box takes: told once, the value in force back
    OutOfRange,  // beyond the lines, told with the predicted-values window's own word
    NoValue,     // with a beep, the box empty and no value in force
    InForce,     // its result shown, stored and printed
};
struct Typed {
    const char* text;
    Outcome level, prediction;
};
const Typed kTyped[] = {
    {"7x", Outcome::Refused, Outcome::Refused},  {"1,5", Outcome::Refused, Outcome::Refused},
    {"5O", Outcome::Refused, Outcome::Refused},  {"abc", Outcome::Refused, Outcome::Refused},
    {"2z", Outcome::Refused, Outcome::Refused},  {"", Outcome::NoValue, Outcome::NoValue},
    // A level of 0 is none; "0" predicts the intercept.
    {"0", Outcome::NoValue, Outcome::InForce},   {"-2", Outcome::InForce, Outcome::InForce},
    {"150", Outcome::InForce, Outcome::InForce},
    // One number and nothing else: no exponent, no based number, however the
    // readers take it; blanks of both widths around it are no part of it.
    {"1e2", Outcome::Refused, Outcome::Refused}, {"&H10", Outcome::Refused, Outcome::Refused},
    {"1e400", Outcome::Refused, Outcome::Refused}, {" 7 ", Outcome::InForce, Outcome::InForce},
    {"7.", Outcome::InForce, Outcome::InForce},  {"\xE3\x80\x80" "6.5", Outcome::InForce, Outcome::InForce},
    // The pages print a level in 15 characters: 15 are taken whole, 16 and
    // 40 digits are refused; and so is a level beyond what the lines predict.
    {"3.1415926535897", Outcome::InForce, Outcome::InForce},
    {"3.14159265358979", Outcome::Refused, Outcome::Refused},
    {"1234567890123456789012345678901234567890", Outcome::Refused, Outcome::Refused},
    {"99999999999", Outcome::Refused, Outcome::OutOfRange},
};
// What the boxes say: the text of a BAD DATA box.
const std::string kNoValue = "指定した値が不適正な値です。      ";
const std::string kBeyondTheLines = "入力値が計算可能範囲を超えています。        ";

// How the text reaches its judgement: its own Enter, or left in the box and
// taken by a command of its window.
enum class Way { Enter, Criterion5, Criterion2, ClearNo, Close, OtherEnter, Return };
const char* nameOf(Way w)
{
    static const char* const names[] = {"Enter", "5.0%", "2.0%", "clear, No", "close", "another Enter", "RETURN"};
    return names[int(w)];
}

// The eight number boxes: each level of both accuracy windows, each input
// of the predicted-values window.
struct NumberBox {
    const char* name;
    int panel;  // into kPanels; -1: the predicted-values window
    int k;      // the level (0..2) or the row (0..1)
};
const NumberBox kNumberBoxes[] = {
    {"EDIT43", 0, 0}, {"EDIT46", 0, 1}, {"EDIT48", 0, 2}, {"EDIT50", 1, 0},
    {"EDIT51", 1, 1}, {"EDIT52", 1, 2}, {"EDIT39", -1, 0}, {"EDIT40", -1, 1},
};
struct PredictionRow {
    const char* input;
    const char* output;
    const char* other;
    const char* otherOutput;
};
const PredictionRow kPredictionRows[] = {{"EDIT39", "EDIT41", "EDIT40", "EDIT42"},
                                         {"EDIT40", "EDIT42", "EDIT39", "EDIT41"}};

// A level and its bias as a page prints them.
struct PrintedLevel {
    std::string x0, bias;
    bool operator==(const PrintedLevel&) const = default;
};
std::ostream& operator<<(std::ostream& o, const PrintedLevel& l) { return o << "X0 「" << l.x0 << "」 B% 「" << l.bias << "」"; }

class NumberBoxTest : public LevelWindowsTest, public ::testing::WithParamInterface<NumberBox> {
protected:
    // The bias at a level of kSix's line, as the window shows it under
    // `criterion` and as the page prints it; nothing for no level.
    std::string biasAt(const Panel& p, const std::string& level, double criterion, bool mark)
    {
        if (numeric::isBlank(level)) return "";
        std::vector<double> x, y;
        for (const auto& [px, py] : kSix) x.push_back(px), y.push_back(py);
        const stats::LineFit fit = stats::fitLines(x, y, 1.0);
        const bool regression = p.form == AccuracyForm::Regression;
        const std::string bias = korvel::testing::presets::biasBySize(
            regression ? fit.LS_INTERCEPT : fit.DEMING_INTERCEPT, regression ? fit.LS_SLOPE : fit.DEMING_SLOPE,
            std::stod(numeric::trim(level)));
        return mark && std::stod(bias) > criterion ? bias + " ↑" : bias;
    }

    // The three levels of the page of `p`'s window as its preview prints them.
    std::array<PrintedLevel, 3> printedLevels(const Panel& p)
    {
        const bool relation = p.form == AccuracyForm::Relation;
        const AccuracyLine line = relation ? AccuracyLine::Structural : AccuracyLine::Regression;
        const auto md = present::pages::accuracy::accuracyPageModel(
            present::pages::accuracy::accuracyInput(s, line),
            present::pages::pageDevice(relation ? 7 : 8, Medium::Preview, 2, 1));
        std::vector<present::pages::accuracy::PlacedText> rows = md.panel.rows;
        rows.insert(rows.end(), md.panel.level3Rows.begin(), md.panel.level3Rows.end());
        // The texts right of the `nth` label `label`, on its line.
        const auto after = [&](const std::string& label, int nth) {
            std::string out;
            for (const auto& l : rows) {
                if (l.text != label || nth-- != 0) continue;
                for (const auto& t : rows) {
                    if (std::fabs(t.y - l.y) < 0.01 && t.x > l.x) out += numeric::trim(t.text);
                }
                break;
            }
            return out;
        };
        std::array<PrintedLevel, 3> out;
        for (int k = 0; k < 3; ++k)
            out[std::size_t(k)] = {after("意思決定濃度(" + std::to_string(k + 1) + ")　 Ｘ0", 0),
                                   after("バイアス          Ｂ%", k)};
        return out;
    }

    // What was said since `from`: the titles of the boxes shown, a BAD DATA
    // box by its text.
    std::vector<std::string> toldSince(std::size_t from)
    {
        const auto& shown = platform::dialogScript().shown;
        std::vector<std::string> out;
        for (std::size_t i = from; i < shown.size(); ++i)
            out.push_back(shown[i].title == "BAD DATA" ? shown[i].text : shown[i].title);
        return out;
    }

    void enter(platform::FormWindow& f, const char* box, const std::string& text)
    {
        QApplication::setActiveWindow(&f);
        settle();
        ASSERT_TRUE(enterAsUser(f.control(box).widget(), text)) << box;
    }

    void levelCase(const Panel& p, int k, const Typed& t, Way way)
    {
        const std::array<std::string, 3> before = {"100", "40", "20"};
        const Panel& other = kPanels[&p == &kPanels[0] ? 1 : 0];
        storeTitles({{p.field[0], before[0]},
                     {p.field[1], before[1]},
                     {p.field[2], before[2]},
                     {other.field[0], "55"},
                     {other.field[1], ""},
                     {other.field[2], ""},
                     {40, "5.0"}});
        platform::dialogScript().answers.clear();
        LevelWindow& f = *openPanel(p);
        const std::size_t said = platform::dialogScript().shown.size();
        const int beeped = beeps(), changes = s.app.CHANGE_COUNT;

        std::array<std::string, 3> want = before;
        want[std::size_t(k)] = t.level == Outcome::Refused ? before[std::size_t(k)]
                               : t.level == Outcome::NoValue ? ""
                                                             : t.text;
        std::vector<std::string> told;
        if (t.level == Outcome::Refused) told.push_back(kNoValue);
        int changed = t.level == Outcome::InForce ? 1 : 0;
        double criterion = 5.0;
        if (way == Way::Enter) {
            enter(f, p.level[k], t.text);
        } else {
            leaveAsUser(f, p.level[k], t.text);
            // Nothing is judged at a key: no word, no result.
            EXPECT_TRUE(toldSince(said).empty());
            EXPECT_EQ(text(f, p.result[k]), "");
            EXPECT_EQ(beeps(), beeped);
            switch (way) {
            case Way::Criterion5: korvel::testing::userClick(f.control(p.radio5).widget()); break;
            case Way::Criterion2:
                korvel::testing::userClick(f.control(p.radio2).widget());
                criterion = 2.0;
                break;
            case Way::ClearNo:
                if (t.level == Outcome::Refused) platform::dialogScript().answers.push_back(Answer::OK);
                platform::dialogScript().answers.push_back(Answer::No);
                korvel::testing::userClick(f.control(p.clear).widget());
                told.push_back("clear");
                break;
            case Way::Close: f.close(); break;
            case Way::OtherEnter: {
                const int j = (k + 1) % 3;
                enter(f, p.level[j], "60");
                want[std::size_t(j)] = "60";
                ++changed;
                break;
            }
            case Way::Return: korvel::testing::userClick(f.control(p.ret).widget()); break;
            case Way::Enter: break;
            }
            settle();
        }
        EXPECT_EQ(toldSince(said), told);
        EXPECT_EQ(beeps() - beeped, t.level == Outcome::NoValue ? 1 : 0);
        EXPECT_EQ(s.app.CHANGE_COUNT - changes, changed);
        if (way != Way::Return) {
            ASSERT_EQ(form3->windowEnabled(), false);
            // One level and the bias at it in each box.
            for (int j = 0; j < 3; ++j) {
                SCOPED_TRACE(p.level[j]);
                EXPECT_EQ(text(f, p.level[j]), want[std::size_t(j)]);
                EXPECT_EQ(text(f, p.result[j]), biasAt(p, want[std::size_t(j)], criterion, true));
            }
            korvel::testing::userClick(f.control(p.ret).widget());
            settle();
        }
        ASSERT_TRUE(form3->windowEnabled());
        // RETURN stores the levels in force as typed (blanks after them
        // aside), and the page prints each, whole and without its blanks,
        // with the bias the window showed.
        const files::TitleFields stored = storedTitles();
        const std::array<PrintedLevel, 3> printed = printedLevels(p);
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(p.level[j]);
            EXPECT_EQ(stored[std::size_t(p.field[j] - 1)], numeric::trimRight(want[std::size_t(j)]));
            EXPECT_EQ(printed[std::size_t(j)], (PrintedLevel{numeric::trim(want[std::size_t(j)]),
                                                              biasAt(p, want[std::size_t(j)], criterion, false)}));
        }
        EXPECT_EQ(stored[std::size_t(other.field[0] - 1)], "55");
    }

    void predictionCase(const PredictionRow& r, const Typed& t, Way way)
    {
        click("BUTTON31");
        ASSERT_NE(form6(), nullptr);
        platform::FormWindow& f = *form6();
        enter(f, r.input, "10");
        const std::size_t said = platform::dialogScript().shown.size();
        const int beeped = beeps();
        const bool refused = t.prediction == Outcome::Refused || t.prediction == Outcome::OutOfRange;
        const std::string want = refused ? "10" : t.prediction == Outcome::NoValue ? "" : t.text;
        std::string wantOther;
        if (way == Way::Enter) {
            enter(f, r.input, t.text);
        } else {
            leaveAsUser(f, r.input, t.text);
            EXPECT_TRUE(toldSince(said).empty());
            EXPECT_EQ(text(f, r.output), "");
            EXPECT_EQ(beeps(), beeped);
            if (way == Way::Close) f.close();
            if (way == Way::OtherEnter) enter(f, r.other, wantOther = "5");
            if (way == Way::Return) korvel::testing::userClick(f.control("BUTTON32").widget());
            settle();
        }
        EXPECT_EQ(toldSince(said), t.prediction == Outcome::Refused      ? std::vector<std::string>{kNoValue}
                                   : t.prediction == Outcome::OutOfRange ? std::vector<std::string>{kBeyondTheLines}
                                                                         : std::vector<std::string>{});
        EXPECT_EQ(beeps() - beeped, t.prediction == Outcome::NoValue ? 1 : 0);
        if (way == Way::Return) {
            EXPECT_EQ(form6(), nullptr);
            return;
        }
        const stats::LineFit fit = windows::accuracy::FIT_LINES(s, windows::accuracy::FitSource::AllPairs);
        const bool structural = std::string(r.input) == "EDIT40";
        const auto predicted = [&](const std::string& v, bool deming) {
            if (v.empty()) return std::string();
            return present::plot::predictionText(std::stod(numeric::trim(v)), deming ? fit.DEMING_SLOPE : fit.LS_SLOPE,
                                                 deming ? fit.DEMING_INTERCEPT : fit.LS_INTERCEPT, v);
        };
        EXPECT_EQ(text(f, r.input), want);
        EXPECT_EQ(text(f, r.output), predicted(want, structural));
        EXPECT_EQ(text(f, r.other), wantOther);
        EXPECT_EQ(text(f, r.otherOutput), predicted(wantOther, !structural));
        korvel::testing::userClick(f.control("BUTTON32").widget());
        settle();
        EXPECT_EQ(form6(), nullptr);
    }
};

// Each number box with a slip, a decimal comma, a letter for a digit, an
// emptied box, 0, a level below zero, a plain number, an exponent, a based
// number, blanks of both widths, a level as wide as the pages print and one
// wider, by its Enter and left to each command of its window: what the box
// cannot take is told once and changes nothing; what passes is in force at
// once, shown with its result, stored and printed whole, and nothing else is.
TEST_P(NumberBoxTest, ATextIsOneNumberOrIsRefusedAtTheGate)
{
    const NumberBox& box = GetParam();
    openWithEvaluation();
    putPairs(kSix);
    s.stats.LAMBDA_TEXT = "1.00";
    s.data.DECIMAL_PLACES = s.data.DECIMAL_PLACES_SETTING = 1;
    const std::vector<Way> ways = box.panel < 0 ? std::vector<Way>{Way::Enter, Way::Close, Way::OtherEnter, Way::Return}
                                                : std::vector<Way>{Way::Enter,   Way::Criterion5, Way::Criterion2,
                                                                   Way::ClearNo, Way::Close,      Way::OtherEnter,
                                                                   Way::Return};
    for (const Typed& t : kTyped)
        for (Way way : ways) {
            SCOPED_TRACE(std::string("「") + t.text + "」 by " + nameOf(way));
            if (box.panel < 0) predictionCase(kPredictionRows[box.k], t, way);
            else levelCase(kPanels[box.panel], box.k, t, way);
            if (HasFatalFailure()) return;
        }
}

INSTANTIATE_TEST_SUITE_P(Boxes, NumberBoxTest, ::testing::ValuesIn(kNumberBoxes),
                         [](const ::testing::TestParamInfo<NumberBox>& i) { return std::string(i.param.name); });

// A level stored with blanks of either width around it (an editor with its
// input method on types a full-width one) opens as its number, with its
// bias, and pages 7 and 8 print it; one no level box would take opens as no
// level, without a word. RETURN stores the levels that opened.
TEST_F(NumberBoxTest, AStoredLevelIsReadAsItsBoxWouldTakeIt)
{
    openWithEvaluation();
    putPairs(kSix);
    s.stats.LAMBDA_TEXT = "1.00";
    struct Row {
        const char* stored;
        const char* opens;
    };
    const Row rows[] = {{"\xE3\x80\x80" "6.5", "6.5"}, {" 8.0\xE3\x80\x80", "8.0"}, {"1e2", ""},
                        {"&H10", ""},                     {"3.14159265358979", ""},  {"99999999999", ""}};
    for (const Panel& p : kPanels)
        for (std::size_t first = 0; first < std::size(rows); first += 3) {
            std::array<std::string, 3> opens;
            std::vector<files::TitleField> fields{{40, "5.0"}};
            for (int k = 0; k < 3; ++k) {
                fields.push_back({p.field[k], rows[first + std::size_t(k)].stored});
                opens[std::size_t(k)] = rows[first + std::size_t(k)].opens;
            }
            storeTitles(fields);
            platform::dialogScript().answers.clear();
            LevelWindow& f = *openPanel(p);
            const std::size_t said = platform::dialogScript().shown.size();
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(std::string(p.level[k]) + " stored 「" + rows[first + std::size_t(k)].stored + "」");
                const std::string& level = opens[std::size_t(k)];
                EXPECT_EQ(text(f, p.level[k]), level);
                EXPECT_EQ(text(f, p.result[k]), biasAt(p, level, 5.0, true));
                EXPECT_EQ(printedLevels(p)[std::size_t(k)], (PrintedLevel{level, biasAt(p, level, 5.0, false)}));
            }
            korvel::testing::userClick(f.control(p.ret).widget());
            settle();
            EXPECT_EQ(toldSince(said), std::vector<std::string>{});
            const files::TitleFields stored = storedTitles();
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(p.level[k]);
                EXPECT_EQ(stored[std::size_t(p.field[k] - 1)], opens[std::size_t(k)]);
                EXPECT_EQ(printedLevels(p)[std::size_t(k)].x0, opens[std::size_t(k)]);
            }
        }
}

// ------------------------------------------------- the printed pages ----

// 120 pairs over two decades (10 to 1000), one decimal, Y about 2.2 + 0.985 X
// with a spread that grows with X; the last Y is set so that the mean of Y
// ends in 5 at its third decimal. Drawn from a fixed linear congruential
// sequence, so the set is the same on every machine. Its figures lie close
// enough to a rounding edge that single precision moves the intercepts, the
// tests, the predicted values and the mean of Y in their last printed digit.
std::vector<std::pair<double, double>> twoDecades()
{
    std::uint32_t state = 18;
    const auto uniform = [&state] {
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xffffff) / 16777216.0;
    };
    const auto tenth = [](double v) { return std::round(v * 10) / 10; };
    const int n = 120;
    std::vector<std::pair<double, double>> pairs;
    long long tenthsOfY = 0;
    for (int i = 0; i < n; ++i) {
        const double x = tenth(10 * std::pow(100.0, (i + uniform()) / n));
        const double spread = (uniform() - 0.5) * 0.08 * x;
        const double y = std::max(0.1, tenth(2.2 + 0.985 * x + spread + (uniform() - 0.5) * 4));
        pairs.emplace_back(x, y);
        tenthsOfY += std::llround(y * 10);
    }
    // A sum of tenths of 12k + 6 over 120 pairs: a mean of m.mm5.
    pairs.back().second = tenth(pairs.back().second + double((6 - tenthsOfY % 12 + 12) % 12) / 10);
    return pairs;
}

// A figure of the screen rounded to the four decimals the paper shows.
std::string toFour(const std::string& shown)
{
    return numeric::trim(numeric::formatPicture(std::stod(numeric::trim(shown)), "########.####"));
}

// The numbers of a text, in order, their plus signs dropped.
std::vector<std::string> numbersOf(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("-?[0-9]+\\.[0-9]+"));
    std::vector<std::string> out;
    for (auto it = number.globalMatch(text); it.hasNext();) out.push_back(it.next().captured().toStdString());
    return out;
}
std::vector<std::string> numbersOf(const std::string& text) { return numbersOf(QString::fromStdString(text)); }

// The numbers after `label` on the printed line that holds it, the first
// such line or the one after `skip` others.
std::vector<std::string> printedAfter(const QStringList& lines, const std::string& label, int skip = 0)
{
    const QString l = QString::fromStdString(label);
    for (const QString& line : lines) {
        const int at = line.indexOf(l);
        if (at >= 0 && skip-- == 0) return numbersOf(line.mid(at + int(l.size())));
    }
    return {"(no " + label + " printed)"};
}

// The session as the evaluation leaves it, and what the windows, the
// preview and the print modules show of it.
class PrintedFiguresTest : public LevelWindowsTest {
protected:
    // The session as the evaluation leaves it: λ 2.00, one decimal, the
    // print copies of the plots, a bootstrap, level 30 on both windows.
    void evaluated()
    {
        putPairs(twoDecades());
        s.stats.LAMBDA_TEXT = "2.00";
        s.data.DECIMAL_PLACES = s.data.DECIMAL_PLACES_SETTING = 1;
        s.evalWindow.ACCURACY_SWITCH = true;
        korvel::testing::SessionBuilder::putPrintCopies(s, "0", "1000", "5", "4", "10", "1");
        s.mainGraph.SCALE_X = s.mainGraph.SCALE_Y = {0, 0, 200, 1000};
        s.mainGraph.AXIS_DIVISIONS = 5;
        records::BootResults& boot = korvel::testing::bootRun(s);
        boot.REPLICATIONS = 500;
        boot.SLOPE_LOWER = 0.97654, boot.SLOPE_UPPER = 0.99876, boot.SLOPE_SE = 0.00567;
        // A limit at an exact half of its third decimal: the double lies below it.
        boot.INTERCEPT_LOWER = 1.2345, boot.INTERCEPT_UPPER = 3.45678, boot.INTERCEPT_SE = 0.56789;
        storeTitles({{34, "30"}, {37, "30"}});
    }

    // What the predicted-values window shows for X = 30 in `input`'s row.
    std::string predictedAt30(const char* input, const char* output)
    {
        click("BUTTON31");
        if (!form6()) throw std::runtime_error("no predicted-values window");
        type(*form6(), input, "30\n");
        const std::string shown = text(*form6(), output);
        press(*form6(), "BUTTON32");
        return shown;
    }

    // The lines of the page as its print module prints it.
    QStringList printedPage(AccuracyLine line)
    {
        const std::string pdf =
            dir.filePath(line == AccuracyLine::Structural ? "page7.pdf" : "page8.pdf").toStdString();
        harness.printToPdf(pdf);
        const auto record = present::pages::takeRecord<present::pages::AccuracyPageParams>(s);
        const auto& modules = present::pages::printModules();
        (line == AccuracyLine::Structural ? modules.SEIKAKU_KANKEI : modules.SEIKAKU_KAIKI)(record, nullptr);
        korvel::testing::keepFileForLooking(QString::fromStdString(pdf), line == AccuracyLine::Structural
                                                                             ? QStringLiteral("page7_figures.pdf")
                                                                             : QStringLiteral("page8_figures.pdf"));
        return korvel::testing::pdfText(pdf, {QStringLiteral("-layout")}).split(QLatin1Char('\n'));
    }

    // The numbers of row `row` of the preview's panel, left to right.
    std::vector<std::string> previewRow(AccuracyLine line, int row)
    {
        const auto md = present::pages::accuracy::accuracyPageModel(
            present::pages::accuracy::accuracyInput(s, line),
            present::pages::pageDevice(line == AccuracyLine::Structural ? 7 : 8, Medium::Preview, 2, 1));
        std::vector<std::pair<double, std::string>> at;
        for (const auto& t : md.panel.rows)
            if (std::fabs(t.y - (md.panel.top + 3 + 14 * row)) < 0.01 && t.x > md.panel.left + 80)
                at.emplace_back(t.x, t.text);
        std::sort(at.begin(), at.end());
        std::string joined;
        for (const auto& [x, t] : at) joined += t + " ";
        return numbersOf(joined);
    }

    QTemporaryDir dir;
};

using Numbers = std::vector<std::string>;

// Every figure pages 7 and 8 print is the figure the accuracy windows, the
// predicted-values window and the preview show, rounded to the digits the
// paper gives it.
TEST_F(PrintedFiguresTest, PagesSevenAndEightPrintTheFiguresTheWindowsShow)
{
    openWithEvaluation();
    evaluated();

    // The regression window: r, y = a + b x, tb and ta against t, the bias at 30.
    LevelWindow& regression = *openPanel(kPanels[0]);
    const Numbers lsR = numbersOf(textAtStr(20, 41)), lsLine = numbersOf(textAtStr(20, 89));
    const Numbers tb = numbersOf(textAtStr(30, 185)), ta = numbersOf(textAtStr(30, 259));
    const Numbers lsBias = numbersOf(text(regression, "EDIT44"));
    press(regression, "BUTTON34");
    // The structural relationship window: r, y' = a' + b' x', the bootstrap
    // intervals, the bias at 30.
    drawn.clearRecord();
    LevelWindow& relation = *openPanel(kPanels[1]);
    const Numbers srR = numbersOf(textAtStr(20, 41)), srLine = numbersOf(textAtStr(20, 89));
    const Numbers slopeLimits = numbersOf(textAtStr(35, 199)), interceptLimits = numbersOf(textAtStr(35, 262));
    const Numbers srBias = numbersOf(text(relation, "EDIT53"));
    press(relation, "BUTTON37");
    ASSERT_EQ(lsLine.size(), 2u);
    ASSERT_EQ(srLine.size(), 2u);
    // "ｔb = 0.1413 ≦ t0.05(n-2) = 2.7708": the statistic, 0.05, t.
    ASSERT_EQ(tb.size(), 3u);
    ASSERT_EQ(ta.size(), 3u);
    // The predicted values at 30 on both lines.
    const std::string y0 = toFour(predictedAt30("EDIT39", "EDIT41"));
    const std::string y0Structural = toFour(predictedAt30("EDIT40", "EDIT42"));

    const QStringList page8 = printedPage(AccuracyLine::Regression);
    const QStringList page7 = printedPage(AccuracyLine::Structural);
    struct Figure {
        const char* what;
        Numbers printed, shown;
    };
    const Figure figures[] = {
        {"page 8: means", printedAfter(page8, "平均値"), previewRow(AccuracyLine::Regression, 1)},
        {"page 8: r", printedAfter(page8, "相関係数"), {lsR.at(0)}},
        {"page 8: b", printedAfter(page8, "係数 ｂ"), {lsLine[1]}},
        {"page 8: a", printedAfter(page8, "係数 ａ"), {lsLine[0]}},
        {"page 8: t", printedAfter(page8, "t0.05(n-2)"), {tb[2]}},
        {"page 8: tb", printedAfter(page8, "tb"), {tb[0]}},
        {"page 8: ta", printedAfter(page8, "ta"), {ta[0]}},
        {"page 8: Y0 at 30", printedAfter(page8, "Ｙ0"), {y0}},
        {"page 8: B at 30", printedAfter(page8, "Ｂ%"), lsBias},
        {"page 7: means", printedAfter(page7, "平均値"), previewRow(AccuracyLine::Structural, 1)},
        {"page 7: r", printedAfter(page7, "相関係数"), {srR.at(0)}},
        {"page 7: b'", printedAfter(page7, "係数 ｂ'"), {srLine[1]}},
        {"page 7: limits of b'", printedAfter(page7, "信頼区間"), slopeLimits},
        {"page 7: a'", printedAfter(page7, "係数 ａ'"), {srLine[0]}},
        {"page 7: limits of a'", printedAfter(page7, "信頼区間", 1), interceptLimits},
        {"page 7: Y0 at 30", printedAfter(page7, "Ｙ0"), {y0Structural}},
        {"page 7: B at 30", printedAfter(page7, "Ｂ%"), srBias},
    };
    for (const Figure& f : figures) EXPECT_EQ(f.printed, f.shown) << f.what;
}

// A base-excess set printed by the print modules, as the evaluation leaves
// it: every level below zero prints the size of its bias and is judged by it
// against the criterion, as one above zero is.
TEST_F(PrintedFiguresTest, LevelsBelowZeroArePrintedAndJudgedByTheirSize)
{
    openWithEvaluation();
    const auto [x, y] = putBaseExcess();
    s.data.DECIMAL_PLACES = s.data.DECIMAL_PLACES_SETTING = 1;
    s.evalWindow.ACCURACY_SWITCH = true;
    korvel::testing::SessionBuilder::putPrintCopies(s, "-15", "10", "5", "4", "2", "1");
    s.mainGraph.SCALE_X = s.mainGraph.SCALE_Y = {0, -15, 5, 10};
    s.mainGraph.AXIS_DIVISIONS = 5;
    const std::array<const char*, 3> regressionLevels = {"-6.0", "-80", "3.0"};
    const std::array<const char*, 3> relationLevels = {"-8.0", "-0.5", "-60"};
    storeTitles({{34, regressionLevels[0]},
                 {35, regressionLevels[1]},
                 {36, regressionLevels[2]},
                 {37, relationLevels[0]},
                 {38, relationLevels[1]},
                 {39, relationLevels[2]},
                 {40, "2.0"}});
    const stats::LineFit fit = stats::fitLines(x, y, 1.5);
    static const QRegularExpression verdict(QStringLiteral("正確ではない|正確である"));
    for (AccuracyLine line : {AccuracyLine::Regression, AccuracyLine::Structural}) {
        const bool relation = line == AccuracyLine::Structural;
        SCOPED_TRACE(relation ? "page 7" : "page 8");
        const double a = relation ? fit.DEMING_INTERCEPT : fit.LS_INTERCEPT;
        const double b = relation ? fit.DEMING_SLOPE : fit.LS_SLOPE;
        const QStringList page = printedPage(line);
        std::vector<std::string> verdicts;
        for (auto it = verdict.globalMatch(page.join(QLatin1Char('\n'))); it.hasNext();)
            verdicts.push_back(it.next().captured().toStdString());
        ASSERT_EQ(verdicts.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const double x0 = std::stod((relation ? relationLevels : regressionLevels)[std::size_t(k)]);
            const std::string bias = korvel::testing::presets::biasBySize(a, b, x0);
            EXPECT_EQ(printedAfter(page, "Ｂ%", k), Numbers{bias}) << x0;
            const bool above = std::fabs(a + b * x0 - x0) / std::fabs(x0) * 100 > 2.0;
            EXPECT_EQ(verdicts[std::size_t(k)], above ? "正確ではない" : "正確である") << x0;
        }
    }
}

}  // namespace

// A bias too long for its box (a tiny level) is shown whole on one line, in a
// smaller size; an ordinary one comes back in the box's own size.
TEST_F(LevelWindowsTest, OverflowingBiasIsReadableWhole)
{
    openWithEvaluation();
    putPairs(kSix);
    for (const Panel& p : kPanels) {
        SCOPED_TRACE(p.result[0]);
        auto& f = *openPanel(p);
        auto* box = qobject_cast<QPlainTextEdit*>(f.control(p.result[0]).widget());
        ASSERT_NE(box, nullptr);
        const int own = box->font().pixelSize();
        type(f, p.level[0], "0.0000001\n");
        const QString shown = box->toPlainText();
        ASSERT_TRUE(shown.startsWith(QLatin1Char('%'))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" ↑")));
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(box->document()->lineCount(), 1);
        EXPECT_LT(box->font().pixelSize(), own);
        EXPECT_LE(QFontMetricsF(box->font()).horizontalAdvance(shown),
                  box->viewport()->width() - 2 * box->document()->documentMargin());
        type(f, p.level[0], "10\n");
        EXPECT_EQ(box->font().pixelSize(), own);
        press(f, p.ret);
    }
}
