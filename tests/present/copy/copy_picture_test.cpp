// The copy picture: content areas, the rounded panel, the title under it and
// the preview page, on a source image whose every pixel names its place.
#include <gtest/gtest.h>

#include <QImage>

#include "present/copy/copy_command.h"
#include "present/copy/copy_picture.h"
#include "core/numeric/cp932.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "platform/system.h"
#include "core/records/session.h"
#include "windows/help/stub_window.h"
#include "support/app_environment.h"
#include "support/app_fixture.h"

using present::copy::CopyRow;
using present::copy::CopySource;
using present::copy::clipboardBitmap;
using present::copy::copyPicture;
using present::copy::copyRow;
using present::copy::copySource;
using present::copy::copyTitle;
using present::copy::copyTitleX;
using present::copy::installCopyButton;
using present::copy::kPanelColour;
using present::copy::kTitleColour;
using present::copy::previewContent;

using namespace present::copy;

namespace {

// Red and green hold the column and row modulo 256 and blue packs both quotients, so a colour
// names one place while each quotient stays below 16. origin(418, 628) is red 162, green 116, blue
// 16 * 1 + 2 = 18. In a 1018 by 740 image blue reaches at most 50, so no copied pixel can pass for
// white.
QRgb origin(int x, int y) { return qRgb(x % 256, y % 256, 16 * (x / 256) + y / 256); }

// A window image where pixel (x, y) is origin(x, y).
QImage namedImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) line[x] = origin(x, y);
    }
    return img;
}

// Forcing the alpha byte to 255 lets a pixel compare equal to a qRgb constant whatever alpha the
// image carries.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xFF000000u; }
const QRgb kWhite = qRgb(255, 255, 255);

// Columns of the title band that are not white.
std::pair<int, int> inkColumns(const QImage& pic, int top, int bottom)
{
    // -1 at both ends stands for a band that is white throughout. The bottom row is inclusive and
    // is cut to the picture's height.
    int first = -1, last = -1;
    for (int y = top; y <= bottom && y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (at(pic, x, y) != kWhite) {
                if (first < 0 || x < first) first = x;
                last = std::max(last, x);
            }
    return {first, last};
}

}  // namespace

// Sources 1 to 3 read the graph window's image, 4 to 6 the evaluation window's, which is two
// columns narrower. The empty title makes the samples depend on the content areas alone.
TEST(CopyPicture, EachSourceCopiesItsAreaPixelForPixel)
{
    const QImage graph = namedImage(1018, 740), eval = namedImage(1016, 740);
    for (int source = 1; source <= 6; ++source) {
        SCOPED_TRACE(source);
        const CopySource* row = copySource(source);
        ASSERT_TRUE(row);
        const QImage& window = source <= 3 ? graph : eval;
        const QImage pic = copyPicture(*row, window, "");
        EXPECT_EQ(pic.size(), QSize(894, 726));
        const QRect c = row->content;
        EXPECT_EQ(at(pic, 0, 20), origin(c.x(), c.y()));
        // The last pixel the window has.
        const int lastX = std::min(c.right(), window.width() - 1);
        // The copied area starts 20 rows down, and QRect::bottom() is y + height - 1, so picture
        // row 20 + height - 1 must match it. The column is clamped first because an area may run
        // past the window's last column.
        EXPECT_EQ(at(pic, lastX - c.x(), 20 + c.height() - 1), origin(lastX, c.bottom()));
    }
    EXPECT_EQ(copySource(0), nullptr);
    EXPECT_EQ(copySource(9), nullptr);
}

TEST(CopyPicture, PanelShowsBesideTheContentAndOverTheOptionFrames)
{
    const QImage graph = namedImage(1018, 740), eval = namedImage(1016, 740);
    const QImage three = copyPicture(*copySource(3), graph, "");
    for (QPoint p : {QPoint(495, 100), QPoint(400, 550), QPoint(5, 470)})
        EXPECT_EQ(at(three, p.x(), p.y()), kPanelColour) << p.x() << "," << p.y();
    // The evaluation window's image ends at column 1015: the panel shows.
    const QImage six = copyPicture(*copySource(6), eval, "");
    EXPECT_EQ(at(six, 505, 100), kPanelColour);
    // This sample gives source 6's offset: column 501 comes from 1015, so the area starts at
    // column 514, and row 100 less the 20 rows above the area comes from 134, so it starts at row
    // 54. Column 505 would need window column 1019.
    EXPECT_EQ(at(six, 501, 100), origin(1015, 134));

    // Rounded corners and the white outline.
    const QImage one = copyPicture(*copySource(1), graph, "");
    const int W = 430, H = 245;
    EXPECT_EQ(at(one, 5, 5), kWhite);
    EXPECT_EQ(at(one, 8, 5), kPanelColour);
    EXPECT_EQ(at(one, W - 5, H - 5), kWhite);
    EXPECT_EQ(at(one, W / 2, H - 5), kPanelColour);
    for (int x = 0; x <= W; x += 43) EXPECT_EQ(at(one, x, H), kWhite) << x;
    EXPECT_EQ(at(one, W + 1, 100), kWhite);
}

