/*
 * Looks up the box of a plot in fixed tables by shape, medium, orientation and scale. Options
 * outside the known pairs fall back to a box hung from the preview's sheet or to the first table
 * entry, so plotBox returns a box whatever the stored options hold.
 */
#include "present/pages/plot_box.h"

namespace present::pages {

namespace {

// Per shape and medium: portrait ×1, ×1/2, landscape ×1, ×1/2.
struct ShapeRow {
    present::plot::PlotBox preview[4];
    present::plot::PlotBox paper[4];
    // The box FromSheet takes on a preview: offset from the sheet's corner, size.
    double sheetDx, sheetDy, width, height;
};

constexpr ShapeRow kShapes[] = {
    // Symmetric
    {{{400, 195, 690, 355}, {440, 215, 630, 325}, {380, 215, 670, 375}, {410, 215, 600, 325}},
     {{230, 360, 690, 660}, {260, 404, 600, 624}, {380, 230, 840, 530}, {450, 320, 750, 520}},
     130,
     170,
     290,
     160},
    // Square (paper in 1/1000 inch)
    {{{400, 155, 660, 415}, {450, 185, 620, 355}, {400, 145, 660, 405}, {420, 185, 590, 355}},
     {{2300, 3500, 6300, 7500}, {2800, 4200, 5200, 6600}, {4000, 1800, 8000, 5800}, {4700, 2500, 7100, 4900}},
     130,
     130,
     260,
     260},
};

}  // namespace

present::plot::PlotBox plotBox(const PlotBoxKey& k)
{
    const ShapeRow& row = kShapes[k.shape == PlotShape::Symmetric ? 0 : 1];
    const present::plot::PlotBox* boxes = k.medium == Medium::Preview ? row.preview : row.paper;
    const bool known = (k.orientation == 1 || k.orientation == 2) && (k.scale == 1 || k.scale == 2);
    // Orientation 2 with scale 1 gives index 2, landscape at full size. The test above keeps the
    // index within 0 to 3.
    if (known) return boxes[(k.orientation - 1) * 2 + (k.scale - 1)];
    if (k.odd == OddOptions::FromSheet && k.medium == Medium::Preview) {
        // A square plot on a sheet with its corner at (270, 25) gets 400, 155, 660, 415, the same
        // as its first preview entry.
        const double left = k.sheet.left() + row.sheetDx, top = k.sheet.top() + row.sheetDy;
        return {left, top, left + row.width, top + row.height};
    }
    return boxes[0];
}

QRectF plotRect(const PlotBoxKey& k)
{
    const present::plot::PlotBox b = plotBox(k);
    return QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
}

}  // namespace present::pages
