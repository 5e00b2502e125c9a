#pragma once
// The fuzz input as a file: the readers under test read files by name, as
// the program does. One file per process, in memory when /dev/shm exists.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzzing {

inline const std::filesystem::path& inputPath()
{
    static const std::filesystem::path p = [] {
        std::error_code ec;
        const std::filesystem::path dir = std::filesystem::is_directory("/dev/shm", ec)
                                              ? std::filesystem::path("/dev/shm")
                                              : std::filesystem::temp_directory_path();
        return dir / ("korvel_fuzz_" + std::to_string(::getpid()));
    }();
    return p;
}

inline const std::filesystem::path& writeInput(const uint8_t* data, size_t size)
{
    std::ofstream out(inputPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return inputPath();
}

}  // namespace fuzzing
