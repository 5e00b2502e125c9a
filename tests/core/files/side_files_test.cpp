#include <gtest/gtest.h>

#include "core/files/settings_store.h"
#include "core/files/side_files.h"
#include "temp_folder.h"
#include "side_round_trip.h"

#include <functional>
#include <random>

using testutil::readBytes;
using testutil::TempFolder;
using testutil::writeBytes;
using F = files::VscField;
using E = files::VscEntry;

namespace {
std::string emptyRecordBytes(int k)
{
    std::string s;
    for (int i = 0; i < k; ++i) s += i ? ",\"\"" : "\"\"";
    return s + "\r\n\x1A";
}

// A side file of `k` fields (the settings file's 28, the title file's 40) as
// its reader reads it, or as the store does.
struct SideRead {
    bool found = false;
    int records = 0;
    std::vector<std::string> fields;
};
SideRead readSide(const files::fs::path& file, int k, files::SettingsStore* store = nullptr)
{
    if (k == files::SETTINGS_FIELD_COUNT) {
        const files::SettingsRead r = store ? store->settings(file) : files::readSettingsFile(file);
        return {r.found, r.records, {r.fields.begin(), r.fields.end()}};
    }
    const files::TitleRead r = store ? store->titles(file) : files::readTitleFile(file);
    return {r.found, r.records, {r.fields.begin(), r.fields.end()}};
}
}  // namespace

TEST(SideFiles, EmptyRecordsAre86And122Bytes)
{
    TempFolder dir;
    ASSERT_TRUE(files::writeEmptySettingsFile(dir / ".VSC"));
    ASSERT_TRUE(files::writeEmptyTitleFile(dir / ".HDI"));
    EXPECT_EQ(readBytes(dir / ".VSC"), emptyRecordBytes(28));
    EXPECT_EQ(readBytes(dir / ".VSC").size(), 86u);
    EXPECT_EQ(readBytes(dir / ".HDI"), emptyRecordBytes(40));
    EXPECT_EQ(readBytes(dir / ".HDI").size(), 122u);

    auto r = files::readSettingsFile(dir / ".VSC");
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.records, 1);
    EXPECT_EQ(r.fields, files::SettingsFields{});
}

TEST(SideFiles, FieldsMirrorEntries1To16And31To40)
{
    const std::pair<int, int> fieldEntry[] = {{1, 1}, {7, 7}, {16, 16}, {17, 31}, {26, 40}, {27, 0}, {28, 0}};
    for (auto [field, entry] : fieldEntry) EXPECT_EQ(files::settingsEntryOfField(field), entry) << field;
    for (int entry : {0, 17, 30, 41, 45}) EXPECT_EQ(files::settingsFieldOfEntry(entry), 0) << entry;
    for (int field = 1; field <= 26; ++field)
        EXPECT_EQ(files::settingsFieldOfEntry(files::settingsEntryOfField(field)), field);
}

// Fields and entries are reached by name only: a raw number, or an entry
// where a field is meant, does not compile.
template <class A, class I>
concept IndexedBy = requires(A a, I i)
{
    a[i];
    a.at(i);
};
static_assert(IndexedBy<files::SettingsFields, F::Id> && IndexedBy<files::SettingsEntries, E::Id>);
static_assert(!IndexedBy<files::SettingsFields, int> && !IndexedBy<files::SettingsFields, std::size_t>);
static_assert(!IndexedBy<files::SettingsFields, E::Id> && !IndexedBy<files::SettingsEntries, F::Id>);
static_assert(!IndexedBy<files::SettingsEntries, int>);

