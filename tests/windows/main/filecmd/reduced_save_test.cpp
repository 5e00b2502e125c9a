// Saving the pairs kept without their outliers (the graph window's "_JK"
// and the evaluation window's "_JB" data files).
#include "file_fixture.h"

#include <filesystem>

#include "windows/main/filecmd/reduced_save.h"
#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"

using korvel::testing::FileFixture;
using F = files::VscField;

namespace {

class ReducedSaveTest : public FileFixture {
protected:
    // The five pairs of a data set "sample" with pair 3 taken out.
    void keptFour()
    {
        open();
        s.data.PAIR_COUNT = 5;
        s.data.DATA_BASE_PATH = path("DATA_F/sample");
        s.data.DATA_FILE_PATH = path("DATA_F/sample.CSV");
        s.data.DATA_NAME = "sample";
        s.outliers.REDUCED_TEXT = {"", "10.0,10.2", "12.0,11.9", "9.5,9.5", "11.0,11.3", ""};
        s.outliers.REDUCED_COUNT = 4;
        s.mainGraph.X_AXIS_TITLE = "Method A";
        s.mainGraph.Y_AXIS_TITLE = "Method B";
        s.graphWindow.PRECISION_LIMIT = "0.3";
        s.data.SAVE_PROMPT_FLAG = 1;
        harness.restartDialogs();
    }

    bool save(std::initializer_list<platform::Answer> answers, std::initializer_list<std::string> files,
              const std::string& mark = "_JK")
    {
        platform::dialogScript().answers.assign(answers.begin(), answers.end());
        for (const std::string& f : files) platform::dialogScript().files.push_back(f);
        return windows::main::filecmd::SAVE_REDUCED_DATA(s, *w, mark, 1);
    }
};

}  // namespace

TEST(ReducedSaveNames, ProposalsAndCompletions)
{
    const struct {
        const char* stem;
        const char* proposed;
    } proposals[] = {
        {"/d/sample", "sample_JK.CSV"},
        {"/d/sample_JK", "sample_JK.CSV"},
        {"/d/run.1", "run_JK.CSV"},
        {"/d/a.b.c", "a_JK.b.CSV"},
    };
    for (const auto& p : proposals)
        EXPECT_EQ(windows::main::filecmd::reducedFileProposal(p.stem, "_JK"), p.proposed) << p.stem;
    EXPECT_EQ(windows::main::filecmd::reducedFileProposal("/d/sample", "_JB"), "sample_JB.CSV");

    const struct {
        const char* typed;
        const char* saved;
    } names[] = {
        {"/d/out", "/d/out_JK.CSV"},
        {"/d/out.csv", "/d/out_JK.csv"},
        {"/d/out.CSV", "/d/out_JK.CSV"},
        {"/d/out_JK.CSV", "/d/out_JK.CSV"},
        {"/d/x_JK/out.csv", "/d/x_JK/out_JK.csv"},  // a marked folder does not mark the file
        {"/d/out.Csv", "/d/out.Csv_JK.CSV"},        // two dots: refused by the dialog loop
        {"/d/a.b", "/d/a.b_JK.CSV"},
        {"/d/ABC", "/d/ABC_JB.CSV"},
    };
    for (const auto& n : names) {
        const std::string mark = std::string(n.saved).find("_JB") != std::string::npos ? "_JB" : "_JK";
        EXPECT_EQ(windows::main::filecmd::reducedFileName(n.typed, mark), n.saved) << n.typed;
    }
}

TEST_F(ReducedSaveTest, WritesTheKeptPairsAndOneSideRecord)
{
    keptFour();
    ASSERT_TRUE(save({platform::Answer::Yes}, {path("DATA_F/sample_JK.CSV")}));
    const auto& shown = platform::dialogScript().shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "外れ値棄却データファイルの保存");
    EXPECT_EQ(shown[0].text,
              "  外れ値を棄却しました。   \r\n\r\n  ここで外れ値棄却後のデータをファイルに保存しますか？    \r\n");
    EXPECT_EQ(shown[1].kind, "save");
    EXPECT_EQ(shown[1].title, "ファイルの保存");
    EXPECT_EQ(shown[1].name, "sample_JK.CSV");

    EXPECT_EQ(readFile(path("DATA_F/sample_JK.CSV")), "10.0,10.2\r\n12.0,11.9\r\n9.5,9.5\r\n11.0,11.3\r\n");
    const std::string side = readFile(path("DATA_F/sample_JK.VSC"));
    ASSERT_GE(side.size(), 3u);
    EXPECT_EQ(side.substr(side.size() - 3), "\r\n\x1a");
    EXPECT_EQ(side.find("\r\n"), side.size() - 3);  // one record
    const auto f = files::readSettingsFile(path("DATA_F/sample_JK.VSC")).fields;
    EXPECT_EQ(f[F::AXIS_X_TITLE], "Method A");
    EXPECT_EQ(f[F::AXIS_Y_TITLE], "Method B");
    for (F::Id k : F::range(F::EVAL_DIFF_X_MIN, F::EVAL_DIFF_Y_DIVISIONS)) EXPECT_EQ(f[k], "") << F::number(k);
    EXPECT_EQ(f[F::PRECISION_LIMIT], "0.3");
    EXPECT_FALSE(exists(path("DATA_F/sample_JK.HDI")));
    // The open data set keeps its names.
    EXPECT_EQ(s.data.DATA_NAME, "sample");
    EXPECT_EQ(s.data.DATA_BASE_PATH, path("DATA_F/sample"));
    EXPECT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/sample.CSV"));
    EXPECT_EQ(s.data.SAVE_PROMPT_FLAG, 1);
}

