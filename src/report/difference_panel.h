#pragma once
// The difference plot of the report pages (X1 - X2 of duplicate
// measurements on page 2, X - Y on page 3): the graph window's plot drawn
// from a page row, with the page's labels.
#include <QPointF>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "plot/graph_plots.h"
#include "report/page_device.h"
#include "state/session.h"
#include "stats/graph_figures.h"
#include "stats/page_stats.h"

namespace report {

// Which Y label's byte length places the turned axis title.
enum class KeptLabel { None, Top, Bottom };

// What a page sets apart on its difference panel; the rest follows the
// medium (see differenceRow).
struct DiffPanelRow {
    plot::PlotBox box;
    double yTickLength = 3;
    bool thinYTicks = false;              // odd Y ticks left out for 10 divisions or half size
    double xLabelSize = 12, xShiftPoint = 108, xShiftPlain = 115, xLabelDy = 9;
    int xLabelScale = 1;                  // the page scale the X label set follows
    double yLabelSize = 12, yLabelDx = -82, yLabelDy = -5;
    std::array<int, 4> yLabelEvery{1, 1, 2, 2};  // for 4, 6, 8, 10 divisions
    KeptLabel kept = KeptLabel::None;
};

// What the panel leaves for the page: the outliers found and the byte
// length of the kept Y label (0 when no label was printed).
struct DiffPanelResult {
    stats::OutlierScreen screen;
    int keptLabelBytes = 0;
};

// Zero line, frame, X ticks, grid and Y ticks, points, X and Y labels of the
// shown pairs, whose means and differences are already in PAIR_MEAN and
// PAIR_DIFF 1..n; writes GRAPH_OUTLIERS_FOUND.
DiffPanelResult drawDifferencePanel(plat::Canvas& c, const PageDevice& dev, korvel::Session& s,
                                    const DiffPanelRow& row, std::size_t n, double meanAbsDiff);

}  // namespace report
