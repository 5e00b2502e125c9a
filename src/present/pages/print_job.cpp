/*
 * Runs a print job from the printer dialog to the finished document, calling back to the page code
 * for the drawing. The one-page form wraps its callback and goes through the same path as a
 * document of several pages. Cancelling and drawing errors give false, while program errors pass
 * on to the caller.
 */
#include "present/pages/print_job.h"

#include <QPainter>

#include <optional>

#include "present/program_error.h"
#include "present/write_failure.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace present::pages {

namespace {

platform::Orientation printerOrientation(PaperOrientation o)
{
    switch (o) {
    case PaperOrientation::PrinterOwn: return platform::Orientation::PrinterOwn;
    case PaperOrientation::Landscape: return platform::Orientation::Landscape;
    case PaperOrientation::Portrait: break;
    }
    return platform::Orientation::Portrait;
}

}  // namespace

bool runPrintJob(QWidget* owner, const PaperSetup& setup, const std::function<void(platform::Canvas&)>& draw)
{
    return runPrintDocument(owner, setup, [&draw](platform::Canvas& c, const StartNextPage&) { draw(c); });
}

bool runPrintDocument(QWidget* owner, const PaperSetup& setup,
                      const std::function<void(platform::Canvas&, const StartNextPage&)>& draw)
{
    platform::PrinterJob job(owner);
    if (!job.choose(printerOrientation(setup.orientation), "PRINTER", setup.pdfName)) return false;
    if (!job.begin()) present::printerFault("The printer cannot be opened.");
    // Set after the dialog has closed, and held until the function returns.
    std::optional<platform::BusyPointer> busy;
    if (auto* form = dynamic_cast<platform::FormWindow*>(owner)) busy.emplace(*form);

    // Report pages measure from the printable area's corner.
    if (!setup.fromPaperCorner) job.painter().translate(job.printableOrigin());
    bool drawn = false;
    {
        // The block ends the canvas before the job is finished or the bad-data box is shown.
        platform::PageCanvas page(job.painter(), setup.unit);
        const StartNextPage next = [&page] {
            if (!page.newPage()) present::printerFault("The printer refused a new page.");
        };
        try {
            draw(page, next);
            drawn = true;
        } catch (const present::ProgramError&) {
            // A page refused in next must reach the caller as a fault, so it is rethrown here,
            // ahead of the general handler that would report it as bad data.
            job.abort();
            throw;
        } catch (...) {
        }
    }
    if (!drawn) {
        job.abort();
        platform::msgBox(owner, present::badDataMessage(), present::BAD_DATA_TITLE, platform::Buttons::OK,
                         platform::Icon::Information);
        return false;
    }
    return present::finishPrintJob(job, owner);
}

}  // namespace present::pages
