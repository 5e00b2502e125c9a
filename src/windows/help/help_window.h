#pragma once
// The help window FORM9 and the "？" buttons that open it.
//
// The window shows one topic text in a read-only list and offers two menu
// commands, back and print. It is modal by convention: the window that opened
// it is disabled and out of the top-most band until the help is closed again.
#include <functional>
#include <string>
#include <vector>

#include "platform/form_window.h"
#include "ui_FORM9.h"

namespace platform {
class Canvas;
}

namespace present {
class MainWindow;
}  // namespace present

namespace windows::help {

using present::MainWindow;

class HelpWindow : public platform::FormWindow {
public:
    // Owned by the main window whichever window opened it.
    explicit HelpWindow(MainWindow& m);

    MainWindow& m;
    Ui::FORM9 ui;
};

// One "？" button that opens the help. The buttons differ only in these
// fields; a step left null is skipped.
struct HelpOpener {
    const char* button;                            // e.g. "BUTTON16"; the click is <button>_ON
    int topic;                                     // 1..4
    platform::FormWindow* (*window)(MainWindow&);  // the button's window (null while not open)
    bool (*scaleCheck)(MainWindow&);               // false: a refused value ends the opener
    void (*tidy)(MainWindow&);                     // the window's tidy-up after the check
};

// The row of a button, or null.
const HelpOpener* findHelpOpener(const std::string& button);
// The row that opens a topic (topics below 3 belong to the main window).
const HelpOpener& helpOpenerOfTopic(int topic);
// The click of a "？" button: pop-up away, scale check, tidy-up, then the help.
void HELP_BUTTON_ON(MainWindow&, const HelpOpener&);
// Registers <button>_ON on the button's window; windows built later call it
// for their own "？" button when they are created.
void installHelpOpener(MainWindow&, platform::FormWindow& window, const std::string& button);

// Handlers of the help window.
void FORM9_START(HelpWindow&);
void MODORU_ON(HelpWindow&);
void FORM9_QUERYCLOSE(HelpWindow&, platform::Event&);
void LIST4_SETFOCUS(HelpWindow&);
void INSATU_1_ON(HelpWindow&);

// The look that FORM9_START draws on the window: the engraved note under
// the list, in the window's font.
void drawHelpNote(platform::Canvas&);

// Prints list items as the help printout lays them out (0.1 mm units);
// `nextPage` ends the page and starts the next one.
void drawHelpPrint(platform::Canvas&, const std::vector<std::string>& items, const std::function<void()>& nextPage);

// Help openers and the hover pop-up of the main window.
void installHelpHandlers(MainWindow&);
// Opens the help window on a topic (1..4), owned by `owner`.
void openHelp(MainWindow&, platform::FormWindow& owner, int topic);

}  // namespace windows::help
