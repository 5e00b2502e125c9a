// The two print preview windows, their option controls and the title window,
// driven by name as the user would, over stand-in openers and stand-in pages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>

#include <map>
#include <optional>

#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "windows/help/stub_window.h"
#include "platform/dialogs.h"
#include "windows/preview/page_dispatch.h"
#include "windows/preview/preview_window.h"
#include "platform/system.h"
#include "windows/preview/title_window.h"
#include "support/app_fixture.h"

namespace {

bool topMost(const platform::FormWindow& w) { return bool(w.windowFlags() & Qt::WindowStaysOnTopHint); }

// The darkest and the lightest grey level on the window's surface inside r.
int darkest(platform::FormWindow& w, QRect r)
{
    // Starts at the far end of the scale, so an empty rectangle yields 255. QRect's right() and
    // bottom() are the last pixels inside, hence the <= in the loops.
    int v = 255;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y) v = std::min(v, qGray(w.surface().pixel(x, y)));
    return v;
}
int lightest(platform::FormWindow& w, QRect r)
{
    // The mirror case starts at 0, which is also the result for an empty rectangle.
    int v = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y) v = std::max(v, qGray(w.surface().pixel(x, y)));
    return v;
}

// Stand-in routines on every page that count their preview draws.
struct CountedPages {
    // Each routine keeps the address of this object, so it must not be moved or copied once built.
    // The fixture therefore constructs it in place with emplace().
    CountedPages()
    {
        for (int p = 1; p <= 11; ++p)
            scopes.push_back(std::make_unique<present::pages::ScopedPageRoutine>(
                p, [this, p](platform::Canvas&, const present::pages::PageDevice& row, records::Session&) {
                    // Draws for paper go uncounted, so the numbers speak of preview redraws alone.
                    if (row.medium == present::pages::Medium::Preview) ++draws[p];
                }));
    }
    // Together with draws[p] == 1, a total of 1 proves that no other page was drawn. Looking up a
    // page that was never drawn inserts a 0, which leaves the sum unchanged.
    int total() const
    {
        int n = 0;
        for (const auto& [p, k] : draws) n += k;
        return n;
    }
    std::map<int, int> draws;
    // Declared after draws, so the routines are destroyed before the map they write to.
    std::vector<std::unique_ptr<present::pages::ScopedPageRoutine>> scopes;
};

class Preview : public korvel::testing::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        open(false);  // installs the built pages: the stand-ins go over them
        counted.emplace();
        s.data.DATA_BASE_PATH = path("DATA_F/ABC");
        // The stubs are the windows that the RETURN button of a preview is to bring back; the
        // fixture owns them and the session only points at them.
        graph = korvel::testing::stubWindow("FORM2", "BUTTON19", QRect(10, 10, 20, 20));
        eval = korvel::testing::stubWindow("FORM3", "BUTTON22", QRect(10, 10, 20, 20));
        s.windows.FORM2_OBJECT = graph.get();
        s.windows.FORM3_OBJECT = eval.get();
    }
    void TearDown() override
    {
        // The title window goes first, then the previews. Slots that are null are skipped: tests
        // that delete their own preview rely on its slot having become null, or it would be
        // deleted twice here.
        for (auto* slot : {&s.windows.FORM13_OBJECT, &s.windows.FORM12_OBJECT, &s.windows.FORM14_OBJECT})
            if (*slot) {
                (*slot)->unload();
                delete slot->data();
            }
        settle();
        AppFixture::TearDown();
    }
    // A click as the user makes it: the control changes, then its event.
    void press(platform::FormWindow& f, const std::string& name)
    {
        // A disabled control ignores click(), so a press on one changes nothing and triggers no
        // redraw.
        static_cast<QAbstractButton*>(f.control(name).widget())->click();
        settle();
    }
    // The accuracy switch file: a value, an empty file (""), or none.
    void seika(const char* value)
    {
        // Removing the file first gives the cases a common start: a null value stops there, ""
        // goes on to create an empty file, and other text is written as the option.
        QFile f(QString::fromStdString(path("SYS_F/SEIKA")));
        f.remove();
        if (!value) return;
        if (*value) {
            ASSERT_TRUE(files::OptionFile::write(path("SYS_F/SEIKA"), value));
            return;
        }
        // Opening for writing creates the file with no content; it is closed when f goes out of
        // scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Saves what the window shows when KORVEL_SHOTS names a folder.
    static void shot(platform::FormWindow& w, const char* name)
    {
        const QByteArray dir = qgetenv("KORVEL_SHOTS");
        if (!dir.isEmpty()) w.grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
    }
    bool on(platform::FormWindow& f, const char* name) { return f.control(name).enabled(); }
    bool ticked(platform::FormWindow& f, const char* name) { return f.control(name).checked(); }

    // Optional so that it can be built after the real pages are installed, and dropped by a test
    // that wants those back.
    std::optional<CountedPages> counted;
    CountedPages& pages() { return *counted; }
    std::unique_ptr<platform::FormWindow> graph, eval;
};

}  // namespace

