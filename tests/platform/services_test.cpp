#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/long_work.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/translations.h"
#include "support/platform_harness.h"
#include "support/wait.h"
#include "test_form.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QAbstractProxyModel>
#include <QLabel>
#include <QMessageBox>
#include <QImage>
#include <QFile>
#include <QThread>
#include <QFontInfo>
#include <QFontMetrics>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <set>

using platform::LongWork;

using platform::Answer;
using platform::Buttons;
using platform::Icon;

TEST(Dialogs, ScriptedAnswersAreTakenInOrderAndBoxesRecorded)
{
    testApp();
    korvel::testing::PlatformHarness harness;
    platform::DialogScript& s = platform::dialogScript();
    s.answers = {Answer::No, Answer::Cancel};
    EXPECT_EQ(platform::msgBox(nullptr, "保存しますか？   ", "KORVEL", Buttons::YesNo, Icon::Question), Answer::No);
    EXPECT_EQ(platform::msgBox(nullptr, "x", "t", Buttons::YesNoCancel, Icon::Question), Answer::Cancel);
    // Nothing queued: the first button of the set.
    EXPECT_EQ(platform::msgBox(nullptr, "BAD", "t", Buttons::YesNo, Icon::Warning), Answer::Yes);
    EXPECT_EQ(platform::msgBox(nullptr, "BAD", "t"), Answer::OK);
    ASSERT_EQ(s.shown.size(), 4u);
    EXPECT_EQ(s.shown[0].text, "保存しますか？   ");  // trailing blanks kept
    EXPECT_EQ(s.shown[0].title, "KORVEL");
    EXPECT_EQ(s.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(s.shown[0].icon, Icon::Question);
    EXPECT_EQ(s.shown[3].icon, Icon::Information);

    s.files = {std::string("/tmp/a.CSV")};
    EXPECT_EQ(platform::openFileDialog(nullptr, "開く", "/tmp", "CSVﾌｧｲﾙ(*.CSV);すべてのファイル(*.*)"),
              "/tmp/a.CSV");
    EXPECT_EQ(platform::saveFileDialog(nullptr, "保存", "/tmp", "CSVﾌｧｲﾙ(*.CSV)"), std::nullopt);  // cancelled
    EXPECT_EQ(s.shown[4].kind, "open");
    EXPECT_EQ(s.shown[5].kind, "save");
}

// Qt's own texts, as the program starts with them: the standard buttons of
// a box and the buttons and labels of the file dialog read in Japanese.
TEST(Dialogs, QtsOwnButtonsAndDialogsSpeakJapanese)
{
    testApp();
    ASSERT_TRUE(platform::installQtTranslations()) << "Qt's Japanese catalogue is not installed";
    // Without the accelerator mark ("はい(&Y)"), as the button reads.
    const auto shown = [](const QAbstractButton* b) {
        if (!b) return std::string("<none>");
        return b->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)$"))).remove('&').toStdString();
    };
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    EXPECT_EQ(shown(box.button(QMessageBox::Yes)), "はい") << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_EQ(shown(box.button(QMessageBox::No)), "いいえ");
    EXPECT_EQ(shown(box.button(QMessageBox::Cancel)), "キャンセル");

    QFileDialog open(nullptr, QStringLiteral("ファイルのオープン"));
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.setAcceptMode(QFileDialog::AcceptOpen);
    const auto* buttons = open.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons);
    EXPECT_EQ(shown(buttons->button(QDialogButtonBox::Open)), "開く");
    EXPECT_EQ(shown(buttons->button(QDialogButtonBox::Cancel)), "キャンセル");
    const auto* lookIn = open.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_TRUE(lookIn);
    EXPECT_NE(lookIn->text(), QStringLiteral("Look in:"));
}

