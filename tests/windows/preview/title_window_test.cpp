// The title and remarks window: what it shows of the page's triple, its
// Enter, CLEAR and size controls, and what its close stores and redraws.
#include <gtest/gtest.h>

#include "core/files/file_io.h"
#include "core/files/side_files.h"
#include "windows/help/stub_window.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "present/file_text.h"
#include "present/pages/title_block.h"
#include "windows/preview/page_dispatch.h"
#include "windows/preview/title_window.h"
#include "support/app_fixture.h"

#include <fstream>

namespace {

class TitleWindowTest : public korvel::testing::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        open(false);
        s.data.DATA_BASE_PATH = path("DATA_F/ABC");
        for (const char* form : {"FORM12", "FORM14"}) {
            previews.push_back(korvel::testing::stubWindow(form, "BUTTON1", QRect(10, 10, 20, 20)));
            previews.back()->setClientSize(QSize(1018, 740));
        }
        s.windows.FORM12_OBJECT = previews[0].get();
        s.windows.FORM14_OBJECT = previews[1].get();
        for (int p = 1; p <= 11; ++p)
            scopes.push_back(std::make_unique<present::pages::ScopedPageRoutine>(
                p,
                [this, p](platform::Canvas&, const present::pages::PageDevice&, records::Session&) { ++draws[p]; }));
    }
    void TearDown() override
    {
        if (s.windows.FORM13_OBJECT) delete s.windows.FORM13_OBJECT.data();
        AppFixture::TearDown();
    }
    windows::preview::TitleWindow& openOn(int page)
    {
        s.report.PAGE_NO = page;
        return *windows::preview::openTitleWindow(s);
    }
    void store(int page, const std::string& l1, const std::string& l2, const std::string& size)
    {
        const files::TitleTripleFields f = files::titleTripleFields(page);
        ASSERT_TRUE(files::updateTitleFields(s.hdiPath(), {{f.LINE1, l1}, {f.LINE2, l2}, {f.FONT_SIZE, size}}).write);
    }
    files::TitleFields stored() { return files::readTitleFile(s.hdiPath()).fields; }
    void closeWindow(windows::preview::TitleWindow& w)
    {
        w.close();
        settle();
    }

    std::vector<std::unique_ptr<platform::FormWindow>> previews;
    std::vector<std::unique_ptr<present::pages::ScopedPageRoutine>> scopes;
    std::map<int, int> draws;
};

}  // namespace

TEST_F(TitleWindowTest, TheCaptionSaysRemarksOrTitleByPage)
{
    for (const auto& [page, caption] : {std::pair{2, "備考入力"}, std::pair{9, "タイトル入力"}}) {
        windows::preview::TitleWindow& w = openOn(page);
        EXPECT_EQ(w.windowTitle().toStdString(), caption);
        delete &w;
    }
}

// The stored size by one rule in the window and on the printed page: a size
// the window offers is itself, any other, an overflow included, is 18 in
// both; a blank size opens the window on 18 and prints no title.
TEST_F(TitleWindowTest, TheWindowAndThePageReadTheStoredSizeAlike)
{
    struct Case {
        std::string stored;
        const char* radio;
        int size;
        bool printed = true;
    };
    const Case cases[] = {
        {"18", "RADIO22", 18},      {"16", "RADIO23", 16},       {"14", "RADIO24", 14},
        {" 16 ", "RADIO23", 16},    {"16.0", "RADIO23", 16},     {"15.5", "RADIO23", 16},  // halves to even
        {"18.4", "RADIO22", 18},    {"14.5", "RADIO24", 14},     {"1", "RADIO22", 18},
        {"12", "RADIO22", 18},      {"0", "RADIO22", 18},        {"abc", "RADIO22", 18},
        {"-16", "RADIO22", 18},     {"99999", "RADIO22", 18},    {"65552", "RADIO22", 18},
        {"1D309", "RADIO22", 18},   {"-1D400", "RADIO22", 18},   {std::string(2000, '9'), "RADIO22", 18},
        {"", "RADIO22", 18, false}, {"  ", "RADIO22", 18, false}};
    // The page-3 preview row of the difference plot.
    const present::pages::TitleBlockRow page3{
        present::pages::TitleBlockRow::Anchor::Centre, 510, 415, {8, 7, 6}, {17, 15, 13}};
    for (const Case& k : cases) {
        SCOPED_TRACE("'" + k.stored.substr(0, 12) + "'");
        store(3, "  Title  ", "Second", k.stored);

        // The page, from the file as it is now: two points below the size.
        platform::RecordingCanvas c;
        present::pages::drawTitleBlock(c, present::pages::readTitleTriple(&s.store, s.hdiPath(), 3), page3);
        const auto lines = c.of(platform::DrawOp::Kind::Text);
        if (k.printed) {
            EXPECT_EQ(lines.size(), 2u);
            for (const auto& line : lines) EXPECT_EQ(line.op.font.size, k.size - 2);
        } else {
            EXPECT_TRUE(lines.empty());
        }

        // The window.
        windows::preview::TitleWindow& w = openOn(3);
        for (const char* radio : {"RADIO22", "RADIO23", "RADIO24"})
            EXPECT_EQ(w.control(radio).checked(), std::string(radio) == k.radio) << radio;
        EXPECT_EQ(s.report.TITLE_FONT_SIZE, k.size);
        EXPECT_EQ(w.control("EDIT57").text(), "  Title");
        EXPECT_EQ(w.control("EDIT58").text(), "Second");
        EXPECT_EQ(w.control("EDIT57").widget()->font().pixelSize(), k.size);
        closeWindow(w);
        // Closing stores the size the window showed.
        EXPECT_EQ(stored()[5], std::to_string(k.size));
    }
}

