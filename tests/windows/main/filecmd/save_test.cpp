#include "file_fixture.h"

#include <functional>

#include "windows/main/entry/entry_handlers.h"
#include "windows/main/form/decimals_buttons.h"
#include "windows/main/filecmd/reduced_save.h"
#include "windows/main/params/settings_writers.h"
#include "core/files/side_files.h"
#include "core/files/snapshot.h"
#include "core/files/pair_file.h"
#include "core/numeric/cp932.h"

using windows::main::filecmd::KIOKU;
using windows::main::filecmd::NAMAE;

using korvel::testing::FileFixture;
using F = files::VscField;

namespace {

class SaveTest : public FileFixture {};

}  // namespace

TEST_F(SaveTest, SaveAsAppliesTheNameRules)
{
    struct Case {
        std::string typed;                // answers of the dialog, in turn
        std::vector<std::string> titles;  // boxes shown
        std::string saved;                // file written ("" none)
    };
    const std::vector<Case> cases = {
        {"plain", {"<save>"}, "plain.CSV"},
        {"lower.csv", {"<save>"}, "lower.csv"},
        {"upper.CSV", {"<save>"}, "upper.CSV"},
        {"mixed.Csv", {"<save>", "BAD FILE NAME", "<save>"}, ""},
        {"two.dots.CSV", {"<save>", "BAD FILE NAME", "<save>"}, ""},
        {".csv", {"<save>", "NOT FILE NAME", "<save>"}, ""},
        {"dotted.folder/name", {"<save>"}, "dotted.folder/name.CSV"},
    };
    open();
    std::filesystem::create_directories(path("DATA_F/dotted.folder"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        setRows({{"1.5", "2"}, {"3", "4"}});
        s.data.DATA_FILE_PATH.clear();
        s.data.DATA_BASE_PATH.clear();
        s.app.CHANGE_COUNT = 3;
        platform::dialogScript().shown.clear();
        platform::dialogScript().files = {path("DATA_F/" + c.typed)};  // then cancelled
        const bool saved = NAMAE(*w);
        EXPECT_EQ(titles(), c.titles);
        EXPECT_EQ(saved, !c.saved.empty());
        if (c.saved.empty()) {
            EXPECT_EQ(s.app.CHANGE_COUNT, 3);
            EXPECT_EQ(s.data.DATA_FILE_PATH, "");
            continue;
        }
        const std::string file = path("DATA_F/" + c.saved);
        EXPECT_EQ(s.data.DATA_FILE_PATH, file);
        EXPECT_EQ(w->text("EDIT4"), file);
        EXPECT_EQ(s.data.DATA_BASE_PATH, file.substr(0, file.size() - 4));
        EXPECT_EQ(s.app.CHANGE_COUNT, 0);
        EXPECT_EQ(readFile(file), " 1.5        , 2            \r\n 3          , 4            \r\n");
        EXPECT_TRUE(exists(s.data.DATA_BASE_PATH + ".VSC"));
        EXPECT_EQ(readFile(s.data.DATA_BASE_PATH + ".HDI").size(), 122u);
    }
}

TEST_F(SaveTest, NameRuleMessagesAreExact)
{
    open();
    setRows({{"1", "2"}, {"3", "4"}});
    platform::dialogScript().files = {path("DATA_F/a.b"), path("DATA_F/.CSV")};
    NAMAE(*w);
    const auto& shown = platform::dialogScript().shown;
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[1].text,
              "ファイル名中に「 . 」は使用できません。  \r\nまたは拡張子の設定に誤りがあります。     \r\n"
              "ファイル名を変更して再度保存して下さい。  ");
    EXPECT_EQ(shown[3].text, "ファイル名が未入力です。  \r\nファイル名を指定して再度保存して下さい。  ");
}

