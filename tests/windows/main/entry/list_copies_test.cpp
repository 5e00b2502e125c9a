// What the data list shows is the data set: a one-column paste keeps the
// other column as the list shows it, whatever typing, an opened file, a
// correction or a deletion left in the program's other copies of the values;
// a zero however pasted keeps its pair; the number box shows where the next
// value goes. Every act goes in as a user's does: clicks give the focus, the
// keys go where the focus is.
#include <QAbstractItemView>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cctype>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "windows/main/entry/list_row.h"
#include "core/files/pair_file.h"
#include "core/files/side_files.h"
#include "platform/canvas.h"
#include "support/app_fixture.h"
#include "support/look.h"
#include "support/shown_boxes.h"
#include "support/user_input.h"

using korvel::testing::AppFixture;
using platform::Answer;
using windows::main::entry::DataListRow;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class ListCopiesTest : public AppFixture {
public:
    using AppFixture::typeAtFocus;
    using AppFixture::enterAsUser;
    using AppFixture::widget;
    using AppFixture::harness;
    using AppFixture::path;
    using AppFixture::clickRow;
    // A user's click on a control: it takes the focus as its policy says.
    void click(const char* name) { korvel::testing::userClick(widget(name)); }

    void SetUp() override
    {
        AppFixture::SetUp();
        open();
        inFront();
    }

    // The list as the user reads it: each row's two values.
    Pairs listed()
    {
        Pairs p;
        auto& list = w->control("LIST1");
        for (int i = 0; i < list.count(); ++i) p.emplace_back(DataListRow::xText(list.item(i)), DataListRow::yText(list.item(i)));
        return p;
    }

    std::vector<platform::ShownBox>& shown() { return platform::dialogScript().shown; }
    std::vector<std::string> titles()
    {
        std::vector<std::string> t;
        for (const auto& b : shown()) t.push_back(b.title);
        return t;
    }

    // A click into a box, then keys typed where the focus is.
    void typeInto(const char* box, const std::string& keys)
    {
        click(box);
        ASSERT_TRUE(widget(box)->hasFocus()) << box;
        ASSERT_TRUE(typeAtFocus(keys));
    }

    void press(const char* button, std::initializer_list<Answer> answers = {})
    {
        platform::dialogScript().answers = answers;
        click(button);
        settle();
        platform::dialogScript().answers.clear();
    }

    void paste(const char* button, const std::string& clip)
    {
        platform::setClipboardText(clip);
        press(button, {Answer::Yes});
    }

    void openFile(const std::string& name, const std::string& bytes)
    {
        const std::string file = path("DATA_F/" + name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        platform::dialogScript().files = {file};
        press("BUTTON2");
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);
    }

    // OPEN of a file of 40,000 lines, the Z key held while it reads; the
    // answers go to the boxes before the file dialog.
    void openCancelled(std::initializer_list<Answer> answers = {})
    {
        std::string many;
        for (int i = 1; i <= 40000; ++i) many += std::to_string(i) + "," + std::to_string(i % 97) + ".5\r\n";
        const std::string big = path("DATA_F/BIG.CSV");
        std::ofstream(big, std::ios::binary | std::ios::trunc) << many;
        // The reader looks at the Z key every few dozen pairs, some 600
        // times for these: the key is pressed half way through the reading.
        int polls = 0;
        harness.cancelWhen([&] { return ++polls > 300; });
        platform::dialogScript().files = {big};
        shown().clear();
        press("BUTTON2", answers);
        harness.cancelWhen({});
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(titles().back(), "cansel");
    }

    // Every row, clicked, shows its own two values in the boxes and nothing
    // else; 選択解除 ends each click.
    void expectEachRowShowsItself()
    {
        const Pairs rows = listed();
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            clickRow(static_cast<int>(i));
            EXPECT_EQ(w->text("EDIT1"), rows[i].first);
            EXPECT_EQ(w->text("EDIT2"), rows[i].second);
            press("BUTTON15");
        }
        EXPECT_EQ(listed(), rows);
    }

    // Row i (from 0) clicked, its value in `box` typed over.
    void correct(int i, const char* box, const std::string& value)
    {
        clickRow(i);
        click(box);
        w->control(box).selectAll();
        ASSERT_TRUE(typeAtFocus(value + "\n"));
    }

    // SAVE under a new name: the file holds the list's pairs.
    Pairs savedPairs(const std::string& name)
    {
        const std::string file = path("DATA_F/" + name + ".CSV");
        platform::dialogScript().files = {file};
        press("BUTTON3", {Answer::Yes, Answer::Yes});
        Pairs p;
        for (const files::PairText& t : files::readPairFile(file).pairs) p.emplace_back(t.x, t.y);
        return p;
    }
};

// Each case leaves a list whose rows differ from some other copy of the
// values (a waiting half, an opened file, a correction, a deletion, typed
// pairs below a paste), then pastes one column: the other column stays as the
// list showed it, row for row, and nothing else comes back later.
struct CopiesCase {
    const char* name;
    void (*before)(ListCopiesTest&);
    Pairs listedBefore;
    const char* button;
    const char* clip;
    Pairs after;
};

void PrintTo(const CopiesCase& c, std::ostream* os) { *os << c.name; }

class OneColumnPasteTest : public ListCopiesTest, public ::testing::WithParamInterface<CopiesCase> {};

const CopiesCase COPIES_CASES[] = {
    {"a Y that waits for its X",
     [](ListCopiesTest& t) { t.typeInto("EDIT2", "107.7\n"); },
     {},
     "BUTTON13",
     "114.6\r\n128.7\r\n142.2\r\n",
     {{"114.6", ""}, {"128.7", ""}, {"142.2", ""}}},
    {"an X that waits for its Y",
     [](ListCopiesTest& t) {
         t.paste("BUTTON12", "1,10\r\n");
         t.typeInto("EDIT1", "107.7\n");
     },
     {{"1", "10"}},
     "BUTTON14",
     "5\r\n6\r\n",
     {{"1", "5"}, {"", "6"}}},
    {"an opened file",
     [](ListCopiesTest& t) { t.openFile("OPENED.CSV", "11.1,21.4\r\n12.5,23.8\r\n13.2,26.1\r\n"); },
     {{"11.1", "21.4"}, {"12.5", "23.8"}, {"13.2", "26.1"}},
     "BUTTON13",
     "1.5\r\n2.5\r\n3.5\r\n",
     {{"1.5", "21.4"}, {"2.5", "23.8"}, {"3.5", "26.1"}}},
    {"a corrected X",
     [](ListCopiesTest& t) {
         t.paste("BUTTON12", "1,10\r\n2,20\r\n3,30\r\n");
         t.correct(2, "EDIT1", "9.5");
     },
     {{"1", "10"}, {"2", "20"}, {"9.5", "30"}},
     "BUTTON14",
     "100\r\n200\r\n300\r\n",
     {{"1", "100"}, {"2", "200"}, {"9.5", "300"}}},
    {"a corrected Y",
     [](ListCopiesTest& t) {
         t.paste("BUTTON12", "1,10\r\n2,20\r\n3,30\r\n");
         t.correct(0, "EDIT2", "15");
     },
     {{"1", "15"}, {"2", "20"}, {"3", "30"}},
     "BUTTON13",
     "7\r\n8\r\n9\r\n",
     {{"7", "15"}, {"8", "20"}, {"9", "30"}}},
    {"a deleted row",
     [](ListCopiesTest& t) {
         t.paste("BUTTON12", "1,10\r\n2,20\r\n3,30\r\n");
         platform::dialogScript().answers = {Answer::Yes};
         t.clickRow(1, true);
     },
     {{"1", "10"}, {"3", "30"}},
     "BUTTON13",
     "5\r\n6\r\n7\r\n",
     {{"5", "10"}, {"6", "30"}, {"7", ""}}},
    {"a pair typed below pasted columns",
     [](ListCopiesTest& t) {
         t.paste("BUTTON13", "1\r\n2\r\n");
         t.paste("BUTTON14", "10\r\n20\r\n");
         t.typeInto("EDIT1", "3\n");
         t.typeAtFocus("30\n");
     },
     {{"1", "10"}, {"2", "20"}, {"3", "30"}},
     "BUTTON14",
     "100\r\n200\r\n300\r\n",
     {{"1", "100"}, {"2", "200"}, {"3", "300"}}},
    {"a shorter Y column",
     [](ListCopiesTest& t) { t.paste("BUTTON12", "1,10\r\n2,20\r\n3,30\r\n"); },
     {{"1", "10"}, {"2", "20"}, {"3", "30"}},
     "BUTTON14",
     "7\r\n",
     {{"1", "7"}, {"2", ""}, {"3", ""}}},
    {"a shorter X column",
     [](ListCopiesTest& t) { t.paste("BUTTON12", "1,10\r\n2,20\r\n3,30\r\n"); },
     {{"1", "10"}, {"2", "20"}, {"3", "30"}},
     "BUTTON13",
     "7\r\n",
     {{"7", "10"}, {"", "20"}, {"", "30"}}},
    // The fifth row is left with neither value: it leaves the list, as the
    // rows below the last value do, and the typed Y moves up to it.
    {"a Y typed below a longer pasted column",
     [](ListCopiesTest& t) {
         t.paste("BUTTON13", "201.1\r\n202.2\r\n203.3\r\n204.4\r\n205.5\r\n206.6\r\n");
         t.correct(5, "EDIT2", "205.441");
     },
     {{"201.1", ""}, {"202.2", ""}, {"203.3", ""}, {"204.4", ""}, {"205.5", ""}, {"206.6", "205.441"}},
     "BUTTON13",
     "1\r\n2\r\n3\r\n4\r\n",
     {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"", "205.441"}}},
};

