// The per-sample table and the results text as composed and drawn.
#include <gtest/gtest.h>

#include <string>

#include "core/numeric/cp932.h"
#include "platform/canvas.h"
#include "present/plot/calc_text.h"
#include "present/plot/update_hint.h"
#include "core/stats/stats.h"
#include "support/app_fixture.h"

namespace {

using platform::DrawOp;
using platform::RecordingCanvas;

// n must not be negative: the cast would turn -1 into a huge length, and the string constructor
// would throw.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The harness is a member, so it is built before SetUp calls app() and lasts until the test body
// is done. The tests draw on a RecordingCanvas and read back the operations it kept.
class CalcText : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    void SetUp() override { korvel::testing::app(); }
};

// A row is the label, then count, maximum, minimum, mean and standard deviation. For 1, 2, 3, 4
// the squares about 2.5 sum to 5, and sqrt(5 / 3) = 1.2910.
TEST_F(CalcText, SampleRowPictures)
{
    const std::vector<double> x{1, 2, 3, 4};
    const std::string row = present::plot::sampleRowText("  X-axis   ", stats::describe(x));
    EXPECT_EQ(row, "  X-axis   " + blanks(6) + "4" + blanks(3) + blanks(6) + "4.0000" + blanks(3) + blanks(6) +
                       "1.0000" + blanks(3) + blanks(6) + "2.5000" + blanks(3) + blanks(6) + "1.2910");
    // 11 for the label, 7 for the count, four fields of 12 and four gaps of 3: 11 + 7 + 48 + 12 =
    // 78.
    EXPECT_EQ(row.size(), 78u);

    // one value: sd 0; negative values carry their sign; no values: the label alone
    const std::vector<double> one{-12.5};
    // "-12.5000" has 8 characters, so 4 blanks fill its 12 places; the sign takes a place of the
    // field and does not widen it.
    EXPECT_EQ(present::plot::sampleRowText("  Y-axis   ", stats::describe(one)),
              "  Y-axis   " + blanks(6) + "1" + blanks(3) + blanks(4) + "-12.5000" + blanks(3) + blanks(4) +
                  "-12.5000" + blanks(3) + blanks(4) + "-12.5000" + blanks(3) + blanks(6) + "0.0000");
    EXPECT_EQ(present::plot::sampleRowText("  Y-axis   ", stats::describe(std::vector<double>{})), "  Y-axis   ");

    // too wide for the picture: whole behind "%"
    const std::vector<double> wide{123456789, 1};
    // With four decimals 123456789 would need 14 characters, two more than the 12 places. The
    // digits are kept whole, so the columns after it shift.
    EXPECT_NE(present::plot::sampleRowText("  X-axis   ", stats::describe(wide)).find("% 123456789"),
              std::string::npos);
}

TEST_F(CalcText, SampleTableDrawnInPlace)
{
    RecordingCanvas c;
    present::plot::drawSampleHeading(c);
    present::plot::drawLambdaCaption(c);
    const std::vector<double> x{1, 2, 3, 4}, y{2, 4, 6, 8};
    present::plot::drawSampleRows(c, stats::describe(x), stats::describe(y));
    const auto texts = c.of(DrawOp::Kind::Text);
    // Two for the heading, one for the header, one for the caption and two rows make six. ASSERT
    // stops here because the lines below index up to 5.
    ASSERT_EQ(texts.size(), 6u);
    // heading with its white shadow, header, lambda caption, two rows
    EXPECT_EQ(texts[0].op.p1, QPointF(321, 73));
    // The white copy lies one pixel right and one down and is drawn first, so the black text lands
    // on top of it.
    EXPECT_EQ(texts[0].op.outlineRgb, qRgb(255, 255, 255));
    EXPECT_EQ(texts[1].op.p1, QPointF(320, 72));
    EXPECT_EQ(texts[1].op.text, QStringLiteral("各標本の統計値："));
    EXPECT_EQ(texts[1].op.outlineRgb, qRgb(0, 0, 0));
    EXPECT_EQ(texts[2].op.p1, QPointF(323, 97));
    EXPECT_EQ(texts[2].op.text.size(), 76);
    EXPECT_EQ(texts[3].op.p1, QPointF(765, 172));
    EXPECT_EQ(texts[4].op.p1, QPointF(320, 120));
    EXPECT_EQ(texts[4].op.text.toStdString(), present::plot::sampleRowText("  X-axis   ", stats::describe(x)));
    EXPECT_EQ(texts[5].op.p1, QPointF(320, 139));
    // Nine blanks stand before the 4: three that end the label and six that pad the count to 7
    // places.
    EXPECT_TRUE(texts[5].op.text.startsWith("  Y-axis         4"));
    for (const auto& e : texts) {
        EXPECT_EQ(e.op.font.face, QStringLiteral("ＭＳ 明朝"));
        EXPECT_EQ(e.op.font.size, 16);
    }
}