namespace {
// What each dialog of the program shows in `column` for `file`, once Qt's
// model has read the folder (it reads it on a thread of its own).
std::vector<std::string> shownInEveryDialog(const QTemporaryDir& dir, const QString& file, int column)
{
    std::vector<std::string> texts;
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        const auto dialog = platform::fileDialog(nullptr, "t", dir.path().toStdString(), "CSV(*.CSV)", mode, {});
        const QAbstractProxyModel* shown = dialog->proxyModel();
        const auto* files = shown ? qobject_cast<const QFileSystemModel*>(shown->sourceModel()) : nullptr;
        if (!files) {
            ADD_FAILURE() << "the dialog shows no file model of its own";
            return texts;
        }
        // The row is read once its type is known: a folder's size stays empty.
        const QModelIndex type = shown->mapFromSource(files->index(file, 2));
        EXPECT_TRUE(korvel::testing::waitUntil([&] { return !type.data().toString().isEmpty(); }));
        texts.push_back(shown->mapFromSource(files->index(file, column)).data().toString().toStdString());
    }
    return texts;
}
}  // namespace

// Qt's dialog writes its dates in the desktop's locale unless told: the
// program's dialog writes them as the rest of it, in Japanese.
TEST(Dialogs, TheFileDialogWritesItsDatesInTheProgramsLocale)
{
    testApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("A.CSV"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1,2\r\n");
    }
    const QDateTime stamp(QDate(2026, 12, 3), QTime(9, 5));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    for (const std::string& text : shownInEveryDialog(dir, file, 3)) {
        EXPECT_EQ(text,
                  QLocale(QLocale::Japanese, QLocale::Japan).toString(stamp, QLocale::ShortFormat).toStdString());
        EXPECT_NE(text, QLocale(QLocale::English).toString(stamp, QLocale::ShortFormat).toStdString());
    }
}

// Sizes likewise: Qt's model writes them in the desktop's locale, whatever
// the program's default is. A folder shows no size.
TEST(Dialogs, TheFileDialogWritesItsSizesInTheProgramsLocale)
{
    testApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    for (const qint64 size : {qint64(330), qint64(5000), qint64(3000000)}) {
        SCOPED_TRACE(size);
        const QString file = dir.filePath(QStringLiteral("S%1.CSV").arg(size));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size));
        f.close();
        for (const std::string& text : shownInEveryDialog(dir, file, 1))
            EXPECT_EQ(text, japanese.formattedDataSize(size).toStdString());
    }
    // The bytes are where the desktop's English shows through.
    EXPECT_NE(japanese.formattedDataSize(330), QLocale(QLocale::English).formattedDataSize(330));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("SUB")));
    for (const std::string& text : shownInEveryDialog(dir, dir.filePath(QStringLiteral("SUB")), 1))
        EXPECT_EQ(text, "");
}

namespace {
// A file of `size` bytes last changed at `stamp`.
void writeFile(const QString& path, qint64 size, const QDateTime& stamp)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(size));
    ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
}

// Waits until the detail view shows every entry of `folder` with its type
// known (Qt's model reads a folder and then its files' details on a thread
// of its own), then lets the view settle as it would before the user looks.
void waitUntilShown(QTreeView& view, const QString& folder)
{
    const int entries = int(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
    const auto shown = [&] {
        const QModelIndex root = view.rootIndex();
        if (view.model()->rowCount(root) < entries) return false;
        for (int row = 0; row < view.model()->rowCount(root); ++row)
            if (view.model()->index(row, 2, root).data().toString().isEmpty()) return false;
        return true;
    };
    ASSERT_TRUE(korvel::testing::waitUntil(shown)) << folder.toStdString();
    // The view's own delayed work (the sorting, the columns' widths) takes a
    // few passes of events, however long each pass takes.
    QElapsedTimer settle;
    settle.start();
    for (int pass = 0; pass < 10 || settle.elapsed() < 200; ++pass)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Qt keeps its file dialog's state, the columns' widths and sizing among it,
// for every Qt program of the user and brings it back in the next dialog: a
// test that looks at the columns starts from none and leaves the user's alone.
class QtSettingsOfItsOwn {
public:
    QtSettingsOfItsOwn() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path()); }
    ~QtSettingsOfItsOwn()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

private:
    QTemporaryDir dir_;
};

