#pragma once
// The accuracy windows: predicted values (FORM6, over the main window), and
// accuracy by the regression line (FORM7) and by the structural relationship
// (FORM8), both over the evaluation window.
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/form_window.h"
#include "present/plot/accuracy_layout.h"
#include "ui_FORM6.h"
#include "ui_FORM7.h"
#include "ui_FORM8.h"

namespace present {
class MainWindow;
}  // namespace present
namespace records {
struct Session;
}  // namespace records

namespace windows::accuracy {

using present::MainWindow;
using records::Session;

// What the three windows share: the main window and its session, the window
// they cover, and the drawing surface.
class AccuracyWindow : public platform::FormWindow {
public:
    AccuracyWindow(MainWindow& main, platform::FormWindow& parent);
    ~AccuracyWindow() override;

    MainWindow& m;
    Session& s;
    // The window this one covers while it is open.
    QPointer<platform::FormWindow> parentWindow;

    platform::Canvas& canvas();

private:
    std::unique_ptr<platform::SurfaceCanvas> canvas_;
};

class PredictionWindow : public AccuracyWindow {
public:
    PredictionWindow(MainWindow& main, platform::FormWindow& parent);
    Ui::FORM6 ui;
};

// FORM7 and FORM8: one class per form, one behaviour chosen by `form`.
class LevelWindow : public AccuracyWindow {
public:
    LevelWindow(MainWindow& main, platform::FormWindow& parent, present::plot::AccuracyForm form);
    const present::plot::AccuracyForm form;
};

class RegressionAccuracyWindow : public LevelWindow {
public:
    RegressionAccuracyWindow(MainWindow& main, platform::FormWindow& parent);
    Ui::FORM7 ui;
};

class RelationAccuracyWindow : public LevelWindow {
public:
    RelationAccuracyWindow(MainWindow& main, platform::FormWindow& parent);
    Ui::FORM8 ui;
};

// The main window's opener of the predicted values (BUTTON31).
void installAccuracyHandlers(MainWindow& m);
void BUTTON31_ON(MainWindow& m);

// The evaluation window's openers of FORM7 (BUTTON72) and FORM8 (BUTTON36),
// which it asks for through the navigator, with its scale check (the form
// that re-shows only the interval boxes) and its tidy-up.
struct EvalWindowHooks {
    std::function<void()> scaleCheck;
    std::function<void()> tidy;
};
void openLevelWindow(MainWindow& m, platform::FormWindow& form3, const EvalWindowHooks& hooks,
                     present::plot::AccuracyForm form);

// The gate of a window's number boxes `boxes` (the decision levels, the
// values to predict): a command of the window, a close request and the
// Enter of one of them first take what the user left in the others without
// Enter, each by `take(box, text)`, which judges it as the box's own Enter
// would but moves no focus. Every write of the program into one of the
// boxes leaves nothing pending there.
void gateNumberBoxes(AccuracyWindow& w, std::vector<std::string> boxes,
                     std::function<void(const std::string& box, const std::string& text)> take);

// An entry box that gets the focus: input method off, its whole text selected.
void entryBoxFocus(platform::FormWindow& w, const char* box);
// Unloads FORM7 or FORM8 and gives the evaluation window back.
void returnFromLevelWindow(LevelWindow& w);

}  // namespace windows::accuracy
