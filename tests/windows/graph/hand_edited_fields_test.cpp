// A side file edited by hand, one field at a time, then OPEN (and GRAPH
// where OPEN does not go on into the graph window itself) as a user does
// it: each stored field a window reads is judged as its box's Enter or its
// list's choice would judge it. A text the box or list would refuse reads as
// not stored, silently: the boxes, the lists and every text the graph
// window draws are those of the side file with the field as the program
// reads it (the automatic scale, the default item, or the field empty), and
// every pair is on the axes drawn.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "main_path_fixture.h"
#include "platform/canvas.h"
#include "windows/graph/graph_window.h"

using F = files::VscField;
using windows::graph::GraphForm;

namespace {

// Six pairs to 1037 in whole numbers: their means run from 510 to 568.5,
// far from the X axis of the scatter plot's 0, and a step of 1 on the
// difference plot would leave every mean off it.
const char* const kPairs = "1000,20\r\n1037,100\r\n980,60\r\n1010,50\r\n990,100\r\n1020,80\r\n";
constexpr double kXMin = 980, kXMax = 1037, kYMin = 20, kYMax = 100;
constexpr double kMeanMin = 510, kMeanMax = 568.5, kLargestDiff = 980;

class HandEditedFields : public korvel::testing::RecordedGraphFixture {
protected:
    const std::string vsc = path("DATA_F/six.VSC");
    files::SettingsFields written{};  // as the program writes them after OPEN, GRAPH and RETURN

    void SetUp() override
    {
        RecordedGraphFixture::SetUp();
        openFile("six.CSV", kPairs);
        GraphForm& g = graphWindow();
        press(g, "BUTTON7");
        const files::SettingsRead read = files::readSettingsFile(vsc);
        ASSERT_TRUE(read.found);
        written = read.fields;
        // A scale the program chose and stored for these pairs, in every window.
        ASSERT_FALSE(numeric::isBlank(written[F::MAIN_X_MIN]));
        ASSERT_FALSE(numeric::isBlank(written[F::GRAPH_DIFF_X_MIN]));
        ASSERT_FALSE(numeric::isBlank(written[F::GRAPH_DIFF_X_INTERVAL]));
    }

    struct Seen {
        std::vector<std::string> main, graph;
        std::vector<QString> drawn;
        std::vector<std::string> boxes;  // the messages shown
    };

    // The side file written with `fields`, then OPEN of the pairs and, where
    // OPEN does not go on into it, GRAPH; the graph window is left by RETURN.
    Seen openWith(const files::SettingsFields& fields)
    {
        EXPECT_TRUE(files::writeSettingsFile(vsc, fields));
        Seen seen = openSix();
        GraphForm* g = windows::graph::graphForm(*w);
        if (!g || !g->isVisible()) g = &graphWindow();
        seeGraph(seen, *g);
        press(*g, "BUTTON7");
        return seen;
    }

    // OPEN of the pairs, the main window's scale as it shows it.
    Seen openSix()
    {
        Seen seen;
        // Nothing of the last round is left to save: no offer comes at OPEN.
        s.app.CHANGE_COUNT = 0;
        s.data.SAVE_PROMPT_FLAG = 0;
        harness.restartDialogs();
        drawn.clearRecord();
        platform::dialogScript().files = {path("DATA_F/six.CSV")};
        press(*w, "BUTTON2");
        for (const char* b : {"EDIT8", "EDIT7", "EDIT10", "EDIT13", "EDIT12", "EDIT15"})
            seen.main.push_back(w->text(b));
        seen.main.push_back(w->control("COMBO1").text());
        return seen;
    }

    // The graph window's scale boxes and lists, what it drew and the boxes
    // shown so far.
    void seeGraph(Seen& seen, GraphForm& g)
    {
        for (const char* b : {"EDIT20", "EDIT18", "EDIT19", "EDIT22"}) seen.graph.push_back(g.text(b));
        for (const char* c : {"COMBO2", "COMBO3", "COMBO4"}) seen.graph.push_back(g.control(c).text());
        seen.drawn = drawn.texts();
        seen.boxes.clear();
        for (const platform::ShownBox& b : platform::dialogScript().shown)
            if (b.kind == "message") seen.boxes.push_back(b.title + ": " + b.text);
    }

