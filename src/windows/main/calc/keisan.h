#pragma once
// The calculation of the main window: the calculate command and the run
// (KEISAN, declared with the shared procedures).
#include <functional>
#include <string>

#include "present/navigator.h"
#include "present/program_error.h"

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace windows::main::calc {

using windows::main::form::MainForm;

struct ReadRows;

// The calculate button: scale check, confirmation, the side file put back to
// its automatic state, then the run.
void BUTTON1_ON(MainForm& m);

// The calculate command and its handlers.
void installCalcHandlers(MainForm&);
// The calculation run of the main window, shared by every command that ends
// in a fresh calculation.
void KEISAN(MainForm&);
// The same run right after the open filled the list: the rows it has read
// already are not read again (taken over from `readAlready`, which is left
// empty).
void KEISAN(MainForm&, ReadRows& readAlready);
// The run again after a setting it depends on changed (λ, the Spearman
// choice): the results of the complete pairs the list shows, and every row
// of the list stays, rows with one value included. Pairs the run would
// refuse are told and nothing changes: a refused recalculation deletes
// nothing. Cancelled with the Z key, it puts back the results on screen, the
// boxes and the scales as they were, then runs `putBack` (what the caller
// changed for it), and only then tells the user.
present::Recalculation RECALCULATE(MainForm&, const std::function<void()>& putBack = {});

}  // namespace windows::main::calc
