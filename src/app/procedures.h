#pragma once
// The shared procedures of the main window. Every window module calls these
// by name; each is defined once, in the module that owns it.
#include <string>

namespace plat {
class FormWindow;
}

namespace korvel {

class MainForm;

// ---- handler installation, one per module (called by MainForm) ----
void installShellHandlers(MainForm&);       // start, exit, helpers, focus redirects
void installMonitorHandlers(MainForm&);     // TIMER1 and the monitor plot
void installGraphParamHandlers(MainForm&);  // scale boxes, titles, decimals, lambda
void installEntryHandlers(MainForm&);       // keyboard entry, data list, paste
void installFileHandlers(MainForm&);        // open, save, export
void installCalcHandlers(MainForm&);        // calculate
void installHelpHandlers(MainForm&);        // help openers, hover pop-up
void installGraphWindowHandlers(MainForm&); // GRAPH; the graph window installs its own

// ---- shell and main window ----
void SAKUZU(MainForm&);  // static layout of the main window
void MONITA(MainForm&);  // monitor redraw: parameters, scales, plot, storing step
void FOC(MainForm&);     // tidy the main window after an action
// The items of the static layout that other commands repaint alone: the
// framed update hint under the parameters and the two "?" help marks.
void DRAW_UPDATE_HINT(MainForm&);
void DRAW_HELP_MARKS(MainForm&);
// The logo of the static layout, painted again by the start event.
void SAKUZU_LOGO(MainForm&);
// The result and parameter boxes emptied (titles to "X-axis"/"Y-axis" in the
// plot copies, "  No." in the entry number); the parameter controls, lambda
// box and the GRAPH and update buttons disabled until a calculation enables
// them.
void CLEAR_MAIN_BOXES(MainForm&);
void LOCK_MAIN_BOXES(MainForm&);
// Close box of a window on or off (every close request still reaches QUERYCLOSE).
void SETID(plat::FormWindow&, bool closeBoxOn);

// Progress display of long commands: the message panel text, the indicator
// blocks (0..20) and the completion text; TIMER1 brings back the idle panels.
enum class Progress { Calculation, PasteOneColumn, PasteTwoColumns, Open };
// The message panel with the progress text of the command, the indicator
// panel empty.
void PROGRESS_TEXT(MainForm&, Progress);
// Shows blocks 1..blocks (cheap when called on every pass of a loop);
// 0 paints the indicator panel empty.
void PROGRESS_BLOCKS(MainForm&, int blocks);
void PROGRESS_COMPLETE(MainForm&);
void PROGRESS_IDLE(MainForm&);  // the idle panels at once (what TIMER1 draws)

// The monitor scatter plot: frame, grid, ticks, lines, markers, titles, tick
// labels. After a calculation the lines come from the fresh results; on a
// redraw from the lines as currently drawn.
enum class MonitorSource { Calculation, Redraw };
void DRAW_MONITOR_PLOT(MainForm&, MonitorSource);

// ---- main-window graph parameters ----
enum class ScaleCheck {
    Always,                  // COMBO1_SETFOCUS: tests, then always rewrite the boxes
    SkipRewriteIfNoDivision, // rewrite skipped when COMBO1 has no selected entry
    SkipIfNoDivision,        // whole check skipped when COMBO1 has no selected entry
    SkipRewriteIfNoDivisionFocusMain,  // as SkipRewriteIfNoDivision, then the focus to the main window
};
void MAIN_SCALE_CHECK(MainForm&, ScaleCheck mode = ScaleCheck::Always);
void SYOKIKA(MainForm&);    // store main-window settings when decimals or lambda change
void KIOKU_1(MainForm&);    // store main-window settings into <stem>.VSC
void MIDA_KESU(MainForm&);  // on every title edit: main-window settings, chart title (15) emptied
void KESU_VSC(MainForm&);   // after saving typed data: keep only titles, chart title, lambda

// ---- data entry ----
void DAME_DESU(MainForm&);  // reset after refused data

// ---- data files ----
// Save as: true when the data were written, false when the user cancelled.
bool NAMAE(MainForm&);
void KIOKU(MainForm&);  // overwrite save under the current name
void DATA_SNAPSHOT(MainForm&);
void DATA_1_KILL(MainForm&);
void DATA_2_KILL(MainForm&);
void DATA_RESTORE(MainForm&);

// ---- calculation ----
void KEISAN(MainForm&);
void CALC_CANCEL(MainForm&);

// ---- graph window ----
// Brings the graph window up in place of the main window. With `recreate` a
// loaded one is discarded first; otherwise a hidden one comes back as it was
// and only a new one runs its start.
void showGraphWindow(MainForm&, bool recreate);
// The graph window's scale check and tidy-up as its help button runs them;
// false when a value was refused (or the window is gone).
bool graphHelpCheck(MainForm&);
void graphHelpTidy(MainForm&);

// ---- help ----
// Opens the help window on a topic (1..4), owned by `owner`.
void openHelp(MainForm&, plat::FormWindow& owner, int topic);
// Removes the explanation pop-up FORM11 when it is shown; most command
// handlers of the three main windows do this before they act.
void unloadHoverPopup(MainForm&);

}  // namespace korvel
