/*
 * Paints the fixed captions of the data-entry area: each panel's corners and text lines go through
 * one helper that draws the frame and then the lettering, and the λ caption follows.
 */
#include "windows/main/entry/entry_drawing.h"

#include <QString>

#include <initializer_list>
#include <utility>

#include "present/plot/bevel.h"
#include "present/plot/calc_text.h"
#include "present/plot/palette.h"

namespace windows::main::entry {
namespace {

using present::plot::rgb::gray;
using present::plot::rgb::white;

// Canvas position of the gray copy, and its UTF-8 text.
struct Placed {
    double x, y;
    const char* text;
};

// A framed panel and its texts: every white copy first, then the gray ones.
void engravedPanel(platform::Canvas& c, double x1, double y1, double x2, double y2,
                   std::initializer_list<Placed> texts)
{
    present::plot::sunkenBox(c, x1, y1, x2, y2, gray(), white());
    c.setFont(present::plot::mincho(), 14);
    c.setTextColour(white());
    // Offset by one to leave a light edge: "(Paste)" at 12, 94 has its white copy at 13, 95. A
    // separate pass keeps white from covering a neighbouring line's gray.
    for (const Placed& t : texts) c.text(t.x + 1, t.y + 1, QString::fromUtf8(t.text));
    c.setTextColour(gray());
    for (const Placed& t : texts) c.text(t.x, t.y, QString::fromUtf8(t.text));
}

}  // namespace

void drawEntryLabels(platform::Canvas& c)
{
    engravedPanel(c, 8, 64, 70, 109, {{12, 66, "データの"}, {12, 80, "貼り付け"}, {12, 94, "(Paste)"}});
    engravedPanel(c, 8, 641, 286, 688,
                  {{15, 644, "上記のリストをクリックによって訂正、ダ"},
                   {15, 658, "ブルクリックで削除。既存のデータがある"},
                   {15, 672, "場合は、データの追加も可能です。"}});
    present::plot::drawLambdaCaption(c);
}

}  // namespace windows::main::entry
