// The monitor redraw on the main window: scales, masks and tick texts from the
// boxes and the side file, the restore copies, the storing step, and what
// reaches the window's surface.
#include <QElapsedTimer>
#include <QThread>

#include <fstream>
#include <tuple>

#include "windows/main/calc/monitor.h"
#include "windows/main/entry/list_row.h"
#include "windows/main/form/main_layout.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"
#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "support/app_fixture.h"
#include "support/record_writer.h"

namespace {

using windows::main::form::MainForm;
using windows::main::calc::MonitorSource;
using F = files::VscField;

std::string pad(int before, const std::string& s, int after)
{
    return std::string(size_t(before), ' ') + s + std::string(size_t(after), ' ');
}

class MonitaTest : public korvel::testing::AppFixture {
protected:
    // A main window with its division list and a few rows in the data list,
    // as the start and a calculation leave it.
    MainForm& ready(int rows = 3)
    {
        MainForm& m = open();
        m.control("COMBO1").setItems({" 4", " 5", " 6", " 7", " 8", " 9", "10"});
        std::vector<std::string> r;
        for (int i = 1; i <= rows; ++i) r.push_back("     " + std::to_string(i) + " | 1 | 2");
        m.control("LIST1").setItems(r);
        windows::main::params::scalesMadeForListedData(m);
        s.app.CALC_PASS_COUNT = 5;  // a redraw after a parameter change
        return m;
    }

    // The side file of the unnamed data set with the given fields.
    void sideFile(const std::map<F::Id, std::string>& fields, int records = 1)
    {
        files::SettingsFields f{};
        for (auto& [k, v] : fields) f[k] = v;
        std::vector<files::SettingsFields> recs(size_t(records), files::SettingsFields{});
        recs.back() = f;
        // Earlier records hold other values: the last one must win.
        for (size_t i = 0; i + 1 < recs.size(); ++i) {
            recs[i][F::MAIN_X_MIN] = "999";
            recs[i][F::MAIN_X_INTERVAL] = "7";
        }
        std::ofstream out(s.vscPath(), std::ios::binary);
        for (const auto& r : recs) {
            for (F::Id k : F::all()) out << (k != F::AXIS_X_TITLE ? "," : "") << '"' << r[k] << '"';
            out << "\r\n";
        }
    }

