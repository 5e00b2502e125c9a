#pragma once
// Point markers of the scatter, difference and residual plots.
#include <cstdint>
#include <span>

#include "platform/canvas.h"
#include "present/plot/palette.h"

namespace present::plot {

enum class MarkerKind {
    None,            // draws nothing (marker choices outside the known ones)
    Circle,          // circle of radius `size`, outlined and filled
    Square,          // square from centre - size to centre + size, outlined and filled
    Diamond,         // solid diamond of horizontal strokes, corners `size` from the centre
    HatchedDiamond,  // diamond hatched by slanted strokes (paper), corners `size`
                     // from the centre on the left, top and bottom, one less on the right
    StrokedDiamond,  // diamond of vertical strokes (1/100-inch paper): a point at the
                     // left corner, strokes of half-height size - |dx|, a short
                     // stroke back from the right corner
};

struct MarkerStyle {
    MarkerKind kind = MarkerKind::Circle;
    double size = 2;
    platform::Colour outline = present::plot::palette::black();
    platform::Colour fill = present::plot::palette::black();
    // Pen width for the strokes of the diamonds; other markers use the
    // canvas's width. The canvas's width is left as it was.
    double strokeWidth = 1;
};

// The marker centred on (x, y). Diamonds are drawn in the outline colour.
void drawMarker(platform::Canvas &c, double x, double y, const MarkerStyle &m);

// The marker on every point, in order: what drawMarker() on each would
// draw. Plots draw their pairs through here. On a window surface the shape
// is drawn once and stamped at each point, only the last marker on a pixel
// being set down (it covers the others there). On other canvases a marker
// is left out where a later one of the same kind, size and stroke lies on
// the same point (it covers it whatever the colours), and the rest go down
// in one batch, which a printed page draws in runs of one colour.
void drawMarkers(platform::Canvas &c, std::span<const QPointF> at, const MarkerStyle &m);
// The same with a style per point: point i in styles[styleOf[i]].
void drawMarkers(platform::Canvas &c, std::span<const QPointF> at, std::span<const MarkerStyle> styles,
                 std::span<const std::uint8_t> styleOf);

// The circle marker styles of the windows' plots by the point-colour choice
// 1..3: gray or white dots of radius 3, or black dots of radius 2 for any
// other choice; every one outlined in black.
MarkerStyle windowMarker(int plotColour);

// The printed results sheet's circles by the point-colour choice, in 0.1 mm:
// 1 gray and 2 white of radius 8, 3 black of radius 6, any other black of
// radius 10; every one outlined in black.
MarkerStyle sheetMarker(int plotColour);

// Sizes of the four report markers on one device, and the kind of the
// diamond (solid on a window, hatched on paper).
struct MarkerSizes {
    double disc = 2, square = 2, diamond = 3, openDisc = 3;
    MarkerKind diamondKind = MarkerKind::Diamond;
};
// The sizes on the windows and on 1/1000-inch paper.
inline constexpr MarkerSizes WINDOW_MARKER_SIZES{};
inline constexpr MarkerSizes PAPER_MARKER_SIZES{25, 25, 35, 30, MarkerKind::HatchedDiamond};
// The sizes on 1/100-inch paper.
inline constexpr MarkerSizes PAPER_HUNDREDTHS_MARKER_SIZES{2, 2, 3, 3, MarkerKind::StrokedDiamond};

// The report marker choices 1..4: filled circle, filled square, diamond,
// open circle (white inside), in the given sizes; anything else draws nothing.
MarkerStyle reportMarker(int choice, const MarkerSizes &sizes);
// `paper` selects the printed sizes in units of 1/1000 inch.
MarkerStyle reportMarker(int choice, bool paper);

// The same marker in the outlier colour: outline and fill red.
MarkerStyle asOutlier(MarkerStyle m);

}  // namespace present::plot
