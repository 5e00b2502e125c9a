#pragma once
// The accuracy and evaluation report pages (7 to 11): their preview
// routines and print modules, put into the report tables at start-up.

namespace report {

// Installs every page of this folder: its routine into the page slot table
// and its print module into the print module table. A slot or module that
// already holds one keeps it.
void installAccuracyPages();

}  // namespace report
