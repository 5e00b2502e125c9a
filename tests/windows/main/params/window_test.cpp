// The parameter area driven through the main window as the user drives it.
#include <QFile>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <tuple>

#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "windows/main/form/decimals_buttons.h"
#include "windows/main/params/main_params.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"
#include "present/file_texts.h"
#include "present/plot/update_hint.h"
#include "present/plot/monitor_plot.h"
#include "windows/main/calc/monitor.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_window.h"
#include "support/app_fixture.h"
#include "support/look.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

using present::kBadDataTitle;
using present::kOutOfRangeText;
using present::kTooSmallText;
using records::MainGraphSettings;
using windows::main::form::MainForm;
using windows::main::params::KESU_VSC;
using windows::main::params::KIOKU_1;
using windows::main::params::MIDA_KESU;
using windows::main::params::RADIO_ON;
using windows::main::params::SYOKIKA;
using windows::main::params::kBadLambdaText;
using windows::main::params::readDecimalsChoice;
using windows::main::params::storeScaleRecord;
using korvel::testing::AppFixture;

namespace {

using F = files::VscField;
using E = files::VscEntry;

class ParamsWindow : public AppFixture {
protected:
    MainForm& m() { return *w; }

    void SetUp() override
    {
        AppFixture::SetUp();
        open();
        // What the calculation enables.
        for (const char* c : {"EDIT6", "EDIT7", "EDIT8", "EDIT11", "EDIT12", "EDIT13", "EDIT34", "COMBO1", "RADIO1",
                              "RADIO2", "RADIO3", "RADIO4", "RADIO5", "BUTTON6"})
            m().control(c).setEnabled(true);
    }

    // Restore copies that lie inside their bounds.
    void restoreCopies(const char* xMin, const char* xStep, const char* xMax, const char* yMin, const char* yStep,
                       const char* yMax, int divisions = 1)
    {
        using records::ScaleBox;
        records::PlotScale& sc = s.mainGraph.scale;
        sc[ScaleBox::XMin].text = xMin;
        sc[ScaleBox::XInterval].text = xStep;
        sc[ScaleBox::XMax].text = xMax;
        sc[ScaleBox::YMin].text = yMin;
        sc[ScaleBox::YInterval].text = yStep;
        sc[ScaleBox::YMax].text = yMax;
        sc.divisionsEntry = divisions;
    }

    // The boxes' texts: the values in force where none is set yet; beside
    // the values in force, a text that differs is one the user left there
    // without Enter, which waits for a taker.
    void boxes(const char* xMin, const char* xStep, const char* xMax, const char* yMin, const char* yStep,
               const char* yMax)
    {
        using records::ScaleBox;
        for (const auto& [b, text] : {std::pair{ScaleBox::XMin, xMin}, std::pair{ScaleBox::XInterval, xStep},
                                      std::pair{ScaleBox::XMax, xMax}, std::pair{ScaleBox::YMin, yMin},
                                      std::pair{ScaleBox::YInterval, yStep}, std::pair{ScaleBox::YMax, yMax}}) {
            records::PlotScale::Box& box = s.mainGraph.scale[b];
            m().setText(box.name, text);
            const bool shown = b == ScaleBox::XMax || b == ScaleBox::YMax;
            if (box.text.empty()) box.text = numeric::trim(text);
            else if (!shown && numeric::trim(text) != box.text) box.pending = text;
        }
    }
    // The boxes show the values in force.
    void shownInForce(const char* xMin, const char* xStep, const char* xMax, const char* yMin, const char* yStep,
                      const char* yMax)
    {
        for (records::PlotScale::Box& b : s.mainGraph.scale.boxes) b.text.clear();
        boxes(xMin, xStep, xMax, yMin, yStep, yMax);
    }
    // A click into a box, its text selected and `text` typed over it, left
    // there without Enter.
    void leaveIn(const char* box, const std::string& text)
    {
        clickInto(box);
        selectAllAtFocus();
        ASSERT_TRUE(typeAtFocus(text));
    }
    // A command of the window, whose gate takes the texts left.
    void command() { w->fire("BUTTON6_ON"); }

    // The parameter area's own messages (the recalculation and the redraw,
    // once linked in, may show theirs).
    static std::vector<platform::ShownBox> badData()
    {
        std::vector<platform::ShownBox> v;
        for (const auto& b : platform::dialogScript().shown)
            if (b.title == kBadDataTitle) v.push_back(b);
        return v;
    }
    size_t messages() const { return badData().size(); }
    std::string lastMessage() const
    {
        const auto v = badData();
        return v.empty() ? std::string() : v.back().title + "|" + v.back().text;
    }

    std::string bytesOf(const std::string& file) const
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string vscBytes() const { return bytesOf(s.vscPath()); }
    files::SettingsFields vsc() const { return files::readSettingsFile(s.vscPath()).fields; }

    void openTenAndAFarPair();
    void pasteTenYValues();
    void acceptAFarMinimumThenNarrowTheBounds();
    void expectTheFarMinimumStillAccepted();

    // A click into an edit box, as the window system delivers it.
    void clickInto(const std::string& box) { korvel::testing::userClick(widget(box)); }
    // A click into a box, its text selected, the value typed and Enter, then
    // the window active again for the next act.
    void enter(const char* box, const std::string& value)
    {
        SCOPED_TRACE(std::string(box) + " " + value);
        clickInto(box);
        ASSERT_EQ(QApplication::focusWidget(), widget(box));
        selectAllAtFocus();
        ASSERT_TRUE(typeAtFocus(value + "\n"));
        activate();
    }
    // Ctrl+A to whatever has the focus.
    static void selectAllAtFocus()
    {
        QWidget* t = QApplication::focusWidget();
        ASSERT_NE(t, nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(t, &press);
        QApplication::sendEvent(t, &release);
        settle();
    }

    // OPEN of a data file of these lines, the window shown and in front.
    void openShown(const std::string& name, const std::string& lines)
    {
        const std::string file = path("DATA_F/" + name);
        {
            std::ofstream f(file, std::ios::binary);
            f << lines;
        }
        m().show();
        activate();
        platform::dialogScript().files = {file};
        click("BUTTON2");
    }
    // The six scale boxes, minimum, interval and maximum of X, then of Y.
    std::string scaleTexts()
    {
        std::string t;
        for (const char* b : {"EDIT8", "EDIT7", "EDIT10", "EDIT13", "EDIT12", "EDIT15"}) t += m().text(b) + " ";
        return t;
    }

    void activate()
    {
        m().activateWindow();
        m().raise();
        settle();
    }

    // Three pairs typed into the list, so that a λ entered has pairs to be
    // calculated with (on an empty list none is made, and the λ in force
    // stays).
    void threePairsListed()
    {
        m().show();
        activate();
        clickInto("EDIT1");
        for (const char* v : {"1\n", "1.2\n", "2\n", "2.1\n", "3\n", "3.5\n"}) ASSERT_TRUE(typeAtFocus(v));
        ASSERT_EQ(m().control("LIST1").count(), 3);
        platform::dialogScript().shown.clear();
    }

    // Two pairs typed, 計算 (X 0.00 / 21.00 / 105.00), then both rows
    // deleted with a double-click and はい: the boxes keep the scale.
    void calculatedThenEmptied()
    {
        m().show();
        activate();
        clickInto("EDIT1");
        for (const char* v : {"5\n", "156.85\n", "88.8\n", "38.21\n"}) ASSERT_TRUE(typeAtFocus(v));
        ASSERT_EQ(m().control("LIST1").count(), 2);
        platform::dialogScript().answers = {platform::Answer::Yes};
        click("BUTTON1");
        activate();
        ASSERT_EQ(m().text("EDIT8") + " " + m().text("EDIT7") + " " + m().text("EDIT10"), "0.00 21.00 105.00");
        ASSERT_NO_FATAL_FAILURE(deleteEveryRow());
    }
    // Every row of the list deleted, the first each time, with a
    // double-click and はい.
    void deleteEveryRow()
    {
        for (int n = m().control("LIST1").count(); n > 0; --n) {
            platform::dialogScript().answers = {platform::Answer::Yes};
            clickRow(0, true);
            activate();
        }
        ASSERT_EQ(m().control("LIST1").count(), 0);
        platform::dialogScript().shown.clear();
    }
    // The discs of a recording (runs of them one by one) whose centres lie
    // in the box, edges included, and all of them.
    static std::pair<int, int> markersIn(const platform::RecordingCanvas& c, double left, double top, double right,
                                         double bottom)
    {
        int in = 0, all = 0;
        for (const auto& e : c.of(platform::DrawOp::Kind::FillCircle))
            for (const QPointF p : e.op.centres.empty() ? std::vector<QPointF>{e.op.p1} : e.op.centres) {
                ++all;
                in += p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
            }
        return {in, all};
    }
    // The pairs the monitor plot draws as the window would redraw it now:
    // those inside its frame, and all of them.
    std::pair<int, int> monitorMarkers()
    {
        namespace mon = present::plot::monitor;
        platform::RecordingCanvas monitor;
        present::plot::drawMonitorPlot(
            monitor, windows::main::calc::monitorInput(m(), windows::main::calc::MonitorSource::Redraw));
        return markersIn(monitor, mon::Left, mon::Top, mon::Right, mon::Bottom);
    }
    // The values of the minima and intervals the side file stores: X, then Y.
    std::vector<double> storedScaleValues()
    {
        const files::SettingsFields f = vsc();
        std::vector<double> v;
        for (const auto field : {F::MAIN_X_MIN, F::MAIN_X_INTERVAL, F::MAIN_Y_MIN, F::MAIN_Y_INTERVAL})
            v.push_back(numeric::readValue(f[field], numeric::Overflow::SignedInfinity));
        return v;
    }
    // The item COMBO1 shows.
    std::string divisionsShown()
    {
        platform::Control& c = m().control("COMBO1");
        return c.index() < 0 ? std::string() : c.item(c.index());
    }
};

const std::string kRange = std::string("BAD DATA|") + kOutOfRangeText;
const std::string kSmall = std::string("BAD DATA|") + kTooSmallText;
const std::string kLambda = std::string("BAD DATA|") + kBadLambdaText;

}  // namespace

// ---- the check ----

// A text left is judged by the next command's gate.
TEST_F(ParamsWindow, CheckPassesOnlyStrictlyInsideTheBand)
{
    m().control("COMBO1").setIndex(1);
    s.data.DECIMAL_PLACES = 2;
    struct Case {
        const char *xMin, *xStep;
        size_t messages;
        const char *shownMin, *shownStep;
    };
    const Case cases[] = {
        {"500", "20", 1, "10.00", "20.00"},   {"499.99", "20", 0, "499.99", "20.00"},
        {"-500", "20", 1, "10.00", "20.00"},  {"-499.99", "20", 0, "-499.99", "20.00"},
        {"10", "499", 0, "10.00", "499.00"},  {"10", "500", 1, "10.00", "20.00"},
        {"10", "-500", 1, "10.00", "20.00"},  {"10", "-20", 0, "10.00", "20.00"},
        {"10", "0.000", 1, "10.00", "20.00"}, {"10", "abc", 1, "10.00", "20.00"},
        {"10", "", 1, "10.00", "20.00"},      {"1E400", "20", 1, "10.00", "20.00"},
    };
    for (const Case& c : cases) {
        restoreCopies("10.00", "20.00", "100", "10", "20", "100");
        boxes(c.xMin, c.xStep, "100", "10", "20", "100");
        const size_t before = messages();
        command();
        EXPECT_EQ(messages() - before, c.messages) << c.xMin << " / " << c.xStep;
        if (messages() > before) {
            EXPECT_EQ(lastMessage(), kRange);
        }
        EXPECT_EQ(m().text("EDIT8"), c.shownMin) << c.xMin << " / " << c.xStep;
        EXPECT_EQ(m().text("EDIT7"), c.shownStep) << c.xMin << " / " << c.xStep;
    }
}

TEST_F(ParamsWindow, EmptyBoxesAreRewrittenInTheMaskOfTheDecimalsInUse)
{
    const char* interval[] = {"1", "0.5", "0.50", "0.500", "0.5000"};
    const char* minimum[] = {"0", "0.0", "0.00", "0.000", "0.0000"};
    for (int d = 0; d <= 4; ++d) {
        s.data.DECIMAL_PLACES = d;
        shownInForce("", "", "", "", "", "");
        w->fire("COMBO1_SETFOCUS");
        EXPECT_EQ(m().text("EDIT7"), interval[d]);
        EXPECT_EQ(m().text("EDIT12"), interval[d]);
        EXPECT_EQ(m().text("EDIT8"), minimum[d]);
        EXPECT_EQ(m().text("EDIT13"), minimum[d]);
    }
    EXPECT_EQ(messages(), 0u);
    // Decimals left beyond the masks by a refused entry: the boxes stay as they are.
    s.data.DECIMAL_PLACES = 5;
    shownInForce("1.23456", "2", "", "", "", "");
    w->fire("COMBO1_SETFOCUS");
    EXPECT_EQ(m().text("EDIT8"), "1.23456");
    EXPECT_EQ(m().text("EDIT7"), "2");
}

TEST_F(ParamsWindow, RefusedYMinimumIsJudgedAgainAsRestoredButXMinimumAsTyped)
{
    // Values in force that are themselves out of range show what each test reads.
    restoreCopies("-100", "1", "10", "0", "1", "10");
    m().control("COMBO1").setIndex(1);
    // X: test 1 refuses 100; test 2 judges the typed 100 again, which passes.
    boxes("100", "1", "10", "0", "1", "10");
    command();
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(m().text("EDIT8"), "-100");
    // Y: test 5 refuses 100; test 6 judges the restored -100, a value in
    // force, which is never judged again.
    restoreCopies("0", "1", "10", "-100", "1", "10");
    boxes("0", "1", "10", "100", "1", "10");
    command();
    EXPECT_EQ(messages(), 2u);
    EXPECT_EQ(m().text("EDIT13"), "-100");
}

// A focus move judges no text left, with a division choice or without.
TEST_F(ParamsWindow, FocusHandlersEndAtOnceWithoutADivisionChoice)
{
    restoreCopies("0", "", "100", "", "", "");
    boxes("500", "", "100", "", "", "");
    m().control("COMBO1").setIndex(-1);
    for (const char* h : {"EDIT6_SETFOCUS", "EDIT8_SETFOCUS", "EDIT13_SETFOCUS", "EDIT12_SETFOCUS"}) w->fire(h);
    EXPECT_EQ(messages(), 0u);
    EXPECT_EQ(m().text("EDIT8"), "500");
    // The lambda box has no such guard, and judges nothing either.
    w->fire("EDIT34_SETFOCUS");
    EXPECT_EQ(messages(), 0u);
    EXPECT_EQ(m().text("EDIT8"), "500");
}

TEST_F(ParamsWindow, OneUserActionGivesOneRoundOfMessages)
{
    activate();
    // Values in force out of their own bounds: never judged again.
    restoreCopies("100", "100", "10", "1", "1", "10");
    m().control("COMBO1").setIndex(1);
    boxes("100", "100", "10", "1", "1", "10");
    m().control("EDIT13").setFocus();
    settle();
    const size_t before = messages();
    w->fire("EDIT13_SETFOCUS");
    w->fire("MAINFORM_CLICK");
    settle();
    EXPECT_EQ(messages() - before, 0u);

    // An Enter in a minimum box: its refusal, and none from the box it hands on to.
    m().setText("EDIT8", "");
    type("EDIT8", "500\n");
    EXPECT_EQ(messages() - before, 1u);
    EXPECT_TRUE(m().control("EDIT13").hasFocus());
}

// ---- decimals ----

TEST_F(ParamsWindow, DecimalsChoiceRoundsHalvesToEven)
{
    const std::string syosuu = s.sysFile("SYOSUU");
    struct Case {
        const char* stored;
        int choice;
    };
    for (const Case c : {Case{"2.5", 2}, {"3.5", 4}, {"3", 3}, {"0", 0}, {"-1", 1}, {"9", 1}, {"abc", 0}}) {
        ASSERT_TRUE(files::OptionFile::write(syosuu, c.stored));
        EXPECT_EQ(readDecimalsChoice(s), c.choice) << c.stored;
    }
    QFile::remove(QString::fromStdString(syosuu));
    EXPECT_EQ(readDecimalsChoice(s), 1);
}

TEST_F(ParamsWindow, DecimalsButtonStoresItsChoice)
{
    m().control("COMBO1").setIndex(1);
    s.settings.SETTINGS[E::GRAPH_TITLE] = "Chart";
    s.settings.SETTINGS[E::EVAL_DIFF_X_MIN] = "5";
    m().setText("EDIT6", "X");
    m().setText("EDIT11", "Y");
    s.stats.LAMBDA_TEXT = "1.00";
    m().setText("EDIT34", "1.00");
    click("RADIO4");
    std::string expected = "3" + std::string(19, ' ') + std::string(236, '\0');
    EXPECT_EQ(bytesOf(s.sysFile("SYOSUU")), expected);
    EXPECT_EQ(s.data.DECIMAL_PLACES_SETTING, 3);
    EXPECT_EQ(s.mainGraph.DECIMAL_PLACES_CHANGED, 1);
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
    EXPECT_EQ(s.mainGraph.SETTINGS_RESET_FLAG, 1);
    // The graph and evaluation window scales are given up, the chart title
    // the user gave stays; with no list to redraw, the boxes show the scale
    // in the decimals chosen at once.
    EXPECT_EQ(vscBytes(),
              std::string("\"X\",\"Y\",\"0.000\",\"1.000\",\"0.000\",\"1.000\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"Chart\","
                          "\" 3\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1.00\",\"\"\r\n\x1A"));
}

TEST_F(ParamsWindow, DecimalsHandlerActsOnlyForTheCheckedButtonAndWithADivisionChoice)
{
    m().control("COMBO1").setIndex(1);
    m().control("RADIO2").setChecked(true);
    RADIO_ON(m(), 3);  // RADIO4 not checked: an unchecking, nothing stored
    EXPECT_EQ(s.mainGraph.DECIMAL_PLACES_CHANGED, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(s.vscPath())));

    m().control("COMBO1").setIndex(-1);
    s.settings.SETTINGS[E::GRAPH_DIFF_X_INTERVAL] = "x";
    RADIO_ON(m(), 1);
    EXPECT_EQ(s.mainGraph.DECIMAL_PLACES_CHANGED, 1);
    EXPECT_EQ(s.settings.SETTINGS[E::GRAPH_DIFF_X_INTERVAL], "");
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_EQ(bytesOf(s.sysFile("SYOSUU")), "");
}

// ---- lambda ----

TEST_F(ParamsWindow, LambdaExamples)
{
    struct Case {
        const char* typed;
        const char* kept;
        bool refused;
    };
    const Case cases[] = {
        {"abc", "1.00", true},    {"0", "1.00", true},        {"-1", "1.00", true},
        {"1000.5", "1.00", true}, {"1000", "1000.00", false}, {"2", "2.00", false},
        {"-2", "2.00", true},  // a refused λ leaves the one in force
        // Not one number to its end, whatever number it starts with.
        {"1.5", "1.5", false},    {"2z", "1.5", true},        {"2,5", "1.5", true},
        // One number, no exponent or based number, however the readers take it.
        {"1e2", "1.5", true},     {"&H10", "1.5", true},      {"1.5E1", "1.5", true},
        {" 3 ", "3.00", false},
    };
    ASSERT_NO_FATAL_FAILURE(threePairsListed());
    const int changesBefore = s.app.CHANGE_COUNT;
    int changes = 0;
    for (const Case& c : cases) {
        m().setText("EDIT34", "");
        const int updates = s.mainGraph.GRAPH_UPDATE_COUNT;
        const std::string lambdaBefore = s.stats.LAMBDA_TEXT;
        const size_t before = messages();
        type("EDIT34", c.typed);
        EXPECT_EQ(s.stats.LAMBDA_TEXT, lambdaBefore) << "no commit without Enter";
        type("EDIT34", "\n");
        ++changes;
        EXPECT_EQ(m().text("EDIT34"), c.kept) << c.typed;
        EXPECT_EQ(s.stats.LAMBDA_TEXT, c.kept) << c.typed;
        EXPECT_EQ(vsc()[F::LAMBDA_TEXT], c.kept) << c.typed;
        EXPECT_EQ(messages() - before, c.refused ? 1u : 0u) << c.typed;
        if (c.refused) {
            EXPECT_EQ(lastMessage(), kLambda);
        }
        EXPECT_EQ(s.app.CHANGE_COUNT - changesBefore, changes);
        // Each Enter recalculates, with the λ in force when refused.
        EXPECT_GT(s.mainGraph.GRAPH_UPDATE_COUNT, updates) << c.typed;
    }
}

