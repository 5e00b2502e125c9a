#pragma once
// The busy pointer over a window for the life of the guard, given back
// however the work ends (a return, a refusal or an error). This is the only
// way the program shows it: a window has no other switch for its pointer, so
// no command can leave it busy.
//
// Guards do not count: like the pointer itself, the last word wins. A guard
// that ends, or one that lets go early, shows the arrow again even while an
// outer guard of the same window still lives.
#include <QPointer>

#include "platform/form_window.h"

namespace platform {

class BusyPointer {
public:
    explicit BusyPointer(FormWindow& form) : form_(&form) { form.setBusyCursor(true); }
    ~BusyPointer() { release(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    // The arrow back now (before a message box, say); the guard is then done.
    // A window closed meanwhile is left alone.
    void release()
    {
        if (form_) form_->setBusyCursor(false);
        form_ = nullptr;
    }

private:
    QPointer<FormWindow> form_;
};

// The arrow over `form` now, whichever guard holds it busy: for the shared
// endings (a failed write, a cancelled command) that speak to the user
// before the command that showed the pointer has ended.
inline void normalPointer(FormWindow& form) { form.setBusyCursor(false); }

}  // namespace platform
