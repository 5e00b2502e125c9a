#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <limits>

#include "failing_allocation.h"
#include "core/files/settings_store.h"
#include "core/files/snapshot.h"
#include "core/numeric/text.h"
#include "temp_folder.h"

using files::PairText;
using testutil::readBytes;
using testutil::TempFolder;
using testutil::writeBytes;
using F = files::VscField;

namespace {

struct Opened {
    TempFolder dir;
    std::filesystem::path sys = dir / "SYS_F";
    std::string stem;
    std::vector<PairText> pairs = {{"1.5", "2"}, {"3", "4"}};
    files::SettingsFields settings{};

    explicit Opened(const std::string& folder = "DATA_F") : stem((dir / folder / "abc").string())
    {
        std::filesystem::create_directories(sys);
        std::filesystem::create_directories(dir / folder);
        settings[F::AXIS_X_TITLE] = "X title";
        settings[F::MAIN_DIVISIONS] = "2";
        settings[F::PRECISION_LIMIT] = "0.5";
    }
    // The files as opened: LF-only lines, quoted and padded values, a side
    // file with a second record. Reading them loses all of that.
    std::string csvBytes = " 1.5 ,\"2\"\n3,  4\n";
    std::string vscBytes = "\"first\"\r\n\"X title\",\"\",\"\",\"\",\"\",\"\",\"2\"\r\n";
    // A title file as an editor left it: the levels and a page title, no
    // end-of-file byte.
    std::string hdiBytes = "\"Page\",\"\",\"5.7\",\"6.5\",\"8.0\"\n";

    std::filesystem::path csv() const { return stem + ".CSV"; }
    std::filesystem::path vsc() const { return stem + ".VSC"; }
    std::filesystem::path hdi() const { return stem + ".HDI"; }
    void take(bool withSettings = true, bool cut = false, bool withTitles = true)
    {
        writeBytes(csv(), csvBytes);
        if (withSettings) writeBytes(vsc(), vscBytes);
        if (withTitles) writeBytes(hdi(), hdiBytes);
        ASSERT_TRUE(files::takeSnapshots(sys, stem, csv(), pairs,
                                         withSettings ? std::optional(settings) : std::nullopt, cut));
        // The user then works on: the files change after the snapshot.
        writeBytes(csv(), " changed    , 1            \r\n");
        writeBytes(vsc(), "\"changed\"\r\n\x1A");
        if (withTitles) writeBytes(hdi(), "\"\",\"\",\"\",\"7.0\",\"8.0\"\r\n\x1A");
    }
};

// Where a side file the data set did not have is not the question: any file
// there counts as the session's own.
const files::WrittenThisSession ownEveryWrite = [](const std::filesystem::path&) { return true; };

}  // namespace

TEST(Snapshot, TakenFormsAreOneRecordPerPairAndOneSettingsRecord)
{
    Opened o;
    o.take();
    EXPECT_EQ(readBytes(o.sys / "DATA_01"), "\"1.5\",\"2\"\r\n\"3\",\"4\"\r\n\x1A");
    auto s = files::readSettingsSnapshot(o.sys);
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, o.settings);

    // A text of double-byte characters or with a quote anywhere among the
    // pairs: every record as the record writer stores it, in code page 932.
    const std::string plain = "\"1.5\",\"2\"\r\n";
    for (const PairText& odd : {PairText{"７", "5"}, PairText{"5", "a\"b"}, PairText{"a\r\nb", ""}}) {
        o.pairs = {{"1.5", "2"}, odd, {"1.5", "2"}};
        o.take();
        EXPECT_EQ(readBytes(o.sys / "DATA_01"),
                  plain + files::encodeText(files::formatRecord({odd.x, odd.y})) + plain + "\x1A")
            << odd.x << "," << odd.y;
        const auto back = files::readPairSnapshot(o.sys);
        ASSERT_TRUE(back);
        EXPECT_EQ((*back)[0], (PairText{"1.5", "2"}));
    }
}