TEST_F(SaveTest, SaveAsWritesTitlesFromTheBoxesTheLambdaInForceAndKeepsAnExistingTitleFile)
{
    auto& m = open();
    setRows({{"1", "2"}, {"3", "4"}});
    // The settings below are those a calculation of these rows left.
    windows::main::params::scalesMadeForListedData(m);
    m.setText("EDIT6", " Method A ");
    m.setText("EDIT11", "Method B");
    m.setText("EDIT34", "2.5");  // left in its box: nobody took it
    s.settings.SETTINGS[files::VscEntry::MAIN_X_MIN] = " 10 ";
    s.settings.SETTINGS[files::VscEntry::MAIN_DIVISIONS] = "4";
    s.settings.SETTINGS[files::VscEntry::DECIMAL_PLACES_SETTING] = " 2";
    s.data.DECIMAL_PLACES_SETTING = 2;
    s.settings.SETTINGS[files::VscEntry::EVAL_DIFF_X_MIN] = "7";
    s.graphWindow.PRECISION_LIMIT = "0.3";
    s.stats.LAMBDA_TEXT = "9.99";
    writeFile(path("DATA_F/kept.HDI"), "mine");
    s.data.PASTED_DATA_FLAG = 1;

    platform::dialogScript().files = {path("DATA_F/kept")};
    ASSERT_TRUE(NAMAE(m));

    const auto vsc = files::readSettingsFile(path("DATA_F/kept.VSC"));
    ASSERT_TRUE(vsc.found);
    EXPECT_EQ(vsc.fields[F::AXIS_X_TITLE], "Method A");
    EXPECT_EQ(vsc.fields[F::AXIS_Y_TITLE], "Method B");
    EXPECT_EQ(vsc.fields[F::MAIN_X_MIN], "10");
    EXPECT_EQ(vsc.fields[F::MAIN_DIVISIONS], "4");
    EXPECT_EQ(vsc.fields[F::DECIMAL_PLACES_SETTING], "2");
    EXPECT_EQ(vsc.fields[F::EVAL_DIFF_X_MIN], "7");
    EXPECT_EQ(vsc.fields[F::LAMBDA_TEXT], "9.99");
    EXPECT_EQ(vsc.fields[F::PRECISION_LIMIT], "0.3");
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "4");
    EXPECT_EQ(readFile(path("DATA_F/kept.HDI")), "mine");
    EXPECT_EQ(s.data.PASTED_DATA_FLAG, 0);
    EXPECT_EQ(s.data.DATA_NAME, "kept");
}

// Saved under a new name, with or without the outliers, the side file keeps
// what another editor wrote in the one it was read from: the chart title in
// UTF-8, the Y axis title with a stray byte, a number written without quotes
// around a double quote.
TEST_F(SaveTest, SaveAsKeepsTheBytesOfTheSideFileItWasReadFrom)
{
    const std::string sokutei = "\xE6\xB8\xAC\xE5\xAE\x9A";  // "測定" in UTF-8
    std::string record;
    for (F::Id k : F::all()) {
        if (k > 0) record += ',';
        record += k == F::AXIS_Y_TITLE   ? std::string("\"Y\x81\"")
                  : k == F::GRAPH_TITLE  ? "\"" + sokutei + "\""
                  : k == F::LAMBDA_TEXT  ? std::string("1.5\"")
                                         : std::string("\"\"");
    }
    const struct {
        const char* save;
        const char* written;  // the side file the save writes
        std::function<bool(windows::main::form::MainForm&)> run;
    } saves[] = {
        {"save as", "DATA_F/copy.VSC",
         [&](windows::main::form::MainForm& m) {
             platform::dialogScript().files = {path("DATA_F/copy")};
             return NAMAE(m);
         }},
        {"outliers removed", "DATA_F/copy_JK.VSC",
         [&](windows::main::form::MainForm& m) {
             s.data.PAIR_COUNT = 2;
             s.outliers.REDUCED_TEXT = {"", "1,2", ""};
             s.outliers.REDUCED_COUNT = 1;
             platform::dialogScript().answers = {platform::Answer::Yes};
             platform::dialogScript().files = {path("DATA_F/copy")};
             return windows::main::filecmd::SAVE_REDUCED_DATA(s, m, "_JK", 1);
         }},
    };
    for (const auto& c : saves) {
        SCOPED_TRACE(c.save);
        auto& m = open();
        setRows({{"1", "2"}, {"3", "4"}});
        writeFile(path("DATA_F/from.VSC"), record + "\r\n\x1A");
        s.data.DATA_BASE_PATH = path("DATA_F/from");
        const files::SettingsRead read = files::readSettingsFile(path("DATA_F/from.VSC"));
        s.settings.setFromFields(read.fields);
        s.stats.LAMBDA_TEXT = read.fields[F::LAMBDA_TEXT];
        s.mainGraph.Y_AXIS_TITLE = read.fields[F::AXIS_Y_TITLE];
        m.setText("EDIT11", read.fields[F::AXIS_Y_TITLE]);
        m.setText("EDIT34", read.fields[F::LAMBDA_TEXT]);

        ASSERT_TRUE(c.run(m));
        const files::RecordRead from =
            files::readLastRecordBytes(path("DATA_F/from.VSC"), files::SETTINGS_FIELD_COUNT);
        const files::RecordRead copy = files::readLastRecordBytes(path(c.written), files::SETTINGS_FIELD_COUNT);
        for (F::Id k : {F::AXIS_Y_TITLE, F::GRAPH_TITLE, F::LAMBDA_TEXT})
            EXPECT_EQ(copy.fields[k], from.fields[k]) << "field " << F::number(k);
        EXPECT_EQ(copy.fields[F::AXIS_Y_TITLE], "Y\x81");
    }
}

