#pragma once
// The per-user copies of the install folder where file virtualization keeps
// what the program writes under its install folder. The clean-up program
// looks for deletion lists there too; on a system without virtualization the
// folders simply do not exist.
#include <string>

namespace cleanup {

// `userHome` is the user's profile folder, without a trailing separator.
inline std::string virtualStoreFolder(const std::string& userHome, bool x86)
{
    return userHome + (x86 ? "/AppData/Local/VirtualStore/Program Files (x86)/KORVEL"
                           : "/AppData/Local/VirtualStore/Program Files/KORVEL");
}

}  // namespace cleanup
