#pragma once
// The engraved hint under the main window's parameter area that asks for the
// update button after a parameter change.
#include <QString>

#include "platform/canvas.h"

namespace plot {

inline const QString kUpdateHintText = QStringLiteral("パラメータを変更した場合は更新ボタンをどうぞ。");

// Gray frame (401,665)-(777,685) with white right and bottom edges, the text
// in "ＭＳ 明朝" 16 at (407,668) in gray over a white copy one pixel down and
// right. Leaves the canvas font and text colour as the hint set them.
void drawUpdateHint(plat::Canvas& c);

}  // namespace plot
