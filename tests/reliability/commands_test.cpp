// The main window's commands against failing disks and hostile files: a
// failure ends only the command, with a message naming the file, and the
// data, counters and files stay as they were.
#include "windows/main/filecmd/file_fixture.h"

#include "present/file_texts.h"
#include "windows/main/filecmd/reduced_save.h"
#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "core/files/snapshot.h"
#include "core/numeric/cp932.h"
#include "windows/main/params/main_params.h"
#include "windows/main/params/settings_writers.h"
#include "support/wait.h"

#include <QApplication>
#include <QKeyEvent>

#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>

using korvel::testing::FileFixture;
using files::fault::Step;
namespace fs = std::filesystem;

namespace {

class Reliability : public FileFixture {
protected:
    std::string csv = path("DATA_F/abc.CSV");
    std::string stem = path("DATA_F/abc");

    void SetUp() override
    {
        FileFixture::SetUp();
        open();
        shell::installGlobalErrorHandler(*w);
    }

    // abc.CSV opened and calculated, then worked on (not saved).
    void openAndWork()
    {
        writeFile(csv, "1,2\r\n3,4\r\n5,7\r\n");
        platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
        openFile(csv);
        platform::dialogScript().answers.clear();
        ASSERT_EQ(s.data.DATA_BASE_PATH, stem);
        setRows({{"1", "2"}, {"3", "4"}, {"5", "7"}, {"8", "9"}});
        s.app.CHANGE_COUNT = 2;
        platform::dialogScript().shown.clear();
    }

    // Every file of the working folder with its bytes.
    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> m;
        for (const auto& e : fs::recursive_directory_iterator(path("")))
            if (e.is_regular_file()) m[e.path().string()] = readFile(e.path().string());
        return m;
    }
};

struct Command {
    const char* name;
    std::vector<platform::Answer> answers;
    std::function<void()> run;
};

}  // namespace

// Each command whose first write fails, at each step of the replacement.
TEST_F(Reliability, AFailedWriteEndsOnlyItsCommand)
{
    harness.desktopOpens(korvel::testing::ProgramHarness::Desktop::Opens);
    const std::vector<Command> commands = {
        {"calculate", {platform::Answer::Yes}, [this] { click("BUTTON1"); }},
        {"save as",
         {},
         [this] {
             platform::dialogScript().files.push_back(path("DATA_F/new.CSV"));
             click("BUTTON3");
         }},
        {"decimals", {}, [this] { click("RADIO4"); }},
        {"spearman option", {}, [this] { click("CHECK2"); }},
        {"new keyboard entry", {platform::Answer::Yes}, [this] { click("BUTTON11"); }},
        {"export", {platform::Answer::Yes}, [this] { click("BUTTON28"); }},
    };
    for (const Command& c : commands) {
        for (const Step step : {Step::Create, Step::Write, Step::Close, Step::Rename}) {
            SCOPED_TRACE(std::string(c.name) + " step " + std::to_string(int(step)));
            openAndWork();
            w->control("COMBO1").setIndex(1);
            const auto rowsBefore = rows();
            const auto filesBefore = files();
            const int changes = s.app.CHANGE_COUNT;
            const std::string basePath = s.data.DATA_BASE_PATH;

            platform::dialogScript().answers.assign(c.answers.begin(), c.answers.end());
            harness.failNth(step, 1);
            c.run();
            harness.clearFaults();

            EXPECT_FALSE(shell::programEnded());
            // The command's own report: the export reads a refused file as
            // one the spreadsheet holds open.
            const platform::ShownBox* box = message("FILE ERROR");
            if (box) EXPECT_NE(box->text.find(path("")), std::string::npos) << box->text;  // names the file
            else box = message(present::filetext::FILE_ALREADY_OPEN);
            ASSERT_TRUE(box);
            EXPECT_FALSE(message("エラー"));
            EXPECT_EQ(rows(), rowsBefore);
            EXPECT_EQ(s.app.CHANGE_COUNT, changes);
            EXPECT_EQ(s.data.DATA_BASE_PATH, basePath);
            EXPECT_EQ(files(), filesBefore);  // nothing changed, no temporary file
            platform::dialogScript().shown.clear();
        }
    }
}

