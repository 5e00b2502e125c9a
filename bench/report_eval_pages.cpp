// Printed pages 1, 6, 9, 10 and 11 for 40,000 pairs of realistic data: every
// X different (four decimals), calculated as the main window does, and the
// 3,000 replicate lines of a bootstrap of these pairs (varied as a run leaves
// them, not near-identical); each preview on a window surface and each print
// to a PDF. Pages 2-5, 7 and 8 are in report_plot_pages.cpp and
// report_pages.cpp.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "windows/main/calc/calc_run.h"
#include "windows/main/entry/list_row.h"
#include "gui_app.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/pages/print_job.h"
#include "present/pages/print_params.h"
#include "core/records/session.h"
#include "core/stats/boot_limits.h"
#include "core/stats/bootstrap.h"
#include "support/record_writer.h"

namespace {

// Sets both the pairs generated and the stretch of the pair table handed to the bootstrap.
constexpr int kPairs = 40000;
constexpr int kReplicates = 3000;

// The constructor's steps depend on each other: the rows feed the calculation, its pair table
// feeds the bootstrap, and its slope and intercept feed the limits of the replicates.
struct RealisticSession {
    QTemporaryDir dir;
    records::Session s;

    RealisticSession()
    {
        benchApp();
        // Method comparison: true values gamma(4, 25) + 5, 3 % + 0.5 noise,
        // four decimals; an X met before is moved by 0.0001 until it is new.
        std::mt19937_64 gen(20261216);
        std::gamma_distribution<double> truth(4.0, 25.0);
        std::normal_distribution<double> unit(0.0, 1.0);
        std::set<long long> seen;
        std::vector<std::string> rows;
        char xs[32], ys[32];
        for (int i = 1; i <= kPairs; ++i) {
            // Both methods measure the same true value with separate noise of the same spread: t =
            // 100 gives sd = 3.5, and y scatters about 1.5 + 97 = 98.5.
            const double t = truth(gen) + 5.0, sd = 0.03 * t + 0.5;
            // X is held as a whole number of ten-thousandths, so "met before" is an exact
            // comparison and matches the four decimals printed: 12.34567 becomes 123457 and then
            // "12.3457". Y may repeat.
            long long x = std::llround((t + sd * unit(gen)) * 1e4);
            while (!seen.insert(x).second) ++x;
            std::snprintf(xs, sizeof xs, "%.4f", x / 1e4);
            std::snprintf(ys, sizeof ys, "%.4f", 1.5 + 0.97 * t + sd * unit(gen));
            // The calculation takes its pairs as rows of the data list, numbered from 1, and not
            // as numbers.
            rows.push_back(windows::main::entry::DataListRow::make(i, xs, ys));
        }
        windows::main::calc::CalcHooks quiet;
        s.stats.LAMBDA_TEXT = "1.00";
        s.mainGraph.GRAPH_UPDATE_COUNT = 1;
        windows::main::calc::runCalculation(s, rows, quiet);
        // The scales come after the calculation, since they are fitted to the session it has
        // filled.
        windows::main::calc::applyAutoScales(s);
        s.data.DATA_BASE_PATH = dir.filePath("BENCH").toStdString();
        s.data.DATA_NAME = "BENCH";
        s.evalWindow.ACCURACY_SWITCH = true;

        // The replicates of a bootstrap of these pairs, with their limits.
        const std::vector<stats::PairRow> pairs(s.data.PAIR_TABLE.begin() + 1,
                                                s.data.PAIR_TABLE.begin() + 1 + kPairs);
        // A fixed seed gives the same replicates in each run of the program, so timings compare
        // like with like.
        platform::Random g(3507u);
        auto out = stats::bootstrapStructural(
            pairs, 1.0, kReplicates, g, [] { return false; }, [](int, double, double) {});
        records::BootResults& b = korvel::testing::bootRun(s);
        b.REPLICATIONS = kReplicates;
        // Replicates are numbered from 1 in the session, so a filler goes in at index 0 and the
        // vectors end up with 3,001 entries.
        b.BOOT_SLOPES.assign(1, 0.0);
        b.BOOT_SLOPES.insert(b.BOOT_SLOPES.end(), out.slopes.begin(), out.slopes.end());
        b.BOOT_INTERCEPTS.assign(1, 0.0);
        b.BOOT_INTERCEPTS.insert(b.BOOT_INTERCEPTS.end(), out.intercepts.begin(), out.intercepts.end());
        // The limits are taken from the bare output and not from the session's vectors, where the
        // filler 0.0 would count as a replicate.
        const stats::BootLimits sl = stats::bootLimits(out.slopes, s.calc.DEMING_SLOPE);
        const stats::BootLimits il = stats::bootLimits(out.intercepts, s.calc.DEMING_INTERCEPT);
        b.SLOPE_SE = sl.se, b.SLOPE_LOWER = sl.lower, b.SLOPE_UPPER = sl.upper;
        b.INTERCEPT_SE = il.se, b.INTERCEPT_LOWER = il.lower, b.INTERCEPT_UPPER = il.upper;

        records::ReportOptions& o = s.report;
        o.ORIENTATION = 2, o.PAGE_SCALE = 1, o.POINT_MARKER = 1, o.PRINT_GRID = 1, o.MARK_OUTLIERS = 1;
        o.PRINT_FILE_NAME = 1, o.PRINT_LINE_LEGEND = 1, o.BOOT_LEGEND = 1, o.BOOT_LINES_OPTION = 2;
        o.PRINT_ELLIPSE = 1, o.SCATTER_LINES_OPTION = 3;
        // The axis texts are set by hand and not derived from the data: 0 to 500 in 5 divisions
        // puts a mark at each 100.
        o.PRINT_DIFF_X_MIN = o.PRINT_RESID_X_MIN = "0.0";
        o.PRINT_DIFF_X_MAX = o.PRINT_RESID_X_MAX = "500.0";
        o.PRINT_DIFF_X_DIVISIONS = o.PRINT_RESID_X_DIVISIONS = "5";
        o.PRINT_DIFF_Y_DIVISIONS = o.PRINT_RESID_Y_DIVISIONS = "4";
        o.PRINT_DIFF_Y_STEP = "10.0", o.PRINT_RESID_Y_STEP = "1.0";
        o.PRINT_PRECISION_LIMIT = "1.0";
    }
};

// Generating, calculating and bootstrapping happen once, at the first call, and both benchmarks
// share the result. The object is never destroyed, so its Qt members are not torn down after the
// application at exit.
RealisticSession& session()
{
    static RealisticSession* r = new RealisticSession;
    return *r;
}

void BM_EvalPagePreview(benchmark::State& st)
{
    records::Session& s = session().s;
    const int page = int(st.range(0));
    const present::pages::PageSpec* slot = present::pages::pageSlot(page);
    // A page may have no slot, or a slot without a drawing routine; either is reported as an error
    // instead of being called.
    if (!slot || !slot->draw) {
        st.SkipWithError("the page has no routine");
        return;
    }
    QImage surface(1018, 740, QImage::Format_RGB32);
    const present::pages::PageDevice row =
        present::pages::pageDevice(page, present::pages::Medium::Preview, s.report);
    for (auto _ : st) {
        // Canvas and hold are made anew in each iteration and so belong to the time. The hold is
        // declared last and is therefore released before the canvas it refers to.
        platform::SurfaceCanvas c(surface);
        platform::SurfaceCanvas::Hold hold(c);
        slot->draw(c, row, s);
    }
}

// Times whole print jobs. The dialog script and the PDF path are set up before the loop and undone
// after it, so that they don't carry over into the next benchmark.
void BM_EvalPagePrint(benchmark::State& st)
{
    RealisticSession& r = session();
    records::Session& s = r.s;
    const int page = int(st.range(0));
    platform::dialogScript().start();
    platform::PrinterJob::setPdfOverride(r.dir.filePath("page.pdf").toStdString());
    const present::pages::PrintModules& modules = present::pages::printModules();
    for (auto _ : st) {
        // Pages 9, 10 and 11 go through their print modules, with the parameter record taken
        // afresh, and timed, for each print. Pages 1 and 6 reach the default branch, where the
        // slot's routine draws on the live session.
        switch (page) {
        case 9: modules.SANO_PLOT(present::pages::takeRecord<present::pages::DiffPageParams>(s), nullptr); break;
        case 10: modules.ZANSA_PLOT(present::pages::takeRecord<present::pages::ResidPageParams>(s), nullptr); break;
        case 11: modules.SANPUZU(present::pages::takeRecord<present::pages::ScatterPageParams>(s), nullptr); break;
        default: {
            const present::pages::PageDevice row =
                present::pages::pageDevice(page, present::pages::Medium::Paper, s.report);
            present::pages::runPrintJob(nullptr, present::pages::paperSetup(row), [&](platform::Canvas& c) {
                present::pages::pageSlot(page)->draw(c, row, s);
            });
        }
        }
    }
    platform::PrinterJob::setPdfOverride({});
    platform::dialogScript().stop();
}

void pages(benchmark::internal::Benchmark* b)
{
    // The default branch of the print switch relies on each page here having a drawing routine in
    // its slot.
    for (const int page : {1, 6, 9, 10, 11}) b->Arg(page);
}

}  // namespace

BENCHMARK(BM_EvalPagePreview)->Apply(pages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvalPagePrint)->Apply(pages)->Unit(benchmark::kMillisecond)->Iterations(2);
