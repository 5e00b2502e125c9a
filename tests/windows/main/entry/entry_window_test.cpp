// The data-entry handlers on the main window: keyboard entry, list edits, the
// new data set, the pastes and the option switches.
#include <QAccessible>
#include <QFile>
#include <QAbstractItemView>
#include <QScrollBar>
#include <QFont>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "windows/main/entry/entry_common.h"
#include "windows/main/entry/entry_handlers.h"
#include "windows/main/entry/list_row.h"
#include "windows/main/filecmd/file_commands.h"
#include "core/files/pair_file.h"
#include "platform/long_work.h"
#include "core/numeric/text.h"
#include "support/app_fixture.h"
#include "support/user_input.h"

using windows::main::entry::BUTTON11_ON;
using windows::main::entry::CHECK2_ON;
using windows::main::entry::CHECK4_ON;
using windows::main::entry::CHECK5_ON;
using windows::main::entry::LIST1_CLICK;
using windows::main::entry::LIST1_DBLCLICK;

using korvel::testing::AppFixture;
using korvel::testing::userClick;
using korvel::testing::userKey;
using platform::Answer;

namespace {

class EntryTest : public AppFixture {
protected:
    std::vector<std::string> rows()
    {
        std::vector<std::string> r;
        auto& list = w->control("LIST1");
        for (int i = 0; i < list.count(); ++i) r.push_back(list.item(i));
        return r;
    }

    // Pairs already listed, as after an entry or an open.
    void listPairs(const std::vector<std::pair<std::string, std::string>>& pairs)
    {
        for (size_t i = 0; i < pairs.size(); ++i) {
            windows::main::entry::setSlot(s.data.X_TEXT, static_cast<int>(i + 1), pairs[i].first);
            windows::main::entry::setSlot(s.data.Y_TEXT, static_cast<int>(i + 1), pairs[i].second);
        }
        windows::main::entry::rebuildList(*w, static_cast<int>(pairs.size()));
        s.data.LIST_ROW_COUNT = static_cast<int>(pairs.size());
    }

    std::vector<platform::ShownBox>& shown() { return platform::dialogScript().shown; }
    bool shownTitle(const std::string& title)
    {
        for (const auto& b : shown())
            if (b.title == title) return true;
        return false;
    }

    void paste(const char* button, const std::string& clip)
    {
        platform::setClipboardText(clip);
        click(button);
        settle();
    }

