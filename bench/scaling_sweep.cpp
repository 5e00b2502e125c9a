// How the commands a user waits for grow with the pairs: OPEN + 計算, GRAPH,
// the evaluation window with its first bootstrap of 500 replicates, and the
// preview of page 1, each on 100, 1,000, 10,000 and 40,000 pairs of the same
// laboratory comparison, reached as the user reaches them (OPEN, GRAPH, then
// the graph window's buttons). An iteration times the command and the events
// it leaves behind; putting the windows back for the next one is not timed.
//
//   bench_scaling_sweep [benchmark flags] [FOLDER]
//
// With FOLDER, the table (scaling.txt: milliseconds per command and size, the
// growth exponent between sizes and the cost of each pair added) and its
// log-log plot (scaling.png) are written there and the table printed after
// the figures.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "folder_window.h"
#include "lab_pairs.h"
#include "present/window_chrome.h"
#include "windows/graph/graph_open.h"
#include "windows/graph/graph_window.h"
#include "windows/main/filecmd/file_commands.h"
#include "windows/preview/preview_window.h"

namespace {

constexpr std::array<int, 4> kSizes = {100, 1000, 10000, 40000};
constexpr int kReplicates = 500;  // what the evaluation window starts with

using Clock = std::chrono::steady_clock;
using windows::graph::GraphForm;

// A folder with a data file of `n` pairs and the main window on it.
struct LabFolder : FolderWindow {
    int n;
    std::string file = path("DATA_F/LAB.CSV");

    explicit LabFolder(int pairs) : n(pairs)
    {
        writeLabPairs(file, n);
        open();
    }
    windows::main::form::MainForm& m() { return *window; }

    // OPEN of the file and the calculation it ends in; true when it kept all
    // the pairs and said nothing but the caution of a file at the pair limit.
    bool openFile()
    {
        platform::dialogScript().files = {file};
        platform::dialogScript().shown.clear();
        s.data.PAIR_COUNT = 0;
        windows::main::filecmd::BUTTON2_ON(m());
        return s.data.PAIR_COUNT == n && noMessageBut("caution");
    }
    // GRAPH; the graph window it showed without a word, or null.
    GraphForm* graph()
    {
        platform::dialogScript().shown.clear();
        windows::graph::BUTTON4_ON(m());
        GraphForm* g = windows::graph::graphForm(m());
        return g && g->isVisible() && platform::dialogScript().shown.empty() ? g : nullptr;
    }
    // The graph window's button `button` pressed and the window it opens
    // (registered in `slot`) shown, after no box but one of `asked`.
    bool opens(GraphForm& g, const char* button, QPointer<platform::FormWindow>& slot, const char* asked = "")
    {
        platform::dialogScript().shown.clear();
        if (*asked) platform::dialogScript().answers = {platform::Answer::Yes};
        g.runNow(button);
        platform::dialogScript().answers.clear();
        return slot && slot->isVisible() && noMessageBut(asked);
    }
};

// Times `act` (true when the command completed) in each iteration, with the
// events it leaves, then runs `back` untimed to set up the next one. A first
// round untimed fills the caches a user's first command fills.
template <class Act, class Back>
void timeEach(benchmark::State& state, const char* failure, Act act, Back back)
{
    if (!act()) return state.SkipWithError(failure);
    back();
    FolderWindow::settle();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bool done = act();
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!done) {
            state.SkipWithError(failure);
            break;
        }
        back();
        FolderWindow::settle();
    }
}

void BM_OpenCalc(benchmark::State& state)
{
    LabFolder f(int(state.range(0)));
    timeEach(
        state, "the open or the calculation did not complete", [&] { return f.openFile(); }, [] {});
}

void BM_Graph(benchmark::State& state)
{
    LabFolder f(int(state.range(0)));
    if (!f.openFile()) return state.SkipWithError("the open did not complete");
    // Each GRAPH builds the window afresh, as the first after an OPEN does.
    timeEach(
        state, "GRAPH showed no graph window, or a box", [&] { return f.graph() != nullptr; },
        [&] {
            windows::graph::unloadGraphWindow(f.m());
            f.m().setWindowEnabled(true);
            f.m().show();
        });
}

void BM_EvaluationWindow(benchmark::State& state)
{
    LabFolder f(int(state.range(0)));
    GraphForm* g = f.openFile() ? f.graph() : nullptr;
    if (!g) return state.SkipWithError("the graph window did not open");
    QPointer<platform::FormWindow>& slot = f.s.windows.FORM3_OBJECT;
    timeEach(
        state, "the evaluation window did not open on its bootstrap of 500",
        [&] {
            return f.opens(*g, "BUTTON20_ON", slot, "測定法の比較実験評価( Bootstrap )") &&
                   f.s.boot.REPLICATIONS == kReplicates;
        },
        [&] { slot->runNow("BUTTON21_ON"); });  // RETURN
}