TEST_F(TitleWindowTest, EnterCommitsALineAndMovesOn)
{
    windows::preview::TitleWindow& w = openOn(3);
    w.show();
    struct Case {
        const char* box;
        const char* typed;
        const char* kept;
        bool moves;
    };
    const Case cases[] = {{"EDIT57", "abc\r\n", "abc", true},
                          {"EDIT57", "  abc  \r\n", "  abc", true},
                          {"EDIT57", "\r\n", "\r\n", false},
                          {"EDIT57", "a\r\nb", "ab", true},
                          {"EDIT58", "xyz\r\n", "xyz", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        const char* other = std::string(k.box) == "EDIT57" ? "EDIT58" : "EDIT57";
        w.control(k.box).setFocus();
        w.control(k.box).setText(k.typed);
        w.fire(std::string(k.box) + "_CHANGE");
        settle();
        EXPECT_EQ(w.control(k.box).text(), k.kept);
        if (QApplication::focusWidget()) {  // focus is only tracked where the platform gives it
            EXPECT_EQ(w.control(other).hasFocus(), k.moves);
        }
    }
}

TEST_F(TitleWindowTest, ClearAsksFirst)
{
    windows::preview::TitleWindow& w = openOn(4);
    w.control("EDIT57").setText("one");
    w.control("EDIT58").setText("two");
    platform::dialogScript().answers = {platform::Answer::No, platform::Answer::Yes};
    w.fire("BUTTON73_ON");
    w.fire("BUTTON74_ON");
    settle();
    EXPECT_EQ(w.control("EDIT57").text(), "one");
    EXPECT_EQ(w.control("EDIT58").text(), "");
    const auto& shown = platform::dialogScript().shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "CLEAR");
    EXPECT_EQ(shown[0].text, "１行目の入力内容を消去します。　よろしいですか？　　　　　");
    EXPECT_EQ(shown[1].text, "２行目の入力内容を消去します。　よろしいですか？　　　　　");
    EXPECT_EQ(shown[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(shown[0].icon, platform::Icon::Question);
}

TEST_F(TitleWindowTest, ClosingStoresThePageTripleRedrawsAndGivesThePreviewBack)
{
    store(6, "page six", "", "16");
    files::updateTitleFields(s.hdiPath(), {{files::BIAS_LIMIT, "7.5"}});
    previews[0]->setWindowEnabled(false);
    previews[1]->setWindowEnabled(false);

    windows::preview::TitleWindow& w = openOn(3);
    w.control("EDIT57").setText("Line \"one\", a  ");
    w.control("EDIT58").setText("Line two\r\nrest");
    static_cast<QAbstractButton*>(w.control("RADIO24").widget())->click();
    settle();
    closeWindow(w);
    const files::TitleFields f = stored();
    EXPECT_EQ(f[3], "Line ＂one＂, a");
    EXPECT_EQ(f[4], "Line two");
    EXPECT_EQ(f[5], "14");
    EXPECT_EQ(f[0], "page six");  // other pages and the levels stay
    EXPECT_EQ(f[39], "7.5");
    EXPECT_EQ(draws[3], 1);
    EXPECT_TRUE(previews[0]->windowEnabled());
    EXPECT_FALSE(previews[1]->windowEnabled());
    EXPECT_FALSE(s.windows.FORM13_OBJECT);

    windows::preview::TitleWindow& nine = openOn(9);
    closeWindow(nine);
    EXPECT_TRUE(previews[1]->windowEnabled());
    EXPECT_EQ(draws[9], 1);
    // Fields 25-27 hold page 9: two empty lines and the size 18.
    EXPECT_EQ(stored()[24], "");
    EXPECT_EQ(stored()[25], "");
    EXPECT_EQ(stored()[26], "18");
}

TEST_F(TitleWindowTest, AFailedWriteIsToldAndTheWindowStillCloses)
{
    store(5, "kept", "", "18");
    const files::TitleFields before = stored();
    previews[0]->setWindowEnabled(false);
    windows::preview::TitleWindow& w = openOn(5);
    w.control("EDIT57").setText("lost");
    harness.failNth(files::fault::Step::Create, 1);
    closeWindow(w);
    EXPECT_EQ(platform::dialogScript().shown.size(), 1u);
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(s.windows.FORM13_OBJECT);
    EXPECT_TRUE(previews[0]->windowEnabled());
    EXPECT_EQ(draws[5], 1);
}

// A title file another editor wrote in UTF-8, its text ending in a byte code
// page 932 reads as the first of two: the remarks typed after it show again.
TEST_F(TitleWindowTest, RemarksTypedAfterAnotherEditorsTextShowAgain)
{
    {
        std::string record;
        for (int k = 1; k <= files::TITLE_FIELD_COUNT; ++k)
            record += std::string(k > 1 ? "," : "") + "\"" + (k == 12 ? "\xE6\xB8\xAC\xE5\xAE\x9A" : "") + "\"";
        std::ofstream(s.hdiPath(), std::ios::binary) << record << "\r\n\x1A";
    }
    windows::preview::TitleWindow& w = openOn(1);
    EXPECT_EQ(w.windowTitle().toStdString(), "備考入力");
    w.control("EDIT57").setText("Title A");
    closeWindow(w);

    windows::preview::TitleWindow& again = openOn(1);
    EXPECT_EQ(again.control("EDIT57").text(), "Title A");
    closeWindow(again);
    EXPECT_EQ(stored()[12], "Title A");
}

// The lines go into the data set's title file in code page 932: the micro
// sign typed is the Greek μ in the box and the file; a character the file
// cannot hold is refused by name at the Enter or the close, never at its
// key, and stays in the box.
TEST_F(TitleWindowTest, TheLinesHoldOnlyWhatTheFileHolds)
{
    windows::preview::TitleWindow& w = openOn(3);
    w.show();
    QWidget* first = w.control("EDIT57").widget();
    first->setFocus();
    typeTo(first, "PLT (/\u00B5L)\n");
    EXPECT_TRUE(platform::dialogScript().shown.empty());
    EXPECT_EQ(w.control("EDIT57").text(), "PLT (/\u03BCL)");

    QWidget* second = w.control("EDIT58").widget();
    second->setFocus();
    typeTo(second, "R\u00E9sum\u00E9\n");
    const auto& shown = platform::dialogScript().shown;
    ASSERT_EQ(shown.size(), 1u);  // at the Enter
    EXPECT_EQ(shown.back().text, present::unheldCharacterText("\u00E9"));
    EXPECT_EQ(w.control("EDIT58").text(), "R\u00E9sum\u00E9");
    EXPECT_EQ(QApplication::focusWidget(), second);

    // Closed so, the window stays, told again, with the line to be mended.
    closeWindow(w);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().text, present::unheldCharacterText("\u00E9"));
    EXPECT_TRUE(s.windows.FORM13_OBJECT);
    EXPECT_EQ(w.control("EDIT58").text(), "R\u00E9sum\u00E9");

    // Typed over without Enter: the close tells it once, and stays.
    w.control("EDIT58").selectAll();
    typeTo(second, "Na\u00E9");
    EXPECT_EQ(shown.size(), 2u);
    closeWindow(w);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(s.windows.FORM13_OBJECT);

    // Mended, the window closes and stores both lines.
    w.control("EDIT58").selectAll();
    typeTo(second, "Resume\n");
    EXPECT_EQ(shown.size(), 3u);
    closeWindow(w);
    EXPECT_FALSE(s.windows.FORM13_OBJECT);
    EXPECT_EQ(stored()[3], "PLT (/\u03BCL)");
    EXPECT_EQ(stored()[4], "Resume");
}