    QRgb pixel(int x, int y) { return w->surface().pixel(x, y) | 0xFF000000u; }
};

TEST_F(MonitaTest, WorkedExamplesOfScalesMasksAndTickTexts)
{
    struct Case {
        std::string min, step;
        int divisionIndex;  // COMBO1 index: 0 is " 4"
        int d;
        double xMin, xStep, xMax;
        std::string edit10;
    };
    const Case cases[] = {
        {"10", "2.5", 0, 1, 10, 2.5, 20, "20.0"},
        {"0", "25", 0, 0, 0, 25, 100, "100"},
        {"-12.35", "1", 1, 1, -12.3, 1, -7.3, "-7.3"},  // max from the unrounded minimum
        {"-12.36", "1", 1, 1, -12.4, 1, -7.4, "-7.4"},
        {"0", "0.04", 1, 1, 0, numeric::sng(0.1), 0.5, "0.5"},
        {"0", "0.05", 1, 1, 0, 0.1, 0.5, "0.5"},
        {"5", "", 1, 0, 5, 1, 10, "10"},
        {"abc", "0", 1, 2, 0, numeric::sng(0.1), 0.5, "0.50"},
        {"1E400", "2", 1, 0, 0, 2, 10, "10"},  // overflow: beep, the minimum stays 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.min + " / " + k.step);
        MainForm& m = ready();
        s.data.DECIMAL_PLACES_SETTING = k.d;
        s.settings.MAIN_DIVISIONS = std::to_string(k.divisionIndex);
        windows::main::params::putScaleText(m, "EDIT8", k.min);
        windows::main::params::putScaleText(m, "EDIT7", k.step);
        windows::main::params::putScaleText(m, "EDIT13", k.min);
        windows::main::params::putScaleText(m, "EDIT12", k.step);
        windows::main::calc::MONITA(m);
        const auto& g = s.mainGraph;
        EXPECT_DOUBLE_EQ(g.SCALE_X[1], k.xMin);
        EXPECT_DOUBLE_EQ(g.SCALE_X[2], k.xStep);
        EXPECT_NEAR(g.SCALE_X[3], k.xMax, 1e-9);
        EXPECT_EQ(g.SCALE_Y, g.SCALE_X);
        EXPECT_EQ(m.text("EDIT10"), k.edit10);
        EXPECT_EQ(m.text("EDIT15"), k.edit10);
        EXPECT_EQ(s.data.DECIMAL_PLACES, k.d);
        EXPECT_TRUE(m.control("RADIO" + std::to_string(k.d + 1)).checked());
        w.reset();
    }
}

TEST_F(MonitaTest, ThirteenCharacterTextsOfTheWorkedExamples)
{
    MainForm& m = ready();
    s.data.DECIMAL_PLACES_SETTING = 1;
    s.settings.MAIN_DIVISIONS = "0";
    windows::main::params::putScaleText(m, "EDIT8", "10");
    windows::main::params::putScaleText(m, "EDIT7", "2.5");
    windows::main::calc::MONITA(m);
    EXPECT_EQ(s.mainGraph.X_MAX_TEXT, pad(6, "20.0", 3));
    EXPECT_EQ(s.mainGraph.X_MIN_TEXT, pad(6, "10.0", 3));
    EXPECT_EQ(m.text("EDIT8"), "10.0");
    EXPECT_EQ(m.text("EDIT7"), "2.5");

    s.data.DECIMAL_PLACES_SETTING = 0;
    windows::main::params::putScaleText(m, "EDIT8", "0");
    windows::main::params::putScaleText(m, "EDIT7", "25");
    windows::main::params::putScaleText(m, "EDIT13", "0");
    windows::main::params::putScaleText(m, "EDIT12", "25");
    windows::main::calc::MONITA(m);
    const auto& g = s.mainGraph;
    EXPECT_EQ(g.X_TICK_TEXT[1], pad(6, "25", 5));
    EXPECT_EQ(g.X_TICK_TEXT[9], pad(5, "225", 5));  // although the axis ends at 100
    EXPECT_EQ(g.Y_TICK_TEXT[1], pad(11, "25", 0));
    EXPECT_EQ(g.Y_MAX_TEXT, pad(10, "100", 0));
    EXPECT_EQ(g.X_STEP_TEXT.size(), 13u);
}

TEST_F(MonitaTest, StoredFieldsFillTheBoxesAndTheLastRecordWins)
{
    MainForm& m = ready();
    sideFile({{F::AXIS_X_TITLE, "Method A"},
              {F::AXIS_Y_TITLE, ""},
              {F::MAIN_X_MIN, "2"},
              {F::MAIN_X_INTERVAL, "0.5"},
              {F::MAIN_Y_MIN, "1"},
              {F::MAIN_Y_INTERVAL, "0.25"},
              {F::MAIN_DIVISIONS, "3"},
              {F::DECIMAL_PLACES_SETTING, "2"},
              {F::EVAL_DIFF_X_MIN, "e17"},
              {F::EVAL_RESID_Y_DIVISIONS, "e26"},
              {F::PRECISION_LIMIT, " 0.8 "}},
             3);
    m.setText("EDIT11", "   ");
    windows::main::calc::MONITA(m);
    EXPECT_EQ(m.text("EDIT6"), "Method A");
    EXPECT_EQ(m.text("EDIT9"), "Method A");
    EXPECT_EQ(m.text("EDIT11"), "Y-axis");
    EXPECT_EQ(m.text("EDIT14"), "Y-axis");
    EXPECT_EQ(m.control("COMBO1").index(), 3);
    EXPECT_EQ(s.mainGraph.AXIS_DIVISIONS, 7);
    EXPECT_EQ(s.data.DECIMAL_PLACES, 2);
    EXPECT_TRUE(m.control("RADIO3").checked());
    EXPECT_FALSE(m.control("RADIO1").checked());
    EXPECT_EQ(m.text("EDIT8"), "2.00");
    EXPECT_EQ(m.text("EDIT7"), "0.50");
    EXPECT_EQ(m.text("EDIT10"), "5.50");
    EXPECT_EQ(m.text("EDIT13"), "1.00");
    EXPECT_EQ(m.text("EDIT15"), "2.75");
    EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::EVAL_DIFF_X_MIN], "e17");
    EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::EVAL_RESID_Y_DIVISIONS], "e26");
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "0.8");
}

