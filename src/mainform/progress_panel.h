#pragma once
// The two panels at the top of the main window that long commands report in:
// the message panel with the progress text, the indicator panel with its 20
// blocks, the completion text; TIMER1 brings back the idle panels.
namespace plat {
class Canvas;
}

namespace korvel {

class MainForm;

enum class Progress { Calculation, PasteOneColumn, PasteTwoColumns, Open };
// The message panel with the progress text of the command, the indicator
// panel empty.
void PROGRESS_TEXT(MainForm&, Progress);
// Shows blocks 1..blocks (cheap when called on every pass of a loop);
// 0 paints the indicator panel empty.
void PROGRESS_BLOCKS(MainForm&, int blocks);
void PROGRESS_COMPLETE(MainForm&);
void PROGRESS_IDLE(MainForm&);  // the idle panels at once (what TIMER1 draws)

// TIMER1 tick: the idle panels, then the timer stops.
void TIMER1_TIMER(MainForm&);

// The same panels on any canvas, so they can be recorded.
void drawProgressText(plat::Canvas&, Progress who);
void drawIndicatorPanel(plat::Canvas&);
void drawIdlePanels(plat::Canvas&);
void drawCompletePanel(plat::Canvas&);

}  // namespace korvel
