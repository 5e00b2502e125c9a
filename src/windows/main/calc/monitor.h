#pragma once
// The monitor scatter plot of the main window: MONITA, the plot drawn after a
// calculation or on a redraw, the plot input as the window's records give
// it, the restore copies the scale check puts back, and the calculation's way
// out when the user holds Z.
#include "present/plot/monitor_plot.h"

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace windows::main::calc {

using windows::main::form::MainForm;

// TIMER1 and the monitor plot.
void installMonitorHandlers(MainForm&);

void MONITA(MainForm&);  // monitor redraw: parameters, scales, plot, storing step

// The monitor scatter plot: frame, grid, ticks, lines, markers, titles, tick
// labels. After a calculation the lines come from the fresh results; on a
// redraw from the lines as currently drawn.
enum class MonitorSource { Calculation, Redraw };
void DRAW_MONITOR_PLOT(MainForm&, MonitorSource);

// What the monitor plot is drawn from: scales, divisions, texts, titles,
// the lines of `source` and the pairs, with the clear area of `source`.
// The pairs are a view into the session's table.
present::plot::MonitorInput monitorInput(MainForm&, MonitorSource source);

// The end of a calculation cancelled with the Z key.
void CALC_CANCEL(MainForm&);

}  // namespace windows::main::calc
