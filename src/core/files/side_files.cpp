#include "core/files/side_files.h"

#include "core/numeric/number_read.h"
#include "core/numeric/text.h"

namespace files {
namespace {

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

int settingsEntryOfField(int field)
{
    if (field < 1 || field > SETTINGS_FIELD_COUNT) return 0;
    return static_cast<int>(settingsEntryOf(VscField::of(field)));
}

int settingsFieldOfEntry(int entry)
{
    for (VscField::Id f : VscField::mirrored())
        if (static_cast<int>(settingsEntryOf(f)) == entry) return VscField::number(f);
    return 0;
}

SettingsFields SettingsRecord::toFields(std::string_view lambdaText, std::string_view precisionLimit,
                                        bool trimDecimalPlaces) const
{
    SettingsFields f{};
    for (VscField::Id field : VscField::mirrored()) {
        const std::string& v = SETTINGS[settingsEntryOf(field)];
        f[field] = (field == VscField::DECIMAL_PLACES_SETTING && !trimDecimalPlaces) ? v : numeric::trim(v);
    }
    f[VscField::MAIN_DIVISIONS] = numeric::trim(MAIN_DIVISIONS);
    f[VscField::LAMBDA_TEXT] = numeric::trim(lambdaText);
    f[VscField::PRECISION_LIMIT] = numeric::trim(precisionLimit);
    return f;
}

void SettingsRecord::setFromFields(const SettingsFields& fields)
{
    for (VscField::Id f : VscField::mirrored()) SETTINGS[settingsEntryOf(f)] = fields[f];
    MAIN_DIVISIONS = fields[VscField::MAIN_DIVISIONS];
}

void SettingsRecord::clearEntries()
{
    for (auto& s : SETTINGS) s.clear();
}

void SettingsRecord::clearScaleEntries()
{
    const std::string chartTitle = SETTINGS[VscEntry::GRAPH_TITLE];
    clearEntries();
    SETTINGS[VscEntry::GRAPH_TITLE] = chartTitle;
}

WriteResult SettingsRecord::write(const fs::path& path, std::string_view lambdaText, std::string_view precisionLimit,
                                  bool trimDecimalPlaces) const
{
    return writeSettingsFile(path, toFields(lambdaText, precisionLimit, trimDecimalPlaces));
}

namespace {

// A side record is read by position: a record of any other length than the
// one every writer writes would give each field after the change another
// field's text (a chart title "0", an interval of another axis, λ as the
// precision limit, one page's title under another's), so no field of it is
// taken.
template <class Read>
RecordRead wholeRecord(const fs::path& path, int fieldCount, Read read)
{
    RecordRead r = read(path, fieldCount);
    if (!r.whole) {
        r.records = 0;
        r.fields.assign(static_cast<size_t>(fieldCount), std::string());
    }
    return r;
}

}  // namespace

SettingsRead readSettingsFile(const fs::path& path)
{
    RecordRead r = wholeRecord(path, SETTINGS_FIELD_COUNT, readLastRecord);
    return {r.found, r.records, SettingsFields{toArray<SETTINGS_FIELD_COUNT>(r.fields)}};
}

WriteResult writeSettingsFile(const fs::path& path, const SettingsFields& fields, Durability durability,
                              const fs::path& keptFrom)
{
    // The writers build every field from the texts the program holds, which
    // were decoded from the file: a field whose text is what the file holds
    // keeps the file's bytes, even where they are not code page 932 (another
    // editor's UTF-8, a stray byte), so that only what changed changes.
    Record bytes = wholeRecord(keptFrom.empty() ? path : keptFrom, SETTINGS_FIELD_COUNT, readLastRecordBytes).fields;
    for (VscField::Id f : VscField::all()) bytes[f] = keptFieldBytes(bytes[f], fields[f]);
    return writeRecordBytes(path, bytes, durability);
}

std::string settingsFileBytes(const SettingsFields& fields)
{
    return recordFileBytes(formatRecord(toRecord(fields)));
}

TitleRead readTitleFile(const fs::path& path)
{
    RecordRead r = wholeRecord(path, TITLE_FIELD_COUNT, readLastRecord);
    return {r.found, r.records, toArray<TITLE_FIELD_COUNT>(r.fields)};
}

WriteResult writeTitleFile(const fs::path& path, const TitleFields& fields)
{
    return writeRecord(path, toRecord(fields));
}

TitleUpdate updateTitleFields(const fs::path& path, const std::vector<TitleField>& changes)
{
    // The fields the command does not change keep their bytes exactly, even
    // where they are not code page 932 (another editor's UTF-8, stray bytes).
    TitleUpdate u;
    Record bytes = wholeRecord(path, TITLE_FIELD_COUNT, readLastRecordBytes).fields;
    for (size_t i = 0; i < u.fields.size(); ++i) u.fields[i] = decodeText(bytes[i]);
    for (const TitleField& c : changes) {
        if (c.field < 1 || c.field > TITLE_FIELD_COUNT) continue;
        const auto i = static_cast<std::size_t>(c.field - 1);
        u.fields[i] = c.text;
        bytes[i] = keptFieldBytes(bytes[i], c.text);
    }
    u.write = writeRecordBytes(path, bytes);
    return u;
}

TitleTripleFields titleTripleFields(int page)
{
    static constexpr int slotOfPage[12] = {0, 5, 6, 2, 3, 4, 1, 7, 8, 9, 10, 11};
    if (page < 1 || page > 11) return {};
    const int k = slotOfPage[page];
    return {3 * k - 2, 3 * k - 1, 3 * k};
}

std::string titleLine(std::string_view text, bool retrim)
{
    std::string t = numeric::trimRight(text);
    const auto cr = t.find('\r');
    if (cr != std::string::npos) t.erase(cr);
    // A line break a paste brought is no Enter: the line is what it joins.
    t = numeric::withoutLineBreaks(t);
    return retrim ? numeric::trimRight(t) : t;
}

std::string storedLevelText(std::string_view boxText) { return titleLine(boxText, false); }

WriteResult writeEmptySettingsFile(const fs::path& path) { return writeSettingsFile(path, SettingsFields{}); }
WriteResult writeEmptyTitleFile(const fs::path& path) { return writeTitleFile(path, TitleFields{}); }

bool precisionLimitTaken(std::string_view text)
{
    if (numeric::isBlank(text)) return true;
    const std::optional<numeric::OneNumber> n = numeric::oneNumber(text);
    return n && n->text.size() <= numeric::kWholeDigits && n->value != 0;
}

std::string storedPrecisionLimit(const SettingsFields& fields)
{
    std::string limit = numeric::trim(fields[VscField::PRECISION_LIMIT]);
    if (!precisionLimitTaken(limit)) limit.clear();
    return limit;
}

}  // namespace files
