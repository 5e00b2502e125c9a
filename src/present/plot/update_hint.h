#pragma once
// The engraved items of the main window's static layout that commands paint
// again on their own after drawing over them: the hint under the parameter
// area that asks for the update button, and the two "?" help marks beside the
// correlation lines.
#include <QString>

#include "platform/canvas.h"

namespace present::plot {

inline const QString kUpdateHintText = QStringLiteral("パラメータを変更した場合は更新ボタンをどうぞ。");

// Gray frame (401,665)-(777,685) with white right and bottom edges, the text
// in "ＭＳ 明朝" 16 at (407,668) in gray over a white copy one pixel down and
// right. Leaves the canvas font and text colour as the hint set them.
void drawUpdateHint(platform::Canvas& c);

// Two framed marks (972,295)-(992,315) and (972,325)-(992,345), each with an
// engraved "?" in bold italic "ＭＳ 明朝" 16 at (976, top+3); bold and italic
// are switched off again afterwards.
void drawHelpMarks(platform::Canvas& c);

}  // namespace present::plot