TEST_P(OneColumnPasteTest, KeepsTheOtherColumnAsListed)
{
    const CopiesCase& c = GetParam();
    c.before(*this);
    ASSERT_EQ(listed(), c.listedBefore);
    shown().clear();
    paste(c.button, c.clip);
    EXPECT_EQ(shown().size(), 1u);  // the paste's question alone
    EXPECT_EQ(listed(), c.after);
    expectEachRowShowsItself();

    // The deletion of the last row, a correction of the first and a new pair
    // read nothing the list did not show.
    Pairs want = c.after;
    platform::dialogScript().answers = {Answer::Yes};
    clickRow(static_cast<int>(want.size()) - 1, true);
    want.pop_back();
    EXPECT_EQ(listed(), want);
    if (!want.empty()) {
        correct(0, "EDIT1", "4.25");
        want[0].first = "4.25";
        EXPECT_EQ(listed(), want);
    }
    typeInto("EDIT1", "5\n");
    ASSERT_TRUE(typeAtFocus("6\n"));
    want.emplace_back("5", "6");
    EXPECT_EQ(listed(), want);
    expectEachRowShowsItself();

    // Saved and read back: the pairs the list shows, no other.
    EXPECT_EQ(savedPairs("PASTED"), want);
}

INSTANTIATE_TEST_SUITE_P(Before, OneColumnPasteTest, ::testing::ValuesIn(COPIES_CASES),
                         [](const ::testing::TestParamInfo<CopiesCase>& i) {
                             std::string n;
                             for (const char* p = i.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// A zero written in any way is the measurement 0, in a data file, a paste
// and typing alike: every pair holding one is calculated, and no box calls it
// unreadable. (An instrument writes a value rounded to zero from below as
// -0.0.) A paste and the keyboard write such a zero as "0"; a file keeps its
// text.
TEST_F(ListCopiesTest, EverySpellingOfZeroIsTheMeasurementZero)
{
    for (const std::string zero : {"0", "-0", "+0", "0.", ".0", "-0.0", "-0.00", "00", "0e0", "-0E+2", "0.0000"}) {
        SCOPED_TRACE(zero);
        // A file: a heading, the zero as X, as Y and as both.
        shown().clear();
        const std::string file = path("DATA_F/BE.CSV");
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << "BE_A,BE_B\r\n1.5,2.5\r\n" + zero + ",0.3\r\n0.2," + zero + "\r\n" + zero + "," + zero + "\r\n3,4\r\n";
        platform::dialogScript().files = {file};
        // The typed pairs of the spelling before are not kept.
        press("BUTTON2", {Answer::No});
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);
        for (const std::string& t : titles()) EXPECT_EQ(t.find("LEFT OUT"), std::string::npos);
        EXPECT_EQ(listed(), (Pairs{{"1.5", "2.5"}, {zero, "0.3"}, {"0.2", zero}, {zero, zero}, {"3", "4"}}));
        shown().clear();
        press("BUTTON1", {Answer::Yes});
        EXPECT_EQ(titles(), std::vector<std::string>{"計算"});
        EXPECT_EQ(s.data.PAIR_COUNT, 5);
        EXPECT_EQ(listed().size(), 5u);

        // A paste of both columns, then of one.
        shown().clear();
        paste("BUTTON12", zero + "\t5\r\n1\t2\r\n3\t4\r\n5\t7\r\n");
        EXPECT_EQ(listed(), (Pairs{{"0", "5"}, {"1", "2"}, {"3", "4"}, {"5", "7"}}));
        paste("BUTTON14", "9\r\n" + zero + "\r\n4\r\n7\r\n");
        EXPECT_EQ(listed(), (Pairs{{"0", "9"}, {"1", "0"}, {"3", "4"}, {"5", "7"}}));
        shown().clear();
        press("BUTTON1", {Answer::Yes});
        EXPECT_EQ(s.data.PAIR_COUNT, 4);
        EXPECT_EQ(titles(), std::vector<std::string>{"計算"});

        // Typed below them.
        typeInto("EDIT1", zero + "\n");
        ASSERT_TRUE(typeAtFocus("6\n"));
        typeInto("EDIT1", "8\n");
        ASSERT_TRUE(typeAtFocus(zero + "\n"));
        EXPECT_EQ(listed(), (Pairs{{"0", "9"}, {"1", "0"}, {"3", "4"}, {"5", "7"}, {"0", "6"}, {"8", "0"}}));
        shown().clear();
        press("BUTTON1", {Answer::Yes});
        EXPECT_EQ(s.data.PAIR_COUNT, 6);
        EXPECT_EQ(titles(), std::vector<std::string>{"計算"});
    }
}

// Every row 計算 takes out of the list is named by its number in one box,
// whatever it lacks: a Y only, an X only, a text that is no number on one
// side or on both. The rows named are gone from the list and the next save.
TEST_F(ListCopiesTest, TheCalculationNamesEveryRowItTakesOut)
{
    struct Case {
        const char* name;
        void (*fill)(ListCopiesTest&);
        const char* count;
        const char* rows;
        Pairs kept;
        bool stopped = false;  // the Z key held: the rows leave all the same
    };
    const Case cases[] = {
        {"a Y only",
         [](ListCopiesTest& t) {
             t.openFile("FOUR.CSV", "301,412\r\n305,433\r\n302,409\r\n310,455\r\n");
             t.paste("BUTTON14", "400\r\n410\r\n420\r\n430\r\n440\r\n450\r\n");
         },
         "2", "5, 6", {{"301", "400"}, {"305", "410"}, {"302", "420"}, {"310", "430"}}},
        {"an X only",
         [](ListCopiesTest& t) {
             t.click("CHECK5");
             t.typeInto("EDIT1", "1\n");
             for (const char* x : {"2\n", "3\n", "4\n"}) t.typeAtFocus(x);
             t.typeInto("EDIT2", "10\n");
             t.typeAtFocus("25\n");
             t.typeAtFocus("30\n");
         },
         "1", "4", {{"1", "10"}, {"2", "25"}, {"3", "30"}}},
        {"two texts that are no number",
         [](ListCopiesTest& t) { t.paste("BUTTON12", "1,2\r\nn.d.,<0.5\r\n3,4\r\n5,7\r\n"); },
         "1", "2", {{"1", "2"}, {"3", "4"}, {"5", "7"}}},
        {"one of each",
         [](ListCopiesTest& t) { t.paste("BUTTON12", "1,2\r\nn.d.,4\r\n3,4\r\n5,7\r\n6,\r\n"); },
         "2", "2, 5", {{"1", "2"}, {"3", "4"}, {"5", "7"}}},
        {"one of each, 計算 stopped with Z",
         [](ListCopiesTest& t) { t.paste("BUTTON12", "1,2\r\nn.d.,4\r\n3,4\r\n5,7\r\n6,\r\n"); },
         "2", "2, 5", {{"1", "2"}, {"3", "4"}, {"5", "7"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press("BUTTON11", {Answer::Yes});  // the data of the case before go
        if (s.app.INPUT_MODE != 0) click("CHECK4");
        c.fill(*this);
        shown().clear();
        if (c.stopped) harness.cancelWhen([] { return true; });
        press("BUTTON1", {Answer::Yes});
        harness.cancelWhen({});
        ASSERT_EQ(titles(), c.stopped ? (std::vector<std::string>{"計算", "LEFT OUT", "cansel"})
                                      : (std::vector<std::string>{"計算", "LEFT OUT"}));
        EXPECT_EQ(shown()[1].text, std::string("データ一覧の ") + c.count +
                                       " 行は数値の組として読めないため、計算から除きました。  \r\n"
                                       "これらの行はデータ一覧から削除され、保存もされません。  \r\n\r\n行番号 : " +
                                       c.rows);
        EXPECT_EQ(listed(), c.kept);
        if (!c.stopped) {
            EXPECT_EQ(s.data.PAIR_COUNT, static_cast<int>(c.kept.size()));
        }
        // As the box says, the rows left out are not saved either.
        EXPECT_EQ(savedPairs("CALCULATED"), c.kept);
    }
}

// Whenever an entry box has the focus the number box shows the number of the
// row its next value goes to, whatever a command wrote there meanwhile.
TEST_F(ListCopiesTest, TheNumberBoxShowsWhereTheNextValueGoes)
{
    // 計算 on an empty list, with an X waiting.
    typeInto("EDIT1", "121\n");
    press("BUTTON1");
    ASSERT_EQ(titles(), std::vector<std::string>{"NOT EXIST DATA"});
    click("EDIT2");
    EXPECT_EQ(w->text("EDIT3"), "1");

    // The new data set declined, with an X waiting below a pair.
    typeAtFocus("5\n");
    ASSERT_EQ(listed(), (Pairs{{"121", "5"}}));
    typeInto("EDIT1", "6\n");
    press("BUTTON11", {Answer::No});
    click("EDIT2");
    EXPECT_EQ(w->text("EDIT3"), "2");
    press("BUTTON11", {Answer::Yes});

    // Column entry after a correction filled a gap.
    click("CHECK5");
    ASSERT_EQ(s.app.INPUT_MODE, 1);
    typeInto("EDIT1", "170\n");
    typeAtFocus("177\n");
    clickRow(1);
    typeInto("EDIT2", "198.9\n");
    ASSERT_EQ(listed(), (Pairs{{"170", ""}, {"177", "198.9"}}));
    typeInto("EDIT2", "205.6\n");
    ASSERT_EQ(listed(), (Pairs{{"170", "205.6"}, {"177", "198.9"}}));
    EXPECT_EQ(w->text("EDIT3"), "3");
    typeAtFocus("1.5\n");
    EXPECT_EQ(listed(), (Pairs{{"170", "205.6"}, {"177", "198.9"}, {"", "1.5"}}));
    EXPECT_EQ(w->text("EDIT3"), "4");
}

// A row left selected (the new data set declined) is the one the next
// Enter corrects, and the number box says so when a box takes the focus.
TEST_F(ListCopiesTest, TheNumberBoxShowsTheSelectedRowAfterTheNewDataSetIsDeclined)
{
    openFile("THREE.CSV", "1,10\r\n2,20\r\n3,30\r\n");
    clickRow(2);
    press("BUTTON11", {Answer::No});
    EXPECT_EQ(w->text("EDIT3"), "  No.");
    click("EDIT2");
    EXPECT_EQ(w->text("EDIT3"), "3");
    w->control("EDIT2").selectAll();
    ASSERT_TRUE(typeAtFocus("33\n"));
    EXPECT_EQ(listed(), (Pairs{{"1", "10"}, {"2", "20"}, {"3", "33"}}));
}

// A move of the focus the user makes in a window left behind by a message
// box (without a window manager it stays behind while the user types on) is
// told as in a window in front: the number box follows the Tab to the Y box,
// and the click back into the box a correction left.
TEST_F(ListCopiesTest, AFocusMoveInAWindowLeftBehindIsTold)
{
    const auto leaveBehind = [] {
        platform::dialogScript().whileShown = [](const platform::ShownBox&) { QApplication::setActiveWindow(nullptr); };
    };
    const auto keys = [this](const std::string& k) {
        ASSERT_TRUE(w->focusWidget());
        typeTo(w->focusWidget(), k);
    };
    const auto tab = [this] {
        korvel::testing::userKey(w->focusWidget(), Qt::Key_Tab);
        settle();
    };
    click("CHECK5");
    ASSERT_EQ(s.app.INPUT_MODE, 1);
    typeInto("EDIT1", "1\n");
    keys("2\n");
    leaveBehind();
    keys("1E6\n");
    ASSERT_EQ(titles(), std::vector<std::string>{"bad data"});
    ASSERT_FALSE(w->isActiveWindow());
    keys("5");
    tab();
    ASSERT_EQ(w->focusWidget(), widget("EDIT2"));
    EXPECT_EQ(w->text("EDIT1"), "");  // column entry shows one box at a time
    EXPECT_EQ(w->text("EDIT3"), "1");
    keys("7\n");
    EXPECT_EQ(listed(), (Pairs{{"1", "7"}, {"2", ""}}));

    // A correction refused once, then made, with the window still behind.
    platform::dialogScript().whileShown = nullptr;
    QApplication::setActiveWindow(w.get());
    settle();
    press("BUTTON11", {Answer::Yes});
    click("CHECK4");
    ASSERT_EQ(s.app.INPUT_MODE, 0);
    openFile("TWO.CSV", "1,10\r\n2,20\r\n");
    shown().clear();
    clickRow(0);
    click("EDIT2");
    leaveBehind();
    keys("a\n");
    ASSERT_EQ(shown().size(), 1u);
    ASSERT_FALSE(w->isActiveWindow());
    w->control("EDIT2").selectAll();
    keys("7\n");
    EXPECT_EQ(listed(), (Pairs{{"1", "7"}, {"2", "20"}}));
    click("EDIT2");
    EXPECT_EQ(w->text("EDIT3"), "3");
    platform::dialogScript().whileShown = nullptr;
}

// A file refused on a later line ends OPEN with the data set as it was: its
// rows, its file and its boxes.
TEST_F(ListCopiesTest, AFileRefusedOnALaterLineLeavesTheDataSetAsItWas)
{
    openFile("GOOD.CSV", "1,10\r\n2,20\r\n3,30\r\n");
    const std::string good = s.data.DATA_FILE_PATH;
    for (const char* bad : {"1.5,2.5\r\n1.23456,3\r\n2,4\r\n", "1.5,2.5\r\n1,2,3\r\n",
                            "1.5,2.5\r\n1234567,3\r\n"}) {
        SCOPED_TRACE(bad);
        const std::string file = path("DATA_F/BAD.CSV");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
        platform::dialogScript().files = {file};
        shown().clear();
        press("BUTTON2", {Answer::No});
        EXPECT_GE(shown().size(), 2u);  // the file dialog, then the refusal
        EXPECT_EQ(listed(), (Pairs{{"1", "10"}, {"2", "20"}, {"3", "30"}}));
        EXPECT_EQ(s.data.DATA_FILE_PATH, good);
        EXPECT_EQ(w->text("EDIT4"), good);
        clickRow(1);
        EXPECT_EQ(w->text("EDIT1"), "2");
        EXPECT_EQ(w->text("EDIT2"), "20");
        press("BUTTON15");
    }
}

// The scales a calculation chose for data far below zero are never refused
// by the next command's check.
TEST_F(ListCopiesTest, ScalesChosenForDataFarBelowZeroAreNotRefused)
{
    openFile("LOW.CSV", "3,162.7\r\n107.4,-999999\r\n");
    shown().clear();
    press("BUTTON1", {Answer::Yes});
    EXPECT_EQ(titles(), std::vector<std::string>{"計算"});
    shown().clear();
    press("BUTTON15");
    EXPECT_TRUE(shown().empty());
    // A pasted pair replaces them while the boxes still show those scales;
    // 計算 then says only that one pair is too few.
    paste("BUTTON12", "0,72\r\n");
    shown().clear();
    press("BUTTON1", {Answer::Yes});
    ASSERT_EQ(titles(), (std::vector<std::string>{"計算", "BAD DATA"}));
    EXPECT_EQ(shown()[1].text.find("範囲"), std::string::npos) << shown()[1].text;
}

// A pasted pair too few for the calculation stays in the list, pasted data
// still: OPEN offers to save it as such.
TEST_F(ListCopiesTest, APastedPairTooFewToCalculateStaysPastedData)
{
    paste("BUTTON12", "1,2\r\n");
    shown().clear();
    press("BUTTON1", {Answer::Yes});
    ASSERT_EQ(titles(), (std::vector<std::string>{"計算", "BAD DATA"}));
    EXPECT_EQ(listed(), (Pairs{{"1", "2"}}));
    shown().clear();
    platform::dialogScript().files = {path("DATA_F/NEXT.CSV")};
    press("BUTTON2", {Answer::Cancel});
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown()[0].title, "貼り付けデータの保存");
    EXPECT_EQ(listed(), (Pairs{{"1", "2"}}));
}

// The values typed stay when 計算 finds one pair too few: the user goes on
// typing the Y values, and the next 計算 calculates every pair.
TEST_F(ListCopiesTest, TypedValuesTooFewToCalculateStayInTheList)
{
    click("CHECK5");
    ASSERT_EQ(s.app.INPUT_MODE, 1);
    typeInto("EDIT1", "1\n");
    for (const char* x : {"2\n", "3\n", "4\n", "5\n"}) ASSERT_TRUE(typeAtFocus(x));
    typeInto("EDIT2", "10\n");
    const Pairs typed{{"1", "10"}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}};
    ASSERT_EQ(listed(), typed);
    shown().clear();
    press("BUTTON1", {Answer::Yes});
    ASSERT_EQ(titles(), (std::vector<std::string>{"計算", "BAD DATA"}));
    EXPECT_EQ(shown()[1].text, "データ数が不足のため、相関分析を実施できません。" + std::string(13, ' '));
    EXPECT_EQ(listed(), typed);
    expectEachRowShowsItself();

    typeInto("EDIT2", "25\n");
    for (const char* y : {"30\n", "48\n", "50\n"}) ASSERT_TRUE(typeAtFocus(y));
    const Pairs pairs{{"1", "10"}, {"2", "25"}, {"3", "30"}, {"4", "48"}, {"5", "50"}};
    ASSERT_EQ(listed(), pairs);
    shown().clear();
    press("BUTTON1", {Answer::Yes});
    EXPECT_EQ(titles(), std::vector<std::string>{"計算"});
    EXPECT_EQ(s.data.PAIR_COUNT, 5);
    EXPECT_EQ(listed(), pairs);
}

// λ, typed into its box and Enter, recalculates the complete pairs the list
// shows; every row stays, rows with one value included. Pairs the
// calculation refuses are told, and the list, the boxes, the scales and the
// file stay as they were: a refused calculation deletes nothing.
TEST_F(ListCopiesTest, ChangingLambdaChangesNoRowOfTheList)
{
    openFile("FOUR.CSV", "301,412\r\n305,433\r\n302,409\r\n310,455\r\n");
    paste("BUTTON14", "400\r\n410\r\n420\r\n430\r\n440\r\n450\r\n");
    const Pairs rows{{"301", "400"}, {"305", "410"}, {"302", "420"}, {"310", "430"}, {"", "440"}, {"", "450"}};
    ASSERT_EQ(listed(), rows);
    shown().clear();
    ASSERT_TRUE(enterAsUser(widget("EDIT34"), "2"));
    EXPECT_EQ(w->text("EDIT34"), "2.00");
    EXPECT_EQ(listed(), rows);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(s.data.PAIR_COUNT, 4);
    EXPECT_DOUBLE_EQ(s.calc.MEAN_Y, 415);
    // The Spearman choice recalculates the same way.
    click("CHECK2");
    EXPECT_EQ(listed(), rows);
    EXPECT_TRUE(shown().empty());
    expectEachRowShowsItself();
}

// An act that empties the data set (an OPEN cancelled with the Z key) takes
// its λ with it: the λ set for the data gone is not the λ of the pairs typed
// next, and the box shows the λ in force.
TEST_F(ListCopiesTest, TheLambdaOfAnEmptiedDataSetIsNotStoredForTheNext)
{
    struct Case {
        const char* name;
        void (*empty)(ListCopiesTest&);
    };
    const Case cases[] = {
        {"an OPEN cancelled", [](ListCopiesTest& t) { t.openCancelled({Answer::No}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFile("THREE.CSV", "1,10\r\n2,25\r\n3,30\r\n");
        ASSERT_TRUE(enterAsUser(widget("EDIT34"), "2"));
        ASSERT_EQ(w->text("EDIT34"), "2.00");
        c.empty(*this);
        ASSERT_TRUE(listed().empty());
        EXPECT_EQ(w->text("EDIT34"), "1.00");
        click("EDIT1");
        ASSERT_TRUE(typeAtFocus("5\n"));
        ASSERT_TRUE(typeAtFocus("7\n"));
        ASSERT_TRUE(typeAtFocus("6\n"));
        ASSERT_TRUE(typeAtFocus("9\n"));
        ASSERT_EQ(listed(), (Pairs{{"5", "7"}, {"6", "9"}}));
        EXPECT_EQ(savedPairs("NEXT"), (Pairs{{"5", "7"}, {"6", "9"}}));
        EXPECT_EQ(files::readSettingsFile(path("DATA_F/NEXT.VSC")).fields[files::VscField::LAMBDA_TEXT], "1.00");
    }
}

// λ's Enter and 計算 on pairs the calculation cannot use say so and change
// nothing else: the rows (those with one value too), their texts, the boxes,
// the scales, the side file and the file the data belong to stay.
TEST_F(ListCopiesTest, ACalculationThatCannotBeMadeChangesNothingElse)
{
    struct Case {
        const char* name;
        void (*before)(ListCopiesTest&);
        const char* told;
    };
    const auto deleteTwo = [](ListCopiesTest& t) {
        for (int i = 0; i < 2; ++i) {
            platform::dialogScript().answers = {Answer::Yes};
            t.clickRow(1, true);
        }
    };
    static void (*const deleteTwoRows)(ListCopiesTest&) = deleteTwo;
    const Case cases[] = {
        {"one pair left", deleteTwo, "データ数が不足のため、相関分析を実施できません。"},
        {"one pair and a Y only",
         [](ListCopiesTest& t) {
             deleteTwoRows(t);
             platform::setClipboardText("12\r\n99\r\n");
             t.press("BUTTON14", {Answer::No, Answer::Yes});
             ASSERT_EQ(t.listed(), (Pairs{{"1", "12"}, {"", "99"}}));
         },
         "データ数が不足のため、相関分析を実施できません。"},
        {"every X the same",
         [](ListCopiesTest& t) {
             t.correct(1, "EDIT1", "1");
             t.correct(2, "EDIT1", "1");
             t.typeInto("EDIT1", "7\n");  // an X only, below the pairs
         },
         "これらの標本では相関分析を実施できません。"},
    };
    struct Act {
        const char* name;
        void (*act)(ListCopiesTest&);
        std::vector<std::string> titles;
        const char* lambda;  // the λ box after it (null: as before)
    };
    const Act acts[] = {
        // The λ typed is not put in force by a calculation that cannot be
        // made: the results, and every page that prints them, keep theirs.
        {"λ", [](ListCopiesTest& t) { ASSERT_TRUE(t.enterAsUser(t.widget("EDIT34"), "2")); }, {"BAD DATA"}, nullptr},
        {"計算", [](ListCopiesTest& t) { t.press("BUTTON1", {Answer::Yes}); }, {"計算", "BAD DATA"}, nullptr},
    };
    const char* const boxes[] = {"EDIT4", "EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11", "EDIT12", "EDIT13", "EDIT15"};
    const std::string file = path("DATA_F/THREE.CSV");
    for (const Act& a : acts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(a.name) + ": " + c.name);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << "1,10\r\n2,25\r\n3,30\r\n";
            platform::dialogScript().files = {file};
            press("BUTTON2", {Answer::No});  // the changes of the case before are not saved
            ASSERT_EQ(listed().size(), 3u);
            c.before(*this);
            const Pairs rows = listed();
            std::vector<std::string> texts;
            for (const char* b : boxes) texts.push_back(w->text(b));
            const int divisions = w->control("COMBO1").index();
            const auto scaleX = s.mainGraph.SCALE_X;
            const auto scaleY = s.mainGraph.SCALE_Y;
            const files::SettingsRead side = files::readSettingsFile(path("DATA_F/THREE.VSC"));
            const std::string bound = s.data.DATA_FILE_PATH, lambda = w->text("EDIT34");
            shown().clear();
            a.act(*this);
            ASSERT_EQ(titles(), a.titles);
            EXPECT_TRUE(shown().back().text.starts_with(c.told)) << shown().back().text;
            EXPECT_EQ(listed(), rows);
            for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(w->text(boxes[i]), texts[i]) << boxes[i];
            for (const char* b : {"EDIT6", "EDIT7", "EDIT11", "COMBO1"}) EXPECT_TRUE(w->control(b).enabled()) << b;
            EXPECT_EQ(w->control("COMBO1").index(), divisions);
            EXPECT_EQ(s.mainGraph.SCALE_X, scaleX);
            EXPECT_EQ(s.mainGraph.SCALE_Y, scaleY);
            EXPECT_EQ(s.data.DATA_FILE_PATH, bound);
            EXPECT_EQ(w->text("EDIT34"), a.lambda ? a.lambda : lambda);
            {
                const files::SettingsRead after = files::readSettingsFile(path("DATA_F/THREE.VSC"));
                EXPECT_EQ(after.found, side.found);
                EXPECT_EQ(after.fields, side.fields);
            }
            expectEachRowShowsItself();
            if (rows.size() > 1) {
                EXPECT_EQ(savedPairs("KEPT"), rows);
            }
        }
    }
}

// A paste refused for its shape or its values changes nothing, λ included,
// and the data set it leaves is still the one it was (a pasted one is still
// offered as pasted data). A refused λ leaves the λ in force. Only a paste
// that replaces the data set starts it with λ 1.00.
TEST_F(ListCopiesTest, ARefusalChangesNothingButWhatItTells)
{
    openFile("THREE.CSV", "1,10\r\n2,25\r\n3,30\r\n");
    const Pairs rows = listed();
    ASSERT_TRUE(enterAsUser(widget("EDIT34"), "2"));
    ASSERT_EQ(w->text("EDIT34"), "2.00");
    const std::pair<const char*, const char*> refused[] = {
        {"BUTTON12", "1.5\t2.5\r\n1.23456\t3\r\n2\t4\r\n"},
        {"BUTTON12", "1\t2\t3\r\n"},
        {"BUTTON13", "1\t2\r\n"},
        {"BUTTON14", "1234567\r\n"},
        {"BUTTON14", "1\r\n123456.7890\r\n"},
    };
    for (const auto& [button, clip] : refused) {
        SCOPED_TRACE(std::string(button) + " " + clip);
        platform::setClipboardText(clip);
        shown().clear();
        press(button, {Answer::No, Answer::Yes});
        ASSERT_EQ(shown().size(), 3u) << ::testing::PrintToString(titles());  // the save offer, the question and the refusal
        EXPECT_EQ(listed(), rows);
        EXPECT_EQ(w->text("EDIT34"), "2.00");
        EXPECT_EQ(s.stats.LAMBDA_TEXT, "2.00");
        EXPECT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/THREE.CSV"));
    }
    shown().clear();
    ASSERT_TRUE(enterAsUser(widget("EDIT34"), "0"));
    ASSERT_EQ(titles(), std::vector<std::string>{"BAD DATA"});
    EXPECT_EQ(w->text("EDIT34"), "2.00");
    EXPECT_EQ(s.stats.LAMBDA_TEXT, "2.00");
    EXPECT_EQ(savedPairs("LAMBDA"), rows);
    EXPECT_EQ(files::readSettingsFile(path("DATA_F/LAMBDA.VSC")).fields[files::VscField::LAMBDA_TEXT], "2.00");

    // Pasted data stay pasted data through a refused paste and a refused OPEN.
    paste("BUTTON12", "1\t2\r\n3\t5\r\n");  // saved just now: no save offer
    ASSERT_EQ(listed(), (Pairs{{"1", "2"}, {"3", "5"}}));
    EXPECT_EQ(w->text("EDIT34"), "1.00");
    EXPECT_EQ(s.stats.LAMBDA_TEXT, "1.00");
    paste("BUTTON13", "1.23456\r\n");
    const std::string bad = path("DATA_F/BAD.CSV");
    std::ofstream(bad, std::ios::binary | std::ios::trunc) << "1.5,2.5\r\n1.23456,3\r\n";
    platform::dialogScript().files = {bad};
    press("BUTTON2", {Answer::No});
    shown().clear();
    press("BUTTON2", {Answer::Cancel});
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown()[0].title, "貼り付けデータの保存");
    EXPECT_EQ(listed(), (Pairs{{"1", "2"}, {"3", "5"}}));
}

// An OPEN cancelled with the Z key leaves an empty data set: no copy of the
// earlier file's values comes back with the next value typed or column
// pasted.
TEST_F(ListCopiesTest, ACancelledOpenLeavesNoValueBehind)
{
    click("CHECK5");
    ASSERT_EQ(s.app.INPUT_MODE, 1);
    openFile("A.CSV", "11.1,21.4\r\n12.5,23.8\r\n13.2,26.1\r\n");
    openCancelled();
    ASSERT_TRUE(listed().empty());
    EXPECT_EQ(w->text("EDIT4"), "");

    typeInto("EDIT1", "7\n");
    EXPECT_EQ(listed(), (Pairs{{"7", ""}}));
    paste("BUTTON14", "5\r\n6\r\n");
    EXPECT_EQ(listed(), (Pairs{{"7", "5"}, {"", "6"}}));
    expectEachRowShowsItself();
    EXPECT_EQ(savedPairs("AFTER"), listed());
}


// An OPEN that leaves no data, cancelled with the Z key or of a file with no
// pair, leaves the boxes as an empty data set has them, no division count
// chosen; 計算 on the empty list then tells only that there are no data, and
// writes no number into a blank scale box.
TEST_F(ListCopiesTest, AnOpenThatLeavesNoDataLeavesTheScaleBoxesBlankThroughARefusedCalculation)
{
    struct Case {
        const char* name;
        bool cancelled;
        const char* bytes;
        const char* told;
    };
    const Case cases[] = {
        {"cancelled", true, "1,2\r\n3,4\r\n5,6\r\n", "cansel"},
        {"a file of Y values only", false, ",287.568\r\n,354.56\r\n", "NO DATA"},
    };
    const char* const scales[] = {"EDIT7", "EDIT8", "EDIT10", "EDIT12", "EDIT13", "EDIT15"};
    const auto expectBlank = [&] {
        for (const char* b : scales) EXPECT_EQ(w->text(b), "") << b;
        EXPECT_EQ(w->control("COMBO1").index(), -1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFile("PLAIN.CSV", "11.1,21.4\r\n12.5,23.8\r\n13.2,26.1\r\n");
        ASSERT_FALSE(w->text("EDIT8").empty());
        const std::string other = path("DATA_F/OTHER.CSV");
        std::ofstream(other, std::ios::binary | std::ios::trunc) << c.bytes;
        if (c.cancelled) harness.cancelWhen([] { return true; });
        platform::dialogScript().files = {other};
        shown().clear();
        press("BUTTON2", {Answer::No});
        harness.cancelWhen({});
        ASSERT_FALSE(shown().empty());
        ASSERT_EQ(titles().back(), c.told);
        ASSERT_TRUE(listed().empty());
        expectBlank();

        shown().clear();
        press("BUTTON1", {Answer::Yes});
        EXPECT_EQ(titles(), std::vector<std::string>{"NOT EXIST DATA"});
        expectBlank();
    }
}

// A refused scale value puts back the scales last accepted, those a
// recalculation for a changed λ chose included, not the ones before it.
TEST_F(ListCopiesTest, ARefusedScaleValueAfterLambdaPutsBackTheScalesLambdaChose)
{
    openFile("BELOW.CSV", "-301,-300\r\n-250,-262\r\n-120,-118\r\n-60,-65\r\n");
    const char* const scales[] = {"EDIT8", "EDIT7", "EDIT10", "EDIT13", "EDIT12", "EDIT15"};
    const auto texts = [&] {
        std::vector<std::string> t;
        for (const char* b : scales) t.push_back(w->text(b));
        return t;
    };
    const std::vector<std::string> opened = texts();
    // Much smaller values: λ's recalculation scales them anew.
    paste("BUTTON13", "10\r\n20\r\n30\r\n40\r\n");
    ASSERT_EQ(texts(), opened);
    ASSERT_TRUE(enterAsUser(widget("EDIT34"), "1.5"));
    const std::vector<std::string> refitted = texts();
    ASSERT_NE(refitted, opened);
    shown().clear();
    click("EDIT8");
    w->control("EDIT8").selectAll();
    ASSERT_TRUE(typeAtFocus("99999999\n"));
    EXPECT_EQ(titles(), std::vector<std::string>{"BAD DATA"});
    EXPECT_EQ(texts(), refitted);
}

// An OPEN cancelled with the Z key ends the pasted data with the rest: pairs
// typed after it are offered for saving as typed data, not as pasted ones.
TEST_F(ListCopiesTest, ACancelledOpenEndsThePastedData)
{
    paste("BUTTON12", "1,2\r\n3,5\r\n");
    openCancelled({Answer::No});  // the pasted pairs not saved
    ASSERT_TRUE(listed().empty());
    typeInto("EDIT1", "5\n");
    for (const char* v : {"7\n", "6\n", "9\n"}) ASSERT_TRUE(typeAtFocus(v));
    ASSERT_EQ(listed(), (Pairs{{"5", "7"}, {"6", "9"}}));
    shown().clear();
    platform::dialogScript().files = {path("DATA_F/NEXT.CSV")};
    press("BUTTON2", {Answer::Cancel});
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown()[0].title, "保存");
    EXPECT_EQ(shown()[0].text, "この相関分析のデータをファイルに保存しますか ？  　　　     ");
    EXPECT_EQ(listed(), (Pairs{{"5", "7"}, {"6", "9"}}));
}

// λ's Enter calculates the structural line with the λ typed, and so does
// the Spearman switch after it. The lines of the four pairs are computed
// apart from the program: y' = a + b x' with b from λ, Sxx, Syy and Sxy.
TEST_F(ListCopiesTest, LambdasEnterCalculatesTheStructuralLineWithTheNewLambda)
{
    platform::RecordingCanvas drawn;
    harness.drawOn(platform::CanvasStandIn::CalcTables, &drawn);
    openFile("FOUR.CSV", "301,400\r\n305,410\r\n302,420\r\n310,430\r\n");
    // The structural line as the results show it, its blanks left out.
    const auto shownLine = [&] {
        std::string line;
        for (const QString& t : drawn.texts())
            if (t.contains("linear structural relationship")) line = t.toStdString();
        std::erase(line, ' ');
        const size_t at = line.find("y'=");
        return at == std::string::npos ? line : line.substr(at);
    };
    struct Step {
        const char* name;
        const char* lambda;  // typed into the λ box, or null: the Spearman switch clicked
        const char* line;
        double intercept, slope;
    };
    const Step steps[] = {
        {"λ 2", "2", "y'=-762.5544+3.8672x'", -762.5544, 3.8672},
        {"Spearman after λ 2", nullptr, "y'=-762.5544+3.8672x'", -762.5544, 3.8672},
        {"λ 0.5", "0.5", "y'=-828.8526+4.0849x'", -828.8526, 4.0849},
        {"Spearman after λ 0.5", nullptr, "y'=-828.8526+4.0849x'", -828.8526, 4.0849},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        drawn.clearRecord();
        shown().clear();
        if (st.lambda) ASSERT_TRUE(enterAsUser(widget("EDIT34"), st.lambda));
        else click("CHECK2");
        EXPECT_TRUE(shown().empty()) << ::testing::PrintToString(titles());
        EXPECT_EQ(shownLine(), st.line);
        EXPECT_NEAR(s.calc.DEMING_INTERCEPT, st.intercept, 5e-5);
        EXPECT_NEAR(s.calc.DEMING_SLOPE, st.slope, 5e-5);
    }
    harness.drawOn(platform::CanvasStandIn::CalcTables, nullptr);
}

// A recalculation stopped with the Z key (λ's Enter, the Spearman switch)
// puts back all it was to replace: the statistics and the monitor plot on
// screen, the six scale boxes as the user set them, the division count, the
// scales stored with the data and saved, and the setting that asked for it.
TEST_F(ListCopiesTest, ARecalculationStoppedWithZChangesNothing)
{
    openFile("FOUR.CSV", "301,400\r\n305,410\r\n302,420\r\n310,430\r\n");
    shown().clear();
    ASSERT_TRUE(enterAsUser(widget("EDIT8"), "290"));
    ASSERT_TRUE(enterAsUser(widget("EDIT7"), "5"));
    ASSERT_TRUE(shown().empty()) << ::testing::PrintToString(titles());
    const char* const boxes[] = {"EDIT34", "EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11", "EDIT12", "EDIT13", "EDIT15"};
    // Where the window shows the statistics and the monitor plot.
    const QRect kStatistics(300, 60, 665, 420), kMonitorPlot(785, 480, 205, 210);
    struct Window {
        std::vector<std::string> texts;
        std::vector<bool> enabled;
        int divisions;
        bool spearman;
        QImage surface;
        records::MainGraphSettings graph;
        double intercept, slope;
    };
    const auto window = [&] {
        Window v{{}, {}, w->control("COMBO1").index(), w->control("CHECK2").checked(), w->surface().copy(),
                 s.mainGraph, s.calc.DEMING_INTERCEPT, s.calc.DEMING_SLOPE};
        for (const char* b : boxes) {
            v.texts.push_back(w->text(b));
            v.enabled.push_back(w->control(b).enabled());
        }
        return v;
    };
    const auto expectAsBefore = [&](const Window& before) {
        const Window now = window();
        EXPECT_EQ(now.texts, before.texts);
        EXPECT_EQ(now.enabled, before.enabled);
        EXPECT_EQ(now.divisions, before.divisions);
        EXPECT_EQ(now.spearman, before.spearman);
        for (const QRect& r : {kStatistics, kMonitorPlot})
            EXPECT_TRUE(now.surface.copy(r) == before.surface.copy(r)) << "drawing at " << r.x() << "," << r.y();
        EXPECT_EQ(now.graph.SCALE_X, before.graph.SCALE_X);
        EXPECT_EQ(now.graph.SCALE_Y, before.graph.SCALE_Y);
        EXPECT_EQ(now.graph.scale.xLargest, before.graph.scale.xLargest);
        EXPECT_EQ(now.graph.scale.yLargest, before.graph.scale.yLargest);
        EXPECT_EQ(now.graph.scale[records::ScaleBox::XMin].text, before.graph.scale[records::ScaleBox::XMin].text);
        EXPECT_EQ(now.intercept, before.intercept);
        EXPECT_EQ(now.slope, before.slope);
    };
    const Window typed = window();
    ASSERT_EQ(typed.texts[0], "1.00");
    ASSERT_EQ(typed.texts[3], "290");
    ASSERT_EQ(typed.texts[2], "5");

    struct Act {
        const char* name;
        void (*act)(ListCopiesTest&);
    };
    const Act acts[] = {
        {"λ", [](ListCopiesTest& t) { ASSERT_TRUE(t.enterAsUser(t.widget("EDIT34"), "2")); }},
        {"the Spearman switch", [](ListCopiesTest& t) { t.click("CHECK2"); }},
    };
    for (const Act& a : acts) {
        SCOPED_TRACE(a.name);
        const Window before = window();
        shown().clear();
        // Z held from the second look on: the results are being drawn anew.
        int polls = 0;
        harness.cancelWhen([&] { return ++polls > 1; });
        a.act(*this);
        harness.cancelWhen({});
        ASSERT_EQ(titles(), std::vector<std::string>{"cansel"});
        EXPECT_EQ(shown()[0].text, "計算がキャンセルされました。      ");
        expectAsBefore(before);
        EXPECT_EQ(s.stats.LAMBDA_TEXT, "1.00");
        const files::SettingsFields side = files::readSettingsFile(path("DATA_F/FOUR.VSC")).fields;
        EXPECT_EQ(side[files::VscField::LAMBDA_TEXT], "1.00");
        EXPECT_EQ(side[files::VscField::MAIN_X_MIN], "290");
        EXPECT_EQ(side[files::VscField::MAIN_X_INTERVAL], "5");
    }
    // Saved: the scales typed and the λ in force.
    EXPECT_EQ(savedPairs("STOPPED").size(), 4u);
    const files::SettingsFields saved = files::readSettingsFile(path("DATA_F/STOPPED.VSC")).fields;
    EXPECT_EQ(saved[files::VscField::LAMBDA_TEXT], "1.00");
    EXPECT_EQ(saved[files::VscField::MAIN_X_MIN], "290");
    EXPECT_EQ(saved[files::VscField::MAIN_X_INTERVAL], "5");

    // Not stopped, the same λ calculates.
    shown().clear();
    ASSERT_TRUE(enterAsUser(widget("EDIT34"), "2"));
    EXPECT_TRUE(shown().empty()) << ::testing::PrintToString(titles());
    EXPECT_EQ(w->text("EDIT34"), "2.00");
    EXPECT_NEAR(s.calc.DEMING_SLOPE, 3.8672, 5e-5);
}

// A recalculation stopped with the Z key leaves the files as it found them,
// byte for byte, from the moment the user is told: the side file (written by λ's Enter before its run, with
// the λ the run reads back) and the option file of the Spearman switch, or
// no side file where there was none. The settings held in memory, which the
// next save writes, are those of before as well.
TEST_F(ListCopiesTest, ARecalculationStoppedWithZLeavesTheFilesByteForByte)
{
    std::string many;
    for (int i = 0; i < 3000; ++i)
        many += std::to_string(20 + i % 230) + "." + std::to_string(i % 10) + "," + std::to_string(21 + i % 227) +
                "." + std::to_string((i * 7) % 10) + "\r\n";
    const auto bytesOf = [](const std::string& file) -> std::optional<std::string> {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    struct Case {
        const char* name;
        bool calculate;      // 計算 はい after OPEN
        bool sideRemoved;    // the side file removed behind the program's back
        const char* lambda;  // typed into the λ box, or null: the Spearman switch clicked
    };
    const Case cases[] = {
        {"λ after 計算", true, false, "2"},
        {"λ right after OPEN", false, false, "2"},
        {"λ with no side file", true, true, "2"},
        {"the Spearman switch after 計算", true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string side = path("DATA_F/MANY.VSC");
        std::filesystem::remove(side);
        openFile("MANY.CSV", many);
        if (c.calculate) press("BUTTON1", {Answer::Yes});
        ASSERT_EQ(w->control("LIST1").count(), 3000);
        if (c.sideRemoved) std::filesystem::remove(side);
        const std::string option = path("SYS_F/SP_SINA");
        const std::optional<std::string> sideBefore = bytesOf(side), optionBefore = bytesOf(option);
        ASSERT_EQ(sideBefore.has_value(), !c.sideRemoved);
        const files::SettingsRecord settingsBefore = s.settings;
        const int resetBefore = s.mainGraph.SETTINGS_RESET_FLAG;

        shown().clear();
        // What the files hold while the user is told, and after.
        std::optional<std::string> sideWhileTold, optionWhileTold;
        platform::dialogScript().whileShown = [&](const platform::ShownBox&) {
            sideWhileTold = bytesOf(side);
            optionWhileTold = bytesOf(option);
        };
        int polls = 0;
        harness.cancelWhen([&] { return ++polls > 1; });
        if (c.lambda) ASSERT_TRUE(enterAsUser(widget("EDIT34"), c.lambda));
        else click("CHECK2");
        harness.cancelWhen({});
        platform::dialogScript().whileShown = nullptr;
        ASSERT_EQ(titles(), std::vector<std::string>{"cansel"});
        EXPECT_EQ(sideWhileTold, sideBefore);
        EXPECT_EQ(optionWhileTold, optionBefore);

        EXPECT_EQ(bytesOf(side), sideBefore);
        EXPECT_EQ(bytesOf(option), optionBefore);
        EXPECT_EQ(s.settings.SETTINGS, settingsBefore.SETTINGS);
        EXPECT_EQ(s.settings.MAIN_DIVISIONS, settingsBefore.MAIN_DIVISIONS);
        EXPECT_EQ(s.mainGraph.SETTINGS_RESET_FLAG, resetBefore);
        EXPECT_EQ(w->text("EDIT34"), "1.00");
    }
}

// Stored scales taken at OPEN are scaled for the data opened: a column
// pasted since, much smaller, leaves the boxes showing them, and the values
// they show are accepted again on either axis.
TEST_F(ListCopiesTest, StoredScalesKeepTheSizeOfTheDataTheyWereMadeFor)
{
    openFile("BELOW.CSV", "-301,-300\r\n-250,-262\r\n-120,-118\r\n-60,-65\r\n");
    ASSERT_TRUE(enterAsUser(widget("EDIT6"), "BE"));  // the scales stored as the data set's own
    platform::dialogScript().files = {path("DATA_F/BELOW.CSV")};
    press("BUTTON2", {Answer::Yes});  // saved over, and opened again
    ASSERT_FALSE(files::readSettingsFile(path("DATA_F/BELOW.VSC")).fields[files::VscField::MAIN_X_MIN].empty());
    paste("BUTTON13", "10\r\n20\r\n30\r\n40\r\n");
    paste("BUTTON14", "15\r\n25\r\n35\r\n45\r\n");
    for (const char* box : {"EDIT8", "EDIT13"}) {
        SCOPED_TRACE(box);
        const std::string minimum = w->text(box);
        ASSERT_LT(std::stod(minimum), -200);
        shown().clear();
        ASSERT_TRUE(enterAsUser(widget(box), minimum));
        EXPECT_TRUE(shown().empty()) << ::testing::PrintToString(titles());
        EXPECT_EQ(w->text(box), minimum);
    }
}

// A calculation starts from no size at all: one that ends without scaling
// (an OPEN of pairs without spread after data far below zero) leaves no
// size of the data before it for the check to hold the boxes to.
TEST_F(ListCopiesTest, ACalculationStartsFromNoSizeOfTheDataBeforeIt)
{
    openFile("BELOW.CSV", "-301,-300\r\n-250,-262\r\n-120,-118\r\n-60,-65\r\n");
    ASSERT_GT(s.mainGraph.scale.xLargest, 0);
    ASSERT_GT(s.mainGraph.scale.yLargest, 0);
    shown().clear();
    openFile("FLAT.CSV", "5,1\r\n5,2\r\n5,3\r\n");
    EXPECT_EQ(korvel::testing::lastShownBox().title, "BAD DATA");
    EXPECT_EQ(s.mainGraph.scale.xLargest, 0);
    EXPECT_EQ(s.mainGraph.scale.yLargest, 0);
}

}  // namespace

// The printouts, as the user reads them from the PDFs.
struct Printed {
    bool printed = false;  // a PDF was written
    QString sheet, listing;
};

// The eight pairs, opened and calculated: r 0.9989, rs 1.0000.
const Pairs kEightPairs = {{"1.0", "1.1"}, {"2.0", "2.1"}, {"3.0", "2.9"}, {"4.0", "4.2"},
                           {"5.0", "4.9"}, {"6.0", "6.1"}, {"7.0", "7.2"}, {"8.0", "8.1"}};

class PrintoutsTest : public ListCopiesTest {
public:
    // Runs what a user's act brings about, each box it shows answered by its
    // caption; a box not named takes its default.
    void answering(const std::map<std::string, Answer>& byCaption, const std::function<void()>& act)
    {
        platform::dialogScript().answers.clear();
        platform::dialogScript().whileShown = [&](const platform::ShownBox& b) {
            if (const auto a = byCaption.find(b.title); a != byCaption.end())
                platform::dialogScript().answers.push_front(a->second);
        };
        act();
        settle();
        platform::dialogScript().whileShown = nullptr;
    }

    // 26 X values typed one after the other with column entry (X,Y 毎に入力).
    void typeXColumn()
    {
        click("CHECK5");
        ASSERT_EQ(s.app.INPUT_MODE, 1);
        click("EDIT1");
        for (const auto& [x, y] : columnPairs()) ASSERT_TRUE(typeAtFocus(x + "\n"));
    }

    // 26 samples: the X values typed, the Y values pasted beside them.
    static Pairs columnPairs()
    {
        Pairs p;
        for (int i = 0; i < 26; ++i) p.emplace_back(std::to_string(140 + 2 * i), std::to_string(143 + 2 * i + i % 3));
        return p;
    }

    void openAndCalculate()
    {
        std::string bytes;
        for (const auto& [x, y] : kEightPairs) bytes += x + "," + y + "\r\n";
        openFile("EIGHT.CSV", bytes);
        press("BUTTON1", {Answer::Yes});
        ASSERT_EQ(s.data.PAIR_COUNT, 8);
    }

    // 計算結果の印刷 (all pairs) and データの印刷, each into a PDF of its own.
    Printed print()
    {
        Printed p;
        QTemporaryDir out;
        EXPECT_TRUE(out.isValid());
        const std::string sheet = out.filePath("sheet.pdf").toStdString();
        const std::string list = out.filePath("list.pdf").toStdString();
        harness.printToPdf(sheet);
        press("BUTTON52", {Answer::Yes});
        harness.printToPdf(list);
        press("BUTTON5");
        harness.printToPdf({});
        p.printed = QFile::exists(QString::fromStdString(sheet)) || QFile::exists(QString::fromStdString(list));
        if (QFile::exists(QString::fromStdString(sheet)))
            p.sheet = korvel::testing::pdfText(sheet, {QStringLiteral("-layout")});
        if (QFile::exists(QString::fromStdString(list)))
            p.listing = korvel::testing::pdfText(list, {QStringLiteral("-layout")});
        return p;
    }

    // The row of pair i as it prints: its number, X and Y apart.
    static QRegularExpression row(int i, const std::string& x, const std::string& y)
    {
        const auto esc = [](const std::string& t) { return QRegularExpression::escape(QString::fromStdString(t)); };
        return QRegularExpression(QStringLiteral("(^|\\s)%1\\s+%2\\s+%3(\\s|$)").arg(i).arg(esc(x), esc(y)),
                                  QRegularExpression::MultilineOption);
    }

    // The figures of one calculation on the sheet, its pairs on both sheets
    // and no row after them.
    static void expectWhole(const Printed& p, const Pairs& pairs, const char* meanX, const char* meanY,
                            const char* r, const char* rs)
    {
        ASSERT_TRUE(p.printed);
        const int n = int(pairs.size());
        const auto has = [](const QString& text, const QString& pattern) {
            return text.contains(QRegularExpression(pattern));
        };
        EXPECT_TRUE(has(p.sheet, QStringLiteral("X-axis\\s+%1\\s+\\S+\\s+\\S+\\s+%2\\s").arg(n).arg(meanX)))
            << p.sheet.toStdString();
        EXPECT_TRUE(has(p.sheet, QStringLiteral("Y-axis\\s+%1\\s+\\S+\\s+\\S+\\s+%2\\s").arg(n).arg(meanY)))
            << p.sheet.toStdString();
        EXPECT_TRUE(has(p.sheet, QStringLiteral("coefficient\\)：\\s*%1\\s").arg(QRegularExpression::escape(r))))
            << p.sheet.toStdString();
        EXPECT_TRUE(has(p.sheet, QStringLiteral("\\(rs\\)[\\s　]*：\\s*%1\\s").arg(QRegularExpression::escape(rs))))
            << p.sheet.toStdString();
        EXPECT_TRUE(has(p.listing, QStringLiteral("Ｎ\\s+： %1\\s").arg(n))) << p.listing.toStdString();
        for (int i = 1; i <= n; ++i) {
            const auto& [x, y] = pairs[size_t(i - 1)];
            EXPECT_TRUE(p.sheet.contains(row(i, x, y))) << "sheet, pair " << i << "\n" << p.sheet.toStdString();
            EXPECT_TRUE(p.listing.contains(row(i, x, y))) << "listing, pair " << i << "\n" << p.listing.toStdString();
        }
        EXPECT_FALSE(p.listing.contains(
            QRegularExpression(QStringLiteral("(^|\\s)%1\\s+\\d").arg(n + 1), QRegularExpression::MultilineOption)))
            << p.listing.toStdString();
    }

    // Both printouts refused with the one box, its second line naming why;
    // no page is printed.
    void expectRefused(const Printed& p, const char* why)
    {
        EXPECT_FALSE(p.printed);
        ASSERT_EQ(titles(), (std::vector<std::string>{"NOT CALCULATE", "NOT CALCULATE"}));
        for (const platform::ShownBox& b : shown())
            EXPECT_EQ(b.text, std::string("相関分析・未計算！！　           \r\n\r\n") + why + "\r\n\r\n");
    }
};

constexpr const char* kNotCalculatedLine = "( 「計算ボタン」で計算してから印刷して下さい )                ";
constexpr const char* kNoDataLine = "( データがありません )                ";

// Both printouts print the last calculation whole, its pairs with it: a
// deletion, a correction or a typed pair since the last 計算 changes the
// list, not the pairs, N and figures on paper. A recalculation stopped with
// Z puts that calculation back whole.
struct PrintedAct {
    const char* name;
    void (*act)(ListCopiesTest&);
};

void PrintTo(const PrintedAct& a, std::ostream* os) { *os << a.name; }

class PrintedPairsTest : public PrintoutsTest, public ::testing::WithParamInterface<PrintedAct> {};

const PrintedAct PRINTED_ACTS[] = {
    {"a deletion",
     [](ListCopiesTest& t) {
         platform::dialogScript().answers = {Answer::Yes};
         t.clickRow(1, true);
     }},
    {"a correction", [](ListCopiesTest& t) { t.correct(2, "EDIT1", "3.5"); }},
    {"a typed pair",
     [](ListCopiesTest& t) {
         t.typeInto("EDIT1", "9.0\n");
         ASSERT_TRUE(t.typeAtFocus("9.3\n"));
     }},
    {"a correction, then a recalculation stopped with Z",
     [](ListCopiesTest& t) {
         t.correct(0, "EDIT2", "1.6");
         // Z held once the pairs are read: the statistics are being made.
         int polls = 0;
         t.harness.cancelWhen([&] { return ++polls > 2; });
         ASSERT_TRUE(t.enterAsUser(t.widget("EDIT34"), "2"));
         t.harness.cancelWhen({});
         ASSERT_EQ(t.titles().back(), "cansel");
     }},
};

TEST_P(PrintedPairsTest, ThePrintoutsListThePairsTheirFiguresWereMadeFrom)
{
    openAndCalculate();
    GetParam().act(*this);
    ASSERT_NE(listed(), kEightPairs);
    shown().clear();
    expectWhole(print(), kEightPairs, "4.5000", "4.5750", "0.9989", "1.0000");
}

INSTANTIATE_TEST_SUITE_P(After, PrintedPairsTest, ::testing::ValuesIn(PRINTED_ACTS),
                         [](const ::testing::TestParamInfo<PrintedAct>& i) {
                             std::string n;
                             for (const char* p = i.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// A paste starts a new data set: the last calculation is of the data it
// replaced, and until 計算 has calculated the pasted pairs both printouts
// are refused with a word, as GRAPH is not offered. Then they print that
// calculation whole: N, the means, r and rs of the pasted pairs beside them.
struct PastedSet {
    const char* name;
    const char* button;
    std::string clip;
    Pairs pairs;  // the list after the paste
    const char *meanX, *meanY, *r;
};

void PrintTo(const PastedSet& p, std::ostream* os) { *os << p.name; }

class PastedSetPrintTest : public PrintoutsTest, public ::testing::WithParamInterface<PastedSet> {};

const PastedSet PASTED_SETS[] = {
    {"YColumn",
     "BUTTON14",
     "10.5\r\n19.8\r\n31.2\r\n39.1\r\n52.4\r\n58.6\r\n71.9\r\n79.3\r\n",
     {{"1.0", "10.5"},
      {"2.0", "19.8"},
      {"3.0", "31.2"},
      {"4.0", "39.1"},
      {"5.0", "52.4"},
      {"6.0", "58.6"},
      {"7.0", "71.9"},
      {"8.0", "79.3"}},
     "4.5000",
     "45.3500",
     "0.9984"},
    {"XColumn",
     "BUTTON13",
     "1.2\r\n1.9\r\n3.1\r\n4.0\r\n5.2\r\n5.8\r\n7.1\r\n8.5\r\n",
     {{"1.2", "1.1"},
      {"1.9", "2.1"},
      {"3.1", "2.9"},
      {"4.0", "4.2"},
      {"5.2", "4.9"},
      {"5.8", "6.1"},
      {"7.1", "7.2"},
      {"8.5", "8.1"}},
     "4.6000",
     "4.5750",
     "0.9948"},
    {"BothColumns",
     "BUTTON12",
     "10,11\r\n20,19\r\n30,33\r\n40,41\r\n50,52\r\n",
     {{"10", "11"}, {"20", "19"}, {"30", "33"}, {"40", "41"}, {"50", "52"}},
     "30.0000",
     "31.2000",
     "0.9967"},
};

TEST_P(PastedSetPrintTest, ThePrintoutsAreRefusedUntilTheCalculationThenPrintItWhole)
{
    const PastedSet& p = GetParam();
    openAndCalculate();
    platform::setClipboardText(p.clip);
    shown().clear();
    press(p.button, {Answer::No, Answer::Yes});  // not saved, pasted
    ASSERT_EQ(titles().front(), "保存");
    ASSERT_EQ(listed(), p.pairs);

    shown().clear();
    expectRefused(print(), kNotCalculatedLine);

    press("BUTTON1", {Answer::Yes});
    ASSERT_EQ(s.data.PAIR_COUNT, int(p.pairs.size()));
    shown().clear();
    expectWhole(print(), p.pairs, p.meanX, p.meanY, p.r, "1.0000");
}

INSTANTIATE_TEST_SUITE_P(Paste, PastedSetPrintTest, ::testing::ValuesIn(PASTED_SETS),
                         [](const ::testing::TestParamInfo<PastedSet>& i) { return std::string(i.param.name); });

// Acts that leave the listed data no calculation whole: an OPEN whose
// calculation refuses the pairs it read, a 計算 stopped with Z, a paste
// stopped with Z (which leaves no data). Neither printout prints.
struct UncalculatedAct {
    const char* name;
    void (*act)(PrintoutsTest&);
    const char* why;
};

void PrintTo(const UncalculatedAct& a, std::ostream* os) { *os << a.name; }

class UncalculatedPrintTest : public PrintoutsTest, public ::testing::WithParamInterface<UncalculatedAct> {};

const UncalculatedAct UNCALCULATED_ACTS[] = {
    {"AnOpenRefusedByItsCalculation",
     [](PrintoutsTest& t) {
         const std::string file = t.path("DATA_F/FLAT.CSV");
         std::ofstream(file, std::ios::binary | std::ios::trunc) << "5,1\r\n5,2\r\n5,3\r\n";
         platform::dialogScript().files = {file};
         t.press("BUTTON2", {Answer::No});
         ASSERT_EQ(t.listed(), (Pairs{{"5", "1"}, {"5", "2"}, {"5", "3"}}));
         ASSERT_EQ(t.titles().back(), "BAD DATA");
     },
     kNotCalculatedLine},
    {"ACalculationStoppedWithZ",
     [](PrintoutsTest& t) {
         t.correct(0, "EDIT2", "1.6");
         int polls = 0;
         t.harness.cancelWhen([&] { return ++polls > 2; });
         t.press("BUTTON1", {Answer::Yes});
         t.harness.cancelWhen({});
         ASSERT_EQ(t.titles().back(), "cansel");
     },
     kNotCalculatedLine},
    {"APasteStoppedWithZ",
     [](PrintoutsTest& t) {
         platform::setClipboardText("11\r\n12\r\n13\r\n");
         int polls = 0;
         t.harness.cancelWhen([&] { return ++polls > 1; });
         t.press("BUTTON14", {Answer::No, Answer::Yes});
         t.harness.cancelWhen({});
         ASSERT_EQ(t.titles().back(), "CAUTION");
         ASSERT_EQ(t.listed(), Pairs{});
     },
     kNoDataLine},
};

TEST_P(UncalculatedPrintTest, NeitherPrintoutPrints)
{
    openAndCalculate();
    shown().clear();
    GetParam().act(*this);
    shown().clear();
    expectRefused(print(), GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(After, UncalculatedPrintTest, ::testing::ValuesIn(UNCALCULATED_ACTS),
                         [](const ::testing::TestParamInfo<UncalculatedAct>& i) { return std::string(i.param.name); });

// The refusal's second line names what the list the user reads lacks: any
// pair at all, or the calculation of the pairs it holds, whatever count of
// pairs the program keeps (a pasted pair deleted from the list is still
// counted; pairs typed, or pasted column by column, are counted by 計算).
struct ListedRefusal {
    const char* name;
    void (*act)(PrintoutsTest&);
    Pairs listed;
    const char* why;
};

void PrintTo(const ListedRefusal& r, std::ostream* os) { *os << r.name; }

class ListedRefusalTest : public PrintoutsTest, public ::testing::WithParamInterface<ListedRefusal> {};

constexpr const char* kPasteTwoColumns = "貼り付け(PASTE)：DATA OF TWO DIMENSION ( 二元配列データ )";
constexpr const char* kPasteYColumn = "貼り付け(PASTE)：Y-axis ( Ｙ軸：１元配列データ )";

const ListedRefusal LISTED_REFUSALS[] = {
    {"NothingEverEntered", [](PrintoutsTest&) {}, {}, kNoDataLine},
    {"APastedPairDeleted",
     [](PrintoutsTest& t) {
         t.openAndCalculate();
         platform::setClipboardText("156,163\r\n");
         t.answering({{"保存", Answer::No}, {kPasteTwoColumns, Answer::Yes}}, [&] { t.click("BUTTON12"); });
         ASSERT_EQ(t.listed(), (Pairs{{"156", "163"}}));
         t.answering({{"delete", Answer::Yes}}, [&] { t.clickRow(0, true); });
     },
     {},
     kNoDataLine},
    {"PairsTyped",
     [](PrintoutsTest& t) {
         t.typeInto("EDIT1", "156\n");
         ASSERT_TRUE(t.typeAtFocus("163\n"));
     },
     {{"156", "163"}},
     kNotCalculatedLine},
    {"AnXColumnTyped",
     [](PrintoutsTest& p) { p.typeXColumn(); },
     [] {
         Pairs xs = PrintoutsTest::columnPairs();
         for (auto& [x, y] : xs) y.clear();
         return xs;
     }(),
     kNoDataLine},
    {"AYColumnPastedOverTypedXs",
     [](PrintoutsTest& t) {
         t.typeXColumn();
         std::string ys;
         for (const auto& [x, y] : PrintoutsTest::columnPairs()) ys += y + "\r\n";
         platform::setClipboardText(ys);
         t.answering({{kPasteYColumn, Answer::Yes}}, [&] { t.click("BUTTON14"); });
     },
     PrintoutsTest::columnPairs(),
     kNotCalculatedLine},
};

TEST_P(ListedRefusalTest, BothPrintoutsNameWhatTheListLacks)
{
    GetParam().act(*this);
    ASSERT_EQ(listed(), GetParam().listed);
    shown().clear();
    expectRefused(print(), GetParam().why);
    for (const platform::ShownBox& b : shown()) {
        EXPECT_EQ(b.buttons, platform::Buttons::OK);
        EXPECT_EQ(b.icon, platform::Icon::Information);
    }
}

INSTANTIATE_TEST_SUITE_P(Printouts, ListedRefusalTest, ::testing::ValuesIn(LISTED_REFUSALS),
                         [](const ::testing::TestParamInfo<ListedRefusal>& i) { return std::string(i.param.name); });

// The headings over the list show the titles in force: after a paste the
// title boxes name the axes, and once its only row is deleted and an X
// minimum typed (no redraw of an empty list) the heading does not show the
// title of the data set before the paste.
TEST_F(ListCopiesTest, TheHeadingsShowTheTitlesInForceAfterAPastedSetIsEmptied)
{
    openFile("ONE.CSV", "10,11\r\n20,19\r\n30,32\r\n");
    click("EDIT6");
    w->control("EDIT6").selectAll();
    ASSERT_TRUE(typeAtFocus("mg/dL\n"));
    ASSERT_EQ(w->text("EDIT9"), "mg/dL");
    platform::setClipboardText("5\t6\r\n");
    press("BUTTON12", {Answer::No, Answer::Yes});
    ASSERT_EQ(listed(), (Pairs{{"5", "6"}}));
    ASSERT_EQ(w->text("EDIT6"), "X-axis");
    platform::dialogScript().answers = {Answer::Yes};
    clickRow(0, true);
    platform::dialogScript().answers.clear();
    ASSERT_EQ(listed(), Pairs{});
    click("EDIT8");
    w->control("EDIT8").selectAll();
    ASSERT_TRUE(typeAtFocus("1\n"));
    EXPECT_EQ(w->text("EDIT6"), "X-axis");
    EXPECT_EQ(w->text("EDIT9"), "X-axis");
    EXPECT_EQ(w->text("EDIT14"), w->text("EDIT11"));
}
