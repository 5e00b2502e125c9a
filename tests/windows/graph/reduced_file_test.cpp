// The file of the data without outliers, saved after the rejection in the
// graph window (_JK) or the evaluation window (_JB): it holds exactly the
// pairs the window evaluated, whatever the main window's list has become
// since the last calculation. The printed ranges name those pairs' texts too.
#include "graph_fixture.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "core/files/pair_file.h"
#include "core/numeric/numeric.h"
#include "core/numeric/text.h"
#include "platform/canvas.h"
#include "platform/system.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/plot/graph_frame.h"
#include "support/look.h"
#include "support/recorded_canvas.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "windows/graph/graph_render.h"
#include "windows/main/entry/list_row.h"

using korvel::testing::GraphFixture;
using platform::Answer;
using windows::graph::GraphForm;
using windows::graph::graphForm;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Eight pairs on a line, the sixth (60,75) the one outlier of the difference
// plot.
const Pairs kEight{{"10", "10.2"}, {"20", "19.9"}, {"30", "30.3"}, {"40", "39.8"},
                   {"50", "50.1"}, {"60", "75"},   {"70", "70.2"}, {"80", "79.9"}};

class ReducedFileTest : public GraphFixture {
public:
    void SetUp() override
    {
        GraphFixture::SetUp();
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "0"));
        inFront();
    }

    std::string dataFile(const std::string& name, const Pairs& pairs)
    {
        std::string bytes;
        for (const auto& [x, y] : pairs) bytes += x + "," + y + "\r\n";
        const std::string file = path("DATA_F/" + name);
        writeBytes(file, bytes);
        return file;
    }

    // OPEN with the mouse, the dialog answering `file`.
    void openByButton(const std::string& file)
    {
        harness.restartDialogs();
        platform::dialogScript().files.push_back(file);
        click("BUTTON2");
        settle();
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);
    }

    // Row i deleted by a double-click, the question answered はい.
    void deleteRow(int i)
    {
        platform::dialogScript().answers = {Answer::Yes};
        clickRow(i, true);
        platform::dialogScript().answers.clear();
    }

    // Row i's X (or Y) corrected: the row clicked, the value typed over the
    // box's text, Enter.
    void correct(int i, const char* box, const std::string& value)
    {
        clickRow(i);
        ASSERT_TRUE(enterAsUser(widget(box), value));
    }

    // A pair typed at the end of the list.
    void typePair(const std::string& x, const std::string& y)
    {
        ASSERT_TRUE(enterAsUser(widget("EDIT1"), x));
        type("EDIT2", y + "\n");
    }

    // Both columns pasted from the clipboard, はい to the question.
    void pasteTwoColumns(const std::string& clip)
    {
        platform::setClipboardText(clip);
        platform::dialogScript().answers = {Answer::Yes};
        click("BUTTON12");
        settle();
        platform::dialogScript().answers.clear();
    }

    // One column pasted from the clipboard by its button, はい to the question.
    void pasteColumn(const char* button, const std::string& clip)
    {
        platform::setClipboardText(clip);
        platform::dialogScript().answers = {Answer::Yes};
        click(button);
        settle();
        platform::dialogScript().answers.clear();
    }

    // SAVE with the mouse, the dialog answering DATA_F/`name`.
    void saveAs(const std::string& name)
    {
        const std::string file = path("DATA_F/" + name);
        platform::dialogScript().files.push_back(file);
        platform::dialogScript().answers = {Answer::Yes, Answer::Yes};  // an existing file replaced
        click("BUTTON3");
        settle();
        platform::dialogScript().answers.clear();
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);
    }

    // λ typed into its box, Enter: the pairs are calculated again.
    void enterLambda(const std::string& lambda) { ASSERT_TRUE(enterAsUser(widget("EDIT34"), lambda)); }

    // 計算 with the mouse, はい to its question.
    void calculateByButton()
    {
        platform::dialogScript().answers = {Answer::Yes};
        click("BUTTON1");
        settle();
        platform::dialogScript().answers.clear();
    }

    // GRAPH with the mouse; the graph window that came up.
    GraphForm& graphByButton()
    {
        click("BUTTON4");
        GraphForm* g = graphForm(*w);
        if (!g) throw std::runtime_error("no graph window");
        return *g;
    }

    // The refusals of a value out of range shown since the dialogs were last restarted.
    static int refusalsShown()
    {
        int n = 0;
        for (const auto& b : platform::dialogScript().shown) n += b.text == "値が許される範囲を超えています。   ";
        return n;
    }

    // 精密さを評価する ticked, then 外れ値の棄却 はい and はい to saving as `file`.
    void rejectAndSave(GraphForm& g, const std::string& file)
    {
        if (!g.control("CHECK1").checked()) click(g, "CHECK1");
        ASSERT_TRUE(g.control("BUTTON26").enabled());
        // The tick refuses nothing nobody typed.
        EXPECT_EQ(refusalsShown(), 0);
        harness.restartDialogs();
        platform::dialogScript().answers = {Answer::Yes, Answer::Yes};
        platform::dialogScript().files.push_back(file);
        click(g, "BUTTON26");
        settle();
    }

    // The evaluation window from the graph window (はい), its accuracy
    // evaluation ticked, then its 外れ値の棄却 はい and はい to saving as `file`.
    platform::FormWindow& evaluateRejectAndSave(GraphForm& g, const std::string& file)
    {
        platform::dialogScript().answers = {Answer::Yes};
        click(g, "BUTTON20");
        settle();
        platform::FormWindow* f = s.windows.FORM3_OBJECT.data();
        if (!f) throw std::runtime_error("no evaluation window");
        if (!f->control("CHECK3").checked()) click(*f, "CHECK3");
        EXPECT_TRUE(f->control("BUTTON27").enabled());
        // The opening and the tick refuse nothing nobody typed.
        EXPECT_EQ(refusalsShown(), 0);
        harness.restartDialogs();
        platform::dialogScript().answers = {Answer::Yes, Answer::Yes};
        platform::dialogScript().files.push_back(file);
        click(*f, "BUTTON27");
        settle();
        return *f;
    }

    // What the graph window's panel shows after the rejection: the count and
    // the means.
    struct Shown {
        std::string n, meanX, meanY;
    };
    static std::string after(const platform::RecordingCanvas& c, const QString& caption)
    {
        const korvel::testing::RecordedEntry* e = nullptr;
        for (const auto& entry : c.entries())
            if (korvel::testing::isText(entry) && entry.op.text.contains(caption)) e = &entry;
        if (!e) return "<none>";
        return numeric::trim(e->op.text.mid(e->op.text.indexOf(caption) + caption.size()).toStdString());
    }
    Shown shownByGraph(GraphForm& g)
    {
        platform::RecordingCanvas rec;
        EXPECT_TRUE(windows::graph::renderGraphWindow(g, s, windows::graph::RedrawMode::Reduced, rec, {}));
        return {after(rec, "N  = "), after(rec, "MEAN_X  = "), after(rec, "MEAN_Y  = ")};
    }

    // The pairs of a data file as the program's pair reader gives them.
    static Pairs readBack(const std::string& file)
    {
        Pairs out;
        for (const files::PairText& p : files::readPairFile(file).pairs) out.emplace_back(p.x, p.y);
        return out;
    }
    static std::vector<std::array<double, 2>> values(const Pairs& pairs)
    {
        std::vector<std::array<double, 2>> out;
        for (const auto& [x, y] : pairs) out.push_back({numeric::val(x), numeric::val(y)});
        return out;
    }
    std::vector<std::string> listRows()
    {
        std::vector<std::string> r;
        auto& list = w->control("LIST1");
        for (int i = 0; i < list.count(); ++i) r.push_back(list.item(i));
        return r;
    }
    static std::vector<std::string> rowsOf(const Pairs& pairs)
    {
        std::vector<std::string> r;
        for (size_t i = 0; i < pairs.size(); ++i)
            r.push_back(windows::main::entry::DataListRow::make(int(i + 1), pairs[i].first, pairs[i].second));
        return r;
    }
};

