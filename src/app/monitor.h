#pragma once
// The monitor module's own helpers beside the shared procedures: the timer
// handler of the progress panels, the drawings behind the panel and layout
// procedures (on any canvas, so they can be recorded), the plot input as the
// window's records give it, and the restore copies the scale check puts back.
#include <QString>
#include <vector>

#include "app/procedures.h"
#include "plot/monitor_plot.h"

namespace korvel {

class MainForm;

// TIMER1 tick: the idle panels, then the timer stops.
void TIMER1_TIMER(MainForm&);

// The progress panels: the message panel with the progress text of `who`
// and the indicator panel empty; the idle look of both; the completion text.
void drawProgressText(plat::Canvas&, Progress who);
void drawIndicatorPanel(plat::Canvas&);
void drawIdlePanels(plat::Canvas&);
void drawCompletePanel(plat::Canvas&);

// The static layout of the main window (what SAKUZU paints); its two items
// that other commands repaint alone are plot::drawUpdateHint and
// plot::drawHelpMarks, painted on the window by DRAW_UPDATE_HINT and
// DRAW_HELP_MARKS.
void drawMainLayout(plat::Canvas&);
// The nine result labels of the static layout, in row order.
std::vector<QString> resultLabelTexts();

// What the monitor plot is drawn from: scales, divisions, texts, titles,
// the lines of `source` and the pairs, with the clear area of `source`.
// The pairs are a view into the session's table.
plot::MonitorInput monitorInput(MainForm&, MonitorSource source);

// The seven restore copies of the scale texts and the division choice.
void takeRestoreCopies(MainForm&);

}  // namespace korvel
