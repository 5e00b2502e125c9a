// Keyboard entry of values, the entry boxes on focus, correction and deletion
// in the data list, the new data set and the reset after refused data.
#include <algorithm>

#include "platform/commit.h"
#include "windows/main/form/main_form.h"
#include "present/plot/bevel.h"
#include "windows/main/form/main_layout.h"
#include "windows/main/form/window_helpers.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"
#include "windows/main/entry/entry_common.h"
#include "windows/main/entry/entry_drawing.h"
#include "windows/main/entry/entry_handlers.h"
#include "windows/main/entry/list_row.h"
#include "windows/main/entry/value_check.h"
#include "core/files/pair_file.h"
#include "core/files/side_files.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "platform/dialogs.h"
#include "platform/system.h"

namespace windows::main::entry {

using platform::splitCommit;
using records::DataSet;
using records::MAX_PAIRS;
using windows::main::form::FOC;
using windows::main::form::LOCK_MAIN_BOXES;
using windows::main::form::MainForm;
using windows::main::form::SAKUZU;
using windows::main::params::MAIN_SCALE_CHECK;
using windows::main::params::ScaleCheck;
using windows::main::params::refuse;
namespace {

using windows::main::entry::DataListRow;
using windows::main::entry::slot;

// The twins EDIT1 (X) and EDIT2 (Y): what differs between them.
struct EntryBox {
    const char* box;
    const char* partner;
    bool y;
};
constexpr EntryBox X_BOX{"EDIT1", "EDIT2", false};
constexpr EntryBox Y_BOX{"EDIT2", "EDIT1", true};

int& ownCount(DataSet& d, const EntryBox& t) { return t.y ? d.Y_ROW_COUNT : d.LIST_ROW_COUNT; }
std::vector<std::string>& ownTexts(DataSet& d, const EntryBox& t) { return t.y ? d.Y_TEXT : d.X_TEXT; }
std::vector<std::string>& partnerTexts(DataSet& d, const EntryBox& t) { return t.y ? d.X_TEXT : d.Y_TEXT; }
bool ownPartBlank(const EntryBox& t, std::string_view row)
{
    return t.y ? DataListRow::yBlank(row) : DataListRow::xBlank(row);
}

constexpr std::string_view DATA_FULL_TEXT =
    "本プログラムでは、使用できるデータ件数は ４０,０００件までです。        ";
constexpr std::string_view DATA_FULL_TITLE = "data full";

bool columnEntry(MainForm& m) { return m.s.app.INPUT_MODE > 0; }

// Gives an entry box the focus and runs its focus handler. Right after a
// message box (the deletion's or the new data set's question, the calculation's)
// the window is not in front again yet, and without a window manager it stays
// behind while the user types on: the box only becomes the window's focus
// control, and the focus coming back with the window raises no event. The
// handler then runs all the same, once the running handler has ended.
void handFocusTo(MainForm& m, const std::string& box)
{
    m.control(box).setFocus();
    if (windows::main::params::focusPending(m, box)) m.fire(box + "_SETFOCUS");
}

void refuseInBox(MainForm& m, const char* box, std::string_view text, std::string_view title)
{
    windows::main::entry::inform(m, text, title);
    m.setText(box, "");
    m.control(box).setFocus();
}

// The value checks of a typed text (the committed value or its partner):
// a zero however written becomes "0", then the caller's tests, which refuse a
// text that is not a number to its end. On a refusal the box is emptied and focused and
// false returned.
bool acceptTyped(MainForm& m, std::string& v, windows::main::entry::ValueCaller caller, const char* box)
{
    const auto refuse = [&](windows::main::entry::ValueFault f) {
        const windows::main::entry::ValueMessage msg = windows::main::entry::valueMessage(caller, f);
        refuseInBox(m, box, msg.text, msg.title);
        return false;
    };
    if (windows::main::entry::holdsForbiddenCharacter(v)) return refuse(windows::main::entry::ValueFault::Characters);
    // A typing mistake that reads as 0 is no zero and is refused below.
    windows::main::entry::writeZeroAsZero(v);
    const windows::main::entry::ValueCheck c = windows::main::entry::checkValue(v, caller);
    if (!c.ok()) return refuse(c.fault);
    return true;
}

// After a committed new value: the two rows before the first row (among the
// first `before` rows) whose part of this box is blank come into view.
void scrollAfterEntry(MainForm& m, const EntryBox& t, int before)
{
    platform::Control& list = m.control("LIST1");
    const int limit = std::max(before, 1);
    int k = limit;
    for (int r = 1; r <= limit; ++r) {
        if (ownPartBlank(t, list.item(r - 1))) {
            k = r;
            break;
        }
    }
    list.setTopRow(k > 1 ? k - 2 : 0);
}

// A committed value that passed its checks, and what it was typed into.
struct Typed {
    std::string v;
    windows::main::entry::ValueCaller caller;
    int rows = 0;  // rows the list had
};

// The partner text of a correction or a completion is held to the same
// limits before anything is stored. On a refusal the committed value stays
// in its box.
bool acceptPartner(MainForm& m, const EntryBox& t, const Typed& in, std::string& partner)
{
    partner = numeric::trim(m.text(t.partner));
    if (numeric::isBlank(partner)) return true;
    if (acceptTyped(m, partner, in.caller, t.partner)) return true;
    m.setText(t.box, in.v);
    return false;
}

// A correction of the selected row: both parts of the pair are rewritten.
void storeCorrection(MainForm& m, const EntryBox& t, const Typed& in, int selected)
{
    DataSet& d = m.s.data;
    std::string partner;
    if (!acceptPartner(m, t, in, partner)) return;
    const int p = selected + 1;
    // An empty partner box leaves the row's other value as it is: a refused
    // value empties its box while the row stays selected, and a pair is never
    // stored with one value.
    if (numeric::isBlank(partner)) partner = slot(partnerTexts(d, t), p);
    windows::main::entry::setSlot(ownTexts(d, t), p, in.v);
    windows::main::entry::setSlot(partnerTexts(d, t), p, partner);
    // Exactly the rows the list held: a count the other box kept from before
    // a deletion, an opening or a paste would list rows that hold no pair,
    // and a save would write them.
    windows::main::entry::rebuildList(m, in.rows);
    m.setText("EDIT1", "");
    m.setText("EDIT2", "");
    m.setText("EDIT3", std::string(windows::main::entry::NO_TEXT));
    m.control("LIST1").setTopRow(selected);
    FOC(m);
    ++m.s.app.CHANGE_COUNT;
}

// Pair entry: the value goes to the row after the last; while the partner
// box is empty it waits for its partner, else the pair is listed. The boxes
// show the pair being typed: a half a slot still holds from before (the boxes
// emptied by 計算, a deletion, a paste or by hand) is no partner, and a pair
// is never listed with one value. Both halves belong to the row after the
// last, for the Y box too: a listed row without Y (a one-column paste) keeps
// its X, and no half waits in a listed row's slot.
void storePairEntry(MainForm& m, const EntryBox& t, const Typed& in)
{
    DataSet& d = m.s.data;
    std::vector<std::string>& own = ownTexts(d, t);
    std::vector<std::string>& partnerSlots = partnerTexts(d, t);
    const int n = in.rows;
    if (numeric::isBlank(m.text(t.partner))) {  // first half of the pair: it waits
        ++d.KEYED_ENTRY_COUNT;
        m.setText(t.box, in.v);
        windows::main::entry::setSlot(own, n + 1, in.v);
        handFocusTo(m, t.partner);
        return;
    }
    std::string partner;
    if (!acceptPartner(m, t, in, partner)) return;
    ++d.KEYED_ENTRY_COUNT;
    m.setText(t.box, in.v);
    windows::main::entry::setSlot(own, n + 1, in.v);
    windows::main::entry::setSlot(partnerSlots, n + 1, partner);
    windows::main::entry::rebuildList(m, n + 1);
    if (!t.y) {
        m.setText("EDIT1", "");
        m.setText("EDIT2", "");
        m.setText("EDIT3", std::to_string(n + 2));
    } else {
        m.setText("EDIT2", "");
        m.setText("EDIT1", "");
        handFocusTo(m, "EDIT1");
    }
    ++m.s.app.CHANGE_COUNT;
    scrollAfterEntry(m, t, in.rows);
}

// Column entry: the value fills the first empty slot of its column (slot
// c + 1); the list keeps every row it had and grows when this column is the
// longer.
void storeColumnEntry(MainForm& m, const EntryBox& t, const Typed& in, int c)
{
    DataSet& d = m.s.data;
    ++d.KEYED_ENTRY_COUNT;
    m.setText(t.box, in.v);
    windows::main::entry::setSlot(ownTexts(d, t), c + 1, in.v);
    windows::main::entry::rebuildList(m, std::max(c + 1, in.rows));
    m.setText("EDIT2", "");
    m.setText("EDIT1", "");
    m.control(t.box).setFocus();
    // The next value fills the first empty slot, which lies beyond the rows a
    // correction filled after this one.
    m.setText("EDIT3", std::to_string(windows::main::entry::leadingFilled(ownTexts(d, t)) + 1));
    ++m.s.app.CHANGE_COUNT;
    scrollAfterEntry(m, t, in.rows);
}

void entryChange(MainForm& m, const EntryBox& t)
{
    DataSet& d = m.s.data;
    platform::Control& list = m.control("LIST1");
    const int rows = list.count();
    int& count = ownCount(d, t);
    count = rows;
    if (t.y && count > 0 && DataListRow::yBlank(list.item(count - 1))) --count;
    const int selected = list.index();
    const bool correction = selected >= 0;
    const bool column = !correction && columnEntry(m);

    // A pair typed goes after the last row, also below a row without Y (a
    // one-column paste lists such rows): no room is left once the list is full.
    if ((correction || column ? count : rows) >= MAX_PAIRS) {
        refuseInBox(m, t.box, DATA_FULL_TEXT, DATA_FULL_TITLE);
        return;
    }

    const auto committed = splitCommit(m.text(t.box));
    if (!committed) return;
    Typed in{*committed,
             correction ? windows::main::entry::ValueCaller::KeyboardCorrection
                        : windows::main::entry::ValueCaller::Keyboard,
             rows};

    int c = 0;
    if (column) {
        c = windows::main::entry::leadingFilled(ownTexts(d, t));
        count = c;
        // A column can be full while the list is shorter (a shorter paste of
        // the other column lists fewer rows): no value goes past slot 40,000.
        if (c >= MAX_PAIRS) {
            refuseInBox(m, t.box, DATA_FULL_TEXT, DATA_FULL_TITLE);
            return;
        }
    }

    if (in.v.empty()) {
        m.setText(t.box, "");
        platform::beep();
        return;
    }
    if (!acceptTyped(m, in.v, in.caller, t.box)) return;

    if (correction) storeCorrection(m, t, in, selected);
    else if (column) storeColumnEntry(m, t, in, c);
    else storePairEntry(m, t, in);
}

void entryFocus(MainForm& m, const EntryBox& t)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
    m.setInputMethod(false);
    platform::Control& list = m.control("LIST1");
    // A selected row is the one the next Enter corrects, whatever a command
    // wrote into the number box while it stayed selected.
    if (list.index() >= 0) {
        m.setText("EDIT3", std::to_string(list.index() + 1));
        return;
    }
    const int rows = list.count();
    // Pair entry: the next value of either box, a first half or the one that
    // completes the pair, belongs to the row after the last; what a command
    // wrote into the number box meanwhile ("  No.") no longer holds.
    m.setText("EDIT3", std::to_string(rows + 1));
    int c = rows == 0 ? 1 : rows;
    for (int r = 1; r <= rows; ++r) {
        if (ownPartBlank(t, list.item(r - 1))) {
            c = r;
            break;
        }
    }
    list.setTopRow(c > 1 ? c - 2 : 0);
    if (columnEntry(m)) {
        m.setText(t.partner, "");
        m.setText("EDIT3", std::to_string(windows::main::entry::leadingFilled(ownTexts(m.s.data, t)) + 1));
    }
}

}  // namespace

