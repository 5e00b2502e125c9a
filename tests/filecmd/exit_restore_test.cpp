// The snapshot store and the overwrite save as the exit path and the paste
// command use them: a declined save writes back only into the files that
// were opened, and a save that could not write never lets the data go.
#include "file_fixture.h"

#include "app/startup.h"
#include "files/side_files.h"
#include "platform/system.h"

using korvel::testing::FileFixture;

namespace {

class ExitRestoreTest : public FileFixture {
protected:
    std::string csv = path("DATA_F/abc.CSV");
    std::string stem = path("DATA_F/abc");

    void SetUp() override
    {
        FileFixture::SetUp();
        korvel::resetProgramEnded();
        korvel::setProgramEndHook([] {});
    }
    void TearDown() override
    {
        FileFixture::TearDown();
        korvel::setProgramEndHook({});
        korvel::resetProgramEnded();
    }

    // Opens abc.CSV with its side file, then works on it: the side file and
    // the data file change, and the change count says so.
    void openAndWork()
    {
        writeFile(csv, "1,2\r\n3,4\r\n");
        files::SettingsFields f{};
        f[0] = "Opened";
        files::writeSettingsFile(stem + ".VSC", f);
        openFile(csv);
        f[0] = "Changed";
        files::writeSettingsFile(stem + ".VSC", f);
        writeFile(csv, "9,9\r\n");
        s.app.CHANGE_COUNT = 1;
        plat::dialogScript().shown.clear();
    }

    // Asks the main window to close; true when it closed.
    bool exitWith(std::initializer_list<plat::Answer> answers)
    {
        for (plat::Answer a : answers) plat::dialogScript().answers.push_back(a);
        return w->close();
    }
};

}  // namespace

TEST_F(ExitRestoreTest, DeclinedSaveAtExitRestoresOnlyTheFilesThatWereOpened)
{
    open();
    openAndWork();
    ASSERT_TRUE(exitWith({plat::Answer::Yes, plat::Answer::No}));
    EXPECT_TRUE(korvel::programEnded());
    EXPECT_EQ(files::readSettingsFile(stem + ".VSC").fields[0], "Opened");
    EXPECT_EQ(readFile(csv), "1,2\r\n3,4\r\n\x1A");
    // The exit voids both snapshots afterwards.
    EXPECT_EQ(readFile(path("SYS_F/DATA_01")), "\" \",\" \"\r\n\x1A");
    EXPECT_FALSE(files::readSettingsSnapshot(path("SYS_F")));
}

TEST_F(ExitRestoreTest, DeclinedSaveAtExitLeavesAnotherDataSetsFilesAlone)
{
    open();
    openAndWork();
    // The data set now goes by another name: its files are not the opened ones.
    const std::string other = path("DATA_F/other");
    files::SettingsFields mine{};
    mine[0] = "Other";
    files::writeSettingsFile(other + ".VSC", mine);
    s.data.DATA_FILE_PATH = other + ".CSV";
    s.data.DATA_BASE_PATH = other;

    ASSERT_TRUE(exitWith({plat::Answer::Yes, plat::Answer::No}));
    EXPECT_EQ(files::readSettingsFile(other + ".VSC").fields[0], "Other");
    EXPECT_FALSE(exists(other + ".CSV"));
    EXPECT_EQ(files::readSettingsFile(stem + ".VSC").fields[0], "Changed");
    EXPECT_EQ(readFile(csv), "9,9\r\n");
}

TEST_F(ExitRestoreTest, AnOverwriteSaveThatCannotWriteKeepsTheProgramOpen)
{
    open();
    setRows({{"1", "2"}, {"3", "4"}});
    std::filesystem::create_directories(path("DATA_F/blocked.CSV"));  // cannot be replaced by a file
    s.data.DATA_FILE_PATH = path("DATA_F/blocked.CSV");
    s.data.DATA_BASE_PATH = path("DATA_F/blocked");
    s.app.CHANGE_COUNT = 3;

    EXPECT_FALSE(exitWith({plat::Answer::Yes, plat::Answer::Yes}));
    EXPECT_FALSE(korvel::programEnded());
    ASSERT_TRUE(lastMessage());
    EXPECT_NE(lastMessage()->text.find(path("DATA_F/blocked.CSV")), std::string::npos);
    EXPECT_EQ(s.app.CHANGE_COUNT, 3);
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(ExitRestoreTest, APasteAfterAnOverwriteSaveThatCannotWriteReplacesNothing)
{
    open();
    setRows({{"1", "2"}, {"3", "4"}});
    std::filesystem::create_directories(path("DATA_F/blocked.CSV"));
    s.data.DATA_FILE_PATH = path("DATA_F/blocked.CSV");
    s.data.DATA_BASE_PATH = path("DATA_F/blocked");
    s.app.CHANGE_COUNT = 3;
    plat::setClipboardText("5\t6\r\n7\t8\r\n");

    plat::dialogScript().answers = {plat::Answer::Yes, plat::Answer::Yes};
    click("BUTTON12");
    // The overwrite question, then the failure; no paste confirmation.
    ASSERT_EQ(titles().size(), 2u);
    EXPECT_EQ(titles()[0], "保存");
    EXPECT_EQ(s.app.CHANGE_COUNT, 3);
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(korvel::filecmd::listRowTexts(rows()[0]).x, "1");
}
