// The static layout of the main window, the progress panels of each long
// command, and TIMER1 that brings back the idle panels.
#include <QThread>

#include <functional>

#include "windows/main/calc/monitor.h"
#include "windows/main/form/main_form.h"
#include "windows/main/form/main_layout.h"
#include "present/progress_panel.h"
#include "core/numeric/cp932.h"
#include "platform/canvas.h"
#include "support/app_fixture.h"
#include "support/recorded_canvas.h"

namespace {

using platform::RecordingCanvas;
using Kind = platform::DrawOp::Kind;

constexpr QRgb kGray = 0xFF808080, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kBlue = 0xFF0000FF, kGreen = 0xFF008000,
               kBeige = 0xFFECE9D8;

class LayoutTest : public korvel::testing::AppFixture {
protected:
    QRgb pixel(int x, int y) { return w->surface().pixel(x, y) | 0xFF000000u; }
};

TEST_F(LayoutTest, KeyTextsOfTheStaticLayout)
{
    RecordingCanvas c;
    windows::main::form::drawMainLayout(c);
    struct Expect {
        QString text;
        QPointF at;
        QRgb colour;
        double size;
    };
    const Expect rows[] = {
        {QStringLiteral("KORVEL"), {10, 3}, kGray, 38},
        {QStringLiteral("File"), {292, 12}, kGray, 22},
        {QStringLiteral("各標本の統計値："), {320, 72}, kBlack, 16},
        {QStringLiteral("各標本の統計値："), {321, 73}, kWhite, 16},
        {QStringLiteral("  X-axis   "), {320, 120}, kBlack, 16},
        {QStringLiteral("相関分析 ( Correlation and Regression line )"), {340, 172}, kBlack, 16},
        {QStringLiteral("Parameter"), {340, 488}, kBlack, 18},
        {QStringLiteral("パラメータを設定後､GRAPHボタンをどうぞ。"), {448, 490}, kGray, 14},
        {QStringLiteral("目盛の少数点以下の桁数："), {325, 641}, kBlack, 14},
        {QStringLiteral("Y-axis ："), {540, 516}, kBlack, 16},
        {QStringLiteral("*** indicator ***"), {374, 43}, kGray, 16},
        {QStringLiteral("パラメータを変更した場合は更新ボタンをどうぞ。"), {407, 668}, kGray, 16},
        {QStringLiteral("パラメータを変更した場合は更新ボタンをどうぞ。"), {408, 669}, kWhite, 16},
        {QStringLiteral("?"), {976, 298}, kGray, 16},
        {QStringLiteral("?"), {976, 328}, kGray, 16},
        {QStringLiteral("MONITOR"), {833, 555}, 0xFFC0C0C0, 32},
    };
    for (const Expect& e : rows) {
        const auto* t = korvel::testing::textEntryAt(c, e.text, e.at.x(), e.at.y());
        ASSERT_NE(t, nullptr) << e.text.toStdString() << " at " << e.at.x() << "," << e.at.y();
        EXPECT_EQ(t->op.outlineRgb, e.colour) << e.text.toStdString();
        EXPECT_EQ(t->state.font.size, e.size) << e.text.toStdString();
        EXPECT_EQ(t->state.font.face, QStringLiteral("ＭＳ 明朝"));
    }
    EXPECT_TRUE(korvel::testing::textEntryAt(c, "?", 976, 298)->state.font.bold);
    EXPECT_TRUE(korvel::testing::textEntryAt(c, "*** indicator ***", 374, 43)->state.font.italic);

    // The header: 76 half-width cells, each word in its column.
    const auto texts = c.texts();
    auto header = std::find_if(texts.begin(), texts.end(), [](const QString& t) { return t.contains("ITEM"); });
    ASSERT_NE(header, texts.end());
    EXPECT_EQ(header->size(), 76);
    EXPECT_EQ(header->indexOf("MEAN"), 3 + 4 + 7 + 1 + 10 + 3 + 12 + 3 + 12);

    // The result area is filled in the window colour before anything in it.
    const auto& all = c.entries();
    auto panel = std::find_if(all.begin(), all.end(), [](const RecordingCanvas::Entry& e) {
        return e.op.kind == Kind::FillBox && e.op.p1 == QPointF(300, 65);
    });
    ASSERT_NE(panel, all.end());
    EXPECT_EQ(panel->op.p2, QPointF(1007, 692));
    EXPECT_EQ(panel->op.fillRgb, kBeige);
    for (auto e = all.begin(); e != panel; ++e)
        EXPECT_LT(std::max(e->op.p1.y(), e->op.p2.y()), 65) << "drawn inside the panel before its fill";

    // Drawing state left for the callers.
    EXPECT_EQ(c.state().font.size, 16);
    EXPECT_FALSE(c.state().font.bold || c.state().font.italic);
}

TEST_F(LayoutTest, ResultLabelsPutEveryEqualsSignInCell53)
{
    const auto labels = windows::main::form::resultLabelTexts();
    ASSERT_EQ(labels.size(), 9u);
    for (const QString& l : labels) {
        const std::string before = l.left(l.indexOf('=')).toStdString();
        EXPECT_EQ(cp932::byteLength(before), 52) << l.toStdString();
    }
    EXPECT_TRUE(labels[1].endsWith(QStringLiteral("=　")));
    EXPECT_TRUE(labels[6].endsWith("=     "));

    RecordingCanvas c;
    windows::main::form::drawMainLayout(c);
    for (int k = 0; k < 9; ++k) {
        const auto* t = korvel::testing::textEntryAt(c, labels[size_t(k)], 330, 210 + 30 * k);
        ASSERT_NE(t, nullptr) << k;
        EXPECT_EQ(t->op.outlineRgb, k == 3 ? kBlue : kBlack) << k;
        EXPECT_EQ(t->state.font.size, 14);
    }
}

TEST_F(LayoutTest, SakuzuSetsTheTitlesAndSixDivisions)
{
    auto& m = open();
    m.setText("EDIT6", "Method A");
    m.setText("EDIT11", "");
    s.mainGraph.AXIS_DIVISIONS = 9;
    windows::main::form::SAKUZU(m);
    EXPECT_EQ(m.text("EDIT6"), "X-axis");
    EXPECT_EQ(m.text("EDIT11"), "Y-axis");
    EXPECT_EQ(s.mainGraph.AXIS_DIVISIONS, 6);
    EXPECT_EQ(pixel(820, 500), kBlack);
    EXPECT_EQ(pixel(300, 65), kGray);
    EXPECT_EQ(pixel(1007, 692), kWhite);

    // Once more gives the same picture, logo and file label included.
    const QImage once = m.surface().copy();
    windows::main::form::SAKUZU(m);
    EXPECT_EQ(m.surface(), once);
}

// A command that lays the window out twice with only its progress shown in
// between (OPEN, then its calculation) has the second layout put back from
// the one it drew the time before, and so has the next OPEN after a
// calculation drew its results in the large panel. Whatever was drawn
// between two layouts, the window shows what drawing the layout there
// gives, and its canvas is left in the state that drawing leaves.
TEST_F(LayoutTest, ALayoutPutBackIsTheLayoutDrawnThere)
{
    using DrawBetween = std::function<void(windows::main::form::MainForm&, int)>;
    const auto progress = [](windows::main::form::MainForm& m, int) {
        present::PROGRESS_IDLE(m);
        present::PROGRESS_TEXT(m, present::Progress::Calculation);
        present::PROGRESS_BLOCKS(m, 4);
    };
    struct Case {
        const char* what;
        DrawBetween between;
        bool putBack;  // from the third layout on
    };
    const Case cases[] = {
        {"the progress only", progress, true},
        {"the progress, then a result",
         [&](auto& m, int n) {
             progress(m, n);
             m.canvas().text(660, 210, QString::number(n));
         },
         true},
        {"every pixel of the large panel and of the progress panels",
         [&](auto& m, int n) {
             m.canvas().flush();
             QImage& img = m.surface();
             for (const QRect& r : {QRect(QPoint(300, 65), QPoint(1007, 692)),
                                    QRect(QPoint(300, 41), QPoint(580, 61)), QRect(QPoint(583, 41), QPoint(851, 61))})
                 for (int y = r.top(); y <= r.bottom(); ++y)
                     for (int x = r.left(); x <= r.right(); ++x)
                         img.setPixel(x, y, qRgb((x * 7 + n) & 255, (y * 13) & 255, (x ^ y) & 255));
         },
         true},
        {"the surface left of the large panel, where the layout draws nothing",
         [&](auto& m, int n) {
             progress(m, n);
             m.canvas().flush();
             for (int y = 300; y <= 500; ++y)
                 for (int x = 100; x <= 200; ++x) m.surface().setPixel(x, y, qRgb(n * 20, x & 255, y & 255));
         },
         true},
        {"a pixel between the panels",
         [&](auto& m, int n) {
             progress(m, n);
             m.canvas().pset(581, 50, platform::Colour::rgb(n, 2, 3));
         },
         false},
        {"a pixel under a panel",
         [&](auto& m, int n) {
             progress(m, n);
             m.canvas().pset(420, 62, platform::Colour::rgb(n, 2, 3));
         },
         false},
        {"a pixel beside the large panel",
         [&](auto& m, int n) {
             progress(m, n);
             m.canvas().pset(1008, 300, platform::Colour::rgb(n, 2, 3));
         },
         false},
        {"a clip in force",
         [&](auto& m, int n) {
             progress(m, n);
             m.canvas().clipTo(0, 0, 500, 300);
         },
         false},
        {"another font in force",
         [&](auto& m, int n) {
             progress(m, n);
             m.canvas().setFont(QStringLiteral("ＭＳ ゴシック"), 9);
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto& m = open();
        m.canvas().text(660, 240, QStringLiteral("results of before"));
        for (int layout = 1; layout <= 4; ++layout) {
            SCOPED_TRACE(layout);
            if (layout > 1) k.between(m, layout);
            // The layout drawn over a copy of the surface, from the same state.
            m.canvas().flush();
            QImage expected = m.surface().copy();
            platform::SurfaceCanvas drawn(expected);
            drawn.restoreState(m.canvas().state());
            windows::main::form::drawMainLayout(drawn);
            drawn.flush();

            const unsigned drawnBefore = m.keptLayout.drawnCount;
            windows::main::form::SAKUZU(m);
            m.canvas().flush();
            EXPECT_TRUE(m.surface() == expected);
            EXPECT_TRUE(platform::sameState(m.canvas().state(), drawn.state()));
            EXPECT_EQ(m.keptLayout.drawnCount == drawnBefore, k.putBack && layout >= 3);
            m.canvas().fullView();
        }
    }
}

// What the put back rests on: whatever the surface holds in the areas the
// layout paints whole, it leaves the same pixels there, to the last bit.
TEST_F(LayoutTest, TheLayoutLeavesTheSamePixelsInTheAreasItPaintsWhole)
{
    const QRect areas[] = {QRect(QPoint(300, 65), QPoint(1007, 692)), QRect(QPoint(300, 41), QPoint(580, 61)),
                           QRect(QPoint(583, 41), QPoint(851, 61))};
    auto& m = open();
    m.canvas().flush();
    const QImage base = m.surface().copy();
    std::vector<QImage> drawn;
    for (int under = 0; under < 3; ++under) {
        QImage img = base.copy();
        for (const QRect& r : areas)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    img.setPixel(x, y,
                                 under == 0   ? qRgb(0, 0, 0)
                                 : under == 1 ? qRgb(255, 255, 255)
                                              : qRgb((x * 31) & 255, (y * 17) & 255, (x + y) & 255));
        platform::SurfaceCanvas c(img);
        windows::main::form::drawMainLayout(c);
        c.flush();
        drawn.push_back(img);
    }
    for (const QRect& r : areas)
        for (size_t k = 1; k < drawn.size(); ++k) EXPECT_TRUE(drawn[k].copy(r) == drawn[0].copy(r)) << k;
}

TEST_F(LayoutTest, ProgressTextOfEachCaller)
{
    struct Case {
        present::Progress who;
        QString text;
        double size;
        QPointF gray;
    };
    const Case cases[] = {
        {present::Progress::Calculation, QStringLiteral(" 計算中です( [Ｚ]keyでキャンセル )"), 13, {302, 45}},
        {present::Progress::PasteOneColumn, QStringLiteral("データを貼り付け中([Z]keyでキャンセル)"), 13, {305, 46}},
        {present::Progress::PasteTwoColumns, QStringLiteral("データを貼り付け中([Z]keyでキャンセル)"), 12, {305, 46}},
        {present::Progress::Open, QStringLiteral("ファイルを読み込み中([Z]･keyでｷｬﾝｾﾙ)。"), 13, {302, 45}},
    };
    for (const Case& k : cases) {
        RecordingCanvas c;
        present::drawProgressText(c, k.who);
        const auto texts = c.of(Kind::Text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].op.text, k.text);
        EXPECT_EQ(texts[0].op.outlineRgb, kWhite);
        EXPECT_EQ(texts[0].op.p1, k.gray + QPointF(1, 1));
        EXPECT_EQ(texts[1].op.outlineRgb, kGray);
        EXPECT_EQ(texts[1].op.p1, k.gray);
        EXPECT_EQ(texts[1].state.font.size, k.size);
        EXPECT_FALSE(texts[1].state.font.italic);
        // Both panels: the message panel and the indicator panel, empty.
        const auto fills = c.of(Kind::FillBox);
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_EQ(fills[0].op.p1, QPointF(300, 41));
        EXPECT_EQ(fills[1].op.p1, QPointF(583, 41));
        EXPECT_EQ(fills[1].op.p2, QPointF(851, 61));
    }

    RecordingCanvas done;
    present::drawCompletePanel(done);
    const auto t = done.of(Kind::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].op.text, QStringLiteral(" *** Complete ***"));
    EXPECT_EQ(t[1].op.p1, QPointF(374, 43));
    EXPECT_EQ(t[1].op.outlineRgb, kBlue);
    EXPECT_EQ(t[0].op.p1, QPointF(375, 44));
    EXPECT_TRUE(t[1].state.font.italic);
    EXPECT_FALSE(done.state().font.italic);
}

TEST_F(LayoutTest, IndicatorBlocksGrowAndSurvivePaintingOver)
{
    auto& m = open();
    auto block = [&](int i) { return pixel(588 + 13 * (i - 1) + 5, 51); };
    present::PROGRESS_TEXT(m, present::Progress::Open);
    present::PROGRESS_BLOCKS(m, 3);
    EXPECT_EQ(block(1), kGreen);
    EXPECT_EQ(block(3), kGreen);
    EXPECT_EQ(block(4), kBeige);
    EXPECT_EQ(pixel(598 + 13 * 2, 58), kGreen);  // lower right corner of block 3
    EXPECT_EQ(pixel(599 + 13 * 2, 58), kBeige);

    present::PROGRESS_BLOCKS(m, 2);  // fewer: nothing changes
    EXPECT_EQ(block(3), kGreen);

    // Something else paints the panel empty: the next call draws from 1.
    present::drawIndicatorPanel(m.canvas());
    present::PROGRESS_BLOCKS(m, 2);
    EXPECT_EQ(block(1), kGreen);
    EXPECT_EQ(block(2), kGreen);

    present::PROGRESS_BLOCKS(m, 25);
    EXPECT_EQ(block(20), kGreen);
    EXPECT_EQ(pixel(851, 50), kWhite);  // the panel's edge untouched
    present::PROGRESS_BLOCKS(m, 0);
    EXPECT_EQ(block(1), kBeige);
}

TEST_F(LayoutTest, Timer1RestoresTheIdlePanelsOnceAndIsNotRestartedWhileRunning)
{
    auto& m = open();
    platform::Timer& t = m.timer("TIMER1");
    EXPECT_EQ(t.interval(), 800);
    EXPECT_TRUE(t.enabled());  // running from the creation of the window
    t.setEnabled(false);

    present::PROGRESS_TEXT(m, present::Progress::Calculation);
    present::PROGRESS_BLOCKS(m, 20);
    present::PROGRESS_COMPLETE(m);

    // A second start once the tick is due must not push it back: it comes in
    // the next passes of events, where a restarted timer's would come a
    // whole interval later.
    t.setEnabled(true);
    QThread::msleep(900);  // blocking, past the interval
    EXPECT_EQ(pixel(593, 51), kGreen);
    t.setEnabled(true);
    for (int pass = 0; pass < 10 && t.enabled(); ++pass) settle();
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(pixel(593, 51), kBeige);  // blocks gone
}

}  // namespace
