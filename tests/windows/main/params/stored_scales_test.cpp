// The scales a data set stores as its own: those the program chose for its
// very values, or those the user set for them. After a paste or a correction
// the scale boxes still show the scales of the data before it until the next
// calculation; whatever stores the settings meanwhile leaves the scales
// unstored, and the saved data set opens scaled for its own pairs. Every act
// goes in as a user's does: clicks give the focus, the keys go where it is.
#include <QAbstractItemView>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "present/plot/monitor_plot.h"
#include "present/scale_rules.h"
#include "windows/main/calc/monitor.h"
#include "support/app_fixture.h"
#include "support/user_input.h"

using korvel::testing::AppFixture;
using platform::Answer;

namespace {

using F = files::VscField;

class StoredScalesTest : public AppFixture {
public:
    using AppFixture::typeAtFocus;

    void SetUp() override
    {
        AppFixture::SetUp();
        open();
        inFront();
    }

    std::string file(const std::string& name) { return path("DATA_F/" + name); }

    // A user's click on a control of the main window or of another window.
    void click(const char* name) { korvel::testing::userClick(widget(name)); }
    void click(platform::FormWindow& window, const char* name)
    {
        korvel::testing::userClick(window.control(name).widget());
    }

    void press(const char* button, std::initializer_list<Answer> answers = {})
    {
        platform::dialogScript().answers = answers;
        click(button);
        settle();
        platform::dialogScript().answers.clear();
    }

    // A click into a box, its text selected, then keys typed where the focus is.
    void typeInto(const char* box, const std::string& keys)
    {
        click(box);
        ASSERT_TRUE(widget(box)->hasFocus()) << box;
        w->control(box).selectAll();
        ASSERT_TRUE(typeAtFocus(keys));
    }

    void openFile(const std::string& name, std::initializer_list<Answer> answers = {})
    {
        platform::dialogScript().files = {file(name)};
        press("BUTTON2", answers);
        ASSERT_EQ(s.data.DATA_FILE_PATH, file(name));
    }

    void saveAs(const std::string& name)
    {
        platform::dialogScript().files = {file(name)};
        press("BUTTON3");
        ASSERT_EQ(s.data.DATA_FILE_PATH, file(name));
    }

    // Row i (from 0) clicked, its value in `box` typed over.
    void correct(int i, const char* box, const std::string& value)
    {
        clickRow(i);
        click(box);
        w->control(box).selectAll();
        ASSERT_TRUE(typeAtFocus(value + "\n"));
    }

    std::string text(const char* box) { return w->text(box); }

    double boxValue(const char* box) { return numeric::readValue(w->text(box), numeric::Overflow::SignedInfinity); }

    // The monitor plot holds every pair of the data set: each value lies
    // between its axis' minimum and maximum box.
    void expectEveryPairShown()
    {
        ASSERT_GT(s.data.PAIR_COUNT, 0);
        for (int i = 1; i <= s.data.PAIR_COUNT; ++i) {
            const auto [x, y] = s.data.PAIR_TABLE[static_cast<size_t>(i)];
            EXPECT_TRUE(boxValue("EDIT8") <= x && x <= boxValue("EDIT10"))
                << "pair " << i << ": X " << x << " outside " << w->text("EDIT8") << " .. " << w->text("EDIT10");
            EXPECT_TRUE(boxValue("EDIT13") <= y && y <= boxValue("EDIT15"))
                << "pair " << i << ": Y " << y << " outside " << w->text("EDIT13") << " .. " << w->text("EDIT15");
        }
    }

    // GRAPH, then RETURN in the graph window.
    void graphAndReturn()
    {
        press("BUTTON4");
        platform::FormWindow* g = s.windows.FORM2_OBJECT.data();
        ASSERT_TRUE(g && g->isVisible()) << ::testing::PrintToString(titles());
        click(*g, "BUTTON7");
        settle();
        ASSERT_TRUE(w->isVisible());
    }

    // The scale boxes a data set stores: minimum and interval of X, then of Y.
    std::vector<std::string> scaleBoxes()
    {
        std::vector<std::string> t;
        for (const char* b : {"EDIT8", "EDIT7", "EDIT13", "EDIT12"}) t.push_back(w->text(b));
        return t;
    }

    std::vector<std::string> titles()
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.title);
        return t;
    }
};

