#pragma once
// The layer of windows kept above the others, and a frame without boxes,
// asked of an X server's window manager directly. For the layer, Qt's own
// way, a change of the window's flags, makes a new native window at the
// window's next show, and the new one is not the active window. And a window
// shown again right after it was hidden is shown only once the manager has
// let it go.
#include <functional>

class QWindow;

namespace platform::layer {

// The program shows its windows on an X server.
bool onX();

// Asks the window manager to keep the shown window `w` above the windows
// not kept so, or no longer. Without a window manager nothing keeps a window
// above another and the request goes unheard.
void keepAbove(QWindow& w, bool on);

// Waits, before the hidden window `w` is shown again, until the window
// manager has done with what the program asked of it before (the hiding): a
// window mapped again while the manager is still withdrawing it loses its
// layer, or is not shown at all. A manager that never answers is waited for
// a moment only.
void awaitWindowManager(QWindow& w);

// Runs `then` once the program has taken in every event the X server sent
// it before the call, and Qt has handed on what it made of them, holding
// none of them back meanwhile: a mark sent through the server comes back
// after them, and `then` waits behind what Qt queued before the mark. A
// close request from another program comes on its own way, and may be read
// before the keys typed ahead of it are handed to their box. Off X, at the
// next turn of the event loop.
void afterServerEvents(std::function<void()> then);

// Asks any window manager for a frame around `w` that offers no close,
// minimise or maximise box and no caption bar: openbox draws those boxes on
// every caption bar, whatever the window says it allows. The window may
// still be moved. Qt writes its own view of the frame each time the native
// window's flags are set, so this is asked again after each.
void frameWithoutBoxes(QWindow& w);

}  // namespace platform::layer
