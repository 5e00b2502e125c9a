#pragma once
// Long commands: while one runs, the busy pointer shows, the user's mouse and
// keyboard input is held back from every window (repaints and timers go on),
// and only the Z key is watched so that the loop can be cancelled.
#include <functional>

class QEvent;

namespace platform {

class LongWork {
public:
    LongWork();
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;
};

// Mouse, keyboard, wheel, touch and shortcut events: what the user sends.
bool isUserInputEvent(const QEvent* e);

// True while a LongWork guard (or a wait for another program) holds input back.
bool inputHeldBack();

// True when Z is held down now or was pressed since the last call.
bool zPressed();

// Lets repaints and timers through, then tells whether the user asks to cancel
// (Z, or the injected predicate). Long loops call it on every pass.
bool pumpForCancel();
// The same, calling `beforeEvents` just before events are let through, so a
// loop draws its progress only when it can be seen.
bool pumpForCancel(const std::function<void()>& beforeEvents);

// Tells the polls that every window was just brought up to date (a pause
// flushes them): the next pass of events is due an interval from now, not
// from the last pass, which would only repaint what was just flushed.
void noteWindowsFlushed();

// Tests decide cancellation themselves; an empty function restores the Z key.
// Returns the predicate it replaces.
std::function<bool()> setCancelPredicate(std::function<bool()> fn);

// Nesting-safe hold of user input without the busy pointer (used while waiting
// for another program).
class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;
};

}  // namespace platform