TEST_F(MonitaTest, DivisionChoiceWithoutStoredIndexIsFiveAndStoredChoicesAreKeptInRange)
{
    struct Case {
        std::string stored;
        int index;
        int divisions;
    };
    // Empty: " 5" whatever the box showed; -1: no entry, 0 divisions (each
    // maximum equals its minimum); an index the list lacks counts as none stored.
    for (const Case& k : {Case{"", 1, 5}, Case{"6", 6, 10}, Case{"-1", -1, 0}, Case{"9", 1, 5}}) {
        SCOPED_TRACE(k.stored);
        MainForm& m = ready();
        m.control("COMBO1").setIndex(4);
        s.settings.MAIN_DIVISIONS = k.stored;
        windows::main::params::putScaleText(m, "EDIT8", "3");
        windows::main::params::putScaleText(m, "EDIT7", "2");
        windows::main::calc::MONITA(m);
        EXPECT_EQ(m.control("COMBO1").index(), k.index);
        EXPECT_EQ(s.mainGraph.AXIS_DIVISIONS, k.divisions);
        EXPECT_EQ(s.mainGraph.SCALE_X[3], 3 + 2 * k.divisions);
        w.reset();
    }
}

TEST_F(MonitaTest, EmptyListDrawsNothingAndOnlyCountsThePass)
{
    MainForm& m = ready(0);
    const QImage before = m.surface().copy();
    windows::main::calc::MONITA(m);
    EXPECT_EQ(s.app.CALC_PASS_COUNT, 6);
    EXPECT_EQ(s.mainGraph.GRAPH_UPDATE_COUNT, 0);
    EXPECT_EQ(m.surface(), before);
}

// Decimals without a picture would leave every scale box as it was, and the
// graph window's boxes blank, which no check accepts: a stored number of
// decimals outside 0 to 4 reads as none.
TEST_F(MonitaTest, StoredDecimalsWithoutAMaskReadAsNotStored)
{
    MainForm& m = ready();
    s.data.DECIMAL_PLACES_SETTING = 1;
    m.control("RADIO2").setChecked(true);
    for (const char* stored : {"5", "-1"}) {
        SCOPED_TRACE(stored);
        sideFile({{F::DECIMAL_PLACES_SETTING, stored}, {F::MAIN_X_MIN, "1.123456"}, {F::MAIN_X_INTERVAL, "1"}});
        windows::main::calc::MONITA(m);
        EXPECT_EQ(s.data.DECIMAL_PLACES, 1);
        EXPECT_DOUBLE_EQ(s.mainGraph.SCALE_X[1], 1.1);
        EXPECT_EQ(m.text("EDIT8"), "1.1");
        EXPECT_TRUE(m.control("RADIO2").checked());
    }
}

