#include "windows/main/entry/cancel_ending.h"

#include <initializer_list>
#include <string_view>

#include "windows/main/form/main_form.h"
#include "windows/main/form/main_layout.h"
#include "windows/main/form/window_helpers.h"
#include "present/progress_panel.h"
#include "windows/main/entry/entry_common.h"
#include "platform/busy_pointer.h"
#include "platform/system.h"

namespace windows::main::entry {

using present::Command;
using present::PROGRESS_IDLE;
using windows::main::form::FOC;
using windows::main::form::LOCK_MAIN_BOXES;
using windows::main::form::MainForm;
using windows::main::form::SAKUZU;
namespace {

void pasteReset(MainForm& m)
{
    m.takeFocus();
    m.setText("EDIT34", std::string(LAMBDA_DEFAULT));
    m.control("EDIT34").setEnabled(false);
    m.setText("EDIT4", "");
    m.control("EDIT4").setEnabled(false);
    m.setText("EDIT6", std::string(AXIS_X));
    m.control("EDIT6").setEnabled(false);
    for (const char* n : {"EDIT7", "EDIT8", "EDIT10", "EDIT12", "EDIT13", "EDIT15"}) {
        m.setText(n, "");
        m.control(n).setEnabled(false);
    }
    m.s.mainGraph.scale.forgetValues();
    m.setText("EDIT11", std::string(AXIS_Y));
    m.control("EDIT11").setEnabled(false);
    // Whatever the paste had reached, the window holds a new, empty data set:
    // the file open before it is no longer this data set's, and nothing is
    // left to save over it.
    emptyDataSet(m);
    m.s.app.CHANGE_COUNT = 0;
    m.control("COMBO1").setEnabled(true);
    m.control("COMBO1").setIndex(-1);
    m.control("COMBO1").setEnabled(false);
    m.control("BUTTON4").setEnabled(false);
    SAKUZU(m);
    PROGRESS_IDLE(m);
}

void openReset(MainForm& m) { m.nav().run(Command::abandonOpen, m); }

// A stopped calculation leaves the data set's titles as they were: each
// box's text (one being mended among them), the headings and the side file.
void calculationReset(MainForm& m)
{
    LOCK_MAIN_BOXES(m);
    platform::pause(20);
    SAKUZU(m, windows::main::form::LayoutTitles::Kept);
}

// A recalculation that stopped has put back all it changed already.
void nothingToReset(MainForm&) {}

constexpr std::string_view kCalculationCancelled = "計算がキャンセルされました。      ";

struct Member {
    CancelledWork work;
    bool messageFirst;  // the open tells the user before it clears the window
    void (*reset)(MainForm&);
    std::string_view text;
    std::string_view title;
    void (*after)(MainForm&);  // what follows the message, if anything
};

constexpr Member MEMBERS[] = {
    {CancelledWork::Paste, false, pasteReset,
     "データの貼り付けがキャセルされました。     \r\n全ての処理を最初から行って下さい。    ", "CAUTION", nullptr},
    {CancelledWork::Open, true, openReset, "ファイルのオープンがキャンセルされました。      ", "cansel", nullptr},
    {CancelledWork::Calculation, false, calculationReset, kCalculationCancelled, "cansel", FOC},
    {CancelledWork::Recalculation, false, nothingToReset, kCalculationCancelled, "cansel", FOC},
};

}  // namespace

void zCancelEnding(MainForm& m, CancelledWork work)
{
    for (const Member& k : MEMBERS) {
        if (k.work != work) continue;
        platform::normalPointer(m);
        if (k.messageFirst) inform(m, k.text, k.title);
        k.reset(m);
        if (!k.messageFirst) inform(m, k.text, k.title);
        if (k.after) k.after(m);
        return;
    }
}

}  // namespace windows::main::entry