// Declining to save gives the files back exactly as they were opened.
TEST_F(Reliability, DecliningToSaveRestoresTheOpenedBytes)
{
    // Saved by the program, then opened: the double-byte Y reads as empty.
    const std::string nd = cp932::fromUtf8("ＮＤ");
    const std::string saved = "1,2\r\n3," + nd + "\r\n4,5\r\n6,8\r\n";
    writeFile(csv, saved);
    // A side file of another hand: unquoted fields, blanks, no end-of-file byte.
    std::string side = "X title, Y title";
    using F = files::VscField;
    for (F::Id k : F::range(F::MAIN_X_MIN, F::PRECISION_LIMIT)) side += k == F::MAIN_DIVISIONS ? ", 1" : ",";
    side += "\r\n";
    writeFile(stem + ".VSC", side);
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
    openFile(csv);
    platform::dialogScript().answers = {platform::Answer::Yes};
    click("BUTTON1");  // rewrites the side file
    ASSERT_NE(readFile(stem + ".VSC"), side);

    platform::dialogScript().shown.clear();
    ASSERT_TRUE(exitWith({platform::Answer::Yes, platform::Answer::No}));
    EXPECT_EQ(readFile(csv), saved);
    EXPECT_EQ(readFile(stem + ".VSC"), side);
}

TEST_F(Reliability, DecliningAtOpenRestoresAnLfOnlyFileAsItWas)
{
    const std::string lfOnly = " \"1\" , 2\n3,  4 \n5,6\n";
    writeFile(csv, lfOnly);
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
    openFile(csv);
    s.app.CHANGE_COUNT = 1;
    writeFile(path("DATA_F/other.CSV"), "7,8\r\n9,1\r\n");
    platform::dialogScript().answers = {platform::Answer::No};
    openFile(path("DATA_F/other.CSV"));
    EXPECT_EQ(readFile(csv), lfOnly);
}

TEST_F(Reliability, OverflowingValuesAreRefusedOrEndTheCalculationWithAMessage)
{
    // Pasted: refused with the range message.
    platform::setClipboardText("-1D308\t1\r\n1\t2\r\n2\t3\r\n3\t-1D308\r\n4\t4\r\n");
    platform::dialogScript().answers = {platform::Answer::Yes};
    click("BUTTON12");
    EXPECT_TRUE(rows().empty());
    ASSERT_TRUE(lastMessage());
    EXPECT_NE(lastMessage()->text.find("範囲を越えた"), std::string::npos) << lastMessage()->text;

    // Opened: refused likewise.
    writeFile(csv, "-1D308,1\r\n1,2\r\n2,3\r\n");
    platform::dialogScript().shown.clear();
    platform::dialogScript().answers.clear();
    openFile(csv);
    EXPECT_TRUE(message("bad data"));
    EXPECT_TRUE(rows().empty());

    // Whatever slips through, a calculation that overflows is no success.
    setRows({{"-1D308", "1"}, {"1", "2"}, {"2", "3"}, {"3", "-1D308"}, {"4", "4"}});
    platform::dialogScript().shown.clear();
    platform::dialogScript().answers = {platform::Answer::Yes};
    click("BUTTON1");
    EXPECT_TRUE(message("BAD DATA"));
    EXPECT_EQ(rows().size(), 5u);  // kept for the user to correct
    EXPECT_FALSE(shell::programEnded());
}

TEST_F(Reliability, PastingAndOpeningSkipAByteOrderMark)
{
    platform::setClipboardText(
        "\xEF\xBB\xBF"
        "7\t8\r\n9\t1\r\n");
    platform::dialogScript().answers = {platform::Answer::Yes};
    click("BUTTON12");
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(windows::main::filecmd::listRowTexts(rows()[0]).x, "7");

    writeFile(csv,
              "\xEF\xBB\xBF"
              "1,2\r\n3,4\r\n5,6\r\n");
    platform::dialogScript().answers = {platform::Answer::No};  // the pasted data are not saved
    openFile(csv);
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(windows::main::filecmd::listRowTexts(rows()[0]).x, "1");
    EXPECT_EQ(s.data.PAIR_COUNT, 3);
}

TEST_F(Reliability, UnreadableChoicesSayTheFileCannotBeRead)
{
    const std::string pipe = path("DATA_F/pipe.CSV");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(path("DATA_F/folder.CSV"));
    for (const std::string& chosen : {pipe, path("DATA_F/gone.CSV"), path("DATA_F/folder.CSV")}) {
        SCOPED_TRACE(chosen);
        platform::dialogScript().shown.clear();
        // A wait on the pipe, which has no writer, would never end.
        korvel::testing::returnsWithinBound("OPEN of an unreadable choice", [&] { openFile(chosen); });
        const platform::ShownBox* box = message(present::filetext::CAN_NOT_USE);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->text.starts_with(present::filetext::CANNOT_READ));
        EXPECT_EQ(s.data.DATA_FILE_PATH, "");
    }
}