void BM_PreviewPage1(benchmark::State& state)
{
    LabFolder f(int(state.range(0)));
    GraphForm* g = f.openFile() ? f.graph() : nullptr;
    if (!g) return state.SkipWithError("the graph window did not open");
    QPointer<platform::FormWindow>& slot = f.s.windows.FORM12_OBJECT;
    const std::string back =
        std::string(windows::preview::previewRow(windows::preview::PreviewWindow::Form12).returnButton) + "_ON";
    timeEach(
        state, "the preview did not open on page 1",
        [&] { return f.opens(*g, "BUTTON19_ON", slot) && f.s.report.PAGE_NO == 1; }, [&] { slot->runNow(back); });
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (const int n : kSizes) b->Arg(n);
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OpenCalc)->Apply(sizes);
BENCHMARK(BM_Graph)->Apply(sizes);
BENCHMARK(BM_EvaluationWindow)->Apply(sizes);
BENCHMARK(BM_PreviewPage1)->Apply(sizes);

// ------------------------------------------------------------ table and plot

struct Command {
    const char* function;
    const char* label;
    QColor colour;
};
const Command kCommands[] = {
    {"BM_OpenCalc", "OPEN + 計算", QColor(0, 90, 200)},
    {"BM_Graph", "GRAPH", QColor(200, 60, 0)},
    {"BM_EvaluationWindow", "evaluation, 500 replicates", QColor(0, 150, 60)},
    {"BM_PreviewPage1", "preview, page 1", QColor(150, 0, 150)},
};

// Milliseconds by command and pairs.
using Figures = std::map<std::string, std::map<int, double>>;

// The console's report, each figure kept: the median of the repetitions
// when --benchmark_repetitions asks for them, else the one run.
class SweepReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            Figures* into = r.run_type == Run::RT_Iteration ? &single_
                            : r.aggregate_name == "median"  ? &median_
                                                            : nullptr;
            if (!into) continue;
            const double ms = r.GetAdjustedRealTime() / (r.time_unit == benchmark::kMillisecond ? 1.0 : 1e6);
            (*into)[r.run_name.function_name][std::stoi(r.run_name.args)] = ms;
        }
    }
    Figures figures() const
    {
        Figures f = single_;
        for (const auto& [name, cells] : median_)
            for (const auto& [n, ms] : cells) f[name][n] = ms;
        return f;
    }

private:
    Figures single_, median_;
};

// A label padded to `width` columns as a terminal shows it (a full-width
// character takes two).
std::string padded(const char* label, int width)
{
    int columns = 0;
    for (const QChar ch : QString::fromUtf8(label)) columns += ch.unicode() >= 0x1100 ? 2 : 1;
    return label + std::string(std::size_t(std::max(1, width - columns)), ' ');
}

std::string table(const Figures& fig)
{
    std::ostringstream t;
    char cell[64];
    auto figure = [&](const Command& c, int n) -> const double* {
        const auto it = fig.find(c.function);
        if (it == fig.end() || !it->second.count(n)) return nullptr;
        return &it->second.at(n);
    };
    t << padded("milliseconds at pairs", 28);
    for (const int n : kSizes) {
        std::snprintf(cell, sizeof cell, "%12d", n);
        t << cell;
    }
    t << "\n";
    for (const Command& c : kCommands) {
        t << padded(c.label, 28);
        for (const int n : kSizes) {
            if (const double* ms = figure(c, n)) std::snprintf(cell, sizeof cell, "%12.3f", *ms);
            else std::snprintf(cell, sizeof cell, "%12s", "-");
            t << cell;
        }
        t << "\n";
    }
    // One figure per step from a size to the next.
    auto steps = [&](const char* heading, const char* format, auto of) {
        t << "\n" << heading << "\n" << padded("from - to pairs", 28) << std::string(12, ' ');
        for (std::size_t i = 1; i < kSizes.size(); ++i) {
            const std::string step = std::to_string(kSizes[i - 1]) + "-" + std::to_string(kSizes[i]);
            std::snprintf(cell, sizeof cell, "%12s", step.c_str());
            t << cell;
        }
        t << "\n";
        for (const Command& c : kCommands) {
            t << padded(c.label, 28) << std::string(12, ' ');
            for (std::size_t i = 1; i < kSizes.size(); ++i) {
                const double *a = figure(c, kSizes[i - 1]), *b = figure(c, kSizes[i]);
                if (a && b) std::snprintf(cell, sizeof cell, format, of(*a, *b, kSizes[i - 1], kSizes[i]));
                else std::snprintf(cell, sizeof cell, "%12s", "-");
                t << cell;
            }
            t << "\n";
        }
    };
    steps("growth exponent, log(t2/t1) / log(n2/n1): 1 is linear, n log n about 1.1 at these sizes", "%12.2f",
          [](double a, double b, int na, int nb) { return std::log(b / a) / std::log(double(nb) / na); });
    // Beyond what a command costs whatever the pairs, a step's cost per pair
    // it adds stays level when the work grows linearly.
    steps("microseconds per pair added, (t2 - t1) / (n2 - n1): level when linear", "%12.3f",
          [](double a, double b, int na, int nb) { return (b - a) * 1000 / (nb - na); });
    return t.str();
}