// Every redraw takes the scale it draws as the one in force, a parameter
// change's included.
TEST_F(MonitaTest, TheScaleDrawnIsInForceOnEveryPass)
{
    MainForm& m = ready();
    using records::ScaleBox;
    auto& g = s.mainGraph;
    const auto put = [&](ScaleBox b, const char* text) {
        m.setText(g.scale[b].name, text);
        g.scale[b].text = text;
    };
    s.settings.MAIN_DIVISIONS = "2";
    put(ScaleBox::XMin, "1");
    put(ScaleBox::XInterval, "3");
    s.app.CALC_PASS_COUNT = 0;  // as the calculation leaves it
    windows::main::calc::MONITA(m);
    EXPECT_EQ(g.scale[ScaleBox::XMin].text, numeric::trim(g.X_MIN_TEXT));
    EXPECT_EQ(g.scale[ScaleBox::XInterval].text, numeric::trim(g.X_STEP_TEXT));
    EXPECT_EQ(g.scale[ScaleBox::YMax].text, numeric::trim(g.Y_MAX_TEXT));
    EXPECT_EQ(g.scale.divisionsEntry, 2);

    const auto before = g.scale[ScaleBox::XMin].text;
    put(ScaleBox::XMin, "4");
    s.settings.MAIN_DIVISIONS = "0";
    windows::main::calc::MONITA(m);  // pass 2: a parameter change
    EXPECT_NE(numeric::trim(g.X_MIN_TEXT), before);
    EXPECT_EQ(g.scale[ScaleBox::XMin].text, numeric::trim(g.X_MIN_TEXT));
    EXPECT_EQ(g.scale[ScaleBox::XMax].text, numeric::trim(g.X_MAX_TEXT));
    EXPECT_EQ(g.scale.divisionsEntry, 0);
}

TEST_F(MonitaTest, StoringStepWritesTheSideFileOnTheFirstRedrawAfterOpening)
{
    MainForm& m = ready();
    s.mainGraph.GRAPH_UPDATE_COUNT = 0;  // opening a data file
    s.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_X_MIN] = "12";
    s.settings.SETTINGS[files::VscEntry::EVAL_DIFF_X_DIVISIONS] = " keep ";
    s.data.DECIMAL_PLACES_SETTING = 2;
    s.stats.LAMBDA_TEXT = " 2.00 ";
    s.settings.MAIN_DIVISIONS = "3";
    m.setText("EDIT6", "  Method A ");
    windows::main::params::putScaleText(m, "EDIT8", "1");
    windows::main::params::putScaleText(m, "EDIT7", "0.5");
    windows::main::calc::MONITA(m);
    EXPECT_EQ(s.mainGraph.X_AXIS_TITLE, "  Method A ");
    const auto read = files::readSettingsFile(s.vscPath());
    ASSERT_TRUE(read.found);
    EXPECT_EQ(read.fields[F::AXIS_X_TITLE], "Method A");
    EXPECT_EQ(read.fields[F::MAIN_X_MIN], "1.00");
    EXPECT_EQ(read.fields[F::MAIN_X_INTERVAL], "0.50");
    EXPECT_EQ(read.fields[F::MAIN_DIVISIONS], "3");
    EXPECT_EQ(read.fields[F::GRAPH_DIFF_X_MIN], "12");
    EXPECT_EQ(read.fields[F::DECIMAL_PLACES_SETTING], " 2");
    EXPECT_EQ(read.fields[F::LAMBDA_TEXT], "2.00");
    EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::MAIN_DIVISIONS], "3");
    // The graph window takes over from the main window.
    ASSERT_TRUE(m.s.windows.FORM2_OBJECT);
    EXPECT_TRUE(m.s.windows.FORM2_OBJECT->isVisible());
    EXPECT_FALSE(m.windowEnabled());
    EXPECT_FALSE(m.isVisible());

    // The next redraw (count 2) stores nothing.
    std::remove(s.vscPath().c_str());
    windows::main::calc::MONITA(m);
    EXPECT_FALSE(files::readSettingsFile(s.vscPath()).found);
}

TEST_F(MonitaTest, NoStoringAfterAResetOrWithoutGraphSettings)
{
    for (int variant = 0; variant < 2; ++variant) {
        MainForm& m = ready();
        s.mainGraph.GRAPH_UPDATE_COUNT = 0;
        s.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_X_MIN] = variant == 0 ? "12" : " ";
        s.mainGraph.SETTINGS_RESET_FLAG = variant == 0 ? 1 : 0;
        windows::main::calc::MONITA(m);
        EXPECT_FALSE(files::readSettingsFile(s.vscPath()).found) << variant;
        w.reset();
    }
}