enum class Window { Graph, Evaluation };

// A way the list reached the rejection: what the list shows then, and the
// pairs the window evaluates.
struct Path {
    const char* name;
    std::function<void(ReducedFileTest&)> change;  // after the OPEN of kEight, before GRAPH
    Pairs listed;
    Pairs kept;
    Window window;
};

// `p` with pair i (0-based) replaced by `by`, or left out for an empty one.
Pairs changed(Pairs p, size_t i, std::pair<std::string, std::string> by = {})
{
    if (by.first.empty()) p.erase(p.begin() + std::ptrdiff_t(i));
    else p[i] = by;
    return p;
}
Pairs eightWith(size_t i, std::pair<std::string, std::string> by = {}) { return changed(kEight, i, std::move(by)); }
Pairs plus(Pairs p, std::pair<std::string, std::string> last)
{
    p.push_back(std::move(last));
    return p;
}
// The pairs without the outlier 60,75.
Pairs withoutOutlier(Pairs p)
{
    std::erase(p, std::pair<std::string, std::string>{"60", "75"});
    return p;
}

std::vector<Path> paths()
{
    const Pairs calculated = withoutOutlier(kEight);
    const struct {
        const char* name;
        std::function<void(ReducedFileTest&)> change;
        Pairs listed;
        Pairs kept;
    } changes[] = {
        // Without 計算 the window evaluates the pairs of the last calculation.
        {"RowOneDeleted", [](ReducedFileTest& t) { t.deleteRow(0); }, eightWith(0), calculated},
        {"RowTwoXCorrected", [](ReducedFileTest& t) { t.correct(1, "EDIT1", "25"); }, eightWith(1, {"25", "19.9"}),
         calculated},
        {"RowSevenYCorrected", [](ReducedFileTest& t) { t.correct(6, "EDIT2", "71.5"); },
         eightWith(6, {"70", "71.5"}), calculated},
        {"PairTyped", [](ReducedFileTest& t) { t.typePair("90", "90.4"); }, plus(kEight, {"90", "90.4"}),
         calculated},
        {"RowOneDeletedAndAPairTyped",
         [](ReducedFileTest& t) {
             t.deleteRow(0);
             t.typePair("90", "90.4");
         },
         plus(eightWith(0), {"90", "90.4"}), calculated},
        // With 計算, or λ's Enter (which calculates again), the list's pairs.
        {"RowOneDeletedThenCalculated",
         [](ReducedFileTest& t) {
             t.deleteRow(0);
             t.calculateByButton();
         },
         eightWith(0), withoutOutlier(eightWith(0))},
        {"RowTwoXCorrectedThenLambdaEntered",
         [](ReducedFileTest& t) {
             t.correct(1, "EDIT1", "25");
             t.enterLambda("1.00");
         },
         eightWith(1, {"25", "19.9"}), withoutOutlier(eightWith(1, {"25", "19.9"}))},
        // A paste, calculated and saved (GRAPH asks for both), then a deletion.
        {"PastedCalculatedSavedThenRowOneDeleted",
         [](ReducedFileTest& t) {
             t.pasteTwoColumns("10\t10.2\r\n20\t19.9\r\n30\t30.3\r\n40\t39.8\r\n50\t50.1\r\n"
                               "60\t75\r\n70\t70.2\r\n80\t79.9\r\n");
             t.calculateByButton();
             t.saveAs("eight.CSV");
             t.deleteRow(0);
         },
         eightWith(0), calculated},
        // The Y column pasted, calculated and saved, then an X corrected.
        {"YColumnPastedCalculatedSavedThenRowTwoXCorrected",
         [](ReducedFileTest& t) {
             t.pasteColumn("BUTTON14", "10.2\r\n19.9\r\n31.0\r\n39.8\r\n50.1\r\n75\r\n70.2\r\n79.9\r\n");
             t.calculateByButton();
             t.saveAs("eight.CSV");
             t.correct(1, "EDIT1", "25");
         },
         changed(eightWith(2, {"30", "31.0"}), 1, {"25", "19.9"}),
         withoutOutlier(eightWith(2, {"30", "31.0"}))},
    };
    std::vector<Path> out;
    for (const auto& c : changes)
        for (Window w : {Window::Graph, Window::Evaluation}) out.push_back({c.name, c.change, c.listed, c.kept, w});
    return out;
}

void PrintTo(const Path& p, std::ostream* os) { *os << p.name; }

class ReducedFilePaths : public ReducedFileTest, public ::testing::WithParamInterface<Path> {};

}  // namespace

// The file of the pairs kept holds exactly the pairs the window evaluated,
// as their texts were calculated, and nothing else: read back by the pair
// reader and by OPEN, whose calculation gives the figures the window showed.
TEST_P(ReducedFilePaths, TheFileHoldsThePairsTheWindowEvaluated)
{
    const Path& p = GetParam();
    const bool graph = p.window == Window::Graph;
    openByButton(dataFile("eight.CSV", kEight));
    ASSERT_EQ(listRows(), rowsOf(kEight));
    p.change(*this);
    ASSERT_EQ(listRows(), rowsOf(p.listed));
    GraphForm& g = graphByButton();
    const std::string file = path(graph ? "DATA_F/eight_JK.CSV" : "DATA_F/eight_JB.CSV");
    platform::FormWindow* evaluation = nullptr;
    if (graph) {
        rejectAndSave(g, file);
        ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    } else {
        evaluation = &evaluateRejectAndSave(g, file);
    }

    std::vector<std::array<double, 2>> evaluated;
    for (int i = 1; i <= s.outliers.REDUCED_COUNT; ++i) evaluated.push_back(s.outliers.REDUCED_PAIR_TABLE[size_t(i)]);
    EXPECT_EQ(evaluated, values(p.kept));
    const files::PairReadResult read = files::readPairFile(file);
    Pairs saved;
    for (const files::PairText& t : read.pairs) saved.emplace_back(t.x, t.y);
    EXPECT_EQ(saved, p.kept);
    EXPECT_EQ(values(saved), evaluated);
    EXPECT_TRUE(read.blanks.empty());
    EXPECT_EQ(std::count(read.bytes.begin(), read.bytes.end(), '\n'), std::ptrdiff_t(p.kept.size()));

    std::optional<Shown> shown;
    if (graph) {
        shown = shownByGraph(g);
        EXPECT_EQ(shown->n, std::to_string(p.kept.size()));
    } else {
        click(*evaluation, "BUTTON21");  // RETURN to the graph window
    }
    // OPEN of the saved file lists those pairs, and its calculation gives the
    // figures the graph window showed.
    click(g, "BUTTON7");
    ASSERT_TRUE(w->isVisible());
    platform::RecordingCanvas tables;
    harness.drawOn(platform::CanvasStandIn::CalcTables, &tables);
    harness.restartDialogs();
    platform::dialogScript().answers = {Answer::No};  // a changed list is not saved
    openByButton(file);
    harness.drawOn(platform::CanvasStandIn::CalcTables, nullptr);
    EXPECT_EQ(listRows(), rowsOf(p.kept));
    EXPECT_EQ(after(tables, "N  = "), std::to_string(p.kept.size()));
    if (!shown) return;
    EXPECT_EQ(after(tables, "MEAN_X  = "), shown->meanX);
    EXPECT_EQ(after(tables, "MEAN_Y  = "), shown->meanY);
}

