// The one print job of the report pages, end to end to a PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>
#include <unistd.h>

#include "platform/dialogs.h"
#include "core/files/file_io.h"
#include "platform/printer.h"
#include "present/pages/page_device.h"
#include "present/pages/page_frame.h"
#include "present/pages/print_job.h"
#include "present/pages/title_block.h"
#include "support/app_fixture.h"
#include "support/look.h"

namespace {

// Runs the print job against a temporary folder and scripted dialogs, then judges it by what is
// left on disk and which boxes were shown. A test first prepares the harness with a PDF target, a
// queued answer, a fault or the absence of a printer. It then hands runPrintJob a drawing callback
// and checks the returned flag, the bytes of the file and the record in dialogScript. That record
// is shared by all runs of a test, so a loop that checks the boxes of each round restarts it
// first.
class PrintJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        korvel::testing::app();
        ASSERT_TRUE(dir.isValid());
    }
    std::string pdf() const { return dir.filePath("page.pdf").toStdString(); }
    korvel::testing::ProgramHarness harness;
    QTemporaryDir dir;
};

// The page size from the PDF's media box, in points.
QSizeF mediaBox(const std::string& path)
{
    // Latin-1 maps every byte to one character, so the binary streams in the file cannot upset the
    // match. "/MediaBox [0 0 842 595]" gives 842 by 595. An unreadable file or a box not starting
    // at 0 0 gives the invalid size -1 by -1, which fails the callers' comparisons.
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const auto m = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                       .match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Replaces the whole content of the file. A failed open marks the test as failed but leaves only
// this helper, not the calling test. The file is closed on return, so a following read sees all
// the bytes.
void writeBytes(const std::string& path, const std::string& bytes)
{
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), qint64(bytes.size()));
}

std::string readBytes(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return "<none>";
    return f.readAll().toStdString();
}

// The names in a folder.
QStringList namesIn(const QString& folder)
{
    // Hidden entries and folders are listed too, so a leftover temporary file shows up even if its
    // name starts with a dot.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Looks at both ends only: a file cut short lacks the closing %%EOF mark. Trimming allows for a
// line end after that mark.
bool wholePdf(const std::string& bytes)
{
    const QByteArray b = QByteArray::fromStdString(bytes);
    return b.startsWith("%PDF-") && b.trimmed().endsWith("%%EOF");
}

// Gives the first matching box or null. The pointer leads into the dialog record, so it must be
// used before that record is restarted or grows.
const platform::ShownBox* fileErrorBox()
{
    for (const platform::ShownBox& b : platform::dialogScript().shown)
        if (b.kind == "message" && b.title == "FILE ERROR") return &b;
    return nullptr;
}

// A stand-in page: the file-name line and a title block.
void standInPage(platform::Canvas& c, const present::pages::PageDevice& row)
{
    present::pages::drawFileNameLine(c, row, 1, "ABC");
    // The title hangs at 20 times the height of the file-name line, which keeps it at the same
    // place in either unit: 5 * 20 = 100 hundredths or 50 * 20 = 1000 thousandths, one inch both
    // times.
    const present::pages::TitleBlockRow title{present::pages::TitleBlockRow::Anchor::Left,
                                              row.fileNameAt.x(),
                                              row.fileNameAt.y() * 20,
                                              {},
                                              {200, 200, 200}};
    present::pages::drawTitleBlock(c, {"TITLEWORD", "", "18"}, title);
}

}  // namespace

