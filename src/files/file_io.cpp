/*
 * Reads and replaces whole files, finds names without regard to ASCII case and converts between
 * UTF-8 and CP932. A replacement is written in full to a temporary file beside the target and then
 * renamed over it, so a failure before the rename leaves the old contents alone. Write outcomes
 * travel as a WriteResult, which throwIfFailed turns into an exception for callers that want one.
 */
#include "files/file_io.h"

#include "numeric/cp932.h"
#include "numeric/text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

WriteResult failure(const fs::path& target, int err, const std::string& what)
{
    WriteResult r;
    r.path = target;
    r.error = std::error_code(err, std::generic_category());
    r.message = what + ": " + r.error.message();
    return r;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

// Writes all of `bytes` to fd; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than offered: if 4 of 10 go out, the next turn offers the
        // remaining 6.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same piece is
            // offered again.
            if (errno == EINTR) continue;
            return false;
        }
        // A zero return sets no errno, and the caller reads errno for its report, so one is
        // supplied.
        if (n == 0) { errno = EIO; return false; }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void throwIfFailed(const WriteResult& r)
{
    if (!r) throw std::runtime_error(r.message.empty() ? "cannot write " + r.path.string() : r.message);
}

WriteResult replaceFile(const fs::path& target, std::string_view bytes)
{
    try {
        // A file the user made read-only stays as it is, as it would if it
        // were written in place.
        if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
            return failure(target, errno, "cannot write " + target.string());

        // Shared by all threads; together with the process id it keeps simultaneous writers from
        // choosing the same temporary name.
        static std::atomic<unsigned> counter{0};
        // The temporary file must lie in the target's own folder, since rename does not work
        // across file systems.
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        const std::string base = target.filename().string();
        fs::path temp;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temp = folder / ("." + base + ".tmp" + std::to_string(::getpid()) + "_" +
                             std::to_string(counter++));
            // O_EXCL refuses a name that exists, so a leftover temporary file is never
            // overwritten; the loop moves on to the next counter value.
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd < 0) return failure(target, errno, "cannot create a temporary file beside " + target.string());

        // A replaced file keeps the permissions it had.
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::fchmod(fd, st.st_mode & 07777);

        // The data is forced to disk before the rename, so that after a crash the target name does
        // not stand for contents that were never stored.
        bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
        // Saved at once because close and unlink may change errno. A later error replaces it only
        // if all went well until then, so the first cause is reported.
        int err = errno;
        if (::close(fd) != 0 && ok) { ok = false; err = errno; }
        if (ok && ::rename(temp.c_str(), target.c_str()) != 0) { ok = false; err = errno; }
        if (!ok) {
            ::unlink(temp.c_str());
            return failure(target, err, "cannot write " + target.string());
        }
        WriteResult r;
        r.ok = true;
        r.path = target;
        return r;
    } catch (const std::exception& e) {
        return writeFailed(target, e.what());
    }
}

// For failures known only by a text, such as a caught exception: the code is a general I/O error
// and the reason goes into the message.
WriteResult writeFailed(const fs::path& path, std::string_view reason)
{
    WriteResult r;
    r.path = path;
    r.error = std::make_error_code(std::errc::io_error);
    r.message = "cannot write " + path.string() + ": " + std::string(reason);
    return r;
}

// An empty file gives an empty string, which is distinct from the nullopt of a missing or
// unreadable one.
std::optional<std::string> readAllBytes(const fs::path& path)
{
    try {
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes;
        // The size only reserves memory; the loop reads until the end, whatever the size said.
        const auto size = fs::file_size(path, ec);
        if (!ec) bytes.reserve(static_cast<size_t>(size));
        // The last block is usually short: of 70,000 bytes the first read takes 65,536, the second
        // fails yet leaves 4,464 in gcount, which must still be appended.
        char buf[65536];
        while (in.read(buf, sizeof buf) || in.gcount() > 0) bytes.append(buf, static_cast<size_t>(in.gcount()));
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (...) {
        return std::nullopt;
    }
}

bool fileExists(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// An exact match wins. Otherwise the first regular file in directory order whose name differs only
// in ASCII case is taken, and a path given without a folder comes back without one.
std::optional<fs::path> findFileNoCase(const fs::path& path)
{
    try {
        if (fileExists(path)) return path;
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        const std::string name = path.filename().string();
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string candidate = it->path().filename().string();
            if (equalNoCase(candidate, name) && fileExists(it->path()))
                return path.has_parent_path() ? folder / candidate : fs::path(candidate);
        }
    } catch (...) {
    }
    return std::nullopt;
}

// When nothing matches, the path is returned as given, so it can serve to create a new file.
fs::path resolveNoCase(const fs::path& path)
{
    if (auto found = findFileNoCase(path)) return *found;
    return path;
}

// The extension is appended, not exchanged: stem "run.1" with ".VSC" gives "run.1.VSC". An
// existing "run.1.vsc" is reused instead of gaining a twin.
fs::path sideFilePath(std::string_view stem, std::string_view ext)
{
    return resolveNoCase(fs::path(num::trim(stem) + std::string(ext)));
}

std::string encodeText(std::string_view utf8)
{
    return cp932::isAscii(utf8) ? std::string(utf8) : cp932::fromUtf8(utf8);
}

std::string decodeText(std::string_view cp932Bytes)
{
    return cp932::isAscii(cp932Bytes) ? std::string(cp932Bytes) : cp932::toUtf8(cp932Bytes);
}

// Removes a whole run of end marks; one inside the text stays.
std::string_view withoutTrailingEof(std::string_view bytes)
{
    while (!bytes.empty() && bytes.back() == EOF_BYTE) bytes.remove_suffix(1);
    return bytes;
}

}  // namespace files
