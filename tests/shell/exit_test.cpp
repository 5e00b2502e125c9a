#include <algorithm>
#include <functional>
#include <set>

#include "cleanup/cleanup_token.h"
#include "core/files/delete_list.h"
#include "core/files/record_file.h"
#include "core/files/settings_store.h"
#include "core/files/side_files.h"
#include "core/files/snapshot.h"
#include "windows/graph/graph_window.h"
#include "shell_fixture.h"

using shell::CLEANUP_PROGRAM;
using shell::collectOrphanedSideFiles;
using shell::programEnded;
using shell::resetProgramEnded;
using korvel::testing::ShellFixture;
namespace fs = std::filesystem;

namespace {
const char* const kConfirmTitle = "終了 ･･････ The KORVEL_SUITE";
const char* const kTidyTitle = "データ・フォルダの整理";
}  // namespace

class ExitTest : public ShellFixture {
protected:
    // Asks the main window to close as the title bar would; true when it closed.
    bool requestClose() { return w->close(); }

    void rows(int n)
    {
        for (int i = 0; i < n; ++i) w->control("LIST1").addItem("  " + std::to_string(i + 1));
    }
    // Opens the data file through the OPEN button, the dialog choosing it.
    void openThroughTheDialog(const std::string& file)
    {
        platform::dialogScript().files.push_back(file);
        for (int i = 0; i < 4; ++i) answer(platform::Answer::Yes);  // whatever the open asks
        click("BUTTON2");
    }
    // Asks to end and answers No to the save question; true when it closed.
    bool exitDecliningTheSave()
    {
        forgetBoxes();
        platform::dialogScript().answers.clear();
        answer(platform::Answer::Yes);
        answer(platform::Answer::No);
        return requestClose();
    }
    void orphans(const std::string& folder, int n)
    {
        for (int i = 0; i < n; ++i) writeFile(folder + "/O" + std::to_string(i) + ".VSC", "x");
    }
    // The real clean-up program in place of the one the exit starts, run as
    // its own tests run it: the start token on a clipboard file of its own
    // (the main program's clipboard is the test's), boxes answered unseen and
    // a profile folder without lists.
    void realCleanUpProgram()
    {
        const std::string hooks = path("hooks");
        writeFile(hooks + "/clipboard", std::string(CLEANUP_TOKEN));
        fs::create_directories(hooks + "/home");
        const std::string p = path("bin/" + std::string(CLEANUP_PROGRAM));
        writeFile(p,
                  "#!/bin/sh\n"
                  "KORVEL_TEST_CLIPBOARD_FILE='" +
                      hooks + "/clipboard' KORVEL_DIALOG_SCRIPT=ok HOME='" + hooks +
                      "/home' QT_QPA_PLATFORM=offscreen exec '" KORVEL_BIN_DIR "/KORVEL_DEL_FIL'\n");
        fs::permissions(p, fs::perms::owner_all);
    }
};

TEST_F(ExitTest, NoToTheConfirmationKeepsEverything)
{
    open();
    rows(2);
    s.app.CHANGE_COUNT = 1;
    answer(platform::Answer::No);
    EXPECT_FALSE(requestClose());
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
    const auto& b = platform::dialogScript().shown[0];
    EXPECT_EQ(b.title, kConfirmTitle);
    EXPECT_EQ(b.text, "  プログラムを終了します。　よろしいですか？  　　　     ");
    EXPECT_EQ(b.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(b.icon, platform::Icon::Question);
    EXPECT_FALSE(exists(path(".HDI")));
    EXPECT_FALSE(exists(path(".VSC")));
    EXPECT_FALSE(programEnded());
}

TEST_F(ExitTest, ConfirmedExitEmptiesTheUnnamedSideFilesAndEnds)
{
    open();
    writeFile(path(".VSC"), "\"a\"\r\n");
    s.settings.MAIN_DIVISIONS = "7";
    answer(platform::Answer::Yes);
    EXPECT_TRUE(requestClose());
    EXPECT_EQ(titles(), std::vector<std::string>{kConfirmTitle});
    EXPECT_EQ(fs::file_size(path(".HDI")), 122u);
    EXPECT_EQ(fs::file_size(path(".VSC")), 86u);
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "");
    EXPECT_TRUE(programEnded());
    EXPECT_FALSE(exists(path("DELETE_1")));
}

// A side file of the unnamed data set that cannot be emptied is told, naming
// it; the other is still emptied and the program still ends.
TEST_F(ExitTest, AnUnnamedSideFileThatCannotBeEmptiedIsToldAndTheProgramEnds)
{
    open();
    writeFile(path(".HDI"), "\"old title\"\r\n");
    writeFile(path(".VSC"), "\"old setting\"\r\n");
    answer(platform::Answer::Yes);
    harness.failNth(files::fault::Step::Rename, 1, ".HDI");
    EXPECT_TRUE(requestClose());
    harness.clearFaults();
    ASSERT_EQ(titles(), (std::vector<std::string>{kConfirmTitle, "FILE ERROR"}));
    EXPECT_NE(platform::dialogScript().shown[1].text.find(path(".HDI")), std::string::npos);
    EXPECT_EQ(readFile(path(".HDI")), "\"old title\"\r\n");
    EXPECT_EQ(fs::file_size(path(".VSC")), 86u);
    EXPECT_TRUE(programEnded());
}

