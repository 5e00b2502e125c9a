// The clipboard pastes: one column into X or Y (BUTTON13, BUTTON14) and X,Y
// pairs (BUTTON12). One routine; the members differ in the shape they accept,
// the columns they fill and their texts.
#include <filesystem>
#include <string>

#include "windows/main/form/main_form.h"
#include "core/files/file_io.h"
#include "windows/main/form/main_layout.h"
#include "present/progress_panel.h"
#include "present/plot/calc_text.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/entry/cancel_ending.h"
#include "windows/main/entry/entry_common.h"
#include "windows/main/entry/entry_handlers.h"
#include "windows/main/entry/list_row.h"
#include "windows/main/entry/paste_scan.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "core/numeric/text.h"

namespace windows::main::entry {

using present::Command;
using present::PROGRESS_COMPLETE;
using present::PROGRESS_IDLE;
using present::Progress;
using present::ProgressPanel;
using records::DataSet;
using windows::main::form::MainForm;
using windows::main::form::SAKUZU;
using windows::main::params::MAIN_SCALE_CHECK;
using windows::main::params::ScaleCheck;
namespace {

using windows::main::entry::PasteKind;

struct PasteMember {
    PasteKind kind;
    bool intoY;  // one column: the Y column is filled
    const char* confirmTitle;
    const char* confirmText;
    const char* shapeText;  // the refusal before its column note
    const char* shapeHint;
    Progress progress;
    windows::main::entry::ValueCaller caller;
};

constexpr const char* ONE_COLUMN_CONFIRM =
    "EXCELなどの表計算ソフトのデータや、TXTデータなどの１元\r\n"
    "配列データをドラッグなどによってコピーし、本アプリケーシ\r\n"
    "ョンに取り込むことができます (但し、貼り付け可能なデータ\r\n"
    "数は４０,０００件までです)。\r\n"
    "(但し、EXCELでは表示形式は標準または文字列で行ってください）\r\n"
    "尚、貼り付け終了後、「計算ボタン」をクリックして下さい。\r\n"
    "コピーしたデータを本アプリケーションに取り込み（貼り付け）  \r\n"
    "ますか？";

constexpr const char* TWO_COLUMN_CONFIRM =
    "EXCELなどの表計算ソフトのデータなどをドラッグなどによってコピ\r\n"
    "ーし、本アプリケーションに取り込むことができます (TXTデータで\r\n"
    "は、半角ｶﾝﾏ「 , 」または、１マスのｽﾍﾟ-ｽでデータ間を区切った２元\r\n"
    "配列データ を貼り付け可能です。但し、貼り付け可能なデータの数は\r\n"
    "４０,０００件までです)。 尚、貼り付け終了後、「計算ボタン」をク\r\n"
    "リックして下さい。\r\n"
    "(但し、EXCELでは表示形式は標準または文字列で行ってください）\r\n"
    "コピーしたデータを本アプリケーションに取り込み（貼り付け）ます\r\n"
    "か？";

constexpr const char* ONE_COLUMN_SHAPE =
    "読み込んだデータは多元配列データです。この形式はここでは貼り付けることはできません。         ";
constexpr const char* ONE_COLUMN_HINT = "１元配列のデータを貼り付けて下さい。";
constexpr const char* TWO_COLUMN_SHAPE =
    "読み込んだデータは２元配列データではありません。この形式はここでは貼り付けることはできません。         ";
constexpr const char* TWO_COLUMN_HINT = "２元配列のデータを貼り付けて下さい。";

const PasteMember PASTE_X{PasteKind::OneColumn,
                          false,
                          "貼り付け(PASTE)：X-axis ( Ｘ軸：１元配列データ )",
                          ONE_COLUMN_CONFIRM,
                          ONE_COLUMN_SHAPE,
                          ONE_COLUMN_HINT,
                          Progress::PasteOneColumn,
                          windows::main::entry::ValueCaller::PasteOneColumn};
const PasteMember PASTE_Y{PasteKind::OneColumn,
                          true,
                          "貼り付け(PASTE)：Y-axis ( Ｙ軸：１元配列データ )",
                          ONE_COLUMN_CONFIRM,
                          ONE_COLUMN_SHAPE,
                          ONE_COLUMN_HINT,
                          Progress::PasteOneColumn,
                          windows::main::entry::ValueCaller::PasteOneColumn};
const PasteMember PASTE_XY{PasteKind::TwoColumns,
                           false,
                           "貼り付け(PASTE)：DATA OF TWO DIMENSION ( 二元配列データ )",
                           TWO_COLUMN_CONFIRM,
                           TWO_COLUMN_SHAPE,
                           TWO_COLUMN_HINT,
                           Progress::PasteTwoColumns,
                           windows::main::entry::ValueCaller::PasteTwoColumns};

constexpr const char* NO_VALUE_TEXT =
    "デ－タが全く選択されていないか、または数値ではないデ－タが選択されています。       \r\n"
    "もう一度デ－タを確認して下さい！ ";
constexpr const char* CAP_TEXT =
    "デ－タ数が40,000件以上です。上位40,000件のみここではデータとして取り込みます。　　　";

std::string shapeMessage(const PasteMember& p, int separators)
{
    return std::string(p.shapeText) + "\r\n\r\n" + p.shapeHint + " " + windows::main::entry::columnNote(separators) +
           "        ";
}

// A refused paste changes nothing but what it tells: the data set it leaves
// stays pasted or opened as it was.
void valueRefusal(MainForm& m, ProgressPanel& panel, std::string_view text, std::string_view title)
{
    panel.releasePointer();
    PROGRESS_IDLE(m);
    windows::main::entry::inform(m, text, title);
}

// Storing: the pasted data set has no file and no calculation yet (the last
// one is of the data it replaces, and nothing prints it now), starts with
// the default λ, and every text column is emptied whole, so no earlier
// paste, waiting half or value a row no longer shows comes back.
void clearForPaste(MainForm& m)
{
    windows::main::entry::forgetFileAndResults(m);
    m.s.stats.LAMBDA_TEXT = std::string(windows::main::entry::LAMBDA_DEFAULT);
    m.setText("EDIT34", std::string(windows::main::entry::LAMBDA_DEFAULT));
    DataSet& d = m.s.data;
    for (auto* column : {&d.PASTED_X_COLUMN, &d.PASTED_Y_COLUMN, &d.X_TEXT, &d.Y_TEXT})
        windows::main::entry::emptyColumn(*column);
}

// The other column of a one-column paste, 1-based: exactly what the list
// shows in it, row for row. A copy kept elsewhere (an earlier paste, the value
// texts) can hold values that a correction, a deletion or an opened file
// replaced since.
std::vector<std::string> listedColumn(MainForm& m, bool y)
{
    platform::Control& list = m.control("LIST1");
    const int rows = list.count();
    std::vector<std::string> column;
    column.reserve(static_cast<size_t>(rows) + 1);
    column.emplace_back();
    for (int r = 0; r < rows; ++r)
        column.push_back(y ? windows::main::entry::DataListRow::yText(list.item(r))
                           : windows::main::entry::DataListRow::xText(list.item(r)));
    return column;
}

// Rows the list holds after a one-column paste of n values: the pasted ones,
// and below them every row whose other value the list showed.
int rowsAfterPaste(const std::vector<std::string>& other, int n)
{
    for (int r = static_cast<int>(other.size()) - 1; r > n; --r)
        if (!numeric::isBlank(other[static_cast<size_t>(r)])) return r;
    return n;
}

// Stores what the scan took: both columns, then the data list. False when
// the Z key cancelled on the way.
bool storePaste(MainForm& m, const PasteMember& p, const windows::main::entry::PasteScan& scan, ProgressPanel& panel,
                const windows::main::entry::PastePoll& poll)
{
    DataSet& d = m.s.data;
    if (scan.capped) windows::main::entry::inform(m, CAP_TEXT, "CAUTION");
    const int n = static_cast<int>(scan.x.size());

    const bool two = p.kind == PasteKind::TwoColumns;
    // One column: its values, and the other column as listed.
    const std::vector<std::string> other = two ? std::vector<std::string>(1) : listedColumn(m, !p.intoY);
    const int rows = two ? n : rowsAfterPaste(other, n);
    const std::vector<std::string>& pasted = scan.x;
    clearForPaste(m);
    size_t listed = 0;
    for (int i = 1; i <= rows && !panel.cancelled(); ++i) {
        const size_t r = static_cast<size_t>(i);
        const std::string& own = i <= n ? pasted[r - 1] : std::string();
        const std::string& partner = two ? scan.y[r - 1] : r < other.size() ? other[r] : std::string();
        const std::string& x = p.intoY ? partner : own;
        const std::string& y = p.intoY ? own : partner;
        if ((i & 1023) == 0) panel.cancelRequested();
        // A row that a column shorter than the list leaves with neither value
        // leaves the list, as the rows below the last value do: there is
        // nothing in it to show, calculate or save.
        if (!two && numeric::isBlank(x) && numeric::isBlank(y)) continue;
        const size_t k = ++listed;
        d.PASTED_X_COLUMN[k] = d.X_TEXT[k] = x;
        d.PASTED_Y_COLUMN[k] = d.Y_TEXT[k] = y;
    }
    if (panel.cancelled()) return false;
    m.s.app.CHANGE_COUNT = 1;

    // The data list, from both pasted columns.
    panel.empty();
    std::vector<std::string> list = windows::main::entry::buildListRows(d.PASTED_X_COLUMN, d.PASTED_Y_COLUMN,
                                                                         static_cast<int>(listed), poll);
    if (panel.cancelled()) return false;
    m.control("LIST1").setItems(std::move(list));
    // The pasted pairs are counted, not calculated: until 計算 neither
    // printout has a calculation of them to print (CalcResult::complete).
    if (two) d.PAIR_COUNT = n;
    panel.full();
    platform::pause(200);
    return true;
}

// The pasted data set stands: no file, no settings entries, the opened
// file's snapshots dropped, no graph until the next calculation.
void pasteStored(MainForm& m)
{
    m.setText("EDIT4", "");
    SAKUZU(m);
    PROGRESS_COMPLETE(m);
    // The repainted layout covers the λ box's caption; the box stays in use.
    present::plot::drawLambdaCaption(m.canvas());
    m.s.settings.clearEntries();
    m.s.data.PASTED_DATA_FLAG = 1;
    if (files::fileExists(m.s.sysFile("DATA_01"))) m.nav().run(Command::DATA_1_KILL, m);
    if (files::fileExists(m.s.sysFile("DATA_02"))) m.nav().run(Command::DATA_2_KILL, m);
    m.control("BUTTON4").setEnabled(false);
}

void runPaste(MainForm& m, const PasteMember& p)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
    windows::main::entry::startIndicatorTimer(m);
    if (!windows::main::entry::offerToSave(m)) return;
    if (platform::msgBox(&m, p.confirmText, p.confirmTitle, platform::Buttons::YesNo, platform::Icon::Question) !=
        platform::Answer::Yes)
        return;