TEST(SideFiles, SettingsRecordWritesWhatTheWritersWrite)
{
    files::SettingsRecord s;
    for (E::Id e : E::all()) s.SETTINGS[e] = "  e" + std::to_string(e) + "　";
    s.SETTINGS[E::DECIMAL_PLACES_SETTING] = " 2";
    s.MAIN_DIVISIONS = " 3 ";
    auto f = s.toFields(" 1.00 ", "　0.50 ");
    EXPECT_EQ(f[F::AXIS_X_TITLE], "e1");
    EXPECT_EQ(f[F::MAIN_DIVISIONS], "3");           // through MAIN_DIVISIONS, not its entry
    EXPECT_EQ(f[F::DECIMAL_PLACES_SETTING], " 2");  // as held
    EXPECT_EQ(f[F::EVAL_DIFF_X_MIN], "e31");
    EXPECT_EQ(f[F::EVAL_RESID_Y_DIVISIONS], "e40");
    EXPECT_EQ(f[F::LAMBDA_TEXT], "1.00");
    EXPECT_EQ(f[F::PRECISION_LIMIT], "0.50");
    EXPECT_EQ(s.toFields("", "", true)[F::DECIMAL_PLACES_SETTING], "2");

    files::SettingsRecord back;
    back.setFromFields(f);
    EXPECT_EQ(back.SETTINGS[E::MAIN_X_MIN], "e3");
    EXPECT_EQ(back.SETTINGS[E::EVAL_RESID_Y_DIVISIONS], "e40");
    EXPECT_EQ(back.SETTINGS[E::UNUSED_17], "");  // never stored
    EXPECT_EQ(back.MAIN_DIVISIONS, "3");
    back.clearEntries();
    EXPECT_EQ(back.SETTINGS[E::MAIN_X_MIN], "");
    EXPECT_EQ(back.MAIN_DIVISIONS, "3");
}

TEST(SideFiles, SettingsRoundTripInCodePage932)
{
    TempFolder dir;
    files::SettingsFields f{};
    f[F::AXIS_X_TITLE] = "濃度 (mg/dL), 測定法A";
    f[F::MAIN_DIVISIONS] = "3";
    f[F::PRECISION_LIMIT] = "0.5";
    ASSERT_TRUE(files::writeSettingsFile(dir / "a.VSC", f));
    const std::string bytes = readBytes(dir / "a.VSC");
    EXPECT_EQ(bytes.substr(0, 7), "\"\x94\x5A\x93\x78 (");  // 濃度 as code page 932
    EXPECT_EQ(files::readSettingsFile(dir / "a.VSC").fields, f);
}

TEST(SideFiles, TwoRecordsGiveTheSecondAndTitleRecordsReadTheSameWay)
{
    TempFolder dir;
    std::string first, second;
    for (int i = 1; i <= 40; ++i) {
        first += (i > 1 ? "," : "") + std::string("\"a") + std::to_string(i) + "\"";
        second += (i > 1 ? "," : "") + std::string("\"b") + std::to_string(i) + "\"";
    }
    writeBytes(dir / "t.HDI", first + "\r\n" + second + "\r\n\x1A");
    auto t = files::readTitleFile(dir / "t.HDI");
    EXPECT_EQ(t.records, 2);
    EXPECT_EQ(t.fields[0], "b1");
    EXPECT_EQ(t.fields[39], "b40");

    t.fields[39] = "2.0";
    ASSERT_TRUE(files::writeTitleFile(dir / "t.HDI", t.fields));
    auto again = files::readTitleFile(dir / "t.HDI");
    EXPECT_EQ(again.records, 1);
    EXPECT_EQ(again.fields, t.fields);
}

