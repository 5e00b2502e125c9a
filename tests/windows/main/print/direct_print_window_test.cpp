// The main window's two printouts end to end: the head of the commands,
// the question, the printer box, and the pages that reach a PDF.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "windows/main/entry/list_row.h"
#include "shell/startup.h"
#include "present/program_error.h"
#include "platform/printer.h"
#include "support/app_fixture.h"
#include "support/look.h"
#include "support/record_writer.h"

namespace {

using korvel::testing::AppFixture;
using platform::Answer;

// The tests compare the box text whole, so the trailing blanks and the CR LF pairs count as much
// as the words.
const std::string kNotCalculated = std::string("相関分析・未計算！！　           ") + "\r\n\r\n" +
                                   "( データがありません )                " + "\r\n\r\n";
// The N=60 in this text is the limit the sheet test works around: it lists 61 pairs, one more than
// a "No" prints.
const std::string kQuestion = std::string("データ(各Ｘ,Ｙ)を全て印刷しますか？    ") + "\r\n" +
                              "(「いいえ」の場合は、データ数 N=60 まで印刷します。)" + std::string(9, ' ');

// Gives -1 when the file cannot be opened, so a PDF that was never written cannot pass for one
// with a count of pages. Latin-1 turns each byte into one character, which lets the binary parts
// of the file go through the search unharmed.
int pdfPageCount(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // The lookahead keeps the page tree out of the count: "/Type /Page" followed by a line end
    // counts, "/Type /Pages" does not.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

// The words of a PDF, laid out.
QString pdfText(const std::string& path) { return korvel::testing::pdfText(path, {QStringLiteral("-layout")}); }

// Each test opens the window, puts pairs into the records and the list, scripts the answers to the
// boxes, clicks a print button and then looks at the boxes shown and the PDF written. BUTTON52
// prints the sheet and BUTTON5 the listing.
class DirectPrint : public AppFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the harness and the session used by the tests belong to it.
        AppFixture::SetUp();
        ASSERT_TRUE(out.isValid());
        // A fixed clock makes the printed date known: the sheet has to carry 2024/03/09.
        harness.setClock(QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
    }

    // n pairs in the records and the list, as a calculation that ran to its
    // end leaves them (its figures are not looked at here).
    void putPairs(int n)
    {
        std::vector<std::pair<std::string, std::string>> pairs;
        // X is the pair's number and Y runs through 2 to 7 and then 1: pair 6 gives 7, pair 7
        // gives 1, pair 8 gives 2.
        for (int i = 1; i <= n; ++i) pairs.emplace_back(std::to_string(i), std::to_string(i % 7 + 1));
        putPairs(pairs);
    }
    void putPairs(const std::vector<std::pair<std::string, std::string>>& pairs)
    {
        std::vector<std::string> rows;
        // The records are appended to, while the count and the list are set from these pairs
        // alone, so a test calls this once, after open(). List rows are numbered from 1, hence i +
        // 1.
        for (size_t i = 0; i < pairs.size(); ++i) {
            rows.push_back(windows::main::entry::DataListRow::make(int(i + 1), pairs[i].first, pairs[i].second));
            s.data.X_TEXT.push_back(pairs[i].first);
            s.data.Y_TEXT.push_back(pairs[i].second);
            // Both texts must be numbers, as std::stod throws on anything else.
            s.data.PAIR_TABLE.push_back({std::stod(pairs[i].first), std::stod(pairs[i].second)});
        }
        s.data.PAIR_COUNT = int(pairs.size());
        korvel::testing::calcRun(s).complete = true;
        w->control("LIST1").setItems(rows);
    }
    std::string pdf(const char* name = "out.pdf") const { return out.filePath(name).toStdString(); }
    // Message boxes appear under their title and other boxes under their kind, such as "printer",
    // so one comparison checks which boxes came and in what order.
    std::vector<std::string> titles() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.kind == "message" ? b.title : b.kind);
        return t;
    }
    // One scale box the check refuses: a minimum far beyond five times the
    // data listed; the others fit the data.
    void refusedScaleBox()
    {
        using records::ScaleBox;
        // The stored scale holds 0 for the X minimum while the edit box and the pending text hold
        // 5000; the other five boxes agree with their stored texts.
        for (const auto& [box, text] : {std::pair{ScaleBox::XMin, "0"}, std::pair{ScaleBox::XInterval, "1"},
                                        std::pair{ScaleBox::XMax, "5"}, std::pair{ScaleBox::YMin, "0"},
                                        std::pair{ScaleBox::YInterval, "1"}, std::pair{ScaleBox::YMax, "5"}})
            s.mainGraph.scale[box].text = text;
        w->control("COMBO1").setIndex(1);
        // 5000 is out of range for both tests that use it: five times the largest X is 15 with 3
        // pairs and 1205 with 241.
        w->setText("EDIT8", "5000");
        w->setText("EDIT7", "1");
        w->setText("EDIT10", "5");
        w->setText("EDIT13", "0");
        w->setText("EDIT12", "1");
        w->setText("EDIT15", "5");
        // 5000 left in the X minimum without Enter, as the user leaves it.
        s.mainGraph.scale[ScaleBox::XMin].pending = "5000";
    }

    // The folder and the PDFs in it are removed with the fixture, so a file worth keeping has to
    // be copied out before the test ends.
    QTemporaryDir out;
};

