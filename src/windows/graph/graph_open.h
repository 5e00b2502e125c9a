#pragma once
// The way into the graph window from the main window (GRAPH and the redraw's
// storing step) and the hand-over between the two windows.
namespace present {
class MainWindow;
}  // namespace present

namespace windows::graph {

using present::MainWindow;

// GRAPH on the main window.
void installGraphWindowHandlers(MainWindow& m);
void BUTTON4_ON(MainWindow& m);
// Brings the graph window up in place of the main window. With `recreate` a
// loaded one is discarded first; otherwise a hidden one comes back as it was
// and only a new one runs its start.
void showGraphWindow(MainWindow& m, bool recreate);
// Unloads the graph window (deleted once its handler has returned).
void unloadGraphWindow(MainWindow& m);

}  // namespace windows::graph
