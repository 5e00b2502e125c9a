#pragma once
// Tidying the main window after an action; the frame helpers every window
// shares are in present/window_chrome.h.
#include "present/window_chrome.h"

namespace windows::main::form {

class MainForm;

void FOC(MainForm&);  // tidy the main window after an action

}  // namespace windows::main::form
