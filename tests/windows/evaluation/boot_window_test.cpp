// The evaluation run on the real window: offscreen, controls by name, boxes
// scripted, pauses skipped.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <random>

#include "windows/main/form/main_form.h"
#include "windows/evaluation/boot.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "windows/evaluation/eval_open.h"
#include "windows/main/filecmd/file_support.h"
#include "windows/main/filecmd/reduced_save.h"
#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "platform/long_work.h"
#include "support/app_fixture.h"
#include "support/look.h"
#include "support/record_writer.h"

namespace korvel {

using records::BootResults;
using records::MainGraphSettings;
using windows::evaluation::BOOT;
using windows::evaluation::BOOT_HAZU;
using windows::evaluation::BootMode;
using windows::evaluation::EvalForm;
using windows::evaluation::openEvalForm;
using windows::evaluation::openEvaluationWindow;
using windows::evaluation::runBoot;
using windows::main::filecmd::SAVE_REDUCED_DATA;
using windows::main::filecmd::reducedFileName;
using windows::main::form::MainForm;
namespace {

class BootWindow : public testing::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        open(false);
        form2 = std::make_unique<platform::FormWindow>();
        form2->clientWidget()->setObjectName("FORM2");
        form2->adoptForm();
        w->s.windows.FORM2_OBJECT = form2.get();
    }
    void TearDown() override
    {
        if (w) {
            if (w->s.windows.FORM3_OBJECT) delete w->s.windows.FORM3_OBJECT.data();
            if (w->s.windows.FORM4_OBJECT) delete w->s.windows.FORM4_OBJECT.data();
        }
        form2.reset();
        AppFixture::TearDown();
    }

    // A calculated data set on the main scatter's scale 0..100 in 5 divisions.
    void setPairs(const std::vector<std::array<double, 2>>& pairs, int decimals = 1)
    {
        s.data.PAIR_COUNT = static_cast<int>(pairs.size());
        s.data.PAIR_TABLE.assign(1, {0, 0});
        s.data.X_TEXT.assign(1, "");
        s.data.Y_TEXT.assign(1, "");
        s.data.PAIR_TEXT.assign(1, {});
        for (const auto& p : pairs) {
            s.data.PAIR_TABLE.push_back(p);
            s.data.X_TEXT.push_back(::numeric::trim(::numeric::str(p[0])));
            s.data.Y_TEXT.push_back(::numeric::trim(::numeric::str(p[1])));
            s.data.PAIR_TEXT.push_back({s.data.X_TEXT.back(), s.data.Y_TEXT.back()});
        }
        s.data.DECIMAL_PLACES = s.data.DECIMAL_PLACES_SETTING = decimals;
        s.stats.LAMBDA_TEXT = "1.00";
        korvel::testing::calcRun(s).PEARSON_SIGNIF = "( p<0.001 )";
        MainGraphSettings& g = s.mainGraph;
        g.AXIS_DIVISIONS = 5;
        g.X_MIN_TEXT = g.Y_MIN_TEXT = "0";
        g.X_MAX_TEXT = g.Y_MAX_TEXT = "100";
        for (int k = 1; k < 5; ++k) g.X_TICK_TEXT[k] = g.Y_TICK_TEXT[k] = std::to_string(20 * k);
        s.graphWindow.DIFF_X_DIVISIONS = s.graphWindow.DIFF_Y_DIVISIONS = 4;
    }

    // Noisy pairs around Y = 1.02 X - 0.5 with the given outliers.
    static std::vector<std::array<double, 2>> noisyPairs(int n, double noise, std::vector<int> outliers = {})
    {
        std::mt19937 g(11);
        std::uniform_real_distribution<double> level(10, 90);
        std::normal_distribution<double> e(0, noise);
        std::vector<std::array<double, 2>> pairs;
        for (int i = 1; i <= n; ++i) {
            const double x = std::round(level(g) * 10) / 10;
            double y = std::round((1.02 * x - 0.5 + e(g)) * 10) / 10;
            for (int o : outliers)
                if (o == i) y = std::round(x * 1.6 * 10) / 10;
            pairs.push_back({x, y});
        }
        return pairs;
    }

    void accuracySwitch(const char* v) { EXPECT_TRUE(files::OptionFile::write(s.sysFile("SEIKA"), v)); }

