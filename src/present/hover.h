#pragma once
// The one-line explanation pop-up FORM11: it names the help topic of a "？"
// button the pointer comes near, or gives the verdict of the Pearson or
// Spearman test beside the "?" marks of the main window.
#include <optional>
#include <string>

#include "platform/form_window.h"
#include "ui_FORM11.h"

namespace platform {
class Canvas;
}

namespace present {

class MainWindow;

// The windows that show explanations.
enum class HoverWindow { Main, Graph, Eval };

class HoverPopup : public platform::FormWindow {
public:
    // Created hidden, top-most, without title bar; `width` is the outer width.
    HoverPopup(MainWindow& m, int width);

    Ui::FORM11 ui;
    std::string shownText;  // the line written on it, empty when none
    bool blue = false;
};

// Outer height of the pop-up, and the raised double frame drawn inside it
// (the pop-up has no title bar, so the frame is its own drawing).
inline constexpr int kHoverPopupHeight = 22;
inline constexpr int kHoverPopupFrame = 3;

// Pointer moves of the three windows (client pixels).
void MAINFORM_MOUSEMOVE(MainWindow&, double x, double y);
void FORM2_MOUSEMOVE(MainWindow&, double x, double y);
void FORM3_MOUSEMOVE(MainWindow&, double x, double y);
// The one routine behind the three.
void hoverMove(MainWindow&, HoverWindow, double x, double y);
void MAINFORM_RESIZE(MainWindow&);

// The verdict line of a "?" mark ("Pearson" or "Spearman"), or none when the
// pop-up stays empty.
std::optional<std::string> markVerdict(const std::string& who, double coefficient, const std::string& label);

// Background, frame and text of a pop-up of the given outer width.
void drawHoverPopup(platform::Canvas&, int width, const std::string& text, bool blue);

// Removes the explanation pop-up FORM11 when it is shown; most command
// handlers of the three main windows do this before they act.
void unloadHoverPopup(MainWindow&);

}  // namespace present
