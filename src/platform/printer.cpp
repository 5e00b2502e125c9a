#include "platform/printer.h"

#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace plat {

namespace {
std::string g_pdfOverride;
}

PrinterJob::PrinterJob(QWidget* owner) : owner_(owner) {}
PrinterJob::~PrinterJob() {
    if (painter_ && painter_->isActive()) painter_->end();
}

std::string PrinterJob::setPdfOverride(const std::string& path) { return std::exchange(g_pdfOverride, path); }
bool PrinterJob::printerAvailable() { return !QPrinterInfo::availablePrinters().isEmpty(); }

bool PrinterJob::choose(Orientation o, const std::string& documentName) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(QString::fromStdString(documentName));
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_->setFullPage(true);  // coordinates from the paper's corner

    std::string pdf = g_pdfOverride;
    DialogScript& script = dialogScript();
    if (pdf.empty() && script.active) {
        // The printer dialog answers from the script; pages go to a PDF.
        const Answer a = script.answer({"printer", documentName, {}, Buttons::OKCancel, Icon::None, {}}, Answer::OK);
        if (a == Answer::Cancel || a == Answer::No) return false;
        pdf = QDir(QDir::tempPath()).filePath(QStringLiteral("korvel-print.pdf")).toStdString();
    }
    if (pdf.empty() && !printerAvailable()) {
        auto p = saveFileDialog(owner_, "PDF", {}, "PDF(*.pdf)", documentName.empty() ? "print.pdf" : documentName + ".pdf");
        if (!p) return false;
        pdf = *p;
    }
    if (!pdf.empty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdf));
        return true;
    }
    flushOwner(owner_);
    QPrintDialog dlg(printer_.get(), owner_);
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dlg.exec() == QDialog::Accepted;
}

bool PrinterJob::begin() {
    if (!printer_) return false;
    painter_ = std::make_unique<QPainter>();
    return painter_->begin(printer_.get());
}

void PrinterJob::newPage() {
    if (printer_) printer_->newPage();
}

bool PrinterJob::end() {
    if (!painter_ || !painter_->isActive()) return false;
    return painter_->end();
}

void PrinterJob::abort() {
    if (!printer_) return;
    const bool pdf = toPdf();
    printer_->abort();
    if (painter_ && painter_->isActive()) painter_->end();
    if (pdf) QFile::remove(printer_->outputFileName());
}

QPointF PrinterJob::printableOrigin() const {
    if (!printer_ || toPdf()) return {};
    return printer_->pageRect(QPrinter::DevicePixel).topLeft();
}

QPainter& PrinterJob::painter() { return *painter_; }
QPrinter& PrinterJob::printer() { return *printer_; }
bool PrinterJob::toPdf() const { return printer_ && printer_->outputFormat() == QPrinter::PdfFormat; }
std::string PrinterJob::pdfPath() const { return printer_ ? printer_->outputFileName().toStdString() : std::string(); }

}  // namespace plat