    // A click on row i of the list with the mouse, as the user gives it; a
    // double-click after it when `twice`.
    void clickRow(int i, bool twice = false)
    {
        auto* view = static_cast<QAbstractItemView*>(widget("LIST1"));
        QWidget* port = view->viewport();
        const QPointF p = view->visualRect(view->model()->index(i, 0)).center();
        const auto send = [&](QEvent::Type t, Qt::MouseButtons held) {
            QMouseEvent e(t, p, port->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(port, &e);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        if (twice) {
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        }
        settle();
    }
    std::vector<std::string> boxes() { return {w->text("EDIT3"), w->text("EDIT1"), w->text("EDIT2")}; }

    // The main window shown and in front, so that the focus moves as it does
    // for the user.
    void showInFront()
    {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        settle();
    }
    // A mouse press and release on the data list at `p` (viewport pixels).
    void pressList(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* port = static_cast<QAbstractItemView*>(widget("LIST1"))->viewport();
        const QPointF lp(p), gp(port->mapToGlobal(p));
        QMouseEvent down(QEvent::MouseButtonPress, lp, gp, Qt::LeftButton, Qt::LeftButton, mods);
        QMouseEvent up(QEvent::MouseButtonRelease, lp, gp, Qt::LeftButton, Qt::NoButton, mods);
        QApplication::sendEvent(port, &down);
        QApplication::sendEvent(port, &up);
        settle();
    }
    // Row i brought into view, then clicked (twice: a double-click).
    void clickListedRow(int i, bool twice = false)
    {
        w->control("LIST1").setTopRow(i);
        clickRow(i, twice);
    }
    // A value entered as the user does: a click into the box, Ctrl+A, the
    // keys (ending with Enter) where the focus is.
    void retype(const std::string& box, const std::string& keys)
    {
        ASSERT_TRUE(keys.ends_with('\n'));
        ASSERT_TRUE(enterAsUser(widget(box), keys.substr(0, keys.size() - 1)));
    }
    // A click into `box` of a window not in front: the press gives the box
    // the focus, then the window comes to the front.
    void clickBeforeTheWindowIsInFront(const std::string& box)
    {
        userClick(widget(box));
        EXPECT_TRUE(widget(box)->hasFocus());
    }
    // OPEN of `file`, the questions answered as given.
    void openData(const std::string& file, std::initializer_list<Answer> answers = {})
    {
        platform::dialogScript().answers = answers;
        platform::dialogScript().files = {file};
        windows::main::filecmd::BUTTON2_ON(*w);
        settle();
        platform::dialogScript().answers.clear();
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);
    }
    // A data file of n pairs: pair i is X = i, Y = 10 i.
    std::string dataFile(const std::string& name, int n)
    {
        const std::string file = path("DATA_F/" + name);
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        for (int i = 1; i <= n; ++i) f << i << "," << i * 10 << "\r\n";
        return file;
    }
    static std::vector<std::pair<std::string, std::string>> pairsOf(const files::PairReadResult& r)
    {
        std::vector<std::pair<std::string, std::string>> v;
        for (const files::PairText& p : r.pairs) v.emplace_back(p.x, p.y);
        return v;
    }

    static std::string row(int i, const std::string& x, const std::string& y)
    {
        return windows::main::entry::DataListRow::make(i, x, y);
    }

    static long long fileSize(const std::string& p)
    {
        std::error_code ec;
        auto n = std::filesystem::file_size(p, ec);
        return ec ? -1 : static_cast<long long>(n);
    }
    static std::string fileBytes(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

}  // namespace

TEST_F(EntryTest, TwoColumnWorkedExampleGivesItsFourRows)
{
    open();
    s.data.DECIMAL_PLACES = 3;
    paste("BUTTON12", "1.5\t2.25\r\n3,4.125\r\n\r\nabc 7\r\n");
    const std::vector<std::string> want{
        "     1 | 1.5        | 2.25      " + std::string(28, ' '),
        "     2 | 3          | 4.125     " + std::string(28, ' '),
        "     3 |            |           " + std::string(28, ' '),
        "     4 | abc        | 7         " + std::string(28, ' '),
    };
    EXPECT_EQ(rows(), want);
    EXPECT_EQ(s.data.PAIR_COUNT, 4);
    EXPECT_EQ(s.data.DECIMAL_PLACES, 3);  // the pasted values' decimals are not the scales'
    EXPECT_EQ(s.data.PASTED_DATA_FLAG, 1);
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
    EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 4), "abc");
    EXPECT_EQ(windows::main::entry::slot(s.data.Y_TEXT, 2), "4.125");
    EXPECT_EQ(w->text("EDIT34"), "1.00");
    EXPECT_FALSE(w->control("BUTTON4").enabled());
    // Only the confirmation was shown.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "貼り付け(PASTE)：DATA OF TWO DIMENSION ( 二元配列データ )");
}

// The λ box keeps its caption through either paste: the repainted layout
// covers it, and the box stays in use for the pasted data.
TEST_F(EntryTest, APasteLeavesTheLambdaBoxItsCaption)
{
    open();
    // Dark pixels where the caption is drawn, left of the box.
    auto captionInk = [&] {
        const QImage& img = w->surface();
        int dark = 0;
        for (int y = 170; y < 192; ++y)
            for (int x = 760; x < 885; ++x)
                if (qGray(img.pixel(x, y)) < 64) ++dark;
        return dark;
    };
    ASSERT_GT(captionInk(), 40);
    const std::pair<const char*, const char*> pastes[] = {{"BUTTON12", "1\t2\r\n3\t4\r\n"},
                                                          {"BUTTON13", "5\r\n6\r\n"}};
    for (const auto& [button, clip] : pastes) {
        SCOPED_TRACE(button);
        paste(button, clip);
        ASSERT_EQ(w->control("LIST1").count(), 2);
        EXPECT_GT(captionInk(), 40);
    }
}

TEST_F(EntryTest, TwoColumnFirstLines)
{
    open();
    struct FirstLine {
        const char* text;
        const char* note;  // nullptr: accepted
    } lines[] = {
        {"1.5,2.3\r\n", nullptr},
        {"1.5, 2.3\r\n", "（3元配列です） "},
        {"1.5  2.3\r\n", "（3元配列です） "},
        {"1.5\r\n", "（1元配列です） "},
        {"1.5,2.3\r\n4.5 6 7\r\n", "（3元配列です） "},  // a later line out of shape
    };
    for (const FirstLine& l : lines) {
        SCOPED_TRACE(l.text);
        listPairs({{"8", "9"}});
        shown().clear();
        paste("BUTTON12", l.text);
        if (!l.note) {
            EXPECT_EQ(rows(), std::vector<std::string>{row(1, "1.5", "2.3")});
            continue;
        }
        ASSERT_EQ(shown().size(), 2u);
        EXPECT_EQ(shown()[1].title, "CAN NOT PASTE");
        EXPECT_EQ(shown()[1].text, std::string("読み込んだデータは２元配列データではありません。この形式はここでは"
                                               "貼り付けることはできません。         \r\n\r\n"
                                               "２元配列のデータを貼り付けて下さい。 ") +
                                       l.note + "        ");
        EXPECT_EQ(rows(), std::vector<std::string>{row(1, "8", "9")});
    }
}

TEST_F(EntryTest, FortyThousandPairsAndOneMore)
{
    open();
    std::string t;
    for (int i = 1; i <= 40000; ++i) t += std::to_string(i) + "," + std::to_string(i % 97) + ".5\r\n";
    paste("BUTTON12", t);
    EXPECT_FALSE(shownTitle("CAUTION"));
    EXPECT_EQ(w->control("LIST1").count(), 40000);
    EXPECT_EQ(s.data.PAIR_COUNT, 40000);

    shown().clear();
    paste("BUTTON12", t + "40001,1\r\n");
    EXPECT_TRUE(shownTitle("CAUTION"));
    EXPECT_EQ(w->control("LIST1").count(), 40000);
    EXPECT_EQ(w->control("LIST1").item(39999), row(40000, "40000", std::to_string(40000 % 97) + ".5"));
    EXPECT_EQ(windows::main::entry::slot(s.data.PASTED_X_COLUMN, 40001), "");
}

TEST_F(EntryTest, OneColumnPastesBuildPairs)
{
    open();
    paste("BUTTON13", "1\r\n2\r\n3\n");
    paste("BUTTON14", "10\n20");
    // A shorter column leaves the other column's values in their rows.
    EXPECT_EQ(rows(), (std::vector<std::string>{row(1, "1", "10"), row(2, "2", "20"), row(3, "3", "")}));
    // A shorter X column empties the earlier X paste whole: nothing comes back.
    paste("BUTTON13", "7\r\n");
    EXPECT_EQ(rows(), (std::vector<std::string>{row(1, "7", "10"), row(2, "", "20")}));
    paste("BUTTON14", "1\r\n2\r\n3\r\n");
    EXPECT_EQ(rows(), (std::vector<std::string>{row(1, "7", "1"), row(2, "", "2"), row(3, "", "3")}));
    EXPECT_EQ(s.data.PASTED_DATA_FLAG, 1);
}

TEST_F(EntryTest, OneColumnValueLimitsAndRefusals)
{
    open();
    struct Paste {
        const char* text;
        const char* title;  // of the refusal, nullptr when taken
    } pastes[] = {
        {"999999\r\n", nullptr},
        {"999999.5\r\n", "BAD DATA"},
        {"1000000\r\n", "BAD DATA"},
        {"-1234567\r\n", "BAD DATA"},
        {"-999999\r\n", nullptr},
        {"12345.6789\r\n", nullptr},
        {"1\r\n123456.7890\r\n", "BAD DATA"},
        {"1.23456\r\n", "BAD DATA"},
        {"1234567.12345\r\n", "BAD DATA"},
        {"1\r\nabc\r\n", nullptr},
        {"1\t2\r\n", "CAN NOT PASTE"},
        {" 　 ", "DATA DOES NOT EXIST ON CB"},
    };
    for (const Paste& p : pastes) {
        SCOPED_TRACE(p.text);
        listPairs({{"8", "9"}});
        s.data.PASTED_DATA_FLAG = 1;
        s.data.DECIMAL_PLACES = 2;
        shown().clear();
        paste("BUTTON13", p.text);
        if (!p.title) {
            EXPECT_EQ(shown().size(), 1u);
            EXPECT_NE(rows(), std::vector<std::string>{row(1, "8", "9")});
            continue;
        }
        ASSERT_EQ(shown().size(), 2u);
        EXPECT_EQ(shown()[1].title, p.title);
        EXPECT_EQ(rows(), std::vector<std::string>{row(1, "8", "9")});
        // A refused value's decimals never reach the data set, which stays
        // the pasted data set it was.
        EXPECT_EQ(s.data.DECIMAL_PLACES, 2);
        EXPECT_EQ(s.data.PASTED_DATA_FLAG, 1);
    }
    shown().clear();
    paste("BUTTON13", "1.23456\r\n");
    EXPECT_EQ(shown()[1].text, "少数点以下４桁以上のデータが存在しています。もう一度デ－タを確認して下さい！    ");
}

TEST_F(EntryTest, ZKeyCancelsThePaste)
{
    open();
    listPairs({{"8", "9"}});
    harness.cancelWhen([] { return true; });
    paste("BUTTON12", "1,2\r\n3,4\r\n");
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1].title, "CAUTION");
    EXPECT_EQ(shown()[1].text,
              "データの貼り付けがキャセルされました。     \r\n全ての処理を最初から行って下さい。    ");
    EXPECT_EQ(w->control("LIST1").count(), 0);
    EXPECT_EQ(w->text("EDIT34"), "1.00");
    EXPECT_FALSE(w->control("EDIT34").enabled());
    EXPECT_EQ(w->text("EDIT6"), "X-axis");
    EXPECT_EQ(w->control("COMBO1").index(), -1);
    // Cancelled during the scan: the window holds a new, empty data set.
    EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 1), "");
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
}