TEST_F(Reliability, AVanishedRememberedFolderFallsBackToTheDataFolder)
{
    EXPECT_TRUE(files::FolderFile::write(s.sysFile("F_BASYO"), path("fold?/")));
    click("BUTTON2");  // the dialog is cancelled
    ASSERT_FALSE(platform::dialogScript().shown.empty());
    EXPECT_EQ(platform::dialogScript().shown.front().folder, s.dataFolder() + "/");
}

TEST_F(Reliability, HugeNumbersInSideAndOptionFilesReadAsTheirDefaults)
{
    writeFile(csv, "1,2\r\n3,4\r\n5,7\r\n");
    files::SettingsFields f{};
    f[files::VscField::MAIN_DIVISIONS] = "1D300";
    EXPECT_TRUE(files::writeSettingsFile(stem + ".VSC", f));
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
    openFile(csv);
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_FALSE(shell::programEnded());

    EXPECT_TRUE(files::OptionFile::write(s.sysFile("SYOSUU"), "-1D300"));
    EXPECT_EQ(windows::main::params::readDecimalsChoice(s), 1);
}

// A side file of any shape is given back after a declined save, one of fewer
// fields than the record holds included.
TEST_F(Reliability, DecliningToSaveRestoresASideFileOfAnyFieldCount)
{
    for (const std::string& side : {std::string("\"X\",\"Y\",\"\",\"\",\"\"\r\n\x1A"), std::string("")}) {
        SCOPED_TRACE(side);
        writeFile(csv, "1,2\r\n3,4\r\n5,7\r\n");
        writeFile(stem + ".VSC", side);
        platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
        openFile(csv);
        ASSERT_EQ(s.data.DATA_BASE_PATH, stem);
        platform::dialogScript().answers = {platform::Answer::Yes};
        click("BUTTON1");  // rewrites the side file
        ASSERT_NE(readFile(stem + ".VSC"), side);
        s.app.CHANGE_COUNT = 1;
        platform::dialogScript().answers = {platform::Answer::No};  // not saved: the next open restores
        writeFile(path("DATA_F/other.CSV"), "7,8\r\n9,1\r\n");
        openFile(path("DATA_F/other.CSV"));
        EXPECT_EQ(readFile(stem + ".VSC"), side);
    }
}

// The open's write of the remembered folder is told like its other writes;
// the open goes on.
TEST_F(Reliability, AFailedWriteOfTheRememberedFolderIsTold)
{
    writeFile(csv, "1,2\r\n3,4\r\n5,7\r\n");
    harness.failNth(Step::Create, 1, "F_BASYO");
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
    openFile(csv);
    const platform::ShownBox* box = message("FILE ERROR");
    ASSERT_TRUE(box);
    EXPECT_NE(box->text.find(s.sysFile("F_BASYO")), std::string::npos) << box->text;
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(s.data.DATA_BASE_PATH, stem);
}

