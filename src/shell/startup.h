#pragma once
// The main level of the program: what happens from the first instruction
// until the main window waits for the user, the global error handler, and the
// one way the program ends.
#include <QSize>

#include <exception>
#include <functional>
#include <string>

#include "present/program_error.h"

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form

namespace shell {

using windows::main::form::MainForm;

// What the start-up learns from the system; tests pass their own.
struct StartupEnvironment {
    QSize screen;               // screen resolution in pixels
    std::string currentFolder;  // holds DATA_F, EXPORT_F and SYS_F
    std::string userName;       // logon name as the system reports it
    std::string userHome;       // the user's profile folder
    std::string osVersion;      // "major.minor"
};
StartupEnvironment systemEnvironment();

// Everything up to the event loop: first values, the working folders, the
// screen check, the per-user data folders. False when the program must end
// instead of entering the loop (the user has been told why).
bool startUp(MainForm& m, const StartupEnvironment& env);

// The version as an 8-character field with one decimal ("     6.1").
std::string osVersionField(const std::string& majorMinor);

// ---- errors ----------------------------------------------------------------

// The code of an escaped error, by its kind.
int errorCode(std::exception_ptr e);

// Makes `m` the owner of the global error handler's messages and routes every
// error that escapes a handler to it.
void installGlobalErrorHandler(MainForm& m);
// The handler itself: tells the user, then returns to the idle loop or ends
// the program. True when the program goes on.
bool handleProgramError(MainForm* m, int code, const std::string& what);

// ---- ending ------------------------------------------------------------------

// Ends the program at once: no question, no clean-up program. Tests replace
// the ending with a hook and read programEnded().
void endProgram();
bool programEnded();
void setProgramEndHook(std::function<void()> hook);  // empty: the real ending
void resetProgramEnded();

}  // namespace shell
