#include "file_fixture.h"

#include "core/files/side_files.h"
#include "core/files/snapshot.h"

#include "platform/event_queue.h"
#include "platform/long_work.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

using windows::main::filecmd::BUTTON28_ON;
using windows::main::filecmd::DATA_1_KILL;
using windows::main::filecmd::DATA_2_KILL;
using windows::main::filecmd::DATA_RESTORE;
using windows::main::filecmd::KIOKU;

using korvel::testing::FileFixture;
using F = files::VscField;

namespace {

class SnapshotTest : public FileFixture {
protected:
    std::string csv = path("DATA_F/abc.CSV");
    std::string stem = path("DATA_F/abc");

    // Opens abc.CSV with a side file, then changes both files as work would.
    void openAndWork()
    {
        writeFile(csv, "1,2\r\n3,4\r\n");
        files::SettingsFields f{};
        f[F::AXIS_X_TITLE] = "Opened";
        f[F::MAIN_DIVISIONS] = "2";
        EXPECT_TRUE(files::writeSettingsFile(stem + ".VSC", f));
        openFile(csv);
        f[F::AXIS_X_TITLE] = "Changed";
        EXPECT_TRUE(s.store.writeSettings(stem + ".VSC", f));
        writeFile(csv, "9,9\r\n");
        s.app.CHANGE_COUNT = 1;
    }

    // The stem of another data set, whose side file holds "Other".
    std::string otherDataSet()
    {
        const std::string other = path("DATA_F/other");
        files::SettingsFields mine{};
        mine[F::AXIS_X_TITLE] = "Other";
        EXPECT_TRUE(files::writeSettingsFile(other + ".VSC", mine));
        return other;
    }
};

class ExportTest : public FileFixture {};

}  // namespace

TEST_F(SnapshotTest, ExitStyleRestoreWritesBackOnlyIntoTheFilesItCameFrom)
{
    open();
    openAndWork();

    // The data set now goes by another name (typed anew, pasted, ...): the
    // restore must not put the opened settings into that data set's files.
    const std::string other = otherDataSet();
    s.data.DATA_BASE_PATH = other;
    DATA_RESTORE(*w);
    EXPECT_EQ(files::readSettingsFile(other + ".VSC").fields[F::AXIS_X_TITLE], "Other");
    EXPECT_FALSE(exists(other + ".CSV"));
    EXPECT_EQ(files::readSettingsFile(stem + ".VSC").fields[F::AXIS_X_TITLE], "Changed");

    // Nor into the unnamed data set's side file.
    s.data.DATA_BASE_PATH.clear();
    DATA_RESTORE(*w);
    EXPECT_FALSE(exists(path(".VSC")));
    EXPECT_FALSE(exists(path(".CSV")));

    // Back on the opened data set, a declined save restores both files.
    s.data.DATA_BASE_PATH = stem;
    s.settings.MAIN_DIVISIONS = "6";
    DATA_RESTORE(*w);
    EXPECT_EQ(files::readSettingsFile(stem + ".VSC").fields[F::AXIS_X_TITLE], "Opened");
    EXPECT_EQ(files::readSettingsFile(stem + ".VSC").records, 1);
    EXPECT_EQ(readFile(csv), "1,2\r\n3,4\r\n");  // as it was opened
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "2");
}

TEST_F(SnapshotTest, DeclinedSaveAtExitRestoresOnlyTheFilesThatWereOpened)
{
    for (const bool renamed : {false, true}) {
        open();
        openAndWork();
        const std::string other = otherDataSet();
        if (renamed) {  // the data set now goes by another name
            s.data.DATA_FILE_PATH = other + ".CSV";
            s.data.DATA_BASE_PATH = other;
        }

        ASSERT_TRUE(exitWith({platform::Answer::Yes, platform::Answer::No})) << renamed;
        EXPECT_TRUE(shell::programEnded());
        EXPECT_EQ(files::readSettingsFile(stem + ".VSC").fields[F::AXIS_X_TITLE], renamed ? "Changed" : "Opened");
        EXPECT_EQ(readFile(csv), renamed ? "9,9\r\n" : "1,2\r\n3,4\r\n");
        EXPECT_EQ(files::readSettingsFile(other + ".VSC").fields[F::AXIS_X_TITLE], "Other");
        EXPECT_FALSE(exists(other + ".CSV"));
        // Both snapshots are void once the exit goes on.
        EXPECT_FALSE(files::readPairSnapshot(path("SYS_F")));
        EXPECT_FALSE(files::readSettingsSnapshot(path("SYS_F")));
    }
}

