#pragma once
// The work snapshots of the data set last opened, kept in the system folder:
// DATA_01 holds the pairs as loaded (one record of two fields per pair),
// DATA_02 the settings record as read (one record of 28 fields). A third
// record file, DATA_00, remembers which data set they were taken for (its
// paths kept as stored_path.h keeps a path, so that they read back as the
// same paths whatever the folders are called), so they are only ever
// written back into the files they came from, and whether that data set had
// each side file at all. DATA_03, DATA_04 and DATA_05 keep the data file's,
// the settings side file's and the title side file's own bytes: a restore
// gives the files back exactly as they were, whatever the reading made of
// them.
#include "core/files/pair_file.h"
#include "core/files/side_files.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace files {

inline constexpr const char* PAIR_SNAPSHOT_NAME = "DATA_01";
inline constexpr const char* SETTINGS_SNAPSHOT_NAME = "DATA_02";
inline constexpr const char* SNAPSHOT_ORIGIN_NAME = "DATA_00";
inline constexpr const char* PAIR_BYTES_NAME = "DATA_03";
inline constexpr const char* SETTINGS_BYTES_NAME = "DATA_04";
inline constexpr const char* TITLES_BYTES_NAME = "DATA_05";

// What a snapshot was taken for.
struct SnapshotOrigin {
    std::string stem;                 // DATA_BASE_PATH at the time
    std::string dataFilePath;         // the data file that was opened (its extension as it was)
    bool pairsRestorable = false;     // a complete load whose pair snapshot is live
    bool settingsRestorable = false;  // a side file was read and its snapshot is live
    bool settingsAbsent = false;      // the data set had no side file, and the snapshot is live
    bool titlesRestorable = false;    // the title side file's bytes were kept and are live
    bool titlesAbsent = false;        // the data set had no title side file, and the snapshot is live
};

// Takes both snapshots. `settings` is the record read from the side file, or
// nothing when the data file had none; the bytes of the data file and of
// both side files are copied as they now are on disk. Pairs of a load cut at
// MAX_PAIRS are kept but never restored. Stops at the first failing write,
// the origin then naming no data set.
WriteResult takeSnapshots(const fs::path& sysFolder, std::string_view stem, const fs::path& dataFilePath,
                          const std::vector<PairText>& pairs, const std::optional<SettingsFields>& settings,
                          bool loadWasCut);

// Voids the pair snapshot (one record of two single blanks) when the file
// exists: nothing when it did not, else the outcome of the writes (the
// origin is marked unrestorable first, so a failure leaves no restore).
[[nodiscard]] std::optional<WriteResult> voidPairSnapshot(const fs::path& sysFolder);
// Voids the settings snapshot (28 single blanks) likewise, and with it the
// side files' kept bytes (when it existed the caller sets MAIN_DIVISIONS and
// PRECISION_LIMIT to " ").
[[nodiscard]] std::optional<WriteResult> voidSettingsSnapshot(const fs::path& sysFolder);

struct [[nodiscard]] RestoreOutcome {
    // The snapshots were not taken for this data set (or their taking did
    // not complete): nothing could be given back, and its files stay as the
    // session left them.
    bool notTaken = false;
    bool pairsWritten = false;
    // Each side file (settings, titles): holding its bytes as taken again.
    bool settingsWritten = false;
    bool titlesWritten = false;
    // A side file made since the data set was taken without one: removed, or
    // left with the session's work when the removal failed.
    bool settingsRemoved = false;
    bool settingsNotRemoved = false;
    bool titlesRemoved = false;
    bool titlesNotRemoved = false;
    std::optional<std::string> mainDivisions;  // field 7 of the restored settings
    std::vector<WriteResult> failures;         // writes that were tried and failed
};

// Whether a side file is still as this session's own last write of it left
// it (SettingsStore::writtenHere).
using WrittenThisSession = std::function<bool(const fs::path&)>;

// Puts the data file and the side files of `currentStem` back as their bytes
// were when the snapshots were taken, only when they were taken for that
// same, non-empty stem (else `notTaken`). A file that still holds those bytes
// is not written at all. A side file is given back, or removed when the data
// set did not have it then, only when it is as this session's own last write
// left it: one that anyone else has written since (another copy of the
// program, the user's editor, a file copied in) holds none of this session's
// work and is left as it is.
RestoreOutcome restoreFromSnapshots(const fs::path& sysFolder, std::string_view currentStem,
                                    const WrittenThisSession& writtenThisSession);

// Readers, for the restore and for tests.
std::optional<SnapshotOrigin> readSnapshotOrigin(const fs::path& sysFolder);
// Pairs of the pair snapshot, trimmed; nothing when missing, void, holding a
// blank X text, or more than MAX_PAIRS records.
std::optional<std::vector<PairText>> readPairSnapshot(const fs::path& sysFolder);
// The last settings record, or nothing when missing, empty or void.
std::optional<SettingsFields> readSettingsSnapshot(const fs::path& sysFolder);

}  // namespace files