// A side record is read by position, so only the fields every writer writes
// (28 in the settings file, 40 in the title file) are a stored setting: a
// record of other fields, as an editor leaves it, reads as none (every field
// empty), and the next store writes a whole record. Several whole records
// give the last, one broken over lines by an editor still reads whole, and
// whatever an editor leaves after it (line ends of either kind, blank lines,
// blanks and tabs, the end-of-file byte with a line end saved after it) is
// nothing.
TEST(SideFiles, ASideRecordOfAnotherLengthStoresNothing)
{
    TempFolder dir;
    const auto record = [](int from, int to, const char* prefix = "v") {
        std::string r;
        for (int k = from; k <= to; ++k) r += (k > from ? ",\"" : "\"") + (prefix + std::to_string(k)) + "\"";
        return r;
    };
    for (const int k : {files::SETTINGS_FIELD_COUNT, files::TITLE_FIELD_COUNT}) {
        const bool settings = k == files::SETTINGS_FIELD_COUNT;
        const auto file = dir / (settings ? "s.VSC" : "s.HDI");
        const std::string whole = record(1, k), eol = "\r\n", eof = "\x1A";
        const std::string commas(static_cast<size_t>(k - 1), ',');
        struct Case {
            const char* what;
            std::string bytes;
            int records;  // 0: no stored setting
            const char* field1;
        };
        const Case cases[] = {
            {"as written", whole + eol + eof, 1, "v1"},
            {"without its line end and end-of-file byte", whole, 1, "v1"},
            {"broken over two lines", record(1, 12) + eol + record(13, k) + eol + eof, 1, "v1"},
            {"two records, the last wins", record(1, k, "a") + eol + whole + eol + eof, 2, "v1"},
            {"28 or 40 empty fields", commas + eol + eof, 1, ""},
            // What an editor leaves after the record when it saves the file.
            {"an end-of-file byte, then a line end", whole + eol + eof + eol, 1, "v1"},
            {"an end-of-file byte, then a line feed", whole + eol + eof + "\n", 1, "v1"},
            {"an end-of-file byte and a line end on the record's line", whole + eof + eol, 1, "v1"},
            {"line feeds throughout", record(1, 12) + "\n" + record(13, k) + "\n" + eof + "\n", 1, "v1"},
            {"a blank line, no end-of-file byte", whole + eol + eol, 1, "v1"},
            {"a blank line before the end-of-file byte", whole + eol + eol + eof + eol, 1, "v1"},
            {"blanks and tabs after the record", whole + " \t " + eol + eof, 1, "v1"},
            {"a line of blanks and tabs last", whole + eol + eof + eol + " \t\t ", 1, "v1"},
            {"a line of blanks and tabs, then the end-of-file byte", whole + eol + "\t \r\n" + eof, 1, "v1"},
            {"two end-of-file bytes on lines of their own", whole + eol + eof + eol + eof + eol, 1, "v1"},
            // Another length, or a field after the record.
            {"a field deleted", record(1, 8) + "," + record(10, k) + eol + eof, 0, ""},
            {"an unquoted decimal comma", record(1, 8) + ",2,5," + record(10, k) + eol + eof, 0, ""},
            {"a field added at the end", whole + ",\"1\"" + eol + eof, 0, ""},
            {"a field after the end-of-file byte", whole + eol + eof + eol + "\"1\"" + eol, 0, ""},
            {"a text after the end-of-file byte on its line", whole + eol + eof + "x" + eol, 0, ""},
            {"an empty field after a line of its own", whole + eol + "\t," + eol + eof, 0, ""},
            {"cut short in a field", record(1, 19) + ",\"v2", 0, ""},
            {"cut short after a comma", record(1, 19) + ",", 0, ""},
            {"a whole record, then one short of a field", whole + eol + record(1, k - 1) + eol + eof, 0, ""},
            {"one short of a field, then one over: twice the fields across the lines",
             record(1, k - 1) + eol + record(1, k + 1) + eol + eof, 0, ""},
            {"two records on one line", whole + "," + whole + eol + eof, 0, ""},
            {"twice the empty fields on one line", commas + "," + commas + eol + eof, 0, ""},
            {"nothing", "", 0, ""},
            {"nothing but what an editor leaves", eol + eof + eol, 0, ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(settings ? "settings: " : "titles: ") + c.what);
            writeBytes(file, c.bytes);
            const auto [found, records, fields] = readSide(file, k);
            EXPECT_TRUE(found);
            EXPECT_EQ(records, c.records);
            ASSERT_EQ(fields.size(), static_cast<size_t>(k));
            EXPECT_EQ(fields[0], c.field1);
            if (c.records == 0) EXPECT_EQ(fields, std::vector<std::string>(static_cast<size_t>(k)));
            else EXPECT_EQ(fields.back(), c.field1[0] ? "v" + std::to_string(k) : "");

            // Whatever the file held, the next store writes one whole record:
            // what it does not set is no field of the record it replaced.
            if (settings) {
                files::SettingsFields next{};
                next[F::AXIS_X_TITLE] = "Glucose";
                next[F::LAMBDA_TEXT] = "1.00";
                ASSERT_TRUE(files::writeSettingsFile(file, next));
                EXPECT_EQ(readBytes(file), files::settingsFileBytes(next));
            } else {
                const files::TitleUpdate u = files::updateTitleFields(file, {{1, "Glucose"}});
                ASSERT_TRUE(u.write);
                files::TitleFields next = u.fields;
                if (c.records == 0) {
                    next = {};
                    next[0] = "Glucose";
                    EXPECT_EQ(u.fields, next);
                }
                ASSERT_TRUE(files::writeTitleFile(dir / "written.HDI", next));
                EXPECT_EQ(readBytes(file), readBytes(dir / "written.HDI"));
            }
        }
    }
}