// The side file is written at every key typed into a title box: one that
// cannot be written is told once for its cause, and again only after a write
// of it succeeded or after an open. A command (a click, Enter in a box) that
// fails on it is told every time, whatever the keys before it were told.
// (The seam fails the write before each key or command, as a read-only file
// would, whoever runs the tests: file permissions do not bind the superuser.)
TEST_F(Reliability, ASideFileThatCannotBeWrittenIsToldOnceForItsCause)
{
    writeFile(csv, "1,2\r\n3,4\r\n5,7\r\n");
    writeFile(path("DATA_F/other.CSV"), "7,8\r\n9,1\r\n");
    const std::string readOnly = "(書き込む権限がありません)", full = "(ディスクの空き容量が足りません)";
    struct Key {
        const char* box;
        // What is typed into the box ("\n": Enter); none: the control is
        // clicked, and what the click asks is answered はい.
        const char* text;
        // How the side file's write fails (Create: a read-only file, Write: a
        // full disk); nothing: it is written.
        std::optional<Step> fails = Step::Create;
        bool openedBefore = false;  // another data set opened, then this one again
    };
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::vector<std::string> told;  // the causes of the boxes shown
    };
    const Case cases[] = {
        {"three keys", {{"EDIT6", "C"}, {"EDIT6", "R"}, {"EDIT6", "E"}}, {readOnly}},
        {"both titles write the one file", {{"EDIT6", "C"}, {"EDIT11", "R"}}, {readOnly}},
        {"a write succeeded between",
         {{"EDIT6", "C"}, {"EDIT6", "R", std::nullopt}, {"EDIT6", "E"}, {"EDIT6", "X"}},
         {readOnly, readOnly}},
        {"another cause",
         {{"EDIT6", "C"}, {"EDIT6", "R", Step::Write}, {"EDIT6", "E"}, {"EDIT11", "X", Step::Write}},
         {readOnly, full}},
        {"another data set opened between",
         {{"EDIT6", "C"}, {"EDIT6", "R", Step::Create, true}},
         {readOnly, readOnly}},
        {"Enter in the title box", {{"EDIT6", "C"}, {"EDIT6", "\n"}}, {readOnly, readOnly}},
        {"GRAPH", {{"EDIT6", "C"}, {"BUTTON4", nullptr}}, {readOnly, readOnly}},
        {"calculate", {{"EDIT11", "C"}, {"BUTTON1", nullptr}}, {readOnly, readOnly}},
        {"a decimals choice", {{"EDIT6", "C"}, {"RADIO4", nullptr}}, {readOnly, readOnly}},
        {"update", {{"EDIT6", "C"}, {"BUTTON6", nullptr}}, {readOnly, readOnly}},
        {"lambda", {{"EDIT6", "C"}, {"EDIT34", "2\n"}}, {readOnly, readOnly}},
        {"the same command twice", {{"BUTTON6", nullptr}, {"BUTTON6", nullptr}}, {readOnly, readOnly}},
    };
    const auto open = [&](const std::string& file) {
        platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
        openFile(file);
        platform::dialogScript().answers.clear();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(csv);
        harness.restartDialogs();
        for (const Key& k : c.keys) {
            if (k.openedBefore) {
                open(path("DATA_F/other.CSV"));
                open(csv);
            }
            if (k.fails) harness.failNth(*k.fails, 1, "abc.VSC");
            if (k.text) {
                // A new value replaces the box's (λ holds one already).
                if (k.box == std::string("EDIT34")) w->control(k.box).selectAll();
                type(k.box, k.text);
            } else {
                platform::dialogScript().answers = {platform::Answer::Yes};
                click(k.box);
                platform::dialogScript().answers.clear();
            }
            harness.clearFaults();
        }
        std::vector<std::string> told;
        for (const platform::ShownBox& b : platform::dialogScript().shown) {
            // The question a click asks (計算's) is no report.
            if (b.kind != "message" || b.buttons == platform::Buttons::YesNo) continue;
            EXPECT_EQ(b.title, "FILE ERROR") << b.text;
            EXPECT_EQ(b.text.substr(0, b.text.rfind("\r\n")), "ファイルに書き込めませんでした。\r\n" + stem + ".VSC");
            told.push_back(b.text.substr(b.text.rfind("\r\n") + 2));
        }
        EXPECT_EQ(told, c.told);
        EXPECT_FALSE(shell::programEnded());
    }
}