INSTANTIATE_TEST_SUITE_P(EveryWayIn, ReducedFilePaths, ::testing::ValuesIn(paths()),
                         [](const ::testing::TestParamInfo<Path>& i) {
                             return std::string(i.param.name) +
                                    (i.param.window == Window::Graph ? "_JK" : "_JB");
                         });

// A save that cannot write ends the command with a message naming the file:
// the files keep their bytes (a data file written before its side file
// failed is whole), no piece of a file is left beside them, and the next
// rejection saves the pairs the window shows.
TEST_F(ReducedFileTest, AFailedWriteLeavesTheFilesWholeAndSaysSo)
{
    const std::string data = path("DATA_F/eight_JK.CSV"), side = path("DATA_F/eight_JK.VSC");
    const std::string oldData = "1,2\r\n3,4\r\n";
    openByButton(dataFile("eight.CSV", kEight));
    deleteRow(0);
    const std::vector<std::string> listed = listRows();
    GraphForm& g = graphByButton();
    const Pairs kept = withoutOutlier(kEight);

    struct Fault {
        const char* name;
        files::fault::Step step;
        std::string file;          // the file whose write fails
        std::string dataAfter;     // the data file's bytes after the failure
    };
    const Fault faults[] = {
        {"data file", files::fault::Step::Write, data, oldData},
        {"data file's rename", files::fault::Step::Rename, data, oldData},
        {"side file", files::fault::Step::Create, side, "10,10.2\r\n20,19.9\r\n30,30.3\r\n40,39.8\r\n"
                                                          "50,50.1\r\n70,70.2\r\n80,79.9\r\n"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        writeBytes(data, oldData);
        writeBytes(side, "earlier side file");
        if (s.outliers.GRAPH_OUTLIERS_REMOVED) click(g, "BUTTON43");  // back to all pairs
        harness.failNth(f.step, 1, std::filesystem::path(f.file).filename().string());
        rejectAndSave(g, data);
        harness.clearFaults();
        ASSERT_TRUE(lastMessage());
        EXPECT_EQ(lastMessage()->title, "FILE ERROR");
        EXPECT_NE(lastMessage()->text.find(f.file), std::string::npos) << lastMessage()->text;
        EXPECT_EQ(readBytes(data), f.dataAfter);
        EXPECT_EQ(readBytes(side), "earlier side file");
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path("DATA_F"))) names.insert(e.path().filename());
        EXPECT_EQ(names, (std::set<std::string>{"eight.CSV", "eight.VSC", "eight_JK.CSV", "eight_JK.VSC"}));
        // The data in memory are as they were.
        EXPECT_EQ(listRows(), listed);
        EXPECT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/eight.CSV"));
        EXPECT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    }

    click(g, "BUTTON43");
    rejectAndSave(g, data);
    EXPECT_EQ(readBack(data), kept);
    EXPECT_NE(readBytes(side), "earlier side file");
    EXPECT_TRUE(files::readSettingsFile(side).found);
}

// The printed ranges name the smallest and largest values the window
// evaluated, as they were calculated: a deletion since then moves the list's
// texts, not the pairs on the page.
TEST_F(ReducedFileTest, ThePrintedRangesNameTheEvaluatedValues)
{
    openByButton(dataFile("eight.CSV", kEight));
    deleteRow(0);
    ASSERT_EQ(listRows(), rowsOf(changed(kEight, 0)));
    GraphForm& g = graphByButton();
    click(g, "CHECK1");    // 精密さを評価する: the precision page
    click(g, "BUTTON19");  // 印 刷
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(preview);

    // The page's lines as it prints them, blanks run together (the reader
    // gives the wave dash for the full-width tilde).
    const auto printed = [&](const char* page, const std::string& name) {
        click(*preview, page);
        const std::string pdf = path(name);
        harness.printToPdf(pdf);
        click(*preview, "BUTTON54");  // 印 刷
        harness.printToPdf({});
        QStringList lines;
        for (QString line : korvel::testing::pdfText(pdf, {QStringLiteral("-layout")}).split(QLatin1Char('\n')))
            lines << line.simplified().replace(QChar(0x301C), QChar(0xFF5E));
        return lines;
    };
    const struct {
        const char* page;
        const char* name;
        QString x, y;
    } pages[] = {
        {"BUTTON55", "whole.pdf", QStringLiteral("範 囲(Ｘ)：10 ～ 80"), QStringLiteral("範 囲(Ｙ)：10.2 ～ 79.9")},
        {"BUTTON59", "precision.pdf", QStringLiteral("Ｘ１の範囲 ： 10 ～ 80"), QStringLiteral("Ｘ２の範囲 ： 10.2 ～ 79.9")},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        const QStringList lines = printed(p.page, p.name);
        const auto has = [&](const QString& text) {
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); });
        };
        EXPECT_TRUE(has(p.x)) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(has(p.y)) << lines.join(QLatin1Char('\n')).toStdString();
    }
}

// 計算 stopped with the Z key before it has read the pairs leaves no pair
// calculated: neither the values nor the texts of the pairs it had.
TEST_F(ReducedFileTest, ACancelledCalculationLeavesNoPairTexts)
{
    openByButton(dataFile("eight.CSV", kEight));
    ASSERT_EQ(s.data.PAIR_TEXT.size(), kEight.size() + 1);
    ASSERT_EQ(s.data.PAIR_TEXT[1], (std::array<std::string, 2>{"10", "10.2"}));
    harness.cancelWhen([] { return true; });
    calculateByButton();
    harness.cancelWhen({});
    for (size_t i = 0; i < s.data.PAIR_TABLE.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.data.PAIR_TABLE[i], (std::array<double, 2>{0.0, 0.0}));
        EXPECT_EQ(s.data.PAIR_TEXT[i], (std::array<std::string, 2>{}));
    }
    EXPECT_FALSE(w->control("BUTTON4").enabled());
}

