// What every report page shares: device rows, slots, the preview
// surround, the file-name line, the title block and the title side file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/files/side_files.h"
#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/page_frame.h"
#include "present/pages/page_slots.h"
#include "present/pages/title_block.h"
#include "core/numeric/text.h"
#include "core/records/session.h"
#include "support/app_environment.h"
#include "support/app_fixture.h"

using present::pages::PageDevice;
using records::ReportOptions;

using platform::DrawOp;
using present::pages::Medium;

namespace {

// Texts are measured with real fonts: one application for the executable.
records::ReportOptions options(int orientation, int scale)
{
    records::ReportOptions o;
    o.ORIENTATION = orientation;
    o.PAGE_SCALE = scale;
    return o;
}

}  // namespace

// Two default objects are equal whatever their defaults are, so single fields are compared with 0
// and with the empty text as well.
TEST(ReportOptions, StartsAllZeroAndEmpty)
{
    const records::ReportOptions o;
    records::ReportOptions zero;
    zero.PAGE_NO = 0;
    EXPECT_EQ(o, zero);
    EXPECT_EQ(o.PAGE_NO, 0);
    EXPECT_EQ(o.POINT_MARKER + o.ORIENTATION + o.PAGE_SCALE + o.TITLE_FONT_SIZE + o.PAGE_FRAME_RIGHT, 0);
    EXPECT_TRUE(o.PRINT_DIFF_X_MIN.empty());
}

