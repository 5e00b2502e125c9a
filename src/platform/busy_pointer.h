#pragma once
// The busy pointer over a window for the life of the guard, given back
// however the work ends (a return, a refusal or an error).
#include "platform/form_window.h"

namespace plat {

class BusyPointer {
public:
    explicit BusyPointer(FormWindow& form) : form_(form) { form_.setBusyCursor(true); }
    ~BusyPointer() { form_.setBusyCursor(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    FormWindow& form_;
};

}  // namespace plat
