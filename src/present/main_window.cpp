#include "present/main_window.h"

namespace present {

MainWindow::~MainWindow() = default;

platform::SurfaceCanvas& MainWindow::canvas()
{
    // The surface is replaced when the client area is resized; follow it.
    if (!canvas_ || &canvas_->surface() != &surface()) canvas_ = std::make_unique<platform::SurfaceCanvas>(surface());
    return *canvas_;
}

}  // namespace present