// Each case gives the options asked for and the row expected back, which may differ because some
// pages ignore an option. Page 7 has no scale, so 2 comes back as 1, and page 8 is landscape on
// paper even when portrait is asked.
TEST(PageDevice, RowsFollowPageAndOptions)
{
    struct Case {
        int page;
        Medium m;
        int orientation, scale;
        platform::Unit unit;
        // An expected orientation of 0 on paper, as for pages 1 and 2, means that the page makes
        // no choice; the next test shows page 1's setup leaving it to the printer.
        int wantOrientation, wantScale;
        QRectF sheet;
        QPointF fileAt;
    };
    // Built from two corners, not from a corner and a size: the portrait sheet runs from (270, 25)
    // to (750, 600) and is 480 by 575.
    const QRectF portrait(QPointF(270, 25), QPointF(750, 600));
    const QRectF landscape(QPointF(90, 45), QPointF(905, 580));
    using U = platform::Unit;
    // Page 6's landscape sheet ends at 900, not at the 905 of the others. On paper, (100, 50) in
    // thousandths and (10, 5) in hundredths are the same spot, 0.1 by 0.05 inch; page 11 is the
    // exception, with (10, 5) in thousandths.
    const Case cases[] = {
        {1, Medium::Preview, 2, 2, U::Pixel, 1, 1, portrait, {280, 30}},  // page 1 reads neither
        {3, Medium::Preview, 2, 2, U::Pixel, 2, 2, landscape, {100, 50}},
        {3, Medium::Preview, 1, 1, U::Pixel, 1, 1, portrait, {280, 30}},
        {3, Medium::Preview, 0, 0, U::Pixel, 2, 1, landscape, {100, 50}},  // any other value: landscape
        {6, Medium::Preview, 2, 1, U::Pixel, 2, 1, QRectF(QPointF(90, 45), QPointF(900, 580)), {100, 50}},
        {7, Medium::Preview, 2, 2, U::Pixel, 2, 1, landscape, {100, 50}},  // no scale on 7
        {10, Medium::Preview, 1, 2, U::Pixel, 1, 2, portrait, {280, 30}},
        {1, Medium::Paper, 1, 1, U::ThousandthInch, 0, 1, QRectF(), {100, 50}},
        {2, Medium::Paper, 2, 2, U::HundredthInch, 0, 1, QRectF(), {10, 5}},
        {3, Medium::Paper, 2, 1, U::HundredthInch, 2, 1, QRectF(), {10, 5}},
        {5, Medium::Paper, 1, 2, U::ThousandthInch, 1, 2, QRectF(), {100, 50}},
        {6, Medium::Paper, 1, 1, U::ThousandthInch, 1, 1, QRectF(), {100, 50}},
        {8, Medium::Paper, 1, 2, U::HundredthInch, 2, 1, QRectF(), {10, 5}},
        {9, Medium::Paper, 1, 1, U::HundredthInch, 1, 1, QRectF(), {10, 5}},
        {11, Medium::Paper, 2, 2, U::ThousandthInch, 2, 2, QRectF(), {10, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << (c.m == Medium::Paper ? " paper" : " preview"));
        const present::pages::PageDevice d = present::pages::pageDevice(c.page, c.m, options(c.orientation, c.scale));
        EXPECT_EQ(d.page, c.page);
        EXPECT_EQ(d.unit, c.unit);
        EXPECT_EQ(d.orientation, c.wantOrientation);
        EXPECT_EQ(d.scale, c.wantScale);
        EXPECT_EQ(d.sheet, c.sheet);
        EXPECT_EQ(d.fileNameAt, c.fileAt);
        EXPECT_EQ(d.fontOf(present::pages::TextRole::FileName), 10);
    }
    // Page numbers outside 1 to 11 give a row whose page is 0, which is how a caller can recognise
    // them.
    EXPECT_EQ(present::pages::pageDevice(0, Medium::Preview, 1, 1).page, 0);
    EXPECT_EQ(present::pages::pageDevice(12, Medium::Paper, 1, 1).page, 0);
}

TEST(PageDevice, MarkersAndPaperSetup)
{
    // The same marker number is drawn differently by row: 3 is a plain diamond of size 3 on the
    // preview and a hatched one on page 1's paper. The size can also depend on the page, since
    // marker 4 is 30 on page 1 and 35 on page 6.
    const auto previewDiamond =
        present::plot::reportMarker(3, present::pages::pageDevice(3, Medium::Preview, 1, 1).marker);
    EXPECT_EQ(previewDiamond.kind, present::plot::MarkerKind::Diamond);
    EXPECT_EQ(previewDiamond.size, 3);
    const auto paper1 = present::pages::pageDevice(1, Medium::Paper, 1, 1).marker;
    EXPECT_EQ(present::plot::reportMarker(1, paper1).size, 25);
    EXPECT_EQ(present::plot::reportMarker(3, paper1).kind, present::plot::MarkerKind::HatchedDiamond);
    EXPECT_EQ(present::plot::reportMarker(4, paper1).size, 30);
    EXPECT_EQ(present::plot::reportMarker(4, present::pages::pageDevice(6, Medium::Paper, 1, 1).marker).size, 35);

    using PO = present::pages::PaperOrientation;
    // Landscape is asked for here, yet page 1 leaves the orientation to the printer.
    EXPECT_EQ(present::pages::paperSetup(present::pages::pageDevice(1, Medium::Paper, 2, 1)),
              (present::pages::PaperSetup{PO::PrinterOwn, platform::Unit::ThousandthInch}));
    EXPECT_EQ(present::pages::paperSetup(present::pages::pageDevice(3, Medium::Paper, 2, 1)),
              (present::pages::PaperSetup{PO::Landscape, platform::Unit::HundredthInch}));
    EXPECT_EQ(present::pages::paperSetup(present::pages::pageDevice(9, Medium::Paper, 1, 1)),
              (present::pages::PaperSetup{PO::Portrait, platform::Unit::HundredthInch}));
}

TEST(PageSlots, TableAndScopedOverride)
{
    ASSERT_EQ(present::pages::pageSlots().size(), 11u);
    // The table splits after page 6: the first six share one preview window and have no module
    // name, the last five use the other window and have one. Remarks belong to pages 1 and 2
    // alone.
    for (int p = 1; p <= 11; ++p) {
        const present::pages::PageSpec* s = present::pages::pageSlot(p);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->page, p);
        EXPECT_EQ(s->window, p <= 6 ? present::pages::PreviewWindow::Form12 : present::pages::PreviewWindow::Form14);
        EXPECT_EQ(std::string(s->moduleName).empty(), p <= 6);
        EXPECT_EQ(s->remarks, p <= 2);
    }
    EXPECT_STREQ(present::pages::pageSlot(6)->printName, "PRI_SUBETE_3");
    EXPECT_STREQ(present::pages::pageSlot(8)->pageButton, "BUTTON71");
    // There is no slot for page 0, and the result is null, so a number that may be out of range
    // needs a check before use.
    EXPECT_EQ(present::pages::pageSlot(0), nullptr);

    // A stand-in replaces a page's routine for its scope only (pages above the
    // report folder may have theirs from an earlier start-up in this run).
    const bool installed = bool(present::pages::pageSlot(9)->draw);
    int calls = 0;
    {
        present::pages::ScopedPageRoutine stand(
            9, [&](platform::Canvas&, const present::pages::PageDevice&, records::Session&) { ++calls; });
        platform::RecordingCanvas c;
        records::Session s;
        // The slot is fetched through the table again while the override is in force, as a caller
        // would do it.
        present::pages::pageSlot(9)->draw(c, present::pages::pageDevice(9, Medium::Preview, 1, 1), s);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(bool(present::pages::pageSlot(9)->draw), installed);
}

// The order of drawing matters to this test: the sheet's own frame is taken as the last box and
// the shadow as the last six lines. Anything drawn later with either kind would move these
// positions.
TEST(PreviewSurround, FrameRingsSheetShadowAndPageFrame)
{
    struct Case {
        int page, orientation;
        double L, T, R, B;
    };
    const Case cases[] = {{3, 1, 270, 25, 750, 600}, {3, 2, 90, 45, 905, 580}, {6, 2, 90, 45, 900, 580}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.page * 10 + k.orientation);
        platform::RecordingCanvas c;
        // An unusual width is set beforehand so that the check after the call shows the surround
        // putting it back.
        c.setDrawWidth(5);
        records::ReportOptions o = options(k.orientation, 1);
        const std::optional<present::pages::PageFrame> frame =
            present::pages::drawPreviewSurround(c, present::pages::pageDevice(k.page, Medium::Preview, o));
        EXPECT_EQ(c.state().drawWidth, 5);

        const auto fills = c.of(DrawOp::Kind::FillBox);
        ASSERT_EQ(fills.size(), 1u);
        // The filled area is the same for each page and orientation; only the sheet inside it
        // moves.
        EXPECT_EQ(fills[0].op.p1, QPointF(20, 15));
        EXPECT_EQ(fills[0].op.p2, QPointF(1000, 610));
        EXPECT_EQ(fills[0].op.fillRgb, platform::defaultPaletteRgb(platform::pal::White));
        EXPECT_EQ(fills[0].op.outlineRgb, platform::defaultPaletteRgb(platform::pal::Black));

        const auto boxes = c.of(DrawOp::Kind::Box);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().op.p1, QPointF(k.L, k.T));
        EXPECT_EQ(boxes.back().op.p2, QPointF(k.R, k.B));
        EXPECT_EQ(boxes.back().op.width, 1);

        // The shadow: the last six lines, all black and one pixel wide.
        const auto lines = c.of(DrawOp::Kind::Line);
        // With fewer than six lines the unsigned subtraction below would wrap round to a huge
        // index.
        ASSERT_GE(lines.size(), 6u);
        for (int i = 0; i < 3; ++i) {
            // Three vertical lines come first, then three horizontal ones, each set starting 3
            // pixels in from the corner. For the portrait sheet the verticals are at x = 751 to
            // 753 from y = 28 to 603, and the horizontals at y = 601 to 603 from x = 273 to 753.
            const DrawOp& v = lines[lines.size() - 6 + i].op;
            EXPECT_EQ(v.p1, QPointF(k.R + 1 + i, k.T + 3));
            EXPECT_EQ(v.p2, QPointF(k.R + 1 + i, k.B + 3));
            const DrawOp& h = lines[lines.size() - 3 + i].op;
            EXPECT_EQ(h.p1, QPointF(k.L + 3, k.B + 1 + i));
            EXPECT_EQ(h.p2, QPointF(k.R + 3, k.B + 1 + i));
            EXPECT_EQ(h.outlineRgb, platform::defaultPaletteRgb(platform::pal::Black));
            EXPECT_EQ(h.width, 1);
        }
        // The frame is optional, so its presence is required before it is read.
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->left, k.L);
        EXPECT_EQ(frame->right, k.R);
        EXPECT_EQ(frame->top, k.T);
        EXPECT_EQ(frame->bottom, k.B);
    }

    platform::RecordingCanvas paper({8000, 11000}, platform::Unit::HundredthInch);
    records::ReportOptions o;
    // On paper there is no surround: nothing is drawn, and the empty result tells the caller that
    // there is no frame to store.
    EXPECT_FALSE(present::pages::drawPreviewSurround(paper, present::pages::pageDevice(3, Medium::Paper, o)));
    EXPECT_TRUE(paper.entries().empty());
}

