#pragma once
// The main window MAINFORM: its controls from the form description and the
// shared records it works on. The windows it opens are kept in the session's
// registry; shell/main_window.h builds it with its handlers.
#include <QImage>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "present/main_window.h"
#include "present/scale_bounds.h"
#include "ui_MAINFORM.h"

namespace windows::main::form {

using present::MainWindow;
using records::Session;

// What the main window's scale check keeps between its runs: a check already
// running (so a focus move inside it does not start a second), the refusal
// messages shown so far, the boxes whose next focus event is consumed, the
// size of the data the list shows on each axis, worked out once for a
// revision of its rows. What the user left in a box is the box's own record's
// (records::PlotScale::Box::pending).
struct ScaleCheckState {
    int messages = 0;
    // 「設定した値が小さすぎます。」 of the act now running, told once every box
    // shows the whole new scale: while the act is still to show it
    // (`tooSmallHeld`), a raise only leaves the message owed.
    present::scale::TooSmallTeller tooSmall;
    bool tooSmallHeld = false;
    std::set<std::string> quietFocus;
    std::uint64_t listRevision = 0;
    // The sizes of the values the list shows on each axis; 0 without pairs.
    double listedXSize = 0, listedYSize = 0;
    // The next redraw shows a scale read from the side file: its ends join
    // the sizes the bounds hold.
    bool holdShownScale = false;
};

// Drawings of the static layout that SAKUZU made (main_layout.cpp), kept
// to be put back: each from the surface and canvas state it was drawn over
// to those it gave. The one used last first.
struct KeptLayout {
    struct Drawing {
        QImage drawnOver;
        platform::DrawState stateBefore;
        QImage drawn;
        platform::DrawState stateAfter;
        // Where `drawn` can differ from a surface it is put back on: the
        // areas the layout paints whole, and where it differs from
        // `drawnOver`.
        std::vector<QRect> drawnWhere;
        // Where the layout can draw outside those areas: the surface must
        // be `drawnOver` there for the drawing to be put back.
        std::vector<QRect> drawnOutside;
    };
    std::vector<Drawing> drawings;
    // How many layouts were drawn rather than put back.
    unsigned drawnCount = 0;
};

class MainForm : public MainWindow {
    Q_OBJECT
public:
    // The window alone, registered as the session's main window; its
    // handlers are installed by buildMainForm.
    explicit MainForm(Session& session);
    ~MainForm() override;

    Ui::MAINFORM ui;

    ScaleCheckState scaleCheck;
    KeptLayout keptLayout;
    // The axis titles the monitor plot was drawn with; none while the
    // layout's empty monitor stands there.
    std::optional<std::array<std::string, 2>> monitorTitles;
};

}  // namespace windows::main::form