    // Opens FORM3 as the graph window does; its start runs the first
    // bootstrap with `count` replications.
    EvalForm* openWindow(const char* count = "40")
    {
        pendingCount = count;
        harness.runBoot([this](EvalForm& f) {
            if (!pendingCount.empty()) f.setText("EDIT35", pendingCount);
            pendingCount.clear();
            return BOOT(f);
        });
        openEvaluationWindow(*w, *form2);
        return openEvalForm(*w);
    }

    std::vector<std::string> listRows(EvalForm& f)
    {
        std::vector<std::string> rows;
        platform::Control& l = f.control("LIST3");
        for (int i = 0; i < l.count(); ++i) rows.push_back(l.item(i));
        return rows;
    }

    int boxesTitled(const std::string& title)
    {
        int n = 0;
        for (const auto& b : platform::dialogScript().shown) n += b.title == title;
        return n;
    }

    std::unique_ptr<platform::FormWindow> form2;
    std::string pendingCount;
};

TEST_F(BootWindow, AFullRunFillsThePanelAndTheRecordsARedrawChangesNeither)
{
    accuracySwitch("1");
    setPairs(noisyPairs(30, 1.5, {8}));
    EvalForm* f = openWindow("40");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(w->s.windows.FORM4_OBJECT, nullptr);
    const BootResults& b = s.boot;
    ASSERT_EQ(b.REPLICATIONS, 40);
    ASSERT_EQ(b.BOOT_SLOPES.size(), 41u);
    ASSERT_EQ(b.BOOT_INTERCEPTS.size(), 41u);
    EXPECT_LE(b.SLOPE_LOWER, b.SLOPE_UPPER);
    EXPECT_LE(b.INTERCEPT_LOWER, b.INTERCEPT_UPPER);
    EXPECT_GT(b.SLOPE_SE, 0);
    EXPECT_EQ(b.SLOPE_VERDICT, b.SLOPE_VERDICT_COPY);
    EXPECT_EQ(b.SLOPE_VERDICT.rfind("( 比例系統誤差：誤差", 0), 0u);
    EXPECT_EQ(b.INTERCEPT_VERDICT.rfind("( 一定系統誤差：誤差", 0), 0u);
    // Every replicate lies among the limits' neighbours: the limits come
    // from the stored replicates.
    const double lo = *std::min_element(b.BOOT_SLOPES.begin() + 1, b.BOOT_SLOPES.end());
    const double hi = *std::max_element(b.BOOT_SLOPES.begin() + 1, b.BOOT_SLOPES.end());
    EXPECT_GE(b.SLOPE_LOWER, lo);
    EXPECT_LE(b.SLOPE_UPPER, hi);

    // The outlier at pair 8 is listed and can be rejected.
    EXPECT_EQ(s.outliers.EVAL_OUTLIER_LIST, (std::vector<int>{0, 8}));
    EXPECT_EQ(s.outliers.EVAL_OUTLIERS_FOUND, 1);
    EXPECT_TRUE(f->control("BUTTON27").enabled());
    const auto rows = listRows(*f);
    ASSERT_EQ(rows.size(), 5u);  // 4 x mean, the outlier, three residual guides
    EXPECT_EQ(rows[1].find("外れ値 1"), 0u);
    EXPECT_NE(rows[1].find("sample No. 8"), std::string::npos);
    EXPECT_EQ(rows[4].find("残差の最大値"), 0u);
    EXPECT_EQ(f->control("BUTTON21").text(), "RETURN");
    EXPECT_TRUE(f->control("BUTTON21").enabled());
    EXPECT_GT(s.evalWindow.RESID_X_MAX_GUIDE, 10);

    const BootResults before = s.boot;
    f->control("LIST3").clear();
    ASSERT_TRUE(runBoot(*f, BootMode::RedrawOnly));
    EXPECT_EQ(s.boot.BOOT_SLOPES, before.BOOT_SLOPES);
    EXPECT_EQ(s.boot.SLOPE_LOWER, before.SLOPE_LOWER);
    EXPECT_EQ(s.boot.REPLICATIONS, before.REPLICATIONS);
    EXPECT_EQ(listRows(*f), rows);
}

