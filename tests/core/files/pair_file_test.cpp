#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/pair_file.h"
#include "temp_folder.h"

using files::PairReadStatus;
using files::PairText;
using testutil::readBytes;
using testutil::TempFolder;
using testutil::writeBytes;

TEST(PairFile, SavedLineIs27ColumnsAndTheFileHasNoEofByte)
{
    EXPECT_EQ(files::paddedPairLine("1.5", "2"), " 1.5        , 2            \r\n");
    EXPECT_EQ(files::paddedPairLine(" 12345678901 ", ""), " 1234567890 ,              \r\n");
    EXPECT_EQ(files::paddedPairLine("", "-3"), "            , -3           \r\n");

    TempFolder dir;
    ASSERT_TRUE(files::writePaddedPairFile(dir / "d.CSV", {{"1.5", "2"}, {"10", "20.25"}}));
    EXPECT_EQ(readBytes(dir / "d.CSV"), " 1.5        , 2            \r\n 10         , 20.25        \r\n");
}

TEST(PairFile, PaddingCountsCodePage932Bytes)
{
    TempFolder dir;
    ASSERT_TRUE(files::writePaddedPairFile(dir / "d.CSV", {{"ａｂｃｄｅｆ", "1"}}));
    // Five full-width letters fill ten columns; the sixth does not fit.
    EXPECT_EQ(readBytes(dir / "d.CSV"), " \x82\x81\x82\x82\x82\x83\x82\x84\x82\x85 , 1            \r\n");
}

TEST(PairFile, PlainLinesKeepTheEofByteOnlyWhenAsked)
{
    TempFolder dir;
    ASSERT_TRUE(files::writePlainPairFile(dir / "a", {{" 1.5 ", "2"}, {"3", ""}}, true));
    ASSERT_TRUE(files::writePlainPairFile(dir / "b", {{"1.5", "2"}}, false));
    EXPECT_EQ(readBytes(dir / "a"), "1.5,2\r\n3,\r\n\x1A");
    EXPECT_EQ(readBytes(dir / "b"), "1.5,2\r\n");
}

TEST(PairFile, SavedFileReadsBackAsTheSameTexts)
{
    TempFolder dir;
    const std::vector<PairText> pairs = {{"1.5", "2"}, {"-0.25", "999999"}, {"7", ""}};
    ASSERT_TRUE(files::writePaddedPairFile(dir / "d.CSV", pairs));
    auto r = files::readPairFile(dir / "d.CSV");
    EXPECT_EQ(r.status, PairReadStatus::Ok);
    EXPECT_EQ(r.pairs, pairs);
}

TEST(PairFile, ReadsLineByLine)
{
    TempFolder dir;
    writeBytes(dir / "d.CSV",
               "\"1\",\"2\"\r\n"  // quoted values
               "\r\n"             // empty line: skipped
               "3\r\n"            // one value: empty Y, nothing shifts
               "  4 ,\x81\x40"
               "5\x81\x40\n"  // LF alone; full-width blanks trimmed
               "6,7\x1A");    // no final line end, end-of-file byte
    auto r = files::readPairFile(dir / "d.CSV");
    ASSERT_EQ(r.status, PairReadStatus::Ok);
    EXPECT_EQ(r.pairs, (std::vector<PairText>{{"1", "2"}, {"3", ""}, {"4", "5"}, {"6", "7"}}));
    EXPECT_FALSE(r.limitReached);
    EXPECT_FALSE(r.cut);
}