// Every text of the detail view's rows, and each column's title, fits its
// column as the view draws it: the text, the view's margins on both sides and,
// in the name column, the file's icon.
void expectEveryTextFits(const QTreeView& view, const std::string& look)
{
    const QFontMetrics fm(view.font());
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const QHeaderView* header = view.header();
    const QModelIndex root = view.rootIndex();
    // The name column has what the others leave: the columns fill the view.
    EXPECT_EQ(header->length(), view.viewport()->width());
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) continue;
        const int width = header->sectionSize(column);
        const QString title = view.model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_LE(fm.horizontalAdvance(title) + 2 * margin, width) << title.toStdString();
        for (int row = 0; row < view.model()->rowCount(root); ++row) {
            const QString text = view.model()->index(row, column, root).data().toString();
            const int icon = column == 0 ? view.iconSize().width() + 2 * margin : 0;
            EXPECT_LE(fm.horizontalAdvance(text) + 2 * margin + icon, width)
                << "column " << column << ": " << text.toStdString();
        }
    }
    if (const QByteArray out = qgetenv("KORVEL_LOOK_DIR"); !out.isEmpty())
        view.window()->grab().save(QString::fromLocal8Bit(out) + '/' + QString::fromStdString(look) + ".png");
}
}  // namespace

// The sizes, types and dates are written in Japanese, wider than Qt's own
// widths for them: each column of the detail view is as wide as its longest
// text, and the name has the rest, in the folder the dialog opens on and in
// the one the user goes to.
TEST(Dialogs, TheFileDialogShowsEveryColumnWhole)
{
    testApp();
    const QtSettingsOfItsOwn settings;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDateTime stamp(QDate(2026, 11, 23), QTime(17, 25));
    const QString first = dir.filePath(QStringLiteral("FIRST"));
    const QString second = dir.filePath(QStringLiteral("SECOND"));
    ASSERT_TRUE(QDir().mkpath(first));
    ASSERT_TRUE(QDir().mkpath(second + QStringLiteral("/SUB")));
    writeFile(first + QStringLiteral("/A.CSV"), 330, stamp);
    // Wider than any text of the first folder: the columns widen on the way in.
    writeFile(second + QStringLiteral("/B.CSV"), 27000, stamp);
    writeFile(second + QStringLiteral("/C.CSV"), 852, stamp);
    writeFile(second + QStringLiteral("/D.TXT"), 2900000, stamp.addDays(-300));

    const struct {
        QFileDialog::AcceptMode mode;
        const char* look;
    } dialogs[] = {{QFileDialog::AcceptOpen, "file-dialog-open"}, {QFileDialog::AcceptSave, "file-dialog-save"}};
    for (const auto& [mode, look] : dialogs) {
        SCOPED_TRACE(look);
        const auto dialog =
            platform::fileDialog(nullptr, "開く", first.toStdString(), "すべてのファイル(*.*)", mode, {});
        auto* view = dialog->findChild<QTreeView*>();
        ASSERT_TRUE(view) << "the dialog has no detail view";
        dialog->show();
        waitUntilShown(*view, first);
        const QModelIndex a = view->model()->index(0, 1, view->rootIndex());
        EXPECT_EQ(a.data().toString(), QStringLiteral("330 バイト"));
        expectEveryTextFits(*view, look + std::string("-first"));

        dialog->setDirectory(second);
        waitUntilShown(*view, second);
        expectEveryTextFits(*view, look + std::string("-second"));
        dialog->hide();
    }
}

TEST(Dialogs, ProgramFiltersBecomeQtFilters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"CSVﾌｧｲﾙ(*.CSV);すべてのファイル(*.*)", "CSVﾌｧｲﾙ (*.CSV *.csv);;すべてのファイル (*)"},
        {"PDF(*.pdf)", "PDF (*.pdf *.PDF)"},
        {"Text(*.txt;*.csv)", "Text (*.txt *.TXT *.csv *.CSV)"},
        {"All", "All (*)"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(platform::qtFilter(in), out) << in;
}

