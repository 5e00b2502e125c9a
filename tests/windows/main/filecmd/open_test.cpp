#include "file_fixture.h"

#include "windows/main/calc/keisan.h"
#include "windows/main/entry/list_row.h"
#include "core/files/fixed_record_file.h"
#include "core/files/pair_file.h"
#include "core/files/side_files.h"
#include "core/files/snapshot.h"
#include "core/numeric/cp932.h"
#include "platform/canvas.h"

#include <cstdio>

using windows::main::calc::KEISAN;
using windows::main::filecmd::BUTTON2_ON;
using windows::main::filecmd::DATA_RESTORE;

using korvel::testing::FileFixture;
using F = files::VscField;

namespace {

class OpenTest : public FileFixture {
protected:
    std::string csv = path("DATA_F/abc.CSV");
    std::string stem = path("DATA_F/abc");

    // The opened data set worked on (its side file rewritten from `f`, a
    // title changed), then another one opened and the save declined.
    void openOtherDecliningTheSave(files::SettingsFields f)
    {
        f[F::AXIS_X_TITLE] = "Changed";
        EXPECT_TRUE(s.store.writeSettings(stem + ".VSC", f));
        s.app.CHANGE_COUNT = 2;
        const std::string other = path("DATA_F/other.CSV");
        writeFile(other, "5,6\r\n7,9\r\n");
        platform::dialogScript().answers = {platform::Answer::No};
        openFile(other);
    }

    // OPEN of `file` holding `bytes`, chosen in the dialog as the user clicks it.
    void clickOpen(const std::string& bytes, const std::string& file)
    {
        writeFile(file, bytes);
        s.app.CHANGE_COUNT = 0;
        platform::dialogScript().shown.clear();
        platform::dialogScript().files = {file};
        click("BUTTON2");
    }
    void clickOpen(const std::string& bytes) { clickOpen(bytes, csv); }

    // SAVE under the name `file`, both questions answered はい.
    void clickSaveAs(const std::string& file)
    {
        platform::dialogScript().files = {file};
        platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::Yes};
        click("BUTTON3");
        platform::dialogScript().answers.clear();
    }

    // SAVE under another name: the lines of the file written, without their
    // line ends.
    std::vector<std::string> savedLines()
    {
        const std::string saved = path("DATA_F/SAVED.CSV");
        clickSaveAs(saved);
        std::vector<std::string> lines;
        const std::string back = readFile(saved);
        for (size_t from = 0; from < back.size();) {
            const size_t end = back.find("\r\n", from);
            lines.push_back(back.substr(from, end - from));
            from = end == std::string::npos ? back.size() : end + 2;
        }
        files::fs::remove(saved);
        return lines;
    }
};

// A laboratory's INR run: 50 pairs in two decimals.
std::vector<std::string> inrPairs()
{
    std::vector<std::string> pairs;
    for (int i = 0; i < 50; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "%.2f,%.2f", 0.9 + 0.114 * i, 0.95 + 0.117 * i);
        pairs.emplace_back(line);
    }
    return pairs;
}

// The box that tells the one line `number` left out, as it shows `shown`.
std::string oneLineLeftOut(int number, const std::string& shown)
{
    const std::string n = std::to_string(number);
    return "このファイルの 1 行は数値の組として読めないため、計算から除きました。  \r\n"
           "これらの行はファイルに残り、保存しても消えません。  \r\n\r\n"
           "行番号 : " +
           n + "\r\n\r\n" + n + " 行目 : " + shown;
}

// The refusal of a file that is not of two columns, with its count of n.
std::string notTwoColumns(int n)
{
    return "読み込んだファイルのデータ形式は本プログラムで扱えません。２元配列のデータを読み込んで下さい。       "
           "\r\n （" +
           std::to_string(n) + "元配列です） ";
}

std::string numberedPairs(int n)
{
    std::string s;
    s.reserve(static_cast<size_t>(n) * 16);
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + "," + std::to_string(i % 97) + ".5\r\n";
    return s;
}

}  // namespace

// The calculation that ends a successful open leaves out incomplete pairs
// and rebuilds the list; the pair snapshot shows the pairs as loaded.
std::vector<files::Record> loadedPairs(const std::string& sys)
{
    return files::readAllRecords(sys + "/DATA_01", 2).value_or(std::vector<files::Record>{});
}

TEST_F(OpenTest, LoadsPairsIntoTheListWithNamesSnapshotsAndEmptySettings)
{
    auto& m = open();
    writeFile(csv, " 1.5        , 2            \r\n\"3\",\"4.25\"\r\n\r\n7\r\n5,6\r\n");
    files::SettingsFields f{};
    f[F::AXIS_X_TITLE] = "Method A";
    f[F::MAIN_DIVISIONS] = "3";
    f[F::PRECISION_LIMIT] = " 0.8 ";
    EXPECT_TRUE(files::writeSettingsFile(stem + ".VSC", f));
    s.settings.SETTINGS[files::VscEntry::MAIN_X_MIN] = "old";
    s.app.CHANGE_COUNT = 0;

    platform::dialogScript().files.push_back(csv);
    click("BUTTON2");  // the button is wired to the command

    // An empty line is skipped; a one-value line gives a pair without Y and
    // shifts no later pair.
    EXPECT_EQ(loadedPairs(path("SYS_F")),
              (std::vector<files::Record>{{"1.5", "2"}, {"3", "4.25"}, {"7", ""}, {"5", "6"}}));
    ASSERT_GE(rows().size(), 3u);
    EXPECT_EQ(rows()[0], "     1 | 1.5        | 2                                     ");
    EXPECT_EQ(rows()[1], "     2 | 3          | 4.25                                  ");
    EXPECT_EQ(s.data.DATA_FILE_PATH, csv);
    EXPECT_EQ(s.data.DATA_BASE_PATH, stem);
    EXPECT_EQ(s.data.DATA_NAME, "abc");
    EXPECT_EQ(m.text("EDIT4"), csv);
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "3");
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "0.8");
    EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::MAIN_X_MIN], "");
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);

    // The dialog lists the data files in both letter cases; the folder is remembered.
    ASSERT_FALSE(platform::dialogScript().shown.empty());
    const auto& dlg = platform::dialogScript().shown.front();
    EXPECT_EQ(dlg.kind, "open");
    EXPECT_EQ(dlg.title, "ファイルのオープン");
    EXPECT_NE(dlg.text.find("*.CSV"), std::string::npos);
    EXPECT_NE(dlg.text.find("*.csv"), std::string::npos);
    EXPECT_EQ(files::FolderFile::read(path("SYS_F/F_BASYO")), path("DATA_F/"));

    auto snap = files::readSettingsSnapshot(path("SYS_F"));
    ASSERT_TRUE(snap);
    EXPECT_EQ((*snap)[F::AXIS_X_TITLE], "Method A");
    EXPECT_EQ((*snap)[F::PRECISION_LIMIT], "0.8");
    EXPECT_TRUE(titlesStartWith({"<open>"}));
    EXPECT_FALSE(message("bad data"));
}