TEST_F(ReducedSaveTest, BadNamesBringTheDialogBack)
{
    keptFour();
    ASSERT_TRUE(save({platform::Answer::Yes}, {path("DATA_F/out.Csv"), path("DATA_F/a.b"), path("DATA_F/out")}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"外れ値棄却データファイルの保存", "<save>", "BAD FILE NAME",
                                                  "<save>", "BAD FILE NAME", "<save>"}));
    EXPECT_TRUE(exists(path("DATA_F/out_JK.CSV")));
}

TEST_F(ReducedSaveTest, ACompletedNameThatExistsIsAskedAbout)
{
    keptFour();
    writeFile(path("DATA_F/out_JK.csv"), "old");
    // No brings the dialog back; Yes replaces the file.
    ASSERT_TRUE(save({platform::Answer::Yes, platform::Answer::No, platform::Answer::Yes},
                     {path("DATA_F/out.csv"), path("DATA_F/out.csv")}));
    const auto& shown = platform::dialogScript().shown;
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[2].title, "ファイルの保存");
    EXPECT_EQ(shown[2].text, "out_JK.csv は既に存在します。\r\n上書きしてもよろしいですか？");
    EXPECT_EQ(shown[2].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(shown[3].kind, "save");
    EXPECT_EQ(readFile(path("DATA_F/out_JK.csv")).substr(0, 10), "10.0,10.2\r");
}

TEST_F(ReducedSaveTest, NoCancelAndFailuresWriteNothing)
{
    keptFour();
    EXPECT_FALSE(save({platform::Answer::No}, {}));
    EXPECT_EQ(platform::dialogScript().shown.size(), 1u);
    EXPECT_EQ(s.data.SAVE_PROMPT_FLAG, 1);

    EXPECT_FALSE(save({platform::Answer::Yes}, {}));  // the dialog cancelled
    EXPECT_EQ(platform::dialogScript().shown.size(), 3u);
    EXPECT_EQ(s.data.SAVE_PROMPT_FLAG, 0);

    // A data file that cannot be written: the message names it, nothing is left.
    harness.restartDialogs();
    harness.failNth(files::fault::Step::Write, 1);
    EXPECT_FALSE(save({platform::Answer::Yes}, {path("DATA_F/out.CSV")}));
    ASSERT_TRUE(lastMessage());
    EXPECT_EQ(lastMessage()->title, "FILE ERROR");
    EXPECT_NE(lastMessage()->text.find(path("DATA_F/out_JK.CSV")), std::string::npos);
    EXPECT_FALSE(exists(path("DATA_F/out_JK.CSV")));
    EXPECT_FALSE(exists(path("DATA_F/out_JK.VSC")));

    // A side file that cannot be written: the data file is complete, the side file named.
    harness.restartDialogs();
    harness.failNth(files::fault::Step::Rename, 2);
    EXPECT_FALSE(save({platform::Answer::Yes}, {path("DATA_F/out.CSV")}));
    harness.clearFaults();
    EXPECT_NE(lastMessage()->text.find(path("DATA_F/out_JK.VSC")), std::string::npos);
    EXPECT_EQ(readFile(path("DATA_F/out_JK.CSV")), "10.0,10.2\r\n12.0,11.9\r\n9.5,9.5\r\n11.0,11.3\r\n");
    EXPECT_FALSE(exists(path("DATA_F/out_JK.VSC")));
    EXPECT_EQ(s.data.DATA_NAME, "sample");
}

// Data pasted and then saved: nothing is remembered for the open dialog, and
// the save dialogs start beside the data file, so that accepting the proposed
// name writes the reduced file there. A remembered folder leads only while no
// data file is known.
TEST_F(ReducedSaveTest, TheDialogStartsBesideTheDataFile)
{
    keptFour();
    std::filesystem::create_directories(path("elsewhere"));
    std::filesystem::create_directories(path("opened"));
    s.data.DATA_BASE_PATH = path("elsewhere/sample");
    s.data.DATA_FILE_PATH = path("elsewhere/sample.CSV");
    struct Case {
        const char* remembered;  // the open command's folder file
        std::string expected;
    } cases[] = {
        {"", path("elsewhere/")},
        {"opened/", path("elsewhere/")},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(files::FolderFile::write(s.sysFile("F_BASYO"), *c.remembered ? path(c.remembered) : ""));
        harness.restartDialogs();
        EXPECT_FALSE(save({platform::Answer::Yes}, {}));  // the dialog is cancelled
        const auto& shown = platform::dialogScript().shown;
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].folder, c.expected) << c.remembered;
        EXPECT_EQ(shown[1].name, "sample_JK.CSV");
    }
    // No data file: the remembered folder.
    s.data.DATA_BASE_PATH.clear();
    s.data.DATA_FILE_PATH.clear();
    EXPECT_TRUE(files::FolderFile::write(s.sysFile("F_BASYO"), path("opened/")));
    harness.restartDialogs();
    EXPECT_FALSE(save({platform::Answer::Yes}, {}));
    ASSERT_EQ(platform::dialogScript().shown.size(), 2u);
    EXPECT_EQ(platform::dialogScript().shown[1].folder, path("opened/"));
}