    static double value(const std::string& t) { return numeric::readValue(t, numeric::Overflow::Zero); }

    // Every pair on the axes the boxes show: the monitor plot's and the
    // difference plot's, neither axis ending where it starts.
    static void holdsThePairs(const Seen& seen)
    {
        const double xMin = value(seen.main[0]), xMax = value(seen.main[2]);
        const double yMin = value(seen.main[3]), yMax = value(seen.main[5]);
        EXPECT_LT(xMin, xMax);
        EXPECT_LT(yMin, yMax);
        EXPECT_LE(xMin, kXMin);
        EXPECT_GE(xMax, kXMax);
        EXPECT_LE(yMin, kYMin);
        EXPECT_GE(yMax, kYMax);
        const double dMin = value(seen.graph[0]), dStep = value(seen.graph[1]);
        const double dMax = dMin + dStep * value(seen.graph[4]);
        EXPECT_GT(dStep, 0);
        EXPECT_LE(dMin, kMeanMin);
        EXPECT_GE(dMax, kMeanMax);
        EXPECT_GE(value(seen.graph[2]) * value(seen.graph[5]), kLargestDiff);
        EXPECT_GT(value(seen.graph[3]), 0);
    }
};

}  // namespace

TEST_F(HandEditedFields, ATextNoBoxOrListWouldTakeReadsAsNotStored)
{
    // The scales the program gives these pairs where none is stored.
    files::SettingsFields none = written;
    for (F::Id k : F::range(F::MAIN_X_MIN, F::MAIN_DIVISIONS)) none[k].clear();
    for (F::Id k : F::range(F::GRAPH_DIFF_X_MIN, F::GRAPH_RESID_Y_DIVISIONS)) none[k].clear();
    const Seen automatic = openWith(none);
    EXPECT_EQ(automatic.boxes, std::vector<std::string>{});
    holdsThePairs(automatic);
    const Seen good = openWith(written);
    EXPECT_EQ(good.boxes, std::vector<std::string>{});
    holdsThePairs(good);
    // The program stored its own scale: the automatic one, in whole numbers.
    EXPECT_EQ(automatic.graph, good.graph);

    // Fields as they read when not stored: the graph window's scale the
    // automatic one (a minimum with its interval), its lists their default
    // items, the main window's division choice and decimals as if blank.
    const auto asAutomatic = [&](std::initializer_list<std::pair<F::Id, int>> fieldAndBox) {
        files::SettingsFields f = written;
        for (const auto& [field, box] : fieldAndBox) f[field] = automatic.graph[size_t(box)];
        return f;
    };
    const auto with = [&](F::Id field, const std::string& text) {
        files::SettingsFields f = written;
        f[field] = text;
        return f;
    };
    const files::SettingsFields xAutomatic = asAutomatic({{F::GRAPH_DIFF_X_MIN, 0}, {F::GRAPH_DIFF_X_INTERVAL, 1}});
    // A division count no item holds: the list's default item, and the scale
    // stored beside it, made for other divisions, not stored either: the
    // automatic one for the default item, drawn as that scale stored with
    // its count would be.
    const auto defaultItem = [&](F::Id divisions, const char* item, std::initializer_list<F::Id> scale) {
        files::SettingsFields f = with(divisions, item);
        for (F::Id k : scale) f[k].clear();
        return f;
    };
    files::SettingsFields xAutomaticForDefault = with(F::GRAPH_DIFF_X_DIVISIONS, "0");
    {
        const Seen refused = openWith(with(F::GRAPH_DIFF_X_DIVISIONS, "abc"));
        EXPECT_EQ(refused.graph[4], " 4");
        EXPECT_NE(refused.graph[1], written[F::GRAPH_DIFF_X_INTERVAL]);
        holdsThePairs(refused);
        xAutomaticForDefault[F::GRAPH_DIFF_X_MIN] = refused.graph[0];
        xAutomaticForDefault[F::GRAPH_DIFF_X_INTERVAL] = refused.graph[1];
    }
    // A main scale stored beside a division choice of none: read as a main
    // scale not stored, which the program treats as a scale made for other
    // pairs (as a stored interval of 0, long judged so).
    const files::SettingsFields mainRefused = with(F::MAIN_X_INTERVAL, "0");

    struct Row {
        F::Id field;
        std::vector<std::string> texts;
        files::SettingsFields readsAs;
    };
    const std::vector<Row> rows{
        {F::MAIN_DIVISIONS, {"-1"}, mainRefused},
        {F::MAIN_DIVISIONS, {"abc", "2z", "1.5", "7"}, with(F::MAIN_DIVISIONS, "")},
        {F::GRAPH_DIFF_X_MIN, {"abc", "2,5", "0.2z"}, xAutomatic},
        {F::GRAPH_DIFF_X_INTERVAL, {"0", "", "abc", "2,5", "2z", "-5"}, xAutomatic},
        {F::GRAPH_DIFF_X_DIVISIONS, {"abc", "-1", "1.5"}, xAutomaticForDefault},
        {F::GRAPH_DIFF_Y_INTERVAL, {"0", "", "abc", "2z", "-5"}, asAutomatic({{F::GRAPH_DIFF_Y_INTERVAL, 2}})},
        {F::GRAPH_DIFF_Y_DIVISIONS, {"abc", "-1"}, defaultItem(F::GRAPH_DIFF_Y_DIVISIONS, "3", {F::GRAPH_DIFF_Y_INTERVAL})},
        {F::GRAPH_RESID_Y_INTERVAL, {"0", "", "abc", "0.2z"}, asAutomatic({{F::GRAPH_RESID_Y_INTERVAL, 3}})},
        {F::GRAPH_RESID_Y_DIVISIONS,
         {"abc", "-1"},
         defaultItem(F::GRAPH_RESID_Y_DIVISIONS, "0", {F::GRAPH_RESID_Y_INTERVAL})},
        {F::DECIMAL_PLACES_SETTING, {"abc", "2z", "2.5"}, with(F::DECIMAL_PLACES_SETTING, "")},
    };
    for (const Row& row : rows) {
        const Seen reference = openWith(row.readsAs);
        ASSERT_EQ(reference.boxes, std::vector<std::string>{});
        for (const std::string& text : row.texts) {
            SCOPED_TRACE("field " + std::to_string(F::number(row.field)) + " '" + text + "'");
            const Seen seen = openWith(with(row.field, text));
            EXPECT_EQ(seen.boxes, std::vector<std::string>{});
            EXPECT_EQ(seen.main, reference.main);
            EXPECT_EQ(seen.graph, reference.graph);
            EXPECT_EQ(seen.drawn, reference.drawn);
            holdsThePairs(seen);
        }
    }
}