TEST(FileNameLine, DrawsOnlyWhenAskedAndNamed)
{
    const auto portrait = present::pages::pageDevice(1, Medium::Preview, 1, 1);
    const auto landscape = present::pages::pageDevice(4, Medium::Preview, 2, 1);
    {
        platform::RecordingCanvas c;
        present::pages::drawFileNameLine(c, portrait, 1, "ABC");
        // Blanks around the name are printed as they are; they matter only when the name consists
        // of nothing else.
        present::pages::drawFileNameLine(c, landscape, 1, " ABC ");
        const auto t = c.of(DrawOp::Kind::Text);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].op.text, QStringLiteral("FILE NAME ： ABC.CSV"));
        EXPECT_EQ(t[0].op.p1, QPointF(280, 30));
        EXPECT_EQ(t[0].op.font.face, QStringLiteral("ＭＳ 明朝"));
        EXPECT_EQ(t[0].op.font.size, 10);
        EXPECT_EQ(t[0].op.outlineRgb, platform::defaultPaletteRgb(platform::pal::Black));
        EXPECT_EQ(t[1].op.text, QStringLiteral("FILE NAME ：  ABC .CSV"));
        EXPECT_EQ(t[1].op.p1, QPointF(100, 50));
        // After drawing, the canvas keeps the line's font; it is not put back to the earlier one.
        EXPECT_EQ(c.state().font.size, 10);
    }
    // A flag of -1 does not count as on, and a name of blanks is treated like an empty one.
    for (const auto& [flag, name] : {std::pair{0, "ABC"}, {-1, "ABC"}, {1, "   "}, {1, ""}}) {
        platform::RecordingCanvas c;
        // Font and colour are set to values the line does not use, so a routine that prepared the
        // canvas before deciding to draw nothing would be noticed.
        c.setFont(QStringLiteral("ＭＳ ゴシック"), 7);
        c.setTextColour(platform::Colour::entry(platform::pal::Red));
        present::pages::drawFileNameLine(c, portrait, flag, name);
        EXPECT_TRUE(c.entries().empty());
        EXPECT_EQ(c.state().font.size, 7);
        EXPECT_EQ(c.state().font.face, QStringLiteral("ＭＳ ゴシック"));
        EXPECT_EQ(c.state().textColour, platform::Colour::entry(platform::pal::Red));
    }
}

