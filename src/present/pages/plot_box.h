#pragma once
// Where a page's plot lies, by medium × orientation × scale: one table for
// the pages' two plot shapes, and the rule each page follows when the stored
// options are not one of the four known pairs.
#include <QRectF>

#include "present/plot/graph_plots.h"
#include "present/pages/page_device.h"

namespace present::pages {

enum class PlotShape {
    Symmetric,  // the difference and residual plots (pages 3, 4, 9, 10)
    Square,     // the scatter plot (pages 5, 11)
};

// An orientation or scale outside 1..2: the box of portrait at full size
// (FirstRow), or on a preview the shape's box hung from the sheet the
// preview shows and on paper the first row (FromSheet).
enum class OddOptions { FirstRow, FromSheet };

struct PlotBoxKey {
    PlotShape shape;
    Medium medium;
    int orientation;  // 1 portrait, 2 landscape
    int scale;        // 1 full size, 2 half size
    OddOptions odd = OddOptions::FirstRow;
    QRectF sheet{};  // the preview's sheet, for FromSheet
};

present::plot::PlotBox plotBox(const PlotBoxKey& k);
QRectF plotRect(const PlotBoxKey& k);

}  // namespace present::pages
