#pragma once
// What the data-entry commands paint on the main window, on any canvas.
#include "platform/canvas.h"

namespace korvel::data {

// The paste panel with its label, the data-list hint panel and the λ caption,
// as a new data set shows them.
void drawEntryLabels(plat::Canvas& c);

}  // namespace korvel::data