constexpr const char* kOpened = "11.1,21.4\r\n12.5,23.8\r\n13.2,26.1\r\n";
constexpr const char* kPasted = "-240.7\t-238.1\r\n-254.3\t-251.9\r\n-268.6\t-270.2\r\n";
const std::pair<const char*, const char*> kNegative[] = {
    {"-240.7", "-238.1"}, {"-254.3", "-251.9"}, {"-268.6", "-270.2"}};

void pasteNegative(StoredScalesTest& t, std::initializer_list<Answer> answers)
{
    platform::setClipboardText(kPasted);
    t.press("BUTTON12", answers);
}

// Each value of the opened pairs typed over with the negative ones.
void correctToNegative(StoredScalesTest& t)
{
    for (int i = 0; i < 3; ++i) {
        t.correct(i, "EDIT1", kNegative[i].first);
        t.correct(i, "EDIT2", kNegative[i].second);
    }
}

// What changes the data set after the opened file was scaled, what then
// stores the settings, and the field that act stores as it did before.
struct StoringCase {
    const char* name;
    std::function<void(StoredScalesTest&)> change;
    std::function<void(StoredScalesTest&)> store;
    F::Id kept;
    const char* keptText;
};

void PrintTo(const StoringCase& c, std::ostream* os) { *os << c.name; }

class StoringAct : public StoredScalesTest, public ::testing::WithParamInterface<StoringCase> {};

const StoringCase STORING_CASES[] = {
    {"a title Enter after a paste", [](StoredScalesTest& t) { pasteNegative(t, {Answer::Yes}); },
     [](StoredScalesTest& t) { t.typeInto("EDIT6", "Reference\n"); }, F::AXIS_X_TITLE, "Reference"},
    {"a decimals choice after a paste", [](StoredScalesTest& t) { pasteNegative(t, {Answer::Yes}); },
     [](StoredScalesTest& t) { t.click("RADIO3"); }, F::DECIMAL_PLACES_SETTING, "2"},
    {"a scale Enter after a paste", [](StoredScalesTest& t) { pasteNegative(t, {Answer::Yes}); },
     [](StoredScalesTest& t) { t.typeInto("EDIT8", "2\n"); }, F::AXIS_Y_TITLE, "Y-axis"},
    // 計算 first: the λ Enter of a calculated data set takes the stored scales.
    {"a lambda Enter after a calculation and a paste",
     [](StoredScalesTest& t) {
         t.press("BUTTON1", {Answer::Yes});
         pasteNegative(t, {Answer::No, Answer::Yes});  // no save of the opened file, then paste
     },
     [](StoredScalesTest& t) { t.typeInto("EDIT34", "2\n"); }, F::LAMBDA_TEXT, "2.00"},
    {"GRAPH and RETURN after corrections", correctToNegative, [](StoredScalesTest& t) { t.graphAndReturn(); },
     F::AXIS_X_TITLE, "X-axis"},
    {"a title Enter after corrections", correctToNegative,
     [](StoredScalesTest& t) { t.typeInto("EDIT11", "Test method\n"); }, F::AXIS_Y_TITLE, "Test method"},
};

TEST_P(StoringAct, LeavesTheScalesOfTheDataBeforeUnstored)
{
    const StoringCase& c = GetParam();
    std::ofstream(file("A.CSV"), std::ios::binary) << kOpened;
    openFile("A.CSV");
    ASSERT_EQ(w->text("EDIT8"), "0.0");
    ASSERT_EQ(w->text("EDIT10"), "15.0");
    ASSERT_EQ(w->text("EDIT13"), "0.0");
    ASSERT_EQ(w->text("EDIT15"), "30.0");

    c.change(*this);
    ASSERT_EQ(w->control("LIST1").count(), 3);
    c.store(*this);
    saveAs("STALE.CSV");

    // The side file keeps what the act stored, and no scale of the data
    // before: no minimum or interval of the main, graph or evaluation window.
    const files::SettingsRead saved = files::readSettingsFile(file("STALE.VSC"));
    ASSERT_TRUE(saved.found);
    EXPECT_EQ(saved.fields[c.kept], c.keptText);
    for (F::Id k : {F::MAIN_X_MIN, F::MAIN_X_INTERVAL, F::MAIN_Y_MIN, F::MAIN_Y_INTERVAL, F::GRAPH_DIFF_X_MIN,
                    F::GRAPH_DIFF_X_INTERVAL, F::GRAPH_DIFF_Y_INTERVAL, F::GRAPH_RESID_Y_INTERVAL, F::EVAL_DIFF_X_MIN,
                    F::EVAL_DIFF_X_INTERVAL, F::EVAL_DIFF_Y_INTERVAL, F::EVAL_RESID_X_MIN, F::EVAL_RESID_X_INTERVAL,
                    F::EVAL_RESID_Y_INTERVAL})
        EXPECT_EQ(saved.fields[k], "") << "field " << F::number(k);

    // Opened again, the data set is scaled for its own pairs.
    openFile("STALE.CSV");
    EXPECT_EQ(s.data.PAIR_COUNT, 3);
    EXPECT_NEAR(s.calc.MEAN_X, -254.5333, 5e-5);
    EXPECT_NEAR(s.calc.MEAN_Y, -253.4000, 5e-5);
    expectEveryPairShown();
}

