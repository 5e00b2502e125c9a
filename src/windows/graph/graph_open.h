#pragma once
// The way into the graph window from the main window (GRAPH and the redraw's
// storing step) and the hand-over between the two windows.
namespace korvel {

class MainForm;

// GRAPH on the main window.
void installGraphWindowHandlers(MainForm& m);
void BUTTON4_ON(MainForm& m);
// Brings the graph window up in place of the main window. With `recreate` a
// loaded one is discarded first; otherwise a hidden one comes back as it was
// and only a new one runs its start.
void showGraphWindow(MainForm& m, bool recreate);
// Unloads the graph window (deleted once its handler has returned).
void unloadGraphWindow(MainForm& m);

}  // namespace korvel
