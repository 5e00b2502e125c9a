// The OPEN command: offers to save the current data, lets the user choose a
// data file, reads at most 40,000 pairs with a progress bar and the Z-key
// cancel, checks every value, fills the data list, takes the work snapshots,
// runs the calculation and tells the lines of the file it left out, which
// the data set keeps for its saves.
#include "windows/main/filecmd/file_commands.h"
#include "windows/main/filecmd/file_support.h"
#include "present/file_texts.h"
#include "windows/main/form/main_form.h"
#include "windows/main/form/main_layout.h"
#include "present/progress_panel.h"
#include "windows/main/calc/calc_run.h"
#include "windows/main/calc/keisan.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/entry/cancel_ending.h"
#include "windows/main/entry/entry_common.h"
#include "windows/main/entry/list_row.h"
#include "windows/main/entry/value_check.h"
#include "core/files/fixed_record_file.h"
#include "core/files/pair_file.h"
#include "core/files/settings_store.h"
#include "core/files/side_files.h"
#include "core/numeric/cp932.h"
#include "core/numeric/text.h"
#include "core/stats/at_once.h"
#include "platform/dialogs.h"
#include "platform/system.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>

namespace windows::main::filecmd {

using present::Progress;
using present::ProgressPanel;
using records::DataSet;
using records::Session;
using windows::main::calc::KEISAN;
using windows::main::calc::ReadRows;
using windows::main::form::CLEAR_MAIN_BOXES;
using windows::main::form::DRAW_HELP_MARKS;
using windows::main::form::DRAW_UPDATE_HINT;
using windows::main::form::LOCK_MAIN_BOXES;
using windows::main::form::MainForm;
using windows::main::form::SAKUZU;
using windows::main::params::MAIN_SCALE_CHECK;
using windows::main::params::ScaleCheck;

namespace {

constexpr const char* OPEN_FILTER = "CSVﾌｧｲﾙ(*.CSV;*.csv);すべてのファイル(*.*)";

// Extensions that are never data files; compared exactly as written.
constexpr std::array<const char*, 22> REFUSED_EXTENSIONS = {
    ".WMA", ".wma", ".exe", ".EXE", ".LZH", ".lzh", ".mpg", ".MPG", ".mpeg", ".MPEG", ".JPG",
    ".jpg", ".bmp", ".BMP", ".ZIP", ".zip", ".cab", ".CAB", ".WAV", ".wav",  ".mid",  ".MID",
};

bool refusedExtension(const std::string& ext)
{
    return std::any_of(REFUSED_EXTENSIONS.begin(), REFUSED_EXTENSIONS.end(), [&](const char* e) { return ext == e; });
}

// Columns of the file's first line, and its bytes; an empty file has one.
// Nothing when the file cannot be read (missing, vanished, or no regular
// file). A first line longer than any data line (a file of another kind,
// often without any line end) is refused from its start, each of its commas
// counted.
struct FirstLineColumns {
    int columns = 1;
    bool tooLong = false;
    std::string bytes;
};
std::optional<FirstLineColumns> firstLineColumns(const std::string& path)
{
    const std::optional<files::FirstLine> line = files::readFirstLine(path);
    if (!line) return std::nullopt;
    const std::string_view bytes = files::withoutTrailingEof(numeric::withoutByteOrderMark(line->bytes));
    return FirstLineColumns{line->tooLong ? files::countColumns(bytes) : files::firstLineColumns(bytes),
                            line->tooLong, std::string(bytes)};
}

void refuseUnreadable(MainForm& m, const std::string& path)
{
    platform::msgBox(&m, std::string(present::filetext::CANNOT_READ) + "\r\n" + path, present::filetext::CAN_NOT_USE,
                     platform::Buttons::OK, platform::Icon::Information);
}

// A line of the file a box tells: left out, or refusing the file.
struct ToldLine {
    int number;
    std::string bytes;
};

// A line of the file as a box shows it: its number, then its text, cut
// to what a box line holds.
std::string shownLine(const ToldLine& line)
{
    constexpr int kLineBytesShown = 60;
    // A tab or another control byte would show as nothing in the box.
    std::string text = files::decodeText(line.bytes);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    std::string shown = cp932::leftBytes(text, kLineBytesShown);
    if (shown.size() < text.size()) shown += "...";
    return std::to_string(line.number) + present::filetext::LEFT_OUT_LINE + shown;
}

// A line that refuses the file for its values in more columns than two is
// one the user can only find by its number, and is shown, the first line as
// any other. A first line of one column, or one longer than any data line,
// says the file is of another kind, and is not shown.
void refuseColumns(MainForm& m, int columns, const std::optional<ToldLine>& line = std::nullopt)
{
    std::string text = std::string(present::filetext::TWO_COL_1) + "\r\n （" + std::to_string(columns) +
                       present::filetext::TWO_COL_3;
    if (line) text += "\r\n\r\n" + shownLine(*line);
    platform::msgBox(&m, text, present::filetext::CAN_NOT_USE, platform::Buttons::OK, platform::Icon::Information);
}

// A data file has two values on its first line; else the user is told.
bool firstLineAccepted(MainForm& m, const std::string& path)
{
    const std::optional<FirstLineColumns> first = firstLineColumns(path);
    if (!first) {
        refuseUnreadable(m, path);
        return false;
    }
    if (first->columns != 2 || first->tooLong) {
        refuseColumns(m, first->columns,
                      first->columns > 2 && !first->tooLong ? std::optional(ToldLine{1, first->bytes}) : std::nullopt);
        return false;
    }
    return true;
}

// Save questions before another file replaces the data set. False when the
// command ends here.
bool offerSave(MainForm& m)
{
    Session& s = m.s;
    if (s.app.CHANGE_COUNT <= 0 && s.data.SAVE_PROMPT_FLAG <= 0) return true;
    const bool pasted = s.data.PASTED_DATA_FLAG > 0;
    const bool hasFile = !numeric::trim(s.data.DATA_FILE_PATH).empty();
    if (!pasted && !hasFile) {
        s.data.LIST_ROW_COUNT = m.control("LIST1").count();
        if (s.data.LIST_ROW_COUNT < 1) return true;
    }
    // Pasted pairs the user has deleted row by row have left the list: there
    // is nothing to save, and a save would write an empty file.
    if (pasted && m.control("LIST1").count() < 1) return true;
    const char* text = pasted    ? present::filetext::SAVE_Q3
                       : hasFile ? present::filetext::SAVE_Q2
                                 : present::filetext::SAVE_Q1;
    const char* title = pasted ? present::filetext::SAVE_Q3_TITLE : present::filetext::SAVE_TITLE;
    switch (platform::msgBox(&m, text, title, platform::Buttons::YesNoCancel, platform::Icon::Question)) {
    case platform::Answer::Yes:
        if (pasted) return saveAs(m) != SaveOutcome::Failed;
        if (hasFile) return saveOverwrite(m) != SaveOutcome::Failed;
        // Saved, cancelled or failed (a failure is told by the save itself),
        // the unnamed data stay in memory and no file is opened.
        (void)saveAs(m);
        return false;
    case platform::Answer::No:
        if (!pasted) DATA_RESTORE(m);
        return true;
    default: return false;
    }
}

// Pair `i` was read from the file's first line, whose first field is no one
// number: the names of the columns, no values, whatever characters they hold.
bool isHeading(const files::PairReadResult& read, size_t i)
{
    return read.lines[i].number == 1 && files::isHeadingLine(read.lineBytes(i));
}

// Checks the pairs as loaded: a text holding a double-byte character is
// emptied; a pair with both texts written must keep the limits. A heading is
// no pair: its names are not held to the limits of a value, nor packed. Each text is
// checked on what the reader read it as, and an emptied one reads as empty.
// Returns the first refusal and the pair refused.
struct ValueRefusal {
    windows::main::entry::ValueFault fault = windows::main::entry::ValueFault::None;
    size_t pair = 0;
};
ValueRefusal checkValues(files::PairReadResult& read)
{
    std::vector<files::PairText>& pairs = read.pairs;
    static const numeric::ValueReading emptied = numeric::readValueText({});
    const auto emptyIfDoubleByte = [](std::string& text, numeric::ValueReading& reading) {
        // Only a text beyond single bytes can hold a double-byte character.
        if (reading.ascii || !cp932::holdsDoubleByte(text)) return;
        text.clear();
        reading = emptied;
    };
    for (size_t i = 0; i < pairs.size(); ++i) {
        files::PairText& p = pairs[i];
        files::PairReading& r = read.readings[i];
        if (p.x.empty()) continue;
        emptyIfDoubleByte(p.x, r.x);
        if (p.y.empty()) continue;
        emptyIfDoubleByte(p.y, r.y);
        if (i == 0 && isHeading(read, i)) {
            // Names, not values: nothing of them is packed ("&HA" would read as 10).
            r.x.number = r.y.number = {};
            continue;
        }
        if (const windows::main::entry::PairCheck c = windows::main::entry::checkOpenedPair(r.x, r.y); !c.ok())
            return {c.fault, i};
    }
    return {};
}

// True when the list row shows the text whole, so that reading the row gives
// the text back: trimmed single-byte characters that fit the column.
bool rowShowsWhole(std::string_view text, const numeric::ValueReading& reading)
{
    return text.size() <= static_cast<size_t>(windows::main::entry::VALUE_COLUMN_BYTES) && reading.ascii &&
           numeric::trimmed(text).size() == text.size();
}

// The file chosen to open and its parts.
struct ChosenFile {
    std::string path;
    windows::main::filecmd::PathParts parts;
};

// The open dialog, started in the folder of the file opened last. Nothing
// when the user cancels, names no file or a file of a refused kind (with a
// beep); the folder of a chosen file is remembered.
std::optional<ChosenFile> chooseDataFile(MainForm& m)
{
    Session& s = m.s;
    // Nothing remembered (data pasted and saved, say): beside the data file.
    std::string folder = windows::main::filecmd::dialogFolder(s);
    if (folder.empty()) folder = windows::main::filecmd::dataFileFolder(s);
    if (folder.empty()) folder = s.dataFolder() + "/";
    std::error_code ec;
    files::fs::create_directories(s.dataFolder(), ec);
    const std::optional<std::string> answer =
        platform::openFileDialog(&m, present::filetext::OPEN_TITLE, folder, OPEN_FILTER);
    if (!answer) return std::nullopt;

    ChosenFile f{numeric::trim(*answer), {}};
    f.parts = windows::main::filecmd::splitPath(f.path);
    platform::pause(100);
    if (refusedExtension(numeric::trim(f.parts.ext))) {
        platform::beep();
        return std::nullopt;
    }
    // Only the next dialog's start is lost: told, and the open goes on.
    if (const files::WriteResult r =
            s.store.writeFolder(windows::main::filecmd::folderFilePath(s), numeric::trim(f.parts.folder));
        !r)
        windows::main::filecmd::reportWriteFailure(m, r);
    if (f.path.empty() || f.parts.ext.empty()) return std::nullopt;
    return f;
}

// The chosen file names the data set; its texts are read afresh. Pasted
// data are no longer held: a refused open leaves them as they were.
void takeFile(MainForm& m, const ChosenFile& f)
{
    DataSet& d = m.s.data;
    d.PASTED_DATA_FLAG = 0;
    d.DATA_FILE_PATH = f.path;
    d.keptLines = {};
    d.DATA_NAME = f.parts.base;
    d.DATA_BASE_PATH = numeric::trim(f.parts.folder + f.parts.base);
    m.setText("EDIT4", d.DATA_FILE_PATH);
    // The texts are emptied as the pairs read fill them (listPairs), or
    // whole when none is listed.
}

// The pairs read fill the texts and the data list. The pairs the calculation
// will pack from the rows are packed here from what the reader read them as,
// when the rows show every text whole (as good as every file); the
// calculation then takes them instead of reading the rows again.
void listPairs(MainForm& m, ProgressPanel& panel, const std::vector<files::PairText>& pairs,
               const std::vector<files::PairReading>& readings, ReadRows& read)
{
    DataSet& d = m.s.data;
    const int n = static_cast<int>(pairs.size());
    // The bar runs up once more before the list is filled: twice the
    // pairs fill it.
    for (int t = 1; t <= 200; ++t) panel.showShare(t, 2LL * n);
    read = {};
    // Only the texts the pairs do not overwrite are emptied.
    windows::main::entry::emptyColumnBeyond(d.X_TEXT, pairs.size());
    windows::main::entry::emptyColumnBeyond(d.Y_TEXT, pairs.size());
    // Every pair is its own: the texts and the packing go in parts side by
    // side. One row not shown whole and nothing is packed here.
    std::atomic<bool> whole{true};
    read.kept = stats::packInParts(pairs.size(), [&](size_t from, size_t to, stats::PackedPairs& kept) {
        for (size_t k = from; k < to; ++k) {
            const files::PairText& p = pairs[k];
            d.X_TEXT[k + 1] = p.x;
            d.Y_TEXT[k + 1] = p.y;
            if (!whole.load(std::memory_order_relaxed)) continue;
            const files::PairReading& r = readings[k];
            if (rowShowsWhole(p.x, r.x) && rowShowsWhole(p.y, r.y)) stats::packReadPair(k, p.x, p.y, r.x, r.y, kept);
            else whole.store(false, std::memory_order_relaxed);
        }
    });
    platform::Control& list = m.control("LIST1");
    list.setItems(
        pairs.size(),
        [&](size_t k, std::string& row) {
            windows::main::entry::DataListRow::assign(row, static_cast<int>(k) + 1, pairs[k].x, pairs[k].y);
        },
        stats::inParts);
    if (whole.load()) {
        read.listRevision = list.revision();
        // Every pair kept: the calculation would rebuild the very same rows.
        read.rowsAsRebuilt = read.kept.size() == pairs.size();
    } else {
        read = {};
    }
    d.LIST_ROW_COUNT = n;
    panel.empty();
    panel.full();
}

// The pairs the calculation leaves out of the list as it packs it: from the
// pairs packed already when the open packed them, else from the rows as the
// calculation reads them.
std::vector<size_t> leftOutPairs(const platform::Control& list, const ReadRows& read, size_t n)
{
    std::vector<bool> kept(n, false);
    const std::vector<size_t> keptRows =
        read.listRevision != 0 ? read.kept.rows : windows::main::calc::packListRows(list.items()).rows;
    for (const size_t row : keptRows)
        if (row < n) kept[row] = true;
    std::vector<size_t> out;
    for (size_t i = 0; i < n; ++i)
        if (!kept[i]) out.push_back(i);
    return out;
}

// The lines of the pairs left out, the blank lines and those a cut load did
// not read are kept with the data set, for its saves to write back in their
// places; the left-out lines but a heading are told.
std::vector<ToldLine> keepLeftOutLines(DataSet& d, const files::PairReadResult& read,
                                       const std::vector<size_t>& leftOut)
{
    std::vector<ToldLine> told;
    for (const size_t i : leftOut)
        if (!isHeading(read, i)) told.push_back({read.lines[i].number, std::string(read.lineBytes(i))});
    // The rest of a cut load is told by the caution of the limit already.
    d.keptLines = files::keptLinesOf(read, leftOut);
    return told;
}

// One box names the lines left out by their numbers in the file and shows
// the first few as they stand there.
void tellLeftOut(MainForm& m, const std::vector<ToldLine>& told)
{
    constexpr size_t kNumbersShown = 20, kLinesShown = 5;
    namespace t = present::filetext;
    std::string text = t::LEFT_OUT_0 + std::to_string(told.size()) + t::LEFT_OUT_1 + "\r\n" + t::LEFT_OUT_2 +
                       "\r\n\r\n" + t::LEFT_OUT_NUMBERS;
    for (size_t i = 0; i < told.size() && i < kNumbersShown; ++i)
        text += (i ? ", " : "") + std::to_string(told[i].number);
    if (told.size() > kNumbersShown)
        text += t::LEFT_OUT_MORE + std::to_string(told.size() - kNumbersShown) + t::LEFT_OUT_MORE_END;
    text += "\r\n";
    for (size_t i = 0; i < told.size() && i < kLinesShown; ++i) text += "\r\n" + shownLine(told[i]);
    platform::msgBox(&m, text, t::LEFT_OUT_TITLE, platform::Buttons::OK, platform::Icon::Information);
}

// The reading's outcome: false when the command ends here, the user told
// and the data set as it was before the file was read. `read.pairs` are checked
// (double-byte texts emptied) and the decimals taken from them.
bool readAccepted(MainForm& m, files::PairReadResult& read, const std::string& path)
{
    if (read.status == files::PairReadStatus::Cancelled) {
        windows::main::entry::zCancelEnding(m, windows::main::entry::CancelledWork::Open);
        return false;
    }
    if (!read.opened) {  // gone since its first line was read
        refuseUnreadable(m, path);
        return false;
    }
    // A later line of more than two values, the first of them one number.
    if (read.status == files::PairReadStatus::NotTwoColumns) {
        refuseColumns(m, read.columns, ToldLine{read.refused.number, std::string(read.refusedBytes())});
        return false;
    }
    if (read.limitReached)
        platform::msgBox(&m, std::string(present::filetext::CAUTION_1) + "\r\n" + present::filetext::CAUTION_2,
                         present::filetext::CAUTION_TITLE, platform::Buttons::OK, platform::Icon::Information);

    if (const ValueRefusal refused = checkValues(read); refused.fault != windows::main::entry::ValueFault::None) {
        const windows::main::entry::ValueMessage msg =
            windows::main::entry::valueMessage(windows::main::entry::ValueCaller::FileOpen, refused.fault);
        std::string text(msg.text);
        // A value too long is a number the user can only find by its line;
        // the line is told as a line left out is.
        if (refused.fault == windows::main::entry::ValueFault::Length)
            text +=
                "\r\n\r\n" + shownLine({read.lines[refused.pair].number, std::string(read.lineBytes(refused.pair))});
        platform::msgBox(&m, text, std::string(msg.title), platform::Buttons::OK, platform::Icon::Information);
        return false;
    }
    return true;
}

// The opened data set starts afresh: default λ, no settings entries, the
// calculation run.
void calculateOpened(MainForm& m, ReadRows& read)
{
    Session& s = m.s;
    m.control("BUTTON4").setEnabled(false);
    m.control("BUTTON6").setEnabled(false);
    s.mainGraph.SETTINGS_RESET_FLAG = 0;
    s.stats.LAMBDA_TEXT = "1.00";
    SAKUZU(m);
    CLEAR_MAIN_BOXES(m);
    platform::pause(20);
    s.mainGraph.GRAPH_UPDATE_COUNT = 0;
    s.settings.clearEntries();

    KEISAN(m, read);
    platform::pause(20);
    DRAW_UPDATE_HINT(m);
    DRAW_HELP_MARKS(m);
}

// A file that gave no data leaves a new, empty data set, as データ入力・新規
// does: λ, titles and scales are those of no data, and nothing is left to set
// them for. The calculation that found no data has read the side file of a
// data set without a file, which holds the settings of whatever data last had
// none; none of them is this data set's.
void leaveNoDataSet(MainForm& m)
{
    windows::main::entry::emptyDataSet(m);
    windows::main::entry::resetMainBoxes(m);
    m.s.graphWindow.PRECISION_LIMIT.clear();
}

}  // namespace

void abandonOpen(MainForm& m)
{
    CLEAR_MAIN_BOXES(m);
    LOCK_MAIN_BOXES(m);
    SAKUZU(m);
    m.setText("EDIT4", "");
    // The list is emptied, and every other copy of its values with it: none
    // comes back with the next value typed or column pasted.
    windows::main::entry::emptyDataSet(m);
    m.s.data.PASTED_DATA_FLAG = 0;
}

void BUTTON2_ON(MainForm& m)
{
    Session& s = m.s;
    // The side file is read once for the whole command, the calculation's
    // steps included, even when it was written moments ago.
    files::SettingsStore::CommandReads readOnce(s.store);
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
    m.takeFocus();
    windows::main::filecmd::unloadWindow(m.s.windows.FORM3_OBJECT);
    windows::main::filecmd::unloadWindow(m.s.windows.FORM2_OBJECT);

    if (!offerSave(m)) return;

    const std::optional<ChosenFile> chosen = chooseDataFile(m);
    if (!chosen) return;
    const std::string& path = chosen->path;

    ProgressPanel panel(m);
    s.app.CALC_PASS_COUNT = 0;
    if (!firstLineAccepted(m, path)) return;

    panel.showText(Progress::Open);
    panel.empty();

    // The file is read and its values checked before it replaces anything:
    // a file refused on any line ends the command with the data set as it was.
    files::PairReadResult read = files::readPairFile(path, [&](const files::PairReadProgress& p) {
        if (panel.cancelRequested()) return false;
        // Blocks only grow while the file is read.
        if (p.fileBytes > 0) panel.showShare(p.bytesRead, p.fileBytes);
        return true;
    });
    if (!readAccepted(m, read, path)) return;

    takeFile(m, *chosen);
    m.sideFileFailuresTold.forget();

    files::SettingsRead side = s.store.settings(windows::main::filecmd::settingsFilePath(s));
    const bool haveSide = side.found && side.records > 0;
    if (haveSide) s.settings.MAIN_DIVISIONS = side.fields[files::VscField::MAIN_DIVISIONS];
    std::vector<files::PairText>& pairs = read.pairs;
    const bool anyX = std::any_of(pairs.begin(), pairs.end(), [](const files::PairText& p) { return !p.x.empty(); });

    panel.empty();
    auto& list = m.control("LIST1");
    const int n = static_cast<int>(pairs.size());
    ReadRows rowsRead;
    std::vector<ToldLine> leftOut;
    if (!anyX) {
        // Nothing to calculate: the calculation below says so. No name stays
        // bound to a file that gave no data.
        list.clear();
        windows::main::entry::emptyColumn(s.data.X_TEXT);
        windows::main::entry::emptyColumn(s.data.Y_TEXT);
        m.setText("EDIT4", "");
        s.data.DATA_BASE_PATH.clear();
        s.data.DATA_FILE_PATH.clear();
        s.data.DATA_NAME.clear();
    } else {
        listPairs(m, panel, pairs, read.readings, rowsRead);
        leftOut = keepLeftOutLines(s.data, read, leftOutPairs(list, rowsRead, pairs.size()));
        std::string().swap(read.bytes);  // what the data set keeps of the file is kept now

        s.graphWindow.PRECISION_LIMIT =
            haveSide ? files::storedPrecisionLimit(side.fields) : std::string();
        // A side file of any shape is kept, so a declined save gives it back.
        takeOpenSnapshots(m, pairs, side.found ? std::optional(side.fields) : std::nullopt, read.cut);

        windows::main::entry::emptyColumn(s.data.PASTED_X_COLUMN);
        windows::main::entry::emptyColumn(s.data.PASTED_Y_COLUMN);
        s.app.CHANGE_COUNT = 0;
        s.data.SAVE_PROMPT_FLAG = 0;
        list.setTopRow(n - 1);
    }

    calculateOpened(m, rowsRead);
    if (!anyX) leaveNoDataSet(m);
    // A data set with no pair is bound to no file: nothing is kept of it to
    // promise.
    if (!leftOut.empty() && !numeric::trim(s.data.DATA_FILE_PATH).empty()) tellLeftOut(m, leftOut);
}

}  // namespace windows::main::filecmd