TEST_F(DirectPrint, NoPairsIsRefusedByBothCommands)
{
    open();
    for (const char* button : {"BUTTON52", "BUTTON5"}) {
        // The second button must show exactly one box too, so the box of the first has to be gone
        // from the record.
        harness.restartDialogs();
        click(button);
        // An assertion and not an expectation, because the next line indexes the first box.
        ASSERT_EQ(titles(), (std::vector<std::string>{"NOT CALCULATE"})) << button;
        const auto& box = platform::dialogScript().shown[0];
        EXPECT_EQ(box.text, kNotCalculated);
        EXPECT_EQ(box.buttons, platform::Buttons::OK);
        EXPECT_EQ(box.icon, platform::Icon::Information);
    }
}

TEST_F(DirectPrint, SheetAsksHowMuchThenPrintsOneOrMorePages)
{
    open();
    // One pair over the limit of 60 makes the two answers differ: "No" prints 60 pairs on one
    // page, "Yes" prints 61 on two.
    putPairs(61);
    const int changes = s.app.CHANGE_COUNT;

    // Cancel: no printer box.
    platform::dialogScript().answers = {Answer::Cancel};
    click("BUTTON52");
    ASSERT_EQ(titles(), (std::vector<std::string>{"計算結果の印刷"}));
    const auto& q = platform::dialogScript().shown[0];
    EXPECT_EQ(q.text, kQuestion);
    EXPECT_EQ(q.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(q.icon, platform::Icon::Question);

    // A cancelled printer box prints nothing.
    harness.restartDialogs();
    // Answers are used in the order the boxes appear: No goes to the question, Cancel to the
    // printer box.
    platform::dialogScript().answers = {Answer::No, Answer::Cancel};
    click("BUTTON52");
    EXPECT_EQ(titles(), (std::vector<std::string>{"計算結果の印刷", "printer"}));

    // With a PDF as the target no printer box appears, so the question's answer is the only one
    // needed.
    harness.printToPdf(pdf("first.pdf"));
    platform::dialogScript().answers = {Answer::No};
    click("BUTTON52");
    EXPECT_EQ(pdfPageCount(pdf("first.pdf")), 1);
    harness.printToPdf(pdf("all.pdf"));
    platform::dialogScript().answers = {Answer::Yes};
    click("BUTTON52");
    EXPECT_EQ(pdfPageCount(pdf("all.pdf")), 2);
    EXPECT_EQ(s.app.CHANGE_COUNT, changes);
    // "No" shortens the printout and not the data: all 61 pairs are still counted.
    EXPECT_EQ(s.data.PAIR_COUNT, 61);
}

TEST_F(DirectPrint, ARefusedScaleBoxIsToldAndTheSheetStillPrints)
{
    open();
    putPairs(3);
    refusedScaleBox();
    harness.printToPdf(pdf());
    // OK closes the refusal, which comes before the question; No then answers the question, and
    // the three pairs fit on one page.
    platform::dialogScript().answers = {Answer::OK, Answer::No};
    click("BUTTON52");
    EXPECT_EQ(titles(), (std::vector<std::string>{"BAD DATA", "計算結果の印刷"}));
    EXPECT_EQ(pdfPageCount(pdf()), 1);
}

TEST_F(DirectPrint, ListingGivesAPageFor240PairsAndTakesARefusalAndACancel)
{
    open();
    // One pair more than a page of the listing holds, so the last pair alone needs the second
    // page.
    putPairs(241);
    harness.printToPdf(pdf());
    click("BUTTON5");
    EXPECT_TRUE(titles().empty());
    EXPECT_EQ(pdfPageCount(pdf()), 2);

    // An empty path ends the printing to a PDF, which brings the printer box back for the Cancel
    // below.
    harness.printToPdf({});
    // The earlier listing used the same path; it has to go, or the last check would find it even
    // though the cancelled print wrote nothing.
    QFile::remove(QString::fromStdString(pdf()));
    harness.restartDialogs();
    refusedScaleBox();
    platform::dialogScript().answers = {Answer::OK, Answer::Cancel};
    click("BUTTON5");
    EXPECT_EQ(titles(), (std::vector<std::string>{"BAD DATA", "printer"}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf())));
}