TEST(Snapshot, RestoreWritesBothFilesBackForTheSameStem)
{
    Opened o;
    o.take();
    auto r = files::restoreFromSnapshots(o.sys, "  " + o.stem + " ", ownEveryWrite);
    EXPECT_TRUE(r.pairsWritten);
    EXPECT_TRUE(r.settingsWritten);
    EXPECT_TRUE(r.titlesWritten);
    EXPECT_EQ(r.mainDivisions, "2");
    EXPECT_TRUE(r.failures.empty());
    // Byte for byte as they were opened.
    EXPECT_EQ(readBytes(o.csv()), o.csvBytes);
    EXPECT_EQ(readBytes(o.vsc()), o.vscBytes);
    EXPECT_EQ(readBytes(o.hdi()), o.hdiBytes);
    // The snapshots are only read.
    EXPECT_TRUE(files::readPairSnapshot(o.sys));
}

// The snapshots know their data set by its path whatever its folder is
// called; a path code page 932 holds is kept in the origin as it always was.
TEST(Snapshot, RestoreWritesBothFilesBackWhateverTheFolderIsCalled)
{
    for (const std::string folder : {"résultats", "Übung", "測定 data", "\xE3\x80\x9C", "r\xE9sultats", "plain"}) {
        SCOPED_TRACE(folder);
        Opened o(folder);
        o.take();
        const auto origin = files::readSnapshotOrigin(o.sys);
        ASSERT_TRUE(origin);
        EXPECT_EQ(origin->stem, o.stem);
        EXPECT_EQ(origin->dataFilePath, o.csv().string());
        if (folder == "測定 data" || folder == "plain") {
            EXPECT_EQ(readBytes(o.sys / files::SNAPSHOT_ORIGIN_NAME),
                      files::encodeText("\"" + o.stem + "\",\"" + o.csv().string() + "\",\"1\",\"1\",\"0\",\"1\",\"0\"\r\n") +
                          "\x1A");
        }
        const files::RestoreOutcome r = files::restoreFromSnapshots(o.sys, o.stem, ownEveryWrite);
        EXPECT_TRUE(r.pairsWritten && r.settingsWritten && r.titlesWritten);
        EXPECT_EQ(readBytes(o.csv()), o.csvBytes);
        EXPECT_EQ(readBytes(o.vsc()), o.vscBytes);
        EXPECT_EQ(readBytes(o.hdi()), o.hdiBytes);
    }
}

// An origin whose data file path holds a zero byte names no data file: the
// system would read the name only up to it. Nothing is given back.
TEST(Snapshot, AnOriginPathThroughAZeroByteBindsNoDataSet)
{
    Opened o;
    o.take();
    writeBytes(o.sys / files::SNAPSHOT_ORIGIN_NAME,
               "\"" + o.stem + "\",\"\xFF" + o.stem + ".CSV%00.VSC\",\"1\",\"1\",\"0\"\r\n\x1A");
    EXPECT_FALSE(files::readSnapshotOrigin(o.sys));
    const files::RestoreOutcome r = files::restoreFromSnapshots(o.sys, o.stem, ownEveryWrite);
    EXPECT_TRUE(r.notTaken);
    EXPECT_FALSE(r.pairsWritten || r.settingsWritten);
    EXPECT_EQ(readBytes(o.csv()), " changed    , 1            \r\n");
}

// Memory running out at any point of a restore: every file that was not
// given back is named by a failure, except while the record of what the
// snapshots were taken for is being read (an unreadable record is one that
// is not there, and then nothing at all is restored).
TEST(Snapshot, ARestoreThatStopsHalfWayNamesWhatItDidNotGiveBack)
{
    long unknown = 0;
    {
        Opened o;
        o.take();
        unknown = testutil::allocationsOf([&] {
            (void)numeric::trim(o.stem);
            (void)files::readSnapshotOrigin(o.sys);
        });
    }
    for (long n = 1;; ++n) {
        Opened o;
        o.take();
        const std::string csvChanged = readBytes(o.csv()), vscChanged = readBytes(o.vsc()),
                          hdiChanged = readBytes(o.hdi());
        testutil::failAllocation(n);
        const files::RestoreOutcome r = files::restoreFromSnapshots(o.sys, o.stem, ownEveryWrite);
        const bool failed = testutil::allocationFailed();
        const std::string csv = readBytes(o.csv()), vsc = readBytes(o.vsc()), hdi = readBytes(o.hdi());
        if (!failed) {  // past the restore's last allocation
            EXPECT_TRUE(r.pairsWritten && r.settingsWritten && r.titlesWritten && r.failures.empty());
            EXPECT_GT(n, unknown);
            break;
        }
        const auto named = [&](const std::filesystem::path& p) {
            return std::any_of(r.failures.begin(), r.failures.end(),
                               [&](const files::WriteResult& f) { return f.path == p && !f.message.empty(); });
        };
        if (n <= unknown && r.failures.empty()) {
            EXPECT_EQ(csv, csvChanged) << n;
            EXPECT_EQ(vsc, vscChanged) << n;
            EXPECT_EQ(hdi, hdiChanged) << n;
            continue;
        }
        if (csv != o.csvBytes) {
            EXPECT_FALSE(r.pairsWritten) << n;
            EXPECT_TRUE(named(o.csv()) || named(o.sys)) << n;
        }
        if (vsc != o.vscBytes) {
            EXPECT_FALSE(r.settingsWritten) << n;
            EXPECT_TRUE(named(o.vsc()) || named(o.sys)) << n;
        }
        if (r.pairsWritten) {
            EXPECT_EQ(csv, o.csvBytes) << n;
        }
        if (hdi != o.hdiBytes) {
            EXPECT_FALSE(r.titlesWritten) << n;
            EXPECT_TRUE(named(o.hdi()) || named(o.sys)) << n;
        }
        if (r.settingsWritten) {
            EXPECT_EQ(vsc, o.vscBytes) << n;
        }
        if (r.titlesWritten) {
            EXPECT_EQ(hdi, o.hdiBytes) << n;
        }
    }
}