// The next open starts in the folder of the file opened last, whatever that
// folder is called: the folder file gives back every name it was given.
TEST_F(OpenTest, TheNextOpenStartsInTheFolderOpenedLastWhateverItIsCalled)
{
    open();
    for (const std::string folder : {"résultats/", "Übung/", "測定 data/", "r\xE9sultats/", "plain/"}) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(path(folder));
        const std::string file = path(folder + "abc.CSV");
        writeFile(file, "1,2\r\n3,4\r\n5,7\r\n");
        s.app.CHANGE_COUNT = 0;
        for (int i = 0; i < 4; ++i) platform::dialogScript().answers.push_back(platform::Answer::Yes);
        openFile(file);
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);

        s.app.CHANGE_COUNT = 0;
        platform::dialogScript().shown.clear();
        platform::dialogScript().answers.clear();
        click("BUTTON2");  // the dialog is cancelled
        const auto& shown = platform::dialogScript().shown;
        const auto dialog = std::find_if(shown.begin(), shown.end(), [](const auto& b) { return b.kind == "open"; });
        ASSERT_NE(dialog, shown.end());
        EXPECT_EQ(dialog->folder, path(folder));
    }
}

TEST_F(OpenTest, FortyThousandAndOnePairsKeepFortyThousandWithTheCaution)
{
    open();
    writeFile(csv, numberedPairs(40001));
    openFile(csv);

    ASSERT_EQ(w->control("LIST1").count(), 40000);
    EXPECT_EQ(w->control("LIST1").item(39999), " 40000 | 40000      | 36.5                                  ");
    EXPECT_EQ(s.data.X_TEXT[40000], "40000");
    const auto* box = message("caution");
    ASSERT_TRUE(box);
    EXPECT_EQ(
        box->text,
        "本プログラムで扱えるデータは４０,０００件までです。    \r\n４０,０００件までのデータを取り込みました。");
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);

    // The pairs of a cut load never go back over the file.
    const std::string before = readFile(csv);
    s.app.CHANGE_COUNT = 1;
    DATA_RESTORE(*w);
    EXPECT_EQ(readFile(csv), before);

    // A save keeps the pair the load did not read, after the others.
    windows::main::filecmd::KIOKU(*w);
    const std::string saved = readFile(csv);
    EXPECT_TRUE(saved.ends_with(" 40000      , 36.5         \r\n40001,37.5\r\n")) << saved.substr(saved.size() - 60);
}

TEST_F(OpenTest, ExactlyFortyThousandPairsStillShowTheCaution)
{
    open();
    writeFile(csv, numberedPairs(40000));
    openFile(csv);
    ASSERT_EQ(w->control("LIST1").count(), 40000);
    EXPECT_TRUE(message("caution"));
    // Every row, text and pair where the file has it, as a row by row open
    // would leave them.
    const std::vector<std::string>& rows = w->control("LIST1").items();
    ASSERT_EQ(s.data.PAIR_COUNT, 40000);
    for (int i = 1; i <= 40000; ++i) {
        const std::string x = std::to_string(i), y = std::to_string(i % 97) + ".5";
        const std::string row = windows::main::entry::DataListRow::make(i, x, y);
        const size_t k = static_cast<size_t>(i);
        if (rows[k - 1] != row || s.data.X_TEXT[k] != x || s.data.Y_TEXT[k] != y ||
            s.data.PAIR_TABLE[k][0] != i || s.data.PAIR_TABLE[k][1] != i % 97 + 0.5) {
            ADD_FAILURE() << "pair " << i << ": row \"" << rows[k - 1] << "\", texts " << s.data.X_TEXT[k] << ", "
                          << s.data.Y_TEXT[k] << ", values " << s.data.PAIR_TABLE[k][0] << ", "
                          << s.data.PAIR_TABLE[k][1];
            break;
        }
    }
}

// The limit counts pairs: a heading and comment lines among 40,000 pairs
// take none of them, the caution's count is true, the lines after the
// 40,000th pair are not read, and a save writes every line not read back
// where it stood.
TEST_F(OpenTest, FortyThousandPairsAreTakenWhateverLinesStandAmongThem)
{
    open();
    struct Case {
        const char* name;
        std::string heading;
        int every;            // a comment in every so many pairs, before the last (0: none)
        std::string comment;  // each comment, before its count
        std::string tail;
    } cases[] = {
        {"a heading", "TSH_A,TSH_B\r\n", 0, "", ""},
        {"comment lines and more pairs after them", "", 200, "# QC ", "40001,2.5\r\n# checked\r\n40002,3.5\r\n"},
        {"long comment lines", "", 400, "# specimen repeated, see log ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.heading;
        int comments = 0;
        for (int i = 1; i <= 40000; ++i) {
            bytes += std::to_string(i) + "," + std::to_string(i % 97) + ".5\r\n";
            if (c.every > 0 && i % c.every == c.every - 1) bytes += c.comment + std::to_string(++comments) + "\r\n";
        }
        ASSERT_EQ(comments, c.every > 0 ? 40000 / c.every : 0);
        bytes += c.tail;
        writeFile(csv, bytes);
        s.app.CHANGE_COUNT = 0;
        platform::dialogScript().shown.clear();
        platform::dialogScript().files = {csv};
        click("BUTTON2");

        ASSERT_EQ(s.data.PAIR_COUNT, 40000);
        ASSERT_EQ(w->control("LIST1").count(), 40000);
        EXPECT_EQ(w->control("LIST1").item(0), windows::main::entry::DataListRow::make(1, "1", "1.5"));
        EXPECT_EQ(w->control("LIST1").item(39999), windows::main::entry::DataListRow::make(40000, "40000", "36.5"));
        const auto* caution = message("caution");
        ASSERT_TRUE(caution);
        EXPECT_EQ(caution->text, "本プログラムで扱えるデータは４０,０００件までです。    \r\n"
                                 "４０,０００件までのデータを取り込みました。");
        const auto* leftOut = message("LEFT OUT");
        EXPECT_EQ(leftOut != nullptr, comments > 0);
        if (leftOut) {
            EXPECT_NE(leftOut->text.find("このファイルの " + std::to_string(comments) + " 行は"), std::string::npos)
                << leftOut->text;
        }

        // Saved under another name: the file holds every line of the opened
        // one, the pairs as the save writes them and the other lines as they
        // stood, in their order.
        const std::string saved = path("DATA_F/SAVED.CSV");
        clickSaveAs(saved);
        std::vector<files::PairText> expected;
        for (const files::PairText& p : files::readPairFile(csv).pairs) expected.push_back(p);
        const files::PairReadResult back = files::readPairFile(saved);
        EXPECT_TRUE(back.limitReached);
        EXPECT_EQ(back.cut, !c.tail.empty());
        EXPECT_EQ(back.pairs, expected);
        EXPECT_EQ(back.bytes.substr(back.restStart, back.restLength), c.tail);
        const std::string savedBytes = readFile(saved);
        EXPECT_TRUE(savedBytes.starts_with(c.heading)) << savedBytes.substr(0, 40);
        if (comments > 0) {
            EXPECT_NE(savedBytes.find("   \r\n" + c.comment + std::to_string(comments) + "\r\n"), std::string::npos);
        }
        files::fs::remove(saved);
    }
}

// A value refused on any line ends OPEN with the data set as it was: its
// rows, its file and its boxes. A number too long is told with its line, as
// a line left out is told: the user has no other way to find it.
TEST_F(OpenTest, RefusedValueEndsTheOpenAndKeepsTheDataSet)
{
    struct Case {
        std::string file;
        std::string message;
    };
    const std::string tooLong = "本プログラムで扱える範囲を超えたデータがあります。(L)         \r\n\r\n";
    const std::vector<Case> cases = {
        {"1,2\r\n12345678901,3\r\n", tooLong + "2 行目 : 12345678901,3"},
        {"1,2\r\n3,1000000\r\n", "本プログラムで扱える範囲を超えたデータがあります。(N)         "},
        {"1,2\r\n3,1.12345\r\n", "小数点以下４桁以上のデータがあります。   　    "},
        // Y too long loses to X out of range? No: lengths of both come first.
        {"9999999,12345678901\r\n", tooLong + "1 行目 : 9999999,12345678901"},
        // A text line is no value and refuses nothing; a number too long
        // after it still refuses, named by its line in the file.
        {"1,2\r\nCreatinine (Jaffe),Creatinine (enzymatic)\r\n3,4\r\n\r\n5,123456.78901\r\n",
         tooLong + "5 行目 : 5,123456.78901"},
        // A number too long refuses beside a text that is none.
        {"1,2\r\n3,4\r\n12345678901,n.d.\r\n", tooLong + "3 行目 : 12345678901,n.d."},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        setRows({{"1", "2"}});
        s.data.DATA_FILE_PATH = "old.CSV";
        s.app.CHANGE_COUNT = 0;
        s.data.DECIMAL_PLACES = 2;
        platform::dialogScript().shown.clear();
        writeFile(csv, c.file);
        openFile(csv);
        const auto* box = lastMessage();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->title, "bad data");
        EXPECT_EQ(box->text, c.message);
        EXPECT_EQ(w->control("LIST1").count(), 1);
        EXPECT_EQ(s.data.DATA_FILE_PATH, "old.CSV");
        // The refused values' decimals do not become those in use.
        EXPECT_EQ(s.data.DECIMAL_PLACES, 2);
    }
    EXPECT_FALSE(exists(path("SYS_F/DATA_01")));  // no snapshot of a refused file
}

