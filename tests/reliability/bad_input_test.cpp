// Hostile input and odd disks at the level of the readers, writers and
// number rules.
#include <gtest/gtest.h>

#include "support/wait.h"

#include "core/files/export_file.h"
#include "core/files/file_io.h"
#include "core/files/pair_file.h"
#include "core/files/temp_folder.h"
#include "core/numeric/rounding.h"
#include "core/stats/calculation.h"

#include <cmath>
#include <limits>
#include <sys/stat.h>

namespace fs = std::filesystem;
using testutil::readBytes;
using testutil::TempFolder;
using testutil::writeBytes;

TEST(BadInput, AByteOrderMarkIsNoPartOfTheFirstValue)
{
    TempFolder dir;
    writeBytes(dir / "bom.CSV",
               "\xEF\xBB\xBF"
               "1,2\r\n3,4\r\n5,6\r\n");
    const files::PairReadResult r = files::readPairFile(dir / "bom.CSV");
    ASSERT_EQ(r.status, files::PairReadStatus::Ok);
    EXPECT_EQ(r.pairs, (std::vector<files::PairText>{{"1", "2"}, {"3", "4"}, {"5", "6"}}));
    EXPECT_EQ(files::readFirstLine(dir / "bom.CSV")->bytes,
              "\xEF\xBB\xBF"
              "1,2");
}

TEST(BadInput, APipeOrAMissingFileIsNeverWaitedOnAndReadsAsUnreadable)
{
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.CSV").c_str(), 0600), 0);
    // Without a writer, a blocking open would never return.
    korvel::testing::returnsWithinBound("a read of a pipe without a writer", [&] {
        EXPECT_FALSE(files::readAllBytes(dir / "pipe.CSV").has_value());
        EXPECT_FALSE(files::readFirstLine(dir / "pipe.CSV").has_value());
        EXPECT_FALSE(files::readPairFile(dir / "pipe.CSV").opened);
    });
    EXPECT_FALSE(files::readPairFile(dir / "gone.CSV").opened);
    EXPECT_FALSE(files::readFirstLine(dir.path()));  // a folder
}

TEST(BadInput, AFirstLineIsReadNoFurtherThanAnyDataLineCanReach)
{
    TempFolder dir;
    constexpr size_t limit = files::FIRST_LINE_LIMIT;
    const struct {
        const char* name;
        std::string bytes;
        size_t length;  // of the line given back
        bool tooLong;
    } cases[] = {
        {"empty", "", 0, false},
        {"no line end", "1,2", 3, false},
        {"CR alone", "1,2\r3,4", 3, false},
        {"at the limit", std::string(limit, 'x') + "\r\n1,2\r\n", limit, false},
        {"one beyond", std::string(limit + 1, 'x') + "\r\n", limit, true},
        // The line end only in a later chunk of the reading.
        {"line end far on", std::string(200000, 'x') + "\n1,2\n", limit, true},
        {"no line end at all", std::string(3 << 20, '\0'), limit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir / "f.CSV", c.bytes);
        const auto line = files::readFirstLine(dir / "f.CSV");
        ASSERT_TRUE(line);
        EXPECT_EQ(line->bytes, c.bytes.substr(0, c.length));
        EXPECT_EQ(line->tooLong, c.tooLong);
    }
}