TEST_F(ExitTest, WhichSaveQuestionIsAsked)
{
    struct Case {
        int rows;
        int pasted;
        int changes;
        const char* dataFile;
        const char* title;  // nullptr: none
        const char* text;
    } cases[] = {
        {0, 1, 3, "", nullptr, nullptr},
        {2, 1, 0, "/d/A.CSV", "貼り付けデータの保存",
         "貼り付けたデータ及びこの相関分析の結果をファイルに保存しますか？       "},
        {2, 0, 0, "", nullptr, nullptr},
        {2, 0, 1, "   ", "保存", "この相関分析のデータをファイルに保存しますか ？  　　　     "},
        {2, 0, 1, "/d/A.CSV", "保存", "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     "},
    };
    for (const Case& c : cases) {
        open();
        rows(c.rows);
        s.data.PASTED_DATA_FLAG = c.pasted;
        s.app.CHANGE_COUNT = c.changes;
        s.data.DATA_FILE_PATH = c.dataFile;
        forgetBoxes();
        platform::dialogScript().answers.clear();
        answer(platform::Answer::Yes);
        answer(platform::Answer::Cancel);
        requestClose();
        const auto& shown = platform::dialogScript().shown;
        if (!c.title) {
            EXPECT_EQ(shown.size(), 1u) << c.rows << c.pasted << c.changes;
            continue;
        }
        ASSERT_EQ(shown.size(), 2u) << c.title;
        EXPECT_EQ(shown[1].title, c.title);
        EXPECT_EQ(shown[1].text, c.text);
        EXPECT_EQ(shown[1].buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(shown[1].icon, platform::Icon::Question);
    }
}

TEST_F(ExitTest, CancelToASaveQuestionKeepsTheWindowAndTheSettings)
{
    open();
    rows(3);
    s.app.CHANGE_COUNT = 1;
    s.data.DATA_FILE_PATH = path("DATA_F/A.CSV");
    s.settings.MAIN_DIVISIONS = "7";
    writeFile(path(".VSC"), "\"kept\"\r\n");
    answer(platform::Answer::Yes);
    answer(platform::Answer::Cancel);
    EXPECT_FALSE(requestClose());
    EXPECT_EQ(readFile(path(".VSC")), "\"kept\"\r\n");
    EXPECT_FALSE(exists(path(".HDI")));
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "7");
    EXPECT_FALSE(programEnded());

    // A second request asks again from the confirmation on.
    forgetBoxes();
    answer(platform::Answer::No);
    EXPECT_FALSE(requestClose());
    EXPECT_EQ(titles(), std::vector<std::string>{kConfirmTitle});
}

TEST_F(ExitTest, YesWithACancelledSaveDialogKeepsTheProgramOpen)
{
    open();
    rows(2);
    s.data.PASTED_DATA_FLAG = 1;
    answer(platform::Answer::Yes);
    answer(platform::Answer::Yes);
    // The save dialog, if any, is cancelled: nothing was saved.
    EXPECT_FALSE(requestClose());
    EXPECT_FALSE(programEnded());
    EXPECT_FALSE(exists(path(".HDI")));
}

TEST_F(ExitTest, NoOrAnOverwriteSaveGoesOnToTheEnd)
{
    for (const std::string& dataFile : {std::string(), path("DATA_F/A.CSV")}) {
        for (platform::Answer a : {platform::Answer::No, platform::Answer::Yes}) {
            if (a == platform::Answer::Yes && dataFile.empty()) continue;  // a save as, covered above
            resetProgramEnded();
            fs::remove(path(".HDI"));
            open();
            rows(2);
            s.app.CHANGE_COUNT = 2;
            s.data.DATA_FILE_PATH = dataFile;
            s.data.DATA_BASE_PATH = dataFile.empty() ? "" : path("DATA_F/A");
            answer(platform::Answer::Yes);
            answer(a);
            EXPECT_TRUE(requestClose()) << dataFile;
            EXPECT_TRUE(programEnded()) << dataFile;
            EXPECT_EQ(fs::file_size(path(".HDI")), 122u);
            if (a == platform::Answer::Yes) {
                EXPECT_TRUE(exists(dataFile));
            }
        }
    }
}

TEST_F(ExitTest, AnOverwriteSaveThatCannotBeWrittenKeepsTheProgramOpen)
{
    open();
    rows(2);
    s.app.CHANGE_COUNT = 1;
    // The data file's folder is a plain file now: nothing can be written there.
    writeFile(path("gone"), "x");
    s.data.DATA_FILE_PATH = path("gone/A.CSV");
    s.data.DATA_BASE_PATH = path("gone/A");
    answer(platform::Answer::Yes);
    answer(platform::Answer::Yes);
    EXPECT_FALSE(requestClose());
    EXPECT_FALSE(programEnded());
    // The user has been told, and the unnamed data set's files are untouched.
    ASSERT_EQ(titles().size(), 3u);
    EXPECT_FALSE(exists(path(".HDI")));
}