TEST(TitleBlock, SizesAndCentredPositions)
{
    // A size the title window does not offer prints as its 18 does.
    const std::pair<const char*, double> printed[] = {{"18", 16.0},   {"16", 14.0},  {"14", 12.0},
                                                      {"16.0", 14.0}, {" 18", 16.0}, {"12", 16.0},
                                                      {"17.5", 16.0}, {"abc", 16.0}, {"0", 16.0}};
    // The printed size is 2 less than the chosen one. The text is read as a number, so "16.0" and
    // " 18" match, while "17.5" and "abc" match no offered size and print at 16.
    for (const auto& [text, size] : printed) EXPECT_EQ(present::pages::titleFontSize(text), size) << text;
    // Blank text is not a wrong size but no size, and it switches the title block off.
    for (const char* none : {"", "  "}) EXPECT_FALSE(present::pages::titleFontSize(none)) << none;

    // The page-3 preview row, portrait: centred on the sheet's middle.
    const present::pages::TitleBlockRow page3{
        present::pages::TitleBlockRow::Anchor::Centre, 510, 415, {8, 7, 6}, {17, 15, 13}};
    struct Case {
        std::string line1, line2, size;
        double x, y2, font;
    };
    const Case cases[] = {
        {"ABCDEFGHIJ", "あいう", "18", 470, 432, 16}, {"ABCDEFGHIJ", "あいう", "16", 475, 430, 14},
        {"ABCDEFGHIJ", "あいう", "14", 480, 428, 12}, {"ABCDEFG", "", "18", 482, 432, 16},
        {"   ABCDEFG", "", "18", 482, 432, 16},   // leading blanks printed, not counted
        {"ABCDEFG　　", "", "18", 482, 432, 16},  // trailing full-width blanks neither
    };
    // A centred line starts half its width before 510, taking 8, 7 or 6 pixels per character for
    // sizes 18, 16 and 14. Ten characters at size 18 give 510 - 10 * 8 / 2 = 470, at size 16 510 -
    // 35 = 475. The second line starts at the same x, lower by 17, 15 or 13.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line1 + "/" + k.size);
        platform::RecordingCanvas c;
        present::pages::drawTitleBlock(c, {k.line1, k.line2, k.size}, page3);
        const auto t = c.of(DrawOp::Kind::Text);
        // An empty second line leaves no mark.
        ASSERT_EQ(t.size(), k.line2.empty() ? 1u : 2u);
        EXPECT_DOUBLE_EQ(t[0].op.p1.x(), k.x);
        EXPECT_EQ(t[0].op.p1.y(), 415);
        if (t.size() == 2) {
            EXPECT_DOUBLE_EQ(t[1].op.p1.x(), k.x);
            EXPECT_EQ(t[1].op.p1.y(), k.y2);
        } else {
            // With an empty second line no text is recorded, but the current position still moves
            // down to where it would have stood, here 415 + 17 = 432.
            EXPECT_EQ(c.state().current.y(), 415 + k.y2 - 415);
        }
        EXPECT_EQ(t[0].op.font.size, k.font);
        // Trailing blanks, full-width ones included, are cut from the text itself, whereas leading
        // ones are printed.
        EXPECT_EQ(t[0].op.text.toStdString(), numeric::trimRight(k.line1));
    }
    // Landscape: the middle of (90..905) is not a whole pixel.
    {
        platform::RecordingCanvas c;
        const present::pages::TitleBlockRow wide{
            present::pages::TitleBlockRow::Anchor::Centre, 497.5, 435, {8, 7, 6}, {17, 15, 13}};
        present::pages::drawTitleBlock(c, {"AB", "", "18"}, wide);
        // 497.5 - 2 * 8 / 2 = 489.5: the half pixel is kept, not rounded away.
        EXPECT_DOUBLE_EQ(c.of(DrawOp::Kind::Text)[0].op.p1.x(), 489.5);
    }
    // Left-anchored paper row of page 1 (L = 5 lines above).
    {
        // A left-anchored row starts each line at its x of 400 whatever the length, so it needs no
        // character widths. The second line is 200 lower, as it would be for the other two sizes.
        platform::RecordingCanvas c({8000, 11000}, platform::Unit::ThousandthInch);
        const present::pages::TitleBlockRow page1{
            present::pages::TitleBlockRow::Anchor::Left, 400, 9500 + 60 * 5, {}, {200, 200, 200}};
        present::pages::drawTitleBlock(c, {"備考", "二行目", "14"}, page1);
        const auto t = c.of(DrawOp::Kind::Text);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].op.p1, QPointF(400, 9800));
        EXPECT_EQ(t[1].op.p1, QPointF(400, 10000));
    }
    // No size: nothing drawn, font untouched.
    platform::RecordingCanvas c;
    c.setFont(QStringLiteral("ＭＳ ゴシック"), 9);
    present::pages::drawTitleBlock(c, {"A", "B", ""}, page3);
    EXPECT_TRUE(c.entries().empty());
    EXPECT_EQ(c.state().font.size, 9);
}

