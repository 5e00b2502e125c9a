#pragma once
// The start of the main window and the start-up checks it makes: the
// single instance, the install folder, the run-time library files.
#include <string>
#include <vector>

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace shell {

using windows::main::form::MainForm;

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

}  // namespace shell