// Figures chosen for their form, not taken from one data set: a negative mean, a negative
// intercept and a slope that rounds to zero. The caller gets its own copy and may switch parts
// off.
present::plot::ResultsText sampleResults()
{
    present::plot::ResultsText t;
    t.n = 25;
    t.meanX = 10;
    t.meanY = -12.5;
    t.r = 0.8;
    t.pearsonLabel = "(p<0.01:t=3.771)";
    t.showRs = true;
    t.rs = 0.75;
    t.spearmanLabel = "(N.S.:t=2.309)";
    t.lsIntercept = 1.2345;
    t.lsSlope = 0.9876;
    t.showSyx = true;
    t.syx = 0.5;
    t.showStructuralLine = true;
    t.structuralIntercept = -12.5;
    t.structuralSlope = -0.00001;
    t.showStructuralSyx = true;
    t.structuralSyx = 0.25;
    t.lambdaText = "1.00";
    return t;
}

TEST_F(CalcText, ResultsTextPictures)
{
    const auto lines = present::plot::resultsLines(sampleResults());
    ASSERT_EQ(lines.size(), 9u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].y, 210 + 30 * static_cast<int>(i));
        EXPECT_EQ(lines[i].blue, i == 3);
        // every value starts in column 55 ("=" in 53), the equations after 46 columns
        const std::string& s = lines[i].text;
        if (i == 5 || i == 7) {
            EXPECT_EQ(cp932::byteLength(s.substr(0, s.find("   y"))), 46) << s;
        } else {
            // byteLength counts a full-width character as two, which is its width in a fixed-pitch
            // font, so captions in Japanese and Latin letters line up. find stops at the first
            // "=", so the one after λ in the last line does not disturb the check.
            EXPECT_EQ(cp932::byteLength(s.substr(0, s.find('='))), 52) << s;
        }
    }
    const std::string value = blanks(6);
    // The count is set in 7 places, the other values in 12: "25" gets 5 blanks, and "10.0000" on
    // the next line gets 5 as well.
    EXPECT_TRUE(lines[0].text.ends_with("N  = " + blanks(5) + "25"));
    EXPECT_TRUE(lines[1].text.ends_with("MEAN_X  = " + blanks(5) + "10.0000"));
    EXPECT_TRUE(lines[2].text.ends_with("MEAN_Y  = " + blanks(4) + "-12.5000"));
    EXPECT_TRUE(lines[3].text.ends_with("r  = " + value + "0.8000 (p<0.01:t=3.771)"));
    EXPECT_TRUE(lines[4].text.ends_with("rs  = " + value + "0.7500 (N.S.:t=2.309)"));
    // The slope carries its sign even when positive and takes 13 places, one more than the
    // intercept, so 6 blanks precede "+0.9876".
    EXPECT_TRUE(lines[5].text.ends_with("   y  = " + value + "1.2345" + value + "+0.9876 x "));
    EXPECT_TRUE(lines[6].text.ends_with("Syx  = " + value + "0.5000"));
    // -0.00001 rounds to zero at four decimals but keeps its minus sign.
    EXPECT_TRUE(lines[7].text.ends_with("   y' = " + blanks(4) + "-12.5000" + value + "-0.0000 x'"));
    EXPECT_TRUE(lines[8].text.ends_with("Syx' = " + value + "0.2500 (λ= 1.00 )"));
}

