#pragma once
// Helpers many handlers share: tidying the main window after an action, the
// close box of sub-windows, and display-only boxes that hand the focus back.
#include <string>

namespace plat {
class FormWindow;
}

namespace korvel {

class MainForm;

void FOC(MainForm&);  // tidy the main window after an action
// Close box of a window on or off (every close request still reaches QUERYCLOSE).
void SETID(plat::FormWindow&, bool closeBoxOn);
// Gives the keyboard focus of `form` to the window itself whenever the
// display-only box `controlName` receives it.
void redirectFocusToWindow(plat::FormWindow& form, const std::string& controlName);
// Every display-only box of `form` that hands its focus back (by form name).
void installFocusRedirects(plat::FormWindow& form);

}  // namespace korvel
