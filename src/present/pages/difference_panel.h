#pragma once
// The symmetric plots of the report pages (the difference plot of pages 2
// and 3, the residual plot of page 4): the graph window's plot drawn from a
// page row, with the page's labels, and where it stands on the page.
#include <QPointF>
#include <QString>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "present/plot/graph_plots.h"
#include "present/pages/page_device.h"
#include "present/pages/page_prologue.h"
#include "present/pages/title_block.h"
#include "core/records/session.h"
#include "core/stats/graph_figures.h"
#include "core/stats/page_stats.h"

namespace present::pages {

// Which Y label's byte length places the turned axis title.
enum class KeptLabel { None, Top, Bottom };

// What a page sets apart on its symmetric panel; widths, grid and clipping
// follow the medium.
struct DiffPanelRow {
    present::plot::PlotBox box;
    double yTickLength = 3;
    bool thinYTicks = false;    // odd Y ticks left out for 10 divisions or half size
    bool outlineFirst = false;  // the outline before the zero line
    double xLabelSize = 12, xShiftPoint = 108, xShiftPlain = 115, xLabelDy = 9;
    int xLabelScale = 1;  // the page scale the X label set follows
    double yLabelSize = 12, yLabelDx = -82, yLabelDy = -5;
    std::array<int, 4> yLabelEvery{1, 1, 2, 2};  // for 4, 6, 8, 10 divisions
    KeptLabel kept = KeptLabel::None;
};

// The contents: points (x, y) on the X scale xMin..xMax in xDivisions and
// the Y axis of `step` per division, `limit` at the top edge.
struct PanelData {
    std::span<const double> x, y;
    double xMin = 0, xMax = 0;
    int xDivisions = 0;
    double step = 0, limit = 0;
    int yDivisions = 0;
    std::span<const char> flagged;  // drawn red
};

// Zero line and outline, X ticks, grid and Y ticks, the points. A usable X
// range is needed for X ticks and points.
void drawSymmetricPanel(platform::Canvas& c, const PageDevice& dev, const records::Session& s,
                        const DiffPanelRow& row, const PanelData& d);

// X labels (fields k = 0..N) by the row's label set; nothing for N outside
// 4..10. Y labels of `step` by the row's sets for 4, 6, 8, 10 divisions;
// gives the byte length of the kept label, 0 when none was printed.
void drawPanelXLabels(platform::Canvas& c, const DiffPanelRow& row, const std::vector<QString>& texts, int divisions);
int drawPanelYLabels(platform::Canvas& c, const DiffPanelRow& row, double step, int divisions, int decimals);

// The difference plot of the shown pairs' means and differences, scaled by
// the print copies; outliers by the one outlier screen, their count kept
// for GRAPH_OUTLIERS_FOUND. Gives the screen and the kept label's length.
struct DiffPanelResult {
    stats::OutlierScreen screen;
    int keptLabelBytes = 0;
};
DiffPanelResult drawDifferencePanel(platform::Canvas& c, const PageDevice& dev, const records::Session& s,
                                    const DiffPanelRow& row, const PairFigures& pairs, PageWriteBack& writes);

// The title lines of the full-page plots (pages 3 and 4), centred below the
// box.
TitleBlockRow fullPageTitleRow(const PageDevice& dev, const present::plot::PlotBox& box, bool landscape, bool half);

// Whether the outliers of the shown pairs are drawn red.
bool marksOutliers(const records::Session& s);

}  // namespace present::pages
