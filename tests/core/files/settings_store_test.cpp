#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/files/settings_store.h"
#include "temp_folder.h"

using files::SettingsStore;
using files::VscField;
using testutil::readBytes;
using testutil::TempFolder;
using testutil::writeBytes;

namespace {

// A clock a minute ahead: every file on the disk is then settled, as a file
// written a while ago is in use.
std::int64_t minuteAhead() { return SettingsStore::wallClock() + 60'000'000'000LL; }
// A clock a minute behind: every file stays fresh, however slow the run.
std::int64_t minuteBehind() { return SettingsStore::wallClock() - 60'000'000'000LL; }

files::SettingsFields settingsWithTitle(const std::string& title)
{
    files::SettingsFields f{};
    f[VscField::AXIS_X_TITLE] = title;
    return f;
}

}  // namespace

TEST(SettingsStore, ASettledFileIsReadOnceUntilItChanges)
{
    TempFolder dir;
    const auto vsc = dir / "A.VSC";
    ASSERT_TRUE(files::writeSettingsFile(vsc, settingsWithTitle("first")));
    SettingsStore store(minuteAhead);

    EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "first");
    EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "first");
    EXPECT_EQ(store.diskReads(), 1);

    // Replaced behind the store's back (another program, an open's copy):
    // the look at the file tells, and it is read again.
    ASSERT_TRUE(files::writeSettingsFile(vsc, settingsWithTitle("second, longer")));
    EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "second, longer");
    EXPECT_EQ(store.diskReads(), 2);

    // Removed: read as missing, and that is kept until a file appears.
    std::filesystem::remove(vsc);
    EXPECT_FALSE(store.settings(vsc).found);
    EXPECT_FALSE(store.settings(vsc).found);
    EXPECT_EQ(store.diskReads(), 3);
    ASSERT_TRUE(files::writeSettingsFile(vsc, settingsWithTitle("back")));
    EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "back");
}

TEST(SettingsStore, AFreshFileIsReadOnEveryUse)
{
    // Two changes within the file system's clock step can leave the same
    // times and size: a file just written is never taken from what was kept.
    TempFolder dir;
    const auto vsc = dir / "A.VSC";
    ASSERT_TRUE(files::writeSettingsFile(vsc, settingsWithTitle("one")));
    SettingsStore store;
    EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "one");
    ASSERT_TRUE(files::writeSettingsFile(vsc, settingsWithTitle("two")));
    EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "two");
    EXPECT_EQ(store.diskReads(), 2);
}

// A command reads a fresh file once, however many of its steps need it; a
// replacement during the command still shows, and the next command reads
// the file afresh.
TEST(SettingsStore, ACommandReadsAFreshFileOnce)
{
    TempFolder dir;
    const auto vsc = dir / "A.VSC";
    ASSERT_TRUE(files::writeSettingsFile(vsc, settingsWithTitle("one")));
    SettingsStore store(minuteBehind);
    EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "one");  // before the command
    {
        SettingsStore::CommandReads command(store);
        EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "one");
        {
            SettingsStore::CommandReads inner(store);  // a command run inside another
            EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "one");
        }
        EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "one");
        EXPECT_EQ(store.diskReads(vsc), 2);

        ASSERT_TRUE(files::writeSettingsFile(vsc, settingsWithTitle("two")));
        EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "two");
        ASSERT_TRUE(store.writeSettings(vsc, settingsWithTitle("three")));
        EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "three");
        EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "three");
        EXPECT_EQ(store.diskReads(vsc), 4);
    }
    EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "three");
    EXPECT_EQ(store.diskReads(vsc), 5);
    EXPECT_EQ(store.diskReads(), 5);
}