namespace {

// Pairs whose differences are written alike: 0.142 - 0.132 is
// 0.00999999999999998 in doubles and 0.133 - 0.123 is 0.01000000000000001,
// both 0.010 as the data write them, and 4M is 0.0100 to the digit.
constexpr const char* kEqualAsWritten =
    "X,Y\r\n0.142,0.132\r\n0.133,0.123\r\n0.050,0.050\r\n0.060,0.060\r\n0.070,0.070\r\n"
    "0.080,0.080\r\n0.090,0.090\r\n0.100,0.100\r\n";

// Markers drawn with a fill of `rgb`.
int markers(const platform::RecordingCanvas& c, QRgb rgb)
{
    int n = 0;
    for (const auto& e : c.of(platform::DrawOp::Kind::FillCircle)) n += e.op.fillRgb == rgb;
    return n;
}

}  // namespace

// Both pairs whose differences equal 4M as written are outliers: listed,
// drawn red on the window and on page 1, named on page 2, and taken out by
// the rejection together, so that the file of the pairs kept lacks both.
TEST_F(ReducedFileTest, DifferencesEqualAsWrittenAreJudgedAlikeAtFourTimesTheMean)
{
    const std::string file = path("DATA_F/troponin.CSV");
    writeBytes(file, kEqualAsWritten);
    openByButton(file);
    calculateByButton();
    ASSERT_EQ(s.data.DECIMAL_PLACES, 3);
    GraphForm& g = graphByButton();
    click(g, "CHECK1");  // 精密さを評価する

    platform::Control& list = g.control("LIST2");
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i) rows.push_back(numeric::trim(list.item(i)));
    const auto listed = [&](const std::string& text) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const std::string& r) { return r.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(listed("0.0100")) << ::testing::PrintToString(rows);
    EXPECT_TRUE(listed("外れ値 1")) << ::testing::PrintToString(rows);
    EXPECT_TRUE(listed("sample No. 1 ( 差：0.0100 )")) << ::testing::PrintToString(rows);
    EXPECT_TRUE(listed("sample No. 2 ( 差：0.0100 )")) << ::testing::PrintToString(rows);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 2);

    platform::RecordingCanvas window;
    ASSERT_TRUE(windows::graph::renderGraphWindow(g, s, windows::graph::RedrawMode::Plain, window, {}));
    // The difference plot, the scatter plot and the residual plot mark both
    // (and the legend has its own).
    EXPECT_EQ(markers(window, qRgb(255, 0, 0)), 3 * 2 + 1);

    click(g, "BUTTON19");  // 印 刷
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(preview);
    platform::RecordingCanvas page1 = korvel::testing::pageRecorder(present::pages::Medium::Paper);
    present::pages::pageSlot(1)->draw(page1, present::pages::pageDevice(1, present::pages::Medium::Paper, s.report),
                                      s);
    // Page 1's three plots draw the six other pairs black, and neither of
    // the two (which a plot whose scale they overrun leaves out).
    EXPECT_EQ(markers(page1, qRgb(0, 0, 0)), 3 * 6);
    click(*preview, "BUTTON59");  // the precision page
    const std::string pdf = path("precision.pdf");
    harness.printToPdf(pdf);
    click(*preview, "BUTTON54");  // 印 刷
    harness.printToPdf({});
    const QString page2 = korvel::testing::pdfText(pdf, {QStringLiteral("-layout")}).simplified();
    EXPECT_TRUE(page2.contains(QStringLiteral("外れ値があります ( 2 例 ) ： Sample No. : 1 2")))
        << page2.toStdString();
    click(*preview, "BUTTON53");  // 閉じる
    ASSERT_TRUE(g.isVisible());

    const std::string kept = path("DATA_F/troponin_JK.CSV");
    rejectAndSave(g, kept);
    ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    EXPECT_EQ(s.outliers.REDUCED_COUNT, 6);
    EXPECT_EQ(readBack(kept), (Pairs{{"0.050", "0.050"},
                                     {"0.060", "0.060"},
                                     {"0.070", "0.070"},
                                     {"0.080", "0.080"},
                                     {"0.090", "0.090"},
                                     {"0.100", "0.100"}}));
}

// The evaluation window's rejection alike: 0.110 against 0.100 and 0.330
// against 0.300 are relative differences of 0.1 as written (0.09999999999999995
// and 0.10000000000000009 from the doubles), and 4 x the mean is 0.1.
TEST_F(ReducedFileTest, RelativeDifferencesEqualAsWrittenAreJudgedAlikeAtFourTimesTheMean)
{
    const Pairs pairs{{"0.10", "0.11"}, {"0.30", "0.33"}, {"1.00", "1.01"}, {"2.00", "2.02"}, {"3.00", "3.03"},
                      {"4.00", "4.04"}, {"5.00", "5.05"}, {"6.00", "6.00"}, {"7.00", "7.00"}, {"8.00", "8.00"}};
    openByButton(dataFile("ratios.CSV", pairs));
    GraphForm& g = graphByButton();
    const std::string kept = path("DATA_F/ratios_JB.CSV");
    platform::FormWindow& e = evaluateRejectAndSave(g, kept);
    EXPECT_EQ(s.outliers.EVAL_OUTLIER_COUNT, 2);
    EXPECT_TRUE(s.outliers.EVAL_OUTLIERS_REMOVED);
    EXPECT_EQ(s.outliers.REDUCED_COUNT, 8);
    EXPECT_EQ(readBack(kept), Pairs(pairs.begin() + 2, pairs.end()));
    EXPECT_TRUE(e.isVisible());
}

namespace {

// A figure that is not zero never reads 0, and interval ends that differ
// never read alike, on the windows and on paper: fifty troponin-like pairs
// in thousandths (0.003 to 0.150, the second method 0.001 higher but for a
// few) and twelve ΔpH pairs, whose variance and standard errors lie below
// the decimals the figures are written in.
struct SmallFiguresSet {
    const char* name;
    Pairs pairs;
};

void PrintTo(const SmallFiguresSet& c, std::ostream* os) { *os << c.name; }

Pairs troponinLike()
{
    Pairs p;
    const int off[] = {1, 1, 1, 2, 1, 1, 0, 1, 1, 1};
    char x[16], y[16];
    for (int i = 1; i <= 50; ++i) {
        std::snprintf(x, sizeof x, "%.3f", 0.003 * i);
        std::snprintf(y, sizeof y, "%.3f", 0.003 * i + 0.001 * off[(i * 7) % 10]);
        p.emplace_back(x, y);
    }
    return p;
}

class SmallFiguresTest : public ReducedFileTest, public ::testing::WithParamInterface<SmallFiguresSet> {};

// The figure a text gives after `caption` reads as a number that is not zero.
::testing::AssertionResult readsNonZero(const QString& text, const QString& caption)
{
    const qsizetype at = text.indexOf(caption);
    if (at < 0) return ::testing::AssertionFailure() << "no " << caption.toStdString() << " in " << text.toStdString();
    // The figure begins at its first digit, sign or point after the caption.
    const QString after = text.mid(at + caption.size());
    const qsizetype start = after.indexOf(QRegularExpression(QStringLiteral("[-+.0-9]")));
    const std::string figure = start < 0 ? std::string() : after.mid(start).toStdString();
    if (numeric::readValue(figure, numeric::Overflow::Zero) == 0)
        return ::testing::AssertionFailure() << caption.toStdString() << " reads " << figure;
    return ::testing::AssertionSuccess();
}

// Every interval "A ～ B" (or "A 〜 B" as the PDF reader gives it) of the
// text has two ends that read apart; the count of intervals found.
int expectEndsApart(const QString& text, const QString& caption)
{
    static const QRegularExpression interval(QStringLiteral("([-+]?[0-9.]+)\\s*[～〜]\\s*([-+]?[0-9.]+)"));
    int found = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.contains(caption)) continue;
        const QRegularExpressionMatch m = interval.match(line);
        if (!m.hasMatch()) continue;
        ++found;
        EXPECT_NE(numeric::readValue(m.captured(1).toStdString(), numeric::Overflow::Zero),
                  numeric::readValue(m.captured(2).toStdString(), numeric::Overflow::Zero))
            << line.toStdString();
    }
    return found;
}

