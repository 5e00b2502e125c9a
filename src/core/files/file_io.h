#pragma once
// The byte level shared by every file format: whole-file reads, replacing a
// file without ever leaving it half written, the end-of-file
// byte, and finding a file whatever the case of its name.
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace files {

namespace fs = std::filesystem;

// The byte that closing a written file adds after its last line.
inline constexpr char EOF_BYTE = '\x1A';
inline constexpr std::string_view CRLF = "\r\n";

// Outcome of a write: the file that was (or was not) replaced and, on
// failure, why. Writers never throw.
struct [[nodiscard]] WriteResult {
    bool ok = false;
    fs::path path;
    std::error_code error;  // empty when ok
    std::string message;    // human-readable reason, empty when ok

    explicit operator bool() const { return ok; }
};

// How far a replacement goes before it counts as done.
//   Durable: the new bytes reach the disk before they take the file's name,
//   so after a crash the file holds its old bytes or its new ones.
//   ThisRun: for work files that only the run which wrote them reads back
//   (a new run takes them afresh before any use): the same replacement by
//   rename, without waiting for the disk.
enum class Durability { Durable, ThisRun };

// Replaces `target` by `bytes`: the bytes go to a temporary file beside the
// target, which is then renamed over it. On any failure the old file (if any)
// is left exactly as it was and the temporary file is removed. A symbolic
// link is followed: its target is replaced and the link stays.
WriteResult replaceFile(const fs::path& target, std::string_view bytes, Durability durability = Durability::Durable);

// Removes the file of that name (a symbolic link itself, never what it leads
// to); a name with no file behind it is already removed. A failure names the
// file and leaves it as it was.
WriteResult removeFile(const fs::path& path);

// A write that found the file already holding the bytes it would write, and
// so left it alone.
WriteResult alreadyWritten(const fs::path& path);

// A write that failed where the caller cannot go on: the command ends with
// the reason, which names the file; the program goes on.
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const WriteResult& r);
    const WriteResult& result() const { return result_; }

private:
    WriteResult result_;
};

// For callers that cannot go on after a failed write: throws a WriteError
// carrying the reason (or, without one, the path). Nothing when it succeeded.
void throwIfFailed(const WriteResult& r);

// The whole file as bytes, or nothing when it cannot be opened or read or is
// no regular file (a pipe or a device is never waited on).
std::optional<std::string> readAllBytes(const fs::path& path);
// The same bytes handed to `take` piece by piece as they are read, so that a
// reader that keeps little of a file holds little of it; false when the file
// cannot be opened or read (what `take` was given so far is not all of it).
bool readInChunks(const fs::path& path, const std::function<void(std::string_view)>& take);
// No data line comes near this length: a first line longer than this is
// not read to its end (a file without line ends is read no further).
inline constexpr size_t FIRST_LINE_LIMIT = 4096;
struct FirstLine {
    std::string bytes;     // up to the first line end (CR or LF, not included)
    bool tooLong = false;  // longer than FIRST_LINE_LIMIT: `bytes` holds its start
};
// The file's first line, or nothing as for readAllBytes.
std::optional<FirstLine> readFirstLine(const fs::path& path);

// Why a write failed that no error of the system explains: the program found
// the failure itself.
enum class WriteFault {
    PdfUnfinished = 1,   // the PDF drawn in memory is not a whole document
    KeptCopyUnreadable,  // the copy of a file kept at the open cannot be read back
    OutOfMemory,
};
const std::error_category& writeFaultCategory();
std::error_code make_error_code(WriteFault fault);

// A failed write of `path` for a writer that failed before reaching the disk.
// Called while an exception is handled, the exception gives the cause: memory
// running out, or the system's error it carries; any other gives none.
WriteResult writeFailed(const fs::path& path, std::string_view reason);
// The same for a failure the program found itself.
WriteResult writeFailed(const fs::path& path, WriteFault cause, std::string_view reason);

// The file a write of `path` replaces: the end of its chain of symbolic links
// (relative links read from the link's own folder). A dangling link names the
// file the write would create. Nothing when the chain never ends (a loop, or
// more links than the system follows): the system would open no file there.
std::optional<fs::path> followLinks(fs::path path);
// True when a regular file of that name is there (a folder does not count).
bool fileExists(const fs::path& path);
// True when both name one existing file, links followed.
bool sameFile(const fs::path& a, const fs::path& b);
// True when the name ends in an extension of the program's data files,
// ".CSV", ".VSC" or ".HDI", in any letter case.
bool isDataFileName(const fs::path& path);
// True when the file is there and holds exactly these bytes.
bool holdsBytes(const fs::path& path, std::string_view bytes);
// True when both files are there and hold the same bytes, compared piece by
// piece: neither is ever held whole.
bool sameBytes(const fs::path& a, const fs::path& b);
// True when the file is there and can be opened for reading, as readAllBytes
// opens it.
bool canReadFile(const fs::path& path);
// Replaces `target` by the bytes of `source` as replaceFile does, copied
// piece by piece so that a file of any length costs little memory. A source
// that cannot be read to its end fails the write, `target` left as it was.
WriteResult copyFile(const fs::path& source, const fs::path& target, Durability durability = Durability::Durable);

// The file whose name equals `path`'s name without regard to letter case, in
// `path`'s folder; the exact name is preferred. Nothing when no file matches.
std::optional<fs::path> findFileNoCase(const fs::path& path);

// `path` itself when a file of that exact name exists, else the existing file
// whose name differs only in letter case, else `path` (for creating it).
fs::path resolveNoCase(const fs::path& path);

// The side file `<stem><ext>` (ext ".VSC" or ".HDI"), found case-insensitively.
// An empty stem names the file `<ext>` in the current folder.
fs::path sideFilePath(std::string_view stem, std::string_view ext);

// UTF-8 <-> code page 932 for whole file contents (pure ASCII passes as is).
std::string encodeText(std::string_view utf8);
std::string decodeText(std::string_view cp932Bytes);

// `bytes` without the end-of-file bytes at its very end.
std::string_view withoutTrailingEof(std::string_view bytes);

// Test seam: makes the n-th (1-based, counted from this call) step of the
// given kind inside replaceFile, or the n-th removeFile, fail as the disk
// would; with `onlyName`, only files of that name count. n = 0 clears it.
namespace fault {
enum class Step { Create, Write, Close, Rename, Remove };
void failNth(Step step, int n, const std::string& onlyName = {});
// Every step of the kind fails from now on, as on a read-only folder or a
// full disk, until clear().
void failEvery(Step step, const std::string& onlyName = {});
void clear();
// Replacements begun since the last clear(); the file whose replacement the
// seam last failed (empty when none) and its bytes when that replacement
// began (nothing when there was no such file).
int replacements();
fs::path lastFailed();
std::optional<std::string> lastFailedBytes();
}  // namespace fault

}  // namespace files

template <>
struct std::is_error_code_enum<files::WriteFault> : std::true_type {};
