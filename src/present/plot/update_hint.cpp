/*
 * Repaints two fixed parts of the main window's layout, each as a sunken box with etched text on
 * top, so the box must come first.
 */
#include "present/plot/update_hint.h"

#include "present/plot/bevel.h"
#include "present/plot/palette.h"

namespace present::plot {

namespace {

}  // namespace

void drawUpdateHint(platform::Canvas& c)
{
    sunkenBox(c, 401, 665, 777, 685, present::plot::rgb::gray(), present::plot::rgb::white());
    c.setFont(present::plot::mincho(), 16);
    etchedText(c, 407, 668, kUpdateHintText, present::plot::rgb::gray(), present::plot::rgb::white());
}

void drawHelpMarks(platform::Canvas& c)
{
    c.setFont(present::plot::mincho(), 16, true, true);
    // The second mark, for example, spans 325 to 345 with its text at 328.
    for (const double top : {295.0, 325.0}) {
        sunkenBox(c, 972, top, 992, top + 20, present::plot::rgb::gray(), present::plot::rgb::white());
        etchedText(c, 976, top + 3, QStringLiteral("?"), present::plot::rgb::gray(), present::plot::rgb::white());
    }
    c.setBold(false);
    c.setItalic(false);
}

}  // namespace present::plot
