#pragma once
// Qt's own texts (the standard buttons of the boxes, the file and print
// dialogs and their questions, the file types of the file dialog) in the
// program's language. The file dialog's sizes and dates follow the default
// locale set here through the program's own dialog (platform/dialogs.cpp),
// since Qt writes them in the desktop's.

namespace platform {

// Makes Japanese the program's default locale and installs Qt's Japanese
// catalogue from Qt's translations folder on the application. Call once the
// application exists; a later call keeps the one installed. False when no
// catalogue is found there: Qt's texts then stay as Qt has them, and the
// program goes on. The program's own figures and files never go through
// the locale: they format by the program's number rules.
//
// Test hook: with KORVEL_LANGUAGE_LOG=<file>, the program writes there, one
// a line, the default locale's name and Qt's caption of the Cancel button as
// it started with them (tests run the real programs and read it).
bool installQtTranslations();

}  // namespace platform
