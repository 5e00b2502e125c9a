#include "shell/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <filesystem>
#include <ios>
#include <new>
#include <system_error>

#include "core/files/file_io.h"
#include "present/write_failure.h"
#include "windows/main/form/main_form.h"
#include "present/plot/bevel.h"
#include "cleanup/virtual_store.h"
#include "core/numeric/numeric.h"
#include "platform/busy_pointer.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/system.h"

namespace shell {

using present::BAD_DATA_TITLE;
using present::ERR_BAD_DATA_FILE;
using present::ERR_FILE;
using present::ERR_MEMORY;
using present::ERR_OTHER;
using present::ERR_OVERFLOW;
using present::ERR_SYSTEM;
using present::ProgramError;
using present::badDataMessage;
using records::Session;
using windows::main::form::MainForm;

namespace fs = std::filesystem;

namespace {

const char* const kCrLf = "\r\n";

bool g_ended = false;
std::function<void()> g_endHook;

// Every message of the start-up and of the error handler: OK and the
// information icon, owned by the main window.
void tell(QWidget* owner, const std::string& text, const std::string& title)
{
    platform::msgBox(owner, text, title, platform::Buttons::OK, platform::Icon::Information);
}

void defaultPointer()
{
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    for (platform::FormWindow* w : platform::FormWindow::allWindows()) platform::normalPointer(*w);
}

// What is left of the calculation when it failed: the graph and evaluation
// windows go, the main window comes back.
void calculationErrorSteps(MainForm* m)
{
    defaultPointer();
    if (!m) return;
    bool loaded = false;
    for (QPointer<platform::FormWindow>* form : {&m->s.windows.FORM2_OBJECT, &m->s.windows.FORM3_OBJECT}) {
        if (!*form) continue;
        loaded = true;
        platform::FormWindow* w = *form;
        w->unload();
        w->deleteLater();
        *form = nullptr;
    }
    if (!loaded) return;
    if (!m->windowEnabled()) m->setWindowEnabled(true);
    m->show();
    m->setTopMost(true);
    tell(m, badDataMessage(), BAD_DATA_TITLE);
}

bool isFileCode(int code)
{
    switch (code) {
    case 52:
    case 53:
    case 55:
    case 57:
    case 58:
    case 61:
    case 62:
    case 67:
    case 68:
    case 70:
    case 71:
    case 74:
    case 75:
    case 76: return true;
    default: return false;
    }
}

}  // namespace

// ---------------------------------------------------------------- environment

StartupEnvironment systemEnvironment()
{
    StartupEnvironment env;
    env.screen = platform::screenSize();
    env.currentFolder = QDir::currentPath().toStdString();
    env.userName = platform::userName();
    env.userHome = QDir::homePath().toStdString();
    env.osVersion = platform::osVersionText();
    return env;
}

std::string osVersionField(const std::string& majorMinor)
{
    // "major.minor" as the program writes it from the kernel's two numbers.
    return numeric::formatPicture(numeric::val(majorMinor), "######.#");
}

// ---------------------------------------------------------------- main level

bool startUp(MainForm& m, const StartupEnvironment& env)
{
    Session& s = m.s;
    try {
        m.canvas().clear(present::plot::windowColour());

        s.decision.BIAS_LIMIT_TEXT = "5.0";
        s.mainGraph.DECIMAL_PLACES_CHANGED = 0;
        s.app.OS_VERSION_TEXT = osVersionField(env.osVersion);

        // The working folders; a plain file in the way makes this fail.
        s.app.CURRENT_FOLDER = env.currentFolder;
        // The program cannot work without them: no folder, no program.
        for (const char* name : {"DATA_F", "EXPORT_F", "SYS_F"}) {
            const fs::path folder = fs::path(env.currentFolder) / name;
            std::error_code ec;
            if (!fs::is_directory(folder, ec)) fs::create_directory(folder, ec);
            if (!fs::is_directory(folder, ec))
                return handleProgramError(&m, ERR_OTHER, "cannot create " + folder.string());
        }

        // The message asks for 1024 x 768; a little less still passes.
        if (env.screen.width() < 1020 || env.screen.height() < 760) {
            tell(&m, "本プログラムは、ディスプレイの解像度は1024X768ドット以上でお使い下さい。       ", "caution");
            return false;
        }

        s.data.SAVE_PROMPT_FLAG = 0;
        const QSize area = m.clientSize();
        s.app.FULL_VIEW_0 = 0;
        s.app.FULL_VIEW_1 = 0;
        s.app.FULL_VIEW_2 = area.width() - 1;
        s.app.FULL_VIEW_3 = area.height() - 1;
        s.mainGraph.GRAPH_UPDATE_COUNT = 0;
        s.app.CALC_PASS_COUNT = 0;
        s.settings.clearEntries();
        s.data.KEYED_ENTRY_COUNT = 0;
        s.app.SKIP_SPEARMAN = 0;

        // The logon name as the system wrote it into a 250-character buffer.
        std::string name = env.userName.substr(0, env.userName.find('\0'));
        if (name.size() > 250) name.resize(250);
        s.app.USER_NAME = name;
        // The clean-up program builds the same folders from the same profile
        // folder, so both look in the same places.
        s.app.VSTORE_DATA_DIR = cleanup::virtualStoreFolder(env.userHome, false) + "/DATA_F";
        s.app.VSTORE_DATA_DIR_X86 = cleanup::virtualStoreFolder(env.userHome, true) + "/DATA_F";
    } catch (const std::exception& ex) {
        // Overflow and bad data leave the rest of the start-up undone but the
        // program usable; anything else ends it.
        return handleProgramError(&m, errorCode(std::current_exception()), ex.what());
    }
    return true;
}

// ---------------------------------------------------------------- errors

int errorCode(std::exception_ptr e)
{
    if (!e) return ERR_OTHER;
    try {
        std::rethrow_exception(e);
    } catch (const ProgramError& x) {
        return x.code();
    } catch (const files::WriteError&) {
        return ERR_FILE;
    } catch (const std::bad_alloc&) {
        return ERR_MEMORY;
    } catch (const std::overflow_error&) {
        return ERR_OVERFLOW;
    } catch (const fs::filesystem_error&) {
        return ERR_FILE;
    } catch (const std::ios_base::failure&) {
        return ERR_FILE;
    } catch (const std::system_error&) {
        return ERR_SYSTEM;
    } catch (...) {
        return ERR_OTHER;
    }
}

bool handleProgramError(MainForm* m, int code, const std::string& what)
{
    if (code == ERR_OVERFLOW) {
        calculationErrorSteps(m);
        return true;
    }
    if (code == ERR_BAD_DATA_FILE) {
        defaultPointer();
        tell(m, "このファイルにデータがないか、取り扱い不可能なデータが存在しています。       ", "不正なデータ");
        calculationErrorSteps(m);
        return true;
    }
    if (isFileCode(code)) {
        // A file that cannot be read or written ends the command, not the
        // program: the user can free the file or choose another one.
        defaultPointer();
        tell(m, std::string("ファイルの読み書きができませんでした。     ") + kCrLf + what, "エラー");
        return true;
    }
    if (code == ERR_SYSTEM) {
        // A printer or network that fails ends the command; ending the
        // program here would lose the user's unsaved data for a fault
        // outside it.
        defaultPointer();
        tell(m,
             std::string("システムに問題があるか、ネットワークが切断されています。       ") + kCrLf +
                 "確認して下さい。     ",
             "システムエラー");
        return true;
    }
    if (code == ERR_MEMORY)
        tell(m,
             std::string("メモリー不足のエラーが発生しました。     ") + kCrLf +
                 "メモリーは最低９６ＭＢ以上搭載してお使い下さい。       ",
             "メモリー不足");
    else tell(m, std::string("エラーが発生しました。     ") + kCrLf + "発生原因を確認して下さい。    ", "エラー");
    platform::pause(100);
    endProgram();
    return false;
}

void installGlobalErrorHandler(MainForm& m)
{
    QPointer<MainForm> main(&m);
    // Called from inside the platform's catch: the escaped error is current.
    platform::setHandlerErrorReporter([main](platform::FormWindow*, const std::string& what) {
        // A write that failed gets the file commands' own report, which names
        // the file, every time: what ends here is a command the user gave
        // (keys typed into a title box report their own writes). The command
        // ends and the program goes on.
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const files::WriteError& e) {
            if (main) {
                present::reportWriteFailure(*main, e.result());
                return;
            }
        } catch (...) {
        }
        handleProgramError(main.data(), errorCode(std::current_exception()), what);
    });
}

// ---------------------------------------------------------------- ending

void endProgram()
{
    g_ended = true;
    if (g_endHook) {
        g_endHook();
        return;
    }
    // Our files are never held open between statements; leaving the loop ends
    // the program.
    QCoreApplication::exit(0);
}

bool programEnded() { return g_ended; }
void setProgramEndHook(std::function<void()> hook) { g_endHook = std::move(hook); }
void resetProgramEnded() { g_ended = false; }

}  // namespace shell
