#include "core/files/settings_store.h"

#include <sys/stat.h>

#include <ctime>
#include <optional>

namespace files {
namespace {

// Longer than the clock step of any file system the program meets (a
// second or two on the coarsest): a file whose times are older than this
// when looked at cannot change again without its times showing it.
constexpr std::int64_t kSettleNs = 2'000'000'000;

std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

std::string keyOf(const fs::path& path) { return path.lexically_normal().string(); }

// FNV-1a over the file's bytes, read in pieces; nothing when it cannot be read.
std::optional<std::uint64_t> digestOf(const fs::path& path)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    const bool read = readInChunks(path, [&h](std::string_view piece) {
        for (const char c : piece) {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3ULL;
        }
    });
    if (!read) return std::nullopt;
    return h;
}

}  // namespace

std::int64_t SettingsStore::wallClock()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

SettingsStore::Stamp SettingsStore::stampOf(const fs::path& path) const
{
    Stamp s;
    const std::int64_t now = clock_();
    struct ::stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Nothing there: it stays nothing until a look finds a file.
        s.settled = true;
        return s;
    }
    s.exists = true;
    s.device = std::uint64_t(st.st_dev);
    s.inode = std::uint64_t(st.st_ino);
    s.size = std::uint64_t(st.st_size);
    s.modified = nanoseconds(st.st_mtim) / timeStep_ * timeStep_;
    s.changed = nanoseconds(st.st_ctim) / timeStep_ * timeStep_;
    const std::int64_t latest = s.modified > s.changed ? s.modified : s.changed;
    s.settled = latest + kSettleNs < now;
    return s;
}

template <class T, class Read>
T SettingsStore::cached(std::map<std::string, Entry<T>>& kept, const fs::path& path, Read read)
{
    // The look comes before the read: a change between the two shows at the
    // next look.
    const Stamp now = stampOf(path);
    const std::string key = keyOf(path);
    // Settled, or read already in the command running now.
    const unsigned command = commandDepth_ > 0 ? command_ : 0;
    const auto known = kept.find(key);
    if (known != kept.end() && known->second.stamp == now &&
        (known->second.stamp.settled || (command != 0 && known->second.command == command)))
        return known->second.value;
    ++diskReads_;
    ++readsOf_[key];
    Entry<T>& e = kept[key];
    e.value = read();
    e.stamp = now;
    e.command = command;
    // A reader that makes a missing file (an option file starts with its
    // default), or any change while the file was read, leaves a file the look
    // before it did not see: it is looked at again at the next use, so that a
    // later removal or change shows.
    if (!(stampOf(path) == now)) e.stamp.settled = false;
    return e.value;
}

int SettingsStore::diskReads(const fs::path& path) const
{
    const auto it = readsOf_.find(keyOf(path));
    return it == readsOf_.end() ? 0 : it->second;
}

int SettingsStore::writes(const fs::path& path) const
{
    const auto it = written_.find(keyOf(path));
    return it == written_.end() ? 0 : it->second.count;
}

bool SettingsStore::writtenHere(const fs::path& path) const
{
    // By the file, not its name: the one who asks may spell the path apart.
    const Stamp now = stampOf(path);
    if (!now.exists) return false;
    for (const auto& [key, w] : written_) {
        if (!w.known || !(w.stamp == now)) continue;
        const std::optional<std::uint64_t> digest = digestOf(path);
        return digest && *digest == w.digest;
    }
    return false;
}

void SettingsStore::afterOwnWrite(const fs::path& path)
{
    const std::string key = keyOf(path);
    settings_.erase(key);
    titles_.erase(key);
    options_.erase(key);
    folders_.erase(key);
    Written& w = written_[key];
    ++w.count;
    w.stamp = stampOf(path);
    const std::optional<std::uint64_t> digest = digestOf(path);
    w.known = digest && stampOf(path) == w.stamp;
    w.digest = digest.value_or(0);
}

SettingsStore::Kept SettingsStore::keep(const fs::path& path) const
{
    Kept k{path, stampOf(path).exists, std::nullopt};
    if (k.existed) k.bytes = readAllBytes(path);
    return k;
}

WriteResult SettingsStore::putBack(const Kept& kept)
{
    WriteResult r;
    if (!kept.existed) r = removeFile(kept.path);
    else if (!kept.bytes || holdsBytes(kept.path, *kept.bytes)) return alreadyWritten(kept.path);
    else r = replaceFile(kept.path, *kept.bytes);
    if (r) afterOwnWrite(kept.path);
    return r;
}

SettingsRead SettingsStore::settings(const fs::path& path)
{
    return cached(settings_, path, [&] { return readSettingsFile(path); });
}

WriteResult SettingsStore::writeSettings(const fs::path& path, const SettingsFields& fields, Durability durability,
                                         const fs::path& keptFrom)
{
    WriteResult r = writeSettingsFile(path, fields, durability, keptFrom);
    if (r) afterOwnWrite(path);
    return r;
}

TitleRead SettingsStore::titles(const fs::path& path)
{
    return cached(titles_, path, [&] { return readTitleFile(path); });
}

WriteResult SettingsStore::writeTitles(const fs::path& path, const TitleFields& fields)
{
    WriteResult r = writeTitleFile(path, fields);
    if (r) afterOwnWrite(path);
    return r;
}

TitleUpdate SettingsStore::updateTitles(const fs::path& path, const std::vector<TitleField>& changes)
{
    TitleUpdate u = updateTitleFields(path, changes);
    if (u.write) afterOwnWrite(path);
    return u;
}

std::string SettingsStore::option(const fs::path& path, std::string_view emptyValue)
{
    // Kept as read, so that each reader's own empty value applies.
    const FixedRead r = cached(options_, path, [&] { return readFixedRecord(path, OPTION_FILE_LAYOUT, "", true); });
    return r.status == FixedReadStatus::Empty ? std::string(emptyValue) : r.value;
}

WriteResult SettingsStore::writeOption(const fs::path& path, std::string_view value)
{
    WriteResult r = OptionFile::write(path, value);
    if (r) afterOwnWrite(path);
    return r;
}

std::string SettingsStore::folder(const fs::path& path)
{
    return cached(folders_, path, [&] { return readFixedRecord(path, FOLDER_FILE_LAYOUT, "", false); }).value;
}

WriteResult SettingsStore::writeFolder(const fs::path& path, std::string_view folder)
{
    WriteResult r = FolderFile::write(path, folder);
    if (r) afterOwnWrite(path);
    return r;
}

}  // namespace files