TEST_F(Preview, Form12StartsOnPageOneWithItsDefaults)
{
    // Read at opening: with mode 1 the button of page 2 and CHECK9 are available, and the end of
    // this test shows BUTTON59 off with mode 0.
    s.graphWindow.PRECISION_MODE = 1;
    s.report.PRINT_DIFF_X_MIN = "  1.00";
    windows::preview::PreviewForm& w = windows::preview::openPreview(s, present::pages::PreviewWindow::Form12);
    EXPECT_EQ(w.windowTitle().toStdString(), "The KORVEL_SUITE ( 印刷プレビュー )");
    EXPECT_EQ(s.report.PAGE_NO, 1);
    EXPECT_EQ(pages().draws[1], 1);
    EXPECT_EQ(pages().total(), 1);
    EXPECT_FALSE(on(w, "BUTTON55"));
    EXPECT_TRUE(on(w, "BUTTON59"));
    EXPECT_EQ(w.control("BUTTON60").text(), "備考入力");
    for (const char* c : {"CHECK7", "CHECK10", "RADIO16", "RADIO17", "RADIO18", "RADIO19", "RADIO20", "RADIO21",
                          "RADIO25", "RADIO26", "RADIO27", "RADIO28"})
        EXPECT_FALSE(on(w, c)) << c;
    for (const char* c : {"RADIO12", "CHECK6", "CHECK8", "CHECK9", "CHECK11", "CHECK19", "CHECK20"})
        EXPECT_TRUE(on(w, c)) << c;
    // Several of these are disabled on page 1 and ticked all the same: the defaults are set for
    // the whole window, and the page only decides what can be clicked.
    for (const char* c : {"RADIO12", "CHECK6", "CHECK7", "CHECK8", "CHECK11", "CHECK19", "CHECK20", "RADIO16",
                          "RADIO19", "RADIO25", "RADIO27"})
        EXPECT_TRUE(ticked(w, c)) << c;
    EXPECT_FALSE(ticked(w, "CHECK10"));
    const records::ReportOptions& o = s.report;
    EXPECT_EQ(o.POINT_MARKER, 1);
    // Six flags of 0 or 1, so a sum of 6 means that all are on.
    EXPECT_EQ(o.PRINT_GRID + o.PRINT_LINE_LEGEND + o.PRINT_EQUATION + o.PRINT_FILE_NAME + o.PRINT_ELLIPSE +
                  o.PRINT_ELLIPSE_LEGEND,
              6);
    EXPECT_EQ(o.TITLE_ONLY, 0);
    EXPECT_EQ(o.STATS_POSITION, 1);
    EXPECT_EQ(o.SCATTER_LINES_OPTION, 1);
    EXPECT_EQ(o.PAGE_SCALE, 1);
    EXPECT_EQ(o.ORIENTATION, 1);
    EXPECT_EQ(o.PRINT_DIFF_X_MIN, "  1.00");  // the copies are the opener's
    shot(w, "form12_start");

    // The engraved labels: a white copy one pixel down and right, black on top.
    EXPECT_LT(darkest(w, QRect(305, 625, 60, 16)), 60);
    EXPECT_GT(lightest(w, QRect(305, 625, 60, 16)), 245);

    // A close request from outside is refused: RETURN is the way out.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(s.windows.FORM12_OBJECT);

    // The first window has to be gone before the second opening, which must read the mode anew.
    // TearDown removes the second one.
    s.graphWindow.PRECISION_MODE = 0;
    w.unload();
    delete &w;
    EXPECT_FALSE(on(windows::preview::openPreview(s, present::pages::PreviewWindow::Form12), "BUTTON59"));
}

