#include "core/files/file_io.h"

#include "core/numeric/cp932.h"
#include "core/numeric/text.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <mutex>
#include <new>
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

struct FaultPlan {
    std::mutex lock;
    static constexpr int kSteps = static_cast<int>(fault::Step::Remove) + 1;
    int countdown[kSteps] = {};
    bool every[kSteps] = {};
    std::string onlyName[kSteps];
    std::atomic<bool> armed{false};
    std::atomic<int> replacements{0};
    fs::path lastFailed;
    std::optional<std::string> lastFailedBytes;
};
FaultPlan& faultPlan()
{
    static FaultPlan plan;
    return plan;
}

// True (with errno set) when the test seam makes this step of replacing
// `target` fail.
bool injectedFault(fault::Step step, int err, const fs::path& target)
{
    FaultPlan& plan = faultPlan();
    if (!plan.armed) return false;
    std::lock_guard<std::mutex> hold(plan.lock);
    const int k = static_cast<int>(step);
    if (plan.countdown[k] <= 0 && !plan.every[k]) return false;
    if (!plan.onlyName[k].empty() && target.filename() != plan.onlyName[k]) return false;
    if (!plan.every[k] && --plan.countdown[k] != 0) return false;
    plan.lastFailed = target;
    plan.lastFailedBytes = readAllBytes(target);
    errno = err;
    return true;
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
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<fs::path> followLinks(fs::path target)
{
    // The system follows at most this many links in one name and refuses
    // the name beyond: a chain that has not ended by then, a loop among
    // them, never will.
    constexpr int kLinksFollowed = 40;
    for (int hops = 0;; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
        if (hops == kLinksFollowed) return std::nullopt;
        fs::path next = fs::read_symlink(target, ec);
        if (ec) return std::nullopt;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

namespace {
std::string writeErrorText(const WriteResult& r)
{
    return r.message.empty() ? "cannot write " + r.path.string() : r.message;
}
}  // namespace

WriteError::WriteError(const WriteResult& r) : std::runtime_error(writeErrorText(r)), result_(r) {}

void throwIfFailed(const WriteResult& r)
{
    if (!r) throw WriteError(r);
}

namespace fault {
void failNth(Step step, int n, const std::string& onlyName)
{
    FaultPlan& plan = faultPlan();
    std::lock_guard<std::mutex> hold(plan.lock);
    plan.countdown[static_cast<int>(step)] = n < 0 ? 0 : n;
    plan.every[static_cast<int>(step)] = false;
    plan.onlyName[static_cast<int>(step)] = onlyName;
    plan.armed = true;
}
void failEvery(Step step, const std::string& onlyName)
{
    FaultPlan& plan = faultPlan();
    std::lock_guard<std::mutex> hold(plan.lock);
    plan.countdown[static_cast<int>(step)] = 0;
    plan.every[static_cast<int>(step)] = true;
    plan.onlyName[static_cast<int>(step)] = onlyName;
    plan.armed = true;
}
void clear()
{
    FaultPlan& plan = faultPlan();
    std::lock_guard<std::mutex> hold(plan.lock);
    for (int k = 0; k < FaultPlan::kSteps; ++k) {
        plan.countdown[k] = 0;
        plan.every[k] = false;
        plan.onlyName[k].clear();
    }
    plan.armed = false;
    plan.replacements = 0;
    plan.lastFailed.clear();
    plan.lastFailedBytes.reset();
}
int replacements() { return faultPlan().replacements; }
fs::path lastFailed()
{
    FaultPlan& plan = faultPlan();
    std::lock_guard<std::mutex> hold(plan.lock);
    return plan.lastFailed;
}
std::optional<std::string> lastFailedBytes()
{
    FaultPlan& plan = faultPlan();
    std::lock_guard<std::mutex> hold(plan.lock);
    return plan.lastFailedBytes;
}
}  // namespace fault

namespace {

// Replaces `shownTarget` by what `write` writes to the temporary file's
// descriptor (false with errno set when it cannot), as replaceFile says.
template <class Write>
WriteResult replaceBy(const fs::path& shownTarget, Durability durability, Write write)
{
    ++faultPlan().replacements;
    try {
        // Messages name the file the user chose; the bytes go where it leads.
        const std::optional<fs::path> end = followLinks(shownTarget);
        // Renaming onto a link that leads nowhere would put the bytes in the
        // link's place; the system itself would not open that name.
        if (!end) return failure(shownTarget, ELOOP, "cannot write " + shownTarget.string());
        const fs::path& target = *end;
        // A file the user made read-only stays as it is, as it would if it
        // were written in place.
        if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
            return failure(shownTarget, errno, "cannot write " + shownTarget.string());

        // The temporary name is short whatever the target's length, so a
        // target whose name is near the system's limit can still be written.
        static std::atomic<unsigned> counter{0};
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        fs::path temp;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temp = folder / (".kv" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".tmp");
            fd = injectedFault(fault::Step::Create, EACCES, target)
                     ? -1
                     : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd < 0)
            return failure(shownTarget, errno, "cannot create a temporary file beside " + shownTarget.string());

        // A replaced file keeps the permissions it had.
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);

        bool ok = !injectedFault(fault::Step::Write, ENOSPC, target) && write(fd) &&
                  (durability == Durability::ThisRun || ::fsync(fd) == 0);
        int err = errno;
        const bool closed = ::close(fd) == 0;
        if (ok && (!closed || injectedFault(fault::Step::Close, EIO, target))) {
            ok = false;
            err = errno;
        }
        if (ok &&
            (injectedFault(fault::Step::Rename, EACCES, target) || ::rename(temp.c_str(), target.c_str()) != 0)) {
            ok = false;
            err = errno;
        }
        if (!ok) {
            ::unlink(temp.c_str());
            return failure(shownTarget, err, "cannot write " + shownTarget.string());
        }
        WriteResult r;
        r.ok = true;
        r.path = shownTarget;
        return r;
    } catch (const std::exception& e) {
        return writeFailed(shownTarget, e.what());
    }
}

}  // namespace

WriteResult replaceFile(const fs::path& shownTarget, std::string_view bytes, Durability durability)
{
    return replaceBy(shownTarget, durability, [bytes](int fd) { return writeAll(fd, bytes); });
}

WriteResult removeFile(const fs::path& path)
{
    if (injectedFault(fault::Step::Remove, EACCES, path) || (::unlink(path.c_str()) != 0 && errno != ENOENT))
        return failure(path, errno, "cannot remove " + path.string());
    return alreadyWritten(path);
}

WriteResult alreadyWritten(const fs::path& path)
{
    WriteResult r;
    r.ok = true;
    r.path = path;
    return r;
}

namespace {

class WriteFaultCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "write fault"; }
    std::string message(int fault) const override
    {
        switch (static_cast<WriteFault>(fault)) {
        case WriteFault::PdfUnfinished: return "the PDF document could not be completed";
        case WriteFault::KeptCopyUnreadable: return "the copy kept at the open cannot be read";
        case WriteFault::OutOfMemory: return "not enough memory";
        }
        return "write fault " + std::to_string(fault);
    }
};

