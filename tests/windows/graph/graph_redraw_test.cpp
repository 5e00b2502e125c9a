// The graph window's redraws on the real window: the hand-over to the
// recomputing pass, options, boxes and list rows of both modes, the outlier
// button, stored zeros, the bad-scale exit, the "CAN'T CALCULATE" check, a
// large outlier list, and a look at the drawn window.
#include <QDir>
#include <QImage>

#include "windows/main/calc/calc_run.h"
#include "windows/graph/graph_open.h"
#include "windows/main/entry/list_row.h"
#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "windows/graph/graph_redraw.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_texts.h"
#include "windows/graph/graph_window.h"
#include "support/app_fixture.h"
#include "graph_fixture.h"
#include "support/look.h"

namespace {

using windows::graph::GraphForm;
using windows::graph::FrameParts;
using windows::graph::RedrawMode;
using F = files::VscField;

std::string blanks(int n) { return std::string(size_t(n), ' '); }

class GraphRedrawTest : public korvel::testing::AppFixture {
protected:
    // Calculates the pairs as the main window would, with automatic scales
    // at `decimals`.
    void calculate(const std::vector<std::pair<std::string, std::string>>& pairs, int decimals = 1)
    {
        open();
        std::vector<std::string> rows;
        for (size_t i = 0; i < pairs.size(); ++i)
            rows.push_back(windows::main::entry::DataListRow::make(int(i + 1), pairs[i].first, pairs[i].second));
        windows::main::calc::CalcHooks hooks;
        ASSERT_EQ(windows::main::calc::runCalculation(s, rows, hooks).end, windows::main::calc::CalcEnd::Completed);
        s.data.DECIMAL_PLACES_SETTING = decimals;
        windows::main::calc::applyAutoScales(s, 5);
        s.mainGraph.DECIMAL_PLACES_CHANGED = 0;
    }

    void option(const char* file, const std::string& value)
    {
        ASSERT_TRUE(files::OptionFile::write(s.sysFile(file), value).ok);
    }

    void storeSideFile(std::initializer_list<std::pair<F::Id, std::string>> fields)
    {
        files::SettingsFields f{};
        for (const auto& [field, value] : fields) f[field] = value;
        ASSERT_TRUE(files::writeSettingsFile(s.vscPath(), f).ok);
    }
    void storeSideFile(F::Id field, const std::string& value) { storeSideFile({{field, value}}); }

    GraphForm& showGraph()
    {
        windows::graph::showGraphWindow(*w, true);
        GraphForm* g = windows::graph::graphForm(*w);
        EXPECT_NE(g, nullptr);
        return *g;
    }

    std::vector<std::string> listRows(GraphForm& g)
    {
        std::vector<std::string> rows;
        platform::Control& list = g.control("LIST2");
        for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i));
        return rows;
    }

    QRgb pixel(GraphForm& g, int x, int y) { return g.surface().pixel(x, y) | 0xFF000000u; }

    const std::vector<std::pair<std::string, std::string>> kGuidePairs{
        {"10.2", "10.0"}, {"12.5", "12.9"}, {"15.1", "14.6"}, {"11.0", "11.1"}};
};

