#include <gtest/gtest.h>

#include "core/files/file_io.h"
#include "core/files/pair_file.h"
#include "temp_folder.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using testutil::readBytes;
using testutil::TempFolder;
using testutil::writeBytes;

namespace fs = std::filesystem;

TEST(FileIo, SideFilesAreFoundWhateverTheCase)
{
    TempFolder dir;
    const std::string stem = (dir / "Data").string();
    EXPECT_EQ(files::sideFilePath(stem, ".VSC"), fs::path(stem + ".VSC"));  // none yet: the capital name
    writeBytes(dir / "data.vsc", "x");
    EXPECT_EQ(files::sideFilePath(" " + stem + " ", ".VSC"), dir / "data.vsc");
    writeBytes(dir / "Data.VSC", "y");
    EXPECT_EQ(files::sideFilePath(stem, ".VSC"), dir / "Data.VSC");  // the exact name first
    fs::create_directory(dir / "Data.HDI");                          // a folder is no file
    EXPECT_FALSE(files::findFileNoCase(dir / "DATA.HDI"));
    EXPECT_EQ(files::sideFilePath("", ".VSC"), fs::path(".VSC"));
}

TEST(FileIo, ReplacingLeavesNoTemporaryFiles)
{
    TempFolder dir;
    writeBytes(dir / "t", "old");
    fs::permissions(dir / "t", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(files::replaceFile(dir / "t", "new"));
    EXPECT_EQ(readBytes(dir / "t"), "new");
    EXPECT_EQ(fs::status(dir / "t").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(FileIo, FailedWriteInAReadOnlyFolderKeepsTheOldFile)
{
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
    TempFolder dir;
    writeBytes(dir / "d.CSV", "old\r\n");
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto w = files::writePaddedPairFile(dir / "d.CSV", {{"1", "2"}});
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_FALSE(w);
    EXPECT_EQ(w.path, dir / "d.CSV");
    EXPECT_FALSE(w.message.empty());
    EXPECT_EQ(readBytes(dir / "d.CSV"), "old\r\n");
}

TEST(FileIo, AReadOnlyFileIsNotReplaced)
{
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    TempFolder dir;
    writeBytes(dir / "d.CSV", "old\r\n");
    fs::permissions(dir / "d.CSV", fs::perms::owner_read);
    EXPECT_FALSE(files::replaceFile(dir / "d.CSV", "new"));
    EXPECT_EQ(readBytes(dir / "d.CSV"), "old\r\n");
}

TEST(FileIo, WriteFailingHalfwayKeepsTheOldFile)
{
    // A file-size limit makes the write fail part way, even for the superuser.
    TempFolder dir;
    writeBytes(dir / "d.CSV", "old\r\n");
    std::vector<files::PairText> pairs(1000, {"1", "2"});

    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto w = files::writePaddedPairFile(dir / "d.CSV", pairs);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(w);
    EXPECT_EQ(w.path, dir / "d.CSV");
    EXPECT_EQ(readBytes(dir / "d.CSV"), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // no temp left
}

TEST(FileIo, WritingIntoAMissingFolderFails)
{
    TempFolder dir;
    auto w = files::replaceFile(dir / "no" / "f", "x");
    EXPECT_FALSE(w);
    EXPECT_TRUE(w.error);
}
