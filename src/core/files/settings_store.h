#pragma once
// The one way in to the settings side file (.VSC), the title file (.HDI) and
// the option files under SYS_F (the options and the folder file F_BASYO).
//
// A file is read once and kept. It is read again only when it changed: after
// one of the store's own writers replaced it, or when a look at the file (its
// identity, size and times, not its bytes) shows that it is another file now,
// as after an open or an edit behind the program's back. A file changed
// within the last moments is read again on every use, since a second change
// within the file system's clock step would leave its times as they were.
//
// A writer reports its outcome as the format's writer does; whatever the
// outcome, the next read looks at the file again, so what is kept is always
// what the file holds.
#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// An option file under SYS_F and what it reads as when it is empty.
struct OptionRow {
    const char* file;
    const char* emptyValue;
};

// The evaluation window's accuracy switch.
inline constexpr OptionRow ACCURACY_OPTION{"SEIKA", "0"};
// The same file as the bootstrap run takes it: an empty file is no choice.
inline constexpr OptionRow ACCURACY_OPTION_OF_RUN{"SEIKA", ""};
inline constexpr OptionRow PRECISION_OPTION{"SEIMI", "0"};
inline constexpr OptionRow ELLIPSE_OPTION{"MAHA", "0"};
inline constexpr OptionRow DECIMALS_OPTION{"SYOSUU", "1"};
inline constexpr OptionRow PLOT_COLOUR_OPTION{"P_COL", "1"};
inline constexpr OptionRow BACKGROUND_OPTION{"G_COL", "1"};
inline constexpr OptionRow INPUT_MODE_OPTION{"NYUURYOKU", "0"};
inline constexpr OptionRow SKIP_SPEARMAN_OPTION{"SP_SINA", "0"};

class SettingsStore {
public:
    // The wall clock in nanoseconds, as the file system stamps its files.
    using Clock = std::int64_t (*)();
    static std::int64_t wallClock();
    // Tests set a clock far ahead to see fresh files as settled, and a step
    // for the file system's clock coarser than the disk's own (a file's times
    // taken down to whole steps, as a disk with a two-second clock stamps
    // them) to see two changes within one step leave the same times.
    explicit SettingsStore(Clock clock = wallClock, std::int64_t timeStepNs = 1)
        : clock_(clock), timeStep_(timeStepNs)
    {
    }

    // The settings side file as readSettingsFile reads it.
    SettingsRead settings(const fs::path& path);
    // `keptFrom` as writeSettingsFile takes it.
    WriteResult writeSettings(const fs::path& path, const SettingsFields& fields,
                              Durability durability = Durability::Durable, const fs::path& keptFrom = {});

    // The title file as readTitleFile reads it.
    TitleRead titles(const fs::path& path);
    WriteResult writeTitles(const fs::path& path, const TitleFields& fields);
    // updateTitleFields through the store.
    TitleUpdate updateTitles(const fs::path& path, const std::vector<TitleField>& changes);

    // An option file as OptionFile reads it: a missing file is created empty,
    // an empty file gives `emptyValue`.
    std::string option(const fs::path& path, std::string_view emptyValue);
    WriteResult writeOption(const fs::path& path, std::string_view value);

    // The folder file as FolderFile reads it.
    std::string folder(const fs::path& path);
    WriteResult writeFolder(const fs::path& path, std::string_view folder);

    // A file as it stands, to be put back whole should the command about to
    // write it not finish: its bytes, or that there was none.
    struct Kept {
        fs::path path;
        bool existed = false;
        std::optional<std::string> bytes;  // nothing: there, but it could not be read
    };
    Kept keep(const fs::path& path) const;
    // The file back as it was kept: its bytes, or no file where there was
    // none. One that could not be read when it was kept is left as it is.
    WriteResult putBack(const Kept& kept);

    // Whether `path` is still a file as one of this store's own writes left
    // it: the same file (device and inode), with the size, the times and the
    // bytes that write gave it. Another writer's file, one copied in or
    // edited since, is not.
    bool writtenHere(const fs::path& path) const;

    // Files read from the disk so far (every kind together).
    int diskReads() const { return diskReads_; }
    // Times this one file was read from the disk so far.
    int diskReads(const fs::path& path) const;
    // Times this one file was written through the store so far (writes that
    // succeeded, one that found the bytes already there included).
    int writes(const fs::path& path) const;

    // While one is held, a file read in its time is read again only when a
    // look shows that it changed, settled or not: a command reads each file
    // once, however many of its steps need it, even one written moments
    // before (another editor's, a file just copied in). What the command
    // reads is then one state of the file; a change in the same clock step
    // shows at the next command.
    class CommandReads {
    public:
        explicit CommandReads(SettingsStore& store) : store_(store)
        {
            if (store_.commandDepth_++ == 0) ++store_.command_;
        }
        ~CommandReads() { --store_.commandDepth_; }
        CommandReads(const CommandReads&) = delete;
        CommandReads& operator=(const CommandReads&) = delete;

    private:
        SettingsStore& store_;
    };

    // What the store knows of a file on the disk; equal stamps mean the file
    // has not changed since (unless `settled` is false).
    struct Stamp {
        bool exists = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified = 0, changed = 0;  // nanoseconds
        // Older than the file system's clock step when looked at: a change
        // within the same step cannot leave these times as they were.
        bool settled = false;
        bool operator==(const Stamp& o) const
        {
            return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
                   modified == o.modified && changed == o.changed;
        }
    };

private:
    template <class T>
    struct Entry {
        Stamp stamp;
        T value;
        unsigned command = 0;  // the command it was read in; 0: none
    };
    template <class T, class Read>
    T cached(std::map<std::string, Entry<T>>& kept, const fs::path& path, Read read);
    // After a write of that file succeeded: what was read of it is read
    // again, and the write is noted as the store's own.
    void afterOwnWrite(const fs::path& path);
    Stamp stampOf(const fs::path& path) const;

    std::map<std::string, Entry<SettingsRead>> settings_;
    std::map<std::string, Entry<TitleRead>> titles_;
    std::map<std::string, Entry<FixedRead>> options_;
    std::map<std::string, Entry<FixedRead>> folders_;
    // The store's own writes of each file: how many, and the file as the
    // last of them left it (what a look saw, and a digest of the bytes, which
    // a copy over the file in place within the file system's clock step
    // changes where the look cannot see it).
    struct Written {
        int count = 0;
        bool known = false;  // nothing changed the file while it was looked at
        Stamp stamp;
        std::uint64_t digest = 0;
    };
    std::map<std::string, Written> written_;
    int diskReads_ = 0;
    std::map<std::string, int> readsOf_;
    int commandDepth_ = 0;
    unsigned command_ = 0;  // the command held now, or last
    Clock clock_;
    std::int64_t timeStep_;
};

}  // namespace files
