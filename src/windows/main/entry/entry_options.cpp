// The deselect command, the Spearman option, the entry-mode switches and the
// installer of the data-entry handlers.
#include <QFont>
#include <QWidget>

#include "windows/main/form/main_form.h"
#include "windows/main/form/main_layout.h"
#include "windows/main/form/window_helpers.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/entry/entry_common.h"
#include "windows/main/entry/entry_drawing.h"
#include "windows/main/entry/entry_handlers.h"
#include "core/files/fixed_record_file.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"

namespace windows::main::entry {

using present::Command;
using windows::main::form::DRAW_HELP_MARKS;
using windows::main::form::DRAW_UPDATE_HINT;
using windows::main::form::FOC;
using windows::main::form::MainForm;
using windows::main::params::MAIN_SCALE_CHECK;
using windows::main::params::ScaleCheck;

namespace {

void writeOption(MainForm& m, const files::OptionRow& option, const std::string& value)
{
    files::throwIfFailed(m.s.writeOption(option, value));
}

void setBold(MainForm& m, const char* name, bool on)
{
    QWidget* w = m.control(name).widget();
    QFont f = w->font();
    f.setBold(on);
    w->setFont(f);
}

// The entry-mode switches, twins: own box, other box, mode text.
struct ModeSwitch {
    const char* own;
    const char* other;
    const char* mode;
    double value;
};
constexpr ModeSwitch PAIRS{"CHECK4", "CHECK5", "0", 0};
constexpr ModeSwitch COLUMNS{"CHECK5", "CHECK4", "1", 1};

void switchMode(MainForm& m, const ModeSwitch& t)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
    platform::Control& own = m.control(t.own);
    if (m.control("LIST1").count() > 0) {
        own.setChecked(!own.checked());
        windows::main::entry::inform(m,
                                     "\r\nデータが存在する場合は、入力方法を変更できません。      \r\n\r\n"
                                     "( 変更する場合は、データ入力・新規ボタンによってデータをクリア\r\n"
                                     "  してから変更して下さい )        \r\n",
                                     "CAUTION");
        return;
    }
    writeOption(m, files::INPUT_MODE_OPTION, t.mode);
    m.s.app.INPUT_MODE = t.value;
    // The list is empty: a value still in a slot is a half that waited for
    // its partner, and FOC below empties the box that showed it. Column
    // entry would count it as typed and shift its whole column by it.
    windows::main::entry::emptyColumn(m.s.data.X_TEXT);
    windows::main::entry::emptyColumn(m.s.data.Y_TEXT);
    own.setChecked(true);
    m.control(t.other).setChecked(false);
    setBold(m, t.own, true);
    setBold(m, t.other, false);
    FOC(m);
}

}  // namespace

void BUTTON15_ON(MainForm& m)
{
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
    FOC(m);
}

void CHECK2_ON(MainForm& m)
{
    // Without a division count there is nothing to check or recalculate; the
    // choice is stored all the same.
    const bool calculable = windows::main::entry::divisionChosen(m);
    if (calculable) MAIN_SCALE_CHECK(m, ScaleCheck::Always);
    platform::BusyPointer busy(m);
    const int rows = m.control("LIST1").count();
    const bool skip = m.control("CHECK2").checked();
    // The choice is stored before the calculation; stopped, it goes back to
    // the option file's very bytes.
    const files::SettingsStore::Kept option = m.s.store.keep(m.s.sysFile(files::SKIP_SPEARMAN_OPTION.file));
    const double skipBefore = m.s.app.SKIP_SPEARMAN;
    writeOption(m, files::SKIP_SPEARMAN_OPTION, skip ? "1" : "0");
    m.s.app.SKIP_SPEARMAN = skip ? 1 : 0;
    FOC(m);
    if (rows == 0 || !calculable) return;
    const present::Recalculation run = m.nav().recalculate(m, [&] {
        // Stopped with the Z key: the results on screen are those of the
        // choice before, and so is the choice, before the user is told.
        m.control("CHECK2").setChecked(!skip);
        files::throwIfFailed(m.s.store.putBack(option));
        m.s.app.SKIP_SPEARMAN = skipBefore;
    });
    if (run == present::Recalculation::Cancelled) return;
    ++m.s.mainGraph.GRAPH_UPDATE_COUNT;
    ++m.s.app.CHANGE_COUNT;
    DRAW_UPDATE_HINT(m);
    DRAW_HELP_MARKS(m);
    m.flushSurface();
}

void CHECK4_ON(MainForm& m) { switchMode(m, PAIRS); }
void CHECK5_ON(MainForm& m) { switchMode(m, COLUMNS); }

void installEntryHandlers(MainForm& m)
{
    m.on("EDIT1_CHANGE", [&m] { EDIT1_CHANGE(m); });
    m.on("EDIT2_CHANGE", [&m] { EDIT2_CHANGE(m); });
    m.on("EDIT1_SETFOCUS", [&m] { EDIT1_SETFOCUS(m); });
    m.on("EDIT2_SETFOCUS", [&m] { EDIT2_SETFOCUS(m); });
    m.on("LIST1_CLICK", [&m] { LIST1_CLICK(m); });
    m.on("LIST1_DBLCLICK", [&m] { LIST1_DBLCLICK(m); });
    m.on("BUTTON11_ON", [&m] { BUTTON11_ON(m); });
    m.on("BUTTON12_ON", [&m] { BUTTON12_ON(m); });
    m.on("BUTTON13_ON", [&m] { BUTTON13_ON(m); });
    m.on("BUTTON14_ON", [&m] { BUTTON14_ON(m); });
    m.on("BUTTON15_ON", [&m] { BUTTON15_ON(m); });
    m.on("CHECK2_ON", [&m] { CHECK2_ON(m); });
    m.on("CHECK4_ON", [&m] { CHECK4_ON(m); });
    m.on("CHECK5_ON", [&m] { CHECK5_ON(m); });
}

}  // namespace windows::main::entry
