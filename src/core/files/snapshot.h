#pragma once
// The work snapshots of the data set last opened, kept in the system folder:
// DATA_01 holds the pairs as loaded (one record of two fields per pair),
// DATA_02 the settings record as read (one record of 28 fields). A third
// record file, DATA_00, remembers which data set they were taken for (its
// paths kept as stored_path.h keeps a path, so that they read back as the
// same paths whatever the folders are called), so they are only ever
// written back into the files they came from, and whether that data set had
// a side file at all. DATA_03 and
// DATA_04 keep the data file's and the side file's own bytes: a restore gives
// the files back exactly as they were, whatever the reading made of them.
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

// What a snapshot was taken for.
struct SnapshotOrigin {
    std::string stem;                 // DATA_BASE_PATH at the time
    std::string dataFilePath;         // the data file that was opened (its extension as it was)
    bool pairsRestorable = false;     // a complete load whose pair snapshot is live
    bool settingsRestorable = false;  // a side file was read and its snapshot is live
    bool settingsAbsent = false;      // the data set had no side file, and the snapshot is live
};

// Takes both snapshots. `settings` is the record read from the side file, or
// nothing when the data file had none; the bytes of the data file and of the
// side file are copied as they now are on disk. Pairs of a load cut at
// MAX_PAIRS are kept but never restored. Stops at the first failing write,
// the origin then naming no data set.
WriteResult takeSnapshots(const fs::path& sysFolder, std::string_view stem, const fs::path& dataFilePath,
                          const std::vector<PairText>& pairs, const std::optional<SettingsFields>& settings,
                          bool loadWasCut);

// Voids the pair snapshot (one record of two single blanks) when the file
// exists: nothing when it did not, else the outcome of the writes (the
// origin is marked unrestorable first, so a failure leaves no restore).
[[nodiscard]] std::optional<WriteResult> voidPairSnapshot(const fs::path& sysFolder);
// Voids the settings snapshot (28 single blanks) likewise (when it existed the
// caller sets MAIN_DIVISIONS and PRECISION_LIMIT to " ").
[[nodiscard]] std::optional<WriteResult> voidSettingsSnapshot(const fs::path& sysFolder);

struct [[nodiscard]] RestoreOutcome {
    // The snapshots were not taken for this data set (or their taking did
    // not complete): nothing could be given back, and its files stay as the
    // session left them.
    bool notTaken = false;
    bool pairsWritten = false;
    bool settingsWritten = false;
    // A side file made since the data set was taken without one: removed, or
    // left with the session's settings when the removal failed.
    bool settingsRemoved = false;
    bool settingsNotRemoved = false;
    std::optional<std::string> mainDivisions;  // field 7 of the restored settings
    std::vector<WriteResult> failures;         // writes that were tried and failed
};

// Whether a side file is still as this session's own last write of it left
// it (SettingsStore::writtenHere).
using WrittenThisSession = std::function<bool(const fs::path&)>;

// Puts the data file and the settings side file of `currentStem` back as
// their bytes were when the snapshots were taken, only when they were taken
// for that same, non-empty stem (else `notTaken`). A file that still holds
// those bytes is not written at all; a side file the data set did not have
// then is removed when it is the one this session wrote, and left as it is
// when anyone else has written it since.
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