TEST_F(SaveTest, SaveButtonRefusesFewerThanTwoRows)
{
    open();
    setRows({{"1", "2"}});
    click("BUTTON3");
    ASSERT_EQ(titles(), std::vector<std::string>{"BAD DATA"});
    EXPECT_EQ(lastMessage()->text,
              "データ数が不足のため、保存できません。　\r\nまたは、データがありません。　　　　　　　  ");

    platform::dialogScript().shown.clear();
    setRows({{"1", "2"}, {"3", ""}});
    platform::dialogScript().files = {path("DATA_F/two")};
    click("BUTTON3");
    EXPECT_EQ(titles(), std::vector<std::string>{"<save>"});
    // A row still without Y is written with blanks in its column.
    EXPECT_EQ(readFile(path("DATA_F/two.CSV")), " 1          , 2            \r\n 3          ,              \r\n");
}

TEST_F(SaveTest, OverwriteSaveWritesTheOpenedFileWhateverItsExtensionCase)
{
    open();
    const std::string file = path("DATA_F/lower.csv");
    writeFile(file, "1.5,2\r\n3,4\r\n");
    openFile(file);
    setRows({{"1.5", "2"}});
    s.app.CHANGE_COUNT = 4;
    s.data.KEYED_ENTRY_COUNT = 1;
    s.data.PASTED_DATA_FLAG = 1;

    KIOKU(*w);

    EXPECT_FALSE(message("LEFT OUT"));  // every line a pair: nothing to tell
    EXPECT_EQ(readFile(file), " 1.5        , 2            \r\n");  // exact bytes, no 0x1A
    EXPECT_FALSE(exists(path("DATA_F/lower.CSV")));
    EXPECT_TRUE(exists(path("DATA_F/lower.VSC")));
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_EQ(s.data.KEYED_ENTRY_COUNT, 0);
    EXPECT_EQ(s.data.PASTED_DATA_FLAG, 1);  // only a save as ends the pasted state
    EXPECT_EQ(s.data.DATA_FILE_PATH, file);
}

