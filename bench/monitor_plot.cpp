// The monitor plot of 40,000 pairs on a window surface, as the end of a
// calculation on the largest data sets draws it.
#include <benchmark/benchmark.h>

#include <QImage>

#include <vector>

#include "platform/canvas.h"
#include "present/plot/monitor_plot.h"
#include "gui_app.h"

namespace {

void BM_MonitorPlot40000(benchmark::State &st)
{
    benchApp();
    QImage img(1016, 745, QImage::Format_RGB32);
    img.fill(QColor(236, 233, 216));
    platform::SurfaceCanvas c(img);
    std::vector<std::array<double, 2>> pairs(40000);
    for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = {double((i * 37) % 1000) / 10, double((i * 91) % 1000) / 10};
    present::plot::MonitorInput in;
    in.clearArea = present::plot::Rect{818, 498, 972, 652};
    in.xMax = in.yMax = 100;
    in.divisions = 5;
    for (int k = 0; k <= 9; ++k) in.xTicks[size_t(k)] = in.yTicks[size_t(k)] = "         " + std::to_string(k * 20);
    in.xMaxText = in.yMaxText = "      100    ";
    in.leastSquares = {1, 1};
    in.structural = {-1, 1.05};
    in.pairs = pairs;
    in.plotColour = 1;
    for (auto _ : st) {
        platform::SurfaceCanvas::Hold hold(c);
        present::plot::drawMonitorPlot(c, in);
    }
}

}  // namespace

BENCHMARK(BM_MonitorPlot40000)->Unit(benchmark::kMillisecond);
