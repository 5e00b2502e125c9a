#pragma once
// The main window MAINFORM: its controls from the form description and the
// shared records it works on. The windows it opens are kept in the session's
// registry; shell/main_window.h builds it with its handlers.
#include <QPointer>

#include <memory>
#include <set>
#include <string>

#include "platform/canvas.h"
#include "platform/form_window.h"
#include "present/navigator.h"
#include "core/records/session.h"
#include "ui_MAINFORM.h"

namespace korvel {

// What the main window's scale check keeps between its runs: a check already
// running (so a focus move inside it does not start a second), the refusal
// messages shown so far, and the boxes whose next focus event is consumed.
struct ScaleCheckState {
    int depth = 0;
    int messages = 0;
    std::set<std::string> quietFocus;
};

class MainForm : public plat::FormWindow {
    Q_OBJECT
public:
    // The window alone, registered as the session's main window; its
    // handlers are installed by buildMainForm.
    explicit MainForm(Session& session);
    ~MainForm() override;

    Session& s;
    Ui::MAINFORM ui;

    // Drawing on the window's persistent surface, in client pixels.
    plat::SurfaceCanvas& canvas();

    // Where a command that ends in another window or family asks for it;
    // set by buildMainForm.
    std::unique_ptr<Navigator> navigator;
    Navigator& nav() { return *navigator; }

    ScaleCheckState scaleCheck;
    // Blocks the indicator panel shows; only the progress panel's routines
    // change it.
    int progressBlocksShown = 0;

    // Text of a control, as the handlers read it ("\r\n" for line breaks).
    std::string text(const std::string& name) { return control(name).text(); }
    void setText(const std::string& name, const std::string& t) { control(name).setText(t); }

private:
    std::unique_ptr<plat::SurfaceCanvas> canvas_;
};

}  // namespace korvel