TEST_F(OpenTest, LimitsThemselvesPassAndUnwrittenOrDoubleByteTextsAreNotTested)
{
    open();
    // 10 characters, 999,999, four decimals and a negative value pass; an
    // empty X spares a long Y; a full-width text is emptied.
    writeFile(csv, cp932::fromUtf8("12345.6789,999999\r\n-12.3456,0.0001\r\n,ABCDEFGHIJKLMN\r\n１２,5\r\n"));
    openFile(csv);
    EXPECT_TRUE(titlesStartWith({"<open>"}));
    EXPECT_FALSE(message("bad data"));
    EXPECT_EQ(loadedPairs(path("SYS_F")), (std::vector<files::Record>{
                                              {"12345.6789", "999999"},
                                              {"-12.3456", "0.0001"},
                                              {"", "ABCDEFGHIJKLMN"},
                                              {"", "5"},
                                          }));
    EXPECT_EQ(s.data.DATA_FILE_PATH, csv);
}

// Lines of the file that give no pair are told in one box, by their line
// numbers in the file (blank lines counted), the first few with their text;
// a first line whose first field is no one number is the file's heading and
// is not told. The list and the statistics count the pairs alone, as they
// always have.
TEST_F(OpenTest, LinesThatGiveNoPairAreToldByTheirLineNumbersButAHeadingIsNot)
{
    open();
    writeFile(csv, "Sample,Glucose\r\n1.5,2\r\n\r\n3,<0.5\r\n4,5\r\nn.d.,6\r\n7,8.5\r\n");
    openFile(csv);
    ASSERT_EQ(titles(), (std::vector<std::string>{"<open>", "LEFT OUT"}));
    EXPECT_EQ(lastMessage()->text,
              "このファイルの 2 行は数値の組として読めないため、計算から除きました。  \r\n"
              "これらの行はファイルに残り、保存しても消えません。  \r\n\r\n"
              "行番号 : 4, 6\r\n\r\n"
              "4 行目 : 3,<0.5\r\n"
              "6 行目 : n.d.,6");
    EXPECT_EQ(lastMessage()->buttons, platform::Buttons::OK);
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0].substr(0, 8), "     1 |");
    EXPECT_EQ(rows()[2].substr(0, 20), "     3 | 7          ");
    EXPECT_EQ(s.data.PAIR_COUNT, 3);
    EXPECT_EQ(s.data.DATA_FILE_PATH, csv);

    // Every kind of line a laboratory's file holds that gives no pair, as
    // the third line of a file: told with its text, a tab shown as a blank.
    const struct {
        std::string line;   // as the file holds it (code page 932)
        std::string shown;  // after the line number in the box
    } kinds[] = {
        {"7.5,", "7.5,"},
        {"-,4", "-,4"},
        {"2,-", "2,-"},
        {cp932::fromUtf8("７,5"), "７,5"},
        {"\t5,6", " 5,6"},
        {"<0.5,2", "<0.5,2"},
        {"2,n.d.", "2,n.d."},
        {",9", ",9"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.shown);
        platform::dialogScript().shown.clear();
        writeFile(csv, "1,2\r\n3,4.5\r\n" + k.line + "\r\n5,7\r\n");
        openFile(csv);
        ASSERT_EQ(titles(), (std::vector<std::string>{"<open>", "LEFT OUT"}));
        const std::string& text = lastMessage()->text;
        EXPECT_NE(text.find("このファイルの 1 行は"), std::string::npos);
        EXPECT_NE(text.find("行番号 : 3\r\n\r\n3 行目 : " + k.shown), std::string::npos) << text;
        EXPECT_EQ(s.data.PAIR_COUNT, 3);
    }

    // Many such lines: twenty numbers, the rest counted, five texts.
    std::string many = "1,2\r\n";
    for (int i = 2; i <= 26; ++i) many += "n.d.," + std::to_string(i) + "\r\n";
    many += "3,4.5\r\n5,7\r\n";
    writeFile(csv, many);
    platform::dialogScript().shown.clear();
    openFile(csv);
    ASSERT_TRUE(message("LEFT OUT"));
    const std::string& text = message("LEFT OUT")->text;
    EXPECT_NE(text.find("このファイルの 25 行は"), std::string::npos);
    EXPECT_NE(text.find("行番号 : 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21 ほか 5 行\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("6 行目 : n.d.,6"), std::string::npos);
    EXPECT_EQ(text.find("7 行目"), std::string::npos);
}

// A first line whose first field is no one number names the columns,
// whatever characters it holds (digits, units, a number with words, another
// editor's UTF-8 after its byte-order mark): it is left out without a word,
// and a save writes it back first, byte for byte. A later line of the same
// kind is told.
TEST_F(OpenTest, AHeadingIsLeftOutWithoutAWordWhateverItHoldsAndKeptFirst)
{
    open();
    const std::vector<std::string> pairs = inrPairs();
    const std::string bom = "\xEF\xBB\xBF";
    const std::string headings[] = {
        "Sample,Glucose",
        cp932::fromUtf8("HbA1c ref (%),HbA1c new (%)"),
        "INR_1,INR_2",
        "\"INR 1\",\"INR 2\"",
        "1006 repeated,2.5",
        "12 mg/dL,Method 2",
        ",INR",
        bom + "Sample,Glucose",
        bom + "HbA1c ref (%),HbA1c new (%)",
        bom + "INR_1,INR_2",
        bom + "\xE6\xA4\x9C\xE4\xBD\x93 1,\xE6\xA4\x9C\xE4\xBD\x93 2",  // 検体 1, 検体 2 in UTF-8
    };
    for (const std::string& heading : headings) {
        SCOPED_TRACE(heading);
        std::string bytes = heading + "\r\n";
        for (const std::string& p : pairs) bytes += p + "\r\n";
        clickOpen(bytes);
        EXPECT_EQ(titles(), std::vector<std::string>{"<open>"});
        EXPECT_EQ(s.data.PAIR_COUNT, 50);
        ASSERT_EQ(w->control("LIST1").count(), 50);
        EXPECT_EQ(w->control("LIST1").item(0), windows::main::entry::DataListRow::make(1, "0.90", "0.95"));
        const std::vector<std::string> lines = savedLines();
        ASSERT_EQ(lines.size(), 51u);
        EXPECT_EQ(lines[0], heading);

        // The same line after the first pair is told.
        bytes = pairs[0] + "\r\n" + heading.substr(heading.starts_with(bom) ? bom.size() : 0) + "\r\n";
        for (size_t i = 1; i < pairs.size(); ++i) bytes += pairs[i] + "\r\n";
        clickOpen(bytes);
        ASSERT_EQ(titles(), (std::vector<std::string>{"<open>", "LEFT OUT"}));
        EXPECT_NE(lastMessage()->text.find("行番号 : 2\r\n"), std::string::npos) << lastMessage()->text;
        EXPECT_EQ(s.data.PAIR_COUNT, 50);
    }
}

// A comment among the pairs holds no value, however long: the open leaves
// its line out and tells it by its number, as it tells a short one, and a
// save writes it back where it stood. Before the first pair, between pairs
// and after the last, in Latin letters and in Japanese, on either side of
// the comma. As the first line, one whose first field is no one number is
// the file's heading, and is not told.
TEST_F(OpenTest, CommentLinesOfAnyLengthAreLeftOutToldAndKeptWhereTheyStood)
{
    open();
    const std::vector<std::string> pairs = inrPairs();
    const struct {
        std::string line;   // as the file holds it (code page 932)
        std::string shown;  // after the line number in the box
        bool heading;       // as the first line, the file's heading
    } comments[] = {
        {"# specimen 1006 repeated, see log", "# specimen 1006 repeated, see log", true},
        {cp932::fromUtf8("# 検体1006は再検査, ログ参照"), "# 検体1006は再検査, ログ参照", true},
        // Its "decimals" are no number's decimals either.
        {"# run 2 repeated, see lab.comments", "# run 2 repeated, see lab.comments", true},
        {"2.35,hemolysed - repeated next day", "2.35,hemolysed - repeated next day", false},
    };
    for (const auto& c : comments) {
        for (const size_t at : {size_t{0}, size_t{21}, size_t{50}}) {
            SCOPED_TRACE(c.shown + " after " + std::to_string(at) + " pairs");
            std::string bytes;
            for (size_t i = 0; i <= pairs.size(); ++i) {
                if (i == at) bytes += c.line + "\r\n";
                if (i < pairs.size()) bytes += pairs[i] + "\r\n";
            }
            clickOpen(bytes);

            if (at == 0 && c.heading) {
                EXPECT_EQ(titles(), std::vector<std::string>{"<open>"});
                EXPECT_EQ(s.data.PAIR_COUNT, 50);
                const std::vector<std::string> lines = savedLines();
                ASSERT_EQ(lines.size(), 51u);
                EXPECT_EQ(lines[0], c.line);
                continue;
            }
            ASSERT_EQ(titles(), (std::vector<std::string>{"<open>", "LEFT OUT"}));
            const std::string number = std::to_string(at + 1);
            EXPECT_NE(lastMessage()->text.find("このファイルの 1 行は"), std::string::npos);
            EXPECT_NE(lastMessage()->text.find("行番号 : " + number + "\r\n\r\n" + number + " 行目 : " + c.shown),
                      std::string::npos)
                << lastMessage()->text;
            EXPECT_EQ(s.data.PAIR_COUNT, 50);
            EXPECT_EQ(w->control("LIST1").count(), 50);
            EXPECT_EQ(s.data.DATA_FILE_PATH, csv);

            const std::vector<std::string> lines = savedLines();
            ASSERT_EQ(lines.size(), 51u);
            EXPECT_EQ(lines[at], c.line);
            EXPECT_EQ(lines[at == 0 ? 1 : 0], files::paddedPairLine("0.90", "0.95").substr(0, 29 - 2));
        }
    }
}

// An analyser's note, a date or a specimen number with words may hold any
// number of commas: a line whose first field is not one number gives no
// pair, however many fields it holds, and is left out, told by its number
// and written back where it stood, under the heading, between the pairs and
// as the footer alike.
TEST_F(OpenTest, CommentLinesOfAnyNumberOfFieldsAreLeftOutToldAndKeptWhereTheyStood)
{
    open();
    const std::vector<std::string> pairs = inrPairs();
    const std::string heading = "INR ref,INR new";
    const struct {
        std::string line;
        std::string shown;  // after the line number in the box
    } comments[] = {
        {"# rerun, haemolysed, specimen 1006", "# rerun, haemolysed, specimen 1006"},
        // Two commas, beyond what a box line shows.
        {"# QC lot 2231 passed, TSH 3rd generation assay, level 1-3 in range",
         "# QC lot 2231 passed, TSH 3rd generation assay, level 1-3 in..."},
        {"# end of run, 50 results, 0 errors, 2 repeats", "# end of run, 50 results, 0 errors, 2 repeats"},
        {"2026-12-31 rerun of specimen 1006, see log", "2026-12-31 rerun of specimen 1006, see log"},
        {"2026-12-31, rerun, specimen 1006", "2026-12-31, rerun, specimen 1006"},
        {"1006 repeated, see log", "1006 repeated, see log"},
        {"1006 repeated, see log, 2 tubes", "1006 repeated, see log, 2 tubes"},
        // A number followed by words is no number, whatever follows it.
        {"1006 repeated,2.5", "1006 repeated,2.5"},
        {"12345678901 repeated,2.5", "12345678901 repeated,2.5"},
        {"6.49 (rerun),6.68", "6.49 (rerun),6.68"},
        {",,,", ",,,"},
        {"# a,b,c", "# a,b,c"},
    };
    for (const auto& c : comments) {
        // Under the heading, after pair 21 and after the last pair.
        for (const size_t at : {size_t{0}, size_t{21}, size_t{50}}) {
            SCOPED_TRACE(c.line + " after " + std::to_string(at) + " pairs");
            std::string bytes = heading + "\r\n";
            for (size_t i = 0; i <= pairs.size(); ++i) {
                if (i == at) bytes += c.line + "\r\n";
                if (i < pairs.size()) bytes += pairs[i] + "\r\n";
            }
            clickOpen(bytes);

            ASSERT_EQ(titles(), (std::vector<std::string>{"<open>", "LEFT OUT"}));
            EXPECT_EQ(lastMessage()->text, oneLineLeftOut(static_cast<int>(at) + 2, c.shown));
            EXPECT_EQ(s.data.PAIR_COUNT, 50);
            ASSERT_EQ(w->control("LIST1").count(), 50);
            EXPECT_EQ(w->control("LIST1").item(0), windows::main::entry::DataListRow::make(1, "0.90", "0.95"));
            EXPECT_EQ(w->control("LIST1").item(49), windows::main::entry::DataListRow::make(50, "6.49", "6.68"));
            EXPECT_EQ(s.data.DATA_FILE_PATH, csv);

            // Every line where it stood: the heading, the pairs as a save
            // writes them, the comment between them.
            std::vector<std::string> expected = {heading};
            for (size_t i = 0; i <= pairs.size(); ++i) {
                if (i == at) expected.push_back(c.line);
                if (i == pairs.size()) break;
                const size_t comma = pairs[i].find(',');
                expected.push_back(
                    files::paddedPairLine(pairs[i].substr(0, comma), pairs[i].substr(comma + 1)).substr(0, 27));
            }
            EXPECT_EQ(savedLines(), expected);
        }
    }
}

// A line of more values than two whose first is one number is a file of
// another form, and a number too long is a value the program cannot hold:
// either refuses the file, its line named as a line left out is, while a
// line beside it that holds no pair opens. Fields after the pair that hold
// nothing but blanks are none: the line is its pair. The first line is held
// to two columns whatever it holds, its blank fields after the pair none as
// well, and is named as any other line when it refuses the file.
TEST_F(OpenTest, AnotherFormOrANumberTooLongRefusesTheFileByItsLine)
{
    const std::string tooLong = "本プログラムで扱える範囲を超えたデータがあります。(L)         ";
    const struct {
        std::string line;     // after pair 21, or the first line when `first`
        std::string refused;  // the box's title, "" when the file opens
        std::string text;     // its text, after the line named for a refusal
        bool first = false;
        bool pair = false;  // the line opens as a pair, told by no box
    } cases[] = {
        {"1.10,1.15,1.20", "CAN NOT USE", notTwoColumns(3)},
        {"# 1.10,1.15,1.20", "", ""},
        {"1006, repeated, see log", "CAN NOT USE", notTwoColumns(3)},
        {"1006 repeated, see log", "", ""},
        {"1006 repeated,2.5", "", ""},
        {"\"1.10\",\"1.15\",", "", "", false, true},
        {"1.10,1.15,", "", "", false, true},
        {"1.10,1.15, \t ,", "", "", false, true},
        {"1.10,1.15,x", "CAN NOT USE", notTwoColumns(3)},
        {"1.10,1.15, ,0", "CAN NOT USE", notTwoColumns(4)},
        {"\"1.10\",\"1.15\",\"x\"", "CAN NOT USE", notTwoColumns(3)},
        {"\"1.10 1.15\",\"1.20\",", "", ""},
        {"12345678901,1.20", "bad data", tooLong},
        {"1.20,12345678901", "bad data", tooLong},
        {"12345678901,1.20,", "bad data", tooLong},
        {"12345678901 repeated, see log", "", ""},
        {"INR ref,INR new,lot", "CAN NOT USE", notTwoColumns(3), true},
        {"1.10,1.15,x", "CAN NOT USE", notTwoColumns(3), true},
        {"INR ref,INR new,", "", "", true},
        {"INR ref,INR new, ", "", "", true},
        {"1.10,1.15,", "", "", true, true},
        {"INR ref,INR new", "", "", true},
    };
    open();
    const std::vector<std::string> pairs = inrPairs();
    const std::string before = path("DATA_F/before.CSV");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // An opened data set, which a refusal leaves as it was.
        clickOpen("1,2\r\n3,4\r\n5,7\r\n", before);
        ASSERT_EQ(s.data.DATA_FILE_PATH, before);

        std::string bytes = c.first ? c.line + "\r\n" : std::string();
        for (size_t i = 0; i < pairs.size(); ++i) {
            bytes += pairs[i] + "\r\n";
            if (i == 20 && !c.first) bytes += c.line + "\r\n";
        }
        clickOpen(bytes);
        if (c.refused.empty()) {
            // A heading is not told, nor is a pair; another line is, by its number.
            ASSERT_EQ(titles(), c.first || c.pair ? (std::vector<std::string>{"<open>"})
                                                  : (std::vector<std::string>{"<open>", "LEFT OUT"}));
            if (!c.first && !c.pair) {
                EXPECT_EQ(lastMessage()->text, oneLineLeftOut(22, c.line));
            }
            EXPECT_EQ(s.data.PAIR_COUNT, c.pair ? 51 : 50);
            if (c.pair) {
                const int row = c.first ? 0 : 21;
                EXPECT_EQ(w->control("LIST1").item(row),
                          windows::main::entry::DataListRow::make(row + 1, "1.10", "1.15"));
            }
            EXPECT_EQ(s.data.DATA_FILE_PATH, csv);
            continue;
        }
        ASSERT_EQ(titles(), (std::vector<std::string>{"<open>", c.refused}));
        EXPECT_EQ(lastMessage()->text, c.text + (c.first ? "\r\n\r\n1 行目 : " : "\r\n\r\n22 行目 : ") + c.line);
        EXPECT_EQ(w->control("LIST1").count(), 3);
        EXPECT_EQ(s.data.DATA_FILE_PATH, before);
    }
}

