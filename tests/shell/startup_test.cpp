/*
 * Checks what program start does to the main window and its session, and how errors become message
 * boxes and, for some kinds, the end of the program. The start tests fill a StartupEnvironment by
 * hand, run startUp on a window built without its start event and read the results from the shared
 * session. The error tests call handleProgramError directly or let a button handler throw. Boxes
 * collect in one dialog script and the program's end is a flag, so several tests clear one or both
 * before the step they check.
 */
#include <QPointer>

#include "windows/main/form/main_form.h"
#include "core/numeric/rounding.h"
#include "shell_fixture.h"

using present::ERR_BAD_DATA_FILE;
using present::ERR_FILE;
using present::ERR_MEMORY;
using present::ERR_OTHER;
using present::ERR_OVERFLOW;
using present::ERR_SYSTEM;
using present::ProgramError;
using shell::StartupEnvironment;
using shell::errorCode;
using shell::handleProgramError;
using shell::installGlobalErrorHandler;
using shell::osVersionField;
using shell::programEnded;
using shell::resetProgramEnded;
using shell::startUp;
using windows::main::form::MainForm;
using korvel::testing::ShellFixture;
namespace fs = std::filesystem;

// Supplies startUp with fixed facts about the machine, so that no result depends on the host's
// screen, user or system version.
class StartupTest : public ShellFixture {
protected:
    StartupEnvironment env(QSize screen = {1280, 1024})
    {
        StartupEnvironment e;
        e.screen = screen;
        // A folder below the temporary one, because the base fixture has already made DATA_F,
        // EXPORT_F and SYS_F at the top; there, startUp's own work could not be seen.
        e.currentFolder = path("inst");
        // The blanks around the name let a test see that it is stored untrimmed.
        e.userName = " bob ";
        e.userHome = "/home/bob";
        e.osVersion = "6.1";
        // An existing folder is accepted here, which matters when a test has put a file below inst
        // before it calls env.
        fs::create_directories(e.currentFolder);
        return e;
    }
};

TEST_F(StartupTest, CreatesTheWorkingFoldersAndGivesFirstValues)
{
    // Passing false holds back MAINFORM_START, so the start under test is the explicit startUp
    // call below.
    auto& m = open(false);
    // A second start leaves what is there alone.
    writeFile(path("inst/DATA_F/A.CSV"), "1,2\r\n");
    // Leftover values that startUp has to clear: the 9 must become an empty text and the 4 must
    // become 0.
    s.settings.SETTINGS[files::VscEntry::MAIN_X_MIN] = "9";
    s.mainGraph.GRAPH_UPDATE_COUNT = 4;

    ASSERT_TRUE(startUp(m, env()));
    for (const char* f : {"DATA_F", "EXPORT_F", "SYS_F"}) EXPECT_TRUE(fs::is_directory(path("inst/") + f)) << f;
    EXPECT_EQ(readFile(path("inst/DATA_F/A.CSV")), "1,2\r\n");
    EXPECT_EQ(s.app.CURRENT_FOLDER, path("inst"));
    EXPECT_EQ(s.app.OS_VERSION_TEXT, "     6.1");
    EXPECT_EQ(s.decision.BIAS_LIMIT_TEXT, "5.0");
    EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::MAIN_X_MIN], "");
    EXPECT_EQ(s.mainGraph.GRAPH_UPDATE_COUNT, 0);
    EXPECT_EQ(s.app.SKIP_SPEARMAN, 0);
    // The last pixel inside the client area, counted from 0: a width of 800 would give 799.
    EXPECT_EQ(s.app.FULL_VIEW_2, m.clientSize().width() - 1);
    EXPECT_EQ(s.app.FULL_VIEW_3, m.clientSize().height() - 1);
    // The name is kept as reported; the folders follow the profile folder the
    // clean-up program uses as well.
    EXPECT_EQ(s.app.USER_NAME, " bob ");
    EXPECT_EQ(s.app.VSTORE_DATA_DIR, "/home/bob/AppData/Local/VirtualStore/Program Files/KORVEL/DATA_F");
    EXPECT_EQ(s.app.VSTORE_DATA_DIR_X86, "/home/bob/AppData/Local/VirtualStore/Program Files (x86)/KORVEL/DATA_F");
    EXPECT_TRUE(platform::dialogScript().shown.empty());
    EXPECT_FALSE(programEnded());
}

TEST_F(StartupTest, OsVersionIsAnEightCharacterField)
{
    EXPECT_EQ(osVersionField("6.1"), "     6.1");
    EXPECT_EQ(osVersionField("10.0"), "    10.0");
    // The number is rounded to one decimal before it is padded on the left: 5.15 gives 5.2 behind
    // five blanks, although all four characters would fit the field.
    EXPECT_EQ(osVersionField("5.15"), "     5.2");
}

