#pragma once
// The recessed look of the windows: sunken boxes and panels, bevel rings
// around plot frames, etched lines and etched (shadowed) texts.
#include <QString>

#include "platform/canvas.h"
#include "present/plot/palette.h"

namespace present::plot {

// The windows' own surface colour, RGB(236,233,216), which clears an area
// and fills the panels.
platform::Colour windowColour();

// Outline of (x1,y1)-(x2,y2) in `shadow`, then its right and bottom edges
// again in `light`.
void sunkenBox(platform::Canvas &c, double x1, double y1, double x2, double y2,
               platform::Colour shadow = present::plot::palette::gray(),
               platform::Colour light = present::plot::palette::white());

// The rectangle filled and outlined in `background`, then a sunken box on it.
void sunkenPanel(platform::Canvas &c, double x1, double y1, double x2, double y2, platform::Colour background,
                 platform::Colour shadow = present::plot::palette::gray(),
                 platform::Colour light = present::plot::palette::white());

// `rings` one-pixel rings just outside the box (x1,y1)-(x2,y2): every ring's
// outline in `shadow`, outermost first, then the right and bottom edges of
// each ring in `light`, outermost first. The box itself is not drawn.
void bevelRings(platform::Canvas &c, double x1, double y1, double x2, double y2, int rings,
                platform::Colour shadow = present::plot::palette::silver(),
                platform::Colour light = present::plot::palette::white());

// A horizontal or vertical line with a light copy one unit below (horizontal)
// or to the right (vertical), the copy drawn first.
void etchedLine(platform::Canvas &c, double x1, double y1, double x2, double y2,
                platform::Colour face = present::plot::palette::gray(),
                platform::Colour light = present::plot::palette::white());

// Text printed first in `light` one unit right of and below (x, y), then in
// `face` at (x, y), in the canvas's current font. The text colour stays `face`.
void etchedText(platform::Canvas &c, double x, double y, const QString &text, platform::Colour face,
                platform::Colour light = present::plot::palette::white());

}  // namespace present::plot