TEST(Snapshot, RestoreTouchesNothingForAnotherOrEmptyStem)
{
    Opened o;
    o.take();
    for (std::string stem : {std::string(), o.stem + "2", (o.dir / "abc").string()}) {
        auto r = files::restoreFromSnapshots(o.sys, stem, ownEveryWrite);
        EXPECT_FALSE(r.pairsWritten);
        EXPECT_FALSE(r.settingsWritten);
    }
    EXPECT_EQ(readBytes(o.vsc()), "\"changed\"\r\n\x1A");
}

TEST(Snapshot, WhatIsNeverWrittenBack)
{
    {  // a load cut at the limit: the settings come back, the pairs do not
        Opened o;
        o.take(true, true);
        auto r = files::restoreFromSnapshots(o.sys, o.stem, ownEveryWrite);
        EXPECT_FALSE(r.pairsWritten);
        EXPECT_TRUE(r.settingsWritten);
    }
    {  // a data file gone before its bytes were kept: never written from the pairs
        Opened o;
        ASSERT_TRUE(files::takeSnapshots(o.sys, o.stem, o.csv(), o.pairs, std::nullopt, false));
        writeBytes(o.csv(), "9,9\r\n");
        auto r = files::restoreFromSnapshots(o.sys, o.stem, ownEveryWrite);
        EXPECT_FALSE(r.pairsWritten);
        EXPECT_EQ(readBytes(o.csv()), "9,9\r\n");
    }
    {  // files that still hold their bytes are not written at all
        Opened o;
        o.take();
        writeBytes(o.csv(), o.csvBytes);
        writeBytes(o.vsc(), o.vscBytes);
        // A second name for each: a replaced file would no longer share it.
        std::filesystem::create_hard_link(o.csv(), o.dir / "csv.link");
        std::filesystem::create_hard_link(o.vsc(), o.dir / "vsc.link");
        auto r = files::restoreFromSnapshots(o.sys, o.stem, ownEveryWrite);
        EXPECT_TRUE(r.pairsWritten && r.settingsWritten);
        EXPECT_EQ(std::filesystem::hard_link_count(o.csv()), 2u);
        EXPECT_EQ(std::filesystem::hard_link_count(o.vsc()), 2u);
    }
    {  // a side file whose X title was empty is still restored
        Opened o;
        o.settings[F::AXIS_X_TITLE] = "";
        o.take();
        EXPECT_TRUE(files::restoreFromSnapshots(o.sys, o.stem, ownEveryWrite).settingsWritten);
    }
}