// CR LF, CR alone and LF alone each end a line, in any mix; LF then CR are two
// line ends, with an empty line between. The lines are counted as they stand.
TEST(PairFile, EveryKindOfLineEndEndsALine)
{
    const struct {
        std::string bytes;
        std::vector<PairText> pairs;
        std::vector<int> lines;
    } cases[] = {
        {"1,2\r3,4\r5,6", {{"1", "2"}, {"3", "4"}, {"5", "6"}}, {1, 2, 3}},
        {"1,2\n3,4\n5,6\n", {{"1", "2"}, {"3", "4"}, {"5", "6"}}, {1, 2, 3}},
        {"1,2\n\r3,4\r\n5,6", {{"1", "2"}, {"3", "4"}, {"5", "6"}}, {1, 3, 4}},
        {"1,2\r\r\n3,4\n\n5,6\r", {{"1", "2"}, {"3", "4"}, {"5", "6"}}, {1, 3, 5}},
        {"1,2\r\n3,4\n5,6\r7,8", {{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        TempFolder dir;
        writeBytes(dir / "d.CSV", c.bytes);
        const auto r = files::readPairFile(dir / "d.CSV");
        ASSERT_EQ(r.status, PairReadStatus::Ok);
        EXPECT_EQ(r.pairs, c.pairs);
        std::vector<int> numbers;
        for (const files::PairLine& l : r.lines) numbers.push_back(l.number);
        EXPECT_EQ(numbers, c.lines);
        for (size_t i = 0; i < r.pairs.size(); ++i)
            EXPECT_EQ(r.lineBytes(i), r.pairs[i].x + "," + r.pairs[i].y);
    }
}

// A line of two plain decimals is read in one pass; any other line by the
// general rules. Both give the texts trimmed and what they read as, and a
// line just beside the plain form is taken by the general rules alike.
TEST(PairFile, PlainAndOtherLinesGiveTheirTextsAndReadings)
{
    const struct {
        const char* line;
        PairText pair;
    } cases[] = {
        {" 123.4     , 125.67      ", {"123.4", "125.67"}},
        {"-0.5,+.25", {"-0.5", "+.25"}},
        {"5.,-0", {"5.", "-0"}},
        {"1,2 ", {"1", "2"}},
        {"-,3", {"-", "3"}},
        {",5", {"", "5"}},
        {"5,", {"5", ""}},
        {"1e3,2", {"1e3", "2"}},
        {"1234567890123456,2", {"1234567890123456", "2"}},
        {"\t1,2", {"\t1", "2"}},
        {"1,\"2\"", {"1", "2"}},
        {"\x81\x40" "1,2\x81\x40", {"1", "2"}},
        // More commas, the first field no one number: the line is one text.
        {" # QC lot 2231 passed, TSH 3rd generation, level 1-3 ",
         {"# QC lot 2231 passed, TSH 3rd generation, level 1-3", ""}},
        {"2026-12-31 rerun, specimen 1006, see log", {"2026-12-31 rerun, specimen 1006, see log", ""}},
        {",,,", {",,,", ""}},
        {"1006 rep,5,6", {"1006 rep,5,6", ""}},
        {"\"1,5\",2", {"\"1,5\",2", ""}},
        // A number followed by words is no number either: one text.
        {"1006 repeated,2.5", {"1006 repeated,2.5", ""}},
        {"1 2,3", {"1 2,3", ""}},
        {"1-2,3", {"1-2,3", ""}},
        {"12 mg/dL,5", {"12 mg/dL,5", ""}},
        {"5\t,6", {"5\t", "6"}},  // a tab after the number is no word
        {"\"1006 repeated\",\"2.5\"", {"\"1006 repeated\",\"2.5\"", ""}},
        // Fields after the second that hold nothing but blanks are none.
        {"2.23,2.37,", {"2.23", "2.37"}},
        {" 2.23 , 2.37 , \t ", {"2.23", "2.37"}},
        {"2.23,2.37,,\x81\x40,", {"2.23", "2.37"}},
        {"\"2.23\",\"2.37\",", {"2.23", "2.37"}},
        {"\"2.23\",\"2.37\",\" \"", {"2.23", "2.37"}},
        {"2.23,,", {"2.23", ""}},
    };
    std::string file = "x,y\r\n";
    for (const auto& c : cases) file += std::string(c.line) + "\r\n";
    TempFolder dir;
    writeBytes(dir / "d.CSV", file);
    const auto r = files::readPairFile(dir / "d.CSV");
    ASSERT_EQ(r.status, PairReadStatus::Ok);
    ASSERT_EQ(r.pairs.size(), std::size(cases) + 1);
    ASSERT_EQ(r.readings.size(), r.pairs.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].line);
        const PairText& p = r.pairs[i + 1];
        EXPECT_EQ(p, cases[i].pair);
        for (const auto& [text, read] : {std::pair{p.x, r.readings[i + 1].x}, std::pair{p.y, r.readings[i + 1].y}}) {
            const numeric::ValueReading alone = numeric::readValueText(text);
            EXPECT_EQ(read.number.startsNumber, alone.number.startsNumber) << text;
            EXPECT_EQ(read.number.wholeNumber, alone.number.wholeNumber) << text;
            EXPECT_EQ(read.number.value, alone.number.value) << text;
            EXPECT_EQ(read.decimals, alone.decimals) << text;
            EXPECT_EQ(read.bytes, alone.bytes) << text;
            EXPECT_EQ(read.ascii, alone.ascii) << text;
        }
    }
}

// A stray byte that code page 932 reads as the first of two never takes the
// comma or the quote after it: the values are cut on the line's bytes, then
// each is decoded on its own.
TEST(PairFile, AByteLeadingADoubleByteCharacterMovesNoValue)
{
    TempFolder dir;
    writeBytes(dir / "d.CSV",
               "0,0\r\n"
               "a\x82,2\r\n"
               "\"a\xE6\xB8\xAC\xE5\xAE\x9A\",\"4\"\r\n"  // UTF-8 text ending in a lead byte
               "\x81\x40\"5\",6\xFC\r\n"                  // a full-width blank before the quote
               "\x81\x40\r\n");                           // a blank line
    auto r = files::readPairFile(dir / "d.CSV");
    ASSERT_EQ(r.status, PairReadStatus::Ok);
    EXPECT_EQ(r.pairs, (std::vector<PairText>{{"0", "0"},
                                              {"a\uFFFD", "2"},
                                              {"a" + files::decodeText("\xE6\xB8\xAC\xE5\xAE\x9A"), "4"},
                                              {"5", "6\uFFFD"}}));
}

TEST(PairFile, RefusesFilesThatAreNotTwoColumns)
{
    TempFolder dir;
    struct Case {
        std::string bytes;
        int columns;
        int line;
    } cases[] = {
        {"1,2,3\r\n4,5\r\n", 3, 1},         // first line with three values
        {"1,2\r\n3,4,5\r\n6,7\r\n", 3, 2},  // a later line with three
        {"1,2\r\n# a,b\r\n 3 ,a,b,\r\n", 4, 3},  // ... its first one number, whatever follows
        {"1,2\r\n\"3\",\"4,5\"\r\n", 3, 2},   // ... quoted
        // ... a field after the pair that holds more than blanks
        {"1,2\r\n2.23,2.37,x\r\n", 3, 2},
        {"1,2\r\n2.23,2.37,,5\r\n", 4, 2},
        {"1,2\r\n\"2.23\",\"2.37\",\"x\"\r\n", 3, 2},
        // the first line alike, a heading included
        {"2.23,2.37,x\r\n1,2\r\n", 3, 1},
        {"Crea enz (umol/L),Crea Jaffe (umol/L),lot\r\n1,2\r\n", 3, 1},
        {"a,b, ,x,\r\n1,2\r\n", 5, 1},
        {"\"1,5\",2\r\n", 3, 1},            // commas inside quotes count on the first line
        {"\"1,5\",2,\r\n", 4, 1},           // ... and cut its fields: the 2 is a third
        {"1\x82,2,3\r\n", 3, 1},            // a byte that leads a double-byte character hides no comma
        {"1\r\n2,3\r\n", 1, 1},             // one column
        {"\r\n1,2\r\n", 1, 1},              // empty first line
        {"", 1, 1},                         // empty file
    };
    for (const Case& c : cases) {
        writeBytes(dir / "d.CSV", c.bytes);
        auto r = files::readPairFile(dir / "d.CSV");
        EXPECT_EQ(r.status, PairReadStatus::NotTwoColumns) << c.bytes;
        EXPECT_EQ(r.columns, c.columns) << c.bytes;
        EXPECT_EQ(r.refused.number, c.line) << c.bytes;
        // The line as it stands, for the message to show.
        std::string_view line = c.bytes;
        for (int n = 1; n < c.line; ++n) line.remove_prefix(line.find("\r\n") + 2);
        EXPECT_EQ(r.refusedBytes(), line.substr(0, line.find("\r\n"))) << c.bytes;
        EXPECT_TRUE(r.pairs.empty());
    }
    auto missing = files::readPairFile(dir / "none.CSV");
    EXPECT_EQ(missing.status, PairReadStatus::NotTwoColumns);
    EXPECT_EQ(missing.columns, 1);
    EXPECT_FALSE(missing.opened);
}

// An export that ends every line in a comma: the empty field after the pair
// is no field on the first line either, which is the file's first pair or
// its heading, as it would be without the comma.
TEST(PairFile, AFirstLineEndingInBlankFieldsHoldsTwoColumns)
{
    const std::vector<PairText> six = {{"100", "1037"}, {"300", "790"}, {"500", "520"},
                                       {"700", "400"},  {"800", "310"}, {"1037", "95"}};
    std::string sixLines;
    for (const PairText& p : six) sixLines += p.x + "," + p.y + ",\r\n";
    std::vector<PairText> creatinine;
    std::string creatinineLines;
    for (int i = 0; i < 55; ++i) {
        creatinine.push_back({std::to_string(40 + 11 * i), std::to_string(37 + 11 * i + i % 7)});
        creatinineLines += creatinine.back().x + "," + creatinine.back().y + ",\r\n";
    }
    const struct {
        const char* name;
        std::string bytes;
        bool heading;                // line 1 names the columns
        std::vector<PairText> data;  // the pairs after a heading, or all of them
    } cases[] = {
        {"six pairs", sixLines, false, six},
        {"under a heading", "Crea enz (umol/L),Crea Jaffe (umol/L),\r\n" + creatinineLines, true, creatinine},
        {"a byte order mark first", "\xEF\xBB\xBF" + sixLines, false, six},
        {"the first line without its comma", "100,1037\r\n" + sixLines.substr(sixLines.find('\n') + 1), false, six},
        {"a blank third field", "a,b, \r\n" + sixLines, true, six},
        {"blanks of every kind, quoted or not", "2.23,2.37,,\t,\x81\x40,\" \",\"\"\r\n1,2\r\n", false,
         {{"2.23", "2.37"}, {"1", "2"}}},
        {"quoted values", "\"2.23\",\"2.37\",\r\n1,2\r\n", false, {{"2.23", "2.37"}, {"1", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files::firstLineColumns(c.bytes.substr(0, c.bytes.find_first_of("\r\n"))), 2);
        TempFolder dir;
        writeBytes(dir / "d.CSV", c.bytes);
        const auto r = files::readPairFile(dir / "d.CSV");
        ASSERT_EQ(r.status, PairReadStatus::Ok);
        ASSERT_EQ(r.pairs.size(), c.data.size() + (c.heading ? 1 : 0));
        EXPECT_EQ(files::isHeadingLine(r.lineBytes(0)), c.heading);
        EXPECT_EQ(std::vector<PairText>(r.pairs.begin() + (c.heading ? 1 : 0), r.pairs.end()), c.data);
        EXPECT_EQ(r.lines.front().number, 1);
    }
}

TEST(PairFile, StopsAt40000PairsAndSaysWhetherItCut)
{
    TempFolder dir;
    std::string lines;
    for (int i = 1; i <= files::MAX_PAIRS; ++i) lines += std::to_string(i) + "," + std::to_string(i * 2) + "\r\n";

    struct Case {
        std::string tail;
        bool cut;
    } cases[] = {{"", false}, {"\r\n\r\n", false}, {"40001,1\r\n", true}, {"1,2,3\r\n", true}};
    for (const Case& c : cases) {
        writeBytes(dir / "d.CSV", lines + c.tail);
        auto r = files::readPairFile(dir / "d.CSV");
        EXPECT_EQ(r.status, PairReadStatus::Ok);
        ASSERT_EQ(r.pairs.size(), 40000u);
        EXPECT_EQ(r.pairs.back(), (PairText{"40000", "80000"}));
        EXPECT_TRUE(r.limitReached);
        EXPECT_EQ(r.cut, c.cut) << c.tail;
    }
}

// The limit counts data: a heading, comments, QC markers and values missing
// are read as rows beside them but are none, so 40,000 pairs are read
// whatever stands among them, and the lines after the 40,000th are the rest.
TEST(PairFile, TheLimitCountsDataWhateverLinesStandAmongThem)
{
    TempFolder dir;
    struct Case {
        const char* name;
        std::string heading;
        int every;  // a line that is no datum after every so many pairs (0: none)
        std::string other;
    } cases[] = {
        {"a heading", "TSH_A,TSH_B\r\n", 0, ""},
        {"a heading the number rules read as values", "&HA,&HB\r\n", 0, ""},
        {"a heading with words after a number", "1006 repeated,2.5\r\n", 0, ""},
        {"comments", "", 200, "# run of the day\r\n"},
        {"QC markers", "TSH_A,TSH_B\r\n", 1000, "QC,LOW\r\n"},
        {"values missing and double-byte", "", 5000, "n.d.,5\r\n\x82\x50\x82\x51,3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.heading;
        size_t others = c.heading.empty() ? 0 : 1;
        for (int i = 1; i <= files::MAX_PAIRS; ++i) {
            bytes += std::to_string(i) + "," + std::to_string(i * 2) + "\r\n";
            if (c.every > 0 && i % c.every == 0 && i < files::MAX_PAIRS) {
                bytes += c.other;
                others += size_t(std::count(c.other.begin(), c.other.end(), '\n'));
            }
        }
        for (const std::string& tail : {std::string(), std::string("40001,1\r\n# end\r\n")}) {
            writeBytes(dir / "d.CSV", bytes + tail);
            const auto r = files::readPairFile(dir / "d.CSV");
            EXPECT_EQ(r.status, PairReadStatus::Ok);
            EXPECT_TRUE(r.limitReached);
            ASSERT_EQ(r.pairs.size(), size_t(files::MAX_PAIRS) + others);
            EXPECT_EQ(r.pairs.back(), (PairText{"40000", "80000"}));
            EXPECT_EQ(r.cut, !tail.empty());
            EXPECT_EQ(r.bytes.substr(r.restStart, r.restLength), tail);
        }
    }
}

TEST(PairFile, ProgressReportsNowAndThenAndCanCancel)
{
    TempFolder dir;
    struct Report {
        int pairs;
        std::uintmax_t bytes;
        bool operator==(const Report&) const = default;
    };
    // A short file: one report, after its last pair (its blank lines after
    // that are no pair).
    writeBytes(dir / "d.CSV", "1,2\r\n3,4\r\n5,6\r\n\r\n");
    std::vector<Report> seen;
    auto r = files::readPairFile(dir / "d.CSV", [&](const files::PairReadProgress& p) {
        seen.push_back({p.pairs, p.bytesRead});
        EXPECT_EQ(p.fileBytes, 17u);
        return true;
    });
    EXPECT_EQ(r.status, PairReadStatus::Ok);
    EXPECT_EQ(seen, (std::vector<Report>{{3, 15}}));

    // A longer one: every PROGRESS_PAIRS pairs and after the last; a
    // refusal ends the reading there, and a long line is reported on its own.
    std::string lines;
    std::vector<std::uintmax_t> ends;
    for (int i = 1; i <= 200; ++i) {
        lines += std::to_string(i) + (i == 150 ? "," + std::string(70000, ' ') + "1" : ",1") + "\r\n";
        ends.push_back(lines.size());
    }
    writeBytes(dir / "d.CSV", lines);
    seen.clear();
    r = files::readPairFile(dir / "d.CSV", [&](const files::PairReadProgress& p) {
        seen.push_back({p.pairs, p.bytesRead});
        return true;
    });
    EXPECT_EQ(r.status, PairReadStatus::Ok);
    static_assert(files::PROGRESS_PAIRS == 64);
    EXPECT_EQ(seen, (std::vector<Report>{{64, ends[63]}, {128, ends[127]}, {150, ends[149]}, {200, ends[199]}}));

    seen.clear();
    r = files::readPairFile(dir / "d.CSV", [&](const files::PairReadProgress& p) {
        seen.push_back({p.pairs, p.bytesRead});
        return p.pairs < 128;
    });
    EXPECT_EQ(r.status, PairReadStatus::Cancelled);
    EXPECT_EQ(seen.size(), 2u);
}
