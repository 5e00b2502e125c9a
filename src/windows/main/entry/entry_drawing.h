#pragma once
// What the data-entry commands paint on the main window, on any canvas.
#include "platform/canvas.h"

namespace windows::main::entry {

// The paste panel with its label, the data-list hint panel and the λ caption,
// as a new data set shows them.
void drawEntryLabels(platform::Canvas& c);

}  // namespace windows::main::entry