// ---- committed entries ----

// One entry committed: the box emptied, the text typed with Enter.
struct Commit {
    const char* box;
    const char* typed;
    const char* shown;                                          // the box afterwards
    size_t messages;                                            // the parameter area's messages so far
    std::string last{};                                         // the last of them ("": not checked)
    std::vector<std::pair<const char*, const char*>> others{};  // other boxes afterwards
    int axisDivisions = -1;                                     // AXIS_DIVISIONS afterwards (-1: not checked)
    int changes = -1;                                           // CHANGE_COUNT afterwards (-1: not checked)
};

// A run of commits on one prepared window.
struct CommitScenario {
    const char* name;
    int divisions;                      // COMBO1's choice, and that of the restore copies
    std::array<const char*, 6> boxes;   // EDIT8, EDIT7, EDIT10, EDIT13, EDIT12, EDIT15
    std::array<const char*, 6> copies;  // their restore copies, in the same order
    int decimals;
    double xStepMax, yStepMax;                           // the interval checks' maxima
    std::vector<std::pair<E::Id, const char*>> entries;  // settings entries before
    std::vector<Commit> commits;
    std::vector<std::pair<F::Id, const char*>> stored;  // side-file fields at the end
};

void PrintTo(const CommitScenario& c, std::ostream* os) { *os << c.name; }

const CommitScenario kCommitScenarios[] = {
    // A table laid out by hand.
    // clang-format off
    {"IntervalLowerLimitX", 6, {"0", "10", "150", "0", "10", "150"}, {"0", "10", "150", "0", "10", "150"}, 0,
     150, 0, {},
     {{"EDIT7", "0.9", "1", 0},
      {"EDIT7", "0.4", "15", 1, kSmall, {}, 10}},
     // clang-format on
     {}},
    // The X maximum as the X scenario leaves it; the Y box rewrites the X
    // boxes too, in the same mask.
    // A table laid out by hand.
    // clang-format off
    {"IntervalLowerLimitY", 1, {"0", "10", "150", "0", "10", "300"}, {"0", "10", "150", "0", "10", "300"}, 1,
     150, 300, {},
     {{"EDIT12", "3.9", "60.0", 1},
      {"EDIT12", "4", "4.0", 1, {}, {{"EDIT7", "10.0"}, {"EDIT8", "0.0"}}}},
     // clang-format on
     {}},
    // A table laid out by hand.
    // clang-format off
    {"RefusedIntervalGoesOnWithTheRestoreCopy", 1, {"0", "10", "20", "0", "10", "20"},
     {"0", "3", "20", "0", "4", "20"}, 2, 0, 0, {},
     // clang-format on
     {{"EDIT7", "100", "3.00", 1, kRange},
      {"EDIT7", "", "3.00", 2, kRange},
      {"EDIT7", "abc", "3.00", 3, kRange, {}, -1, 3},
      {"EDIT7", "-30", "30.00", 3}},
     {}},
    // A table laid out by hand.
    // clang-format off
    {"MinimumCommitRoundsAndStoresTheScale", 6, {"0", "10", "100", "0", "10", "100"},
     {"10", "20", "100", "10", "20", "100"}, 2, 0, 0,
     // clang-format on
     {{E::GRAPH_DIFF_X_MIN, "8"}, {E::GRAPH_DIFF_Y_INTERVAL, "11"}, {E::EVAL_DIFF_Y_INTERVAL, "34"}},
     {{"EDIT8", "1.235", "1.24", 0},
      {"EDIT8", "-1.235", "-1.23", 0},
      // Refused: back to the texts last accepted, not to older copies.
      {"EDIT8", "500", "-1.23", 1, {}, {{"EDIT13", "0.00"}}, -1, 3}},
     {{F::MAIN_X_MIN, "-1.23"},
      {F::MAIN_DIVISIONS, "6"},
      {F::GRAPH_DIFF_X_MIN, ""},
      {F::GRAPH_DIFF_X_INTERVAL, ""},
      {F::GRAPH_DIFF_X_DIVISIONS, ""},
      {F::GRAPH_DIFF_Y_INTERVAL, "11"},
      {F::EVAL_DIFF_X_MIN, "-1.23"},
      {F::EVAL_DIFF_X_DIVISIONS, "6"},
      {F::EVAL_DIFF_Y_INTERVAL, "34"},
      {F::EVAL_RESID_X_MIN, "0.00"},  // EDIT13 as shown
      {F::EVAL_RESID_X_DIVISIONS, "6"}}},
    // Restore copies whose maximum is negative and whose minimum lies below its lower bound.
    // A table laid out by hand.
    // clang-format off
    // The upper test refuses; the value in force it puts back is never
    // judged again, below its lower bound or not.
    {"MinimumRefusedByTheUpperTestIsNotJudgedAgainAsRestored", 1, {"0", "1", "10", "0", "1", "10"},
     {"-100", "1", "-10", "0", "1", "10"}, 0, 0, 0, {},
     // clang-format on
     {{"EDIT8", "60", "-100", 1, {}, {}, -1, 1}},
     {}},
    // A table laid out by hand.
    // clang-format off
    {"NumbersBeyondADoubleAreRefusedAsOutOfRange", 1, {"0", "1", "", "0", "1", ""}, {"1", "2", "", "3", "4", ""}, 0,
     0, 0, {},
     {{"EDIT8", "1E400", "1", 1, kRange},
      {"EDIT7", "-1D999", "2", 2, kRange}},
     // clang-format on
     {}},
    // Inside the bounds, but the axis would end beyond the eight places the
    // maximum box shows: refused as out of range, the value in force back.
    // A table laid out by hand.
    // clang-format off
    {"AnAxisWhoseMaximumTheBoxCannotShowIsRefused", 1, {"0", "10", "50", "0", "10", "20000000"},
     {"0", "10", "50", "0", "10", "20000000"}, 0, 0, 0, {},
     {{"EDIT13", "99999900", "99999900", 0, {}, {{"EDIT15", "99999950"}}},
      {"EDIT12", "100", "10", 1, kRange, {{"EDIT15", "99999950"}}},
      {"EDIT13", "99999990", "99999900", 2, kRange, {{"EDIT15", "99999950"}}}},
     // clang-format on
     {{F::MAIN_Y_MIN, "99999900"}, {F::MAIN_Y_INTERVAL, "10"}}},
};

class ParamsCommit : public ParamsWindow, public ::testing::WithParamInterface<CommitScenario> {};

TEST_P(ParamsCommit, EachEntryShowsItsResultAndTheRightMessages)
{
    const CommitScenario& c = GetParam();
    s.mainGraph.STEP_CHECK_X_MAX = c.xStepMax;
    s.mainGraph.STEP_CHECK_Y_MAX = c.yStepMax;
    m().control("COMBO1").setIndex(c.divisions);
    const auto& [xMin, xStep, xMax, yMin, yStep, yMax] = c.boxes;
    boxes(xMin, xStep, xMax, yMin, yStep, yMax);
    const auto& [cxMin, cxStep, cxMax, cyMin, cyStep, cyMax] = c.copies;
    restoreCopies(cxMin, cxStep, cxMax, cyMin, cyStep, cyMax, c.divisions);
    s.data.DECIMAL_PLACES = c.decimals;
    for (const auto& [e, text] : c.entries) s.settings.SETTINGS[e] = text;

    for (const Commit& k : c.commits) {
        SCOPED_TRACE(std::string(k.box) + " [" + k.typed + "]");
        m().setText(k.box, "");
        type(k.box, std::string(k.typed) + "\n");
        EXPECT_EQ(m().text(k.box), k.shown);
        EXPECT_EQ(messages(), k.messages);
        if (!k.last.empty()) {
            EXPECT_EQ(lastMessage(), k.last);
        }
        for (const auto& [box, text] : k.others) EXPECT_EQ(m().text(box), text) << box;
        if (k.axisDivisions >= 0) {
            EXPECT_EQ(s.mainGraph.AXIS_DIVISIONS, k.axisDivisions);
        }
        if (k.changes >= 0) {
            EXPECT_EQ(s.app.CHANGE_COUNT, k.changes);
        }
    }
    const files::SettingsFields f = vsc();
    for (const auto& [field, text] : c.stored) EXPECT_EQ(f[field], text) << "field " << F::number(field);
}

INSTANTIATE_TEST_SUITE_P(CommittedEntries, ParamsCommit, ::testing::ValuesIn(kCommitScenarios),
                         [](const ::testing::TestParamInfo<CommitScenario>& i) { return std::string(i.param.name); });

TEST_F(ParamsWindow, TitleCommit)
{
    m().control("COMBO1").setIndex(1);
    m().setText("EDIT6", "");
    type("EDIT6", "\n");
    EXPECT_EQ(m().text("EDIT6"), "X-axis");
    EXPECT_EQ(m().text("EDIT9"), "X-axis");
    EXPECT_EQ(vsc()[F::AXIS_X_TITLE], "X-axis");
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);

    m().setText("EDIT11", "");
    type("EDIT11", "Na \"K\"");
    // Every keystroke stores the title as typed so far, the chart title
    // emptied, and each is a change to be saved, as an Enter is.
    EXPECT_EQ(vsc()[F::AXIS_Y_TITLE], "Na ＂K＂");
    EXPECT_EQ(s.mainGraph.Y_AXIS_TITLE, "Na \"K\"");
    EXPECT_EQ(s.app.CHANGE_COUNT, 1 + 6);
    type("EDIT11", "\n");
    EXPECT_EQ(m().text("EDIT11"), "Na ＂K＂");
    EXPECT_EQ(m().text("EDIT14"), "Na ＂K＂");
    EXPECT_EQ(s.app.CHANGE_COUNT, 1 + 6 + 1);
}

// ---- the settings writers, byte for byte ----

TEST_F(ParamsWindow, Kioku1Record)
{
    m().setText("EDIT6", " Glucose ");
    m().setText("EDIT11", "Y");
    boxes("1.0", "0.5", "3.5", "2.0", "0.5", "4.5");
    m().control("COMBO1").setIndex(6);
    m().control("RADIO3").setChecked(true);
    s.stats.LAMBDA_TEXT = "2.00";
    s.graphWindow.PRECISION_LIMIT = " 0.25 ";
    s.settings.SETTINGS[E::GRAPH_DIFF_Y_INTERVAL] = "x11 ";
    s.settings.SETTINGS[E::GRAPH_TITLE] = " Chart ";
    s.settings.SETTINGS[E::EVAL_DIFF_X_MIN] = "e31";
    s.settings.SETTINGS[E::UNUSED_20] = "never stored";
    KIOKU_1(m());
    EXPECT_EQ(s.data.DECIMAL_PLACES_SETTING, 2);
    EXPECT_EQ(s.settings.SETTINGS[E::DECIMAL_PLACES_SETTING], " 2");
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "6");
    EXPECT_EQ(vscBytes(),
              std::string("\"Glucose\",\"Y\",\"1.0\",\"0.5\",\"2.0\",\"0.5\",\"6\",\"\",\"\",\"\",\"x11\",\"\","
                          "\"\",\"\",\"Chart\",\" 2\",\"e31\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                          "\"2.00\",\"0.25\"\r\n\x1A"));
    // No button checked: the setting keeps its value; no selection is -1.
    m().control("RADIO3").setChecked(false);
    m().control("COMBO1").setIndex(-1);
    s.data.DECIMAL_PLACES_SETTING = 4;
    KIOKU_1(m());
    EXPECT_EQ(vsc()[F::DECIMAL_PLACES_SETTING], " 4");
    EXPECT_EQ(vsc()[F::MAIN_DIVISIONS], "-1");
}

TEST_F(ParamsWindow, MidaKesuRecord)
{
    m().setText("EDIT6", " X title ");
    m().setText("EDIT11", "Y");
    boxes("1", "", "", "2", "-5", "");
    m().control("COMBO1").setIndex(0);
    s.data.DECIMAL_PLACES = 2;
    s.data.DECIMAL_PLACES_SETTING = 2;
    s.stats.LAMBDA_TEXT = "1.00";
    s.settings.SETTINGS[E::GRAPH_TITLE] = "Chart";
    s.settings.SETTINGS[E::GRAPH_RESID_Y_DIVISIONS] = "14";
    MIDA_KESU(m());
    EXPECT_EQ(m().text("EDIT7"), "0.10");
    EXPECT_EQ(m().text("EDIT12"), "-5");
    EXPECT_EQ(s.mainGraph.X_AXIS_TITLE, " X title ");
    EXPECT_EQ(s.settings.SETTINGS[E::GRAPH_TITLE], "");
    EXPECT_EQ(vscBytes(),
              std::string("\"X title\",\"Y\",\"1\",\"0.10\",\"2\",\"-5\",\"0\",\"\",\"\",\"\",\"\",\"\",\"\","
                          "\"14\",\"\",\" 2\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1.00\","
                          "\"\"\r\n\x1A"));
}

TEST_F(ParamsWindow, KesuVscRecord)
{
    m().setText("EDIT6", "X");
    m().setText("EDIT11", " Y ");
    boxes("1", "2", "3", "4", "5", "6");
    m().control("COMBO1").setIndex(3);
    s.stats.LAMBDA_TEXT = "2.00";
    s.graphWindow.PRECISION_LIMIT = "0.5";
    for (E::Id e : E::all()) s.settings.SETTINGS[e] = "e" + std::to_string(e);
    s.settings.MAIN_DIVISIONS = "3";
    KESU_VSC(m());
    EXPECT_EQ(vscBytes(),
              std::string("\"X\",\"Y\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"e15\","
                          "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"2.00\",\"\"\r\n\x1A"));
    // The record the writers after it store from keeps what the file keeps
    // of it, the chart title; every other entry goes.
    for (E::Id e : E::all()) EXPECT_EQ(s.settings.SETTINGS[e], e == E::GRAPH_TITLE ? "e15" : "") << e;
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "");
}

TEST_F(ParamsWindow, SyokikaRecord)
{
    m().setText("EDIT1", "12");
    m().setText("EDIT6", "X");
    m().setText("EDIT11", "Y");
    boxes("", "", "", "3", "0", "");
    m().setText("EDIT34", " 3 ");  // typed, not committed: nobody took it
    m().control("COMBO1").setIndex(-1);
    s.stats.LAMBDA_TEXT = "1.00";
    s.data.DECIMAL_PLACES = 0;
    s.data.DECIMAL_PLACES_SETTING = 3;
    s.settings.SETTINGS[E::GRAPH_DIFF_X_INTERVAL] = " 9 ";
    SYOKIKA(m());
    EXPECT_EQ(m().text("EDIT1"), "");
    EXPECT_EQ(m().text("EDIT3"), "  No.");
    EXPECT_EQ(s.mainGraph.SETTINGS_RESET_FLAG, 1);
    // No minimum and no maximum on X: the box ends empty, the entry keeps the default step.
    EXPECT_EQ(m().text("EDIT7"), "");
    EXPECT_EQ(m().text("EDIT12"), "1");
    EXPECT_EQ(s.settings.SETTINGS[E::MAIN_X_INTERVAL], "1");
    EXPECT_EQ(s.settings.SETTINGS[E::GRAPH_DIFF_X_INTERVAL], " 9 ");
    EXPECT_EQ(vscBytes(),
              std::string("\"X\",\"Y\",\"\",\"1\",\"3\",\"1\",\"-1\",\"\",\"9\",\"\",\"\",\"\",\"\",\"\",\"\","
                          "\" 3\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1.00\",\"\"\r\n\x1A"));
}

TEST_F(ParamsWindow, UpdateButtonStoresTheMainScaleForTheEvaluationWindow)
{
    m().setText("EDIT6", "X");
    m().setText("EDIT11", "Y");
    restoreCopies("0", "5", "100", "0", "20", "100", 0);
    boxes("12.345", "5", "100", "0", "-20", "100");
    m().control("COMBO1").setIndex(0);
    s.data.DECIMAL_PLACES = 1;
    s.settings.SETTINGS[E::GRAPH_DIFF_X_MIN] = "8";
    s.settings.SETTINGS[E::GRAPH_DIFF_Y_DIVISIONS] = " 12 ";
    s.settings.SETTINGS[E::EVAL_DIFF_Y_DIVISIONS] = "35";

    // The own record, before the shared writer rewrites the file: the
    // values in force, not the texts left that no taker has judged.
    storeScaleRecord(m());
    EXPECT_EQ(vscBytes(),
              std::string("\"X\",\"Y\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\" 12 \",\"\",\"\",\"\","
                          "\"\",\"0\",\"5\",\"0\",\"\",\"35\",\"0\",\"20\",\"0\",\"\",\"\",\"1.00\","
                          "\"\"\r\n\x1A"));

    // The gate's texts count as a change as their Enter would, and so does
    // the update.
    w->fire("BUTTON6_ON");
    EXPECT_EQ(s.app.CHANGE_COUNT, 2);
    EXPECT_EQ(s.mainGraph.GRAPH_UPDATE_COUNT, 1);
    const auto f = vsc();
    // The box's number as the drawing writes it in the decimals in use,
    // the text the box shows.
    EXPECT_EQ(m().text("EDIT8"), "12.3");
    EXPECT_EQ(f[F::MAIN_X_MIN], "12.3");
    EXPECT_EQ(f[F::GRAPH_DIFF_Y_DIVISIONS], "12");
    EXPECT_EQ(f[F::MAIN_Y_INTERVAL], "20.0");
    for (F::Id k : F::range(F::GRAPH_DIFF_X_MIN, F::GRAPH_DIFF_X_DIVISIONS)) EXPECT_EQ(f[k], "") << F::number(k);
    // As the gate put them in force: rewritten, and made positive.
    EXPECT_EQ(f[F::EVAL_DIFF_X_MIN], "12.3");
    EXPECT_EQ(f[F::EVAL_RESID_X_INTERVAL], "20.0");
    EXPECT_EQ(f[F::EVAL_DIFF_X_DIVISIONS], "0");
    EXPECT_EQ(f[F::EVAL_RESID_X_DIVISIONS], "0");

    // The divisions choice: the same, without the update count.
    m().control("COMBO1").setIndex(6);
    w->fire("COMBO1_CHANGE");
    EXPECT_EQ(s.mainGraph.GRAPH_UPDATE_COUNT, 1);
    EXPECT_EQ(s.app.CHANGE_COUNT, 3);
    EXPECT_EQ(vsc()[F::EVAL_DIFF_X_DIVISIONS], "6");
    EXPECT_EQ(vsc()[F::EVAL_RESID_X_DIVISIONS], "6");
}

