#pragma once
// The two side files of a data set: the settings record `<stem>.VSC` (28
// fields) and the title record `<stem>.HDI` (40 fields). Both are one-record
// record files; readers take the last record, writers replace the file.
#include "files/record_file.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace files {

inline constexpr int SETTINGS_FIELD_COUNT = 28;
inline constexpr int SETTINGS_ENTRY_COUNT = 45;
inline constexpr int TITLE_FIELD_COUNT = 40;

// Field k of the settings record is element k-1.
using SettingsFields = std::array<std::string, SETTINGS_FIELD_COUNT>;
// Field k of the title record is element k-1.
using TitleFields = std::array<std::string, TITLE_FIELD_COUNT>;

// Entry of the settings array that field k (1..26) mirrors: fields 1-16 are
// entries 1-16, fields 17-26 entries 31-40. Fields 27 (lambda) and 28
// (precision limit) have no entry: 0.
int settingsEntryOfField(int field);
// Field mirrored by settings entry e, or 0 for an entry that is never stored.
int settingsFieldOfEntry(int entry);

// The settings of a data set as the program holds them.
struct SettingsRecord {
    std::array<std::string, SETTINGS_ENTRY_COUNT + 1> SETTINGS{};  // entries 1..45; [0] unused
    std::string MAIN_DIVISIONS;                                    // field 7

    // The 28 fields a writer writes: entries trimmed (field 16 as held, or
    // trimmed too when `trimDecimalPlaces`), field 7 from MAIN_DIVISIONS,
    // fields 27 and 28 the trimmed lambda and precision-limit texts.
    SettingsFields toFields(std::string_view lambdaText, std::string_view precisionLimit,
                            bool trimDecimalPlaces = false) const;
    // Puts fields 1-26 back into their entries and field 7 into MAIN_DIVISIONS.
    void setFromFields(const SettingsFields& fields);
    // Empties all 45 entries (MAIN_DIVISIONS stays).
    void clearEntries();

    // Replaces the side file with toFields(...) as its one record.
    WriteResult write(const fs::path& path, std::string_view lambdaText, std::string_view precisionLimit,
                      bool trimDecimalPlaces = false) const;
};

struct SettingsRead {
    bool found = false;   // a side file was there and could be read
    int records = 0;      // complete records in it
    SettingsFields fields{};
};

// Tolerant: a missing file gives found = false and empty fields; a damaged one
// gives what could be read; several records give the last.
SettingsRead readSettingsFile(const fs::path& path);
WriteResult writeSettingsFile(const fs::path& path, const SettingsFields& fields);

struct TitleRead {
    bool found = false;
    int records = 0;
    TitleFields fields{};
};

TitleRead readTitleFile(const fs::path& path);
WriteResult writeTitleFile(const fs::path& path, const TitleFields& fields);

// Fields of the title record named by their use (1-based field numbers).
inline constexpr int REGRESSION_LEVEL1 = 34, REGRESSION_LEVEL2 = 35, REGRESSION_LEVEL3 = 36;
inline constexpr int RELATION_LEVEL1 = 37, RELATION_LEVEL2 = 38, RELATION_LEVEL3 = 39;
inline constexpr int BIAS_LIMIT = 40;

// One field (1..40) of the title record and its new text.
struct TitleField {
    int field = 0;
    std::string text;
};

// Reads the record (missing or short: empty fields), replaces only the given
// fields and writes the file back as that one record, even when nothing
// changed; a missing file is created. Returns the record as written (or as
// it would have been) with the outcome of the write.
struct TitleUpdate {
    WriteResult write;
    TitleFields fields{};
};
TitleUpdate updateTitleFields(const fs::path& path, const std::vector<TitleField>& changes);

// A decision level as the title record keeps it: trailing half- and
// full-width blanks removed, then cut before the first CR. Leading blanks stay.
std::string storedLevelText(std::string_view boxText);

// One record of empty fields: what new data entry and the exit path leave in
// the side files of the unnamed data set (86 and 122 bytes).
WriteResult writeEmptySettingsFile(const fs::path& path);
WriteResult writeEmptyTitleFile(const fs::path& path);

}  // namespace files