TEST(CopyPicture, TitleIsCentredByItsByteCount)
{
    struct Case {
        int w, n, x;
    };
    // The start falls from 210 for one byte to 167 for 10 and 10 for 43, then stays at 5 for 44
    // and 45 bytes.
    for (const Case& k : {Case{430, 10, 167}, Case{430, 43, 10}, Case{430, 44, 5}, Case{430, 45, 5},
                          Case{430, 1, 210}, Case{508, 20, 141}, Case{520, 12, 191}})
        EXPECT_EQ(copyTitleX(k.w, k.n), k.x) << k.w << " " << k.n;

    EXPECT_EQ(copyTitle("　 Title 　"), "Title");
    // 46 bytes ending in a double-byte character: cut to 44.
    const std::string long46 = std::string(44, 'a') + "あ";
    ASSERT_EQ(cp932::byteLength(long46), 46);
    EXPECT_EQ(copyTitle(long46), std::string(44, 'a'));
    EXPECT_EQ(copyTitle(std::string(40, 'a') + "    b"), std::string(40, 'a') + "    b");
    // The limit is 45 bytes. Forty letters, four blanks and a "b" make exactly 45 and stay whole;
    // here the cut at 45 leaves five blanks at the end, and these are trimmed too.
    EXPECT_EQ(copyTitle(std::string(40, 'a') + "     bcd"), std::string(40, 'a'));
}

TEST(CopyPicture, TitleInkStartsAtItsPlaceInNavy)
{
    const QImage graph = namedImage(1018, 740);
    const QImage pic = copyPicture(*copySource(1), graph, "  Method comparison  ");
    // Trimming the blanks leaves 17 bytes, and that count decides the place, not the length of the
    // text passed in.
    const int x = copyTitleX(430, 17);
    const auto [first, last] = inkColumns(pic, 265, 300);
    ASSERT_GE(first, 0);
    EXPECT_GE(first, x);
    EXPECT_LE(first, x + 3);
    EXPECT_GT(last, first + 50);
    bool navy = false;
    for (int y = 265; y < 300; ++y)
        for (int c = first; c <= last; ++c) navy = navy || at(pic, c, y) == kTitleColour;
    EXPECT_TRUE(navy);

    const QImage empty = copyPicture(*copySource(1), graph, "　  ");
    EXPECT_EQ(inkColumns(empty, 246, 725).first, -1);
}

TEST(CopyPicture, PreviewPageLeavesOutTheLastColumnAndRow)
{
    const QImage preview = namedImage(1018, 740);
    // The row is copied because copySource hands out a pointer to a constant entry, while a
    // preview's content depends on the page frame.
    CopySource row = *copySource(7);
    row.content = previewContent(20, 30, 420, 630);
    // The frame 20 to 420 by 30 to 630 yields window columns 21 to 418 and rows 31 to 628: 398 by
    // 598 pixels.
    const QImage pic = copyPicture(row, preview, "ignored");
    EXPECT_EQ(at(pic, 0, 0), origin(21, 31));
    EXPECT_EQ(at(pic, 397, 597), origin(418, 628));
    EXPECT_EQ(at(pic, 398, 0), kWhite);
    EXPECT_EQ(at(pic, 0, 598), kWhite);
    EXPECT_EQ(at(pic, 500, 10), kWhite);
    // An empty frame copies nothing.
    row.content = previewContent(0, 0, 0, 0);
    EXPECT_EQ(inkColumns(copyPicture(row, preview, ""), 0, 725).first, -1);
}