TEST_F(Preview, TheOutlierRuleOfBothWindows)
{
    struct Case {
        bool mode, removed;
        bool ticked, enabled;
        int mark;
    };
    // The last row is the one to watch: with outliers already removed the box stays ticked but is
    // disabled, and the stored mark is 0. The mark therefore can't be derived from the tick alone.
    const Case cases[] = {{false, false, false, false, 0},
                          {false, true, false, false, 0},
                          {true, false, true, true, 1},
                          {true, true, true, false, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.mode << k.removed);
        // The windows take the rule from different places: FORM12 from PRECISION_MODE and the
        // graph flag, FORM14 from the SEIKA file and the evaluation flag. Both sets get the same
        // values, so one table serves both.
        s.graphWindow.PRECISION_MODE = k.mode ? 1 : 0;
        s.outliers.GRAPH_OUTLIERS_REMOVED = k.removed;
        seika(k.mode ? "1" : "0");
        s.outliers.EVAL_OUTLIERS_REMOVED = k.removed;
        for (int form : {12, 14}) {
            SCOPED_TRACE(form);
            // 7 is neither 0 nor 1, so the check below passes only if opening the window stores
            // the mark.
            s.report.MARK_OUTLIERS = 7;
            platform::FormWindow& w = windows::preview::openPreview(
                s, form == 12 ? present::pages::PreviewWindow::Form12 : present::pages::PreviewWindow::Form14);
            const char* box = form == 12 ? "CHECK9" : "CHECK13";
            EXPECT_EQ(ticked(w, box), k.ticked);
            EXPECT_EQ(on(w, box), k.enabled);
            EXPECT_EQ(s.report.MARK_OUTLIERS, k.mark);
            // Without this the next pass would not start from a newly opened window.
            w.unload();
            delete &w;
        }
    }
}

