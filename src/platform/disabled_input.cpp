#include "platform/disabled_input.h"

#include "platform/form_window.h"
#include "platform/long_work.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace platform {

namespace {

FormWindow* formOf(QObject* o)
{
    if (auto* w = qobject_cast<QWidget*>(o)) return qobject_cast<FormWindow*>(w->window());
    for (FormWindow* f : FormWindow::allWindows())
        if (f->windowHandle() && static_cast<QObject*>(f->windowHandle()) == o) return f;
    return nullptr;
}

// A window that takes no input (disabled, busy, held back) gets none from the
// user, while its controls keep their look and the windows it owns stay usable.
class DisabledInput : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool close = e->type() == QEvent::Close && e->spontaneous();
        if (!close && !isUserInputEvent(e)) return false;
        FormWindow* f = formOf(o);
        if (!f || f->takesInput()) return false;
        e->ignore();
        return true;
    }
};

}  // namespace

void ensureDisabledInputFilter()
{
    static DisabledInput* filter = [] {
        auto* d = new DisabledInput;
        qApp->installEventFilter(d);
        return d;
    }();
    (void)filter;
}

}  // namespace platform