TEST_F(ExitTest, NoToTheOverwriteQuestionPutsTheOpenedFileBack)
{
    open();
    const std::string csv = path("DATA_F/three.CSV");
    writeFile(csv, " 1.5 , 2 \r\n3,4\r\n\"5\",\"6.25\"\r\n");
    files::SettingsFields f{};
    f[files::VscField::AXIS_X_TITLE] = "Method A";
    f[files::VscField::MAIN_DIVISIONS] = "2";
    f[files::VscField::DECIMAL_PLACES_SETTING] = " 2";
    EXPECT_TRUE(files::writeSettingsFile(path("DATA_F/three.VSC"), f));
    openThroughTheDialog(csv);
    ASSERT_EQ(s.data.DATA_FILE_PATH, csv);
    ASSERT_EQ(w->control("LIST1").count(), 3);

    // Work that is not saved: both files changed, one change counted.
    writeFile(csv, "9,9\r\n");
    files::SettingsFields changed = f;
    changed[files::VscField::AXIS_X_TITLE] = "Changed";
    EXPECT_TRUE(s.store.writeSettings(path("DATA_F/three.VSC"), changed));
    s.app.CHANGE_COUNT = 1;

    EXPECT_TRUE(exitDecliningTheSave());
    ASSERT_EQ(titles().size(), 2u);
    EXPECT_EQ(platform::dialogScript().shown[1].text,
              "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     ");
    EXPECT_EQ(readFile(csv), " 1.5 , 2 \r\n3,4\r\n\"5\",\"6.25\"\r\n");  // byte for byte as opened
    const files::SettingsRead back = files::readSettingsFile(path("DATA_F/three.VSC"));
    EXPECT_EQ(back.records, 1);
    EXPECT_EQ(back.fields, f);
    // The snapshots are blank afterwards: a later exit puts nothing back.
    EXPECT_EQ(files::readAllRecords(path("SYS_F/DATA_01"), 2).value_or(std::vector<files::Record>{}),
              (std::vector<files::Record>{{" ", " "}}));
    EXPECT_TRUE(programEnded());
}

// A title typed into its box and left by a click, without Enter, is stored
// by its keys: a change like any other, which the exit offers to save. No
// puts the side file back as the open found it, byte for byte; Yes keeps
// the title for the next start.
class TitleKeysAtTheExit : public ExitTest, public ::testing::WithParamInterface<platform::Answer> {
protected:
    // The close box answered はい to ending and `a` to the offer to save that
    // must come: No puts the side file `vsc` back to `before`, Yes stores
    // `value` in its field `field`.
    void endsOfferingToSave(platform::Answer a, const std::string& vsc, const std::string& before, auto field,
                            const std::string& value)
    {
        forgetBoxes();
        platform::dialogScript().answers.clear();
        answer(platform::Answer::Yes);
        answer(a);
        EXPECT_TRUE(requestClose()) << ::testing::PrintToString(titles());
        ASSERT_GE(titles().size(), 2u) << "no offer to save";
        EXPECT_EQ(platform::dialogScript().shown[1].text,
                  "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     ");
        if (a == platform::Answer::No) {
            EXPECT_EQ(readFile(vsc), before);
        } else {
            EXPECT_EQ(files::readSettingsFile(vsc).fields[field], value);
        }
        EXPECT_TRUE(programEnded());
    }
};

TEST_P(TitleKeysAtTheExit, ATitleStoredByItsKeysIsAChangeTheExitOffersToSave)
{
    const platform::Answer a = GetParam();
    open();
    inFront();
    const std::string csv = path("DATA_F/PCT.CSV"), vsc = path("DATA_F/PCT.VSC");
    writeFile(csv, "0.12,0.15\r\n1.05,1.10\r\n8.40,8.10\r\n");
    files::SettingsFields f{};
    f[files::VscField::AXIS_X_TITLE] = "PCT";
    f[files::VscField::AXIS_Y_TITLE] = "PCT B";
    EXPECT_TRUE(files::writeSettingsFile(vsc, f));
    const std::string before = readFile(vsc);
    openThroughTheDialog(csv);
    settle();
    ASSERT_EQ(s.data.DATA_FILE_PATH, csv);
    s.app.CHANGE_COUNT = 0;

    korvel::testing::userClick(widget("EDIT6"), QPoint(5, 5));
    ASSERT_TRUE(widget("EDIT6")->hasFocus());
    w->control("EDIT6").selectAll();
    ASSERT_TRUE(typeAtFocus("PCT changed"));
    korvel::testing::userClick(widget("EDIT34"), QPoint(5, 5));
    settle();
    ASSERT_EQ(files::readSettingsFile(vsc).fields[files::VscField::AXIS_X_TITLE], "PCT changed");

    endsOfferingToSave(a, vsc, before, files::VscField::AXIS_X_TITLE, "PCT changed");
}

INSTANTIATE_TEST_SUITE_P(Answers, TitleKeysAtTheExit, ::testing::Values(platform::Answer::No, platform::Answer::Yes),
                         [](const auto& info) { return info.param == platform::Answer::No ? "No" : "Yes"; });

// A scale text left without Enter is put in force by the close box's gate
// as its Enter would put it: stored, and a change the exit offers to save.
// No puts the side file back as the last SAVE wrote it; Yes keeps the
// interval.
class ScaleLeftAtTheExit : public TitleKeysAtTheExit {};