// A save never loses a line the open left out, and each goes back where it
// stood: after as many pairs as stood above it in the file, byte for byte,
// whether the file is overwritten or saved under a new name; the byte order
// mark stays first. The open reads the saved file back to the same pairs and
// tells the same lines at the same numbers.
TEST_F(SaveTest, LinesTheOpenLeftOutAreSavedBackByteForByte)
{
    open();
    const std::string file = path("DATA_F/TD41.CSV"), copy = path("DATA_F/TD42.CSV");
    const auto pad = [](const char* x, const char* y) { return files::paddedPairLine(x, y); };
    std::string tenPairs, tenPadded, nextTen, nextTenPadded;
    for (int i = 1; i <= 10; ++i) {
        const std::string x = std::to_string(i), y = std::to_string(i + 100);
        tenPairs += x + "," + y + "\r\n";
        tenPadded += pad(x.c_str(), y.c_str());
        const std::string x2 = std::to_string(i + 10), y2 = std::to_string(i + 110);
        nextTen += x2 + "," + y2 + "\r\n";
        nextTenPadded += pad(x2.c_str(), y2.c_str());
    }
    const std::string comment = cp932::fromUtf8("検体番号 1006 再検");
    struct Case {
        const char* name;
        std::string opened;
        std::string saved;
        const char* told;  // the line numbers the open tells; "" none
    };
    const Case cases[] = {
        {"another editor's file, lines between pairs",
         "Sample,Glucose\n1.5,2\n3,<0.5\n4,5\n n.d. ,\t6 \n7,8.5\n",
         "Sample,Glucose\r\n" + pad("1.5", "2") + "3,<0.5\r\n" + pad("4", "5") + " n.d. ,\t6 \r\n" + pad("7", "8.5"),
         "3, 5"},
        {"a byte order mark before a heading with a digit",
         "\xEF\xBB\xBFSample 1,Sample 2\r\n1.5,2\r\n4,5\r\n",
         "\xEF\xBB\xBFSample 1,Sample 2\r\n" + pad("1.5", "2") + pad("4", "5"), ""},
        {"a byte order mark before a pair", "\xEF\xBB\xBF" "1.5,2\r\n4,5\r\n",
         "\xEF\xBB\xBF" + pad("1.5", "2") + pad("4", "5"), ""},
        {"a heading of two lines", "Analyte,Method\r\nLot 24,mg/dL\r\n1.5,2\r\n4,5\r\n",
         "Analyte,Method\r\nLot 24,mg/dL\r\n" + pad("1.5", "2") + pad("4", "5"), "2"},
        {"a comment between pairs 10 and 11", tenPairs + comment + "\r\n" + nextTen,
         tenPadded + comment + "\r\n" + nextTenPadded, "11"},
        {"blank lines between blocks", "1,2\r\n3,4\r\n\r\n5,6\r\n   \r\n\t\r\n" + cp932::fromUtf8("　") + "\r\n7,8\r\n\r\n",
         pad("1", "2") + pad("3", "4") + "\r\n" + pad("5", "6") + "   \r\n\t\r\n" + cp932::fromUtf8("　") + "\r\n" +
             pad("7", "8") + "\r\n",
         ""},
    };
    // The box of the lines left out, from its line numbers on; "" none.
    const auto toldLines = []() -> std::string {
        const platform::ShownBox* box = message("LEFT OUT");
        return box ? box->text.substr(box->text.find("行番号")) : "";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, c.opened);
        platform::dialogScript().shown.clear();
        openFile(file);
        const std::string told = toldLines();
        EXPECT_EQ(told.empty(), std::string(c.told).empty()) << told;
        if (*c.told) {
            EXPECT_EQ(told.substr(0, told.find("\r\n")), std::string("行番号 : ") + c.told);
        }
        const std::vector<std::string> pairs = rows();

        s.app.CHANGE_COUNT = 1;
        KIOKU(*w);
        EXPECT_EQ(readFile(file), c.saved);
        platform::dialogScript().files = {copy};
        ASSERT_TRUE(NAMAE(*w));
        EXPECT_EQ(readFile(copy), c.saved);
        EXPECT_EQ(s.data.DATA_FILE_PATH, copy);

        platform::dialogScript().shown.clear();
        openFile(copy);
        EXPECT_EQ(rows(), pairs);
        EXPECT_EQ(toldLines(), told);
        s.app.CHANGE_COUNT = 1;
        KIOKU(*w);
        EXPECT_EQ(readFile(copy), c.saved);
    }

    // The last two pairs deleted in the list: the line between them goes
    // after the last pair left, and none is dropped.
    writeFile(file, "1,2\r\nn.d.,3\r\n4,5\r\n6,7\r\n<0.5,8\r\n9,10\r\n");
    openFile(file);
    for (int i = 0; i < 2; ++i) {
        w->control("LIST1").setIndex(2);
        platform::dialogScript().answers = {platform::Answer::Yes};
        windows::main::entry::LIST1_DBLCLICK(*w);
    }
    ASSERT_EQ(rows().size(), 2u);
    KIOKU(*w);
    EXPECT_EQ(readFile(file), pad("1", "2") + "n.d.,3\r\n" + pad("4", "5") + "<0.5,8\r\n");
}