TEST_F(GraphRedrawTest, PlainAndRecomputeWriteTheirBoxesAndRows)
{
    calculate(kGuidePairs);
    GraphForm& g = showGraph();
    auto rows = listRows(g);
    ASSERT_EQ(rows.size(), 4u);  // precision mode off: guide rows only
    EXPECT_TRUE(rows[0].starts_with("ＸとＹの最小平均値    |  10.10 (差のﾌﾟﾛｯﾄ:Ｘ軸の最小値)"));
    EXPECT_TRUE(rows[0].ends_with(")" + blanks(31)));
    EXPECT_TRUE(rows[3].ends_with(blanks(49)));
    EXPECT_DOUBLE_EQ(s.graphWindow.DIFF_X_MAX_GUIDE, 14.85);
    EXPECT_DOUBLE_EQ(s.graphWindow.DIFF_Y_MAX_GUIDE, 0.5);
    // Plain: the difference plot takes the scatter's X scale.
    EXPECT_EQ(g.text("EDIT20"), windows::graph::scaleBoxText(s.mainGraph.SCALE_X[1], 1));
    EXPECT_EQ(s.graphWindow.DIFF_X_DIVISIONS, 5);
    EXPECT_EQ(s.graphWindow.DIFF_Y_DIVISIONS, 10);
    EXPECT_EQ(s.graphWindow.RESID_Y_DIVISIONS_CHOICE, 4);
    EXPECT_FALSE(g.text("EDIT19").empty());
    EXPECT_FALSE(g.text("EDIT21").empty());
    ASSERT_EQ(s.stats.PAIR_DIFF.size(), 5u);
    EXPECT_DOUBLE_EQ(s.stats.PAIR_DIFF[2], 12.5 - 12.9);

    // Recompute: its own tails, the boxes rewritten from what they hold,
    // here the values the user left in them, which the background choice
    // (its command redraws without storing) takes first.
    leaveAsUser(g, "EDIT20", "10");
    leaveAsUser(g, "EDIT18", "1.5");
    leaveAsUser(g, "EDIT19", "0.25");
    g.fire("RADIO7_ON");
    settle();
    EXPECT_TRUE(platform::dialogScript().shown.empty());
    rows = listRows(g);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].ends_with(")" + blanks(36)));
    EXPECT_TRUE(rows[3].ends_with(blanks(54)));
    EXPECT_EQ(g.text("EDIT20"), "10.0");
    EXPECT_EQ(g.text("EDIT18"), "1.5");
    EXPECT_EQ(g.text("EDIT19"), "0.3");  // the X picture of one decimal
}

TEST_F(GraphRedrawTest, HandOverToTheRecomputingPass)
{
    struct Case {
        const char* name;
        bool sideFile;
        std::string storedMinimum;  // the difference plot's X minimum in the side file
        int decimalsChanged;
        int tail;
    };
    const Case cases[] = {
        {"stored minimum", true, "12.5", 0, 36},
        {"decimals changed", true, "12.5", 1, 31},
        {"blank minimum", true, "  ", 0, 31},
        {"no side file", false, "", 0, 31},
    };
    calculate(kGuidePairs);
    for (const Case& c : cases) {
        QFile::remove(QString::fromStdString(s.vscPath()));
        // The X scale as the window stores it: a minimum and its interval.
        if (c.sideFile) storeSideFile({{F::GRAPH_DIFF_X_MIN, c.storedMinimum}, {F::GRAPH_DIFF_X_INTERVAL, "1.0"}});
        s.mainGraph.DECIMAL_PLACES_CHANGED = c.decimalsChanged;
        GraphForm& g = showGraph();
        const auto rows = listRows(g);
        ASSERT_EQ(rows.size(), 4u) << c.name;
        EXPECT_TRUE(rows[0].ends_with(")" + blanks(c.tail))) << c.name;
        if (c.tail == 36) {
            EXPECT_EQ(g.text("EDIT20"), "12.5") << c.name;
        }
    }
}

TEST_F(GraphRedrawTest, BackgroundOptionTurnsItsButtonOnAndPaintsThePlots)
{
    option("G_COL", "2");
    option("P_COL", "3");
    calculate(kGuidePairs);
    GraphForm& g = showGraph();
    EXPECT_TRUE(g.control("RADIO7").checked());
    EXPECT_FALSE(g.control("RADIO6").checked());
    EXPECT_TRUE(g.control("RADIO11").checked());
    EXPECT_EQ(s.graphWindow.BACKGROUND_CHOICE, 2);
    // Just inside the frames of the three plots.
    EXPECT_EQ(pixel(g, 592, 72), qRgb(235, 235, 235));
    EXPECT_EQ(pixel(g, 102, 157), qRgb(235, 235, 235));
    EXPECT_EQ(pixel(g, 102, 492), qRgb(235, 235, 235));
}

