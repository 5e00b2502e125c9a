// A side file edited by hand, one of the evaluation window's own fields at a
// time, then OPEN, GRAPH and the graph window's 測定法の比較実験評価 with its
// はい answers, as a user does it: each stored field the window reads at its
// opening is judged as its box's Enter or its list's choice would judge it.
// A text the box or list would refuse reads as not stored, silently: the
// window opens as it does with the field blank, and every pair is on the
// axes it draws, none of them ending where it starts. A text the box takes
// reads as the value it is.
#include <cmath>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "recorded_eval_fixture.h"
#include "windows/graph/graph_window.h"

using F = files::VscField;
using windows::graph::GraphForm;
using namespace korvel::testing::interval;

namespace {

const char* const kBoxes[] = {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"};
const char* const kLists[] = {"COMBO5", "COMBO6", "COMBO7", "COMBO8"};
const char* const kQuestionTitle = "測定法の比較実験評価( Bootstrap )";

class EvalStoredFields : public RecordedEvaluation {
protected:
    // Sixty pairs in whole numbers from 12 to 897: the labels drawn are
    // whole numbers, each axis read from them.
    const DataSet& data = dataSets()[1];
    const std::string vsc = path("DATA_F/ALB.VSC");
    files::SettingsFields written{};  // as the program writes them after the window's RETURN

    void SetUp() override
    {
        RecordedEvaluation::SetUp();
        openFile("ALB.CSV", fileBytes(data));
        GraphForm& g = graphWindow();
        press(evaluation(g), "BUTTON21");
        press(g, "BUTTON7");
        const files::SettingsRead read = files::readSettingsFile(vsc);
        ASSERT_TRUE(read.found);
        written = read.fields;
        for (F::Id k : F::range(F::EVAL_RESID_X_MIN, F::EVAL_RESID_Y_DIVISIONS))
            ASSERT_FALSE(numeric::isBlank(written[k])) << F::number(k);
    }

    struct Seen {
        std::vector<std::string> boxes, lists;
        DrawnAxes difference, residual;
        records::PlotScale resid;       // the residuals the run drew
        std::vector<std::string> told;  // the messages shown, but for the question
    };

    // The side file written with `fields`, then OPEN of the pairs, GRAPH and
    // the evaluation window; both windows are left by RETURN.
    Seen openWith(const files::SettingsFields& fields)
    {
        Seen seen;
        EXPECT_TRUE(files::writeSettingsFile(vsc, fields));
        // Nothing of the last round is left to save: no offer comes at OPEN.
        s.app.CHANGE_COUNT = 0;
        s.data.SAVE_PROMPT_FLAG = 0;
        harness.restartDialogs();
        platform::dialogScript().files = {path("DATA_F/ALB.CSV")};
        press(*w, "BUTTON2");
        GraphForm* g = windows::graph::graphForm(*w);
        if (!g || !g->isVisible()) g = &graphWindow();
        const size_t runsBefore = runStarts.size();
        platform::FormWindow& e = evaluation(*g);
        EXPECT_EQ(runStarts.size(), runsBefore + 1);
        for (const char* b : kBoxes) seen.boxes.push_back(numeric::trim(e.control(b).text()));
        for (const char* l : kLists) seen.lists.push_back(e.control(l).text());
        seen.difference = drawnAxes(run, kDifferenceBox, runStarts.back());
        seen.residual = drawnAxes(run, kResidualBox, runStarts.back());
        seen.resid = s.evalWindow.scales.shown.residual;
        for (const platform::ShownBox& b : platform::dialogScript().shown)
            if (b.kind == "message" && b.title != kQuestionTitle) seen.told.push_back(b.title + ": " + b.text);
        press(e, "BUTTON21");
        press(*g, "BUTTON7");
        return seen;
    }

    files::SettingsFields with(F::Id field, const std::string& text) const
    {
        files::SettingsFields f = written;
        f[field] = text;
        return f;
    }

    // Every pair on the axes drawn, and the boxes and lists showing them:
    // the pair means and differences on the difference plot, the residuals
    // the run drew on the residual plot.
    void holdsThePairs(const Seen& seen) const
    {
        const auto v = [](const std::string& t) { return valueOf(t); };
        const DrawnAxes& d = seen.difference;
        EXPECT_LT(d.xLow, d.xHigh);
        EXPECT_GT(d.yHigh, 0);
        for (const auto& [x, y] : data.pairs) {
            EXPECT_GE((x + y) / 2, d.xLow) << x << "," << y;
            EXPECT_LE((x + y) / 2, d.xHigh) << x << "," << y;
            EXPECT_LE(std::fabs(x - y), d.yHigh) << x << "," << y;
        }
        EXPECT_DOUBLE_EQ(d.xLow, v(seen.boxes[0]));
        EXPECT_DOUBLE_EQ(d.xHigh - d.xLow, v(seen.boxes[1]) * v(seen.lists[0]));
        EXPECT_DOUBLE_EQ(d.yHigh, v(seen.boxes[2]) * v(seen.lists[1]));

        const DrawnAxes& r = seen.residual;
        EXPECT_LT(r.xLow, r.xHigh);
        EXPECT_GT(r.yHigh, 0);
        EXPECT_LE(r.xLow, seen.resid.xLow);
        EXPECT_GE(r.xHigh, seen.resid.xHigh);
        EXPECT_GE(r.yHigh, std::fabs(seen.resid.yLargest));
        EXPECT_DOUBLE_EQ(r.xLow, v(seen.boxes[3]));
        EXPECT_DOUBLE_EQ(r.xHigh - r.xLow, v(seen.boxes[4]) * v(seen.lists[2]));
        EXPECT_DOUBLE_EQ(r.yHigh, v(seen.boxes[5]) * v(seen.lists[3]));
    }
};

}  // namespace

TEST_F(EvalStoredFields, ATextNoBoxOrListWouldTakeReadsAsNotStored)
{
    const Seen good = openWith(written);
    EXPECT_EQ(good.told, std::vector<std::string>{});
    holdsThePairs(good);

    struct Row {
        F::Id field;
        std::vector<std::string> texts;
    };
    const std::vector<Row> rows{
        {F::EVAL_DIFF_X_MIN, {"abc", "2,5", "0.2z"}},
        {F::EVAL_DIFF_X_INTERVAL, {"0", "abc", "2,5", "2z", "-5"}},
        {F::EVAL_DIFF_X_DIVISIONS, {"-1", "abc", "1.5", "7"}},
        {F::EVAL_DIFF_Y_INTERVAL, {"0", "abc", "2z", "-5"}},
        {F::EVAL_DIFF_Y_DIVISIONS, {"-1", "abc", "4"}},
        {F::EVAL_RESID_X_MIN, {"abc", "2,5", "0.2z"}},
        {F::EVAL_RESID_X_INTERVAL, {"0", "abc", "2,5", "2z", "-5"}},
        {F::EVAL_RESID_X_DIVISIONS, {"-1", "abc", "1.5", "7"}},
        {F::EVAL_RESID_Y_INTERVAL, {"0", "abc", "2,5", "2z", "-5"}},
        {F::EVAL_RESID_Y_DIVISIONS, {"-1", "abc", "4"}},
    };
    for (const Row& row : rows) {
        const Seen reference = openWith(with(row.field, ""));
        SCOPED_TRACE("field " + std::to_string(F::number(row.field)));
        ASSERT_EQ(reference.told, std::vector<std::string>{});
        holdsThePairs(reference);
        for (const std::string& text : row.texts) {
            SCOPED_TRACE("'" + text + "'");
            const Seen seen = openWith(with(row.field, text));
            EXPECT_EQ(seen.told, std::vector<std::string>{});
            EXPECT_EQ(seen.boxes, reference.boxes);
            EXPECT_EQ(seen.lists, reference.lists);
            holdsThePairs(seen);
        }
    }
}

// Beside them, a text the box's Enter or the list's choice takes reads as the
// value it is: in its box or list, and on the axis drawn. The difference
// plot's fields are not among them: the graph window's button empties them,
// so that every opening starts from the graph window's scales.
TEST_F(EvalStoredFields, ATextTheBoxWouldTakeReadsAsStored)
{
    struct Row {
        F::Id field;
        std::string text;
        size_t shownAt;  // the box, or the list after the six boxes, that shows it
        std::string shown;
    };
    const Row rows[] = {
        {F::EVAL_RESID_X_MIN, " 10 ", 3, "10"},    {F::EVAL_RESID_X_INTERVAL, "200", 4, "200"},
        {F::EVAL_RESID_X_DIVISIONS, "2", 8, " 6"}, {F::EVAL_RESID_Y_INTERVAL, "2 ", 5, "2"},
        {F::EVAL_RESID_Y_DIVISIONS, "1", 9, " 6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("field " + std::to_string(F::number(row.field)) + " '" + row.text + "'");
        const Seen seen = openWith(with(row.field, row.text));
        EXPECT_EQ(seen.told, std::vector<std::string>{});
        EXPECT_EQ(row.shownAt < 6 ? seen.boxes[row.shownAt] : seen.lists[row.shownAt - 6], row.shown);
        holdsThePairs(seen);
    }
}
