// A side file the program wrote, saved again by a text editor, then OPEN as a
// user does it: whatever the editor left after the record (a line end after
// the end-of-file byte, line feeds for every line end, a blank line, blanks
// and tabs), the record is the one the program wrote. The graph window comes
// up by itself as the record says, shows the interval and the chart title
// stored, and its RETURN stores them again.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/side_files.h"
#include "windows/graph/graph_window.h"
#include "windows/graph/main_path_fixture.h"

using F = files::VscField;
using windows::graph::GraphForm;

namespace {

// Six pairs to 1037 in whole numbers.
const char* const kPairs = "1000,20\r\n1037,100\r\n980,60\r\n1010,50\r\n990,100\r\n1020,80\r\n";

class EditedSideFile : public korvel::testing::RecordedGraphFixture {};

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST_F(EditedSideFile, ARecordAnEditorSavedAgainOpensAsTheProgramWroteIt)
{
    const std::string csv = path("DATA_F/SIX.CSV"), vsc = path("DATA_F/SIX.VSC");
    // OPEN, GRAPH and RETURN write the record with every window's scales;
    // the user's interval and chart title go into it as the program stores them.
    openFile("SIX.CSV", kPairs);
    press(graphWindow(), "BUTTON7");
    files::SettingsFields stored = files::readSettingsFile(vsc).fields;
    ASSERT_FALSE(stored[F::MAIN_X_MIN].empty());
    ASSERT_FALSE(stored[F::GRAPH_DIFF_X_MIN].empty());
    stored[F::GRAPH_DIFF_X_INTERVAL] = "300";
    stored[F::GRAPH_TITLE] = "Lab run 12";
    ASSERT_TRUE(files::writeSettingsFile(vsc, stored));
    const std::string written = files::readAllBytes(vsc).value_or("");
    ASSERT_TRUE(written.ends_with("\"\r\n\x1A"));
    const std::string line = written.substr(0, written.size() - 3);

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"as the program wrote it", written},
        {"a line end after the end-of-file byte", written + "\r\n"},
        {"a line feed after the end-of-file byte", written + "\n"},
        {"line feeds throughout", line + "\n\x1A\n"},
        {"no end-of-file byte, a blank line", line + "\r\n\r\n"},
        {"blanks and tabs after the record, a line end last", line + " \t\r\n\x1A\r\n"},
        {"a line of blanks and tabs last", replaced(written, "\r\n", "\n") + "\n \t \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(vsc, std::ios::binary | std::ios::trunc) << c.bytes;
        s.app.CHANGE_COUNT = 0;
        s.data.SAVE_PROMPT_FLAG = 0;
        harness.restartDialogs();
        platform::dialogScript().files = {csv};
        press(*w, "BUTTON2");
        ASSERT_EQ(s.data.DATA_FILE_PATH, csv);

        // Nothing is said, and the graph window is up without GRAPH.
        std::vector<std::string> boxes;
        for (const platform::ShownBox& b : platform::dialogScript().shown)
            if (b.kind == "message") boxes.push_back(b.title + ": " + b.text);
        EXPECT_EQ(boxes, std::vector<std::string>{});
        GraphForm* g = windows::graph::graphForm(*w);
        ASSERT_TRUE(g && g->isVisible());
        EXPECT_EQ(g->text("EDIT18"), "300");
        EXPECT_EQ(g->text("EDIT17"), "Lab run 12");
        EXPECT_EQ(w->text("EDIT8"), stored[F::MAIN_X_MIN]);
        EXPECT_EQ(w->text("EDIT7"), stored[F::MAIN_X_INTERVAL]);

        // RETURN writes the user's values back, not the automatic ones.
        press(*g, "BUTTON7");
        const files::SettingsRead back = files::readSettingsFile(vsc);
        EXPECT_EQ(back.records, 1);
        EXPECT_EQ(back.fields[F::GRAPH_DIFF_X_INTERVAL], "300");
        EXPECT_EQ(back.fields[F::GRAPH_TITLE], "Lab run 12");
        EXPECT_EQ(back.fields, stored);
    }
}