// A pair deleted in the list takes its own line with it and no other: each
// line the open kept stays between the pairs it stood between, and follows
// the pair above the deleted one when that was the pair just above it. A
// correction committed with the Y box emptied keeps the pair's Y, so the pair
// and its line stay. The saved file opens to the pairs left.
TEST_F(SaveTest, ADeletedPairTakesNoOtherLineWithIt)
{
    open();
    const std::string file = path("DATA_F/QC.CSV");
    struct Line {
        const char* text;
        int pair;  // the pair it holds (1-6); 0: a line the open keeps
    };
    const Line lines[] = {
        {"Sample,Glucose", 0}, {"1,11", 1}, {"2,12", 2}, {"QC L1", 0},     {"3,13", 3},
        {"4,14", 4},           {"QC end", 0}, {"", 0},     {"5,15", 5},     {"n.d.,7.10", 0},
        {"6,16", 6},           {"<0.5,0.41", 0},
    };
    std::string opened;
    for (const Line& l : lines) opened += std::string(l.text) + "\r\n";
    struct Case {
        const char* name;
        std::vector<int> deleted;  // pairs, in the order they are deleted
        bool byCorrection = false;  // corrected with its Y box emptied, not deleted
    };
    const Case cases[] = {
        {"the first pair", {1}},
        {"the pair just above a kept line", {2}},
        {"the pair just below a kept line", {3}},
        {"a pair between two kept lines", {5}},
        {"the last pair", {6}},
        {"two pairs in a row", {3, 4}},
        {"every pair", {2, 6, 1, 5, 3, 4}},
        {"a pair corrected with its Y box emptied below a kept line", {3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, opened);
        openFile(file);
        ASSERT_EQ(rows().size(), 6u);
        std::vector<int> left{1, 2, 3, 4, 5, 6};
        for (const int pair : c.deleted) {
            const auto at = std::find(left.begin(), left.end(), pair);
            w->control("LIST1").setIndex(static_cast<int>(at - left.begin()));
            if (c.byCorrection) {
                windows::main::entry::LIST1_CLICK(*w);
                w->setText("EDIT2", "");
                type("EDIT1", "\n");
            } else {
                platform::dialogScript().answers = {platform::Answer::Yes};
                windows::main::entry::LIST1_DBLCLICK(*w);
            }
            if (!c.byCorrection) left.erase(at);
        }
        if (left.size() >= 2) {
            platform::dialogScript().answers = {platform::Answer::Yes};
            click("BUTTON1");
            ASSERT_EQ(rows().size(), left.size());
        }
        s.app.CHANGE_COUNT = 1;
        KIOKU(*w);

        std::string saved;
        std::vector<std::string> pairsLeft;
        for (const Line& l : lines) {
            if (!l.pair) {
                saved += std::string(l.text) + "\r\n";
            } else if (std::find(left.begin(), left.end(), l.pair) != left.end()) {
                const std::string t = l.text;
                const std::string x = t.substr(0, t.find(',')), y = t.substr(t.find(',') + 1);
                saved += files::paddedPairLine(x, y);
                pairsLeft.push_back(windows::main::entry::DataListRow::make(int(pairsLeft.size()) + 1, x, y));
            }
        }
        EXPECT_EQ(readFile(file), saved);
        if (left.size() < 2) continue;
        openFile(file);
        EXPECT_EQ(rows(), pairsLeft);
        s.app.CHANGE_COUNT = 1;
        KIOKU(*w);
        EXPECT_EQ(readFile(file), saved);
    }
}

TEST_F(SaveTest, OverwriteSaveFindsTheSideFileWhateverItsCase)
{
    open();
    const std::string file = path("DATA_F/abc.CSV");
    writeFile(file, "1,2\r\n3,5\r\n");
    files::SettingsFields f{};
    f[F::AXIS_X_TITLE] = "old";
    EXPECT_TRUE(files::writeSettingsFile(path("DATA_F/abc.vsc"), f));
    openFile(file);
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "");
    w->setText("EDIT6", "new");
    KIOKU(*w);
    EXPECT_EQ(files::readSettingsFile(path("DATA_F/abc.vsc")).fields[F::AXIS_X_TITLE], "new");
    EXPECT_FALSE(exists(path("DATA_F/abc.VSC")));
}

