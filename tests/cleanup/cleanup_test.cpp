// The clean-up program run as the real executable in a scratch folder, with
// the clipboard and the message box replaced through its test hooks.
#include "run_program.h"

#include "cleanup/cleanup_token.h"
#include "core/numeric/cp932.h"
#include "support/platform_harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace cleanup_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Held as a std::string so the tests can join it, cut it and compare it. StartTokenTest relies on
// it being longer than ten bytes and holding at least one capital letter; otherwise its cut or
// lower-case variant would equal the real token.
const std::string kToken(CLEANUP_TOKEN);
// Compared with the whole box log, so it also proves that exactly one box was shown. The blanks
// before the second tab count too.
const std::string kRefusal = "SORRY !\tこのプログラムは、単独では実行できません。       \tOK\tInformation\n";

// A code of -1 means the program crashed or was killed at the timeout. An empty `boxes` means no
// log was written, since readFile gives an empty string for a file that isn't there.
struct Outcome {
    int code = -1;
    std::string clipboard;             // what the clipboard holds afterwards
    std::string boxes;                 // the boxes shown, one line each
    std::vector<std::string> deleted;  // names gone from the current folder, in order
};

// The folders are siblings, so the hook files and the profile never show up in the watch on
// `work`. `scratch` must stay declared before the paths, because members are initialised in
// declaration order and the paths are built from it.
class CleanupProgram : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    ScratchFolder scratch;
    fs::path work = scratch / "work";  // the program's current folder
    fs::path home = scratch / "home";  // the user's profile folder
    fs::path hooks = scratch / "hooks";

    void SetUp() override
    {
        // `work` must exist before run(): the watch is placed on it, and the child exits with 126
        // if it can't change into it.
        fs::create_directories(work);
        fs::create_directories(home);
        fs::create_directories(hooks);
    }

    void touch(const std::string& name) { writeFile(work / name, "x"); }
    // symlink_status looks at the link itself, so link.VSC counts as present whatever became of
    // its target.
    bool exists(const std::string& name) const { return fs::exists(fs::symlink_status(work / name)); }
    void list(const std::string& bytes) { writeFile(work / "DELETE_1", bytes); }

    // Can be called several times in one test. Each call seeds the clipboard anew and makes its
    // own watch, so deletions from an earlier run aren't counted again. The watch has to exist
    // before spawn(), or early deletions would be missed.
    Outcome run(const std::string& clipboard, const EnvChanges& more = {})
    {
        writeFile(hooks / "clipboard", clipboard);
        DeletionWatch watch(work);
        EnvChanges env = {{"QT_QPA_PLATFORM", "offscreen"},
                          {"HOME", home.string()},
                          {"KORVEL_TEST_CLIPBOARD_FILE", (hooks / "clipboard").string()},
                          {"KORVEL_DIALOG_SCRIPT", "ok"},
                          {"KORVEL_DIALOG_LOG", (hooks / "boxes").string()}};
        // Applied last, so a test can replace a default or, with nullopt, remove the variable
        // altogether.
        for (const auto& [k, v] : more) env[k] = v;
        const pid_t pid = spawn(kProgram, {}, work.string(), env);
        Outcome o;
        o.code = waitFor(pid, korvel::testing::kLastResortMs);
        o.clipboard = readFile(hooks / "clipboard");
        o.boxes = readFile(hooks / "boxes");
        // Read only after the process has ended. The events are queued by then, and the
        // non-blocking read stops once the queue is empty.
        o.deleted = watch.deleted();
        return o;
    }
};

// A quoted record as the main program writes it.
std::string rec(const std::string& path) { return "\"" + path + "\"\r\n"; }

