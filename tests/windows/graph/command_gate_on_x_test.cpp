// On a real X server, with a window manager and without one: a text left in
// the graph or evaluation window's 目盛間隔 (X), typed by xdotool, then a
// click on 精密さを評価する, on 更新 or the window manager's close request. A
// refusal told at the click leaves the check box as it was; the close
// request tells or takes the text before the windows go, as RETURN would; a
// minimum left beside a refused interval is in force after 更新, only the
// interval's box put back.
#include <QApplication>
#include <QMessageBox>

#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "support/keys_on_x.h"
#include "support/on_x.h"
#include "windows/evaluation/recorded_eval_fixture.h"
#include "windows/graph/graph_window.h"

namespace {

namespace onx = korvel::testing::onx;
using namespace korvel::testing::interval;
using onx::exposed;
using onx::waitUntil;
using F = files::VscField;

struct GateCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores, as GoogleTest demands.
    const char* name;
    bool evaluation;  // in the evaluation window, else the graph window
    const char* left;
    enum Act { TickPrecision, Close, Update } act;
    // The test waits for this many boxes and then demands exactly this many, so a box too many
    // fails it as one too few does.
    std::vector<const char*> told;  // the boxes' texts, in turn
    // Read for Close rows only: the branches for TickPrecision and Update return before it is
    // looked at.
    bool closes;
    // An Update row must give one, since its final checks compare strings with this pointer, which
    // may not be null there.
    const char* minimum = nullptr;  // then left in 最小値 (X)
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

const char* const kCloseQuestion = "ここでは終了できません。";

// The same 0 ends differently by window: in the graph window the refusal is the only box and the
// window stays, in the evaluation window the question follows and the windows go.
const GateCase kCases[] = {
    {"TickAfterZero", false, "0", GateCase::TickPrecision, {kOutOfRange}, false},
    {"TickAfterComma", false, "2,5", GateCase::TickPrecision, {kOutOfRange}, false},
    {"CloseAfterZero", false, "0", GateCase::Close, {kOutOfRange}, false},
    {"CloseAfterHalfAUnit", false, "0.5", GateCase::Close, {kTooSmall, kCloseQuestion}, true},
    {"CloseAfterAZoom", false, "100", GateCase::Close, {kCloseQuestion}, true},
    {"EvaluationCloseAfterZero", true, "0", GateCase::Close, {kOutOfRange, kCloseQuestion}, true},
    {"UpdateAfterZeroAndAMinimum", false, "0", GateCase::Update, {kOutOfRange}, false, "100"},
    {"EvaluationUpdateAfterZeroAndAMinimum", true, "0", GateCase::Update, {kOutOfRange}, false, "100"},
};

class CommandGateOnX : public RecordedEvaluation, public ::testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override
    {
        // Stands before the base SetUp, so an ordinary run without such a server skips the case
        // before any of the fixture is set up.
        if (!onx::underX()) GTEST_SKIP() << "runs only under CommandGateUnderX's X servers";
        RecordedEvaluation::SetUp();
        // On another Qt platform plugin the windows would not be X windows, and xdotool's keys
        // could not reach them.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
    // Reads the settings file anew at each call, so a check sees what was written and not what the
    // program holds in memory.
    std::string stored(F::Id f) const { return numeric::trim(files::readSettingsFile(s.vscPath()).fields[f]); }
    static std::string shown(platform::FormWindow& f, const char* box)
    {
        return numeric::trim(f.control(box).text());
    }
    static QPoint centre(QWidget* x) { return x->mapToGlobal(x->rect().center()); }
};

TEST(CommandGateUnderX, WithAWindowManager)
{
    // The pattern matches the instantiated cases, such as Left/CommandGateOnX.…, and not the
    // CommandGateUnderX tests, so a run started here does not start itself again.
    onx::runUnderX("*/CommandGateOnX.*", onx::Manager::Openbox, {"xdotool"});
}
TEST(CommandGateUnderX, WithoutAWindowManager)
{
    onx::runUnderX("*/CommandGateOnX.*", onx::Manager::None, {"xdotool"});
}

TEST_P(CommandGateOnX, ACommandJudgesTheTextLeftAndLeavesItsControlAsItWas)
{
    const GateCase& c = GetParam();
    std::string file;
    // The casts drop any fraction, so this suits whole-number data only: a pair 12, 15 becomes the
    // line "12,15".
    for (const auto& [x, y] : dataSets()[1].pairs)
        file += std::to_string(int(x)) + "," + std::to_string(int(y)) + "\r\n";
    openFile("GATE.CSV", file);
    press(*w, "BUTTON1");
    windows::graph::GraphForm& g = graphWindow();
    ASSERT_TRUE(waitUntil([&] { return exposed(&g); }));
    QApplication::setActiveWindow(&g);
    settle();
    platform::FormWindow& f = c.evaluation ? evaluation(g) : g;
    ASSERT_TRUE(waitUntil([&] { return exposed(&f); }));
    const char* box = c.evaluation ? "EDIT29" : "EDIT18";
    const F::Id field = c.evaluation ? F::EVAL_DIFF_X_INTERVAL : F::GRAPH_DIFF_X_INTERVAL;
    // Taken before anything is typed; a refused interval is later measured against this text, on
    // the screen and in the file.
    const std::string inForce = shown(f, box);
    ASSERT_FALSE(g.control("CHECK1").checked());

    // From here every box is real, and only the user's keys or clicks answer it.
    harness.stopDialogs();
    onx::BoxesShown boxes;
    const char* minimumBox = c.evaluation ? "EDIT28" : "EDIT20";
    const char* update = c.evaluation ? "BUTTON23" : "BUTTON9";
    // A real click goes to whatever window lies at the point, so each target must first be
    // uncovered. CHECK1 is skipped for the evaluation window because only the graph window's is
    // ever clicked.
    for (const char* name : {box, "CHECK1", minimumBox, update}) {
        if (c.evaluation && std::string(name) == "CHECK1") continue;
        const QPoint at = centre(f.control(name).widget());
        ASSERT_TRUE(waitUntil([&] { return onx::shownAt(at) == f.windowHandle(); })) << name;
    }
    // Click, ctrl+a and the text go out as one run of keys: the selection makes the text replace
    // the old one, and no Enter is added, so it stays merely left in the box.
    const auto typeInto = [&](const char* into, const char* text) {
        std::vector<std::string> keys = onx::clickOn(*f.control(into).widget());
        keys.insert(keys.end(), {"key", "--delay", "40", "ctrl+a"});
        const std::vector<std::string> typed = onx::keysFor(text);
        keys.insert(keys.end(), typed.begin(), typed.end());
        return onx::typedWhileRunning(keys);
    };
    ASSERT_TRUE(typeInto(box, c.left));
    ASSERT_EQ(shown(f, box), c.left);
    if (c.minimum) {
        ASSERT_TRUE(typeInto(minimumBox, c.minimum));
        ASSERT_EQ(shown(f, minimumBox), c.minimum);
        // Going from the interval's box to the minimum's must not judge the first text; otherwise
        // the refusal would come before the command under test.
        EXPECT_TRUE(boxes.texts().empty()) << "the click judged nothing";
    }

    // Yes is preferred so that the close question lets the windows go; a box without it gets OK. A
    // dialog that is no message box gets no button.
    onx::BoxesAnswered answered([](QDialog& d) -> QAbstractButton* {
        auto* m = qobject_cast<QMessageBox*>(&d);
        if (!m) return nullptr;
        return m->button(QMessageBox::Yes) ? m->button(QMessageBox::Yes) : m->button(QMessageBox::Ok);
    });
    if (c.act == GateCase::TickPrecision) onx::realClick(centre(g.control("CHECK1").widget()));
    else if (c.act == GateCase::Update) onx::realClick(centre(f.control(update).widget()));
    else onx::askToClose(f.windowHandle());
    ASSERT_TRUE(
        waitUntil([&] { return answered.seen().size() >= c.told.size() && !QApplication::activeModalWidget(); }));
    // The wait above ends once enough boxes were answered; these extra rounds give a surplus box
    // the chance to appear before the exact count.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(boxes.texts().size(), c.told.size());
    for (size_t i = 0; i < c.told.size(); ++i)
        EXPECT_TRUE(boxes.texts()[i].starts_with(numeric::trimRight(c.told[i]))) << boxes.texts()[i];
    for (const auto& seen : answered.seen()) EXPECT_TRUE(seen.answered) << seen.title;

    if (c.act == GateCase::TickPrecision) {
        EXPECT_FALSE(g.control("CHECK1").checked());
        EXPECT_FALSE(g.control("EDIT56").widget()->isVisible());
        EXPECT_EQ(s.graphWindow.PRECISION_MODE, 0);
        EXPECT_EQ(shown(g, box), inForce);
        return;
    }
    if (c.act == GateCase::Update) {
        EXPECT_EQ(shown(f, box), inForce);
        EXPECT_EQ(stored(field), inForce);
        EXPECT_EQ(shown(f, minimumBox), c.minimum);
        EXPECT_EQ(stored(c.evaluation ? F::EVAL_DIFF_X_MIN : F::GRAPH_DIFF_X_MIN), c.minimum);
        return;
    }
    // The table's only closes refused outright are the graph window's, hence g here and not f.
    if (!c.closes) {
        EXPECT_EQ(windows::graph::graphForm(*w), &g);
        EXPECT_TRUE(g.isVisible());
        EXPECT_EQ(shown(g, box), inForce);
        return;
    }
    ASSERT_TRUE(waitUntil([&] { return w->isVisible() && !windows::graph::graphForm(*w); }));
    EXPECT_FALSE(s.windows.FORM3_OBJECT);
    // The window and its box are gone by now, so the outcome is read from the file.
    const double kept = valueOf(stored(field));
    if (std::string(c.left) == "100") {
        EXPECT_EQ(kept, 100);
    } else if (std::string(c.left) == "0") {
        EXPECT_EQ(stored(field), inForce);
    } else {
        // The replacement for 0.5 depends on the pairs, so only a lower bound is checked; 0.5 kept
        // as typed would fail it.
        EXPECT_GE(kept, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Left, CommandGateOnX, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

}  // namespace
