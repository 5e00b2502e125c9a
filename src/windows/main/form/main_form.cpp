/*
 * Sets up the main window's controls, title and frame, then registers it in the session once the
 * controls exist.
 */
#include "windows/main/form/main_form.h"

namespace windows::main::form {

using present::MainWindow;
using records::Session;

MainForm::MainForm(Session& session) : MainWindow(session)
{
    setupForm(ui);
    setWindowTitle(QStringLiteral("The KORVEL_SUITE"));
    setFrameBoxes(FrameBoxes::MinimiseAndClose);
    s.windows.MAINFORM_OBJECT = this;
}

MainForm::~MainForm() = default;

}  // namespace windows::main::form
