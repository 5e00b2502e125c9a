// The one print job of the report pages, end to end to a PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "report/page_device.h"
#include "report/page_frame.h"
#include "report/print_job.h"
#include "report/title_block.h"
#include "support/app_fixture.h"
#include "support/look.h"

namespace {

// googletest builds a new fixture object for each test, so every test has its own harness and an
// empty folder. The last test relies on that when it expects no file.
class PrintJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        korvel::testing::app();
        // A fatal failure in SetUp keeps the test body from running, so no test prints into a
        // missing folder.
        ASSERT_TRUE(dir.isValid());
    }
    std::string pdf() const { return dir.filePath("page.pdf").toStdString(); }
    korvel::testing::PlatformHarness harness;
    QTemporaryDir dir;
};

// The page size from the PDF's media box, in points.
QSizeF mediaBox(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Latin-1 maps every byte to one character, so the binary parts of the PDF cannot upset the
    // search. The first media box decides. If there is none the size is -1 by -1, which fails the
    // comparison in the test and does not pass for a real page.
    const auto m = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                       .match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// A stand-in page: the file-name line and a title block.
void standInPage(plat::Canvas& c, const report::PageDevice& row)
{
    report::drawFileNameLine(c, row, 1, "ABC");
    // Twenty times the file-name height puts the title one inch down in either unit: 5 becomes 100
    // hundredths, 50 becomes 1000 thousandths.
    const report::TitleBlockRow title{report::TitleBlockRow::Anchor::Left, row.fileNameAt.x(),
                                      row.fileNameAt.y() * 20, {}, {200, 200, 200}};
    report::drawTitleBlock(c, {"TITLEWORD", "", "18"}, title);
}

}  // namespace

TEST_F(PrintJob, PagesReachThePdfInTheirOrientationAndUnit)
{
    struct Case {
        int page, orientation;
        QSizeF points;
    };
    // A4 in points, landscape for page 3 and upright for page 1. The two cases also differ in the
    // unit of their rows.
    for (const Case& k : {Case{3, 2, {842, 595}}, Case{1, 1, {595, 842}}}) {
        SCOPED_TRACE(k.page);
        harness.printToPdf(pdf());
        // Both cases print to the same path. Removing the old file first means the second case
        // cannot pass on the output of the first.
        QFile::remove(QString::fromStdString(pdf()));
        const report::PageDevice row = report::pageDevice(k.page, report::Medium::Paper, k.orientation, 1);
        EXPECT_TRUE(report::runPrintJob(nullptr, report::paperSetup(row),
                                        [&](plat::Canvas& c) { standInPage(c, row); }));
        const QSizeF size = mediaBox(pdf());
        // A4 is really about 595.3 by 841.9 points, hence the tolerance of one point.
        EXPECT_NEAR(size.width(), k.points.width(), 1);
        EXPECT_NEAR(size.height(), k.points.height(), 1);

        // Where the words landed.
        const QString html = korvel::testing::pdfText(pdf(), {QStringLiteral("-bbox")});
        // The bbox output gives each word with its corners in points. The pattern stays inside one
        // tag, so the captured corner belongs to the word FILE itself.
        const auto m = QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>FILE<"))
                           .match(html);
        ASSERT_TRUE(m.hasMatch()) << html.toStdString();
        // The file-name line at (10,5) in 1/100 inch or (100,50) in 1/1000 inch: 7.2 pt, 3.6 pt.
        EXPECT_NEAR(m.captured(1).toDouble(), 7.2, 2);
        EXPECT_NEAR(m.captured(2).toDouble(), 3.6, 2);
        EXPECT_TRUE(html.contains(QStringLiteral("ABC.CSV")));
        EXPECT_TRUE(html.contains(QStringLiteral("TITLEWORD")));
    }
    // With the output sent to a PDF, neither job may open a box, the printer dialog included.
    EXPECT_TRUE(plat::dialogScript().shown.empty());
}

TEST_F(PrintJob, CancelPrintsNothingAndSaysNothing)
{
    // The answer has to be queued before the job starts, since the job asks for it while it runs.
    plat::dialogScript().answers.push_back(plat::Answer::Cancel);
    int calls = 0;
    EXPECT_FALSE(report::runPrintJob(nullptr, {}, [&](plat::Canvas&) { ++calls; }));
    EXPECT_EQ(calls, 0);
    // Exactly one box, the printer dialog itself: cancelling brings up no message after it.
    ASSERT_EQ(plat::dialogScript().shown.size(), 1u);
    EXPECT_EQ(plat::dialogScript().shown[0].kind, "printer");
}

TEST_F(PrintJob, AnErrorWhileDrawingDropsTheJobAndShowsTheBadDataBox)
{
    harness.printToPdf(pdf());
    EXPECT_FALSE(report::runPrintJob(nullptr, {}, [](plat::Canvas& c) {
        // Something is drawn before the throw, so the job is already under way and has output to
        // discard.
        c.line(0, 0, 100, 100);
        throw std::runtime_error("division by zero");
    }));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf())));
    ASSERT_EQ(plat::dialogScript().shown.size(), 1u);
    EXPECT_EQ(plat::dialogScript().shown[0].title, "不正なデータ");
    // rfind with start 0 matches only at the very beginning, so this is a prefix test. The padding
    // spaces and the line break are part of what is compared; the text after them is left open.
    EXPECT_EQ(plat::dialogScript().shown[0].text.rfind("計算上、不適切なデータです。          \r\n", 0), 0u);
}
