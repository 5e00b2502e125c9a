// A text left in a scale box of the evaluation window waits as typed: a
// click into another box judges nothing, so that every key typed at once
// after it (Ctrl+A, a value, Enter) reaches the box clicked. Its Enter is a
// command: it judges the text left once, then commits its own box: refused,
// the text is told and the value in force comes back; too small, it is told
// and gives way to the least interval that holds the pairs; passing, it is
// the user's zoom. The next command, the update of the plot, has nothing
// left to judge. The box, the plot drawn and the side file then hold the
// same scale. Every act goes in as a user's does, from OPEN on, whole
// numbers in the data.
#include <QApplication>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"
#include "recorded_eval_fixture.h"

using windows::graph::GraphForm;
using namespace korvel::testing::interval;

namespace {

using F = files::VscField;

struct ScaleBox {
    const char* box;
    bool interval;
    bool residual;
    bool xAxis;
    const char* list;           // the division list of its axis
    const char* update;         // the update button of its plot
    files::VscField::Id field;  // where the window stores it
    const char* clicked;        // the other box clicked after the text is left
};

const ScaleBox kBoxes[] = {
    {"EDIT28", false, false, true, "COMBO5", "BUTTON23", F::EVAL_DIFF_X_MIN, "EDIT30"},
    {"EDIT29", true, false, true, "COMBO5", "BUTTON23", F::EVAL_DIFF_X_INTERVAL, "EDIT30"},
    {"EDIT30", true, false, false, "COMBO6", "BUTTON23", F::EVAL_DIFF_Y_INTERVAL, "EDIT29"},
    {"EDIT31", false, true, true, "COMBO7", "BUTTON24", F::EVAL_RESID_X_MIN, "EDIT30"},
    {"EDIT32", true, true, true, "COMBO7", "BUTTON24", F::EVAL_RESID_X_INTERVAL, "EDIT30"},
    {"EDIT33", true, true, false, "COMBO8", "BUTTON24", F::EVAL_RESID_Y_INTERVAL, "EDIT30"},
};

files::VscField::Id fieldOf(const std::string& box)
{
    for (const ScaleBox& b : kBoxes)
        if (box == b.box) return b.field;
    throw std::logic_error("no scale box " + box);
}

enum class Verdict { Refused, TooSmall, Passes };

// A text left, and what the update makes of it in a minimum box and in an
// interval box (the text the box then shows when it passes).
struct Left {
    const char* name;
    const char* typed;
    Verdict inMinimum;
    const char* minimumShown;
    Verdict inInterval;
    const char* intervalShown;
};

const Left kLeft[] = {
    {"Zero", "0", Verdict::Passes, "0", Verdict::Refused, nullptr},
    {"Emptied", "", Verdict::Passes, "0", Verdict::Refused, nullptr},
    {"HalfAUnit", "0.5", Verdict::Passes, "1", Verdict::TooSmall, nullptr},
    {"NotANumber", "2z", Verdict::Refused, nullptr, Verdict::Refused, nullptr},
    {"DecimalComma", "2,5", Verdict::Refused, nullptr, Verdict::Refused, nullptr},
    {"FarBeyond", "99999999", Verdict::Refused, nullptr, Verdict::Refused, nullptr},
    {"AZoom", "3", Verdict::Passes, "3", Verdict::Passes, "3"},
};

class LeftThenKeys : public RecordedEvaluation, public ::testing::WithParamInterface<std::tuple<size_t, size_t>> {
public:
    std::string stored(files::VscField::Id field) const
    {
        return numeric::trim(files::readSettingsFile(s.vscPath()).fields[field]);
    }
    static std::string shown(platform::FormWindow& e, const char* box)
    {
        return numeric::trim(e.control(box).text());
    }
};

TEST_P(LeftThenKeys, AClickJudgesNothingAndTheEnterAfterItJudgesTheTextLeftOnce)
{
    const ScaleBox& b = kBoxes[std::get<0>(GetParam())];
    const Left& left = kLeft[std::get<1>(GetParam())];
    const Verdict verdict = b.interval ? left.inInterval : left.inMinimum;
    const DataSet& data = dataSets()[1];  // whole numbers
    openFile("WHOLE.CSV", fileBytes(data));
    GraphForm& g = graphWindow();
    platform::FormWindow& e = evaluation(g);
    harness.restartDialogs();
    const std::string before = shown(e, b.box);
    const std::string clickedBefore = shown(e, b.clicked);
    const std::string clickedValue = std::to_string(int(valueOf(clickedBefore)) + 1);

    typeOver(e, b.box, left.typed);
    if (left.typed[0] == '\0') korvel::testing::userKey(e.control(b.box).widget(), Qt::Key_Delete);
    ASSERT_EQ(shown(e, b.box), left.typed);

    // The click into another box and the keys at once.
    QWidget* other = e.control(b.clicked).widget();
    korvel::testing::userClick(other, QPoint(5, 5));
    EXPECT_EQ(texts(), std::vector<std::string>{}) << "between the click and the keys";
    ASSERT_TRUE(other->hasFocus());
    korvel::testing::userKey(other, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    typeTo(QApplication::focusWidget(), clickedValue + "\n");
    const std::vector<std::string> told = texts();
    switch (verdict) {
    case Verdict::Refused: EXPECT_EQ(told, std::vector<std::string>{kOutOfRange}); break;
    case Verdict::TooSmall: EXPECT_EQ(told, std::vector<std::string>{kTooSmall}); break;
    case Verdict::Passes: EXPECT_EQ(told, std::vector<std::string>{}); break;
    }
    EXPECT_EQ(shown(e, b.clicked), clickedValue) << "every key reached the box clicked";
    EXPECT_EQ(stored(fieldOf(b.clicked)), clickedValue) << "its Enter stored it";

    // The next command: nothing is left to judge.
    harness.restartDialogs();
    const size_t drawnFrom = run.entries().size();
    press(e, b.update);
    EXPECT_EQ(texts(), std::vector<std::string>{});
    const std::string taken = shown(e, b.box);
    if (verdict == Verdict::Refused) {
        EXPECT_EQ(taken, before);
    } else if (verdict == Verdict::Passes) {
        EXPECT_EQ(taken, b.interval ? left.intervalShown : left.minimumShown);
    }
    EXPECT_EQ(shown(e, b.clicked), clickedValue);
    EXPECT_EQ(stored(b.field), taken);
    EXPECT_EQ(stored(fieldOf(b.clicked)), clickedValue);

    // The plot drawn by the command, on the scale the box shows.
    const DrawnAxes axes = drawnAxes(run, b.residual ? kResidualBox : kDifferenceBox, drawnFrom);
    const double value = valueOf(taken);
    const int divisions = int(valueOf(e.control(b.list).text()));
    if (!b.interval) {
        EXPECT_NEAR(axes.xLow, value, 1e-9);
    } else if (b.xAxis) {
        EXPECT_NEAR(axes.xHigh - axes.xLow, value * divisions, 1e-9);
    } else {
        EXPECT_NEAR(axes.yHigh, value * divisions, 1e-9);
    }
    if (verdict == Verdict::TooSmall) {
        const records::PlotScale& resid = s.evalWindow.scales.shown.residual;
        if (!b.residual && !b.xAxis) {
            EXPECT_GE(axes.yHigh, largestDifference(data.pairs));
        }
        if (!b.residual && b.xAxis) {
            EXPECT_GE(axes.xHigh, largestMean(data.pairs));
        }
        if (b.residual && b.xAxis) {
            EXPECT_GE(axes.xHigh, resid.xHigh);
        }
        if (b.residual && !b.xAxis) {
            EXPECT_GE(axes.yHigh, std::fabs(resid.yLargest));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoxEveryText, LeftThenKeys,
                         ::testing::Combine(::testing::Range(size_t(0), std::size(kBoxes)),
                                            ::testing::Range(size_t(0), std::size(kLeft))),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& i) {
                             return std::string(kBoxes[std::get<0>(i.param)].box) + "_" +
                                    kLeft[std::get<1>(i.param)].name;
                         });

}  // namespace
