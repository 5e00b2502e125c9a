#include "plot/update_hint.h"

#include "plot/bevel.h"

namespace plot {

void drawUpdateHint(plat::Canvas& c)
{
    const plat::Colour gray = plat::Colour::rgb(128, 128, 128);
    const plat::Colour white = plat::Colour::rgb(255, 255, 255);
    sunkenBox(c, 401, 665, 777, 685, gray, white);
    c.setFontFace(QStringLiteral("ＭＳ 明朝"));
    c.setFontSize(16);
    etchedText(c, 407, 668, kUpdateHintText, gray, white);
}

}  // namespace plot