// Beside them, a text each box's Enter takes reads as the value it is: the
// stored scale, in the boxes and on the axes drawn.
TEST_F(HandEditedFields, ATextTheBoxWouldTakeReadsAsStored)
{
    struct Row {
        F::Id field;
        std::string text;
        size_t box;  // the graph window's box or list that shows it
        std::string shown;
    };
    const Row rows[] = {
        {F::GRAPH_DIFF_X_MIN, " 500 ", 0, "500"},  {F::GRAPH_DIFF_X_INTERVAL, "20", 1, "20"},
        {F::GRAPH_DIFF_X_DIVISIONS, "1", 4, " 5"}, {F::GRAPH_DIFF_Y_INTERVAL, "250", 2, "250"},
        {F::GRAPH_DIFF_Y_DIVISIONS, "2", 5, " 8"}, {F::GRAPH_RESID_Y_INTERVAL, "2 ", 3, "2"},
        {F::GRAPH_RESID_Y_DIVISIONS, "3", 6, "10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("field " + std::to_string(F::number(row.field)) + " '" + row.text + "'");
        files::SettingsFields f = written;
        f[row.field] = row.text;
        const Seen seen = openWith(f);
        EXPECT_EQ(seen.boxes, std::vector<std::string>{});
        EXPECT_EQ(seen.graph[row.box], row.shown) << testing::PrintToString(seen.graph);
        // Its axis as drawn: the text at the axis's end is that of the value
        // stored, with the divisions its list shows.
        if (row.box < 4) {
            const std::vector<std::string>& b = seen.graph;
            const double end = row.box == 0   ? value(b[0])
                               : row.box == 1 ? value(b[0]) + value(b[1]) * value(b[4])
                               : row.box == 2 ? value(b[2]) * value(b[5])
                                              : value(b[3]) * value(b[6]);
            const QString endText = QString::number(end, 'f', 0);
            EXPECT_NE(std::find_if(seen.drawn.begin(), seen.drawn.end(),
                                   [&](const QString& t) { return t.trimmed() == endText; }),
                      seen.drawn.end())
                << endText.toStdString();
        }
    }
}

// A main-window minimum no box would take reads as no stored scale at OPEN,
// and the graph window's scales stored beside it were made for that scale:
// they give way too. Kept, the first redraw of a setting the user changes
// afterwards (a title's Enter) would open the graph window on its own, as
// the redraw of an OPEN that went on to it does.
TEST_F(HandEditedFields, AMinimumNoBoxWouldTakeLeavesTheGraphWindowToTheUser)
{
    for (const char* text : {"abc", "2,5", "1E15", "0.2z"}) {
        SCOPED_TRACE(std::string("field 3 '") + text + "'");
        files::SettingsFields f = written;
        f[F::MAIN_X_MIN] = text;
        ASSERT_TRUE(files::writeSettingsFile(vsc, f));
        s.app.CHANGE_COUNT = 0;
        s.data.SAVE_PROMPT_FLAG = 0;
        harness.restartDialogs();
        platform::dialogScript().files = {path("DATA_F/six.CSV")};
        press(*w, "BUTTON2");
        const GraphForm* g = windows::graph::graphForm(*w);
        ASSERT_FALSE(g && g->isVisible());
        ASSERT_TRUE(enterAsUser(w->control("EDIT11").widget(), "Glucose"));
        g = windows::graph::graphForm(*w);
        EXPECT_FALSE(g && g->isVisible());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->text("EDIT14"), "Glucose");
        // The graph window opens when the user asks for it, on scales that
        // hold these pairs.
        GraphForm& asked = graphWindow();
        EXPECT_TRUE(asked.isVisible());
        press(asked, "BUTTON7");
    }
}

