// The graph window's two redraws: thin entries into the one renderer, which
// draws on the window's surface and calls back for the frame's own drawings.
#include "windows/graph/graph_redraw.h"

#include "present/main_window.h"
#include "windows/graph/graph_open.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_window.h"
#include "present/plot/graph_frame.h"

namespace korvel {
namespace {

graph::FrameParts frameParts(GraphForm& g)
{
    graph::FrameParts f;
    f.boxHeadings = [](plat::Canvas& c) { plot::drawScaleHeadings(c); };
    f.guidanceLine = [](plat::Canvas& c) { plot::drawGuidanceLine(c); };
    f.precisionLabel = [&g](plat::Canvas& c) { plot::drawPrecisionLabel(c, precisionLegendOf(g.m.s)); };
    f.precisionVerdict = [&g](plat::Canvas& c) { plot::drawPrecisionVerdictOf(c, precisionLegendOf(g.m.s)); };
    f.closeWindow = [&g] {
        MainWindow& m = g.m;
        unloadGraphWindow(m);
        m.show();
        m.setWindowEnabled(true);
        m.setTopMost(true);
    };
    return f;
}

bool redraw(GraphForm& g, graph::RedrawMode mode)
{
    plat::SurfaceCanvas& c = g.canvas();
    bool drawn = false;
    {
        plat::SurfaceCanvas::Hold hold(c);
        drawn = graph::renderGraphWindow(g, g.m.s, mode, c, frameParts(g));
    }
    // A bad scale has unloaded the window; nothing more to show on it.
    if (drawn) g.markDirty();
    return drawn;
}

}  // namespace

void GAMEN_2(GraphForm& g) { redraw(g, graph::RedrawMode::Plain); }

void MONITA_2(GraphForm& g) { redraw(g, graph::RedrawMode::Recompute); }

bool GAMEN_2_HAZU(GraphForm& g)
{
    if (!redraw(g, graph::RedrawMode::Reduced)) return false;
    Session& s = g.m.s;
    g.m.nav().saveReduced(g.m, g, "_JK", s.outliers.GRAPH_OUTLIER_COUNT);
    return true;
}

}  // namespace korvel
