/*
 * Draws two engraved pieces at fixed pixel positions on a canvas, a hint line and a pair of
 * question marks, both in one shared gray and white.
 */
#include "plot/update_hint.h"

#include "plot/bevel.h"
#include "plot/palette.h"

namespace plot {

namespace {

const plat::Colour kGray = plat::Colour::rgb(128, 128, 128);
const plat::Colour kWhite = plat::Colour::rgb(255, 255, 255);

}  // namespace

void drawUpdateHint(plat::Canvas& c)
{
    sunkenBox(c, 401, 665, 777, 685, kGray, kWhite);
    c.setFont(plot::mincho(), 16);
    etchedText(c, 407, 668, kUpdateHintText, kGray, kWhite);
}

void drawHelpMarks(plat::Canvas& c)
{
    c.setFont(plot::mincho(), 16, true, true);
    for (const double top : {295.0, 325.0}) {
        sunkenBox(c, 972, top, 992, top + 20, kGray, kWhite);
        etchedText(c, 976, top + 3, QStringLiteral("?"), kGray, kWhite);
    }
    // Only bold and italic are reset here; the font itself stays set.
    c.setBold(false);
    c.setItalic(false);
}

}  // namespace plot
