#pragma once
// The work snapshots of the data set last opened, kept in the system folder:
// DATA_01 holds the pairs as loaded (one record of two fields per pair),
// DATA_02 the settings record as read (one record of 28 fields). A third
// record file, DATA_00, remembers which data set they were taken for, so
// they are only ever written back into the files they came from.
#include "files/pair_file.h"
#include "files/side_files.h"

#include <optional>
#include <string>
#include <vector>

namespace files {

inline constexpr const char* PAIR_SNAPSHOT_NAME = "DATA_01";
inline constexpr const char* SETTINGS_SNAPSHOT_NAME = "DATA_02";
inline constexpr const char* SNAPSHOT_ORIGIN_NAME = "DATA_00";

// What a snapshot was taken for.
struct SnapshotOrigin {
    std::string stem;          // DATA_BASE_PATH at the time
    std::string dataFilePath;  // the data file that was opened (its extension as it was)
    bool pairsRestorable = false;     // a complete load whose pair snapshot is live
    bool settingsRestorable = false;  // a side file was read and its snapshot is live
};

// Takes both snapshots. `settings` is the record read from the side file, or
// nothing when the data file had none. Pairs of a load cut at MAX_PAIRS are
// kept but never restored. Stops at the first failing write.
WriteResult takeSnapshots(const fs::path& sysFolder, std::string_view stem, const fs::path& dataFilePath,
                          const std::vector<PairText>& pairs, const std::optional<SettingsFields>& settings,
                          bool loadWasCut);

// Voids the pair snapshot (one record of two single blanks) when the file
// exists; true when it did.
bool voidPairSnapshot(const fs::path& sysFolder);
// Voids the settings snapshot (28 single blanks) when the file exists; true
// when it did (the caller then sets MAIN_DIVISIONS and PRECISION_LIMIT to " ").
bool voidSettingsSnapshot(const fs::path& sysFolder);

struct RestoreOutcome {
    bool pairsWritten = false;
    bool settingsWritten = false;
    std::optional<std::string> mainDivisions;  // field 7 of the restored settings
    std::vector<WriteResult> failures;         // writes that were tried and failed
};

// Writes the data file and the settings side file of `currentStem` back from
// the snapshots, only when they were taken for that same, non-empty stem.
// The pairs go back unpadded with the end-of-file byte, unless the snapshot
// holds a blank X text (then the data file is left alone); the settings go
// back as the one record of the side file.
RestoreOutcome restoreFromSnapshots(const fs::path& sysFolder, std::string_view currentStem);

// Readers, for the restore and for tests.
std::optional<SnapshotOrigin> readSnapshotOrigin(const fs::path& sysFolder);
// Pairs of the pair snapshot, trimmed; nothing when missing, void, holding a
// blank X text, or more than MAX_PAIRS records.
std::optional<std::vector<PairText>> readPairSnapshot(const fs::path& sysFolder);
// The last settings record, or nothing when missing, empty or void.
std::optional<SettingsFields> readSettingsSnapshot(const fs::path& sysFolder);

}  // namespace files
