#pragma once
// One plot's scale (../shared/DESIGN.md, "one scale per plot"): the value a
// plot of the graph or evaluation window is drawn with, that its boxes show,
// that its check bounds (from the pairs it was made for), that a refusal
// puts back and that the side file stores. The shared records of
// these (the guides DIFF_X_MAX_GUIDE and the rest, LAST_SCALE_TEXT, the
// stored fields) are written from it; no window reads them back.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace records {

// The boxes a plot's scale can have: the minimum and interval of a linear X
// axis, the interval of a symmetric Y axis.
enum class ScaleBox { XMin, XInterval, YInterval };
inline constexpr ScaleBox kScaleBoxes[] = {ScaleBox::XMin, ScaleBox::XInterval, ScaleBox::YInterval};

struct PlotScale {
    struct Box {
        std::string name;    // the control that shows it ("EDIT20"); empty: the plot has no such box
        std::string text;    // the value as the box shows it, trimmed: its last accepted state
        bool typed = false;  // the user's (entered, or left in the box and accepted), else the program's
    };
    std::array<Box, 3> boxes{};  // by ScaleBox
    int xDivisions = 0, yDivisions = 0;
    int decimals = 0;
    // The pairs it is drawn with, as its window's guides show them: the
    // smallest and largest value on the X axis (pair means, Xi), the largest
    // size on the Y axis (difference, residual). The bounds of its boxes and
    // the "too small" rule come from these.
    double xLow = 0, xHigh = 0, yLargest = 0;

    Box& operator[](ScaleBox b) { return boxes[static_cast<std::size_t>(b)]; }
    const Box& operator[](ScaleBox b) const { return boxes[static_cast<std::size_t>(b)]; }
    // The box shown in the control `name`, or null.
    Box* box(std::string_view name);
    const Box* box(std::string_view name) const;
    // A drawn value as its box is to show it: a text other than the one
    // accepted is the program's; the same text keeps whose it was.
    void show(ScaleBox b, const std::string& text);
};

// A window's two plots, the difference plot and the residual plot.
struct WindowScales {
    PlotScale difference, residual;
    PlotScale::Box* box(std::string_view name);
    const PlotScale::Box* box(std::string_view name) const;
    // What each box holds, typed or not, as the program chose it.
    void forgetTyped();
};

// The scales of a window that shows a reduced view (the pairs kept after a
// rejection): the view's own, and those of all pairs kept aside at the
// rejection, which are the data set's.
struct ViewScales {
    WindowScales shown;
    std::optional<WindowScales> allPairs;  // while the reduced view is shown
    // The text the side file stores for the box `name` that shows `text`:
    // in the reduced view, a box that shows what the view chose stands for
    // what all pairs had; a value the user put there is his.
    std::string storedText(std::string_view name, const std::string& text) const;
    // The reduced view ends: every box the user did not set there takes back
    // the value of all pairs.
    void leaveReducedView();
};

}  // namespace records