TEST_F(Preview, Form12PageButtonsOfferWhatEachPageReads)
{
    // Mode 1 keeps BUTTON59 and CHECK9 usable; the loop expects CHECK9 to be enabled on every
    // page.
    s.graphWindow.PRECISION_MODE = 1;
    windows::preview::PreviewForm& w = windows::preview::openPreview(s, present::pages::PreviewWindow::Form12);
    struct Case {
        int page;
        const char* button;
        const char* title;
        std::vector<const char*> offered;  // among the page-dependent controls
    };
    const std::vector<const char*> dependent = {"CHECK7",  "CHECK8",  "CHECK10", "CHECK19", "CHECK20",
                                                "RADIO16", "RADIO18", "RADIO19", "RADIO21", "RADIO25",
                                                "RADIO26", "RADIO27", "RADIO28"};
    // Page 1 is on show after opening and its button is disabled, so the walk starts elsewhere and
    // comes back to it last. Page 2 offers none of the dependent controls.
    const Case cases[] = {
        {3, "BUTTON56", "タイトル入力", {"CHECK10", "RADIO25", "RADIO26", "RADIO27", "RADIO28"}},
        {2, "BUTTON59", "備考入力", {}},
        {5,
         "BUTTON58",
         "タイトル入力",
         {"CHECK7", "CHECK10", "CHECK19", "CHECK20", "RADIO16", "RADIO18", "RADIO19", "RADIO21", "RADIO25", "RADIO26",
          "RADIO27", "RADIO28"}},
        {6,
         "BUTTON61",
         "タイトル入力",
         {"CHECK7", "CHECK8", "CHECK10", "CHECK19", "RADIO25", "RADIO26", "RADIO27", "RADIO28"}},
        {4, "BUTTON57", "タイトル入力", {"CHECK10", "RADIO25", "RADIO26", "RADIO27", "RADIO28"}},
        {1, "BUTTON55", "備考入力", {"CHECK8", "CHECK19", "CHECK20"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.page);
        const records::ReportOptions before = s.report;
        // Clears the draw made by opening or by the previous case, so the count of 1 belongs to
        // this click.
        pages().draws.clear();
        press(w, k.button);
        EXPECT_EQ(s.report.PAGE_NO, k.page);
        EXPECT_EQ(pages().draws[k.page], 1);
        EXPECT_EQ(pages().total(), 1);
        for (const char* c : dependent) {
            // Wrapped in std::string because comparing two const char* would compare addresses,
            // not names.
            const bool offered = std::find_if(k.offered.begin(), k.offered.end(),
                                              [&](const char* o) { return std::string(o) == c; }) != k.offered.end();
            EXPECT_EQ(on(w, c), offered) << c;
        }
        for (const char* c : {"RADIO12", "RADIO15", "CHECK6", "CHECK11", "CHECK9", "BUTTON60"})
            EXPECT_TRUE(on(w, c)) << c;
        EXPECT_EQ(w.control("BUTTON60").text(), k.title);
        // The button of the page on show is the one that is off; the other five stay on.
        for (const char* b : {"BUTTON55", "BUTTON59", "BUTTON56", "BUTTON57", "BUTTON58", "BUTTON61"})
            EXPECT_EQ(on(w, b), std::string(b) != k.button) << b;
        records::ReportOptions after = s.report;
        // The page number is the one permitted change. Levelling it lets a single comparison cover
        // all the other options.
        after.PAGE_NO = before.PAGE_NO;
        EXPECT_TRUE(after == before);  // no option changes with the page
    }
}

TEST_F(Preview, Form12ChoicesOutliveThePagesThatDoNotOfferThem)
{
    s.graphWindow.PRECISION_MODE = 1;
    windows::preview::PreviewForm& w = windows::preview::openPreview(s, present::pages::PreviewWindow::Form12);
    // Page 5 offers RADIO17 and page 1 does not. The choice made on page 5 must keep its tick and
    // its stored value 2 while the control is disabled.
    press(w, "BUTTON58");
    press(w, "RADIO17");
    press(w, "BUTTON55");
    EXPECT_FALSE(on(w, "RADIO17"));
    EXPECT_TRUE(ticked(w, "RADIO17"));
    EXPECT_EQ(s.report.STATS_POSITION, 2);
    press(w, "BUTTON58");
    EXPECT_TRUE(on(w, "RADIO17"));

    // CHECK9 is put back by the rule on every page change.
    press(w, "BUTTON56");
    // The box starts ticked, so this click turns it off and stores 0; the change to page 4 then
    // brings back tick and mark.
    press(w, "CHECK9");
    EXPECT_EQ(s.report.MARK_OUTLIERS, 0);
    press(w, "BUTTON57");
    EXPECT_TRUE(ticked(w, "CHECK9"));
    EXPECT_EQ(s.report.MARK_OUTLIERS, 1);

    // The ellipse legend follows the ellipse, except where the page decides.
    press(w, "BUTTON55");
    press(w, "CHECK19");
    EXPECT_EQ(s.report.PRINT_ELLIPSE, 0);
    EXPECT_FALSE(on(w, "CHECK20"));
    // PRINT_ELLIPSE is still 0 here, yet page 5 enables CHECK20: on a page change the page's own
    // offer counts, not the state of CHECK19.
    press(w, "BUTTON58");
    EXPECT_TRUE(on(w, "CHECK20"));
    press(w, "BUTTON61");
    // The reverse case: page 6 does not offer CHECK20, so switching the ellipse on again leaves it
    // disabled. The legend option itself kept its 1 throughout.
    press(w, "CHECK19");
    EXPECT_EQ(s.report.PRINT_ELLIPSE, 1);
    EXPECT_FALSE(on(w, "CHECK20"));
    EXPECT_EQ(s.report.PRINT_ELLIPSE_LEGEND, 1);
}

TEST_F(Preview, EveryOptionStoresItsValueAndRedrawsThePageOnce)
{
    struct Case {
        int form;
        const char* control;
        // A pointer to member lets one loop read and overwrite whichever option the row names.
        int records::ReportOptions::*field;
        int value;  // -1: a check box
    };
    using R = records::ReportOptions;
    // Within a radio group the button that is on at the start comes last, so the first click on
    // each button is a real change. For ORIENTATION, FORM12 starts on RADIO27 and FORM14, opened
    // on page 7, on RADIO41.
    const Case cases[] = {
        {12, "RADIO13", &R::POINT_MARKER, 2},         {12, "RADIO14", &R::POINT_MARKER, 3},
        {12, "RADIO15", &R::POINT_MARKER, 4},         {12, "RADIO12", &R::POINT_MARKER, 1},
        {12, "CHECK6", &R::PRINT_GRID, -1},           {12, "CHECK7", &R::PRINT_LINE_LEGEND, -1},
        {12, "CHECK8", &R::PRINT_EQUATION, -1},       {12, "CHECK9", &R::MARK_OUTLIERS, -1},
        {12, "CHECK10", &R::TITLE_ONLY, -1},          {12, "CHECK11", &R::PRINT_FILE_NAME, -1},
        {12, "CHECK19", &R::PRINT_ELLIPSE, -1},       {12, "CHECK20", &R::PRINT_ELLIPSE_LEGEND, -1},
        {12, "RADIO17", &R::STATS_POSITION, 2},       {12, "RADIO18", &R::STATS_POSITION, 3},
        {12, "RADIO16", &R::STATS_POSITION, 1},       {12, "RADIO20", &R::SCATTER_LINES_OPTION, 2},
        {12, "RADIO21", &R::SCATTER_LINES_OPTION, 3}, {12, "RADIO19", &R::SCATTER_LINES_OPTION, 1},
        {12, "RADIO26", &R::PAGE_SCALE, 2},           {12, "RADIO25", &R::PAGE_SCALE, 1},
        {12, "RADIO28", &R::ORIENTATION, 2},          {12, "RADIO27", &R::ORIENTATION, 1},
        {14, "RADIO30", &R::POINT_MARKER, 2},         {14, "RADIO31", &R::POINT_MARKER, 3},
        {14, "RADIO32", &R::POINT_MARKER, 4},         {14, "RADIO29", &R::POINT_MARKER, 1},
        {14, "RADIO34", &R::STATS_POSITION, 2},       {14, "RADIO35", &R::STATS_POSITION, 3},
        {14, "RADIO33", &R::STATS_POSITION, 1},       {14, "RADIO36", &R::BOOT_LINES_OPTION, 1},
        {14, "RADIO37", &R::BOOT_LINES_OPTION, 2},    {14, "RADIO39", &R::PAGE_SCALE, 2},
        {14, "RADIO38", &R::PAGE_SCALE, 1},           {14, "RADIO40", &R::ORIENTATION, 1},
        {14, "RADIO41", &R::ORIENTATION, 2},          {14, "CHECK12", &R::PRINT_GRID, -1},
        {14, "CHECK13", &R::MARK_OUTLIERS, -1},       {14, "CHECK14", &R::PRINT_FILE_NAME, -1},
        {14, "CHECK15", &R::TITLE_ONLY, -1},          {14, "CHECK16", &R::BOOT_LEGEND, -1},
        {14, "CHECK17", &R::PRINT_LINE_LEGEND, -1},
    };
    // 22 controls of FORM12 and 19 of FORM14; a dropped row would otherwise go unnoticed.
    ASSERT_EQ(std::size(cases), 41u);
    s.graphWindow.PRECISION_MODE = 1;
    seika("1");
    for (int form : {12, 14}) {
        platform::FormWindow& w = windows::preview::openPreview(
            s, form == 12 ? present::pages::PreviewWindow::Form12 : present::pages::PreviewWindow::Form14);
        for (const Case& k : cases) {
            if (k.form != form) continue;
            SCOPED_TRACE(k.control);
            // Options are clicked here whatever the page offers: enable first.
            w.control(k.control).setEnabled(true);
            pages().draws.clear();
            // Taken before the click, since the redraw has to be of the page that was already on
            // show.
            const int page = s.report.PAGE_NO;
            press(w, k.control);
            // Radios store a fixed number, check boxes the state they have after the click. The
            // box may start either way: if it ends up ticked, 1 is expected now and 0 after the
            // second click.
            const int expected = k.value >= 0 ? k.value : (ticked(w, k.control) ? 1 : 0);
            EXPECT_EQ(s.report.*k.field, expected);
            EXPECT_EQ(pages().draws[page], 1);
            EXPECT_EQ(pages().total(), 1);
            if (k.value >= 0) {  // a radio already on: stored again, drawn again
                // 99 is no option value, so finding k.value again proves that the second click
                // stored it. The draw count has not been cleared, hence 2.
                s.report.*k.field = 99;
                press(w, k.control);
                EXPECT_EQ(s.report.*k.field, k.value);
                EXPECT_EQ(pages().draws[page], 2);
            } else {
                press(w, k.control);
                EXPECT_EQ(s.report.*k.field, 1 - expected);
            }
        }
        w.unload();
        delete &w;
    }
}

TEST_F(Preview, Form14StartsOnPageSevenOrNineByTheAccuracySwitch)
{
    struct Case {
        const char* seika;  // nullptr: no file
        bool removed;
        int page;
    };
    // Only "1" leads to page 7; "0", an empty file and no file all lead to page 9. The removed
    // flag has no influence on the page, as the first two rows show.
    const Case cases[] = {{"1", false, 7}, {"1", true, 7}, {"0", false, 9}, {"", false, 9}, {nullptr, true, 9}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.seika ? k.seika : "none") << k.removed);
        seika(k.seika);
        s.outliers.EVAL_OUTLIERS_REMOVED = k.removed;
        pages().draws.clear();
        windows::preview::PreviewForm& w = windows::preview::openPreview(s, present::pages::PreviewWindow::Form14);
        const bool p7 = k.page == 7;
        EXPECT_EQ(s.evalWindow.ACCURACY_SWITCH, p7);
        EXPECT_EQ(s.report.PAGE_NO, k.page);
        EXPECT_EQ(pages().draws[k.page], 1);
        EXPECT_EQ(pages().total(), 1);
        // Off in both cases: a start on page 9 means the switch is off, which keeps the accuracy
        // pages closed, and on page 7 there is nothing to switch to.
        EXPECT_FALSE(on(w, "BUTTON64"));
        EXPECT_EQ(on(w, "BUTTON71"), p7);
        EXPECT_EQ(on(w, "BUTTON65"), p7);
        EXPECT_TRUE(on(w, "BUTTON66"));
        EXPECT_TRUE(on(w, "BUTTON67"));
        for (const char* c : {"RADIO33", "RADIO34", "RADIO35"}) EXPECT_FALSE(on(w, c)) << c;
        for (const char* c : {"RADIO36", "RADIO37", "CHECK16"}) EXPECT_TRUE(on(w, c)) << c;
        EXPECT_EQ(on(w, "CHECK17"), p7);
        for (const char* c : {"RADIO38", "RADIO39", "RADIO40", "RADIO41"}) EXPECT_EQ(on(w, c), !p7) << c;
        // Scale and orientation can't be chosen on page 7, but the ticks still match what is
        // stored: RADIO41 with orientation 2 there, RADIO40 with 1 on page 9.
        EXPECT_TRUE(ticked(w, p7 ? "RADIO41" : "RADIO40"));
        EXPECT_TRUE(ticked(w, "RADIO38"));
        EXPECT_EQ(s.report.PAGE_SCALE, 1);
        EXPECT_EQ(s.report.ORIENTATION, p7 ? 2 : 1);
        EXPECT_EQ(s.report.PRINT_LINE_LEGEND, 1);
        EXPECT_TRUE(ticked(w, "CHECK17"));
        EXPECT_EQ(s.report.BOOT_LINES_OPTION, 2);
        EXPECT_EQ(s.report.BOOT_LEGEND, 1);
        EXPECT_EQ(s.report.PRINT_EQUATION, 1);
        EXPECT_EQ(s.report.STATS_POSITION, 1);
        EXPECT_EQ(ticked(w, "CHECK13"), p7);
        EXPECT_EQ(on(w, "CHECK13"), p7 && !k.removed);
        // For "1" with outliers removed, CHECK13 is ticked but disabled and the mark is 0, as in
        // the outlier rule test.
        EXPECT_EQ(s.report.MARK_OUTLIERS, p7 && !k.removed ? 1 : 0);
        // The labels are gray on this window; "を印刷する" black at the start.
        const int label = darkest(w, QRect(305, 625, 60, 16));
        EXPECT_GE(label, 100);
        EXPECT_LT(label, 200);
        EXPECT_LT(darkest(w, QRect(539, 712, 60, 14)), 60);
        w.unload();
        delete &w;
    }
}