TEST_F(GraphRedrawTest, OutlierButtonByMode)
{
    option("SEIMI", "1");
    // Differences 0, 0, 0, 4: pair 4 is an outlier.
    calculate({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"8", "4"}, {"5", "5.5"}}, 1);
    GraphForm& g = showGraph();
    EXPECT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 1);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 1);
    ASSERT_EQ(s.outliers.GRAPH_OUTLIER_LIST.size(), 2u);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIER_LIST[1], 4);
    const auto rows = listRows(g);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4], "外れ値 1" + blanks(11) + "   |  sample No. 4 ( 差：4.00 )" + blanks(46));
    // The plain pass never enables the button.
    g.control("BUTTON26").setEnabled(false);
    windows::graph::GAMEN_2(g);
    EXPECT_FALSE(g.control("BUTTON26").enabled());
    // The recomputing pass enables it exactly when outliers are found.
    windows::graph::MONITA_2(g);
    EXPECT_TRUE(g.control("BUTTON26").enabled());
    EXPECT_TRUE(listRows(g)[4].ends_with(")" + blanks(45)));
    s.graphWindow.PRECISION_MODE = 0;
    windows::graph::MONITA_2(g);
    EXPECT_FALSE(g.control("BUTTON26").enabled());
    EXPECT_EQ(listRows(g).size(), 4u);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 1);  // still recorded
}

TEST_F(GraphRedrawTest, NoOutlierRowInPrecisionMode)
{
    option("SEIMI", "1");
    calculate(kGuidePairs);
    GraphForm& g = showGraph();
    const auto rows = listRows(g);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4], "外れ値はありません" + blanks(71));
    EXPECT_FALSE(g.control("BUTTON26").enabled());
}

TEST_F(GraphRedrawTest, StoredZerosDrawNormally)
{
    calculate(kGuidePairs);
    s.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_Y_INTERVAL] = "0";
    s.settings.SETTINGS[files::VscEntry::GRAPH_RESID_Y_INTERVAL] = "0";
    GraphForm& g = showGraph();
    EXPECT_TRUE(platform::dialogScript().shown.empty());
    EXPECT_EQ(g.text("EDIT19"), "0.1");  // the automatic interval
    EXPECT_FALSE(g.text("EDIT22").empty());
    EXPECT_NE(g.text("EDIT22"), "0.0");

    // A stored X interval of 0: the box interval stays.
    storeSideFile(F::GRAPH_DIFF_X_INTERVAL, "0");
    leaveAsUser(g, "EDIT18", "2.5");
    g.fire("RADIO7_ON");  // a redraw that stores nothing
    settle();
    EXPECT_EQ(g.text("EDIT18"), "2.5");
    EXPECT_TRUE(platform::dialogScript().shown.empty());
}

// A stored interval the window's check would refuse reads as not stored:
// the window opens on the automatic interval instead of giving up.
TEST_F(GraphRedrawTest, AStoredIntervalTheCheckRefusesReadsAsNotStored)
{
    calculate(kGuidePairs);
    for (const char* stored : {"1E308", "1D300", "-5000", "1E-300"}) {
        SCOPED_TRACE(stored);
        s.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_Y_INTERVAL] = stored;
        s.settings.SETTINGS[files::VscEntry::GRAPH_RESID_Y_INTERVAL] = stored;
        windows::graph::showGraphWindow(*w, true);
        EXPECT_TRUE(platform::dialogScript().shown.empty());
        GraphForm* g = windows::graph::graphForm(*w);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->text("EDIT19"), "0.1");  // the automatic interval, as for a stored 0
        windows::graph::FORM2_SCALE_CHECK(*g, {false, false, windows::graph::EmptiedEntries::None});
        EXPECT_TRUE(platform::dialogScript().shown.empty());
    }
}

