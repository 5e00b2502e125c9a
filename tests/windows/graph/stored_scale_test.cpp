// Scale values the program stored itself (in the side file, or in the boxes
// its own redraws fill) never hold the user in the graph window: whatever a
// redraw shows passes the check the window's commands run.
#include "graph_fixture.h"

#include <map>
#include <span>

#include "core/files/side_files.h"
#include "core/numeric/number_read.h"
#include "windows/main/filecmd/file_commands.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "windows/evaluation/eval_open.h"
#include "windows/main/filecmd/file_support.h"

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
    // As a minimum it is no number a box takes either (an exponent): its
    // axis takes the automatic scale, as for "abc".
    EXPECT_EQ(open({F::GRAPH_DIFF_X_MIN}, "1E-300", false), (Boxes{automatic[0], automatic[1], good[2], good[3]}));

    // A text the box's Enter would refuse, as a text editor leaves it: no
    // number to its end, and an interval blank or 0. Its axis takes the
    // automatic scale, never a step nobody typed (1, or 0.1 at one
    // decimal) that leaves the pairs off the plot, nor one running
    // backwards (no writer stores an interval below 0: Enter takes its
    // size). A stored 0 or -2.5 is a minimum the box takes, and a blank
    // minimum leaves the window on the main window's X scale, which is the
    // automatic one here.
    struct Row {
        std::string text;
        std::string minimumShown;  // a minimum the box takes: as it shows it; else none
    };
    const Row rows[] = {{"0", "0.0"}, {"", ""},   {"abc", ""},  {"2,5", ""},
                        {"2z", ""},   {"0.2z", ""}, {"-2.5", "-2.5"}};
    for (const Row& row : rows)
        for (const Axis& a : std::span(axes).first(4)) {
            SCOPED_TRACE("field " + std::to_string(F::number(a.fields.front())) + " '" + row.text + "'");
            Boxes expected = good;
            for (size_t i : a.boxes) expected[i] = automatic[i];
            if (a.fields.front() == F::GRAPH_DIFF_X_MIN && !row.minimumShown.empty())
                expected = {row.minimumShown, good[1], good[2], good[3]};
            EXPECT_EQ(open(a.fields, row.text, false), expected);
        }
    // A number the box's Enter takes stands beside them: the stored scale.
    EXPECT_EQ(open({F::GRAPH_DIFF_X_INTERVAL}, "2.5 ", false), (Boxes{"0.0", "2.5", "1.0", "1.0"}));
    EXPECT_EQ(open({F::GRAPH_DIFF_Y_INTERVAL}, "0.5", false), (Boxes{"0.0", "3.0", "0.5", "1.0"}));
}

