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
