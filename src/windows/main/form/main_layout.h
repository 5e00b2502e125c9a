#pragma once
// The static layout of the main window (SAKUZU) and the items of it that
// other commands repaint or reset alone.
#include <QString>
#include <vector>

namespace platform {
class Canvas;
}

namespace windows::main::form {

class MainForm;

// What the painting of the static layout does with the axis titles. A new
// data set (the start, OPEN, a paste, データ入力・新規) starts from the
// default titles, in the boxes and over the list alike; a calculation of
// the data set shown, stopped or not, paints the layout anew and leaves its
// titles as the user left them, each box's text and the title in force.
enum class LayoutTitles { Default, Kept };
void SAKUZU(MainForm&, LayoutTitles = LayoutTitles::Default);  // static layout of the main window
// The framed update hint under the parameters and the two "?" help marks.
void DRAW_UPDATE_HINT(MainForm&);
void DRAW_HELP_MARKS(MainForm&);
// The logo of the static layout, painted again by the start event.
void SAKUZU_LOGO(MainForm&);
// The result and parameter boxes emptied (titles to "X-axis"/"Y-axis" in the
// plot copies, "  No." in the entry number, no division count chosen); the
// parameter controls, lambda box and the GRAPH and update buttons disabled
// until a calculation enables them.
void CLEAR_MAIN_BOXES(MainForm&);
void LOCK_MAIN_BOXES(MainForm&);

// The static layout on any canvas (what SAKUZU paints); its two items that
// other commands repaint alone are plot::drawUpdateHint and
// plot::drawHelpMarks.
void drawMainLayout(platform::Canvas&);
// The nine result labels of the static layout, in row order.
std::vector<QString> resultLabelTexts();

}  // namespace windows::main::form
