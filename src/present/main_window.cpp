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
    // Only the title boxes: a heading over the list is a copy, and a reset
    // of the headings alone (a new data set declined) chooses no title.
    struct Title {
        const char *box, *fallback;
    };
    static constexpr Title kTitles[] = {{"EDIT6", "X-axis"}, {"EDIT11", "Y-axis"}};
    for (size_t axis = 0; axis < 2; ++axis) {
        const Title& title = kTitles[axis];
        if (name != title.box) continue;
        const std::string shown = numeric::trim(t);
        s.mainGraph.titlesInForce[axis] = shown.empty() ? title.fallback : shown;
    }
}

}  // namespace present