TEST(UpdateHint, EngravedFrameAndText)
{
    korvel::testing::app();  // fonts need the application
    platform::RecordingCanvas rec;
    present::plot::drawUpdateHint(rec);
    using K = platform::DrawOp::Kind;
    const auto boxes = rec.of(K::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].op.p1, QPointF(401, 665));
    EXPECT_EQ(boxes[0].op.p2, QPointF(777, 685));
    EXPECT_EQ(boxes[0].op.outlineRgb & 0xFFFFFF, 0x808080u);
    const auto lines = rec.of(K::Line);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_EQ(l.op.outlineRgb & 0xFFFFFF, 0xFFFFFFu);
    const auto texts = rec.of(K::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].op.p1, QPointF(408, 669));
    EXPECT_EQ(texts[0].op.outlineRgb & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(texts[1].op.p1, QPointF(407, 668));
    EXPECT_EQ(texts[1].op.outlineRgb & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(texts[1].op.text, QStringLiteral("パラメータを変更した場合は更新ボタンをどうぞ。"));
    EXPECT_EQ(texts[1].op.font.face, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(texts[1].op.font.size, 16);
}

// The gate of λ's Enter judges the text left first.
TEST_F(ParamsWindow, RefusedLambdaComesAfterTheScaleMessageAndTheCommitGoesOn)
{
    restoreCopies("10", "20", "100", "10", "20", "100");
    m().control("COMBO1").setIndex(-1);  // no guard on the lambda box
    boxes("500", "20", "100", "10", "20", "100");
    m().setText("EDIT34", "");
    type("EDIT34", "0\n");
    const auto shown = badData();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, kOutOfRangeText);
    EXPECT_EQ(shown[1].text, kBadLambdaText);
    EXPECT_EQ(m().text("EDIT8"), "10");
    EXPECT_EQ(s.stats.LAMBDA_TEXT, "1.00");
    // The list is empty: no calculation is made, and nothing is stored.
    EXPECT_EQ(vsc()[F::LAMBDA_TEXT], "");
    EXPECT_EQ(s.mainGraph.SETTINGS_RESET_FLAG, 0);
}

// A click on the window judges no text left; the next command does.
TEST_F(ParamsWindow, ClickOnTheWindowChecksOnlyWithADivisionChoice)
{
    restoreCopies("10", "20", "100", "10", "20", "100");
    boxes("500", "20", "100", "10", "20", "100");
    m().control("COMBO1").setIndex(-1);
    w->fire("MAINFORM_CLICK");
    EXPECT_EQ(messages(), 0u);
    EXPECT_EQ(m().text("EDIT8"), "500");
    m().control("COMBO1").setIndex(1);
    w->fire("MAINFORM_CLICK");
    EXPECT_EQ(messages(), 0u);
    EXPECT_EQ(m().text("EDIT8"), "500");
    command();
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(m().text("EDIT8"), "10");
}

TEST_F(ParamsWindow, FocusHandlerChecksThenSelectsItsOwnText)
{
    activate();
    restoreCopies("10", "20", "100", "10", "20", "100");
    m().control("COMBO1").setIndex(1);
    s.data.DECIMAL_PLACES = 1;
    boxes("12.34", "-5", "100", "10", "20", "100");
    m().control("EDIT13").setFocus();
    settle();
    EXPECT_EQ(messages(), 0u);
    // Texts left wait as typed; the values in force are rewritten.
    EXPECT_EQ(m().text("EDIT8"), "12.34");
    EXPECT_EQ(m().text("EDIT7"), "-5");
    EXPECT_EQ(m().control("EDIT13").selectedText(), "10.0");
}

TEST_F(ParamsWindow, EveryLambdaKeystrokeRepaintsTheHint)
{
    m().surface().fill(Qt::black);
    m().setText("EDIT34", "");
    type("EDIT34", "2");
    EXPECT_EQ(m().surface().pixel(401, 675) & 0xFFFFFF, 0x808080u);  // left edge of the frame
    EXPECT_EQ(m().surface().pixel(777, 675) & 0xFFFFFF, 0xFFFFFFu);  // whitened right edge
    EXPECT_EQ(s.stats.LAMBDA_TEXT, "1.00");
}

TEST_F(ParamsWindow, ASideFileThatCannotBeWrittenEndsTheHandlerWithTheError)
{
    s.data.DATA_BASE_PATH = path("NO_SUCH_FOLDER/DATA");
    EXPECT_THROW(KIOKU_1(m()), std::runtime_error);
    EXPECT_THROW(MIDA_KESU(m()), std::runtime_error);
    EXPECT_THROW(SYOKIKA(m()), std::runtime_error);
    EXPECT_THROW(KESU_VSC(m()), std::runtime_error);
}

TEST_F(ParamsWindow, RefusedEntryStillSettlesTheNextBoxWhileTheWindowComesBackFromTheMessage)
{
    m().control("COMBO1").setIndex(1);
    restoreCopies("10", "20", "100", "10", "20", "100");
    boxes("0", "20", "100", "10", "20", "100");
    s.data.DECIMAL_PLACES = 1;
    // As after a message box: the window is not active again yet, so the
    // focus moves of the refusal and of the commit raise no focus event.
    QApplication::setActiveWindow(nullptr);
    m().setText("EDIT8", "");
    type("EDIT8", "500\n");
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(m().text("EDIT8"), "10.0");
    // The whole of the Y minimum, shown in the decimals in use by the redraw.
    EXPECT_EQ(m().control("EDIT13").selectedText(), "10.0");
    EXPECT_TRUE(m().control("EDIT8").selectedText().empty());
}

// A title wider than its box shows from its start after Enter, as after an
// opening: the view is not left on the line the Enter opened.
TEST_F(ParamsWindow, ALongTitleShowsFromItsStartAfterEnter)
{
    m().show();
    QApplication::setActiveWindow(w.get());
    m().control("COMBO1").setIndex(1);
    const auto showsItsStart = [](QPlainTextEdit* e) {
        const QRect first = e->cursorRect(QTextCursor(e->document()));
        return e->viewport()->rect().contains(first.center()) && e->verticalScrollBar()->value() == 0 &&
               e->horizontalScrollBar()->value() == 0;
    };
    for (const char* box : {"EDIT6", "EDIT11"}) {
        for (const std::string title : {"Creatinine Jaffe mg/dL", "クレアチニン酵素法（mg/dL）", "Na"}) {
            SCOPED_TRACE(std::string(box) + " " + title);
            auto* e = static_cast<QPlainTextEdit*>(widget(box));
            widget(box)->setFocus(Qt::MouseFocusReason);
            m().control(box).selectAll();
            type(box, title);
            type(box, "\n");
            EXPECT_EQ(m().text(box), title);
            EXPECT_TRUE(showsItsStart(e));
            // And so it stays once the focus has gone on.
            QApplication::processEvents();
            EXPECT_TRUE(showsItsStart(e));
        }
    }
}

// Base excess runs below zero: the scales OPEN sets take in every pair, a
// minimum the user types that takes them in is accepted, and a slip far
// outside them is refused although both axes end at 0.
TEST_F(ParamsWindow, ScalesOfDataBelowZeroHoldThemAndATypedMinimumThatHoldsThemIsAccepted)
{
    openShown("BASE.CSV",
              "-3.2,-3.5\r\n-1.1,-1.4\r\n-6.0,-6.3\r\n-0.4,-0.9\r\n-2.5,-2.2\r\n"
              "-4.8,-5.1\r\n-8.1,-8.4\r\n-1.9,-2.3\r\n-5.5,-5.2\r\n-0.2,-0.6\r\n");
    ASSERT_EQ(s.data.PAIR_COUNT, 10);
    const std::string opened = "-10.0 2.0 0.0 -10.0 2.0 0.0 ";
    EXPECT_EQ(scaleTexts(), opened);
    const auto allPairsDrawn = [this] {
        const present::plot::MonitorModel model = present::plot::buildMonitor(
            windows::main::calc::monitorInput(m(), windows::main::calc::MonitorSource::Redraw));
        return model.result.skipped == 0 && model.points.size() == 10u;
    };
    EXPECT_TRUE(allPairsDrawn());

    // Slips far above and below the data, and an interval far wider than
    // they are: each is refused, and the scale stays.
    const std::pair<const char*, const char*> slips[] = {
        {"EDIT8", "89.5"}, {"EDIT13", "3042"}, {"EDIT8", "-3042"}, {"EDIT12", "100"}};
    for (const auto& [box, value] : slips) {
        SCOPED_TRACE(std::string(box) + " " + value);
        const size_t before = messages();
        clickInto(box);
        ASSERT_EQ(QApplication::focusWidget(), widget(box));
        selectAllAtFocus();
        ASSERT_TRUE(typeAtFocus(std::string(value) + "\n"));
        EXPECT_EQ(messages(), before + 1);
        EXPECT_EQ(lastMessage(), kRange);
        EXPECT_EQ(scaleTexts(), opened);
        EXPECT_TRUE(allPairsDrawn());
        activate();
    }
    platform::dialogScript().shown.clear();

    // A click gives the box the focus (its own text selected); the keys go
    // there. An interval that takes the X axis a little above zero, then
    // minimums that hold the data: each scale holds the data and passes.
    const std::pair<const char*, const char*> entries[] = {{"EDIT7", "2.1"}, {"EDIT8", "-9"}, {"EDIT13", "-9"}};
    for (const auto& [box, value] : entries) {
        SCOPED_TRACE(std::string(box) + " " + value);
        clickInto(box);
        ASSERT_EQ(QApplication::focusWidget(), widget(box));
        selectAllAtFocus();
        ASSERT_TRUE(typeAtFocus(std::string(value) + "\n"));
        EXPECT_EQ(messages(), 0u) << lastMessage();
        EXPECT_TRUE(allPairsDrawn());
    }
    EXPECT_EQ(scaleTexts(), "-9.0 2.1 1.5 -9.0 2.0 1.0 ");
}

// A minimum the user types moves the axis maximum; the bounds stay where
// the data set on screen and its automatic scale put them (5 x 10 here:
// the automatic scale runs from -10.0),
// so a slip refused once is refused after any value accepted before it.
TEST_F(ParamsWindow, TheBoundsDoNotMoveWithTheValuesTypedAgainstThem)
{
    openShown("BASE.CSV",
              "-3.2,-3.5\r\n-1.1,-1.4\r\n-6.0,-6.3\r\n-0.4,-0.9\r\n-2.5,-2.2\r\n"
              "-4.8,-5.1\r\n-8.1,-8.4\r\n-1.9,-2.3\r\n-5.5,-5.2\r\n-0.2,-0.6\r\n");
    ASSERT_EQ(s.data.PAIR_COUNT, 10);
    platform::dialogScript().shown.clear();
    struct Step {
        const char* box;
        const char* typed;
        bool refused;
    };
    const Step steps[] = {{"EDIT8", "89.5", true}, {"EDIT8", "15", false},  {"EDIT8", "89.5", true},
                          {"EDIT8", "49", false},  {"EDIT8", "50", true},   {"EDIT7", "41", false},
                          {"EDIT8", "89.5", true}, {"EDIT13", "40", false}, {"EDIT13", "89.5", true}};
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string(st.box) + " " + st.typed);
        const size_t before = messages();
        clickInto(st.box);
        ASSERT_EQ(QApplication::focusWidget(), widget(st.box));
        selectAllAtFocus();
        ASSERT_TRUE(typeAtFocus(std::string(st.typed) + "\n"));
        EXPECT_EQ(messages(), before + (st.refused ? 1 : 0)) << lastMessage();
        activate();
    }
}

// Thousandths below zero shown at no decimals: the scales read -1 / 1 / 4,
// the least the boxes can show that still hold the data (a minimum rounded
// to 0 would leave every pair below the axis), and no check refuses them
// (the data's own bounds, 5 x 0.18, are narrower than the scales the
// program chose). At one decimal the minimum goes down to -0.2 likewise.
TEST_F(ParamsWindow, TheScalesOfNoDecimalsForThousandthsAreNotRefused)
{
    openShown("DPH.CSV",
              "-0.150,-0.146\r\n-0.120,-0.118\r\n-0.100,-0.094\r\n-0.090,-0.091\r\n-0.080,-0.077\r\n"
              "-0.060,-0.061\r\n-0.050,-0.046\r\n-0.040,-0.041\r\n-0.030,-0.027\r\n-0.010,-0.011\r\n");
    ASSERT_EQ(s.data.PAIR_COUNT, 10);
    const auto scales = [this] {
        std::string t;
        for (const char* box : {"EDIT8", "EDIT7", "EDIT10", "EDIT13", "EDIT12", "EDIT15"})
            t += (t.empty() ? "" : " ") + w->text(box);
        return t;
    };
    const std::string before = scales();
    click("RADIO2");
    EXPECT_EQ(scales(), "-0.2 0.1 0.3 -0.2 0.1 0.3") << "from " << before;
    // Back at one decimal from there the scales stay the program's own,
    // wider than the data's bounds, and are refused no more than before.
    for (const auto& [button, shown] : {std::pair{"RADIO1", "-1 1 4 -1 1 4"}, {"RADIO2", "-1.0 1.0 4.0 -1.0 1.0 4.0"}}) {
        SCOPED_TRACE(button);
        click(button);
        EXPECT_EQ(scales(), shown) << "from " << before;
        platform::dialogScript().shown.clear();
        for (const char* box : {"EDIT7", "EDIT12", "EDIT8"}) {
            clickInto(box);
            EXPECT_EQ(messages(), 0u) << box << ": " << lastMessage();
            activate();
        }
    }
}

// Enzyme activities in whole numbers to 190 (X 0 / 38 / 190): an interval
// of 76 typed, then one decimal. The scale shown anew, 0.0 / 76.0 / 380.0,
// is the program's and widens the X bounds to 5 x 380, so a minimum of
// -1824.0 that the data's own bounds refused is accepted and stored. The
// next OPEN of the file reads that scale back as stored, in one decimal.
TEST_F(ParamsWindow, AScaleAcceptedAfterADecimalsButtonIsReadBackByTheNextOpen)
{
    const std::string lines = "35,36\r\n48,47\r\n62,63\r\n77,76\r\n90,92\r\n"
                              "104,103\r\n118,120\r\n131,129\r\n146,190\r\n160,161\r\n";
    openShown("ENZYME.CSV", lines);
    ASSERT_EQ(s.data.PAIR_COUNT, 10);
    ASSERT_EQ(scaleTexts(), "0 38 190 0 46 230 ");
    platform::dialogScript().shown.clear();
    enter("EDIT7", "-76");
    enter("EDIT8", "-1824");
    EXPECT_EQ(messages(), 1u) << "the data's own bounds refuse it";
    EXPECT_EQ(scaleTexts(), "0 76 380 0 46 230 ");
    click("RADIO2");
    activate();
    enter("EDIT8", "-1824.0");
    EXPECT_EQ(messages(), 1u) << lastMessage();
    const std::string shown = scaleTexts();
    ASSERT_EQ(shown, "-1824.0 76.0 -1444.0 0.0 46.0 230.0 ");

    openShown("ENZYME.CSV", lines);
    activate();
    EXPECT_EQ(messages(), 1u) << lastMessage();
    EXPECT_EQ(scaleTexts(), shown);
    EXPECT_TRUE(m().control("RADIO2").checked());
}

// Ten pairs below zero and an eleventh far below them typed: the X bounds
// reach 5 x 100.
void ParamsWindow::openTenAndAFarPair()
{
    openShown("BASE.CSV",
              "-3.2,-3.5\r\n-1.1,-1.4\r\n-6.0,-6.3\r\n-0.4,-0.9\r\n-2.5,-2.2\r\n"
              "-4.8,-5.1\r\n-8.1,-8.4\r\n-1.9,-2.3\r\n-5.5,-5.2\r\n-0.2,-0.6\r\n");
    ASSERT_EQ(s.data.PAIR_COUNT, 10);
    clickInto("EDIT1");
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus("-100\n"));
    ASSERT_TRUE(typeAtFocus("-100\n"));
    activate();
    ASSERT_EQ(m().control("LIST1").count(), 11);
    platform::dialogScript().shown.clear();
}

// A Y column of ten pasted: the eleventh row is left without its Y, no
// pair, and the bounds narrow to the ten.
void ParamsWindow::pasteTenYValues()
{
    platform::setClipboardText("-3\r\n-1\r\n-6\r\n-1\r\n-2\r\n-5\r\n-8\r\n-2\r\n-5\r\n-1\r\n");
    click("BUTTON14");
    settle();
    activate();
    platform::dialogScript().shown.clear();
}

// The ten and the far pair, the X minimum -400 that X allowed entered (the
// automatic interval 2.0 would end the axis at -390.0, below every X: it is
// told and raised to 80.0, which reaches the largest, -0.2), then the Y
// column pasted.
void ParamsWindow::acceptAFarMinimumThenNarrowTheBounds()
{
    openTenAndAFarPair();
    if (HasFatalFailure()) return;
    clickInto("EDIT8");
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus("-400\n"));
    activate();
    ASSERT_EQ(messages(), 1u) << lastMessage();
    ASSERT_EQ(lastMessage(), kSmall);
    ASSERT_EQ(m().text("EDIT7"), "80.0");
    pasteTenYValues();
}

// A click into each of the other boxes refuses nothing: -400 stays.
void ParamsWindow::expectTheFarMinimumStillAccepted()
{
    for (const char* box : {"EDIT13", "EDIT12", "EDIT7"}) {
        SCOPED_TRACE(box);
        clickInto(box);
        settle();
        EXPECT_EQ(messages(), 0u) << lastMessage();
    }
    EXPECT_EQ(m().text("EDIT8"), "-400.0");
}

// A value the check accepted stays accepted: a Y column pasted since takes
// from the pairs a far X the bounds held, and a click into another box does
// not refuse the minimum that X allowed.
TEST_F(ParamsWindow, AValueAcceptedStaysAcceptedAfterAPasteNarrowsTheBounds)
{
    acceptAFarMinimumThenNarrowTheBounds();
    if (HasFatalFailure()) return;
    expectTheFarMinimumStillAccepted();
    // A new value is judged by the data the list shows now (5 x 10).
    clickInto("EDIT8");
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus("-300\n"));
    EXPECT_EQ(messages(), 1u) << lastMessage();
}

// A value the check accepted with more decimals than those in use, left
// without Enter, is shown in the decimals in use by the redraw of the next
// setting: it stays the value accepted after a paste narrowed the bounds, and
// neither that setting nor a later act refuses it again and again.
TEST_F(ParamsWindow, AValueAcceptedStaysAcceptedAsTheRedrawShowsItInTheDecimalsInUse)
{
    openTenAndAFarPair();
    if (HasFatalFailure()) return;
    // Left for the Y minimum box: taken as it stands, in the decimals it needs.
    clickInto("EDIT8");
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus("-400.25"));
    clickInto("EDIT13");
    activate();
    ASSERT_EQ(messages(), 0u) << lastMessage();
    ASSERT_EQ(m().text("EDIT8"), "-400.25");
    pasteTenYValues();

    enter("EDIT13", "-9");
    EXPECT_EQ(messages(), 0u) << lastMessage();
    const std::string shown = m().text("EDIT8");
    EXPECT_EQ(shown.find('.'), shown.size() - 2) << shown;
    for (const char* box : {"EDIT12", "EDIT7", "EDIT8"}) {
        SCOPED_TRACE(box);
        clickInto(box);
        settle();
        activate();
    }
    platform::dialogScript().files = {path("DATA_F/SAVED.CSV")};
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
    click("BUTTON3");
    settle();
    activate();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    ASSERT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/SAVED.CSV"));
    EXPECT_EQ(m().text("EDIT8"), shown);
}

