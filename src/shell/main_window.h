#pragma once
// The assembly of the main window: the window with every module's handlers
// and the table of commands that lower modules end in.
#include <memory>

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form
namespace records {
struct Session;
}  // namespace records

namespace shell {

using records::Session;
using windows::main::form::MainForm;

// A main window on `session` with all its handlers; START is raised by
// whoever opens it (open() or the start-up code).
std::unique_ptr<MainForm> buildMainForm(Session& session);

}  // namespace shell