TEST_P(ScaleLeftAtTheExit, AScaleTextTheCloseBoxTakesIsAChangeTheExitOffersToSave)
{
    const platform::Answer a = GetParam();
    open();
    inFront();
    const std::string csv = path("DATA_F/PCT.CSV"), vsc = path("DATA_F/PCT.VSC");
    writeFile(csv, "0.12,0.15\r\n1.05,1.10\r\n8.40,8.10\r\n");
    files::SettingsFields f{};
    f[files::VscField::AXIS_X_TITLE] = "PCT";
    EXPECT_TRUE(files::writeSettingsFile(vsc, f));
    openThroughTheDialog(csv);
    settle();
    ASSERT_EQ(s.data.DATA_FILE_PATH, csv);
    // Saved over itself: nothing is left to save, and the side file is what
    // the exit's No is to put back.
    platform::dialogScript().files.push_back(csv);
    for (int i = 0; i < 2; ++i) answer(platform::Answer::Yes);
    click("BUTTON3");
    settle();
    ASSERT_EQ(s.app.CHANGE_COUNT, 0);
    const std::string before = readFile(vsc);
    ASSERT_NE(files::readSettingsFile(vsc).fields[files::VscField::MAIN_X_INTERVAL], "2.50");

    korvel::testing::userClick(widget("EDIT7"), QPoint(5, 5));
    ASSERT_TRUE(widget("EDIT7")->hasFocus());
    w->control("EDIT7").selectAll();
    ASSERT_TRUE(typeAtFocus("2.5"));

    endsOfferingToSave(a, vsc, before, files::VscField::MAIN_X_INTERVAL, "2.50");
}

INSTANTIATE_TEST_SUITE_P(Answers, ScaleLeftAtTheExit, ::testing::Values(platform::Answer::No, platform::Answer::Yes),
                         [](const auto& info) { return info.param == platform::Answer::No ? "No" : "Yes"; });

// A declined save gives the opened files back byte for byte wherever they
// live: in a folder whose name code page 932 cannot hold, in a Japanese one
// with a blank, in a plain one. Both were written by another editor (LF line
// ends, no end-of-file byte), and both changed in the session.
TEST_F(ExitTest, NoToTheOverwriteQuestionPutsBothFilesBackWhateverTheFolderIsCalled)
{
    for (const std::string folder : {"résultats", "測定 data", "plain"}) {
        SCOPED_TRACE(folder);
        resetProgramEnded();
        s.app.CHANGE_COUNT = 0;
        open();
        const std::string csv = path(folder + "/three.CSV"), vsc = path(folder + "/three.VSC");
        const std::string csvBytes = " 1.5 , 2 \n3,4\n\"5\",\"6.25\"\n";
        std::string vscBytes;
        for (int k = 1; k <= files::SETTINGS_FIELD_COUNT; ++k) vscBytes += k == 1 ? "\"Method A\"" : ",\"\"";
        vscBytes += "\n";
        writeFile(csv, csvBytes);
        writeFile(vsc, vscBytes);
        openThroughTheDialog(csv);
        ASSERT_EQ(s.data.DATA_FILE_PATH, csv);
        ASSERT_EQ(w->control("LIST1").count(), 3);

        files::SettingsFields changed{};
        changed[files::VscField::AXIS_X_TITLE] = "Changed";
        EXPECT_TRUE(s.store.writeSettings(vsc, changed));
        writeFile(csv, "9,9\r\n");
        s.app.CHANGE_COUNT = 1;

        EXPECT_TRUE(exitDecliningTheSave());
        EXPECT_EQ(titles(), (std::vector<std::string>{kConfirmTitle, "保存"}));
        EXPECT_EQ(readFile(csv), csvBytes);
        EXPECT_EQ(readFile(vsc), vscBytes);
        EXPECT_TRUE(programEnded());
    }
}

// A declined save whose files cannot be put back says so, naming the files
// that keep the session's work: snapshots that could not be taken when the
// file was opened (the user was told then), or whose origin names another
// folder (the name as code page 932 used to turn it, "r?sultats").
TEST_F(ExitTest, NoToTheOverwriteQuestionTellsWhichFilesKeepTheSessionWhenNothingCanBePutBack)
{
    const std::string csv = path("résultats/three.CSV"), vsc = path("résultats/three.VSC");
    const auto openAndChange = [&] {
        writeFile(csv, "1,2\r\n3,4\r\n");
        writeFile(vsc, "\"Method A\"\r\n");
        openThroughTheDialog(csv);
        ASSERT_EQ(s.data.DATA_FILE_PATH, csv);
        writeFile(csv, "9,9\r\n");
        writeFile(vsc, "\"Changed\"\r\n");
        s.app.CHANGE_COUNT = 1;
    };
    const std::string oldOrigin =
        files::encodeText("\"" + path("résultats/three") + "\",\"" + csv + "\",\"1\",\"1\",\"0\"\r\n") + "\x1A";
    const std::function<void()> cases[] = {
        [&] {  // the origin of the snapshots cannot be written at the open
            harness.failNth(files::fault::Step::Rename, 1, files::SNAPSHOT_ORIGIN_NAME);
            openAndChange();
            harness.clearFaults();
        },
        [&] {  // the bytes of the data file cannot be kept at the open
            harness.failNth(files::fault::Step::Rename, 1, files::PAIR_BYTES_NAME);
            openAndChange();
            harness.clearFaults();
        },
        [&] {  // the origin as the folder's name used to be written
            openAndChange();
            writeFile(path("SYS_F/DATA_00"), oldOrigin);
        },
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        resetProgramEnded();
        s.app.CHANGE_COUNT = 0;
        open();
        cases[k]();
        EXPECT_TRUE(exitDecliningTheSave());
        ASSERT_EQ(titles(), (std::vector<std::string>{kConfirmTitle, "保存", "NOT RESTORED"}));
        const auto& told = platform::dialogScript().shown[2];
        EXPECT_EQ(told.text,
                  "開いた時の状態に戻せませんでした。  \r\nこの作業での変更は次のファイルに残っています。  \r\n\r\n" +
                      csv + "\r\n" + vsc);
        EXPECT_EQ(told.buttons, platform::Buttons::OK);
        EXPECT_EQ(readFile(csv), "9,9\r\n");
        EXPECT_EQ(readFile(vsc), "\"Changed\"\r\n");
        EXPECT_TRUE(programEnded());
    }
}