TEST_F(SaveTest, AFailedWriteNamesTheFileAndKeepsTheChanges)
{
    open();
    setRows({{"1", "2"}, {"3", "4"}});
    // A folder where the data file should be: the write cannot replace it.
    std::filesystem::create_directories(path("DATA_F/blocked.CSV"));
    s.data.DATA_FILE_PATH = path("DATA_F/blocked.CSV");
    s.data.DATA_BASE_PATH = path("DATA_F/blocked");
    s.app.CHANGE_COUNT = 5;
    KIOKU(*w);
    ASSERT_TRUE(lastMessage());
    EXPECT_NE(lastMessage()->text.find(path("DATA_F/blocked.CSV")), std::string::npos);
    EXPECT_EQ(s.app.CHANGE_COUNT, 5);
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_FALSE(exists(path("DATA_F/blocked.VSC")));

    // Neither the exit nor a paste lets the unsaved data go after such a save.
    platform::dialogScript().shown.clear();
    EXPECT_FALSE(exitWith({platform::Answer::Yes, platform::Answer::Yes}));
    EXPECT_FALSE(shell::programEnded());
    EXPECT_EQ(lastMessage()->title, "FILE ERROR");
    platform::setClipboardText("5\t6\r\n7\t8\r\n");
    platform::dialogScript().shown.clear();
    platform::dialogScript().answers = {platform::Answer::Yes};
    click("BUTTON12");
    EXPECT_EQ(titles(), (std::vector<std::string>{"保存", "FILE ERROR"}));  // no paste confirmation
    EXPECT_EQ(s.app.CHANGE_COUNT, 5);
    ASSERT_FALSE(rows().empty());
    EXPECT_EQ(windows::main::filecmd::listRowTexts(rows()[0]).x, "1");

    // Save as to such a name: nothing is bound to it.
    platform::dialogScript().files = {path("DATA_F/blocked.CSV")};
    s.data.DATA_FILE_PATH.clear();
    s.data.DATA_BASE_PATH.clear();
    EXPECT_EQ(windows::main::filecmd::saveAs(*w), windows::main::filecmd::SaveOutcome::Failed);
    EXPECT_EQ(s.data.DATA_FILE_PATH, "");
    EXPECT_EQ(s.app.CHANGE_COUNT, 5);
}

TEST_F(SaveTest, OverwriteSaveWithoutAFileAsksForAName)
{
    open();
    setRows({{"1", "2"}, {"3", "4"}});
    KIOKU(*w);
    EXPECT_EQ(titles(), std::vector<std::string>{"<save>"});
    EXPECT_FALSE(exists(path(".CSV")));
}

TEST_F(SaveTest, SaveAsAsksBeforeItsAddedExtensionReplacesAFile)
{
    open();
    setRows({{"1", "2"}, {"3", "4"}});
    writeFile(path("DATA_F/plain.CSV"), "old");
    s.data.DATA_FILE_PATH.clear();
    s.data.DATA_BASE_PATH.clear();
    platform::dialogScript().shown.clear();
    platform::dialogScript().answers = {platform::Answer::No};
    platform::dialogScript().files = {path("DATA_F/plain")};  // then cancelled
    EXPECT_FALSE(NAMAE(*w));
    ASSERT_EQ(titles(), (std::vector<std::string>{"<save>", "ファイルの保存", "<save>"}));
    EXPECT_EQ(platform::dialogScript().shown[1].text, "plain.CSV は既に存在します。\r\n上書きしてもよろしいですか？");
    EXPECT_EQ(readFile(path("DATA_F/plain.CSV")), "old");
}

