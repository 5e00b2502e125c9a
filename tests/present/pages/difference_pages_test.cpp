// The precision page and the difference-plot page, on a recording canvas
// through both device rows: where the plot, its labels and the page texts
// stand, and what a drawing leaves behind.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/page_labels.h"
#include "present/pages/page_slots.h"
#include "present/pages/report_pages.h"
#include "core/records/session.h"
#include "support/app_environment.h"
#include "support/app_fixture.h"
#include "support/recorded_canvas.h"
#include "support/session_builder.h"

using platform::DrawOp;
using present::pages::Medium;

namespace {

using namespace korvel::testing;

// A data set whose side files live in a folder of its own.
struct Fixture : PresetSession {
    explicit Fixture(const Pairs& pairs) : PresetSession(presets::differencePage, pairs) {}
};

// Pairs with the means and differences of the worked points.
const std::vector<std::array<double, 2>> kPoints{
    {66.25, 53.75},      // mean 60, difference 12.5
    {135, 85},           // mean 110, difference 50
    {35.0625, 34.9375},  // mean 35, difference 0.125
    {9.9375, 10.0625},   // mean 10, difference -0.125
};

// The device is built anew from s.report on each call, so the tests set ORIENTATION, PAGE_SCALE
// and the other report fields first and ask for the row afterwards.
present::pages::PageDevice row(int page, Medium m, const records::Session& s)
{
    return present::pages::pageDevice(page, m, s.report);
}

}  // namespace