TEST_P(SmallFiguresTest, AFigureThatIsNotZeroNeverReadsZero)
{
    openByButton(dataFile("SMALL.CSV", GetParam().pairs));
    GraphForm& g = graphByButton();
    if (!g.control("CHECK1").checked()) click(g, "CHECK1");  // 精密さを評価する
    const auto textsOf = [](const platform::RecordingCanvas& c) {
        QString all;
        for (const auto& e : c.entries())
            if (korvel::testing::isText(e)) all += e.op.text + QLatin1Char('\n');
        return all;
    };

    // The graph window's precision figures.
    platform::RecordingCanvas window;
    ASSERT_TRUE(windows::graph::renderGraphWindow(g, s, windows::graph::RedrawMode::Plain, window, {}));
    const QString shown = textsOf(window);
    for (const char* caption : {"群内平方和(Ｓ )     ： ", "誤差分散(Ｖ )       ： ", "標準偏差(精密度:σ) ： "})
        EXPECT_TRUE(readsNonZero(shown, QString::fromUtf8(caption)));

    // Pages 1 and 2 on paper.
    const auto printed = [&](platform::FormWindow& on, const char* page, const char* printButton,
                             const std::string& name) {
        if (page) click(on, page);
        const std::string pdf = path(name);
        harness.printToPdf(pdf);
        click(on, printButton);
        harness.printToPdf({});
        // Blanks run together, the subscript "E" beside its letter.
        return korvel::testing::pdfText(pdf, {QStringLiteral("-layout")})
            .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "))
            .replace(QStringLiteral("Ｖ E )"), QStringLiteral("ＶE )"))
            .replace(QStringLiteral("Ｓ E )"), QStringLiteral("ＳE )"));
    };
    click(g, "BUTTON19");  // 印 刷
    platform::FormWindow* graphPreview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(graphPreview);
    for (const auto& [page, name] : {std::pair<const char*, const char*>{nullptr, "page1.pdf"}, {"BUTTON59", "page2.pdf"}}) {
        SCOPED_TRACE(name);
        const QString paper = printed(*graphPreview, page, "BUTTON54", name);
        EXPECT_TRUE(readsNonZero(paper, QStringLiteral("誤差分散(ＶE )"))) << paper.toStdString();
        EXPECT_TRUE(readsNonZero(paper, QStringLiteral("群内平方和(ＳE )"))) << paper.toStdString();
    }
    click(*graphPreview, "BUTTON53");  // RETURN

    // The evaluation window's bootstrap panel: each S.E. and each interval.
    platform::dialogScript().answers = {Answer::Yes};
    click(g, "BUTTON20");
    settle();
    auto* f = dynamic_cast<windows::evaluation::EvalForm*>(s.windows.FORM3_OBJECT.data());
    ASSERT_TRUE(f);
    platform::RecordingCanvas run;
    ASSERT_TRUE(windows::evaluation::evaluationRun(*f, run, windows::evaluation::RunSource::AllPairs));
    const QString panel = textsOf(run);
    // (The panel's captions are drawn first, their figures after them.)
    const QString se = QStringLiteral("  S.E. ： ");
    int errors = 0;
    for (const QString& line : panel.split(QLatin1Char('\n')))
        if (line.startsWith(se) && line.size() > se.size()) {
            ++errors;
            EXPECT_TRUE(readsNonZero(line, se));
        }
    EXPECT_GE(errors, 2);
    ASSERT_NE(s.boot.INTERCEPT_LOWER, s.boot.INTERCEPT_UPPER);
    EXPECT_GE(expectEndsApart(panel, QStringLiteral("95% Confidence interval")), 2) << panel.toStdString();

    // Page 7: the standard errors and the intervals of the structural line.
    if (!f->control("CHECK3").checked()) click(*f, "CHECK3");  // the accuracy evaluation
    click(*f, "BUTTON22");                                     // 印 刷
    platform::FormWindow* evalPreview = s.windows.FORM14_OBJECT.data();
    ASSERT_TRUE(evalPreview);
    const QString page7 = printed(*evalPreview, nullptr, "BUTTON68", "page7.pdf");
    ASSERT_NE(s.boot.INTERCEPT_LOWER, s.boot.INTERCEPT_UPPER);
    int seRows = 0;
    for (const QString& line : page7.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("標準誤差"))) {
            ++seRows;
            EXPECT_TRUE(readsNonZero(line, QStringLiteral("標準誤差"))) << line.toStdString();
        }
    EXPECT_EQ(seRows, 2) << page7.toStdString();
    EXPECT_EQ(expectEndsApart(page7, QStringLiteral("信頼区間")), 2) << page7.toStdString();
}

const SmallFiguresSet SMALL_FIGURE_SETS[] = {
    {"troponin", troponinLike()},
    {"delta_pH",
     {{"-0.150", "-0.146"}, {"-0.120", "-0.118"}, {"-0.100", "-0.094"}, {"-0.090", "-0.091"},
      {"-0.080", "-0.077"}, {"-0.060", "-0.061"}, {"-0.050", "-0.046"}, {"-0.040", "-0.041"},
      {"-0.030", "-0.027"}, {"-0.020", "-0.021"}, {"-0.015", "-0.012"}, {"-0.010", "-0.011"}}},
};

INSTANTIATE_TEST_SUITE_P(Sets, SmallFiguresTest, ::testing::ValuesIn(SMALL_FIGURE_SETS),
                         [](const ::testing::TestParamInfo<SmallFiguresSet>& i) { return std::string(i.param.name); });

// The precision of data in thousandths (and ten-thousandths): S, V and sigma
// come from the pairs as written, not from S rounded to four decimals first, each shows two
// significant digits at least, and the verdict judges sigma itself, on the
// window, the previews and on paper alike. Beside the limit, sigma's text
// stands to the limit's as sigma does: a sigma that is not the limit never
// reads as the limit's number, nor on its other side.
struct PrecisionCase {
    const char* name;
    Pairs pairs;
    const char* limit;
    const char *s, *v, *sigma;
    bool reliable;
};

