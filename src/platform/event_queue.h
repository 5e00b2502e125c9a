#pragma once
// The one event queue of the program, inside the platform: forms post their
// events to it and run handlers through it, so handlers never nest.
#include "platform/form_window.h"

#include <functional>
#include <string>

namespace platform::events {

// Hands an event to its form's handler: at once when no handler runs, else
// after the running one returns. An event of the user's (`user`) is dropped
// instead when the form takes no input by then. `then`, when given, is told
// the event as the handler left it (a close request refused or not), once
// the handler has run to its end; not when the gate ended the event.
void post(FormWindow* form, Event ev, bool user = false, std::function<void(const Event&)> then = {});

// Runs `fn` as a handler of `form` at once, also inside another handler.
// Events raised meanwhile are handed out when the outermost handler returns.
// False when the handler ended in an error, which the user has been told.
bool runHandler(FormWindow* form, const Handler& fn, Event& ev);

}  // namespace platform::events