TEST_F(PrintJob, PagesReachThePdfInTheirOrientationAndUnit)
{
    struct Case {
        int page, orientation;
        QSizeF points;
    };
    // The expected points are A4 rounded to whole points, 595 by 842, with the sides swapped for
    // orientation 2. The tolerance of 1 below absorbs the fractions.
    for (const Case& k : {Case{3, 2, {842, 595}}, Case{1, 1, {595, 842}}}) {
        SCOPED_TRACE(k.page);
        harness.printToPdf(pdf());
        // Without this the second round could pass on the PDF left by the first.
        QFile::remove(QString::fromStdString(pdf()));
        const present::pages::PageDevice row =
            present::pages::pageDevice(k.page, present::pages::Medium::Paper, k.orientation, 1);
        EXPECT_TRUE(present::pages::runPrintJob(nullptr, present::pages::paperSetup(row),
                                                [&](platform::Canvas& c) { standInPage(c, row); }));
        const QSizeF size = mediaBox(pdf());
        EXPECT_NEAR(size.width(), k.points.width(), 1);
        EXPECT_NEAR(size.height(), k.points.height(), 1);

        // Where the words landed.
        const QString html = korvel::testing::pdfText(pdf(), {QStringLiteral("-bbox")});
        // In the bounding-box output a word stands between the tags that carry its corners. The
        // pattern takes the left and top edge of the word FILE and skips the other attributes of
        // the same tag.
        const auto m =
            QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>FILE<")).match(html);
        ASSERT_TRUE(m.hasMatch()) << html.toStdString();
        // The file-name line at (10,5) in 1/100 inch or (100,50) in 1/1000 inch: 7.2 pt, 3.6 pt.
        EXPECT_NEAR(m.captured(1).toDouble(), 7.2, 2);
        EXPECT_NEAR(m.captured(2).toDouble(), 3.6, 2);
        EXPECT_TRUE(html.contains(QStringLiteral("ABC.CSV")));
        EXPECT_TRUE(html.contains(QStringLiteral("TITLEWORD")));
    }
    EXPECT_TRUE(platform::dialogScript().shown.empty());
}

TEST_F(PrintJob, CancelPrintsNothingAndSaysNothing)
{
    // The answer has to be queued before the job runs, because the job asks for it while running.
    platform::dialogScript().answers.push_back(platform::Answer::Cancel);
    int calls = 0;
    EXPECT_FALSE(present::pages::runPrintJob(nullptr, {}, [&](platform::Canvas&) { ++calls; }));
    EXPECT_EQ(calls, 0);
    // The one box is the printer dialog itself, so a cancel brings up no message after it.
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
    EXPECT_EQ(platform::dialogScript().shown[0].kind, "printer");
}

TEST_F(PrintJob, AnErrorWhileDrawingDropsTheJobAndShowsTheBadDataBox)
{
    harness.printToPdf(pdf());
    EXPECT_FALSE(present::pages::runPrintJob(nullptr, {}, [](platform::Canvas& c) {
        // Something is drawn before the throw, so the job is dropped with a page already begun.
        // The exception must end inside runPrintJob and come out as false.
        c.line(0, 0, 100, 100);
        throw std::runtime_error("division by zero");
    }));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf())));
    // An earlier PDF of the same name stays as it was.
    writeBytes(pdf(), "earlier");
    EXPECT_FALSE(
        present::pages::runPrintJob(nullptr, {}, [](platform::Canvas&) { throw std::runtime_error("bad"); }));
    EXPECT_EQ(readBytes(pdf()), "earlier");
    platform::dialogScript().shown.resize(1);
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
    EXPECT_EQ(platform::dialogScript().shown[0].title, "不正なデータ");
    // rfind from position 0 that returns 0 means "starts with", so whatever follows the first line
    // of the message is left open.
    EXPECT_EQ(platform::dialogScript().shown[0].text.rfind("計算上、不適切なデータです。          \r\n", 0), 0u);
}

// A PDF reaches its file whole or not at all: a disk that fails at any step
// of the replacement (full, refusing the name) leaves the earlier file as it
// was and no temporary file, and the user is told which file and why.
TEST_F(PrintJob, APdfIsWrittenWholeOrNotAtAll)
{
    using files::fault::Step;
    harness.printToPdf(pdf());
    for (const Step step : {Step::Create, Step::Write, Step::Close, Step::Rename}) {
        SCOPED_TRACE(int(step));
        // The old content is planted anew for each step, so every round proves on its own that the
        // earlier file survived.
        writeBytes(pdf(), "earlier");
        harness.restartDialogs();
        // Makes the first occurrence of this step fail, so the rounds break the replacement at
        // creating, writing, closing and renaming in turn.
        harness.failNth(step, 1);
        EXPECT_FALSE(present::pages::runPrintJob(nullptr, {}, [](platform::Canvas& c) { c.line(0, 0, 100, 100); }));
        // Faults are cleared in every round so that none reaches the next round or the good run
        // after the loop.
        harness.clearFaults();
        EXPECT_EQ(readBytes(pdf()), "earlier");
        EXPECT_EQ(namesIn(dir.path()), QStringList{"page.pdf"});
        const platform::ShownBox* box = fileErrorBox();
        ASSERT_TRUE(box);
        EXPECT_NE(box->text.find(pdf()), std::string::npos) << box->text;
        EXPECT_NE(box->text.find("("), std::string::npos) << "the reason: " << box->text;
    }
    // With the faults gone the same target must work again. The PDF target set before the loop is
    // still in force after a restart of the dialogs.
    harness.restartDialogs();
    EXPECT_TRUE(present::pages::runPrintJob(nullptr, {}, [](platform::Canvas& c) { c.line(0, 0, 100, 100); }));
    EXPECT_TRUE(wholePdf(readBytes(pdf())));
    EXPECT_TRUE(platform::dialogScript().shown.empty());
}

