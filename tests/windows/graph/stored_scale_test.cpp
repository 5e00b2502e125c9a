// Scale values the program stored itself (in the side file, or in the boxes
// its own redraws fill) never hold the user in the graph window: whatever a
// redraw shows passes the check the window's commands run.
#include "graph_fixture.h"

#include "core/files/side_files.h"
#include "windows/main/filecmd/file_commands.h"

using korvel::testing::GraphFixture;
using F = files::VscField;

namespace {

class StoredScaleTest : public GraphFixture {
protected:
    std::string csv = path("DATA_F/abc.CSV");

    static void writePairs(const std::string& file, const std::vector<std::pair<std::string, std::string>>& pairs)
    {
        std::string bytes;
        for (const auto& [x, y] : pairs) bytes += x + "," + y + "\r\n";
        writeBytes(file, bytes);
    }

    // A side file as a session with the graph window leaves it.
    static files::SettingsFields goodSideFile()
    {
        files::SettingsFields f{};
        const char* values[] = {"X", "Y", "0.0", "3.0", "0.0", "3.0", "1", "0.0", "3.0", "1", "1.0", "3", "1.0",  "0",
                                "",  "1", "",    "",    "",    "",    "",  "",    "",    "",  "",    "",  "1.00", ""};
        for (F::Id k : F::all()) f[k] = values[k];
        return f;
    }

    // Opens the data file through OPEN (its calculation goes on into the
    // graph window when the side file says so) and then GRAPH when needed.
    windows::graph::GraphForm* openIntoGraph()
    {
        s.app.CHANGE_COUNT = 0;
        s.data.SAVE_PROMPT_FLAG = 0;
        platform::dialogScript().files.push_back(csv);
        windows::main::filecmd::BUTTON2_ON(*w);
        if (!windows::graph::graphForm(*w)) {
            w->setText("EDIT34", s.stats.LAMBDA_TEXT);
            windows::graph::BUTTON4_ON(*w);
        }
        return windows::graph::graphForm(*w);
    }

    int badData() const
    {
        int n = 0;
        for (const auto& b : platform::dialogScript().shown)
            if (b.kind == "message" && b.title == "BAD DATA") ++n;
        return n;
    }
};

const std::vector<std::pair<std::string, std::string>> kPairs{{"3.2", "3.4"}, {"5.1", "5.0"},   {"7.7", "7.9"},
                                                              {"9.0", "8.8"}, {"12.0", "12.0"}, {"10.4", "10.1"}};

}  // namespace

TEST_F(StoredScaleTest, ABadStoredScaleValueReadsAsNotStored)
{
    const std::string nines(2000, '9');
    struct Case {
        std::vector<F::Id> fields;
        std::string value;
        bool graphScalesStored;  // else fields 8 to 14 are blank: the window draws from the main scales
    };
    std::vector<Case> cases;
    for (F::Id f :
         {F::GRAPH_DIFF_X_MIN, F::GRAPH_DIFF_X_INTERVAL, F::GRAPH_DIFF_Y_INTERVAL, F::GRAPH_RESID_Y_INTERVAL})
        for (const std::string& v : {std::string("1D300"), std::string("1E-300"), nines, std::string("-1D300")})
            cases.push_back({{f}, v, true});
    for (F::Id f : {F::MAIN_X_MIN, F::MAIN_X_INTERVAL, F::MAIN_Y_MIN, F::MAIN_Y_INTERVAL})
        for (const std::string& v : {std::string("1D300"), std::string("1E-300"), nines})
            for (bool graphScales : {true, false}) cases.push_back({{f}, v, graphScales});
    std::vector<F::Id> all;
    for (F::Id f : F::all()) all.push_back(f);
    cases.push_back({all, "-1", true});

    for (const Case& c : cases) {
        SCOPED_TRACE("field " + std::to_string(F::number(c.fields.front())) + " '" + c.value.substr(0, 8) + "'" +
                     (c.graphScalesStored ? "" : " without graph scales"));
        writePairs(csv, kPairs);
        files::SettingsFields f = goodSideFile();
        if (!c.graphScalesStored)
            for (F::Id k : F::range(F::GRAPH_DIFF_X_MIN, F::GRAPH_RESID_Y_DIVISIONS)) f[k].clear();
        for (F::Id k : c.fields) f[k] = c.value;
        EXPECT_TRUE(files::writeSettingsFile(path("DATA_F/abc.VSC"), f));
        windows::graph::GraphForm* g = openIntoGraph();
        ASSERT_TRUE(g);
        harness.restartDialogs();
        // No command is refused: what the window shows is what it drew.
        windows::graph::BUTTON9_ON(*g);
        ASSERT_TRUE(windows::graph::graphForm(*w));
        windows::graph::BUTTON9_ON(*windows::graph::graphForm(*w));
        windows::graph::BUTTON10_ON(*windows::graph::graphForm(*w));
        EXPECT_EQ(badData(), 0);
        for (const char* box : {"EDIT18", "EDIT19", "EDIT20", "EDIT22"})
            EXPECT_EQ(windows::graph::graphForm(*w)->text(box).find('%'), std::string::npos) << box;
        windows::graph::BUTTON7_ON(*windows::graph::graphForm(*w));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(badData(), 0);
        windows::graph::unloadGraphWindow(*w);
    }
}

