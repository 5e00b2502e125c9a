#pragma once
// The memory a piece of work takes beyond what the process held before it:
// the system's peak is started anew at what the process holds, the work
// runs, and the peak's rise is what the work took at its most.
#include <fstream>
#include <string>

namespace {

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
[[maybe_unused]] long statusKb(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    return -1;
}

// Starts the peak anew at what the process holds now; false where the
// system cannot.
[[maybe_unused]] bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

}  // namespace
