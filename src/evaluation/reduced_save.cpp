/*
 * Offers to save the pairs kept after outlier rejection as a marked CSV with a settings side file
 * beside it. The rows are copied out of the session once; a loop then proposes a name, passes the
 * chosen one through reducedFileName and checks the result. A refused name leads back to the
 * dialog, while a cancel or a failed write ends with false.
 */
#include "evaluation/reduced_save.h"

#include <filesystem>
#include <vector>

#include "filecmd/file_support.h"
#include "filecmd/file_texts.h"
#include "mainform/main_form.h"
#include "files/fixed_record_file.h"
#include "files/pair_file.h"
#include "files/side_files.h"
#include "numeric/text.h"
#include "params/settings_writers.h"
#include "platform/dialogs.h"

namespace korvel {

namespace {

constexpr const char* kFilter = "CSVﾌｧｲﾙ(*.CSV);すべてのファイル(*.*)";

// Compares the files themselves, not the spelling of the paths, so a relative and an absolute path
// to one file match. With an error code passed in, a path that does not exist gives false and no
// exception; an empty path matches nothing.
bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec);
}

}  // namespace

// With mark "_JB", "run" becomes "run_JB.CSV", "run.csv" becomes "run_JB.csv" and "run_JB.csv"
// stays. Only the two spellings tested count as the extension, so "run.Csv" becomes
// "run.Csv_JB.CSV".
std::string reducedFileName(const std::string& chosen, const std::string& mark)
{
    std::string path = num::trim(chosen);
    // A path under four characters is compared whole; size() - 4 would wrap round and substr would
    // throw.
    const std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    if (tail != ".csv" && tail != ".CSV") path += mark + ".CSV";
    // Only the file name decides: a folder holding the mark or a dot does
    // not change what the file is called.
    const filecmd::PathParts p = filecmd::splitPath(path);
    if (p.base.find(mark) == std::string::npos) path = p.folder + p.base + mark + p.ext;
    return path;
}

bool SAVE_REDUCED_DATA(MainForm& m, QWidget* owner, const std::string& mark, int count)
{
    Session& s = m.s;
    const plat::Answer ask = plat::msgBox(owner,
                                          "  外れ値を棄却しました。   \r\n\r\n"
                                          "  ここで外れ値棄却後のデータをファイルに保存しますか？    \r\n",
                                          "外れ値棄却データファイルの保存", plat::Buttons::YesNo, plat::Icon::Question);
    if (ask != plat::Answer::Yes) return false;

    std::vector<files::PairText> rows;
    // Rows count from 1, so element 0 is skipped. The size test caps a count that is larger than
    // the array.
    for (int i = 1; i <= count && i < static_cast<int>(s.outliers.REDUCED_TEXT.size()); ++i) {
        const std::string& t = s.outliers.REDUCED_TEXT[static_cast<std::size_t>(i)];
        const std::size_t comma = t.find(',');
        // Splits at the first comma: "12, 3.5" gives "12" and "3.5". Without a comma the whole
        // text is X and Y is empty.
        rows.push_back({num::trim(t.substr(0, comma)), comma == std::string::npos ? "" : num::trim(t.substr(comma + 1))});
    }

    for (;;) {
        const std::string folder = files::FolderFile::read(filecmd::folderFilePath(s));
        const std::string stem = num::trim(s.data.DATA_BASE_PATH);
        std::string proposed = "*.CSV";
        if (!stem.empty()) {
            std::string base = filecmd::splitPath(stem).base;
            // Same test as in reducedFileName, so a data set already called "run_JB" is not
            // proposed as "run_JB_JB".
            if (base.find(mark) == std::string::npos) base += mark;
            proposed = base + ".CSV";
        }
        const auto chosen = plat::saveFileDialog(owner, filetext::SAVE_TITLE_DLG, folder, kFilter, proposed);
        if (!chosen || num::trim(*chosen).empty()) return false;

        const std::string path = reducedFileName(*chosen, mark);
        if (filecmd::nameDots(path) > 1) {
            plat::msgBox(owner, std::string(filetext::DOT_1) + "\r\n" + filetext::DOT_2 + "\r\n" + filetext::DOT_3,
                         filetext::BAD_FILE_NAME, plat::Buttons::OK, plat::Icon::Information);
            continue;
        }
        const filecmd::PathParts parts = filecmd::splitPath(path);
        if (num::trim(parts.base).empty()) {
            plat::msgBox(owner, std::string(filetext::NONAME_1) + "\r\n" + filetext::NONAME_2,
                         filetext::NOT_FILE_NAME, plat::Buttons::OK, plat::Icon::Information);
            continue;
        }
        // The dialog confirmed its own name only; a changed name that exists,
        // or the open data file itself, is asked about again.
        const bool renamed = path != num::trim(*chosen);
        if ((renamed && std::filesystem::exists(path)) || sameFile(path, num::trim(s.data.DATA_FILE_PATH))) {
            const plat::Answer replace =
                plat::msgBox(owner, path + " は既に存在します。\r\n置き換えますか？", filetext::SAVE_TITLE_DLG,
                             plat::Buttons::YesNo, plat::Icon::Question);
            // A No returns to the dialog for another name; it does not abandon the save.
            if (replace != plat::Answer::Yes) continue;
        }

        files::WriteResult r = files::writePlainPairFile(path, rows, false);
        if (r) {
            // Written only once the data file is in place. Both share folder and base name, which
            // is how the settings are paired with their data.
            r = writeVscFile(m, VscWriter::ReducedSave, files::sideFilePath(parts.folder + parts.base, ".VSC"));
        }
        if (!r) {
            filecmd::reportWriteFailure(m, r);
            return false;
        }
        return true;
    }
}

}  // namespace korvel
