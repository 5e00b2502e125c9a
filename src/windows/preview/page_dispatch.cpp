#include "windows/preview/page_dispatch.h"

#include <QPointer>

#include <utility>

#include "present/program_error.h"
#include "platform/dialogs.h"
#include "present/pages/print_job.h"

namespace windows::preview {

using present::pages::Medium;
using present::pages::PageDevice;
using present::pages::PageRoutine;
using present::pages::PageSpec;
using present::pages::PreviewWindow;
using present::pages::PrintModule;
using present::pages::PrintModules;
using present::pages::pageDevice;
using present::pages::pageSlot;
using present::pages::paperSetup;
using present::pages::printModules;
using present::pages::runPrintJob;
using present::pages::takeRecord;

namespace {

platform::FormWindow* previewWindow(records::Session& s, PreviewWindow w)
{
    return w == PreviewWindow::Form12 ? s.windows.FORM12_OBJECT.data() : s.windows.FORM14_OBJECT.data();
}

void showBadData(QWidget* owner)
{
    platform::msgBox(owner, present::badDataMessage(), present::BAD_DATA_TITLE, platform::Buttons::OK,
                     platform::Icon::Information);
}

// While a page prints, its preview stays visible but leaves the top-most
// layer and takes no input; whatever way the printing ends, it comes back.
class PreviewAside {
public:
    explicit PreviewAside(platform::FormWindow* w) : w_(w)
    {
        if (!w_) return;
        w_->setTopMost(false);
        w_->setWindowEnabled(false);
    }
    ~PreviewAside()
    {
        if (!w_) return;
        w_->setTopMost(true);
        w_->setWindowEnabled(true);
    }
    PreviewAside(const PreviewAside&) = delete;
    PreviewAside& operator=(const PreviewAside&) = delete;

private:
    QPointer<platform::FormWindow> w_;
};

// Pages 1-6: the page's own routine on its paper row, through the one job.
void printDrawnPage(records::Session& s, const PageSpec& slot, platform::FormWindow* owner)
{
    const PageDevice row = pageDevice(slot.page, Medium::Paper, s.report);
    const PageRoutine draw = slot.draw;  // the table may change while the dialog is up
    runPrintJob(owner, paperSetup(row, s.data.DATA_NAME), [&](platform::Canvas& c) { draw(c, row, s); });
}

// Pages 7-11: the record made from the snapshot taken at the click, handed
// to the page's module.
template <class Record>
void handOver(PrintModule<Record> PrintModules::*module, const records::Session& s, QWidget* owner)
{
    const PrintModule<Record> call = printModules().*module;
    const Record record = takeRecord<Record>(s);
    call(record, owner);
}

struct ModuleRow {
    int page;
    void (*print)(const records::Session&, QWidget*);
};

const ModuleRow kModuleRows[] = {
    {7, [](const records::Session& s, QWidget* w) { handOver(&PrintModules::SEIKAKU_KANKEI, s, w); }},
    {8, [](const records::Session& s, QWidget* w) { handOver(&PrintModules::SEIKAKU_KAIKI, s, w); }},
    {9, [](const records::Session& s, QWidget* w) { handOver(&PrintModules::SANO_PLOT, s, w); }},
    {10, [](const records::Session& s, QWidget* w) { handOver(&PrintModules::ZANSA_PLOT, s, w); }},
    {11, [](const records::Session& s, QWidget* w) { handOver(&PrintModules::SANPUZU, s, w); }},
};

void printByModule(const records::Session& s, int page, platform::FormWindow* owner)
{
    for (const ModuleRow& r : kModuleRows) {
        if (r.page != page) continue;
        r.print(s, owner);
        return;
    }
}

}  // namespace

void previewPage(records::Session& s, int page)
{
    const PageSpec* slot = pageSlot(page);
    if (!slot) return;
    platform::FormWindow* w = previewWindow(s, slot->window);
    if (!w) return;

    const PageDevice row = pageDevice(page, Medium::Preview, s.report);
    const PageRoutine draw = slot->draw;
    bool failed = false;
    {
        platform::SurfaceCanvas c(w->surface());
        platform::SurfaceCanvas::Hold hold(c);
        // Turned text keeps the face the page sets, as on paper.
        c.keepFaceForTurnedText(true);
        try {
            draw(c, row, s);
        } catch (...) {
            // A page must never end the program or close a window: what was
            // drawn stays and the user is told the data cannot be drawn.
            failed = true;
        }
    }
    w->flushSurface();
    if (failed) showBadData(w);
}

void printPage(records::Session& s, int page)
{
    const PageSpec* slot = pageSlot(page);
    if (!slot) return;
    platform::FormWindow* owner = previewWindow(s, slot->window);
    PreviewAside aside(owner);
    if (slot->moduleName[0] == '\0') printDrawnPage(s, *slot, owner);
    else printByModule(s, page, owner);
}

}  // namespace windows::preview
