#include <gtest/gtest.h>

#include "core/files/record_file.h"
#include "core/files/side_files.h"
#include "core/numeric/cp932.h"
#include "record_reference.h"
#include "temp_folder.h"

#include <random>

using files::Record;
using testutil::readBytes;
using testutil::TempFolder;
using testutil::writeBytes;

TEST(RecordFields, SequentialInputRules)
{
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    } cases[] = {
        {"\"a,b\",\"c\"\r\n", {"a,b", "c"}},  // a quoted field keeps its commas
        {"  x  ,  y z  \r\n", {"x", "y z"}},  // unquoted fields trimmed, inner blank kept
        {"\"  q  \",r", {"  q  ", "r"}},      // quoted blanks stay
        {"a\r\nb\r\n", {"a", "b"}},           // a line end separates like a comma
        {"a\r\n\r\n   \r\nb", {"a", "b"}},    // empty and blank lines hold nothing
        {"a,\r\nb", {"a", "", "b"}},          // a trailing comma gives an empty field
        {"\"\",\"\"", {"", ""}},
        {"\"open,x\r\ny", {"open,x", "y"}},  // an unclosed quote ends at the line end
        {"\"a\"junk,b", {"a", "b"}},         // stray text after the quote is ignored
        {"a\rb\nc", {"a", "b", "c"}},        // CR or LF alone end a line too
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(files::splitFields(c.text), c.fields) << c.text;
}

TEST(RecordFile, WrittenFormEveryFieldQuotedWithEofByte)
{
    TempFolder dir;
    auto p = dir / "r";
    ASSERT_TRUE(files::writeRecords(p, {{"a", "b c", ""}, {"計", "x"}}));
    EXPECT_EQ(readBytes(p), "\"a\",\"b c\",\"\"\r\n\"\x8C\x76\",\"x\"\r\n\x1A");
}

TEST(RecordFile, QuoteAndLineBreakInsideAFieldCannotBreakTheRecord)
{
    TempFolder dir;
    auto p = dir / "r";
    ASSERT_TRUE(files::writeRecord(p, {"say \"hi\"", "two\r\nlines", "z"}));
    auto r = files::readLastRecord(p, 3);
    EXPECT_EQ(r.records, 1);
    EXPECT_EQ(r.fields, (Record{"say ＂hi＂", "two  lines", "z"}));
}

TEST(RecordFile, LastRecordWinsWithOrWithoutEofByte)
{
    TempFolder dir;
    const std::string two = "\"1\",\"2\",\"3\"\r\n\"4\",\"5\",\"6\"\r\n";
    for (const std::string& bytes : {two, two + "\x1A"}) {
        writeBytes(dir / "r", bytes);
        auto r = files::readLastRecord(dir / "r", 3);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.records, 2);
        EXPECT_EQ(r.fields, (Record{"4", "5", "6"}));
    }
}

TEST(RecordFile, FieldsAreTakenKAtATimeAcrossLines)
{
    TempFolder dir;
    writeBytes(dir / "r", "\"1\",\"2\"\r\n\"3\"\r\n\"4\",\"5\",\"6\"\r\n");
    auto all = files::readAllRecords(dir / "r", 3);
    ASSERT_TRUE(all);
    EXPECT_EQ(*all, (std::vector<Record>{{"1", "2", "3"}, {"4", "5", "6"}}));
}

TEST(RecordFile, DamagedFilesGiveEmptyFieldsNeverACrash)
{
    TempFolder dir;
    struct Case {
        std::string bytes;
        int records;
        Record fields;
    } cases[] = {
        {"", 0, {"", "", ""}},
        {"\x1A", 0, {"", "", ""}},
        {"\"only\"", 0, {"only", "", ""}},                       // no complete record: what is there
        {"\"1\",\"2\",\"3\"\r\n\"4\"\r\n", 1, {"1", "2", "3"}},  // a torn tail: the last complete record
        {"\"\x82", 0, {"\xEF\xBF\xBD", "", ""}},                 // a cut double-byte character
        {std::string("\0\0\0,\"x\"", 7), 0, {std::string("\0\0\0", 3), "x", ""}},
    };
    for (const Case& c : cases) {
        writeBytes(dir / "r", c.bytes);
        auto r = files::readLastRecord(dir / "r", 3);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(r.records, c.records);
        EXPECT_EQ(r.fields, c.fields);
    }
    auto missing = files::readLastRecord(dir / "none", 3);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.fields, (Record{"", "", ""}));
    EXPECT_FALSE(files::readAllRecords(dir / "none", 3));
}

