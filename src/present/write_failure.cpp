#include "present/write_failure.h"

#include "present/program_error.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QByteArray>

namespace present {

void reportWriteFailure(QWidget* owner, const files::WriteResult& r)
{
    if (auto* form = dynamic_cast<platform::FormWindow*>(owner)) platform::normalPointer(*form);
    std::string text = "ファイルに書き込めませんでした。\r\n" + r.path.string();
    if (!r.message.empty()) text += "\r\n(" + r.message + ")";
    platform::msgBox(owner, text, "FILE ERROR", platform::Buttons::OK, platform::Icon::Information);
}

void reportWriteFailure(platform::FormWindow& m, const files::WriteResult& r)
{
    reportWriteFailure(static_cast<QWidget*>(&m), r);
}

namespace {

// A whole PDF: its header first and its end-of-file trailer last (line ends
// after the trailer allowed).
bool wholePdf(const QByteArray& pdf)
{
    QByteArray tail = pdf.right(32);
    while (!tail.isEmpty() && (tail.endsWith('\n') || tail.endsWith('\r'))) tail.chop(1);
    return pdf.startsWith("%PDF-") && tail.endsWith("%%EOF");
}

}  // namespace

bool finishPrintJob(platform::PrinterJob& job, QWidget* owner)
{
    const bool ended = job.end();
    if (!job.toPdf()) {
        if (!ended) printerFault("The printed document could not be ended.");
        return true;
    }
    const files::fs::path target = job.pdfPath();
    const QByteArray& pdf = job.pdfDocument();
    files::WriteResult r;
    if (!ended || !wholePdf(pdf)) r = files::writeFailed(target, "the PDF document could not be completed");
    else r = files::replaceFile(target, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
    if (r) return true;
    reportWriteFailure(owner, r);
    return false;
}

}  // namespace present
