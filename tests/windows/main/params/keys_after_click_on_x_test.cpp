// The keys a user types at once after a click reach the box clicked, on a
// real X server with a window manager and without one: the click and the
// keys come from xdotool while the program takes its events, so a box shown
// at the click would be in front when the keys arrive, and would take them.
// A scale text left that its check refuses or finds too small waits for the
// next Enter, whichever box it is typed in.
#include <QApplication>
#include <QMessageBox>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "present/program_error.h"
#include "present/scale_rules.h"
#include "support/app_fixture.h"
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

struct KeysCase {
    const char* name;
    const char* left;     // typed into 目盛間隔 (X), no Enter
    const char* clicked;  // then clicked, its text selected and typed over at once
    const char* keys;
    const char* told;     // the one message at the Enter in the box clicked; null: none
    // 目盛間隔 (X) and 最大値 (X) after it; null: the scale in force before.
    const char *interval, *max;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

const KeysCase kCases[] = {
    // clang-format off
    {"ZeroThenYTitle",     "0",      "EDIT11", "INR (POC)", present::kOutOfRangeText, nullptr, nullptr},
    {"BeyondThenYTitle",   "100000", "EDIT11", "INR (POC)", present::kOutOfRangeText, nullptr, nullptr},
    {"CommaThenYTitle",    "0,5",    "EDIT11", "INR (POC)", present::kOutOfRangeText, nullptr, nullptr},
    {"LetterThenYTitle",   "2z",     "EDIT11", "INR (POC)", present::kOutOfRangeText, nullptr, nullptr},
    {"CommaThenLambda",    "2,5",    "EDIT34", "1.5",       present::kOutOfRangeText, nullptr, nullptr},
    {"EmptiedThenYTitle",  "",       "EDIT11", "INR (POC)", present::kOutOfRangeText, nullptr, nullptr},
    {"EmptiedThenLambda",  "",       "EDIT34", "1.5",       present::kOutOfRangeText, nullptr, nullptr},
    // The least interval that holds X to 6.50 from 0.00.
    {"TooSmallThenYTitle", "0.01",   "EDIT11", "INR (POC)", present::kTooSmallText,   "1.30",  "6.50"},
    // Texts that pass: the sign step applied at the Enter, not at the click,
    // and a zoom that stays.
    {"NegativeThenYTitle", "-8.0",   "EDIT11", "INR (POC)", nullptr,                  "8.00",  "40.00"},
    {"ZoomThenLambda",     "1",      "EDIT34", "1.5",       nullptr,                  "1.00",  "5.00"},
    // clang-format on
};

class KeysAfterClickOnX : public AppFixture, public ::testing::WithParamInterface<KeysCase> {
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
    std::string xScale() { return w->text("EDIT8") + " / " + w->text("EDIT7") + " / " + w->text("EDIT10"); }
};

TEST(KeysAfterClickUnderX, WithAWindowManager)
{
    onx::runUnderX("*/KeysAfterClickOnX.*", onx::Manager::Openbox, {"xdotool"});
}
TEST(KeysAfterClickUnderX, WithoutAWindowManager)
{
    onx::runUnderX("*/KeysAfterClickOnX.*", onx::Manager::None, {"xdotool"});
}

// 目盛間隔 (X) typed over and left, then a click into the Y title or λ and
// at once Ctrl+A and the keys at 35 ms a key: every key reaches the box
// clicked and no box comes. The Enter there tells the text left once, puts
// the last accepted scale (or the one that holds the pairs) in the boxes and
// the side file, and commits what the keys typed.
TEST_P(KeysAfterClickOnX, ReachTheBoxClickedAndItsEnterJudgesTheTextLeft)
{
    const KeysCase& c = GetParam();
    open();
    w->show();
    ASSERT_TRUE(waitUntil([&] { return exposed(w.get()); }));
    platform::dialogScript().files = {inrFile()};
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
    click("BUTTON2");
    ASSERT_EQ(s.data.PAIR_COUNT, 50);
    click("BUTTON1");
    ASSERT_EQ(xScale(), "0.00 / 2.00 / 10.00");
    const std::string title = w->text("EDIT11"), lambda = s.stats.LAMBDA_TEXT;
    const std::string stored = field(F::MAIN_X_INTERVAL);

    // From here every box is real, and only the user's keys or clicks answer it.
    harness.stopDialogs();
    BoxesShown boxes;
    ASSERT_TRUE(waitUntil([&] { return onx::shownAt(centreOf("EDIT7")) == w->windowHandle(); }));
    std::vector<std::string> left = clickOn("EDIT7");
    // (A text that starts with a minus would read as an option of xdotool's.)
    if (*c.left == '-') left.insert(left.end(), {"key", "ctrl+a", "key", "minus", "type", "--delay", "35", c.left + 1});
    else if (*c.left) left.insert(left.end(), {"key", "ctrl+a", "type", "--delay", "35", c.left});
    else left.insert(left.end(), {"key", "ctrl+a", "key", "Delete"});
    ASSERT_TRUE(typedWhileRunning(left));
    ASSERT_EQ(w->text("EDIT7"), c.left);
    std::vector<std::string> keys = clickOn(c.clicked);
    keys.insert(keys.end(), {"key", "ctrl+a", "type", "--delay", "35", c.keys});
    ASSERT_TRUE(typedWhileRunning(keys));
    EXPECT_TRUE(boxes.texts().empty()) << "「" << boxes.texts().front() << "」 came before the Enter";
    EXPECT_EQ(w->text(c.clicked), c.keys);
    EXPECT_EQ(w->text("EDIT7"), c.left);
    // Nothing stores the text left: the field keeps what it held, or the
    // scale in force that a title's key writes with the title.
    EXPECT_TRUE(field(F::MAIN_X_INTERVAL) == stored || field(F::MAIN_X_INTERVAL) == "2.00")
        << field(F::MAIN_X_INTERVAL);
    if (std::string(c.clicked) == "EDIT11") {
        EXPECT_EQ(field(F::AXIS_Y_TITLE), c.keys) << "a title's keys store it";
    } else {
        EXPECT_EQ(s.stats.LAMBDA_TEXT, lambda);
    }

    // The Enter in the box clicked; its box answered by a click on OK.
    const std::size_t before = boxes.texts().size();
    onx::BoxesAnswered answered(
        [](QDialog& d) -> QAbstractButton* { return static_cast<QMessageBox&>(d).button(QMessageBox::Ok); });
    onx::realInput({"key", "Return"});
    if (c.told) {
        ASSERT_TRUE(waitUntil([&] { return answered.seen().size() == 1 && !QApplication::activeModalWidget(); }));
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        ASSERT_EQ(boxes.texts().size(), before + 1);
        EXPECT_EQ(boxes.texts().back(), c.told);
        EXPECT_TRUE(answered.seen().front().inFront) << "the X server shows " << answered.seen().front().frontMost;
        EXPECT_TRUE(answered.seen().front().answered);
    } else {
        // The Enter's commit: the title's heading, or λ in force.
        ASSERT_TRUE(waitUntil([&] {
            return std::string(c.clicked) == "EDIT11" ? w->text("EDIT14") == c.keys : s.stats.LAMBDA_TEXT != lambda;
        }));
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts().size(), before) << "「" << boxes.texts().back() << "」";
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const std::string scale = c.interval ? std::string("0.00 / ") + c.interval + " / " + c.max : "0.00 / 2.00 / 10.00";
    EXPECT_EQ(xScale(), scale);
    EXPECT_EQ(field(F::MAIN_X_MIN) + " / " + field(F::MAIN_X_INTERVAL), w->text("EDIT8") + " / " + w->text("EDIT7"));
    if (std::string(c.clicked) == "EDIT11") {
        EXPECT_EQ(w->text("EDIT11"), c.keys);
        EXPECT_EQ(w->text("EDIT14"), c.keys) << "the list heading shows the title in force";
        EXPECT_EQ(field(F::AXIS_Y_TITLE), c.keys);
    } else {
        EXPECT_EQ(s.stats.LAMBDA_TEXT, c.keys);
        EXPECT_EQ(w->text("EDIT11"), title);
    }
}

INSTANTIATE_TEST_SUITE_P(Left, KeysAfterClickOnX, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeysCase>& i) { return std::string(i.param.name); });

}  // namespace
