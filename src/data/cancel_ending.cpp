/*
 * Puts the main window into the state that follows a cancelled paste, file open or calculation and
 * tells the user. The paste and open cases empty the fields and write default texts back, while
 * the calculation case keeps the texts and only disables the parameter controls. Each case has its
 * own order of reset, SAKUZU and message: a cancelled open reports first and resets afterwards,
 * the other two report after SAKUZU.
 */
#include "data/cancel_ending.h"

#include <initializer_list>

#include "app/main_form.h"
#include "app/procedures.h"
#include "data/entry_common.h"
#include "platform/system.h"

namespace korvel::data {
namespace {

// The parameter controls a cancelled command leaves disabled.
constexpr std::initializer_list<const char*> PARAMETER_CONTROLS = {
    "EDIT34", "EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11", "EDIT12", "EDIT13", "EDIT15", "COMBO1", "BUTTON4", "BUTTON6"};

void disableParameters(MainForm& m)
{
    for (const char* n : PARAMETER_CONTROLS) m.control(n).setEnabled(false);
}

// Leaves BUTTON6 as it was, unlike disableParameters, and also disables EDIT4, which openReset
// does not touch.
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
    m.setText("EDIT11", std::string(AXIS_Y));
    m.control("EDIT11").setEnabled(false);
    m.setText("EDIT1", "");
    m.setText("EDIT2", "");
    m.control("LIST1").clear();
    m.control("COMBO1").setEnabled(true);
    m.control("COMBO1").setIndex(-1);
    m.control("COMBO1").setEnabled(false);
    m.control("BUTTON4").setEnabled(false);
}

// The axis texts go to EDIT9 and EDIT14 here, with EDIT6 and EDIT11 emptied; pasteReset writes
// them to EDIT6 and EDIT11. The text of EDIT34 stays, only disabled.
void openReset(MainForm& m)
{
    for (const char* n : {"EDIT1", "EDIT2"}) m.setText(n, "");
    m.setText("EDIT3", std::string(NO_TEXT));
    for (const char* n : {"EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11", "EDIT12", "EDIT13", "EDIT15"}) m.setText(n, "");
    m.setText("EDIT9", std::string(AXIS_X));
    m.setText("EDIT14", std::string(AXIS_Y));
    disableParameters(m);
}

}  // namespace

void zCancelEnding(MainForm& m, CancelledWork work)
{
    m.setBusyCursor(false);
    switch (work) {
    case CancelledWork::Paste:
        pasteReset(m);
        SAKUZU(m);
        PROGRESS_IDLE(m);
        inform(m, "データの貼り付けがキャセルされました。     \r\n全ての処理を最初から行って下さい。    ", "CAUTION");
        break;
    case CancelledWork::Open:
        inform(m, "ファイルのオープンがキャンセルされました。      ", "cansel");
        openReset(m);
        SAKUZU(m);
        m.setText("EDIT4", "");
        m.control("LIST1").clear();
        m.s.data.DATA_BASE_PATH.clear();
        break;
    case CancelledWork::Calculation:
        disableParameters(m);
        plat::pause(20);
        SAKUZU(m);
        inform(m, "計算がキャンセルされました。      ", "cansel");
        FOC(m);
        break;
    }
}

}  // namespace korvel::data
