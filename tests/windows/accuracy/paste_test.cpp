// Cells copied from a sheet and pasted into a decision level or a value to
// predict are keys: nothing is judged, evaluated or predicted at the paste,
// the focus stays in the box, and the user's own Enter (or another command
// of the window) judges what the box holds. Two lines are not one number;
// one cell with its line end is the number it shows.
#include <QApplication>

#include <string>
#include <vector>

#include "accuracy_fixture.h"
#include "support/record_writer.h"
#include "support/user_input.h"

namespace {

using korvel::testing::AccuracyFixture;
using platform::Answer;

enum class Box { Level, RelationLevel, Prediction };
struct PasteCase {
    const char* name;
    Box box;
    const char* clipboard;
    const char* waits;    // what the box holds after the paste
    bool byCommand;       // judged by the window's next command instead of the user's Enter
    const char* inForce;  // what the box holds after; nullptr: refused
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

const PasteCase kPastes[] = {
    {"LevelTwoLines", Box::Level, "3\n4", "3\n4", false, nullptr},
    {"LevelOneCell", Box::Level, "30\n", "30", false, "30"},
    {"LevelTwoLinesCriterion", Box::Level, "3\r\n4\r\n", "3\n4", true, nullptr},
    {"LevelOneCellCriterion", Box::Level, "30\r\n", "30", true, "30"},
    {"RelationLevelTwoLines", Box::RelationLevel, "3\n4", "3\n4", false, nullptr},
    {"RelationLevelOneCell", Box::RelationLevel, "30\n", "30", false, "30"},
    {"PredictionTwoLines", Box::Prediction, "3\n4", "3\n4", false, nullptr},
    {"PredictionOneCell", Box::Prediction, "30\n", "30", false, "30"},
    {"PredictionTwoLinesOtherEnter", Box::Prediction, "3\n4", "3\n4", true, nullptr},
};

class PasteIntoAccuracyWindows : public AccuracyFixture, public ::testing::WithParamInterface<PasteCase> {
protected:
    void SetUp() override
    {
        AccuracyFixture::SetUp();
        openWithEvaluation();
        putPairs({{10, 10.5}, {20, 20.1}, {30, 31.2}, {40, 39.5}, {50, 50.9}, {60, 60.2}});
        korvel::testing::calcRun(s).PEARSON_SIGNIF = "( p<0.001 )";
        korvel::testing::calcRun(s).PEARSON_R = 0.99;
        s.stats.LAMBDA_TEXT = "1.00";
    }
};

TEST_P(PasteIntoAccuracyWindows, IsKeysThatTheUsersEnterOrTheNextCommandJudges)
{
    const PasteCase& c = GetParam();
    const bool level = c.box != Box::Prediction, relation = c.box == Box::RelationLevel;
    platform::FormWindow* opened = nullptr;
    if (relation) {
        press(*form3, "BUTTON36");
        opened = form8();
    } else if (level) {
        platform::dialogScript().answers = {Answer::Yes};
        press(*form3, "BUTTON72");
        opened = form7();
    } else {
        click("BUTTON31");
        opened = form6();
    }
    ASSERT_NE(opened, nullptr);
    platform::FormWindow& f = *opened;
    const char* box = relation ? "EDIT50" : level ? "EDIT43" : "EDIT39";
    const char* result = relation ? "EDIT53" : level ? "EDIT44" : "EDIT41";
    const char* next = relation ? "EDIT51" : level ? "EDIT46" : "EDIT40";
    records::PlotScale::Box& inForce = *s.accuracyBoxes.box(box);
    const std::string before = inForce.text;
    platform::dialogScript().shown.clear();

    pasteAsUser(f, box, c.clipboard);
    EXPECT_EQ(text(f, box), c.waits);
    EXPECT_TRUE(shownTitles().empty()) << "nothing is told at a paste";
    EXPECT_EQ(text(f, result), "");
    EXPECT_EQ(inForce.text, before);

    if (!c.byCommand) ASSERT_TRUE(typeAtFocus("\n"));
    else if (level) press(f, "RADIO44");  // the 5.0% criterion
    else ASSERT_TRUE(enterAsUser(f.control(next).widget(), "5"));

    EXPECT_EQ(shownTitles(), c.inForce ? std::vector<std::string>{} : std::vector<std::string>{"BAD DATA"});
    if (!c.inForce) {
        EXPECT_EQ(platform::dialogScript().shown.front().text, "指定した値が不適正な値です。      ");
    }
    EXPECT_EQ(inForce.text, c.inForce ? c.inForce : before);
    EXPECT_FALSE(inForce.pending);
    EXPECT_EQ(text(f, box), inForce.text);
    // A value in force has its result beside it; none had before.
    EXPECT_EQ(text(f, result).empty(), !c.inForce);
    // Its own Enter took the focus on; a refusal leaves it there.
    if (!c.byCommand) {
        EXPECT_TRUE(focusedOn(f, c.inForce ? next : box));
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, PasteIntoAccuracyWindows, ::testing::ValuesIn(kPastes),
                         [](const ::testing::TestParamInfo<PasteCase>& i) { return std::string(i.param.name); });

}  // namespace