TEST(LongWork, HoldsInputBackExceptZ)
{
    TestForm f;
    f.record({"BUTTON1_ON", "EDIT1_CHANGE"});
    f.w->show();
    {
        platform::LongWork busy;
        EXPECT_TRUE(platform::inputHeldBack());
        EXPECT_FALSE(platform::zPressed());
        TestForm::click(f.widget("BUTTON1"));
        TestForm::type(f.widget("EDIT1"), "ab");
        EXPECT_FALSE(platform::zPressed());
        TestForm::type(f.widget("EDIT1"), "z");  // pressed and released before the poll
        EXPECT_TRUE(platform::zPressed());
        EXPECT_FALSE(platform::zPressed());  // the latch is read once
        EXPECT_TRUE(f.log.empty());
        EXPECT_EQ(f.w->control("EDIT1").text(), "");
        // Code still runs: program writes and closing from code go through.
        f.w->control("EDIT1").setText("42");
        EXPECT_EQ(f.w->control("EDIT1").text(), "42");
    }
    EXPECT_FALSE(platform::inputHeldBack());
    TestForm::click(f.widget("BUTTON1"));
    EXPECT_EQ(f.log, std::vector<std::string>{"BUTTON1_ON"});
}

TEST(LongWork, PumpSeesAZPressWaitingInTheQueue)
{
    TestForm f;
    f.w->show();
    platform::LongWork busy;
    QThread::msleep(20);
    EXPECT_FALSE(platform::pumpForCancel());
    QApplication::postEvent(f.widget("EDIT1"), new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z"));
    QThread::msleep(20);
    EXPECT_TRUE(platform::pumpForCancel());
    EXPECT_EQ(f.w->control("EDIT1").text(), "");
}

TEST(LongWork, AModalBoxShownMeanwhileStillAnswers)
{
    TestForm f;
    f.record({"BUTTON1_ON"});
    f.w->show();
    platform::LongWork busy;
    QDialog box(f.w.get());
    auto* ok = new QPushButton("OK", &box);
    bool answered = false;
    QObject::connect(ok, &QPushButton::clicked, [&] { answered = true; });
    box.setModal(true);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    TestForm::click(ok);
    TestForm::click(f.widget("BUTTON1"));
    EXPECT_TRUE(answered);
    EXPECT_TRUE(f.log.empty());
}

TEST(LongWork, PumpForCancelUsesInjectedPredicate)
{
    testApp();
    korvel::testing::PlatformHarness harness;
    int passes = 0;
    harness.cancelWhen([&] { return ++passes == 3; });
    platform::LongWork busy;
    int loops = 0;
    while (!platform::pumpForCancel()) ++loops;
    EXPECT_EQ(loops, 2);
}

TEST(Printer, PagesMakeAWholePdfInMemory)
{
    testApp();
    korvel::testing::PlatformHarness harness;
    QTemporaryDir dir;
    const std::string path = dir.filePath("page.pdf").toStdString();
    harness.printToPdf(path);
    for (auto o : {platform::Orientation::Portrait, platform::Orientation::Landscape}) {
        platform::PrinterJob job;
        ASSERT_TRUE(job.choose(o, "KORVEL"));
        EXPECT_TRUE(job.toPdf());
        ASSERT_TRUE(job.begin());
        QPainter& p = job.painter();
        p.setFont(platform::printerFont("ＭＳ 明朝", 12));
        p.drawText(QPointF(500, 500), "精度 12.5");
        p.drawLine(0, 0, 2000, 2000);
        job.newPage();
        p.drawText(QPointF(500, 500), "2");
        ASSERT_TRUE(job.end());
        const QSizeF mm = job.printer().pageLayout().fullRect(QPageLayout::Millimeter).size();
        if (o == platform::Orientation::Portrait) EXPECT_NEAR(mm.width(), 210, 1);
        else EXPECT_NEAR(mm.width(), 297, 1);
        // The document is whole in memory; the program writes it.
        const QByteArray& pdf = job.pdfDocument();
        EXPECT_GT(pdf.size(), 1000);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        EXPECT_EQ(job.pdfPath(), path);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    }
}

TEST(Printer, ScriptedPrinterDialogCanBeCancelled)
{
    testApp();
    korvel::testing::PlatformHarness harness;
    platform::DialogScript& s = platform::dialogScript();
    s.answers = {Answer::Cancel, Answer::OK};
    platform::PrinterJob cancelled;
    EXPECT_FALSE(cancelled.choose(platform::Orientation::Portrait, "DATA"));
    platform::PrinterJob printed;
    ASSERT_TRUE(printed.choose(platform::Orientation::Portrait, "DATA"));
    EXPECT_TRUE(printed.toPdf());
    ASSERT_EQ(s.shown.size(), 2u);
    EXPECT_EQ(s.shown[1].kind, "printer");
    EXPECT_EQ(s.shown[1].title, "DATA");
}

TEST(System, RandomIsUniformOnHalfOpenUnitAndSeedsCombineByXor)
{
    platform::Random a(12345), b(12345);
    b.seed(0);  // xor with 0 leaves the state
    EXPECT_EQ(a.next(), b.next());
    const std::uint32_t before = a.state();
    a.seed(3507);
    EXPECT_EQ(a.state(), before ^ 3507u);
    a.seed(3507);
    EXPECT_EQ(a.state(), before);  // not reset: combined

    platform::Random r;
    int buckets[10] = {};
    std::set<double> distinct;
    for (int i = 0; i < 100000; ++i) {
        const double u = r.next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ++buckets[static_cast<int>(u * 10)];
        distinct.insert(u);
    }
    for (int n : buckets) EXPECT_NEAR(n, 10000, 500);
    EXPECT_GT(distinct.size(), 99000u);
}

TEST(System, OverridesForHeadlessRuns)
{
    testApp();
    {
        korvel::testing::PlatformHarness harness;
        harness.setScreenSize(QSize(800, 600));
        EXPECT_EQ(platform::screenSize(), QSize(800, 600));

        const QDateTime fixed(QDate(2024, 5, 6), QTime(14, 7, 35));
        harness.setClock(fixed);
        EXPECT_EQ(platform::now(), fixed);

        // A pause kept would block far beyond the bound.
        harness.setPauseScale(0);
        korvel::testing::returnsWithinBound("a pause scaled to nothing",
                                            [] { platform::pause(std::numeric_limits<int>::max()); });
    }
    // The harness gone, the real screen and clock again.
    EXPECT_TRUE(platform::screenSize().isValid());
    EXPECT_LE(std::abs(platform::now().secsTo(QDateTime::currentDateTime())), 5);

    EXPECT_FALSE(platform::userName().empty());
    EXPECT_GT(platform::osMajorVersion(), 0);
}

// The same calls on the desktop's clipboard and on the test's own stand-in,
// which must behave alike for the tests that use it to mean anything.
TEST(System, ClipboardTextRoundTripsAndTakesBitmaps)
{
    testApp();
    for (const bool system : {true, false}) {
        SCOPED_TRACE(system ? "system clipboard" : "stand-in");
        korvel::testing::PlatformHarness harness;
        if (system) harness.useSystemClipboard();
        EXPECT_FALSE(!system && platform::clipboardHasText()) << "the stand-in starts empty";
        platform::setClipboardText("12.5\t13.0\r\n");
        EXPECT_TRUE(platform::clipboardHasText());
        EXPECT_EQ(platform::clipboardText(), "12.5\t13.0\r\n");

        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(QColor(236, 233, 216));
        img.setPixel(5, 7, qRgb(255, 0, 0));
        platform::setClipboardImage(img);
        const QImage back = platform::clipboardImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(back, img);
        EXPECT_FALSE(platform::clipboardHasText());
        EXPECT_EQ(platform::clipboardText(), "");
        platform::setClipboardText("");
        EXPECT_TRUE(platform::clipboardImage().isNull()) << "a text replaces the picture";
        platform::clearClipboard();
        EXPECT_TRUE(platform::clipboardImage().isNull());
        EXPECT_EQ(platform::clipboardText(), "");
    }
}

TEST(System, InstanceLockIsHeldOnce)
{
    testApp();
    platform::InstanceLock first("KORVEL_TEST_LOCK");
    EXPECT_TRUE(first.acquired());
    platform::InstanceLock second("KORVEL_TEST_LOCK");
    EXPECT_FALSE(second.acquired());
}

TEST(System, RunAndWaitGivesExitCodeWithoutAShell)
{
    testApp();
    EXPECT_EQ(platform::runProgramAndWait("/bin/sh", {"-c", "exit 3"}), 3);
    EXPECT_EQ(platform::runProgramAndWait("/no/such/program"), -1);
    EXPECT_EQ(platform::runProgramAndWait("/bin/echo", {"a;b", "$HOME"}), 0);
    // Arguments arrive as they are: through a shell "x y" would split and the
    // comparison would fail.
    EXPECT_EQ(platform::runProgramAndWait("test", {"x y;*", "=", "x y;*"}), 0);
    EXPECT_EQ(platform::runProgramAndWait("/usr/bin/test", {"x y;*", "=", "x y;*"}), 0);
}

TEST(System, StartedProgramRunsWithItsArgumentsAndIsNotWaitedFor)
{
    testApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("a b;c $HOME.txt"));
    ASSERT_TRUE(platform::startProgram("/usr/bin/touch", {target.toStdString()}));
    EXPECT_TRUE(korvel::testing::waitUntil([&] { return QFile::exists(target); }));
    EXPECT_FALSE(platform::startProgram("/no/such/program"));
}

