#pragma once
// Frame, grid, tick marks and tick texts of a plot box. Every plot of the
// windows and pages draws its axes through here; what differs between them
// (geometry, grid kind, tick lengths, label offsets and rows) is a row of
// AxesStyle / TickLabelStyle in the caller's table.
#include <QString>
#include <QPointF>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "present/plot/placement.h"
#include "present/plot/palette.h"

namespace present::plot {

enum class Axis { X, Y };

// Inner grid lines at the divisions of an axis.
enum class GridKind {
    None,
    Line,  // a line across the box, in `gridStyle`
    Dots,  // single points every `dotStep` units, from one unit inside the frame
};

// How a division becomes a position on its axis.
enum class Placement {
    Fractional,  // the exact fraction k / N of the box, unrounded
    // The whole-pixel offset of the scale value at division k:
    // floor(((min + (max - min) / N * k) - min) / (max - min) * side) in
    // extended precision; a division that cannot be placed is skipped.
    FlooredScale,
    // One unit beyond the floored offset of that scale value, taken in
    // double; an empty range places every division on the origin.
    OffsetPlusOne,
    // Whole steps of side / N from the left edge (X) and from the top edge
    // (Y: division k at N - k steps down), unrounded.
    Stepped,
};

struct AxesStyle {
    // The plot box by its corners; y grows downward, so the X axis runs
    // along the bottom edge and the Y axis along the left edge.
    double left = 0, top = 0, right = 0, bottom = 0;
    int xDivisions = 1;
    int yDivisions = 1;

    Placement placement = Placement::Fractional;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // scales, for FlooredScale
    Precision precision = Precision::Extended;      // of the FlooredScale floors

    bool drawFrame = true;
    platform::Colour frameColour = present::plot::palette::black();

    GridKind grid = GridKind::None;
    platform::Colour gridColour = present::plot::palette::gray();
    platform::PenStyle gridStyle = platform::PenStyle::Dotted;
    double dotStep = 3;
    int gridEvery = 1;              // grid at divisions gridEvery, 2*gridEvery, ... below N
    bool gridColumnsFirst = false;  // the X divisions' lines before the rows
    bool ticksWithGrid = false;     // each division's tick right after its grid line
    bool rowsFromTop = false;       // the Y divisions' grid lines and ticks from the top down

    // Tick marks go inward from the bottom (X) and left (Y) edges, from
    // `tickFrom` to `tickTo` units inside the edge, both ends drawn.
    bool ticks = false;
    platform::Colour tickColour = present::plot::palette::black();
    double tickFrom = 0;
    double tickTo = 3;
    int tickEveryX = 1;  // ticks at divisions k = s, 2s, ... below N
    int tickEveryY = 1;
    bool tickAtLast = false;  // ... and at N itself (on the right and top edges)

    // Report pages: pen widths of grid lines and ticks (unset: the canvas's,
    // which is then left as the last one set), and ticks at divisions 1..N
    // counted from the top left corner: X at N as well, Y at 0 (the bottom
    // corner) instead of N.
    std::optional<double> gridWidth, tickWidth;
    bool ticksToFarCorner = false;
    bool yTickAtOrigin = false;  // a Y tick at division 0 as well
};

// Position of division k (0..N) of an axis: X from the left edge rightward,
// Y from the bottom edge upward. Grid, ticks and labels of one division all
// take this one value. NaN for a division FlooredScale cannot place; grid
// lines, ticks and labels there are left out.
double divisionPos(const AxesStyle &s, Axis axis, int k);

// Frame, grid and tick marks, in that order. Leaves the canvas's fore colour
// and pen style as they were.
void drawAxes(platform::Canvas &c, const AxesStyle &s);

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TickLabelStyle {
    // Font and colour the labels are printed in; the canvas keeps them.
    QString face = present::plot::gothic();
    double size = 12;
    platform::Colour colour = present::plot::palette::black();

    // Labels at divisions k = 0, every, 2*every, ... up to N.
    int every = 1;
    // The anchor of label k is the division's point on the axis edge (X: on
    // the bottom edge; Y: on the left edge) moved by (dx, dy), then by the
    // row offset of the label's row. Labels counted from 0 go to rows
    // rowOffsets[j % rows]; the offset moves across the axis (down for X,
    // left for Y, in canvas units).
    double dx = 0, dy = 0;
    std::vector<double> rowOffsets{0};
    // Separate anchors for the first and last label where a layout places
    // the axis ends apart from the inner divisions.
    std::optional<QPointF> firstOffset, lastOffset;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    // Turned labels read upward; the anchor is the corner that was the top
    // left before turning. Alignment is taken in the text's own direction
    // (HAlign along the text, VAlign across it), so the defaults put the
    // anchor at the text's start for level and turned labels alike.
    bool turned = false;
};

// Prints `texts[k]` at division k of `axis` (k = 0..N; X from the left,
// Y from the bottom). Empty texts are skipped but still count as a row.
void drawTickLabels(platform::Canvas &c, const AxesStyle &s, Axis axis, const TickLabelStyle &l,
                    const std::vector<QString> &texts);

}  // namespace present::plot