void EDIT1_CHANGE(MainForm& m) { entryChange(m, X_BOX); }
void EDIT2_CHANGE(MainForm& m) { entryChange(m, Y_BOX); }
void EDIT1_SETFOCUS(MainForm& m) { entryFocus(m, X_BOX); }
void EDIT2_SETFOCUS(MainForm& m) { entryFocus(m, Y_BOX); }

void LIST1_CLICK(MainForm& m)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipIfNoDivision);
    platform::Control& list = m.control("LIST1");
    m.s.data.LIST_ROW_COUNT = list.count();
    const int k = list.index();
    m.setText("EDIT1", slot(m.s.data.X_TEXT, k + 1));
    m.setText("EDIT2", slot(m.s.data.Y_TEXT, k + 1));
    m.setText("EDIT3", k < 0 ? std::string(windows::main::entry::NO_TEXT) : std::to_string(k + 1));
}

void LIST1_DBLCLICK(MainForm& m)
{
    DataSet& d = m.s.data;
    platform::Control& list = m.control("LIST1");
    const int n = list.count();
    d.LIST_ROW_COUNT = n;
    const int s = list.index();
    if (s < 0) return;
    const platform::Answer a =
        platform::msgBox(&m,
                         "選択されたデータを削除します。　　よろしいですか？                \r\n\r\n"
                         "(データを削除した場合は必ず「計算ボタン」で再計算して下さい)          \r\n",
                         "delete", platform::Buttons::YesNo, platform::Icon::Question);
    if (a != platform::Answer::Yes) {
        m.setText("EDIT1", "");
        handFocusTo(m, "EDIT1");
        m.setText("EDIT2", "");
        list.clearSelection();
        return;
    }
    // The lines of the opened file that gave no pair stay where they stood
    // among the pairs left.
    files::forgetPair(d.keptLines, static_cast<size_t>(s));
    if (n == 1) {
        m.setText("EDIT1", "");
        handFocusTo(m, "EDIT1");
        m.setText("EDIT2", "");
        windows::main::entry::setSlot(d.X_TEXT, 1, "");
        windows::main::entry::setSlot(d.Y_TEXT, 1, "");
        d.LIST_ROW_COUNT = 0;
        list.clear();
        ++d.KEYED_ENTRY_COUNT;
        return;
    }
    const int gone = s + 1;
    int j = 0;
    for (int i = 1; i <= n; ++i) {
        if (i == gone) continue;
        ++j;
        if (j != i) {
            windows::main::entry::setSlot(d.X_TEXT, j, slot(d.X_TEXT, i));
            windows::main::entry::setSlot(d.Y_TEXT, j, slot(d.Y_TEXT, i));
        }
    }
    d.LIST_ROW_COUNT = j;
    windows::main::entry::setSlot(d.X_TEXT, n, "");
    windows::main::entry::setSlot(d.Y_TEXT, n, "");
    windows::main::entry::rebuildList(m, n - 1);
    ++d.KEYED_ENTRY_COUNT;
    ++m.s.app.CHANGE_COUNT;
    list.setTopRow(n - 2);
    m.setText("EDIT1", "");
    m.setText("EDIT2", "");
    handFocusTo(m, "EDIT1");
}

