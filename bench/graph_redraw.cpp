// One full redraw of the graph window with 40,000 pairs (precision mode and
// the ellipse on, some outliers), in each mode, on the recording canvas and
// on the window's surface.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "windows/main/calc/calc_run.h"
#include "windows/main/form/main_form.h"
#include "windows/graph/graph_open.h"
#include "windows/main/entry/list_row.h"
#include "core/files/fixed_record_file.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_window.h"
#include "folder_window.h"

namespace {

using windows::graph::RedrawMode;

// A calculated data set of 40,000 pairs, one in 50 far off, and the graph
// window open on it.
struct GraphBench : FolderWindow {
    windows::graph::GraphForm* g = nullptr;

    GraphBench()
    {
        files::throwIfFailed(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
        files::throwIfFailed(files::OptionFile::write(s.sysFile("MAHA"), "1"));
        open();
        std::vector<std::string> rows;
        for (int i = 1; i <= records::MAX_PAIRS; ++i) {
            const double x = 50 + (i * 37) % 500 / 10.0;
            const double y = x + ((i * 91) % 21 - 10) / 10.0 + (i % 50 == 0 ? 8 : 0);
            rows.push_back(windows::main::entry::DataListRow::make(i, std::to_string(x), std::to_string(y)));
        }
        windows::main::calc::CalcHooks hooks;
        windows::main::calc::runCalculation(s, rows, hooks);
        s.data.DECIMAL_PLACES_SETTING = 1;
        windows::main::calc::applyAutoScales(s, 5);
        windows::graph::showGraphWindow(*window, true);
        g = windows::graph::graphForm(*window);
    }
};

GraphBench& bench()
{
    static GraphBench b;
    return b;
}

void BM_GraphRedrawRecording(benchmark::State& st, RedrawMode mode)
{
    GraphBench& b = bench();
    if (!b.g) {
        st.SkipWithError("the graph window did not open");
        return;
    }
    if (mode == RedrawMode::Reduced) {
        // The outliers the kept pairs leave out come from a screening pass.
        platform::RecordingCanvas c;
        windows::graph::renderGraphWindow(*b.g, b.s, RedrawMode::Recompute, c, {});
    }
    for (auto _ : st) {
        platform::RecordingCanvas c;
        windows::graph::renderGraphWindow(*b.g, b.s, mode, c, {});
        benchmark::DoNotOptimize(c.entries().size());
    }
    st.counters["outliers"] = b.s.outliers.GRAPH_OUTLIER_COUNT;
}

void BM_GraphRedrawSurface(benchmark::State& st, RedrawMode mode)
{
    GraphBench& b = bench();
    if (!b.g) {
        st.SkipWithError("the graph window did not open");
        return;
    }
    platform::SurfaceCanvas& c = b.g->canvas();
    for (auto _ : st) {
        platform::SurfaceCanvas::Hold hold(c);
        windows::graph::renderGraphWindow(*b.g, b.s, mode, c, {});
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_GraphRedrawRecording, plain, RedrawMode::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphRedrawRecording, recompute, RedrawMode::Recompute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphRedrawRecording, reduced, RedrawMode::Reduced)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphRedrawSurface, plain, RedrawMode::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphRedrawSurface, recompute, RedrawMode::Recompute)->Unit(benchmark::kMillisecond);