// What a user sees after a full run of 300 pairs with two outliers, the
// switch on and the gray background; the picture is kept for a person.
// A set below zero: the outlier is listed with the size of its relative
// difference, the figure it was judged by against the four-times-mean line.
TEST_F(BootWindow, AnOutlierBelowZeroIsListedWithTheSizeOfItsRelativeDifference)
{
    accuracySwitch("1");
    std::vector<std::array<double, 2>> pairs = noisyPairs(30, 1.5, {8});
    for (auto& p : pairs) p = {-p[0], -p[1]};
    setPairs(pairs);
    EvalForm* f = openWindow("40");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s.outliers.EVAL_OUTLIER_LIST, (std::vector<int>{0, 8}));
    const auto rows = listRows(*f);
    ASSERT_GE(rows.size(), 2u);
    const auto& [x, y] = pairs[7];
    char size[32];
    std::snprintf(size, sizeof size, "%.3f", std::fabs(y - x) / std::fabs(x));
    EXPECT_NE(rows[1].find(std::string("sample No. 8 ( 差の割合：") + size + " )"), std::string::npos) << rows[1];
}

TEST_F(BootWindow, TheFinishedWindowAsAUserSeesIt)
{
    accuracySwitch("1");
    EXPECT_TRUE(files::OptionFile::write(s.sysFile("G_COL"), "2"));
    setPairs(noisyPairs(300, 0.4, {40, 200}));
    EvalForm* f = openWindow("100");
    ASSERT_NE(f, nullptr);
    const auto& list = s.outliers.EVAL_OUTLIER_LIST;
    EXPECT_NE(std::find(list.begin(), list.end(), 40), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), 200), list.end());
    // A residual scale wide enough for the outliers, as the user would set
    // it: in its box, and in the scale of the plot the window draws.
    f->setText("EDIT33", "20");
    windows::evaluation::acceptBox(s, windows::evaluation::kEvalBoxes.back(), "20", present::scale::Whose::User);
    ASSERT_TRUE(runBoot(*f, BootMode::RedrawOnly));
    const QImage img = f->surface();
    korvel::testing::keepForLooking(img, QStringLiteral("form3_boot.png"));
    const auto count = [&](QRect r, QRgb colour) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    };
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 128, 0), silver = qRgb(192, 192, 192);
    EXPECT_GT(count({101, 71, 319, 139}, red), 0) << "difference plot";
    EXPECT_GT(count({591, 71, 399, 399}, red), 0) << "scatter";
    EXPECT_GT(count({101, 421, 319, 139}, red), 0) << "residual plot";
    EXPECT_GT(count({591, 71, 399, 399}, green), 20) << "structural line";
    EXPECT_GT(count({591, 71, 399, 399}, silver), 20) << "replicate lines";
    EXPECT_GT(count({101, 490, 319, 1}, qRgb(0, 0, 0)), 100) << "zero line";
}

TEST_F(BootWindow, ReplicationCountRule)
{
    setPairs(noisyPairs(12, 1.0));
    const struct {
        const char* typed;
        const char* shown;
        int replications;
    } rows[] = {
        // A box that holds no count (the commands that resample refuse it
        // first) runs the count in force: the opening's 20, then 25.
        {"19", "20", 20},   {"3001", "20", 20}, {"250.0", "20", 20}, {"1234567890", "20", 20},
        {"", "20", 20},     {"600x", "20", 20}, {" 25 ", "25", 25},  {"6e2", "25", 25},
    };
    EvalForm* f = openWindow("20");
    ASSERT_NE(f, nullptr);
    for (const auto& r : rows) {
        f->setText("EDIT35", r.typed);
        ASSERT_TRUE(runBoot(*f, BootMode::NewSamples)) << r.typed;
        EXPECT_EQ(f->text("EDIT35"), r.shown) << r.typed;
        EXPECT_EQ(s.boot.REPLICATIONS, r.replications) << r.typed;
    }
    EXPECT_EQ(boxesTitled("caution !"), 0);  // the switch is off
}

TEST_F(BootWindow, ZClosesBothWindowsWithoutAMessageAndKeepsTheLastResults)
{
    setPairs(noisyPairs(40, 2.0));
    EvalForm* f = openWindow("30");
    ASSERT_NE(f, nullptr);
    const BootResults before = s.boot;
    ASSERT_EQ(before.REPLICATIONS, 30);
    int polls = 0;
    harness.cancelWhen([&] { return ++polls == 57; });
    f->setText("EDIT35", "500");
    const std::size_t boxes = platform::dialogScript().shown.size();
    EXPECT_FALSE(runBoot(*f, BootMode::NewSamples));
    testing::AppFixture::settle();
    EXPECT_EQ(w->s.windows.FORM3_OBJECT, nullptr);
    EXPECT_EQ(w->s.windows.FORM4_OBJECT, nullptr);
    EXPECT_TRUE(form2->isVisible());
    // Nothing from the run (the frame's own box checks aside).
    for (std::size_t i = boxes; i < platform::dialogScript().shown.size(); ++i)
        EXPECT_EQ(platform::dialogScript().shown[i].title, "BAD DATA");
    EXPECT_EQ(s.boot.REPLICATIONS, 30);
    EXPECT_EQ(s.boot.BOOT_SLOPES, before.BOOT_SLOPES);
    EXPECT_EQ(s.boot.SLOPE_UPPER, before.SLOPE_UPPER);
}

