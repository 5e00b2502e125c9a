#pragma once
// The print preview window: one class over the row that tells the two
// previews apart (FORM12 for the graph window's pages 1 to 6, FORM14 for the
// evaluation window's pages 7 to 11; the pages of each are those of the page
// table it shows), its start, its page buttons, its group labels, the
// outlier-marking rule, the option handlers and the print, title, copy and
// RETURN buttons.
#include <QPointer>

#include <functional>
#include <memory>
#include <span>

#include "platform/canvas.h"
#include "platform/captions.h"
#include "platform/form_window.h"
#include "present/pages/page_slots.h"
#include "core/records/session.h"

namespace windows::preview {

using present::pages::PreviewWindow;

class PreviewForm;

// The outlier-marking rule of one window: the check box, whether the mode
// that allows marking is on, and whether the data are shown without their
// outliers.
struct OutlierRule {
    const char* check;
    bool (*modeOn)(const records::Session&);
    bool (*removed)(const records::Session&);
};

// What one preview builds and does on its own: its form, the captions its
// start sets, the steps its start takes before the first page (returning
// that page), and the steps each page button takes before and after the page
// is drawn.
struct PreviewPages {
    void (*build)(platform::FormWindow& w);
    std::span<const platform::Caption> captions;
    int (*start)(PreviewForm& w);
    void (*beforePage)(PreviewForm& w, int page);
    void (*afterPage)(PreviewForm& w, int page);
};

extern const PreviewPages GRAPH_PREVIEW_PAGES;       // FORM12
extern const PreviewPages EVALUATION_PREVIEW_PAGES;  // FORM14

// One preview window as a row.
struct PreviewRow {
    PreviewWindow which;
    const char* form;  // "FORM12"
    QPointer<platform::FormWindow> records::WindowRegistry::*slot;
    QPointer<platform::FormWindow> records::WindowRegistry::*opener;  // the result window it came from
    const char* printButton;
    const char* titleButton;
    const char* returnButton;
    int copySource;  // the row of its COPY button (AppState.COPY_SOURCE)
    QRgb labelColour;
    OutlierRule outliers;
    const PreviewPages* pages;
};

const PreviewRow& previewRow(PreviewWindow w);

class PreviewForm : public platform::FormWindow {
public:
    PreviewForm(records::Session& session, const PreviewRow& row, QWidget* owner);
    ~PreviewForm() override;

    records::Session& s;
    const PreviewRow& row;

    platform::SurfaceCanvas& canvas();

private:
    std::unique_ptr<platform::SurfaceCanvas> canvas_;
};

// Opens the preview `w` when it is not open; its start runs at creation
// (FORM12_START / FORM14_START): the window's steps, its first page drawn.
// The opener then makes it top-most and visible and puts itself aside.
PreviewForm& openPreview(records::Session& s, PreviewWindow w);

// A page button: what the page offers, PAGE_NO, the page drawn.
void showPreviewPage(PreviewForm& w, int page);

// The open preview of `w`, or null.
PreviewForm* previewForm(records::Session& s, PreviewWindow w);

// The opener's last steps: the preview top-most and visible, the result
// window that opened it out of the top-most layer, disabled and hidden.
void showPreviewOver(PreviewForm& preview, platform::FormWindow& opener);

// The outlier-marking rule: check box tick and enabled state, MARK_OUTLIERS.
void applyOutlierRule(PreviewForm& w);
// Enables or disables each named control.
void setEnabled(PreviewForm& w, std::initializer_list<const char*> controls, bool on);

}  // namespace windows::preview