TEST_F(StartupTest, ScreenCheck)
{
    // Both limits are inclusive and either one alone stops the start: 1020 by 760 runs, 1019 is
    // too narrow even at a height of 1024, and 759 is too low even at a width of 1280. The limits
    // lie slightly below the size named in the message.
    struct Case {
        QSize screen;
        bool runs;
    } cases[] = {{{1020, 760}, true}, {{1019, 1024}, false}, {{1280, 759}, false}, {{1024, 768}, true}};
    for (const Case& c : cases) {
        auto& m = open(false);
        // The dialog script outlives each window, so a box from the previous case would spoil the
        // count for this one.
        forgetBoxes();
        const StartupEnvironment e = env(c.screen);
        EXPECT_EQ(startUp(m, e), c.runs) << c.screen.width() << "x" << c.screen.height();
        // The folders are made before the check.
        EXPECT_TRUE(fs::is_directory(path("inst/SYS_F")));
        if (c.runs) {
            EXPECT_TRUE(platform::dialogScript().shown.empty());
        } else {
            ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
            const auto& b = platform::dialogScript().shown[0];
            EXPECT_EQ(b.title, "caution");
            EXPECT_EQ(b.text, "本プログラムは、ディスプレイの解像度は1024X768ドット以上でお使い下さい。       ");
            EXPECT_EQ(b.buttons, platform::Buttons::OK);
            EXPECT_EQ(b.icon, platform::Icon::Information);
        }
    }
}

TEST_F(StartupTest, APlainFileInTheWayOfAFolderEndsTheProgram)
{
    auto& m = open(false);
    // Writing the file also makes inst, and env leaves the file alone. No folder can be made under
    // a name that a plain file holds, so startUp has to report the failure and return false.
    writeFile(path("inst/SYS_F"), "x");
    EXPECT_FALSE(startUp(m, env()));
    EXPECT_EQ(titles(), std::vector<std::string>{"エラー"});
    EXPECT_TRUE(programEnded());
}

// ---------------------------------------------------------------- errors

class ErrorHandlerTest : public ShellFixture {
protected:
    // Opens a window that stands for the graph window.
    void loadGraphWindow(MainForm& m)
    {
        auto* f = new platform::FormWindow;
        f->clientWidget()->setObjectName("FORM2");
        f->adoptForm();
        f->show();
        // The overflow test reads this link after the handler has run; a null value there shows
        // that the window was unloaded.
        m.s.windows.FORM2_OBJECT = f;
    }
};

TEST_F(ErrorHandlerTest, ErrorCodesFollowTheKindOfError)
{
    // The parameter is `auto` because make_exception_ptr copies the object as its static type;
    // through a base class parameter the derived part would be sliced off and the kind lost.
    auto code = [](auto ex) { return errorCode(std::make_exception_ptr(ex)); };
    EXPECT_EQ(code(numeric::OverflowError()), ERR_OVERFLOW);
    EXPECT_EQ(code(std::bad_alloc()), ERR_MEMORY);
    // filesystem_error derives from system_error, so errorCode has to recognise the derived class
    // first. Otherwise this case would come out as ERR_SYSTEM, like the plain system_error below.
    EXPECT_EQ(code(fs::filesystem_error("x", std::make_error_code(std::errc::permission_denied))), ERR_FILE);
    EXPECT_EQ(code(ProgramError(ERR_BAD_DATA_FILE, "bad")), ERR_BAD_DATA_FILE);
    EXPECT_EQ(code(std::system_error(std::make_error_code(std::errc::network_down))), ERR_SYSTEM);
    EXPECT_EQ(code(std::out_of_range("no control")), ERR_OTHER);
}

TEST_F(ErrorHandlerTest, OverflowWithoutTheGraphWindowSaysNothing)
{
    auto& m = open();
    forgetBoxes();
    // True means that the program goes on; the codes that end it return false.
    EXPECT_TRUE(handleProgramError(&m, ERR_OVERFLOW, "overflow"));
    EXPECT_TRUE(platform::dialogScript().shown.empty());
    EXPECT_FALSE(programEnded());
}

