#pragma once
// The calculation of the main window: the calculate command and the run
// (KEISAN, declared with the shared procedures).
namespace plat {
class Canvas;
}

namespace korvel {

class MainForm;

// The calculate button: scale check, confirmation, the side file put back to
// its automatic state, then the run.
void BUTTON1_ON(MainForm& m);

// Tests: the per-sample table and the results text go to this canvas instead
// of the window's surface (nullptr: the surface again).
void setCalcCanvasForTests(plat::Canvas* c);

// The calculate command and its handlers.
void installCalcHandlers(MainForm&);
// The calculation run of the main window, shared by every command that ends
// in a fresh calculation.
void KEISAN(MainForm&);

}  // namespace korvel
