#pragma once
// The main window MAINFORM: its controls from the form description, the
// shared records it works on, and the windows it opens.
#include <QPointer>

#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/form_window.h"
#include "state/session.h"
#include "ui_MAINFORM.h"

namespace korvel {

class MainForm : public plat::FormWindow {
    Q_OBJECT
public:
    // Builds the window and installs every module's handlers; START is raised
    // by whoever opens it (open() or the start-up code).
    explicit MainForm(Session& session);
    ~MainForm() override;

    Session& s;
    Ui::MAINFORM ui;

    // Drawing on the window's persistent surface, in client pixels.
    plat::SurfaceCanvas& canvas();

    // Windows opened from here (null while not open).
    QPointer<plat::FormWindow> FORM2_OBJECT;   // graph window
    QPointer<plat::FormWindow> FORM3_OBJECT;   // evaluation window
    QPointer<plat::FormWindow> FORM9_OBJECT;   // help window
    QPointer<plat::FormWindow> FORM11_OBJECT;  // hover explanation
    QPointer<plat::FormWindow> FORM4_OBJECT;   // bootstrap progress, live while a bootstrap runs
    QPointer<plat::FormWindow> FORM6_OBJECT;   // predicted values
    QPointer<plat::FormWindow> FORM7_OBJECT;   // accuracy by the regression line (over FORM3)
    QPointer<plat::FormWindow> FORM8_OBJECT;   // accuracy by the structural relationship (over FORM3)

    // Text of a control, as the handlers read it ("\r\n" for line breaks).
    std::string text(const std::string& name) { return control(name).text(); }
    void setText(const std::string& name, const std::string& t) { control(name).setText(t); }

private:
    std::unique_ptr<plat::SurfaceCanvas> canvas_;
};

}  // namespace korvel
