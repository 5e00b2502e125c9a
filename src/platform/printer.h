#pragma once
// A print job: the printer dialog, A4 in either orientation, one page at a
// time. With no printer installed, or when asked (tests), pages go to a PDF.
// A PDF is drawn in memory and only handed over when the job has ended: the
// program writes it where the user chose through its files layer, so a job
// that fails or is dropped never touches a file already there.
#include <QByteArray>
#include <QPointF>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace platform {

// PrinterOwn offers A4 portrait and keeps whatever the user picks.
enum class Orientation { Portrait, Landscape, PrinterOwn };

// The title of the save dialog shown where no printer is found.
inline constexpr const char* NO_PRINTER_TITLE = "プリンタが見つかりません。PDF ファイルに保存します。";

class PrinterJob {
public:
    explicit PrinterJob(QWidget* owner = nullptr);
    ~PrinterJob();
    PrinterJob(const PrinterJob&) = delete;
    PrinterJob& operator=(const PrinterJob&) = delete;

    // Asks for the printer or, where none is found, for the PDF file: a save
    // dialog whose title says so, proposing `pdfName` in the PDF folder (see
    // setPdfFolder). False when the user cancels; nothing is printed then.
    // A file the user names (here or in the printer dialog) becomes a .pdf
    // (see pdfTarget) and is put to the PDF target check; a name the check
    // turns down brings the dialog back, in the folder of that name and
    // proposing it. The save dialog leaves the replace question to the check,
    // which knows the file that will be written.
    // Under a dialog script the printer dialog is a recorded box ("printer")
    // answered OK or Cancel from the script, and the pages go to a PDF in the
    // temporary folder.
    bool choose(Orientation o, const std::string& documentName, const std::string& pdfName = {});
    // Starts the first page; false when the printer cannot be opened.
    bool begin();
    void newPage();
    // Ends the job. A printer is sent the document; a PDF is complete in
    // memory (pdfDocument) and not yet written. False when it could not end.
    bool end();
    // Drops the job: nothing is sent and no file is touched.
    void abort();
    // The top-left corner of the printable area in the painter's device
    // pixels (the painter draws from the paper's corner); a PDF has no margins.
    QPointF printableOrigin() const;

    QPainter& painter();
    // The printer's settings (page layout, resolution), PDF or not.
    QPrinter& printer();
    bool toPdf() const;
    // The file the PDF is for, and its bytes once the job has ended.
    std::string pdfPath() const;
    // Puts the file the user chose to the PDF target check once more, right
    // before the PDF is written: meanwhile it may have become a link to a
    // file of another kind. False when the check refuses it (it has told the
    // user); a PDF no user named (setPdfOverride, the script's printer)
    // always passes.
    bool targetStillAccepted() const;
    const QByteArray& pdfDocument() const { return pdf_; }

    // Every job writes this PDF without a dialog (tests); empty restores.
    // Returns the path it replaces.
    static std::string setPdfOverride(const std::string& path);
    // Where the no-printer dialog starts; the folder the user then picks
    // takes its place for the rest of the run. Returns the folder it replaces.
    static std::string setPdfFolder(const std::string& folder);
    static std::string pdfFolder();
    // Whether a printer counts as installed: nothing asks the system
    // (a dialog script counts one as there); tests set either answer.
    // Returns the setting it replaces.
    static std::optional<bool> setPrinterPresence(std::optional<bool> present);
    static bool printerAvailable();

    // Asked before a PDF goes where the user chose: `chosen` as the dialog
    // gave it, `target` the file the PDF would replace (pdfTarget(chosen)),
    // and at which step. True to write there; false to ask for another name
    // (or, when writing, to write nothing), the check having told the user
    // why. The program installs it where it knows its open files; none:
    // every name passes. Returns the check it replaces.
    enum class TargetStep {
        Chosen,          // named in the save dialog, which asked nothing
        ChosenAndAsked,  // named in the printer dialog, which asked before replacing `chosen`
        Writing,         // the PDF is about to be written: nothing more is asked
    };
    using TargetCheck =
        std::function<bool(QWidget* owner, const std::string& chosen, const std::string& target, TargetStep step)>;
    static TargetCheck setPdfTargetCheck(TargetCheck check);

private:
    QPagedPaintDevice& device();
    // The PDF file for a name the user gave, or nothing when the check turned
    // it down.
    std::optional<std::string> acceptedTarget(const std::string& chosen, TargetStep step) const;

    QWidget* owner_;
    std::unique_ptr<QPrinter> printer_;
    std::string pdfPath_;  // non-empty: the pages go to a PDF for this file
    std::string chosen_;   // the name the user gave for it, if a user did
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QByteArray pdf_;
    std::unique_ptr<QPainter> painter_;
};

// True when the name ends in ".pdf", in any letter case.
bool isPdfName(const std::string& name);
// The file a PDF is written to for the name the user chose: the name itself
// when it ends in ".pdf" (any case), else the name with ".pdf" added, so a
// print never lands on a file of another kind ("KNOWN.CSV" -> "KNOWN.CSV.pdf").
std::string pdfTarget(const std::string& chosen);

// The name proposed for a printout's PDF: "<data name>_<part>.pdf", or
// "<part>.pdf" for data without a name.
std::string pdfFileName(std::string_view dataName, std::string_view part);

}  // namespace platform