TEST_F(BootWindow, CautionForAHighCorrelationWithTheSwitchOnOnly)
{
    accuracySwitch("1");
    setPairs(noisyPairs(30, 0.5));  // r above 0.98
    EvalForm* f = openWindow("20");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxesTitled("caution !"), 1);
    // A redraw shows it again.
    ASSERT_TRUE(runBoot(*f, BootMode::RedrawOnly));
    ASSERT_EQ(boxesTitled("caution !"), 2);
    const auto& box = platform::dialogScript().shown.back();
    EXPECT_EQ(
        box.text,
        " \r\n相関係数が 「 0.975 以上 」 です !               \r\n\r\n正確さの評価を行う場合、相関係数「 0.975 "
        "以上 」では、「 直線回帰式 」による評価を行って下さい !  ");
    accuracySwitch("0");
    ASSERT_TRUE(runBoot(*f, BootMode::RedrawOnly));
    EXPECT_EQ(boxesTitled("caution !"), 2);
}

TEST_F(BootWindow, PairsOnAFallingLineTakeTheErrorPath)
{
    setPairs({{1, 9}, {2, 8}, {3, 7}, {4, 6}});
    EvalForm* f = openWindow("20");
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(w->s.windows.FORM3_OBJECT, nullptr);
    ASSERT_EQ(boxesTitled("ERR: 5"), 1);
    EXPECT_EQ(platform::dialogScript().shown.back().text,
              "このパラメータではブートストラップ法を実施できません。    ");
    EXPECT_TRUE(form2->isVisible());
}

// An overflow ends the run as the program's overflow, error 6.
TEST_F(BootWindow, AnOverflowEndsTheRunAsError6)
{
    setPairs(noisyPairs(10, 1.0));
    EvalForm* f = openWindow("20");
    ASSERT_NE(f, nullptr);
    // A number too large to hold, as a side file another editor wrote gives it.
    f->setText("EDIT33", "1D309");
    windows::evaluation::scaleOf(s, windows::evaluation::kEvalBoxes.back()).text = "1D309";
    EXPECT_FALSE(runBoot(*f, BootMode::RedrawOnly));
    EXPECT_EQ(w->s.windows.FORM3_OBJECT, nullptr);
    ASSERT_EQ(boxesTitled("ERR: 6"), 1);
    EXPECT_EQ(boxesTitled("ERR: 5"), 0);
    EXPECT_EQ(platform::dialogScript().shown.back().text,
              "このパラメータではブートストラップ法を実施できません。    ");
    EXPECT_TRUE(form2->isVisible());
}

