#pragma once
// Boxes whose text goes into a code page 932 file (the titles, the chart
// title, the lines of a page's title or remarks). A character the files hold
// as another is shown as they hold it (the micro sign as the Greek μ) at
// once; one they cannot hold is refused where it is typed or pasted, with a
// word that names it, and the box keeps what the user typed until it is
// mended. Nothing is ever written as "?" behind the user's back.
#include <string>
#include <string_view>

namespace platform {
class FormWindow;
}  // namespace platform

namespace present {

// "BAD DATA" for a character the files cannot hold.
std::string unheldCharacterText(const std::string& character);

// The change of a file-text box `box` of `w`, before its handler looks at
// it: true when the box holds only characters the files hold (its handler
// goes on), false when it holds one they cannot (its handler stores and
// commits nothing). The user is told when a typed or pasted character brings
// a new such character into the box, and at every Enter while one is in it;
// the Enter's line break goes out again, the rest stays as typed.
bool screenFileText(platform::FormWindow& w, const std::string& box);

// The value in force of such a box, which every heading, copy, file and page
// takes: what the box holds, unless it holds a character the files cannot
// hold; then `committed`, the value last taken from it. Nothing of a refused
// text is ever taken, not even the characters before the refused one.
std::string textInForce(std::string_view typed, std::string_view committed);

// For a command that is to store the box's text: false when the box holds a
// character the files cannot hold; the user is told and the box takes the
// focus, so that the command can end and leave the text to be mended.
bool heldForStoring(platform::FormWindow& w, const std::string& box);

}  // namespace present
