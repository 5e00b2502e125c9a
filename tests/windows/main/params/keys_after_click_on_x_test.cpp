// The keys a user types at once after a click reach the box clicked, on a
// real X server with a window manager and without one: the click and the
// keys come from xdotool while the program takes its events, so a box shown
// at the click would be in front when the keys arrive, and would take them.
// A scale text left in any scale box waits through the click and the keys
// for the next command or Enter, which judges it once; what passes is drawn
// there and then, whatever the command, and is a change the exit offers to
// save. So does a λ typed after the click: the command takes it.
#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "platform/system.h"
#include "present/program_error.h"
#include "present/scale_rules.h"
#include "support/app_fixture.h"
#include "support/look.h"
#include "support/keys_on_x.h"
#include "support/on_x.h"

namespace {

using korvel::testing::AppFixture;
namespace onx = korvel::testing::onx;
using onx::BoxesShown;
using onx::exposed;
using onx::typedWhileRunning;
using onx::waitUntil;
using F = files::VscField;

// What takes the texts left: the Enter in the box clicked, or a click on
// 更新, GRAPH or SAVE (its dialog given a new name).
enum class Taker { Enter, Update, Graph, Save };

struct KeysCase {
    const char* name;
    const char* box;      // the scale box typed over and left, no Enter
    const char* left;
    const char* clicked;  // then clicked, its text selected and typed over at once
    const char* keys;
    Taker taker;
    const char* told;     // the one message of the taker; null: none
    // The X and Y scales after it, "min / interval / max"; null: the
    // automatic scale in force before.
    const char *x, *y;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

// The automatic scales of the 50 INR results.
constexpr const char* kAutoX = "0.00 / 2.00 / 10.00";
constexpr const char* kAutoY = "0.00 / 2.00 / 10.00";
constexpr const char* kRange = present::kOutOfRangeText;
constexpr const char* kSmall = present::kTooSmallText;
using enum Taker;

// Every text in every scale box at least once, each other kind of box
// clicked and each taker more than once; not the whole product, which would
// run for minutes under each X server. The keys typed into a scale box
// clicked are a value its taker passes.
const KeysCase kCases[] = {
    // clang-format off
    // A minimum left, then an Enter in the interval of its axis: the minimum
    // is taken first, and the interval Entered decides its own value, the
    // user's, the number in force included; 0 is refused, the value in
    // force back.
    {"YMinNegativeYStepEnter",    "EDIT13", "-8.0",   "EDIT12", "2.5",       Enter,  nullptr, nullptr, "-8.00 / 2.50 / 4.50"},
    {"YMinNegativeYStepSameEnter","EDIT13", "-8.0",   "EDIT12", "2.00",      Enter,  nullptr, nullptr, "-8.00 / 2.00 / 2.00"},
    {"XMinNegativeXStepZeroEnter","EDIT8",  "-8.0",   "EDIT7",  "0",         Enter,  kRange,  "-8.00 / 2.00 / 2.00", nullptr},
    // An interval left, then an Enter in the minimum of its axis: one box
    // for the interval put in place and its raise under the minimum.
    {"XStepTooSmallXMinEnter",    "EDIT7",  "0.01",   "EDIT8",  "-8.0",      Enter,  kSmall,  "-8.00 / 2.90 / 6.50", nullptr},
    {"YStepZoomYMinEnter",        "EDIT12", "1",      "EDIT13", "0.5",       Enter,  nullptr, nullptr, "0.50 / 1.00 / 5.50"},
    // The interval in force typed again and left is the user's: a minimum
    // moved beside it raises nothing, whatever takes them (SAVE leaves the
    // maximum where the axis drawn ends).
    {"XStepSameXMinEnter",        "EDIT7",  "2.00",   "EDIT8",  "-8.0",      Enter,  nullptr, "-8.00 / 2.00 / 2.00", nullptr},
    {"XStepSameXMinUpdate",       "EDIT7",  "2.00",   "EDIT8",  "-8.0",      Update, nullptr, "-8.00 / 2.00 / 2.00", nullptr},
    {"YStepSameYMinGraph",        "EDIT12", "2.00",   "EDIT13", "-8.0",      Graph,  nullptr, nullptr, "-8.00 / 2.00 / 2.00"},
    {"YStepSameYMinSave",         "EDIT12", "2.00",   "EDIT13", "-8.0",      Save,   nullptr, nullptr, "-8.00 / 2.00 / 2.00"},

    {"XStepZeroYTitleEnter",      "EDIT7",  "0",      "EDIT11", "INR (POC)", Enter,  kRange,  nullptr, nullptr},
    {"XStepBeyondYTitleEnter",    "EDIT7",  "100000", "EDIT11", "INR (POC)", Enter,  kRange,  nullptr, nullptr},
    {"XStepCommaYTitleEnter",     "EDIT7",  "0,5",    "EDIT11", "INR (POC)", Enter,  kRange,  nullptr, nullptr},
    {"XStepLetterYTitleEnter",    "EDIT7",  "2z",     "EDIT11", "INR (POC)", Enter,  kRange,  nullptr, nullptr},
    {"XStepCommaLambdaEnter",     "EDIT7",  "2,5",    "EDIT34", "1.5",       Enter,  kRange,  nullptr, nullptr},
    {"XStepEmptiedYTitleEnter",   "EDIT7",  "",       "EDIT11", "INR (POC)", Enter,  kRange,  nullptr, nullptr},
    {"XStepEmptiedLambdaEnter",   "EDIT7",  "",       "EDIT34", "1.5",       Enter,  kRange,  nullptr, nullptr},
    // The least interval that holds X to 6.50 from 0.00.
    {"XStepTooSmallYTitleEnter",  "EDIT7",  "0.01",   "EDIT11", "INR (POC)", Enter,  kSmall,  "0.00 / 1.30 / 6.50", nullptr},
    // Texts that pass: the sign step applied at the taker, not at the
    // click, and a zoom that stays.
    {"XStepNegativeYTitleEnter",  "EDIT7",  "-8.0",   "EDIT11", "INR (POC)", Enter,  nullptr, "0.00 / 8.00 / 40.00", nullptr},
    {"XStepZoomLambdaEnter",      "EDIT7",  "1",      "EDIT34", "1.5",       Enter,  nullptr, "0.00 / 1.00 / 5.00", nullptr},
    {"XStepNegativeYStepUpdate",  "EDIT7",  "-8.0",   "EDIT12", "2.5",       Update, nullptr, "0.00 / 8.00 / 40.00", "0.00 / 2.50 / 12.50"},
    // SAVE draws what its gate took before it saves, the maxima with it.
    {"XStepZeroXMinimumSave",     "EDIT7",  "0",      "EDIT8",  "0.5",       Save,   kRange,  "0.50 / 2.00 / 10.50", nullptr},

    // The value in force typed again, or a minimum of 0 emptied, is
    // nothing left.
    {"XMinZeroYStepUpdate",       "EDIT8",  "0",      "EDIT12", "2.5",       Update, nullptr, nullptr,  "0.00 / 2.50 / 12.50"},
    {"XMinEmptiedXTitleSave",     "EDIT8",  "",       "EDIT6",  "PT INR",    Save,   nullptr, nullptr, nullptr},
    {"XMinCommaLambdaUpdate",     "EDIT8",  "0,5",    "EDIT34", "1.5",       Update, kRange,  nullptr, nullptr},
    {"XMinLetterYMinimumGraph",   "EDIT8",  "2z",     "EDIT13", "0.5",       Graph,  kRange,  nullptr, "0.50 / 2.00 / 10.50"},
    {"XMinCommaYTitleGraph",      "EDIT8",  "2,5",    "EDIT11", "INR (POC)", Graph,  kRange,  nullptr, nullptr},
    {"XMinBeyondXStepSave",       "EDIT8",  "100000", "EDIT7",  "2.5",       Save,   kRange,  "0.00 / 2.50 / 12.50", nullptr},
    // The interval nobody typed raised to hold X to 6.50, told.
    {"XMinNegativeYTitleUpdate",  "EDIT8",  "-8.0",   "EDIT11", "INR (POC)", Update, kSmall,  "-8.00 / 2.90 / 6.50", nullptr},
    {"XMinZoomYStepSave",         "EDIT8",  "1",      "EDIT12", "2.5",       Save,   nullptr, "1.00 / 2.00 / 11.00", "0.00 / 2.50 / 12.50"},

    {"YMinZeroXStepGraph",        "EDIT13", "0",      "EDIT7",  "2.5",       Graph,  nullptr, "0.00 / 2.50 / 12.50", nullptr},
    {"YMinEmptiedLambdaSave",     "EDIT13", "",       "EDIT34", "1.5",       Save,   nullptr, nullptr, nullptr},
    {"YMinCommaXTitleUpdate",     "EDIT13", "0,5",    "EDIT6",  "PT INR",    Update, kRange,  nullptr, nullptr},
    {"YMinLetterXMinimumSave",    "EDIT13", "2z",     "EDIT8",  "0.5",       Save,   kRange,  "0.50 / 2.00 / 10.50", nullptr},
    {"YMinCommaYStepUpdate",      "EDIT13", "2,5",    "EDIT12", "2.5",       Update, kRange,  nullptr, "0.00 / 2.50 / 12.50"},
    {"YMinBeyondYTitleGraph",     "EDIT13", "100000", "EDIT11", "INR (POC)", Graph,  kRange,  nullptr, nullptr},
    // The least interval that holds Y to 6.80 from -8.00.
    {"YMinNegativeXTitleGraph",   "EDIT13", "-8.0",   "EDIT6",  "PT INR",    Graph,  kSmall,  nullptr, "-8.00 / 2.96 / 6.80"},
    {"YMinZoomLambdaUpdate",      "EDIT13", "1",      "EDIT34", "1.5",       Update, nullptr, nullptr, "1.00 / 2.00 / 11.00"},

    {"YStepZeroXTitleGraph",      "EDIT12", "0",      "EDIT6",  "PT INR",    Graph,  kRange,  nullptr, nullptr},
    {"YStepEmptiedXMinimumUpdate","EDIT12", "",       "EDIT8",  "0.5",       Update, kRange,  "0.50 / 2.00 / 10.50", nullptr},
    {"YStepCommaYTitleSave",      "EDIT12", "0,5",    "EDIT11", "INR (POC)", Save,   kRange,  nullptr, nullptr},
    {"YStepLetterLambdaSave",     "EDIT12", "2z",     "EDIT34", "1.5",       Save,   kRange,  nullptr, nullptr},
    {"YStepCommaXStepGraph",      "EDIT12", "2,5",    "EDIT7",  "2.5",       Graph,  kRange,  "0.00 / 2.50 / 12.50", nullptr},
    {"YStepBeyondYMinimumUpdate", "EDIT12", "100000", "EDIT13", "0.5",       Update, kRange,  nullptr, "0.50 / 2.00 / 10.50"},
    {"YStepNegativeXMinimumGraph","EDIT12", "-8.0",   "EDIT8",  "0.5",       Graph,  nullptr, "0.50 / 2.00 / 10.50", "0.00 / 8.00 / 40.00"},
    {"YStepZoomXTitleSave",       "EDIT12", "1",      "EDIT6",  "PT INR",    Save,   nullptr, nullptr, "0.00 / 1.00 / 5.00"},
    // clang-format on
};

// The main window under a real X server: the 50 INR results, the boxes
// where the server shows them, the scales as the boxes, the side file and
// the monitor plot hold them.
class MainOnX : public AppFixture {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under KeysAfterClickUnderX's X servers";
        AppFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // 50 INR results in two decimals, X 0.90 … 6.50.
    std::string inrFile()
    {
        std::string text;
        for (int i = 0; i < 50; ++i) {
            const double x = 0.90 + std::round(i * 560.0 / 49.0) / 100.0;
            const double y = std::round(x * 104.0 + ((i % 7) - 3) * 5.0) / 100.0;
            char line[32];
            std::snprintf(line, sizeof line, "%.2f,%.2f\r\n", x, y);
            text += line;
        }
        const std::string file = path("DATA_F/INR.CSV");
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    QPoint centreOf(const char* box)
    {
        QWidget* b = widget(box);
        return b->mapToGlobal(b->rect().center());
    }
    // What xdotool does for a click on `box`: where the server shows it.
    std::vector<std::string> clickOn(const char* box) { return onx::clickOn(*widget(box)); }
    std::string field(F::Id f) const { return files::readSettingsFile(s.vscPath()).fields[f]; }
    std::string scaleIn(const char* min, const char* step, const char* max)
    {
        return w->text(min) + " / " + w->text(step) + " / " + w->text(max);
    }
    std::string xScale() { return scaleIn("EDIT8", "EDIT7", "EDIT10"); }
    std::string yScale() { return scaleIn("EDIT13", "EDIT12", "EDIT15"); }
    std::string storedScale()
    {
        const files::SettingsFields f = files::readSettingsFile(s.vscPath()).fields;
        return f[F::MAIN_X_MIN] + " / " + f[F::MAIN_X_INTERVAL] + " | " + f[F::MAIN_Y_MIN] + " / " + f[F::MAIN_Y_INTERVAL];
    }
    std::string shownScale()
    {
        return w->text("EDIT8") + " / " + w->text("EDIT7") + " | " + w->text("EDIT13") + " / " + w->text("EDIT12");
    }
    // The monitor plot's axes as drawn, in the boxes' decimals.
    static std::string drawn(const std::array<double, 4>& axis)
    {
        char text[96];
        std::snprintf(text, sizeof text, "%.2f / %.2f / %.2f", axis[1], axis[2], axis[3]);
        return text;
    }
    // xdotool's keys that select a box's text and type `text` over it, or
    // delete it.
    static void typeOver(std::vector<std::string>& args, const char* text)
    {
        // (A text that starts with a minus would read as an option of xdotool's.)
        if (*text == '-') args.insert(args.end(), {"key", "ctrl+a", "key", "minus", "type", "--delay", "35", text + 1});
        else if (*text) args.insert(args.end(), {"key", "ctrl+a", "type", "--delay", "35", text});
        else args.insert(args.end(), {"key", "ctrl+a", "key", "Delete"});
    }
    // OPEN of the INR results and 計算, answered by the script.
    void openAndCalculate()
    {
        open();
        w->show();
        ASSERT_TRUE(waitUntil([&] { return exposed(w.get()); }));
        platform::dialogScript().files = {inrFile()};
        platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
        click("BUTTON2");
        ASSERT_EQ(s.data.PAIR_COUNT, 50);
        click("BUTTON1");
        ASSERT_EQ(xScale(), kAutoX);
        ASSERT_EQ(yScale(), kAutoY);
    }
    // A click on the box where the server shows it, Ctrl+A and `text`
    // typed over it at once, left there.
    void leaveByHand(const char* box, const char* text)
    {
        ASSERT_TRUE(waitUntil([&] { return onx::shownAt(centreOf(box)) == w->windowHandle(); }));
        std::vector<std::string> keys = clickOn(box);
        typeOver(keys, text);
        ASSERT_TRUE(typedWhileRunning(keys));
        ASSERT_EQ(w->text(box), text);
    }
};

class KeysAfterClickOnX : public MainOnX, public ::testing::WithParamInterface<KeysCase> {};

constexpr const char* kOnX = "*/KeysAfterClickOnX.*:*/DrawnAtOnceOnX.*:MainOnX.*";

TEST(KeysAfterClickUnderX, WithAWindowManager) { onx::runUnderX(kOnX, onx::Manager::Openbox, {"xdotool"}); }
TEST(KeysAfterClickUnderX, WithoutAWindowManager) { onx::runUnderX(kOnX, onx::Manager::None, {"xdotool"}); }

// A scale box typed over and left, then a click into another scale box, a
// title or λ and at once Ctrl+A and the keys at 35 ms a key: every key
// reaches the box clicked and no box comes. The taker (that box's Enter, 更新,
// GRAPH or SAVE) tells the text left once and puts the value in force back
// (or the interval that holds the pairs in place), or takes it; it takes the
// keys typed into a scale box clicked. The boxes and the side file then
// show the values in force, and the monitor plot is drawn with them by
// every taker, SAVE's gate before it saves.
TEST_P(KeysAfterClickOnX, ReachTheBoxClickedAndTheTakerJudgesTheTextLeft)
{
    const KeysCase& c = GetParam();
    const std::string clicked = c.clicked;
    const bool title = clicked == "EDIT6" || clicked == "EDIT11", lambdaClicked = clicked == "EDIT34";
    const bool scaleClicked = !title && !lambdaClicked;
    ASSERT_NO_FATAL_FAILURE(openAndCalculate());
    ASSERT_EQ(drawn(s.mainGraph.SCALE_X) + " | " + drawn(s.mainGraph.SCALE_Y), std::string(kAutoX) + " | " + kAutoY);
    const std::string lambda = s.stats.LAMBDA_TEXT;
    const std::string stored = field(F::MAIN_X_INTERVAL);
    const std::string inForce = shownScale();

    // From here every box is real, and only the user's keys or clicks answer it.
    harness.stopDialogs();
    BoxesShown boxes;
    ASSERT_TRUE(waitUntil([&] { return onx::shownAt(centreOf(c.box)) == w->windowHandle(); }));
    std::vector<std::string> left = clickOn(c.box);
    typeOver(left, c.left);
    ASSERT_TRUE(typedWhileRunning(left));
    ASSERT_EQ(w->text(c.box), c.left);
    std::vector<std::string> keys = clickOn(c.clicked);
    typeOver(keys, c.keys);
    ASSERT_TRUE(typedWhileRunning(keys));
    EXPECT_TRUE(boxes.texts().empty()) << "「" << boxes.texts().front() << "」 came before the taker";
    EXPECT_EQ(w->text(c.clicked), c.keys);
    EXPECT_EQ(w->text(c.box), c.left);
    // Nothing stores the texts left: the side file keeps what it held, or
    // the scale in force that a title's key writes with the title.
    EXPECT_TRUE(field(F::MAIN_X_INTERVAL) == stored || field(F::MAIN_X_INTERVAL) == "2.00")
        << field(F::MAIN_X_INTERVAL);
    if (title) {
        EXPECT_EQ(storedScale(), inForce) << "a title's keys store the scale in force";
    }

    // The taker; a box it brings answered by a click on OK. SAVE's boxes
    // and its dialog, which asks for a new name, are the script's: the keys
    // typed before it were the user's.
    const std::size_t before = boxes.texts().size();
    const std::string saved = path("DATA_F/INR2.CSV");
    onx::BoxesAnswered answered(
        [](QDialog& d) -> QAbstractButton* { return static_cast<QMessageBox&>(d).button(QMessageBox::Ok); });
    const std::string xAfter = c.x ? c.x : kAutoX, yAfter = c.y ? c.y : kAutoY;
    // The taker's end, as the user sees it.
    std::function<bool()> done;
    switch (c.taker) {
    case Taker::Enter:
        onx::realInput({"key", "Return"});
        done = [&] {
            if (scaleClicked) return xScale() == xAfter && yScale() == yAfter && storedScale() == shownScale();
            return title ? w->text("EDIT14") == c.keys : s.stats.LAMBDA_TEXT != lambda;
        };
        break;
    case Taker::Update:
        onx::realClick(centreOf("BUTTON6"));
        done = [&] { return xScale() == xAfter && yScale() == yAfter && storedScale() == shownScale(); };
        break;
    case Taker::Graph:
        onx::realClick(centreOf("BUTTON4"));
        done = [&] { return exposed(s.windows.FORM2_OBJECT.data()); };
        break;
    case Taker::Save:
        platform::dialogScript().start();
        platform::dialogScript().files = {saved};
        onx::realClick(centreOf("BUTTON3"));
        done = [&] {
            return s.data.DATA_BASE_PATH.find("INR2") != std::string::npos && QFile::exists(QString::fromStdString(saved));
        };
        break;
    }
    ASSERT_TRUE(waitUntil([&] {
        return (c.taker == Taker::Save || answered.seen().size() >= (c.told ? 1u : 0u)) &&
               !QApplication::activeModalWidget() && done();
    })) << boxes.texts().size() - before << " boxes";
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    std::vector<std::string> told(boxes.texts().begin() + std::ptrdiff_t(before), boxes.texts().end());
    for (const platform::ShownBox& b : platform::dialogScript().shown)
        if (b.kind == "message") told.push_back(b.text);
    EXPECT_EQ(told, c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    for (const onx::BoxesAnswered::Seen& seen : answered.seen()) {
        EXPECT_TRUE(seen.inFront) << seen.title << ": the X server shows " << seen.frontMost;
        EXPECT_TRUE(seen.answered) << seen.title;
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_EQ(xScale(), xAfter);
    EXPECT_EQ(yScale(), yAfter);
    // The side file holds the values in force, or none where nothing but
    // the automatic scale has been in force (the next OPEN draws it again).
    EXPECT_TRUE(storedScale() == shownScale() || (!c.x && !c.y && storedScale() == " /  |  / "))
        << storedScale() << " for " << shownScale();
    EXPECT_EQ(drawn(s.mainGraph.SCALE_X) + " | " + drawn(s.mainGraph.SCALE_Y), xAfter + " | " + yAfter);
    if (title) {
        EXPECT_EQ(w->text(c.clicked), c.keys);
        EXPECT_EQ(field(clicked == "EDIT6" ? F::AXIS_X_TITLE : F::AXIS_Y_TITLE), c.keys) << "a title's keys store it";
    } else if (lambdaClicked) {
        // Left without Enter, the λ typed is taken by the command as its
        // Enter would take it.
        EXPECT_NE(s.stats.LAMBDA_TEXT, lambda);
        EXPECT_EQ(s.stats.LAMBDA_TEXT, c.keys);
    }
}

INSTANTIATE_TEST_SUITE_P(Left, KeysAfterClickOnX, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeysCase>& i) { return std::string(i.param.name); });

// A zoom in more digits than the data, taken by GRAPH, is drawn in the
// decimals in use and stays the user's through the graph window and
// RETURN: a minimum moved then leaves it, nothing said, where the program's
// interval would be raised to reach the pairs.
TEST_F(MainOnX, AZoomInMoreDigitsThanTheDataStaysTheUsersThroughGraphReturnAndAMinimumMoved)
{
    ASSERT_NO_FATAL_FAILURE(openAndCalculate());
    harness.stopDialogs();
    BoxesShown boxes;
    onx::BoxesAnswered answered(
        [](QDialog& d) -> QAbstractButton* { return static_cast<QMessageBox&>(d).button(QMessageBox::Ok); });
    ASSERT_NO_FATAL_FAILURE(leaveByHand("EDIT7", "1.314"));
    onx::realClick(centreOf("BUTTON4"));
    ASSERT_TRUE(waitUntil([&] { return exposed(s.windows.FORM2_OBJECT.data()); }));
    platform::FormWindow* g = s.windows.FORM2_OBJECT.data();
    QWidget* back = g->control("BUTTON7").widget();
    const QPoint at = back->mapToGlobal(back->rect().center());
    ASSERT_TRUE(waitUntil([&] { return onx::shownAt(at) == g->windowHandle(); }));
    onx::realClick(at);
    ASSERT_TRUE(waitUntil([&] {
        return exposed(w.get()) && (!s.windows.FORM2_OBJECT || !s.windows.FORM2_OBJECT->isVisible());
    })) << boxes.texts().size() << " boxes";
    EXPECT_EQ(xScale(), "0.00 / 1.31 / 6.55");
    ASSERT_NO_FATAL_FAILURE(leaveByHand("EDIT8", "-0.5"));
    onx::realClick(centreOf("BUTTON6"));
    ASSERT_TRUE(waitUntil([&] {
        return (xScale() == "-0.50 / 1.31 / 6.05" || !boxes.texts().empty()) && !QApplication::activeModalWidget();
    })) << xScale();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.texts().empty()) << "「" << boxes.texts().front() << "」";
    EXPECT_EQ(xScale(), "-0.50 / 1.31 / 6.05");
    EXPECT_EQ(storedScale(), shownScale());
    EXPECT_EQ(drawn(s.mainGraph.SCALE_X), "-0.50 / 1.31 / 6.05");
}

// A command whose own work draws nothing, clicked with a text left, and
// what follows it: the maxima, the monitor plot, the side file, the next
// printed sheet and the exit's question all show the text its gate took.
struct DrawnCase {
    const char* name;
    const char* button;
    platform::Answer answer;  // to its first box (an offer to save, a question)
};
void PrintTo(const DrawnCase& c, std::ostream* os) { *os << c.name; }

const DrawnCase kDrawn[] = {
    {"Save", "BUTTON3", platform::Answer::Yes},
    {"PrintResults", "BUTTON52", platform::Answer::No},
    // It asks nothing: it prints.
    {"PrintData", "BUTTON5", platform::Answer::No},
    {"Export", "BUTTON28", platform::Answer::No},
    {"NewDataDeclined", "BUTTON11", platform::Answer::No},
    // The paste offers to save the change first: declined, it ends.
    {"PasteOfferCancelled", "BUTTON13", platform::Answer::Cancel},
};

class DrawnAtOnceOnX : public MainOnX, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(DrawnAtOnceOnX, WhatTheGateTookIsDrawnPrintedAndAChangeToSave)
{
    const DrawnCase& c = GetParam();
    const bool save = std::string(c.button) == "BUTTON3";
    ASSERT_NO_FATAL_FAILURE(openAndCalculate());
    // Saved: nothing is left to save.
    platform::dialogScript().files = {path("DATA_F/INR.CSV")};
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
    click("BUTTON3");
    ASSERT_EQ(s.app.CHANGE_COUNT, 0);
    platform::setClipboardText("abc");