// An export that writes a comma at the end of every line, with or without
// a heading: OPEN lists every pair and tells nothing. SAVE writes the pairs
// as the program writes them, the heading first as it stood, and the file
// saved opens again to the same list.
TEST_F(OpenTest, AFileWhoseEveryLineEndsInACommaOpensWithEveryPair)
{
    open();
    std::vector<std::pair<std::string, std::string>> creatinine;
    for (int i = 0; i < 55; ++i)
        creatinine.emplace_back(std::to_string(40 + 11 * i), std::to_string(37 + 11 * i + i % 7));
    const struct {
        std::string heading;  // "" for none
        std::vector<std::pair<std::string, std::string>> pairs;
    } cases[] = {
        {"", {{"100", "1037"}, {"300", "790"}, {"500", "520"}, {"700", "400"}, {"800", "310"}, {"1037", "95"}}},
        {"Crea enz (umol/L),Crea Jaffe (umol/L),", creatinine},
    };
    const std::string saved = path("DATA_F/SAVED.CSV");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        std::string bytes = c.heading.empty() ? "" : c.heading + "\r\n";
        std::string written = bytes;
        std::vector<std::string> listed;
        for (size_t i = 0; i < c.pairs.size(); ++i) {
            const auto& [x, y] = c.pairs[i];
            bytes += x + "," + y + ",\r\n";
            written += files::paddedPairLine(x, y);
            listed.push_back(windows::main::entry::DataListRow::make(static_cast<int>(i) + 1, x, y));
        }
        clickOpen(bytes);
        EXPECT_EQ(titles(), std::vector<std::string>{"<open>"});
        EXPECT_EQ(rows(), listed);
        EXPECT_EQ(s.data.PAIR_COUNT, static_cast<int>(c.pairs.size()));
        EXPECT_EQ(s.data.DATA_FILE_PATH, csv);

        clickSaveAs(saved);
        EXPECT_EQ(readFile(saved), written);
        clickOpen(readFile(saved), saved);
        EXPECT_EQ(titles(), std::vector<std::string>{"<open>"});
        EXPECT_EQ(rows(), listed);
        EXPECT_EQ(s.data.DATA_FILE_PATH, saved);
    }
}