// The cause of a failure met while an exception is handled: memory running
// out, or the system's error that the exception carries. Any other
// exception, or none, tells no cause.
std::error_code causeBeingHandled()
{
    const std::exception_ptr handled = std::current_exception();
    if (!handled) return {};
    try {
        std::rethrow_exception(handled);
    } catch (const std::bad_alloc&) {
        return WriteFault::OutOfMemory;
    } catch (const std::system_error& e) {
        return e.code();
    } catch (...) {
    }
    return {};
}

WriteResult failedWith(const fs::path& path, std::error_code cause, std::string_view reason)
{
    WriteResult r;
    r.path = path;
    r.error = cause;
    r.message = "cannot write " + path.string() + ": " + std::string(reason);
    return r;
}

}  // namespace

const std::error_category& writeFaultCategory()
{
    static const WriteFaultCategory category;
    return category;
}

std::error_code make_error_code(WriteFault fault) { return {static_cast<int>(fault), writeFaultCategory()}; }

WriteResult writeFailed(const fs::path& path, std::string_view reason)
{
    return failedWith(path, causeBeingHandled(), reason);
}

WriteResult writeFailed(const fs::path& path, WriteFault cause, std::string_view reason)
{
    return failedWith(path, cause, reason);
}

namespace {

// A descriptor open for reading on a regular file, or -1. Opening does not
// wait for a writer (a pipe would block the program until one came).
int openRegularFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

constexpr size_t kReadChunk = 65536;

// Gives the file's bytes to `take` chunk by chunk, until `take` says that is
// enough or the file ends; false when it cannot be opened or read. `size`
// gets the file's size as the system gives it before the first chunk.
template <class Take>
bool eachChunk(const fs::path& path, size_t& size, Take take)
{
    const int fd = openRegularFile(path);
    if (fd < 0) return false;
    try {
        struct stat st {};
        size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
        char buf[kReadChunk];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                ::close(fd);
                return false;
            }
            if (n == 0 || take(std::string_view(buf, static_cast<size_t>(n)))) break;
        }
        ::close(fd);
        return true;
    } catch (...) {
        ::close(fd);
        return false;
    }
}