void PrintTo(const PrecisionCase& c, std::ostream* os) { *os << c.name; }

// A value of k units of the `places`-th decimal as the data write it
// (k = 1234 at 3 is 1.234).
std::string unitsOf(int k, int places)
{
    int unit = 1;
    for (int i = 0; i < places; ++i) unit *= 10;
    char t[24];
    std::snprintf(t, sizeof t, "%d.%0*d", k / unit, places, k % unit);
    return t;
}
std::string thousandths(int k) { return unitsOf(k, 3); }

// X = 0.010, 0.012, ..., 0.108; Y = X + 0.002 and X - 0.002 by turns for
// the first 30 pairs, Y = X for the other 20: S = 0.00006, V = 0.0000012,
// sigma = 0.0010954 exactly (from S rounded to 0.0001 first: 0.0014).
Pairs fiftyInThousandths()
{
    Pairs p;
    for (int i = 0; i < 50; ++i) {
        const int x = 10 + 2 * i;
        p.emplace_back(thousandths(x), thousandths(i >= 30 ? x : x + (i % 2 ? -2 : 2)));
    }
    return p;
}

// Nineteen troponin-like pairs whose differences in thousandths square to
// 922 in all: S = 0.000461, V = 0.0000242632, sigma = 0.0049258 exactly (from
// S rounded to 0.0005 first: 0.00003 and 0.0051).
Pairs nineteenTroponin()
{
    const int k[] = {1, 9, 3, 9, 0, 3, 11, 11, 7, 8, 11, 3, 2, 9, 0, 9, 5, 7, 4};
    Pairs p;
    for (int i = 0; i < 19; ++i) {
        const int x = 20 + 7 * i;
        p.emplace_back(thousandths(x), thousandths(x + (i % 2 ? -k[i] : k[i])));
    }
    return p;
}

// Pairs of pH duplicates at 7.xxx, pair i differing by k[i] thousandths
// (X above Y and below by turns).
Pairs phDuplicates(const std::vector<int>& k)
{
    Pairs p;
    for (size_t i = 0; i < k.size(); ++i) {
        const int x = 7050 + 10 * int(i);
        p.emplace_back(thousandths(x), thousandths(x + (i % 2 ? -k[i] : k[i])));
    }
    return p;
}

// Forty pH duplicates whose differences square to 213 thousandths squared:
// sigma = sqrt(213 / 80) / 1000 = 0.0016317 exactly.
Pairs fortyPh()
{
    std::vector<int> k(40, 0);
    for (int i = 0; i < 5; ++i) k[size_t(i)] = 5;
    for (int i = 5; i < 27; ++i) k[size_t(i)] = 2;
    return phDuplicates(k);
}

// Ten pairs seven of which differ by 0.002 and three by 0.001:
// sigma = sqrt(31 / 20) / 1000 = 0.0012450.
const Pairs kTenPh{{"7.050", "7.052"}, {"7.100", "7.102"}, {"7.150", "7.152"}, {"7.200", "7.202"},
                   {"7.250", "7.252"}, {"7.300", "7.302"}, {"7.350", "7.352"}, {"7.400", "7.401"},
                   {"7.450", "7.451"}, {"7.500", "7.501"}};

// sigma below the limit of `limitMillionths`, decided in whole numbers: with
// d in ten-thousandths, V = sum d^2 / (2N) 10^-8 and sigma < L exactly when
// sum d^2 · 10^4 < 2N · L^2 in millionths.
bool exactlyReliable(const Pairs& pairs, long long limitMillionths)
{
    long long squares = 0;
    for (const auto& [x, y] : pairs) {
        const long long d = std::llround(std::stod(x) * 10000) - std::llround(std::stod(y) * 10000);
        squares += d * d;
    }
    return squares * 10000 < 2 * static_cast<long long>(pairs.size()) * limitMillionths * limitMillionths;
}

class PrecisionInThousandthsTest : public ReducedFileTest, public ::testing::WithParamInterface<PrecisionCase> {};

// The figure after the first "：" that follows `caption` (the paper's text
// reader may put another caption between them).
std::string figureAfter(const QString& text, const QString& caption)
{
    const qsizetype at = text.indexOf(caption);
    if (at < 0) return "no " + caption.toStdString();
    static const QRegularExpression figure(QStringLiteral("：\\s*([-+]?[0-9.]+)"));
    return figure.match(text, at + caption.size()).captured(1).toStdString();
}

TEST_P(PrecisionInThousandthsTest, SigmaAndItsVerdictComeFromThePairs)
{
    const PrecisionCase& c = GetParam();
    ASSERT_EQ(exactlyReliable(c.pairs, std::llround(std::stod(c.limit) * 1e6)), c.reliable);
    openByButton(dataFile("PRECISION.CSV", c.pairs));
    GraphForm& g = graphByButton();
    if (!g.control("CHECK1").checked()) click(g, "CHECK1");  // 精密さを評価する
    ASSERT_TRUE(enterAsUser(g.control("EDIT56").widget(), c.limit));
    ASSERT_EQ(s.graphWindow.PRECISION_LIMIT, c.limit);
    const QString good = QStringLiteral("精密さは信頼できます！"), bad = QStringLiteral("精密さは信頼できません！");

    // The strip the Enter drew, in blue or red.
    int blue = 0, red = 0;
    for (int y = 136; y <= 150; ++y)
        for (int x = 90; x <= 345; ++x) {
            const QRgb p = g.surface().pixel(x, y);
            blue += qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
            red += qRed(p) > 200 && qBlue(p) < 60 && qGreen(p) < 60;
        }
    EXPECT_EQ(blue > 0, c.reliable);
    EXPECT_EQ(red > 0, !c.reliable);

    // The window's figures as its redraw writes them.
    platform::RecordingCanvas window;
    ASSERT_TRUE(windows::graph::renderGraphWindow(g, s, windows::graph::RedrawMode::Plain, window, {}));
    QString shown;
    for (const auto& e : window.entries())
        if (korvel::testing::isText(e)) shown += e.op.text + QLatin1Char('\n');
    EXPECT_EQ(figureAfter(shown, QStringLiteral("群内平方和(Ｓ )")), c.s);
    EXPECT_EQ(figureAfter(shown, QStringLiteral("誤差分散(Ｖ )")), c.v);
    EXPECT_EQ(figureAfter(shown, QStringLiteral("標準偏差(精密度:σ)")), c.sigma);
    // The sigma line the Enter left on the window reads as that redraw's.
    QImage fresh(g.surface().size(), g.surface().format());
    {
        platform::SurfaceCanvas canvas(fresh);
        present::plot::drawClearedGraphWindow(canvas);
        ASSERT_TRUE(windows::graph::renderGraphWindow(g, s, windows::graph::RedrawMode::Plain, canvas, {}));
    }
    int differing = 0;
    for (int y = 119; y < 136; ++y)
        for (int x = 44; x < 345; ++x)
            differing += (g.surface().pixel(x, y) | 0xFF000000u) != (fresh.pixel(x, y) | 0xFF000000u);
    EXPECT_EQ(differing, 0);

    // Pages 1 and 2 in the preview and on paper.
    click(g, "BUTTON19");  // 印 刷
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(preview);
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        platform::RecordingCanvas shownPage = korvel::testing::pageRecorder(present::pages::Medium::Preview);
        present::pages::pageSlot(page)->draw(
            shownPage, present::pages::pageDevice(page, present::pages::Medium::Preview, s.report), s);
        QString texts;
        for (const auto& e : shownPage.entries())
            if (korvel::testing::isText(e)) texts += e.op.text + QLatin1Char('\n');
        EXPECT_EQ(figureAfter(texts, QStringLiteral("標準偏差(精密度:σ)")), c.sigma) << texts.toStdString();
        EXPECT_EQ(figureAfter(texts, QStringLiteral("許容誤差限界値")), c.limit);
        EXPECT_EQ(texts.contains(good), c.reliable);
        EXPECT_EQ(texts.contains(bad), !c.reliable);
    }
    for (const auto& [page, name] : {std::pair<const char*, const char*>{nullptr, "page1.pdf"}, {"BUTTON59", "page2.pdf"}}) {
        SCOPED_TRACE(name);
        if (page) click(*preview, page);
        const std::string pdf = path(name);
        harness.printToPdf(pdf);
        click(*preview, "BUTTON54");
        harness.printToPdf({});
        const QString paper = korvel::testing::pdfText(pdf, {QStringLiteral("-layout")})
                                  .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "))
                                  .replace(QStringLiteral("Ｖ E )"), QStringLiteral("ＶE )"))
                                  .replace(QStringLiteral("Ｓ E )"), QStringLiteral("ＳE )"));
        EXPECT_EQ(figureAfter(paper, QStringLiteral("群内平方和(ＳE )")), c.s) << paper.toStdString();
        EXPECT_EQ(figureAfter(paper, QStringLiteral("誤差分散(ＶE )")), c.v);
        EXPECT_EQ(figureAfter(paper, QStringLiteral("標準偏差(精密度:σ)")), c.sigma) << paper.toStdString();
        EXPECT_EQ(paper.contains(good), c.reliable);
        EXPECT_EQ(paper.contains(bad), !c.reliable);
    }
    click(*preview, "BUTTON53");  // RETURN
}

