#pragma once
// What the file commands share: the texts of a data-list row, the split of a chosen path and the paths of the
// data set's files.
#include <QPointer>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/pair_file.h"
#include "core/numeric/text.h"
#include "present/window_chrome.h"
#include "present/write_failure.h"

namespace platform {
class FormWindow;
}

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form
namespace records {
struct Session;
}  // namespace records

namespace windows::main::filecmd {

using records::Session;
using windows::main::form::MainForm;

using numeric::withoutLineBreaks;

// The trimmed X and Y texts a data-list row shows (read by DataListRow).
files::PairText listRowTexts(const std::string& row);

// A chosen path split as the program splits it: folder with its trailing
// separator, base name, extension with its dot ("" when none). The extension
// starts at the last dot of the name part, so ".csv" has an empty base name.
struct PathParts {
    std::string folder;
    std::string base;
    std::string ext;
};
PathParts splitPath(std::string_view path);
// Dots in the name part (what follows the folder).
int nameDots(std::string_view path);

// SYS_F, DATA_F and the side files of the current data set.
files::fs::path sysFolder(const Session& s);
files::fs::path folderFilePath(const Session& s);
// The folder the file dialogs start in: the one remembered in the folder
// file, or DATA_F when that no longer exists (or never could: a folder too
// long for the folder file comes back cut). Empty when none is remembered.
std::string dialogFolder(const Session& s);
// The folder of the current data file when there is one and it exists
// (opened, or saved after a paste), else empty.
std::string dataFileFolder(const Session& s);
// Where a save dialog starts: beside the current data file when one is
// known, else as dialogFolder.
std::string saveDialogFolder(const Session& s);
files::fs::path settingsFilePath(const Session& s);  // <stem>.VSC, found without regard to case

using present::unloadWindow;

// How a save dialog proposes a name and completes the name typed.
struct SaveNameRule {
    // The name shown from the data set's trimmed stem (never empty here).
    std::function<std::string(const std::string& stem)> propose;
    // The path written for the trimmed answer.
    std::function<std::string(const std::string& answer)> complete;
    // Ask before the open data file itself is replaced.
    bool guardOpenFile = false;
};

// The save dialog, owned by `owner`, until a name passes its checks (at most
// one dot in the file name, a base name, a completed name that replaces an
// existing file only when the user agrees); nothing when the user cancels.
std::optional<std::string> askSaveName(platform::FormWindow& owner, Session& s, const SaveNameRule& rule);

// A title box's title in force (its text, committed or not, unless the files
// cannot hold it): trimmed, without line breaks.
std::string titleText(MainForm& m, const char* name);

// The main window's commands on the data set refuse an empty one with the
// "NOT CALCULATE" box: true when it was shown (no pairs).
bool refuseWithoutPairs(MainForm& m);
// The printouts' refusal: the same box while there are no pairs or no
// calculation of them whole (CalcResult::complete), so that a sheet never
// holds figures of other data or of a calculation cut short. Its second line
// names what the data list lacks: any pair at all, or the calculation of the
// pairs it holds. True when it was shown.
bool refuseWithoutCalculation(MainForm& m);

// The one report of a failed write, under the name the file commands use.
using present::reportWriteFailure;

}  // namespace windows::main::filecmd
