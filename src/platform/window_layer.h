#pragma once
// The layer of windows kept above the others, asked of an X server's window
// manager directly. Qt's own way, a change of the window's flags, makes a new
// native window at the window's next show; the new one is not the active
// window, and the window manager may take a window shown again right after
// it was hidden for one it is still withdrawing, and drop its layer.
class QWindow;

namespace platform::layer {

// The program shows its windows on an X server.
bool onX();

// Asks the window manager to keep the shown window `w` above the windows
// not kept so, or no longer. Without a window manager nothing keeps a window
// above another and the request goes unheard.
void keepAbove(QWindow& w, bool on);

}  // namespace platform::layer
