/*
 * Draws the recessed look by overpainting: a shadow outline goes down first and light strokes
 * cover its right and bottom edges. sunkenPanel adds a fill beneath sunkenBox, and the etched
 * forms lay a light copy under the face, so the order of the calls decides what stays visible.
 */
#include "present/plot/bevel.h"

namespace present::plot {

platform::Colour windowColour() { return platform::Colour::rgb(236, 233, 216); }

using platform::Colour;

void sunkenBox(platform::Canvas &c, double x1, double y1, double x2, double y2, Colour shadow, Colour light)
{
    c.box(x1, y1, x2, y2, shadow);
    c.line(x2, y1, x2, y2, light, platform::PenStyle::Solid);
    c.line(x1, y2, x2, y2, light, platform::PenStyle::Solid);
}

void sunkenPanel(platform::Canvas &c, double x1, double y1, double x2, double y2, Colour background, Colour shadow,
                 Colour light)
{
    c.fillBox(x1, y1, x2, y2, background, background);
    sunkenBox(c, x1, y1, x2, y2, shadow, light);
}

void bevelRings(platform::Canvas &c, double x1, double y1, double x2, double y2, int rings, Colour shadow,
                Colour light)
{
    // Each pass is complete before the next: with rings = 2 the box 10 to 20 gets shadow outlines
    // at 8 to 22 and 9 to 21, then their light edges.
    for (int i = rings; i >= 1; --i) c.box(x1 - i, y1 - i, x2 + i, y2 + i, shadow);
    for (int i = rings; i >= 1; --i) {
        c.line(x2 + i, y1 - i, x2 + i, y2 + i, light, platform::PenStyle::Solid);
        c.line(x1 - i, y2 + i, x2 + i, y2 + i, light, platform::PenStyle::Solid);
    }
}

void etchedLine(platform::Canvas &c, double x1, double y1, double x2, double y2, Colour face, Colour light)
{
    if (y1 == y2) c.line(x1, y1 + 1, x2, y2 + 1, light, platform::PenStyle::Solid);
    else c.line(x1 + 1, y1, x2 + 1, y2, light, platform::PenStyle::Solid);
    c.line(x1, y1, x2, y2, face, platform::PenStyle::Solid);
}

void etchedText(platform::Canvas &c, double x, double y, const QString &text, Colour face, Colour light)
{
    c.setTextColour(light);
    c.text(x + 1, y + 1, text);
    c.setTextColour(face);
    c.text(x, y, text);
}

}  // namespace present::plot
