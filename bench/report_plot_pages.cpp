// The plot pages of the main report (precision, difference, residual and
// scatter) for the largest data sets: 40,000 pairs, 5,000 of them removed
// on the reduced path, outliers marked; each preview on a window surface and
// each print to a PDF.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include "gui_app.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/pages/print_job.h"
#include "core/records/session.h"

namespace {

// Builds the session that the preview and print benchmarks share in form; `reduced` adds the list
// of removed pairs, and `marker` selects how points are drawn.
records::Session bigSession(bool reduced, int marker)
{
    records::Session s;
    constexpr int n = 40000;
    s.data.PAIR_COUNT = n;
    s.data.DECIMAL_PLACES = 1;
    s.data.PAIR_TABLE.assign(1, {0, 0});
    s.data.X_TEXT.assign(1, "");
    s.data.Y_TEXT.assign(1, "");
    for (int i = 1; i <= n; ++i) {
        // Every eighth pair is raised by 6, the others stay within 1 of y = x. Pair 8 gives x = 5
        // + 2.96 = 7.96 and y = 7.96 + 0.28 + 6 = 14.24.
        const double x = 5 + (i * 37 % 9000) / 100.0, y = x + ((i * 91 % 200) - 100) / 100.0 + (i % 8 == 0 ? 6 : 0);
        s.data.PAIR_TABLE.push_back({x, y});
        s.data.X_TEXT.push_back(std::to_string(x));
        s.data.Y_TEXT.push_back(std::to_string(y));
    }
    if (reduced) {
        s.outliers.GRAPH_OUTLIERS_REMOVED = true;
        s.outliers.GRAPH_OUTLIER_COUNT = 5000;
        s.outliers.GRAPH_OUTLIER_LIST.assign(1, 0);
        // The numbers 8, 16, ... 40,000 are exactly the raised pairs, so this line and the `i % 8`
        // above must change together.
        for (int k = 1; k <= 5000; ++k) s.outliers.GRAPH_OUTLIER_LIST.push_back(8 * k);
    }
    records::MainGraphSettings& g = s.mainGraph;
    g.AXIS_DIVISIONS = 5;
    // Five divisions of 20 reach 100; the axis texts below repeat the same ends.
    g.SCALE_X = g.SCALE_Y = {0, 0, 20, 100};
    g.X_MIN_TEXT = g.Y_MIN_TEXT = "0.0";
    g.X_MAX_TEXT = g.Y_MAX_TEXT = "100.0";
    // No calculation fills the session, so the statistics are given plain values by hand.
    s.stats.LS_LINE_SLOPE = 1;
    s.stats.RESIDUAL_SD = 1;
    s.graphWindow.RESID_X_MAX = 100;
    s.graphWindow.PRECISION_MODE = 1;
    records::ReportOptions& o = s.report;
    o.POINT_MARKER = marker;
    o.PRINT_GRID = 1;
    o.MARK_OUTLIERS = 1;
    o.ORIENTATION = 1;
    o.PAGE_SCALE = 1;
    o.PRINT_ELLIPSE = 1;
    o.SCATTER_LINES_OPTION = 3;
    o.PRINT_DIFF_X_MIN = "0.0";
    o.PRINT_DIFF_X_MAX = "100.0";
    o.PRINT_DIFF_X_DIVISIONS = "5";
    o.PRINT_DIFF_Y_DIVISIONS = "4";
    o.PRINT_DIFF_Y_STEP = "2.0";
    o.PRINT_RESID_Y_DIVISIONS = "4";
    o.PRINT_RESID_Y_STEP = "1.0";
    o.PRINT_PRECISION_LIMIT = "1.0";
    return s;
}

// range(0): page 2..5, range(1): marker, range(2): reduced path
void BM_PagePreview(benchmark::State& st)
{
    benchApp();
    const int page = int(st.range(0));
    records::Session s = bigSession(st.range(2) != 0, int(st.range(1)));
    QImage img(1018, 740, QImage::Format_RGB32);
    // One canvas serves all iterations, and only the hold is renewed, so the time is that of the
    // drawing and the hold's release.
    platform::SurfaceCanvas c(img);
    const present::pages::PageDevice row =
        present::pages::pageDevice(page, present::pages::Medium::Preview, s.report);
    for (auto _ : st) {
        platform::SurfaceCanvas::Hold hold(c);
        present::pages::pageSlot(page)->draw(c, row, s);
    }
}

void BM_PagePrint(benchmark::State& st)
{
    benchApp();
    const int page = int(st.range(0));
    records::Session s = bigSession(st.range(2) != 0, int(st.range(1)));
    QTemporaryDir dir;
    // Each iteration prints to this same path. The override is cleared after the loop, because it
    // would otherwise outlast the temporary folder.
    platform::PrinterJob::setPdfOverride(dir.filePath("page.pdf").toStdString());
    const present::pages::PageDevice row = present::pages::pageDevice(page, present::pages::Medium::Paper, s.report);
    for (auto _ : st)
        present::pages::runPrintJob(nullptr, present::pages::paperSetup(row),
                                    [&](platform::Canvas& c) { present::pages::pageSlot(page)->draw(c, row, s); });
    platform::PrinterJob::setPdfOverride({});
}

void pages(benchmark::internal::Benchmark* b)
{
    // Four pages, two markers and two paths make 16 runs of each benchmark; the order of the
    // arguments is the one read through range(0) to range(2).
    for (const int page : {2, 3, 4, 5})
        for (const int marker : {1, 3})
            for (const int reduced : {0, 1}) b->Args({page, marker, reduced});
}

}  // namespace

BENCHMARK(BM_PagePreview)->Apply(pages)->Unit(benchmark::kMillisecond);
// Two iterations are fixed for the prints, while the previews leave the number to the library.
BENCHMARK(BM_PagePrint)->Apply(pages)->Unit(benchmark::kMillisecond)->Iterations(2);