// Every stored number of the side file, damaged or hand-edited, reads by its
// field's one rule in every window that reads it (OPEN into the main window,
// the graph window, the evaluation window over it): each row names the text
// it reads as, and the windows show what they show for that text. No box
// comes up (an overflow in a 16-bit field beeps), no run ends on what a field
// holds, and OPEN alone writes nothing.
TEST_F(StoredScaleTest, EveryStoredNumberReadsByItsFieldsRule)
{
    const std::vector<std::pair<std::string, std::string>> pairs{{"3.2", "4.4"}, {"5.1", "3.0"},   {"7.7", "9.9"},
                                                                 {"9.0", "6.8"}, {"12.0", "13.5"}, {"10.4", "8.1"}};
    harness.runBoot([](windows::evaluation::EvalForm& f) {
        f.setText("EDIT35", "40");
        return windows::evaluation::BOOT(f);
    });
    const std::string vscPath = path("DATA_F/abc.VSC");
    files::SettingsFields base = goodSideFile();
    base[F::EVAL_RESID_Y_INTERVAL] = "1.0";

    struct Seen {
        std::string main, graph, eval;
        std::vector<std::string> boxes;
        int beeps = 0;
        bool openWrote = false;
        std::string fieldAfter;
    };
    // The evaluation window reads its residual scale fields from the file;
    // the others reach it through the graph window's boxes.
    const auto evalReads = [](F::Id f) { return f >= F::EVAL_RESID_X_MIN && f <= F::EVAL_RESID_Y_DIVISIONS; };
    const auto run = [&](const files::SettingsFields& side, F::Id field) {
        writePairs(csv, pairs);
        EXPECT_TRUE(files::writeSettingsFile(vscPath, side));
        const std::string before = readBytes(vscPath);
        Seen seen;
        s.app.CHANGE_COUNT = 0;
        s.data.SAVE_PROMPT_FLAG = 0;
        harness.restartDialogs();
        platform::dialogScript().files.push_back(csv);
        windows::main::filecmd::BUTTON2_ON(*w);
        for (const char* b : {"EDIT8", "EDIT7", "EDIT13", "EDIT12", "EDIT34"}) seen.main += w->text(b) + "|";
        seen.main += w->control("COMBO1").text() + "|" + std::to_string(s.data.DECIMAL_PLACES) + "|" +
                     s.graphWindow.PRECISION_LIMIT;
        // Going on into the graph window is the program's own storing step.
        if (!windows::graph::graphForm(*w)) {
            seen.openWrote = readBytes(vscPath) != before;
            w->setText("EDIT34", s.stats.LAMBDA_TEXT);
            windows::graph::BUTTON4_ON(*w);
        }
        if (windows::graph::GraphForm* g = windows::graph::graphForm(*w)) {
            for (const char* b : {"EDIT20", "EDIT18", "EDIT19", "EDIT22", "EDIT56", "EDIT21"})
                seen.graph += g->text(b) + "|";
            for (const char* c : {"COMBO2", "COMBO3", "COMBO4"}) seen.graph += g->control(c).text() + "|";
            if (evalReads(field)) {
                platform::dialogScript().answers = {platform::Answer::Yes};
                windows::graph::BUTTON20_ON(*g);
            }
            if (windows::evaluation::EvalForm* e = windows::evaluation::openEvalForm(*w)) {
                for (const char* b : {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"})
                    seen.eval += e->text(b) + "|";
                for (const char* c : {"COMBO5", "COMBO6", "COMBO7", "COMBO8"})
                    seen.eval += e->control(c).text() + "|";
            }
        }
        for (const auto& b : platform::dialogScript().shown)
            if (b.kind == "message" && b.title != "測定法の比較実験評価( Bootstrap )") seen.boxes.push_back(b.title);
        seen.beeps = platform::dialogScript().beeps;
        seen.fieldAfter = files::readSettingsFile(vscPath).fields[field];
        windows::main::filecmd::unloadWindow(w->s.windows.FORM3_OBJECT);
        windows::graph::unloadGraphWindow(*w);
        return seen;
    };

    // The automatic scales of the graph window, which its scale fields read
    // as when they hold a number it cannot use.
    files::SettingsFields blankGraph = base;
    for (F::Id k : F::range(F::GRAPH_DIFF_X_MIN, F::GRAPH_RESID_Y_DIVISIONS)) blankGraph[k].clear();
    const Seen automatic = run(blankGraph, F::GRAPH_DIFF_X_MIN);
    const auto autoBox = [&](int k) {
        std::string t = automatic.graph;
        for (int i = 0; i < k; ++i) t.erase(0, t.find('|') + 1);
        return t.substr(0, t.find('|'));
    };

    // How a field reads what no box can hold ("1D309", "-1D309", 2,000 nines),
    // "1E39" and "40000"; "abc", which no box's Enter and no list's choice
    // takes, reads as not stored: as "" in a field that may be blank, as the
    // automatic scale in the graph window's, and in the main window's
    // minima as "x", no minimum, as a Y minimum beyond the range is not: the
    // stored scale reads as not stored. An X minimum no box could hold reads
    // as none, as it did.
    enum class Overflow { Quiet, Beeps };
    struct Rule {
        F::Id field;
        std::string tooLarge, e39, forty;
        Overflow overflow = Overflow::Quiet;
        bool text = false;  // kept as the text it is, read as a number only where used
        std::string letters = "";
    };
    const std::string self = "\x01";  // the value as it is
    const std::vector<Rule> rules{
        // A minimum no box would take is a scale stored that none takes, as
        // the Y minimum's is: the graph window's scales give way with it.
        {F::MAIN_X_MIN, "x", "x", self, Overflow::Quiet, false, "x"},
        {F::MAIN_X_INTERVAL, "", "", self},
        {F::MAIN_Y_MIN, "x", "x", self, Overflow::Quiet, false, "x"},
        {F::MAIN_Y_INTERVAL, "", "", self},
        {F::MAIN_DIVISIONS, "", "", "", Overflow::Beeps},  // an index the list lacks: none stored
        {F::GRAPH_DIFF_X_MIN, autoBox(0), autoBox(0), autoBox(0), Overflow::Quiet, false, autoBox(0)},
        {F::GRAPH_DIFF_X_INTERVAL, autoBox(1), autoBox(1), autoBox(1), Overflow::Quiet, false, autoBox(1)},
        // A count no item holds: the list's default item, and the scale
        // stored beside it, made for other divisions, gives way to the
        // automatic one (held to the pairs where the side file is edited by
        // hand field by field); no one field reads as it.
        {F::GRAPH_DIFF_X_DIVISIONS, self, self, self, Overflow::Quiet, false, self},
        {F::GRAPH_DIFF_Y_INTERVAL, autoBox(2), autoBox(2), autoBox(2), Overflow::Quiet, false, autoBox(2)},
        {F::GRAPH_DIFF_Y_DIVISIONS, self, self, self, Overflow::Quiet, false, self},
        {F::GRAPH_RESID_Y_INTERVAL, autoBox(3), autoBox(3), autoBox(3), Overflow::Quiet, false, autoBox(3)},
        {F::GRAPH_RESID_Y_DIVISIONS, self, self, self, Overflow::Quiet, false, self},
        {F::DECIMAL_PLACES_SETTING, "", "", "", Overflow::Beeps},
        {F::EVAL_DIFF_X_MIN, self, self, self},  // emptied on the way into the evaluation window
        {F::EVAL_DIFF_X_INTERVAL, self, self, self},
        {F::EVAL_DIFF_X_DIVISIONS, self, self, self},
        {F::EVAL_DIFF_Y_INTERVAL, self, self, self},
        {F::EVAL_DIFF_Y_DIVISIONS, self, self, self},
        {F::EVAL_RESID_X_MIN, "", "", self},
        {F::EVAL_RESID_X_INTERVAL, "", "", self},
        {F::EVAL_RESID_X_DIVISIONS, "", "", ""},
        {F::EVAL_RESID_Y_INTERVAL, "", "", self},
        {F::EVAL_RESID_Y_DIVISIONS, "", "", ""},
        {F::LAMBDA_TEXT, self, self, self},
        {F::PRECISION_LIMIT, self, self, self, Overflow::Quiet, true},
    };

    const std::string nines(2000, '9');
    std::map<std::pair<F::Id, std::string>, Seen> references;
    for (const Rule& rule : rules)
        for (const std::string& v : {std::string("1D309"), std::string("-1D309"), nines, std::string("1E39"),
                                     std::string("40000"), std::string("abc"), std::string("")}) {
            SCOPED_TRACE("field " + std::to_string(F::number(rule.field)) + " '" + v.substr(0, 8) + "'");
            const bool tooLarge = v == "1D309" || v == "-1D309" || v == nines;
            std::string readsAs = tooLarge       ? rule.tooLarge
                                  : v == "1E39"  ? rule.e39
                                  : v == "40000" ? rule.forty
                                  : v == "abc"   ? rule.letters
                                                 : v;
            if (readsAs == self || rule.text) readsAs = v;
            files::SettingsFields side = base;
            side[rule.field] = v;
            const Seen seen = run(side, rule.field);
            EXPECT_FALSE(seen.openWrote);
            EXPECT_EQ(seen.boxes, std::vector<std::string>{});
            // The evaluation window's runs lose nothing stored.
            if (evalReads(rule.field)) {
                EXPECT_EQ(seen.fieldAfter, v);
            }
            // An exponent is no number a box takes: "1D309" and "1E39" read
            // as "abc" does, and only the nines, one number too large for a
            // double, reach the program's overflow.
            const bool beeps = rule.overflow == Overflow::Beeps && numeric::isOneNumber(v) &&
                               (tooLarge || rule.field == F::DECIMAL_PLACES_SETTING);
            EXPECT_EQ(seen.beeps, beeps ? 1 : 0);
            for (const std::string& shown : {seen.main, seen.graph, seen.eval})
                EXPECT_EQ(shown.find('%'), std::string::npos) << shown;
            if (readsAs == v) continue;
            const auto key = std::make_pair(rule.field, readsAs);
            if (!references.count(key)) {
                files::SettingsFields as = base;
                as[rule.field] = readsAs;
                references[key] = run(as, rule.field);
            }
            const Seen& reference = references[key];
            EXPECT_EQ(seen.main, reference.main);
            EXPECT_EQ(seen.graph, reference.graph);
            EXPECT_EQ(seen.eval, reference.eval);
        }
}

// What another editor wrote in the side file survives the program's own
// rewrite on the way into the graph window: the axis titles in UTF-8 and
// with a stray byte, the chart title written without quotes around a double
// quote, and every number it stores again as it was read.
TEST_F(StoredScaleTest, TheWayIntoTheGraphWindowKeepsTheBytesOfEveryField)
{
    const std::string vscPath = path("DATA_F/abc.VSC");
    writePairs(csv, kPairs);
    const std::string sokutei = "\xE6\xB8\xAC\xE5\xAE\x9A";  // "測定" in UTF-8
    const files::SettingsFields good = goodSideFile();
    std::string record = "\"" + sokutei + "\",\"Y\x81\"";
    for (F::Id k : F::range(F::MAIN_X_MIN, F::PRECISION_LIMIT))
        record += k == F::GRAPH_TITLE ? std::string(",Sample 3.5\" FD") : ",\"" + good[k] + "\"";
    writeBytes(vscPath, record + "\r\n\x1A");
    const files::RecordRead before = files::readLastRecordBytes(vscPath, files::SETTINGS_FIELD_COUNT);
    ASSERT_EQ(before.fields[F::GRAPH_TITLE], "Sample 3.5\" FD");
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(vscPath, anHourAgo);

    ASSERT_TRUE(openIntoGraph());
    EXPECT_EQ(w->text("EDIT6"), files::decodeText(sokutei));
    EXPECT_EQ(windows::graph::graphForm(*w)->text("EDIT17"), "Sample 3.5\" FD");
    // The side file was written again on the way, and reads back byte for byte.
    EXPECT_GT(std::filesystem::last_write_time(vscPath), anHourAgo);
    const files::RecordRead after = files::readLastRecordBytes(vscPath, files::SETTINGS_FIELD_COUNT);
    EXPECT_EQ(after.records, 1);
    // The decimal places alone are written in the program's own number form.
    for (F::Id k : F::all())
        if (k != F::DECIMAL_PLACES_SETTING) {
            EXPECT_EQ(after.fields[k], before.fields[k]) << "field " << F::number(k);
        }
    EXPECT_EQ(after.fields[F::DECIMAL_PLACES_SETTING], " 1");
    windows::graph::unloadGraphWindow(*w);
}