// A paste cancelled at any point leaves a new data set bound to no file: the
// file open before it stays as the answer to the offer to save left it,
// whatever is typed, saved, opened or answered after.
TEST_F(EntryTest, ACancelledPasteLeavesNoFileToOverwrite)
{
    open();
    const std::string first = path("DATA_F/A.CSV"), other = path("DATA_F/B.CSV");
    const std::string opened = "Sample,Glucose\r\n1,2\r\nn.d.,3\r\n4,5\r\n6,7\r\n<0.5,8\r\n9,10\r\n";
    {
        std::ofstream f(other, std::ios::binary | std::ios::trunc);
        f << "7,8\r\n9,1\r\n4,4\r\n";
    }
    constexpr int kPasted = 3000;
    std::string clip;
    for (int i = 1; i <= kPasted; ++i) clip += std::to_string(i) + "," + std::to_string(i + 1) + "\r\n";
    const auto pastedLast = [this] { return windows::main::entry::slot(s.data.X_TEXT, kPasted); };
    struct Point {
        const char* name;
        std::function<bool()> now;  // the Z key is down from the first look that finds this true
    };
    const Point points[] = {
        {"the scan", [this] { return !s.data.DATA_FILE_PATH.empty(); }},
        {"the store", [&] { return s.data.DATA_FILE_PATH.empty() && pastedLast().empty(); }},
        {"the list fill", [&] { return !pastedLast().empty(); }},
    };
    const auto answer = [](std::initializer_list<Answer> a) { platform::dialogScript().answers = a; };
    // OPEN of `file`; `unsaved`: the typed data set is not saved.
    const auto openFile = [&](const std::string& file, bool unsaved) {
        answer({Answer::Yes, Answer::Yes, Answer::Yes});
        if (unsaved) platform::dialogScript().answers.push_front(Answer::No);
        platform::dialogScript().files = {file};
        windows::main::filecmd::BUTTON2_ON(*w);
        settle();
        platform::dialogScript().answers.clear();
        ASSERT_EQ(s.data.DATA_FILE_PATH, file);
    };
    // The first file opened, a pair deleted, and the paste cancelled at `p`.
    const auto cancelAt = [&](const Point& p, bool unsaved) {
        {
            std::ofstream f(first, std::ios::binary | std::ios::trunc);
            f << opened;
        }
        openFile(first, unsaved);
        w->control("LIST1").setIndex(1);
        answer({Answer::Yes});
        LIST1_DBLCLICK(*w);
        ASSERT_EQ(rows().size(), 3u);
        bool reached = false;
        harness.cancelWhen([&] { return reached = reached || p.now(); });
        shown().clear();
        answer({Answer::No, Answer::Yes});  // no save, then the paste
        paste("BUTTON12", clip);
        harness.cancelWhen([] { return false; });
        platform::dialogScript().answers.clear();
        ASSERT_TRUE(reached);
        ASSERT_TRUE(shownTitle("CAUTION"));
        EXPECT_EQ(fileBytes(first), opened);
        EXPECT_TRUE(s.data.DATA_FILE_PATH.empty());
        EXPECT_TRUE(s.data.DATA_BASE_PATH.empty());
        EXPECT_EQ(s.app.CHANGE_COUNT, 0);
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 1), "");
    };
    bool unsaved = false;
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        // A pair typed, then the exit with Yes to both questions: the save
        // asks for a name (none given), and nothing goes over the file.
        cancelAt(p, unsaved);
        type("EDIT1", "5\n");
        type("EDIT2", "6\n");
        EXPECT_EQ(rows(), std::vector<std::string>{row(1, "5", "6")});
        shown().clear();
        answer({Answer::Yes, Answer::Yes});
        EXPECT_FALSE(w->close());
        platform::dialogScript().answers.clear();
        bool askedForNewData = false;
        for (const auto& b : shown())
            askedForNewData |= b.text.starts_with("この相関分析のデータをファイルに保存しますか");
        EXPECT_TRUE(askedForNewData);
        EXPECT_EQ(fileBytes(first), opened);
        // Saved under a new name, the pairs typed after the cancel stand
        // alone: no heading, comment or other line of the file open before.
        const std::string fresh = path("DATA_F/NEW.CSV");
        std::filesystem::remove(fresh);
        platform::dialogScript().files = {fresh};
        ASSERT_TRUE(windows::main::filecmd::NAMAE(*w));
        EXPECT_EQ(fileBytes(fresh), files::paddedPairLine("5", "6"));
        EXPECT_EQ(files::readPairFile(fresh).pairs.size(), 1u);
        // A pair typed after the save leaves the data set unsaved again.
        type("EDIT1", "7\n");
        type("EDIT2", "8\n");
        unsaved = true;

        // OPEN of another file right after the cancel asks nothing to save.
        cancelAt(p, unsaved);
        shown().clear();
        openFile(other, false);
        EXPECT_FALSE(shownTitle("保存"));
        EXPECT_EQ(fileBytes(first), opened);
        unsaved = false;
    }
}

TEST_F(EntryTest, SaveOfferNoRestoresAndCancelEnds)
{
    open();
    s.app.CHANGE_COUNT = 2;
    s.data.DATA_FILE_PATH = path("DATA_F/A.CSV");
    platform::dialogScript().answers = {Answer::Cancel};
    paste("BUTTON13", "1\r\n");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "保存");
    EXPECT_EQ(shown()[0].text, "この相関分析の設定結果をファイルに保存しますか（上書き保存）？  　　　     ");
    EXPECT_EQ(w->control("LIST1").count(), 0);

    shown().clear();
    platform::dialogScript().answers = {Answer::No, Answer::Yes};
    paste("BUTTON13", "1\r\n");
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_EQ(w->control("LIST1").count(), 1);
    EXPECT_TRUE(s.data.DATA_FILE_PATH.empty());
}

TEST_F(EntryTest, KeyboardValueLimits)
{
    open();
    struct Typed {
        const char* text;
        const char* stored;  // nullptr: refused
    } typed[] = {
        {" 12.5 \n", "12.5"},       {"0.00000\n", "0"},     {"abc\n", nullptr},      {"0.00001\n", nullptr},
        {"12345678901\n", nullptr}, {"1000000\n", nullptr}, {"999999\n", "999999"},  {"-999999\n", "-999999"},
        {"-99999999\n", nullptr},   {"-1D308\n", nullptr},  {"1.2.3456\n", nullptr}, {"1E-5\n", "1E-5"},
        {"1,5\n", nullptr},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        s.data.X_TEXT.assign(2, "");
        s.data.DECIMAL_PLACES = 3;
        w->setText("EDIT1", "");
        shown().clear();
        type("EDIT1", t.text);
        if (t.stored) {
            EXPECT_TRUE(shown().empty());
            EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 1), t.stored);
            EXPECT_EQ(w->text("EDIT1"), t.stored);
        } else {
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown()[0].title, "bad data");
            EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 1), "");
            EXPECT_EQ(w->text("EDIT1"), "");
        }
        // A typed value's decimals are not those the scales are shown in.
        EXPECT_EQ(s.data.DECIMAL_PLACES, 3);
    }
    // Typing without Enter stores nothing; an empty commit only beeps.
    s.data.X_TEXT.assign(2, "");
    shown().clear();
    type("EDIT1", "12");
    EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 1), "");
    w->setText("EDIT1", "");
    type("EDIT1", "  \n");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 1), "");
}

// A typed text that begins no number is a typing mistake, not a measured
// zero: refused in every way a value is typed, with nothing stored. A zero
// however written is stored as "0".
TEST_F(EntryTest, ATypedTextThatBeginsNoNumberIsRefused)
{
    open();
    const std::string notNumber = "入力されたデータは数値ではありません。       ";
    // A new data set: no rows, nothing typed.
    const auto emptyList = [this] {
        w->control("LIST1").clear();
        s.data.X_TEXT.assign(2, "");
        s.data.Y_TEXT.assign(2, "");
        s.data.LIST_ROW_COUNT = 0;
        w->setText("EDIT1", "");
    };
    enum class Way { Pair, Column, Correction };
    for (const Way way : {Way::Pair, Way::Column, Way::Correction}) {
        SCOPED_TRACE(int(way));
        // A text that begins no number, and one that begins a number and
        // then goes wrong; a tab cannot be typed, only pasted into the box.
        for (const char* text : {"n.d.", "O.5", "１２．３", "-", ".", "abc", "&H", "&o", "0.O5", "0..5", "0 5", "0x10",
                                 "1O.5", "12.3.4", "5 mg", "1e", "12,5", "1\t2"}) {
            SCOPED_TRACE(text);
            emptyList();
            listPairs({{"1", "2"}});
            s.app.INPUT_MODE = way == Way::Column ? 1 : 0;
            s.data.KEYED_ENTRY_COUNT = 0;
            if (way == Way::Correction) {
                w->control("LIST1").setIndex(0);
                LIST1_CLICK(*w);
            }
            w->setText("EDIT1", "");
            shown().clear();
            if (std::string_view(text).find('\t') != std::string_view::npos) {
                w->setText("EDIT1", text);
                w->control("EDIT1").caretToEnd();
                type("EDIT1", "\n");
            } else {
                type("EDIT1", std::string(text) + "\n");
            }
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown()[0].title, "bad data");
            EXPECT_EQ(shown()[0].text, notNumber);
            EXPECT_EQ(w->text("EDIT1"), "");
            EXPECT_EQ(rows(), std::vector<std::string>{row(1, "1", "2")});
            EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 1), "1");
            EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 2), "");
            EXPECT_EQ(s.data.KEYED_ENTRY_COUNT, 0);
        }
    }
    // Numbers written in every way the reader takes are stored as typed.
    for (const Way way : {Way::Pair, Way::Column, Way::Correction}) {
        SCOPED_TRACE(int(way));
        for (const char* text : {"&H1F", "1.5E3", ".5", "+3", " 5 "}) {
            SCOPED_TRACE(text);
            emptyList();
            listPairs({{"1", "2"}});
            s.app.INPUT_MODE = way == Way::Column ? 1 : 0;
            if (way == Way::Correction) {
                w->control("LIST1").setIndex(0);
                LIST1_CLICK(*w);
            }
            w->setText("EDIT1", "");
            shown().clear();
            type("EDIT1", std::string(text) + "\n");
            EXPECT_TRUE(shown().empty());
            EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, way == Way::Correction ? 1 : 2),
                      numeric::trim(text));
        }
    }
    s.app.INPUT_MODE = 0;
    w->control("LIST1").setIndex(-1);

    for (const char* zero : {"0", "0.00", "-0", "00", "+0", ".0"}) {
        SCOPED_TRACE(zero);
        emptyList();
        shown().clear();
        type("EDIT1", std::string(zero) + "\n");
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 1), "0");
    }

    // The refusals leave the new data set as it was: 5 and 6 make its one pair.
    emptyList();
    shown().clear();
    type("EDIT1", "n.d.\n");
    type("EDIT2", "O.5\n");
    type("EDIT1", "5\n");
    type("EDIT2", "6\n");
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_EQ(rows(), std::vector<std::string>{row(1, "5", "6")});
}