// A record of another length than the 28 fields every writer writes, as a
// text editor leaves it: read by position, each field after the change
// would be another's (the decimals as the chart title, a division index as
// an interval, λ as the precision limit). It is no stored setting at all:
// OPEN, every window's boxes and drawing and what their RETURN stores are
// those of the pairs with no side file, nothing is said, and the graph
// window waits for GRAPH.
TEST_F(HandEditedFields, ARecordOfAnotherLengthIsNoStoredSetting)
{
    // Pairs correlated enough for the evaluation window, whose fields are
    // stored too, with scales of their own.
    std::filesystem::remove(vsc);
    openFile("six.CSV",
             "1000,1012\r\n1037,1040\r\n980,985\r\n1010,1003\r\n990,1001\r\n1020,1030\r\n"
             "1050,1046\r\n1005,1011\r\n");
    {
        GraphForm& g = graphWindow();
        press(evaluation(g), "BUTTON21");
        press(g, "BUTTON7");
    }
    const std::string record = files::readAllBytes(vsc).value_or("");
    const std::string lineEnd = "\r\n\x1A";
    ASSERT_TRUE(record.ends_with("\"" + lineEnd));
    // The fields' texts: none of the program's holds a quote.
    std::vector<std::string> f;
    const std::string line = record.substr(1, record.size() - 2 - lineEnd.size());
    for (size_t at = 0, end; at <= line.size(); at = end + 3) {
        end = std::min(line.find("\",\"", at), line.size());
        f.push_back(line.substr(at, end - at));
    }
    ASSERT_EQ(f.size(), 28u);
    ASSERT_FALSE(numeric::isBlank(f[F::EVAL_RESID_X_INTERVAL]));
    const auto quoted = [](const std::vector<std::string>& fields) {
        std::string out;
        for (const std::string& t : fields) out += (out.empty() ? "\"" : ",\"") + t + "\"";
        return out;
    };
    std::vector<std::string> deleted = f, extra = f;
    deleted.erase(deleted.begin() + F::GRAPH_DIFF_X_INTERVAL);
    extra.push_back("1");
    const std::vector<std::string> before(f.begin(), f.begin() + F::GRAPH_DIFF_X_INTERVAL);
    const std::vector<std::string> after(f.begin() + F::GRAPH_DIFF_X_INTERVAL + 1, f.end());
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"field 9 deleted", quoted(deleted) + lineEnd},
        {"field 9 written 2,5 unquoted", quoted(before) + ",2,5," + quoted(after) + lineEnd},
        {"a field added at the end", quoted(extra) + lineEnd},
        {"cut short in field 20",
         quoted({f.begin(), f.begin() + F::EVAL_DIFF_Y_INTERVAL}) + ",\"" + f[F::EVAL_DIFF_Y_INTERVAL].substr(0, 1)},
        {"a whole record, then one with field 9 deleted", quoted(f) + "\r\n" + quoted(deleted) + lineEnd},
    };

    // OPEN, GRAPH, the evaluation window, both RETURNs: what the user sees
    // and what the file holds after.
    struct Looked {
        Seen seen;
        bool graphOnItsOwn = false;
        std::string chartTitle, limit, limitBox;
        std::vector<std::string> eval;
        std::vector<QString> evalDrawn;
        std::string stored;
    };
    const auto look = [&](const std::optional<std::string>& bytes) {
        Looked l;
        if (bytes) std::ofstream(vsc, std::ios::binary | std::ios::trunc) << *bytes;
        else std::filesystem::remove(vsc);
        l.seen = openSix();
        const GraphForm* opened = windows::graph::graphForm(*w);
        l.graphOnItsOwn = opened && opened->isVisible();
        GraphForm& g = l.graphOnItsOwn ? *windows::graph::graphForm(*w) : graphWindow();
        seeGraph(l.seen, g);
        l.chartTitle = g.text("EDIT17");
        l.limit = s.graphWindow.PRECISION_LIMIT;
        l.limitBox = g.text("EDIT56");
        platform::FormWindow& e = evaluation(g);
        for (const char* b : {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"})
            l.eval.push_back(e.control(b).text());
        for (const char* c : {"COMBO5", "COMBO6", "COMBO7", "COMBO8"}) l.eval.push_back(e.control(c).text());
        l.evalDrawn = drawn.texts();
        press(e, "BUTTON21");
        press(g, "BUTTON7");
        l.stored = files::readAllBytes(vsc).value_or("<none>");
        return l;
    };
    const Looked none = look(std::nullopt);
    ASSERT_FALSE(none.graphOnItsOwn);
    ASSERT_EQ(none.seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(none.chartTitle, "相関性：X-axis vs Y-axis");
    EXPECT_EQ(none.limit, "");
    const files::SettingsRead written = files::readSettingsFile(vsc);
    EXPECT_EQ(written.records, 1);
    EXPECT_EQ(written.fields[F::GRAPH_TITLE], "相関性：X-axis vs Y-axis");
    EXPECT_EQ(written.fields[F::LAMBDA_TEXT], "1.00");
    EXPECT_EQ(written.fields[F::PRECISION_LIMIT], "");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const files::SettingsRead damaged = [&] {
            std::ofstream(vsc, std::ios::binary | std::ios::trunc) << c.bytes;
            return files::readSettingsFile(vsc);
        }();
        EXPECT_TRUE(damaged.found);
        EXPECT_EQ(damaged.records, 0);
        EXPECT_EQ(damaged.fields, files::SettingsFields{});

        const Looked seen = look(c.bytes);
        EXPECT_FALSE(seen.graphOnItsOwn);
        EXPECT_EQ(seen.seen.boxes, std::vector<std::string>{});
        EXPECT_EQ(seen.seen.main, none.seen.main);
        EXPECT_EQ(seen.seen.graph, none.seen.graph);
        EXPECT_EQ(seen.seen.drawn, none.seen.drawn);
        EXPECT_EQ(seen.chartTitle, none.chartTitle);
        EXPECT_EQ(seen.limit, "");
        EXPECT_EQ(seen.limitBox, "");
        EXPECT_EQ(seen.eval, none.eval);
        EXPECT_EQ(seen.evalDrawn, none.evalDrawn);
        // The next store writes one whole record, the one written where no
        // side file was.
        EXPECT_EQ(seen.stored, none.stored);
    }
}
