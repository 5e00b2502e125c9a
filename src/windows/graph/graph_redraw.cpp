// The graph window's two redraws: thin entries into the one renderer, which
// draws on the window's surface and calls back for the frame's own drawings.
#include "windows/graph/graph_redraw.h"

#include <string>
#include <utility>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "platform/canvas_stand_in.h"
#include "present/main_window.h"
#include "windows/graph/graph_open.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_window.h"
#include "present/plot/graph_frame.h"

namespace windows::graph {

using present::MainWindow;
using records::Session;
namespace {

// The scale fields a redraw reads, and the boxes that show them.
constexpr std::pair<files::VscField::Id, const char*> kScaleFields[] = {
    {files::VscField::GRAPH_DIFF_X_MIN, "EDIT20"},
    {files::VscField::GRAPH_DIFF_X_INTERVAL, "EDIT18"},
    {files::VscField::GRAPH_DIFF_Y_INTERVAL, "EDIT19"},
    {files::VscField::GRAPH_RESID_Y_INTERVAL, "EDIT22"},
};

// The division lists a redraw reads, and the lists that show them.
constexpr std::pair<files::VscField::Id, const char*> kDivisionFields[] = {
    {files::VscField::GRAPH_DIFF_X_DIVISIONS, "COMBO2"},
    {files::VscField::GRAPH_DIFF_Y_DIVISIONS, "COMBO3"},
    {files::VscField::GRAPH_RESID_Y_DIVISIONS, "COMBO4"},
};

windows::graph::FrameParts frameParts(GraphForm& g, bool boxesOverStored = false)
{
    windows::graph::FrameParts f;
    f.boxHeadings = [](platform::Canvas& c) { present::plot::drawScaleHeadings(c); };
    f.guidanceLine = [](platform::Canvas& c) { present::plot::drawGuidanceLine(c); };
    f.precisionLabel = [&g](platform::Canvas& c) { present::plot::drawPrecisionLabel(c, precisionLegendOf(g.m.s)); };
    f.precisionVerdict = [&g](platform::Canvas& c) {
        present::plot::drawPrecisionVerdictOf(c, precisionLegendOf(g.m.s));
    };
    f.settings = [&g, boxesOverStored] {
        files::SettingsRead read = g.m.nav().settingsInUse(g.m);
        // The boxes' values in force stand over what an earlier Enter or
        // RETURN stored.
        // So do the division lists as shown: the side file's can be older
        // than the window, which opens on the main window's divisions (a
        // calculation since the last store puts them back to five).
        if (boxesOverStored) {
            for (const auto& [field, box] : kScaleFields)
                read.fields[field] = g.m.s.graphWindow.scales.shown.box(box)->text;
            for (const auto& [field, list] : kDivisionFields)
                if (const platform::Control& c = g.control(list); c.index() >= 0 && c.index() < c.count())
                    read.fields[field] = std::to_string(c.index());
        }
        return read;
    };
    f.closeWindow = [&g] {
        MainWindow& m = g.m;
        unloadGraphWindow(m);
        m.show();
        m.setWindowEnabled(true);
        m.setTopMost(true);
    };
    return f;
}

bool redraw(GraphForm& g, windows::graph::RedrawMode mode, bool boxesOverStored = false)
{
    // Every redraw but the rejection's own draws all pairs, which the scales
    // chosen for the pairs kept need not hold: the reduced view ends, and
    // each box that shows what it chose shows the scale of all pairs again.
    if (mode != windows::graph::RedrawMode::Reduced) {
        records::ViewScales& scales = g.m.s.graphWindow.scales;
        std::vector<std::pair<const char*, std::string>> before;
        for (const auto& [field, box] : kScaleFields)
            if (const records::PlotScale::Box* b = scales.shown.box(box)) before.push_back({box, b->text});
        scales.leaveReducedView();
        for (const auto& [box, text] : before)
            if (!scales.shown.box(box)->pending && numeric::trim(g.text(box)) == text)
                g.setText(box, scales.shown.box(box)->text);
    }
    platform::SurfaceCanvas& surface = g.canvas();
    platform::Canvas* standIn = platform::canvasStandIn(platform::CanvasStandIn::GraphPasses);
    platform::Canvas& c = standIn ? *standIn : surface;
    bool drawn = false;
    {
        platform::SurfaceCanvas::Hold hold(surface);
        // The pass draws every text of the window again: on what the last
        // pass left, each would be drawn over itself.
        present::plot::drawClearedGraphWindow(c);
        drawn = windows::graph::renderGraphWindow(g, g.m.s, mode, c, frameParts(g, boxesOverStored));
    }
    // A bad scale has unloaded the window; nothing more to show on it.
    if (!drawn) return false;
    g.markDirty();
    return true;
}

}  // namespace

void GAMEN_2(GraphForm& g) { redraw(g, windows::graph::RedrawMode::Plain); }

void MONITA_2(GraphForm& g) { redraw(g, windows::graph::RedrawMode::Recompute); }

void redrawAsAccepted(GraphForm& g) { redraw(g, windows::graph::RedrawMode::Recompute, true); }

bool GAMEN_2_HAZU(GraphForm& g)
{
    Session& s = g.m.s;
    // The scales of all pairs are the data set's: kept aside for the view's
    // end and for the side file.
    const records::WindowScales allPairs = s.graphWindow.scales.shown;
    if (!redraw(g, windows::graph::RedrawMode::Reduced)) return false;
    s.graphWindow.scales.allPairs = allPairs;
    g.m.nav().saveReduced(g.m, g, "_JK", s.outliers.GRAPH_OUTLIER_COUNT);
    return true;
}

}  // namespace windows::graph