TEST_F(MonitaTest, ThePlotReachesTheSurfaceAndTheTimerRuns)
{
    MainForm& m = ready();
    windows::main::form::SAKUZU(m);
    m.timer("TIMER1").setEnabled(false);
    s.data.DECIMAL_PLACES_SETTING = 0;
    s.settings.MAIN_DIVISIONS = "1";
    windows::main::params::putScaleText(m, "EDIT8", "0");
    windows::main::params::putScaleText(m, "EDIT7", "20");
    windows::main::params::putScaleText(m, "EDIT13", "0");
    windows::main::params::putScaleText(m, "EDIT12", "20");
    s.data.PAIR_COUNT = 2;
    s.data.PAIR_TABLE = {{0, 0}, {50, 50}, {30, 90}};
    s.graphWindow.PLOT_COLOR = 1;
    s.stats.LS_LINE_INTERCEPT = 0;
    s.stats.LS_LINE_SLOPE = 1;
    korvel::testing::calcRun(s).LS_INTERCEPT = 50;  // the calculation's own line is not this plot's
    windows::main::calc::MONITA(m);

    EXPECT_EQ(pixel(895, 575), 0xFF808080u);               // gray disc of the pair (50, 50)
    EXPECT_EQ(pixel(865, 515), 0xFF808080u);               // (30, 90)
    EXPECT_EQ(pixel(820, 500), 0xFF000000u);               // black box
    EXPECT_EQ(pixel(818, 498), 0xFFC0C0C0u);               // silver border
    EXPECT_EQ(pixel(972, 652), 0xFFFFFFFFu);               // white lower right
    EXPECT_EQ(pixel(760, 550), 0xFFECE9D8u);               // watermark area cleared
    EXPECT_EQ(pixel(588 + 13 * 19 + 5, 51), 0xFF008000u);  // all 20 blocks
    EXPECT_TRUE(m.timer("TIMER1").enabled());

    const auto in = windows::main::calc::monitorInput(m, MonitorSource::Redraw);
    ASSERT_EQ(in.pairs.size(), 2u);
    EXPECT_EQ(in.leastSquares.slope, 1);
    EXPECT_EQ(in.xTicks[0], s.mainGraph.X_MIN_TEXT);
    EXPECT_EQ(in.xMaxText, s.mainGraph.X_MAX_TEXT);
    EXPECT_EQ(in.clearArea->x1, 730);
    const auto calc = windows::main::calc::monitorInput(m, MonitorSource::Calculation);
    EXPECT_EQ(calc.leastSquares.intercept, 50);
    EXPECT_EQ(calc.clearArea->x1, 818);
}

// The scales every calculation chose are its scale's last accepted state,
// those of a recalculation for a changed setting included: the one value holds the texts drawn and the division entry with
// them, the boxes show it, and the restore copies are written with it.
TEST_F(MonitaTest, CalculationPlotTakesRestoreCopiesOnEveryPass)
{
    MainForm& m = ready();
    std::vector<std::string> rows;
    for (int i = 1; i <= 4; ++i)
        rows.push_back(windows::main::entry::DataListRow::make(i, std::to_string(100 + 10 * i), std::to_string(95 + 12 * i)));
    m.control("LIST1").setItems(rows);
    m.show();
    const auto expectAccepted = [&] {
        const auto& g = s.mainGraph;
        using records::ScaleBox;
        for (const auto& [box, drawn] :
             {std::pair{ScaleBox::XMin, &g.X_MIN_TEXT}, std::pair{ScaleBox::XInterval, &g.X_STEP_TEXT},
              std::pair{ScaleBox::XMax, &g.X_MAX_TEXT}, std::pair{ScaleBox::YMin, &g.Y_MIN_TEXT},
              std::pair{ScaleBox::YInterval, &g.Y_STEP_TEXT}, std::pair{ScaleBox::YMax, &g.Y_MAX_TEXT}}) {
            SCOPED_TRACE(g.scale[box].name);
            EXPECT_FALSE(numeric::trim(*drawn).empty());
            EXPECT_EQ(g.scale[box].text, numeric::trim(*drawn));
            EXPECT_EQ(m.text(g.scale[box].name), g.scale[box].text);
        }
        EXPECT_EQ(g.scale.divisionsEntry, m.control("COMBO1").index());
    };
    platform::dialogScript().answers = {platform::Answer::Yes};
    korvel::testing::userClick(widget("BUTTON1"));
    settle();
    ASSERT_EQ(m.control("LIST1").count(), 4);
    expectAccepted();
    const std::string calculated = s.mainGraph.scale[records::ScaleBox::XMax].text;
    // λ's recalculation, which draws the scale it stored just before.
    ASSERT_TRUE(enterAsUser(widget("EDIT34"), "2"));
    expectAccepted();
    EXPECT_EQ(s.mainGraph.scale[records::ScaleBox::XMax].text, calculated);
}