// What each writer of the side files writes, saved again by an editor as
// editors save (a line end after the end-of-file byte, line feeds for line
// ends, a blank line, blanks and tabs at the end), reads in every reader as
// it was written: field by field, as its bytes, through the settings store,
// and the next store keeps every field's bytes.
TEST(SideFiles, WhatTheProgramWroteReadsAlikeAfterAnEditorSavedIt)
{
    TempFolder dir;
    files::SettingsFields settings{};
    settings[F::AXIS_X_TITLE] = "Glucose, hexokinase";
    settings[F::AXIS_Y_TITLE] = "グルコース 新法";
    settings[F::GRAPH_DIFF_X_INTERVAL] = "300";
    settings[F::GRAPH_TITLE] = "Lab run 12";
    settings[F::DECIMAL_PLACES_SETTING] = " 2";
    settings[F::LAMBDA_TEXT] = "1.00";  // field 28, the last, stays empty: the record ends ""
    files::TitleFields titles{};
    titles[0] = "Method comparison";
    titles[1] = "  run 12, serum";
    titles[files::BIAS_LIMIT - 1] = "2.0";

    const auto crlfToLf = [](std::string b) {
        for (size_t at; (at = b.find("\r\n")) != std::string::npos;) b.erase(at, 1);
        return b;
    };
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> save;
    } editors[] = {
        {"as written", [](const std::string& b) { return b; }},
        {"a line end after the end-of-file byte", [](const std::string& b) { return b + "\r\n"; }},
        {"a line feed after the end-of-file byte", [](const std::string& b) { return b + "\n"; }},
        {"line feeds throughout", [&](const std::string& b) { return crlfToLf(b) + "\n"; }},
        {"the end-of-file byte dropped", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
        {"a blank line after it", [](const std::string& b) { return b + "\r\n\r\n"; }},
        {"blanks and tabs on a last line", [](const std::string& b) { return b + "\r\n \t "; }},
    };
    const struct {
        const char* name;
        int k;
        std::function<void(const files::fs::path&)> write;
    } writers[] = {
        {"the settings writer", files::SETTINGS_FIELD_COUNT,
         [&](const files::fs::path& p) { ASSERT_TRUE(files::writeSettingsFile(p, settings)); }},
        {"the empty settings record", files::SETTINGS_FIELD_COUNT,
         [](const files::fs::path& p) { ASSERT_TRUE(files::writeEmptySettingsFile(p)); }},
        {"the title writer", files::TITLE_FIELD_COUNT,
         [&](const files::fs::path& p) { ASSERT_TRUE(files::writeTitleFile(p, titles)); }},
        {"the title merge", files::TITLE_FIELD_COUNT,
         [&](const files::fs::path& p) {
             files::fs::remove(p);
             ASSERT_TRUE(
                 files::updateTitleFields(p, {{1, titles[0]}, {2, titles[1]}, {files::BIAS_LIMIT, "2.0"}}).write);
         }},
    };
    for (const auto& wr : writers) {
        const bool isSettings = wr.k == files::SETTINGS_FIELD_COUNT;
        const files::fs::path file = dir / (isSettings ? "d.VSC" : "d.HDI");
        wr.write(file);
        const std::string written = readBytes(file);
        const files::RecordRead asWritten = files::readLastRecordBytes(file, wr.k);
        ASSERT_TRUE(asWritten.whole);
        const std::vector<std::string> fields = readSide(file, wr.k).fields;
        for (const auto& ed : editors) {
            SCOPED_TRACE(std::string(wr.name) + ", " + ed.name);
            writeBytes(file, ed.save(written));
            files::SettingsStore store;
            const SideRead r = readSide(file, wr.k);
            const std::vector<std::string>& read = r.fields;
            EXPECT_EQ(r.records, 1);
            EXPECT_EQ(read, fields);
            EXPECT_EQ(readSide(file, wr.k, &store).fields, fields);
            const files::RecordRead bytes = files::readLastRecordBytes(file, wr.k);
            EXPECT_TRUE(bytes.whole);
            EXPECT_EQ(bytes.fields, asWritten.fields);
            const auto all = files::readAllRecords(file, wr.k);
            ASSERT_TRUE(all);
            EXPECT_EQ(all->size(), 1u);

            // The next store of the same texts writes the file as the
            // program wrote it.
            if (isSettings) {
                files::SettingsFields same{};
                std::copy(read.begin(), read.end(), same.begin());
                ASSERT_TRUE(files::writeSettingsFile(file, same));
            } else {
                ASSERT_TRUE(files::updateTitleFields(file, {{1, read[0]}}).write);
            }
            EXPECT_EQ(readBytes(file), written);
        }
    }
}