TEST_F(EntryTest, PairEntryCycleAndCorrection)
{
    open();
    listPairs({{"1", "2"}, {"3", "4"}, {"5", "6"}});
    showInFront();
    userClick(widget("EDIT1"));
    typeAtFocus("7\n");
    EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 4), "7");
    EXPECT_EQ(w->control("LIST1").count(), 3);
    EXPECT_EQ(QApplication::focusWidget(), widget("EDIT2"));
    typeAtFocus("8\n");
    EXPECT_EQ(w->control("LIST1").count(), 4);
    EXPECT_EQ(w->control("LIST1").item(3), row(4, "7", "8"));
    EXPECT_EQ(w->text("EDIT1"), "");
    EXPECT_EQ(w->text("EDIT2"), "");
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
    EXPECT_EQ(s.data.KEYED_ENTRY_COUNT, 2);

    // A correction takes a value above the new-value limit; its partner text
    // is held to the same limits.
    w->control("LIST1").setIndex(1);
    LIST1_CLICK(*w);
    EXPECT_EQ(w->text("EDIT1"), "3");
    EXPECT_EQ(w->text("EDIT3"), "2");
    w->setText("EDIT2", "1.234567");
    shown().clear();
    type("EDIT1", "\n");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "入力できるデータは、小数点以下４桁までです。       ");
    EXPECT_EQ(windows::main::entry::slot(s.data.Y_TEXT, 2), "4");

    w->control("LIST1").setIndex(1);
    w->setText("EDIT1", "-999999");
    w->setText("EDIT2", "4.5");
    shown().clear();
    type("EDIT1", "\n");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(w->control("LIST1").item(1), row(2, "-999999", "4.5"));
    EXPECT_EQ(w->control("LIST1").index(), -1);
    EXPECT_EQ(w->text("EDIT3"), "  No.");
    EXPECT_EQ(s.data.KEYED_ENTRY_COUNT, 2);
    EXPECT_EQ(s.app.CHANGE_COUNT, 2);
}

// The boxes below the list show the row the mouse clicked, whatever was
// selected before, and a correction pairs the typed value with that row's
// own other value.
TEST_F(EntryTest, AMouseClickOnARowShowsThatRow)
{
    open();
    w->show();
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"1", "10"}, {"2", "20"}, {"3", "30"}, {"4", "40"}, {"5", "50"}};
    listPairs(pairs);
    clickRow(4);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"5", "5", "50"}));
    clickRow(1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"2", "2", "20"}));

    // Correct its X: it keeps its own Y, and no other row changes.
    retype("EDIT1", "7.77\n");
    EXPECT_EQ(rows(), (std::vector<std::string>{row(1, "1", "10"), row(2, "7.77", "20"), row(3, "3", "30"),
                                                row(4, "4", "40"), row(5, "5", "50")}));

    // After the correction (and after a deletion) the first click fills the boxes.
    clickRow(3);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"4", "4", "40"}));
    shown().clear();
    platform::dialogScript().answers = {Answer::Yes};
    clickRow(2, true);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "delete");
    EXPECT_EQ(rows(), (std::vector<std::string>{row(1, "1", "10"), row(2, "7.77", "20"), row(3, "4", "40"),
                                                row(4, "5", "50")}));
    clickRow(0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"1", "1", "10"}));
}

// The focus arriving in the list selects no row: the pair typed next is a
// new pair at the end, whichever way the focus came.
TEST_F(EntryTest, TheFocusArrivingInTheListSelectsNoRow)
{
    struct Way {
        const char* name;
        std::function<void()> act;
    };
    const Way ways[] = {
        {"a press on the scroll bar of a window coming to the front",
         [this] {
             QScrollBar* bar = static_cast<QAbstractItemView*>(widget("LIST1"))->verticalScrollBar();
             QApplication::setActiveWindow(nullptr);
             userClick(bar, QPoint(bar->width() / 2, 4));
             ASSERT_TRUE(widget("LIST1")->hasFocus());
         }},
        {"Shift+Tab from the X box",
         [this] {
             userClick(widget("EDIT1"));
             userKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
             ASSERT_TRUE(widget("LIST1")->hasFocus());
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        open();
        std::vector<std::pair<std::string, std::string>> pairs;
        for (int i = 1; i <= 50; ++i) pairs.push_back({std::to_string(i), std::to_string(i * 10)});
        listPairs(pairs);
        showInFront();
        w->control("LIST1").setTopRow(49);
        way.act();
        EXPECT_EQ(w->control("LIST1").index(), -1);
        EXPECT_EQ(w->text("EDIT1"), "");
        EXPECT_EQ(w->text("EDIT2"), "");
        retype("EDIT1", "88\n");
        type("EDIT2", "90\n");
        const std::vector<std::string> now = rows();
        ASSERT_EQ(now.size(), 51u);
        EXPECT_EQ(now.front(), row(1, "1", "10"));
        EXPECT_EQ(now.back(), row(51, "88", "90"));
        w.reset();
    }
}

// The boxes follow every selection the user makes: a press below the last
// row or a Ctrl+click on the selected row leaves none, and the boxes say so.
TEST_F(EntryTest, TheBoxesShowTheSelectionTheUserLeft)
{
    open();
    listPairs({{"1", "10"}, {"2", "20"}, {"3", "30"}, {"4", "40"}, {"5", "50"}});
    showInFront();
    auto* view = static_cast<QAbstractItemView*>(widget("LIST1"));
    const QPoint below(20, view->viewport()->height() - 3);
    ASSERT_FALSE(view->indexAt(below).isValid());

    clickRow(1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"2", "2", "20"}));
    pressList(below);
    EXPECT_EQ(w->control("LIST1").index(), -1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"  No.", "", ""}));

    clickRow(3);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"4", "4", "40"}));
    pressList(view->visualRect(view->model()->index(3, 0)).center(), Qt::ControlModifier);
    EXPECT_EQ(w->control("LIST1").index(), -1);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"  No.", "", ""}));

    // What is typed next is a new pair, not a correction of the row left.
    pressList(below);
    retype("EDIT1", "7.77\n");
    type("EDIT2", "20\n");
    EXPECT_EQ(rows(), (std::vector<std::string>{row(1, "1", "10"), row(2, "2", "20"), row(3, "3", "30"),
                                                row(4, "4", "40"), row(5, "5", "50"), row(6, "7.77", "20")}));
}

