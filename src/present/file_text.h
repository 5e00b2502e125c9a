#pragma once
// Boxes whose text goes into a code page 932 file (the titles, the chart
// title, the lines of a page's title or remarks). A character the files hold
// as another is shown as they hold it (the micro sign as the Greek μ) at
// once; one they cannot hold stays in the box as typed, and is told with a
// word that names it at the window's gate (the box's Enter, or the window's
// next command), never at its key: a box at a key would take the keys
// typed after it. Nothing is ever written as "?" behind the user's back.
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class FormWindow;
struct Event;
}  // namespace platform

namespace present {

// "BAD DATA" for a character the files cannot hold.
std::string unheldCharacterText(const std::string& character);

// The texts of a window's file-text boxes that its gate has told of a
// character the files cannot hold: each is told once for the keys that left
// it there (a key typed since makes it the user's to be told again, whatever
// it reads), and a command that refuses to store it does not tell it twice.
class UnheldTextsTold {
public:
    // Whether the gate should tell `box`, and if so, that it is told.
    bool toTell(const std::string& box, bool entered);
    void keyed(const std::string& box) { told_.erase(box); }
    // Told by the gate of the act under way.
    bool justTold(const std::string& box) const { return justTold_.count(box) > 0; }
    void newAct() { justTold_.clear(); }

private:
    std::set<std::string> told_;
    std::set<std::string> justTold_;
};

// The change of a file-text box `box` of `w`, before its handler looks at
// it: true when the box holds only characters the files hold (its handler
// goes on), false when it holds one they cannot (its handler stores and
// commits nothing). Nothing is said here: the gate tells it, and a key
// typed makes it the gate's to tell again. An Enter's line break goes out
// again, the rest stays as typed.
bool screenFileText(platform::FormWindow& w, UnheldTextsTold& told, const std::string& box);

// At a window's gate, for an act that takes what the user left in its boxes
// (a command, a close request, an Enter): each of `boxes` that holds a
// character the files cannot hold is told, naming its first such character,
// once for the keys that left it there; the box being Entered (`entered`) is
// told at each of its Enters, the focus left in it. The act goes on, as
// after a scale box's refusal, with the title in force.
void tellUnheldTexts(platform::FormWindow& w, UnheldTextsTold& told, std::span<const char* const> boxes,
                     std::string_view entered = {});
// The same for a gate that is asked of every event `e`: only a command, a
// close request, the Enter of one of `boxes` or of one of `enterBoxes` (the
// window's other boxes whose Enter is a command) tells.
void tellUnheldAtGate(platform::FormWindow& w, UnheldTextsTold& told, const platform::Event& e,
                      std::span<const char* const> boxes, std::span<const char* const> enterBoxes);

// The value in force of such a box, which every heading, copy, file and page
// takes: what the box holds, unless it holds a character the files cannot
// hold; then `committed`, the value last taken from it. Nothing of a refused
// text is ever taken, not even the characters before the refused one.
std::string textInForce(std::string_view typed, std::string_view committed);

// For a command that is to store the box's text: false when the box holds a
// character the files cannot hold; the user is told (unless the command's
// gate has just told it) and the box takes the focus, so that the command
// can end and leave the text to be mended.
bool heldForStoring(platform::FormWindow& w, UnheldTextsTold& told, const std::string& box);

}  // namespace present
