#pragma once
// The open windows of the program, owned by the Session: one slot per form,
// empty while that window is not open (a slot empties itself when its window
// is destroyed). A window reaches another through its slot and the controls
// by name, without knowing the other window's class.
#include <QPointer>

#include "platform/form_window.h"

namespace records {

struct WindowRegistry {
    QPointer<platform::FormWindow> MAINFORM_OBJECT;  // main window
    QPointer<platform::FormWindow> FORM2_OBJECT;     // graph window
    QPointer<platform::FormWindow> FORM3_OBJECT;     // evaluation window
    QPointer<platform::FormWindow> FORM4_OBJECT;     // bootstrap progress, live while a bootstrap runs
    QPointer<platform::FormWindow> FORM6_OBJECT;     // predicted values
    QPointer<platform::FormWindow> FORM7_OBJECT;     // accuracy by the regression line
    QPointer<platform::FormWindow> FORM8_OBJECT;     // accuracy by the structural relationship
    QPointer<platform::FormWindow> FORM9_OBJECT;     // help window
    QPointer<platform::FormWindow> FORM11_OBJECT;    // hover explanation
    QPointer<platform::FormWindow> FORM12_OBJECT;    // print preview of the graph window's pages
    QPointer<platform::FormWindow> FORM13_OBJECT;    // title and remarks of a report page
    QPointer<platform::FormWindow> FORM14_OBJECT;    // print preview of the accuracy and evaluation pages

    // The window in `slot` as its own class; null while not open or of
    // another class.
    template <class Window>
    static Window* as(const QPointer<platform::FormWindow>& slot)
    {
        return qobject_cast<Window*>(slot.data());
    }
};

}  // namespace records
