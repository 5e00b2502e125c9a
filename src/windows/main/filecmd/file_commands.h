#pragma once
// The file commands of the main window (open, save, export) and the close
// requests of the result windows, which store their scale boxes in the
// settings side file; the shared procedures of the data files (NAMAE, KIOKU,
// the snapshots).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/pair_file.h"
#include "core/files/side_files.h"
#include "present/navigator.h"

namespace platform {
class FormWindow;
struct Event;
}  // namespace platform

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace windows::main::filecmd {

using present::ResultWindow;
using windows::main::form::MainForm;

// ---- the commands ----
void BUTTON2_ON(MainForm&);   // OPEN
void BUTTON3_ON(MainForm&);   // SAVE
void BUTTON28_ON(MainForm&);  // EXPORT TO EXCEL

// What an abandoned open leaves (a refused file, a refused value or the Z
// key): the boxes cleared and locked, the layout repainted, an empty list and
// no name, so that no later save writes an empty file under the chosen name.
void abandonOpen(MainForm&);

// ---- saving, with the outcome the open command needs ----
enum class [[nodiscard]] SaveOutcome{Saved, Cancelled, Failed};
SaveOutcome saveAs(MainForm&);         // NAMAE
SaveOutcome saveOverwrite(MainForm&);  // KIOKU

// ---- snapshots ----
// What the open command hands to the snapshot store: the pairs as loaded, the
// record read from the side file (none without one), and whether the load was
// cut at the pair limit (then the pairs are never written back).
void takeOpenSnapshots(MainForm&, const std::vector<files::PairText>& pairs,
                       const std::optional<files::SettingsFields>& settings, bool loadWasCut);

// ---- close requests of the graph (FORM2) and evaluation (FORM3) windows ----
// Stores the window's scale boxes into the settings entries (8-15 or 31-40),
// with `zeroRule` an interval box of the graph window that reads as 0 first
// showing 0.5 in the decimals in use; then MAIN_DIVISIONS from entry 7, and
// rewrites <stem>.VSC.
// False (after the message) when the side file could not be written.
bool storeResultWindowSettings(MainForm&, ResultWindow, platform::FormWindow& window, bool zeroRule = true);

// The handlers: refuse the close, ask, and on Yes store, discard both result
// windows and bring the main window back. The result windows reach these
// and the store above through the navigator.
void FORM2_QUERYCLOSE(MainForm&, platform::FormWindow& form2, platform::Event& e);
void FORM3_QUERYCLOSE(MainForm&, platform::FormWindow& form3, platform::Event& e);

// ---- the shared procedures of the data files ----
void installFileHandlers(MainForm&);  // open, save, export
// Save as: true when the data were written, false when the user cancelled.
bool NAMAE(MainForm&);
void KIOKU(MainForm&);  // overwrite save under the current name
void DATA_SNAPSHOT(MainForm&);
void DATA_1_KILL(MainForm&);
void DATA_2_KILL(MainForm&);
void DATA_RESTORE(MainForm&);

}  // namespace windows::main::filecmd