// Twelve records give five deletions. The others must be passed over without stopping the run:
// wrong extensions, a missing file, a folder, a symbolic link, a read-only file, and b.VSC listed
// again after it has gone.
TEST_F(CleanupProgram, DeletesListedSideFilesInListOrderAndThenTheList)
{
    for (const char* f : {"b.VSC", "a.HDI", "c.vsc", "d.Hdi", "keep.txt", "keep.CSV", "ro.VSC", "target.VSC"})
        touch(f);
    fs::create_directory(work / "folder.VSC");
    fs::create_symlink(work / "target.VSC", work / "link.VSC");
    // POSIX lets a file be unlinked when its folder is writable, whatever the file's own mode.
    // That ro.VSC stays therefore shows the program respecting the read-only mode itself.
    fs::permissions(work / "ro.VSC", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string absolute = (work / "abs.HDI").string();
    touch("abs.HDI");
    list(rec("b.VSC") + rec("keep.txt") + rec("missing.VSC") + rec("a.HDI") + rec("folder.VSC") + rec("link.VSC") +
         rec("keep.CSV") + rec(absolute) + rec("c.vsc") + rec("ro.VSC") + rec("d.Hdi") + rec("b.VSC"));

    const Outcome o = run(kToken);

    EXPECT_EQ(o.code, 0);
    EXPECT_THAT(o.deleted, ElementsAre("b.VSC", "a.HDI", "abs.HDI", "c.vsc", "d.Hdi", "DELETE_1"));
    for (const char* f : {"keep.txt", "keep.CSV", "ro.VSC", "target.VSC", "folder.VSC", "link.VSC"})
        EXPECT_TRUE(exists(f)) << f;
    EXPECT_THAT(o.boxes, IsEmpty());
    EXPECT_EQ(o.clipboard, kToken) << "the start token stays on the clipboard";
}

// Leading spaces and full-width blanks are skipped, then the text must begin with the token in its
// exact case; what follows is ignored. A tab, a letter or a zero byte in front leads to refusal.
// Both outcomes end with code 0, so only the files, the box and the clipboard tell them apart.
TEST_F(CleanupProgram, StartTokenTest)
{
    const std::string fullBlank = "　";
    struct Case {
        std::string clipboard;
        bool runs;
    };
    std::string lower = kToken;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Case cases[] = {
        {kToken, true},
        {"  " + kToken + "  ", true},
        {fullBlank + " " + fullBlank + kToken + "\r\n", true},
        {kToken + "and more text", true},
        {kToken + std::string("\0junk", 5), true},
        {lower, false},
        {kToken.substr(0, 10), false},
        {"", false},
        {"\t" + kToken, false},
        {"x" + kToken, false},
        {std::string("\0", 1) + kToken, false},
    };
    // An accepted case removes a.VSC and the list, so both are written again for each case.
    for (const Case& c : cases) {
        SCOPED_TRACE("clipboard: [" + c.clipboard + "]");
        touch("a.VSC");
        list(rec("a.VSC"));
        // Without this, a box logged by an earlier case could be taken for one from this run.
        fs::remove(hooks / "boxes");
        const Outcome o = run(c.clipboard);
        EXPECT_EQ(o.code, 0);
        if (c.runs) {
            EXPECT_THAT(o.deleted, ElementsAre("a.VSC", "DELETE_1"));
            EXPECT_THAT(o.boxes, IsEmpty());
            EXPECT_EQ(o.clipboard, c.clipboard);
        } else {
            EXPECT_THAT(o.deleted, IsEmpty()) << "no file is touched on refusal";
            EXPECT_EQ(o.boxes, kRefusal);
            EXPECT_THAT(o.clipboard, IsEmpty()) << "the refusal empties the clipboard";
        }
    }
}

// All rows go into one list and one folder, so a file name must not be reused between rows that
// expect different results. The row with the end-of-file mark must stay last, because it has no
// record end and a following row would run into it.
TEST_F(CleanupProgram, RecordReading)
{
    // The list holds the name in code page 932 while the file on disk has it in UTF-8. The
    // full-width blank inside the name must survive.
    const std::string kanji = cp932::fromUtf8("データ　票.VSC");
    struct Row {
        std::string record;                // as it stands in the list, record end included
        std::vector<std::string> files;    // created before the run
        std::vector<std::string> deleted;  // of those, the ones that must go
    };
    // Only the first field of a record counts. A closing quote must be followed directly by a
    // comma, a colon or the record end, so q7 and q8 stay. An unquoted name stops at a comma or
    // colon: "u4.HDI:u5.HDI" gives u4.HDI. Names with * or ? delete nothing, even where a file has
    // exactly that name. The "\xFF" literal is split before "a.CSV" because the hex escape would
    // otherwise take in the "a".
    const std::vector<Row> rows = {
        {"\"q1.VSC\"\r\n", {"q1.VSC"}, {"q1.VSC"}},
        {"   \"q2.VSC\"\r\n", {"q2.VSC"}, {"q2.VSC"}},
        {"\" q3.VSC \x81\x40\"\r\n", {"q3.VSC"}, {"q3.VSC"}},  // blanks inside the quotes
        {"\"a, b:c.VSC\"\r\n", {"a, b:c.VSC", "a", "b"}, {"a, b:c.VSC"}},
        {"\"q4.VSC\",\"q5.VSC\"\r\n", {"q4.VSC", "q5.VSC"}, {"q4.VSC"}},
        {"\"q6.VSC\":junk\r\n", {"q6.VSC"}, {"q6.VSC"}},
        {"\"q7.VSC\"x\r\n", {"q7.VSC"}, {}},
        {"\"q8.VSC\" ,\r\n", {"q8.VSC"}, {}},
        {"u1.VSC\r\n", {"u1.VSC"}, {"u1.VSC"}},
        {"u2.VSC,u3.VSC\r\n", {"u2.VSC", "u3.VSC"}, {"u2.VSC"}},
        {"u4.HDI:u5.HDI\r\n", {"u4.HDI", "u5.HDI"}, {"u4.HDI"}},
        {"V:\\u6.VSC\r\n", {"V", "V:\\u6.VSC"}, {}},  // an unquoted drive path stops at the colon
        {"\"*.VSC\"\r\n", {"*.VSC", "w1.VSC"}, {}},
        {"\"w?.VSC\"\r\n", {"w?.VSC", "w2.VSC"}, {}},
        {"\r\n", {}, {}},
        {"\"l1.VSC\"\n\"l2.VSC\"\r\n", {"l1.VSC", "l2.VSC"}, {}},  // a lone LF ends no record
        {"\"cr1.VSC\"\r\"cr2.VSC\"\r\n", {"cr1.VSC", "cr2.VSC"}, {"cr1.VSC", "cr2.VSC"}},
        {"\"" + kanji + "\"\r\n", {cp932::toUtf8(kanji)}, {cp932::toUtf8(kanji)}},
        // A path kept as its own bytes: escapes undone, the bytes used as the
        // file's name; a "?" it holds is still never looked up.
        {"\"\xFFr%C3%A9s.VSC\"\r\n", {"rés.VSC"}, {"rés.VSC"}},
        {"\"\xFF%E6%B8%AC%E5%AE%9A%20x%22y.HDI\"\r\n", {"測定 x\"y.HDI"}, {"測定 x\"y.HDI"}},
        {"\"\xFFz?.VSC\"\r\n", {"z?.VSC", "z1.VSC"}, {}},
        {"\"r?s2.VSC\"\r\n", {"rés2.VSC"}, {}},            // an older list's look-alike of that name
        // A name through a zero byte names no file: the system would read
        // it only up to that byte, a data file.
        {"\"\xFF" "a.CSV%00.VSC\"\r\n", {"a.CSV"}, {}},
        {std::string("\"b.CSV\0.VSC\"\r\n", 14), {"b.CSV"}, {}},
        {"\"c.VSC\"\r\n", {"c.VSC"}, {"c.VSC"}},
        {"\"last.VSC\"\x1A", {"last.VSC"}, {"last.VSC"}},  // no record end, then the end-of-file mark
    };
    std::string bytes;
    std::vector<std::string> expected;
    for (const Row& r : rows) {
        bytes += r.record;
        for (const auto& f : r.files) touch(f);
        expected.insert(expected.end(), r.deleted.begin(), r.deleted.end());
    }
    expected.push_back("DELETE_1");
    list(bytes);

    const Outcome o = run(kToken);

    EXPECT_EQ(o.code, 0);
    // Comparing the full ordered list also catches any file that should have stayed, since it
    // would appear as an extra name.
    EXPECT_EQ(o.deleted, expected);
}

// An empty list, or one with just the end-of-file mark, holds no record and is kept. A bare CR LF
// or a few blanks count as one record that names nothing, and then the list is removed.
TEST_F(CleanupProgram, ListFileWithoutRecordsStays)
{
    struct Case {
        std::string bytes;
        bool listStays;
    };
    for (const Case& c : {Case{"", true}, Case{"\x1A", true}, Case{"\r\n", false}, Case{"   ", false}}) {
        SCOPED_TRACE("list bytes: [" + c.bytes + "]");
        list(c.bytes);
        const Outcome o = run(kToken);
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(exists("DELETE_1"), c.listStays);
        EXPECT_THAT(o.boxes, IsEmpty());
    }
}

// Should the program hang on its box, waitFor kills it and returns -1, so the check for code 0
// fails instead of the test blocking.
TEST_F(CleanupProgram, WithoutAnyDisplayTheRefusalStillEnds)
{
    for (const std::optional<std::string>& display :
         {std::optional<std::string>(), std::optional<std::string>(":59999")}) {
        SCOPED_TRACE("DISPLAY=" + display.value_or("(unset)"));
        touch("a.VSC");
        list(rec("a.VSC"));
        // The offscreen platform and the scripted answer are both taken away, so neither can stand
        // in for a display. The clipboard file hook stays, which is how the emptied clipboard can
        // still be checked.
        const Outcome o = run("not the token", {{"QT_QPA_PLATFORM", std::nullopt},
                                                {"DISPLAY", display},
                                                {"WAYLAND_DISPLAY", std::nullopt},
                                                {"KORVEL_DIALOG_SCRIPT", std::nullopt}});
        EXPECT_EQ(o.code, 0);
        EXPECT_THAT(o.deleted, IsEmpty());
        EXPECT_THAT(o.clipboard, IsEmpty());
    }
}

// The trailing CR LF doesn't spoil the token, so the run is accepted, yet a.VSC stays because no
// list names it.
TEST_F(CleanupProgram, NoListAnywhereEndsQuietly)
{
    touch("a.VSC");
    const Outcome o = run(kToken + "\r\n");
    EXPECT_EQ(o.code, 0);
    EXPECT_THAT(o.deleted, IsEmpty());
    EXPECT_THAT(o.boxes, IsEmpty());
}

// The current folder's list is worked through and removed first, then the one under "Program
// Files", then the one under "Program Files (x86)".
TEST_F(CleanupProgram, ListsInThePerUserFoldersAreProcessedToo)
{
    const fs::path store = home / "AppData/Local/VirtualStore/Program Files/KORVEL";
    const fs::path store86 = home / "AppData/Local/VirtualStore/Program Files (x86)/KORVEL";
    touch("a.VSC");
    touch("b.VSC");
    touch("c.HDI");
    list(rec("a.VSC"));
    writeFile(store / "DELETE_1", rec((work / "b.VSC").string()));
    // a.VSC has already gone by the time this list is read, so the repeated record must do no
    // harm.
    writeFile(store86 / "DELETE_1", rec((work / "c.HDI").string()) + rec((work / "a.VSC").string()));

    const Outcome o = run(kToken);

    EXPECT_EQ(o.code, 0);
    // DELETE_1 appears once because the watch covers `work` alone; the two lists in the profile
    // are checked separately below.
    EXPECT_THAT(o.deleted, ElementsAre("a.VSC", "DELETE_1", "b.VSC", "c.HDI"));
    EXPECT_FALSE(fs::exists(store / "DELETE_1"));
    EXPECT_FALSE(fs::exists(store86 / "DELETE_1"));
}

}  // namespace