// The scale fields the run reads from the side file (the residual plot's X
// scale, fields 22 to 24, and the difference plot's divisions, 19 and 21) as
// another editor wrote them: a value the run cannot use (beyond what a box
// can show, an index too large to hold, an interval too small to draw) reads
// as not stored, so every run draws what it draws with that field blank; the
// window stays, no box comes up, and the side file keeps its text.
TEST_F(BootWindow, AnUnusableStoredScaleReadsAsNotStored)
{
    using F = files::VscField;
    setPairs(noisyPairs(10, 1.0));
    s.data.DATA_BASE_PATH = path("DATA_F/abc");
    // A good stored scale: the residual X axis 10 by 20 over six divisions
    // (index 2, " 6"), the difference plot in six by six.
    files::SettingsFields good{};
    for (const auto& [k, v] : {std::pair{F::EVAL_RESID_X_MIN, "10"},
                               {F::EVAL_RESID_X_INTERVAL, "20"},
                               {F::EVAL_RESID_X_DIVISIONS, "2"},
                               {F::EVAL_DIFF_X_DIVISIONS, "2"},
                               {F::EVAL_DIFF_Y_DIVISIONS, "1"}})
        good[k] = v;
    struct Drawn {
        QImage surface;
        std::vector<std::string> boxes;
        std::string fieldAfter;
    };
    const auto run = [&](const files::SettingsFields& side, F::Id field) {
        EXPECT_TRUE(files::writeSettingsFile(s.vscPath(), side));
        platform::dialogScript().shown.clear();
        // Every run from the same generator state: the panels agree.
        harness.freshRandom();
        Drawn d;
        if (EvalForm* f = openWindow("20")) {
            // A second run (the window's own redraw) reads the field again.
            EXPECT_TRUE(runBoot(*f, BootMode::RedrawOnly));
            d.surface = f->surface().copy();
        }
        for (const auto& b : platform::dialogScript().shown) d.boxes.push_back(b.title);
        d.fieldAfter = files::readSettingsFile(s.vscPath()).fields[field];
        windows::main::filecmd::unloadWindow(w->s.windows.FORM3_OBJECT);
        windows::main::filecmd::unloadWindow(w->s.windows.FORM4_OBJECT);
        return d;
    };
    const Drawn stored = run(good, F::EVAL_RESID_X_MIN);
    ASSERT_FALSE(stored.surface.isNull());

    const std::string nines(2000, '9');
    const std::vector<std::string> tooLarge{"1D309", "-1D309", nines, "1E39"};
    struct Field {
        F::Id field;
        std::vector<std::string> values;
    };
    std::vector<std::string> intervals = tooLarge;
    intervals.push_back("1E-300");
    const Field fields[] = {{F::EVAL_RESID_X_MIN, tooLarge},
                            {F::EVAL_RESID_X_INTERVAL, intervals},
                            {F::EVAL_RESID_X_DIVISIONS, tooLarge},
                            {F::EVAL_DIFF_X_DIVISIONS, tooLarge},
                            {F::EVAL_DIFF_Y_DIVISIONS, tooLarge}};
    for (const Field& k : fields) {
        files::SettingsFields blank = good;
        blank[k.field].clear();
        const Drawn notStored = run(blank, k.field);
        SCOPED_TRACE("field " + std::to_string(F::number(k.field)));
        ASSERT_FALSE(notStored.surface.isNull());
        // The field tells on the drawing.
        EXPECT_NE(notStored.surface, stored.surface);
        for (const std::string& v : k.values) {
            SCOPED_TRACE("field " + std::to_string(F::number(k.field)) + " '" + v.substr(0, 8) + "'");
            files::SettingsFields side = good;
            side[k.field] = v;
            const Drawn d = run(side, k.field);
            EXPECT_EQ(d.boxes, std::vector<std::string>{});
            EXPECT_FALSE(d.surface.isNull());
            EXPECT_TRUE(d.surface == notStored.surface);
            EXPECT_EQ(d.fieldAfter, v);
        }
    }
}

// Colour options that hold no usable choice read as their files' default:
// the run goes on to its window, every time, and the files stay as they are.
TEST_F(BootWindow, UnusableColourOptionsReadAsTheDefaultAndTheRunGoesOn)
{
    EXPECT_TRUE(files::OptionFile::write(s.sysFile("P_COL"), "1D309"));
    EXPECT_TRUE(files::OptionFile::write(s.sysFile("G_COL"), "2147483648"));
    const std::string pCol = files::OptionFile::read(s.sysFile("P_COL"), ""),
                      gCol = files::OptionFile::read(s.sysFile("G_COL"), "");
    setPairs(noisyPairs(10, 1.0));
    EvalForm* f = openWindow("20");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s.graphWindow.PLOT_COLOR, 1);
    EXPECT_EQ(s.graphWindow.BACKGROUND_CHOICE, 1);
    ASSERT_TRUE(runBoot(*f, BootMode::NewSamples));
    EXPECT_EQ(s.graphWindow.PLOT_COLOR, 1);
    EXPECT_TRUE(platform::dialogScript().shown.empty());
    EXPECT_EQ(files::OptionFile::read(s.sysFile("P_COL"), ""), pCol);
    EXPECT_EQ(files::OptionFile::read(s.sysFile("G_COL"), ""), gCol);
}

TEST_F(BootWindow, KeptPairsAreTheUnlistedOnesInPairOrder)
{
    accuracySwitch("1");
    setPairs(noisyPairs(10, 1.0));
    EvalForm* f = openWindow("20");
    ASSERT_NE(f, nullptr);
    s.outliers.EVAL_OUTLIER_LIST = {0, 3, 7, 3, 99};
    s.outliers.EVAL_OUTLIER_COUNT = 4;
    ASSERT_TRUE(BOOT_HAZU(*f));
    ASSERT_GE(s.outliers.REDUCED_PAIR_TABLE.size(), 9u);
    const int kept[] = {1, 2, 4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.outliers.REDUCED_PAIR_TABLE[i + 1], s.data.PAIR_TABLE[kept[i]]) << i;
    EXPECT_EQ(s.outliers.REDUCED_TEXT[1], s.data.X_TEXT[1] + "," + s.data.Y_TEXT[1]);
    EXPECT_EQ(s.outliers.REDUCED_COUNT, 8);
    EXPECT_TRUE(s.outliers.EVAL_OUTLIERS_REMOVED);
    EXPECT_FALSE(f->control("BUTTON27").enabled());
    EXPECT_EQ(s.boot.REPLICATIONS, 20);
    // The next full run goes back to all pairs.
    ASSERT_TRUE(runBoot(*f, BootMode::RedrawOnly));
    EXPECT_FALSE(s.outliers.EVAL_OUTLIERS_REMOVED);
}

