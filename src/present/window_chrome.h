#pragma once
// What every window does alike with its frame: the close box, display-only
// boxes that hand the focus back to their window, and a window taken down.
#include <QPointer>

#include <string>

namespace plat {
class FormWindow;
}

namespace korvel {

// Close box of a window on or off (every close request still reaches QUERYCLOSE).
void SETID(plat::FormWindow&, bool closeBoxOn);
// Gives the keyboard focus of `form` to the window itself whenever the
// display-only box `controlName` receives it.
void redirectFocusToWindow(plat::FormWindow& form, const std::string& controlName);
// Every display-only box of `form` that hands its focus back (by form name).
void installFocusRedirects(plat::FormWindow& form);
// Unloads a result window from code (no close request) and forgets it.
void unloadWindow(QPointer<plat::FormWindow>& w);

}  // namespace korvel