// The clipboard gets the panel and the title's line under it (the panel
// alone without a title), or the preview's page: no white round it, and
// nothing but the panel's white outline of the composed picture left out. The title has descenders, a
// bold stroke and as many bytes as it may have.
TEST(CopyPicture, TheClipboardHoldsThePictureAtItsOwnSize)
{
    const QImage graph = namedImage(1018, 740);
    const std::string title = "gjpqy Ågy　漢字の表題" + std::string(45, 'g');
    struct Case {
        int source;
        std::string title;
        QSize size;
    };
    CopySource preview = *copySource(7);
    preview.content = previewContent(20, 30, 420, 630);
    // A title adds 38 rows to the bitmap: source 1 grows from 245 to 283 and source 3 from 675 to
    // 713. A title of blanks counts as none.
    for (const Case& k : {Case{1, title, {430, 283}}, Case{2, title, {430, 289}}, Case{3, title, {520, 713}},
                          Case{4, title, {430, 289}}, Case{5, "  Residual  ", {430, 289}}, Case{6, title, {508, 713}},
                          Case{1, "　 ", {430, 245}}, Case{3, "", {520, 675}}}) {
        SCOPED_TRACE(std::to_string(k.source) + " " + k.title);
        const CopySource& row = *copySource(k.source);
        const QImage pic = copyPicture(row, graph, k.title);
        const QImage bmp = clipboardBitmap(row, pic, k.title);
        ASSERT_EQ(bmp.size(), k.size);
        EXPECT_EQ(bmp, pic.copy(QRect(QPoint(0, 0), k.size)));
        // Without a title the row straight below the bitmap belongs to the panel's outline, so the
        // check for white starts one row lower, at 246 for source 1.
        const int outline = copyTitle(k.title).empty() ? 1 : 0;
        EXPECT_EQ(inkColumns(pic, k.size.height() + outline, pic.height() - 1).first, -1);
        EXPECT_EQ(inkColumns(pic, 0, pic.height() - 1).second, k.size.width() - 1);
        // The title's line reaches the bitmap's last rows.
        if (!copyTitle(k.title).empty()) {
            EXPECT_GE(inkColumns(bmp, k.size.height() - 4, k.size.height() - 1).first, 0);
        }
    }
    const QImage page = copyPicture(preview, graph, "");
    const QImage bmp = clipboardBitmap(preview, page, "");
    EXPECT_EQ(bmp.size(), QSize(398, 598));
    EXPECT_EQ(bmp, page.copy(0, 0, 398, 598));
}

TEST(CopyRows, QuestionsAndSourcesByRow)
{
    for (int row = 1; row <= 8; ++row) {
        const CopyRow* r = copyRow(row);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->source, row);
        EXPECT_EQ(r->storesTitle, row <= 3);
    }
    EXPECT_STREQ(copyRow(4)->firstLine, copyRow(1)->firstLine);
    EXPECT_STREQ(copyRow(6)->button, "BUTTON51");
    EXPECT_STREQ(copyRow(8)->button, "BUTTON70");
    EXPECT_EQ(copyRow(9), nullptr);
}

TEST(CopyRows, PreviewButtonsCopyTheShownPageWithoutCheckOrTitle)
{
    korvel::testing::PlatformHarness harness;
    records::Session s;
    s.report.PAGE_FRAME_LEFT = 20;
    s.report.PAGE_FRAME_TOP = 30;
    s.report.PAGE_FRAME_RIGHT = 420;
    s.report.PAGE_FRAME_BOTTOM = 630;
    // A preview copy must leave this title alone: it is neither stored over nor drawn.
    s.graphWindow.GRAPH_TITLE_TEXT = "not printed";
    for (const auto& [row, name] : {std::pair{7, "FORM12"}, std::pair{8, "FORM14"}}) {
        SCOPED_TRACE(row);
        auto window = korvel::testing::stubWindow(name, copyRow(row)->button, {600, 700, 60, 26});
        platform::FormWindow& preview = *window;
        preview.setClientSize(QSize(1018, 740));
        preview.surface() = namedImage(1018, 740);
        installCopyButton(preview, s, row, {});
        platform::dialogScript().answers = {platform::Answer::Yes};
        preview.fire(std::string(copyRow(row)->button) + "_ON");
        // The list of shown dialogs grows over both passes, one for row 7 and two after row 8, so
        // exactly one question is asked per copy.
        ASSERT_EQ(platform::dialogScript().shown.size(), size_t(row - 6));
        EXPECT_EQ(platform::dialogScript().shown.back().text,
                  "現在表示されている印刷プレビューをクリップ・ボードにコピーします。      \r\nよろしいですか？");
        EXPECT_EQ(s.app.COPY_SOURCE, row);
        EXPECT_EQ(s.graphWindow.GRAPH_TITLE_TEXT, "not printed");
        const QImage bmp = platform::clipboardImage();
        ASSERT_EQ(bmp.size(), QSize(398, 598));
        EXPECT_EQ(at(bmp, 0, 0), origin(21, 31));
        EXPECT_EQ(at(bmp, 397, 597), origin(418, 628));
        EXPECT_TRUE(preview.windowFlags() & Qt::WindowStaysOnTopHint);
    }
}