TEST_F(Preview, Form14PagesForceOrKeepScaleAndOrientation)
{
    seika("0");
    windows::preview::PreviewForm& w = windows::preview::openPreview(s, present::pages::PreviewWindow::Form14);
    press(w, "RADIO39");
    press(w, "RADIO40");
    EXPECT_EQ(s.report.PAGE_SCALE, 2);
    s.evalWindow.ACCURACY_SWITCH = true;  // pages 7 and 8 reachable for the check
    // The window opened with the switch off, so the button is disabled and a click would be
    // ignored without this.
    w.control("BUTTON64").setEnabled(true);
    press(w, "BUTTON64");
    EXPECT_EQ(s.report.PAGE_SCALE, 1);
    EXPECT_EQ(s.report.ORIENTATION, 2);
    // The page overrides only the stored values, 1 and 2; the radios keep the user's choice of
    // scale 2 and orientation 1. Going to page 10 restores the stored values to that choice.
    EXPECT_TRUE(ticked(w, "RADIO39"));
    EXPECT_TRUE(ticked(w, "RADIO40"));
    EXPECT_FALSE(on(w, "RADIO39"));
    press(w, "BUTTON66");
    EXPECT_EQ(s.report.PAGE_SCALE, 2);
    EXPECT_EQ(s.report.ORIENTATION, 1);

    // "を印刷する" follows CHECK16: gray on pages 8 to 10, black on 7 and 11.
    const QRect legend(539, 712, 60, 14);
    EXPECT_GE(darkest(w, legend), 100);
    EXPECT_LT(darkest(w, legend), 200);
    press(w, "BUTTON67");
    EXPECT_LT(darkest(w, legend), 60);
    EXPECT_TRUE(on(w, "RADIO33"));

    // With the switch off the accuracy pages stay out of reach.
    s.evalWindow.ACCURACY_SWITCH = false;
    // BUTTON66 comes first because page 11 is on show. The switch is changed in the session alone,
    // so its effect appears with the next page change.
    for (const char* b : {"BUTTON66", "BUTTON67"}) {
        press(w, b);
        EXPECT_FALSE(on(w, "BUTTON64"));
        EXPECT_FALSE(on(w, "BUTTON71"));
    }
}

