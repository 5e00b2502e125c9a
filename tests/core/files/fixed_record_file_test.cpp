#include <gtest/gtest.h>

#include "core/files/fixed_record_file.h"
#include "temp_folder.h"

using files::FixedReadStatus;
using files::FolderFile;
using files::OptionFile;
using testutil::readBytes;
using testutil::TempFolder;
using testutil::writeBytes;

TEST(OptionFile, WrittenRecordIsValueBlanksThenZeroBytes)
{
    TempFolder dir;
    ASSERT_TRUE(OptionFile::write(dir / "NYUURYOKU", "1"));
    EXPECT_EQ(readBytes(dir / "NYUURYOKU"), "1" + std::string(19, ' ') + std::string(236, '\0'));

    // Overwriting a longer file keeps its tail.
    writeBytes(dir / "X", std::string(300, 'z'));
    ASSERT_TRUE(OptionFile::write(dir / "X", "0"));
    const std::string x = readBytes(dir / "X");
    ASSERT_EQ(x.size(), 300u);
    EXPECT_EQ(x.substr(0, 21), "0" + std::string(19, ' ') + '\0');
    EXPECT_EQ(x.substr(256), std::string(44, 'z'));
}

TEST(OptionFile, LongValuesAreCutWithoutSplittingACharacter)
{
    TempFolder dir;
    ASSERT_TRUE(OptionFile::write(dir / "O", "123456789012345678901234"));
    EXPECT_EQ(readBytes(dir / "O").substr(0, 20), "12345678901234567890");
    ASSERT_TRUE(OptionFile::write(dir / "O", "1234567890123456789計"));
    EXPECT_EQ(readBytes(dir / "O").substr(0, 20), "1234567890123456789 ");
    EXPECT_EQ(OptionFile::read(dir / "O", "d"), "1234567890123456789");
}

TEST(OptionFile, ReadingFollowsTheFileState)
{
    TempFolder dir;
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nothing: no file
        FixedReadStatus status;
        std::string value;
    } cases[] = {
        {"missing", std::nullopt, FixedReadStatus::Empty, "dflt"},  // created empty, then the default
        {"empty", std::string(), FixedReadStatus::Empty, "dflt"},
        {"short", std::string(100, '1'), FixedReadStatus::Short, ""},
        {"blanks", "  1" + std::string(17, ' ') + std::string(236, '\0'), FixedReadStatus::Value, "1"},
        {"wide",
         "\x81\x40"
         "2" +
             std::string(17, ' ') + std::string(236, '\0'),
         FixedReadStatus::Value, "2"},
    };
    for (const Case& c : cases) {
        if (c.bytes) writeBytes(dir / c.name, *c.bytes);
        auto r = files::readFixedRecord(dir / c.name, files::OPTION_FILE_LAYOUT, "dflt", true);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.value, c.value) << c.name;
    }
    EXPECT_TRUE(files::fileExists(dir / "missing"));
    EXPECT_EQ(std::filesystem::file_size(dir / "missing"), 0u);

    // A file that cannot be opened gives an empty value, not the default.
    auto r = files::readFixedRecord(dir / "no_folder" / "X", files::OPTION_FILE_LAYOUT, "dflt", true);
    EXPECT_EQ(r.status, FixedReadStatus::CannotOpen);
    EXPECT_EQ(r.value, "");
}

TEST(FolderFile, RecordIs2000BlankPaddedBytes)
{
    TempFolder dir;
    EXPECT_EQ(FolderFile::read(dir / "F_BASYO"), "");
    EXPECT_FALSE(files::fileExists(dir / "F_BASYO"));
    ASSERT_TRUE(FolderFile::write(dir / "F_BASYO", "/home/user/データ/"));
    const std::string bytes = readBytes(dir / "F_BASYO");
    ASSERT_EQ(bytes.size(), 2000u);
    EXPECT_EQ(bytes.find_first_not_of(' ', 20), std::string::npos);
    EXPECT_EQ(FolderFile::read(dir / "F_BASYO"), "/home/user/データ/");

    ASSERT_TRUE(FolderFile::write(dir / "F_BASYO", std::string(2100, 'a')));
    EXPECT_EQ(readBytes(dir / "F_BASYO"), std::string(2000, 'a'));

    // A folder kept through a zero byte names none: none is remembered.
    std::string zero = "\xFF/home/a%00b/";
    zero.resize(2000, ' ');
    testutil::writeBytes(dir / "F_BASYO", zero);
    EXPECT_EQ(FolderFile::read(dir / "F_BASYO"), "");
}

// Every folder name reads back as it was stored: the names code page 932
// holds in its bytes, as the folder file has always held them, any other
// (a letter it lacks, the wave dash another system writes, a name in another
// code page's bytes) as its own bytes.
TEST(FolderFile, EveryFolderNameReadsBackAsItWasStored)
{
    TempFolder dir;
    const struct {
        std::string folder;
        bool codePage932;  // stored as code page 932 text, as always
    } cases[] = {
        {"/home/user/plain/", true},
        {"/home/user/測定 data/", true},
        {"/home/user/ﾃﾞｰﾀ/", true},
        {"/home/user/résultats/", false},
        {"/home/user/Übung/", false},
        {"/home/user/\xE3\x80\x9C波/", false},  // U+301C: code page 932 reads its bytes back as U+FF5E
        {"/home/user/r\xE9sultats/", false},    // Latin-1 bytes, no UTF-8
        {"/home/user/a\"b/", false},
        {"/home/user/end \xE3\x80\x80", false},  // ends in a full-width blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ASSERT_TRUE(FolderFile::write(dir / "F_BASYO", c.folder));
        const std::string bytes = readBytes(dir / "F_BASYO");
        EXPECT_EQ(bytes.size(), 2000u);
        if (c.codePage932) {
            const std::string text = files::encodeText(c.folder);
            EXPECT_EQ(bytes, text + std::string(2000 - text.size(), ' '));
        }
        EXPECT_EQ(FolderFile::read(dir / "F_BASYO"), c.folder);
    }
}
