#pragma once
// A print job: the printer dialog, A4 in either orientation, one page at a
// time. With no printer installed, or when asked (tests), pages go to a PDF.
#include <memory>
#include <string>

#include <QPointF>

class QPainter;
class QPrinter;
class QWidget;

namespace plat {

// PrinterOwn offers A4 portrait and keeps whatever the user picks.
enum class Orientation { Portrait, Landscape, PrinterOwn };

class PrinterJob {
public:
    explicit PrinterJob(QWidget* owner = nullptr);
    ~PrinterJob();
    PrinterJob(const PrinterJob&) = delete;
    PrinterJob& operator=(const PrinterJob&) = delete;

    // Asks for the printer (or, without one, for the PDF file). False when the
    // user cancels; nothing is printed then. Under a dialog script the printer
    // dialog is a recorded box ("printer") answered OK or Cancel from the
    // script, and the pages go to a PDF in the temporary folder.
    bool choose(Orientation o, const std::string& documentName);
    // Starts the first page; false when the printer cannot be opened.
    bool begin();
    void newPage();
    // Ends the job; the document is sent (or the PDF written).
    bool end();
    // Drops the job: nothing is sent, and a PDF begun for it is removed.
    void abort();
    // The top-left corner of the printable area in the painter's device
    // pixels (the painter draws from the paper's corner); a PDF has no margins.
    QPointF printableOrigin() const;

    QPainter& painter();
    QPrinter& printer();
    bool toPdf() const;
    std::string pdfPath() const;

    // Every job writes this PDF without a dialog (tests); empty restores.
    // Returns the path it replaces.
    static std::string setPdfOverride(const std::string& path);
    static bool printerAvailable();

private:
    QWidget* owner_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace plat
