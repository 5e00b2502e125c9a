// Golden recordings of every drawing of the program: a run through the
// windows as a user makes it, over a table of data sets and options, with
// each drawing taken on a recording canvas and kept as text together with
// the records and files it leaves behind. Compared with tests/data/golden/;
// scripts/record_golden.sh records them again (see golden_store.h).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <tuple>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "windows/main/calc/monitor.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "windows/main/filecmd/file_support.h"
#include "core/files/fixed_record_file.h"
#include "golden/golden_store.h"
#include "windows/graph/graph_redraw.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_window.h"
#include "present/plot/graph_frame.h"
#include "present/plot/monitor_plot.h"
#include "present/pages/accuracy/accuracy_page.h"
#include "present/pages/accuracy/eval_plot_pages.h"
#include "present/pages/accuracy/evaluation_scatter_page.h"
#include "present/pages/accuracy/plot_page_entries.h"
#include "present/pages/page_device.h"
#include "windows/preview/page_dispatch.h"
#include "present/pages/page_slots.h"
#include "present/pages/pair_listing.h"
#include "present/pages/print_params.h"
#include "present/pages/results_sheet.h"
#include "support/app_fixture.h"

using platform::now;

namespace {

using golden::Lines;
using platform::Answer;
using present::pages::Medium;

// ------------------------------------------------------------------ the table

struct DataSet {
    const char* name;
    std::vector<std::pair<std::string, std::string>> pairs;
    const char* predictAt;  // typed into the predicted-value and level windows
};

std::string tenths(int v)
{
    const std::string sign = v < 0 ? "-" : "";
    v = std::abs(v);
    return sign + std::to_string(v / 10) + "." + std::to_string(v % 10);
}

// Twenty pairs of a method comparison: Y a few per cent above X, with scatter.
std::vector<std::pair<std::string, std::string>> typicalPairs()
{
    std::vector<std::pair<std::string, std::string>> v;
    for (int i = 1; i <= 20; ++i) {
        const int x = 300 + (97 * i) % 1300 + 13 * i;
        const int y = x * 104 / 100 - 20 + (i * 37) % 61 - 30;
        v.push_back({tenths(x), tenths(y)});
    }
    return v;
}

std::vector<std::pair<std::string, std::string>> withOutliers()
{
    auto v = typicalPairs();
    v[4].second = tenths(std::stoi(v[4].first.substr(0, v[4].first.find('.'))) * 10 + 900);
    v[13].second = tenths(std::stoi(v[13].first.substr(0, v[13].first.find('.'))) * 10 - 700);
    return v;
}

std::vector<std::pair<std::string, std::string>> largeValues()
{
    std::vector<std::pair<std::string, std::string>> v;
    for (int i = 1; i <= 15; ++i) {
        const long x = 120000 + 53113L * i;
        const long y = x * 102 / 100 + (i * 7919) % 20000 - 10000;
        v.push_back({std::to_string(x), std::to_string(y)});
    }
    return v;
}

// More pairs than the results sheet's first page lists: listing pages follow.
std::vector<std::pair<std::string, std::string>> manyPairs()
{
    std::vector<std::pair<std::string, std::string>> v;
    for (int i = 1; i <= 250; ++i) {
        const int x = 200 + (131 * i) % 1800;
        v.push_back({tenths(x), tenths(x * 98 / 100 + 15 + (i * 53) % 41 - 20)});
    }
    return v;
}

const std::vector<DataSet>& dataSets()
{
    static const std::vector<DataSet> sets = {
        {"typical", typicalPairs(), "100"},
        {"outliers", withOutliers(), "100"},
        {"two", {{"10.0", "11.0"}, {"20.0", "19.5"}}, "15"},
        // A table laid out by hand.
        // clang-format off
        {"identity", {{"1.25", "1.25"}, {"2.50", "2.50"}, {"3.75", "3.75"}, {"5.00", "5.00"}, {"6.25", "6.25"},
                      {"7.50", "7.50"}, {"8.75", "8.75"}, {"10.00", "10.00"}},
         // clang-format on
         "5"},
        // Sxy = 0: no covariance, no structural line.
        {"nocov", {{"10", "30"}, {"20", "10"}, {"30", "50"}, {"40", "10"}, {"50", "30"}}, "30"},
        {"large", largeValues(), "500000"},
        {"many", manyPairs(), "100"},
        // Base excess (mmol/L): every value below zero, and a set across zero.
        // clang-format off
        {"below", {{"-3.2", "-3.5"}, {"-1.1", "-1.4"}, {"-6.0", "-6.3"}, {"-0.4", "-0.9"}, {"-2.5", "-2.2"},
                   {"-4.8", "-5.1"}, {"-8.1", "-8.4"}, {"-1.9", "-2.3"}, {"-5.5", "-5.2"}, {"-0.2", "-0.6"}},
         "-4"},
        {"across", {{"-9.6", "-9.1"}, {"-7.2", "-7.5"}, {"-5.1", "-4.6"}, {"-3.3", "-3.8"}, {"-1.4", "-1.2"},
                    {"-0.5", "-0.4"}, {"0.8", "0.9"}, {"2.1", "2.4"}, {"3.9", "3.6"}, {"5.6", "6.0"},
                    {"7.4", "7.1"}, {"9.3", "9.8"}},
         "0"},
        // Y falls faster than X: the smallest means lie below the X axis's minimum.
        {"steeper", {{"-1.0", "-1.4"}, {"-2.0", "-2.9"}, {"-3.0", "-4.1"}, {"-4.0", "-5.7"}, {"-5.0", "-7.0"},
                     {"-6.0", "-8.5"}, {"-7.0", "-9.7"}, {"-8.0", "-11.3"}, {"-9.0", "-12.5"}},
         "-5"},
        // clang-format on
    };
    return sets;
}

// The options that change a drawing: option files of SYS_F read by the
// windows, and the print options the preview windows' controls set.
struct Options {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;  // SYS_F option files
    // Print options; a negative value leaves what the preview window set.
    int marker = -1, grid = -1, outliers = -1, fileName = -1, titleOnly = -1, lineLegend = -1, equation = -1,
        ellipse = -1, ellipseLegend = -1, statsPosition = -1, scatterLines = -1, bootLines = -1, bootLegend = -1;
};

const std::vector<Options>& optionSets()
{
    static const std::vector<Options> sets = {
        {"defaults", {{"SEIKA", "1"}}},
        // A table laid out by hand.
        // clang-format off
        {"all", {{"SEIMI", "1"}, {"MAHA", "1"}, {"G_COL", "2"}, {"P_COL", "2"}, {"SEIKA", "1"}},
         2, 1, 1, 1, 0, 1, 1, 1, 1, 2, 2, 1, 1},
        {"none", {{"SEIMI", "0"}, {"MAHA", "0"}, {"G_COL", "3"}, {"P_COL", "3"}, {"SEIKA", "0"}},
         4, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 2, 0},
        {"diamonds", {{"SEIMI", "1"}, {"G_COL", "1"}, {"P_COL", "1"}, {"SEIKA", "1"}},
         3, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0},
        // clang-format on
    };
    return sets;
}

struct Case {
    const DataSet* data;
    const Options* options;
    std::string name() const { return std::string(data->name) + "_" + options->name; }
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name(); }

std::vector<Case> cases()
{
    std::vector<Case> out;
    const auto set = [](const char* n) {
        for (const DataSet& d : dataSets())
            if (std::string(d.name) == n) return &d;
        throw std::logic_error(n);
    };
    // Every data set with the defaults; the option sets on the sets whose
    // drawings they change most.
    for (const DataSet& d : dataSets()) out.push_back({&d, &optionSets()[0]});
    for (std::size_t o = 1; o < optionSets().size(); ++o) {
        out.push_back({set("typical"), &optionSets()[o]});
        out.push_back({set("outliers"), &optionSets()[o]});
    }
    out.push_back({set("two"), &optionSets()[1]});
    out.push_back({set("large"), &optionSets()[1]});
    return out;
}

// ------------------------------------------------------------------ the run

platform::RecordingCanvas windowRecorder() { return platform::RecordingCanvas({1018, 740}, platform::Unit::Pixel); }

class Golden : public korvel::testing::AppFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // A folder whose name has the same length on every machine: fixed-
        // length records padded after a path then read the same everywhere.
        ASSERT_TRUE(folder_.isValid());
        QDir::setCurrent(folder_.path());
        for (const char* f : {"DATA_F", "EXPORT_F", "SYS_F"}) QDir(folder_.path()).mkpath(f);
        s.app.CURRENT_FOLDER = folder_.path().toStdString();
        golden::replacePath(s.app.CURRENT_FOLDER, "<dir>");
        // The bootstrap's generator from its first state, whatever ran before.
        harness.freshRandom();
    }
    void TearDown() override
    {
        records::WindowRegistry& r = s.windows;
        for (auto* f : {&r.FORM14_OBJECT, &r.FORM12_OBJECT, &r.FORM8_OBJECT, &r.FORM7_OBJECT, &r.FORM6_OBJECT,
                        &r.FORM3_OBJECT, &r.FORM2_OBJECT})
            windows::main::filecmd::unloadWindow(*f);
        settle();
        AppFixture::TearDown();
        golden::replacePath("", "");
    }

    // A drawing, the records it changed and the boxes it showed.
    void keep(const std::string& name, const platform::RecordingCanvas& c)
    {
        if (look) look(name, c);
        store->add(name, golden::recordingLines(c));
    }
    void keepChanges(const std::string& name)
    {
        const Lines now = golden::sessionLines(s);
        Lines changes = golden::sessionChanges(records, now);
        for (const platform::ShownBox& b : platform::dialogScript().shown)
            changes.push_back("box " + b.kind + " " + golden::quoted(b.title) + " " + golden::quoted(b.text));
        platform::dialogScript().shown.clear();
        records = now;
        store->add(name + ".records", std::move(changes));
    }

    void press(platform::FormWindow& f, const std::string& button)
    {
        f.fire(button + "_ON");
        settle();
    }

    void writeInputs(const Case& c)
    {
        for (const auto& [file, value] : c.options->files)
            ASSERT_TRUE(files::OptionFile::write(s.sysFile(file), value).ok);
        std::ofstream out(path(std::string("DATA_F/") + c.data->name + ".CSV"), std::ios::binary);
        for (const auto& [x, y] : c.data->pairs) out << x << "," << y << "\r\n";
    }

    void applyPrintOptions(const Options& o)
    {
        records::ReportOptions& r = s.report;
        const std::pair<int, int*> rows[] = {
            // A table laid out by hand.
            // clang-format off
            {o.marker, &r.POINT_MARKER},         {o.grid, &r.PRINT_GRID},
            {o.outliers, &r.MARK_OUTLIERS},      {o.fileName, &r.PRINT_FILE_NAME},
            {o.titleOnly, &r.TITLE_ONLY},        {o.lineLegend, &r.PRINT_LINE_LEGEND},
            {o.equation, &r.PRINT_EQUATION},     {o.ellipse, &r.PRINT_ELLIPSE},
            {o.ellipseLegend, &r.PRINT_ELLIPSE_LEGEND}, {o.statsPosition, &r.STATS_POSITION},
            {o.scatterLines, &r.SCATTER_LINES_OPTION}, {o.bootLines, &r.BOOT_LINES_OPTION},
            // clang-format on
            {o.bootLegend, &r.BOOT_LEGEND},
        };
        for (const auto& [v, field] : rows)
            if (v >= 0) *field = v;
    }

    // The main window: open, calculate, the per-sample tables and results,
    // the monitor plot, and its two printouts.
    void mainWindow(const Case& c)
    {
        platform::RecordingCanvas tables = windowRecorder();
        harness.drawOn(platform::CanvasStandIn::CalcTables, &tables);
        platform::dialogScript().files = {path(std::string("DATA_F/") + c.data->name + ".CSV")};
        click("BUTTON2");
        keepChanges("main.open");
        platform::dialogScript().answers = {Answer::Yes};
        click("BUTTON1");
        harness.drawOn(platform::CanvasStandIn::CalcTables, nullptr);
        keep("main.tables", tables);
        keepChanges("main.calculate");

        for (auto [name, source] : {std::pair{"main.monitor", windows::main::calc::MonitorSource::Calculation},
                                    std::pair{"main.monitor-redraw", windows::main::calc::MonitorSource::Redraw}}) {
            platform::RecordingCanvas monitor = windowRecorder();
            present::plot::drawMonitorPlot(monitor, windows::main::calc::monitorInput(*w, source));
            keep(name, monitor);
        }
        keepChanges("main.monitor");

        // The printouts as BUTTON52 (all pairs) and BUTTON5 draw them.
        const present::pages::PrintTexts texts{windows::main::filecmd::titleText(*w, "EDIT6"),
                                               windows::main::filecmd::titleText(*w, "EDIT11"),
                                               platform::now().date()};
        const auto printout = [&](const std::string& name, auto draw) {
            platform::RecordingCanvas page({2100, 2970}, platform::Unit::TenthMm);
            int n = 1;
            const present::pages::NextPage next = [&] {
                keep(name + ".p" + std::to_string(n++), page);
                page.clearRecord();
                page.moveTo(0, 0);
            };
            draw(page, next);
            keep(name + ".p" + std::to_string(n), page);
        };
        printout("sheet", [&](platform::Canvas& p, const present::pages::NextPage& next) {
            present::pages::drawResultsSheet(p, s, texts, true, next);
        });
        printout("listing", [&](platform::Canvas& p, const present::pages::NextPage& next) {
            present::pages::drawDataListing(p, s.data, texts, next);
        });
        keepChanges("main.print");
    }

    // What the graph window's frame draws in a pass, as its redraws give it.
    windows::graph::FrameParts frameParts()
    {
        windows::graph::FrameParts parts;
        parts.boxHeadings = [](platform::Canvas& c) { present::plot::drawScaleHeadings(c); };
        parts.guidanceLine = [](platform::Canvas& c) { present::plot::drawGuidanceLine(c); };
        parts.precisionLabel = [this](platform::Canvas& c) {
            present::plot::drawPrecisionLabel(c, windows::graph::precisionLegendOf(s));
        };
        parts.precisionVerdict = [this](platform::Canvas& c) {
            present::plot::drawPrecisionVerdictOf(c, windows::graph::precisionLegendOf(s));
        };
        return parts;
    }

    // The graph window's passes as its redraws make them, and its list.
    windows::graph::GraphForm* graphWindow()
    {
        click("BUTTON4");
        keepChanges("graph.open");
        windows::graph::GraphForm* g = windows::graph::graphForm(*w);
        if (!g) return nullptr;
        const windows::graph::FrameParts parts = frameParts();
        for (auto [name, mode] : {std::pair{"graph.plain", windows::graph::RedrawMode::Plain},
                                  std::pair{"graph.recompute", windows::graph::RedrawMode::Recompute}}) {
            platform::RecordingCanvas c = windowRecorder();
            if (!windows::graph::renderGraphWindow(*g, s, mode, c, parts)) return nullptr;
            keep(name, c);
            keepChanges(name);
        }
        Lines list;
        const platform::Control& l = g->control("LIST2");
        for (int i = 0; i < l.count(); ++i) list.push_back(golden::quoted(l.item(i)));
        store->add("graph.list", list);
        return g;
    }

    // Every page of one preview window on both media, in each orientation
    // and scale the page draws in; the preview through the window's own
    // dispatch, paper through the print job's routine or module.
    void pages(int first, int last, const Options& o)
    {
        for (int page = first; page <= last; ++page) {
            for (Medium m : {Medium::Preview, Medium::Paper}) {
                // A variant drawn as an earlier one is named, not repeated:
                // that is where orientation or scale does not apply.
                std::vector<std::pair<Lines, std::string>> drawn;
                for (auto [orientation, scale] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
                    s.report.ORIENTATION = orientation;
                    s.report.PAGE_SCALE = scale;
                    s.report.PAGE_NO = page;
                    applyPrintOptions(o);
                    const std::string name = "page" + std::to_string(page) + "." +
                                             (m == Medium::Preview ? "preview" : "paper") + ".o" +
                                             std::to_string(orientation) + "s" + std::to_string(scale);
                    const present::pages::PageDevice row = present::pages::pageDevice(page, m, s.report);
                    platform::RecordingCanvas c =
                        m == Medium::Preview ? windowRecorder() : platform::RecordingCanvas({827, 1169}, row.unit);
                    c.keepFaceForTurnedText(true);
                    if (m == Medium::Preview) preview(page, c);
                    else paper(page, c);
                    if (look) look(name, c);
                    Lines lines = golden::recordingLines(c);
                    const auto same =
                        std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) { return d.first == lines; });
                    if (same != drawn.end()) {
                        store->add(name, {"as " + same->second});
                    } else {
                        drawn.emplace_back(lines, name);
                        store->add(name, std::move(lines));
                    }
                    keepChanges(name);
                }
            }
        }
    }

    void preview(int page, platform::RecordingCanvas& c)
    {
        const present::pages::PageRoutine own = present::pages::pageSlot(page)->draw;
        present::pages::ScopedPageRoutine onRecorder(
            page, [&c, own](platform::Canvas&, const present::pages::PageDevice& row, records::Session& s) {
                own(c, row, s);
            });
        windows::preview::previewPage(s, page);
    }

    // Pages 1-6 draw their routine on the paper row; pages 7-11 hand the
    // record taken at the click to their module, which draws its page.
    void paper(int page, platform::RecordingCanvas& c)
    {
        if (page <= 6) {
            present::pages::pageSlot(page)->draw(c, present::pages::pageDevice(page, Medium::Paper, s.report), s);
            return;
        }
        present::pages::PrintModules& modules = present::pages::printModules();
        const present::pages::PrintModules kept = modules;
        const auto accuracy = [&c](present::pages::accuracy::AccuracyLine line) {
            return [&c, line](const present::pages::AccuracyPageParams& p, QWidget*) {
                const present::pages::accuracy::AccuracyPageInput in =
                    present::pages::accuracy::accuracyInput(p, line);
                const present::pages::PageDevice row = present::pages::pageDevice(
                    line == present::pages::accuracy::AccuracyLine::Structural ? 7 : 8, Medium::Paper, 2, 1);
                c.setFont(QStringLiteral("ＭＳ 明朝"), row.fontOf(present::pages::TextRole::FileName));
                present::pages::accuracy::drawAccuracyPage(c, row,
                                                           present::pages::accuracy::accuracyPageModel(in, row));
            };
        };
        modules.SEIKAKU_KANKEI = accuracy(present::pages::accuracy::AccuracyLine::Structural);
        modules.SEIKAKU_KAIKI = accuracy(present::pages::accuracy::AccuracyLine::Regression);
        modules.SANO_PLOT = [&c](const present::pages::DiffPageParams& p, QWidget*) {
            present::pages::accuracy::drawEvalDifferencePage(
                c, present::pages::pageDevice(9, Medium::Paper, p.ORIENTATION, p.PAGE_SCALE),
                present::pages::accuracy::inputFrom(p));
        };
        modules.ZANSA_PLOT = [&c](const present::pages::ResidPageParams& p, QWidget*) {
            present::pages::accuracy::drawEvalResidualPage(
                c, present::pages::pageDevice(10, Medium::Paper, p.ORIENTATION, p.PAGE_SCALE),
                present::pages::accuracy::inputFrom(p));
        };
        modules.SANPUZU = [&c](const present::pages::ScatterPageParams& p, QWidget*) {
            present::pages::accuracy::drawEvaluationScatterPage(
                c, present::pages::pageDevice(11, Medium::Paper, p.ORIENTATION, p.PAGE_SCALE),
                present::pages::accuracy::inputFrom(p));
        };
        windows::preview::printPage(s, page);
        modules = kept;
    }

    // The evaluation window: its first run with the bootstrap, a redraw, the
    // accuracy windows it opens and its preview.
    void evaluationWindow(windows::graph::GraphForm& g, const Case& c)
    {
        platform::RecordingCanvas run = windowRecorder();
        harness.runBoot([&run](windows::evaluation::EvalForm& f) {
            f.setText("EDIT35", "200");
            return windows::evaluation::evaluationRun(f, run, windows::evaluation::RunSource::AllPairs);
        });
        platform::dialogScript().answers = {Answer::Yes};
        press(g, "BUTTON20");
        keep("eval.run", run);
        keepChanges("eval.run");
        windows::evaluation::EvalForm* f = windows::evaluation::openEvalForm(*w);
        if (!f) return;

        platform::RecordingCanvas again = windowRecorder();
        s.evalWindow.EVAL_REDRAW_ONLY = 1;
        windows::evaluation::evaluationRun(*f, again, windows::evaluation::RunSource::AllPairs);
        keep("eval.redraw", again);
        keepChanges("eval.redraw");
        if (!(f = windows::evaluation::openEvalForm(*w))) return;

        // Each accuracy window as it opens and with a level entered.
        const std::tuple<const char*, const char*, const char*, const char*> levels[] = {
            {"accuracy.regression", "BUTTON72", "EDIT43", "BUTTON34"},
            {"accuracy.relation", "BUTTON36", "EDIT50", "BUTTON37"},
        };
        for (const auto& [name, opener, box, back] : levels) {
            platform::RecordingCanvas acc = windowRecorder();
            harness.drawOn(platform::CanvasStandIn::AccuracyWindows, &acc);
            platform::dialogScript().answers = {Answer::Yes};
            static_cast<QAbstractButton*>(f->control(opener).widget())->click();
            settle();
            platform::FormWindow* level =
                std::string(opener) == "BUTTON72" ? s.windows.FORM7_OBJECT.data() : s.windows.FORM8_OBJECT.data();
            if (level) type(*level, box, std::string(c.data->predictAt) + "\n");
            harness.drawOn(platform::CanvasStandIn::AccuracyWindows, nullptr);
            keep(name, acc);
            keepChanges(name);
            if (level) press(*level, back);
        }

        press(*f, "BUTTON22");
        keepChanges("form14.open");
        if (s.windows.FORM14_OBJECT) pages(7, 11, *c.options);

        // The run on the pairs kept once the screened outliers are left out.
        if (s.outliers.EVAL_OUTLIER_COUNT > 0 && (f = windows::evaluation::openEvalForm(*w))) {
            platform::RecordingCanvas kept = windowRecorder();
            windows::evaluation::evaluationRun(*f, kept, windows::evaluation::RunSource::KeptPairs);
            keep("eval.kept", kept);
            keepChanges("eval.kept");
        }
    }

    // The graph window's pass on the pairs kept without its outliers, then
    // the recomputed pass that leaves that view.
    void reducedGraph(windows::graph::GraphForm& g)
    {
        if (s.outliers.GRAPH_OUTLIER_COUNT == 0) return;
        for (auto [name, mode] : {std::pair{"graph.reduced", windows::graph::RedrawMode::Reduced},
                                  std::pair{"graph.left-reduced", windows::graph::RedrawMode::Recompute}}) {
            platform::RecordingCanvas c = windowRecorder();
            if (!windows::graph::renderGraphWindow(g, s, mode, c, frameParts())) return;
            keep(name, c);
            keepChanges(name);
        }
    }

    // The predicted-value window over the main window, a value entered.
    void predictionWindow(const Case& c)
    {
        platform::RecordingCanvas pred = windowRecorder();
        harness.drawOn(platform::CanvasStandIn::AccuracyWindows, &pred);
        click("BUTTON31");
        if (platform::FormWindow* f = s.windows.FORM6_OBJECT.data()) {
            type(*f, "EDIT39", std::string(c.data->predictAt) + "\n");
            type(*f, "EDIT40", std::string(c.data->predictAt) + "\n");
        }
        harness.drawOn(platform::CanvasStandIn::AccuracyWindows, nullptr);
        keep("prediction", pred);
        keepChanges("prediction");
    }

    std::string path(const std::string& rel) const { return s.app.CURRENT_FOLDER + "/" + rel; }

    // The whole run of one case into `store`.
    void runThrough(const Case& c)
    {
        store = std::make_unique<golden::Store>(c.name());
        writeInputs(c);
        open();
        records = golden::sessionLines(s);
        platform::dialogScript().shown.clear();

        mainWindow(c);
        if (windows::graph::GraphForm* g = graphWindow()) {
            press(*g, "BUTTON19");
            keepChanges("form12.open");
            if (s.windows.FORM12_OBJECT) {
                pages(1, 6, *c.options);
                press(*s.windows.FORM12_OBJECT, "BUTTON53");
                keepChanges("form12.return");
            }
            if ((g = windows::graph::graphForm(*w))) evaluationWindow(*g, c);
            if ((g = windows::graph::graphForm(*w))) reducedGraph(*g);
        }
        // Back on the main window for the predicted values.
        for (auto* f : {&s.windows.FORM14_OBJECT, &s.windows.FORM3_OBJECT, &s.windows.FORM2_OBJECT})
            windows::main::filecmd::unloadWindow(*f);
        settle();
        w->setWindowEnabled(true);
        predictionWindow(c);

        store->add("records", golden::sessionLines(s));
        store->add("files", golden::folderLines(path("")));
    }

    std::unique_ptr<golden::Store> store;
    Lines records;
    // Shown every drawing as it is kept.
    std::function<void(const std::string&, const platform::RecordingCanvas&)> look;

