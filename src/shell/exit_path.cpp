// Closing the main window: the confirmation, one save question, the side
// files of the unnamed data set, the work snapshots, and the tidying of the
// data folders by the clean-up program.
#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "shell/exit_path.h"

#include "windows/main/filecmd/file_commands.h"
#include "windows/main/form/main_form.h"
#include "present/write_failure.h"
#include "shell/main_start.h"
#include "shell/startup.h"
#include "cleanup/cleanup_token.h"
#include "core/files/delete_list.h"
#include "core/files/side_files.h"
#include "core/files/snapshot.h"
#include "core/numeric/numeric.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "platform/system.h"

namespace shell {

using present::reportWriteFailure;
using records::Session;
using windows::main::filecmd::DATA_1_KILL;
using windows::main::filecmd::DATA_2_KILL;
using windows::main::filecmd::DATA_RESTORE;
using windows::main::filecmd::NAMAE;
using windows::main::filecmd::SaveOutcome;
using windows::main::filecmd::saveOverwrite;
using windows::main::form::MainForm;

namespace fs = std::filesystem;

namespace {

// A statement that throws on the way out is passed over: the exit goes on
// whatever fails (a write that fails says so where it is made).
template <class F>
void step(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}

enum class SaveQuestion { None, Pasted, NewData, Overwrite };

struct QuestionText {
    const char* title;
    const char* text;
};
const QuestionText kQuestions[] = {
    {"", ""},
    {"貼り付けデータの保存", "貼り付けたデータ及びこの相関分析の結果をファイルに保存しますか？       "},
    {"保存", "この相関分析のデータをファイルに保存しますか ？  　　　     "},
    {"保存", "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     "},
};

SaveQuestion chooseQuestion(const Session& s)
{
    if (s.data.LIST_ROW_COUNT == 0) return SaveQuestion::None;
    if (s.data.PASTED_DATA_FLAG > 0) return SaveQuestion::Pasted;
    if (s.app.CHANGE_COUNT < 1) return SaveQuestion::None;
    if (numeric::trim(s.data.DATA_FILE_PATH).empty()) return SaveQuestion::NewData;
    return SaveQuestion::Overwrite;
}

fs::path inCurrentFolder(const Session& s, const char* name)
{
    return s.app.CURRENT_FOLDER.empty() ? fs::path(name) : fs::path(s.app.CURRENT_FOLDER) / name;
}

// Hands the orphaned side files to the clean-up program when there are
// enough of them to be worth the user's time, then ends the program.
void tidyDataFoldersAndEnd(MainForm& m)
{
    platform::pause(300);
    std::vector<std::string> list;
    {
        platform::BusyPointer busy(m);
        step([&] { list = collectOrphanedSideFiles(m.s); });
    }

    // What the clean-up program would pass over is not offered: a Yes would
    // delete none of it, and the same question would come at every exit. A
    // single box says which folder cannot be tidied, at the exit where the
    // question would otherwise have come.
    const auto served = std::stable_partition(list.begin(), list.end(), files::deletableThroughList);
    if (served != list.end() && list.size() > 40) {
        const std::string folder = fs::path(*served).parent_path().string();
        step([&] {
            platform::msgBox(&m,
                             "　次のフォルダ内のファイルは、名前に「＊」か「？」が\r\n"
                             "　あるため整理できません。\r\n\r\n　" +
                                 (folder.empty() ? m.s.app.CURRENT_FOLDER : folder) + " ",
                             "データ・フォルダの整理", platform::Buttons::OK, platform::Icon::Information);
        });
    }
    list.erase(served, list.end());

    std::optional<platform::BusyPointer> busy;
    if (list.size() > 40) {
        const platform::Answer a =
            platform::msgBox(&m,
                             "　プログラム終了に際して、データ・フォルダ内の\r\n"
                             "　ファイルを整理します。\r\n\r\n"
                             "　よろしいですか？ ",
                             "データ・フォルダの整理", platform::Buttons::YesNo, platform::Icon::Question);
        if (a == platform::Answer::Yes) {
            // Busy until the program has ended.
            busy.emplace(m);
            bool listWritten = false;
            step([&] {
                listWritten = bool(files::writeDeleteList(inCurrentFolder(m.s, files::DELETE_LIST_NAME), list));
            });
            platform::pause(20);
            // A list that could not be written leaves an older one in its
            // place: the clean-up program must not act on that.
            if (listWritten) {
                step([&] { platform::setClipboardText(std::string(CLEANUP_TOKEN)); });
                // Started by its full path, never through a shell; windows keep
                // repainting and the clipboard keeps being served while it runs.
                step([&] { platform::runProgramAndWait((fs::path(helperProgramDir()) / CLEANUP_PROGRAM).string()); });
            }
            platform::pause(20);
            platform::pause(100);
        }
    }
    platform::pause(100);
    endProgram();
}

}  // namespace

std::vector<std::string> collectOrphanedSideFiles(const Session& s)
{
    std::vector<std::string> list;
    // Without a data file the unnamed data set lives in the current folder.
    const std::string dataFile = numeric::trim(s.data.DATA_FILE_PATH);
    const fs::path first = dataFile.empty() ? fs::path(s.app.CURRENT_FOLDER) : fs::path(dataFile).parent_path();
    files::appendOrphanSideFiles(first, list);
    for (const std::string& folder : {s.app.VSTORE_DATA_DIR, s.app.VSTORE_DATA_DIR_X86}) {
        std::error_code ec;
        if (!folder.empty() && fs::is_directory(folder, ec)) files::appendOrphanSideFiles(folder, list);
    }
    return list;
}

void MAINFORM_QUERYCLOSE(MainForm& m, platform::Event& ev)
{
    Session& s = m.s;
    step([&] { s.data.LIST_ROW_COUNT = m.control("LIST1").count(); });

    const platform::Answer sure =
        platform::msgBox(&m, "  プログラムを終了します。　よろしいですか？  　　　     ",
                         "終了 ･･････ The KORVEL_SUITE", platform::Buttons::YesNo, platform::Icon::Question);
    if (sure != platform::Answer::Yes) {
        ev.cancel = true;
        return;
    }

    const SaveQuestion q = chooseQuestion(s);
    if (q != SaveQuestion::None) {
        const QuestionText& t = kQuestions[static_cast<int>(q)];
        const platform::Answer a =
            platform::msgBox(&m, t.text, t.title, platform::Buttons::YesNoCancel, platform::Icon::Question);
        if (a == platform::Answer::Cancel) {
            ev.cancel = true;
            return;
        }
        if (a == platform::Answer::Yes) {
            // A save dialog the user cancelled, or a file that could not be
            // written, keeps the program open: after a Yes the data are never
            // dropped unsaved.
            bool saved = false;
            step([&] { saved = q == SaveQuestion::Overwrite ? saveOverwrite(m) == SaveOutcome::Saved : NAMAE(m); });
            if (!saved) {
                ev.cancel = true;
                return;
            }
        } else if (q != SaveQuestion::Pasted) {
            step([&] { DATA_RESTORE(m); });
        }
    }

    // Only now that the program really ends: the side files of the unnamed
    // data set start empty next time. One that cannot be emptied would hand
    // its titles and settings to the next unnamed data set, so the user is
    // told; the program still ends.
    const auto emptied = [&m](const files::WriteResult& r) {
        if (!r) reportWriteFailure(m, r);
    };
    step([&] { emptied(s.store.writeTitles(inCurrentFolder(s, ".HDI"), {})); });
    s.settings.MAIN_DIVISIONS.clear();
    step([&] { emptied(s.store.writeSettings(inCurrentFolder(s, ".VSC"), {})); });

    step([&] {
        if (files::fileExists(s.sysFile(files::PAIR_SNAPSHOT_NAME))) DATA_1_KILL(m);
    });
    step([&] {
        if (files::fileExists(s.sysFile(files::SETTINGS_SNAPSHOT_NAME))) DATA_2_KILL(m);
    });

    tidyDataFoldersAndEnd(m);
}

}  // namespace shell