// Time against pairs on logarithmic axes, one line per command, with a
// dashed line of linear growth for the eye.
QImage plot(const Figures& fig)
{
    const int w = 760, h = 520;
    const QRectF area(80, 30, 460, 430);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    double lo = 1e300, hi = 0;
    for (const auto& [name, cells] : fig)
        for (const auto& [n, ms] : cells) lo = std::min(lo, ms), hi = std::max(hi, ms);
    if (hi <= 0) lo = 0.1, hi = 1000;
    const double y0 = std::floor(std::log10(lo)), y1 = std::max(y0 + 1, std::ceil(std::log10(hi)));
    const double x0 = 2, x1 = std::log10(40000.0) + 0.1;
    auto at = [&](double n, double ms) {
        return QPointF(area.left() + (std::log10(n) - x0) / (x1 - x0) * area.width(),
                       area.bottom() - (std::log10(ms) - y0) / (y1 - y0) * area.height());
    };
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    // Grid lines at 1, 2 and 5 of each decade; the times labelled at each.
    const double top = std::pow(10, y1), bottom = std::pow(10, y0), right = std::pow(10, x1);
    for (double d = std::pow(10, x0); d < right; d *= 10)
        for (const double k : {1, 2, 5}) {
            if (k * d > right) break;
            p.setPen(QColor(k == 1 ? 200 : 235, k == 1 ? 200 : 235, k == 1 ? 200 : 235));
            p.drawLine(at(k * d, bottom), at(k * d, top));
            p.setPen(Qt::black);
            const QPointF q = at(k * d, bottom);
            if (k == 1)
                p.drawText(QRectF(q.x() - 40, q.y() + 4, 80, 16), Qt::AlignCenter,
                           QLocale(QLocale::English).toString(qlonglong(d)));
        }
    for (double d = bottom; d <= top; d *= 10)
        for (const double k : {1, 2, 5}) {
            if (k * d > top * 1.0001) break;
            p.setPen(QColor(k == 1 ? 200 : 235, k == 1 ? 200 : 235, k == 1 ? 200 : 235));
            p.drawLine(at(100, k * d), at(right, k * d));
            p.setPen(Qt::black);
            const QPointF q = at(100, k * d);
            p.drawText(QRectF(q.x() - 76, q.y() - 8, 70, 16), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(k * d, 'g', 6) + " ms");
        }
    p.setPen(Qt::black);
    p.drawRect(area);
    p.drawText(QRectF(area.left(), area.bottom() + 22, area.width(), 16), Qt::AlignCenter, "pairs");
    // Linear growth from the smallest figure at 100 pairs.
    QPen dashed(QColor(120, 120, 120), 1, Qt::DashLine);
    p.setPen(dashed);
    p.drawLine(at(100, lo), at(100 * (std::pow(10, y1) / lo), std::pow(10, y1)));
    int row = 0;
    for (const Command& c : kCommands) {
        const QRectF key(area.right() + 16, area.top() + 8 + 22 * row++, 190, 18);
        p.setPen(QPen(c.colour, 2));
        p.drawLine(QPointF(key.left(), key.center().y()), QPointF(key.left() + 22, key.center().y()));
        p.setPen(Qt::black);
        p.drawText(key.adjusted(28, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(c.label));
        const auto it = fig.find(c.function);
        if (it == fig.end()) continue;
        QPainterPath line;
        for (const auto& [n, ms] : it->second) {
            if (line.elementCount()) line.lineTo(at(n, ms));
            else line.moveTo(at(n, ms));
        }
        p.setPen(QPen(c.colour, 2));
        p.drawPath(line);
        p.setBrush(c.colour);
        for (const auto& [n, ms] : it->second) p.drawEllipse(at(n, ms), 3, 3);
        p.setBrush(Qt::NoBrush);
    }
    const QRectF key(area.right() + 16, area.top() + 8 + 22 * row, 190, 18);
    p.setPen(dashed);
    p.drawLine(QPointF(key.left(), key.center().y()), QPointF(key.left() + 22, key.center().y()));
    p.setPen(Qt::black);
    p.drawText(key.adjusted(28, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, "linear growth");
    return img;
}

}  // namespace

int main(int argc, char** argv)
{
    benchApp();
    benchmark::Initialize(&argc, argv);
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: %s [benchmark flags] [FOLDER]\n", argv[0]);
        return 2;
    }
    const QString folder = argc == 2 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() : QString();
    SweepReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (folder.isEmpty()) return 0;
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    const Figures figures = reporter.figures();
    const std::string text = table(figures);
    std::ofstream(QDir(folder).filePath("scaling.txt").toStdString(), std::ios::binary) << text;
    const bool drawn = plot(figures).save(QDir(folder).filePath("scaling.png"));
    std::printf("\n%s\n%s written in %s\n", text.c_str(),
                drawn ? "scaling.txt and scaling.png" : "scaling.txt (no plot)", folder.toLocal8Bit().constData());
    return drawn ? 0 : 1;
}