// A declined save whose copy of the opened file cannot be read back tells
// that cause, in Japanese and without a number, over the main window; the
// file keeps the session's work.
TEST_F(ExitTest, NoToTheOverwriteQuestionTellsWhenTheCopyKeptAtTheOpenCannotBeRead)
{
    open();
    const std::string csv = path("DATA_F/three.CSV");
    writeFile(csv, "1,2\r\n3,4\r\n");
    openThroughTheDialog(csv);
    ASSERT_EQ(s.data.DATA_FILE_PATH, csv);
    writeFile(csv, "9,9\r\n");
    s.app.CHANGE_COUNT = 1;
    fs::remove(path(std::string("SYS_F/") + files::PAIR_BYTES_NAME));

    EXPECT_TRUE(exitDecliningTheSave());
    ASSERT_EQ(titles(), (std::vector<std::string>{kConfirmTitle, "保存", "FILE ERROR"}));
    EXPECT_EQ(platform::dialogScript().shown[2].text,
              "ファイルに書き込めませんでした。\r\n" + csv + "\r\n(開いた時に取っておいた控えを読み込めませんでした)");
    EXPECT_EQ(readFile(csv), "9,9\r\n");
    EXPECT_TRUE(programEnded());
}

// The commonest first session: a folder holding only the analyser's data
// file, opened, a decimals choice (which makes the side file), titles and a
// scale, the graph window and back, then No at the exit. The side file the
// session made goes, and the next open starts as the first one did.
TEST_F(ExitTest, NoToTheOverwriteQuestionRemovesTheSettingsFileTheSessionMade)
{
    const std::string csv = path("DATA_F/TD41.CSV"), vsc = path("DATA_F/TD41.VSC");
    std::string csvBytes;
    for (int i = 1; i <= 12; ++i)
        csvBytes += std::to_string(20 + 7 * i % 50) + "." + std::to_string(i % 10) + "," +
                    std::to_string(21 + 7 * i % 50) + ".0\r\n";
    writeFile(csv, csvBytes);
    // What the main window shows of the data set's settings.
    const auto shown = [this] {
        std::vector<std::string> t;
        for (const char* box : {"EDIT6", "EDIT11", "EDIT7", "EDIT8", "EDIT12", "EDIT13", "COMBO1"})
            t.push_back(w->control(box).text());
        return t;
    };

    open();
    openThroughTheDialog(csv);
    ASSERT_EQ(w->control("LIST1").count(), 12);
    const std::vector<std::string> asNew = shown();
    ASSERT_FALSE(exists(vsc));

    click("RADIO3");
    ASSERT_TRUE(exists(vsc));
    w->setText("EDIT6", "");
    type("EDIT6", "Method A\n");
    w->setText("EDIT7", "");
    type("EDIT7", "5\n");
    click("BUTTON4");
    windows::graph::GraphForm* g = windows::graph::graphForm(*w);
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->isVisible());
    click(*g, "BUTTON7");
    ASSERT_TRUE(w->isVisible());
    ASSERT_GT(s.app.CHANGE_COUNT, 0);
    ASSERT_NE(shown(), asNew);
    ASSERT_NE(files::readSettingsFile(vsc).fields[files::VscField::AXIS_X_TITLE], "");

    EXPECT_TRUE(exitDecliningTheSave());
    EXPECT_EQ(titles(), (std::vector<std::string>{kConfirmTitle, "保存"}));
    EXPECT_EQ(readFile(csv), csvBytes);
    EXPECT_FALSE(exists(vsc));
    EXPECT_TRUE(programEnded());

    // The program started again opens the file as it opened it the first time.
    resetProgramEnded();
    w.reset();
    const std::string folder = s.app.CURRENT_FOLDER;
    s = records::Session{};
    s.app.CURRENT_FOLDER = folder;
    open();
    forgetBoxes();
    openThroughTheDialog(csv);
    ASSERT_EQ(w->control("LIST1").count(), 12);
    EXPECT_EQ(shown(), asNew);
    EXPECT_FALSE(windows::graph::graphForm(*w));
    EXPECT_FALSE(exists(vsc));
}