// A correction lists exactly the pairs there are, whatever count a box kept
// from before a deletion or an opening, and the save writes those pairs.
TEST_F(EntryTest, ACorrectionListsExactlyThePairsThereAre)
{
    open();
    showInFront();
    const std::string fifty = dataFile("FIFTY.CSV", 50), five = dataFile("FIVE.CSV", 5);
    openData(fifty);
    ASSERT_EQ(rows().size(), 50u);

    // A Y corrected, two pairs deleted, an X corrected.
    clickListedRow(9);
    retype("EDIT2", "9.9\n");
    platform::dialogScript().answers = {Answer::Yes, Answer::Yes};
    clickListedRow(19, true);
    clickListedRow(29, true);
    clickListedRow(4);
    retype("EDIT1", "4.4\n");
    std::vector<std::string> now = rows();
    ASSERT_EQ(now.size(), 48u);
    for (int i = 0; i < 48; ++i) EXPECT_FALSE(windows::main::entry::DataListRow::xBlank(now[size_t(i)])) << i;
    EXPECT_EQ(now[4], row(5, "4.4", "50"));
    EXPECT_EQ(now[9], row(10, "10", "9.9"));
    EXPECT_EQ(now.back(), row(48, "50", "500"));

    // A pair typed next is listed, and the save holds it after the others.
    retype("EDIT1", "7.4\n");
    type("EDIT2", "7.6\n");
    now = rows();
    ASSERT_EQ(now.size(), 49u);
    EXPECT_EQ(now.back(), row(49, "7.4", "7.6"));
    windows::main::filecmd::KIOKU(*w);
    files::PairReadResult back = files::readPairFile(fifty);
    ASSERT_EQ(back.pairs.size(), 49u);
    EXPECT_EQ(pairsOf(back).back(), (std::pair<std::string, std::string>{"7.4", "7.6"}));
    EXPECT_EQ(pairsOf(back)[4], (std::pair<std::string, std::string>{"4.4", "50"}));
    EXPECT_TRUE(back.blanks.empty());

    // Across an OPEN of a shorter file: a Y corrected in the long one, the
    // short one opened (Yes to saving the first), an X corrected there.
    clickListedRow(2);
    retype("EDIT2", "3.3\n");
    openData(five, {Answer::Yes, Answer::Yes});
    clickListedRow(1);
    retype("EDIT1", "2.2\n");
    EXPECT_EQ(rows(), (std::vector<std::string>{row(1, "1", "10"), row(2, "2.2", "20"), row(3, "3", "30"),
                                                row(4, "4", "40"), row(5, "5", "50")}));
    // Yes at the exit writes the five pairs, and nothing else, into their file.
    platform::dialogScript().answers = {Answer::Yes, Answer::Yes};
    w->close();
    platform::dialogScript().answers.clear();
    back = files::readPairFile(five);
    EXPECT_EQ(pairsOf(back), (std::vector<std::pair<std::string, std::string>>{
                                 {"1", "10"}, {"2.2", "20"}, {"3", "30"}, {"4", "40"}, {"5", "50"}}));
    EXPECT_TRUE(back.blanks.empty());
    EXPECT_EQ(std::count(back.bytes.begin(), back.bytes.end(), '\n'), 5);
    EXPECT_EQ(files::readPairFile(fifty).pairs[2].y, "3.3");
}

// A value refused during a correction leaves its box empty; the other half
// corrected next keeps the row's own value there: never a pair of one value.
TEST_F(EntryTest, ARefusedHalfOfACorrectionLeavesTheRowsOwnValue)
{
    open();
    listPairs({{"1", "10"}, {"25.9", "26.4"}, {"3", "30"}});
    showInFront();
    for (const char* refusedBox : {"EDIT2", "EDIT1"}) {
        SCOPED_TRACE(refusedBox);
        const bool y = std::string_view(refusedBox) == "EDIT2";
        clickRow(1);
        shown().clear();
        retype(refusedBox, "3.2O\n");
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].text, "入力されたデータは数値ではありません。       ");
        EXPECT_EQ(w->control("LIST1").index(), 1);
        retype(y ? "EDIT1" : "EDIT2", "12.5\n");
        ASSERT_GE(rows().size(), 2u);
        EXPECT_EQ(rows()[1], y ? row(2, "12.5", "26.4") : row(2, "25.9", "12.5"));
        listPairs({{"1", "10"}, {"25.9", "26.4"}, {"3", "30"}});
    }
}

// After the delete question the X box takes the focus, and its focus handler
// shows the next number, also when the window comes back to the front only
// after the question (as it does from a real message box): whether the list
// had the focus (a double-click) or the X box itself (a row activated through
// assistive technology, which moves no focus). So does a click into the X box
// of a window still behind after a cancelled paste.
TEST_F(EntryTest, TheNumberBoxAfterTheDeleteQuestionShowsTheNextPair)
{
    const struct {
        const char* name;
        std::function<void()> remove;
    } ways[] = {
        {"a double-click on the row", [this] { clickListedRow(11, true); }},
        {"the row activated while the X box has the focus",
         [this] {
             userClick(widget("EDIT1"));
             QAccessibleInterface* list = QAccessible::queryAccessibleInterface(widget("LIST1"));
             list->child(11)->actionInterface()->doAction(QStringLiteral("Activate"));
             settle();
         }},
    };
    for (const auto& way : ways) {
        for (const Answer a : {Answer::Yes, Answer::No}) {
            SCOPED_TRACE(std::string(way.name) + (a == Answer::Yes ? ", Yes" : ", No"));
            open();
            std::vector<std::pair<std::string, std::string>> pairs;
            for (int i = 1; i <= 20; ++i) pairs.push_back({std::to_string(i), std::to_string(i * 10)});
            listPairs(pairs);
            showInFront();
            w->control("LIST1").setTopRow(11);
            platform::dialogScript().whileShown = [](const platform::ShownBox&) {
                QApplication::setActiveWindow(nullptr);
            };
            platform::dialogScript().answers = {a};
            way.remove();
            platform::dialogScript().whileShown = nullptr;
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown()[0].title, "delete");
            QApplication::setActiveWindow(w.get());
            settle();
            EXPECT_TRUE(widget("EDIT1")->hasFocus());
            EXPECT_EQ(w->text("EDIT3"), a == Answer::Yes ? "20" : "21");
            shown().clear();
            w.reset();
        }
    }

    // After a cancelled paste the window stays behind until the user comes
    // back to it: a click into the X box then shows the first number.
    open();
    listPairs({{"1", "10"}, {"2", "20"}});
    showInFront();
    std::string clip;
    for (int i = 1; i <= 3000; ++i) clip += std::to_string(i) + "," + std::to_string(i + 1) + "\r\n";
    harness.cancelWhen([] { return true; });
    platform::dialogScript().whileShown = [](const platform::ShownBox&) { QApplication::setActiveWindow(nullptr); };
    platform::dialogScript().answers = {Answer::Yes};
    paste("BUTTON12", clip);
    harness.cancelWhen([] { return false; });
    platform::dialogScript().whileShown = nullptr;
    ASSERT_TRUE(shownTitle("CAUTION"));
    ASSERT_TRUE(rows().empty());
    clickBeforeTheWindowIsInFront("EDIT1");
    EXPECT_EQ(w->text("EDIT3"), "1");
}

// Started and shown, the main window is not in front until the system
// brings it there (without a window manager, the click does): the first
// click straight into the X box shows the number of the first pair.
TEST_F(EntryTest, TheFirstClickIntoTheXBoxAfterStartUpShowsTheNextNumber)
{
    open();
    QApplication::setActiveWindow(nullptr);
    w->show();  // offscreen, in front only once the events after it are handled
    ASSERT_FALSE(w->isActiveWindow());
    EXPECT_EQ(w->text("EDIT3"), "  No.");
    clickBeforeTheWindowIsInFront("EDIT1");
    EXPECT_EQ(w->text("EDIT3"), "1");
}

TEST_F(EntryTest, ColumnEntryFillsTheFirstEmptySlot)
{
    open();
    s.app.INPUT_MODE = 1;
    showInFront();
    userClick(widget("EDIT1"));
    for (const char* v : {"1\n", "2\n", "3\n"}) typeAtFocus(v);
    EXPECT_EQ(w->control("LIST1").count(), 3);
    EXPECT_EQ(w->text("EDIT3"), "4");
    userClick(widget("EDIT2"));
    EXPECT_EQ(w->text("EDIT3"), "1");
    typeAtFocus("10\n");
    EXPECT_EQ(rows(), (std::vector<std::string>{row(1, "1", "10"), row(2, "2", ""), row(3, "3", "")}));
    EXPECT_EQ(w->text("EDIT3"), "2");
    EXPECT_EQ(s.data.KEYED_ENTRY_COUNT, 4);
}

