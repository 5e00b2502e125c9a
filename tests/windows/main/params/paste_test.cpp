// Cells copied from a sheet and pasted into a number box of the main window
// are keys: nothing is judged, stored or drawn at the paste, the focus stays
// in the box, and the user's own Enter (or the window's next command) judges
// what the box holds. Two lines are not one number; one cell with its line
// end is the number it shows.
#include <QApplication>

#include <fstream>
#include <string>
#include <vector>

#include "core/numeric/numeric.h"
#include "support/app_fixture.h"
#include "support/user_input.h"
#include "windows/main/entry/value_check.h"

namespace {

using korvel::testing::AppFixture;
using platform::Answer;

constexpr const char* kPairs = "10,10.2\r\n20,19.9\r\n30,30.3\r\n40,39.8\r\n50,50.1\r\n";

// The box pasted into, and the word it refuses a text that is no number with.
enum class Box { Interval, Lambda, EntryX };
struct PasteCase {
    const char* name;
    Box box;
    const char* clipboard;
    const char* waits;    // what the box holds after the paste
    bool byCommand;       // left to 更新 instead of the user's Enter
    const char* inForce;  // what the box holds after; nullptr: refused
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

const PasteCase kPastes[] = {
    {"IntervalTwoLines", Box::Interval, "3\n4", "3\n4", false, nullptr},
    {"IntervalOneCell", Box::Interval, "3\n", "3", false, "3.0"},
    {"IntervalTwoLinesUpdate", Box::Interval, "3\r\n4\r\n", "3\n4", true, nullptr},
    {"IntervalOneCellUpdate", Box::Interval, "3\r\n", "3", true, "3.0"},
    {"LambdaTwoLines", Box::Lambda, "3\n4", "3\n4", false, nullptr},
    {"LambdaOneCell", Box::Lambda, "3\n", "3", false, "3.00"},
    {"LambdaTwoLinesUpdate", Box::Lambda, "3\n4", "3\n4", true, nullptr},
    {"LambdaOneCellUpdate", Box::Lambda, "3\n", "3", true, "3.00"},
    {"EntryTwoLines", Box::EntryX, "3\n4", "3\n4", false, nullptr},
    {"EntryOneCell", Box::EntryX, "3\n", "3", false, "3"},
};

class PasteIntoMainWindow : public AppFixture, public ::testing::WithParamInterface<PasteCase> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        open();
        inFront();
        const std::string file = path("DATA_F/P.CSV");
        std::ofstream(file, std::ios::binary) << kPairs;
        platform::dialogScript().files = {file};
        press("BUTTON2", {Answer::Yes, Answer::Yes});
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);
        press("BUTTON1", {Answer::Yes});
        ASSERT_EQ(w->control("LIST1").count(), 5);
    }
    void press(const char* button, std::initializer_list<Answer> answers = {})
    {
        platform::dialogScript().answers = answers;
        korvel::testing::userClick(widget(button));
        settle();
        platform::dialogScript().answers.clear();
        inFront();
    }
    std::vector<std::string> told(std::size_t from) const
    {
        std::vector<std::string> t;
        const auto& shown = platform::dialogScript().shown;
        for (std::size_t i = from; i < shown.size(); ++i)
            t.push_back(shown[i].title + "|" + numeric::trim(shown[i].text));
        return t;
    }
};

TEST_P(PasteIntoMainWindow, IsKeysThatTheUsersEnterOrTheNextCommandJudges)
{
    const PasteCase& c = GetParam();
    const char* name = c.box == Box::Interval ? "EDIT7" : c.box == Box::Lambda ? "EDIT34" : "EDIT1";
    const records::PlotScale::Box& interval = s.mainGraph.scale[records::ScaleBox::XInterval];
    const std::string intervalBefore = interval.text, maximumBefore = w->text("EDIT10");
    const std::string lambdaBefore = s.stats.LAMBDA_TEXT;
    const int changes = s.app.CHANGE_COUNT;
    ASSERT_NE(intervalBefore, "3.0");
    const std::size_t said = platform::dialogScript().shown.size();

    pasteAsUser(*w, name, c.clipboard);
    // Nothing judged, stored or drawn yet: the text waits in its box.
    EXPECT_EQ(w->text(name), c.waits);
    EXPECT_TRUE(told(said).empty()) << ::testing::PrintToString(told(said));
    EXPECT_EQ(interval.text, intervalBefore);
    EXPECT_EQ(w->text("EDIT10"), maximumBefore);
    EXPECT_EQ(s.stats.LAMBDA_TEXT, lambdaBefore);
    EXPECT_EQ(w->control("LIST1").count(), 5);
    EXPECT_EQ(s.app.CHANGE_COUNT, changes);

    if (c.byCommand) press("BUTTON6");
    else ASSERT_TRUE(typeAtFocus("\n"));

    const std::vector<std::string> refusal = {
        c.box == Box::Interval ? "BAD DATA|値が許される範囲を超えています。"
        : c.box == Box::Lambda ? "BAD DATA|指定した値が不適正な値です。"
                               : "bad data|" + numeric::trim(windows::main::entry::valueMessage(
                                                                 windows::main::entry::ValueCaller::Keyboard,
                                                                 windows::main::entry::ValueFault::NotNumber)
                                                                 .text)};
    EXPECT_EQ(told(said), c.inForce ? std::vector<std::string>{} : refusal);
    switch (c.box) {
    case Box::Interval:
        EXPECT_EQ(interval.text, c.inForce ? c.inForce : intervalBefore);
        EXPECT_EQ(w->text("EDIT7"), interval.text);
        EXPECT_FALSE(interval.pending);
        if (!c.inForce) {
            EXPECT_EQ(w->text("EDIT10"), maximumBefore);
        }
        break;
    case Box::Lambda:
        EXPECT_EQ(s.stats.LAMBDA_TEXT, c.inForce ? c.inForce : lambdaBefore);
        EXPECT_EQ(w->text("EDIT34"), s.stats.LAMBDA_TEXT);
        break;
    case Box::EntryX:
        // The X of a pair waits for its Y, where the focus goes; a text that
        // is no number is told and emptied.
        EXPECT_EQ(w->text("EDIT1"), c.inForce ? c.inForce : "");
        EXPECT_EQ(QApplication::focusWidget(), widget(c.inForce ? "EDIT2" : "EDIT1"));
        EXPECT_EQ(w->control("LIST1").count(), 5);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, PasteIntoMainWindow, ::testing::ValuesIn(kPastes),
                         [](const ::testing::TestParamInfo<PasteCase>& i) { return std::string(i.param.name); });

}  // namespace
