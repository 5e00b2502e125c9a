#pragma once
// The exit of the program: the questions, the save, the snapshots cleared,
// the data-folder clean-up handed to the clean-up program.
#include <string>
#include <vector>

namespace platform {
struct Event;
}

namespace windows::main::form {
class MainForm;
}  // namespace windows::main::form
namespace records {
struct Session;
}  // namespace records

namespace shell {

using records::Session;
using windows::main::form::MainForm;

void MAINFORM_QUERYCLOSE(MainForm& m, platform::Event& ev);
// The deletion list of the exit: orphaned side files of the current data
// file's folder and of the two per-user copies of the data folder.
std::vector<std::string> collectOrphanedSideFiles(const Session& s);

}  // namespace shell