// What the check accepted is part of the scale a stopped recalculation puts
// back: after λ's calculation stopped with the Z key, the minimum accepted
// before a paste narrowed the bounds is still not judged again.
TEST_F(ParamsWindow, AValueAcceptedStaysAcceptedAfterAStoppedRecalculation)
{
    acceptAFarMinimumThenNarrowTheBounds();
    if (HasFatalFailure()) return;
    int polls = 0;
    harness.cancelWhen([&] { return ++polls > 1; });
    ASSERT_TRUE(enterAsUser(widget("EDIT34"), "2"));
    harness.cancelWhen({});
    activate();
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
    EXPECT_EQ(platform::dialogScript().shown[0].title, "cansel");
    EXPECT_EQ(m().text("EDIT8"), "-400.0");
    expectTheFarMinimumStillAccepted();
}

// The bounds come from the data set on screen, never from one before it:
// OPEN scales its own data, whatever an earlier calculation scaled for.
TEST_F(ParamsWindow, TheBoundsComeFromTheDataOnScreenNotFromAnEarlierSet)
{
    const auto press = [this](const char* button, std::initializer_list<platform::Answer> answers) {
        platform::dialogScript().answers = answers;
        click(button);
        settle();
        platform::dialogScript().answers.clear();
        activate();
    };
    const std::string s0 = path("DATA_F/S0.CSV");
    const auto reopenS0 = [&] {
        platform::dialogScript().files = {s0};
        press("BUTTON2", {platform::Answer::No});
        ASSERT_EQ(s.data.DATA_FILE_PATH, s0);
        ASSERT_EQ(s.data.PAIR_COUNT, 4);
        ASSERT_EQ(scaleTexts(), "0.00 0.11 0.55 0.00 1.00 5.00 ");
        platform::dialogScript().shown.clear();
    };

    // A data set saved with its own scales (a title Enter stores them).
    openShown("FOUR.CSV", "0.12,1.5\r\n0.25,2.5\r\n0.31,3.25\r\n0.44,4.75\r\n");
    enter("EDIT6", "Glucose");
    platform::dialogScript().files = {s0};
    press("BUTTON3", {platform::Answer::Yes, platform::Answer::Yes});
    ASSERT_EQ(s.data.DATA_FILE_PATH, s0);
    ASSERT_FALSE(vsc()[F::MAIN_Y_MIN].empty());

    // A Y corrected far below zero and calculated: that data set's axis
    // reaches -114.7.
    {
        w->control("LIST1").setTopRow(0);
        auto* view = static_cast<QAbstractItemView*>(widget("LIST1"));
        korvel::testing::userClick(view->viewport(), view->visualRect(view->model()->index(0, 0)).center());
        settle();
        enter("EDIT2", "-114.7");
        press("BUTTON1", {platform::Answer::Yes});
        ASSERT_LT(s.calc.SUMMARY_MIN_Y, -114);
    }

    // S0 again, on its stored scales: 57 lies far above its Y data.
    reopenS0();
    enter("EDIT13", "57");
    EXPECT_EQ(lastMessage(), kRange);
    EXPECT_EQ(scaleTexts(), "0.00 0.11 0.55 0.00 1.00 5.00 ");
    // As right after an OPEN of S0 before anything else.
    reopenS0();
    enter("EDIT13", "57");
    EXPECT_EQ(lastMessage(), kRange);
}

// A refused scale value puts the boxes back to their last accepted texts:
// the X scale the user typed and the program took stays when a later Y
// minimum is refused, and so does a Y scale typed before it.
TEST_F(ParamsWindow, ARefusedScaleValueKeepsTheScalesTypedAndAcceptedBeforeIt)
{
    openShown("FOUR.CSV", "0.12,1.5\r\n0.25,2.5\r\n0.31,3.25\r\n0.44,4.75\r\n");
    ASSERT_EQ(scaleTexts(), "0.00 0.11 0.55 0.00 1.00 5.00 ");
    enter("EDIT8", "0.1");
    enter("EDIT7", "0.2");
    enter("EDIT12", "2");
    const std::string accepted = "0.10 0.20 1.10 0.00 2.00 10.00 ";
    ASSERT_EQ(scaleTexts(), accepted);
    ASSERT_EQ(messages(), 0u) << lastMessage();

    // Far above the Y data: refused, and nothing the user set goes.
    enter("EDIT13", "57");
    EXPECT_EQ(lastMessage(), kRange);
    EXPECT_EQ(scaleTexts(), accepted);
    // The same for a refusal of the X axis, and one by the check of a click.
    enter("EDIT7", "-900");
    EXPECT_EQ(messages(), 2u);
    EXPECT_EQ(scaleTexts(), accepted);
    clickInto("EDIT8");
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus("900"));
    korvel::testing::userClick(m().clientWidget(), QPoint(600, 700));
    settle();
    EXPECT_EQ(messages(), 3u);
    EXPECT_EQ(scaleTexts(), accepted);
}

// A value typed into an entry box leaves the scale boxes as they are, and no
// refusal comes for a scale the user did not enter: the decimals of a typed
// value are not the decimals the scales are shown in.
TEST_F(ParamsWindow, TypingAValueNeverChangesAScaleBox)
{
    openShown("SMALL.CSV", "0.12,1.5\r\n0.25,2.5\r\n0.31,3.25\r\n0.44,4.75\r\n");
    ASSERT_EQ(s.data.PAIR_COUNT, 4);
    const std::string opened = scaleTexts();
    ASSERT_EQ(opened, "0.00 0.11 0.55 0.00 1.00 5.00 ");
    platform::dialogScript().shown.clear();

    // A click into the X box, 5 and Enter: the Y box waits for its half.
    clickInto("EDIT1");
    ASSERT_TRUE(typeAtFocus("5\n"));
    EXPECT_EQ(scaleTexts(), opened);
    EXPECT_EQ(QApplication::focusWidget(), widget("EDIT2"));
    // 6 and Enter: the pair is listed and the X box takes the next value.
    ASSERT_TRUE(typeAtFocus("6\n"));
    EXPECT_EQ(scaleTexts(), opened);
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().control("LIST1").count(), 5);
    EXPECT_EQ(QApplication::focusWidget(), widget("EDIT1"));
    // The next clicks into the boxes refuse nothing, and the keys go there.
    for (const char* box : {"EDIT2", "EDIT1"}) {
        SCOPED_TRACE(box);
        clickInto(box);
        EXPECT_EQ(QApplication::focusWidget(), widget(box));
    }
    ASSERT_TRUE(typeAtFocus("7"));
    EXPECT_EQ(m().text("EDIT1"), "7");
    EXPECT_EQ(scaleTexts(), opened);
    EXPECT_EQ(messages(), 0u) << lastMessage();
}

// The rewrite of the scale boxes puts a number into the program's form and
// never changes it: a number with more decimals than the scales keeps them.
TEST_F(ParamsWindow, TheRewriteKeepsTheDecimalsANumberNeeds)
{
    m().show();
    activate();
    m().control("COMBO1").setIndex(1);
    restoreCopies("0", "1", "5", "0", "1", "5");
    s.data.DECIMAL_PLACES = 1;
    boxes("0.25", "0.125", "5", "-1", "2.5", "5");
    clickInto("EDIT13");
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().text("EDIT8"), "0.25");
    EXPECT_EQ(m().text("EDIT7"), "0.125");
    EXPECT_EQ(m().text("EDIT12"), "2.5");
    // A number four decimals cannot show is left as it is.
    m().setText("EDIT8", "0.00001");
    clickInto("EDIT12");
    EXPECT_EQ(m().text("EDIT8"), "0.00001");
}

// The λ box holds every λ it accepts whole on its one line (nine characters
// are wider than the box in its own size), from its first character, after
// a click into it, the keys and Enter.
TEST_F(ParamsWindow, EveryLambdaTheBoxAcceptsShowsWhole)
{
    ASSERT_NO_FATAL_FAILURE(threePairsListed());
    const int own = widget("EDIT34")->font().pixelSize();
    expectShownWhole(m(), {{"EDIT34", "0.1234567", "0.1234567"}, {"EDIT34", "999.99999", "999.99999"}});
    EXPECT_EQ(s.stats.LAMBDA_TEXT, "999.99999");
    // A λ that fits shows in the box's own size again.
    expectShownWhole(m(), {{"EDIT34", "1.5", "1.5"}});
    EXPECT_EQ(widget("EDIT34")->font().pixelSize(), own);
    expectShownWhole(m(), {{"EDIT34", "0.1234567", "0.1234567"}});
    EXPECT_EQ(s.stats.LAMBDA_TEXT, "0.1234567");
}

// A refusal after the list was emptied puts back the texts last accepted,
// not the scale the calculation drew before the rows went: the monitor is
// not redrawn for an empty list, yet what the check accepted stays.
TEST_F(ParamsWindow, ARefusalAfterTheListWasEmptiedPutsBackTheTextsLastAccepted)
{
    ASSERT_NO_FATAL_FAILURE(calculatedThenEmptied());
    enter("EDIT7", "111.00");
    ASSERT_EQ(messages(), 0u) << lastMessage();
    const std::string accepted = scaleTexts();
    ASSERT_EQ(accepted.substr(0, 18), "0.00 111.00 555.00");
    enter("EDIT8", "962.00");
    EXPECT_EQ(lastMessage(), kRange);
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(scaleTexts(), accepted);
}

// On a list emptied since the calculation, a division picked or an interval
// set is taken whole, as with rows listed: the maxima reach what the boxes
// set, the monitor is drawn on those axes, a refusal after it puts back what
// they showed, and GRAPH draws the axes and shows the division count they
// show.
TEST_F(ParamsWindow, OnAListEmptiedSinceTheCalculationADivisionOrIntervalIsTakenWhole)
{
    // Three pairs opened (X to 109.2 in five divisions, one decimal), or
    // two pasted and 計算 (two decimals, no file: no GRAPH).
    constexpr const char* kOpened = "-499945.8 100011.0 109.2 -999999.0 200033.0 166.0 ";
    constexpr const char* kPasted = "0.00 40.00 200.00 0.00 24.00 120.00 ";
    const auto typeInto = [&](const char* box, const char* value) {
        clickInto(box);
        selectAllAtFocus();
        ASSERT_TRUE(typeAtFocus(value));
    };
    struct Case {
        const char* name;
        bool opened;
        std::function<void()> set;
        const char* divisions;  // COMBO1's item afterwards
        const char* shown;      // the six boxes afterwards
        unsigned raised = 0;    // intervals nobody typed raised to reach the pairs the monitor still shows
    };
    const Case cases[] = {
        // Four divisions of the automatic intervals end below the largest
        // X (107.4) and Y (162.7) calculated: both are raised, told once.
        {"the division list's 4",
         true,
         [&] { korvel::testing::userPick(static_cast<QComboBox*>(widget("COMBO1")), 0); },
         " 4",
         "-499945.8 125013.3 107.4 -999999.0 250040.5 163.0 ", 1},
        {"17.5 and Enter in the X interval", false, [&] { enter("EDIT7", "17.5"); }, " 5",
         "0.00 17.50 87.50 0.00 24.00 120.00 "},
        {"30 left in the Y interval, then 更新",
         false,
         [&] {
             typeInto("EDIT12", "30");
             click("BUTTON6");
         },
         " 5", "0.00 40.00 200.00 0.00 30.00 150.00 "},
        {"250000 and Enter in the Y interval", true, [&] { enter("EDIT12", "250000"); }, " 5",
         "-499945.8 100011.0 109.2 -999999.0 250000.0 250001.0 "},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (c.opened) {
            openShown("EMPTIED" + std::to_string(i) + ".CSV", "3,162.7\r\n107.4,-999999\r\n20,25\r\n");
            ASSERT_EQ(scaleTexts(), kOpened);
        } else {
            m().show();
            activate();
            platform::setClipboardText("170.25,100.5\r\n20.5,30.75\r\n");
            platform::dialogScript().answers = {platform::Answer::Yes};
            click("BUTTON12");
            activate();
            platform::dialogScript().answers = {platform::Answer::Yes};
            click("BUTTON1");
            activate();
            ASSERT_EQ(scaleTexts(), kPasted);
        }
        ASSERT_NO_FATAL_FAILURE(deleteEveryRow());
        c.set();
        activate();
        EXPECT_EQ(messages(), c.raised) << lastMessage();
        if (c.raised) {
            EXPECT_EQ(lastMessage(), kSmall);
        }
        platform::dialogScript().shown.clear();
        EXPECT_EQ(divisionsShown(), c.divisions);
        EXPECT_EQ(scaleTexts(), c.shown);
        // The monitor shows the calculation on the axes the boxes show: the
        // plot drawn afresh over the window's surface changes nothing in its
        // frame (its grid and pairs; a tick text drawn over itself darkens).
        {
            namespace mon = present::plot::monitor;
            const QImage shown = m().surface().copy();
            QImage again = shown.copy();
            platform::SurfaceCanvas canvas(again);
            present::plot::drawMonitorPlot(
                canvas, windows::main::calc::monitorInput(m(), windows::main::calc::MonitorSource::Redraw));
            const QRect frame{QPoint{int(mon::Left), int(mon::Top)}, QPoint{int(mon::Right), int(mon::Bottom)}};
            EXPECT_TRUE(again.copy(frame) == shown.copy(frame)) << "the monitor is not drawn on the axes its boxes show";
        }
        // A minimum far beyond the data: refused, the boxes back to what they showed.
        enter("EDIT8", "99999999");
        EXPECT_EQ(messages(), 1u);
        EXPECT_EQ(lastMessage(), kRange);
        EXPECT_EQ(divisionsShown(), c.divisions);
        EXPECT_EQ(scaleTexts(), c.shown);
        if (!c.opened) continue;
        // GRAPH: the graph window's division count and the X axis its plots
        // are drawn on are those the boxes show.
        const auto value = [&](const char* box) { return numeric::readValue(m().text(box), numeric::Overflow::Zero); };
        const double xMin = value("EDIT8"), xMax = value("EDIT10");
        click("BUTTON4");
        windows::graph::GraphForm* g = windows::graph::graphForm(m());
        ASSERT_TRUE(g && g->isVisible());
        EXPECT_EQ(g->control("COMBO2").text(), c.divisions);
        EXPECT_EQ(s.graphWindow.DIFF_X_DIVISIONS, std::stoi(c.divisions));
        EXPECT_EQ(s.graphWindow.RESID_X_MIN, xMin);
        EXPECT_EQ(s.graphWindow.RESID_X_MAX, xMax);
        click(*g, "BUTTON7");
        activate();
    }
}

// Two pairs lie on their structural line: the pair at X = 0 is attributed
// X = 0 whatever the decimals, and a rounding residue of the line does not
// take the automatic X axis below zero. The pair 0,0 leaves the line's
// intercept alone to cancel, to a residue of its own terms' size.
TEST_F(ParamsWindow, APairOnTheLineAtZeroKeepsTheAutomaticXAxisAtZero)
{
    struct Case {
        const char* file;
        const char* pairs;
        const char* xMinIntervalMax;
    };
    const Case cases[] = {
        {"TWO.CSV", "391.17,-271.4\r\n0,61\r\n", "0.00 93.00 465.00"},
        {"ORIGIN.CSV", "359,-270.2\r\n0,0\r\n", "0.0 86.0 430.0"},
    };
    for (const Case& c : cases) {
        openShown(c.file, c.pairs);
        ASSERT_EQ(s.data.PAIR_COUNT, 2) << c.file;
        EXPECT_EQ(m().text("EDIT8") + " " + m().text("EDIT7") + " " + m().text("EDIT10"), c.xMinIntervalMax)
            << c.file;
    }
}

// A decimals button is a command: an interval typed and left without Enter
// is taken by its gate (the sign step applied), the user's zoom, and the
// scale is shown anew in the decimals chosen. The click before it neither
// judged nor rewrote the text.
TEST_F(ParamsWindow, ADecimalsButtonTakesATextLeftWithoutEnter)
{
    openShown("THREE.CSV", "8,218.8\r\n15,307.849\r\n22,80.87\r\n");
    ASSERT_EQ(m().text("EDIT13") + " " + m().text("EDIT12") + " " + m().text("EDIT15"), "0.000 73.000 365.000");
    platform::dialogScript().shown.clear();
    clickInto("EDIT12");
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus("-36.500"));
    clickInto("EDIT7");
    ASSERT_EQ(messages(), 0u) << lastMessage();
    ASSERT_EQ(m().text("EDIT12"), "-36.500");

    korvel::testing::userClick(widget(windows::main::form::decimalsButton(4)));
    settle();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().text("EDIT13") + " " + m().text("EDIT12") + " " + m().text("EDIT15"), "0.0000 36.5000 182.5000");
    EXPECT_EQ(numeric::readValue(vsc()[F::MAIN_Y_INTERVAL], numeric::Overflow::Zero), 36.5);
}

// A minimum left (the check takes it as the focus goes on) and stored by a
// title's Enter leaves X = 10 off the plot; a minimum left after it that
// holds every pair is the one the decimals button stores and draws, not the
// one stored before.
TEST_F(ParamsWindow, ADecimalsButtonDrawsAMinimumLeftSinceTheLastStore)
{
    openShown("OUTLIER.CSV", "10,10.2\r\n20,19.9\r\n30,30.3\r\n40,39.8\r\n50,50.1\r\n60,75\r\n70,70.2\r\n80,79.9\r\n");
    platform::dialogScript().shown.clear();
    const auto leaveXMinimum = [&](const char* value) {
        clickInto("EDIT8");
        selectAllAtFocus();
        ASSERT_TRUE(typeAtFocus(value));
        clickInto("EDIT12");
        ASSERT_EQ(messages(), 0u) << value << ": " << lastMessage();
    };
    leaveXMinimum("38.8");
    clickInto("EDIT6");
    ASSERT_TRUE(typeAtFocus("\n"));
    ASSERT_EQ(messages(), 0u) << lastMessage();
    ASSERT_EQ(numeric::trim(vsc()[F::MAIN_X_MIN]), "38.8");
    const std::string interval = m().text("EDIT7");
    leaveXMinimum("9.3");

    korvel::testing::userClick(widget(windows::main::form::decimalsButton(4)));
    settle();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().text("EDIT8"), "9.3000");
    EXPECT_EQ(numeric::readValue(m().text("EDIT7"), numeric::Overflow::Zero),
              numeric::readValue(interval, numeric::Overflow::Zero));
    EXPECT_EQ(s.mainGraph.SCALE_X[1], 9.3);
    EXPECT_GE(s.mainGraph.SCALE_X[3], 80.0) << m().text("EDIT10");
    EXPECT_EQ(numeric::readValue(vsc()[F::MAIN_X_MIN], numeric::Overflow::Zero), 9.3);
}

