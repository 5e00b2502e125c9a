/*
 * Asks whether to save the pairs left after outlier removal, gets a marked file name and writes
 * the data file with its settings file. SAVE_REDUCED_DATA hands reducedFileProposal and
 * reducedFileName to the save dialog as its naming rule, then takes the rows from keptRows and the
 * settings from the session. Both written paths derive from the one completed name, so the pair
 * shares a stem.
 */
#include "windows/main/filecmd/reduced_save.h"

#include <algorithm>
#include <vector>

#include "windows/main/filecmd/file_support.h"
#include "core/files/pair_file.h"
#include "core/files/side_files.h"
#include "core/numeric/text.h"
#include "windows/main/params/settings_writers.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "core/records/session.h"

namespace windows::main::filecmd {

using records::OutlierSet;
using records::Session;
using windows::main::params::VscWriter;
using windows::main::params::vscInputs;
using windows::main::params::vscRecord;

namespace {

// A name split at its last dot: "a.b" gives "a" and ".b".
std::pair<std::string, std::string> splitAtLastDot(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {name, ""};
    return {name.substr(0, dot), name.substr(dot)};
}

std::vector<files::PairText> keptRows(const Session& s, int outlierCount)
{
    const OutlierSet& o = s.outliers;
    // Rows are read from index 1, so the last valid index is size() - 1. The cast to int comes
    // before the subtraction: an empty list gives -1 and no rows, not a huge unsigned count. With
    // 20 pairs, 2 outliers, REDUCED_COUNT 18 and 19 texts, wanted is 18.
    const int wanted = std::min({s.data.PAIR_COUNT - outlierCount, o.REDUCED_COUNT, int(o.REDUCED_TEXT.size()) - 1});
    std::vector<files::PairText> rows;
    rows.reserve(std::size_t(std::max(0, wanted)));
    for (int i = 1; i <= wanted; ++i) {
        const std::string& t = o.REDUCED_TEXT[std::size_t(i)];
        // A text without a comma becomes X whole, with an empty Y; the test is needed because npos
        // + 1 wraps to 0 and would repeat the whole text as Y.
        const std::size_t comma = t.find(',');
        rows.push_back({numeric::trim(t.substr(0, comma)),
                        comma == std::string::npos ? "" : numeric::trim(t.substr(comma + 1))});
    }
    return rows;
}

}  // namespace

std::string reducedFileProposal(const std::string& stem, const std::string& mark)
{
    const std::string name =
        windows::main::filecmd::splitPath(stem).base + windows::main::filecmd::splitPath(stem).ext;
    const std::string s = splitAtLastDot(name).first;
    if (s.find(mark) != std::string::npos) return s + ".CSV";
    // With mark "_JK", "a.b.c" is first cut to "a.b" and then gives "a_JK.b.CSV"; plain "run"
    // gives "run_JK.CSV".
    const auto [base, ext] = splitAtLastDot(s);
    return base + mark + ext + ".CSV";
}

std::string reducedFileName(const std::string& chosen, const std::string& mark)
{
    std::string path = numeric::trim(chosen);
    // The length test keeps size() - 4 from wrapping on short names. The comparison knows two
    // spellings only, so with "_JK" "run.txt" becomes "run.txt_JK.CSV", while "run.csv" goes on to
    // become "run_JK.csv".
    const std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    if (tail != ".csv" && tail != ".CSV") path += mark + ".CSV";
    // Only the file name decides: a folder holding the mark or a dot does
    // not change what the file is called.
    const windows::main::filecmd::PathParts p = windows::main::filecmd::splitPath(path);
    if (p.base.find(mark) == std::string::npos) path = p.folder + p.base + mark + p.ext;
    return path;
}

bool SAVE_REDUCED_DATA(Session& s, platform::FormWindow& owner, const std::string& mark, int outlierCount)
{
    const platform::Answer ask =
        platform::msgBox(&owner,
                         "  外れ値を棄却しました。   \r\n\r\n"
                         "  ここで外れ値棄却後のデータをファイルに保存しますか？    \r\n",
                         "外れ値棄却データファイルの保存", platform::Buttons::YesNo, platform::Icon::Question);
    // Declining here leaves SAVE_PROMPT_FLAG untouched, unlike cancelling the dialog below.
    if (ask != platform::Answer::Yes) return false;

    // Both lambdas hold mark by reference, which is valid because the rule does not outlive this
    // call.
    const windows::main::filecmd::SaveNameRule rule{
        [&mark](const std::string& stem) { return reducedFileProposal(stem, mark); },
        [&mark](const std::string& answer) { return reducedFileName(answer, mark); },
        true,
    };
    const auto path = windows::main::filecmd::askSaveName(owner, s, rule);
    if (!path) {
        s.data.SAVE_PROMPT_FLAG = 0;
        return false;
    }

    const windows::main::filecmd::PathParts parts = windows::main::filecmd::splitPath(*path);
    const files::SettingsFields f = vscRecord(s, VscWriter::ReducedSave, vscInputs(s));
    const files::WriteResult r = files::writeReducedDataFiles(
        *path, keptRows(s, outlierCount), files::sideFilePath(parts.folder + parts.base, ".VSC"), f, s.vscPath());
    if (!r) {
        windows::main::filecmd::reportWriteFailure(owner, r);
        return false;
    }
    return true;
}

}  // namespace windows::main::filecmd
