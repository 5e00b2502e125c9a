#pragma once
// The main window's two direct printouts: the results sheet (BUTTON52) and
// the data listing (BUTTON5), drawn in 0.1 mm from the paper's corner on an
// A4 portrait page.
#include "report/page_device.h"

namespace korvel {

class MainForm;

// What both printouts ask of the print job.
report::PaperSetup directPrintSetup();

void BUTTON52_ON(MainForm& m);
void BUTTON5_ON(MainForm& m);
void installDirectPrintHandlers(MainForm& m);

}  // namespace korvel
