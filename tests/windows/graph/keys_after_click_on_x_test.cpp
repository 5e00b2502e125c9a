// The keys a user types at once after a click reach the scale box clicked
// in the graph and evaluation windows, on a real X server with a window
// manager and without one: the click and the keys come from xdotool while
// the program takes its events, so a box shown at the click would be in
// front when the keys arrive, and would take them. A text left in the
// difference plot's 目盛間隔 (X) waits through the click into 目盛間隔 (Y);
// that box's Enter, a command, judges it once after the last key.
#include <QApplication>
#include <QMessageBox>

#include <cmath>
#include <cstdio>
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
using onx::BoxesShown;
using onx::exposed;
using onx::typedWhileRunning;
using onx::waitUntil;
using F = files::VscField;

// The difference plot's boxes in a window, and where the window stores its
// intervals.
struct DifferencePlot {
    const char *minimum, *xInterval, *yInterval, *xDivisions, *update;
    F::Id xField, yField;
};
const DifferencePlot kGraph{
    "EDIT20", "EDIT18", "EDIT19", "COMBO2", "BUTTON9", F::GRAPH_DIFF_X_INTERVAL, F::GRAPH_DIFF_Y_INTERVAL};
const DifferencePlot kEvaluation{
    "EDIT28", "EDIT29", "EDIT30", "COMBO5", "BUTTON23", F::EVAL_DIFF_X_INTERVAL, F::EVAL_DIFF_Y_INTERVAL};

struct KeysCase {
    const char* name;
    bool evaluation;   // in the evaluation window, else the graph window
    const char* left;  // typed into 目盛間隔 (X), no Enter
    const char* told;  // the one message of the Enter
    bool replaced;     // an interval that holds the pairs put in place
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

const KeysCase kCases[] = {
    // clang-format off
    {"GraphZero",          false, "0",   kOutOfRange, false},
    {"GraphHalfAUnit",     false, "0.5", kTooSmall,   true},
    {"EvaluationZero",     true,  "0",   kOutOfRange, false},
    {"EvaluationHalfAUnit", true, "0.5", kTooSmall,   true},
    // clang-format on
};

// What the user types into 目盛間隔 (Y) at once after the click: a value its
// Enter takes, whatever the automatic scale made of the differences.
constexpr const char* kTypedY = "20";
// A user's typing speed.
constexpr const char* kKeyDelayMs = "40";

class ScaleKeysAfterClickOnX : public RecordedEvaluation, public ::testing::WithParamInterface<KeysCase> {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under ScaleKeysAfterClickUnderX's X servers";
        RecordedEvaluation::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // Sixty urine-albumin-like pairs in whole numbers, most of them low,
    // pair means from 3 to 3019.
    static const Pairs& albumin()
    {
        static const Pairs pairs = [] {
            Pairs p;
            for (int i = 0; i < 60; ++i) {
                const double x = std::round(3 + 2985 * std::pow(i / 59.0, 2.5));
                p.push_back({x, std::round(x * 1.02) + (i % 5) - 2});
            }
            return p;
        }();
        return pairs;
    }
    std::string albuminFile() const
    {
        std::string text;
        for (const auto& [x, y] : albumin()) {
            char line[32];
            std::snprintf(line, sizeof line, "%.0f,%.0f\r\n", x, y);
            text += line;
        }
        return text;
    }

