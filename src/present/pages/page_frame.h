#pragma once
// What every report page shares: the page area of a preview with its sheet
// and shadow, the file-name line, and the settings the pages read again.
#include <string>

#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "core/records/session.h"
#include "present/pages/page_write_back.h"

namespace present::pages {

// On a preview: the white page area with its bevel rings, the sheet outline
// and its shadow, in one-pixel lines (the pen width is left as it was); the
// sheet is given back for PAGE_FRAME_*. Paper has no sheet: nothing is
// drawn and nothing given.
std::optional<PageFrame> drawPreviewSurround(platform::Canvas& c, const PageDevice& row);

// "FILE NAME ： <name>.CSV" at the row's place, when printing the file name
// is on and the name is not blank. When it draws, the font and text colour
// stay set; otherwise they are untouched.
void drawFileNameLine(platform::Canvas& c, const PageDevice& row, int printFileName, const std::string& dataName);

// The number of divisions of the main graph (field 7 of the data set's
// settings side file) read again for the settings; nothing from a missing
// file, or one without a complete record.
std::optional<std::string> mainDivisionsReadAgain(const records::Session& s);

}  // namespace present::pages
