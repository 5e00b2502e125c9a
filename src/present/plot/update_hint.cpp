#include "present/plot/update_hint.h"

#include "present/plot/bevel.h"
#include "present/plot/palette.h"

namespace plot {

namespace {


}  // namespace

void drawUpdateHint(plat::Canvas& c)
{
    sunkenBox(c, 401, 665, 777, 685, plot::rgb::gray(), plot::rgb::white());
    c.setFont(plot::mincho(), 16);
    etchedText(c, 407, 668, kUpdateHintText, plot::rgb::gray(), plot::rgb::white());
}

void drawHelpMarks(plat::Canvas& c)
{
    c.setFont(plot::mincho(), 16, true, true);
    for (const double top : {295.0, 325.0}) {
        sunkenBox(c, 972, top, 992, top + 20, plot::rgb::gray(), plot::rgb::white());
        etchedText(c, 976, top + 3, QStringLiteral("?"), plot::rgb::gray(), plot::rgb::white());
    }
    c.setBold(false);
    c.setItalic(false);
}

}  // namespace plot