TEST_F(SnapshotTest, ASaveRetakesTheSnapshots)
{
    open();
    openAndWork();
    setRows({{"5", "6"}});
    w->setText("EDIT6", "Saved");
    KIOKU(*w);
    // Later changes, then a declined save: back to what was saved, not to
    // what was opened.
    files::SettingsFields f{};
    f[F::AXIS_X_TITLE] = "Later";
    EXPECT_TRUE(s.store.writeSettings(stem + ".VSC", f));
    DATA_RESTORE(*w);
    EXPECT_EQ(files::readSettingsFile(stem + ".VSC").fields[F::AXIS_X_TITLE], "Saved");
    EXPECT_EQ(readFile(csv), files::paddedPairLine("5", "6"));  // as it was saved
}

TEST_F(SnapshotTest, VoidedSnapshotsRestoreNothing)
{
    open();
    DATA_1_KILL(*w);
    DATA_2_KILL(*w);
    EXPECT_FALSE(exists(path("SYS_F/DATA_01")));  // nothing to void yet
    EXPECT_FALSE(exists(path("SYS_F/DATA_02")));

    openAndWork();
    s.settings.MAIN_DIVISIONS = "3";
    DATA_1_KILL(*w);
    DATA_2_KILL(*w);
    EXPECT_EQ(readFile(path("SYS_F/DATA_01")), "\" \",\" \"\r\n\x1A");
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, " ");
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, " ");
    DATA_RESTORE(*w);
    EXPECT_EQ(readFile(csv), "9,9\r\n");
    EXPECT_EQ(files::readSettingsFile(stem + ".VSC").fields[F::AXIS_X_TITLE], "Changed");
}

TEST_F(ExportTest, WritesTheStampedFileAndHandsItToTheDesktop)
{
    auto& m = open();
    harness.setClock(QDateTime(QDate(2024, 3, 15), QTime(9, 30, 5)));
    harness.desktopOpens(korvel::testing::ProgramHarness::Desktop::Opens);
    setRows({{"1.5", "1.62"}, {"", "7"}});
    s.data.X_TEXT = {"", " 1.5", ""};
    s.data.Y_TEXT = {"", "1.62 ", "7"};
    s.data.PAIR_COUNT = 2;
    m.setText("EDIT6", " Method, A ");
    m.setText("EDIT11", "");
    platform::dialogScript().answers = {platform::Answer::Yes};

    click("BUTTON28");

    const std::string file = path("EXPORT_F/THE_KORVEL_20240315093005.CSV");
    EXPECT_EQ(readFile(file),
              "     ,     ,        ,         , \r\n"
              "     , No. ,\"Method, A\",, \r\n"  // quoted: the comma stays inside its cell
              "     , 1 ,1.5,1.62, \r\n"
              "     , 2 ,,7, \r\n");
    harness.waitForDesktop();
    EXPECT_EQ(harness.desktopGot(), file);
    EXPECT_TRUE(m.isMinimized());
    ASSERT_EQ(titles(), std::vector<std::string>{"EXPORT TO EXCEL"});
    EXPECT_EQ(lastMessage()->text,
              "現在のデータをCSVファイル形式でEXCELにEXPORTします。  \r\n\r\nよろしいですか？　          ");
}