// A PDF that cannot be created is told with its name and the reason, not as
// a fault of the system; the program goes on.
TEST_F(DirectPrint, APdfThatCannotBeCreatedIsToldAndTheProgramGoesOn)
{
    auto& m = open();
    putPairs(3);
    shell::installGlobalErrorHandler(m);
    // Neither folder of this path is created, so the PDF cannot be opened for writing.
    const std::string target = out.filePath("missing/folder/sheet.pdf").toStdString();
    harness.printToPdf(target);
    platform::dialogScript().answers = {Answer::Yes};
    click("BUTTON52");
    ASSERT_EQ(titles(), (std::vector<std::string>{"計算結果の印刷", "FILE ERROR"}));
    EXPECT_NE(platform::dialogScript().shown.back().text.find(target), std::string::npos);
    EXPECT_FALSE(shell::programEnded());
}

TEST_F(DirectPrint, CalculatedSheetAndListingReadBackFromThePdf)
{
    auto& m = open();
    putPairs({{"1", "2"}, {"2", "3"}, {"3", "5"}});
    platform::dialogScript().answers = {Answer::Yes};
    // This runs the real calculation, as the sheet's figures are checked this time and putPairs
    // only marks a run as complete.
    click("BUTTON1");  // calculate
    ASSERT_EQ(s.app.CALC_PASS_COUNT, 1);
    s.data.DATA_NAME = "TRIAL";
    // The blanks around the name must not be printed: with them kept, the title would not contain
    // "Method A vs Method B" with its single spaces.
    m.setText("EDIT6", " Method A ");
    m.setText("EDIT11", "Method B");

    harness.restartDialogs();
    harness.printToPdf(pdf("sheet.pdf"));
    platform::dialogScript().answers = {Answer::No};
    click("BUTTON52");
    korvel::testing::keepFileForLooking(QString::fromStdString(pdf("sheet.pdf")),
                                        QStringLiteral("results_sheet.pdf"));
    const QString sheet = pdfText(pdf("sheet.pdf"));
    // The figures follow from the three pairs. The sums of squares are 2 for X and 4.6667 for Y,
    // the sum of products is 3. That gives r = 3 / sqrt(9.3333) = 0.9820, a least squares slope of
    // 3 / 2 = 1.5 and an intercept of 3.3333 - 1.5 * 2 = 0.3333. The line that takes errors in X
    // and Y as equal has the slope (2.6667 + sqrt(7.1111 + 36)) / 6 = 1.5388 and the intercept
    // 0.2558.
    for (const char* want : {"Scatter Diagram", "Method A vs Method B", "0.9820", "0.3333", "+1.5000", "0.2558",
                             "+1.5388", "TRIAL.CSV", "2024/03/09"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(want))) << want;

    harness.printToPdf(pdf("list.pdf"));
    click("BUTTON5");
    const QString list = pdfText(pdf("list.pdf"));
    EXPECT_TRUE(list.contains(QStringLiteral("( PAGE : 1 )")));
    // The multiline option lets ^ and $ match at each line, so a row must hold its number, X and Y
    // and nothing else.
    for (const char* row : {"^\\s*1\\s+1\\s+2\\s*$", "^\\s*2\\s+2\\s+3\\s*$", "^\\s*3\\s+3\\s+5\\s*$"})
        EXPECT_TRUE(list.contains(QRegularExpression(QString::fromLatin1(row), QRegularExpression::MultilineOption)))
            << row << "\n"
            << list.toStdString();

    // A data set never saved: no file-name or date line.
    s.data.DATA_NAME.clear();
    harness.printToPdf(pdf("unsaved.pdf"));
    platform::dialogScript().answers = {Answer::No};
    click("BUTTON52");
    const QString unsaved = pdfText(pdf("unsaved.pdf"));
    EXPECT_FALSE(unsaved.contains(QStringLiteral("FILE NAME")));
    EXPECT_FALSE(unsaved.contains(QStringLiteral("DATE")));
}

}  // namespace