    const windows::main::entry::PasteText text =
        windows::main::entry::pasteText(platform::clipboardHasText() ? platform::clipboardText() : std::string());
    if (text.blank) {
        windows::main::entry::inform(m, "データがコピーされていません。          ", "DATA DOES NOT EXIST ON CB");
        return;
    }
    const int separators = windows::main::entry::firstLineSeparators(text.text);
    if (!windows::main::entry::shapeAccepted(p.kind, separators)) {
        windows::main::entry::inform(m, shapeMessage(p, separators), "CAN NOT PASTE");
        return;
    }

    bool stored = false;
    {
        ProgressPanel panel(m, ProgressPanel::Pointer::ProgramAndWindow);
        const windows::main::entry::PastePoll poll = [&panel](int percent) { return panel.poll(percent); };
        panel.showText(p.progress);
        panel.empty();
        const windows::main::entry::PasteScan scan = windows::main::entry::scanPaste(text.text, p.kind, poll);
        switch (scan.end) {
        case windows::main::entry::PasteEnd::Shape:
            panel.releasePointer();
            PROGRESS_IDLE(m);
            windows::main::entry::inform(m, shapeMessage(p, scan.separators), "CAN NOT PASTE");
            return;
        case windows::main::entry::PasteEnd::Refused: {
            const windows::main::entry::ValueMessage msg = windows::main::entry::valueMessage(p.caller, scan.fault);
            valueRefusal(m, panel, msg.text, msg.title);
            return;
        }
        case windows::main::entry::PasteEnd::NoValue: valueRefusal(m, panel, NO_VALUE_TEXT, "BAD DATA"); return;
        case windows::main::entry::PasteEnd::Cancelled: break;
        case windows::main::entry::PasteEnd::Taken: stored = storePaste(m, p, scan, panel, poll); break;
        }
    }
    if (!stored) {
        windows::main::entry::zCancelEnding(m, windows::main::entry::CancelledWork::Paste);
        return;
    }

    pasteStored(m);
}

}  // namespace

void BUTTON12_ON(MainForm& m) { runPaste(m, PASTE_XY); }
void BUTTON13_ON(MainForm& m) { runPaste(m, PASTE_X); }
void BUTTON14_ON(MainForm& m) { runPaste(m, PASTE_Y); }

}  // namespace windows::main::entry