private:
    QTemporaryDir folder_{QStringLiteral("/tmp/korvel_golden-XXXXXX")};
};

TEST_P(Golden, EveryDrawingAsRecorded)
{
    runThrough(GetParam());
    EXPECT_TRUE(store->check());
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return i.param.name(); });

// ------------------------------------------------------------------ data below zero

// The plots of each drawing that shows the pairs; a drawing not named here
// shows none. Each plot is the smallest box of the drawing around its
// markers (its frame), or, on the pages whose plot has axis lines and no
// frame, the markers drawn where no box is.
int plotsOf(const std::string& drawing)
{
    const std::pair<const char*, int> rows[] = {
        {"main.monitor", 1}, {"sheet.p1", 1}, {"graph.", 3}, {"eval.", 3},   {"page1.", 3},
        {"page2.", 1},       {"page3.", 1},   {"page4.", 1}, {"page5.", 1},  {"page6.", 3},
        {"page7.", 3},       {"page8.", 3},   {"page9.", 1}, {"page10.", 1}, {"page11.", 1},
    };
    for (const auto& [prefix, plots] : rows)
        if (drawing.rfind(prefix, 0) == 0) return plots;
    return 0;
}

// Every marker of a drawing by the plot it lies in: the smallest box (wider
// than a marker) around its centre, "" where no box holds it.
std::map<std::string, std::vector<QPointF>> markersByPlot(const platform::RecordingCanvas& c)
{
    using Kind = platform::DrawOp::Kind;
    std::vector<QRectF> boxes;
    for (const auto& e : c.entries())
        if (e.op.kind == Kind::Box || e.op.kind == Kind::FillBox) {
            const QRectF b = QRectF(e.op.p1, e.op.p2).normalized();
            if (b.width() > 30 && b.height() > 30) boxes.push_back(b);
        }
    std::map<std::string, std::vector<QPointF>> out;
    for (const auto& e : c.of(Kind::FillCircle)) {
        const QRectF* frame = nullptr;
        for (const QRectF& b : boxes)
            if (b.contains(e.op.p1) && (!frame || b.width() * b.height() < frame->width() * frame->height()))
                frame = &b;
        out[frame ? golden::number(frame->left()) + "," + golden::number(frame->top()) + ".." +
                        golden::number(frame->right()) + "," + golden::number(frame->bottom())
                  : std::string()]
            .push_back(e.op.p1);
    }
    return out;
}