TEST_F(Preview, ReturnBringsTheOpenerBackAndTheNextOpeningStartsAfresh)
{
    s.graphWindow.PRECISION_MODE = 1;
    graph->hide();
    // Hidden and disabled beforehand, so that the checks after RETURN show the button undoing
    // both.
    graph->setWindowEnabled(false);
    windows::preview::PreviewForm& w = windows::preview::openPreview(s, present::pages::PreviewWindow::Form12);
    press(w, "BUTTON56");
    press(w, "RADIO26");
    press(w, "BUTTON53");
    // The window is gone after RETURN, so the reference w must not be used from here on.
    EXPECT_FALSE(s.windows.FORM12_OBJECT);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_TRUE(graph->windowEnabled());
    EXPECT_TRUE(topMost(*graph));
    windows::preview::PreviewForm& again = windows::preview::openPreview(s, present::pages::PreviewWindow::Form12);
    EXPECT_EQ(s.report.PAGE_NO, 1);
    // RADIO26 had stored scale 2 in the same session; the new opening puts it back to 1.
    EXPECT_EQ(s.report.PAGE_SCALE, 1);
    EXPECT_TRUE(ticked(again, "RADIO25"));

    // With the opener gone, the main window comes back.
    s.windows.FORM2_OBJECT = nullptr;
    // Qualified with the fixture's name because the local w, the preview, hides the member that
    // holds the main window.
    windows::main::form::MainForm& main = *AppFixture::w;
    main.hide();
    press(again, "BUTTON53");
    EXPECT_TRUE(main.isVisible());
}

