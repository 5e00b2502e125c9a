#pragma once
// The end of a long command cancelled with the Z key: the controls of the
// main window reset as the command needs, the window repainted and the user
// told. One routine with a table of its members; they differ in the reset,
// in whether the message comes before or after it, and in the message.
namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace windows::main::entry {

using windows::main::form::MainForm;
}

namespace windows::main::entry {

enum class CancelledWork {
    Paste,        // the clipboard pastes
    Open,         // opening a data file (the reset of an abandoned load)
    Calculation,  // the calculation run (CALC_CANCEL)
    // The run again for a changed setting: it has put back what it changed.
    Recalculation,
};

// Call once the long work has stopped polling.
void zCancelEnding(MainForm& m, CancelledWork work);

}  // namespace windows::main::entry