// No at the exit takes back only what this session wrote: a side file that
// another copy of the program saved, or that the user copied in, after the
// session's last write or while it wrote none, stays byte for byte.
TEST_F(ExitTest, NoToTheOverwriteQuestionLeavesASettingsFileSomeoneElseWrote)
{
    const std::string csv = path("DATA_F/TD41.CSV"), vsc = path("DATA_F/TD41.VSC");
    const std::string td40 = path("DATA_F/TD40.VSC");
    const struct {
        const char* what;
        bool sessionWrites;  // a decimals choice, which writes the side file
        bool anotherCopy;    // else the user copies TD40.VSC over it
    } cases[] = {
        {"another copy saves after the session's write", true, true},
        {"copied in after the session's write", true, false},
        {"copied in while the session wrote none", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgramEnded();
        s.app.CHANGE_COUNT = 0;
        fs::remove(vsc);
        writeFile(csv, "1.5,2\r\n3,4\r\n5,7\r\n");
        open();
        openThroughTheDialog(csv);
        ASSERT_EQ(w->control("LIST1").count(), 3);
        ASSERT_FALSE(exists(vsc));
        if (c.sessionWrites) {
            click("RADIO3");
            ASSERT_TRUE(exists(vsc));
        } else {
            s.app.CHANGE_COUNT = 1;  // a pair edited
        }
        if (c.anotherCopy) {
            // The second copy, with a runtime of its own, saves its work.
            files::SettingsStore theirs;
            files::SettingsFields f = files::readSettingsFile(vsc).fields;
            f[files::VscField::AXIS_X_TITLE] = "B's title";
            ASSERT_TRUE(theirs.writeSettings(vsc, f));
        } else {
            std::string record = "\"TD40 X\",\"TD40 Y\"";
            for (int k = 3; k <= files::SETTINGS_FIELD_COUNT; ++k) record += ",\"\"";
            writeFile(td40, record + "\r\n\x1A");
            fs::copy_file(td40, vsc, fs::copy_options::overwrite_existing);
        }
        const std::string kept = readFile(vsc);

        EXPECT_TRUE(exitDecliningTheSave());
        EXPECT_EQ(titles(), (std::vector<std::string>{kConfirmTitle, "保存"}));
        EXPECT_EQ(readFile(csv), "1.5,2\r\n3,4\r\n5,7\r\n");
        EXPECT_TRUE(exists(vsc));
        EXPECT_EQ(readFile(vsc), kept);
        EXPECT_TRUE(programEnded());
    }
}

// Yes at the exit after a working day on an analyser's file: the byte order
// mark, the heading and the lines the open left out (a value below the
// detection limit, a sample not done) are still in the file, byte for byte,
// each on its own line number among the pairs.
TEST_F(ExitTest, YesToTheOverwriteQuestionKeepsTheLinesTheOpenLeftOut)
{
    const std::string csv = path("DATA_F/TD41.CSV");
    // A byte order mark and a heading of two lines that both hold digits:
    // the first is the file's heading, the second is told.
    const std::string heading = "\xEF\xBB\xBFSample 1,Sample 2\r\nLot 24,mg/dL\r\n", below = "12.5,<0.5",
                      notDone = "n.d.,31.2";
    std::string bytes = heading, saved = heading;
    std::vector<files::PairText> pairs;
    for (int i = 3; i <= 51; ++i) {
        if (i == 10) {
            bytes += below + "\r\n";
            saved += below + "\r\n";
        } else if (i == 20) {
            bytes += notDone + "\r\n";
            saved += notDone + "\r\n";
        } else {
            pairs.push_back({std::to_string(i) + ".5", std::to_string(i + 1) + ".25"});
            bytes += pairs.back().x + "," + pairs.back().y + "\r\n";
            saved += files::paddedPairLine(pairs.back().x, pairs.back().y);
        }
    }
    writeFile(csv, bytes);
    open();
    openThroughTheDialog(csv);
    ASSERT_EQ(w->control("LIST1").count(), 47);
    const auto& shown = platform::dialogScript().shown;
    const auto told = std::find_if(shown.begin(), shown.end(), [](const auto& b) { return b.title == "LEFT OUT"; });
    ASSERT_NE(told, shown.end());
    EXPECT_NE(told->text.find("行番号 : 2, 10, 20\r\n"), std::string::npos) << told->text;
    click("RADIO3");  // a decimals choice

    forgetBoxes();
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
    EXPECT_TRUE(requestClose());
    EXPECT_EQ(titles(), (std::vector<std::string>{kConfirmTitle, "保存"}));
    EXPECT_EQ(readFile(csv), saved);
    EXPECT_TRUE(programEnded());
}

// The side file the session made that cannot be removed is named in the box
// that tells what keeps the session's work; the data file is back.
TEST_F(ExitTest, NoToTheOverwriteQuestionTellsASettingsFileThatCannotBeRemoved)
{
    const std::string csv = path("DATA_F/TD41.CSV"), vsc = path("DATA_F/TD41.VSC");
    writeFile(csv, "1.5,2\r\n3,4\r\n5,7\r\n");
    open();
    openThroughTheDialog(csv);
    ASSERT_EQ(w->control("LIST1").count(), 3);
    click("RADIO3");
    ASSERT_TRUE(exists(vsc));
    const std::string made = readFile(vsc);
    writeFile(csv, "9,9\r\n");

    harness.failNth(files::fault::Step::Remove, 1, "TD41.VSC");
    EXPECT_TRUE(exitDecliningTheSave());
    harness.clearFaults();
    ASSERT_EQ(titles(), (std::vector<std::string>{kConfirmTitle, "保存", "NOT RESTORED"}));
    EXPECT_EQ(platform::dialogScript().shown[2].text,
              "開いた時の状態に戻せませんでした。  \r\nこの作業での変更は次のファイルに残っています。  \r\n\r\n" +
                  vsc);
    EXPECT_EQ(readFile(vsc), made);
    EXPECT_EQ(readFile(csv), "1.5,2\r\n3,4\r\n5,7\r\n");
    EXPECT_TRUE(programEnded());
}

// ---------------------------------------------------------------- clean-up

TEST_F(ExitTest, OrphansAreTheSettingsSideFilesWithoutData)
{
    const std::string d = path("W");
    for (const char* f : {"A.CSV", "A.VSC", "B.VSC", "B.HDI", "C.VSC", "d.csv", "D.VSC", "E.HDI", ".F.VSC"})
        writeFile(d + "/" + f, "x");
    open();
    s.data.DATA_FILE_PATH = d + "/A.CSV";
    const auto list = collectOrphanedSideFiles(s);
    ASSERT_EQ(list.size(), 4u);
    // The settings side files first, then their title side files in the same order.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.begin() + 2),
              (std::set<std::string>{d + "/B.VSC", d + "/C.VSC"}));
    for (int i = 0; i < 2; ++i) {
        std::string hdi = list[i].substr(0, list[i].size() - 4) + ".HDI";
        EXPECT_EQ(list[2 + i], hdi);
    }
}