// The two side files of a data set, each written as the session's store
// writes it (or another copy of the program's, `theirs`).
struct SideFile {
    const char* name;
    std::filesystem::path (Opened::*path)() const;
    bool files::RestoreOutcome::*written;
    bool files::RestoreOutcome::*removed;
    bool files::RestoreOutcome::*notRemoved;
    files::WriteResult (*write)(files::SettingsStore&, const Opened&, bool theirs);
};
const SideFile kSideFiles[] = {
    {"settings", &Opened::vsc, &files::RestoreOutcome::settingsWritten, &files::RestoreOutcome::settingsRemoved,
     &files::RestoreOutcome::settingsNotRemoved,
     [](files::SettingsStore& store, const Opened& o, bool theirs) {
         files::SettingsFields f = o.settings;
         if (theirs) f[F::AXIS_X_TITLE] = "their title";
         return store.writeSettings(o.vsc(), f);
     }},
    {"titles", &Opened::hdi, &files::RestoreOutcome::titlesWritten, &files::RestoreOutcome::titlesRemoved,
     &files::RestoreOutcome::titlesNotRemoved,
     [](files::SettingsStore& store, const Opened& o, bool theirs) {
         files::TitleFields t{};
         t[3] = theirs ? "6.0" : "7.0";
         return store.writeTitles(o.hdi(), t);
     }},
};

// A data set opened without a side file loses the one the session made, and
// only then: not when a side file was there unread, nor once the snapshots
// are void, nor when anyone else has written the file since the session's
// last write (another copy of the program saving its work, the user copying
// a file in) or the session wrote none; a removal that fails leaves the file
// and says so. The settings and the title file alike.
//
// Someone else's write is told by either of two things. A look at the file
// (which file it is, its size and times) tells a file written again with the
// very bytes the session left: another copy saving the same settings, the
// user copying back a file the session's write matched. The bytes tell a
// copy over the file in place, same length, on a disk whose clock did not
// move between the session's write and the copy, where the look sees nothing.
TEST(Snapshot, ASideFileMadeSinceAnOpenWithoutOneIsRemoved)
{
    enum class Since { Nothing, AnotherCopySaves, AnotherCopySavesTheSame, CopiedIn, CopiedInTheSameKeepingItsTime };
    const struct {
        const char* what;
        bool thereUnread;    // a side file was there that the open could not read
        bool sessionWrites;  // the session writes the side file after the open
        Since since;         // what becomes of it after the session's last write
        bool voided;
        bool removalFails;
        bool removed;
        // The disk's clock stands still through the test: a look sees the
        // same times after any write, and only the file, its size and its
        // bytes can tell one write from another.
        bool stoppedClock = false;
    } cases[] = {
        {"made since the open", false, true, Since::Nothing, false, false, true},
        {"there, unread, at the open", true, true, Since::Nothing, false, false, false},
        {"voided snapshots", false, true, Since::Nothing, true, false, false},
        {"a removal that fails", false, true, Since::Nothing, false, true, false},
        {"another copy saves after the session", false, true, Since::AnotherCopySaves, false, false, false},
        {"copied in after the session's write", false, true, Since::CopiedIn, false, false, false},
        {"copied in while the session wrote none", false, false, Since::CopiedIn, false, false, false},
        {"another copy saves the same settings", false, true, Since::AnotherCopySavesTheSame, false, false, false},
        {"the same bytes copied in, keeping an older time", false, true, Since::CopiedInTheSameKeepingItsTime, false,
         false, false},
        {"made since the open, the clock stopped", false, true, Since::Nothing, false, false, true, true},
        {"copied in after the session's write, the clock stopped", false, true, Since::CopiedIn, false, false, false,
         true},
    };
    for (const SideFile& side : kSideFiles)
        for (const auto& c : cases) {
            // The title file is read whatever it holds: none is there unread.
            if (c.thereUnread && side.path == &Opened::hdi) continue;
            SCOPED_TRACE(std::string(side.name) + ": " + c.what);
            Opened o;
            const std::filesystem::path file = (o.*side.path)();
            files::SettingsStore store(files::SettingsStore::wallClock,
                                       c.stoppedClock ? std::numeric_limits<std::int64_t>::max() : 1);
            if (c.thereUnread) writeBytes(file, "\"unread\"\r\n");
            const bool vsc = side.path == &Opened::vsc;
            o.take(!vsc, false, vsc);
            std::filesystem::remove(file);
            if (c.sessionWrites) {
                ASSERT_TRUE(side.write(store, o, false));
            }
            if (c.since == Since::AnotherCopySaves) {
                files::SettingsStore other;
                ASSERT_TRUE(side.write(other, o, true));
            } else if (c.since == Since::AnotherCopySavesTheSame) {
                const std::string own = readBytes(file);
                files::SettingsStore other;
                ASSERT_TRUE(side.write(other, o, false));
                ASSERT_EQ(readBytes(file), own);
            } else if (c.since == Since::CopiedInTheSameKeepingItsTime) {
                // The session's bytes kept aside an hour ago and copied back over
                // the file in place, their time kept with them.
                const auto own = std::filesystem::last_write_time(file);
                const std::filesystem::path from = o.dir / "KEPT";
                writeBytes(from, readBytes(file));
                std::filesystem::copy_file(from, file, std::filesystem::copy_options::overwrite_existing);
                std::filesystem::last_write_time(file, own - std::chrono::hours(1));
                ASSERT_EQ(readBytes(file), readBytes(from));
            } else if (c.since == Since::CopiedIn) {
                // Copied over the file in place, as a copy command does: the same
                // file, and even the same length.
                const std::string own = std::filesystem::exists(file) ? readBytes(file) : "\"TD40\"\r\n";
                const std::filesystem::path from = o.dir / "TD40";
                writeBytes(from, std::string(own.size(), 'c'));
                std::filesystem::copy_file(from, file, std::filesystem::copy_options::overwrite_existing);
            }
            const std::string before = readBytes(file);
            if (c.voided) {
                ASSERT_TRUE(files::voidSettingsSnapshot(o.sys));
            }
            if (c.removalFails) files::fault::failNth(files::fault::Step::Remove, 1);
            auto r = files::restoreFromSnapshots(
                o.sys, o.stem, [&store](const std::filesystem::path& p) { return store.writtenHere(p); });
            files::fault::clear();
            EXPECT_TRUE(r.pairsWritten);
            EXPECT_FALSE(r.*side.written);
            EXPECT_EQ(r.*side.removed, c.removed);
            EXPECT_EQ(r.*side.notRemoved, c.removalFails);
            EXPECT_EQ(std::filesystem::exists(file), !c.removed);
            if (!c.removed) {
                EXPECT_EQ(readBytes(file), before);
            }
        }
}

