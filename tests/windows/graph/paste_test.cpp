// Cells copied from a sheet and pasted into a number box of the graph or
// the evaluation window are keys: nothing is judged, asked, stored or drawn
// at the paste, the focus stays in the box, and the user's own Enter (or the
// window's next command) judges what the box holds. Two lines are not one
// number; one cell with its line end is the number it shows.
#include <QApplication>

#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "replaced_interval_fixture.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;
using namespace korvel::testing::interval;

namespace {

constexpr const char* kCountRefused = "指定した値が不適正な値です(20≦抽出回数≦3000)。      ";

enum class Box { ResidualInterval, PrecisionLimit, Replications };
struct PasteCase {
    const char* name;
    Box box;
    const char* clipboard;
    const char* waits;    // what the box holds after the paste
    const char* command;  // the button that judges it; nullptr: the user's Enter
    const char* inForce;  // what the box holds after; nullptr: refused
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

const PasteCase kPastes[] = {
    {"ResidualIntervalTwoLines", Box::ResidualInterval, "2\n3", "2\n3", nullptr, nullptr},
    {"ResidualIntervalOneCell", Box::ResidualInterval, "2\n", "2", nullptr, "2"},
    {"ResidualIntervalTwoLinesUpdate", Box::ResidualInterval, "2\r\n3\r\n", "2\n3", "BUTTON10", nullptr},
    {"PrecisionLimitTwoLines", Box::PrecisionLimit, "2\n5", "2\n5", nullptr, nullptr},
    {"PrecisionLimitOneCell", Box::PrecisionLimit, "2.5\n", "2.5", nullptr, "2.5"},
    {"PrecisionLimitTwoLinesUpdate", Box::PrecisionLimit, "2\n5", "2\n5", "BUTTON9", nullptr},
    {"ReplicationsTwoLines", Box::Replications, "3\n4", "3\n4", nullptr, nullptr},
    {"ReplicationsOneCell", Box::Replications, "40\n", "40", nullptr, "40"},
    {"ReplicationsTwoLinesRecalculate", Box::Replications, "3\n4", "3\n4", "BUTTON25", nullptr},
};

class PasteIntoGraphWindows : public ReplacedInterval, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteIntoGraphWindows, IsKeysThatTheUsersEnterOrTheNextCommandJudges)
{
    const PasteCase& c = GetParam();
    if (c.box == Box::PrecisionLimit) {
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
    }
    openFile("WHOLE.CSV", fileBytes(dataSets()[1]));
    GraphForm& g = graphWindow();
    platform::FormWindow& f = c.box == Box::Replications ? evaluation(g) : g;
    const char* name = c.box == Box::ResidualInterval ? "EDIT22" : c.box == Box::PrecisionLimit ? "EDIT56" : "EDIT35";
    // The value in force of the box, as its window reads it.
    const auto inForce = [&]() -> std::string {
        switch (c.box) {
        case Box::ResidualInterval: return s.graphWindow.scales.shown.box("EDIT22")->text;
        case Box::PrecisionLimit: return s.graphWindow.PRECISION_LIMIT;
        case Box::Replications: return numeric::trim(f.control("EDIT35").text());
        }
        return {};
    };
    const std::string before = inForce();
    const int changes = s.app.CHANGE_COUNT;
    harness.restartDialogs();

    pasteAsUser(f, name, c.clipboard);
    EXPECT_EQ(f.control(name).text(), c.waits);
    EXPECT_EQ(texts(), std::vector<std::string>{}) << "nothing is told or asked at a paste";
    if (c.box != Box::Replications) {
        EXPECT_EQ(inForce(), before);
    }
    // (Each key in the precision box counts a change to save, as typed.)
    if (c.box != Box::PrecisionLimit) {
        EXPECT_EQ(s.app.CHANGE_COUNT, changes);
    }

    // The replications' question is answered いいえ: no run.
    if (c.box == Box::Replications) platform::dialogScript().answers = {Answer::No};
    if (c.box == Box::Replications && !c.inForce) platform::dialogScript().answers.push_front(Answer::OK);
    if (c.command) {
        korvel::testing::userClick(f.control(c.command).widget());
        settle();
    } else {
        ASSERT_TRUE(typeAtFocus("\n"));
    }
    platform::dialogScript().answers.clear();

    std::vector<std::string> told = texts();
    if (c.box == Box::Replications) {
        // The question comes after any refusal, with the count it runs.
        ASSERT_FALSE(told.empty());
        const std::string count = c.inForce ? c.inForce : "500";
        EXPECT_NE(told.back().find("：  " + count + " 回"), std::string::npos) << told.back();
        told.pop_back();
        EXPECT_EQ(told, c.inForce ? std::vector<std::string>{} : std::vector<std::string>{kCountRefused});
        EXPECT_EQ(f.control("EDIT35").text(), count);
        return;
    }
    EXPECT_EQ(told, c.inForce ? std::vector<std::string>{} : std::vector<std::string>{kOutOfRange});
    EXPECT_EQ(inForce(), c.inForce ? c.inForce : before);
    EXPECT_EQ(numeric::trim(f.control(name).text()), inForce());
    // A command stores what it took.
    if (c.box == Box::PrecisionLimit && c.command) {
        EXPECT_EQ(numeric::trim(files::readSettingsFile(s.vscPath()).fields[files::VscField::PRECISION_LIMIT]),
                  c.inForce ? c.inForce : before);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, PasteIntoGraphWindows, ::testing::ValuesIn(kPastes),
                         [](const ::testing::TestParamInfo<PasteCase>& i) { return std::string(i.param.name); });

}  // namespace