TEST_F(Preview, ThePrintButtonPrintsThePageOnShow)
{
    windows::preview::PreviewForm& w = windows::preview::openPreview(s, present::pages::PreviewWindow::Form12);
    press(w, "BUTTON56");
    int printed = 0;
    // Installed after page 3 has been shown: that preview draw ran with the window enabled and
    // would fail the check inside the routine.
    present::pages::ScopedPageRoutine page3(
        3, [&](platform::Canvas&, const present::pages::PageDevice& row, records::Session&) {
            if (row.medium == present::pages::Medium::Paper) ++printed;
            EXPECT_FALSE(w.windowEnabled());
        });
    // Has to be queued before the click, because the print dialog takes its answer during it.
    platform::dialogScript().answers.push_back(platform::Answer::Cancel);
    press(w, "BUTTON54");
    EXPECT_EQ(printed, 0);
    EXPECT_TRUE(w.windowEnabled());
    EXPECT_TRUE(topMost(w));
    EXPECT_EQ(s.report.PAGE_NO, 3);
}

TEST_F(Preview, TheCopyButtonsPutTheShownPageOnTheClipboard)
{
    windows::preview::PreviewForm& w = windows::preview::openPreview(s, present::pages::PreviewWindow::Form12);
    ASSERT_TRUE(on(w, "BUTTON62"));
    // The sheet of the page shown, as a page drawn on the preview leaves it.
    s.report.PAGE_FRAME_LEFT = 270;
    s.report.PAGE_FRAME_TOP = 25;
    s.report.PAGE_FRAME_RIGHT = 750;
    s.report.PAGE_FRAME_BOTTOM = 600;
    // Lands at (10, 10) in the copy, which starts one pixel inside the frame: 270 + 1 + 10 = 281
    // and 25 + 1 + 10 = 36.
    w.surface().setPixel(281, 36, qRgb(7, 8, 9));
    // A deep copy taken before the dialogs, so later drawing on the window can't alter the
    // reference.
    const QImage shown = w.surface().copy();
    platform::dialogScript().answers = {platform::Answer::No};
    press(w, "BUTTON62");
    EXPECT_EQ(s.app.COPY_SOURCE, 0);
    platform::dialogScript().answers = {platform::Answer::Yes};
    press(w, "BUTTON62");
    EXPECT_EQ(s.app.COPY_SOURCE, 7);
    const QImage bmp = platform::clipboardImage();
    // The page inside its frame, the last inner column and row left out.
    ASSERT_EQ(bmp.size(), QSize(478, 573));
    const int l = s.report.PAGE_FRAME_LEFT, t = s.report.PAGE_FRAME_TOP;
    // Brought to the clipboard's format first, since QImage's comparison treats images of
    // different formats as unequal.
    EXPECT_EQ(bmp, shown.copy(l + 1, t + 1, 478, 573).convertToFormat(bmp.format()));
    // The alpha byte is forced on because qRgb() yields an opaque value, whatever the clipboard
    // format keeps there.
    EXPECT_EQ(bmp.pixel(10, 10) | 0xFF000000u, qRgb(7, 8, 9));
    EXPECT_TRUE(topMost(w));
    platform::clearClipboard();

    // FORM12 is still open at this point; TearDown removes both windows.
    windows::preview::PreviewForm& f = windows::preview::openPreview(s, present::pages::PreviewWindow::Form14);
    ASSERT_TRUE(on(f, "BUTTON70"));
    platform::dialogScript().answers = {platform::Answer::Yes};
    press(f, "BUTTON70");
    // The stored number tells the windows apart: 7 for a copy from FORM12, 8 from FORM14, and 0 as
    // long as the answer was No.
    EXPECT_EQ(s.app.COPY_SOURCE, 8);
}