// Right after OPEN the window uses the settings of the side file: the main
// window's scales, divisions and decimals when it stores them (or automatic
// scales when it does not), the graph and evaluation windows' settings, lambda
// and the precision limit. A save with no pair typed or deleted writes every
// field back as it was, and the next OPEN shows them again. A typed pair makes
// the stored scales go with the save.
TEST_F(SaveTest, ASaveRightAfterOpenKeepsTheStoredSettings)
{
    const std::string csv = path("DATA_F/scaled.CSV"), stem = path("DATA_F/scaled");
    const std::string other = path("DATA_F/renamed.CSV"), otherStem = path("DATA_F/renamed");
    // A side file as the program leaves it once the graph and evaluation
    // windows stored their scales.
    files::SettingsFields automatic{};
    automatic[F::AXIS_X_TITLE] = "Method A";
    automatic[F::AXIS_Y_TITLE] = "Method B";
    automatic[F::GRAPH_DIFF_X_MIN] = "0";
    automatic[F::GRAPH_DIFF_X_INTERVAL] = "10";
    automatic[F::GRAPH_DIFF_X_DIVISIONS] = "1";
    automatic[F::GRAPH_DIFF_Y_INTERVAL] = "2";
    automatic[F::GRAPH_DIFF_Y_DIVISIONS] = "3";
    automatic[F::GRAPH_RESID_Y_INTERVAL] = "2";
    automatic[F::GRAPH_RESID_Y_DIVISIONS] = "2";
    automatic[F::GRAPH_TITLE] = "Glucose";
    automatic[F::EVAL_DIFF_X_MIN] = "0";
    automatic[F::EVAL_DIFF_X_INTERVAL] = "8";
    automatic[F::EVAL_DIFF_X_DIVISIONS] = "2";
    automatic[F::EVAL_DIFF_Y_INTERVAL] = "3";
    automatic[F::EVAL_DIFF_Y_DIVISIONS] = "1";
    automatic[F::EVAL_RESID_X_MIN] = "2";
    automatic[F::EVAL_RESID_X_INTERVAL] = "6";
    automatic[F::EVAL_RESID_X_DIVISIONS] = "2";
    automatic[F::EVAL_RESID_Y_INTERVAL] = "1";
    automatic[F::EVAL_RESID_Y_DIVISIONS] = "3";
    automatic[F::LAMBDA_TEXT] = "1.50";
    automatic[F::PRECISION_LIMIT] = "0.8";
    // Stored main-window scales with a stored difference-plot X minimum
    // open the graph window (whose RETURN stores its own settings): here the
    // graph window left that minimum automatic, and the main window stays.
    files::SettingsFields mainScales = automatic;
    mainScales[F::GRAPH_DIFF_X_MIN] = "";
    mainScales[F::MAIN_X_MIN] = "0";
    mainScales[F::MAIN_X_INTERVAL] = "5";
    mainScales[F::MAIN_Y_MIN] = "0";
    mainScales[F::MAIN_Y_INTERVAL] = "6";
    mainScales[F::MAIN_DIVISIONS] = "2";  // " 6"
    mainScales[F::DECIMAL_PLACES_SETTING] = "0";
    // The boxes EDIT8, EDIT7, EDIT13, EDIT12, the COMBO1 index and the
    // decimals the stored main-window settings show.
    const std::vector<std::string> storedBoxes{"0", "5", "0", "6", "2", "0"};
    const auto boxes = [this] {
        std::vector<std::string> shown;
        for (const char* box : {"EDIT8", "EDIT7", "EDIT13", "EDIT12"}) shown.push_back(w->text(box));
        shown.push_back(std::to_string(w->control("COMBO1").index()));
        const std::optional<int> d = windows::main::form::checkedDecimals(*w);
        shown.push_back(d ? std::to_string(*d) : "none");
        return shown;
    };
    const auto saveUnder = [&](const std::string& file) {
        platform::dialogScript().files = {file};
        click("BUTTON3");
    };
    // What a save leaves of each field when pairs were typed: the scales go.
    const auto afterTyping = [](files::SettingsFields f) {
        for (F::Id k : F::all())
            if (k != F::AXIS_X_TITLE && k != F::AXIS_Y_TITLE && k != F::GRAPH_TITLE && k != F::LAMBDA_TEXT) f[k].clear();
        return f;
    };
    const struct {
        const char* name;
        std::function<void()> save;
        bool keepsStored;
        bool renames;
    } cases[] = {
        {"SAVE under the same name", [&] { saveUnder(csv); }, true, false},
        {"SAVE AS a new name", [&] { saveUnder(other); }, true, true},
        {"the exit's overwrite",
         [&] {
             s.app.CHANGE_COUNT = 1;
             ASSERT_TRUE(exitWith({platform::Answer::Yes, platform::Answer::Yes}));
         },
         true, false},
        {"the paste offer's overwrite",
         [&] {
             s.app.CHANGE_COUNT = 1;
             platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::No};  // save, no paste
             click("BUTTON12");
             EXPECT_TRUE(titlesStartWith({"保存"}));
         },
         true, false},
        {"a typed pair, then SAVE under the same name",
         [&] {
             type("EDIT1", "20.3\n");
             type("EDIT2", "24.6\n");
             ASSERT_GT(s.data.KEYED_ENTRY_COUNT, 0);
             saveUnder(csv);
         },
         false, false},
    };
    for (const bool withMain : {true, false}) {
        const files::SettingsFields& stored = withMain ? mainScales : automatic;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withMain ? ", stored main scales" : ", automatic main scales"));
            open();
            writeFile(csv, "2.5,3.1\r\n10.2,12.4\r\n18.7,21.9\r\n24.1,28.3\r\n");
            std::filesystem::remove(other);
            std::filesystem::remove(otherStem + ".VSC");
            ASSERT_TRUE(files::writeSettingsFile(stem + ".VSC", stored));
            openFile(csv);
            ASSERT_FALSE(s.windows.FORM2_OBJECT);
            if (withMain) ASSERT_EQ(boxes(), storedBoxes);
            else ASSERT_NE(boxes(), storedBoxes);

            platform::dialogScript().shown.clear();
            c.save();
            EXPECT_EQ(s.app.CHANGE_COUNT, 0);
            const std::string savedStem = c.renames ? otherStem : stem;
            const files::SettingsRead saved = files::readSettingsFile(savedStem + ".VSC");
            ASSERT_TRUE(saved.found) << ::testing::PrintToString(titles());
            const files::SettingsFields expected = c.keepsStored ? stored : afterTyping(stored);
            for (F::Id k : F::all()) EXPECT_EQ(saved.fields[k], expected[k]) << "field " << F::number(k);
            if (c.renames) {
                const files::SettingsRead old = files::readSettingsFile(stem + ".VSC");
                for (F::Id k : F::all()) EXPECT_EQ(old.fields[k], stored[k]) << "old file, field " << F::number(k);
            }

            // The next OPEN of what was saved uses the settings stored.
            open();
            openFile(c.renames ? other : csv);
            if (c.keepsStored && withMain) EXPECT_EQ(boxes(), storedBoxes);
            else EXPECT_NE(boxes(), storedBoxes);
            if (c.keepsStored)
                for (F::Id k : F::range(F::GRAPH_DIFF_X_MIN, F::EVAL_RESID_Y_DIVISIONS))
                    if (files::settingsEntryOf(k) != files::VscEntry::DECIMAL_PLACES_SETTING) {
                        EXPECT_EQ(s.settings.SETTINGS[files::settingsEntryOf(k)], stored[k])
                            << "entry of field " << F::number(k);
                    }
        }
    }
}
