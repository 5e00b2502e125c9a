#pragma once
// Fonts and captions that a window's start sets on its controls, from a
// table of rows. Fonts of controls live in their style sheets, as the form
// descriptions give them (font sizes are pixel heights).
#include <span>

namespace platform {

class Control;
class FormWindow;

void setControlFont(Control& c, const char* face, int pixels, bool bold = false);

struct Caption {
    const char* control;
    const char* face;
    int size;
    const char* text;  // nullptr: the text stays
};

// Every row in order; a row whose control is missing or fails is passed
// over and the next one runs.
void setCaptions(FormWindow& form, std::span<const Caption> rows);

}  // namespace platform