const PrecisionCase PRECISION_CASES[] = {
    {"fifty", fiftyInThousandths(), "0.0012", "0.000060", "0.0000012", "0.0011", true},
    // sigma 0.0010954 lies below a limit of 0.0011, to which its four
    // decimals round up: 0.00110 still reads the limit, 0.001095 lies below.
    {"fifty_at_its_shown_sigma", fiftyInThousandths(), "0.0011", "0.000060", "0.0000012", "0.001095", true},
    {"fifty_above", fiftyInThousandths(), "0.001", "0.000060", "0.0000012", "0.0011", false},
    {"troponin", nineteenTroponin(), "0.005", "0.00046", "0.000024", "0.0049", true},
    // sigma 0.0049258 above the limit 0.0049 it would read at four decimals.
    {"troponin_above", nineteenTroponin(), "0.0049", "0.00046", "0.000024", "0.00493", false},
    // sigma 0.0016317 just above 0.0016; just below a limit written with
    // five decimals, which 0.00163 would read (0.0016 on its other side);
    // well below 0.0017, where nothing changes.
    {"forty_ph_above", fortyPh(), "0.0016", "0.00011", "0.0000027", "0.00163", false},
    {"forty_ph_above_five_decimals", fortyPh(), "0.00163", "0.00011", "0.0000027", "0.001632", false},
    {"forty_ph_below", fortyPh(), "0.0017", "0.00011", "0.0000027", "0.0016", true},
    // sigma 0.0012450 just above 0.0012; below 0.00125 its text already is.
    {"ten_ph_above", kTenPh, "0.0012", "0.000016", "0.0000016", "0.00124", false},
    {"ten_ph_below_five_decimals", kTenPh, "0.00125", "0.000016", "0.0000016", "0.0012", true},
    // sigma = sqrt(40 / 10) / 1000 = 0.002 exactly: the equal texts are true,
    // written with a trailing zero or not.
    {"ph_at_the_limit", phDuplicates({4, 4, 2, 2, 0}), "0.002", "0.000020", "0.0000040", "0.002", false},
    {"ph_at_the_limit_written_longer", phDuplicates({4, 4, 2, 2, 0}), "0.0020", "0.000020", "0.0000040", "0.002",
     false},
    // sigma exactly at a limit of five decimals reads the limit's number,
    // which its four would cross: sqrt((0.2469^2 + 0) / 4) = 0.12345 (0.1235
    // at four), and sqrt(81 / 16) / 1000 = 0.00225 (0.0023 at four).
    {"at_a_limit_of_five_decimals", {{"1.0000", "1.2469"}, {"2.0000", "2.0000"}}, "0.12345", "0.0305", "0.0152",
     "0.12345", false},
    {"ph_at_a_limit_of_five_decimals", phDuplicates({9, 0, 0, 0, 0, 0, 0, 0}), "0.00225", "0.000041", "0.0000051",
     "0.00225", false},
};