// The update button and the division list apply an interval typed and left
// without Enter, judged as Enter judges it: too small for the data, it is
// raised with a word to the least whose divisions reach the largest value,
// not drawn with every pair off the plot.
TEST_F(ParamsWindow, AnIntervalLeftWithoutEnterIsJudgedAsEnterBeforeTheUpdateOrTheDivisionListDraws)
{
    struct Way {
        const char* name;
        std::function<void()> apply;
        const char* raised;  // the least interval whose divisions from 0 reach 307.849
        const char* max;
    };
    const Way ways[] = {
        {"update button", [&] { click("BUTTON6"); }, "61.570", "307.850"},
        {"division list",
         [&] {
             QWidget* list = widget("COMBO1");
             korvel::testing::userClick(list);
             if (QWidget* popup = QApplication::activePopupWidget()) korvel::testing::userKey(popup, Qt::Key_Escape);
             ASSERT_TRUE(list->hasFocus());
             korvel::testing::userKey(list, Qt::Key_Down);
             ASSERT_EQ(m().control("COMBO1").item(m().control("COMBO1").index()), " 6");
         },
         "51.309", "307.854"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        openShown(std::string(way.raised) + ".CSV", "8,218.8\r\n15,307.849\r\n22,80.87\r\n");
        ASSERT_EQ(m().text("EDIT12"), "73.000");
        platform::dialogScript().shown.clear();
        clickInto("EDIT12");
        selectAllAtFocus();
        ASSERT_TRUE(typeAtFocus("1"));
        clickInto("EDIT7");
        ASSERT_EQ(messages(), 0u) << lastMessage();
        way.apply();
        activate();
        EXPECT_EQ(messages(), 1u);
        EXPECT_EQ(lastMessage(), kSmall);
        EXPECT_EQ(m().text("EDIT12"), way.raised);
        EXPECT_EQ(m().text("EDIT15"), way.max);
    }
}

// ---- an interval too small for the data ----

// What the user types before the interval, Enter or not.
struct Typed {
    const char* box;
    const char* text;
    bool enter = true;
};

// An interval refused as too small, and what takes its place.
struct Replacement {
    const char* name;
    const char* data;  // the lines of the data file OPEN reads
    std::vector<Typed> before;
    const char* box;             // EDIT7 or EDIT12
    const char* typed;           // left there, then Enter or 更新
    bool update;                 // 更新 applies it, not Enter
    const char *interval, *max;  // the interval box and the maximum box afterwards
};

void PrintTo(const Replacement& r, std::ostream* os) { *os << r.name; }

// Five pairs each, no two on one pixel of either plot on the axes below, so
// that every pair drawn is a marker of its own.
// Urine specific gravity, 1.0010 .. 1.0351 on both axes, four decimals.
constexpr const char* kGravity =
    "1.0010,1.0351\r\n1.0100,1.0280\r\n1.0190,1.0190\r\n1.0280,1.0100\r\n1.0351,1.0010\r\n";
// Whole numbers up to 1037 on both axes.
constexpr const char* kWhole = "100,1037\r\n300,790\r\n500,520\r\n800,310\r\n1037,95\r\n";
// Base excess from -18 to +12 on both axes.
constexpr const char* kBaseExcess = "-18,12\r\n-9,5\r\n-1,-1\r\n5,-9\r\n12,-18\r\n";

const Replacement kReplacements[] = {
    // A table laid out by hand.
    // clang-format off
    {"GravityFromZero", kGravity, {}, "EDIT7", "0.01", false, "0.2071", "1.0355"},
    {"GravityFromOne", kGravity, {{"EDIT8", "1.000"}}, "EDIT7", "0.01", false, "0.0139", "1.0695"},
    // The minimum the axis is drawn from is the one left in its box, not
    // the one entered before it.
    {"GravityFromAMinimumLeftWithoutEnter", kGravity, {{"EDIT8", "1.000"}, {"EDIT8", "0", false}}, "EDIT7", "0.01",
     false, "0.2071", "1.0355"},
    {"GravityYByUpdate", kGravity, {{"EDIT13", "1.000"}}, "EDIT12", "0.01", true, "0.0139", "1.0695"},
    {"WholeNumbers", kWhole, {}, "EDIT7", "10", false, "208", "1040"},
    {"WholeNumbersYByUpdate", kWhole, {}, "EDIT12", "10", true, "208", "1040"},
    {"BaseExcessFromItsLeast", kBaseExcess, {{"EDIT8", "-18"}}, "EDIT7", "0.1", false, "6", "12"},
    {"BaseExcessYByUpdate", kBaseExcess, {{"EDIT13", "-18"}}, "EDIT12", "0.1", true, "6", "12"},
    // clang-format on
};

class IntervalReplaced : public ParamsWindow, public ::testing::WithParamInterface<Replacement> {};

// 「設定した値が小さすぎます。」, and in place of the interval the least of the
// decimals in use whose divisions from the minimum in force reach the
// axis's largest value: the maximum box shows where the axis ends, every
// pair lies inside the monitor plot and the graph window's scatter diagram,
// and no later check refuses what the program put there.
TEST_P(IntervalReplaced, TheAxisTheProgramGivesHoldsEveryPair)
{
    const Replacement& r = GetParam();
    openShown("DATA.CSV", r.data);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    for (const Typed& t : r.before) {
        if (t.enter) {
            enter(t.box, t.text);
            continue;
        }
        clickInto(t.box);
        selectAllAtFocus();
        ASSERT_TRUE(typeAtFocus(t.text));
    }
    ASSERT_EQ(messages(), 0u) << lastMessage();
    clickInto(r.box);
    ASSERT_EQ(QApplication::focusWidget(), widget(r.box));
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus(std::string(r.typed) + (r.update ? "" : "\n")));
    if (r.update) click("BUTTON6");
    activate();
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(lastMessage(), kSmall);
    const bool x = std::string(r.box) == "EDIT7";
    EXPECT_EQ(m().text(r.box), r.interval);
    EXPECT_EQ(m().text(x ? "EDIT10" : "EDIT15"), r.max);

    // A click into another scale box checks them all: nothing is refused.
    clickInto(x ? "EDIT13" : "EDIT8");
    activate();
    EXPECT_EQ(messages(), 1u) << lastMessage();

    EXPECT_EQ(monitorMarkers(), std::pair(5, 5));

    click("BUTTON4");
    windows::graph::GraphForm* g = windows::graph::graphForm(m());
    ASSERT_NE(g, nullptr);
    platform::RecordingCanvas graph;
    ASSERT_TRUE(windows::graph::renderGraphWindow(*g, s, windows::graph::RedrawMode::Plain, graph, {}));
    // The scatter diagram's box; the other plots lie left of it.
    EXPECT_EQ(markersIn(graph, 590, 70, 990, 470).first, 5);
}

INSTANTIATE_TEST_SUITE_P(TooSmall, IntervalReplaced, ::testing::ValuesIn(kReplacements),
                         [](const ::testing::TestParamInfo<Replacement>& i) { return std::string(i.param.name); });

// A decimals button on an emptied list: the boxes show the scale in the
// decimals chosen at once, and a refusal after it puts back those texts.
TEST_F(ParamsWindow, ADecimalsButtonOnAnEmptiedListShowsTheScaleInTheDecimalsChosen)
{
    ASSERT_NO_FATAL_FAILURE(calculatedThenEmptied());
    korvel::testing::userClick(widget(windows::main::form::decimalsButton(4)));
    settle();
    activate();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().text("EDIT8") + " " + m().text("EDIT7"), "0.0000 21.0000");
    enter("EDIT7", "99999999");
    EXPECT_EQ(lastMessage(), kRange);
    EXPECT_EQ(m().text("EDIT8") + " " + m().text("EDIT7"), "0.0000 21.0000");
}

// Two pairs below and above zero, both on their structural line: the X the
// pair at -0.026 is attributed lies a binary residue below -0.026, which the
// automatic X axis reaches from -0.026 without a wider interval.
TEST_F(ParamsWindow, AResidueOfTheLineBelowAWrittenXTakesNoWiderXInterval)
{
    openShown("ACROSS.CSV", "0.026,-0.010\r\n-0.026,0.022\r\n");
    ASSERT_EQ(s.data.PAIR_COUNT, 2);
    EXPECT_EQ(scaleTexts(), "-0.026 0.013 0.039 -0.016 0.008 0.024 ");
}


// ---- an interval too small, left without Enter, then taken ----

// What takes the scale boxes as they stand, with the interval left in one.
enum class Taker { Graph, XTitle, YTitle, OwnMinimum, OtherMinimum, OtherInterval, Lambda, Decimals };

struct LeftCase {
    const char* name;
    const char* data;
    const char* box;   // the interval left without Enter: EDIT7 or EDIT12
    const char* left;  // typed there, no Enter
    Taker taker;
    const char *interval, *max;  // that axis's interval and maximum afterwards
};

void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.name; }

// From the automatic minimum 0, the least interval of four decimals whose
// five divisions reach 1.0351 is 0.2071. The gate of a minimum's Enter takes
// the interval left before the minimum, drawn from the one in force (0).
const LeftCase kLeftCases[] = {
    // A table laid out by hand.
    // clang-format off
    {"XGraph",         kGravity, "EDIT7",  "0.001", Taker::Graph,         "0.2071", "1.0355"},
    {"XXTitle",        kGravity, "EDIT7",  "0.001", Taker::XTitle,        "0.2071", "1.0355"},
    {"XYTitle",        kGravity, "EDIT7",  "0.001", Taker::YTitle,        "0.2071", "1.0355"},
    {"XOwnMinimum",    kGravity, "EDIT7",  "0.001", Taker::OwnMinimum,    "0.2071", "2.0355"},
    {"XOtherMinimum",  kGravity, "EDIT7",  "0.001", Taker::OtherMinimum,  "0.2071", "1.0355"},
    {"XOtherInterval", kGravity, "EDIT7",  "0.001", Taker::OtherInterval, "0.2071", "1.0355"},
    {"XLambda",        kGravity, "EDIT7",  "0.001", Taker::Lambda,        "0.2071", "1.0355"},
    {"YGraph",         kGravity, "EDIT12", "0.001", Taker::Graph,         "0.2071", "1.0355"},
    {"YXTitle",        kGravity, "EDIT12", "0.001", Taker::XTitle,        "0.2071", "1.0355"},
    {"YYTitle",        kGravity, "EDIT12", "0.001", Taker::YTitle,        "0.2071", "1.0355"},
    {"YOwnMinimum",    kGravity, "EDIT12", "0.001", Taker::OwnMinimum,    "0.2071", "2.0355"},
    {"YOtherMinimum",  kGravity, "EDIT12", "0.001", Taker::OtherMinimum,  "0.2071", "1.0355"},
    {"YOtherInterval", kGravity, "EDIT12", "0.001", Taker::OtherInterval, "0.2071", "1.0355"},
    {"YLambda",        kGravity, "EDIT12", "0.001", Taker::Lambda,        "0.2071", "1.0355"},
    {"WholeXTitle",    kWhole,   "EDIT7",  "13",    Taker::XTitle,        "208",    "1040"},
    {"WholeYGraph",    kWhole,   "EDIT12", "13",    Taker::Graph,         "208",    "1040"},
    // An interval the lower limit passes is taken as typed, its maximum
    // where its divisions end, the pairs beyond it off the axis.
    {"PassingXGraph",  kGravity, "EDIT7",  "0.2",   Taker::Graph,         "0.2000", "1.0000"},
    {"PassingYLambda", kGravity, "EDIT12", "0.2",   Taker::Lambda,        "0.2000", "1.0000"},
    // A decimals button puts back a text left on an axis that holds every
    // pair; on one zoomed to a minimum of 1.02 (Enter) it judges the text in
    // the decimals it was typed in, then shows the scale in three.
    {"XDecimals",      kGravity, "EDIT7",  "0.001", Taker::Decimals,      "0.014",  "1.090"},
    {"YDecimals",      kGravity, "EDIT12", "0.001", Taker::Decimals,      "0.014",  "1.090"},
    // clang-format on
};

class IntervalLeft : public ParamsWindow, public ::testing::WithParamInterface<LeftCase> {
protected:
    // The pairs inside the monitor plot and the graph window's scatter
    // diagram, of the five drawn in each; the graph window is left open.
    std::pair<int, int> pairsInside()
    {
        namespace mon = present::plot::monitor;
        platform::RecordingCanvas monitor;
        present::plot::drawMonitorPlot(
            monitor, windows::main::calc::monitorInput(m(), windows::main::calc::MonitorSource::Redraw));
        click("BUTTON4");
        windows::graph::GraphForm* g = windows::graph::graphForm(m());
        if (!g) return {markersIn(monitor, mon::Left, mon::Top, mon::Right, mon::Bottom).first, -1};
        platform::RecordingCanvas graph;
        if (!windows::graph::renderGraphWindow(*g, s, windows::graph::RedrawMode::Plain, graph, {})) return {-1, -1};
        return {markersIn(monitor, mon::Left, mon::Top, mon::Right, mon::Bottom).first,
                markersIn(graph, 590, 70, 990, 470).first};
    }
};

// Whatever takes the text left judges it as its Enter would: 「設定した値が
// 小さすぎます。」 once, the least interval that passes in its place, the
// maximum where the axis then ends, those boxes stored, and the data set
// opened again draws every pair inside its plots.
TEST_P(IntervalLeft, IsJudgedByWhateverTakesIt)
{
    const LeftCase& c = GetParam();
    const bool x = std::string(c.box) == "EDIT7";
    openShown("LEFT.CSV", c.data);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    if (c.taker == Taker::Decimals) enter(x ? "EDIT8" : "EDIT13", "1.02");
    platform::dialogScript().shown.clear();
    clickInto(c.box);
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus(c.left));
    switch (c.taker) {
    case Taker::Graph: {
        click("BUTTON4");
        windows::graph::GraphForm* g = windows::graph::graphForm(m());
        ASSERT_TRUE(g && g->isVisible());
        click(*g, "BUTTON7");  // RETURN
        ASSERT_TRUE(m().isVisible());
        break;
    }
    case Taker::XTitle: enter("EDIT6", "Glucose"); break;
    case Taker::YTitle: enter("EDIT11", "Glucose"); break;
    case Taker::OwnMinimum: enter(x ? "EDIT8" : "EDIT13", "1"); break;
    case Taker::OtherMinimum: enter(x ? "EDIT13" : "EDIT8", "0"); break;
    case Taker::OtherInterval: {
        const char* other = x ? "EDIT12" : "EDIT7";
        enter(other, m().text(other));
        break;
    }
    case Taker::Lambda: enter("EDIT34", "1.5"); break;
    case Taker::Decimals: click("RADIO4"); break;
    }
    activate();
    const int d = s.data.DECIMAL_PLACES;
    const auto value = [](const char* t) { return numeric::readValue(t, numeric::Overflow::SignedInfinity); };
    const bool raised = value(c.interval) != value(c.left);
    EXPECT_EQ(messages(), raised ? 1u : 0u) << lastMessage();
    if (raised) {
        EXPECT_EQ(lastMessage(), kSmall);
    }
    EXPECT_EQ(m().text(c.box), c.interval);
    EXPECT_EQ(m().text(x ? "EDIT10" : "EDIT15"), c.max);
    // Both axes end where their divisions from the minimum end.
    for (const auto& [min, step, max] : {std::tuple{"EDIT8", "EDIT7", "EDIT10"}, std::tuple{"EDIT13", "EDIT12", "EDIT15"}}) {
        const auto v = [&](const char* b) { return numeric::readValue(m().text(b), numeric::Overflow::SignedInfinity); };
        EXPECT_EQ(numeric::roundR(v(min) + 5 * v(step), d), v(max)) << scaleTexts();
    }
    // Stored as shown (the decimals buttons store the scale in the decimals
    // it was judged in, which the next OPEN reads in those chosen).
    const files::SettingsFields f = vsc();
    for (const auto& [field, box] : {std::pair{F::MAIN_X_MIN, "EDIT8"}, {F::MAIN_X_INTERVAL, "EDIT7"},
                                     {F::MAIN_Y_MIN, "EDIT13"}, {F::MAIN_Y_INTERVAL, "EDIT12"}}) {
        const auto v = [&](const std::string& t) {
            return numeric::roundR(numeric::readValue(t, numeric::Overflow::SignedInfinity), d);
        };
        EXPECT_EQ(v(f[field]), v(m().text(box))) << box << " stored " << f[field];
    }
    const std::string shown = scaleTexts();

    const size_t before = messages();
    openShown("LEFT.CSV", c.data);
    activate();
    EXPECT_EQ(messages(), before) << lastMessage();
    EXPECT_EQ(scaleTexts(), shown);
    // (A minimum entered as a zoom leaves pairs below it.)
    if (raised && c.taker != Taker::Decimals) {
        EXPECT_EQ(pairsInside(), std::pair(5, 5));
    }
}

INSTANTIATE_TEST_SUITE_P(TooSmall, IntervalLeft, ::testing::ValuesIn(kLeftCases),
                         [](const ::testing::TestParamInfo<LeftCase>& i) { return std::string(i.param.name); });

// ---- the box being Entered, a key typed, one box an act ----

// Whole numbers up to 1037 on both axes; OPEN draws 0 / 249 / 1245 on each.
constexpr const char* kSixWhole = "100,1037\r\n300,790\r\n500,520\r\n700,400\r\n800,310\r\n1037,95\r\n";

struct EnterAfterLeftCase {
    const char* name;
    const char* leftBox;  // typed over and left without Enter
    const char* left;
    const char* enteredBox;  // then typed over and Entered
    const char* entered;
    const char* told;   // the one message of the act; null: none
    const char* axis;   // the axis of both boxes after it: "min / interval / max"
};

void PrintTo(const EnterAfterLeftCase& c, std::ostream* os) { *os << c.name; }

const EnterAfterLeftCase kEnterAfterLeft[] = {
    // The minimum left is taken first; the interval Entered then decides its
    // own value as the user's, the number in force included.
    // clang-format off
    {"YIntervalTyped",        "EDIT13", "-300", "EDIT12", "250", nullptr, "-300 / 250 / 950"},
    {"YIntervalAsInForce",    "EDIT13", "-300", "EDIT12", "249", nullptr, "-300 / 249 / 945"},
    {"YIntervalWider",        "EDIT13", "-300", "EDIT12", "300", nullptr, "-300 / 300 / 1200"},
    {"YIntervalZeroRefused",  "EDIT13", "-300", "EDIT12", "0",   kOutOfRangeText, "-300 / 249 / 945"},
    {"XIntervalTyped",        "EDIT8",  "-300", "EDIT7",  "250", nullptr, "-300 / 250 / 950"},
    {"XIntervalZeroRefused",  "EDIT8",  "-300", "EDIT7",  "0",   kOutOfRangeText, "-300 / 249 / 945"},
    // An interval left too small gives way to the program's, which the
    // minimum Entered then raises: told once, after both.
    {"YMinimumAfterTooSmall", "EDIT12", "13",   "EDIT13", "-300", kTooSmallText, "-300 / 268 / 1040"},
    {"XMinimumAfterTooSmall", "EDIT7",  "10",   "EDIT8",  "-10",  kTooSmallText, "-10 / 210 / 1040"},
    // A zoom left stays the user's under the minimum Entered.
    {"XMinimumAfterZoom",     "EDIT7",  "100",  "EDIT8",  "-300", nullptr, "-300 / 100 / 200"},
    // The number in force typed again is the user's too.
    {"XMinimumAfterRetyped",  "EDIT7",  "249",  "EDIT8",  "-300", nullptr, "-300 / 249 / 945"},
    // clang-format on
};

class EnterAfterLeft : public ParamsWindow, public ::testing::WithParamInterface<EnterAfterLeftCase> {};

// An Enter in a minimum or interval box takes the text left in the other box
// of its axis first, and nothing that takes writes over the box Entered;
// the boxes, the message box's moment and the side file all show the one
// scale the act ends with.
TEST_P(EnterAfterLeft, TakesTheOtherTextAndTheBoxEnteredDecidesItsOwnValue)
{
    const EnterAfterLeftCase& c = GetParam();
    const bool x = std::string(c.enteredBox) == "EDIT7" || std::string(c.enteredBox) == "EDIT8";
    const auto axis = [&] {
        return x ? m().text("EDIT8") + " / " + m().text("EDIT7") + " / " + m().text("EDIT10")
                 : m().text("EDIT13") + " / " + m().text("EDIT12") + " / " + m().text("EDIT15");
    };
    openShown("SIXWHOLE.CSV", kSixWhole);
    ASSERT_EQ(scaleTexts(), "0 249 1245 0 249 1245 ");
    platform::dialogScript().shown.clear();
    std::string whileTold;
    platform::dialogScript().whileShown = [&](const platform::ShownBox&) { whileTold = axis(); };
    ASSERT_NO_FATAL_FAILURE(leaveIn(c.leftBox, c.left));
    enter(c.enteredBox, c.entered);
    platform::dialogScript().whileShown = nullptr;
    const auto shown = badData();
    ASSERT_EQ(shown.size(), c.told ? 1u : 0u) << lastMessage();
    if (c.told) {
        EXPECT_EQ(shown[0].text, c.told);
    }
    if (c.told && std::string(c.told) == kTooSmallText) {
        EXPECT_EQ(whileTold, c.axis);
    }
    EXPECT_EQ(axis(), c.axis);
    const files::SettingsFields f = vsc();
    const std::string inForce = c.axis;
    EXPECT_EQ(f[x ? F::MAIN_X_MIN : F::MAIN_Y_MIN] + " / " + f[x ? F::MAIN_X_INTERVAL : F::MAIN_Y_INTERVAL],
              inForce.substr(0, inForce.rfind(" / ")));
    // The other axis is as OPEN drew it.
    EXPECT_EQ(x ? m().text("EDIT13") + " / " + m().text("EDIT12") : m().text("EDIT8") + " / " + m().text("EDIT7"),
              "0 / 249");
}