// A side file the data set had is given back only where this session's own
// write is the last the file had: written by the session, it comes back byte
// for byte; saved since by another copy of the program, edited or copied in
// with no write of the session's after it, it stays as that left it, and the
// other side file is given back all the same. The settings and the title file
// alike.
TEST(Snapshot, ASideFileSomeoneElseWroteSinceIsLeftAsTheyLeftIt)
{
    enum class Last { Session, AnotherCopy, EditedWithoutTheSession, SessionAfterAnotherCopy };
    const struct {
        const char* what;
        Last last;
        bool givenBack;
    } cases[] = {
        {"the session's write last", Last::Session, true},
        {"another copy saves after the session", Last::AnotherCopy, false},
        {"edited by hand, the session writing none", Last::EditedWithoutTheSession, false},
        {"the session writes after another copy", Last::SessionAfterAnotherCopy, true},
    };
    for (const SideFile& side : kSideFiles)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(side.name) + ": " + c.what);
            Opened o;
            o.take();
            const std::filesystem::path file = (o.*side.path)();
            const SideFile& beside = &side == &kSideFiles[0] ? kSideFiles[1] : kSideFiles[0];
            files::SettingsStore store;
            ASSERT_TRUE(beside.write(store, o, false));
            files::SettingsStore other;
            switch (c.last) {
            case Last::Session: ASSERT_TRUE(side.write(store, o, false)); break;
            case Last::AnotherCopy:
                ASSERT_TRUE(side.write(store, o, false));
                ASSERT_TRUE(side.write(other, o, true));
                break;
            case Last::EditedWithoutTheSession: break;  // the take's own edit after the snapshot
            case Last::SessionAfterAnotherCopy:
                ASSERT_TRUE(side.write(other, o, true));
                ASSERT_TRUE(side.write(store, o, false));
                break;
            }
            const std::string before = readBytes(file);
            const files::RestoreOutcome r = files::restoreFromSnapshots(
                o.sys, o.stem, [&store](const std::filesystem::path& p) { return store.writtenHere(p); });
            EXPECT_TRUE(r.failures.empty());
            EXPECT_EQ(r.*side.written, c.givenBack);
            EXPECT_EQ(readBytes(file), c.givenBack ? (&side == &kSideFiles[0] ? o.vscBytes : o.hdiBytes) : before);
            EXPECT_TRUE(r.*beside.written);
            EXPECT_EQ(readBytes((o.*beside.path)()), &beside == &kSideFiles[0] ? o.vscBytes : o.hdiBytes);
        }
}