TEST(SideFiles, TitleMergeReplacesOnlyItsFieldsAndLeavesOneRecord)
{
    TempFolder dir;
    const auto hdi = dir / "D.HDI";
    // No file: created with 39 empty fields and the given one.
    ASSERT_TRUE(files::updateTitleFields(hdi, {{files::BIAS_LIMIT, "2.0"}}).write);
    EXPECT_EQ(readBytes(hdi), emptyRecordBytes(40).insert(118, "2.0"));

    // Two records: the last one, merged, becomes the only one.
    files::TitleFields first{}, last{};
    first[0] = "old";
    for (int k = 0; k < 40; ++k) last[static_cast<size_t>(k)] = "f" + std::to_string(k + 1);
    const std::string twoRecords = [&] {
        EXPECT_TRUE(files::writeTitleFile(hdi, first));
        std::string a = readBytes(hdi);
        EXPECT_TRUE(files::writeTitleFile(hdi, last));
        std::string b = readBytes(hdi);
        return a.substr(0, a.size() - 1) + b;
    }();
    writeBytes(hdi, twoRecords);
    const auto u = files::updateTitleFields(
        hdi, {{files::REGRESSION_LEVEL1, "120"}, {files::REGRESSION_LEVEL2, ""}, {files::REGRESSION_LEVEL3, "a\"b"}});
    ASSERT_TRUE(u.write);
    const auto back = files::readTitleFile(hdi);
    EXPECT_EQ(back.records, 1);
    files::TitleFields want = last;
    want[33] = "120";
    want[34] = "";
    want[35] = "a＂b";  // a double quote cannot be stored as itself
    EXPECT_EQ(back.fields, want);
    EXPECT_EQ(u.fields[36], "f37");

    // A short record is no stored title: the merge writes a whole record of
    // the given field alone.
    writeBytes(hdi, "\"t1\",\"t2\"\r\n");
    ASSERT_TRUE(files::updateTitleFields(hdi, {{files::RELATION_LEVEL1, "50"}}).write);
    const auto shortBack = files::readTitleFile(hdi);
    EXPECT_EQ(shortBack.records, 1);
    files::TitleFields onlyLevel{};
    onlyLevel[36] = "50";
    EXPECT_EQ(shortBack.fields, onlyLevel);
}