INSTANTIATE_TEST_SUITE_P(Sets, PrecisionInThousandthsTest, ::testing::ValuesIn(PRECISION_CASES),
                         [](const ::testing::TestParamInfo<PrecisionCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The 4M screen of duplicate measurements in the units of the data: the
// window prints M with the digits that show it, its list prints 4M with the
// decimals it judges at, and the pairs marked red (on the window and on pages
// 1 to 6), listed, named on page 2 and taken out by the rejection are exactly
// those that reach that printed line.
struct FourTimesCase {
    const char* name;
    Pairs pairs;
    const char* m;     // M on the window and on page 2
    const char* line;  // the list's 4M
    std::vector<std::string> rows;  // the list's outlier rows from "sample No."
    std::vector<int> outliers;
    int decimals = 4;  // of the data
};

void PrintTo(const FourTimesCase& c, std::ostream* os) { *os << c.name; }

std::string tenThousandths(int k) { return unitsOf(k, 4); }

// Nineteen pairs X = Y from 0.1000 in steps of 0.0010, then 0.1190,0.1198.
Pairs twentyInTenThousandths()
{
    Pairs p;
    for (int i = 0; i < 19; ++i) p.emplace_back(tenThousandths(1000 + 10 * i), tenThousandths(1000 + 10 * i));
    p.emplace_back("0.1190", "0.1198");
    return p;
}

// Pairs k_i units of the last of `places` decimals apart: X = 10000 + 100 i
// units (1.0000 + 0.0100 i at four), Y above and below it by turns.
Pairs apartBy(const std::vector<int>& k, int places = 4)
{
    Pairs p;
    for (size_t i = 0; i < k.size(); ++i) {
        const int x = 10000 + 100 * int(i);
        p.emplace_back(unitsOf(x, places), unitsOf(i % 2 ? x - k[i] : x + k[i], places));
    }
    return p;
}
// `n` copies of k, then the rest.
std::vector<int> copiesThen(size_t n, int k, std::vector<int> rest)
{
    std::vector<int> out(n, k);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

class FourTimesTheMeanTest : public ReducedFileTest, public ::testing::WithParamInterface<FourTimesCase> {};

TEST_P(FourTimesTheMeanTest, ThePairsMarkedAreThoseThatReachThePrintedLine)
{
    const FourTimesCase& c = GetParam();
    openByButton(dataFile("DUPLICATES.CSV", c.pairs));
    GraphForm& g = graphByButton();
    ASSERT_EQ(s.data.DECIMAL_PLACES, c.decimals);
    if (!g.control("CHECK1").checked()) click(g, "CHECK1");  // 精密さを評価する

    // The list: the 4M row and the outlier rows.
    platform::Control& list = g.control("LIST2");
    std::vector<std::string> rows;
    std::string line = "<none>";
    bool none = false;
    for (int i = 0; i < list.count(); ++i) {
        const std::string r = numeric::trim(list.item(i));
        if (r.starts_with("差の平均値×４")) line = numeric::trim(r.substr(r.find('|') + 1));
        if (const size_t at = r.find("sample No."); at != std::string::npos) rows.push_back(r.substr(at));
        none = none || r == "外れ値はありません";
    }
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(none, c.outliers.empty());
    EXPECT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, int(c.outliers.size()));
    EXPECT_EQ(g.control("BUTTON26").enabled(), !c.outliers.empty());

    // The window: M, and the outliers red in each of its three plots (the
    // legend has its own).
    platform::RecordingCanvas window;
    ASSERT_TRUE(windows::graph::renderGraphWindow(g, s, windows::graph::RedrawMode::Plain, window, {}));
    EXPECT_EQ(after(window, QStringLiteral("差の絶対値の平均値  ： ")), c.m);
    const int red = int(c.outliers.size());
    EXPECT_EQ(markers(window, qRgb(255, 0, 0)), 3 * red + (red > 0));

    // Page 2, on the preview and on paper: the same M, the outliers red in
    // its difference plot (the note has a marker of its own) and named.
    click(g, "BUTTON19");  // 印 刷
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(preview);
    click(*preview, "BUTTON59");  // the precision page
    platform::RecordingCanvas page2 = korvel::testing::pageRecorder(present::pages::Medium::Preview);
    present::pages::pageSlot(2)->draw(page2, present::pages::pageDevice(2, present::pages::Medium::Preview, s.report),
                                      s);
    EXPECT_EQ(markers(page2, qRgb(255, 0, 0)), red + (red > 0));
    // The other pages on paper, where no marker hides another: each plot
    // draws the outliers red and every other pair black (page 1's legend has
    // a marker of its own).
    struct Marking {
        int page, plots, legend;
    };
    const int black = int(c.pairs.size()) - red;
    for (const Marking& m : {Marking{1, 3, 1}, Marking{3, 1, 0}, Marking{4, 1, 0}, Marking{5, 1, 0}, Marking{6, 3, 0}}) {
        SCOPED_TRACE(m.page);
        platform::RecordingCanvas sheet = korvel::testing::pageRecorder(present::pages::Medium::Paper);
        present::pages::pageSlot(m.page)->draw(
            sheet, present::pages::pageDevice(m.page, present::pages::Medium::Paper, s.report), s);
        EXPECT_EQ(markers(sheet, qRgb(255, 0, 0)), m.plots * red + (red > 0 ? m.legend : 0));
        EXPECT_EQ(markers(sheet, qRgb(0, 0, 0)), m.plots * black);
    }
    const std::string pdf = path("precision.pdf");
    harness.printToPdf(pdf);
    click(*preview, "BUTTON54");  // 印 刷
    harness.printToPdf({});
    const QString paper = korvel::testing::pdfText(pdf, {QStringLiteral("-layout")}).simplified();
    EXPECT_EQ(figureAfter(paper, QStringLiteral("差の絶対値の平均値")), c.m) << paper.toStdString();
    QString named;
    for (const int i : c.outliers) named += QStringLiteral(" ") + QString::number(i);
    if (red > 0)
        EXPECT_TRUE(paper.contains(QStringLiteral("外れ値があります ( %1 例 ) ： Sample No. :").arg(red) + named))
            << paper.toStdString();
    else
        EXPECT_FALSE(paper.contains(QStringLiteral("外れ値があります"))) << paper.toStdString();
    click(*preview, "BUTTON53");  // 閉じる
    ASSERT_TRUE(g.isVisible());
    if (red == 0) return;

    // The rejection keeps every other pair.
    const std::string kept = path("DATA_F/DUPLICATES_JK.CSV");
    rejectAndSave(g, kept);
    ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    Pairs others;
    for (size_t i = 0; i < c.pairs.size(); ++i)
        if (std::find(c.outliers.begin(), c.outliers.end(), int(i + 1)) == c.outliers.end())
            others.push_back(c.pairs[i]);
    EXPECT_EQ(readBack(kept), others);
}

const FourTimesCase FOUR_TIMES_CASES[] = {
    // M = 0.00004: 4M = 0.00016, and pair 20, 0.0008 apart, is far beyond it.
    {"twenty", twentyInTenThousandths(), "0.000040", "0.00016", {"sample No. 20 ( 差：-0.00080 )"}, {20}},
    // M = 0.01234: 4M = 0.04936 (not 4 x 0.0123 = 0.0492), so a pair at
    // 0.0493 stays below it and one at 0.0494 is beyond.
    {"edge", apartBy(copiesThen(1, 493, copiesThen(1, 494, copiesThen(47, 108, {107})))), "0.0123", "0.04936",
     {"sample No. 2 ( 差：0.04940 )"}, {2}},
    // M = 0.01235: 4M = 0.04940 (not 4 x 0.0124 = 0.0496), and a pair at
    // 0.0494 reaches it.
    {"at_the_line", apartBy(copiesThen(1, 494, copiesThen(48, 116, {113}))), "0.0124", "0.04940",
     {"sample No. 1 ( 差：-0.04940 )"}, {1}},
    // No differences: M and 4M are 0, and nothing is an outlier.
    {"none", apartBy(std::vector<int>(10, 0)), "0", "0.00000", {}, {}},
    // Two hundred pairs at two decimals whose differences sum to 10.01:
    // M = 0.05005 and 4M = 0.2002, printed 0.200, which pair 100, 0.20 apart,
    // reaches (the line unrounded would leave it below, and so would 4 x M
    // as shown, 4 x 0.0501 = 0.2004).
    {"hundredths_at_the_printed_line",
     apartBy(copiesThen(99, 5, copiesThen(1, 20, copiesThen(86, 5, std::vector<int>(14, 4)))), 2),
     "0.0501",
     "0.200",
     {"sample No. 100 ( 差：0.200 )"},
     {100},
     2},
};

INSTANTIATE_TEST_SUITE_P(Sets, FourTimesTheMeanTest, ::testing::ValuesIn(FOUR_TIMES_CASES),
                         [](const ::testing::TestParamInfo<FourTimesCase>& i) { return std::string(i.param.name); });

}  // namespace
