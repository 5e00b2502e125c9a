#pragma once
// The main window's two direct printouts: the results sheet (BUTTON52) and
// the data listing (BUTTON5), drawn in 0.1 mm from the paper's corner on an
// A4 portrait page.
#include "present/pages/page_device.h"

#include <string_view>

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace windows::main::print {

using windows::main::form::MainForm;

// What both printouts ask of the print job.
present::pages::PaperSetup directPrintSetup();
// The same proposing "<data name>_<part>.pdf" for a PDF.
present::pages::PaperSetup directPrintSetup(const MainForm& m, std::string_view part);

void BUTTON52_ON(MainForm& m);
void BUTTON5_ON(MainForm& m);
void installDirectPrintHandlers(MainForm& m);

}  // namespace windows::main::print