TEST_F(MonitaTest, CancelDisablesTheParameterControlsRepaintsAndReports)
{
    MainForm& m = ready();
    m.setText("EDIT6", "Method A");
    s.mainGraph.AXIS_DIVISIONS = 9;
    windows::main::calc::CALC_CANCEL(m);
    for (const char* n : {"EDIT34", "EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11", "EDIT12", "EDIT13", "EDIT15",
                          "COMBO1", "BUTTON4", "BUTTON6"})
        EXPECT_FALSE(m.control(n).enabled()) << n;
    EXPECT_TRUE(m.control("BUTTON1").enabled());
    // The layout painted anew leaves the data set's title as it was.
    EXPECT_EQ(m.text("EDIT6"), "Method A");
    EXPECT_EQ(s.mainGraph.AXIS_DIVISIONS, 6);
    const auto& shown = platform::dialogScript().shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "cansel");
    EXPECT_EQ(shown[0].text, "計算がキャンセルされました。      ");
    EXPECT_EQ(shown[0].icon, platform::Icon::Information);
}

}  // namespace

namespace {

// With KORVEL_RENDER_PNG set, writes the main window with its layout and a
// monitor plot of some data to that file, for a look by eye.
TEST_F(MonitaTest, RenderForInspection)
{
    const QByteArray out = qgetenv("KORVEL_RENDER_PNG");
    if (out.isEmpty()) GTEST_SKIP() << "set KORVEL_RENDER_PNG to write the picture";
    // KORVEL_RENDER_EMPTY leaves the data list empty: the layout alone.
    MainForm& m = ready(qEnvironmentVariableIsSet("KORVEL_RENDER_EMPTY") ? 0 : 12);
    windows::main::form::SAKUZU(m);
    s.data.DECIMAL_PLACES_SETTING = 1;
    s.settings.MAIN_DIVISIONS =
        std::string(qgetenv("KORVEL_RENDER_DIV").isEmpty() ? "1" : qgetenv("KORVEL_RENDER_DIV").constData());
    m.setText("EDIT6", "Method A (mg/dL)");
    m.setText("EDIT11", "Method B (mg/dL)");
    windows::main::params::putScaleText(m, "EDIT8", "0");
    windows::main::params::putScaleText(m, "EDIT7", "20");
    windows::main::params::putScaleText(m, "EDIT13", "0");
    windows::main::params::putScaleText(m, "EDIT12", "20");
    s.data.PAIR_COUNT = 12;
    s.data.PAIR_TABLE = {{0, 0},   {12, 15}, {20, 18}, {33, 35}, {41, 47},  {50, 49}, {57, 63},
                         {66, 62}, {72, 80}, {81, 79}, {90, 97}, {97, 101}, {0, 0}};
    s.graphWindow.PLOT_COLOR = 1;
    s.stats.LS_LINE_INTERCEPT = 1.2;
    s.stats.LS_LINE_SLOPE = 1.01;
    s.stats.DEMING_LINE_INTERCEPT = -3;
    s.stats.DEMING_LINE_SLOPE = 1.08;
    windows::main::calc::MONITA(m);
    settle();
    windows::main::form::DRAW_UPDATE_HINT(m);  // what FOC repaints after the parameter handlers
    windows::main::form::DRAW_HELP_MARKS(m);
    settle();
    const QPixmap shot = m.grab();
    ASSERT_TRUE(shot.save(QString::fromLocal8Bit(out)));
    // The monitor and the panels enlarged, for the details.
    const QString base = QString::fromLocal8Bit(out).chopped(4);
    shot.copy(720, 470, 290, 230).scaled(870, 690).save(base + "_monitor.png");
    shot.copy(280, 0, 600, 70).scaled(1200, 140).save(base + "_panels.png");
}

}  // namespace

