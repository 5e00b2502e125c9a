#pragma once
// What every window does alike with its frame: the close box, display-only
// boxes that hand the focus back to their window, and a window taken down.
#include <QPointer>

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class FormWindow;
struct Event;
}

namespace present {

// Close box of a window on or off (every close request still reaches QUERYCLOSE).
void SETID(platform::FormWindow&, bool closeBoxOn);
// A window whose RETURN is the only way back, which gives the covered window
// back: its frame offers no close, minimise or maximise box, it comes back
// should a window manager minimise it all the same, and a close request
// from outside is refused.
void leaveOnlyByOwnButtons(platform::FormWindow&);
// Gives the keyboard focus of `form` to the window itself whenever the
// display-only box `controlName` receives it.
void redirectFocusToWindow(platform::FormWindow& form, const std::string& controlName);
// Every display-only box of `form` that hands its focus back (by form name).
void installFocusRedirects(platform::FormWindow& form);
// Whether `event` is a command of the window: a button, option or menu
// command pressed (<NAME>_ON), or a choice made in a list (<COMBO>_CHANGE).
// A focus move, a click on the window and a key in a box are none.
bool isCommand(platform::FormWindow& form, const std::string& event);
// The box whose Enter the event `e` is: the change of a box `isEnterBox`
// takes whose text holds the line break the user's Enter put there. Empty
// for any other event (a key, a command, a focus move).
std::string enteredBox(platform::FormWindow& form, const platform::Event& e,
                       const std::function<bool(std::string_view)>& isEnterBox);
std::string enteredBox(platform::FormWindow& form, const platform::Event& e, std::span<const char* const> boxes);
// Unloads a result window from code (no close request) and forgets it.
void unloadWindow(QPointer<platform::FormWindow>& w);

}  // namespace present
