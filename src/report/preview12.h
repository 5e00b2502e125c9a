#pragma once
// The print preview FORM12 of the graph window's report pages 1 to 6.
#include "report/preview_window.h"
#include "ui_FORM12.h"

namespace report {

class Form12 : public PreviewForm {
public:
    Form12(korvel::Session& s, QWidget* owner);
    Ui::FORM12 ui;
};

// Creates FORM12 when it is not open; its start runs at creation. The
// opener then makes it top-most and visible and puts itself aside.
Form12& openForm12(korvel::Session& s);

void FORM12_START(Form12& w);
// The page buttons: the option controls the page offers, the other page
// buttons, the title button's caption, PAGE_NO and the page drawn.
void showForm12Page(Form12& w, int page);

}  // namespace report