    std::string stored(F::Id f) const { return numeric::trim(files::readSettingsFile(s.vscPath()).fields[f]); }
    static std::string shown(platform::FormWindow& f, const char* box)
    {
        return numeric::trim(f.control(box).text());
    }
    static QPoint centre(QWidget* x) { return x->mapToGlobal(x->rect().center()); }
    // The click, Ctrl+A and the keys of `text` in one run of xdotool,
    // nothing waited for between them.
    static std::vector<std::string> clickThenKeys(platform::FormWindow& f, const char* box, const std::string& text)
    {
        std::vector<std::string> args = onx::clickOn(*f.control(box).widget());
        args.insert(args.end(), {"key", "--delay", kKeyDelayMs, "ctrl+a"});
        const std::vector<std::string> keys = onx::keysFor(text);
        args.insert(args.end(), keys.begin(), keys.end());
        return args;
    }
};

TEST(ScaleKeysAfterClickUnderX, WithAWindowManager)
{
    onx::runUnderX("*/ScaleKeysAfterClickOnX.*", onx::Manager::Openbox, {"xdotool"});
}
TEST(ScaleKeysAfterClickUnderX, WithoutAWindowManager)
{
    onx::runUnderX("*/ScaleKeysAfterClickOnX.*", onx::Manager::None, {"xdotool"});
}

// OPEN, 計算, GRAPH (and 測定法の比較実験評価, はい); then 目盛間隔 (X) typed
// over and left, a click into 目盛間隔 (Y) and at once Ctrl+A, 20 and Enter:
// no box comes before the Enter, every key reaches the box clicked, and the
// Enter tells the text left once, puts in 目盛間隔 (X) the value in force,
// or the least interval that holds the pairs, and stores it with the 20.
TEST_P(ScaleKeysAfterClickOnX, ReachTheBoxClickedAndItsEnterJudgesTheTextLeftOnce)
{
    const KeysCase& c = GetParam();
    const DifferencePlot& p = c.evaluation ? kEvaluation : kGraph;
    openFile("ALBUMIN.CSV", albuminFile());
    ASSERT_EQ(s.data.PAIR_COUNT, 60);
    press(*w, "BUTTON1");
    windows::graph::GraphForm& g = graphWindow();
    // The window manager shows the graph window in its own time: its button
    // is pressed once the window is there, however slow the machine.
    ASSERT_TRUE(waitUntil([&] { return exposed(&g); }));
    QApplication::setActiveWindow(&g);
    settle();
    platform::FormWindow& f = c.evaluation ? evaluation(g) : g;
    ASSERT_TRUE(waitUntil([&] { return exposed(&f); }));
    const std::string inForce = shown(f, p.xInterval), yBefore = shown(f, p.yInterval);
    ASSERT_NE(yBefore, kTypedY) << "the keys would change nothing";

    // From here every box is real, and only the user's keys or clicks answer it.
    harness.stopDialogs();
    BoxesShown boxes;
    for (const char* box : {p.xInterval, p.yInterval, p.update}) {
        const QPoint at = centre(f.control(box).widget());
        ASSERT_TRUE(waitUntil([&] { return onx::shownAt(at) == f.windowHandle(); }))
            << box << ": the X server shows " << onx::nameOf(onx::shownAt(at));
    }
    ASSERT_TRUE(typedWhileRunning(clickThenKeys(f, p.xInterval, c.left)));
    ASSERT_EQ(shown(f, p.xInterval), c.left);
    // The Enter's box answered by a click on OK.
    onx::BoxesAnswered answered(
        [](QDialog& d) -> QAbstractButton* { return static_cast<QMessageBox&>(d).button(QMessageBox::Ok); });
    ASSERT_TRUE(typedWhileRunning(clickThenKeys(f, p.yInterval, std::string(kTypedY) + "\n")));
    ASSERT_TRUE(waitUntil([&] { return !answered.seen().empty() && !QApplication::activeModalWidget(); }));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.told}) << "one message, after the last key";
    EXPECT_TRUE(answered.seen().front().inFront) << "the X server shows " << answered.seen().front().frontMost;
    EXPECT_TRUE(answered.seen().front().answered);
    EXPECT_EQ(shown(f, p.yInterval), kTypedY) << "every key reached the box clicked";
    EXPECT_EQ(stored(p.yField), kTypedY) << "its Enter stored it";

    const std::string taken = shown(f, p.xInterval);
    if (c.replaced) {
        const double interval = valueOf(taken);
        EXPECT_GE(interval, 1) << taken;
        const int divisions = int(valueOf(f.control(p.xDivisions).text()));
        EXPECT_GE(valueOf(shown(f, p.minimum)) + interval * divisions, largestMean(albumin())) << taken;
    } else {
        EXPECT_EQ(taken, inForce);
    }
    EXPECT_EQ(stored(p.xField), taken);
    EXPECT_EQ(shown(f, p.yInterval), kTypedY);
    EXPECT_EQ(stored(p.yField), kTypedY);
}

INSTANTIATE_TEST_SUITE_P(Left, ScaleKeysAfterClickOnX, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeysCase>& i) { return std::string(i.param.name); });

}  // namespace
