#pragma once
// The title and remarks window FORM13: the two lines a report page prints
// and their size, kept in the data set's title side file.
#include <memory>

#include "platform/canvas.h"
#include "platform/form_window.h"
#include "present/file_text.h"
#include "core/records/session.h"
#include "ui_FORM13.h"

namespace windows::preview {

class TitleWindow : public platform::FormWindow {
public:
    TitleWindow(records::Session& s, QWidget* owner);
    ~TitleWindow() override;
    records::Session& s;
    Ui::FORM13 ui;
    platform::SurfaceCanvas& canvas();
    // The lines told at the gate for a character the title file cannot hold.
    present::UnheldTextsTold linesTold;

private:
    std::unique_ptr<platform::SurfaceCanvas> canvas_;
};

// FORM13 for the page on show (PAGE_NO), created when it is not open; its
// start runs at creation. The caller makes it top-most and visible.
TitleWindow* openTitleWindow(records::Session& s);

void FORM13_START(TitleWindow& w);
// Stores the page's lines and size, redraws the page and gives the input
// back to the preview; the window then closes.
void FORM13_QUERYCLOSE(TitleWindow& w);

}  // namespace windows::preview
