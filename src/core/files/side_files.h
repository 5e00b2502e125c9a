#pragma once
// The two side files of a data set: the settings record `<stem>.VSC` (28
// fields) and the title record `<stem>.HDI` (40 fields). Both are one-record
// record files; readers take the last record, writers replace the file.
#include "core/files/record_file.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace files {

inline constexpr int SETTINGS_FIELD_COUNT = 28;
inline constexpr int SETTINGS_ENTRY_COUNT = 45;
inline constexpr int TITLE_FIELD_COUNT = 40;

// A run of consecutive ids, first..last inclusive: a loop over a block of
// fields or entries names its ends instead of counting.
template <class Id>
struct IdRange {
    Id first, last;
    struct iterator {
        std::size_t i;
        constexpr Id operator*() const { return static_cast<Id>(i); }
        constexpr iterator& operator++()
        {
            ++i;
            return *this;
        }
        constexpr bool operator==(const iterator&) const = default;
    };
    constexpr iterator begin() const { return {static_cast<std::size_t>(first)}; }
    constexpr iterator end() const { return {static_cast<std::size_t>(last) + 1}; }
};

// Texts indexed by their enum only: a raw number does not compile, so every
// use names the field or entry it means.
template <class Id, std::size_t N>
struct NamedTexts : std::array<std::string, N> {
    using Base = std::array<std::string, N>;
    constexpr std::string& operator[](Id i) { return Base::operator[](i); }
    constexpr const std::string& operator[](Id i) const { return Base::operator[](i); }
    std::string& at(Id i) { return Base::at(i); }
    const std::string& at(Id i) const { return Base::at(i); }
};

// The 28 fields of the settings record by name; each value is the field's
// position in SettingsFields (field k at k-1), so `fields[VscField::LAMBDA_TEXT]`.
struct VscField {
    enum Id : std::size_t {
        AXIS_X_TITLE,             // main window EDIT6
        AXIS_Y_TITLE,             // EDIT11
        MAIN_X_MIN,               // EDIT8
        MAIN_X_INTERVAL,          // EDIT7
        MAIN_Y_MIN,               // EDIT13
        MAIN_Y_INTERVAL,          // EDIT12
        MAIN_DIVISIONS,           // COMBO1 index
        GRAPH_DIFF_X_MIN,         // graph window EDIT20
        GRAPH_DIFF_X_INTERVAL,    // EDIT18
        GRAPH_DIFF_X_DIVISIONS,   // COMBO2 index
        GRAPH_DIFF_Y_INTERVAL,    // EDIT19
        GRAPH_DIFF_Y_DIVISIONS,   // COMBO3 index
        GRAPH_RESID_Y_INTERVAL,   // EDIT22
        GRAPH_RESID_Y_DIVISIONS,  // COMBO4 index
        GRAPH_TITLE,              // EDIT17
        DECIMAL_PLACES_SETTING,   // 0 to 4 as number text
        EVAL_DIFF_X_MIN,          // evaluation window EDIT28
        EVAL_DIFF_X_INTERVAL,     // EDIT29
        EVAL_DIFF_X_DIVISIONS,    // COMBO5 index
        EVAL_DIFF_Y_INTERVAL,     // EDIT30
        EVAL_DIFF_Y_DIVISIONS,    // COMBO6 index
        EVAL_RESID_X_MIN,         // EDIT31
        EVAL_RESID_X_INTERVAL,    // EDIT32
        EVAL_RESID_X_DIVISIONS,   // COMBO7 index
        EVAL_RESID_Y_INTERVAL,    // EDIT33
        EVAL_RESID_Y_DIVISIONS,   // COMBO8 index
        LAMBDA_TEXT,              // error-variance ratio
        PRECISION_LIMIT,          // allowable precision SDw/2
    };
    // The 1-based number of a field, as the record counts them.
    static constexpr int number(Id f) { return static_cast<int>(f) + 1; }
    // The field of 1-based number k (1..28).
    static constexpr Id of(int k) { return static_cast<Id>(k - 1); }
    // The fields first..last in record order.
    static constexpr IdRange<Id> range(Id first, Id last) { return {first, last}; }
    static constexpr IdRange<Id> all() { return {AXIS_X_TITLE, PRECISION_LIMIT}; }
    // The fields that mirror an entry of the settings array (all but lambda
    // and the precision limit).
    static constexpr IdRange<Id> mirrored() { return {AXIS_X_TITLE, EVAL_RESID_Y_DIVISIONS}; }
};