TEST_F(EntryTest, FocusShowsTheNextNumber)
{
    open();
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 1; i <= 50; ++i) pairs.push_back({std::to_string(i), std::to_string(i)});
    listPairs(pairs);
    showInFront();
    userClick(widget("EDIT1"));
    EXPECT_EQ(w->text("EDIT3"), "51");
    // Column entry: the focus comes back into the X box from the list.
    userKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(widget("LIST1")->hasFocus());
    s.app.INPUT_MODE = 1;
    windows::main::entry::setSlot(s.data.X_TEXT, 6, "");
    w->setText("EDIT2", "5");
    userClick(widget("EDIT1"));
    EXPECT_EQ(w->text("EDIT3"), "6");
    EXPECT_EQ(w->text("EDIT2"), "");
}

TEST_F(EntryTest, DeletingPairThreeOfFive)
{
    open();
    listPairs({{"1", "10"}, {"2", "20"}, {"3", "30"}, {"4", "40"}, {"5", "50"}});
    w->control("LIST1").setIndex(2);
    platform::dialogScript().answers = {Answer::Yes};
    LIST1_DBLCLICK(*w);
    settle();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "delete");
    EXPECT_EQ(rows(),
              (std::vector<std::string>{row(1, "1", "10"), row(2, "2", "20"), row(3, "4", "40"), row(4, "5", "50")}));
    EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 5), "");
    EXPECT_EQ(windows::main::entry::slot(s.data.Y_TEXT, 5), "");
    EXPECT_EQ(s.data.LIST_ROW_COUNT, 4);
    EXPECT_EQ(s.data.KEYED_ENTRY_COUNT, 1);
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
    EXPECT_EQ(w->text("EDIT1"), "");

    // No keeps everything; no selection asks nothing.
    w->control("LIST1").setIndex(0);
    platform::dialogScript().answers = {Answer::No};
    LIST1_DBLCLICK(*w);
    EXPECT_EQ(w->control("LIST1").count(), 4);
    EXPECT_EQ(w->control("LIST1").index(), -1);
    shown().clear();
    LIST1_DBLCLICK(*w);
    EXPECT_TRUE(shown().empty());
}

TEST_F(EntryTest, NewDataSetWritesEmptySideFiles)
{
    open();
    BUTTON11_ON(*w);  // empty list: the notice only
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, " \r\nデータ入力を行います。         \r\n ");
    EXPECT_EQ(fileSize(path(".VSC")), -1);

    listPairs({{"1", "2"}, {"3", "4"}});
    s.data.DATA_FILE_PATH = path("DATA_F/A.CSV");
    s.data.DATA_BASE_PATH = path("DATA_F/A");
    s.stats.LAMBDA_TEXT = "2.00";
    s.app.CHANGE_COUNT = 3;
    platform::dialogScript().answers = {Answer::Yes};
    BUTTON11_ON(*w);
    EXPECT_EQ(fileSize(path(".HDI")), 122);
    EXPECT_EQ(fileSize(path(".VSC")), 86);
    EXPECT_EQ(fileBytes(path(".VSC")).back(), '\x1A');
    EXPECT_EQ(w->control("LIST1").count(), 0);
    EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 1), "");
    EXPECT_TRUE(s.data.DATA_BASE_PATH.empty());
    EXPECT_EQ(s.stats.LAMBDA_TEXT, "1.00");
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_EQ(w->text("EDIT34"), "1.00");
    EXPECT_FALSE(w->control("EDIT34").enabled());
    EXPECT_FALSE(w->control("BUTTON6").enabled());
}

// The lines an opened file kept for its saves go with that file: after a
// paste or a new entry that replaces the whole data set, a save under a new
// name writes the new pairs alone.
TEST_F(EntryTest, APasteOrANewEntryDropsTheLinesTheOpenedFileKept)
{
    const std::function<void()> replacements[] = {
        [this] { paste("BUTTON13", "1\r\n2\r\n"); },
        [this] {
            platform::dialogScript().answers = {Answer::Yes};
            BUTTON11_ON(*w);
        },
    };
    open();
    const std::string opened = path("DATA_F/A.CSV"), saved = path("DATA_F/B.CSV");
    for (const auto& replace : replacements) {
        {
            std::ofstream f(opened, std::ios::binary | std::ios::trunc);
            f << "\xEF\xBB\xBFSample,Glucose\r\n1,2\r\n3,<0.5\r\n\r\n4,5\r\n6,7\r\n";
        }
        platform::dialogScript().files = {opened};
        windows::main::filecmd::BUTTON2_ON(*w);
        ASSERT_EQ(s.data.DATA_FILE_PATH, opened);
        replace();
        EXPECT_TRUE(s.data.DATA_BASE_PATH.empty());
        listPairs({{"8", "9"}, {"10", "11"}});
        platform::dialogScript().files = {saved};
        ASSERT_TRUE(windows::main::filecmd::NAMAE(*w));
        EXPECT_EQ(fileBytes(saved), " 8          , 9            \r\n 10         , 11           \r\n");
    }
}

TEST_F(EntryTest, RefusedDataLockTheParameterBoxes)
{
    open();
    w->setText("EDIT7", "5");
    w->control("EDIT7").setEnabled(true);
    w->control("COMBO1").setIndex(2);
    windows::main::entry::DAME_DESU(*w);
    windows::main::entry::DAME_DESU(*w);
    EXPECT_EQ(w->text("EDIT7"), "");
    EXPECT_FALSE(w->control("EDIT7").enabled());
    EXPECT_EQ(w->control("COMBO1").index(), -1);
    EXPECT_FALSE(w->control("BUTTON4").enabled());
}

TEST_F(EntryTest, EntryModeSwitches)
{
    open();
    w->control("CHECK4").setChecked(true);
    w->control("CHECK5").setChecked(true);  // the click has reversed it
    CHECK5_ON(*w);
    EXPECT_EQ(s.app.INPUT_MODE, 1);
    EXPECT_FALSE(w->control("CHECK4").checked());
    EXPECT_TRUE(w->control("CHECK5").widget()->font().bold());
    EXPECT_EQ(fileBytes(path("SYS_F/NYUURYOKU")), "1" + std::string(19, ' ') + std::string(236, '\0'));

    listPairs({{"1", "2"}});
    w->control("CHECK4").setChecked(true);
    CHECK4_ON(*w);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "CAUTION");
    EXPECT_FALSE(w->control("CHECK4").checked());
    EXPECT_EQ(s.app.INPUT_MODE, 1);
}

TEST_F(EntryTest, SpearmanChoiceIsAlwaysStored)
{
    open();
    w->control("COMBO1").setIndex(-1);
    w->control("CHECK2").setChecked(true);
    CHECK2_ON(*w);
    EXPECT_EQ(s.app.SKIP_SPEARMAN, 1);
    EXPECT_EQ(fileBytes(path("SYS_F/SP_SINA")), "1" + std::string(19, ' ') + std::string(236, '\0'));
    EXPECT_EQ(s.mainGraph.GRAPH_UPDATE_COUNT, 0);
}

TEST_F(EntryTest, YFirstAndBlankPartnerCompletions)
{
    open();
    listPairs({{"1", "2"}});
    type("EDIT2", "20\n");  // the Y half waits in slot 2
    EXPECT_EQ(windows::main::entry::slot(s.data.Y_TEXT, 2), "20");
    EXPECT_EQ(w->control("LIST1").count(), 1);
    w->setText("EDIT2", "20");
    type("EDIT1", "10\n");
    EXPECT_EQ(w->control("LIST1").item(1), row(2, "10", "20"));
    EXPECT_EQ(w->text("EDIT3"), "3");

    // The Y half's box emptied by hand: the X typed next is no completion of
    // a pair with a blank Y but waits in turn, and the next Y value completes
    // the pair with it.
    type("EDIT2", "30\n");
    w->setText("EDIT2", "");
    w->setText("EDIT1", "");
    type("EDIT1", "31\n");
    EXPECT_EQ(w->control("LIST1").count(), 2);
    EXPECT_EQ(w->text("EDIT1"), "31");
    type("EDIT2", "32\n");
    EXPECT_EQ(w->control("LIST1").count(), 3);
    EXPECT_EQ(w->control("LIST1").item(2), row(3, "31", "32"));
}

