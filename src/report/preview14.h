#pragma once
// The print preview FORM14 of the evaluation window's report pages 7 to 11.
#include "report/preview_window.h"
#include "ui_FORM14.h"

namespace report {

class Form14 : public PreviewForm {
public:
    Form14(korvel::Session& s, QWidget* owner);
    Ui::FORM14 ui;
};

// Creates FORM14 when it is not open; its start runs at creation. The
// opener then makes it top-most and visible and puts itself aside.
Form14& openForm14(korvel::Session& s);

void FORM14_START(Form14& w);
// The page buttons of pages 7 to 11.
void showForm14Page(Form14& w, int page);
// CHECK16 enabled or not, with its second caption line "を印刷する"
// repainted to match: black while enabled, gray while disabled.
void setBootLegendEnabled(Form14& w, bool on);

}  // namespace report