TEST_F(BootWindow, DegenerateKeptPairsAreRefused)
{
    for (const auto& kept : {std::vector<std::array<double, 2>>{{10, 10}, {20, 20}, {30, 30}},
                            std::vector<std::array<double, 2>>{{10, 12}, {20, 12}, {30, 12}}}) {
        auto pairs = kept;
        pairs.push_back({40, 90});
        pairs.push_back({50, 10});
        setPairs(pairs);
        EvalForm* f = openWindow("20");
        ASSERT_NE(f, nullptr);
        s.outliers.EVAL_OUTLIER_LIST = {0, 4, 5};
        s.outliers.EVAL_OUTLIER_COUNT = 2;
        const int before = boxesTitled("BAD DATA");
        EXPECT_FALSE(BOOT_HAZU(*f));
        EXPECT_EQ(boxesTitled("BAD DATA"), before + 1);
        EXPECT_FALSE(s.outliers.EVAL_OUTLIERS_REMOVED);
        EXPECT_EQ(w->s.windows.FORM3_OBJECT, nullptr);
        testing::AppFixture::settle();
    }
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

TEST(ReducedSaveName, MarkAndExtension)
{
    const struct {
        const char* chosen;
        const char* saved;
    } rows[] = {
        {"/d/ABC", "/d/ABC_JB.CSV"},
        {"/d/ABC.CSV", "/d/ABC_JB.CSV"},
        {"/d/ABC.csv", "/d/ABC_JB.csv"},
        {"/d/ABC_JB.CSV", "/d/ABC_JB.CSV"},
        {"/d/abc_jb.csv", "/d/abc_jb_JB.csv"},
        {"/d/x_JB.f/ABC.CSV", "/d/x_JB.f/ABC_JB.CSV"},  // only the file name counts
        {"/d/ABC.txt", "/d/ABC.txt_JB.CSV"},
    };
    for (const auto& r : rows) EXPECT_EQ(reducedFileName(r.chosen, "_JB"), r.saved) << r.chosen;
}

class ReducedSave : public testing::AppFixture {};

TEST_F(ReducedSave, WritesTheKeptPairsAndTheSideFileAfterRefusingABadName)
{
    MainForm& m = open(false);
    s.data.DATA_BASE_PATH = path("DATA_F/SAMPLE");
    s.data.DATA_NAME = "SAMPLE";
    s.data.PAIR_COUNT = 3;
    s.outliers.REDUCED_TEXT = {"", "1.5,2", "3,4.25", "9,9"};
    s.outliers.REDUCED_COUNT = 2;
    s.mainGraph.X_AXIS_TITLE = "Old";
    s.mainGraph.Y_AXIS_TITLE = "New";
    auto& script = platform::dialogScript();
    script.answers = {platform::Answer::Yes};
    script.files = {path("DATA_F/A.B.CSV"), path("DATA_F/ABC")};
    ASSERT_TRUE(SAVE_REDUCED_DATA(s, m, "_JB", 1));
    ASSERT_GE(script.shown.size(), 3u);
    EXPECT_EQ(script.shown[1].kind, "save");
    EXPECT_EQ(script.shown[2].title, "BAD FILE NAME");
    QFile data(QString::fromStdString(path("DATA_F/ABC_JB.CSV")));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    EXPECT_EQ(data.readAll().toStdString(), "1.5,2\r\n3,4.25\r\n");
    QFile side(QString::fromStdString(path("DATA_F/ABC_JB.VSC")));
    ASSERT_TRUE(side.open(QIODevice::ReadOnly));
    EXPECT_EQ(side.readAll().left(13).toStdString(), "\"Old\",\"New\",\"");
    EXPECT_EQ(s.data.DATA_NAME, "SAMPLE");
}

}  // namespace
}  // namespace korvel