void DAME_DESU(MainForm& m)
{
    for (const char* n :
         {"EDIT34", "EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11", "EDIT12", "EDIT13", "EDIT15", "COMBO1"}) {
        platform::Control& c = m.control(n);
        if (c.kind() == platform::Kind::Combo) c.setIndex(-1);
        else c.setText("");
    }
    m.s.mainGraph.scale.forgetValues();
    LOCK_MAIN_BOXES(m);
}

void BUTTON11_ON(MainForm& m)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
    m.setText("EDIT3", std::string(windows::main::entry::NO_TEXT));
    // Whatever the answer, the headings over the list show the titles in
    // force: those of the data kept, or the new data's once they are reset.
    windows::main::params::showTitlesInForce(m);
    DataSet& d = m.s.data;
    d.LIST_ROW_COUNT = m.control("LIST1").count();
    if (d.LIST_ROW_COUNT == 0) {
        windows::main::entry::inform(m, " \r\nデータ入力を行います。         \r\n ", "データ入力・新規");
        handFocusTo(m, "EDIT1");
        return;
    }
    const platform::Answer a =
        platform::msgBox(&m,
                         "現在のデータを全て消去して、新規にデータ入力を行います。         \r\n"
                         "( データのみ消去され、ファイルは消去されません )\r\n"
                         "\r\n"
                         "よろしいですか？            \r\n"
                         " ",
                         "データ入力・新規", platform::Buttons::YesNo, platform::Icon::Question);
    if (a != platform::Answer::Yes) return;

    // The new data set's empty side files come first: when one cannot be
    // written the command ends with the current data untouched.
    files::throwIfFailed(m.s.store.writeTitles(m.s.sidePathOf("", ".HDI"), {}));
    files::throwIfFailed(m.s.store.writeSettings(m.s.sidePathOf("", ".VSC"), {}));

    m.setText("EDIT1", "");
    handFocusTo(m, "EDIT1");
    windows::main::entry::emptyDataSet(m);
    resetMainBoxes(m);

    m.canvas().clear(present::plot::windowColour());
    SAKUZU(m);
    windows::main::entry::drawEntryLabels(m.canvas());
    m.flushSurface();

    m.s.app.CHANGE_COUNT = 0;
    m.s.graphWindow.PRECISION_LIMIT.clear();
}

}  // namespace windows::main::entry