// A scale field the window cannot use reads as not stored: its axis is drawn
// to the automatic scale the window draws with the graph fields blank, which
// holds every pair. A stored 0 keeps its own reading: a minimum of 0, and an
// interval taken from its box (empty at opening, so 0.1 at one decimal).
TEST_F(StoredScaleTest, ABadStoredScaleDrawsTheAutomaticScale)
{
    // Differences up to 2.3 and a main X scale from 2.0: the automatic
    // scales differ from what a box read as 0 gives.
    const std::vector<std::pair<std::string, std::string>> pairs{{"3.2", "4.4"}, {"5.1", "3.0"},   {"7.7", "9.9"},
                                                                 {"9.0", "6.8"}, {"12.0", "13.5"}, {"10.4", "8.1"}};
    const char* const kBoxes[] = {"EDIT20", "EDIT18", "EDIT19", "EDIT22"};
    using Boxes = std::array<std::string, 4>;
    const auto open = [&](const std::vector<F::Id>& fields, const std::string& value, bool blankGraphFields) {
        writePairs(csv, pairs);
        files::SettingsFields f = goodSideFile();
        f[F::MAIN_X_MIN] = "2.0";
        if (blankGraphFields)
            for (F::Id k : F::range(F::GRAPH_DIFF_X_MIN, F::GRAPH_RESID_Y_DIVISIONS)) f[k].clear();
        for (F::Id k : fields) f[k] = value;
        EXPECT_TRUE(files::writeSettingsFile(path("DATA_F/abc.VSC"), f));
        windows::graph::GraphForm* g = openIntoGraph();
        Boxes shown;
        if (g)
            for (size_t i = 0; i < shown.size(); ++i) shown[i] = g->text(kBoxes[i]);
        windows::graph::unloadGraphWindow(*w);
        return shown;
    };

    // The automatic scales: X 2.0 by 3.0 over five divisions, Y 0.3 over
    // ten: every mean (3.8 to 12.75) and difference (up to 2.3) inside.
    const Boxes automatic = open({}, "", true);
    ASSERT_EQ(automatic, (Boxes{"2.0", "3.0", "0.3", "0.4"}));
    const Boxes good = open({}, "", false);
    ASSERT_EQ(good, (Boxes{"0.0", "3.0", "1.0", "1.0"}));

    const std::string nines(2000, '9');
    struct Axis {
        std::vector<F::Id> fields;
        std::vector<size_t> boxes;  // the boxes of the axis the fields scale
    };
    const Axis axes[] = {
        {{F::GRAPH_DIFF_X_MIN}, {0, 1}},
        {{F::GRAPH_DIFF_X_INTERVAL}, {0, 1}},
        {{F::GRAPH_DIFF_Y_INTERVAL}, {2}},
        {{F::GRAPH_RESID_Y_INTERVAL}, {3}},
        {{F::GRAPH_DIFF_X_MIN, F::GRAPH_DIFF_X_INTERVAL, F::GRAPH_DIFF_Y_INTERVAL, F::GRAPH_RESID_Y_INTERVAL},
         {0, 1, 2, 3}}};
    // A nonzero interval too small to draw ("1E-300") is no interval either.
    const std::vector<std::string> unusable{"1D300", "-1D300", nines, "1D309"};
    for (const Axis& a : axes) {
        std::vector<std::string> values = unusable;
        if (a.fields.front() != F::GRAPH_DIFF_X_MIN || a.fields.size() > 1) values.push_back("1E-300");
        for (const std::string& v : values) {
            SCOPED_TRACE("field " + std::to_string(F::number(a.fields.front())) + " of " +
                         std::to_string(a.fields.size()) + " '" + v.substr(0, 8) + "'");
            const Boxes shown = open(a.fields, v, false);
            for (size_t i = 0; i < shown.size(); ++i) {
                const bool onAxis = std::find(a.boxes.begin(), a.boxes.end(), i) != a.boxes.end();
                EXPECT_EQ(shown[i], onAxis ? automatic[i] : good[i]) << kBoxes[i];
            }
        }
    }
    // As a minimum it is one of practically 0, as its box shows.
    EXPECT_EQ(open({F::GRAPH_DIFF_X_MIN}, "1E-300", false), good);

    // A stored 0 (a text that reads as 0 included).
    for (const std::string& zero : {std::string("0"), std::string("abc")}) {
        SCOPED_TRACE("'" + zero + "'");
        EXPECT_EQ(open({F::GRAPH_DIFF_X_MIN}, zero, false), good);
        EXPECT_EQ(open({F::GRAPH_DIFF_Y_INTERVAL}, zero, false), (Boxes{"0.0", "3.0", "0.1", "1.0"}));
        EXPECT_EQ(open({F::GRAPH_RESID_Y_INTERVAL}, zero, false), (Boxes{"0.0", "3.0", "1.0", "0.1"}));
    }
}
