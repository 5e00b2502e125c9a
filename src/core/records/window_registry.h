#pragma once
// The open windows of the program, owned by the Session: one slot per form,
// empty while that window is not open (a slot empties itself when its window
// is destroyed). A window reaches another through its slot and the controls
// by name, without knowing the other window's class.
#include <QPointer>

#include "platform/form_window.h"

namespace korvel {

struct WindowRegistry {
    QPointer<plat::FormWindow> MAINFORM_OBJECT;  // main window
    QPointer<plat::FormWindow> FORM2_OBJECT;     // graph window
    QPointer<plat::FormWindow> FORM3_OBJECT;     // evaluation window
    QPointer<plat::FormWindow> FORM4_OBJECT;     // bootstrap progress, live while a bootstrap runs
    QPointer<plat::FormWindow> FORM6_OBJECT;     // predicted values
    QPointer<plat::FormWindow> FORM7_OBJECT;     // accuracy by the regression line
    QPointer<plat::FormWindow> FORM8_OBJECT;     // accuracy by the structural relationship
    QPointer<plat::FormWindow> FORM9_OBJECT;     // help window
    QPointer<plat::FormWindow> FORM11_OBJECT;    // hover explanation
    QPointer<plat::FormWindow> FORM12_OBJECT;    // print preview of the graph window's pages
    QPointer<plat::FormWindow> FORM13_OBJECT;    // title and remarks of a report page
    QPointer<plat::FormWindow> FORM14_OBJECT;    // print preview of the accuracy and evaluation pages

    // The window in `slot` as its own class; null while not open or of
    // another class.
    template <class Window>
    static Window* as(const QPointer<plat::FormWindow>& slot)
    {
        return qobject_cast<Window*>(slot.data());
    }
};

}  // namespace korvel
