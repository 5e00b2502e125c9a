#include "windows/preview/page_dispatch.h"

#include <QPointer>

#include <utility>

#include "present/program_error.h"
#include "platform/dialogs.h"
#include "present/pages/print_job.h"

namespace report {

namespace {

plat::FormWindow* previewWindow(korvel::Session& s, PreviewWindow w)
{
    return w == PreviewWindow::Form12 ? s.windows.FORM12_OBJECT.data() : s.windows.FORM14_OBJECT.data();
}

void showBadData(QWidget* owner)
{
    plat::msgBox(owner, korvel::badDataMessage(), korvel::BAD_DATA_TITLE, plat::Buttons::OK,
                 plat::Icon::Information);
}

// While a page prints, its preview stays visible but leaves the top-most
// layer and takes no input; whatever way the printing ends, it comes back.
class PreviewAside {
public:
    explicit PreviewAside(plat::FormWindow* w) : w_(w)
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
    QPointer<plat::FormWindow> w_;
};

// Pages 1-6: the page's own routine on its paper row, through the one job.
void printDrawnPage(korvel::Session& s, const PageSpec& slot, plat::FormWindow* owner)
{
    const PageDevice row = pageDevice(slot.page, Medium::Paper, s.report);
    const PageRoutine draw = slot.draw;  // the table may change while the dialog is up
    runPrintJob(owner, paperSetup(row, s.data.DATA_NAME), [&](plat::Canvas& c) { draw(c, row, s); });
}

// Pages 7-11: the record made from the snapshot taken at the click, handed
// to the page's module.
template <class Record>
void handOver(PrintModule<Record> PrintModules::*module, const korvel::Session& s, QWidget* owner)
{
    const PrintModule<Record> call = printModules().*module;
    const Record record = takeRecord<Record>(s);
    call(record, owner);
}

struct ModuleRow {
    int page;
    void (*print)(const korvel::Session&, QWidget*);
};

const ModuleRow kModuleRows[] = {
    {7, [](const korvel::Session& s, QWidget* w) { handOver(&PrintModules::SEIKAKU_KANKEI, s, w); }},
    {8, [](const korvel::Session& s, QWidget* w) { handOver(&PrintModules::SEIKAKU_KAIKI, s, w); }},
    {9, [](const korvel::Session& s, QWidget* w) { handOver(&PrintModules::SANO_PLOT, s, w); }},
    {10, [](const korvel::Session& s, QWidget* w) { handOver(&PrintModules::ZANSA_PLOT, s, w); }},
    {11, [](const korvel::Session& s, QWidget* w) { handOver(&PrintModules::SANPUZU, s, w); }},
};

void printByModule(const korvel::Session& s, int page, plat::FormWindow* owner)
{
    for (const ModuleRow& r : kModuleRows) {
        if (r.page != page) continue;
        r.print(s, owner);
        return;
    }
}

}  // namespace

void previewPage(korvel::Session& s, int page)
{
    const PageSpec* slot = pageSlot(page);
    if (!slot) return;
    plat::FormWindow* w = previewWindow(s, slot->window);
    if (!w) return;

    const PageDevice row = pageDevice(page, Medium::Preview, s.report);
    const PageRoutine draw = slot->draw;
    bool failed = false;
    {
        plat::SurfaceCanvas c(w->surface());
        plat::SurfaceCanvas::Hold hold(c);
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

void printPage(korvel::Session& s, int page)
{
    const PageSpec* slot = pageSlot(page);
    if (!slot) return;
    plat::FormWindow* owner = previewWindow(s, slot->window);
    PreviewAside aside(owner);
    if (slot->moduleName[0] == '\0')
        printDrawnPage(s, *slot, owner);
    else
        printByModule(s, page, owner);
}

}  // namespace report
