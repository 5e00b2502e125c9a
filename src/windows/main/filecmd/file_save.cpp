// Saving the data set: the SAVE button, save as (NAMAE) and the overwrite
// save (KIOKU). The pairs come from the rows of the data list, so the file
// holds what the list shows, and the lines of the opened file that gave no
// pair go back with them: no line of the user's file is lost by a save.
#include "windows/main/filecmd/file_commands.h"
#include "windows/main/filecmd/file_support.h"
#include "present/file_texts.h"
#include "windows/main/form/main_form.h"
#include "present/progress_panel.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"
#include "core/files/fixed_record_file.h"
#include "core/files/pair_file.h"
#include "core/files/side_files.h"
#include "core/numeric/text.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"

#include <filesystem>

namespace windows::main::filecmd {

using present::PROGRESS_IDLE;
using records::Session;
using windows::main::form::MainForm;
using windows::main::params::KESU_VSC;
using windows::main::params::MAIN_SCALE_CHECK;
using windows::main::params::ScaleCheck;
using windows::main::params::VscWriter;
using windows::main::params::writeVscFile;

namespace {

using windows::main::filecmd::PathParts;

std::vector<files::PairText> collectRows(MainForm& m)
{
    auto& list = m.control("LIST1");
    const int n = list.count();
    m.s.data.LIST_ROW_COUNT = n;
    std::vector<files::PairText> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) rows.push_back(windows::main::filecmd::listRowTexts(list.item(i)));
    return rows;
}

// The record the save commands write: titles and lambda from the boxes as
// shown, everything else from the settings held, each field trimmed.
files::WriteResult writeSavedSettings(MainForm& m, const std::string& stem)
{
    return writeVscFile(m, VscWriter::Save, files::sideFilePath(stem, ".VSC"));
}

// What both saves do once the files are written.
void afterSave(MainForm& m)
{
    Session& s = m.s;
    s.app.CHANGE_COUNT = 0;
    s.data.SAVE_PROMPT_FLAG = 0;
    if (s.data.KEYED_ENTRY_COUNT > 0) KESU_VSC(m);
    s.data.KEYED_ENTRY_COUNT = 0;
    // The files now hold the saved data set: a later declined save goes back
    // to this, never to what was opened before it.
    DATA_SNAPSHOT(m);
    // A hidden graph window still shows the results from before the save,
    // and the count of changes no longer tells GRAPH to build it afresh.
    if (m.s.windows.FORM2_OBJECT && !m.s.windows.FORM2_OBJECT->isVisible())
        windows::main::filecmd::unloadWindow(m.s.windows.FORM2_OBJECT);
}

std::string stemName(const std::string& stem)
{
    const size_t slash = stem.find_last_of("/\\");
    return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

// The extension ".CSV" unless the name already ends in ".csv" or ".CSV".
bool hasCsvTail(const std::string& path)
{
    const std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    return tail == ".csv" || tail == ".CSV";
}

const windows::main::filecmd::SaveNameRule kSaveAsRule{
    [](const std::string& stem) { return stemName(stem) + ".CSV"; },
    [](const std::string& answer) { return hasCsvTail(answer) ? answer : answer + ".CSV"; },
    false,
};

// Longer than the system keeps: a name in the path (folder or file) of more
// than 255 bytes, or the whole path beyond the system's limit.
bool tooLongForTheSystem(const std::string& path)
{
    constexpr size_t kNameMax = 255, kPathMax = 4095;
    if (path.size() > kPathMax) return true;
    size_t from = 0;
    while (from <= path.size()) {
        size_t slash = path.find('/', from);
        if (slash == std::string::npos) slash = path.size();
        if (slash - from > kNameMax) return true;
        from = slash + 1;
    }
    return false;
}

}  // namespace

SaveOutcome saveAs(MainForm& m)
{
    Session& s = m.s;
    const std::vector<files::PairText> rows = collectRows(m);
    const std::string oldName = s.data.DATA_NAME;

    const std::optional<std::string> path = windows::main::filecmd::askSaveName(m, s, kSaveAsRule);
    if (!path) {
        s.data.SAVE_PROMPT_FLAG = 0;
        return SaveOutcome::Cancelled;
    }
    const PathParts parts = windows::main::filecmd::splitPath(*path);
    const std::string stem = numeric::trim(parts.folder + parts.base);

    platform::BusyPointer busy(m);
    // Every file is written before the data set is bound to the new name, so a
    // failed write leaves the binding and the change count as they were.
    files::WriteResult r = files::writePaddedPairFile(*path, rows, s.data.keptLines);
    if (r) r = writeSavedSettings(m, stem);
    if (r && !files::findFileNoCase(stem + ".HDI")) r = s.store.writeTitles(stem + ".HDI", {});
    if (!r) {
        s.data.DATA_NAME = oldName;
        windows::main::filecmd::reportWriteFailure(m, r);
        return SaveOutcome::Failed;
    }

    s.data.DATA_FILE_PATH = *path;
    m.setText("EDIT4", s.data.DATA_FILE_PATH);
    s.data.DATA_BASE_PATH = stem;
    s.data.DATA_NAME = parts.base;
    s.data.PASTED_DATA_FLAG = 0;
    afterSave(m);
    return SaveOutcome::Saved;
}

SaveOutcome saveOverwrite(MainForm& m)
{
    Session& s = m.s;
    const std::string stem = numeric::trim(s.data.DATA_BASE_PATH);
    std::string target = numeric::trim(s.data.DATA_FILE_PATH);
    // The file that was opened or saved, whatever the case of its extension.
    if (target.empty() && !stem.empty()) target = files::resolveNoCase(stem + ".CSV").string();
    // A data set without a file has nothing to overwrite: ask for a name.
    if (target.empty() || stem.empty()) return saveAs(m);

    const std::vector<files::PairText> rows = collectRows(m);
    platform::BusyPointer busy(m);
    files::WriteResult r = files::writePaddedPairFile(target, rows, s.data.keptLines);
    if (r) r = writeSavedSettings(m, stem);
    if (!r) {
        windows::main::filecmd::reportWriteFailure(m, r);
        return SaveOutcome::Failed;
    }
    afterSave(m);
    return SaveOutcome::Saved;
}

std::optional<std::string> askSaveName(platform::FormWindow& owner, Session& s, const SaveNameRule& rule)
{
    for (;;) {
        const std::string folder = saveDialogFolder(s);
        const std::string stem = numeric::trim(s.data.DATA_BASE_PATH);
        const std::string proposed = stem.empty() ? "*.CSV" : rule.propose(stem);
        const auto answer = platform::saveFileDialog(&owner, present::filetext::SAVE_TITLE_DLG, folder,
                                                     present::filetext::SAVE_FILTER, proposed);
        if (!answer || numeric::trim(*answer).empty()) return std::nullopt;

        const std::string typed = numeric::trim(*answer);
        const std::string path = rule.complete(typed);
        if (nameDots(path) > 1) {
            platform::msgBox(&owner,
                             std::string(present::filetext::DOT_1) + "\r\n" + present::filetext::DOT_2 + "\r\n" +
                                 present::filetext::DOT_3,
                             present::filetext::BAD_FILE_NAME, platform::Buttons::OK, platform::Icon::Information);
            continue;
        }
        const PathParts parts = splitPath(path);
        if (numeric::trim(parts.base).empty()) {
            platform::msgBox(&owner, std::string(present::filetext::NONAME_1) + "\r\n" + present::filetext::NONAME_2,
                             present::filetext::NOT_FILE_NAME, platform::Buttons::OK, platform::Icon::Information);
            continue;
        }
        if (tooLongForTheSystem(path)) {
            platform::msgBox(&owner, std::string(present::filetext::TOO_LONG_1) + "\r\n" + present::filetext::DOT_3,
                             present::filetext::BAD_FILE_NAME, platform::Buttons::OK, platform::Icon::Information);
            continue;
        }
        // The dialog asked about the name it was given; a name changed since
        // then, or the open data file where that is guarded, is asked about here.
        std::error_code ec;
        const bool renamed = path != typed && std::filesystem::exists(path, ec);
        const bool openFile = rule.guardOpenFile && files::sameFile(path, numeric::trim(s.data.DATA_FILE_PATH));
        if (renamed || openFile) {
            const platform::Answer replace = platform::msgBox(
                &owner, parts.base + parts.ext + present::filetext::EXISTS_1 + "\r\n" + present::filetext::EXISTS_2,
                present::filetext::SAVE_TITLE_DLG, platform::Buttons::YesNo, platform::Icon::Question);
            if (replace != platform::Answer::Yes) continue;
        }
        return path;
    }
}

bool NAMAE(MainForm& m) { return saveAs(m) == SaveOutcome::Saved; }

// The command on its own: a failure is told by the save, and the caller has
// nothing to follow it with.
void KIOKU(MainForm& m) { (void)saveOverwrite(m); }

void BUTTON3_ON(MainForm& m)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
    m.takeFocus();
    m.s.data.LIST_ROW_COUNT = m.control("LIST1").count();
    if (m.s.data.LIST_ROW_COUNT < 2) {
        platform::msgBox(&m, std::string(present::filetext::SAVE_SHORT_1) + "\r\n" + present::filetext::SAVE_SHORT_2,
                         present::filetext::BAD_DATA, platform::Buttons::OK, platform::Icon::Information);
        PROGRESS_IDLE(m);
        return;
    }
    NAMAE(m);
}

}  // namespace windows::main::filecmd
