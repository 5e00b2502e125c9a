/*
 * Carries a print job from the dialog to a printer or to PDF bytes in memory. The path settled by
 * choose() is the switch: when empty, begin() paints on the QPrinter itself; when set, it paints
 * on a QPdfWriter over a buffer, and the QPrinter only supplies settings. end() turns the buffer
 * into the bytes the caller stores, abort() throws them away. The order is choose(), begin(), the
 * pages, end(), with targetStillAccepted() just before the file is written. Override, folder,
 * printer presence and target check are shared by all jobs.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace platform {

namespace {
std::string g_pdfOverride;
std::string g_pdfFolder;
std::optional<bool> g_printerPresence;
PrinterJob::TargetCheck g_targetCheck;
}  // namespace

PrinterJob::PrinterJob(QWidget* owner) : owner_(owner) {}
PrinterJob::~PrinterJob()
{
    // A job dropped between begin() and end() still has an active painter, which is ended here
    // while its device exists.
    if (painter_ && painter_->isActive()) painter_->end();
}

std::string PrinterJob::setPdfOverride(const std::string& path) { return std::exchange(g_pdfOverride, path); }
std::string PrinterJob::setPdfFolder(const std::string& folder) { return std::exchange(g_pdfFolder, folder); }
std::string PrinterJob::pdfFolder() { return g_pdfFolder; }
std::optional<bool> PrinterJob::setPrinterPresence(std::optional<bool> present)
{
    return std::exchange(g_printerPresence, present);
}
PrinterJob::TargetCheck PrinterJob::setPdfTargetCheck(TargetCheck check)
{
    return std::exchange(g_targetCheck, std::move(check));
}
bool PrinterJob::printerAvailable()
{
    // A set presence wins over the dialog script, and the script over the system's printer list.
    if (g_printerPresence) return *g_printerPresence;
    if (dialogScript().active) return true;
    return !QPrinterInfo::availablePrinters().isEmpty();
}

// Go on to begin() only after true: a cancel leaves printer_ set and pdfPath_ empty, which begin()
// takes for a real printer.
bool PrinterJob::choose(Orientation o, const std::string& documentName, const std::string& pdfName)
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(QString::fromStdString(documentName));
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_->setFullPage(true);  // coordinates from the paper's corner
    pdfPath_.clear();
    chosen_.clear();
    pdf_.clear();

    // An override skips the dialogs and the target check and is used as given, without
    // pdfTarget().
    std::string pdf = g_pdfOverride;
    if (pdf.empty() && !printerAvailable()) {
        // Told in the dialog's title, so the user knows what the save is for.
        std::string folder = g_pdfFolder;
        std::string name =
            !pdfName.empty() ? pdfName : pdfFileName({}, documentName.empty() ? "print" : documentName);
        for (;;) {
            auto p = saveFileDialog(owner_, NO_PRINTER_TITLE, folder, "PDF(*.pdf)", name, ReplaceQuestion::Caller);
            if (!p || p->empty()) return false;
            if (auto target = acceptedTarget(*p, TargetStep::Chosen)) {
                pdf = *target;
                // For a typed "plot.txt", pdf is "plot.txt.pdf" while chosen_ stays "plot.txt", as
                // the check gets both again at writing time.
                chosen_ = *p;
                break;
            }
            // Back where the user was, with what they typed, to change it.
            const QFileInfo typed(QString::fromStdString(*p));
            folder = typed.absolutePath().toStdString();
            name = typed.fileName().toStdString();
        }
        // Reached only with an accepted name, so a cancelled dialog leaves the shared folder as it
        // was.
        const QString chosenFolder = QFileInfo(QString::fromStdString(pdf)).absolutePath();
        if (!chosenFolder.isEmpty()) g_pdfFolder = chosenFolder.toStdString();
    } else if (pdf.empty() && dialogScript().active) {
        // The printer dialog answers from the script; pages go to a PDF.
        const Answer a =
            dialogScript().answer({"printer", documentName, {}, Buttons::OKCancel, Icon::None, {}, {}}, Answer::OK);
        if (a == Answer::Cancel || a == Answer::No) return false;
        // chosen_ stays empty here, so targetStillAccepted() passes without asking.
        pdf = QDir(QDir::tempPath()).filePath(QStringLiteral("korvel-print.pdf")).toStdString();
    } else if (pdf.empty()) {
        for (;;) {
            flushOwner(owner_);
            QPrintDialog dlg(printer_.get(), shownOver(owner_));
            keepInFront(dlg);
            dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
            if (dlg.exec() != QDialog::Accepted) return false;
            // The dialog's own print to file is written like any other PDF.
            if (printer_->outputFormat() != QPrinter::PdfFormat || printer_->outputFileName().isEmpty()) return true;
            const std::string chosen = printer_->outputFileName().toStdString();
            // Takes the file away from the QPrinter, since the PDF's bytes come from the writer
            // made in begin().
            printer_->setOutputFileName({});
            if (auto target = acceptedTarget(chosen, TargetStep::ChosenAndAsked)) {
                pdf = *target;
                chosen_ = chosen;
                break;
            }
        }
    }
    // The ways to a PDF meet here; a real printer has returned above with pdfPath_ empty.
    printer_->setOutputFormat(QPrinter::PdfFormat);
    pdfPath_ = pdf;
    return true;
}

std::optional<std::string> PrinterJob::acceptedTarget(const std::string& chosen, TargetStep step) const
{
    const std::string target = pdfTarget(chosen);
    if (g_targetCheck && !g_targetCheck(owner_, chosen, target, step)) return std::nullopt;
    return target;
}

bool PrinterJob::targetStillAccepted() const
{
    if (chosen_.empty() || !g_targetCheck) return true;
    return g_targetCheck(owner_, chosen_, pdfPath_, TargetStep::Writing);
}

bool PrinterJob::begin()
{
    if (!printer_) return false;
    painter_ = std::make_unique<QPainter>();
    if (!toPdf()) return painter_->begin(printer_.get());

    buffer_ = std::make_unique<QBuffer>();
    if (!buffer_->open(QIODevice::WriteOnly)) return false;
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setTitle(printer_->docName());
    writer_->setCreator(QStringLiteral("KORVEL"));
    writer_->setResolution(printer_->resolution());
    const QPageLayout chosen = printer_->pageLayout();
    // Size and orientation are read back from the printer because its dialog may have changed
    // them; zero margins keep the origin at the paper's corner.
    writer_->setPageLayout(QPageLayout(chosen.pageSize(), chosen.orientation(), QMarginsF(0, 0, 0, 0)));
    return painter_->begin(writer_.get());
}

QPagedPaintDevice& PrinterJob::device()
{
    if (writer_) return *writer_;
    return *printer_;
}

void PrinterJob::newPage()
{
    if (printer_) device().newPage();
}

bool PrinterJob::end()
{
    if (!painter_ || !painter_->isActive()) return false;
    const bool ended = painter_->end();
    if (writer_) {
        // The writer goes before the buffer it writes to, and the bytes are taken before the
        // buffer goes. pdf_ is filled even when ended is false, so callers must look at the result
        // first.
        writer_.reset();
        pdf_ = buffer_->data();
        buffer_.reset();
        return ended;
    }
    return ended && printer_->printerState() != QPrinter::Error;
}

void PrinterJob::abort()
{
    if (!printer_) return;
    // Comes before the painter ends, as ending it would complete the document and let it print.
    if (!toPdf()) printer_->abort();
    if (painter_ && painter_->isActive()) painter_->end();
    writer_.reset();
    buffer_.reset();
    pdf_.clear();
}

QPointF PrinterJob::printableOrigin() const
{
    if (!printer_ || toPdf()) return {};
    return printer_->pageRect(QPrinter::DevicePixel).topLeft();
}

// Needs begin() first, as printer() needs choose(); the pointers are null until then.
QPainter& PrinterJob::painter() { return *painter_; }
QPrinter& PrinterJob::printer() { return *printer_; }
bool PrinterJob::toPdf() const { return printer_ && !pdfPath_.empty(); }
std::string PrinterJob::pdfPath() const { return pdfPath_; }

bool isPdfName(const std::string& name)
{
    return QString::fromStdString(name).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

std::string pdfTarget(const std::string& chosen) { return isPdfName(chosen) ? chosen : chosen + ".pdf"; }

std::string pdfFileName(std::string_view dataName, std::string_view part)
{
    // Only outer spaces are trimmed: " my data " with part "plot" gives "my data_plot.pdf", and a
    // name of spaces alone gives "plot.pdf".
    const size_t b = dataName.find_first_not_of(' ');
    const size_t e = dataName.find_last_not_of(' ');
    const std::string name = b == std::string_view::npos ? std::string() : std::string(dataName.substr(b, e - b + 1));
    return (name.empty() ? std::string() : name + "_") + std::string(part) + ".pdf";
}

}  // namespace platform