// The command ends at once, minimised for the program that takes the file;
// when the desktop says later that none took it, the window comes back with
// the message naming the file.
TEST_F(ExportTest, TheUserIsToldWhenNoProgramOpensTheFile)
{
    using Desktop = korvel::testing::ProgramHarness::Desktop;
    struct Case {
        const char* what;
        Desktop desktop;
        bool opened;
        bool late;                     // still undecided when the command has ended
        const char* folder = nullptr;  // the current folder, relative; none: the test's own
    };
    const Case cases[] = {
        {"a program takes the file", Desktop::Opens, true, false},
        {"a program takes the file after a while", Desktop::OpensLate, true, true},
        {"the opener is still busy after the watch", Desktop::StillOpening, true, true},
        {"no program for the type", Desktop::OpensNothing, false, false},
        {"the opener fails after a while", Desktop::FailsLate, false, true},
        {"the desktop's own opener fails after longer than a short watch", Desktop::FailsSlowly, false, true},
        {"no opener at all", Desktop::NoOpener, false, false},
        {"a folder with a blank whose name begins with -", Desktop::Opens, true, false, "-my data"},
    };
    auto& m = open();
    harness.setClock(QDateTime(QDate(2024, 3, 15), QTime(9, 30, 5)));
    setRows({{"1", "2"}});
    s.data.X_TEXT = {"", "1"};
    s.data.Y_TEXT = {"", "2"};
    s.data.PAIR_COUNT = 1;
    const std::string own = s.app.CURRENT_FOLDER;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.folder) std::filesystem::create_directories(path(c.folder) + "/EXPORT_F");
        s.app.CURRENT_FOLDER = c.folder ? c.folder : own;
        const std::string file = path(std::string(c.folder ? c.folder : "") + (c.folder ? "/" : "") +
                                      "EXPORT_F/THE_KORVEL_20240315093005.CSV");
        harness.restartDialogs();
        harness.desktopOpens(c.desktop);
        m.showNormal();
        platform::dialogScript().answers = {platform::Answer::Yes};

        click("BUTTON28");

        EXPECT_EQ(readFile(file),
                  "     ,     ,        ,         , \r\n     , No. ,X-axis,Y-axis, \r\n     , 1 ,1,2, \r\n");
        if (c.late) {
            EXPECT_TRUE(m.isMinimized());
            EXPECT_EQ(titles(), std::vector<std::string>{"EXPORT TO EXCEL"});
        }
        // The busy opener is let go only with the harness: its watch decides.
        if (c.desktop != Desktop::StillOpening) harness.releaseDesktop();
        harness.waitForDesktop();
        EXPECT_EQ(m.isMinimized(), c.opened);
        if (c.opened) {
            EXPECT_EQ(titles(), std::vector<std::string>{"EXPORT TO EXCEL"});
            if (c.desktop != Desktop::StillOpening) {
                EXPECT_EQ(harness.desktopGot(), file);
            }
            continue;
        }
        ASSERT_EQ(titles(), (std::vector<std::string>{"EXPORT TO EXCEL", "EXPORT TO EXCEL"}));
        EXPECT_EQ(lastMessage()->text, "ファイルを開けませんでした。\r\n" + file);
        EXPECT_EQ(lastMessage()->icon, platform::Icon::Information);
    }
}

// Nothing the user types while the desktop takes the file is lost.
TEST_F(ExportTest, AKeyTypedDuringTheHandOverArrives)
{
    auto& m = open();
    harness.desktopOpens(korvel::testing::ProgramHarness::Desktop::OpensLate);
    setRows({{"1", "2"}});
    s.data.PAIR_COUNT = 1;
    m.control("EDIT6").setEnabled(true);  // as a calculation leaves it
    m.setText("EDIT6", "");
    QWidget* box = widget("EDIT6");
    QTimer::singleShot(100, box, [&, box] {
        EXPECT_EQ(platform::desktopHandOversPending(), 1);
        QApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        QApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"));
        harness.releaseDesktop();
    });
    platform::dialogScript().answers = {platform::Answer::Yes};

    click("BUTTON28");
    harness.waitForDesktop();

    EXPECT_FALSE(harness.desktopGot().empty());
    EXPECT_EQ(m.control("EDIT6").text(), "a");
}

