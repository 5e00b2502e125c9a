#pragma once
// The least a reader of a record file can do: one pass over the file's bytes
// in pieces, tracking quotes and counting the commas and line ends outside
// them. Benchmarks of the readers time it beside them, in the same run, on
// the same file, so that their figures read as a ratio to this one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>

namespace {

struct PlainScan {
    std::size_t commas = 0, lineEnds = 0;
    bool read = false;
};

[[maybe_unused]] PlainScan plainScan(const std::filesystem::path& path)
{
    PlainScan s;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return s;
    static char buf[65536];
    bool quoted = false;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) {
            s.read = n == 0;
            break;
        }
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buf[i];
            if (c == '"') quoted = !quoted;
            else if (!quoted && c == ',') ++s.commas;
            else if (!quoted && (c == '\r' || c == '\n')) ++s.lineEnds;
        }
    }
    ::close(fd);
    return s;
}

// Seconds one plain scan of the file takes.
[[maybe_unused]] double plainScanSeconds(const std::filesystem::path& path)
{
    const auto t0 = std::chrono::steady_clock::now();
    const PlainScan s = plainScan(path);
    const auto t1 = std::chrono::steady_clock::now();
    if (!s.read) return -1;
    benchmark::DoNotOptimize(s.commas);
    benchmark::DoNotOptimize(s.lineEnds);
    return std::chrono::duration<double>(t1 - t0).count();
}

}  // namespace