// Fields the writer does not change keep their bytes, whatever they are:
// another editor's UTF-8, stray bytes no code page 932 text holds.
TEST(SideFiles, TitleMergeKeepsTheBytesOfFieldsItDoesNotChange)
{
    TempFolder dir;
    const auto hdi = dir / "D.HDI";
    std::vector<std::string> fields(40);
    fields[0] = "\xE7\xB2\xBE\xE5\xBA\xA6";  // UTF-8 text
    fields[1] =
        "a\x80"
        "b\xA0"
        "c\xFD";                     // bytes that do not decode
    fields[2] = "\x90\xB8\x93\x78";  // code page 932 text
    fields[3] = "\x81";              // a lead byte alone
    fields[36] = " lead";
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? ",\"" : "\"") + fields[i] + "\"";
    writeBytes(hdi, line + "\r\n\x1A");

    const auto u = files::updateTitleFields(hdi, {{files::BIAS_LIMIT, "2.0"}, {5, "精度"}});
    ASSERT_TRUE(u.write);
    fields[39] = "2.0";
    fields[4] = "\x90\xB8\x93\x78";  // the new text in code page 932
    std::string want;
    for (size_t i = 0; i < fields.size(); ++i) want += (i ? ",\"" : "\"") + fields[i] + "\"";
    EXPECT_EQ(readBytes(hdi), want + "\r\n\x1A");
    EXPECT_EQ(u.fields[2], "精度");
    EXPECT_EQ(u.fields[4], "精度");

    // Read back, every field is the one written or kept, in its place.
    const auto back = files::readTitleFile(hdi);
    EXPECT_EQ(back.records, 1);
    EXPECT_EQ(back.fields, u.fields);
    EXPECT_EQ(back.fields[3], "\xEF\xBF\xBD");  // the lone lead byte, and nothing after it
    EXPECT_EQ(back.fields[36], " lead");
    EXPECT_EQ(back.fields[39], "2.0");
}