// A failure the desktop tells while another command runs (a long one lets
// events through to repaint) waits for that command to end: no box opens in
// the middle of it.
TEST_F(ExportTest, ALateFailureIsToldOnlyOnceTheRunningCommandHasEnded)
{
    auto& m = open();
    harness.desktopOpens(korvel::testing::ProgramHarness::Desktop::FailsLate);
    setRows({{"1", "2"}});
    s.data.PAIR_COUNT = 1;
    platform::dialogScript().answers = {platform::Answer::Yes};
    click("BUTTON28");

    bool longCommandRunning = false, toldInsideIt = false;
    platform::dialogScript().whileShown = [&](const platform::ShownBox&) {
        toldInsideIt = toldInsideIt || longCommandRunning;
    };
    platform::Event ev;
    ev.name = "MAINFORM_LONG";
    platform::events::runHandler(
        &m,
        [&](platform::Event&) {
            longCommandRunning = true;
            platform::LongWork busy;
            harness.releaseDesktop();
            // Until the failure is decided (a failure never decided shows
            // below), then a few more passes of events, where a failure told
            // at once would be.
            QDeadlineTimer limit(korvel::testing::kLastResortMs);
            while (platform::desktopFailuresUntold() == 0 && !limit.hasExpired()) {
                platform::pumpForCancel();
                QThread::msleep(5);
            }
            EXPECT_EQ(platform::desktopFailuresUntold(), 1);
            for (int pass = 0; pass < 5; ++pass) {
                QThread::msleep(20);  // each call lets events through
                platform::pumpForCancel();
            }
            longCommandRunning = false;
        },
        ev);
    EXPECT_EQ(titles(), std::vector<std::string>{"EXPORT TO EXCEL"});  // not yet
    harness.waitForDesktop();
    EXPECT_FALSE(toldInsideIt);
    ASSERT_EQ(titles(), (std::vector<std::string>{"EXPORT TO EXCEL", "EXPORT TO EXCEL"}));
    EXPECT_EQ(lastMessage()->text.substr(0, std::string("ファイルを開けませんでした。").size()), "ファイルを開けませんでした。");
}

TEST_F(ExportTest, NothingCalculatedOrDeclinedWritesNothing)
{
    open();
    harness.desktopOpens(korvel::testing::ProgramHarness::Desktop::Opens);
    setRows({{"1", "2"}});
    s.data.PAIR_COUNT = 0;
    BUTTON28_ON(*w);
    ASSERT_EQ(titles(), std::vector<std::string>{"NOT CALCULATE"});
    EXPECT_EQ(lastMessage()->text,
              "相関分析・未計算！！　           \r\n\r\n( データがありません )                \r\n\r\n");

    s.data.PAIR_COUNT = 1;
    platform::dialogScript().answers = {platform::Answer::No};
    BUTTON28_ON(*w);
    EXPECT_TRUE(std::filesystem::is_empty(path("EXPORT_F")));
    harness.waitForDesktop();
    EXPECT_EQ(harness.desktopGot(), "");
    EXPECT_FALSE(w->isMinimized());
}

TEST_F(ExportTest, AFailedWriteIsReportedAndNothingIsHandedOver)
{
    open();
    harness.desktopOpens(korvel::testing::ProgramHarness::Desktop::Opens);
    harness.setClock(QDateTime(QDate(2024, 3, 15), QTime(9, 30, 5)));
    // Something that is not a folder stands where the export folder should be.
    std::filesystem::remove_all(path("EXPORT_F"));
    writeFile(path("EXPORT_F"), "");
    setRows({{"1", "2"}});
    s.data.PAIR_COUNT = 1;
    platform::dialogScript().answers = {platform::Answer::Yes};
    BUTTON28_ON(*w);
    ASSERT_TRUE(lastMessage());
    EXPECT_NE(lastMessage()->text.find("THE_KORVEL_20240315093005.CSV"), std::string::npos);
    harness.waitForDesktop();
    EXPECT_EQ(harness.desktopGot(), "");
    EXPECT_FALSE(w->isMinimized());
}
