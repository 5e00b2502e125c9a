#include "present/pages/print_job.h"

#include <QPainter>

#include <optional>

#include "present/program_error.h"
#include "present/write_failure.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace report {

namespace {

plat::Orientation printerOrientation(PaperOrientation o)
{
    switch (o) {
    case PaperOrientation::PrinterOwn: return plat::Orientation::PrinterOwn;
    case PaperOrientation::Landscape: return plat::Orientation::Landscape;
    case PaperOrientation::Portrait: break;
    }
    return plat::Orientation::Portrait;
}

}  // namespace

bool runPrintJob(QWidget* owner, const PaperSetup& setup, const std::function<void(plat::Canvas&)>& draw)
{
    return runPrintDocument(owner, setup, [&draw](plat::Canvas& c, const StartNextPage&) { draw(c); });
}

bool runPrintDocument(QWidget* owner, const PaperSetup& setup,
                      const std::function<void(plat::Canvas&, const StartNextPage&)>& draw)
{
    plat::PrinterJob job(owner);
    if (!job.choose(printerOrientation(setup.orientation), "PRINTER", setup.pdfName)) return false;
    if (!job.begin()) korvel::printerFault("The printer cannot be opened.");
    std::optional<plat::BusyPointer> busy;
    if (auto* form = dynamic_cast<plat::FormWindow*>(owner)) busy.emplace(*form);

    // Report pages measure from the printable area's corner.
    if (!setup.fromPaperCorner) job.painter().translate(job.printableOrigin());
    bool drawn = false;
    {
        plat::PageCanvas page(job.painter(), setup.unit);
        const StartNextPage next = [&page] {
            if (!page.newPage()) korvel::printerFault("The printer refused a new page.");
        };
        try {
            draw(page, next);
            drawn = true;
        } catch (const korvel::ProgramError&) {
            job.abort();
            throw;
        } catch (...) {
        }
    }
    if (!drawn) {
        job.abort();
        plat::msgBox(owner, korvel::badDataMessage(), korvel::BAD_DATA_TITLE, plat::Buttons::OK,
                     plat::Icon::Information);
        return false;
    }
    return korvel::finishPrintJob(job, owner);
}

}  // namespace report