template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& i)
{
    std::string n;
    for (const char* p = i.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Acts, StoringAct, ::testing::ValuesIn(STORING_CASES), caseName<StoringCase>);

// Scales that are the data's own, whether the program chose them for these
// very values or took them from the data set's side file or the user typed
// them once the data were calculated: every store keeps them, the save
// writes them, and the next OPEN shows them.
struct KeptCase {
    const char* name;
    std::function<void(StoredScalesTest&)> before;  // the opened file A.CSV and what follows
    std::function<void(StoredScalesTest&)> store;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class OwnScales : public StoredScalesTest, public ::testing::WithParamInterface<KeptCase> {};

const KeptCase KEPT_CASES[] = {
    {"a title Enter after OPEN of stored scales",
     [](StoredScalesTest& t) {
         files::SettingsFields f{};
         f[F::MAIN_X_MIN] = "5";
         f[F::MAIN_X_INTERVAL] = "2";
         f[F::MAIN_Y_MIN] = "10";
         f[F::MAIN_Y_INTERVAL] = "4";
         f[F::MAIN_DIVISIONS] = "1";
         ASSERT_TRUE(files::writeSettingsFile(t.file("A.VSC"), f));
         t.openFile("A.CSV");
         ASSERT_EQ(t.scaleBoxes(), (std::vector<std::string>{"5.0", "2.0", "10.0", "4.0"}));
     },
     [](StoredScalesTest& t) { t.typeInto("EDIT6", "Reference\n"); }},
    {"a scale Enter after a calculation",
     [](StoredScalesTest& t) {
         t.openFile("A.CSV");
         t.press("BUTTON1", {Answer::Yes});
     },
     [](StoredScalesTest& t) {
         t.typeInto("EDIT8", "2\n");
         ASSERT_EQ(t.text("EDIT8"), "2.0");
     }},
    {"a title Enter after a paste and a calculation",
     [](StoredScalesTest& t) {
         t.openFile("A.CSV");
         pasteNegative(t, {Answer::Yes});
         t.press("BUTTON1", {Answer::Yes});
         ASSERT_NE(t.text("EDIT8"), "0.0");
     },
     [](StoredScalesTest& t) { t.typeInto("EDIT6", "Reference\n"); }},
};

TEST_P(OwnScales, AreStoredSavedAndOpenedAgain)
{
    const KeptCase& c = GetParam();
    std::ofstream(file("A.CSV"), std::ios::binary) << kOpened;
    c.before(*this);
    c.store(*this);
    const std::vector<std::string> shown = scaleBoxes();
    saveAs("KEPT.CSV");

    const files::SettingsRead saved = files::readSettingsFile(file("KEPT.VSC"));
    ASSERT_TRUE(saved.found);
    EXPECT_EQ((std::vector<std::string>{saved.fields[F::MAIN_X_MIN], saved.fields[F::MAIN_X_INTERVAL],
                                        saved.fields[F::MAIN_Y_MIN], saved.fields[F::MAIN_Y_INTERVAL]}),
              shown);

    openFile("KEPT.CSV");
    EXPECT_EQ(scaleBoxes(), shown);
    expectEveryPairShown();
}

INSTANTIATE_TEST_SUITE_P(Acts, OwnScales, ::testing::ValuesIn(KEPT_CASES), caseName<KeptCase>);

}  // namespace

namespace {

// A side file holds the main scale; OPEN judges it as the boxes' Enter
// would. A side file can be edited by hand, so the rows write theirs as
// bytes: a record of quoted fields as an editor leaves it, holding what no
// writer of the program makes. An interval Enter would refuse (0, a
// negative, letters, a number with more after it) or one the decimals show
// as 0, a minimum that is not one number, and an interval the lower limit
// raises (too few divisions' worth of the largest value) read as no stored
// scale: the pairs get their automatic scale, with no message. A scale that
// passes stays, even where it leaves pairs off the axis: a zoom the user
// entered is theirs.
struct StoredIntervalCase {
    const char* name;
    const char* data;
    std::vector<std::string> stored;  // X minimum and interval, then Y's
    const char* decimals;             // field 16 as stored
    std::vector<std::string> shown;   // the boxes after OPEN: X minimum, interval, maximum, then Y's
    bool automatic;                   // the pairs' own scale, every pair on it
};

void PrintTo(const StoredIntervalCase& c, std::ostream* os) { *os << c.name; }

class StoredInterval : public StoredScalesTest, public ::testing::WithParamInterface<StoredIntervalCase> {
public:
    // The side file's bytes: fields 1-28 quoted, one record, CR LF.
    static std::string handEdited(const StoredIntervalCase& c)
    {
        std::vector<std::string> f(28);
        f[F::AXIS_X_TITLE] = "X-axis";
        f[F::AXIS_Y_TITLE] = "Y-axis";
        for (size_t k = 0; k < 4; ++k) f[F::MAIN_X_MIN + k] = c.stored[k];
        f[F::MAIN_DIVISIONS] = "1";
        f[F::DECIMAL_PLACES_SETTING] = c.decimals;
        f[F::LAMBDA_TEXT] = "1.00";
        std::string bytes;
        for (size_t k = 0; k < f.size(); ++k) bytes += (k ? ",\"" : "\"") + f[k] + "\"";
        return bytes + "\r\n";
    }

    // The message boxes shown since the last call: title and text.
    static std::vector<std::string> messagesShown()
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown)
            if (b.kind == "message") t.push_back(b.title + "|" + b.text);
        platform::dialogScript().shown.clear();
        return t;
    }

    // The six boxes of the main scale.
    std::vector<std::string> mainScale()
    {
        std::vector<std::string> t;
        for (const char* b : {"EDIT8", "EDIT7", "EDIT10", "EDIT13", "EDIT12", "EDIT15"}) t.push_back(w->text(b));
        return t;
    }

    // The monitor plot as it is drawn with the scale in force: on the axes
    // its boxes show, each running upwards, and how many of its markers lie
    // inside its frame.
    int pairsInsideMonitor()
    {
        const present::plot::MonitorInput in =
            windows::main::calc::monitorInput(*w, windows::main::calc::MonitorSource::Redraw);
        EXPECT_LT(in.xMin, in.xMax);
        EXPECT_LT(in.yMin, in.yMax);
        EXPECT_DOUBLE_EQ(in.xMin, boxValue("EDIT8"));
        EXPECT_DOUBLE_EQ(in.xMax, boxValue("EDIT10"));
        EXPECT_DOUBLE_EQ(in.yMin, boxValue("EDIT13"));
        EXPECT_DOUBLE_EQ(in.yMax, boxValue("EDIT15"));
        namespace mon = present::plot::monitor;
        platform::RecordingCanvas drawn;
        present::plot::drawMonitorPlot(drawn, in);
        int inside = 0;
        for (const auto& e : drawn.of(platform::DrawOp::Kind::FillCircle))
            for (const QPointF p : e.op.centres.empty() ? std::vector<QPointF>{e.op.p1} : e.op.centres)
                inside += p.x() >= mon::Left && p.x() <= mon::Right && p.y() >= mon::Top && p.y() <= mon::Bottom;
        return inside;
    }
};