TEST(SettingsStore, OwnWritersAreSeenAndAFailedWriteKeepsWhatWasThere)
{
    TempFolder dir;
    const auto vsc = dir / "A.VSC", hdi = dir / "A.HDI";
    SettingsStore store(minuteAhead);
    ASSERT_TRUE(store.writeSettings(vsc, settingsWithTitle("kept")));
    EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "kept");

    files::fault::failNth(files::fault::Step::Rename, 1);
    const files::WriteResult failed = store.writeSettings(vsc, settingsWithTitle("lost"));
    files::fault::clear();
    EXPECT_FALSE(failed);
    EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "kept");

    // The title file: an update through the store, then its read.
    ASSERT_TRUE(store.writeTitles(hdi, {}));
    EXPECT_EQ(store.titles(hdi).fields[0], "");
    ASSERT_TRUE(store.updateTitles(hdi, {{1, "Title"}}).write);
    EXPECT_EQ(store.titles(hdi).fields[0], "Title");
    EXPECT_EQ(store.titles(hdi).fields[0], "Title");
}

TEST(SettingsStore, OptionRowsShareOneReadAndKeepTheirEmptyValues)
{
    TempFolder dir;
    const auto seika = dir / files::ACCURACY_OPTION.file;
    SettingsStore store(minuteAhead);

    // Missing: created empty, as the option readers always have.
    EXPECT_EQ(store.option(seika, files::ACCURACY_OPTION.emptyValue), "0");
    EXPECT_TRUE(std::filesystem::exists(seika));
    EXPECT_EQ(readBytes(seika), "");
    // The file the read made, removed behind the store's back, is made again
    // by the next read.
    std::filesystem::remove(seika);
    EXPECT_EQ(store.option(seika, files::ACCURACY_OPTION.emptyValue), "0");
    EXPECT_TRUE(std::filesystem::exists(seika));
    EXPECT_EQ(store.option(seika, files::ACCURACY_OPTION_OF_RUN.emptyValue), "");

    ASSERT_TRUE(store.writeOption(seika, "1"));
    EXPECT_EQ(store.option(seika, files::ACCURACY_OPTION.emptyValue), "1");
    EXPECT_EQ(store.option(seika, files::ACCURACY_OPTION_OF_RUN.emptyValue), "1");
    const int reads = store.diskReads();
    EXPECT_EQ(store.option(seika, "0"), "1");
    EXPECT_EQ(store.diskReads(), reads);

    // A record one byte short reads as empty text, not as the empty value.
    writeBytes(dir / "SHORT", std::string(255, ' '));
    EXPECT_EQ(store.option(dir / "SHORT", "1"), "");

    const auto folderFile = dir / "F_BASYO";
    EXPECT_EQ(store.folder(folderFile), "");
    EXPECT_FALSE(std::filesystem::exists(folderFile));
    ASSERT_TRUE(store.writeFolder(folderFile, "/data/"));
    EXPECT_EQ(store.folder(folderFile), "/data/");
}

// A file kept before a command writes it comes back byte for byte, or goes
// where there was none, and what the store reads next is what it holds.
TEST(SettingsStore, AKeptFileIsPutBackByteForByteOrRemoved)
{
    TempFolder dir;
    const auto vsc = dir / "A.VSC";
    // Bytes no writer of the program writes: another editor's blanks and a
    // record before the last.
    const std::string theirs = "\"old\",\"\"\r\n \"X\" ,\"\",\"5\"\r\n\x1A";
    struct Case {
        const char* name;
        std::optional<std::string> before;  // nothing: no file
    };
    for (const Case& c : {Case{"another editor's file", theirs}, Case{"no file", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(vsc);
        if (c.before) writeBytes(vsc, *c.before);
        SettingsStore store(minuteAhead);
        const SettingsStore::Kept kept = store.keep(vsc);
        const std::string readBefore = store.settings(vsc).fields[VscField::AXIS_X_TITLE];
        ASSERT_TRUE(store.writeSettings(vsc, settingsWithTitle("written")));
        EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], "written");
        EXPECT_TRUE(store.putBack(kept));
        EXPECT_EQ(files::readAllBytes(vsc), c.before);
        EXPECT_EQ(store.settings(vsc).fields[VscField::AXIS_X_TITLE], readBefore);
        EXPECT_EQ(store.settings(vsc).found, c.before.has_value());
        // Put back again: nothing left to do.
        EXPECT_TRUE(store.putBack(kept));
        EXPECT_EQ(files::readAllBytes(vsc), c.before);
    }
}
