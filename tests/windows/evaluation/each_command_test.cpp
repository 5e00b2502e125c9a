// Each command of the evaluation window after 0 left in the difference
// plot's 目盛間隔 (X) and a passing minimum left in its 最小値 (X): the 0 is
// told once and only its box comes back; the minimum is the user's, in force
// and stored, and the plot is drawn from it before the command goes on (its
// preview, its copy, its question), as its Enter would draw it. Every act
// goes in as a user's does, from OPEN on, whole numbers in the data.
#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"
#include "recorded_eval_fixture.h"

using platform::Answer;
using windows::graph::GraphForm;
using namespace korvel::testing::interval;

namespace {

using F = files::VscField;

class EachCommand : public RecordedEvaluation {
public:
    std::string stored(F::Id field) const
    {
        return numeric::trim(files::readSettingsFile(s.vscPath()).fields[field]);
    }
    static std::string shown(platform::FormWindow& e, const char* box)
    {
        return numeric::trim(e.control(box).text());
    }
};

TEST_F(EachCommand, ARefusalPutsBackItsOwnBoxAndWhatPassesIsDrawnBeforeTheCommandGoesOn)
{
    enum class Then { Stays, Preview, Goes };
    struct Row {
        const char* name;
        const char* command;
        Then then;
    };
    const Row rows[] = {
        {"Update", "BUTTON23", Then::Stays},       {"ResidualUpdate", "BUTTON24", Then::Stays},
        {"Print", "BUTTON22", Then::Preview},      {"Copy", "BUTTON49", Then::Stays},
        {"Accuracy", "CHECK3", Then::Stays},       {"Pick", "COMBO5", Then::Stays},
        {"EnterElsewhere", "EDIT30", Then::Stays}, {"Recalculation", "BUTTON25", Then::Stays},
        {"Return", "BUTTON21", Then::Goes},        {"CloseBox", "close", Then::Goes},
    };
    const DataSet& data = dataSets()[1];  // whole numbers
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        openFile("EACH" + std::to_string(n++) + ".CSV", fileBytes(data));
        GraphForm& g = graphWindow();
        platform::FormWindow& e = evaluation(g);
        const std::string interval = shown(e, "EDIT29");
        const std::string yInterval = shown(e, "EDIT30");
        ASSERT_NE(valueOf(shown(e, "EDIT28")), 100);
        typeOver(e, "EDIT29", "0");
        typeOver(e, "EDIT28", "100");
        harness.restartDialogs();
        // Every question of the command answered いいえ, and the plot as it
        // stands when the first comes.
        const size_t from = run.entries().size();
        bool drawnFromTheMinimum = false;
        bool asked = false;
        platform::dialogScript().whileShown = [&](const platform::ShownBox& b) {
            if (b.title == "BAD DATA") return;
            if (!std::exchange(asked, true))
                drawnFromTheMinimum = run.entries().size() > from && drawnAxes(run, kDifferenceBox, from).xLow == 100;
            platform::dialogScript().answers.push_front(b.title == "COPY" || b.title == "再計算" ? Answer::No
                                                                                                 : Answer::Yes);
        };
        const std::string command = r.command;
        if (command == "CHECK3") {
            tick(e, r.command);
        } else if (command == "COMBO5") {
            korvel::testing::userPickNext(static_cast<QComboBox*>(e.control(r.command).widget()));
        } else if (command == "EDIT30") {
            QApplication::setActiveWindow(&e);
            settle();
            ASSERT_TRUE(enterAsUser(e.control(r.command).widget(), yInterval));
        } else if (command == "close") {
            e.close();
        } else {
            press(e, r.command);
        }
        settle();
        platform::dialogScript().whileShown = nullptr;
        const std::vector<std::string> told = texts();
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front(), kOutOfRange);
        EXPECT_EQ(std::count(told.begin(), told.end(), std::string(kOutOfRange)), 1);
        EXPECT_EQ(stored(F::EVAL_DIFF_X_MIN), "100");
        EXPECT_EQ(stored(F::EVAL_DIFF_X_INTERVAL), interval);
        if (r.then == Then::Goes) {
            EXPECT_FALSE(s.windows.FORM3_OBJECT);
            if (windows::graph::graphForm(*w)) press(g, "BUTTON7");
            continue;
        }
        ASSERT_TRUE(s.windows.FORM3_OBJECT);
        EXPECT_EQ(shown(e, "EDIT29"), interval);
        EXPECT_EQ(shown(e, "EDIT28"), "100");
        const records::PlotScale::Box& minimum = *s.evalWindow.scales.shown.box("EDIT28");
        EXPECT_EQ(minimum.text, "100");
        EXPECT_TRUE(minimum.typed);
        EXPECT_FALSE(minimum.pending);
        if (asked) {
            EXPECT_TRUE(drawnFromTheMinimum) << "drawn before the question";
        }
        EXPECT_EQ(drawnAxes(run, kDifferenceBox, runStarts.back()).xLow, 100);
        if (r.then == Then::Preview) {
            ASSERT_TRUE(s.windows.FORM14_OBJECT);
            press(*s.windows.FORM14_OBJECT, "BUTTON63");  // RETURN
            QApplication::setActiveWindow(&e);
            settle();
        }
        press(e, "BUTTON21");
        press(g, "BUTTON7");
    }
}

}  // namespace
