#pragma once
// The main window's own life: its start, the start-up checks, the exit with
// its questions and the data-folder clean-up, and the small helpers that keep
// display-only boxes and closing under control.
#include <string>
#include <vector>

namespace plat {
class FormWindow;
struct Event;
}  // namespace plat

namespace korvel {

class MainForm;
struct Session;

// ---- start of the main window ----
void MAINFORM_START(MainForm& m);

// Settings of the real program that windows built in tests leave alone.
struct ShellSettings {
    // Name of the single-instance marker; empty: no previous-instance test.
    std::string instanceName;
    // Folder of the helper programs (set-up and clean-up); empty: the
    // program's own folder.
    std::string programDir;
};
ShellSettings& shellSettings();
// The folder the helper programs are started from.
std::string helperProgramDir();

// Install-folder rule: a current folder under one of the system's program
// folders must be that folder's KORVEL folder itself.
enum class InstallVerdict { Ok, WrongUnderProgramFolder, WrongUnderProgramFolderX86 };
InstallVerdict installFolderVerdict(const std::string& currentFolder, const std::string& programFolder,
                                    const std::string& programFolderX86);

// The run-time library files missing from `folder`.
int missingRuntimeFiles(const std::string& folder, const std::vector<std::string>& names);

// Texts shared with the start-up checks' tests.
inline constexpr const char* SETUP_PROGRAM = "KZ_RTSET.EXE";
inline constexpr const char* SETUP_CLIPBOARD_TEXT = "KORVEL_RT";  // 9 characters
inline constexpr const char* CLEANUP_PROGRAM = "KORVEL_DEL_FIL";

// ---- exit ----
void MAINFORM_QUERYCLOSE(MainForm& m, plat::Event& ev);
// The deletion list of the exit: orphaned side files of the current data
// file's folder and of the two per-user copies of the data folder.
std::vector<std::string> collectOrphanedSideFiles(const Session& s);

// ---- window helpers ----
// Gives the keyboard focus of `form` to the window itself whenever the
// display-only box `controlName` receives it.
void redirectFocusToWindow(plat::FormWindow& form, const std::string& controlName);
// Every display-only box of `form` that hands its focus back (by form name).
void installFocusRedirects(plat::FormWindow& form);

}  // namespace korvel
