#pragma once
// One plot's scale (../shared/DESIGN.md, "one scale per plot"): the value a
// plot of the main, graph or evaluation window is drawn with, that its boxes
// show, that its check bounds (from the pairs it was made for), that a
// refusal puts back and that the side file stores. The shared records of
// these (the guides DIFF_X_MAX_GUIDE and the rest, the stored fields) are
// written from it; no window reads them back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace records {

// The boxes a plot's scale can have: the minimum and interval of a linear X
// axis, the interval of a symmetric Y axis; the main window's monitor plot,
// linear on both axes, also has the Y minimum and the maximum each axis
// reaches (shown, never typed).
enum class ScaleBox { XMin, XInterval, YInterval, YMin, XMax, YMax };
inline constexpr ScaleBox kScaleBoxes[] = {ScaleBox::XMin, ScaleBox::XInterval, ScaleBox::YInterval};
inline constexpr ScaleBox kMonitorBoxes[] = {ScaleBox::XMin, ScaleBox::XInterval, ScaleBox::YMin,
                                             ScaleBox::YInterval, ScaleBox::XMax, ScaleBox::YMax};

struct PlotScale {
    // One box's value, the one record every window, writer, plot and
    // printer asks: `text`, the value in force, and `pending`, what the user
    // left in the box without Enter, which none of them reads. A key or a
    // paste sets `pending` (keyed); only a taker of the window judges it,
    // making it `text` or putting `text` back in the box. Every write of the
    // program into the box leaves nothing pending.
    struct Box {
        std::string name;    // the control that shows it ("EDIT20"); empty: the plot has no such box
        std::string text;    // the value in force, trimmed: the box shows it while nothing is pending
        std::optional<std::string> pending;
        // Whose the value in force is: the user's (his Enter of a number, or
        // his text a taker passed, whether or not its number changed), else
        // the program's (the automatic scale, a stored one, a value put in
        // place of his). Every rule that asks whose it is reads this.
        bool typed = false;
        // The user's key or paste has left `boxText` in the box: pending,
        // whatever number it reads, the value in force's included, so that
        // the next taker makes it his.
        void keyed(const std::string& boxText);
    };
    std::array<Box, 6> boxes{};  // by ScaleBox
    int xDivisions = 0, yDivisions = 0;
    // The main window: the division list's entry in force with the texts
    // (-1: none); a refusal puts it back.
    int divisionsEntry = -1;
    int decimals = 0;
    // The pairs it is drawn with, as its window's guides show them: the
    // smallest and largest value on the X axis (pair means, Xi), the largest
    // size on the Y axis (difference, residual). The bounds of its boxes and
    // the "too small" rule come from these.
    double xLow = 0, xHigh = 0, yLargest = 0;
    // The main window: the largest size its X axis was last scaled to hold
    // by a calculation (yLargest the Y axis's), the scale automatic or
    // stored; 0 while its boxes show no scale of a calculation. The boxes
    // keep showing that scale after the data changed (a paste), and its
    // check keeps it within bounds.
    double xLargest = 0;
    // The main window: the data list's revision when a calculation made or
    // took the scale (0, as a list never filled: no data). While the list
    // stands at it the scale is of the pairs it shows; once the list changes
    // it is the scale of the pairs before, until the next calculation.
    std::uint64_t madeFor = 0;

    Box& operator[](ScaleBox b) { return boxes[static_cast<std::size_t>(b)]; }
    const Box& operator[](ScaleBox b) const { return boxes[static_cast<std::size_t>(b)]; }
    // The box shown in the control `name`, or null.
    Box* box(std::string_view name);
    const Box* box(std::string_view name) const;
    // A drawn value as its box is to show it: a text other than the one
    // accepted is the program's; the same text keeps whose it was.
    void show(ScaleBox b, const std::string& text);
    // The boxes emptied for a new data set: no value in force, nobody's,
    // nothing pending.
    void forgetValues();
};

// The main window's monitor plot as nothing has scaled it yet: its boxes
// named, the division list's second entry (" 5").
PlotScale monitorScale();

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
    // The scales of the pairs the window draws next: all pairs' in the
    // reduced view (every drawing but the rejection's own draws them again),
    // else those shown.
    const WindowScales& drawnNext() const { return allPairs ? *allPairs : shown; }
    // The reduced view ends: every box the user did not set there takes back
    // the value of all pairs.
    void leaveReducedView();
};

}  // namespace records
