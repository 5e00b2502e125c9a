// Every writer of the files layer, failing at every step of a replacement:
// the old file stays byte for byte, no temporary file is left behind, and the
// failure is reported with the file's name.
#include <gtest/gtest.h>

#include "core/files/delete_list.h"
#include "core/files/export_file.h"
#include "core/files/file_io.h"
#include "core/files/fixed_record_file.h"
#include "core/files/pair_file.h"
#include "core/files/side_files.h"
#include "core/files/snapshot.h"
#include "core/files/temp_folder.h"
#include "support/program_harness.h"

#include <functional>
#include <map>

namespace fs = std::filesystem;
using files::fault::Step;
using testutil::readBytes;
using testutil::TempFolder;
using testutil::writeBytes;

namespace {

// Every file under `dir` with its bytes.
std::map<fs::path, std::string> contents(const fs::path& dir)
{
    // Keyed by path and holding the bytes, so comparing two of these maps with == shows a file
    // added, lost or changed.
    std::map<fs::path, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) m[e.path()] = readBytes(e.path());
    return m;
}

struct Writer {
    const char* name;
    const char* file;  // relative to the folder; holds "old" before the write
    // The test fails each replacement from the first to this one in turn. Set too high, the fault
    // never fires and the writer succeeds where a failure is expected; set too low, the later
    // replacements go untested.
    int writes;        // replacements the writer makes
    std::function<files::WriteResult(const fs::path& dir)> write;
};

files::SettingsFields someSettings()
{
    files::SettingsFields f{};
    f[files::VscField::AXIS_X_TITLE] = "X";
    f[files::VscField::MAIN_DIVISIONS] = "2";
    return f;
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<Writer>& writers()
{
    static const std::vector<Writer> w = {
        {"padded data file", "d.CSV", 1,
         [](const fs::path& d) {
             return files::writePaddedPairFile(d / "d.CSV", {{"1", "2"}});
         }},
        {"plain data file", "d.CSV", 1,
         [](const fs::path& d) {
             return files::writePlainPairFile(d / "d.CSV", {{"1", "2"}}, true);
         }},
        {"settings side file", "d.VSC", 1,
         [](const fs::path& d) { return files::writeSettingsFile(d / "d.VSC", someSettings()); }},
        {"empty settings side file", "d.VSC", 1,
         [](const fs::path& d) { return files::writeEmptySettingsFile(d / "d.VSC"); }},
        {"title side file", "d.HDI", 1, [](const fs::path& d) { return files::writeTitleFile(d / "d.HDI", {}); }},
        {"empty title side file", "d.HDI", 1,
         [](const fs::path& d) { return files::writeEmptyTitleFile(d / "d.HDI"); }},
        {"title field update", "d.HDI", 1,
         [](const fs::path& d) {
             // The update returns more than a write result; its `write` part is what the walk
             // checks.
             return files::updateTitleFields(d / "d.HDI", {{3, "t"}}).write;
         }},
        {"option file", "SYOSUU", 1, [](const fs::path& d) { return files::OptionFile::write(d / "SYOSUU", "2"); }},
        {"folder file", "F_BASYO", 1,
         [](const fs::path& d) { return files::FolderFile::write(d / "F_BASYO", "/x/"); }},
        {"deletion list", "DELETE_1", 1,
         [](const fs::path& d) { return files::writeDeleteList(d / "DELETE_1", {"/a/b.VSC"}); }},
        {"export", "THE_KORVEL_20260102030405.CSV", 1,
         [](const fs::path& d) {
             // The export takes its name from this time: 2026, 1, 2, 3, 4, 5 becomes
             // 20260102030405. It has to agree with the row's file name, or the "old" file would
             // not stand where the export writes.
             return files::writeExportFile(d, {2026, 1, 2, 3, 4, 5}, "X", "Y", {{"1", "2"}});
         }},
        // Origin, pair records, settings record, the three byte copies, origin again.
        {"snapshots", "DATA_01", 7,
         [](const fs::path& d) {
             return files::takeSnapshots(d, (d / "d").string(), d / "d.CSV", {{"1", "2"}}, someSettings(), false);
         }},
    };
    return w;
}

class WriteFaults : public ::testing::Test {
protected:
    korvel::testing::ProgramHarness harness;
};

}  // namespace

