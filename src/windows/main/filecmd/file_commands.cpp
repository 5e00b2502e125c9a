// The file commands of the main window, registered with the window.
#include "windows/main/filecmd/file_commands.h"

#include "windows/main/form/main_form.h"

namespace windows::main::filecmd {

using windows::main::form::MainForm;

void installFileHandlers(MainForm& m)
{
    m.on("BUTTON2_ON", [&m] { BUTTON2_ON(m); });
    m.on("BUTTON3_ON", [&m] { BUTTON3_ON(m); });
    m.on("BUTTON28_ON", [&m] { BUTTON28_ON(m); });
}

}  // namespace windows::main::filecmd
