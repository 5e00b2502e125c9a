// Tidying the main window after an action.
#include "windows/main/form/window_helpers.h"

#include "windows/main/form/main_form.h"
#include "windows/main/form/main_layout.h"

namespace windows::main::form {

void FOC(MainForm& m)
{
    m.setText("EDIT3", "  No.");
    m.setText("EDIT1", "");
    m.setText("EDIT2", "");
    for (const char* name : {"EDIT34", "EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11", "EDIT12", "EDIT13", "EDIT15",
                             "EDIT4", "EDIT5", "EDIT9", "EDIT14", "EDIT3"})
        m.control(name).clearSelection();
    platform::Control& list = m.control("LIST1");
    if (list.count() > 0) list.setIndex(-1);
    // The hint and the help marks may have been painted over.
    DRAW_UPDATE_HINT(m);
    DRAW_HELP_MARKS(m);
    m.setInputMethod(false);
    m.takeFocus();
}

}  // namespace windows::main::form
