#include "windows/main/form/main_form.h"

namespace korvel {

MainForm::MainForm(Session& session) : s(session)
{
    setupForm(ui);
    setWindowTitle(QStringLiteral("The KORVEL_SUITE"));
    s.windows.MAINFORM_OBJECT = this;
}

MainForm::~MainForm() = default;

plat::SurfaceCanvas& MainForm::canvas()
{
    // The surface is replaced when the client area is resized; follow it.
    if (!canvas_ || &canvas_->surface() != &surface())
        canvas_ = std::make_unique<plat::SurfaceCanvas>(surface());
    return *canvas_;
}

}  // namespace korvel