TEST_F(OpenTest, ZKeyCancelsTheReading)
{
    auto& m = open();
    writeFile(csv, numberedPairs(5000));
    // The reader reports every few dozen pairs: some eighty looks at the Z
    // key for these pairs, the one asked here half way through them.
    int polls = 0;
    harness.cancelWhen([&] { return ++polls > 40; });
    openFile(csv);

    const auto* box = lastMessage();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, "cansel");
    EXPECT_EQ(box->text, "ファイルのオープンがキャンセルされました。      ");
    EXPECT_EQ(w->control("LIST1").count(), 0);
    EXPECT_EQ(s.data.DATA_FILE_PATH, "");
    EXPECT_EQ(s.data.DATA_BASE_PATH, "");
    EXPECT_EQ(s.data.DATA_NAME, "");
    EXPECT_FALSE(m.control("COMBO1").enabled());
    EXPECT_FALSE(exists(path("SYS_F/DATA_01")));
}

TEST_F(OpenTest, FilesNotOfTwoColumnsAreRefused)
{
    open();
    setRows({{"1", "2"}, {"3", "4"}});
    s.data.DATA_FILE_PATH = "keep.CSV";
    // The first line: the data set stays as it was.
    writeFile(csv, "1,2,3\r\n4,5\r\n");
    openFile(csv);
    ASSERT_TRUE(lastMessage());
    EXPECT_EQ(lastMessage()->title, "CAN NOT USE");
    EXPECT_EQ(lastMessage()->text,
              "読み込んだファイルのデータ形式は本プログラムで扱えません。２元配列のデータを読み込んで下さい。       "
              "\r\n （3元配列です） \r\n\r\n1 行目 : 1,2,3");
    EXPECT_EQ(w->control("LIST1").count(), 2);
    EXPECT_EQ(s.data.DATA_FILE_PATH, "keep.CSV");

    // A stray byte that leads a double-byte character hides no comma.
    platform::dialogScript().shown.clear();
    writeFile(csv, "1\x82,2,3\r\n4,5\r\n");
    openFile(csv);
    ASSERT_EQ(titles(), std::vector<std::string>({"<open>", "CAN NOT USE"}));
    EXPECT_TRUE(lastMessage()->text.starts_with(notTwoColumns(3) + "\r\n\r\n1 行目 : 1")) << lastMessage()->text;
    EXPECT_EQ(s.data.DATA_FILE_PATH, "keep.CSV");

    // A later line of three values refuses the file too, once it is being
    // read: the data set stays as it was all the same.
    writeFile(csv, "1,2\r\n4,5,6\r\n");
    openFile(csv);
    EXPECT_EQ(lastMessage()->title, "CAN NOT USE");
    EXPECT_EQ(w->control("LIST1").count(), 2);
    EXPECT_EQ(s.data.DATA_FILE_PATH, "keep.CSV");
}