TEST_F(CalcText, ResultsTextLeavesOutWhatIsNotAvailable)
{
    present::plot::ResultsText t = sampleResults();
    t.pearsonLabel.clear();
    t.showRs = false;
    t.showSyx = false;
    t.showStructuralLine = false;
    t.showStructuralSyx = false;
    const auto lines = present::plot::resultsLines(t);
    // Three of the nine lines go: both residual deviations and the structural equation. The rs
    // line stays as a caption, so the regression line is still the sixth, at 210 + 5 * 30 = 360.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[3].text.ends_with("r  = " + blanks(6) + "0.8000 "));  // no test: value and a blank
    EXPECT_TRUE(lines[4].text.ends_with("rs  = "));                         // caption alone
    EXPECT_EQ(lines[5].y, 360);

    // a slope or intercept too wide for its field
    t.lsSlope = 123456789;
    // The "%" comes before the sign, and the digits are shown in full instead of being cut to the
    // field.
    EXPECT_NE(present::plot::resultsLines(t)[5].text.find("%+123456789 x "), std::string::npos);
}

TEST_F(CalcText, ResultsTextDrawnWithTheRLineBlue)
{
    RecordingCanvas c;
    present::plot::drawResultsText(c, sampleResults());
    const auto texts = c.of(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 9u);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].op.p1, QPointF(330, 210 + 30 * static_cast<double>(i)));
        EXPECT_EQ(texts[i].op.outlineRgb, i == 3 ? qRgb(0, 0, 255) : qRgb(0, 0, 0)) << i;
        EXPECT_EQ(texts[i].op.font.size, 14);
        EXPECT_EQ(texts[i].op.font.face, QStringLiteral("ＭＳ 明朝"));
    }
    EXPECT_EQ(c.state().textColour, platform::Colour::rgb(0, 0, 0));
}

TEST_F(CalcText, ParameterHint)
{
    RecordingCanvas c;
    present::plot::drawUpdateHint(c);
    present::plot::drawHelpMarks(c);
    const auto texts = c.of(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].op.p1, QPointF(408, 669));
    // The hint is drawn like the table heading, a white copy first and one pixel off, but its
    // upper text is grey instead of black.
    EXPECT_EQ(texts[0].op.outlineRgb, qRgb(255, 255, 255));
    EXPECT_EQ(texts[1].op.p1, QPointF(407, 668));
    EXPECT_EQ(texts[1].op.outlineRgb, qRgb(128, 128, 128));
    EXPECT_EQ(texts[1].op.text, QStringLiteral("パラメータを変更した場合は更新ボタンをどうぞ。"));
    EXPECT_FALSE(texts[1].op.font.bold);
    // The marks are 30 apart like the results lines and sit two pixels above the starts of the r
    // line (300) and the rs line (330).
    EXPECT_EQ(texts[3].op.p1, QPointF(976, 298));
    EXPECT_EQ(texts[5].op.p1, QPointF(976, 328));
    EXPECT_TRUE(texts[5].op.font.bold && texts[5].op.font.italic);
    // Bold and italic are meant for the marks alone; the font must be plain again afterwards.
    EXPECT_FALSE(c.state().font.bold || c.state().font.italic);
    const auto boxes = c.of(DrawOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].op.p1, QPointF(401, 665));
    EXPECT_EQ(boxes[0].op.p2, QPointF(777, 685));
    EXPECT_EQ(boxes[2].op.p2, QPointF(992, 345));
}

}  // namespace