TEST_F(GraphRedrawTest, PerfectCorrelationMessageComesBeforeTheRecomputedVerdict)
{
    option("SEIMI", "1");
    calculate({{"1", "2"}, {"2", "4"}, {"3", "6"}, {"4", "8"}, {"5", "10"}}, 0);
    ASSERT_EQ(s.calc.PEARSON_R, 1);
    ASSERT_EQ(s.calc.SPEARMAN_RS, 1);
    GraphForm& g = showGraph();
    ASSERT_GE(platform::dialogScript().shown.size(), 1u);
    EXPECT_EQ(platform::dialogScript().shown[0].title, "CAN'T CALCULATE");
    EXPECT_EQ(platform::dialogScript().shown[0].text, "  この標本は、これ以上評価することはできません。     ");

    // The order of the end blocks in each mode.
    s.graphWindow.PRECISION_LIMIT = "0.5";
    for (RedrawMode mode : {RedrawMode::Plain, RedrawMode::Recompute}) {
        platform::dialogScript().shown.clear();
        std::vector<std::string> order;
        FrameParts parts;
        parts.precisionLabel = [&](platform::Canvas&) {
            order.push_back("label" + std::to_string(platform::dialogScript().shown.size()));
        };
        parts.precisionVerdict = [&](platform::Canvas&) {
            order.push_back("verdict" + std::to_string(platform::dialogScript().shown.size()));
        };
        platform::RecordingCanvas c;
        ASSERT_TRUE(windows::graph::renderGraphWindow(g, s, mode, c, parts));
        const std::vector<std::string> expected = mode == RedrawMode::Plain
                                                      ? std::vector<std::string>{"label0", "verdict0"}
                                                      : std::vector<std::string>{"label0", "verdict1"};
        EXPECT_EQ(order, expected);
        EXPECT_EQ(platform::dialogScript().shown.size(), 1u);
    }
}

TEST_F(GraphRedrawTest, EveryOutlierOfALargeSetIsListed)
{
    option("SEIMI", "1");
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 1; i <= 40000; ++i) {
        const std::string x = std::to_string(100 + i % 97);
        pairs.push_back({x, i % 5 == 0 ? std::to_string(100 + i % 97 - 10) : x});
    }
    calculate(pairs, 0);
    GraphForm& g = showGraph();
    EXPECT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 8000);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 8000);
    ASSERT_EQ(s.outliers.GRAPH_OUTLIER_LIST.size(), 8001u);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIER_LIST[8000], 40000);
    const auto rows = listRows(g);
    ASSERT_EQ(rows.size(), 8004u);
    EXPECT_TRUE(rows[8003].starts_with("外れ値 8000" + blanks(8) + "   |  sample No. 40000 ( 差：10.0 )"));
}

TEST_F(GraphRedrawTest, LookAtTheRecomputedWindow)
{
    option("SEIMI", "1");
    option("MAHA", "1");
    option("G_COL", "2");
    // A table laid out by hand.
    // clang-format off
    calculate({{"10.2", "10.0"}, {"12.5", "12.9"}, {"15.1", "14.6"}, {"11.0", "11.1"}, {"13.3", "13.1"},
               {"14.0", "14.2"}, {"9.8", "9.9"}, {"12.4", "8.0"}, {"12.2", "12.3"}, {"10.9", "11.0"}},
              // clang-format on
              1);
    GraphForm& g = showGraph();
    g.setText("EDIT56", "0.5");
    s.graphWindow.PRECISION_LIMIT = "5";
    windows::graph::MONITA_2(g);
    const QImage& img = g.surface();
    korvel::testing::keepForLooking(img, QStringLiteral("graph_redraw.png"));

    // Inside the scatter, away from points, grid and lines.
    EXPECT_EQ(pixel(g, 593, 73), qRgb(235, 235, 235));
    // Pair 8 (difference 4.4) is the outlier: red in the difference plot.
    ASSERT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 1);
    ASSERT_EQ(s.outliers.GRAPH_OUTLIER_LIST[1], 8);
    bool red = false;
    for (int y = 156; y < 295 && !red; ++y)
        for (int x = 101; x < 420 && !red; ++x) red = pixel(g, x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
    // The verdict is drawn in blue (sigma is below 5); glyph edges are
    // smoothed, so any strongly blue pixel counts.
    bool blue = false;
    for (int y = 136; y <= 150 && !blue; ++y)
        for (int x = 90; x <= 345 && !blue; ++x) {
            const QRgb p = pixel(g, x, y);
            blue = qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80;
        }
    EXPECT_TRUE(blue);
}

}  // namespace
