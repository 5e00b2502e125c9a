// The report pages with 40,000 pairs: every slot with a routine on the
// preview window's surface, and the print modules of the accuracy pages to a
// PDF with each point marker. Targets: a preview under 100 ms, a printed
// page under 1 s.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include <random>

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/pages/print_params.h"
#include "core/records/session.h"
#include "gui_app.h"
#include "support/record_writer.h"
#include "support/session_builder.h"

namespace {

// The spacing of the listed outliers is derived from this count as well.
constexpr int kPairs = 40000;

// 40,000 pairs near y = x with one in a hundred far off, all options on,
// 3,000 replicate lines; `listed` pairs left out when not 0; point marker
// choice `marker` (1 filled circle, 2 square, 3 diamond, 4 open circle).
struct PageBench {
    QTemporaryDir dir;
    records::Session s;

    // Everything is set by hand, without a calculation or a bootstrap, so building it costs little
    // and each benchmark call can have its own.
    explicit PageBench(int listed, int marker = 1)
    {
        benchApp();
        std::mt19937 gen(7);
        std::normal_distribution<double> noise(0, 2);
        s.data.PAIR_COUNT = kPairs;
        // Pairs are numbered from 1; entry 0 is a filler.
        s.data.PAIR_TABLE.assign(1, {0, 0});
        for (int i = 1; i <= kPairs; ++i) {
            // X runs from 5 to 94.9 and repeats after 900 pairs. Pair 100 gets x = 15 and y =
            // 15.15 + 30 plus noise, one of the far-off ones.
            const double x = 5 + (i % 900) / 10.0;
            s.data.PAIR_TABLE.push_back({x, x * 1.01 + noise(gen) + (i % 100 == 0 ? 30 : 0)});
        }
        s.data.DATA_BASE_PATH = dir.filePath("BENCH").toStdString();
        s.data.DATA_NAME = "BENCH";
        s.data.DECIMAL_PLACES = 1;
        s.evalWindow.ACCURACY_SWITCH = true;
        records::ReportOptions& o = s.report;
        o.ORIENTATION = 2, o.PAGE_SCALE = 1, o.POINT_MARKER = marker, o.PRINT_GRID = 1, o.MARK_OUTLIERS = 1;
        o.PRINT_FILE_NAME = 1, o.PRINT_LINE_LEGEND = 1, o.BOOT_LEGEND = 1, o.BOOT_LINES_OPTION = 2;
        korvel::testing::SessionBuilder::putPrintCopies(s, "0.0", "100.0", "5", "4", "10.0", "1.0");
        // Four divisions of 25 reach the end of the axis at 100.
        s.mainGraph.SCALE_X = s.mainGraph.SCALE_Y = {0, 0, 25, 100};
        s.mainGraph.AXIS_DIVISIONS = 4;
        records::BootResults& boot = korvel::testing::bootRun(s);
        boot.REPLICATIONS = 3000;
        // One entry more than the replicates, since index 0 is not a replicate.
        boot.BOOT_SLOPES.assign(3001, 1.0);
        boot.BOOT_INTERCEPTS.assign(3001, 0.0);
        // The lines form an even fan: slope 0.98001 and intercept -0.999 at k = 1, slope 1.01 and
        // intercept 2 at k = 3,000.
        for (int k = 1; k <= 3000; ++k)
            boot.BOOT_SLOPES[std::size_t(k)] = 0.98 + k * 1e-5, boot.BOOT_INTERCEPTS[std::size_t(k)] = -1 + k * 1e-3;
        // With 0 the outlier fields keep their defaults and all pairs are drawn.
        if (listed > 0) {
            s.outliers.EVAL_OUTLIERS_REMOVED = true;
            s.outliers.EVAL_OUTLIER_LIST.assign(1, 0);
            // Spreads the removed pairs evenly. 10,000 listed gives a step of 4, which takes in
            // every far-off pair (the multiples of 100); 5,000 gives a step of 8, which takes in
            // only those at multiples of 200. `listed` must not exceed kPairs, or the whole-number
            // step becomes 0.
            for (int k = 1; k <= listed; ++k) s.outliers.EVAL_OUTLIER_LIST.push_back(k * (kPairs / listed));
            s.outliers.EVAL_OUTLIER_COUNT = listed;
        }
    }
};

void previewBench(benchmark::State& state, int page, int listed)
{
    // Built before the loop, so the setup is not timed.
    PageBench b(listed);
    const present::pages::PageSpec* slot = present::pages::pageSlot(page);
    if (!slot || !slot->draw) {
        state.SkipWithError("page not built");
        return;
    }
    QImage surface(1018, 740, QImage::Format_RGB32);
    const present::pages::PageDevice row =
        present::pages::pageDevice(page, present::pages::Medium::Preview, b.s.report);
    for (auto _ : state) {
        platform::SurfaceCanvas c(surface);
        platform::SurfaceCanvas::Hold hold(c);
        slot->draw(c, row, b.s);
    }
}

// The arguments after `state` come from the BENCHMARK_CAPTURE lines. Any page but 7 gets the
// module of page 8, so only these two may be passed.
void printBench(benchmark::State& state, int page, int listed, int marker = 1)
{
    PageBench b(listed, marker);
    platform::dialogScript().start();
    // The PDF goes into the bench's own folder, which is removed with `b`; the override is cleared
    // before that happens.
    platform::PrinterJob::setPdfOverride(b.dir.filePath("page.pdf").toStdString());
    const auto& module =
        page == 7 ? present::pages::printModules().SEIKAKU_KANKEI : present::pages::printModules().SEIKAKU_KAIKI;
    // The record is taken inside the loop, so copying the session's data counts as part of the
    // print.
    for (auto _ : state) module(present::pages::takeRecord<present::pages::AccuracyPageParams>(b.s), nullptr);
    platform::PrinterJob::setPdfOverride({});
    platform::dialogScript().stop();
}

}  // namespace

// The numbers are the page, the pairs left out and, for prints, the marker, which is 1 when not
// given.
BENCHMARK_CAPTURE(previewBench, page7_all, 7, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(previewBench, page7_kept, 7, 10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(previewBench, page8_all, 8, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(previewBench, page8_kept, 8, 5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printBench, page7_all, 7, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printBench, page7_kept, 7, 10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printBench, page8_all, 8, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printBench, page8_kept, 8, 5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printBench, page7_square, 7, 0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printBench, page7_diamond, 7, 0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printBench, page7_open, 7, 0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printBench, page8_square, 8, 0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printBench, page8_diamond, 8, 0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printBench, page8_open, 8, 0, 4)->Unit(benchmark::kMillisecond);