// A value typed while the partner box is empty waits for its partner,
// whatever a slot still holds from the half typed before an act that emptied
// the boxes; the value typed after it completes the pair with the two values
// the user typed last. No row is listed with a value missing at any point,
// and the save holds the completed pair once.
TEST_F(EntryTest, AValueTypedAloneWaitsForItsPartner)
{
    struct Act {
        const char* name;
        std::function<void(const char* waitingBox)> run;
        int rowsAfter;           // rows the list holds after the act
        bool halfShown = false;  // the waiting half's box still shows it
    };
    const Act acts[] = {
        {"計算",
         [this](const char*) {
             platform::dialogScript().answers = {Answer::Yes};
             click("BUTTON1");
         },
         50},
        {"a deletion",
         [this](const char*) {
             platform::dialogScript().answers = {Answer::Yes};
             clickListedRow(9, true);
         },
         49},
        {"a paste cancelled",
         [this](const char*) {
             std::string clip;
             for (int i = 1; i <= 3000; ++i) clip += std::to_string(i) + "," + std::to_string(i + 1) + "\r\n";
             harness.cancelWhen([] { return true; });
             platform::dialogScript().answers = {Answer::Yes};
             paste("BUTTON12", clip);
             harness.cancelWhen([] { return false; });
             ASSERT_TRUE(shownTitle("CAUTION"));
         },
         0},
        {"a refused value",
         [this](const char* waitingBox) {
             retype(waitingBox, "3.2O\n");
             ASSERT_EQ(shown().size(), 1u);
         },
         50},
        {"OPEN", [this](const char*) { openData(dataFile("TEN.CSV", 10)); }, 10},
        {"the new data set",
         [this](const char*) {
             platform::dialogScript().answers = {Answer::Yes};
             click("BUTTON11");
             ASSERT_TRUE(shownTitle("データ入力・新規"));
         },
         0},
        // The half stays in its box: the value typed next completes the pair.
        {"a refused value in the other box",
         [this](const char* waitingBox) {
             retype(waitingBox == std::string("EDIT1") ? "EDIT2" : "EDIT1", "3.2O\n");
             ASSERT_EQ(shown().size(), 1u);
         },
         50, true},
    };
    const auto noValueMissing = [this] {
        for (const std::string& r : rows())
            if (windows::main::entry::DataListRow::xBlank(r) || windows::main::entry::DataListRow::yBlank(r))
                return ::testing::AssertionFailure() << "listed with a value missing: " << r;
        return ::testing::AssertionSuccess();
    };
    for (const Act& act : acts) {
        for (const bool xFirst : {true, false}) {
            SCOPED_TRACE(std::string(act.name) + (xFirst ? ", X first" : ", Y first"));
            const char* first = xFirst ? "EDIT1" : "EDIT2";
            const char* second = xFirst ? "EDIT2" : "EDIT1";
            open();
            showInFront();
            const std::string fifty = dataFile("FIFTY.CSV", 50);
            openData(fifty);
            shown().clear();

            retype(first, "5.5\n");
            ASSERT_EQ(rows().size(), 50u);
            act.run(first);
            EXPECT_EQ(w->text(first), act.halfShown ? "5.5" : "");
            EXPECT_EQ(w->text(second), "");
            ASSERT_EQ(rows().size(), size_t(act.rowsAfter));

            // The other half typed alone waits.
            retype(second, "7.7\n");
            if (!act.halfShown) {
                EXPECT_EQ(rows().size(), size_t(act.rowsAfter));
                EXPECT_TRUE(noValueMissing());
                EXPECT_EQ(w->text(second), "7.7");

                // The value typed next completes the pair.
                retype(first, "6.6\n");
            }
            const std::vector<std::string> now = rows();
            ASSERT_EQ(now.size(), size_t(act.rowsAfter + 1));
            const std::string firstValue = act.halfShown ? "5.5" : "6.6";
            const std::pair<std::string, std::string> typed =
                xFirst ? std::pair<std::string, std::string>{firstValue, "7.7"}
                       : std::pair<std::string, std::string>{"7.7", firstValue};
            EXPECT_EQ(now.back(), row(act.rowsAfter + 1, typed.first, typed.second));
            EXPECT_TRUE(noValueMissing());

            // The save writes that pair once and no line of one value.
            std::string saved = s.data.DATA_FILE_PATH;
            if (s.data.DATA_FILE_PATH.empty()) {
                saved = path("DATA_F/TYPED.CSV");
                platform::dialogScript().files = {saved};
                ASSERT_TRUE(windows::main::filecmd::NAMAE(*w));
            } else {
                windows::main::filecmd::KIOKU(*w);
            }
            const files::PairReadResult back = files::readPairFile(saved);
            const auto pairs = pairsOf(back);
            ASSERT_EQ(pairs.size(), size_t(act.rowsAfter + 1));
            EXPECT_EQ(pairs.back(), typed);
            EXPECT_EQ(std::count(pairs.begin(), pairs.end(), typed), 1);
            for (const auto& [x, y] : pairs) EXPECT_FALSE(x.empty() || y.empty()) << x << " | " << y;
            EXPECT_EQ(std::count(back.bytes.begin(), back.bytes.end(), '\n'), act.rowsAfter + 1);
            w.reset();
        }
    }
}

// A one-column paste lists rows without Y. A pair typed then goes after
// them in either order: no row keeps a half the user typed for the new pair,
// and the rows pasted keep their values.
TEST_F(EntryTest, APairTypedBelowRowsWithoutYIsANewPair)
{
    for (const bool xFirst : {true, false}) {
        SCOPED_TRACE(xFirst ? "X first" : "Y first");
        open();
        showInFront();
        paste("BUTTON13", "1\r\n2\r\n3\r\n");
        const std::vector<std::string> pasted{row(1, "1", ""), row(2, "2", ""), row(3, "3", "")};
        ASSERT_EQ(rows(), pasted);
        retype(xFirst ? "EDIT1" : "EDIT2", xFirst ? "5\n" : "10\n");
        EXPECT_EQ(rows(), pasted);
        retype(xFirst ? "EDIT2" : "EDIT1", xFirst ? "10\n" : "5\n");
        std::vector<std::string> after = pasted;
        after.push_back(row(4, "5", "10"));
        EXPECT_EQ(rows(), after);
        w.reset();
    }
}

// A half that waited for its partner in pair entry goes with a switch of
// the entry mode, which empties its box: the columns typed after the switch
// pair their values as typed, whichever half waited, whichever column comes
// first, with or without the new data set before the switch. Nothing a box
// no longer shows is listed, calculated or saved.
TEST_F(EntryTest, ASwitchOfTheEntryModeDropsTheHalfThatWaited)
{
    for (const bool xWaits : {true, false})
        for (const bool xFirst : {true, false})
            for (const bool newDataFirst : {false, true}) {
                SCOPED_TRACE(std::string(xWaits ? "X waits" : "Y waits") + (xFirst ? ", X first" : ", Y first") +
                             (newDataFirst ? ", the new data set before" : ""));
                // Each case starts in pair entry, whatever the last one left stored.
                std::filesystem::remove(path("SYS_F/NYUURYOKU"));
                s.app.INPUT_MODE = 0;
                open();
                ASSERT_EQ(s.app.INPUT_MODE, 0);
                showInFront();
                retype(xWaits ? "EDIT1" : "EDIT2", "5.5\n");
                ASSERT_TRUE(rows().empty());
                if (newDataFirst) click("BUTTON11");
                userClick(widget("CHECK5"));
                ASSERT_EQ(s.app.INPUT_MODE, 1);
                EXPECT_EQ(w->text("EDIT1"), "");
                EXPECT_EQ(w->text("EDIT2"), "");
                for (const char* box : {xFirst ? "EDIT1" : "EDIT2", xFirst ? "EDIT2" : "EDIT1"})
                    for (const char* v : {"1", "2"})
                        retype(box, std::string(v) + (box == std::string("EDIT2") ? "0" : "") + "\n");
                EXPECT_EQ(rows(), (std::vector<std::string>{row(1, "1", "10"), row(2, "2", "20")}));
                EXPECT_EQ(shown().size(), newDataFirst ? 1u : 0u);

                platform::dialogScript().answers = {Answer::Yes};
                click("BUTTON1");
                EXPECT_EQ(s.data.PAIR_COUNT, 2);
                EXPECT_EQ(rows(), (std::vector<std::string>{row(1, "1", "10"), row(2, "2", "20")}));
                const std::string saved = path("DATA_F/TYPED.CSV");
                platform::dialogScript().files = {saved};
                ASSERT_TRUE(windows::main::filecmd::NAMAE(*w));
                EXPECT_EQ(pairsOf(files::readPairFile(saved)),
                          (std::vector<std::pair<std::string, std::string>>{{"1", "10"}, {"2", "20"}}));
                shown().clear();
                w.reset();
            }
}

