// Drawing 40,000 point markers on a window surface, as the plots do for the
// largest data sets.
#include <benchmark/benchmark.h>

#include <QImage>

#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "present/plot/markers.h"
#include "gui_app.h"

namespace {

void markers(benchmark::State &st, bool hold)
{
    benchApp();
    QImage img(1018, 740, QImage::Format_RGB32);
    // The image's pixels are undefined until filled. This happens once, so later passes draw over
    // the markers of earlier ones.
    img.fill(Qt::white);
    platform::SurfaceCanvas c(img);
    const present::plot::MarkerStyle m = present::plot::windowMarker(1);
    for (auto _ : st) {
        c.clipTo(101, 156, 419, 294);
        std::optional<platform::SurfaceCanvas::Hold> h;
        if (hold) h.emplace(c);
        std::vector<QPointF> at;
        at.reserve(40000);
        // The positions repeat after 320 points, so each place is drawn 125 times; i = 1 gives
        // (137, 246).
        for (int i = 0; i < 40000; ++i) at.emplace_back(100 + (i * 37) % 320, 155 + (i * 91) % 140);
        present::plot::drawMarkers(c, at, m);
        // Ending the hold inside the pass counts its release in the time, and before the view is
        // reset; without a hold this does nothing.
        h.reset();
        c.fullView();
    }
}

void BM_SurfaceMarkers(benchmark::State &st) { markers(st, false); }
void BM_SurfaceMarkersHeld(benchmark::State &st) { markers(st, true); }

}  // namespace

BENCHMARK(BM_SurfaceMarkers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfaceMarkersHeld)->Unit(benchmark::kMillisecond);
