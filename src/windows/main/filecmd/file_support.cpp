/*
 * Turns stored and chosen paths into the folders and files the file commands use, and holds their
 * checks for missing pairs or an incomplete calculation. The path helpers build on one another:
 * dataFileFolder takes its folder from splitPath, and saveDialogFolder tries dataFileFolder before
 * dialogFolder. Both refusals read the session's pair count and share one message box. None of
 * these functions assigns to a session field itself.
 */
#include "windows/main/filecmd/file_support.h"
#include "present/file_texts.h"

#include "windows/main/calc/calc_run.h"
#include "windows/main/entry/list_row.h"
#include "core/files/fixed_record_file.h"
#include "windows/main/form/main_form.h"
#include "windows/main/params/settings_writers.h"
#include "core/numeric/text.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "core/records/session.h"

#include <algorithm>

namespace windows::main::filecmd {

using records::Session;
using windows::main::form::MainForm;

files::PairText listRowTexts(const std::string& row)
{
    return {windows::main::entry::DataListRow::xText(row), windows::main::entry::DataListRow::yText(row)};
}

PathParts splitPath(std::string_view path)
{
    PathParts p;
    const size_t slash = path.find_last_of("/\\");
    // The separator stays with the folder, so folder + base + ext always gives the path back:
    // "d/a.b.csv" splits into "d/", "a.b" and ".csv". Without a separator the name starts at 0 and
    // the folder is empty.
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    p.folder = std::string(path.substr(0, nameStart));
    const std::string_view name = path.substr(nameStart);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        p.base = std::string(name);
    } else {
        p.base = std::string(name.substr(0, dot));
        p.ext = std::string(name.substr(dot));
    }
    return p;
}

int nameDots(std::string_view path)
{
    // Dots in folder names must not count: "v1.2/a.b.csv" gives 2, not 3.
    const size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return static_cast<int>(std::count(name.begin(), name.end(), '.'));
}

files::fs::path sysFolder(const Session& s)
{
    // A path ending in a separator has no filename, and parent_path then drops just that
    // separator: "sys/" becomes "sys".
    const files::fs::path f = s.sysFile("");
    return f.has_filename() ? f : f.parent_path();
}

files::fs::path folderFilePath(const Session& s) { return s.sysFile("F_BASYO"); }

std::string dialogFolder(const Session& s)
{
    const std::string folder = s.store.folder(folderFilePath(s));
    // With an error_code, a check that fails returns false instead of throwing, so an unreadable
    // folder counts as missing.
    std::error_code ec;
    if (folder.empty() || files::fs::is_directory(folder, ec)) return folder;
    return s.dataFolder() + "/";
}

std::string dataFileFolder(const Session& s)
{
    std::string file = numeric::trim(s.data.DATA_FILE_PATH);
    // The base path stands in while no data file path is set; a bare name without a folder part
    // ends in the empty result below.
    if (file.empty()) file = numeric::trim(s.data.DATA_BASE_PATH);
    const std::string folder = splitPath(file).folder;
    std::error_code ec;
    if (folder.empty() || !files::fs::is_directory(folder, ec)) return {};
    return folder;
}

std::string saveDialogFolder(const Session& s)
{
    const std::string folder = dataFileFolder(s);
    return folder.empty() ? dialogFolder(s) : folder;
}

files::fs::path settingsFilePath(const Session& s) { return s.vscPath(); }

std::string titleText(MainForm& m, const char* name)
{
    return numeric::trim(withoutLineBreaks(windows::main::params::titleInForce(m, name)));
}

namespace {

void tellNotCalculated(MainForm& m, const char* why)
{
    platform::msgBox(&m, std::string(present::filetext::NOTCALC_1) + "\r\n\r\n" + why + "\r\n\r\n",
                     present::filetext::NOTCALC_TITLE, platform::Buttons::OK, platform::Icon::Information);
}

}  // namespace

bool refuseWithoutPairs(MainForm& m)
{
    if (m.s.data.PAIR_COUNT != 0) return false;
    tellNotCalculated(m, present::filetext::NOTCALC_2);
    return true;
}

bool refuseWithoutCalculation(MainForm& m)
{
    if (m.s.data.PAIR_COUNT != 0 && m.s.calc.complete) return false;
    // What is missing is told from the list the user reads, as 計算 would
    // pack it: the pair count can speak of pasted pairs a deletion has
    // taken away, and is 0 for pairs typed or pasted column by column.
    const bool listed = windows::main::calc::packListRows(m.control("LIST1").items()).size() != 0;
    tellNotCalculated(m, listed ? present::filetext::NOTCALC_2_PRINT : present::filetext::NOTCALC_2);
    return true;
}

}  // namespace windows::main::filecmd