TEST(Snapshot, VoidedSnapshotsRestoreNothing)
{
    Opened o;
    o.take();
    EXPECT_TRUE(files::voidPairSnapshot(o.sys));
    EXPECT_TRUE(files::voidSettingsSnapshot(o.sys));
    EXPECT_EQ(readBytes(o.sys / "DATA_01"), "\" \",\" \"\r\n\x1A");
    std::string voidSettings;
    for (int i = 0; i < 28; ++i) voidSettings += i ? ",\" \"" : "\" \"";
    EXPECT_EQ(readBytes(o.sys / "DATA_02"), voidSettings + "\r\n\x1A");

    auto r = files::restoreFromSnapshots(o.sys, o.stem, ownEveryWrite);
    EXPECT_FALSE(r.pairsWritten);
    EXPECT_FALSE(r.settingsWritten);
    EXPECT_EQ(readBytes(o.csv()), " changed    , 1            \r\n");
}

TEST(Snapshot, VoidingMissingSnapshotsCreatesNothing)
{
    TempFolder dir;
    EXPECT_FALSE(files::voidPairSnapshot(dir.path()));
    EXPECT_FALSE(files::voidSettingsSnapshot(dir.path()));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    auto r = files::restoreFromSnapshots(dir.path(), "anything", ownEveryWrite);
    EXPECT_FALSE(r.pairsWritten || r.settingsWritten);
}

TEST(Snapshot, RestoreGoesBackIntoTheFileThatWasOpened)
{
    Opened o;
    const auto lower = std::filesystem::path(o.stem + ".csv");
    const auto lowerVsc = o.dir / "DATA_F" / "abc.vsc";
    writeBytes(lower, "1,2\r\n");
    writeBytes(lowerVsc, "\"old\"\r\n");
    ASSERT_TRUE(files::takeSnapshots(o.sys, o.stem, lower, o.pairs, o.settings, false));
    writeBytes(lower, "changed\r\n");
    writeBytes(lowerVsc, "\"changed\"\r\n");
    auto r = files::restoreFromSnapshots(o.sys, o.stem, ownEveryWrite);
    EXPECT_TRUE(r.pairsWritten && r.settingsWritten);
    EXPECT_EQ(readBytes(lower), "1,2\r\n");
    EXPECT_FALSE(files::fileExists(o.csv()));
    // The side file found whatever its case, not a second one beside it.
    EXPECT_EQ(readBytes(lowerVsc), "\"old\"\r\n");
    EXPECT_FALSE(files::fileExists(o.vsc()));
}

TEST(Snapshot, AFailedSnapshotNeverRestoresIntoTheWrongDataSet)
{
    Opened o;
    o.take();
    // Taking the next data set's snapshots fails half way (its pairs are
    // written, the settings snapshot cannot be replaced): neither data set may
    // be restored from the mix.
    std::filesystem::remove(o.sys / "DATA_02");
    std::filesystem::create_directories(o.sys / "DATA_02" / "busy");
    const std::string other = (o.dir / "DATA_F" / "other").string();
    EXPECT_FALSE(files::takeSnapshots(o.sys, other, other + ".CSV", {{"9", "9"}}, o.settings, false));
    for (const std::string& stem : {o.stem, other}) {
        auto r = files::restoreFromSnapshots(o.sys, stem, ownEveryWrite);
        EXPECT_FALSE(r.pairsWritten || r.settingsWritten) << stem;
    }
}

