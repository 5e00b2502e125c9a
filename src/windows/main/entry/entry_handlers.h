#pragma once
// The data-entry handlers of the main window, for tests and for whoever
// raises them directly.
namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace windows::main::entry {

using windows::main::form::MainForm;

void EDIT1_CHANGE(MainForm&);
void EDIT2_CHANGE(MainForm&);
void EDIT1_SETFOCUS(MainForm&);
void EDIT2_SETFOCUS(MainForm&);
void LIST1_CLICK(MainForm&);
void LIST1_DBLCLICK(MainForm&);
void BUTTON11_ON(MainForm&);
void BUTTON12_ON(MainForm&);
void BUTTON13_ON(MainForm&);
void BUTTON14_ON(MainForm&);
void BUTTON15_ON(MainForm&);
void CHECK2_ON(MainForm&);
void CHECK4_ON(MainForm&);
void CHECK5_ON(MainForm&);

// Keyboard entry, data list, paste.
void installEntryHandlers(MainForm&);
void DAME_DESU(MainForm&);  // reset after refused data

}  // namespace windows::main::entry