// Reads until `stop` says the bytes so far are enough, or to the end. `stop`
// is given the bytes so far and where the chunk just read begins, so that a
// search never goes over the same bytes twice. At most `reserve` bytes are
// set aside up front.
template <class Stop>
std::optional<std::string> readFrom(const fs::path& path, size_t reserve, Stop stop)
{
    try {
        std::string bytes;
        size_t size = 0;
        const bool read = eachChunk(path, size, [&](std::string_view chunk) {
            if (bytes.empty()) bytes.reserve(std::min(size, reserve));
            const size_t from = bytes.size();
            bytes.append(chunk);
            return stop(bytes, from);
        });
        if (!read) return std::nullopt;
        return bytes;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> readAllBytes(const fs::path& path)
{
    return readFrom(path, std::numeric_limits<size_t>::max(), [](const std::string&, size_t) { return false; });
}

bool readInChunks(const fs::path& path, const std::function<void(std::string_view)>& take)
{
    size_t size = 0;
    return eachChunk(path, size, [&take](std::string_view chunk) {
        take(chunk);
        return false;
    });
}

std::optional<FirstLine> readFirstLine(const fs::path& path)
{
    size_t end = std::string::npos;
    const auto bytes = readFrom(path, kReadChunk, [&end](const std::string& b, size_t from) {
        end = b.find_first_of("\r\n", from);
        return end != std::string::npos || b.size() > FIRST_LINE_LIMIT;
    });
    if (!bytes) return std::nullopt;
    FirstLine line;
    line.bytes = *bytes;
    if (end == std::string::npos) end = line.bytes.size();
    if (end > FIRST_LINE_LIMIT) {
        line.tooLong = true;
        end = FIRST_LINE_LIMIT;
    }
    line.bytes.resize(end);
    return line;
}

bool fileExists(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

bool isDataFileName(const fs::path& path)
{
    std::string ext = path.extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == ".CSV" || ext == ".VSC" || ext == ".HDI";
}

bool canReadFile(const fs::path& path)
{
    const int fd = openRegularFile(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

WriteResult copyFile(const fs::path& source, const fs::path& target, Durability durability)
{
    return replaceBy(target, durability, [&source](int fd) {
        int err = 0;
        size_t size = 0;
        const bool read = eachChunk(source, size, [fd, &err](std::string_view chunk) {
            if (writeAll(fd, chunk)) return false;
            err = errno;
            return true;
        });
        if (err == 0 && !read) err = EIO;
        errno = err;
        return err == 0;
    });
}

namespace {

// Reads up to `n` bytes, fewer only at the end of the file; -1 on failure.
ssize_t readUpTo(int fd, char* buf, size_t n)
{
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, buf + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace

bool sameBytes(const fs::path& a, const fs::path& b)
{
    const int fa = openRegularFile(a);
    const int fb = fa < 0 ? -1 : openRegularFile(b);
    bool same = fb >= 0;
    struct stat sa {};
    struct stat sb {};
    // Files of other lengths are told apart without reading them.
    same = same && ::fstat(fa, &sa) == 0 && ::fstat(fb, &sb) == 0 && sa.st_size == sb.st_size;
    try {
        std::string pa(kReadChunk, '\0'), pb(kReadChunk, '\0');
        while (same) {
            const ssize_t na = readUpTo(fa, pa.data(), pa.size());
            const ssize_t nb = readUpTo(fb, pb.data(), pb.size());
            same = na >= 0 && na == nb && std::memcmp(pa.data(), pb.data(), static_cast<size_t>(na)) == 0;
            if (na == 0) break;
        }
    } catch (...) {
        same = false;
    }
    if (fa >= 0) ::close(fa);
    if (fb >= 0) ::close(fb);
    return same;
}

bool holdsBytes(const fs::path& path, std::string_view bytes)
{
    // A file of another length is told apart without reading it; one of the
    // same length is compared chunk by chunk as it is read, never held whole.
    size_t size = 0;
    size_t compared = 0;
    bool same = true;
    const bool read = eachChunk(path, size, [&](std::string_view chunk) {
        if (compared == 0 && size != bytes.size()) {
            same = false;
            return true;
        }
        same = chunk.size() <= bytes.size() - compared &&
               std::memcmp(chunk.data(), bytes.data() + compared, chunk.size()) == 0;
        compared += chunk.size();
        return !same;
    });
    return read && same && size == bytes.size() && compared == bytes.size();
}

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

fs::path resolveNoCase(const fs::path& path)
{
    if (auto found = findFileNoCase(path)) return *found;
    return path;
}

fs::path sideFilePath(std::string_view stem, std::string_view ext)
{
    return resolveNoCase(fs::path(numeric::trim(stem) + std::string(ext)));
}

std::string encodeText(std::string_view utf8)
{
    return cp932::isAscii(utf8) ? std::string(utf8) : cp932::fromUtf8(utf8);
}

std::string decodeText(std::string_view cp932Bytes)
{
    return cp932::isAscii(cp932Bytes) ? std::string(cp932Bytes) : cp932::toUtf8(cp932Bytes);
}

std::string_view withoutTrailingEof(std::string_view bytes)
{
    while (!bytes.empty() && bytes.back() == EOF_BYTE) bytes.remove_suffix(1);
    return bytes;
}

}  // namespace files