// The 45 entries of the settings array by name; each value is the entry's
// index in SettingsRecord::SETTINGS, so `SETTINGS[VscEntry::GRAPH_TITLE]`.
// Entries 1-16 mirror fields 1-16 and entries 31-40 fields 17-26; the others
// belong to no field and are never written.
struct VscEntry {
    enum Id : std::size_t {
        NONE,  // no entry: the unused slot 0, and what lambda and the precision limit mirror
        AXIS_X_TITLE,
        AXIS_Y_TITLE,
        MAIN_X_MIN,
        MAIN_X_INTERVAL,
        MAIN_Y_MIN,
        MAIN_Y_INTERVAL,
        MAIN_DIVISIONS,
        GRAPH_DIFF_X_MIN,
        GRAPH_DIFF_X_INTERVAL,
        GRAPH_DIFF_X_DIVISIONS,
        GRAPH_DIFF_Y_INTERVAL,
        GRAPH_DIFF_Y_DIVISIONS,
        GRAPH_RESID_Y_INTERVAL,
        GRAPH_RESID_Y_DIVISIONS,
        GRAPH_TITLE,
        DECIMAL_PLACES_SETTING,
        UNUSED_17,
        UNUSED_18,
        UNUSED_19,
        UNUSED_20,
        UNUSED_21,
        UNUSED_22,
        UNUSED_23,
        UNUSED_24,
        UNUSED_25,
        UNUSED_26,
        UNUSED_27,
        UNUSED_28,
        UNUSED_29,
        UNUSED_30,
        EVAL_DIFF_X_MIN,  // 31
        EVAL_DIFF_X_INTERVAL,
        EVAL_DIFF_X_DIVISIONS,
        EVAL_DIFF_Y_INTERVAL,
        EVAL_DIFF_Y_DIVISIONS,
        EVAL_RESID_X_MIN,
        EVAL_RESID_X_INTERVAL,
        EVAL_RESID_X_DIVISIONS,
        EVAL_RESID_Y_INTERVAL,
        EVAL_RESID_Y_DIVISIONS,  // 40
        UNUSED_41,
        UNUSED_42,
        UNUSED_43,
        UNUSED_44,
        UNUSED_45,
    };
    // The entries first..last in array order.
    static constexpr IdRange<Id> range(Id first, Id last) { return {first, last}; }
    static constexpr IdRange<Id> all() { return {AXIS_X_TITLE, UNUSED_45}; }
};
static_assert(VscField::PRECISION_LIMIT + 1 == SETTINGS_FIELD_COUNT);
static_assert(VscEntry::UNUSED_45 == SETTINGS_ENTRY_COUNT);
static_assert(VscEntry::EVAL_DIFF_X_MIN == 31 && VscEntry::EVAL_RESID_Y_DIVISIONS == 40);

// The 28 fields of the settings record, indexed by VscField.
using SettingsFields = NamedTexts<VscField::Id, SETTINGS_FIELD_COUNT>;
// The settings array, indexed by VscEntry (slot NONE unused).
using SettingsEntries = NamedTexts<VscEntry::Id, SETTINGS_ENTRY_COUNT + 1>;

// The entry that field `f` mirrors: the fields up to the decimal places sit
// at the entry of their own number, the evaluation window's ten fields at
// entries 31-40; lambda and the precision limit mirror none.
constexpr VscEntry::Id settingsEntryOf(VscField::Id f)
{
    if (f <= VscField::DECIMAL_PLACES_SETTING)
        return static_cast<VscEntry::Id>(f - VscField::AXIS_X_TITLE + VscEntry::AXIS_X_TITLE);
    if (f <= VscField::EVAL_RESID_Y_DIVISIONS)
        return static_cast<VscEntry::Id>(f - VscField::EVAL_DIFF_X_MIN + VscEntry::EVAL_DIFF_X_MIN);
    return VscEntry::NONE;
}
// The same by 1-based numbers: the entry field k (1..28) mirrors, or 0.
int settingsEntryOfField(int field);
// Field mirrored by settings entry e, or 0 for an entry that is never stored.
int settingsFieldOfEntry(int entry);

// Field k of the title record is element k-1.
using TitleFields = std::array<std::string, TITLE_FIELD_COUNT>;

// The settings of a data set as the program holds them.
struct SettingsRecord {
    SettingsEntries SETTINGS{};  // entries 1..45
    std::string MAIN_DIVISIONS;  // field 7

