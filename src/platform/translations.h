#pragma once
// Qt's own texts (the standard buttons of the boxes, the file and print
// dialogs and their questions) in the program's language.

namespace platform {

// Installs Qt's Japanese catalogue from Qt's translations folder on the
// application. Call once the application exists; a later call keeps the one
// installed. False when no catalogue is found there: Qt's texts then stay as
// Qt has them, and the program goes on.
bool installQtTranslations();

}  // namespace platform
