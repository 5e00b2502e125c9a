#pragma once
// Test hooks of the clean-up program. Tests run the real executable, so the
// hooks are switched on through the environment; with none of these variables
// set the program uses the real clipboard and shows the real box.
//
//   KORVEL_DIALOG_SCRIPT=ok          message boxes are answered OK unseen
//   KORVEL_DIALOG_LOG=<file>         each box shown is appended to <file> as
//                                    one line: title TAB text TAB buttons TAB icon
//   KORVEL_TEST_CLIPBOARD_FILE=<file> the file's UTF-8 text stands in for the
//                                    clipboard; emptying the clipboard empties it
#include <string>

namespace cleanup {

void installTestHooks();
std::string clipboardText();
void emptyClipboard();
// Writes the boxes shown so far to the dialog log, when one is asked for.
void writeDialogLog();

}  // namespace cleanup