// A relative name beginning with "-" reaches the desktop's opener as the one
// absolute path of the file, never as an option; a failure is told only
// after the call has returned, with that path.
TEST(System, TheDesktopGetsTheAbsolutePathAndTellsFailureLater)
{
    testApp();
    korvel::testing::PlatformHarness harness;
    using Desktop = korvel::testing::PlatformHarness::Desktop;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QFile file(dir.filePath(QStringLiteral("-a b.CSV")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::string full = file.fileName().toStdString();

    for (const Desktop d : {Desktop::Opens, Desktop::OpensNothing}) {
        harness.desktopOpens(d);
        std::vector<std::string> told;
        platform::openWithDefaultApp("-a b.CSV", [&](const std::string& p) { told.push_back(p); });
        EXPECT_TRUE(told.empty());  // the caller ends its command first
        harness.waitForDesktop();
        if (d == Desktop::Opens) {
            EXPECT_EQ(harness.desktopGot(), full);
            EXPECT_TRUE(told.empty());
        } else EXPECT_EQ(told, std::vector<std::string>{full});
    }
    QDir::setCurrent(oldCwd);
}

TEST(Fonts, ProgramFacesMapToFixedPitchIpaFaces)
{
    testApp();
    const std::pair<const char*, const char*> faces[] = {
        {"ＭＳ 明朝", "IPAMincho"}, {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ Ｐゴシック", "IPAPGothic"}};
    for (const auto& [face, family] : faces) {
        const QFont f = platform::programFont(face, 16, true);
        EXPECT_EQ(QFontInfo(f).family(), family) << face;
        EXPECT_EQ(f.pixelSize(), 16);
        EXPECT_TRUE(f.bold());
    }
    // Faces named in form descriptions resolve through the substitutions.
    platform::registerFontFaces();
    for (const auto& [face, family] : faces) {
        QFont named(QString::fromUtf8(face));
        named.setPixelSize(18);
        EXPECT_EQ(QFontInfo(named).family(), family) << face;
    }
    const QFontMetrics m(platform::programFont("ＭＳ ゴシック", 16));
    EXPECT_EQ(m.horizontalAdvance(QStringLiteral("値")), 2 * m.horizontalAdvance(QStringLiteral("a")));
}