// A file of another kind chosen by mistake (an export, a binary) is refused
// from the start of its first line, not after reading all of it.
TEST_F(OpenTest, AFirstLineLongerThanAnyDataLineIsRefusedAtOnce)
{
    open();
    setRows({{"1", "2"}, {"3", "4"}});
    s.data.DATA_FILE_PATH = "keep.CSV";
    const struct {
        const char* name;
        std::string bytes;
        int columns;  // counted in the line's start
    } cases[] = {
        // Two columns counted over the whole line, yet no data line.
        {"long value", std::string(5 << 20, 'x') + ",1\r\n2,3\r\n", 1},
        {"commas early", "1,2,3" + std::string(10000, ' ') + "\r\n", 3},
        {"no line end", std::string(1 << 20, '\x1F'), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::dialogScript().shown.clear();
        writeFile(csv, c.bytes);
        openFile(csv);
        ASSERT_EQ(titles(), std::vector<std::string>({"<open>", "CAN NOT USE"}));
        EXPECT_EQ(lastMessage()->text, notTwoColumns(c.columns));
        EXPECT_EQ(w->control("LIST1").count(), 2);
        EXPECT_EQ(s.data.DATA_FILE_PATH, "keep.CSV");
    }
    // A long first line within the limit is still a data line.
    writeFile(csv, std::string(4000, ' ') + "1,2\r\n3,4\r\n5,7\r\n");
    openFile(csv);
    EXPECT_EQ(s.data.DATA_FILE_PATH, csv);
    EXPECT_EQ(w->control("LIST1").count(), 3);
}

// A file far larger than memory without a line end (sparse: it takes no
// room on the disk) is told as a file of another kind.
TEST_F(OpenTest, AHugeFileWithoutLineEndsIsToldAsAnotherKindOfFile)
{
    open();
    writeFile(csv, "");
    std::error_code ec;
    std::filesystem::resize_file(csv, std::uintmax_t(1) << 40, ec);
    if (ec) GTEST_SKIP() << "no sparse file of 1 TiB here: " << ec.message();
    openFile(csv);
    ASSERT_TRUE(lastMessage());
    EXPECT_EQ(lastMessage()->title, "CAN NOT USE");
    EXPECT_EQ(lastMessage()->text, notTwoColumns(1));
    std::filesystem::remove(csv);
}

TEST_F(OpenTest, RefusedAndMissingExtensionsEndQuietly)
{
    open();
    setRows({{"1", "2"}});
    for (const char* name : {"DATA_F/movie.mpg", "DATA_F/noext"}) {
        writeFile(path(name), "1,2\r\n");
        openFile(path(name));
    }
    EXPECT_EQ(titles(), (std::vector<std::string>{"<open>", "<open>"}));
    EXPECT_EQ(w->control("LIST1").count(), 1);
    // A mixed-case extension is not among the refused ones: the file is read
    // (two pairs, so that the calculation after the open keeps them).
    writeFile(path("DATA_F/mixed.Mpg"), "5,6\r\n7,9\r\n");
    openFile(path("DATA_F/mixed.Mpg"));
    EXPECT_EQ(w->control("LIST1").count(), 2);
    EXPECT_EQ(s.data.X_TEXT[1], "5");
    EXPECT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/mixed.Mpg"));
}

TEST_F(OpenTest, SaveQuestionsBeforeOpening)
{
    open();
    writeFile(csv, "1,2\r\n3,5\r\n");

    // Unnamed data, Yes: the save as runs and nothing is opened.
    setRows({{"8", "9"}});
    s.app.CHANGE_COUNT = 1;
    platform::dialogScript().answers = {platform::Answer::Yes};
    BUTTON2_ON(*w);  // the save dialog is cancelled (nothing queued)
    ASSERT_EQ(titles(), (std::vector<std::string>{"保存", "<save>"}));  // and no open dialog
    EXPECT_EQ(platform::dialogScript().shown[0].text, "この相関分析のデータをファイルに保存しますか ？  　　　     ");
    EXPECT_EQ(s.data.X_TEXT.size(), 1u);

    // Cancel ends the command.
    platform::dialogScript().shown.clear();
    platform::dialogScript().answers = {platform::Answer::Cancel};
    BUTTON2_ON(*w);
    EXPECT_EQ(titles(), std::vector<std::string>{"保存"});

    // Pasted data, No: the open goes on.
    platform::dialogScript().shown.clear();
    s.data.PASTED_DATA_FLAG = 1;
    platform::dialogScript().answers = {platform::Answer::No};
    openFile(csv);
    EXPECT_TRUE(titlesStartWith({"貼り付けデータの保存", "<open>"}));
    EXPECT_EQ(s.data.PASTED_DATA_FLAG, 0);
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(OpenTest, NoToTheOverwriteQuestionPutsTheOpenedFilesBack)
{
    open();
    writeFile(csv, "1,2\r\n3,4\r\n");
    files::SettingsFields f{};
    f[F::AXIS_X_TITLE] = "Method A";
    EXPECT_TRUE(files::writeSettingsFile(stem + ".VSC", f));
    openFile(csv);

    // Work on it: the side file is rewritten by a settings store.
    openOtherDecliningTheSave(f);

    ASSERT_TRUE(message("保存"));
    EXPECT_EQ(message("保存")->text, "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     ");
    EXPECT_EQ(files::readSettingsFile(stem + ".VSC").fields[F::AXIS_X_TITLE], "Method A");
    EXPECT_EQ(readFile(csv), "1,2\r\n3,4\r\n");  // as it was opened
    EXPECT_EQ(s.data.DATA_BASE_PATH, path("DATA_F/other"));
}

// A side file written moments before the open (copied in, another editor's
// work) is read once for the whole command, the calculation that ends it
// included. Its bytes are kept for a declined save however long the file
// is, and given back as they were.
TEST_F(OpenTest, AFreshSideFileIsReadOnceAndALongOneComesBackWhole)
{
    auto& m = open();
    writeFile(csv, "1,2\r\n3,4.5\r\n5,5.5\r\n");
    // Empty fields over many pieces of a read, whole records of them, then
    // the record the program wrote.
    std::string side(28 * 10'715 - 1, ',');
    side += "\r\n";
    files::SettingsFields f{};
    f[F::AXIS_X_TITLE] = "Method A";
    f[F::LAMBDA_TEXT] = "2.5";
    f[F::PRECISION_LIMIT] = "0.8";
    side += files::settingsFileBytes(f);
    writeFile(stem + ".VSC", side);
    s.app.CHANGE_COUNT = 0;

    openFile(csv);
    EXPECT_EQ(s.store.diskReads(stem + ".VSC"), 1);
    EXPECT_EQ(m.text("EDIT34"), "2.5");
    EXPECT_EQ(m.text("EDIT6"), "Method A");
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "0.8");
    EXPECT_EQ(readFile(path("SYS_F/DATA_04")), side);

    openOtherDecliningTheSave(f);
    EXPECT_EQ(readFile(stem + ".VSC"), side);
}

TEST_F(OpenTest, AFileWithoutXTextsLeavesNoNameBehind)
{
    open();
    writeFile(csv, ",1\r\n,2\r\n");
    openFile(csv);
    EXPECT_EQ(w->control("LIST1").count(), 0);
    EXPECT_EQ(s.data.DATA_FILE_PATH, "");
    EXPECT_EQ(s.data.DATA_BASE_PATH, "");
    EXPECT_FALSE(exists(path("SYS_F/DATA_01")));
}

TEST_F(OpenTest, TheSavePromptFlagAsksLikeUnsavedChanges)
{
    open();
    setRows({{"1", "2"}});
    s.data.DATA_FILE_PATH = csv;
    s.app.CHANGE_COUNT = 0;
    s.data.SAVE_PROMPT_FLAG = 1;
    platform::dialogScript().answers = {platform::Answer::Cancel};
    BUTTON2_ON(*w);
    EXPECT_EQ(titles(), std::vector<std::string>{"保存"});

    platform::dialogScript().shown.clear();
    s.data.SAVE_PROMPT_FLAG = 0;
    BUTTON2_ON(*w);  // nothing to save: straight to the dialog, which is cancelled
    EXPECT_EQ(titles(), std::vector<std::string>{"<open>"});
}

// A file too few to calculate is opened all the same: the refusal is told,
// its pair stays listed and bound to the file, and the lines it left out
// are told and kept for its saves.
TEST_F(OpenTest, AOnePairFileEndsInTheCalculationsRefusal)
{
    open();
    struct Case {
        const char* file;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"5,6\r\n", {"<open>", "BAD DATA"}},
        {"Sample,Glucose\r\n5,6\r\nn.d.,7\r\n<0.5,8\r\n", {"<open>", "BAD DATA", "LEFT OUT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        platform::dialogScript().shown.clear();
        writeFile(csv, c.file);
        openFile(csv);
        ASSERT_EQ(titles(), c.told);
        EXPECT_EQ(platform::dialogScript().shown[1].text, "データ数が不足のため、相関分析を実施できません。             ");
        ASSERT_EQ(w->control("LIST1").count(), 1);
        EXPECT_EQ(windows::main::entry::DataListRow::xText(w->control("LIST1").item(0)), "5");
        EXPECT_EQ(s.data.DATA_FILE_PATH, csv);
        EXPECT_EQ(readFile(csv), c.file);
    }
}

// What a file kept for its saves goes with its data set: an open that ends
// with no data set bound to a file (no X at all) leaves nothing of the file
// before it for a later save of typed pairs.
TEST_F(OpenTest, AnOpenThatGivesNoDataSetLeavesNoLinesToLaterSaves)
{
    open();
    const std::string second = path("DATA_F/second.CSV"), typed = path("DATA_F/typed.CSV");
    for (const char* refused : {",1\r\n,2\r\n"}) {
        SCOPED_TRACE(refused);
        writeFile(csv, "\xEF\xBB\xBFSample,Glucose\r\n1,2\r\nn.d.,3\r\n\r\n4,5\r\n");
        openFile(csv);
        ASSERT_EQ(s.data.DATA_FILE_PATH, csv);
        writeFile(second, refused);
        openFile(second);
        ASSERT_EQ(s.data.DATA_FILE_PATH, "");
        setRows({{"8", "9"}, {"10", "11"}});
        platform::dialogScript().files = {typed};
        ASSERT_TRUE(windows::main::filecmd::NAMAE(*w));
        EXPECT_EQ(readFile(typed), files::paddedPairLine("8", "9") + files::paddedPairLine("10", "11"));
    }
}

// A value not measured beside a zero written as one (a blank measured by one
// method, below the detection limit by the other) makes no pair of zeros:
// its line is told and kept, and every figure is that of the measured pairs.
TEST_F(OpenTest, AMissingValueBesideAWrittenZeroIsNoPair)
{
    open();
    std::string measured;
    for (int i = 1; i <= 27; ++i)
        measured += std::to_string(i * 3 % 29 + 1) + "." + std::to_string(i % 10) + "," +
                    std::to_string(i * 7 % 31 + 2) + ".5\r\n";
    writeFile(csv, measured);
    openFile(csv);
    ASSERT_EQ(s.data.PAIR_COUNT, 27);
    const records::CalcResult alone = s.calc;

    platform::dialogScript().shown.clear();
    writeFile(csv, "0,n.d.\r\n0.0,<0.5\r\nNA,0\r\n" + measured);
    openFile(csv);
    ASSERT_TRUE(message("LEFT OUT"));
    EXPECT_NE(message("LEFT OUT")->text.find("行番号 : 1, 2, 3\r\n"), std::string::npos) << message("LEFT OUT")->text;
    EXPECT_EQ(rows().size(), 27u);
    EXPECT_EQ(s.data.PAIR_COUNT, 27);
    using C = records::CalcResult;
    for (double C::*figure : {&C::MEAN_X, &C::MEAN_Y, &C::SD_X, &C::SD_Y, &C::PEARSON_R, &C::SPEARMAN_RS,
                              &C::LS_INTERCEPT, &C::LS_SLOPE, &C::LS_SYX, &C::DEMING_INTERCEPT, &C::DEMING_SLOPE,
                              &C::DEMING_SYX, &C::SUMMARY_N_X, &C::SUMMARY_N_Y, &C::SUMMARY_MIN_X, &C::SUMMARY_MIN_Y,
                              &C::SUMMARY_MAX_X, &C::SUMMARY_MAX_Y})
        EXPECT_EQ(s.calc.*figure, alone.*figure);
}

// A heading names the columns: however long its names, they are no values
// and are not held to a value's limits; a save keeps it first.
TEST_F(OpenTest, AHeadingIsNotData)
{
    open();
    const std::string heading = "Creatinine (Jaffe),Creatinine (enzymatic)";
    writeFile(csv, heading + "\r\n0.82,0.79\r\n1.15,1.08\r\n2.4,2.31\r\n");
    openFile(csv);
    EXPECT_EQ(titles(), std::vector<std::string>{"<open>"});
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(s.data.PAIR_COUNT, 3);
    EXPECT_EQ(s.data.DATA_FILE_PATH, csv);
    s.app.CHANGE_COUNT = 1;
    windows::main::filecmd::KIOKU(*w);
    EXPECT_EQ(readFile(csv), heading + "\r\n" + files::paddedPairLine("0.82", "0.79") +
                                 files::paddedPairLine("1.15", "1.08") + files::paddedPairLine("2.4", "2.31"));

    // Names that the number rules would read as values ("&HA" is 10) are
    // still names: the heading gives no pair and is not told.
    platform::dialogScript().shown.clear();
    writeFile(csv, "&HA,&HB\r\n0.82,0.79\r\n1.15,1.08\r\n2.4,2.31\r\n");
    openFile(csv);
    EXPECT_EQ(titles(), std::vector<std::string>{"<open>"});
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(s.data.PAIR_COUNT, 3);
    EXPECT_EQ(s.data.PAIR_TABLE[1], (std::array<double, 2>{0.82, 0.79}));
}

// The certified reference data set opened as a user would: the calculation
// that ends the open keeps the certified least-squares figures and the main
// window shows them to four decimals.
TEST_F(OpenTest, ReferenceDataShowTheCertifiedLine)
{
    platform::RecordingCanvas drawn;
    harness.drawOn(platform::CanvasStandIn::CalcTables, &drawn);
    open();
    writeFile(csv, readFile(KORVEL_TEST_DATA "/NORRIS.CSV"));
    openFile(csv);
    harness.drawOn(platform::CanvasStandIn::CalcTables, nullptr);

    ASSERT_EQ(s.data.PAIR_COUNT, 36);
    EXPECT_NEAR(s.calc.LS_INTERCEPT, -0.262323073774029, 1e-9 * 0.262323073774029);
    EXPECT_NEAR(s.calc.LS_SLOPE, 1.00211681802045, 1e-9 * 1.00211681802045);
    EXPECT_NEAR(s.calc.LS_SYX, 0.884796396144373, 1e-9 * 0.884796396144373);
    bool line = false, syx = false;
    for (const QString& q : drawn.texts()) {
        const std::string t = q.toStdString();
        line |= t.find("-0.2623") != std::string::npos && t.find("+1.0021 x ") != std::string::npos;
        syx |= t.find("0.8848") != std::string::npos;
    }
    EXPECT_TRUE(line);
    EXPECT_TRUE(syx);
}

namespace {

// What a calculation leaves in the window and the records.
struct CalcState {
    std::vector<std::string> rows;
    int selected = 0;
    std::vector<std::string> xText, yText;
    std::vector<std::array<double, 2>> table;
    int pairs = 0, decimals = 0;
    double r = 0, rs = 0, slope = 0, intercept = 0, meanX = 0;
    bool operator==(const CalcState&) const = default;
};

}  // namespace

// The calculation that ends an open takes the values the open's check has
// read and keeps the rows the open listed where a rebuild would give them
// again; what it leaves is what reading the list afresh leaves, whether the
// rows stand (all kept), are rebuilt (pairs dropped) or hold texts beyond
// single bytes (read afresh).
TEST_F(OpenTest, TheCalculationEndingAnOpenLeavesWhatAFreshReadOfTheListLeaves)
{
    struct Case {
        const char* name;
        std::string file;
        int rowsAfter;
    };
    std::string many;
    for (int i = 1; i <= 60; ++i)
        many += std::to_string(i) + "." + std::to_string(i % 7) + "," + std::to_string(2 * i + 1) + "\r\n";
    const Case cases[] = {
        {"every pair kept", many, 60},
        {"ties, zero texts and exponents", "1.5,2\r\n1.5,0\r\n0,3.25\r\n2e1,2.0E1\r\n7, 8 \r\n\"9\",\"10.5\"\r\n", 6},
        {"pairs dropped", many + "5,-0\r\n7\r\n\r\n-0,4\r\n8,9\r\n", 63},
        {"a text of more than single bytes", many + "ｱ,4\r\n8,9\r\n", 61},
    };
    auto& m = open();
    auto& list = m.control("LIST1");
    const auto state = [&] {
        CalcState c;
        c.rows = rows();
        c.selected = list.index();
        c.xText.assign(s.data.X_TEXT.begin() + 1, s.data.X_TEXT.begin() + 1 + c.rows.size());
        c.yText.assign(s.data.Y_TEXT.begin() + 1, s.data.Y_TEXT.begin() + 1 + c.rows.size());
        c.table.assign(s.data.PAIR_TABLE.begin() + 1, s.data.PAIR_TABLE.begin() + 1 + s.data.PAIR_COUNT);
        c.pairs = s.data.PAIR_COUNT;
        c.decimals = s.data.DECIMAL_PLACES_SETTING;
        c.r = s.calc.PEARSON_R;
        c.rs = s.calc.SPEARMAN_RS;
        c.slope = s.calc.DEMING_SLOPE;
        c.intercept = s.calc.LS_INTERCEPT;
        c.meanX = s.calc.MEAN_X;
        return c;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(csv, c.file);
        s.app.CHANGE_COUNT = 0;
        list.setIndex(1);  // a row the user had selected in the data set before
        openFile(csv);
        ASSERT_FALSE(message("BAD DATA"));
        const CalcState opened = state();
        EXPECT_EQ(static_cast<int>(opened.rows.size()), c.rowsAfter);
        EXPECT_EQ(opened.selected, -1);

        // The same list read afresh.
        list.setItems(std::vector<std::string>(opened.rows));
        KEISAN(m);
        EXPECT_EQ(state(), opened);
    }
}
