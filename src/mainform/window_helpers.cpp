// Helpers many handlers share: tidying the main window after an action, the
// close box of sub-windows, and display-only boxes that hand the focus back.
#include "mainform/window_helpers.h"

#include "mainform/main_form.h"
#include "mainform/main_layout.h"

namespace korvel {

namespace {

// Display-only boxes, by the window that holds them.
struct FocusRedirect {
    const char* form;
    const char* control;
};
const FocusRedirect kFocusRedirects[] = {
    {"MAINFORM", "EDIT3"},  {"MAINFORM", "EDIT4"},  {"MAINFORM", "EDIT5"},  {"MAINFORM", "EDIT9"},
    {"MAINFORM", "EDIT14"}, {"MAINFORM", "EDIT10"}, {"MAINFORM", "EDIT15"}, {"FORM2", "EDIT21"},
    {"FORM2", "EDIT23"},    {"FORM3", "EDIT45"},    {"FORM6", "EDIT41"},    {"FORM6", "EDIT42"},
    {"FORM7", "EDIT44"},
};

}  // namespace

void FOC(MainForm& m)
{
    m.setText("EDIT3", "  No.");
    m.setText("EDIT1", "");
    m.setText("EDIT2", "");
    for (const char* name : {"EDIT34", "EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11", "EDIT12", "EDIT13", "EDIT15",
                             "EDIT4", "EDIT5", "EDIT9", "EDIT14", "EDIT3"})
        m.control(name).clearSelection();
    plat::Control& list = m.control("LIST1");
    if (list.count() > 0) list.setIndex(-1);
    // The hint and the help marks may have been painted over.
    DRAW_UPDATE_HINT(m);
    DRAW_HELP_MARKS(m);
    m.setInputMethod(false);
    m.takeFocus();
}

void SETID(plat::FormWindow& form, bool closeBoxOn) { form.setCloseBoxEnabled(closeBoxOn); }

void redirectFocusToWindow(plat::FormWindow& form, const std::string& controlName)
{
    plat::FormWindow* f = &form;
    form.on(controlName + "_SETFOCUS", [f] { f->takeFocus(); });
}

void installFocusRedirects(plat::FormWindow& form)
{
    for (const FocusRedirect& r : kFocusRedirects)
        if (form.formName() == r.form && form.hasControl(r.control)) redirectFocusToWindow(form, r.control);
}

}  // namespace korvel