// Eleven writers with one replacement and one with seven give 18 faults for each of the four
// steps, 72 runs in all.
TEST_F(WriteFaults, EveryWriterAtEveryStepKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    for (const Writer& w : writers()) {
        for (const Step step : {Step::Create, Step::Write, Step::Close, Step::Rename}) {
            for (int nth = 1; nth <= w.writes; ++nth) {
                SCOPED_TRACE(std::string(w.name) + " step " + std::to_string(int(step)) + " write " +
                             std::to_string(nth));
                // A new folder for each run, since a multiple writer that fails late has already
                // replaced some files.
                TempFolder dir;
                // Every snapshot file exists beforehand. Otherwise a replacement that succeeds
                // before the failing one would add a name, and the count below would take it for a
                // leftover.
                for (const char* f : {"d.CSV", "d.VSC", "d.HDI", "SYOSUU", "F_BASYO", "DELETE_1", "DATA_00",
                                      "DATA_01", "DATA_02", "DATA_03", "DATA_04", "DATA_05"})
                    writeBytes(dir / f, "old");
                // Needed for the export, whose name is not in the list above; for the other
                // writers it writes the same bytes again.
                writeBytes(dir / w.file, "old");
                const auto before = contents(dir.path());

                harness.failNth(step, nth);
                const files::WriteResult r = w.write(dir.path());
                // The harness lives through the whole loop, so a fault that did not fire must not
                // reach the next run.
                harness.clearFaults();

                EXPECT_FALSE(r);
                EXPECT_FALSE(r.message.empty());
                EXPECT_NE(r.message.find(dir.path().string()), std::string::npos) << r.message;
                const auto after = contents(dir.path());
                // Nothing new (no temporary file), and the first write's file untouched.
                EXPECT_EQ(after.size(), before.size());
                // Together with the equal count, this proves that the set of names is the same:
                // none added and none lost.
                for (const auto& [p, bytes] : after) EXPECT_TRUE(before.count(p)) << p;
                // From the second replacement on, earlier ones have already gone through, so the
                // bytes may rightly differ. For the snapshots at 7, six replacements precede the
                // failure.
                if (nth == 1) {
                    EXPECT_EQ(after, before);
                }
            }
        }
    }
}

TEST_F(WriteFaults, TheSeamFailsOnlyTheChosenWrite)
{
    TempFolder dir;
    // The count runs across separate calls: "a" is the first rename, "b" the second and fails, and
    // the fault is then spent, so "c" succeeds.
    harness.failNth(Step::Rename, 2);
    EXPECT_TRUE(files::replaceFile(dir / "a", "1"));
    EXPECT_FALSE(files::replaceFile(dir / "b", "2"));
    EXPECT_TRUE(files::replaceFile(dir / "c", "3"));
    EXPECT_EQ(readBytes(dir / "a"), "1");
    EXPECT_FALSE(fs::exists(dir / "b"));
    EXPECT_EQ(readBytes(dir / "c"), "3");
}

// What a test plans or triggers through the program harness ends with it: a
// fault still pending, and the noted ending of the program.
TEST(ProgramHarness, APendingFaultAndTheEndingDoNotOutliveIt)
{
    // Declared outside the inner block so that the folder outlives the harness and can take the
    // write after it.
    TempFolder dir;
    {
        korvel::testing::ProgramHarness harness;
        // Writing "a" uses up the first creation, which leaves the fault waiting for the second
        // when the harness is destroyed.
        harness.failNth(Step::Create, 2);
        EXPECT_TRUE(files::replaceFile(dir / "a", "1"));
        shell::endProgram();
        EXPECT_TRUE(shell::programEnded()) << "the ending is only noted";
    }
    // This would be the second creation, so it fails if the pending fault outlived the harness.
    EXPECT_TRUE(files::replaceFile(dir / "b", "2"));
    EXPECT_FALSE(shell::programEnded());
}
