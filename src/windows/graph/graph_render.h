#pragma once
// The one renderer of the graph window. A pass draws the scatter diagram with
// its lines and ellipse, the difference plot with its guides, outlier screen
// and precision figures, the plot of standardized residuals, all tick labels,
// the statistics panel and the end blocks, in the order of its mode:
//   Plain      draws from the stored results (and hands over to Recompute
//              once graph-window scales are stored for unchanged decimals);
//   Recompute  refits the lines from all pairs and takes its scales from the
//              window's boxes and the settings side file;
//   Reduced    draws like Recompute the pairs left once the last screen's
//              outliers are taken out, with their own statistics, and stays
//              in that view until a Plain or Recompute pass leaves it.
// Each difference between the modes is one row of the mode table in the
// source; the blocks are shared.
#include <functional>
#include <optional>
#include <span>

#include "core/files/side_files.h"
#include "present/scale_rules.h"
#include "platform/canvas.h"
#include "platform/form_window.h"
#include "core/records/session.h"
#include "core/stats/graph_figures.h"
#include "core/stats/precision.h"

namespace windows::graph {

using records::Session;

enum class RedrawMode { Plain, Recompute, Reduced };

// What the window frame draws and does for a pass; each may be left empty.
struct FrameParts {
    // The five captions of the scale boxes at x = 430 and the guidance line
    // under LIST2 (Recompute draws them; the window's start-up does for Plain).
    std::function<void(platform::Canvas&)> boxHeadings;
    std::function<void(platform::Canvas&)> guidanceLine;
    // The two halves of the precision legend: the "ＳＤw／２" label box, and
    // the verdict.
    std::function<void(platform::Canvas&)> precisionLabel;
    std::function<void(platform::Canvas&)> precisionVerdict;
    // The bad-scale exit: unload the window and bring the main window back.
    std::function<void()> closeWindow;
    // The settings record a pass takes the window's stored scales from (the
    // side file's, or the scales the windows hold while the file stores none
    // for the listed data); empty: the side file's.
    std::function<files::SettingsRead()> settings;
};

// The bounds the window's scale check holds a box to, from the scale of its
// plot (m.s.graphWindow.scales) and the pairs that plot is drawn with: the
// pair means for the X boxes, the largest absolute difference for EDIT19,
// the largest residual for EDIT22 (0: the box is not tested). The check and
// every pass ask alike, so that a pass never shows a value the check refuses.
std::optional<present::scale::Reference> graphBoxBounds(const records::PlotScale& plot, records::ScaleBox place);

// The limit the verdict strip judges sigma against: the one in force while
// precision mode is on and one is set; none otherwise.
std::optional<double> verdictLimit(const Session& s);

// Sigma as the window shows it: beside the limit the strip judges it
// against, its text stands to the limit's as sigma does.
stats::ShownFigure shownSigma(const Session& s);

// One pass on `w` (controls by name) drawing on `c`. False when the pass
// ended at the bad-scale message (the window is gone then) or, in Reduced,
// when the kept pairs were refused (nothing drawn or stored).
bool renderGraphWindow(platform::FormWindow& w, Session& s, RedrawMode mode, platform::Canvas& c,
                       const FrameParts& frame);

}  // namespace windows::graph