    harness.stopDialogs();
    ASSERT_NO_FATAL_FAILURE(leaveByHand("EDIT7", "3"));
    // The command's boxes and dialogs are the script's; the keys before it
    // and its click are the user's.
    const std::string pdf = path("printed.pdf");
    harness.printToPdf(pdf);
    platform::dialogScript().start();
    platform::dialogScript().answers = {c.answer};
    if (save) platform::dialogScript().files = {path("DATA_F/INR2.CSV")};
    onx::realClick(centreOf(c.button));
    ASSERT_TRUE(waitUntil([&] {
        return (!platform::dialogScript().shown.empty() || QFile::exists(QString::fromStdString(pdf))) &&
               !QApplication::activeModalWidget();
    }));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    harness.printToPdf({});
    for (const platform::ShownBox& b : platform::dialogScript().shown)
        EXPECT_NE(b.title, present::kBadDataTitle) << b.text;

    EXPECT_EQ(xScale(), "0.00 / 3.00 / 15.00");
    EXPECT_EQ(drawn(s.mainGraph.SCALE_X), "0.00 / 3.00 / 15.00");
    EXPECT_EQ(field(F::MAIN_X_INTERVAL), "3.00");

    // The results sheet runs X by 3.00 (the Y axis has ticks of its own).
    const std::string sheet = path("sheet.pdf");
    harness.printToPdf(sheet);
    platform::dialogScript().start();
    platform::dialogScript().answers = {platform::Answer::No};
    click("BUTTON52");
    harness.printToPdf({});
    const QStringList lines = korvel::testing::pdfText(QString::fromStdString(sheet)).split(QLatin1Char('\n'));
    for (const char* tick : {"3.00", "9.00", "12.00", "15.00"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(tick))) << tick << " is not on the sheet";

