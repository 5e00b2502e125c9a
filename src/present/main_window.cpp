#include "present/main_window.h"

namespace korvel {

MainWindow::~MainWindow() = default;

plat::SurfaceCanvas& MainWindow::canvas()
{
    // The surface is replaced when the client area is resized; follow it.
    if (!canvas_ || &canvas_->surface() != &surface())
        canvas_ = std::make_unique<plat::SurfaceCanvas>(surface());
    return *canvas_;
}

}  // namespace korvel