    // The 28 fields a writer writes: entries trimmed (field 16 as held, or
    // trimmed too when `trimDecimalPlaces`), field 7 from MAIN_DIVISIONS,
    // fields 27 and 28 the trimmed lambda and precision-limit texts.
    SettingsFields toFields(std::string_view lambdaText, std::string_view precisionLimit,
                            bool trimDecimalPlaces = false) const;
    // Puts fields 1-26 back into their entries and field 7 into MAIN_DIVISIONS.
    void setFromFields(const SettingsFields& fields);
    // Empties all 45 entries (MAIN_DIVISIONS stays).
    void clearEntries();
    // Empties every entry but the chart title's: the scales and divisions
    // stored go, the title the user gave the chart stays.
    void clearScaleEntries();

    // Replaces the side file with toFields(...) as its one record.
    WriteResult write(const fs::path& path, std::string_view lambdaText, std::string_view precisionLimit,
                      bool trimDecimalPlaces = false) const;
};

// Whether the precision limit box takes a text: a blank one (no limit, and
// no verdict), or one number (numeric::isOneNumber) of at most
// numeric::kWholeDigits characters, so that the verdict judges the limit as
// written and the pages print it whole, whose value is not 0: the pages
// print no verdict for a limit of 0, so the window draws none for one
// either. "1e2", "1e400", "-0", "0.0" and 40 digits are refused.
bool precisionLimitTaken(std::string_view text);

// Field 28 as the program takes it: trimmed, and none where the limit box
// would not take it (a hand-edited "2z", "0,2" or "1e2"), so that no page
// prints a text for the limit.
std::string storedPrecisionLimit(const SettingsFields& fields);

struct [[nodiscard]] SettingsRead {
    bool found = false;  // a side file was there and could be read
    int records = 0;     // complete records in it; none where the last is not whole
    SettingsFields fields{};
};

// Tolerant: a missing file gives found = false and empty fields; several
// records give the last, and whatever an editor leaves after it (line ends,
// blank lines, the end-of-file byte with a line end after it) is nothing. A
// file whose last record is not whole (RecordRead::whole: a field deleted or
// added by hand, an unquoted decimal comma, a file cut short) stores no
// setting: found, no record, every field empty.
SettingsRead readSettingsFile(const fs::path& path);
// Replaces the side file with the fields as its one record. A field whose
// text is what the file's field reads as now keeps that field's bytes (see
// keptFieldBytes); the others are written from their text, and so is every
// field over a record that is not whole. `keptFrom` names
// the side file the fields were read from when it is another (a data set
// saved under a new name): the bytes kept are then its.
WriteResult writeSettingsFile(const fs::path& path, const SettingsFields& fields,
                              Durability durability = Durability::Durable, const fs::path& keptFrom = {});
// The bytes writeSettingsFile writes where no file was, every field from its text.
std::string settingsFileBytes(const SettingsFields& fields);

struct [[nodiscard]] TitleRead {
    bool found = false;
    int records = 0;
    TitleFields fields{};
};

// As readSettingsFile: a file whose last record is not the 40 fields every
// writer writes stores no title (found, no record, every field empty).
TitleRead readTitleFile(const fs::path& path);
WriteResult writeTitleFile(const fs::path& path, const TitleFields& fields);

// Fields of the title record named by their use (1-based field numbers).
inline constexpr int REGRESSION_LEVEL1 = 34, REGRESSION_LEVEL2 = 35, REGRESSION_LEVEL3 = 36;
inline constexpr int RELATION_LEVEL1 = 37, RELATION_LEVEL2 = 38, RELATION_LEVEL3 = 39;
inline constexpr int BIAS_LIMIT = 40;

// The title record holds a triple (first line, second line, font size) for
// each report page 1..11, in the page order 6, 3, 4, 5, 1, 2, 7, 8, 9, 10, 11.
struct TitleTripleFields {
    int LINE1 = 0, LINE2 = 0, FONT_SIZE = 0;  // 1-based field numbers
};
// The fields of `page`'s triple; all 0 for a page outside 1..11.
TitleTripleFields titleTripleFields(int page);

// A title line as it is kept: trailing half- and full-width blanks removed,
// then cut before the first CR; with `retrim`, trailing blanks removed again.
// Leading blanks stay.
std::string titleLine(std::string_view text, bool retrim);

// One field (1..40) of the title record and its new text.
struct TitleField {
    int field = 0;
    std::string text;
};

// Reads the record (missing, or not whole as readTitleFile judges it: empty
// fields), replaces only the given fields and writes the file back as that
// one record, even when nothing changed; a missing file is created. Every
// other field keeps its bytes, and so does a given field whose new text is
// what it reads as (keptFieldBytes). Returns the record as written (or as it
// would have been) with the outcome of the write.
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