// Every page's X label row: one shift for all labels, chosen by the
// minimum's field, the labels every `every` divisions, none without fields.
TEST(PageLabels, XLabelRowShiftsAllLabelsByTheMinimumsPoint)
{
    // With four divisions the box width of 400 gives 100 per division, which is the 100.0 * k in
    // the expected x below.
    const present::plot::PlotBox box{100, 50, 500, 450};
    // In order: the font size, the left shift when the minimum has a point, the shift when it has
    // none, and the drop below the box bottom. The checks below read back the same 12, 30 or 20,
    // and 9.
    const present::pages::XLabelRow place{12, 30, 20, 9};
    const auto fields = [](std::vector<const char*> texts) {
        std::vector<QString> out;
        for (const char* t : texts) out.push_back(present::pages::labelField(t));
        return out;
    };
    struct Case {
        const char* what;
        std::vector<QString> fields;
        int every;
        std::vector<int> drawn;  // divisions that get a label
        double shift;
    };
    // The second case has a point in a later label and still expects 20, so a shift taken from
    // each label by itself would fail. Label 0 stands at 100 - 30 = 70 in the first case and at 80
    // in the others that draw it.
    const Case cases[] = {
        {"point in the minimum", fields({"0.5", "1", "2", "3", "4"}), 1, {0, 1, 2, 3, 4}, 30},
        {"no point in the minimum", fields({"0", "1.5", "2", "3", "4"}), 1, {0, 1, 2, 3, 4}, 20},
        {"every second division", fields({"0", "1", "2", "3", "4"}), 2, {0, 2, 4}, 20},
        {"no labels", fields({"0", "1", "2", "3", "4"}), 0, {}, 20},
        {"no fields", {}, 1, {}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RecordingCanvas canvas({1018, 740}, platform::Unit::Pixel);
        present::pages::drawXLabelRow(canvas, box, 4, c.every, c.fields, place);
        const auto texts = canvas.of(DrawOp::Kind::Text);
        // The loop indexes c.drawn by the number of the drawn text, so a differing count has to
        // end the test here.
        ASSERT_EQ(texts.size(), c.drawn.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int k = c.drawn[i];
            EXPECT_EQ(texts[i].op.text, c.fields[std::size_t(k)]);
            EXPECT_DOUBLE_EQ(texts[i].op.p1.x(), box.left + 100.0 * k - c.shift);
            EXPECT_DOUBLE_EQ(texts[i].op.p1.y(), box.bottom + 9);
            EXPECT_EQ(texts[i].state.font.size, 12);
        }
    }
}

TEST(PageLabels, FieldsSetsAndDifferenceTexts)
{
    // A field is the trimmed text, right-aligned to 20 characters: 4 characters of "12.5" get 16
    // blanks in front. Longer text keeps its last 20 characters, so the 26 letters lose a to f,
    // and blank text gives an empty field rather than 20 spaces.
    EXPECT_EQ(present::pages::labelField("  12.5 "), QString(16, ' ') + "12.5");
    EXPECT_EQ(present::pages::labelField("abcdefghijklmnopqrstuvwxyz"), QString("ghijklmnopqrstuvwxyz"));
    EXPECT_TRUE(present::pages::labelField("   ").isEmpty());

    // divisions 4..10 at full size, half size and any other scale
    const int full[] = {1, 1, 2, 2, 2, 2, 2}, half[] = {2, 2, 3, 3, 4, 4, 5}, both[] = {2, 2, 6, 6, 4, 4, 10};
    // The tables start at n = 4, hence the index n - 4. Each entry for the other scales is the
    // least common multiple of the full-size and half-size steps: n = 6 has 2 and 3, so 6, and n =
    // 10 has 2 and 5, so 10. Changing one of the first two tables therefore affects the third.
    for (int n = 4; n <= 10; ++n) {
        EXPECT_EQ(present::pages::xLabelEvery(n, 1), full[n - 4]);
        EXPECT_EQ(present::pages::xLabelEvery(n, 2), half[n - 4]);
        EXPECT_EQ(present::pages::xLabelEvery(n, 0), both[n - 4]);
    }
    // Division counts outside 4..10 give 0, the value that makes drawXLabelRow draw no labels.
    EXPECT_EQ(present::pages::xLabelEvery(3, 1), 0);
    EXPECT_EQ(present::pages::xLabelEvery(11, 1), 0);

    struct Case {
        const char *min, *max;
        int n, d;
        std::vector<const char*> want;  // trimmed, k = 0..n
    };
    // Label k is min + k * (max - min) / n, rounded to d places. The last row has a step of 2.004,
    // so k = 3 is 18.352 and shows 18.4, while a step rounded to 2.0 first would show 18.3. In the
    // rows from 0.7 and 0.3, 0.95 becomes 1.0 but 0.55 becomes 0.5, so neither decimal half-up nor
    // half-even rounding reproduces the texts.
    const Case cases[] = {
        {"0", "100", 5, 0, {"0", "20", "40", "60", "80", "100"}},
        {"10.0", "20.0", 6, 1, {"10.0", "11.7", "13.3", "15.0", "16.7", "18.3", "20.0"}},
        {"0", "10", 4, 0, {"0", "3", "5", "8", "10"}},
        {"0.7", "1.7", 4, 1, {"0.7", "1.0", "1.2", "1.5", "1.7"}},
        {"0.3", "1.3", 4, 1, {"0.3", "0.5", "0.8", "1.0", "1.3"}},
        {"12.34", "22.36", 5, 1, {"12.3", "14.3", "16.3", "18.4", "20.4", "22.4"}},
    };
    for (const Case& c : cases) {
        const auto t = present::pages::diffXLabelTexts(c.min, c.max, c.n, c.d);
        ASSERT_EQ(t.size(), c.want.size()) << c.min;
        for (std::size_t k = 0; k < t.size(); ++k) {
            EXPECT_EQ(t[k].trimmed(), QString(c.want[k])) << c.min << ".." << c.max << " k " << k;
            EXPECT_EQ(t[k].size(), 20);
        }
    }
    // On paper this label is -0.6 + 3 * 0.2 = 0, yet the expected text keeps the minus sign.
    // Normalising a negative zero in the formatter would change the printed label.
    EXPECT_EQ(present::pages::diffXLabelTexts("-0.6", "0.2", 4, 1)[3].trimmed(), QString("-0.0"));
}

TEST(Page2, PreviewPanelAtTheWorkedPositions)
{
    Fixture f(kPoints);
    auto c = pageRecorder(Medium::Preview);
    present::pages::pageSlot(2)->draw(c, row(2, Medium::Preview, f.s), f.s);

    EXPECT_TRUE(hasExactLine(c, 400, 412, 690, 412, 0));  // zero line, thin
    bool frame = false;
    for (const auto& e : c.of(DrawOp::Kind::Box))
        frame = frame || (e.op.p1 == QPointF(400, 332) && e.op.p2 == QPointF(690, 492) && e.op.width == 2);
    EXPECT_TRUE(frame);
    // A division is 290 / 4 = 72.5 wide, so the inner ticks fall at 472.5, 545 and 617.5 and are
    // cut down to whole pixels. The second line of each pair is the small cross mark on the zero
    // line, from 410 to 414.
    for (const double x : {472, 545, 617}) {
        EXPECT_TRUE(hasExactLine(c, x, 492, x, 488)) << x;
        EXPECT_TRUE(hasExactLine(c, x, 410, x, 414)) << x;
    }
    // 4 divisions: grid and marks at every division, three each side.
    const std::vector<double> grid = yOfLinesFrom(c, 400, 690, platform::pal::Silver);
    // The half height is 80, so a division is 20. The expected order runs outward above the zero
    // line first and then below it, and comparing vectors makes that order part of the check.
    EXPECT_EQ(grid, (std::vector<double>{392, 372, 352, 432, 452, 472}));
    const std::vector<double> marks = yOfLinesFrom(c, 400, 403, platform::pal::Black);
    EXPECT_EQ(marks, (std::vector<double>{392, 372, 352, 432, 452, 472}));

    std::vector<QPointF> centres;
    for (const auto& e : c.of(DrawOp::Kind::FillCircle)) centres.push_back(e.op.p1);
    // The half range of 50 covers 80 pixels, or 1.6 per unit: difference 12.5 is 20 above the zero
    // line at 412. The offset is floored before it is subtracted, so +0.125 (0.2 pixels) stays at
    // 412 while -0.125 (-0.2, floored to -1) lands on 413. Rounding to nearest would put both on
    // 412.
    EXPECT_EQ(centres, (std::vector<QPointF>{{545, 392}, {690, 332}, {472, 412}, {400, 413}}));

    // X labels from 10..110 in four: shift 115 without a point, at bottom + 9.
    const double xs[] = {285, 357.5, 430, 502.5, 575};
    const char* texts[] = {"10", "35", "60", "85", "110"};
    // Unlike the ticks, label positions keep their fraction: 400 - 115 + 72.5 = 357.5.
    for (int k = 0; k < 5; ++k) {
        const auto at = textsTrimmed(c, texts[k]);
        ASSERT_FALSE(at.empty()) << texts[k];
        EXPECT_EQ(at.front(), QPointF(xs[k], 501)) << texts[k];
    }
    // Y labels every division of 4: x = 318, y = 327 + 20 i.
    const char* ylabels[] = {"50", "38", "25", "13", "0", "-13", "-25", "-38", "-50"};
    // Nine labels cover four divisions on both sides of zero. The half values round away from
    // zero: 37.5 shows 38 and -12.5 shows -13.
    for (int i = 0; i < 9; ++i) {
        const auto at = textsTrimmed(c, ylabels[i]);
        ASSERT_FALSE(at.empty()) << ylabels[i];
        EXPECT_EQ(at.back(), QPointF(318, 327 + 20 * i)) << ylabels[i];
    }
    // The page writes the guides and the outlier count.
    EXPECT_EQ(f.s.graphWindow.DIFF_X_MAX_GUIDE, 110);
    EXPECT_EQ(f.s.graphWindow.DIFF_Y_MAX_GUIDE, 50);
    EXPECT_EQ(f.s.outliers.GRAPH_OUTLIERS_FOUND, 0);
    EXPECT_EQ(f.s.report.PAGE_FRAME_LEFT, 270);
    // PAIR_DIFF counts from 1 with slot 0 unused, so index 2 is the second pair, 135 - 85.
    EXPECT_DOUBLE_EQ(f.s.stats.PAIR_DIFF[2], 50);
}

TEST(Page2, YMarksByDivisionsAndStep)
{
    struct Case {
        const char *divisions, *step;
        std::vector<double> marks;
    };
    // The half range is divisions times step, and n divisions give n - 1 marks on each side. For 6
    // the offsets are multiples of 13.33, floored: 412 - 13 = 399 above and 412 + 14 = 426 below.
    // For step 0.1, 3 * 0.1 / 0.4 * 80 comes to just over 60 in double, which floors to 60 above
    // (352) but to -61 below (473).
    const Case cases[] = {
        {"6", "1", {399, 386, 372, 359, 346, 426, 439, 452, 466, 479}},
        {"10", "5", {404, 396, 388, 380, 372, 364, 356, 348, 340, 420, 428, 436, 444, 452, 460, 468, 476, 484}},
        {"4", "0.1", {392, 372, 352, 432, 452, 473}},  // the floor in double
        {"4", "0", {412, 412, 412, 412, 412, 412}},    // no half range: on the zero line
    };
    for (const Case& k : cases) {
        // Drawing writes results back into the session, so each case starts from a fresh one.
        Fixture f(kPoints);
        f.s.report.PRINT_DIFF_Y_DIVISIONS = k.divisions;
        f.s.report.PRINT_DIFF_Y_STEP = k.step;
        auto c = pageRecorder(Medium::Preview);
        present::pages::pageSlot(2)->draw(c, row(2, Medium::Preview, f.s), f.s);
        EXPECT_EQ(yOfLinesFrom(c, 400, 403, platform::pal::Black), k.marks) << k.divisions << " / " << k.step;
    }
}

TEST(Page2, ReportVerdictAndOutlierNoteOnBothRows)
{
    // Eleven small differences and many large ones: outliers against 4 m4.
    std::vector<std::array<double, 2>> pairs;
    for (int i = 0; i < 20; ++i) pairs.push_back({20.0 + i, 20.0 + i});
    // These two are the only pairs with a nonzero difference, 20 and 30. Indexes 2 and 16 count
    // from 0, and the page names them as samples 3 and 17.
    pairs[2] = {30, 10};
    pairs[16] = {50, 20};
    for (const Medium m : {Medium::Preview, Medium::Paper}) {
        Fixture f(pairs);
        auto c = pageRecorder(m);
        present::pages::pageSlot(2)->draw(c, row(2, m, f.s), f.s);
        const bool p = m == Medium::Preview;
        EXPECT_EQ(f.s.outliers.GRAPH_OUTLIERS_FOUND, 2);
        const auto count = textAt(c, QStringLiteral("外れ値があります ( 2 例 ) ："));
        // The position is dereferenced next, so a missing note has to stop the test first.
        ASSERT_TRUE(count);
        EXPECT_EQ(*count, p ? QPointF(332, 275) : QPointF(62, 422));
        EXPECT_EQ(textAt(c, "Sample No. :"), p ? QPointF(332, 289) : QPointF(62, 442));
        // The sample numbers advance by a fixed column, 30 in the preview (412 to 442) and 55 on
        // paper (177 to 232).
        EXPECT_EQ(textAt(c, "3"), p ? QPointF(412, 289) : QPointF(177, 442));
        EXPECT_EQ(textAt(c, "17"), p ? QPointF(442, 289) : QPointF(232, 442));
        // The note's red sample marker.
        bool red = false;
        for (const auto& e : c.of(DrawOp::Kind::FillCircle))
            red = red ||
                  (e.op.p1 == (p ? QPointF(320, 279) : QPointF(50, 430)) && e.op.fill.index() == platform::pal::Red);
        EXPECT_TRUE(red);

        // Report rows: label and value.
        if (p) {
            // The preview draws label and value as one string, while paper draws them as two texts
            // at x 135 and 355. The leading blanks are part of the drawn string and must match
            // exactly.
            EXPECT_EQ(textAt(c, QString(18, ' ') + "試料数 ： 20"), QPointF(320, 69));
            EXPECT_EQ(textAt(c, QString(2, ' ') + "許容誤差限界値(SDw／2) ： 0.2"), QPointF(320, 237));
        } else {
            EXPECT_EQ(textAt(c, QString(17, ' ') + "試料数"), QPointF(135, 130));
            EXPECT_EQ(textAt(c, "： 20"), QPointF(355, 130));
            EXPECT_EQ(textAt(c, "： 0.2"), QPointF(355, 370));
        }
        // sigma = R4(sqrt(S4 / n)) = R4(sqrt(850 / 20)) > 0.2: red verdict.
        const QString bad = p ? QStringLiteral("***  精密さは信頼できません！ ***")
                              : QStringLiteral("  ***  精密さは信頼できません！ ***");
        EXPECT_EQ(textAt(c, bad), p ? QPointF(320, 251) : QPointF(135, 396));
        // The position check above already requires the verdict to be drawn, so this loop cannot
        // pass merely by finding nothing. The mask drops the alpha byte of the colour.
        for (const auto& e : c.of(DrawOp::Kind::Text))
            if (e.op.text == bad) {
                EXPECT_EQ(e.op.outlineRgb & 0xFFFFFF, 0xFF0000u);
            }
    }
}

TEST(Page2, VerdictIsBlueBelowTheLimitOnly)
{
    // An empty colour means that no verdict may be drawn at all, which is expected for limit 0 and
    // for mode 0.
    struct Case {
        const char* limit;
        int mode;
        std::optional<QRgb> colour;
        const char* sigma = "0.1803";
    };
    // sigma of (10.0, 10.2), (20.0, 19.7) is sqrt(0.0325) = 0.18028, shown
    // 0.1803: the verdict judges sigma itself, and beside the limit 0.1803,
    // which it lies below, sigma is shown 0.18028.
    const Case cases[] = {{"0.2", 1, 0x0000FF},
                          {"0.1803", 1, 0x0000FF, "0.18028"},
                          {"0.18027", 1, 0xFF0000},
                          {"0.1", 1, 0xFF0000},
                          {"0", 1, {}},
                          {"0.2", 0, {}}};
    for (const Case& k : cases) {
        Fixture f({{10.0, 10.2}, {20.0, 19.7}});
        f.s.report.PRINT_PRECISION_LIMIT = k.limit;
        f.s.graphWindow.PRECISION_MODE = k.mode;
        auto c = pageRecorder(Medium::Preview);
        present::pages::pageSlot(2)->draw(c, row(2, Medium::Preview, f.s), f.s);
        // This stays empty when no verdict text is found, so a single comparison covers both the
        // colour and the absence.
        std::optional<QRgb> got;
        for (const auto& e : c.of(DrawOp::Kind::Text))
            if (e.op.text.contains(QStringLiteral("精密さは信頼"))) got = e.op.outlineRgb & 0xFFFFFF;
        EXPECT_EQ(got, k.colour) << k.limit << " mode " << k.mode;
        // The sigma row and the X2 range are expected in all cases, including those without a
        // verdict. The range is written with six decimals whatever the input had.
        EXPECT_TRUE(textAt(c, QString(5, ' ') + "標準偏差(精密度:σ) ： " + k.sigma));
        EXPECT_TRUE(textAt(c, QString(14, ' ') + "Ｘ２の範囲 ： 10.200000 ～ 19.700000"));
    }
}

TEST(Page2, PaperRowPositions)
{
    Fixture f(kPoints);
    f.s.report.PRINT_DIFF_X_DIVISIONS = "6";
    f.s.report.PRINT_DIFF_Y_DIVISIONS = "6";
    f.s.report.PRINT_DIFF_Y_STEP = "1";
    f.s.report.PRINT_FILE_NAME = 1;
    f.s.data.DECIMAL_PLACES = 1;
    auto c = pageRecorder(Medium::Paper);
    present::pages::pageSlot(2)->draw(c, row(2, Medium::Paper, f.s), f.s);
    EXPECT_TRUE(hasExactLine(c, 220, 750, 700, 750, 1));
    // 6 divisions on a 160 half height: marks 26/27 and 53/54 from the zero
    // line, the grid at the even ones.
    const std::vector<double> grid = yOfLinesFrom(c, 220, 700, platform::pal::Silver);
    // The marks are 160 / 6 = 26.67 apart, and their offsets are floored before subtraction: the
    // second is 750 - 53 = 697 above and 750 + 54 = 804 below. The grid takes the second and
    // fourth of each side.
    EXPECT_EQ(grid, (std::vector<double>{697, 644, 804, 857}));
    const std::vector<double> marks = yOfLinesFrom(c, 220, 224, platform::pal::Black);
    EXPECT_EQ(marks, (std::vector<double>{724, 697, 670, 644, 617, 777, 804, 830, 857, 884}));
    // X labels every second of six: shift 127 with a point, at bottom + 9.
    for (const double x : {93.0, 253.0, 413.0, 573.0}) {
        // A division is 480 / 6 = 80 wide, so labels at every second one are 160 apart, starting
        // from 220 - 127 = 93. DECIMAL_PLACES = 1 is what puts the point into the minimum.
        bool found = false;
        for (const auto& e : c.of(DrawOp::Kind::Text)) found = found || e.op.p1 == QPointF(x, 919);
        EXPECT_TRUE(found) << x;
    }
    // The subscripts in the blank between Ｓ (Ｖ) and ")", the hat over σ:
    // 12-point labels of 1/12-inch columns from x 135 put the blank in
    // column 22 and σ in columns 21 and 22; a 10-point "E" is 5/72 inch wide.
    const double column = 100.0 / 12, eWidth = 100.0 * 5 / 72;
    EXPECT_EQ(textAt(c, "E"), QPointF(319, 314));
    EXPECT_EQ(textAt(c, "^"), QPointF(310, 350));
    // Column 22 runs from 318.33 to 326.67 and the "E" from 319 to 325.94, leaving less than one
    // unit on either side. Changing the label's font, its start or its padding moves the blank
    // away from the subscript.
    EXPECT_GE(319, 135 + 22 * column);
    EXPECT_LE(319 + eWidth, 135 + 23 * column);
    EXPECT_NEAR(310, 135 + 21 * column, 1);
    EXPECT_TRUE(hasExactLine(c, 665, 945, 674, 945));
    EXPECT_EQ(textAt(c, "ⅰ番目試料の平均値（Ｘi）"), QPointF(523, 946));
    EXPECT_EQ(textAt(c, "差 の プ ロ ッ ト"), QPointF(383, 965));
    EXPECT_EQ(textAt(c, "FILE NAME ： SAMPLE1.CSV"), QPointF(10, 5));
    // Title left of the bottom Y label "-3.0" (4 bytes trimmed).
    EXPECT_EQ(textAt(c, "差(Ｘ１－Ｘ２)"), QPointF(220 - 48 - 30, 910 - 80 - 20));
}

TEST(Page3, BoxesByOrientationAndScale)
{
    struct Case {
        Medium m;
        int orientation, scale;
        double l, t, r, b;
    };
    // The half-size boxes are not the full ones halved: the preview goes from 290 by 160 to 190 by
    // 110, and paper from 460 by 300 to 340 by 220 or, in orientation 2, to 300 by 200. Each
    // combination therefore needs its own row.
    const Case cases[] = {
        {Medium::Preview, 1, 1, 400, 195, 690, 355}, {Medium::Preview, 1, 2, 440, 215, 630, 325},
        {Medium::Preview, 2, 1, 380, 215, 670, 375}, {Medium::Preview, 2, 2, 410, 215, 600, 325},
        {Medium::Paper, 1, 1, 230, 360, 690, 660},   {Medium::Paper, 1, 2, 260, 404, 600, 624},
        {Medium::Paper, 2, 1, 380, 230, 840, 530},   {Medium::Paper, 2, 2, 450, 320, 750, 520},
    };
    for (const Case& k : cases) {
        Fixture f(kPoints);
        f.s.report.ORIENTATION = k.orientation;
        f.s.report.PAGE_SCALE = k.scale;
        auto c = pageRecorder(k.m);
        present::pages::pageSlot(3)->draw(c, row(3, k.m, f.s), f.s);
        bool frame = false;
        for (const auto& e : c.of(DrawOp::Kind::Box))
            frame = frame || (e.op.p1 == QPointF(k.l, k.t) && e.op.p2 == QPointF(k.r, k.b));
        EXPECT_TRUE(frame) << k.l << "," << k.t;
        // The Y axis is symmetric about zero, so the zero line lies at half the box height in all
        // layouts.
        EXPECT_TRUE(hasExactLine(c, k.l, k.t + (k.b - k.t) / 2, k.r, k.t + (k.b - k.t) / 2)) << k.l;
    }
}

TEST(Page3, TicksLabelsAndPointsOfThePaperRow)
{
    // The half range is 8 * 1.25 = 10 on 150 units, so 15 per unit around y = 510, and X has 460 /
    // 200 = 2.3 per unit. The pair (101, 99) has mean 100 and difference 2, which gives (460,
    // 480). The pair (205, 195) falls exactly on the top right corner and must still be drawn.
    Fixture f({{300, 300}, {101, 99}, {105.5, 94.5}, {99.5, 100.5}, {-1, 1}, {205, 195}});
    f.s.report.PRINT_DIFF_X_MIN = "0";
    f.s.report.PRINT_DIFF_X_MAX = "200";
    f.s.report.PRINT_DIFF_Y_DIVISIONS = "8";
    f.s.report.PRINT_DIFF_Y_STEP = "1.25";
    auto c = pageRecorder(Medium::Paper);
    present::pages::pageSlot(3)->draw(c, row(3, Medium::Paper, f.s), f.s);
    for (const double x : {345, 460, 575}) EXPECT_TRUE(hasExactLine(c, x, 660, x, 656, 1)) << x;
    // The Y labels of 8 divisions: every fourth, x = 135, from 354 down to 654.
    const auto& c0 = c;
    const char* ys[] = {"10", "5", "0", "-5", "-10"};
    const double yAt[] = {354, 429, 504, 579, 654};
    // Every fourth of the 18.75 high divisions makes 75 between labels, and the first stands 6
    // above the box top at 360.
    for (int i = 0; i < 5; ++i) {
        const auto at = textsTrimmed(c0, ys[i]);
        ASSERT_FALSE(at.empty()) << ys[i];
        EXPECT_EQ(at.back(), QPointF(135, yAt[i])) << ys[i];
    }
    // Points: a centre outside the box is skipped (mean 300; difference 11
    // above the top), one on an edge drawn whole (mean 0, mean 200).
    std::vector<QPointF> centres;
    for (const auto& e : c0.of(DrawOp::Kind::FillCircle)) centres.push_back(e.op.p1);
    EXPECT_EQ(centres, (std::vector<QPointF>{{460, 480}, {460, 525}, {230, 540}, {690, 360}}));
}

TEST(Page3, HalfSizePaperThinsOddYTicks)
{
    Fixture f(kPoints);
    f.s.report.PRINT_DIFF_Y_DIVISIONS = "6";
    f.s.report.PRINT_DIFF_Y_STEP = "1";
    for (const int scale : {1, 2}) {
        // The scale has to change before row() is called, because the box and the thinning depend
        // on the device made from it.
        f.s.report.PAGE_SCALE = scale;
        auto c = pageRecorder(Medium::Paper);
        const auto dev = row(3, Medium::Paper, f.s);
        present::pages::pageSlot(3)->draw(c, dev, f.s);
        const double left = scale == 1 ? 230 : 260;
        // Six divisions give five marks on each side, 10 in all. At half size the odd ones are
        // left out, leaving the second and fourth of each side, 4 in all.
        EXPECT_EQ(yOfLinesFrom(c, left, left + 3, platform::pal::Black).size(), scale == 1 ? 10u : 4u);
    }
}

TEST(Page3, MiddleTickAndAxisTitleOfThePreview)
{
    Fixture f(kPoints);
    f.s.report.PRINT_DIFF_X_MIN = "0.2";
    f.s.report.PRINT_DIFF_X_MAX = "0.8";
    f.s.report.PRINT_DIFF_X_DIVISIONS = "6";
    f.s.data.DECIMAL_PLACES = 1;
    auto c = pageRecorder(Medium::Preview);
    present::pages::pageSlot(3)->draw(c, row(3, Medium::Preview, f.s), f.s);
    // (0.5 - 0.2) / 0.6 comes to just under a half in double: 544, not 545.
    EXPECT_TRUE(hasExactLine(c, 544, 355, 544, 351));
    // This rejects a tick placed by halving the box width, which would give 545.
    EXPECT_FALSE(hasExactLine(c, 545, 355, 545, 351));
    // Top Y label "50.0" is 4 bytes trimmed: 400 - 48 - 20, mid + 35.
    EXPECT_EQ(textAt(c, "差(Ｘ1-Ｘ2)"), QPointF(332, 310));
    // The mode selects the wording of the axis title: Ｘ1-Ｘ2 above with the preset's mode, Ｘ－Ｙ with
    // mode 0.
    f.s.graphWindow.PRECISION_MODE = 0;
    auto c2 = pageRecorder(Medium::Paper);
    present::pages::pageSlot(3)->draw(c2, row(3, Medium::Paper, f.s), f.s);
    // Bottom label "-50.0" 5 bytes at 10 points: 230 - 50 - 40, mid + 35.
    EXPECT_EQ(textAt(c2, "差(Ｘ－Ｙ)"), QPointF(140, 545));
}

TEST(Page3, TitleOnlyDrawsTheTitlesAndWritesNothingOfThePlot)
{
    for (const Medium m : {Medium::Preview, Medium::Paper}) {
        Fixture f(kPoints);
        f.s.report.TITLE_ONLY = 1;
        f.s.report.PRINT_FILE_NAME = 1;
        // A marker value: a full drawing would overwrite this guide with the plot's maximum, so
        // finding 7 afterwards shows that the plot part was skipped.
        f.s.graphWindow.DIFF_X_MAX_GUIDE = 7;
        // The titles and the settings go to the side files after the session was built, so the
        // texts and MAIN_DIVISIONS checked below can come only from the drawing reading those
        // files.
        ASSERT_TRUE(files::updateTitleFields(f.s.hdiPath(), {{4, "ABCDEFGHIJ"}, {5, "xy"}, {6, "18"}}).write.ok);
        files::SettingsFields vsc{};
        vsc[files::VscField::MAIN_DIVISIONS] = "8";
        ASSERT_TRUE(files::writeSettingsFile(f.s.vscPath(), vsc).ok);
        auto c = pageRecorder(m);
        present::pages::pageSlot(3)->draw(c, row(3, m, f.s), f.s);
        EXPECT_EQ(f.s.graphWindow.DIFF_X_MAX_GUIDE, 7);
        // Only the unused slot 0 is there, so no differences were computed.
        EXPECT_EQ(f.s.stats.PAIR_DIFF.size(), 1u);
        EXPECT_EQ(f.s.settings.MAIN_DIVISIONS, "8");
        EXPECT_TRUE(c.of(DrawOp::Kind::FillCircle).empty());
        const bool p = m == Medium::Preview;
        // Centred on the sheet (preview) or at 435 (paper), below the box.
        EXPECT_EQ(textAt(c, "ABCDEFGHIJ"), p ? QPointF(510 - 5 * 8, 415) : QPointF(435 - 5 * 12, 740));
        // The second line starts at the x of the first, 510 - 40 = 470 or 435 - 60 = 375, and is
        // not centred by its own length.
        EXPECT_EQ(textAt(c, "xy"), p ? QPointF(470, 432) : QPointF(375, 762));
        // PRINT_FILE_NAME is set for both media, but in title-only mode the file name is expected
        // in the preview alone.
        EXPECT_EQ(textAt(c, "FILE NAME ： SAMPLE1.CSV").has_value(), p);
    }
}

TEST(DifferencePages, ReducedPathRewritesFlagsAndAllPairsPathLeavesThem)
{
    for (const bool removed : {false, true}) {
        Fixture f({{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 1}});
        f.s.stats.LS_SYX_UNAVAILABLE = true;
        f.s.stats.DEMING_SYX_UNAVAILABLE = true;
        f.s.outliers.GRAPH_OUTLIERS_REMOVED = removed;
        f.s.outliers.GRAPH_OUTLIER_COUNT = 1;
        // The list counts from 1 like PAIR_DIFF: slot 0 is a filler, and the single entry names
        // sample 5. With it removed, four pairs remain and PAIR_DIFF has 4 + 1 = 5 entries instead
        // of 6.
        f.s.outliers.GRAPH_OUTLIER_LIST = {0, 5};
        auto c = pageRecorder(Medium::Preview);
        present::pages::pageSlot(3)->draw(c, row(3, Medium::Preview, f.s), f.s);
        // Both flags start as true. The reduced path recomputes them to false, while the path over
        // all pairs must leave them as they were.
        EXPECT_EQ(f.s.stats.LS_SYX_UNAVAILABLE, !removed);
        EXPECT_EQ(f.s.stats.DEMING_SYX_UNAVAILABLE, !removed);
        EXPECT_EQ(f.s.stats.PAIR_DIFF.size(), removed ? 5u : 6u);
    }
}

TEST(DifferencePages, DegenerateDataDrawWithoutThrowing)
{
    struct Case {
        const char* what;
        std::vector<std::array<double, 2>> pairs;
        const char *xMin, *xMax, *xDiv, *yDiv, *step;
        int decimals;
    };
    // These inputs aim at divisions by a zero range or a zero count, at conversions of empty text,
    // and at overflow: the difference of the last case is 2e300, whose square is infinite in
    // double.
    const Case cases[] = {
        {"no pairs", {}, "0", "10", "4", "4", "1", 0},
        {"zero X range", {{1, 2}, {3, 3}}, "5", "5", "4", "4", "1", 0},
        {"no X divisions", {{1, 2}, {3, 3}}, "0", "10", "0", "4", "1", 0},
        {"empty copies", {{1, 2}, {3, 3}}, "", "", "", "", "", 0},
        {"decimals without a picture", {{1, 2}, {3, 3}}, "0", "10", "4", "4", "1", 7},
        {"huge values", {{1e300, -1e300}, {3, 3}}, "0", "10", "4", "4", "1", 0},
    };
    for (const Case& k : cases) {
        for (const int page : {2, 3}) {
            for (const Medium m : {Medium::Preview, Medium::Paper}) {
                Fixture f(k.pairs);
                f.s.report.PRINT_DIFF_X_MIN = k.xMin;
                f.s.report.PRINT_DIFF_X_MAX = k.xMax;
                f.s.report.PRINT_DIFF_X_DIVISIONS = k.xDiv;
                f.s.report.PRINT_DIFF_Y_DIVISIONS = k.yDiv;
                f.s.report.PRINT_DIFF_Y_STEP = k.step;
                f.s.data.DECIMAL_PLACES = k.decimals;
                f.s.graphWindow.DIFF_X_MAX_GUIDE = 3;
                auto c = pageRecorder(m);
                const auto draw = present::pages::pageSlot(page)->draw;
                ASSERT_TRUE(draw);
                EXPECT_NO_THROW(draw(c, row(page, m, f.s), f.s)) << k.what << " page " << page;
                // Without pairs, or with 7 decimals, the drawing must end before it writes the
                // guides, so the 3 set above survives. For the other cases the guide's value is
                // left unchecked.
                if (k.pairs.empty() || k.decimals > 4) {
                    EXPECT_EQ(f.s.graphWindow.DIFF_X_MAX_GUIDE, 3) << k.what;
                }
            }
        }
    }
}