// The pointer crossing the window on its way to the switch of the entry
// mode leaves the window in front: the number box shows the number of the
// next value at every click into an entry box after the switch.
TEST_F(EntryTest, TheNumberBoxAfterASwitchOfTheEntryMode)
{
    open();
    showInFront();
    const auto pointerOverTheWindow = [this] {
        QWidget* client = w->clientWidget();
        const QPointF at(500, 420);  // on no control and no explained spot
        QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(client, &move);
        settle();
    };
    const auto clickBox = [this](const char* box) { userClick(widget(box)); };
    clickBox("EDIT1");
    EXPECT_EQ(w->text("EDIT3"), "1");
    pointerOverTheWindow();
    userClick(widget("CHECK5"));
    ASSERT_EQ(s.app.INPUT_MODE, 1);
    EXPECT_EQ(w->text("EDIT3"), std::string(windows::main::entry::NO_TEXT));
    EXPECT_TRUE(w->isActiveWindow());
    clickBox("EDIT1");
    EXPECT_EQ(w->text("EDIT3"), "1");
    typeTo(w->focusWidget(), "1\n2\n");
    EXPECT_EQ(w->text("EDIT3"), "3");
    pointerOverTheWindow();
    clickBox("EDIT2");
    EXPECT_EQ(w->text("EDIT3"), "1");
}

// The new data set hands the X box the focus behind its question (or, on
// an empty list, its word that entry begins): the number box shows 1 for the
// first pair typed, then 2, whether the window comes back to the front after
// the box or (without a window manager) stays behind while the user types
// on, the keys reaching its focus control.
TEST_F(EntryTest, TheNumberBoxAfterNewDataShowsTheFirstPair)
{
    for (const bool listed : {true, false})
    for (const bool backInFront : {true, false}) {
        SCOPED_TRACE(std::string(listed ? "pairs listed, " : "an empty list, ") +
                     (backInFront ? "the window back in front" : "the window left behind"));
        open();
        if (listed) listPairs({{"1", "10"}, {"2", "20"}});
        showInFront();
        userClick(widget("EDIT1"));
        platform::dialogScript().whileShown = [](const platform::ShownBox&) {
            QApplication::setActiveWindow(nullptr);
        };
        if (listed) platform::dialogScript().answers = {Answer::Yes};
        userClick(widget("BUTTON11"));
        platform::dialogScript().whileShown = nullptr;
        ASSERT_TRUE(shownTitle("データ入力・新規"));
        ASSERT_TRUE(rows().empty());
        if (backInFront) QApplication::setActiveWindow(w.get());
        settle();
        ASSERT_EQ(w->isActiveWindow(), backInFront);
        // Where the keys go: the window's focus control.
        const auto typeKeys = [this](const std::string& keys) {
            ASSERT_TRUE(w->focusWidget());
            typeTo(w->focusWidget(), keys);
        };
        EXPECT_EQ(w->focusWidget(), widget("EDIT1"));
        EXPECT_EQ(w->text("EDIT3"), "1");
        typeKeys("5\n");
        EXPECT_EQ(w->focusWidget(), widget("EDIT2"));
        EXPECT_EQ(w->text("EDIT3"), "1");
        typeKeys("6\n");
        EXPECT_EQ(rows(), std::vector<std::string>{row(1, "5", "6")});
        EXPECT_EQ(w->focusWidget(), widget("EDIT1"));
        EXPECT_EQ(w->text("EDIT3"), "2");
        // And the pair after it.
        typeKeys("7\n");
        typeKeys("8\n");
        EXPECT_EQ(rows().back(), row(2, "7", "8"));
        EXPECT_EQ(w->text("EDIT3"), "3");
        shown().clear();
        w.reset();
    }
}

// An entry box the program hands the focus while the window is behind a
// message box (without a window manager it stays behind while the user types
// on) has its focus handler run all the same: after the deletion of the only
// row the X box takes digits with the input method off, as the handler leaves
// it, whatever a title box left; after the first half of a pair the list shows
// the rows from the first one whose Y the Y box would fill.
TEST_F(EntryTest, AFocusHandedOverBehindABoxRunsTheBoxsHandler)
{
    const auto leftBehindByEveryBox = [] {
        platform::dialogScript().whileShown = [](const platform::ShownBox&) {
            QApplication::setActiveWindow(nullptr);
        };
    };
    {
        SCOPED_TRACE("the deletion of the only row");
        open();
        listPairs({{"1", "10"}});
        showInFront();
        w->setInputMethod(true);  // as a title box leaves it
        leftBehindByEveryBox();
        platform::dialogScript().answers = {Answer::Yes};
        clickListedRow(0, true);
        ASSERT_TRUE(shownTitle("delete"));
        ASSERT_TRUE(rows().empty());
        EXPECT_FALSE(w->isActiveWindow());
        EXPECT_EQ(w->focusWidget(), widget("EDIT1"));
        EXPECT_FALSE(widget("EDIT1")->testAttribute(Qt::WA_InputMethodEnabled));
        platform::dialogScript().whileShown = nullptr;
        shown().clear();
        w.reset();
    }
    {
        SCOPED_TRACE("the first half of a pair");
        open();
        std::vector<std::pair<std::string, std::string>> pairs;
        for (int i = 1; i <= 50; ++i) pairs.emplace_back(std::to_string(i), i < 10 ? std::to_string(10 * i) : "");
        listPairs(pairs);
        showInFront();
        userClick(widget("EDIT1"));
        platform::Control& list = w->control("LIST1");
        ASSERT_GT(list.topRow(), 8);
        leftBehindByEveryBox();
        typeAtFocus("3.2O\n");
        ASSERT_EQ(shown().size(), 1u);
        ASSERT_FALSE(w->isActiveWindow());
        ASSERT_EQ(w->focusWidget(), widget("EDIT1"));
        typeTo(w->focusWidget(), "5\n");
        EXPECT_EQ(w->text("EDIT1"), "5");
        EXPECT_EQ(w->focusWidget(), widget("EDIT2"));
        EXPECT_EQ(list.topRow(), 8);
        platform::dialogScript().whileShown = nullptr;
    }
}

TEST_F(EntryTest, AFullListRefusesEveryKeystroke)
{
    open();
    std::vector<std::pair<std::string, std::string>> pairs(40000, {"1", "2"});
    listPairs(pairs);
    type("EDIT1", "5");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "data full");
    EXPECT_EQ(shown()[0].text, "本プログラムでは、使用できるデータ件数は ４０,０００件までです。        ");
    EXPECT_EQ(w->text("EDIT1"), "");
    EXPECT_EQ(w->control("LIST1").count(), 40000);

    // A last row without Y leaves no room for a pair either.
    windows::main::entry::setSlot(s.data.Y_TEXT, 40000, "");
    windows::main::entry::rebuildList(*w, 40000);
    shown().clear();
    type("EDIT2", "6");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "data full");
    EXPECT_EQ(w->control("LIST1").count(), 40000);
}

TEST_F(EntryTest, AFullColumnRefusesColumnEntryUnderAShortList)
{
    // 40,000 X values pasted, then a shorter Y paste lists ten rows only.
    open();
    s.app.INPUT_MODE = 1;
    listPairs(std::vector<std::pair<std::string, std::string>>(10, {"1", "2"}));
    for (int i = 11; i <= 40000; ++i) windows::main::entry::setSlot(s.data.X_TEXT, i, "3");
    type("EDIT1", "5\n");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "data full");
    EXPECT_EQ(windows::main::entry::slot(s.data.X_TEXT, 40001), "");
    EXPECT_EQ(w->control("LIST1").count(), 10);
    EXPECT_EQ(w->text("EDIT1"), "");
}