TEST_F(Preview, CopyAsksAndNoLeavesEverythingAsItWas)
{
    seika("1");
    windows::preview::PreviewForm& w = windows::preview::openPreview(s, present::pages::PreviewWindow::Form14);
    EXPECT_TRUE(on(w, "BUTTON70"));
    platform::dialogScript().answers.push_back(platform::Answer::No);
    press(w, "BUTTON70");
    // Asserted, not just expected, because the next lines index the first entry.
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
    EXPECT_EQ(platform::dialogScript().shown[0].title, "COPY");
    EXPECT_EQ(platform::dialogScript().shown[0].text,
              "現在表示されている印刷プレビューをクリップ・ボードにコピーします。      \r\nよろしいですか？");
    EXPECT_EQ(s.app.COPY_SOURCE, 0);
    platform::dialogScript().answers.push_back(platform::Answer::Yes);
    press(w, "BUTTON70");
    EXPECT_EQ(s.app.COPY_SOURCE, 8);
}

TEST_F(Preview, WhatAUserSeesOfBothPreviewsAndTheTitleWindow)
{
    counted.reset();  // the pages as built
    s.graphWindow.PRECISION_MODE = 1;
    s.data.DATA_NAME = "ABC";
    windows::preview::PreviewForm& twelve = windows::preview::openPreview(s, present::pages::PreviewWindow::Form12);
    settle();
    shot(twelve, "form12");
    const QImage& a = twelve.surface();
    EXPECT_EQ(a.pixel(270, 25), qRgb(0, 0, 0));          // the portrait sheet's corner
    // The sheet's right edge is at 750 and its bottom at 600, so this probe and the next lie two
    // pixels outside it.
    EXPECT_EQ(a.pixel(752, 300), qRgb(0, 0, 0));         // its shadow on the right
    EXPECT_EQ(a.pixel(300, 602), qRgb(0, 0, 0));         // and below
    EXPECT_EQ(a.pixel(1001, 300), qRgb(255, 255, 255));  // the page area's bevel
    // Page 3 is one of the pages that ask for a title; page 1 would offer the remarks entry
    // instead.
    press(twelve, "BUTTON56");
    windows::preview::TitleWindow* title = windows::preview::openTitleWindow(s);
    title->show();
    settle();
    shot(*title, "form13");
    EXPECT_LT(darkest(*title, QRect(15, 12, 80, 18)), 60);  // "タイトル："
    // The title window is removed before the preview it was opened over.
    delete title;
    twelve.unload();
    delete &twelve;

    // With the switch on, FORM14 opens on page 7, which is forced to landscape, hence the sheet's
    // left edge at 90 instead of 270.
    seika("1");
    windows::preview::PreviewForm& fourteen = windows::preview::openPreview(s, present::pages::PreviewWindow::Form14);
    settle();
    shot(fourteen, "form14");
    EXPECT_EQ(fourteen.surface().pixel(90, 45), qRgb(0, 0, 0));  // the landscape sheet's corner
}
