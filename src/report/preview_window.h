#pragma once
// What the two print preview windows share: the window class, the row that
// tells them apart, their group labels, the outlier-marking rule, the option
// handlers and the print, title, copy and RETURN buttons.
#include <QPointer>

#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "platform/form_window.h"
#include "report/page_slots.h"
#include "state/session.h"

namespace report {

class PreviewForm;

// The outlier-marking rule of one window: the check box, whether the mode
// that allows marking is on, and whether the data are shown without their
// outliers.
struct OutlierRule {
    const char* check;
    bool (*modeOn)(const korvel::Session&);
    bool (*removed)(const korvel::Session&);
};

// One preview window as a row.
struct PreviewRow {
    PreviewWindow which;
    const char* form;  // "FORM12"
    QPointer<plat::FormWindow> korvel::WindowRegistry::*slot;
    QPointer<plat::FormWindow> korvel::WindowRegistry::*opener;  // the result window it came from
    const char* printButton;
    const char* titleButton;
    const char* returnButton;
    int copySource;  // the row of its COPY button (AppState.COPY_SOURCE)
    QRgb labelColour;
    OutlierRule outliers;
};

const PreviewRow& previewRow(PreviewWindow w);

class PreviewForm : public plat::FormWindow {
public:
    PreviewForm(korvel::Session& session, const PreviewRow& row, QWidget* owner);
    ~PreviewForm() override;

    korvel::Session& s;
    const PreviewRow& row;

    plat::SurfaceCanvas& canvas();

private:
    std::unique_ptr<plat::SurfaceCanvas> canvas_;
};

// The open preview of `w`, or null.
PreviewForm* previewForm(korvel::Session& s, PreviewWindow w);

// The opener's last steps: the preview top-most and visible, the result
// window that opened it out of the top-most layer, disabled and hidden.
void showPreviewOver(PreviewForm& preview, plat::FormWindow& opener);

// The steps both starts begin with: window colour, cleared surface, top-most,
// the close box off (a close request is refused: RETURN is the way out).
void startPreview(PreviewForm& w);
// The five group labels beside the option rows, engraved in the row's colour.
void paintGroupLabels(PreviewForm& w);
// The outlier-marking rule: check box tick and enabled state, MARK_OUTLIERS.
void applyOutlierRule(PreviewForm& w);
// Enables or disables each named control.
void setEnabled(PreviewForm& w, std::initializer_list<const char*> controls, bool on);

// Registers the option handlers of the window and its print, title, COPY
// and RETURN buttons.
void installPreviewHandlers(PreviewForm& w);

}  // namespace report