    // The close box: a change is offered for saving, but after SAVE saved it.
    platform::dialogScript().start();
    platform::dialogScript().answers = {save ? platform::Answer::No : platform::Answer::Yes, platform::Answer::Cancel};
    onx::askToClose(w->windowHandle());
    ASSERT_TRUE(waitUntil([&] { return !platform::dialogScript().shown.empty(); }));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    const std::vector<platform::ShownBox>& shown = platform::dialogScript().shown;
    ASSERT_EQ(shown.size(), save ? 1u : 2u);
    EXPECT_EQ(shown[0].title, "終了 ･･････ The KORVEL_SUITE");
    if (!save) {
        EXPECT_EQ(shown[1].text, "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     ");
    }
    EXPECT_TRUE(w->isVisible());
}

// A title's Enter that the title refuses at a character the file cannot
// hold still passes the gate first: the scale text left is drawn, stored
// and a change the exit offers to save.
TEST_F(MainOnX, ATitlesEnterRefusedDrawsTheTextItsGateTook)
{
    ASSERT_NO_FATAL_FAILURE(openAndCalculate());
    platform::dialogScript().files = {path("DATA_F/INR.CSV")};
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
    click("BUTTON3");
    ASSERT_EQ(s.app.CHANGE_COUNT, 0);

    harness.stopDialogs();
    BoxesShown boxes;
    onx::BoxesAnswered answered(
        [](QDialog& d) -> QAbstractButton* { return static_cast<QMessageBox&>(d).button(QMessageBox::Ok); });
    ASSERT_NO_FATAL_FAILURE(leaveByHand("EDIT7", "3"));
    // A keyboard with an é key of its own, as the user's: xdotool then
    // types it without changing the keyboard's map.
    ASSERT_TRUE(onx::keyboardHas(0x00E9));
    std::vector<std::string> keys = clickOn("EDIT6");
    keys.insert(keys.end(), {"key", "ctrl+a", "key", "eacute"});
    ASSERT_TRUE(typedWhileRunning(keys));
    // No key tells the character: the title's Enter does, at its gate.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.texts().empty());
    std::vector<std::string> enter = {"key", "End", "key", "Return"};
    ASSERT_TRUE(typedWhileRunning(enter));
    ASSERT_TRUE(waitUntil([&] { return boxes.texts().size() == 1 && !QApplication::activeModalWidget(); }))
        << boxes.texts().size() << " boxes";
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const std::string refusal = std::string("「é」(U+00E9) はファイルに保存できない文字です。");
    ASSERT_EQ(boxes.texts().size(), 1u);
    for (const std::string& t : boxes.texts()) EXPECT_NE(t.find(refusal), std::string::npos) << t;

    EXPECT_EQ(xScale(), "0.00 / 3.00 / 15.00");
    EXPECT_EQ(drawn(s.mainGraph.SCALE_X), "0.00 / 3.00 / 15.00");
    EXPECT_EQ(field(F::MAIN_X_INTERVAL), "3.00");
    platform::dialogScript().start();
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Cancel};
    onx::askToClose(w->windowHandle());
    ASSERT_TRUE(waitUntil([&] { return platform::dialogScript().shown.size() >= 2; }));
    EXPECT_EQ(platform::dialogScript().shown[1].text,
              "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     ");
}

INSTANTIATE_TEST_SUITE_P(Left, DrawnAtOnceOnX, ::testing::ValuesIn(kDrawn),
                         [](const ::testing::TestParamInfo<DrawnCase>& i) { return std::string(i.param.name); });

}  // namespace