// A field that ends in a byte code page 932 reads as the first of two (text
// another editor wrote in UTF-8, a stray byte) keeps the comma, quote or line
// end after it: the record is cut on its bytes, then each field is decoded on
// its own, its undecodable bytes as they stand. No field moves.
TEST(RecordFile, AFieldEndingInALeadByteMovesNoOtherField)
{
    TempFolder dir;
    const std::string sokutei = "\xE6\xB8\xAC\xE5\xAE\x9A";  // "測定" in UTF-8: 0x9A leads a double-byte character
    struct Case {
        const char* name;
        std::string bytes;  // two records of three fields
        Record first;       // the first record's fields, as their bytes stand
    } cases[] = {
        {"UTF-8 before a quote", "\"" + sokutei + "\",\"b\",\"c\"\r\n", {sokutei, "b", "c"}},
        {"lead byte alone", "\"\x81\",\"b\",\"c\"\r\n", {"\x81", "b", "c"}},
        {"before a comma", "x\xFC,\"b\",\"c\"\r\n", {"x\xFC", "b", "c"}},
        {"before a line end", "\"a\",\"b\",c\x9F\r", {"a", "b", "c\x9F"}},
        {"last field", "\"a\",\"b\",\"" + sokutei + "\"\r\n", {"a", "b", sokutei}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir / "r", c.bytes + "\"d\",\"e\",\"f\"\r\n\x1A");
        Record decoded;
        for (const std::string& f : c.first) decoded.push_back(files::decodeText(f));

        const auto all = files::readAllRecords(dir / "r", 3);
        ASSERT_TRUE(all);
        EXPECT_EQ(*all, (std::vector<Record>{decoded, {"d", "e", "f"}}));
        const auto last = files::readLastRecord(dir / "r", 3);
        EXPECT_EQ(last.records, 2);
        EXPECT_EQ(last.fields, (Record{"d", "e", "f"}));
        EXPECT_EQ(files::readLastRecordBytes(dir / "r", 3).records, 2);

        // Alone in the file, the record reads the same.
        writeBytes(dir / "r", c.bytes + "\x1A");
        EXPECT_EQ(files::readLastRecord(dir / "r", 3).fields, decoded);
        EXPECT_EQ(files::readLastRecordBytes(dir / "r", 3).fields, c.first);
    }
}

// The reader cuts a file as it reads it, in pieces, keeping only the record
// it is in: over every kind of damage it reads what cutting the whole text at
// once read, however the pieces fall.
TEST(RecordFile, StreamedReadAgreesWithCuttingTheWholeText)
{
    TempFolder dir;
    std::mt19937 rng(7);
    const auto below = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    const std::string alphabet = std::string("\",,  \t\r\n\x1A\x81\xE6") + "ab";
    const auto randomText = [&](size_t length) {
        std::string t;
        for (size_t i = 0; i < length; ++i) t += alphabet[below(alphabet.size())];
        return t;
    };
    // Runs of commas, of less than a record up to several records of any
    // width, starting anywhere in a record.
    const auto withCommaRuns = [&](std::string t, size_t runs, size_t longest) {
        for (size_t r = 0; r < runs; ++r) t.insert(below(t.size() + 1), std::string(below(longest + 1), ','));
        return t;
    };
    const auto check = [&](const std::string& bytes, const std::string& what) {
        writeBytes(dir / "r", bytes);
        for (size_t k : {1u, 3u, 28u}) {
            const files::RecordRead want = testutil::reference::lastRecordBytes(bytes, k);
            const files::RecordRead got = files::readLastRecordBytes(dir / "r", static_cast<int>(k));
            EXPECT_TRUE(got.found);
            EXPECT_EQ(got.records, want.records) << what << ", K " << k;
            EXPECT_EQ(got.fields, want.fields) << what << ", K " << k;
            EXPECT_EQ(got.whole, want.whole) << what << ", K " << k;
            if (got.fields != want.fields || got.whole != want.whole) return false;
        }
        return true;
    };
    for (int round = 0; round < 2000; ++round) {
        const std::string text = withCommaRuns(randomText(below(60)), below(3), 90);
        const std::vector<std::string> want = testutil::reference::splitFields(text);
        EXPECT_EQ(files::splitFields(text), want) << round;
        // The same text fed in pieces of any length.
        struct All final : files::FieldCutter::Sink {
            std::vector<std::string> fields;
            void field(std::string_view b) override { fields.emplace_back(b); }
        } all;
        files::FieldCutter cut(all);
        for (size_t at = 0; at < text.size();) {
            const size_t piece = std::min(text.size() - at, below(5));
            cut.feed(std::string_view(text).substr(at, piece));
            at += piece;
        }
        cut.finish();
        EXPECT_EQ(all.fields, want) << round;
        if (!check(text, "round " + std::to_string(round)) || all.fields != want) break;
    }
    // Files longer than the pieces they are read in, fields and runs of
    // end-of-file bytes across the pieces' ends.
    for (int round = 0; round < 6; ++round) {
        std::string bytes = withCommaRuns(randomText(150'000 + below(100'000)), 40, 300);
        if (round % 2) bytes.insert(below(bytes.size()), std::string(70'000 + below(70'000), '\x1A'));
        if (round % 3) bytes += std::string(below(140'000), '\x1A');
        if (!check(bytes, "long file " + std::to_string(round))) break;
    }
}

// A side file of megabytes of commas (a damaged file, a hand edit gone wrong)
// is read to its last record like any other.
TEST(RecordFile, MegabytesOfCommasReadToTheLastRecord)
{
    TempFolder dir;
    std::string bytes(8'000'000, ',');
    bytes += "\r\n\"a\",\"b\",\"c\"\r\n\x1A";
    writeBytes(dir / "r", bytes);
    const files::RecordRead r = files::readLastRecord(dir / "r", 3);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.records, (8'000'001 + 3) / 3);
    EXPECT_EQ(r.fields, (Record{"a", "b", "c"}));
}