// The same data set taken again (opened once more) finds its snapshots in
// place and replaces none; any change of what they hold replaces them all
// through the unrestorable origin, and the restore still gives the files back.
TEST(Snapshot, TakenAgainUnchangedTheyAreLeftAloneAndOneChangeRetakesThemAll)
{
    Opened o;
    const auto take = [&] {
        writeBytes(o.csv(), o.csvBytes);
        writeBytes(o.vsc(), o.vscBytes);
        writeBytes(o.hdi(), o.hdiBytes);
        ASSERT_TRUE(files::takeSnapshots(o.sys, o.stem, o.csv(), o.pairs, o.settings, false));
    };
    // A second name for every snapshot: a file left alone still has it, a
    // replaced one has lost it.
    const std::filesystem::path links = o.dir / "links";
    const auto linkAll = [&] {
        std::filesystem::remove_all(links);
        std::filesystem::create_directories(links);
        for (const auto& e : std::filesystem::directory_iterator(o.sys))
            std::filesystem::create_hard_link(e.path(), links / e.path().filename());
    };
    const auto leftAlone = [&] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(o.sys))
            n += std::filesystem::hard_link_count(e.path()) > 1;
        return n;
    };
    take();
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(o.sys), std::filesystem::directory_iterator()), 6);
    linkAll();
    take();
    EXPECT_EQ(leftAlone(), 6);

    for (const std::function<void()>& change : std::initializer_list<std::function<void()>>{
             [&] { o.pairs.back().y = "5"; },
             [&] { o.settings[F::AXIS_X_TITLE] = "other"; },
             [&] { o.csvBytes += "\n"; },
             [&] { o.hdiBytes += "\n"; },
         }) {
        linkAll();
        change();
        take();
        EXPECT_EQ(leftAlone(), 0);
        writeBytes(o.csv(), "x\r\n");
        EXPECT_TRUE(files::restoreFromSnapshots(o.sys, o.stem, ownEveryWrite).pairsWritten);
        EXPECT_EQ(readBytes(o.csv()), o.csvBytes);
    }
}

// Every reader of quoted records cuts the record on its bytes before it
// decodes a field: a field ending in a byte code page 932 reads as the first
// of two moves no other, in the side file as in the snapshots.
TEST(Snapshot, AFieldEndingInALeadByteMovesNoOtherInAnyReader)
{
    TempFolder dir;
    const std::string sokutei = "\xE6\xB8\xAC\xE5\xAE\x9A";  // "測定" in UTF-8: 0x9A leads a double-byte character
    std::string record = "\"" + sokutei + "\"";
    files::SettingsFields want{};
    want[F::AXIS_X_TITLE] = files::decodeText(sokutei);
    for (int k = 2; k <= files::SETTINGS_FIELD_COUNT; ++k) {
        record += ",\"" + std::to_string(k) + "\"";
        want[F::of(k)] = std::to_string(k);
    }
    writeBytes(dir / "d.VSC", record + "\r\n\x1A");
    EXPECT_EQ(files::readSettingsFile(dir / "d.VSC").fields, want);
    writeBytes(dir / files::SETTINGS_SNAPSHOT_NAME, record + "\r\n\x1A");
    EXPECT_EQ(files::readSettingsSnapshot(dir.path()), want);

    writeBytes(dir / files::PAIR_SNAPSHOT_NAME, "\"1" + sokutei + "\",\"2\"\r\n\"3\",\"4\"\r\n\x1A");
    EXPECT_EQ(files::readPairSnapshot(dir.path()),
              (std::vector<PairText>{{"1" + files::decodeText(sokutei), "2"}, {"3", "4"}}));
}

// The snapshots are record files too: whatever an editor leaves after their
// last record (a line end after the end-of-file byte, line feeds, a line of
// blanks and tabs) is nothing to any of their readers.
TEST(Snapshot, WhatAnEditorLeavesAfterTheLastRecordIsNothingToAnyReader)
{
    Opened o;
    o.take();
    const std::optional<files::SnapshotOrigin> origin = files::readSnapshotOrigin(o.sys);
    ASSERT_TRUE(origin);
    const std::vector<std::string> names = {files::SNAPSHOT_ORIGIN_NAME, files::PAIR_SNAPSHOT_NAME,
                                            files::SETTINGS_SNAPSHOT_NAME};
    std::vector<std::string> taken;
    for (const std::string& name : names) taken.push_back(readBytes(o.sys / name));
    for (const std::string tail : {"\r\n", "\n", "\r\n\t \r\n", "\n\x1A\n"}) {
        SCOPED_TRACE(testing::PrintToString(tail));
        for (size_t i = 0; i < names.size(); ++i) writeBytes(o.sys / names[i], taken[i] + tail);
        const std::optional<files::SnapshotOrigin> again = files::readSnapshotOrigin(o.sys);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->stem, origin->stem);
        EXPECT_EQ(again->dataFilePath, origin->dataFilePath);
        EXPECT_TRUE(again->pairsRestorable);
        EXPECT_TRUE(again->settingsRestorable);
        EXPECT_EQ(files::readPairSnapshot(o.sys), o.pairs);
        EXPECT_EQ(files::readSettingsSnapshot(o.sys), o.settings);
    }
}