INSTANTIATE_TEST_SUITE_P(Scale, EnterAfterLeft, ::testing::ValuesIn(kEnterAfterLeft),
                         [](const ::testing::TestParamInfo<EnterAfterLeftCase>& i) { return std::string(i.param.name); });

// An interval the gate put in place of one left too small is the program's:
// a later pick of fewer divisions raises it again, told once, while a zoom
// left that the gate passed is the user's and stays.
TEST_F(ParamsWindow, AnIntervalTheGatePutInPlaceIsTheProgramsForTheNextPick)
{
    struct Way {
        const char* left;
        const char* afterUpdate;  // 目盛間隔 (Y) after 更新, and after the pick of 4
        const char* afterPick;
        size_t told;  // 「設定した値が小さすぎます。」 at 更新 and at the pick
    };
    for (const Way& way : {Way{"13", "208", "260", 1}, Way{"150", "150", "150", 0}}) {
        SCOPED_TRACE(way.left);
        openShown(std::string("PICK") + way.left + ".CSV", kSixWhole);
        platform::dialogScript().shown.clear();
        ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT12", way.left));
        click("BUTTON6");
        activate();
        ASSERT_EQ(messages(), way.told) << lastMessage();
        ASSERT_EQ(m().text("EDIT12"), way.afterUpdate);
        platform::dialogScript().shown.clear();
        korvel::testing::userPick(static_cast<QComboBox*>(widget("COMBO1")), 0);
        activate();
        ASSERT_EQ(divisionsShown(), " 4");
        // The X interval, automatic, is raised alike: one box for both.
        EXPECT_EQ(messages(), 1u) << lastMessage();
        EXPECT_EQ(lastMessage(), kSmall);
        EXPECT_EQ(m().text("EDIT12"), way.afterPick);
        EXPECT_EQ(m().text("EDIT7"), "260");
        EXPECT_EQ(vsc()[F::MAIN_Y_INTERVAL], way.afterPick);
    }
}

// One act, one 「設定した値が小さすぎます。」, shown once every box shows the
// whole new scale: the gate's replacement of a text left and the pick's own
// raise of the automatic interval are told together.
TEST_F(ParamsWindow, AnActThatReplacesAndRaisesTellsOnceAfterTheWholeScale)
{
    openShown("ONCE.CSV", kSixWhole);
    platform::dialogScript().shown.clear();
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT12", "13"));
    clickInto("EDIT7");
    std::string whileTold;
    platform::dialogScript().whileShown = [&](const platform::ShownBox&) { whileTold = scaleTexts(); };
    korvel::testing::userPick(static_cast<QComboBox*>(widget("COMBO1")), 0);
    platform::dialogScript().whileShown = nullptr;
    activate();
    EXPECT_EQ(messages(), 1u) << lastMessage();
    EXPECT_EQ(lastMessage(), kSmall);
    EXPECT_EQ(scaleTexts(), "0 260 1040 0 260 1040 ");
    EXPECT_EQ(whileTold, scaleTexts());
}

// Twelve cholesterol results in two decimals, X 2.60 … 9.80, Y 2.52 … 9.56.
constexpr const char* kCholesterol =
    "2.60,2.52\r\n3.10,3.05\r\n3.75,3.80\r\n4.20,4.11\r\n4.85,4.90\r\n5.30,5.22\r\n"
    "5.95,6.04\r\n6.40,6.31\r\n7.15,7.20\r\n7.90,7.82\r\n8.65,8.71\r\n9.80,9.56\r\n";

// The number in force typed again and left is the user's, as its Enter would
// make it: a pick of fewer divisions leaves it, and raises only the interval
// the program put there.
TEST_F(ParamsWindow, TheIntervalInForceTypedAgainAndLeftIsTheUsers)
{
    for (const char* typed : {"2.00", "2"}) {
        SCOPED_TRACE(typed);
        openShown(std::string("CHOL") + (typed[1] ? "A" : "B") + ".CSV", kCholesterol);
        click("BUTTON1");
        activate();
        ASSERT_EQ(scaleTexts(), "0.00 2.00 10.00 0.00 2.00 10.00 ");
        platform::dialogScript().shown.clear();
        ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT7", typed));
        korvel::testing::userPick(static_cast<QComboBox*>(widget("COMBO1")), 0);
        activate();
        EXPECT_EQ(messages(), 1u) << lastMessage();
        EXPECT_EQ(lastMessage(), kSmall);
        EXPECT_EQ(scaleTexts(), "0.00 2.00 8.00 0.00 2.39 9.56 ");
        EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "2.00");
        EXPECT_EQ(vsc()[F::MAIN_Y_INTERVAL], "2.39");
    }
}

// An interval left below zero passes with its sign dropped; an emptied
// interval judged after it is refused, and the refusal puts back that box
// alone: the first stays taken, in the box and the side file.
TEST_F(ParamsWindow, ARefusalAfterANegativeIntervalPassedPutsBackItsOwnBoxOnly)
{
    openShown("SIGNED.CSV", kSixWhole);
    platform::dialogScript().shown.clear();
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT7", "-300"));
    clickInto("EDIT12");
    selectAllAtFocus();
    korvel::testing::userKey(widget("EDIT12"), Qt::Key_Delete);
    ASSERT_EQ(m().text("EDIT12"), "");
    click("BUTTON6");
    activate();
    EXPECT_EQ(messages(), 1u) << lastMessage();
    EXPECT_EQ(lastMessage(), kRange);
    EXPECT_EQ(scaleTexts(), "0 300 1500 0 249 1245 ");
    EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "300");
    EXPECT_EQ(vsc()[F::MAIN_Y_INTERVAL], "249");
}

// ---- a title typed after a scale text left ----

struct TitleAfterLeftCase {
    const char* name;
    const char* box;    // the minimum or interval left without Enter
    const char* left;   // typed there, no Enter
    const char* title;  // then typed key by key into this title box
    const char* titleText;
    const std::string* told;    // the message at the title's Enter; none when null
    const char *shown, *max;    // that box and its axis's maximum afterwards; null: as before
};

void PrintTo(const TitleAfterLeftCase& c, std::ostream* os) { *os << c.name; }

const TitleAfterLeftCase kTitlesAfterLeft[] = {
    // clang-format off
    {"XTooSmall",      "EDIT7",  "0.001", "EDIT6",  "Glucose",     &kSmall, "0.2071", "1.0355"},
    {"YTooSmall",      "EDIT12", "0.001", "EDIT11", "Lactate",     &kSmall, "0.2071", "1.0355"},
    {"XOutOfRange",    "EDIT7",  "1000",  "EDIT11", "PCT (ng/mL)", &kRange, nullptr,  nullptr},
    {"YMinimumComma",  "EDIT13", "0,5",   "EDIT6",  "PLT",         &kRange, nullptr,  nullptr},
    {"XLetterAfter",   "EDIT7",  "0.2z",  "EDIT6",  "HbA1c (%)",   &kRange, nullptr,  nullptr},
    {"XMinimumUnit",   "EDIT8",  "2z",    "EDIT11", "ug/mL",       &kRange, nullptr,  nullptr},
    {"YEmptied",       "EDIT12", "",      "EDIT6",  "INR (POC)",   &kRange, nullptr,  nullptr},
    {"YPasses",        "EDIT12", "0.3",   "EDIT11", "Glucose B",   nullptr, "0.3000", "1.5000"},
    // clang-format on
};

class TitleAfterLeft : public ParamsWindow, public ::testing::WithParamInterface<TitleAfterLeftCase> {};

// The click into the title judges no text left, and the title's keys store
// the title with the scale in force and judge nothing: no box comes from the
// click on, so every key typed at once reaches the title, and the text left
// is not stored. Its Enter takes the text left as the text's own Enter
// would, then commits the whole title; the boxes, the plot drawn, the side
// file and the next OPEN show one scale.
TEST_P(TitleAfterLeft, KeepsEveryKeyAndItsEnterTakesTheTextLeft)
{
    const TitleAfterLeftCase& c = GetParam();
    openShown("LEFT.CSV", kGravity);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    const std::string accepted = m().text(c.box);
    const std::string maxBox = std::string(c.box) == "EDIT7" || std::string(c.box) == "EDIT8" ? "EDIT10" : "EDIT15";
    const std::string acceptedMax = m().text(maxBox.c_str());
    const auto scaleFields = [this] {
        const files::SettingsFields f = vsc();
        return std::vector<std::string>{f[F::MAIN_X_MIN], f[F::MAIN_X_INTERVAL], f[F::MAIN_Y_MIN], f[F::MAIN_Y_INTERVAL]};
    };
    const std::vector<std::string> inForce{m().text("EDIT8"), m().text("EDIT7"), m().text("EDIT13"), m().text("EDIT12")};
    platform::dialogScript().shown.clear();
    clickInto(c.box);
    selectAllAtFocus();
    if (*c.left) {
        ASSERT_TRUE(typeAtFocus(c.left));
    } else {
        korvel::testing::userKey(QApplication::focusWidget(), Qt::Key_Backspace);
    }
    const std::string leftShown = m().text(c.box);
    clickInto(c.title);
    // The keys follow the click at once: nothing answers a box between.
    ASSERT_EQ(messages(), 0u) << lastMessage();
    ASSERT_EQ(QApplication::focusWidget(), widget(c.title));
    // A text the range check refuses stays in its box as typed.
    if (c.told == &kRange) {
        EXPECT_EQ(m().text(c.box), leftShown);
    }
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus(c.titleText));
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().text(c.title), c.titleText);
    EXPECT_EQ(vsc()[std::string(c.title) == "EDIT6" ? F::AXIS_X_TITLE : F::AXIS_Y_TITLE], c.titleText);
    // What is left in the box is still the user's: the title's keys store
    // the scale in force.
    EXPECT_EQ(scaleFields(), inForce);
    if (c.told == &kRange) {
        EXPECT_EQ(m().text(c.box), leftShown);
    }

    ASSERT_TRUE(typeAtFocus("\n"));
    activate();
    EXPECT_EQ(messages(), c.told ? 1u : 0u) << lastMessage();
    if (c.told) {
        EXPECT_EQ(lastMessage(), *c.told);
    }
    EXPECT_EQ(m().text(c.title), c.titleText);
    EXPECT_EQ(m().text(std::string(c.title) == "EDIT6" ? "EDIT9" : "EDIT14"), c.titleText);
    EXPECT_EQ(m().text(c.box), c.shown ? c.shown : accepted.c_str());
    EXPECT_EQ(m().text(maxBox.c_str()), c.max ? c.max : acceptedMax.c_str());
    // Each axis ends where its divisions from its minimum end, and is drawn so.
    const auto v = [&](const char* b) { return numeric::readValue(m().text(b), numeric::Overflow::SignedInfinity); };
    const int d = s.data.DECIMAL_PLACES;
    for (const auto& [min, step, max, drawn] :
         {std::tuple{"EDIT8", "EDIT7", "EDIT10", &s.mainGraph.SCALE_X}, {"EDIT13", "EDIT12", "EDIT15", &s.mainGraph.SCALE_Y}}) {
        EXPECT_EQ(numeric::roundR(v(min) + 5 * v(step), d), v(max)) << scaleTexts();
        EXPECT_EQ((std::array<double, 3>{(*drawn)[1], (*drawn)[2], (*drawn)[3]}), (std::array<double, 3>{v(min), v(step), v(max)}))
            << scaleTexts();
    }
    const files::SettingsFields f = vsc();
    EXPECT_EQ((std::vector<std::string>{f[F::MAIN_X_MIN], f[F::MAIN_X_INTERVAL], f[F::MAIN_Y_MIN], f[F::MAIN_Y_INTERVAL]}),
              (std::vector<std::string>{m().text("EDIT8"), m().text("EDIT7"), m().text("EDIT13"), m().text("EDIT12")}));
    const std::string shown = scaleTexts();
    platform::dialogScript().shown.clear();
    openShown("LEFT.CSV", kGravity);
    activate();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(scaleTexts(), shown);
    EXPECT_EQ(m().text(c.title), c.titleText);
}

INSTANTIATE_TEST_SUITE_P(Left, TitleAfterLeft, ::testing::ValuesIn(kTitlesAfterLeft),
                         [](const ::testing::TestParamInfo<TitleAfterLeftCase>& i) { return std::string(i.param.name); });

// ---- a scale text that is not one number ----

enum class NumberTaker { Enter, Graph, Update };
struct NotANumberCase {
    const char* name;
    const char* box;
    const char* typed;
    NumberTaker taker;
};
void PrintTo(const NotANumberCase& c, std::ostream* os) { *os << c.name; }

const NotANumberCase kNotANumber[] = {
    // clang-format off
    {"XIntervalLetterEnter",  "EDIT7",  "0.2z", NumberTaker::Enter},
    {"XIntervalLetterGraph",  "EDIT7",  "0.2z", NumberTaker::Graph},
    {"YIntervalCommaEnter",   "EDIT12", "0,5",  NumberTaker::Enter},
    {"YIntervalCommaUpdate",  "EDIT12", "0,5",  NumberTaker::Update},
    {"XMinimumLetterEnter",   "EDIT8",  "1z",   NumberTaker::Enter},
    {"YMinimumLetterGraph",   "EDIT13", "1z",   NumberTaker::Graph},
    {"XIntervalNegativeEnter","EDIT7",  "-2z",  NumberTaker::Enter},
    // clang-format on
};

class NotANumber : public ParamsWindow, public ::testing::WithParamInterface<NotANumberCase> {};

// A text that is not one number to its end is refused as a value out of
// range is, by its Enter and by whatever takes it left: the message, the
// scale last accepted back in the box, drawn and stored; nothing of the
// number it starts with is taken.
TEST_P(NotANumber, IsRefusedAsAValueOutOfRange)
{
    const NotANumberCase& c = GetParam();
    openShown("LEFT.CSV", kGravity);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    const std::string shown = scaleTexts();
    platform::dialogScript().shown.clear();
    clickInto(c.box);
    selectAllAtFocus();
    switch (c.taker) {
    case NumberTaker::Enter: ASSERT_TRUE(typeAtFocus(std::string(c.typed) + "\n")); break;
    case NumberTaker::Graph:
        ASSERT_TRUE(typeAtFocus(c.typed));
        click("BUTTON4");
        break;
    case NumberTaker::Update:
        ASSERT_TRUE(typeAtFocus(c.typed));
        click("BUTTON6");
        break;
    }
    activate();
    ASSERT_FALSE(badData().empty());
    EXPECT_EQ(badData().front().title + "|" + badData().front().text, kRange);
    EXPECT_EQ(scaleTexts(), shown);
    const files::SettingsFields f = vsc();
    for (const auto& [field, box] : {std::pair{F::MAIN_X_MIN, "EDIT8"}, {F::MAIN_X_INTERVAL, "EDIT7"},
                                     {F::MAIN_Y_MIN, "EDIT13"}, {F::MAIN_Y_INTERVAL, "EDIT12"}})
        EXPECT_TRUE(f[field].empty() || f[field] == m().text(box)) << box << " stored " << f[field];
}

INSTANTIATE_TEST_SUITE_P(Texts, NotANumber, ::testing::ValuesIn(kNotANumber),
                         [](const ::testing::TestParamInfo<NotANumberCase>& i) { return std::string(i.param.name); });

// ---- what the writers store while a scale text is left ----

enum class Writer { TitleKey, RefusedTitleCharacter, Save };
struct LeftWhileStoredCase {
    const char* name;
    const char* box;
    const char* left;
    Writer writer;
};
void PrintTo(const LeftWhileStoredCase& c, std::ostream* os) { *os << c.name; }

const LeftWhileStoredCase kLeftWhileStored[] = {
    // clang-format off
    {"XMinimumTitleKey",     "EDIT8",  "0.5",   Writer::TitleKey},
    {"XIntervalTitleKey",    "EDIT7",  "0.001", Writer::TitleKey},
    {"YMinimumRefused",      "EDIT13", "0.5",   Writer::RefusedTitleCharacter},
    {"YIntervalRefused",     "EDIT12", "0.001", Writer::RefusedTitleCharacter},
    {"XIntervalRefused",     "EDIT7",  "0.001", Writer::RefusedTitleCharacter},
    {"XMinimumSave",         "EDIT8",  "0.5",   Writer::Save},
    {"YIntervalSave",        "EDIT12", "0.001", Writer::Save},
    // clang-format on
};

class LeftWhileStored : public ParamsWindow, public ::testing::WithParamInterface<LeftWhileStoredCase> {};

// A writer that takes no text left (a title's key, a title's refused
// character) stores the scale in force, never the text still being typed,
// which stays in its box as the user's.
TEST_P(LeftWhileStored, StoresTheScaleInForce)
{
    const LeftWhileStoredCase& c = GetParam();
    openShown("LEFT.CSV", kGravity);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    const std::vector<std::string> inForce{m().text("EDIT8"), m().text("EDIT7"), m().text("EDIT13"), m().text("EDIT12")};
    const auto endOfTitle = [this](const char* key) {
        clickInto("EDIT6");
        ASSERT_EQ(QApplication::focusWidget(), widget("EDIT6"));
        korvel::testing::userKey(QApplication::focusWidget(), Qt::Key_End);
        ASSERT_TRUE(typeAtFocus(key));
    };
    // A title typed before, without Enter: the refusal puts it back in force.
    if (c.writer == Writer::RefusedTitleCharacter) endOfTitle("A");
    clickInto(c.box);
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus(c.left));
    switch (c.writer) {
    case Writer::TitleKey: endOfTitle("A"); break;
    case Writer::RefusedTitleCharacter: endOfTitle("é"); break;
    case Writer::Save:
        platform::dialogScript().files = {path("DATA_F/SAVED.CSV")};
        click("BUTTON3");
        ASSERT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/SAVED.CSV"));
        break;
    }
    activate();
    const files::SettingsFields f = files::readSettingsFile(s.vscPath()).fields;
    const std::vector<std::string> stored{f[F::MAIN_X_MIN], f[F::MAIN_X_INTERVAL], f[F::MAIN_Y_MIN], f[F::MAIN_Y_INTERVAL]};
    if (c.writer == Writer::Save) {
        // SAVE is a command: its gate takes the text left (an interval too
        // small raised, told once), and it stores what is then in force.
        const std::vector<std::string> shown{m().text("EDIT8"), m().text("EDIT7"), m().text("EDIT13"),
                                             m().text("EDIT12")};
        EXPECT_EQ(stored, shown);
        EXPECT_EQ(badData().size(), std::string(c.left) == "0.001" ? 1u : 0u) << lastMessage();
        return;
    }
    // The scale shown, or none stored where the automatic one is in force
    // (the next OPEN draws it again).
    EXPECT_TRUE(stored == inForce || stored == std::vector<std::string>(4)) << ::testing::PrintToString(stored);
    EXPECT_EQ(numeric::readValue(m().text(c.box), numeric::Overflow::SignedInfinity),
              numeric::readValue(c.left, numeric::Overflow::SignedInfinity));
}

