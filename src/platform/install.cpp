/*
 * Holds the library names and program folders in process-wide variables that start with defaults;
 * getters return copies, so only the setters change what later calls see.
 */
#include "platform/install.h"

#include <utility>

namespace platform {

namespace {
// The Qt libraries every window of the program needs.
std::vector<std::string> g_runtimeFiles = {"libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6",
                                           "libQt6PrintSupport.so.6"};
std::string g_programFolder = "/opt";
std::string g_programFolderX86;
}  // namespace

std::vector<std::string> runtimeLibraryFiles() { return g_runtimeFiles; }
// Replaces the whole list, Qt defaults included; nothing is merged.
void setRuntimeLibraryFiles(std::vector<std::string> names) { g_runtimeFiles = std::move(names); }

std::string programFolder() { return g_programFolder; }
std::string programFolderX86() { return g_programFolderX86; }
// Replaces both folders, so to change one, pass the other's current value too.
void setProgramFolders(std::string folder, std::string folderX86)
{
    g_programFolder = std::move(folder);
    g_programFolderX86 = std::move(folderX86);
}

}  // namespace platform
