// The work snapshots of the data set last opened or saved: taken by the open
// and the save commands, written back after a declined save by the open, the
// exit and the paste commands, voided by the exit and the paste.
#include "windows/main/filecmd/file_commands.h"
#include "windows/main/filecmd/file_support.h"
#include "windows/main/form/main_form.h"
#include "present/file_texts.h"
#include "core/files/snapshot.h"
#include "core/numeric/text.h"
#include "platform/dialogs.h"

namespace windows::main::filecmd {

using records::Session;
using windows::main::form::MainForm;

namespace {

void take(MainForm& m, const std::vector<files::PairText>& pairs,
          const std::optional<files::SettingsFields>& settings, bool loadWasCut)
{
    const Session& s = m.s;
    files::WriteResult r =
        files::takeSnapshots(windows::main::filecmd::sysFolder(s), numeric::trim(s.data.DATA_BASE_PATH),
                             numeric::trim(s.data.DATA_FILE_PATH), pairs, settings, loadWasCut);
    // The data in memory are fine; only a later restore is lost, which the
    // origin record already rules out after a failed write.
    if (!r) windows::main::filecmd::reportWriteFailure(m, r);
}

// The user declined to save and the snapshots cannot give this data set's
// files back: the user learns which of them keep what the session did.
void tellNotRestored(MainForm& m, const std::vector<files::fs::path>& keeping)
{
    std::string text =
        std::string(present::filetext::NOT_RESTORED_1) + "\r\n" + present::filetext::NOT_RESTORED_2 + "\r\n";
    bool any = false;
    for (const files::fs::path& f : keeping) {
        if (!files::fileExists(f)) continue;
        text += "\r\n" + f.string();
        any = true;
    }
    if (any)
        platform::msgBox(&m, text, present::filetext::NOT_RESTORED, platform::Buttons::OK,
                         platform::Icon::Information);
}

}  // namespace

void takeOpenSnapshots(MainForm& m, const std::vector<files::PairText>& pairs,
                       const std::optional<files::SettingsFields>& settings, bool loadWasCut)
{
    std::optional<files::SettingsFields> record = settings;
    if (record) {
        (*record)[files::VscField::MAIN_DIVISIONS] = m.s.settings.MAIN_DIVISIONS;
        (*record)[files::VscField::PRECISION_LIMIT] = numeric::trim(m.s.graphWindow.PRECISION_LIMIT);
    }
    take(m, pairs, record, loadWasCut);
}

// The snapshots of the data set as it now stands in its files: the rows of
// the data list and the side file's record. The save commands retake them so
// that a later restore never brings back what the user saved over.
void DATA_SNAPSHOT(MainForm& m)
{
    const Session& s = m.s;
    if (numeric::trim(s.data.DATA_BASE_PATH).empty()) return;
    auto& list = m.control("LIST1");
    std::vector<files::PairText> pairs;
    const int n = list.count();
    pairs.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) pairs.push_back(windows::main::filecmd::listRowTexts(list.item(i)));
    std::optional<files::SettingsFields> settings;
    files::SettingsRead r = s.store.settings(windows::main::filecmd::settingsFilePath(s));
    if (r.found) settings = r.fields;
    take(m, pairs, settings, false);
}

void DATA_1_KILL(MainForm& m)
{
    const std::optional<files::WriteResult> r = files::voidPairSnapshot(windows::main::filecmd::sysFolder(m.s));
    if (r && !*r) windows::main::filecmd::reportWriteFailure(m, *r);
}

void DATA_2_KILL(MainForm& m)
{
    const std::optional<files::WriteResult> r = files::voidSettingsSnapshot(windows::main::filecmd::sysFolder(m.s));
    if (!r) return;
    m.s.settings.MAIN_DIVISIONS = " ";
    m.s.graphWindow.PRECISION_LIMIT = " ";
    if (!*r) windows::main::filecmd::reportWriteFailure(m, *r);
}

void DATA_RESTORE(MainForm& m)
{
    Session& s = m.s;
    const std::string stem = numeric::trim(s.data.DATA_BASE_PATH);
    files::RestoreOutcome r = files::restoreFromSnapshots(
        windows::main::filecmd::sysFolder(s), stem,
        [&s](const files::fs::path& side) { return s.store.writtenHere(side); });
    if (r.mainDivisions) s.settings.MAIN_DIVISIONS = *r.mainDivisions;
    for (const files::WriteResult& f : r.failures) windows::main::filecmd::reportWriteFailure(m, f);
    const std::string dataFile = numeric::trim(s.data.DATA_FILE_PATH);
    const files::fs::path settings = windows::main::filecmd::settingsFilePath(s), titles = s.hdiPath();
    if (r.notTaken) {
        tellNotRestored(m, {files::resolveNoCase(dataFile.empty() ? stem + ".CSV" : dataFile), settings, titles});
    } else if (r.settingsNotRemoved || r.titlesNotRemoved) {
        std::vector<files::fs::path> keeping;
        if (r.settingsNotRemoved) keeping.push_back(settings);
        if (r.titlesNotRemoved) keeping.push_back(titles);
        tellNotRestored(m, keeping);
    }
}

}  // namespace windows::main::filecmd