TEST_F(ExitTest, PerUserFoldersAreSearchedWhenTheyExist)
{
    open();
    orphans(path("DATA_F"), 1);
    orphans(path("vs"), 2);
    s.data.DATA_FILE_PATH = path("DATA_F/X.CSV");
    s.app.VSTORE_DATA_DIR = path("vs");
    s.app.VSTORE_DATA_DIR_X86 = path("missing");
    const auto list = collectOrphanedSideFiles(s);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0], path("DATA_F/O0.VSC"));
    EXPECT_EQ(list[1], path("DATA_F/O0.HDI"));
    EXPECT_EQ(fs::path(list[2]).parent_path(), fs::path(path("vs")));

    // Without a data file the unnamed data set's folder is searched.
    s.data.DATA_FILE_PATH.clear();
    s.app.VSTORE_DATA_DIR.clear();
    orphans(path(""), 1);
    const auto here = collectOrphanedSideFiles(s);
    ASSERT_EQ(here.size(), 2u);
    EXPECT_EQ(fs::path(here[0]), fs::path(path("O0.VSC")));
}

TEST_F(ExitTest, FortyEntriesOrFewerAskNothing)
{
    open();
    orphans(path("DATA_F"), 20);
    s.data.DATA_FILE_PATH = path("DATA_F/X.CSV");
    fakeProgram(CLEANUP_PROGRAM, path("cleanup.log"));
    answer(platform::Answer::Yes);
    EXPECT_TRUE(requestClose());
    EXPECT_EQ(titles(), std::vector<std::string>{kConfirmTitle});
    EXPECT_FALSE(exists(path("DELETE_1")));
    EXPECT_FALSE(exists(path("cleanup.log")));
    EXPECT_TRUE(programEnded());
}

TEST_F(ExitTest, MoreThanFortyEntriesAskAndNoLeavesThemAlone)
{
    open();
    orphans(path("DATA_F"), 21);
    s.data.DATA_FILE_PATH = path("DATA_F/X.CSV");
    fakeProgram(CLEANUP_PROGRAM, path("cleanup.log"));
    platform::setClipboardText("user's");
    answer(platform::Answer::Yes);
    answer(platform::Answer::No);
    EXPECT_TRUE(requestClose());
    ASSERT_EQ(titles(), (std::vector<std::string>{kConfirmTitle, kTidyTitle}));
    const auto& b = platform::dialogScript().shown[1];
    EXPECT_EQ(
        b.text,
        "　プログラム終了に際して、データ・フォルダ内の\r\n　ファイルを整理します。\r\n\r\n　よろしいですか？ ");
    EXPECT_EQ(b.buttons, platform::Buttons::YesNo);
    EXPECT_FALSE(exists(path("DELETE_1")));
    EXPECT_FALSE(exists(path("cleanup.log")));
    EXPECT_EQ(platform::clipboardText(), "user's");
    EXPECT_TRUE(programEnded());
}

TEST_F(ExitTest, YesWritesTheListAndRunsTheCleanUpProgram)
{
    open();
    orphans(path("DATA_F"), 21);
    s.data.DATA_FILE_PATH = path("DATA_F/X.CSV");
    fakeProgram(CLEANUP_PROGRAM, path("cleanup.log"));
    answer(platform::Answer::Yes);
    answer(platform::Answer::Yes);
    EXPECT_TRUE(requestClose());
    const auto records = files::readAllRecords(path("DELETE_1"), 1);
    ASSERT_TRUE(records);
    std::vector<std::string> list;
    for (const files::Record& r : *records) list.push_back(r[0]);
    EXPECT_EQ(list.size(), 42u);
    EXPECT_EQ(list, collectOrphanedSideFiles(s));
    const std::string bytes(files::withoutTrailingEof(readFile(path("DELETE_1"))));
    EXPECT_EQ(bytes.substr(0, 1), "\"");
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\"\r\n");
    EXPECT_EQ(platform::clipboardText(), std::string(CLEANUP_TOKEN));
    // Started from the program's folder, in the current folder, and waited for.
    EXPECT_EQ(readFile(path("cleanup.log")), "ran\n");
    EXPECT_TRUE(programEnded());
}