// A title file another editor wrote in UTF-8: a field whose last byte code
// page 932 reads as the first of two keeps the fields after it in place.
TEST(SideFiles, TitleFieldsAfterUtf8TextReadAsWritten)
{
    TempFolder dir;
    const auto hdi = dir / "p.HDI";
    const std::string sokutei = "\xE6\xB8\xAC\xE5\xAE\x9A";  // "測定" in UTF-8
    struct Case {
        int textField;  // 1-based
        int field;
        const char* stored;
    } cases[] = {
        {12, 13, "Title A"},                    // the first remarks line of page 1 after page 5's size
        {30, files::REGRESSION_LEVEL1, "120"},  // a decision level after page 10's lines
        {30, 33, "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::vector<std::string> fields(40);
        fields[static_cast<size_t>(c.textField - 1)] = sokutei;
        fields[static_cast<size_t>(c.field - 1)] = c.stored;
        std::string line;
        for (size_t i = 0; i < fields.size(); ++i) line += (i ? ",\"" : "\"") + fields[i] + "\"";
        writeBytes(hdi, line + "\r\n\x1A");

        const auto t = files::readTitleFile(hdi);
        EXPECT_EQ(t.records, 1);
        for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(t.fields[i], files::decodeText(fields[i])) << i + 1;
        EXPECT_EQ(t.fields[static_cast<size_t>(c.field - 1)], c.stored);

        // Written by the program around it, the record still reads the same.
        const auto u = files::updateTitleFields(hdi, {{1, "x"}});
        ASSERT_TRUE(u.write);
        EXPECT_EQ(files::readTitleFile(hdi).fields, u.fields);
        EXPECT_EQ(u.fields[static_cast<size_t>(c.field - 1)], c.stored);
    }
}

// Any bytes in the fields kept, quoted or not, any text in the field
// changed, in either side file: read back, every other field holds its bytes
// and the changed one reads as typed.
TEST(SideFiles, ChangingOneFieldKeepsTheBytesOfEveryOther)
{
    TempFolder dir;
    std::mt19937 rng(45);
    const auto below = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    // Characters code page 932 holds: the text changed reads back as typed.
    const char* const typed[] = {"a", "Z", "7", ",", " ", "　", "測", "定", "ｱ", "＂", "."};
    for (testutil::SideFile kind : {testutil::SideFile::Title, testutil::SideFile::Settings}) {
        const size_t count = static_cast<size_t>(testutil::fieldCountOf(kind));
        for (int round = 0; round < 500; ++round) {
            std::vector<testutil::StoredField> fields(count);
            for (testutil::StoredField& f : fields) {
                f.quoted = below(3) != 0;
                for (size_t n = below(6); n > 0; --n) {
                    // Bytes another editor may leave; a quote only where no
                    // quotes surround the field, a comma only where they do.
                    const char* const odd = f.quoted ? "\"\r\n" : ",\r\n";
                    char b;
                    do b = static_cast<char>(below(4) == 0 ? "\" ,a"[below(4)] : below(256));
                    while (std::string_view(odd, 3).find(b) != std::string_view::npos);
                    f.bytes += b;
                }
            }
            const int k = static_cast<int>(below(count)) + 1;
            std::string text;
            for (size_t n = below(5); n > 0; --n) text += typed[below(std::size(typed))];

            const auto trip = testutil::sideRoundTrip(kind, dir / "r", fields, k, text);
            EXPECT_EQ(trip.failures, "") << "round " << round << ", field " << k;
            EXPECT_EQ(files::decodeText(trip.after.fields[static_cast<size_t>(k - 1)]), text);
            if (!trip.failures.empty()) return;
        }
    }
}

// What other editors leave, kept through the program's own rewrites: UTF-8,
// a stray byte, a double quote in a field written without quotes.
TEST(SideFiles, FieldsTheProgramDidNotChangeKeepTheirBytes)
{
    TempFolder dir;
    const std::string sokutei = "\xE6\xB8\xAC\xE5\xAE\x9A";  // "測定" in UTF-8: its last byte leads a pair
    struct Case {
        const char* name;
        testutil::SideFile kind;
        std::vector<testutil::StoredField> fields;
        int changed;
        const char* text;
        std::string line;  // the record written back
    } cases[] = {
        {"settings: UTF-8 and a stray byte",
         testutil::SideFile::Settings,
         {{sokutei}, {"Y\x81"}},
         3,
         "0.5",
         "\"" + sokutei + "\",\"Y\x81\",\"0.5\"" + std::string(25 * 3, ' ')},
        {"settings: a quote in an unquoted field",
         testutil::SideFile::Settings,
         {{"Sample 3.5\" FD", false}},
         28,
         "2",
         "Sample 3.5\" FD" + std::string(26 * 3, ' ') + ",\"2\""},
        {"title: a quote in an unquoted field",
         testutil::SideFile::Title,
         {{"Sample 3.5\" FD", false}, {" 2nd ", false}},
         4,
         "x",
         "Sample 3.5\" FD,\"2nd\",\"\",\"x\"" + std::string(36 * 3, ' ')},
        {"title: the same text given again",
         testutil::SideFile::Title,
         {{"Y\x81"}, {"3.5\"", false}},
         1,
         "Y\xEF\xBF\xBD",
         "\"Y\x81\",3.5\"" + std::string(38 * 3, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto trip = testutil::sideRoundTrip(c.kind, dir / "r", c.fields, c.changed, c.text);
        EXPECT_EQ(trip.failures, "");
        // The empty fields the record ends in, each "" after its comma.
        std::string want = c.line;
        for (size_t at; (at = want.find("   ")) != std::string::npos;) want.replace(at, 3, ",\"\"");
        EXPECT_EQ(readBytes(dir / "r"), want + "\r\n\x1A");
    }
}

TEST(SideFiles, StoredLevelTextKeepsLeadingBlanksAndStopsAtCarriageReturn)
{
    const std::pair<const char*, const char*> cases[] = {
        {"120   ", "120"}, {" 120 \r x", " 120 "}, {"120　 ", "120"}, {"  7", "  7"}, {"", ""}, {"abc\r\n", "abc"}};
    for (auto [box, stored] : cases) EXPECT_EQ(files::storedLevelText(box), stored) << box;
}

// The precision limit as the program takes it from a side file, which an
// editor may have left holding anything: a limit its box would take, or none.
TEST(SideFiles, AStoredPrecisionLimitIsOneNumberOrNone)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0.5", "0.5"},      {" 0.25 ", "0.25"},   {"\xE3\x80\x80" "0.2", "0.2"}, {"", ""},
        {"2z", ""},          {"0,2", ""},          {"0.5mg", ""},                 {"1E-1", ""},
        {"1e400", ""},       {"&H10", ""},         {"0", ""},                     {"-0", ""},
        {"0.000", ""},       {"123456789012345", "123456789012345"},             {"1234567890123456", ""}};
    for (const auto& [stored, taken] : cases) {
        files::SettingsFields f{};
        f[files::VscField::PRECISION_LIMIT] = stored;
        EXPECT_EQ(files::storedPrecisionLimit(f), taken) << stored;
    }
}