TEST(BadInput, WritingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink)
{
    TempFolder dir;
    fs::create_directories(dir / "real");
    writeBytes(dir / "real" / "d.CSV", "old\r\n");
    fs::create_symlink("real/d.CSV", dir / "rel.CSV");       // relative
    fs::create_symlink(dir / "rel.CSV", dir / "chain.CSV");  // a link to a link
    for (const char* link : {"rel.CSV", "chain.CSV"}) {
        SCOPED_TRACE(link);
        const files::WriteResult w = files::writePaddedPairFile(dir / link, {{"1", "2"}});
        ASSERT_TRUE(w);
        EXPECT_EQ(w.path, dir / link);  // reported as the name the user chose
        EXPECT_TRUE(fs::is_symlink(dir / link));
        EXPECT_EQ(readBytes(dir / "real" / "d.CSV"), files::paddedPairLine("1", "2"));
        writeBytes(dir / "real" / "d.CSV", "old\r\n");
    }
    // No temporary file left beside the link or the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

// Links that never end (a loop, or a chain longer than the system follows)
// lead to no file: the write fails as opening the name would, and every link
// stays. A chain as long as the system follows still reaches its file.
TEST(BadInput, WritingThroughLinksThatNeverEndFailsAndKeepsTheLinks)
{
    TempFolder dir;
    writeBytes(dir / "d.CSV", "old\r\n");
    // A chain of `links` links from "<name>0.CSV" to d.CSV.
    const auto chain = [&](const std::string& name, int links) {
        for (int i = 0; i < links; ++i)
            fs::create_symlink(i + 1 == links ? "d.CSV" : name + std::to_string(i + 1) + ".CSV",
                               dir / (name + std::to_string(i) + ".CSV"));
        return name + "0.CSV";
    };
    fs::create_symlink("loop2.CSV", dir / "loop.CSV");
    fs::create_symlink("loop.CSV", dir / "loop2.CSV");
    struct Case {
        std::string name;
        bool written;
    };
    const Case cases[] = {
        {"loop.CSV", false},
        {chain("long", 41), false},
        {chain("known", 40), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const files::WriteResult w = files::writePaddedPairFile(dir / c.name, {{"1", "2"}});
        EXPECT_EQ(bool(w), c.written);
        EXPECT_EQ(w.error, c.written ? std::error_code() : std::make_error_code(std::errc::too_many_symbolic_link_levels));
        EXPECT_EQ(readBytes(dir / "d.CSV"), c.written ? files::paddedPairLine("1", "2") : "old\r\n");
        writeBytes(dir / "d.CSV", "old\r\n");
    }
    // Every link is still a link, and no temporary file is left.
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(fs::is_symlink(e.symlink_status()), e.path().filename() != "d.CSV") << e.path();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2 + 41 + 40 + 1);
}

TEST(BadInput, NamesUpToTheSystemsLimitCanBeWritten)
{
    TempFolder dir;
    for (size_t len : {243u, 250u, 255u}) {
        const fs::path p = dir / (std::string(len - 4, 'n') + ".CSV");
        writeBytes(p, "old");
        EXPECT_TRUE(files::writePaddedPairFile(p, {{"1", "2"}})) << len;
        EXPECT_EQ(readBytes(p), files::paddedPairLine("1", "2"));
    }
}

TEST(BadInput, ExportCellsAreQuotedAndFormulasNeutralised)
{
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        {"12.5", "12.5"},
        {"-1.5", "-1.5"},  // numbers, negative ones included, stay numbers
        {"+3", "+3"},
        {"-1E-3", "-1E-3"},
        {" Method A ", "Method A"},
        {"=1+1", "'=1+1"},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"+cmd", "'+cmd"},
        {"-", "'-"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(files::exportCell(c.text), c.cell) << c.text;

    // A title with commas keeps every later cell in its column.
    const std::string t = files::exportText("a,b,c", "Y", {{"1", "=1+1"}});
    EXPECT_NE(t.find("     , No. ,\"a,b,c\",Y, \r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("     , 1 ,1,'=1+1, \r\n"), std::string::npos) << t;
}

TEST(BadInput, RoundingHugeValuesGivesTheEndsOfTheRange)
{
    constexpr long long lo = std::numeric_limits<long long>::min();
    constexpr long long hi = std::numeric_limits<long long>::max();
    EXPECT_EQ(numeric::roundHalfEven(1e300), hi);
    EXPECT_EQ(numeric::roundHalfEven(-1e300), lo);
    EXPECT_EQ(numeric::roundHalfEven(std::numeric_limits<double>::infinity()), hi);
    EXPECT_EQ(numeric::roundHalfEven(std::nan("")), lo);
    EXPECT_EQ(numeric::roundHalfEven(-9223372036854775808.0), lo);
    EXPECT_EQ(numeric::roundHalfEven(2.5), 2);
    EXPECT_EQ(numeric::roundHalfEven(-3.5), -4);
}

TEST(BadInput, ACalculationThatOverflowsIsNoCompletedOne)
{
    const std::vector<double> x = {-1e308, 1, 2, 3, 4};
    const std::vector<double> y = {1, 2, 3, -1e308, 4};
    const stats::Calculation c = stats::calculate(x, y, "1.00", false);
    EXPECT_EQ(c.outcome, stats::CalcOutcome::NotFinite);
    // Values within the limits still complete.
    const std::vector<double> x2 = {-999999, 1, 2, 3, 999999};
    const std::vector<double> y2 = {1, -999999, 3, 999999, 4};
    EXPECT_EQ(stats::calculate(x2, y2, "1.00", false).outcome, stats::CalcOutcome::Completed);
}