// Enter in a title box whose side file cannot be written is told, and the
// box is left as it was before Enter: the keys after it are typing, told
// once for their cause, and the heading keeps the title in force until a
// key or Enter stores one once the file can be written again.
TEST_F(Reliability, TheKeysAfterAFailedEnterInATitleBoxAreTyping)
{
    writeFile(csv, "1,2\r\n3,4\r\n5,7\r\n");
    struct Box {
        const char* box;
        const char* display;
        const char* title;
    };
    for (const Box& b : {Box{"EDIT6", "EDIT9", "X-axis"}, Box{"EDIT11", "EDIT14", "Y-axis"}}) {
        SCOPED_TRACE(b.box);
        platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
        openFile(csv);
        platform::dialogScript().answers.clear();
        ASSERT_EQ(w->text(b.box), b.title);
        harness.restartDialogs();
        const auto told = [] {
            size_t n = 0;
            for (const platform::ShownBox& shown : platform::dialogScript().shown) n += shown.kind == "message";
            return n;
        };
        harness.failEvery(Step::Create, "abc.VSC");
        w->control(b.box).caretToEnd();
        type(b.box, "C");
        EXPECT_EQ(told(), 1u);
        type(b.box, "\n");
        EXPECT_EQ(told(), 2u);
        type(b.box, "QRS");
        EXPECT_EQ(told(), 2u);
        EXPECT_EQ(w->text(b.box), std::string(b.title) + "CQRS");
        EXPECT_EQ(w->text(b.display), b.title);

        // A text the side file cannot hold, typed now, is refused (told at
        // the gate, not at its key) and gives way to the title in force,
        // which is still the one before the failed Enter: what every reader
        // of the titles then takes.
        harness.clearFaults();
        type(b.box, "é");
        EXPECT_EQ(told(), 2u);
        EXPECT_EQ(windows::main::params::titleInForce(*w, b.box), b.title);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(w->control(b.box).widget(), &back);
        settle();
        ASSERT_EQ(w->text(b.box), std::string(b.title) + "CQRS");
        // The key stores the title again, which the heading shows at once.
        type(b.box, "T");
        EXPECT_EQ(w->text(b.box), std::string(b.title) + "CQRST");
        EXPECT_EQ(w->text(b.display), std::string(b.title) + "CQRST");
        type(b.box, "\n");
        EXPECT_EQ(told(), 2u);
        EXPECT_EQ(w->text(b.box), std::string(b.title) + "CQRST");
        EXPECT_EQ(w->text(b.display), std::string(b.title) + "CQRST");
        EXPECT_FALSE(shell::programEnded());
    }
}

// The export tells why its file could not be written: a refused name or a
// full disk is no spreadsheet holding the file. The cause is told in
// Japanese, as the rest of the box.
TEST_F(Reliability, TheExportTellsTheRealCause)
{
    harness.desktopOpens(korvel::testing::ProgramHarness::Desktop::Opens);
    setRows({{"1", "2"}, {"3", "4"}});
    s.data.PAIR_COUNT = 2;
    struct Case {
        Step step;
        const char* cause;  // the box's last line
    };
    for (const Case& c : {Case{Step::Create, "(書き込む権限がありません)"},
                          Case{Step::Write, "(ディスクの空き容量が足りません)"},
                          Case{Step::Rename, "(書き込む権限がありません)"}}) {
        SCOPED_TRACE(int(c.step));
        harness.restartDialogs();
        platform::dialogScript().answers = {platform::Answer::Yes};
        harness.failNth(c.step, 1);
        click("BUTTON28");
        harness.clearFaults();
        EXPECT_FALSE(message(present::filetext::FILE_ALREADY_OPEN));
        const platform::ShownBox* box = message("FILE ERROR");
        ASSERT_TRUE(box);
        EXPECT_NE(box->text.find(s.exportFolder()), std::string::npos) << box->text;
        EXPECT_EQ(box->text.substr(box->text.rfind("\r\n") + 2), c.cause) << box->text;
        EXPECT_TRUE(fs::is_empty(s.exportFolder()));
    }
}

// A name longer than the system keeps is refused in the program's words and
// the dialog comes back, in SAVE and in the reduced save alike.
TEST_F(Reliability, ANameTooLongIsRefusedAndTheDialogComesBack)
{
    setRows({{"1", "2"}, {"3", "4"}, {"5", "7"}});
    s.outliers.REDUCED_TEXT = {"", "1,2", "3,4", ""};
    s.outliers.REDUCED_COUNT = 2;
    s.data.PAIR_COUNT = 3;
    const std::string longName = path("DATA_F/" + std::string(300, 'a') + ".CSV");
    const std::vector<std::pair<const char*, std::function<void()>>> saves = {
        {"SAVE", [this] { click("BUTTON3"); }},
        {"reduced save",
         [this] {
             platform::dialogScript().answers = {platform::Answer::Yes};
             windows::main::filecmd::SAVE_REDUCED_DATA(s, *w, "_JK", 1);
         }},
    };
    for (const auto& [name, run] : saves) {
        SCOPED_TRACE(name);
        harness.restartDialogs();
        platform::dialogScript().files = {longName, std::nullopt};
        run();
        const std::vector<std::string> t = titles();
        ASSERT_GE(t.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(t.end() - 3, t.end()),
                  (std::vector<std::string>{"<save>", present::filetext::BAD_FILE_NAME, "<save>"}));
        const platform::ShownBox* box = message(present::filetext::BAD_FILE_NAME);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text, std::string(present::filetext::TOO_LONG_1) + "\r\n" + present::filetext::DOT_3);
        EXPECT_FALSE(shell::programEnded());
    }
}