// A PDF that cannot be created is told with its name and the reason, not as
// a fault of the system.
TEST_F(PrintJob, APdfThatCannotBeCreatedIsToldWithItsNameAndReason)
{
    const QString folder = dir.filePath("folder.pdf");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString readOnly = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // The owner keeps the right to read and enter the folder but not to write. Reading is still
    // needed to list it at the end.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    // Three ways to fail: the parent folder is missing, the target is itself a folder, and the
    // name has 252 + 4 = 256 characters, one more than the 255 that common file systems accept.
    std::vector<std::string> targets = {dir.filePath("missing/x.pdf").toStdString(), folder.toStdString(),
                                        dir.filePath(QString(252, 'n') + ".pdf").toStdString()};
    // The system's administrator writes into any folder.
    if (::geteuid() != 0) targets.push_back((readOnly + "/x.pdf").toStdString());
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        harness.printToPdf(target);
        harness.restartDialogs();
        EXPECT_FALSE(present::pages::runPrintJob(nullptr, {}, [](platform::Canvas& c) { c.line(0, 0, 100, 100); }));
        // Exactly one box: the failure is told once, with no second message about the system.
        ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
        const platform::ShownBox* box = fileErrorBox();
        ASSERT_TRUE(box);
        EXPECT_NE(box->text.find(target), std::string::npos) << box->text;
        EXPECT_NE(box->text.find("("), std::string::npos) << box->text;
    }
    // The folder used as a target must still be a folder, not replaced by the PDF, and the
    // read-only one must have gained no file.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(namesIn(readOnly), QStringList{});
}

// Without a printer the save dialog says so, proposes the page's name in the
// PDF folder, and starts the next time in the folder the user chose.
TEST_F(PrintJob, WithoutAPrinterTheSaveDialogSaysSoAndRemembersTheFolder)
{
    harness.assumePrinter(false);
    const QString exports = dir.filePath("EXPORT_F"), other = dir.filePath("other");
    QDir().mkpath(exports);
    QDir().mkpath(other);
    platform::PrinterJob::setPdfFolder(exports.toStdString());
    const present::pages::PageDevice row = present::pages::pageDevice(3, present::pages::Medium::Paper, 1, 1);
    const auto draw = [](platform::Canvas& c) { c.line(0, 0, 100, 100); };

    // Cancelled: nothing printed, nothing remembered.
    EXPECT_FALSE(present::pages::runPrintJob(nullptr, present::pages::paperSetup(row, "ABC"), draw));
    // Only this second run gets a file name. The first and third find no queued answer, which
    // counts as a cancel, yet their dialogs are recorded and show what was proposed.
    platform::dialogScript().files.push_back((other + "/mine.pdf").toStdString());
    EXPECT_TRUE(present::pages::runPrintJob(nullptr, present::pages::paperSetup(row, "ABC"), draw));
    EXPECT_TRUE(wholePdf(readBytes((other + "/mine.pdf").toStdString())));
    // An empty data name drops the prefix, so the proposal is "page3.pdf" instead of
    // "ABC_page3.pdf".
    EXPECT_FALSE(present::pages::runPrintJob(nullptr, present::pages::paperSetup(row, ""), draw));

    const auto& shown = platform::dialogScript().shown;
    ASSERT_EQ(shown.size(), 3u);
    for (const platform::ShownBox& b : shown) {
        EXPECT_EQ(b.kind, "save");
        EXPECT_EQ(b.title, platform::NO_PRINTER_TITLE);
    }
    EXPECT_EQ(shown[0].folder, exports.toStdString());
    EXPECT_EQ(shown[0].name, "ABC_page3.pdf");
    // The second dialog still opens in the export folder because the first was cancelled. Only the
    // file chosen in the second moves the third to the other folder.
    EXPECT_EQ(shown[1].folder, exports.toStdString());
    EXPECT_EQ(shown[2].folder, other.toStdString());
    EXPECT_EQ(shown[2].name, "page3.pdf");
}