INSTANTIATE_TEST_SUITE_P(Writers, LeftWhileStored, ::testing::ValuesIn(kLeftWhileStored),
                         [](const ::testing::TestParamInfo<LeftWhileStoredCase>& i) { return std::string(i.param.name); });

// The lower limit is of the divisions' span: fewer divisions of the interval
// in force are judged as its Enter would judge it with them.
TEST_F(ParamsWindow, FewerDivisionsJudgeTheIntervalInForce)
{
    openShown("GRAVITY.CSV", kGravity);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    QWidget* list = widget("COMBO1");
    const auto pick = [&](Qt::Key k, const char* item) {
        korvel::testing::userClick(list);
        if (QWidget* popup = QApplication::activePopupWidget()) korvel::testing::userKey(popup, Qt::Key_Escape);
        ASSERT_TRUE(list->hasFocus());
        korvel::testing::userKey(list, k);
        ASSERT_EQ(divisionsShown(), item);
        activate();
    };
    enter("EDIT8", "1");
    ASSERT_NO_FATAL_FAILURE(pick(Qt::Key_Down, " 6"));
    // Six divisions of 0.0120 span a fifteenth of 1.0351; five do not.
    enter("EDIT7", "0.012");
    ASSERT_EQ(scaleTexts().substr(0, 21), "1.0000 0.0120 1.0720 ");
    platform::dialogScript().shown.clear();
    ASSERT_NO_FATAL_FAILURE(pick(Qt::Key_Up, " 5"));
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(lastMessage(), kSmall);
    EXPECT_EQ(scaleTexts().substr(0, 21), "1.0000 0.0139 1.0695 ");
    EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "0.0139");
}

// ---- an emptied or 0 interval left without Enter ----

// Five pairs below 1 on both axes.
constexpr const char* kBelowOne = "0.12,0.15\r\n0.25,0.22\r\n0.48,0.51\r\n0.66,0.61\r\n0.93,0.88\r\n";

enum class LeftTaker { ClickOther, Graph, Update, Divisions, XTitle, YTitle, OtherInterval, Lambda, Decimals, Save,
                       PrintData, PrintResults };
constexpr std::pair<LeftTaker, const char*> kLeftTakers[] = {
    {LeftTaker::ClickOther, "ClickOther"}, {LeftTaker::Graph, "Graph"},     {LeftTaker::Update, "Update"},
    {LeftTaker::Divisions, "Divisions"},   {LeftTaker::XTitle, "XTitle"},   {LeftTaker::YTitle, "YTitle"},
    {LeftTaker::OtherInterval, "OtherInterval"}, {LeftTaker::Lambda, "Lambda"}, {LeftTaker::Decimals, "Decimals"},
    {LeftTaker::Save, "Save"}, {LeftTaker::PrintData, "PrintData"}, {LeftTaker::PrintResults, "PrintResults"},
};
constexpr std::pair<const char*, const char*> kIntervalData[] = {
    {"BelowOne", kBelowOne}, {"Whole", kWhole}, {"AcrossZero", kBaseExcess}};

using EmptiedCase = std::tuple<int /*data*/, const char* /*box*/, const char* /*left*/, int /*taker*/>;

class EmptiedInterval : public ParamsWindow, public ::testing::WithParamInterface<EmptiedCase> {};

// An interval emptied or set to 0 and left without Enter is judged as its
// Enter judges it, however it is taken: refused with the range message, the
// last accepted scale back in the boxes, the monitor plot and the side file,
// and the next OPEN shows that scale. A click into another box judges it
// not: it stays as typed, and the scale in force is the one accepted. A
// decimals button refuses it too, though its axis holds every pair.
TEST_P(EmptiedInterval, IsRefusedHoweverItIsLeft)
{
    const auto [dataIndex, box, left, takerIndex] = GetParam();
    const LeftTaker taker = kLeftTakers[takerIndex].first;
    const std::string data = kIntervalData[dataIndex].second;
    const bool x = std::string(box) == "EDIT7";
    openShown("LEFT.CSV", data);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    const auto values = [this] {
        std::vector<double> v;
        for (const char* b : {"EDIT8", "EDIT7", "EDIT10", "EDIT13", "EDIT12", "EDIT15"})
            v.push_back(numeric::readValue(m().text(b), numeric::Overflow::SignedInfinity));
        return v;
    };
    const std::vector<double> shown = values();
    const std::vector<double> stored = storedScaleValues();
    platform::dialogScript().shown.clear();
    clickInto(box);
    selectAllAtFocus();
    if (*left) {
        ASSERT_TRUE(typeAtFocus(left));
    } else {
        korvel::testing::userKey(QApplication::focusWidget(), Qt::Key_Backspace);
    }
    ASSERT_EQ(m().text(box), left);
    const char* other = x ? "EDIT12" : "EDIT7";
    const std::string pdf = path("PRINTED.pdf");
    switch (taker) {
    case LeftTaker::ClickOther: clickInto(x ? "EDIT13" : "EDIT8"); break;
    case LeftTaker::Graph: {
        click("BUTTON4");
        windows::graph::GraphForm* g = windows::graph::graphForm(m());
        ASSERT_TRUE(g && g->isVisible());
        click(*g, "BUTTON7");  // RETURN
        break;
    }
    case LeftTaker::Update: korvel::testing::userClick(widget("BUTTON6")); break;
    case LeftTaker::Divisions:
        korvel::testing::userPickNext(static_cast<QComboBox*>(widget("COMBO1")));
        break;
    case LeftTaker::XTitle: enter("EDIT6", "Glucose"); break;
    case LeftTaker::YTitle: enter("EDIT11", "Glucose"); break;
    case LeftTaker::OtherInterval: enter(other, m().text(other)); break;
    case LeftTaker::Lambda: enter("EDIT34", "1.5"); break;
    case LeftTaker::Decimals:
        korvel::testing::userClick(widget(windows::main::form::decimalsButton(s.data.DECIMAL_PLACES == 4 ? 3 : 4)));
        break;
    case LeftTaker::Save:
        platform::dialogScript().files = {path("DATA_F/LEFT.CSV")};
        platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
        korvel::testing::userClick(widget("BUTTON3"));
        break;
    case LeftTaker::PrintData:
    case LeftTaker::PrintResults:
        harness.printToPdf(pdf);
        platform::dialogScript().answers = {platform::Answer::No};
        korvel::testing::userClick(widget(taker == LeftTaker::PrintData ? "BUTTON5" : "BUTTON52"));
        settle();
        harness.printToPdf({});
        break;
    }
    settle();
    activate();
    const bool judged = taker != LeftTaker::ClickOther;
    EXPECT_EQ(messages(), judged ? 1u : 0u) << lastMessage();
    if (judged) {
        EXPECT_EQ(lastMessage(), kRange);
    }
    if (taker == LeftTaker::ClickOther) {
        // Left as typed, and not in force: no writer stores it.
        EXPECT_EQ(m().text(box), left);
        EXPECT_EQ(storedScaleValues(), stored);
        return;
    }
    if (taker != LeftTaker::Divisions) {
        EXPECT_EQ(values(), shown) << scaleTexts();
    } else {
        // The divisions picked are taken; the interval is none the program wrote.
        EXPECT_NE(numeric::readValue(m().text(box), numeric::Overflow::SignedInfinity), 0.5);
        EXPECT_NE(numeric::readValue(m().text(box), numeric::Overflow::SignedInfinity), 1);
    }
    EXPECT_EQ(monitorMarkers(), std::pair(5, 5));
    // What a writer stored since (a print or a refused command stores nothing) is the scale in force.
    if (storedScaleValues() != stored) {
        EXPECT_EQ(storedScaleValues(), (std::vector<double>{values()[0], values()[1], values()[3], values()[4]}));
    }

    const std::vector<double> now = values();
    platform::dialogScript().shown.clear();
    openShown("LEFT.CSV", data);
    activate();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(values(), now) << scaleTexts();
}

std::string emptiedCaseName(const ::testing::TestParamInfo<EmptiedCase>& i)
{
    const auto& [data, box, left, taker] = i.param;
    return std::string(kIntervalData[data].first) + (std::string(box) == "EDIT7" ? "X" : "Y") +
           (*left ? "Zero" : "Emptied") + kLeftTakers[taker].second;
}

INSTANTIATE_TEST_SUITE_P(Left, EmptiedInterval,
                         ::testing::Combine(::testing::Range(0, 3), ::testing::Values("EDIT7", "EDIT12"),
                                            ::testing::Values("", "0"),
                                            ::testing::Range(0, int(std::size(kLeftTakers)))),
                         emptiedCaseName);

// ---- the keys typed at once after a click, with a refused text left ----

struct RefusedLeft {
    const char* name;
    const char* box;
    const char* left;
};
constexpr RefusedLeft kRefusedLeft[] = {
    {"XMinBeyond", "EDIT8", "100000"},  {"XMinComma", "EDIT8", "0,5"},    {"XMinLetter", "EDIT8", "2z"},
    {"XStepZero", "EDIT7", "0"},        {"XStepBeyond", "EDIT7", "100000"}, {"XStepComma", "EDIT7", "2,5"},
    {"XStepLetter", "EDIT7", "2z"},     {"YMinBeyond", "EDIT13", "100000"}, {"YMinComma", "EDIT13", "2,5"},
    {"YMinLetter", "EDIT13", "2z"},     {"YStepZero", "EDIT12", "0"},      {"YStepBeyond", "EDIT12", "100000"},
    {"YStepComma", "EDIT12", "0,5"},    {"YStepLetter", "EDIT12", "2z"},
};
constexpr std::pair<const char*, const char*> kKeysInto[] = {{"XTitle", "EDIT6"}, {"YTitle", "EDIT11"},
                                                             {"Lambda", "EDIT34"}};

class KeysAfterAClick : public ParamsWindow, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// A click into a title or λ, the keys typed at once: no box comes at the
// click or at any key, so every key reaches the box clicked; its Enter then
// refuses the text left once, and the scale in force is back in the boxes
// and the side file.
TEST_P(KeysAfterAClick, GoToTheBoxClicked)
{
    const RefusedLeft& r = kRefusedLeft[std::get<0>(GetParam())];
    const char* target = kKeysInto[std::get<1>(GetParam())].second;
    const bool lambda = std::string(target) == "EDIT34";
    openShown("LEFT.CSV", kGravity);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    const std::string shown = scaleTexts();
    const auto scaleFields = [this] {
        const files::SettingsFields f = vsc();
        return std::vector<std::string>{f[F::MAIN_X_MIN], f[F::MAIN_X_INTERVAL], f[F::MAIN_Y_MIN], f[F::MAIN_Y_INTERVAL]};
    };
    const std::vector<std::string> stored = scaleFields();
    const std::vector<std::string> inForce{m().text("EDIT8"), m().text("EDIT7"), m().text("EDIT13"), m().text("EDIT12")};
    platform::dialogScript().shown.clear();
    clickInto(r.box);
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus(r.left));
    clickInto(target);
    // No box is answered between the click and the keys: a box that came
    // would take them (typeAtFocus fails at the key that showed one).
    ASSERT_EQ(QApplication::focusWidget(), widget(target));
    const std::string keys = lambda ? "1.5" : "INR (POC)";
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus(keys));
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().text(target), keys);
    EXPECT_EQ(m().text(r.box), r.left);
    // A title's keys store the scale in force, never the text left.
    if (scaleFields() != stored) {
        EXPECT_EQ(scaleFields(), inForce);
    }
    ASSERT_TRUE(typeAtFocus("\n"));
    activate();
    EXPECT_EQ(messages(), 1u) << lastMessage();
    EXPECT_EQ(lastMessage(), kRange);
    EXPECT_EQ(scaleTexts(), shown);
    EXPECT_EQ(scaleFields(), inForce);
    if (lambda) {
        EXPECT_EQ(s.stats.LAMBDA_TEXT, "1.5");
    } else {
        EXPECT_EQ(m().text(target), keys);
        EXPECT_EQ(vsc()[std::string(target) == "EDIT6" ? F::AXIS_X_TITLE : F::AXIS_Y_TITLE], keys);
    }
}

class RefusedThenDecimals : public ParamsWindow, public ::testing::WithParamInterface<RefusedLeft> {};

// A text left that the range check refuses, on axes holding every pair: a
// decimals button refuses it once, as every other command does, and then
// shows and stores the accepted scale in the decimals chosen.
TEST_P(RefusedThenDecimals, IsRefusedBeforeTheDecimalsChange)
{
    const RefusedLeft& r = GetParam();
    // Whole numbers: two decimals show the scale's values as they are.
    openShown("LEFT.CSV", kWhole);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    ASSERT_EQ(s.data.DECIMAL_PLACES, 0);
    const auto values = [this] {
        std::vector<double> v;
        for (const char* b : {"EDIT8", "EDIT7", "EDIT13", "EDIT12"})
            v.push_back(numeric::readValue(m().text(b), numeric::Overflow::SignedInfinity));
        return v;
    };
    const std::vector<double> shown = values();
    platform::dialogScript().shown.clear();
    clickInto(r.box);
    selectAllAtFocus();
    ASSERT_TRUE(typeAtFocus(r.left));
    korvel::testing::userClick(widget(windows::main::form::decimalsButton(2)));
    settle();
    activate();
    EXPECT_EQ(messages(), 1u) << lastMessage();
    EXPECT_EQ(lastMessage(), kRange);
    EXPECT_EQ(s.data.DECIMAL_PLACES, 2);
    EXPECT_EQ(values(), shown) << scaleTexts();
    EXPECT_EQ(storedScaleValues(), shown);
    EXPECT_EQ(monitorMarkers(), std::pair(5, 5));
}

INSTANTIATE_TEST_SUITE_P(Left, RefusedThenDecimals, ::testing::ValuesIn(kRefusedLeft),
                         [](const ::testing::TestParamInfo<RefusedLeft>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(Left, KeysAfterAClick,
                         ::testing::Combine(::testing::Range(0, int(std::size(kRefusedLeft))), ::testing::Range(0, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& i) {
                             return std::string(kRefusedLeft[std::get<0>(i.param)].name) + "Then" +
                                    kKeysInto[std::get<1>(i.param)].first;
                         });

// ---- OPEN with a refused text left ----

// How OPEN goes on after its judgement, at the question to save the zoom
// entered and then at its file dialog.
enum class OpenGoesOn { QuestionCancelled, SavedThenCancelled, SavedThenOther, NotSavedThenOther };

struct OpenLeftCase {
    const char* name;
    const char* box;
    const char* left;  // typed over the box's text, no Enter; "" empties it
    OpenGoesOn then;
};
void PrintTo(const OpenLeftCase& c, std::ostream* os) { *os << c.name; }

const OpenLeftCase kOpenLeft[] = {
    // clang-format off
    {"XMinBeyondQuestionCancelled",    "EDIT8",  "100000", OpenGoesOn::QuestionCancelled},
    {"XMinCommaSavedThenOther",        "EDIT8",  "0,5",    OpenGoesOn::SavedThenOther},
    {"XStepZeroSavedThenCancelled",    "EDIT7",  "0",      OpenGoesOn::SavedThenCancelled},
    {"XStepEmptiedNotSavedThenOther",  "EDIT7",  "",       OpenGoesOn::NotSavedThenOther},
    {"XStepCommaQuestionCancelled",    "EDIT7",  "2,5",    OpenGoesOn::QuestionCancelled},
    {"YMinLetterSavedThenCancelled",   "EDIT13", "2z",     OpenGoesOn::SavedThenCancelled},
    {"YMinBeyondNotSavedThenOther",    "EDIT13", "100000", OpenGoesOn::NotSavedThenOther},
    {"YStepEmptiedSavedThenOther",     "EDIT12", "",       OpenGoesOn::SavedThenOther},
    {"YStepZeroQuestionCancelled",     "EDIT12", "0",      OpenGoesOn::QuestionCancelled},
    {"YStepLetterSavedThenCancelled",  "EDIT12", "2z",     OpenGoesOn::SavedThenCancelled},
    // clang-format on
};

class OpenAfterLeft : public ParamsWindow, public ::testing::WithParamInterface<OpenLeftCase> {
protected:
    // The minima and intervals a side file stores: X, then Y.
    static std::vector<std::string> scaleFields(const std::string& file)
    {
        const files::SettingsFields f = files::readSettingsFile(file).fields;
        return {f[F::MAIN_X_MIN], f[F::MAIN_X_INTERVAL], f[F::MAIN_Y_MIN], f[F::MAIN_Y_INTERVAL]};
    }
    // The boxes shown so far: a message by its title and text, a file
    // dialog by its kind.
    static std::vector<std::string> shownBoxes()
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown)
            t.push_back(b.kind == "message" ? b.title + "|" + b.text : "<" + b.kind + ">");
        return t;
    }
};

// OPEN is a command like any other: a scale text left without Enter is
// judged before OPEN asks or shows anything, refused once with the range
// message, and the zoom in force is back in the boxes. The side file of
// the data set left holds no refused text however its save question is
// answered, and the data set opened next shows and stores its own scale, as
// it does with nothing left.
TEST_P(OpenAfterLeft, RefusesItOnceBeforeItsOwnQuestionAndDialog)
{
    const OpenLeftCase& c = GetParam();
    const std::string other = path("DATA_F/OTHER.CSV"), otherSide = path("DATA_F/OTHER.VSC");
    // The other data set as it opens with nothing left in a box.
    openShown("OTHER.CSV", kWhole);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    const std::string otherShown = scaleTexts();
    const std::vector<std::string> otherStored = scaleFields(otherSide);

    openShown("LEFT.CSV", kGravity);
    ASSERT_EQ(s.data.PAIR_COUNT, 5);
    const std::string leftSide = s.vscPath();
    const std::vector<std::string> opened = scaleFields(leftSide);
    // A zoom the user entered: a scale of the data set's own, stored, which
    // OPEN offers to save.
    enter("EDIT8", "1");
    const std::string shown = scaleTexts();
    const std::vector<std::string> inForce{m().text("EDIT8"), m().text("EDIT7"), m().text("EDIT13"),
                                           m().text("EDIT12")};
    ASSERT_EQ(inForce[0], "1.0000");
    ASSERT_EQ(scaleFields(leftSide), inForce);

    platform::dialogScript().shown.clear();
    clickInto(c.box);
    selectAllAtFocus();
    if (*c.left) {
        ASSERT_TRUE(typeAtFocus(c.left));
    } else {
        korvel::testing::userKey(QApplication::focusWidget(), Qt::Key_Backspace);
    }
    ASSERT_EQ(m().text(c.box), c.left);
    ASSERT_EQ(messages(), 0u) << lastMessage();

    const bool toOther = c.then == OpenGoesOn::SavedThenOther || c.then == OpenGoesOn::NotSavedThenOther;
    // The refusal's box takes the first answer, its OK; the save question the next.
    switch (c.then) {
    case OpenGoesOn::QuestionCancelled:
        platform::dialogScript().answers = {platform::Answer::OK, platform::Answer::Cancel};
        break;
    case OpenGoesOn::SavedThenCancelled:
    case OpenGoesOn::SavedThenOther:
        platform::dialogScript().answers = {platform::Answer::OK, platform::Answer::Yes};
        break;
    case OpenGoesOn::NotSavedThenOther:
        platform::dialogScript().answers = {platform::Answer::OK, platform::Answer::No};
        break;
    }
    if (toOther) platform::dialogScript().files = {other};
    korvel::testing::userClick(widget("BUTTON2"));
    settle();
    activate();

    EXPECT_EQ(messages(), 1u) << ::testing::PrintToString(shownBoxes());
    std::vector<std::string> first{kRange, std::string(present::filetext::SAVE_TITLE) + "|" + present::filetext::SAVE_Q2};
    if (c.then != OpenGoesOn::QuestionCancelled) first.push_back("<open>");
    const std::vector<std::string> boxesShown = shownBoxes();
    EXPECT_TRUE(boxesShown.size() >= first.size() && std::equal(first.begin(), first.end(), boxesShown.begin()))
        << ::testing::PrintToString(boxesShown);

    if (toOther) {
        ASSERT_EQ(s.data.DATA_FILE_PATH, other);
        EXPECT_EQ(scaleTexts(), otherShown);
        EXPECT_EQ(scaleFields(otherSide), otherStored);
    } else {
        EXPECT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/LEFT.CSV"));
        EXPECT_EQ(scaleTexts(), shown);
    }
    // A declined save gives the side file back as it was opened: never the
    // text refused, nor the zoom the user did not keep.
    if (c.then == OpenGoesOn::NotSavedThenOther) {
        EXPECT_EQ(scaleFields(leftSide), opened);
    } else {
        EXPECT_EQ(scaleFields(leftSide), inForce);
    }
}

INSTANTIATE_TEST_SUITE_P(Left, OpenAfterLeft, ::testing::ValuesIn(kOpenLeft),
                         [](const ::testing::TestParamInfo<OpenLeftCase>& i) { return std::string(i.param.name); });

// ---- one value in force per box: the gate of every command and Enter ----

namespace {

const char* const kTenths = "10.5,11.2\r\n20.1,19.8\r\n30.2,31.0\r\n14.4,15.1\r\n";

}  // namespace

// A text left that SAVE takes is in force at once: stored, shown as the
// check writes it, and what a later refusal in another box leaves standing;
// the next drawing draws it.
TEST_F(ParamsWindow, ATextTakenBySaveStaysInForceThroughARefusalElsewhere)
{
    openShown("SAVEFIRST.CSV", kTenths);
    platform::dialogScript().shown.clear();
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT7", "20"));
    platform::dialogScript().files = {path("DATA_F/SAVEFIRST2.CSV")};
    click("BUTTON3");
    activate();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().text("EDIT7"), "20.0");
    EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "20.0");

    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT12", "0"));
    const std::string yInForce = s.mainGraph.scale[records::ScaleBox::YInterval].text;
    click("BUTTON6");
    activate();
    ASSERT_EQ(messages(), 1u);
    EXPECT_EQ(lastMessage(), kRange);
    EXPECT_EQ(m().text("EDIT12"), yInForce);
    EXPECT_EQ(m().text("EDIT7"), "20.0");
    EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "20.0");
    EXPECT_DOUBLE_EQ(s.mainGraph.SCALE_X[2], 20);
}

