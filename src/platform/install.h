#pragma once
// Where the program expects to find what it needs of the system it runs on: the
// files of the run-time library (looked for in systemFolder()) and the
// system's folders for installed programs.
#include <string>
#include <vector>

namespace platform {

// The files of the run-time library the program is built on, by name.
std::vector<std::string> runtimeLibraryFiles();
void setRuntimeLibraryFiles(std::vector<std::string> names);

// The system's folders for installed programs, as full paths; empty when the
// system has no folder of that kind (the x86 one exists on 64-bit Windows only).
std::string programFolder();
std::string programFolderX86();
void setProgramFolders(std::string folder, std::string folderX86);

}  // namespace platform