TEST_F(ErrorHandlerTest, OverflowUnloadsTheGraphWindowAndGivesTheMainWindowBack)
{
    auto& m = open();
    loadGraphWindow(m);
    // Disabled and hidden beforehand, so that the two checks on the main window below can only
    // pass through the handler's work.
    m.setWindowEnabled(false);
    m.hide();
    forgetBoxes();
    EXPECT_TRUE(handleProgramError(&m, ERR_OVERFLOW, "overflow"));
    EXPECT_TRUE(m.s.windows.FORM2_OBJECT.isNull());
    EXPECT_TRUE(m.windowEnabled());
    EXPECT_TRUE(m.isVisible());
    ASSERT_EQ(titles(), std::vector<std::string>{"不正なデータ"});
    EXPECT_EQ(platform::dialogScript().shown[0].text,
              "計算上、不適切なデータです。          \r\n\r\n"
              "データまたはグラフの目盛り設定などを見直して下さい。　          \r\n"
              "または、再計算を行って下さい。　　　　          \r\n ");
    EXPECT_FALSE(programEnded());
}

TEST_F(ErrorHandlerTest, BadDataFileTellsFirstThenTheCalculationMessage)
{
    auto& m = open();
    forgetBoxes();
    EXPECT_TRUE(handleProgramError(&m, ERR_BAD_DATA_FILE, "bad"));
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
    EXPECT_EQ(platform::dialogScript().shown[0].text,
              "このファイルにデータがないか、取り扱い不可能なデータが存在しています。       ");

    // With the graph window loaded the same code brings a second box. Both carry the same title,
    // so it is the number of boxes that shows the difference.
    loadGraphWindow(m);
    forgetBoxes();
    EXPECT_TRUE(handleProgramError(&m, ERR_BAD_DATA_FILE, "bad"));
    EXPECT_EQ(titles(), (std::vector<std::string>{"不正なデータ", "不正なデータ"}));
    EXPECT_FALSE(programEnded());
}

TEST_F(ErrorHandlerTest, UnexpectedErrorsEndTheProgramAfterTheirMessage)
{
    struct Case {
        int code;
        const char* title;
        const char* text;
    } cases[] = {
        {ERR_MEMORY, "メモリー不足",
         "メモリー不足のエラーが発生しました。     \r\nメモリーは最低９６ＭＢ以上搭載してお使い下さい。       "},
        {ERR_OTHER, "エラー", "エラーが発生しました。     \r\n発生原因を確認して下さい。    "},
        {5, "エラー", "エラーが発生しました。     \r\n発生原因を確認して下さい。    "},
    };
    auto& m = open();
    for (const Case& c : cases) {
        forgetBoxes();
        // The flag stays set once raised; without the reset, the first case would make the check
        // pass for the later ones.
        resetProgramEnded();
        EXPECT_FALSE(handleProgramError(&m, c.code, "x"));
        ASSERT_EQ(platform::dialogScript().shown.size(), 1u) << c.code;
        EXPECT_EQ(platform::dialogScript().shown[0].title, c.title);
        EXPECT_EQ(platform::dialogScript().shown[0].text, c.text);
        EXPECT_TRUE(programEnded()) << c.code;
    }
}

TEST_F(ErrorHandlerTest, APrinterOrNetworkFailureEndsOnlyTheCommand)
{
    auto& m = open();
    forgetBoxes();
    resetProgramEnded();
    EXPECT_TRUE(handleProgramError(&m, ERR_SYSTEM, "printer"));
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
    EXPECT_EQ(platform::dialogScript().shown[0].title, "システムエラー");
    EXPECT_EQ(platform::dialogScript().shown[0].text,
              "システムに問題があるか、ネットワークが切断されています。       \r\n確認して下さい。     ");
    EXPECT_FALSE(programEnded());
}

TEST_F(ErrorHandlerTest, AFileErrorInAHandlerEndsOnlyThatCommand)
{
    auto& m = open();
    installGlobalErrorHandler(m);
    bool after = false;
    // Any handler will do; these two buttons have none of their own yet.
    m.on("BUTTON5_ON", [&] {
        // The throw leaves the handler at once, so `after` stays false. The exception must also
        // stop inside fire, or it would fail the test before the checks below.
        throw fs::filesystem_error("cannot write", std::make_error_code(std::errc::permission_denied));
        after = true;
    });
    forgetBoxes();
    m.fire("BUTTON5_ON");
    EXPECT_FALSE(after);
    EXPECT_EQ(titles(), std::vector<std::string>{"エラー"});
    EXPECT_FALSE(programEnded());

    // Anything unforeseen ends the program.
    m.on("BUTTON52_ON", [] { throw std::logic_error("unforeseen"); });
    forgetBoxes();
    // A logic_error is neither a file error nor a system error, so here the handler has to end the
    // program instead of just the command.
    m.fire("BUTTON52_ON");
    EXPECT_TRUE(programEnded());
}