// The close box is a command: a text left is judged before the program asks
// whether to end. A refused one is told and the value in force comes back;
// one that passes is taken and stored, whatever the answer.
TEST_F(ParamsWindow, TheCloseBoxJudgesATextLeftBeforeItAsks)
{
    openShown("CLOSEBOX.CSV", kTenths);
    const std::string xInForce = m().text("EDIT7");
    platform::dialogScript().shown.clear();
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT7", "0"));
    platform::dialogScript().answers = {platform::Answer::OK, platform::Answer::No};
    EXPECT_FALSE(m().close());
    activate();
    const std::vector<platform::ShownBox>& shown = platform::dialogScript().shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title + "|" + shown[0].text, kRange);
    EXPECT_EQ(shown[1].title, "終了 ･･････ The KORVEL_SUITE");
    EXPECT_EQ(m().text("EDIT7"), xInForce);

    platform::dialogScript().shown.clear();
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT7", "20"));
    platform::dialogScript().answers = {platform::Answer::No};
    EXPECT_FALSE(m().close());
    activate();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().text("EDIT7"), "20.0");
    EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "20.0");
}

// A click neither judges nor rewrites a text left: a title's key stores
// the value in force; the next taker applies the sign step and puts the
// text in force, in the box, the side file and the drawing.
TEST_F(ParamsWindow, ANegativeIntervalLeftWaitsThroughAClickAndATitleKey)
{
    openShown("SIGNSTEP.CSV", kTenths);
    enter("EDIT7", "4");
    ASSERT_EQ(m().text("EDIT7"), "4.0");
    platform::dialogScript().shown.clear();
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT7", "-8.0"));
    clickInto("EDIT12");
    EXPECT_EQ(m().text("EDIT7"), "-8.0");
    clickInto("EDIT6");
    korvel::testing::userKey(QApplication::focusWidget(), Qt::Key_End);
    ASSERT_TRUE(typeAtFocus("A"));
    EXPECT_EQ(m().text("EDIT7"), "-8.0");
    EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "4.0");
    EXPECT_DOUBLE_EQ(s.mainGraph.SCALE_X[2], 4);

    click("BUTTON6");
    activate();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().text("EDIT7"), "8.0");
    EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "8.0");
    EXPECT_DOUBLE_EQ(s.mainGraph.SCALE_X[2], 8);
}

// Whose the interval in force is decides what a division pick does: the
// user's Enter of the very number in force makes it his zoom, which stays;
// the automatic one nobody typed is raised to reach the pairs. The pick
// raises both axes' intervals then, and tells it once, the boxes showing
// the whole new scale by the time the box is up.
TEST_F(ParamsWindow, AnIntervalEnteredAsItStandsIsTheUsersZoom)
{
    for (const bool entered : {false, true}) {
        SCOPED_TRACE(entered ? "entered" : "automatic");
        openShown(entered ? "ZOOMTYPED.CSV" : "ZOOMAUTO.CSV", kTenths);
        const std::string x = m().text("EDIT7"), y = m().text("EDIT12");
        if (entered) {
            enter("EDIT7", x);
            enter("EDIT12", y);
        }
        platform::dialogScript().shown.clear();
        // The boxes as the box of the raise finds them.
        std::string whileTold;
        platform::dialogScript().whileShown = [&](const platform::ShownBox&) { whileTold = scaleTexts(); };
        korvel::testing::userPick(static_cast<QComboBox*>(widget("COMBO1")), 0);
        platform::dialogScript().whileShown = nullptr;
        activate();
        if (!entered) {
            // The whole new scale, each maximum where its divisions end.
            EXPECT_EQ(whileTold, scaleTexts());
            const auto v = [&](const char* b) { return numeric::readValue(m().text(b), numeric::Overflow::Zero); };
            EXPECT_NEAR(v("EDIT8") + 4 * v("EDIT7"), v("EDIT10"), 1e-9) << scaleTexts();
            EXPECT_NEAR(v("EDIT13") + 4 * v("EDIT12"), v("EDIT15"), 1e-9) << scaleTexts();
        }
        if (entered) {
            EXPECT_EQ(messages(), 0u) << lastMessage();
            EXPECT_EQ(m().text("EDIT7"), x);
            EXPECT_EQ(m().text("EDIT12"), y);
        } else {
            EXPECT_EQ(messages(), 1u);
            EXPECT_EQ(lastMessage(), kSmall);
            EXPECT_NE(m().text("EDIT7"), x);
            EXPECT_NE(m().text("EDIT12"), y);
        }
        EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], m().text("EDIT7"));
        EXPECT_EQ(vsc()[F::MAIN_Y_INTERVAL], m().text("EDIT12"));
    }
}

// A data file opened again shows its own scale, whatever the file opened
// between held and whatever its gate refused.
TEST_F(ParamsWindow, ADataFileOpenedAgainShowsItsOwnScale)
{
    openShown("FIRST.CSV", kTenths);
    const std::string first = scaleTexts();
    openShown("OTHER.CSV", "0.012,0.015\r\n0.020,0.018\r\n0.033,0.035\r\n");
    ASSERT_NE(scaleTexts(), first);
    platform::dialogScript().shown.clear();
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT13", "0,5"));
    clickInto("EDIT12");
    platform::dialogScript().files = {path("DATA_F/FIRST.CSV")};
    click("BUTTON2");
    activate();
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(lastMessage(), kRange);
    EXPECT_EQ(scaleTexts(), first);
}

// The gate of a minimum's Enter judges a text left elsewhere before the
// minimum: a refusal there puts that box's value in force back, and the
// minimum, still to be judged, moves no interval nobody typed.
TEST_F(ParamsWindow, AMinimumsEnterJudgesATextLeftBeforeItself)
{
    openShown("BEFORE.CSV", kTenths);
    const std::string y = m().text("EDIT12"), yMin = m().text("EDIT13");
    platform::dialogScript().shown.clear();
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT12", "99999999"));
    enter("EDIT13", "-180.0");
    const auto shown = badData();
    ASSERT_EQ(shown.size(), 2u) << lastMessage();
    EXPECT_EQ(shown[0].text, present::kOutOfRangeText);
    EXPECT_EQ(shown[1].text, present::kOutOfRangeText);
    EXPECT_EQ(m().text("EDIT12"), y);
    EXPECT_EQ(m().text("EDIT13"), yMin);
    EXPECT_EQ(vsc()[F::MAIN_Y_INTERVAL], y);
}

// ---- what the gate puts in force is drawn, printed and counted at once ----

// Every command whose own work draws nothing (SAVE, both printers, EXPORT,
// データ入力・新規, a paste, OPEN, a title's Enter the title refuses) passes
// the gate first: a text left that passes is drawn with the maxima before
// the command goes on, stored as the box shows it, and a change to save,
// whatever the command then does.
TEST_F(ParamsWindow, WhatEveryCommandsGateTakesIsDrawnStoredAndCountedBeforeItGoesOn)
{
    struct Row {
        const char* name;
        std::function<void()> act;
    };
    const std::string pdf = path("left.pdf");
    const auto printing = [&](const char* button) {
        harness.printToPdf(pdf);
        platform::dialogScript().answers = {platform::Answer::No};
        korvel::testing::userClick(widget(button));
        settle();
        harness.printToPdf({});
    };
    const auto cancelled = [&](const char* button) {
        // The dialog, or the offer to save that the change brings, cancelled.
        platform::dialogScript().answers = {platform::Answer::Cancel};
        korvel::testing::userClick(widget(button));
    };
    const Row rows[] = {
        {"save", [&] { cancelled("BUTTON3"); }},
        {"print results", [&] { printing("BUTTON52"); }},
        {"print data", [&] { printing("BUTTON5"); }},
        {"export", [&] { cancelled("BUTTON28"); }},
        {"new data declined",
         [&] {
             platform::dialogScript().answers = {platform::Answer::No};
             korvel::testing::userClick(widget("BUTTON11"));
         }},
        {"paste", [&] {
             platform::setClipboardText("abc");
             cancelled("BUTTON13");
         }},
        {"open", [&] { cancelled("BUTTON2"); }},
        {"title refused",
         [&] {
             clickInto("EDIT6");
             typeAnswering(QApplication::focusWidget(), "\xC3\xA9\n");
         }},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The change the row before left is not saved.
        platform::dialogScript().answers = {platform::Answer::No};
        openShown("DRAWN" + std::to_string(++n) + ".CSV", kTenths);
        activate();
        ASSERT_EQ(m().text("EDIT7"), "7.0");
        s.app.CHANGE_COUNT = 0;
        ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT7", "20"));
        r.act();
        settle();
        activate();
        EXPECT_EQ(m().text("EDIT7"), "20.0");
        EXPECT_EQ(m().text("EDIT10"), "100.0") << scaleTexts();
        EXPECT_DOUBLE_EQ(s.mainGraph.SCALE_X[2], 20);
        EXPECT_DOUBLE_EQ(s.mainGraph.SCALE_X[3], 100);
        EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "20.0");
        EXPECT_GE(s.app.CHANGE_COUNT, 1);
    }
}

// 計算結果の印刷 prints the scale in force: an interval its gate took is
// the one the sheet's scatter diagram runs by.
TEST_F(ParamsWindow, TheResultsSheetRunsByTheIntervalThePrintersGateTook)
{
    openShown("SHEET.CSV", kTenths);
    activate();
    ASSERT_EQ(scaleTexts(), "0.0 7.0 35.0 0.0 7.0 35.0 ");
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT7", "3"));
    const std::string pdf = path("sheet.pdf");
    harness.printToPdf(pdf);
    platform::dialogScript().answers = {platform::Answer::No};
    korvel::testing::userClick(widget("BUTTON52"));
    settle();
    harness.printToPdf({});
    const QStringList lines = korvel::testing::pdfText(QString::fromStdString(pdf)).split(QLatin1Char('\n'));
    // The X axis's ticks; the Y axis keeps its own 7.0 … 35.0.
    for (const char* tick : {"3.0", "6.0", "9.0", "12.0", "15.0"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(tick))) << tick << " is not printed";
    EXPECT_EQ(m().text("EDIT10"), "15.0");
}

// A zoom in more digits than the data is shown, drawn and stored in the
// decimals in use, one text, and stays the user's: a pick of fewer
// divisions raises only the automatic interval of the other axis, told.
TEST_F(ParamsWindow, AZoomInMoreDigitsThanTheDataStaysTheUsersAsTheDrawingWritesIt)
{
    openShown("SIX.CSV", "-9.5,-8.7\r\n-4.2,-3.9\r\n0,0.4\r\n3.3,2.8\r\n7.9,8.6\r\n12.4,11.7\r\n");
    activate();
    ASSERT_EQ(scaleTexts(), "-10.0 5.0 15.0 -10.0 5.0 15.0 ");
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT7", "5.25"));
    click("BUTTON6");
    activate();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(scaleTexts(), "-10.0 5.3 16.5 -10.0 5.0 15.0 ");
    EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "5.3");

    korvel::testing::userPick(static_cast<QComboBox*>(widget("COMBO1")), 0);
    activate();
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(lastMessage(), kSmall);
    EXPECT_EQ(m().text("EDIT7"), "5.3");
    EXPECT_NE(m().text("EDIT12"), "5.0");
    EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], "5.3");
}

// λ's recalculation reads back the scale it stored: an interval the user
// Entered stays his, and a minimum moved later leaves it as it is.
TEST_F(ParamsWindow, AnIntervalEnteredStaysTheUsersThroughLambdasRecalculation)
{
    openShown("LAMBDA.CSV", "100,1037\r\n300,790\r\n500,520\r\n700,400\r\n800,310\r\n1037,95\r\n");
    activate();
    ASSERT_EQ(m().text("EDIT13") + " " + m().text("EDIT12") + " " + m().text("EDIT15"), "0 249 1245");
    enter("EDIT12", "249");
    enter("EDIT34", "2");
    ASSERT_EQ(s.stats.LAMBDA_TEXT, "2.00");
    platform::dialogScript().shown.clear();
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT13", "-300"));
    clickInto("EDIT7");
    click("BUTTON6");
    activate();
    EXPECT_EQ(messages(), 0u) << lastMessage();
    EXPECT_EQ(m().text("EDIT13") + " " + m().text("EDIT12") + " " + m().text("EDIT15"), "-300 249 945");
    EXPECT_EQ(vsc()[F::MAIN_Y_MIN] + " " + vsc()[F::MAIN_Y_INTERVAL], "-300 249");
}

// A decimals button shows the scale in the decimals chosen, keeps whose
// each value is, and the side file stores what the boxes then show: the
// user's interval Entered as it stands, or a zoom in more digits than the
// data taken by 更新 and written in fewer by the button (2.25 shown 2.3, the
// same value written again), stays his, so a pick of fewer divisions leaves
// it and raises only the automatic interval of the other axis, told.
TEST_F(ParamsWindow, ADecimalsButtonStoresTheScaleInTheDecimalsItShows)
{
    struct Row {
        const char* name;
        const char* typed;
        bool byUpdate;  // left in the box and taken by 更新, else Entered
        const char* shown;
    };
    const Row rows[] = {{"Entered", "2.00", false, "2.0"}, {"ZoomByUpdate", "2.25", true, "2.3"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        platform::dialogScript().answers = {platform::Answer::No};
        openShown(std::string("TWO") + r.name + ".CSV", "2.60,2.52\r\n4.10,4.33\r\n6.35,6.01\r\n9.80,9.56\r\n");
        activate();
        ASSERT_EQ(m().text("EDIT7"), "2.00");
        if (r.byUpdate) {
            ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT7", r.typed));
            click("BUTTON6");
            activate();
        } else {
            enter("EDIT7", r.typed);
        }
        ASSERT_EQ(m().text("EDIT7"), r.typed);
        korvel::testing::userClick(widget(windows::main::form::decimalsButton(1)));
        activate();
        ASSERT_EQ(m().text("EDIT7"), r.shown);
        const files::SettingsFields f = vsc();
        EXPECT_EQ(f[F::MAIN_X_MIN] + " " + f[F::MAIN_X_INTERVAL] + " " + f[F::MAIN_Y_MIN] + " " + f[F::MAIN_Y_INTERVAL],
                  m().text("EDIT8") + " " + m().text("EDIT7") + " " + m().text("EDIT13") + " " + m().text("EDIT12"));
        // Still the user's zoom: the pick raises only the Y interval.
        platform::dialogScript().shown.clear();
        korvel::testing::userPick(static_cast<QComboBox*>(widget("COMBO1")), 0);
        activate();
        EXPECT_EQ(messages(), 1u);
        EXPECT_EQ(lastMessage(), kSmall);
        EXPECT_EQ(m().text("EDIT7"), r.shown);
        EXPECT_NE(m().text("EDIT12"), "2.0");
        EXPECT_EQ(vsc()[F::MAIN_X_INTERVAL], r.shown);
    }
}

// A new calculation is a new data set's scale: an interval the user
// Entered for the one before, the same number as the new automatic one,
// is the program's now, and a pick of fewer divisions raises it, told.
TEST_F(ParamsWindow, ACalculationMakesTheScaleTheProgramsWhateverTheUserEnteredBefore)
{
    openShown("AGAIN.CSV", "2.60,2.52\r\n4.10,4.33\r\n6.35,6.01\r\n9.80,9.56\r\n");
    activate();
    const std::string x = m().text("EDIT7");
    enter("EDIT7", x);
    platform::dialogScript().answers = {platform::Answer::Yes};
    click("BUTTON1");
    activate();
    ASSERT_EQ(m().text("EDIT7"), x);
    platform::dialogScript().shown.clear();
    korvel::testing::userPick(static_cast<QComboBox*>(widget("COMBO1")), 0);
    activate();
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(lastMessage(), kSmall);
    EXPECT_NE(m().text("EDIT7"), x);
}

// The gate of an Enter draws what it took while the box being Entered
// still holds its own text: the drawing reads the values in force, never a
// box's text, so the interval refused after it was never drawn.
TEST_F(ParamsWindow, TheGatesDrawingReadsTheValuesInForceNotTheBoxBeingEntered)
{
    openShown("ENTERED.CSV", kTenths);
    activate();
    ASSERT_EQ(m().text("EDIT7"), "7.0");
    // A pair typed in since the calculation: the side file holds no scale
    // of these pairs, and the drawing takes the values in force.
    const int rows = m().control("LIST1").count();
    enter("EDIT1", "12.0");
    enter("EDIT2", "12.5");
    ASSERT_EQ(m().control("LIST1").count(), rows + 1);
    ASSERT_NO_FATAL_FAILURE(leaveIn("EDIT8", "1.0"));
    platform::dialogScript().shown.clear();
    std::vector<double> drawnWhileTold;
    platform::dialogScript().whileShown = [&](const platform::ShownBox&) {
        drawnWhileTold = {s.mainGraph.SCALE_X[1], s.mainGraph.SCALE_X[2]};
    };
    enter("EDIT7", "9z");
    platform::dialogScript().whileShown = nullptr;
    ASSERT_EQ(messages(), 1u);
    EXPECT_EQ(lastMessage(), kRange);
    EXPECT_EQ(drawnWhileTold, (std::vector<double>{1, 7}));
    EXPECT_EQ(m().text("EDIT8") + " " + m().text("EDIT7"), "1.0 7.0");
}