namespace {

// The plot a redraw draws, recorded: MONITA's texts and scales in their places.
TEST_F(MonitaTest, RedrawPlotRecordedFromTheWindowsRecords)
{
    MainForm& m = ready();
    s.data.DECIMAL_PLACES_SETTING = 0;
    s.settings.MAIN_DIVISIONS = "0";  // four divisions
    m.setText("EDIT6", " Method A ");
    for (const char* b : {"EDIT8", "EDIT13"}) windows::main::params::putScaleText(m, b, "0");
    for (const char* b : {"EDIT7", "EDIT12"}) windows::main::params::putScaleText(m, b, "25");
    s.data.PAIR_COUNT = 1;
    s.data.PAIR_TABLE = {{0, 0}, {50, 25}};
    s.stats.LS_LINE_SLOPE = 1;
    windows::main::calc::MONITA(m);

    platform::RecordingCanvas c;
    present::plot::drawMonitorPlot(c, windows::main::calc::monitorInput(m, MonitorSource::Redraw));
    auto at = [&](const std::string& t) -> std::optional<QPointF> {
        for (const auto& e : c.entries())
            if (e.op.text == QString::fromStdString(t)) return e.op.p1;
        return std::nullopt;
    };
    const auto& g = s.mainGraph;
    EXPECT_EQ(at(g.X_MAX_TEXT), QPointF(926, 653));
    EXPECT_EQ(at(g.X_TICK_TEXT[1]), QPointF(813.5, 663));
    EXPECT_EQ(at(g.Y_TICK_TEXT[3]), QPointF(740, 532.5));
    EXPECT_EQ(at(g.Y_MIN_TEXT), QPointF(740, 641));
    EXPECT_EQ(at("X : Method A"), QPointF(974, 649));
    const auto discs = c.of(platform::DrawOp::Kind::FillCircle);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].op.p1, QPointF(895, 613));  // 650 - floor(37.5)
    const auto fills = c.of(platform::DrawOp::Kind::FillBox);
    EXPECT_EQ(fills[0].op.p1, QPointF(730, 482));

    // Both callers leave out a structural line the calculation found no value for.
    EXPECT_TRUE(windows::main::calc::monitorInput(m, MonitorSource::Redraw).structural.available);
    s.stats.DEMING_LINE_UNAVAILABLE = true;
    EXPECT_FALSE(windows::main::calc::monitorInput(m, MonitorSource::Redraw).structural.available);
    EXPECT_FALSE(windows::main::calc::monitorInput(m, MonitorSource::Calculation).structural.available);
    EXPECT_TRUE(windows::main::calc::monitorInput(m, MonitorSource::Calculation).leastSquares.available);
}

}  // namespace

namespace {

// A side file that cannot be written ends the redraw with the failure, once,
// after the plot was drawn; nothing is retried.
TEST_F(MonitaTest, StoringStepThatCannotWriteEndsTheCommand)
{
    MainForm& m = ready();
    s.data.DATA_BASE_PATH = path("no_such_folder/DATA");
    s.mainGraph.GRAPH_UPDATE_COUNT = 0;
    s.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_X_MIN] = "12";
    EXPECT_THROW(windows::main::calc::MONITA(m), std::runtime_error);
    EXPECT_EQ(s.mainGraph.GRAPH_UPDATE_COUNT, 1);
    EXPECT_EQ(s.app.CALC_PASS_COUNT, 6);
    EXPECT_EQ(pixel(588 + 13 * 19 + 5, 51), 0xFF008000u);
}

}  // namespace