TEST(TitleSideFile, TriplesLineCutAndReading)
{
    // The triples are not stored in page order: page 6 comes first, then 3, 4, 5, 1 and 2, and
    // from page 7 on the order is regular. Each page takes three fields in a row, so a first field
    // computed as page * 3 - 2 would be wrong for pages 1 to 6.
    const std::pair<int, int> firstField[] = {{6, 1},  {3, 4},  {4, 7},  {5, 10},  {1, 13}, {2, 16},
                                              {7, 19}, {8, 22}, {9, 25}, {10, 28}, {11, 31}};
    for (const auto& [page, field] : firstField) {
        const files::TitleTripleFields f = files::titleTripleFields(page);
        EXPECT_EQ(f.LINE1, field) << page;
        EXPECT_EQ(f.LINE2, field + 1) << page;
        EXPECT_EQ(f.FONT_SIZE, field + 2) << page;
    }
    // Page 12 has no triple, and field 0 says so, since real fields count from 1.
    EXPECT_EQ(files::titleTripleFields(12).LINE1, 0);

    // The text is cut at the line break. With false, the blanks before that break are kept; with
    // true, they go too, while leading blanks stay in both cases. Without a line break, trailing
    // blanks are dropped even with false.
    EXPECT_EQ(files::titleLine("  abc 　\r\nxyz", false), "  abc 　");
    EXPECT_EQ(files::titleLine("  abc 　\r\nxyz", true), "  abc");
    EXPECT_EQ(files::titleLine("abc　 ", false), "abc");

    QTemporaryDir dir;
    const std::filesystem::path hdi = dir.filePath("D.HDI").toStdString();
    // The file does not exist yet; reading it gives empty texts, not an error.
    EXPECT_TRUE(present::pages::readTitleTriple(nullptr, hdi, 4).line1.empty());
    // Fields 7 to 9 are page 4's triple in the table above. The comma in the title must come back
    // as part of the text and not split the field.
    ASSERT_TRUE(files::updateTitleFields(hdi, {{7, "Title, with comma"}, {8, "two"}, {9, "16"}}).write.ok);
    const present::pages::TitleTriple t = present::pages::readTitleTriple(nullptr, hdi, 4);
    EXPECT_EQ(t.line1, "Title, with comma");
    EXPECT_EQ(t.line2, "two");
    EXPECT_EQ(t.sizeText, "16");
    // Page 3 uses fields 4 to 6, which were not written, so a neighbouring page's title must not
    // show up here.
    EXPECT_TRUE(present::pages::readTitleTriple(nullptr, hdi, 3).line1.empty());
}

TEST(MainDivisions, ReadAgainFromTheSettingsFile)
{
    QTemporaryDir dir;
    records::Session s;
    s.data.DATA_BASE_PATH = dir.filePath("D").toStdString();
    // Without a settings file there is no value, which a caller can tell apart from divisions that
    // were read.
    EXPECT_EQ(present::pages::mainDivisionsReadAgain(s), std::nullopt);  // no file

    files::SettingsFields f{};
    f[files::VscField::MAIN_DIVISIONS] = "8";
    ASSERT_TRUE(files::writeSettingsFile(s.vscPath(), f).ok);
    // The value comes back as the text that was stored, not as a number, and it is found without
    // the session being told of the new file.
    EXPECT_EQ(present::pages::mainDivisionsReadAgain(s), "8");
}