class BelowZero : public Golden {};

// Data below zero, all of them or some: every window's and page's plot
// shows every pair inside its frame, each pair at a place of its own.
TEST_P(BelowZero, EveryPairIsDrawnInsideItsPlots)
{
    const Case& c = GetParam();
    const int n = int(c.data->pairs.size());
    std::vector<std::string> drawings;
    look = [&](const std::string& name, const platform::RecordingCanvas& canvas) {
        drawings.push_back(name);
        // The evaluation run on the kept pairs shows those alone.
        const int pairs = name == "eval.kept" ? n - s.outliers.EVAL_OUTLIER_COUNT : n;
        const int plots = plotsOf(name);
        auto byPlot = markersByPlot(canvas);
        // Markers beside the frames are the legends'.
        if (byPlot.size() > 1) byPlot.erase("");
        if (plots == 0) {
            EXPECT_TRUE(byPlot.empty()) << name;
            return;
        }
        EXPECT_EQ(int(byPlot.size()), plots) << name << ": plots showing pairs";
        for (const auto& [frame, at] : byPlot) {
            std::vector<std::pair<double, double>> places;
            for (const QPointF& p : at) places.emplace_back(p.x(), p.y());
            std::sort(places.begin(), places.end());
            places.erase(std::unique(places.begin(), places.end()), places.end());
            EXPECT_EQ(int(places.size()), pairs) << name << " in " << frame << ": pairs shown";
            EXPECT_EQ(int(at.size()) % pairs, 0) << name << " in " << frame << ": " << at.size() << " markers";
        }
    };
    runThrough(c);
    // No window refuses a scale it chose itself.
    const std::string run = store->full();
    for (const char* title : {"box message \"BAD DATA\"", "box message \"bad data\""})
        EXPECT_EQ(run.find(title), std::string::npos) << title;
    // The run went through every window and page.
    for (const char* d :
         {"main.monitor", "graph.plain", "eval.run", "page1.paper.o1s1", "page6.preview.o1s1", "page11.paper.o2s2"})
        EXPECT_NE(std::find(drawings.begin(), drawings.end(), d), drawings.end()) << d;
}

std::vector<Case> belowZeroCases()
{
    std::vector<Case> out;
    for (const DataSet& d : dataSets())
        for (const char* name : {"below", "across", "steeper"})
            if (std::string(d.name) == name) out.push_back({&d, &optionSets()[0]});
    return out;
}
INSTANTIATE_TEST_SUITE_P(Sets, BelowZero, ::testing::ValuesIn(belowZeroCases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return i.param.name(); });

}  // namespace