// The pairs of kOpened reach 13.2 and 26.1: five divisions of 0.2 and of 0.4
// are the least that span a fifteenth of them.
// Twelve pairs in ten-thousandths: X 0.0123 ... 0.9876, Y 0.0150 ... 0.9801;
// their automatic scale is X 0.0000 / 0.2370 / 1.1850, Y 0.0000 / 0.2352 / 1.1760.
constexpr const char* kTwelve =
    "0.0123,0.0150\r\n0.1050,0.1102\r\n0.1987,0.1923\r\n0.2764,0.2851\r\n0.3512,0.3466\r\n0.4420,0.4519\r\n"
    "0.5318,0.5240\r\n0.6105,0.6188\r\n0.7033,0.6950\r\n0.7841,0.7922\r\n0.8702,0.8655\r\n0.9876,0.9801\r\n";
const std::vector<std::string> kTwelveAuto{"0.0000", "0.2370", "1.1850", "0.0000", "0.2352", "1.1760"};

const StoredIntervalCase kStoredIntervals[] = {
    // clang-format off
    {"XTooSmall", kOpened, {"0", "0.1", "0", "6"},   "", {"0.0", "3.0", "15.0", "0.0", "6.0", "30.0"}, true},
    {"YTooSmall", kOpened, {"0", "3", "20", "0.3"},  "", {"0.0", "3.0", "15.0", "0.0", "6.0", "30.0"}, true},
    {"ZoomKept",  kOpened, {"12", "0.2", "20", "0.4"}, "", {"12.0", "0.2", "13.0", "20.0", "0.4", "22.0"}, false},
    // Intervals Enter refuses or makes positive, or that four decimals show as 0.
    {"XZero",          kTwelve, {"0.0000", "0",       "0.0000", "0.2352"},  "4", kTwelveAuto, true},
    {"YZero",          kTwelve, {"0.0000", "0.2370",  "0.0000", "0"},       "4", kTwelveAuto, true},
    {"XLetters",       kTwelve, {"0.0000", "abc",     "0.0000", "0.2352"},  "4", kTwelveAuto, true},
    {"YLetters",       kTwelve, {"0.0000", "0.2370",  "0.0000", "abc"},     "4", kTwelveAuto, true},
    {"XShownAsZero",   kTwelve, {"0.0000", "0.00001", "0.0000", "0.2352"},  "4", kTwelveAuto, true},
    {"YShownAsZero",   kTwelve, {"0.0000", "0.2370",  "0.0000", "0.00001"}, "4", kTwelveAuto, true},
    {"XNegative",      kTwelve, {"0.0000", "-0.2370", "0.0000", "0.2352"},  "4", kTwelveAuto, true},
    {"YNegative",      kTwelve, {"0.0000", "0.2370",  "0.0000", "-0.2352"}, "4", kTwelveAuto, true},
    {"XBlank",         kTwelve, {"0.0000", "",        "0.0000", "0.2352"},  "4", kTwelveAuto, true},
    {"YBeyondRange",   kTwelve, {"0.0000", "0.2370",  "0.0000", "99"},      "4", kTwelveAuto, true},
    // Texts that start a number and go on past it, in each field.
    {"XIntervalMore",  kTwelve, {"0.0000", "0.2z",    "0.0000", "0.2352"},  "4", kTwelveAuto, true},
    {"YIntervalComma", kTwelve, {"0.0000", "0.2370",  "0.0000", "0,3"},     "4", kTwelveAuto, true},
    {"XMinimumMore",   kTwelve, {"0.1z",   "0.2370",  "0.0000", "0.2352"},  "4", kTwelveAuto, true},
    {"YMinimumMore",   kTwelve, {"0.0000", "0.2370",  "0.5z",   "0.2352"},  "4", kTwelveAuto, true},
    // A zoom that passes stays, the pairs beyond it off the plot.
    {"ZoomOfTwelve",   kTwelve, {"0.2000", "0.1000",  "0.1000", "0.2000"},  "4",
     {"0.2000", "0.1000", "0.7000", "0.1000", "0.2000", "1.1000"}, false},
    // clang-format on
};

TEST_P(StoredInterval, IsJudgedAsItsEnterWouldJudgeIt)
{
    const StoredIntervalCase& c = GetParam();
    std::ofstream(file("A.CSV"), std::ios::binary) << c.data;
    std::ofstream(file("A.VSC"), std::ios::binary) << handEdited(c);
    openFile("A.CSV");
    EXPECT_EQ(mainScale(), c.shown);
    EXPECT_EQ(messagesShown(), std::vector<std::string>{});
    const int inside = pairsInsideMonitor();
    if (c.automatic) {
        EXPECT_EQ(inside, s.data.PAIR_COUNT);
        expectEveryPairShown();
    }

    // 更新 draws the scale the boxes show, not the one the file held.
    press("BUTTON6");
    EXPECT_EQ(mainScale(), c.shown);
    EXPECT_EQ(messagesShown(), std::vector<std::string>{});
    EXPECT_EQ(pairsInsideMonitor(), inside);
}

INSTANTIATE_TEST_SUITE_P(Opened, StoredInterval, ::testing::ValuesIn(kStoredIntervals),
                         caseName<StoredIntervalCase>);

}  // namespace
