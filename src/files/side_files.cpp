/*
 * Maps the settings held in memory to the numbered fields of one side file, and reads and rewrites
 * that file and the title file. Both pass through the same record functions, with toArray and
 * toRecord converting between variable-length records and fixed arrays. Field numbers start at 1
 * and array elements at 0, hence the k - 1 throughout.
 */
#include "files/side_files.h"

#include "numeric/text.h"

namespace files {
namespace {

// A short record leaves the remaining elements empty, and surplus fields are dropped, so callers
// can rely on K elements.
template <size_t K>
std::array<std::string, K> toArray(const Record& r)
{
    std::array<std::string, K> a{};
    for (size_t i = 0; i < K && i < r.size(); ++i) a[i] = r[i];
    return a;
}

template <size_t K>
Record toRecord(const std::array<std::string, K>& a)
{
    return Record(a.begin(), a.end());
}

}  // namespace

// Field 17 maps to entry 31 and field 26 to entry 40. settingsFieldOfEntry is the inverse, so the
// two must change together.
int settingsEntryOfField(int field)
{
    if (field >= 1 && field <= 16) return field;
    if (field >= 17 && field <= 26) return field + 14;
    return 0;
}

int settingsFieldOfEntry(int entry)
{
    if (entry >= 1 && entry <= 16) return entry;
    if (entry >= 31 && entry <= 40) return entry - 14;
    return 0;
}

SettingsFields SettingsRecord::toFields(std::string_view lambdaText, std::string_view precisionLimit,
                                        bool trimDecimalPlaces) const
{
    SettingsFields f{};
    // Stopping at 26 keeps settingsEntryOfField from returning 0, which would pick the unused
    // element 0.
    for (int k = 1; k <= 26; ++k) {
        const std::string& v = SETTINGS[static_cast<size_t>(settingsEntryOfField(k))];
        f[static_cast<size_t>(k - 1)] = (k == 16 && !trimDecimalPlaces) ? v : num::trim(v);
    }
    // Must follow the loop, which has just put entry 7 here; where the two differ, MAIN_DIVISIONS
    // wins.
    f[6] = num::trim(MAIN_DIVISIONS);
    f[26] = num::trim(lambdaText);
    f[27] = num::trim(precisionLimit);
    return f;
}

// Field 7 lands both in entry 7 and in MAIN_DIVISIONS, so the two agree after a load. Fields 27
// and 28 are not kept here; the caller has to take them from the fields.
void SettingsRecord::setFromFields(const SettingsFields& fields)
{
    for (int k = 1; k <= 26; ++k)
        SETTINGS[static_cast<size_t>(settingsEntryOfField(k))] = fields[static_cast<size_t>(k - 1)];
    MAIN_DIVISIONS = fields[6];
}

void SettingsRecord::clearEntries()
{
    for (auto& s : SETTINGS) s.clear();
}

WriteResult SettingsRecord::write(const fs::path& path, std::string_view lambdaText,
                                  std::string_view precisionLimit, bool trimDecimalPlaces) const
{
    return writeSettingsFile(path, toFields(lambdaText, precisionLimit, trimDecimalPlaces));
}

SettingsRead readSettingsFile(const fs::path& path)
{
    RecordRead r = readLastRecord(path, SETTINGS_FIELD_COUNT);
    return {r.found, r.records, toArray<SETTINGS_FIELD_COUNT>(r.fields)};
}

WriteResult writeSettingsFile(const fs::path& path, const SettingsFields& fields)
{
    return writeRecord(path, toRecord(fields));
}

TitleRead readTitleFile(const fs::path& path)
{
    RecordRead r = readLastRecord(path, TITLE_FIELD_COUNT);
    return {r.found, r.records, toArray<TITLE_FIELD_COUNT>(r.fields)};
}

WriteResult writeTitleFile(const fs::path& path, const TitleFields& fields)
{
    return writeRecord(path, toRecord(fields));
}

// Fields not named in changes keep the text just read. Numbers outside 1 to 40 are ignored, and if
// a field is given twice the later text stands.
TitleUpdate updateTitleFields(const fs::path& path, const std::vector<TitleField>& changes)
{
    TitleUpdate u;
    u.fields = readTitleFile(path).fields;
    for (const TitleField& c : changes)
        if (c.field >= 1 && c.field <= TITLE_FIELD_COUNT) u.fields[static_cast<std::size_t>(c.field - 1)] = c.text;
    u.write = writeTitleFile(path, u.fields);
    return u;
}

// Keeps the first line of a box: "12", CR, LF, "34" is stored as "12".
std::string storedLevelText(std::string_view boxText)
{
    std::string t = num::trimRight(boxText);
    const auto cr = t.find('\r');
    if (cr != std::string::npos) t.erase(cr);
    return t;
}

WriteResult writeEmptySettingsFile(const fs::path& path) { return writeSettingsFile(path, SettingsFields{}); }
WriteResult writeEmptyTitleFile(const fs::path& path) { return writeTitleFile(path, TitleFields{}); }

}  // namespace files
