// The exit's いいえ to the overwrite question gives back every side file the
// session wrote since the last OPEN or SAVE, byte for byte: the settings
// file and the title file with its decision levels, its criterion and the
// pages' titles and remarks. A
// title file someone else wrote since the session's last write is left as
// they left it. Every act goes in as a user's does, from OPEN on: GRAPH,
// 測定法の比較実験評価, the structural relation window's levels typed, its
// RETURN, its criterion, 備考入力 from the graph window's preview, the
// windows' RETURN, SAVE, and the main window's close box.
#include <QApplication>

#include <fstream>
#include <iterator>
#include <string>

#include "core/files/side_files.h"
#include "core/numeric/text.h"
#include "shell/startup.h"
#include "windows/graph/main_path_fixture.h"

using platform::Answer;
using windows::graph::GraphForm;

namespace {

// Eight pairs of one measure by two methods, on a line the relation
// window can judge.
const char* const kPairs =
    "5.2,5.3\r\n6.1,6.0\r\n7.4,7.6\r\n8.0,8.1\r\n9.3,9.2\r\n10.1,10.4\r\n11.2,11.0\r\n12.5,12.7\r\n";

// The structural relation window's level boxes.
const char* const kLevels[] = {"EDIT50", "EDIT51", "EDIT52"};

class DeclinedSideFiles : public korvel::testing::MainPathFixture {
protected:
    void SetUp() override
    {
        MainPathFixture::SetUp();
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "0"));
        ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIKA"), "1"));
        open();
        inFront();
    }
    void TearDown() override
    {
        shell::resetProgramEnded();
        MainPathFixture::TearDown();
    }

    static std::string bytesOf(const std::string& file)
    {
        std::ifstream f(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::string hdi() const { return path("DATA_F/levels.HDI"); }
    std::string vsc() const { return path("DATA_F/levels.VSC"); }

    // GRAPH, 測定法の比較実験評価 はい, 構造関係式による正確さの評価: the
    // relation window, active.
    platform::FormWindow& relationWindow()
    {
        GraphForm& g = graphWindow();
        platform::FormWindow& e = evaluation(g);
        press(e, "BUTTON36");
        platform::FormWindow* r = s.windows.FORM8_OBJECT.data();
        if (!r || !r->isVisible()) throw std::runtime_error("no relation window");
        QApplication::setActiveWindow(r);
        settle();
        return *r;
    }
    // The relation window's RETURN, then the evaluation and graph windows'.
    void backToTheMainWindow(platform::FormWindow& r)
    {
        press(r, "BUTTON37");
        platform::FormWindow* e = s.windows.FORM3_OBJECT.data();
        ASSERT_TRUE(e);
        press(*e, "BUTTON21");
        GraphForm* g = windows::graph::graphForm(*w);
        ASSERT_TRUE(g);
        press(*g, "BUTTON7");
        QApplication::setActiveWindow(w.get());
        settle();
    }
    // Levels typed in the relation window: each text typed over its box, with
    // Enter unless `left` says it stays there for RETURN to take.
    void typeLevels(platform::FormWindow& r, const std::vector<std::string>& levels, bool left)
    {
        for (size_t k = 0; k < levels.size(); ++k) {
            if (left) {
                leaveAsUser(r, kLevels[k], levels[k]);
            } else {
                QApplication::setActiveWindow(&r);
                settle();
                ASSERT_TRUE(enterAsUser(r.control(kLevels[k]).widget(), levels[k])) << kLevels[k];
            }
        }
    }
    // The main window's close box: はい to the exit, いいえ to saving.
    void exitDecliningTheSave()
    {
        harness.restartDialogs();
        platform::dialogScript().answers = {Answer::Yes, Answer::No};
        w->close();
        settle();
        ASSERT_TRUE(shell::programEnded());
        bool asked = false;
        for (const auto& b : platform::dialogScript().shown)
            asked |= b.text == "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     ";
        ASSERT_TRUE(asked) << "the overwrite question did not come";
    }
};

// What the data set's title file was before the session's last OPEN or SAVE.
enum class Before { LevelsStored, NoTitleFile, SavedInTheSession };
struct BeforeRow {
    const char* name;
    Before before;
};
const BeforeRow kBefore[] = {
    {"LevelsStoredAndSavedOnDayOne", Before::LevelsStored},
    {"NoTitleFileAtTheOpen", Before::NoTitleFile},
    {"LevelsStoredAndSavedSinceTheOpen", Before::SavedInTheSession},
};

void PrintTo(const BeforeRow& r, std::ostream* os) { *os << r.name; }

class DeclinedLevels : public DeclinedSideFiles, public ::testing::WithParamInterface<BeforeRow> {};

// Day one stored three levels and saved; day two empties one, leaves 7.0 in
// another for RETURN to store, and declines to save at the exit: both side
// files read back as day one left them, byte for byte. The same when the
// levels were first stored since the OPEN and the save came after them, and
// when the data set had no title file at the OPEN (it is gone again).
TEST_P(DeclinedLevels, NoAtTheExitGivesBackTheLevelsAsTheLastOpenOrSaveLeftThem)
{
    const Before before = GetParam().before;
    if (before == Before::LevelsStored) {
        files::TitleFields day1{};
        day1[37 - 1] = "5.7";
        day1[38 - 1] = "6.5";
        day1[39 - 1] = "8.0";
        ASSERT_TRUE(files::writeTitleFile(hdi(), day1));
    }
    openFile("levels.CSV", kPairs);
    if (before == Before::SavedInTheSession) {
        platform::FormWindow& r = relationWindow();
        typeLevels(r, {"5.7", "6.5", "8.0"}, false);
        backToTheMainWindow(r);
        // SAVE under the same name, its replacement confirmed.
        platform::dialogScript().files = {path("DATA_F/levels.CSV")};
        press(*w, "BUTTON3", {Answer::Yes, Answer::Yes});
        ASSERT_EQ(s.app.CHANGE_COUNT, 0) << "SAVE did not save";
    }
    const bool hadTitles = std::filesystem::exists(hdi()), hadSettings = std::filesystem::exists(vsc());
    const std::string titlesThen = bytesOf(hdi()), settingsThen = bytesOf(vsc());
    if (before != Before::NoTitleFile) {
        ASSERT_TRUE(hadTitles);
        const files::TitleFields t = files::readTitleFile(hdi()).fields;
        ASSERT_EQ(numeric::trim(t[37 - 1]) + "/" + numeric::trim(t[38 - 1]) + "/" + numeric::trim(t[39 - 1]),
                  "5.7/6.5/8.0");
    }

    platform::FormWindow& r = relationWindow();
    if (hadTitles) {
        ASSERT_EQ(numeric::trim(r.control("EDIT50").text()), "5.7");
    }
    typeLevels(r, {"", "7.0"}, true);
    backToTheMainWindow(r);
    // RETURN stored the levels in force at once.
    const files::TitleFields stored = files::readTitleFile(hdi()).fields;
    ASSERT_EQ(numeric::trim(stored[37 - 1]) + "/" + numeric::trim(stored[38 - 1]), "/7.0");

    exitDecliningTheSave();
    EXPECT_EQ(std::filesystem::exists(hdi()), hadTitles);
    EXPECT_EQ(bytesOf(hdi()), titlesThen);
    EXPECT_EQ(std::filesystem::exists(vsc()), hadSettings);
    EXPECT_EQ(bytesOf(vsc()), settingsThen);
}

INSTANTIATE_TEST_SUITE_P(Before, DeclinedLevels, ::testing::ValuesIn(kBefore),
                         [](const ::testing::TestParamInfo<BeforeRow>& i) { return std::string(i.param.name); });

// The criterion clicked in the relation window and a page's remarks typed
// in 備考入力 from the graph window's preview each write the title file at
// once; いいえ at the exit (asked for a level Entered, a change to save)
// gives it back as the OPEN found it, byte for byte.
TEST_F(DeclinedSideFiles, NoAtTheExitGivesBackTheCriterionAndThePageTitles)
{
    files::TitleFields day1{};
    day1[37 - 1] = "5.7";
    ASSERT_TRUE(files::writeTitleFile(hdi(), day1));
    openFile("levels.CSV", kPairs);
    const std::string titlesThen = bytesOf(hdi());

    platform::FormWindow& r = relationWindow();
    typeLevels(r, {"6.0"}, false);
    ASSERT_TRUE(r.control("RADIO42").checked());
    korvel::testing::userClick(r.control("RADIO43").widget(), QPoint(8, 8));
    settle();
    ASSERT_NE(bytesOf(hdi()), titlesThen) << "the criterion was not stored";
    press(r, "BUTTON37");
    press(*s.windows.FORM3_OBJECT.data(), "BUTTON21");

    GraphForm* g = windows::graph::graphForm(*w);
    ASSERT_TRUE(g);
    press(*g, "BUTTON19");
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(preview);
    press(*preview, "BUTTON60");
    platform::FormWindow* title = s.windows.FORM13_OBJECT.data();
    ASSERT_TRUE(title);
    leaveAsUser(*title, "EDIT57", "Day two");
    const std::string beforeClose = bytesOf(hdi());
    title->close();
    settle();
    ASSERT_FALSE(s.windows.FORM13_OBJECT);
    ASSERT_NE(bytesOf(hdi()), beforeClose) << "the remarks were not stored";
    press(*preview, "BUTTON53");
    press(*g, "BUTTON7");
    QApplication::setActiveWindow(w.get());
    settle();

    exitDecliningTheSave();
    EXPECT_EQ(bytesOf(hdi()), titlesThen);
}

// The title file edited by another program after the session's RETURN
// stored its levels holds none of this session's work: いいえ leaves it as
// edited, and gives back the settings file all the same.
TEST_F(DeclinedSideFiles, NoAtTheExitLeavesATitleFileSomeoneElseWroteSince)
{
    files::TitleFields day1{};
    day1[37 - 1] = "5.7";
    ASSERT_TRUE(files::writeTitleFile(hdi(), day1));
    openFile("levels.CSV", kPairs);
    const std::string settingsThen = bytesOf(vsc());

    platform::FormWindow& r = relationWindow();
    typeLevels(r, {"6.0"}, false);
    backToTheMainWindow(r);
    files::TitleFields theirs = files::readTitleFile(hdi()).fields;
    theirs[38 - 1] = "9.9";
    ASSERT_TRUE(files::writeTitleFile(hdi(), theirs));
    const std::string edited = bytesOf(hdi());

    exitDecliningTheSave();
    EXPECT_EQ(bytesOf(hdi()), edited);
    EXPECT_EQ(bytesOf(vsc()), settingsThen);
}

}  // namespace
