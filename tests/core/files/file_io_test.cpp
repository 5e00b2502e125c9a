/*
 * Runs the file helpers on real files, each test in its own TempFolder: finding side files,
 * replacing, comparing and copying. Failures are provoked by permissions, a size limit, a missing
 * path or an injected fault. Where a target existed before, its old bytes must still stand
 * afterwards; counting the folder's entries shows whether a temporary file stayed behind.
 */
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
    // Blanks around the stem do not count, and data.vsc answers for Data.VSC while no exact name
    // exists.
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
    // Without write permission on the folder no entry can be created or renamed in it, though its
    // files can still be read.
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
    // The folder stays writable, so a rename over the file would succeed; the refusal has to come
    // from the file's own permissions.
    fs::permissions(dir / "d.CSV", fs::perms::owner_read);
    EXPECT_FALSE(files::replaceFile(dir / "d.CSV", "new"));
    EXPECT_EQ(readBytes(dir / "d.CSV"), "old\r\n");
}

TEST(FileIo, WriteFailingHalfwayKeepsTheOldFile)
{
    // A file-size limit makes the write fail part way, even for the superuser.
    TempFolder dir;
    writeBytes(dir / "d.CSV", "old\r\n");
    // A padded line is 27 columns and CR LF, 29 bytes, so 1000 pairs make 29,000 bytes, far over
    // the 4096 allowed below.
    std::vector<files::PairText> pairs(1000, {"1", "2"});

    // Passing the size limit raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write return an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit drops: an ordinary process can raise it again up to the hard limit, but
    // never a lowered hard limit.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto w = files::writePaddedPairFile(dir / "d.CSV", pairs);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler belong to the whole process, so both are put back before any check can
    // write or fail.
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

// Files compared and copied piece by piece: a difference in any piece, the
// last one too, tells them apart, and a copy is byte for byte however many
// pieces it takes. A source that cannot be read leaves the target as it was.
TEST(FileIo, FilesAreComparedAndCopiedInPieces)
{
    TempFolder dir;
    std::string big(200'001, ',');
    // Puts a different byte at every 997th place: 0 at 0, 244 at 997, 237 at 1994. Zero bytes and
    // bytes above 127 must survive too.
    for (size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>(i % 251);
    std::string lastDiffers = big;
    // The sizes stay equal, so only reading to the very last byte tells the two apart.
    lastDiffers.back() = '"';
    const struct {
        std::string a, b;
        bool same;
    } pairs[] = {
        {big, big, true}, {"", "", true}, {big, lastDiffers, false}, {big, big.substr(0, big.size() - 1), false},
        {"x", "", false},
    };
    for (const auto& p : pairs) {
        writeBytes(dir / "a", p.a);
        writeBytes(dir / "b", p.b);
        EXPECT_EQ(files::sameBytes(dir / "a", dir / "b"), p.same) << p.a.size() << " / " << p.b.size();
        // The same question of a file and bytes held.
        EXPECT_EQ(files::holdsBytes(dir / "a", p.b), p.same) << p.a.size() << " / " << p.b.size();
    }
    // Compared with no bytes at all, a missing file must still not pass for an empty one.
    EXPECT_FALSE(files::holdsBytes(dir / "missing", ""));
    EXPECT_FALSE(files::holdsBytes(dir.path(), ""));
    EXPECT_FALSE(files::sameBytes(dir / "a", dir / "missing"));
    EXPECT_FALSE(files::sameBytes(dir / "missing", dir / "missing"));
    EXPECT_FALSE(files::sameBytes(dir.path(), dir.path()));  // a folder is no file

    writeBytes(dir / "a", big);
    writeBytes(dir / "b", "old");
    ASSERT_TRUE(files::copyFile(dir / "a", dir / "b"));
    EXPECT_EQ(readBytes(dir / "b"), big);
    EXPECT_TRUE(files::canReadFile(dir / "b"));

    EXPECT_FALSE(files::canReadFile(dir / "missing"));
    const files::WriteResult failed = files::copyFile(dir / "missing", dir / "b");
    EXPECT_FALSE(failed);
    // The result names the target, even though it is the source that cannot be read.
    EXPECT_EQ(failed.path, dir / "b");
    EXPECT_EQ(readBytes(dir / "b"), big);
    files::fault::failNth(files::fault::Step::Write, 1);
    EXPECT_FALSE(files::copyFile(dir / "a", dir / "c"));
    files::fault::clear();
    EXPECT_FALSE(fs::exists(dir / "c"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);  // no temp left
}
