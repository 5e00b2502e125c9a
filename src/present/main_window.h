#pragma once
// The main window as every other window sees it: the session the program
// works on, the navigator through which a window asks for another window or a
// command of another family, and the window itself (the owner of the other
// windows, and the surface the progress panel is drawn on). The main window's
// form, handlers and layout are its own (windows/main/form/main_form.h).
#include <memory>
#include <string>

#include "core/records/session.h"
#include "platform/canvas.h"
#include "platform/form_window.h"
#include "present/file_text.h"
#include "present/navigator.h"
#include "present/write_failure.h"

namespace present {

using records::Session;

class MainWindow : public platform::FormWindow {
public:
    ~MainWindow() override;

    Session& s;

    // Drawing on the window's persistent surface, in client pixels.
    platform::SurfaceCanvas& canvas();

    // Where a command that ends in another window or family asks for it; set
    // by the program's assembly.
    std::unique_ptr<Navigator> navigator;
    Navigator& nav() { return *navigator; }

    // Blocks the indicator panel shows; only the progress panel's routines
    // change it.
    int progressBlocksShown = 0;

    // The side-file failures told over this window as keys were typed, each
    // told once.
    SideFileFailuresTold sideFileFailuresTold;

    // The axis titles told at the gate for a character the side file cannot
    // hold.
    UnheldTextsTold unheldTitlesTold;

    // Text of a control, as the handlers read it ("\r\n" for line breaks).
    std::string text(const std::string& name) { return control(name).text(); }
    void setText(const std::string& name, const std::string& t)
    {
        control(name).setText(t);
        noteTitleInForce(name, t);
    }

    // The keys typed into an axis-title box have stored its text: that
    // title is the one in force, as one the program put there would be.
    void noteTitleStored(const std::string& name) { noteTitleInForce(name, text(name)); }

protected:
    explicit MainWindow(Session& session) : s(session) {}

private:
    // A title the program puts into an axis-title box (a commit, the titles
    // stored, a new data set's defaults) is the one in force until the next:
    // a text typed since and refused gives way to it.
    void noteTitleInForce(const std::string& name, const std::string& t);

    std::unique_ptr<platform::SurfaceCanvas> canvas_;
};

}  // namespace present
