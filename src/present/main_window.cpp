#include "present/main_window.h"

#include "core/numeric/text.h"

namespace present {

MainWindow::~MainWindow() = default;

platform::SurfaceCanvas& MainWindow::canvas()
{
    // The surface is replaced when the client area is resized; follow it.
    if (!canvas_ || &canvas_->surface() != &surface()) canvas_ = std::make_unique<platform::SurfaceCanvas>(surface());
    return *canvas_;
}

void MainWindow::noteTitleInForce(const std::string& name, const std::string& t)
{
    struct Title {
        const char *box, *heading, *fallback;
    };
    static constexpr Title kTitles[] = {{"EDIT6", "EDIT9", "X-axis"}, {"EDIT11", "EDIT14", "Y-axis"}};
    for (size_t axis = 0; axis < 2; ++axis) {
        const Title& title = kTitles[axis];
        if (name != title.box && name != title.heading) continue;
        const std::string shown = numeric::trim(t);
        s.mainGraph.titlesInForce[axis] = shown.empty() ? title.fallback : shown;
    }
}

}  // namespace present
