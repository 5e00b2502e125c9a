#pragma once
// Point markers of the scatter, difference and residual plots.
#include <span>

#include "platform/canvas.h"

namespace plot {

enum class MarkerKind {
    None,            // draws nothing (marker choices outside the known ones)
    Circle,          // circle of radius `size`, outlined and filled
    Square,          // square from centre - size to centre + size, outlined and filled
    Diamond,         // solid diamond of horizontal strokes, corners `size` from the centre
    HatchedDiamond,  // diamond hatched by slanted strokes (paper), corners `size`
                     // from the centre on the left, top and bottom, one less on the right
};

struct MarkerStyle {
    MarkerKind kind = MarkerKind::Circle;
    double size = 2;
    plat::Colour outline = plat::Colour::entry(plat::pal::Black);
    plat::Colour fill = plat::Colour::entry(plat::pal::Black);
    // Pen width for the strokes of the diamonds; other markers use the
    // canvas's width. The canvas's width is left as it was.
    double strokeWidth = 1;
};

// The marker centred on (x, y). Diamonds are drawn in the outline colour.
void drawMarker(plat::Canvas &c, double x, double y, const MarkerStyle &m);

// The marker on every point, in order: what drawMarker() on each would
// draw. Plots draw their pairs through here. On a window surface the shape
// is drawn once and stamped at each point, only the last marker on a pixel
// being set down (it covers the others there).
void drawMarkers(plat::Canvas &c, std::span<const QPointF> at, const MarkerStyle &m);

// The circle marker styles of the windows' plots by the point-colour choice
// 1..3: gray or white dots of radius 3, or black dots of radius 2 for any
// other choice; every one outlined in black.
MarkerStyle windowMarker(int plotColour);

// The report marker choices 1..4: filled circle, filled square, diamond,
// open circle (white inside); anything else draws nothing. `paper` selects
// the printed sizes in units of 1/1000 inch.
MarkerStyle reportMarker(int choice, bool paper);

// The same marker in the outlier colour: outline and fill red.
MarkerStyle asOutlier(MarkerStyle m);

}  // namespace plot
