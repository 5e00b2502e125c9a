#pragma once
// The end of a long command cancelled with the Z key: the controls of the
// main window reset as the command needs, the window repainted and the user
// told. One routine; its members differ in the message and the reset.
namespace korvel {
class MainForm;
}

namespace korvel::data {

enum class CancelledWork {
    Paste,        // the clipboard pastes
    Open,         // opening a data file
    Calculation,  // the calculation run
};

// Call once the long work has stopped (its LongWork guard released).
void zCancelEnding(MainForm& m, CancelledWork work);

}  // namespace korvel::data