TEST_F(ExitTest, AListThatCannotBeWrittenRunsNoCleanUp)
{
    open();
    orphans(path("DATA_F"), 21);
    s.data.DATA_FILE_PATH = path("DATA_F/X.CSV");
    writeFile(path("DELETE_1"), "\"" + path("DATA_F/kept.VSC") + "\"\r\n\x1A");  // an older run's list
    fakeProgram(CLEANUP_PROGRAM, path("cleanup.log"));
    answer(platform::Answer::Yes);
    answer(platform::Answer::Yes);
    harness.failNth(files::fault::Step::Rename, 1, "DELETE_1");
    EXPECT_TRUE(requestClose());
    harness.clearFaults();
    EXPECT_EQ(readFile(path("DELETE_1")), "\"" + path("DATA_F/kept.VSC") + "\"\r\n\x1A");
    EXPECT_FALSE(exists(path("cleanup.log")));  // the old list is never acted on
    EXPECT_TRUE(programEnded());
}

TEST_F(ExitTest, AFullListStopsAtItsLimits)
{
    open();
    orphans(path("DATA_F"), 1000);
    s.data.DATA_FILE_PATH = path("DATA_F/X.CSV");
    const auto list = collectOrphanedSideFiles(s);
    ASSERT_EQ(list.size(), 1009u);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const std::string& e) { return e.ends_with(".VSC"); }), 999);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list[999 + i], list[i].substr(0, list[i].size() - 4) + ".HDI");
}

// Yes to the tidying deletes the orphans through the real clean-up program
// wherever the data set lives: in a folder whose name code page 932 cannot
// hold, in a Japanese one with a blank, in a plain one. The data set's own
// side files stay.
TEST_F(ExitTest, YesDeletesTheOrphansWhateverTheFolderIsCalled)
{
    for (const std::string folder : {"DATA_F/résultats", "DATA_F/測定 data", "DATA_F/plain"}) {
        SCOPED_TRACE(folder);
        resetProgramEnded();
        open();
        for (const char* own : {"/X.CSV", "/X.VSC", "/X.HDI"}) writeFile(path(folder + own), "1,2\r\n");
        for (int i = 0; i < 25; ++i) {
            writeFile(path(folder + "/O" + std::to_string(i) + ".VSC"), "x");
            writeFile(path(folder + "/O" + std::to_string(i) + ".HDI"), "x");
        }
        s.data.DATA_FILE_PATH = path(folder + "/X.CSV");
        realCleanUpProgram();
        forgetBoxes();
        platform::dialogScript().answers.clear();
        answer(platform::Answer::Yes);
        answer(platform::Answer::Yes);
        EXPECT_TRUE(requestClose());
        EXPECT_EQ(titles(), (std::vector<std::string>{kConfirmTitle, kTidyTitle}));
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(path(folder))) left.push_back(e.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"X.CSV", "X.HDI", "X.VSC"}));
        EXPECT_FALSE(exists(path("DELETE_1")));
        EXPECT_TRUE(programEnded());
    }
}

// Orphans in a folder whose name the clean-up program never looks up are not
// offered: one box names the folder instead of a question whose Yes would
// delete nothing; the orphans of the other folders are still offered alone.
TEST_F(ExitTest, AFolderTheCleanUpProgramCannotServeIsToldInsteadOfOffered)
{
    const std::string text =
        "　次のフォルダ内のファイルは、名前に「＊」か「？」が\r\n"
        "　あるため整理できません。\r\n\r\n　" +
        path("DATA_F/a?b") + " ";
    struct Case {
        int plainOrphans;  // in a per-user folder beside
        std::vector<std::string> titles;
    };
    for (const Case& c : {Case{0, {kConfirmTitle, kTidyTitle}}, Case{21, {kConfirmTitle, kTidyTitle, kTidyTitle}}}) {
        SCOPED_TRACE(c.plainOrphans);
        resetProgramEnded();
        open();
        orphans(path("DATA_F/a?b"), 21);
        s.data.DATA_FILE_PATH = path("DATA_F/a?b/X.CSV");
        fs::create_directories(path("vs"));
        orphans(path("vs"), c.plainOrphans);
        s.app.VSTORE_DATA_DIR = path("vs");
        fakeProgram(CLEANUP_PROGRAM, path("cleanup.log"));
        forgetBoxes();
        platform::dialogScript().answers.clear();
        answer(platform::Answer::Yes);
        answer(platform::Answer::OK);
        answer(platform::Answer::Yes);
        EXPECT_TRUE(requestClose());
        ASSERT_EQ(titles(), c.titles);
        const auto& told = platform::dialogScript().shown[1];
        EXPECT_EQ(told.text, text);
        EXPECT_EQ(told.buttons, platform::Buttons::OK);
        EXPECT_EQ(told.icon, platform::Icon::Information);
        if (c.plainOrphans == 0) {
            EXPECT_FALSE(exists(path("DELETE_1")));
            EXPECT_FALSE(exists(path("cleanup.log")));
        } else {
            const auto records = files::readAllRecords(path("DELETE_1"), 1);
            ASSERT_TRUE(records);
            ASSERT_EQ(records->size(), 42u);
            for (const files::Record& r : *records) EXPECT_EQ(fs::path(r[0]).parent_path(), fs::path(path("vs")));
            EXPECT_EQ(readFile(path("cleanup.log")), "ran\n");
        }
        EXPECT_TRUE(programEnded());
        fs::remove(path("DELETE_1"));
        fs::remove(path("cleanup.log"));
    }
}
