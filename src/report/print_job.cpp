/*
 * Runs one print job from the printer choice to its end: the caller's draw function paints on a
 * page canvas over the job's painter, and the job is then ended or, if drawing threw, aborted. A
 * cancelled choice and a failed draw both give false, but only the failed draw shows a message.
 */
#include "report/print_job.h"

#include <QPainter>

#include "mainform/program_error.h"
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
    plat::PrinterJob job(owner);
    if (!job.choose(printerOrientation(setup.orientation), "PRINTER")) return false;
    if (!job.begin()) korvel::printerFault("The printer cannot be opened.");

    // The pages measure from the printable area's corner.
    job.painter().translate(job.printableOrigin());
    bool drawn = false;
    {
        // The inner block destroys the page canvas before the job is ended or aborted, because the
        // canvas works on the job's painter.
        plat::PageCanvas page(job.painter(), setup.unit);
        try {
            draw(page);
            drawn = true;
        } catch (...) {
        }
    }
    if (!drawn) {
        job.abort();
        plat::msgBox(owner, korvel::badDataMessage(), korvel::BAD_DATA_TITLE, plat::Buttons::OK,
                     plat::Icon::Information);
        return false;
    }
    if (!job.end()) korvel::printerFault("The printed document could not be ended.");
    return true;
}

}  // namespace report
