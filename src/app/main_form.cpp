/*
 * Builds the main window from its form description, has the modules attach their handlers, and
 * supplies a canvas for drawing on its surface.
 */
#include "app/main_form.h"

#include "app/procedures.h"

namespace korvel {

MainForm::MainForm(Session& session) : s(session)
{
    setupForm(ui);
    setWindowTitle(QStringLiteral("The KORVEL_SUITE"));
    installShellHandlers(*this);
    installMonitorHandlers(*this);
    installGraphParamHandlers(*this);
    installEntryHandlers(*this);
    installFileHandlers(*this);
    installCalcHandlers(*this);
    installHelpHandlers(*this);
    installGraphWindowHandlers(*this);
}

MainForm::~MainForm() = default;

// Surfaces are compared by address. A later call may destroy the canvas returned earlier, so fetch
// it anew instead of keeping the reference.
plat::SurfaceCanvas& MainForm::canvas()
{
    // The surface is replaced when the client area is resized; follow it.
    if (!canvas_ || &canvas_->surface() != &surface())
        canvas_ = std::make_unique<plat::SurfaceCanvas>(surface());
    return *canvas_;
}

}  // namespace korvel
